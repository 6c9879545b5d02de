// cover_page_test.cpp - the covers and inserts page on a built sheet's working state, shown in a sheet of its own
// and driven as a user drives it: entries added and edited through the insert-sheet dialog, the list's rows,
// the document's row that never stays selected, sorting, deleting and moving, the full list, a read-only
// sheet and switching named lists.
#include "ui/pages/covers/cover_page.h"

#include "ui/pages/hosted_page_fixture.h"
#include "ui/pages/scripted_dialog_fixture.h"
#include "settings/pagelist/page_slots.h"
#include "settings/store/intersheet_lists.h"
#include "settings/store/settings_store.h"
#include "settings/strings/text_copy.h"
#include "ui/core/state/named_insert_lists.h"
#include "ui/core/rules/option_lists.h"
#include "ui/core/rules/rule_callbacks.h"
#include "ui/pages/covers/insert_list_entries.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

// Opens the covers page in a hosted sheet of its own, on a working state where insert sheets are
// on and the chosen named list is already loaded. Its helpers read the list view through LVM
// messages, fill the working list directly and count beeps in the host's shown record. Control and
// ListView look up the page's children, so a test opens the page with Open or OpenPage before it
// reads any control.
class CoverPage : public HostedPageTest {
protected:
    // Each step builds on the one before it, so a fatal failure in the base set up ends this one
    // before m_state is touched.
    void SetUp() override
    {
        HostedPageTest::SetUp();
        if (HasFatalFailure())
            return;
        // The rules are computed from the values set, so Set comes first; re-running
        // UpdateControlRules brings the dependent controls' states in line with the new check.
        Set({{kIdInsertSheetCheck, 1}});
        UpdateControlRules(nullptr, m_state);
        // As the sheet does when it is built: the chosen named list is the working list.
        m_state->InterSheetListData_nCurrent = static_cast<SHORT>(GetItemValue(kIdNamedInsertList));
        // Without the loaded list the working list would not match the chosen named list, so a
        // failed load stops the test here.
        ASSERT_TRUE(LoadNamedInsertList(nullptr, m_state));
    }

    // Sends PSN_SETACTIVE after opening, as a sheet does when it shows a page, so the page fills
    // its list before the test reads it; the read-only test calls OpenPage alone to send the
    // activation itself.
    HWND Open()
    {
        OpenPage(kCoversPage, CoverPageDlgProc);
        Notify(PSN_SETACTIVE);
        return m_page;
    }

    HWND ListView() const { return Control(kIdInsertSheetList); }

    // The user adds an entry: the add button, then the steps in the dialog (OK among them).
    void Add(const std::string& steps)
    {
        // The script is set before the click, and its steps sit indented under the dialog line, so
        // they drive the dialog that the add button opens and the entry is stored before the click
        // returns.
        host::SetUserScript("dialog 2400\n" + steps);
        EXPECT_TRUE(host::ClickWindow(Control(kIdInsertAdd)));
        const auto failures = host::UserScriptFailures();
        // Google Test streams the message only when the check fails, so front() is read only when
        // the failures list has at least one entry.
        EXPECT_TRUE(failures.empty()) << failures.front();
    }

