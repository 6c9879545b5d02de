// library_failure_test.cpp - what the settings library tells the user when a fault cuts an operation short,
// judged with what the operation left: each case a fault (a refused registry write or a memory shortage at a
// call of the operation), the outcome and the box's caption and text.
#include "host/faults.h"
#include "settings/registry/registry_tree.h"
#include "ui/library/library_fixture.h"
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

        c.make();
        host::ClearShownRecord();
        const unsigned nth = c.call(calls);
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

} // namespace
