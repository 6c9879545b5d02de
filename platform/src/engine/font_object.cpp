// font_object.cpp - font objects: the IFIMETRICS record, the font transform, glyph bitmaps and glyph paths, and
// the FONTOBJ_ services.
#include "host/engine/font_object.h"
#include "host/engine/polygon_fill.h"
#include "engine/registry.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <utility>

namespace platform::engine {
namespace {

// The registry maps each FONTOBJ address handed to a driver back to its FontObject; the
// constructor adds, the destructor removes and FindFont looks up. It is made with new and never
// deleted, so it outlives static destruction and a font object destroyed late still finds it.
AddressRegistry<FontObject>& Fonts()
{
    static auto* registry = new AddressRegistry<FontObject>();
    return *registry;
}

// Each font object is a realization of its own, with an identifier no other font object of the process has
// had: a driver that keeps data by iUniq never finds another realization's. Zero would tell the driver not to
// keep anything, so the count passes over it when it wraps.
ULONG NextUniq()
{
    // Atomic, so font objects built on different threads never draw the same number; when the
    // ULONG wraps to zero the loop takes the next value, 1.
    static std::atomic<ULONG> last{0};
    ULONG uniq = ++last;
    while (uniq == 0)
        uniq = ++last;
    return uniq;
}

// The IFIMETRICS of the file drawn for the face's style, followed by its family, style, face and unique names;
// the offsets of the names count from the record's start. The names are the face's, as the system knows it.
std::vector<ULONG> BuildIfiMetrics(const FontRequest& request)
{
    const FontFace& face = *request.face;
    const FaceDesign design = DesignOf(face, request.bold, request.italic);
    // Bold and italic are read from the design's fsSelection, not from the request, so the style
    // name matches what the drawn design reports.
    const bool bold = (design.fsSelection & FM_SEL_BOLD) != 0;
    const bool italic = (design.fsSelection & FM_SEL_ITALIC) != 0;
    const std::u16string family = face.faceName;
    const std::u16string style = bold && italic ? u"Bold Italic" : bold ? u"Bold" : italic ? u"Italic" : u"Regular";
    const std::u16string unique = family + u" " + style;
    // Names are laid out back to back after the fixed record, each with its terminator. For Arial
    // Regular with S = sizeof(IFIMETRICS): family at S (12 bytes), style at S+12 (16), face at
    // S+28 (12), unique "Arial Regular" at S+40 (28), for S+68 bytes in all.
    size_t offset = sizeof(IFIMETRICS);
    const auto place = [&](const std::u16string& text) {
        const size_t at = offset;
        offset += (text.size() + 1) * sizeof(WCHAR);
        return at;
    };
    const size_t familyAt = place(family);
    const size_t styleAt = place(style);
    const size_t faceAt = place(family);
    const size_t uniqueAt = place(unique);
    // Rounded up to whole ULONGs and zero-filled, so any padding past the last name is zero.
    std::vector<ULONG> storage((offset + sizeof(ULONG) - 1) / sizeof(ULONG), 0);
    auto* bytes = reinterpret_cast<BYTE*>(storage.data());
    for (const auto& [text, at] : {std::pair{&family, familyAt}, std::pair{&style, styleAt},
                                   std::pair{&family, faceAt}, std::pair{&unique, uniqueAt}})
        std::memcpy(bytes + at, text->c_str(), (text->size() + 1) * sizeof(WCHAR));

    IFIMETRICS ifi = {};
    // cjThis counts the padded size, not just the bytes the names use.
    ifi.cjThis = static_cast<ULONG>(storage.size() * sizeof(ULONG));
    ifi.dpwszFamilyName = static_cast<PTRDIFF>(familyAt);
    ifi.dpwszStyleName = static_cast<PTRDIFF>(styleAt);
    ifi.dpwszFaceName = static_cast<PTRDIFF>(faceAt);
    ifi.dpwszUniqueName = static_cast<PTRDIFF>(uniqueAt);
    ifi.jWinCharSet = face.charSet;
    ifi.jWinPitchAndFamily = face.pitchAndFamily;
    ifi.usWinWeight = design.weight;
    ifi.flInfo = FM_INFO_TECH_TRUETYPE | FM_INFO_ARB_XFORMS | FM_INFO_1BPP | FM_INFO_RETURNS_OUTLINES |
                 FM_INFO_RETURNS_BITMAPS | FM_INFO_RIGHT_HANDED;
    // Shift-JIS faces report fixed pitch as DBCS fixed pitch, other faces as optically fixed.
    if (IsFixedPitchFace(face))
        ifi.flInfo |= face.charSet == SHIFTJIS_CHARSET ? FM_INFO_DBCS_FIXED_PITCH : FM_INFO_OPTICALLY_FIXED_PITCH;
    // Only the italic, bold and regular bits of the design's selection are passed on.
    ifi.fsSelection = static_cast<decltype(ifi.fsSelection)>(design.fsSelection & (FM_SEL_ITALIC | FM_SEL_BOLD | FM_SEL_REGULAR));
    ifi.fwdUnitsPerEm = static_cast<FWORD>(design.unitsPerEm);
    ifi.fwdLowestPPEm = static_cast<FWORD>(design.lowestPpem);
    ifi.fwdWinAscender = design.winAscent;
    ifi.fwdWinDescender = design.winDescent;
    ifi.fwdMacAscender = design.macAscender;
    ifi.fwdMacDescender = design.macDescender;
    ifi.fwdMacLineGap = design.macLineGap;
    ifi.fwdTypoAscender = design.typoAscender;
    ifi.fwdTypoDescender = design.typoDescender;
    ifi.fwdTypoLineGap = design.typoLineGap;
    ifi.fwdAveCharWidth = design.avgCharWidth;
    ifi.fwdMaxCharInc = design.maxAdvance;
    ifi.fwdCapHeight = design.capHeight;
    ifi.fwdXHeight = design.xHeight;
    ifi.fwdSubscriptXSize = design.subscriptXSize;
    ifi.fwdSubscriptYSize = design.subscriptYSize;
    ifi.fwdSubscriptYOffset = design.subscriptYOffset;
    ifi.fwdSuperscriptXSize = design.superscriptXSize;
    ifi.fwdSuperscriptYSize = design.superscriptYSize;
    ifi.fwdSuperscriptYOffset = design.superscriptYOffset;
    ifi.fwdUnderscoreSize = design.underlineThickness;
    ifi.fwdUnderscorePosition = design.underlinePosition;
    ifi.fwdStrikeoutSize = design.strikeOutSize;
    ifi.fwdStrikeoutPosition = design.strikeOutPosition;
    ifi.lItalicAngle = design.italicAngle;
    // The byte-wide first and last characters are capped at 0xFF, while the WCHAR fields below
    // keep the full range.
    ifi.chFirstChar = static_cast<BYTE>(std::min<WCHAR>(design.firstChar, 0xFF));
    ifi.chLastChar = static_cast<BYTE>(std::min<WCHAR>(design.lastChar, 0xFF));
    ifi.chDefaultChar = 0x1F;
    ifi.chBreakChar = 0x20;
    ifi.wcFirstChar = design.firstChar;
    ifi.wcLastChar = design.lastChar;
    ifi.wcDefaultChar = 0x1F;
    ifi.wcBreakChar = 0x20;
    ifi.ptlBaseline = {1, 0};
    ifi.ptlAspect = {1, 1};
    ifi.ptlCaret = {0, 1};
    ifi.rclFontBox = {design.boxLeft, design.boxTop, design.boxRight, design.boxBottom};
    std::memcpy(ifi.achVendId, design.vendor, sizeof ifi.achVendId);
    std::memcpy(&ifi.panose, design.panose, sizeof ifi.panose);
    // The fixed record is copied over the start last, in front of the names already placed after
    // it.
    std::memcpy(storage.data(), &ifi, sizeof ifi);
    return storage;
}

// The notional-to-device transform, notional y downward as the device's: the em scaled to its pixels, the
// width stretched, both turned with the baseline.
XFORML FontTransform(const FontRequest& request, USHORT unitsPerEm)
{
    // Units per em is floored at one, so a zero in the design cannot divide by zero.
    const double scale = request.emPixels / std::max<USHORT>(unitsPerEm, 1);
    const double across = scale * request.widthScale;
    const Direction d = DirectionOf(request);
    // The order is eM11, eM12, eM21, eM22, eDx, eDy: x is stretched by widthScale, y is not, both
    // are turned by the baseline's angle, and there is no translation.
    return {static_cast<FLOATL>(across * d.cosine), static_cast<FLOATL>(-across * d.sine),
            static_cast<FLOATL>(scale * d.sine), static_cast<FLOATL>(scale * d.cosine), 0, 0};
}

// Converts to 32.32 fixed point by scaling by 2^32 and rounding to nearest: 1.5 gives 6442450944.
LARGE_INTEGER Fixed32(double value)
{
    LARGE_INTEGER result;
    result.QuadPart = static_cast<LONGLONG>(std::llround(value * 4294967296.0));
    return result;
}

// The pixels whose centres the figures may hold: from the pixel at the smallest coordinates to the one past
// the largest.
RECTL PixelBounds(const std::vector<Figure>& figures)
{
    // Coordinates are 28.4 FIX, so sixteen units make a pixel.
    FIX left = 0, top = 0, right = 0, bottom = 0;
    bool first = true;
    for (const Figure& figure : figures)
        for (const POINTFIX& p : figure.points) {
            left = first ? p.x : std::min(left, p.x);
            top = first ? p.y : std::min(top, p.y);
            right = first ? p.x : std::max(right, p.x);
            bottom = first ? p.y : std::max(bottom, p.y);
            first = false;
        }
    // A glyph with no points, such as a space, gets an empty rectangle at the origin.
    if (first)
        return {0, 0, 0, 0};
    const auto floorPixel = [](FIX v) { return static_cast<LONG>(std::floor(v / 16.0)); };
    // Floor keeps negative coordinates on the right pixel: right = 40 (2.5 pixels) floors to 2 and
    // gives 4.
    return {floorPixel(left), floorPixel(top), floorPixel(right) + 2, floorPixel(bottom) + 2};
}

} // namespace

FontObject::FontObject(const FontRequest& request) : m_request(request)
{
    const FontMetrics metrics = MetricsOf(request);
    const FontFace& face = *request.face;
    m_fo.iUniq = NextUniq();
    m_fo.iFace = FaceNumberOf(face);
    // A negative maximum width is reported as zero.
    m_fo.cxMax = static_cast<ULONG>(std::max(metrics.maxCharWidth, 0L));
    m_fo.flFontType = FO_TYPE_TRUETYPE | (SimulatesBold(request) ? FO_SIM_BOLD : 0) |
                      (SimulatesItalic(request) ? FO_SIM_ITALIC : 0) | (request.emHeight ? FO_EM_HEIGHT : 0) |
                      (IsVerticalFace(face) ? FO_VERT_FACE : 0) | (face.charSet == SHIFTJIS_CHARSET ? FO_DBCS_FONT : 0);
    m_fo.iTTUniq = m_fo.iFace;
    m_fo.iFile = 0;
    m_fo.sizLogResPpi = request.logResPpi;
    // The style size is the em in points, pixels times 72 over the vertical resolution: 50 pixels
    // at 600 dpi gives 6. The divisor is floored at one.
    m_fo.ulStyleSize = static_cast<ULONG>(std::lround(request.emPixels * 72 / std::max(request.logResPpi.cy, 1L)));
    m_ifi = BuildIfiMetrics(request);
    // The transform takes units per em from Metrics(), the same record FONTOBJ_pifi hands the
    // driver, so m_ifi has to be filled first.
    m_xform = std::make_unique<XformObject>(FontTransform(request, Metrics()->fwdUnitsPerEm));
    // Registration comes last, so FindFont is handed only an object whose fields are all set.
    Fonts().Add(&m_fo, this);
}

FontObject::~FontObject()
{
    // After removal a driver's stale FONTOBJ finds nothing, and the FONTOBJ_ services answer
    // ERROR_INVALID_PARAMETER.
    Fonts().Remove(&m_fo);
}

const std::vector<Figure>& FontObject::Outline(HGLYPH hg)
{
    // Each glyph's outline is computed once per font object and reused by InkBox and MakePath.
    auto it = m_outlines.find(hg);
    if (it == m_outlines.end())
        it = m_outlines.emplace(hg, GlyphOutline(m_request, hg)).first;
    return it->second;
}

RECTL FontObject::InkBox(HGLYPH hg)
{
    // Glyph can fail and set the last error; InkBox then falls back to the outline's pixel bounds,
    // so the caller still sees the error it had before.
    const DWORD lastError = GetLastError();   // a bitmap refused is no failure here
    if (const GLYPHDATA* data = Glyph(hg, FO_GLYPHBITS)) {
        const GLYPHBITS& bits = *data->gdf.pgb;
        return {bits.ptlOrigin.x, bits.ptlOrigin.y, bits.ptlOrigin.x + bits.sizlBitmap.cx,
                bits.ptlOrigin.y + bits.sizlBitmap.cy};
    }
    SetLastError(lastError);
    return PixelBounds(Outline(hg));
}

bool FontObject::MakeBits(HGLYPH hg, GlyphEntry& entry)
{
    GlyphBits bits;
    if (!GlyphBitsOf(m_request, hg, kMaxGlyphBitsBytes, bits))
        return false;   // the last error is set
    // One bit per pixel, rows padded to whole bytes: 10 pixels across take 2 bytes.
    const size_t stride = static_cast<size_t>(bits.size.cx + 7) / 8;
    // The buffer holds the GLYPHBITS header up to aj plus every row, rounded up to whole ULONGs
    // and zeroed.
    entry.bits.assign((offsetof(GLYPHBITS, aj) + stride * bits.size.cy + sizeof(ULONG) - 1) / sizeof(ULONG), 0);
    auto* pgb = reinterpret_cast<GLYPHBITS*>(entry.bits.data());
    pgb->ptlOrigin = bits.origin;
    pgb->sizlBitmap = bits.size;
    std::copy(bits.rows.begin(), bits.rows.end(), reinterpret_cast<BYTE*>(entry.bits.data()) + offsetof(GLYPHBITS, aj));
    entry.data.gdf.pgb = pgb;
    entry.data.rclInk = {bits.origin.x, bits.origin.y, bits.origin.x + bits.size.cx, bits.origin.y + bits.size.cy};
    return true;
}

void FontObject::MakePath(HGLYPH hg, GlyphEntry& entry)
{
    entry.path = PathOfFigures(Outline(hg));
    entry.data.gdf.ppo = entry.path->get();
    const RECTFX bounds = entry.path->Bounds();
    // The path's FIX bounds are widened to whole pixels: left and top floor, right and bottom
    // ceil, so xRight 40 gives 3.
    entry.data.rclInk = {static_cast<LONG>(std::floor(bounds.xLeft / 16.0)),
                         static_cast<LONG>(std::floor(bounds.yTop / 16.0)),
                         static_cast<LONG>(std::ceil(bounds.xRight / 16.0)),
                         static_cast<LONG>(std::ceil(bounds.yBottom / 16.0))};
}

GLYPHDATA* FontObject::Glyph(HGLYPH hg, ULONG mode)
{
    // Bits and path of one glyph are cached under separate keys. A failed bitmap is not stored, so
    // a later call tries again.
    const auto key = std::make_pair(hg, mode);
    if (const auto it = m_glyphs.find(key); it != m_glyphs.end())
        return &it->second.data;
    GlyphEntry entry;
    if (mode == FO_GLYPHBITS) {
        if (!MakeBits(hg, entry))
            return nullptr;
    } else {
        MakePath(hg, entry);
    }
    // Along the baseline and up from it, as the glyph would stand on an unrotated baseline.
    const GlyphInk ink = GlyphInkOf(m_request, hg);
    const LONG advance = AdvanceOf(m_request, hg);
    const Direction d = DirectionOf(m_request);
    const auto fix = [](double pixels) { return static_cast<FIX>(std::lround(pixels * 16)); };
    entry.data.hg = hg;
    // The advance is whole pixels, scaled to 28.4.
    entry.data.fxD = advance * 16;
    entry.data.fxA = fix(ink.left);
    entry.data.fxAB = fix(ink.right);
    entry.data.fxInkTop = fix(ink.top);
    entry.data.fxInkBottom = fix(ink.bottom);
    // The advance vector is turned to the baseline's direction and given in 32.32 fixed point.
    entry.data.ptqD = {Fixed32(d.X(advance, 0)), Fixed32(d.Y(advance, 0))};
    auto& stored = m_glyphs.emplace(key, std::move(entry)).first->second;
    // The record moved into the map: its definition points at the moved storage, which kept its address.
    return &stored.data;
}

FontObject* FindFont(const FONTOBJ* pfo)
{
    // Null for any address not registered by a live font object.
    return Fonts().Find(pfo);
}

} // namespace platform::engine

