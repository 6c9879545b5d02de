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
#include <string_view>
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
    {"--script /tmp/move.txt --fault registry-write:1+",
     "shown: box \"Settings Library\" \"The changes to the library could not be stored: the library's list of sets in "
     "your user settings could not be written. The sets keep the order and comments they had, and none was added or "
     "removed.\" 0x00000030 owner dialog 2560"},
    {"--library --fault registry-write:1+ --fault-from start",
     "shown: box \"Settings Library\" \"The settings library cannot be opened now: its list of sets in your user "
     "settings cannot be written. Its sets of settings are kept; try again later.\" 0x00000030 owner dialog 100"},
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

// The command with each of the README's own paths under /tmp moved into `folder`. Such a path is a word that begins
// with /tmp/: at the start of the command, or after a blank, a quote, a redirection or the `=` of an option's value.
// A /tmp/ inside a longer path (/var/tmp/x, a clone that lies under /tmp) is not the README's and stays.
std::string MoveReadmeTmpPaths(const std::string& command, const std::string& folder)
{
    static constexpr std::string_view kTmp = "/tmp/";
    static constexpr std::string_view kWordStarts = " \t'\"<>=";
    std::string moved;
    std::size_t from = 0;
    for (std::size_t at = command.find(kTmp); at != std::string::npos; at = command.find(kTmp, at + 1)) {
        if (at != 0 && kWordStarts.find(command[at - 1]) == std::string_view::npos)
            continue;
        moved.append(command, from, at - from).append(folder).append("/");
        from = at + kTmp.size();
    }
    return moved.append(command, from);
}

// The command as it runs here: the README's /tmp paths in `tmpFolder`, the programs of `programFolder` for the
// release build's, and `make demo` as the Makefile runs it. The /tmp paths are moved first: the program folder
// may itself lie under /tmp.
std::string CommandAsRunHere(const std::string& command, const std::string& programFolder,
                             const std::string& tmpFolder)
{
    const std::string bin = programFolder + "/";
    std::string here = MoveReadmeTmpPaths(command, tmpFolder);
    here = std::regex_replace(here, std::regex("build/release/bin/"), bin);
    static const std::regex demo(R"re(^make demo(?: DEMO_OPTIONS="([^"]*)")?\s*(#.*)?$)re");
    std::smatch options;
    if (std::regex_match(here, options, demo))
        here = bin + "qnprint --world out/world " + options[1].str();
    return here;
}

TEST(ReadmeCommandHere, MovesOnlyTheReadmesOwnTmpPaths)
{
    // A clone under /tmp whose path holds /tmp/ again: none of it is the README's.
    const std::string bin = "/tmp/ci.1/tmp/p/build/test/bin";
    const std::string tmp = "/tmp/qntool.A";
    struct Case {
        std::string readme;
        std::string here;
    };
    const Case cases[] = {
        {"/tmp/s.txt", tmp + "/s.txt"},
        {"build/release/bin/qnsheet --script /tmp/s.txt | grep 'help '",
         bin + "/qnsheet --script " + tmp + "/s.txt | grep 'help '"},
        {"printf 'a\\n' > /tmp/s.txt", "printf 'a\\n' > " + tmp + "/s.txt"},
        {"cat >/tmp/a </tmp/b 2>/tmp/c", "cat >" + tmp + "/a <" + tmp + "/b 2>" + tmp + "/c"},
        {"cat \"/tmp/a b\" '/tmp/c'\t/tmp/d", "cat \"" + tmp + "/a b\" '" + tmp + "/c'\t" + tmp + "/d"},
        {"build/release/bin/qnsheet --out=/tmp/o", bin + "/qnsheet --out=" + tmp + "/o"},
        {"ls /var/tmp/x ./tmp/y tmp/z ~/tmp/w /tmp/tmp/v", "ls /var/tmp/x ./tmp/y tmp/z ~/tmp/w " + tmp + "/tmp/v"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.readme);
        EXPECT_EQ(CommandAsRunHere(c.readme, bin, tmp), c.here);
    }
}

class ReadmeExamples : public ToolRunTest {};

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
        // The test build's programs for the release build's, the test's folder for /tmp.
        const std::string here = CommandAsRunHere(command, ProgramFolder().string(), m_folder.string());
        const ToolRun result = RunTool("/bin/bash", {"-o", "pipefail", "-c", here}, m_folder);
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
