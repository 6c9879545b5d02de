// stored_insert_list_test.cpp - a user's stored insert list printed end to end: in a two-sided job the pages
// after a chapter or a range pair again, with no blank side past the list's pages; stored numbers out of range
// print as the nearest the sheet offers, and an entry whose page text has no end is left out of the job, the
// sheet's list and the summary.
#include "job_sheets.h"
#include "sheet_devmode.h"
#include "stored_insert_list.h"
#include "host/text.h"
#include "host/ui.h"
#include "win/commctrl.h"
#include "support/printer_fixture.h"

#include <cstring>
#include <iterator>
#include <string>
#include <vector>

namespace {

class StoredInsertList : public PrinterWorldTest {
protected:
    void SetUp() override
    {
        PrinterWorldTest::SetUp();
        ASSERT_FALSE(PrintRectanglePages(kPrinterName, {}, 1).empty()) << "the first job seeds the stored lists";
    }
};

// An index sheet before page 2 with the tab's number and text look given.
INTERSHEET_ENTRY TabEntry(WORD number, WORD direction, WORD position, WORD style, WORD size)
{
    INTERSHEET_ENTRY entry = InsertEntry(6, u"2");
    entry.PrnTabIndex = 1;
    CopyText(&entry.TabText, u"Far");
    CopyText(&entry.TabTextFontName, u"ＭＳ Ｐゴシック");
    entry.PrnTabIndexNo = static_cast<SHORT>(number);
    entry.TabTextOrient = static_cast<SHORT>(direction);
    entry.TabTextAlign = static_cast<SHORT>(position);
    entry.TabTextFontStyle = static_cast<SHORT>(style);
    entry.TabTextFontSize = static_cast<SHORT>(size);
    return entry;
}

// Each side of the job: 1 when it carries a page's rectangle, 0 for a blank side.
std::vector<int> SidesWithPages(const JobLayout& layout)
{
    std::vector<int> sides;
    for (int sheet = 0; sheet < layout.sheets; ++sheet)
        sides.push_back(layout.CountOnSheet(sheet, "phf") + layout.CountOnSheet(sheet, "rct") > 0 ? 1 : 0);
    return sides;
}

} // namespace

TEST_F(StoredInsertList, PagesAfterAChapterOrRangePairAgainWithNoBlankSideAfterTheListedPages)
{
    struct Case {
        SHORT type;
        std::u16string pages;
        int pageCount;
        std::vector<int> sides;   // 1 a side with a page, 0 a blank back
    };
    const Case cases[] = {
        {5, u"4", 7, {1, 1, 1, 0, 1, 1, 1, 1}},         // chapter: 1/2, 3/-, 4/5, 6/7
        {5, u"2", 6, {1, 0, 1, 1, 1, 1, 1}},            // chapter: 1/-, 2/3, 4/5, 6
        {5, u"3", 5, {1, 1, 1, 1, 1}},                  // a chapter on a front already: 1/2, 3/4, 5
        {2, u"4-5", 8, {1, 1, 1, 0, 1, 1, 1, 1, 1}},    // one-sided 4-5: 1/2, 3/-, 4, 5, 6/7, 8
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " at page " << static_cast<char>(c.pages[0]) << ", "
                                        << c.pageCount << " pages");
        StoreInsertList(m_hPrinter, kPrinterName, {InsertEntry(c.type, c.pages)}, {});
        const JobLayout layout = ReadJobLayout(PrintRectanglePages(
            kPrinterName, InsertListDevmode(kPrinterName, DMORIENT_PORTRAIT, DMDUP_VERTICAL), c.pageCount));
        ASSERT_EQ(layout.fault, "");
        EXPECT_EQ(SidesWithPages(layout), c.sides);
    }
}

TEST_F(StoredInsertList, StoredNumbersOutOfRangePrintAsTheNearestTheSheetOffers)
{
    // The same index sheet twice: with numbers no sheet offers, then with the nearest it offers.
    std::vector<std::vector<std::string>> tabSheets;
    for (const INTERSHEET_ENTRY& entry : {TabEntry(500, 9, 0, 77, 65535), TabEntry(5, 3, 1, 4, 32)}) {
        StoreInsertList(m_hPrinter, kPrinterName, {entry}, DefaultTabPaper());
        const JobLayout layout = ReadJobLayout(PrintRectanglePages(
            kPrinterName, InsertListDevmode(kPrinterName, DMORIENT_PORTRAIT, DMDUP_SIMPLEX), 2));
        ASSERT_EQ(layout.fault, "");
        ASSERT_EQ(layout.sheets, 3) << "page 1, the index sheet, page 2";
        EXPECT_GT(TextOnSheet(layout, 1), 0u) << "\"Far\" on the tab";
        std::vector<std::string> commands;
        for (const JobCommand& command : layout.commands)
            if (command.sheet == 1)
                commands.push_back(command.text);
        tabSheets.push_back(commands);
    }
    EXPECT_EQ(tabSheets[0], tabSheets[1]) << "tab 500 of a set of five is its last; 65535 points its largest size";
}

