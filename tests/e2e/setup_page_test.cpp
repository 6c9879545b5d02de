// setup_page_test.cpp - the setup page end to end, as a user meets it: an application opens the document sheet
// on its devmode (DocumentPropertiesW with DM_IN_PROMPT), the user's script drives page 100, and the sample
// document is printed with the devmode the application got back. The devmode is read by its fields' names, the
// job by its header and its sheets.
#include "host/printers.h"
#include "host/text.h"
#include "host/ui.h"
#include "job_sheets.h"
#include "settings/devmode/driver_devmode.h"
#include "support/printer_fixture.h"
#include "support/shown_boxes.h"
#include "tools/sample/sample_job.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// SHORT, like dmPaperSize, so the public field compares without a cast; the brace conversions to
// WORD below compile because the constant value fits.
constexpr SHORT kA3 = DMPAPER_A3;
constexpr SHORT kA4 = DMPAPER_A4;

// Only an exact whole-line match counts, so a header line with extra spaces or a different value
// is reported as missing.
bool HasLine(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Reads the vector's bytes as the driver's devmode in place. The caller must hold at least
// sizeof(DRIVER_DEVMODE) bytes, which SetUp asserts for m_app. The reference lives only as long as
// the vector's storage.
const DRIVER_DEVMODE& Driver(const std::vector<BYTE>& devmode)
{
    return *reinterpret_cast<const DRIVER_DEVMODE*>(devmode.data());
}

// What the user saw on the setup page each time the page was left.
struct PageLeft {
    std::u16string zoom;
    std::u16string copies;
    // State of check box 123 when the page was left. The clash test expects it off once the user
    // has answered no.
    bool simpleFinishing = false;
};

// Before each test, m_app holds the devmode an application gets by default. Every departure from
// page 100 appends one PageLeft to m_left, and user-script failures become test failures.
class SetupPageJobs : public PrinterWorldTest {
protected:
    void SetUp() override
    {
        PrinterWorldTest::SetUp();
        // An ASSERT failing in the base SetUp only returns from that function, so the hooks and
        // the devmode fetch are skipped here.
        if (HasFatalFailure())
            return;
        host::OnUserScriptFailure([](const std::string& failure) { ADD_FAILURE() << failure; });
        // Fires on every window the script leaves; only page 100's departures are recorded, and a
        // refused departure records nothing.
        host::OnWindowLeft([this](HWND sheet, const std::string& name) {
            if (name != "page 100")
                return;
            // The page is the sheet's child dialog that holds the zoom edit.
            for (HWND child = GetWindow(sheet, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
                // The sheet's child dialogs are scanned, and only one holding control 116 is read.
                // Each leave therefore normally adds a single entry, which the tests count.
                if (GetDlgItem(child, 116) == nullptr)
                    continue;
                // GetDlgItemTextW truncates to 15 characters plus the terminator, which is ample
                // for zooms like "400" or copies like "3".
                WCHAR zoom[16] = {};
                WCHAR copies[16] = {};
                GetDlgItemTextW(child, 116, zoom, 16);
                GetDlgItemTextW(child, 103, copies, 16);
                m_left.push_back({ zoom, copies, IsDlgButtonChecked(child, 123) == BST_CHECKED });
            }
        });
        // A null output and mode 0 asks only for the devmode's size. Checking it equals
        // sizeof(DRIVER_DEVMODE) makes every later reinterpret_cast read a whole struct.
        const LONG size = DocumentPropertiesW(nullptr, m_hPrinter, const_cast<LPWSTR>(kPrinterName), nullptr,
                                              nullptr, 0);
        ASSERT_EQ(size, static_cast<LONG>(sizeof(DRIVER_DEVMODE)));
        m_app.assign(static_cast<size_t>(size), 0);
        // DM_OUT_BUFFER alone fills m_app with the driver's defaults, with no sheet shown.
        ASSERT_EQ(DocumentPropertiesW(nullptr, m_hPrinter, const_cast<LPWSTR>(kPrinterName),
                                      reinterpret_cast<DEVMODEW*>(m_app.data()), nullptr, DM_OUT_BUFFER),
                  IDOK);
        // Drops boxes recorded during setup, so ShownBoxes in a test counts only those its own
        // sheets show.
        host::ClearShownRecord();
    }

    void TearDown() override
    {
        // The window-left callback captures this, so it is removed before the fixture is
        // destroyed.
        host::OnWindowLeft(nullptr);
        host::OnUserScriptFailure({});
        host::ClearUserScript();
        PrinterWorldTest::TearDown();
    }

    // The application shows the sheet on its devmode and gets the result back into it; IDOK or IDCANCEL.
    LONG ShowSheet(const std::string& script)
    {
        // The input is a separate copy because the call reads in and writes m_app as distinct
        // buffers. On IDCANCEL the tests expect m_app byte for byte unchanged.
        host::SetUserScript(script);
        std::vector<BYTE> in = m_app;
        return DocumentPropertiesW(nullptr, m_hPrinter, const_cast<LPWSTR>(kPrinterName),
                                   reinterpret_cast<DEVMODEW*>(m_app.data()), reinterpret_cast<DEVMODEW*>(in.data()),
                                   DM_IN_BUFFER | DM_IN_PROMPT | DM_OUT_BUFFER);
    }

    // Failures here are EXPECTs, so the caller still gets the parsed layout and can check more.
    JobLayout Print(const std::vector<BYTE>& devmode, int pages)
    {
        const SampleJob job = PrintSampleDocument(kPrinterName, devmode, pages);
        EXPECT_TRUE(job.printed) << job.failure;
        JobLayout layout = ReadJobLayout(host::ReadJobFile(job.jobFile));
        EXPECT_EQ(layout.fault, "");
        return layout;
    }

    std::vector<BYTE> m_app;            // the application's devmode
    std::vector<PageLeft> m_left;
};

// The numbers of a command's text after its word.
std::vector<long> Numbers(const std::string& text)
{
    // Collects every decimal integer in the text, sign included. Characters that start no number
    // are skipped one at a time, so digits inside the command word would be collected too.
    // Example: "bmt 24 100 50 75 37" gives [24, 100, 50, 75, 37].
    std::vector<long> numbers;
    const char* p = text.c_str();
    while (*p != '\0') {
        char* end = nullptr;
        const long value = std::strtol(p, &end, 10);
        if (end != p) {
            numbers.push_back(value);
            p = end;
        } else {
            ++p;
        }
    }
    return numbers;
}

TEST_F(SetupPageJobs, AnA4OriginalOnA3IsZoomedAndTheZoomTypedOverIsPrinted)
{
    // The starting original must be A4 for the zoom the page fills in to mean A4 onto A3.
    ASSERT_EQ(Driver(m_app).dmPublic.dmPaperSize, kA4);
    ASSERT_EQ(ShowSheet("sheet\n"
                        "  pick 114 \"A3\"\n"
                        "  page 300\n"
                        "  page 100\n"
                        "  type 116 \"75\"\n"
                        "  click 1\n"),
              IDOK);
    // Entry 0 is from "page 300" leaving page 100, and entry 1 is from the OK click after
    // returning to it.
    ASSERT_EQ(m_left.size(), 2u);
    EXPECT_EQ(m_left[0].zoom, u"142") << "the zoom follows the papers";
    EXPECT_EQ(m_left[1].zoom, u"75");

    const DRIVER_DEVMODE& dm = Driver(m_app);
    EXPECT_EQ(dm.dmPublic.dmPaperSize, kA4) << "the original stays A4";
    // The printed sheet size is kept apart from the original's size, in lpOutputPaper.
    EXPECT_EQ(WORD{ dm.dmPrivate.lpOutputPaper }, WORD{ kA3 });
    EXPECT_EQ(BYTE{ dm.dmPrivate.ZoomCheck }, 1);
    EXPECT_EQ(SHORT{ dm.dmPrivate.Zoom }, 75);

    // The job prints on A3 sheets, its drawing at three quarters of the size it has at 100%.
    const JobLayout zoomed = Print(m_app, 2);
    EXPECT_TRUE(HasLine(zoomed.pjlLines, "@PJL SET PAPER = A3"));
    ASSERT_EQ(zoomed.sheets, 2);
    for (int sheet = 0; sheet < zoomed.sheets; ++sheet) {
        const JobCommand* setup = FirstOnSheet(zoomed, sheet, "pps");
        ASSERT_NE(setup, nullptr);
        EXPECT_EQ(setup->text.rfind("pps A3", 0), 0u) << setup->text;
    }
    // The reference job differs only in Zoom = 100, so the image size ratio isolates the zoom. For
    // example, an on-sheet width of 400 at 100% should be about 300 here.
    std::vector<BYTE> full = m_app;
    reinterpret_cast<DRIVER_DEVMODE*>(full.data())->dmPrivate.Zoom = 100;
    const JobLayout unzoomed = Print(full, 2);
    const JobCommand* small = FirstOnSheet(zoomed, 0, "bmt");
    const JobCommand* large = FirstOnSheet(unzoomed, 0, "bmt");
    ASSERT_NE(small, nullptr);
    ASSERT_NE(large, nullptr);
    const std::vector<long> a = Numbers(small->text);
    const std::vector<long> b = Numbers(large->text);
    // "bmt bits width height width-on-sheet height-on-sheet ...": the image is drawn at three quarters.
    ASSERT_GE(a.size(), 5u);
    ASSERT_EQ(a.size(), b.size());
    // The source bitmap's width is untouched by zoom; only the on-sheet sizes scale.
    EXPECT_EQ(a[1], b[1]);
    EXPECT_NEAR(static_cast<double>(a[3]) / b[3], 0.75, 0.01) << small->text << " / " << large->text;
    EXPECT_NEAR(static_cast<double>(a[4]) / b[4], 0.75, 0.01) << small->text << " / " << large->text;
}

TEST_F(SetupPageJobs, FourPagesASheetTwoSidedStapledThreeCopiesReachTheJob)
{
    // The printer has a finisher: its printer-wide settings say so, and the sheet takes them.
    std::vector<BYTE> wide = m_app;
    // A whole copy of the application's devmode with lpOutputUnit = 2 is stored as printer-wide
    // data. The sheet reads it when opened and then offers the stapling controls checked below.
    reinterpret_cast<DRIVER_DEVMODE*>(wide.data())->dmPrivate.env.lpOutputUnit = 2;
    // SetPrinterDataW returns a DWORD error code, hence the cast of ERROR_SUCCESS.
    ASSERT_EQ(SetPrinterDataW(m_hPrinter, const_cast<LPWSTR>(u"ZTORQ NT"), REG_BINARY, wide.data(),
                              static_cast<DWORD>(wide.size())),
              static_cast<DWORD>(ERROR_SUCCESS));
    ASSERT_EQ(ShowSheet("sheet\n"
                        "  check 123\n"
                        "  check 124\n"
                        "  pick 125 \"4 Pages per Sheet\"\n"
                        "  pick 127 #1\n"
                        "  pick 129 \"Solid Border\"\n"
                        "  check 132\n"
                        "  pick 133 \"Long Edge\"\n"
                        "  check 130\n"
                        "  pick 131 \"Top Left\"\n"
                        "  type 103 \"3\"\n"
                        "  click 1\n"),
              IDOK);
    const DRIVER_DEVMODE& dm = Driver(m_app);
    EXPECT_EQ(dm.dmPublic.dmCopies, 3);
    EXPECT_EQ(dm.dmPublic.dmDuplex, DMDUP_VERTICAL);
    EXPECT_EQ(BYTE{ dm.dmPrivate.Layout_Check }, 1);
    EXPECT_EQ(BYTE{ dm.dmPrivate.lpLayout }, 10);
    EXPECT_EQ(BYTE{ dm.dmPrivate.lpOrder }, 4) << "the second of the grid's orders";
    EXPECT_EQ(WORD{ dm.dmPrivate.lpBorder }, 1);
    EXPECT_EQ(BYTE{ dm.dmPrivate.env.Layout_Check2 }, 1);
    EXPECT_EQ(BYTE{ dm.dmPrivate.env.Nup_Check }, 1);
    EXPECT_EQ(BYTE{ dm.dmPrivate.env.Duplex_Check }, 1);
    EXPECT_EQ(BYTE{ dm.dmPrivate.env.Staple_Check }, 1);
    EXPECT_EQ(BYTE{ dm.dmPrivate.env.lpStaple }, 2);

    // Eight pages at four per sheet give the two sheets asserted below.
    const JobLayout job = Print(m_app, 8);
    for (const char* line : { "@PJL SET COPIES = 3", "@PJL SET DUPLEX = ON", "@PJL SET BINDING = LONGEDGE",
                              "@PJL SET STAPLEPOSITION = LEFT" })
        EXPECT_TRUE(HasLine(job.pjlLines, line)) << line;
    EXPECT_EQ(job.sheets, 2) << "one sheet per four pages";
    // The first command carries the copies typed on the page: resolution 600, then 3.
    EXPECT_EQ(job.commands.front().text, "ini 600 3 S");
}

TEST_F(SetupPageJobs, ACustomSizeChosenForTheOriginalIsPrintedAndCancelLeavesItAlone)
{
    // The indented steps run inside the custom-size dialog that picking "User Size" opens. "box"
    // then answers the question shown after it closes.
    ASSERT_EQ(ShowSheet("sheet\n"
                        "  pick 111 \"User Size\"\n"
                        "    dialog 2200\n"
                        "      pick 2201 #2\n"
                        "      type 2215 \"Poster\"\n"
                        "      click 1\n"
                        "    box\n"
                        "      answer yes\n"
                        "  click 1\n"),
              IDOK);
    // The question says what Yes does: the original takes the size just chosen.
    const std::vector<std::string> boxes = ShownBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("Original Size is set to the custom size just chosen"), std::string::npos) << boxes[0];
    const DRIVER_DEVMODE& dm = Driver(m_app);
    EXPECT_EQ(WORD{ dm.dmPrivate.env.lpUDPaperType }, 3);
    EXPECT_EQ(dm.dmPublic.dmPaperSize, 0x203) << "custom size 3";
    // The size's default, A4's width, kept in thousandths of an inch: in 0.1 mm it may come out a tenth less.
    EXPECT_NEAR(dm.dmPublic.dmPaperWidth, 2100, 1);
    // A snapshot for comparing the width after the second, cancelled custom-size dialog.
    const std::vector<BYTE> chosen = m_app;

    // Cancel in the dialog: the sheet's OK hands back what it was opened with.
    ASSERT_EQ(ShowSheet("sheet\n"
                        "  pick 111 \"User Size\"\n"
                        "    dialog 2200\n"
                        "      pick 2201 #5\n"
                        "      type 2215 \"Banner\"\n"
                        "      click 2\n"
                        "  click 1\n"),
              IDOK);
    // Cancelling dialog 2200 discards entry #5 and its name; the size chosen the first time stays.
    EXPECT_EQ(WORD{ Driver(m_app).dmPrivate.env.lpUDPaperType }, 3);
    EXPECT_EQ(Driver(m_app).dmPublic.dmPaperSize, 0x203);
    EXPECT_NEAR(Driver(m_app).dmPublic.dmPaperWidth, Driver(chosen).dmPublic.dmPaperWidth, 1);

    // A custom original still prints as one complete sheet with the closing UEL.
    const JobLayout job = Print(m_app, 1);
    ASSERT_EQ(job.sheets, 1);
    EXPECT_TRUE(job.closed);
}

TEST_F(SetupPageJobs, ConfidentialOutputKeepsItsPasswordScrambledOrTurnsOffWithoutOne)
{
    ASSERT_EQ(ShowSheet("sheet\n"
                        "  click 144\n"
                        "    dialog 2000\n"
                        "      type 1808 \"abc123\"\n"
                        "      click 1\n"
                        "  click 1\n"),
              IDOK);
    // The password check is on because a non-empty password was typed.
    const DRIVER_DEVMODE& dm = Driver(m_app);
    EXPECT_EQ(BYTE{ dm.dmPrivate.env.Password_Check }, 1);
    WCHAR scrambled[11] = {};
    // Eleven WCHARs are copied out, and each typed character must be stored with all 16 bits
    // inverted. For example, 'a' (0x0061) becomes 0xFF9E, and the zero after the sixth character
    // ends it.
    std::memcpy(scrambled, dm.dmPrivate.env.ScrambledPassword, sizeof scrambled);
    const std::u16string plain = u"abc123";
    for (size_t i = 0; i < plain.size(); ++i)
        EXPECT_EQ(scrambled[i], static_cast<WCHAR>(plain[i] ^ 0xFFFF)) << i;
    EXPECT_EQ(scrambled[plain.size()], 0);

    // An empty password: the box says why, and the check goes off with it.
    m_app.assign(m_app.size(), 0);
    ASSERT_EQ(DocumentPropertiesW(nullptr, m_hPrinter, const_cast<LPWSTR>(kPrinterName),
                                  reinterpret_cast<DEVMODEW*>(m_app.data()), nullptr, DM_OUT_BUFFER),
              IDOK);
    // Only the empty-password box must be counted.
    host::ClearShownRecord();
    ASSERT_EQ(ShowSheet("sheet\n"
                        "  click 144\n"
                        "    dialog 2000\n"
                        "      click 1\n"
                        "    box\n"
                        "      answer ok\n"
                        "  click 1\n"),
              IDOK);
    EXPECT_EQ(BYTE{ Driver(m_app).dmPrivate.env.Password_Check }, 0);
    const std::vector<std::string> boxes = ShownBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("confidential output has been turned off"), std::string::npos) << boxes[0];
}

