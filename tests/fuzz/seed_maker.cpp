// seed_maker.cpp - writes the harnesses' seed corpora (seeds/<harness>/): the driver's default devmode and the
// sample document's devmodes through each door, valid escape sequences of a job, real header texts and page
// lists, registry values as the driver stores them, and watermark lists damaged in the ways a reader must bear.
// Run once when a harness's input form changes:
//     fuzz_seed_maker <tests/fuzz/seeds>
#include "fuzz/fuzz_world.h"
#include "settings/devmode/driver_devmode.h"
#include "settings/base/font_sub_node.h"
#include "settings/base/private_escape_codes.h"
#include "settings/store/intersheet_lists.h"
#include "settings/store/list_group_records.h"
#include "tools/sample/sample_job.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using Bytes = std::vector<std::uint8_t>;

std::filesystem::path g_out;

void Write(const char* harness, const std::string& name, const Bytes& bytes)
{
    const std::filesystem::path folder = g_out / harness;
    std::filesystem::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                          static_cast<std::streamsize>(bytes.size()));
}

Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

Bytes Le16(std::uint16_t value) { return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8)}; }

Bytes Wide(const std::u16string& text)
{
    Bytes bytes;
    for (char16_t c : text) {
        const Bytes unit = Le16(c);
        bytes.insert(bytes.end(), unit.begin(), unit.end());
    }
    return bytes;
}

Bytes DefaultDevmode()
{
    Bytes dm(kDriverDevmodeSize, 0);
    DocumentPropertiesW(nullptr, fuzz::TheWorld().hPrinter, const_cast<LPWSTR>(fuzz::kPrinterName),
                        reinterpret_cast<PDEVMODEW>(dm.data()), nullptr, DM_OUT_BUFFER);
    return dm;
}

Bytes ForeignDevmode()
{
    Bytes dm(220 + 40, 0x3C);
    DEVMODEW pub = {};
    pub.dmSpecVersion = 0x0401;
    pub.dmSize = 220;
    pub.dmDriverExtra = 40;
    pub.dmFields = DM_COPIES | DM_ORIENTATION | DM_PAPERSIZE;
    pub.dmCopies = 3;
    pub.dmOrientation = DMORIENT_LANDSCAPE;
    pub.dmPaperSize = DMPAPER_LETTER;
    std::memcpy(dm.data(), &pub, sizeof pub);
    return dm;
}

void DevmodeSeeds()
{
    const Bytes own = DefaultDevmode();
    Write("devmode", "default-convert", Cat({{0x00}, own}));
    Write("devmode", "default-convert351", Cat({{0x04}, own}));
    Write("devmode", "default-document-properties", Cat({{0x01}, own}));
    Write("devmode", "default-paper-names", Cat({{2 | (DC_PAPERNAMES - 1) << 2}, own}));
    Write("devmode", "default-resolutions", Cat({{2 | (DC_ENUMRESOLUTIONS - 1) << 2}, own}));
    Write("devmode", "default-job", Cat({{0x03}, own}));
    Write("devmode", "foreign-document-properties", Cat({{0x01}, ForeignDevmode()}));
    Write("devmode", "foreign-job", Cat({{0x03}, ForeignDevmode()}));
    Write("devmode", "none-document-properties", {0x11});
    struct Sample {
        const char* name;
        SampleJobOptions options;
    };
    const Sample samples[] = {
        {"sample-2up", {0, 0, 0, 0, 2}},
        {"sample-4up-landscape", {0, DMORIENT_LANDSCAPE, 0, 0, 4}},
        {"sample-letter-duplex-copies", {DMPAPER_LETTER, 0, 3, DMDUP_VERTICAL, 1}},
        {"sample-a3-16up", {DMPAPER_A3, 0, 0, 0, 16}},
    };
    for (const Sample& sample : samples) {
        const std::vector<BYTE> dm = SampleJobDevmode(fuzz::kPrinterName, sample.options);
        Write("devmode", std::string(sample.name) + "-job", Cat({{0x03}, Bytes(dm.begin(), dm.end())}));
        Write("devmode", std::string(sample.name) + "-document-properties",
              Cat({{0x01}, Bytes(dm.begin(), dm.end())}));
    }
}

