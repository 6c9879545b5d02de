// library_dialogs.cpp - the machinery the library's dialogs share: their record and fields, their edits, the
// name check, their common messages and the empty picture.
#include "ui/library/library_dialogs.h"

#include "settings/base/global_memory.h"
#include "settings/strings/res_strings.h"
#include "settings/strings/string_ids.h"
#include "settings/strings/text_copy.h"
#include "ui/core/control_ids.h"
#include "ui/core/driver_help.h"
#include "ui/core/module_entry.h"
#include "ui/library/library_files.h"
#include "ui/library/library_messages.h"
#include "ui/library/settings_summary.h"
#include "ui/pages/common/page_pattern.h"
#include "ui/pages/common/preview_pictures.h"
#include "ui/pages/common/sheet_services.h"
#include "win/commctrl.h"
#include "win/commdlg.h"

#include <initializer_list>

namespace {

// The controls of each library dialog: its list of entries with the count beside it, and its name and comment
// edits.
struct LIBRARY_DIALOG_ROW {
    WORD wDialog;
    WORD wList;
    WORD wCount;
    WORD wName;
    WORD wComment;
    UINT idsCaption;                // the caption of its name's warnings
};
constexpr LIBRARY_DIALOG_ROW kLibraryDialogs[] = {
    {kSaveSettingsDialog,    kIdSaveLibraryList,     kIdSaveCount,     kIdSaveName,     kIdSaveComment,
     kIdsSaveSettingsCaption},
    {kRecallSettingsDialog,  kIdRecallLibraryList,   kIdRecallCount,   kIdRecallName,   kIdRecallComment,
     kIdsSaveSettingsCaption},
    {kOrganizeLibraryDialog, kIdOrganizeLibraryList, kIdOrganizeCount, kIdOrganizeName, kIdOrganizeComment,
     kIdsOrganizeCaption},
};

constexpr UINT kNameLimit = kLibraryNameChars - 1;
constexpr UINT kFilterChars = 256;
constexpr WCHAR kExtension[] = u"zsf";
constexpr UINT kCommentLimit = kLibraryCommentChars - 1;

const LIBRARY_DIALOG_ROW* FindLibraryDialog(WORD wDialog)
{
    for (const LIBRARY_DIALOG_ROW& row : kLibraryDialogs)
        if (row.wDialog == wDialog)
            return &row;
    return nullptr;
}

// The record of the dialog an edit lies in.
LIBRARY_DIALOG_RECORD* RecordOfEdit(HWND hEdit)
{
    return GetLibraryDialogRecord(GetParent(hEdit));
}

// Whether the focus goes to a control (not nowhere, not Cancel): only then is the edit's text taken.
bool FocusGoesToControl(WPARAM wParam)
{
    const HWND hNext = reinterpret_cast<HWND>(wParam);
    return hNext != nullptr && GetDlgCtrlID(hNext) != IDCANCEL;
}

bool NameTakenInLibrary(const LIBRARY_DIALOG_RECORD* pRecord, LPCWSTR pszName, int except)
{
    const LIBRARY_CONTEXT* pLibrary = pRecord->pLibrary;
    if (pLibrary == nullptr)
        return false;
    for (UINT position = 0; position < pLibrary->Count; ++position) {
        const LIBRARY_ENTRY* pEntry = LibraryEntryAt(pLibrary, position);
        if (static_cast<int>(position) != except && pEntry != nullptr && lstrcmpiW(pEntry->Name, pszName) == 0)
            return true;
    }
    return false;
}

// The checks of the closing command of the save dialog, after the name's own.
BOOL ValidateSaveTarget(HWND hDlg, const LIBRARY_DIALOG_RECORD* pRecord, const LIBRARY_DIALOG_ROW& dialog)
{
    const LIBRARY_FIELDS& fields = pRecord->Fields;
    WCHAR path[MAX_PATH];
    if (!MakeLibraryPath(fields.pszFolder, fields.pszName, u"zsf", path)) {
        ShowLibraryWarning(hDlg, dialog.wName, dialog.idsCaption, kIdsNameTooLong);
        return FALSE;
    }
    if (NameTakenInLibrary(pRecord, fields.pszName, -1)) {
        ShowLibraryWarning(hDlg, dialog.wName, dialog.idsCaption, kIdsNameInLibrary);
        return FALSE;
    }
    if (!IsFolderWritable(pRecord->pLibrary, fields.pszFolder)) {
        ShowLibraryWarning(hDlg, dialog.wName, dialog.idsCaption, kIdsFolderNotWritable);
        return FALSE;
    }
    if (!LibraryTargetExists(pRecord->pLibrary, fields.pszFolder, fields.pszName, u"zsf"))
        return TRUE;
    if (IsTargetLocked(pRecord->pLibrary, fields.pszFolder, fields.pszName, u"zsf")) {
        ShowLibraryWarning(hDlg, dialog.wName, dialog.idsCaption, kIdsTargetLocked);
        return FALSE;
    }
    return AskLibraryConfirm(hDlg, dialog.wName, dialog.idsCaption, kIdsOverwriteQuestion);
}

void DrawSummaryPicture(HWND hDlg, const DRAWITEMSTRUCT* pItem, UI_STATE* pState, WORD wTabControl)
{
    if (pState == nullptr) {
        DrawControlFrame(hDlg, static_cast<int>(pItem->CtlID));
        return;
    }
    if (pItem->CtlID == kIdFinishingPreview) {
        DrawFinishingPreview(hDlg, pItem, pState);
    } else if (IsSummaryOptionsTabSelected(hDlg, wTabControl)) {
        DrawMachinePreview(hDlg, pItem, pState);
        DrawPreviewParts(hDlg, pItem, pState);
    } else {
        DrawPaperPreview(hDlg, pItem, pState);
    }
}

} // namespace

