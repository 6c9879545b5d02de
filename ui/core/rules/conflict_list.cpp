// conflict_list.cpp - the change and conflict lists of one resolve, and which conflicts are the user's news.
#include "ui/core/rules/conflict_list.h"

#include "settings/base/global_memory.h"
#include "ui/core/control_ids.h"
#include "ui/core/rules/control_rules.h"
#include "ui/core/rules/item_queries.h"
#include "ui/core/rules/item_table.h"
#include "ui/core/rules/prohibition_check.h"
#include "ui/core/rules/rule_tables.h"

#include <cstring>

// The record is cleared first, so on the failure path FreeConflictList is handed a null pointer
// for any buffer that was never allocated, and the counts and the outcome stay 0.
BOOL InitConflictList(CONFLICT_LIST* pList)
{
    std::memset(pList, 0, sizeof *pList);
    pList->pConflicts = static_cast<CONFLICT_ENTRY*>(AllocLockedBlock(kConflictBufferEntries * sizeof(CONFLICT_ENTRY)));
    pList->pPartners = static_cast<PARTNER_PAIR*>(AllocLockedBlock(kPartnerBufferPairs * sizeof(PARTNER_PAIR)));
    if (pList->pConflicts == nullptr || pList->pPartners == nullptr) {
        FreeConflictList(pList);
        return FALSE;
    }
    // The rooms are set only once both blocks exist. MakeRoom grows each buffer from these values,
    // so the first growth takes 100 to 200.
    pList->wConflictRoom = kConflictBufferEntries;
    pList->wPartnerRoom = kPartnerBufferPairs;
    return TRUE;
}

void FreeConflictList(CONFLICT_LIST* pList)
{
    FreeLockedBlock(pList->pConflicts);
    FreeLockedBlock(pList->pPartners);
    std::memset(pList, 0, sizeof *pList);
}

// The buffer, doubled when it is full (the room grows with it); null when the larger one cannot be had or the
// count would no longer fit its word. The records are packed: their fields are read and written whole.
template <typename T>
static T* MakeRoom(T* pBuffer, WORD count, WORD* pRoom)
{
    // While the count is below the room, the same buffer comes back untouched. A null buffer is
    // always replaced by a fresh one.
    if (count < *pRoom && pBuffer != nullptr)
        return pBuffer;
    // The room is doubled in a DWORD so the check below can see a value past a WORD. A room of 0
    // gives 16, 100 gives 200, and 32768 gives 65536, which is over 0xFFFF, so the call returns
    // null.
    const DWORD room = *pRoom == 0 ? 16u : *pRoom * 2u;
    if (room > 0xFFFF)
        return nullptr;
    T* pLarger = static_cast<T*>(AllocLockedBlock(room * sizeof(T)));
    if (pLarger == nullptr)
        return nullptr;
    // Only the count entries held are copied into the larger block. The old block is freed after
    // the copy, and a failed allocation returns before it, so the old buffer stays with the
    // caller.
    if (pBuffer != nullptr)
        std::memcpy(pLarger, pBuffer, count * sizeof(T));
    FreeLockedBlock(pBuffer);
    *pRoom = static_cast<WORD>(room);
    return pLarger;
}

BOOL AppendConflict(CONFLICT_LIST* pList, WORD wControl, WORD wValue, WORD wReason)
{
    // The room is grown in a local copy. On failure wConflictRoom and pConflicts are left as they
    // were, and only the outcome becomes kOutcomeRefused.
    WORD room = pList->wConflictRoom;
    CONFLICT_ENTRY* pConflicts = MakeRoom(pList->pConflicts, pList->wConflictCount, &room);
    if (pConflicts == nullptr) {
        pList->wOutcome = kOutcomeRefused;
        return FALSE;
    }
    pList->pConflicts = pConflicts;
    pList->wConflictRoom = room;
    // The bound value field is looked up at append time, and wReserved is stored as 0.
    pConflicts[pList->wConflictCount++] = { wControl, 0, GetItemValuePtr(wControl), wValue, wReason };
    return TRUE;
}

BOOL AppendPartner(CONFLICT_LIST* pList, WORD wControl, WORD wValue)
{
    WORD room = pList->wPartnerRoom;
    PARTNER_PAIR* pPartners = MakeRoom(pList->pPartners, pList->wPartnerCount, &room);
    if (pPartners == nullptr) {
        pList->wOutcome = kOutcomeRefused;
        return FALSE;
    }
    pList->pPartners = pPartners;
    pList->wPartnerRoom = room;
    pPartners[pList->wPartnerCount++] = { wControl, wValue };
    return TRUE;
}

// The search runs backward from the last entry down to wFrom inclusive, so the latest entry wins.
// With the controls [5, 9, 5], control 5 gives 2 from wFrom 0 and -1 from wFrom 3. The int index
// starts at -1 for an empty list, so the loop never runs.
int FindLastConflict(const CONFLICT_LIST* pList, WORD wControl, WORD wFrom)
{
    for (int i = static_cast<int>(pList->wConflictCount) - 1; i >= static_cast<int>(wFrom); --i) {
        if (pList->pConflicts[i].wControl == wControl)
            return i;
    }
    return -1;
}

int FindChange(const CHANGE_LIST* pList, WORD wControl)
{
    for (WORD i = 0; i < pList->wCount; ++i) {
        if (pList->pEntries[i].wControl == wControl)
            return i;
    }
    return -1;
}

