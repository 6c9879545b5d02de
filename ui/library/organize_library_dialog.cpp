// organize_library_dialog.cpp - the organise library dialog: the entries in their order with up, down and
// remove, the selected entry's name and comment, registering a settings file from the open box, and closing,
// which commits the library.
#include "ui/library/organize_library_dialog.h"

#include "settings/strings/string_ids.h"
#include "settings/strings/text_copy.h"
#include "ui/core/control_ids.h"
#include "ui/library/library_files.h"
#include "ui/library/library_messages.h"
#include "ui/library/settings_summary.h"
#include "win/commdlg.h"

namespace {

// OrganizeChangeMask: the controls still to show anew.
constexpr DWORD kShowList = 1;
constexpr DWORD kShowName = 2;
constexpr DWORD kShowComment = 4;
constexpr DWORD kShowUp = 8;
constexpr DWORD kShowDown = 16;
constexpr DWORD kShowRemove = 32;
constexpr DWORD kShowRegister = 64;
constexpr DWORD kShowAll = 127;
constexpr DWORD kShowSelected = kShowName | kShowComment | kShowUp | kShowDown | kShowRemove;   // 62
constexpr DWORD kShowMoved = kShowUp | kShowDown;                                               // 24
constexpr DWORD kShowChanged = kShowAll & ~kShowList;                                            // 126

constexpr DWORD kOrganizeHelpContext = 5203;
constexpr WCHAR kProfileLoadFolder[] = u"UsetEdit LoadFile";
constexpr WCHAR kExtension[] = u"zsf";

// The controls a sheet that may not be edited leaves disabled; only Close stays.
constexpr WORD kEditingControls[] = {
    kIdOrganizeCountLabel, kIdOrganizeCount, kIdOrganizeHelp, kIdOrganizeLibraryLabel, kIdOrganizeLibraryList,
    kIdOrganizeNameLabel, kIdOrganizeName, kIdOrganizeCommentLabel, kIdOrganizeComment, kIdOrganizeSummaryLabel,
    kIdOrganizeUp, kIdOrganizeDown, kIdOrganizeRemove, kIdOrganizeRegister, kIdPreview, kIdFinishingPreview,
};

DWORD CountOf(const LIBRARY_DIALOG_RECORD* pRecord)
{
    return pRecord->pLibrary != nullptr ? pRecord->pLibrary->Count : 0;
}

void ShowEditable(HWND hDlg, WORD wEdit, LPCWSTR pszText, const LIBRARY_ENTRY* pEntry)
{
    SetDlgItemTextW(hDlg, wEdit, pszText);
    // Only a writable entry of the user's may be renamed or commented.
    const bool editable = pEntry != nullptr && pEntry->Kind == kEntryUser;
    SendDlgItemMessageW(hDlg, wEdit, EM_SETREADONLY, editable ? FALSE : TRUE, 0);
}

// Enables or disables a button; a button that has the focus hands it to the list (or to Close, when the list is
// off) before it goes grey, so that the keyboard keeps working in the dialog.
void EnableButton(HWND hDlg, WORD wButton, bool enable)
{
    const HWND button = GetDlgItem(hDlg, wButton);
    if (!enable && button != nullptr && GetFocus() == button) {
        const HWND list = GetDlgItem(hDlg, kIdOrganizeLibraryList);
        SetFocus(IsWindowEnabled(list) ? list : GetDlgItem(hDlg, kIdOrganizeClose));
    }
    EnableWindow(button, enable ? TRUE : FALSE);
}

void RefreshRecord(HWND hDlg, LIBRARY_DIALOG_RECORD* pRecord)
{
    UI_STATE* pSheet = pRecord->pSheet;
    const DWORD mask = pSheet->OrganizeChangeMask;
    pSheet->OrganizeChangeMask = 0;
    const DWORD count = CountOf(pRecord);
    const LIBRARY_ENTRY* pEntry = GetSelectedEntry(pRecord);
    LIBRARY_FIELDS& fields = pRecord->Fields;
    if ((mask & kShowList) != 0) {
        ShowLibraryNames(hDlg, pRecord);
        EnableWindow(GetDlgItem(hDlg, kIdOrganizeLibraryList), count != 0);
    }
    if ((mask & kShowName) != 0) {
        if (pEntry != nullptr)
            CopyTextCut(fields.pszName, kLibraryNameChars, pEntry->Name);
        ShowEditable(hDlg, kIdOrganizeName, fields.pszName, pEntry);
    }
    if ((mask & kShowComment) != 0) {
        if (pEntry != nullptr)
            CopyTextCut(fields.pszComment, kLibraryCommentChars, pEntry->Comment);
        ShowEditable(hDlg, kIdOrganizeComment, fields.pszComment, pEntry);
    }
    if ((mask & kShowUp) != 0)
        EnableButton(hDlg, kIdOrganizeUp, pRecord->Selection > 0);
    if ((mask & kShowDown) != 0)
        EnableButton(hDlg, kIdOrganizeDown,
                     count != 0 && pRecord->Selection >= 0 && static_cast<DWORD>(pRecord->Selection) + 1 < count);
    if ((mask & kShowRemove) != 0)
        EnableButton(hDlg, kIdOrganizeRemove, pEntry != nullptr && pEntry->Kind != kEntryPreset);
    if ((mask & kShowRegister) != 0) {
        EnableButton(hDlg, kIdOrganizeRegister, !IsLibraryFull(pRecord->pLibrary));
        ShowLibraryCount(hDlg, pRecord);
    }
}

// The summary and pictures of the entry now selected; with none, an empty summary and empty frames.
void ShowSelectedSettings(HWND hDlg, const LIBRARY_DIALOG_RECORD* pRecord)
{
    if (pRecord->pSummarised != nullptr)
        RefreshSettingsSummary(hDlg, kIdOrganizeSummaryTabs, pRecord->pSummarised);
    else
        SetDlgItemTextW(hDlg, kIdOrganizeSummaryText, u"");
    RefreshSummaryPictures(hDlg, pRecord->pSummarised);
}

void Reselect(HWND hDlg, LIBRARY_DIALOG_RECORD* pRecord, DWORD mask)
{
    SendDlgItemMessageW(hDlg, kIdOrganizeLibraryList, LB_SETCURSEL, static_cast<WPARAM>(pRecord->Selection), 0);
    GetLibrarySelection(pRecord);
    pRecord->pSheet->OrganizeChangeMask = mask;
    RefreshRecord(hDlg, pRecord);
}

// The dialog ends at once when it cannot work: no record, no fields or no library; the user has been told why,
// but for an index that lists more entries than a library holds.
bool InitOrganizeDialog(HWND hDlg, UI_STATE* pSheet)
{
    LIBRARY_DIALOG_RECORD* pRecord = StartLibraryDialog(hDlg, pSheet, kOrganizeLibraryDialog);
    if (pRecord == nullptr)
        return false;
    LIBRARY_FIELDS& fields = pRecord->Fields;
    GetDocumentsFolder(fields.pszFolder, kLibraryPathChars);
    pRecord->pLibrary = SettingsLibraryOpenUi(hDlg, pSheet);
    if (pRecord->pLibrary == nullptr)
        return false;
    // The folder of the last file registered, kept in the user's profile, when there is one.
    ReadProfileValue(pRecord->pLibrary, kProfileLoadFolder, fields.pszPath, fields.pszFolder,
                     kLibraryPathChars * sizeof(WCHAR));
    CopyTextCut(fields.pszFolder, kLibraryPathChars, fields.pszPath);
    LimitLibraryEdits(hDlg, pRecord);
    InitLibraryListBox(hDlg, pRecord);
    pRecord->pRecallOptions = NewLibraryFlags();
    GetLibrarySelection(pRecord);
    pSheet->OrganizeChangeMask = kShowAll;
    RefreshRecord(hDlg, pRecord);
    pRecord->pfnNameSaved = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
        GetDlgItem(hDlg, kIdOrganizeName), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(NameEditProc)));
    pRecord->pfnCommentSaved = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
        GetDlgItem(hDlg, kIdOrganizeComment), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(CommentEditProc)));
    if (pSheet->MayEdit == 0)
        for (WORD control : kEditingControls)
            EnableWindow(GetDlgItem(hDlg, control), FALSE);
    return true;
}