LIBRARY_DIALOG_RECORD* NewLibraryDialogRecord(HWND hDlg, UI_STATE* pSheet)
{
    auto* pRecord = static_cast<LIBRARY_DIALOG_RECORD*>(AllocLockedBlock(sizeof(LIBRARY_DIALOG_RECORD)));
    if (pRecord == nullptr)
        return nullptr;
    pRecord->pSheet = pSheet;
    SetWindowLongPtrW(hDlg, DWLP_USER, reinterpret_cast<LONG_PTR>(pRecord));
    return pRecord;
}

LIBRARY_DIALOG_RECORD* StartLibraryDialog(HWND hDlg, UI_STATE* pSheet, WORD wDialog)
{
    if (pSheet == nullptr)
        return nullptr;
    LIBRARY_DIALOG_RECORD* pRecord = NewLibraryDialogRecord(hDlg, pSheet);
    if (pRecord == nullptr || !NewLibraryFields(pRecord)) {
        ShowLibraryFailure(hDlg, LibraryAction::Open, LibraryFault::Memory);
        return nullptr;
    }
    pRecord->DialogId = wDialog;
    ClearLibraryFields(pRecord);
    return pRecord;
}

void CloseLibraryDialog(HWND hDlg)
{
    LIBRARY_DIALOG_RECORD* pRecord = GetLibraryDialogRecord(hDlg);
    if (pRecord == nullptr)
        return;
    if (const LIBRARY_DIALOG_ROW* dialog = FindLibraryDialog(pRecord->DialogId)) {
        if (pRecord->pfnNameSaved != nullptr)
            SetWindowLongPtrW(GetDlgItem(hDlg, dialog->wName), GWLP_WNDPROC,
                              reinterpret_cast<LONG_PTR>(pRecord->pfnNameSaved));
        if (pRecord->pfnCommentSaved != nullptr)
            SetWindowLongPtrW(GetDlgItem(hDlg, dialog->wComment), GWLP_WNDPROC,
                              reinterpret_cast<LONG_PTR>(pRecord->pfnCommentSaved));
    }
    pRecord->pSummarised = nullptr;
    SettingsLibraryClose(pRecord->pLibrary);
    pRecord->pLibrary = nullptr;
    FreeLibraryFlags(pRecord->pRecallOptions);
    pRecord->pRecallOptions = nullptr;
    FreeLibraryFields(pRecord);
    FreeLibraryDialogRecord(hDlg);
}

