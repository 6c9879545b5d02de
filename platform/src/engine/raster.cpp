// raster.cpp - the software raster operation over bitmap surfaces.
#include "engine/raster.h"
#include "host/engine/brush.h"
#include "host/engine/clip.h"
#include "engine/pixels.h"
#include "host/engine/surfaces.h"
#include "host/engine/xlate.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace platform::engine {

bool PatternReader::Init(BRUSHOBJ* pbo, POINTL origin)
{
    if (pbo == nullptr)
        return false;
    m_origin = origin;
    if (pbo->iSolidColor != 0xFFFFFFFF) {
        m_solid = pbo->iSolidColor;
        return true;
    }
    const BrushObject* brush = FindBrush(pbo);
    if (brush == nullptr)
        return false;
    m_pattern = PixelAccess(brush->PatternSurface());
    m_xlate = brush->PatternXlate();
    return m_pattern.Valid();
}

ULONG PatternReader::Raw(LONG x, LONG y) const
{
    LONG px = (x - m_origin.x) % m_pattern.Width();
    LONG py = (y - m_origin.y) % m_pattern.Height();
    if (px < 0)
        px += m_pattern.Width();
    if (py < 0)
        py += m_pattern.Height();
    return m_pattern.Get(px, py);
}

ULONG PatternReader::At(LONG x, LONG y) const
{
    if (!m_pattern.Valid())
        return m_solid;
    return TranslateValue(m_xlate, Raw(x, y));
}

bool PatternReader::IsBackground(LONG x, LONG y) const
{
    return m_pattern.Valid() && m_pattern.Format() == BMF_1BPP && Raw(x, y) == 1;
}

RECTL ClipToSurface(const RECTL& r, const SURFOBJ* pso)
{
    return {std::max(r.left, 0L), std::max(r.top, 0L), std::min(r.right, pso->sizlBitmap.cx),
            std::min(r.bottom, pso->sizlBitmap.cy)};
}

