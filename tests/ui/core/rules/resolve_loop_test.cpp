// resolve_loop_test.cpp - the constraint engine's drivers on a fully built sheet: what a user's change reads
// from the page, the rounds and their limit, the merge and the two sorts, the protected values, and a resolve
// that runs out of memory. The messages are answered through the headless user interface.
#include "ui/core/rules/resolve_loop.h"

#include "host/faults.h"
#include "host/ui.h"
#include "settings/strings/product_names.h"
#include "settings/strings/res_strings.h"
#include "settings/strings/string_ids.h"
#include "support/shown_boxes.h"
#include "ui/core/built_sheet_fixture.h"
#include "ui/core/constraint_lists.h"
#include "ui/core/control_ids.h"
#include "ui/core/rules/conflict_report.h"
#include "ui/core/rules/item_table.h"
#include "ui/core/rules/prohibition_check.h"
#include "ui/core/rules/prohibition_tables.h"
#include "ui/core/rules/resolve_services.h"
#include "ui/core/rules/saved_values.h"
#include "win/commctrl.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using Conflict = RoundLists::Conflict;
using Conflicts = std::vector<Conflict>;

std::string Narrow(const std::u16string& text)
{
    std::string out;
    for (char16_t c : text)
        out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}

class ResolveLoop : public BuiltSheetTest {
protected:
    void SetUp() override
    {
        BuiltSheetTest::SetUp();
        if (HasFatalFailure())
            return;
        InitResStrings();   // the sheet holds its reference on the texts while it is open
        host::ClearShownRecord();
        host::OnUserScriptFailure([](const std::string& failure) { ADD_FAILURE() << failure; });
        m_page = CreateWindowExW(0, u"Static", u"", WS_POPUP, 0, 0, 400, 300, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(m_page, nullptr);
        m_state->CurrentDialogId = 100;
    }

    void TearDown() override
    {
        if (m_page != nullptr)
            DestroyWindow(m_page);
        host::ClearUserScript();
        host::OnUserScriptFailure(nullptr);
        host::ClearFaults();
        TermResStrings();
        BuiltSheetTest::TearDown();
    }

    // A control of the page as the page's template would make it.
    HWND Control(WORD id, const char16_t* cls, DWORD style = 0)
    {
        const HWND control = CreateWindowExW(0, cls, u"", WS_CHILD | WS_VISIBLE | style, 0, 0, 100, 20, m_page,
                                             reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr, nullptr);
        EXPECT_NE(control, nullptr);
        return control;
    }

    // A combo that lists the options of the control's list a user may pick, with the working value selected.
    HWND Combo(WORD id)
    {
        const HWND combo = Control(id, u"ComboBox", CBS_DROPDOWNLIST);
        const ITEM_LIST* list = List(id);
        for (WORD i = 0; list != nullptr && i < list->wCount; ++i) {
            const ITEM_LIST_ENTRY entry = Entry(list, i);
            if (entry.wState == kOptionAvailable)
                SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.szName));
        }
        return combo;
    }

    // The user picks the option by name, as a click in the open list does.
    void Pick(HWND combo, const std::u16string& name)
    {
        const LRESULT at = SendMessageW(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                        reinterpret_cast<LPARAM>(name.c_str()));
        ASSERT_GE(at, 0);
        SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(at), 0);
    }

    // One rule of two conditions, rotated for each member: the first condition is the member that finds it.
    void UseRules(std::initializer_list<PROHIBITION_RULE<2>> rules)
    {
        m_rows2.assign(rules.begin(), rules.end());
        m_rows2.push_back({});
        Use({ m_rows2.data(), m_empty3, m_empty4, m_empty5 });
    }

    static PROHIBITION_RULE<2> Rule(WORD c, WORD v, WORD partner, WORD value, WORD yield, WORD yieldValue)
    {
        return { { { c, static_cast<SHORT>(v) }, { partner, static_cast<SHORT>(value) } }, yield, yieldValue };
    }

    // Two listed values of a list other than its working one.
    std::pair<WORD, WORD> OtherValues(WORD control)
    {
        const ITEM_LIST* list = List(control);
        std::vector<WORD> values;
        for (WORD i = 0; list != nullptr && i < list->wCount; ++i) {
            const ITEM_LIST_ENTRY entry = Entry(list, i);
            if (entry.wValue != list->wCurrent && entry.wState == kOptionAvailable)
                values.push_back(entry.wValue);
        }
        EXPECT_GE(values.size(), 2u) << control;
        return values.size() >= 2 ? std::make_pair(values[0], values[1]) : std::make_pair(WORD{ 0 }, WORD{ 0 });
    }

    std::u16string NameOf(WORD control, WORD value)
    {
        const ITEM_LIST* list = List(control);
        for (WORD i = 0; list != nullptr && i < list->wCount; ++i) {
            const ITEM_LIST_ENTRY entry = Entry(list, i);
            if (entry.wValue == value) {
                WCHAR name[std::size(entry.szName) + 1] = {};
                std::memcpy(name, entry.szName, sizeof entry.szName);
                return name;
            }
        }
        return u"";
    }

    // The caption of the messages about a change of the control.
    static std::string Caption(WORD control)
    {
        WCHAR caption[256] = {};
        wsprintfW(caption, GetResString(kIdsConflictCaption), GetItemLabel(control));
        return Narrow(caption);
    }

    // Every value of the item table, by control.
    std::map<WORD, WORD> Values() const
    {
        std::map<WORD, WORD> values;
        const UI_ITEM* rows = GetUiItemRows();
        for (WORD i = 0; i < GetUiTableCounts().wItems; ++i) {
            if (ItemCarriesValue(rows[i].wKind))
                values[rows[i].wControl] = GetItemValue(rows[i].wControl);
        }
        return values;
    }

    // The boxes shown so far, as the record writes them.
    static std::vector<std::string> Boxes() { return ShownBoxes(); }

    HWND m_page = nullptr;
    std::vector<PROHIBITION_RULE<2>> m_rows2;
    PROHIBITION_RULE<3> m_empty3[1] = {};
    PROHIBITION_RULE<4> m_empty4[1] = {};
    PROHIBITION_RULE<5> m_empty5[1] = {};
};

