// font_scaler.cpp - realised fonts through FreeType: the design read from the font files, metrics, glyph lookup
// with font linking, and each glyph's advance, ink, outline and bitmap, kept for the process once made.
//
// A glyph reaches the device in four steps, all on its hinted outline (26.6 pixels, y upward): a style the
// family has no file of is simulated (emboldened by a twenty-fourth of the em across, at least a pixel, its
// advance longer by as much; sheared by 12 degrees for italic); a turned glyph of a vertical-writing face is
// rotated a quarter counter-clockwise about the centre of its em box (on the nearest whole pixels); the outline
// is rotated with the baseline; and FreeType's own rasteriser renders it, one bit a pixel.
#include "host/engine/font_scaler.h"
#include "common/codepage.h"
#include "engine/font_files.h"
#include "engine/vertical_forms.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <unordered_map>

#include FT_BBOX_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

namespace platform::engine {
namespace {

constexpr FT_Fixed kOne = 0x10000;
constexpr FT_Fixed kItalicSlant = 0x0366A;    // tan 12 degrees
constexpr double kEmboldenShare = 1.0 / 24;   // of the em, across

// What is kept of the glyphs made: no more fonts than this (all start afresh past it), and no more bitmap
// bytes than this (all bitmaps start afresh past it), none larger than the last.
constexpr size_t kMaxKeptFonts = 128;
constexpr size_t kMaxKeptBitsBytes = size_t{8} << 20;
constexpr size_t kMaxKeptGlyphBytes = size_t{64} << 10;

// The file drawn for a family's style: the style's own, or the nearest the family has and what it lacks made
// from it.
struct StyleFile {
    const char* path;
    bool emboldened;
    bool sheared;
};

StyleFile StyleFileOf(const FontFamily& family, bool bold, bool italic)
{
    if (bold && italic && family.boldItalic != nullptr)
        return {family.boldItalic, false, false};
    if (bold && family.bold != nullptr)
        return {family.bold, false, italic};
    if (italic && family.italic != nullptr)
        return {family.italic, bold, false};
    return {family.regular, bold, italic};
}

FaceDesign ReadDesign(FT_Face face)
{
    FaceDesign d = {};
    d.unitsPerEm = face->units_per_EM;
    d.winAscent = face->ascender;
    d.winDescent = static_cast<SHORT>(-face->descender);
    d.typoAscender = d.macAscender = face->ascender;
    d.typoDescender = d.macDescender = face->descender;
    d.maxAdvance = face->max_advance_width;
    d.boxLeft = static_cast<SHORT>(face->bbox.xMin);
    d.boxBottom = static_cast<SHORT>(face->bbox.yMin);
    d.boxRight = static_cast<SHORT>(face->bbox.xMax);
    d.boxTop = static_cast<SHORT>(face->bbox.yMax);
    d.underlinePosition = face->underline_position;
    d.underlineThickness = face->underline_thickness;
    d.weight = FW_NORMAL;
    d.fsSelection = 0x40;
    d.firstChar = 0x20;
    d.lastChar = 0xFFFF;
    if (const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA))) {
        d.macAscender = hhea->Ascender;
        d.macDescender = hhea->Descender;
        d.macLineGap = hhea->Line_Gap;
    }
    if (const auto* post = static_cast<const TT_Postscript*>(FT_Get_Sfnt_Table(face, FT_SFNT_POST))) {
        d.underlinePosition = post->underlinePosition;
        d.underlineThickness = post->underlineThickness;
        d.italicAngle = static_cast<LONG>(std::lround(post->italicAngle * 10.0 / kOne));
    }
    if (const auto* head = static_cast<const TT_Header*>(FT_Get_Sfnt_Table(face, FT_SFNT_HEAD)))
        d.lowestPpem = head->Lowest_Rec_PPEM;
    if (const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2))) {
        d.winAscent = static_cast<SHORT>(os2->usWinAscent);
        d.winDescent = static_cast<SHORT>(os2->usWinDescent);
        d.typoAscender = os2->sTypoAscender;
        d.typoDescender = os2->sTypoDescender;
        d.typoLineGap = os2->sTypoLineGap;
        d.avgCharWidth = os2->xAvgCharWidth;
        d.capHeight = os2->sCapHeight;
        d.xHeight = os2->sxHeight;
        d.subscriptXSize = os2->ySubscriptXSize;
        d.subscriptYSize = os2->ySubscriptYSize;
        d.subscriptYOffset = os2->ySubscriptYOffset;
        d.superscriptXSize = os2->ySuperscriptXSize;
        d.superscriptYSize = os2->ySuperscriptYSize;
        d.superscriptYOffset = os2->ySuperscriptYOffset;
        d.strikeOutPosition = os2->yStrikeoutPosition;
        d.strikeOutSize = os2->yStrikeoutSize;
        d.weight = os2->usWeightClass;
        d.fsSelection = os2->fsSelection;
        d.firstChar = os2->usFirstCharIndex;
        d.lastChar = os2->usLastCharIndex;
        std::memcpy(d.panose, os2->panose, sizeof d.panose);
        std::memcpy(d.vendor, os2->achVendID, sizeof d.vendor);
    }
    return d;
}