    // Reads one cell into a 260-character buffer; row 0 is the document's row, so the entry at
    // working-list index i is shown at row i + 1.
    std::string Cell(int row, int column) const
    {
        WCHAR text[260] = {};
        LVITEMW item = {};
        item.iSubItem = column;
        item.pszText = text;
        item.cchTextMax = 260;
        SendMessageW(ListView(), LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
        return host::ToUtf8(text);
    }

    // Every row's text in one column, with the document's row first, so an empty working list
    // gives one item.
    std::vector<std::string> Column(int column) const
    {
        std::vector<std::string> texts;
        const LRESULT rows = SendMessageW(ListView(), LVM_GETITEMCOUNT, 0, 0);
        for (int row = 0; row < rows; ++row)
            texts.push_back(Cell(row, column));
        return texts;
    }

    // Searches from -1, which means from the first row; the result is -1 when no row is selected.
    int Selected() const
    {
        return static_cast<int>(SendMessageW(ListView(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
    }
    // The focused row can differ from the selected one, as the document-row test shows when the
    // selection is cleared and the focus moves back.
    int Focused() const
    {
        return static_cast<int>(SendMessageW(ListView(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
    }

    // Entries put straight into the working list, as a loaded named list holds them.
    void Fill(const std::vector<std::u16string>& pages)
    {
        // Every one of the kMaxInsertSheets entries is cleared first, so nothing from an earlier
        // fill stays past the new count. Fill takes at most kMaxInsertSheets pages. It changes
        // only the working state; the view shows the entries after Open or FillInsertList.
        std::memset(m_state->InsertSheetEntries, 0, kMaxInsertSheets * sizeof(INTERSHEET_ENTRY));
        SHORT i = 0;
        for (const std::u16string& page : pages) {
            INTERSHEET_ENTRY& entry = m_state->InsertSheetEntries[i++];
            CopyText(&entry.Page, page.c_str());
            entry.Type = kInsertBeforePage;
            entry.Tray = kInsertTrayOfDocument;
            entry.Binding = kInsertNoBinding;
            entry.Stat = kOptionAvailable;
        }
        // The count is the number of pages given, and the page reads its entries only up to this
        // count.
        m_state->InterSheetListData_PageListNum = i;
    }

    static long Beeps()
    {
        const auto shown = host::ShownRecord();
        // rfind with a start of 0 checks that a line starts with "beep"; only lines recorded since
        // the last ClearShownRecord are counted.
        return std::count_if(shown.begin(), shown.end(), [](const std::string& line) { return line.rfind("beep", 0) == 0; });
    }
};

TEST_F(CoverPage, EntriesAddedThroughTheDialogShowInTheListAndTheWorkingList)
{
    Open();
    ASSERT_TRUE(IsWindowEnabled(Control(kIdInsertAdd)));
    EXPECT_EQ(Column(0), (std::vector<std::string>{Res(kIdsDocumentRow)})) << "the document's row alone";

    // The pages are typed out of order; the row shows them sorted as "2-4,10".
    Add("  type 2403 \"10,2-4\"\n  click 1\n");
    Add("  type 2403 \"7\"\n  pick 2407 \"Tray 1\"\n  check 2411\n  type 2413 \"Intro\"\n  click 1\n");
    ASSERT_EQ(CountInsertSheetEntries(m_state), 2u);
    EXPECT_EQ(Column(0), (std::vector<std::string>{Res(kIdsDocumentRow), "2-4,10", "7"})) << "stored sorted";
    EXPECT_EQ(Cell(1, 1), host::ToUtf8(GetOptionValueName(kIdInsertPrintKind, kInsertBeforePage)));
    EXPECT_EQ(Cell(2, 4), "Intro");
    EXPECT_EQ(Cell(2, 5), " 1/5*") << "automatic tab number of five a set";
    EXPECT_EQ(Cell(1, 4), "") << "no tab text without index paper";
    // The second entry is at index 1 of the working list and is shown at row 2, below the
    // document's row.
    EXPECT_EQ(Selected(), 2) << "the new entry's row";

    const INTERSHEET_ENTRY& tab = m_state->InsertSheetEntries[1];
    EXPECT_EQ(SHORT{tab.PrnTabIndex}, 1);
    EXPECT_EQ(SHORT{tab.PrnTabIndexNo}, 1);
    EXPECT_EQ(DWORD{tab.TabIndexAutoNo}, 1u);
    EXPECT_EQ(host::ToUtf8(tab.TabText), "Intro");
    EXPECT_EQ(host::ToUtf8(tab.TabTextFontName), "ＭＳ Ｐゴシック") << "a first entry's built-in look";
    EXPECT_GT(s_sheetChanges, 0);

    // Editing the selected entry shows its values, and Cancel keeps it as it was.
    host::SetUserScript("dialog 2400\n  type 2413 \"Other\"\n  click 2\n");
    // The edit button acts on the selected row, which is still the entry just added.
    EXPECT_TRUE(host::ClickWindow(Control(kIdInsertEdit)));
    EXPECT_EQ(host::ToUtf8(m_state->InsertSheetEntries[1].TabText), "Intro");
    host::SetUserScript("dialog 2400\n  type 2413 \"Chapter 1\"\n  click 1\n");
    EXPECT_TRUE(host::ClickWindow(Control(kIdInsertEdit)));
    EXPECT_EQ(Cell(2, 4), "Chapter 1");
    EXPECT_EQ(CountInsertSheetEntries(m_state), 2u) << "an edit adds nothing";
}

TEST_F(CoverPage, TheListsColumnsAreHeadedByWhatTheyShow)
{
    Open();
    std::vector<std::string> headers;
    // Only LVCF_TEXT is asked for, so each header's text alone is read, for the first six columns.
    for (int column = 0; column < 6; ++column) {
        WCHAR text[64] = {};
        LVCOLUMNW header = {};
        header.mask = LVCF_TEXT;
        header.pszText = text;
        header.cchTextMax = 64;
        SendMessageW(ListView(), LVM_GETCOLUMNW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&header));
        headers.push_back(host::ToUtf8(text));
    }
    // The tab's text, then its place in the set (" 1/5*"); the settings summary words a watermark's place alike.
    EXPECT_EQ(headers[4], "Tab Text");
    EXPECT_EQ(headers[5], "Position");
}

// An inserted sheet's row shows its arrow whole, up for a sheet before its page and down for one after it: the
// head's two strokes alike either side of the shaft, and the arrow a pixel clear of the sheet beside it.
TEST_F(CoverPage, TheRowsIconsShowTheirArrowsWholeBesideTheirSheets)
{
    constexpr COLORREF kRed = RGB(0xD0, 0x20, 0x20);
    Fill({u"2", u"3", u"4"});
    // Rows 1 to 3 hold entries of before-page type, after-page type and type 0.
    m_state->InsertSheetEntries[1].Type = kInsertAfterPage;
    m_state->InsertSheetEntries[2].Type = 0;
    Open();
    const HWND list = ListView();
    // The whole sheet is captured once, after it opens; each icon rectangle is mapped from list
    // coordinates into the sheet's coordinates, which is why the RECT goes in as two points.
    const DialogPicture picture(m_sheet);
    for (int row = 1; row <= 3; ++row) {
        SCOPED_TRACE(row);
        // LVM_GETITEMRECT takes the part of the row it should measure in the rectangle's left
        // member, so LVIR_ICON goes there.
        RECT icon = {LVIR_ICON, 0, 0, 0};
        ASSERT_TRUE(SendMessageW(list, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&icon)));
        MapWindowPoints(list, m_sheet, reinterpret_cast<POINT*>(&icon), 2);
        // The red pixels by row and by column, and those with the sheet's black beside them.
        std::map<LONG, std::vector<LONG>> rows;
        std::map<LONG, int> columns;
        int touching = 0;
        for (LONG y = icon.top; y < icon.bottom; ++y)
            for (LONG x = icon.left; x < icon.left + 24; ++x) {
                if (picture.At(x, y) != kRed)
                    continue;
                rows[y].push_back(x);
                ++columns[x];
                // Each of the eight neighbours of a red pixel, and the pixel itself, is checked
                // for black, so a single touching pixel makes the count nonzero.
                for (LONG dy = -1; dy <= 1; ++dy)
                    for (LONG dx = -1; dx <= 1; ++dx)
                        touching += picture.At(x + dx, y + dy) == RGB(0, 0, 0) ? 1 : 0;
            }
        ASSERT_FALSE(columns.empty()) << "the arrow shows";
        // The shaft is the column holding the most red pixels.
        const LONG shaft = std::max_element(columns.begin(), columns.end(), [](const auto& a, const auto& b) {
                               return a.second < b.second;
                           })->first;
        int heads = 0;
        for (const auto& [y, xs] : rows) {
            const auto [left, right] = std::minmax_element(xs.begin(), xs.end());
            // Each red row must reach the same distance either side of the shaft: a row from x=10
            // to x=14 passes with the shaft at x=12, and one from 10 to 13 fails.
            EXPECT_EQ(shaft - *left, *right - shaft) << "row " << y << " of the arrow";
            // A row holding only the shaft has its left and right ends both at the shaft, so it
            // adds no head.
            heads += *right > shaft ? 1 : 0;
        }
        EXPECT_GT(heads, 0) << "a head either side of the shaft";
        EXPECT_EQ(touching, 0) << "the arrow stands clear of the sheet";
    }
}

TEST_F(CoverPage, TheDocumentsRowNeverStaysSelected)
{
    Fill({u"1", u"2", u"3"});
    Open();
    ASSERT_TRUE(host::PickItem(ListView(), 2));
    ASSERT_EQ(Selected(), 2);
    // A click on the document's row: nothing stays selected there, the focus goes back to the entry's row.
    ASSERT_TRUE(host::PickItem(ListView(), 0));
    // Picking the document's row leaves no row selected, and the focus goes back to the entry's
    // row.
    EXPECT_EQ(Selected(), -1);
    EXPECT_EQ(Focused(), 2);
    // Up from the first entry, and Page Up, come back to the first entry.
    ASSERT_TRUE(host::PickItem(ListView(), 1));
    ASSERT_TRUE(host::PressKey(ListView(), VK_UP));
    EXPECT_EQ(Selected(), 1);
    ASSERT_TRUE(host::PickItem(ListView(), 3));
    ASSERT_TRUE(host::PressKey(ListView(), VK_PRIOR));
    EXPECT_EQ(Selected(), 1);
}

TEST_F(CoverPage, ColumnClicksSortAscendingThenDescendingWhateverTheColumn)
{
    Fill({u"5", u"12", u"1"});
    Open();
    ASSERT_TRUE(host::ClickColumnHeader(ListView(), 0));
    EXPECT_EQ(Column(0), (std::vector<std::string>{Res(kIdsDocumentRow), "1", "5", "12"}));
    ASSERT_TRUE(host::ClickColumnHeader(ListView(), 0));
    EXPECT_EQ(Column(0), (std::vector<std::string>{Res(kIdsDocumentRow), "12", "5", "1"}));
    // One direction serves every column: the next click, on any column, sorts ascending again.
    ASSERT_TRUE(host::ClickColumnHeader(ListView(), 1));
    ASSERT_TRUE(host::ClickColumnHeader(ListView(), 0));
    EXPECT_EQ(Column(0), (std::vector<std::string>{Res(kIdsDocumentRow), "12", "5", "1"}));
    // A single entry is not sorted and flips nothing.
    Fill({u"9"});
    // Fill changes only the working list, so the rows are rebuilt from it before the next header
    // click.
    FillInsertList(m_page, m_state);
    ASSERT_TRUE(host::ClickColumnHeader(ListView(), 0));
    EXPECT_EQ(Column(0), (std::vector<std::string>{Res(kIdsDocumentRow), "9"}));
}

TEST_F(CoverPage, DeletesCloseUpAndMovesStopAtTheEnds)
{
    Fill({u"1", u"2", u"3"});
    Open();
    ASSERT_TRUE(host::PickItem(ListView(), 3));
    host::ClearShownRecord();
    // Row 3 is the last entry, so the down button refuses it with one beep and moves nothing.
    ASSERT_TRUE(host::ClickWindow(Control(kIdInsertDown)));
    EXPECT_EQ(Beeps(), 1) << "the last entry cannot go down";
    ASSERT_TRUE(host::ClickWindow(Control(kIdInsertUp)));
    EXPECT_EQ(Column(0), (std::vector<std::string>{Res(kIdsDocumentRow), "1", "3", "2"}));
    EXPECT_EQ(Selected(), 2) << "the moved entry stays selected";

    // Deleting the last row selects the row above it; the Delete key deletes too.
    ASSERT_TRUE(host::PickItem(ListView(), 3));
    ASSERT_TRUE(host::ClickWindow(Control(kIdInsertDelete)));
    EXPECT_EQ(Column(0), (std::vector<std::string>{Res(kIdsDocumentRow), "1", "3"}));
    EXPECT_EQ(Selected(), 2);
    ASSERT_TRUE(host::PickItem(ListView(), 1));
    ASSERT_TRUE(host::PressKey(ListView(), VK_DELETE));
    EXPECT_EQ(Column(0), (std::vector<std::string>{Res(kIdsDocumentRow), "3"}));
    // The working list shrinks with the rows: one entry is left, at index 0.
    EXPECT_EQ(SHORT{m_state->InterSheetListData_PageListNum}, 1);
    EXPECT_EQ(host::ToUtf8(m_state->InsertSheetEntries[0].Page), "3");
    EXPECT_EQ(m_state->InsertSheetEntries[1].Page[0], u'\0') << "closed up";
}

TEST_F(CoverPage, AHundredAndTwentyNinthEntryIsRefused)
{
    std::vector<std::u16string> pages;
    for (int i = 1; i <= kMaxInsertSheets; ++i)
        pages.push_back(std::u16string(u"1") + static_cast<char16_t>(u'0' + i % 10));
    Fill(pages);
    Open();
    host::ClearShownRecord();
    host::SetUserScript("box\n  answer ok\n");
    // With the list full, the add click shows only the box, which the script answers, and opens no
    // dialog.
    ASSERT_TRUE(host::ClickWindow(Control(kIdInsertAdd)));
    ASSERT_EQ(ShownBoxes().size(), 1u);
    EXPECT_NE(ShownBoxes()[0].find(Quote(Res(kIdsInsertListFull))), std::string::npos);
    // The count stays at 128, the number of entries the list can hold.
    EXPECT_EQ(CountInsertSheetEntries(m_state), 128u);
}

TEST_F(CoverPage, AReadOnlySheetDisablesTheControlsButTheCoverInsertionDetails)
{
    // Set before the page is built, so the page is created read-only.
    m_state->MayEdit = 0;
    OpenPage(kCoversPage, CoverPageDlgProc);
    for (const WORD control : {kIdFrontCoverCheck, kIdInsertAdd, kIdInsertSheetList, kIdNamedInsertList,
                               kIdCoverPaperType, kIdCoverDefaults, kIdPreviewPaperView})
        EXPECT_FALSE(IsWindowEnabled(Control(control))) << control;
    EXPECT_TRUE(IsWindowEnabled(Control(kIdCoverInsertDetails)));
    // A mask bit set before activation shows whether activating the page acts on it; it is still
    // 0x1 afterwards.
    m_state->CoverChangeMask = 0x1;
    LONG_PTR result = 0;
    EXPECT_NE(Notify(PSN_SETACTIVE, &result), 0) << "the activation of a read-only sheet refreshes nothing";
    EXPECT_EQ(DWORD{m_state->CoverChangeMask}, 0x1u);
}

TEST_F(CoverPage, ChoosingAnotherNamedListKeepsTheEditsOfTheFirst)
{
    Open();
    // nCurrent counts from 1 while lpLists counts from 0, so list 1 is stored at lpLists[0], and
    // picking combo item 1 makes nCurrent 2.
    ASSERT_EQ(SHORT{m_state->InterSheetListData_nCurrent}, 1);
    Add("  type 2403 \"4\"\n  click 1\n");
    ASSERT_TRUE(host::PickItem(Control(kIdNamedInsertList), 1));
    EXPECT_EQ(SHORT{m_state->InterSheetListData_nCurrent}, 2);
    // The edits to list 1 are written to its named list at the switch, before list 2 is loaded.
    EXPECT_EQ(SHORT{m_state->pStore->lpInterSheet->lpLists[0].PageListNum}, 1) << "saved at the switch";
    // The rows are rebuilt from the working list before they are read, as after Fill.
    FillInsertList(m_page, m_state);
    EXPECT_EQ(Column(0).size(), 1u) << "list 2 is empty";
    ASSERT_TRUE(host::PickItem(Control(kIdNamedInsertList), 0));
    EXPECT_EQ(SHORT{m_state->InterSheetListData_nCurrent}, 1);
    EXPECT_EQ(SHORT{m_state->pStore->lpInterSheet->lpLists[0].PageListNum}, 1);
    FillInsertList(m_page, m_state);
    EXPECT_EQ(Column(0), (std::vector<std::string>{Res(kIdsDocumentRow), "4"}));
    // Leaving the page keeps the list's edits in its named list.
    LONG_PTR result = 0;
    Notify(PSN_KILLACTIVE, &result);
    EXPECT_EQ(result, 0) << "the page may always be left";
    EXPECT_EQ(SHORT{m_state->pStore->lpInterSheet->lpLists[0].PageListNum}, 1);
}

TEST_F(CoverPage, CoverInsertionSwitchedOnAsksForItsPagesAndWithoutThemGoesOffAgain)
{
    // Value 2 for the feeder; the rules are run again so the cover insertion check can be used.
    Set({{kIdCoverSheetFeeder, 2}});   // installed
    UpdateControlRules(nullptr, m_state);
    Open();
    // The shown record is cleared before each click, so ShownBoxes sees only the boxes of that
    // click; script failures are reported without ending the test.
    const auto click = [this](WORD control, const std::string& script) {
        host::ClearShownRecord();
        host::SetUserScript(script);
        EXPECT_TRUE(host::ClickWindow(Control(control)));
        for (const std::string& failure : host::UserScriptFailures())
            ADD_FAILURE() << failure;
    };
    // The pages stored in kInsertPageSlot, read with the same call the dialog test's Slot uses.
    const auto slot = [this] {
        BYTE count = 0;
        WORD pages[kPageSlotCapacity] = {};
        GetPageSlot(&m_state->pagenumStr, kInsertPageSlot, &count, pages);
        return std::vector<WORD>(pages, pages + count);
    };
    const std::string notice = "box " + Quote(Res(kIdsCoverInsertCaption)) + " " +
                               Quote(Res(kIdsCoverInsertNoPages)) + " 0x00000040 owner dialog 200";

    // Closed without pages: the notice, and cover insertion is off again.
    click(kIdCoverInsertCheck, "dialog 2800\n  click 1\nbox\n  answer ok\n");
    EXPECT_EQ(ShownBoxes(), std::vector<std::string>{notice});
    EXPECT_EQ(WORD{ m_state->InsertCoverSheet_Check.wCurrent }, 0);
    EXPECT_EQ(IsDlgButtonChecked(m_page, kIdCoverInsertCheck), static_cast<UINT>(BST_UNCHECKED));

    // With pages it stays on, and the details show them again.
    click(kIdCoverInsertCheck, "dialog 2800\n  type 2804 \"6,3-4\"\n  click 1\n");
    EXPECT_TRUE(ShownBoxes().empty());
    EXPECT_EQ(WORD{ m_state->InsertCoverSheet_Check.wCurrent }, 1);
    EXPECT_EQ(IsDlgButtonChecked(m_page, kIdCoverInsertCheck), static_cast<UINT>(BST_CHECKED));
    EXPECT_EQ(slot(), (std::vector<WORD>{3, 4, 6}));
    std::u16string shown;
    // The edit is read when the dialog is shown, before the script's Cancel closes it; the hook is
    // removed right after the click.
    host::OnWindowShown([&shown](HWND window, const std::string& name) {
        if (name == "dialog 2800") {
            WCHAR text[120] = {};
            GetDlgItemTextW(window, kIdCoverInsertPages, text, 120);
            shown = text;
        }
    });
    click(kIdCoverInsertDetails, "dialog 2800\n  click 2\n");
    host::OnWindowShown(nullptr);
    EXPECT_EQ(shown, u"3-4,6");
    EXPECT_EQ(WORD{ m_state->InsertCoverSheet_Check.wCurrent }, 1) << "Cancel keeps the pages";

    // The details emptied: off again with the notice.
    click(kIdCoverInsertDetails,
          "dialog 2800\n  type 2804 \"3\"\n  key 2804 left\n  key 2804 delete\n  click 1\nbox\n  answer ok\n");
    EXPECT_EQ(ShownBoxes(), std::vector<std::string>{notice});
    EXPECT_EQ(WORD{ m_state->InsertCoverSheet_Check.wCurrent }, 0);
    EXPECT_TRUE(slot().empty());
    EXPECT_GT(s_sheetChanges, 0);
}

TEST_F(CoverPage, TheInsertDefaultsRenameTheListEmptyItAndShowTheCoversOff)
{
    Fill({u"2", u"5"});
    m_state->Front_Check.wCurrent = 1;
    Open();
    ASSERT_EQ(IsDlgButtonChecked(m_page, kIdFrontCoverCheck), static_cast<UINT>(BST_CHECKED));
    // Renames the list to "Chapters", answers the box that one of the dialog's buttons shows, then
    // answers yes to the box OK shows.
    host::SetUserScript("dialog 2430\n"
                        "  type 2433 \"Chapters\"\n"
                        "  click 2434\n"
                        "    box\n"
                        "      answer ok\n"
                        "  click 1\n"
                        "    box\n"
                        "      answer yes\n");
    EXPECT_TRUE(host::ClickWindow(Control(kIdInsertDefaultsButton)));
    for (const std::string& failure : host::UserScriptFailures())
        ADD_FAILURE() << failure;
    // Afterwards the state still names the covers page as the current dialog.
    EXPECT_EQ(m_state->CurrentDialogId, kCoversPage);
    EXPECT_EQ(Column(0), (std::vector<std::string>{Res(kIdsDocumentRow)})) << "the list emptied";
    EXPECT_EQ(IsDlgButtonChecked(m_page, kIdFrontCoverCheck), static_cast<UINT>(BST_UNCHECKED));
    WCHAR chosen[80] = {};
    GetDlgItemTextW(m_page, kIdNamedInsertList, chosen, 80);
    EXPECT_EQ(host::ToUtf8(chosen), "Chapters");
    const INTERSHEET_LIST& stored = m_state->pStore->lpInterSheet->lpLists[0];
    // The emptied list is written to its named list at once, together with its Mixplex of 1.
    EXPECT_EQ(SHORT{ stored.PageListNum }, 0) << "kept in the named list at once";
    EXPECT_EQ(SHORT{ stored.Mixplex }, 1);
    EXPECT_GT(s_sheetChanges, 0);
}