LIBRARY_DIALOG_RECORD* GetLibraryDialogRecord(HWND hDlg)
{
    return hDlg != nullptr ? reinterpret_cast<LIBRARY_DIALOG_RECORD*>(GetWindowLongPtrW(hDlg, DWLP_USER)) : nullptr;
}

LIBRARY_DIALOG_RECORD* GetShowableRecord(HWND hDlg)
{
    LIBRARY_DIALOG_RECORD* pRecord = GetLibraryDialogRecord(hDlg);
    return pRecord != nullptr && pRecord->Fields.pszName != nullptr ? pRecord : nullptr;
}

void FreeLibraryDialogRecord(HWND hDlg)
{
    LIBRARY_DIALOG_RECORD* pRecord = GetLibraryDialogRecord(hDlg);
    SetWindowLongPtrW(hDlg, DWLP_USER, 0);
    FreeLockedBlock(pRecord);
}

BOOL NewLibraryFields(LIBRARY_DIALOG_RECORD* pRecord)
{
    if (pRecord == nullptr)
        return FALSE;
    LIBRARY_FIELDS& fields = pRecord->Fields;
    fields.pszPath = static_cast<WCHAR*>(AllocLockedBlock(kLibraryPathChars * sizeof(WCHAR)));
    fields.pszFolder = static_cast<WCHAR*>(AllocLockedBlock(kLibraryPathChars * sizeof(WCHAR)));
    fields.pszName = static_cast<WCHAR*>(AllocLockedBlock(kLibraryNameChars * sizeof(WCHAR)));
    fields.pszExtension = static_cast<WCHAR*>(AllocLockedBlock(kLibraryExtensionChars * sizeof(WCHAR)));
    fields.pszComment = static_cast<WCHAR*>(AllocLockedBlock(kLibraryCommentChars * sizeof(WCHAR)));
    if (fields.pszPath != nullptr && fields.pszFolder != nullptr && fields.pszName != nullptr &&
        fields.pszExtension != nullptr && fields.pszComment != nullptr)
        return TRUE;
    FreeLibraryFields(pRecord);
    return FALSE;
}

void ClearLibraryFields(LIBRARY_DIALOG_RECORD* pRecord)
{
    if (pRecord == nullptr)
        return;
    for (WCHAR* field : {pRecord->Fields.pszPath, pRecord->Fields.pszFolder, pRecord->Fields.pszName,
                         pRecord->Fields.pszExtension, pRecord->Fields.pszComment})
        if (field != nullptr)
            field[0] = u'\0';
}

void FreeLibraryFields(LIBRARY_DIALOG_RECORD* pRecord)
{
    if (pRecord == nullptr)
        return;
    LIBRARY_FIELDS& fields = pRecord->Fields;
    for (WCHAR** field : {&fields.pszPath, &fields.pszFolder, &fields.pszName, &fields.pszExtension,
                          &fields.pszComment}) {
        FreeLockedBlock(*field);
        *field = nullptr;
    }
}

void LimitLibraryEdits(HWND hDlg, const LIBRARY_DIALOG_RECORD* pRecord)
{
    const LIBRARY_DIALOG_ROW* dialog = pRecord != nullptr ? FindLibraryDialog(pRecord->DialogId) : nullptr;
    if (dialog == nullptr)
        return;
    SendDlgItemMessageW(hDlg, dialog->wName, EM_LIMITTEXT, kNameLimit, 0);
    SendDlgItemMessageW(hDlg, dialog->wComment, EM_LIMITTEXT, kCommentLimit, 0);
}

