// library_store_test.cpp - the settings library's store on a built sheet: the index a first opening makes, the
// files it reads (by section name, whatever their order) and refuses, each operation as the registry and the
// files show it afterwards, recalls by group, and that nothing temporary is left behind.
#include "ui/library/library_store.h"

#include "host/faults.h"
#include "settings/params/ui_state_clone.h"
#include "settings/registry/registry_tree.h"
#include "ui/library/library_entry.h"
#include "ui/library/library_fixture.h"
#include "ui/library/library_index.h"
#include "ui/library/recall_options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

class LibraryStore : public LibraryTest {
protected:
    void TearDown() override
    {
        SettingsLibraryClose(m_library);
        m_library = nullptr;
        LibraryTest::TearDown();
    }

    LIBRARY_CONTEXT* Open(bool withSettings = false)
    {
        SettingsLibraryClose(m_library);
        m_library = withSettings ? SettingsLibraryOpenUi(nullptr, m_state) : SettingsLibraryOpen(nullptr, m_state);
        return m_library;
    }

    // Saves the sheet's settings (through the save dialog's clone) as entry name in the folder, and commits.
    BOOL Save(const std::u16string& name, const std::u16string& comment = u"",
              const std::u16string& folder = kFolder)
    {
        UI_STATE* pClone = CopySettingsToTemp(m_library, m_state);
        if (pClone == nullptr)
            return FALSE;
        const BOOL saved = SaveSettingsAsEntry(m_library, pClone, folder.c_str(), name.c_str(), comment.c_str()) &&
                           CommitLibraryIndex(m_library);
        DeleteTempSettings(m_library, pClone);
        return saved;
    }

    // Makes a new entry of the sheet's settings and commits the library with a fault injected (the nth call of
    // its kind fails, and count - 1 after it); the commit's answer, and in pCountdown what was left of nth.
    BOOL CommitNewEntry(const std::u16string& name, host::Fault fault, unsigned nth, unsigned count = 1,
                        unsigned* pCountdown = nullptr)
    {
        UI_STATE* pClone = CopySettingsToTemp(m_library, m_state);
        const bool made = pClone != nullptr && SaveSettingsAsEntry(m_library, pClone, kFolder, name.c_str(), u"");
        EXPECT_TRUE(made) << host::ToUtf8(name.c_str());
        host::InjectFault(fault, nth, count);
        const BOOL committed = made && CommitLibraryIndex(m_library);
        if (pCountdown != nullptr)
            *pCountdown = host::FaultCountdown(fault);
        host::ClearFaults();
        DeleteTempSettings(m_library, pClone);
        return committed;
    }

    static std::vector<std::string> TargetNotWritableBox()
    {
        return {BoxOf(kIdsSaveSettingsCaption, Res(kIdsTargetNotWritable), MB_ICONEXCLAMATION)};
    }

    // The library made anew, as the user's saves make it: the preset "Standard" and the user's entries, each
    // saved with a comment, and no other file in the settings folder.
    void MakeLibrary(const std::vector<std::u16string>& entries)
    {
        SettingsLibraryClose(m_library);
        m_library = nullptr;
        DeleteRegTree(HKEY_CURRENT_USER, ProfilePath().c_str());
        for (const std::string& name : FolderFiles())
            std::filesystem::remove(host::MapWindowsPath(kFolder) / name);
        PutPreset(0, u"Standard");
        ASSERT_NE(Open(), nullptr);
        for (const std::u16string& name : entries)
            ASSERT_TRUE(Save(name, u"about " + name));
        SettingsLibraryClose(m_library);
        m_library = nullptr;
    }

    // The index as its readers take it: for each position, the file of its slot and the kind.
    static std::vector<std::u16string> IndexRecords()
    {
        std::vector<std::u16string> records;
        const long count = IndexNumber(u"Count", u"count");
        for (long position = 0; position < count; ++position) {
            const long slot = IndexNumber(u"Turn", host::FromUtf8(std::to_string(position)));
            const std::string key = std::string("File Info ") + (slot < 10 ? "0" : "") + std::to_string(slot);
            records.push_back(IndexText(static_cast<DWORD>(slot), u"Path") + u"\\" +
                              IndexText(static_cast<DWORD>(slot), u"Name") + u"." +
                              IndexText(static_cast<DWORD>(slot), u"Extent") + u" kind " +
                              host::FromUtf8(std::to_string(IndexNumber(host::FromUtf8(key), u"File Type"))));
        }
        return records;
    }

    // The earlier driver's profile key, one for all printers.
    static constexpr const WCHAR* kFormerProfile =
        u"Software\\Orvane\\VQPDL2 V\\Orvane QN-804CJ\\Orvane QN-804C VQPDL2 V\\QN_UIPROFILE";

    // Whether the index holds an undo record, left by a change the registry took in part.
    static bool HasUndoRecord() { return Dump().find("\"Undo\"") != std::string::npos; }

    LIBRARY_CONTEXT* m_library = nullptr;
};

// The tests that inject a fault at every call of a kind take minutes under the emulator: suites of their own, so
// that they run beside the rest of the store's tests.
class LibraryCommitFaults : public LibraryStore {};
class LibraryOpeningFaults : public LibraryStore {};
class LibraryBuildFaults : public LibraryStore {};

// How a sweep refuses the registry's writes from its nth on: that one alone, or every one (the registry or its
// disk has failed, and the way back is refused too).
constexpr unsigned kOneRefused = 1;
constexpr unsigned kAllRefused = 100000;

TEST_F(LibraryStore, FirstOpenWritesTheHeaderAndIndexesThePresetsThatExist)
{
    PutPreset(0, u"Standard");
    PutPreset(2, u"Two-sided booklet");
    ASSERT_NE(Open(), nullptr);

    EXPECT_EQ(Names(m_library), (std::vector<std::u16string>{u"Standard", u"Two-sided booklet"}))
        << "presets 1, 3 and 4 have no files and are left out";
    const std::string dump = Dump();
    for (const char* line : {"\"Manufacture\" = REG_SZ: \"ORVANE TESSALY BUSINESS TECHNOLOGIES, INC.\"",
                             "\"Model\" = REG_SZ: \"ORVANE TESSALY QN-804C VQPDL2 V\"",
                             "\"Version\" = REG_SZ: \"04.02\"", "\"DrvVersion\" = REG_DWORD: 0x00000402",
                             "\"UsetVersion\" = REG_DWORD: 0x00000001"})
        EXPECT_NE(dump.find(line), std::string::npos) << line << "\n" << dump;
    EXPECT_EQ(IndexNumber(u"Count", u"count"), 2);
    EXPECT_EQ(IndexNumber(u"Turn", u"0"), 0);
    EXPECT_EQ(IndexNumber(u"Turn", u"1"), 1);
    EXPECT_EQ(IndexNumber(u"Turn", u"2"), -1);
    EXPECT_EQ(IndexText(0, u"Name"), u"Q73MZR30");
    EXPECT_EQ(IndexText(1, u"Name"), u"Q73MZR32");
    EXPECT_EQ(IndexText(1, u"Path"), kDriverFolder);
    EXPECT_EQ(IndexNumber(u"File Info 01", u"File Type"), 0);
    EXPECT_EQ(IndexText(2, u"Name"), u"(none)") << "no slot key is left for a dropped preset";

    // A driver directory without presets gives an empty library.
    SettingsLibraryClose(m_library);
    m_library = nullptr;
    std::filesystem::remove(host::MapWindowsPath(PathOf(kDriverFolder, u"Q73MZR30")));
    std::filesystem::remove(host::MapWindowsPath(PathOf(kDriverFolder, u"Q73MZR32")));
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(m_library->Count, 0u);
    EXPECT_EQ(IndexNumber(u"Count", u"count"), 0);
}

