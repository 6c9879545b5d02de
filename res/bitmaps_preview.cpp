// bitmaps_preview.cpp - the pictures of the page previews, drawn plainly: the sheet and the printed pages on it,
// the finishing marks, the finishing strip's icons and the printer with its units.
// The previews place these pictures by fixed offsets, so the sizes here are part of the picture: the layout
// sheet is 68 x 96 pixels upright (96 x 68 turned) and the paper 2 pixels larger for its shadow; each mark is
// sized to land inside the sheet at the place it is blitted to; every part of the machine shares one canvas,
// centred on one point, so that the parts line up.
#include "res/bitmap_canvas.h"

#include "settings/devmode/nup_cell_order.h"
#include "ui/pages/common/preview_bitmap_ids.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace res {
namespace {

constexpr UINT P = kPortraitSheet;
constexpr UINT L = kLandscapeSheet;
constexpr UINT kOrientations[] = {P, L};

constexpr SIZE kSheet[kSheetOrientations] = {{68, 96}, {96, 68}};
constexpr LONG kShadow = 2;
// Where the printed pages lie on the sheet: one original, and each of two (portrait: one above the other).
constexpr RECT kPagesArea[kSheetOrientations] = {{8, 9, 60, 87}, {9, 8, 87, 60}};
constexpr SIZE kTwoPagesArea[kSheetOrientations] = {{52, 35}, {35, 52}};
// The border masks of two originals begin 2 pixels before their pages.
constexpr LONG kTwoBorderInset = 2;

// ---- Drawing helpers ----

RECT Box(LONG left, LONG top, LONG right, LONG bottom)
{
    return {left, top, right, bottom};
}

LONG Width(const RECT& r) { return r.right - r.left; }
LONG Height(const RECT& r) { return r.bottom - r.top; }

// A 3 x 5 pixel font for the digits and the few signs the pictures write; rows top-down, bit 2 the left column.
struct GLYPH {
    char ch;
    BYTE rows[5];
};
constexpr GLYPH kGlyphs[] = {
    {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}}, {'2', {7, 1, 7, 4, 7}}, {'3', {7, 1, 7, 1, 7}},
    {'4', {5, 5, 7, 1, 1}}, {'5', {7, 4, 7, 1, 7}}, {'6', {7, 4, 7, 5, 7}}, {'7', {7, 1, 1, 2, 2}},
    {'8', {7, 5, 7, 5, 7}}, {'9', {7, 5, 7, 1, 7}}, {'+', {0, 2, 7, 2, 0}}, {'-', {0, 0, 7, 0, 0}},
    {'A', {2, 5, 7, 5, 5}}, {'F', {7, 4, 6, 4, 4}}, {'P', {6, 5, 6, 4, 4}}, {'S', {7, 4, 7, 1, 7}},
    {'W', {5, 5, 7, 7, 5}}, {'Z', {7, 1, 2, 4, 7}},
};
constexpr LONG kGlyphWidth = 3;
constexpr LONG kGlyphHeight = 5;

void Glyph(Canvas& c, LONG x, LONG y, char ch, Ink ink, LONG scale = 1)
{
    for (const GLYPH& glyph : kGlyphs) {
        if (glyph.ch != ch)
            continue;
        for (LONG row = 0; row < kGlyphHeight; ++row)
            for (LONG col = 0; col < kGlyphWidth; ++col)
                if ((glyph.rows[row] >> (kGlyphWidth - 1 - col)) & 1)
                    c.Fill(x + col * scale, y + row * scale, x + (col + 1) * scale, y + (row + 1) * scale, ink);
        return;
    }
}

// A number of one or two digits as the font writes it.
struct NUMBER_TEXT {
    char text[3];
};

NUMBER_TEXT NumberText(LONG number)
{
    NUMBER_TEXT out = {};
    if (number >= 10) {
        out.text[0] = static_cast<char>('0' + number / 10 % 10);
        out.text[1] = static_cast<char>('0' + number % 10);
    } else {
        out.text[0] = static_cast<char>('0' + number);
    }
    return out;
}

// A text of the font centred in a box.
void CentredText(Canvas& c, const RECT& box, const char* text, Ink ink, LONG scale = 1)
{
    const LONG count = static_cast<LONG>(std::strlen(text));
    const LONG width = (count * (kGlyphWidth + 1) - 1) * scale;
    LONG x = box.left + (Width(box) - width) / 2;
    const LONG y = box.top + (Height(box) - kGlyphHeight * scale) / 2;
    for (const char* p = text; *p != '\0'; ++p, x += (kGlyphWidth + 1) * scale)
        Glyph(c, x, y, *p, ink, scale);
}

// Lines of text on a page: every third row, each third line shorter.
void TextLines(Canvas& c, const RECT& area, Ink ink)
{
    for (LONG y = area.top, n = 0; y < area.bottom; y += 3, ++n) {
        const LONG shorten = n % 3 == 2 ? Width(area) / 3 : 0;
        c.Fill(area.left, y, area.right - shorten, y + 1, ink);
    }
}

// A printed page: white, framed, with a heading and lines of text where there is room for them.
void PrintedPage(Canvas& c, const RECT& page, Ink frame)
{
    c.Fill(page.left, page.top, page.right, page.bottom, Ink::White);
    c.Frame(page.left, page.top, page.right, page.bottom, frame);
    if (Width(page) < 8 || Height(page) < 8)
        return;
    const RECT inside = Box(page.left + 2, page.top + 2, page.right - 2, page.bottom - 2);
    c.Fill(inside.left, inside.top, inside.left + Width(inside) * 2 / 3, inside.top + 2, Ink::DarkGrey);
    TextLines(c, Box(inside.left, inside.top + 4, inside.right, inside.bottom), Ink::Grey);
}

void DottedFrame(Canvas& c, const RECT& r, Ink ink, LONG period)
{
    for (LONG x = r.left; x < r.right; ++x)
        if ((x - r.left) % period < period / 2 + period % 2) {
            c.Pixel(x, r.top, ink);
            c.Pixel(x, r.bottom - 1, ink);
        }
    for (LONG y = r.top; y < r.bottom; ++y)
        if ((y - r.top) % period < period / 2 + period % 2) {
            c.Pixel(r.left, y, ink);
            c.Pixel(r.right - 1, y, ink);
        }
}

