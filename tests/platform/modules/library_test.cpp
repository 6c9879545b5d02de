// library_test.cpp - LoadLibraryW and FreeLibrary: finding modules in the world, counting references,
// calling the entry point, and refusing what cannot be loaded.
#include "platform/modules/test_module_fixture.h"

#include "host/faults.h"
#include "host/inspect.h"
#include "settings/probe_res_library.h"

#include <cstdint>
#include <fstream>
#include <utility>
#include <vector>

using Library = TestModuleTest;

// The zero-filled buffer yields an empty string if nothing is written into it.
static std::u16string FileNameOf(HMODULE hModule)
{
    WCHAR name[MAX_PATH] = {};
    GetModuleFileNameW(hModule, name, MAX_PATH);
    return name;
}

TEST_F(Library, AttachesAtTheFirstLoadAndDetachesAtTheLastFree)
{
    // m_record is read as the record that the module's DllEntryPoint updates on each attach and
    // detach.
    const HMODULE first = LoadLibraryW(m_path.c_str());
    ASSERT_NE(first, nullptr) << GetLastError();
    EXPECT_EQ(m_record->attachCalls, 1);
    // The entry point received the same handle that LoadLibraryW returned to the caller.
    EXPECT_EQ(m_record->attachInstance, first);
    // The entry point may use its handle at once.
    EXPECT_EQ(std::u16string(m_record->attachFileName), m_path);

    // A second load of the same path takes another reference and runs no second attach.
    EXPECT_EQ(LoadLibraryW(m_path.c_str()), first);
    EXPECT_EQ(m_record->attachCalls, 1);

    EXPECT_TRUE(FreeLibrary(first));
    // Detach runs only when the reference count falls to zero.
    EXPECT_EQ(m_record->detachCalls, 0) << "one reference is left";
    EXPECT_EQ(GetModuleHandleW(m_path.c_str()), first);

    EXPECT_TRUE(FreeLibrary(first));
    EXPECT_EQ(m_record->detachCalls, 1);
    // detachReserved holds the entry point's lpvReserved, which is null for a FreeLibrary and
    // non-null when the process ends.
    EXPECT_EQ(m_record->detachReserved, nullptr) << "FreeLibrary, not the end of the process";
    EXPECT_EQ(GetModuleHandleW(m_path.c_str()), nullptr);

    SetLastError(0);
    // Once the module is gone its handle is unknown, so no further detach runs.
    EXPECT_FALSE(FreeLibrary(first));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_EQ(m_record->detachCalls, 1);
}

TEST_F(Library, TwoPathsToOneFileAreOneModuleKnownByItsFirstPath)
{
    // Links the same built file into the system folder under a second name.
    const std::u16string other = LinkBuiltModule(kTestSystemDir, "TESTMOD.DLL", u"OTHER.DLL");
    const HMODULE byDriverPath = LoadLibraryW(m_path.c_str());
    ASSERT_NE(byDriverPath, nullptr);
    // The folder and name differ in case, yet the load resolves to the already-loaded module
    // instead of attaching a second copy.
    EXPECT_EQ(LoadLibraryW(u"c:\\windows\\SYSTEM32\\other.dll"), byDriverPath);
    EXPECT_EQ(m_record->attachCalls, 1);
    // The module keeps the path by which it was first loaded.
    EXPECT_EQ(FileNameOf(byDriverPath), m_path);

    // Each of the two loads holds a reference, so two frees are needed before detach runs once.
    EXPECT_TRUE(FreeLibrary(byDriverPath));
    EXPECT_TRUE(FreeLibrary(byDriverPath));
    EXPECT_EQ(m_record->detachCalls, 1);
}

