// organize_library_dialog_test.cpp - the organise dialog as a user drives it on a built sheet: moving entries
// at the ends of the list, removing (never a preset, never the file), names and comments taken at focus loss
// and at closing, a rename the store refuses, every way of closing committing, an empty library, and
// registering settings files, the hostile ones refused each with its message and the library left as it was.
#include "ui/library/organize_library_dialog.h"

#include "host/faults.h"
#include "settings/registry/registry_tree.h"
#include "settings/store/settings_store.h"
#include "ui/library/library_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class OrganizeLibraryDialog : public LibraryTest {
protected:
    INT_PTR Open(const std::string& steps)
    {
        return RunDialog(kOrganizeLibraryDialog, OrganizeLibraryDlgProc, steps);
    }

    static std::string Answer(UINT idsCaption, const char* answer, const char* indent = "    ")
    {
        return std::string(indent) + "box \"" + Res(idsCaption) + "\"\n" + indent + "  answer " + answer + "\n";
    }
    static std::string Warning(UINT idsText, unsigned style = MB_ICONEXCLAMATION)
    {
        return BoxIn(kOrganizeLibraryDialog, kIdsOrganizeCaption, Res(idsText), style);
    }

    // The state of the dialog's controls: the list, and for each button whether it can be pressed.
    struct Shown {
        std::vector<std::u16string> list;
        std::u16string name;
        std::u16string comment;
        std::u16string count;
        std::u16string summary;
        bool listEnabled = false;
        bool up = false;
        bool down = false;
        bool remove = false;
        bool add = false;
        bool nameReadOnly = false;
        bool commentReadOnly = false;
        bool nameFocused = false;
    };
    static Shown Look(HWND dialog)
    {
        Shown shown;
        shown.list = ListRows(dialog, kIdOrganizeLibraryList);
        shown.name = ControlText(dialog, kIdOrganizeName);
        shown.comment = ControlText(dialog, kIdOrganizeComment);
        shown.count = ControlText(dialog, kIdOrganizeCount);
        shown.summary = ControlText(dialog, kIdOrganizeSummaryText);
        shown.listEnabled = Enabled(dialog, kIdOrganizeLibraryList);
        shown.up = Enabled(dialog, kIdOrganizeUp);
        shown.down = Enabled(dialog, kIdOrganizeDown);
        shown.remove = Enabled(dialog, kIdOrganizeRemove);
        shown.add = Enabled(dialog, kIdOrganizeRegister);
        shown.nameReadOnly = ReadOnly(dialog, kIdOrganizeName);
        shown.commentReadOnly = ReadOnly(dialog, kIdOrganizeComment);
        shown.nameFocused = GetFocus() == GetDlgItem(dialog, kIdOrganizeName);
        return shown;
    }
};

TEST_F(OrganizeLibraryDialog, MovesEntriesWithinTheListAndEveryWayOfClosingKeepsTheOrder)
{
    FillLibrary(3);
    Shown opened;
    Shown moved;
    Shown atEnd;
    m_shown["dialog 2560"] = [&](HWND dialog) { opened = Look(dialog); };
    m_left["dialog 2560"] = [&](HWND dialog) { atEnd = Look(dialog); };
    // Down moves E0 below E1; Esc closes, and the new order stays.
    EXPECT_EQ(Open("  click 2570\n  key escape\n"), IDCANCEL);
    EXPECT_EQ(opened.list, (std::vector<std::u16string>{u"E0", u"E1", u"E2"}));
    EXPECT_FALSE(opened.up) << "nothing above the first entry";
    EXPECT_TRUE(opened.down);
    EXPECT_EQ(opened.count, u"3/25");
    EXPECT_EQ(atEnd.list, (std::vector<std::u16string>{u"E1", u"E0", u"E2"}));
    EXPECT_EQ(atEnd.name, u"E0") << "the moved entry stays selected";
    EXPECT_TRUE(atEnd.up);
    EXPECT_EQ(LibraryNames(), (std::vector<std::u16string>{u"E1", u"E0", u"E2"}));

    // The last entry cannot go further down; up at the end and Close keep the order too.
    m_left["dialog 2560"] = [&](HWND dialog) { moved = Look(dialog); };
    EXPECT_EQ(Open("  pick 2563 #2\n  click 2569\n  click 2569\n  click 2575\n"), kIdOrganizeClose);
    EXPECT_EQ(moved.list, (std::vector<std::u16string>{u"E2", u"E1", u"E0"}));
    EXPECT_FALSE(moved.up);
    EXPECT_EQ(LibraryNames(), (std::vector<std::u16string>{u"E2", u"E1", u"E0"}));
    Shown last;
    m_left["dialog 2560"] = [&](HWND dialog) { last = Look(dialog); };
    EXPECT_EQ(Open("  pick 2563 #2\n  key escape\n"), IDCANCEL);
    EXPECT_FALSE(last.down) << "nothing below the last entry";
    EXPECT_TRUE(last.up);
}