// A line two pixels thick.
void ThickLine(Canvas& c, LONG x0, LONG y0, LONG x1, LONG y1, Ink ink)
{
    c.Line(x0, y0, x1, y1, ink);
    if (std::abs(x1 - x0) >= std::abs(y1 - y0))
        c.Line(x0, y0 + 1, x1, y1 + 1, ink);
    else
        c.Line(x0 + 1, y0, x1 + 1, y1, ink);
}

void ThickArrow(Canvas& c, LONG x0, LONG y0, LONG x1, LONG y1, LONG head, Ink ink)
{
    c.Arrow(x0, y0, x1, y1, head, ink);
    if (std::abs(x1 - x0) >= std::abs(y1 - y0))
        c.Arrow(x0, y0 + 1, x1, y1 + 1, head, ink);
    else
        c.Arrow(x0 + 1, y0, x1 + 1, y1, head, ink);
}

// The N-up grid of pages for N-up code 1..5 (2, 4, 6, 9, 16 pages) in an area wider or taller than high.
struct GRID {
    LONG cols;
    LONG rows;
};

GRID NupGrid(UINT code, bool wide)
{
    switch (code) {
    case 1:  return wide ? GRID{2, 1} : GRID{1, 2};
    case 2:  return {2, 2};
    case 3:  return wide ? GRID{3, 2} : GRID{2, 3};
    case 4:  return {3, 3};
    default: return {4, 4};
    }
}

RECT GridCell(const RECT& area, GRID grid, LONG col, LONG row)
{
    return Box(area.left + Width(area) * col / grid.cols, area.top + Height(area) * row / grid.rows,
               area.left + Width(area) * (col + 1) / grid.cols, area.top + Height(area) * (row + 1) / grid.rows);
}

// Pages of an N-up code in an area: framed mini pages numbered in reading order.
void NupPages(Canvas& c, const RECT& area, UINT code)
{
    const GRID grid = NupGrid(code, Width(area) > Height(area));
    for (LONG row = 0; row < grid.rows; ++row)
        for (LONG col = 0; col < grid.cols; ++col) {
            const RECT cell = GridCell(area, grid, col, row);
            const RECT page = Box(cell.left + 1, cell.top + 1, cell.right - 1, cell.bottom - 1);
            c.Fill(page.left, page.top, page.right, page.bottom, Ink::White);
            c.Frame(page.left, page.top, page.right, page.bottom, Ink::Grey);
            if (Height(page) >= kGlyphHeight + 2)
                CentredText(c, page, NumberText(row * grid.cols + col + 1).text, Ink::DarkGrey);
        }
}

// The border lines of an N-up code's pages: solid, or dotted.
void NupBorders(Canvas& c, const RECT& area, UINT code, bool dotted)
{
    const GRID grid = NupGrid(code, Width(area) > Height(area));
    for (LONG row = 0; row < grid.rows; ++row)
        for (LONG col = 0; col < grid.cols; ++col) {
            const RECT cell = GridCell(area, grid, col, row);
            if (dotted)
                DottedFrame(c, cell, Ink::Black, 2);
            else
                c.Frame(cell.left, cell.top, cell.right, cell.bottom, Ink::Black);
        }
}

// ---- The sheet ----

Canvas Layout(SIZE sheet)
{
    Canvas c(sheet.cx, sheet.cy, Ink::White);
    c.Frame(0, 0, sheet.cx, sheet.cy, Ink::Black);
    return c;
}

Canvas Paper(SIZE sheet)
{
    Canvas c(sheet.cx + kShadow, sheet.cy + kShadow);
    c.Fill(0, 0, sheet.cx, sheet.cy, Ink::White);
    c.Fill(kShadow, sheet.cy, sheet.cx + kShadow, sheet.cy + kShadow, Ink::Grey);
    c.Fill(sheet.cx, kShadow, sheet.cx + kShadow, sheet.cy + kShadow, Ink::Grey);
    return c;
}

// A booklet made by the engine: the sheet with its spine at the bound edge (kind 0 right, 1 left, 2 top) and
// the leaves' edges at the other.
Canvas EngineBookletLayout(UINT kind)
{
    const SIZE sheet = kSheet[kind == 2 ? L : P];
    Canvas c = Layout(sheet);
    switch (kind) {
    case 0:
        c.Fill(sheet.cx - 4, 0, sheet.cx, sheet.cy, Ink::DarkGrey);
        c.Line(2, 2, 2, sheet.cy - 3, Ink::Grey);
        break;
    case 1:
        c.Fill(0, 0, 4, sheet.cy, Ink::DarkGrey);
        c.Line(sheet.cx - 3, 2, sheet.cx - 3, sheet.cy - 3, Ink::Grey);
        break;
    default:
        c.Fill(0, 0, sheet.cx, 4, Ink::DarkGrey);
        c.Line(2, sheet.cy - 3, sheet.cx - 3, sheet.cy - 3, Ink::Grey);
        break;
    }
    return c;
}

// A booklet laid out by the booklet setting: two pages a side with the fold between them; the first page on
// the right (kind 1) or the left (kind 0) of a turned sheet, or below the fold (kind 2, upright sheet).
Canvas BookletLayout(UINT kind)
{
    const bool upright = kind == 2;
    const SIZE sheet = kSheet[upright ? P : L];
    Canvas c = Layout(sheet);
    RECT first;
    RECT second;
    if (upright) {
        first = Box(6, sheet.cy / 2 + 3, sheet.cx - 6, sheet.cy - 5);
        second = Box(6, 5, sheet.cx - 6, sheet.cy / 2 - 3);
        for (LONG x = 2; x < sheet.cx - 2; x += 4)
            c.Fill(x, sheet.cy / 2, x + 2, sheet.cy / 2 + 1, Ink::Grey);
    } else {
        const RECT left = Box(5, 6, sheet.cx / 2 - 3, sheet.cy - 6);
        const RECT right = Box(sheet.cx / 2 + 3, 6, sheet.cx - 5, sheet.cy - 6);
        first = kind == 1 ? right : left;
        second = kind == 1 ? left : right;
        for (LONG y = 2; y < sheet.cy - 2; y += 4)
            c.Fill(sheet.cx / 2, y, sheet.cx / 2 + 1, y + 2, Ink::Grey);
    }
    PrintedPage(c, first, Ink::Grey);
    PrintedPage(c, second, Ink::Grey);
    CentredText(c, Box(first.right - 9, first.bottom - 9, first.right - 1, first.bottom - 1), "1", Ink::Black);
    CentredText(c, Box(second.right - 9, second.bottom - 9, second.right - 1, second.bottom - 1), "2", Ink::Black);
    return c;
}

