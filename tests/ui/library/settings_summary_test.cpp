// settings_summary_test.cpp - the settings summary's text of a built sheet's state: lines written from labels,
// separators and values, rows left out by the summarised state's rules while the open sheet's rules and
// binding stay as they were, and a text that never runs past its block.
#include "ui/library/settings_summary.h"

#include "host/text.h"
#include "settings/params/ui_state_clone.h"
#include "ui/core/conflict_message_fixture.h"
#include "ui/library/summary_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class SettingsSummary : public ConflictMessageTest {
protected:
    void SetUp() override
    {
        ConflictMessageTest::SetUp();
        if (HasFatalFailure())
            return;
        m_text.assign(kSummaryTextChars, u'\0');
    }

    std::u16string Summary(UI_STATE* pState, UINT tab)
    {
        EXPECT_TRUE(BuildSummaryText(m_text.data(), pState, tab));
        return m_text.data();
    }

    static std::u16string Text(UINT ids) { return GetResString(ids); }
    static std::u16string Label(WORD item) { return GetItemLabel(item); }
    static std::u16string OptionName(WORD item, WORD value) { return GetOptionValueName(item, value); }

    std::vector<WCHAR> m_text;
};

TEST_F(SettingsSummary, WritesLabelsSeparatorsAndValuesAndContinuesLinesWithoutPrefix)
{
    Set({{123, 1}, {124, 1}, {132, 0}, {103, 3}});
    UpdateControlRules(nullptr, m_state);
    const std::u16string text = Summary(m_state, 0);
    // The N-up line: its label, its on/off text, then the pages per sheet on the same line, without a label.
    const std::u16string nup = u"\r\n  " + Label(124) + u"\t" + Text(kIdsSummaryOn) + u"\t" +
                               OptionName(125, GetItemValue(125)) + u"\r\n";
    EXPECT_NE(text.find(nup), std::u16string::npos) << host::ToUtf8(text);
    // The two-sided line, with separator 1 (empty) after its label; its binding is not offered while it is off.
    const std::u16string duplex = u"\r\n  " + Label(132) + u"\t" + Text(kIdsSummaryOff) + u"\r\n";
    EXPECT_NE(text.find(duplex), std::u16string::npos) << host::ToUtf8(text);
    EXPECT_NE(text.find(u"\r\n" + Label(103) + u"\t3"), std::u16string::npos) << "a number";
    const std::string percent = std::to_string(GetItemValue(116)) + "  %";
    EXPECT_NE(text.find(u"\r\n" + Label(116) + u"\t" + host::FromUtf8(percent)), std::u16string::npos)
        << "the zoom's per cent sign is written as text";
}

TEST_F(SettingsSummary, LeavesOutRowsTheSummarisedStatesRulesDisableAndKeepsTheSheetsRules)
{
    Set({{123, 1}, {124, 1}});
    UpdateControlRules(nullptr, m_state);
    ASSERT_EQ(IsControlEnabled(125), 1);

    UI_STATE* pClone = CloneUiState(m_state);
    ASSERT_NE(pClone, nullptr);
    BindItemValues(pClone);
    SetItemValue(123, 0);   // no finishing on the page: its settings are not offered
    BindItemValues(m_state);

    const std::u16string text = Summary(pClone, 0);
    EXPECT_EQ(text.find(Label(124)), std::u16string::npos) << host::ToUtf8(text);
    EXPECT_EQ(text.find(Label(132)), std::u16string::npos);
    EXPECT_NE(text.find(Label(103)), std::u16string::npos) << "the copies are always offered";
    EXPECT_EQ(IsControlEnabled(125), 1) << "the open sheet's rule states are put back";
    EXPECT_EQ(GetBoundItemState(), m_state) << "and the item table is bound to the sheet again";
    EXPECT_EQ(GetItemValue(123), 1);
    EXPECT_NE(Summary(m_state, 0).find(Label(124)), std::u16string::npos);
    FreeUiStateClone(&pClone);
}

TEST_F(SettingsSummary, ATabOutsideTheSevenIsEmptyAndTheTextStaysInItsBlock)
{
    m_text[0] = u'x';
    EXPECT_EQ(Summary(m_state, 7), u"");
    EXPECT_NE(Summary(m_state, 6).find(Label(802)), std::u16string::npos) << "the device options on the last tab";

    struct Case {
        UINT position;
        const char16_t* piece;
        UINT expected;
    };
    const Case cases[] = {
        {0, u"abc", 3},
        {kSummaryTextChars - 3, u"abc", kSummaryTextChars - 1},   // cut before the terminator's place
        {kSummaryTextChars - 1, u"abc", kSummaryTextChars - 1},
        {kSummaryTextChars, u"abc", kSummaryTextChars},             // already full: nothing written
    };
    for (const Case& c : cases) {
        m_text.assign(kSummaryTextChars, u'#');
        EXPECT_EQ(AppendSummaryText(m_text.data(), c.position, c.piece), c.expected) << c.position;
        if (c.expected < kSummaryTextChars)
            EXPECT_EQ(m_text[c.expected], u'\0') << c.position;
        else
            EXPECT_EQ(m_text.back(), u'#') << "a full block is left as it is";
    }

    // A generator that claims to have written past the block leaves the position at its end.
    static constexpr SUMMARY_ROW kRows[] = {
        {kSummaryGenerated, 103, nullptr, 0, 0, nullptr,
         [](WCHAR*, UINT, UI_STATE*, WORD) -> UINT { return kSummaryTextChars + 100; }},
        {kSummaryNumber, 103, u"\r\n", 0, 0, u"\t%d", nullptr},
        {kSummaryEnd, 0, nullptr, 0, 0, nullptr, nullptr},
    };
    m_text.assign(kSummaryTextChars, u'#');
    EXPECT_TRUE(RenderSummaryTable(m_text.data(), m_state, kRows));
    EXPECT_EQ(m_text[kSummaryTextChars - 2], u'#') << "the number row after it wrote nothing";
    EXPECT_EQ(m_text.back(), u'\0') << "the text ends in its block's last character";
}