void InitLibraryListBox(HWND hDlg, const LIBRARY_DIALOG_RECORD* pRecord)
{
    const LIBRARY_DIALOG_ROW* dialog = pRecord != nullptr ? FindLibraryDialog(pRecord->DialogId) : nullptr;
    if (dialog == nullptr)
        return;
    SendDlgItemMessageW(hDlg, dialog->wList, LB_RESETCONTENT, 0, 0);
    const LRESULT height = SendDlgItemMessageW(hDlg, dialog->wList, LB_GETITEMHEIGHT, 0, 0);
    SendDlgItemMessageW(hDlg, dialog->wList, LB_SETITEMHEIGHT, 0, height + 2);
}

const LIBRARY_ENTRY* GetSelectedEntry(const LIBRARY_DIALOG_RECORD* pRecord)
{
    if (pRecord == nullptr || pRecord->Selection < 0)
        return nullptr;
    return LibraryEntryAt(pRecord->pLibrary, static_cast<UINT>(pRecord->Selection));
}

void GetLibrarySelection(LIBRARY_DIALOG_RECORD* pRecord)
{
    if (pRecord == nullptr || pRecord->DialogId == kSaveSettingsDialog)
        return;
    const LIBRARY_ENTRY* pEntry = GetSelectedEntry(pRecord);
    pRecord->pSummarised = pEntry != nullptr ? pEntry->pSettings : nullptr;
}

void ShowLibraryCount(HWND hDlg, const LIBRARY_DIALOG_RECORD* pRecord)
{
    const LIBRARY_DIALOG_ROW* dialog = pRecord != nullptr ? FindLibraryDialog(pRecord->DialogId) : nullptr;
    if (dialog == nullptr)
        return;
    const DWORD count = pRecord->pLibrary != nullptr ? pRecord->pLibrary->Count : 0;
    WCHAR text[32];
    wsprintfW(text, u"%ld/%d", static_cast<long>(count), static_cast<int>(kLibraryMaxEntries));
    SetDlgItemTextW(hDlg, dialog->wCount, text);
}

void ShowLibraryNames(HWND hDlg, const LIBRARY_DIALOG_RECORD* pRecord)
{
    const LIBRARY_DIALOG_ROW* dialog = pRecord != nullptr ? FindLibraryDialog(pRecord->DialogId) : nullptr;
    if (dialog == nullptr)
        return;
    SendDlgItemMessageW(hDlg, dialog->wList, LB_RESETCONTENT, 0, 0);
    const LIBRARY_CONTEXT* pLibrary = pRecord->pLibrary;
    const DWORD count = pLibrary != nullptr ? pLibrary->Count : 0;
    for (DWORD position = 0; position < count && position < kLibraryMaxEntries; ++position) {
        const LIBRARY_ENTRY* pEntry = LibraryEntryAt(pLibrary, position);
        SendDlgItemMessageW(hDlg, dialog->wList, LB_ADDSTRING, 0,
                            reinterpret_cast<LPARAM>(pEntry != nullptr ? pEntry->Name : u""));
    }
    SendDlgItemMessageW(hDlg, dialog->wList, LB_SETCURSEL, static_cast<WPARAM>(pRecord->Selection), 0);
    ShowLibraryCount(hDlg, pRecord);
}

