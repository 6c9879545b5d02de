// cover_insert_test.cpp - cover insertion set on the covers and inserts page as a user sets it in the document
// sheet, then printed: the devmode the sheet hands back carries the pages, and the job's header tells the
// printer where to insert the covers.
#include "job_sheets.h"
#include "sheet_devmode.h"
#include "host/printers.h"
#include "host/ui.h"
#include "settings/devmode/driver_devmode.h"
#include "settings/pagelist/page_slots.h"
#include "support/printer_fixture.h"
#include "tools/sample/sample_job.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using CoverInsert = PrinterWorldTest;

bool HasLine(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

} // namespace

TEST_F(CoverInsert, PagesTypedInTheDialogReachTheDevmodeAndTheJobHeader)
{
    // The printer has the cover sheet feeder that cover insertion takes: a printer-wide setting.
    DRIVER_DEVMODE printerWide = {};
    ASSERT_EQ(DocumentPropertiesW(nullptr, m_hPrinter, const_cast<LPWSTR>(kPrinterName), &printerWide.dmPublic,
                                  nullptr, DM_OUT_BUFFER),
              1);
    printerWide.dmPrivate.env.lpCoverSheetTray = 2;
    ASSERT_EQ(SetPrinterDataW(m_hPrinter, const_cast<LPWSTR>(u"ZTORQ NT"), REG_BINARY,
                              reinterpret_cast<BYTE*>(&printerWide), sizeof printerWide),
              static_cast<DWORD>(ERROR_SUCCESS));
    const std::vector<BYTE> devmode = SheetDevmode(m_hPrinter, kPrinterName,
                                                   "sheet\n"
                                                   "  page 200\n"
                                                   "  check 240\n"
                                                   "    dialog 2800\n"
                                                   "      type 2804 \"6-4,2\"\n"
                                                   "      click 1\n"
                                                   "  click 1\n");
    ASSERT_EQ(devmode.size(), sizeof(DRIVER_DEVMODE));
    const auto* pdm = reinterpret_cast<const DRIVER_DEVMODE*>(devmode.data());
    const DEVMODE_ENV_EXTRA& env = pdm->dmPrivate.env;
    EXPECT_EQ(env.InsertCoverSheet_Check, 1);
    BYTE count = 0;
    WORD pages[kPageSlotCapacity] = {};
    ASSERT_TRUE(GetPageSlot(GetPageSlotRecord(&env), kInsertPageSlot, &count, pages));
    EXPECT_EQ(std::vector<WORD>(pages, pages + count), (std::vector<WORD>{2, 4, 5, 6}));

    const SampleJob job = PrintSampleDocument(kPrinterName, devmode, 6);
    ASSERT_TRUE(job.printed) << job.failure;
    const JobLayout layout = ReadJobLayout(host::ReadJobFile(job.jobFile));
    EXPECT_EQ(layout.fault, "");
    EXPECT_TRUE(HasLine(layout.pjlLines, "@PJL SET INTERMODE = BLANK"));
    EXPECT_TRUE(HasLine(layout.pjlLines, "@PJL SET INTERSHEET = PITRAY1,2,4,5,6"));
}
