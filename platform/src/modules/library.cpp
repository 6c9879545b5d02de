// library.cpp - LoadLibraryW and FreeLibrary: modules mapped with the host's dynamic loader, counted by
// their file, with their DLL entry point called at the first load and the last free.
#include "modules/module_table.h"
#include "common/text_util.h"
#include "common/world_state.h"
#include "host/inspect.h"

#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

namespace {

// What a module's entry point is told at detach when the process ends rather than FreeLibrary was called.
LPVOID const kProcessEnding = reinterpret_cast<LPVOID>(1);

// Sides of a picture beyond this are refused, so that a row times the rows always fits in 32 bits.
constexpr LONG kMaxPictureSide = 16384;

bool IsWellFormedBitmap(const host::BitmapResource& bitmap)
{
    if (bitmap.width <= 0 || bitmap.height <= 0 || bitmap.width > kMaxPictureSide || bitmap.height > kMaxPictureSide
        || bitmap.bits == nullptr)
        return false;
    switch (bitmap.bitsPerPixel) {
    case 1:
    case 4:
    case 8:
        return bitmap.palette != nullptr && bitmap.paletteCount > 0
            && bitmap.paletteCount <= (1u << bitmap.bitsPerPixel);
    case 24:
        return true;
    default:
        return false;
    }
}

bool AreWellFormedIcons(const host::IconResource* icons, UINT count)
{
    if (count != 0 && icons == nullptr)
        return false;
    for (UINT i = 0; i < count; ++i)
        if (icons[i].width <= 0 || icons[i].height <= 0)
            return false;
    return true;
}

// A template's controls must be there and name their class; texts may be null (no text).
bool AreWellFormedDialogs(const host::DialogResource* dialogs, UINT count)
{
    if (count != 0 && dialogs == nullptr)
        return false;
    for (UINT i = 0; i < count; ++i) {
        const host::DialogResource& dialog = dialogs[i];
        if (dialog.controlCount != 0 && dialog.controls == nullptr)
            return false;
        for (UINT c = 0; c < dialog.controlCount; ++c)
            if (dialog.controls[c].className == nullptr)
                return false;
    }
    return true;
}

// The directory comes from the module; the resource calls rely on what is checked here once, at load.
bool IsWellFormed(const host::ResourceDirectory& directory)
{
    if ((directory.stringCount != 0 && directory.strings == nullptr)
        || (directory.bitmapCount != 0 && directory.bitmaps == nullptr))
        return false;
    for (UINT i = 0; i < directory.stringCount; ++i)
        if (directory.strings[i].text == nullptr)
            return false;
    for (UINT i = 0; i < directory.bitmapCount; ++i)
        if (!IsWellFormedBitmap(directory.bitmaps[i]))
            return false;
    return AreWellFormedIcons(directory.icons, directory.iconCount)
        && AreWellFormedIcons(directory.cursors, directory.cursorCount)
        && AreWellFormedDialogs(directory.dialogs, directory.dialogCount);
}

// Told before a library is unmapped (host::SetModuleUnmapObserver). Guarded by the loader lock.
host::ModuleUnmapObserver g_unmapObserver = nullptr;

// The addresses the library's loaded segments span, from the lowest to the end of the highest; begin == end
// when the host's loader does not say.
struct MappedSpan {
    std::uintptr_t begin = 0;
    std::uintptr_t end = 0;
};

MappedSpan SpanOf(void* library)
{
    link_map* map = nullptr;
    if (dlinfo(library, RTLD_DI_LINKMAP, &map) != 0 || map == nullptr)
        return {};
    struct Search {
        const link_map* map;
        MappedSpan span;
    } search = {map, {UINTPTR_MAX, 0}};
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            Search& s = *static_cast<Search*>(data);
            if (info->dlpi_addr != s.map->l_addr || info->dlpi_name == nullptr
                || std::strcmp(info->dlpi_name, s.map->l_name) != 0)
                return 0;
            for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& segment = info->dlpi_phdr[i];
                if (segment.p_type != PT_LOAD)
                    continue;
                s.span.begin = std::min<std::uintptr_t>(s.span.begin, info->dlpi_addr + segment.p_vaddr);
                s.span.end = std::max<std::uintptr_t>(s.span.end, info->dlpi_addr + segment.p_vaddr + segment.p_memsz);
            }
            return 1;
        },
        &search);
    return search.span.begin < search.span.end ? search.span : MappedSpan{};
}