TEST_F(ResolveLoop, AChangeThatBreaksNoRuleIsAppliedWithoutAMessage)
{
    UseRules({});
    const HWND combo = Combo(kIdPaperTray);
    const auto [tray, unused] = OtherValues(kIdPaperTray);
    Pick(combo, NameOf(kIdPaperTray, tray));
    const std::map<WORD, WORD> before = Values();

    ResolveControlChange(m_page, m_state, kIdPaperTray);

    EXPECT_TRUE(Boxes().empty());
    std::map<WORD, WORD> expected = before;
    expected[kIdPaperTray] = tray;
    EXPECT_EQ(Values(), expected);
    EXPECT_EQ(m_state->ResolveMode, kResolveNone);
}

TEST_F(ResolveLoop, TheNewValueIsReadFromThePageByTheControlsKindAndJunkKeepsThePreviousOne)
{
    const HWND combo = Combo(kIdPaperTray);
    const HWND check = Control(kIdStapleCheck, u"Button", BS_AUTOCHECKBOX);
    const HWND copies = Control(kIdCopies, u"Edit");
    const WORD tray = GetItemValue(kIdPaperTray);
    const WORD staple = GetItemValue(kIdStapleCheck);
    const WORD copiesBefore = GetItemValue(kIdCopies);

    struct Case {
        const char* what;
        std::function<void()> act;
        WORD control;
        WORD expected;
    };
    const auto [otherTray, unused] = OtherValues(kIdPaperTray);
    const Case cases[] = {
        { "combo text names an option", [&] { Pick(combo, NameOf(kIdPaperTray, otherTray)); }, kIdPaperTray,
          otherTray },
        { "combo text names none", [&] { SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(-1), 0); },
          kIdPaperTray, tray },
        { "check box", [&] { SendMessageW(check, BM_SETCHECK, staple ? BST_UNCHECKED : BST_CHECKED, 0); },
          kIdStapleCheck, static_cast<WORD>(staple ? 0 : 1) },
        { "number", [&] { SetWindowTextW(copies, u"7"); }, kIdCopies, 7 },
        { "no number", [&] { SetWindowTextW(copies, u"seven"); }, kIdCopies, copiesBefore },
        { "negative number", [&] { SetWindowTextW(copies, u"-3"); }, kIdCopies, copiesBefore },
    };
    for (const Case& c : cases) {
        SetItemValue(kIdPaperTray, tray);
        SetItemValue(kIdStapleCheck, staple);
        SetItemValue(kIdCopies, copiesBefore);
        c.act();
        CHANGE_LIST changes = {};
        ASSERT_TRUE(CaptureChangedValues(m_page, m_state, c.control, &changes)) << c.what;
        ASSERT_GE(changes.wCount, 1) << c.what;
        EXPECT_EQ(changes.pEntries[0].wControl, c.control) << c.what;
        EXPECT_EQ(changes.pEntries[0].wNew, c.expected) << c.what;
        EXPECT_EQ(GetItemValue(c.control), c.expected) << c.what << ": the value is stored at once";
        EXPECT_EQ(changes.wCapturedCount, changes.wCount) << c.what;
        FreeChangeList(&changes);
    }
}