TEST_F(OrganizeLibraryDialog, RemovesTheUsersEntriesButNoPresetAndLeavesTheirFiles)
{
    PutPreset(0, u"Standard");
    SaveEntry(u"Mine", u"kept");
    Shown preset;
    Shown mine;
    Shown empty;
    m_shown["dialog 2560"] = [&](HWND dialog) { preset = Look(dialog); };
    m_left["dialog 2560"] = [&](HWND dialog) { mine = Look(dialog); };
    // No keeps the entry; Yes removes it.
    EXPECT_EQ(Open("  pick 2563 #1\n  click 2571\n" + Answer(kIdsOrganizeCaption, "no") + "  click 2571\n" +
                   Answer(kIdsOrganizeCaption, "yes") + "  click 2575\n"),
              kIdOrganizeClose);
    EXPECT_FALSE(preset.remove) << "a preset cannot be removed";
    EXPECT_TRUE(preset.nameReadOnly && preset.commentReadOnly) << "nor renamed nor commented";
    EXPECT_EQ(Boxes(), (std::vector<std::string>{Warning(kIdsRemoveQuestion, MB_ICONEXCLAMATION | MB_YESNO),
                                                 Warning(kIdsRemoveQuestion, MB_ICONEXCLAMATION | MB_YESNO)}));
    EXPECT_EQ(mine.list, std::vector<std::u16string>{u"Standard"});
    EXPECT_EQ(mine.name, u"Standard") << "the entry above is selected";
    EXPECT_EQ(mine.count, u"1/25");
    EXPECT_EQ(LibraryNames(), std::vector<std::u16string>{u"Standard"});
    EXPECT_TRUE(Exists(PathOf(kFolder, u"Mine"))) << "the file stays on disk";

    // A library left empty shows nothing to select, and closes as the others.
    SetIndexNumber(u"Count", u"count", 0);
    m_shown["dialog 2560"] = [&](HWND dialog) { empty = Look(dialog); };
    EXPECT_EQ(Open("  click 2575\n"), kIdOrganizeClose);
    EXPECT_FALSE(empty.listEnabled);
    EXPECT_TRUE(empty.nameReadOnly);
    EXPECT_FALSE(empty.up || empty.down || empty.remove);
    EXPECT_TRUE(empty.add);
    EXPECT_EQ(empty.summary, u"") << "an empty summary";
    EXPECT_EQ(empty.count, u"0/25");
    EXPECT_EQ(IndexNumber(u"Count", u"count"), 0);
}

