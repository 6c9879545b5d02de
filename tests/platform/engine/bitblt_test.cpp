// bitblt_test.cpp - EngBitBlt and EngCopyBits, pixel by pixel against the definition of a ROP4.
#include "bitmaps.h"
#include "host/engine/brush.h"
#include "host/engine/clip.h"
#include "host/engine/palettes.h"
#include "host/engine/xlate.h"

namespace {

// The ROP3 result, bit by bit: the result bit for inputs (p, s, d) is bit (p*4 + s*2 + d) of the code.
ULONG RopByBits(BYTE rop3, ULONG p, ULONG s, ULONG d, ULONG valueMask)
{
    ULONG out = 0;
    for (int bit = 0; bit < 32; ++bit) {
        const int index = (((p >> bit) & 1) << 2) | (((s >> bit) & 1) << 1) | ((d >> bit) & 1);
        out |= static_cast<ULONG>((rop3 >> index) & 1) << bit;
    }
    return out & valueMask;
}

constexpr ULONG kFormats[] = {BMF_1BPP, BMF_4BPP, BMF_8BPP, BMF_16BPP, BMF_24BPP, BMF_32BPP};

// An indexed palette of the entries, or a direct one of the mode when there are none.
platform::engine::Palette PaletteOf(const std::vector<ULONG>& entries, ULONG direct)
{
    platform::engine::Palette p;
    p.iMode = entries.empty() ? direct : PAL_INDEXED;
    p.entries = entries;
    return p;
}

// Whether a blit of the rectangle from src draws destination pixel (x, y): inside the rectangle, with a source
// pixel under it, and inside the clip's rectangles (no clip when there are none).
bool Drawn(LONG x, LONG y, const RECTL& r, POINTL src, const TestBitmap& source, const std::vector<RECTL>& clip)
{
    const LONG sx = x - r.left + src.x;
    const LONG sy = y - r.top + src.y;
    if (x < r.left || x >= r.right || y < r.top || y >= r.bottom || sx >= source.cx() || sy >= source.cy())
        return false;
    if (clip.empty())
        return true;
    for (const RECTL& v : clip)
        if (x >= v.left && x < v.right && y >= v.top && y < v.bottom)
            return true;
    return false;
}

} // namespace

TEST(EngBitBlt, AppliesEachRop3WithSourceAndSolidBrushOnEveryFormat)
{
    const ROP4 rops[] = {0xCCCC, 0x3333, 0x8888, 0xEEEE, 0x6666, 0x4444, 0x1111, 0xBBBB, 0xF0F0,
                         0x5A5A, 0x5555, 0x0000, 0xFFFF, 0xE2E2, 0xB8B8, 0xAAAA};
    for (ULONG format : kFormats) {
        for (FLONG fl : {FLONG{BMF_TOPDOWN}, FLONG{0}}) {
            for (ROP4 rop : rops) {
                SCOPED_TRACE(testing::Message() << "format " << format << " fl " << fl << " rop " << std::hex << rop);
                TestBitmap dest(13, 6, format, fl);
                TestBitmap source(9, 7, format, fl ^ BMF_TOPDOWN);
                dest.Scramble(1);
                source.Scramble(2);
                const std::vector<ULONG> before = dest.Pixels();
                const ULONG brushValue = 0xA5C3E187 & dest.ValueMask();
                auto brush = platform::engine::BrushObject::Solid(brushValue, RGB(1, 2, 3));
                RECTL r = {2, 1, 9, 5};
                POINTL src = {1, 2};
                ASSERT_TRUE(EngBitBlt(dest.so(), source.so(), nullptr, nullptr, nullptr, &r, &src, nullptr,
                                      brush->get(), nullptr, rop));
                for (LONG y = 0; y < dest.cy(); ++y) {
                    for (LONG x = 0; x < dest.cx(); ++x) {
                        const ULONG d = before[y * dest.cx() + x];
                        const bool inside = x >= r.left && x < r.right && y >= r.top && y < r.bottom;
                        const ULONG expected =
                            inside ? RopByBits(static_cast<BYTE>(rop), brushValue,
                                               source.Get(x - r.left + src.x, y - r.top + src.y), d, dest.ValueMask())
                                   : d;
                        ASSERT_EQ(dest.Get(x, y), expected) << "pixel " << x << "," << y;
                    }
                }
            }
        }
    }
}