TEST_F(ResolveLoop, ADefaultsButtonPutsItsPagesSettingsBackAndListsWhatMoved)
{
    const auto [tray, unused] = OtherValues(kIdPaperTray);
    const WORD trayDefault = GetItemDefaultValue(kIdPaperTray);
    ASSERT_NE(tray, trayDefault);
    SetItemValue(kIdPaperTray, tray);
    SetItemValue(kIdCopies, 5);

    CHANGE_LIST changes = {};
    ASSERT_TRUE(CaptureChangedValues(m_page, m_state, kIdSetupDefaults, &changes));
    std::map<WORD, std::pair<WORD, WORD>> listed;
    for (WORD i = 0; i < changes.wCount; ++i)
        listed[changes.pEntries[i].wControl] = { changes.pEntries[i].wPrevious, changes.pEntries[i].wNew };
    FreeChangeList(&changes);

    EXPECT_EQ(listed[kIdPaperTray], std::make_pair(tray, trayDefault));
    EXPECT_EQ(listed[kIdCopies], std::make_pair(WORD{ 5 }, GetItemDefaultValue(kIdCopies)));
    EXPECT_EQ(GetItemValue(kIdPaperTray), trayDefault);
    for (const auto& [control, values] : listed)
        EXPECT_NE(values.first, values.second) << control << ": only settings that moved are listed";
    EXPECT_EQ(listed.count(kIdFinishingCheck), 0u) << "the finishing page has its own defaults button";
}

TEST_F(ResolveLoop, MergeKeepsTheLaterValueInTheFirstPlaceAndDropsWhatChangesNothing)
{
    Set({ {kIdPaperTray, 1}, {kIdPaperType, 1}, {kIdOutputTray, 1} });
    RoundLists lists;
    for (const Conflict& c : Conflicts{ {kIdPaperType, 3, 2}, {kIdPaperTray, 2, 3}, {kIdPaperType, 4, 5},
                                        {kIdOutputTray, 1, 2}, {kIdPaperTray, 1, 4} })
        ASSERT_TRUE(AppendConflict(&lists.conflicts, std::get<0>(c), std::get<1>(c), std::get<2>(c)));
    MergeConflicts(&lists.conflicts);
    // The paper tray ends at its current value and goes; the output tray never left it.
    EXPECT_EQ(lists.Conflicts(), (Conflicts{ {kIdPaperType, 4, 5} }));
}

