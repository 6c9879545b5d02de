// save_settings_dialog_test.cpp - the save settings dialog as a user drives it on a built sheet: what it shows
// when it opens, the checks of the name typed and of the file chosen in the Save As box, what OK writes, and
// that a refusal (a full disk, a refused index, a memory shortage, a sheet without a list group) writes nothing.
#include "ui/library/save_settings_dialog.h"

#include "host/faults.h"
#include "ui/library/library_fixture.h"
#include "ui/library/settings_summary.h"
#include "win/commctrl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

class SaveSettingsDialog : public LibraryTest {
protected:
    void SetUp() override
    {
        LibraryTest::SetUp();
        if (HasFatalFailure())
            return;
        host::OnWindowShown([this](HWND window, const std::string& name) {
            if (name == "dialog 2500" && m_onShown)
                m_onShown(window);
        });
        host::OnWindowLeft([this](HWND window, const std::string& name) {
            if (name == "dialog 2500" && m_onLeft)
                m_onLeft(window);
        });
    }

    void TearDown() override
    {
        host::OnWindowLeft(nullptr);
        host::OnWindowShown(nullptr);
        LibraryTest::TearDown();
    }

    INT_PTR Open(const std::string& steps)
    {
        host::ClearShownRecord();
        host::SetUserScript("dialog 2500\n" + steps);
        return DialogBoxParamW(m_cell->hModule, MAKEINTRESOURCEW(kSaveSettingsDialog), nullptr, SaveSettingsDlgProc,
                               reinterpret_cast<LPARAM>(m_state));
    }

    // How many calls of the kind a save of the name through the dialog makes, counted while one is made.
    unsigned CallsOfASave(host::Fault fault, const std::string& name)
    {
        constexpr unsigned kFar = 100000;
        m_onShown = [fault](HWND) { host::InjectFault(fault, kFar); };
        EXPECT_EQ(Open("  type 2505 \"" + name + "\"\n  click 1\n"), IDOK);
        const unsigned calls = kFar - host::FaultCountdown(fault);
        host::ClearFaults();
        m_onShown = nullptr;
        return calls;
    }

    // A warning of the dialog about the name, as the record shows it.
    static std::string Warning(UINT idsText, unsigned style = MB_ICONEXCLAMATION)
    {
        std::string box = Box(Res(kIdsSaveSettingsCaption), Res(idsText), style);
        return box.substr(0, box.rfind(" owner none")) + " owner dialog 2500";
    }
    static std::string Answered(const char* answer)
    {
        return "    box \"" + Res(kIdsSaveSettingsCaption) + "\"\n      answer " + answer + "\n";
    }

    static std::u16string ControlText(HWND dialog, int id)
    {
        WCHAR text[600] = {};
        GetDlgItemTextW(dialog, id, text, 600);
        return text;
    }

    // Takes the user's entry of the name out of the library and its file out of the folder, as the user would
    // with the organise dialog and the file manager.
    void ForgetEntry(const std::u16string& name)
    {
        LIBRARY_CONTEXT* pLibrary = SettingsLibraryOpen(nullptr, m_state);
        ASSERT_NE(pLibrary, nullptr);
        const std::vector<std::u16string> names = Names(pLibrary);
        const auto at = std::find(names.begin(), names.end(), name);
        EXPECT_NE(at, names.end());
        if (at != names.end()) {
            EXPECT_TRUE(ReorderLibraryEntry(pLibrary, static_cast<UINT>(at - names.begin()), kLibraryRemove));
            EXPECT_TRUE(CommitLibraryIndex(pLibrary));
        }
        SettingsLibraryClose(pLibrary);
        std::filesystem::remove(host::MapWindowsPath(PathOf(kFolder, name)));
    }

    std::function<void(HWND)> m_onShown;
    std::function<void(HWND)> m_onLeft;
};

// Sweeping every allocation of a save takes minutes under the emulator: a suite of its own.
class SaveDialogMemoryFaults : public SaveSettingsDialog {};