TEST_F(Library, BareNamesAreSearchedInTheSystemFolderThenTheWindowsFolder)
{
    LinkBuiltModule(kTestSystemDir, "TESTMOD.DLL", u"SysMod.dll");
    LinkBuiltModule(u"C:\\WINDOWS", "TESTMOD.DLL", u"WINMOD.DLL");
    LinkBuiltModule(u"C:\\WINDOWS", "TESTMOD.DLL", u"NOEXT");
    struct Case { std::u16string name; std::u16string loadedAs; };
    // An empty loadedAs marks a name that must be refused; each of the other four cases loads and
    // frees once, which gives the four attaches and four detaches checked after the loop.
    const Case cases[] = {
        {u"sysmod.dll",  u"C:\\WINDOWS\\system32\\SysMod.dll"},   // the name the file has
        {u"SYSMOD",      u"C:\\WINDOWS\\system32\\SysMod.dll"},   // ".DLL" is implied
        {u"winmod",      u"C:\\WINDOWS\\WINMOD.DLL"},
        {u"NOEXT.",      u"C:\\WINDOWS\\NOEXT"},                  // a trailing dot: no extension
        {u"NOEXT",       u""},                                     // would be NOEXT.DLL
        {u"TESTMOD.DLL", u""},                                     // the driver folder is not searched
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        SetLastError(0);
        const HMODULE hModule = LoadLibraryW(c.name.c_str());
        // Refused names fail with ERROR_MOD_NOT_FOUND and are never freed.
        if (c.loadedAs.empty()) {
            EXPECT_EQ(hModule, nullptr);
            EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
            continue;
        }
        ASSERT_NE(hModule, nullptr) << GetLastError();
        EXPECT_EQ(FileNameOf(hModule), c.loadedAs);
        EXPECT_TRUE(FreeLibrary(hModule));
    }
    EXPECT_EQ(m_record->attachCalls, 4);
    EXPECT_EQ(m_record->detachCalls, 4);
}

TEST_F(Library, ABareNameFindsAModuleAlreadyLoadedFromAnyFolder)
{
    const HMODULE byPath = LoadLibraryW(m_path.c_str());
    ASSERT_NE(byPath, nullptr);
    // "testmod" matches the module loaded from the driver folder, although that folder is not
    // searched for names that are not yet loaded.
    EXPECT_EQ(LoadLibraryW(u"testmod"), byPath);
    EXPECT_TRUE(FreeLibrary(byPath));
    EXPECT_TRUE(FreeLibrary(byPath));
    EXPECT_EQ(m_record->detachCalls, 1);
}

TEST_F(Library, AnEntryPointAnsweringFalseFailsTheLoad)
{
    // DllEntryPoint returns the negation of failAttach, so the attach answers FALSE.
    m_record->failAttach = TRUE;
    SetLastError(0);
    EXPECT_EQ(LoadLibraryW(m_path.c_str()), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DLL_INIT_FAILED));
    EXPECT_EQ(m_record->attachCalls, 1);
    EXPECT_EQ(m_record->detachCalls, 1) << "a failed attach is followed by detach";
    // No module stays registered after the failed load.
    EXPECT_EQ(GetModuleHandleW(u"TESTMOD.DLL"), nullptr);

    m_record->failAttach = FALSE;
    // With failAttach cleared, the next load attaches afresh, which takes attachCalls to 2.
    const HMODULE hModule = LoadLibraryW(m_path.c_str());
    ASSERT_NE(hModule, nullptr);
    EXPECT_EQ(m_record->attachCalls, 2);
    EXPECT_TRUE(FreeLibrary(hModule));
}

TEST_F(Library, RefusesMissingModulesAndFilesThatAreNoLibrary)
{
    // The temporary stream closes at the end of the statement, so the file is complete before any
    // load reads it.
    std::ofstream(host::MapWindowsPath(u"C:\\TEMP\\TEXT.DLL")) << "not a library";
    struct Case { const WCHAR* name; DWORD error; };
    // A folder, a missing file and an unknown folder are all "not found"; a file that exists but
    // is no library is ERROR_BAD_EXE_FORMAT; null is an invalid parameter.
    const Case cases[] = {
        {u"C:\\TEMP\\MISSING.DLL",                          ERROR_MOD_NOT_FOUND},
        {u"MISSING.DLL",                                     ERROR_MOD_NOT_FOUND},
        {u"C:\\NOFOLDER\\TESTMOD.DLL",                      ERROR_MOD_NOT_FOUND},
        {u"C:\\WINDOWS\\system32\\spool",                   ERROR_MOD_NOT_FOUND},   // a folder
        {u"C:\\WINDOWS\\system32\\spool\\drivers\\w32x86\\WINSPOOL.DRV", ERROR_MOD_NOT_FOUND},
        {u"C:\\TEMP\\TEXT.DLL",                             ERROR_BAD_EXE_FORMAT},
        {nullptr,                                            ERROR_INVALID_PARAMETER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name != nullptr ? host::ToUtf8(c.name) : "null");
        SetLastError(0);
        EXPECT_EQ(LoadLibraryW(c.name), nullptr);
        EXPECT_EQ(GetLastError(), c.error);
    }
}