TEST_F(LibraryStore, ReadsAFileBySectionNamesWhateverTheirOrder)
{
    // Another writer's order: header first, comment lines backwards, foreign sections between.
    const std::u16string path = PathOf(kFolder, u"monthly");
    const LPCWSTR file = path.c_str();
    WritePrivateProfileStringW(u"Other", u"x", u"1", file);
    WritePrivateProfileStringW(u"QN_SETTING LIBRARY DRIVERINFO", u"model", u"ORVANE TESSALY QN-804C VQPDL2 V", file);
    WritePrivateProfileStringW(u"QN_SETTING LIBRARY DRIVERINFO", u"version", u"04.02", file);
    WritePrivateProfileStringW(u"QN_SETTING LIBRARY DRIVERINFO", u"system", u"ms windows 2000", file);
    WritePrivateProfileStringW(u"QN_SETTING LIBRARY DRIVERINFO", u"product", u"ORVANE TESSALY VQPDL Driver", file);
    WritePrivateProfileStringW(u"QN_SETTING LIBRARY DRIVERINFO", u"manufacture", u"Someone", file);
    WritePrivateProfileStringW(u"QN_SETTING LIBRARY COMMENT", u"commentX", u"2", file);
    WritePrivateProfileStringW(u"QN_SETTING LIBRARY COMMENT", u"1", u"* second*", file);
    WritePrivateProfileStringW(u"QN_SETTING LIBRARY COMMENT", u"0", u"*first *", file);
    WritePrivateProfileStringW(u"More", u"y", u"2", file);
    WritePrivateProfileStringW(u"QN_SETTING LIBRARY NAME", u"name", u"* Monthly report *", file);
    ASSERT_NE(Open(), nullptr);

    ASSERT_TRUE(AddLibraryEntry(m_library, kFolder, u"monthly", u"ZSF")) << "the extension in any case";
    const LIBRARY_ENTRY* pEntry = m_library->Entries[m_library->Order[0]];
    EXPECT_EQ(std::u16string(pEntry->Name), u" Monthly report ");
    EXPECT_EQ(std::u16string(pEntry->Comment), u"first \r\n second");
    EXPECT_EQ(std::u16string(pEntry->Header.Manufacture), u"Someone");
    EXPECT_EQ(pEntry->Kind, kEntryUser) << "no attributes: a user's file";
    EXPECT_TRUE(Boxes().empty());
}

// Files of another kind are refused, each with what is wrong, and neither the file nor the library changes.
TEST_F(LibraryStore, RefusesFilesOfAnotherSystemModelOrVersionAndDamagedOnes)
{
    struct Case {
        const char* what;
        TestSettingsFile file;
        std::string raw;            // the file's bytes instead, when set
        const char* answer;         // to the version question
        std::vector<std::string> boxes;
    };
    const auto differs = [](UINT label, const char* fileValue, const char* ours) {
        return Format(kIdsFileDiffers, u"Settings", GetResString(label), host::FromUtf8(fileValue).c_str(),
                      GetResString(label), host::FromUtf8(ours).c_str(), GetResString(label), GetResString(label));
    };
    TestSettingsFile otherSystem;
    otherSystem.system = u"MS Windows 95";
    TestSettingsFile otherModel;
    otherModel.model = u"ORVANE TESSALY QN-900 VQPDL2 V";
    TestSettingsFile olderVersion;
    olderVersion.version = u"04.01";
    TestSettingsFile noHeader;
    noHeader.manufacture.clear();
    static const char kBinary[] = "\0\x01\xFF\r\n[QN_SETTING LIBRARY DRIVERINFO\r\nmanufacture=\x01\x02";
    const Case cases[] = {
        {"another system", otherSystem, "", nullptr,
         {BoxOf(kIdsLibraryCaption, differs(kIdsLibrarySystemLabel, "MS Windows 95", "MS Windows 2000"),
                MB_ICONINFORMATION)}},
        {"another model", otherModel, "", nullptr,
         {BoxOf(kIdsLibraryCaption,
                differs(kIdsLibraryModelLabel, "ORVANE TESSALY QN-900 VQPDL2 V", "ORVANE TESSALY QN-804C VQPDL2 V"),
                MB_ICONINFORMATION)}},
        {"an older version kept", olderVersion, "", "no",
         {BoxOf(kIdsLibraryCaption,
                differs(kIdsLibraryVersionLabel, "04.01", "04.02") + Res(kIdsConvertVersion) +
                    Res(kIdsConvertQuestion),
                MB_ICONINFORMATION | MB_YESNO)}},
        {"no manufacturer", noHeader, "", nullptr,
         {BoxOf(kIdsRegisterCaption, Res(kIdsFileNotReadable), MB_ICONEXCLAMATION)}},
        {"an empty file", {}, " ", nullptr, {BoxOf(kIdsRegisterCaption, Res(kIdsFileNotReadable), MB_ICONEXCLAMATION)}},
        {"binary bytes", {}, std::string(kBinary, sizeof kBinary - 1), nullptr,
         {BoxOf(kIdsRegisterCaption, Res(kIdsFileNotReadable), MB_ICONEXCLAMATION)}},
    };
    PutPreset(0, u"Standard");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::u16string path = PathOf(kFolder, u"foreign");
        std::filesystem::remove(host::MapWindowsPath(path));
        if (!c.raw.empty())
            std::ofstream(host::MapWindowsPath(path), std::ios::binary) << c.raw;
        else
            WriteFile(path, c.file);
        const std::string before = FileBytes(path);
        ASSERT_NE(Open(), nullptr);
        const std::string index = Dump();
        host::ClearShownRecord();
        AnswerBoxes(c.answer != nullptr ? c.answer : "ok");
        EXPECT_FALSE(AddLibraryEntry(m_library, kFolder, u"foreign", u"zsf"));
        EXPECT_EQ(Boxes(), c.boxes);
        EXPECT_EQ(Names(m_library), std::vector<std::u16string>{u"Standard"});
        ASSERT_TRUE(CommitLibraryIndex(m_library));
        EXPECT_EQ(Dump(), index);
        EXPECT_EQ(FileBytes(path), before);
    }
    SettingsLibraryClose(m_library);
    m_library = nullptr;
    EXPECT_EQ(TempFiles(), std::vector<std::string>{});
}

TEST_F(LibraryStore, AVersionTheUserLetsConvertIsRewrittenAtTheCommit)
{
    TestSettingsFile older;
    older.name = u"*Older*";
    older.version = u"03.00";
    WriteFile(PathOf(kFolder, u"older"), older);
    ASSERT_NE(Open(), nullptr);
    AnswerBoxes("yes");
    ASSERT_TRUE(AddLibraryEntry(m_library, kFolder, u"older", u"zsf"));
    EXPECT_EQ(m_library->Entries[m_library->Order[0]]->State, kEntryChanged);
    ASSERT_TRUE(CommitLibraryIndex(m_library));

    WCHAR version[16] = {};
    GetPrivateProfileStringW(u"QN_SETTING LIBRARY DRIVERINFO", u"version", u"", version, 16,
                             PathOf(kFolder, u"older").c_str());
    EXPECT_EQ(std::u16string(version), u"04.02") << "converted without the settings loaded: sections only";
    host::ClearShownRecord();
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Names(m_library), std::vector<std::u16string>{u"Older"});
    EXPECT_TRUE(Boxes().empty()) << "no question at the next opening";
}

TEST_F(LibraryStore, SavesTheSheetAsAFileWithItsSectionsAndListsItLast)
{
    PutPreset(0, u"Standard");
    ASSERT_NE(Open(), nullptr);
    m_state->Copies.wCurrent = 7;
    ASSERT_TRUE(Save(u"Weekly", u"two lines\r\nsecond\tline"));

    const std::u16string path = PathOf(kFolder, u"Weekly");
    ASSERT_TRUE(Exists(path));
    WCHAR text[64] = {};
    GetPrivateProfileStringW(u"QN_SETTING LIBRARY NAME", u"name", u"", text, 64, path.c_str());
    EXPECT_EQ(std::u16string(text), u"*Weekly*");
    GetPrivateProfileStringW(u"QN_SETTING LIBRARY COMMENT", u"1", u"", text, 64, path.c_str());
    EXPECT_EQ(std::u16string(text), u"*second line*") << "a tab is kept as a space";
    EXPECT_EQ(GetPrivateProfileIntW(u"QN_SETTING LIBRARY COMMENT", u"commentX", 0, path.c_str()), 2u);
    GetPrivateProfileStringW(u"QN_SETTING LIBRARY DRIVERINFO", u"versionnum", u"", text, 64, path.c_str());
    EXPECT_EQ(std::u16string(text), u"1026");
    EXPECT_EQ(GetPrivateProfileIntW(u"QN_SETTING LIBRARY UIPARAM", u"Copies", 0, path.c_str()), 7u);
    EXPECT_EQ(IndexNumber(u"Count", u"count"), 2);
    EXPECT_EQ(IndexText(static_cast<DWORD>(IndexNumber(u"Turn", u"1")), u"Name"), u"Weekly");
    EXPECT_EQ(IndexNumber(u"File Info 01", u"File Type"), static_cast<long>(kEntryUser));

    // Saving the same file again replaces its entry in place.
    ASSERT_TRUE(Save(u"Weekly", u"again"));
    EXPECT_EQ(Names(m_library), (std::vector<std::u16string>{u"Standard", u"Weekly"}));
    ASSERT_NE(Open(true), nullptr);
    EXPECT_EQ(std::u16string(m_library->Entries[m_library->Order[1]]->Comment), u"again");
    EXPECT_EQ(WORD{m_library->Entries[m_library->Order[1]]->pSettings->Copies.wCurrent}, 7);
    SettingsLibraryClose(m_library);
    m_library = nullptr;
    EXPECT_EQ(TempFiles(), std::vector<std::string>{});
}

