#pragma once
// table_rows.h - counting the rows of a static table that ends in a terminator row, and finding a feature's
// first row in one of the feature tables (rows with a wFeature, each feature's rows consecutive).

#include "win/windef.h"

#include <array>
#include <cstddef>

// The number of rows before the terminator; isEnd(row) names the terminator.
template <typename Row, typename IsEnd>
constexpr std::size_t CountTableRows(const Row* pRows, IsEnd isEnd)
{
    std::size_t count = 0;
    while (!isEnd(pRows[count]))
        ++count;
    return count;
}

// Feature ids of the tables lie below this.
constexpr WORD kFeatureIdLimit = 256;
constexpr WORD kNoFirstRow = 0xFFFF;

// Each feature's first row index in a table of Count rows before its terminator (kNoFirstRow: none), made at
// compile time. Every setting of every devmode check looks its feature up, so a walk over the table per look-up
// was a large part of making a device context or a document devmode.
template <typename Row, std::size_t Count>
constexpr std::array<WORD, kFeatureIdLimit> FirstRowIndex(const Row (&rows)[Count])
{
    std::array<WORD, kFeatureIdLimit> first{};
    for (WORD& at : first)
        at = kNoFirstRow;
    for (std::size_t i = 0; i + 1 < Count; ++i) {
        if (rows[i].wFeature >= kFeatureIdLimit)
            throw "a feature id at or above kFeatureIdLimit";   // not a constant expression: the build stops
        if (first[rows[i].wFeature] == kNoFirstRow)
            first[rows[i].wFeature] = static_cast<WORD>(i);
    }
    return first;
}

// The first row of the feature in the table, or null, by its index.
template <typename Row, std::size_t Count>
const Row* FirstRowOf(const Row (&rows)[Count], const std::array<WORD, kFeatureIdLimit>& index, WORD wFeature)
{
    if (wFeature >= kFeatureIdLimit || index[wFeature] == kNoFirstRow)
        return nullptr;
    return &rows[index[wFeature]];
}