TEST_F(OrganizeLibraryDialog, RemovingTheOnlyEntryEmptiesTheFields)
{
    SaveEntry(u"Only", u"a note");
    Shown after;
    m_left["dialog 2560"] = [&](HWND dialog) { after = Look(dialog); };
    EXPECT_EQ(Open("  click 2571\n" + Answer(kIdsOrganizeCaption, "yes") + "  click 2575\n"), kIdOrganizeClose);
    EXPECT_EQ(after.list, std::vector<std::u16string>{});
    EXPECT_EQ(after.name, u"");
    EXPECT_EQ(after.comment, u"");
    EXPECT_FALSE(after.listEnabled);
    EXPECT_EQ(after.summary, u"");
    EXPECT_EQ(IndexNumber(u"Count", u"count"), 0);
    EXPECT_TRUE(Exists(PathOf(kFolder, u"Only")));
}

TEST_F(OrganizeLibraryDialog, TakesNamesAndCommentsWhenTheEditsLoseTheFocusAndAtClosing)
{
    FillLibrary(2);
    Shown clash;
    m_left["dialog 2560"] = [&](HWND dialog) { clash = Look(dialog); };
    // A rename moves the file at once; a comment is written when the dialog closes.
    EXPECT_EQ(Open("  type 2565 \"Renamed\"\n  type 2567 \"first line\"\n  pick 2563 #1\n"
                   "  type 2567 \"second entry\"\n  key escape\n"),
              IDCANCEL);
    EXPECT_TRUE(Exists(PathOf(kFolder, u"Renamed")));
    EXPECT_FALSE(Exists(PathOf(kFolder, u"E0")));
    EXPECT_EQ(LibraryNames(), (std::vector<std::u16string>{u"Renamed", u"E1"}));
    EXPECT_EQ(StoredComment(u"Renamed"), u"*first line*");
    EXPECT_EQ(StoredComment(u"E1"), u"*second entry*") << "taken at closing with Esc";

    // Another entry's name is refused as the edit loses the focus, which stays in the name edit.
    EXPECT_EQ(Open("  type 2565 \"e1\"\n  click 2567\n" + Answer(kIdsOrganizeCaption, "ok") +
                   "  type 2565 \"Third\"\n  click 2575\n"),
              kIdOrganizeClose);
    EXPECT_EQ(Boxes(), std::vector<std::string>{Warning(kIdsNameTaken)});
    EXPECT_EQ(LibraryNames(), (std::vector<std::u16string>{u"Third", u"E1"}));
    EXPECT_TRUE(Exists(PathOf(kFolder, u"Third")));
}

TEST_F(OrganizeLibraryDialog, ARenameTheStoreRefusesShowsTheEntrysNameAgain)
{
    FillLibrary(2);
    WriteFile(PathOf(kFolder, u"Elsewhere"), {});   // a file of that name that is no entry's
    Shown after;
    m_left["dialog 2560"] = [&](HWND dialog) { after = Look(dialog); };
    EXPECT_EQ(Open("  type 2565 \"Elsewhere\"\n  click 2567\n" + Answer(kIdsOrganizeCaption, "ok") +
                   "  click 2575\n"),
              kIdOrganizeClose);
    EXPECT_EQ(Boxes(), std::vector<std::string>{BoxIn(kOrganizeLibraryDialog, kIdsOrganizeCaption,
                                                      Res(kIdsEntryNotRenamed), MB_ICONEXCLAMATION)});
    EXPECT_EQ(after.name, u"E0");
    EXPECT_EQ(after.list, (std::vector<std::u16string>{u"E0", u"E1"}));
    EXPECT_EQ(LibraryNames(), (std::vector<std::u16string>{u"E0", u"E1"}));
    EXPECT_TRUE(Exists(PathOf(kFolder, u"E0")));
}

TEST_F(OrganizeLibraryDialog, AReadOnlyEntryShowsItsTextsReadOnlyButCanBeRemoved)
{
    FillLibrary(2);
    SetFileAttributesW(PathOf(kFolder, u"E1").c_str(), FILE_ATTRIBUTE_READONLY);
    Shown readOnly;
    m_left["dialog 2560"] = [&](HWND dialog) { readOnly = Look(dialog); };
    EXPECT_EQ(Open("  pick 2563 #1\n  click 2575\n"), kIdOrganizeClose);
    EXPECT_TRUE(readOnly.nameReadOnly);
    EXPECT_TRUE(readOnly.commentReadOnly);
    EXPECT_TRUE(readOnly.remove);
}

