#pragma once
// change_dispatch.h - tells the pages what a resolve did to their settings: the page or sub-dialog that owns a
// changed setting redraws its control, the current page's previews are drawn anew, the copies edit shows a
// corrected value. The engine knows no page: the sheet installs the pages' hooks when it opens, and a state
// used without them (a tool's, a benchmark's) tells no page anything.

#include "settings/params/ui_state.h"
#include "win/windows.h"

using ITEM_CHANGED_HANDLER = void (*)(HWND hWnd, WORD wControl, DWORD dwValue);

// The page or sub-dialog (its dialog id) whose handler redraws the settings it owns.
struct PAGE_CHANGE_ROW {
    WORD                 wPage;       // 0 ends the table
    ITEM_CHANGED_HANDLER pfnHandler;
};

// What the engine asks of the pages. Every member may be null.
struct PAGE_HOOKS {
    const PAGE_CHANGE_ROW* pChangeRows;
    // The preview radios and pictures of the current page, after a resolve changed what they show.
    void (*pfnRefreshPreviews)(HWND hDlg, UI_STATE* pState);
    // The copies edit of the setup page hDlg shows a value CheckCopies corrected.
    void (*pfnShowCorrectedCopies)(HWND hDlg, WORD wCopies);
};

// The hooks every later call uses; null takes them away.
void InstallPageHooks(const PAGE_HOOKS* pHooks);

// The handler of the control's owning page; null for the font page, pages without settings, ids that the item
// table does not hold, and while no hooks are installed.
ITEM_CHANGED_HANDLER GetItemChangedHandler(WORD wControl);

// Calls the owning page's handler with the window of the page or dialog the caller has open; nothing for a
// control without one.
void ItemChanged(HWND hWnd, WORD wControl, DWORD dwValue);

// The preview radios and pictures of the current page drawn anew.
void RefreshPagePreviews(HWND hDlg, UI_STATE* pState);

// The copies edit of the setup page hDlg shows wCopies; nothing on another window.
void ShowCorrectedCopies(HWND hDlg, WORD wCopies);

// Shows a setting's value on its plain control of the window, by the item's kind: the list's working value
// selected among the listed options, a radio button or check box checked as the value says, a number in its
// edit, a trackbar's position. Nothing when the window holds no such control.
void ShowItemValue(HWND hWnd, WORD wControl, DWORD dwValue);
