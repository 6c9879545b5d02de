// insert_sheet_dialog.cpp - the insert-sheet dialog: its update bits and refresh, its commands, the checks of
// the typed pages, index paper switched on and off, and its key filters.
#include "ui/pages/covers/insert_sheet_dialog.h"

#include "settings/base/global_memory.h"
#include "settings/pagelist/page_list_text.h"
#include "settings/strings/text_copy.h"
#include "ui/core/rules/conflict_messages.h"
#include "ui/core/rules/rule_callbacks.h"
#include "ui/core/message_text.h"
#include "ui/pages/common/page_list_entry.h"
#include "ui/pages/common/page_pattern.h"
#include "ui/pages/common/sheet_services.h"
#include "ui/pages/common/sub_dialog_procedure.h"
#include "ui/pages/covers/insert_list_entries.h"
#include "ui/pages/covers/insert_sheet_edit.h"
#include "ui/pages/covers/insert_sheet_pictures.h"
#include "ui/pages/covers/tab_text_dialog.h"

#include <initializer_list>
#include <iterator>

namespace {

constexpr UINT kPageTextChars = 128;        // what 2403 takes
constexpr UINT kTabTextChars = 64;          // what 2413 takes
constexpr SHORT kMaxPages = 9999;           // the pages one class of entries may list together
constexpr int kMaxDigits = 4;
constexpr int kMostDuplicates = 6;
constexpr DWORD kHelpContext = 3108;
constexpr UINT kMessageChars = 2048 / sizeof(WCHAR);
constexpr WCHAR kReasonLine[] = u"   %s : %s\n";
constexpr WORD kManualTray = 4;
constexpr WORD kRasterGraphics = 1;
// Page kinds of ShowPageListError.
constexpr int kInsertPagesKind = 1;
constexpr int kIndexPaperPagesKind = 4;

// The dialog's update bits, each with the control that sets it.
constexpr UPDATE_ROW kUpdateRows[] = {
    {kIdInsertPrintKind, kInsertUpdatePrintKind}, {kIdInsertTray, kInsertUpdateTray},
    {kIdInsertBinding, kInsertUpdateBinding},     {kIdInsertIndexPaper, kInsertUpdateIndexPaper},
    {kIdTabNumber, kInsertUpdateTabNumber},
};

WORD ListValue(const ITEM_LIST* pList)
{
    return pList != nullptr ? pList->wCurrent : 0;
}

bool IndexPaperOn(const UI_STATE* pState)
{
    return pState->PrnTabIndex.wCurrent == 1;
}

void EnableControl(HWND hDlg, WORD wControl, bool enabled)
{
    EnableWindow(GetDlgItem(hDlg, wControl), enabled ? TRUE : FALSE);
}

void ShowControl(HWND hDlg, WORD wControl, bool shown)
{
    ShowWindow(GetDlgItem(hDlg, wControl), shown ? SW_SHOW : SW_HIDE);
}

bool TextHolds(const WCHAR* text, WCHAR a, WCHAR b)
{
    for (; *text != u'\0'; ++text)
        if (*text == a || *text == b)
            return true;
    return false;
}

bool PagesHoldRanges(HWND hDlg)
{
    WCHAR text[kPageTextChars + 1] = {};
    GetDlgItemTextW(hDlg, kIdInsertPages, text, static_cast<int>(std::size(text)));
    return TextHolds(text, u',', u'-');
}

bool TabTextEmpty(HWND hDlg)
{
    return GetWindowTextLengthW(GetDlgItem(hDlg, kIdTabText)) == 0;
}

// A list filled for the paper the sheet will use: "same as paper" stands for the document's paper, index paper
// for the named list's.
void FillForInsertPaper(HWND hDlg, UI_STATE* pState, WORD wCombo, WORD wHighest = 0xFFFF)
{
    const WORD outputPaper = GetItemValue(kIdOutputPaper);
    SetItemValue(kIdOutputPaper, GetInsertSheetPaper(pState));
    FillSettingComboUpTo(hDlg, pState, wCombo, wHighest);
    SetItemValue(kIdOutputPaper, outputPaper);
}

bool DocumentStaplesAgainstIndexPaper(UI_STATE* pState)
{
    const bool staples = (pState->Layout_Check2.wCurrent == 1 && pState->Staple_Check.wCurrent == 1) ||
                         (pState->POD_Check.wCurrent == 1 && pState->POD_Staple_Check.wCurrent == 1);
    return staples &&
           IsStapleRefusedOnPaper(pState, GetNamedListIndexPaper(pState, static_cast<WORD>(pState->InterSheetListData_nCurrent)));
}

// Whether the settings keep the index-paper check box from being switched on at all.
bool IndexPaperBarred(UI_STATE* pState)
{
    const WORD kind = GetItemValue(kIdInsertPrintKind);
    const WORD tray = GetItemValue(kIdInsertTray);
    const WORD coverType = ListValue(pState->lpCoverMediaType);
    const bool coverFromBypass =
        (pState->Front_Check.wCurrent == 1 && ListValue(pState->lpFrontCoverTray) == kManualTray) ||
        (pState->Back_Check.wCurrent == 1 && ListValue(pState->lpBackCoverTray) == kManualTray);
    return kind == static_cast<WORD>(kInsertTwoSided) || kind == static_cast<WORD>(kInsertChapter) ||
           DocumentStaplesAgainstIndexPaper(pState) ||
           (tray == kManualTray && ListValue(pState->lpMediaSource) == kManualTray &&
            ListValue(pState->lpMediaType) != kIndexPaperType) ||
           (coverFromBypass && tray == kManualTray && coverType != kIndexPaperType) ||
           (pState->Layout_Check2.wCurrent == 1 && pState->Punch_Check.wCurrent == 1) ||
           (pState->POD_Check.wCurrent == 1 &&
            (pState->POD_OnePerSheet_Check.wCurrent == 1 || pState->CenterFinish_Check.wCurrent == 1 ||
             pState->POD_Punch_Check.wCurrent == 1)) ||
           (DocumentPrintsTwoSided(pState) && pState->Mixplex_Check.wCurrent == 0) ||
           ListValue(pState->lpGraphicsMode) == kRasterGraphics;
}

void ShowIndexPaper(HWND hDlg, UI_STATE* pState)
{
    const bool on = IndexPaperOn(pState);
    ShowControl(hDlg, kIdIndexSheetPreview, on);
    ShowControl(hDlg, kIdInsertPicture, !on);
    for (const WORD control : {kIdTabTextLabel, kIdTabText, kIdTabNumberLabel, kIdTabNumber})
        EnableControl(hDlg, control, on);
    EnableControl(hDlg, kIdTabTextDetails, on && !TabTextEmpty(hDlg));
    CheckDlgButton(hDlg, kIdInsertIndexPaper, on ? BST_CHECKED : BST_UNCHECKED);
}

// The class of a print kind for duplicate pages: sheets before, sheets after, chapters, and what prints the
// pages themselves.
int PageClass(SHORT kind)
{
    switch (kind) {
    case 0:
    case kInsertAfterPage:
    case kInsertChapter:
    case kInsertBeforePage:
        return kind;
    default:
        return -1;
    }
}

// The edit takes the focus back with its text selected.
void RefusePages(HWND hDlg)
{
    SelectEditText(hDlg, kIdInsertPages);
}

// The pages of every other entry of the same class, then the new ones, into one block; the count of all, or -1
// past kMaxPages (or when a block cannot be had: *pAllocated FALSE then).
int GatherPages(UI_STATE* pState, const WORD* pNew, int newCount, WORD* pAll, BOOL* pAllocated)
{
    *pAllocated = TRUE;
    const INSERT_EDIT_AREA* pArea = GetInsertEditArea(pState);
    const int pageClass = PageClass(static_cast<SHORT>(GetItemValue(kIdInsertPrintKind)));
    LockedBlock scratch(kMaxPages * sizeof(WORD));
    if (!scratch) {
        *pAllocated = FALSE;
        return -1;
    }
    int total = 0;
    const UINT count = CountInsertSheetEntries(pState);
    for (UINT i = 0; i < count; ++i) {
        if (pArea->Mode == kInsertEditChange && i == pArea->Index)
            continue;
        const INTERSHEET_ENTRY& entry = pState->InsertSheetEntries[i];
        if (PageClass(entry.Type) != pageClass)
            continue;
        WCHAR text[std::size(INTERSHEET_ENTRY{}.Page) + 1] = {};
        ReadTextField(&entry.Page, text);
        const SHORT n = ParsePageRanges(text, scratch.as<WORD>(), kMaxPages);
        if (n < 0 || total + n > kMaxPages)
            return -1;
        std::memcpy(pAll + total, scratch.get(), static_cast<size_t>(n) * sizeof(WORD));
        total += n;
    }
    if (total + newCount > kMaxPages)
        return -1;
    std::memcpy(pAll + total, pNew, static_cast<size_t>(newCount) * sizeof(WORD));
    return total + newCount;
}

INT_PTR InitInsertSheetDialog(HWND hDlg, UI_STATE* pState)
{
    INSERT_EDIT_AREA* pArea = GetInsertEditArea(pState);
    auto* pContext = pState != nullptr && pArea != nullptr
                         ? reinterpret_cast<INSERT_SHEET_DIALOG_CONTEXT*>(
                               CreateDialogContext(hDlg, pState, sizeof(INSERT_SHEET_DIALOG_CONTEXT)))
                         : nullptr;
    if (pContext == nullptr) {
        EndDialog(hDlg, IDCANCEL);
        return TRUE;
    }
    SendDlgItemMessageW(hDlg, kIdInsertPages, EM_LIMITTEXT, kPageTextChars, 0);
    SendDlgItemMessageW(hDlg, kIdTabText, EM_LIMITTEXT, kTabTextChars, 0);
    if (pArea->Mode == kInsertEditChange && pArea->Index < CountInsertSheetEntries(pState)) {
        const INTERSHEET_ENTRY& entry = pState->InsertSheetEntries[pArea->Index];
        WCHAR pages[std::size(INTERSHEET_ENTRY{}.Page) + 1] = {};
        ReadTextField(&entry.Page, pages);
        SetDlgItemTextW(hDlg, kIdInsertPages, pages);
        WCHAR tabText[std::size(INTERSHEET_ENTRY{}.TabText) + 1] = {};
        ReadTextField(&entry.TabText, tabText);
        SetDlgItemTextW(hDlg, kIdTabText, tabText);
        CopyText(&pArea->TabTextPreview, tabText);
    } else {
        CopyText(&pArea->TabTextPreview, u"");
    }
    NameTabNumberItems(hDlg, pState);
    pContext->Base.UpdateBits = kInsertUpdateAll;
    RefreshInsertSheetDialog(hDlg, pState);
    CheckDlgButton(hDlg, kIdInsertIndexPaper, IndexPaperOn(pState) ? BST_CHECKED : BST_UNCHECKED);

    // The frame names the named list the entry belongs to.
    MessageText frame(64);
    frame.Append(GetResString(kIdsInsertListFrame));
    const ITEM_LIST* pLists = pState->lpInterSheetList;
    if (const int index = GetOptionIndex(pLists, ListValue(pLists)); index >= 0) {
        WCHAR name[std::size(ITEM_LIST_ENTRY{}.szName) + 1] = {};
        ReadTextField(&NamedEntries(pLists)[index].szName, name);
        frame.Append(name);
    }
    if (frame)
        SetDlgItemTextW(hDlg, kIdInsertFrame, frame.get());

    SubclassDialogEdit(&pContext->Base, kIdInsertPages, InsertPageEditProc);
    SubclassDialogEdit(&pContext->Base, kIdTabText, TabTextEditProc);
    pState->WarningPending = 1;   // the preparation's changes are told at the first paint
    return TRUE;
}

void ItemsChanged(HWND hDlg, std::initializer_list<WORD> controls)
{
    for (const WORD control : controls)
        InsertSheetOnItemChanged(hDlg, control, 0);
}

void OnPrintKindChosen(HWND hDlg, UI_STATE* pState)
{
    ITEM_LIST* pKind = pState->lpInterSheetListPRNType;
    if (pKind == nullptr)
        return;
    SelectOptionByComboText(hDlg, kIdInsertPrintKind, pKind, pState);
    const WORD kind = pKind->wCurrent;
    WORD binding = static_cast<WORD>(kInsertNoBinding);
    if (kind == static_cast<WORD>(kInsertTwoSided))
        binding = !DocumentPrintsTwoSided(pState) ? 2 : ListValue(pState->lpDuplex) == 2 ? 2 : 3;
    SetItemValue(kIdInsertBinding, binding);
    if (kind == static_cast<WORD>(kInsertChapter))
        SetItemValue(kIdInsertTray, static_cast<WORD>(kInsertTrayOfDocument));
    ItemsChanged(hDlg, {kIdInsertPrintKind, kIdInsertTray, kIdInsertBinding, kIdInsertIndexPaper});
    InvalidateInsertSheetPicture(hDlg, pState);
    InvalidateInsertSheetPreview(hDlg, kIdIndexSheetPreview, pState);
}

void OnIndexPaperClicked(HWND hDlg, UI_STATE* pState)
{
    if (IndexPaperOn(pState)) {
        pState->PrnTabIndex.wCurrent = 0;
        ReleaseIndexPaper(hDlg, pState);
    } else if (!RefuseIndexPaper(hDlg, pState)) {
        pState->PrnTabIndex.wCurrent = 1;
    }
    ItemsChanged(hDlg, {kIdInsertIndexPaper, kIdInsertTray, kIdInsertPrintKind, kIdInsertBinding});
    InvalidateInsertSheetPreview(hDlg, kIdIndexSheetPreview, pState);
}

void OnTabTextChanged(HWND hDlg, UI_STATE* pState)
{
    INSERT_EDIT_AREA* pArea = GetInsertEditArea(pState);
    if (pArea == nullptr)
        return;
    // The preview copy takes what its field holds: at most 64 characters.
    WCHAR text[std::size(INSERT_EDIT_AREA{}.TabTextPreview)] = {};
    GetDlgItemTextW(hDlg, kIdTabText, text, static_cast<int>(std::size(text)));
    CopyText(&pArea->TabTextPreview, text);
    EnableControl(hDlg, kIdTabTextDetails, IndexPaperOn(pState) && text[0] != u'\0');
    InvalidateInsertSheetPreview(hDlg, kIdIndexSheetPreview, pState);
}

void OnOk(HWND hDlg, INSERT_SHEET_DIALOG_CONTEXT* pContext)
{
    UI_STATE* pState = pContext->Base.pState;
    pContext->OkCheck = kOkCheckRunning;
    const BOOL valid = CheckInsertSheetInput(pContext);
    pContext->OkCheck = 0;
    if (!valid)
        return;
    INSERT_EDIT_AREA* pArea = GetInsertEditArea(pState);
    WCHAR text[kTabTextChars + 1] = {};
    GetDlgItemTextW(hDlg, kIdTabText, text, static_cast<int>(std::size(text)));
    CopyText(&pArea->TabText, text);
    EndDialog(hDlg, IDOK);
}

INT_PTR OnCommand(HWND hDlg, INSERT_SHEET_DIALOG_CONTEXT* pContext, WORD wId, WORD wCode)
{
    UI_STATE* pState = pContext->Base.pState;
    pState->CurrentDialogId = kInsertSheetDialog;
    switch (wId) {
    case kIdInsertPrintKind:
        if (wCode == CBN_SELCHANGE)
            OnPrintKindChosen(hDlg, pState);
        return TRUE;
    case kIdInsertTray:
        if (wCode == CBN_SELCHANGE && pState->lpInterSheetListTray != nullptr) {
            SelectOptionByComboText(hDlg, kIdInsertTray, pState->lpInterSheetListTray, pState);
            ItemsChanged(hDlg, {kIdInsertTray, kIdInsertPrintKind, kIdInsertBinding, kIdInsertIndexPaper});
        }
        return TRUE;
    case kIdInsertBinding:
        if (wCode == CBN_SELCHANGE && pState->lpInterSheetListBinding != nullptr) {
            SelectOptionByComboText(hDlg, kIdInsertBinding, pState->lpInterSheetListBinding, pState);
            ItemsChanged(hDlg, {kIdInsertBinding});
            InvalidateInsertSheetPicture(hDlg, pState);
        }
        return TRUE;
    case kIdInsertIndexPaper:
        if (wCode == BN_CLICKED)
            OnIndexPaperClicked(hDlg, pState);
        return TRUE;
    case kIdTabText:
        if (wCode == EN_CHANGE)
            OnTabTextChanged(hDlg, pState);
        return TRUE;
    case kIdTabNumber:
        if (wCode == CBN_SELCHANGE && pState->lpPrnTabIndexNo != nullptr) {
            SelectOptionByComboText(hDlg, kIdTabNumber, pState->lpPrnTabIndexNo, pState);
            ItemsChanged(hDlg, {kIdTabNumber});
        }
        return TRUE;
    case kIdTabTextDetails:
        // The tab text's look changes the working values however the dialog ends; the sheet hears of it.
        DialogBoxParamW(reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(hDlg, GWLP_HINSTANCE)),
                        MAKEINTRESOURCEW(kTabTextDialog), hDlg, TabTextDlgProc, reinterpret_cast<LPARAM>(pState));
        InvalidateInsertSheetPreview(hDlg, kIdIndexSheetPreview, pState);
        NotifySheetChanged(hDlg);
        return TRUE;
    case kIdInsertHelp: {
        WCHAR path[MAX_PATH] = {};
        ShowDriverHelp(hDlg, path, HELP_CONTEXT, kHelpContext);
        return TRUE;
    }
    case IDOK:
        OnOk(hDlg, pContext);
        return TRUE;
    case IDCANCEL:
        EndDialog(hDlg, IDCANCEL);
        return TRUE;
    default:
        return FALSE;
    }
}