void AddSheets(BitmapSet& set)
{
    for (const UINT o : kOrientations) {
        set.Add(kBmpPaper[o], Paper(kSheet[o]));
        set.Add(kBmpLayout[o], Layout(kSheet[o]));
    }
    for (UINT kind = 0; kind < kBookletKinds; ++kind) {
        set.Add(kBmpPaperEngineBooklet[kind], Paper(kSheet[kind == 2 ? L : P]));
        set.Add(kBmpLayoutEngineBooklet[kind], EngineBookletLayout(kind));
        set.Add(kBmpPaperBooklet[kind], Paper(kSheet[kind == 2 ? P : L]));
        set.Add(kBmpLayoutBooklet[kind], BookletLayout(kind));
    }
}

// A badge in the paper's lower right corner: a plus for an enlarged print, a minus for a reduced one.
void AddZoomMarks(BitmapSet& set)
{
    for (const UINT o : kOrientations) {
        const SIZE sheet = kSheet[o];
        for (const bool enlarged : {true, false}) {
            Canvas c(sheet.cx + kShadow, sheet.cy + kShadow);
            const RECT badge = Box(sheet.cx - 19, sheet.cy - 19, sheet.cx - 4, sheet.cy - 4);
            c.Ellipse(badge.left, badge.top, badge.right, badge.bottom, Ink::Blue, Ink::Black);
            CentredText(c, badge, enlarged ? "+" : "-", Ink::White, 2);
            const MASKED_PAIR& pair = enlarged ? kBmpZoomEnlarged[o] : kBmpZoomReduced[o];
            set.AddMasked(pair.mask, pair.image, c);
        }
    }
}

// ---- Pages ----

void AddPages(BitmapSet& set)
{
    for (const UINT o : kOrientations) {
        const RECT area = kPagesArea[o];
        const RECT whole = Box(0, 0, Width(area), Height(area));
        const RECT half = Box(0, 0, kTwoPagesArea[o].cx, kTwoPagesArea[o].cy);
        for (UINT code = 0; code < kLayoutCodes; ++code) {
            const UINT id = kBmpLayoutPages[code][o];
            if (id == 0)
                continue;
            const bool two = code >= 8;
            const RECT bounds = two ? half : whole;
            Canvas c(bounds.right, bounds.bottom);
            const UINT nup = two ? code - 8 : code;
            if (nup == 0)
                PrintedPage(c, bounds, Ink::DarkGrey);
            else
                NupPages(c, bounds, nup);
            set.Add(id, c);
        }
        // Reduced into a binding margin: the page smaller, in its own grey outline, copied whole.
        const SIZE reduced[kSheetOrientations] = {{46, 70}, {70, 46}};
        const SIZE reducedTwo[kSheetOrientations] = {{48, 30}, {30, 48}};
        for (const bool two : {false, true}) {
            const SIZE size = two ? reducedTwo[o] : reduced[o];
            Canvas c(size.cx, size.cy, Ink::White);
            PrintedPage(c, Box(0, 0, size.cx, size.cy), Ink::Grey);
            set.Add(two ? kBmpMarginPagesTwo[o] : kBmpMarginPages[o], c);
        }
    }
}

void AddBorders(BitmapSet& set)
{
    for (const UINT o : kOrientations) {
        const SIZE sheet = kSheet[o];
        const SIZE half = kTwoPagesArea[o];
        const SIZE twoCanvas = {half.cx + 2 * kTwoBorderInset, half.cy + 2 * kTwoBorderInset};
        for (UINT kind = 0; kind < kBorderKinds; ++kind)
            for (UINT code = 1; code <= kNupCodes; ++code) {
                Canvas whole(sheet.cx, sheet.cy);
                NupBorders(whole, kPagesArea[o], code, kind == 1);
                set.Add(kBmpBorderMask[kind][code - 1][o], whole);
                Canvas two(twoCanvas.cx, twoCanvas.cy);
                NupBorders(two, Box(kTwoBorderInset, kTwoBorderInset, kTwoBorderInset + half.cx,
                                    kTwoBorderInset + half.cy),
                           code, kind == 1);
                set.Add(kBmpBorderMaskTwo[kind][code - 1][o], two);
            }
        // The border lines are the masks' own: the images leave them black.
        set.Add(kBmpBorderImage[o], Canvas(sheet.cx, sheet.cy, Ink::Black));
        set.Add(kBmpBorderImageTwo[o], Canvas(twoCanvas.cx, twoCanvas.cy, Ink::Black));
    }
}

// ---- Binding margin ----

// The margin's strip along the bound edge (left, right, top, bottom), hatched.
void AddMarginStrips(BitmapSet& set)
{
    constexpr LONG kStrip = 8;
    for (const UINT o : kOrientations) {
        const SIZE sheet = kSheet[o];
        for (UINT edge = 0; edge < kBindEdges; ++edge) {
            const bool across = edge >= 2;
            Canvas c(across ? sheet.cx : kStrip, across ? kStrip : sheet.cy, Ink::LightGrey);
            for (LONG d = 0; d < c.Width() + c.Height(); d += 4)
                c.Line(d, 0, d - c.Height(), c.Height(), Ink::Grey);
            set.Add(kBmpMarginStrip[edge][o], c);
        }
    }
}

// The outline of the printed area the binding margin leaves, dashed.
void AddMarginMark(BitmapSet& set, const MASKED_PAIR& pair, LONG width, LONG height)
{
    Canvas c(width, height);
    DottedFrame(c, Box(0, 0, width, height), Ink::Blue, 4);
    set.AddMasked(pair.mask, pair.image, c);
}

