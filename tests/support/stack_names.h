#pragma once
// stack_names.h - the names of the calls in the call stacks the sanitizer recorded, for the heap count's report
// of where kept blocks were taken: each call's function, file and line, and the functions inlined there.
//
// A call is placed first, while its module is mapped: the module's host file and the call's offset in it. It is
// named from that file's debug information later, whether or not the module is still mapped by then. The
// stand-in maps and unmaps the driver's modules as LoadLibraryW and FreeLibrary are called, and the sanitizer's
// own names cannot follow: the test build's knows only the modules mapped when it first named a call (a module
// mapped later, even at the same address, is unknown to it or taken for the one that was there).
//
// What these take of the heap is the report's, not the counted code's: the heap count calls them only while it
// leaves its own thread's blocks out.

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace heap {

// Where a call lies: its module's host file (empty when it lies in none) and its offset there; and its address,
// which names it only while that module stays mapped.
struct CallPlace {
    std::uintptr_t call = 0;
    std::string module;
    std::uintptr_t offset = 0;

    auto operator<=>(const CallPlace&) const = default;
};
using PlacedStack = std::vector<CallPlace>;

// The calls that the return addresses of a recorded stack return from, placed as the process is mapped now;
// the first address (the allocator's own) is left out.
PlacedStack PlaceCalls(void* const* returnAddresses, std::size_t count);

// A module that was unmapped: the addresses [begin, end) it occupied, the address its offsets count from, and
// its host file with the links on the way resolved, so that it still names the file once the world that
// linked the file is gone.
struct UnmappedModule {
    std::uintptr_t begin = 0;
    std::uintptr_t end = 0;
    std::uintptr_t base = 0;
    std::string file;

    auto operator<=>(const UnmappedModule&) const = default;
};

// The module mapped at [begin, end) now, as it will be remembered once unmapped; its file is empty when the
// sanitizer knows of no module there.
UnmappedModule DescribeModule(std::uintptr_t begin, std::uintptr_t end);

// The same for a stack recorded at a time not known, as that of a block taken before tracking began: a call
// lies in whichever module lay at its address then, the one there now or one unmapped since. Each call is
// placed where every module that has lain at its address (the one there now and the unmapped ones) places it
// alike: one file at one offset. A call they place differently is placed in no module.
PlacedStack PlaceCallsOfAnyTime(void* const* returnAddresses, std::size_t count,
                                const std::set<UnmappedModule>& unmapped);

// The text of each stack: a line "    function file:line" per function, innermost first, as far out as the test
// or harness (the test framework, the fuzzer and the start of the process are left off). Each module file is
// read once for all the stacks. A call that cannot be named reads "    ?? (file+0xoffset)".
std::vector<std::string> NameStacks(const std::vector<const PlacedStack*>& stacks);

} // namespace heap
