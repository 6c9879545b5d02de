#pragma once
// finishing_page.h - document page 300, bookbinding and finishing: N-up with its order and border, one-sheet
// aggregation, two-sided printing, booklet, chapters, binding margin, center finishing, staple, punch, waiting
// before printing, image shift, image save and tandem printing. It follows the page pattern; what it adds is
// its change mask and refresh, its picture lists, the state icons beside five of its check boxes, the openers
// of the binding-margin and image store dialogs, and the checks that keep the page when it is left with
// chapter pages or image-save identities missing.

#include "settings/params/ui_state.h"
#include "win/windows.h"

// The page's dialog procedure, for the sheet's page table.
INT_PTR CALLBACK FinishingPageDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
// A setting the window shows changed under it (the sheet's change dispatch calls it with whatever window is
// open): its control is marked and redrawn.
void FinishingPageOnItemChanged(HWND hPage, WORD wControl, DWORD dwValue);

// Every bit of FinishingChangeMask: what the page sets at its opening and on every activation.
constexpr DWORD kFinishingFullMask = 0x3CEFFF;

// The bits of FinishingChangeMask that a control's change sets; 0 for a control the page does not show.
DWORD GetFinishingChangeBits(WORD wControl);

// Shows anew every group of the page whose bit is set in FinishingChangeMask, clearing each bit as it goes,
// in the page's fixed order (bookbinding's own bit, which decides the layout switches, last). Nothing for a
// window that is not the finishing page.
void RefreshFinishingPage(HWND hPage);

// The picture each state icon shows now, in the order 2363 (wait), 2364 (image save), 2365 (image shift),
// 2372 (chapters) and 2373 (tandem), with its mask: with bookbinding off every icon is off.
struct STATE_ICON_PICTURE {
    WORD wControl;
    UINT maskId;
    UINT imageId;
};
constexpr UINT kStateIconCount = 5;
void PlanStateIcons(const UI_STATE* pState, STATE_ICON_PICTURE (&icons)[kStateIconCount]);
