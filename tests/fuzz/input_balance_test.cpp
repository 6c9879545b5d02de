// input_balance_test.cpp - the judging of the balance run and of a long run's memory, fed made-up figures: each
// case is what a sound tree or a known fault gives, and what the judge must say of it.
#include "fuzz/input_balance.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

bool AnyStartsWith(const std::vector<std::string>& lines, const std::string& start)
{
    for (const std::string& line : lines)
        if (line.rfind(start, 0) == 0)
            return true;
    return false;
}

// An input that gives back every block it takes.
heap::Change Even(unsigned long blocks)
{
    return {blocks, blocks, 0};
}

TEST(BalanceJudge, FindsACountedPassThatLeavesWorkOut)
{
    struct Case {
        const char* what;
        unsigned long firstWarm;     // blocks of the first input in the warm pass, which makes the world
        unsigned long warm;          // blocks of every later input in the warm pass
        unsigned long counted;       // blocks of every input in a counted pass
        bool leftOut;
    };
    const Case cases[] = {
        {"the same work",                                       40000, 3000, 3000, false},
        {"caches the warm pass made",                            40000, 3000, 2200, false},
        {"exactly half",                                         40000, 3000, 1500, false},
        {"just under half",                                      40000, 3000, 1499, true },
        {"a job skipped where the harness met its like",         40000, 3000,  150, true },
        {"a world made by the first input only",               900000,  100,  100, false},
    };
    constexpr std::size_t kInputs = 8;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fuzz::BalanceJudge judge("h", std::vector<std::string>(kInputs, "in"), 2);
        for (std::size_t i = 0; i < kInputs; ++i) {
            judge.Add(0, i, Even(i == 0 ? c.firstWarm : c.warm));
            judge.Add(1, i, Even(c.counted));
            judge.Add(2, i, Even(c.counted));
        }
        const std::vector<std::string> findings = judge.Findings();
        EXPECT_EQ(AnyStartsWith(findings, "h: pass 1 did less work than the warm pass"), c.leftOut) << Joined(findings);
        EXPECT_EQ(AnyStartsWith(findings, "h: pass 2 did less work than the warm pass"), c.leftOut) << Joined(findings);
        EXPECT_EQ(findings.size(), c.leftOut ? 2u : 0u) << Joined(findings);
    }
}

TEST(BalanceJudge, MemoryCheckCountsWhatTheInputsKept)
{
    struct Case {
        const char* what;
        long long keptPerInput;    // by every input of both counted passes
        long long keptFirstPass;   // besides, by the first input of the first counted pass
        bool overAfterPass1;
        bool overAfterPass2;
    };
    const Case cases[] = {
        {"nothing kept",                0,    0, false, false},
        {"300 bytes an input",        300,    0, true,  true },
        {"the bound itself",          256,    0, false, false},
        {"1500 bytes kept once",        0, 1500, true,  false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fuzz::BalanceJudge judge("h", {"a", "b", "c", "d"}, 2);
        for (std::size_t i = 0; i < 4; ++i) {
            judge.Add(0, i, {100, 100, 50000});   // what the warm pass makes is not counted
            judge.Add(1, i, {100, 100, c.keptPerInput + (i == 0 ? c.keptFirstPass : 0)});
            judge.Add(2, i, {100, 100, c.keptPerInput});
        }
        const long long kept1 = 4 * c.keptPerInput + c.keptFirstPass;
        const long long kept2 = kept1 + 4 * c.keptPerInput;
        EXPECT_EQ(judge.MemoryCheck(1), std::string(c.overAfterPass1 ? "MEMORY:" : "memory:") + " the inputs kept " +
                                            std::to_string(kept1) +
                                            " bytes of heap over 1 counted passes of 4 inputs (bound: 1024)");
        EXPECT_EQ(judge.MemoryCheck(2), std::string(c.overAfterPass2 ? "MEMORY:" : "memory:") + " the inputs kept " +
                                            std::to_string(kept2) +
                                            " bytes of heap over 2 counted passes of 4 inputs (bound: 2048)");
    }
}

// A window of 10 inputs to 210, halves of 100 inputs: per input of each half what the inputs keep.
TEST(MemoryWindow, FindsGrowthThatDoesNotLevelOff)
{
    struct Case {
        const char* what;
        long long before;   // bytes kept by each input before the window (not judged)
        long long first;    // by each input of its first half
        long long second;   // by each input of its second half
        bool overBound;     // past kKeptBytesPerInput
        bool notLevelled;
    };
    const Case cases[] = {
        {"flat",                                       4000,    0,    0, false, false},
        {"noise",                                         0,   12,   16, false, false},
        {"a cache that fills, then stops",                0,  200,    0, false, false},
        {"a cache that fills, then slows",                0,  200,  100, false, false},
        {"a store of every new name",                     0,  100,  100, false, true },
        {"a store that slows too little",                 0,  100,   51, false, true },
        {"growth that starts late",                       0,    0,   40, false, true },
        {"a leak of 300 bytes an input",                  0,  300,  300, true,  true },
        {"given back early, then growing",                0, -500,   30, false, true },
        {"a cache that fills fast, then stops",           0,  600,    0, true,  false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fuzz::MemoryWindow window(10, 210);
        bool last = false;
        for (long input = 1; input <= 210; ++input) {
            const long long kept = input <= 10 ? c.before : input <= 110 ? c.first : c.second;
            EXPECT_FALSE(last) << "the window ended before input " << input;
            last = window.Add({1, 0, kept});
        }
        EXPECT_TRUE(last) << "the window's last input was the 210th";
        const std::vector<std::string> verdict = window.Verdict();
        ASSERT_EQ(verdict.size(), 2u);
        EXPECT_EQ(verdict[0].rfind("MEMORY:", 0) == 0, c.overBound) << verdict[0];
        EXPECT_EQ(verdict[1].rfind("MEMORY:", 0) == 0, c.notLevelled) << verdict[1];
    }
}

TEST(MemoryWindow, SaysWhatEachHalfKept)
{
    fuzz::MemoryWindow window(1000, 10000);
    for (long input = 1; input <= 10000; ++input)
        window.Add({1, 0, input <= 1000 ? 4096 : 100});
    EXPECT_EQ(Joined(window.Verdict()),
              "memory: inputs kept 878 KB of heap from input 1000 to input 10000 (bound: 2250 KB)\n"
              "MEMORY: inputs kept 439 KB from input 1000 to input 5500, then 439 KB to input 10000 (bound: 219 KB: "
              "half the first, or 16 bytes an input; growth that does not level off fills a long run)\n");
}

} // namespace
