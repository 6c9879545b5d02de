// custom_size_test.cpp - the services of the user-defined paper sizes: typed sizes and their key filter, the
// conversions of the working unit, the checks, the names lists show, the right to change the sizes and the fit
// of the chosen size to its paper source.
#include "ui/pages/setup/custom_size.h"

#include "host/faults.h"
#include "host/text.h"
#include "settings/paper/custom_size_entry.h"
#include "settings/paper/custom_size_units.h"
#include "settings/paper/paper_ids.h"
#include "settings/params/custom_size_state.h"
#include "settings/store/settings_store.h"
#include "ui/core/conflict_message_fixture.h"
#include "ui/pages/setup/custom_size_fixture.h"
#include "win/winspool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr WORD kMm = kCustomSizeUnitMm;
constexpr WORD kInch = kCustomSizeUnitInch;

} // namespace

TEST(ParseDecimalThousandths, ReadsTheWholePartAndRoundsFiveDecimalsHalfUp)
{
    struct Case { const WCHAR* text; DWORD expected; };
    const Case cases[] = {
        {u"210",                     210000},
        {u"210mm",                   210000},
        {u"8.267inch",               8267},
        {u"12.3456",                 12346},        // rounded half up
        {u"12.34549",                12345},        // five decimals count
        {u"12.345499",               12345},        // the sixth does not
        {u"0.99999",                 1000},         // the rounding carries into the whole part
        {u".5",                      500},
        {u"  x12",                   12000},        // leading non-digits are skipped
        {u"12x.5",                   12500},        // the whole part ends at the first non-digit
        {u"1.2.3",                   1200},
        {u"",                        0},
        {nullptr,                    0},
        {u"65835",                   65835000},     // kept whole, far beyond 16 bits
        {u"4294967.295",             0xFFFFFFFF},
        {u"4294967.296",             0xFFFFFFFF},   // held at 32 bits, never wrapped
        {u"99999999999999999999",    0xFFFFFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text != nullptr ? host::ToUtf8(c.text) : "null");
        EXPECT_EQ(ParseDecimalThousandths(c.text), c.expected);
    }
    const std::u16string ends = u"1" + std::u16string(30, u' ');
    EXPECT_EQ(ParseDecimalThousandths(ends.c_str()), 1000u) << "31 characters end in time";
    EXPECT_EQ(ParseDecimalThousandths((ends + u' ').c_str()), 0u) << "32 characters do not";
}

TEST(ParseDecimalThousandths, ReadsNoFurtherThanThirtyTwoCharactersOfAnUnendedText)
{
    WCHAR text[40];
    std::fill(std::begin(text), std::end(text), u'7');   // no terminator anywhere
    EXPECT_EQ(ParseDecimalThousandths(text), 0u);
}

TEST(CustomSizeUnits, WorkingValuesLimitsAndEditLimitsFollowTheUnit)
{
    EXPECT_EQ(ConvertWorkingToStored(kMm, 210), 8267u);
    EXPECT_EQ(ConvertThousandthInchToMm(kMm, ConvertWorkingToStored(kMm, 210)), 210u) << "210 mm shows again as 210";
    EXPECT_EQ(ConvertWorkingToStored(kInch, 8267), 8267u);
    EXPECT_EQ(ConvertWorkingToStored(kMm, 0xFFFFFFFF), 0xFFFFFFFFu) << "held at 32 bits";
    EXPECT_EQ(ConvertLimitToWorking(kMm, 314), 314u);
    EXPECT_EQ(ConvertLimitToWorking(kInch, 314), 12362u);
    EXPECT_EQ(ConvertLimitToWorking(kInch, 100), 3937u);
    EXPECT_EQ(GetSizeEditLimit(kMm), 5u);
    EXPECT_EQ(GetSizeEditLimit(kInch), 10u);
    EXPECT_EQ(GetSizeEditLimit(0), 10u) << "any unit but millimetres counts as inches";
}