// An icon's AND mask and XOR colours, and the other ROP3s, from a source of another format through its
// translation: where the source ends or the clip hides a pixel, the destination keeps its own.
TEST(EngBitBlt, AppliesEachRop3ToTheTranslatedSourceWhereTheSourceReaches)
{
    using platform::engine::XlateObject;
    const ROP4 rops[] = {0x8888, 0x6666, 0xEEEE, 0x4444, 0x3333, 0xBBBB, 0xB8B8, 0xC0C0, 0x1111};
    struct Case {
        ULONG sourceFormat, destFormat;
        std::vector<ULONG> from, to;   // indexed palettes' entries; empty for a BGR (source) or RGB one
    };
    const ULONG black = RGB(0, 0, 0), white = RGB(255, 255, 255), grey = RGB(128, 128, 128);
    const Case cases[] = {
        {BMF_8BPP, BMF_24BPP, {black, grey, white, RGB(10, 20, 30)}, {}},   // an icon onto a screen
        {BMF_8BPP, BMF_32BPP, {white, black}, {}},
        {BMF_4BPP, BMF_16BPP, {grey, white}, {}},
        {BMF_1BPP, BMF_8BPP, {black, white}, {grey, white, black}},
        {BMF_24BPP, BMF_24BPP, {}, {}},   // red and blue trade places
        {BMF_32BPP, BMF_1BPP, {}, {black, white}},
    };
    struct Placement {
        RECTL rect;
        POINTL source;
        std::vector<RECTL> clip;   // none when empty
    };
    const Placement placements[] = {
        {{0, 0, 41, 6}, {0, 0}, {}},    // past the source's right and bottom
        {{3, 1, 30, 5}, {5, 1}, {}},
        {{1, 0, 40, 6}, {2, 0}, {{0, 0, 11, 3}, {17, 2, 41, 6}}},
    };
    for (const Case& c : cases) {
        XlateObject xlate(PaletteOf(c.from, PAL_BGR), PaletteOf(c.to, PAL_RGB));
        for (const Placement& at : placements) {
            for (ROP4 rop : rops) {
                SCOPED_TRACE(testing::Message() << "case " << (&c - cases) << " placement " << (&at - placements)
                                                << " rop " << std::hex << rop);
                TestBitmap source(33, 5, c.sourceFormat, BMF_TOPDOWN);
                TestBitmap dest(41, 6, c.destFormat, 0);
                source.Scramble(21);
                dest.Scramble(22);
                const std::vector<ULONG> before = dest.Pixels();
                const ULONG brushValue = 0x5AC3E187 & dest.ValueMask();
                auto brush = platform::engine::BrushObject::Solid(brushValue, RGB(1, 2, 3));
                auto clip = at.clip.empty() ? nullptr : platform::engine::ClipObject::FromRectangles(at.clip);
                RECTL r = at.rect;
                POINTL src = at.source;
                ASSERT_TRUE(EngBitBlt(dest.so(), source.so(), nullptr, clip ? clip->get() : nullptr, xlate.get(), &r,
                                      &src, nullptr, brush->get(), nullptr, rop));
                for (LONG y = 0; y < dest.cy(); ++y) {
                    for (LONG x = 0; x < dest.cx(); ++x) {
                        const ULONG d = before[y * dest.cx() + x];
                        const ULONG expected =
                            Drawn(x, y, r, src, source, at.clip)
                                ? RopByBits(static_cast<BYTE>(rop), brushValue,
                                            XLATEOBJ_iXlate(xlate.get(),
                                                            source.Get(x - r.left + src.x, y - r.top + src.y)),
                                            d, dest.ValueMask())
                                : d;
                        ASSERT_EQ(dest.Get(x, y), expected) << "pixel " << x << "," << y;
                    }
                }
            }
        }
    }
}