TEST_F(LibraryStore, SaveRefusesAFolderOrFileThatCannotBeWritten)
{
    ASSERT_NE(Open(), nullptr);
    const std::u16string locked = PathOf(kFolder, u"locked");
    WriteFile(locked, {});
    SetFileAttributesW(locked.c_str(), FILE_ATTRIBUTE_READONLY);
    const std::string lockedBytes = FileBytes(locked);
    for (const auto& [folder, name] : {std::pair<std::u16string, std::u16string>{u"C:\\Missing", u"a"},
                                       {kFolder, u"locked"}}) {
        host::ClearShownRecord();
        AnswerBoxes("ok");
        EXPECT_FALSE(Save(name, u"", folder));
        EXPECT_EQ(Boxes(), std::vector<std::string>{BoxOf(kIdsSaveSettingsCaption, Res(kIdsTargetNotWritable),
                                                          MB_ICONEXCLAMATION)});
    }
    EXPECT_EQ(m_library->Count, 0u);
    EXPECT_EQ(FileBytes(locked), lockedBytes);
}

TEST_F(LibraryStore, ANewEntryWhoseFileCannotBeWrittenStaysOutOfTheIndex)
{
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(Save(u"Kept"));
    host::ClearShownRecord();
    AnswerBoxes("ok");
    EXPECT_FALSE(CommitNewEntry(u"Lost", host::Fault::FileCopy, 1, 100));
    EXPECT_EQ(Boxes(), TargetNotWritableBox());
    EXPECT_FALSE(Exists(PathOf(kFolder, u"Lost")));
    EXPECT_EQ(Names(m_library), std::vector<std::u16string>{u"Kept"});
    EXPECT_EQ(IndexNumber(u"Count", u"count"), 1);
    EXPECT_EQ(IndexText(0, u"Name"), u"Kept");
    EXPECT_EQ(IndexText(1, u"Name"), u"(none)");
}

TEST_F(LibraryStore, ASettingThatCannotBeWrittenLeavesNoEntryAndIsTold)
{
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(Save(u"Kept"));
    // How many writes a new entry's file takes: the settings are the most of them.
    constexpr unsigned kFar = 100000;
    unsigned left = 0;
    ASSERT_TRUE(CommitNewEntry(u"Probe", host::Fault::FileWrite, kFar, 1, &left));
    const unsigned writes = kFar - left;
    ASSERT_GT(writes, 100u);

    // A write in the middle of the settings fails (the disk is full): the file is not made, the entry not
    // listed, and the user is told.
    host::ClearShownRecord();
    AnswerBoxes("ok");
    EXPECT_FALSE(CommitNewEntry(u"Lost", host::Fault::FileWrite, writes / 2));
    EXPECT_EQ(Boxes(), TargetNotWritableBox());
    EXPECT_FALSE(Exists(PathOf(kFolder, u"Lost")));
    EXPECT_EQ(Names(m_library), (std::vector<std::u16string>{u"Kept", u"Probe"}));
}

