// intersheet_bounds.cpp - the stored insert lists' numbers brought into the values the sheet offers.
#include "settings/store/intersheet_bounds.h"
#include "settings/paper/feature_ids.h"
#include "settings/paper/option_values.h"
#include "settings/strings/res_library.h"

#include <cstring>
#include <iterator>

namespace {

// The field at pField (of Value's size, at any address of a packed record) moved to the nearest value the
// feature offers. Value says how its bytes read: the entry's numbers are unsigned, 65535 a large size and
// not -1; the index paper's text position is signed.
template <typename Value>
void BoundField(const RES_MODULE_CELL* pCell, WORD wFeature, void* pField)
{
    Value value;
    std::memcpy(&value, pField, sizeof value);
    const auto bounded = static_cast<Value>(NearestFeatureValue(pCell, wFeature, static_cast<LONG>(value)));
    std::memcpy(pField, &bounded, sizeof bounded);
}

// One entry, with the cell's library to ask.
void BoundEntry(const RES_MODULE_CELL* pCell, INTERSHEET_ENTRY* pEntry)
{
    INTERSHEET_ENTRY entry;
    std::memcpy(&entry, pEntry, sizeof entry);
    BoundField<WORD>(pCell, kFeatureInsertBinding, &entry.Binding);
    BoundField<WORD>(pCell, kFeatureTabTextOrient, &entry.TabTextOrient);
    BoundField<WORD>(pCell, kFeatureTabTextAlign, &entry.TabTextAlign);
    BoundField<WORD>(pCell, kFeatureTabTextStyle, &entry.TabTextFontStyle);
    BoundField<WORD>(pCell, kFeatureTabTextSize, &entry.TabTextFontSize);
    // 0 asks for automatic numbering; a number beyond the largest set names no tab.
    const DWORD largest = GetLargestOptionValue(pCell, kFeatureTabIndexNum);
    WORD number = 0;
    std::memcpy(&number, &entry.PrnTabIndexNo, sizeof number);
    if (largest > 0 && number > largest)
        number = static_cast<WORD>(largest);
    std::memcpy(&entry.PrnTabIndexNo, &number, sizeof number);
    std::memcpy(pEntry, &entry, sizeof entry);
}

} // namespace

void BoundInterSheetEntries(INTERSHEET_ENTRY* pEntries, UINT count)
{
    if (pEntries == nullptr)
        return;
    RES_MODULE_CELL* cell = OpenResModule();
    for (UINT i = 0; i < count; ++i)
        BoundEntry(cell, pEntries + i);
    CloseResModule(cell);
}

bool InterSheetPagesEnd(const INTERSHEET_ENTRY& entry)
{
    for (std::size_t i = 0; i < std::size(entry.Page); ++i)
        if (entry.Page[i] == u'\0')
            return true;
    return false;
}

UINT LeaveOutUnendedInterSheetEntries(INTERSHEET_ENTRY* pEntries, UINT count)
{
    if (pEntries == nullptr)
        return 0;
    UINT kept = 0;
    for (UINT i = 0; i < count; ++i) {
        if (!InterSheetPagesEnd(pEntries[i]))
            continue;
        if (kept != i)
            std::memcpy(static_cast<void*>(pEntries + kept), pEntries + i, sizeof *pEntries);
        ++kept;
    }
    if (kept < count)
        std::memset(static_cast<void*>(pEntries + kept), 0, (count - kept) * sizeof *pEntries);
    return kept;
}

void BoundTabTextSetting(TAB_TEXT_SETTING* pSetting)
{
    if (pSetting == nullptr)
        return;
    TAB_TEXT_SETTING setting;
    std::memcpy(&setting, pSetting, sizeof setting);
    RES_MODULE_CELL* cell = OpenResModule();
    BoundField<WORD>(cell, kFeatureTabTextOrient, &setting.TabTextOrient);
    BoundField<WORD>(cell, kFeatureTabTextAlign, &setting.TabTextAlign);
    BoundField<WORD>(cell, kFeatureTabTextStyle, &setting.TabTextFontStyle);
    BoundField<WORD>(cell, kFeatureTabTextSize, &setting.TabTextFontSize);
    CloseResModule(cell);
    std::memcpy(pSetting, &setting, sizeof setting);
}

void BoundIndexPaper(INDEX_PAPER_SETTINGS* pPaper)
{
    if (pPaper == nullptr)
        return;
    INDEX_PAPER_SETTINGS paper;
    std::memcpy(&paper, pPaper, sizeof paper);
    RES_MODULE_CELL* cell = OpenResModule();
    BoundField<BYTE>(cell, kFeatureTabIndexNum, &paper.TabIndexNum);
    BoundField<BYTE>(cell, kFeatureTabTopMargin, &paper.TabTopMargin);
    BoundField<BYTE>(cell, kFeatureTabBottomMargin, &paper.TabBottomMargin);
    BoundField<BYTE>(cell, kFeatureTabIndexSpace, &paper.TabIndexSpace);
    BoundField<SHORT>(cell, kFeatureTabTextPosition, &paper.TabTextPosition);
    CloseResModule(cell);
    std::memcpy(pPaper, &paper, sizeof paper);
}