TEST_F(OrganizeLibraryDialog, AFullLibraryTakesNoFileAndALibraryThatCannotBeOpenedEndsTheDialog)
{
    FillLibrary(25);
    Shown full;
    m_shown["dialog 2560"] = [&](HWND dialog) { full = Look(dialog); };
    EXPECT_EQ(Open("  click 2575\n"), kIdOrganizeClose);
    EXPECT_FALSE(full.add);
    EXPECT_EQ(full.count, u"25/25");

    SetIndexNumber(u"Count", u"count", 26);
    const std::string index = Dump();
    EXPECT_EQ(Open(""), IDCANCEL);
    EXPECT_EQ(Boxes(), std::vector<std::string>{});
    EXPECT_EQ(Dump(), index);
}

// The registry refuses the last write of the closing commit: the user is told that the changes could not be
// stored for the registry's sake, the dialog closes all the same, and the library is as it was: the order, and
// the comment in the file. A closing that changed nothing writes no index, and so has nothing to tell.
TEST_F(OrganizeLibraryDialog, ACommitTheIndexCannotTakeIsToldAndLeavesTheLibraryAsItWas)
{
    FillLibrary(3);
    const std::vector<std::u16string> names = {u"E0", u"E1", u"E2"};
    ASSERT_EQ(LibraryNames(), names);
    constexpr unsigned kFar = 100000;
    m_shown["dialog 2560"] = [](HWND) { host::InjectFault(host::Fault::RegistryWrite, kFar); };
    EXPECT_EQ(Open("  click 2575\n"), kIdOrganizeClose);
    EXPECT_LE(kFar - host::FaultCountdown(host::Fault::RegistryWrite), 1u) << "the folder remembered, at most";
    // How many registry writes a closing with a comment and a move makes (the folder remembered, then the
    // commit), counted on one; then the library is made again as it was.
    const std::string steps = "  type 2567 \"new note\"\n  click 2570\n  click 2575\n";
    EXPECT_EQ(Open(steps), kIdOrganizeClose);
    const unsigned writes = kFar - host::FaultCountdown(host::Fault::RegistryWrite);
    host::ClearFaults();
    ASSERT_GT(writes, 10u);
    ASSERT_EQ(LibraryNames(), (std::vector<std::u16string>{u"E1", u"E0", u"E2"}));
    DeleteRegTree(HKEY_CURRENT_USER, LocatePath().c_str());
    FillLibrary(3);
    ASSERT_EQ(LibraryNames(), names);
    const std::string index = Dump();
    const std::string file = FileBytes(PathOf(kFolder, u"E0"));

    m_shown["dialog 2560"] = [writes](HWND) { host::InjectFault(host::Fault::RegistryWrite, writes); };
    EXPECT_EQ(Open(steps + Answer(kIdsLibraryCaption, "ok")), kIdOrganizeClose);
    host::ClearFaults();
    EXPECT_EQ(Boxes(), std::vector<std::string>{BoxIn(kOrganizeLibraryDialog, kIdsLibraryCaption,
                                                      Res(kIdsChangesIndexRefused), MB_ICONEXCLAMATION)});
    EXPECT_EQ(Dump(), index);
    EXPECT_EQ(FileBytes(PathOf(kFolder, u"E0")), file);
    EXPECT_EQ(LibraryNames(), names);
    EXPECT_EQ(StoredComment(u"E0"), u"**");
}

// The sweep below runs the dialog once for each registry write of a closing: minutes under the emulator, in a
// suite of its own.
class OrganizeLibraryFaults : public OrganizeLibraryDialog {};

