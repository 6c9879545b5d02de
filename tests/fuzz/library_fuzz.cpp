// library_fuzz.cpp - the settings library opened over an index and files as another program, an older driver or
// a damaged disk may have left them: the values of the profile key, of its "Locate Info" index and the index's
// undo record, of any type and size, and the library's saved-settings files of any bytes, also one a user
// registers in the organise dialog. Whatever they hold, the opening stays inside its fields, lists at most 25
// entries, each with a file that exists; the index it writes back names only files that exist; a registered file
// joins only a library with room; the summary of every entry's settings stays inside its text; no user's file
// changes (every question is left unanswered); and closing leaves no temporary file and no block behind.
//
// Input: a byte of options (bit 0: open with the entries' settings, and summarise each entry; bit 1: register
// a fourth file), a count of value edits, each a target, a type and its bytes; then a byte whose bits replace
// the three files of the index by the bytes that follow; then, with bit 1, the fourth file's bytes.
#include "fuzz/fuzz_world.h"
#include "host/inspect.h"
#include "host/ui.h"
#include "host/world.h"
#include "settings/devmode/document_devmode.h"
#include "settings/registry/registry_paths.h"
#include "settings/strings/res_strings.h"
#include "settings/strings/text_copy.h"
#include "ui/core/rules/item_queries.h"
#include "ui/core/state/sheet_state.h"
#include "ui/library/library_store.h"
#include "ui/library/settings_summary.h"
#include "ui/sheet/page_table.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const WCHAR* kFolder = u"C:\\Lib";
constexpr int kFiles = 3;
constexpr int kMaxEdits = 8;
constexpr std::size_t kMaxValueBytes = 700;
constexpr std::size_t kMaxFileBytes = 4096;

std::u16string ProfilePath()
{
    WCHAR path[kRegPathChars] = {};
    BuildPrinterRegPath(path, kRegPathChars, fuzz::kPrinterName, u"QN_UIPROFILE", nullptr);
    return path;
}

std::u16string FileName(int i)
{
    return std::u16string(u"entry") + static_cast<char16_t>(u'0' + i);
}

std::u16string FilePath(int i)
{
    return std::u16string(kFolder) + u"\\" + FileName(i) + u".zsf";
}

// The file a user registers: not in the index.
constexpr WCHAR kRegisteredName[] = u"registered";
std::u16string RegisteredPath()
{
    return std::u16string(kFolder) + u"\\" + kRegisteredName + u".zsf";
}

// What the input can set: a value of the profile key or of its index, by (sub-key, value).
struct Target {
    std::u16string subKey;   // below the profile key; empty: the profile key itself
    std::u16string value;
};

std::vector<Target> Targets()
{
    std::vector<Target> targets = {{u"Locate Info\\Count", u"count"}};
    for (int i = 0; i < 4; ++i)
        targets.push_back({u"Locate Info\\Turn", std::u16string(1, static_cast<char16_t>(u'0' + i))});
    for (int slot = 0; slot < 4; ++slot)
        for (const char16_t* value : {u"Name", u"Extent", u"Path", u"File Type"})
            targets.push_back({std::u16string(u"Locate Info\\File Info 0") + static_cast<char16_t>(u'0' + slot),
                               value});
    for (const char16_t* value : {u"Manufacture", u"Product", u"System", u"Model", u"Version", u"DrvVersion",
                                  u"UsetVersion", u"UsetSave SaveFile"})
        targets.push_back({u"", value});
    // The undo record an interrupted change of the index leaves, which an opening puts back: last, so that the
    // seeds keep their targets.
    targets.push_back({u"Locate Info", u"Undo"});
    return targets;
}

void SetValue(const std::u16string& subKey, const std::u16string& value, DWORD type, const void* data, DWORD cb)
{
    const std::u16string path = subKey.empty() ? ProfilePath() : ProfilePath() + u"\\" + subKey;
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        return;
    RegSetValueExW(key, value.c_str(), 0, type, static_cast<const BYTE*>(data), cb);
    RegCloseKey(key);
}

void SetText(const std::u16string& subKey, const std::u16string& value, const std::u16string& text)
{
    SetValue(subKey, value, REG_SZ, text.c_str(), static_cast<DWORD>((text.size() + 1) * sizeof(WCHAR)));
}

