// bench_args_test.cpp - the benchmarks' command lines: --help shows the usage and runs nothing, and an argument
// a benchmark does not take is refused on one line instead of being read as a count.
#include "support/tool_run.h"

#include <string>

namespace {

using BenchArgs = ToolRunTest;

TEST_F(BenchArgs, HelpShowsTheUsageAndABadArgumentIsRefusedOnOneLine)
{
    struct Case {
        const char* program;
        const char* refused;   // a bad argument
        const char* says;
    };
    const Case cases[] = {
        {"resolve_bench", "--bogus",
         "resolve_bench: --bogus: it takes --profile and a count of changes, 1 to 10000000; see resolve_bench --help\n"},
        {"print_bench", "3x", "print_bench: 3x: it takes one count of runs, 1 to 1000; see print_bench --help\n"},
        {"application_bench", "0",
         "application_bench: 0: it takes --profile, --job FILE, --one-page and a count of runs, 1 to 1000; see "
         "application_bench --help\n"},
        {"vqpdl_stream_bench", "-5",
         "vqpdl_stream_bench: -5: it takes one size in megabytes, 1 to 2047; see vqpdl_stream_bench --help\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        const ToolRun help = RunBuiltProgram(c.program, {"--help"});
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_EQ(help.out.rfind(std::string("usage: ") + c.program, 0), 0u) << help.out;
        EXPECT_EQ(help.out.find("median"), std::string::npos) << "nothing was measured";
        const ToolRun bad = RunBuiltProgram(c.program, {c.refused});
        EXPECT_EQ(bad.exitCode, 2);
        EXPECT_EQ(bad.err, c.says);
        EXPECT_EQ(bad.out, "");
    }
}

} // namespace
