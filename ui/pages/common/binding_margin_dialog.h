#pragma once
// binding_margin_dialog.h - the binding-margin dialog (2300): the binding position, the front and back margins
// within the ranges the papers allow, how the page image makes room for them, and a picture of the bound
// sheet. Its own changes go straight into the working values; the opener resolves them once it ends with OK.

#include "win/windows.h"

// The dialog procedure of template 2300, opened with DialogBoxParamW and the sheet's UI_STATE as parameter.
// Ends with IDOK once both margins pass their check, the binding positions then named with the margins; or
// with IDCANCEL, the binding position, margin mode, same-value choice and both margins put back as they were
// and the positions named with them. Without its context it ends at once with IDCANCEL, changing nothing.
INT_PTR CALLBACK BindingMarginDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
// A setting the window shows changed under it (the sheet's change dispatch calls it with whatever window is
// open): its control is marked and redrawn.
void BindingMarginOnItemChanged(HWND hDlg, WORD wControl, DWORD dwValue);

// Key filter of the margin edits 2306 and 2310: digits only (copy, paste, cut, undo and backspace pass; a
// paste is checked when the edit loses the focus or at OK). Losing the focus to anything but Cancel checks
// the margin, and a margin that fails keeps the focus.
LRESULT CALLBACK MarginEditProc(HWND hEdit, UINT uMsg, WPARAM wParam, LPARAM lParam);
