#pragma once
// heap_count.h - the heap blocks the process took and gave back, and the bytes it holds, counted through the
// address sanitizer's allocation hooks: they see every block of every thread, whether or not the sanitizer's
// leak checker runs (it cannot under the emulator). The fuzz programs judge each input by them, and the tests
// that run jobs side by side judge a whole run; where the build has no sanitizer nothing is counted.

#include <cstddef>
#include <string>

namespace heap {

// Whether this build can count (it runs under the address sanitizer).
bool Counted();

// What the process took and gave back since the hooks went in, which the first call of any function here does:
// blocks taken (malloc, new, the allocation half of realloc), blocks given back, and the bytes of the blocks
// still held. A block taken before the hooks and freed after lowers the bytes.
struct Totals {
    unsigned long taken = 0;
    unsigned long given = 0;
    long long bytes = 0;
};
Totals Now();

// The change between two readings: what was taken and given back between them, and the bytes held at the later
// less those held at the earlier.
struct Change {
    unsigned long taken = 0;
    unsigned long given = 0;
    long long bytes = 0;

    bool Even() const { return taken == given; }
    long Blocks() const { return static_cast<long>(taken - given); }   // kept, or (below 0) given back
    bool Kept() const { return bytes > 0 || Blocks() > 0; }
};
Change Between(const Totals& before, const Totals& after);
inline Change Since(const Totals& before)
{
    return Between(before, Now());
}

// Makes room, before a count begins, in the C library's list of exit handlers for those the counted code
// registers, so that the list takes no block while it runs. A module registers the destructors of its static
// objects each time it is mapped and withdraws them as it is unmapped; but the sanitizer's interceptor registers
// a handler of its own with each one, which stays, and the list takes a block of 32 slots now and then. Which
// run takes it depends on how many modules the process mapped before, not on what that run keeps.
void MakeRoomForExitHandlers();

// With tracking on, the blocks taken and not yet given back, and the first blocks given back that were taken
// while tracking was off, are noted without a block of their own (the hooks run inside the allocator), to be
// told by where they were taken: a call stack each, with how many blocks were taken there.
void TrackBlocks(bool on);
// The stacks of what tracking noted, each call as "function file:line" (a function inlined there on a line of
// its own before it), from the allocation out to the test or harness; tracking is off from then on. The stacks
// that pass through a module the stand-in unmaps while tracking are tied to its file just before it goes, so
// that its calls are named all the same. So are those of the blocks taken before tracking began through a module
// the stand-in has unmapped since the hooks went in: where each module lay is remembered as it goes.
std::string TrackedStacks();

// "N blocks taken, M given back, B bytes kept" for a report.
std::string Describe(const Change& change);

} // namespace heap
