// index_paper_dialog_test.cpp - the index paper dialog as a user drives it on a built sheet's working state:
// the chosen list's values shown within their ranges, the spacing's limit that follows the paper and the tabs,
// the clamping as the user types, the checks at OK, the key filter, the defaults, and what OK and Cancel leave
// in the chosen list; the picture of the tab paper for each count of tabs; and the covers page's button that
// opens the dialog, after which a new count of tabs in a set numbers the index tabs anew.
#include "ui/pages/covers/index_paper_dialog.h"

#include "settings/params/ui_state_store.h"
#include "settings/strings/text_copy.h"
#include "settings/store/intersheet_lists.h"
#include "settings/store/settings_store.h"
#include "ui/core/state/named_insert_lists.h"
#include "ui/core/rules/rule_callbacks.h"
#include "ui/pages/covers/cover_page.h"
#include "ui/pages/covers/index_paper_picture.h"
#include "ui/pages/covers/insert_list_entries.h"
#include "ui/pages/scripted_dialog_fixture.h"
#include "ui/pages/hosted_page_fixture.h"
#include "win/commctrl.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

struct IndexPaperView {
    std::string size;
    std::string tabs;
    std::string top, bottom, spacing, position;
    std::string spacingRange, positionRange;
    int spacingSpinMax = 0;
    std::string title;
    int focus = 0;
};

// Fills one view from the live dialog: each edit's and range label's text converted to UTF-8, both
// combo boxes' selected entries, the frame's caption, the spacing up-down's upper bound and the ID
// of whichever control holds the focus.
IndexPaperView Look(HWND dialog)
{
    IndexPaperView view;
    view.size = ComboSelection(dialog, kIdIndexPaperSize);
    view.tabs = ComboSelection(dialog, kIdIndexTabCount);
    view.top = host::ToUtf8(ControlText(dialog, kIdIndexTopGap));
    view.bottom = host::ToUtf8(ControlText(dialog, kIdIndexBottomGap));
    view.spacing = host::ToUtf8(ControlText(dialog, kIdIndexSpacing));
    view.position = host::ToUtf8(ControlText(dialog, kIdIndexTextPosition));
    view.spacingRange = host::ToUtf8(ControlText(dialog, kIdIndexSpacingRange));
    view.positionRange = host::ToUtf8(ControlText(dialog, kIdIndexTextPositionRange));
    int minimum = 0;
    // UDM_GETRANGE32 writes the lower and upper bounds through the two pointers; the lower bound
    // lands in a local and is dropped, because only the maximum moves with the paper and the tab
    // count.
    SendDlgItemMessageW(dialog, kIdIndexSpacingSpin, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&minimum),
                        reinterpret_cast<LPARAM>(&view.spacingSpinMax));
    view.title = host::ToUtf8(ControlText(dialog, kIdIndexPaperFrame));
    // A focus of 0 stands for no focused window, so a case can tell a lost focus apart from one
    // that moved to another control.
    view.focus = GetFocus() != nullptr ? GetDlgCtrlID(GetFocus()) : 0;
    return view;
}

// The tab paper sizes of the option table: A4 and letter index paper, 297 and 279 mm long.
constexpr WORD kA4Tabs = 1033;
constexpr WORD kLetterTabs = 1025;

} // namespace

// Runs the index paper dialog through a user script on a built sheet's working state and reads the
// chosen list's stored settings before and after, so each test compares what the user saw with
// what OK or Cancel left behind.
class IndexPaperDialog : public ScriptedDialogTest<IndexPaperView, Look, kIndexPaperDialog> {
protected:
    void SetUp() override
    {
        ScriptedDialogTest::SetUp();
        if (HasFatalFailure())
            return;
        // Every test depends on the working state having a store with inter-sheet lists, a chosen
        // list, and the option lists for paper size and tab count; without them the fixture stops
        // before any test runs.
        ASSERT_TRUE(m_state->pStore != nullptr && m_state->pStore->lpInterSheet != nullptr);
        ASSERT_NE(m_state->lpInterSheetList, nullptr);
        ASSERT_NE(m_state->lpTabPaperSize, nullptr);
        ASSERT_NE(m_state->lpTabIndexNum, nullptr);
        // wCurrent counts from 1, so a chosen value of 1 selects lpLists[0]; 0 means no list is
        // chosen, which one test sets on purpose after this check.
        const WORD chosen = m_state->lpInterSheetList->wCurrent;
        ASSERT_TRUE(chosen >= 1 && chosen <= kInterSheetListCount);
        m_list = &m_state->pStore->lpInterSheet->lpLists[chosen - 1];
        ASSERT_NE(m_list->lpIndexPaper, nullptr);
        // Each test starts from A4 paper, 5 tabs, gaps of 34 and 34, spacing 10 and position 0,
        // which is the "1033 5 34 34 10 0" that the Cancel and fault cases expect to find
        // untouched.
        Store({kA4Tabs, 5, 34, 34, 10, 0});
    }

