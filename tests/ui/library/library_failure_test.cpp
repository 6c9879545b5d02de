// library_failure_test.cpp - what the settings library tells the user when a fault cuts an operation short,
// judged with what the operation left: each case a fault (a refused registry write or a memory shortage at a
// call of the operation), the outcome and the box's caption and text; and an opening that upgrades an earlier
// driver's index short of memory at every allocation, whose question never comes without the entries it drops.
#include "host/faults.h"
#include "settings/registry/registry_tree.h"
#include "ui/library/library_fixture.h"
#include "ui/library/library_messages.h"
#include "ui/library/organize_library_dialog.h"
#include "ui/library/recall_settings_dialog.h"
#include "ui/library/save_recall_menu.h"
#include "ui/library/save_settings_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr unsigned kFar = 100000;
constexpr unsigned kEvery = 100000;

// Which call of the fault's kind fails, given how many the operation makes from where the fault is set.
using CallPick = std::function<unsigned(unsigned calls)>;
const CallPick kFirst = [](unsigned) { return 1u; };
const CallPick kLast = [](unsigned calls) { return calls; };

class LibraryFailures : public LibraryTest {
protected:
    void SetUp() override
    {
        LibraryTest::SetUp();
        if (HasFatalFailure())
            return;
        m_owner = CreateWindowExW(0, u"#32770", u"Page", WS_POPUP | WS_VISIBLE, 0, 0, 420, 320, nullptr, nullptr,
                                  nullptr, nullptr);
        ASSERT_NE(m_owner, nullptr);
    }

    void TearDown() override
    {
        DestroyWindow(m_owner);
        LibraryTest::TearDown();
    }

    // The library's names as the next opening lists them, and the files of the settings folder.
    std::string Listed()
    {
        std::string listed;
        for (const std::u16string& name : LibraryNames())
            listed += host::ToUtf8(name) + " ";
        listed += "|";
        for (const std::string& file : FolderFiles())
            listed += " " + file;
        return listed;
    }

    // A box under its caption's and text's resource texts, as the record shows it whoever its owner.
    static std::string Told(UINT idsCaption, UINT idsText)
    {
        return WithoutOwner(Box(Res(idsCaption), Res(idsText), MB_ICONEXCLAMATION));
    }
    static std::string WithoutOwner(const std::string& box) { return box.substr(0, box.rfind(" owner")); }

    HWND m_owner = nullptr;
};

// Sweeping every allocation of an opening takes minutes under the emulator: a suite of its own.
class LibraryUpgradeMemoryFaults : public LibraryTest {};

// A box with no words is never shown, whatever a caller hands it: an empty or missing text, or a caption whose
// text the resource library lacks. Its answer is 0, which a question takes as the answer that loses nothing.
TEST_F(LibraryFailures, ABoxWithoutItsWordsIsNeverShown)
{
    host::ClearShownRecord();
    EXPECT_EQ(ShowLibraryBox(m_owner, kIdsLibraryCaption, nullptr, MB_YESNO), 0);
    EXPECT_EQ(ShowLibraryBox(m_owner, kIdsLibraryCaption, u"", MB_YESNO | MB_ICONEXCLAMATION), 0);
    EXPECT_EQ(ShowLibraryBox(m_owner, kIdsEmptyText, u"A question?", MB_YESNO), 0);
    EXPECT_EQ(host::ShownRecord(), std::vector<std::string>{}) << "no box, nor the beep of one";
    AnswerBoxes("no");
    EXPECT_EQ(ShowLibraryBox(m_owner, kIdsLibraryCaption, u"A question?", MB_YESNO), IDNO);
}

// One case: the world, what the user does (told: the box the case expects is answered too), where and which
// call fails, and what the user is left with and is told.
struct FailureCase {
    const char* what;
    std::function<void()> make;
    std::function<void(bool told)> act;
    std::string at;                 // the window whose first showing sets the fault; empty: as the user starts
    host::Fault fault;
    CallPick call;
    unsigned count;                 // 1, or kEvery: that call and every one after it
    std::function<std::string()> outcome;
    std::string expected;           // the outcome the fault leaves
    UINT idsCaption;                // the box told from the fault on; 0: none
    UINT idsText;
};