void AddMarginMarks(BitmapSet& set)
{
    AddMarginMark(set, kBmpMarkPortraitSides, 60, 94);
    AddMarginMark(set, kBmpMarkPortraitEnds, 66, 88);
    AddMarginMark(set, kBmpMarkLandscapeSides, 88, 66);
    AddMarginMark(set, kBmpMarkLandscapeEnds, 94, 60);
    AddMarginMark(set, kBmpMarkPortraitTwoSides, 60, 46);
    for (UINT i = 0; i < 2; ++i) {
        AddMarginMark(set, kBmpMarkPortraitTwoTop[i], 66, 40);
        AddMarginMark(set, kBmpMarkPortraitTwoBottom[i], 66, 40);
        AddMarginMark(set, kBmpMarkLandscapeTwoLeft[i], 40, 66);
        AddMarginMark(set, kBmpMarkLandscapeTwoRight[i], 40, 66);
    }
    AddMarginMark(set, kBmpMarkLandscapeTwoEnds, 46, 60);
}

// ---- Order arrows and the one-per-sheet mark ----

// The arrow of page order 1..6 in a box, drawn through the centres of the cells the printer fills, in the
// order it fills them: orders 1 and 2 through the two halves of the box along its longer side, orders 3 to 6
// through its four quarters as pages fill a sheet of four. The other sheets follow the same way (across or down
// first, from the left or from the right) over more cells, so the one arrow tells every layout's order.
Canvas OrderArrow(UINT order, LONG width, LONG height)
{
    Canvas c(width, height);
    const Ink ink = Ink::Red;
    constexpr LONG kHead = 4;
    const bool two = order <= 2;
    const LONG columns = two && width < height ? 1 : 2;
    const LONG rows = two && width >= height ? 1 : 2;
    const DWORD cells = static_cast<DWORD>(columns * rows);
    POINT points[4] = {};
    for (DWORD i = 0; i < cells; ++i) {
        const LONG cell = static_cast<LONG>(NupCellOfPage(cells, static_cast<BYTE>(order), false, i));
        const LONG column = cell % columns;
        const LONG row = cell / columns;
        points[i] = {width * (2 * column + 1) / (2 * columns), height * (2 * row + 1) / (2 * rows)};
    }
    for (DWORD i = 1; i + 1 < cells; ++i)
        ThickLine(c, points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, ink);
    const POINT& from = points[cells - 2];
    const POINT& to = points[cells - 1];
    ThickArrow(c, from.x, from.y, to.x, to.y, kHead, ink);
    return c;
}

void AddOrderArrows(BitmapSet& set)
{
    // Box sizes by order 1..6: each fills its page area from the place the preview blits it to.
    constexpr SIZE kOne[kPageOrders][kSheetOrientations] = {
        {{16, 52}, {52, 16}}, {{16, 52}, {52, 16}}, {{42, 64}, {66, 44}},
        {{42, 64}, {66, 44}}, {{42, 66}, {64, 42}}, {{48, 66}, {70, 42}},
    };
    constexpr SIZE kTwo[kPageOrders][kSheetOrientations] = {
        {{32, 13}, {13, 32}}, {{32, 13}, {13, 32}}, {{48, 31}, {31, 48}},
        {{48, 31}, {31, 48}}, {{48, 31}, {33, 48}}, {{52, 31}, {33, 48}},
    };
    for (const UINT o : kOrientations)
        for (UINT order = 1; order <= kPageOrders; ++order) {
            const SIZE one = kOne[order - 1][o];
            const SIZE two = kTwo[order - 1][o];
            const MASKED_PAIR& pairOne = kBmpOrderArrow[order - 1][o];
            const MASKED_PAIR& pairTwo = kBmpOrderArrowTwo[order - 1][o];
            set.AddMasked(pairOne.mask, pairOne.image, OrderArrow(order, one.cx, one.cy));
            set.AddMasked(pairTwo.mask, pairTwo.image, OrderArrow(order, two.cx, two.cy));
        }
}

void AddOnePerSheetMarks(BitmapSet& set)
{
    constexpr SIZE kBadge[kSheetOrientations] = {{16, 22}, {22, 16}};
    for (const UINT o : kOrientations) {
        const SIZE size = kBadge[o];
        Canvas c(size.cx, size.cy);
        c.Fill(0, 0, size.cx, size.cy, Ink::Blue);
        c.Frame(0, 0, size.cx, size.cy, Ink::Black);
        CentredText(c, Box(0, 0, size.cx, size.cy), "1", Ink::White, 2);
        set.AddMasked(kBmpOnePerSheet[o].mask, kBmpOnePerSheet[o].image, c);
    }
}

// ---- Staples, holes, duplex ----

// A staple's stroke in its bitmap, drawn two pixels wide; the shadow is the same stroke a pixel lower right.
struct STROKE {
    LONG x0, y0, x1, y1;
};

void AddStaple(BitmapSet& set, UINT code, UINT o, LONG width, LONG height, const STROKE* strokes, UINT count)
{
    Canvas staple(width, height);
    Canvas shadow(width, height);
    for (UINT i = 0; i < count; ++i) {
        const STROKE& s = strokes[i];
        ThickLine(shadow, s.x0 + 1, s.y0 + 1, s.x1 + 1, s.y1 + 1, Ink::Grey);
        ThickLine(staple, s.x0, s.y0, s.x1, s.y1, Ink::DarkGrey);
    }
    set.AddMasked(kBmpStapleMask[code - 1][o], kBmpStaple[code - 1][o], staple);
    set.Add(kBmpStapleShadow[code - 1][o], shadow);
}

void AddStaples(BitmapSet& set)
{
    // The corner staples are the same on either sheet; the pairs run along their edge.
    constexpr STROKE kTopLeft[] = {{3, 9, 9, 3}};
    constexpr STROKE kTopRight[] = {{4, 3, 10, 9}};
    AddStaple(set, 1, P, 14, 14, kTopLeft, 1);
    AddStaple(set, 2, P, 14, 14, kTopRight, 1);
    for (const UINT o : kOrientations) {
        const SIZE sheet = kSheet[o];
        const LONG a = sheet.cy * 3 / 10;
        const LONG b = sheet.cy * 7 / 10;
        const STROKE side[] = {{3, a - 5, 3, a + 5}, {3, b - 5, 3, b + 5}};
        AddStaple(set, 3, o, 8, sheet.cy, side, 2);
        AddStaple(set, 4, o, 8, sheet.cy, side, 2);
        const LONG c = sheet.cx * 3 / 10;
        const LONG d = sheet.cx * 7 / 10;
        const STROKE top[] = {{c - 5, 3, c + 5, 3}, {d - 5, 3, d + 5, 3}};
        AddStaple(set, 5, o, sheet.cx, 8, top, 2);
    }
}