    // Copies the six values as raw bytes into the list, bypassing the dialog, so a test can plant
    // values the dialog would never write itself, such as out-of-range ones.
    void Store(const INDEX_PAPER_SETTINGS& settings) { std::memcpy(m_list->lpIndexPaper, &settings, sizeof settings); }
    INDEX_PAPER_SETTINGS Kept() const
    {
        INDEX_PAPER_SETTINGS kept;
        std::memcpy(&kept, m_list->lpIndexPaper, sizeof kept);
        return kept;
    }
    // Joins the six fields in the order size, tabs, top, bottom, spacing, position, separated by
    // spaces; SetUp's settings read "1033 5 34 34 10 0".
    static std::string Text(const INDEX_PAPER_SETTINGS& s)
    {
        return std::to_string(s.TabPaperSize) + " " + std::to_string(s.TabIndexNum) + " " +
               std::to_string(s.TabTopMargin) + " " + std::to_string(s.TabBottomMargin) + " " +
               std::to_string(s.TabIndexSpace) + " " + std::to_string(s.TabTextPosition);
    }
    // The working values the dialog edits, as the list's settings read.
    std::string Working() const
    {
        // Reads the working state the dialog edits rather than the list, so a test can show that
        // OK or Cancel brings the two back into agreement.
        INDEX_PAPER_SETTINGS working = {};
        GetIndexPaperSettings(m_state, &working);
        return Text(working);
    }
    // Searches the option list linearly by value and returns the first matching entry's display
    // name; it returns an empty string when no entry has that value.
    std::string OptionName(const ITEM_LIST* list, WORD value) const
    {
        for (WORD i = 0; i < list->wCount; ++i)
            if (Entry(list, i).wValue == value)
                return host::ToUtf8(Entry(list, i).szName);
        return "";
    }
    std::string SizeName(WORD size) const { return OptionName(m_state->lpTabPaperSize, size); }
    std::string TabsName(WORD tabs) const { return OptionName(m_state->lpTabIndexNum, tabs); }

    // The expected record of the message box shown at a failed check: its caption, the range text
    // formatted with the field's name and its bounds, the style value, and the dialog 2720 that
    // owns it.
    std::string RangeBox(UINT name, int minimum, int maximum) const
    {
        return "box " + Quote(Res(kIdsValueRangeCaption)) + " " +
               Quote(Format(kIdsValueRange, GetResString(name), minimum, maximum)) + " 0x00000030 owner dialog 2720";
    }

    // Returns the dialog's end code. In the scripts, 1 and 2 are the OK and Cancel buttons, 2724
    // is the size combo and 2726 the tab-count combo; 2729, 2732, 2735 and 2738 are the top,
    // bottom, spacing and position edits; 2730, 2736 and 2739 are the up-downs; 2741 is the
    // defaults button.
    INT_PTR Open(const std::string& steps) { return ScriptedDialogTest::Open(IndexPaperDlgProc, steps); }

    // Points into the store's list array at the chosen list; SetUp sets it once, and every Store
    // and Kept goes through it.
    INTERSHEET_LIST* m_list = nullptr;
};

TEST_F(IndexPaperDialog, ShowsTheChosenListsIndexPaperWithTheRangesAndKeepsItOnOk)
{
    Store({kLetterTabs, 4, 20, 30, 8, -3});
    EXPECT_EQ(Open("  click 1\n"), IDOK);
    EXPECT_EQ(m_opened.size, SizeName(kLetterTabs));
    EXPECT_EQ(m_opened.tabs, TabsName(4));
    EXPECT_EQ(m_opened.top, "20");
    EXPECT_EQ(m_opened.bottom, "30");
    EXPECT_EQ(m_opened.spacing, "8");
    EXPECT_EQ(m_opened.position, "-3");
    // Letter paper with 4 tabs is short enough that the spacing keeps its own upper bound of 20,
    // the same bound A4 with 5 tabs gets below.
    EXPECT_EQ(m_opened.spacingRange, "(0 - 20)");
    EXPECT_EQ(m_opened.positionRange, "(-10 - 10)");
    // The frame's caption is the insert-list resource string followed directly by the chosen
    // list's name.
    EXPECT_EQ(m_opened.title, Res(kIdsInsertListFrame) + host::ToUtf8(m_list->Name));
    EXPECT_TRUE(ShownBoxes().empty());
    EXPECT_EQ(Text(Kept()), "1025 4 20 30 8 -3");
}

// Calls the limit computation directly, with no dialog open, by setting the current values of the
// two option lists it reads.
TEST_F(IndexPaperDialog, TheSpacingsLimitFollowsThePaperAndTheTabsButNeverFallsBelowItsMinimum)
{
    struct Case {
        WORD size;
        WORD tabs;
        SHORT maximum;
    };
    const Case cases[] = {
        { kA4Tabs,     5,  20 },   // 34 + 34 + 4 x 20 fits 297 mm: the spacing's own maximum
        { kA4Tabs,     12, 17 },   // (297 - 100) / 11
        { kA4Tabs,     15, 14 },
        { kLetterTabs, 15, 12 },   // (279 - 100) / 14
        { 0,           15, 0  },   // a paper of no length: the spacing's minimum, not below
    };
    // With 12 tabs on A4, (297 - 100) / 11 is 17.9, and the case expects 17, so the division
    // truncates. With 5 tabs the quotient is 49, above the cap of 20, so 20 wins. With a length of
    // 0 the result would be negative, and the case expects the minimum of 0 instead.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " with " << c.tabs << " tabs");
        m_state->lpTabPaperSize->wCurrent = c.size;
        m_state->lpTabIndexNum->wCurrent = c.tabs;
        INDEX_PAPER_LIMITS limits = {};
        ComputeIndexPaperLimits(m_state, &limits);
        EXPECT_EQ(limits.SpacingMax, c.maximum);
        EXPECT_EQ(limits.SpacingMin, 0);
        // The top gap's maximum and the position's minimum are the same for every paper and tab
        // count.
        EXPECT_EQ(limits.TopMax, 50);
        EXPECT_EQ(limits.PositionMin, -10);
    }
}

