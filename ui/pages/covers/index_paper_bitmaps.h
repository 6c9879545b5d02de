#pragma once
// index_paper_bitmaps.h - the ids of the index paper dialog's pictures of the tab paper in the resource library.

#include "win/windows.h"

// The sheet with its tabs and the marks of the gaps, for 2, 3, 4 and 5 or more tabs in a set.
constexpr UINT kIndexSheetTwoTabs = 15880;
constexpr UINT kIndexSheetThreeTabs = 15881;
constexpr UINT kIndexSheetFourTabs = 15882;
constexpr UINT kIndexSheetManyTabs = 15883;
// The mark of the spacing between the first two tabs: its colours (SRCINVERT) and its mask, which carries the
// spacing's label (SRCAND).
constexpr UINT kIndexSpacingImage = 15884;
constexpr UINT kIndexSpacingMask = 15885;
// The tabs left out between the second and the last but one of a set of more than five: image and mask.
constexpr UINT kIndexMoreTabsImage = 15886;
constexpr UINT kIndexMoreTabsMask = 15887;

// Where the picture's parts lie from the picture's top left, in pixels, as the bitmaps are drawn for them.
constexpr LONG kIndexSheetTop = 30;           // the sheet's top and bottom edges
constexpr LONG kIndexSheetBottom = 156;
constexpr LONG kIndexSheetLeft = 20;
constexpr LONG kIndexTabLeft = 100;           // the tabs stand out from the sheet's right edge
constexpr LONG kIndexTabRight = 108;
constexpr LONG kIndexMeasureLabelX = 115;     // the names of the gaps and the spacing, right of their measures
constexpr LONG kIndexPageLabelX = 54;         // the tab numbers, written across the sheet
constexpr LONG kIndexLabelHeight = 12;        // the font of every label

// A set of more than five tabs is shown as five: the first two and the last two numbered, the mark of the
// tabs left out between them.
constexpr int kMaxShownIndexTabs = 5;

// The rows of the picture for the tabs shown (2 to 5): each tab's number is written at its row's top, and its
// tab stands beside it, centred on the number.
constexpr LONG IndexTabBand(int shown)
{
    return 124 / shown;
}
constexpr LONG IndexLabelStep(int shown)
{
    return shown == 2 ? 44 : shown == 3 ? 27 : shown == 4 ? 22 : 18;
}
constexpr LONG IndexLabelTop(int shown, int row)
{
    return (shown == 2 ? 27 : 33) + IndexTabBand(shown) / 2 + row * IndexLabelStep(shown);
}
// The top of the spacing's mark, which stands between the first two tabs.
constexpr LONG IndexSpacingMarkTop(int shown)
{
    return 44 + IndexTabBand(shown) - (shown == 2 ? 30 : shown == 3 ? 24 : shown == 4 ? 21 : 18);
}
static_assert(IndexLabelTop(2, 0) == 58 && IndexLabelTop(5, 4) == 117);