// The shared procedure's view of the dialog's parts; the context is the dialog's own.
INSERT_SHEET_DIALOG_CONTEXT* Own(DIALOG_CONTEXT* pContext)
{
    return reinterpret_cast<INSERT_SHEET_DIALOG_CONTEXT*>(pContext);
}

INT_PTR Command(HWND hDlg, DIALOG_CONTEXT* pContext, WORD wId, WORD wCode)
{
    return OnCommand(hDlg, Own(pContext), wId, wCode);
}

INT_PTR DrawItem(HWND hDlg, DIALOG_CONTEXT* pContext, const DRAWITEMSTRUCT* pItem)
{
    if (pContext == nullptr)
        return FALSE;
    if (pItem->CtlID == kIdInsertPending)
        ShowInsertSheetConflict(hDlg, pContext->pState);
    else if (pItem->CtlID == kIdInsertPicture)
        PaintInsertSheetPicture(pContext->pState, pItem);
    else if (pItem->CtlID == kIdIndexSheetPreview)
        PaintInsertSheetPreview(pContext->pState, hDlg, pItem);
    return TRUE;
}

// The preview's copy of the tab text goes with the dialog, not before: it is drawn as the user left it.
void Destroy(HWND, DIALOG_CONTEXT* pContext)
{
    if (INSERT_EDIT_AREA* pArea = GetInsertEditArea(pContext->pState); pArea != nullptr)
        CopyText(&pArea->TabTextPreview, u"");
}

