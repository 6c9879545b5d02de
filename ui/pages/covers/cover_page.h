#pragma once
// cover_page.h - document page 200, covers and inserts: front and back covers with their trays, the
// post-inserter's covers, cover insertion, the bypass tray's paper for covers and inserts, and the insert
// sheets with their named list. It follows the page pattern; what it adds is its change mask and refresh, the
// insert-sheet list view with its buttons, the transparency-interleaf opener of the paper type, and the named
// list saved whenever the page is left, applied or the library is opened.

#include "settings/params/ui_state.h"
#include "ui/pages/covers/insert_list_view.h"
#include "win/windows.h"

// The page's dialog procedure, for the sheet's page table.
INT_PTR CALLBACK CoverPageDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
// A setting the window shows changed under it (the sheet's change dispatch calls it with whatever window is
// open): its control is marked and redrawn.
void CoverPageOnItemChanged(HWND hPage, WORD wControl, DWORD dwValue);

// Every bit of CoverChangeMask: what the page shows anew at its opening and on every activation.
constexpr DWORD kCoverFullMask = 0x1FF01F;
// The bit of the bypass tray's paper type (231), which an insert sheet may change.
constexpr DWORD kCoverPaperTypeBit = 0x8000;

// The bits of CoverChangeMask that a control's change sets; 0 for a control the page does not show.
DWORD GetCoverChangeBits(WORD wControl);

// Shows anew every control of the page whose bit is set in CoverChangeMask, clearing each bit as it goes, in
// the page's fixed order. Nothing for a window that is not the cover page.
void RefreshCoverPage(HWND hPage, UI_STATE* pState);

// The applied copies of the page's settings take their working values.
void ApplyCoverPage(UI_STATE* pState, HWND hPage);

// Cover insertion switched on with no page to insert before: says so (caption kIdsCoverInsertCaption), switches
// it off, shows the check box anew while the page is current, and applies the rules and redraws the previews.
void ShowCoverInsertNotice(HWND hPage, UI_STATE* pState);
// Cover insertion back to no pages (page slot 3 emptied) from the inserter's default tray.
void ResetCoverInsertPages(UI_STATE* pState);

// What the list view keeps in the page: its window procedure before the page replaced it, and the module the
// page's dialogs come from. Null for a window that is not the cover page.
WNDPROC GetSavedInsertListProc(HWND hPage);
HMODULE GetCoverPageModule(HWND hPage);