void SetNumber(const std::u16string& subKey, const std::u16string& value, DWORD number)
{
    SetValue(subKey, value, REG_DWORD, &number, sizeof number);
}

// A library as this driver leaves it: the header, three user's entries in order, each with its file.
void WriteBaseline()
{
    SetText(u"", u"Manufacture", u"ORVANE TESSALY BUSINESS TECHNOLOGIES, INC.");
    SetText(u"", u"Product", u"ORVANE TESSALY VQPDL Driver");
    SetText(u"", u"System", u"MS Windows 2000");
    SetText(u"", u"Model", u"ORVANE TESSALY QN-804C VQPDL2 V");
    SetText(u"", u"Version", u"04.02");
    SetNumber(u"", u"DrvVersion", 1026);
    SetNumber(u"", u"UsetVersion", 1);
    SetNumber(u"Locate Info\\Count", u"count", kFiles);
    for (int i = 0; i < kFiles; ++i) {
        SetNumber(u"Locate Info\\Turn", std::u16string(1, static_cast<char16_t>(u'0' + i)), static_cast<DWORD>(i));
        const std::u16string slot = std::u16string(u"Locate Info\\File Info 0") + static_cast<char16_t>(u'0' + i);
        SetText(slot, u"Path", kFolder);
        SetText(slot, u"Name", FileName(i));
        SetText(slot, u"Extent", u"zsf");
        SetNumber(slot, u"File Type", 1);
    }
}

std::string BaselineFile(int i)
{
    return "[QN_SETTING LIBRARY NAME]\r\nname=*Entry " + std::to_string(i) +
           "*\r\n[QN_SETTING LIBRARY COMMENT]\r\n0=*a note*\r\ncommentX=1\r\n"
           "[QN_SETTING LIBRARY DRIVERINFO]\r\nmanufacture=ORVANE TESSALY BUSINESS TECHNOLOGIES, INC.\r\n"
           "product=ORVANE TESSALY VQPDL Driver\r\nsystem=MS Windows 2000\r\nmodel=ORVANE TESSALY QN-804C VQPDL2 V\r\n"
           "version=04.02\r\nusetversion=1\r\n[QN_SETTING LIBRARY UIPARAM]\r\nCopies=2\r\n";
}

