// bitmap_canvas.cpp - drawing the library's pictures and turning them into 8-bit bitmap rows.
#include "res/bitmap_canvas.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace res {
namespace {

// The palette, by ink (0x00RRGGBB). Clear never reaches a bitmap: it becomes white, or black in a masked image.
constexpr DWORD kPalette[] = {
    0xFFFFFF,  // Clear
    0x000000,  // Black
    0xFFFFFF,  // White
    0xE0E0E0,  // LightGrey
    0xA0A0A0,  // Grey
    0x606060,  // DarkGrey
    0x2050C0,  // Blue
    0xA8C8F0,  // LightBlue
    0xD02020,  // Red
    0x20A040,  // Green
    0xF0D020,  // Yellow
    0xF08020,  // Orange
    0xD4D0C8,  // Face
};
// Number of palette entries, which is also the number of inks; AddMapped sizes its lookup table
// with it.
constexpr UINT kPaletteCount = static_cast<UINT>(std::size(kPalette));

// An ink's palette index is its enum value, so the order of kPalette must follow the order of Ink.
constexpr BYTE Index(Ink ink) { return static_cast<BYTE>(ink); }
// Stops the build if an ink is added without a palette entry, which would otherwise send indexOf
// lookups and bitmap indices past the palette.
static_assert(Index(Ink::Face) + 1 == kPaletteCount, "one palette entry for every ink");

// Rows of 8-bit indices padded to 4 bytes.
LONG Stride(LONG width) { return (width + 3) / 4 * 4; }

} // namespace

// Negative sizes become 0, giving an empty canvas where every drawing call is clipped away and At
// returns Clear.
Canvas::Canvas(LONG width, LONG height, Ink background)
    : m_width(std::max<LONG>(width, 0)), m_height(std::max<LONG>(height, 0)),
      m_pixels(static_cast<size_t>(m_width) * static_cast<size_t>(m_height), background)
{
}

// Out-of-range reads return Clear, so callers can probe neighbours without checking bounds.
Ink Canvas::At(LONG x, LONG y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return Ink::Clear;
    return m_pixels[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)];
}

void Canvas::Pixel(LONG x, LONG y, Ink ink)
{
    // Pixels outside the canvas are dropped silently; every shape is clipped through this check or
    // through Fill's clamping.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    m_pixels[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)] = ink;
}

void Canvas::Fill(LONG left, LONG top, LONG right, LONG bottom, Ink ink)
{
    // The rectangle is clamped to the canvas first; if nothing is left, the loop below never runs.
    left = std::max<LONG>(left, 0);
    top = std::max<LONG>(top, 0);
    right = std::min(right, m_width);
    bottom = std::min(bottom, m_height);
    if (right <= left)
        return;
    for (LONG y = top; y < bottom; ++y) {
        Ink* row = m_pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(m_width);
        // memset works because Ink is one byte wide and its value is its palette index.
        std::memset(row + left, Index(ink), static_cast<size_t>(right - left));   // an ink is one byte
    }
}

void Canvas::Frame(LONG left, LONG top, LONG right, LONG bottom, Ink ink)
{
    if (right <= left || bottom <= top)
        return;
    // The four sides are 1-pixel strips drawn through Fill, so clipping is inherited and the
    // corners are simply drawn twice.
    Fill(left, top, right, top + 1, ink);
    Fill(left, bottom - 1, right, bottom, ink);
    Fill(left, top, left + 1, bottom, ink);
    Fill(right - 1, top, right, bottom, ink);
}

void Canvas::Line(LONG x0, LONG y0, LONG x1, LONG y1, Ink ink)
{
    // Bresenham's line, both ends drawn.
    const LONG dx = std::abs(x1 - x0);
    // dy is kept negative so that one error term covers both axes: a step in x adds dy and a step
    // in y adds dx.
    const LONG dy = -std::abs(y1 - y0);
    const LONG sx = x0 < x1 ? 1 : -1;
    const LONG sy = y0 < y1 ? 1 : -1;
    // Example for (0,0) to (3,1): dx=3, dy=-1, error=2, giving pixels (0,0), (1,0), (2,1), (3,1).
    LONG error = dx + dy;
    for (;;) {
        Pixel(x0, y0, ink);
        // The end point is drawn before this test, so a zero-length line still sets one pixel.
        if (x0 == x1 && y0 == y1)
            return;
        const LONG twice = 2 * error;
        // Both tests can pass in the same pass, which gives a diagonal step.
        if (twice >= dy) {
            error += dy;
            x0 += sx;
        }
        if (twice <= dx) {
            error += dx;
            y0 += sy;
        }
    }
}