TEST_F(SetupPageJobs, AClashRefusedAndACancelledSheetChangeNothing)
{
    // The application's devmode has the finishing page's finishing on: simple finishing would turn it off.
    auto* app = reinterpret_cast<DRIVER_DEVMODE*>(m_app.data());
    // These bytes are set directly, before the sheet opens, so that checking 123 meets a clash and
    // asks.
    app->dmPrivate.env.POD_Check = 1;
    app->dmPrivate.env.Layout_Check2 = 0;
    ASSERT_EQ(ShowSheet("sheet\n"
                        "  click 123\n"
                        "    box\n"
                        "      answer no\n"
                        "  click 1\n"),
              IDOK);
    const std::vector<std::string> boxes = ShownBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("Do you want to continue?"), std::string::npos) << boxes[0];
    ASSERT_EQ(m_left.size(), 1u);
    // Answering no also leaves the check box unchecked on the page, not just in the devmode.
    EXPECT_FALSE(m_left[0].simpleFinishing) << "the page shows the value kept";
    const DRIVER_DEVMODE& dm = Driver(m_app);
    EXPECT_EQ(BYTE{ dm.dmPrivate.env.Layout_Check2 }, 0);
    EXPECT_EQ(BYTE{ dm.dmPrivate.env.POD_Check }, 1);

    // Cancel: the application's devmode is as it was.
    const std::vector<BYTE> kept = m_app;
    // Changes are made and then Cancel is clicked: the call returns IDCANCEL, and m_app must equal
    // its copy byte for byte.
    ASSERT_EQ(ShowSheet("sheet\n"
                        "  pick 114 \"A3\"\n"
                        "  type 103 \"7\"\n"
                        "  click 2\n"),
              IDCANCEL);
    EXPECT_EQ(m_app, kept);
}