const SUB_DIALOG_DESCRIPTION kDialog = {
    .wOwnControl = kIdInsertPages,
    .pfnInit = InitInsertSheetDialog,
    .pfnCommand = Command,
    .pfnDrawItem = DrawItem,
    .pfnDestroy = Destroy,
    .wSecondOwnControl = kIdInsertFrame,
};

} // namespace

INSERT_SHEET_DIALOG_CONTEXT* GetInsertSheetDialogContext(HWND hDlg)
{
    return Own(GetSubDialogContext(kDialog, hDlg));
}

INT_PTR CALLBACK InsertSheetDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return RunSubDialogProcedure(kDialog, hDlg, uMsg, wParam, lParam);
}

void InsertSheetOnItemChanged(HWND hDlg, WORD wControl, DWORD)
{
    // The dispatcher passes whatever window is open; only the dialog itself has anything to show anew.
    INSERT_SHEET_DIALOG_CONTEXT* pContext = GetInsertSheetDialogContext(hDlg);
    if (pContext == nullptr)
        return;
    pContext->Base.UpdateBits = UpdateBitOfControl(kUpdateRows, wControl);
    RefreshInsertSheetDialog(hDlg, pContext->Base.pState);
}

void RefreshInsertSheetDialog(HWND hDlg, UI_STATE* pState)
{
    INSERT_SHEET_DIALOG_CONTEXT* pContext = GetInsertSheetDialogContext(hDlg);
    if (pContext == nullptr || pState == nullptr)
        return;
    const auto take = [pContext](DWORD bit) {
        const DWORD bits = pContext->Base.UpdateBits;
        pContext->Base.UpdateBits = bits & ~bit;
        return (bits & bit) != 0;
    };
    if (take(kInsertUpdatePrintKind)) {
        FillInsertTypeCombo(hDlg, pState);
        const bool bound = GetItemValue(kIdInsertPrintKind) == static_cast<WORD>(kInsertTwoSided);
        EnableControl(hDlg, kIdInsertBindingLabel, bound);
        EnableControl(hDlg, kIdInsertBinding, bound);
    }
    if (take(kInsertUpdateTray)) {
        FillInsertTrayCombo(hDlg, pState);
        const bool ownTray = GetItemValue(kIdInsertPrintKind) != static_cast<WORD>(kInsertChapter);
        EnableControl(hDlg, kIdInsertTrayLabel, ownTray);
        EnableControl(hDlg, kIdInsertTray, ownTray);
    }
    if (take(kInsertUpdateBinding))
        FillInsertBindingCombo(hDlg, pState);
    if (take(kInsertUpdateIndexPaper))
        ShowIndexPaper(hDlg, pState);
    if (take(kInsertUpdateTabNumber))
        FillTabNumberCombo(hDlg, pState);
    EnableControl(hDlg, kIdInsertIndexPaper, !IndexPaperBarred(pState));
}

