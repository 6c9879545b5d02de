// text_out.cpp - EngTextOut: text drawn on a bitmap surface from its glyph bitmaps (those of the font object for
// a string object the engine made, those the string object carries for another), all in one blit of the glyphs
// as a mask; a glyph too large for a bitmap is filled from its outline.
#include "host/engine/regions.h"
#include "host/engine/string_object.h"
#include "host/engine/surfaces.h"
#include "engine/raster.h"

#include <algorithm>
#include <cstring>

namespace {

// A mask of more bytes than this is not made: each glyph goes in a blit of its own instead.
constexpr uint64_t kMaxMaskBytes = uint64_t{4} << 20;

// Glyph rows are one bit per pixel, top-down, each row padded to a whole byte.
LONG GlyphStride(const GLYPHBITS& bits)
{
    return (bits.sizlBitmap.cx + 7) / 8;
}

struct PlacedGlyph {
    POINTL at;               // the glyph's origin on the surface
    const GLYPHBITS* bits;
};

RECTL BoxOf(const PlacedGlyph& glyph)
{
    const LONG left = glyph.at.x + glyph.bits->ptlOrigin.x;
    const LONG top = glyph.at.y + glyph.bits->ptlOrigin.y;
    return {left, top, left + glyph.bits->sizlBitmap.cx, top + glyph.bits->sizlBitmap.cy};
}

// Paints the set bits of the mask (one bit a pixel, top-down rows of stride bytes) at target in the brush: the
// mask's set pixels get the ROP2 of the mix's foreground, the others stay.
BOOL PaintMask(SURFOBJ* pso, CLIPOBJ* pco, BRUSHOBJ* pbo, POINTL* pptlOrg, MIX mix, const RECTL& target,
               LONG stride, BYTE* bits)
{
    const SIZEL size = {target.right - target.left, target.bottom - target.top};
    const HSURF hMask = reinterpret_cast<HSURF>(EngCreateBitmap(size, stride, BMF_1BPP, BMF_TOPDOWN, bits));
    SURFOBJ* psoMask = EngLockSurface(hMask);
    if (psoMask == nullptr)
        return FALSE;
    RECTL dest = target;
    POINTL maskOrigin = {0, 0};
    const ROP4 rop4 = 0xAA00 | platform::engine::Rop3FromRop2(mix & 0xFF);
    const BOOL drawn = EngBitBlt(pso, nullptr, psoMask, pco, nullptr, &dest, nullptr, &maskOrigin, pbo, pptlOrg, rop4);
    EngUnlockSurface(psoMask);
    EngDeleteSurface(hMask);
    return drawn;
}

// Ors count pixels of a glyph row from column from into a mask row from column to: the mask's whole bytes eight
// pixels at a time, its partial bytes pixel by pixel. Only the glyph's columns from .. from + count - 1 are
// read, so bits past its width count for nothing.
void OrGlyphRow(const BYTE* row, LONG from, BYTE* out, LONG to, LONG count)
{
    const LONG end = to + count;
    const LONG shift = from - to;   // glyph column of a mask column
    const auto orPixels = [&](LONG first, LONG last) {
        for (LONG x = first; x < last; ++x)
            if ((row[(x + shift) >> 3] >> (7 - ((x + shift) & 7))) & 1)
                out[x >> 3] |= static_cast<BYTE>(0x80 >> (x & 7));
    };
    LONG x = std::min(end, (to + 7) & ~7L);
    orPixels(to, x);
    for (; x + 8 <= end; x += 8)
        out[x >> 3] |= platform::engine::EightBitsAt(row, x + shift);
    orPixels(x, end);
}

// The glyphs' bits gathered into one mask over their boxes (cut to the clip's bounds), painted in one blit.
BOOL DrawGlyphs(SURFOBJ* pso, CLIPOBJ* pco, BRUSHOBJ* pbo, POINTL* pptlOrg, MIX mix,
                const std::vector<PlacedGlyph>& glyphs)
{
    RECTL area = {0, 0, 0, 0};
    bool any = false;
    for (const PlacedGlyph& glyph : glyphs) {
        if (glyph.bits->sizlBitmap.cx <= 0 || glyph.bits->sizlBitmap.cy <= 0)
            continue;
        const RECTL box = BoxOf(glyph);
        area = any ? RECTL{std::min(area.left, box.left), std::min(area.top, box.top), std::max(area.right, box.right),
                           std::max(area.bottom, box.bottom)}
                   : box;
        any = true;
    }
    RECTL bounds = {0, 0, pso->sizlBitmap.cx, pso->sizlBitmap.cy};
    if (pco != nullptr && pco->iDComplexity != DC_TRIVIAL)
        bounds = platform::engine::IntersectRects(bounds, pco->rclBounds);
    area = platform::engine::IntersectRects(area, bounds);
    if (!any || platform::engine::IsEmptyRect(area))
        return TRUE;
    const LONG width = area.right - area.left;
    const LONG height = area.bottom - area.top;
    const uint64_t stride = (static_cast<uint64_t>(width) + 31) / 32 * 4;
    if (stride * static_cast<uint64_t>(height) > kMaxMaskBytes) {
        for (const PlacedGlyph& glyph : glyphs) {
            if (glyph.bits->sizlBitmap.cx <= 0 || glyph.bits->sizlBitmap.cy <= 0)
                continue;
            if (!PaintMask(pso, pco, pbo, pptlOrg, mix, BoxOf(glyph), GlyphStride(*glyph.bits),
                           const_cast<BYTE*>(glyph.bits->aj)))
                return FALSE;
        }
        return TRUE;
    }
    std::vector<BYTE> mask(static_cast<size_t>(stride * height), 0);
    for (const PlacedGlyph& glyph : glyphs) {
        const RECTL box = BoxOf(glyph);
        const RECTL part = platform::engine::IntersectRects(box, area);
        if (platform::engine::IsEmptyRect(part))
            continue;
        const LONG glyphStride = GlyphStride(*glyph.bits);
        for (LONG y = part.top; y < part.bottom; ++y)
            OrGlyphRow(glyph.bits->aj + static_cast<size_t>(y - box.top) * glyphStride, part.left - box.left,
                       mask.data() + static_cast<size_t>(y - area.top) * stride, part.left - area.left,
                       part.right - part.left);
    }
    return PaintMask(pso, pco, pbo, pptlOrg, mix, area, static_cast<LONG>(stride), mask.data());
}

// The glyphs of an engine string object without a bitmap (too large for one) filled from their outlines.
BOOL FillOutlines(SURFOBJ* pso, platform::engine::StringObject& string, const std::vector<size_t>& which,
                  CLIPOBJ* pco, BRUSHOBJ* pbo, POINTL* pptlOrg, MIX mix)
{
    using namespace platform::engine;
    std::vector<Figure> figures;
    const StringLayout& layout = string.Layout();
    for (const size_t i : which) {
        const POINTL at = layout.positions[i];
        for (Figure figure : string.Font().Outline(layout.glyphs[i])) {
            for (POINTFIX& p : figure.points)
                p = {p.x + at.x * 16, p.y + at.y * 16};
            figures.push_back(std::move(figure));
        }
    }
    if (figures.empty())
        return TRUE;
    const auto path = PathOfFigures(std::move(figures));
    return path != nullptr && EngFillPath(pso, path->get(), pco, pbo, pptlOrg, mix, FP_WINDINGMODE);
}

} // namespace

