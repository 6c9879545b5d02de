// fax_job_test.cpp - the sample document sent as a fax end to end, as an application prints it with a devmode
// whose fax fields a stored setting carries: one transmission per group of destinations, each led by its
// cover page, and no temporary file or record of them left after the job, after an abort or after a Cancel;
// a fax with an insert list carries the list's sheets as a print would when no cover page has started the job.
#include "job_sheets.h"
#include "stored_insert_list.h"
#include "host/inspect.h"
#include "host/printers.h"
#include "host/ui.h"
#include "host/world.h"
#include "settings/registry/registry_paths.h"
#include "support/heap_left.h"
#include "support/printer_fixture.h"
#include "support/shown_boxes.h"
#include "support/temp_folder.h"
#include "tools/sample/fax_job.h"
#include "tools/sample/sample_job.h"
#include "tools/sample/sample_pages.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class FaxJob : public PrinterWorldTest {
protected:
    static SampleJobOptions FaxOptions(BYTE grouping)
    {
        SampleJobOptions options;
        options.paper = DMPAPER_A4;
        options.fax.destinations = {{"Tanaka", "0312345678"}, {"Suzuki", "0612345678"}};
        options.fax.grouping = grouping;
        return options;
    }

    static bool RecordLeft()
    {
        for (const WCHAR* keyName : {u"Tempfile Count", u"Tempfile Name"}) {
            WCHAR path[kRegPathChars];
            HKEY key = nullptr;
            if (BuildPrinterRegPath(path, kRegPathChars, kPrinterName, keyName, nullptr) &&
                RegOpenKeyExW(HKEY_CURRENT_USER, path, 0, KEY_READ, &key) == ERROR_SUCCESS) {
                RegCloseKey(key);
                return true;
            }
        }
        return false;
    }
};

TEST_F(FaxJob, EachDestinationGetsATransmissionLedByItsCoverPageAndNothingIsLeftBehind)
{
    const std::vector<BYTE> devmode = SampleJobDevmode(kPrinterName, FaxOptions(/*grouping=*/1));
    ASSERT_FALSE(devmode.empty());
    host::SetUserScript("box \"Fax\"\n  answer ok\n");
    host::ClearShownRecord();
    const SampleJob job = PrintSampleDocument(kPrinterName, devmode, 2, u"Fax report");
    ASSERT_TRUE(job.printed) << job.failure;
    EXPECT_TRUE(host::UserScriptFailures().empty());
    const std::vector<std::string> boxes = ShownBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("Send the fax to Tanaka and the other destinations (2 in all) now?"), std::string::npos)
        << boxes[0];

    const std::vector<std::string> transmissions = SplitTransmissions(host::ReadJobFile(job.jobFile));
    ASSERT_EQ(transmissions.size(), 2u);
    for (std::size_t i = 0; i < transmissions.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "transmission " << i + 1);
        const JobLayout layout = ReadJobLayout(transmissions[i]);
        EXPECT_EQ(layout.fault, "");
        EXPECT_TRUE(layout.closed);
        ASSERT_EQ(layout.sheets, 3) << "the cover page, then the document's two pages";
        EXPECT_GT(TextOnSheet(layout, 0), 0u) << "the cover sheet's texts";
        EXPECT_GT(layout.CountOnSheet(0, "rct") + layout.CountOnSheet(0, "brc"), 0u) << "its bars and rules";
        EXPECT_NE(std::find(layout.pjlLines.begin(), layout.pjlLines.end(), "@PJL COMMENT Title : Fax report ;"),
                  layout.pjlLines.end())
            << "each transmission is titled for the document";
    }
    EXPECT_EQ(JobTempFiles(), std::vector<std::string>{});
    EXPECT_FALSE(RecordLeft());
}

namespace {

// The characters a sheet prints with the printer's fonts, in the order they are drawn.
std::string CharactersOnSheet(const JobLayout& layout, int sheet)
{
    std::string text;
    for (const JobCommand& command : layout.commands) {
        unsigned code = 0;
        if (command.sheet == sheet && command.word == "txo" && std::sscanf(command.text.c_str(), "txo #%x", &code) == 1)
            text += static_cast<char>(code);
    }
    return text;
}

} // namespace

