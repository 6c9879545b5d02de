// finishing_test.cpp - bookbinding set on the finishing page as a user sets it in the document sheet, then
// printed: the devmode the sheet hands back carries the settings, and the job's header and sheets follow them.
#include "job_sheets.h"
#include "sheet_devmode.h"
#include "host/printers.h"
#include "host/ui.h"
#include "settings/devmode/driver_devmode.h"
#include "settings/pagelist/page_slots.h"
#include "support/printer_fixture.h"
#include "tools/sample/sample_job.h"

#include <string>
#include <vector>

namespace {

using Finishing = PrinterWorldTest;

bool HasLine(const std::vector<std::string>& lines, const std::string& line)
{
    for (const std::string& candidate : lines)
        if (candidate == line)
            return true;
    return false;
}

} // namespace

TEST_F(Finishing, BookbindingWithTwoUpDuplexAndChaptersReachesTheDevmodeAndTheSheets)
{
    const std::vector<BYTE> devmode = SheetDevmode(m_hPrinter, kPrinterName,
                                                   "sheet\n"
                                                   "  page 300\n"
                                                   "  check 301\n"
                                                   // The simple finishing of the setup page gives way.
                                                   "    box \"Bookbinding\"\n"
                                                   "      answer yes\n"
                                                   "  check 302\n"
                                                   "  pick 303 \"2 Pages per Sheet\"\n"
                                                   "  check 310\n"
                                                   "  check 314\n"
                                                   "  type 315 \"2,5\"\n"
                                                   "  click 1\n");
    ASSERT_EQ(devmode.size(), sizeof(DRIVER_DEVMODE));
    const auto* pdm = reinterpret_cast<const DRIVER_DEVMODE*>(devmode.data());
    const DEVMODE_ENV_EXTRA& env = pdm->dmPrivate.env;
    EXPECT_EQ(env.POD_Check, 1);
    EXPECT_EQ(env.POD_Nup_Check, 1);
    EXPECT_EQ(env.POD_Duplex_Check, 1);
    EXPECT_EQ(env.Chapter_Check, 1);
    EXPECT_EQ(pdm->dmPrivate.Layout_Check, 1);
    EXPECT_EQ(pdm->dmPrivate.lpLayout, 8) << "two pages a sheet";
    BYTE count = 0;
    WORD pages[kPageSlotCapacity] = {};
    ASSERT_TRUE(GetPageSlot(GetPageSlotRecord(&env), kChapterPageSlot, &count, pages));
    EXPECT_EQ(std::vector<WORD>(pages, pages + count), (std::vector<WORD>{2, 5}));

    const SampleJob job = PrintSampleDocument(kPrinterName, devmode, 6);
    ASSERT_TRUE(job.printed) << job.failure;
    const JobLayout layout = ReadJobLayout(host::ReadJobFile(job.jobFile));
    EXPECT_EQ(layout.fault, "");
    EXPECT_TRUE(HasLine(layout.pjlLines, "@PJL SET CHAPTERMODE = ON"));
    EXPECT_TRUE(HasLine(layout.pjlLines, "@PJL SET CHAPTER = 2,5"));
    EXPECT_TRUE(HasLine(layout.pjlLines, "@PJL SET DUPLEX = ON"));
    // Six pages two a sheet: three landscape sides, printed on both sides of the paper; the printer starts
    // the chapters at pages 2 and 5 as the header tells it.
    ASSERT_EQ(layout.sheets, 3);
    for (int sheet = 0; sheet < layout.sheets; ++sheet) {
        SCOPED_TRACE("sheet " + std::to_string(sheet + 1));
        const JobCommand* paper = FirstOnSheet(layout, sheet, "pps");
        const JobCommand* duplex = FirstOnSheet(layout, sheet, "ppd");
        ASSERT_NE(paper, nullptr);
        ASSERT_NE(duplex, nullptr);
        EXPECT_EQ(paper->text, "pps A4 L");
        EXPECT_EQ(duplex->text, "ppd L");
    }
}
