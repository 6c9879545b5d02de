// insert_sheet_edit.cpp - preparing the insert-sheet dialog's values, storing the entry after OK and the bypass
// tray's paper types that follow it.
#include "ui/pages/covers/insert_sheet_edit.h"

#include "settings/paper/paper_ids.h"
#include "settings/store/settings_store.h"
#include "settings/strings/text_copy.h"
#include "ui/core/rules/rule_callbacks.h"
#include "ui/core/message_text.h"
#include "ui/core/state/named_insert_lists.h"
#include "ui/pages/common/page_services.h"
#include "ui/pages/covers/insert_list_entries.h"
#include "ui/pages/covers/insert_list_view.h"

#include <initializer_list>
#include <iterator>

namespace {

constexpr WORD kCustomSizeMark = 0x1000;   // a paper id with this bit is a user-defined size
constexpr WORD kPlainPaperType = 1;
constexpr WORD kRasterGraphics = 1;
constexpr WCHAR kDefaultTabFace[] = u"ＭＳ Ｐゴシック";
constexpr UINT kMessageChars = 2048 / sizeof(WCHAR);

// The dialog's four settings, whose rules the preparation enables while it tests them.
constexpr WORD kDialogItems[] = {kIdInsertPrintKind, kIdInsertTray, kIdInsertBinding, kIdInsertIndexPaper};

bool BothEnabled(WORD a, WORD b)
{
    return IsControlEnabled(a) && IsControlEnabled(b);
}

void SetCurrent(ITEM_LIST* pList, WORD value)
{
    if (pList != nullptr)
        pList->wCurrent = value;
}

WORD DefaultOf(const ITEM_LIST* pList)
{
    return pList != nullptr ? pList->wDefault : 0;
}

// The tab-text settings of a new entry: the list's last look, or the built-in one for a list's first entry.
void TakeNewTabTextLook(UI_STATE* pState)
{
    if (CountInsertSheetEntries(pState) != 0 && LoadTabTextDefaults(nullptr, pState))
        return;
    SetCurrent(pState->lpTabTextOrient, DefaultOf(pState->lpTabTextOrient));
    SetCurrent(pState->lpTabTextAlign, DefaultOf(pState->lpTabTextAlign));
    CopyText(&pState->TabTextFontName, kDefaultTabFace);
    SetCurrent(pState->lpTabTextFontStyle, DefaultOf(pState->lpTabTextFontStyle));
    pState->TabTextFontSize.wCurrent = pState->TabTextFontSize.wDefault;
}

void LoadEntry(UI_STATE* pState, const INTERSHEET_ENTRY& entry)
{
    SetItemValue(kIdInsertPrintKind, static_cast<WORD>(entry.Type));
    SetItemValue(kIdInsertTray, static_cast<WORD>(entry.Tray));
    SetItemValue(kIdInsertBinding, static_cast<WORD>(entry.Binding));
    pState->PrnTabIndex.wCurrent = static_cast<WORD>(entry.PrnTabIndex);
    SetCurrent(pState->lpTabTextOrient, static_cast<WORD>(entry.TabTextOrient));
    SetCurrent(pState->lpTabTextAlign, static_cast<WORD>(entry.TabTextAlign));
    CopyText(&pState->TabTextFontName, entry.TabTextFontName);
    SetCurrent(pState->lpTabTextFontStyle, static_cast<WORD>(entry.TabTextFontStyle));
    pState->TabTextFontSize.wCurrent = static_cast<WORD>(entry.TabTextFontSize);
    SetItemValue(kIdTabNumber, entry.TabIndexAutoNo == 1 ? 0 : static_cast<WORD>(entry.PrnTabIndexNo));
}

// Whether index paper must go from the prepared sheet: what the job's finishing refuses on it, a chapter start,
// or the bypass tray while its paper type is not index paper.
bool IndexPaperRefused(UI_STATE* pState, bool twoSided)
{
    const bool stapleRefused =
        IsStapleEnabled() &&
        IsStapleRefusedOnPaper(pState, GetNamedListIndexPaper(pState, static_cast<WORD>(pState->InterSheetListData_nCurrent)));
    return (pState->Mixplex_Check.wCurrent == 0 && twoSided) ||
           GetItemValue(kIdInsertPrintKind) == static_cast<WORD>(kInsertChapter) || stapleRefused ||
           (GetItemValue(kIdInsertTray) == static_cast<WORD>(kInsertManualTray) &&
            IsControlEnabled(kIdCoverPaperType) && GetItemValue(kIdCoverPaperType) != kIndexPaperType) ||
           BothEnabled(kIdPunchCheck, kIdPunchPosition) ||
           BothEnabled(kIdFinishingPunchCheck, kIdFinishingPunchPosition) ||
           BothEnabled(kIdOneSheetCheck, kIdOneSheetMode) || BothEnabled(kIdFoldCheck, kIdFoldKind) ||
           GetItemValue(kIdGraphicsMode) == kRasterGraphics;
}

} // namespace