TEST_F(StoredInsertList, AnEntryWhosePageTextHasNoEndIsLeftOutOfTheJobTheListAndTheSummary)
{
    // "2,2,2,...": a list of page 2 that fills the field to its last unit without a terminator.
    INTERSHEET_ENTRY cut = InsertEntry(6, u"");
    WCHAR pages[std::size(INTERSHEET_ENTRY{}.Page)];
    for (std::size_t i = 0; i < std::size(pages); ++i)
        pages[i] = i % 2 == 0 ? u'2' : u',';
    std::memcpy(&cut.Page, pages, sizeof pages);
    StoreInsertList(m_hPrinter, kPrinterName, {cut, InsertEntry(6, u"3")}, {});
    const JobLayout layout = ReadJobLayout(
        PrintRectanglePages(kPrinterName, InsertListDevmode(kPrinterName, DMORIENT_PORTRAIT, DMDUP_SIMPLEX), 3));
    ASSERT_EQ(layout.fault, "");
    EXPECT_EQ(SidesWithPages(layout), (std::vector<int>{1, 1, 0, 1})) << "only the sheet before page 3";

    // The user sees what prints: the list on page 200 and the summary of the save dialog name page 3 alone.
    std::vector<std::string> rows;
    std::string summary;
    host::OnWindowLeft([&](HWND window, const std::string& name) {
        if (name == "dialog 2500") {
            WCHAR text[4096] = {};
            GetDlgItemTextW(window, 2701, text, 4096);
            summary = host::ToUtf8(text);
        }
        if (name != "page 200")
            return;
        for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
            const HWND list = GetDlgItem(child, 249);
            for (LRESULT row = 0; list != nullptr && row < SendMessageW(list, LVM_GETITEMCOUNT, 0, 0); ++row) {
                WCHAR text[140] = {};
                LVITEMW item = {};
                item.pszText = text;
                item.cchTextMax = 140;
                SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
                rows.push_back(host::ToUtf8(text));
            }
        }
    });
    SheetDevmode(m_hPrinter, kPrinterName,
                 "sheet\n"
                 "  page 200\n"
                 "  check 215\n"
                 "  click 256\n"
                 "    menu 200\n"
                 "      command 2582\n"
                 "  dialog 2500\n"
                 "    pick 2700 #1\n"
                 "    click 2\n"
                 "  click 2\n");
    host::OnWindowLeft(nullptr);
    EXPECT_EQ(rows.size(), 2u) << "the document and one insert sheet";
    EXPECT_EQ(rows.empty() ? "" : rows.back(), "3");
    EXPECT_NE(summary.find("\t3\r\n"), std::string::npos) << summary;
    EXPECT_EQ(summary.find("2,2"), std::string::npos) << summary;
}

TEST_F(StoredInsertList, AStoredTabTextLookOutOfRangeOpensAsTheNearestChoice)
{
    // The list's last tab text look, kept with a list that has an entry: a new index sheet starts from it.
    TAB_TEXT_SETTING look = {};
    look.TabTextOrient = 9;
    look.TabTextAlign = 0;
    CopyText(&look.TabTextFontName, u"ＭＳ Ｐゴシック");
    look.TabTextFontStyle = 77;
    look.TabTextFontSize = static_cast<SHORT>(65535);
    StoreInsertList(m_hPrinter, kPrinterName, {InsertEntry(6, u"2")}, DefaultTabPaper(), &look);

    std::vector<std::string> shown;
    host::OnWindowLeft([&](HWND dialog, const std::string& name) {
        if (name != "dialog 2450")
            return;
        for (const int combo : {2453, 2455, 2460}) {
            WCHAR text[64] = {};
            const LRESULT chosen = SendDlgItemMessageW(dialog, combo, CB_GETCURSEL, 0, 0);
            if (chosen >= 0)
                SendDlgItemMessageW(dialog, combo, CB_GETLBTEXT, static_cast<WPARAM>(chosen),
                                    reinterpret_cast<LPARAM>(text));
            shown.push_back(host::ToUtf8(text));
        }
        WCHAR size[16] = {};
        GetDlgItemTextW(dialog, 2462, size, 16);
        shown.push_back(host::ToUtf8(size));
    });
    SheetDevmode(m_hPrinter, kPrinterName,
                 "sheet\n"
                 "  page 200\n"
                 "  check 215\n"
                 "  click 250\n"
                 "    dialog 2400\n"
                 "      type 2403 \"3\"\n"
                 "      pick 2407 \"Tray 1\"\n"
                 "      check 2411\n"
                 "      type 2413 \"Next\"\n"
                 "      click 2416\n"
                 "        dialog 2450\n"
                 "          click 2\n"
                 "      click 2\n"
                 "  click 2\n");
    host::OnWindowLeft(nullptr);
    EXPECT_EQ(shown, (std::vector<std::string>{"Rotated Text", "Align Left", "Bold Italic", "32"}))
        << "direction 9, position 0, style 77 and size 65535 as the nearest of what the lists offer";
}
