// sheet_to_job_test.cpp - a user's settings followed from the sheet into a printed job with the two programs a
// user runs: qnsheet makes settings on the setup and finishing pages and keeps the devmode handed back, and
// qnprint --devmode prints with it; the job's header carries them. Chapters start new sheets of a two-sided
// job, so the script makes it two-sided first.
#include "support/tool_run.h"

#include <fstream>
#include <string>

namespace {

using SheetToJob = ToolRunTest;

constexpr const char* kSetupAndFinishing =
    "sheet\n"
    "  type 103 \"3\"\n"
    "  page 300\n"
    "  check 301\n"
    "    box \"Bookbinding\"\n"
    "      answer yes\n"
    "  check 310\n"
    "  check 314\n"
    "  type 315 \"2,5\"\n"
    "  click 1\n";

TEST_F(SheetToJob, TheJobPrintedWithTheSheetsDevmodeCarriesItsSettings)
{
    const ToolRun sheet = RunQnsheet({"--script", Script("steps.txt", kSetupAndFinishing).string()});
    ASSERT_EQ(sheet.exitCode, 0) << sheet.out << sheet.err;
    EXPECT_TRUE(HasOutputLine(sheet.out, "result: OK")) << sheet.out;
    const std::filesystem::path devmode = out() / "devmode.bin";
    ASSERT_TRUE(std::filesystem::exists(devmode)) << sheet.out;
    EXPECT_EQ(std::filesystem::file_size(devmode), 2615u) << "the driver's whole devmode";

    const ToolRun job = RunQnprint({"--devmode", devmode.string(), "--pages", "6"});
    ASSERT_EQ(job.exitCode, 0) << job.out << job.err;
    for (const char* line : {"    @PJL SET COPIES = 3", "    @PJL SET CHAPTERMODE = ON", "    @PJL SET CHAPTER = 2,5"})
        EXPECT_TRUE(HasOutputLine(job.out, line)) << "the job's header lacks \"" << line << "\"\n" << job.out;

    // The same world printed without the devmode keeps the printer's settings: the header came from the file.
    const ToolRun plain = RunQnprint({"--pages", "6"});
    ASSERT_EQ(plain.exitCode, 0) << plain.out << plain.err;
    EXPECT_TRUE(HasOutputLine(plain.out, "    @PJL SET COPIES = 1")) << plain.out;
    EXPECT_FALSE(HasOutputLine(plain.out, "    @PJL SET CHAPTER = 2,5")) << plain.out;
}

TEST_F(SheetToJob, OptionsGivenWithTheDevmodeChangeOnlyWhatTheyName)
{
    ASSERT_EQ(RunQnsheet({"--script", Script("steps.txt", kSetupAndFinishing).string()}).exitCode, 0);
    const ToolRun job = RunQnprint({"--devmode", (out() / "devmode.bin").string(), "--copies", "2"});
    ASSERT_EQ(job.exitCode, 0) << job.out << job.err;
    EXPECT_TRUE(HasOutputLine(job.out, "    @PJL SET COPIES = 2")) << job.out;
    EXPECT_TRUE(HasOutputLine(job.out, "    @PJL SET CHAPTER = 2,5")) << "the file's chapters stay\n" << job.out;
}

TEST_F(SheetToJob, CancelKeepsNoDevmodeFile)
{
    ASSERT_EQ(RunQnsheet({}).exitCode, 0);
    ASSERT_TRUE(std::filesystem::exists(out() / "devmode.bin"));
    const ToolRun cancelled = RunQnsheet({"--script", Script("cancel.txt", "sheet\n  click 2\n").string()});
    ASSERT_EQ(cancelled.exitCode, 0) << cancelled.out << cancelled.err;
    EXPECT_TRUE(HasOutputLine(cancelled.out, "result: Cancel")) << cancelled.out;
    EXPECT_FALSE(std::filesystem::exists(out() / "devmode.bin")) << "Cancel hands no devmode back";
}

TEST_F(SheetToJob, AFileThatIsNoWholeDevmodeIsRefusedBeforePrinting)
{
    std::string header(220, '\0');
    header[68] = static_cast<char>(220);   // dmSize
    header[70] = static_cast<char>(0x5B);  // dmDriverExtra 2395 = 0x095B
    header[71] = static_cast<char>(0x09);
    struct Case {
        const char* name;
        std::string bytes;
        const char* says;
    };
    const Case cases[] = {
        {"empty", "", "0 bytes are not a devmode"},
        {"short", std::string(12, 'x'), "12 bytes are not a devmode"},
        {"cut", header, "220 bytes are not a devmode (its header counts 2615)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path file = m_folder / (std::string(c.name) + ".bin");
        std::ofstream(file, std::ios::binary) << c.bytes;
        const ToolRun job = RunQnprint({"--devmode", file.string()});
        EXPECT_EQ(job.exitCode, 2);
        EXPECT_NE(job.err.find(c.says), std::string::npos) << job.err;
        EXPECT_EQ(job.out, "") << "nothing is printed";
    }
    const ToolRun missing = RunQnprint({"--devmode", (m_folder / "none.bin").string()});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.err.find("cannot read the file"), std::string::npos) << missing.err;
}

} // namespace