void AddPunchHole(BitmapSet& set)
{
    Canvas c(6, 6);
    c.Ellipse(0, 0, 6, 6, Ink::DarkGrey, Ink::Black);
    set.AddMasked(kBmpPunchHole.mask, kBmpPunchHole.image, c);
}

// Two sheets, one behind the other, with the arrow of their turning: across for the long edge, down for the
// short.
void AddDuplexMark(BitmapSet& set, const MASKED_PAIR& pair, bool shortEdge)
{
    Canvas c(22, 22);
    c.Fill(8, 6, 20, 21, Ink::LightGrey);
    c.Frame(8, 6, 20, 21, Ink::Black);
    c.Fill(2, 2, 14, 17, Ink::White);
    c.Frame(2, 2, 14, 17, Ink::Black);
    TextLines(c, Box(4, 5, 12, 15), Ink::Grey);
    if (shortEdge)
        c.Arrow(18, 1, 18, 5, 2, Ink::Blue);
    else
        c.Arrow(15, 3, 20, 3, 2, Ink::Blue);
    set.AddMasked(pair.mask, pair.image, c);
}

void AddDuplexMarks(BitmapSet& set)
{
    AddDuplexMark(set, kBmpDuplexPortraitBottomLeft, true);
    AddDuplexMark(set, kBmpDuplexPortraitTopRight, false);
    AddDuplexMark(set, kBmpDuplexPortraitTopLeft, false);
    AddDuplexMark(set, kBmpDuplexLandscapeTopRight, true);
    AddDuplexMark(set, kBmpDuplexLandscapeBottomLeft, false);
    AddDuplexMark(set, kBmpDuplexLandscapeTopLeft, true);
}

// ---- The finishing strip's icons, 31 x 40 each ----

constexpr LONG kIconWidth = 31;
constexpr LONG kIconHeight = 40;

Canvas Icon()
{
    return Canvas(kIconWidth, kIconHeight);
}

// The icons drawn in steps, each over the one before, are opaque all over so that the last one shows alone.
Canvas StepIcon()
{
    return Canvas(kIconWidth, kIconHeight, Ink::White);
}

// A page with a turned-down corner.
void IconPage(Canvas& c, const RECT& r, Ink fill, Ink frame)
{
    constexpr LONG kCorner = 5;
    const POINT outline[] = {{r.left, r.top},
                             {r.right - 1 - kCorner, r.top},
                             {r.right - 1, r.top + kCorner},
                             {r.right - 1, r.bottom - 1},
                             {r.left, r.bottom - 1}};
    c.Polygon(outline, std::size(outline), fill, frame);
    c.Line(r.right - 1 - kCorner, r.top, r.right - 1 - kCorner, r.top + kCorner, frame);
    c.Line(r.right - 1 - kCorner, r.top + kCorner, r.right - 1, r.top + kCorner, frame);
}

constexpr RECT kIconPageBox = {5, 3, 26, 37};
constexpr RECT kIconLines = {8, 11, 23, 34};

void AddWatermarkIcons(BitmapSet& set)
{
    for (UINT code = 0; code < std::size(kBmpWatermarkIcon); ++code) {
        Canvas c = Icon();
        IconPage(c, kIconPageBox, Ink::White, code == 0 ? Ink::Grey : Ink::Black);
        if (code == 1)   // the watermark under the text
            c.Ellipse(8, 12, 24, 28, Ink::LightBlue, Ink::LightBlue);
        TextLines(c, kIconLines, code == 0 ? Ink::LightGrey : Ink::Grey);
        if (code == 2) { // over it
            c.Ellipse(8, 12, 24, 28, Ink::Clear, Ink::Red);
            c.Ellipse(9, 13, 23, 27, Ink::Clear, Ink::Red);
        }
        set.AddMasked(kBmpWatermarkIcon[code].mask, kBmpWatermarkIcon[code].image, c);
    }
}

// A form's table.
void FormGrid(Canvas& c, Ink ink)
{
    c.Frame(8, 10, 24, 33, ink);
    for (LONG y = 15; y < 33; y += 5)
        c.Line(8, y, 23, y, ink);
    c.Line(14, 10, 14, 32, ink);
}

void AddFormIcons(BitmapSet& set)
{
    for (UINT code = 1; code <= std::size(kBmpFormIcon); ++code) {
        Canvas c = Icon();
        IconPage(c, kIconPageBox, Ink::White, Ink::Black);
        switch (code) {
        case 1:   // no form: the page alone
            TextLines(c, kIconLines, Ink::Grey);
            break;
        case 2:   // a form being made
            FormGrid(c, Ink::Blue);
            ThickLine(c, 17, 30, 27, 18, Ink::Orange);
            c.Pixel(16, 32, Ink::Black);
            break;
        case 3:   // printed on the form
            FormGrid(c, Ink::Blue);
            TextLines(c, Box(16, 12, 23, 32), Ink::Grey);
            break;
        default:  // the form over the page
            TextLines(c, kIconLines, Ink::Grey);
            FormGrid(c, Ink::Blue);
            c.Frame(7, 9, 25, 34, Ink::Blue);
            break;
        }
        const MASKED_PAIR& pair = kBmpFormIcon[code - 1];
        set.AddMasked(pair.mask, pair.image, c);
    }
}

// Covers and inserts: a stack of three sheets, the front, an insert and the back, each plain, coloured or
// printed as the code says.
struct STACK_LOOK {
    Ink  front;
    bool frontPrinted;
    Ink  insert;
    bool insertPrinted;
    Ink  back;
    bool backPrinted;
};