TEST_F(SaveSettingsDialog, OpensOnTheDocumentsFolderWithTheLibraryAndTheSummary)
{
    PutPreset(0, u"Standard");
    std::u16string folder;
    std::u16string count;
    std::vector<std::u16string> list;
    LRESULT tabs = 0;
    std::u16string summary;
    m_onShown = [&](HWND dialog) {
        folder = ControlText(dialog, kIdSaveFolder);
        count = ControlText(dialog, kIdSaveCount);
        for (LRESULT i = 0; i < SendDlgItemMessageW(dialog, kIdSaveLibraryList, LB_GETCOUNT, 0, 0); ++i) {
            WCHAR item[64] = {};
            SendDlgItemMessageW(dialog, kIdSaveLibraryList, LB_GETTEXT, static_cast<WPARAM>(i),
                                reinterpret_cast<LPARAM>(item));
            list.emplace_back(item);
        }
        tabs = SendDlgItemMessageW(dialog, kIdSaveSummaryTabs, TCM_GETITEMCOUNT, 0, 0);
        summary = ControlText(dialog, kIdSaveSummaryText);
    };
    EXPECT_EQ(Open("  click 2\n"), IDCANCEL);
    EXPECT_EQ(folder, u"C:\\Documents and Settings\\user\\My Documents\\");
    EXPECT_EQ(count, u"1/25");
    EXPECT_EQ(list, std::vector<std::u16string>{u"Standard"});
    EXPECT_EQ(tabs, 7);
    EXPECT_NE(summary.find(GetItemLabel(103)), std::u16string::npos) << "the setup tab shows the copies";
    EXPECT_EQ(TempFiles(), std::vector<std::string>{}) << "Cancel deletes the working copy";
    EXPECT_EQ(Dump().find("UsetSave"), std::string::npos) << "and writes nothing";

    // Without SHFOLDER.DLL the Windows folder is where a save starts.
    host::WithdrawSystemModule(u"SHFOLDER.DLL");
    EXPECT_EQ(Open("  click 2\n"), IDCANCEL);
    EXPECT_EQ(folder, u"C:\\WINDOWS\\");
}

TEST_F(SaveSettingsDialog, OkSavesUnderTheNameInTheFolderAndRemembersTheFolder)
{
    WritePrivateProfileStringW(u"x", u"y", u"z", PathOf(kFolder, u"unrelated").c_str());
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, ProfilePath().c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                              nullptr), ERROR_SUCCESS);
    const std::u16string folder = kFolder;
    RegSetValueExW(key, u"UsetSave SaveFile", 0, REG_SZ, reinterpret_cast<const BYTE*>(folder.c_str()),
                   static_cast<DWORD>((folder.size() + 1) * sizeof(WCHAR)));
    RegCloseKey(key);
    EXPECT_EQ(Open("  type 2505 \"Weekly report\"\n  type 2507 \"For Mondays\"\n  click 1\n"), IDOK);
    EXPECT_EQ(Boxes(), std::vector<std::string>{});
    const std::u16string path = PathOf(kFolder, u"Weekly report");
    ASSERT_TRUE(Exists(path));
    WCHAR comment[64] = {};
    GetPrivateProfileStringW(u"QN_SETTING LIBRARY COMMENT", u"0", u"", comment, 64, path.c_str());
    EXPECT_EQ(std::u16string(comment), u"*For Mondays*");
    EXPECT_EQ(IndexText(0, u"Name"), u"Weekly report");
    EXPECT_NE(Dump().find("\"UsetSave SaveFile\" = REG_SZ: \"C:\\Settings\""), std::string::npos) << Dump();
    EXPECT_EQ(TempFiles(), std::vector<std::string>{});
}

TEST_F(SaveSettingsDialog, RefusesNamesWithWhatTheRulesForbid)
{
    struct Case {
        const char16_t* name;
        UINT idsText;
    };
    const Case cases[] = {
        {u"a.b", kIdsNameForbiddenChar},
        {u"x/y", kIdsNameForbiddenChar},
        {u"tab\there", kIdsNameControlChar},
        {u"caf\u00E9", kIdsNameControlChar},
        {u"", kIdsNameEmpty},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        m_onShown = [&](HWND dialog) { SetDlgItemTextW(dialog, kIdSaveName, c.name); };
        EXPECT_EQ(Open("  click 1\n" + Answered("ok") + "  click 2\n"), IDCANCEL);
        EXPECT_EQ(Boxes(), std::vector<std::string>{Warning(c.idsText)});
        EXPECT_EQ(IndexNumber(u"Count", u"count"), 0);
    }
    // Leaving the name edit empty for another control is no mistake yet.
    m_onShown = nullptr;
    EXPECT_EQ(Open("  click 2505\n  click 2507\n  click 2\n"), IDCANCEL);
    EXPECT_EQ(Boxes(), std::vector<std::string>{});
}