INT_PTR OnInitDialog(HWND hDlg, UI_STATE* pSheet)
{
    if (!InitOrganizeDialog(hDlg, pSheet)) {
        EndDialog(hDlg, IDCANCEL);
        return TRUE;
    }
    const LIBRARY_DIALOG_RECORD* pRecord = GetLibraryDialogRecord(hDlg);
    InitSettingsSummary(hDlg, kIdOrganizeSummaryTabs, pRecord->pSummarised);
    RefreshSummaryPictures(hDlg, pRecord->pSummarised);
    return TRUE;
}

// The text of a row of the list; empty for a row it does not have.
void GetListRow(HWND hDlg, int row, WCHAR (&text)[kLibraryNameChars])
{
    text[0] = u'\0';
    const LRESULT length = SendDlgItemMessageW(hDlg, kIdOrganizeLibraryList, LB_GETTEXTLEN, static_cast<WPARAM>(row),
                                               0);
    if (row < 0 || length < 0 || length >= static_cast<LRESULT>(kLibraryNameChars))
        return;
    SendDlgItemMessageW(hDlg, kIdOrganizeLibraryList, LB_GETTEXT, static_cast<WPARAM>(row),
                        reinterpret_cast<LPARAM>(text));
}

// Moves the selected entry one place up or down in the library and in the list; nothing when the library
// refuses (the first or last place).
void OnMove(HWND hDlg, LIBRARY_DIALOG_RECORD* pRecord, UINT operation)
{
    const SHORT from = pRecord->Selection;
    if (from < 0 || !ReorderLibraryEntry(pRecord->pLibrary, static_cast<UINT>(from), operation))
        return;
    const SHORT to = operation == kLibraryMoveUp ? static_cast<SHORT>(from - 1) : static_cast<SHORT>(from + 1);
    // The neighbour's row takes the place the entry leaves, and the entry's name the neighbour's place.
    WCHAR neighbour[kLibraryNameChars];
    GetListRow(hDlg, to, neighbour);
    pRecord->Selection = to;
    ReplaceLibraryListRow(hDlg, pRecord, from, neighbour);
    ReplaceLibraryListRow(hDlg, pRecord, to, pRecord->Fields.pszName);
    Reselect(hDlg, pRecord, kShowMoved);
}

