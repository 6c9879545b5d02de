// qnprint_run_test.cpp - qnprint run as a user runs it: what it says about a bad argument, and that what it
// reports of a job (its sheets, its layout, its covers, a cancel) is what happened.
#include "support/tool_run.h"

#include <string>
#include <vector>

namespace {

using Qnprint = ToolRunTest;

bool Holds(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

TEST_F(Qnprint, ABadArgumentIsNamedWithWhatItTakesOnOneLine)
{
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    const Case cases[] = {
        {{"--bogus"}, "qnprint: --bogus is not an option; qnprint --help lists them\n"},
        {{"--margin-front", "51"}, "qnprint: --margin-front 51: it takes 0 to 50 (millimetres); see qnprint --help\n"},
        {{"--margin-back", "-1"}, "qnprint: --margin-back -1: it takes 0 to 50 (millimetres); see qnprint --help\n"},
        {{"--copies", "10000"}, "qnprint: --copies 10000: it takes 1 to 9999; see qnprint --help\n"},
        {{"--paper", "A7"}, "qnprint: --paper A7: it takes A3, A4, A5, B4, B5, LETTER or LEGAL; see qnprint --help\n"},
        {{"--pages-per-sheet", "3"}, "qnprint: --pages-per-sheet 3: it takes 1, 2, 4, 6, 9 or 16; see qnprint --help\n"},
        {{"--front-cover", "3"}, "qnprint: --front-cover 3: it takes blank, printed, 1 or 2; see qnprint --help\n"},
        {{"--copies"}, "qnprint: --copies needs a value: 1 to 9999; see qnprint --help\n"},
        {{"--form-prompt", "yes"}, "qnprint: --form-prompt goes with --print-form; see qnprint --help\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front());
        const ToolRun run = RunQnprint(c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err, c.says) << "one line, not the whole usage";
        EXPECT_EQ(run.out, "");
    }
}

TEST_F(Qnprint, HelpAnywhereShowsTheUsageAndSucceeds)
{
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"}, {"-h"}, {"--paper", "A3", "--help"}}) {
        const ToolRun run = RunQnprint(args);
        EXPECT_EQ(run.exitCode, 0) << args.back();
        EXPECT_EQ(run.out.rfind("usage: qnprint", 0), 0u) << run.out;
        EXPECT_EQ(run.err, "");
    }
}

TEST_F(Qnprint, ATwoSidedJobCountsItsSheetsOfPaperAndItsSides)
{
    const ToolRun run = RunQnprint({"--duplex", "long", "--pages", "4"});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_TRUE(Holds(run.out, "\n  2 sheets, 4 sides, ")) << run.out;
    const ToolRun plain = RunQnprint({"--pages", "3"});
    ASSERT_EQ(plain.exitCode, 0) << plain.out << plain.err;
    EXPECT_TRUE(Holds(plain.out, "\n  3 sheets, ")) << plain.out;
    EXPECT_FALSE(Holds(plain.out, " sides, ")) << "one side a sheet says no sides\n" << plain.out;
}

TEST_F(Qnprint, TheDefaultDevmodeNamesItsLayoutByPagesPerSheet)
{
    const ToolRun run = RunQnprint({"--pages", "1"});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_TRUE(Holds(run.out, ", 1 page per sheet (N-up off), zoom 100% (off)\n")) << run.out;
    EXPECT_FALSE(Holds(run.out, "(layout ")) << run.out;
}

TEST_F(Qnprint, CoversOfTheCoverTrayAreBlankOrPrinted)
{
    struct Case {
        const char* front;
        const char* back;
        std::vector<std::string> header;
    };
    const Case cases[] = {
        {"blank", "printed",
         {"@PJL SET FRONTCOVER = ON", "@PJL SET FRONTPRINT = OFF", "@PJL SET BACKCOVER = ON",
          "@PJL SET BACKPRINT = ON"}},
        {"printed", "blank",
         {"@PJL SET FRONTCOVER = ON", "@PJL SET FRONTPRINT = ON", "@PJL SET BACKCOVER = ON",
          "@PJL SET BACKPRINT = OFF"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.front) + " " + c.back);
        const ToolRun run = RunQnprint({"--front-cover", c.front, "--back-cover", c.back, "--pages", "2"});
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        for (const std::string& line : c.header)
            EXPECT_TRUE(HasOutputLine(run.out, "    " + line)) << line << "\n" << run.out;
    }
    const ToolRun plain = RunQnprint({"--pages", "1"});
    EXPECT_TRUE(HasOutputLine(plain.out, "    @PJL SET FRONTCOVER = OFF")) << plain.out;
}

TEST_F(Qnprint, ACancelledJobFailsTheRunAndLeavesNoJobFile)
{
    const ToolRun run = RunQnprint({"--fax", "Tanaka=0312345678", "--pages", "1", "--answer", "cancel"});
    EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
    EXPECT_TRUE(Holds(run.out, "cancelled as it started: nothing was printed or sent, and the spooler deleted the "
                               "job\n"))
        << run.out;
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(world() / "spool", ec))
        EXPECT_FALSE(entry.is_regular_file()) << entry.path() << " stays";
}

TEST_F(Qnprint, AFaxWithPagesPerSheetIsACoverSheetThenTheDocumentsSheets)
{
    const ToolRun run = RunQnprint({"--fax", "Tanaka=0312345678", "--pages", "4", "--pages-per-sheet", "2"});
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_TRUE(Holds(run.out, "\"QN-804C sample\", 3 sheets: the cover page (")) << run.out;
    EXPECT_TRUE(Holds(run.out, "), then 2 sheets of the document's pages, 2 a sheet; ")) << run.out;
    EXPECT_TRUE(Holds(run.out, "\nsample document (4 pages) sent as a fax: job ")) << run.out;
    EXPECT_FALSE(Holds(run.out, " where its cover page ")) << run.out;
}

} // namespace
