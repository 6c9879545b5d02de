// font_page_test.cpp - the font page as a user drives it: the table of installed faces (vertical faces left out)
// with their printer fonts from the stored table, the defaults or none; the row's editor; the use of printer
// fonts and its lock under raster graphics; the apply that stores the table (500 rows at most) where the next
// job reads it; a hostile stored table; and the font enumeration's three modes.
#include "ui/pages/fonts/font_page.h"

#include "settings/base/global_memory.h"
#include "settings/store/font_sub_list.h"
#include "settings/store/settings_store.h"
#include "settings/strings/string_ids.h"
#include "ui/core/control_ids.h"
#include "ui/docevent/font_substitution_list.h"
#include "ui/pages/forms_page_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Graphics-mode values the tests write to lpGraphicsMode. Under kRaster the page unchecks and
// disables its printer-font controls. Under kVector they come back on the next activation, as
// RasterGraphicsLockThePage drives it.
constexpr WORD kRaster = 1;
constexpr WORD kVector = 2;

class FontPage : public FormsPageTest {
protected:
    // Points at the store's font table for Store and Stored, and starts every test in vector
    // graphics so the font controls are not locked. It also loads the text a row shows for a face
    // with no printer font; asserting it is not empty keeps a row ending in None apart from one
    // ending in nothing.
    void SetUp() override
    {
        FormsPageTest::SetUp();
        // A fatal failure in the base setup leaves no state to read, so the rest is skipped.
        if (HasFatalFailure())
            return;
        ASSERT_NE(Val(m_state->pStore), nullptr);
        m_table = m_state->pStore->lpFontSub;
        ASSERT_NE(m_table, nullptr);
        m_state->lpGraphicsMode->wCurrent = kVector;
        None = GetResString(kIdsNoSubstitution);
        ASSERT_FALSE(None.empty());
    }

    HWND Open() { return FormsPageTest::Open(kFontsPage, FontPageDlgProc); }

    // The stored table's rows.
    void Store(std::initializer_list<std::pair<std::u16string, std::u16string>> pairs)
    {
        // All kFontTableRows rows are cleared first, so rows of an earlier Store cannot outlive
        // the new count. The pairs are then packed from row 0, and FontSubTblNum becomes their
        // number. Store({}) leaves a count of 0, which the page fills from the defaults.
        std::memset(m_table->lpPairs, 0, kFontTableRows * sizeof(FONT_SUB_PAIR));
        SHORT n = 0;
        for (const auto& [face, printerFont] : pairs) {
            FONT_SUB_PAIR pair = {};
            // At most 31 units go into each 32-unit field of the zeroed pair, so a face always
            // keeps a terminator; a 40-unit face keeps its first 31.
            face.copy(pair.TTFaceName, 31);
            printerFont.copy(pair.DevFaceName, 31);
            std::memcpy(m_table->lpPairs + n++, &pair, sizeof pair);
        }
        m_table->FontSubTblNum = n;
    }

    // Reads back the first FontSubTblNum rows in order as (face, printer font) pairs; a count of 0
    // or below yields no pairs.
    std::vector<std::pair<std::u16string, std::u16string>> Stored() const
    {
        std::vector<std::pair<std::u16string, std::u16string>> pairs;
        for (SHORT i = 0; i < m_table->FontSubTblNum; ++i) {
            FONT_SUB_PAIR pair;
            std::memcpy(&pair, m_table->lpPairs + i, sizeof pair);
            pairs.emplace_back(pair.TTFaceName, pair.DevFaceName);
        }
        return pairs;
    }

    // The row of a face in list 705; "" when the face is not listed.
    std::u16string RowOf(const std::u16string& face) const
    {
        // A row is the face, a tab, then the printer font. The face is the text before the first
        // tab (the whole row if there is none), and the first matching row wins.
        for (const std::u16string& row : ListRows(kIdFontTable))
            if (row.substr(0, row.find(u'\t')) == face)
                return row;
        return u"";
    }

