// fax_job_test.cpp - the fax job path as the graphics module sees it: the escapes of the first page (phone book,
// send time, confirmation, transmissions with their files and cover pages), the grouping of destinations, the
// phone-book file, the confirmation's texts and the document's name. The graphics module is the test driver,
// answering the job's status and records as each case sets them, and recording every escape.
#include "docevent_fixture.h"
#include "host/faults.h"
#include "host/gdi.h"
#include "host/ui.h"
#include "host/world.h"
#include "support/shown_boxes.h"
#include "support/temp_folder.h"
#include "ui/core/state/phone_book.h"
#include "ui/docevent/fax_job.h"
#include "ui/docevent/fax_transmissions.h"
#include "ui/docevent/job_date_stamp.h"
#include "ui/docevent/temp_file_record.h"

#include <string>
#include <vector>

namespace {

constexpr DWORD kPhoneBookNumber = 0x1234;

// A phone-book block of destinations {number, name}.
std::vector<BYTE> PhoneBookBlock(const std::vector<std::pair<std::string, std::string>>& destinations,
                                 DWORD count = 0xFFFFFFFF)
{
    std::vector<BYTE> block(kPhoneBookFileBytes, 0);
    const DWORD rows = count != 0xFFFFFFFF ? count : static_cast<DWORD>(destinations.size());
    std::memcpy(block.data(), &rows, sizeof rows);
    for (std::size_t i = 0; i < destinations.size() && i < kPhoneBookRows; ++i) {
        BYTE* row = block.data() + 4 + i * kPhoneBookRowBytes;
        destinations[i].first.copy(reinterpret_cast<char*>(row), kPhoneBookTextBytes);
        destinations[i].second.copy(reinterpret_cast<char*>(row + kPhoneBookTextBytes), kPhoneBookTextBytes);
    }
    return block;
}

// What the fax job's graphics module holds, as a case sets it.
struct FaxJob {
    BYTE output = 1;
    BYTE coverSheet = 1;
    std::vector<std::pair<std::string, std::string>> destinations = {{"0312345678", "Tanaka"},
                                                                     {"0612345678", "Suzuki"}};
    BYTE timedSend = 0;
    DATE_STAMP stamp = {};
    BYTE receiveSetup = 1;
    BYTE grouping = 1;      // one transmission per destination
    DWORD phoneBookId = kPhoneBookNumber;
};

class FaxJobPath : public DocumentEventTest {
protected:
    void Open(const FaxJob& job, ULONG refusedEscape = 0, ULONG refusedNth = 0)
    {
        FAX_STATUS status = {};
        status.lpOutput = job.output;
        status.CoverSheet = job.coverSheet;
        status.dwDestinations = static_cast<DWORD>(job.destinations.size());
        status.FaxSendHour = 10;
        status.FaxSendMinute = 30;
        status.FaxTimedSend = job.timedSend;
        m_status.assign(reinterpret_cast<BYTE*>(&status), reinterpret_cast<BYTE*>(&status) + sizeof status);

        DEVMODE_ENV_EXTRA env = {};
        env.lpOutput = job.output;
        env.CoverSheet = job.coverSheet;
        env.FaxCover_ReceiveSetup = job.receiveSetup;
        env.FaxCover_ReceivePersonal = job.grouping;
        env.FaxCover_Date = 1;
        env.FaxCover_Pagenum = 1;
        m_settings = JobSettingsRecord(env, /*yResolution=*/600);

        m_extra.assign(sizeof(JOB_EXTRA_RECORD), 0);
        auto* pExtra = reinterpret_cast<JOB_EXTRA_RECORD*>(m_extra.data());
        const std::vector<BYTE> book = PhoneBookBlock(job.destinations);
        std::memcpy(pExtra->phoneBook, book.data(), book.size());
        std::memcpy(pExtra->faxDateStamp, &job.stamp, sizeof job.stamp);

        m_id.assign(4, 0);
        std::memcpy(m_id.data(), &job.phoneBookId, sizeof job.phoneBookId);
        m_stamp.assign(reinterpret_cast<const BYTE*>(&job.stamp), reinterpret_cast<const BYTE*>(&job.stamp) + 10);
        const std::u16string first = job.destinations.empty() ? u"" : host::FromUtf8(job.destinations[0].second);
        m_name.assign(kEscPhoneBookTextOut, 0);
        std::memcpy(m_name.data(), first.data(), first.size() * sizeof(WCHAR));
        m_docName.assign(kEscPathBytes, 0);
        std::memcpy(m_docName.data(), u"Report", 12);

        const auto reply = [](ULONG code, const std::vector<BYTE>& bytes) {
            return testdrv::TestEscapeReply{code, bytes.data(), static_cast<ULONG>(bytes.size())};
        };
        ASSERT_NE(OpenWithReplies({reply(ESC_GET_FAX_STATUS, m_status), reply(ESC_GET_JOB_SETTINGS, m_settings),
                                   reply(ESC_GET_JOB_EXTRA, m_extra), reply(ESC_GET_PHONEBOOK_ID, m_id),
                                   reply(ESC_GET_DATE_STAMP, m_stamp), reply(ESC_GET_PHONEBOOK_TEXT, m_name),
                                   reply(ESC_GET_DOC_NAME, m_docName)},
                                  refusedEscape, refusedNth),
                  nullptr)
            << GetLastError();
    }

