// watermark_list.cpp - the WaterMark list group: allocation, copies, defaults, fields and registry walks.
#include "settings/store/watermark_list.h"
#include "settings/paper/feature_table.h"
#include "settings/base/global_memory.h"
#include "settings/strings/res_strings.h"
#include "settings/store/list_groups.h"
#include "settings/store/list_group_walk.h"
#include "settings/store/settings_store.h"
#include "settings/strings/text_copy.h"

#include <cstring>
#include <iterator>

// The entries block holds kWatermarkCapacity entries back to back, and SetDefaultWatermarks clears
// exactly these bytes before it refills them.
constexpr DWORD kEntryBlockBytes = kWatermarkCapacity * sizeof(WATERMARK_ENTRY);
// The blocks each list owns beside its record, as the offset of the pointer field and the bytes
// behind it. The same table is handed to allocation, freeing and copying, so any new owned pointer
// belongs here.
constexpr OWNED_BLOCK kWatermarkBlocks[] = {
    {offsetof(WATERMARK_LIST, lpEntries),   kEntryBlockBytes       },
    {offsetof(WATERMARK_LIST, lpEditEntry), sizeof(WATERMARK_ENTRY)},
};

static bool IsEnabled()
{
    return IsListGroupEnabled(kWatermarkListGroup) != 0;
}

// The entry of a default row, with the given text.
static void FillWatermark(WATERMARK_ENTRY* entry, const WATERMARK_DEFAULT_ROW& row, const WCHAR* text)
{
    // The entry is built in a zeroed local and copied whole at the end, so every field the row
    // does not set stays zero.
    WATERMARK_ENTRY filled = {};
    CopyText(&filled.Text, text);
    // The face goes through a 32-character buffer with its last character forced to null, so a
    // longer face is cut to 31 characters, matching the field table's 64 bytes.
    WCHAR face[32];
    std::memcpy(face, row.Face, sizeof face);
    face[31] = u'\0';
    CopyText(&filled.Face, face);
    filled.Style = static_cast<DWORD>(row.Style);
    filled.Size = static_cast<DWORD>(row.Size);
    filled.Angle = row.Angle;
    filled.Colour = static_cast<DWORD>(row.Colour);
    filled.Density = static_cast<DWORD>(row.Density);
    filled.CenterX = row.CenterX;
    filled.CenterY = row.CenterY;
    std::memcpy(entry, &filled, sizeof filled);
}

WATERMARK_ENTRY* NewDefaultWatermark()
{
    // A single entry made from the first default row, the one without text, with a null text
    // handed to CopyText; null when the block cannot be allocated.
    auto* entry = static_cast<WATERMARK_ENTRY*>(AllocLockedBlock(sizeof(WATERMARK_ENTRY)));
    if (entry != nullptr)
        FillWatermark(entry, GetDefaultWatermarkTable(nullptr)[0], nullptr);
    return entry;
}

WATERMARK_LIST* NewWatermarkList()
{
    // The edit entry starts as the first default row; nothing is filled when NewListGroupRecord
    // gives no record.
    WATERMARK_LIST* list = NewListGroupRecord<WATERMARK_LIST>(kWatermarkListGroup, kWatermarkBlocks);
    if (list != nullptr)
        FillWatermark(list->lpEditEntry, GetDefaultWatermarkTable(nullptr)[0], nullptr);
    return list;
}

void FreeWatermarkList(WATERMARK_LIST** cell)
{
    FreeOwningRecord(cell, kWatermarkBlocks);
}

BOOL CopyWatermarkList(WATERMARK_LIST* target, const WATERMARK_LIST* source)
{
    return CopyListGroupRecord(kWatermarkListGroup, target, source, kWatermarkBlocks);
}

BOOL SetDefaultWatermarks(WATERMARK_LIST* list)
{
    // A disabled group counts as done, even for a null list; only an enabled group with a null
    // list fails.
    if (!IsEnabled())
        return TRUE;
    if (list == nullptr)
        return FALSE;
    UINT count = 0;
    const WATERMARK_DEFAULT_ROW* rows = GetDefaultWatermarkTable(&count);
    // GetResString's texts stay valid only while a reference is held, so every entry is filled
    // between InitResStrings and TermResStrings.
    if (list->lpEntries != nullptr) {
        InitResStrings();
        std::memset(list->lpEntries, 0, kEntryBlockBytes);
        // Fills at most the smaller of the row count and the capacity; entries past the last row
        // stay zero from the memset.
        for (UINT i = 0; i < count && i < kWatermarkCapacity; ++i)
            FillWatermark(list->lpEntries + i, rows[i], GetResString(rows[i].idsText));
        TermResStrings();
        list->WMarkListNum = static_cast<SHORT>(count);
    }
    if (list->lpEditEntry != nullptr)
        FillWatermark(list->lpEditEntry, rows[0], nullptr);
    return TRUE;
}

