#pragma once
// input_balance.h - counts the heap blocks that one input takes and gives back.
//
// libFuzzer runs its leak check (a scan of the whole heap) after every input that allocated more blocks than it
// freed, so an input that leaves a block for the next one to free, or a cache that grows a little at every input,
// costs a scan per input and hides a real leak among the false alarms. Each input after the first is to give back
// exactly what it took; what must persist is made before the first input.

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

struct HeapCount {
    unsigned long taken = 0;   // blocks allocated (malloc, new, the allocation half of realloc)
    unsigned long given = 0;   // blocks freed
    bool Even() const { return taken == given; }
};

// Whether this build can count blocks (it runs under the address sanitizer, whose hooks see every block).
bool HeapCountAvailable();

// Counts every allocation and free of the process, any thread, from now until StopHeapCount.
void StartHeapCount();
HeapCount StopHeapCount();

// The input run through the harness, and the world's records of it cleared as after every input, with the
// blocks of both counted.
HeapCount CountedRun(int (*harness)(const std::uint8_t*, std::size_t), const std::uint8_t* data, std::size_t size);

// The bytes of the blocks allocated since the first call and not yet freed (less, where a block made before the
// first call was freed since): compare two readings. The sanitizer's quarantine of freed blocks is not counted.
long long LiveHeapBytes();

// "harness: input: N blocks taken, M given back" for a report.
std::string Unbalanced(const std::string& harness, const std::string& input, const HeapCount& count);

} // namespace fuzz