void ReplaceLibraryListRow(HWND hDlg, const LIBRARY_DIALOG_RECORD* pRecord, int row, LPCWSTR pszText)
{
    const LIBRARY_DIALOG_ROW* dialog = pRecord != nullptr ? FindLibraryDialog(pRecord->DialogId) : nullptr;
    if (dialog == nullptr || row < 0 ||
        row >= static_cast<int>(SendDlgItemMessageW(hDlg, dialog->wList, LB_GETCOUNT, 0, 0)))
        return;
    SendDlgItemMessageW(hDlg, dialog->wList, LB_DELETESTRING, static_cast<WPARAM>(row), 0);
    SendDlgItemMessageW(hDlg, dialog->wList, LB_INSERTSTRING, static_cast<WPARAM>(row),
                        reinterpret_cast<LPARAM>(pszText != nullptr ? pszText : u""));
    SendDlgItemMessageW(hDlg, dialog->wList, LB_SETCURSEL, static_cast<WPARAM>(pRecord->Selection), 0);
}

void PutBackEntryName(HWND hDlg, LIBRARY_DIALOG_RECORD* pRecord)
{
    const LIBRARY_ENTRY* pEntry = GetSelectedEntry(pRecord);
    const LIBRARY_DIALOG_ROW* dialog = FindLibraryDialog(pRecord->DialogId);
    if (pEntry == nullptr || dialog == nullptr || pRecord->Fields.pszName == nullptr)
        return;
    CopyTextCut(pRecord->Fields.pszName, kLibraryNameChars, pEntry->Name);
    SetDlgItemTextW(hDlg, dialog->wName, pRecord->Fields.pszName);
    ReplaceLibraryListRow(hDlg, pRecord, pRecord->Selection, pRecord->Fields.pszName);
}

BOOL RenameSelectedEntry(HWND hDlg, LIBRARY_DIALOG_RECORD* pRecord)
{
    if (GetSelectedEntry(pRecord) == nullptr)
        return TRUE;
    if (RenameLibraryEntry(pRecord->pLibrary, static_cast<UINT>(pRecord->Selection), pRecord->Fields.pszName))
        return TRUE;
    // The store kept the entry's name (and told the user why): the edit and the list show it again.
    PutBackEntryName(hDlg, pRecord);
    return FALSE;
}

LRESULT CALLBACK NameEditProc(HWND hEdit, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    LIBRARY_DIALOG_RECORD* pRecord = RecordOfEdit(hEdit);
    const WNDPROC pfnSaved = pRecord != nullptr ? pRecord->pfnNameSaved : nullptr;
    const bool checked = pRecord != nullptr &&
                         (pRecord->DialogId == kSaveSettingsDialog || pRecord->DialogId == kOrganizeLibraryDialog);
    if (checked && uMsg == WM_KILLFOCUS && FocusGoesToControl(wParam)) {
        const HWND hDlg = GetParent(hEdit);
        const int next = GetDlgCtrlID(reinterpret_cast<HWND>(wParam));
        const bool toOk = next == IDOK && pRecord->DialogId == kSaveSettingsDialog;
        if (!toOk && pRecord->Closing == 0 && !ValidateLibraryName(hDlg, next))
            return 0;   // the warning has put the focus back; the edit keeps its state
        if (pRecord->DialogId == kOrganizeLibraryDialog)
            RenameSelectedEntry(GetParent(hEdit), pRecord);
    }
    return pfnSaved != nullptr ? CallWindowProcW(pfnSaved, hEdit, uMsg, wParam, lParam)
                               : DefWindowProcW(hEdit, uMsg, wParam, lParam);
}

LRESULT CALLBACK CommentEditProc(HWND hEdit, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    LIBRARY_DIALOG_RECORD* pRecord = RecordOfEdit(hEdit);
    const WNDPROC pfnSaved = pRecord != nullptr ? pRecord->pfnCommentSaved : nullptr;
    if (pRecord != nullptr && pRecord->DialogId == kOrganizeLibraryDialog && uMsg == WM_KILLFOCUS &&
        FocusGoesToControl(wParam) && pRecord->Selection >= 0)
        SetLibraryEntryComment(pRecord->pLibrary, static_cast<UINT>(pRecord->Selection), pRecord->Fields.pszComment);
    return pfnSaved != nullptr ? CallWindowProcW(pfnSaved, hEdit, uMsg, wParam, lParam)
                               : DefWindowProcW(hEdit, uMsg, wParam, lParam);
}