TEST_F(SaveSettingsDialog, AsksBeforeReplacingAFileAndRefusesWhatCannotBeReplaced)
{
    LIBRARY_CONTEXT* pLibrary = SettingsLibraryOpen(nullptr, m_state);
    ASSERT_NE(pLibrary, nullptr);
    UI_STATE* pClone = CopySettingsToTemp(pLibrary, m_state);
    ASSERT_TRUE(SaveSettingsAsEntry(pLibrary, pClone, kFolder, u"Taken", u""));
    ASSERT_TRUE(CommitLibraryIndex(pLibrary));
    DeleteTempSettings(pLibrary, pClone);
    SettingsLibraryClose(pLibrary);
    WriteFile(PathOf(kFolder, u"Existing"), {});
    WriteFile(PathOf(kFolder, u"Locked"), {});
    SetFileAttributesW(PathOf(kFolder, u"Locked").c_str(), FILE_ATTRIBUTE_READONLY);
    const std::string existing = FileBytes(PathOf(kFolder, u"Existing"));
    const std::string locked = FileBytes(PathOf(kFolder, u"Locked"));
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, ProfilePath().c_str(), 0, KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
    const std::u16string folder = kFolder;
    RegSetValueExW(key, u"UsetSave SaveFile", 0, REG_SZ, reinterpret_cast<const BYTE*>(folder.c_str()),
                   static_cast<DWORD>((folder.size() + 1) * sizeof(WCHAR)));
    RegCloseKey(key);

    struct Case {
        const char* name;
        UINT idsText;
        const char* answer;
    };
    const Case cases[] = {
        {"taken", kIdsNameInLibrary, "ok"},          // another case of an entry's name
        {"Locked", kIdsTargetLocked, "ok"},
        {"Existing", kIdsOverwriteQuestion, "no"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string index = Dump();
        EXPECT_EQ(Open(std::string("  type 2505 \"") + c.name + "\"\n  click 1\n" + Answered(c.answer) +
                       "  click 2\n"),
                  IDCANCEL);
        const unsigned style = c.answer == std::string("no") ? MB_ICONEXCLAMATION | MB_YESNO : MB_ICONEXCLAMATION;
        EXPECT_EQ(Boxes(), std::vector<std::string>{Warning(c.idsText, style)});
        EXPECT_EQ(Dump(), index);
    }
    EXPECT_EQ(FileBytes(PathOf(kFolder, u"Existing")), existing);
    EXPECT_EQ(FileBytes(PathOf(kFolder, u"Locked")), locked);

    EXPECT_EQ(Open("  type 2505 \"Existing\"\n  click 1\n" + Answered("yes")), IDOK);
    EXPECT_NE(FileBytes(PathOf(kFolder, u"Existing")), existing);
    EXPECT_EQ(IndexNumber(u"Count", u"count"), 2);
}

TEST_F(SaveSettingsDialog, TakesTheNameAndFolderOfAFileChosenInTheSaveAsBox)
{
    std::filesystem::create_directories(host::MapWindowsPath(u"C:\\Other"));
    std::u16string name;
    std::u16string folder;
    m_onLeft = [&](HWND dialog) {
        name = ControlText(dialog, kIdSaveName);
        folder = ControlText(dialog, kIdSaveFolder);
    };
    // The Save As box asks before it names a file that is not there yet.
    const std::string created = "        box \"Save Settings As\"\n          answer yes\n";
    EXPECT_EQ(Open("  click 2510\n    save\n      file \"C:\\\\Other\\\\Report.ZSF\"\n" + created + "  click 2\n"),
              IDCANCEL);
    EXPECT_EQ(name, u"Report");
    EXPECT_EQ(folder, u"C:\\Other\\");

    // Another extension is refused, and still the folder is taken.
    EXPECT_EQ(Open("  click 2510\n    save\n      file \"C:\\\\Other\\\\Notes.txt\"\n" + created +
                   Answered("ok") + "  click 2\n"),
              IDCANCEL);
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes().back(), Warning(kIdsWrongExtension));
    EXPECT_EQ(name, u"");
    EXPECT_EQ(folder, u"C:\\Other\\");
}

