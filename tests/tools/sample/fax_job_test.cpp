// fax_job_test.cpp - the check of a fax transmission the tools report: what it says is wrong with one, which
// qnprint prints when it fails the run.
#include "tools/sample/fax_job.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FaxTransmissionFault, ACoverSheetThenTheDocumentsSheetsIsWholeAndAnythingElseIsNamed)
{
    struct Case {
        int sheets;
        int pages;
        int perSheet;
        std::string says;
    };
    const Case cases[] = {
        {5, 4, 1, ""},
        {3, 4, 2, ""},
        {3, 3, 2, ""},
        {2, 4, 4, ""},
        {3, 5, 4, ""},
        {2, 1, 1, ""},
        // A cover in the first cell of the document's first sheet leaves the transmission a sheet short.
        {2, 4, 2, "it has 2 sheets where its cover page and the document's 4 pages, 2 a sheet, take 3"},
        {1, 4, 4, "it has 1 sheet where its cover page and the document's 4 pages, 4 a sheet, take 2"},
        {4, 4, 1, "it has 4 sheets where its cover page and the document's 4 pages take 5"},
        {3, 1, 1, "it has 3 sheets where its cover page and the document's 1 page take 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sheets << " sheets, " << c.pages << " pages, " << c.perSheet
                                        << " a sheet");
        JobLayout layout;
        layout.sheets = c.sheets;
        layout.closed = true;
        EXPECT_EQ(TransmissionFault(layout, c.pages, c.perSheet), c.says);
    }
    JobLayout broken;
    broken.sheets = 5;
    broken.fault = "a command is not ended";
    EXPECT_EQ(TransmissionFault(broken, 4, 1), "not well formed: a command is not ended");
    JobLayout open;
    open.sheets = 5;
    EXPECT_EQ(TransmissionFault(open, 4, 1), "not well formed: it does not end with the closing UEL");
}

} // namespace