void FillInsertTypeCombo(HWND hDlg, UI_STATE* pState)
{
    FillForInsertPaper(hDlg, pState, kIdInsertPrintKind);
}

void FillInsertTrayCombo(HWND hDlg, UI_STATE* pState)
{
    FillForInsertPaper(hDlg, pState, kIdInsertTray);
}

void FillInsertBindingCombo(HWND hDlg, UI_STATE* pState)
{
    FillForInsertPaper(hDlg, pState, kIdInsertBinding);
}

void FillTabNumberCombo(HWND hDlg, UI_STATE* pState)
{
    FillForInsertPaper(hDlg, pState, kIdTabNumber, GetTabCountPerSet(pState));
}

void NameTabNumberItems(HWND, UI_STATE* pState)
{
    ITEM_LIST* pList = pState->lpPrnTabIndexNo;
    if (pList == nullptr)
        return;
    const WORD perSet = GetTabCountPerSet(pState);
    ITEM_LIST_ENTRY* pItems = NamedEntries(pList);
    for (WORD i = 0; i < pList->wCount; ++i) {
        WCHAR name[std::size(ITEM_LIST_ENTRY{}.szName)] = {};
        if (i == 0)
            CopyText(&name, GetResString(kIdsAutomaticTabNumber));
        else
            wsprintfW(name, u"%d/%d", static_cast<int>(i), static_cast<int>(perSet));
        std::memcpy(pItems[i].szName, name, sizeof name);
        if (pItems[i].wValue > perSet)
            pItems[i].wState = kOptionProhibited;
    }
}