// The design of a file, read once; the caller holds the lock.
const FaceDesign& DesignOfFile(const char* path)
{
    static auto* designs = new std::map<const char*, FaceDesign>();
    auto found = designs->find(path);
    if (found == designs->end())
        found = designs->emplace(path, ReadDesign(FaceOfFile(path))).first;
    return found->second;
}

// A length in font units, scaled (16.16) to whole pixels.
LONG Pixels(FT_Long units, FT_Fixed scale)
{
    return static_cast<LONG>(std::lround(FT_MulFix(units, scale) / 64.0));
}

// A 26.6 length rounded to whole pixels.
FT_Pos WholePixels(FT_Pos v)
{
    return (v + 32) & ~FT_Pos{63};
}

// The strength of simulated bold: how much wider each glyph and its advance become, in whole pixels.
LONG EmboldenPixels(const FontRequest& r)
{
    return std::max(1L, std::lround(r.emPixels * r.widthScale * kEmboldenShare));
}

// The file of the request's style, of the face's own family or of the family linked to it, scaled to the
// request's size; the caller holds the lock.
FT_Face SizedFace(const FontRequest& r, bool linked, StyleFile& style)
{
    const FontFamily& family = linked && r.face->linked != nullptr ? *r.face->linked : *r.face->family;
    style = StyleFileOf(family, r.bold, r.italic);
    FT_Face face = FaceOfFile(style.path);
    SizeFace(face, static_cast<FT_F26Dot6>(std::lround(r.emPixels * r.widthScale * 64)),
             static_cast<FT_F26Dot6>(std::lround(r.emPixels * 64)));
    return face;
}

FontMetrics ComputeMetrics(const FontRequest& r)
{
    StyleFile style;
    const FT_Face face = SizedFace(r, false, style);
    const FaceDesign& d = DesignOfFile(style.path);
    const FT_Fixed down = face->size->metrics.y_scale;
    const FT_Fixed across = face->size->metrics.x_scale;
    FontMetrics m = {};
    m.ascent = Pixels(d.winAscent, down);
    m.descent = Pixels(d.winDescent, down);
    m.internalLeading = std::max(0L, m.ascent + m.descent - static_cast<LONG>(face->size->metrics.y_ppem));
    // The line gap the font asks for beyond its cell.
    const FT_Long cell = d.winAscent + d.winDescent;
    m.externalLeading = std::max(0L, Pixels(d.macLineGap - (cell - (d.macAscender - d.macDescender)), down));
    const LONG extra = style.emboldened ? EmboldenPixels(r) : 0;
    m.aveCharWidth = Pixels(d.avgCharWidth, across) + extra;
    m.maxCharWidth = Pixels(d.maxAdvance, across) + extra;
    m.underlinePosition = -Pixels(d.underlinePosition, down);
    m.underlineThickness = std::max(1L, Pixels(d.underlineThickness, down));
    m.strikeOutPosition = Pixels(d.strikeOutPosition, down);
    m.strikeOutThickness = std::max(1L, Pixels(d.strikeOutSize, down));
    return m;
}

