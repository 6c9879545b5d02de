// fax_cover_fuzz.cpp - the fax cover sheet as the user's stored settings and files make it: the values of the
// "Fax Cover Sheet" group (texts, numbers, the comment, the logo's name and place, the cover paper), each of any
// type and size, the logo file's bytes, and the cover flags. The group is switched on here, so the stored
// record is read as a build with the fax function would read it; the sheet is then drawn on a memory device
// context at a low resolution, with the destinations of a phone book. The device context's clip must be as it
// was afterwards.
//
// Input: the flags, the style and zoom, values for up to eight of the group's names, the logo's bytes, the
// phone book's first rows.
#include "fuzz/fuzz_world.h"
#include "settings/paper/feature_table.h"
#include "settings/registry/registry_paths.h"
#include "settings/registry/registry_services.h"
#include "settings/strings/res_strings.h"
#include "ui/docevent/fax_cover_logo.h"
#include "ui/docevent/fax_cover_page.h"
#include "ui/docevent/fax_cover_sheet.h"
#include "ui/docevent/fax_destinations.h"

#include <iterator>
#include <string>

namespace {

constexpr std::size_t kMaxValueBytes = 1600;
constexpr std::size_t kMaxLogoBytes = 1 << 14;
constexpr int kMaxValues = 8;
constexpr LONG kCanvasWidth = 200;
constexpr LONG kCanvasHeight = 290;
constexpr const WCHAR* kLogoPath = u"C:\\logo.bmp";

// The group's stored names, and the comment's under its own key.
constexpr const WCHAR* kValueNames[] = {
    u"Subject",        u"Fixedform",       u"Receipt Company1", u"Receipt Company2", u"Receipt Name",
    u"Receipt Faxnum", u"Sender Company1", u"Sender Company2",  u"Sender Name",      u"Sender Telnum",
    u"Sender Faxnum",  u"Sender Email",    u"Pagenum",          u"Style",            u"FCSPaper",
    u"Filename",       u"Zoom",            u"X position",       u"Y position",
};
constexpr const WCHAR* kCommentNames[] = {u"LineNum", u"Text"};

std::u16string GroupPath(const WCHAR* subKey)
{
    WCHAR path[kRegPathChars] = {};
    BuildPrinterRegPath(path, kRegPathChars, fuzz::kPrinterName, u"Fax Cover Sheet", subKey);
    return path;
}

void SetValue(fuzz::Reader& in)
{
    const std::uint8_t which = in.Byte();
    const bool comment = which & 0x80;
    const std::u16string path = GroupPath(comment ? u"Comment" : nullptr);
    const WCHAR* name = comment ? kCommentNames[which % std::size(kCommentNames)]
                                : kValueNames[which % std::size(kValueNames)];
    const DWORD type = in.Byte() % 12;
    std::vector<std::uint8_t> bytes;
    if (!comment && lstrcmpW(name, u"Filename") == 0 && (type & 1)) {
        const std::u16string logo = kLogoPath;
        bytes.assign(reinterpret_cast<const std::uint8_t*>(logo.c_str()),
                     reinterpret_cast<const std::uint8_t*>(logo.c_str() + logo.size() + 1));
    } else {
        bytes = in.Bytes(in.Word() % kMaxValueBytes);
    }
    HKEY key = nullptr;
    if (RegCreateKeyExW(GetUserRegRoot(), path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        return;
    RegSetValueExW(key, name, 0, type, bytes.data(), static_cast<DWORD>(bytes.size()));
    RegCloseKey(key);
}

void WriteLogo(const std::vector<std::uint8_t>& bytes)
{
    const HANDLE file = CreateFileW(kLogoPath, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
}

void RemoveGroup()
{
    RegDeleteKeyW(GetUserRegRoot(), GroupPath(u"Comment").c_str());
    RegDeleteKeyW(GetUserRegRoot(), GroupPath(nullptr).c_str());
    DeleteFileW(kLogoPath);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::TheWorld();
    fuzz::Reader in(data, size);
    BYTE flags[kCoverFlagCount];
    for (BYTE& flag : flags)
        flag = in.Byte() % 3;   // 2: neither on nor off
    const std::uint8_t shape = in.Byte();
    const int values = in.Byte() % (kMaxValues + 1);
    for (int i = 0; i < values && !in.empty(); ++i)
        SetValue(in);
    const std::vector<std::uint8_t> logo = in.Bytes(in.Word() % kMaxLogoBytes);
    WriteLogo(logo);
    LOGO_BITMAP parsed;
    ReadLogoBitmap(logo.data(), static_cast<DWORD>(logo.size()), &parsed);

    std::vector<std::uint8_t> book = in.Bytes(4 + 3 * kPhoneBookRowBytes);
    book.resize(kPhoneBookFileBytes, 0);
    std::vector<std::uint8_t> list(sizeof(FAX_DESTINATION_LIST));
    auto* pList = reinterpret_cast<FAX_DESTINATION_LIST*>(list.data());
    BuildDestinationList(book.data(), pList);

    OverrideFeatureForTest(SwitchableFeature::Fax, 1);
    InitResStrings();
    FAX_COVER_RECORD record;
    LoadFaxCoverForJob(fuzz::kPrinterName, &record);
    GetFaxCoverPaper(fuzz::kPrinterName);

    // A small page: the job's resolution low, its printable area an A4 page's or a fuzzed one.
    FAX_JOB_STATE state = {};
    state.publicValues.dmYResolution = 20 + shape % 40;
    state.publicValues.dmOrientation = (shape & 0x40) ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    state.PaperAreaRect = (shape & 0x80) ? RECTL{0, 0, static_cast<LONG>(in.Dword() % 100000),
                                                 static_cast<LONG>(in.Dword() % 100000)}
                                         : RECTL{406, 406, 20594, 29294};
    DATE_STAMP stamp = {static_cast<WORD>(in.Word()), static_cast<WORD>(in.Byte()), static_cast<WORD>(in.Byte()),
                        static_cast<WORD>(in.Byte()), static_cast<WORD>(in.Byte())};
    COVER_CONTEXT context;
    HDC hdc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateBitmap(kCanvasWidth, kCanvasHeight, 1, 24, nullptr);
    const HGDIOBJ old = SelectObject(hdc, bitmap);
    FillCoverContext(&context, hdc, flags, state, &record, pList, in.Byte(), in.Byte(), &stamp, in.Byte());
    IntersectClipRect(hdc, 1, 2, kCanvasWidth - 3, kCanvasHeight - 4);
    RECT before = {};
    GetClipBox(hdc, &before);
    DrawFaxCoverSheet(&context);
    RECT after = {};
    GetClipBox(hdc, &after);
    fuzz::Check(std::memcmp(&before, &after, sizeof before) == 0, "the cover sheet puts the clip back");
    SelectObject(hdc, old);
    DeleteObject(bitmap);
    DeleteDC(hdc);
    TermResStrings();
    ClearFeatureOverrides();
    RemoveGroup();
    return 0;
}