    int IndexOf(const std::u16string& face) const
    {
        // The same match as RowOf, but it gives the position, which Pick and LB_GETCURSEL work
        // with; -1 lets the callers' asserts catch a face that is not listed.
        const std::vector<std::u16string> rows = ListRows(kIdFontTable);
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].substr(0, rows[i].find(u'\t')) == face)
                return static_cast<int>(i);
        return -1;
    }

    // Chooses the face's row, then the printer font in 709, as a user does.
    void Substitute(const std::u16string& face, const std::u16string& printerFont)
    {
        // The row is chosen first because that loads it into the editor; the pick in the choice
        // combo then rewrites that row's printer font.
        const int row = IndexOf(face);
        ASSERT_GE(row, 0) << host::ToUtf8(face.c_str());
        Pick(Control(kIdFontTable), row);
        // CB_FINDSTRINGEXACT from -1 searches the whole combo, so a font the combo does not offer
        // fails the assert instead of picking a wrong entry.
        const LRESULT choice = SendDlgItemMessageW(m_page, kIdPrinterFontChoice, CB_FINDSTRINGEXACT,
                                                   static_cast<WPARAM>(-1),
                                                   reinterpret_cast<LPARAM>(printerFont.c_str()));
        ASSERT_GE(choice, 0) << host::ToUtf8(printerFont.c_str());
        Pick(Control(kIdPrinterFontChoice), static_cast<int>(choice));
    }

    // Points into the store's table, so Store and Stored see what the page's apply writes there.
    FONT_SUB_LIST* m_table = nullptr;
    // The no-substitution text, expected as the second column of rows and picked as a choice in
    // the combo.
    std::u16string None;
};

TEST_F(FontPage, ListsEveryInstalledFaceButTheVerticalOnesWithItsPrinterFont)
{
    Store({});   // an empty stored table: the defaults fill the rows
    Open();
    const std::vector<std::u16string> rows = ListRows(kIdFontTable);
    // 45 faces are installed, as the enumeration test below counts; the page drops the 8 whose
    // names start with '@', leaving 37 rows.
    EXPECT_EQ(rows.size(), 45u - 8u) << "every face but the eight vertical ones";
    for (const std::u16string& row : rows)
        EXPECT_NE(row[0], u'@') << host::ToUtf8(row.c_str());
    // The rows are in name order; these two checks pin the sort without listing all 37 rows.
    EXPECT_LT(IndexOf(u"Albertus Extra Bold"), IndexOf(u"Arial"));
    EXPECT_LT(IndexOf(u"Arial"), IndexOf(u"Times New Roman"));
    EXPECT_EQ(RowOf(u"Arial"), u"Arial\tArial");
    EXPECT_EQ(RowOf(u"Courier New"), u"Courier New\tCourier");
    // With the defaults, a face may map to a printer font of another name. That printer font,
    // listed as a face of its own, gets None unless some default row names it as a face.
    EXPECT_EQ(RowOf(u"ＭＳ 明朝"), u"ＭＳ 明朝\tHG明朝L");
    EXPECT_EQ(RowOf(u"HG明朝L"), u"HG明朝L\t" + None) << "no row of the defaults names it";

    // A stored table with rows takes over: its faces get its fonts, the others none, even those of the
    // defaults; a stored face no longer installed is not listed.
    Store({{u"Times New Roman", u"Times"}, {u"Arial", u"Helvetica"}, {u"Gone Face", u"Courier"}});
    // Refilling from the stored source on the open page, without reopening, shows that the stored
    // rows replace the defaults entirely.
    ASSERT_TRUE(FillFontSubList(m_page, m_state, FontTableSource::Stored));
    EXPECT_EQ(RowOf(u"Arial"), u"Arial\tHelvetica");
    EXPECT_EQ(RowOf(u"Times New Roman"), u"Times New Roman\tTimes");
    EXPECT_EQ(RowOf(u"Courier New"), u"Courier New\t" + None);
    EXPECT_EQ(RowOf(u"Gone Face"), u"");
}

