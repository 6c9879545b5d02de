// vqtextout_test.cpp - text as VQPDL: the opaque box, the text colour and rops (also for page additions),
// characters in a resident font ("txo") of one and two bytes, the glyph images of everything a resident font
// cannot show, and underline boxes, and the checks of the call.
#include "text_fixture.h"
#include "host/faults.h"
#include "host/inspect.h"
#include "pdl/vxcmn/vqpdlnt/job_control.h"
#include "pdl/vxcmn/vqpdlnt/page_setup.h"
#include "pdl/vxcmn/vqpdlnt/rop_writer.h"

#include <limits>

namespace {

using Text = TextTest;

// The lines of the font state Arial at 6 points (50 pixels at 600 dpi) selects on a fresh sheet.
constexpr char kArialState[] = "fos 5;\nfop %6 %1;\nfor %0;\nfob 0;\nfoi 0;\n";

// The first run writes the black text colour and Arial's state before its characters, which
// advance 50 from the default origin: 'A' at 100, 'b' at 150. A second run in the same font writes
// only its characters, and doubling the height to 100 pixels rewrites only the fop line, from %6
// to %12. After PdlResetPageState, the whole prefix comes back.
TEST_F(Text, AResidentFontWritesItsStateOnceAndEachCharacterAtItsOrigin)
{
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(Substitute({{u"Arial", u"Arial"}}));
    TextRun first(FontAt(u"Arial", 50), u"Ab");
    EXPECT_EQ(Drawn(first), std::string(kBlackText) + kArialState + "txo #41 100 200;\ntxo #62 150 200;\n");
    EXPECT_EQ(PdlGetDrawKind(m_pdev), 0) << "black characters put ink on the page";

    TextRun again(FontAt(u"Arial", 50), u"c", {300, 400});
    EXPECT_EQ(Drawn(again), "txo #63 300 400;\n") << "the printer still has the colour, rops and font";

    TextRun larger(FontAt(u"Arial", 100), u"d", {300, 400});
    EXPECT_EQ(Drawn(larger), "fop %12 %1;\ntxo #64 300 400;\n") << "only the size changed";

    PdlResetPageState(m_pdev);
    EXPECT_EQ(Drawn(again), std::string(kBlackText) + kArialState + "txo #63 300 400;\n")
        << "a new sheet forgets what the printer was told";
}

TEST_F(Text, EachCharacterGoesOutInTheResidentFontOnlyWhereItHasAFormThere)
{
    ASSERT_NE(Open(), nullptr);
    // The second pair maps a Japanese face onto a resident Japanese font, so that its characters
    // go out as code page 932 bytes.
    ASSERT_TRUE(Substitute({{u"Arial", u"Arial"}, {u"ＭＳ 明朝", u"HG明朝L"}}));
    struct Case {
        const char16_t* face;
        char16_t character;
        const char* txo;   // null: a glyph image
    };
    const Case cases[] = {
        {u"Arial",     u'A',    "txo #41 100 200;\n"},
        {u"Arial",     u'\xE9', "txo #E9 100 200;\n"},   // single bytes below 256 as they are
        {u"Arial",     u'\x0F', "txo #0F 100 200;\n"},   // at least two digits
        {u"Arial",     u'一',   nullptr},                // no byte of a Western font
        {u"ＭＳ 明朝", u'A',    "txo #41 100 200;\n"},   // one byte of code page 932
        {u"ＭＳ 明朝", u'一',   "txo #88EA 100 200;\n"}, // lead and trail byte
        {u"ＭＳ 明朝", u'ｱ',    "txo #B1 100 200;\n"},   // a half-width kana is one byte
        {u"ＭＳ 明朝", u'?',    "txo #3F 100 200;\n"},   // a question mark is itself
        {u"ＭＳ 明朝", u'\xE9', nullptr},                // no form in code page 932: the converter's "?"
    };
    // Each case draws one character. It expects either a single txo line and no image, or no txo
    // line and exactly one glyph image.
    for (const Case& c : cases) {
        // The case number is the element's distance from the start of the table.
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        // A fresh sheet makes every case write its font state again, which the "fos " check below
        // relies on.
        PdlResetPageState(m_pdev);
        TextRun run(FontAt(c.face, 50), std::u16string(1, c.character));
        const std::string bytes = Drawn(run);
        // The resident font is selected even when the one character then becomes an image.
        EXPECT_NE(bytes.find("fos "), std::string::npos) << "the call is in the resident font: " << bytes;
        if (c.txo != nullptr) {
            // Comparing only from the first txo onwards lets the colour and font lines in front
            // vary.
            EXPECT_EQ(bytes.substr(bytes.find("txo ")), c.txo);
            EXPECT_TRUE(ImagesIn(bytes).empty());
        } else {
            EXPECT_EQ(bytes.find("txo "), std::string::npos) << bytes;
            EXPECT_EQ(ImagesIn(bytes).size(), 1u) << bytes;
        }
    }
}

// With pgp cleared, the driver must fetch the glyphs itself through STROBJ_bEnum, and 40
// characters span more than one batch. Every character must still reach its own position, in
// order.
TEST_F(Text, AStringWithoutItsGlyphArrayIsReadInBatchesThatKeepTheirCharacters)
{
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(Substitute({{u"Arial", u"Arial"}}));
    std::u16string text;
    std::string expected;
    // i % 26 wraps the letters, so i = 27 expects 'B' (#42) at x 100 + 270 = 370.
    for (int i = 0; i < 40; ++i) {   // more than one batch of STROBJ_bEnum
        text += static_cast<char16_t>(u'A' + i % 26);
        char line[32];
        std::snprintf(line, sizeof line, "txo #%02X %d 200;\n", 'A' + i % 26, 100 + 10 * i);
        expected += line;
    }
    // The fourth argument is the advance: 10 pixels per character, matching the x values built
    // above.
    TextRun run(FontAt(u"Arial", 50), text, {100, 200}, 10);
    run.string()->pgp = nullptr;   // the driver enumerates
    EXPECT_EQ(Drawn(run), std::string(kBlackText) + kArialState + expected);
}

// The string is 'A', é and 一. The middle character has no Shift-JIS form, so it becomes an mta
// image. The third character still goes out at x 200, two advances of 50 from 100.
TEST_F(Text, ACharacterWithoutAShiftJisFormIsAnImageBetweenItsNeighbours)
{
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(Substitute({{u"ＭＳ 明朝", u"HG明朝L"}}));
    TextRun run(FontAt(u"ＭＳ 明朝", 50), u"A\xE9一");
    const std::string bytes = Drawn(run);
    const size_t image = bytes.find("mta ");
    ASSERT_NE(image, std::string::npos) << bytes;
    // Positions in the output prove the order: the txo of 'A', then the image, then the txo of 一.
    EXPECT_LT(bytes.find("txo #41 100 200;\n"), image);
    EXPECT_GT(bytes.find("txo #88EA 200 200;\n"), image) << "the image keeps its place in the string";
    ASSERT_EQ(ImagesIn(bytes).size(), 1u);
}

// Each case defeats substitution in a different way, so both characters become images. Draw kind
// is set to 1 first, so its final value 0 shows the images put ink on the page.
TEST_F(Text, AFaceTheListDoesNotSubstituteGoesOutAsGlyphImages)
{
    ASSERT_NE(Open(), nullptr);
    struct Case {
        const char* what;
        std::u16string face;     // an entry of the list
        std::u16string device;
        BYTE fontUse;
    };
    const Case cases[] = {
        {"no entry for the face",            u"Times New Roman", u"Times New Roman", 1},
        {"the entry names no resident font", u"Arial",           u"",                1},
        {"a name no resident font bears",    u"Arial",           u"Arial Black",     1},
        {"substitution switched off",        u"Arial",           u"Arial",           0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PdlSetDrawKind(m_pdev, 1);
        // Only the first list entry differs between cases, and the device name decides whether a
        // resident font is found.
        ASSERT_TRUE(Substitute({{c.face, c.device}}));
        // A FontUseFlg of 0 switches substitution off even for an entry that names a real resident
        // font.
        m_pdev->devmode.dmPrivate.FontUseFlg = c.fontUse;
        TextRun run(FontAt(u"Arial", 50), u"Ab");
        const std::string bytes = Drawn(run);
        EXPECT_EQ(bytes.find("fos "), std::string::npos) << bytes;
        EXPECT_EQ(bytes.find("txo "), std::string::npos) << bytes;
        const std::vector<WrittenImage> images = ImagesIn(bytes);
        ASSERT_EQ(images.size(), 2u) << bytes;
        GLYPHDATA* pgd = nullptr;
        // The glyph handle of the run's first character asks the font object for the same bits the
        // driver received.
        HGLYPH hg = run.string()->pgp[0].hg;
        ASSERT_EQ(FONTOBJ_cGetGlyphs(run.font(), FO_GLYPHBITS, 1, &hg, reinterpret_cast<PVOID*>(&pgd)), 1u);
        const GLYPHBITS* pgb = pgd->gdf.pgb;
        // The image's corner is the glyph origin (100, 200) moved by the bitmap's ptlOrigin.
        EXPECT_EQ(images[0].x, 100 + pgb->ptlOrigin.x) << "the bitmap's corner from the glyph origin";
        EXPECT_EQ(images[0].y, 200 + pgb->ptlOrigin.y);
        EXPECT_EQ(images[0].width, pgb->sizlBitmap.cx);
        EXPECT_EQ(images[0].height, pgb->sizlBitmap.cy);
        // Rows are padded to whole bytes. A width of 13 gives (13 + 7) / 8 = 2 bytes per row,
        // times the height.
        const size_t cb = static_cast<size_t>((pgb->sizlBitmap.cx + 7) / 8 * pgb->sizlBitmap.cy);
        EXPECT_EQ(images[0].rows, std::vector<BYTE>(pgb->aj, pgb->aj + cb)) << "set bits are the glyph's ink";
        EXPECT_EQ(PdlGetDrawKind(m_pdev), 0);
    }
}

// The glyph is drawn once at full scale, then at ulScale 5000 in an offset cell. The second image
// must be about half as wide and high. It must also hold a quarter of the ink, within an eighth,
// showing that set bits stay the glyph and not its background.
TEST_F(Text, AtAReducedScaleGlyphsAreDrawnFromTheirOutlinesAtThatScale)
{
    ASSERT_NE(Open(), nullptr);
    TextRun run(FontAt(u"Arial", 200), u"W", {400, 800});
    const std::vector<WrittenImage> full = ImagesIn(Drawn(run));
    ASSERT_EQ(full.size(), 1u);

    // At 5000, every expectation below halves lengths. 10000 is full scale, which draws from the
    // bitmap.
    m_pdev->ulScale = 5000;   // a cell of a 2-up sheet, at its place on the sheet
    m_pdev->xOffset = 1000;
    m_pdev->yOffset = 30;
    const std::vector<WrittenImage> half = ImagesIn(Drawn(run));
    ASSERT_EQ(half.size(), 1u);
    EXPECT_NEAR(half[0].width, full[0].width / 2.0, 2.0);
    EXPECT_NEAR(half[0].height, full[0].height / 2.0, 2.0);
    // The origin is scaled and offset first, then the corner's distance from it is halved. A
    // full-scale corner at x 390 gives 1000 + 200 + (390 - 400) / 2 = 1195.
    EXPECT_NEAR(half[0].x, 1000 + 400 / 2 + (full[0].x - 400) / 2.0, 2.0) << "the origin is placed, then the corner";
    EXPECT_NEAR(half[0].y, 30 + 800 / 2 + (full[0].y - 800) / 2.0, 2.0);
    EXPECT_NEAR(static_cast<double>(half[0].Ink()), full[0].Ink() / 4.0, full[0].Ink() / 8.0)
        << "the glyph's ink, not its background";
}

// Each case spoils only the first glyph. Exactly one image, the second glyph's, must appear, and a
// trace line from glyph_image.cpp must name the failed step.
TEST_F(Text, AGlyphWhoseSizeOrPlaceIsBeyondReachIsLeftOutAndItsNeighboursDrawn)
{
    ASSERT_NE(Open(), nullptr);
    constexpr LONG kHighest = std::numeric_limits<LONG>::max();
    constexpr LONG kLowest = std::numeric_limits<LONG>::min();
    struct Case {
        const char* what;
        SIZEL size;          // the first glyph's bitmap as the font object reports it; {0, 0}: as made
        POINTL offset;       // its corner from the glyph origin; {0, 0}: as made
        ULONG scale;         // 10000: from its bitmap; else from its outline
        LONG yOffset;        // the N-up cell's place on the sheet
    };
    const Case cases[] = {
        {"a bitmap of 16 MB, more than any glyph",     {32768, 4096}, {0, 0},        10000, 0},
        {"a width whose row bytes pass 32 bits",       {kHighest, 1}, {0, 0},        10000, 0},
        {"a corner past the coordinates",              {0, 0},        {kHighest, 0}, 10000, 0},
        {"an outline above a cell at the sheet's top", {0, 0},        {0, 0},        5000,  kLowest + 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_pdev->ulScale = c.scale;
        m_pdev->yOffset = c.yOffset;
        // The two glyphs are 200 apart. Because the font keeps separate bits for each, editing the
        // first leaves the second intact.
        TextRun run(FontAt(u"Arial", 200), u"WA", {100, 0}, 200);   // two glyphs: the font keeps one each
        GLYPHDATA* pgd = nullptr;
        HGLYPH hg = run.string()->pgp[0].hg;
        ASSERT_EQ(FONTOBJ_cGetGlyphs(run.font(), FO_GLYPHBITS, 1, &hg, reinterpret_cast<PVOID*>(&pgd)), 1u);
        GLYPHBITS* pgb = pgd->gdf.pgb;
        // Zero fields leave the bitmap as the font made it.
        if (c.size.cx != 0)
            pgb->sizlBitmap = c.size;
        if (c.offset.x != 0)
            pgb->ptlOrigin = c.offset;
        // At half scale, y 1000000 becomes 500000 below the cell's top at kLowest + 5. The second
        // glyph thus lands in reach, while the first, at y 0, is the one to be left out.
        if (c.scale != 10000)
            run.string()->pgp[1].ptl.y = 1000000;   // the second glyph well inside the cell
        // Clearing the trace makes the check below see only this call's lines.
        host::ClearDebugTrace();
        const std::string bytes = Drawn(run);
        EXPECT_EQ(ImagesIn(bytes).size(), 1u) << "the other glyph only: " << bytes.substr(0, 300);
        EXPECT_NE(host::DebugTrace().find(u"glyph_image.cpp ("), std::u16string::npos) << "the glyph's failed step";
    }
}

// For each scale, allocation nth of the call fails, nth growing until a call draws both glyphs.
// Every call must return TRUE exactly when both images are written. A FALSE must leave a nonzero
// last error.
TEST_F(Text, AGlyphImageThatCannotBeWrittenFailsTheCallWhileItsNeighboursAreDrawn)
{
    ASSERT_NE(Open(), nullptr);
    // Every allocation of the call in turn fails, both scales: a call answers TRUE only with both glyphs drawn.
    for (ULONG scale : {10000u, 5000u}) {
        m_pdev->ulScale = scale;
        bool whole = false;
        // The loop ends at the first nth past all of the call's allocations. The check after it
        // demands that this point is reached before 200.
        for (unsigned nth = 1; nth < 200 && !whole; ++nth) {
            SCOPED_TRACE(testing::Message() << "scale " << scale << ", allocation " << nth);
            TextRun run(FontAt(u"Arial", 100), u"AB", {100, 300}, 200);
            // Output from before the fault is discarded, so the count below covers this call
            // alone.
            Take();
            host::InjectFault(host::Fault::GlobalAlloc, nth);
            SetLastError(0);
            const BOOL drawn = Draw(run);
            const DWORD error = GetLastError();
            // Faults are cleared before the output is read back, so reading it cannot fail.
            host::ClearFaults();
            const size_t images = ImagesIn(Take()).size();
            whole = images == 2;
            EXPECT_EQ(drawn != FALSE, whole) << images << " of 2 glyphs";
            if (!drawn) {
                EXPECT_NE(error, 0u) << "the failure has its reason";
            }
        }
        EXPECT_TRUE(whole) << "the sweep reached a call the fault missed";
    }
}

// Each case starts from a transparent brush mode, rop 0xCC and draw kind 1, so the expected bytes
// show only what the call changes. The box is written with rop 2 #0D as sba x y width height, the
// width being right minus left: 110 - 10 = 100.
TEST_F(Text, TheOpaqueBoxIsWrittenInItsBrushBeforeTheTextColour)
{
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(Substitute({{u"Arial", u"Arial"}}));
    struct Case {
        RECTL box;
        ULONG color;
        const char* written;   // the box, then the white text's colour up to its brush
        BYTE drawKind;
    };
    const Case cases[] = {
        {{10, 20, 110, 50}, 0x000000, "rop 2 #0D;\nbrs 0;\nsba 10 20 100 30;\nbri #FFFFFF #FFFFFF;\nbrs 1;\n", 0},
        {{10, 20, 110, 21}, 0x000000, "rop 2 #0D;\nbrs 0;\nsba 10 20 100;\nbri #FFFFFF #FFFFFF;\nbrs 1;\n", 0},
        // A box without area writes nothing, yet the call counts as drawing, as every box in black does.
        {{10, 20, 10, 50},  0x000000, "rop 2 #0D;\nbrs 0;\nbri #FFFFFF #FFFFFF;\nbrs 1;\n", 0},
        // White on white leaves the page blank; the text's brush is the box's already.
        {{10, 20, 110, 50}, 0xFFFFFF, "rop 2 #0D;\nbrs 1;\nsba 10 20 100 30;\nbri #FFFFFF #FFFFFF;\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        // The reset makes every case write the Arial state again, which the expected strings
        // include.
        PdlResetPageState(m_pdev);
        PdlOutputBrushMode(m_pdev, TRANSPARENT);
        PdlOutputRop3(m_pdev, 0xCC);
        PdlSetDrawKind(m_pdev, 1);
        Take();
        TextRun run(FontAt(u"Arial", 50), u" ");
        RECTL box = c.box;
        ASSERT_TRUE(Draw(run, Solid(0xFFFFFF), &box, Solid(c.color)));
        EXPECT_EQ(Take(), std::string(c.written) + kArialState + "txo #20 100 200;\n");
        EXPECT_EQ(PdlGetDrawKind(m_pdev), c.drawKind) << "white text adds no ink";
    }

    // At half scale in a cell offset by (1000, 30), the box 10,20,110,50 becomes x 1000 + 5, y 30
    // + 10, width 50 and height 15.
    m_pdev->ulScale = 5000;   // a cell of an N-up sheet
    m_pdev->xOffset = 1000;
    m_pdev->yOffset = 30;
    // An empty string shows that the box is written even with no characters.
    TextRun run(FontAt(u"Arial", 50), u"");
    RECTL box = {10, 20, 110, 50};
    ASSERT_TRUE(Draw(run, Solid(0xFFFFFF), &box, Solid(0)));
    EXPECT_NE(Take().find("sba 1005 40 50 15;\n"), std::string::npos) << "the box is placed in its cell";
}

// For drawing modes 1 and 2, the text goes out in a black-and-white dither. The brs line is
// followed directly by the mode's rop, #74 for 1 and #A8 for 2, with no rop 2 of the ordinary text
// colour.
TEST_F(Text, PageAdditionsAreDrawnInADitherThroughTheirOwnRopWhichTheRopWriterThenKnows)
{
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(Substitute({{u"Arial", u"Arial"}}));
    for (BYTE mode : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "drawing mode " << int{mode});
        PdlResetPageState(m_pdev);
        // Setting 0xCC beforehand makes the later write of #CC prove that the rop writer recorded
        // the additions' rop.
        PdlOutputRop3(m_pdev, 0xCC);   // the page's text so far
        Take();
        PdlSetDrawKind(m_pdev, 1);
        PdlBeginPageAdditions(m_pdev, mode);
        TextRun run(FontAt(u"Arial", 50), u" A");
        const std::string bytes = Drawn(run, Solid(0x808080));
        const std::string rop = mode == 2 ? "rop 3 #A8;\n" : "rop 3 #74;\n";
        EXPECT_EQ(bytes.find("brm 1;\nbri #00 #FFFFFF;\nbru "), 0u) << "black and white, then the dither: " << bytes;
        const size_t ropAt = bytes.find("brs ");
        ASSERT_NE(ropAt, std::string::npos) << bytes;
        // The mode's rop must start right after the brs line's ";\n", two bytes past the
        // semicolon.
        EXPECT_EQ(bytes.find(rop + kArialState + "txo #20 100 200;\ntxo #41 150 200;\n"),
                  bytes.find(";\n", ropAt) + 2)
            << "the rop right after the dither brush: " << bytes;
        EXPECT_EQ(bytes.find("rop 2"), std::string::npos) << "nothing else of the text colour: " << bytes;
        // Draw kind falls to 0 because 'A' marks the page. The space before it alone would not.
        EXPECT_EQ(PdlGetDrawKind(m_pdev), 0) << "the letter marks the page, the space alone would not";
        PdlEndPageAdditions(m_pdev);

        PdlOutputRop3(m_pdev, 0xCC);
        EXPECT_EQ(Take(), "rop 3 #CC;\n") << "the printer has the additions' rop, not the source copy";
    }
    // An ASCII space followed by an ideographic space, drawn as page additions, must leave draw
    // kind at 1.
    PdlBeginPageAdditions(m_pdev, 1);
    PdlSetDrawKind(m_pdev, 1);
    TextRun spaces(FontAt(u"Arial", 50), u" 　");
    Drawn(spaces);
    EXPECT_EQ(PdlGetDrawKind(m_pdev), 1) << "spaces of page additions leave the page blank";
}

// The extra rectangles end at the first all-zero one, so {5, 5, 50, 50} is never written. The
// empty string means no font state is written, only the black text colour and the boxes.
TEST_F(Text, UnderlineAndStrikeOutAreBoxesInTheTextColourUpToTheEmptyOne)
{
    ASSERT_NE(Open(), nullptr);
    TextRun run(FontAt(u"Arial", 50), u"");
    RECTL extra[] = {{100, 210, 200, 213}, {100, 180, 200, 181}, {0, 0, 0, 0}, {5, 5, 50, 50}};
    ASSERT_TRUE(Draw(run, nullptr, nullptr, nullptr, extra));
    // The first box is 100 wide and 3 high. The second is 1 high, so its height is omitted.
    EXPECT_EQ(Take(), std::string(kBlackText) + "sba 100 210 100 3;\nsba 100 180 100;\n")
        << "nothing after the all-zero box";
}

// A null string and then a null font each make the call return FALSE. The first also sets
// ERROR_INVALID_PARAMETER and traces "Invalid parameters." from vqtextout.cpp.
TEST_F(Text, ACallWithoutItsObjectsOrAfterAFailedOutputWritesNothing)
{
    ASSERT_NE(Open(), nullptr);
    TextRun run(FontAt(u"Arial", 50), u"A");
    POINTL origin = {0, 0};
    host::ClearDebugTrace();
    SetLastError(0);
    EXPECT_FALSE(PdlTextOut(&m_surface, nullptr, run.font(), nullptr, nullptr, nullptr, Solid(0), nullptr, &origin,
                            kTextMix));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_NE(host::DebugTrace().find(u"vqtextout.cpp ("), std::u16string::npos);
    EXPECT_NE(host::DebugTrace().find(u"): Invalid parameters.\n"), std::u16string::npos);
    EXPECT_FALSE(PdlTextOut(&m_surface, run.string(), nullptr, nullptr, nullptr, nullptr, Solid(0), nullptr, &origin,
                            kTextMix));

    // Once PDEVF_OUTPUT_FAILED is set, the call fails without writing a byte.
    m_pdev->dwFlags |= PDEVF_OUTPUT_FAILED;
    EXPECT_FALSE(Draw(run));
    EXPECT_EQ(Take(), "");
}

} // namespace