TEST_F(ResolveLoop, SortsKeepOneEntryPerControlAndTheOverrideDropsWhatCameBefore)
{
    struct Case {
        const char* what;
        WORD changed;
        WORD userValue;
        Conflicts conflicts;
        Conflicts expected;
    };
    const Case cases[] = {
        { "no override: all, sorted, last of each run", 0, 0,
          { {139, 1, 3}, {120, 2, 3}, {139, 2, 4}, {122, 5, 3} }, { {120, 2, 3}, {122, 5, 3}, {139, 2, 4} } },
        { "an override of reason 4 starts at the first reason 4", 120, 7,
          { {139, 1, 3}, {122, 5, 4}, {131, 2, 3}, {120, 1, 4} }, { {120, 1, 4}, {122, 5, 4}, {131, 2, 3} } },
        { "a reason 2 after the override ends the scan: no override", 120, 7,
          { {139, 1, 3}, {120, 1, 4}, {131, 2, 2} }, { {120, 1, 4}, {131, 2, 2}, {139, 1, 3} } },
        { "the user's own value is no override", 120, 1,
          { {139, 1, 3}, {120, 1, 4} }, { {120, 1, 4}, {139, 1, 3} } },
    };
    for (const Case& c : cases) {
        RoundLists lists;
        if (c.changed != 0)
            lists.Captured(c.changed, 0, c.userValue);
        for (const Conflict& conflict : c.conflicts)
            ASSERT_TRUE(AppendConflict(&lists.conflicts, std::get<0>(conflict), std::get<1>(conflict),
                                       std::get<2>(conflict)));
        ASSERT_TRUE(AppendPartner(&lists.conflicts, 139, 1));
        ASSERT_TRUE(AppendPartner(&lists.conflicts, 120, 2));
        ASSERT_TRUE(AppendPartner(&lists.conflicts, 139, 3));
        if (c.changed == 0)
            SortConflicts(&lists.conflicts);
        else
            SortConflictsFromOverride(c.changed, &lists.changes, &lists.conflicts);
        EXPECT_EQ(lists.Conflicts(), c.expected) << c.what;
        EXPECT_EQ(lists.Partners(), (std::vector<std::pair<WORD, WORD>>{ {120, 2}, {139, 3} })) << c.what;
    }
}

TEST_F(ResolveLoop, AClashAskedAboutIsAppliedOnYesAndUndoneOnNo)
{
    // Two-sided printing from this tray is not possible: the tray gives way.
    const auto [tray, other] = OtherValues(kIdPaperTray);
    UseRules({ Rule(kIdDuplexCheck, 1, kIdPaperTray, tray, kIdPaperTray, other),
               Rule(kIdPaperTray, tray, kIdDuplexCheck, 1, kIdPaperTray, other) });
    const HWND check = Control(kIdDuplexCheck, u"Button", BS_AUTOCHECKBOX);
    const std::string caption = Caption(kIdDuplexCheck);

    for (const char* answer : { "no", "yes" }) {
        Set({ {kIdPaperTray, tray}, {kIdDuplexCheck, 0} });
        SendMessageW(check, BM_SETCHECK, BST_CHECKED, 0);
        const std::map<WORD, WORD> before = Values();
        host::ClearShownRecord();
        host::SetUserScript("box \"" + caption + "\"\n  answer " + answer + "\n");
        ResolveControlChange(m_page, m_state, kIdDuplexCheck);
        EXPECT_TRUE(host::UserScriptFailures().empty()) << answer << ::testing::PrintToString(host::UserScriptFailures());
        ASSERT_EQ(Boxes().size(), 1u) << answer;
        EXPECT_NE(Boxes()[0].find(Narrow(NameOf(kIdPaperTray, other))), std::string::npos) << Boxes()[0];
        EXPECT_NE(Boxes()[0].find(" 0x00000044 "), std::string::npos) << "a question: " << Boxes()[0];
        std::map<WORD, WORD> expected = before;
        if (std::string(answer) == "yes") {
            expected[kIdDuplexCheck] = 1;
            expected[kIdPaperTray] = other;
        }
        EXPECT_EQ(Values(), expected) << answer;
        EXPECT_EQ(SendMessageW(check, BM_GETCHECK, 0, 0), expected[kIdDuplexCheck] ? BST_CHECKED : BST_UNCHECKED)
            << answer << ": the page shows the value kept";
    }
}

