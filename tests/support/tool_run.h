#pragma once
// tool_run.h - runs one of the host programs (qnprint, qnsheet) as a user runs it, and keeps what it printed.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

struct ToolRun {
    int exitCode = -1;    // the program's exit status; -1 when it did not start or did not exit by itself
    std::string out;      // what it wrote to stdout
    std::string err;      // and to stderr
};

// Runs the program with the arguments in the folder `where` (made when missing), waits for it and reads back
// both its streams.
ToolRun RunTool(const std::filesystem::path& program, const std::vector<std::string>& args,
                const std::filesystem::path& where);

// The lines of a program's output, without their line ends.
std::vector<std::string> OutputLines(const std::string& text);

// Whether one of the lines is `line`, whole.
bool HasOutputLine(const std::string& text, const std::string& line);

// A fresh folder per test for the programs to run in: their world (a registry file and spool folder of its own)
// and the folder qnsheet saves its pictures and settings in. Removed afterwards.
class ToolRunTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // qnprint with the arguments, in the test's world.
    ToolRun RunQnprint(std::vector<std::string> args);
    // qnsheet with the arguments, in the test's world, saving into out().
    ToolRun RunQnsheet(std::vector<std::string> args);
    // Another program built beside them (a benchmark), with the arguments, in the test's folder.
    ToolRun RunBuiltProgram(const std::string& name, const std::vector<std::string>& args);
    // A script written into the test's folder; its path.
    std::filesystem::path Script(const std::string& name, const std::string& steps);

    std::filesystem::path world() const { return m_folder / "world"; }
    std::filesystem::path out() const { return m_folder / "sheet"; }
    // The folder the project's sources are in (qnsheet's own scripts are there).
    static std::filesystem::path SourceFolder();
    // The folder the host programs are built in.
    static std::filesystem::path ProgramFolder();

    std::filesystem::path m_folder;
};
