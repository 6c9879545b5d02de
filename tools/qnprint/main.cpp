// main.cpp - qnprint: sets up a world with the printer QN-804C, shows what the driver sees of it and prints a
// sample document through it, with the paper, orientation, copies, duplex and pages per sheet the user asks for.
// The world lives in a folder (out/world for `make demo`); its registry is kept in a file there, so
// settings made by one run are there for the next.
#include "driver_answers.h"
#include "form_files.h"
#include "sample_document.h"
#include "tools/sample/fax_job.h"
#include "tools/sample/stored_lists.h"
#include "host/inspect.h"
#include "host/printers.h"
#include "host/text.h"
#include "host/world.h"
#include "settings/devmode/devmode_defaults.h"
#include "settings/devmode/layout_table.h"
#include "settings/paper/feature_ids.h"
#include "settings/paper/feature_query.h"
#include "settings/paper/range_option_table.h"
#include "settings/pagelist/page_list_text.h"
#include "settings/strings/res_library.h"
#include "win/windows.h"

#include <algorithm>
#include <charconv>
#include <strings.h>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char* kUsage =
    "usage: qnprint [--world FOLDER] [--devmode FILE] [--paper A3|A4|A5|B4|B5|LETTER|LEGAL]\n"
    "               [--orientation portrait|landscape]\n"
    "               [--copies N] [--duplex none|long|short] [--pages-per-sheet 1|2|4|6|9|16] [--pages N]\n"
    "               [--front-cover blank|printed|1|2] [--back-cover blank|printed|1|2]\n"
    "               [--cover-inserts PAGES] [--insert-tray 1|2]\n"
    "               [--chapters PAGES] [--binding-margin left|right|top|bottom] [--margin-front MM]\n"
    "               [--margin-back MM] [--image-shift on|off] [--insert-list 1-10]\n"
    "               [--fax NAME=NUMBER,...] [--fax-groups each|hundreds] [--answer ok|cancel]\n"
    "               [--create-form NAME | --print-form NAME [--form-prompt yes|no]]\n"
    "               [--watermark N [--watermark-order overwrite|transparent] [--watermark-first-page]]\n"
    "       qnprint [--world FOLDER] --lists   (the user's stored named lists, without printing)\n"
    "  --devmode starts the job from a devmode kept in a file (qnsheet saves the one its sheet hands back as\n"
    "  out/sheet/devmode.bin), which the driver merges and validates as it does an application's; the other\n"
    "  options change it, and what they leave out keeps the file's settings.\n"
    "  A cover is a sheet of the cover tray's paper before the first page (--front-cover) or after the last\n"
    "  (--back-cover): \"blank\" a blank one, \"printed\" the first or last page printed on it; 1 or 2 a sheet fed\n"
    "  from that tray of the post inserter, which the printer does not print on.\n"
    "  PAGES is a page list such as 3,5-7; trays 1 and 2 are the insert trays. N is an entry of the user's\n"
    "  watermark list (1 to 50; --lists shows them), printed over every page or on the first only.\n"
    "  --fax sends the sample as a fax with cover pages to the destinations (at most 100), one transmission per\n"
    "  destination or per hundred; --answer is what the user answers the boxes the job shows as it starts.\n"
    "  --create-form prints the document into the form file NAME (\".zfo\" added) in the user's documents folder;\n"
    "  --print-form prints it over that form, --form-prompt asking the user to confirm the form and answering.\n"
    "  --insert-list prints with one of the user's named insert lists (made on the Covers page of the sheet,\n"
    "  qnsheet) and lists its sheets.\n";

struct NAMED_VALUE {
    const char* name;   // nullptr ends the table
    SHORT value;
};