// Each fault is told as what it cost and why, under the caption of the operation it cut short: never as another
// operation's failure, nor as a cause that was not there; and what stands is not told as lost.
TEST_F(LibraryFailures, EachFaultIsToldAsWhatItCostAndWhy)
{
    const std::string organize = "box \"" + Res(kIdsOrganizeCaption) + "\"";
    const auto answer = [](UINT idsCaption, const char* what, const char* indent) {
        return std::string(indent) + "box \"" + Res(idsCaption) + "\"\n" + indent + "  answer " + what + "\n";
    };
    const auto four = [&] {
        DeleteRegTree(HKEY_CURRENT_USER, ProfilePath().c_str());
        for (const std::string& name : FolderFiles())
            std::filesystem::remove(host::MapWindowsPath(kFolder) / name);
        FillLibrary(4);
    };
    const auto organizeDialog = [&](const std::string& steps) {
        EXPECT_EQ(RunDialog(kOrganizeLibraryDialog, OrganizeLibraryDlgProc, steps), kIdOrganizeClose);
    };
    // E2 renamed E2b (the rename stands at once), then the remove question, answered No, before the closing.
    const auto renameThenAsk = [&](const std::string& between) {
        return "  pick 2563 #2\n  type 2565 \"E2b\"\n  click 2567\n" + between + "  click 2571\n" +
               answer(kIdsOrganizeCaption, "no", "    ") + "  click 2575\n";
    };
    // The same with a comment for E2b, which the closing is to store.
    const auto renameAndComment = [&](bool told) {
        organizeDialog(renameThenAsk("  type 2567 \"note\"\n  click 2565\n") +
                       (told ? answer(kIdsLibraryCaption, "ok", "    ") : ""));
    };
    const auto listedWithComment = [&] { return Listed() + " E2b note " + host::ToUtf8(StoredComment(u"E2b")); };
    const std::string renamed = "E0 E1 E2b E3 | E0.zsf E1.zsf E2b.zsf E3.zsf";
    const std::string asBefore = "E0 E1 E2 E3 | E0.zsf E1.zsf E2.zsf E3.zsf";
    TestSettingsFile added;
    added.name = u"*Added*";
    const auto fourAndAFile = [&] {
        four();
        std::filesystem::create_directories(host::MapWindowsPath(u"C:\\Other"));
        WriteFile(u"C:\\Other\\Added.zsf", added);
    };
    const std::string addSteps = "  click 2572\n    open\n      file \"C:\\\\Other\\\\Added.zsf\"\n";
    const auto recallDialog = [&](bool told) {
        const INT_PTR result = RunDialog(kRecallSettingsDialog, RecallSettingsDlgProc,
                                      "  click 1\n" + (told ? answer(kIdsRecallEmptyCaption, "ok", "    ") : "") +
                                          (told ? "  click 2\n" : ""));
        EXPECT_EQ(result, told ? IDCANCEL : IDOK);
    };
    // The sheet as the sets to recall leave it, and whether a recall changed it.
    SheetState sheet;
    const auto recallWorld = [&] {
        SaveEntriesToRecall();
        sheet = TakeSheetState();
    };
    const auto recalled = [&] { return StateDifference(TakeSheetState(), sheet).empty() ? "as it was" : "recalled"; };
    // The first allocation of the recall itself, after the opening (with every set's settings) and the recall's
    // options.
    const CallPick recallsFirst = [&](unsigned) {
        return CountCalls(host::Fault::GlobalAlloc,
                          [&] { SettingsLibraryClose(SettingsLibraryOpenUi(nullptr, m_state)); }) + 2;
    };
    const auto saveWorld = [&] {
        four();
        RememberSaveFolder(kFolder);
        m_state->Password_Check.wCurrent = 0;
    };
    const auto save = [&](bool told) {
        const INT_PTR result = RunDialog(kSaveSettingsDialog, SaveSettingsDlgProc,
                                      "  type 2505 \"Mine\"\n  click 1\n" +
                                          (told ? answer(kIdsSaveSettingsCaption, "ok", "    ") + "  click 2\n" : ""));
        EXPECT_EQ(result, told ? IDCANCEL : IDOK);
    };
    // A fresh world: no index yet, and one preset, so that the recall dialog has something to show.
    const auto fresh = [&] {
        DeleteRegTree(HKEY_CURRENT_USER, ProfilePath().c_str());
        PutPreset(0, u"Standard");
        m_state->Password_Check.wCurrent = 0;
    };
    const auto notOpened = [&](WORD dialog, DLGPROC proc) {
        return [this, dialog, proc](bool told) {
            host::SetUserScript("dialog " + std::to_string(dialog) + "\n" +
                                (told ? "  box \"" + Res(kIdsLibraryCaption) + "\"\n    answer ok\n"
                                      : "  click " + std::to_string(dialog == kOrganizeLibraryDialog ? kIdOrganizeClose
                                                                                                     : IDCANCEL) +
                                            "\n"));
            DialogBoxParamW(m_cell->hModule, MAKEINTRESOURCEW(dialog), nullptr, proc,
                            reinterpret_cast<LPARAM>(m_state));
        };
    };
    const auto indexMade = [&] { return IndexNumber(u"Count", u"count") >= 0 ? "index made" : "no index"; };

    // The allocations a run makes up to the first box of the caption: the last of them is the box's text.
    const auto allocationsToBox = [&](const std::function<void()>& make, const std::string& caption,
                                      const std::function<void()>& run) {
        make();
        unsigned made = 0;
        m_shown.clear();
        m_shown["box \"" + caption + "\""] = [&made](HWND) {
            if (made == 0)
                made = kFar - host::FaultCountdown(host::Fault::GlobalAlloc);
        };
        host::InjectFault(host::Fault::GlobalAlloc, kFar);
        run();
        host::ClearFaults();
        m_shown.clear();
        return made;
    };
    // A file of another model, to add; and E2 of an earlier version, which an opening offers to convert.
    TestSettingsFile otherModel = added;
    otherModel.model = u"ORVANE TESSALY QN-900 VQPDL2 V";
    const auto fourAndAnotherModel = [&] {
        four();
        std::filesystem::create_directories(host::MapWindowsPath(u"C:\\Other"));
        std::filesystem::remove(host::MapWindowsPath(u"C:\\Other\\Added.zsf"));
        WriteFile(u"C:\\Other\\Added.zsf", otherModel);
    };
    const auto addAnotherModel = [&](bool) {
        organizeDialog(addSteps + "    box\n      answer ok\n  click 2575\n");
    };
    const auto fourWithAnOlderE2 = [&] {
        four();
        TestSettingsFile older;
        older.name = u"*E2*";
        older.version = u"04.01";
        std::filesystem::remove(host::MapWindowsPath(PathOf(kFolder, u"E2")));
        WriteFile(PathOf(kFolder, u"E2"), older);
    };
    const auto openAsked = [&](bool) {
        host::SetUserScript("box\n  answer no\n");
        SettingsLibraryClose(SettingsLibraryOpen(nullptr, m_state));
    };
    // The index's names, as a reader of the registry takes them, without an opening that would ask again.
    const auto indexed = [&] {
        std::string names;
        for (long position = 0; position < IndexNumber(u"Count", u"count"); ++position)
            names += host::ToUtf8(IndexText(static_cast<DWORD>(IndexNumber(u"Turn", host::FromUtf8(std::to_string(
                                                                                        position)))),
                                            u"Name")) + " ";
        return names;
    };
    // The save dialog on a sheet with confidential output on, which a saved set never keeps: the dialog says so as
    // it opens, then saves as Mine.
    const auto saveConfidential = [&] {
        saveWorld();
        m_state->Password_Check.wCurrent = 1;
    };
    const auto saveSwitchedOff = [&](bool told) {
        const INT_PTR result = RunDialog(kSaveSettingsDialog, SaveSettingsDlgProc,
                                         (told ? "" : answer(kIdsSaveSettingsCaption, "ok", "  ")) +
                                             "  type 2505 \"Mine\"\n  click 1\n" +
                                             (told ? answer(kIdsSaveSettingsCaption, "ok", "    ") + "  click 2\n"
                                                   : ""));
        EXPECT_EQ(result, told ? IDCANCEL : IDOK);
    };

    const FailureCase cases[] = {
        // A rename stands as it is made: a closing whose writes the registry refuses has nothing else to store
        // and tells nothing (it has nothing to allocate either, so memory cannot fail it).
        {"a rename, then a closing the registry refuses", four,
         [&](bool) { organizeDialog(renameThenAsk("")); }, organize, host::Fault::RegistryWrite, kFirst,
         kEvery, [&] { return Listed(); }, renamed, 0, 0},
        // With a comment to store, the closing that cannot store it says so, for its cause; the rename stands.
        {"a rename and a comment, the commit refused", four,
         renameAndComment,
         organize, host::Fault::RegistryWrite, kLast, 1, listedWithComment, renamed + " E2b note **",
         kIdsLibraryCaption, kIdsChangesIndexRefused},
        {"a rename and a comment, the commit short of memory", four,
         renameAndComment,
         organize, host::Fault::GlobalAlloc, kFirst, 1, listedWithComment, renamed + " E2b note **",
         kIdsLibraryCaption, kIdsChangesNoMemory},
        // A rename refused for the registry's or memory's sake claims no clash.
        {"a rename the index refuses", four,
         [&](bool told) {
             organizeDialog("  pick 2563 #2\n  type 2565 \"E2b\"\n  click 2567\n" +
                            (told ? answer(kIdsOrganizeCaption, "ok", "    ") : "") + "  click 2575\n");
         },
         "dialog 2560", host::Fault::RegistryWrite, kFirst, 1, [&] { return Listed(); }, asBefore,
         kIdsOrganizeCaption, kIdsRenameIndexRefused},
        {"a rename short of memory", four,
         [&](bool told) {
             organizeDialog("  pick 2563 #2\n  click 2571\n" + answer(kIdsOrganizeCaption, "no", "    ") +
                            "  type 2565 \"E2b\"\n  click 2567\n" +
                            (told ? answer(kIdsOrganizeCaption, "ok", "    ") : "") + "  click 2575\n");
         },
         organize, host::Fault::GlobalAlloc, kFirst, kEvery, [&] { return Listed(); }, asBefore,
         kIdsOrganizeCaption, kIdsRenameNoMemory},
        // A file registered and then undone by the closing's commit was not added; registering writes no file.
        {"a file added, the commit refused", fourAndAFile,
         [&](bool told) {
             organizeDialog(addSteps + "  click 2575\n" + (told ? answer(kIdsRegisterCaption, "ok", "    ") : ""));
         },
         "dialog 2560", host::Fault::RegistryWrite, kLast, 1, [&] { return Listed(); }, asBefore,
         kIdsRegisterCaption, kIdsRegisterIndexRefused},
        {"a file to add read short of memory", fourAndAFile,
         [&](bool told) {
             organizeDialog(addSteps + (told ? answer(kIdsRegisterCaption, "ok", "    ") : "") + "  click 2575\n");
         },
         "dialog 2560", host::Fault::GlobalAlloc, kFirst, 1, [&] { return Listed(); }, asBefore,
         kIdsRegisterCaption, kIdsRegisterNoMemory},
        // A recall cut short by memory says so under the recall's caption: the entry's file is as good as ever.
        {"a recall in its dialog short of memory", recallWorld, recallDialog, "dialog 2520", host::Fault::GlobalAlloc,
         kFirst, 1, recalled, "as it was", kIdsRecallEmptyCaption, kIdsRecallNoMemory},
        {"a recall from the menu short of memory", recallWorld,
         [&](bool told) {
             host::SetUserScript(told ? "box\n  answer ok\n" : "");
             EXPECT_EQ(RecallStoredSetting(m_owner, m_state, kIdMenuFirstUserEntry), told ? FALSE : TRUE);
         },
         "", host::Fault::GlobalAlloc, recallsFirst, 1, recalled, "as it was", kIdsRecallEmptyCaption,
         kIdsRecallNoMemory},
        // A save the commit cannot make names its cause, not the folder or the name.
        {"a save whose commit memory cuts short", saveWorld, save, "dialog 2500", host::Fault::GlobalAlloc,
         kLast, 1, [&] { return Listed(); }, asBefore, kIdsSaveSettingsCaption, kIdsEntryNotMade},
        {"a save whose commit the registry refuses", saveWorld, save, "dialog 2500", host::Fault::RegistryWrite,
         kFirst, 1, [&] { return Listed(); }, asBefore, kIdsSaveSettingsCaption, kIdsSaveIndexRefused},
        // A box whose text memory cuts short is not shown: what it would have asked or told is not decided
        // without the user, and the user hears that memory was short where the operation ends.
        {"a file of another model to add, its notice short of memory", fourAndAnotherModel, addAnotherModel, "",
         host::Fault::GlobalAlloc,
         [&](unsigned) {
             return allocationsToBox(fourAndAnotherModel, Res(kIdsLibraryCaption), [&] { addAnotherModel(false); });
         },
         1, [&] { return Listed(); }, asBefore, kIdsRegisterCaption, kIdsRegisterNoMemory},
        {"an entry of an earlier version at opening, its question short of memory", fourWithAnOlderE2, openAsked, "",
         host::Fault::GlobalAlloc,
         [&](unsigned) {
             return allocationsToBox(fourWithAnOlderE2, Res(kIdsLibraryCaption), [&] { openAsked(false); });
         },
         1, indexed, "E0 E1 E2 E3 ", 0, 0},
        {"the save dialog's notice of settings not kept, short of memory", saveConfidential, saveSwitchedOff, "",
         host::Fault::GlobalAlloc,
         [&](unsigned) {
             return allocationsToBox(saveConfidential, Res(kIdsSaveSettingsCaption), [&] { saveSwitchedOff(false); });
         },
         1, [&] { return Listed(); }, asBefore, kIdsSaveSettingsCaption, kIdsEntryNotMade},
        // A library that cannot be opened now says so once, wherever the user opened it.
        {"the library button, the first index refused", fresh,
         [&](bool told) {
             host::SetUserScript(told ? "box\n  answer ok\n" : "menu 0\n  dismiss\n");
             EXPECT_EQ(ShowSaveRecallMenu(m_owner, m_state, 0), told ? FALSE : TRUE);
         },
         "", host::Fault::RegistryWrite, kFirst, kEvery, indexMade, "no index", kIdsLibraryCaption,
         kIdsLibraryNotOpenedIndexRefused},
        {"the library button short of memory", fresh,
         [&](bool told) {
             host::SetUserScript(told ? "box\n  answer ok\n" : "menu 0\n  dismiss\n");
             EXPECT_EQ(ShowSaveRecallMenu(m_owner, m_state, 0), told ? FALSE : TRUE);
         },
         "", host::Fault::GlobalAlloc, kFirst, 1, indexMade, "no index", kIdsLibraryCaption,
         kIdsLibraryNotOpenedNoMemory},
        {"the save dialog, the first index refused", fresh, notOpened(kSaveSettingsDialog, SaveSettingsDlgProc), "",
         host::Fault::RegistryWrite, kFirst, kEvery, indexMade, "no index", kIdsLibraryCaption,
         kIdsLibraryNotOpenedIndexRefused},
        {"the recall dialog, the first index refused", fresh,
         notOpened(kRecallSettingsDialog, RecallSettingsDlgProc), "", host::Fault::RegistryWrite, kFirst,
         kEvery, indexMade, "no index", kIdsLibraryCaption, kIdsLibraryNotOpenedIndexRefused},
        {"the organise dialog, the first index refused", fresh,
         notOpened(kOrganizeLibraryDialog, OrganizeLibraryDlgProc), "", host::Fault::RegistryWrite, kFirst,
         kEvery, indexMade, "no index", kIdsLibraryCaption, kIdsLibraryNotOpenedIndexRefused},
    };

    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Sets the fault once, where the case says: as the user starts, or as the window is first shown; the
        // boxes told are those shown from then on.
        bool set = false;
        std::size_t toldFrom = 0;
        const auto setAt = [&](unsigned nth, unsigned count) {
            set = false;
            m_shown.clear();
            const auto inject = [&, nth, count] {
                if (set)
                    return;
                set = true;
                host::InjectFault(c.fault, nth, count);
                toldFrom = Boxes().size();
            };
            if (c.at.empty())
                inject();
            else
                m_shown[c.at] = [inject](HWND) { inject(); };
        };
        // How many calls of the kind the operation makes from there, counted on one made without the fault.
        c.make();
        setAt(kFar, 1);
        c.act(false);
        const unsigned calls = kFar - host::FaultCountdown(c.fault);
        host::ClearFaults();
        m_shown.clear();
        ASSERT_TRUE(set) << c.at << " was not shown";
        ASSERT_GT(calls, 0u);
        const std::string unfaulted = c.outcome();

        const unsigned nth = c.call(calls);   // which may run the operation itself
        c.make();
        host::ClearShownRecord();
        setAt(nth, c.count);
        c.act(c.idsCaption != 0);
        host::ClearFaults();
        m_shown.clear();
        host::ClearUserScript();
        std::vector<std::string> told;
        const std::vector<std::string> boxes = Boxes();
        for (std::size_t i = toldFrom; i < boxes.size(); ++i)
            told.push_back(WithoutOwner(boxes[i]));
        EXPECT_EQ(told, c.idsCaption != 0 ? std::vector<std::string>{Told(c.idsCaption, c.idsText)}
                                          : std::vector<std::string>{});
        EXPECT_EQ(c.outcome(), c.expected) << "call " << nth << " of " << calls << "; without the fault: "
                                           << unfaulted;
        EXPECT_EQ(TempFiles(), std::vector<std::string>{});
    }
}