TEST_F(FaxJob, EachCoverTellsTheDocumentsPageCount)
{
    // The covers lead their transmissions but are printed before the document's pages are known; a cover on
    // paper of its own changes the page setup for itself alone.
    struct Case {
        int pages;
        SHORT paper;
        bool coverPaper;   // the cover on the A4 cover paper
    };
    for (const Case& c : {Case{1, DMPAPER_A4, false}, Case{2, DMPAPER_A4, false}, Case{12, DMPAPER_A4, false},
                          Case{2, DMPAPER_A3, true}}) {
        SCOPED_TRACE(testing::Message() << c.pages << " pages" << (c.coverPaper ? " on A3, cover on A4" : ""));
        SampleJobOptions options = FaxOptions(/*grouping=*/1);
        options.paper = c.paper;
        std::vector<BYTE> devmode = SampleJobDevmode(kPrinterName, options);
        ASSERT_EQ(devmode.size(), sizeof(DRIVER_DEVMODE));
        if (c.coverPaper) {
            reinterpret_cast<DRIVER_DEVMODE*>(devmode.data())->dmPrivate.env.FaxCover_A4PFix = 1;
            WCHAR path[kRegPathChars];
            ASSERT_TRUE(BuildPrinterRegPath(path, kRegPathChars, kPrinterName, u"Fax Cover Sheet", nullptr));
            HKEY key = nullptr;
            ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                                      nullptr),
                      ERROR_SUCCESS);
            const DWORD a4 = 0;
            RegSetValueExW(key, u"FCSPaper", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&a4), sizeof a4);
            RegCloseKey(key);
        }
        host::SetUserScript("box \"Fax\"\n  answer ok\n");
        const SampleJob job = PrintSampleDocument(kPrinterName, devmode, c.pages);
        ASSERT_TRUE(job.printed) << job.failure;
        const std::vector<std::string> transmissions = SplitTransmissions(host::ReadJobFile(job.jobFile));
        ASSERT_EQ(transmissions.size(), 2u);
        for (const std::string& transmission : transmissions) {
            const JobLayout layout = ReadJobLayout(transmission);
            EXPECT_EQ(layout.fault, "");
            EXPECT_TRUE(layout.closed);
            ASSERT_EQ(layout.sheets, c.pages + 1);
            const std::string cover = CharactersOnSheet(layout, 0);
            const std::size_t label = cover.find("Pages: ");
            ASSERT_NE(label, std::string::npos) << cover;
            const std::size_t count = label + 7;
            EXPECT_EQ(cover.substr(count, cover.find_first_not_of("0123456789", count) - count),
                      std::to_string(c.pages))
                << cover;
            EXPECT_EQ(cover.find("Pages: ", count), std::string::npos) << "one count: " << cover;
            const JobCommand* coverPaper = FirstOnSheet(layout, 0, "pps");
            const JobCommand* pagePaper = FirstOnSheet(layout, 1, "pps");
            ASSERT_NE(coverPaper, nullptr);
            ASSERT_NE(pagePaper, nullptr);
            EXPECT_EQ(coverPaper->text, "pps A4 P");
            EXPECT_EQ(pagePaper->text, c.paper == DMPAPER_A3 ? "pps A3R P" : "pps A4 P");
        }
        EXPECT_EQ(JobTempFiles(), std::vector<std::string>{});
    }
    // A cover asked to go without the count shows none.
    std::vector<BYTE> devmode = SampleJobDevmode(kPrinterName, FaxOptions(/*grouping=*/0));
    ASSERT_EQ(devmode.size(), sizeof(DRIVER_DEVMODE));
    reinterpret_cast<DRIVER_DEVMODE*>(devmode.data())->dmPrivate.env.FaxCover_Pagenum = 0;
    host::SetUserScript("box \"Fax\"\n  answer ok\n");
    const SampleJob job = PrintSampleDocument(kPrinterName, devmode, 2);
    ASSERT_TRUE(job.printed) << job.failure;
    const JobLayout layout = ReadJobLayout(host::ReadJobFile(job.jobFile));
    EXPECT_EQ(layout.sheets, 3);
    EXPECT_EQ(CharactersOnSheet(layout, 0).find("Pages:"), std::string::npos);
}