// A rename moves the entry's file at once; a move, a removal and a comment wait for the closing commit. The
// registry refuses the commit's last write (the way back is open), and then every write from each of the
// dialog's on (the way back is refused too, and the next opening puts the index back). Whatever went through,
// the next opening lists every entry listed before, each under the name its file has: the renamed one under its
// new name once the rename stood, and the boxes say what did not stand and that the registry would not have it.
TEST_F(OrganizeLibraryFaults, ARenameAndTheChangesAroundItLoseNoEntryWhateverTheRegistryRefuses)
{
    const auto remake = [&] {
        DeleteRegTree(HKEY_CURRENT_USER, ProfilePath().c_str());
        for (const std::string& name : FolderFiles())
            std::filesystem::remove(host::MapWindowsPath(kFolder) / name);
        FillLibrary(4);
    };
    // E1 renamed, moved below E2, a note on it, and E0 removed.
    const auto steps = [](bool renameRefused, bool commitRefused) {
        return "  pick 2563 #1\n  type 2565 \"Renamed\"\n  click 2567\n" +
               (renameRefused ? Answer(kIdsOrganizeCaption, "ok") : "") +
               "  type 2567 \"new note\"\n  click 2570\n  pick 2563 #0\n  click 2571\n" +
               Answer(kIdsOrganizeCaption, "yes") + "  click 2575\n" +
               (commitRefused ? Answer(kIdsLibraryCaption, "ok") : "");
    };
    remake();
    constexpr unsigned kFar = 100000;
    m_shown["dialog 2560"] = [](HWND) { host::InjectFault(host::Fault::RegistryWrite, kFar); };
    ASSERT_EQ(Open(steps(false, false)), kIdOrganizeClose);
    const unsigned writes = kFar - host::FaultCountdown(host::Fault::RegistryWrite);
    host::ClearFaults();
    ASSERT_EQ(LibraryNames(), (std::vector<std::u16string>{u"E2", u"Renamed", u"E3"}));
    ASSERT_GT(writes, 10u);

    struct Refusal {
        unsigned nth;
        unsigned count;
    };
    std::vector<Refusal> refusals = {{writes, 1}};
    for (unsigned nth = 1; nth <= writes + 1; ++nth)
        refusals.push_back({nth, kFar});
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE((refusal.count == 1 ? "write " : "every write from ") + std::to_string(refusal.nth) + " of " +
                     std::to_string(writes));
        remake();
        // The rename's write into the index is the dialog's first.
        const bool renameRefused = refusal.nth == 1;
        const bool commitRefused = refusal.nth <= writes;
        m_shown["dialog 2560"] = [refusal](HWND) {
            host::InjectFault(host::Fault::RegistryWrite, refusal.nth, refusal.count);
        };
        EXPECT_EQ(Open(steps(renameRefused, commitRefused)), kIdOrganizeClose);
        host::ClearFaults();
        std::vector<std::string> boxes;
        if (renameRefused)
            boxes.push_back(Warning(kIdsRenameIndexRefused));
        boxes.push_back(Warning(kIdsRemoveQuestion, MB_ICONEXCLAMATION | MB_YESNO));
        if (commitRefused)
            boxes.push_back(BoxIn(kOrganizeLibraryDialog, kIdsLibraryCaption, Res(kIdsChangesIndexRefused),
                                  MB_ICONEXCLAMATION));
        EXPECT_EQ(Boxes(), boxes);
        const std::u16string renamed = renameRefused ? u"E1" : u"Renamed";
        const std::vector<std::u16string> next =
            commitRefused ? std::vector<std::u16string>{u"E0", renamed, u"E2", u"E3"}
                          : std::vector<std::u16string>{u"E2", renamed, u"E3"};
        EXPECT_EQ(LibraryNames(), next);
        std::vector<std::string> files = {"E0.zsf", host::ToUtf8(renamed) + ".zsf", "E2.zsf", "E3.zsf"};
        std::sort(files.begin(), files.end());
        EXPECT_EQ(FolderFiles(), files) << "one file for each entry, under its name";
        EXPECT_EQ(StoredComment(renamed), commitRefused ? u"**" : u"*new note*") << "the file keeps what it had";
    }
}