TEST_F(IndexPaperDialog, MoreTabsOnShortPaperLowerTheSpacingsRangeAndClampWhatIsTyped)
{
    Store({kLetterTabs, 5, 34, 34, 10, 0});
    // Picking 15 tabs on letter paper lowers the spacing maximum to 12 before the user types, so
    // typing 18 is clamped straight to 12.
    EXPECT_EQ(Open("  pick 2726 \"" + TabsName(15) + "\"\n  type 2735 \"18\"\n  click 1\n"), IDOK);
    EXPECT_EQ(m_opened.spacingRange, "(0 - 20)");
    EXPECT_EQ(m_opened.spacingSpinMax, 20);
    EXPECT_EQ(m_left.spacingRange, "(0 - 12)");
    EXPECT_EQ(m_left.spacingSpinMax, 12) << "the up-down follows";
    EXPECT_EQ(m_left.spacing, "12") << "a larger spacing is clamped as it is typed";
    // The stored spacing is the clamped 12, not the typed 18.
    EXPECT_EQ(Text(Kept()), "1025 15 34 34 12 0") << "the tab count changed: the gaps are their defaults";
}

// Each case ends with Escape, so the list must stay unchanged even though the edit showed a
// clamped value; the focus must also stay in the edit that was typed into.
TEST_F(IndexPaperDialog, TypedDistancesOutsideTheirRangesAreClampedAtOnce)
{
    struct Case {
        const char* steps;
        std::string IndexPaperView::*shown;
        const char* expected;
        int focus;
    };
    // A bottom gap of 7 lies inside 0 to 50 and stays as typed; that case checks that in-range
    // text is left alone.
    const Case cases[] = {
        { "  type 2729 \"60\"\n",  &IndexPaperView::top,      "50",  kIdIndexTopGap       },
        { "  type 2732 \"7\"\n",   &IndexPaperView::bottom,   "7",   kIdIndexBottomGap    },
        { "  type 2735 \"25\"\n",  &IndexPaperView::spacing,  "20",  kIdIndexSpacing      },
        { "  type 2738 \"-15\"\n", &IndexPaperView::position, "-10", kIdIndexTextPosition },
        { "  type 2738 \"11\"\n",  &IndexPaperView::position, "10",  kIdIndexTextPosition },
        // Emptied, it reads as 0, which lies in the range: nothing is written into it.
        { "  type 2729 \"5\"\n  key 2729 home\n  key 2729 delete\n", &IndexPaperView::top, "", kIdIndexTopGap },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        // Escape ends the dialog with IDCANCEL, so each case can check the edits' last state
        // without storing anything.
        EXPECT_EQ(Open(std::string(c.steps) + "  key escape\n"), IDCANCEL);
        EXPECT_EQ(m_left.*c.shown, c.expected);
        EXPECT_EQ(m_left.focus, c.focus);
        EXPECT_TRUE(ShownBoxes().empty()) << "a clamp is shown, not told";
        EXPECT_EQ(Text(Kept()), "1033 5 34 34 10 0");
    }
    // What the edits hold is what OK stores.
    EXPECT_EQ(Open("  type 2729 \"60\"\n  type 2738 \"-15\"\n  type 2735 \"4\"\n  click 1\n"), IDOK);
    // OK stores the clamped values 50 and -10, and the typed 4, both in the list and in the
    // working state.
    EXPECT_EQ(Text(Kept()), "1033 5 50 34 4 -10");
    EXPECT_EQ(Working(), "1033 5 50 34 4 -10");
}

// An empty or pasted non-number passes the typing clamp, so it is caught only when OK checks each
// field. A box names the field and its range, and the field's default is then written into it.
TEST_F(IndexPaperDialog, MalformedTextsAreToldAtOkAndReplacedByTheDefault)
{
    struct Case {
        const char* steps;
        UINT name;
        int minimum;
        int maximum;
        int edit;
    };
    const Case cases[] = {
        { "  type 2729 \"5\"\n  key 2729 home\n  key 2729 delete\n", kIdsIndexTopGap,       0,   50, kIdIndexTopGap       },   // empty
        { "  paste 2732 \"x\"\n", kIdsIndexBottomGap,   0,   50, kIdIndexBottomGap    },   // pasted past the filter
        { "  type 2735 \"5\"\n  key 2735 home\n  key 2735 delete\n", kIdsIndexSpacing,      0,   20, kIdIndexSpacing      },
        { "  paste 2738 \"+\"\n", kIdsIndexTextPosition, -10, 10, kIdIndexTextPosition },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        // These values differ from every field's default, so the second pass can only see 34, 10
        // or 0 if the default was actually written.
        Store({kA4Tabs, 5, 20, 20, 5, 3});
        // Inside the script, the indented box and answer lines answer the message box that OK
        // raises; the following Escape then cancels the dialog.
        EXPECT_EQ(Open(std::string(c.steps) + "  click 1\n    box\n      answer ok\n  key escape\n"), IDCANCEL);
        EXPECT_EQ(ShownBoxes(), std::vector<std::string>{RangeBox(c.name, c.minimum, c.maximum)});
        // One beep with the box's style value comes along with the single box.
        EXPECT_EQ(Beeps("0x00000030"), 1);
        EXPECT_EQ(m_left.focus, c.edit) << "the field that failed keeps the focus";
        EXPECT_EQ(Text(Kept()), "1033 5 20 20 5 3") << "Cancel after the failure stores nothing";

        // The default written into the field passes the second time, and is stored.
        EXPECT_EQ(Open(std::string(c.steps) + "  click 1\n    box\n      answer ok\n  click 1\n"), IDOK);
        const INDEX_PAPER_SETTINGS kept = Kept();
        // Picks which stored field to check from the edit's ID, following the same order as the
        // case table.
        const int stored = c.edit == kIdIndexTopGap        ? kept.TabTopMargin
                           : c.edit == kIdIndexBottomGap   ? kept.TabBottomMargin
                           : c.edit == kIdIndexSpacing     ? kept.TabIndexSpace
                                                           : kept.TabTextPosition;
        // The defaults are 34 for either gap, 10 for the spacing and 0 for the position.
        EXPECT_EQ(stored, c.edit == kIdIndexSpacing ? 10 : c.edit == kIdIndexTextPosition ? 0 : 34);
    }
}