// An escape step of a known code (by its index in the harness's table) with its own sizes and the bytes.
Bytes Known(std::uint8_t index, const Bytes& input = {}) { return Cat({{0, 0, index}, input}); }

constexpr std::uint8_t kStartDoc = 1, kStartPage = 2, kDraw = 3, kEndPage = 4, kEndDoc = 5;

void EscapeSeeds()
{
    // Indices into the harness's table of known codes.
    constexpr std::uint8_t kUserName = 2, kAppName = 7, kFaxJob = 8, kDocName = 21, kEndOfJob = 27,
                           kFontSubst = 42, kSetDevmode = 44, kBeginAdditions = 46, kEndAdditions = 45,
                           kGetDevmode = 49, kJobSettings = 0;
    const Bytes page = {kStartPage, kDraw, kEndPage};
    Write("escape", "plain-job", Cat({{kStartDoc}, page, page, Known(kEndOfJob), {kEndDoc}}));
    Write("escape", "names-then-job",
          Cat({Known(kUserName, Wide(u"suzuki")), Bytes(510 - 12, 0), Known(kAppName, Wide(u"Writer")),
               Bytes(64 - 12, 0), {kStartDoc}, Known(kDocName, Wide(u"Quarterly report")), Bytes(520 - 32, 0),
               page, Known(kEndOfJob), {kEndDoc}}));
    FONT_SUB_NODE node = {};
    std::memcpy(node.szTrueTypeFace, u"Arial", 10);
    std::memcpy(node.szDeviceFont, u"Arial", 10);
    Bytes nodeBytes(sizeof node);
    std::memcpy(nodeBytes.data(), &node, sizeof node);
    Write("escape", "font-substitution",
          Cat({{kStartDoc}, {0, 0, kFontSubst, 0}, nodeBytes, page, Known(kEndOfJob), {kEndDoc}}));
    Write("escape", "devmode-round-trip",
          Cat({Known(kGetDevmode), Known(kSetDevmode, DefaultDevmode()), {kStartDoc}, page, {kEndDoc}}));
    Write("escape", "page-additions",
          Cat({{kStartDoc, kStartPage}, Known(kBeginAdditions, {2, 0, 0, 0}), {kDraw}, Known(kEndAdditions),
               {kEndPage, kEndDoc}}));
    Write("escape", "fax-state-zero", Cat({Known(kJobSettings), Known(kFaxJob, Bytes(1972, 0)), {kStartDoc},
                                           page, {kEndDoc}}));
    Write("escape", "raw-page-plan", Cat({{kStartDoc}, {0, 1 | 2 << 1, 0x05, 16, 0, 0, 0}, Bytes(16, 1), page,
                                          {kEndDoc}}));
}

// A PJL text input: flags, the job name, the user name, the page-list text, the env offset and its bytes.
Bytes PjlInput(std::uint8_t flags, const std::string& job, const std::u16string& user, const std::u16string& pages,
               std::uint16_t offset = 0, const Bytes& overlay = {})
{
    return Cat({{flags, static_cast<std::uint8_t>(job.size())}, Bytes(job.begin(), job.end()),
                {static_cast<std::uint8_t>(user.size())}, Wide(user), Le16(static_cast<std::uint16_t>(pages.size())),
                Wide(pages), Le16(offset), overlay});
}

void PjlSeeds()
{
    Write("pjl_text", "plain", PjlInput(4, "Report.txt", u"suzuki", u""));
    Write("pjl_text", "chapters-and-inserts", PjlInput(4, "Manual", u"tanaka", u"2,4,6-10/P7,9"));
    Write("pjl_text", "japanese-names", PjlInput(4, "\x95\xf1\x8d\x90\x8f\x91", u"\u9234\u6728", u"1-3"));
    Write("pjl_text", "control-bytes", PjlInput(0, "a\"b\nc\x7f", u"x\u0009y\"", u"5"));
    // The user ID (env +79), with the flag that sends it.
    Write("pjl_text", "user-id", PjlInput(5, "Job", u"user", u"", 79, Wide(u"U1234")));
    // Job combining with a job ID (env +692: JobComb_Check, +694: JobId) and POD on (+676).
    Bytes combine = Cat({{1, 0}, Wide(u"ab12")});
    Write("pjl_text", "job-id", PjlInput(6, "Job", u"user", u"", 692, combine));
}