BOOL ValidateLibraryName(HWND hDlg, int mode)
{
    const LIBRARY_DIALOG_RECORD* pRecord = GetLibraryDialogRecord(hDlg);
    if (pRecord == nullptr || pRecord->Fields.pszName == nullptr)
        return TRUE;
    const bool save = pRecord->DialogId == kSaveSettingsDialog;
    if (!save && pRecord->DialogId != kOrganizeLibraryDialog)
        return TRUE;
    const LIBRARY_DIALOG_ROW& dialog = *FindLibraryDialog(pRecord->DialogId);
    const LPCWSTR name = pRecord->Fields.pszName;
    if (!IsValidSettingsName(name)) {
        ShowLibraryWarning(hDlg, dialog.wName, dialog.idsCaption, save ? kIdsNameForbiddenChar
                                                                        : kIdsOrganizeForbiddenChar);
        return FALSE;
    }
    if (!HasPrintableChars(name)) {
        ShowLibraryWarning(hDlg, dialog.wName, dialog.idsCaption, kIdsNameControlChar);
        return FALSE;
    }
    const bool libraryEmpty = pRecord->pLibrary == nullptr || pRecord->pLibrary->Count == 0;
    if (name[0] == u'\0' && (save ? mode == kValidateForOk : !libraryEmpty)) {
        ShowLibraryWarning(hDlg, dialog.wName, dialog.idsCaption, save ? kIdsNameEmpty : kIdsOrganizeNameEmpty);
        return FALSE;
    }
    if (!save && NameTakenInLibrary(pRecord, name, pRecord->Selection)) {
        ShowLibraryWarning(hDlg, dialog.wName, dialog.idsCaption, kIdsNameTaken);
        return FALSE;
    }
    if (save && mode == kValidateForOk)
        return ValidateSaveTarget(hDlg, pRecord, dialog);
    return TRUE;
}

BOOL HandleLibraryDialogMessage(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam, WORD wTabControl,
                                INT_PTR* pResult)
{
    *pResult = TRUE;
    if (ShowControlHelp(uMsg, wParam, lParam))
        return TRUE;
    LIBRARY_DIALOG_RECORD* pRecord = GetLibraryDialogRecord(hDlg);
    if (pRecord == nullptr)
        return FALSE;
    switch (uMsg) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        BeginPaint(hDlg, &ps);
        EndPaint(hDlg, &ps);
        return TRUE;
    }
    case WM_DRAWITEM: {
        const auto* pItem = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (pItem == nullptr || (pItem->CtlID != kIdPreview && pItem->CtlID != kIdFinishingPreview))
            return FALSE;
        DrawSummaryPicture(hDlg, pItem, pRecord->pSummarised, wTabControl);
        return TRUE;
    }
    case WM_NOTIFY: {
        const auto* pHeader = reinterpret_cast<const NMHDR*>(lParam);
        if (pHeader == nullptr || pHeader->idFrom != wTabControl || pHeader->code != TCN_SELCHANGE)
            return FALSE;
        RefreshSettingsSummary(hDlg, wTabControl, pRecord->pSummarised);
        RefreshSummaryPictures(hDlg, pRecord->pSummarised);
        return TRUE;
    }
    case WM_VSCROLL:
        RefreshSummaryPictures(hDlg, pRecord->pSummarised);
        return TRUE;
    default:
        return FALSE;
    }
}

