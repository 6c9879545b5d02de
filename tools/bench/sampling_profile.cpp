// sampling_profile.cpp - a SIGPROF sampler of the instruction pointer and the frames above it, and its report
// by function.
#include "sampling_profile.h"

#include <dlfcn.h>
#include <elf.h>
#include <link.h>
#include <pthread.h>
#include <signal.h>
#include <sys/time.h>
#include <ucontext.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr size_t kMaxSamples = 1u << 17;
constexpr size_t kMaxFrames = 32;        // return addresses kept per sample, the nearest first
constexpr size_t kMaxCodeRanges = 64;
constexpr int kStackWordsScanned = 256;

struct Sample {
    uintptr_t ip;
    uintptr_t servedCaller;              // for a sample in a system library, the project code it serves, or 0
    uintptr_t frames[kMaxFrames];        // the return addresses of the frame-pointer chain, 0 after the last
};

Sample g_samples[kMaxSamples];
std::atomic<size_t> g_count{0};

// The executable segments of the program and of its own libraries (not the system's), and the stack's top,
// found before sampling: the handler only compares addresses.
struct CodeRange {
    uintptr_t from, to;
};
CodeRange g_projectCode[kMaxCodeRanges];
size_t g_projectCodeCount = 0;
uintptr_t g_stackBottom = 0;
uintptr_t g_stackTop = 0;

bool InProjectCode(uintptr_t address)
{
    for (size_t i = 0; i < g_projectCodeCount; ++i)
        if (address >= g_projectCode[i].from && address < g_projectCode[i].to)
            return true;
    return false;
}

bool IsSystemFile(const std::string& name)
{
    return name.rfind("/usr/lib", 0) == 0 || name.rfind("/lib", 0) == 0 || name.find("linux-gate") != std::string::npos;
}

int AddProjectCode(dl_phdr_info* info, size_t, void*)
{
    const std::string name = info->dlpi_name != nullptr ? info->dlpi_name : "";
    for (int i = 0; !IsSystemFile(name) && i < info->dlpi_phnum && g_projectCodeCount < kMaxCodeRanges; ++i) {
        const auto& segment = info->dlpi_phdr[i];
        if (segment.p_type == PT_LOAD && (segment.p_flags & PF_X) != 0)
            g_projectCode[g_projectCodeCount++] = {info->dlpi_addr + segment.p_vaddr,
                                                   info->dlpi_addr + segment.p_vaddr + segment.p_memsz};
    }
    return 0;
}

// The bounds of the sampled thread's stack; both 0 when they cannot be had.
void FindStack()
{
    g_stackBottom = g_stackTop = 0;
    pthread_attr_t attr;
    void* base = nullptr;
    size_t size = 0;
    if (pthread_getattr_np(pthread_self(), &attr) != 0)
        return;
    if (pthread_attr_getstack(&attr, &base, &size) == 0) {
        g_stackBottom = reinterpret_cast<uintptr_t>(base);
        g_stackTop = g_stackBottom + size;
    }
    pthread_attr_destroy(&attr);
}

// A system library's function is charged to the project code it serves: the first word on the stack that is
// an address in the project's code, which for a leaf (memcpy, malloc, a libm call) is its return address.
uintptr_t ServedCaller(uintptr_t stack)
{
    const auto* words = reinterpret_cast<const uintptr_t*>(stack);
    for (int i = 0; i < kStackWordsScanned && stack + 4 * (i + 1) <= g_stackTop; ++i)
        if (InProjectCode(words[i]))
            return words[i];
    return 0;
}

// The return addresses along the frame-pointer chain. Meaningful in a build that keeps frame pointers
// (-fno-omit-frame-pointer); elsewhere the chain stops early, as every frame must lie above the last one.
void WalkFrames(uintptr_t frame, uintptr_t stack, uintptr_t* out)
{
    size_t n = 0;
    while (n < kMaxFrames && frame >= stack && frame % 4 == 0 && frame < g_stackTop && g_stackTop - frame >= 8) {
        const auto* words = reinterpret_cast<const uintptr_t*>(frame);
        out[n++] = words[1];
        if (words[0] <= frame)
            break;
        frame = words[0];
    }
    if (n < kMaxFrames)
        out[n] = 0;
}

