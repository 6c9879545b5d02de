#pragma once
// save_settings_dialog.h - dialog 2500: saves the sheet's current settings as a new entry of the settings
// library, under a name that is also its file's name, with a comment, in a folder the user may choose; it
// shows the library's names, a summary of what is saved and its pictures. Nothing reaches the registry or a
// file before OK succeeds. The pages open it with the sheet's state as lParam.

#include "ui/library/library_dialogs.h"

INT_PTR CALLBACK SaveSettingsDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);

// What CheckSaveFileName makes of the Save As box's answer.
constexpr int kSaveFileCancelled = 0;
constexpr int kSaveFileRefused = 1;           // the user was told; the folder is still taken
constexpr int kSaveFileTaken = 2;             // name, extension and folder taken

// Checks a path the Save As box gave (name and extension by their offsets): the extension must be "zsf" and
// the name keep the name rules and hold at most 40 characters.
int CheckSaveFileName(HWND hDlg, LPCWSTR pszPath, WORD nameOffset, WORD extensionOffset);
