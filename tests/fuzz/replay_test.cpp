// replay_test.cpp - a harness run over its checked-in seeds and the minimised inputs of every finding fixed so
// far, in the ordinary sanitized build: what once crashed or broke a promise must stay mended. A broken promise
// aborts the program, so the input in hand is named on stderr before it runs.
#include "fuzz/fuzz_world.h"
#include "fuzz/input_balance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

std::vector<std::filesystem::path> InputsIn(const char* folder)
{
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().filename().string()[0] != '.')
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// Every input is run again here, and what it keeps counted: none may leave its work out for having met it before.
[[maybe_unused]] const bool g_everyInputWhole = (fuzz::DoEveryInputWhole(), true);

// One input as a fuzz program runs it: the harness, then the stand-in's records of it forgotten.
void RunInput(const std::vector<std::uint8_t>& bytes)
{
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    fuzz::ClearRecords();
}

std::vector<std::uint8_t> BytesOf(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Replay(const char* folder)
{
    for (const auto& file : InputsIn(folder)) {
        std::fprintf(stderr, "replaying %s\n", file.c_str());
        RunInput(BytesOf(file));
    }
}

// Once every input has run (as libFuzzer runs its corpus first), each input gives back every block it takes, and
// a pass over them all ends with the heap it began with: a fuzzing run's leak check is then left for the inputs
// that really leak, and a long run stays flat. That pass does each input's whole work, taking at least half the
// blocks the first one took. The test comes first in the program and runs as a test group of its own, so that
// its first pass is the harness's first meeting with the inputs: after another test, a harness that leaves out
// what it met before would do as little there as in the pass judged. QN_FUZZ_BALANCE_STACKS=1 prints where the
// blocks an uneven input kept were taken, and where those it gave back that an earlier input took were.
TEST(FuzzBalance, EachInputGivesBackWhatItTakes)
{
    if (!heap::Counted())
        GTEST_SKIP() << "blocks are counted through the address sanitizer's hooks, and this build has none";
    std::vector<std::filesystem::path> inputs = InputsIn(QN_FUZZ_SEEDS);
    const auto regressions = InputsIn(QN_FUZZ_REGRESSIONS);
    inputs.insert(inputs.end(), regressions.begin(), regressions.end());
    ASSERT_FALSE(inputs.empty());
    std::vector<std::string> names;
    for (const auto& file : inputs)
        names.push_back(file.filename().string());
    fuzz::BalanceJudge judge(QN_FUZZ_HARNESS, names, 1);
    for (int pass = 0; pass <= 1; ++pass)
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            const std::vector<std::uint8_t> bytes = BytesOf(inputs[i]);
            judge.Add(pass, i, fuzz::CountedRun(LLVMFuzzerTestOneInput, bytes.data(), bytes.size(),
                                                /*stacks=*/pass != 0 && fuzz::BalanceStacksWanted()));
        }
    std::string findings;
    for (const std::string& line : judge.Findings())
        findings += line + "\n";
    EXPECT_EQ(findings, "") << judge.PassSummary(0) << "\n" << judge.PassSummary(1);
}

TEST(FuzzReplay, SeedsRunClean)
{
    const auto seeds = InputsIn(QN_FUZZ_SEEDS);
    EXPECT_FALSE(seeds.empty()) << "every harness has a seed corpus: " << QN_FUZZ_SEEDS;
    Replay(QN_FUZZ_SEEDS);
}

TEST(FuzzReplay, FixedFindingsStayFixed)
{
    Replay(QN_FUZZ_REGRESSIONS);
}

} // namespace