// A registry input's value: selector, type, size and bytes.
Bytes Value(std::uint8_t which, std::uint8_t type, const Bytes& bytes)
{
    return Cat({{which, type}, Le16(static_cast<std::uint16_t>(bytes.size())), bytes});
}

void RegistrySeeds()
{
    const Bytes own = DefaultDevmode();
    constexpr std::uint8_t kBinary = 3, kDword = 4;
    for (std::uint8_t action = 0; action < 4; ++action) {
        const std::string suffix = "-action" + std::to_string(action);
        Write("registry", "printer-devmode" + suffix, Cat({{static_cast<std::uint8_t>(action << 3)},
                                                          Value(0, kBinary, own)}));
        Bytes size(44, 0);
        size[0] = 1;
        Write("registry", "custom-size" + suffix,
              Cat({{static_cast<std::uint8_t>(action << 3 | 1)}, Value(1 | 1 << 2, kBinary, size),
                   Value(2, kDword, {0x02, 0x04, 0, 0})}));
    }
}

// A watermark input: the job's choices (graphics mode in the low two bits, 4 transparent, 8 first page only, the
// number of values in the high four), the entry asked for, then each value: entry, field, type, size and bytes.
Bytes WatermarkInput(std::uint8_t flags, std::uint8_t index, std::initializer_list<Bytes> values)
{
    Bytes all = {static_cast<std::uint8_t>(flags | values.size() << 4), index};
    for (const Bytes& value : values)
        all = Cat({all, value});
    return all;
}

Bytes WatermarkValue(std::uint8_t entry, std::uint8_t field, std::uint8_t type, const Bytes& bytes)
{
    return Cat({{entry, field, type}, Le16(static_cast<std::uint16_t>(bytes.size())), bytes});
}

Bytes Le32(std::uint32_t value) { return Cat({Le16(static_cast<std::uint16_t>(value)), Le16(value >> 16)}); }

