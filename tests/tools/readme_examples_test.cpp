// readme_examples_test.cpp - the README read as a new user reads it: every example command runs, in the order
// the README gives them, in one fresh world, as the README says it does; and the packages it says the build
// installs are those the set-up installs.
#include "support/tool_run.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string ReadText(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The lines of the README's code blocks, a line continued with a backslash joined to the next.
std::vector<std::string> ExampleLines(const std::string& readme)
{
    std::vector<std::string> lines;
    bool inBlock = false;
    std::string joined;
    for (const std::string& line : OutputLines(readme)) {
        if (line.rfind("```", 0) == 0) {
            inBlock = !inBlock;
            continue;
        }
        if (!inBlock)
            continue;
        if (!line.empty() && line.back() == '\\') {
            joined += line.substr(0, line.size() - 1);
            continue;
        }
        joined += line;
        if (joined.find_first_not_of(' ') != std::string::npos)
            lines.push_back(joined);
        joined.clear();
    }
    return lines;
}

// What the README promises of a command: the exit status, and a line its output holds.
struct Promise {
    const char* command;   // a part of the command line
    const char* line;      // a whole line of its output
};
// The outcomes the README names beside its examples that the exit status alone does not show.
constexpr Promise kPromises[] = {
    {"--dialog 1800", "password: \"abc123\" (kept scrambled)"},
    {"device_finisher.txt", "DsDriver printStaplingSupported = 01"},
    {"--change 130=1 --set 804=1", "the page shows 130 Staple: unchecked (disabled)"},
    {"--change 130=1 --set 804=2", "the page shows 130 Staple: checked"},
};

// An example refused or cancelled ends with status 1, as the README says beside it; every other one with 0.
int PromisedStatus(const std::string& command)
{
    const std::size_t comment = command.find(" #");
    if (comment == std::string::npos)
        return 0;
    const std::string said = command.substr(comment);
    return said.find("refused") != std::string::npos || said.find("status 1") != std::string::npos ? 1 : 0;
}

class ReadmeExamples : public ToolRunTest {
protected:
    // The command as it runs here: the test build's programs for the release build's, the test's folder for /tmp,
    // and `make demo` as the Makefile runs it.
    std::string HereCommand(const std::string& command) const
    {
        const std::string bin = ProgramFolder().string() + "/";
        std::string here = std::regex_replace(command, std::regex("build/release/bin/"), bin);
        here = std::regex_replace(here, std::regex("/tmp/"), m_folder.string() + "/");
        static const std::regex demo(R"re(^make demo(?: DEMO_OPTIONS="([^"]*)")?\s*(#.*)?$)re");
        std::smatch options;
        if (std::regex_match(here, options, demo))
            here = bin + "qnprint --world out/world " + options[1].str();
        return here;
    }
};

TEST_F(ReadmeExamples, EveryCommandRunsInOrderAsTheReadmeSays)
{
    // The commands run where a clone's files are: its tools folder, with the sheet's scripts, beside out/.
    std::filesystem::create_symlink(SourceFolder() / "tools", m_folder / "tools");
    const std::vector<std::string> lines = ExampleLines(ReadText(SourceFolder() / "README.md"));
    ASSERT_GT(lines.size(), 40u);
    int run = 0;
    for (const std::string& command : lines) {
        // Building and the test and fuzz runs are this test's own build; the rest runs as typed.
        if (command.rfind("make test", 0) == 0 || command.rfind("make fuzz", 0) == 0 ||
            command.rfind("make build-release", 0) == 0)
            continue;
        SCOPED_TRACE(command);
        const ToolRun result = RunTool("/bin/bash", {"-o", "pipefail", "-c", HereCommand(command)}, m_folder);
        EXPECT_EQ(result.exitCode, PromisedStatus(command)) << result.out << result.err;
        for (const Promise& promise : kPromises)
            if (command.find(promise.command) != std::string::npos) {
                EXPECT_TRUE(HasOutputLine(result.out, promise.line)) << promise.line << "\n" << result.out;
            }
        ++run;
    }
    EXPECT_GT(run, 40);
}

// The packages of the build in the README and in the set-up that installs them: those of every build, then those
// `make fuzz` adds.
TEST_F(ReadmeExamples, TheReadmeNamesThePackagesTheSetUpInstalls)
{
    const std::string setup = ReadText(SourceFolder() / "tools" / "setup-deps");
    const auto words = [](const std::string& text) {
        std::set<std::string> set;
        std::istringstream in(text);
        for (std::string word; in >> word;)
            set.insert(word);
        return set;
    };
    std::smatch match;
    ASSERT_TRUE(std::regex_search(setup, match, std::regex(R"(\npackages=\(([^)]*)\))")));
    const std::set<std::string> build = words(match[1].str());
    ASSERT_TRUE(std::regex_search(setup, match, std::regex(R"(packages\+=\(([^)]*)\))")));
    const std::set<std::string> fuzz = words(match[1].str());

    // The README names each list in one code span.
    const std::string readme = ReadText(SourceFolder() / "README.md");
    std::set<std::string> namedBuild;
    std::set<std::string> namedFuzz;
    const std::regex span("`([^`]*)`");
    for (auto it = std::sregex_iterator(readme.begin(), readme.end(), span); it != std::sregex_iterator(); ++it) {
        const std::set<std::string> named = words((*it)[1].str());
        if (named.count("g++-multilib") != 0 && namedBuild.empty())
            namedBuild = named;
        if (named.count("libclang-rt-14-dev") != 0 && namedFuzz.empty())
            namedFuzz = named;
    }
    EXPECT_EQ(namedBuild, build);
    EXPECT_EQ(namedFuzz, fuzz);
    // A package of another architecture needs it added first, and the README says so.
    if (std::any_of(build.begin(), build.end(), [](const std::string& p) { return p.find(":i386") != p.npos; })) {
        std::string flat = readme;
        std::replace(flat.begin(), flat.end(), '\n', ' ');
        EXPECT_NE(flat.find("i386 architecture"), std::string::npos);
    }
}

} // namespace
