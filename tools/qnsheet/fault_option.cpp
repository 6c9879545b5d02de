// fault_option.cpp - the one platform fault a run of the tool injects, and what the run made of it.
#include "fault_option.h"

#include <charconv>
#include <climits>
#include <iterator>

namespace {

// The kinds a person can ask for by name: what goes wrong under a user's hand while the sheet and its dialogs
// work. The print job's writes are left out (the tool prints nothing), and so are a user who cannot be named and
// a module that is not there, which are the world's set-up rather than a failure of a call the user set off.
struct FAULT_KIND_ROW {
    const char* name;   // nullptr ends the table
    host::Fault kind;
};

constexpr FAULT_KIND_ROW kFaultKinds[] = {
    {"memory",         host::Fault::GlobalAlloc   },   // GlobalAlloc and GlobalReAlloc
    {"registry-write", host::Fault::RegistryWrite },
    {"file-write",     host::Fault::FileWrite     },
    {"file-copy",      host::Fault::FileCopy      },
    {"file-delete",    host::Fault::FileDelete    },
    {"disk-full",      host::Fault::DiskFull      },
    {nullptr,          host::Fault::Count         },   // terminator
};
static_assert(kFaultKinds[std::size(kFaultKinds) - 1].name == nullptr, "terminator must be last");

// The run's fault, from the options to the outcome.
struct FaultRun {
    FaultOption option;
    bool started = false;
    bool ended = false;
    unsigned calls = 0;     // calls of the kind from the start of the count to its end
    bool reached = false;   // the nth of them came
};
FaultRun g_fault;

} // namespace

static const FAULT_KIND_ROW* FindFaultKind(std::string_view name)
{
    for (const FAULT_KIND_ROW* row = kFaultKinds; row->name != nullptr; ++row)
        if (name == row->name)
            return row;
    return nullptr;
}

bool ParseFaultOption(std::string_view text, FaultOption& option)
{
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        return false;
    const FAULT_KIND_ROW* row = FindFaultKind(text.substr(0, colon));
    if (row == nullptr)
        return false;
    unsigned nth = 0;
    const char* end = text.data() + text.size();
    auto [next, ec] = std::from_chars(text.data() + colon + 1, end, nth);
    if (ec != std::errc() || nth == 0)
        return false;
    const bool onward = next != end && *next == '+';
    if (onward)
        ++next;
    if (next != end)
        return false;
    option.kind = row->kind;
    option.name = row->name;
    option.nth = nth;
    option.onward = onward;
    return true;
}

bool ParseFaultCountStart(std::string_view text, FaultCountStart& start)
{
    if (text == "shown")
        start = FaultCountStart::WindowShown;
    else if (text == "start")
        start = FaultCountStart::Opening;
    else
        return false;
    return true;
}

std::string FaultKindNames()
{
    std::string names;
    for (const FAULT_KIND_ROW* row = kFaultKinds; row->name != nullptr; ++row)
        names += (names.empty() ? "" : ", ") + std::string(row->name);
    return names;
}

void PlanFault(const FaultOption& option)
{
    g_fault = {};
    g_fault.option = option;
}

void StartFaultCount(FaultCountStart where)
{
    const FaultOption& option = g_fault.option;
    if (option.kind == host::Fault::Count || g_fault.started || g_fault.ended || where != option.start)
        return;
    g_fault.started = true;
    host::InjectFault(option.kind, option.nth, option.onward ? UINT_MAX : 1);
}

void EndFaultCount()
{
    if (g_fault.option.kind == host::Fault::Count || g_fault.ended)
        return;
    g_fault.ended = true;
    if (!g_fault.started)
        return;
    g_fault.calls = host::FaultCalls(g_fault.option.kind);
    g_fault.reached = host::FaultCountdown(g_fault.option.kind) == 0;
    host::ClearFaults();
}

std::string FaultOutcome()
{
    const FaultOption& option = g_fault.option;
    if (option.kind == host::Fault::Count)
        return "";
    const std::string fault = "fault: " + std::string(option.name) + " " + std::to_string(option.nth);
    const std::string calls = std::to_string(g_fault.calls) + (g_fault.calls == 1 ? " call" : " calls");
    if (!g_fault.started)
        return fault + (option.onward ? "+" : "") + " never reached (no window was shown to count from" +
               (option.start == FaultCountStart::WindowShown ? "; --fault-from start counts from its opening)" : ")");
    if (!g_fault.reached)
        return fault + (option.onward ? "+" : "") + " never reached (the run made " + calls + ")";
    const std::string last = option.onward && g_fault.calls > option.nth ? " to " + std::to_string(g_fault.calls)
                                                                          : "";
    return fault + last + " of " + calls + " refused";
}
