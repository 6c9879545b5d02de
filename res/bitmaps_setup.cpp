// bitmaps_setup.cpp - the setup page's pictures: the sheets of the N-up and page-order lists, the status
// pictures beside the orientation, sort, collate, blank-page and confidential-output controls, and the
// output-method pictures, drawn on the library's canvas.
//
// Pictures that share a mask share their outline: only what lies inside it differs.
#include "res/bitmap_canvas.h"
#include "ui/pages/setup/setup_bitmaps.h"

#include <utility>

namespace res {
namespace {

// ---- List pictures: a sheet centred in its square, with its pages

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

// The pages of a sheet laid out columns x rows, each a printed page inside a hairline.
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
    return canvas;
}

void DrawNupPictures(BitmapSet& set)
{
    set.AddMask(kBmpNupMaskPortraitSheet, ListSheet(false));
    set.AddMask(kBmpNupMaskLandscapeSheet, ListSheet(true));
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

// Four pages in a grid, visited in order k: across then down, down then across, and the same from the right.
Canvas GridOrder(bool landscapeSheet, UINT k)
{
    Canvas canvas = PagesOnSheet(landscapeSheet, 2, 2);
    const Box sheet = SheetBox(landscapeSheet);
    // (column, row) of the four visits, per order.
    static constexpr POINT kVisits[kGridOrders][4] = {
        {{0, 0}, {1, 0}, {0, 1}, {1, 1}},
        {{0, 0}, {0, 1}, {1, 0}, {1, 1}},
        {{1, 0}, {0, 0}, {1, 1}, {0, 1}},
        {{1, 0}, {1, 1}, {0, 0}, {0, 1}},
    };
    POINT points[4];
    for (int i = 0; i < 4; ++i)
        points[i] = Centre(Cell(sheet, 2, 2, kVisits[k][i].x, kVisits[k][i].y));
    OrderPath(canvas, points, 4);
    return canvas;
}

void DrawOrderPictures(BitmapSet& set)
{
    set.AddMask(kBmpOrderMaskPortraitSheet, ListSheet(false));
    set.AddMask(kBmpOrderMaskLandscapeSheet, ListSheet(true));
    for (int value = 0; value < 2; ++value) {
        set.AddImage(kBmpTwoPageOrder[value][0], TwoPageOrder(true, value == 1));
        set.AddImage(kBmpTwoPageOrder[value][1], TwoPageOrder(false, value == 1));
    }
    for (UINT k = 0; k < kGridOrders; ++k) {
        set.AddImage(kBmpGridOrderPortraitSheet + k, GridOrder(false, k));
        set.AddImage(kBmpGridOrderLandscapeSheet + k, GridOrder(true, k));
    }
}

// ---- Status pictures

// A page seen from the front, with its text as grey lines.
void PrintedPage(Canvas& canvas, LONG left, LONG top, LONG right, LONG bottom, Ink paper)
{
    canvas.Fill(left, top, right, bottom, paper);
    canvas.Frame(left, top, right, bottom, Ink::Black);
    for (LONG y = top + 3; y + 2 < bottom; y += 3)
        canvas.Line(left + 2, y, right - 3 - (y / 3) % 3, y, Ink::Grey);
}

// A capital A standing in the box: the way up of the page.
void LetterA(Canvas& canvas, LONG left, LONG top, LONG right, LONG bottom)
{
    const LONG mid = (left + right) / 2;
    canvas.Line(left, bottom, mid, top, Ink::Blue);
    canvas.Line(mid, top, right, bottom, Ink::Blue);
    canvas.Line((left + mid) / 2, (top + bottom) / 2, (mid + right) / 2, (top + bottom) / 2, Ink::Blue);
}

Canvas Orientation(bool landscape)
{
    Canvas canvas(kOrientationPictureSize, kOrientationPictureSize);
    const LONG cx = landscape ? 28 : 20;
    const LONG cy = landscape ? 20 : 28;
    const LONG left = (kOrientationPictureSize - cx) / 2;
    const LONG top = (kOrientationPictureSize - cy) / 2;
    canvas.Fill(left + 2, top + 2, left + cx + 2, top + cy + 2, Ink::DarkGrey);
    canvas.Fill(left, top, left + cx, top + cy, Ink::White);
    canvas.Frame(left, top, left + cx, top + cy, Ink::Black);
    LetterA(canvas, left + 5, top + 5, left + cx - 6, top + cy - 6);
    return canvas;
}

// Three sheets of a set fanned out, each marked with its page number as dots.
void SheetWithNumber(Canvas& canvas, LONG left, LONG top, int number)
{
    canvas.Fill(left, top, left + 9, top + 12, Ink::White);
    canvas.Frame(left, top, left + 9, top + 12, Ink::Black);
    for (int i = 0; i < number; ++i)
        canvas.Fill(left + 2 + 2 * i, top + 3, left + 3 + 2 * i, top + 5, Ink::Blue);
}

// Two stacks of three sheets: sorted into sets (1 2 3, 1 2 3) or grouped by page (1 1 1, 2 2 2).
Canvas Sort(bool sorted)
{
    Canvas canvas(kStatusPictureWidth, kStatusPictureHeight);
    for (int stack = 0; stack < 2; ++stack)
        for (int sheet = 0; sheet < 3; ++sheet)
            SheetWithNumber(canvas, 2 + stack * 15 + sheet * 2, 2 + sheet * 4, sorted ? sheet + 1 : stack + 1);
    return canvas;
}

// The output of two sets: shifted against each other, parted by a divider, or in one plain stack.
enum class Sets { Shifted, Parted, Plain };

Canvas Collate(Sets sets)
{
    Canvas canvas(kStatusPictureWidth, kStatusPictureHeight);
    switch (sets) {
    case Sets::Shifted:
        PrintedPage(canvas, 3, 10, 21, 21, Ink::White);
        PrintedPage(canvas, 10, 3, 28, 14, Ink::LightBlue);
        canvas.Arrow(3, 6, 8, 6, 2, Ink::Red);
        break;
    case Sets::Parted:
        PrintedPage(canvas, 6, 12, 26, 22, Ink::White);
        canvas.Fill(4, 10, 28, 12, Ink::Orange);
        PrintedPage(canvas, 6, 2, 26, 10, Ink::LightBlue);
        break;
    case Sets::Plain:
        PrintedPage(canvas, 6, 8, 26, 22, Ink::White);
        PrintedPage(canvas, 6, 4, 26, 18, Ink::White);
        break;
    }
    return canvas;
}

// Three sheets fanned out, the middle one blank; suppressed, it is crossed out.
Canvas BlankSuppression(bool suppressed)
{
    Canvas canvas(kStatusPictureWidth, kStatusPictureHeight);
    PrintedPage(canvas, 2, 2, 12, 16, Ink::White);
    canvas.Fill(11, 5, 21, 19, Ink::White);
    canvas.Frame(11, 5, 21, 19, Ink::Black);
    PrintedPage(canvas, 20, 8, 30, 22, Ink::White);
    if (suppressed) {
        canvas.Line(12, 6, 19, 17, Ink::Red);
        canvas.Line(19, 6, 12, 17, Ink::Red);
    }
    return canvas;
}

// A document with a lock, coloured while the output is held for its password.
Canvas Confidential(bool on)
{
    Canvas canvas(kStatusPictureWidth, kStatusPictureHeight);
    PrintedPage(canvas, 2, 1, 18, 22, Ink::White);
    const Ink body = on ? Ink::Orange : Ink::LightGrey;
    canvas.Fill(17, 12, 29, 22, body);
    canvas.Frame(17, 12, 29, 22, Ink::Black);
    canvas.Frame(19, 5, 27, 13, Ink::Black);   // the shackle
    canvas.Fill(20, 6, 26, 12, Ink::Clear);
    canvas.Fill(22, 15, 24, 19, on ? Ink::Black : Ink::Grey);
    return canvas;
}

void DrawStatusPictures(BitmapSet& set)
{
    set.AddMasked(kBmpPortrait.mask, kBmpPortrait.image, Orientation(false));
    set.AddMasked(kBmpLandscape.mask, kBmpLandscape.image, Orientation(true));
    set.AddMask(kBmpSortOn.mask, Sort(true));
    set.AddImage(kBmpSortOn.image, Sort(true));
    set.AddImage(kBmpSortOff.image, Sort(false));
    set.AddMasked(kBmpCollateOffset.mask, kBmpCollateOffset.image, Collate(Sets::Shifted));
    set.AddMasked(kBmpCollateOn.mask, kBmpCollateOn.image, Collate(Sets::Parted));
    set.AddMasked(kBmpCollateOff.mask, kBmpCollateOff.image, Collate(Sets::Plain));
    set.AddMask(kBmpBlankSuppressOn.mask, BlankSuppression(true));
    set.AddImage(kBmpBlankSuppressOn.image, BlankSuppression(true));
    set.AddImage(kBmpBlankSuppressOff.image, BlankSuppression(false));
    set.AddMask(kBmpConfidentialOn.mask, Confidential(true));
    set.AddImage(kBmpConfidentialOn.image, Confidential(true));
    set.AddImage(kBmpConfidentialOff.image, Confidential(false));
}

// Output methods: print, proof, hold, confidential, store.
Canvas OutputMethod(UINT k)
{
    Canvas canvas(kListPictureSize, kListPictureSize);
    switch (k) {
    case 0:   // the printer with a sheet coming out
        canvas.Fill(2, 8, 22, 18, Ink::Grey);
        canvas.Frame(2, 8, 22, 18, Ink::Black);
        PrintedPage(canvas, 6, 2, 18, 10, Ink::White);
        PrintedPage(canvas, 6, 15, 18, 23, Ink::White);
        break;
    case 1:   // one sheet checked
        PrintedPage(canvas, 4, 2, 18, 22, Ink::White);
        canvas.Line(10, 14, 13, 18, Ink::Green);
        canvas.Line(13, 18, 21, 6, Ink::Green);
        break;
    case 2:   // held: a sheet behind a bar
        PrintedPage(canvas, 4, 2, 18, 22, Ink::White);
        canvas.Fill(2, 10, 22, 14, Ink::Red);
        break;
    case 3:   // confidential: a lock
        canvas.Fill(5, 11, 19, 22, Ink::Orange);
        canvas.Frame(5, 11, 19, 22, Ink::Black);
        canvas.Frame(8, 3, 16, 12, Ink::Black);
        canvas.Fill(11, 14, 13, 19, Ink::Black);
        break;
    default:  // stored on the printer's disk
        canvas.Ellipse(3, 4, 21, 20, Ink::Grey, Ink::Black);
        canvas.Ellipse(9, 10, 15, 14, Ink::White, Ink::Black);
        break;
    }
    return canvas;
}

void DrawOutputMethodPictures(BitmapSet& set)
{
    for (UINT k = 0; k < kOutputMethodPictures; ++k)
        set.AddMasked(kBmpOutputMethods + 2 * k + 1, kBmpOutputMethods + 2 * k, OutputMethod(k));
}

} // namespace

void DrawSetupPictures(BitmapSet& set)
{
    DrawNupPictures(set);
    DrawOrderPictures(set);
    DrawStatusPictures(set);
    DrawOutputMethodPictures(set);
}

} // namespace res
