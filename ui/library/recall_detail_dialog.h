#pragma once
// recall_detail_dialog.h - dialog 2540: which groups of stored settings a recall brings back besides the basic
// settings (the original size with orientation and copies, the custom paper sizes, the form-overlay file list,
// the insert-sheet lists, the watermark texts). The choice is the sheet's seven recall options; the dialog
// works on a copy and writes it back on OK only. The pages and the recall dialog open it with the sheet's
// state as lParam.

#include "settings/params/ui_state.h"
#include "win/windows.h"

INT_PTR CALLBACK RecallOptionsDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);

// Marks a check box (2542 to 2548) to be shown anew and shows what is marked.
void MarkRecallOptionChanged(HWND hDlg, WORD wBox);
// Shows the check boxes marked in the sheet's RecallDetailChangeMask and clears their bits; without a dialog
// (or without the dialog's record) only the bits are cleared.
void RefreshRecallOptions(HWND hDlg, UI_STATE* pState);
