// job_temp_file_test.cpp - a job's capture file and the record of temporary files: made and recorded when the
// job asks for one, gone with its record at the job's end or abort (the entries of files another job holds
// stay), and no file left behind when a step fails.
#include "docevent_fixture.h"
#include "host/world.h"
#include "settings/registry/registry_paths.h"
#include "support/temp_folder.h"
#include "ui/docevent/temp_file_record.h"

#include <string>
#include <vector>

namespace {

class JobTempFiles : public DocumentEventTest {
protected:
    // A device context whose graphics module answers every escape, its job context asking for a capture file
    // (or not) and naming the holding file given.
    void Open(bool capture, const std::u16string& holdingFile = u"", ULONG refusedEscape = 0)
    {
        m_extra.assign(sizeof(JOB_EXTRA_RECORD), 0);
        auto* pExtra = reinterpret_cast<JOB_EXTRA_RECORD*>(m_extra.data());
        pExtra->bPaperless = capture ? 1 : 0;
        WCHAR path[260] = {};
        holdingFile.copy(path, 259);
        std::memcpy(pExtra->szHoldingFile, path, sizeof path);
        ASSERT_NE(OpenWithReplies({{ESC_GET_JOB_EXTRA, m_extra.data(), static_cast<ULONG>(m_extra.size())}},
                                  refusedEscape),
                  nullptr)
            << GetLastError();
    }

    INT Event(INT event)
    {
        host::ClearDebugTrace();
        return DrvDocumentEvent(m_hPrinter, m_hdc, event, 0, nullptr, 0, nullptr);
    }

    static std::u16string TempPath(const std::u16string& name)
    {
        WCHAR folder[MAX_PATH] = {};
        GetTempPathW(MAX_PATH, folder);
        return folder + name;
    }

    static void MakeFile(const std::u16string& path)
    {
        const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        CloseHandle(file);
    }

    static bool FileExists(const std::u16string& path)
    {
        return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
    }

    // Whether the record's keys are there under the printer's per-user key.
    static bool RecordKeyExists(const WCHAR* keyName)
    {
        WCHAR path[kRegPathChars];
        HKEY key = nullptr;
        if (!BuildPrinterRegPath(path, kRegPathChars, kPrinterName, keyName, nullptr) ||
            RegOpenKeyExW(HKEY_CURRENT_USER, path, 0, KEY_READ, &key) != ERROR_SUCCESS)
            return false;
        RegCloseKey(key);
        return true;
    }

    static std::u16string RecordedName(DWORD n)
    {
        WCHAR path[MAX_PATH];
        GetFaxCoverTempName(kPrinterName, n, path);
        return path;
    }

