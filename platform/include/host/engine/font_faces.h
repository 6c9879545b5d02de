#pragma once
// font_faces.h - the faces the stand-in knows: each face name applications and drivers use, with the Debian font
// family drawn for it (a file per style it has) and the family linked to it for the characters it lacks.

#include <cstddef>
#include <string_view>
#include "win/winddi.h"

namespace platform::engine {

// The files of a font family, full paths; null for a style the family lacks, which is then simulated from the
// regular one (emboldened, sheared).
struct FontFamily {
    const char* regular;
    const char* bold;
    const char* italic;
    const char* boldItalic;
};

struct FontFace {
    const WCHAR*      faceName;         // null ends the table; a leading '@' names the vertical-writing face
    BYTE              charSet;          // ANSI_CHARSET, SHIFTJIS_CHARSET or SYMBOL_CHARSET
    BYTE              pitchAndFamily;   // FIXED_PITCH or VARIABLE_PITCH with the FF_ family
    const FontFamily* family;
    const FontFamily* linked;           // font linking: where a character the family lacks is taken from; or null
};

// The face of that name, compared without regard to case; null when the stand-in has none.
const FontFace* FindFontFace(std::u16string_view faceName);

// The faces in table order, for enumeration; null past the last.
const FontFace* FontFaceAt(size_t index);

// The face's position in the table + 1: the face number drivers see in FONTOBJ.iFace.
ULONG FaceNumberOf(const FontFace& face);

inline bool IsVerticalFace(const FontFace& face)
{
    return face.faceName[0] == u'@';
}

inline bool IsFixedPitchFace(const FontFace& face)
{
    return (face.pitchAndFamily & 0x03) == FIXED_PITCH;
}

} // namespace platform::engine
