// qnpresets_run_test.cpp - qnpresets run as a user runs it: --help shows the usage and writes nothing, and an
// option it does not have is refused instead of becoming the folder the presets are written into.
#include "support/tool_run.h"

#include <string>

namespace {

using Qnpresets = ToolRunTest;

TEST_F(Qnpresets, HelpShowsTheUsageAndAnUnknownOptionIsNoFolder)
{
    for (const char* help : {"--help", "-h"}) {
        SCOPED_TRACE(help);
        const ToolRun run = RunBuiltProgram("qnpresets", {help});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out.rfind("usage: qnpresets", 0), 0u) << run.out;
        EXPECT_FALSE(std::filesystem::exists(m_folder / help)) << "the presets were written into " << help;
    }
    const ToolRun bad = RunBuiltProgram("qnpresets", {"--bogus"});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_EQ(bad.err, "qnpresets: --bogus is not an option; qnpresets --help lists them\n");
    EXPECT_EQ(bad.out, "");
    EXPECT_FALSE(std::filesystem::exists(m_folder / "--bogus"));
}

} // namespace