TEST_F(SaveSettingsDialog, ChecksTheSaveAsAnswerByItsOffsets)
{
    CheckFileBoxAnswers(CheckSaveFileName, kIdsSaveSettingsCaption, {
        {u"", 0, 0, kSaveFileCancelled, 0},
        {u"C:\\A\\good.zsf", 5, 10, kSaveFileTaken, 0},
        {u"C:\\A\\good.ZsF", 5, 10, kSaveFileTaken, 0},
        {u"C:\\A\\good.zsfx", 5, 10, kSaveFileRefused, kIdsWrongExtension},
        {u"C:\\A\\a.b.zsf", 5, 9, kSaveFileRefused, kIdsNameForbiddenChar},
        {u"C:\\A\\noext", 5, 0, kSaveFileRefused, kIdsNameForbiddenChar},
        {u"C:\\A\\" + std::u16string(41, u'n') + u".zsf", 5, 47, kSaveFileRefused, kIdsNameTooLong},
    });
}

// Full also when the opening could list only 24 of the 25 (the temporary folder was full at the first copy).
TEST_F(SaveSettingsDialog, AFullLibraryEndsTheDialogAtOnce)
{
    FillLibrary(25);
    for (const bool firstCopyFails : {false, true}) {
        SCOPED_TRACE(firstCopyFails ? "one entry held back" : "all listed");
        if (firstCopyFails)
            host::InjectFault(host::Fault::FileCopy, 1);
        host::ClearShownRecord();
        host::SetUserScript("dialog 2500\n  box \"" + Res(kIdsSaveSettingsCaption) + "\"\n    answer ok\n");
        EXPECT_EQ(DialogBoxParamW(m_cell->hModule, MAKEINTRESOURCEW(kSaveSettingsDialog), nullptr,
                                  SaveSettingsDlgProc, reinterpret_cast<LPARAM>(m_state)),
                  IDCANCEL);
        host::ClearFaults();
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_NE(Boxes()[0].find(Quote(Format(kIdsLibraryFull, 25))), std::string::npos) << Boxes()[0];
        EXPECT_EQ(TempFiles(), std::vector<std::string>{});
        EXPECT_EQ(IndexNumber(u"Count", u"count"), 25);
    }
}

// The folder's disk fills up at one of the writes a save makes (the first, one among the settings, the copy
// that makes the file): the user is told that the settings could not be saved, and no file, no part of one
// and no entry is left; a file the save was to replace keeps what it held.
TEST_F(SaveSettingsDialog, ASaveTheDiskCannotHoldLeavesNoFileNorEntryBehind)
{
    RememberSaveFolder(kFolder);
    EXPECT_EQ(Open("  type 2505 \"First\"\n  click 1\n"), IDOK);
    const unsigned writes = CallsOfASave(host::Fault::DiskFull, "Second");
    ASSERT_GT(writes, 2u);
    WriteFile(PathOf(kFolder, u"Existing"), {});
    const std::string existing = FileBytes(PathOf(kFolder, u"Existing"));
    const std::string index = Dump();
    const std::vector<std::string> files = FolderFiles();
    const std::vector<std::string> notSaved = {Warning(kIdsTargetNotWritable), Warning(kIdsEntryNotMade)};

    // Each save takes seconds: the writes where a failure leaves something different behind.
    for (const unsigned nth : {1u, writes / 2, writes}) {
        for (const bool replaces : {false, true}) {
            if (replaces && nth != writes)
                continue;   // before the last write nothing reaches the folder
            SCOPED_TRACE("write " + std::to_string(nth) + (replaces ? " replacing a file" : " of a new file"));
            m_onShown = [nth](HWND) { host::InjectFault(host::Fault::DiskFull, nth); };
            const std::string name = replaces ? "Existing" : "Third";
            EXPECT_EQ(Open("  type 2505 \"" + name + "\"\n  click 1\n" + (replaces ? Answered("yes") : "") +
                           Answered("ok") + "  click 2\n"),
                      IDCANCEL);
            host::ClearFaults();
            ASSERT_FALSE(Boxes().empty());
            EXPECT_NE(std::find(notSaved.begin(), notSaved.end(), Boxes().back()), notSaved.end()) << Boxes().back();
            EXPECT_EQ(Boxes().size(), replaces ? 2u : 1u);
            EXPECT_EQ(FolderFiles(), files);
            EXPECT_EQ(FileBytes(PathOf(kFolder, u"Existing")), existing);
            EXPECT_EQ(Dump(), index);
            EXPECT_EQ(TempFiles(), std::vector<std::string>{});
        }
    }
    EXPECT_EQ(LibraryNames(), (std::vector<std::u16string>{u"First", u"Second"}));
}