TEST_F(ResolveLoop, RulesThatNeverSettleStopAtTheRoundLimitAndApplyNothing)
{
    // With copies at 2 two check boxes chase each other for ever.
    constexpr WORD kFirst = 142;
    constexpr WORD kSecond = kIdConfidentialCheck;
    Set({ {kFirst, 0}, {kSecond, 0} });
    UseRules({ Rule(kIdCopies, 2, kFirst, 0, kFirst, 1),
               Rule(kFirst, 1, kSecond, 0, kSecond, 1),
               Rule(kSecond, 1, kFirst, 1, kFirst, 0),
               Rule(kFirst, 0, kSecond, 1, kSecond, 0) });
    const HWND copies = Control(kIdCopies, u"Edit");
    SetWindowTextW(copies, u"2");
    const std::map<WORD, WORD> before = Values();
    const std::string caption = Narrow(GetModelName()) + " " + Narrow(GetPdlName());
    host::SetUserScript("box \"" + caption + "\"\n  answer ok\n");

    ResolveControlChange(m_page, m_state, kIdCopies);

    EXPECT_TRUE(host::UserScriptFailures().empty());
    ASSERT_EQ(Boxes().size(), 1u);
    const std::string text = Narrow(GetResString(kIdsRoundLimitChange));
    EXPECT_NE(Boxes()[0].find(text.substr(0, text.find('\n'))), std::string::npos) << Boxes()[0];
    EXPECT_EQ(Values(), before);
}

TEST_F(ResolveLoop, ControlsThatAChangeEnablesAreDrawnIntoIt)
{
    // Switching finishing on switches the layout off (a second entry) and enables the finishing controls; a
    // rule that one of them, unchanged, holds with the copies then fires.
    Set({ {kIdFinishingCheck, 0}, {kIdLayoutCheck, 1}, {kIdCopies, 1} });
    UpdateControlRules(nullptr, m_state);
    ASSERT_FALSE(IsRuleControlActive(kIdOneSheetCheck));
    UseRules({ Rule(kIdFinishingCheck, 1, kIdLayoutCheck, 1, kIdLayoutCheck, 0),
               Rule(kIdOneSheetCheck, 0, kIdCopies, 1, kIdCopies, 6) });
    const HWND check = Control(kIdFinishingCheck, u"Button", BS_AUTOCHECKBOX);
    SendMessageW(check, BM_SETCHECK, BST_CHECKED, 0);
    host::SetUserScript("box\n  answer yes\n");

    ResolveControlChange(m_page, m_state, kIdFinishingCheck);

    EXPECT_TRUE(host::UserScriptFailures().empty()) << ::testing::PrintToString(host::UserScriptFailures());
    EXPECT_EQ(GetItemValue(kIdFinishingCheck), 1);
    EXPECT_EQ(GetItemValue(kIdLayoutCheck), 0);
    EXPECT_EQ(GetItemValue(kIdCopies), 6);
}

// One-sheet finishing changes the papers a sheet can take: a round that switches it on stands alone, and the
// papers join the change, so that the rules of the papers are checked in the next round.
class PaperDrawingRound : public ResolveLoop {
protected:
    void SetUp() override
    {
        ResolveLoop::SetUp();
        if (HasFatalFailure())
            return;
        Set({ {kIdFinishingCheck, 1}, {kIdOneSheetCheck, 0}, {kIdConfidentialCheck, 0}, {kIdCopies, 1} });
        UpdateControlRules(nullptr, m_state);
        ASSERT_TRUE(IsRuleControlActive(kIdOneSheetCheck));
    }

