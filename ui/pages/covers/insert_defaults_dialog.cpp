// insert_defaults_dialog.cpp - the insert defaults dialog: its update word and refresh, the per-page sides
// check box with its notice, OK with its question and the checks of the name, Cancel, and the name's key
// filter.
#include "ui/pages/covers/insert_defaults_dialog.h"

#include "settings/strings/res_strings.h"
#include "settings/strings/string_ids.h"
#include "settings/strings/text_copy.h"
#include "ui/core/driver_help.h"
#include "ui/core/message_text.h"
#include "ui/core/state/named_insert_lists.h"
#include "ui/pages/common/edit_keys.h"
#include "ui/pages/common/page_pattern.h"
#include "ui/pages/common/sub_dialog_procedure.h"
#include "ui/pages/covers/insert_list_entries.h"

#include <cstring>
#include <iterator>

namespace {

// The update word's one bit: the per-page sides check box.
constexpr DWORD kUpdateSides = 0x01;
constexpr DWORD kHelpContext = 3110;
// The cover page's change bits that OK sets: the front and back covers, cover insertion and the named list.
constexpr DWORD kCoverFrontBit = 0x000001;
constexpr DWORD kCoverBackBit = 0x000004;
constexpr DWORD kCoverInsertBit = 0x100000;
constexpr DWORD kCoverNamedListBit = 0x040000;

// A name of an option of the named-list item, terminated.
using OptionName = WCHAR[std::size(ITEM_LIST_ENTRY{}.szName) + 1];

// The name of option number n of the named-list item; empty when there is none.
void ListName(const UI_STATE* pState, SHORT n, OptionName& name)
{
    name[0] = u'\0';
    const ITEM_LIST* pLists = pState->lpInterSheetList;
    if (const int index = GetOptionIndex(pLists, static_cast<WORD>(n)); index >= 0)
        ReadTextField(&NamedEntries(pLists)[index].szName, name);
}

// Whether another list than the chosen one has exactly this name (case counts).
bool NameTaken(const UI_STATE* pState, const WCHAR* pName)
{
    const ITEM_LIST* pLists = pState->lpInterSheetList;
    if (pLists == nullptr)
        return false;
    for (WORD i = 0; i < pLists->wCount; ++i) {
        const ITEM_LIST_ENTRY& option = NamedEntries(pLists)[i];
        if (option.wValue == static_cast<WORD>(pState->InterSheetListData_nCurrent))
            continue;
        OptionName name;
        ReadTextField(&option.szName, name);
        if (lstrcmpW(name, pName) == 0)
            return true;
    }
    return false;
}

void RefreshInsertDefaultsDialog(HWND hDlg, DIALOG_CONTEXT* pContext)
{
    if ((pContext->UpdateBits & kUpdateSides) != 0) {
        pContext->UpdateBits &= ~kUpdateSides;
        CheckDlgButton(hDlg, kIdNamedListSides,
                       pContext->pState->Mixplex_Check.wCurrent == 1 ? BST_CHECKED : BST_UNCHECKED);
    }
}

INT_PTR InitInsertDefaultsDialog(HWND hDlg, UI_STATE* pState)
{
    DIALOG_CONTEXT* pContext = pState != nullptr ? CreateDialogContext(hDlg, pState) : nullptr;
    if (pContext == nullptr) {
        // Without its context the dialog could neither check nor put back anything: it goes as cancelled.
        EndDialog(hDlg, IDCANCEL);
        return TRUE;
    }
    SendDlgItemMessageW(hDlg, kIdListName, EM_LIMITTEXT, kListNameChars, 0);
    pState->Mixplex_Check.wCurrent = static_cast<WORD>(pState->InterSheetListData_Mixplex);
    pContext->OpeningValue = pState->Mixplex_Check.wCurrent;
    pContext->UpdateBits |= kUpdateSides;
    RefreshInsertDefaultsDialog(hDlg, pContext);
    OptionName name;
    ListName(pState, pState->InterSheetListData_nCurrent, name);
    SetDlgItemTextW(hDlg, kIdListName, name);
    MessageText frame(64);
    frame.Append(GetResString(kIdsInsertListFrame));
    frame.Append(name);
    if (frame)
        SetDlgItemTextW(hDlg, kIdInsertDefaultsFrame, frame.get());
    SubclassDialogEdit(pContext, kIdListName, ListNameEditProc);
    return TRUE;
}

// Two texts by string id, one after the other, in a box; the button the user chose (0 when no text was had).
int AskTwoTexts(HWND hDlg, UINT idsText, UINT idsMore, UINT idsCaption, UINT style)
{
    MessageText text(256);
    text.Append(GetResString(idsText));
    text.Append(GetResString(idsMore));
    return text ? MessageBoxW(hDlg, text.get(), GetResString(idsCaption), style) : 0;
}

void OnSidesClicked(HWND hDlg, UI_STATE* pState)
{
    if (pState->Mixplex_Check.wCurrent != 1) {
        AskTwoTexts(hDlg, kIdsPageSidesOn, kIdsPageSidesOnMore, kIdsPageSidesCaption, MB_OK | MB_ICONINFORMATION);
        pState->Mixplex_Check.wCurrent = 1;
    } else {
        pState->Mixplex_Check.wCurrent = 0;
    }
    InsertDefaultsOnItemChanged(hDlg, kIdNamedListSides, pState->Mixplex_Check.wCurrent);
}

// The name refused: its message, and the user back at the name.
void RefuseName(HWND hDlg, UINT idsText)
{
    MessageBoxW(hDlg, GetResString(idsText), GetResString(kIdsListNameCaption), MB_OK | MB_ICONEXCLAMATION);
    SetFocus(GetDlgItem(hDlg, kIdListName));
}

void OnOk(HWND hDlg, DIALOG_CONTEXT* pContext)
{
    UI_STATE* pState = pContext->pState;
    const bool changed = pState->Mixplex_Check.wCurrent != pContext->OpeningValue;
    bool emptyList = false;
    if (changed && pState->InterSheetListData_PageListNum > 0) {
        if (AskTwoTexts(hDlg, kIdsEmptyListQuestion, kIdsEmptyListQuestionMore, kIdsEmptyListCaption,
                        MB_YESNO | MB_ICONINFORMATION) != IDYES) {
            pState->Mixplex_Check.wCurrent = pContext->OpeningValue;
            InsertDefaultsOnItemChanged(hDlg, kIdNamedListSides, pState->Mixplex_Check.wCurrent);
            return;
        }
        emptyList = true;
    }
    // What was pasted is checked here: the edit's limit holds it to 16 characters, but not its first one.
    WCHAR name[kListNameChars + 1] = {};
    GetDlgItemTextW(hDlg, kIdListName, name, static_cast<int>(std::size(name)));
    if (name[0] == u'\0')
        return RefuseName(hDlg, kIdsListNameMissing);
    if (name[0] == u' ')
        return RefuseName(hDlg, kIdsListNameLeadingSpace);
    if (NameTaken(pState, name))
        return RefuseName(hDlg, kIdsListNameTaken);
    StoreNamedInsertListDefaults(pState, name, static_cast<SHORT>(pState->Mixplex_Check.wCurrent));
    if (emptyList && pState->InsertSheetEntries != nullptr) {
        std::memset(pState->InsertSheetEntries, 0, kMaxInsertSheets * sizeof(INTERSHEET_ENTRY));
        pState->InterSheetListData_PageListNum = 0;
    }
    if (pState->Mixplex_Check.wCurrent == 1) {
        pState->Front_Check.wCurrent = 0;
        pState->Back_Check.wCurrent = 0;
        pState->InsertCoverSheet_Check.wCurrent = 0;
        pState->CoverChangeMask |= kCoverFrontBit | kCoverBackBit | kCoverInsertBit;
    }
    pState->CoverChangeMask |= kCoverNamedListBit;
    EndDialog(hDlg, IDOK);
}

INT_PTR OnCommand(HWND hDlg, DIALOG_CONTEXT* pContext, WORD wId, WORD wCode)
{
    UI_STATE* pState = pContext->pState;
    pState->CurrentDialogId = kInsertDefaultsDialog;
    switch (wId) {
    case kIdNamedListSides:
        if (wCode == BN_CLICKED)
            OnSidesClicked(hDlg, pState);
        return TRUE;
    case IDOK:
        OnOk(hDlg, pContext);
        return TRUE;
    case IDCANCEL:
        // The click changed the working choice at once: Cancel leaves no trace of it.
        pState->Mixplex_Check.wCurrent = pContext->OpeningValue;
        EndDialog(hDlg, IDCANCEL);
        return TRUE;
    case kIdInsertDefaultsHelp: {
        WCHAR path[MAX_PATH] = {};
        ShowDriverHelp(hDlg, path, HELP_CONTEXT, kHelpContext);
        return TRUE;
    }
    default:
        return FALSE;
    }
}

const SUB_DIALOG_DESCRIPTION kDialog = {kIdListName, InitInsertDefaultsDialog, OnCommand};

} // namespace