TEST_F(FontPage, TheEditorShowsTheRowAndChangesItsPrinterFont)
{
    Store({});
    Open();
    Pick(Control(kIdFontTable), IndexOf(u"Courier New"));
    WCHAR face[40] = {};
    GetDlgItemTextW(m_page, kIdFontRowFace, face, 40);
    EXPECT_EQ(std::u16string(face), u"Courier New");
    WCHAR chosen[40] = {};
    GetDlgItemTextW(m_page, kIdPrinterFontChoice, chosen, 40);
    EXPECT_EQ(std::u16string(chosen), u"Courier");
    // The table's Index records the chosen row, which a later fill uses to restore the selection
    // (see the clamp in AHostileStoredTableIsReadWithinItsBounds).
    EXPECT_EQ(Val(m_table->Index), IndexOf(u"Courier New"));

    // Choosing None rewrites only the second column; the row keeps its place rather than being
    // added again.
    Substitute(u"Courier New", None);
    EXPECT_EQ(RowOf(u"Courier New"), u"Courier New\t" + None);
    EXPECT_EQ(SendDlgItemMessageW(m_page, kIdFontTable, LB_GETCURSEL, 0, 0), IndexOf(u"Courier New"))
        << "the row keeps its place and its selection";
    // The choice combo offers one entry more than GetDefaultFontSubCount, and the None text is
    // among them, since Substitute found it.
    EXPECT_EQ(SendDlgItemMessageW(m_page, kIdPrinterFontChoice, CB_GETCOUNT, 0, 0),
              static_cast<LRESULT>(GetDefaultFontSubCount() + 1));
}

TEST_F(FontPage, TheSecondColumnStandsAtTheTabStop)
{
    Store({});
    Open();
    // The first row, unselected so that it is written black on white.
    const HWND list = Control(kIdFontTable);
    ASSERT_EQ(IndexOf(u"Albertus Extra Bold"), 0);
    // An index of -1 clears the selection, so the row is drawn unhighlighted and dark pixels can
    // only be text.
    SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    RECT rc = {};
    GetWindowRect(list, &rc);
    RECT sheet = {};
    GetWindowRect(m_sheet, &sheet);
    const LONG width = rc.right - rc.left;
    // The stop: half the width in quarters of the system font's base unit of 8, and a twentieth; the list turns
    // it into its dialog's units, each 1.5 pixels across.
    const LONG stopPixels = (width / 2 / 2 + width / 20) * 6 / 4;
    // The sheet is pictured once and both probes read it. The list's screen rectangle minus the
    // sheet's gives the list's place in the picture.
    const host::Picture picture = host::WindowPicture(m_sheet);
    const auto ink = [&](LONG from, LONG to) {
        // The first row, inside the list's sunken edge.
        for (LONG y = rc.top - sheet.top + 4; y < rc.top - sheet.top + 14; ++y)
            for (LONG x = rc.left - sheet.left + from; x < rc.left - sheet.left + to; ++x) {
                // The picture holds three bytes per pixel in rows of picture.width pixels. Only
                // the first byte is compared, and a value below 0x80 counts as ink.
                const size_t i = (static_cast<size_t>(y) * picture.width + x) * 3;
                if (picture.rgb[i] < 0x80)
                    return true;
            }
        return false;
    };
    EXPECT_FALSE(ink(stopPixels - 20, stopPixels)) << "nothing just before the stop";
    EXPECT_TRUE(ink(stopPixels, stopPixels + 12)) << "the printer font from the stop on";
}