    // The user types 2 copies and answers every box with yes.
    void TypeTwoCopies()
    {
        const HWND copies = Control(kIdCopies, u"Edit");
        SetWindowTextW(copies, u"2");
        host::SetUserScript("box\n  answer yes\n");
        ResolveControlChange(m_page, m_state, kIdCopies);
        EXPECT_TRUE(host::UserScriptFailures().empty()) << ::testing::PrintToString(host::UserScriptFailures());
        EXPECT_EQ(GetItemValue(kIdCopies), 2);
        EXPECT_EQ(GetItemValue(kIdOneSheetCheck), 1);
    }
};

TEST_F(PaperDrawingRound, DropsTheRoundsOtherConflicts)
{
    // Both rules fire in the first round; the confidential one holds only while one-sheet finishing is off, so
    // once the round is filtered down to one-sheet finishing it never fires again.
    UseRules({ Rule(kIdCopies, 2, kIdOneSheetCheck, 0, kIdOneSheetCheck, 1),
               Rule(kIdCopies, 2, kIdOneSheetCheck, 0, kIdConfidentialCheck, 1) });
    TypeTwoCopies();
    EXPECT_EQ(GetItemValue(kIdConfidentialCheck), 0);
}

TEST_F(PaperDrawingRound, DrawsTheOriginalPaperIntoTheChange)
{
    // The second rule is found only through the original paper, which nobody changed: it fires because the
    // round that switched one-sheet finishing on drew the paper in.
    const WORD original = GetItemValue(kIdOriginalSize);
    UseRules({ Rule(kIdCopies, 2, kIdOneSheetCheck, 0, kIdOneSheetCheck, 1),
               Rule(kIdOriginalSize, original, kIdConfidentialCheck, 0, kIdConfidentialCheck, 1) });
    TypeTwoCopies();
    EXPECT_EQ(GetItemValue(kIdConfidentialCheck), 1);
    EXPECT_EQ(GetItemValue(kIdOriginalSize), original);
}

TEST_F(ResolveLoop, TheProtectedValuesStayUnlessTheUserChangedThem)
{
    // A copies change that the rules answer by moving the dithering, which the engine never moves by itself;
    // the user's own change of the dithering stands.
    const WORD dither = GetItemValue(kIdDither);
    const WORD otherDither = dither == 1 ? 3 : 1;
    UseRules({ Rule(kIdCopies, 3, kIdDither, dither, kIdDither, otherDither) });
    const HWND copies = Control(kIdCopies, u"Edit");
    SetWindowTextW(copies, u"3");
    host::SetUserScript("box\n  answer yes\n");
    ResolveControlChange(m_page, m_state, kIdCopies);
    EXPECT_EQ(GetItemValue(kIdCopies), 3);
    EXPECT_EQ(GetItemValue(kIdDither), dither);

    Set({ {kIdCopies, 1} });
    const HWND radio = Control(kIdDitherLast, u"Button", BS_AUTORADIOBUTTON);
    SendMessageW(radio, BM_SETCHECK, BST_CHECKED, 0);
    const WORD chosen = static_cast<WORD>(GetRadioButtonValue(kIdDitherLast));
    host::SetUserScript("box\n  answer yes\n");
    ResolveControlChange(m_page, m_state, kIdDitherLast);
    EXPECT_EQ(GetItemValue(kIdDither), chosen) << "the user's own change of a protected value stands";
}

