#pragma once
// reference_glyphs.h - glyphs as FreeType itself renders them straight from a font file, hinted for black and
// white, for the tests that hold the stand-in's text against the font it names.

#include "win/windows.h"

#include <string>
#include <vector>

struct ReferenceGlyph {
    POINTL origin = {0, 0};           // the top left pixel's place from the glyph's origin, y downward
    std::vector<std::string> rows;    // '#' for a set pixel, '.' for a clear one, cut to the ink; empty for none
    LONG advance = 0;                 // in whole pixels
};

// The character's glyph in the font file at an em of that many pixels, its outline turned a quarter
// counter-clockwise about the glyph's origin quarterTurns times before it is rendered.
ReferenceGlyph RenderReferenceGlyph(const char* fontFile, int emPixels, char32_t c, int quarterTurns = 0);

// The same of the glyph of that index in the font file.
ReferenceGlyph RenderReferenceGlyphIndex(const char* fontFile, int emPixels, UINT glyphIndex, int quarterTurns = 0);

// The index of the character's glyph in the font file's character map; 0 for none.
UINT ReferenceGlyphIndexOf(const char* fontFile, char32_t c);

// The index of the glyph the font file gives that name (its PostScript glyph name); 0 for none.
UINT ReferenceGlyphNamed(const char* fontFile, const char* name);

// The glyph's rows from a one-bit bitmap of cx x cy pixels, rows top-down of stride bytes, the first pixel in
// the top bit, cut to the ink as the reference's are; origin moves with the cut.
std::vector<std::string> InkRows(const BYTE* bits, LONG cx, LONG cy, LONG stride, POINTL* origin = nullptr);