TEST_F(FontPage, ApplyStoresTheSubstitutedRowsWhereTheNextJobReadsThem)
{
    Store({});
    Open();
    // One face is cleared and one is changed, so the apply has both a row to drop and a row to
    // keep.
    Substitute(u"Arial", None);
    Substitute(u"Times New Roman", u"Times");
    EXPECT_EQ(Notify(static_cast<UINT>(PSN_APPLY)), FALSE);
    EXPECT_EQ(g_pageResults, 1);
    EXPECT_EQ(Val(m_state->SettingsApplied), 1u);
    const auto stored = Stored();
    // A row set to None is not stored at all; the loop below checks that no stored row carries
    // None.
    EXPECT_EQ(std::count_if(stored.begin(), stored.end(), [](const auto& p) { return p.first == u"Arial"; }), 0);
    EXPECT_NE(std::find(stored.begin(), stored.end(), std::make_pair(std::u16string(u"Times New Roman"),
                                                                    std::u16string(u"Times"))),
              stored.end());
    // Default rows the user did not touch are stored too, not only the changed ones.
    EXPECT_NE(std::find(stored.begin(), stored.end(), std::make_pair(std::u16string(u"ＭＳ 明朝"),
                                                                    std::u16string(u"HG明朝L"))),
              stored.end());
    for (const auto& [face, printerFont] : stored)
        EXPECT_NE(printerFont, None);

    // The table reached the registry: the list a job builds has no Arial and prints Times New Roman as Times.
    DRIVER_DEVMODE dm = *m_dm;
    dm.dmPrivate.FontUseFlg = 1;
    const DWORD count = LoadFontSubstitutionList(&dm);
    EXPECT_EQ(count, stored.size());
    bool arial = false;
    bool times = false;
    for (const FONT_SUB_NODE* node = dm.dmPrivate.fontSubstitutionList; node != nullptr; node = node->pNext) {
        FONT_SUB_NODE copy;
        std::memcpy(&copy, node, sizeof copy);
        arial = arial || std::u16string(copy.szTrueTypeFace) == u"Arial";
        times = times || (std::u16string(copy.szTrueTypeFace) == u"Times New Roman" &&
                          std::u16string(copy.szDeviceFont) == u"Times");
    }
    FreeLockedBlock(dm.dmPrivate.fontSubstitutionList);
    EXPECT_FALSE(arial);
    EXPECT_TRUE(times);
}

TEST_F(FontPage, NoSubstitutionStaysChosenAndTheDefaultsBringTheFontBack)
{
    Store({});
    Open();
    Substitute(u"Arial", None);
    Notify(static_cast<UINT>(PSN_APPLY));
    // Destroying the sheet and clearing m_sheet makes Open build a new sheet, which reads the
    // table just applied.
    DestroyWindow(m_sheet);
    m_sheet = nullptr;
    // Opened again on the table just stored: Arial, missing from it, stays without a printer font.
    Open();
    // Arial is missing from the non-empty stored table, so it gets None rather than its default.
    EXPECT_EQ(RowOf(u"Arial"), u"Arial\t" + None);
    // The defaults button refills the rows from the default table and turns printer fonts back on.
    Click(Control(kIdFontDefaults));
    EXPECT_EQ(RowOf(u"Arial"), u"Arial\tArial");
    EXPECT_TRUE(Checked(kIdPrinterFonts));
    Notify(static_cast<UINT>(PSN_APPLY));
    const auto stored = Stored();
    EXPECT_NE(std::find(stored.begin(), stored.end(), std::make_pair(std::u16string(u"Arial"),
                                                                    std::u16string(u"Arial"))),
              stored.end());
}

