// font_object_test.cpp - font objects as a driver sees them: the IFIMETRICS record of the font file and its names,
// the flags and sizes of the FONTOBJ, the notional-to-device transform, glyph bitmaps as FreeType renders them
// from the face's file (or the file linked to it), glyph paths, and what is refused.
#include "host/engine/font_object.h"
#include "font_requests.h"
#include "support/reference_glyphs.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using platform::engine::FontObject;
using platform::engine::FontRequest;

namespace {

constexpr LONG kPrinterDpi = 300;

std::u16string NameAt(const IFIMETRICS* ifi, PTRDIFF offset)
{
    return reinterpret_cast<const WCHAR*>(reinterpret_cast<const BYTE*>(ifi) + offset);
}

// The glyph's bitmap as rows of '#' (set) and '.'.
std::vector<std::string> Rows(const GLYPHBITS* pgb)
{
    return InkRows(pgb->aj, pgb->sizlBitmap.cx, pgb->sizlBitmap.cy, (pgb->sizlBitmap.cx + 7) / 8);
}

const char* RegularFileOf(const char16_t* face)
{
    return platform::engine::FindFontFace(face)->family->regular;
}

GLYPHDATA* GetGlyph(FontObject& font, WCHAR wc, ULONG mode)
{
    HGLYPH hg = platform::engine::GlyphOf(font.Request(), wc);
    GLYPHDATA* data = nullptr;
    EXPECT_EQ(FONTOBJ_cGetGlyphs(font.get(), mode, 1, &hg, reinterpret_cast<PVOID*>(&data)), 1u);
    return data;
}

} // namespace

TEST(FontObject, MetricsRecordIsTheFontFilesUnderTheFacesNames)
{
    FontObject font(RequestOf(u"ＭＳ Ｐゴシック", 20, kPrinterDpi));
    const IFIMETRICS* ifi = FONTOBJ_pifi(font.get());
    ASSERT_NE(ifi, nullptr);
    EXPECT_EQ(NameAt(ifi, ifi->dpwszFamilyName), u"ＭＳ Ｐゴシック");
    EXPECT_EQ(NameAt(ifi, ifi->dpwszFaceName), u"ＭＳ Ｐゴシック");
    EXPECT_EQ(NameAt(ifi, ifi->dpwszStyleName), u"Regular");
    EXPECT_EQ(NameAt(ifi, ifi->dpwszUniqueName), u"ＭＳ Ｐゴシック Regular");
    // Every name lies inside the record's own size, so a driver copying cjThis bytes takes them along.
    const PTRDIFF ends = ifi->dpwszUniqueName +
                         static_cast<PTRDIFF>((NameAt(ifi, ifi->dpwszUniqueName).size() + 1) * sizeof(WCHAR));
    EXPECT_LE(ends, static_cast<PTRDIFF>(ifi->cjThis));
    EXPECT_GE(ifi->dpwszFamilyName, static_cast<PTRDIFF>(sizeof(IFIMETRICS)));
    EXPECT_EQ(ifi->jWinCharSet, SHIFTJIS_CHARSET);
    EXPECT_EQ(ifi->jWinPitchAndFamily, VARIABLE_PITCH | FF_MODERN);
    EXPECT_EQ(ifi->usWinWeight, FW_NORMAL);
    EXPECT_EQ(ifi->fsSelection, FM_SEL_REGULAR);
    // The proportional gothic's own design: 2048 units to the em, a cell of 1802 above the baseline and 401
    // below, from the space to the full-width yen.
    EXPECT_EQ(ifi->fwdUnitsPerEm, 2048);
    EXPECT_EQ(ifi->fwdWinAscender, 1802);
    EXPECT_EQ(ifi->fwdWinDescender, 401);
    EXPECT_EQ(ifi->wcFirstChar, 0x20);
    EXPECT_EQ(ifi->wcLastChar, 0xFFE5);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(ifi->achVendId), 4), "IPA ");
    EXPECT_EQ(ifi->lItalicAngle, 0);
    EXPECT_TRUE(ifi->flInfo & FM_INFO_TECH_TRUETYPE);
    EXPECT_FALSE(ifi->flInfo & FM_INFO_RETURNS_STROKES) << "glyph paths are outlines to fill";

    // A style the family has a file of is that file's: bold italic Arial is designed so, at weight 700.
    FontRequest request = RequestOf(u"Arial", 20);
    request.bold = request.italic = true;
    FontObject boldItalic(request);
    const IFIMETRICS* styled = FONTOBJ_pifi(boldItalic.get());
    EXPECT_EQ(NameAt(styled, styled->dpwszFamilyName), u"Arial");
    EXPECT_EQ(NameAt(styled, styled->dpwszStyleName), u"Bold Italic");
    EXPECT_EQ(styled->usWinWeight, FW_BOLD);
    EXPECT_EQ(styled->fsSelection, FM_SEL_BOLD | FM_SEL_ITALIC);
    EXPECT_EQ(styled->lItalicAngle, -120) << "leaning 12 degrees to the right";
}

