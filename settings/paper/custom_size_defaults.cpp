// custom_size_defaults.cpp - the default user-defined sizes and their lookup.
#include "settings/paper/custom_size_defaults.h"
#include "settings/paper/custom_size_entry.h"
#include "settings/strings/string_ids.h"

#include <iterator>

// 8267 thousandths of an inch is 210 mm, shown in millimetres.
constexpr DEFAULT_CUSTOM_SIZE kDefaultCustomSizes[] = {
    {8267, 8267, 1, 0, kIdsCustomSize1},
    {8267, 8267, 1, 0, kIdsCustomSize2},
    {8267, 8267, 1, 0, kIdsCustomSize3},
    {8267, 8267, 1, 0, kIdsCustomSize4},
    {8267, 8267, 1, 0, kIdsCustomSize5},
    {8267, 8267, 1, 0, kIdsCustomSize6},
    {8267, 8267, 1, 0, kIdsCustomSize7},
    {8267, 8267, 1, 0, kIdsCustomSize8},
    {8267, 8267, 1, 0, kIdsCustomSize9},
    {8267, 8267, 1, 0, kIdsCustomSize10},
    {   0,    0, 0, 0,     0},   // terminator
};
// Size number n (1-based) reads row n - 1, and the extra row ends the table.
static_assert(std::size(kDefaultCustomSizes) == kCustomSizeCount + 1, "one row per size and the terminator");
static_assert(kDefaultCustomSizes[kCustomSizeCount].nameStringId == 0, "terminator must be last");

const DEFAULT_CUSTOM_SIZE* GetDefaultCustomSizeTable()
{
    return kDefaultCustomSizes;
}

const DEFAULT_CUSTOM_SIZE* FindDefaultCustomSize(UINT number)
{
    // Numbers are 1-based, so 0 and anything past kCustomSizeCount give null, which GetCustomSize
    // reports as failure.
    if (number < 1 || number > kCustomSizeCount)
        return nullptr;
    // Number 1 gives row 0 and number kCustomSizeCount the last size row, never the terminator.
    return &kDefaultCustomSizes[number - 1];
}