BOOL CheckInsertSheetInput(INSERT_SHEET_DIALOG_CONTEXT* pContext)
{
    const HWND hDlg = pContext->Base.hDlg;
    UI_STATE* pState = pContext->Base.pState;
    INSERT_EDIT_AREA* pArea = GetInsertEditArea(pState);
    if (pArea == nullptr)
        return FALSE;
    const bool onOk = pContext->OkCheck == kOkCheckRunning;
    WCHAR text[kPageTextChars + 1] = {};
    const int length = GetDlgItemTextW(hDlg, kIdInsertPages, text, static_cast<int>(std::size(text)));
    if (length == 0) {
        if (!onOk)
            return TRUE;   // the edit may be left empty; OK refuses it
        MessageBeep(MB_ICONEXCLAMATION);
        ShowPageListError(hDlg, kIdsInsertSheetCaption, kPageListBadDigits, kInsertPagesKind);
        RefusePages(hDlg);
        return FALSE;
    }
    const int fault = ParseFinishedPageList(text, length, kMaxDigits);
    if (fault != kPageListValid || (IndexPaperOn(pState) && TextHolds(text, u',', u'-'))) {
        if (fault != kPageListValid)
            ShowPageListError(hDlg, kIdsInsertSheetCaption, fault, kInsertPagesKind);
        else
            ShowPageListError(hDlg, kIdsInsertSheetCaption, kPageListBadDigits, kIndexPaperPagesKind);
        RefusePages(hDlg);
        return FALSE;
    }
    LockedBlock newPages(kMaxPages * sizeof(WORD));
    LockedBlock allPages(kMaxPages * sizeof(WORD));
    if (!newPages || !allPages) {
        RefusePages(hDlg);
        return FALSE;
    }
    const SHORT count = ParsePageRanges(text, newPages.as<WORD>(), kMaxPages);
    BOOL allocated = TRUE;
    const int all = count < 0 ? -1 : GatherPages(pState, newPages.as<WORD>(), count, allPages.as<WORD>(), &allocated);
    if (!allocated) {
        RefusePages(hDlg);
        return FALSE;
    }
    if (all < 0) {
        ShowPageListError(hDlg, kIdsInsertSheetCaption, kPageListTooMany, kInsertPagesKind);
        RefusePages(hDlg);
        return FALSE;
    }
    if (onOk) {
        WORD duplicates[kMostDuplicates] = {};
        const int found = CollectDuplicateValues(allPages.as<WORD>(), all, duplicates, kMostDuplicates);
        if (found > 0) {
            // As every page list refuses a page given twice: the warning sound, then the pages.
            MessageBeep(MB_ICONEXCLAMATION);
            CheckPageListInput(hDlg, kIdsInsertSheetCaption, duplicates, found);
            RefusePages(hDlg);
            return FALSE;
        }
    }
    // Stored sorted, runs as ranges: 10,2,3,4 becomes 2-4,10.
    SortPageNumbers(newPages.as<WORD>(), count);
    WCHAR sorted[std::size(INSERT_EDIT_AREA{}.Page)] = {};
    if (count > 0 && PageNumbersToText(newPages.as<WORD>(), count, sorted, std::size(sorted)) == 0) {
        ShowPageListError(hDlg, kIdsInsertSheetCaption, kPageListTooMany, kInsertPagesKind);
        RefusePages(hDlg);
        return FALSE;
    }
    CopyText(&pArea->Page, sorted);
    return TRUE;
}