void Canvas::Ellipse(LONG left, LONG top, LONG right, LONG bottom, Ink fill, Ink edge)
{
    if (right <= left || bottom <= top)
        return;
    // Pixel centres tested against the ellipse in doubled coordinates, so odd sizes stay symmetric.
    const long long w = right - left;
    // long long avoids overflow: the test multiplies four coordinates of canvas size.
    const long long h = bottom - top;
    auto inside = [&](LONG x, LONG y) {
        // Doubling puts pixel centres on odd integers around a centre of 0; for a width of 4, px
        // takes -3, -1, 1, 3.
        const long long px = 2 * (x - left) + 1 - w;
        const long long py = 2 * (y - top) + 1 - h;
        // For a 4 x 4 rectangle, corner (-3,-3) gives 288 > 256 and is left out, while (-3,-1)
        // gives 160 and is kept, so only the four corners are dropped.
        return px * px * h * h + py * py * w * w <= w * w * h * h;
    };
    for (LONG y = top; y < bottom; ++y)
        for (LONG x = left; x < right; ++x) {
            if (!inside(x, y))
                continue;
            // A pixel is edge when any of its four direct neighbours falls outside the ellipse, so
            // the outline is one pixel thick and has no diagonal gaps.
            const bool border = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
            if (border)
                Pixel(x, y, edge);
            else if (fill != Ink::Clear)
                Pixel(x, y, fill);
        }
}

void Canvas::Polygon(const POINT* points, std::size_t count, Ink fill, Ink edge)
{
    if (points == nullptr || count < 2)
        return;
    // Only polygons with three or more points are filled; a two-point polygon is drawn as its
    // outline alone.
    if (fill != Ink::Clear && count >= 3) {
        LONG top = points[0].y, bottom = points[0].y;
        for (std::size_t i = 1; i < count; ++i) {
            top = std::min(top, points[i].y);
            bottom = std::max(bottom, points[i].y);
        }
        std::vector<LONG> crossings;
        // Only rows that are both on the canvas and within the polygon's vertical extent are
        // scanned.
        for (LONG y = std::max<LONG>(top, 0); y <= std::min(bottom, m_height - 1); ++y) {
            // Even-odd over pixel centres.
            crossings.clear();
            const double cy = y + 0.5;
            for (std::size_t i = 0; i < count; ++i) {
                const POINT a = points[i];
                const POINT b = points[(i + 1) % count];
                // An edge counts only when it straddles the centre line; horizontal edges are
                // skipped. Since cy is never an integer, b.y - a.y is never zero in the division.
                if ((a.y <= cy) == (b.y <= cy))
                    continue;
                const double x = a.x + (cy - a.y) * (b.x - a.x) / static_cast<double>(b.y - a.y);
                // Crossings are rounded to the nearest pixel, and each sorted pair fills the
                // half-open span between them.
                crossings.push_back(static_cast<LONG>(x + 0.5));
            }
            std::sort(crossings.begin(), crossings.end());
            for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
                Fill(crossings[i], y, crossings[i + 1], y + 1, fill);
        }
    }
    // The outline is drawn after the fill so that edge pixels stay on top, including the closing
    // edge from the last point back to the first.
    for (std::size_t i = 0; i < count; ++i) {
        const POINT a = points[i];
        const POINT b = points[(i + 1) % count];
        Line(a.x, a.y, b.x, b.y, edge);
    }
}

void Canvas::Arrow(LONG x0, LONG y0, LONG x1, LONG y1, LONG headLength, Ink ink)
{
    Line(x0, y0, x1, y1, ink);
    const LONG dx = x1 - x0;
    const LONG dy = y1 - y0;
    if (dx == 0 && dy == 0)
        return;
    // The head's two strokes go back along the shaft at 45 degrees each side, in the shaft's main direction.
    const LONG ux = dx == 0 ? 0 : (dx > 0 ? 1 : -1);
    const LONG uy = dy == 0 ? 0 : (dy > 0 ? 1 : -1);
    // For an axis-aligned shaft, each stroke steps back along the shaft and out to one side; for a
    // rightward shaft of head 4, the strokes end at (x1-4, y1-4) and (x1-4, y1+4).
    if (ux == 0 || uy == 0) {
        Line(x1, y1, x1 - ux * headLength - uy * headLength, y1 - uy * headLength - ux * headLength, ink);
        Line(x1, y1, x1 - ux * headLength + uy * headLength, y1 - uy * headLength + ux * headLength, ink);
    } else {
        // For a diagonal shaft, the strokes are one horizontal and one vertical, each about 45
        // degrees from the shaft.
        Line(x1, y1, x1 - ux * headLength, y1, ink);
        Line(x1, y1, x1, y1 - uy * headLength, ink);
    }
}

void Canvas::Paste(const Canvas& other, LONG x, LONG y)
{
    // Only the part of the other canvas that lands on this one.
    const LONG fromX = std::max<LONG>(0, -x);
    // The source range is cut to the part that lands on this canvas: fromX skips columns left of 0
    // and toX stops at this canvas's right edge.
    const LONG toX = std::min<LONG>(other.m_width, m_width - x);
    const LONG fromY = std::max<LONG>(0, -y);
    const LONG toY = std::min<LONG>(other.m_height, m_height - y);
    for (LONG sy = fromY; sy < toY; ++sy) {
        const Ink* from = other.m_pixels.data() + static_cast<size_t>(sy) * static_cast<size_t>(other.m_width);
        // Adding x to the row start means to[sx] is destination column x + sx.
        Ink* to = m_pixels.data() + static_cast<size_t>(y + sy) * static_cast<size_t>(m_width) + x;
        for (LONG sx = fromX; sx < toX; ++sx)
            if (from[sx] != Ink::Clear)
                to[sx] = from[sx];
    }
}