TEST_F(ResolveLoop, AResolveThatRunsOutOfMemoryRefusesTheChangeWhole)
{
    const auto [tray, other] = OtherValues(kIdPaperTray);
    UseRules({ Rule(kIdDuplexCheck, 1, kIdPaperTray, tray, kIdPaperTray, other),
               Rule(kIdPaperTray, tray, kIdDuplexCheck, 1, kIdPaperTray, other) });
    const HWND check = Control(kIdDuplexCheck, u"Button", BS_AUTOCHECKBOX);

    // Count the allocations of one whole resolve, then fail each in turn.
    Set({ {kIdPaperTray, tray}, {kIdDuplexCheck, 0} });
    SendMessageW(check, BM_SETCHECK, BST_CHECKED, 0);
    host::SetUserScript("box\n  answer yes\n");
    host::InjectFault(host::Fault::GlobalAlloc, 1000000);
    ResolveControlChange(m_page, m_state, kIdDuplexCheck);
    ASSERT_EQ(GetItemValue(kIdPaperTray), other) << "without a failure the change goes through";
    const unsigned calls = 1000000 - host::FaultCountdown(host::Fault::GlobalAlloc);
    host::ClearFaults();
    ASSERT_GT(calls, 2u);

    for (unsigned nth = 1; nth <= calls; ++nth) {
        Set({ {kIdPaperTray, tray}, {kIdDuplexCheck, 0} });
        SendMessageW(check, BM_SETCHECK, BST_CHECKED, 0);
        const std::map<WORD, WORD> before = Values();
        host::SetUserScript("box\n  answer yes\n");
        host::InjectFault(host::Fault::GlobalAlloc, nth);
        ResolveControlChange(m_page, m_state, kIdDuplexCheck);
        host::SetUserScript("");
        host::ClearFaults();
        const std::map<WORD, WORD> after = Values();
        // Either the whole change went through (the failed block was not needed for it) or none of it did.
        const bool applied = after.at(kIdDuplexCheck) == 1;
        std::map<WORD, WORD> expected = before;
        if (applied) {
            expected[kIdDuplexCheck] = 1;
            expected[kIdPaperTray] = other;
        }
        EXPECT_EQ(after, expected) << "allocation " << nth;
        EXPECT_EQ(SendMessageW(check, BM_GETCHECK, 0, 0), applied ? BST_CHECKED : BST_UNCHECKED) << nth;
        EXPECT_EQ(m_state->ResolveMode, kResolveNone) << nth;
    }
}

TEST_F(ResolveLoop, TheSheetsOpeningKeepsItsMessageForTheFirstPage)
{
    const auto [tray, other] = OtherValues(kIdPaperTray);
    Set({ {kIdPaperTray, tray}, {kIdDuplexCheck, 1} });
    UseRules({ Rule(kIdDuplexCheck, 1, kIdPaperTray, tray, kIdPaperTray, other),
               Rule(kIdPaperTray, tray, kIdDuplexCheck, 1, kIdPaperTray, other) });

    ResolveInitialSettings(nullptr, m_state);

    EXPECT_TRUE(Boxes().empty()) << "nothing is shown while the sheet is made";
    EXPECT_EQ(GetItemValue(kIdPaperTray), other) << "the opening's conflicts are applied";
    EXPECT_EQ(GetItemValue(kIdDuplexCheck), 1);
    EXPECT_EQ(m_state->ResolveMode, kResolveNone);
    ASSERT_EQ(m_state->PendingConflict, 1u);
    const std::string caption = Narrow(GetModelName()) + " " + Narrow(GetPdlName());
    host::SetUserScript("box \"" + caption + "\"\n  answer ok\n");
    ShowPendingConflictMessage(m_page, m_state);
    ShowPendingConflictMessage(m_page, m_state);
    EXPECT_TRUE(host::UserScriptFailures().empty());
    ASSERT_EQ(Boxes().size(), 1u) << "shown once";
    EXPECT_NE(Boxes()[0].find(Narrow(NameOf(kIdPaperTray, other))), std::string::npos) << Boxes()[0];
    EXPECT_EQ(m_state->PendingConflict, 0u);
}

}  // namespace