TEST_F(Library, RefusesALibraryThatRefusesItsResourceDirectory)
{
    // With refuseResources set, HostResourceDirectory returns null, and the load is refused before
    // the entry point runs.
    m_record->refuseResources = TRUE;
    SetLastError(0);
    EXPECT_EQ(LoadLibraryW(m_path.c_str()), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BAD_EXE_FORMAT));
    EXPECT_EQ(m_record->attachCalls, 0);
    EXPECT_EQ(GetModuleHandleW(u"TESTMOD.DLL"), nullptr);
}

TEST_F(Library, SystemModulesLoadByNameOrSystemPathWithoutAFile)
{
    // WINSPOOL.DRV loads by name, although a path into the driver folder found no such file.
    const HMODULE byName = LoadLibraryW(u"WINSPOOL.DRV");
    ASSERT_NE(byName, nullptr) << GetLastError();
    EXPECT_EQ(LoadLibraryW(u"C:\\WINDOWS\\system32\\winspool.drv"), byName);
    // The file name comes back in the module's own spelling, whatever case the caller used.
    EXPECT_EQ(FileNameOf(byName), u"C:\\WINDOWS\\system32\\WINSPOOL.DRV");
    const HMODULE folder = LoadLibraryW(u"shfolder");
    ASSERT_NE(folder, nullptr);
    EXPECT_NE(folder, byName);

    // Both loads of WINSPOOL.DRV share one module, so it takes two frees to remove it.
    EXPECT_TRUE(FreeLibrary(byName));
    EXPECT_TRUE(FreeLibrary(byName));
    EXPECT_EQ(GetModuleHandleW(u"WINSPOOL.DRV"), nullptr);
    EXPECT_TRUE(FreeLibrary(folder));
}

