// conflict_messages_test.cpp - the texts of the conflict messages: which conflicts each lists and how, the
// insert-sheet note, the message kept from the sheet's creation, the insert-sheet dialog's notice, and what a
// message that cannot be built does to the change.
#include "ui/core/rules/conflict_messages.h"

#include "ui/core/conflict_message_fixture.h"
#include "settings/store/list_group_records.h"
#include "ui/core/rules/conflict_report.h"
#include "ui/core/rules/prohibition_check.h"
#include "ui/core/rules/resolve_services.h"
#include "ui/pages/common/binding_margin.h"

#include <functional>

namespace {

constexpr WORD kTrayBefore = 1;
constexpr WORD kTrayAfter = 4;   // the manual-feed tray, which has a name of its own

std::string TextOf(const MessageText& text)
{
    return host::ToUtf8(text.get());
}

} // namespace

class ConflictMessagesTest : public ConflictMessageTest {
protected:
    void SetUp() override
    {
        ConflictMessageTest::SetUp();
        if (HasFatalFailure())
            return;
        // The standing of the controls the lists below rely on.
        ASSERT_EQ(IsRuleControlActive(kIdCopies), 1u);
        ASSERT_EQ(IsRuleControlActive(kIdPaperTray), 1u);
        ASSERT_EQ(IsRuleControlActive(kIdStaplePosition), 0u);
        ASSERT_EQ(IsRuleControlActive(kIdChapterCheck), 0u);
        ASSERT_EQ(IsRuleControlActive(kIdDither), 1u);
        ASSERT_EQ(IsRuleControlActive(kIdPrinterFonts), 1u);
        ASSERT_EQ(GetItemPage(kIdPaperFeedUnit), kDeviceOptionsPage);
    }

    // One entry of each kind a list can meet, in this order.
    static void EveryKind(RoundLists& lists)
    {
        const CONFLICT_ENTRY entries[] = {
            { kIdCopies,         0, nullptr, 12,          kReasonTwoConditions },     // a number
            { kIdPaperTray,    0, nullptr, kTrayAfter, kReasonTwoConditions },     // shown
            { kIdStaplePosition, 0, nullptr, 2,           kReasonTwoConditions },     // unseen
            { kIdChapterCheck,   0, nullptr, 0,           kReasonDeviceCheckBox },    // unseen, the engine's
            { kIdPaperFeedUnit,  0, nullptr, 2,           kReasonTwoConditions },     // the machine's
            { kIdDither,         0, nullptr, 2,           kReasonTwoConditions },     // kept by a resolve
            { kIdPrinterFonts,        0, nullptr, 0,           kReasonTwoConditions },     // kept by a resolve
        };
        for (const CONFLICT_ENTRY& e : entries)
            ASSERT_TRUE(AppendConflict(&lists.conflicts, e.wControl, e.wValue, e.wReason));
    }
};

TEST_F(ConflictMessagesTest, EachFilterListsItsConflictsWithTheCopiesAsANumber)
{
    RoundLists lists;
    EveryKind(lists);
    const std::string copies = Format(kIdsCopiesLine, Label(kIdCopies), 12);
    const std::string paper = SettingLine(kIdPaperTray, kTrayAfter);
    const std::string chapter = SettingLine(kIdChapterCheck, 0);
    const std::string unit = SettingLine(kIdPaperFeedUnit, 2);
    const std::string dither = SettingLine(kIdDither, 2);
    const std::string font = SettingLine(kIdPrinterFonts, 0);
    struct Case { ConflictFilter filter; std::string expected; };
    const Case cases[] = {
        { ConflictFilter::Shown,      copies + paper + chapter + unit + dither + font },
        { ConflictFilter::Constraint, copies + paper + unit + dither + font },
        { ConflictFilter::Pending,    copies + paper + unit },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.filter));
        MessageText text;
        EXPECT_TRUE(AppendConflictLines(&lists.conflicts, c.filter, &text));
        EXPECT_EQ(TextOf(text), c.expected);
    }
}