// A lone minus or minus zero in the position passes OK with no box and is stored as 0, replacing
// the stored 5.
TEST_F(IndexPaperDialog, AMinusAloneOrMinusZeroIsTheDefaultPositionWithoutAWord)
{
    for (const char* typed : {"-", "-0"}) {
        SCOPED_TRACE(typed);
        Store({kA4Tabs, 5, 34, 34, 10, 5});
        EXPECT_EQ(Open(std::string("  type 2738 \"") + typed + "\"\n  click 1\n"), IDOK);
        EXPECT_TRUE(ShownBoxes().empty());
        EXPECT_EQ(m_left.position, "0");
        EXPECT_EQ(Kept().TabTextPosition, 0);
    }
}

TEST_F(IndexPaperDialog, AFieldLeftMalformedIsCheckedAsTheFocusLeavesUnlessForCancel)
{
    // Clicking the bottom edit (2732) moves the focus out of the emptied top edit, which runs the
    // check: the box appears, the focus returns to the top edit, and the stored 34 is written back
    // into it.
    EXPECT_EQ(Open("  type 2729 \"5\"\n  key 2729 home\n  key 2729 delete\n  click 2732\n    box\n      answer ok\n  key escape\n"), IDCANCEL);
    EXPECT_EQ(ShownBoxes(), std::vector<std::string>{RangeBox(kIdsIndexTopGap, 0, 50)});
    EXPECT_EQ(m_left.focus, kIdIndexTopGap);
    EXPECT_EQ(m_left.top, "34");

    // Clicking Cancel (2) while the top edit is empty raises no box; moving toward Cancel does not
    // run the check.
    EXPECT_EQ(Open("  type 2729 \"5\"\n  key 2729 home\n  key 2729 delete\n  click 2\n"), IDCANCEL);
    EXPECT_TRUE(ShownBoxes().empty()) << "going for Cancel checks nothing";
}

TEST_F(IndexPaperDialog, TheUpDownsStepTheDistancesWithinTheirRangesBelowZeroToo)
{
    // With 15 tabs on letter paper the spacing maximum is 12, so the stored spacing already sits
    // at its upper bound.
    Store({kLetterTabs, 15, 34, 34, 12, 0});
    // The position up-down steps 0 down three times to -3, and the top gap goes from 34 to 36;
    // stepping the spacing up twice leaves it at 12.
    EXPECT_EQ(Open("  spin 2739 -3\n  spin 2730 2\n  spin 2736 2\n  click 1\n"), IDOK);
    EXPECT_EQ(m_left.position, "-3");
    EXPECT_EQ(m_left.top, "36");
    EXPECT_EQ(m_left.spacing, "12") << "at the lowered maximum already";
    EXPECT_EQ(Text(Kept()), "1025 15 36 34 12 -3");

    // This starts from the -3 stored above; twenty steps down would reach -23, but the up-down
    // stops at -10.
    EXPECT_EQ(Open("  spin 2739 -20\n  click 1\n"), IDOK);
    EXPECT_EQ(m_left.position, "-10") << "the up-down stops at the position's minimum";
    EXPECT_EQ(Kept().TabTextPosition, -10);
}

