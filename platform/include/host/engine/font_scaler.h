#pragma once
// font_scaler.h - a font realised at a size on a device, from its font file through FreeType: its metrics, each
// glyph's advance, and each glyph's outline and one-bit bitmap in device space. GDI's text calls and the engine's
// font objects both measure and draw glyphs through here, so what is measured is what is drawn. Glyphs are hinted
// for black-and-white rendering, as the classic look has them; the results depend on the font files alone.

#include <tuple>
#include <vector>
#include "host/engine/flatten.h"
#include "host/engine/font_faces.h"

namespace platform::engine {

// Realised fonts are no larger than this many pixels to the em; GDI's font mapper clamps larger requests.
constexpr double kMaxEmPixels = 16384;
// Nor wider than this many pixels to the stretched em: the most FreeType scales a font to.
constexpr double kMaxStretchedEmPixels = 65535;

struct FontRequest {
    const FontFace* face = nullptr;
    double emPixels = 0;        // the em's height in whole device pixels, 1 .. kMaxEmPixels
    double widthScale = 1;      // horizontal stretch, from the logical font's width
    LONG escapement = 0;        // the baseline's angle, tenths of a degree counter-clockwise, 0 .. 3599
    bool bold = false;          // the bold style: its own file, or the regular one emboldened
    bool italic = false;        // the italic style: its own file, or the regular one sheared to the right
    bool underline = false;
    bool strikeOut = false;
    bool emHeight = false;      // sized by its em (a negative lfHeight) rather than by its cell
    SIZE logResPpi = {96, 96};  // the device's resolution
};

// Every field of a request, in one value that compares and orders: two requests with equal keys realise the
// same glyphs.
inline auto RequestKey(const FontRequest& r)
{
    return std::tuple(r.face, r.emPixels, r.widthScale, r.escapement, r.bold, r.italic, r.underline, r.strikeOut,
                      r.emHeight, r.logResPpi.cx, r.logResPpi.cy);
}

// What the font file of a face's style says about its design, in its own units (y upward from the baseline).
struct FaceDesign {
    USHORT unitsPerEm;
    SHORT winAscent, winDescent;                  // the cell above and below the baseline, both positive
    SHORT typoAscender, typoDescender, typoLineGap;
    SHORT macAscender, macDescender, macLineGap;
    SHORT avgCharWidth, maxAdvance;
    SHORT capHeight, xHeight;
    SHORT subscriptXSize, subscriptYSize, subscriptYOffset;
    SHORT superscriptXSize, superscriptYSize, superscriptYOffset;
    SHORT underlinePosition, underlineThickness;  // the underline's top, negative below the baseline
    SHORT strikeOutPosition, strikeOutSize;
    SHORT boxLeft, boxBottom, boxRight, boxTop;   // every glyph's box
    USHORT lowestPpem;
    USHORT weight;
    USHORT fsSelection;                           // ITALIC 0x01, BOLD 0x20, REGULAR 0x40
    LONG italicAngle;                             // tenths of a degree, counter-clockwise from upright
    WCHAR firstChar, lastChar;
    BYTE panose[10];
    char vendor[4];
};

// Forgets every realised font, with what its glyphs measured and looked like; each is made again, the same, when
// next asked for. Kept, they hold the heap of every size and style drawn so far (up to a bound, then start
// afresh), which a count of the heap a caller keeps must not take for the caller's.
void ForgetRealisedFonts();

// The design of the file drawn for the face in that style.
FaceDesign DesignOf(const FontFace& face, bool bold, bool italic);

// True when the request's style is made from another (its family has no file of it): bold emboldened from a
// lighter file, italic sheared from an upright one.
bool SimulatesBold(const FontRequest& request);
bool SimulatesItalic(const FontRequest& request);

// Metrics in whole device pixels, for text drawn along an unrotated baseline.
struct FontMetrics {
    LONG ascent;
    LONG descent;
    LONG internalLeading;
    LONG externalLeading;
    LONG aveCharWidth;
    LONG maxCharWidth;
    LONG underlinePosition;    // the line's top below the baseline, positive downward
    LONG underlineThickness;
    LONG strikeOutPosition;    // the line's top above the baseline, positive upward
    LONG strikeOutThickness;
};

FontMetrics MetricsOf(const FontRequest& request);

// The glyph handle of a character in the font: its glyph in the face's file, else in the file linked to the
// face, else 0 (the file's default glyph). A handle is the glyph's index, marked when it comes from the linked
// file, and marked when the glyph is turned: a full-width character (a double-byte one of code page 932) of a
// vertical-writing face, turned a quarter counter-clockwise about the em's centre so that it stands upright in
// text running down the page, in the vertical form the font gives it where it has one (its 'vert' and 'vrt2'
// substitutions: commas and stops in the cell's upper right, brackets and the long-vowel mark along the line).
HGLYPH GlyphOf(const FontRequest& request, WCHAR wc);
constexpr HGLYPH kGlyphIndexBits = 0x00FFFFFF;   // the glyph's index in its file
constexpr HGLYPH kLinkedGlyph = 0x01000000;      // the glyph comes from the file linked to the face
constexpr HGLYPH kTurnedGlyph = 0x02000000;      // the glyph stands turned, for vertical writing

// The glyph's advance along the baseline, in whole device pixels.
LONG AdvanceOf(const FontRequest& request, HGLYPH hg);

// The glyph's outline in 28.4 device coordinates around its origin (on the baseline, at its left), rotated
// with the escapement: closed figures to fill with FillRule::Winding.
std::vector<Figure> GlyphOutline(const FontRequest& request, HGLYPH hg);

// The glyph's bitmap as FreeType renders it, one bit a pixel: rows top-down of (size.cx + 7) / 8 bytes, the
// first pixel in the top bit; origin is the top left pixel's place from the glyph's origin, y downward. The
// rows are cut to the glyph's ink; a glyph without ink is one blank pixel at its origin.
struct GlyphBits {
    POINTL origin;
    SIZEL size;
    std::vector<BYTE> rows;
};

// The glyph's bitmap; false (with ERROR_NOT_ENOUGH_MEMORY) for one of more than maxBytes.
bool GlyphBitsOf(const FontRequest& request, HGLYPH hg, size_t maxBytes, GlyphBits& out);

// The glyph's ink in device pixels along an unrotated baseline: from its origin along the baseline (left,
// right) and up from it (bottom, top); all zero for a glyph without ink.
struct GlyphInk {
    double left, bottom, right, top;
};
GlyphInk GlyphInkOf(const FontRequest& request, HGLYPH hg);

// The device vector of a distance along the baseline (x) and up from it (y), for the request's escapement.
struct Direction {
    double cosine;
    double sine;
    // Device offset of a point along (along) and above (up) the baseline; device y grows downward.
    double X(double along, double up) const { return along * cosine - up * sine; }
    double Y(double along, double up) const { return -along * sine - up * cosine; }
};
Direction DirectionOf(const FontRequest& request);

} // namespace platform::engine