// The registry refuses one write of a commit, each in turn, and then every write from each on (the way back is
// refused too). A commit that cannot write its index whole says so, as the save or as the changes it was, with
// the registry as the cause (not the folder, nor the file, which could be written), and
// puts back every file it wrote and the index (at once, or by its undo record at the next opening): the library
// lists at the next opening what it listed before, and a save leaves no file and no entry. Only a refused delete
// of the old index's keys lets the commit stand: the index written after it covers those keys whole.
TEST_F(LibraryCommitFaults, ACommitTheIndexCannotTakeLeavesTheLibraryAsItWas)
{
    const std::vector<std::u16string> listed = {u"Standard", u"Mine"};
    MakeLibrary({u"Mine"});
    ASSERT_NE(Open(), nullptr);
    UI_STATE* pClone = CopySettingsToTemp(m_library, m_state);   // the save dialog's, kept for every save
    ASSERT_NE(pClone, nullptr);
    SettingsLibraryClose(m_library);
    m_library = nullptr;
    const std::vector<std::string> cloneCopy = TempFiles();
    struct Case {
        const char* what;
        std::function<void()> change;                    // the user's work, committed with a write refused
        std::function<void()> undo;                      // and taken back after a commit that stood
        std::vector<std::u16string> inMemory;            // the library left open after a refused commit
        std::vector<std::u16string> stands;              // the library when the commit stands
        UINT idsCaption;
        UINT idsText;
    };
    const Case cases[] = {
        {"a save",
         [&] { EXPECT_TRUE(SaveSettingsAsEntry(m_library, pClone, kFolder, u"Second", u"")); },
         [&] {
             EXPECT_TRUE(ReorderLibraryEntry(m_library, 2, kLibraryRemove));
             std::filesystem::remove(host::MapWindowsPath(PathOf(kFolder, u"Second")));
         },
         listed, {u"Standard", u"Mine", u"Second"}, kIdsSaveSettingsCaption, kIdsSaveIndexRefused},
        {"a comment and a move",
         [&] {
             EXPECT_TRUE(SetLibraryEntryComment(m_library, 1, u"changed"));
             EXPECT_TRUE(ReorderLibraryEntry(m_library, 1, kLibraryMoveUp));
         },
         [&] {
             EXPECT_TRUE(SetLibraryEntryComment(m_library, 0, u"about Mine"));
             EXPECT_TRUE(ReorderLibraryEntry(m_library, 0, kLibraryMoveDown));
         },
         {u"Mine", u"Standard"}, {u"Mine", u"Standard"}, kIdsLibraryCaption, kIdsChangesIndexRefused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // How many writes the commit makes, counted while it is made.
        constexpr unsigned kFar = 100000;
        ASSERT_NE(Open(), nullptr);
        c.change();
        host::InjectFault(host::Fault::RegistryWrite, kFar);
        ASSERT_TRUE(CommitLibraryIndex(m_library));
        const unsigned writes = kFar - host::FaultCountdown(host::Fault::RegistryWrite);
        host::ClearFaults();
        ASSERT_GT(writes, 15u);
        c.undo();
        ASSERT_TRUE(CommitLibraryIndex(m_library));
        for (const unsigned refused : {kOneRefused, kAllRefused}) {
            unsigned stood = 0;
            for (unsigned nth = 1; nth <= writes; ++nth) {
                SCOPED_TRACE((refused == kOneRefused ? "write " : "every write from ") + std::to_string(nth) +
                             " of " + std::to_string(writes));
                ASSERT_NE(Open(), nullptr);
                ASSERT_EQ(Names(m_library), listed);
                const std::string index = Dump();
                const std::vector<std::string> files = FolderFiles();
                const std::string mine = FileBytes(PathOf(kFolder, u"Mine"));
                c.change();
                host::ClearShownRecord();
                AnswerBoxes("ok");
                host::InjectFault(host::Fault::RegistryWrite, nth, refused);
                const BOOL committed = CommitLibraryIndex(m_library);
                host::ClearFaults();
                if (committed) {
                    ++stood;
                    EXPECT_EQ(Boxes(), std::vector<std::string>{});
                    EXPECT_EQ(LibraryNames(), c.stands);
                    c.undo();
                    ASSERT_TRUE(CommitLibraryIndex(m_library));
                    continue;
                }
                EXPECT_EQ(Boxes(),
                          std::vector<std::string>{BoxOf(c.idsCaption, Res(c.idsText), MB_ICONEXCLAMATION)});
                EXPECT_EQ(Names(m_library), c.inMemory);
                if (refused == kOneRefused) {
                    EXPECT_EQ(Dump(), index) << "the way back was open";
                }
                EXPECT_EQ(FolderFiles(), files) << "no new file, no temporary one beside it";
                EXPECT_EQ(FileBytes(PathOf(kFolder, u"Mine")), mine);
                SettingsLibraryClose(m_library);
                m_library = nullptr;
                EXPECT_EQ(TempFiles(), cloneCopy) << "only the save dialog's own copy";
                EXPECT_EQ(LibraryNames(), listed);
                EXPECT_EQ(Dump(), index) << "the next opening found the index as it was, or put it back";
            }
            EXPECT_EQ(stood, refused == kOneRefused ? 3u : 0u)
                << "the deletes of the old index's \"Turn\" and its two slot keys, each refused alone";
        }
    }
    DeleteTempSettings(m_library, pClone);
}

// An opening with nothing to store writes nothing. One with something to store (an entry whose file is gone
// leaves the index) has the registry refuse one write of its commit, each in turn, and then every write from each
// on: the opening lists every entry all the same and tells nothing (the user changed nothing), the index lists
// what it listed before or after (before at once when the way back was open), and the next opening lists the
// library and leaves the index as a fault-free opening does.
TEST_F(LibraryCommitFaults, AnOpeningWhoseCommitIsRefusedLosesNoEntry)
{
    FillLibrary(3);
    EXPECT_EQ(CountCalls(host::Fault::RegistryWrite, [&] { ASSERT_NE(Open(), nullptr); }), 0u)
        << "the index lists the library as it is";
    const auto make = [&] {
        SettingsLibraryClose(m_library);
        m_library = nullptr;
        FillLibrary(3);
        std::filesystem::remove(host::MapWindowsPath(PathOf(kFolder, u"E1")));
    };
    make();
    const std::vector<std::u16string> all = {u"E0", u"E2"};
    const std::vector<std::u16string> before = IndexRecords();
    const unsigned writes = CountCalls(host::Fault::RegistryWrite, [&] { ASSERT_NE(Open(), nullptr); });
    ASSERT_GT(writes, 10u);
    const std::vector<std::u16string> after = IndexRecords();
    ASSERT_EQ(after.size(), all.size());
    for (const unsigned refused : {kOneRefused, kAllRefused}) {
        for (unsigned nth = 1; nth <= writes; ++nth) {
            SCOPED_TRACE((refused == kOneRefused ? "write " : "every write from ") + std::to_string(nth) + " of " +
                         std::to_string(writes));
            make();
            host::ClearShownRecord();
            host::InjectFault(host::Fault::RegistryWrite, nth, refused);
            ASSERT_NE(Open(), nullptr);
            host::ClearFaults();
            EXPECT_EQ(Names(m_library), all);
            EXPECT_EQ(Boxes(), std::vector<std::string>{});
            if (refused == kOneRefused) {
                const std::vector<std::u16string> records = IndexRecords();
                EXPECT_TRUE(records == before || records == after) << "the way back was open";
            }
            EXPECT_EQ(LibraryNames(), all);
            EXPECT_EQ(IndexRecords(), after);
            EXPECT_FALSE(HasUndoRecord());
        }
    }
}

// An index that reads as the library but that another writer left in another form is written in the library's
// own form by the next opening, as every reader of the index knows it (a reader that does not take a missing
// extension as "zsf" would find no file). One already in that form is not written at all.
TEST_F(LibraryStore, AnOpeningWritesAnIndexLeftInAnotherFormInItsOwn)
{
    const std::u16string slot1 = LocatePath() + u"\\File Info 01";
    const auto put = [&](LPCWSTR name, DWORD type, const std::u16string& bytes) {
        HKEY key = nullptr;
        ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, slot1.c_str(), 0, KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
        RegSetValueExW(key, name, 0, type, reinterpret_cast<const BYTE*>(bytes.data()),
                       static_cast<DWORD>(bytes.size() * sizeof(WCHAR)));
        RegCloseKey(key);
    };
    struct Case {
        const char* form;
        std::function<void()> leave;
    };
    const Case cases[] = {
        {"the extension missing, read as \"zsf\"", [&] {
             HKEY key = nullptr;
             ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, slot1.c_str(), 0, KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
             RegDeleteValueW(key, u"Extent");
             RegCloseKey(key);
         }},
        {"the extension of another type", [&] { put(u"Extent", REG_BINARY, std::u16string(u"zsf", 4)); }},
        {"a name stored without its terminator", [&] { put(u"Name", REG_SZ, u"E1"); }},
        {"a folder with bytes after its terminator",
         [&] { put(u"Path", REG_SZ, kFolder + std::u16string(u"\0x", 3)); }},
    };
    FillLibrary(3);
    SettingsLibraryClose(SettingsLibraryOpen(nullptr, m_state));
    const std::string own = Dump();
    EXPECT_EQ(CountCalls(host::Fault::RegistryWrite, [&] { ASSERT_NE(Open(), nullptr); }), 0u)
        << "an index in the library's form is left as it is";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        SettingsLibraryClose(m_library);
        m_library = nullptr;
        c.leave();
        ASSERT_NE(Dump(), own);
        ASSERT_NE(Open(), nullptr);
        EXPECT_EQ(Names(m_library), (std::vector<std::u16string>{u"E0", u"E1", u"E2"}));
        EXPECT_EQ(Dump(), own);
    }
}

// A save breaks off where the index it leaves lists less than the library, and the way back is refused: its undo
// record stays. The user saves again with the registry working until that commit too breaks off. The second
// commit puts the first one's record back before it copies the index, so what it leaves for the next opening is
// the library as it was before either, not the index the first one half wrote.
TEST_F(LibraryCommitFaults, ACommitAfterOneLeftHalfDoneStartsFromTheIndexPutBack)
{
    const std::vector<std::u16string> listed = {u"Standard", u"Mine"};
    MakeLibrary({u"Mine"});
    ASSERT_NE(Open(), nullptr);
    UI_STATE* pClone = CopySettingsToTemp(m_library, m_state);
    ASSERT_NE(pClone, nullptr);
    const auto commitSecond = [&](unsigned nth) {
        EXPECT_TRUE(SaveSettingsAsEntry(m_library, pClone, kFolder, u"Second", u""));
        AnswerBoxes("ok");
        host::InjectFault(host::Fault::RegistryWrite, nth, kAllRefused);
        const BOOL committed = CommitLibraryIndex(m_library);
        host::ClearFaults();
        return committed;
    };
    // The first write from which the save leaves an index that names fewer files.
    const auto named = [] {
        const std::vector<std::u16string> records = IndexRecords();
        return std::count_if(records.begin(), records.end(),
                             [](const std::u16string& record) { return record.find(u"(none)") == std::u16string::npos; });
    };
    unsigned broken = 2;
    for (;; ++broken) {
        ASSERT_FALSE(commitSecond(broken)) << "no save left an index that names fewer files";
        if (named() < static_cast<std::ptrdiff_t>(listed.size()))
            break;
        ASSERT_TRUE(RecoverLibraryIndex(m_library));
    }
    ASSERT_TRUE(HasUndoRecord());
    const unsigned putBack =
        CountCalls(host::Fault::RegistryWrite, [&] { EXPECT_TRUE(RecoverLibraryIndex(m_library)); });
    ASSERT_FALSE(HasUndoRecord());
    ASSERT_EQ(IndexRecords().size(), listed.size());

    EXPECT_FALSE(commitSecond(broken));
    // The second commit takes the putting back and its own record, and nothing after.
    EXPECT_FALSE(commitSecond(putBack + 2));
    DeleteTempSettings(m_library, pClone);
    EXPECT_EQ(LibraryNames(), listed);
    EXPECT_FALSE(Exists(PathOf(kFolder, u"Second")));
}

