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
#include <sys/time.h>
#include <unistd.h>
#include <thread>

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

// Memory that stays flat: the live heap after kLaterInputs inputs is within kGrowthBound of the heap after
// kEarlyInputs, once the corpus and what persists have been made. What an input leaves reachable would grow a
// long-running process the same way. Reported as "MEMORY:" when it grew past the bound, "memory:" otherwise.
constexpr long kEarlyInputs = 1000;
constexpr long kLaterInputs = 10000;
constexpr std::size_t kGrowthBound = 16u << 20;

void CheckMemoryGrowth()
{
    static long inputs = 0;
    static long long early = 0;
    if (inputs++ == 0)
        fuzz::LiveHeapBytes();   // from the first input on, every block is counted
    if (inputs == kEarlyInputs)
        early = fuzz::LiveHeapBytes();
    if (inputs != kLaterInputs)
        return;
    const long long grown = fuzz::LiveHeapBytes() - early;
    std::fprintf(stderr, "%s live heap grew %lld KB from input %ld to input %ld (bound: %zu KB)\n",
                 grown > static_cast<long long>(kGrowthBound) ? "MEMORY:" : "memory:", grown / 1024, kEarlyInputs,
                 kLaterInputs, kGrowthBound >> 10);
}

// The balance check of tools/run-fuzz: with QN_FUZZ_BALANCE=N, the inputs after the first N (the corpus run once
// to warm what persists) are counted, and one that does not give back every block it took is reported.
long BalanceWarmInputs()
{
    const char* value = std::getenv("QN_FUZZ_BALANCE");
    return value != nullptr ? std::strtol(value, nullptr, 10) : -1;
}

} // namespace

extern "C" int __wrap_LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static std::once_flag started;
    std::call_once(started, StartWatching);
    static const long warmInputs = BalanceWarmInputs();
    static long inputs = 0;
    const bool counted = warmInputs >= 0 && inputs++ >= warmInputs;
    if (counted)
        fuzz::StartHeapCount();
    g_inputStart.store(Now());
    const int result = __real_LLVMFuzzerTestOneInput(data, size);
    fuzz::ClearRecords();
    g_inputStart.store(-1);
    if (counted) {
        const fuzz::HeapCount count = fuzz::StopHeapCount();
        if (!count.Even())
            std::fprintf(stderr, "BALANCE: %lu blocks taken, %lu given back\n", count.taken, count.given);
    }
    CheckMemoryGrowth();
    return result;
}
