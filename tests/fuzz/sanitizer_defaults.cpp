// sanitizer_defaults.cpp - the address sanitizer's defaults in the libFuzzer programs (not in the replay tests),
// and libFuzzer's leak detection matched to the sanitizer's; the command line noted for the balance run.
//
// By default every allocation and every free records its call stack, for the report of a later use of the block.
// Under the emulator the unwinding and storing of those stacks took a fifth of each input's time, as the driver
// allocates at every call. A finding's report still shows where the fault happened; its minimised input, checked
// in under regressions/, replays in the test build (fuzz_replay_<name>) with the full stacks. A run asked for the
// stacks of what uneven inputs keep (QN_FUZZ_BALANCE_STACKS) keeps the sanitizer's default, as those stacks are
// the allocations' own. Options given in ASAN_OPTIONS still win over these.
#include "fuzz/input_balance.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

// Whether the process's environment names the variable. The sanitizer asks for its defaults before the C
// library has set up the environment (getenv answers nothing yet), before its shadow memory is mapped (code it
// checks would fault) and before its own calls are ready (the C library's read is the sanitizer's). So the
// environment is read as the sanitizer reads it, from the kernel with bare system calls, by code left
// unchecked and uncounted.
__attribute__((no_sanitize("address", "undefined", "coverage"))) static bool IsInEnvironment(const char* name)
{
    static char environment[1 << 16];   // each "name=value" ended by a zero; what does not fit is not seen
    const long fd = syscall(SYS_open, "/proc/self/environ", O_RDONLY);
    if (fd < 0)
        return false;
    long size = 0;
    while (size < static_cast<long>(sizeof environment) - 1) {
        const long got = syscall(SYS_read, fd, environment + size, sizeof environment - 1 - size);
        if (got <= 0)
            break;
        size += got;
    }
    syscall(SYS_close, fd);
    for (long at = 0; at < size;) {
        long i = 0;
        while (name[i] != '\0' && environment[at + i] == name[i])
            ++i;
        if (name[i] == '\0' && environment[at + i] == '=')
            return true;
        while (environment[at] != '\0')
            ++at;
        ++at;
    }
    return false;
}

extern "C" __attribute__((visibility("default"))) const char* __asan_default_options()
{
    return IsInEnvironment(fuzz::kBalanceStacksVariable) ? "" : "malloc_context_size=0";
}

// libFuzzer runs every input that allocated more than it freed a second time and then asks the sanitizer's leak
// checker. With that checker off (under the emulator it is: run-i386 sets detect_leaks=0), the check finds
// nothing and the second run only halves the rate: many inputs allocate more than they free without leaking (a
// registry value left for the next input to clear, a cache filled once). So when ASAN_OPTIONS switches the checker off, the program starts with
// -detect_leaks=0, which a -detect_leaks on the command line still overrides.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::NoteCommandLine(*argc, *argv);
    const char* options = std::getenv("ASAN_OPTIONS");
    const char* last = nullptr;
    for (const char* at = options; at != nullptr && (at = std::strstr(at, "detect_leaks=")) != nullptr; ++at)
        last = at;
    if (last == nullptr || last[std::strlen("detect_leaks=")] != '0')
        return 0;
    static char flag[] = "-detect_leaks=0";
    static std::vector<char*> args;
    args.assign(*argv, *argv + *argc);
    args.insert(args.begin() + 1, flag);
    args.push_back(nullptr);
    *argc = static_cast<int>(args.size()) - 1;
    *argv = args.data();
    return 0;
}

// libFuzzer takes the values it puts into inputs from comparisons of four and eight bytes; those of one and two
// bytes feed only its value profile, which these runs leave off. Their callbacks cost as much as the others'
// (under the emulator a call and its return are each a lookup of translated code), so the driver's modules and
// the programs are linked to these empty ones instead. A run with -use_value_profile=1 gets no profile of them.
extern "C" {
__attribute__((visibility("default"), no_sanitize("coverage")))
void __wrap___sanitizer_cov_trace_cmp1(std::uint8_t, std::uint8_t) {}
__attribute__((visibility("default"), no_sanitize("coverage")))
void __wrap___sanitizer_cov_trace_const_cmp1(std::uint8_t, std::uint8_t) {}
__attribute__((visibility("default"), no_sanitize("coverage")))
void __wrap___sanitizer_cov_trace_cmp2(std::uint16_t, std::uint16_t) {}
__attribute__((visibility("default"), no_sanitize("coverage")))
void __wrap___sanitizer_cov_trace_const_cmp2(std::uint16_t, std::uint16_t) {}
}