WORD GetInsertSheetPaper(const UI_STATE* pState)
{
    if (pState->PrnTabIndex.wCurrent == 1)
        return GetNamedListIndexPaper(pState, static_cast<WORD>(pState->InterSheetListData_nCurrent));
    const WORD outputPaper = GetItemValue(kIdOutputPaper);
    if (outputPaper == kPaperSameAsPaper)
        return static_cast<WORD>(GetItemValue(kIdOriginalSize) & ~kCustomSizeMark);
    return outputPaper;
}

BOOL ReplaceProhibitedPrintType(UI_STATE* pState, bool twoSided)
{
    EvaluateControlItems(pState, kIdInsertPrintKind);
    const ITEM_LIST* pList = GetItemOptionList(kIdInsertPrintKind);
    if (pList == nullptr || !IsItemValueProhibited(kIdInsertPrintKind, GetItemValue(kIdInsertPrintKind)))
        return FALSE;
    const ITEM_LIST_ENTRY* pOptions = NamedEntries(pList);
    for (int i = pList->wCount - 1; i >= 0; --i) {
        if (pOptions[i].wState != kOptionAvailable)
            continue;
        const WORD value = pOptions[i].wValue;
        SetItemValue(kIdInsertPrintKind, value);
        if ((value == kInsertTwoSided && twoSided) || value == kInsertOneSided)
            break;
    }
    return TRUE;
}

BOOL ReplaceProhibitedBinding(UI_STATE* pState)
{
    EvaluateControlItems(pState, kIdInsertBinding);
    const ITEM_LIST* pList = GetItemOptionList(kIdInsertBinding);
    if (pList == nullptr || !IsItemValueProhibited(kIdInsertBinding, GetItemValue(kIdInsertBinding)))
        return FALSE;
    const WORD documentBinding = pState->lpDuplex != nullptr ? pState->lpDuplex->wCurrent : 0;
    const ITEM_LIST_ENTRY* pOptions = NamedEntries(pList);
    for (int i = pList->wCount - 1; i >= 0; --i) {
        if (pOptions[i].wState != kOptionAvailable)
            continue;
        SetItemValue(kIdInsertBinding, pOptions[i].wValue);
        if (pOptions[i].wValue == documentBinding)
            break;
    }
    return TRUE;
}

INSERT_EDIT_AREA* GetInsertEditArea(UI_STATE* pState)
{
    return pState != nullptr ? reinterpret_cast<INSERT_EDIT_AREA*>(pState->InsertEditArea) : nullptr;
}

