// recall_settings_dialog_test.cpp - the recall settings dialog as a user drives it on a built sheet: what it
// shows of the selected entry, OK recalling it with the details chosen in dialog 2540, Cancel putting those
// details back, an empty library, an index that cannot be opened, a recall that fails or runs short of memory
// (and changes nothing), and a sheet that may not be edited.
#include "ui/library/recall_settings_dialog.h"

#include "host/faults.h"
#include "settings/params/custom_size_state.h"
#include "settings/params/ui_state_clone.h"
#include "ui/library/library_fixture.h"
#include "win/commctrl.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

class RecallSettingsDialog : public LibraryTest {
protected:
    INT_PTR Open(const std::string& steps) { return RunDialog(kRecallSettingsDialog, RecallSettingsDlgProc, steps); }

    // What the dialog shows of its selected entry.
    struct Shown {
        std::vector<std::u16string> list;
        std::u16string count;
        std::u16string name;
        std::u16string comment;
        std::u16string file;
        std::u16string summary;
        LRESULT selection = -1;
    };
    static Shown Look(HWND dialog)
    {
        Shown shown;
        shown.list = ListRows(dialog, kIdRecallLibraryList);
        shown.count = ControlText(dialog, kIdRecallCount);
        shown.name = ControlText(dialog, kIdRecallName);
        shown.comment = ControlText(dialog, kIdRecallComment);
        shown.file = ControlText(dialog, kIdRecallFile);
        shown.summary = ControlText(dialog, kIdRecallSummaryText);
        shown.selection = SendDlgItemMessageW(dialog, kIdRecallLibraryList, LB_GETCURSEL, 0, 0);
        return shown;
    }
};

TEST_F(RecallSettingsDialog, ShowsTheSelectedEntrysNameCommentFileAndSummary)
{
    PutPreset(0, u"Standard");
    m_state->Copies.wCurrent = 7;
    SaveEntry(u"Weekly", u"For Mondays\r\nand Fridays");
    Shown opened;
    Shown left;
    m_shown["dialog 2520"] = [&](HWND dialog) { opened = Look(dialog); };
    m_left["dialog 2520"] = [&](HWND dialog) { left = Look(dialog); };
    EXPECT_EQ(Open("  pick 2523 #1\n  click 2\n"), IDCANCEL);

    EXPECT_EQ(opened.list, (std::vector<std::u16string>{u"Standard", u"Weekly"}));
    EXPECT_EQ(opened.selection, 0);
    EXPECT_EQ(opened.count, u"2/25");
    EXPECT_EQ(opened.name, u"Standard");
    EXPECT_EQ(opened.file, PathOf(kDriverFolder, u"Q73MZR30"));
    EXPECT_NE(opened.summary.find(GetItemLabel(103)), std::u16string::npos) << "the setup tab of the preset";

    EXPECT_EQ(left.selection, 1);
    EXPECT_EQ(left.name, u"Weekly");
    EXPECT_EQ(left.comment, u"For Mondays\r\nand Fridays");
    EXPECT_EQ(left.file, PathOf(kFolder, u"Weekly"));
    EXPECT_NE(left.summary.find(std::u16string(GetItemLabel(103)) + u"\t7"), std::u16string::npos)
        << "the summary of the entry now selected";
    EXPECT_EQ(Boxes(), std::vector<std::string>{});
    EXPECT_EQ(TempFiles(), std::vector<std::string>{}) << "the entries' working copies go with the dialog";
}

// Each detail the user chooses in dialog 2540 brings its group back with the entry's basic settings.
TEST_F(RecallSettingsDialog, OkRecallsTheEntryWithTheDetailsChosen)
{
    m_state->Sort_Check.wCurrent = 1;
    m_state->Copies.wCurrent = 5;
    ASSERT_TRUE(SetCustomSizeName(m_state, 0, u"Memo"));
    SaveEntry(u"Stored");

    struct Case {
        const char* details;          // the steps in dialog 2540
        WORD copies;                  // what the sheet holds afterwards
        const char16_t* customName;
    };
    const Case cases[] = {
        {"",                               1, u"Memo" },   // the defaults: custom sizes, not the copies
        {"      check 2542\n",             5, u"Memo" },
        {"      uncheck 2543\n",           1, u"Other"},
        {"      check 2542\n      uncheck 2543\n", 5, u"Other"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.details);
        InitRecallOptionSlots(m_state);
        m_state->Sort_Check.wCurrent = 0;
        m_state->Copies.wCurrent = 1;
        ASSERT_TRUE(SetCustomSizeName(m_state, 0, u"Other"));
        EXPECT_EQ(Open(std::string("  click 2535\n    dialog 2540\n") + c.details + "      click 1\n  click 1\n"),
                  IDOK);
        EXPECT_EQ(WORD{m_state->Sort_Check.wCurrent}, 1) << "the basic settings come always";
        EXPECT_EQ(WORD{m_state->Copies.wCurrent}, c.copies);
        WCHAR name[17] = {};
        GetCustomSizeName(m_state, 0, name);
        EXPECT_EQ(std::u16string(name), c.customName);
    }
}

