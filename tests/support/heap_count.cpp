// heap_count.cpp - the heap counts through the sanitizer's allocation hooks. The release build has no
// sanitizer: its hooks are weak references there, and nothing is counted.
#include "support/heap_count.h"
#include "support/stack_names.h"
#include "host/inspect.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cxxabi.h>
#include <dlfcn.h>
#include <iterator>
#include <map>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

extern "C" {
__attribute__((weak)) int __sanitizer_install_malloc_and_free_hooks(
    void (*malloc_hook)(const volatile void*, std::size_t), void (*free_hook)(const volatile void*));
__attribute__((weak)) std::size_t __sanitizer_get_allocated_size(const volatile void* p);
__attribute__((weak)) std::size_t __asan_get_alloc_stack(void* addr, void** trace, std::size_t size, int* thread_id);
}

namespace heap {
namespace {

// Our own counts: the sanitizer's total of allocated bytes is summed from per-thread figures and reads 1 whenever
// its frees run ahead of its allocations.
std::atomic<unsigned long> g_taken{0};
std::atomic<unsigned long> g_given{0};
std::atomic<long long> g_bytes{0};

std::atomic<bool> g_tracking{false};
// Set on a thread while it places or names call stacks: what it takes and gives back for that is neither
// counted nor tracked, as it is not the counted code's (the stacks kept for the report would read as bytes kept).
thread_local bool t_naming = false;

// The blocks taken while tracking and not yet given back, in an open-addressed table that takes no block of its
// own; a slot of 1 is one given back.
constexpr std::size_t kSlots = 1 << 20;
const void* g_live[kSlots];
// For each slot, the stack its block was taken at, placed before a module it passed through was unmapped (an id
// of ThePlaced()); 0 while it is still to be placed.
std::uint32_t g_placed[kSlots];
// The first blocks given back while tracking that it had not seen taken, and their stacks the same way.
constexpr std::size_t kForeignSlots = 64;
const void* g_foreign[kForeignSlots];
std::uint32_t g_foreignPlaced[kForeignSlots];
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
            g_placed[i] = 0;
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
    if (n < kForeignSlots) {
        g_foreign[n] = block;
        g_foreignPlaced[n] = 0;
    }
}

void OnMalloc(const volatile void* block, std::size_t size)
{
    if (t_naming)
        return;
    g_taken.fetch_add(1, std::memory_order_relaxed);
    g_bytes.fetch_add(static_cast<long long>(size), std::memory_order_relaxed);
    if (g_tracking.load(std::memory_order_relaxed))
        NoteTaken(const_cast<const void*>(block));
}

void OnFree(const volatile void* block)
{
    if (block == nullptr || t_naming)
        return;
    g_given.fetch_add(1, std::memory_order_relaxed);
    // The hook runs before the block is given back, while the allocator still knows its size.
    g_bytes.fetch_sub(static_cast<long long>(__sanitizer_get_allocated_size(block)), std::memory_order_relaxed);
    if (g_tracking.load(std::memory_order_relaxed))
        NoteGiven(const_cast<const void*>(block));
}

// While it lives, this thread is placing or naming call stacks.
class Naming {
public:
    Naming() : m_outer(t_naming) { t_naming = true; }
    ~Naming() { t_naming = m_outer; }
    Naming(const Naming&) = delete;
    Naming& operator=(const Naming&) = delete;

private:
    bool m_outer;
};

// The stacks placed since tracking began, each once, by id (an index of stacks plus one), and their texts once
// told. Made and changed only while naming.
struct Placed {
    std::map<PlacedStack, std::uint32_t> ids;
    std::vector<const PlacedStack*> stacks;   // into ids
    std::vector<std::string> texts;
};

Placed& ThePlaced()
{
    static auto* placed = new Placed();   // never destroyed: a module may be unmapped at exit
    return *placed;
}

// The modules the stand-in has unmapped since the hooks went in, each place once, for the stacks of the blocks
// taken before tracking began: those may have been taken through a module gone before then, or through one
// that lay where another lies now. Made and changed only while naming.
std::set<UnmappedModule>& TheUnmapped()
{
    static auto* unmapped = new std::set<UnmappedModule>();   // never destroyed, as ThePlaced()
    return *unmapped;
}

// Where a block was taken: its call stack as the sanitizer kept it (for a block given back too, while it waits
// in the quarantine), the allocator's own frame first. The sanitizer keeps 30 frames unless told otherwise.
struct Recorded {
    void* frames[64];
    std::size_t count = 0;
};

Recorded RecordedStack(const void* block)
{
    Recorded stack;
    int thread = 0;
    stack.count = __asan_get_alloc_stack(const_cast<void*>(block), stack.frames, std::size(stack.frames), &thread);
    return stack;
}

// Whether the block was taken while tracking, or before it began.
enum class TakenWhen { Tracking, Before };

// The block's stack placed, once among the stacks placed since tracking began: as the process is mapped now for
// a block taken while tracking (had a module it passed through gone since, it would have been placed then), or
// among the modules unmapped too for one taken before.
std::uint32_t PlaceTakenStack(const void* block, TakenWhen when)
{
    const Recorded recorded = RecordedStack(block);
    Placed& placed = ThePlaced();
    const auto [it, added] = placed.ids.emplace(
        when == TakenWhen::Tracking ? PlaceCalls(recorded.frames, recorded.count)
                                    : PlaceCallsOfAnyTime(recorded.frames, recorded.count, TheUnmapped()),
        static_cast<std::uint32_t>(placed.stacks.size() + 1));
    if (added)
        placed.stacks.push_back(&it->first);
    return it->second;
}

bool TakenWithin(const void* block, std::uintptr_t begin, std::uintptr_t end)
{
    const Recorded recorded = RecordedStack(block);
    for (std::size_t f = 1; f < recorded.count; ++f)
        if (const auto at = reinterpret_cast<std::uintptr_t>(recorded.frames[f]); at > begin && at <= end)
            return true;   // a return address just past the module's end still follows a call in it
    return false;
}

// A module is about to be unmapped: the stacks of the tracked blocks that passed through it are placed now,
// while every module they passed through is still mapped (it is the first of them to go since the block was
// taken, or the stack would have been placed then); and where it lay is remembered.
void PlaceBeforeUnmap(const void* begin, const void* end)
{
    Naming naming;
    const auto from = reinterpret_cast<std::uintptr_t>(begin);
    const auto to = reinterpret_cast<std::uintptr_t>(end);
    if (g_tracking.load() && __asan_get_alloc_stack != nullptr) {
        for (std::size_t i = 0; i < kSlots; ++i)
            if (const void* block = g_live[i]; block != nullptr && block != kGivenBack && g_placed[i] == 0
                && TakenWithin(block, from, to))
                g_placed[i] = PlaceTakenStack(block, TakenWhen::Tracking);
        for (std::size_t i = 0; i < std::min(g_foreignCount.load(), kForeignSlots); ++i)
            if (g_foreignPlaced[i] == 0 && TakenWithin(g_foreign[i], from, to))
                g_foreignPlaced[i] = PlaceTakenStack(g_foreign[i], TakenWhen::Before);
    }
    if (UnmappedModule module = DescribeModule(from, to); !module.file.empty())
        TheUnmapped().insert(std::move(module));
}

// The room in the list of exit handlers is made with handlers of this owner, registered with the C library
// itself (past the sanitizer's interceptor, whose own handler would stay) and withdrawn at once; the slots they
// took stay free at the top of the list for the next ones.
char g_exitRoomOwner;
constexpr int kExitHandlerRoom = 64;   // two blocks of the list: a run maps a module a few times

void NoExitWork(void*) {}

using RegisterExitHandlerFn = int (*)(void (*)(void*), void*, void*);

RegisterExitHandlerFn LibraryExitHandlerRegistration()
{
    void* library = dlopen("libc.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (library == nullptr)
        return nullptr;
    const auto fn = reinterpret_cast<RegisterExitHandlerFn>(dlsym(library, "__cxa_atexit"));
    dlclose(library);
    return fn;
}

void InstallHooks()
{
    static std::once_flag installed;
    std::call_once(installed, [] {
        if (!Counted())
            return;
        __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);
        host::SetModuleUnmapObserver(PlaceBeforeUnmap);
    });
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

void MakeRoomForExitHandlers()
{
    static const RegisterExitHandlerFn registerHandler = LibraryExitHandlerRegistration();
    if (!Counted() || registerHandler == nullptr)
        return;
    for (int i = 0; i < kExitHandlerRoom; ++i)
        if (registerHandler(NoExitWork, nullptr, &g_exitRoomOwner) != 0)
            break;
    abi::__cxa_finalize(&g_exitRoomOwner);
}

void TrackBlocks(bool on)
{
    InstallHooks();
    if (on) {
        Naming naming;
        std::fill(std::begin(g_live), std::end(g_live), nullptr);
        g_foreignCount = 0;
        Placed& placed = ThePlaced();
        placed.texts.clear();
        placed.stacks.clear();
        placed.ids.clear();
    }
    g_tracking = on;
}

std::string TrackedStacks()
{
    g_tracking = false;   // what is noted here is not the tracked code's
    if (__asan_get_alloc_stack == nullptr)
        return {};
    const std::size_t foreign = std::min(g_foreignCount.load(), kForeignSlots);
    {
        Naming naming;
        for (std::size_t i = 0; i < kSlots; ++i)
            if (g_live[i] != nullptr && g_live[i] != kGivenBack && g_placed[i] == 0)
                g_placed[i] = PlaceTakenStack(g_live[i], TakenWhen::Tracking);
        for (std::size_t i = 0; i < foreign; ++i)
            if (g_foreignPlaced[i] == 0)
                g_foreignPlaced[i] = PlaceTakenStack(g_foreign[i], TakenWhen::Before);
        Placed& placed = ThePlaced();
        placed.texts = NameStacks(placed.stacks);
    }
    const std::vector<std::string>& texts = ThePlaced().texts;
    std::string text;
    std::map<std::string, int> stacks;
    for (std::size_t i = 0; i < kSlots; ++i)
        if (g_live[i] != nullptr && g_live[i] != kGivenBack && g_placed[i] != 0)   // 0: noted by a late hook
            ++stacks[texts[g_placed[i] - 1]];
    for (const auto& [where, count] : stacks)
        text += "LIVE x" + std::to_string(count) + "\n" + where;
    stacks.clear();
    for (std::size_t i = 0; i < foreign; ++i)
        ++stacks[texts[g_foreignPlaced[i] - 1]];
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