void WatermarkSeeds()
{
    constexpr std::uint8_t kRaster = 1, kVector = 2, kTransparent = 4, kFirstPage = 8;
    constexpr std::uint8_t kSz = 1, kBinary = 3, kDword = 4;
    constexpr std::uint8_t kCount = 0, kString = 1, kFont = 2, kStyle = 3, kSize = 4, kAngle = 5, kDensity = 7;
    Write("watermark", "vector-first-entry", WatermarkInput(kVector, 1, {}));
    Write("watermark", "raster-overwrite-second-entry", WatermarkInput(kRaster, 2, {}));
    Write("watermark", "vector-transparent-first-page", WatermarkInput(kVector | kTransparent | kFirstPage, 3, {}));
    Write("watermark", "text-filling-its-field",
          WatermarkInput(kVector, 1, {WatermarkValue(1, kString, kSz, Wide(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456"))}));
    Write("watermark", "face-filling-its-field",
          WatermarkInput(kVector, 1, {WatermarkValue(1, kFont, kSz, Wide(std::u16string(32, u'X')))}));
    Write("watermark", "size-angle-density-out-of-range",
          WatermarkInput(kVector, 1, {WatermarkValue(1, kSize, kDword, Le32(0xFFFFFFFF)),
                                      WatermarkValue(1, kAngle, kDword, Le32(0x7FFFFFFF)),
                                      WatermarkValue(1, kDensity, kDword, Le32(1000))}));
    Write("watermark", "size-zero", WatermarkInput(kRaster, 1, {WatermarkValue(1, kSize, kDword, Le32(0))}));
    Write("watermark", "count-beyond-the-block",
          WatermarkInput(kVector, 60, {WatermarkValue(0, kCount, kDword, Le32(200))}));
    Write("watermark", "count-negative",
          WatermarkInput(kVector, 1, {WatermarkValue(0, kCount, kDword, Le32(0xFFFF8000))}));
    Write("watermark", "values-of-other-types",
          WatermarkInput(kVector, 1, {WatermarkValue(1, kString, kDword, Le32(0x41424344)),
                                      WatermarkValue(1, kSize, kSz, Wide(u"72")),
                                      WatermarkValue(52, kStyle, kBinary, {1, 2, 3})}));
}

// A font-table input's value: selector, type, size (one byte) and bytes.
Bytes FontValue(std::uint8_t which, std::uint8_t type, const Bytes& bytes)
{
    return Cat({{which, type, static_cast<std::uint8_t>(bytes.size())}, bytes});
}

void FontTableSeeds()
{
    constexpr std::uint8_t kString = 1, kDword = 4;
    const auto text = [](const std::u16string& value) { return Cat({Wide(value), {0, 0}}); };
    // Two rows as the driver stores them; Arial is looked up.
    Write("font_table", "two-rows",
          Cat({{5}, FontValue(0, kString, text(u"2")), FontValue(2, kString, text(u"Arial")),
               FontValue(3, kString, text(u"Helvetica")), FontValue(2 | 1 << 2, kString, text(u"Times New Roman")),
               FontValue(3 | 1 << 2, kString, text(u"Times")), Wide(u"Arial")}));
    // A count of 500 as a number, and a face filling its field without a terminator.
    Write("font_table", "full-field",
          Cat({{2}, FontValue(0, kDword, {0xF4, 0x01, 0, 0}), FontValue(2, kString, Wide(std::u16string(40, u'A'))),
               Wide(u"AAAA")}));
}

// An insert-list input's value as the driver stores it: selector (field, list, exact size), type, the entry's
// index for an entry, the size byte that keeps the field's own size, and the bytes.
Bytes ListValue(std::uint8_t field, std::uint8_t list, std::uint8_t type, const Bytes& bytes, int entry = -1)
{
    const std::uint8_t which = static_cast<std::uint8_t>(0x80 | (list - 1) << 3 | field);
    Bytes value = {which, type};
    if (entry >= 0)
        value.push_back(static_cast<std::uint8_t>(entry));
    value.push_back(1);
    return Cat({value, bytes});
}

Bytes InsertEntry(const std::u16string& pages, SHORT type, const std::u16string& tabText)
{
    INTERSHEET_ENTRY entry = {};
    std::memcpy(entry.Page, pages.data(), pages.size() * sizeof(WCHAR));
    entry.Type = type;
    entry.Tray = 1;
    entry.Stat = 1;
    entry.Binding = 1;
    entry.PrnTabIndex = tabText.empty() ? 0 : 1;
    std::memcpy(entry.TabText, tabText.data(), tabText.size() * sizeof(WCHAR));
    entry.PrnTabIndexNo = 1;
    entry.TabTextOrient = 3;
    entry.TabTextAlign = 2;
    std::memcpy(entry.TabTextFontName, u"ＭＳ Ｐゴシック", 8 * sizeof(WCHAR));
    entry.TabTextFontStyle = 2;
    entry.TabTextFontSize = 12;
    Bytes bytes(sizeof entry);
    std::memcpy(bytes.data(), &entry, sizeof entry);
    return bytes;
}

void InsertListSeeds()
{
    constexpr std::uint8_t kBinary = 3, kDword = 4, kText = 1;
    constexpr std::uint8_t kCount = 0, kSides = 1, kIndexPaper = 2, kName = 3, kEntry = 4;
    const Bytes paper = {0x09, 0, 5, 10, 10, 2, 4, 0};
    const Bytes twoEntries = Cat({ListValue(kEntry, 3, kBinary, InsertEntry(u"1", 6, u"Intro"), 0),
                                  ListValue(kEntry, 3, kBinary, InsertEntry(u"2-3", 5, u""), 1),
                                  ListValue(kIndexPaper, 3, kBinary, paper),
                                  ListValue(kSides, 3, kDword, {1, 0, 0, 0})});
    // Head: list 3 (low bits 2), then the count of values less one in the high bits.
    Write("insert_list", "two-entries", Cat({{0x42}, ListValue(kCount, 3, kDword, {2, 0, 0, 0}), twoEntries}));
    Write("insert_list", "count-129", Cat({{0x42}, ListValue(kCount, 3, kDword, {129, 0, 0, 0}), twoEntries}));
    Write("insert_list", "another-list", Cat({{0x45}, ListValue(kCount, 3, kDword, {2, 0, 0, 0}), twoEntries}));
    Bytes shortEntry = ListValue(kEntry, 3, kBinary, InsertEntry(u"1", 6, u"Intro"), 0);
    shortEntry[3] = 0;   // one byte short of an entry
    shortEntry.pop_back();
    Write("insert_list", "short-entry", Cat({{0x12}, ListValue(kCount, 3, kDword, {1, 0, 0, 0}), shortEntry}));
    Write("insert_list", "named-list", Cat({{0x12}, ListValue(kCount, 3, kDword, {1, 0, 0, 0}),
                                            ListValue(kName, 3, kText, Wide(u"Manual"))}));
}

Bytes TabTextLook(SHORT size, const std::u16string& face)
{
    TAB_TEXT_SETTING look = {};
    look.TabTextOrient = 3;
    look.TabTextAlign = 2;
    std::memcpy(look.TabTextFontName, face.data(), std::min(face.size(), std::size(look.TabTextFontName)) * 2);
    look.TabTextFontStyle = 2;
    look.TabTextFontSize = size;
    Bytes bytes(sizeof look);
    std::memcpy(bytes.data(), &look, sizeof look);
    return bytes;
}

// A typed text (or pasted, with the choice's top bit): the edit's choice, its length and its characters (each a
// digit's index, 10 the minus).
Bytes PastedText(std::uint8_t which, const std::string& text)
{
    Bytes bytes = {which, static_cast<std::uint8_t>(text.size())};
    for (const char c : text)
        bytes.push_back(static_cast<std::uint8_t>(c == '-' ? 10 : c - '0'));
    return bytes;
}

void InsertDialogsSeeds()
{
    constexpr std::uint8_t kBinary = 3, kDword = 4;
    constexpr std::uint8_t kCount = 0, kSides = 1, kIndexPaper = 2, kLook = 4, kEntry = 5;
    const Bytes entries = Cat({ListValue(kEntry, 3, kBinary, InsertEntry(u"1", 6, u"Intro"), 0),
                               ListValue(kEntry, 3, kBinary, InsertEntry(u"2-3", 5, u""), 1),
                               ListValue(kSides, 3, kDword, {1, 0, 0, 0})});
    const Bytes list = Cat({ListValue(kCount, 3, kDword, {2, 0, 0, 0}), entries});
    // Choices: list 3 (low bits 2), OK in both dialogs, editing the first entry; then six values.
    Write("insert_dialogs", "index-sheet",
          Cat({{0x72, 5}, list, ListValue(kIndexPaper, 3, kBinary, {0x09, 0, 5, 10, 10, 2, 4, 0}),
               ListValue(kLook, 3, kBinary, TabTextLook(12, u"Arial")), PastedText(0, "14"), PastedText(0, "12")}));
    // The same, both dialogs cancelled after a paste that fails its check.
    Write("insert_dialogs", "cancelled",
          Cat({{0x42, 5}, list, ListValue(kIndexPaper, 3, kBinary, {0x09, 0, 5, 10, 10, 2, 4, 0}),
               ListValue(kLook, 3, kBinary, TabTextLook(12, u"Arial")), PastedText(0x80, "999"),
               PastedText(0x83, "-99")}));
    // Distances past every limit, a size of 99 and a face that fills its field, added as a new entry.
    Write("insert_dialogs", "out-of-range",
          Cat({{0x32, 5}, list, ListValue(kIndexPaper, 3, kBinary, {0x09, 0, 200, 255, 255, 255, 0xFF, 0x7F}),
               ListValue(kLook, 3, kBinary, TabTextLook(99, std::u16string(32, u'A'))), PastedText(0, ""),
               PastedText(2, "0")}));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seed_maker <seeds folder>\n");
        return 2;
    }
    g_out = argv[1];
    DevmodeSeeds();
    EscapeSeeds();
    PjlSeeds();
    RegistrySeeds();
    WatermarkSeeds();
    FontTableSeeds();
    InsertListSeeds();
    InsertDialogsSeeds();
    return 0;
}