// An opening that upgrades an earlier driver's index of the five presets and five sets of the user's asks whether
// to keep the user's sets. Memory runs short at one allocation of such an opening, each in turn, and the user
// answers No to whatever question is asked. No box is ever shown without its text; and the user's sets leave the
// library only when the question that names all five was shown and answered No: otherwise the index still names
// every one of them, the old index as it was or the upgraded one.
TEST_F(LibraryUpgradeMemoryFaults, NoBoxLacksItsTextAndNoSetLeavesUnlessTheUserSaidNo)
{
    const std::vector<std::u16string> presets = {u"Standard", u"Two-sided", u"Booklet", u"Toner save", u"Draft"};
    for (int n = 0; n < 5; ++n)
        PutPreset(n, presets[static_cast<std::size_t>(n)]);
    std::vector<IndexRecord> older;
    std::vector<std::string> mine;
    for (int i = 0; i < 5; ++i) {
        const std::u16string name = u"Mine" + host::FromUtf8(std::to_string(i));
        TestSettingsFile file;
        file.name = u"*" + name + u"*";
        WriteFile(PathOf(kFolder, name), file);
        older.push_back({kDriverFolder, u"Q73MZR3" + host::FromUtf8(std::to_string(i)), kEntryPreset});
        older.push_back({kFolder, name, kEntryUser});
        mine.push_back(host::ToUtf8(name));
    }
    const auto make = [&] {
        DeleteRegTree(HKEY_CURRENT_USER, ProfilePath().c_str());
        WriteIndexOf(ProfilePath(), /*formerNames=*/false, u"04.01", older);
    };
    // The user's sets the index names, in its order.
    const auto named = [&] {
        std::vector<std::string> names;
        const long count = IndexNumber(u"Count", u"count");
        for (long position = 0; position < count; ++position) {
            const long slot = IndexNumber(u"Turn", host::FromUtf8(std::to_string(position)));
            const std::string name = host::ToUtf8(IndexText(static_cast<DWORD>(slot), u"Name"));
            if (name.rfind("Mine", 0) == 0)
                names.push_back(name);
        }
        return names;
    };
    // Whether a box is the question, and whether it names all five.
    const auto asks = [](const std::string& box) { return box.find("keep them in the library") != std::string::npos; };
    const auto namesAll = [&](const std::string& box) {
        for (const std::string& name : mine)
            if (box.find(name) == std::string::npos)
                return false;
        return true;
    };

    make();
    AnswerBoxes("no");
    const unsigned allocations = CountCalls(host::Fault::GlobalAlloc, [&] {
        LIBRARY_CONTEXT* pLibrary = SettingsLibraryOpen(nullptr, m_state);
        EXPECT_NE(pLibrary, nullptr);
        SettingsLibraryClose(pLibrary);
    });
    ASSERT_EQ(Boxes().size(), 1u);
    ASSERT_TRUE(asks(Boxes()[0]) && namesAll(Boxes()[0])) << Boxes()[0];
    ASSERT_EQ(named(), std::vector<std::string>{}) << "No starts a new library";
    ASSERT_GT(allocations, 20u);

    // The user answers No to the first box and OK to a second. Where the first is the box that says the library
    // cannot be opened, its No is a step the user cannot take there: the box is closed as its OK closes it, and
    // the script reports that step, which is then the only report.
    std::vector<std::string> reports;
    host::OnUserScriptFailure([&](const std::string& report) { reports.push_back(report); });
    const std::vector<std::string> noInAnOkBox = {"line 2: answer no in box \"" + Res(kIdsLibraryCaption) +
                                                      "\": no control 7",
                                                  "box \"" + Res(kIdsLibraryCaption) + "\" still open after its steps"};
    const unsigned blocks = host::LiveGlobalBlocks();
    unsigned unasked = 0;
    for (unsigned nth = 1; nth <= allocations; ++nth) {
        SCOPED_TRACE("allocation " + std::to_string(nth) + " of " + std::to_string(allocations));
        make();
        host::ClearShownRecord();
        reports.clear();
        AnswerBoxes("no", 1, "ok");
        host::InjectFault(host::Fault::GlobalAlloc, nth);
        LIBRARY_CONTEXT* pLibrary = SettingsLibraryOpen(nullptr, m_state);
        host::ClearFaults();
        host::ClearUserScript();
        SettingsLibraryClose(pLibrary);
        const std::vector<std::string> boxes = Boxes();
        const bool firstIsNotOpened = !boxes.empty() && boxes[0] == NotOpenedBox(kIdsLibraryNotOpenedNoMemory);
        EXPECT_EQ(reports, firstIsNotOpened ? noInAnOkBox : std::vector<std::string>{});
        bool answeredNo = false;
        for (const std::string& box : boxes) {
            EXPECT_EQ(box.find("\"\" 0x"), std::string::npos) << "a box without its text: " << box;
            if (asks(box)) {
                EXPECT_TRUE(namesAll(box)) << box;
                answeredNo = true;
            }
        }
        if (!answeredNo) {
            ++unasked;
            EXPECT_EQ(named(), std::vector<std::string>(mine.begin(), mine.end())) << "no set may leave unasked";
            // The opening that did not ask said why it could not open.
            EXPECT_EQ(boxes, std::vector<std::string>{NotOpenedBox(kIdsLibraryNotOpenedNoMemory)});
        } else if (pLibrary == nullptr) {
            EXPECT_EQ(boxes.size(), 2u);
            EXPECT_EQ(boxes.back(), NotOpenedBox(kIdsLibraryNotOpenedNoMemory));
        }
        EXPECT_EQ(TempFiles(), std::vector<std::string>{});
        EXPECT_EQ(host::LiveGlobalBlocks(), blocks);
    }
    host::OnUserScriptFailure([](const std::string& report) { ADD_FAILURE() << report; });
    EXPECT_GT(unasked, 0u) << "the shortage reached the question";
}

} // namespace