constexpr NAMED_VALUE kPapers[] = {
    {"A3", DMPAPER_A3}, {"A4", DMPAPER_A4}, {"A5", DMPAPER_A5}, {"B4", DMPAPER_B4},
    {"B5", DMPAPER_B5}, {"LETTER", DMPAPER_LETTER}, {"LEGAL", DMPAPER_LEGAL}, {nullptr, 0},
};
constexpr NAMED_VALUE kOrientations[] = {
    {"portrait", DMORIENT_PORTRAIT}, {"landscape", DMORIENT_LANDSCAPE}, {nullptr, 0},
};
constexpr NAMED_VALUE kDuplexModes[] = {
    {"none", DMDUP_SIMPLEX}, {"long", DMDUP_VERTICAL}, {"short", DMDUP_HORIZONTAL}, {nullptr, 0},
};
constexpr NAMED_VALUE kMarginEdges[] = {
    {"left", 1}, {"right", 2}, {"top", 3}, {"bottom", 4}, {nullptr, 0},
};
constexpr NAMED_VALUE kSwitch[] = {
    {"on", 1}, {"off", 2}, {nullptr, 0},
};
constexpr NAMED_VALUE kFaxGroups[] = {
    {"hundreds", 1}, {"each", 2}, {nullptr, 0},   // the devmode's grouping 0 and 1, offset so that 0 says "none"
};
constexpr NAMED_VALUE kAnswers[] = {
    {"ok", IDOK}, {"cancel", IDCANCEL}, {nullptr, 0},
};
constexpr std::size_t kMaxFaxTextBytes = 43;   // a phone book's text field less its terminator
constexpr NAMED_VALUE kWatermarkOrders[] = {
    {"overwrite", 1}, {"transparent", 2}, {nullptr, 0},
};

// The value named in the table (case-insensitive), or 0.
SHORT FindNamedValue(const NAMED_VALUE* table, std::string_view name)
{
    for (const NAMED_VALUE* row = table; row->name != nullptr; ++row)
        if (name.size() == std::strlen(row->name) && strncasecmp(name.data(), row->name, name.size()) == 0)
            return row->value;
    return 0;
}

// A whole number from lowest to highest, or 0.
int ParseCount(std::string_view text, int lowest, int highest)
{
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || value < lowest || value > highest)
        return 0;
    return value;
}

// The minimum and maximum the driver's range table gives a numeric feature: what the sheet's edits take and what
// the driver keeps in a devmode. An empty range (nothing accepted) for a feature the table lacks.
struct VALUE_RANGE {
    int minimum;
    int maximum;
};

VALUE_RANGE FeatureRange(WORD feature)
{
    FEATURE_ROWS rows = {};
    if (FindFeatureOptions(feature, &rows) != OptionTable::Range || rows.pRange == nullptr)
        return {1, 0};
    return {rows.pRange->sMinimum, rows.pRange->sMaximum};
}

// A whole number within the feature's range into *pValue; false, *pValue untouched, for anything else.
template <typename T>
bool ParseInFeatureRange(std::string_view text, WORD feature, T* pValue)
{
    const VALUE_RANGE range = FeatureRange(feature);
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || value < range.minimum ||
        value > range.maximum)
        return false;
    *pValue = static_cast<T>(value);
    return true;
}

// "on" or "off" into *pOn; false for anything else.
bool ParseSwitch(std::string_view text, bool* pOn)
{
    const SHORT value = FindNamedValue(kSwitch, text);
    if (value != 0)
        *pOn = value == 1;
    return value != 0;
}

// The pages of a list such as "3,5-7" (at most 30, as the devmode keeps them); empty when it does not parse.
std::vector<WORD> ParsePageList(std::string_view text)
{
    std::u16string wide(text.begin(), text.end());
    WORD pages[30] = {};
    const SHORT count = ParsePageRanges(wide.c_str(), pages, 30);
    if (count <= 0)
        return {};
    std::vector<WORD> list(pages, pages + count);
    for (WORD page : list)
        if (page == 0)
            return {};
    return list;
}

// "NAME=NUMBER,..." as the phone book's destinations, their texts in the phone book's code page; empty when an
// entry is not NAME=NUMBER, a text is empty or too long, or there are more than the phone book holds.
std::vector<SampleFaxDestination> ParseFaxDestinations(std::string_view text)
{
    std::vector<SampleFaxDestination> destinations;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view entry = text.substr(0, comma);
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        const std::size_t equals = entry.find('=');
        if (equals == std::string_view::npos)
            return {};
        SampleFaxDestination destination;
        destination.name = host::ToAnsi(host::FromUtf8(entry.substr(0, equals)));
        destination.number = host::ToAnsi(host::FromUtf8(entry.substr(equals + 1)));
        if (destination.name.empty() || destination.number.empty() || destination.name.size() > kMaxFaxTextBytes ||
            destination.number.size() > kMaxFaxTextBytes || destinations.size() == 100)
            return {};
        destinations.push_back(destination);
    }
    return destinations;
}

// "hundreds" or "each" into the devmode's grouping (0 or 1); false for anything else.
bool ParseFaxGroups(std::string_view text, BYTE* pGrouping)
{
    const SHORT value = FindNamedValue(kFaxGroups, text);
    if (value != 0)
        *pGrouping = static_cast<BYTE>(value - 1);
    return value != 0;
}

