#pragma once
// organize_library_dialog.h - dialog 2560: the user reorders, renames, comments and removes the entries of the
// settings library and registers further settings files, reading the selected entry's summary and pictures.
// Every change is made at once in the open library; renames reach their files at once, and the rest reaches
// the index and the files when the dialog closes, whichever way it closes (there is no undo). The pages open it
// with the sheet's state as lParam.

#include "ui/library/library_dialogs.h"

INT_PTR CALLBACK OrganizeLibraryDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);

// Shows the controls marked in the sheet's OrganizeChangeMask and clears their bits; without a dialog (or
// without its record) only the bits are cleared.
void RefreshOrganizeDialog(HWND hDlg, UI_STATE* pState);

// What CheckRegisteredFile makes of the open box's answer.
constexpr int kRegisterCancelled = 0;          // also a refusal that leaves the folder as it was
constexpr int kRegisterRefused = 1;            // the user was told; the file's folder is taken for the next box
constexpr int kRegisterTaken = 2;              // the file goes to the store

// Checks a path the open box gave (name and extension by their offsets): a "zsf" extension, a name of at most
// 40 characters that no entry of the library bears. Each refusal is told on the name edit.
int CheckRegisteredFile(HWND hDlg, LPCWSTR pszPath, WORD nameOffset, WORD extensionOffset);