TEST_F(SettingsSummary, SeparatorsComeFromTheRowsOfEverySystem)
{
    EXPECT_EQ(std::u16string(GetSummarySeparator(2)), u"\t\t");
    EXPECT_EQ(std::u16string(GetSummarySeparator(6)), u"\t");
    EXPECT_EQ(std::u16string(GetSummarySeparator(1)), u"");
    EXPECT_EQ(std::u16string(GetSummarySeparator(7)), u"") << "no row: the terminator's empty text";
    host::SetVersion(4, 0, 950, u"", VER_PLATFORM_WIN32_WINDOWS);
    EXPECT_EQ(std::u16string(GetSummarySeparator(3)), u"\t");
}

// A line that names a setting names its value too: the radio groups (orientation, halftone, dither pattern,
// graphics mode, margin mode, ...) are named like any list.
TEST_F(SettingsSummary, EveryLineThatNamesASettingNamesItsValue)
{
    struct Case { const char* what; std::initializer_list<std::pair<WORD, WORD>> settings; };
    const Case cases[] = {
        {"defaults", {}},
        {"landscape, raster, dithering, black text", {{107, 2}, {612, 1}, {603, 0}, {637, 1}, {638, 2}}},
        {"binding margin reduced, error diffusion", {{123, 1}, {155, 1}, {2302, 2}, {604, 1}}},
        {"finishing with a pause for release", {{301, 1}, {323, 1}, {325, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Set(c.settings);
        UpdateControlRules(nullptr, m_state);
        for (UINT tab = 0; tab < kSummaryTabCount; ++tab) {
            const std::u16string text = Summary(m_state, tab);
            std::size_t start = 0;
            while (start < text.size()) {
                std::size_t end = text.find(u"\r\n", start);
                if (end == std::u16string::npos)
                    end = text.size();
                const std::u16string line = text.substr(start, end - start);
                EXPECT_FALSE(!line.empty() && line.back() == u'\t') << "tab " << tab << ": " << host::ToUtf8(line);
                start = end + 2;
            }
        }
    }
}

INT_PTR CALLBACK QuietDlgProc(HWND, UINT uMsg, WPARAM, LPARAM)
{
    return uMsg == WM_INITDIALOG ? TRUE : FALSE;
}

// A control's text as a reader takes it: without its accelerator, in lower case.
std::u16string Plain(std::u16string text)
{
    std::u16string plain;
    for (const char16_t c : text)
        if (c != u'&')
            plain += c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
    return plain;
}

// The watermark's layer, the form's transparency and the merging onto one sheet read in the summary as their
// pages show them.
TEST_F(SettingsSummary, SettingsAreNamedAsTheirPagesShowThem)
{
    const auto caption = [this](UINT page, int control) {
        // A page is a child window: it is made in a sheet's frame.
        const HWND frame = CreateWindowExW(0, u"#32770", u"Sheet", WS_POPUP, 0, 0, 420, 320, nullptr, nullptr,
                                           nullptr, nullptr);
        const HWND dialog = CreateDialogParamW(m_cell->hModule, MAKEINTRESOURCEW(page), frame, QuietDlgProc, 0);
        WCHAR text[128] = {};
        GetDlgItemTextW(dialog, control, text, 128);
        DestroyWindow(frame);
        return Plain(text);
    };
    Set({{501, 1}});
    for (const auto& [radio, order] : {std::pair<int, WORD>{504, 1}, {505, 2}}) {
        SCOPED_TRACE(radio);
        Set({{static_cast<WORD>(radio), order}});
        UpdateControlRules(nullptr, m_state);
        const std::u16string text = Plain(Summary(m_state, 4));
        EXPECT_NE(text.find(u"\t" + caption(500, radio) + u"\r\n"), std::u16string::npos) << host::ToUtf8(text);
    }
    const std::u16string forms = Plain(Summary(m_state, 3));
    EXPECT_NE(forms.find(u"\r\n  " + caption(400, 405) + u"\t"), std::u16string::npos) << host::ToUtf8(forms);
    Set({{301, 1}, {308, 1}});
    UpdateControlRules(nullptr, m_state);
    const std::u16string finishing = Plain(Summary(m_state, 2));
    EXPECT_NE(finishing.find(u"\r\n  " + caption(300, 308) + u"\t"), std::u16string::npos) << host::ToUtf8(finishing);
}

} // namespace