    std::vector<BYTE> m_extra;
};

TEST_F(JobTempFiles, AJobAskingForACaptureGetsANewFileThatIsRecordedAndOtherJobsGetNone)
{
    Open(/*capture=*/false);
    EXPECT_EQ(Event(DOCUMENTEVENT_STARTDOCPOST), DOCUMENTEVENT_SUCCESS);
    EXPECT_TRUE(TempFolderFiles({"eco"}).empty());
    EXPECT_FALSE(RecordKeyExists(u"Tempfile Count"));
    const std::vector<std::string> escapes = EscapesReceived();
    EXPECT_EQ(std::count(escapes.begin(), escapes.end(), "6FFFFB01 520 0"), 0);

    Fresh();
    Open(/*capture=*/true);
    EXPECT_EQ(Event(DOCUMENTEVENT_STARTDOCPOST), DOCUMENTEVENT_SUCCESS);
    const std::vector<std::string> files = TempFolderFiles({"eco"});
    ASSERT_EQ(files.size(), 1u);
    const std::vector<std::string> sent = EscapesReceived();
    ASSERT_GE(sent.size(), 3u);
    EXPECT_EQ(sent[2], "6FFFFB01 520 0") << "the path goes to the graphics module after both records";
    EXPECT_EQ(GetFaxCoverTempCount(kPrinterName, 0), 1u);
    EXPECT_EQ(host::ToUtf8(RecordedName(0)), host::ToUtf8(TempPath(host::FromUtf8(files[0]))));
}

TEST_F(JobTempFiles, AtTheJobsEndTheNamedFileAndTheRecordGo)
{
    const std::u16string path = TempPath(u"eco1F.tmp");
    MakeFile(path);
    ASSERT_TRUE(AppendRecordedTempFile(m_hPrinter, path.c_str()));
    // The graphics module clears its capture flag as the document ends: the named file goes all the same.
    Open(/*capture=*/false, path);
    EXPECT_EQ(Event(DOCUMENTEVENT_ENDDOCPOST), DOCUMENTEVENT_SUCCESS);
    EXPECT_FALSE(FileExists(path));
    EXPECT_FALSE(RecordKeyExists(u"Tempfile Count"));
    EXPECT_FALSE(RecordKeyExists(u"Tempfile Name"));
    const std::vector<std::string> escapes = EscapesReceived();
    EXPECT_EQ(std::count(escapes.begin(), escapes.end(), "6FFFFB00 0 0"), 1) << "the graphics module forgets it";
}

TEST_F(JobTempFiles, AnAbortDeletesWhatIsRecordedAndKeepsTheEntryOfAFileAnotherJobHolds)
{
    const std::u16string present = TempPath(u"eco20.tmp");
    const std::u16string missing = TempPath(u"eco21.tmp");
    const std::u16string held = TempPath(u"zfc22.tmp");
    const std::u16string own = TempPath(u"eco23.tmp");
    MakeFile(present);
    MakeFile(held);
    MakeFile(own);
    for (const std::u16string& path : {present, missing, held, own})
        ASSERT_TRUE(AppendRecordedTempFile(m_hPrinter, path.c_str()));
    // Another running job holds one without letting others write it; the aborted job holds its own capture
    // file, which its graphics module deletes as it lets it go.
    const HANDLE holder = CreateFileW(held.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    const HANDLE ownHolder =
        CreateFileW(own.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(ownHolder, INVALID_HANDLE_VALUE);
    Open(/*capture=*/true, own);
    EXPECT_EQ(Event(DOCUMENTEVENT_ABORTDOC), DOCUMENTEVENT_SUCCESS);
    CloseHandle(ownHolder);
    EXPECT_FALSE(FileExists(present));
    EXPECT_TRUE(FileExists(held)) << "a file in use stays";
    EXPECT_EQ(GetFaxCoverTempCount(kPrinterName, 0), 1u) << "and so does its entry, alone";
    EXPECT_EQ(host::ToUtf8(RecordedName(0)), host::ToUtf8(held));
    EXPECT_EQ(RecordedName(1), u"");
    for (const std::string& escape : EscapesReceived())
        EXPECT_EQ(escape, "6FFFFF01 0 28108") << "an abort asks the graphics module only for the job's files";

    // Let go, the file goes at the next clean-up, and the record with it.
    CloseHandle(holder);
    EXPECT_EQ(Event(DOCUMENTEVENT_ABORTDOC), DOCUMENTEVENT_SUCCESS);
    EXPECT_FALSE(FileExists(held));
    EXPECT_FALSE(RecordKeyExists(u"Tempfile Count"));
    EXPECT_FALSE(RecordKeyExists(u"Tempfile Name"));

    // An empty record: nothing to do.
    EXPECT_EQ(Event(DOCUMENTEVENT_ABORTDOC), DOCUMENTEVENT_SUCCESS);
}

TEST_F(JobTempFiles, ARecordFromElsewhereDeletesOnlyFilesOfTheTemporaryFolderAndIsReadWithinItsBounds)
{
    const std::u16string outside = u"C:\\Documents\\report.doc";
    ASSERT_TRUE(CreateDirectoryW(u"C:\\Documents", nullptr) || GetLastError() == ERROR_ALREADY_EXISTS);
    MakeFile(outside);
    const std::u16string inside = TempPath(u"eco30.tmp");
    MakeFile(inside);
    const std::u16string sneaky = TempPath(u"..\\report2.doc");
    ASSERT_TRUE(SetFaxCoverTempName(kPrinterName, 0, outside.c_str()));
    ASSERT_TRUE(SetFaxCoverTempName(kPrinterName, 1, sneaky.c_str()));
    ASSERT_TRUE(SetFaxCoverTempName(kPrinterName, 2, inside.c_str()));
    // A count far beyond the names: the walk stops at its bound.
    ASSERT_TRUE(SetFaxCoverTempCount(kPrinterName, 0xFFFFFFFF));
    Open(/*capture=*/false);
    EXPECT_EQ(Event(DOCUMENTEVENT_ABORTDOC), DOCUMENTEVENT_SUCCESS);
    EXPECT_TRUE(FileExists(outside)) << "not a temporary file of the job";
    EXPECT_FALSE(FileExists(inside));
    EXPECT_FALSE(RecordKeyExists(u"Tempfile Count"));

    // Values of the wrong type or size read as nothing stored.
    WCHAR path[kRegPathChars];
    ASSERT_TRUE(BuildPrinterRegPath(path, kRegPathChars, kPrinterName, u"Tempfile Count", nullptr));
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const BYTE shortCount[2] = {3, 0};
    RegSetValueExW(key, u"0", 0, REG_DWORD, shortCount, sizeof shortCount);
    RegCloseKey(key);
    EXPECT_EQ(GetFaxCoverTempCount(kPrinterName, 0), 0u);
    ASSERT_TRUE(BuildPrinterRegPath(path, kRegPathChars, kPrinterName, u"Tempfile Name", nullptr));
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const std::u16string whole(MAX_PATH, u'x');   // no room for its terminator
    RegSetValueExW(key, u"0", 0, REG_SZ, reinterpret_cast<const BYTE*>(whole.data()), MAX_PATH * sizeof(WCHAR));
    const DWORD number = 7;
    RegSetValueExW(key, u"1", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number);
    const std::u16string unterminated = u"C:\\abc";
    RegSetValueExW(key, u"2", 0, REG_SZ, reinterpret_cast<const BYTE*>(unterminated.data()),
                   static_cast<DWORD>(unterminated.size() * sizeof(WCHAR)));
    RegCloseKey(key);
    EXPECT_EQ(RecordedName(0), u"");
    EXPECT_EQ(RecordedName(1), u"");
    EXPECT_EQ(RecordedName(2), u"C:\\abc");
}

TEST_F(JobTempFiles, AFailedNameOrEscapeLeavesNoFileAndFailsTheEvent)
{
    // The path refused: the file made for it goes again.
    Open(/*capture=*/true, u"", ESC_SET_ECO_PATH);
    EXPECT_EQ(Event(DOCUMENTEVENT_STARTDOCPOST), 0);
    EXPECT_TRUE(TempFolderFiles({"eco"}).empty());
    EXPECT_FALSE(RecordKeyExists(u"Tempfile Count"));

    // No temporary folder to make the file in.
    Fresh();
    Open(/*capture=*/true);
    WCHAR folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    std::error_code ec;
    std::filesystem::remove_all(host::MapWindowsPath(folder), ec);
    EXPECT_EQ(Event(DOCUMENTEVENT_STARTDOCPOST), 0);
    EXPECT_FALSE(RecordKeyExists(u"Tempfile Count"));
    const std::vector<std::string> escapes = EscapesReceived();
    EXPECT_EQ(std::count(escapes.begin(), escapes.end(), "6FFFFB01 520 0"), 0);

    // A record that cannot be fetched.
    Fresh();
    Open(/*capture=*/true, u"", ESC_GET_JOB_EXTRA);
    EXPECT_EQ(Event(DOCUMENTEVENT_STARTDOCPOST), 0);
    EXPECT_EQ(Event(DOCUMENTEVENT_ENDDOCPOST), 0);
    EXPECT_TRUE(TempFolderFiles({"eco"}).empty());
}

} // namespace
