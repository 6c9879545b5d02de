// tool_scripts_test.cpp - the scripts under tools/ run as a user runs them: --help says what each takes and does
// nothing else, and an option a script does not have is refused instead of being taken for a folder.
#include "support/tool_run.h"

#include <string>

namespace {

using ToolScripts = ToolRunTest;

TEST_F(ToolScripts, HelpShowsTheUsageAndAnUnknownOptionIsRefused)
{
    for (const char* script : {"run-fuzz", "run-sweeps", "setup-deps"}) {
        SCOPED_TRACE(script);
        const std::filesystem::path program = SourceFolder() / "tools" / script;
        const ToolRun help = RunTool(program, {"--help"}, m_folder);
        EXPECT_EQ(help.exitCode, 0) << help.err;
        EXPECT_EQ(help.out.rfind(std::string("usage: ") + script, 0), 0u) << help.out;
        EXPECT_EQ(help.err, "");
        EXPECT_FALSE(std::filesystem::exists(m_folder / "--help")) << "--help was taken for a folder";
        const ToolRun bad = RunTool(program, {"--bogus"}, m_folder);
        EXPECT_EQ(bad.exitCode, 2);
        EXPECT_EQ(bad.err, std::string(script) + ": --bogus is not an option; " + script +
                               " --help says what it takes\n");
        EXPECT_EQ(bad.out, "");
    }
}

} // namespace
