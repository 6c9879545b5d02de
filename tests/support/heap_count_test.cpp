// heap_count_test.cpp - where the heap count says a tracked block was taken: each frame's function, file and
// line, those of a module the stand-in has unmapped since included; and that naming them is not counted.
#include "support/heap_count.h"
#include "platform/modules/test_module_fixture.h"

#include <memory>
#include <string>

namespace {

class HeapCountStacks : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        if (!heap::Counted())
            GTEST_SKIP() << "blocks are counted through the address sanitizer's hooks, and this build has none";
        // No handle of the test's own: the stand-in's FreeLibrary is to unmap the module.
        m_path = LinkBuiltModule(kTestDriverDir, "TESTMOD.DLL", u"TESTMOD.DLL");
    }

    // Whether the host process has the module mapped.
    bool Mapped() const
    {
        void* library = dlopen(host::MapWindowsPath(m_path).c_str(), RTLD_NOW | RTLD_NOLOAD);
        if (library != nullptr)
            dlclose(library);
        return library != nullptr;
    }

    // The module loaded through the stand-in, and its function that takes a block; nullptr when either fails.
    TestModuleTakeBlockFn Load(HMODULE& module) const
    {
        module = LoadLibraryW(m_path.c_str());
        if (module == nullptr)
            return nullptr;
        return reinterpret_cast<TestModuleTakeBlockFn>(GetProcAddress(module, TEST_MODULE_TAKE_BLOCK_SYMBOL));
    }

    std::u16string m_path;
};

// The stack of the tracked stacks that names the function: its heading line ("LIVE xN", or for a block taken
// before tracking began "GIVEN BACK, TAKEN BEFORE xN") and its calls' lines (each indented); empty when none does.
std::string StackNaming(const std::string& stacks, const std::string& function, const char* heading = "LIVE x")
{
    const std::size_t at = stacks.find(function);
    if (at == std::string::npos)
        return {};
    const std::size_t begin = stacks.rfind(heading, at);
    if (begin == std::string::npos)
        return {};
    std::size_t end = stacks.find('\n', begin);
    while (end != std::string::npos && stacks.compare(end + 1, 4, "    ") == 0)
        end = stacks.find('\n', end + 1);
    return stacks.substr(begin, end == std::string::npos ? std::string::npos : end + 1 - begin);
}

// The stacks are told once before the module is mapped, as a test that ran earlier in the process may have
// done: the sanitizer's own names, in the test build, cover only the modules mapped when it first named a call.
void TellAStackOfTheTestsOwn()
{
    heap::TrackBlocks(true);
    const auto block = std::make_unique<char[]>(kTestBlockSize);
    EXPECT_NE(StackNaming(heap::TrackedStacks(), "TellAStackOfTheTestsOwn"), "");
    heap::TrackBlocks(false);
}

// Of the tracked stacks, the one under the heading that names the module's function which took a block names it
// with its file and the line, out to the test's own frame.
void ExpectTheModuleCallNamed(const std::string& stacks, const char* heading, int line)
{
    const std::string stack = StackNaming(stacks, "TestModuleTakeBlock", heading);
    ASSERT_FALSE(stack.empty()) << stacks;
    EXPECT_NE(stack.find("TestModuleTakeBlock /"), std::string::npos) << stack;
    EXPECT_NE(stack.find("/test_module.cpp:" + std::to_string(line) + "\n"), std::string::npos) << stack;
    EXPECT_NE(stack.find("TestBody"), std::string::npos) << stack;
    EXPECT_NE(stack.find("/heap_count_test.cpp:"), std::string::npos) << stack;
}

TEST_F(HeapCountStacks, NameTheModuleFunctionFileAndLineThatTookABlock)
{
    TellAStackOfTheTestsOwn();
    for (const bool unmapFirst : {false, true}) {
        SCOPED_TRACE(unmapFirst ? "the module unmapped before the stacks are told" : "the module still mapped");
        HMODULE module = nullptr;
        const TestModuleTakeBlockFn take = Load(module);
        ASSERT_NE(take, nullptr);
        heap::TrackBlocks(true);
        int line = 0;
        const std::unique_ptr<char[]> block(take(&line));
        if (unmapFirst) {
            EXPECT_TRUE(FreeLibrary(module));
            ASSERT_FALSE(Mapped()) << "the stand-in unmaps the module at its last FreeLibrary";
        }
        const std::string stacks = heap::TrackedStacks();
        heap::TrackBlocks(false);
        if (!unmapFirst) {
            EXPECT_TRUE(FreeLibrary(module));
        }
        ExpectTheModuleCallNamed(stacks, "LIVE x", line);
    }
}

