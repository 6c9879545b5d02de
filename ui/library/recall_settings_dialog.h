#pragma once
// recall_settings_dialog.h - dialog 2520: the user picks an entry of the settings library, reads its name,
// comment, file and seven-tab summary beside its pictures, may change the recall details (dialog 2540), and OK
// recalls the entry into the sheet's state. The dialog writes nothing to the library; Cancel also puts back
// the recall details as they were when it opened. The pages open it with the sheet's state as lParam.

#include "ui/library/library_dialogs.h"

INT_PTR CALLBACK RecallSettingsDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);

// Shows the controls marked in the sheet's RecallChangeMask and clears their bits; without a dialog (or
// without its record) only the bits are cleared.
void RefreshRecallDialog(HWND hDlg, UI_STATE* pState);
