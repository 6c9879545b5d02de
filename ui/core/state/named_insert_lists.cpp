// named_insert_lists.cpp - the named insert-sheet lists and the working list.
#include "ui/core/state/named_insert_lists.h"

#include "settings/paper/feature_table.h"
#include "settings/params/ui_state_store.h"
#include "settings/store/intersheet_bounds.h"
#include "settings/store/intersheet_lists.h"
#include "settings/store/list_group_records.h"
#include "settings/store/settings_store.h"
#include "settings/strings/text_copy.h"
#include "ui/core/rules/option_lists.h"

#include <algorithm>
#include <cstring>
#include <iterator>

// The store's list n (1 .. 10) when the state, the feature and the store allow; null otherwise.
static INTERSHEET_LIST* FindList(UI_STATE* pState, SHORT n)
{
    if (pState == nullptr || IsFeatureIdEnabled(SwitchableFeature::InsertSheets) == 0 || pState->pStore == nullptr)
        return nullptr;
    const INTERSHEET_GROUP* pGroup = pState->pStore->lpInterSheet;
    if (pGroup == nullptr || pGroup->lpLists == nullptr || n < 1 || n > static_cast<SHORT>(kInterSheetListCount))
        return nullptr;
    return &pGroup->lpLists[n - 1];
}

BOOL LoadNamedInsertList(HWND, UI_STATE* pState)
{
    INTERSHEET_LIST* pList = FindList(pState, pState != nullptr ? pState->InterSheetListData_nCurrent : 0);
    if (pList == nullptr)
        return FALSE;
    if (pList->lpEntries != nullptr && pState->InsertSheetEntries != nullptr)
        std::memcpy(pState->InsertSheetEntries, pList->lpEntries, kInterSheetEntryCapacity * sizeof(INTERSHEET_ENTRY));
    pState->InterSheetListData_Mixplex = pList->Mixplex;
    // A count from a damaged store cannot make the working list longer than its array.
    const SHORT stored =
        std::clamp<SHORT>(SHORT{ pList->PageListNum }, 0, static_cast<SHORT>(kInterSheetEntryCapacity));
    // The working list holds what the job prints: an entry the job leaves out is neither listed nor kept.
    pState->InterSheetListData_PageListNum = static_cast<SHORT>(
        LeaveOutUnendedInterSheetEntries(pState->InsertSheetEntries, static_cast<UINT>(stored)));
    BoundInterSheetEntries(pState->InsertSheetEntries, static_cast<UINT>(pState->InterSheetListData_PageListNum));
    pState->Mixplex_Check.wCurrent = static_cast<WORD>(pState->InterSheetListData_Mixplex);
    return TRUE;
}

BOOL SaveNamedInsertList(HWND, UI_STATE* pState)
{
    INTERSHEET_LIST* pList = FindList(pState, pState != nullptr ? pState->InterSheetListData_nCurrent : 0);
    if (pList == nullptr)
        return FALSE;
    if (pList->lpEntries != nullptr && pState->InsertSheetEntries != nullptr)
        std::memcpy(pList->lpEntries, pState->InsertSheetEntries, kInterSheetEntryCapacity * sizeof(INTERSHEET_ENTRY));
    pList->Mixplex = pState->InterSheetListData_Mixplex;
    pList->PageListNum = pState->InterSheetListData_PageListNum;
    return TRUE;
}

BOOL LoadInsertListNames(HWND, UI_STATE* pState)
{
    if (FindList(pState, 1) == nullptr)
        return FALSE;
    ITEM_LIST* pItems = pState->lpInterSheetList;
    if (pItems == nullptr)
        return TRUE;
    const WORD count = std::min<WORD>(WORD{ pItems->wCount }, kInterSheetListCount);
    for (WORD i = 0; i < count; ++i) {
        ITEM_LIST_ENTRY& item = NamedEntries(pItems)[i];
        const INTERSHEET_LIST* pList = FindList(pState, static_cast<SHORT>(i + 1));
        WCHAR name[std::size(INTERSHEET_LIST{}.Name)] = {};
        std::memcpy(name, pList->Name, sizeof name);
        name[std::size(name) - 1] = u'\0';
        WCHAR itemName[std::size(ITEM_LIST_ENTRY{}.szName)] = {};
        std::memcpy(itemName, name, sizeof name);
        std::memcpy(item.szName, itemName, sizeof itemName);
    }
    return TRUE;
}

// The list that the working fields hold, with its tab-text defaults; null when there is none.
static TAB_TEXT_SETTING* CurrentTabTextDefaults(UI_STATE* pState)
{
    INTERSHEET_LIST* pList = FindList(pState, pState != nullptr ? pState->InterSheetListData_nCurrent : 0);
    return pList != nullptr ? pList->lpTabTextSetting : nullptr;
}