// The glyph loaded into its face's slot, hinted, its outline placed as the request draws it along an unturned
// baseline; advance is its advance in 26.6 pixels. Null for a glyph the file cannot give, which has no ink and
// no advance. The caller holds the lock; the slot holds the glyph until the face loads another.
FT_GlyphSlot LoadPlaced(const FontRequest& r, HGLYPH hg, FT_Pos& advance)
{
    StyleFile style;
    const FT_Face face = SizedFace(r, (hg & kLinkedGlyph) != 0, style);
    FT_UInt index = hg & kGlyphIndexBits;
    if (index >= static_cast<FT_UInt>(face->num_glyphs))
        index = 0;
    advance = 0;
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_MONO) != 0)
        return nullptr;
    const FT_GlyphSlot slot = face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE)
        return nullptr;
    advance = slot->advance.x;
    FT_Outline& outline = slot->outline;
    if (style.emboldened) {
        // Wider to the right, as a stroke drawn again a little further on: the left side bearing stays.
        const FT_Pos strength = EmboldenPixels(r) * 64;
        FT_Outline_EmboldenXY(&outline, strength, 0);
        FT_Outline_Translate(&outline, strength / 2, 0);
        advance += strength;
    }
    if (style.sheared) {
        FT_Matrix shear = {kOne, kItalicSlant, 0, kOne};
        FT_Outline_Transform(&outline, &shear);
    }
    if ((hg & kTurnedGlyph) != 0) {
        // The centre on whole pixels, so that a turned glyph turned back with the baseline lands on the pixels
        // of the upright one.
        const FaceDesign& d = DesignOfFile(style.path);
        const FT_Pos cx = WholePixels(advance / 2);
        const FT_Pos cy = WholePixels(FT_MulFix((d.typoAscender + d.typoDescender) / 2, face->size->metrics.y_scale));
        FT_Matrix quarter = {0, -kOne, kOne, 0};
        FT_Outline_Translate(&outline, -cx, -cy);
        FT_Outline_Transform(&outline, &quarter);
        FT_Outline_Translate(&outline, cx, cy);
    }
    return slot;
}

// The outline turned with the baseline.
void TurnWithBaseline(FT_Outline& outline, const FontRequest& r)
{
    if (r.escapement == 0)
        return;
    const Direction d = DirectionOf(r);
    const auto fixed = [](double v) { return static_cast<FT_Fixed>(std::lround(v * kOne)); };
    FT_Matrix turn = {fixed(d.cosine), fixed(-d.sine), fixed(d.sine), fixed(d.cosine)};
    FT_Outline_Transform(&outline, &turn);
}

// An outline point (26.6, y upward) in 28.4 device coordinates (y downward).
POINTFIX DevicePoint(double x, double y)
{
    return {static_cast<FIX>(std::lround(x / 4)), static_cast<FIX>(std::lround(-y / 4))};
}

struct OutlineWalk {
    std::vector<Figure> figures;
    double x = 0, y = 0;   // the pen, 26.6
};

int WalkMove(const FT_Vector* to, void* user)
{
    auto& walk = *static_cast<OutlineWalk*>(user);
    walk.figures.push_back({{DevicePoint(to->x, to->y)}, true});
    walk.x = to->x;
    walk.y = to->y;
    return 0;
}

int WalkLine(const FT_Vector* to, void* user)
{
    auto& walk = *static_cast<OutlineWalk*>(user);
    if (!walk.figures.empty())
        walk.figures.back().points.push_back(DevicePoint(to->x, to->y));
    walk.x = to->x;
    walk.y = to->y;
    return 0;
}

int WalkCubic(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user)
{
    auto& walk = *static_cast<OutlineWalk*>(user);
    if (!walk.figures.empty())
        FlattenBezier(DevicePoint(walk.x, walk.y), DevicePoint(c1->x, c1->y), DevicePoint(c2->x, c2->y),
                      DevicePoint(to->x, to->y), walk.figures.back().points);
    walk.x = to->x;
    walk.y = to->y;
    return 0;
}