// An undo record is read from the registry, where anything may lie: one damaged in any part is not put back (and
// nothing is read outside it), but deleted, and the index is read as it stands. The record as the commit left it,
// last, is put back.
TEST_F(LibraryStore, AnUndoRecordDamagedInAnyPartIsDeletedUnread)
{
    MakeLibrary({u"Mine"});
    ASSERT_NE(Open(), nullptr);
    // A record of the index with Standard and Mine, left by a save whose way back was refused.
    UI_STATE* pClone = CopySettingsToTemp(m_library, m_state);
    ASSERT_NE(pClone, nullptr);
    ASSERT_TRUE(SaveSettingsAsEntry(m_library, pClone, kFolder, u"Second", u""));
    host::InjectFault(host::Fault::RegistryWrite, 2, kAllRefused);
    AnswerBoxes("ok");
    EXPECT_FALSE(CommitLibraryIndex(m_library));
    host::ClearFaults();
    DeleteTempSettings(m_library, pClone);
    HKEY locate = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, LocatePath().c_str(), 0, KEY_ALL_ACCESS, &locate), ERROR_SUCCESS);
    DWORD cb = 0;
    ASSERT_EQ(RegQueryValueExW(locate, u"Undo", nullptr, nullptr, nullptr, &cb), ERROR_SUCCESS);
    std::vector<BYTE> record(cb);
    ASSERT_EQ(RegQueryValueExW(locate, u"Undo", nullptr, nullptr, record.data(), &cb), ERROR_SUCCESS);
    RegCloseKey(locate);
    // The library then takes Second whole.
    ASSERT_EQ(LibraryNames(), (std::vector<std::u16string>{u"Standard", u"Mine"}));
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(Save(u"Second"));
    SettingsLibraryClose(m_library);
    m_library = nullptr;
    const std::vector<std::u16string> whole = {u"Standard", u"Mine", u"Second"};
    ASSERT_EQ(LibraryNames(), whole);
    const std::string index = Dump();

    // The record's head, then the copy of "Count" with its one value ("count"): the layout the cases spoil.
    const auto dword = [](std::vector<BYTE>& bytes, std::size_t at, DWORD value) {
        ASSERT_LE(at + sizeof value, bytes.size());
        std::memcpy(bytes.data() + at, &value, sizeof value);
    };
    constexpr std::size_t kFormat = 0, kRecordSize = 4, kKeys = 8, kCopySize = 12, kExists = 16, kNameSize = 28,
                          kDataSize = 32, kName = 36;
    struct Case {
        const char* what;
        std::function<void(std::vector<BYTE>&)> spoil;
        DWORD type;
        std::vector<std::u16string> listed;
    };
    const Case cases[] = {
        {"cut short", [](std::vector<BYTE>& b) { b.pop_back(); }, REG_BINARY, whole},
        {"empty", [](std::vector<BYTE>& b) { b.clear(); }, REG_BINARY, whole},
        {"a text", [](std::vector<BYTE>&) {}, REG_SZ, whole},
        {"another format", [&](std::vector<BYTE>& b) { dword(b, kFormat, 2); }, REG_BINARY, whole},
        {"a size past its end", [&](std::vector<BYTE>& b) { dword(b, kRecordSize, static_cast<DWORD>(b.size() + 4)); },
         REG_BINARY, whole},
        {"a key more", [&](std::vector<BYTE>& b) { dword(b, kKeys, 29); }, REG_BINARY, whole},
        {"a copy past its end", [&](std::vector<BYTE>& b) { dword(b, kCopySize, 0x7FFFFFF0); }, REG_BINARY, whole},
        {"a copy of no size", [&](std::vector<BYTE>& b) { dword(b, kCopySize, 0); }, REG_BINARY, whole},
        {"an absent key with a value", [&](std::vector<BYTE>& b) { dword(b, kExists, 0); }, REG_BINARY, whole},
        {"a name past its copy", [&](std::vector<BYTE>& b) { dword(b, kNameSize, 0xFFFFFFFE); }, REG_BINARY, whole},
        {"a name without its terminator",
         [&](std::vector<BYTE>& b) { std::memset(b.data() + kName + 10, 'x', 2); }, REG_BINARY, whole},
        {"data past its copy", [&](std::vector<BYTE>& b) { dword(b, kDataSize, 0x10000); }, REG_BINARY, whole},
        {"as the commit left it", [](std::vector<BYTE>&) {}, REG_BINARY, {u"Standard", u"Mine"}},   // last
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<BYTE> spoilt = record;
        c.spoil(spoilt);
        ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, LocatePath().c_str(), 0, KEY_ALL_ACCESS, &locate), ERROR_SUCCESS);
        RegSetValueExW(locate, u"Undo", 0, c.type, spoilt.data(), static_cast<DWORD>(spoilt.size()));
        RegCloseKey(locate);
        EXPECT_EQ(LibraryNames(), c.listed);
        EXPECT_FALSE(HasUndoRecord());
        if (c.listed == whole) {
            EXPECT_EQ(Dump(), index) << "nothing was put back";
        }
    }
}

TEST_F(LibraryStore, RenameMovesTheFileAndFailsWithoutChangingAnything)
{
    ASSERT_NE(Open(true), nullptr);
    ASSERT_TRUE(Save(u"Alpha"));
    ASSERT_TRUE(Save(u"Beta"));
    WriteFile(PathOf(kFolder, u"Stranger"), {});
    const std::string alpha = FileBytes(PathOf(kFolder, u"Alpha"));

    // Each refusal names its cause: a clash or a file that cannot follow, the registry, or memory; only the
    // first names a clash.
    struct Case {
        const char* what;
        const char16_t* name;
        host::Fault fault;                               // its first call fails; Count: none
        UINT idsText;
    };
    const Case refused[] = {
        {"another entry's file name", u"beta", host::Fault::Count, kIdsEntryNotRenamed},
        {"a file that is not the entry's", u"Stranger", host::Fault::Count, kIdsEntryNotRenamed},
        {"the old file cannot be deleted", u"Gamma", host::Fault::FileDelete, kIdsEntryNotRenamed},
        {"the index cannot name the new file", u"Gamma", host::Fault::RegistryWrite, kIdsRenameIndexRefused},
        {"memory runs short for the new file", u"Gamma", host::Fault::GlobalAlloc, kIdsRenameNoMemory},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        const std::string index = Dump();
        host::ClearShownRecord();
        if (c.fault != host::Fault::Count)
            host::InjectFault(c.fault, 1);
        AnswerBoxes("ok");
        EXPECT_FALSE(RenameLibraryEntry(m_library, 0, c.name));
        host::ClearFaults();
        EXPECT_EQ(Boxes(), std::vector<std::string>{BoxOf(kIdsOrganizeCaption, Res(c.idsText), MB_ICONEXCLAMATION)});
        const LIBRARY_ENTRY* pEntry = m_library->Entries[m_library->Order[0]];
        EXPECT_EQ(std::u16string(pEntry->Name), u"Alpha");
        EXPECT_EQ(std::u16string(pEntry->FileName), u"Alpha");
        EXPECT_EQ(FileBytes(PathOf(kFolder, u"Alpha")), alpha);
        EXPECT_FALSE(Exists(PathOf(kFolder, u"Gamma"))) << "no copy is left at the new name";
        EXPECT_EQ(Dump(), index) << "the index names the file as it is";
    }

    // The index names the new file at once, as the file moves: a commit that fails later keeps it.
    ASSERT_TRUE(RenameLibraryEntry(m_library, 0, u"Gamma"));
    EXPECT_EQ(IndexText(0, u"Name"), u"Gamma");
    EXPECT_FALSE(Exists(PathOf(kFolder, u"Alpha")));
    ASSERT_TRUE(Exists(PathOf(kFolder, u"Gamma")));
    WCHAR name[64] = {};
    GetPrivateProfileStringW(u"QN_SETTING LIBRARY NAME", u"name", u"", name, 64, PathOf(kFolder, u"Gamma").c_str());
    EXPECT_EQ(std::u16string(name), u"*Gamma*");
    ASSERT_TRUE(CommitLibraryIndex(m_library));
    EXPECT_EQ(IndexText(0, u"Name"), u"Gamma");
    SettingsLibraryClose(m_library);
    m_library = nullptr;
    EXPECT_EQ(TempFiles(), std::vector<std::string>{});
}