constexpr STACK_LOOK kStackLooks[kCoverInsertCodes] = {
    {Ink::White,  false, Ink::White,  false, Ink::White, false},   // 0 nothing
    {Ink::Green,  false, Ink::White,  false, Ink::White, false},   // 1 front cover sheet
    {Ink::Blue,   true,  Ink::White,  false, Ink::White, false},   // 2 printed front cover
    {Ink::Blue,   false, Ink::White,  false, Ink::White, false},   // 3 blank front cover
    {Ink::White,  true,  Ink::White,  true,  Ink::White, true },   // 4 no insert sheets
    {Ink::White,  true,  Ink::Yellow, false, Ink::White, true },   // 5 blank insert sheets
    {Ink::White,  true,  Ink::Yellow, true,  Ink::White, true },   // 6 printed insert sheets
    {Ink::White,  true,  Ink::White,  true,  Ink::Blue,  true },   // 7 printed back cover
    {Ink::White,  true,  Ink::White,  true,  Ink::Blue,  false},   // 8 blank back cover
    {Ink::White,  true,  Ink::White,  true,  Ink::Green, false},   // 9 back cover sheet
    {Ink::White,  true,  Ink::Green,  false, Ink::White, true },   // 10 insert covers and blank inserts
    {Ink::White,  true,  Ink::Green,  true,  Ink::White, true },   // 11 insert covers and printed inserts
    {Ink::White,  true,  Ink::Green,  false, Ink::Yellow, false},  // 12 insert covers
};

void StackSheet(Canvas& c, const RECT& r, Ink fill, bool printed)
{
    c.Fill(r.left, r.top, r.right, r.bottom, fill);
    c.Frame(r.left, r.top, r.right, r.bottom, Ink::Black);
    if (printed)
        TextLines(c, Box(r.left + 3, r.top + 4, r.right - 3, r.bottom - 3),
                  fill == Ink::Blue || fill == Ink::Green ? Ink::White : Ink::Grey);
}

void AddCoverInsertIcons(BitmapSet& set)
{
    for (UINT code = 0; code < kCoverInsertCodes; ++code) {
        const STACK_LOOK& look = kStackLooks[code];
        Canvas c = StepIcon();
        StackSheet(c, Box(10, 11, 29, 38), look.back, look.backPrinted);
        StackSheet(c, Box(6, 7, 25, 34), look.insert, look.insertPrinted);
        StackSheet(c, Box(2, 3, 21, 30), look.front, look.frontPrinted);
        set.AddMasked(kBmpCoverInsertIcon[code].mask, kBmpCoverInsertIcon[code].image, c);
    }
}

// The output: a tray with the printed sheets on it, and a sign of how the job is output.
void OutputTray(Canvas& c)
{
    const POINT tray[] = {{1, 31}, {29, 31}, {27, 38}, {3, 38}};
    c.Polygon(tray, std::size(tray), Ink::LightGrey, Ink::Black);
    c.Fill(7, 26, 23, 31, Ink::White);
    c.Frame(7, 26, 23, 31, Ink::Black);
}

void Padlock(Canvas& c)
{
    c.Ellipse(10, 2, 21, 15, Ink::Clear, Ink::Black);
    c.Ellipse(11, 3, 20, 14, Ink::Clear, Ink::Black);
    c.Fill(8, 9, 23, 22, Ink::Yellow);
    c.Frame(8, 9, 23, 22, Ink::Black);
    c.Fill(15, 13, 17, 18, Ink::Black);
}

void Clock(Canvas& c)
{
    c.Ellipse(8, 2, 23, 17, Ink::White, Ink::Black);
    c.Line(15, 9, 15, 5, Ink::Black);
    c.Line(15, 9, 19, 9, Ink::Black);
}

void AddOutputIcons(BitmapSet& set)
{
    for (UINT code = 0; code < kOutputCodes; ++code) {
        Canvas c = StepIcon();
        OutputTray(c);
        switch (code) {
        case 2:   // combined with other jobs as they come
            c.Fill(3, 6, 13, 20, Ink::White);
            c.Frame(3, 6, 13, 20, Ink::Black);
            c.Fill(17, 6, 27, 20, Ink::White);
            c.Frame(17, 6, 27, 20, Ink::Black);
            c.Arrow(8, 21, 13, 25, 2, Ink::Blue);
            c.Arrow(22, 21, 17, 25, 2, Ink::Blue);
            break;
        case 4:   // kept until its password is entered
            Padlock(c);
            break;
        case 5:   // waits at the printer
            Clock(c);
            break;
        case 6:   // combined into one job
            c.Fill(3, 5, 12, 18, Ink::White);
            c.Frame(3, 5, 12, 18, Ink::Black);
            c.Fill(19, 5, 28, 18, Ink::White);
            c.Frame(19, 5, 28, 18, Ink::Black);
            CentredText(c, Box(12, 5, 19, 18), "+", Ink::Blue);
            break;
        case 7:   // printed as it comes
            c.Arrow(15, 4, 15, 22, 4, Ink::Blue);
            break;
        case 8:   // a form is made, nothing printed
            c.Fill(8, 3, 23, 23, Ink::White);
            c.Frame(8, 3, 23, 23, Ink::Blue);
            c.Line(8, 9, 22, 9, Ink::Blue);
            c.Line(8, 15, 22, 15, Ink::Blue);
            c.Line(14, 3, 14, 22, Ink::Blue);
            break;
        case 10:  // shared between two printers
            c.Fill(2, 8, 13, 20, Ink::LightGrey);
            c.Frame(2, 8, 13, 20, Ink::Black);
            c.Fill(18, 8, 29, 20, Ink::LightGrey);
            c.Frame(18, 8, 29, 20, Ink::Black);
            c.Line(13, 14, 17, 14, Ink::Blue);
            break;
        default:  // codes no setting gives: their number
            CentredText(c, Box(0, 4, kIconWidth, 22), NumberText(static_cast<LONG>(code)).text, Ink::DarkGrey, 2);
            break;
        }
        set.AddMasked(kBmpOutputIcon[code].mask, kBmpOutputIcon[code].image, c);
    }
}

void AddTransparencyIcons(BitmapSet& set)
{
    for (UINT code = 0; code < std::size(kBmpTransparencyIcon); ++code) {
        Canvas c = Icon();
        if (code != 0) {   // an interleaf behind the transparency, blank or printed
            c.Fill(10, 8, 28, 37, Ink::White);
            c.Frame(10, 8, 28, 37, Ink::Black);
            if (code == 2)
                TextLines(c, Box(13, 24, 26, 35), Ink::Grey);
        }
        c.Fill(3, 3, 21, 32, Ink::LightBlue);
        c.Frame(3, 3, 21, 32, Ink::Blue);
        c.Line(6, 28, 17, 7, Ink::White);
        set.AddMasked(kBmpTransparencyIcon[code].mask, kBmpTransparencyIcon[code].image, c);
    }
}

