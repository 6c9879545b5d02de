#pragma once
// insert_defaults_dialog.h - the insert defaults dialog (2430): the name of the named insert list chosen on the
// covers and inserts page, and whether each of its sheets chooses one or two sides for itself. Changing that
// choice empties the list at OK, once the user agrees; switching it on also switches the covers and cover
// insertion off. The name is untrusted typing: at most 16 characters, no leading space, none another list has.

#include "ui/pages/common/dialog_context.h"
#include "win/windows.h"

// The characters of a list's name.
constexpr UINT kListNameChars = 16;

// The dialog procedure of template 2430, opened with DialogBoxParamW and the sheet's UI_STATE as parameter.
// IDOK with the name and choice stored; IDCANCEL with the choice as it was when the dialog opened and nothing
// stored. Without its context it ends at once with IDCANCEL.
INT_PTR CALLBACK InsertDefaultsDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
// A setting the window shows changed under it (the sheet's change dispatch calls it with whatever window is
// open): its control is marked and redrawn.
void InsertDefaultsOnItemChanged(HWND hDlg, WORD wControl, DWORD dwValue);

// The dialog's context (its update word is UpdateBits, Mixplex_Check as the dialog opened OpeningValue); null
// unless hDlg holds the dialog's name edit (2433) and a context.
DIALOG_CONTEXT* GetInsertDefaultsDialogContext(HWND hDlg);

// The key filter of the name edit (2433).
LRESULT CALLBACK ListNameEditProc(HWND hEdit, UINT uMsg, WPARAM wParam, LPARAM lParam);
