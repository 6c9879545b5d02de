#pragma once
// library_messages.h - the message boxes of the settings library: its store's notices and the warnings of its
// dialogs, which put the user back into the field the warning is about.

#include "win/windows.h"

// A box with the ready text under the caption's resource text; a warning (MB_ICONEXCLAMATION) beeps first.
// The box's answer.
int ShowLibraryBox(HWND hOwner, UINT idsCaption, LPCWSTR pszText, UINT style);

// A warning with both texts by resource id; with a control id, that control gets the focus and its whole text
// is selected, and the dialog answers its message with 1.
void ShowLibraryWarning(HWND hDlg, int controlId, UINT idsCaption, UINT idsText);
// The same with a ready text.
void ShowLibraryWarningText(HWND hDlg, int controlId, UINT idsCaption, LPCWSTR pszText);
// Asks with Yes and No; TRUE on Yes, else the control is focused and selected as for a warning.
BOOL AskLibraryConfirm(HWND hDlg, int controlId, UINT idsCaption, UINT idsText);

// Tells the user that the chosen entry was not recalled: its file cannot be read (it was cut short).
void ShowEntryNotRecalled(HWND hOwner);