// Registering: each file a user may pick, the message that refuses it, and the library as it is afterwards.
TEST_F(OrganizeLibraryDialog, RegistersASettingsFileAndRefusesEachHostileOneWithItsMessage)
{
    PutPreset(0, u"Standard");
    SaveEntry(u"Mine");
    const std::u16string other = u"C:\\Other";
    std::filesystem::create_directories(host::MapWindowsPath(other));
    // A file of the library's sections, as the change to a file as this driver writes it makes it.
    const auto put = [&](const std::u16string& name, void (*change)(TestSettingsFile&),
                         const std::u16string& extension = u"zsf") {
        TestSettingsFile file;
        if (change != nullptr)
            change(file);
        WriteFile(PathOf(other, name, extension), file);
    };
    const auto bytes = [&](const std::u16string& name, const std::string& content) {
        std::ofstream(host::MapWindowsPath(PathOf(other, name)), std::ios::binary | std::ios::trunc) << content;
    };
    put(u"SameName", [](TestSettingsFile& f) { f.name = u"*Mine*"; });          // another file, an entry's name
    put(u"Mine", nullptr);                                                       // an entry's display name
    put(u"Q73MZR30", [](TestSettingsFile& f) { f.name = u"*Different*"; });     // a preset's file name
    put(u"Notes", nullptr, u"txt");
    put(std::u16string(41, u'n'), nullptr);
    put(u"Preset", [](TestSettingsFile& f) { f.attributes = u"0"; });
    put(u"OtherSystem", [](TestSettingsFile& f) { f.system = u"MS Windows 95"; });
    put(u"OtherModel", [](TestSettingsFile& f) { f.model = u"ORVANE TESSALY QN-900 VQPDL2 V"; });
    put(u"Older", [](TestSettingsFile& f) { f.version = u"03.10"; });
    put(u"LongSystem", [](TestSettingsFile& f) { f.system = std::u16string(2000, u'S'); });
    put(u"NoProduct", [](TestSettingsFile& f) { f.product = u""; });
    bytes(u"Empty", "");
    const char binary[] = "\x00\xFF\xFE[QN_SETTING\x01\x02\x00name=*x*\n";
    bytes(u"Binary", std::string(binary, sizeof binary - 1));
    bytes(u"Truncated", "[QN_SETTING LIBRARY NAME]\r\nname=*Cut*\r\n[QN_SETTING LIBRARY DRIVERINFO]\r\nmanufac");
    // A file this driver wrote, its header whole but its settings cut short inside a line.
    std::string saved = FileBytes(PathOf(kFolder, u"Mine"));
    const size_t named = saved.find("name=*Mine*");
    ASSERT_NE(named, std::string::npos);
    saved.replace(named, 11, "name=*Copy*");
    bytes(u"CutSettings", saved.substr(0, saved.size() - 3));
    put(u"Held", nullptr);

    struct Case {
        const char16_t* file;
        std::vector<std::string> boxes;     // the answers, in the order the boxes come
        UINT idsCaption;
        UINT idsText;
        unsigned style;
        bool folderKept;
    };
    const unsigned exclamation = MB_ICONEXCLAMATION;
    const Case cases[] = {
        {u"Notes.txt", {"ok"}, kIdsOrganizeCaption, kIdsRegisterNotSettingsFile, exclamation, false},
        {u"nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn.zsf", {"ok"}, kIdsOrganizeCaption, kIdsRegisterNameTooLong,
         exclamation, true},
        {u"Mine.zsf", {"ok"}, kIdsOrganizeCaption, kIdsRegisterNameInLibrary, exclamation, true},
        {u"Q73MZR30.zsf", {"ok"}, kIdsOrganizeCaption, kIdsNameTaken, exclamation, false},
        {u"SameName.zsf", {"ok"}, kIdsOrganizeCaption, kIdsNameTaken, exclamation, false},
        {u"Preset.zsf", {"ok"}, kIdsRegisterCaption, kIdsPresetNotRegistered, exclamation, false},
        {u"OtherSystem.zsf", {"ok"}, kIdsLibraryCaption, 0, MB_ICONINFORMATION, false},
        {u"OtherModel.zsf", {"ok"}, kIdsLibraryCaption, 0, MB_ICONINFORMATION, false},
        {u"Older.zsf", {"no"}, kIdsLibraryCaption, 0, MB_ICONINFORMATION | MB_YESNO, false},
        {u"LongSystem.zsf", {"ok"}, kIdsLibraryCaption, 0, MB_ICONINFORMATION, false},
        {u"NoProduct.zsf", {"ok"}, kIdsRegisterCaption, kIdsFileNotReadable, exclamation, false},
        {u"Empty.zsf", {"ok"}, kIdsRegisterCaption, kIdsFileNotReadable, exclamation, false},
        {u"Binary.zsf", {"ok"}, kIdsRegisterCaption, kIdsFileNotReadable, exclamation, false},
        {u"Truncated.zsf", {"ok"}, kIdsRegisterCaption, kIdsFileNotReadable, exclamation, false},
        {u"CutSettings.zsf", {"ok"}, kIdsRegisterCaption, kIdsFileNotReadable, exclamation, false},
        {u"Held.zsf", {"ok"}, kIdsRegisterCaption, kIdsFileNotReadable, exclamation, false},
    };
    const HANDLE held = CreateFileW(PathOf(other, u"Held").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0,
                                    nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.file));
        const std::string index = Dump();
        const std::string mine = FileBytes(PathOf(kFolder, u"Mine"));
        std::string steps = "  click 2572\n    open\n      file \"C:\\\\Other\\\\" + host::ToUtf8(c.file) + "\"\n";
        for (const std::string& answer : c.boxes)
            steps += "    box\n      answer " + answer + "\n";
        EXPECT_EQ(Open(steps + "  click 2575\n"), kIdOrganizeClose);
        const std::vector<std::string> shown = Boxes();
        ASSERT_EQ(shown.size(), 1u);
        if (c.idsText != 0)
            EXPECT_EQ(shown[0], BoxIn(kOrganizeLibraryDialog, c.idsCaption, Res(c.idsText), c.style));
        else
            EXPECT_EQ(shown[0].rfind("box " + Quote(Res(c.idsCaption)), 0), 0u) << shown[0];
        char style[16];
        std::snprintf(style, sizeof style, "0x%08X", c.style);
        EXPECT_NE(shown[0].find(style), std::string::npos) << shown[0];
        EXPECT_EQ(LibraryNames(), (std::vector<std::u16string>{u"Standard", u"Mine"})) << "nothing registered";
        const std::string after = Dump();
        const bool folderKept = after.find("\"UsetEdit LoadFile\" = REG_SZ: \"C:\\Other\"") != std::string::npos;
        EXPECT_EQ(folderKept, c.folderKept) << after;
        EXPECT_EQ(FileBytes(PathOf(kFolder, u"Mine")), mine);
        // The next case starts from the index as it was: only the folder remembered may differ.
        HKEY key = nullptr;
        ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, ProfilePath().c_str(), 0, KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
        RegDeleteValueW(key, u"UsetEdit LoadFile");
        RegCloseKey(key);
        EXPECT_EQ(Dump(), index);
    }
    CloseHandle(held);

    // A good file registers at the end, selected, and its folder is where the next open box starts.
    put(u"Good", [](TestSettingsFile& f) {
        f.name = u"*Imported*";
        f.comment = {u"*from a colleague*"};
    });
    Shown added;
    m_left["dialog 2560"] = [&](HWND dialog) { added = Look(dialog); };
    EXPECT_EQ(Open("  click 2572\n    open\n      file \"C:\\\\Other\\\\Good.zsf\"\n  click 2575\n"),
              kIdOrganizeClose);
    EXPECT_EQ(Boxes(), std::vector<std::string>{});
    EXPECT_EQ(added.list, (std::vector<std::u16string>{u"Standard", u"Mine", u"Imported"}));
    EXPECT_EQ(added.name, u"Imported");
    EXPECT_EQ(added.comment, u"from a colleague");
    EXPECT_FALSE(added.nameReadOnly);
    EXPECT_EQ(LibraryNames(), (std::vector<std::u16string>{u"Standard", u"Mine", u"Imported"}));
    EXPECT_NE(Dump().find("\"UsetEdit LoadFile\" = REG_SZ: \"C:\\Other\""), std::string::npos);
}