// The options of a job that keeps the printer's settings (or those of --devmode) where none is given.
SampleJobOptions PrinterJobOptions()
{
    SampleJobOptions options;
    options.pagesPerSheet = 0;
    return options;
}

struct CommandLine {
    std::filesystem::path world = "out/world";
    std::filesystem::path devmodeFile;   // --devmode: the devmode the job starts from
    SampleJobOptions options = PrinterJobOptions();
    int pages = 4;
    bool lists = false;   // show the stored named lists instead of printing
    bool help = false;    // show the usage instead of anything else
    int answer = IDOK;    // what the user answers the boxes the job shows
    SampleForm form;                  // --create-form or --print-form, with its name in formName
    std::string formName;
    const char* formAnswer = nullptr; // --form-prompt: the user's answer to the confirmation
};

constexpr NAMED_VALUE kFormAnswers[] = {
    {"yes", 1}, {"no", 2}, {nullptr, 0},
};

// --create-form or --print-form: a name with no folder in it, and only one of the two.
bool ReadFormName(std::string_view name, BYTE mode, CommandLine& line)
{
    if (name.empty() || name.find_first_of("\\/:") != std::string_view::npos || line.form.mode != 0)
        return false;
    line.form.mode = mode;
    line.formName = name;
    return true;
}

constexpr NAMED_VALUE kCoverKinds[] = {
    {"blank", kCoverBlank}, {"printed", kCoverPrinted}, {nullptr, 0},
};

// A cover as --front-cover and --back-cover name it: "blank" or "printed" from the cover tray, or 1 or 2 for a
// sheet fed from that tray of the post inserter.
bool ParseCover(std::string_view text, BYTE* pCover, WORD* pInserterTray)
{
    if (const SHORT kind = FindNamedValue(kCoverKinds, text); kind != 0) {
        *pCover = static_cast<BYTE>(kind);
        return true;
    }
    return (*pInserterTray = static_cast<WORD>(ParseCount(text, 1, 2))) != 0;
}

// An option that takes a value: its name, what it accepts (said when a value is refused) and how it is read
// into the command line; the reader answers false for a value it does not take. A numeric setting of the driver
// names its feature: what it accepts is then the range table's "MIN to MAX", followed by `accepts`.
struct VALUE_OPTION {
    const char* name;      // nullptr ends the table
    const char* accepts;
    bool (*read)(std::string_view value, CommandLine& line);
    WORD rangeFeature = kOptionTableEnd;   // kOptionTableEnd: not a range of the driver's
};