void BitmapSet::AddPixels(UINT id, LONG width, LONG height, std::vector<BYTE> bits, WORD bitsPerPixel)
{
    // Each pixel buffer is held behind its own unique_ptr, so the data pointer stored in the row
    // stays valid when m_bits grows.
    m_bits.push_back(std::make_unique<std::vector<BYTE>>(std::move(bits)));
    // Only 8-bit rows carry the ink palette; 24-bit rows have none.
    if (bitsPerPixel == 8)
        m_rows.push_back({id, width, height, 8, kPalette, kPaletteCount, m_bits.back()->data()});
    else
        m_rows.push_back({id, width, height, bitsPerPixel, nullptr, 0, m_bits.back()->data()});
}

void BitmapSet::AddColours(UINT id, LONG width, LONG height, const std::vector<DWORD>& colours)
{
    // Rows of blue, green and red bytes, padded to 4 bytes.
    const size_t stride = (static_cast<size_t>(width) * 3 + 3) / 4 * 4;
    std::vector<BYTE> bits(stride * static_cast<size_t>(height), 0);
    for (LONG y = 0; y < height; ++y)
        for (LONG x = 0; x < width; ++x) {
            const size_t from = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
            // Pixels with no supplied colour are filled with white.
            const DWORD colour = from < colours.size() ? colours[from] : 0xFFFFFF;
            BYTE* pixel = &bits[static_cast<size_t>(y) * stride + static_cast<size_t>(x) * 3];
            // The low byte of 0x00RRGGBB is blue, so the bytes come out in blue, green, red order.
            pixel[0] = static_cast<BYTE>(colour);
            pixel[1] = static_cast<BYTE>(colour >> 8);
            pixel[2] = static_cast<BYTE>(colour >> 16);
        }
    AddPixels(id, width, height, std::move(bits), 24);
}

void BitmapSet::AddMapped(UINT id, const Canvas& canvas, Ink clear, Ink opaque)
{
    // The index of each ink, looked up once rather than decided for every pixel.
    BYTE indexOf[kPaletteCount];
    for (UINT i = 0; i < kPaletteCount; ++i) {
        const Ink ink = static_cast<Ink>(i);
        // Clear maps to `clear`; any other ink keeps its own index, or becomes `opaque` when a
        // mask is wanted.
        indexOf[i] = Index(ink == Ink::Clear ? clear : (opaque == Ink::Clear ? ink : opaque));
    }
    const LONG stride = Stride(canvas.Width());
    // The buffer starts as the clear index, so the padding bytes at the end of each row are clear
    // as well.
    std::vector<BYTE> bits(static_cast<size_t>(stride) * static_cast<size_t>(canvas.Height()), Index(clear));
    for (LONG y = 0; y < canvas.Height(); ++y) {
        const Ink* from = canvas.Row(y);
        BYTE* to = bits.data() + static_cast<size_t>(y) * static_cast<size_t>(stride);
        for (LONG x = 0; x < canvas.Width(); ++x)
            to[x] = indexOf[Index(from[x])];
    }
    AddPixels(id, canvas.Width(), canvas.Height(), std::move(bits));
}

void BitmapSet::Add(UINT id, const Canvas& canvas)
{
    // Clear pixels become white and every other ink keeps its own colour.
    AddMapped(id, canvas, Ink::White, Ink::Clear);
}

void BitmapSet::AddMasked(UINT maskId, UINT imageId, const Canvas& canvas)
{
    AddMask(maskId, canvas);
    AddImage(imageId, canvas);
}

void BitmapSet::AddMask(UINT maskId, const Canvas& canvas)
{
    // Clear pixels become white and every opaque pixel becomes black.
    AddMapped(maskId, canvas, Ink::White, Ink::Black);
}

void BitmapSet::AddImage(UINT imageId, const Canvas& canvas)
{
    // Clear pixels become black, so an XOR of the image leaves the destination unchanged there.
    AddMapped(imageId, canvas, Ink::Black, Ink::Clear);
}

void BitmapSet::Seal()
{
    // stable_sort keeps rows with the same id in the order they were added.
    std::stable_sort(m_rows.begin(), m_rows.end(),
                     [](const host::BitmapResource& a, const host::BitmapResource& b) { return a.id < b.id; });
}

bool BitmapSet::FindDuplicate(UINT* pId) const
{
    std::vector<UINT> ids;
    ids.reserve(m_rows.size());
    for (const host::BitmapResource& row : m_rows)
        ids.push_back(row.id);
    // Sorting a copy leaves the table's order alone; the id reported is the smallest duplicated
    // id, not the first one added.
    std::sort(ids.begin(), ids.end());
    const auto twice = std::adjacent_find(ids.begin(), ids.end());
    if (twice == ids.end())
        return false;
    if (pId != nullptr)
        *pId = *twice;
    return true;
}

} // namespace res
