// text_metrics_test.cpp - text extents and character widths in the DC's font, the character extra, the face
// name answer, and the refusals of bad arguments.
#include "test_fonts.h"

#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

namespace {

// Every case and test below draws on this fixture's DC, m_dc, and the font set m_fonts. Selecting
// a new font through Use replaces the one chosen before it.
class TextMetrics : public MemoryDcTextTest {
protected:
    // Use selects a font with no escapement and no underline into the DC. A width of 0 leaves the
    // average width to the face. A nonzero width stretches it: at width 20, Arial's 'A' measures
    // 23 instead of 13.
    void Use(const char16_t* face, LONG height, LONG weight = FW_NORMAL, LONG width = 0)
    {
        m_fonts.Select(m_dc, face, height, 0, weight, 0, 0, width);
    }
};

} // namespace

// cy is the font's cell height, not the ink's. It stays 22 even for the empty string, whose cx is
// 0.
TEST_F(TextMetrics, ExtentIsTheSumOfTheAdvancesByTheCellHeight)
{
    struct Case {
        const char16_t* face;
        LONG height, weight, width;
        std::u16string text;
        LONG cx, cy;
    };
    // A negative height asks for that em height, and Arial at -20 gets a 22-pixel cell. The last
    // case's positive 22 asks for the cell height itself, so cy is 22 there as well.
    const Case cases[] = {
        {u"Arial",          -20, FW_NORMAL, 0,  u"A",      13, 22},
        {u"Arial",          -20, FW_NORMAL, 0,  u"Ag.",    30, 22},
        {u"Arial",          -20, FW_NORMAL, 0,  u"",       0,  22},
        {u"Arial",          -20, FW_BOLD,   0,  u"AA",     26, 22},   // the bold file's own advances
        {u"ＭＳ 明朝",      -20, FW_BOLD,   0,  u"日本",   42, 22},   // emboldened: a pixel wider each
        {u"Arial",          -20, FW_NORMAL, 20, u"A",      23, 22},   // stretched to an average width of 20
        {u"Arial",          -20, FW_NORMAL, 0,  u"日",     20, 22},   // from the gothic linked to the face
        {u"Arial",          -10, FW_NORMAL, 0,  u"AAAA",   28, 11},   // the hinted advance, 7 pixels each
        {u"Courier New",    -20, FW_NORMAL, 0,  u"iW.",    36, 23},
        {u"ＭＳ 明朝",      -20, FW_NORMAL, 0,  u"日本",   40, 22},
        {u"ＭＳ 明朝",      -20, FW_NORMAL, 0,  u"Wi日",   40, 22},   // half-width Latin
        {u"ＭＳ Ｐゴシック", 22, FW_NORMAL, 0,  u"Ai本",   38, 22},   // proportional Latin
    };
    for (const Case& c : cases) {
        // The case's index, taken by pointer difference, names the failing row.
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        Use(c.face, c.height, c.weight, c.width);
        // The size starts at {-1, -1}, so a call that writes nothing cannot pass, not even the
        // empty-text case that expects cx 0.
        SIZE size = {-1, -1};
        ASSERT_TRUE(GetTextExtentPoint32W(m_dc, c.text.c_str(), static_cast<int>(c.text.size()), &size));
        EXPECT_EQ(size.cx, c.cx);
        EXPECT_EQ(size.cy, c.cy);
    }
}

TEST_F(TextMetrics, CharacterExtraWidensExtentsButNotCharacterWidths)
{
    Use(u"Arial", -20);
    // The call answers the previous extra, and a fresh DC has 0.
    EXPECT_EQ(SetTextCharacterExtra(m_dc, 3), 0);
    EXPECT_EQ(GetTextCharacterExtra(m_dc), 3);
    SIZE size = {};
    ASSERT_TRUE(GetTextExtentPoint32W(m_dc, u"AB", 2, &size));
    // Both characters get the extra, not only the gap between them: 13 + 13 + 6 = 32.
    EXPECT_EQ(size.cx, 13 + 13 + 2 * 3);
    INT widths[3] = {};
    // The range 'A' to 'C' is inclusive, so three widths are filled, none of them with the extra.
    ASSERT_TRUE(GetCharWidth32W(m_dc, u'A', u'C', widths));
    EXPECT_EQ(std::vector<INT>(widths, widths + 3), (std::vector<INT>{13, 13, 14}));
    // An extra far past the device's range keeps the extent a count of pixels, not an overflow.
    SetTextCharacterExtra(m_dc, INT32_MAX);
    ASSERT_TRUE(GetTextExtentPoint32W(m_dc, u"AAAA", 4, &size));
    // 4 << 26 is 268435456 pixels for four characters, well inside a LONG.
    EXPECT_EQ(size.cx, 4 << 26);
}

