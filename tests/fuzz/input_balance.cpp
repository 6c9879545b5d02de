// input_balance.cpp - the heap counts of one input, through the sanitizer's allocation hooks (the fuzz and test
// builds both run under the address sanitizer, which calls them for every block of every thread). The release
// build has no sanitizer: its hooks are weak references there, and nothing is counted.
#include "fuzz/input_balance.h"
#include "fuzz/fuzz_world.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <vector>

extern "C" {
__attribute__((weak)) int __sanitizer_install_malloc_and_free_hooks(
    void (*malloc_hook)(const volatile void*, std::size_t), void (*free_hook)(const volatile void*));
__attribute__((weak)) std::size_t __sanitizer_get_allocated_size(const volatile void* p);
__attribute__((weak)) std::size_t __asan_get_alloc_stack(void* addr, void** trace, std::size_t size, int* thread_id);
__attribute__((weak)) void __sanitizer_symbolize_pc(void* pc, const char* fmt, char* out_buf, std::size_t out_buf_size);
}

namespace fuzz {
namespace {

std::atomic<bool> g_counting{false};
// The bytes of the blocks taken since the hooks went in, less those given back: the sanitizer's own total is
// summed from per-thread figures and reads 1 whenever its frees run ahead of its allocations.
std::atomic<long long> g_liveBytes{0};
std::atomic<unsigned long> g_taken{0};
std::atomic<unsigned long> g_given{0};

// With QN_FUZZ_BALANCE_STACKS set, the blocks taken during the count and not yet given back, in an open-addressed
// table that takes no block of its own (the hooks run inside the allocator); a slot of 1 is one given back.
constexpr std::size_t kSlots = 1 << 20;
const void* g_live[kSlots];
const bool g_track = std::getenv("QN_FUZZ_BALANCE_STACKS") != nullptr;

std::size_t SlotOf(const void* p)
{
    return (reinterpret_cast<std::uintptr_t>(p) >> 3) * 2654435761u % kSlots;
}

void OnMalloc(const volatile void* block, std::size_t size)
{
    g_liveBytes.fetch_add(static_cast<long long>(size), std::memory_order_relaxed);
    if (g_counting.load(std::memory_order_relaxed)) {
        g_taken.fetch_add(1, std::memory_order_relaxed);
        if (g_track) {
            std::size_t i = SlotOf(const_cast<const void*>(block));
            for (std::size_t probes = 0; probes < kSlots; ++probes, i = (i + 1) % kSlots)
                if (g_live[i] == nullptr || g_live[i] == reinterpret_cast<const void*>(1)) {
                    g_live[i] = const_cast<const void*>(block);
                    break;
                }
        }
    }
}

// With QN_FUZZ_BALANCE_STACKS set, the first blocks given back during the count that it had not seen taken.
constexpr std::size_t kForeignSlots = 64;
const void* g_foreign[kForeignSlots];
std::atomic<std::size_t> g_foreignCount{0};

void OnFree(const volatile void* block)
{
    if (block == nullptr)
        return;
    // The hook runs before the block is given back, while the allocator still knows its size.
    g_liveBytes.fetch_sub(static_cast<long long>(__sanitizer_get_allocated_size(block)), std::memory_order_relaxed);
    if (g_counting.load(std::memory_order_relaxed)) {
        g_given.fetch_add(1, std::memory_order_relaxed);
        if (g_track) {
            std::size_t i = SlotOf(const_cast<const void*>(block));
            bool seen = false;
            for (std::size_t probes = 0; probes < kSlots && g_live[i] != nullptr; ++probes, i = (i + 1) % kSlots)
                if (g_live[i] == const_cast<const void*>(block)) {
                    g_live[i] = reinterpret_cast<const void*>(1);
                    seen = true;
                    break;
                }
            if (!seen) {
                const std::size_t n = g_foreignCount.fetch_add(1);
                if (n < kForeignSlots)
                    g_foreign[n] = const_cast<const void*>(block);
            }
        }
    }
}

// Where a block was taken: its call stack as the sanitizer kept it (for a block given back too, while it waits
// in the quarantine).
std::string TakenAt(const void* p)
{
    void* trace[16];
    int thread = 0;
    const std::size_t n = __asan_get_alloc_stack(const_cast<void*>(p), trace, 16, &thread);
    std::string text;
    for (std::size_t f = 1; f < n && f < 12; ++f) {
        char line[512];
        __sanitizer_symbolize_pc(trace[f], "%f %L", line, sizeof line);
        text += "    " + std::string(line) + "\n";
    }
    return text;
}

// Where the blocks still held were taken, and where those given back that an earlier input took, one call stack
// each with the number of blocks taken there.
void PrintUneven()
{
    std::map<std::string, int> stacks;
    for (std::size_t i = 0; i < kSlots; ++i) {
        const void* p = g_live[i];
        if (p != nullptr && p != reinterpret_cast<const void*>(1))
            ++stacks[TakenAt(p)];
    }
    for (const auto& [text, count] : stacks)
        std::fprintf(stderr, "LIVE x%d\n%s", count, text.c_str());
    stacks.clear();
    for (std::size_t i = 0; i < std::min(g_foreignCount.load(), kForeignSlots); ++i)
        ++stacks[TakenAt(g_foreign[i])];
    for (const auto& [text, count] : stacks)
        std::fprintf(stderr, "GIVEN BACK, TAKEN BEFORE x%d\n%s", count, text.c_str());
}

} // namespace

bool HeapCountAvailable()
{
    return __sanitizer_install_malloc_and_free_hooks != nullptr;
}

void InstallHeapHooks()
{
    static std::once_flag installed;
    std::call_once(installed, [] {
        if (HeapCountAvailable())
            __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);
    });
}

void StartHeapCount()
{
    InstallHeapHooks();
    g_taken = 0;
    g_given = 0;
    g_counting = true;
}

HeapCount StopHeapCount()
{
    g_counting = false;
    if (g_track && g_taken.load() != g_given.load())
        PrintUneven();
    for (auto& slot : g_live)
        slot = nullptr;
    g_foreignCount = 0;
    return {g_taken.load(), g_given.load()};
}

HeapCount CountedRun(int (*harness)(const std::uint8_t*, std::size_t), const std::uint8_t* data, std::size_t size)
{
    StartHeapCount();
    harness(data, size);
    ClearRecords();
    return StopHeapCount();
}

long long LiveHeapBytes()
{
    InstallHeapHooks();
    return g_liveBytes.load();
}

std::string Unbalanced(const std::string& harness, const std::string& input, const HeapCount& count)
{
    return harness + ": " + input + ": " + std::to_string(count.taken) + " blocks taken, " +
           std::to_string(count.given) + " given back";
}

} // namespace fuzz