// The registry refuses a write of the index as OK commits the save (the count, a position in the middle, the
// new entry's record last): the user is told that the settings could not be saved, the dialog stays open, and no
// file, no temporary one and no change of the index is left; the next opening lists what it listed before.
TEST_F(SaveSettingsDialog, ASaveTheIndexCannotTakeStaysOpenAndLeavesTheLibraryAsItWas)
{
    PutPreset(0, u"Standard");
    RememberSaveFolder(kFolder);
    EXPECT_EQ(Open("  type 2505 \"Mine\"\n  click 1\n"), IDOK);
    // The last of a save's registry writes remembers the folder.
    const unsigned writes = CallsOfASave(host::Fault::RegistryWrite, "Probe");
    ASSERT_GT(writes, 10u);
    LIBRARY_CONTEXT* pLibrary = SettingsLibraryOpen(nullptr, m_state);
    ASSERT_NE(pLibrary, nullptr);
    ASSERT_TRUE(ReorderLibraryEntry(pLibrary, 2, kLibraryRemove));
    ASSERT_TRUE(CommitLibraryIndex(pLibrary));
    SettingsLibraryClose(pLibrary);
    std::filesystem::remove(host::MapWindowsPath(PathOf(kFolder, u"Probe")));
    const std::string index = Dump();
    const std::vector<std::string> files = FolderFiles();
    const std::vector<std::u16string> names = {u"Standard", u"Mine"};
    ASSERT_EQ(LibraryNames(), names);

    for (const unsigned nth : {1u, writes / 2, writes - 1}) {
        SCOPED_TRACE("write " + std::to_string(nth) + " of " + std::to_string(writes));
        m_onShown = [nth](HWND) { host::InjectFault(host::Fault::RegistryWrite, nth); };
        EXPECT_EQ(Open("  type 2505 \"Second\"\n  click 1\n" + Answered("ok") + "  click 2\n"), IDCANCEL);
        host::ClearFaults();
        EXPECT_EQ(Boxes(), std::vector<std::string>{Warning(kIdsSaveIndexRefused)}) << "the registry's refusal";
        EXPECT_EQ(FolderFiles(), files);
        EXPECT_EQ(Dump(), index);
        EXPECT_EQ(TempFiles(), std::vector<std::string>{});
        EXPECT_EQ(LibraryNames(), names);
    }
}

// A sheet built while memory was short may lack a list group: a set saved from it would come back without those
// lists, as if the user had none. OK is refused with the store's message, the dialog stays open, and nothing
// is written, nor any block left. A dialog whose working clone could not be made refuses OK the same way,
// rather than do nothing.
TEST_F(SaveSettingsDialog, ASheetThatLacksAListGroupOrAWorkingCloneIsNotSaved)
{
    RememberSaveFolder(kFolder);
    EXPECT_EQ(Open("  type 2505 \"Mine\"\n  click 1\n"), IDOK);
    const std::string index = Dump();
    const std::vector<std::string> files = FolderFiles();
    std::vector<DroppedGroup> cases = GroupsWithKeys();
    cases.push_back({"the working clone", [] {}, [] {}});
    for (const DroppedGroup& c : cases) {
        SCOPED_TRACE(c.name);
        c.drop();
        const unsigned blocks = host::LiveGlobalBlocks();
        m_onShown = [&](HWND dialog) {
            if (c.name != std::string("the working clone"))
                return;
            LIBRARY_DIALOG_RECORD* pRecord = GetLibraryDialogRecord(dialog);
            DeleteTempSettings(pRecord->pLibrary, pRecord->pSummarised);
            pRecord->pSummarised = nullptr;
        };
        EXPECT_EQ(Open("  type 2505 \"Second\"\n  click 1\n" + Answered("ok") + "  click 2\n"), IDCANCEL);
        EXPECT_EQ(host::LiveGlobalBlocks(), blocks) << "the entry refused leaves no block behind";
        c.restore();
        EXPECT_EQ(Boxes(), std::vector<std::string>{Warning(kIdsEntryNotMade)});
        EXPECT_EQ(FolderFiles(), files);
        EXPECT_EQ(Dump(), index);
        EXPECT_EQ(TempFiles(), std::vector<std::string>{});
    }
}

