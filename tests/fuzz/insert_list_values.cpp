// insert_list_values.cpp - the named insert lists as the insert-list harnesses set them.
#include "fuzz/insert_list_values.h"

#include "settings/devmode/driver_devmode.h"
#include "settings/registry/driver_version.h"
#include "settings/registry/registry_paths.h"
#include "settings/registry/registry_services.h"
#include "settings/store/intersheet_lists.h"
#include "settings/store/list_group_records.h"

#include <string>
#include <vector>

namespace fuzz {
namespace {

constexpr std::size_t kMaxValueBytes = 2000;
constexpr std::size_t kNameBytes = 34;

} // namespace

std::u16string InsertListPath(UINT n)
{
    WCHAR path[kRegPathChars] = {};
    const std::u16string list = u"InterSheetList" + (n >= 10 ? std::u16string(u"10")
                                                             : std::u16string(1, static_cast<char16_t>(u'0' + n)));
    BuildPrinterRegPath(path, kRegPathChars, kPrinterName, u"InterSheet", list.c_str());
    return path;
}

void SetInsertListValue(Reader& in, bool withTabTextLook, std::uint8_t entryValues)
{
    const std::uint8_t which = in.Byte();
    const UINT list = 1 + ((which >> 3) & 0x0F) % kInsertLists;
    const DWORD type = in.Byte() % 12;   // REG_NONE .. REG_QWORD
    std::u16string name;
    std::size_t fieldBytes = 4;
    switch (which & 0x07) {
    case 0: name = u"ISPageListNum"; break;
    case 1: name = u"Mixplex"; break;
    case 2: name = u"TabSettingData"; fieldBytes = sizeof(INDEX_PAPER_SETTINGS); break;
    case 3: name = u"InterSheetListName"; fieldBytes = kNameBytes; break;
    default:
        if ((which & 0x07) == 4 && withTabTextLook) {
            name = u"TabTextDtlDlgLastSetting";
            fieldBytes = sizeof(TAB_TEXT_SETTING);
        } else {
            const std::string digits = std::to_string(in.Byte() % entryValues);
            name = u"ISPageListData" + std::u16string(digits.begin(), digits.end());
            fieldBytes = sizeof(INTERSHEET_ENTRY);
        }
        break;
    }
    const std::size_t cb = (which & 0x80) != 0 ? fieldBytes + static_cast<std::size_t>(in.Byte() % 3) - 1
                                              : in.Word() % kMaxValueBytes;
    const std::vector<std::uint8_t> bytes = in.Bytes(cb);
    HKEY key = nullptr;
    if (RegCreateKeyExW(GetUserRegRoot(), InsertListPath(list).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
        return;
    RegSetValueExW(key, name.c_str(), 0, type, bytes.data(), static_cast<DWORD>(bytes.size()));
    RegCloseKey(key);
}

void RemoveInsertLists()
{
    for (UINT n = 1; n <= kInsertLists; ++n)
        RegDeleteKeyW(GetUserRegRoot(), InsertListPath(n).c_str());
}

std::vector<std::uint8_t> ListsKeepingDevmode()
{
    static const std::vector<std::uint8_t> devmode = [] {
        std::vector<std::uint8_t> dm(kDriverDevmodeSize, 0);
        auto* pdm = reinterpret_cast<DRIVER_DEVMODE*>(dm.data());
        DocumentPropertiesW(nullptr, TheWorld().hPrinter, const_cast<LPWSTR>(kPrinterName), &pdm->dmPublic, nullptr,
                            DM_OUT_BUFFER);
        CheckDriverVersion(&pdm->dmPrivate);
        return dm;
    }();
    return devmode;
}

} // namespace fuzz
