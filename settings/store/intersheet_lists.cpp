// intersheet_lists.cpp - the InterSheet list group: allocation, copies, defaults, fields and registry walks.
#include "settings/store/intersheet_lists.h"
#include "settings/paper/feature_ids.h"
#include "settings/paper/feature_query.h"
#include "settings/paper/feature_table.h"
#include "settings/base/global_memory.h"
#include "settings/strings/res_library.h"
#include "settings/strings/res_strings.h"
#include "settings/store/list_groups.h"
#include "settings/store/list_group_walk.h"
#include "settings/store/settings_store.h"
#include "settings/strings/string_ids.h"
#include "settings/strings/text_copy.h"

#include <cstring>
#include <iterator>

// Each entry point that answers success while the group is switched off asks this first, so a
// disabled group is never allocated, copied or given defaults.
static bool IsEnabled()
{
    return IsListGroupEnabled(kInterSheetListGroup) != 0;
}

// The blocks each of the ten lists owns.
constexpr OWNED_BLOCK kListBlocks[] = {
    {offsetof(INTERSHEET_LIST, lpEntries),        kInterSheetEntryCapacity * sizeof(INTERSHEET_ENTRY)},
    {offsetof(INTERSHEET_LIST, lpIndexPaper),     sizeof(INDEX_PAPER_SETTINGS)                       },
    {offsetof(INTERSHEET_LIST, lpTabTextSetting), sizeof(TAB_TEXT_SETTING)                           },
    {offsetof(INTERSHEET_LIST, lpEditArea),       kInsertEditAreaBytes                               },
};

// Frees the owned blocks of all ten lists and then the array itself; a null array is ignored.
static void FreeLists(INTERSHEET_LIST* lists)
{
    if (lists == nullptr)
        return;
    for (UINT i = 0; i < kInterSheetListCount; ++i)
        FreeOwnedBlocks(&lists[i], kListBlocks, std::size(kListBlocks));
    FreeLockedBlock(lists);
}

// One block of 10 × 56 = 560 bytes holds the list records, then each list gets the four blocks of
// kListBlocks: 128 × 476 = 60928 bytes of entries, 8 of index paper, 72 of tab text and 540 of
// edit area.
INTERSHEET_LIST* NewInterSheetLists()
{
    auto* lists = static_cast<INTERSHEET_LIST*>(AllocLockedBlock(kInterSheetListCount * sizeof(INTERSHEET_LIST)));
    if (lists == nullptr)
        return nullptr;
    for (UINT i = 0; i < kInterSheetListCount; ++i) {
        // On the first failure FreeLists walks all ten lists, those after the failing one as well,
        // and null is returned so the caller owns nothing.
        if (!AllocOwnedBlocks(&lists[i], kListBlocks, std::size(kListBlocks))) {
            FreeLists(lists);
            return nullptr;
        }
    }
    return lists;
}

// The group object is allocated before its lists and freed again if the lists cannot be had, so a
// null answer never leaves memory behind.
INTERSHEET_GROUP* NewInterSheetList()
{
    if (!IsEnabled())
        return nullptr;
    auto* group = static_cast<INTERSHEET_GROUP*>(AllocLockedBlock(sizeof(INTERSHEET_GROUP)));
    if (group == nullptr)
        return nullptr;
    group->lpLists = NewInterSheetLists();
    if (group->lpLists == nullptr) {
        FreeLockedBlock(group);
        return nullptr;
    }
    return group;
}

// Takes the caller's cell rather than the pointer so it can null it; a second call on the same
// cell then does nothing.
void FreeInterSheetList(INTERSHEET_GROUP** cell)
{
    if (cell == nullptr || *cell == nullptr)
        return;
    FreeLists((*cell)->lpLists);
    FreeLockedBlock(*cell);
    *cell = nullptr;
}

// The disabled check comes before the null checks, so null objects still answer TRUE while the
// group is off. kListBlocks tells the copy which pointer fields own blocks and how large each one
// is.
BOOL CopyInterSheetLists(INTERSHEET_GROUP* target, const INTERSHEET_GROUP* source)
{
    if (!IsEnabled())
        return TRUE;
    if (target == nullptr || source == nullptr || target->lpLists == nullptr || source->lpLists == nullptr)
        return FALSE;
    // Copying an object onto itself is answered at once, without touching the blocks.
    if (target == source)
        return TRUE;
    for (UINT i = 0; i < kInterSheetListCount; ++i)
        CopyOwningRecord(&target->lpLists[i], &source->lpLists[i], kListBlocks);
    return TRUE;
}

