// input_watchdog.cpp - the limit on one input's time in a libFuzzer program, kept by a thread rather than by
// libFuzzer's alarm signal.
//
// The 32-bit programs run under a user-mode emulator whose return from a signal handler does not give the
// interrupted code its state back: the x87 registers come back empty (a double in flight reads as NaN) and the
// main thread can come back with another thread's TLS base (glibc then takes it for that thread, and a recursive
// mutex it holds deadlocks it). libFuzzer's -timeout raises SIGALRM every timeout/2 + 1 seconds, so an hour's run
// met both. These programs therefore take no signal while they run: the alarm is switched off at the first input,
// and a thread of our own gives up on an input that has run for kInputSeconds by aborting the process, which
// libFuzzer reports as a crash with the input saved among the findings.
//
// The programs are linked with --wrap=LLVMFuzzerTestOneInput, so libFuzzer calls the wrapper below, which times
// the harness's own function, then has the stand-in forget its records of the input (kept, they grow with every
// input) and, for the balance check, counts the heap blocks the input took and gave back.
#include "fuzz/fuzz_world.h"
#include "fuzz/input_balance.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <sys/time.h>
#include <unistd.h>
#include <thread>
#include <vector>

extern "C" int __real_LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

constexpr long kInputSeconds = 60;

using Clock = std::chrono::steady_clock;

// When the running input started, in seconds of the steady clock; -1 between inputs.
std::atomic<long> g_inputStart{-1};

long Now()
{
    return static_cast<long>(std::chrono::duration_cast<std::chrono::seconds>(Clock::now().time_since_epoch()).count());
}

[[noreturn]] void Watch()
{
    for (;;) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const long start = g_inputStart.load();
        if (start >= 0 && Now() - start >= kInputSeconds) {
            std::fprintf(stderr, "==%d== input watchdog: the input has run for %ld s; it is saved as the crash below\n",
                         static_cast<int>(getpid()), Now() - start);
            std::abort();   // libFuzzer's handler for the abort saves the running input
        }
    }
}

void StartWatching()
{
    const itimerval off = {};
    setitimer(ITIMER_REAL, &off, nullptr);   // libFuzzer's alarm, if -timeout asked for one
    std::thread(Watch).detach();
}

// Memory that stays flat in a long fuzzing run: the heap that inputs kept between the kEarlyInputs-th input and
// the kLaterInputs-th, once the first corpus and what persists have been made, judged by fuzz::MemoryWindow.
// A run too short to reach kLaterInputs (the CI's smoke) has the balance run's memory check below.
constexpr long kEarlyInputs = 1000;
constexpr long kLaterInputs = 10000;

void CheckMemoryGrowth(const heap::Change& input)
{
    static fuzz::MemoryWindow window(kEarlyInputs, kLaterInputs);
    if (!window.Add(input))
        return;
    for (const std::string& line : window.Verdict())
        std::fprintf(stderr, "%s\n", line.c_str());
}

// The balance run of tools/run-fuzz: with QN_FUZZ_BALANCE=N, libFuzzer is given the N inputs of the corpus
// kBalancePasses + 1 times over, in the same order, and runs each once. The first pass warms what persists; the
// inputs of every pass are counted, and the passes are judged when the last input is done (BalanceJudge). Its
// memory check, after each counted pass, is what the inputs of the counted passes kept between them.
constexpr int kBalancePasses = 2;

class BalanceRun {
public:
    BalanceRun(std::string harness, long corpus, std::vector<std::string> inputs)
        : m_corpus(corpus), m_judge(std::move(harness), NamesOfOnePass(corpus, std::move(inputs)), kBalancePasses)
    {
    }

    bool Counts() const { return m_inputs >= m_corpus; }

    // After every input.
    void Done(const heap::Change& change)
    {
        const long input = m_inputs++;
        const int pass = static_cast<int>(input / m_corpus);
        const std::size_t index = static_cast<std::size_t>(input % m_corpus);
        if (pass > kBalancePasses)
            return;
        m_judge.Add(pass, index, change);
        if (pass != 0 && (change.Kept() || !change.Even()))
            std::fprintf(stderr, "heap: pass %d: %s\n", pass, heap::Describe(change).c_str());
        if (index + 1 != static_cast<std::size_t>(m_corpus))
            return;
        std::fprintf(stderr, "%s\n", m_judge.PassSummary(pass).c_str());
        if (pass == 0)
            return;
        std::fprintf(stderr, "%s\n", m_judge.MemoryCheck(pass).c_str());
        if (pass != kBalancePasses)
            return;
        for (const std::string& line : m_judge.Unsteady())
            std::fprintf(stderr, "unsteady: %s\n", line.c_str());
        for (const std::string& line : m_judge.Findings())
            std::fprintf(stderr, "UNBALANCED: %s\n", line.c_str());
        std::fprintf(stderr, "balance: judged %ld inputs over %d counted passes\n", m_corpus, kBalancePasses);
    }

private:
    // The first pass's names from the command line's inputs, or their numbers where it did not give them all.
    static std::vector<std::string> NamesOfOnePass(long corpus, std::vector<std::string> inputs)
    {
        inputs.resize(static_cast<std::size_t>(corpus));
        for (long i = 0; i < corpus; ++i)
            if (inputs[static_cast<std::size_t>(i)].empty())
                inputs[static_cast<std::size_t>(i)] = "input " + std::to_string(i + 1);
        return inputs;
    }

    long m_corpus;
    long m_inputs = 0;
    fuzz::BalanceJudge m_judge;
};

std::string g_harness = "harness";
std::vector<std::string> g_commandLineInputs;

// The balance run, when QN_FUZZ_BALANCE names one; null otherwise.
BalanceRun* TheBalanceRun()
{
    static BalanceRun* run = []() -> BalanceRun* {
        const char* value = std::getenv("QN_FUZZ_BALANCE");
        const long corpus = value != nullptr ? std::strtol(value, nullptr, 10) : 0;
        if (corpus <= 0)
            return nullptr;
        fuzz::DoEveryInputWhole();
        return new BalanceRun(g_harness, corpus, g_commandLineInputs);
    }();
    return run;
}

} // namespace

namespace fuzz {

void NoteCommandLine(int argc, char** argv)
{
    if (argc > 0) {
        std::string name = argv[0];
        name = name.substr(name.find_last_of('/') + 1);
        g_harness = name.substr(0, name.rfind("_fuzz"));
    }
    for (int i = 1; i < argc; ++i)
        if (argv[i][0] != '-')
            g_commandLineInputs.emplace_back(argv[i]);
}

} // namespace fuzz

extern "C" int __wrap_LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static std::once_flag started;
    std::call_once(started, StartWatching);
    BalanceRun* balance = TheBalanceRun();
    const bool counted = balance != nullptr && balance->Counts();
    g_inputStart.store(Now());
    int result = 0;
    const heap::Change change =
        fuzz::CountedRun(__real_LLVMFuzzerTestOneInput, data, size, counted && fuzz::BalanceStacksWanted(), &result);
    g_inputStart.store(-1);
    if (balance != nullptr)
        balance->Done(change);
    else   // a balance run's passes are judged whole; a window of them would take its warm pass for growth
        CheckMemoryGrowth(change);
    return result;
}