// Each refused key beeps once with the style value counted below, and the edit keeps the text
// typed before the refused key.
TEST_F(IndexPaperDialog, TheKeyFilterTakesDigitsAMinusAtTheStartOfThePositionAndNoSecondLeadingZero)
{
    struct Case {
        const char* steps;
        std::string IndexPaperView::*shown;
        const char* expected;
        long refused;
    };
    const Case cases[] = {
        { "  type 2738 \"-5\"\n", &IndexPaperView::position, "-5", 0 },
        { "  type 2738 \"5-\"\n", &IndexPaperView::position, "5",  1 },   // a minus after a digit
        { "  type 2738 \"--\"\n", &IndexPaperView::position, "-",  1 },
        { "  type 2729 \"-5\"\n", &IndexPaperView::top,      "5",  1 },   // no minus but for the position
        { "  type 2729 \"00\"\n", &IndexPaperView::top,      "0",  1 },   // no zero after a leading zero
        { "  type 2738 \"-00\"\n", &IndexPaperView::position, "-0", 1 },
        { "  type 2735 \"1a0\"\n", &IndexPaperView::spacing,  "10", 1 },
        { "  type 2729 \"10\"\n", &IndexPaperView::top,      "10", 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        EXPECT_EQ(Open(std::string(c.steps) + "  key escape\n"), IDCANCEL);
        EXPECT_EQ(m_left.*c.shown, c.expected);
        // Counts the beeps for refused keys; a typed string with no refused key gives 0.
        EXPECT_EQ(Beeps("0x0000000A"), c.refused);
    }
}

TEST_F(IndexPaperDialog, ANewSizeOrTabCountBringsBackTheDistancesAndDefaultsBringBackEverything)
{
    // Each of the two alternatives is whichever of its pair is not the default, so picking the
    // default is always a real change from the stored value.
    const WORD defaultSize = m_state->lpTabPaperSize->wDefault;
    const WORD defaultTabs = m_state->lpTabIndexNum->wDefault;
    const WORD otherSize = defaultSize == kA4Tabs ? kLetterTabs : kA4Tabs;
    const WORD otherTabs = defaultTabs == 3 ? 4 : 3;
    struct Case {
        std::string steps;
        WORD size;
        WORD tabs;
    };
    // Picking a size resets the distances but keeps the stored tab count, and picking a tab count
    // keeps the stored size; the defaults button (2741) resets all six values.
    const Case cases[] = {
        { "  pick 2724 \"" + SizeName(defaultSize) + "\"\n", defaultSize, otherTabs },
        { "  pick 2726 \"" + TabsName(defaultTabs) + "\"\n", otherSize,   defaultTabs },
        { "  click 2741\n",                                    defaultSize, defaultTabs },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        // The stored distances 20, 21, 5 and -4 all differ from the defaults, so reading back 34
        // 34 10 0 shows the reset happened.
        Store({otherSize, static_cast<BYTE>(otherTabs), 20, 21, 5, -4});
        EXPECT_EQ(Open(c.steps + "  click 1\n"), IDOK);
        EXPECT_EQ(m_left.top, "34");
        EXPECT_EQ(m_left.position, "0");
        EXPECT_EQ(m_left.size, SizeName(c.size));
        EXPECT_EQ(m_left.tabs, TabsName(c.tabs));
        EXPECT_EQ(Text(Kept()), std::to_string(c.size) + " " + std::to_string(c.tabs) + " 34 34 10 0");
    }
}

TEST_F(IndexPaperDialog, CancelPutsTheListsStoredSettingsBack)
{
    Store({kA4Tabs, 4, 20, 21, 5, -4});
    // Cancel is clicked after a new size, a new tab count and a typed gap have all been shown.
    EXPECT_EQ(Open("  pick 2724 \"" + SizeName(kLetterTabs) + "\"\n  pick 2726 \"" + TabsName(9) +
                   "\"\n  type 2729 \"12\"\n  click 2\n"),
              IDCANCEL);
    // The edit still showed 12 when the dialog closed; only the stored list and the working state
    // go back.
    EXPECT_EQ(m_left.top, "12");
    EXPECT_EQ(Text(Kept()), "1033 4 20 21 5 -4");
    EXPECT_EQ(Working(), "1033 4 20 21 5 -4") << "the working values are the list's again";
}

TEST_F(IndexPaperDialog, StoredValuesOutsideTheirRangesAreShownAndKeptAtTheNearestLimit)
{
    // 40 is not an entry in the tab-count option list, so the view shows the default tab count.
    // 99, 30 and -20 are clamped to 50, 20 and -10, while a bottom gap of 0 lies in range and is
    // kept.
    Store({kA4Tabs, 40, 99, 0, 30, -20});
    EXPECT_EQ(Open("  click 1\n"), IDOK);
    EXPECT_EQ(m_opened.tabs, TabsName(m_state->lpTabIndexNum->wDefault)) << "no such tab count: the default";
    EXPECT_EQ(m_opened.top, "50");
    EXPECT_EQ(m_opened.spacing, "20");
    EXPECT_EQ(m_opened.position, "-10");
    EXPECT_EQ(Text(Kept()), "1033 " + std::to_string(m_state->lpTabIndexNum->wDefault) + " 50 0 20 -10");
}

TEST_F(IndexPaperDialog, WithoutAChosenListNothingIsShownAndNothingStored)
{
    // A wCurrent of 0 means no list is chosen. The dialog then fills no field and ends with
    // IDCANCEL even though the script clicks OK.
    m_state->lpInterSheetList->wCurrent = 0;
    Store({kA4Tabs, 4, 20, 21, 5, -4});
    EXPECT_EQ(Open("  type 2729 \"12\"\n  click 1\n"), IDCANCEL);
    EXPECT_EQ(m_opened.top, "");
    EXPECT_EQ(m_opened.size, "");
    EXPECT_EQ(m_opened.tabs, "");
    EXPECT_EQ(Text(Kept()), "1033 4 20 21 5 -4");
    EXPECT_TRUE(ShownBoxes().empty());
}

TEST_F(IndexPaperDialog, WithoutItsContextTheDialogEndsAtOnceChangingNothing)
{
    // Making the first GlobalAlloc fail takes away the dialog's context, so the dialog ends as
    // soon as it opens.
    host::InjectFault(host::Fault::GlobalAlloc, 1);
    EXPECT_EQ(Open(""), IDCANCEL);
    // Faults are cleared right away so that later allocations, in this test and in others,
    // succeed.
    host::ClearFaults();
    EXPECT_EQ(Text(Kept()), "1033 5 34 34 10 0");
}

TEST_F(IndexPaperDialog, ThePictureShowsTheTabsOfTheSetAndFollowsTheTabCount)
{
    // Red is the colour of the measures in the picture and black the colour of the tab numbers.
    constexpr COLORREF kRed = RGB(0xD0, 0x20, 0x20);
    constexpr COLORREF kBlack = RGB(0, 0, 0);
    struct Spots {
        bool moreTabsMark = false;
        bool spacingMark = false;
        bool lastNumber = false;     // ink in the row of the last tab's number
        bool middleNumber = false;   // ink in the third row, which a long set leaves for its mark
        RECT kept = {};
        RECT item = {};
    };
    // Ink of a colour within {x0, y0, x1, y1} of the picture.
    const auto any = [](const DialogPicture& picture, const RECT& frame, RECT r, COLORREF colour) {
        for (LONG y = r.top; y < r.bottom; ++y)
            for (LONG x = r.left; x < r.right; ++x)
                if (picture.At(frame.left + x, frame.top + y) == colour)
                    return true;
        return false;
    };
    const auto look = [&](HWND window, int shown) {
        Spots spots;
        RECT frame = {};
        GetWindowRect(GetDlgItem(window, kIdIndexTabPicture), &frame);
        // Mapping the window rectangle from the screen into the dialog's client area gives the
        // frame's offset, which every pixel test adds to its own coordinates.
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&frame), 2);
        GetClientRect(GetDlgItem(window, kIdIndexTabPicture), &spots.item);
        const DialogPicture picture(window);
        // The state keeps the rectangle the last paint used; the test compares it with the item's
        // client rectangle.
        spots.kept = m_state->IndexPictureRect;   // as the picture's paint left it
        // A single pixel just inside the more-tabs mark, which the plan places at (80, 80); that
        // mark is drawn only when the set has more than five tabs.
        spots.moreTabsMark = picture.At(frame.left + 80 + 25, frame.top + 80 + 2) == kRed;
        const LONG markTop = IndexSpacingMarkTop(shown);
        spots.spacingMark = any(picture, frame, {110, markTop + 5, 116, markTop + 15}, kRed);
        const LONG last = IndexLabelTop(shown, shown - 1);
        spots.lastNumber = any(picture, frame, {kIndexPageLabelX, last, kIndexPageLabelX + 30, last + 12}, kBlack);
        // Rows are laid out for a five-row picture, so index 2 is the third row: this is the row
        // that pictures of more than five tabs leave free for their mark.
        const LONG middle = IndexLabelTop(5, 2);
        spots.middleNumber = any(picture, frame, {kIndexPageLabelX, middle, kIndexPageLabelX + 24, middle + 12}, kBlack);
        return spots;
    };
    Spots opened;
    Spots left;
    m_onShown = [&](HWND window) { opened = look(window, 4); };
    // The dialog is left with eight tabs, but a set of more than five tabs is drawn in five rows,
    // so the picture is read with 5 rather than 8.
    m_onLeft = [&](HWND window) { left = look(window, 5); };
    Store({kA4Tabs, 4, 34, 34, 10, 0});
    EXPECT_EQ(Open("  pick 2726 \"" + TabsName(8) + "\"\n  click 1\n"), IDOK);

    EXPECT_FALSE(opened.moreTabsMark);
    EXPECT_TRUE(opened.spacingMark);
    EXPECT_TRUE(opened.lastNumber) << "4/4 in the fourth row";
    EXPECT_EQ(opened.kept.right, opened.item.right) << "the picture's rectangle is kept for invalidating";
    EXPECT_EQ(opened.kept.bottom, opened.item.bottom);

    EXPECT_TRUE(left.moreTabsMark) << "eight tabs: the mark of those left out";
    EXPECT_TRUE(left.spacingMark);
    EXPECT_TRUE(left.lastNumber) << "8/8 in the fifth row";
    EXPECT_FALSE(left.middleNumber) << "no number in the row of the mark";
}

