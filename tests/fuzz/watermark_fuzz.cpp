// watermark_fuzz.cpp - the user's watermark list as another program may have left it in the registry: the
// count and any value of any entry, of any type and size. The list is then read as the watermark page reads it
// (each entry held to its bounds and drawn on a picture of the paper) and as the drawing at the end of a page
// reads it (a one-page job on A5 asking for one of its entries).
//
// Every input starts from the user's default list, written once; what an input stored is put back after it.
// While fuzzing, work whose outcome the input cannot change is done once: an entry that loads as it does from
// the default list is drawn once, when the process starts, and a job is printed once for each thing it can read:
// the job's choices with the list's count, its number of entries' keys and the entry it names, as they load.
//
// Input: the job's choices (graphics mode, order, first page only, how many values follow), the entry the
// job asks for; then the values, each an entry, a field, a type, a size and its bytes.
#include "fuzz/fuzz_world.h"
#include "settings/devmode/driver_devmode.h"
#include "settings/registry/registry_paths.h"
#include "settings/registry/registry_services.h"
#include "settings/store/list_schema.h"
#include "settings/store/settings_store.h"
#include "ui/docevent/watermark_entry.h"
#include "ui/pages/watermark/watermark_preview.h"

#include <cstring>
#include <memory>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kMaxValueBytes = 300;
constexpr int kEntryKeys = 53;   // one past the 51 entries and one more: what a longer list may have left

// The count under "WaterMark", then the values of an entry's key.
constexpr const WCHAR* kFields[] = {
    u"WMarkListNum",          u"Watermark String",      u"Watermark Font",        u"Watermark Style",
    u"Watermark Size",        u"Watermark Angle",       u"Watermark SelectColor", u"Watermark Color(Thickness)",
    u"Watermark Center(X)",   u"Watermark Center(Y)",
};

void SetValue(fuzz::Reader& in, fuzz::StoredValues& stored)
{
    const int entry = in.Byte() % kEntryKeys;
    const std::size_t field = in.Byte() % std::size(kFields);
    const DWORD type = in.Byte() % 12;   // REG_NONE .. REG_QWORD
    const std::vector<std::uint8_t> bytes = in.Bytes(in.Word() % kMaxValueBytes);
    WCHAR keyName[32];
    wsprintfW(keyName, u"WMarkListData%d", entry);
    WCHAR path[kRegPathChars];
    if (!BuildPrinterRegPath(path, kRegPathChars, fuzz::kPrinterName, u"WaterMark", field == 0 ? nullptr : keyName))
        return;
    stored.Set(GetUserRegRoot(), path, kFields[field], type, bytes.data(), static_cast<DWORD>(bytes.size()));
}

void CheckCopy(const WATERMARK_COPY& copy)
{
    fuzz::Check(copy.Text[kWatermarkTextChars] == u'\0' && copy.Face[kWatermarkTextChars] == u'\0',
                "a watermark's text and face are terminated within their fields");
    fuzz::Check(copy.Size <= kWatermarkMaxSize, "a watermark's size is held to its range", std::to_string(copy.Size));
    fuzz::Check(copy.Angle >= kWatermarkMinAngle && copy.Angle <= kWatermarkMaxAngle,
                "a watermark's angle is held to its range", std::to_string(copy.Angle));
}

