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

// The text of each stack: a line "    function file:line" per function, innermost first, as far out as the test
// or harness (the test framework, the fuzzer and the start of the process are left off). Each module file is
// read once for all the stacks. A call that cannot be named reads "    ?? (file+0xoffset)".
std::vector<std::string> NameStacks(const std::vector<const PlacedStack*>& stacks);

} // namespace heap
