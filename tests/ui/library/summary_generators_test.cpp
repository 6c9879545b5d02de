// summary_generators_test.cpp - the summary's generators on a built sheet's state: the lines each writes for
// states that take its branches (on and off, millimetres and inches, texts with no value, more than twenty
// insert sheets, the watermark list), the lists they read from the state's store set by hand, and stored values
// that are out of their lists' bounds or lack their terminators.
#include "ui/library/summary_generators.h"

#include "host/faults.h"
#include "host/text.h"
#include "settings/pagelist/page_slots.h"
#include "settings/paper/feature_table.h"
#include "settings/paper/paper_ids.h"
#include "settings/params/custom_size_state.h"
#include "settings/store/settings_store.h"
#include "settings/strings/text_copy.h"
#include "ui/core/conflict_message_fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

const std::u16string kRule = u"\r\n" + std::u16string(67, u'-');

class SummaryGenerators : public ConflictMessageTest {
protected:
    void TearDown() override
    {
        ClearFeatureOverrides();
        ConflictMessageTest::TearDown();
    }

    // The lines a generator writes from the start of an empty text; its position must be the text's end.
    std::u16string Run(SUMMARY_GENERATOR generator, WORD item = 0)
    {
        m_text.assign(kSummaryTextChars, u'\0');
        BindItemValues(m_state);
        const UINT position = generator(m_text.data(), 0, m_state, item);
        const std::u16string text = m_text.data();
        EXPECT_EQ(position, text.size()) << host::ToUtf8(text);
        return text;
    }

    static std::u16string T(UINT ids) { return GetResString(ids); }
    std::u16string OnOff(WORD item) { return T(GetItemValue(item) == 1 ? kIdsSummaryOn : kIdsSummaryOff); }
    std::u16string Option(WORD item)
    {
        const LPCWSTR name = GetOptionValueName(item, GetItemValue(item));
        return name != nullptr ? name : u"";
    }

    INTERSHEET_LIST* InsertLists()
    {
        SETTINGS_STORE* pStore = m_state->pStore;
        INTERSHEET_GROUP* pGroup = pStore != nullptr ? pStore->lpInterSheet : nullptr;
        return pGroup != nullptr ? pGroup->lpLists : nullptr;
    }

    std::vector<WCHAR> m_text;
};

