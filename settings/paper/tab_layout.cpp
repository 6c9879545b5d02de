// tab_layout.cpp - index-tab sheets: their sizes, the places of their tabs and of the tabs' texts.
#include "settings/paper/tab_layout.h"

#include <algorithm>

namespace {

constexpr TAB_SHEET kTabSheetA4 = {2100, 2970, 2220, 60};
constexpr TAB_SHEET kTabSheetLetter = {2159, 2794, 2286, 63};

// Where tab index starts along the sheet's length, and how long each tab is: what the margins and gaps leave of
// the length, shared out and rounded.
struct TAB_SPAN {
    LONGLONG start;
    LONGLONG length;
};

TAB_SPAN TabSpan(const TAB_SHEET& sheet, LONG count, LONG index, LONG start, LONG gap, LONG end)
{
    const LONGLONG length = sheet.length;
    const LONGLONG tab = (length + count / 2 - 10LL * start - 10LL * end - (count - 1LL) * 10 * gap) / count;
    return {10LL * start + index * (10LL * gap + tab), tab};
}

} // namespace

const TAB_SHEET& FindTabSheet(WORD paperCode)
{
    return paperCode == kTabPaperA4 ? kTabSheetA4 : kTabSheetLetter;
}

BOOL TabPosition(LONG direction, WORD paperCode, LONG count, LONG index, LONG start, LONG gap, LONG end,
                 LONG offset, LONG alignment, LONG textExtent, LONG side, POINTL* pptl)
{
    if (pptl == nullptr)
        return FALSE;
    if (count <= 0) {
        *pptl = POINTL{0, 0};
        return FALSE;
    }
    const TAB_SHEET& sheet = FindTabSheet(paperCode);
    const TAB_SPAN span = TabSpan(sheet, count, index, start, gap, end);
    LONGLONG along = span.start;
    if (alignment == 2)
        along += span.length / 2;
    else if (alignment == 3)
        along += span.length;
    const LONGLONG inset = 10LL * offset + sheet.textInset;
    const LONGLONG extent = LONGLONG{textExtent} * 254 / 144;
    const LONGLONG across = sheet.width + (side == 1 ? inset - extent : inset + extent);
    if (direction == 1)
        *pptl = POINTL{static_cast<LONG>(across), static_cast<LONG>(along)};
    else
        *pptl = POINTL{static_cast<LONG>(sheet.length - along), static_cast<LONG>(across)};
    return TRUE;
}

BOOL TabRect(LONG direction, WORD paperCode, LONG count, LONG index, LONG start, LONG gap, LONG end, RECTL* prcl)
{
    if (prcl == nullptr)
        return FALSE;
    if (count <= 0) {
        *prcl = RECTL{0, 0, 0, 0};
        return FALSE;
    }
    const TAB_SHEET& sheet = FindTabSheet(paperCode);
    const TAB_SPAN span = TabSpan(sheet, count, index, start, gap, end);
    const auto from = static_cast<LONG>(span.start);
    const auto to = static_cast<LONG>(span.start + span.length);
    if (direction == 1)
        *prcl = RECTL{sheet.width, from, sheet.tabWidth, to};
    else
        *prcl = RECTL{sheet.length - to, sheet.width, sheet.length - from, sheet.tabWidth};
    return TRUE;
}

BOOL FindTabTextPlace(const INDEX_PAPER_SETTINGS& paper, LONG strip, LONG tabNumber, LONG direction, LONG alignment,
                  LONG points, TAB_TEXT_PLACE* pPlace)
{
    if (pPlace == nullptr)
        return FALSE;
    *pPlace = {};
    const LONG count = paper.TabIndexNum;
    const LONG index = std::clamp<LONG>(tabNumber - 1, 0, std::max<LONG>(count - 1, 0));
    const LONG side = direction == 1 ? 1 : 2;
    // The captured text's body grows from its place outwards for direction 1 and back towards the sheet for the
    // turned directions 2 and 3, whose place therefore lies further out by the text's size.
    if (!TabPosition(strip, paper.TabPaperSize, count, index, paper.TabTopMargin, paper.TabIndexSpace,
                     paper.TabBottomMargin, paper.TabTextPosition, alignment, points, side, &pPlace->place))
        return FALSE;
    return TabRect(strip, paper.TabPaperSize, count, index, paper.TabTopMargin, paper.TabIndexSpace,
                   paper.TabBottomMargin, &pPlace->tab);
}