void OnProfileTick(int, siginfo_t*, void* context)
{
    const auto* uc = static_cast<const ucontext_t*>(context);
    const size_t at = g_count.fetch_add(1, std::memory_order_relaxed);
    if (at >= kMaxSamples)
        return;
    Sample& sample = g_samples[at];
    sample.ip = static_cast<uintptr_t>(uc->uc_mcontext.gregs[REG_EIP]);
    const auto stack = static_cast<uintptr_t>(uc->uc_mcontext.gregs[REG_ESP]);
    // The timer may interrupt another thread (the platform's, or the emulator's): its stack is not the one
    // whose bounds are known, so only its instruction pointer is kept.
    if (stack < g_stackBottom || stack >= g_stackTop) {
        sample.servedCaller = 0;
        sample.frames[0] = 0;
        return;
    }
    sample.servedCaller = InProjectCode(sample.ip) ? 0 : ServedCaller(stack);
    WalkFrames(static_cast<uintptr_t>(uc->uc_mcontext.gregs[REG_EBP]), stack, sample.frames);
}

struct Place {
    std::string module;    // the file the address lies in
    uintptr_t offset = 0;  // from the module's load address
};

Place PlaceOf(uintptr_t address)
{
    Dl_info info = {};
    if (dladdr(reinterpret_cast<void*>(address), &info) == 0 || info.dli_fname == nullptr)
        return {"?", address};
    // A position-independent file's addresses count from where it was loaded; a fixed one's are its own.
    const auto* header = static_cast<const Elf32_Ehdr*>(info.dli_fbase);
    const uintptr_t base = header->e_type == ET_DYN ? reinterpret_cast<uintptr_t>(info.dli_fbase) : 0;
    return {info.dli_fname, address - base};
}

// The function names of the offsets in one module, from addr2line; empty when it cannot be run.
std::vector<std::string> NamesIn(const std::string& module, const std::vector<uintptr_t>& offsets)
{
    std::vector<std::string> names;
    if (module == "?" || offsets.empty())
        return names;
    std::string command = "addr2line -f -C -e '" + module + "'";
    for (const uintptr_t offset : offsets)
        command += " 0x" + [&] {
            char digits[20];
            std::snprintf(digits, sizeof digits, "%lx", static_cast<unsigned long>(offset));
            return std::string(digits);
        }();
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (pipe == nullptr)
        return names;
    char line[4096];
    bool functionLine = true;
    while (std::fgets(line, sizeof line, pipe.get()) != nullptr) {
        if (functionLine) {
            std::string text(line);
            while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
                text.pop_back();
            names.push_back(text);
        }
        functionLine = !functionLine;   // each address answers its function, then its file and line
    }
    if (names.size() != offsets.size())
        names.clear();
    return names;
}

std::string ShortModule(const std::string& module)
{
    const size_t slash = module.rfind('/');
    return slash == std::string::npos ? module : module.substr(slash + 1);
}

// Names addresses by function, each module's addresses in one addr2line run.
class Namer {
public:
    void Add(uintptr_t address)
    {
        if (address != 0)
            m_pending.insert(address);
    }

    void Resolve()
    {
        std::map<std::string, std::vector<std::pair<uintptr_t, uintptr_t>>> byModule;   // offset, address
        for (const uintptr_t address : m_pending) {
            const Place place = PlaceOf(address);
            byModule[place.module].emplace_back(place.offset, address);
        }
        for (const auto& [module, entries] : byModule) {
            std::vector<uintptr_t> offsets;
            for (const auto& entry : entries)
                offsets.push_back(entry.first);
            const std::vector<std::string> names = NamesIn(module, offsets);
            for (size_t i = 0; i < entries.size(); ++i) {
                std::string name = i < names.size() && names[i] != "??" ? names[i] : "";
                if (name.empty()) {
                    char digits[20];
                    std::snprintf(digits, sizeof digits, "+0x%lx", static_cast<unsigned long>(entries[i].first));
                    name = digits;
                }
                m_names[entries[i].second] = name + "  [" + ShortModule(module) + "]";
                m_modules[entries[i].second] = ShortModule(module);
            }
        }
    }

