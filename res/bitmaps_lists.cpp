// bitmaps_lists.cpp - the pictures of the owner-drawn lists the setup and finishing pages show: pages per
// sheet, page order and one sheet, each a sheet centred in its square with what lies on it, drawn on the
// library's canvas over the mask of its sheet.
#include "res/bitmap_canvas.h"
#include "settings/devmode/nup_cell_order.h"
#include "ui/pages/common/picture_list_bitmaps.h"

#include <utility>

namespace res {
namespace {

struct Box {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};

Box SheetBox(bool landscapeSheet)
{
    const LONG cx = landscapeSheet ? kListSheetLong : kListSheetShort;
    const LONG cy = landscapeSheet ? kListSheetShort : kListSheetLong;
    const LONG left = (kListPictureSize - cx) / 2;
    const LONG top = (kListPictureSize - cy) / 2;
    return {left, top, left + cx, top + cy};
}

Canvas ListSheet(bool landscapeSheet)
{
    Canvas canvas(kListPictureSize, kListPictureSize);
    const Box sheet = SheetBox(landscapeSheet);
    canvas.Fill(sheet.left, sheet.top, sheet.right, sheet.bottom, Ink::White);
    canvas.Frame(sheet.left, sheet.top, sheet.right, sheet.bottom, Ink::DarkGrey);
    return canvas;
}

// Cell (column, row) of a grid of columns x rows inside the sheet's frame.
Box Cell(const Box& sheet, LONG columns, LONG rows, LONG column, LONG row)
{
    const LONG width = sheet.right - sheet.left - 2;
    const LONG height = sheet.bottom - sheet.top - 2;
    return {sheet.left + 1 + width * column / columns, sheet.top + 1 + height * row / rows,
            sheet.left + 1 + width * (column + 1) / columns, sheet.top + 1 + height * (row + 1) / rows};
}

POINT Centre(const Box& box)
{
    return {(box.left + box.right - 1) / 2, (box.top + box.bottom - 1) / 2};
}

// The pages of a sheet laid out columns x rows, each a printed page inside a hairline, with a dark line where
// two pages meet: the lines, like the sheet's frame, still show where a disabled list embosses its picture's dark
// pixels alone.
Canvas PagesOnSheet(bool landscapeSheet, LONG columns, LONG rows)
{
    Canvas canvas = ListSheet(landscapeSheet);
    const Box sheet = SheetBox(landscapeSheet);
    for (LONG row = 0; row < rows; ++row)
        for (LONG column = 0; column < columns; ++column) {
            const Box cell = Cell(sheet, columns, rows, column, row);
            canvas.Fill(cell.left, cell.top, cell.right, cell.bottom, Ink::LightBlue);
            canvas.Frame(cell.left, cell.top, cell.right, cell.bottom, Ink::Grey);
        }
    for (LONG column = 1; column < columns; ++column) {
        const LONG x = Cell(sheet, columns, rows, column, 0).left;
        canvas.Line(x, sheet.top + 1, x, sheet.bottom - 2, Ink::DarkGrey);
    }
    for (LONG row = 1; row < rows; ++row) {
        const LONG y = Cell(sheet, columns, rows, 0, row).top;
        canvas.Line(sheet.left + 1, y, sheet.right - 2, y, Ink::DarkGrey);
    }
    return canvas;
}

void DrawNupPictures(BitmapSet& set)
{
    set.AddMask(kBmpSheetMaskPortrait, ListSheet(false));
    set.AddMask(kBmpSheetMaskLandscape, ListSheet(true));
    for (const NUP_PICTURE_ROW* row = kNupPictures; row->wLayout != 0; ++row) {
        // Portrait pages: the row's grid on its sheet; landscape pages turn both.
        const bool turned = row->fTurned != FALSE;
        set.AddImage(row->imagePortrait, PagesOnSheet(turned, row->bPagesAcross, row->bPagesDown));
        set.AddImage(row->imageLandscape, PagesOnSheet(!turned, row->bPagesDown, row->bPagesAcross));
    }
}

// The order of the pages: a line from centre to centre with a mark where it starts.
void OrderPath(Canvas& canvas, const POINT* points, int count)
{
    canvas.Fill(points[0].x - 1, points[0].y - 1, points[0].x + 2, points[0].y + 2, Ink::Red);
    for (int i = 1; i < count; ++i)
        canvas.Line(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, Ink::Blue);
    const POINT last = points[count - 1];
    canvas.Fill(last.x - 1, last.y - 1, last.x + 2, last.y + 2, Ink::Blue);
}

// Two pages: side by side on a landscape sheet (portrait pages), one above the other on a portrait sheet.
Canvas TwoPageOrder(bool portraitPages, bool reversed)
{
    const bool landscapeSheet = portraitPages;
    Canvas canvas = PagesOnSheet(landscapeSheet, portraitPages ? 2 : 1, portraitPages ? 1 : 2);
    const Box sheet = SheetBox(landscapeSheet);
    POINT ends[2] = {Centre(Cell(sheet, portraitPages ? 2 : 1, portraitPages ? 1 : 2, 0, 0)),
                     Centre(Cell(sheet, portraitPages ? 2 : 1, portraitPages ? 1 : 2, portraitPages ? 1 : 0,
                                 portraitPages ? 0 : 1))};
    if (reversed)
        std::swap(ends[0], ends[1]);
    OrderPath(canvas, ends, 2);
    return canvas;
}

// Four pages in a grid, visited as the printer fills the cells of a 4-page sheet for lpOrder 3 + k: right then
// down, left then down (from the right), down then right, down then left.
Canvas GridOrder(bool landscapeSheet, UINT k)
{
    Canvas canvas = PagesOnSheet(landscapeSheet, 2, 2);
    const Box sheet = SheetBox(landscapeSheet);
    POINT points[4];
    for (DWORD i = 0; i < 4; ++i) {
        const DWORD cell = NupCellOfPage(4, static_cast<BYTE>(3 + k), landscapeSheet, i);
        points[i] = Centre(Cell(sheet, 2, 2, static_cast<LONG>(cell % 2), static_cast<LONG>(cell / 2)));
    }
    OrderPath(canvas, points, 4);
    return canvas;
}

void DrawOrderPictures(BitmapSet& set)
{
    set.AddMask(kBmpOrderMaskPortraitSheet, ListSheet(false));
    set.AddMask(kBmpOrderMaskLandscapeSheet, ListSheet(true));
    for (BYTE value = 1; value <= 2; ++value) {
        const bool reversed = NupCellOfPage(2, value, false, 0) != 0;
        set.AddImage(kBmpTwoPageOrder[value - 1][0], TwoPageOrder(true, reversed));
        set.AddImage(kBmpTwoPageOrder[value - 1][1], TwoPageOrder(false, reversed));
    }
    for (UINT k = 0; k < kGridOrders; ++k) {
        set.AddImage(kBmpGridOrderPortraitSheet + k, GridOrder(false, k));
        set.AddImage(kBmpGridOrderLandscapeSheet + k, GridOrder(true, k));
    }
}

// One original filling the sheet, or two side by side along its longer side: a framed page with its text as
// grey lines.
Canvas Originals(bool landscapeSheet, int originals)
{
    Canvas canvas = ListSheet(landscapeSheet);
    const Box sheet = SheetBox(landscapeSheet);
    const LONG columns = originals > 1 && landscapeSheet ? 2 : 1;
    const LONG rows = originals > 1 && !landscapeSheet ? 2 : 1;
    for (LONG row = 0; row < rows; ++row)
        for (LONG column = 0; column < columns; ++column) {
            const Box cell = Cell(sheet, columns, rows, column, row);
            canvas.Frame(cell.left + 1, cell.top + 1, cell.right - 1, cell.bottom - 1, Ink::Blue);
            for (LONG y = cell.top + 3; y < cell.bottom - 2; y += 2)
                canvas.Line(cell.left + 3, y, cell.right - 4, y, Ink::Grey);
        }
    return canvas;
}

void DrawOneSheetPictures(BitmapSet& set)
{
    // Over the N-up list's sheet masks.
    set.AddImage(kBmpOneOriginalLandscapeSheet, Originals(true, 1));
    set.AddImage(kBmpOneOriginalPortraitSheet, Originals(false, 1));
    set.AddImage(kBmpTwoOriginalsLandscapeSheet, Originals(true, 2));
    set.AddImage(kBmpTwoOriginalsPortraitSheet, Originals(false, 2));
}

} // namespace

void DrawListPictures(BitmapSet& set)
{
    DrawNupPictures(set);
    DrawOrderPictures(set);
    DrawOneSheetPictures(set);
}

} // namespace res