TEST(FontObject, FlagsSayWhichStylesAreSimulated)
{
    struct Case {
        const char16_t* face;
        bool bold, italic, emHeight;
        FLONG type;
    };
    // The Latin families have a file for each style; the Japanese ones have one, the others made from it.
    const Case cases[] = {
        {u"Arial",         false, false, false, FO_TYPE_TRUETYPE},
        {u"Arial",         true,  true,  true,  FO_TYPE_TRUETYPE | FO_EM_HEIGHT},
        {u"ＭＳ 明朝",     true,  false, false, FO_TYPE_TRUETYPE | FO_SIM_BOLD | FO_DBCS_FONT},
        {u"@HGゴシックB",  false, true,  false, FO_TYPE_TRUETYPE | FO_SIM_ITALIC | FO_DBCS_FONT | FO_VERT_FACE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        FontRequest request = RequestOf(c.face, 50, kPrinterDpi);
        request.bold = c.bold;
        request.italic = c.italic;
        request.emHeight = c.emHeight;
        FontObject font(request);
        EXPECT_EQ(font.get()->flFontType, c.type);
        EXPECT_EQ(font.get()->iFace, platform::engine::FaceNumberOf(*request.face));
        EXPECT_EQ(font.get()->ulStyleSize, 12u) << "50 pixels at 300 dpi";
        EXPECT_EQ(font.get()->sizLogResPpi.cy, 300);
    }
    // The widest advance of the file: 2138 units of 2048 in the mincho, 2740 in Arial's.
    EXPECT_EQ(FontObject(RequestOf(u"ＭＳ 明朝", 40)).get()->cxMax, 42u);
    EXPECT_EQ(FontObject(RequestOf(u"Arial", 40)).get()->cxMax, 54u);
}

TEST(FontObject, EveryFontObjectIsARealisationWithAnIdentifierOfItsOwn)
{
    // Even for an equal request: a driver keeping data by iUniq must not find a realization that went before.
    FontObject first(RequestOf(u"Arial", 20));
    FontObject again(RequestOf(u"Arial", 20));
    FontObject larger(RequestOf(u"Arial", 21));
    EXPECT_NE(first.get()->iUniq, 0u) << "zero tells the driver not to keep the font";
    EXPECT_NE(again.get()->iUniq, 0u);
    EXPECT_NE(first.get()->iUniq, again.get()->iUniq);
    EXPECT_NE(larger.get()->iUniq, first.get()->iUniq);
    EXPECT_NE(larger.get()->iUniq, again.get()->iUniq);
}

TEST(FontObject, TransformTakesTheEmInFontUnitsToItsPixelsAlongTheBaseline)
{
    struct Case {
        LONG escapement;
        double widthScale;
        ULONG kind;
        POINTL em;      // notional (0, the em in font units), y downward: the em's height in the device
        POINTL along;   // notional (the em, 0): an em along the baseline
    };
    const Case cases[] = {
        {0,    1, GX_SCALE,   {0, 40},  {40, 0}},
        {0,    2, GX_SCALE,   {0, 40},  {80, 0}},
        {900,  1, GX_GENERAL, {40, 0},  {0, -40}},
        {1800, 1, GX_SCALE,   {0, -40}, {-40, 0}},
        {2700, 1, GX_GENERAL, {-40, 0}, {0, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "escapement " << c.escapement << " width " << c.widthScale);
        FontRequest request = RequestOf(u"Times New Roman", 40);
        request.escapement = c.escapement;
        request.widthScale = c.widthScale;
        FontObject font(request);
        XFORMOBJ* pxo = FONTOBJ_pxoGetXform(font.get());
        ASSERT_NE(pxo, nullptr);
        EXPECT_EQ(XFORMOBJ_iGetXform(pxo, nullptr), c.kind);
        const LONG em = FONTOBJ_pifi(font.get())->fwdUnitsPerEm;
        POINTL points[] = {{0, em}, {em, 0}};
        ASSERT_TRUE(XFORMOBJ_bApplyXform(pxo, XF_LTOL, 2, points, points));
        EXPECT_EQ(points[0].x, c.em.x);
        EXPECT_EQ(points[0].y, c.em.y);
        EXPECT_EQ(points[1].x, c.along.x);
        EXPECT_EQ(points[1].y, c.along.y);
    }
}

TEST(FontObject, GlyphBitmapIsFreeTypesRenderingOfTheFile)
{
    struct Case {
        const char16_t* face;
        const char* file;   // where the glyph comes from
        double em;
        char16_t c;
    };
    const char* gothicP = RegularFileOf(u"ＭＳ Ｐゴシック");
    const Case cases[] = {
        {u"Arial",           RegularFileOf(u"Arial"),           20, u'L'},
        {u"Times New Roman", RegularFileOf(u"Times New Roman"), 33, u'g'},
        {u"Courier New",     RegularFileOf(u"Courier New"),     11, u'@'},
        {u"ＭＳ 明朝",       RegularFileOf(u"ＭＳ 明朝"),       24, u'語'},
        {u"ＭＳ Ｐゴシック", gothicP,                           16, u'ア'},
        {u"Arial",           gothicP,                           16, u'ア'},   // linked: Arial has no kana
        {u"Times New Roman", gothicP,                           20, u'Ａ'},   // nor full-width forms
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        FontObject font(RequestOf(c.face, c.em));
        const GLYPHDATA* data = GetGlyph(font, c.c, FO_GLYPHBITS);
        ASSERT_NE(data, nullptr);
        const ReferenceGlyph expected = RenderReferenceGlyph(c.file, static_cast<int>(c.em), c.c);
        ASSERT_FALSE(expected.rows.empty());
        const GLYPHBITS* pgb = data->gdf.pgb;
        EXPECT_EQ(Rows(pgb), expected.rows);
        EXPECT_EQ(pgb->ptlOrigin.x, expected.origin.x);
        EXPECT_EQ(pgb->ptlOrigin.y, expected.origin.y);
        EXPECT_EQ(data->fxD, expected.advance * 16);
        EXPECT_EQ(data->rclInk.left, pgb->ptlOrigin.x);
        EXPECT_EQ(data->rclInk.bottom, pgb->ptlOrigin.y + pgb->sizlBitmap.cy);
        // The ink along the baseline holds the bitmap's columns, within the pixel each edge falls in.
        EXPECT_LE(data->fxA, pgb->ptlOrigin.x * 16 + 16);
        EXPECT_GE(data->fxAB, (pgb->ptlOrigin.x + pgb->sizlBitmap.cx) * 16 - 16);
        EXPECT_GE(data->fxInkTop, -pgb->ptlOrigin.y * 16 - 16);
    }
}

TEST(FontObject, VerticalFaceTurnsFullWidthGlyphsAndLeavesHalfWidthOnesAsTheyAre)
{
    const char* mincho = RegularFileOf(u"ＭＳ 明朝");
    FontObject vertical(RequestOf(u"@ＭＳ 明朝", 24));
    // A kanji stands turned a quarter counter-clockwise, its advance the em's as before.
    const GLYPHDATA* kanji = GetGlyph(vertical, u'語', FO_GLYPHBITS);
    ASSERT_NE(kanji, nullptr);
    EXPECT_EQ(Rows(kanji->gdf.pgb), RenderReferenceGlyph(mincho, 24, u'語', 1).rows);
    EXPECT_EQ(kanji->fxD, 24 * 16);
    // Its ink stays in the em's box: between the baseline's left and the advance, around the box's middle.
    EXPECT_GE(kanji->rclInk.left, 0);
    EXPECT_LE(kanji->rclInk.right, 24);
    EXPECT_LT(kanji->rclInk.top, -8);
    EXPECT_GT(kanji->rclInk.bottom, 0);
    // A Latin letter is as it is in the horizontal face.
    const GLYPHDATA* letter = GetGlyph(vertical, u'A', FO_GLYPHBITS);
    ASSERT_NE(letter, nullptr);
    const ReferenceGlyph upright = RenderReferenceGlyph(mincho, 24, u'A');
    EXPECT_EQ(Rows(letter->gdf.pgb), upright.rows);
    EXPECT_EQ(letter->gdf.pgb->ptlOrigin.y, upright.origin.y);
}

TEST(FontObject, SimulatedBoldIsWiderByItsStrengthAndItsAdvanceWithIt)
{
    // The mincho has no bold: a 48-pixel em is emboldened by two pixels, a twenty-fourth of it.
    FontRequest request = RequestOf(u"ＭＳ 明朝", 48);
    FontObject regular(request);
    request.bold = true;
    FontObject bold(request);
    const GLYPHDATA* thin = GetGlyph(regular, u'日', FO_GLYPHBITS);
    ASSERT_NE(thin, nullptr);
    const LONG thinWidth = thin->gdf.pgb->sizlBitmap.cx;
    const FIX thinAdvance = thin->fxD;
    const GLYPHDATA* heavy = GetGlyph(bold, u'日', FO_GLYPHBITS);
    ASSERT_NE(heavy, nullptr);
    EXPECT_EQ(heavy->fxD, thinAdvance + 2 * 16);
    EXPECT_GE(heavy->gdf.pgb->sizlBitmap.cx, thinWidth + 1);
    EXPECT_LE(heavy->gdf.pgb->sizlBitmap.cx, thinWidth + 3);
}

TEST(FontObject, GlyphPathIsClosedFiguresAroundTheOriginOverTheBitmapsPixels)
{
    FontObject font(RequestOf(u"Courier New", 20));
    const GLYPHDATA* bits = GetGlyph(font, u'l', FO_GLYPHBITS);
    ASSERT_NE(bits, nullptr);
    const RECTL ink = bits->rclInk;
    const GLYPHDATA* data = GetGlyph(font, u'l', FO_PATHOBJ);
    ASSERT_NE(data, nullptr);
    PATHOBJ* ppo = data->gdf.ppo;
    RECTFX bounds;
    PATHOBJ_vGetBounds(ppo, &bounds);
    // The outline is what the bitmap was rendered from: its box reaches no further than half a pixel beyond
    // the bitmap's pixels on any side.
    EXPECT_GE(bounds.xLeft, ink.left * 16 - 8);
    EXPECT_LE(bounds.xRight, ink.right * 16 + 8);
    EXPECT_GE(bounds.yTop, ink.top * 16 - 8);
    EXPECT_LE(bounds.yBottom, ink.bottom * 16 + 8);
    EXPECT_EQ(data->fxD, bits->fxD);
    PATHOBJ_vEnumStart(ppo);
    PATHDATA pd;
    BOOL more;
    int figures = 0;
    do {
        more = PATHOBJ_bEnum(ppo, &pd);
        if (pd.flags & PD_BEGINSUBPATH)
            ++figures;
        if (pd.flags & PD_ENDSUBPATH) {
            EXPECT_TRUE(pd.flags & PD_CLOSEFIGURE) << "every figure of an outline is closed";
        }
    } while (more);
    EXPECT_GE(figures, 1);
}

TEST(FontObject, ACharacterNoFileHasIsTheFacesDefaultGlyph)
{
    // Thai is in neither the Latin file nor the gothic linked to it; kanji is in the linked one.
    FontObject latin(RequestOf(u"Arial", 20));
    EXPECT_EQ(platform::engine::GlyphOf(latin.Request(), u'\u0E01'), 0u);
    EXPECT_NE(platform::engine::GlyphOf(latin.Request(), u'日'), 0u);
    EXPECT_NE(platform::engine::GlyphOf(latin.Request(), u'日'),
              platform::engine::GlyphOf(RequestOf(u"ＭＳ Ｐゴシック", 20), u'日'))
        << "a linked glyph is told from the face's own";
    const GLYPHDATA* box = GetGlyph(latin, u'\u0E01', FO_GLYPHBITS);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Rows(box->gdf.pgb), RenderReferenceGlyph(RegularFileOf(u"Arial"), 20, u'\u0E01').rows)
        << "the file's own default glyph";
    EXPECT_GT(box->gdf.pgb->sizlBitmap.cy, 5);
}

TEST(FontObject, RefusesStrangersAndBitmapsTooLargeToHold)
{
    FONTOBJ stranger = {};
    EXPECT_EQ(FONTOBJ_pifi(&stranger), nullptr);
    EXPECT_EQ(FONTOBJ_pxoGetXform(nullptr), nullptr);
    FontObject font(RequestOf(u"Arial", 20));
    HGLYPH hg = platform::engine::GlyphOf(font.Request(), u'A');
    PVOID glyph = nullptr;
    EXPECT_EQ(FONTOBJ_cGetGlyphs(&stranger, FO_GLYPHBITS, 1, &hg, &glyph), 0u);
    EXPECT_EQ(FONTOBJ_cGetGlyphs(font.get(), FO_HGLYPHS, 1, &hg, &glyph), 0u);
    EXPECT_EQ(FONTOBJ_cGetGlyphs(font.get(), FO_GLYPHBITS, 1, nullptr, &glyph), 0u);
    EXPECT_EQ(FONTOBJ_cGetGlyphs(font.get(), FO_GLYPHBITS, 1, &hg, nullptr), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));

    // At the largest size a glyph's bitmap is refused, its outline is not.
    FontObject huge(RequestOf(u"Arial", platform::engine::kMaxEmPixels));
    hg = platform::engine::GlyphOf(huge.Request(), u'W');
    SetLastError(0);
    EXPECT_EQ(FONTOBJ_cGetGlyphs(huge.get(), FO_GLYPHBITS, 1, &hg, &glyph), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
    EXPECT_EQ(FONTOBJ_cGetGlyphs(huge.get(), FO_PATHOBJ, 1, &hg, &glyph), 1u);
}