IFIMETRICS* APIENTRY FONTOBJ_pifi(FONTOBJ* pfo)
{
    auto* font = platform::engine::FindFont(pfo);
    if (font == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return font->Metrics();
}

XFORMOBJ* APIENTRY FONTOBJ_pxoGetXform(FONTOBJ* pfo)
{
    auto* font = platform::engine::FindFont(pfo);
    if (font == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return font->Xform();
}

// Only the glyph at *phg is returned; the result is the count of glyphs returned, 1, or 0 on
// failure.
ULONG APIENTRY FONTOBJ_cGetGlyphs(FONTOBJ* pfo, ULONG iMode, ULONG /*cGlyph: one glyph a call, whatever it says*/,
                                  HGLYPH* phg, PVOID* ppvGlyph)
{
    auto* font = platform::engine::FindFont(pfo);
    // Modes other than bitmaps and paths, and null out-pointers, are refused before any glyph is
    // made.
    if (font == nullptr || (iMode != FO_GLYPHBITS && iMode != FO_PATHOBJ) || phg == nullptr || ppvGlyph == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // The returned GLYPHDATA lives in the font's cache, so it stays valid as long as the font
    // object.
    GLYPHDATA* glyph = font->Glyph(*phg, iMode);
    if (glyph == nullptr)
        return 0;   // the last error is set
    *ppvGlyph = glyph;
    return 1;
}
