// save_settings_dialog.cpp - the save settings dialog: opening on a working clone of the sheet, its refresh,
// its edits and Save As box, and OK, which saves the clone as an entry and commits the library.
#include "ui/library/save_settings_dialog.h"

#include "settings/strings/res_strings.h"
#include "settings/strings/string_ids.h"
#include "settings/strings/text_copy.h"
#include "ui/core/control_ids.h"
#include "ui/library/library_files.h"
#include "ui/library/library_messages.h"
#include "ui/library/settings_summary.h"
#include "win/commdlg.h"

#include <iterator>

namespace {

// SaveChangeMask: the controls still to show anew.
constexpr DWORD kShowList = 1;
constexpr DWORD kShowName = 2;
constexpr DWORD kShowComment = 4;
constexpr DWORD kShowFolder = 8;
constexpr DWORD kShowBrowse = 16;
constexpr DWORD kShowAll = kShowList | kShowName | kShowComment | kShowFolder | kShowBrowse;

constexpr DWORD kSaveHelpContext = 5201;
constexpr WCHAR kProfileSaveFolder[] = u"UsetSave SaveFile";
constexpr WCHAR kExtension[] = u"zsf";
constexpr UINT kFormatChars = 1025;       // what wsprintfW may write, with its terminator

// The controls a sheet that may not be edited leaves disabled.
constexpr WORD kEditingControls[] = {
    kIdSaveCountLabel, kIdSaveCount, kIdSaveHelp, kIdSaveLibraryLabel, kIdSaveLibraryList, kIdSaveNameLabel,
    kIdSaveName, kIdSaveCommentLabel, kIdSaveComment, kIdSaveFolderLabel, kIdSaveFolder, kIdSaveBrowse,
    kIdSaveSummaryLabel, kIdPreview, kIdFinishingPreview,
};

void RefreshSaveDialog(HWND hDlg, LIBRARY_DIALOG_RECORD* pRecord)
{
    DWORD mask = pRecord->pSheet->SaveChangeMask;
    const LIBRARY_FIELDS& fields = pRecord->Fields;
    if ((mask & kShowList) != 0) {
        mask &= ~kShowList;
        ShowLibraryNames(hDlg, pRecord);
    }
    if ((mask & kShowName) != 0) {
        mask &= ~kShowName;
        SetDlgItemTextW(hDlg, kIdSaveName, fields.pszName);
    }
    if ((mask & kShowComment) != 0) {
        mask &= ~kShowComment;
        SetDlgItemTextW(hDlg, kIdSaveComment, fields.pszComment);
    }
    if ((mask & kShowFolder) != 0) {
        mask &= ~kShowFolder;
        WCHAR shown[kLibraryPathChars + 1] = {};
        CopyTextCut(shown, std::size(shown), fields.pszFolder);
        AppendText(shown, std::size(shown), u"\\");
        SetDlgItemTextW(hDlg, kIdSaveFolder, shown);
    }
    mask &= ~kShowBrowse;
    pRecord->pSheet->SaveChangeMask = mask;
}

void MarkSaveDialogChanged(HWND hDlg, LIBRARY_DIALOG_RECORD* pRecord, WORD wControl)
{
    switch (wControl) {
    case kIdSaveLibraryList: pRecord->pSheet->SaveChangeMask |= kShowList; break;
    case kIdSaveName:        pRecord->pSheet->SaveChangeMask |= kShowName; break;
    case kIdSaveComment:     pRecord->pSheet->SaveChangeMask |= kShowComment; break;
    case kIdSaveFolder:      pRecord->pSheet->SaveChangeMask |= kShowFolder; break;
    case kIdSaveBrowse:      pRecord->pSheet->SaveChangeMask |= kShowBrowse; break;
    default: break;
    }
    RefreshSaveDialog(hDlg, pRecord);
}

// The working clone and its copy go first: they are the dialog's own, not the library's.
void CloseSaveDialog(HWND hDlg)
{
    if (LIBRARY_DIALOG_RECORD* pRecord = GetLibraryDialogRecord(hDlg)) {
        DeleteTempSettings(pRecord->pLibrary, pRecord->pSummarised);
        pRecord->pSummarised = nullptr;
    }
    CloseLibraryDialog(hDlg);
}

// Ends the dialog; what it holds goes when its window does (CloseSaveDialog at WM_DESTROY), so that the dialog
// shows its settings until then.
void EndSaveDialog(HWND hDlg, INT_PTR result)
{
    EndDialog(hDlg, result);
}

// The dialog ends at once when it cannot work: no record, no fields or no library; the user has been told why,
// but for an index that lists more entries than a library holds.
bool InitSaveDialog(HWND hDlg, UI_STATE* pSheet)
{
    LIBRARY_DIALOG_RECORD* pRecord = StartLibraryDialog(hDlg, pSheet, kSaveSettingsDialog);
    if (pRecord == nullptr)
        return false;
    LIBRARY_FIELDS& fields = pRecord->Fields;
    GetDocumentsFolder(fields.pszFolder, kLibraryPathChars);
    pRecord->pLibrary = SettingsLibraryOpen(hDlg, pSheet);
    if (pRecord->pLibrary == nullptr)
        return false;
    // The folder of the last save, kept in the user's profile, when there is one.
    ReadProfileValue(pRecord->pLibrary, kProfileSaveFolder, fields.pszPath, fields.pszFolder,
                     kLibraryPathChars * sizeof(WCHAR));
    CopyTextCut(fields.pszFolder, kLibraryPathChars, fields.pszPath);
    LimitLibraryEdits(hDlg, pRecord);
    InitLibraryListBox(hDlg, pRecord);
    pRecord->pRecallOptions = NewLibraryFlags();
    pRecord->pSummarised = CopySettingsToTemp(pRecord->pLibrary, pSheet);
    pSheet->SaveChangeMask = kShowAll;
    RefreshSaveDialog(hDlg, pRecord);
    pRecord->pfnNameSaved = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
        GetDlgItem(hDlg, kIdSaveName), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(NameEditProc)));
    pRecord->pfnCommentSaved = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
        GetDlgItem(hDlg, kIdSaveComment), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(CommentEditProc)));
    if (pSheet->MayEdit == 0)
        for (WORD control : kEditingControls)
            EnableWindow(GetDlgItem(hDlg, control), FALSE);
    return true;
}

