// finishing_page_test.cpp - the finishing page on a built sheet's working state, shown in a sheet of its own
// and driven as a user drives it: its refresh and the layout switches it decides, its picture lists and state
// icons, the binding-margin and image store openers, the defaults, a read-only sheet, and the checks that keep
// the page when it is left with something missing.
#include "ui/pages/finishing/finishing_page.h"

#include "ui/pages/hosted_page_fixture.h"
#include "settings/pagelist/page_slots.h"
#include "ui/core/rules/option_lists.h"
#include "ui/pages/scripted_dialog_fixture.h"
#include "ui/pages/finishing/chapter_pages.h"
#include "ui/pages/finishing/finishing_bitmaps.h"
#include "ui/pages/common/picture_list_bitmaps.h"

#include <string>
#include <vector>

class FinishingPage : public HostedPageTest {
protected:
    // The page made and activated, as the sheet shows it.
    HWND Open()
    {
        OpenPage(kFinishingPage, FinishingPageDlgProc);
        Notify(PSN_SETACTIVE);
        return m_page;
    }

    bool Ticked(int id) const { return IsDlgButtonChecked(m_page, id) == BST_CHECKED; }
    // Picks the option of that value in the combo by its name, as a user picks it.
    bool PickValue(WORD combo, WORD value)
    {
        const LPCWSTR name = GetOptionValueName(combo, value);
        if (name == nullptr)
            return false;
        const LRESULT position = SendMessageW(Control(combo), CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                              reinterpret_cast<LPARAM>(name));
        return position >= 0 && host::PickItem(Control(combo), static_cast<int>(position));
    }
    std::vector<WORD> ChapterSlot() const
    {
        BYTE count = 0;
        WORD pages[kPageSlotCapacity] = {};
        GetPageSlot(&m_state->pagenumStr, kChapterPageSlot, &count, pages);
        return std::vector<WORD>(pages, pages + count);
    }
};

