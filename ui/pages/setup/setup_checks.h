#pragma once
// setup_checks.h - the setup page's checks of what a user types and of the password its outputs need: the
// zoom correction, the copies edit that shows a corrected value, the zoom's range message, the key filters of the two edits, and the password
// check of the output method.

#include "ui/pages/setup/setup_page.h"

// The copies edit shows a value CheckCopies corrected, when hDlg is the setup page; the sheet hands it to the
// engine as a page hook.
void ShowSetupCorrectedCopies(HWND hDlg, WORD wCopies);

// Zoom 0 becomes 1 when fixZero is set; otherwise a zoom above its maximum becomes the maximum. A corrected
// value is written into edit 116, which takes the focus with its text selected. Nothing without the record.
void FixZoomValue(HWND hDlg, DWORD fixZero);

// 1 when the number in edit 116 (read signed; an edit that reads no number counts as 0) lies outside the zoom's
// range, after the range message (unless the guard holds it back: one is already showing, or the sheet is
// closing), the edit then focused with its whole text selected; 0 in range.
DWORD CheckZoomRange(HWND hDlg, SETUP_PAGE_RECORD* pRecord);

// The key filters of the copies edit (103) and the zoom edit (116). The zoom's filter also checks the range
// when the focus goes to another control than Cancel (2), 5 or the defaults button (151), and keeps the focus
// when the check fails.
LRESULT CALLBACK CopiesEditProc(HWND hEdit, UINT uMsg, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ZoomEditProc(HWND hEdit, UINT uMsg, WPARAM wParam, LPARAM lParam);

// FALSE, after the warning (its focus goes nowhere: the control it names is not on the page), when no password
// is stored; TRUE otherwise.
BOOL CheckSecurePrintUser(HWND hDlg, UI_STATE* pState);

// Whether the scrambled password field holds no password.
bool IsStoredPasswordEmpty(const UI_STATE* pState);