TEST_F(SummaryGenerators, PapersShowTheirSizeAndCustomSizesTheirDimensionsInTheirUnit)
{
    ASSERT_TRUE(SetCustomSizeName(m_state, 0, u"Memo"));
    ASSERT_TRUE(SetCustomSizeValue(m_state, 0, kCustomSizeWidthKey, 8267));
    ASSERT_TRUE(SetCustomSizeValue(m_state, 0, kCustomSizeLengthKey, 11693));
    ASSERT_TRUE(SetCustomSizeUnit(m_state, 0, 1));
    ASSERT_TRUE(SetCustomSizeName(m_state, 9, u"Wide"));
    ASSERT_TRUE(SetCustomSizeValue(m_state, 9, kCustomSizeWidthKey, 8267));
    ASSERT_TRUE(SetCustomSizeValue(m_state, 9, kCustomSizeLengthKey, 11005));
    ASSERT_TRUE(SetCustomSizeUnit(m_state, 9, 2));

    const std::u16string a4 = Run(SummarizeOriginalSize);
    EXPECT_EQ(a4, u"\r\n" + T(kIdsSummaryOriginalSize) + u"\t" + Option(111) + u"  " +
                      GetPaperSizeText(static_cast<SHORT>(GetItemValue(111))));

    struct Case {
        WORD paper;
        SUMMARY_GENERATOR generator;
        WORD item;
        UINT idsLabel;
        const char16_t* size;
    };
    const Case cases[] = {
        {513, SummarizeOriginalSize, 111, kIdsSummaryOriginalSize, u"Memo (210 x 297mm)"},   // rounded up
        {256, SummarizeOriginalSize, 111, kIdsSummaryOriginalSize, u"Wide (8.267 x 11.005inch)"},
        {256, SummarizeOutputPaper,  114, kIdsSummaryOutputPaper,  u"Wide (8.267 x 11.005inch)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paper);
        SetItemValue(c.item, c.paper);
        EXPECT_EQ(Run(c.generator), u"\r\n" + T(c.idsLabel) + u"\t" + c.size);
    }

    const std::u16string sizes = Run(SummarizeCustomSizes);
    EXPECT_EQ(sizes.rfind(kRule + u"\r\n" + T(kIdsSummaryCustomSizes), 0), 0u) << host::ToUtf8(sizes);
    EXPECT_NE(sizes.find(u"\r\n  Memo\t(210 x 297mm)"), std::u16string::npos);
    EXPECT_TRUE(sizes.ends_with(u"\r\n  Wide\t(8.267 x 11.005inch)")) << "the tenth last";
    std::size_t lines = 0;
    for (std::size_t at = sizes.find(u"\r\n  "); at != std::u16string::npos; at = sizes.find(u"\r\n  ", at + 1))
        ++lines;
    EXPECT_EQ(lines, 10u) << "a line for each of the ten sizes";

    m_text.assign(kSummaryTextChars, u'\0');
    EXPECT_EQ(FormatCustomSizeLine(m_text.data(), m_state, 0, 114, kCustomSizeListLine), 0u) << "no custom paper";
    EXPECT_EQ(FormatCustomSizeLine(m_text.data(), m_state, 0, 513, 4), 0u) << "no such mode";
}

TEST_F(SummaryGenerators, SwitchesShowTheirDetailsOnlyWhileTheyAreOn)
{
    EXPECT_EQ(Run(SummarizeOrientation), T(kIdsSummaryOrientation) + u"\t" + Option(106)) << "no line break first";

    Set({{155, 0}});
    EXPECT_EQ(Run(SummarizeBindingMargin, 155), u"\r\n  " + T(kIdsBindingMarginName) + u"\t" + T(kIdsSummaryOff));
    Set({{155, 1}, {2306, 12}, {2310, 7}});
    const std::u16string margin = Run(SummarizeBindingMargin, 155);
    EXPECT_EQ(margin, u"\r\n  " + T(kIdsBindingMarginName) + u"\t" + T(kIdsSummaryOn) + u"\r\n    " +
                          T(kIdsSummaryBindingPosition) + u"\t" + Option(2304) + u"\r\n    " +
                          T(kIdsSummarySameMargins) + u"\t" + OnOff(2315) + u"\r\n    " + T(kIdsSummaryFrontMargin) +
                          u"\t12mm\r\n    " + T(kIdsSummaryBackMargin) + u"\t7mm\r\n    " + T(kIdsSummaryMarginMode) +
                          u"\t" + Option(2301));

    Set({{310, 0}});
    EXPECT_EQ(Run(SummarizeDuplex), u"\r\n  " + T(kIdsSummaryDuplex) + u"\t" + T(kIdsSummaryOff));
    Set({{310, 1}});
    EXPECT_EQ(Run(SummarizeDuplex), u"\r\n  " + T(kIdsSummaryDuplex) + u"\t" + T(kIdsSummaryOn) + u"\t" +
                                        Option(311));
    Set({{302, 1}});
    EXPECT_EQ(Run(SummarizeNup), u"\r\n  " + T(kIdsSummaryNup) + u"\t" + T(kIdsSummaryOn) + u"\t" + Option(303) +
                                     u"\r\n    " + T(kIdsSummaryNupOrder) + u"\t" + Option(304) + u"\r\n    " +
                                     T(kIdsSummaryNupBorder) + u"\t" + Option(306));

    Set({{201, 1}});
    m_state->lpFrontCover->wCurrent = 3;
    EXPECT_EQ(Run(SummarizeFrontCover), T(kIdsSummaryFrontCover) + u"\t" + T(kIdsSummaryOn) + u"\t" +
                                            T(20103) + u"\r\n  " + T(kIdsSummaryPaperTray) + u"\t" + Option(212));
    m_state->lpFrontCover->wCurrent = 9;
    EXPECT_NE(Run(SummarizeFrontCover).find(T(kIdsSummaryOn) + u"\t--\r\n"), std::u16string::npos)
        << "a cover kind without a text";
    Set({{205, 0}});
    EXPECT_EQ(Run(SummarizeBackCover), u"\r\n" + T(kIdsSummaryBackCover) + u"\t" + T(kIdsSummaryOff));

    // Page lists: the cover inserts' and the chapters' pages, as text.
    WORD pages[] = {2, 5, 6, 7};
    ASSERT_TRUE(SetPageSlot(&m_state->pagenumStr, 4, kInsertPageSlot, pages));
    Set({{240, 1}});
    EXPECT_EQ(Run(SummarizeCoverInsert), u"\r\n" + T(kIdsSummaryCoverInsert) + u"\t" + T(kIdsSummaryOn) + u"\t" +
                                             Option(2802) + u"\r\n  " + T(kIdsPageNumbers) + u"\t2,5-7");
    WORD chapters[] = {3, 9};
    ASSERT_TRUE(SetPageSlot(&m_state->pagenumStr, 2, kChapterPageSlot, chapters));
    Set({{314, 1}});
    EXPECT_EQ(Run(SummarizeChapters), u"\r\n  " + T(kIdsChapterCaption) + u"\t" + T(kIdsSummaryOn) + u"\r\n    " +
                                          T(kIdsPageNumbers) + u"\t3,9");

    // The paper type of transparencies with interleaves tells the interleaves and their tray.
    m_state->lpMediaType->wCurrent = 127;
    m_state->lpOhpIntlvType->wCurrent = 1;
    EXPECT_NE(Run(SummarizePaperType).find(u"\r\n  " + T(kIdsSummaryInterleaves) + u"\t" + T(26401) + u"\r\n  " +
                                           T(kIdsSummaryPaperTray) + u"\t"),
              std::u16string::npos);
    m_state->lpMediaType->wCurrent = 1;
    EXPECT_EQ(Run(SummarizePaperType), u"\r\n" + T(kIdsSummaryPaperType) + u"\t" + Option(122));
}

TEST_F(SummaryGenerators, ImageAndFontLinesNameEachValueAndDashesForTheRest)
{
    struct Case {
        SHORT density;
        std::u16string text;
    };
    const Case densities[] = {{-2, T(20519)}, {-1, T(20520)}, {0, T(20516)}, {1, u"--"}, {2, u"--"}};
    for (const Case& c : densities) {
        m_state->Density.wCurrent = static_cast<WORD>(c.density);
        EXPECT_EQ(Run(SummarizeDensity), u"\r\n" + T(kIdsSummaryPrintDensity) + u"\t" + c.text) << c.density;
    }
    const Case smoothing[] = {{1, T(20533)}, {3, T(26406)}, {5, u"--"}};
    for (const Case& c : smoothing) {
        m_state->lpSmoothing->wCurrent = static_cast<WORD>(c.density);
        EXPECT_EQ(Run(SummarizeSmoothing), u"\r\n" + T(kIdsSummarySmoothing) + u"\t" + c.text) << c.density;
    }

    Set({{603, 1}});
    EXPECT_EQ(Run(SummarizeDitherPattern), u"") << "only for dithering";
    Set({{603, 0}});
    EXPECT_EQ(Run(SummarizeDitherPattern), u"\r\n" + T(kIdsSummaryDitherPattern) + u"\t" + Option(606));

    const std::u16string fontsFormat = T(kIdsSummaryFontHeading) + u"\r\n  " + T(kIdsSummaryPrinterFonts) + u"\t%s" +
                                       u"\r\n" + T(kIdsSummaryOptionHeading);
    struct FontCase {
        WORD use;
        WORD graphics;
        UINT ids;
    };
    const FontCase fonts[] = {{1, 2, kIdsSummaryOn}, {1, 1, kIdsSummaryOff}, {0, 2, kIdsSummaryOff}};
    for (const FontCase& c : fonts) {
        m_state->FontUseFlg.wCurrent = c.use;
        m_state->lpGraphicsMode->wCurrent = c.graphics;
        std::u16string expected = fontsFormat;
        expected.replace(expected.find(u"%s"), 2, T(c.ids));
        EXPECT_EQ(Run(SummarizeFonts), expected) << c.use << " " << c.graphics;
    }
}

TEST_F(SummaryGenerators, TheFormListNamesEachFileOrSaysThereIsNone)
{
    FORM_LIST* pForms = m_state->pStore != nullptr ? m_state->pStore->lpForm : nullptr;
    ASSERT_NE(pForms, nullptr);
    pForms->FormListNum = 0;
    const std::u16string heading = kRule + u"\r\n" + T(kIdsSummaryFormList);
    EXPECT_EQ(Run(SummarizeFormList), heading + u"\r\n  " + T(kIdsSummaryNoForms));
    CopyText(&pForms->lpOverlayFiles[0], u"C:\\Forms\\letter.zfo");
    // A path that fills its field to the last character has no terminator of its own.
    for (WCHAR& c : pForms->lpOverlayFiles[1])
        c = u'x';
    pForms->FormListNum = 2;
    EXPECT_EQ(Run(SummarizeFormList), heading + u"\r\n  C:\\Forms\\letter.zfo\r\n  " + std::u16string(260, u'x'));
    pForms->FormListNum = 30000;
    const std::u16string all = Run(SummarizeFormList);
    std::size_t files = 0;
    for (std::size_t at = all.find(u"\r\n  "); at != std::u16string::npos; at = all.find(u"\r\n  ", at + 1))
        ++files;
    EXPECT_EQ(files, kFormOverlayCapacity) << "a count beyond the list's room lists the files it holds";

    const std::u16string options = Run(SummarizeFormOptions);
    EXPECT_EQ(options, T(kIdsSummaryFormHeading) + u"\r\n  " + T(kIdsFormTransparentLabel) + u"\t" + OnOff(405) +
                           u"\r\n  " + T(kIdsSummaryFormConfirm) + u"\t" + OnOff(404));
}

TEST_F(SummaryGenerators, TheWatermarkShowsTheCurrentEntryAndTheListWithoutItsFirst)
{
    WATERMARK_LIST* pList = m_state->pStore != nullptr ? m_state->pStore->lpWatermark : nullptr;
    ASSERT_NE(pList, nullptr);
    ASSERT_NE(pList->lpEntries, nullptr);
    pList->WMarkListNum = 3;
    WATERMARK_ENTRY* pEntries = pList->lpEntries;
    CopyText(&pEntries[0].Text, u"");
    CopyText(&pEntries[1].Text, u"DRAFT");
    CopyText(&pEntries[1].Face, u"Arial");
    pEntries[1].Style = 2;
    pEntries[1].Size = 72;
    pEntries[1].Angle = 450;
    pEntries[1].Density = 51;
    pEntries[1].CenterX = 105;
    pEntries[1].CenterY = -203;
    const std::u16string full(33, u'C');   // no terminator inside the field
    std::memcpy(&pEntries[2].Text, full.data(), sizeof pEntries[2].Text);
    m_state->bWatermarkCurrent = 1;
    m_state->lpWatermarkOrder->wCurrent = 2;
    const std::u16string list = kRule + u"\r\n" + T(kIdsSummaryWatermarkList) + u"\r\n  DRAFT\r\n  " +
                                std::u16string(33, u'C');

    Set({{501, 1}});
    // The place is worded as the insert list words a tab's place in its set: the two share one text.
    const std::u16string on = Run(SummarizeWatermark);
    EXPECT_EQ(on, T(kIdsSummaryWatermarkUse) + u"\t" + T(kIdsSummaryOn) + u"\r\n  " + T(kIdsSummaryWatermarkText) +
                      u"\tDRAFT\r\n  " + T(kIdsSummaryWatermarkLayer) + u"\t" + T(26416) + u"\r\n  " +
                      T(kIdsSummaryFirstPageOnly) + u"\t" + OnOff(506) + u"\r\n  " + T(kIdsSummaryFace) +
                      u"\tArial\r\n  " + T(kIdsSummaryFontStyle) + u"\t" + T(21116) + u"\r\n  " +
                      T(kIdsSummaryFontSize) + u"\t72 " + T(kIdsSummaryPoints) + u"\r\n  " + T(kIdsSummaryAngle) +
                      u"\t45 " + T(kIdsSummaryDegrees) + u"\r\n  " + T(kIdsSummaryDensity) + u"\t80 " +
                      T(kIdsSummaryPercent) + u"\r\n  " + T(kIdsTabNumberColumn) + u"\t(10, 20)" + list);

    Set({{501, 0}});
    EXPECT_EQ(Run(SummarizeWatermark), T(kIdsSummaryWatermarkUse) + u"\t" + T(kIdsSummaryOff) + list)
        << "the list whether on or off";

    // The first entry, the one without text, is named as the watermark lists name it.
    Set({{501, 1}});
    m_state->bWatermarkCurrent = 0;
    const std::u16string none = Run(SummarizeWatermark);
    EXPECT_EQ(none.rfind(T(kIdsSummaryWatermarkUse) + u"\t" + T(kIdsSummaryOn) + u"\r\n  " +
                             T(kIdsSummaryWatermarkText) + u"\t" + T(kIdsNoWatermark) + u"\r\n",
                         0),
              0u)
        << host::ToUtf8(none);

    // A current index outside the list names no watermark: no entry lines, the list still.
    Set({{501, 1}});
    m_state->bWatermarkCurrent = 3;
    EXPECT_EQ(Run(SummarizeWatermark), T(kIdsSummaryWatermarkUse) + u"\t" + T(kIdsSummaryOn) + list);

    // Values beyond their ranges are written as numbers without overflow.
    m_state->bWatermarkCurrent = 1;
    pEntries[1].Density = 0xFFFFFFFF;
    pEntries[1].CenterY = static_cast<LONG>(0x80000000);
    pEntries[1].Style = 7;
    const std::u16string odd = Run(SummarizeWatermark);
    EXPECT_NE(odd.find(T(kIdsSummaryFontStyle) + u"\t--"), std::u16string::npos) << host::ToUtf8(odd);
    EXPECT_NE(odd.find(u"(10, 214748364)"), std::u16string::npos) << host::ToUtf8(odd);

    pList->WMarkListNum = -4;
    EXPECT_EQ(Run(SummarizeWatermark), T(kIdsSummaryWatermarkUse) + u"\t" + T(kIdsSummaryOn) + kRule + u"\r\n" +
                                           T(kIdsSummaryWatermarkList));
}

TEST_F(SummaryGenerators, InsertListsShowTheirStateAndTheChosenListItsFirstTwentySheets)
{
    INTERSHEET_LIST* pLists = InsertLists();
    ASSERT_NE(pLists, nullptr);
    for (UINT i = 0; i < kInterSheetListCount; ++i)
        pLists[i].PageListNum = 0;
    CopyText(&pLists[0].Name, u"Short");
    CopyText(&pLists[1].Name, u"Quarterly");
    pLists[1].PageListNum = 21;
    ASSERT_NE(pLists[1].lpIndexPaper, nullptr);
    pLists[1].lpIndexPaper->TabIndexNum = 5;
    INTERSHEET_ENTRY* pEntries = pLists[1].lpEntries;
    ASSERT_NE(pEntries, nullptr);
    for (UINT i = 0; i < 21; ++i) {
        std::memset(&pEntries[i], 0, sizeof pEntries[i]);
        CopyText(&pEntries[i].Page, host::FromUtf8(std::to_string(i + 1)).c_str());
        pEntries[i].Type = 2;
        pEntries[i].Tray = 1;
    }
    pEntries[0].Type = 3;                   // a tab sheet: its binding is shown
    pEntries[0].Binding = 2;
    pEntries[0].PrnTabIndex = 1;            // with a tab text longer than shown
    CopyText(&pEntries[0].TabText, u"Results of the first quarter");
    pEntries[0].PrnTabIndexNo = 3;
    pEntries[0].TabIndexAutoNo = 1;
    pEntries[1].Type = 5;                   // a chapter: no tray of its own
    pEntries[2].Tray = 0x999;               // a tray without a name
    m_state->lpTabPaperSize->wCurrent = 0x409;

    const std::u16string lists = Run([](WCHAR* pText, UINT position, UI_STATE* pState, WORD) {
        return SummarizeInsertLists(pText, position, pState);
    });
    EXPECT_EQ(lists.rfind(kRule + u"\r\n" + T(kIdsSummaryInsertLists) + u"\r\n  Short\t" + T(kIdsSummaryListEmpty) +
                              u"\r\n  Quarterly\t" + T(kIdsSummaryListUsed),
                          0),
              0u)
        << host::ToUtf8(lists);

    const std::u16string entries = Run([](WCHAR* pText, UINT position, UI_STATE* pState, WORD) {
        return SummarizeInsertListEntries(pText, position, pState, 2);
    });
    const std::u16string first = kRule + u"\r\nQuarterly" + T(kIdsSummaryListEntries) + u"\r\n  " +
                                 T(kIdsInsertPageNumbers) + u"\t1\r\n    " + T(kIdsSummaryPrintKind) + u"\t" +
                                 T(20124) + u"\r\n    " + T(kIdsSummaryInsertSide) + u"\t" + T(21452) + u"\r\n    " +
                                 T(kIdsSummaryPaperTray) + u"\t" + T(21531) + u"\r\n    " + T(kIdsSummaryTabText) +
                                 u"\tResults of the firs" + T(kIdsMorePagesFollow) + u"\r\n    " +
                                 T(kIdsSummaryTabNumber) + u"\t 3/5*";
    EXPECT_EQ(entries.rfind(first, 0), 0u) << host::ToUtf8(entries);
    const std::u16string chapter = u"\t2\r\n    " + T(kIdsSummaryPrintKind) + u"\t" + T(20210) + u"\r\n  ";
    EXPECT_NE(entries.find(chapter), std::u16string::npos) << "no tray line for a chapter";
    EXPECT_NE(entries.find(T(kIdsSummaryPaperTray) + u"\t--"), std::u16string::npos);
    EXPECT_NE(entries.find(u"\t20\r\n"), std::u16string::npos);
    EXPECT_EQ(entries.find(u"\t21\r\n"), std::u16string::npos) << "twenty sheets are listed";
    EXPECT_NE(entries.find(u"\r\n      " + T(kIdsSummaryMoreEntries) + u"\r\n\r\n  " + T(kIdsSummaryIndexPaper) +
                           u"\r\n    " + T(kIdsSummaryFontSize) + u"\t" + T(26533) + u"\r\n    " +
                           T(kIdsSummaryTabsPerSet) + u"\t"),
              std::u16string::npos)
        << host::ToUtf8(entries);

    // The chosen list through the insert-sheets row: its name, the lists, and its sheets.
    Set({{215, 1}});
    m_state->InterSheet_Check.wCurrent = 1;
    m_state->lpInterSheetList->wCurrent = 2;
    const std::u16string chosen = Run(SummarizeInsertSheets);
    EXPECT_EQ(chosen.rfind(u"\r\n" + T(kIdsSummaryInsertSheets) + u"\t" + T(kIdsSummaryOn) + u"\r\n" +
                               T(kIdsSummaryInsertList) + u"\tQuarterly" + lists + entries,
                           0),
              0u);
    // A list number outside the ten writes no lines of a list; the lists' states still.
    m_state->lpInterSheetList->wCurrent = 11;
    EXPECT_EQ(Run(SummarizeInsertSheets), u"\r\n" + T(kIdsSummaryInsertSheets) + u"\t" + T(kIdsSummaryOn) + lists);

    // A count beyond a list's room stops the lists there, and its sheets are not listed.
    pLists[1].PageListNum = 129;
    const std::u16string stopped = Run([](WCHAR* pText, UINT position, UI_STATE* pState, WORD) {
        return SummarizeInsertLists(pText, position, pState);
    });
    EXPECT_EQ(stopped, kRule + u"\r\n" + T(kIdsSummaryInsertLists) + u"\r\n  Short\t" + T(kIdsSummaryListEmpty));
    EXPECT_EQ(Run([](WCHAR* pText, UINT position, UI_STATE* pState, WORD) {
                  return SummarizeInsertListEntries(pText, position, pState, 2);
              }),
              kRule + u"\r\nQuarterly" + T(kIdsSummaryListEntries));

    // A name that fills its field is read within it; without the function the lists write nothing.
    const std::u16string full(17, u'N');
    std::memcpy(&pLists[0].Name, full.data(), sizeof pLists[0].Name);
    EXPECT_NE(Run([](WCHAR* pText, UINT position, UI_STATE* pState, WORD) {
                  return SummarizeInsertListName(pText, position, pState, 1);
              }).find(u"\t" + std::u16string(17, u'N')),
              std::u16string::npos);
    OverrideFeatureForTest(SwitchableFeature::InsertSheets, 0);
    EXPECT_EQ(Run([](WCHAR* pText, UINT position, UI_STATE* pState, WORD) {
                  return SummarizeInsertLists(pText, position, pState);
              }),
              u"");
}

TEST_F(SummaryGenerators, AStoredListsNumbersShowAsTheJobTakesThem)
{
    INTERSHEET_LIST* pLists = InsertLists();
    ASSERT_NE(pLists, nullptr);
    INTERSHEET_LIST& list = pLists[0];
    ASSERT_NE(list.lpEntries, nullptr);
    ASSERT_NE(list.lpIndexPaper, nullptr);
    CopyText(&list.Name, u"Edited");
    list.PageListNum = 1;
    INTERSHEET_ENTRY& entry = list.lpEntries[0];
    std::memset(&entry, 0, sizeof entry);
    CopyText(&entry.Page, u"4");
    entry.Type = 3;
    entry.Tray = 1;
    entry.PrnTabIndex = 1;
    CopyText(&entry.TabText, u"Annex");
    const auto tabLine = [&](int binding, int tabNumber, int tabsPerSet) {
        SCOPED_TRACE(testing::Message() << "binding " << binding << ", tab " << tabNumber << ", set of "
                                        << tabsPerSet);
        entry.Binding = static_cast<SHORT>(binding);
        entry.PrnTabIndexNo = static_cast<SHORT>(tabNumber);
        list.lpIndexPaper->TabIndexNum = static_cast<BYTE>(tabsPerSet);
        const std::u16string text = Run([](WCHAR* pText, UINT position, UI_STATE* pState, WORD) {
            return SummarizeInsertListEntries(pText, position, pState, 1);
        });
        const std::size_t side = text.find(T(kIdsSummaryInsertSide) + u"\t");
        const std::size_t tab = text.find(T(kIdsSummaryTabNumber) + u"\t");
        EXPECT_NE(side, std::u16string::npos) << host::ToUtf8(text);
        EXPECT_NE(tab, std::u16string::npos) << host::ToUtf8(text);
        if (side == std::u16string::npos || tab == std::u16string::npos)
            return std::u16string();
        const auto value = [&](std::size_t at) {
            const std::size_t from = text.find(u'\t', at) + 1;
            return text.substr(from, text.find(u"\r\n", from) - from);
        };
        return value(side) + u" | " + value(tab);
    };
    // Stored by another version or edited by hand: the binding and the tab go to what the job prints.
    EXPECT_EQ(tabLine(9, 500, 200), T(kIdsShortEdgeBinding) + u" | 15/15");
    EXPECT_EQ(tabLine(0, 500, 5), T(kIdsSameAsDocument) + u" |  5/5") << "beyond the set: its last tab";
    EXPECT_EQ(tabLine(2, 3, 5), T(kIdsLongEdgeBinding) + u" |  3/5") << "values the sheet offers stay";
    EXPECT_EQ(tabLine(2, 3, 1), T(kIdsLongEdgeBinding) + u" |  2/2") << "a set has two tabs at least";
    EXPECT_EQ(entry.PrnTabIndexNo, 3) << "the store keeps what was stored";
    EXPECT_EQ(list.lpIndexPaper->TabIndexNum, 1);
}

TEST_F(SummaryGenerators, WriteNothingWithoutTheirScratchLineAndStayInTheText)
{
    host::InjectFault(host::Fault::GlobalAlloc, 1);
    EXPECT_EQ(Run(SummarizeOrientation), u"");
    host::ClearFaults();

    // Near the end of the block the lines are cut, and the position never passes it.
    m_text.assign(kSummaryTextChars, u'#');
    BindItemValues(m_state);
    const UINT position = SummarizeWatermark(m_text.data(), kSummaryTextChars - 5, m_state, 501);
    EXPECT_EQ(position, kSummaryTextChars - 1);
    EXPECT_EQ(m_text.back(), u'\0');
    EXPECT_EQ(SummarizeWatermark(nullptr, 7, m_state, 501), 7u);
    EXPECT_EQ(SummarizeWatermark(m_text.data(), 7, nullptr, 501), 7u);
}

TEST_F(SummaryGenerators, TheTabsCarryTheGeneratorsLines)
{
    m_text.assign(kSummaryTextChars, u'\0');
    ASSERT_TRUE(BuildSummaryText(m_text.data(), m_state, 0));
    const std::u16string setup = m_text.data();
    EXPECT_EQ(setup.rfind(T(kIdsSummaryOrientation) + u"\t", 0), 0u) << host::ToUtf8(setup);
    EXPECT_NE(setup.find(u"\r\n" + T(kIdsSummaryOriginalSize) + u"\t"), std::u16string::npos);
    EXPECT_NE(setup.find(kRule + u"\r\n" + T(kIdsSummaryCustomSizes)), std::u16string::npos);
    ASSERT_TRUE(BuildSummaryText(m_text.data(), m_state, 4));
    EXPECT_EQ(std::u16string(m_text.data()).rfind(T(kIdsSummaryWatermarkUse) + u"\t", 0), 0u);
}

} // namespace