BOOL SetDefaultInterSheetLists(INTERSHEET_GROUP* group)
{
    if (!IsEnabled())
        return TRUE;
    if (group == nullptr || group->lpLists == nullptr)
        return FALSE;
    // The resource module and its strings are opened once for all ten lists and closed in reverse
    // order at the end.
    RES_MODULE_CELL* cell = OpenResModule();
    InitResStrings();
    const auto mixplex = static_cast<SHORT>(GetFeatureDefault(cell, kFeatureMixplex));
    // Built once from the option defaults and copied into every list; the paper size and text
    // position are kept as WORD and SHORT, the rest are narrowed to bytes.
    INDEX_PAPER_SETTINGS indexPaper = {};
    indexPaper.TabPaperSize = static_cast<WORD>(GetFeatureDefault(cell, kFeatureTabPaperSize));
    indexPaper.TabIndexNum = static_cast<BYTE>(GetFeatureDefault(cell, kFeatureTabIndexNum));
    indexPaper.TabTopMargin = static_cast<BYTE>(GetFeatureDefault(cell, kFeatureTabTopMargin));
    indexPaper.TabBottomMargin = static_cast<BYTE>(GetFeatureDefault(cell, kFeatureTabBottomMargin));
    indexPaper.TabIndexSpace = static_cast<BYTE>(GetFeatureDefault(cell, kFeatureTabIndexSpace));
    indexPaper.TabTextPosition = static_cast<SHORT>(GetFeatureDefault(cell, kFeatureTabTextPosition));
    // n counts from 1 so that it matches the registry's list numbers and the string ids: list n is
    // named by string kIdsListNameBase + n and stored at element n - 1.
    for (UINT n = 1; n <= kInterSheetListCount; ++n) {
        INTERSHEET_LIST& list = group->lpLists[n - 1];
        CopyText(&list.Name, GetResString(kIdsListNameBase + n));
        // The count takes the mixplex check box's default too: both are 0 in a fresh list.
        list.PageListNum = mixplex;
        list.Mixplex = mixplex;
        // A list without an index-paper block keeps its name and counts but gets no paper
        // defaults.
        if (list.lpIndexPaper != nullptr)
            std::memcpy(list.lpIndexPaper, &indexPaper, sizeof indexPaper);
    }
    TermResStrings();
    CloseResModule(cell);
    return TRUE;
}

namespace {

// Selects the base address that a row's offset is added to in GetInterSheetFieldInfo.
enum class InterSheetBlock { Group, List, ListField, Entry, TabText, IndexPaper };

struct INTERSHEET_FIELD_ROW {
    WORD  wItem;            // 0 ends the table
    InterSheetBlock block;  // what the offset is taken from
    DWORD offset;
    DWORD size;
    DWORD type;
};

} // namespace

// Each entry, tab-text or index-paper offset must match the static_asserts of its record: row 43
// is the 258-byte Page at 0 (129 WCHARs), row 44 is Tray at 260 and row 45 is Type at 258, so item
// order does not follow byte order. Each block row (37, 38, 42, 57 and 63) has offset 0 and its
// record's whole size.
constexpr INTERSHEET_FIELD_ROW kInterSheetFields[] = {
    {37, InterSheetBlock::Group,      0,   sizeof(INTERSHEET_GROUP),     kFieldBlock},
    {38, InterSheetBlock::List,       0,   sizeof(INTERSHEET_LIST),      kFieldBlock},
    {39, InterSheetBlock::ListField,  offsetof(INTERSHEET_LIST, Name),        34, kFieldText},
    {40, InterSheetBlock::ListField,  offsetof(INTERSHEET_LIST, PageListNum), 2,  kFieldI16 },
    {41, InterSheetBlock::ListField,  offsetof(INTERSHEET_LIST, Mixplex),     2,  kFieldI16 },
    {42, InterSheetBlock::Entry,      0,   sizeof(INTERSHEET_ENTRY),     kFieldBlock},
    {43, InterSheetBlock::Entry,      0,   258, kFieldText },
    {44, InterSheetBlock::Entry,      260, 2,   kFieldI16  },
    {45, InterSheetBlock::Entry,      258, 2,   kFieldI16  },
    {46, InterSheetBlock::Entry,      262, 2,   kFieldU16  },
    {47, InterSheetBlock::Entry,      264, 2,   kFieldI16  },
    {48, InterSheetBlock::Entry,      266, 2,   kFieldI16  },
    {49, InterSheetBlock::Entry,      268, 130, kFieldText },
    {50, InterSheetBlock::Entry,      398, 2,   kFieldI16  },
    {51, InterSheetBlock::Entry,      400, 4,   kFieldU32  },
    {52, InterSheetBlock::Entry,      404, 2,   kFieldI16  },
    {53, InterSheetBlock::Entry,      406, 2,   kFieldI16  },
    {54, InterSheetBlock::Entry,      408, 64,  kFieldText },
    {55, InterSheetBlock::Entry,      472, 2,   kFieldI16  },
    {56, InterSheetBlock::Entry,      474, 2,   kFieldI16  },
    {57, InterSheetBlock::TabText,    0,   sizeof(TAB_TEXT_SETTING),     kFieldBlock},
    {58, InterSheetBlock::TabText,    0,   2,   kFieldI16  },
    {59, InterSheetBlock::TabText,    2,   2,   kFieldI16  },
    {60, InterSheetBlock::TabText,    4,   64,  kFieldText },
    {61, InterSheetBlock::TabText,    68,  2,   kFieldI16  },
    {62, InterSheetBlock::TabText,    70,  2,   kFieldI16  },
    {63, InterSheetBlock::IndexPaper, 0,   sizeof(INDEX_PAPER_SETTINGS), kFieldBlock},
    {64, InterSheetBlock::IndexPaper, 0,   2,   kFieldI16  },
    {65, InterSheetBlock::IndexPaper, 2,   1,   kFieldU8   },
    {66, InterSheetBlock::IndexPaper, 3,   1,   kFieldU8   },
    {67, InterSheetBlock::IndexPaper, 4,   1,   kFieldU8   },
    {68, InterSheetBlock::IndexPaper, 5,   1,   kFieldU8   },
    {69, InterSheetBlock::IndexPaper, 6,   2,   kFieldI16  },
    {0,  InterSheetBlock::Group,      0,   0,   0          },   // terminator
};
// The lookup loop stops only on item 0, so without this last row it would read past the table.
static_assert(kInterSheetFields[std::size(kInterSheetFields) - 1].wItem == 0, "terminator must be last");

