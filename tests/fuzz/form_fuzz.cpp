// form_fuzz.cpp - form-overlay files and the stored form list, as another program or user may have left them:
// a form file of any bytes, and the user's "Form" values (the count and paths of the known forms, the name of
// the form to make, the confirmation boxes) of any type and size. Then the kind tests read the file, the form
// page reads the list, or the confirmation is built from the list for a devmode whose form path is any bytes.
//
// Input: an action byte; the form file's length and bytes; a count of values, each a selector, a type and its
// bytes; then, for the confirmation, the form mode and the devmode's form path.
#include "fuzz/fuzz_world.h"
#include "host/ui.h"
#include "settings/devmode/driver_devmode.h"
#include "settings/registry/driver_version.h"
#include "settings/registry/registry_paths.h"
#include "settings/registry/registry_services.h"
#include "settings/store/form_list.h"
#include "settings/store/list_schema.h"
#include "ui/docevent/form_check.h"
#include "ui/docevent/form_files.h"
#include "ui/pages/forms/form_page_files.h"

#include <cstring>
#include <string>

namespace {

constexpr const WCHAR* kFormFile = u"C:\\TEMP\\fuzz.zfo";
constexpr std::size_t kMaxFileBytes = 64;
constexpr int kMaxValues = 8;
constexpr std::size_t kMaxValueBytes = 1200;

std::u16string FormKeyPath(const WCHAR* subKey)
{
    WCHAR path[kRegPathChars] = {};
    BuildPrinterRegPath(path, kRegPathChars, fuzz::kPrinterName, u"Form", subKey);
    return path;
}

// The name of a stored value: the count, a path slot (one past the slots too), the names, a box's fields.
std::u16string ValueName(std::uint8_t which, bool* pOverlays)
{
    const int n = which >> 3;
    *pOverlays = true;
    switch (which % 6) {
    case 0:
        *pOverlays = false;
        return u"FormListNum";
    case 1: {
        *pOverlays = false;
        std::string digits = std::to_string(n % 102);
        return std::u16string(digits.begin(), digits.end());
    }
    case 2:
        return u"CreateFileName";
    case 3:
        return n % 2 == 0 ? u"Message3" : u"Message2";
    case 4:
        return n % 2 == 0 ? u"Style3" : u"Style2";
    default:
        return u"PrintFileName";
    }
}

void SetValue(fuzz::Reader& in)
{
    const std::uint8_t which = in.Byte();
    const DWORD type = in.Byte() % 12;
    const std::vector<std::uint8_t> bytes = in.Bytes(in.Word() % kMaxValueBytes);
    bool overlays = false;
    const std::u16string name = ValueName(which, &overlays);
    HKEY key = nullptr;
    if (RegCreateKeyExW(GetUserRegRoot(), FormKeyPath(overlays ? u"Overlays" : u"Overlay File").c_str(), 0, nullptr,
                        0, KEY_ALL_ACCESS, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return;
    RegSetValueExW(key, name.c_str(), 0, type, bytes.data(), static_cast<DWORD>(bytes.size()));
    RegCloseKey(key);
}

void WriteFormFile(fuzz::Reader& in)
{
    const std::vector<std::uint8_t> bytes = in.Bytes(in.Byte() % (kMaxFileBytes + 1));
    const HANDLE file = CreateFileW(kFormFile, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
}

void CheckKinds()
{
    const signed char kind = FormFileKind(kFormFile);
    fuzz::Check(kind >= kFormKindNone && kind <= kFormKindPclXl, "a form's kind is one of the four");
    std::uint8_t head[16] = {};
    DWORD cb = 0;
    const HANDLE file = CreateFileW(kFormFile, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        ReadFile(file, head, sizeof head, &cb, nullptr);
        CloseHandle(file);
    }
    fuzz::Check(FormKindOfBytes(head, cb) == kind, "the file's kind is the kind of its first bytes");
    const BYTE pageKind = ReadFormFileKind(kFormFile);
    fuzz::Check(pageKind == (kind == kFormKindNone ? kFormKindOther : static_cast<BYTE>(kind)),
                "the page's kind test agrees with the job's");
}

// The form page opened on the stored list, printing over the first form, and OK.
void ShowFormPage(fuzz::World& world)
{
    host::SetUserScript("sheet\n  page 400\n  click 403\n  click 1\n");
    std::vector<std::uint8_t> out(kDriverDevmodeSize, 0);
    const LONG result = DocumentPropertiesW(nullptr, world.hPrinter, const_cast<LPWSTR>(fuzz::kPrinterName),
                                            reinterpret_cast<PDEVMODEW>(out.data()), nullptr,
                                            DM_IN_PROMPT | DM_OUT_BUFFER);
    host::ClearUserScript();
    // The page may refuse the OK with a warning the script does not answer (a listed form file that cannot be
    // found, say): the sheet is then cancelled and the list stays as the other program left it, count and all.
    if (result != IDOK)
        return;
    // What the page stored is a list the driver can read back whole.
    LIST_SCHEMA_SET schemas = {};
    FORM_LIST* forms = LoadListSchemas(&schemas) ? NewFormList() : nullptr;
    if (forms != nullptr && LoadFormList(forms, &schemas, fuzz::kPrinterName)) {
        const SHORT count = forms->FormListNum;
        fuzz::Check(count >= 0 && count <= static_cast<SHORT>(kFormOverlayCapacity), "the stored count fits the list");
    }
    FreeFormList(&forms);
    FreeListSchemas(&schemas);
}

template <std::size_t N>
bool Terminated(const WCHAR (&field)[N])
{
    for (WCHAR c : field)
        if (c == u'\0')
            return true;
    return false;
}

void CheckConfirmation(fuzz::Reader& in)
{
    DRIVER_DEVMODE dm = {};
    std::memcpy(dm.dmPrivate.dmPublicCopy.dmDeviceName, fuzz::kPrinterName,
                std::char_traits<char16_t>::length(fuzz::kPrinterName) * sizeof(WCHAR));
    dm.dmPrivate.lpOverlay = in.Byte() % 4;
    const std::vector<std::uint8_t> path = in.Bytes(sizeof dm.dmPrivate.FormOverlayPath);
    std::memcpy(&dm.dmPrivate.FormOverlayPath, path.data(), path.size());
    FORM_OVERLAY_ENTRY entry;
    std::memset(&entry, 0xA5, sizeof entry);
    GetFormOverlayEntry(&dm.dmPrivate, &entry);
    WCHAR text[kFormEntryTextChars];
    WCHAR shown[kFormEntryPathChars];
    std::memcpy(text, &entry.szText, sizeof text);
    std::memcpy(shown, &entry.szPath, sizeof shown);
    fuzz::Check(Terminated(text), "the confirmation's text ends within its field");
    fuzz::Check(Terminated(shown), "the confirmation's path ends within its field");
}

// Every value an input may have set goes, and the form file with them.
void Reset()
{
    for (const WCHAR* sub : {u"Overlays", u"Overlay File"})
        RegDeleteKeyW(GetUserRegRoot(), FormKeyPath(sub).c_str());
    DeleteFileW(kFormFile);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::World& world = fuzz::TheWorld();
    static const bool versioned = [&] {
        // The user's settings of this driver version, so that no input's values are reset as stale ones.
        std::vector<std::uint8_t> dm(kDriverDevmodeSize, 0);
        DocumentPropertiesW(nullptr, world.hPrinter, const_cast<LPWSTR>(fuzz::kPrinterName),
                            reinterpret_cast<PDEVMODEW>(dm.data()), nullptr, DM_OUT_BUFFER);
        CheckDriverVersion(&reinterpret_cast<DRIVER_DEVMODE*>(dm.data())->dmPrivate);
        return true;
    }();
    (void)versioned;
    fuzz::Reader in(data, size);
    const std::uint8_t action = in.Byte();
    WriteFormFile(in);
    const int values = in.Byte() % (kMaxValues + 1);
    for (int i = 0; i < values && !in.empty(); ++i)
        SetValue(in);
    switch (action % 3) {
    case 0:
        CheckKinds();
        break;
    case 1:
        ShowFormPage(world);
        break;
    default:
        CheckConfirmation(in);
        break;
    }
    Reset();
    return 0;
}