// Every library the loader mapped leaves through here, the observer told first. The host's loader unmaps it
// only at its last handle (the tests hold handles of their own on some), but what is told stays true then too.
void UnmapLibrary(void* library)
{
    if (g_unmapObserver != nullptr)
        if (const MappedSpan span = SpanOf(library); span.begin < span.end)
            g_unmapObserver(reinterpret_cast<const void*>(span.begin), reinterpret_cast<const void*>(span.end));
    dlclose(library);
}

// A resource-only library (a resource directory and no entry point) has no code that runs at load or free and
// no state of its own: mapped again, it makes the same directory. Mapping costs much, as its directory may be
// drawn by code, and the driver loads and frees its resource library many times a job; so the host mapping of
// such a library outlives its last FreeLibrary, and the next LoadLibraryW of the same unchanged file takes it
// up again (the module is new all the same: a new handle, a new entry in the table). A few are kept; a new
// world lets them go, as a new process would have none. Guarded by the loader lock.
struct KeptMapping {
    std::string hostFile;
    uint64_t device = 0, inode = 0;
    int64_t size = 0, modifiedSeconds = 0, modifiedNanoseconds = 0;
    void* library = nullptr;
    const host::ResourceDirectory* resources = nullptr;
};
constexpr size_t kMaxKeptMappings = 4;

std::vector<KeptMapping>& KeptMappings()
{
    static auto* kept = new std::vector<KeptMapping>();
    return *kept;
}

// The file as it is now: a file replaced or rewritten since it was mapped is not the one kept. False when it
// cannot be read.
bool DescribeFile(const std::string& hostFile, KeptMapping& out)
{
    struct stat64 st;
    if (stat64(hostFile.c_str(), &st) != 0)
        return false;
    out.hostFile = hostFile;
    out.device = static_cast<uint64_t>(st.st_dev);
    out.inode = static_cast<uint64_t>(st.st_ino);
    out.size = static_cast<int64_t>(st.st_size);
    out.modifiedSeconds = static_cast<int64_t>(st.st_mtim.tv_sec);
    out.modifiedNanoseconds = static_cast<int64_t>(st.st_mtim.tv_nsec);
    return true;
}

bool SameFile(const KeptMapping& a, const KeptMapping& b)
{
    return a.hostFile == b.hostFile && a.device == b.device && a.inode == b.inode && a.size == b.size &&
           a.modifiedSeconds == b.modifiedSeconds && a.modifiedNanoseconds == b.modifiedNanoseconds;
}

// What each loaded resource-only library's file was when it was mapped, by dlopen handle.
std::vector<KeptMapping>& MappedFiles()
{
    static auto* mapped = new std::vector<KeptMapping>();
    return *mapped;
}

bool IsResourceOnly(const platform::Module& module)
{
    return module.library != nullptr && module.entryPoint == nullptr && module.resources != nullptr;
}

// The kept mapping of that file, taken out of the kept ones; false when there is none. A kept mapping of the
// same path whose file has changed is let go.
bool TakeKeptMapping(const std::string& hostFile, KeptMapping& out)
{
    KeptMapping now;
    const bool described = DescribeFile(hostFile, now);
    auto& kept = KeptMappings();
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        if (it->hostFile != hostFile)
            continue;
        const KeptMapping found = *it;
        kept.erase(it);
        if (described && SameFile(found, now)) {
            out = found;
            return true;
        }
        UnmapLibrary(found.library);
        return false;
    }
    return false;
}

void ForgetKeptMappings()
{
    for (const KeptMapping& kept : KeptMappings())
        UnmapLibrary(kept.library);
    KeptMappings().clear();
}

// Maps the file and finds what the platform needs of it; the entry point is not called yet.
// Fails with ERROR_BAD_EXE_FORMAT for a file that is no library or whose resource directory is refused.
std::shared_ptr<platform::Module> MapModuleFile(const platform::ModuleLocation& where)
{
    if (KeptMapping kept; TakeKeptMapping(where.hostFile.string(), kept)) {
        auto module = std::make_shared<platform::Module>();
        module->windowsPath = where.windowsPath;
        module->library = kept.library;
        module->file = where.file;
        module->resources = kept.resources;
        MappedFiles().push_back(kept);
        return module;
    }
    KeptMapping described;
    const bool canKeep = DescribeFile(where.hostFile.string(), described);
    void* library = dlopen(where.hostFile.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        // The host's reason (a missing symbol, a wrong format) is worth seeing while a module is developed.
        const char* reason = dlerror();
        std::fprintf(stderr, "LoadLibraryW: %s\n", reason != nullptr ? reason : where.hostFile.c_str());
        SetLastError(ERROR_BAD_EXE_FORMAT);
        return nullptr;
    }
    auto module = std::make_shared<platform::Module>();
    module->windowsPath = where.windowsPath;
    module->library = library;
    module->file = where.file;
    for (const char* name : {"DllEntryPoint", "DllInitialize", "DllMain"}) {
        module->entryPoint = reinterpret_cast<platform::DllEntryFn>(platform::FindOwnSymbol(library, name));
        if (module->entryPoint != nullptr)
            break;
    }
    if (auto directoryFn = reinterpret_cast<HostResourceDirectoryFn>(
            platform::FindOwnSymbol(library, HOST_RESOURCE_DIRECTORY_SYMBOL))) {
        module->resources = directoryFn();
        if (module->resources == nullptr || !IsWellFormed(*module->resources)) {
            std::fprintf(stderr, "LoadLibraryW: %s refuses its resource directory\n", where.hostFile.c_str());
            UnmapLibrary(library);
            SetLastError(ERROR_BAD_EXE_FORMAT);
            return nullptr;
        }
    }
    if (canKeep && IsResourceOnly(*module)) {
        described.library = library;
        described.resources = module->resources;
        MappedFiles().push_back(described);
    }
    return module;
}