void AddImageShiftIcon(BitmapSet& set)
{
    Canvas c = Icon();
    IconPage(c, kIconPageBox, Ink::White, Ink::Black);
    TextLines(c, Box(13, 11, 24, 34), Ink::Grey);
    ThickArrow(c, 7, 7, 15, 7, 3, Ink::Red);
    set.AddMasked(kBmpImageShiftIcon.mask, kBmpImageShiftIcon.image, c);
}

void AddChapterIcon(BitmapSet& set)
{
    Canvas c = Icon();
    IconPage(c, Box(3, 3, 24, 37), Ink::White, Ink::Black);
    TextLines(c, Box(6, 11, 21, 34), Ink::Grey);
    c.Fill(23, 12, 29, 20, Ink::Orange);
    c.Frame(23, 12, 29, 20, Ink::Black);
    set.AddMasked(kBmpChapterIcon.mask, kBmpChapterIcon.image, c);
}

// The folds of the centre finish, the folded sheet seen from its edge: saddle stitch, half fold, half fold and
// staple, tri-fold inside, tri-fold outside (Z), gate fold.
void AddCentreFinishIcons(BitmapSet& set)
{
    for (UINT code = 1; code <= kCentreFinishCodes; ++code) {
        Canvas c = Icon();
        const Ink ink = Ink::DarkGrey;
        switch (code) {
        case 1:
        case 2:
        case 3:
            ThickLine(c, 4, 6, 15, 34, ink);
            ThickLine(c, 15, 34, 26, 6, ink);
            if (code != 2) {   // the staples at the fold
                c.Fill(13, 30, 19, 33, Ink::Red);
                if (code == 1)
                    c.Fill(13, 24, 19, 27, Ink::Red);
            }
            break;
        case 4:   // the two outer panels folded in, one over the other
            ThickLine(c, 5, 8, 25, 8, ink);
            ThickLine(c, 25, 8, 25, 30, ink);
            ThickLine(c, 25, 30, 5, 30, ink);
            ThickLine(c, 5, 30, 5, 14, ink);
            break;
        case 5:
            ThickLine(c, 5, 8, 25, 8, ink);
            ThickLine(c, 25, 8, 5, 30, ink);
            ThickLine(c, 5, 30, 25, 30, ink);
            break;
        default:  // the two outer panels folded in to meet in the middle
            ThickLine(c, 4, 30, 26, 30, ink);
            ThickLine(c, 4, 30, 4, 10, ink);
            ThickLine(c, 26, 30, 26, 10, ink);
            ThickLine(c, 4, 10, 14, 10, ink);
            ThickLine(c, 26, 10, 16, 10, ink);
            break;
        }
        const MASKED_PAIR& pair = kBmpCentreFinishIcon[code - 1];
        set.AddMasked(pair.mask, pair.image, c);
    }
}

// ---- The machine: one 124 x 92 canvas for every part, ANDed over each other ----

constexpr LONG kMachineWidth = 124;
constexpr LONG kMachineHeight = 92;

Canvas Machine()
{
    return Canvas(kMachineWidth, kMachineHeight);
}

void Unit(Canvas& c, const RECT& r, Ink fill = Ink::LightGrey)
{
    c.Fill(r.left, r.top, r.right, r.bottom, fill);
    c.Frame(r.left, r.top, r.right, r.bottom, Ink::Black);
}

// A drawer of paper with its handle.
void Drawer(Canvas& c, const RECT& r)
{
    c.Frame(r.left, r.top, r.right, r.bottom, Ink::Black);
    const LONG middle = r.left + Width(r) / 2;
    c.Fill(middle - 4, r.top + Height(r) / 2, middle + 4, r.top + Height(r) / 2 + 1, Ink::DarkGrey);
}

// An output tray sticking out to the left of a unit at height y.
void SideTray(Canvas& c, LONG unitLeft, LONG y, LONG length)
{
    c.Line(unitLeft - length, y - 3, unitLeft, y, Ink::Black);
    c.Line(unitLeft - length, y - 2, unitLeft, y + 1, Ink::Black);
}

// Where the parts stand. The body holds trays 1 and 2 and the bypass tray on its right; the paper feeders stand
// below it; the finishers stand to its left, further left behind the punch and Z-fold unit.
constexpr RECT kBody = {62, 20, 106, 64};
constexpr RECT kLid = {60, 14, 108, 20};
constexpr RECT kTray1 = {65, 40, 103, 51};
constexpr RECT kTray2 = {65, 52, 103, 63};
constexpr RECT kBypass = {106, 30, 120, 37};
constexpr RECT kPedestal = {62, 66, 106, 88};
constexpr RECT kTray3 = {65, 67, 103, 77};
constexpr RECT kTray4 = {65, 77, 103, 87};
constexpr RECT kSmallSideTray = {106, 62, 118, 88};
constexpr RECT kLargeSideTray = {106, 44, 122, 88};
constexpr RECT kBodyTray = {46, 26, 62, 33};
constexpr LONG kZShift = 10;           // the finishers' move to the left behind the punch and Z-fold unit
constexpr RECT kZUnit = {52, 40, 62, 88};

RECT Shifted(const RECT& r, LONG z)
{
    return Box(r.left - z * kZShift, r.top, r.right - z * kZShift, r.bottom);
}

constexpr RECT kFinisher = {34, 24, 62, 88};
constexpr RECT kSaddleFinisher = {30, 20, 62, 88};
constexpr RECT kCoverTray = {34, 12, 62, 24};
constexpr RECT kUpperTray = {20, 25, 34, 33};
constexpr RECT kLowerTray = {20, 48, 34, 56};
constexpr RECT kSaddleUpperTray = {16, 25, 30, 33};
constexpr RECT kSaddleBookletTray = {16, 74, 30, 84};
constexpr RECT kInnerTray = {46, 21, 72, 26};
constexpr RECT kMailbox = {40, 8, 62, 64};