TEST_F(FaxJob, WithPagesPerSheetTheCoverHasASheetOfItsOwnAndEachPageFollowsOnce)
{
    // The cover is a page of its own: it does not take a cell of the document's first sheet (drawn over the
    // first page), and the document's layout starts on the sheet after it, each page in its place once.
    struct Case {
        int pagesPerSheet;
        std::size_t destinations;
        int pages;
        const char* documentPaper;   // the document's sheets: turned for two pages a sheet
    };
    const Case cases[] = {
        {2, 1, 4, "pps A4 L"},
        {2, 2, 3, "pps A4 L"},
        {4, 1, 4, "pps A4 P"},
        {4, 2, 5, "pps A4 P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pages << " pages, " << c.pagesPerSheet << " a sheet, to "
                                        << c.destinations);
        SampleJobOptions options = FaxOptions(/*grouping=*/1);
        options.fax.destinations.resize(c.destinations);
        options.pagesPerSheet = c.pagesPerSheet;
        const std::vector<BYTE> devmode = SampleJobDevmode(kPrinterName, options);
        ASSERT_FALSE(devmode.empty());
        host::SetUserScript("box \"Fax\"\n  answer ok\n");
        const SampleJob job = PrintSampleDocument(kPrinterName, devmode, c.pages);
        ASSERT_TRUE(job.printed) << job.failure;
        const std::vector<std::string> transmissions = SplitTransmissions(host::ReadJobFile(job.jobFile));
        ASSERT_EQ(transmissions.size(), c.destinations);
        const int documentSheets = (c.pages + c.pagesPerSheet - 1) / c.pagesPerSheet;
        for (std::size_t i = 0; i < transmissions.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "transmission " << i + 1);
            const JobLayout layout = ReadJobLayout(transmissions[i]);
            EXPECT_EQ(layout.fault, "");
            EXPECT_TRUE(layout.closed);
            ASSERT_EQ(layout.sheets, 1 + documentSheets);
            const std::string cover = CharactersOnSheet(layout, 0);
            EXPECT_NE(cover.find("Pages: " + std::to_string(c.pages)), std::string::npos) << cover;
            EXPECT_EQ(cover.find("Page 1 of"), std::string::npos) << "no page of the document: " << cover;
            EXPECT_EQ(layout.CountOnSheet(0, "phf"), 0u) << "none of a page's shapes on the cover's sheet";
            for (int sheet = 0; sheet < layout.sheets; ++sheet) {
                EXPECT_EQ(layout.CountOnSheet(sheet, "pps"), 1u) << "sheet " << sheet << " has its own setup";
                EXPECT_EQ(layout.CountOnSheet(sheet, "prn"), 1u) << "sheet " << sheet;
            }
            const JobCommand* coverPaper = FirstOnSheet(layout, 0, "pps");
            ASSERT_NE(coverPaper, nullptr);
            EXPECT_EQ(coverPaper->text, "pps A4 P") << "the cover's sheet stands as its page";
            for (int page = 1; page <= c.pages; ++page) {
                SCOPED_TRACE(testing::Message() << "page " << page);
                const std::string label = "Page " + std::to_string(page) + " of " + std::to_string(c.pages);
                const int home = 1 + (page - 1) / c.pagesPerSheet;
                for (int sheet = 0; sheet < layout.sheets; ++sheet) {
                    const std::string text = CharactersOnSheet(layout, sheet);
                    const std::size_t at = text.find(label);
                    EXPECT_EQ(at != std::string::npos, sheet == home) << "sheet " << sheet;
                    if (at != std::string::npos) {
                        EXPECT_EQ(text.find(label, at + 1), std::string::npos) << "once, sheet " << sheet;
                    }
                }
            }
            for (int sheet = 1; sheet < layout.sheets; ++sheet) {
                const JobCommand* paper = FirstOnSheet(layout, sheet, "pps");
                ASSERT_NE(paper, nullptr);
                EXPECT_EQ(paper->text, c.documentPaper) << "sheet " << sheet;
            }
        }
        EXPECT_EQ(JobTempFiles(), std::vector<std::string>{});
    }
}

