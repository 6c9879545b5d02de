// insert_list_fuzz.cpp - a named insert list as a job reads it from the user's stored settings before its first
// page: its entry count, sides value, index paper, name and entries, each of any type and size, as another
// program may have left them. The values are set, a two-page job that uses the list is printed, then they go.
// Whatever the list holds, the job runs to its end without reading past a field.
//
// Input: the job's list (1 to 10, or a number outside them) and a count of values in one byte; then each value: a
// selector, a type, an entry's index (entries only), a size (a word, or a byte choosing the field's size less one,
// even or more one) and its bytes.
#include "fuzz/fuzz_world.h"
#include "settings/devmode/driver_devmode.h"
#include "settings/registry/driver_version.h"
#include "settings/registry/registry_paths.h"
#include "settings/registry/registry_services.h"
#include "settings/store/list_group_records.h"

#include <cstring>
#include <string>

namespace {

constexpr int kMaxValues = 12;
constexpr std::size_t kMaxValueBytes = 2000;
constexpr UINT kLists = 10;
constexpr std::uint8_t kEntryValues = 131;   // ISPageListData0 .. 130: past the 128 a list holds

std::u16string ListPath(UINT n)
{
    WCHAR path[kRegPathChars] = {};
    const std::u16string list = u"InterSheetList" + (n >= 10 ? std::u16string(u"10")
                                                             : std::u16string(1, static_cast<char16_t>(u'0' + n)));
    BuildPrinterRegPath(path, kRegPathChars, fuzz::kPrinterName, u"InterSheet", list.c_str());
    return path;
}

std::u16string EntryValueName(std::uint8_t index)
{
    const std::string digits = std::to_string(index % kEntryValues);
    return u"ISPageListData" + std::u16string(digits.begin(), digits.end());
}

// The value's name by the selector's low three bits and its list by the next four; its size the field's, one off
// or whole, when its top bit is set.
void SetValue(fuzz::Reader& in)
{
    const std::uint8_t which = in.Byte();
    const UINT list = 1 + ((which >> 3) & 0x0F) % kLists;
    const DWORD type = in.Byte() % 12;   // REG_NONE .. REG_QWORD
    std::u16string name;
    std::size_t fieldBytes = 4;
    switch (which & 0x07) {
    case 0: name = u"ISPageListNum"; break;
    case 1: name = u"Mixplex"; break;
    case 2: name = u"TabSettingData"; fieldBytes = sizeof(INDEX_PAPER_SETTINGS); break;
    case 3: name = u"InterSheetListName"; fieldBytes = 34; break;
    default: name = EntryValueName(in.Byte()); fieldBytes = sizeof(INTERSHEET_ENTRY); break;
    }
    const std::size_t cb = (which & 0x80) != 0 ? fieldBytes + static_cast<std::size_t>(in.Byte() % 3) - 1
                                              : in.Word() % kMaxValueBytes;
    const std::vector<std::uint8_t> bytes = in.Bytes(cb);
    HKEY key = nullptr;
    if (RegCreateKeyExW(GetUserRegRoot(), ListPath(list).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
        return;
    RegSetValueExW(key, name.c_str(), 0, type, bytes.data(), static_cast<DWORD>(bytes.size()));
    RegCloseKey(key);
}

// Every list's key goes with what an input stored in it.
void Reset()
{
    for (UINT n = 1; n <= kLists; ++n)
        RegDeleteKeyW(GetUserRegRoot(), ListPath(n).c_str());
}

// The user's settings are this driver's before the first input: the job's version check then keeps the lists.
std::vector<std::uint8_t> JobDevmode()
{
    static const std::vector<std::uint8_t> devmode = [] {
        std::vector<std::uint8_t> dm(kDriverDevmodeSize, 0);
        auto* pdm = reinterpret_cast<DRIVER_DEVMODE*>(dm.data());
        DocumentPropertiesW(nullptr, fuzz::TheWorld().hPrinter, const_cast<LPWSTR>(fuzz::kPrinterName),
                            &pdm->dmPublic, nullptr, DM_OUT_BUFFER);
        CheckDriverVersion(&pdm->dmPrivate);
        return dm;
    }();
    return devmode;
}

void PrintJob(std::uint8_t listNumber)
{
    std::vector<std::uint8_t> dm = JobDevmode();
    auto* pdm = reinterpret_cast<DRIVER_DEVMODE*>(dm.data());
    pdm->dmPrivate.env.InterSheet_Check = 1;
    pdm->dmPrivate.env.lpInterSheetList = listNumber;
    HDC hdc = CreateDCW(nullptr, fuzz::kPrinterName, nullptr, &pdm->dmPublic);
    if (hdc == nullptr)
        return;
    DOCINFOW di = {sizeof di, u"Fuzz", nullptr, nullptr, 0};
    if (StartDocW(hdc, &di) > 0) {
        for (int page = 0; page < 2; ++page) {
            if (StartPage(hdc) <= 0)
                break;
            TextOutW(hdc, 100, 100, u"AB", 2);
            EndPage(hdc);
        }
        EndDoc(hdc);
    }
    DeleteDC(hdc);
    fuzz::RemoveJobFiles();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::TheWorld();
    JobDevmode();
    fuzz::Reader in(data, size);
    const std::uint8_t head = in.Byte();
    // Mostly a list that exists; now and then 0 or a number past the ten.
    const std::uint8_t listNumber = static_cast<std::uint8_t>((head & 0x0F) <= 10 ? 1 + (head & 0x0F) % kLists
                                                                                 : (head & 0x0F) == 11 ? 0 : 11);
    const int values = 1 + (head >> 4) % kMaxValues;
    for (int i = 0; i < values && !in.empty(); ++i)
        SetValue(in);
    PrintJob(listNumber);
    Reset();
    return 0;
}