void AddMachineBody(BitmapSet& set)
{
    Canvas c = Machine();
    Unit(c, kBody);
    Unit(c, kLid, Ink::Grey);
    c.Fill(96, 22, 104, 27, Ink::DarkGrey);   // the operation panel
    Drawer(c, kTray1);
    Drawer(c, kTray2);
    ThickLine(c, kBypass.right - 1, kBypass.top, kBypass.left, kBypass.bottom - 2, Ink::Black);
    c.Fill(62, 64, 106, 66, Ink::DarkGrey);   // its feet
    set.Add(kBmpMachineBody, c);
}

void AddPaperFeeders(BitmapSet& set)
{
    for (const bool large : {false, true}) {
        Canvas c = Machine();
        Unit(c, kPedestal);
        Drawer(c, kTray3);
        Drawer(c, kTray4);
        const RECT side = large ? kLargeSideTray : kSmallSideTray;
        Unit(c, side);
        c.Line(side.left + 2, side.top + 3, side.right - 3, side.top + 3, Ink::DarkGrey);
        set.Add(large ? kBmpLargeCapacityFeeder : kBmpTwoTrayFeeder, c);
    }
}

void AddOutputUnits(BitmapSet& set)
{
    {
        Canvas c = Machine();
        SideTray(c, kBody.left, kBodyTray.bottom - 2, Width(kBodyTray));
        set.Add(kBmpOutputTrayUnit, c);
    }
    for (LONG z = 0; z < 2; ++z) {
        const auto zFold = [&](Canvas& c) {
            if (z == 0)
                return;
            Unit(c, kZUnit);
            Glyph(c, kZUnit.left + 3, kZUnit.top + 4, 'Z', Ink::Black);
        };
        Canvas finisher = Machine();
        const RECT box = Shifted(kFinisher, z);
        Unit(finisher, box);
        SideTray(finisher, box.left, Shifted(kUpperTray, z).bottom - 2, Width(kUpperTray));
        SideTray(finisher, box.left, Shifted(kLowerTray, z).bottom - 2, Width(kLowerTray));
        zFold(finisher);
        set.Add(kBmpFinisher[z], finisher);

        Canvas saddle = Machine();
        const RECT saddleBox = Shifted(kSaddleFinisher, z);
        Unit(saddle, saddleBox);
        SideTray(saddle, saddleBox.left, Shifted(kSaddleUpperTray, z).bottom - 2, Width(kSaddleUpperTray));
        const RECT booklet = Shifted(kSaddleBookletTray, z);
        saddle.Frame(booklet.left, booklet.top, booklet.right + 1, booklet.bottom, Ink::Black);
        saddle.Line(booklet.left + 3, booklet.bottom - 3, booklet.left + 8, booklet.top + 3, Ink::DarkGrey);
        saddle.Line(booklet.left + 8, booklet.top + 3, booklet.left + 13, booklet.bottom - 3, Ink::DarkGrey);
        zFold(saddle);
        set.Add(kBmpSaddleFinisher[z], saddle);

        Canvas cover = Machine();
        const RECT coverBox = Shifted(kCoverTray, z);
        Unit(cover, coverBox, Ink::White);
        cover.Fill(coverBox.left + 3, coverBox.top + 3, coverBox.right - 6, coverBox.top + 6, Ink::Blue);
        set.Add(kBmpCoverSheetTray[z], cover);

        Canvas inner = Machine();
        const RECT innerBox = Box(Shifted(kFinisher, z).right, kInnerTray.top, kInnerTray.right, kInnerTray.bottom);
        inner.Frame(innerBox.left, innerBox.top, innerBox.right, innerBox.bottom, Ink::Black);
        set.Add(kBmpInnerTray[z], inner);
    }
    {
        Canvas c = Machine();
        Unit(c, kMailbox);
        for (LONG y = kMailbox.top + 8; y < kMailbox.bottom; y += 8)
            SideTray(c, kMailbox.left, y, 8);
        set.Add(kBmpMailbox, c);
    }
}

// A highlighted tray: the part's place filled with the highlight, its outline left to the part below.
void AddHighlight(BitmapSet& set, UINT id, const RECT& r)
{
    Canvas c = Machine();
    c.Fill(r.left + 1, r.top + 1, r.right - 1, r.bottom - 1, Ink::Orange);
    set.Add(id, c);
}

void AddHighlights(BitmapSet& set)
{
    AddHighlight(set, kBmpSourceBypass, kBypass);
    AddHighlight(set, kBmpSourceTray1, kTray1);
    AddHighlight(set, kBmpSourceTray2, kTray2);
    AddHighlight(set, kBmpSourceTray3, kTray3);
    AddHighlight(set, kBmpSourceTray4, kTray4);
    AddHighlight(set, kBmpSourceTray5[0], kSmallSideTray);
    AddHighlight(set, kBmpSourceTray5[1], kLargeSideTray);
    AddHighlight(set, kBmpOutputBody, kBodyTray);
    AddHighlight(set, kBmpOutputMailbox, Box(kMailbox.left - 8, kMailbox.top + 2, kMailbox.left, kMailbox.bottom));
    for (LONG z = 0; z < 2; ++z) {
        AddHighlight(set, kBmpOutputFinisherUpper[z], Shifted(kUpperTray, z));
        AddHighlight(set, kBmpOutputFinisherLower[z], Shifted(kLowerTray, z));
        AddHighlight(set, kBmpOutputSaddleBooklet[z], Shifted(kSaddleBookletTray, z));
        AddHighlight(set, kBmpOutputInnerTray[z],
                     Box(Shifted(kFinisher, z).right - 1, kInnerTray.top - 1, kInnerTray.right + 1,
                         kInnerTray.bottom + 1));
    }
}

} // namespace

void AddPreviewBitmaps(BitmapSet& set)
{
    AddSheets(set);
    AddZoomMarks(set);
    AddPages(set);
    AddBorders(set);
    AddMarginStrips(set);
    AddMarginMarks(set);
    AddOrderArrows(set);
    AddOnePerSheetMarks(set);
    AddStaples(set);
    AddPunchHole(set);
    AddDuplexMarks(set);
    AddWatermarkIcons(set);
    AddFormIcons(set);
    AddCoverInsertIcons(set);
    AddOutputIcons(set);
    AddTransparencyIcons(set);
    AddImageShiftIcon(set);
    AddChapterIcon(set);
    AddCentreFinishIcons(set);
    AddMachineBody(set);
    AddPaperFeeders(set);
    AddOutputUnits(set);
    AddHighlights(set);
}

} // namespace res
