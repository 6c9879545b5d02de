// fax_job_test.cpp - the sample document sent as a fax end to end, as an application prints it with a devmode
// whose fax fields a stored setting carries: one transmission per group of destinations, each led by its
// cover page, and no temporary file or record of them left after the job, after an abort or after a Cancel.
#include "job_sheets.h"
#include "host/printers.h"
#include "host/ui.h"
#include "host/world.h"
#include "settings/registry/registry_paths.h"
#include "support/printer_fixture.h"
#include "support/shown_boxes.h"
#include "support/temp_folder.h"
#include "tools/sample/fax_job.h"
#include "tools/sample/sample_job.h"
#include "tools/sample/sample_pages.h"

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