TEST_F(TextMetrics, FaceNameIsCutToTheBufferAndAlwaysTerminated)
{
    // The face is asked for in lower case, and the answer has the face's own capitals.
    Use(u"times new roman", -12);
    struct Case {
        int size;
        int answer;
        std::u16string text;
    };
    // The answer counts the characters copied, without the terminator. A buffer of 16 holds all 15
    // plus the terminator, 15 holds 14, and 1 holds only the terminator, so the answer is 0.
    const Case cases[] = {
        {32, 15, u"Times New Roman"},
        {16, 15, u"Times New Roman"},
        {15, 14, u"Times New Roma"},
        {1,  0,  u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "buffer " << c.size);
        WCHAR buffer[40];
        // The '#' fill shows any write past c.size.
        std::fill(std::begin(buffer), std::end(buffer), u'#');
        EXPECT_EQ(GetTextFaceW(m_dc, c.size, buffer), c.answer);
        EXPECT_EQ(std::u16string(buffer), c.text);
        // buffer[c.size] is the first element the call may not touch. It lies inside the
        // 40-element array for every case, 32 included.
        EXPECT_EQ(buffer[c.size], u'#') << "nothing written past the buffer";
    }
    EXPECT_EQ(GetTextFaceW(m_dc, 0, nullptr), 16) << "the size needed, terminator included";
}

TEST_F(TextMetrics, BadArgumentsGetTheFailureResult)
{
    // A handle value made up for the test, which every call below must refuse with
    // ERROR_INVALID_HANDLE.
    const HDC unknown = reinterpret_cast<HDC>(static_cast<uintptr_t>(0x1234));
    SIZE size;
    TEXTMETRICW tm;
    INT widths[2];
    WCHAR face[8];
    struct Case {
        const char* call;
        // std::function holds the differently typed lambdas in one table. GetTextFaceW's int is
        // cast so its 0 reads as FALSE.
        std::function<BOOL()> run;
        DWORD error;
    };
    const Case cases[] = {
        {"extent, unknown DC", [&] { return GetTextExtentPoint32W(unknown, u"a", 1, &size); }, ERROR_INVALID_HANDLE},
        {"extent, no size", [&] { return GetTextExtentPoint32W(m_dc, u"a", 1, nullptr); }, ERROR_INVALID_PARAMETER},
        {"extent, negative count", [&] { return GetTextExtentPoint32W(m_dc, u"a", -1, &size); },
         ERROR_INVALID_PARAMETER},
        {"extent, no text", [&] { return GetTextExtentPoint32W(m_dc, nullptr, 3, &size); }, ERROR_INVALID_PARAMETER},
        {"extent, count too large", [&] { return GetTextExtentPoint32W(m_dc, u"a", 1 << 20, &size); },
         ERROR_INVALID_PARAMETER},
        {"metrics, unknown DC", [&] { return GetTextMetricsW(unknown, &tm); }, ERROR_INVALID_HANDLE},
        {"metrics, no record", [&] { return GetTextMetricsW(m_dc, nullptr); }, ERROR_INVALID_PARAMETER},
        {"widths, reversed", [&] { return GetCharWidth32W(m_dc, u'b', u'a', widths); }, ERROR_INVALID_PARAMETER},
        {"widths, no buffer", [&] { return GetCharWidth32W(m_dc, u'a', u'b', nullptr); }, ERROR_INVALID_PARAMETER},
        {"face, no room", [&] { return static_cast<BOOL>(GetTextFaceW(m_dc, 0, face)); }, ERROR_INVALID_PARAMETER},
        {"face, unknown DC", [&] { return static_cast<BOOL>(GetTextFaceW(unknown, 8, face)); }, ERROR_INVALID_HANDLE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        // Clearing the last error first keeps a code left by the previous case from passing this
        // one.
        SetLastError(0);
        EXPECT_FALSE(c.run());
        EXPECT_EQ(GetLastError(), c.error);
    }
}