constexpr VALUE_OPTION kValueOptions[] = {
    {"--world", "a folder",
     [](std::string_view v, CommandLine& l) { return !(l.world = std::string(v)).empty(); }},
    {"--devmode", "a file",
     [](std::string_view v, CommandLine& l) { return !(l.devmodeFile = std::string(v)).empty(); }},
    {"--paper", "A3, A4, A5, B4, B5, LETTER or LEGAL",
     [](std::string_view v, CommandLine& l) { return (l.options.paper = FindNamedValue(kPapers, v)) != 0; }},
    {"--orientation", "portrait or landscape",
     [](std::string_view v, CommandLine& l) {
         return (l.options.orientation = FindNamedValue(kOrientations, v)) != 0;
     }},
    {"--copies", "",
     [](std::string_view v, CommandLine& l) { return ParseInFeatureRange(v, kFeatureCopies, &l.options.copies); },
     kFeatureCopies},
    {"--duplex", "none, long or short",
     [](std::string_view v, CommandLine& l) { return (l.options.duplex = FindNamedValue(kDuplexModes, v)) != 0; }},
    {"--pages-per-sheet", "1, 2, 4, 6, 9 or 16",
     [](std::string_view v, CommandLine& l) {
         return IsPagesPerSheetChoice(l.options.pagesPerSheet = ParseCount(v, 1, 16));
     }},
    {"--pages", "1 to 999", [](std::string_view v, CommandLine& l) { return (l.pages = ParseCount(v, 1, 999)) != 0; }},
    {"--front-cover", "blank, printed, 1 or 2",
     [](std::string_view v, CommandLine& l) {
         return ParseCover(v, &l.options.finishing.frontCover, &l.options.finishing.frontCoverTray);
     }},
    {"--back-cover", "blank, printed, 1 or 2",
     [](std::string_view v, CommandLine& l) {
         return ParseCover(v, &l.options.finishing.backCover, &l.options.finishing.backCoverTray);
     }},
    {"--cover-inserts", "a page list such as 3,5-7 (at most 30 pages)",
     [](std::string_view v, CommandLine& l) { return !(l.options.finishing.coverInserts = ParsePageList(v)).empty(); }},
    {"--insert-tray", "1 or 2",
     [](std::string_view v, CommandLine& l) {
         return (l.options.finishing.insertTray = static_cast<WORD>(ParseCount(v, 1, 2))) != 0;
     }},
    {"--chapters", "a page list such as 3,5-7 (at most 30 pages)",
     [](std::string_view v, CommandLine& l) { return !(l.options.finishing.chapters = ParsePageList(v)).empty(); }},
    {"--binding-margin", "left, right, top or bottom",
     [](std::string_view v, CommandLine& l) {
         return (l.options.finishing.bindingMargin = static_cast<BYTE>(FindNamedValue(kMarginEdges, v))) != 0;
     }},
    {"--margin-front", " (millimetres)",
     [](std::string_view v, CommandLine& l) {
         return ParseInFeatureRange(v, kFeatureFrontMargin, &l.options.finishing.marginFront);
     },
     kFeatureFrontMargin},
    {"--margin-back", " (millimetres)",
     [](std::string_view v, CommandLine& l) {
         return ParseInFeatureRange(v, kFeatureBackMargin, &l.options.finishing.marginBack);
     },
     kFeatureBackMargin},
    {"--image-shift", "on or off",
     [](std::string_view v, CommandLine& l) { return ParseSwitch(v, &l.options.finishing.imageShift); }},
    {"--insert-list", "1 to 10",
     [](std::string_view v, CommandLine& l) {
         return (l.options.finishing.insertList = static_cast<BYTE>(ParseCount(v, 1, 10))) != 0;
     }},
    {"--fax", "NAME=NUMBER,... (at most 100 destinations, 43 bytes a text)",
     [](std::string_view v, CommandLine& l) {
         return !(l.options.fax.destinations = ParseFaxDestinations(v)).empty();
     }},
    {"--fax-groups", "each or hundreds",
     [](std::string_view v, CommandLine& l) { return ParseFaxGroups(v, &l.options.fax.grouping); }},
    {"--answer", "ok or cancel",
     [](std::string_view v, CommandLine& l) { return (l.answer = FindNamedValue(kAnswers, v)) != 0; }},
    {"--watermark", "1 to 50",
     [](std::string_view v, CommandLine& l) {
         return (l.options.watermark.index = static_cast<BYTE>(ParseCount(v, 1, 50))) != 0;
     }},
    {"--watermark-order", "overwrite or transparent",
     [](std::string_view v, CommandLine& l) {
         return (l.options.watermark.order = static_cast<BYTE>(FindNamedValue(kWatermarkOrders, v))) != 0;
     }},
    {"--create-form", "a file name without a folder, once",
     [](std::string_view v, CommandLine& l) { return ReadFormName(v, kOverlayCreate, l); }},
    {"--print-form", "a file name without a folder, once",
     [](std::string_view v, CommandLine& l) { return ReadFormName(v, kOverlayPrint, l); }},
    {"--form-prompt", "yes or no",
     [](std::string_view v, CommandLine& l) {
         const SHORT answer = FindNamedValue(kFormAnswers, v);
         l.formAnswer = answer == 1 ? "yes" : answer == 2 ? "no" : nullptr;
         return l.formAnswer != nullptr;
     }},
    {nullptr, nullptr, nullptr},
};

// What the option takes, as a refusal says it.
std::string AcceptedValues(const VALUE_OPTION& row)
{
    if (row.rangeFeature == kOptionTableEnd)
        return row.accepts;
    const VALUE_RANGE range = FeatureRange(row.rangeFeature);
    return std::to_string(range.minimum) + " to " + std::to_string(range.maximum) + row.accepts;
}

const VALUE_OPTION* FindValueOption(std::string_view name)
{
    for (const VALUE_OPTION* row = kValueOptions; row->name != nullptr; ++row)
        if (name == row->name)
            return row;
    return nullptr;
}

