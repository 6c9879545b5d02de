// heap_count.cpp - the heap counts through the sanitizer's allocation hooks. The release build has no
// sanitizer: its hooks are weak references there, and nothing is counted.
#include "support/heap_count.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>

extern "C" {
__attribute__((weak)) int __sanitizer_install_malloc_and_free_hooks(
    void (*malloc_hook)(const volatile void*, std::size_t), void (*free_hook)(const volatile void*));
__attribute__((weak)) std::size_t __sanitizer_get_allocated_size(const volatile void* p);
__attribute__((weak)) std::size_t __asan_get_alloc_stack(void* addr, void** trace, std::size_t size, int* thread_id);
__attribute__((weak)) void __sanitizer_symbolize_pc(void* pc, const char* fmt, char* out_buf, std::size_t out_buf_size);
}

namespace heap {
namespace {

// Our own counts: the sanitizer's total of allocated bytes is summed from per-thread figures and reads 1 whenever
// its frees run ahead of its allocations.
std::atomic<unsigned long> g_taken{0};
std::atomic<unsigned long> g_given{0};
std::atomic<long long> g_bytes{0};

std::atomic<bool> g_tracking{false};
// The blocks taken while tracking and not yet given back, in an open-addressed table that takes no block of its
// own; a slot of 1 is one given back.
constexpr std::size_t kSlots = 1 << 20;
const void* g_live[kSlots];
// The first blocks given back while tracking that it had not seen taken.
constexpr std::size_t kForeignSlots = 64;
const void* g_foreign[kForeignSlots];
std::atomic<std::size_t> g_foreignCount{0};
const void* const kGivenBack = reinterpret_cast<const void*>(1);

std::size_t SlotOf(const void* p)
{
    return (reinterpret_cast<std::uintptr_t>(p) >> 3) * 2654435761u % kSlots;
}

void NoteTaken(const void* block)
{
    std::size_t i = SlotOf(block);
    for (std::size_t probes = 0; probes < kSlots; ++probes, i = (i + 1) % kSlots)
        if (g_live[i] == nullptr || g_live[i] == kGivenBack) {
            g_live[i] = block;
            return;
        }
}

void NoteGiven(const void* block)
{
    std::size_t i = SlotOf(block);
    for (std::size_t probes = 0; probes < kSlots && g_live[i] != nullptr; ++probes, i = (i + 1) % kSlots)
        if (g_live[i] == block) {
            g_live[i] = kGivenBack;
            return;
        }
    const std::size_t n = g_foreignCount.fetch_add(1);
    if (n < kForeignSlots)
        g_foreign[n] = block;
}

void OnMalloc(const volatile void* block, std::size_t size)
{
    g_taken.fetch_add(1, std::memory_order_relaxed);
    g_bytes.fetch_add(static_cast<long long>(size), std::memory_order_relaxed);
    if (g_tracking.load(std::memory_order_relaxed))
        NoteTaken(const_cast<const void*>(block));
}

void OnFree(const volatile void* block)
{
    if (block == nullptr)
        return;
    g_given.fetch_add(1, std::memory_order_relaxed);
    // The hook runs before the block is given back, while the allocator still knows its size.
    g_bytes.fetch_sub(static_cast<long long>(__sanitizer_get_allocated_size(block)), std::memory_order_relaxed);
    if (g_tracking.load(std::memory_order_relaxed))
        NoteGiven(const_cast<const void*>(block));
}

void InstallHooks()
{
    static std::once_flag installed;
    std::call_once(installed, [] {
        if (Counted())
            __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);
    });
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

} // namespace

bool Counted()
{
    return __sanitizer_install_malloc_and_free_hooks != nullptr;
}

Totals Now()
{
    InstallHooks();
    return {g_taken.load(), g_given.load(), g_bytes.load()};
}

Change Between(const Totals& before, const Totals& after)
{
    return {after.taken - before.taken, after.given - before.given, after.bytes - before.bytes};
}

void TrackBlocks(bool on)
{
    InstallHooks();
    if (on) {
        std::fill(std::begin(g_live), std::end(g_live), nullptr);
        g_foreignCount = 0;
    }
    g_tracking = on;
}

std::string TrackedStacks()
{
    g_tracking = false;   // what is noted here is not the tracked code's
    if (__asan_get_alloc_stack == nullptr)
        return {};
    std::string text;
    std::map<std::string, int> stacks;
    for (const void* p : g_live)
        if (p != nullptr && p != kGivenBack)
            ++stacks[TakenAt(p)];
    for (const auto& [where, count] : stacks)
        text += "LIVE x" + std::to_string(count) + "\n" + where;
    stacks.clear();
    for (std::size_t i = 0; i < std::min(g_foreignCount.load(), kForeignSlots); ++i)
        ++stacks[TakenAt(g_foreign[i])];
    for (const auto& [where, count] : stacks)
        text += "GIVEN BACK, TAKEN BEFORE x" + std::to_string(count) + "\n" + where;
    return text;
}

std::string Describe(const Change& change)
{
    return std::to_string(change.taken) + " blocks taken, " + std::to_string(change.given) + " given back, " +
           std::to_string(change.bytes) + " bytes kept";
}

} // namespace heap
