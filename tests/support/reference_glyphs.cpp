// reference_glyphs.cpp - FreeType's own rendering of single glyphs.
#include "support/reference_glyphs.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>

std::vector<std::string> InkRows(const BYTE* bits, LONG cx, LONG cy, LONG stride, POINTL* origin)
{
    const auto set = [&](LONG x, LONG y) { return ((bits[y * stride + x / 8] >> (7 - x % 8)) & 1) != 0; };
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
    if (origin != nullptr && !rows.empty())
        *origin = {origin->x + left, origin->y + top};
    return rows;
}

ReferenceGlyph RenderReferenceGlyph(const char* fontFile, int emPixels, char32_t c, int quarterTurns)
{
    ReferenceGlyph glyph;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return glyph;
    FT_Face face = nullptr;
    if (FT_New_Face(library, fontFile, 0, &face) == 0 && FT_Set_Pixel_Sizes(face, 0, emPixels) == 0 &&
        FT_Load_Glyph(face, FT_Get_Char_Index(face, c), FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_MONO) == 0) {
        glyph.advance = static_cast<LONG>((face->glyph->advance.x + 32) >> 6);
        FT_Matrix quarter = {0, -0x10000, 0x10000, 0};
        for (int i = 0; i < quarterTurns % 4; ++i)
            FT_Outline_Transform(&face->glyph->outline, &quarter);
        if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_MONO) == 0) {
            const FT_Bitmap& bitmap = face->glyph->bitmap;
            glyph.origin = {face->glyph->bitmap_left, -face->glyph->bitmap_top};
            glyph.rows = InkRows(bitmap.buffer, static_cast<LONG>(bitmap.width), static_cast<LONG>(bitmap.rows),
                                 bitmap.pitch, &glyph.origin);
        }
    }
    if (face != nullptr)
        FT_Done_Face(face);
    FT_Done_FreeType(library);
    return glyph;
}
