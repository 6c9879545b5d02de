#pragma once
// heap_left.h - whether a run gave back the heap it took, for the tests that run jobs side by side: the
// sanitizer's leak checker does not run under the emulator, and a block the driver keeps reachable is no leak to
// it anyway. Counted from once the same work has run alone: the first job and sheet of a process make what
// persists (fonts, modules, caches).

#include "support/heap_count.h"
#include "support/host_records.h"

#include <string>

class HeapLeft {
public:
    // The hooks go in now, if nothing put them in before: the modules unmapped from here on are remembered, so
    // that a block taken through one of them before the count began, and given back in it, is told by where.
    HeapLeft() { heap::Now(); }

    // Counts from here. The stand-in's records are forgotten first (they grow with every job), and the blocks
    // taken are tracked so that a failure can say where the ones kept were taken.
    void Start()
    {
        ForgetHostRecords();
        heap::MakeRoomForExitHandlers();
        heap::TrackBlocks(true);
        m_start = heap::Now();
        m_started = true;
    }

    // Empty when the run since Start kept no block and no byte (or nothing can be counted, or it did not
    // start); otherwise what it kept and where.
    std::string Kept()
    {
        if (!m_started || !heap::Counted())
            return {};
        m_started = false;
        ForgetHostRecords();
        const heap::Change change = heap::Since(m_start);
        if (change.Blocks() <= 0 && change.bytes <= 0) {
            heap::TrackBlocks(false);
            return {};
        }
        return "heap left behind: " + heap::Describe(change) + "\n" + heap::TrackedStacks();
    }

private:
    heap::Totals m_start;
    bool m_started = false;
};