namespace {

// Whether a mask's or source's columns follow the destination's one to one (no stretching, no column left of
// the first).
bool ColumnsRunAlong(const std::vector<LONG>& columns)
{
    for (size_t column = 1; column < columns.size(); ++column)
        if (columns[column] != columns[0] + static_cast<LONG>(column))
            return false;
    return !columns.empty() && columns[0] >= 0;
}

// Sets every pixel of the visible rectangles whose mask bit is 1 to value, and leaves the rest: the mask runs
// along the rows (ColumnsRunAlong), and its 0 bits are passed over a byte at a time. A one-bit destination
// takes the mask's bits eight at a time, a whole destination byte each.
void PaintMaskedRows(const PixelAccess& dest, const PixelAccess& mask, const RasterJob& job,
                     const std::vector<RECTL>& visible, ULONG value)
{
    const LONG shift = job.maskX[0] - job.destRect.left;   // mask column of a destination column
    const bool oneBit = dest.Format() == BMF_1BPP;
    const BYTE ink = (value & 1) != 0 ? 0xFF : 0x00;
    for (const RECTL& r : visible) {
        const LONG end = std::min(r.right, mask.Width() - shift);
        for (LONG y = r.top; y < r.bottom; ++y) {
            const LONG my = job.maskY[static_cast<size_t>(y - job.destRect.top)];
            if (my < 0 || my >= mask.Height())
                continue;
            const BYTE* bits = mask.Line(my);
            const auto paint = [&](LONG from, LONG to) {
                for (LONG x = from; x < to; ++x) {
                    const LONG mx = x + shift;
                    const BYTE byte = bits[mx >> 3];
                    if (byte == 0) {
                        x += std::min<LONG>(7 - (mx & 7), to - 1 - x);
                        continue;
                    }
                    if ((byte >> (7 - (mx & 7))) & 1)
                        dest.Set(x, y, value);
                }
            };
            if (!oneBit) {
                paint(r.left, end);
                continue;
            }
            LONG x = std::min(end, (r.left + 7) & ~7L);
            paint(r.left, x);
            BYTE* line = dest.Line(y);
            for (; x + 8 <= end; x += 8) {
                const BYTE on = EightBitsAt(bits, x + shift);
                line[x >> 3] = static_cast<BYTE>((line[x >> 3] & ~on) | (ink & on));
            }
            paint(x, end);
        }
    }
}

// Sets every pixel of the visible rectangles to value.
void FillRows(const PixelAccess& dest, const std::vector<RECTL>& visible, ULONG value)
{
    for (const RECTL& r : visible)
        for (LONG y = r.top; y < r.bottom; ++y)
            dest.FillRow(y, r.left, r.right, value);
}

// One row of a one-bit source onto a one-bit destination, source column x + shift to destination column x for
// x in left .. right - 1 (all inside both), each source bit b becoming (b & keep) ^ flip: the destination's
// whole bytes eight pixels at a time, its partial bytes pixel by pixel.
void CopyOneBitRow(const PixelAccess& dest, LONG y, const PixelAccess& src, LONG sy, LONG left, LONG right,
                   LONG shift, BYTE keep, BYTE flip)
{
    const auto copyPixel = [&](LONG x) {
        dest.Set(x, y, (src.Get(x + shift, sy) & keep) ^ (flip & 1));
    };
    LONG x = left;
    for (; x < right && (x & 7) != 0; ++x)
        copyPixel(x);
    BYTE* to = dest.Line(y);
    const BYTE* from = src.Line(sy);
    for (; x + 8 <= right; x += 8) {
        to[x >> 3] = static_cast<BYTE>((EightBitsAt(from, x + shift) & keep) ^ flip);
    }
    for (; x < right; ++x)
        copyPixel(x);
}

// A copy (the ROP3 S everywhere) whose source columns run along the destination's: row by row, pixels without
// a source pixel keep the destination's. Rows of one format that translate to themselves are copied as bytes.
void CopyRows(const PixelAccess& dest, const PixelAccess& src, const RasterJob& job,
              const std::vector<RECTL>& visible, const SourceTranslation& translate, ULONG valueMask)
{
    const LONG shift = job.sourceX[0] - job.destRect.left;   // source column of a destination column
    const ULONG bits = BitsPerPixel(dest.Format());
    const bool sameBits = src.Format() == dest.Format() && translate.IsIdentity();
    const bool oneBit = src.Format() == BMF_1BPP && dest.Format() == BMF_1BPP;
    const ULONG zero = translate(0) & 1;
    const ULONG one = translate(1) & 1;
    const BYTE keep = zero != one ? 0xFF : 0x00;
    const BYTE flip = zero != 0 ? 0xFF : 0x00;
    for (const RECTL& r : visible) {
        const LONG right = static_cast<LONG>(std::min<int64_t>(r.right, int64_t{src.Width()} - shift));
        for (LONG y = r.top; y < r.bottom && r.left < right; ++y) {
            const LONG sy = job.sourceY[static_cast<size_t>(y - job.destRect.top)];
            if (sy < 0 || sy >= src.Height())
                continue;   // no source row here: the destination keeps its own
            if (oneBit) {
                CopyOneBitRow(dest, y, src, sy, r.left, right, shift, keep, flip);
            } else if (sameBits && bits >= 8) {
                std::memcpy(dest.Line(y) + r.left * (bits / 8), src.Line(sy) + (r.left + shift) * (bits / 8),
                            static_cast<size_t>(right - r.left) * (bits / 8));
            } else {
                for (LONG x = r.left; x < right; ++x)
                    dest.Set(x, y, translate(src.Get(x + shift, sy)) & valueMask);
            }
        }
    }
}

// d[i] = ROP3 of (p, s[i], d[i]) for one row: the operations an icon or a masked picture is drawn with (an AND
// of its mask, then an XOR or OR of its colours) as plain loops, the rest through the truth table.
void CombineRow(BYTE rop3, ULONG p, const ULONG* s, ULONG* d, LONG count, ULONG valueMask)
{
    switch (rop3) {
    case 0x88:
        for (LONG i = 0; i < count; ++i)
            d[i] = s[i] & d[i] & valueMask;
        break;
    case 0x66:
        for (LONG i = 0; i < count; ++i)
            d[i] = (s[i] ^ d[i]) & valueMask;
        break;
    case 0xEE:
        for (LONG i = 0; i < count; ++i)
            d[i] = (s[i] | d[i]) & valueMask;
        break;
    default:
        for (LONG i = 0; i < count; ++i)
            d[i] = ApplyRop3(rop3, p, s[i], d[i]) & valueMask;
        break;
    }
}

// One ROP3 with a source whose columns run along the destination's, and no pattern or one colour (p): row by
// row, the row's source values read and translated at once, then combined with the destination's. Pixels
// without a source pixel keep the destination's, as in the pixel loop.
void RopRows(const PixelAccess& dest, const PixelAccess& src, const RasterJob& job, const std::vector<RECTL>& visible,
             const SourceTranslation& translate, BYTE rop3, ULONG p, ULONG valueMask)
{
    const LONG shift = job.sourceX[0] - job.destRect.left;   // source column of a destination column
    const bool readDestination = Rop3UsesDestination(rop3);
    std::vector<ULONG> s;
    std::vector<ULONG> d;
    for (const RECTL& r : visible) {
        const LONG right = static_cast<LONG>(std::min<int64_t>(r.right, int64_t{src.Width()} - shift));
        if (r.left >= right)
            continue;
        const LONG count = right - r.left;
        s.resize(static_cast<size_t>(count));
        d.assign(static_cast<size_t>(count), 0);
        for (LONG y = r.top; y < r.bottom; ++y) {
            const LONG sy = job.sourceY[static_cast<size_t>(y - job.destRect.top)];
            if (sy < 0 || sy >= src.Height())
                continue;
            src.GetRow(sy, r.left + shift, count, s.data());
            if (!translate.IsIdentity())
                for (ULONG& value : s)
                    value = translate(value);
            if (readDestination)
                dest.GetRow(y, r.left, count, d.data());
            CombineRow(rop3, p, s.data(), d.data(), count, valueMask);
            dest.SetRow(y, r.left, count, d.data());
        }
    }
}

} // namespace

