#pragma once
// library_dialogs.h - what the library's dialogs (save 2500, recall 2520, organise 2560) share: the record each
// keeps in its DWLP_USER, its text fields, the name and comment edits they subclass, the name check, the
// messages they answer alike (help, the summary's tabs, the pictures) and the empty picture.

#include "ui/library/control_frame.h"
#include "ui/library/library_store.h"
#include "ui/library/recall_options.h"
#include "win/windows.h"

// Characters of the fields, the terminator included.
constexpr UINT kLibraryPathChars = 261;

// The dialog's texts, each in a block of its own.
struct LIBRARY_FIELDS {
    WCHAR* pszPath;                 // kLibraryPathChars
    WCHAR* pszFolder;               // kLibraryPathChars, without a trailing backslash
    WCHAR* pszName;                 // kLibraryNameChars
    WCHAR* pszExtension;            // kLibraryExtensionChars
    WCHAR* pszComment;              // kLibraryCommentChars
};

struct LIBRARY_DIALOG_RECORD {
    UI_STATE*        pSheet;        // the dialog's lParam
    DWORD            Reserved;
    UI_STATE*        pSummarised;   // what the summary and the pictures show; null while there is nothing
    LIBRARY_FIELDS   Fields;
    LIBRARY_CONTEXT* pLibrary;
    RECALL_OPTIONS*  pRecallOptions;
    WORD             DialogId;
    WNDPROC          pfnNameSaved;
    WNDPROC          pfnCommentSaved;
    BYTE             Closing;       // kClosingValidates while the closing command checks the name
    SHORT            Selection;     // display position of the selected entry
    WORD             Spare;
    BYTE             SavedRecallOptions[kRecallFlagCount];
};

constexpr BYTE kClosingValidates = 2;
// ValidateLibraryName's mode for the closing command; any other mode is the id of the control that takes the
// focus from the name edit.
constexpr int kValidateForOk = 1;

// Makes the record (in DWLP_USER) for the sheet's state; null when memory is short.
LIBRARY_DIALOG_RECORD* NewLibraryDialogRecord(HWND hDlg, UI_STATE* pSheet);
// The start of every library dialog's opening: the record with its dialog id and its fields, emptied; null when
// there is no sheet, or when memory is short, which the user is told (what was made is freed when the dialog
// closes). A dialog whose library cannot be opened ends too, after the store has said why.
LIBRARY_DIALOG_RECORD* StartLibraryDialog(HWND hDlg, UI_STATE* pSheet, WORD wDialog);
// What every library dialog does as its window goes: the subclassed edits get their procedures back, the
// library is closed and the recall block, the fields and the record are freed.
void CloseLibraryDialog(HWND hDlg);
// The dialog's record; null before it is made and after it is freed.
LIBRARY_DIALOG_RECORD* GetLibraryDialogRecord(HWND hDlg);
// The record of a dialog that can show its controls anew; null without a dialog or before its fields exist.
LIBRARY_DIALOG_RECORD* GetShowableRecord(HWND hDlg);
// Frees the record and sets DWLP_USER to 0.
void FreeLibraryDialogRecord(HWND hDlg);

// The five text blocks: made (all or none), emptied, freed.
BOOL NewLibraryFields(LIBRARY_DIALOG_RECORD* pRecord);
void ClearLibraryFields(LIBRARY_DIALOG_RECORD* pRecord);
void FreeLibraryFields(LIBRARY_DIALOG_RECORD* pRecord);