// A quadratic curve as the cubic with control points two thirds of the way to its own.
int WalkConic(const FT_Vector* control, const FT_Vector* to, void* user)
{
    auto& walk = *static_cast<OutlineWalk*>(user);
    const auto toward = [](double from, double c) { return from + 2.0 / 3 * (c - from); };
    const FT_Vector c1 = {static_cast<FT_Pos>(std::lround(toward(walk.x, control->x))),
                          static_cast<FT_Pos>(std::lround(toward(walk.y, control->y)))};
    const FT_Vector c2 = {static_cast<FT_Pos>(std::lround(toward(to->x, control->x))),
                          static_cast<FT_Pos>(std::lround(toward(to->y, control->y)))};
    return WalkCubic(&c1, &c2, to, user);
}

std::vector<Figure> FiguresOf(FT_Outline& outline)
{
    static const FT_Outline_Funcs walker = {WalkMove, WalkLine, WalkConic, WalkCubic, 0, 0};
    OutlineWalk walk;
    FT_Outline_Decompose(&outline, &walker, &walk);
    for (Figure& figure : walk.figures)
        if (figure.points.size() > 1 && figure.points.back().x == figure.points.front().x &&
            figure.points.back().y == figure.points.front().y)
            figure.points.pop_back();   // the line back to the start is the closed figure's own
    return walk.figures;
}

struct GlyphDone {
    void operator()(FT_Glyph glyph) const { FT_Done_Glyph(glyph); }
};
using OwnedGlyph = std::unique_ptr<FT_GlyphRec, GlyphDone>;

// The slot's outline rendered into a glyph of its own: a bitmap rendered into the slot stays there until the
// slot's next glyph is loaded, by whichever caller that is, and a watermark's glyph at printer resolution holds
// megabytes.
OwnedGlyph RenderedGlyph(FT_GlyphSlot slot)
{
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(slot, &glyph) != 0)
        return nullptr;
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_MONO, nullptr, 1) != 0) {
        FT_Done_Glyph(glyph);
        return nullptr;
    }
    return OwnedGlyph(glyph);
}

// The bitmap FreeType renders of the slot's outline, cut to its ink.
GlyphBits RenderBits(FT_GlyphSlot slot)
{
    GlyphBits bits = {{0, 0}, {1, 1}, {0}};
    const OwnedGlyph glyph = RenderedGlyph(slot);
    if (glyph == nullptr)
        return bits;
    const auto* rendered = reinterpret_cast<const FT_BitmapGlyphRec*>(glyph.get());
    // A byte at a time: a watermark's glyphs at printer resolution hold millions of pixels.
    const FT_Bitmap& bitmap = rendered->bitmap;
    const unsigned widthBytes = (bitmap.width + 7) / 8;
    const BYTE lastMask = bitmap.width % 8 == 0 ? 0xFF : static_cast<BYTE>(0xFF << (8 - bitmap.width % 8));
    const auto rowAt = [&](unsigned y) { return bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch; };
    // Byte i of a row, holding pixels 8i .. 8i + 7; pixels past the width (and bytes past the row) are clear.
    const auto byteAt = [&](const BYTE* row, unsigned i) -> BYTE {
        if (i >= widthBytes)
            return 0;
        return i + 1 == widthBytes ? static_cast<BYTE>(row[i] & lastMask) : row[i];
    };
    // FreeType's bitmap hugs the outline's box, so only a row's first and last inked bytes are looked for, from
    // its ends.
    unsigned left = bitmap.width, right = 0, top = bitmap.rows, bottom = 0;
    for (unsigned y = 0; y < bitmap.rows; ++y) {
        const BYTE* row = rowAt(y);
        unsigned first = 0;
        while (first < widthBytes && byteAt(row, first) == 0)
            ++first;
        if (first == widthBytes)
            continue;
        unsigned last = widthBytes - 1;
        while (byteAt(row, last) == 0)
            --last;
        left = std::min(left, 8 * first + std::countl_zero(byteAt(row, first)));
        right = std::max(right, 8 * last + 8 - std::countr_zero(byteAt(row, last)));
        top = std::min(top, y);
        bottom = y + 1;
    }
    if (left >= right)
        return bits;
    const LONG cx = static_cast<LONG>(right - left), cy = static_cast<LONG>(bottom - top);
    const size_t stride = static_cast<size_t>(cx + 7) / 8;
    bits.origin = {rendered->left + static_cast<LONG>(left), static_cast<LONG>(top) - rendered->top};
    bits.size = {cx, cy};
    bits.rows.assign(stride * cy, 0);
    // Pixels from left on, moved to the front of each row; every row is clear from right on. The bytes drawn
    // from two bytes before the row's last one need no mask.
    const unsigned shift = left % 8;
    const unsigned firstByte = left / 8;
    const size_t plain = std::min<size_t>(stride, widthBytes - 1 - firstByte);
    for (unsigned y = top; y < bottom; ++y) {
        const BYTE* row = rowAt(y);
        const BYTE* in = row + firstByte;
        BYTE* out = bits.rows.data() + (y - top) * stride;
        size_t j = 0;
        if (shift == 0) {
            std::memcpy(out, in, plain);
            j = plain;
        } else {
            for (; j < plain; ++j)
                out[j] = static_cast<BYTE>(in[j] << shift | in[j + 1] >> (8 - shift));
        }
        for (; j < stride; ++j) {
            const unsigned i = firstByte + static_cast<unsigned>(j);
            unsigned value = static_cast<unsigned>(byteAt(row, i)) << shift;
            if (shift != 0)
                value |= byteAt(row, i + 1) >> (8 - shift);
            out[j] = static_cast<BYTE>(value);
        }
    }
    return bits;
}