    // An address that was never added (a sample taken where no instruction pointer could be read) is unknown.
    const std::string& Name(uintptr_t address) const { return Find(m_names, address); }
    const std::string& Module(uintptr_t address) const { return Find(m_modules, address); }

private:
    static const std::string& Find(const std::map<uintptr_t, std::string>& names, uintptr_t address)
    {
        static const std::string unknown = "(unknown)";
        const auto found = names.find(address);
        return found != names.end() ? found->second : unknown;
    }

    std::set<uintptr_t> m_pending;
    std::map<uintptr_t, std::string> m_names;
    std::map<uintptr_t, std::string> m_modules;
};

void PrintRanked(std::FILE* out, const std::map<std::string, size_t>& counts, size_t total, int topEntries)
{
    std::vector<std::pair<size_t, std::string>> ranked;
    for (const auto& [name, samples] : counts)
        ranked.emplace_back(samples, name);
    std::sort(ranked.rbegin(), ranked.rend());
    for (int i = 0; i < topEntries && i < static_cast<int>(ranked.size()); ++i)
        std::fprintf(out, "  %5.1f%%  %s\n", 100.0 * static_cast<double>(ranked[i].first) / static_cast<double>(total),
                     ranked[i].second.c_str());
}

} // namespace

void StartSamplingProfile(int intervalMicroseconds)
{
    g_count = 0;
    g_projectCodeCount = 0;
    dl_iterate_phdr(AddProjectCode, nullptr);
    FindStack();
    struct sigaction action = {};
    action.sa_sigaction = OnProfileTick;
    action.sa_flags = SA_SIGINFO | SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGPROF, &action, nullptr);
    itimerval timer = {};
    timer.it_interval.tv_usec = intervalMicroseconds;
    timer.it_value.tv_usec = intervalMicroseconds;
    setitimer(ITIMER_PROF, &timer, nullptr);
}

void StopSamplingProfile(std::FILE* out, int topEntries)
{
    itimerval off = {};
    setitimer(ITIMER_PROF, &off, nullptr);
    signal(SIGPROF, SIG_IGN);
    const size_t count = std::min(g_count.load(), kMaxSamples);
    if (count == 0) {
        std::fprintf(out, "profile: no samples\n");
        return;
    }
    Namer namer;
    for (size_t i = 0; i < count; ++i) {
        namer.Add(g_samples[i].ip);
        namer.Add(g_samples[i].servedCaller);
        for (size_t f = 0; f < kMaxFrames && g_samples[i].frames[f] != 0; ++f)
            namer.Add(g_samples[i].frames[f] - 1);   // the call, not the instruction after it
    }
    namer.Resolve();

    std::map<std::string, size_t> byModule, byFunction, byServedCaller, inclusive;
    size_t served = 0, walked = 0;
    for (size_t i = 0; i < count; ++i) {
        const Sample& sample = g_samples[i];
        ++byModule[namer.Module(sample.ip)];
        ++byFunction[namer.Name(sample.ip)];
        if (sample.servedCaller != 0) {
            ++byServedCaller[namer.Name(sample.servedCaller) + "  in " + namer.Module(sample.ip)];
            ++served;
        }
        // Each function on the chain once, however often it recurs.
        std::set<std::string> chain = {namer.Name(sample.ip)};
        for (size_t f = 0; f < kMaxFrames && sample.frames[f] != 0; ++f)
            chain.insert(namer.Name(sample.frames[f] - 1));
        walked += chain.size() > 1 ? 1 : 0;
        for (const std::string& name : chain)
            ++inclusive[name];
    }
    std::fprintf(out, "profile: %zu samples, own time per module\n", count);
    PrintRanked(out, byModule, count, topEntries);
    std::fprintf(out, "own time per function\n");
    PrintRanked(out, byFunction, count, topEntries);
    if (served != 0) {
        std::fprintf(out, "system libraries' time by the project function they served (%.1f%% of all)\n",
                     100.0 * static_cast<double>(served) / static_cast<double>(count));
        PrintRanked(out, byServedCaller, count, topEntries);
    }
    // Without frame pointers few samples have a chain; the totals would mislead.
    if (walked * 2 >= count) {
        std::fprintf(out, "time per function with its callees (frame-pointer chains)\n");
        PrintRanked(out, inclusive, count, topEntries);
    }
}