TEST(EngBitBlt, MaskChoosesTheForegroundRopWhereItIsOneAndTheBackgroundWhereZero)
{
    TestBitmap dest(10, 3, BMF_8BPP);
    TestBitmap source(10, 3, BMF_8BPP);
    TestBitmap mask(12, 3, BMF_1BPP);
    dest.Scramble(3);
    source.Scramble(4);
    mask.Scramble(5);
    const std::vector<ULONG> before = dest.Pixels();
    RECTL r = {0, 0, 10, 3};
    POINTL src = {0, 0};
    POINTL maskOrigin = {2, 0};
    ASSERT_TRUE(EngBitBlt(dest.so(), source.so(), mask.so(), nullptr, nullptr, &r, &src, &maskOrigin, nullptr,
                          nullptr, 0xAACC));   // copy the source where the mask is 1, keep the rest
    for (LONG y = 0; y < 3; ++y)
        for (LONG x = 0; x < 10; ++x)
            EXPECT_EQ(dest.Get(x, y), mask.Get(x + 2, y) ? source.Get(x, y) : before[y * 10 + x]) << x << "," << y;
}

// A glyph's box: a mask mostly of 0 bits (whole bytes of them, and bytes with a few 1 bits) over a wide row,
// drawn with the brush where it is 1 and the page kept where it is 0, from a mask column that is no byte's
// first; one-bit and colour pages.
TEST(EngBitBlt, AGlyphMaskKeepsThePageWhereItIsZeroAndPaintsWhereItIsOne)
{
    for (ULONG format : {ULONG{BMF_1BPP}, ULONG{BMF_24BPP}}) {
        SCOPED_TRACE(testing::Message() << "format " << format);
        TestBitmap dest(45, 4, format);
        TestBitmap mask(48, 4, BMF_1BPP);
        dest.Scramble(7);
        for (LONG y = 0; y < 4; ++y)
            for (LONG x = 0; x < 48; ++x)
                mask.Set(x, y, 0);
        for (const POINTL bit : {POINTL{3, 0}, POINTL{8, 0}, POINTL{15, 1}, POINTL{16, 1}, POINTL{31, 2},
                                 POINTL{40, 2}, POINTL{47, 3}, POINTL{4, 3}, POINTL{23, 3}})
            mask.Set(bit.x, bit.y, 1);
        const std::vector<ULONG> before = dest.Pixels();
        const ULONG brushValue = 0x00C3E187 & dest.ValueMask();
        auto brush = platform::engine::BrushObject::Solid(brushValue, RGB(1, 2, 3));
        RECTL r = {2, 0, 44, 4};
        POINTL maskOrigin = {5, 0};
        ASSERT_TRUE(EngBitBlt(dest.so(), nullptr, mask.so(), nullptr, nullptr, &r, nullptr, &maskOrigin,
                              brush->get(), nullptr, 0xAAF0));
        for (LONG y = 0; y < 4; ++y) {
            for (LONG x = 0; x < dest.cx(); ++x) {
                const LONG mx = x - r.left + maskOrigin.x;
                const bool painted = x >= r.left && x < r.right && mx < 48 && mask.Get(mx, y) != 0;
                ASSERT_EQ(dest.Get(x, y), painted ? brushValue : before[y * dest.cx() + x]) << x << "," << y;
            }
        }
    }
}

TEST(EngBitBlt, TilesAPatternBrushFromTheBrushOriginThroughItsTranslation)
{
    TestBitmap dest(9, 5, BMF_24BPP);
    TestBitmap pattern(2, 2, BMF_1BPP);
    pattern.Set(0, 0, 1);
    pattern.Set(1, 1, 1);
    ULONG mono[] = {RGB(0, 0, 0), RGB(255, 255, 255)};
    platform::engine::Palette indexed;
    indexed.iMode = PAL_INDEXED;
    indexed.entries.assign(mono, mono + 2);
    platform::engine::Palette bgr;
    bgr.iMode = PAL_BGR;
    auto brush = platform::engine::BrushObject::Pattern(
        pattern.handle(), nullptr, std::make_unique<platform::engine::XlateObject>(indexed, bgr), dest.so(),
        HS_DDI_MAX);
    ASSERT_NE(brush, nullptr);
    EXPECT_EQ(brush->get()->iSolidColor, 0xFFFFFFFFu);
    RECTL r = {0, 0, 9, 5};
    POINTL origin = {1, 0};
    ASSERT_TRUE(EngBitBlt(dest.so(), nullptr, nullptr, nullptr, nullptr, &r, nullptr, nullptr, brush->get(), &origin,
                          0xF0F0));
    for (LONG y = 0; y < 5; ++y)
        for (LONG x = 0; x < 9; ++x)
            EXPECT_EQ(dest.Get(x, y), ((x - 1 + y) % 2 == 0) ? 0xFFFFFFu : 0u) << x << "," << y;
}

