// fault_option_test.cpp - the sheet tool's --fault: the value read as a kind and a call, or refused whole; the
// fault injected once where its count starts and taken away where it ends; and what the run is told of it.
#include "tools/qnsheet/fault_option.h"

#include "host/faults.h"
#include "support/world_fixture.h"
#include "win/windows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(FaultOptionValue, ReadsAKindAndACallAndRefusesAnythingElse)
{
    struct Case {
        const char* text;
        bool read;
        host::Fault kind;
        unsigned nth;
        bool onward;
    };
    const Case cases[] = {
        {"memory:1", true, host::Fault::GlobalAlloc, 1, false},
        {"registry-write:20", true, host::Fault::RegistryWrite, 20, false},
        {"file-write:3+", true, host::Fault::FileWrite, 3, true},
        {"file-copy:1+", true, host::Fault::FileCopy, 1, true},
        {"file-delete:7", true, host::Fault::FileDelete, 7, false},
        {"disk-full:4294967295", true, host::Fault::DiskFull, 4294967295u, false},
        {"", false, host::Fault::Count, 0, false},
        {"memory", false, host::Fault::Count, 0, false},
        {"memory:", false, host::Fault::Count, 0, false},
        {"memory:+", false, host::Fault::Count, 0, false},
        {":5", false, host::Fault::Count, 0, false},
        {"memory:0", false, host::Fault::Count, 0, false},
        {"memory:0+", false, host::Fault::Count, 0, false},
        {"memory:-1", false, host::Fault::Count, 0, false},
        {"memory:+1", false, host::Fault::Count, 0, false},
        {"memory: 1", false, host::Fault::Count, 0, false},
        {"memory:1 ", false, host::Fault::Count, 0, false},
        {"memory:1x", false, host::Fault::Count, 0, false},
        {"memory:1++", false, host::Fault::Count, 0, false},
        {"memory:1+2", false, host::Fault::Count, 0, false},
        {"memory:1:2", false, host::Fault::Count, 0, false},
        {"memory:0x10", false, host::Fault::Count, 0, false},
        {"memory:4294967296", false, host::Fault::Count, 0, false},   // past the calls the platform counts
        {"Memory:1", false, host::Fault::Count, 0, false},
        {"registry-write :1", false, host::Fault::Count, 0, false},
        {"registry_write:1", false, host::Fault::Count, 0, false},
        // Kinds the platform has that the option does not offer.
        {"write-printer:1", false, host::Fault::Count, 0, false},
        {"user-name:1", false, host::Fault::Count, 0, false},
        {"load-library:1", false, host::Fault::Count, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        // A refused value leaves what an earlier --fault set.
        FaultOption option;
        option.kind = host::Fault::UserName;
        option.nth = 99;
        option.onward = true;
        EXPECT_EQ(ParseFaultOption(c.text, option), c.read);
        EXPECT_EQ(option.kind, c.read ? c.kind : host::Fault::UserName);
        EXPECT_EQ(option.nth, c.read ? c.nth : 99u);
        EXPECT_EQ(option.onward, c.read ? c.onward : true);
        if (c.read) {
            ASSERT_NE(option.name, nullptr);
            EXPECT_EQ(std::string(c.text).rfind(std::string(option.name) + ":", 0), 0u) << option.name;
        }
    }
    FaultCountStart start = FaultCountStart::WindowShown;
    EXPECT_TRUE(ParseFaultCountStart("start", start));
    EXPECT_EQ(start, FaultCountStart::Opening);
    EXPECT_TRUE(ParseFaultCountStart("shown", start));
    EXPECT_EQ(start, FaultCountStart::WindowShown);
    for (const char* bad : {"", "Start", "begin", "start ", "opening"}) {
        start = FaultCountStart::Opening;
        EXPECT_FALSE(ParseFaultCountStart(bad, start)) << bad;
        EXPECT_EQ(start, FaultCountStart::Opening) << bad;
    }
}

using FaultRunCount = WorldTest;

// A run of the tool played by hand: a few allocations before the count starts (building the sheet), the start
// the run reaches, allocations, a second window shown after the first of them (which must not start the count
// anew), the end, and an allocation after it (the tool's own listing, which the fault must not reach).
TEST_F(FaultRunCount, CountsFromTheStartToTheEndAndSaysWhetherTheFaultCame)
{
    struct Case {
        const char* option;
        FaultCountStart planned;
        FaultCountStart reached;
        unsigned calls;
        std::vector<unsigned> failed;   // the calls that failed, from the start of the count
        const char* outcome;
    };
    const Case cases[] = {
        {"memory:2", FaultCountStart::WindowShown, FaultCountStart::WindowShown, 4, {2},
         "fault: memory 2 of 4 calls refused"},
        {"memory:1", FaultCountStart::Opening, FaultCountStart::Opening, 3, {1}, "fault: memory 1 of 3 calls refused"},
        {"memory:2+", FaultCountStart::WindowShown, FaultCountStart::WindowShown, 4, {2, 3, 4},
         "fault: memory 2 to 4 of 4 calls refused"},
        {"memory:4+", FaultCountStart::WindowShown, FaultCountStart::WindowShown, 4, {4},
         "fault: memory 4 of 4 calls refused"},
        {"memory:4", FaultCountStart::WindowShown, FaultCountStart::WindowShown, 4, {4},
         "fault: memory 4 of 4 calls refused"},
        {"memory:5", FaultCountStart::WindowShown, FaultCountStart::WindowShown, 4, {},
         "fault: memory 5 never reached (the run made 4 calls)"},
        {"memory:5+", FaultCountStart::WindowShown, FaultCountStart::WindowShown, 4, {},
         "fault: memory 5+ never reached (the run made 4 calls)"},
        {"memory:1", FaultCountStart::WindowShown, FaultCountStart::WindowShown, 1, {1},
         "fault: memory 1 of 1 call refused"},
        {"memory:2", FaultCountStart::WindowShown, FaultCountStart::WindowShown, 1, {},
         "fault: memory 2 never reached (the run made 1 call)"},
        {"memory:1", FaultCountStart::WindowShown, FaultCountStart::WindowShown, 0, {},
         "fault: memory 1 never reached (the run made 0 calls)"},
        // The run never got to where the count was to start.
        {"memory:1", FaultCountStart::WindowShown, FaultCountStart::Opening, 3, {},
         "fault: memory 1 never reached (no window was shown to count from; --fault-from start counts from its "
         "opening)"},
        {"memory:1+", FaultCountStart::Opening, FaultCountStart::WindowShown, 3, {},
         "fault: memory 1+ never reached (no window was shown to count from)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.option) + (c.planned == FaultCountStart::Opening ? " from start" : ""));
        FaultOption option;
        ASSERT_TRUE(ParseFaultOption(c.option, option));
        option.start = c.planned;
        PlanFault(option);
        for (int i = 0; i < 3; ++i) {
            HGLOBAL before = GlobalAlloc(GMEM_FIXED, 8);
            EXPECT_NE(before, nullptr) << "before the count started";
            GlobalFree(before);
        }
        StartFaultCount(c.reached);
        std::vector<unsigned> failed;
        for (unsigned call = 1; call <= c.calls; ++call) {
            HGLOBAL block = GlobalAlloc(GMEM_FIXED, 8);
            if (block == nullptr)
                failed.push_back(call);
            GlobalFree(block);
            if (call == 1)
                StartFaultCount(c.reached);
        }
        EndFaultCount();
        HGLOBAL after = GlobalAlloc(GMEM_FIXED, 8);
        EXPECT_NE(after, nullptr) << "after the count ended";
        GlobalFree(after);
        EndFaultCount();
        EXPECT_EQ(failed, c.failed);
        EXPECT_EQ(FaultOutcome(), c.outcome);
    }

    PlanFault(FaultOption{});
    StartFaultCount(FaultCountStart::WindowShown);
    HGLOBAL block = GlobalAlloc(GMEM_FIXED, 8);
    EXPECT_NE(block, nullptr) << "no fault planned";
    GlobalFree(block);
    EndFaultCount();
    EXPECT_EQ(FaultOutcome(), "");
    host::ClearFaults();
}

} // namespace
