// make_presets.cpp - qnpresets: writes the five sets of settings that come with the driver (Q73MZR30.zsf to
// Q73MZR34.zsf) into a folder, at build time, with the driver's own library writer: each is the document sheet's
// settings with a few changes, saved as a library entry, then marked as a preset ("attributes=0"), which only
// the driver's own files carry.
//     qnpresets FOLDER
#include "../qnsheet/built_state.h"

#include "host/printers.h"
#include "host/world.h"
#include "ui/core/rules/item_queries.h"
#include "ui/library/library_store.h"
#include "win/windows.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* kUsage =
    "usage: qnpresets FOLDER\n"
    "Writes the five sets of settings that come with the QN-804C driver (Q73MZR30.zsf to Q73MZR34.zsf) into the\n"
    "folder, made with the driver's own library writer; the build runs it to put them beside the modules.\n";

struct Preset {
    const char16_t* name;
    const char16_t* comment;
    std::vector<std::pair<WORD, WORD>> changes;   // control id, value
};

// The item ids are the controls of the setup and image pages that show the settings.
const Preset kPresets[] = {
    {u"Standard", u"The driver's own settings: one-sided, one page on each sheet.", {}},
    {u"Two-sided", u"Both sides of each sheet, bound on the long edge.", {{123, 1}, {132, 1}}},
    {u"Two pages per sheet", u"Two pages side by side on each sheet, one-sided.", {{123, 1}, {124, 1}}},
    {u"Toner save", u"Drafts: the image is printed lighter to save toner.", {{602, 1}}},
    {u"Two copies sorted", u"Two copies, each printed whole before the next.", {{103, 2}, {142, 1}}},
};

bool WritePreset(HANDLE printer, const DEVMODEW* devmode, DWORD cbDevmode, const Preset& preset, int number,
                 const std::filesystem::path& out)
{
    // The driver's own sets belong to no user.
    const BuiltSheetState built(printer, devmode, cbDevmode, preset.changes, SheetUser::Nobody);
    if (!built)
        return false;
    LIBRARY_CONTEXT* pLibrary = SettingsLibraryOpen(nullptr, built.state());
    if (pLibrary == nullptr)
        return false;
    const std::u16string folder = u"C:\\Presets";
    UI_STATE* pClone = CopySettingsToTemp(pLibrary, built.state());
    const bool saved = pClone != nullptr &&
                       SaveSettingsAsEntry(pLibrary, pClone, folder.c_str(), preset.name, preset.comment) &&
                       CommitLibraryIndex(pLibrary);
    DeleteTempSettings(pLibrary, pClone);
    SettingsLibraryClose(pLibrary);
    if (!saved)
        return false;
    const std::u16string file = folder + u"\\" + preset.name + u".zsf";
    if (!WritePrivateProfileStringW(u"QN_SETTING LIBRARY DRIVERINFO", u"attributes", u"0", file.c_str()))
        return false;
    std::error_code ec;
    std::filesystem::copy_file(host::MapWindowsPath(file), out / ("Q73MZR3" + std::to_string(number) + ".zsf"),
                               std::filesystem::copy_options::overwrite_existing, ec);
    return !ec;
}

} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
    }
    // A folder is named as it is; anything else that looks like an option is one qnpresets does not have, and
    // must not become a folder of that name.
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] == '-') {
            std::fprintf(stderr, "qnpresets: %s is not an option; qnpresets --help lists them\n", argv[i]);
            return 2;
        }
    }
    if (argc != 2) {
        std::fprintf(stderr, "qnpresets: it takes one folder; see qnpresets --help\n");
        return 2;
    }
    const std::filesystem::path out = std::filesystem::absolute(argv[1]);
    const std::filesystem::path world = out / "presets-world";
    std::error_code ec;
    std::filesystem::remove_all(world, ec);
    host::CreateWorld(world);
    host::InstallPrinter();
    std::filesystem::create_directories(host::MapWindowsPath(u"C:\\Presets"));
    const std::u16string name = u"QN-804C";
    HANDLE printer = nullptr;
    if (!OpenPrinterW(const_cast<LPWSTR>(name.c_str()), &printer, nullptr)) {
        std::fprintf(stderr, "qnpresets: cannot open the printer\n");
        return 1;
    }
    const LONG size = DocumentPropertiesW(nullptr, printer, const_cast<LPWSTR>(name.c_str()), nullptr, nullptr, 0);
    std::vector<BYTE> devmode(size > 0 ? static_cast<size_t>(size) : sizeof(DEVMODEW), 0);
    DocumentPropertiesW(nullptr, printer, const_cast<LPWSTR>(name.c_str()), reinterpret_cast<DEVMODEW*>(devmode.data()),
                        nullptr, DM_OUT_BUFFER);
    int status = 0;
    for (int i = 0; i < static_cast<int>(std::size(kPresets)); ++i) {
        if (!WritePreset(printer, reinterpret_cast<const DEVMODEW*>(devmode.data()),
                         static_cast<DWORD>(devmode.size()), kPresets[i], i, out)) {
            std::fprintf(stderr, "qnpresets: preset %d could not be written\n", i);
            status = 1;
        }
    }
    ClosePrinter(printer);
    std::filesystem::remove_all(world, ec);
    return status;
}