// The names of the gaps, the spacing and the text's position are written beside their red measures: no pixel
// of their ink touches the red, for a short set and for a set of five rows.
TEST_F(IndexPaperDialog, ThePicturesNamesStandClearOfTheirRedMeasures)
{
    constexpr COLORREF kRed = RGB(0xD0, 0x20, 0x20);
    constexpr COLORREF kBlack = RGB(0, 0, 0);
    // "(x, y)" of each black pixel outside the sheet and its tabs with red beside it.
    const auto touching = [](HWND window) {
        RECT frame = {};
        GetWindowRect(GetDlgItem(window, kIdIndexTabPicture), &frame);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&frame), 2);
        const DialogPicture picture(window);
        const auto at = [&](LONG x, LONG y) { return picture.At(frame.left + x, frame.top + y); };
        std::string found;
        for (LONG y = 1; y < frame.bottom - frame.top - 1; ++y)
            for (LONG x = 1; x < frame.right - frame.left - 1; ++x) {
                const bool sheet = x >= kIndexSheetLeft && x < kIndexTabRight && y >= kIndexSheetTop &&
                                   y < kIndexSheetBottom;
                if (sheet || at(x, y) != kBlack)
                    continue;
                bool red = false;
                for (LONG dy = -1; dy <= 1; ++dy)
                    for (LONG dx = -1; dx <= 1; ++dx)
                        red = red || at(x + dx, y + dy) == kRed;
                if (red)
                    found += " (" + std::to_string(x) + ", " + std::to_string(y) + ")";
            }
        return found;
    };
    // The starting texts are not empty, so if a callback never ran, the comparison with "" fails
    // instead of passing.
    std::string opened = "not shown";
    std::string left = "not left";
    m_onShown = [&](HWND window) { opened = touching(window); };
    m_onLeft = [&](HWND window) { left = touching(window); };
    Store({kA4Tabs, 2, 34, 34, 10, 0});
    EXPECT_EQ(Open("  pick 2726 \"" + TabsName(5) + "\"\n  click 1\n"), IDOK);
    EXPECT_EQ(opened, "") << "two tabs";
    EXPECT_EQ(left, "") << "five tabs";
}

