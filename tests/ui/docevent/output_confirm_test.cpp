// output_confirm_test.cpp - the boxes that confirm held output as a job starts: which box each output method and
// job store shows with which texts, what a Cancel does, and what a failed fetch answers. The graphics module is
// the test driver, answering the job's records as each case sets them.
#include "docevent_fixture.h"
#include "host/faults.h"
#include "host/ui.h"
#include "host/world.h"
#include "support/shown_boxes.h"
#include "ui/docevent/job_date_stamp.h"
#include "ui/pages/common/user_id_dialog.h"

#include <string>
#include <vector>

namespace {

// Closing sentence of every expected box text. The expected texts spell each line break as a
// backslash followed by n, so they match only a shown-box record that writes breaks that way.
const std::string kEnd = "\\n\\nClick OK to send the job, or Cancel to cancel it.";

// What the job's settings and context say, as a case sets them.
struct HeldJob {
    BYTE method = 1;
    const char16_t* user = u"1234";
    const char16_t* box = u"box7";
    const char16_t* jobId = u"J42";
    const char16_t* password = u"abc";
    BYTE hidePassword = 0;
    BYTE passwordCheck = 0;
    // Open writes this one value into both POD_Check and JobComb_Check, so a case cannot set the
    // two apart.
    BYTE jobStore = 0;          // POD_Check and JobComb_Check
    BYTE storeType = 1;         // lpJobCombType
    BYTE jobMode = 0;           // lpJobMode (hard disk) and lpJobModeSpl (spooler)
    // Open derives the four name-match flags from this value: 1 or 2 sets all of them to 1, and
    // any other value sets them to 0. For example, the value 5 in the "another user's job" case
    // clears every flag, and that case expects no box.
    SHORT nameResult = 2;       // the stored-name comparison: 2 equal
    // Copied byte for byte into the extra record's dateStamp. The timer case expects "2024-05-10
    // at 10:30" from this value, and the all-zero stamp of "timer without a stamp" shows no box.
    DATE_STAMP stamp = {2024, 5, 10, 10, 30};
    // The timer hour and minute go into the values record at byte offsets 6 and 8. They are
    // separate from the stamp.
    WORD timerHour = 10;
    WORD timerMinute = 30;
};

// Copies at most N characters into a fixed field and zero-fills the rest of it. With N of 8,
// "box7" leaves four characters followed by four zeros. A text of N or more characters fills the
// whole field and has no terminator.
template <std::size_t N>
void PutText(WCHAR (*field)[N], const char16_t* text)
{
    WCHAR bounded[N] = {};
    for (std::size_t i = 0; text[i] != u'\0' && i < N; ++i)
        bounded[i] = text[i];
    // The whole bounded buffer is copied, so every character of the field is overwritten,
    // including the zeros.
    std::memcpy(field, bounded, sizeof bounded);
}

// Open builds the three records that the graphics module answers with. StartDocPost fires the
// event, and ConfirmEscapes reads back what the event sent. The record vectors are members because
// the replies point into them for as long as the driver may fetch them.
class OutputConfirmation : public DocumentEventTest {
protected:
    // A device context whose graphics module answers every escape, with the job's records as the job says.
    void Open(const HeldJob& job, ULONG refusedEscape = 0)
    {
        // Every settings field not set below stays zero.
        DEVMODE_ENV_EXTRA env = {};
        env.lpOutputMethod = job.method;
        PutText(&env.UserId, job.user);
        PutText(&env.OutputBoxName, job.box);
        PutText(&env.JobId, job.jobId);
        // Only the password goes in scrambled. The cases still expect to see it in plain text, as
        // "abc".
        StoreScrambledPassword(&env.ScrambledPassword, job.password);
        env.UnDisplayPassword_Check = job.hidePassword;
        env.Password_Check = job.passwordCheck;
        env.POD_Check = job.jobStore;
        env.JobComb_Check = job.jobStore;
        env.lpJobCombType = job.storeType;
        env.lpJobMode = job.jobMode;
        env.lpJobModeSpl = job.jobMode;
        m_settings = JobSettingsRecord(env);

        // The extra record is sized exactly to JOB_EXTRA_RECORD and zeroed, so every field not set
        // here reads 0.
        m_extra.assign(sizeof(JOB_EXTRA_RECORD), 0);
        auto* pExtra = reinterpret_cast<JOB_EXTRA_RECORD*>(m_extra.data());
        pExtra->sStoredNameResult = job.nameResult;
        const DWORD match = job.nameResult == 1 || job.nameResult == 2 ? 1 : 0;
        const DWORD flags[4] = {match, match, match, match};
        std::memcpy(pExtra->dwNameMatch, flags, sizeof flags);
        std::memcpy(pExtra->dateStamp, &job.stamp, sizeof job.stamp);

        // The values buffer is kEscJobValuesOut bytes of zeros, except for the two timer WORDs.
        m_values.assign(kEscJobValuesOut, 0);
        std::memcpy(m_values.data() + 6, &job.timerHour, sizeof job.timerHour);
        std::memcpy(m_values.data() + 8, &job.timerMinute, sizeof job.timerMinute);

        ASSERT_NE(OpenWithReplies({{ESC_GET_JOB_SETTINGS, m_settings.data(), static_cast<ULONG>(m_settings.size())},
                                   {ESC_GET_JOB_EXTRA, m_extra.data(), static_cast<ULONG>(m_extra.size())},
                                   {ESC_GET_JOB_VALUES, m_values.data(), static_cast<ULONG>(m_values.size())}},
                                  refusedEscape),
                  nullptr)
            << GetLastError();
    }

