// stored_lists.cpp - the named lists the settings store reads for the world's user and a printer, as text.
#include "tools/sample/stored_lists.h"
#include "tools/sample/text_columns.h"

#include "host/text.h"
#include "settings/registry/registry_paths.h"
#include "settings/store/intersheet_readers.h"
#include "settings/store/list_schema.h"
#include "settings/store/settings_store.h"
#include "win/windows.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

template <std::size_t N>
std::string Text(const WCHAR (&field)[N])
{
    WCHAR copy[N + 1] = {};
    std::memcpy(copy, field, sizeof field);
    return host::ToUtf8(copy);
}

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

void Append(std::string& out, const char* format, ...)
{
    char line[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    out += line;
}

std::string DamagedCount(LONG count, const std::string& detail = {})
{
    return "damaged (the stored count is " + std::to_string(count) + (detail.empty() ? "" : ", " + detail) + ")";
}

// A stored count of entries as the listing says it: "3", or with the noun "3 entries", "1 entry". A count the
// list cannot hold (below 0, above its capacity) is a damaged store, not a number of entries.
std::string EntryCount(SHORT count, std::size_t capacity, bool withNoun = false)
{
    if (count < 0 || static_cast<std::size_t>(count) > capacity)
        return DamagedCount(count);
    return std::to_string(count) + (!withNoun ? "" : count == 1 ? " entry" : " entries");
}

// Whether anything is stored under the printer's per-user key.
bool HasStoredSettings(const std::u16string& printerName)
{
    WCHAR path[kRegPathChars];
    HKEY key = nullptr;
    if (!BuildPrinterRegPath(path, kRegPathChars, printerName.c_str(), nullptr, nullptr) ||
        RegOpenKeyExW(HKEY_CURRENT_USER, path, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    DWORD subKeys = 0;
    DWORD values = 0;
    RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &subKeys, nullptr, nullptr, &values, nullptr, nullptr, nullptr,
                     nullptr);
    RegCloseKey(key);
    return subKeys != 0 || values != 0;
}

// Why a job takes list n as no list though the store lists it, or empty when the job reads it as it is stored:
// a count the list cannot hold, or a count whose entries are not all stored whole. Loading the store takes a
// count above the capacity as the capacity and fills missing entries with defaults, but a job reads the count as
// stored and wants every one of its entries: the listing judges each list as the job does.
std::string InsertListDamage(const std::u16string& printerName, UINT n)
{
    DWORD stored = 0;
    if (!ReadInterSheetCount(printerName.c_str(), n, &stored))
        return {};
    if (!IsValidInterSheetCount(stored))
        return DamagedCount(static_cast<LONG>(stored));
    std::vector<INTERSHEET_ENTRY> entries(kInterSheetEntryCapacity);
    if (stored == 0 || ReadInterSheetRecords(printerName.c_str(), n, stored, entries.data()))
        return {};
    DWORD whole = 0;
    for (DWORD i = 0; i < stored; ++i)
        whole += ReadInterSheetRecord(printerName.c_str(), n, i, entries.data()) ? 1 : 0;
    return DamagedCount(static_cast<LONG>(stored), std::to_string(whole) + (whole == 1 ? " entry" : " entries") +
                                                       " stored whole");
}

// The lists with their entries, or damaged where a job would print no insert sheets of them.
void DescribeInsertLists(std::string& out, const INTERSHEET_GROUP* group, const std::u16string& printerName)
{
    if (group == nullptr || group->lpLists == nullptr) {
        out += "insert lists: switched off\n";
        return;
    }
    out += "insert lists:\n";
    for (UINT n = 0; n < kInterSheetListCount; ++n) {
        const INTERSHEET_LIST& list = group->lpLists[n];
        const std::string damage = InsertListDamage(printerName, n + 1);
        const SHORT count = !damage.empty() ? SHORT{0} : SHORT{list.PageListNum};
        Append(out, "  %2u %s %s\n", n + 1, PadColumns(Quoted(Text(list.Name)), 20).c_str(),
               !damage.empty() ? damage.c_str() : EntryCount(count, kInterSheetEntryCapacity, /*withNoun=*/true).c_str());
        for (SHORT i = 0; i < count && i < static_cast<SHORT>(kInterSheetEntryCapacity); ++i) {
            const INTERSHEET_ENTRY& entry = list.lpEntries[i];
            const SHORT type = entry.Type, tray = entry.Tray;
            Append(out, "       pages %s, type %d, tray %d%s%s\n", Text(entry.Page).c_str(), type, tray,
                   entry.PrnTabIndex != 0 ? ", tab " : "",
                   entry.PrnTabIndex != 0 ? Quoted(Text(entry.TabText)).c_str() : "");
        }
    }
}

void DescribeForms(std::string& out, const FORM_LIST* forms)
{
    if (forms == nullptr) {
        out += "form overlays: switched off\n";
        return;
    }
    const SHORT count = forms->FormListNum;
    Append(out, "form overlays: %s\n", EntryCount(count, kFormOverlayCapacity).c_str());
    for (SHORT i = 0; i < count && i < static_cast<SHORT>(kFormOverlayCapacity); ++i)
        Append(out, "  %s\n", Text(forms->lpOverlayFiles[i]).c_str());
}

// One watermark: its number, text, face, size and angle.
void DescribeWatermark(std::string& out, const WATERMARK_ENTRY& mark, int i)
{
    const LONG angle = mark.Angle;   // tenths of a degree
    const unsigned long tenths = angle < 0 ? 0UL - static_cast<unsigned long>(angle) : static_cast<unsigned long>(angle);
    const DWORD size = mark.Size;
    Append(out, "  %2d %s %s, %lu pt, %s%lu.%lu degrees\n", i, PadColumns(Quoted(Text(mark.Text)), 24).c_str(),
           Text(mark.Face).c_str(), static_cast<unsigned long>(size), angle < 0 ? "-" : "", tenths / 10, tenths % 10);
}

void DescribeWatermarks(std::string& out, const WATERMARK_LIST* marks)
{
    if (marks == nullptr) {
        out += "watermarks: switched off\n";
        return;
    }
    const SHORT count = marks->WMarkListNum;
    Append(out, "watermarks: %s\n", EntryCount(count, kWatermarkCapacity).c_str());
    for (SHORT i = 0; i < count && i < static_cast<SHORT>(kWatermarkCapacity); ++i)
        DescribeWatermark(out, marks->lpEntries[i], i);
}

void DescribeFontPairs(std::string& out, const FONT_SUB_LIST* fonts)
{
    if (fonts == nullptr) {
        out += "font pairs: switched off\n";
        return;
    }
    const SHORT count = fonts->FontSubTblNum;
    Append(out, "font pairs: %s\n", EntryCount(count, kMaxFontSubNodes).c_str());
    for (SHORT i = 0; i < count && i < static_cast<SHORT>(kMaxFontSubNodes); ++i)
        Append(out, "  %s -> %s\n", PadColumns(Text(fonts->lpPairs[i].TTFaceName), 24).c_str(),
               Text(fonts->lpPairs[i].DevFaceName).c_str());
}

void DescribeCustomSizes(std::string& out, const CUSTOM_SIZE_ENTRY* sizes)
{
    if (sizes == nullptr) {
        out += "user-defined sizes: switched off\n";
        return;
    }
    out += "user-defined sizes:\n";
    for (UINT n = 0; n < kCustomSizeCount; ++n) {
        const CUSTOM_SIZE_ENTRY& size = sizes[n];
        const DWORD width = size.width;
        const DWORD length = size.length;
        Append(out, "  %2u %s %lu.%03lu x %lu.%03lu in, shown in %s\n", n + 1,
               PadColumns(Quoted(Text(size.name)), 20).c_str(),
               static_cast<unsigned long>(width / 1000), static_cast<unsigned long>(width % 1000),
               static_cast<unsigned long>(length / 1000), static_cast<unsigned long>(length % 1000),
               size.unit == 2 ? "inches" : "millimetres");
    }
}

// The user's stored lists for the printer, read into a settings store; null (with the reason in out) when the
// printer or the store cannot be opened.
SETTINGS_STORE* LoadStoredLists(const std::u16string& printerName, LIST_SCHEMA_SET& schemas, std::string& out)
{
    HANDLE printer = nullptr;
    std::u16string name = printerName;
    if (!OpenPrinterW(name.data(), &printer, nullptr)) {
        Append(out, "the printer does not open (error %lu)\n", static_cast<unsigned long>(GetLastError()));
        return nullptr;
    }
    SETTINGS_STORE* store = LoadListSchemas(&schemas) ? NewSettingsStore() : nullptr;
    if (store == nullptr || !LoadSettingsStore(store, &schemas, nullptr, name.c_str(), printer)) {
        out += "the settings store cannot be read\n";
        FreeSettingsStore(&store);
    }
    ClosePrinter(printer);
    return store;
}

}  // namespace

std::string DescribeStoredLists(const std::u16string& printerName)
{
    WCHAR user[257] = {};
    DWORD cchUser = 257;
    if (!GetUserNameW(user, &cchUser))
        user[0] = u'\0';
    std::string out = "stored lists of " + host::ToUtf8(user) + " for " + host::ToUtf8(printerName) + "\n";
    if (!HasStoredSettings(printerName))
        return out + "nothing is stored yet: the first job on the printer stores the default lists\n";

    LIST_SCHEMA_SET schemas = {};
    SETTINGS_STORE* store = LoadStoredLists(printerName, schemas, out);
    if (store != nullptr) {
        DescribeInsertLists(out, store->lpInterSheet, printerName);
        DescribeForms(out, store->lpForm);
        DescribeWatermarks(out, store->lpWatermark);
        DescribeFontPairs(out, store->lpFontSub);
        DescribeCustomSizes(out, store->lpCustomSizes);
    }
    FreeSettingsStore(&store);
    FreeListSchemas(&schemas);
    return out;
}

std::string DescribeStoredWatermark(const std::u16string& printerName, int index)
{
    std::string out;
    LIST_SCHEMA_SET schemas = {};
    SETTINGS_STORE* store = LoadStoredLists(printerName, schemas, out);
    const WATERMARK_LIST* marks = store != nullptr ? store->lpWatermark : nullptr;
    if (marks != nullptr && index >= 0 && index < marks->WMarkListNum && index < static_cast<int>(kWatermarkCapacity))
        DescribeWatermark(out, marks->lpEntries[index], index);
    else if (store != nullptr)
        Append(out, "  the user's list holds no watermark %d: none is printed\n", index);
    FreeSettingsStore(&store);
    FreeListSchemas(&schemas);
    return out;
}
