// recall_settings_dialog.cpp - the recall settings dialog: opening on the library with every entry's settings,
// the selected entry's texts, summary and pictures, the details dialog, and OK, which recalls the entry.
#include "ui/library/recall_settings_dialog.h"

#include "settings/strings/string_ids.h"
#include "settings/strings/text_copy.h"
#include "ui/core/control_ids.h"
#include "ui/library/library_messages.h"
#include "ui/library/recall_detail_dialog.h"
#include "ui/library/settings_summary.h"

namespace {

// RecallChangeMask: the controls still to show anew. Bits 2 and 4 are kept by the mask but show nothing.
constexpr DWORD kShowList = 1;
constexpr DWORD kShowName = 8;
constexpr DWORD kShowComment = 16;
constexpr DWORD kShowFile = 32;
constexpr DWORD kShowAll = 63;
constexpr DWORD kShowSelected = kShowAll & ~kShowList;

constexpr DWORD kRecallHelpContext = 5202;

// The controls a sheet that may not be edited leaves disabled; OK and Cancel stay, and OK recalls the entry at
// the first position.
constexpr WORD kEditingControls[] = {
    kIdRecallCountLabel, kIdRecallCount, kIdRecallHelp, kIdRecallLibraryLabel, kIdRecallLibraryList,
    kIdRecallNameLabel, kIdRecallName, kIdRecallCommentLabel, kIdRecallComment, kIdRecallFileLabel, kIdRecallFile,
    kIdRecallSummaryLabel, kIdRecallDetails, kIdPreview, kIdFinishingPreview,
};

// Appends a text at the end of out (cchOut characters), cut where out ends.
void AppendCut(WCHAR* out, std::size_t cchOut, LPCWSTR text)
{
    const std::size_t used = BoundedTextLength(out, cchOut);
    if (used + 1 < cchOut)
        CopyTextCut(out + used, cchOut - used, text);
}

// The entry's file as the dialog shows it, folder\name.extension, cut to the path field.
void ShowEntryFile(HWND hDlg, LIBRARY_DIALOG_RECORD* pRecord, const LIBRARY_ENTRY* pEntry)
{
    LIBRARY_FIELDS& fields = pRecord->Fields;
    CopyTextCut(fields.pszFolder, kLibraryPathChars, pEntry->Folder);
    CopyTextCut(fields.pszName, kLibraryNameChars, pEntry->Name);
    CopyTextCut(fields.pszExtension, kLibraryExtensionChars, pEntry->Extension);
    CopyTextCut(fields.pszPath, kLibraryPathChars, pEntry->Folder);
    AppendCut(fields.pszPath, kLibraryPathChars, u"\\");
    AppendCut(fields.pszPath, kLibraryPathChars, pEntry->FileName);
    AppendCut(fields.pszPath, kLibraryPathChars, u".");
    AppendCut(fields.pszPath, kLibraryPathChars, pEntry->Extension);
    SetDlgItemTextW(hDlg, kIdRecallFile, fields.pszPath);
}

void RefreshRecord(HWND hDlg, LIBRARY_DIALOG_RECORD* pRecord)
{
    UI_STATE* pSheet = pRecord->pSheet;
    const DWORD mask = pSheet->RecallChangeMask;
    pSheet->RecallChangeMask = 0;
    const LIBRARY_ENTRY* pEntry = GetSelectedEntry(pRecord);
    LIBRARY_FIELDS& fields = pRecord->Fields;
    if ((mask & kShowList) != 0)
        ShowLibraryNames(hDlg, pRecord);
    if ((mask & kShowName) != 0) {
        if (pEntry != nullptr)
            CopyTextCut(fields.pszName, kLibraryNameChars, pEntry->Name);
        SetDlgItemTextW(hDlg, kIdRecallName, fields.pszName);
    }
    if ((mask & kShowComment) != 0) {
        if (pEntry != nullptr)
            CopyTextCut(fields.pszComment, kLibraryCommentChars, pEntry->Comment);
        SetDlgItemTextW(hDlg, kIdRecallComment, fields.pszComment);
    }
    if ((mask & kShowFile) != 0 && pEntry != nullptr)
        ShowEntryFile(hDlg, pRecord, pEntry);
}

// The dialog ends at once when it cannot work: no record, no fields, no recall block, or no library; the user has
// been told why, but for an index that lists more entries than a library holds.
bool InitRecallDialog(HWND hDlg, UI_STATE* pSheet)
{
    LIBRARY_DIALOG_RECORD* pRecord = StartLibraryDialog(hDlg, pSheet, kRecallSettingsDialog);
    if (pRecord == nullptr)
        return false;
    GetRecallOptionValues(pSheet, pRecord->SavedRecallOptions);
    LimitLibraryEdits(hDlg, pRecord);
    InitLibraryListBox(hDlg, pRecord);
    pRecord->pLibrary = SettingsLibraryOpenUi(hDlg, pSheet);
    if (pRecord->pLibrary == nullptr)
        return false;
    pRecord->pRecallOptions = NewLibraryFlags();
    if (pRecord->pRecallOptions == nullptr) {
        ShowLibraryFailure(hDlg, LibraryAction::Open, LibraryFault::Memory);
        return false;
    }
    GetLibrarySelection(pRecord);
    pSheet->RecallChangeMask = kShowAll;
    RefreshRecord(hDlg, pRecord);
    if (pSheet->MayEdit == 0)
        for (WORD control : kEditingControls)
            EnableWindow(GetDlgItem(hDlg, control), FALSE);
    return true;
}

INT_PTR OnInitDialog(HWND hDlg, UI_STATE* pSheet)
{
    if (!InitRecallDialog(hDlg, pSheet)) {
        EndDialog(hDlg, IDCANCEL);
        return TRUE;
    }
    LIBRARY_DIALOG_RECORD* pRecord = GetLibraryDialogRecord(hDlg);
    InitSettingsSummary(hDlg, kIdRecallSummaryTabs, pRecord->pSummarised);
    RefreshSummaryPictures(hDlg, pRecord->pSummarised);
    if (pRecord->pLibrary->Count == 0) {
        ShowLibraryWarning(hDlg, 0, kIdsRecallEmptyCaption, kIdsRecallEmptyLibrary);
        EndDialog(hDlg, IDCANCEL);
    }
    return TRUE;
}

void OnSelectionChanged(HWND hDlg, LIBRARY_DIALOG_RECORD* pRecord)
{
    pRecord->Selection = static_cast<SHORT>(SendDlgItemMessageW(hDlg, kIdRecallLibraryList, LB_GETCURSEL, 0, 0));
    GetLibrarySelection(pRecord);
    pRecord->pSheet->RecallChangeMask = kShowSelected;
    RefreshRecord(hDlg, pRecord);
    RefreshSettingsSummary(hDlg, kIdRecallSummaryTabs, pRecord->pSummarised);
    RefreshSummaryPictures(hDlg, pRecord->pSummarised);
}

void OnOk(HWND hDlg, LIBRARY_DIALOG_RECORD* pRecord)
{
    // A selection that names no entry recalls nothing, as a menu position past every entry does.
    const LIBRARY_ENTRY* pEntry = GetSelectedEntry(pRecord);
    if (pEntry == nullptr)
        return;
    ReadRecallOptions(pRecord->pRecallOptions, pRecord->pSheet);
    if (!ApplyLibraryEntry(pRecord->pLibrary, static_cast<UINT>(pRecord->Selection), pRecord->pSheet,
                           pRecord->pRecallOptions)) {
        // Nothing was recalled: the user hears why and may choose another entry.
        ShowRecallFailure(hDlg, pEntry);
        return;
    }
    EndDialog(hDlg, IDOK);
}

INT_PTR OnCommand(HWND hDlg, LIBRARY_DIALOG_RECORD* pRecord, WORD wId, WORD wCode)
{
    switch (wId) {
    case kIdRecallLibraryList:
        if (wCode == LBN_SELCHANGE)
            OnSelectionChanged(hDlg, pRecord);
        return TRUE;
    case kIdRecallDetails:
        DialogBoxParamW(reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(hDlg, GWLP_HINSTANCE)),
                        MAKEINTRESOURCEW(kRecallDetailDialog), hDlg, RecallOptionsDlgProc,
                        reinterpret_cast<LPARAM>(pRecord->pSheet));
        return TRUE;
    case kIdRecallHelp:
        ShowLibraryHelp(hDlg, kRecallHelpContext);
        return TRUE;
    case IDOK:
        OnOk(hDlg, pRecord);
        return TRUE;
    case IDCANCEL:
        // The details changed meanwhile in dialog 2540 are undone with the recall.
        SetRecallOptionValues(pRecord->pSheet, pRecord->SavedRecallOptions);
        EndDialog(hDlg, IDCANCEL);
        return TRUE;
    default:
        return TRUE;
    }
}

} // namespace

void RefreshRecallDialog(HWND hDlg, UI_STATE* pState)
{
    if (LIBRARY_DIALOG_RECORD* pRecord = GetShowableRecord(hDlg))
        RefreshRecord(hDlg, pRecord);
    else if (pState != nullptr)
        pState->RecallChangeMask = 0;
}

INT_PTR CALLBACK RecallSettingsDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // What the dialog holds goes with its window, so that it shows the entry until then.
    static constexpr LIBRARY_DIALOG_PROCEDURE kDialog = {kIdRecallSummaryTabs, OnInitDialog, CloseLibraryDialog,
                                                          OnCommand};
    return RunLibraryDialogProcedure(kDialog, hDlg, uMsg, wParam, lParam);
}