TEST_F(SetupPageJobs, AZoomTooSmallKeepsThePageAndOneTooLargeIsCorrected)
{
    // A zoom of 10 is below the range, so the box appears and the page is kept. A zoom of 500 is
    // clamped to 400 without a box, so the page is left.
    ASSERT_EQ(ShowSheet("sheet\n"
                        "  pick 114 \"A3\"\n"
                        "  type 116 \"10\"\n"
                        "  page 300\n"
                        "    box\n"
                        "      answer ok\n"
                        "  type 116 \"500\"\n"
                        "  page 300\n"
                        "  page 100\n"
                        "  click 1\n"),
              IDOK);
    const std::vector<std::string> boxes = ShownBoxes();
    ASSERT_EQ(boxes.size(), 1u) << "one range message";
    EXPECT_NE(boxes[0].find("from 25 to 400"), std::string::npos) << boxes[0];
    // The refused departure with zoom 10 adds no entry; both entries are from departures after the
    // correction to 400.
    ASSERT_EQ(m_left.size(), 2u) << "the page is left only once the zoom is right";
    EXPECT_EQ(m_left[0].zoom, u"400");
    EXPECT_EQ(m_left[1].zoom, u"400");
    EXPECT_EQ(SHORT{ Driver(m_app).dmPrivate.Zoom }, 400);
}

} // namespace