// Plans the picture purely from the tab count, with no window involved: which sheet image to use,
// where the spacing mark goes, whether the more-tabs mark appears, and which tab numbers go in
// which rows.
TEST(IndexTabPicture, EachTabCountHasItsSheetSpacingMarkAndNumbers)
{
    struct Case {
        int tabs;
        UINT sheet;
        LONG spacingY;
        bool moreTabs;
        std::vector<std::u16string> numbers;
        std::vector<LONG> rows;
    };
    // With six or more tabs only four numbers are planned: the first two and the last two, in rows
    // 45, 63, 99 and 117. Row 81 is skipped for the mark. A count of 1 is planned exactly like 2.
    const Case cases[] = {
        { 2, kIndexSheetTwoTabs,   76, false, {u" 1/ 2", u" 2/ 2"},                     {58, 102}            },
        { 3, kIndexSheetThreeTabs, 61, false, {u" 1/ 3", u" 2/ 3", u" 3/ 3"},           {53, 80, 107}        },
        { 4, kIndexSheetFourTabs,  54, false, {u" 1/ 4", u" 2/ 4", u" 3/ 4", u" 4/ 4"}, {48, 70, 92, 114}    },
        { 5, kIndexSheetManyTabs,  50, false, {u" 1/ 5", u" 2/ 5", u" 3/ 5", u" 4/ 5", u" 5/ 5"},
          {45, 63, 81, 99, 117} },
        { 6, kIndexSheetManyTabs,  50, true,  {u" 1/ 6", u" 2/ 6", u" 5/ 6", u" 6/ 6"}, {45, 63, 99, 117}    },
        { 7, kIndexSheetManyTabs,  50, true,  {u" 1/ 7", u" 2/ 7", u" 6/ 7", u" 7/ 7"}, {45, 63, 99, 117}    },
        { 8, kIndexSheetManyTabs,  50, true,  {u" 1/ 8", u" 2/ 8", u" 7/ 8", u" 8/ 8"}, {45, 63, 99, 117}    },
        { 15, kIndexSheetManyTabs, 50, true,  {u" 1/15", u" 2/15", u"14/15", u"15/15"}, {45, 63, 99, 117}    },
        { 1, kIndexSheetTwoTabs,   76, false, {u" 1/ 2", u" 2/ 2"},                     {58, 102}            },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tabs);
        INDEX_TAB_PLAN plan;
        PlanIndexTabPreview(c.tabs, &plan);
        EXPECT_EQ(plan.sheetId, c.sheet);
        EXPECT_EQ(plan.ptSpacing.x, 100);
        EXPECT_EQ(plan.ptSpacing.y, c.spacingY);
        EXPECT_EQ(plan.spacingMaskId, kIndexSpacingMask);
        EXPECT_EQ(plan.spacingImageId, kIndexSpacingImage);
        EXPECT_EQ(plan.spacingLabel.uStringId, kIdsIndexSpacing);
        EXPECT_EQ(plan.moreTabsMaskId, c.moreTabs ? kIndexMoreTabsMask : 0u);
        EXPECT_EQ(plan.moreTabsImageId, c.moreTabs ? kIndexMoreTabsImage : 0u);
        if (c.moreTabs) {
            EXPECT_EQ(plan.ptMoreTabs.x, 80);
            EXPECT_EQ(plan.ptMoreTabs.y, 80);
        }
        ASSERT_EQ(plan.cNumbers, c.numbers.size());
        for (UINT i = 0; i < plan.cNumbers; ++i) {
            // Each number is padded to two digits on each side of the slash, as in " 1/15".
            EXPECT_EQ(std::u16string(plan.numbers[i].szText), c.numbers[i]);
            EXPECT_EQ(plan.numbers[i].x, 54);
            EXPECT_EQ(plan.numbers[i].y, c.rows[i]);
        }
    }
    // The sheet's labels are checked only for the four-tab plan; the ids and at arrays are indexed
    // up to kIndexSheetLabels.
    INDEX_TAB_PLAN plan;
    PlanIndexTabPreview(4, &plan);
    const UINT ids[] = {kIdsIndexPictureTop, kIdsIndexPictureGap, kIdsIndexPictureBottom, kIdsIndexPictureGap,
                        kIdsIndexTextPosition};
    const POINT at[] = {{115, 20}, {115, 35}, {115, 115}, {115, 130}, {80, 160}};
    for (UINT i = 0; i < kIndexSheetLabels; ++i) {
        EXPECT_EQ(plan.sheetLabels[i].uStringId, ids[i]);
        EXPECT_EQ(plan.sheetLabels[i].x, at[i].x);
        EXPECT_EQ(plan.sheetLabels[i].y, at[i].y);
    }
}

