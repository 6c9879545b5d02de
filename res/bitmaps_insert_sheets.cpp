// bitmaps_insert_sheets.cpp - the row icons of the insert-sheet list, drawn on the library's canvas: a sheet
// inserted before or after its page, printed pages one- or two-sided, index paper with its tab (dark when it
// carries a text) and a chapter's first page. Each lies on the key colour, which the list makes transparent.
#include "res/bitmap_canvas.h"
#include "ui/pages/covers/insert_list_bitmaps.h"

namespace res {
namespace {

constexpr LONG kSize = kInsertRowIconSize;
constexpr Ink kKey = Ink::Green;   // kInsertRowIconKey

enum class Sheet { Blank, Printed };
enum class Tab { None, Empty, Text };

constexpr LONG kSheetWidth = 10;
constexpr LONG kTabOut = 3;   // how far an index tab stands out of its page

// A page, blank or with lines of text, and its index tab at the right edge.
void DrawSheet(Canvas& canvas, LONG left, LONG top, LONG width, Sheet sheet, Tab tab)
{
    const LONG right = left + width;
    const LONG bottom = top + 14;
    canvas.Fill(left, top, right, bottom, Ink::White);
    canvas.Frame(left, top, right, bottom, Ink::Black);
    if (sheet == Sheet::Printed)
        for (LONG y = top + 3; y < bottom - 2; y += 2)
            canvas.Line(left + 2, y, right - 3, y, Ink::DarkGrey);
    if (tab == Tab::None)
        return;
    canvas.Fill(right - 1, top + 2, right + kTabOut, top + 7, tab == Tab::Text ? Ink::Blue : Ink::LightBlue);
    canvas.Frame(right - 1, top + 2, right + kTabOut, top + 7, Ink::Black);
}

// An arrow along the left edge, its head whole within the icon: up for a sheet that comes before its page,
// down for one after it.
constexpr LONG kArrowX = 1;
constexpr LONG kArrowHead = 1;
void DrawPlace(Canvas& canvas, bool before)
{
    if (before)
        canvas.Arrow(kArrowX, 13, kArrowX, 3, kArrowHead, Ink::Red);
    else
        canvas.Arrow(kArrowX, 3, kArrowX, 13, kArrowHead, Ink::Red);
}

Canvas Icon()
{
    return Canvas(kSize, kSize, kKey);
}

Canvas InsertedSheet(bool before, bool sheetOfItsOwn, Tab tab)
{
    // The sheet a pixel clear of the arrow's head, its tab within the icon.
    constexpr LONG left = kArrowX + kArrowHead + 2;
    constexpr LONG width = kSize - kTabOut - left;
    Canvas canvas = Icon();
    DrawSheet(canvas, left, 1, width, sheetOfItsOwn ? Sheet::Blank : Sheet::Printed, tab);
    DrawPlace(canvas, before);
    return canvas;
}

Canvas PrintedPages(bool twoSided, Tab tab)
{
    Canvas canvas = Icon();
    if (twoSided)
        DrawSheet(canvas, 4, 0, kSheetWidth, Sheet::Printed, Tab::None);
    DrawSheet(canvas, 2, twoSided ? 2 : 1, kSheetWidth, Sheet::Printed, tab);
    return canvas;
}

Canvas ChapterStart()
{
    Canvas canvas = PrintedPages(false, Tab::None);
    const POINT ribbon[] = {{9, 0}, {12, 0}, {12, 6}, {10, 4}, {9, 6}};
    canvas.Polygon(ribbon, 5, Ink::Red, Ink::Red);
    return canvas;
}

} // namespace

void DrawInsertListIcons(BitmapSet& set)
{
    const Canvas icons[kInsertRowIconCount] = {
        InsertedSheet(true, false, Tab::None),    // inserted before the page
        InsertedSheet(true, true, Tab::None),     // a sheet of its own before the page
        InsertedSheet(false, false, Tab::None),   // inserted after the page
        InsertedSheet(true, false, Tab::Empty),   // the same three on index paper
        InsertedSheet(true, true, Tab::Empty),
        InsertedSheet(false, false, Tab::Empty),
        InsertedSheet(true, false, Tab::Text),    // and with a tab text
        InsertedSheet(true, true, Tab::Text),
        InsertedSheet(false, false, Tab::Text),
        PrintedPages(false, Tab::None),           // one-sided pages
        PrintedPages(true, Tab::None),            // two-sided pages
        PrintedPages(false, Tab::Empty),          // pages on index paper
        PrintedPages(false, Tab::Text),           // and with a tab text
        ChapterStart(),
    };
    for (UINT i = 0; i < kInsertRowIconCount; ++i)
        set.Add(kFirstInsertRowIcon + i, icons[i]);
}

} // namespace res