// A file that registers is read as every stored set is: values out of their ranges take their defaults, and
// lists stop at their room.
TEST_F(OrganizeLibraryDialog, ARegisteredFilesValuesAreCheckedLikeAnyRead)
{
    const std::u16string path = PathOf(kFolder, u"Absurd");
    WriteFile(path, {});
    WritePrivateProfileStringW(u"QN_SETTING LIBRARY UIPARAM", u"Copies", u"60000", path.c_str());
    WritePrivateProfileStringW(u"ISListData 1", u"ISListNum", u"999", path.c_str());
    EXPECT_EQ(Open("  click 2572\n    open\n      file \"C:\\\\Settings\\\\Absurd.zsf\"\n  click 2575\n"),
              kIdOrganizeClose);
    EXPECT_EQ(Boxes(), std::vector<std::string>{});
    LIBRARY_CONTEXT* pLibrary = SettingsLibraryOpenUi(nullptr, m_state);
    ASSERT_NE(pLibrary, nullptr);
    ASSERT_EQ(Names(pLibrary), std::vector<std::u16string>{u"Settings"});
    const UI_STATE* pStored = pLibrary->Entries[pLibrary->Order[0]]->pSettings;
    ASSERT_NE(pStored, nullptr);
    const VALUE_RECORD copies = pStored->Copies;
    EXPECT_GE(copies.wCurrent, copies.wMinimum);
    EXPECT_LE(copies.wCurrent, copies.wMaximum);
    const SETTINGS_STORE* pStore = pStored->pStore;
    ASSERT_NE(pStore, nullptr);
    ASSERT_NE(pStore->lpInterSheet, nullptr);
    EXPECT_LE(pStore->lpInterSheet->lpLists[0].PageListNum, static_cast<SHORT>(kInterSheetEntryCapacity));
    SettingsLibraryClose(pLibrary);
}