TEST_F(RecallSettingsDialog, CancelPutsBackTheDetailsChangedMeanwhileAndRecallsNothing)
{
    m_state->Sort_Check.wCurrent = 1;
    SaveEntry(u"Stored");
    m_state->Sort_Check.wCurrent = 0;
    EXPECT_EQ(Open("  click 2535\n    dialog 2540\n      check 2542\n      click 2549\n      click 1\n  click 2\n"),
              IDCANCEL);
    BYTE flags[kRecallFlagCount];
    GetRecallOptionValues(m_state, flags);
    EXPECT_EQ(std::vector<BYTE>(flags, flags + kRecallFlagCount), (std::vector<BYTE>{0, 1, 1, 1, 0, 1, 1}));
    EXPECT_EQ(WORD{m_state->Sort_Check.wCurrent}, 0);

    // Escape is Cancel too; OK keeps the details the user chose.
    EXPECT_EQ(Open("  click 2535\n    dialog 2540\n      check 2542\n      click 1\n  key escape\n"), IDCANCEL);
    GetRecallOptionValues(m_state, flags);
    EXPECT_EQ(flags[kRecallOriginalSize], 0);
    EXPECT_EQ(Open("  click 2535\n    dialog 2540\n      check 2542\n      click 1\n  click 1\n"), IDOK);
    GetRecallOptionValues(m_state, flags);
    EXPECT_EQ(flags[kRecallOriginalSize], 1);
}

TEST_F(RecallSettingsDialog, AnEmptyLibraryIsToldAndALibraryThatCannotBeOpenedEndsTheDialog)
{
    EXPECT_EQ(Open("  box \"" + Res(kIdsRecallEmptyCaption) + "\"\n    answer ok\n"), IDCANCEL);
    EXPECT_EQ(Boxes(), std::vector<std::string>{BoxIn(kRecallSettingsDialog, kIdsRecallEmptyCaption,
                                                      Res(kIdsRecallEmptyLibrary), MB_ICONEXCLAMATION)});

    SaveEntry(u"Stored");
    SetIndexNumber(u"Count", u"count", 26);
    EXPECT_EQ(Open(""), IDCANCEL);
    EXPECT_EQ(Boxes(), std::vector<std::string>{}) << "the dialog ends at once, not with OK";
}

// A selection that names no entry (the list always has one a user chose) recalls nothing, as a menu position
// past every entry does: no box could say a true cause, and the dialog stays open for another choice.
TEST_F(RecallSettingsDialog, ASelectionThatNamesNoEntryRecallsNothingAndTheDialogStaysOpen)
{
    m_state->Sort_Check.wCurrent = 1;
    SaveEntry(u"Stored");
    m_state->Sort_Check.wCurrent = 0;
    m_shown["dialog 2520"] = [](HWND dialog) { GetLibraryDialogRecord(dialog)->Selection = 3; };
    EXPECT_EQ(Open("  click 1\n  click 2\n"), IDCANCEL);
    EXPECT_EQ(Boxes(), std::vector<std::string>{});
    EXPECT_EQ(WORD{m_state->Sort_Check.wCurrent}, 0);
}

TEST_F(RecallSettingsDialog, AnEntryWhoseFileWasCutShortIsToldAndNothingOfItIsRecalled)
{
    m_state->Sort_Check.wCurrent = 1;
    SaveEntry(u"Cut");
    const std::u16string path = PathOf(kFolder, u"Cut");
    const std::string whole = FileBytes(path);
    std::ofstream(host::MapWindowsPath(path), std::ios::binary | std::ios::trunc) << whole.substr(0, whole.size() - 3);
    m_state->Sort_Check.wCurrent = 0;
    EXPECT_EQ(Open("  click 1\n    box \"" + Res(kIdsRecallEmptyCaption) + "\"\n      answer ok\n  click 2\n"),
              IDCANCEL);
    EXPECT_EQ(Boxes(), std::vector<std::string>{BoxIn(kRecallSettingsDialog, kIdsRecallEmptyCaption,
                                                      Res(kIdsFileNotReadable), MB_ICONEXCLAMATION)});
    EXPECT_EQ(WORD{m_state->Sort_Check.wCurrent}, 0);
    EXPECT_EQ(LibraryNames(), std::vector<std::u16string>{u"Cut"}) << "the entry keeps its place";
}

TEST_F(RecallSettingsDialog, ASheetThatMayNotBeEditedStillRecallsTheFirstEntry)
{
    m_state->Sort_Check.wCurrent = 1;
    SaveEntry(u"First");
    m_state->Sort_Check.wCurrent = 0;
    SaveEntry(u"Second");
    m_state->MayEdit = 0;
    std::vector<int> enabled;
    m_shown["dialog 2520"] = [&](HWND dialog) {
        for (int id : std::initializer_list<int>{kIdRecallLibraryList, kIdRecallDetails, kIdRecallHelp, kIdRecallName,
                                                 kIdRecallFile, kIdPreview, kIdFinishingPreview, IDOK, IDCANCEL})
            if (Enabled(dialog, id))
                enabled.push_back(id);
    };
    EXPECT_EQ(Open("  click 1\n"), IDOK);
    EXPECT_EQ(enabled, (std::vector<int>{IDOK, IDCANCEL}));
    EXPECT_EQ(WORD{m_state->Sort_Check.wCurrent}, 1) << "the entry at the first position";
}

