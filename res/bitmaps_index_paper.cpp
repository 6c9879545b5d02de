// bitmaps_index_paper.cpp - the pictures of the index paper dialog: the index sheet with the tabs of a set and
// the marks of its gaps, the mark of the spacing between two tabs, and the mark of the tabs a long set leaves
// out, drawn on the library's canvas where the dialog's picture places them.
#include "res/bitmap_canvas.h"
#include "ui/pages/covers/index_paper_bitmaps.h"

#include <algorithm>

namespace res {
namespace {

constexpr LONG kSheetWidth = 178;
constexpr LONG kSheetHeight = 176;
constexpr LONG kTabHalf = 5;                // a tab is 10 pixels high, centred on its number
// The red measures stand between the tabs and the names the dialog writes beside them, a pixel clear of both
// with their ticks.
constexpr LONG kTick = 2;
constexpr LONG kMarkX = kIndexMeasureLabelX - kTick - 2;
static_assert(kMarkX - kTick > kIndexTabRight, "a measure's ticks stand clear of the tabs");

// A red measure from y0 to y1 at x, with its end ticks.
void Measure(Canvas& canvas, LONG x, LONG y0, LONG y1)
{
    canvas.Line(x, y0, x, y1, Ink::Red);
    canvas.Line(x - kTick, y0, x + kTick, y0, Ink::Red);
    canvas.Line(x - kTick, y1, x + kTick, y1, Ink::Red);
}

LONG TabCentre(int shown, int row)
{
    return IndexLabelTop(shown, row) + kIndexLabelHeight / 2;
}

// The sheet with `shown` tabs along its right edge, the gaps above the first and below the last measured, a
// line of text on each tab, and under the sheet the measure of the text's place on its tab.
Canvas IndexSheet(int shown)
{
    Canvas canvas(kSheetWidth, kSheetHeight);
    canvas.Fill(kIndexSheetLeft, kIndexSheetTop, kIndexTabLeft, kIndexSheetBottom, Ink::White);
    canvas.Frame(kIndexSheetLeft, kIndexSheetTop, kIndexTabLeft + 1, kIndexSheetBottom, Ink::Black);
    for (LONG y = kIndexSheetTop + 8; y < kIndexSheetBottom - 6; y += 6)
        canvas.Line(kIndexSheetLeft + 5, y, kIndexSheetLeft + 26, y, Ink::LightGrey);
    for (int row = 0; row < shown; ++row) {
        const LONG centre = TabCentre(shown, row);
        canvas.Fill(kIndexTabLeft, centre - kTabHalf, kIndexTabRight, centre + kTabHalf, Ink::LightBlue);
        canvas.Frame(kIndexTabLeft, centre - kTabHalf, kIndexTabRight, centre + kTabHalf, Ink::Black);
        canvas.Line(kIndexTabLeft + 2, centre, kIndexTabRight - 3, centre, Ink::DarkGrey);
    }
    Measure(canvas, kMarkX, kIndexSheetTop, TabCentre(shown, 0) - kTabHalf);
    Measure(canvas, kMarkX, TabCentre(shown, shown - 1) + kTabHalf - 1, kIndexSheetBottom - 1);
    const LONG y = kIndexSheetBottom + 2;
    canvas.Arrow(kIndexTabLeft + 5, y, kIndexTabLeft - 4, y, 3, Ink::Red);
    canvas.Arrow(kIndexTabLeft + 5, y, kIndexTabRight + 6, y, 3, Ink::Red);
    return canvas;
}

// The spacing's measure, from the first tab's foot to the second tab's head; the dialog writes its name into
// the mask beside it.
Canvas SpacingMark()
{
    Canvas canvas(66, 18);
    Measure(canvas, kMarkX - kIndexTabLeft, 5, 14);
    return canvas;
}

// The tabs left out: the middle row's tab covered, three dots in its place.
Canvas MoreTabsMark()
{
    Canvas canvas(32, 14);
    canvas.Fill(20, 0, 31, 14, Ink::White);
    for (LONG y = 2; y < 14; y += 4)
        canvas.Fill(25, y, 27, y + 2, Ink::Red);
    return canvas;
}

} // namespace

void DrawIndexPaperPictures(BitmapSet& set)
{
    const UINT sheets[] = {kIndexSheetTwoTabs, kIndexSheetThreeTabs, kIndexSheetFourTabs, kIndexSheetManyTabs};
    for (int shown = 2; shown <= kMaxShownIndexTabs; ++shown)
        set.Add(sheets[shown - 2], IndexSheet(shown));
    set.AddMasked(kIndexSpacingMask, kIndexSpacingImage, SpacingMark());
    set.AddMasked(kIndexMoreTabsMask, kIndexMoreTabsImage, MoreTabsMark());
}

} // namespace res
