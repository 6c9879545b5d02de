#pragma once
// nup_cell_order.h - the order in which the pages of an N-up sheet fill its cells, by lpOrder. The job places
// its pages by it, and the pictures that show an order (the order list's pictures, the preview's arrows) are
// drawn from it, so that what the user is shown is what the printer gets. Cells are numbered row by row from
// the sheet's top left. Kept in the header, as constant data, for the resource library that draws the pictures.

#include "win/windef.h"

#include <iterator>

// Which sheets a row of the table serves: a sheet of six cells has three of them across when it lies landscape
// (its longer side across), two when it stands portrait.
enum class NupSheetKind : BYTE { Any, Landscape, Other };

struct NUP_CELL_ORDER_ROW {
    BYTE         cells;       // 0 ends the table
    NupSheetKind sheet;
    BYTE         lpOrder;
    BYTE         cell[16];    // the cell of the sheet's page i (0-based); the first `cells` entries count
};

// lpOrder 4, 5 and 6 on sheets of 4, 6, 9 and 16 cells; lpOrder 3 takes the cells as they are numbered.
inline constexpr NUP_CELL_ORDER_ROW kNupCellOrders[] = {
    { 4, NupSheetKind::Any,       4, {1, 0, 3, 2}},
    { 4, NupSheetKind::Any,       5, {0, 2, 1, 3}},
    { 4, NupSheetKind::Any,       6, {1, 3, 0, 2}},
    { 6, NupSheetKind::Landscape, 4, {2, 1, 0, 5, 4, 3}},
    { 6, NupSheetKind::Landscape, 5, {0, 3, 1, 4, 2, 5}},
    { 6, NupSheetKind::Landscape, 6, {2, 5, 1, 4, 0, 3}},
    { 6, NupSheetKind::Other,     4, {1, 0, 3, 2, 5, 4}},
    { 6, NupSheetKind::Other,     5, {0, 2, 4, 1, 3, 5}},
    { 6, NupSheetKind::Other,     6, {1, 3, 5, 0, 2, 4}},
    { 9, NupSheetKind::Any,       4, {2, 1, 0, 5, 4, 3, 8, 7, 6}},
    { 9, NupSheetKind::Any,       5, {0, 3, 6, 1, 4, 7, 2, 5, 8}},
    { 9, NupSheetKind::Any,       6, {2, 5, 8, 1, 4, 7, 0, 3, 6}},
    {16, NupSheetKind::Any,       4, {3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12}},
    {16, NupSheetKind::Any,       5, {0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15}},
    {16, NupSheetKind::Any,       6, {3, 7, 11, 15, 2, 6, 10, 14, 1, 5, 9, 13, 0, 4, 8, 12}},
    { 0, NupSheetKind::Any,       0, {}},   // terminator
};
static_assert(kNupCellOrders[std::size(kNupCellOrders) - 1].cells == 0, "terminator must be last");

// Every row is a permutation of its sheet's cells: a page never lands outside the sheet or on another page.
constexpr bool AllNupCellOrdersArePermutations()
{
    for (const NUP_CELL_ORDER_ROW& row : kNupCellOrders) {
        unsigned seen = 0;
        for (BYTE i = 0; i < row.cells; ++i) {
            if (row.cells > 16 || row.cell[i] >= row.cells || (seen & (1u << row.cell[i])) != 0)
                return false;
            seen |= 1u << row.cell[i];
        }
    }
    return true;
}
static_assert(AllNupCellOrdersArePermutations(), "each order places every page of a sheet in its own cell");

// The row for a sheet of that many cells, the lpOrder, and whether the sheet lies landscape; null when no row
// holds them.
constexpr const NUP_CELL_ORDER_ROW* FindNupCellOrder(DWORD cells, BYTE lpOrder, bool landscapeSheet)
{
    for (const NUP_CELL_ORDER_ROW* row = kNupCellOrders; row->cells != 0; ++row) {
        const bool serves =
            row->sheet == NupSheetKind::Any || (row->sheet == NupSheetKind::Landscape) == landscapeSheet;
        if (row->cells == cells && row->lpOrder == lpOrder && serves)
            return row;
    }
    return nullptr;
}

// The cell of a sheet of `cells` cells (2 or more) that takes its page `index` (0-based) in lpOrder, on a sheet
// lying landscape or standing portrait: two cells
// are filled forwards for lpOrder 1 and backwards for any other value; more cells as numbered for lpOrder 3, by
// the table for 4 to 6, and not at all (every page in cell 0) for other values.
constexpr DWORD NupCellOfPage(DWORD cells, BYTE lpOrder, bool landscapeSheet, DWORD index)
{
    if (cells == 2)
        return lpOrder == 1 ? index : 1 - index;
    if (lpOrder == 3)
        return index;
    const NUP_CELL_ORDER_ROW* row = FindNupCellOrder(cells, lpOrder, landscapeSheet);
    return row != nullptr ? row->cell[index] : 0;
}

// The order a layout takes when the layout is chosen: one page a sheet and the booklet (lpLayout 1 and 8) take the
// plain orders 1 and 2, several pages a sheet the cell orders 3 to 6, since any other order leaves every page of
// such a sheet in its first cell. An order already of the layout's kind is kept.
constexpr WORD OrderForLayout(WORD lpLayout, WORD lpOrder)
{
    const bool single = lpLayout == 1 || lpLayout == 8;
    if (single && lpOrder >= 3 && lpOrder <= 6)
        return 1;
    if (!single && (lpOrder == 1 || lpOrder == 2))
        return 3;
    return lpOrder;
}