// Tells the module it goes, forgets it and unmaps it.
void UnloadModule(const std::shared_ptr<platform::Module>& module, LPVOID lpvReserved)
{
    // The entry point still finds its own module: it may ask for its file name or free its resources.
    if (module->entryPoint != nullptr)
        module->entryPoint(module->handle, DLL_PROCESS_DETACH, lpvReserved);
    platform::RemoveModule(module->handle);
    if (module->library == nullptr)
        return;
    auto& mapped = MappedFiles();
    for (auto it = mapped.begin(); it != mapped.end(); ++it) {
        if (it->library != module->library)
            continue;
        auto& kept = KeptMappings();
        kept.push_back(*it);
        mapped.erase(it);
        if (kept.size() > kMaxKeptMappings) {
            UnmapLibrary(kept.front().library);
            kept.erase(kept.begin());
        }
        return;
    }
    UnmapLibrary(module->library);
}

// A new world is a new process: what the old one loaded ends with it, the last loaded first.
const bool kForgetsModulesWithTheWorld = (platform::OnWorldReset([] {
    std::lock_guard lock(platform::LoaderLock());
    std::vector<HMODULE> loaded = platform::LoadedModules();
    for (auto it = loaded.rbegin(); it != loaded.rend(); ++it)
        if (const auto module = platform::FindModule(*it))   // an entry point may have freed it meanwhile
            UnloadModule(module, kProcessEnding);
    ForgetKeptMappings();
}), true);

} // namespace

HMODULE WINAPI LoadLibraryW(LPCWSTR lpLibFileName)
{
    if (lpLibFileName == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (platform::ShouldFail(platform::FaultKind::LoadLibrary)) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    std::lock_guard lock(platform::LoaderLock());
    platform::ModuleLocation where;
    if (!platform::LocateModule(lpLibFileName, where)) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    if (where.loaded == platform::kProcessModule)
        return where.loaded;
    if (where.loaded != nullptr) {
        ++platform::FindModule(where.loaded)->references;
        return where.loaded;
    }

    std::shared_ptr<platform::Module> module;
    if (where.systemName != nullptr) {
        module = std::make_shared<platform::Module>();
        module->windowsPath = where.windowsPath;
    } else {
        module = MapModuleFile(where);
        if (module == nullptr)
            return nullptr;
    }
    module->references = 1;
    // In the table before the entry point runs: it is handed its module handle and may use it at once.
    platform::AddModule(module);
    if (module->entryPoint != nullptr && !module->entryPoint(module->handle, DLL_PROCESS_ATTACH, nullptr)) {
        UnloadModule(module, nullptr);
        SetLastError(ERROR_DLL_INIT_FAILED);
        return nullptr;
    }
    return module->handle;
}

BOOL WINAPI FreeLibrary(HMODULE hLibModule)
{
    std::lock_guard lock(platform::LoaderLock());
    if (hLibModule == platform::kProcessModule)
        return TRUE;   // the program stays loaded as long as the process runs
    const auto module = platform::FindModule(hLibModule);
    if (module == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (module->references == 0)
        return TRUE;   // its detach is running: the module is already on its way out
    if (--module->references == 0)
        UnloadModule(module, nullptr);
    return TRUE;
}

namespace host {

ModuleUnmapObserver SetModuleUnmapObserver(ModuleUnmapObserver observer)
{
    std::lock_guard lock(platform::LoaderLock());
    return std::exchange(g_unmapObserver, observer);
}

} // namespace host