// The checks of the open box's answer by its offsets, before anything reaches the store.
TEST_F(OrganizeLibraryDialog, ChecksTheOpenBoxsAnswerByItsOffsets)
{
    CheckFileBoxAnswers(CheckRegisteredFile, kIdsOrganizeCaption, {
        {u"", 0, 0, kRegisterCancelled, 0},
        {u"C:\\A\\good.zsf", 5, 10, kRegisterTaken, 0},
        {u"C:\\A\\good.ZSF", 5, 10, kRegisterTaken, 0},
        {u"C:\\A\\good.zs", 5, 10, kRegisterCancelled, kIdsRegisterNotSettingsFile},
        {u"C:\\A\\good.zsfx", 5, 10, kRegisterCancelled, kIdsRegisterNotSettingsFile},
        {u"C:\\A\\noext", 5, 0, kRegisterCancelled, kIdsRegisterNoExtension},
        {u"C:\\A\\dot.", 5, 9, kRegisterCancelled, kIdsRegisterNoExtension},
        {u"C:\\A\\" + std::u16string(40, u'n') + u".zsf", 5, 46, kRegisterTaken, 0},
        {u"C:\\A\\" + std::u16string(41, u'n') + u".zsf", 5, 47, kRegisterRefused, kIdsRegisterNameTooLong},
    });
}

} // namespace