    // Clears the shown-box record and the debug trace first, so ShownBoxes and EscapesReceived see
    // only this event.
    INT StartDocPost()
    {
        host::ClearShownRecord();
        host::ClearDebugTrace();
        return DrvDocumentEvent(m_hPrinter, m_hdc, DOCUMENTEVENT_STARTDOCPOST, 0, nullptr, 0, nullptr);
    }

    // The escapes but the record fetches of the capture-file handler, which runs first.
    static std::vector<std::string> ConfirmEscapes()
    {
        // Drops the first two escapes, which are the capture-file handler's record fetches. A list
        // with fewer than two entries is returned unchanged.
        std::vector<std::string> escapes = EscapesReceived();
        if (escapes.size() >= 2)
            escapes.erase(escapes.begin(), escapes.begin() + 2);
        return escapes;
    }

    std::vector<BYTE> m_settings;
    std::vector<BYTE> m_extra;
    std::vector<BYTE> m_values;
};

// Builds the record line that one shown box leaves: its caption, its text, the style 0x00000021
// and no owner.
std::string Box(const std::string& caption, const std::string& text)
{
    return "box \"" + caption + "\" \"" + text + "\" 0x00000021 owner none";
}

// Shared by the confidential case and by the hard disk store with a password, where this box
// follows the store's own box.
const std::string kConfidentialBox = Box(
    "Confidential Print",
    "The job is held at the printer until user 1234 prints it at the printer's control panel.\\n"
    "\\nUser ID: 1234\\nPassword: abc" + kEnd);

// Each case's script holds one OK answer per expected box. A box shown beyond the expected ones,
// or one that never comes, shows up either in ShownBoxes or in the script failures.
TEST_F(OutputConfirmation, EachHeldOutputShowsItsBoxWithTheJobsTexts)
{
    struct Case { const char* what; HeldJob job; std::vector<std::string> boxes; };
    HeldJob confidential;
    confidential.method = 2;
    HeldJob personalBox;
    personalBox.method = 3;
    HeldJob sharedBox;
    sharedBox.method = 4;
    HeldJob timer;
    timer.method = 5;
    // A copy of the timer job with an all-zero stamp. It is expected to show no box at all.
    HeldJob timerUnstamped = timer;
    timerUnstamped.stamp = {};
    HeldJob spooler;
    spooler.jobStore = 1;
    spooler.storeType = 1;
    spooler.jobMode = 1;        // store only
    HeldJob hardDisk;
    hardDisk.jobStore = 1;
    hardDisk.storeType = 2;
    hardDisk.jobMode = 2;       // store and print
    // A hard disk store with the password check set. It shows two boxes: the store's box first,
    // then the confidential one.
    HeldJob protectedStore = hardDisk;
    protectedStore.passwordCheck = 1;
    // The confidential method with a store flag set and a name result of 5. Despite the store
    // flag, no box is expected.
    HeldJob otherUser = confidential;
    otherUser.nameResult = 5;   // stored for another user: the printer holds nothing for this one
    otherUser.jobStore = 1;
    const Case cases[] = {
        {"normal output", HeldJob{}, {}},
        {"confidential", confidential, {kConfidentialBox}},
        {"personal box", personalBox,
         {Box("Store in Box", "The job is stored in a box at the printer.\\n\\nBox: personal box\\nUser ID: 1234"
                              "\\nBox name: box7\\nPassword: abc" + kEnd)}},
        {"shared box", sharedBox,
         {Box("Store in Box", "The job is stored in a box at the printer.\\n\\nBox: shared box\\nUser ID: 1234"
                              "\\nBox name: box7\\nPassword: abc" + kEnd)}},
        {"timer", timer,
         {Box("Timer Print", "The job is held at the printer and printed on 2024-05-10 at 10:30." + kEnd)}},
        {"timer without a stamp", timerUnstamped, {}},
        {"spooler store", spooler,
         {Box("Spooler Job Store",
              "\\nSpooler keeps a copy of the job; the job is not printed now.\\nUser ID: 1234" + kEnd)}},
        {"hard disk store", hardDisk,
         {Box("Hard Disk Job Store",
              "\\nHard Disk keeps a copy of the job, and the job is printed now as well."
              "\\nJob ID: J42\\nPassword: abc" + kEnd)}},
        {"hard disk store with a password", protectedStore,
         {Box("Hard Disk Job Store",
              "\\nHard Disk keeps a copy of the job, and the job is printed now as well."
              "\\nJob ID: J42\\nPassword: abc" + kEnd),
          kConfidentialBox}},
        {"another user's job", otherUser, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        Open(c.job);
        std::string script;
        for (std::size_t i = 0; i < c.boxes.size(); ++i)
            script += "box\n  answer ok\n";
        host::SetUserScript(script);
        EXPECT_EQ(StartDocPost(), DOCUMENTEVENT_SUCCESS);
        EXPECT_EQ(ShownBoxes(), c.boxes);
        EXPECT_TRUE(host::UserScriptFailures().empty());
        const std::vector<std::string> escapes = ConfirmEscapes();
        // The "6FFFFF03 1 0" escape is the one that follows a Cancel in the cancel test. With only
        // OK answers, it must never be sent.
        EXPECT_EQ(std::count(escapes.begin(), escapes.end(), "6FFFFF03 1 0"), 0) << "OK cancels nothing";
    }
}

// Every case is a confidential job with one box, and the test checks only the User ID and Password
// lines. The password is starred when hiding is asked for or when the name result is 1, and it
// reads "(not set)" when empty. An empty user also reads "(not set)", and a 10-character password
// is shown whole.
TEST_F(OutputConfirmation, ThePasswordIsHiddenWhenAskedOrWhenNoUserIsNamedAndAnEmptyOneIsNotSet)
{
    struct Case { BYTE hide; SHORT nameResult; const char16_t* password; const char16_t* user; std::string shown; };
    const Case cases[] = {
        {0, 2, u"abc",          u"1234", "User ID: 1234\\nPassword: abc"},
        {1, 2, u"abc",          u"1234", "User ID: 1234\\nPassword: ***"},
        {0, 1, u"abc",          u"1234", "User ID: 1234\\nPassword: ***"},    // neither name set: hidden
        {0, 2, u"",             u"1234", "User ID: 1234\\nPassword: (not set)"},
        {0, 2, u"abcdefghij",   u"",     "User ID: (not set)\\nPassword: abcdefghij"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        Fresh();
        HeldJob job;
        job.method = 2;
        job.hidePassword = c.hide;
        job.nameResult = c.nameResult;
        job.password = c.password;
        job.user = c.user;
        Open(job);
        host::SetUserScript("box\n  answer ok\n");
        EXPECT_EQ(StartDocPost(), DOCUMENTEVENT_SUCCESS);
        const std::vector<std::string> boxes = ShownBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].find(c.shown), std::string::npos) << boxes[0];
    }
}

// The first box is cancelled and the second is answered OK. The expected list places "6FFFFF03 1
// 0" and "6FFFFF04 0 0" after the last of the other escapes.
TEST_F(OutputConfirmation, CancelSendsTheCancelPairAndTheLaterBoxesStillCome)
{
    HeldJob job;
    job.jobStore = 1;
    job.storeType = 2;
    job.passwordCheck = 1;
    Open(job);
    host::SetUserScript("box\n  answer cancel\nbox\n  answer ok\n");
    EXPECT_EQ(StartDocPost(), DOCUMENTEVENT_SUCCESS);
    EXPECT_EQ(ShownBoxes().size(), 2u) << "the password's box still comes";
    EXPECT_TRUE(host::UserScriptFailures().empty());
    const std::vector<std::string> escapes = ConfirmEscapes();
    const std::vector<std::string> expected = {"6FFFFF00 0 9075", "6FFFFF01 0 28108", "6FFFFF03 1 0", "6FFFFF04 0 0"};
    EXPECT_EQ(escapes, expected);
}

// The clock stands at 23:59 on the year's last day. A time of 0:10 can still come, so its stamp
// escape is expected. 24:00 and 12:60 are no time of day, so they get none.
TEST_F(OutputConfirmation, ATimerPrintSendsTheNextOccurrenceOfItsTimeAndNoneForATimeOfNoDay)
{
    SYSTEMTIME now = {};
    now.wYear = 2024;
    now.wMonth = 12;
    now.wDay = 31;
    now.wHour = 23;
    now.wMinute = 59;
    host::SetClock(now);
    struct Case { WORD hour, minute; bool stamped; };
    const Case cases[] = {{0, 10, true}, {24, 0, false}, {12, 60, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hour << ":" << c.minute);
        Fresh();
        host::SetClock(now);
        HeldJob job;
        job.method = 5;
        job.timerHour = c.hour;
        job.timerMinute = c.minute;
        // The stamp is zeroed, so, as with the unstamped timer, no box is expected and no script
        // is set.
        job.stamp = {};
        Open(job);
        EXPECT_EQ(StartDocPost(), DOCUMENTEVENT_SUCCESS);
        // The stamp escape, when it is expected, sits between "6FFFFC01 0 10" and "6FFFFF01 0
        // 28108".
        std::vector<std::string> expected = {"6FFFFF00 0 9075", "6FFFFC01 0 10"};
        if (c.stamped)
            expected.push_back("6FFFFE18 10 0");
        expected.push_back("6FFFFF01 0 28108");
        EXPECT_EQ(ConfirmEscapes(), expected);
    }
}

// Each case refuses one escape. Cases that reach a box answer it with Cancel. Every case must end
// in a failure or 0, leave the count of global blocks unchanged and have the resource module
// unloaded.
TEST_F(OutputConfirmation, AFailedFetchOrCancelFailsTheEventAndLeavesNothingHeld)
{
    HeldJob job;
    job.method = 5;
    struct Case { ULONG refused; bool boxShown; };
    const Case cases[] = {
        {ESC_GET_JOB_SETTINGS,  false},
        {ESC_GET_JOB_VALUES,    false},
        {ESC_SET_DATE_STAMP2,   false},
        {ESC_SET_CANCEL_JOB,    true },
        {ESC_DROP_FORM_OVERLAY, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.refused);
        Fresh();
        Open(job, c.refused);
        host::SetUserScript(c.boxShown ? "box\n  answer cancel\n" : "");
        // Counted before the event, so any block the event leaves behind shows up as a difference.
        const unsigned live = host::LiveGlobalBlocks();
        const INT result = StartDocPost();
        EXPECT_TRUE(result == DOCUMENTEVENT_FAILURE || result == 0) << result;
        EXPECT_EQ(host::LiveGlobalBlocks(), live);
        EXPECT_TRUE(host::UserScriptFailures().empty());
        EXPECT_EQ(GetModuleHandleW(u"Q73MZRT3.DLL"), nullptr) << "the resource strings are let go";
    }
    // Short of memory at each block in turn: the event fails or runs through, and frees what it took.
    for (unsigned nth = 1; nth < 16; ++nth) {
        SCOPED_TRACE(testing::Message() << "block " << nth);
        Fresh();
        Open(job);
        host::SetUserScript("box\n  answer ok\n");
        const unsigned live = host::LiveGlobalBlocks();
        host::InjectFault(host::Fault::GlobalAlloc, nth);
        const INT result = StartDocPost();
        // Cleared before the checks, so the checks run without injected faults and the next round
        // starts clean.
        host::ClearFaults();
        EXPECT_TRUE(result == DOCUMENTEVENT_SUCCESS || result == DOCUMENTEVENT_FAILURE || result == 0) << result;
        EXPECT_EQ(host::LiveGlobalBlocks(), live);
        EXPECT_EQ(GetModuleHandleW(u"Q73MZRT3.DLL"), nullptr);
    }
}

// A refused comparison at STARTDOC fails the event. The last escape received must be the
// comparison itself, "6FFFFC00 0 0".
TEST_F(OutputConfirmation, AtStartDocTheStoredNameIsComparedAndARefusalFailsTheJob)
{
    HeldJob job;
    Open(job, ESC_COMPARE_STORED_NAME);
    EXPECT_EQ(DrvDocumentEvent(m_hPrinter, m_hdc, DOCUMENTEVENT_STARTDOC, 0, nullptr, 0, nullptr),
              DOCUMENTEVENT_FAILURE);
    const std::vector<std::string> escapes = EscapesReceived();
    ASSERT_FALSE(escapes.empty());
    EXPECT_EQ(escapes.back(), "6FFFFC00 0 0") << "nothing after the refused comparison";
}

} // namespace