BOOL IsCapturedControl(const CHANGE_LIST* pList, WORD wControl)
{
    // The captured count is limited to the entries held, so a wCapturedCount larger than wCount
    // never reads past the buffer.
    const WORD captured = pList->wCapturedCount < pList->wCount ? pList->wCapturedCount : pList->wCount;
    for (WORD i = 0; i < captured; ++i) {
        if (pList->pEntries[i].wControl == wControl)
            return TRUE;
    }
    return FALSE;
}

BOOL IsChangeOn(const CHANGE_LIST* pList, WORD wFirst, WORD wSecond)
{
    // An empty list answers FALSE before entry 0 is read.
    if (pList->wCount == 0)
        return FALSE;
    const WORD first = pList->pEntries[0].wControl;
    // The second control counts only when the capture made exactly two entries. With three
    // entries, a first entry naming wSecond gives FALSE.
    return first == wFirst || (pList->wCapturedCount == 2 && first == wSecond) ? TRUE : FALSE;
}

BOOL AppendChange(CHANGE_LIST* pList, WORD wControl, WORD wPrevious, WORD wNew)
{
    // The new count must still fit the WORD, so at 0xFFFF entries the append fails and the list is
    // unchanged.
    if (pList->wCount == 0xFFFF)
        return FALSE;
    // Each append allocates a block of exactly count + 1 entries and copies the old ones into it,
    // so appending costs time in step with the list's length. The old block is freed only after
    // the new entry is in place.
    auto* pEntries = static_cast<CHANGE_ENTRY*>(AllocLockedBlock((pList->wCount + 1u) * sizeof(CHANGE_ENTRY)));
    if (pEntries == nullptr)
        return FALSE;
    if (pList->pEntries != nullptr)
        std::memcpy(pEntries, pList->pEntries, pList->wCount * sizeof(CHANGE_ENTRY));
    pEntries[pList->wCount] = { wControl, wPrevious, wNew };
    FreeLockedBlock(pList->pEntries);
    pList->pEntries = pEntries;
    ++pList->wCount;
    return TRUE;
}

void FreeChangeList(CHANGE_LIST* pList)
{
    FreeLockedBlock(pList->pEntries);
    std::memset(pList, 0, sizeof *pList);
}

namespace {

// A control has an option rule when any row's wFeature equals its id. The row count comes from the
// table counts, not from a terminator.
bool HasOptionRule(WORD wControl)
{
    const OPTION_RULE* pRows = GetOptionRuleRows();
    const WORD count = GetUiTableCounts().wOptionRules;
    for (WORD i = 0; i < count; ++i) {
        if (pRows[i].wFeature == wControl)
            return true;
    }
    return false;
}

// A list that its option rule took away from the user: it is disabled, so a recall's change of it is not news.
bool IsHiddenOptionList(WORD wControl)
{
    // The three tests must all hold: the control has an option rule, the item is a list, and the
    // control is disabled.
    return HasOptionRule(wControl) && GetItemKind(wControl) == kItemList && !IsControlEnabled(wControl);
}

// A control the user cannot reach that a prohibition rule moved: the move is the page's business.
bool IsUnseenRuleChange(const CONFLICT_ENTRY& entry)
{
    // A device-options control is never set aside by this test, and neither is a move made for one
    // of the engine's own reasons.
    return IsRuleControlActive(entry.wControl) == 0 && GetItemPage(entry.wControl) != kDeviceOptionsPage &&
           !IsEngineReason(entry.wReason);
}

} // namespace

// The dither ids are a closed range, kIdDither to kIdDitherLast, plus two single ids.
BOOL IsProtectedControl(WORD wControl)
{
    return (wControl >= kIdDither && wControl <= kIdDitherLast) || wControl == kIdImageValue ||
           wControl == kIdPrinterFonts;
}

BOOL IsEngineReason(WORD wReason)
{
    return wReason == kReasonDeviceChange || wReason == kReasonDeviceCheckBox || wReason == kReasonRecalledCheckBox;
}

// The count starts at all the entries and drops by one for each entry set aside. The loop stops
// early once the count reaches 0. A null state is taken as kResolveNone, a user's change. For
// example, three entries in a recall with one protected control give 2.
WORD ClassifyConflictList(const UI_STATE* pState, const CONFLICT_LIST* pConflicts)
{
    if (pConflicts == nullptr || pConflicts->pConflicts == nullptr)
        return 0;
    const WORD mode = pState != nullptr ? pState->ResolveMode : kResolveNone;
    WORD n = pConflicts->wConflictCount;
    for (WORD i = 0; i < pConflicts->wConflictCount && n > 0; ++i) {
        const CONFLICT_ENTRY& entry = pConflicts->pConflicts[i];
        bool aside = false;
        switch (mode) {
        case kResolveRecall:
            aside = !IsRecallNews(entry);
            break;
        case kResolveCreation:
            // The sheet's creation sets aside the most: unseen rule moves, protected controls and
            // engine resets.
            aside = IsUnseenRuleChange(entry) || IsProtectedControl(entry.wControl) || IsEngineReason(entry.wReason);
            break;
        default:
            aside = IsUnseenRuleChange(entry);
            break;
        }
        if (aside)
            --n;
    }
    return n;
}

bool IsRecallNews(const CONFLICT_ENTRY& entry)
{
    // A protected control is never news. A list counts only while its option rule has not disabled
    // it.
    return !IsProtectedControl(entry.wControl) && !IsHiddenOptionList(entry.wControl);
}