// The Save As box with the name field's text.
void PickFileToSave(HWND hDlg, const LIBRARY_DIALOG_RECORD* pRecord, WCHAR (&path)[kLibraryPathChars],
                    WORD* pNameOffset, WORD* pExtensionOffset)
{
    PickLibraryFile(hDlg, pRecord, path, /*save=*/true,
                    OFN_HIDEREADONLY | OFN_EXTENSIONDIFFERENT | OFN_CREATEPROMPT | OFN_LONGNAMES, pNameOffset,
                    pExtensionOffset);
}

void OnBrowse(HWND hDlg, LIBRARY_DIALOG_RECORD* pRecord)
{
    LIBRARY_FIELDS& fields = pRecord->Fields;
    WCHAR path[kLibraryPathChars] = {};
    CopyTextCut(path, kLibraryPathChars, fields.pszName);
    WORD nameOffset = 0;
    WORD extensionOffset = 0;
    PickFileToSave(hDlg, pRecord, path, &nameOffset, &extensionOffset);
    const int result = CheckSaveFileName(hDlg, path, nameOffset, extensionOffset);
    if (result == kSaveFileCancelled)
        return;
    // The folder is taken whatever the name.
    WCHAR folder[kLibraryPathChars];
    FolderOfPath(path, nameOffset, folder);
    CopyTextCut(fields.pszFolder, kLibraryPathChars, folder);
    if (result == kSaveFileRefused) {
        CopyTextCut(fields.pszPath, kLibraryPathChars, folder);
        MarkSaveDialogChanged(hDlg, pRecord, kIdSaveFolder);
        return;
    }
    CopyTextCut(fields.pszPath, kLibraryPathChars, path);
    CopyTextCut(fields.pszExtension, kLibraryExtensionChars, path + extensionOffset);
    NameOfPath(path, nameOffset, extensionOffset, fields.pszName, kLibraryNameChars);
    pRecord->pSheet->SaveChangeMask |= kShowFolder | kShowName;
    RefreshSaveDialog(hDlg, pRecord);
}

void OnOk(HWND hDlg, LIBRARY_DIALOG_RECORD* pRecord)
{
    pRecord->Closing = kClosingValidates;
    const BOOL valid = ValidateLibraryName(hDlg, kValidateForOk);
    pRecord->Closing = 0;
    const LIBRARY_FIELDS& fields = pRecord->Fields;
    if (!valid)
        return;
    // The working clone could not be made as the dialog opened (memory was short): there is nothing to save,
    // and the user hears so rather than seeing OK do nothing.
    if (pRecord->pSummarised == nullptr) {
        ShowLibraryWarning(hDlg, 0, kIdsSaveSettingsCaption, kIdsEntryNotMade);
        return;
    }
    if (!SaveSettingsAsEntry(pRecord->pLibrary, pRecord->pSummarised, fields.pszFolder, fields.pszName,
                             fields.pszComment) ||
        !CommitLibraryIndex(pRecord->pLibrary))
        return;
    WriteProfileValue(pRecord->pLibrary, kProfileSaveFolder, fields.pszFolder);
    EndSaveDialog(hDlg, IDOK);
}