TEST(EngBitBlt, DrawsOnlyInsideTheClipAndTheSurface)
{
    TestBitmap dest(8, 8, BMF_8BPP);
    auto clip = platform::engine::ClipObject::FromRectangles({{0, 0, 3, 3}, {5, 5, 20, 20}});
    auto brush = platform::engine::BrushObject::Solid(9, 0);
    RECTL r = {-4, -4, 40, 6};
    ASSERT_TRUE(EngBitBlt(dest.so(), nullptr, nullptr, clip->get(), nullptr, &r, nullptr, nullptr, brush->get(),
                          nullptr, 0xF0F0));
    for (LONG y = 0; y < 8; ++y)
        for (LONG x = 0; x < 8; ++x) {
            const bool painted = (x < 3 && y < 3) || (x >= 5 && y == 5);
            EXPECT_EQ(dest.Get(x, y), painted ? 9u : 0u) << x << "," << y;
        }
}

TEST(EngCopyBits, CopiesOverlappingRectanglesOfOneBitmapAsIfThroughACopy)
{
    TestBitmap bitmap(10, 4, BMF_4BPP);
    bitmap.Scramble(6);
    const std::vector<ULONG> before = bitmap.Pixels();
    RECTL r = {2, 1, 10, 4};
    POINTL src = {0, 0};
    ASSERT_TRUE(EngCopyBits(bitmap.so(), bitmap.so(), nullptr, nullptr, &r, &src));
    for (LONG y = 1; y < 4; ++y)
        for (LONG x = 2; x < 10; ++x)
            EXPECT_EQ(bitmap.Get(x, y), before[(y - 1) * 10 + (x - 2)]) << x << "," << y;
}

TEST(EngCopyBits, TranslatesSourceValuesIntoTheDestinationPalette)
{
    TestBitmap source(4, 1, BMF_8BPP);
    TestBitmap dest(4, 1, BMF_1BPP);
    ULONG grey[] = {RGB(0, 0, 0), RGB(100, 100, 100), RGB(200, 200, 200), RGB(255, 255, 255)};
    ULONG mono[] = {RGB(0, 0, 0), RGB(255, 255, 255)};
    platform::engine::Palette src, dst;
    src.iMode = dst.iMode = PAL_INDEXED;
    src.entries.assign(grey, grey + 4);
    dst.entries.assign(mono, mono + 2);
    platform::engine::XlateObject xlate(src, dst);
    for (LONG x = 0; x < 4; ++x)
        source.Set(x, 0, x);
    RECTL r = {0, 0, 4, 1};
    POINTL origin = {0, 0};
    ASSERT_TRUE(EngCopyBits(dest.so(), source.so(), nullptr, xlate.get(), &r, &origin));
    EXPECT_EQ(dest.Pixels(), (std::vector<ULONG>{0, 0, 1, 1}));
}

TEST(EngBitBlt, RefusesWhatItCannotDraw)
{
    TestBitmap dest(4, 4, BMF_8BPP);
    RECTL r = {0, 0, 4, 4};
    POINTL origin = {0, 0};
    HSURF device = EngCreateDeviceSurface(nullptr, SIZEL{4, 4}, BMF_8BPP);
    SURFOBJ* deviceSo = EngLockSurface(device);
    SURFOBJ foreign = *dest.so();
    struct Case { SURFOBJ* dest; SURFOBJ* src; ROP4 rop; };
    const Case cases[] = {
        {dest.so(), nullptr, 0xCCCC},     // the ROP needs a source
        {dest.so(), nullptr, 0xF0F0},     // the ROP needs a brush
        {deviceSo, dest.so(), 0xCCCC},    // a device surface has no bits
        {&foreign, dest.so(), 0xCCCC},    // not a surface of the engine
        {nullptr, dest.so(), 0xCCCC},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        SetLastError(0);
        EXPECT_FALSE(
            EngBitBlt(c.dest, c.src, nullptr, nullptr, nullptr, &r, &origin, nullptr, nullptr, nullptr, c.rop));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    }
    EngUnlockSurface(deviceSo);
    EngDeleteSurface(device);
}