TEST_F(FontPage, UncheckingPrinterFontsGreysTheTableButApplyStillStoresIt)
{
    Store({{u"Arial", u"Helvetica"}});
    // The current and committed flags both start at 1, so a 0 in wCommitted after the apply can
    // only come from the apply.
    m_state->FontUseFlg.wCurrent = 1;
    m_state->FontUseFlg.wCommitted = 1;
    Open();
    EXPECT_TRUE(Checked(kIdPrinterFonts));
    EXPECT_TRUE(Enabled(kIdFontTable));
    Click(Control(kIdPrinterFonts));
    EXPECT_EQ(Val(m_state->FontUseFlg.wCurrent), 0);
    for (const int id : {kIdFontTableGroup, kIdFontTable, kIdPrinterFontChoice, kIdFontRowFace})
        EXPECT_FALSE(Enabled(id)) << id;
    // Greying the table also drops its selection.
    EXPECT_EQ(SendDlgItemMessageW(m_page, kIdFontTable, LB_GETCURSEL, 0, 0), LB_ERR);
    Notify(static_cast<UINT>(PSN_APPLY));
    EXPECT_EQ(Val(m_state->FontUseFlg.wCommitted), 0);
    // The table comes through the apply unchanged: Helvetica stays, and the table is neither
    // emptied nor reset to the defaults.
    EXPECT_EQ(Stored(), (std::vector<std::pair<std::u16string, std::u16string>>{{u"Arial", u"Helvetica"}}));
}

TEST_F(FontPage, RasterGraphicsLockThePage)
{
    Store({});
    m_state->FontUseFlg.wCurrent = 1;
    // Printer fonts were in use, yet under raster graphics the box shows unchecked and every font
    // control is disabled.
    m_state->lpGraphicsMode->wCurrent = kRaster;
    Open();
    EXPECT_FALSE(Checked(kIdPrinterFonts));
    for (const int id : {kIdPrinterFonts, kIdFontTable, kIdPrinterFontChoice, kIdFontRowFace})
        EXPECT_FALSE(Enabled(id)) << id;
    m_state->lpGraphicsMode->wCurrent = kVector;
    // Activation reads the graphics mode again. Back in vector, the kept flag shows checked and
    // the table is usable.
    Notify(static_cast<UINT>(PSN_SETACTIVE));
    EXPECT_TRUE(Checked(kIdPrinterFonts));
    EXPECT_TRUE(Enabled(kIdFontTable));
}

TEST_F(FontPage, AtMostFiveHundredRowsAreStoredInListOrder)
{
    Store({});
    Open();
    const HWND list = Control(kIdFontTable);
    // The list is emptied and refilled directly with 520 rows, going past the 500-row limit
    // without any installed fonts.
    SendMessageW(list, LB_RESETCONTENT, 0, 0);
    for (int i = 0; i < 520; ++i) {
        WCHAR row[64] = {};
        // Zero-padded numbers keep the rows in insertion order even if the list sorts them, so
        // Face 000 to Face 499 are the first 500.
        wsprintfW(row, u"Face %03d\tArial", i);
        SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row));
    }
    // StoreFontTable copies the rows from the list into the table; rows 500 to 519 are dropped.
    StoreFontTable(m_page, m_state);
    const auto stored = Stored();
    ASSERT_EQ(stored.size(), 500u);
    EXPECT_EQ(stored.front().first, u"Face 000");
    EXPECT_EQ(stored.back().first, u"Face 499");
}

TEST_F(FontPage, AHostileStoredTableIsReadWithinItsBounds)
{
    // Faces filling their 32 units without a terminator, and a count beyond the table.
    FONT_SUB_PAIR pair;
    // Every pair is filled to its last unit with no terminator, and all kFontTableRows rows are
    // the same.
    std::fill(std::begin(pair.TTFaceName), std::end(pair.TTFaceName), u'A');
    std::fill(std::begin(pair.DevFaceName), std::end(pair.DevFaceName), u'B');
    for (UINT i = 0; i < kFontTableRows; ++i)
        std::memcpy(m_table->lpPairs + i, &pair, sizeof pair);
    // Both the count of 30000 and the Index of 7000 lie past the table's rows, so the page must
    // bound both.
    m_table->FontSubTblNum = 30000;
    m_table->Index = 7000;
    Open();
    // The unterminated rows still make a non-empty stored table, so Arial, which is not among
    // them, gets None.
    EXPECT_EQ(RowOf(u"Arial"), u"Arial\t" + None);
    EXPECT_EQ(SendDlgItemMessageW(m_page, kIdFontTable, LB_GETCURSEL, 0, 0), 0) << "the remembered row clamped";
    m_table->FontSubTblNum = -5;
    ASSERT_TRUE(FillFontSubList(m_page, m_state, FontTableSource::Stored));
    EXPECT_EQ(RowOf(u"Arial"), u"Arial\tArial") << "a negative count is an empty table";
}

