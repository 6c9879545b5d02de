// insert_list_test.cpp - a named insert list made on the covers and inserts page as a user makes it, then a job
// printed with it: the sheets inserted before their pages, and the index sheet carrying its tab text.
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

using InsertList = PrinterWorldTest;

// Whether the sheet holds the sample page's drawing: its filled shapes and image.
bool HoldsPage(const JobLayout& layout, int sheet)
{
    return layout.CountOnSheet(sheet, "phf") > 1;
}

} // namespace

TEST_F(InsertList, AListMadeOnTheCoverPagePrintsItsSheetsAndTabText)
{
    const std::vector<BYTE> devmode = SheetDevmode(m_hPrinter, kPrinterName,
                                                   "sheet\n"
                                                   "  page 200\n"
                                                   "  check 215\n"
                                                   "  click 250\n"
                                                   "    dialog 2400\n"
                                                   "      type 2403 \"2\"\n"
                                                   "      click 1\n"
                                                   "  click 250\n"
                                                   "    dialog 2400\n"
                                                   "      type 2403 \"3\"\n"
                                                   "      pick 2407 \"Tray 1\"\n"
                                                   "      check 2411\n"
                                                   "      type 2413 \"Intro\"\n"
                                                   "      click 1\n"
                                                   "  click 1\n");
    ASSERT_EQ(devmode.size(), sizeof(DRIVER_DEVMODE));
    const auto* pdm = reinterpret_cast<const DRIVER_DEVMODE*>(devmode.data());
    EXPECT_EQ(pdm->dmPrivate.env.InterSheet_Check, 1);
    EXPECT_EQ(pdm->dmPrivate.env.lpInterSheetList, 1);

    const SampleJob job = PrintSampleDocument(kPrinterName, devmode, 4);
    ASSERT_TRUE(job.printed) << job.failure;
    const JobLayout layout = ReadJobLayout(host::ReadJobFile(job.jobFile));
    EXPECT_EQ(layout.fault, "");
    // Page 1, the sheet before page 2, page 2, the index sheet before page 3, pages 3 and 4.
    ASSERT_EQ(layout.sheets, 6);
    const bool pages[] = {true, false, true, false, true, true};
    for (int sheet = 0; sheet < layout.sheets; ++sheet) {
        SCOPED_TRACE("sheet " + std::to_string(sheet + 1));
        EXPECT_EQ(HoldsPage(layout, sheet), pages[sheet]);
    }
    EXPECT_EQ(TextOnSheet(layout, 1), 0u) << "a plain insert carries no text";
    EXPECT_GT(TextOnSheet(layout, 3), 0u) << "the index sheet carries its tab text";
    EXPECT_EQ(FirstOnSheet(layout, 3, "ppt")->text, "ppt 1") << "from tray 1";

    // The same document without the insert list: its pages alone.
    std::vector<BYTE> plain = devmode;
    reinterpret_cast<DRIVER_DEVMODE*>(plain.data())->dmPrivate.env.InterSheet_Check = 0;
    const SampleJob plainJob = PrintSampleDocument(kPrinterName, plain, 4);
    ASSERT_TRUE(plainJob.printed) << plainJob.failure;
    EXPECT_EQ(ReadJobLayout(host::ReadJobFile(plainJob.jobFile)).sheets, 4);
}
