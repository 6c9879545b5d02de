#pragma once
// vertical_forms.h - the glyphs a font file draws for vertical writing: the forms its 'vert' and 'vrt2' features
// put in place of the horizontal ones (punctuation set in the upper right of the cell, brackets and the long-vowel
// mark turned along the line), read by HarfBuzz over the file's FreeType face.

#include "engine/font_files.h"
#include "win/windows.h"

namespace platform::engine {

// The glyph the face draws for the character standing upright in vertical writing: the font's vertical form of
// the character's glyph (its glyph in the face's character map, not 0), or that glyph itself when the font has
// none. The caller holds the FreeType lock.
FT_UInt VerticalFormOf(FT_Face face, WCHAR wc, FT_UInt glyph);

} // namespace platform::engine