BOOL RefuseIndexPaper(HWND hDlg, UI_STATE* pState)
{
    MessageText text(kMessageChars);
    bool reasons = false;
    const auto reason = [&](WORD control, WORD value) {
        if (!reasons)
            text.Append(GetResString(kIdsIndexPaperRefused));
        reasons = true;
        const LPCWSTR label = GetItemLabel(control);
        const LPCWSTR name = GetOptionValueName(control, value);
        text.AppendFormat(kReasonLine, label != nullptr ? label : u"", name != nullptr ? name : u"");
    };
    const WORD kind = GetItemValue(kIdInsertPrintKind);
    const WORD tray = GetItemValue(kIdInsertTray);
    const WORD indexPaper = GetNamedListIndexPaper(pState, static_cast<WORD>(pState->InterSheetListData_nCurrent));
    const WORD staple = ListValue(pState->lpStaple);
    if (tray == static_cast<WORD>(kInsertTrayOfDocument))
        reason(kIdInsertTray, tray);
    if (kind == static_cast<WORD>(kInsertTwoSided) || kind == static_cast<WORD>(kInsertChapter))
        reason(kIdInsertPrintKind, kind);
    if (pState->Layout_Check2.wCurrent == 1 && pState->Staple_Check.wCurrent == 1 &&
        IsStapleRefusedOnPaper(pState, indexPaper))
        reason(kIdStaplePosition, staple);
    if (pState->POD_Check.wCurrent == 1 && pState->POD_Staple_Check.wCurrent == 1 &&
        IsStapleRefusedOnPaper(pState, indexPaper))
        reason(kIdFinishingStaplePosition, staple);
    if (pState->Layout_Check2.wCurrent == 1 && pState->Punch_Check.wCurrent == 1)
        reason(kIdPunchCheck, pState->Punch_Check.wCurrent);
    if (pState->POD_Check.wCurrent == 1 && pState->POD_Punch_Check.wCurrent == 1)
        reason(kIdFinishingPunchCheck, pState->POD_Punch_Check.wCurrent);
    if (pState->POD_Check.wCurrent == 1 && pState->POD_OnePerSheet_Check.wCurrent == 1)
        reason(kIdOneSheetCheck, pState->POD_OnePerSheet_Check.wCurrent);
    if (pState->POD_Check.wCurrent == 1 && pState->CenterFinish_Check.wCurrent == 1)
        reason(kIdFoldCheck, pState->CenterFinish_Check.wCurrent);
    if (DocumentPrintsTwoSided(pState) && pState->Mixplex_Check.wCurrent == 0) {
        if (pState->Layout_Check2.wCurrent == 1)
            reason(kIdDuplexCheck, pState->Duplex_Check.wCurrent);
        else
            reason(kIdFinishingDuplexCheck, pState->POD_Duplex_Check.wCurrent);
    }
    if (ListValue(pState->lpGraphicsMode) == kRasterGraphics)
        reason(kIdRasterMode, ListValue(pState->lpGraphicsMode));
    const bool ranges = PagesHoldRanges(hDlg);
    if (ranges) {
        if (reasons)
            text.Append(GetResString(kIdsIndexPaperRangesToo));
        text.Append(GetResString(kIdsIndexPaperSinglePages));
    }
    if (!reasons && !ranges)
        return FALSE;
    if (text)
        MessageBoxW(hDlg, text.get(), GetResString(kIdsInsertSheetCaption), MB_ICONINFORMATION);
    return TRUE;
}