void OnRemove(HWND hDlg, LIBRARY_DIALOG_RECORD* pRecord)
{
    if (pRecord->Selection < 0 ||
        !AskLibraryConfirm(hDlg, kIdOrganizeRemove, kIdsOrganizeCaption, kIdsRemoveQuestion) ||
        !ReorderLibraryEntry(pRecord->pLibrary, static_cast<UINT>(pRecord->Selection), kLibraryRemove))
        return;
    const DWORD count = CountOf(pRecord);
    EnableWindow(GetDlgItem(hDlg, kIdOrganizeLibraryList), count != 0);
    SendDlgItemMessageW(hDlg, kIdOrganizeLibraryList, LB_DELETESTRING, static_cast<WPARAM>(pRecord->Selection), 0);
    if (pRecord->Selection > 0)
        --pRecord->Selection;
    if (count == 0) {
        pRecord->Fields.pszName[0] = u'\0';
        pRecord->Fields.pszExtension[0] = u'\0';
        pRecord->Fields.pszComment[0] = u'\0';
    }
    Reselect(hDlg, pRecord, kShowChanged);
    ShowSelectedSettings(hDlg, pRecord);
}

// The open box on the folder field, for an existing settings file.
void PickFileToRegister(HWND hDlg, const LIBRARY_DIALOG_RECORD* pRecord, WCHAR (&path)[kLibraryPathChars],
                        WORD* pNameOffset, WORD* pExtensionOffset)
{
    path[0] = u'\0';
    PickLibraryFile(hDlg, pRecord, path, /*save=*/false,
                    OFN_HIDEREADONLY | OFN_EXTENSIONDIFFERENT | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST, pNameOffset,
                    pExtensionOffset);
}