// The covers and inserts page with three index sheets of fixed tab numbers, its list's sets of five tabs.
class IndexPaperButton : public HostedPageTest {
protected:
    // Sets up the covers page: it turns on insert sheets, takes the named list from its combo,
    // gives that list and the working state a set of five tabs, and fills three index-sheet
    // entries for pages 2 to 4 with fixed tab numbers.
    void SetUp() override
    {
        HostedPageTest::SetUp();
        if (HasFatalFailure())
            return;
        Set({{kIdInsertSheetCheck, 1}});
        // Applying the control rules after the check is set makes the named-list control usable,
        // and its value is then read on the next line.
        UpdateControlRules(nullptr, m_state);
        m_state->InterSheetListData_nCurrent = static_cast<SHORT>(GetItemValue(kIdNamedInsertList));
        ASSERT_TRUE(LoadNamedInsertList(nullptr, m_state));
        INTERSHEET_LIST* list = FindNamedInsertList(m_state, m_state->InterSheetListData_nCurrent);
        ASSERT_TRUE(list != nullptr && list->lpIndexPaper != nullptr);
        const INDEX_PAPER_SETTINGS five = {1033, 5, 34, 34, 10, 0};
        std::memcpy(list->lpIndexPaper, &five, sizeof five);
        // The list and the working state both hold a set of five tabs, so the second test's Cancel
        // can expect a count of 5 per set.
        SetIndexPaperSettings(m_state, list->lpIndexPaper);
        // Three index sheets with fixed tab numbers 3, 1 and 2.
        std::memset(m_state->InsertSheetEntries, 0, kMaxInsertSheets * sizeof(INTERSHEET_ENTRY));
        const char16_t* pages[] = {u"2", u"3", u"4"};
        const SHORT numbers[] = {3, 1, 2};
        for (SHORT i = 0; i < 3; ++i) {
            INTERSHEET_ENTRY& entry = m_state->InsertSheetEntries[i];
            CopyText(&entry.Page, pages[i]);
            entry.Type = kInsertBeforePage;
            entry.Tray = kInsertManualTray;
            entry.Binding = kInsertNoBinding;
            entry.Stat = kOptionAvailable;
            entry.PrnTabIndex = 1;
            entry.PrnTabIndexNo = numbers[i];
            // A TabIndexAutoNo of 0 marks each number as fixed; Numbers reports fixed numbers as
            // positive.
            entry.TabIndexAutoNo = 0;
        }
        // Only the first three entries count as part of the page list.
        m_state->InterSheetListData_PageListNum = 3;
        OpenPage(kCoversPage, CoverPageDlgProc);
        Notify(PSN_SETACTIVE);
        // Reset after the page opens, so that only the sheet changes caused by the dialog are
        // counted.
        s_sheetChanges = 0;
    }

    std::string TabsName(WORD tabs) const
    {
        for (WORD i = 0; i < m_state->lpTabIndexNum->wCount; ++i)
            if (Entry(m_state->lpTabIndexNum, i).wValue == tabs)
                return host::ToUtf8(Entry(m_state->lpTabIndexNum, i).szName);
        return "";
    }

    // The user clicks the button and does the steps in the dialog.
    void Click(const std::string& steps)
    {
        // The script is aimed at dialog 2720, the one the page's button opens.
        host::SetUserScript("dialog 2720\n" + steps);
        EXPECT_TRUE(host::ClickWindow(Control(kIdIndexPaperButton)));
        const auto failures = host::UserScriptFailures();
        // The message after << is built only when the expectation fails, so front() is read only
        // from a non-empty list.
        EXPECT_TRUE(failures.empty()) << failures.front();
    }

    std::vector<int> Numbers() const
    {
        std::vector<int> numbers;
        for (SHORT i = 0; i < 3; ++i) {
            const INTERSHEET_ENTRY& entry = m_state->InsertSheetEntries[i];
            // An automatic number is reported negated: an automatic 2 shows as -2, while a fixed 3
            // shows as 3.
            numbers.push_back(entry.PrnTabIndexNo * (entry.TabIndexAutoNo == 1 ? -1 : 1));   // negative: automatic
        }
        return numbers;
    }
};

TEST_F(IndexPaperButton, ANewTabCountNumbersTheIndexTabsAnewAfterOk)
{
    ASSERT_TRUE(IsWindowEnabled(Control(kIdIndexPaperButton)));
    // Going from five tabs per set to two changes the count, so after OK the three sheets are
    // numbered automatically.
    Click("  pick 2726 \"" + TabsName(2) + "\"\n  click 1\n");
    EXPECT_EQ(GetTabCountPerSet(m_state), 2);
    // Pages 2, 3 and 4 get the numbers 1, 2 and then 1 again after the wrap; all three become
    // automatic, so all three show as negative.
    EXPECT_EQ(Numbers(), (std::vector<int>{-1, -2, -1})) << "numbered by page from 1, wrapping after two";
    EXPECT_EQ(s_sheetChanges, 1);
}

TEST_F(IndexPaperButton, TheSameTabCountOrCancelLeavesTheNumbers)
{
    // Only a distance changes, so the fixed numbers stay, but the sheet is still told once.
    Click("  type 2729 \"20\"\n  click 1\n");
    EXPECT_EQ(Numbers(), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(s_sheetChanges, 1) << "the distances changed";
    // The working top margin now holds the typed 20.
    EXPECT_EQ(WORD{ m_state->TabTopMargin.wCurrent }, 20);

    // Cancel after picking two tabs leaves the numbers, the count of 5 per set and the change
    // counter as they were.
    Click("  pick 2726 \"" + TabsName(2) + "\"\n  click 2\n");
    EXPECT_EQ(Numbers(), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(GetTabCountPerSet(m_state), 5);
    EXPECT_EQ(s_sheetChanges, 1) << "Cancel tells the sheet nothing";
}