TEST_F(LibraryStore, MovesRemovesAndCommentsEntries)
{
    PutPreset(0, u"Standard");
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(Save(u"One"));
    ASSERT_TRUE(Save(u"Two"));

    EXPECT_FALSE(ReorderLibraryEntry(m_library, 0, kLibraryMoveUp));
    EXPECT_FALSE(ReorderLibraryEntry(m_library, 2, kLibraryMoveDown));
    EXPECT_FALSE(ReorderLibraryEntry(m_library, 3, kLibraryMoveUp)) << "past the count";
    EXPECT_FALSE(ReorderLibraryEntry(m_library, 1, 4));
    ASSERT_TRUE(ReorderLibraryEntry(m_library, 2, kLibraryMoveUp));
    EXPECT_EQ(Names(m_library), (std::vector<std::u16string>{u"Standard", u"Two", u"One"}));

    host::ClearShownRecord();
    AnswerBoxes("ok");
    EXPECT_FALSE(ReorderLibraryEntry(m_library, 0, kLibraryRemove));
    EXPECT_EQ(Boxes(), std::vector<std::string>{BoxOf(kIdsOrganizeCaption, Res(kIdsPresetNotRemoved),
                                                      MB_ICONEXCLAMATION)});
    ASSERT_TRUE(ReorderLibraryEntry(m_library, 1, kLibraryRemove));
    EXPECT_TRUE(Exists(PathOf(kFolder, u"Two"))) << "removing an entry keeps its file";

    ASSERT_TRUE(SetLibraryEntryComment(m_library, 1, u"new note"));
    ASSERT_TRUE(CommitLibraryIndex(m_library));
    EXPECT_EQ(IndexNumber(u"Count", u"count"), 2);
    EXPECT_EQ(IndexText(static_cast<DWORD>(IndexNumber(u"Turn", u"1")), u"Name"), u"One");
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Names(m_library), (std::vector<std::u16string>{u"Standard", u"One"}));
    EXPECT_EQ(std::u16string(m_library->Entries[m_library->Order[1]]->Comment), u"new note");
}

TEST_F(LibraryStore, RegistersAFileOnceAndNeverAPreset)
{
    PutPreset(0, u"Standard");
    TestSettingsFile copy;
    copy.name = u"*Standard*";
    WriteFile(PathOf(kFolder, u"copy"), copy);
    std::filesystem::create_directories(host::MapWindowsPath(u"C:\\Other"));
    WriteFile(PathOf(u"C:\\Other", u"Q73MZR30"), {});
    TestSettingsFile preset;
    preset.attributes = u"0";
    WriteFile(PathOf(kFolder, u"preset"), preset);
    ASSERT_NE(Open(), nullptr);

    struct Case {
        const char16_t* folder;
        const char16_t* name;
        UINT idsCaption;
        UINT idsText;
    };
    const Case cases[] = {
        {u"C:\\Other", u"Q73MZR30", kIdsOrganizeCaption, kIdsNameTaken},   // the file name of an entry
        {kFolder, u"copy", kIdsOrganizeCaption, kIdsNameTaken},             // the display name of an entry
        {kFolder, u"preset", kIdsRegisterCaption, kIdsPresetNotRegistered},
        {kFolder, u"missing", kIdsRegisterCaption, kIdsFileNotReadable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        host::ClearShownRecord();
        AnswerBoxes("ok");
        EXPECT_FALSE(AddLibraryEntry(m_library, c.folder, c.name, u"zsf"));
        EXPECT_EQ(Boxes(), std::vector<std::string>{BoxOf(c.idsCaption, Res(c.idsText), MB_ICONEXCLAMATION)});
    }
    EXPECT_EQ(Names(m_library), std::vector<std::u16string>{u"Standard"});
}

TEST_F(LibraryStore, AnIndexOfMoreThan25EntriesCannotBeOpened)
{
    ASSERT_NE(Open(), nullptr);
    SettingsLibraryClose(m_library);
    m_library = nullptr;
    SetIndexNumber(u"Count", u"count", 26);
    EXPECT_EQ(Open(), nullptr);
    SetIndexNumber(u"Count", u"count", 25);
    EXPECT_NE(Open(), nullptr) << "25 is a full library, whatever its files";
}

// Stored values are untrusted: what does not fit its field, or points outside the index, is no entry.
TEST_F(LibraryStore, DropsIndexEntriesWithValuesOutsideTheirFields)
{
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(Save(u"Good"));
    ASSERT_TRUE(Save(u"Second"));
    SettingsLibraryClose(m_library);
    m_library = nullptr;
    WriteFile(PathOf(kFolder, u"Third"), {});
    SetIndexNumber(u"Count", u"count", 4);
    SetIndexNumber(u"Turn", u"2", 30);                                     // a slot outside the index
    SetIndexNumber(u"Turn", u"3", 3);
    SetIndexText(u"File Info 03", u"Path", kFolder);
    SetIndexText(u"File Info 03", u"Name", std::u16string(41, u'x'));       // longer than a file name
    SetIndexText(u"File Info 01", u"Path", std::u16string(261, u'x'));    // longer than its field
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Names(m_library), std::vector<std::u16string>{u"Good"});
    EXPECT_EQ(IndexNumber(u"Count", u"count"), 1);
}

// A recall takes the basic settings always and the other groups as the options say.
TEST_F(LibraryStore, RecallTakesTheGroupsTheOptionsChoose)
{
    ASSERT_NE(Open(), nullptr);
    const WORD storedCopies = 9;
    m_state->Copies.wCurrent = storedCopies;
    m_state->Sort_Check.wCurrent = 1;
    ASSERT_TRUE(Save(u"Stored"));
    m_state->Copies.wCurrent = 1;
    m_state->Sort_Check.wCurrent = 0;

    RECALL_OPTIONS* pOptions = NewLibraryFlags();
    ASSERT_NE(pOptions, nullptr);
    EXPECT_EQ(std::vector<BYTE>(pOptions->Flags, pOptions->Flags + kRecallFlagCount),
              (std::vector<BYTE>{0, 1, 1, 1, 0, 1, 1}));
    ASSERT_NE(Open(true), nullptr);
    ASSERT_TRUE(ApplyLibraryEntry(m_library, 0, m_state, pOptions));
    EXPECT_EQ(WORD{m_state->Sort_Check.wCurrent}, 1) << "the basic settings come always";
    EXPECT_EQ(WORD{m_state->Copies.wCurrent}, 1) << "the copies come with the original size, which is off";
    EXPECT_EQ(WORD{m_state->lpPreviewMode->wCurrent}, 1);

    SetRecallFlag(pOptions, kRecallOriginalSize, 1);
    SetRecallFlag(pOptions, 9, 1);   // ignored
    ASSERT_TRUE(ApplyLibraryEntry(m_library, 0, m_state, pOptions));
    EXPECT_EQ(WORD{m_state->Copies.wCurrent}, storedCopies);
    EXPECT_FALSE(ApplyLibraryEntry(m_library, 1, m_state, pOptions)) << "past the count";
    FreeLibraryFlags(pOptions);
}

TEST_F(LibraryStore, TheSaveCloneLeavesOutWhatAnEntryNeverKeeps)
{
    ASSERT_NE(Open(), nullptr);
    m_state->Password_Check.wCurrent = 1;
    m_state->lpOverlay->wCurrent = 3;
    m_state->POD_Check.wCurrent = 1;
    m_state->JobComb_Check.wCurrent = 1;
    m_state->lpOutput->wCurrent = 1;
    host::ClearShownRecord();
    AnswerBoxes("ok");
    UI_STATE* pClone = CopySettingsToTemp(m_library, m_state);
    ASSERT_NE(pClone, nullptr);
    EXPECT_EQ(Boxes(), std::vector<std::string>{BoxOf(
                           kIdsSaveSettingsCaption,
                           Res(kIdsUnstoredIntro) + Res(kIdsUnstoredList) + Res(kIdsUnstoredConfidential) +
                               Res(kIdsUnstoredForm) + Format(kIdsUnstoredImageSave, GetResString(kIdsImageSaveName)),
                           MB_ICONEXCLAMATION)});
    EXPECT_EQ(WORD{pClone->Password_Check.wCurrent}, 0);
    EXPECT_EQ(WORD{pClone->JobComb_Check.wCurrent}, 0);
    EXPECT_EQ(WORD{pClone->lpOverlay->wCurrent}, 1);
    EXPECT_EQ(WORD{pClone->lpOutput->wCurrent}, 2);
    EXPECT_EQ(WORD{m_state->Password_Check.wCurrent}, 1) << "the sheet keeps its own";
    DeleteTempSettings(m_library, pClone);
    EXPECT_EQ(TempFiles(), std::vector<std::string>{});
}