DIALOG_CONTEXT* GetInsertDefaultsDialogContext(HWND hDlg)
{
    return GetSubDialogContext(kDialog, hDlg);
}

INT_PTR CALLBACK InsertDefaultsDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return RunSubDialogProcedure(kDialog, hDlg, uMsg, wParam, lParam);
}

void InsertDefaultsOnItemChanged(HWND hDlg, WORD wControl, DWORD)
{
    // The dispatcher passes whatever window is open; only the dialog itself has anything to show anew.
    DIALOG_CONTEXT* pContext = GetInsertDefaultsDialogContext(hDlg);
    if (pContext == nullptr)
        return;
    pContext->UpdateBits = wControl == kIdNamedListSides ? kUpdateSides : 0;
    RefreshInsertDefaultsDialog(hDlg, pContext);
}

LRESULT CALLBACK ListNameEditProc(HWND hEdit, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    const WNDPROC saved = FindSavedEditProc(hEdit);
    if (uMsg == WM_CHAR && static_cast<WCHAR>(wParam) >= 0x20) {
        DWORD start = 0;
        DWORD end = 0;
        SendMessageW(hEdit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        const bool full = GetWindowTextLengthW(hEdit) >= static_cast<int>(kListNameChars) && start == end;
        const bool leadingSpace = static_cast<WCHAR>(wParam) == u' ' && start == 0;
        if (full || leadingSpace) {
            MessageBeep(kRefusedKeyBeep);
            return 0;
        }
    }
    return saved != nullptr ? CallWindowProcW(saved, hEdit, uMsg, wParam, lParam)
                            : DefWindowProcW(hEdit, uMsg, wParam, lParam);
}
