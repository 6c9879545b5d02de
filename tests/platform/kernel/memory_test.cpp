// memory_test.cpp - the global heap: handles, lock counts, reallocation, failures and injected faults.
#include "host/faults.h"
#include "host/inspect.h"
#include "support/world_fixture.h"
#include "win/windows.h"

#include <cstring>
#include <string>

using GlobalMemory = WorldTest;

namespace {

// Allocates a block, writes the text and its terminator into it, and leaves the block unlocked.
// The allocation must succeed, and size must hold the text with its terminator: "abcdefg" needs 8
// bytes.
HGLOBAL AllocFilled(UINT flags, SIZE_T size, const char* text)
{
    HGLOBAL h = GlobalAlloc(flags, size);
    std::memcpy(GlobalLock(h), text, std::strlen(text) + 1);
    // Unlocking here matters to the ReAlloc tests, because in them only an unlocked moveable block
    // may move.
    GlobalUnlock(h);
    return h;
}

} // namespace

TEST_F(GlobalMemory, MoveableHandlesAreNotAddressesAndFindTheirBlockBack)
{
    // The baseline makes the block count independent of blocks that other code already holds; the
    // count is checked against it again after both frees.
    const unsigned live = host::LiveGlobalBlocks();
    // GHND is GMEM_MOVEABLE with GMEM_ZEROINIT, so the handle is not an address and every byte
    // starts at zero.
    HGLOBAL h = GlobalAlloc(GHND, 16);
    ASSERT_NE(h, nullptr);
    auto* p = static_cast<BYTE*>(GlobalLock(h));
    ASSERT_NE(p, nullptr);
    EXPECT_NE(static_cast<void*>(p), h);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(p[i], 0) << "GHND zero-fills, byte " << i;
    // GlobalHandle maps the locked data address back to the handle that owns it.
    EXPECT_EQ(GlobalHandle(p), h);
    EXPECT_EQ(GlobalSize(h), 16u);
    EXPECT_EQ(host::LiveGlobalBlocks(), live + 1);

    // GPTR is GMEM_FIXED with GMEM_ZEROINIT, so no separate handle exists.
    HGLOBAL fixed = GlobalAlloc(GPTR, 8);
    EXPECT_EQ(GlobalLock(fixed), fixed) << "a fixed block's handle is its address";
    EXPECT_EQ(GlobalHandle(fixed), fixed);

    GlobalUnlock(h);
    // GlobalFree returns null on success; a refused free returns the handle it was given.
    EXPECT_EQ(GlobalFree(h), nullptr);
    EXPECT_EQ(GlobalFree(fixed), nullptr);
    EXPECT_EQ(host::LiveGlobalBlocks(), live);
}

TEST_F(GlobalMemory, UnlockTellsWhetherTheBlockIsStillLocked)
{
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 4);
    GlobalLock(h);
    GlobalLock(h);
    // The mask keeps only the lock-count bits of the flags, so two GlobalLock calls read as 2.
    EXPECT_EQ(GlobalFlags(h) & GMEM_LOCKCOUNT, 2u);

    EXPECT_TRUE(GlobalUnlock(h)) << "still locked once";
    // A nonzero error is set first, so the check below can tell that the unlock that takes the
    // count to zero resets the error to NO_ERROR; with 0 set first, a call that left the error
    // alone would pass too.
    SetLastError(ERROR_INVALID_DATA);
    EXPECT_FALSE(GlobalUnlock(h));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(NO_ERROR)) << "now unlocked: FALSE, but no error";
    // This unlock returns FALSE just like the one before it, and only the last error tells the two
    // cases apart.
    EXPECT_FALSE(GlobalUnlock(h));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_LOCKED));
    EXPECT_EQ(GlobalFlags(h) & GMEM_LOCKCOUNT, 0u);

    HGLOBAL fixed = GlobalAlloc(GMEM_FIXED, 4);
    GlobalLock(fixed);
    EXPECT_TRUE(GlobalUnlock(fixed)) << "a fixed block has no lock count: unlocking it succeeds";
    EXPECT_EQ(GlobalFlags(fixed) & GMEM_LOCKCOUNT, 0u);
    GlobalFree(fixed);
    GlobalFree(h);
}