BOOL RunRasterJob(RasterJob& job)
{
    const PixelAccess dest(job.dest);
    const BYTE foreground = static_cast<BYTE>(job.rop4);
    const BYTE background = static_cast<BYTE>(job.rop4 >> 8);
    const bool needSource = Rop3UsesSource(foreground) || Rop3UsesSource(background);
    const bool needPattern = Rop3UsesPattern(foreground) || Rop3UsesPattern(background);
    const bool needMask = foreground != background;

    // A source that is the destination itself is read from a copy, so overlapping rectangles copy right.
    std::vector<BYTE> sourceCopy;
    SURFOBJ sourceSnapshot = {};
    SURFOBJ* source = job.source;
    if (needSource && source != nullptr && job.dest != nullptr && source->pvBits != nullptr &&
        source->pvBits == job.dest->pvBits) {
        sourceCopy.assign(static_cast<BYTE*>(source->pvBits), static_cast<BYTE*>(source->pvBits) + source->cjBits);
        sourceSnapshot = *source;
        const auto offset = static_cast<BYTE*>(source->pvScan0) - static_cast<BYTE*>(source->pvBits);
        sourceSnapshot.pvBits = sourceCopy.data();
        sourceSnapshot.pvScan0 = sourceCopy.data() + offset;
        source = &sourceSnapshot;
    }
    const PixelAccess src(needSource ? source : nullptr);
    const PixelAccess mask(needMask ? job.mask : nullptr);
    PatternReader pattern;
    const bool patternReady = needPattern && pattern.Init(job.brush, job.brushOrigin);
    const bool maskIsMono = job.mask == nullptr || job.mask->iBitmapFormat == BMF_1BPP;

    std::vector<RECTL> visible;
    const RECTL target = job.dest != nullptr ? ClipToSurface(job.destRect, job.dest) : RECTL{};
    if (!dest.Valid() || (needSource && !src.Valid()) || (needPattern && !patternReady) || !maskIsMono ||
        !VisibleRectangles(job.clip, target, visible)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const ULONG valueMask = PixelValueMask(dest.Format());
    // A glyph's box is mostly 0 bits of its mask that keep the page: where the mask runs along the row, the
    // rest of a mask byte of 0 bits is passed over at once instead of pixel by pixel.
    const bool passClearMaskBytes =
        needMask && mask.Valid() && background == kRop3Destination && ColumnsRunAlong(job.maskX);
    // A glyph drawn in a solid colour: where its mask is 1 the pixel becomes one value, whatever lies under it.
    if (passClearMaskBytes && !needSource && !Rop3UsesDestination(foreground) && (!needPattern || pattern.IsSolid())) {
        const ULONG value = ApplyRop3(foreground, needPattern ? pattern.At(0, 0) : 0, 0, 0) & valueMask;
        PaintMaskedRows(dest, mask, job, visible, value);
        return TRUE;
    }
    // Without a mask every pixel takes the foreground's ROP3.
    const bool oneRop = !(needMask && mask.Valid());
    if (oneRop && foreground == kRop3Destination)
        return TRUE;
    // A fill of one colour: every pixel becomes one value.
    if (oneRop && !needSource && !Rop3UsesDestination(foreground) && (!needPattern || pattern.IsSolid())) {
        FillRows(dest, visible, ApplyRop3(foreground, needPattern ? pattern.At(0, 0) : 0, 0, 0) & valueMask);
        return TRUE;
    }
    const uint64_t pixelCount = static_cast<uint64_t>(job.destRect.right - job.destRect.left) *
                                static_cast<uint64_t>(job.destRect.bottom - job.destRect.top);
    const SourceTranslation translate(needSource ? job.xlate : nullptr, BitsPerPixel(src.Format()), pixelCount);
    if (oneRop && foreground == kRop3Source && ColumnsRunAlong(job.sourceX)) {
        CopyRows(dest, src, job, visible, translate, valueMask);
        return TRUE;
    }
    if (oneRop && needSource && ColumnsRunAlong(job.sourceX) && (!needPattern || pattern.IsSolid())) {
        RopRows(dest, src, job, visible, translate, foreground, needPattern ? pattern.At(0, 0) : 0, valueMask);
        return TRUE;
    }
    for (const RECTL& r : visible) {
        for (LONG y = r.top; y < r.bottom; ++y) {
            const size_t row = static_cast<size_t>(y - job.destRect.top);
            for (LONG x = r.left; x < r.right; ++x) {
                const size_t column = static_cast<size_t>(x - job.destRect.left);
                BYTE rop3 = foreground;
                if (needMask && mask.Valid()) {
                    const LONG mx = job.maskX[column];
                    const LONG my = job.maskY[row];
                    if (!mask.Contains(mx, my))
                        continue;
                    if (passClearMaskBytes && mask.Line(my)[mx >> 3] == 0) {
                        x += std::min<LONG>(7 - (mx & 7), r.right - 1 - x);   // the loop steps past the last
                        continue;
                    }
                    rop3 = mask.Get(mx, my) ? foreground : background;
                }
                // Most of a glyph's box keeps the page under it: nothing to read or write there.
                if (rop3 == kRop3Destination)
                    continue;
                ULONG s = 0;
                if (needSource) {
                    const LONG sx = job.sourceX[column];
                    const LONG sy = job.sourceY[row];
                    if (!src.Contains(sx, sy))
                        continue;   // no source pixel here: the destination keeps its own
                    s = translate(src.Get(sx, sy));
                }
                const ULONG p = needPattern ? pattern.At(x, y) : 0;
                const ULONG d = Rop3UsesDestination(rop3) ? dest.Get(x, y) : 0;
                dest.Set(x, y, ApplyRop3(rop3, p, s, d) & valueMask);
            }
        }
    }
    return TRUE;
}

} // namespace platform::engine