namespace {

// One row per field item: where the field lies in an entry, its size in bytes and the type the
// registry walk reads and writes it as.
struct WATERMARK_FIELD_ROW {
    WORD  wItem;      // 0 ends the table
    DWORD offset;     // within the entry
    DWORD size;
    DWORD type;
};

} // namespace

constexpr WATERMARK_FIELD_ROW kWatermarkFields[] = {
    {13, 0,                                   sizeof(WATERMARK_ENTRY), kFieldBlock},
    {15, offsetof(WATERMARK_ENTRY, Text),     66,                      kFieldText },
    {17, offsetof(WATERMARK_ENTRY, Face),     64,                      kFieldText },   // 31 characters stored
    {19, offsetof(WATERMARK_ENTRY, Style),    4,                       kField32   },
    {21, offsetof(WATERMARK_ENTRY, Size),     4,                       kField32   },
    {23, offsetof(WATERMARK_ENTRY, Angle),    4,                       kFieldI32  },
    {99, offsetof(WATERMARK_ENTRY, Colour),   4,                       kField32   },
    {25, offsetof(WATERMARK_ENTRY, Density),  4,                       kField32   },
    {27, offsetof(WATERMARK_ENTRY, CenterX),  4,                       kField32   },
    {29, offsetof(WATERMARK_ENTRY, CenterY),  4,                       kField32   },
    {0,  0,                                   0,                       0          },   // terminator
};
static_assert(kWatermarkFields[std::size(kWatermarkFields) - 1].wItem == 0, "terminator must be last");

BOOL GetWatermarkFieldInfo(WORD wItem, WORD keyIndex, WORD /*valueIndex*/, void** address, DWORD* size,
                           DWORD* type, WATERMARK_LIST* list)
{
    if (address == nullptr || size == nullptr || type == nullptr || list == nullptr)
        return FALSE;
    // Items 11 and 12 address the whole list record and its two-byte count, whatever keyIndex is;
    // every other item addresses a field of entry keyIndex.
    if (wItem == 11 || wItem == 12) {
        *address = wItem == 11 ? static_cast<void*>(list)
                               : reinterpret_cast<BYTE*>(list) + offsetof(WATERMARK_LIST, WMarkListNum);
        *size = wItem == 11 ? sizeof(WATERMARK_LIST) : 2;
        *type = wItem == 11 ? kFieldBlock : kFieldI16;
        return TRUE;
    }
    const WATERMARK_FIELD_ROW* row = kWatermarkFields;
    // A linear search that stops at the terminator, so an unknown item ends on wItem 0 and fails.
    // For example, item 21 with keyIndex 3 gives the Size field of the fourth entry, 4 bytes,
    // kField32.
    while (row->wItem != 0 && row->wItem != wItem)
        ++row;
    if (row->wItem == 0 || keyIndex >= kWatermarkCapacity || list->lpEntries == nullptr)
        return FALSE;
    *address = reinterpret_cast<BYTE*>(list->lpEntries + keyIndex) + row->offset;
    *size = row->size;
    *type = row->type;
    return TRUE;
}

BOOL LoadWatermarkList(WATERMARK_LIST* list, const LIST_SCHEMA_SET* schemas, LPCWSTR printerName)
{
    const BOOL done = WalkOneListGroup(list, &SETTINGS_STORE::lpWatermark, kWatermarkListGroup, schemas, printerName,
                                       ListWalkMode::Read);
    // After a successful read, the count taken from the registry is passed through
    // BoundStoredCount with the capacity before the list keeps it.
    if (done && list != nullptr)
        list->WMarkListNum = BoundStoredCount(list->WMarkListNum, kWatermarkCapacity);
    return done;
}

BOOL SaveWatermarkList(WATERMARK_LIST* list, const LIST_SCHEMA_SET* schemas, LPCWSTR printerName)
{
    return WalkOneListGroup(list, &SETTINGS_STORE::lpWatermark, kWatermarkListGroup, schemas, printerName,
                            ListWalkMode::Write);
}

BOOL WriteDefaultWatermarks(const LIST_SCHEMA_SET* schemas, LPCWSTR printerName)
{
    // Passes this group's make, fill and free functions, which WriteListGroupDefaults uses to
    // write the defaults without a caller's list.
    return WriteListGroupDefaults(&SETTINGS_STORE::lpWatermark, kWatermarkListGroup, NewWatermarkList,
                                  SetDefaultWatermarks, FreeWatermarkList, schemas, printerName);
}