void OnRegister(HWND hDlg, LIBRARY_DIALOG_RECORD* pRecord)
{
    LIBRARY_FIELDS& fields = pRecord->Fields;
    WCHAR path[kLibraryPathChars];
    WORD nameOffset = 0;
    WORD extensionOffset = 0;
    PickFileToRegister(hDlg, pRecord, path, &nameOffset, &extensionOffset);
    const int result = CheckRegisteredFile(hDlg, path, nameOffset, extensionOffset);
    if (result == kRegisterCancelled)
        return;
    WCHAR folder[kLibraryPathChars];
    FolderOfPath(path, nameOffset, folder);
    if (result == kRegisterRefused) {
        CopyTextCut(fields.pszPath, kLibraryPathChars, folder);
        CopyTextCut(fields.pszFolder, kLibraryPathChars, folder);
        return;
    }
    WCHAR name[kLibraryNameChars];
    NameOfPath(path, nameOffset, extensionOffset, name, kLibraryNameChars);
    const LPCWSTR extension = path + extensionOffset;
    if (!AddLibraryEntry(pRecord->pLibrary, folder, name, extension))
        return;
    CopyTextCut(fields.pszPath, kLibraryPathChars, path);
    CopyTextCut(fields.pszExtension, kLibraryExtensionChars, extension);
    CopyTextCut(fields.pszFolder, kLibraryPathChars, folder);
    EnableWindow(GetDlgItem(hDlg, kIdOrganizeLibraryList), TRUE);
    pRecord->Selection = static_cast<SHORT>(CountOf(pRecord) - 1);
    const LIBRARY_ENTRY* pEntry = GetSelectedEntry(pRecord);
    CopyTextCut(fields.pszName, kLibraryNameChars, pEntry != nullptr ? pEntry->Name : u"");
    SendDlgItemMessageW(hDlg, kIdOrganizeLibraryList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(fields.pszName));
    Reselect(hDlg, pRecord, kShowChanged);
    ShowSelectedSettings(hDlg, pRecord);
}

void OnSelectionChanged(HWND hDlg, LIBRARY_DIALOG_RECORD* pRecord)
{
    pRecord->Selection =
        static_cast<SHORT>(SendDlgItemMessageW(hDlg, kIdOrganizeLibraryList, LB_GETCURSEL, 0, 0));
    GetLibrarySelection(pRecord);
    pRecord->pSheet->OrganizeChangeMask = kShowSelected;
    RefreshRecord(hDlg, pRecord);
    ShowSelectedSettings(hDlg, pRecord);
}

// The entry takes the name when the edit loses the focus or the dialog closes; the list shows it at once.
void OnNameChanged(HWND hDlg, LIBRARY_DIALOG_RECORD* pRecord)
{
    if (TakeEditText(hDlg, kIdOrganizeName, pRecord->Fields.pszName, kLibraryNameChars) &&
        GetSelectedEntry(pRecord) != nullptr)
        ReplaceLibraryListRow(hDlg, pRecord, pRecord->Selection, pRecord->Fields.pszName);
}

// Every way of closing keeps what was done: the name and comment are taken (Close took them as the edits lost
// the focus to it), the folder remembered, and the library committed.
void OnClose(HWND hDlg, LIBRARY_DIALOG_RECORD* pRecord, WORD wId)
{
    pRecord->Closing = kClosingValidates;
    const BOOL valid = ValidateLibraryName(hDlg, kValidateForOk);
    pRecord->Closing = 0;
    if (!valid)
        return;
    if (wId != kIdOrganizeClose && GetSelectedEntry(pRecord) != nullptr) {
        RenameSelectedEntry(hDlg, pRecord);
        SetLibraryEntryComment(pRecord->pLibrary, static_cast<UINT>(pRecord->Selection), pRecord->Fields.pszComment);
    }
    WriteProfileValue(pRecord->pLibrary, kProfileLoadFolder, pRecord->Fields.pszFolder);
    // A commit that fails has told the user and left the library as it was; the dialog closes all the same,
    // since Cancel commits too and must not hold the user in the dialog.
    CommitLibraryIndex(pRecord->pLibrary);
    EndDialog(hDlg, wId);
}