TEST_F(FinishingPage, TheRefreshServesEveryBitAndBookbindingDecidesTheLayoutLast)
{
    // N-up on without bookbinding: the N-up group would switch the layout on, bookbinding's bit switches it off.
    struct Case { WORD bookbinding; WORD nup; WORD layout; };
    for (const Case c : {Case{0, 1, 0}, Case{1, 1, 1}, Case{1, 0, 0}, Case{0, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "301 " << c.bookbinding << ", 302 " << c.nup);
        Set({{kIdFinishingCheck, c.bookbinding}, {kIdFinishingNupCheck, c.nup}});
        m_state->Layout_Check.wCurrent = 7;
        Open();
        EXPECT_EQ(DWORD{m_state->FinishingChangeMask}, 0u) << "every bit is served";
        EXPECT_EQ(WORD{m_state->Layout_Check.wCurrent}, c.layout);
        EXPECT_EQ(WORD{m_state->lpLayout_Select->wCurrent}, c.layout);
        EXPECT_EQ(Ticked(kIdFinishingCheck), c.bookbinding == 1);
        EXPECT_EQ(Ticked(kIdFinishingNupCheck), c.nup == 1);
        ClosePage();
    }
    // A bit of a control the page does not show is left alone, and an unknown control changes nothing.
    Open();
    m_state->FinishingChangeMask = 0x1000;
    FinishingPageOnItemChanged(m_page, 999, 0);
    EXPECT_EQ(DWORD{m_state->FinishingChangeMask}, 0x1000u);
    // Another window (the binding-margin dialog, say) is not the page: nothing happens to it.
    FinishingPageOnItemChanged(m_sheet, kIdFinishingCheck, 0);
    EXPECT_EQ(DWORD{m_state->FinishingChangeMask}, 0x1000u);
}

TEST_F(FinishingPage, TurningNupOnHereTurnsTheLayoutOnAsTheUserSeesIt)
{
    Set({{kIdFinishingCheck, 1}, {kIdFinishingNupCheck, 0}});
    Open();
    ASSERT_TRUE(IsWindowEnabled(Control(kIdFinishingNupCheck)));
    EXPECT_TRUE(host::ClickWindow(Control(kIdFinishingNupCheck)));
    EXPECT_EQ(GetItemValue(kIdFinishingNupCheck), 1);
    EXPECT_TRUE(Ticked(kIdFinishingNupCheck));
    EXPECT_EQ(WORD{m_state->Layout_Check.wCurrent}, 1);
    EXPECT_GT(s_sheetChanges, 0);
    // The N-up list shows its options with their values for the pictures, 25 pixels high.
    const HWND nup = Control(kIdFinishingNupCombo);
    const LRESULT count = SendMessageW(nup, CB_GETCOUNT, 0, 0);
    ASSERT_GT(count, 0);
    EXPECT_EQ(SendMessageW(nup, CB_GETITEMHEIGHT, 0, 0), 25);
    for (LRESULT i = 0; i < count; ++i)
        EXPECT_EQ(GetVisibleOptionIndex(List(kIdFinishingNupCombo),
                                        static_cast<WORD>(SendMessageW(nup, CB_GETITEMDATA, i, 0))),
                  i);
}

TEST_F(FinishingPage, WithBookbindingOffEveryIconIsOff)
{
    const auto images = [this] {
        STATE_ICON_PICTURE icons[kStateIconCount] = {};
        PlanStateIcons(m_state, icons);
        std::vector<UINT> ids;
        for (const STATE_ICON_PICTURE& icon : icons)
            ids.push_back(icon.imageId);
        return ids;
    };
    for (VALUE_RECORD* on : {&m_state->WaitMode_Check, &m_state->JobComb_Check, &m_state->ImageShift_Check,
                             &m_state->TandemMode_Check, &m_state->POD_Duplex_Check, &m_state->Chapter_Check})
        on->wCurrent = 1;
    m_state->POD_Check.wCurrent = 0;
    EXPECT_EQ(images(), (std::vector<UINT>{kWaitIconOff, kImageSaveIconOff, kImageShiftIconOff, kSheetsIconOneSided,
                                           kTandemIconOff}));
    m_state->POD_Check.wCurrent = 1;
    EXPECT_EQ(images(), (std::vector<UINT>{kWaitIconOn, kImageSaveIconOn, kImageShiftIconOn, kSheetsIconChapters,
                                           kTandemIconOn}));
    // Two-sided without chapters, by duplex or by booklet.
    m_state->Chapter_Check.wCurrent = 0;
    EXPECT_EQ(images()[3], kSheetsIconTwoSided);
    m_state->POD_Duplex_Check.wCurrent = 0;
    m_state->POD_Booklet_Check.wCurrent = 1;
    EXPECT_EQ(images()[3], kSheetsIconTwoSided);
    m_state->POD_Booklet_Check.wCurrent = 0;
    m_state->Chapter_Check.wCurrent = 1;
    EXPECT_EQ(images()[3], kSheetsIconOneSided) << "chapters alone do not need two-sided sheets";

    // As the user sees it: the wait icon's hourglass sand is blue when on, grey when off.
    m_state->POD_Check.wCurrent = 1;
    m_state->WaitMode_Check.wCurrent = 1;
    Open();
    RECT rc = {};
    GetWindowRect(Control(kIdWaitIcon), &rc);
    MapWindowPoints(nullptr, m_page, reinterpret_cast<POINT*>(&rc), 2);
    const COLORREF sandOn = DialogPicture(m_page).At(rc.left + 7, rc.top + 12);
    EXPECT_EQ(sandOn, RGB(0x20, 0x50, 0xC0));
    m_state->POD_Check.wCurrent = 0;
    FinishingPageOnItemChanged(m_page, kIdFinishingCheck, 0);
    EXPECT_EQ(DialogPicture(m_page).At(rc.left + 7, rc.top + 12), RGB(0xA0, 0xA0, 0xA0));
}

TEST_F(FinishingPage, CancellingTheBindingMarginDialogLeavesTheMarginAsItWas)
{
    Set({{kIdFinishingCheck, 1}, {kIdFinishingBindMarginCheck, 1}});
    Open();
    ITEM_LIST* margin = List(kIdFinishingBindMargin);
    ASSERT_NE(margin, nullptr);
    const WORD before = margin->wCurrent;
    const LRESULT shown = SendMessageW(Control(kIdFinishingBindMargin), CB_GETCURSEL, 0, 0);
    s_sheetChanges = 0;
    host::SetUserScript("dialog 2300\n  click 2\n");
    ASSERT_TRUE(PickValue(kIdFinishingBindMargin, 10));
    EXPECT_TRUE(host::UserScriptFailures().empty());
    EXPECT_EQ(WORD{margin->wCurrent}, before);
    EXPECT_EQ(SendMessageW(Control(kIdFinishingBindMargin), CB_GETCURSEL, 0, 0), shown);
    EXPECT_EQ(s_sheetChanges, 0) << "nothing changed";
    EXPECT_EQ(WORD{m_state->CurrentDialogId}, kFinishingPage);

    // OK keeps the position the dialog chose and tells the sheet.
    host::SetUserScript("dialog 2300\n  pick 2304 #1\n  click 1\n");
    ASSERT_TRUE(PickValue(kIdFinishingBindMargin, 10));
    EXPECT_TRUE(host::UserScriptFailures().empty());
    EXPECT_NE(WORD{margin->wCurrent}, 10);
    EXPECT_EQ(SendMessageW(Control(kIdFinishingBindMargin), CB_GETCURSEL, 0, 0),
              GetVisibleOptionIndex(margin, margin->wCurrent));
    EXPECT_GT(s_sheetChanges, 0);
}

TEST_F(FinishingPage, TheDetailsOpenTheDialogOfTheStoreChosenAndOnlyWithImageSaveOn)
{
    Set({{kIdFinishingCheck, 1}});
    struct Case {
        WORD imageSave;
        WORD kind;
        const char* script;       // the dialog that opens, cancelled; empty: none
    };
    const Case cases[] = {
        {0, 2, ""},
        {1, 1, "dialog 2830\n  click 2\n"},
        {1, 2, "dialog 2820\n  click 2\n"},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "image save " << c.imageSave << ", store " << c.kind);
        m_state->JobComb_Check.wCurrent = c.imageSave;
        List(kIdImageStoreKind)->wCurrent = c.kind;
        host::ClearShownRecord();
        host::SetUserScript(c.script);
        s_sheetChanges = 0;
        SendMessageW(m_page, WM_COMMAND, MAKEWPARAM(kIdImageStoreDetails, BN_CLICKED),
                     reinterpret_cast<LPARAM>(Control(kIdImageStoreDetails)));
        EXPECT_TRUE(host::UserScriptFailures().empty());
        EXPECT_GT(s_sheetChanges, 0);
    }
}

