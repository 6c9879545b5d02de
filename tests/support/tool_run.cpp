// tool_run.cpp - a host program run with its streams caught in files, so a long output never blocks it.
#include "support/tool_run.h"

#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>

// Passed to posix_spawn so the child inherits this process's environment.
extern char** environ;

namespace {

std::string ReadWhole(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

ToolRun RunTool(const std::filesystem::path& program, const std::vector<std::string>& args,
                const std::filesystem::path& where)
{
    ToolRun run;
    std::error_code ec;
    std::filesystem::create_directories(where, ec);
    const std::filesystem::path outFile = where / "tool.stdout";
    const std::filesystem::path errFile = where / "tool.stderr";
    std::vector<std::string> words = {program.string()};
    words.insert(words.end(), args.begin(), args.end());
    // argv points into the buffers of words, so words must outlive the posix_spawn call.
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // File actions run in order, so both opens resolve a relative `where` before the chdir below.
    // O_TRUNC drops the last run's output.
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addchdir_np(&actions, where.c_str());
    pid_t pid = 0;
    const int started = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // A failed start returns exitCode -1 with both texts empty, and reads no stale files.
    if (started != 0)
        return run;
    int status = 0;
    // A child ended by a signal keeps exitCode -1, yet its streams are still read back.
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    run.out = ReadWhole(outFile);
    run.err = ReadWhole(errFile);
    return run;
}

std::vector<std::string> OutputLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

bool HasOutputLine(const std::string& text, const std::string& line)
{
    for (const std::string& candidate : OutputLines(text))
        if (candidate == line)
            return true;
    return false;
}

void ToolRunTest::SetUp()
{
    const char* tmp = std::getenv("TMPDIR");
    // mkdtemp replaces the XXXXXX in place, so pattern then holds the folder it made.
    std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/qntool.XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    m_folder = pattern;
}

void ToolRunTest::TearDown()
{
    std::error_code ec;
    std::filesystem::remove_all(m_folder, ec);
}

ToolRun ToolRunTest::RunQnprint(std::vector<std::string> args)
{
    // Prepended, so the test's own arguments follow the world option.
    args.insert(args.begin(), {"--world", world().string()});
    return RunTool(QN_QNPRINT, args, m_folder);
}

ToolRun ToolRunTest::RunQnsheet(std::vector<std::string> args)
{
    // Both the world and the output folder lie inside m_folder, so TearDown removes everything
    // qnsheet saved.
    args.insert(args.begin(), {"--world", world().string(), "--out", out().string()});
    return RunTool(QN_QNSHEET, args, m_folder);
}

ToolRun ToolRunTest::RunBuiltProgram(const std::string& name, const std::vector<std::string>& args)
{
    return RunTool(ProgramFolder() / name, args, m_folder);
}

std::filesystem::path ToolRunTest::Script(const std::string& name, const std::string& steps)
{
    const std::filesystem::path file = m_folder / name;
    std::ofstream(file) << steps;
    return file;
}

std::filesystem::path ToolRunTest::SourceFolder()
{
    return std::filesystem::path(QN_TOOLS_SOURCE_DIR);
}

std::filesystem::path ToolRunTest::ProgramFolder()
{
    // Programs built beside qnprint are found through qnprint's own path.
    return std::filesystem::path(QN_QNPRINT).parent_path();
}