INT_PTR RunLibraryDialogProcedure(const LIBRARY_DIALOG_PROCEDURE& dialog, HWND hDlg, UINT uMsg, WPARAM wParam,
                                  LPARAM lParam)
{
    if (uMsg == WM_INITDIALOG)
        return dialog.pfnInit(hDlg, reinterpret_cast<UI_STATE*>(lParam));
    if (uMsg == WM_DESTROY) {
        dialog.pfnClose(hDlg);
        return TRUE;
    }
    INT_PTR result = FALSE;
    if (HandleLibraryDialogMessage(hDlg, uMsg, wParam, lParam, dialog.wTabControl, &result))
        return result;
    LIBRARY_DIALOG_RECORD* pRecord = GetLibraryDialogRecord(hDlg);
    if (pRecord == nullptr || uMsg != WM_COMMAND)
        return FALSE;
    return dialog.pfnCommand(hDlg, pRecord, LOWORD(wParam), HIWORD(wParam));
}

void ShowLibraryHelp(HWND hDlg, DWORD dwContext)
{
    WCHAR path[MAX_PATH] = {};
    ShowDriverHelp(hDlg, path, HELP_CONTEXT, dwContext);
}

BOOL TakeEditText(HWND hDlg, WORD wEdit, WCHAR* pField, UINT cchField)
{
    WCHAR text[kLibraryCommentChars] = {};
    GetDlgItemTextW(hDlg, wEdit, text, static_cast<int>(cchField < kLibraryCommentChars ? cchField
                                                                                          : kLibraryCommentChars));
    if (lstrcmpW(text, pField) == 0)
        return FALSE;
    CopyTextCut(pField, cchField, text);
    return TRUE;
}

void PickLibraryFile(HWND hDlg, const LIBRARY_DIALOG_RECORD* pRecord, WCHAR (&path)[kLibraryPathChars], bool save,
                     DWORD dwFlags, WORD* pNameOffset, WORD* pExtensionOffset)
{
    WCHAR filter[kFilterChars] = {};
    const std::size_t length = CopyTextCut(filter, kFilterChars - 1, GetResString(kIdsSaveAsFilter));
    // The filter's last character separates its parts; each becomes a NUL.
    if (length != 0) {
        const WCHAR separator = filter[length - 1];
        for (std::size_t i = 0; i < length; ++i)
            if (filter[i] == separator)
                filter[i] = u'\0';
    }
    OPENFILENAMEW ofn = {};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = hDlg;
    ofn.hInstance = GetModuleInstance();
    ofn.lpstrFilter = filter;
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = path;
    ofn.nMaxFile = kLibraryPathChars - 1;
    ofn.lpstrInitialDir = pRecord->Fields.pszFolder;
    ofn.lpstrTitle = GetResString(kIdsSaveAsTitle);
    ofn.lpstrDefExt = kExtension;
    ofn.Flags = dwFlags;
    *pNameOffset = 0;
    *pExtensionOffset = 0;
    if (!(save ? GetSaveFileNameW(&ofn) : GetOpenFileNameW(&ofn)))
        return;
    *pNameOffset = ofn.nFileOffset;
    *pExtensionOffset = ofn.nFileExtension;
}

void FolderOfPath(LPCWSTR pszPath, WORD nameOffset, WCHAR (&folder)[kLibraryPathChars])
{
    const std::size_t cut = nameOffset < kLibraryPathChars ? nameOffset : kLibraryPathChars - 1;
    for (WCHAR& c : folder)
        c = u'\0';
    for (std::size_t i = 0; i < cut && pszPath[i] != u'\0'; ++i)
        folder[i] = pszPath[i];
    const std::size_t length = BoundedTextLength(folder, kLibraryPathChars);
    if (length != 0 && folder[length - 1] == u'\\')
        folder[length - 1] = u'\0';
}

void NameOfPath(LPCWSTR pszPath, WORD nameOffset, WORD extensionOffset, LPWSTR pszOut, UINT cchOut)
{
    if (cchOut == 0)
        return;
    std::size_t n = 0;
    for (std::size_t i = nameOffset; i + 1 < extensionOffset && n + 1 < cchOut && pszPath[i] != u'\0'; ++i, ++n)
        pszOut[n] = pszPath[i];
    pszOut[n] = u'\0';
}