TEST(EngBitBlt, ARectangleReachingFarOffTheSurfaceTakesItsSourceFromItsOwnCorner)
{
    TestBitmap source(8, 1, BMF_8BPP);
    for (LONG x = 0; x < 8; ++x)
        source.Set(x, 0, 10 + x);
    TestBitmap dest(3, 1, BMF_8BPP);
    RECTL r = {-5, 0, 3, 1};   // its first five columns lie left of the surface
    POINTL src = {0, 0};
    ASSERT_TRUE(EngCopyBits(dest.so(), source.so(), nullptr, nullptr, &r, &src));
    EXPECT_EQ(dest.Pixels(), (std::vector<ULONG>{15, 16, 17}));
    // However far it reaches, only the surface's pixels are worked on.
    RECTL huge = {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
    ASSERT_TRUE(EngBitBlt(dest.so(), nullptr, nullptr, nullptr, nullptr, &huge, nullptr, nullptr, nullptr, nullptr,
                          0x0000));
    EXPECT_EQ(dest.Pixels(), (std::vector<ULONG>{0, 0, 0}));
}

// Copies between every pair of formats a page or a glyph meets, through each kind of translation, at column
// offsets that are and are not byte aligned, over widths that end inside a byte, through a clip, and reaching
// past the source's right and bottom edges: each pixel must be its source pixel's translation, or stay where
// the clip or the source leaves it.
TEST(EngCopyBits, CopiesEachPixelThroughItsTranslationWhateverTheFormatsAndOffsets)
{
    using platform::engine::XlateObject;
    enum class Kind { None, Trivial, Palettes, Foreign };
    struct Case {
        ULONG sourceFormat, destFormat;
        Kind kind;
        std::vector<ULONG> from, to;   // Palettes: indexed palettes' entries; empty for a BGR (source) or RGB one
    };
    const ULONG black = RGB(0, 0, 0), white = RGB(255, 255, 255), grey = RGB(128, 128, 128);
    const Case cases[] = {
        {BMF_1BPP, BMF_1BPP, Kind::None, {}, {}},
        {BMF_1BPP, BMF_1BPP, Kind::Trivial, {}, {}},
        {BMF_1BPP, BMF_1BPP, Kind::Palettes, {black, white}, {black, white}},   // a table of each value itself
        {BMF_1BPP, BMF_1BPP, Kind::Palettes, {black, white}, {white, black}},   // inverts
        {BMF_1BPP, BMF_1BPP, Kind::Palettes, {white, white}, {black, white}},   // all ones
        {BMF_1BPP, BMF_1BPP, Kind::Palettes, {black, black}, {black, white}},   // all zeros
        {BMF_1BPP, BMF_1BPP, Kind::Foreign, {}, {}},
        {BMF_1BPP, BMF_8BPP, Kind::Palettes, {black, white}, {grey, white, black}},
        {BMF_1BPP, BMF_24BPP, Kind::Palettes, {black, white}, {}},
        {BMF_4BPP, BMF_4BPP, Kind::None, {}, {}},
        {BMF_4BPP, BMF_1BPP, Kind::Palettes, {black, grey, white, grey, black}, {black, white}},
        {BMF_8BPP, BMF_8BPP, Kind::None, {}, {}},
        {BMF_8BPP, BMF_8BPP, Kind::Trivial, {}, {}},
        {BMF_8BPP, BMF_8BPP, Kind::Foreign, {}, {}},
        {BMF_8BPP, BMF_1BPP, Kind::Palettes, {black, grey, white}, {black, white}},   // past the table too
        {BMF_16BPP, BMF_16BPP, Kind::None, {}, {}},
        {BMF_24BPP, BMF_24BPP, Kind::None, {}, {}},
        {BMF_24BPP, BMF_24BPP, Kind::Trivial, {}, {}},
        {BMF_24BPP, BMF_24BPP, Kind::Palettes, {}, {}},   // red and blue trade places
        {BMF_24BPP, BMF_32BPP, Kind::None, {}, {}},
        {BMF_32BPP, BMF_32BPP, Kind::Foreign, {}, {}},
        {BMF_32BPP, BMF_1BPP, Kind::Palettes, {}, {black, white}},
    };
    struct Placement {
        RECTL rect;
        POINTL source;
        std::vector<RECTL> clip;   // none when empty
    };
    const Placement placements[] = {
        {{0, 0, 61, 6}, {0, 0}, {}},      // from the corner, past the source's right and bottom
        {{8, 1, 56, 5}, {16, 0}, {}},     // byte aligned on both sides
        {{3, 0, 58, 6}, {5, 1}, {}},      // neither aligned, at different bit offsets
        {{5, 2, 50, 4}, {13, 3}, {}},     // the same bit offset in the byte, different bytes
        {{1, 0, 60, 6}, {2, 0}, {{0, 0, 19, 3}, {26, 2, 61, 6}}},
        {{30, 0, 61, 6}, {0, 0}, {}},     // the source's first column under a byte's middle
    };
    ULONG foreignTable[256];
    for (ULONG i = 0; i < 256; ++i)
        foreignTable[i] = i * 0x01030507 + 3;
    for (const Case& c : cases) {
        std::unique_ptr<XlateObject> object;
        XLATEOBJ foreign = {};
        XLATEOBJ* xlate = nullptr;
        switch (c.kind) {
        case Kind::None:
            break;
        case Kind::Trivial:
            object = std::make_unique<XlateObject>(PaletteOf({}, PAL_RGB), PaletteOf({}, PAL_RGB));
            xlate = object->get();
            break;
        case Kind::Palettes:
            object = std::make_unique<XlateObject>(PaletteOf(c.from, PAL_BGR), PaletteOf(c.to, PAL_RGB));
            xlate = object->get();
            break;
        case Kind::Foreign:   // a record the engine did not make: read by its own table
            foreign.flXlate = XO_TABLE;
            foreign.cEntries = 200;
            foreign.pulXlate = foreignTable;
            xlate = &foreign;
            break;
        }
        for (const Placement& at : placements) {
            for (FLONG fl : {FLONG{BMF_TOPDOWN}, FLONG{0}}) {
                SCOPED_TRACE(testing::Message() << "case " << (&c - cases) << " placement " << (&at - placements)
                                                << " fl " << fl);
                TestBitmap source(53, 5, c.sourceFormat, fl);
                TestBitmap dest(61, 6, c.destFormat, fl ^ BMF_TOPDOWN);
                source.Scramble(11);
                dest.Scramble(12);
                const std::vector<ULONG> before = dest.Pixels();
                auto clip = at.clip.empty() ? nullptr : platform::engine::ClipObject::FromRectangles(at.clip);
                RECTL r = at.rect;
                POINTL src = at.source;
                ASSERT_TRUE(EngCopyBits(dest.so(), source.so(), clip ? clip->get() : nullptr, xlate, &r, &src));
                for (LONG y = 0; y < dest.cy(); ++y) {
                    for (LONG x = 0; x < dest.cx(); ++x) {
                        const LONG sx = x - r.left + src.x;
                        const LONG sy = y - r.top + src.y;
                        const ULONG expected = Drawn(x, y, r, src, source, at.clip)
                                                   ? XLATEOBJ_iXlate(xlate, source.Get(sx, sy)) & dest.ValueMask()
                                                   : before[y * dest.cx() + x];
                        ASSERT_EQ(dest.Get(x, y), expected) << "pixel " << x << "," << y;
                    }
                }
            }
        }
    }
}

// A fill of one value (a brush, black, white, the brush's inverse) on every format: spans that start and end
// inside bytes, span whole bytes, and are cut by a clip.
TEST(EngBitBlt, FillsWithOneValueOnEveryFormatInsideTheClip)
{
    const ROP4 rops[] = {0xF0F0, 0x0000, 0xFFFF, 0x0F0F};
    const RECTL rects[] = {{0, 0, 61, 3}, {3, 0, 58, 3}, {9, 1, 15, 3}, {2, 0, 7, 2}, {-6, -1, 70, 9}};
    auto clip = platform::engine::ClipObject::FromRectangles({{0, 0, 21, 2}, {27, 1, 61, 3}});
    for (ULONG format : kFormats) {
        for (ROP4 rop : rops) {
            for (const RECTL& rect : rects) {
                for (bool clipped : {false, true}) {
                    SCOPED_TRACE(testing::Message() << "format " << format << " rop " << std::hex << rop << std::dec
                                                    << " rect " << (&rect - rects) << " clipped " << clipped);
                    TestBitmap dest(61, 3, format);
                    dest.Scramble(13);
                    const std::vector<ULONG> before = dest.Pixels();
                    const ULONG brushValue = 0x5AC3E187 & dest.ValueMask();
                    auto brush = platform::engine::BrushObject::Solid(brushValue, RGB(1, 2, 3));
                    RECTL r = rect;
                    ASSERT_TRUE(EngBitBlt(dest.so(), nullptr, nullptr, clipped ? clip->get() : nullptr, nullptr, &r,
                                          nullptr, nullptr, brush->get(), nullptr, rop));
                    for (LONG y = 0; y < dest.cy(); ++y) {
                        for (LONG x = 0; x < dest.cx(); ++x) {
                            const ULONG d = before[y * dest.cx() + x];
                            const bool inside = x >= r.left && x < r.right && y >= r.top && y < r.bottom &&
                                                (!clipped || (x < 21 && y < 2) || (x >= 27 && y >= 1));
                            const ULONG expected =
                                inside ? RopByBits(static_cast<BYTE>(rop), brushValue, 0, d, dest.ValueMask()) : d;
                            ASSERT_EQ(dest.Get(x, y), expected) << "pixel " << x << "," << y;
                        }
                    }
                }
            }
        }
    }
}

// A glyph painted through its mask onto a one-bit page eight pixels at a time: a dense mask, ink of 0 and of 1,
// mask columns at and off byte starts, through a clip, beside the same onto an 8-bit page.
TEST(EngBitBlt, AMaskPaintsEachOfItsOneBitsInBrushAndKeepsTheRestOnEveryRowLength)
{
    const POINTL maskOrigins[] = {{0, 0}, {5, 1}, {8, 0}, {13, 2}};
    const RECTL rects[] = {{0, 0, 61, 4}, {3, 0, 58, 4}, {9, 1, 23, 3}};
    auto clip = platform::engine::ClipObject::FromRectangles({{0, 0, 29, 2}, {34, 1, 61, 4}});
    for (ULONG format : {ULONG{BMF_1BPP}, ULONG{BMF_8BPP}}) {
        for (ULONG ink : {0UL, 1UL}) {
            for (const POINTL& origin : maskOrigins) {
                for (const RECTL& rect : rects) {
                    for (bool clipped : {false, true}) {
                        SCOPED_TRACE(testing::Message() << "format " << format << " ink " << ink << " origin "
                                                        << origin.x << " rect " << (&rect - rects) << " clipped "
                                                        << clipped);
                        TestBitmap dest(61, 4, format);
                        TestBitmap mask(67, 6, BMF_1BPP);
                        dest.Scramble(15);
                        mask.Scramble(16);
                        const std::vector<ULONG> before = dest.Pixels();
                        auto brush = platform::engine::BrushObject::Solid(ink, RGB(1, 2, 3));
                        RECTL r = rect;
                        POINTL maskOrigin = origin;
                        ASSERT_TRUE(EngBitBlt(dest.so(), nullptr, mask.so(), clipped ? clip->get() : nullptr,
                                              nullptr, &r, nullptr, &maskOrigin, brush->get(), nullptr, 0xAAF0));
                        for (LONG y = 0; y < dest.cy(); ++y) {
                            for (LONG x = 0; x < dest.cx(); ++x) {
                                const bool inside = x >= r.left && x < r.right && y >= r.top && y < r.bottom &&
                                                    (!clipped || (x < 29 && y < 2) || (x >= 34 && y >= 1));
                                const LONG mx = x - r.left + origin.x;
                                const bool painted =
                                    inside && mx < mask.cx() && mask.Get(mx, y - r.top + origin.y) != 0;
                                ASSERT_EQ(dest.Get(x, y), painted ? ink : before[y * dest.cx() + x])
                                    << "pixel " << x << "," << y;
                            }
                        }
                    }
                }
            }
        }
    }
}