void ReleaseIndexPaper(HWND hDlg, UI_STATE* pState)
{
    pState->Mixplex_Check.wCurrent = static_cast<WORD>(pState->InterSheetListData_Mixplex);
    const WORD before[] = {GetItemValue(kIdInsertTray), GetItemValue(kIdInsertPrintKind), GetItemValue(kIdInsertBinding)};
    const WORD controls[] = {kIdInsertTray, kIdInsertPrintKind, kIdInsertBinding};
    const WORD outputPaper = GetItemValue(kIdOutputPaper);
    SetItemValue(kIdOutputPaper, GetInsertSheetPaper(pState));
    BOOL rules[std::size(controls)] = {};
    for (size_t i = 0; i < std::size(controls); ++i) {
        rules[i] = IsControlEnabled(controls[i]);
        SetControlRuleEnabled(controls[i], 1);
    }
    SelectFirstAvailableItem(hDlg, pState, kIdInsertTray);
    ReplaceProhibitedPrintType(pState, IsTwoSidedPrintingEnabled() != FALSE);
    ReplaceProhibitedBinding(pState);
    for (size_t i = 0; i < std::size(controls); ++i)
        SetControlRuleEnabled(controls[i], rules[i]);
    SetItemValue(kIdOutputPaper, outputPaper);

    MessageText text(kMessageChars);
    bool changed = false;
    for (size_t i = 0; i < std::size(controls); ++i) {
        const WORD now = GetItemValue(controls[i]);
        if (now == before[i])
            continue;
        if (!changed)
            text.Append(GetResString(kIdsIndexPaperReleased));
        changed = true;
        const LPCWSTR label = GetItemLabel(controls[i]);
        const LPCWSTR name = GetOptionValueName(controls[i], now);
        text.AppendFormat(GetResString(kIdsSettingLine), label != nullptr ? label : u"", name != nullptr ? name : u"");
    }
    if (changed && text)
        MessageBoxW(hDlg, text.get(), GetResString(kIdsInsertSheetCaption), MB_ICONINFORMATION);
}

