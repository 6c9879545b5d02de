// tab_text_test.cpp - the font, alignment and place of a tab text on the printer device context, and what its
// drawing leaves of the device context.
#include "docevent_fixture.h"
#include "host/text.h"
#include "ui/docevent/tab_text.h"

#include <string>

namespace {

// Face reads the fixed face-name field of a LOGFONTW back as a string.
class TabText : public DocumentEventTest {
protected:
    static std::u16string Face(const LOGFONTW& lf) { return FieldText(&lf.lfFaceName); }
};

} // namespace

// The expected alignment depends on direction and position only. Under direction 1, position 1 is
// right-aligned and 3 left-aligned; under directions 2 and 3 the two are swapped. Any other
// position is centred. Both sides give the same result, and TA_TOP is always added.
TEST_F(TabText, AlignmentFollowsDirectionAndPositionButNotTheSide)
{
    ASSERT_NE(OpenOwnDc(), nullptr);
    struct Case { int direction, position; UINT align; };
    const Case cases[] = {
        {1, 1, TA_RIGHT}, {1, 3, TA_LEFT}, {1, 2, TA_CENTER}, {1, 0, TA_CENTER},
        {2, 1, TA_LEFT},  {2, 3, TA_RIGHT}, {2, 2, TA_CENTER},
        {3, 1, TA_LEFT},  {3, 3, TA_RIGHT}, {3, 7, TA_CENTER},
    };
    for (const Case& c : cases) {
        for (int side : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "direction " << c.direction << ", position " << c.position
                                            << ", side " << side);
            const TAB_TEXT_FONT plan = PlanTabTextFont(m_hdc, side, u"Arial", 12, 1, c.direction, c.position);
            EXPECT_EQ(plan.align, c.align | TA_TOP);
        }
    }
}

// Under direction 1, side 1 turns the text 900 and side 2 not at all; under directions 2 and 3,
// side 1 gives 2700 and side 2 gives 1800. The height rounds points to pixels: at 10 dpi, 20
// points gives (200+36)/72 = 3, so -3. Styles 2 and 4 are bold (700), styles 3 and 4 are italic,
// and styles 1 and 5 are neither.
TEST_F(TabText, EscapementHeightAndStyleFollowTheSettings)
{
    ASSERT_NE(OpenOwnDc(), nullptr);
    const int dpi = GetDeviceCaps(m_hdc, LOGPIXELSY);
    ASSERT_GT(dpi, 0);
    struct Case { int side, direction, points, style; LONG escapement; LONG weight; BYTE italic; };
    const Case cases[] = {
        {1, 1, 12, 1, 900, 0, 0},   {2, 1, 12, 2, 0, 700, 0},    {1, 2, 9, 3, 2700, 0, 1},
        {2, 2, 9, 4, 1800, 700, 1}, {1, 3, 20, 1, 2700, 0, 0},   {2, 3, 1, 5, 1800, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << c.side << ", direction " << c.direction << ", "
                                        << c.points << " points, style " << c.style);
        const LOGFONTW lf = PlanTabTextFont(m_hdc, c.side, u"Arial", c.points, c.style, c.direction, 2).font;
        EXPECT_EQ(lf.lfEscapement, c.escapement);
        EXPECT_EQ(lf.lfOrientation, c.escapement);
        EXPECT_EQ(lf.lfHeight, -((dpi * c.points + 36) / 72));
        EXPECT_EQ(lf.lfWeight, c.weight);
        EXPECT_EQ(lf.lfItalic, c.italic);
    }
}