TEST_F(GlobalMemory, ReAllocMovesAnUnlockedMoveableBlockUnderTheSameHandle)
{
    HGLOBAL h = AllocFilled(GMEM_MOVEABLE, 8, "abcdefg");
    // Locking and then unlocking at once records the address without leaving the block locked,
    // because a locked block would refuse to move.
    void* before = GlobalLock(h);
    GlobalUnlock(h);

    // With flags 0, an unlocked moveable block grows from 8 to 64 bytes under the same handle,
    // while its data goes to a new address.
    EXPECT_EQ(GlobalReAlloc(h, 64, 0), h);
    auto* after = static_cast<char*>(GlobalLock(h));
    EXPECT_NE(static_cast<void*>(after), before);
    EXPECT_STREQ(after, "abcdefg");
    // Bytes 8 to 63 are the 56 new bytes; no GMEM_ZEROINIT was passed.
    for (int i = 8; i < 64; ++i)
        EXPECT_EQ(after[i], 0) << "grown bytes are zero, byte " << i;
    EXPECT_EQ(GlobalSize(h), 64u);
    EXPECT_EQ(GlobalHandle(after), h);
    GlobalUnlock(h);
    GlobalFree(h);
}

TEST_F(GlobalMemory, ReAllocThatWouldMoveALockedOrFixedBlockFailsAndLeavesItAlone)
{
    HGLOBAL locked = AllocFilled(GMEM_MOVEABLE, 8, "locked");
    // The block stays locked for the rest of the test, with a lock count of 1.
    void* lockedData = GlobalLock(locked);
    HGLOBAL fixed = AllocFilled(GMEM_FIXED, 8, "fixed");

    for (HGLOBAL h : {locked, fixed}) {
        SCOPED_TRACE(h == fixed ? "fixed" : "locked");
        SetLastError(0);
        // Growing from 8 to 4096 bytes is taken to need a move, which flags 0 forbids for a locked
        // or fixed block.
        EXPECT_EQ(GlobalReAlloc(h, 4096, 0), nullptr);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
        EXPECT_EQ(GlobalSize(h), 8u);
    }
    // The same address comes back, so the block did not move; this lock raises the count to 2, as
    // checked further down.
    EXPECT_EQ(GlobalLock(locked), lockedData);
    EXPECT_STREQ(static_cast<char*>(lockedData), "locked");
    EXPECT_STREQ(static_cast<char*>(fixed), "fixed");

    // Going from 8 to 4 bytes shrinks the block in place, so the fixed address stays its handle.
    EXPECT_EQ(GlobalReAlloc(fixed, 4, 0), fixed) << "shrinking needs no move";
    EXPECT_EQ(GlobalSize(fixed), 4u);

    // GMEM_MOVEABLE allows the move: a fixed block gets a new address, a locked one keeps handle and locks.
    HGLOBAL moved = GlobalReAlloc(fixed, 4096, GMEM_MOVEABLE);
    ASSERT_NE(moved, nullptr);
    // After the shrink only "fixe" remains, with no terminator, so the test compares 3 bytes
    // instead of the whole string.
    EXPECT_EQ(std::memcmp(moved, "fix", 3), 0);
    EXPECT_EQ(GlobalSize(moved), 4096u);
    // The lock count of 2 comes from the locks taken when the block was made and when the address
    // was checked.
    EXPECT_EQ(GlobalReAlloc(locked, 4096, GMEM_MOVEABLE), locked);
    EXPECT_EQ(GlobalFlags(locked) & GMEM_LOCKCOUNT, 2u);
    EXPECT_STREQ(static_cast<char*>(GlobalLock(locked)), "locked");
    GlobalFree(moved);
    GlobalFree(locked);
}

