// input_balance.cpp - an input's heap counted, the passes over a corpus judged, and a long run's window.
#include "fuzz/input_balance.h"
#include "fuzz/fuzz_world.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace fuzz {

// The variable is read once, at the first call, and the answer is kept for the rest of the
// process; setting it later changes nothing.
bool BalanceStacksWanted()
{
    static const bool wanted = std::getenv(kBalanceStacksVariable) != nullptr;
    return wanted;
}

heap::Change CountedRun(int (*harness)(const std::uint8_t*, std::size_t), const std::uint8_t* data, std::size_t size,
                        bool stacks, int* pResult)
{
    // Tracking starts before the first total is taken and stops only after the stacks are printed,
    // so it spans both the harness call and ClearRecords.
    if (stacks)
        heap::TrackBlocks(true);
    const heap::Totals before = heap::Now();
    const int result = harness(data, size);
    if (pResult != nullptr)
        *pResult = result;
    ClearRecords();
    const heap::Change change = heap::Since(before);
    if (stacks) {
        if (change.Kept() || !change.Even())
            std::fprintf(stderr, "%s", heap::TrackedStacks().c_str());
        heap::TrackBlocks(false);
    }
    return change;
}

// Room is made here for the warm pass plus each counted pass: 30 inputs and 2 counted passes make
// 90 changes, so Add never takes heap.
BalanceJudge::BalanceJudge(std::string harness, std::vector<std::string> inputs, int countedPasses)
    : m_harness(std::move(harness)), m_inputs(std::move(inputs)), m_passes(countedPasses),
      m_changes(m_inputs.size() * static_cast<std::size_t>(countedPasses + 1))
{
}

void BalanceJudge::Add(int pass, std::size_t input, const heap::Change& change)
{
    // A pass or input out of range is dropped without a word.
    if (pass < 0 || pass > m_passes || input >= m_inputs.size())
        return;
    // The changes sit pass by pass, input by input: with 30 inputs, pass 2's input 4 is slot 64.
    m_changes[static_cast<std::size_t>(pass) * m_inputs.size() + input] = change;
}

const heap::Change& BalanceJudge::At(int pass, std::size_t input) const
{
    // There is no bounds check here; every caller keeps pass within 0 to m_passes.
    return m_changes[static_cast<std::size_t>(pass) * m_inputs.size() + input];
}

heap::Change BalanceJudge::PassTotal(int pass) const
{
    heap::Change total;
    for (std::size_t i = 0; i < m_inputs.size(); ++i) {
        total.taken += At(pass, i).taken;
        total.given += At(pass, i).given;
        total.bytes += At(pass, i).bytes;
    }
    return total;
}

unsigned long long BalanceJudge::PassWork(int pass) const
{
    unsigned long long taken = 0;
    // The loop starts at 1, so the first input is left out; in the warm pass that input also makes
    // the world.
    for (std::size_t i = 1; i < m_inputs.size(); ++i)
        taken += At(pass, i).taken;
    return taken;
}

std::string BalanceJudge::PassSummary(int pass) const
{
    const heap::Change total = PassTotal(pass);
    return m_harness + ": " + (pass == 0 ? std::string("warm pass") : "pass " + std::to_string(pass)) + ": " +
           std::to_string(m_inputs.size()) + " inputs took " + std::to_string(total.taken) + " blocks, gave back " +
           std::to_string(total.given) + ", kept " + std::to_string(total.bytes) + " bytes";
}

std::string BalanceJudge::MemoryCheck(int pass) const
{
    long long kept = 0;
    // Only counted passes are summed, up to pass and at most m_passes. With 30 inputs after pass
    // 2, the bound is 256 * 30 * 2 = 15360 bytes.
    for (int counted = 1; counted <= pass && counted <= m_passes; ++counted)
        kept += PassTotal(counted).bytes;
    const long long bound = kKeptBytesPerInput * static_cast<long long>(m_inputs.size()) * pass;
    return std::string(kept > bound ? "MEMORY:" : "memory:") + " the inputs kept " + std::to_string(kept) +
           " bytes of heap over " + std::to_string(pass) + " counted passes of " + std::to_string(m_inputs.size()) +
           " inputs (bound: " + std::to_string(bound) + ")";
}

int BalanceJudge::UnevenPasses(std::size_t input, std::string& counts) const
{
    int uneven = 0;
    // The warm pass is never looked at; only passes 1 to m_passes can be uneven.
    for (int pass = 1; pass <= m_passes; ++pass)
        if (!At(pass, input).Even()) {
            ++uneven;
            counts += std::string(counts.empty() ? "" : "; ") + "pass " + std::to_string(pass) + ": " +
                      heap::Describe(At(pass, input));
        }
    return uneven;
}