    // The phone-book file the devmode names, as the property sheet left it.
    static std::u16string WritePhoneBookFile(const std::vector<BYTE>& bytes, DWORD number = kPhoneBookNumber)
    {
        WCHAR path[MAX_PATH];
        EXPECT_TRUE(GetPhoneBookFileName(number, path));
        const HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        EXPECT_NE(file, INVALID_HANDLE_VALUE);
        DWORD written = 0;
        WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
        CloseHandle(file);
        return path;
    }

    // The first page of the job, as an application starts it: the events of its StartPage, and what the
    // graphics module was sent from them on.
    void StartJob()
    {
        DOCINFOW di = {sizeof di, u"Report", nullptr, nullptr, 0};
        ASSERT_GT(StartDocW(m_hdc, &di), 0) << GetLastError();
        host::ClearDebugTrace();
        host::ClearShownRecord();
    }

    // The escapes so far were answered; from here on the nth is refused (none for 0).
    void RefuseFromNow(ULONG nth)
    {
        testdrv::TestDriverOptions options;
        options.escapeAnswer = 1;
        options.refusedNth = nth;
        options.replies = m_replies.data();
        options.replyCount = static_cast<UINT>(m_replies.size());
        reinterpret_cast<testdrv::TestDriverSetupFn>(GetProcAddress(m_testDriver, TEST_DRIVER_SETUP_SYMBOL))(
            &options);
    }

    std::vector<BYTE> m_status, m_settings, m_extra, m_id, m_stamp, m_name, m_docName;
};

// The escapes of one group's transmission, its cover page printed in between.
std::vector<std::string> GroupEscapes()
{
    return {"6FFFFE1C 0 48", "6FFFFE09 4 0", "6FFFFE05 4 0", "6FFFFE06 4 0", "6FFFFE0C 1 0", "6FFFFE0D 0 0",
            "6FFFFE0E 0 520", "6FFFFE0A 520 0", "6FFFFE00 1972 0", "6FFFFE0C 1 0", "6FFFFE1D 48 0"};
}

TEST_F(FaxJobPath, TheFirstPageSetsUpEachGroupsTransmissionWithItsFilesAndCoverPage)
{
    WritePhoneBookFile(PhoneBookBlock({{"0312345678", "Tanaka"}, {"0612345678", "Suzuki"}}));
    Open(FaxJob{});
    StartJob();
    host::SetUserScript("box \"Fax\"\n  answer ok\n");
    ASSERT_GT(StartPage(m_hdc), 0) << GetLastError();
    std::vector<std::string> expected = {
        "6FFFFF05 80 0",                                        // the user paper sizes
        "6FFFFE10 0 16", "6FFFFE02 0 4", "6FFFFE04 18004 0", "6FFFFE03 0 0",   // the phone book
        "6FFFFE11 10 0",                                        // the send time
        "6FFFFE10 0 16", "6FFFFE13 0 88",                       // the confirmation
        "6FFFFE10 0 16",
        "6FFFFF00 0 9075", "6FFFFF01 0 28108",                  // the transmissions
        "6FFFFE07 4 0", "6FFFFE08 4 0", "6FFFFE09 4 0",         // total, groups, group 0
        "6FFFFE19 520 0", "6FFFFE1A 64 0", "6FFFFE1A 64 0", "6FFFFE1B 60 0",   // folder and files
    };
    for (int group = 0; group < 2; ++group)
        for (const std::string& escape : GroupEscapes())
            expected.push_back(escape);
    expected.push_back("6FFFFE0C 1 0");   // the document's own pages follow
    expected.push_back("6FFFFF06 1 0");
    // The insert sheets: the job context and settings (no insert list), the tabs' done question, the settings
    // again (no index sheets) and the done mark; then whether a form is to be confirmed.
    expected.insert(expected.end(), {"6FFFFF01 0 28108", "6FFFFF00 0 9075", "6FFFFD0F 0 4", "6FFFFF00 0 9075",
                                     "6FFFFD0E 0 0", "7FFFFFFD 0 0"});
    EXPECT_EQ(EscapesReceived(), expected);
    EXPECT_TRUE(host::UserScriptFailures().empty());
    EXPECT_EQ(TempFolderFiles({"zpb"}).size(), 0u) << "the phone book served its job";
    EXPECT_EQ(TempFolderFiles({"zfc"}).size(), 2u);
    EXPECT_EQ(TempFolderFiles({"zfj"}).size(), 1u);
    EXPECT_EQ(GetFaxCoverTempCount(kOtherPrinter, 0), 3u) << "every file is recorded";

    // The cover pages were pages of their own, and their events added nothing: the document's first page is
    // the next one begun.
    const std::vector<std::string> calls = host::DeviceContextCalls(m_hdc);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "DrvStartPage"), 3);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "DrvSendPage"), 2);

    // An abort deletes them all.
    ASSERT_GT(AbortDoc(m_hdc), 0);
    EXPECT_TRUE(TempFolderFiles({"zfc"}).empty());
    EXPECT_TRUE(TempFolderFiles({"zfj"}).empty());
    EXPECT_EQ(GetFaxCoverTempCount(kOtherPrinter, 0), 0u);
}

