// font_sub_list.cpp - the FontSubTbl list group: allocation, copies, defaults, fields and registry walks.
#include "settings/store/font_sub_list.h"
#include "settings/paper/feature_table.h"
#include "settings/base/global_memory.h"
#include "settings/store/list_groups.h"
#include "settings/store/list_group_walk.h"
#include "settings/store/settings_store.h"

#include <cstring>

// Each FONT_SUB_LIST owns one block at lpPairs, big enough for kMaxFontSubNodes pairs. The shared
// helpers allocate, copy and free it from this table.
constexpr DWORD kPairBlockBytes = kMaxFontSubNodes * sizeof(FONT_SUB_PAIR);
constexpr OWNED_BLOCK kFontSubBlocks[] = {
    {offsetof(FONT_SUB_LIST, lpPairs), kPairBlockBytes},
};

// Item codes of the field accessor; any other code, such as 33 or 35, is refused.
constexpr WORD kFontSubItemList = 30;
constexpr WORD kFontSubItemCount = 31;
constexpr WORD kFontSubItemIndex = 32;
constexpr WORD kFontSubItemTrueType = 34;
constexpr WORD kFontSubItemDevice = 36;

static bool IsEnabled()
{
    return IsListGroupEnabled(kFontSubListGroup) != 0;
}

FONT_SUB_LIST* NewFontSubList()
{
    return NewListGroupRecord<FONT_SUB_LIST>(kFontSubListGroup, kFontSubBlocks);
}

void FreeFontSubList(FONT_SUB_LIST** cell)
{
    FreeOwningRecord(cell, kFontSubBlocks);
}

BOOL CopyFontSubList(FONT_SUB_LIST* target, const FONT_SUB_LIST* source)
{
    return CopyListGroupRecord(kFontSubListGroup, target, source, kFontSubBlocks);
}

BOOL SetDefaultFontSubs(FONT_SUB_LIST* list)
{
    if (!IsEnabled())
        return TRUE;
    if (list == nullptr)
        return FALSE;
    // The count and Index are set even when the pair block is missing.
    const UINT count = GetDefaultFontSubCount();
    list->FontSubTblNum = static_cast<SHORT>(count);
    list->Index = 0;
    if (list->lpPairs != nullptr) {
        // The whole block is zeroed before the default table is copied, so pairs past the default
        // count are empty rather than left over.
        std::memset(list->lpPairs, 0, kPairBlockBytes);
        std::memcpy(list->lpPairs, GetDefaultFontSubTable(), count * sizeof(FONT_SUB_PAIR));
    }
    return TRUE;
}

// keyIndex is ignored. valueIndex matters only for the face names: item 36 with valueIndex 2 gives
// lpPairs + 2 at DevFaceName, kFontSubFaceChars * 2 bytes, kFieldText.
BOOL GetFontSubFieldInfo(WORD wItem, WORD /*keyIndex*/, WORD valueIndex, void** address, DWORD* size,
                         DWORD* type, FONT_SUB_LIST* list)
{
    if (address == nullptr || size == nullptr || type == nullptr || list == nullptr)
        return FALSE;
    BYTE* base = reinterpret_cast<BYTE*>(list);
    switch (wItem) {
    case kFontSubItemList:
        *address = base;
        *size = sizeof(FONT_SUB_LIST);
        *type = kFieldBlock;
        return TRUE;
    case kFontSubItemCount:
    case kFontSubItemIndex:
        *address = base + (wItem == kFontSubItemCount ? offsetof(FONT_SUB_LIST, FontSubTblNum)
                                                      : offsetof(FONT_SUB_LIST, Index));
        *size = 2;
        *type = kFieldI16;
        return TRUE;
    case kFontSubItemTrueType:
    case kFontSubItemDevice: {
        // An index at or past kMaxFontSubNodes, or a record without its pair block, is refused
        // before any address is formed.
        if (valueIndex >= kMaxFontSubNodes || list->lpPairs == nullptr)
            return FALSE;
        BYTE* pair = reinterpret_cast<BYTE*>(list->lpPairs + valueIndex);
        *address = pair + (wItem == kFontSubItemTrueType ? offsetof(FONT_SUB_PAIR, TTFaceName)
                                                         : offsetof(FONT_SUB_PAIR, DevFaceName));
        *size = kFontSubFaceChars * sizeof(WCHAR);
        *type = kFieldText;
        return TRUE;
    }
    default:
        return FALSE;
    }
}

BOOL LoadFontSubList(FONT_SUB_LIST* list, const LIST_SCHEMA_SET* schemas, LPCWSTR printerName)
{
    const BOOL done = WalkOneListGroup(list, &SETTINGS_STORE::lpFontSub, kFontSubListGroup, schemas, printerName,
                                       ListWalkMode::Read);
    // The count read from the registry is bounded by kMaxFontSubNodes through BoundStoredCount,
    // only after a successful read of a non-null list. Later users of FontSubTblNum index the pair
    // block by it.
    if (done && list != nullptr)
        list->FontSubTblNum = BoundStoredCount(list->FontSubTblNum, kMaxFontSubNodes);
    return done;
}

BOOL SaveFontSubList(FONT_SUB_LIST* list, const LIST_SCHEMA_SET* schemas, LPCWSTR printerName)
{
    return WalkOneListGroup(list, &SETTINGS_STORE::lpFontSub, kFontSubListGroup, schemas, printerName,
                            ListWalkMode::Write);
}

BOOL WriteDefaultFontSubs(const LIST_SCHEMA_SET* schemas, LPCWSTR printerName)
{
    return WriteListGroupDefaults(&SETTINGS_STORE::lpFontSub, kFontSubListGroup, NewFontSubList, SetDefaultFontSubs,
                                  FreeFontSubList, schemas, printerName);
}
