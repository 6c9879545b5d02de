#pragma once
// fault_option.h - the one platform fault a run of the tool injects (--fault KIND:N[+]): the option read, the
// fault set where its count starts and taken away when the run's window is done, and what the run made of it.

#include "host/faults.h"

#include <string>
#include <string_view>

// Where the calls of the fault's kind start to be counted: as the run's first window is shown (the sheet, the
// dialog, the menu), after it opened; or before the run first calls the driver to open it, so that a failure of
// the opening itself can be reached.
enum class FaultCountStart { WindowShown, Opening };

struct FaultOption {
    host::Fault kind = host::Fault::Count;   // Count: no fault asked for
    const char* name = nullptr;              // the kind as the option names it
    unsigned nth = 0;                        // the call that fails, from 1
    bool onward = false;                     // and every call of the kind after it
    FaultCountStart start = FaultCountStart::WindowShown;
};

// Reads "KIND:N" or "KIND:N+" (N from 1 on, nothing before or after); false, with the option left as it was,
// for a kind it does not know, an N that is not a positive number, or anything else.
bool ParseFaultOption(std::string_view text, FaultOption& option);
// Reads "shown" or "start"; false for anything else.
bool ParseFaultCountStart(std::string_view text, FaultCountStart& start);
// The kinds the option takes, as a refusal lists them: "memory, registry-write, ...".
std::string FaultKindNames();

// The run's fault, once the options are read; a kind of Count asks for none.
void PlanFault(const FaultOption& option);
// The run reached a place where the count may start: the fault is injected the first time it is called with
// the planned start, and not again.
void StartFaultCount(FaultCountStart where);
// The run's window is done: the calls counted and whether the fault came are kept, and the fault is taken away,
// so that what the tool lists afterwards is not hit by it. Later calls change nothing.
void EndFaultCount();
// What the run made of the fault once it ended, e.g. "fault: registry-write 20 of 34 calls refused" or
// "fault: memory 500 never reached (the run made 120 calls)"; empty when none was planned.
std::string FaultOutcome();