BOOL PrepareInsertSheetEdit(HWND hPage, UI_STATE* pState, BYTE mode)
{
    INSERT_EDIT_AREA* pArea = GetInsertEditArea(pState);
    if (pArea == nullptr || pState->InsertSheetEntries == nullptr || pState->pStore == nullptr ||
        pState->pStore->lpInterSheet == nullptr || (mode != kInsertEditAdd && mode != kInsertEditChange))
        return FALSE;
    BindItemValues(pState);
    UpdateControlRules(hPage, pState);
    const WORD count = static_cast<WORD>(CountInsertSheetEntries(pState));
    if (mode == kInsertEditAdd && count >= kMaxInsertSheets) {
        MessageBoxW(hPage, GetResString(kIdsInsertListFull), GetResString(kIdsInsertSheetCaption),
                    MB_ICONINFORMATION);
        return FALSE;
    }
    const bool twoSided = IsTwoSidedPrintingEnabled() != FALSE;
    std::memset(pArea, 0, sizeof *pArea);
    pArea->Mode = mode;
    pState->Mixplex_Check.wCurrent = static_cast<WORD>(pState->InterSheetListData_Mixplex);
    if (mode == kInsertEditChange) {
        const int selected = GetSelectedInsertSheet(hPage);
        if (selected < 0 || selected >= count)
            return FALSE;
        pArea->Index = static_cast<WORD>(selected);
        LoadEntry(pState, pState->InsertSheetEntries[selected]);
    } else {
        pArea->Index = count;
        for (const WORD control : {kIdInsertPrintKind, kIdInsertTray, kIdInsertBinding, kIdTabNumber})
            SetItemValue(control, GetItemDefaultValue(control));
        pState->PrnTabIndex.wCurrent = pState->PrnTabIndex.wDefault;
        TakeNewTabTextLook(pState);
    }

    // The tests see the paper the sheet will use, with the dialog's rules on.
    const WORD outputPaper = GetItemValue(kIdOutputPaper);
    SetItemValue(kIdOutputPaper, GetInsertSheetPaper(pState));
    BOOL ruleStates[std::size(kDialogItems)] = {};
    for (size_t i = 0; i < std::size(kDialogItems); ++i) {
        ruleStates[i] = IsControlEnabled(kDialogItems[i]);
        SetControlRuleEnabled(kDialogItems[i], 1);
    }
    if (SelectFirstAvailableItem(hPage, pState, kIdInsertTray))
        pArea->TrayChanged = 1;
    if (ReplaceProhibitedPrintType(pState, twoSided))
        pArea->PrintKindChanged = 1;
    if (ReplaceProhibitedBinding(pState))
        pArea->BindingChanged = 1;
    if (pState->PrnTabIndex.wCurrent == 1) {
        if (pState->Mixplex_Check.wCurrent == 1 && GetItemValue(kIdInsertPrintKind) == static_cast<WORD>(kInsertTwoSided)) {
            // Pages with sides of their own keep index paper one-sided.
            SetItemValue(kIdInsertPrintKind, static_cast<WORD>(kInsertOneSided));
            pArea->PrintKindChanged = 1;
            pArea->BindingChanged = 0;
        } else if (IndexPaperRefused(pState, twoSided)) {
            pState->PrnTabIndex.wCurrent = 0;
            pArea->IndexPaperChanged = 1;
        }
    }
    SetItemValue(kIdOutputPaper, outputPaper);
    for (size_t i = 0; i < std::size(kDialogItems); ++i)
        SetControlRuleEnabled(kDialogItems[i], ruleStates[i]);
    return TRUE;
}

void StoreInsertSheet(HWND hPage, UI_STATE* pState, WORD prohibitedBefore, WORD* pProhibitedAfter)
{
    const INSERT_EDIT_AREA* pArea = GetInsertEditArea(pState);
    if (pArea == nullptr || pState->InsertSheetEntries == nullptr || pArea->Index >= kMaxInsertSheets)
        return;
    BindItemValues(pState);
    const WORD index = pArea->Index;
    const bool adding = pArea->Mode == kInsertEditAdd;
    if (adding && index != CountInsertSheetEntries(pState))
        return;   // an add goes at the end of the list, and nowhere else
    INTERSHEET_ENTRY& entry = pState->InsertSheetEntries[index];
    if (adding) {
        std::memset(&entry, 0, sizeof entry);
        entry.Stat = kOptionAvailable;
    }
    // The edit area's texts lie at odd offsets: they are read whole, never through a pointer.
    WCHAR pages[std::size(INSERT_EDIT_AREA{}.Page) + 1] = {};
    ReadTextField(&pArea->Page, pages);
    CopyText(&entry.Page, pages);
    entry.Tray = static_cast<SHORT>(GetItemValue(kIdInsertTray));
    entry.Type = static_cast<SHORT>(GetItemValue(kIdInsertPrintKind));
    entry.Binding = static_cast<SHORT>(GetItemValue(kIdInsertBinding));
    entry.PrnTabIndex = static_cast<SHORT>(pState->PrnTabIndex.wCurrent);
    WCHAR tabText[std::size(INSERT_EDIT_AREA{}.TabText) + 1] = {};
    ReadTextField(&pArea->TabText, tabText);
    CopyText(&entry.TabText, tabText);
    const WORD number = GetItemValue(kIdTabNumber);
    entry.PrnTabIndexNo = static_cast<SHORT>(number);
    entry.TabIndexAutoNo = number == 0 ? 1 : 0;
    entry.TabTextOrient = static_cast<SHORT>(pState->lpTabTextOrient != nullptr ? pState->lpTabTextOrient->wCurrent : 0);
    entry.TabTextAlign = static_cast<SHORT>(pState->lpTabTextAlign != nullptr ? pState->lpTabTextAlign->wCurrent : 0);
    CopyText(&entry.TabTextFontName, pState->TabTextFontName);
    entry.TabTextFontStyle =
        static_cast<SHORT>(pState->lpTabTextFontStyle != nullptr ? pState->lpTabTextFontStyle->wCurrent : 0);
    entry.TabTextFontSize = static_cast<SHORT>(pState->TabTextFontSize.wCurrent);
    if (adding)
        ++pState->InterSheetListData_PageListNum;
    ReconcileInsertSheetPaper(hPage, pState, prohibitedBefore, pProhibitedAfter);
}