std::string Bytes(const std::u16string& path)
{
    std::ifstream in(host::MapWindowsPath(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool FileExists(const WCHAR* folder, const WCHAR* name, const WCHAR* extension)
{
    std::u16string path = std::u16string(folder) + u"\\" + name + u"." + extension;
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

template <std::size_t N>
bool Terminated(const WCHAR (&field)[N])
{
    return BoundedTextLength(field, N) < N;
}

bool EntryInBounds(const LIBRARY_ENTRY* pEntry)
{
    return Terminated(pEntry->Name) && Terminated(pEntry->Comment) && Terminated(pEntry->FileName) &&
           Terminated(pEntry->Folder) && Terminated(pEntry->Extension) && Terminated(pEntry->Header.Version) &&
           Terminated(pEntry->Header.Model);
}

// Every tab of the entry's summary ends inside the text, and the item table goes back to what it was bound to.
void SummariseEntry(UI_STATE* pSettings)
{
    std::vector<WCHAR> text(kSummaryTextChars + 1, u'#');
    text[kSummaryTextChars] = u'\0';
    UI_STATE* pBound = GetBoundItemState();
    for (UINT tab = 0; tab < kSummaryTabCount; ++tab) {
        BuildSummaryText(text.data(), pSettings, tab);
        fuzz::Check(BoundedTextLength(text.data(), kSummaryTextChars) < kSummaryTextChars,
                    "a summary ends inside its text");
        fuzz::Check(text[kSummaryTextChars] == u'\0', "nothing is written past the summary's text");
    }
    fuzz::Check(GetBoundItemState() == pBound, "the summary binds the item table back");
}

// Every position of the index written back names an existing file.
void CheckIndex()
{
    const std::u16string locate = ProfilePath() + u"\\Locate Info";
    HKEY key = nullptr;
    DWORD count = 0;
    DWORD cb = sizeof count;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, (locate + u"\\Count").c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return;
    const bool read = RegQueryValueExW(key, u"count", nullptr, nullptr, reinterpret_cast<BYTE*>(&count), &cb) ==
                      ERROR_SUCCESS;
    RegCloseKey(key);
    if (!read)
        return;
    fuzz::Check(count <= kLibraryMaxEntries, "the index written back lists at most 25 entries");
    for (DWORD position = 0; position < count; ++position) {
        DWORD slot = 0;
        cb = sizeof slot;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, (locate + u"\\Turn").c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
            break;
        WCHAR number[12];
        wsprintfW(number, u"%d", static_cast<int>(position));
        RegQueryValueExW(key, number, nullptr, nullptr, reinterpret_cast<BYTE*>(&slot), &cb);
        RegCloseKey(key);
        WCHAR info[32];
        wsprintfW(info, u"\\File Info %02d", static_cast<int>(slot));
        WCHAR parts[3][300] = {};
        const char16_t* names[3] = {u"Path", u"Name", u"Extent"};
        fuzz::Check(RegOpenKeyExW(HKEY_CURRENT_USER, (locate + info).c_str(), 0, KEY_READ, &key) == ERROR_SUCCESS,
                    "a position of the index written back has its slot key");
        for (int i = 0; i < 3; ++i) {
            DWORD cbPart = sizeof parts[i] - sizeof(WCHAR);
            RegQueryValueExW(key, names[i], nullptr, nullptr, reinterpret_cast<BYTE*>(parts[i]), &cbPart);
        }
        RegCloseKey(key);
        fuzz::Check(FileExists(parts[0], parts[1], parts[2]), "the index written back names only existing files");
    }
}

void PutBack();

struct LibraryWorld {
    RES_MODULE_CELL* pCell = nullptr;
    UI_STATE* pState = nullptr;
    std::vector<Target> targets;
};

LibraryWorld& TheLibraryWorld()
{
    static LibraryWorld world = [] {
        LibraryWorld made;
        fuzz::World& base = fuzz::TheWorld();
        made.pCell = OpenResModule();
        fuzz::Check(made.pCell != nullptr, "the resource library");
        auto dm = std::make_unique<DRIVER_DEVMODE>();
        fuzz::Check(BuildDocumentDevmode(made.pCell, base.hPrinter, fuzz::kPrinterName, nullptr, dm.get()) != FALSE,
                    "the document devmode");
        fuzz::Check(BuildSheetState(made.pCell, &made.pState, dm.get(), base.hPrinter) != FALSE,
                    "a working state");
        InitResStrings();   // the store's messages are resource texts; kept for the process
        made.targets = Targets();
        PutBack();
        return made;
    }();
    return world;
}

// The library put back as WriteBaseline leaves it, its folder empty: once before the first input, then at the
// end of each, so that what an input wrote is gone with it rather than freed by the next. The profile key is
// written again after every input, even one whose opening committed the index as it found it: every commit
// writes and deletes its undo record in "Locate Info", and the room a key once took for a value stays with the
// key, so a key kept from one input to the next would hold memory that one input took and a later one gives back.
void PutBack()
{
    fuzz::DeleteKeyTree(HKEY_CURRENT_USER, ProfilePath());
    WriteBaseline();
    std::error_code ec;
    std::filesystem::remove_all(host::MapWindowsPath(kFolder), ec);
    std::filesystem::create_directories(host::MapWindowsPath(kFolder), ec);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    LibraryWorld& world = TheLibraryWorld();
    fuzz::Reader in(data, size);

    const std::uint8_t options = in.Byte();
    const int edits = in.Byte() % (kMaxEdits + 1);
    for (int i = 0; i < edits; ++i) {
        const Target& target = world.targets[in.Byte() % world.targets.size()];
        const DWORD type = in.Byte() % 12;   // REG_NONE .. REG_QWORD
        const std::vector<std::uint8_t> bytes = in.Bytes(in.Word() % kMaxValueBytes);
        SetValue(target.subKey, target.value, type, bytes.data(), static_cast<DWORD>(bytes.size()));
    }
    const std::uint8_t replaced = in.Byte();
    std::vector<std::string> before;
    for (int i = 0; i < kFiles; ++i) {
        std::string content = BaselineFile(i);
        if ((replaced >> i) & 1) {
            const std::vector<std::uint8_t> bytes = in.Bytes(in.Word() % kMaxFileBytes);
            content.assign(bytes.begin(), bytes.end());
        }
        std::ofstream(host::MapWindowsPath(FilePath(i)), std::ios::binary | std::ios::trunc) << content;
        before.push_back(content);
    }
    std::string registered;
    if ((options & 2) != 0) {
        const std::vector<std::uint8_t> bytes = in.Bytes(in.Word() % kMaxFileBytes);
        registered.assign(bytes.begin(), bytes.end());
        std::ofstream(host::MapWindowsPath(RegisteredPath()), std::ios::binary | std::ios::trunc) << registered;
    }

    const unsigned blocks = host::LiveGlobalBlocks();
    LIBRARY_CONTEXT* pLibrary = (options & 1) != 0 ? SettingsLibraryOpenUi(nullptr, world.pState)
                                                   : SettingsLibraryOpen(nullptr, world.pState);
    if (pLibrary != nullptr) {
        fuzz::Check(pLibrary->Count <= kLibraryMaxEntries, "at most 25 entries");
        for (DWORD position = 0; position < pLibrary->Count; ++position) {
            fuzz::Check(pLibrary->Order[position] < kLibraryMaxEntries, "a position's slot lies in the library");
            const LIBRARY_ENTRY* pEntry = pLibrary->Entries[pLibrary->Order[position]];
            fuzz::Check(pEntry != nullptr, "every position has its entry");
            fuzz::Check(EntryInBounds(pEntry), "an entry's texts end inside their fields");
            fuzz::Check(FileExists(pEntry->WrittenFolder, pEntry->WrittenFileName, pEntry->WrittenExtension),
                        "an entry's file exists");
        }
        if ((options & 2) != 0) {
            const DWORD count = pLibrary->Count;
            const BOOL added = AddLibraryEntry(pLibrary, kFolder, kRegisteredName, u"zsf");
            fuzz::Check(pLibrary->Count == count + (added ? 1 : 0) && pLibrary->Count <= kLibraryMaxEntries,
                        "a registered file joins a library with room, as its last entry");
            if (added) {
                const LIBRARY_ENTRY* pEntry = pLibrary->Entries[pLibrary->Order[count]];
                fuzz::Check(pEntry != nullptr && EntryInBounds(pEntry) && pEntry->Kind != kEntryPreset,
                            "a registered entry is no preset and its texts end inside their fields");
            }
        }
        for (DWORD position = 0; pLibrary->LoadSettings != 0 && position < pLibrary->Count; ++position)
            if (const LIBRARY_ENTRY* pEntry = pLibrary->Entries[pLibrary->Order[position]];
                pEntry != nullptr && pEntry->pSettings != nullptr)
                SummariseEntry(pEntry->pSettings);
        WCHAR folder[261];
        std::memset(folder, 0xAB, sizeof folder);
        ReadProfileValue(pLibrary, u"UsetSave SaveFile", folder, u"C:\\", sizeof folder);
        fuzz::Check(Terminated(folder), "a profile value read ends inside the buffer");
        SettingsLibraryClose(pLibrary);
        CheckIndex();   // the opening committed the index; a refused one left it as the input had it
    }
    for (int i = 0; i < kFiles; ++i)
        fuzz::Check(Bytes(FilePath(i)) == before[static_cast<std::size_t>(i)], "a user's file stays as it was");
    if ((options & 2) != 0)
        fuzz::Check(Bytes(RegisteredPath()) == registered, "a registered file stays as it was");
    for (const auto& entry : std::filesystem::directory_iterator(host::MapWindowsPath(u"C:\\TEMP"))) {
        const std::string name = entry.path().filename().string();
        fuzz::Check(name.rfind("zsf", 0) != 0 && name.rfind("ppp", 0) != 0, "no temporary copy is left", name);
    }
    fuzz::Check(host::LiveGlobalBlocks() == blocks, "the library frees every block it took");
    host::ClearUserScript();   // the boxes shown without a script, reported as unexpected, forgotten
    PutBack();
    return 0;
}
