// conflict_report_test.cpp - the end of a resolve as the user meets it: which box a change brings, what it
// says, and whether the change is then in the settings or the settings are as they were before it.
#include "ui/core/rules/conflict_report.h"

#include "ui/core/conflict_message_fixture.h"
#include "ui/core/rules/conflict_messages.h"
#include "settings/store/settings_store.h"
#include "ui/core/state/named_insert_lists.h"
#include "ui/core/rules/prohibition_check.h"
#include "ui/core/rules/resolve_services.h"
#include "ui/pages/common/preview_pictures.h"

#include <cstring>
#include <functional>

namespace {

// The trays the tests move the paper tray between.
constexpr WORD kTrayBefore = 1;
constexpr WORD kTrayAfter = 4;   // the manual-feed tray, which has a name of its own
constexpr WORD kMarginEqual = 2315;   // a check box of the binding-margin dialog

} // namespace

class ConflictReportTest : public ConflictMessageTest {
protected:
    void SetUp() override
    {
        ConflictMessageTest::SetUp();
        if (HasFatalFailure())
            return;
        SetItemValue(kIdPaperTray, kTrayBefore);
        ASSERT_EQ(IsRuleControlActive(kIdPaperTray), 1u);
        ASSERT_STRNE(host::ToUtf8(Name(kIdPaperTray, kTrayAfter)).c_str(), "");
    }

    // A change of the control from one value to another that moves the paper tray. The control still shows
    // the user's value: a refused change must put the one from before back.
    void Change(RoundLists& lists, WORD control, WORD previous, WORD next)
    {
        SetItemValue(control, next);
        lists.Captured(control, previous, next);
        ASSERT_TRUE(AppendConflict(&lists.conflicts, kIdPaperTray, kTrayAfter, kReasonTwoConditions));
    }
};