TEST_F(ConflictMessagesTest, ALongListGrowsTheTextAndKeepsEveryLine)
{
    RoundLists lists;
    std::string expected;
    for (int i = 0; i < 150; ++i) {   // more than the 100 entries a list starts with
        ASSERT_TRUE(AppendConflict(&lists.conflicts, kIdPaperTray, kTrayAfter, kReasonTwoConditions));
        expected += SettingLine(kIdPaperTray, kTrayAfter);
    }
    MessageText text(16);
    EXPECT_TRUE(AppendConflictLines(&lists.conflicts, ConflictFilter::Shown, &text));
    EXPECT_EQ(TextOf(text), expected);
}

TEST_F(ConflictMessagesTest, TheInsertSheetNoteNeedsNewlyProhibitedSheetsInAListTheUserCanSee)
{
    struct Case { bool shownConflict; bool entries; bool listEnabled; WORD newly; DWORD result; std::string text; };
    const Case cases[] = {
        { true,  true,  true,  1, 1, Res(kIdsInsertSheetsAlsoChanged) + Res(kIdsInsertSheetsProhibited) },
        { false, true,  true,  2, 1, Res(kIdsInsertSheetsProhibited) },
        { true,  false, true,  1, 0, "" },
        { true,  true,  false, 1, 0, "" },
        { true,  true,  true,  0, 0, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        RoundLists lists;
        ASSERT_TRUE(AppendConflict(&lists.conflicts, c.shownConflict ? kIdPaperTray : kIdStaplePosition, 2,
                                   kReasonTwoConditions));
        OneProhibitedInsertSheet(lists);
        lists.conflicts.wInsertSheets = c.newly;
        m_state->InterSheetListData_PageListNum = c.entries ? 1 : 0;
        SetControlRuleEnabled(kIdInsertSheetList, c.listEnabled ? 1 : 0);
        MessageText text;
        EXPECT_EQ(AppendInsertSheetNote(nullptr, m_state, &lists.changes, &lists.conflicts, &text), c.result);
        EXPECT_EQ(TextOf(text), c.text);
    }
}

TEST_F(ConflictMessagesTest, ThePendingMessageShowsOnceInTheCreationsModeWithoutTheKeptSettings)
{
    {
        RoundLists lists;
        EveryKind(lists);
        OneProhibitedInsertSheet(lists);
        SavePendingConflictMessage(nullptr, m_state, &lists.changes, &lists.conflicts);
    }
    ASSERT_EQ(m_state->PendingConflict, 1u);
    WORD modeWhileShown = 0xFFFF;
    host::OnWindowShown([&](HWND, const std::string&) { modeWhileShown = m_state->ResolveMode; });
    Answer(ModelCaption(), "ok");

    ShowPendingConflictMessage(nullptr, m_state);

    const std::string text = Res(kIdsOpeningChanged) + Format(kIdsCopiesLine, Label(kIdCopies), 12) +
                             SettingLine(kIdPaperTray, kTrayAfter) + SettingLine(kIdPaperFeedUnit, 2) +
                             Res(kIdsInsertSheetsAlsoChanged) + Res(kIdsInsertSheetsProhibited);
    EXPECT_EQ(Boxes(), std::vector<std::string>{ Box(ModelCaption(), text, kInformation) });
    EXPECT_EQ(modeWhileShown, kResolveCreation);
    EXPECT_EQ(m_state->ResolveMode, kResolveNone);
    EXPECT_EQ(m_state->PendingConflict, 0u);
    EXPECT_EQ(m_state->pPendingConflict, nullptr);

    // Shown once.
    host::ClearShownRecord();
    ShowPendingConflictMessage(nullptr, m_state);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(ConflictMessagesTest, APendingMessageOfOnlyKeptSettingsShowsNothingOrTheNoteAlone)
{
    for (bool insertSheets : { false, true }) {
        SCOPED_TRACE(insertSheets);
        {
            RoundLists lists;
            for (WORD control : { kIdDither, kIdPrinterFonts, kIdImageValue })
                ASSERT_TRUE(AppendConflict(&lists.conflicts, control, 1, kReasonTwoConditions));
            m_state->InterSheetListData_PageListNum = 0;
            if (insertSheets)
                OneProhibitedInsertSheet(lists);
            SavePendingConflictMessage(nullptr, m_state, &lists.changes, &lists.conflicts);
        }
        host::ClearShownRecord();
        if (insertSheets)
            Answer(ModelCaption(), "ok");
        ShowPendingConflictMessage(nullptr, m_state);
        if (insertSheets)
            EXPECT_EQ(Boxes(), std::vector<std::string>{ Box(ModelCaption(), Res(kIdsInsertSheetsProhibited),
                                                             kInformation) });
        else
            EXPECT_TRUE(Boxes().empty());
        EXPECT_EQ(m_state->ResolveMode, kResolveNone);
    }
}

TEST_F(ConflictMessagesTest, TheInsertSheetDialogNamesTheFieldsItsPreparationChanged)
{
    auto* area = reinterpret_cast<INSERT_EDIT_AREA*>(m_state->InsertEditArea);
    ASSERT_NE(area, nullptr);
    ASSERT_NE(m_state->InsertSheetEntries, nullptr);
    m_state->InterSheetListData_PageListNum = 1;
    Set({ { kIdInsertPrintKind, 2 }, { kIdInsertTray, 1 }, { kIdInsertBinding, 1 }, { kIdInsertIndexPaper, 0 } });
    const std::string caption = Res(kIdsInsertSheetCaption);

    struct Case { BYTE mode; DWORD tray, kind, binding, index; WORD printKind; std::string lines; bool shown; };
    const Case cases[] = {
        { kInsertEditChange, 1, 1, 1, 1, 2,
          SettingLine(kIdInsertPrintKind, 2) + SettingLine(kIdInsertTray, 1) + SettingLine(kIdInsertIndexPaper, 0),
          true },   // the binding only matters for an insert printed on both sides
        { kInsertEditChange, 0, 0, 1, 0, 3, SettingLine(kIdInsertBinding, 1), true },
        { kInsertEditChange, 0, 0, 0, 0, 3, "", false },
        { kInsertEditAdd,    1, 1, 1, 1, 3, "", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        area->Mode = c.mode;
        area->TrayChanged = c.tray;
        area->PrintKindChanged = c.kind;
        area->BindingChanged = c.binding;
        area->IndexPaperChanged = c.index;
        SetItemValue(kIdInsertPrintKind, c.printKind);
        m_state->WarningPending = 1;
        host::ClearShownRecord();
        if (c.shown)
            Answer(caption, "ok");
        ShowInsertSheetConflict(nullptr, m_state);
        if (c.shown)
            EXPECT_EQ(Boxes(), std::vector<std::string>{
                                   Box(caption, Res(kIdsInsertFieldsProhibited) + c.lines, kInformation) });
        else
            EXPECT_TRUE(Boxes().empty());
        EXPECT_EQ(m_state->WarningPending, 0u);

        // Without the pending flag nothing is shown again.
        host::ClearShownRecord();
        ShowInsertSheetConflict(nullptr, m_state);
        EXPECT_TRUE(Boxes().empty());
    }
}

TEST_F(ConflictMessagesTest, TheMarginWarningIsOwedOnceAndShownOnlyWhenThereIsOne)
{
    m_state->WarningPending = 1;
    ShowPendingMarginWarning(nullptr, m_state);
    EXPECT_EQ(m_state->WarningPending, 0u);
    EXPECT_TRUE(Boxes().empty()) << "no margin was changed";
}

// A message whose text the heap refuses refuses the change: no box, and every setting as before it.
TEST_F(ConflictMessagesTest, AMessageThatCannotBeBuiltRefusesTheChange)
{
    struct Case {
        const char* name;
        WORD control, previous, next;
        std::function<void(UI_STATE*, RoundLists&)> prepare;
        std::function<std::string()> caption;
        const char* answer;
        bool recall;
        bool refuses;                                 // refused even with its box
        bool trayMoves = true;                       // the change takes the paper tray along
    };
    const auto none = [](UI_STATE*, RoundLists&) {};
    const auto labelled = [](WORD control) { return [=] { return Format(kIdsConflictCaption, Label(control)); }; };
    const auto fixed = [](UINT id) { return [=] { return Res(id); }; };
    const Case cases[] = {
        { "radio", 107, 1, 2, none, labelled(107), "ok", false, false },
        { "question", kIdLayoutCheck, 0, 1, none, labelled(kIdLayoutCheck), "yes", false, false },
        { "stored paper", kIdOriginalSize, 8, 9, [](UI_STATE*, RoundLists& l) { l.changes.dwStoredPaper = 1; },
          fixed(kIdsStoredPaperCaption), "yes", false, false },
        { "binding margin", 2315, 0, 1, [](UI_STATE* s, RoundLists&) { s->ChangedItemsPage = kBindingMarginDialog; },
          fixed(kIdsBindingMarginCaption), "ok", false, false },
        { "insert defaults", kIdNamedListSides, 0, 1,
          [](UI_STATE* s, RoundLists&) { s->ChangedItemsPage = kInsertDefaultsDialog; },
          fixed(kIdsInsertDefaultsCaption), "ok", false, false },
        { "raster graphics", kIdRasterMode, 2, 1, none, labelled(kIdRasterMode), "ok", false, false },
        { "round limit", kIdLayoutCheck, 0, 1,
          [](UI_STATE*, RoundLists& l) { l.conflicts.wOutcome = kOutcomeRoundLimit; }, [] { return ModelCaption(); },
          "ok", false, true },
        { "insert-sheet note", kIdLayoutCheck, 0, 1,
          [this](UI_STATE*, RoundLists& l) {
              l.conflicts.wConflictCount = 0;   // nothing else to say
              OneProhibitedInsertSheet(l);
          },
          [] { return host::ToUtf8(Label(kIdLayoutCheck)); }, "ok", false, false, false },
        { "recall", kIdCopies, 1, 4, none, fixed(kIdsRecallCaption), "ok", true, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Run 0 goes without a failure: it caches the resource texts, so that the failures after it fall on the
        // message's own buffers.
        unsigned nth = 0;
        for (;; ++nth) {
            ASSERT_LT(nth, 20u) << "the box never showed";
            RoundLists lists;
            SetItemValue(c.control, c.next);
            SetItemValue(kIdPaperTray, kTrayBefore);
            if (c.recall) {
                lists.Appended(c.control, c.next);
                lists.changes.pEntries[0].wPrevious = c.previous;
            } else {
                lists.Captured(c.control, c.previous, c.next);
            }
            ASSERT_TRUE(AppendConflict(&lists.conflicts, kIdPaperTray, kTrayAfter, kReasonTwoConditions));
            m_state->ChangedItemsPage = 0;
            m_state->InterSheetListData_PageListNum = 0;
            c.prepare(m_state, lists);
            m_state->ResolveMode = c.recall ? kResolveRecall : kResolveNone;
            Answer(c.caption(), c.answer);
            host::ClearShownRecord();
            if (nth > 0)
                host::InjectFault(host::Fault::GlobalAlloc, nth);
            if (c.recall)
                ReportRecalledChanges(nullptr, m_state, &lists.changes, &lists.conflicts);
            else
                ReportResolvedChanges(nullptr, m_state, c.control, &lists.changes, &lists.conflicts);
            host::ClearFaults();
            m_state->ResolveMode = kResolveNone;
            const bool shown = !Boxes().empty();
            const bool applied = shown && !c.refuses;
            EXPECT_EQ(GetItemValue(c.control), applied ? c.next : c.previous) << "run " << nth;
            EXPECT_EQ(GetItemValue(kIdPaperTray), applied && c.trayMoves ? kTrayAfter : kTrayBefore) << "run " << nth;
            if (nth == 0)
                ASSERT_TRUE(shown) << "without a failure the box shows";
            else if (shown)
                break;   // the failure came after the message, or never
        }
        EXPECT_GT(nth, 1u) << "no buffer of the message failed";
    }
}