TEST_F(FinishingPage, DefaultsEmptyTheChapterPages)
{
    Set({{kIdFinishingCheck, 1}, {kIdFinishingDuplexCheck, 1}, {kIdChapterCheck, 1}});
    WORD pages[] = {2, 5};
    SetPageSlot(&m_state->pagenumStr, 2, kChapterPageSlot, pages);
    Open();
    WCHAR text[32] = {};
    GetDlgItemTextW(m_page, kIdChapterPages, text, 32);
    EXPECT_EQ(std::u16string(text), u"2,5");
    host::SetUserScript("box\n  answer yes\n");
    EXPECT_TRUE(host::ClickWindow(Control(kIdFinishingDefaults)));
    host::ClearUserScript();
    GetDlgItemTextW(m_page, kIdChapterPages, text, 32);
    EXPECT_EQ(std::u16string(text), u"");
    EXPECT_TRUE(ChapterSlot().empty());
    EXPECT_EQ(GetFocus(), Control(kIdFinishingDefaults));
}

TEST_F(FinishingPage, AReadOnlySheetShowsTheValuesWithEveryControlDisabled)
{
    m_state->MayEdit = 0;
    Set({{kIdFinishingCheck, 1}, {kIdOneSheetCheck, 1}});
    Open();
    for (const int id : {kIdFinishingCheck, kIdOneSheetCheck, kIdOneSheetMode, kIdFinishingNupCombo,
                         kIdChapterPages, kIdImageStoreDetails, kIdFinishingDefaults, kIdFinishingLibrary,
                         kIdPreviewPaperView, kIdFinishingBindMargin})
        EXPECT_FALSE(IsWindowEnabled(Control(id))) << id;
    EXPECT_TRUE(Ticked(kIdFinishingCheck));
    EXPECT_GT(SendMessageW(Control(kIdOneSheetMode), CB_GETCOUNT, 0, 0), 0) << "the lists still show";
    // Activation refreshes nothing.
    m_state->FinishingChangeMask = 0x40;
    EXPECT_EQ(Notify(PSN_SETACTIVE), TRUE);
    EXPECT_EQ(DWORD{m_state->FinishingChangeMask}, 0x40u);
}