// Reads the options; false, with one line naming the argument and what it takes, for anything it does not know
// or a value it does not take. --help anywhere asks for the usage instead.
bool ParseCommandLine(int argc, char** argv, CommandLine& line)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--help" || option == "-h") {
            line.help = true;
            continue;
        }
        if (option == "--lists") {
            line.lists = true;
            continue;
        }
        if (option == "--watermark-first-page") {
            line.options.watermark.firstPageOnly = true;
            continue;
        }
        const VALUE_OPTION* row = FindValueOption(option);
        if (row == nullptr) {
            std::fprintf(stderr, "qnprint: %s is not an option; qnprint --help lists them\n", argv[i]);
            return false;
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "qnprint: %s needs a value: %s; see qnprint --help\n", argv[i],
                         AcceptedValues(*row).c_str());
            return false;
        }
        ++i;
        if (!row->read(argv[i], line)) {
            std::fprintf(stderr, "qnprint: %s %s: it takes %s; see qnprint --help\n", argv[i - 1], argv[i],
                         AcceptedValues(*row).c_str());
            return false;
        }
    }
    if (line.formAnswer != nullptr && line.form.mode != kOverlayPrint) {
        std::fprintf(stderr, "qnprint: --form-prompt goes with --print-form; see qnprint --help\n");
        return false;
    }
    line.form.prompt = line.formAnswer != nullptr;
    return true;
}

// The devmode a file keeps, for --devmode: false, with the reason, when the file cannot be read or does not hold
// a whole devmode.
bool ReadDevmodeFile(const std::filesystem::path& file, std::vector<BYTE>& devmode)
{
    // A devmode's header counts its two parts in 16-bit sizes: no devmode is longer than this.
    constexpr std::uintmax_t kLongestDevmode = 2 * 0xFFFF;
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    std::FILE* in = ec ? nullptr : std::fopen(file.c_str(), "rb");
    if (in == nullptr) {
        std::fprintf(stderr, "qnprint: --devmode %s: cannot read the file\n", file.c_str());
        return false;
    }
    devmode.assign(static_cast<size_t>(std::min(size, kLongestDevmode + 1)), 0);
    const size_t read = std::fread(devmode.data(), 1, devmode.size(), in);
    std::fclose(in);
    devmode.resize(read);
    size_t claimed = 0;
    if (read > kLongestDevmode || !HoldsWholeDevmode(devmode, &claimed)) {
        std::fprintf(stderr, "qnprint: --devmode %s: %zu bytes are not a devmode%s\n", file.c_str(), read,
                     claimed > read ? (" (its header counts " + std::to_string(claimed) + ")").c_str() : "");
        return false;
    }
    devmode.resize(claimed);
    return true;
}

std::string Text(const WCHAR* text)
{
    return text == nullptr ? std::string("(none)") : host::ToUtf8(text);
}

// Answers GetPrinterW's size question, then reads the record into a buffer of that size.
std::vector<BYTE> ReadPrinterInfo(HANDLE printer, DWORD level)
{
    DWORD needed = 0;
    GetPrinterW(printer, level, nullptr, 0, &needed);
    std::vector<BYTE> buffer(needed);
    if (needed == 0 || !GetPrinterW(printer, level, buffer.data(), needed, &needed))
        buffer.clear();
    return buffer;
}

std::vector<BYTE> ReadDriverInfo(HANDLE printer)
{
    DWORD needed = 0;
    GetPrinterDriverW(printer, nullptr, 2, nullptr, 0, &needed);
    std::vector<BYTE> buffer(needed);
    if (needed == 0 || !GetPrinterDriverW(printer, nullptr, 2, buffer.data(), needed, &needed))
        buffer.clear();
    return buffer;
}

void ShowInstalledPrinter(const std::u16string& name)
{
    HANDLE printer = nullptr;
    std::u16string printerName = name;
    if (!OpenPrinterW(printerName.data(), &printer, nullptr)) {
        std::printf("qnprint: cannot open the printer (error %lu)\n", GetLastError());
        return;
    }
    const std::vector<BYTE> info = ReadPrinterInfo(printer, 2);
    if (!info.empty()) {
        const auto* p2 = reinterpret_cast<const PRINTER_INFO_2W*>(info.data());
        std::printf("printer    %s (driver %s, port %s)\n", Text(p2->pPrinterName).c_str(),
                    Text(p2->pDriverName).c_str(), Text(p2->pPortName).c_str());
    }
    const std::vector<BYTE> driver = ReadDriverInfo(printer);
    if (!driver.empty()) {
        const auto* d2 = reinterpret_cast<const DRIVER_INFO_2W*>(driver.data());
        std::printf("graphics   %s\n", Text(d2->pDriverPath).c_str());
        std::printf("interface  %s\n", Text(d2->pConfigFile).c_str());
        std::printf("data       %s\n", Text(d2->pDataFile).c_str());
    }
    ClosePrinter(printer);

    std::printf("\ndriver directory (%s):\n",
                host::MapWindowsPath(u"C:\\WINDOWS\\system32\\spool\\drivers\\w32x86\\3").c_str());
    for (const auto& entry : std::filesystem::directory_iterator(
             host::MapWindowsPath(u"C:\\WINDOWS\\system32\\spool\\drivers\\w32x86\\3")))
        std::printf("  %s\n", entry.path().filename().c_str());

    std::printf("\nregistry:\n%s", host::RegistryDump(HKEY_LOCAL_MACHINE,
                                                      u"SYSTEM\\CurrentControlSet\\Control\\Print\\Printers")
                                       .c_str());
}

