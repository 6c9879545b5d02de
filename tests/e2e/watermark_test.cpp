// watermark_test.cpp - the sample document printed with a watermark of the user's list: every page (or the
// first only) carries the watermark's text after its own drawing, laid with the additions' raster operation in
// the watermark's grey; a job without one, or naming an entry the list does not hold, carries none.
#include "support/printer_fixture.h"
#include "host/printers.h"
#include "tools/sample/job_layout.h"
#include "tools/sample/page_additions.h"
#include "tools/sample/sample_job.h"

#include <string>

namespace {

class Watermarks : public PrinterWorldTest {
protected:
    // The sample document of `pages` pages with the watermark; the job's bytes and layout.
    void Print(const SampleWatermark& watermark, int pages)
    {
        SampleJobOptions options;
        options.watermark = watermark;
        const std::vector<BYTE> devmode = SampleJobDevmode(kPrinterName, options);
        ASSERT_FALSE(devmode.empty());
        const SampleJob job = PrintSampleDocument(kPrinterName, devmode, pages);
        ASSERT_TRUE(job.drawn) << job.failure;
        m_job = host::ReadJobFile(job.jobFile);
        m_layout = ReadJobLayout(m_job);
        ASSERT_EQ(m_layout.fault, "");
        ASSERT_EQ(m_layout.sheets, pages);
    }

    PageAdditions On(int sheet) const { return FindPageAdditions(m_layout, m_job, sheet); }

    // A grey, as the writer dithers it: some of the pattern's dots set and some clear.
    static bool IsGrey(const std::string& pattern)
    {
        bool set = false, clear = false;
        for (const char c : pattern) {
            set = set || c != 0;
            clear = clear || static_cast<unsigned char>(c) != 0xFF;
        }
        return set && clear;
    }

    std::string m_job;
    JobLayout m_layout;
};

TEST_F(Watermarks, EveryPageCarriesTheChosenTextInItsGreyAfterItsOwnDrawing)
{
    Print({/*index=*/2, /*order=*/1, /*firstPageOnly=*/false}, 3);   // "DRAFT" of the user's defaults
    for (int sheet = 0; sheet < 3; ++sheet) {
        SCOPED_TRACE(testing::Message() << "sheet " << sheet + 1);
        const PageAdditions additions = On(sheet);
        ASSERT_TRUE(additions.found);
        EXPECT_EQ(additions.text, "DRAFT");
        EXPECT_EQ(additions.rop, "#74") << "laid over the page";
        EXPECT_TRUE(additions.lastOnSheet) << "after the page's own drawing";
        EXPECT_EQ(additions.pattern.size(), 8u);
        EXPECT_TRUE(IsGrey(additions.pattern)) << "the watermark's grey, not black";
    }
}

TEST_F(Watermarks, ATransparentWatermarkOfTheFirstPageOnlyIsOnTheFirstSheetAlone)
{
    Print({/*index=*/4, /*order=*/2, /*firstPageOnly=*/true}, 3);   // "URGENT"
    const PageAdditions first = On(0);
    ASSERT_TRUE(first.found);
    EXPECT_EQ(first.text, "URGENT");
    EXPECT_EQ(first.rop, "#A8") << "transparent";
    EXPECT_FALSE(On(1).found);
    EXPECT_FALSE(On(2).found);
}

TEST_F(Watermarks, AJobWithoutAWatermarkOrNamingNoneOfTheListCarriesNone)
{
    Print({}, 2);
    EXPECT_FALSE(On(0).found);
    EXPECT_FALSE(On(1).found);
    Print({/*index=*/40, /*order=*/1, /*firstPageOnly=*/false}, 2);   // the defaults are 16
    EXPECT_FALSE(On(0).found);
    EXPECT_FALSE(On(1).found);
}

} // namespace