BOOL GetInterSheetFieldInfo(WORD wItem, WORD keyIndex, WORD valueIndex, void** address, DWORD* size,
                            DWORD* type, INTERSHEET_GROUP* group)
{
    if (address == nullptr || size == nullptr || type == nullptr || group == nullptr || group->lpLists == nullptr)
        return FALSE;
    const INTERSHEET_FIELD_ROW* row = kInterSheetFields;
    // A linear search in which the first row with the item wins.
    while (row->wItem != 0 && row->wItem != wItem)
        ++row;
    if (row->wItem == 0)
        return FALSE;

    BYTE* base = nullptr;
    // Group rows ignore keyIndex and valueIndex and point into the group object itself.
    if (row->block == InterSheetBlock::Group) {
        base = reinterpret_cast<BYTE*>(group);
    } else {
        // List n of the registry is element n - 1.
        if (keyIndex < 1 || keyIndex > kInterSheetListCount)
            return FALSE;
        INTERSHEET_LIST& list = group->lpLists[keyIndex - 1];
        switch (row->block) {
        case InterSheetBlock::Group:
            break;
        case InterSheetBlock::List:
        case InterSheetBlock::ListField:
            base = reinterpret_cast<BYTE*>(&list);
            break;
        case InterSheetBlock::Entry:
            // The index is checked against the block's capacity and not against PageListNum, so
            // slots beyond the count are reachable: 127 is accepted and 128 is refused.
            if (valueIndex >= kInterSheetEntryCapacity || list.lpEntries == nullptr)
                return FALSE;
            // Entry valueIndex starts at valueIndex × 476 bytes into the block; item 47
            // (PrnTabIndex, offset 266) of entry 2 lies at 952 + 266 = 1218.
            base = reinterpret_cast<BYTE*>(list.lpEntries + valueIndex);
            break;
        case InterSheetBlock::TabText:
            base = reinterpret_cast<BYTE*>(list.lpTabTextSetting);
            break;
        case InterSheetBlock::IndexPaper:
            base = reinterpret_cast<BYTE*>(list.lpIndexPaper);
            break;
        }
    }
    // A missing block of the chosen list gives a null base, so the call fails here before any
    // output is written.
    if (base == nullptr)
        return FALSE;
    *address = base + row->offset;
    *size = row->size;
    *type = row->type;
    return TRUE;
}

BOOL LoadInterSheetList(INTERSHEET_GROUP* group, const LIST_SCHEMA_SET* schemas, LPCWSTR printerName)
{
    const BOOL done = WalkOneListGroup(group, &SETTINGS_STORE::lpInterSheet, kInterSheetListGroup, schemas,
                                       printerName, ListWalkMode::Read);
    // The stored counts are passed through BoundStoredCount with the entry capacity only after a
    // successful walk; the readers in intersheet_readers.cpp keep counts exactly as stored.
    if (done && group != nullptr && group->lpLists != nullptr)
        for (UINT i = 0; i < kInterSheetListCount; ++i)
            group->lpLists[i].PageListNum = BoundStoredCount(group->lpLists[i].PageListNum, kInterSheetEntryCapacity);
    return done;
}

// No bounding is done here, so the counts are written exactly as they are held in memory.
BOOL SaveInterSheetList(INTERSHEET_GROUP* group, const LIST_SCHEMA_SET* schemas, LPCWSTR printerName)
{
    return WalkOneListGroup(group, &SETTINGS_STORE::lpInterSheet, kInterSheetListGroup, schemas, printerName,
                            ListWalkMode::Write);
}

BOOL WriteDefaultInterSheetLists(const LIST_SCHEMA_SET* schemas, LPCWSTR printerName)
{
    // This file's constructor, default setter and destructor are handed over, so that the fresh
    // object is built, filled and freed by the walker.
    return WriteListGroupDefaults(&SETTINGS_STORE::lpInterSheet, kInterSheetListGroup, NewInterSheetList,
                                  SetDefaultInterSheetLists, FreeInterSheetList, schemas, printerName);
}