// The devmode a new document on the printer starts from, before any merge or validation.
void ShowDefaultDevmode(const std::u16string& name)
{
    HANDLE printer = nullptr;
    std::u16string printerName = name;
    if (!OpenPrinterW(printerName.data(), &printer, nullptr))
        return;
    RES_MODULE_CELL* cell = OpenResModule();
    DRIVER_DEVMODE dm = {};
    const BOOL built = BuildDefaultDevmode(cell, &dm, nullptr, printer);
    CloseResModule(cell);
    ClosePrinter(printer);
    if (!built)
        return;
    const DEVMODEW& pub = dm.dmPublic;
    const PRIVATE_DEVMODE& priv = dm.dmPrivate;
    std::printf("\ndefault devmode (%u + %u bytes, version 0x%04X, dmSpecVersion 0x%04X):\n", pub.dmSize, pub.dmDriverExtra,
                pub.dmDriverVersion, pub.dmSpecVersion);
    std::printf("  device %s, fields 0x%08lX\n", Text(pub.dmDeviceName).c_str(), pub.dmFields);
    std::printf("  paper %d, orientation %d, copies %d, source %d, collate %d\n", pub.dmPaperSize, pub.dmOrientation,
                pub.dmCopies, pub.dmDefaultSource, pub.dmCollate);
    std::printf("  resolution %d x %d dpi, colour %d, duplex %d, scale %d\n", pub.dmPrintQuality, pub.dmYResolution,
                pub.dmColor, pub.dmDuplex, pub.dmScale);
    // The pages' lists name a layout by its pages a sheet; the layout code stands only while N-up is on.
    const DWORD cells = priv.Layout_Check == 1 ? CellsPerSheet(priv.lpLayout) : 1;
    const std::string layout = cells == 1 ? std::string("1 page per sheet") : std::to_string(cells) + " pages per sheet";
    std::printf("  output paper %u, graphics mode %u, %s%s, zoom %d%% (%s)\n", priv.lpOutputPaper,
                priv.lpGraphicsMode, layout.c_str(), priv.Layout_Check != 1 ? " (N-up off)" : "", priv.Zoom,
                priv.ZoomCheck == 1 ? "following the papers" : "off");
    std::printf("  form overlay mode %u, output language %u\n", priv.lpOverlay, priv.lpPDLType);
}

} // namespace

int main(int argc, char** argv)
{
    // Each line reaches a terminal or a pipe whole, so that what the driver's calls print to stderr never lands
    // inside a line of the listing.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    CommandLine line;
    const bool parsed = ParseCommandLine(argc, argv, line);
    if (line.help) {
        std::printf("%s", kUsage);
        return 0;
    }
    if (!parsed)
        return 2;
    if (!line.devmodeFile.empty() && !ReadDevmodeFile(line.devmodeFile, line.options.startDevmode))
        return 2;
    const std::filesystem::path& world = line.world;
    try {
        host::CreateWorld(world);
        host::KeepRegistryInFile(true);
        host::InstallPrinter();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qnprint: %s\n", e.what());
        return 1;
    }
    std::printf("world      %s\n", std::filesystem::absolute(world).c_str());
    if (!line.devmodeFile.empty())
        std::printf("devmode    %s (%zu bytes), as an application hands it to the driver\n",
                    line.devmodeFile.c_str(), line.options.startDevmode.size());
    if (line.lists) {
        std::printf("%s", DescribeStoredLists(u"QN-804C").c_str());
        return 0;
    }
    ShowInstalledPrinter(u"QN-804C");
    ShowDefaultDevmode(u"QN-804C");
    ShowInterfaceModuleAnswers(u"QN-804C");
    if (!line.formName.empty())
        line.form.path = FormFilePath(host::FromUtf8(line.formName));
    return PrintAndShowSampleDocument(u"QN-804C", line.options, line.pages, line.answer, line.form,
                                      line.formAnswer) ? 0 : 1;
}
