// cover_insert_dialog_test.cpp - the cover insertion dialog as a user drives it on a built sheet's working
// state: the pages typed, pasted and checked at OK, the keys its page edit refuses, and the inserter's tray.
#include "ui/pages/covers/cover_insert_dialog.h"

#include "settings/pagelist/page_slots.h"
#include "ui/pages/common/page_list_entry.h"
#include "ui/pages/scripted_dialog_fixture.h"

#include <string>
#include <vector>

namespace {

struct CoverInsertView {
    std::u16string pages;
    std::vector<std::string> trays;
    std::string tray;
    DWORD selection = 0;            // EM_GETSEL of the page edit
};

CoverInsertView Look(HWND dialog)
{
    CoverInsertView view;
    view.pages = ControlText(dialog, kIdCoverInsertPages);
    view.trays = ComboItems(dialog, kIdCoverInsertTray);
    view.tray = ComboSelection(dialog, kIdCoverInsertTray);
    view.selection = static_cast<DWORD>(SendDlgItemMessageW(dialog, kIdCoverInsertPages, EM_GETSEL, 0, 0));
    return view;
}

// A box's caption, text and style as recorded, without its owner.
std::string WithoutOwner(const std::string& box)
{
    return box.substr(0, box.rfind(" owner "));
}

} // namespace

class CoverInsertDialog : public ScriptedDialogTest<CoverInsertView, Look, kCoverInsertDialog> {
protected:
    void SetUp() override
    {
        ScriptedDialogTest::SetUp();
        if (HasFatalFailure())
            return;
        // The dialog's tray list shows while cover insertion is on.
        Set({{kIdCoverSheetFeeder, 2}, {kIdCoverInsertCheck, 1}});
        UpdateControlRules(nullptr, m_state);
        ASSERT_NE(m_state->lpInsertPITray, nullptr);
        ASSERT_GE(WORD{ m_state->lpInsertPITray->wCount }, 2);
        m_firstTray = Entry(m_state->lpInsertPITray, 0);
        m_secondTray = Entry(m_state->lpInsertPITray, 1);
        m_state->lpInsertPITray->wCurrent = m_firstTray.wValue;
    }

    INT_PTR Open(const std::string& steps) { return ScriptedDialogTest::Open(CoverInsertDlgProc, steps); }

    std::vector<WORD> Slot() const
    {
        BYTE count = 0;
        WORD pages[kPageSlotCapacity] = {};
        GetPageSlot(&m_state->pagenumStr, kInsertPageSlot, &count, pages);
        return std::vector<WORD>(pages, pages + count);
    }
    void StoreSlot(std::vector<WORD> pages)
    {
        SetPageSlot(&m_state->pagenumStr, static_cast<SHORT>(pages.size()), kInsertPageSlot, pages.data());
    }

    // The box a page-number fault shows, as the page-list messages compose it under this dialog's caption.
    static std::string PageListBox(int code, int kind)
    {
        host::ClearShownRecord();
        host::SetUserScript("box\n  answer ok\n");
        ShowPageListError(nullptr, kIdsCoverInsertCaption, code, kind);
        const std::vector<std::string> boxes = ShownBoxes();
        return boxes.size() == 1 ? WithoutOwner(boxes.front()) : std::string();
    }
    static std::string DuplicatesBox(const char* list)
    {
        return "box " + Quote(Res(kIdsCoverInsertCaption)) + " " +
               Quote(Res(kIdsDuplicatePages) + Res(kIdsDuplicatePagesList) + list) + " 0x00000030";
    }

    ITEM_LIST_ENTRY m_firstTray = {};
    ITEM_LIST_ENTRY m_secondTray = {};
};