TEST(FitTypedSize, ComparesTheWholeValueWithTheMaximumBeforeNarrowing)
{
    struct Case { WORD unit; const WCHAR* text; WORD maximum; WORD expected; BOOL clamped; };
    const Case cases[] = {
        {kMm,   u"210",      314,   210,   FALSE},
        {kMm,   u"314",      314,   314,   FALSE},
        {kMm,   u"315",      314,   314,   TRUE},
        {kMm,   u"65835",    314,   314,   TRUE},    // 65835 wraps to 299 in 16 bits
        {kMm,   u"99",       314,   99,    FALSE},   // the minimum waits for the checks
        {kInch, u"8.267",    12362, 8267,  FALSE},
        {kInch, u"70",       12362, 12362, TRUE},    // 70000 wraps to 4464 in 16 bits
        {kInch, u"99999999999999999999", 12362, 12362, TRUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.text));
        WORD value = 0xABCD;
        EXPECT_EQ(FitTypedSize(c.unit, ParseDecimalThousandths(c.text), c.maximum, &value), c.clamped);
        EXPECT_EQ(value, c.expected);
    }
    EXPECT_FALSE(FitTypedSize(kMm, 210000, 314, nullptr));
}

TEST(IsDecimalKeyAllowed, AllowsThreeDecimalsCountedWithinTenCharacters)
{
    struct Case { const WCHAR* text; UINT caret; BOOL expected; };
    const Case cases[] = {
        {u"8.26",          4,  TRUE},
        {u"8.267",         5,  FALSE},   // a fourth decimal
        {u"8.267",         1,  TRUE},    // before the '.', always
        {u"8.267",         2,  FALSE},
        {u"8",             1,  TRUE},
        {u"",              0,  TRUE},
        {nullptr,          0,  TRUE},
        {u"123456789.123", 13, TRUE},    // the '.' stands beyond the first ten characters
        {u"12345678.123",  12, TRUE},    // only one decimal among the first ten
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        EXPECT_EQ(IsDecimalKeyAllowed(c.text, c.caret), c.expected);
    }
}