INT_PTR OnCommand(HWND hDlg, LIBRARY_DIALOG_RECORD* pRecord, WORD wId, WORD wCode)
{
    switch (wId) {
    case kIdSaveName:
        if (wCode == EN_CHANGE)
            TakeEditText(hDlg, kIdSaveName, pRecord->Fields.pszName, kLibraryNameChars);
        return TRUE;
    case kIdSaveComment:
        if (wCode == EN_CHANGE)
            TakeEditText(hDlg, kIdSaveComment, pRecord->Fields.pszComment, kLibraryCommentChars);
        return TRUE;
    case kIdSaveBrowse:
        OnBrowse(hDlg, pRecord);
        return TRUE;
    case kIdSaveHelp:
        ShowLibraryHelp(hDlg, kSaveHelpContext);
        return TRUE;
    case IDOK:
        OnOk(hDlg, pRecord);
        return TRUE;
    case IDCANCEL:
        EndSaveDialog(hDlg, IDCANCEL);
        return TRUE;
    default:
        return TRUE;
    }
}

INT_PTR OnInitDialog(HWND hDlg, UI_STATE* pSheet)
{
    if (!InitSaveDialog(hDlg, pSheet)) {
        EndSaveDialog(hDlg, IDCANCEL);
        return TRUE;
    }
    LIBRARY_DIALOG_RECORD* pRecord = GetLibraryDialogRecord(hDlg);
    InitSettingsSummary(hDlg, kIdSaveSummaryTabs, pRecord->pSummarised);
    RefreshSummaryPictures(hDlg, pRecord->pSummarised);
    if (IsLibraryFull(pRecord->pLibrary)) {
        WCHAR text[kFormatChars] = {};
        wsprintfW(text, GetResString(kIdsLibraryFull), static_cast<int>(kLibraryMaxEntries));
        ShowLibraryWarningText(hDlg, 0, kIdsSaveSettingsCaption, text);
        EndSaveDialog(hDlg, IDCANCEL);
    }
    return TRUE;
}

} // namespace

int CheckSaveFileName(HWND hDlg, LPCWSTR pszPath, WORD nameOffset, WORD extensionOffset)
{
    if (nameOffset == 0 && extensionOffset == 0)
        return kSaveFileCancelled;
    const std::size_t length = BoundedTextLength(pszPath, kLibraryPathChars);
    if (nameOffset == 0 || extensionOffset == 0 || length <= extensionOffset || extensionOffset <= nameOffset) {
        ShowLibraryWarning(hDlg, kIdSaveName, kIdsSaveSettingsCaption, kIdsNameForbiddenChar);
        return kSaveFileRefused;
    }
    if (lstrcmpiW(pszPath + extensionOffset, kExtension) != 0) {
        ShowLibraryWarning(hDlg, kIdSaveName, kIdsSaveSettingsCaption, kIdsWrongExtension);
        return kSaveFileRefused;
    }
    WCHAR name[kLibraryPathChars];
    NameOfPath(pszPath, nameOffset, extensionOffset, name, kLibraryPathChars);
    if (!IsValidSettingsName(name)) {
        ShowLibraryWarning(hDlg, kIdSaveName, kIdsSaveSettingsCaption, kIdsNameForbiddenChar);
        return kSaveFileRefused;
    }
    if (!HasPrintableChars(name)) {
        ShowLibraryWarning(hDlg, kIdSaveName, kIdsSaveSettingsCaption, kIdsNameControlChar);
        return kSaveFileRefused;
    }
    if (BoundedTextLength(name, kLibraryPathChars) >= kLibraryNameChars) {
        ShowLibraryWarning(hDlg, kIdSaveName, kIdsSaveSettingsCaption, kIdsNameTooLong);
        return kSaveFileRefused;
    }
    return kSaveFileTaken;
}

INT_PTR CALLBACK SaveSettingsDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    static constexpr LIBRARY_DIALOG_PROCEDURE kDialog = {kIdSaveSummaryTabs, OnInitDialog, CloseSaveDialog,
                                                          OnCommand};
    return RunLibraryDialogProcedure(kDialog, hDlg, uMsg, wParam, lParam);
}
