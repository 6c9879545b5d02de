// fuzz_world_test.cpp - the harnesses' memory of the work they have done.
#include "fuzz/fuzz_world.h"
#include "support/heap_count.h"

#include <gtest/gtest.h>

#include <cstdint>

// A fuzzing run meets hundreds of thousands of pieces of work: each is new once and a repeat after, while the
// memory of them keeps the heap it took at its first use, so that a long run's memory check sees the driver's.
TEST(SeenDigests, RemembersEachDigestOnceInTheHeapItFirstTook)
{
    const auto digestOf = [](std::uint64_t n) { return n * 0x9E3779B97F4A7C15ull; };
    fuzz::SeenDigests seen;
    EXPECT_TRUE(seen.Remember(digestOf(1)));
    EXPECT_FALSE(seen.Remember(digestOf(1)));
    const heap::Totals first = heap::Now();
    constexpr std::uint64_t kDigests = 300000;   // more than the table holds: it forgets and starts again
    std::uint64_t fresh = 0;
    for (std::uint64_t n = 2; n <= kDigests; ++n)
        fresh += seen.Remember(digestOf(n)) ? 1 : 0;
    std::uint64_t repeats = 0;
    for (std::uint64_t n = kDigests - 999; n <= kDigests; ++n)
        repeats += seen.Remember(digestOf(n)) ? 0 : 1;
    const heap::Change change = heap::Since(first);
    EXPECT_EQ(fresh, kDigests - 1) << "digests met for the first time";
    EXPECT_EQ(repeats, 1000u) << "the last digests met, met again";
    if (heap::Counted()) {
        EXPECT_EQ(heap::Describe(change), heap::Describe({}));
    }
}
