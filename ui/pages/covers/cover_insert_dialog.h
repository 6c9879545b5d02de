#pragma once
// cover_insert_dialog.h - the cover insertion dialog (2800): the inserter's tray that feeds the inserted cover
// sheets, and the pages before which one is inserted (page slot 3, at most 28 pages, typed as "2,4,6-10").
// The tray choice goes straight into the working value; Cancel puts it back. The page text is untrusted
// typing: keys that would make a bad list are refused, and what was pasted is checked at OK.

#include "ui/pages/common/dialog_context.h"
#include "win/windows.h"

// The pages one cover insertion takes, the characters of their text and the digits of one page number.
constexpr SHORT kCoverInsertPages = 28;
constexpr UINT kCoverInsertPageChars = 112;
constexpr int kCoverInsertPageDigits = 3;

// The dialog procedure of template 2800, opened with DialogBoxParamW and the sheet's UI_STATE as parameter.
// IDOK once the pages were checked and stored in slot 3; IDCANCEL with the tray as it was and the pages
// untouched. Without its context it ends at once with IDCANCEL.
INT_PTR CALLBACK CoverInsertDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
// A setting the window shows changed under it (the sheet's change dispatch calls it with whatever window is
// open): its control is marked and redrawn.
void CoverInsertOnItemChanged(HWND hDlg, WORD wControl, DWORD dwValue);

// The dialog's context (its update word is UpdateBits, the tray kept for Cancel OpeningValue); null unless hDlg
// holds the dialog's page edit (2804) and a context.
DIALOG_CONTEXT* GetCoverInsertDialogContext(HWND hDlg);

// Checks the page text of 2804 and, when it is a good list of at most 28 different pages, stores the pages
// sorted in slot 3 (an empty text empties it). A refusal beeps, says what is wrong and selects the text. TRUE
// when stored.
BOOL StoreCoverInsertPages(HWND hDlg, UI_STATE* pState);

// The key filter of 2804.
LRESULT CALLBACK CoverInsertPagesEditProc(HWND hEdit, UINT uMsg, WPARAM wParam, LPARAM lParam);