LRESULT CALLBACK InsertPageEditProc(HWND hEdit, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    const HWND hDlg = GetParent(hEdit);
    const WNDPROC pfnSaved = FindSavedEditProc(hEdit);
    INSERT_SHEET_DIALOG_CONTEXT* pContext = GetInsertSheetDialogContext(hDlg);
    const auto next = [&] {
        return pfnSaved != nullptr ? CallWindowProcW(pfnSaved, hEdit, uMsg, wParam, lParam)
                                   : DefWindowProcW(hEdit, uMsg, wParam, lParam);
    };
    if (pContext == nullptr)
        return next();
    if (uMsg == WM_KILLFOCUS) {
        const auto hTo = reinterpret_cast<HWND>(wParam);
        if (hTo != GetDlgItem(hDlg, IDCANCEL) && pContext->OkCheck != kOkCheckRunning &&
            !CheckInsertSheetInput(pContext))
            return 0;
        return next();
    }
    if (uMsg != WM_CHAR)
        return next();
    const auto key = static_cast<WCHAR>(wParam);
    if (key == 0x08 || key == 0x03 || key == 0x16 || key == 0x18 || key == 0x1A)
        return next();
    if (IndexPaperOn(pContext->Base.pState) && (key == u',' || key == u'-')) {
        MessageBeep(10);
        return 0;
    }
    WCHAR text[kPageTextChars + 2] = {};
    GetWindowTextW(hEdit, text, static_cast<int>(std::size(text)));
    const auto selection = static_cast<DWORD>(SendMessageW(hEdit, EM_GETSEL, 0, 0));
    WCHAR typed[kPageTextChars + 2] = {};
    const int length = InsertCharAtSelection(text, typed, kPageTextChars + 1, selection, key);
    if (length == 0 || ParsePageList(typed, length, kMaxDigits) != kPageListValid) {
        MessageBeep(10);
        return 0;
    }
    return next();
}

LRESULT CALLBACK TabTextEditProc(HWND hEdit, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    const WNDPROC pfnSaved = FindSavedEditProc(hEdit);
    if (uMsg == WM_CHAR && static_cast<WCHAR>(wParam) >= 0x20 && GetWindowTextLengthW(hEdit) > static_cast<int>(kTabTextChars)) {
        DWORD start = 0;
        DWORD end = 0;
        SendMessageW(hEdit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        if (start == end) {
            MessageBeep(10);
            return 0;
        }
    }
    return pfnSaved != nullptr ? CallWindowProcW(pfnSaved, hEdit, uMsg, wParam, lParam)
                               : DefWindowProcW(hEdit, uMsg, wParam, lParam);
}