INT_PTR OnCommand(HWND hDlg, LIBRARY_DIALOG_RECORD* pRecord, WORD wId, WORD wCode)
{
    switch (wId) {
    case kIdOrganizeLibraryList:
        if (wCode == LBN_SELCHANGE)
            OnSelectionChanged(hDlg, pRecord);
        return TRUE;
    case kIdOrganizeUp:
        OnMove(hDlg, pRecord, kLibraryMoveUp);
        return TRUE;
    case kIdOrganizeDown:
        OnMove(hDlg, pRecord, kLibraryMoveDown);
        return TRUE;
    case kIdOrganizeRemove:
        OnRemove(hDlg, pRecord);
        return TRUE;
    case kIdOrganizeRegister:
        OnRegister(hDlg, pRecord);
        return TRUE;
    case kIdOrganizeName:
        if (wCode == EN_CHANGE)
            OnNameChanged(hDlg, pRecord);
        return TRUE;
    case kIdOrganizeComment:
        if (wCode == EN_CHANGE)
            TakeEditText(hDlg, kIdOrganizeComment, pRecord->Fields.pszComment, kLibraryCommentChars);
        return TRUE;
    case kIdOrganizeHelp:
        ShowLibraryHelp(hDlg, kOrganizeHelpContext);
        return TRUE;
    case kIdOrganizeClose:
    case IDOK:
    case IDCANCEL:
        OnClose(hDlg, pRecord, wId);
        return TRUE;
    default:
        return TRUE;
    }
}

} // namespace

int CheckRegisteredFile(HWND hDlg, LPCWSTR pszPath, WORD nameOffset, WORD extensionOffset)
{
    if (nameOffset == 0 && extensionOffset == 0)
        return kRegisterCancelled;
    const std::size_t length = BoundedTextLength(pszPath, kLibraryPathChars);
    if (nameOffset == 0 || extensionOffset == 0 || length <= extensionOffset || extensionOffset <= nameOffset) {
        ShowLibraryWarning(hDlg, kIdOrganizeName, kIdsOrganizeCaption, kIdsRegisterNoExtension);
        return kRegisterCancelled;
    }
    if (lstrcmpiW(pszPath + extensionOffset, kExtension) != 0) {
        ShowLibraryWarning(hDlg, kIdOrganizeName, kIdsOrganizeCaption, kIdsRegisterNotSettingsFile);
        return kRegisterCancelled;
    }
    if (static_cast<UINT>(extensionOffset - 1 - nameOffset) >= kLibraryNameChars) {
        ShowLibraryWarning(hDlg, kIdOrganizeName, kIdsOrganizeCaption, kIdsRegisterNameTooLong);
        return kRegisterRefused;
    }
    WCHAR name[kLibraryNameChars];
    NameOfPath(pszPath, nameOffset, extensionOffset, name, kLibraryNameChars);
    const LIBRARY_DIALOG_RECORD* pRecord = GetLibraryDialogRecord(hDlg);
    const LIBRARY_CONTEXT* pLibrary = pRecord != nullptr ? pRecord->pLibrary : nullptr;
    for (DWORD position = 0; pLibrary != nullptr && position < pLibrary->Count; ++position) {
        const LIBRARY_ENTRY* pEntry = LibraryEntryAt(pLibrary, position);
        if (pEntry != nullptr && lstrcmpiW(pEntry->Name, name) == 0) {
            ShowLibraryWarning(hDlg, kIdOrganizeName, kIdsOrganizeCaption, kIdsRegisterNameInLibrary);
            return kRegisterRefused;
        }
    }
    return kRegisterTaken;
}

void RefreshOrganizeDialog(HWND hDlg, UI_STATE* pState)
{
    if (LIBRARY_DIALOG_RECORD* pRecord = GetShowableRecord(hDlg))
        RefreshRecord(hDlg, pRecord);
    else if (pState != nullptr)
        pState->OrganizeChangeMask = 0;
}

INT_PTR CALLBACK OrganizeLibraryDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // The library was committed by the command that closed the dialog; what it holds goes with its window.
    static constexpr LIBRARY_DIALOG_PROCEDURE kDialog = {kIdOrganizeSummaryTabs, OnInitDialog, CloseLibraryDialog,
                                                          OnCommand};
    return RunLibraryDialogProcedure(kDialog, hDlg, uMsg, wParam, lParam);
}
