// index_paper_test.cpp - the index paper set in its dialog on the covers and inserts page as a user sets it,
// then a job printed with the insert list: the tab text of the index sheet moves with the distances.
#include "job_sheets.h"
#include "sheet_devmode.h"
#include "host/printers.h"
#include "host/ui.h"
#include "settings/devmode/driver_devmode.h"
#include "support/printer_fixture.h"
#include "tools/sample/sample_job.h"

#include <string>
#include <vector>

namespace {

// Where the index sheet's drawing was placed: every origin the sheet sets, in order.
std::vector<std::string> Origins(const JobLayout& layout, int sheet)
{
    std::vector<std::string> origins;
    for (const JobCommand& command : layout.commands)
        if (command.sheet == sheet && command.word == "org")
            origins.push_back(command.text);
    return origins;
}

} // namespace

class IndexPaper : public PrinterWorldTest {
protected:
    // The document printed with the sheet's devmode: page 1, the index sheet before page 2, page 2.
    JobLayout PrintWithList(const std::string& script)
    {
        const std::vector<BYTE> devmode = SheetDevmode(m_hPrinter, kPrinterName, script);
        EXPECT_EQ(devmode.size(), sizeof(DRIVER_DEVMODE));
        if (devmode.size() != sizeof(DRIVER_DEVMODE))
            return {};
        const SampleJob job = PrintSampleDocument(kPrinterName, devmode, 2);
        EXPECT_TRUE(job.printed) << job.failure;
        return ReadJobLayout(host::ReadJobFile(job.jobFile));
    }
};

TEST_F(IndexPaper, TheDistancesSetInTheDialogPlaceTheTabTextOfThePrintedJob)
{
    const JobLayout plain = PrintWithList("sheet\n"
                                          "  page 200\n"
                                          "  check 215\n"
                                          "  click 250\n"
                                          "    dialog 2400\n"
                                          "      type 2403 \"2\"\n"
                                          "      pick 2407 \"Tray 1\"\n"
                                          "      check 2411\n"
                                          "      type 2413 \"Intro\"\n"
                                          "      click 1\n"
                                          "  click 1\n");
    ASSERT_EQ(plain.sheets, 3);
    ASSERT_GT(TextOnSheet(plain, 1), 0u) << "the index sheet carries its tab text";

    // The same list, kept in the user's settings, its index paper changed in the dialog.
    const JobLayout moved = PrintWithList("sheet\n"
                                          "  page 200\n"
                                          "  check 215\n"
                                          "  click 255\n"
                                          "    dialog 2720\n"
                                          "      type 2729 \"10\"\n"
                                          "      type 2738 \"-5\"\n"
                                          "      click 1\n"
                                          "  click 1\n");
    ASSERT_EQ(moved.sheets, 3);
    EXPECT_GT(TextOnSheet(moved, 1), 0u);
    EXPECT_NE(Origins(moved, 1), Origins(plain, 1)) << "the tab text lies elsewhere on its tab";
    EXPECT_EQ(Origins(moved, 0), Origins(plain, 0)) << "the document's page is as it was";
}