// What one glyph measures in a realised font.
struct GlyphFacts {
    LONG advance;
    GlyphInk ink;
};

// A realised font: its metrics, and what its glyphs measure and look like, as far as they were asked for.
struct Realised {
    FontMetrics metrics;
    std::unordered_map<HGLYPH, GlyphFacts> facts;
    std::unordered_map<HGLYPH, GlyphBits> bits;
};

using RealisedKey = decltype(RequestKey(FontRequest{}));

struct RealisedStore {
    std::map<RealisedKey, Realised> fonts;
    size_t bitsBytes = 0;
};

RealisedStore& Store()
{
    static auto* store = new RealisedStore();
    return *store;
}

// Every realised font forgotten; the caller holds the lock.
void StartAfresh(RealisedStore& store)
{
    store.fonts.clear();
    store.bitsBytes = 0;
}

// The realised font of the request, made when first asked for; the caller holds the lock. Underline and
// strike-out draw lines beside the glyphs, and the way the size was asked for does not change it: requests
// differing only there share one.
Realised& RealisedOf(const FontRequest& request)
{
    FontRequest glyphs = request;
    glyphs.underline = glyphs.strikeOut = glyphs.emHeight = false;
    RealisedStore& store = Store();
    const RealisedKey key = RequestKey(glyphs);
    auto found = store.fonts.find(key);
    if (found != store.fonts.end())
        return found->second;
    if (store.fonts.size() >= kMaxKeptFonts)
        StartAfresh(store);
    return store.fonts.emplace(key, Realised{ComputeMetrics(glyphs), {}, {}}).first->second;
}

const GlyphFacts& FactsOf(const FontRequest& request, HGLYPH hg)
{
    Realised& font = RealisedOf(request);
    const auto found = font.facts.find(hg);
    if (found != font.facts.end())
        return found->second;
    GlyphFacts facts = {0, {0, 0, 0, 0}};
    FT_Pos advance = 0;
    if (const FT_GlyphSlot slot = LoadPlaced(request, hg, advance)) {
        facts.advance = static_cast<LONG>((advance + 32) >> 6);
        if (slot->outline.n_points > 0) {
            FT_BBox box;
            FT_Outline_Get_BBox(&slot->outline, &box);
            facts.ink = {box.xMin / 64.0, box.yMin / 64.0, box.xMax / 64.0, box.yMax / 64.0};
        }
    }
    return font.facts.emplace(hg, facts).first->second;
}

} // namespace

void ForgetRealisedFonts()
{
    const auto lock = FreeTypeLock();
    StartAfresh(Store());
}

FaceDesign DesignOf(const FontFace& face, bool bold, bool italic)
{
    const auto lock = FreeTypeLock();
    return DesignOfFile(StyleFileOf(*face.family, bold, italic).path);
}