// Memory runs short at one allocation of a save through the dialog, each in turn, while every list group of the
// sheet holds something: either OK saves the whole file (as a save without the shortage writes it) and the next
// opening lists it, or the user is told that the settings could not be saved for want of memory (never that the
// folder or the name will not do), the dialog stays open, and no file, no temporary one, no change of the index
// and no block is left behind.
TEST_F(SaveDialogMemoryFaults, ASaveShortOfMemoryIsWholeOrLeavesNothingBehind)
{
    FillStoredLists();
    PutPreset(0, u"Standard");
    RememberSaveFolder(kFolder);
    EXPECT_EQ(Open("  type 2505 \"Mine\"\n  click 1\n"), IDOK);
    const unsigned allocations = CallsOfASave(host::Fault::GlobalAlloc, "Second");
    ASSERT_GT(allocations, 10u);
    const std::u16string second = PathOf(kFolder, u"Second");
    const std::string whole = FileBytes(second);
    ForgetEntry(u"Second");
    const std::string index = Dump();
    const std::vector<std::string> files = FolderFiles();
    const std::vector<std::u16string> names = {u"Standard", u"Mine"};
    const std::vector<std::u16string> saved = {u"Standard", u"Mine", u"Second"};
    ASSERT_EQ(LibraryNames(), names);
    // The groups whose loss went unnoticed: the file holds each of them.
    for (const char* section : {"[ISListName]", "[ISListData 1]", "[TabSettingData1]", "[TabTextDtlDlgLastSetting 1]",
                                "[Overlays]", "[Overlay File]", "[Watermark]", "[User Defined Name]"})
        EXPECT_NE(whole.find(section), std::string::npos) << section;
    EXPECT_NE(whole.find("Page1=7-8"), std::string::npos) << "the insert list's second entry";
    // Whether the entry could not be made or its file not written, the box names the shortage.
    const std::vector<std::string> notSaved = {Warning(kIdsEntryNotMade)};

    // A save that goes through never needs the script's box nor its Cancel: those two steps are reported left.
    std::vector<std::string> unused;
    host::OnUserScriptFailure([&](const std::string& failure) { unused.push_back(failure); });
    const unsigned blocks = host::LiveGlobalBlocks();
    unsigned refused = 0;
    for (unsigned nth = 1; nth <= allocations; ++nth) {
        SCOPED_TRACE("allocation " + std::to_string(nth) + " of " + std::to_string(allocations));
        unused.clear();
        m_onShown = [nth](HWND) { host::InjectFault(host::Fault::GlobalAlloc, nth); };
        const INT_PTR result = Open("  type 2505 \"Second\"\n  click 1\n" + Answered("ok") + "  click 2\n");
        host::ClearFaults();
        if (result == IDOK) {
            EXPECT_EQ(unused.size(), 2u);
            EXPECT_EQ(Boxes(), std::vector<std::string>{});
            const std::string file = FileBytes(second);
            EXPECT_EQ(SectionsDiffering(file, whole), std::vector<std::string>{});
            EXPECT_TRUE(file == whole) << "the file saved is not the whole one, byte for byte";
            EXPECT_EQ(LibraryNames(), saved);
            ForgetEntry(u"Second");
        } else {
            ++refused;
            EXPECT_EQ(unused, std::vector<std::string>{}) << "the box came at OK, and Cancel found the dialog open";
            ASSERT_EQ(Boxes().size(), 1u);
            EXPECT_NE(std::find(notSaved.begin(), notSaved.end(), Boxes()[0]), notSaved.end()) << Boxes()[0];
            EXPECT_EQ(LibraryNames(), names);
        }
        EXPECT_EQ(FolderFiles(), files);
        EXPECT_EQ(Dump(), index);
        EXPECT_EQ(TempFiles(), std::vector<std::string>{});
        EXPECT_EQ(host::LiveGlobalBlocks(), blocks);
    }
    host::OnUserScriptFailure([](const std::string& failure) { ADD_FAILURE() << failure; });
    EXPECT_GT(refused, 0u) << "the shortage reached the save";
}

} // namespace
