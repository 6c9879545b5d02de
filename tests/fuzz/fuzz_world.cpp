// fuzz_world.cpp - the harnesses' world, made once per process and removed at its exit.
#include "fuzz/fuzz_world.h"
#include "host/engine/font_scaler.h"
#include "host/gdi.h"
#include "host/inspect.h"
#include "host/printers.h"
#include "host/ui.h"
#include "host/world.h"
#include "settings/registry/registry_paths.h"
#include "settings/registry/registry_services.h"
#include "support/host_records.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>

namespace fuzz {
namespace {

constexpr const WCHAR* kDriverFolder = u"C:\\WINDOWS\\system32\\spool\\drivers\\w32x86\\3\\";
// The driver's modules and its resource library: loaded once and never freed, since the fuzzer keeps counting
// in their coverage counters for as long as it runs (a module unloaded between two inputs takes them along).
constexpr const WCHAR* kModules[] = {u"Q73MZRU3.DLL", u"Q73MZRG3.DLL", u"Q73MZRT3.DLL"};

std::filesystem::path g_root;

void RemoveRoot()
{
    std::error_code ec;
    std::filesystem::remove_all(g_root, ec);
}

template <typename F>
void Bind(HMODULE module, F*& pfn, const char* name)
{
    pfn = reinterpret_cast<F*>(GetProcAddress(module, name));
    Check(pfn != nullptr, "the interface module exports", name);
}

World MakeWorld()
{
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/qnfuzz.XXXXXX";
    Check(mkdtemp(pattern.data()) != nullptr, "a temporary world root");
    g_root = pattern;
    std::atexit(RemoveRoot);
    host::CreateWorld(g_root);
    host::InstallPrinter();
    World world;
    PRINTER_DEFAULTSW defaults = {nullptr, nullptr, PRINTER_ALL_ACCESS};
    Check(OpenPrinterW(const_cast<LPWSTR>(kPrinterName), &world.hPrinter, &defaults) != FALSE, "OpenPrinterW");
    for (const WCHAR* name : kModules) {
        const std::u16string path = std::u16string(kDriverFolder) + name;
        const HMODULE module = LoadLibraryW(path.c_str());
        Check(module != nullptr, "LoadLibraryW of a driver module");
        if (world.hInterface == nullptr)
            world.hInterface = module;
    }
    Bind(world.hInterface, world.DrvConvertDevMode, "DrvConvertDevMode");
    Bind(world.hInterface, world.DrvDeviceCapabilities, "DrvDeviceCapabilities");
    // The screen's picture, a few megabytes the stand-in makes at the first DC of the screen and keeps: made at
    // whichever input first draws a preview, it would count as heap that input kept in a long run.
    ReleaseDC(nullptr, GetDC(nullptr));
    return world;
}

} // namespace

namespace {

// The keys the driver made for printers other than the world's: a devmode names its printer (one an application
// hands in, or the copy in a job's record that an escape carries), and the driver keeps settings (a version, the
// default lists) under the user's key per printer name, so each name an input makes up would stay, and a long
// run would grow with them. The world's printer keeps its own.
void ForgetMadeUpPrinters()
{
    WCHAR driverPath[kRegPathChars] = {};
    WCHAR ownPath[kRegPathChars] = {};
    if (!BuildDriverRegPath(driverPath, kRegPathChars) ||
        !BuildPrinterRegPath(ownPath, kRegPathChars, kPrinterName, nullptr, nullptr))
        return;
    std::u16string root = driverPath;
    root.pop_back();   // the trailing backslash
    for (const std::u16string& name : SubKeyNames(GetUserRegRoot(), root)) {
        const std::u16string path = std::u16string(driverPath) + name;
        if (lstrcmpiW(path.c_str(), ownPath) != 0)
            DeleteKeyTree(GetUserRegRoot(), path);
    }
}

} // namespace

World& TheWorld()
{
    static World world = MakeWorld();
    return world;
}

void ClearRecords()
{
    ForgetHostRecords();   // the script's failures too: the boxes an input showed that no script answered
    platform::engine::ForgetRealisedFonts();
    ForgetMadeUpPrinters();
}

namespace {
bool g_skipRepeats = true;
} // namespace

bool MaySkipRepeatedWork()
{
    return g_skipRepeats;
}

void DoEveryInputWhole()
{
    g_skipRepeats = false;
}

bool SeenDigests::Remember(std::uint64_t digest)
{
    if (m_slots.empty())
        m_slots.assign(kSlots, 0);
    if (m_used >= kSlots / 4 * 3) {
        std::fill(m_slots.begin(), m_slots.end(), 0);
        m_used = 0;
    }
    digest += digest == 0;   // 0 marks a free slot
    for (std::size_t i = static_cast<std::size_t>(digest % kSlots);; i = (i + 1) % kSlots) {
        if (m_slots[i] == digest)
            return false;
        if (m_slots[i] == 0) {
            m_slots[i] = digest;
            ++m_used;
            return true;
        }
    }
}

void RemoveJobFiles()
{
    for (const auto& file : host::JobFiles(kPrinterName)) {
        std::error_code ec;
        std::filesystem::remove(file, ec);
    }
}

void PrintOnePage(const DEVMODEW* pdm)
{
    HDC hdc = CreateDCW(nullptr, kPrinterName, nullptr, pdm);
    if (hdc == nullptr)
        return;
    DOCINFOW di = {sizeof di, u"Fuzz", nullptr, nullptr, 0};
    if (StartDocW(hdc, &di) > 0) {
        if (StartPage(hdc) > 0) {
            TextOutW(hdc, 100, 100, u"AB", 2);
            EndPage(hdc);
        }
        EndDoc(hdc);
    }
    DeleteDC(hdc);
    RemoveJobFiles();
}

void StoredValues::Set(HKEY root, const std::u16string& path, const std::u16string& name, DWORD type,
                       const void* data, DWORD cb)
{
    // The keys missing so far along the path, outermost first: they go again at the end of the input.
    for (std::size_t end = 0; end != std::u16string::npos;) {
        end = path.find(u'\\', end + 1);
        const std::u16string prefix = path.substr(0, end);
        HKEY key = nullptr;
        if (RegOpenKeyExW(root, prefix.c_str(), 0, KEY_READ, &key) == ERROR_SUCCESS) {
            RegCloseKey(key);
            continue;
        }
        m_madeKeys.emplace_back(root, prefix);
        break;   // the key's sub-keys go with it
    }
    HKEY key = nullptr;
    if (RegCreateKeyExW(root, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return;
    Earlier earlier = {root, path, name, false, REG_NONE, {}};
    DWORD cbEarlier = 0;
    if (RegQueryValueExW(key, name.c_str(), nullptr, &earlier.type, nullptr, &cbEarlier) == ERROR_SUCCESS) {
        earlier.existed = true;
        earlier.bytes.resize(cbEarlier);
        RegQueryValueExW(key, name.c_str(), nullptr, &earlier.type, earlier.bytes.data(), &cbEarlier);
        earlier.bytes.resize(cbEarlier);
    }
    m_values.push_back(std::move(earlier));
    RegSetValueExW(key, name.c_str(), 0, type, static_cast<const BYTE*>(data), cb);
    RegCloseKey(key);
}

void StoredValues::PutBack()
{
    for (auto it = m_values.rbegin(); it != m_values.rend(); ++it) {
        HKEY key = nullptr;
        if (RegOpenKeyExW(it->root, it->path.c_str(), 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS)
            continue;
        if (it->existed)
            RegSetValueExW(key, it->name.c_str(), 0, it->type, it->bytes.data(), static_cast<DWORD>(it->bytes.size()));
        else
            RegDeleteValueW(key, it->name.c_str());
        RegCloseKey(key);
    }
    for (auto it = m_madeKeys.rbegin(); it != m_madeKeys.rend(); ++it)
        DeleteKeyTree(it->first, it->second);
    m_values.clear();
    m_madeKeys.clear();
}

std::vector<std::u16string> SubKeyNames(HKEY root, const std::u16string& path)
{
    std::vector<std::u16string> names;
    HKEY key = nullptr;
    if (RegOpenKeyExW(root, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return names;
    WCHAR name[256];
    for (DWORD i = 0;; ++i) {
        DWORD cch = std::size(name);
        if (RegEnumKeyExW(key, i, name, &cch, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        names.emplace_back(name, cch);
    }
    RegCloseKey(key);
    return names;
}

void DeleteKeyTree(HKEY root, const std::u16string& path)
{
    for (const std::u16string& sub : SubKeyNames(root, path))
        DeleteKeyTree(root, path + u"\\" + sub);
    RegDeleteKeyW(root, path.c_str());
}

void Broken(const char* what, const std::string& detail)
{
    std::fprintf(stderr, "\nFINDING: %s%s%s\n", what, detail.empty() ? "" : ": ", detail.c_str());
    std::fflush(stderr);
    std::abort();
}

} // namespace fuzz