// Limits the dialog's name edit to 40 characters and its comment edit to 512.
void LimitLibraryEdits(HWND hDlg, const LIBRARY_DIALOG_RECORD* pRecord);
// Empties the dialog's list of entries and makes its items two pixels higher.
void InitLibraryListBox(HWND hDlg, const LIBRARY_DIALOG_RECORD* pRecord);
// The summarised state of the recall and organise dialogs: the selected entry's settings; none while the
// library is empty.
void GetLibrarySelection(LIBRARY_DIALOG_RECORD* pRecord);
// The entry at the selected position; null while the library is empty or the selection names no entry.
const LIBRARY_ENTRY* GetSelectedEntry(const LIBRARY_DIALOG_RECORD* pRecord);
// Fills the dialog's list with the entries' names in display order, selects the selection and shows the count
// ("n/25") beside it; ShowLibraryCount shows the count alone.
void ShowLibraryNames(HWND hDlg, const LIBRARY_DIALOG_RECORD* pRecord);
void ShowLibraryCount(HWND hDlg, const LIBRARY_DIALOG_RECORD* pRecord);
// Puts a text in place of a row of the dialog's list (nothing for a row it does not have) and selects the
// selection again.
void ReplaceLibraryListRow(HWND hDlg, const LIBRARY_DIALOG_RECORD* pRecord, int row, LPCWSTR pszText);

// Renames the selected entry of the organise dialog after its name field; when the store refuses, the field,
// the name edit and the list row show the entry's name again. FALSE then; TRUE also when nothing is selected.
BOOL RenameSelectedEntry(HWND hDlg, LIBRARY_DIALOG_RECORD* pRecord);
// Shows the selected entry's name again in the name field, the name edit and its list row.
void PutBackEntryName(HWND hDlg, LIBRARY_DIALOG_RECORD* pRecord);

// The subclass procedures of the name and comment edits of the save and organise dialogs.
LRESULT CALLBACK NameEditProc(HWND hEdit, UINT uMsg, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK CommentEditProc(HWND hEdit, UINT uMsg, WPARAM wParam, LPARAM lParam);
// Checks the name field by the library's rules, and with kValidateForOk also that the save can go ahead (the
// library has no entry of that name, the folder can be written, and a file to be replaced may be and the user
// says so). Each refusal shows its warning and focuses the name; FALSE then.
BOOL ValidateLibraryName(HWND hDlg, int mode);

// The messages the library dialogs answer alike: help, painting, the pictures, the summary's tab change and
// scrolling. TRUE, with the dialog's answer in *pResult, when the message was one of them.
BOOL HandleLibraryDialogMessage(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam, WORD wTabControl,
                                INT_PTR* pResult);

// What makes one library dialog: its summary's tab control, its opening (which ends the dialog when it cannot
// work), its closing (at WM_DESTROY: what it holds goes with its window) and its commands.
struct LIBRARY_DIALOG_PROCEDURE {
    WORD wTabControl;
    INT_PTR (*pfnInit)(HWND hDlg, UI_STATE* pSheet);
    void (*pfnClose)(HWND hDlg);
    INT_PTR (*pfnCommand)(HWND hDlg, LIBRARY_DIALOG_RECORD* pRecord, WORD wId, WORD wCode);
};
// The dialog procedure of the library dialogs, run with the dialog's own parts.
INT_PTR RunLibraryDialogProcedure(const LIBRARY_DIALOG_PROCEDURE& dialog, HWND hDlg, UINT uMsg, WPARAM wParam,
                                  LPARAM lParam);

// The help button's topic.
void ShowLibraryHelp(HWND hDlg, DWORD dwContext);
// An edit's text into its field (cchField characters) when it differs; TRUE when it did.
BOOL TakeEditText(HWND hDlg, WORD wEdit, WCHAR* pField, UINT cchField);

// The Save As box (save) or the open box on the library's settings files, starting in the folder field; the
// path and the offsets of its name and extension, both 0 when the user cancelled.
void PickLibraryFile(HWND hDlg, const LIBRARY_DIALOG_RECORD* pRecord, WCHAR (&path)[kLibraryPathChars], bool save,
                     DWORD dwFlags, WORD* pNameOffset, WORD* pExtensionOffset);
// The folder of a path the box gave, before the name's offset, without its trailing backslash (a drive's root
// keeps "X:").
void FolderOfPath(LPCWSTR pszPath, WORD nameOffset, WCHAR (&folder)[kLibraryPathChars]);
// The name between its offset and the dot before the extension, cut to cchOut characters.
void NameOfPath(LPCWSTR pszPath, WORD nameOffset, WORD extensionOffset, LPWSTR pszOut, UINT cchOut);