// The earlier driver's index: taken over as it is while its version matches, and then found again at the
// next opening under the current key.
TEST_F(LibraryStore, TakesOverTheFormerDriversIndexForGood)
{
    const std::u16string former = kFormerProfile;
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, former.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                              nullptr), ERROR_SUCCESS);
    const auto text = [&](LPCWSTR name, const std::u16string& value) {
        RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                       static_cast<DWORD>((value.size() + 1) * sizeof(WCHAR)));
    };
    text(u"Manufacture", u"Orvane Corporation");
    text(u"Product", u"Orvane VQPDL Driver");
    text(u"System", u"MS Windows NT/2000/XP");
    text(u"Model", u"Orvane QN-804C VQPDL2 V");
    text(u"Version", u"04.02");
    const DWORD one = 1;
    RegSetValueExW(key, u"DrvVersion", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), sizeof one);
    RegSetValueExW(key, u"UsetVersion", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), sizeof one);
    RegCloseKey(key);
    const auto number = [&](const std::u16string& sub, LPCWSTR name, DWORD value) {
        HKEY k = nullptr;
        RegCreateKeyExW(HKEY_CURRENT_USER, (former + u"\\Locate Info\\" + sub).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                        nullptr, &k, nullptr);
        RegSetValueExW(k, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
        RegCloseKey(k);
    };
    number(u"Count", u"count", 1);
    number(u"Turn", u"0", 0);
    number(u"File Info 00", u"File Type", 1);
    HKEY info = nullptr;
    RegCreateKeyExW(HKEY_CURRENT_USER, (former + u"\\Locate Info\\File Info 00").c_str(), 0, nullptr, 0,
                    KEY_ALL_ACCESS, nullptr, &info, nullptr);
    for (const auto& [name, value] : {std::pair<LPCWSTR, std::u16string>{u"Path", kFolder}, {u"Name", u"old"},
                                      {u"Extent", u"zsf"}})
        RegSetValueExW(info, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                       static_cast<DWORD>((value.size() + 1) * sizeof(WCHAR)));
    RegCloseKey(info);
    TestSettingsFile old;
    old.name = u"*From before*";
    WriteFile(PathOf(kFolder, u"old"), old);

    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Names(m_library), std::vector<std::u16string>{u"From before"});
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Names(m_library), std::vector<std::u16string>{u"From before"}) << "the second opening finds it too";
    EXPECT_TRUE(Boxes().empty());
}

// The registry refuses a write of a first opening, of an opening that upgrades an older index (the user answers
// Yes), from the current key or from the former driver's, or of one that takes the former driver's index over:
// one write, each in turn, and every write from each on. The opening may fail or list less; but the header says
// this driver's version only over an index made whole, and an index or header made in part is put back, so the
// next opening, with the registry working, lists the presets and every entry of the user's, and leaves the index
// as a fault-free opening leaves it.
TEST_F(LibraryBuildFaults, AnIndexMadeInPartIsMadeAgainByTheNextOpening)
{
    const std::vector<std::u16string> presets = {u"Standard", u"Two-sided", u"Booklet", u"Toner save", u"Draft"};
    for (int n = 0; n < 5; ++n)
        PutPreset(n, presets[static_cast<std::size_t>(n)]);
    TestSettingsFile file;
    for (const char16_t* name : {u"Mine", u"Other"}) {
        file.name = u"*" + std::u16string(name) + u"*";
        WriteFile(PathOf(kFolder, name), file);
    }
    // The older driver's presets lie in its own folder; their places take this driver's, and the three it had
    // not follow.
    const std::vector<IndexRecord> older = {
        {u"C:\\OldDriver", u"Q73MZR30", kEntryPreset}, {kFolder, u"Mine", kEntryUser},
        {u"C:\\OldDriver", u"Q73MZR31", kEntryPreset}, {kFolder, u"Other", kEntryUser}};
    const std::vector<std::u16string> upgraded = {u"Standard", u"Mine", u"Two-sided", u"Other", u"Booklet",
                                                  u"Toner save", u"Draft"};
    struct World {
        const char* what;
        std::function<void()> make;
        std::vector<std::u16string> listed;
        std::size_t questions;                           // what the opening asks the user
    };
    const World worlds[] = {
        {"a fresh world", [] {}, presets, 0},
        {"an older index under the current key",
         [&] { WriteIndexOf(ProfilePath(), /*formerNames=*/false, u"04.01", older); }, upgraded, 1},
        {"an older index under the former driver's key",
         [&] { WriteIndexOf(kFormerProfile, /*formerNames=*/true, u"04.01", older); }, upgraded, 1},
        {"the former driver's index of this version, taken over as it is",
         [&] {
             WriteIndexOf(kFormerProfile, /*formerNames=*/true, u"04.02",
                          {{kFolder, u"Mine", kEntryUser}, {kDriverFolder, u"Q73MZR32", kEntryPreset},
                           {kFolder, u"Other", kEntryUser}});
         },
         {u"Mine", u"Booklet", u"Other"}, 0},
    };
    for (const World& world : worlds) {
        SCOPED_TRACE(world.what);
        const auto remake = [&] {
            SettingsLibraryClose(m_library);
            m_library = nullptr;
            DeleteRegTree(HKEY_CURRENT_USER, ProfilePath().c_str());
            DeleteRegTree(HKEY_CURRENT_USER, kFormerProfile);
            world.make();
        };
        remake();
        AnswerBoxes("yes", static_cast<int>(world.questions));
        const unsigned writes = CountCalls(host::Fault::RegistryWrite, [&] { ASSERT_NE(Open(), nullptr); });
        ASSERT_EQ(Names(m_library), world.listed);
        ASSERT_EQ(LibraryNames(), world.listed);
        const std::string made = SortedDump();
        ASSERT_GT(writes, 20u) << "the index made, and its header";
        for (const unsigned refused : {kOneRefused, kAllRefused}) {
            for (unsigned nth = 1; nth <= writes; ++nth) {
                SCOPED_TRACE((refused == kOneRefused ? "write " : "every write from ") + std::to_string(nth) +
                             " of " + std::to_string(writes));
                remake();
                host::ClearShownRecord();
                AnswerBoxes("yes", static_cast<int>(world.questions), "ok");
                host::InjectFault(host::Fault::RegistryWrite, nth, refused);
                Open();
                host::ClearFaults();
                host::ClearUserScript();
                std::vector<std::string> boxes = Boxes();
                if (m_library != nullptr) {
                    EXPECT_EQ(Names(m_library), world.listed) << "an opening lists nothing of an index made in part";
                } else {
                    // An opening that fails says so, and why, once.
                    ASSERT_FALSE(boxes.empty());
                    EXPECT_EQ(boxes.back(), NotOpenedBox(kIdsLibraryNotOpenedIndexRefused));
                    boxes.pop_back();
                }
                EXPECT_EQ(boxes.size(), world.questions);
                SettingsLibraryClose(m_library);
                m_library = nullptr;
                AnswerBoxes("yes", static_cast<int>(world.questions));   // asked again if nothing was made
                EXPECT_EQ(LibraryNames(), world.listed);
                EXPECT_EQ(SortedDump(), made) << "the index whole, whatever order the registry lists its keys in";
            }
        }
    }
}

// The temporary folder is full at one working copy of an opening, each in turn: the entry that could not be
// read is not listed, and no box is shown, but the index keeps it at its place through the opening's own commit,
// and the next opening that can copy it lists it again.
TEST_F(LibraryOpeningFaults, AnEntryThatCannotBeCopiedAtOpeningStaysInTheLibrary)
{
    MakeLibrary({u"Mine", u"Other", u"Last"});
    const std::vector<std::u16string> all = {u"Standard", u"Mine", u"Other", u"Last"};
    for (const bool withSettings : {false, true}) {
        SCOPED_TRACE(withSettings ? "with the settings" : "without the settings");
        const unsigned copies = CountCalls(host::Fault::FileCopy, [&] { ASSERT_NE(Open(withSettings), nullptr); });
        ASSERT_EQ(copies, all.size()) << "one working copy for each entry";
        for (unsigned nth = 1; nth <= copies; ++nth) {
            SCOPED_TRACE("copy " + std::to_string(nth));
            std::vector<std::u16string> shown = all;
            shown.erase(shown.begin() + (nth - 1));
            host::ClearShownRecord();
            host::InjectFault(host::Fault::FileCopy, nth);
            ASSERT_NE(Open(withSettings), nullptr);
            host::ClearFaults();
            EXPECT_EQ(Names(m_library), shown);
            EXPECT_EQ(Boxes(), std::vector<std::string>{});
            EXPECT_EQ(IndexNumber(u"Count", u"count"), 4) << "the opening's commit keeps it";
            SettingsLibraryClose(m_library);
            m_library = nullptr;
            EXPECT_EQ(TempFiles(), std::vector<std::string>{});
            EXPECT_EQ(LibraryNames(), all);
        }
    }
}