bool SimulatesBold(const FontRequest& request)
{
    return StyleFileOf(*request.face->family, request.bold, request.italic).emboldened;
}

bool SimulatesItalic(const FontRequest& request)
{
    return StyleFileOf(*request.face->family, request.bold, request.italic).sheared;
}

FontMetrics MetricsOf(const FontRequest& request)
{
    const auto lock = FreeTypeLock();
    return RealisedOf(request).metrics;
}

HGLYPH GlyphOf(const FontRequest& request, WCHAR wc)
{
    const auto lock = FreeTypeLock();
    const FontFace& face = *request.face;
    const FT_Face own = FaceOfFile(StyleFileOf(*face.family, request.bold, request.italic).path);
    HGLYPH hg = FT_Get_Char_Index(own, wc);
    if (hg == 0 && face.linked != nullptr) {
        const FT_Face linked = FaceOfFile(StyleFileOf(*face.linked, request.bold, request.italic).path);
        if (const FT_UInt index = FT_Get_Char_Index(linked, wc); index != 0)
            hg = index | kLinkedGlyph;
    }
    if (hg != 0 && IsVerticalFace(face) && EncodeChar932(wc).size() == 2) {
        // Standing upright in the vertical line, the character takes the font's vertical form where it has one.
        if ((hg & kLinkedGlyph) == 0)
            hg = VerticalFormOf(own, wc, hg);
        hg |= kTurnedGlyph;
    }
    return hg;
}

LONG AdvanceOf(const FontRequest& request, HGLYPH hg)
{
    const auto lock = FreeTypeLock();
    return FactsOf(request, hg).advance;
}

GlyphInk GlyphInkOf(const FontRequest& request, HGLYPH hg)
{
    const auto lock = FreeTypeLock();
    return FactsOf(request, hg).ink;
}

std::vector<Figure> GlyphOutline(const FontRequest& request, HGLYPH hg)
{
    const auto lock = FreeTypeLock();
    FT_Pos advance = 0;
    const FT_GlyphSlot slot = LoadPlaced(request, hg, advance);
    if (slot == nullptr)
        return {};
    TurnWithBaseline(slot->outline, request);
    return FiguresOf(slot->outline);
}

bool GlyphBitsOf(const FontRequest& request, HGLYPH hg, size_t maxBytes, GlyphBits& out)
{
    const auto lock = FreeTypeLock();
    Realised& font = RealisedOf(request);
    if (const auto found = font.bits.find(hg); found != font.bits.end()) {
        out = found->second;
        return true;
    }
    FT_Pos advance = 0;
    const FT_GlyphSlot slot = LoadPlaced(request, hg, advance);
    if (slot == nullptr) {
        out = {{0, 0}, {1, 1}, {0}};
        return true;
    }
    TurnWithBaseline(slot->outline, request);
    FT_BBox box;
    FT_Outline_Get_CBox(&slot->outline, &box);
    const uint64_t width = static_cast<uint64_t>(((box.xMax + 63) >> 6) - (box.xMin >> 6)) + 1;
    const uint64_t height = static_cast<uint64_t>(((box.yMax + 63) >> 6) - (box.yMin >> 6)) + 1;
    if ((width + 7) / 8 * height > maxBytes) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return false;
    }
    out = RenderBits(slot);
    RealisedStore& store = Store();
    const size_t bytes = out.rows.size();
    if (bytes <= kMaxKeptGlyphBytes) {
        if (store.bitsBytes + bytes > kMaxKeptBitsBytes) {
            for (auto& [key, kept] : store.fonts)
                kept.bits.clear();
            store.bitsBytes = 0;
        }
        font.bits.emplace(hg, out);
        store.bitsBytes += bytes;
    }
    return true;
}

Direction DirectionOf(const FontRequest& request)
{
    // Quarter turns exactly, so that upright and turned text land on whole pixels.
    switch (request.escapement) {
    case 0: return {1, 0};
    case 900: return {0, 1};
    case 1800: return {-1, 0};
    case 2700: return {0, -1};
    default: break;
    }
    const double radians = request.escapement * 3.14159265358979323846 / 1800.0;
    return {std::cos(radians), std::sin(radians)};
}

} // namespace platform::engine
