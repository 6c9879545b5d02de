// intersheet_readers.cpp - single values of a named insert list, read from the stored settings.
#include "settings/store/intersheet_readers.h"
#include "settings/store/intersheet_bounds.h"
#include "settings/store/intersheet_lists.h"
#include "settings/store/list_groups.h"
#include "settings/store/list_registry_walk.h"
#include "settings/store/settings_store.h"

#include <cstring>

namespace {

// What an entry holds before the walk: a stored entry replaces all of its bytes, and one that cannot be read (of
// another size or type, or missing) keeps them. No entry the driver writes has its page text unterminated.
constexpr BYTE kUnreadEntryByte = 0xFF;

// The stored lists of one printer, read on construction and freed on destruction. The counts stay as
// stored (a walk bounds itself by the entry block), unlike a load of the whole store.
class StoredInterSheetLists {
public:
    explicit StoredInterSheetLists(LPCWSTR printerName)
    {
        if (printerName == nullptr || !LoadListSchemas(&m_schemas))
            return;
        m_group = NewInterSheetList();
        if (m_group == nullptr)
            return;
        for (UINT n = 0; n < kInterSheetListCount; ++n)
            if (m_group->lpLists[n].lpEntries != nullptr)
                std::memset(m_group->lpLists[n].lpEntries, kUnreadEntryByte,
                            kInterSheetEntryCapacity * sizeof(INTERSHEET_ENTRY));
        SETTINGS_STORE store = {};
        store.lpInterSheet = m_group;
        m_loaded = WalkListGroup(&store, &m_schemas, kInterSheetListGroup, printerName, ListWalkMode::Read);
    }
    ~StoredInterSheetLists()
    {
        FreeInterSheetList(&m_group);
        FreeListSchemas(&m_schemas);
    }
    StoredInterSheetLists(const StoredInterSheetLists&) = delete;
    StoredInterSheetLists& operator=(const StoredInterSheetLists&) = delete;

    // List n (1..10), or null when the lists were not read or n is outside 1..10.
    const INTERSHEET_LIST* List(UINT listNumber) const
    {
        if (!m_loaded || listNumber < 1 || listNumber > kInterSheetListCount)
            return nullptr;
        return &m_group->lpLists[listNumber - 1];
    }

private:
    LIST_SCHEMA_SET m_schemas = {};
    INTERSHEET_GROUP* m_group = nullptr;
    BOOL m_loaded = FALSE;
};

bool WasRead(const INTERSHEET_ENTRY* entry)
{
    const auto* bytes = reinterpret_cast<const BYTE*>(entry);
    for (std::size_t i = 0; i < sizeof(INTERSHEET_ENTRY); ++i)
        if (bytes[i] != kUnreadEntryByte)
            return true;
    return false;
}

DWORD SignExtended(SHORT value)
{
    return static_cast<DWORD>(static_cast<LONG>(value));
}

} // namespace

BOOL ReadInterSheetCount(LPCWSTR printerName, UINT listNumber, DWORD* count)
{
    if (count == nullptr)
        return FALSE;
    StoredInterSheetLists lists(printerName);
    const INTERSHEET_LIST* list = lists.List(listNumber);
    if (list == nullptr)
        return FALSE;
    *count = SignExtended(list->PageListNum);
    return TRUE;
}

bool IsValidInterSheetCount(DWORD count)
{
    return count <= kInterSheetEntryCapacity;
}

BOOL ReadInterSheetRecord(LPCWSTR printerName, UINT listNumber, UINT index, INTERSHEET_ENTRY* entry)
{
    if (entry == nullptr)
        return FALSE;
    StoredInterSheetLists lists(printerName);
    const INTERSHEET_LIST* list = lists.List(listNumber);
    if (list == nullptr || list->lpEntries == nullptr)
        return FALSE;
    const SHORT count = list->PageListNum;
    if (count < 1 || index >= static_cast<UINT>(count) || index >= kInterSheetEntryCapacity ||
        !WasRead(list->lpEntries + index))
        return FALSE;
    std::memcpy(entry, list->lpEntries + index, sizeof(INTERSHEET_ENTRY));
    BoundInterSheetEntries(entry, 1);
    return TRUE;
}

BOOL ReadInterSheetRecords(LPCWSTR printerName, UINT listNumber, UINT count, INTERSHEET_ENTRY* entries)
{
    if (entries == nullptr || count < 1 || count > kInterSheetEntryCapacity)
        return FALSE;
    StoredInterSheetLists lists(printerName);
    const INTERSHEET_LIST* list = lists.List(listNumber);
    if (list == nullptr || list->lpEntries == nullptr || list->PageListNum != static_cast<SHORT>(count))
        return FALSE;
    for (UINT i = 0; i < count; ++i)
        if (!WasRead(list->lpEntries + i))
            return FALSE;
    std::memcpy(entries, list->lpEntries, count * sizeof(INTERSHEET_ENTRY));
    BoundInterSheetEntries(entries, count);
    return TRUE;
}

BOOL ReadInterSheetIndexPaper(LPCWSTR printerName, UINT listNumber, INDEX_PAPER_SETTINGS* indexPaper)
{
    if (indexPaper == nullptr)
        return FALSE;
    StoredInterSheetLists lists(printerName);
    const INTERSHEET_LIST* list = lists.List(listNumber);
    if (list == nullptr || list->lpIndexPaper == nullptr)
        return FALSE;
    std::memcpy(indexPaper, list->lpIndexPaper, sizeof(INDEX_PAPER_SETTINGS));
    BoundIndexPaper(indexPaper);
    return TRUE;
}

BOOL ReadInterSheetValue(LPCWSTR printerName, UINT listNumber, DWORD* mixplex)
{
    if (mixplex == nullptr)
        return FALSE;
    StoredInterSheetLists lists(printerName);
    const INTERSHEET_LIST* list = lists.List(listNumber);
    if (list == nullptr)
        return FALSE;
    *mixplex = SignExtended(list->Mixplex);
    return TRUE;
}