// A block taken through the module before tracking began, and given back while it runs, is told by where it
// was taken too, though the module was unmapped before tracking began: where it lay was remembered as it went.
// Whether the module is mapped again by then (where it lay, or elsewhere) changes nothing.
TEST_F(HeapCountStacks, NameTheModuleFunctionThatTookABlockGivenBackWhileTracking)
{
    TellAStackOfTheTestsOwn();
    for (const bool mappedAgain : {false, true}) {
        SCOPED_TRACE(mappedAgain ? "the module mapped again" : "the module unmapped");
        HMODULE module = nullptr;
        const TestModuleTakeBlockFn take = Load(module);
        ASSERT_NE(take, nullptr);
        int line = 0;
        std::unique_ptr<char[]> block(take(&line));
        EXPECT_TRUE(FreeLibrary(module));
        ASSERT_FALSE(Mapped()) << "the stand-in unmaps the module at its last FreeLibrary";
        if (mappedAgain) {
            ASSERT_NE(Load(module), nullptr);
        }
        heap::TrackBlocks(true);
        block.reset();
        const std::string stacks = heap::TrackedStacks();
        heap::TrackBlocks(false);
        if (mappedAgain) {
            EXPECT_TRUE(FreeLibrary(module));
        }
        ExpectTheModuleCallNamed(stacks, "GIVEN BACK, TAKEN BEFORE x", line);
    }
}

// The names of the stacks that pass through a module are kept from its unmapping to the report, in heap that the
// count leaves out: a run whose module went while a block it took was live would otherwise read as keeping it.
TEST_F(HeapCountStacks, NamingStacksIsNotCounted)
{
    const auto takeAndUnmap = [this] {
        HMODULE module = nullptr;
        const TestModuleTakeBlockFn take = Load(module);
        EXPECT_NE(take, nullptr);
        int line = 0;
        std::unique_ptr<char[]> block(take != nullptr ? take(&line) : nullptr);
        EXPECT_TRUE(FreeLibrary(module));
        return block;
    };
    // The host's loader keeps some heap the first times it maps a library (seen: twice), the same with or
    // without stacks to name: the count starts once a round has kept none.
    bool settled = false;
    for (int round = 0; round < 5 && !settled; ++round) {
        const heap::Totals start = heap::Now();
        takeAndUnmap();
        settled = !heap::Since(start).Kept();
    }
    ASSERT_TRUE(settled) << "loading and unmapping the module keeps heap every time";
    heap::TrackBlocks(true);
    const heap::Totals before = heap::Now();
    const std::unique_ptr<char[]> block = takeAndUnmap();
    const heap::Change change = heap::Since(before);
    const std::string stacks = heap::TrackedStacks();
    heap::TrackBlocks(false);
    ASSERT_NE(StackNaming(stacks, "TestModuleTakeBlock /"), "") << "named while the module was mapped:\n" << stacks;
    EXPECT_EQ(change.Blocks(), 1) << heap::Describe(change);
    EXPECT_EQ(change.bytes, kTestBlockSize) << heap::Describe(change);
}

// A module registers the destructors of its static objects each time it is mapped (the test module: the text
// its resource directory holds, made as the stand-in reads the directory at the load), and the sanitizer
// registers a handler of its own with each, which stays: the C library's list of them takes a block every
// sixteen rounds here. Room made before each count keeps that out of every round, whichever takes the block.
class HeapCountExitHandlers : public HeapCountStacks {};

TEST_F(HeapCountExitHandlers, AModuleMappedAgainAndAgainKeepsNoHeapOnceRoomIsMade)
{
    const auto mapAndUnmap = [this] {
        const HMODULE module = LoadLibraryW(m_path.c_str());
        EXPECT_NE(module, nullptr);
        EXPECT_TRUE(FreeLibrary(module));
        EXPECT_FALSE(Mapped());
    };
    const auto counted = [&mapAndUnmap] {
        heap::MakeRoomForExitHandlers();
        const heap::Totals before = heap::Now();
        mapAndUnmap();
        return heap::Since(before);
    };
    // The host's loader keeps some heap the first times it maps a library, as in NamingStacksIsNotCounted.
    bool settled = false;
    for (int round = 0; round < 5 && !settled; ++round)
        settled = !counted().Kept();
    ASSERT_TRUE(settled) << "loading and unmapping the module keeps heap every time";
    for (int round = 0; round < 40; ++round) {
        const heap::Change change = counted();
        EXPECT_FALSE(change.Kept()) << "round " << round << ": " << heap::Describe(change);
    }
}

} // namespace