TEST_F(ConflictReportTest, EachOutcomeShowsItsBoxAndAppliesOrRestoresTheChange)
{
    constexpr WORD kLayout = kIdLayoutCheck;          // a check box of the setup page
    constexpr WORD kLandscape = 107;                  // a radio button of the setup page
    struct Case {
        const char* name;
        WORD control, previous, next;
        std::function<void(UI_STATE*, RoundLists&)> prepare;
        const char* answer;                           // null: a box answered with OK
        std::function<std::string()> caption;
        std::function<std::string()> text;
        unsigned style;
        bool applied;
    };
    const auto line = [] { return SettingLine(kIdPaperTray, kTrayAfter); };
    const auto labelled = [](UINT id, WORD control) { return [=] { return Format(id, Label(control)); }; };
    const auto none = [](UI_STATE*, RoundLists&) {};
    const auto outcome = [](WORD value) { return [=](UI_STATE*, RoundLists& l) { l.conflicts.wOutcome = value; }; };
    const Case cases[] = {
        { "round limit", kLayout, 0, 1, outcome(kOutcomeRoundLimit), nullptr, [] { return ModelCaption(); },
          [] { return Res(kIdsRoundLimitChange); }, kInformation, false },
        { "raster graphics refuse", kLayout, 0, 1, outcome(kOutcomeGraphicsMode), nullptr,
          labelled(kIdsConflictCaption, kLayout), labelled(kIdsRasterRefused, kLayout), kInformation, false },
        { "raster graphics first", kIdRasterMode, 2, 1, none, nullptr, labelled(kIdsConflictCaption, kIdRasterMode),
          [&] { return Res(kIdsRasterChanged) + line() + Res(kIdsRasterChangedEnd) + Res(kIdsConflictEnd); },
          kInformation, true },
        { "partners refuse", kLayout, 0, 1,
          [](UI_STATE*, RoundLists& l) { ASSERT_TRUE(AppendPartner(&l.conflicts, kIdPaperTray, kTrayBefore)); },
          nullptr, labelled(kIdsConflictCaption, kLayout),
          [] {
              return Format(kIdsChangeRefusedBy, Label(kLayout)) + "   " + host::ToUtf8(Label(kIdPaperTray)) +
                     " : " + host::ToUtf8(Name(kIdPaperTray, kTrayBefore)) + "\n";
          },
          kInformation, false },
        { "no value otherwise", kLayout, 0, 1, outcome(kOutcomeNoValue), nullptr,
          [] { return Res(kIdsNoAvailableValueCaption); }, labelled(kIdsNoAvailableValue, kLayout), kInformation,
          false },
        { "radio", kLandscape, 1, 2, none, nullptr, labelled(kIdsConflictCaption, kLandscape),
          [&] { return Format(kIdsRadioChanged, Label(kLandscape)) + line(); }, kInformation, true },
        { "question yes", kLayout, 0, 1, none, "yes", labelled(kIdsConflictCaption, kLayout),
          [&] { return Format(kIdsRadioChanged, Label(kLayout)) + line() + Res(kIdsContinueQuestion); }, kQuestion,
          true },
        { "question no", kLayout, 0, 1, none, "no", labelled(kIdsConflictCaption, kLayout),
          [&] { return Format(kIdsRadioChanged, Label(kLayout)) + line() + Res(kIdsContinueQuestion); }, kQuestion,
          false },
        { "stored paper yes", kIdOriginalSize, 8, 9, [](UI_STATE*, RoundLists& l) { l.changes.dwStoredPaper = 1; },
          "yes", [] { return Res(kIdsStoredPaperCaption); },
          [&] { return Format(kIdsStoredPaperChanged, Label(kIdOriginalSize)) + line(); }, kQuestion, true },
        { "stored paper no", kIdOriginalSize, 8, 9, [](UI_STATE*, RoundLists& l) { l.changes.dwStoredPaper = 1; },
          "no", [] { return Res(kIdsStoredPaperCaption); },
          [&] { return Format(kIdsStoredPaperChanged, Label(kIdOriginalSize)) + line(); }, kQuestion, false },
        { "binding margin dialog", kMarginEqual, 0, 1,
          [](UI_STATE* s, RoundLists&) { s->ChangedItemsPage = kBindingMarginDialog; }, nullptr,
          [] { return Res(kIdsBindingMarginCaption); },
          [&] { return Format(kIdsMarginDialogChanged, Label(kMarginEqual)) + line(); }, kInformation, true },
        { "insert defaults dialog", kIdNamedListSides, 0, 1,
          [](UI_STATE* s, RoundLists&) { s->ChangedItemsPage = kInsertDefaultsDialog; }, nullptr,
          [] { return Res(kIdsInsertDefaultsCaption); },
          [&] { return Format(kIdsInsertDefaultsChanged, Label(kIdNamedListSides)) + line(); }, kInformation, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RoundLists lists;
        Change(lists, c.control, c.previous, c.next);
        m_state->ChangedItemsPage = 0;
        c.prepare(m_state, lists);
        const std::string caption = c.caption();
        Answer(caption, c.answer != nullptr ? c.answer : "ok");
        host::ClearShownRecord();

        ReportResolvedChanges(nullptr, m_state, c.control, &lists.changes, &lists.conflicts);

        EXPECT_TRUE(host::UserScriptFailures().empty());
        EXPECT_EQ(Boxes(), std::vector<std::string>{ Box(caption, c.text(), c.style) });
        EXPECT_EQ(GetItemValue(c.control), c.applied ? c.next : c.previous);
        EXPECT_EQ(GetItemValue(kIdPaperTray), c.applied ? kTrayAfter : kTrayBefore);
        SetItemValue(kIdPaperTray, kTrayBefore);
    }
}

TEST_F(ConflictReportTest, RasterGraphicsInTheBindingMarginDialogGoThroughWithParallelMove)
{
    RoundLists lists;
    Change(lists, kMarginEqual, 0, 1);
    lists.conflicts.wOutcome = kOutcomeGraphicsMode;
    m_state->SubDialogOpen = 1;
    m_state->SubDialogId = kBindingMarginDialog;
    SetItemValue(kIdMarginMode, 2);
    Answer(Res(kIdsBindingMarginCaption), "ok");

    ReportResolvedChanges(nullptr, m_state, kMarginEqual, &lists.changes, &lists.conflicts);

    EXPECT_EQ(Boxes(), std::vector<std::string>{ Box(Res(kIdsBindingMarginCaption), Res(kIdsRasterMarginParallel),
                                                     kInformation) });
    EXPECT_EQ(GetItemValue(kMarginEqual), 1);
    EXPECT_EQ(GetItemValue(kIdPaperTray), kTrayAfter);
    EXPECT_EQ(GetItemValue(kIdMarginMode), 1) << "parallel move";
}

TEST_F(ConflictReportTest, ACoverCheckBoxWithoutAValueIsClearedAndTheConflictsAreNotApplied)
{
    for (WORD control : { kIdFrontCoverCheck, kIdBackCoverCheck, kIdInsertSheetCheck }) {
        SCOPED_TRACE(control);
        RoundLists lists;
        Change(lists, control, 0, 1);
        lists.conflicts.wOutcome = kOutcomeNoValue;
        Answer(Res(kIdsNoAvailableValueCaption), "ok");
        host::ClearShownRecord();
        ReportResolvedChanges(nullptr, m_state, control, &lists.changes, &lists.conflicts);
        EXPECT_EQ(Boxes(), std::vector<std::string>{ Box(Res(kIdsNoAvailableValueCaption),
                                                         Format(kIdsNoAvailableValue, Label(control)),
                                                         kInformation) });
        EXPECT_EQ(GetItemValue(control), 0);
        EXPECT_EQ(GetItemValue(kIdPaperTray), kTrayBefore);
    }
}

TEST_F(ConflictReportTest, AChangeWithoutConflictsToShowGoesThroughSilentlyOrWithTheInsertSheetNote)
{
    // The only conflict is a control the user cannot see: nothing to show, and the change goes through.
    ASSERT_EQ(IsRuleControlActive(kIdStaplePosition), 0u);
    {
        RoundLists lists;
        SetItemValue(kIdLayoutCheck, 0);
        lists.Captured(kIdLayoutCheck, 0, 1);
        ASSERT_TRUE(AppendConflict(&lists.conflicts, kIdStaplePosition, 2, kReasonTwoConditions));
        ReportResolvedChanges(nullptr, m_state, kIdLayoutCheck, &lists.changes, &lists.conflicts);
        EXPECT_TRUE(Boxes().empty());
        EXPECT_EQ(GetItemValue(kIdLayoutCheck), 1);
        EXPECT_EQ(GetItemValue(kIdStaplePosition), 2);
    }
    // With insert sheets newly prohibited the note says so, under the changed setting's label.
    RoundLists lists;
    SetItemValue(kIdLayoutCheck, 0);
    lists.Captured(kIdLayoutCheck, 0, 1);
    OneProhibitedInsertSheet(lists);
    const std::string caption = host::ToUtf8(Label(kIdLayoutCheck));
    Answer(caption, "ok");
    ReportResolvedChanges(nullptr, m_state, kIdLayoutCheck, &lists.changes, &lists.conflicts);
    EXPECT_EQ(Boxes(), std::vector<std::string>{ Box(caption, Res(kIdsInsertSheetsProhibited), kInformation) });
    EXPECT_EQ(GetItemValue(kIdLayoutCheck), 1);
}

TEST_F(ConflictReportTest, AStoredPaperThatIsAlreadyChosenAsksNothing)
{
    RoundLists lists;
    SetItemValue(kIdOriginalSize, 9);
    lists.Captured(kIdOriginalSize, 9, 9);
    lists.changes.dwStoredPaper = 1;
    ReportResolvedChanges(nullptr, m_state, kIdOriginalSize, &lists.changes, &lists.conflicts);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(host::UserScriptFailures().empty());
}

TEST_F(ConflictReportTest, ClassifyConflictListCountsWhatTheUserIsToBeToldInEachMode)
{
    // The controls' standing in the built sheet, which the table below relies on.
    ASSERT_EQ(IsRuleControlActive(kIdStaplePosition), 0u);   // a list its option rule disables
    ASSERT_FALSE(IsControlEnabled(kIdStaplePosition));
    ASSERT_EQ(IsRuleControlActive(kIdChapterCheck), 0u);
    ASSERT_EQ(IsRuleControlActive(kIdDither), 1u);
    ASSERT_EQ(GetItemPage(kIdPaperFeedUnit), kDeviceOptionsPage);

    struct Entry { WORD control, value, reason; };
    const Entry all[] = {
        { kIdPaperTray,     kTrayAfter, kReasonTwoConditions },     // shown in every mode
        { kIdStaplePosition,  2,           kReasonTwoConditions },     // unseen; a disabled option-rule list
        { kIdDither,          2,           kReasonTwoConditions },     // kept by every resolve
        { kIdChapterCheck,    0,           kReasonRecalledCheckBox },  // unseen, reset by the engine
        { kIdPaperFeedUnit,   2,           kReasonTwoConditions },     // the machine's options
        { kIdImageValue,  1,           kReasonTwoConditions },     // kept, and not an item at all
    };
    struct Case { WORD mode; std::vector<Entry> entries; WORD expected; };
    const Case cases[] = {
        { kResolveNone,     { std::begin(all), std::end(all) }, 4 },
        { kResolveRecall,   { std::begin(all), std::end(all) }, 3 },
        { kResolveCreation, { std::begin(all), std::end(all) }, 2 },
        // One entry that two rules set aside counts once: nothing is left, and no count wraps.
        { kResolveCreation, { all[5] }, 0 },
        { kResolveNone,     { all[5] }, 0 },
        { kResolveRecall,   { all[5] }, 0 },
        { kResolveCreation, { all[2], all[3] }, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", " << c.entries.size() << " entries");
        RoundLists lists;
        for (const Entry& e : c.entries)
            ASSERT_TRUE(AppendConflict(&lists.conflicts, e.control, e.value, e.reason));
        m_state->ResolveMode = c.mode;
        EXPECT_EQ(ClassifyConflictList(m_state, &lists.conflicts), c.expected);
    }
    m_state->ResolveMode = kResolveNone;
}

TEST_F(ConflictReportTest, ARecallTellsWhatItAlteredAndApplies)
{
    m_state->ResolveMode = kResolveRecall;
    SetItemValue(kIdCopies, 1);
    RoundLists lists;
    lists.Appended(kIdCopies, 4);
    lists.changes.pEntries[0].wPrevious = 1;
    ASSERT_TRUE(AppendConflict(&lists.conflicts, kIdCopies, 3, kReasonTwoConditions));
    ASSERT_TRUE(AppendConflict(&lists.conflicts, kIdPaperTray, kTrayAfter, kReasonTwoConditions));
    ASSERT_TRUE(AppendConflict(&lists.conflicts, kIdStaplePosition, 2, kReasonTwoConditions));
    ASSERT_TRUE(AppendConflict(&lists.conflicts, kIdDither, 2, kReasonTwoConditions));
    lists.conflicts.dwCustomSize = 0;
    OneProhibitedInsertSheet(lists);
    Answer(Res(kIdsRecallCaption), "ok");

    ReportRecalledChanges(nullptr, m_state, &lists.changes, &lists.conflicts);

    const std::string text = Res(kIdsRecallConflicts) + Format(kIdsRecallCopiesLine, Label(kIdCopies), 3) +
                             SettingLine(kIdPaperTray, kTrayAfter) + Res(kIdsRecallEnd) +
                             Res(kIdsRecallSizeOutOfRange) + Res(kIdsInsertSheetsAlsoChanged) +
                             Res(kIdsInsertSheetsProhibited) + "\n";
    EXPECT_EQ(Boxes(), std::vector<std::string>{ Box(Res(kIdsRecallCaption), text, kInformation) });
    EXPECT_EQ(GetItemValue(kIdCopies), 3) << "the conflict's value wins over the recalled one";
    EXPECT_EQ(GetItemValue(kIdPaperTray), kTrayAfter);
    m_state->ResolveMode = kResolveNone;
}

TEST_F(ConflictReportTest, ARecallWithoutNewsShowsABoxOnlyForAnOversizedCustomSizeOrInsertSheets)
{
    m_state->ResolveMode = kResolveRecall;
    struct Case { DWORD customSize; bool insertSheets; std::string text; };
    const Case cases[] = {
        { 1, false, "" },
        { 0, false, Res(kIdsRecallSizeOnly) },
        { 1, true,  Res(kIdsInsertSheetsProhibited) + "\n" },
        { 0, true,  Res(kIdsRecallSizeOnly) + Res(kIdsRecallSizeAndSheets) + Res(kIdsInsertSheetsProhibited) + "\n" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.customSize << c.insertSheets);
        RoundLists lists;
        SetItemValue(kIdCopies, 1);
        lists.Appended(kIdCopies, 5);
        lists.changes.pEntries[0].wPrevious = 1;
        // Only what the user need not hear of: the kept dither and a list its option rule hides.
        ASSERT_TRUE(AppendConflict(&lists.conflicts, kIdDither, 2, kReasonTwoConditions));
        ASSERT_TRUE(AppendConflict(&lists.conflicts, kIdStaplePosition, 2, kReasonTwoConditions));
        lists.conflicts.dwCustomSize = c.customSize;
        m_state->InterSheetListData_PageListNum = 0;
        if (c.insertSheets)
            OneProhibitedInsertSheet(lists);
        host::ClearShownRecord();
        if (!c.text.empty())
            Answer(Res(kIdsRecallCaption), "ok");
        ReportRecalledChanges(nullptr, m_state, &lists.changes, &lists.conflicts);
        if (c.text.empty())
            EXPECT_TRUE(Boxes().empty());
        else
            EXPECT_EQ(Boxes(), std::vector<std::string>{ Box(Res(kIdsRecallCaption), c.text, kInformation) });
        EXPECT_EQ(GetItemValue(kIdCopies), 5);
    }
    m_state->ResolveMode = kResolveNone;
}

TEST_F(ConflictReportTest, ARecallThatRunsOutOfRoundsKeepsTheSettings)
{
    m_state->ResolveMode = kResolveRecall;
    RoundLists lists;
    SetItemValue(kIdCopies, 1);
    lists.Appended(kIdCopies, 5);
    lists.changes.pEntries[0].wPrevious = 1;
    ASSERT_TRUE(AppendConflict(&lists.conflicts, kIdPaperTray, kTrayAfter, kReasonTwoConditions));
    lists.conflicts.wOutcome = kOutcomeRoundLimitRecall;
    Answer(ModelCaption(), "ok");
    ReportRecalledChanges(nullptr, m_state, &lists.changes, &lists.conflicts);
    EXPECT_EQ(Boxes(), std::vector<std::string>{ Box(ModelCaption(), Res(kIdsRoundLimitRecall), kInformation) });
    EXPECT_EQ(GetItemValue(kIdCopies), 1);
    EXPECT_EQ(GetItemValue(kIdPaperTray), kTrayBefore);
    m_state->ResolveMode = kResolveNone;
}

TEST_F(ConflictReportTest, TheSheetsCreationAppliesTheConflictsAloneAndSaysNothing)
{
    m_state->ResolveMode = kResolveCreation;
    RoundLists lists;
    SetItemValue(kIdCopies, 2);
    lists.Appended(kIdCopies, 7);   // as captured: a value the change list must not store again
    ASSERT_TRUE(AppendConflict(&lists.conflicts, kIdPaperTray, kTrayAfter, kReasonTwoConditions));
    ReportInitialChanges(nullptr, m_state, &lists.changes, &lists.conflicts);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(GetItemValue(kIdCopies), 2);
    EXPECT_EQ(GetItemValue(kIdPaperTray), kTrayAfter);

    // Out of rounds: nothing at all.
    SetItemValue(kIdPaperTray, kTrayBefore);
    lists.conflicts.wOutcome = kOutcomeRoundLimitRecall;
    ReportInitialChanges(nullptr, m_state, &lists.changes, &lists.conflicts);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(GetItemValue(kIdPaperTray), kTrayBefore);
    m_state->ResolveMode = kResolveNone;
}

TEST_F(ConflictReportTest, AHardDiskSetToOneTakesTheStoredJobPasswordAway)
{
    ASSERT_NE(m_state->lpHardDisk, nullptr);
    for (WORD disk : { 1, 2 }) {
        SCOPED_TRACE(disk);
        m_state->lpHardDisk->wCurrent = disk;
        std::memcpy(m_state->ScrambledPassword, u"secret", sizeof u"secret");
        m_state->UnDisplayPassword_Check.wCurrent = 1;
        m_state->UnDisplayPassword_Check.wCommitted = 0;
        ApplyChangedValues(nullptr, m_state, nullptr, nullptr, kApplyNewValues);
        EXPECT_EQ(FieldTextForTest(&m_state->ScrambledPassword), disk == 1 ? u"" : u"secret");
        EXPECT_EQ(m_state->UnDisplayPassword_Check.wCurrent, disk == 1 ? 0 : 1);
    }
}

TEST_F(ConflictReportTest, TheZoomControlsFollowTheLayoutsThatFixTheZoom)
{
    const HWND page = CreateWindowExW(0, u"STATIC", u"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(page, nullptr);
    for (WORD id : { kIdZoomLabel, kIdZoom, kIdZoomSpin, kIdZoomPercent }) {
        ASSERT_NE(CreateWindowExW(0, u"BUTTON", u"", WS_CHILD, 0, 0, 5, 5, page,
                                  reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr, nullptr),
                  nullptr);
    }
    struct Case { WORD zoomCheck, layout, nup, booklet, finishing, finishingNup, margin, marginMode,
                  finishingMargin; bool enabled; };
    const Case cases[] = {
        { 1, 0, 0, 0, 0, 0, 0, 1, 0, true },
        { 0, 0, 0, 0, 0, 0, 0, 1, 0, false },    // the zoom is not automatic
        { 1, 1, 1, 0, 0, 0, 0, 1, 0, false },    // N-up
        { 1, 1, 0, 0, 0, 0, 0, 1, 0, true },
        { 1, 0, 0, 0, 1, 1, 0, 1, 0, false },    // the finishing page's N-up
        { 1, 1, 0, 0, 0, 0, 1, 1, 0, true },     // a binding margin with parallel move
        { 1, 1, 0, 0, 0, 0, 1, 2, 0, false },    // ... with the other shift
        { 1, 0, 0, 0, 1, 0, 0, 2, 1, false },
        { 1, 0, 0, 0, 1, 0, 0, 1, 1, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        m_state->ZoomCheck.wCurrent = c.zoomCheck;
        Set({ { kIdLayoutCheck, c.layout }, { kIdNupCheck, c.nup }, { kIdBookletFlag, c.booklet },
              { kIdFinishingCheck, c.finishing }, { kIdFinishingNupCheck, c.finishingNup },
              { kIdBindMarginCheck, c.margin }, { kIdMarginMode, c.marginMode },
              { kIdFinishingBindMarginCheck, c.finishingMargin } });
        ApplyControlEnables(page, m_state);
        for (WORD id : { kIdZoomLabel, kIdZoom, kIdZoomSpin, kIdZoomPercent })
            EXPECT_EQ(IsWindowEnabled(GetDlgItem(page, id)), c.enabled ? TRUE : FALSE) << id;
    }
    // Another page leaves them alone.
    m_state->CurrentDialogId = kFinishingPage;
    m_state->ZoomCheck.wCurrent = 0;
    ApplyControlEnables(page, m_state);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(page, kIdZoom)));
    DestroyWindow(page);
}

TEST_F(ConflictReportTest, ARefusedChangeOfTheNamedInsertListBringsItsSheetsBack)
{
    ASSERT_NE(m_state->pStore->lpInterSheet, nullptr);
    m_state->InterSheetListData_nCurrent = 1;
    ASSERT_TRUE(LoadNamedInsertList(nullptr, m_state));
    for (SHORT tray : { 1, 2 }) {
        INTERSHEET_ENTRY& entry = m_state->InsertSheetEntries[m_state->InterSheetListData_PageListNum++];
        entry = {};
        entry.Page[0] = u'2';
        entry.Type = 1;
        entry.Tray = tray;
        entry.Binding = 1;
        entry.Stat = kOptionAvailable;
    }
    // The user chose list 2: its capture kept list 1's sheets and loaded list 2, which has none.
    SetItemValue(kIdNamedInsertList, 2);
    RoundLists lists;
    lists.Captured(kIdNamedInsertList, 1, 2);
    CoupleNamedInsertList(nullptr, m_state, &lists.changes);
    ASSERT_EQ(SHORT{ m_state->InterSheetListData_PageListNum }, 0);
    ASSERT_TRUE(AppendConflict(&lists.conflicts, kIdPaperTray, kTrayAfter, kReasonTwoConditions));

    const std::string caption = Format(kIdsConflictCaption, Label(kIdNamedInsertList));
    Answer(caption, "no");
    ReportResolvedChanges(nullptr, m_state, kIdNamedInsertList, &lists.changes, &lists.conflicts);

    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(GetItemValue(kIdNamedInsertList), 1);
    EXPECT_EQ(SHORT{ m_state->InterSheetListData_nCurrent }, 1);
    EXPECT_EQ(SHORT{ m_state->InterSheetListData_PageListNum }, 2) << "list 1's sheets are back";
    EXPECT_EQ(SHORT{ m_state->InsertSheetEntries[1].Tray }, 2);
}

TEST_F(ConflictReportTest, ThePreviewChoiceFollowsTheSetting)
{
    const HWND page = CreateWindowExW(0, u"STATIC", u"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(page, nullptr);
    for (WORD id : { kIdPreviewPaperView, kIdPreviewMachineView }) {
        ASSERT_NE(CreateWindowExW(0, u"BUTTON", u"", WS_CHILD | BS_AUTORADIOBUTTON, 0, 0, 5, 5, page,
                                  reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr, nullptr),
                  nullptr);
    }
    ASSERT_NE(m_state->lpPreviewMode, nullptr);
    for (WORD view : { 1, 2, 1 }) {
        SCOPED_TRACE(view);
        m_state->lpPreviewMode->wCurrent = view;
        RefreshPreviewControls(page, m_state);
        EXPECT_EQ(IsDlgButtonChecked(page, kIdPreviewPaperView), view == 1 ? BST_CHECKED : BST_UNCHECKED);
        EXPECT_EQ(IsDlgButtonChecked(page, kIdPreviewMachineView), view == 1 ? BST_UNCHECKED : BST_CHECKED);
    }
    DestroyWindow(page);
}