TEST_F(FaxJobPath, AtTheEndEachCoverIsPrintedAgainWithThePageCountOrTheJobFails)
{
    // The covers go again, each in its group's transmission, and the document's file takes the job's end.
    std::vector<std::string> expected = {"6FFFFF00 0 9075", "6FFFFF01 0 28108"};
    for (int group = 0; group < 2; ++group)
        for (const std::string& escape : GroupEscapes())
            expected.push_back(escape);
    expected.insert(expected.end(), {"6FFFFE0C 1 0", "6FFFFF06 1 0", "6FFFFE15 0 0"});
    for (ULONG refused : {0u, 1u, 3u, 13u}) {
        SCOPED_TRACE(testing::Message() << "escape " << refused << " of the end refused");
        Fresh();
        WritePhoneBookFile(PhoneBookBlock({{"0312345678", "Tanaka"}, {"0612345678", "Suzuki"}}));
        Open(FaxJob{});
        StartJob();
        host::SetUserScript("box \"Fax\"\n  answer ok\n");
        ASSERT_GT(StartPage(m_hdc), 0) << GetLastError();
        ASSERT_GT(EndPage(m_hdc), 0);
        host::ClearDebugTrace();
        RefuseFromNow(refused);
        const unsigned live = host::LiveGlobalBlocks();
        const std::vector<std::string> before = host::DeviceContextCalls(m_hdc);
        const int ended = EndDoc(m_hdc);
        EXPECT_EQ(host::LiveGlobalBlocks(), live);
        std::vector<std::string> escapes = EscapesReceived();
        if (refused == 0) {
            EXPECT_GT(ended, 0);
            escapes.resize(std::min(escapes.size(), expected.size()));
            EXPECT_EQ(escapes, expected);
            const std::vector<std::string> calls = host::DeviceContextCalls(m_hdc);
            EXPECT_EQ(std::count(calls.begin(), calls.end(), "DrvStartPage") -
                          std::count(before.begin(), before.end(), "DrvStartPage"),
                      2)
                << "a cover for each group";
        } else {
            // A refused step of the covers would leave a transmission half written: the job fails rather than
            // send it.
            EXPECT_LE(ended, 0);
            EXPECT_EQ(std::find(escapes.begin(), escapes.end(), "6FFFFE15 0 0"), escapes.end());
            AbortDoc(m_hdc);
        }
    }
}