BOOL APIENTRY EngTextOut(SURFOBJ* pso, STROBJ* pstro, FONTOBJ* /*pfo*/, CLIPOBJ* pco, RECTL* prclExtra,
                         RECTL* prclOpaque, BRUSHOBJ* pboFore, BRUSHOBJ* pboOpaque, POINTL* pptlOrg, MIX mix)
{
    if (pso == nullptr || pstro == nullptr || platform::engine::SurfaceOf(pso) == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // Text is drawn in the brush's colour whatever the mix; a mix that names no binary raster operation copies.
    const ULONG fore = mix & 0xFF;
    if (fore < R2_BLACK || fore > R2_WHITE)
        mix = R2_COPYPEN | R2_COPYPEN << 8;
    BOOL drawn = TRUE;
    if (prclOpaque != nullptr && pboOpaque != nullptr)
        drawn = EngBitBlt(pso, nullptr, nullptr, pco, nullptr, prclOpaque, nullptr, nullptr, pboOpaque, pptlOrg,
                          0xF0F0);
    std::vector<PlacedGlyph> glyphs;
    std::vector<size_t> outlined;
    auto* string = platform::engine::FindString(pstro);
    if (string != nullptr) {
        const platform::engine::StringLayout& layout = string->Layout();
        for (size_t i = 0; i < layout.glyphs.size() && i < layout.positions.size(); ++i) {
            const DWORD lastError = GetLastError();   // a bitmap refused is no failure: the outline is drawn
            if (const GLYPHDATA* data = string->Font().Glyph(layout.glyphs[i], FO_GLYPHBITS))
                glyphs.push_back({layout.positions[i], data->gdf.pgb});
            else
                outlined.push_back(i);
            SetLastError(lastError);
        }
    } else {
        for (ULONG i = 0; pstro->pgp != nullptr && i < pstro->cGlyphs; ++i) {
            const GLYPHPOS& pos = pstro->pgp[i];
            if (pos.pgdf != nullptr && pos.pgdf->pgb != nullptr)
                glyphs.push_back({pos.ptl, pos.pgdf->pgb});
        }
    }
    if (drawn && pboFore != nullptr)
        drawn = DrawGlyphs(pso, pco, pboFore, pptlOrg, mix, glyphs) &&
                (outlined.empty() || FillOutlines(pso, *string, outlined, pco, pboFore, pptlOrg, mix));
    // The extra rectangles (underlines, strike-outs) end with an all-zero one.
    for (RECTL* prcl = prclExtra; drawn && prcl != nullptr && pboFore != nullptr; ++prcl) {
        if (prcl->left == 0 && prcl->top == 0 && prcl->right == 0 && prcl->bottom == 0)
            break;
        drawn = EngBitBlt(pso, nullptr, nullptr, pco, nullptr, prcl, nullptr, nullptr, pboFore, pptlOrg, 0xF0F0);
    }
    return drawn;
}