std::vector<std::string> BalanceJudge::Findings() const
{
    std::vector<std::string> findings;
    for (std::size_t i = 0; i < m_inputs.size(); ++i) {
        std::string counts;
        // An input is a finding only when it was uneven in every counted pass. Fewer than that
        // leaves it to Unsteady.
        if (UnevenPasses(i, counts) == m_passes)
            findings.push_back(m_harness + ": " + m_inputs[i] + ": unbalanced: " + counts);
    }
    // A pass as a whole: what its inputs kept between them is what the heap grew by over it.
    constexpr std::size_t kNamed = 10;
    for (int pass = 1; pass <= m_passes; ++pass) {
        const heap::Change total = PassTotal(pass);
        if (!total.Kept())
            continue;
        std::string keepers;
        std::size_t keeping = 0;
        for (std::size_t i = 0; i < m_inputs.size(); ++i) {
            const heap::Change& change = At(pass, i);
            // keeping counts every input that kept something, but only the first ten are named;
            // the rest are reported as the number in more.
            if (change.Kept() && keeping++ < kNamed)
                keepers += (keepers.empty() ? "" : ", ") + m_inputs[i] + " (" + std::to_string(change.bytes) +
                           " bytes, " + std::to_string(change.Blocks()) + " blocks)";
        }
        const std::size_t more = keeping > kNamed ? keeping - kNamed : 0;
        findings.push_back(m_harness + ": pass " + std::to_string(pass) + " ended with " +
                           std::to_string(total.bytes) + " bytes in " + std::to_string(total.Blocks()) +
                           " blocks more than it began with; kept by: " + keepers +
                           (more != 0 ? " and " + std::to_string(more) + " more" : ""));
    }
    // The work of each counted pass against the warm pass's. On a sound tree the counted passes took 76 to 100%
    // of the warm pass's blocks (the low end on a corpus of a few seeds, whose later inputs still make caches
    // of their own in the warm pass); a harness skipping every job it had printed before took 4 to 32%.
    const unsigned long long warm = PassWork(0);
    for (int pass = 1; pass <= m_passes; ++pass) {
        const unsigned long long work = PassWork(pass);
        // Less than half flags a pass: against a warm pass of 1000 blocks, 499 is a finding and
        // 500 is not.
        if (work * 2 < warm)
            findings.push_back(m_harness + ": pass " + std::to_string(pass) +
                               " did less work than the warm pass: its inputs took " + std::to_string(work) +
                               " blocks against " + std::to_string(warm) +
                               " (the first input left out of both; less than half leaves work out)");
    }
    return findings;
}

std::vector<std::string> BalanceJudge::Unsteady() const
{
    std::vector<std::string> unsteady;
    for (std::size_t i = 0; i < m_inputs.size(); ++i) {
        std::string counts;
        const int uneven = UnevenPasses(i, counts);
        // An input uneven in some counted passes but not all, the case Findings leaves out.
        if (uneven != 0 && uneven != m_passes)
            unsteady.push_back(m_harness + ": " + m_inputs[i] + ": " + counts);
    }
    return unsteady;
}

// The middle is halfway between early and later, rounded down: early 1000 and later 5000 give
// 3000.
MemoryWindow::MemoryWindow(long early, long later)
    : m_early(early), m_middle(early + (later - early) / 2), m_later(later)
{
}

bool MemoryWindow::Add(const heap::Change& change)
{
    // m_kept sums from the first input, not from early; the snapshots taken at early and at middle
    // let Verdict work with differences.
    m_kept += change.bytes;
    ++m_inputs;
    if (m_inputs == m_early)
        m_keptAtEarly = m_kept;
    if (m_inputs == m_middle)
        m_keptAtMiddle = m_kept;
    // True only at the input numbered later exactly; later calls keep summing but return false.
    return m_inputs == m_later;
}

std::vector<std::string> MemoryWindow::Verdict() const
{
    // Each difference starts after the snapshot, so the early input's own bytes fall outside the
    // window.
    const long long whole = m_kept - m_keptAtEarly;
    const long long first = m_keptAtMiddle - m_keptAtEarly;
    const long long second = m_kept - m_keptAtMiddle;
    const long long bound = kKeptBytesPerInput * (m_later - m_early);
    const long long noise = kLevelledBytesPerInput * (m_later - m_middle);
    // The second half's bound is the larger of half the first half and the noise allowance. With
    // early 1000 and later 5000, the allowance is 16 * 2000 = 32000 bytes; if the first half kept
    // 100000, the second may keep 50000.
    const long long levelled = std::max(first / 2, noise);
    const auto kb = [](long long bytes) { return std::to_string(bytes / 1024) + " KB"; };
    const auto at = [](long input) { return "input " + std::to_string(input); };
    return {
        std::string(whole > bound ? "MEMORY:" : "memory:") + " inputs kept " + kb(whole) + " of heap from " +
            at(m_early) + " to " + at(m_later) + " (bound: " + kb(bound) + ")",
        std::string(second > levelled ? "MEMORY:" : "memory:") + " inputs kept " + kb(first) + " from " +
            at(m_early) + " to " + at(m_middle) + ", then " + kb(second) + " to " + at(m_later) +
            " (bound: " + kb(levelled) + ": half the first, or " + std::to_string(kLevelledBytesPerInput) +
            " bytes an input; growth that does not level off fills a long run)",
    };
}

} // namespace fuzz