TEST_F(FaxJob, AllDestinationsInOneGroupMakeOneTransmission)
{
    const std::vector<BYTE> devmode = SampleJobDevmode(kPrinterName, FaxOptions(/*grouping=*/0));
    ASSERT_FALSE(devmode.empty());
    host::SetUserScript("box \"Fax\"\n  answer ok\n");
    const SampleJob job = PrintSampleDocument(kPrinterName, devmode, 1);
    ASSERT_TRUE(job.printed) << job.failure;
    const std::vector<std::string> transmissions = SplitTransmissions(host::ReadJobFile(job.jobFile));
    ASSERT_EQ(transmissions.size(), 1u);
    EXPECT_EQ(ReadJobLayout(transmissions[0]).sheets, 2);
    EXPECT_EQ(JobTempFiles(), std::vector<std::string>{});
}

TEST_F(FaxJob, AnAbortedFaxJobLeavesNoFileAndNoRecord)
{
    const std::vector<BYTE> devmode = SampleJobDevmode(kPrinterName, FaxOptions(/*grouping=*/1));
    ASSERT_FALSE(devmode.empty());
    host::SetUserScript("box \"Fax\"\n  answer ok\n");
    HDC hdc = CreateDCW(nullptr, kPrinterName, nullptr, reinterpret_cast<const DEVMODEW*>(devmode.data()));
    ASSERT_NE(hdc, nullptr);
    DOCINFOW di = {sizeof di, u"Aborted", nullptr, nullptr, 0};
    ASSERT_GT(StartDocW(hdc, &di), 0);
    ASSERT_GT(StartPage(hdc), 0);
    EXPECT_FALSE(JobTempFiles().empty()) << "the transmissions' files exist while the job runs";
    EXPECT_TRUE(RecordLeft());
    DrawSamplePage(hdc, 1, 1);
    ASSERT_GT(AbortDoc(hdc), 0);
    DeleteDC(hdc);
    EXPECT_EQ(JobTempFiles(), std::vector<std::string>{});
    EXPECT_FALSE(RecordLeft());
}

TEST_F(FaxJob, CancellingTheConfirmationSendsNothing)
{
    const std::vector<BYTE> devmode = SampleJobDevmode(kPrinterName, FaxOptions(/*grouping=*/1));
    ASSERT_FALSE(devmode.empty());
    host::SetUserScript("box \"Fax\"\n  answer cancel\n");
    const SampleJob job = PrintSampleDocument(kPrinterName, devmode, 2);
    ASSERT_TRUE(job.printed) << job.failure << ": the job runs to its end";
    const std::string bytes = job.jobFile.empty() ? std::string() : host::ReadJobFile(job.jobFile);
    EXPECT_EQ(ReadJobLayout(bytes).sheets, 0);
    EXPECT_EQ(JobTempFiles(), std::vector<std::string>{});
    EXPECT_FALSE(RecordLeft());
}

} // namespace

namespace {

// A job of one page with a rectangle on it, started and drawn on its own device context and ended later, so
// that another job on the printer can start and end in between.
class OnePageJob {
public:
    explicit OnePageJob(const std::vector<BYTE>& devmode)
    {
        m_hdc = CreateDCW(nullptr, u"QN-804C", nullptr,
                          devmode.empty() ? nullptr : reinterpret_cast<const DEVMODEW*>(devmode.data()));
        DOCINFOW di = {sizeof di, u"Interleaved", nullptr, nullptr, 0};
        m_started = m_hdc != nullptr && StartDocW(m_hdc, &di) > 0 && StartPage(m_hdc) > 0 &&
                    Rectangle(m_hdc, 500, 500, 1500, 1200);
    }
    ~OnePageJob()
    {
        if (m_hdc != nullptr)
            DeleteDC(m_hdc);
    }
    OnePageJob(const OnePageJob&) = delete;
    OnePageJob& operator=(const OnePageJob&) = delete;

    bool Started() const { return m_started; }
    // The page and the document ended: whether EndDoc reported the job done.
    bool End() { return EndPage(m_hdc) > 0 && EndDoc(m_hdc) > 0; }

private:
    HDC m_hdc = nullptr;
    bool m_started = false;
};

} // namespace