TEST_F(GlobalMemory, AFailedReAllocLeavesTheOldBlockIntact)
{
    HGLOBAL h = AllocFilled(GMEM_MOVEABLE, 8, "keep");
    // A countdown of 1 fails the very next call of the GlobalAlloc kind, and a reallocation counts
    // as one.
    host::InjectFault(host::Fault::GlobalAlloc, 1);
    SetLastError(0);
    EXPECT_EQ(GlobalReAlloc(h, 64, 0), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
    EXPECT_EQ(GlobalSize(h), 8u);
    // Neither the size nor the contents changed after the refusal.
    EXPECT_STREQ(static_cast<char*>(GlobalLock(h)), "keep");
    GlobalUnlock(h);
    EXPECT_EQ(GlobalReAlloc(h, 64, 0), h) << "the fault was for one call only";
    GlobalFree(h);
}

TEST_F(GlobalMemory, InjectedFaultsFailTheNthAllocationsAndLeakNothing)
{
    const unsigned live = host::LiveGlobalBlocks();
    // With these arguments, calls 2 and 3 fail and call 4 succeeds, as the results below expect.
    host::InjectFault(host::Fault::GlobalAlloc, 2, 2);
    HGLOBAL results[4];
    DWORD errors[4];
    unsigned countdown[4];
    for (int i = 0; i < 4; ++i) {
        SetLastError(0);
        results[i] = GlobalAlloc(GHND, 32);
        errors[i] = GetLastError();
        // Reading the countdown after each call shows how many calls are still to go before the
        // failure.
        countdown[i] = host::FaultCountdown(host::Fault::GlobalAlloc);
    }
    EXPECT_EQ(countdown[0], 1u) << "the failure is the next call's";
    EXPECT_EQ(countdown[1], 0u) << "it came";
    EXPECT_EQ(host::FaultCountdown(host::Fault::WritePrinter), 0u) << "none injected";
    EXPECT_NE(results[0], nullptr);
    EXPECT_EQ(results[1], nullptr);
    EXPECT_EQ(results[2], nullptr);
    EXPECT_NE(results[3], nullptr);
    EXPECT_EQ(errors[1], static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
    EXPECT_EQ(errors[2], static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
    // Only the two successful allocations add blocks; the failed ones add nothing.
    EXPECT_EQ(host::LiveGlobalBlocks(), live + 2);
    // The two null results are freed too, which does no harm, since GlobalFree(nullptr) returns
    // null.
    for (HGLOBAL h : results)
        GlobalFree(h);
    EXPECT_EQ(host::LiveGlobalBlocks(), live);
}

// A person looking for the call numbers to try is told how many calls an action made, also when the failure came
// before its end: the calls are counted from the injection on, through the failure and past it.
TEST_F(GlobalMemory, TheCallsOfAFaultsKindAreCountedFromItsInjectionOnPastTheFailure)
{
    host::InjectFault(host::Fault::GlobalAlloc, 2);
    HGLOBAL results[4];
    unsigned calls[4];
    for (int i = 0; i < 4; ++i) {
        results[i] = GlobalAlloc(GHND, 8);
        // The count includes the failed call, so after call i it reads i.
        calls[i] = host::FaultCalls(host::Fault::GlobalAlloc);
    }
    EXPECT_EQ(results[1], nullptr) << "the second call failed";
    for (unsigned i = 0; i < 4; ++i)
        EXPECT_EQ(calls[i], i + 1) << "after call " << i + 1 << " of 4, the second of which failed";
    // results[0] is an unlocked moveable block, and the resize is the fifth call of the kind since
    // the injection.
    HGLOBAL grown = GlobalReAlloc(results[0], 64, GMEM_MOVEABLE);
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(host::FaultCalls(host::Fault::GlobalAlloc), 5u) << "a reallocation is a call of the kind";

    host::InjectFault(host::Fault::GlobalAlloc, 100);
    EXPECT_EQ(host::FaultCalls(host::Fault::GlobalAlloc), 0u) << "a new injection counts afresh";
    HGLOBAL more = GlobalAlloc(GHND, 8);
    EXPECT_EQ(host::FaultCalls(host::Fault::GlobalAlloc), 1u);
    // Only one of the 100 calls has been made, so 99 are left.
    EXPECT_EQ(host::FaultCountdown(host::Fault::GlobalAlloc), 99u);
    // Clearing the injection keeps it from failing allocations in later code.
    host::ClearFaults();
    EXPECT_EQ(host::FaultCalls(host::Fault::GlobalAlloc), 0u) << "cleared";
    // grown stands in place of results[0], and results[1] is null, so neither of them is freed
    // apart.
    for (HGLOBAL h : {grown, results[2], results[3], more})
        GlobalFree(h);
}

TEST_F(GlobalMemory, UnknownHandlesAndAddressesAreRefused)
{
    static int onStack = 0;
    // Each check passes this value as a handle and expects a refusal with ERROR_INVALID_HANDLE.
    auto* bogus = reinterpret_cast<HGLOBAL>(static_cast<uintptr_t>(0x00DEAD04));
    struct Check { const char* call; bool (*refused)(HGLOBAL); };
    // GlobalHandle takes an address instead of a handle, so its check ignores the argument and
    // passes the address of onStack, which lies in no block.
    const Check checks[] = {
        {"GlobalFree",    [](HGLOBAL h) { return GlobalFree(h) == h; }},
        {"GlobalLock",    [](HGLOBAL h) { return GlobalLock(h) == nullptr; }},
        {"GlobalUnlock",  [](HGLOBAL h) { return !GlobalUnlock(h); }},
        {"GlobalSize",    [](HGLOBAL h) { return GlobalSize(h) == 0; }},
        {"GlobalFlags",   [](HGLOBAL h) { return GlobalFlags(h) == GMEM_INVALID_HANDLE; }},
        {"GlobalReAlloc", [](HGLOBAL h) { return GlobalReAlloc(h, 8, 0) == nullptr; }},
        {"GlobalHandle",  [](HGLOBAL) { return GlobalHandle(&onStack) == nullptr; }},
    };
    for (const Check& check : checks) {
        SetLastError(0);
        EXPECT_TRUE(check.refused(bogus)) << check.call;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE)) << check.call;
    }
    // Freeing null is not refused and returns null.
    EXPECT_EQ(GlobalFree(nullptr), nullptr);

    // The local heap also refuses a handle that has already been freed.
    HLOCAL h = LocalAlloc(LPTR, 4);
    EXPECT_EQ(LocalFree(h), nullptr);
    SetLastError(0);
    EXPECT_EQ(LocalFree(h), h) << "a second free is refused";
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

TEST_F(GlobalMemory, ModifyingAFixedBlockToMoveableGivesItAHandleOfItsOwn)
{
    const unsigned live = host::LiveGlobalBlocks();
    HGLOBAL fixed = AllocFilled(GMEM_FIXED, 8, "data");
    // GMEM_MODIFY with a size of 0 changes only the flags, so the fixed block becomes moveable and
    // gets a new handle of its own.
    HGLOBAL h = GlobalReAlloc(fixed, 0, GMEM_MODIFY | GMEM_MOVEABLE);
    ASSERT_NE(h, nullptr);
    EXPECT_NE(h, fixed) << "the address must not double as the moveable handle";
    EXPECT_EQ(GlobalLock(h), static_cast<void*>(fixed)) << "the data stays where it was";
    // Looking up the old address finds the new handle.
    EXPECT_EQ(GlobalHandle(fixed), h);
    GlobalUnlock(h);

    // Now unlocked and moveable, the block may move when it grows to 4096 bytes.
    EXPECT_EQ(GlobalReAlloc(h, 4096, 0), h);   // unlocked moveable: it moves
    EXPECT_STREQ(static_cast<char*>(GlobalLock(h)), "data");
    GlobalUnlock(h);
    // After the move nothing lives at the old address, so GlobalSize reports 0.
    EXPECT_EQ(GlobalSize(fixed), 0u) << "the old address is no handle any more";
    EXPECT_EQ(GlobalFree(h), nullptr);
    // Back at the baseline: changing the flags added no block that outlived the free.
    EXPECT_EQ(host::LiveGlobalBlocks(), live);
}

TEST(MemoryMacros, FillTakesTheLengthBeforeTheByteAndEachStaysInItsRange)
{
    char block[8] = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'};
    FillMemory(block + 1, 3, 'x');   // an application's order: where, how many, which byte
    EXPECT_EQ(std::string(block, 8), "axxxefgh");
    ZeroMemory(block + 5, 2);
    // Passing the length 8 keeps the embedded zeros in the string that is compared.
    EXPECT_EQ(std::string(block, 8), std::string("axxxe\0\0h", 8));
    CopyMemory(block, "12", 2);
    EXPECT_EQ(std::string(block, 8), std::string("12xxe\0\0h", 8));
    // The four bytes "12xx" land at positions 1 to 4, giving "112xx", which shows the copy reads
    // the source before it is overwritten.
    MoveMemory(block + 1, block, 4);   // overlapping ranges
    EXPECT_EQ(std::string(block, 8), std::string("112xx\0\0h", 8));
}