static WORD CurrentOf(const ITEM_LIST* pList)
{
    return pList != nullptr ? pList->wCurrent : 0;
}

static void SetCurrent(ITEM_LIST* pList, SHORT value)
{
    if (pList != nullptr)
        pList->wCurrent = static_cast<WORD>(value);
}

BOOL LoadTabTextDefaults(HWND, UI_STATE* pState)
{
    const TAB_TEXT_SETTING* pStored = CurrentTabTextDefaults(pState);
    if (pStored == nullptr)
        return FALSE;
    TAB_TEXT_SETTING look;
    std::memcpy(&look, pStored, sizeof look);
    BoundTabTextSetting(&look);
    SetCurrent(pState->lpTabTextOrient, look.TabTextOrient);
    SetCurrent(pState->lpTabTextAlign, look.TabTextAlign);
    // The stored face may fill its field: it is terminated within the working field.
    WCHAR face[std::size(TAB_TEXT_SETTING{}.TabTextFontName)] = {};
    std::memcpy(face, look.TabTextFontName, sizeof face - sizeof(WCHAR));
    std::memcpy(pState->TabTextFontName, face, sizeof face);
    SetCurrent(pState->lpTabTextFontStyle, look.TabTextFontStyle);
    pState->TabTextFontSize.wCurrent = static_cast<WORD>(look.TabTextFontSize);
    return TRUE;
}

BOOL SaveTabTextDefaults(HWND, UI_STATE* pState)
{
    TAB_TEXT_SETTING* pDefaults = CurrentTabTextDefaults(pState);
    if (pDefaults == nullptr)
        return FALSE;
    pDefaults->TabTextOrient = static_cast<SHORT>(CurrentOf(pState->lpTabTextOrient));
    pDefaults->TabTextAlign = static_cast<SHORT>(CurrentOf(pState->lpTabTextAlign));
    WCHAR face[std::size(TAB_TEXT_SETTING{}.TabTextFontName)] = {};
    std::memcpy(face, pState->TabTextFontName, sizeof face - sizeof(WCHAR));
    std::memcpy(pDefaults->TabTextFontName, face, sizeof face);
    pDefaults->TabTextFontStyle = static_cast<SHORT>(CurrentOf(pState->lpTabTextFontStyle));
    pDefaults->TabTextFontSize = static_cast<SHORT>(pState->TabTextFontSize.wCurrent);
    return TRUE;
}

BOOL ResetNamedInsertList(UI_STATE* pState, const UI_STATE* pSource)
{
    if (pState == nullptr || pSource == nullptr)
        return FALSE;
    if (IsFeatureIdEnabled(SwitchableFeature::InsertSheets) == 0)
        return TRUE;
    const INTERSHEET_GROUP* pGroup = pState->pStore != nullptr ? pState->pStore->lpInterSheet : nullptr;
    if (pGroup == nullptr || pGroup->lpLists == nullptr)
        return FALSE;
    ITEM_LIST* pTarget = pState->lpInterSheetList;
    const ITEM_LIST* pFrom = pSource->lpInterSheetList;
    if (pTarget != nullptr && pFrom != nullptr && pTarget != pFrom) {
        const WORD count = std::min<WORD>(WORD{ pTarget->wCount }, WORD{ pFrom->wCount });
        for (WORD i = 0; i < count; ++i)
            std::memcpy(NamedEntries(pTarget)[i].szName, NamedEntries(pFrom)[i].szName,
                        sizeof(ITEM_LIST_ENTRY::szName));
    }
    const INTERSHEET_LIST* pChosen = FindList(pState, static_cast<SHORT>(CurrentOf(pTarget)));
    if (pChosen != nullptr && pChosen->lpIndexPaper != nullptr)
        SetIndexPaperSettings(pState, pChosen->lpIndexPaper);
    LoadNamedInsertList(nullptr, pState);
    return TRUE;
}

INTERSHEET_LIST* FindNamedInsertList(UI_STATE* pState, SHORT n)
{
    return FindList(pState, n);
}

BOOL StoreNamedInsertListDefaults(UI_STATE* pState, const WCHAR* pName, SHORT mixplex)
{
    INTERSHEET_LIST* pList = FindList(pState, pState != nullptr ? pState->InterSheetListData_nCurrent : 0);
    if (pList == nullptr || pName == nullptr)
        return FALSE;
    WCHAR name[std::size(INTERSHEET_LIST{}.Name)] = {};
    CopyText(&name, pName);
    CopyText(&pList->Name, name);
    const int index = GetOptionIndex(pState->lpInterSheetList, static_cast<WORD>(pState->InterSheetListData_nCurrent));
    if (index >= 0)
        CopyText(&NamedEntries(pState->lpInterSheetList)[index].szName, name);
    pList->Mixplex = mixplex;
    pState->InterSheetListData_Mixplex = mixplex;
    return TRUE;
}
