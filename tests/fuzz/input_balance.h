#pragma once
// input_balance.h - what each input of a harness keeps of the heap, judged over passes of its corpus and over a
// long fuzzing run.
//
// libFuzzer runs its leak check (a scan of the whole heap) after every input that allocated more blocks than it
// freed, so an input that leaves a block for the next one to free, or a cache that grows a little at every input,
// costs a scan per input and hides a real leak among the false alarms; and heap that inputs keep, in blocks or in
// a buffer that only grows, grows a long fuzzing run until it stops. Once the corpus has run once (what must
// persist is made then), each input is to give back every block it takes, and each further pass over the corpus
// is to end with the heap it began with. Every figure is counted over the inputs' own calls (CountedRun): what
// libFuzzer holds meanwhile (the input in hand, read from its file and copied, its corpus) is not theirs.

#include "support/heap_count.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

// What an input may keep of the heap, on average, in the memory checks: over the counted passes of a balance run
// and over the window of a long run.
inline constexpr long long kKeptBytesPerInput = 256;

// Whether QN_FUZZ_BALANCE_STACKS asks for the call stacks of uneven inputs.
inline constexpr char kBalanceStacksVariable[] = "QN_FUZZ_BALANCE_STACKS";
bool BalanceStacksWanted();

// The input run through the harness, and the world's records of it cleared as after every input, with the heap
// of both counted; the harness's answer in pResult when given. With stacks, an input that keeps blocks or bytes,
// or gives back blocks it did not take, prints where they were taken.
heap::Change CountedRun(int (*harness)(const std::uint8_t*, std::size_t), const std::uint8_t* data, std::size_t size,
                        bool stacks = BalanceStacksWanted(), int* pResult = nullptr);

// The libFuzzer programs note their command line when they start: in the balance run its inputs are named
// there, in the order they run, and the program's name names the harness.
void NoteCommandLine(int argc, char** argv);

// The inputs of passes over a corpus, each pass the same inputs in the same order: a warm pass (pass 0), which
// makes what persists, then counted passes, judged once they are done:
// - an input that takes more or fewer blocks than it gives back in every counted pass is unbalanced; in some
//   passes only, unsteady (the inputs before it were the same each time, so what differed was not of its making);
// - a counted pass whose inputs between them kept blocks or bytes ended with more heap than it began with: each
//   such pass is a finding, naming the inputs that kept some, whatever the inputs did one by one (a buffer that
//   grows at every input takes one block and gives one back each time; a block kept every second input is even
//   in one pass of two when the corpus is odd);
// - a counted pass whose inputs took less than half the blocks they took in the warm pass left work out (a
//   harness that skips what it met before judges nothing of that work), and is a finding. The first input is
//   left out of both sides: in the warm pass it also makes the harness's world, many inputs' worth of blocks.
// Room for every input of every pass is made at the start, so that noting an input takes no heap.
class BalanceJudge {
public:
    BalanceJudge(std::string harness, std::vector<std::string> inputs, int countedPasses);

    // pass 0 for the warm pass, then from 1; input an index of the inputs.
    void Add(int pass, std::size_t input, const heap::Change& change);

    // "harness: pass 1: 30 inputs took 3400 blocks, gave back 3400, kept 0 bytes" ("warm pass" for pass 0).
    std::string PassSummary(int pass) const;
    // The memory check after counted pass `pass`: what the inputs of the counted passes so far kept between them,
    // within kKeptBytesPerInput for each of their inputs. "MEMORY: ..." past the bound, "memory: ..." within it.
    std::string MemoryCheck(int pass) const;
    // "harness: input: unbalanced: ...", "harness: pass N ended with ..." and "harness: pass N did less work ..."
    // lines.
    std::vector<std::string> Findings() const;
    std::vector<std::string> Unsteady() const;

private:
    const heap::Change& At(int pass, std::size_t input) const;
    // The counted passes in which the input took more or fewer blocks than it gave back, each described into
    // counts.
    int UnevenPasses(std::size_t input, std::string& counts) const;
    heap::Change PassTotal(int pass) const;
    // The blocks the pass's inputs took, its first input left out.
    unsigned long long PassWork(int pass) const;

    std::string m_harness;
    std::vector<std::string> m_inputs;
    int m_passes;                          // counted
    std::vector<heap::Change> m_changes;   // pass by pass from the warm pass, input by input
};

// The heap the inputs of one long fuzzing run keep, over a window of the run that starts once its first corpus
// and what persists are made: from the input numbered early to the one numbered later (from 1), the inputs may
// keep kKeptBytesPerInput an input; and what they keep must level off: the window's second half may keep at most
// half what its first half kept, or kLevelledBytesPerInput an input of the half. A store that keeps something for
// every input it has not met before (a cache of job names, a list of the files it saw) keeps as much late as
// early, and at hundreds of inputs a second fills the memory of a run of hours, however little it keeps an input.
class MemoryWindow {
public:
    // What the second half may keep whatever the first kept, 70 KB of a long run's: what the driver and the
    // stand-in make once, at the first input that reaches it (a list written at a first job, a font file opened),
    // reached 19 KB in the harnesses' long runs, where a cache entry of 300 bytes per new job name kept 457 KB.
    static constexpr long long kLevelledBytesPerInput = 16;

    MemoryWindow(long early, long later);

    // After each input, with what its call kept; true for the window's last input, after which Verdict judges.
    bool Add(const heap::Change& change);
    // Two lines: the window's total against its bound and its halves against theirs, each "MEMORY: ..." past its
    // bound and "memory: ..." within it.
    std::vector<std::string> Verdict() const;

private:
    long m_early;
    long m_middle;
    long m_later;
    long m_inputs = 0;
    long long m_kept = 0;   // by every input so far
    long long m_keptAtEarly = 0;
    long long m_keptAtMiddle = 0;
};

} // namespace fuzz