TEST_F(Library, AnInjectedFaultRefusesTheLoadAsForAMissingModule)
{
    // A countdown of 2 lets the first load succeed and fails only the second.
    host::InjectFault(host::Fault::LoadLibrary, 2);
    const HMODULE first = LoadLibraryW(u"WINSPOOL.DRV");
    EXPECT_NE(first, nullptr);
    SetLastError(0);
    EXPECT_EQ(LoadLibraryW(u"WINSPOOL.DRV"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
    EXPECT_NE(LoadLibraryW(u"WINSPOOL.DRV"), nullptr) << "one failure only";
    // The faults are cleared before freeing, and the two frees match the two successful loads.
    host::ClearFaults();
    FreeLibrary(first);
    FreeLibrary(first);
}

TEST_F(Library, ANewWorldEndsTheModulesOfTheOldOne)
{
    const HMODULE hModule = LoadLibraryW(m_path.c_str());
    ASSERT_NE(hModule, nullptr);
    // Making a new world ends the process of the old one, which detaches its modules without any
    // FreeLibrary.
    host::CreateWorld(m_root);
    EXPECT_EQ(m_record->detachCalls, 1);
    EXPECT_NE(m_record->detachReserved, nullptr) << "the process ends, FreeLibrary was not called";
    EXPECT_EQ(GetModuleHandleW(u"TESTMOD.DLL"), nullptr);
    // The old handle is no longer known once the world has been replaced.
    EXPECT_FALSE(FreeLibrary(hModule));
}

// Without a handle of the test's own, the library is really unmapped once its last reference goes.
using LibraryMapping = WorldTest;

TEST_F(LibraryMapping, FreeingTheLastReferenceUnmapsTheLibrary)
{
    const std::u16string path = LinkBuiltModule(kTestDriverDir, "TESTMOD.DLL", u"TESTMOD.DLL");
    // The host file lets dlopen see whether the library is still mapped.
    const std::string hostFile = (BuiltModuleFolder() / "TESTMOD.DLL").string();
    const HMODULE hModule = LoadLibraryW(path.c_str());
    ASSERT_NE(hModule, nullptr);
    // RTLD_NOLOAD returns a handle only if the library is already mapped, and never maps it; the
    // dlclose right after gives back the reference this probe took.
    void* mapped = dlopen(hostFile.c_str(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(mapped, nullptr);
    dlclose(mapped);

    EXPECT_TRUE(FreeLibrary(hModule));
    // After the last free a NOLOAD probe finds nothing, so the library was unmapped.
    mapped = dlopen(hostFile.c_str(), RTLD_NOW | RTLD_NOLOAD);
    EXPECT_EQ(mapped, nullptr);
    if (mapped != nullptr)
        dlclose(mapped);
}

// Whoever reads call stacks after a module has gone (the heap count) is told of each unmapping once, before it,
// with a span that holds the module's code and its data; not while a reference is left.
TEST_F(LibraryMapping, TheUnmapObserverIsToldOnceWhatTheModuleSpanned)
{
    // The vector is static because the observer lambda may capture nothing, so that it converts to
    // a plain function.
    static std::vector<std::pair<std::uintptr_t, std::uintptr_t>> told;   // the observer is a plain function
    // Observing installs the observer and puts the earlier one back when it is destroyed, also
    // when an ASSERT leaves an iteration early.
    struct Observing {
        host::ModuleUnmapObserver earlier = host::SetModuleUnmapObserver([](const void* begin, const void* end) {
            told.emplace_back(reinterpret_cast<std::uintptr_t>(begin), reinterpret_cast<std::uintptr_t>(end));
        });
        ~Observing() { host::SetModuleUnmapObserver(earlier); }
    };
    const std::u16string path = LinkBuiltModule(kTestDriverDir, "TESTMOD.DLL", u"TESTMOD.DLL");
    // The unmapping is ended once by the last FreeLibrary and once by a new world.
    for (const bool newWorld : {false, true}) {
        SCOPED_TRACE(newWorld ? "a new world" : "the last FreeLibrary");
        told.clear();
        const Observing observing;
        const HMODULE hModule = LoadLibraryW(path.c_str());
        ASSERT_NE(hModule, nullptr);
        // An exported function and an exported variable give one address in the module's code and
        // one in its data.
        const auto code = reinterpret_cast<std::uintptr_t>(GetProcAddress(hModule, TEST_MODULE_FUNCTION_SYMBOL));
        const auto data = reinterpret_cast<std::uintptr_t>(GetProcAddress(hModule, TEST_MODULE_RECORD_SYMBOL));
        ASSERT_NE(code, 0u);
        ASSERT_NE(data, 0u);
        // This second reference is what keeps the first free from unmapping the module.
        EXPECT_EQ(LoadLibraryW(path.c_str()), hModule);
        EXPECT_TRUE(FreeLibrary(hModule));
        EXPECT_TRUE(told.empty()) << "a reference is left";
        if (newWorld)
            host::CreateWorld(m_root);
        else
            EXPECT_TRUE(FreeLibrary(hModule));
        // Exactly one notification is expected, and its half-open span must hold both addresses.
        ASSERT_EQ(told.size(), 1u);
        EXPECT_TRUE(told[0].first <= code && code < told[0].second) << "the module's code";
        EXPECT_TRUE(told[0].first <= data && data < told[0].second) << "the module's data";
    }
}

// A resource-only library (resources and no entry point) freed for the last time and loaded again is a new
// module serving the same resources, whether or not its mapping was kept; a name that now stands for another
// file loads that file; a new world lets every kept mapping go.
TEST_F(LibraryMapping, AResourceOnlyLibraryLoadedAgainIsANewModuleOfTheFileAsItIsNow)
{
    // QNRESPRB.DLL is linked under the name RES.DLL, and the string read from it serves as the
    // reference value.
    const std::u16string path = LinkBuiltModule(kTestDriverDir, "QNRESPRB.DLL", u"RES.DLL");
    const std::string hostFile = (BuiltModuleFolder() / "QNRESPRB.DLL").string();
    WCHAR text[64] = {};
    const HMODULE first = LoadLibraryW(path.c_str());
    ASSERT_NE(first, nullptr) << GetLastError();
    const int length = LoadStringW(first, kProbeFirstId, text, 64);
    EXPECT_EQ(std::u16string(text), u"first id");
    EXPECT_TRUE(FreeLibrary(first));
    EXPECT_EQ(GetModuleHandleW(path.c_str()), nullptr);
    // A handle whose last reference has gone serves no resources and cannot be freed again.
    EXPECT_EQ(LoadStringW(first, kProbeFirstId, text, 64), 0) << "a freed handle serves nothing";
    EXPECT_FALSE(FreeLibrary(first));

    const HMODULE second = LoadLibraryW(path.c_str());
    ASSERT_NE(second, nullptr) << GetLastError();
    // The reload is a new module with a different handle that serves the same text.
    EXPECT_NE(second, first);
    EXPECT_EQ(GetModuleHandleW(path.c_str()), second);
    EXPECT_EQ(LoadStringW(second, kProbeFirstId, text, 64), length);
    EXPECT_TRUE(FreeLibrary(second));

    // The name now links a library of another file: that file is loaded, its entry point runs, its
    // resources are served.
    std::filesystem::remove(host::MapWindowsPath(path));
    // RES.DLL now names TESTMOD.DLL, which has the exported add function and yields 0 for the
    // probe's string id.
    LinkBuiltModule(kTestDriverDir, "TESTMOD.DLL", u"RES.DLL");
    const HMODULE other = LoadLibraryW(path.c_str());
    ASSERT_NE(other, nullptr) << GetLastError();
    EXPECT_EQ(LoadStringW(other, kProbeFirstId, text, 64), 0);
    EXPECT_NE(GetProcAddress(other, "TestModuleAdd"), nullptr);
    EXPECT_TRUE(FreeLibrary(other));

    // Linked again, the probe comes back whole; after a new world nothing of it stays mapped.
    std::filesystem::remove(host::MapWindowsPath(path));
    // Linking the probe again brings the same text back.
    LinkBuiltModule(kTestDriverDir, "QNRESPRB.DLL", u"RES.DLL");
    const HMODULE again = LoadLibraryW(path.c_str());
    ASSERT_NE(again, nullptr) << GetLastError();
    EXPECT_EQ(LoadStringW(again, kProbeFirstId, text, 64), length);
    EXPECT_TRUE(FreeLibrary(again));
    // The new world must let go of the probe's mapping, which the NOLOAD probe below confirms.
    host::CreateWorld(m_root);
    void* mapped = dlopen(hostFile.c_str(), RTLD_NOW | RTLD_NOLOAD);
    EXPECT_EQ(mapped, nullptr);
    if (mapped != nullptr)
        dlclose(mapped);
}

// A full path a loaded module was loaded by names that module, whatever lies at the path now; once its last
// reference is freed, the path names the file again.
TEST_F(LibraryMapping, AFullPathOfALoadedModuleIsThatModuleUntilItsLastFree)
{
    const std::u16string path = LinkBuiltModule(kTestDriverDir, "TESTMOD.DLL", u"TESTMOD.DLL");
    const HMODULE first = LoadLibraryW(path.c_str());
    ASSERT_NE(first, nullptr) << GetLastError();
    const std::filesystem::path hostFile = host::MapWindowsPath(path);
    // The file behind the loaded module is replaced by text while the module is still loaded.
    std::filesystem::remove(hostFile);
    std::ofstream(hostFile) << "not a library";

    // The ASCII upper-casing shows that a loaded module's path is matched regardless of case.
    std::u16string upper = path;
    for (auto& c : upper)
        c = c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 0x20) : c;
    // The module is found by its path, so the text file is never read and the reference count goes
    // to 2.
    EXPECT_EQ(LoadLibraryW(upper.c_str()), first);
    EXPECT_EQ(GetModuleHandleW(path.c_str()), first);
    EXPECT_TRUE(FreeLibrary(first));
    EXPECT_EQ(GetModuleHandleW(path.c_str()), first) << "the second load took a reference";
    // Exports still resolve after one free, because the module's own mapping remains.
    EXPECT_NE(GetProcAddress(first, "TestModuleAdd"), nullptr);
    EXPECT_TRUE(FreeLibrary(first));
    EXPECT_EQ(GetModuleHandleW(path.c_str()), nullptr);

    SetLastError(0);
    // Once the last reference is gone the path reads the file again, which is now text.
    EXPECT_EQ(LoadLibraryW(path.c_str()), nullptr) << "the file as it is now";
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BAD_EXE_FORMAT));
    std::filesystem::remove(hostFile);
    // The probe linked under the same name loads with its strings and without the add export.
    LinkBuiltModule(kTestDriverDir, "QNRESPRB.DLL", u"TESTMOD.DLL");
    const HMODULE probe = LoadLibraryW(path.c_str());
    ASSERT_NE(probe, nullptr) << GetLastError();
    WCHAR text[64] = {};
    EXPECT_GT(LoadStringW(probe, kProbeFirstId, text, 64), 0);
    EXPECT_EQ(GetProcAddress(probe, "TestModuleAdd"), nullptr);
    EXPECT_TRUE(FreeLibrary(probe));
}