// Vertical writing (direction 3) puts a "@" before a Japanese face, and the other directions strip
// it off. A face already marked is not marked twice. A face that is not Japanese keeps its name as
// given; its character set comes from the face, and is DEFAULT_CHARSET when the face is unknown.
TEST_F(TabText, AJapaneseFaceTakesItsVerticalFormOnlyForVerticalWriting)
{
    ASSERT_NE(OpenOwnDc(), nullptr);
    struct Case { const WCHAR* face; int direction; const WCHAR* used; BYTE charSet; };
    const Case cases[] = {
        {u"ＭＳ ゴシック",   3, u"@ＭＳ ゴシック", SHIFTJIS_CHARSET},
        {u"ＭＳ ゴシック",   1, u"ＭＳ ゴシック",  SHIFTJIS_CHARSET},
        {u"@ＭＳ Ｐ明朝",    1, u"ＭＳ Ｐ明朝",    SHIFTJIS_CHARSET},   // loses its "@"
        {u"@ＭＳ Ｐ明朝",    2, u"ＭＳ Ｐ明朝",    SHIFTJIS_CHARSET},
        {u"@ＭＳ Ｐ明朝",    3, u"@ＭＳ Ｐ明朝",   SHIFTJIS_CHARSET},   // not marked twice
        {u"Arial",          3, u"Arial",          ANSI_CHARSET},
        {u"No Such Face",   3, u"No Such Face",   DEFAULT_CHARSET},
        {u"@No Such Face",  1, u"@No Such Face",  DEFAULT_CHARSET},   // not a Japanese face: as it is
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.face) + " direction " + std::to_string(c.direction));
        const LOGFONTW lf = PlanTabTextFont(m_hdc, 1, c.face, 12, 1, c.direction, 2).font;
        EXPECT_EQ(Face(lf), std::u16string(c.used));
        EXPECT_EQ(lf.lfCharSet, c.charSet);
    }
}

// From the base point (1000, 1000), only direction 1 moves the text, by a quarter of the height
// toward one side. For example, a height of 100 moves side 1 left by 25 and side 2 up by 25. A
// height of 3 gives 3/4 = 0 in integer division, so that text does not move.
TEST_F(TabText, TheTextMovesByAQuarterOfItsHeightOnlyAcrossTheTab)
{
    struct Case { int side, direction; LONG height; POINT at; };
    const Case cases[] = {
        {1, 1, 100, {975, 1000}}, {2, 1, 100, {1000, 975}}, {1, 2, 100, {1000, 1000}},
        {2, 3, 100, {1000, 1000}}, {1, 1, 3, {1000, 1000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << c.side << ", direction " << c.direction);
        const POINT at = PlaceTabText(c.side, c.direction, c.height);
        EXPECT_EQ(at.x, c.at.x);
        EXPECT_EQ(at.y, c.at.y);
    }
}

// The test gives the device context its own font, brush, alignment, colour and background mode,
// then draws in all three directions. Each of these settings, and the map mode, must come back
// unchanged.
TEST_F(TabText, DrawingLeavesTheDeviceContextAsItWas)
{
    ASSERT_NE(OpenOwnDc(), nullptr);
    DOCINFOW di = {sizeof di, u"Tabs", nullptr, nullptr, 0};
    ASSERT_GT(StartDocW(m_hdc, &di), 0);
    ASSERT_GT(StartPage(m_hdc), 0);
    const HFONT font = CreateFontW(-40, 0, 0, 0, 400, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, u"Times New Roman");
    const HGDIOBJ oldFont = SelectObject(m_hdc, font);
    const HGDIOBJ brush = GetStockObject(GRAY_BRUSH);
    SelectObject(m_hdc, brush);
    SetTextAlign(m_hdc, TA_BASELINE | TA_RIGHT);
    SetTextColor(m_hdc, RGB(10, 20, 30));
    SetBkMode(m_hdc, OPAQUE);
    for (int direction : {1, 2, 3})
        EXPECT_TRUE(DrawTextInBox(m_hdc, 1, u"ＭＳ Ｐゴシック", 14, 4, direction, 2, u"見出し Index"));
    EXPECT_EQ(GetCurrentObject(m_hdc, OBJ_FONT), font);
    EXPECT_EQ(GetCurrentObject(m_hdc, OBJ_BRUSH), brush);
    EXPECT_EQ(GetMapMode(m_hdc), MM_TEXT);
    EXPECT_EQ(GetTextAlign(m_hdc), static_cast<UINT>(TA_BASELINE | TA_RIGHT));
    EXPECT_EQ(GetTextColor(m_hdc), RGB(10, 20, 30));
    EXPECT_EQ(GetBkMode(m_hdc), OPAQUE);
    SelectObject(m_hdc, oldFont);
    DeleteObject(font);
    ASSERT_GT(EndPage(m_hdc), 0);
    ASSERT_GT(EndDoc(m_hdc), 0);
}