void ReconcileInsertSheetPaper(HWND hPage, UI_STATE* pState, WORD prohibitedBefore, WORD* pProhibitedAfter)
{
    const INSERT_EDIT_AREA* pArea = GetInsertEditArea(pState);
    if (pArea == nullptr || pState->InsertSheetEntries == nullptr || pArea->Index >= kMaxInsertSheets)
        return;
    const INTERSHEET_ENTRY& entry = pState->InsertSheetEntries[pArea->Index];
    const WORD tray = static_cast<WORD>(entry.Tray);
    const bool indexPaper = entry.PrnTabIndex == 1;
    const bool documentFromBypass = GetItemValue(kIdPaperTray) == static_cast<WORD>(kInsertManualTray);
    const WORD mediaBefore = GetItemValue(kIdPaperType);
    const WORD coverBefore = GetItemValue(kIdCoverPaperType);
    bool acted = false;

    if (tray == static_cast<WORD>(kInsertManualTray)) {
        const BOOL trayRule = IsControlEnabled(kIdInsertTray);
        SetControlRuleEnabled(kIdInsertTray, 1);
        EvaluateControlItems(pState, kIdInsertTray);
        const bool refused = IsItemValueProhibited(kIdInsertTray, tray) != FALSE;
        SetControlRuleEnabled(kIdInsertTray, trayRule);
        if (refused) {
            SetItemValue(kIdCoverPaperType, kPlainPaperType);
            if (documentFromBypass)
                SetItemValue(kIdPaperType, kPlainPaperType);
            acted = true;
        }
    }
    // While both feed from the bypass tray, the two paper types are one.
    const WORD media = GetItemValue(kIdPaperType);
    const WORD cover = GetItemValue(kIdCoverPaperType);
    if (tray == static_cast<WORD>(kInsertTrayOfDocument) && documentFromBypass && media != cover) {
        SetItemValue(kIdCoverPaperType, media);
        acted = true;
    } else if (tray == static_cast<WORD>(kInsertManualTray) && media != cover && documentFromBypass) {
        SetItemValue(kIdPaperType, cover);
        acted = true;
    }
    const bool fromBypass = tray == static_cast<WORD>(kInsertManualTray) ||
                            (tray == static_cast<WORD>(kInsertTrayOfDocument) && documentFromBypass);
    if (fromBypass && indexPaper && GetItemValue(kIdCoverPaperType) != kIndexPaperType) {
        SetItemValue(kIdCoverPaperType, kIndexPaperType);
        if (documentFromBypass)
            SetItemValue(kIdPaperType, kIndexPaperType);
        acted = true;
    }

    const WORD after = CheckInsertSheetList(hPage, pState, kInsertCheckCount);
    if (pProhibitedAfter != nullptr)
        *pProhibitedAfter = after;
    if (!acted)
        return;
    MessageText text(kMessageChars);
    bool lines = false;
    const WORD mediaNow = GetItemValue(kIdPaperType);
    const WORD coverNow = GetItemValue(kIdCoverPaperType);
    if (mediaNow != mediaBefore || coverNow != coverBefore) {
        text.Append(GetResString(kIdsInsertPaperTypeChanged));
        for (const WORD control : {kIdPaperType, kIdCoverPaperType}) {
            const WORD now = GetItemValue(control);
            if (now == (control == kIdPaperType ? mediaBefore : coverBefore))
                continue;
            const LPCWSTR label = GetItemLabel(control);
            const LPCWSTR name = GetOptionValueName(control, now);
            text.AppendFormat(GetResString(kIdsSettingLine), label != nullptr ? label : u"",
                              name != nullptr ? name : u"");
            lines = true;
        }
    }
    if (after > prohibitedBefore) {
        if (lines)
            text.Append(GetResString(kIdsInsertSheetsAlsoProhibited));
        text.Append(GetResString(kIdsInsertSheetsNowProhibited));
    }
    if (text && !text.IsEmpty())
        MessageBoxW(hPage, text.get(), GetResString(kIdsInsertSheetCaption), MB_ICONINFORMATION);
}