TEST_F(FaxJobPath, DestinationsAreGroupedByHundredsOnePerGroupOrAllTogether)
{
    struct Case { BYTE setup, grouping; DWORD total; std::vector<std::pair<DWORD, DWORD>> ranges; };
    const Case cases[] = {
        {1, 0, 250, {{0, 100}, {100, 200}, {200, 250}}},
        {1, 0, 100, {{0, 100}}},
        {1, 0, 1,   {{0, 1}}},
        {1, 1, 3,   {{0, 1}, {1, 2}, {2, 3}}},
        {1, 2, 3,   {{0, 3}}},
        {0, 1, 3,   {{0, 3}}},   // without the destination block, one transmission
        {0, 0, 250, {{0, 250}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "setup " << int{c.setup} << " grouping " << int{c.grouping} << " of "
                                        << c.total);
        const DWORD groups = CountFaxGroups(c.setup, c.grouping, c.total);
        ASSERT_EQ(groups, c.ranges.size());
        for (DWORD g = 0; g < groups; ++g) {
            DWORD first = 99, end = 99;
            FaxGroupRange(c.setup, c.grouping, c.total, g, &first, &end);
            EXPECT_EQ(std::make_pair(first, end), c.ranges[g]) << "group " << g;
        }
    }
}

TEST_F(FaxJobPath, ThePhoneBookFileIsTakenOnlyWholeAndAlwaysDeleted)
{
    const std::vector<BYTE> good = PhoneBookBlock({{"0312345678", "Tanaka"}});
    std::vector<BYTE> longer = good;
    longer.push_back(0);
    struct Case {
        const char* what; DWORD id; const std::vector<BYTE>* file; BOOL result; std::vector<std::string> escapes;
    };
    const std::vector<BYTE> shortFile(good.begin(), good.end() - 1);
    const Case cases[] = {
        {"no phone book", 0, nullptr, TRUE, {"6FFFFE02 0 4"}},
        {"missing file", kPhoneBookNumber, nullptr, TRUE, {"6FFFFE02 0 4", "6FFFFE12 0 0"}},
        {"short file", kPhoneBookNumber, &shortFile, FALSE, {"6FFFFE02 0 4"}},
        {"long file", kPhoneBookNumber, &longer, FALSE, {"6FFFFE02 0 4"}},
        {"whole file", kPhoneBookNumber, &good, TRUE, {"6FFFFE02 0 4", "6FFFFE04 18004 0", "6FFFFE03 0 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        FaxJob job;
        job.phoneBookId = c.id;
        Open(job);
        if (c.file != nullptr)
            WritePhoneBookFile(*c.file);
        EXPECT_EQ(SendPhoneBook(m_hdc), c.result);
        EXPECT_EQ(EscapesReceived(), c.escapes);
        EXPECT_TRUE(TempFolderFiles({"zpb"}).empty()) << "an opened phone book is deleted, whole or not";
    }
}

TEST_F(FaxJobPath, TheConfirmationNamesTheFirstDestinationTheCountAndTheTimeAndCancelTakesTheDestinationsAway)
{
    FaxJob one;
    one.destinations = {{"0312345678", "Tanaka"}};
    FaxJob two;
    FaxJob timed = two;
    timed.timedSend = 1;
    timed.stamp = {2024, 6, 1, 22, 5};
    FaxJob timedUnstamped = two;
    timedUnstamped.timedSend = 1;
    FaxJob none;
    none.destinations = {};
    struct Case { const char* what; FaxJob job; const char* answer; std::string box; bool cleared; };
    const Case cases[] = {
        {"one", one, "ok", "\"Fax\" \"Send the fax to Tanaka now?\" 0x00000021", false},
        {"two", two, "ok", "\"Fax\" \"Send the fax to Tanaka and the other destinations (2 in all) now?\" 0x00000021",
         false},
        {"timed", timed, "ok",
         "\"Fax\" \"Send the fax to Tanaka and the other destinations (2 in all) at 2024-06-01 22:05?\" 0x00000021",
         false},
        {"timed, no stamp", timedUnstamped, "ok",
         "\"Fax\" \"Send the fax to Tanaka and the other destinations (2 in all) now?\" 0x00000021", false},
        {"cancelled", one, "cancel", "\"Fax\" \"Send the fax to Tanaka now?\" 0x00000021", true},
        {"no destinations", none, "ok",
         "\"Fax\" \"The fax has no destinations, so it is not sent. Choose destinations in the fax settings and "
         "print again.\" 0x00000040",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        FaxJob job = c.job;
        job.phoneBookId = 0;
        job.coverSheet = 0;   // no transmissions to set up: the confirmation alone
        Open(job);
        host::SetUserScript(std::string("box \"Fax\"\n  answer ") + c.answer + "\n");
        host::ClearShownRecord();
        EXPECT_EQ(DrvDocumentEvent(m_hPrinter, m_hdc, DOCUMENTEVENT_STARTPAGE, 0, nullptr, 0, nullptr),
                  DOCUMENTEVENT_SUCCESS);
        EXPECT_EQ(ShownBoxes(), std::vector<std::string>{"box " + c.box + " owner none"});
        const std::vector<std::string> escapes = EscapesReceived();
        EXPECT_EQ(std::count(escapes.begin(), escapes.end(), "6FFFFE12 0 0"), c.cleared ? 1 : 0);
        EXPECT_EQ(std::count(escapes.begin(), escapes.end(), "6FFFFE14 0 10"), c.job.timedSend == 1 ? 1 : 0);
    }
}

TEST_F(FaxJobPath, AtStartDocAFaxWithCoverSheetsIsNamedForItsDocumentAndUser)
{
    struct Case { bool withDocInfo; const char16_t* docName; std::u16string sent; };
    const Case cases[] = {
        {true, u"Quarterly report", u"Quarterly report"},
        {true, nullptr, u"DocName None"},
        {false, nullptr, u"DocName None"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.sent));
        Fresh();
        Open(FaxJob{});
        DOCINFOW di = {sizeof di, c.docName, nullptr, nullptr, 0};
        const DOCINFOW* pDocInfo = &di;
        EXPECT_EQ(DrvDocumentEvent(m_hPrinter, m_hdc, DOCUMENTEVENT_STARTDOC, c.withDocInfo ? sizeof pDocInfo : 0,
                                   c.withDocInfo ? &pDocInfo : nullptr, 0, nullptr),
                  DOCUMENTEVENT_SUCCESS);
        const std::vector<std::string> escapes = EscapesReceived();
        const auto status = std::find(escapes.begin(), escapes.end(), "6FFFFE10 0 16");
        ASSERT_NE(status, escapes.end());
        ASSERT_GE(escapes.end() - status, 3);
        EXPECT_EQ(*(status + 1), "6FFFFE0F 520 0");
        EXPECT_EQ(*(status + 2), "6FFFFF02 510 0") << "the user name again";
    }
    // A job that is no fax with cover sheets is only asked its status.
    Fresh();
    FaxJob plain;
    plain.output = 2;
    Open(plain);
    EXPECT_EQ(DrvDocumentEvent(m_hPrinter, m_hdc, DOCUMENTEVENT_STARTDOC, 0, nullptr, 0, nullptr),
              DOCUMENTEVENT_SUCCESS);
    const std::vector<std::string> escapes = EscapesReceived();
    EXPECT_EQ(std::count(escapes.begin(), escapes.end(), "6FFFFE0F 520 0"), 0);
}

TEST_F(FaxJobPath, ARefusedEscapeAtAnyStepEndsTheFirstPageAndLeavesNothingBehind)
{
    // The escapes of the first page in order, each refused in turn: the page's event fails (or, for the send
    // time and the cover's own steps, goes on), nothing is left allocated, and an abort leaves no transmission
    // file.
    for (ULONG nth = 1; nth <= 50; ++nth) {
        SCOPED_TRACE(testing::Message() << "escape " << nth);
        Fresh();
        WritePhoneBookFile(PhoneBookBlock({{"0312345678", "Tanaka"}, {"0612345678", "Suzuki"}}));
        FaxJob job;
        Open(job);
        StartJob();
        // The escapes so far were answered; the nth of the first page's is refused from here on.
        RefuseFromNow(nth);
        host::SetUserScript("box \"Fax\"\n  answer ok\n");
        const unsigned live = host::LiveGlobalBlocks();
        StartPage(m_hdc);
        EXPECT_EQ(host::LiveGlobalBlocks(), live);
        EXPECT_EQ(GetModuleHandleW(u"Q73MZRT3.DLL"), nullptr);
        AbortDoc(m_hdc);
        // The phone book stays the devmode's until a first page takes it.
        EXPECT_TRUE(TempFolderFiles({"zfc", "zfj"}).empty());
    }
}

} // namespace