TEST_F(CoverInsertDialog, TypedPagesAreStoredSortedAndShownBackAsRanges)
{
    struct Case {
        const char* typed;
        std::vector<WORD> stored;
        std::u16string shown;           // as the dialog shows the slot when it opens again
    };
    const Case cases[] = {
        {"2,4,6-10", {2, 4, 6, 7, 8, 9, 10}, u"2,4,6-10"},
        {"10-6", {6, 7, 8, 9, 10}, u"6-10"},
        {"9,3,4,5,1", {1, 3, 4, 5, 9}, u"1,3-5,9"},
        {"1-28", {}, u"1-28"},          // every one of the 28 pages a list takes
        {"999,7,", {7, 999}, u"7,999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        StoreSlot({30});
        EXPECT_EQ(Open("  type 2804 \"" + std::string(c.typed) + "\"\n  click 1\n"), IDOK);
        EXPECT_EQ(m_opened.pages, u"30");
        if (!c.stored.empty())
            EXPECT_EQ(Slot(), c.stored);
        else
            EXPECT_EQ(Slot().size(), 28u);
        EXPECT_TRUE(ShownBoxes().empty());
        EXPECT_EQ(Open("  click 2\n"), IDCANCEL);
        EXPECT_EQ(m_opened.pages, c.shown);
    }
}

TEST_F(CoverInsertDialog, OkRefusesABadListWithItsMessageAndKeepsTheSlot)
{
    struct Case {
        const char* step;               // typed, or pasted past the key filter
        std::string box;
    };
    const Case cases[] = {
        {"type 2804 \"1-30\"", PageListBox(kPageListTooMany, 3)},   // names the 28 a list takes
        {"type 2804 \"1,10-40\"", PageListBox(kPageListTooMany, 3)},
        {"type 2804 \"2,2\"", DuplicatesBox("2")},
        {"type 2804 \"5,3-6,3\"", DuplicatesBox("3,5")},
        {"paste 2804 \"05\"", PageListBox(kPageListLeadingZero, 5)},
        {"paste 2804 \",5\"", PageListBox(kPageListBadComma, 5)},
        {"paste 2804 \"5,,6\"", PageListBox(kPageListBadComma, 5)},
        {"paste 2804 \"5--6\"", PageListBox(kPageListBadHyphen, 5)},
        {"paste 2804 \"1000\"", PageListBox(kPageListBadDigits, 5)},
        {"paste 2804 \"5 6\"", PageListBox(kPageListBadDigits, 5)},
        // An open range at the end would lose its first page: it is refused, not stored as "2".
        {"paste 2804 \"2,4-\"", PageListBox(kPageListBadHyphen, 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        ASSERT_FALSE(c.box.empty());
        StoreSlot({});
        m_state->lpInsertPITray->wCurrent = m_firstTray.wValue;
        // The tray chosen before the refused OK is not taken either: Cancel ends the dialog.
        EXPECT_EQ(Open("  pick 2802 \"" + host::ToUtf8(m_secondTray.szName) + "\"\n  " + c.step +
                       "\n  click 1\n    box\n      answer ok\n  click 2\n"),
                  IDCANCEL);
        std::vector<std::string> boxes;
        for (const std::string& box : ShownBoxes())
            boxes.push_back(WithoutOwner(box));
        EXPECT_EQ(boxes, std::vector<std::string>{c.box});
        if (std::string(c.step).find("-\"") != std::string::npos) {   // the open range
            EXPECT_NE(c.box.find("hyphen at the start or at the end"), std::string::npos) << "names the fault";
        }
        EXPECT_EQ(Beeps("0x00000030"), 1);
        EXPECT_EQ(Slot(), std::vector<WORD>{});
        EXPECT_EQ(WORD{ m_state->lpInsertPITray->wCurrent }, m_firstTray.wValue);
        // The user was put back at the whole text.
        EXPECT_EQ(LOWORD(m_left.selection), 0);
        EXPECT_EQ(HIWORD(m_left.selection), m_left.pages.size());
    }
}

TEST_F(CoverInsertDialog, TheKeyFilterRefusesWhatWouldMakeABadList)
{
    struct Case {
        std::u16string typed;
        std::u16string left;
        long beeps;
    };
    const Case cases[] = {
        {u"2,4,6-10", u"2,4,6-10", 0},
        {u"0", u"", 1},                 // no leading zero
        {u"2,05", u"2,5", 1},
        {u",3", u"3", 1},               // no leading comma
        {u"2,,5", u"2,5", 1},
        {u"2--5", u"2-5", 1},
        {u"-3", u"3", 1},
        {u"1000", u"100", 1},           // three digits a page
        {u"2-5-7", u"2-57", 1},         // one hyphen a range
        {u"a1 ", u"1", 2},
    };
    std::vector<std::u16string> left;
    std::vector<long> beeps;
    m_onShown = [&](HWND dialog) {
        const HWND edit = GetDlgItem(dialog, kIdCoverInsertPages);
        for (const Case& c : cases) {
            SetWindowTextW(edit, u"");
            host::ClearShownRecord();
            host::TypeText(edit, c.typed);
            left.push_back(ControlText(dialog, kIdCoverInsertPages));
            beeps.push_back(Beeps("0x0000000A"));
        }
        // The edit takes 112 characters, typed or pasted.
        std::u16string full;
        while (full.size() + 4 <= kCoverInsertPageChars)
            full += full.empty() ? u"100" : u",100";
        SetWindowTextW(edit, full.c_str());
        SendMessageW(edit, EM_SETSEL, full.size(), full.size());
        host::PasteText(edit, u",2,3,4,5");
        WCHAR text[200] = {};
        GetWindowTextW(edit, text, 200);
        EXPECT_LE(std::u16string(text).size(), kCoverInsertPageChars);
    };
    EXPECT_EQ(Open("  click 2\n"), IDCANCEL);
    ASSERT_EQ(left.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(host::ToUtf8(cases[i].typed));
        EXPECT_EQ(left[i], cases[i].left);
        EXPECT_EQ(beeps[i], cases[i].beeps);
    }
}

TEST_F(CoverInsertDialog, TheTrayListTakesTheTrayChosenAndCancelPutsItBack)
{
    StoreSlot({4});
    const std::string second = host::ToUtf8(m_secondTray.szName);
    EXPECT_EQ(Open("  pick 2802 \"" + second + "\"\n  type 2804 \"5,6\"\n  click 2\n"), IDCANCEL);
    EXPECT_EQ(m_opened.tray, host::ToUtf8(m_firstTray.szName));
    EXPECT_EQ(m_left.tray, second);
    EXPECT_EQ(WORD{ m_state->lpInsertPITray->wCurrent }, m_firstTray.wValue) << "Cancel puts the tray back";
    EXPECT_EQ(Slot(), std::vector<WORD>{4}) << "and stores no pages";

    EXPECT_EQ(Open("  pick 2802 \"" + second + "\"\n  click 1\n"), IDOK);
    EXPECT_EQ(WORD{ m_state->lpInsertPITray->wCurrent }, m_secondTray.wValue);
    EXPECT_EQ(Slot(), std::vector<WORD>{4});
    EXPECT_TRUE(ShownBoxes().empty()) << "the tray passes no rule";
}

TEST_F(CoverInsertDialog, ASlotFromElsewhereIsShownSortedAndCheckedAtOk)
{
    // A devmode of another origin may hold the slot unsorted, with pages the edit cannot take.
    StoreSlot({});
    m_state->pagenumStr.count[kInsertPageSlot - 1] = 3;
    m_state->pagenumStr.pages[kInsertPageSlot - 1][0] = 1200;
    m_state->pagenumStr.pages[kInsertPageSlot - 1][1] = 5;
    m_state->pagenumStr.pages[kInsertPageSlot - 1][2] = 4;
    EXPECT_EQ(Open("  click 1\n    box\n      answer ok\n  click 2\n"), IDCANCEL);
    EXPECT_EQ(m_opened.pages, u"4-5,1200");
    EXPECT_EQ(ShownBoxes().size(), 1u) << "a page of four digits is refused";
}

TEST_F(CoverInsertDialog, WithoutItsContextTheDialogEndsAtOnceChangingNothing)
{
    StoreSlot({4});
    host::InjectFault(host::Fault::GlobalAlloc, 1);
    EXPECT_EQ(Open(""), IDCANCEL);
    host::ClearFaults();
    EXPECT_EQ(Slot(), std::vector<WORD>{4});
    EXPECT_EQ(WORD{ m_state->lpInsertPITray->wCurrent }, m_firstTray.wValue);
}
