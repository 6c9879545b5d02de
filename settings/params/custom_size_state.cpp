// custom_size_state.cpp - user-defined paper sizes in a sheet's working state.
#include "settings/params/custom_size_state.h"

#include "settings/paper/custom_size_units.h"
#include "settings/paper/paper_queries.h"
#include "settings/params/ui_state.h"
#include "settings/store/settings_store.h"
#include "settings/strings/text_copy.h"

#include <cstring>
#include <iterator>
#include <string_view>

namespace {

// The store's entry of size index 0..9 (the store's block is the state's to change); null when there is none.
CUSTOM_SIZE_ENTRY* StateCustomSizeEntry(const UI_STATE* pState, UINT index)
{
    // A null state, a state without a store or an index at or past kCustomSizeCount yields null,
    // so every getter and setter below fails on the same inputs.
    if (pState == nullptr || pState->pStore == nullptr || index >= kCustomSizeCount)
        return nullptr;
    // The pointer goes into the store's own block, so the setters change the store in place; a
    // store whose block is null has no sizes at all.
    CUSTOM_SIZE_ENTRY* pBlock = pState->pStore->lpCustomSizes;
    return pBlock != nullptr ? &pBlock[index] : nullptr;
}

// A copy of size index 0..9 of the state's store; false when there is none.
bool GetStateCustomSize(const UI_STATE* pState, UINT index, CUSTOM_SIZE_ENTRY* pEntry)
{
    const CUSTOM_SIZE_ENTRY* pStored = StateCustomSizeEntry(pState, index);
    if (pStored == nullptr)
        return false;
    // The getters work on this copy and never write through the store's block.
    std::memcpy(pEntry, pStored, sizeof *pEntry);
    return true;
}

}  // namespace

BOOL IsLocalPrinterSettings(const UI_STATE* pState)
{
    // With no state or no printer name, the sheet counts as local.
    if (pState == nullptr || pState->PrinterNameArea == nullptr)
        return TRUE;
    WCHAR name[kPrinterNameChars] = {};
    // The name is checked in a zeroed local copy of kPrinterNameChars characters.
    std::memcpy(name, pState->PrinterNameArea, sizeof name);
    const bool remote = name[0] == u'\\' && name[1] == u'\\';
    // Both conditions are needed: a network name with HostFlag 0, or a local name with HostFlag
    // set, still answers TRUE.
    return !(remote && pState->HostFlag != 0);
}

LONG GetCustomSizeValue(const UI_STATE* pState, UINT index, LPCWSTR pszKey, PVOID)
{
    CUSTOM_SIZE_ENTRY entry;
    if (pszKey == nullptr || !GetStateCustomSize(pState, index, &entry))
        return 0;
    // Keys match only by exact, case-sensitive content, so "user defined width" falls through to
    // 0.
    const std::u16string_view key(pszKey);
    if (key == kCustomSizeWidthKey)
        return static_cast<LONG>(entry.width);
    if (key == kCustomSizeLengthKey)
        return static_cast<LONG>(entry.length);
    return 0;
}

DWORD GetCustomSizeName(const UI_STATE* pState, UINT index, LPWSTR pszOut)
{
    CUSTOM_SIZE_ENTRY entry;
    if (pszOut == nullptr || !GetStateCustomSize(pState, index, &entry))
        return 0;
    WCHAR name[std::size(entry.name)];
    std::memcpy(name, entry.name, sizeof name);
    name[std::size(name) - 1] = u'\0';   // a stored name may lack its terminator
    // The length stops at the forced terminator at the latest, so the copy below never writes more
    // than the entry's name array holds.
    const std::size_t length = std::u16string_view(name).size();
    std::memcpy(pszOut, name, (length + 1) * sizeof(WCHAR));
    // The count includes the terminator: "Card" writes five characters and returns 5, and an empty
    // name returns 1.
    return static_cast<DWORD>(length + 1);
}

WORD GetCustomSizeUnit(const UI_STATE* pState, UINT index)
{
    CUSTOM_SIZE_ENTRY entry;
    if (!GetStateCustomSize(pState, index, &entry))
        return 0;
    return entry.unit;
}

BOOL SetCustomSizeName(UI_STATE* pState, UINT index, LPCWSTR pszName)
{
    CUSTOM_SIZE_ENTRY* pEntry = StateCustomSizeEntry(pState, index);
    if (pEntry == nullptr)
        return FALSE;
    CopyText(&pEntry->name, pszName);
    return TRUE;
}

BOOL SetCustomSizeValue(UI_STATE* pState, UINT index, LPCWSTR pszKey, DWORD value)
{
    CUSTOM_SIZE_ENTRY* pEntry = StateCustomSizeEntry(pState, index);
    if (pEntry == nullptr || pszKey == nullptr)
        return FALSE;
    const std::u16string_view key(pszKey);
    // Any other key returns FALSE and leaves the entry as it was.
    if (key == kCustomSizeWidthKey)
        pEntry->width = value;
    else if (key == kCustomSizeLengthKey)
        pEntry->length = value;
    else
        return FALSE;
    return TRUE;
}

BOOL SetCustomSizeUnit(UI_STATE* pState, UINT index, WORD unit)
{
    CUSTOM_SIZE_ENTRY* pEntry = StateCustomSizeEntry(pState, index);
    // The unit is checked before the write, so a rejected unit leaves the stored one unchanged.
    if (pEntry == nullptr || (unit != kCustomSizeUnitMm && unit != kCustomSizeUnitInch))
        return FALSE;
    pEntry->unit = unit;
    return TRUE;
}

void LoadCustomPaperSizes(const UI_STATE* pState)
{
    // n is 1-based for CustomPaperIndexToId, while the store's index is n - 1.
    for (UINT n = 1; n <= kCustomSizeCount; ++n) {
        // Zeroed first: when GetCustomSizeName fails it leaves the buffer untouched, so the row
        // gets an empty name along with width and length 0.
        WCHAR name[std::size(CUSTOM_SIZE_ENTRY{}.name)] = {};
        GetCustomSizeName(pState, n - 1, name);
        SetCustomPaperRow(CustomPaperIndexToId(n), static_cast<DWORD>(GetCustomSizeValue(pState, n - 1, kCustomSizeWidthKey, nullptr)),
                          static_cast<DWORD>(GetCustomSizeValue(pState, n - 1, kCustomSizeLengthKey, nullptr)), name);
    }
}

void FormatCustomPaperSizeTexts(const UI_STATE* pState)
{
    for (UINT n = 1; n <= kCustomSizeCount; ++n)
        FormatCustomPaperRowText(CustomPaperIndexToId(n), GetCustomSizeUnit(pState, n - 1));
}