TEST_F(FontPage, ACutShortFillLeavesTheStoredTableAlone)
{
    Store({{u"Arial", u"Helvetica"}});
    Open();
    // Memory runs short for the rows: the list is left empty, and the apply must not store it.
    host::InjectFault(host::Fault::GlobalAlloc, 1);
    EXPECT_FALSE(FillFontSubList(m_page, m_state, FontTableSource::Stored));
    host::ClearFaults();
    EXPECT_TRUE(ListRows(kIdFontTable).empty());
    // An apply after the failed fill must not store the empty list over the stored table.
    Notify(static_cast<UINT>(PSN_APPLY));
    EXPECT_EQ(Stored(), (std::vector<std::pair<std::u16string, std::u16string>>{{u"Arial", u"Helvetica"}}));
}

TEST(FontEnumeration, ThePagesCallbackRecordsAndChainsFaces)
{
    // A memory DC compatible with the screen is enough for EnumFontFamiliesW to walk the installed
    // faces.
    const HDC hdc = CreateCompatibleDC(nullptr);
    FONT_ENUM_CONTEXT record = {};
    // In RecordFace mode, on one named face, the callback stores that face's charset and
    // pitch-and-family in the context.
    record.mode = FontEnumMode::RecordFace;
    EnumFontFamiliesW(hdc, u"ＭＳ ゴシック", EnumFontFaceProc, reinterpret_cast<LPARAM>(&record));
    EXPECT_EQ(record.bCharSet, SHIFTJIS_CHARSET);
    EXPECT_EQ(record.bPitchAndFamily, FIXED_PITCH | FF_MODERN);

    FONT_FACE_NODE* head = nullptr;
    FONT_ENUM_CONTEXT chain = {};
    // In ChainFaces mode the callback links one node per face onto *ppChainHead and counts them in
    // cFaces. Unlike the page, it keeps the vertical '@' faces.
    chain.mode = FontEnumMode::ChainFaces;
    chain.ppChainHead = &head;
    EnumFontFamiliesW(hdc, nullptr, EnumFontFaceProc, reinterpret_cast<LPARAM>(&chain));
    EXPECT_EQ(chain.cFaces, 45u);
    DWORD walked = 0;
    bool vertical = false;
    for (const FONT_FACE_NODE* node = head; node != nullptr; node = node->pNext, ++walked)
        vertical = vertical || node->szFace[0] == u'@';
    // The walked count equals cFaces, so no node is lost or counted twice.
    EXPECT_EQ(walked, chain.cFaces);
    EXPECT_TRUE(vertical) << "the chain keeps every TrueType face";
    // Freeing sets the head back to nullptr, so the chain cannot be freed twice through it.
    FreeFontFaceChain(&head);
    EXPECT_EQ(head, nullptr);

    // With ppChainHead left null, nothing is chained and cFaces stays 0.
    FONT_ENUM_CONTEXT noHead = {};
    noHead.mode = FontEnumMode::ChainFaces;
    EnumFontFamiliesW(hdc, nullptr, EnumFontFaceProc, reinterpret_cast<LPARAM>(&noHead));
    EXPECT_EQ(noHead.cFaces, 0u);
    DeleteDC(hdc);
}

} // namespace