TEST(IsSizeKeyAllowed, KeepsTheTextASizeInItsUnit)
{
    struct Case { WORD unit; const WCHAR* text; UINT start; UINT end; WCHAR key; BOOL expected; };
    const Case cases[] = {
        // millimetres: digits only
        {kMm,   u"21",          2, 2, u'0',  TRUE},
        {kMm,   u"21",          2, 2, u'a',  FALSE},
        {kMm,   u"21",          2, 2, u'.',  FALSE},
        {kMm,   u"21",          2, 2, 0x08,  TRUE},    // backspace
        {kMm,   u"210mm",       3, 3, u'1',  TRUE},
        {kMm,   u"210mm",       5, 5, u'1',  FALSE},   // right after the unit
        {kMm,   u"210mm",       5, 5, 0x08,  FALSE},   // backspace too
        {kMm,   u"210mm",       5, 5, 0x16,  TRUE},    // paste is checked at OK
        {kMm,   u"210mm",       4, 4, 0x03,  TRUE},    // copy
        {kMm,   u"123456",      6, 6, 0x08,  TRUE},
        {kMm,   u"123456",      3, 3, u'1',  FALSE},   // longer than 5 characters
        {kMm,   u"123456",      0, 6, u'1',  TRUE},    // ... unless it replaces a selection
        // the start of the text
        {kMm,   u"",            0, 0, u'0',  FALSE},
        {kMm,   u"",            0, 0, u'1',  TRUE},
        {kMm,   u"0",           1, 1, u'0',  FALSE},
        {kMm,   u"0",           1, 1, u'1',  TRUE},
        {kInch, u"",            0, 0, u'.',  FALSE},
        // inches: digits and one '.', at most three decimals
        {kInch, u"8",           1, 1, u'.',  TRUE},
        {kInch, u"8.2",         3, 3, u'.',  FALSE},
        {kInch, u"8.2",         1, 2, u'.',  TRUE},    // the selected '.' is replaced
        {kInch, u"8.26",        4, 4, u'7',  TRUE},
        {kInch, u"8.267",       5, 5, u'1',  FALSE},
        {kInch, u"8.267",       1, 1, u'1',  TRUE},
        {kInch, u"8",           1, 1, u'/',  FALSE},
        {kInch, u"8",           1, 1, u'-',  FALSE},
        {kInch, u"8",           1, 1, u':',  FALSE},
        {kInch, u"8.267inch",   9, 9, u'1',  FALSE},
        {kInch, u"12345.6789",  4, 4, u'1',  TRUE},    // 10 characters are not too many
        {kInch, u"12345.67891", 4, 4, u'1',  FALSE},
        // a selection beyond the text stands at its end
        {kMm,   u"21",          9, 12, u'0', TRUE},
        {kMm,   nullptr,        0, 0, u'1',  TRUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        EXPECT_EQ(IsSizeKeyAllowed(c.unit, c.text, c.start, c.end, c.key), c.expected);
    }
}

class CustomSizeServices : public CustomSizeStateTest {
protected:
    std::vector<PROHIBITION_RULE<2>> m_rows;
};

TEST_F(CustomSizeServices, SettersRefuseWhatTheGettersRefuseAndCutTheName)
{
    EXPECT_TRUE(SetCustomSizeName(m_state, 2, u"A name of twenty chars"));
    EXPECT_EQ(NameOf(2), u"A name of twenty");
    EXPECT_TRUE(SetCustomSizeName(m_state, 2, u"Short"));
    EXPECT_EQ(NameOf(2), u"Short") << "no units of the longer name stay";
    EXPECT_TRUE(SetCustomSizeName(m_state, 2, nullptr));
    EXPECT_EQ(NameOf(2), u"");

    EXPECT_TRUE(SetCustomSizeValue(m_state, 2, kCustomSizeWidthKey, 8267));
    EXPECT_FALSE(SetCustomSizeValue(m_state, 2, u"Width", 1));
    EXPECT_FALSE(SetCustomSizeValue(m_state, 2, nullptr, 1));
    EXPECT_EQ(GetCustomSizeValue(m_state, 2, kCustomSizeWidthKey, nullptr), 8267);
    for (WORD unit : {0, 3, 0xFFFF})
        EXPECT_FALSE(SetCustomSizeUnit(m_state, 2, unit)) << unit;
    EXPECT_TRUE(SetCustomSizeUnit(m_state, 2, kInch));
    EXPECT_EQ(GetCustomSizeUnit(m_state, 2), kInch);
    EXPECT_EQ(GetCustomSizeValue(m_state, 2, kCustomSizeWidthKey, nullptr), 8267) << "the unit only changes the view";

    EXPECT_FALSE(SetCustomSizeName(m_state, kCustomSizeCount, u"x"));
    EXPECT_FALSE(SetCustomSizeValue(m_state, kCustomSizeCount, kCustomSizeWidthKey, 1));
    EXPECT_FALSE(SetCustomSizeUnit(m_state, kCustomSizeCount, kMm));
    EXPECT_FALSE(SetCustomSizeName(nullptr, 0, u"x"));
    SETTINGS_STORE* store = m_state->pStore;
    CUSTOM_SIZE_ENTRY* block = store->lpCustomSizes;
    store->lpCustomSizes = nullptr;
    EXPECT_FALSE(SetCustomSizeUnit(m_state, 0, kMm));
    store->lpCustomSizes = block;
}

TEST_F(CustomSizeServices, FormatsNamesAsTheListsShowThem)
{
    Define(1, 8267, 11693, kMm);
    Define(2, 8267, 11692, kInch);
    ASSERT_TRUE(SetCustomSizeName(m_state, 1, u""));
    Define(3, 0xFFFFFFFF, 0xFFFFFFFF, kInch);
    ASSERT_TRUE(SetCustomSizeName(m_state, 2, u"Sixteen chars ok"));

    struct Case { UINT number; UINT cch; UINT mode; BOOL result; std::u16string expected; };
    const Case cases[] = {
        {1,  55, kCustomNameWithSize, TRUE,  u"Size 1(210 x 297mm)"},
        {2,  55, kCustomNameWithSize, TRUE,  u"(8.267 x 11.692inch)"},
        {3,  55, kCustomNameWithSize, TRUE,  u"Sixteen chars ok(4294967.295 x 4294967.295inch)"},
        {1,  54, kCustomNameWithSize, FALSE, u"untouched"},
        {1,  55, kCustomNameOnly,     TRUE,  u"Size 1"},
        {1,  4,  kCustomNameOnly,     TRUE,  u"Siz"},
        {1,  55, kCustomNameNothing,  TRUE,  u"untouched"},
        {1,  55, 4,                   FALSE, u"untouched"},
        {10, 55, kCustomNameOnly,     TRUE,  u"Size 10"},
        {11, 55, kCustomNameOnly,     FALSE, u"untouched"},
        {0,  55, kCustomNameOnly,     FALSE, u"untouched"},
        {1,  0,  kCustomNameOnly,     FALSE, u"untouched"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        WCHAR out[64] = u"untouched";
        EXPECT_EQ(FormatCustomSizeName(m_state, c.number, out, c.cch, c.mode), c.result);
        EXPECT_EQ(std::u16string(out), c.expected);
    }
    WCHAR out[64] = u"untouched";
    EXPECT_FALSE(FormatCustomSizeName(m_state, 1, nullptr, 55, kCustomNameOnly));
    EXPECT_FALSE(FormatCustomSizeName(nullptr, 1, out, 55, kCustomNameWithSize));
    EXPECT_EQ(std::u16string(out), u"untouched");
}

TEST_F(CustomSizeServices, ANameMustBeGivenAndDifferFromTheOthersInCase)
{
    EXPECT_EQ(CheckCustomSizeName(m_state, 0), 0u);
    ASSERT_TRUE(SetCustomSizeName(m_state, 0, u""));
    EXPECT_EQ(CheckCustomSizeName(m_state, 0), kIdsCustomSizeNameEmpty);
    ASSERT_TRUE(SetCustomSizeName(m_state, 0, u"Size 10"));
    EXPECT_EQ(CheckCustomSizeName(m_state, 0), kIdsCustomSizeNameTaken) << "the tenth size bears it";
    ASSERT_TRUE(SetCustomSizeName(m_state, 0, u"size 10"));
    EXPECT_EQ(CheckCustomSizeName(m_state, 0), 0u) << "case counts";
    EXPECT_EQ(CheckCustomSizeName(m_state, kCustomSizeCount), kIdsCustomSizeNameEmpty);
    EXPECT_EQ(CheckCustomSizeName(nullptr, 0), kIdsCustomSizeNameEmpty);
}

TEST_F(CustomSizeServices, TheWriteTestLeavesNoValueAndFailsWithTheRegistry)
{
    const HANDLE sheetPrinter = m_state->hPrinter;
    ASSERT_EQ(sheetPrinter, m_hPrinter);
    const auto dummyStored = [this] {
        WCHAR name[] = u"DUMMY";
        DWORD type = 0;
        DWORD value = 0;
        DWORD cbNeeded = 0;
        return GetPrinterDataW(m_hPrinter, name, &type, reinterpret_cast<LPBYTE>(&value), sizeof value, &cbNeeded)
               == ERROR_SUCCESS;
    };
    EXPECT_TRUE(CanWritePrinterData(m_hPrinter));
    EXPECT_FALSE(dummyStored()) << "the test value is deleted again";
    EXPECT_TRUE(CanChangeCustomSizes(m_state));

    host::InjectFault(host::Fault::RegistryWrite, 1);
    EXPECT_FALSE(CanWritePrinterData(m_hPrinter));
    EXPECT_FALSE(dummyStored());
    host::InjectFault(host::Fault::RegistryWrite, 1);
    EXPECT_FALSE(CanChangeCustomSizes(m_state)) << "printer data that cannot be written locks the sizes";
    host::ClearFaults();

    EXPECT_FALSE(CanWritePrinterData(nullptr));
    EXPECT_FALSE(CanChangeCustomSizes(nullptr));
}

TEST_F(CustomSizeServices, TheHostFlagLocksTheSizesAReadOnlySheetLeavesThatToItsControls)
{
    m_state->MayEdit = 0;
    EXPECT_TRUE(CanChangeCustomSizes(m_state));
    m_state->MayEdit = 1;
    m_state->HostFlag = 1;
    EXPECT_FALSE(CanChangeCustomSizes(m_state));
    host::InjectFault(host::Fault::RegistryWrite, 1, 100);
    EXPECT_FALSE(CanChangeCustomSizes(m_state));
    EXPECT_GT(host::FaultCountdown(host::Fault::RegistryWrite), 0u) << "a locked sheet does not try to write";
}

TEST_F(CustomSizeServices, TheRangeIsTheCurrentSourcesInTheAskedUnit)
{
    struct Case { WORD source; WORD unit; CUSTOM_SIZE_RANGE expected; };
    const Case cases[] = {
        {7, kMm,   {10000, 31400, 14800, 45900}},
        {7, kInch, {3937, 12362, 5826, 18070}},
        {1, kMm,   {21000, 31400, 14000, 45900}},
        {1, 0,     {8267, 12362, 5511, 18070}},    // any unit but millimetres is inches
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "source " << c.source << " unit " << c.unit);
        m_state->lpMediaSource->wCurrent = c.source;
        CUSTOM_SIZE_RANGE range = {};
        ASSERT_TRUE(GetCustomSizeRange(m_state, c.unit, &range));
        EXPECT_EQ(range.minWidth, c.expected.minWidth);
        EXPECT_EQ(range.maxWidth, c.expected.maxWidth);
        EXPECT_EQ(range.minLength, c.expected.minLength);
        EXPECT_EQ(range.maxLength, c.expected.maxLength);
    }
    CUSTOM_SIZE_RANGE range = {};
    EXPECT_FALSE(GetCustomSizeRange(nullptr, kMm, &range));
    EXPECT_FALSE(GetCustomSizeRange(m_state, kMm, nullptr));
}

TEST_F(CustomSizeServices, TheEffectivePaperIsTheOriginalWhileTheOutputFollowsIt)
{
    m_state->lpMediaSize->wCurrent = 513;
    m_state->lpOutputPaper->wCurrent = 9;
    EXPECT_EQ(GetEffectivePaper(m_state), 9);
    m_state->lpOutputPaper->wCurrent = kPaperSameAsPaper;
    EXPECT_EQ(GetEffectivePaper(m_state), 513);
    EXPECT_EQ(GetEffectivePaper(nullptr), 0);
}

TEST_F(CustomSizeServices, ASizeOutsideItsSourceIsFoundAndExplained)
{
    m_state->lpMediaSource->wCurrent = 1;   // Tray 1: 210..314 x 140..459 mm
    m_state->lpMediaSize->wCurrent = 9;
    m_state->lpOutputPaper->wCurrent = 514;

    struct Case { DWORD width; DWORD length; WORD unit; DWORD inRange; };
    const Case cases[] = {
        {8267,  5512,  kMm,   1},   // 210 x 140 mm, both bounds included
        {12362, 18070, kMm,   1},   // 314 x 459 mm
        {8228,  5512,  kMm,   0},   // 209 mm wide
        {8267,  18110, kMm,   0},   // 460 mm long
        {8267,  5511,  kInch, 1},   // the bounds in thousandths
        {8266,  5511,  kInch, 0},
        {12362, 18071, kInch, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.length << " unit " << c.unit);
        Define(2, c.width, c.length, c.unit);
        host::ClearShownRecord();
        if (c.inRange == 0)
            Answer(Res(kIdsCustomSizeSourceCaption), "ok");
        EXPECT_EQ(IsCustomSizeInRange(nullptr, m_state), c.inRange);
        EXPECT_EQ(WarnCustomSizeOutOfRange(nullptr, m_state), c.inRange == 0);
        EXPECT_EQ(Boxes().size(), c.inRange == 0 ? 1u : 0u);
        EXPECT_TRUE(host::UserScriptFailures().empty());
    }

    // The output paper follows a standard original: nothing to fit.
    m_state->lpOutputPaper->wCurrent = kPaperSameAsPaper;
    EXPECT_EQ(IsCustomSizeInRange(nullptr, m_state), 1u);
    // ... or a user-defined one, which is measured.
    m_state->lpMediaSize->wCurrent = 514;
    EXPECT_EQ(IsCustomSizeInRange(nullptr, m_state), 0u);
    EXPECT_EQ(IsCustomSizeInRange(nullptr, nullptr), 1u);
    EXPECT_FALSE(WarnCustomSizeOutOfRange(nullptr, nullptr));
}

TEST_F(CustomSizeServices, TheWarningNamesPaperSourceSizeAndRangesInThePapersUnit)
{
    m_state->lpMediaSource->wCurrent = 1;
    m_state->lpMediaSize->wCurrent = 9;
    m_state->lpOutputPaper->wCurrent = 513;
    Define(1, 8228, 11693, kMm);   // 209 x 297 mm
    host::ClearShownRecord();
    Answer(Res(kIdsCustomSizeSourceCaption), "ok");
    ASSERT_TRUE(WarnCustomSizeOutOfRange(nullptr, m_state));
    EXPECT_EQ(Boxes(), std::vector<std::string>{ Box(
                           Res(kIdsCustomSizeSourceCaption),
                           Format(kIdsCustomSizeOutsideSource, u"Size 1", GetResString(21531), u" 209 mm", u" 297 mm",
                                  u"210 - 314 mm", u"140 - 459 mm"),
                           MB_OK | MB_ICONEXCLAMATION) });

    Define(1, 8228, 11693, kInch);
    host::ClearShownRecord();
    Answer(Res(kIdsCustomSizeSourceCaption), "ok");
    ASSERT_TRUE(WarnCustomSizeOutOfRange(nullptr, m_state));
    EXPECT_EQ(Boxes(), std::vector<std::string>{ Box(
                           Res(kIdsCustomSizeSourceCaption),
                           Format(kIdsCustomSizeOutsideSource, u"Size 1", GetResString(21531), u" 8.228 inch ",
                                  u" 11.693 inch ", u"8.267 - 12.362 inch", u"5.511 - 18.070 inch"),
                           MB_OK | MB_ICONEXCLAMATION) });
    EXPECT_TRUE(host::UserScriptFailures().empty());
}

TEST_F(CustomSizeServices, TheOutOfRangeMessageTellsWhetherAnotherTrayCouldFeedTheSize)
{
    static constexpr PROHIBITION_RULE<3> kNone3[] = { {} };
    static constexpr PROHIBITION_RULE<4> kNone4[] = { {} };
    static constexpr PROHIBITION_RULE<5> kNone5[] = { {} };
    const ITEM_LIST* trays = m_state->lpMediaSource;
    const WORD count = trays->wCount;
    ASSERT_GE(count, 2);
    const WORD first = Entry(trays, 0).wValue;
    const WORD second = Entry(trays, 1).wValue;

    struct Case { std::vector<WORD> feeding; WORD current; UINT expected; };
    const Case cases[] = {
        { {first, second}, first,  kIdsCustomSizeOutsideTray  },
        { {first},         first,  kIdsCustomSizeOutsideRange },   // no other tray would do
        { {second},        first,  kIdsCustomSizeOutsideRange },   // the current tray takes no user size
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        // Every tray but those feeding is prohibited for a user-defined output paper.
        std::vector<PROHIBITION_RULE<2>>& rows = m_rows;   // read by the engine until the test ends
        rows.clear();
        for (WORD i = 0; i < count; ++i) {
            const WORD tray = Entry(trays, i).wValue;
            if (std::find(c.feeding.begin(), c.feeding.end(), tray) == c.feeding.end())
                rows.push_back({ { {kIdPaperTray, static_cast<SHORT>(tray)}, {kIdOutputPaper, 256} }, kIdPaperTray, 2 });
        }
        rows.push_back({});
        Use({ rows.data(), kNone3, kNone4, kNone5 });
        Set({ {kIdOutputPaper, 9}, {kIdPaperTray, c.current} });
        EXPECT_EQ(GetSizeRangeMessage(nullptr, m_state), c.expected);
    }
    EXPECT_EQ(GetSizeRangeMessage(nullptr, nullptr), kIdsCustomSizeOutsideRange);
}