// A recall that cannot take one of the entry's list groups into the sheet (here the sheet loses the group while
// the dialog is open) recalls nothing of the entry: the user is told that memory was short (the sheet lost the
// group to a shortage as it was built), the dialog stays open, and the sheet is as it was, not half recalled; no
// block is left behind.
TEST_F(RecallSettingsDialog, ARecallThatCannotTakeEveryGroupChangesNothing)
{
    SaveEntriesToRecall();
    for (const DroppedGroup& c : GroupsWithKeys()) {
        SCOPED_TRACE(c.name);
        const unsigned blocks = host::LiveGlobalBlocks();
        SheetState before;
        m_shown["dialog 2520"] = [&](HWND) {
            c.drop();
            before = TakeSheetState();
        };
        EXPECT_EQ(Open("  click 1\n    box \"" + Res(kIdsRecallEmptyCaption) + "\"\n      answer ok\n  click 2\n"),
                  IDCANCEL);
        EXPECT_EQ(StateDifference(TakeSheetState(), before), "");
        c.restore();
        EXPECT_EQ(host::LiveGlobalBlocks(), blocks) << "the recall given up leaves no block behind";
        EXPECT_EQ(Boxes(), std::vector<std::string>{BoxIn(kRecallSettingsDialog, kIdsRecallEmptyCaption,
                                                          Res(kIdsRecallNoMemory), MB_ICONEXCLAMATION)});
    }
}

// Memory runs short at one allocation of OK in the dialog, each in turn: either the dialog ends with the entry
// recalled as it is without the shortage, or the user is told, the dialog stays open, and Cancel leaves the sheet
// as a dialog cancelled at once leaves it; no temporary file and no block is left behind.
TEST_F(RecallSettingsDialog, OkShortOfMemoryRecallsTheWholeEntryOrTellsAndChangesNothing)
{
    SaveEntriesToRecall();
    UI_STATE* pBefore = CloneUiState(m_state);
    ASSERT_NE(pBefore, nullptr);
    unsigned countdown = 0;   // what was left of nth as the dialog ended
    const auto run = [&](const std::string& steps, unsigned nth) {
        CopyUiState(m_state, pBefore);
        m_shown["dialog 2520"] = [nth](HWND) { host::InjectFault(host::Fault::GlobalAlloc, nth); };
        const INT_PTR result = Open(steps);
        countdown = host::FaultCountdown(host::Fault::GlobalAlloc);
        host::ClearFaults();
        return result;
    };
    constexpr unsigned kFar = 100000;
    ASSERT_EQ(run("  click 2\n", kFar), IDCANCEL);
    const SheetState cancelled = TakeSheetState();
    ASSERT_EQ(run("  click 1\n", kFar), IDOK);
    const unsigned allocations = kFar - countdown;
    const SheetState recalled = TakeSheetState();
    ASSERT_NE(StateDifference(recalled, cancelled), "");
    ASSERT_GT(allocations, 0u);
    // Under the recall's caption, and saying that memory was short: the entry's file is as good as ever.
    const std::string notRecalled = BoxIn(kRecallSettingsDialog, kIdsRecallEmptyCaption, Res(kIdsRecallNoMemory),
                                          MB_ICONEXCLAMATION);
    const unsigned blocks = host::LiveGlobalBlocks();

    // A recall that goes through never needs the script's box nor its Cancel: those two steps are reported left.
    std::vector<std::string> unused;
    host::OnUserScriptFailure([&](const std::string& failure) { unused.push_back(failure); });
    for (unsigned nth = 1; nth <= allocations; ++nth) {
        SCOPED_TRACE("allocation " + std::to_string(nth) + " of " + std::to_string(allocations));
        unused.clear();
        const INT_PTR result = run("  click 1\n    box \"" + Res(kIdsRecallEmptyCaption) + "\"\n      answer ok\n"
                                   "  click 2\n", nth);
        if (result == IDOK) {
            EXPECT_EQ(unused.size(), 2u);
            EXPECT_EQ(Boxes(), std::vector<std::string>{});
            EXPECT_EQ(StateDifference(TakeSheetState(), recalled), "");
        } else {
            EXPECT_EQ(unused, std::vector<std::string>{}) << "the box came at OK, and Cancel found the dialog open";
            EXPECT_EQ(Boxes(), std::vector<std::string>{notRecalled});
            EXPECT_EQ(StateDifference(TakeSheetState(), cancelled), "");
        }
        EXPECT_EQ(TempFiles(), std::vector<std::string>{});
        EXPECT_EQ(host::LiveGlobalBlocks(), blocks);
    }
    host::OnUserScriptFailure([](const std::string& failure) { ADD_FAILURE() << failure; });
    FreeUiStateClone(&pBefore);
}

} // namespace
