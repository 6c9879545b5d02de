#pragma once
// form_page.h - the form page (400): no form, printing over a form chosen from the user's list of known
// form-overlay files, or making a form of the job's output; the list with its columns, sorting and deletion,
// the file dialogs, the checks of the file chosen or named, and the mode pictures.

#include "settings/store/form_list.h"
#include "ui/pages/common/page_pattern.h"

constexpr UINT kFormSortColumns = 5;
constexpr UINT kFormPagePictures = 7;
constexpr BYTE kNoFormRow = 255;                // a selected row of 255 or more means none
constexpr WCHAR kAnyFormName[] = u"*.zfo";       // the file name shown when no form is chosen

// FormChangeMask bits: what FormPageRefresh re-shows.
constexpr DWORD kFormMaskMode = 0x01;           // the mode radios, the list's selection or the named file, pictures
constexpr DWORD kFormMaskPrompt = 0x02;         // the confirm check
constexpr DWORD kFormMaskTransparent = 0x08;    // the transparent check and the pictures
constexpr DWORD kFormMaskActivating = 0x10;     // set while the page becomes active: holds back the mode and
                                                // prompt bits and the change notice of the file name
constexpr DWORD kFormMaskApplied = 0x20;        // forces the mode's refresh
constexpr DWORD kFormMaskView = 0x40;           // the preview's view radios
constexpr DWORD kFormMaskAll = 0x80;
constexpr DWORD kFormMaskRecalled = 0x100;      // forces the mode's refresh

#pragma pack(push, 1)
// The page's record, in the dialog's user long.
struct FORM_PAGE_RECORD {
    PAGE_RECORD Base;                       // the pattern's part
    HWND    hPage;
    BYTE    SelectedRow;                    // the list row chosen, from bOverlayIndex; kNoFormRow and above: none
    WCHAR   FormPath[kFormPathChars];       // the form file chosen or named to be made
    DWORD   SortOrder[kFormSortColumns];    // per column, 0 or 1, toggled by each click on its header
    DWORD   SortColumn;                     // the column clicked last
    DWORD   Found;                          // what the last FindFormRow found
    DWORD   NextRowParam;                   // the parameter of the next row inserted, unique among the rows
    HGLOBAL Pictures[kFormPagePictures];    // the mode pictures (PICTURE_RECORD blocks)
};
#pragma pack(pop)

// The page's dialog procedure, on the page pattern.
INT_PTR CALLBACK FormPageDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
// A setting the window shows changed under it (the sheet's change dispatch calls it with whatever window is
// open): its control is marked and redrawn.
void FormPageOnItemChanged(HWND hPage, WORD wControl, DWORD dwValue);

// The page's record, null when hDlg is not the form page or has none.
FORM_PAGE_RECORD* GetFormPageRecord(HWND hDlg);

// Re-shows the controls whose bits FormChangeMask holds, clearing each bit it serves (the holding bits at the
// end), then has the previews redrawn.
void FormPageRefresh(HWND hDlg);

// Fills the list with the stored form files that still exist and suit the printer language, in their stored
// order; the others are dropped from the stored list.
void FillFormList(HWND hDlg, FORM_PAGE_RECORD* pRecord);
// Inserts the form file as list row n with its folder, kind (for a PCL printer), size and time; FALSE, adding
// nothing, for a file that does not suit the printer or whose size or time cannot be read.
BOOL AddFormRow(HWND hDlg, FORM_PAGE_RECORD* pRecord, int n, LPCWSTR path);
// The name and folder of a list row (kFormPathChars characters each); FALSE, both empty, when the row is not
// there or either text is empty.
BOOL GetFormRow(HWND hDlg, int row, LPWSTR name, LPWSTR folder);
// Shows the selected row's name and folder in the file name and folder edits; "*.zfo" and the no-folder text
// when the row cannot be read.
void ShowSelectedForm(HWND hDlg, const FORM_PAGE_RECORD* pRecord);
// Shows the record's form path split into folder and name; an empty path as ShowSelectedForm's missing row.
void ShowFormPath(HWND hDlg, const FORM_PAGE_RECORD* pRecord);
// Selects and focuses the selected row, when there is one.
void SelectFormRow(HWND hDlg, const FORM_PAGE_RECORD* pRecord);
// The row of the path (its name and its folder and name, without regard to case): the selected row becomes its
// index and Found 1; else the selected row becomes the row count and Found 0. TRUE when found.
BOOL FindFormRow(HWND hDlg, FORM_PAGE_RECORD* pRecord, LPCWSTR path);
// The stored list of known form files rewritten from the rows, in their order.
void SaveFormRows(HWND hDlg, UI_STATE* pState);
// The list's sort: the two rows' texts of the sort column, the time column read with its century; negated when
// the column's order is 0. lParamSort is the page window.
int CALLBACK CompareFormRows(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);

// The column of the kind (only for a PCL printer) and of the time, for the state's printer language.
int FormTimeColumn(const UI_STATE* pState);

// The file dialog of the browse button: the save dialog for a new form (mode 2), the open dialog for one to
// print over (mode 3), starting in the folder shown and with the name typed. The offset of the file name in the
// path put in path (kFormPathChars characters), 0 when the user cancelled.
WORD BrowseFormFile(HWND hDlg, BYTE mode, LPWSTR path);

// The checks of the file chosen or named when the page is left; FALSE, after the message, keeps the page.
BOOL ValidateFormPage(HWND hDlg, FORM_PAGE_RECORD* pRecord);
// Asks whether to replace an existing file; FALSE (No) puts the focus on the file name.
BOOL ConfirmFormOverwrite(HWND hDlg, LPCWSTR path);
// The message of a refused file: reason 0 not a form name, 1 no such form or a bad name, 2 too long or not
// writable, 3 not a form of the printer's language, 4 a form of the other PCL; then the focus on the file name.
void ShowFormError(HWND hDlg, BYTE mode, BYTE reason, LPCWSTR path);