TEST_F(FinishingPage, LeavingWithSomethingMissingKeepsThePage)
{
    Set({{kIdFinishingCheck, 1}, {kIdFinishingDuplexCheck, 1}});
    Open();
    LONG_PTR result = 0;
    EXPECT_EQ(Notify(PSN_KILLACTIVE, &result), 0);
    EXPECT_EQ(result, 0);

    // Chapters on without pages: the notice, chapters off, and the page stays.
    m_state->Chapter_Check.wCurrent = 1;
    host::ClearShownRecord();
    host::SetUserScript("box\n  answer ok\n");
    EXPECT_NE(Notify(PSN_KILLACTIVE, &result), 0);
    EXPECT_EQ(result, TRUE);
    EXPECT_EQ(ShownBoxes().size(), 1u);
    EXPECT_EQ(WORD{m_state->Chapter_Check.wCurrent}, 0);
    EXPECT_FALSE(Ticked(kIdChapterCheck)) << "the page shows chapters turned off";

    // Image save to the hard disk without a job ID.
    m_state->JobComb_Check.wCurrent = 1;
    List(kIdImageStoreKind)->wCurrent = 2;
    host::ClearShownRecord();
    host::SetUserScript("box\n  answer ok\n");
    EXPECT_NE(Notify(PSN_KILLACTIVE, &result), 0);
    EXPECT_EQ(result, TRUE);
    EXPECT_EQ(ShownBoxes().size(), 1u);
    EXPECT_EQ(WORD{m_state->JobComb_Check.wCurrent}, 0);
    EXPECT_FALSE(Ticked(kIdImageSaveCheck));

    // Without bookbinding image save asks for nothing.
    m_state->JobComb_Check.wCurrent = 1;
    m_state->POD_Check.wCurrent = 0;
    host::ClearShownRecord();
    EXPECT_EQ(Notify(PSN_KILLACTIVE, &result), 0);
    EXPECT_TRUE(ShownBoxes().empty());
}

TEST_F(FinishingPage, TheLibraryButtonWaitsForGoodChapterPages)
{
    Set({{kIdFinishingCheck, 1}, {kIdFinishingDuplexCheck, 1}, {kIdChapterCheck, 1}});
    Open();
    SetDlgItemTextW(m_page, kIdChapterPages, u"3,3");
    host::ClearShownRecord();
    host::SetUserScript("box\n  answer ok\n");
    SendMessageW(m_page, WM_COMMAND, MAKEWPARAM(kIdFinishingLibrary, BN_CLICKED),
                 reinterpret_cast<LPARAM>(Control(kIdFinishingLibrary)));
    EXPECT_EQ(ShownBoxes().size(), 1u);
    EXPECT_EQ(GetFocus(), Control(kIdChapterPages));
}

TEST_F(FinishingPage, ApplyCommitsThePageAndReportsOk)
{
    Set({{kIdFinishingCheck, 1}});
    Open();
    EXPECT_TRUE(host::ClickWindow(Control(kIdWaitCheck)));
    EXPECT_EQ(WORD{m_state->WaitMode_Check.wCurrent}, 1);
    EXPECT_NE(WORD{m_state->WaitMode_Check.wCommitted}, 1);
    LONG_PTR result = -1;
    EXPECT_EQ(Notify(PSN_APPLY, &result), FALSE);
    EXPECT_EQ(result, PSNRET_NOERROR);
    EXPECT_EQ(WORD{m_state->WaitMode_Check.wCommitted}, 1);
    EXPECT_EQ(DWORD{m_state->SettingsApplied}, 1u);
    EXPECT_EQ(s_results, 1);
}