// The running jobs' files in the temporary folder, sorted: capture, transmission and fax document files.
std::vector<std::string> RunningJobFiles()
{
    std::vector<std::string> names = TempFolderFiles({"zfc", "zfj", "eco"});
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(FaxJob, AnotherJobStartingAndEndingDuringAFaxLeavesBothWhole)
{
    // Each fax job takes its phone book from a file that serves that job alone: each gets a devmode of its own.
    const auto devmode = [](bool fax) {
        return SampleJobDevmode(kPrinterName, fax ? FaxOptions(/*grouping=*/1) : SampleJobOptions{});
    };
    const char* const kConfirm = "box \"Fax\"\n  answer ok\nbox \"Fax\"\n  answer ok\n";
    // The job printed alone, its file removed again.
    const auto alone = [&](bool fax) {
        host::SetUserScript(kConfirm);
        std::string bytes;
        {
            OnePageJob job(devmode(fax));
            EXPECT_TRUE(job.Started());
            EXPECT_TRUE(job.End());
        }
        const auto files = host::JobFiles(kPrinterName);
        if (!files.empty()) {
            bytes = host::ReadJobFile(files.back());
            for (const auto& file : files)
                std::filesystem::remove(file);
        }
        return bytes;
    };
    struct Case {
        const char* name;
        bool firstIsFax;
        bool secondIsFax;
    };
    const Case cases[] = {
        {"a plain job during a fax", true, false},
        {"a fax during a plain job", false, true},
        {"a fax during a fax", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string firstAlone = alone(c.firstIsFax);
        const std::string secondAlone = alone(c.secondIsFax);
        ASSERT_EQ(SplitTransmissions(firstAlone).size(), c.firstIsFax ? 2u : 1u);
        ASSERT_EQ(SplitTransmissions(secondAlone).size(), c.secondIsFax ? 2u : 1u);
        const unsigned live = host::LiveGlobalBlocks();
        // Counted from here to the end of the case: what the test itself keeps goes before the end.
        HeapLeft heapLeft;
        heapLeft.Start();
        host::SetUserScript(kConfirm);
        {
            OnePageJob first(devmode(c.firstIsFax));
            ASSERT_TRUE(first.Started());
            // A fax's first page has made its transmissions' files and its document's file, and recorded them.
            const std::vector<std::string> firstFiles = RunningJobFiles();
            EXPECT_EQ(firstFiles.size(), c.firstIsFax ? 3u : 0u);
            EXPECT_EQ(RecordedTempFiles(kPrinterName), firstFiles);
            {
                OnePageJob second(devmode(c.secondIsFax));
                ASSERT_TRUE(second.Started());
                const std::vector<std::string> both = RunningJobFiles();
                EXPECT_TRUE(std::includes(both.begin(), both.end(), firstFiles.begin(), firstFiles.end()))
                    << "the second job's start deletes none of the first one's files";
                EXPECT_EQ(RecordedTempFiles(kPrinterName), both) << "nor their entries in the record";
                EXPECT_TRUE(second.End());
            }
            EXPECT_EQ(RunningJobFiles(), firstFiles) << "the second job's end takes its own files only";
            EXPECT_EQ(RecordedTempFiles(kPrinterName), firstFiles);
            EXPECT_TRUE(first.End()) << "the first job's output is whole";
        }
        {
            const auto files = host::JobFiles(kPrinterName);
            ASSERT_EQ(files.size(), 2u) << "the two jobs' files and nothing else";
            EXPECT_TRUE(host::ReadJobFile(files[0]) == firstAlone) << "the first job prints as it prints alone";
            EXPECT_TRUE(host::ReadJobFile(files[1]) == secondAlone) << "the second job prints as it prints alone";
            for (const auto& file : files)
                std::filesystem::remove(file);
        }
        EXPECT_EQ(JobTempFiles(), std::vector<std::string>{});
        EXPECT_FALSE(RecordLeft());
        EXPECT_EQ(host::LiveGlobalBlocks(), live) << "global memory left behind";
        EXPECT_EQ(heapLeft.Kept(), "");
    }
}

namespace {

// What each sheet of a job is: its paper and tray, whether it carries a page's rectangle and whether text.
std::vector<std::string> SheetKinds(const JobLayout& layout, int from)
{
    std::vector<std::string> kinds;
    for (int sheet = from; sheet < layout.sheets; ++sheet) {
        const JobCommand* paper = FirstOnSheet(layout, sheet, "pps");
        const JobCommand* tray = FirstOnSheet(layout, sheet, "ppt");
        const bool page = layout.CountOnSheet(sheet, "phf") + layout.CountOnSheet(sheet, "rct") > 0;
        kinds.push_back((paper != nullptr ? paper->text : "-") + " | " + (tray != nullptr ? tray->text : "-") +
                        (page ? " | page" : "") + (TextOnSheet(layout, sheet) > 0 ? " | text" : ""));
    }
    return kinds;
}

} // namespace

TEST_F(FaxJob, AnInsertListGoesWithAFaxOnlyWhenItsPagesLeadTheJob)
{
    ASSERT_FALSE(PrintRectanglePages(kPrinterName, {}, 1).empty()) << "the first job seeds the stored lists";
    // A sheet before page 1, one after page 2 from tray 1, and an index sheet with its tab text before page 3.
    INTERSHEET_ENTRY after = InsertEntry(1, u"2");
    after.Tray = 1;
    INTERSHEET_ENTRY tab = InsertEntry(6, u"3");
    tab.PrnTabIndex = 1;
    CopyText(&tab.TabText, u"Annex");
    CopyText(&tab.TabTextFontName, u"Arial");
    tab.PrnTabIndexNo = 1;
    tab.TabTextOrient = 1;
    tab.TabTextAlign = 2;
    tab.TabTextFontStyle = 1;
    tab.TabTextFontSize = 12;
    StoreInsertList(m_hPrinter, kPrinterName, {InsertEntry(6, u"1"), after, tab}, DefaultTabPaper());

    SampleJobOptions printed;
    printed.paper = DMPAPER_A4;
    printed.finishing.insertList = 1;
    const std::vector<std::string> print =
        SheetKinds(ReadJobLayout(PrintRectanglePages(kPrinterName, SampleJobDevmode(kPrinterName, printed), 3)), 0);
    ASSERT_EQ(print.size(), 6u) << "an insert, page 1, page 2, an insert, the index sheet, page 3";
    const std::string page = "pps A4 P | ppt A | page";

    // The insert sheets reach the page plan at the first page, unless the job has started by then: a
    // transmission's cover page starts it, as it writes the job's header first. Without covers the fax is
    // the print; with covers each cover leads the document's pages alone, and no tab text goes astray.
    struct Case {
        const char* name;
        BYTE coverSheet;
        std::size_t transmissions;
        std::vector<std::string> sheets;   // each transmission's, after its cover
    };
    const Case cases[] = {
        {"without covers", 0, 1, print},
        {"with covers", 1, 2, {page, page, page}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SampleJobOptions options = FaxOptions(/*grouping=*/1);
        options.finishing.insertList = 1;
        std::vector<BYTE> devmode = SampleJobDevmode(kPrinterName, options);
        ASSERT_EQ(devmode.size(), sizeof(DRIVER_DEVMODE));
        reinterpret_cast<DRIVER_DEVMODE*>(devmode.data())->dmPrivate.env.CoverSheet = c.coverSheet;
        host::SetUserScript("box \"Fax\"\n  answer ok\n");
        const std::string job = PrintRectanglePages(kPrinterName, devmode, 3);
        EXPECT_TRUE(host::UserScriptFailures().empty());
        const std::vector<std::string> transmissions = SplitTransmissions(job);
        ASSERT_EQ(transmissions.size(), c.transmissions);
        for (std::size_t i = 0; i < transmissions.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "transmission " << i + 1);
            const JobLayout layout = ReadJobLayout(transmissions[i]);
            EXPECT_EQ(layout.fault, "");
            EXPECT_TRUE(layout.closed);
            const std::vector<std::string> sheets = SheetKinds(layout, c.coverSheet);
            EXPECT_EQ(sheets, c.sheets);
            if (c.coverSheet == 1 && layout.sheets > 0) {
                EXPECT_EQ(SheetKinds(layout, 0)[0], "pps A4 P | ppt A | text") << "the cover";
            }
        }
        EXPECT_EQ(JobTempFiles(), std::vector<std::string>{});
    }
}
