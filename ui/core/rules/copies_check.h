#pragma once
// copies_check.h - the copies brought into their range, after a resolve and as the setup page leaves its edit.

#include "settings/params/ui_state.h"
#include "win/windows.h"

// Brings the copies into their range: 0 becomes 1 when dwMode is set (1 after a resolve); otherwise copies
// above the maximum become the maximum, and a fax transmission (lpOutput 1) is sent once. While the setup page
// is current and hDlg is that page, a corrected value is written into its copies edit, which takes the focus
// with its text selected.
void CheckCopies(HWND hDlg, UI_STATE* pState, DWORD dwMode);