// An entry whose file is gone, or is no file of this driver's, leaves the index at the opening, as it always
// did: only a read that failed for want of room or memory holds an entry back.
TEST_F(LibraryStore, AnEntryGoneOrNotThisDriversLeavesTheIndexAtOpening)
{
    TestSettingsFile noMaker;
    noMaker.name = u"*E1*";
    noMaker.manufacture.clear();
    TestSettingsFile otherModel;
    otherModel.name = u"*E1*";
    otherModel.model = u"ORVANE TESSALY QN-900 VQPDL2 V";
    struct Case {
        const char* what;
        std::function<void(const std::u16string& path)> spoil;
        int boxes;                                       // the boxes the opening shows
    };
    const Case cases[] = {
        {"the file is gone", [](const std::u16string& path) { std::filesystem::remove(host::MapWindowsPath(path)); },
         0},
        {"no maker in its header", [&](const std::u16string& path) {
             std::filesystem::remove(host::MapWindowsPath(path));
             WriteFile(path, noMaker);
         }, 0},
        {"another model's", [&](const std::u16string& path) {
             std::filesystem::remove(host::MapWindowsPath(path));
             WriteFile(path, otherModel);
         }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FillLibrary(3);
        c.spoil(PathOf(kFolder, u"E1"));
        host::ClearShownRecord();
        AnswerBoxes("ok", c.boxes);
        ASSERT_NE(Open(), nullptr);
        EXPECT_EQ(Names(m_library), (std::vector<std::u16string>{u"E0", u"E2"}));
        EXPECT_EQ(Boxes().size(), static_cast<std::size_t>(c.boxes));
        EXPECT_FALSE(IsLibraryFull(m_library));
        EXPECT_EQ(IndexNumber(u"Count", u"count"), 2);
        EXPECT_EQ(LibraryNames(), (std::vector<std::u16string>{u"E0", u"E2"}));
    }
}

// An entry held back at the second place stays between the same neighbours through what the save and organise
// dialogs commit; a save of its own file takes its place.
TEST_F(LibraryStore, AHeldBackEntryKeepsItsPlaceThroughEveryCommitOfThatOpening)
{
    TestSettingsFile added;
    added.name = u"*Added*";
    WriteFile(PathOf(kFolder, u"Added"), added);
    struct Case {
        const char* what;
        std::function<void()> change;                    // on the listed E0, E2, E3
        std::vector<std::u16string> next;                // the next opening's list
    };
    const Case cases[] = {
        {"nothing changed", [] {}, {u"E0", u"E1", u"E2", u"E3"}},
        {"the entry before it removed", [&] { EXPECT_TRUE(ReorderLibraryEntry(m_library, 0, kLibraryRemove)); },
         {u"E1", u"E2", u"E3"}},
        {"the entry after it removed", [&] { EXPECT_TRUE(ReorderLibraryEntry(m_library, 1, kLibraryRemove)); },
         {u"E0", u"E1", u"E3"}},
        {"the two after it swapped", [&] { EXPECT_TRUE(ReorderLibraryEntry(m_library, 1, kLibraryMoveDown)); },
         {u"E0", u"E1", u"E3", u"E2"}},
        {"the first moved down", [&] { EXPECT_TRUE(ReorderLibraryEntry(m_library, 0, kLibraryMoveDown)); },
         {u"E2", u"E1", u"E0", u"E3"}},
        {"a file registered", [&] { EXPECT_TRUE(AddLibraryEntry(m_library, kFolder, u"Added", u"zsf")); },
         {u"E0", u"E1", u"E2", u"E3", u"Added"}},
        {"its own file registered again", [&] {
             AnswerBoxes("ok");
             EXPECT_FALSE(AddLibraryEntry(m_library, kFolder, u"E1", u"zsf"));
             EXPECT_EQ(Boxes(), std::vector<std::string>{BoxOf(kIdsOrganizeCaption, Res(kIdsNameTaken),
                                                               MB_ICONEXCLAMATION)});
         }, {u"E0", u"E1", u"E2", u"E3"}},
        {"another file saved", [&] { EXPECT_TRUE(Save(u"New")); }, {u"E0", u"E1", u"E2", u"E3", u"New"}},
        {"its own file saved anew", [&] { EXPECT_TRUE(Save(u"E1", u"anew")); }, {u"E0", u"E1", u"E2", u"E3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FillLibrary(4);
        host::InjectFault(host::Fault::FileCopy, 2);
        ASSERT_NE(Open(), nullptr);
        host::ClearFaults();
        ASSERT_EQ(Names(m_library), (std::vector<std::u16string>{u"E0", u"E2", u"E3"}));
        host::ClearShownRecord();
        c.change();
        EXPECT_TRUE(CommitLibraryIndex(m_library));
        EXPECT_EQ(IndexNumber(u"Count", u"count"), static_cast<long>(c.next.size()));
        EXPECT_EQ(LibraryNames(), c.next);
    }
}

// A held-back entry takes its room in the library: a library of 25 with one held back takes no more, and its
// index never lists more than 25.
TEST_F(LibraryStore, AHeldBackEntryCountsAgainstTheLibrarysRoom)
{
    FillLibrary(25);
    TestSettingsFile added;
    added.name = u"*Added*";
    WriteFile(PathOf(kFolder, u"Added"), added);
    host::InjectFault(host::Fault::FileCopy, 25);
    ASSERT_NE(Open(), nullptr);
    host::ClearFaults();
    EXPECT_EQ(m_library->Count, 24u);
    EXPECT_TRUE(IsLibraryFull(m_library));
    EXPECT_FALSE(AddLibraryEntry(m_library, kFolder, u"Added", u"zsf"));
    EXPECT_FALSE(Save(u"New"));
    EXPECT_EQ(Boxes(), std::vector<std::string>{});
    EXPECT_EQ(m_library->Count, 24u);
    EXPECT_TRUE(CommitLibraryIndex(m_library));
    EXPECT_EQ(IndexNumber(u"Count", u"count"), 25);
    EXPECT_EQ(LibraryNames().size(), 25u);
    EXPECT_FALSE(Exists(PathOf(kFolder, u"New")));
}

// Memory runs short at one allocation of an opening, each in turn: the opening may fail (and say that memory is
// short) or list fewer entries, but no entry leaves the index, and neither a temporary file nor a block is left
// behind.
TEST_F(LibraryOpeningFaults, MemoryShortAtAnOpeningLosesNoEntry)
{
    MakeLibrary({u"Mine"});
    const std::vector<std::u16string> all = {u"Standard", u"Mine"};
    const unsigned allocations = CountCalls(host::Fault::GlobalAlloc, [&] { ASSERT_NE(Open(), nullptr); });
    SettingsLibraryClose(m_library);
    m_library = nullptr;
    ASSERT_GT(allocations, 3u);
    const unsigned blocks = host::LiveGlobalBlocks();
    for (unsigned nth = 1; nth <= allocations; ++nth) {
        SCOPED_TRACE("allocation " + std::to_string(nth) + " of " + std::to_string(allocations));
        host::ClearShownRecord();
        AnswerBoxes("ok");
        host::InjectFault(host::Fault::GlobalAlloc, nth);
        LIBRARY_CONTEXT* pLibrary = SettingsLibraryOpen(nullptr, m_state);
        host::ClearFaults();
        host::ClearUserScript();
        // An opening that fails says so, and why; one that opens has nothing to say.
        EXPECT_EQ(Boxes(), pLibrary != nullptr ? std::vector<std::string>{}
                                               : std::vector<std::string>{NotOpenedBox(kIdsLibraryNotOpenedNoMemory)});
        SettingsLibraryClose(pLibrary);
        EXPECT_EQ(host::LiveGlobalBlocks(), blocks);
        EXPECT_EQ(TempFiles(), std::vector<std::string>{});
        EXPECT_EQ(LibraryNames(), all);
    }
}

} // namespace