// Each entry drawn on a picture of the paper, as the page shows it.
class Picture {
public:
    Picture()
    {
        m_screen = GetDC(nullptr);
        m_hdc = CreateCompatibleDC(m_screen);
        m_bitmap = CreateCompatibleBitmap(m_screen, 160, 120);
        m_old = SelectObject(m_hdc, m_bitmap);
        LayOutWatermarkPreview({0, 0, 160, 120}, DMPAPER_A4, FALSE, &m_preview);
    }
    ~Picture()
    {
        SelectObject(m_hdc, m_old);
        DeleteObject(m_bitmap);
        DeleteDC(m_hdc);
        ReleaseDC(nullptr, m_screen);
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    void Draw(const WATERMARK_COPY& copy)
    {
        WATERMARK_PREVIEW_TEXT text = {};
        text.lFontHeight = copy.Size < kWatermarkMinSize ? -1 : -static_cast<LONG>(copy.Size * 40 / 300);
        text.crText = RGB(copy.Density, copy.Density, copy.Density);
        text.ptOffset = WatermarkPreviewOffset(m_preview, copy.CenterX, copy.CenterY);
        text.fMark = TRUE;
        DrawWatermarkPreview(m_hdc, m_preview, copy, text);
    }

private:
    HDC m_screen = nullptr;
    HDC m_hdc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_old = nullptr;
    WATERMARK_PREVIEW m_preview = {};
};

// The list as it loads: whether it does, its stored count and every entry of its block.
struct Loaded {
    bool loaded = false;
    SHORT count = 0;
    std::vector<WATERMARK_ENTRY> entries;
};

// The list at rest: the user's default list, written once, as it loads then; and the digests of what the jobs
// printed so far read (see JobReads).
struct Rest {
    Loaded list;
    fuzz::SeenDigests printed;
};

// The page's reading: every entry of the list within the count it can use, drawn on the paper's picture. With
// the list at rest given, an entry that loads as it does at rest is checked but not drawn again: it draws as it
// did then. Without it, every entry of the block is checked and drawn.
Loaded ReadAsThePage(const Rest* pRest)
{
    Loaded loaded;
    LIST_SCHEMA_SET schemas = {};
    WATERMARK_LIST* list = LoadListSchemas(&schemas) ? NewWatermarkList() : nullptr;
    if (list != nullptr && LoadWatermarkList(list, &schemas, fuzz::kPrinterName)) {
        const UINT count = UsableWatermarkCount(list);
        fuzz::Check(count >= 1 && count <= kWatermarkCapacity, "the list's usable count is within its block",
                    std::to_string(count));
        loaded.loaded = true;
        loaded.count = list->WMarkListNum;
        loaded.entries.assign(list->lpEntries, list->lpEntries + kWatermarkCapacity);
        std::unique_ptr<Picture> picture;
        for (UINT i = 0; i < (pRest != nullptr ? count : kWatermarkCapacity); ++i) {
            WATERMARK_COPY copy = {};
            CopyWatermarkFields(&loaded.entries[i], &copy);
            CheckCopy(copy);
            if (pRest != nullptr && pRest->list.loaded &&
                std::memcmp(&loaded.entries[i], &pRest->list.entries[i], sizeof loaded.entries[i]) == 0)
                continue;
            if (picture == nullptr)
                picture = std::make_unique<Picture>();
            picture->Draw(copy);
        }
    }
    FreeWatermarkList(&list);
    FreeListSchemas(&schemas);
    return loaded;
}

// The number of entries' keys "WMarkListData0", "WMarkListData1", ... up to the first missing one: the job's
// version check forgets an entry it names at or beyond them.
int EntryKeyCount()
{
    int count = 0;
    for (; count < kEntryKeys; ++count) {
        WCHAR keyName[32];
        wsprintfW(keyName, u"WMarkListData%d", count);
        WCHAR path[kRegPathChars];
        HKEY key = nullptr;
        if (!BuildPrinterRegPath(path, kRegPathChars, fuzz::kPrinterName, u"WaterMark", keyName) ||
            RegOpenKeyExW(GetUserRegRoot(), path, 0, KEY_READ, &key) != ERROR_SUCCESS)
            break;
        RegCloseKey(key);
    }
    return count;
}

// Everything a job of the input can read that the input can change, as bytes: the devmode's choices (mode,
// order, first page, entry), whether the list loads, its count, the number of entries' keys and the entry
// named. Two jobs that read the same print the same.
std::string JobReads(std::uint8_t flags, std::uint8_t index, const Loaded& list)
{
    std::string reads = {static_cast<char>(flags & 0x0F), static_cast<char>(index), static_cast<char>(list.loaded),
                         static_cast<char>(EntryKeyCount())};
    reads.append(reinterpret_cast<const char*>(&list.count), sizeof list.count);
    if (list.loaded && index < kWatermarkCapacity)
        reads.append(reinterpret_cast<const char*>(&list.entries[index]), sizeof list.entries[index]);
    return reads;
}

Rest& TheRest()
{
    static Rest rest = [] {
        fuzz::TheWorld();
        CleanPrinterUserKeys(nullptr, fuzz::kPrinterName, nullptr);
        LIST_SCHEMA_SET schemas = {};
        fuzz::Check(LoadListSchemas(&schemas) && WriteDefaultWatermarks(&schemas, fuzz::kPrinterName),
                    "the default watermark list");
        FreeListSchemas(&schemas);
        Rest made;
        made.list = ReadAsThePage(nullptr);
        fuzz::Check(made.list.loaded, "the default watermark list loads");
        return made;
    }();
    return rest;
}

// The drawing's reading: a job whose devmode asks for the entry.
void PrintAPage(fuzz::World& world, BYTE flags, BYTE index)
{
    std::vector<std::uint8_t> devmode(kDriverDevmodeSize, 0);
    auto* pdm = reinterpret_cast<DRIVER_DEVMODE*>(devmode.data());
    if (DocumentPropertiesW(nullptr, world.hPrinter, const_cast<LPWSTR>(fuzz::kPrinterName), &pdm->dmPublic, nullptr,
                            DM_OUT_BUFFER) != IDOK)
        return;
    pdm->dmPrivate.Watermark_Use = 1;
    pdm->dmPrivate.WatermarkIndex = index;
    pdm->dmPrivate.lpGraphicsMode = (flags & 3) == 1 ? 1 : 2;
    pdm->dmPrivate.lpWatermarkOrder = (flags & 4) != 0 ? 2 : 1;
    pdm->dmPrivate.FirstPageOnly = (flags & 8) != 0 ? 1 : 0;
    // On A5: a watermark makes the whole page raster, and on half an A4's area the page costs 40% fewer
    // instructions for the same code reached (a smaller paper than A5 takes other paths).
    pdm->dmPublic.dmPaperSize = DMPAPER_A5;
    fuzz::PrintOnePage(&pdm->dmPublic);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::World& world = fuzz::TheWorld();
    Rest& rest = TheRest();
    fuzz::Reader in(data, size);
    const std::uint8_t flags = in.Byte();
    const std::uint8_t index = in.Byte();
    const int values = flags >> 4;
    fuzz::StoredValues stored;
    for (int i = 0; i < values && !in.empty(); ++i)
        SetValue(in, stored);
    // Where every input does its whole work, the page draws each entry it can use, as if none were at rest.
    static const Rest nothingAtRest;
    const bool skipRepeats = fuzz::MaySkipRepeatedWork();
    const Loaded list = ReadAsThePage(skipRepeats ? &rest : &nothingAtRest);
    if (!skipRepeats || rest.printed.Remember(fuzz::Digest(JobReads(flags, index, list))))
        PrintAPage(world, flags, index);
    stored.PutBack();
    return 0;
}
