#pragma once
// insert_sheet_dialog.h - the insert-sheet dialog (2400): one entry's pages, print kind, tray and binding, and
// whether it is index paper with a tab text and tab number. The cover page prepares its values and the edit
// area (PrepareInsertSheetEdit) and stores the entry after OK; the dialog writes the checked pages and the tab
// text into the edit area. The page text is untrusted typing: it is checked through the page-list parser, no
// list passes 9,999 pages, and pages of one class never repeat across the list.

#include "ui/pages/common/dialog_context.h"
#include "win/windows.h"

#include <cstddef>

#pragma pack(push, 1)
struct INSERT_SHEET_DIALOG_CONTEXT {   // 53 bytes
    DIALOG_CONTEXT Base;            // 0   UpdateBits: the dialog's update bits; Edits: 2403 and 2413
    BYTE           OkCheck;         // 52  kOkCheckRunning while OK checks the input
};
#pragma pack(pop)
static_assert(sizeof(INSERT_SHEET_DIALOG_CONTEXT) == 53);
static_assert(offsetof(INSERT_SHEET_DIALOG_CONTEXT, OkCheck) == 52);

constexpr BYTE kOkCheckRunning = 2;

// The dialog's update bits, set by InsertSheetOnItemChanged for its control.
constexpr DWORD kInsertUpdatePrintKind = 0x02;
constexpr DWORD kInsertUpdateTray = 0x04;
constexpr DWORD kInsertUpdateBinding = 0x08;
constexpr DWORD kInsertUpdateIndexPaper = 0x10;
constexpr DWORD kInsertUpdateTabNumber = 0x20;
constexpr DWORD kInsertUpdateAll = 0x3E;

// The dialog procedure of template 2400, opened with DialogBoxParamW and the sheet's UI_STATE as parameter.
// IDOK once the pages passed CheckInsertSheetInput; IDCANCEL otherwise. Without its context it ends at once
// with IDCANCEL.
INT_PTR CALLBACK InsertSheetDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
// A setting the window shows changed under it (the sheet's change dispatch calls it with whatever window is
// open): its control is marked and redrawn.
void InsertSheetOnItemChanged(HWND hDlg, WORD wControl, DWORD dwValue);

// The dialog's context; null unless hDlg holds the dialog's page edit (2403) and a context.
INSERT_SHEET_DIALOG_CONTEXT* GetInsertSheetDialogContext(HWND hDlg);

// Shows anew what the context's update bits say, clearing them: the lists, the binding and tray enabled for
// the print kind, the index-paper controls, and whether index paper may be switched on at all.
void RefreshInsertSheetDialog(HWND hDlg, UI_STATE* pState);

// Checks the page text of 2403 (OK and the edit's kill focus) and, when it is good, writes it sorted into the
// edit area as page-list text. A refusal shows its message and selects the text. 1 when valid.
BOOL CheckInsertSheetInput(INSERT_SHEET_DIALOG_CONTEXT* pContext);

// Whether index paper may not be switched on now: every reason in one message. 1 when refused.
BOOL RefuseIndexPaper(HWND hDlg, UI_STATE* pState);
// Index paper switched off: the tray, print kind and binding it allowed but the settings do not are replaced,
// and a message lists them.
void ReleaseIndexPaper(HWND hDlg, UI_STATE* pState);
// Names the tab-number options: 0 automatic, i "i/n" with n the tabs of one set.
void NameTabNumberItems(HWND hDlg, UI_STATE* pState);

// The fillers of the dialog's lists, each with the prohibitions evaluated for the paper the sheet will use.
void FillInsertTypeCombo(HWND hDlg, UI_STATE* pState);
void FillInsertTrayCombo(HWND hDlg, UI_STATE* pState);
void FillInsertBindingCombo(HWND hDlg, UI_STATE* pState);
void FillTabNumberCombo(HWND hDlg, UI_STATE* pState);

// The key filters of the page edit and the tab text edit.
LRESULT CALLBACK InsertPageEditProc(HWND hEdit, UINT uMsg, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK TabTextEditProc(HWND hEdit, UINT uMsg, WPARAM wParam, LPARAM lParam);
