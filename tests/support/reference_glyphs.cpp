// reference_glyphs.cpp - FreeType's own rendering of single glyphs.
#include "support/reference_glyphs.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>

std::vector<std::string> InkRows(const BYTE* bits, LONG cx, LONG cy, LONG stride, POINTL* origin)
{
    // Pixel x of row y sits in byte x / 8 of that row, counted from the top bit: x = 10 reads byte
    // 1, shifted right by 7 - 2 = 5.
    const auto set = [&](LONG x, LONG y) { return ((bits[y * stride + x / 8] >> (7 - x % 8)) & 1) != 0; };
    // The bounds start inverted, so a bitmap with no set pixel keeps top >= bottom and left >=
    // right, and gives no rows and leaves origin as it was.
    LONG left = cx, right = 0, top = cy, bottom = 0;
    for (LONG y = 0; y < cy; ++y)
        for (LONG x = 0; x < cx; ++x)
            if (set(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
    std::vector<std::string> rows;
    for (LONG y = top; y < bottom; ++y) {
        std::string row;
        for (LONG x = left; x < right; ++x)
            row += set(x, y) ? '#' : '.';
        rows.push_back(row);
    }
    // The origin follows the cut: with the first ink at column 3 and row 2, an origin of (-1, -9)
    // becomes (2, -7).
    if (origin != nullptr && !rows.empty())
        *origin = {origin->x + left, origin->y + top};
    return rows;
}

namespace {

// The font file opened by FreeType, for one look at it.
class ReferenceFace {
public:
    explicit ReferenceFace(const char* fontFile)
    {
        // When FreeType itself fails to start, m_face stays null and the destructor frees only
        // what was made.
        if (FT_Init_FreeType(&m_library) == 0 && FT_New_Face(m_library, fontFile, 0, &m_face) != 0)
            m_face = nullptr;
    }
    ~ReferenceFace()
    {
        if (m_face != nullptr)
            FT_Done_Face(m_face);
        if (m_library != nullptr)
            FT_Done_FreeType(m_library);
    }
    ReferenceFace(const ReferenceFace&) = delete;
    ReferenceFace& operator=(const ReferenceFace&) = delete;

    FT_Face face() const { return m_face; }

private:
    FT_Library m_library = nullptr;
    FT_Face m_face = nullptr;
};

} // namespace

ReferenceGlyph RenderReferenceGlyphIndex(const char* fontFile, int emPixels, UINT glyphIndex, int quarterTurns)
{
    ReferenceGlyph glyph;
    const ReferenceFace file(fontFile);
    const FT_Face face = file.face();
    // Embedded bitmaps are skipped so the outline is always rendered, hinted for one-bit output.
    // Any failure returns the default glyph: no rows, origin (0, 0), advance 0.
    if (face != nullptr && FT_Set_Pixel_Sizes(face, 0, emPixels) == 0 &&
        FT_Load_Glyph(face, glyphIndex, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_MONO) == 0) {
        // The advance is in 26.6 fixed point, and adding 32 rounds it to the nearest pixel: 640
        // gives 10, and 672 (10.5) gives 11.
        glyph.advance = static_cast<LONG>((face->glyph->advance.x + 32) >> 6);
        // In 16.16 fixed point this maps (x, y) to (-y, x), a quarter turn counter-clockwise with
        // y upward. It is applied quarterTurns % 4 times.
        FT_Matrix quarter = {0, -0x10000, 0x10000, 0};
        for (int i = 0; i < quarterTurns % 4; ++i)
            FT_Outline_Transform(&face->glyph->outline, &quarter);
        if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_MONO) == 0) {
            const FT_Bitmap& bitmap = face->glyph->bitmap;
            // bitmap_top counts upward from the baseline, so it is negated for the y-downward
            // origin.
            glyph.origin = {face->glyph->bitmap_left, -face->glyph->bitmap_top};
            glyph.rows = InkRows(bitmap.buffer, static_cast<LONG>(bitmap.width), static_cast<LONG>(bitmap.rows),
                                 bitmap.pitch, &glyph.origin);
        }
    }
    return glyph;
}

ReferenceGlyph RenderReferenceGlyph(const char* fontFile, int emPixels, char32_t c, int quarterTurns)
{
    // The font is opened twice, once to find the index and once to render it. An index of 0
    // renders the font's missing-glyph glyph.
    return RenderReferenceGlyphIndex(fontFile, emPixels, ReferenceGlyphIndexOf(fontFile, c), quarterTurns);
}

UINT ReferenceGlyphIndexOf(const char* fontFile, char32_t c)
{
    const ReferenceFace file(fontFile);
    return file.face() != nullptr ? FT_Get_Char_Index(file.face(), c) : 0;
}

UINT ReferenceGlyphNamed(const char* fontFile, const char* name)
{
    const ReferenceFace file(fontFile);
    return file.face() != nullptr ? FT_Get_Name_Index(file.face(), name) : 0;
}
