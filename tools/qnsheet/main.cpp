// main.cpp - qnsheet: opens an installed printer's document (or device) property sheet as a user would, runs
// the user's script in it, saves a picture of each page and dialog shown, lists each page's controls with their
// values and enable states as the user leaves it, lists what was shown and writes the resulting devmode and
// the printer's stored one to settings.txt. The world lives in a folder (out/world by default) whose registry is
// kept in a file, as qnprint keeps it.
#include "built_state.h"
#include "change_run.h"
#include "control_listing.h"
#include "devmode_listing.h"
#include "dialog_run.h"
#include "fault_option.h"
#include "library_run.h"
#include "menu_listing.h"
#include "option_listing.h"
#include "set_settings.h"
#include "tools/sample/driver_files.h"
#include "host/printers.h"
#include "host/text.h"
#include "host/ui.h"
#include "host/world.h"
#include "settings/devmode/devmode_identity.h"
#include "settings/devmode/driver_devmode.h"
#include "settings/store/form_list.h"
#include "settings/store/list_schema.h"
#include "win/compstui.h"
#include "win/windows.h"
#include "win/winddiui.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char* kUsage =
    "usage: qnsheet [--world DIR] [--printer NAME] [--device | --set ID=VALUE...] [--script FILE] [--out DIR]\n"
    "       qnsheet [--world DIR] --options [--set ID=VALUE]...\n"
    "       qnsheet [--world DIR] --change ID=VALUE [--answer yes|no|ok|cancel] [--set ID=VALUE]...\n"
    "       qnsheet [--world DIR] --dialog 1100|1800|2000|2020|2200|2300|2430|2450|2500|2520|2540|2560|2720|2800|\n"
    "                             2820|2830\n"
    "                             [--set ID=VALUE]...\n"
    "                             [--script FILE] [--out DIR]\n"
    "       qnsheet [--world DIR] --library [--set ID=VALUE]... [--script FILE] [--out DIR]\n"
    "       qnsheet [--world DIR] --summary [--set ID=VALUE]...\n"
    "       each but --options, --change and --summary also with [--fault KIND:N[+] [--fault-from shown|start]]\n"
    "\n"
    "--options lists, without showing the sheet, the options each list setting of QN-804C offers, with the ones\n"
    "the other settings forbid marked \"(prohibited)\" and the chosen one in brackets; --set makes a setting\n"
    "first (the id of the control that shows it), e.g. --set 612=1 for raster graphics.\n"
    "\n"
    "--change makes one change as a user makes it on its page (picks the option of that value, clicks the check\n"
    "box or radio button, types the number) and lets the driver resolve it against the other settings: it prints\n"
    "each message shown with the answer given to a box that asks (--answer, yes by default; a notice is closed\n"
    "with OK), every setting that ended changed and the control as the page shows it, e.g. --change 130=1 --set\n"
    "804=2 (staple, with a finisher installed). A control the page keeps disabled is refused with the reason, as\n"
    "is a number outside what the control takes (the range of its setting, or of the page's trackbar: --change\n"
    "630=-2 for the lightest print density), and a change not made (refused, or undone after a No) makes the exit\n"
    "status 1. The control as the page shows it is read from the page itself, opened on the settings.\n"
    "\n"
    "--dialog opens the watermark editor (1100), user settings (1800), confidential output (2000), transparency\n"
    "interleaf (2020), custom paper size (2200, for the original size), binding margin (2300), tab text details\n"
    "(2450, for an index sheet with a tab text), index paper (2720), hard-disk image store (2820) or spooler\n"
    "image store (2830) dialog on the sheet's settings as the pages open it, runs the script in it (default: OK;\n"
    "for the save dialog Cancel, for the organise dialog Close)\n"
    "and prints the settings it left (the watermarks and the one chosen; user ID, password and hide choice;\n"
    "interleaves and their tray; the custom size chosen and the ten sizes; binding position, margin mode and\n"
    "margins; the tab text's direction, position, face, style and size; the index paper and what its list\n"
    "keeps; the store mode with the job ID or user ID); --set makes settings first, e.g. --set 155=1 --set\n"
    "2302=2 for the binding margin with automatic reduction. A picture of the dialog is saved as\n"
    "OUT/<template>.png.\n"
    "--dialog 2500 saves the sheet's settings in the settings library under the name typed (a .zsf file in the\n"
    "user's documents folder unless the Save As box chooses another) and lists the library afterwards.\n"
    "--dialog 2520 recalls the stored set chosen in its list (OK) with the recall details (2535 opens 2540) and\n"
    "prints the settings the recall changed; --dialog 2540 sets the recall details and prints them; --dialog\n"
    "2560 organises the library (up 2569, down 2570, remove 2571, register a .zsf file 2572, name 2565,\n"
    "comment 2567, close 2575) and lists it afterwards.\n"
    "--dialog 2800 (cover insertion) prints the inserter's tray and the pages it left; --dialog 2430 (insert\n"
    "defaults) the chosen list's name, whether its sheets choose their sides, its entries and the covers.\n"
    "\n"
    "--library clicks the library button of the setup page and runs the script in the menu it opens (\"menu 100\"\n"
    "with \"command ID\"; default: dismiss): 2582 opens the save dialog, 2583 the recall dialog, 2584 the organise\n"
    "dialog, 2585 the recall details, and a stored set of settings is recalled in one click by its place in\n"
    "the menu: 2600 + place for a preset, 2625 + place for any other set, so the user's own sets follow the five\n"
    "presets from 2630 on (the settings the recall changed are listed). The library's entries are listed\n"
    "afterwards.\n"
    "--summary prints the seven-tab summary of the sheet's settings that the library's dialogs show.\n"
    "\n"
    "--fault KIND:N makes the Nth call of that kind fail, and --fault KIND:N+ the Nth and every later one, so that\n"
    "the boxes the driver shows under the fault are listed. KIND is memory (GlobalAlloc and GlobalReAlloc find no\n"
    "memory), registry-write (a registry value, or a key to be made, is refused), file-write (a file or profile\n"
    "write finds the disk full), file-copy (a file copy finds the disk full), file-delete (a file cannot be\n"
    "deleted) or disk-full (a file or profile write or a copy runs out of room half-way, leaving the first half\n"
    "written). The calls are counted from when the run's first window (the sheet, the dialog of --dialog, the\n"
    "menu of --library) is shown, once it opened, so that the numbers do not depend on building the sheet;\n"
    "--fault-from start counts them from before the driver is first called to open it, so that a failure of the\n"
    "opening itself can be reached (shown is the default). Saving a window's picture draws it, and what the\n"
    "driver calls to draw it counts too. The count ends when the run's window is done, before the tool lists what\n"
    "it left, and qnsheet says how many calls of that kind the run made and whether the fault came:\n"
    "\"fault: registry-write 20 of 34 calls refused\", \"fault: memory 2 to 120 of 120 calls refused\" (N+), or\n"
    "\"fault: memory 500 never reached (the run made 120 calls)\". A box the script does not answer fails the run\n"
    "(status 1), as any window it does not expect does; the box is listed all the same.\n"
    "\n"
    "Opens the printer's document sheet (--device: its device sheet) and does what the script says; without a\n"
    "script the user presses OK. Printers: QN-804C (the driver), TESTSHT (the tests' sheet of every control).\n"
    "--set opens the document sheet (not the device sheet) on a devmode with settings made first, as an\n"
    "application hands one in (DM_IN_BUFFER); each value is set as given, not resolved, as in the other modes\n"
    "(the zoom follows the papers as the setup page makes it); a --set of a control id no setting has, or one\n"
    "the devmode cannot keep (another setting decides it, or it is the device sheet's), or a number outside its\n"
    "setting's range (the driver's range table says it), is refused with why:\n"
    "e.g. --set 106=2 --set 111=8 for an A3 landscape original, --set 123=1 --set 132=1 --set 133=2 for\n"
    "two-sided printing along the long edge.\n"
    "The script is one step a line, indented below the window it is done in:\n"
    "  sheet                                   the sheet; its steps:\n"
    "    page ID                                 shows the page of that dialog template\n"
    "    click ID | check ID | uncheck ID        clicks a control (check boxes: only when not so already)\n"
    "    type ID \"text\" | paste ID \"text\"      types or pastes into an edit\n"
    "    pick ID \"text\" | pick ID #N            chooses an item of a combo box, list box, list view or tab\n"
    "    drop ID                                 clicks a combo box's arrow: its list drops down and is saved\n"
    "                                            over its window as OUT/list-<ID>.png, then closes unchosen\n"
    "    key [ID] NAME                           tab, backtab, enter, escape, up, down, left, right, space, ...;\n"
    "                                            f1 asks for help on the control, shift+f10 and apps for its\n"
    "                                            context help\n"
    "    context ID                              right-clicks a control: its context help\n"
    "    scroll ID N | spin ID N                 moves a trackbar or scroll bar (a list box's: row N first),\n"
    "                                            clicks an up-down N times\n"
    "    point ID X Y | drag ID X Y X2 Y2        points the mouse into a control, or drags from one point to\n"
    "                                            another holding the left button (the control's own pixels)\n"
    "    column ID N                             clicks the header of column N of a list view\n"
    "  dialog ID | box \"Caption\" | menu ID | open | save\n"
    "                                          a window a step opens, indented below that step; a box is\n"
    "                                          answered with \"answer ok|cancel|yes|no|...\", a menu with\n"
    "                                          \"command ID\" or \"dismiss\", a file dialog with \"file \\\"path\\\"\"\n"
    "                                          or \"cancel\"\n"
    "Each page and dialog shown is saved as OUT/<template>.png; a failure of the script makes the exit status 1.\n"
    "A popup menu is saved as OUT/menu-<ID>.png as it opens, and its items are listed with their texts, icons\n"
    "and states (\"menu 100: item 2582 \\\"Save the Current Settings...\\\" icon 12200\", \"grey\" when it cannot be\n"
    "chosen).\n"
    "Every help call the driver makes is listed (\"shown: help WinHelpW\" with the file, command and, asked about\n"
    "a control, its topic). A right click's help (command 0x000A) first opens the \"What's This?\" menu of the\n"
    "control (\"menu 166\" below the step, answered \"command 1\" or \"dismiss\"); chosen, the control's topic is\n"
    "listed as \"shown: help popup\".\n"
    "The device sheet's OK publishes the printer's stapling and duplex capabilities as \"DsDriver\" printer data,\n"
    "which is printed and written to settings.txt.\n"
    "tools/qnsheet/scripts/ holds scripts for QN-804C (every page of the document sheet, the setup page, the\n"
    "finishing page, Cancel, saving and recalling settings, the watermark page with its editor, the form page, a\n"
    "face printed without its printer font on the font page, the font page's defaults, a finisher on the device\n"
    "sheet, organising settings).\n"
    "settings.txt also tells the form overlay the devmode hands the job and the user's known form files.\n";

struct Options {
    std::filesystem::path world = "out/world";
    std::string printer = "QN-804C";
    bool device = false;
    std::filesystem::path script;
    std::filesystem::path out = "out/sheet";
    bool options = false;
    std::vector<std::pair<WORD, WORD>> changes;
    bool userChange = false;
    std::pair<WORD, WORD> change;
    std::string answer = "yes";
    WORD dialog = 0;
    bool library = false;
    bool summary = false;
    FaultOption fault;
    bool faultFrom = false;   // --fault-from given
    bool help = false;
};

// "ID=VALUE" as a setting to make; false when the id is not a number of 0 to 65535 or the value not one of
// -32768 to 65535. A negative value is kept as its 16-bit word, as the settings below zero keep theirs; whether
// the setting takes it is its range's to say, once the settings are built.
bool ParseChange(std::string_view text, std::pair<WORD, WORD>& change)
{
    unsigned id = 0;
    int value = 0;
    const char* end = text.data() + text.size();
    const auto first = std::from_chars(text.data(), end, id);
    if (first.ec != std::errc() || first.ptr == end || *first.ptr != '=')
        return false;
    const auto second = std::from_chars(first.ptr + 1, end, value);
    if (second.ec != std::errc() || second.ptr != end || id > 0xFFFF || value < -0x8000 || value > 0xFFFF)
        return false;
    change = { static_cast<WORD>(id), static_cast<WORD>(value) };
    return true;
}

// The dialogs --dialog runs, as the usage and a refusal name them.
std::string RunnableDialogs()
{
    std::string list;
    for (unsigned id = 1; id <= 0xFFFF; ++id)
        if (IsRunnableDialog(static_cast<WORD>(id)))
            list += (list.empty() ? "" : ", ") + std::to_string(id);
    return list;
}

// An option that takes a value: its name, what it accepts (said when a value is refused, followed by the values
// a table lists where there is one) and how it is read; the reader answers false for a value it does not take.
struct VALUE_OPTION {
    const char* name;          // nullptr ends the table
    const char* accepts;
    std::string (*listed)();   // nullptr: none
    bool (*read)(std::string_view value, Options& options);
};

constexpr VALUE_OPTION kValueOptions[] = {
    {"--world", "a folder", nullptr,
     [](std::string_view v, Options& o) { return !(o.world = std::string(v)).empty(); }},
    {"--printer", "QN-804C or TESTSHT", nullptr,
     [](std::string_view v, Options& o) { return !(o.printer = std::string(v)).empty(); }},
    {"--script", "a file of steps", nullptr,
     [](std::string_view v, Options& o) { return !(o.script = std::string(v)).empty(); }},
    {"--out", "a folder", nullptr, [](std::string_view v, Options& o) { return !(o.out = std::string(v)).empty(); }},
    {"--change", "ID=VALUE, a control id and a number its setting takes (e.g. 301=1 or 630=-2)", nullptr,
     [](std::string_view v, Options& o) { return o.userChange = ParseChange(v, o.change); }},
    {"--answer", "yes, no, ok or cancel", nullptr,
     [](std::string_view v, Options& o) {
         o.answer = std::string(v);
         return v == "yes" || v == "no" || v == "ok" || v == "cancel";
     }},
    {"--dialog", "one of ", RunnableDialogs,
     [](std::string_view v, Options& o) {
         std::pair<WORD, WORD> id;
         if (!ParseChange(std::string(v) + "=0", id) || !IsRunnableDialog(id.first))
             return false;
         o.dialog = id.first;
         return true;
     }},
    {"--set", "ID=VALUE, a control id and a number its setting takes (e.g. 612=1 or 630=-2)", nullptr,
     [](std::string_view v, Options& o) {
         std::pair<WORD, WORD> change;
         if (!ParseChange(v, change))
             return false;
         o.changes.push_back(change);
         return true;
     }},
    {"--fault", "KIND:N or KIND:N+, N a call from 1 on (e.g. registry-write:20 or memory:1+), KIND one of ",
     FaultKindNames, [](std::string_view v, Options& o) { return ParseFaultOption(v, o.fault); }},
    {"--fault-from", "shown or start", nullptr,
     [](std::string_view v, Options& o) { return o.faultFrom = ParseFaultCountStart(v, o.fault.start); }},
    {nullptr, nullptr, nullptr, nullptr},
};

// Reads the options; false, with one line naming the argument and what it takes, for anything it does not know,
// a value it does not take, or options that do not go together. --help anywhere asks for the usage instead.
bool ParseOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h")
            options.help = true;
        else if (arg == "--device")
            options.device = true;
        else if (arg == "--options")
            options.options = true;
        else if (arg == "--library")
            options.library = true;
        else if (arg == "--summary")
            options.summary = true;
        else {
            const VALUE_OPTION* row = kValueOptions;
            while (row->name != nullptr && arg != row->name)
                ++row;
            if (row->name == nullptr) {
                std::fprintf(stderr, "qnsheet: %s is not an option; qnsheet --help lists them\n", argv[i]);
                return false;
            }
            const std::string accepts = row->accepts + (row->listed != nullptr ? row->listed() : "");
            if (i + 1 >= argc) {
                std::fprintf(stderr, "qnsheet: %s needs a value: %s; see qnsheet --help\n", argv[i],
                             accepts.c_str());
                return false;
            }
            ++i;
            if (!row->read(argv[i], options)) {
                std::fprintf(stderr, "qnsheet: %s %s: it takes %s; see qnsheet --help\n", argv[i - 1], argv[i],
                             accepts.c_str());
                return false;
            }
        }
    }
    // The device sheet is handed no devmode: there is nothing for --set to make its settings in.
    if (options.device && !options.changes.empty() && !options.help) {
        std::fprintf(stderr, "qnsheet: --set goes with the document sheet, not --device; see qnsheet --help\n");
        return false;
    }
    // A fault's calls are counted from a window the run shows, which the listings and the one change do not.
    const bool faulted = options.fault.kind != host::Fault::Count;
    if (faulted && (options.options || options.userChange || options.summary) && !options.help) {
        std::fprintf(stderr, "qnsheet: --fault goes with the sheet, --device, --dialog or --library; see qnsheet "
                             "--help\n");
        return false;
    }
    if (options.faultFrom && !faulted && !options.help) {
        std::fprintf(stderr, "qnsheet: --fault-from goes with --fault; see qnsheet --help\n");
        return false;
    }
    return true;
}

// The printers qnsheet knows how to install: the driver, and the tests' interface module.
bool InstallKnownPrinter(const std::string& name)
{
    host::PrinterSetup setup;
    setup.name = host::FromUtf8(name);
    if (name == "TESTSHT") {
        setup.driverName = u"TESTSHT";
        setup.driverFile = u"TESTDRV.DLL";
        setup.configFile = u"TESTSHT.DLL";
        setup.dataFile = u"TESTSHT.DLL";
    } else if (name != "QN-804C") {
        return false;
    }
    host::InstallPrinter(setup);
    return true;
}

std::string ReadFile(const std::filesystem::path& file, bool& ok)
{
    std::ifstream in(file, std::ios::binary);
    ok = static_cast<bool>(in);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The public fields of a devmode by name, one a line, then the driver's own by the parameter table's names.
void WriteDevmode(std::ostream& out, const char* title, const DEVMODEW* dm)
{
    out << "[" << title << "]\n";
    if (dm == nullptr) {
        out << "none\n";
        return;
    }
    const std::u16string device(dm->dmDeviceName, std::char_traits<char16_t>::length(dm->dmDeviceName) < CCHDEVICENAME
                                                      ? std::char_traits<char16_t>::length(dm->dmDeviceName)
                                                      : CCHDEVICENAME);
    out << "dmDeviceName = " << host::ToUtf8(device) << "\n"
        << "dmSpecVersion = 0x" << std::hex << dm->dmSpecVersion << "\n"
        << "dmDriverVersion = 0x" << dm->dmDriverVersion << std::dec << "\n"
        << "dmSize = " << dm->dmSize << "\n"
        << "dmDriverExtra = " << dm->dmDriverExtra << "\n"
        << "dmFields = 0x" << std::hex << dm->dmFields << std::dec << "\n"
        << "dmOrientation = " << dm->dmOrientation << "\n"
        << "dmPaperSize = " << dm->dmPaperSize << "\n"
        << "dmPaperLength = " << dm->dmPaperLength << "\n"
        << "dmPaperWidth = " << dm->dmPaperWidth << "\n"
        << "dmScale = " << dm->dmScale << "\n"
        << "dmCopies = " << dm->dmCopies << "\n"
        << "dmDefaultSource = " << dm->dmDefaultSource << "\n"
        << "dmPrintQuality = " << dm->dmPrintQuality << "\n"
        << "dmColor = " << dm->dmColor << "\n"
        << "dmDuplex = " << dm->dmDuplex << "\n"
        << "dmYResolution = " << dm->dmYResolution << "\n"
        << "dmTTOption = " << dm->dmTTOption << "\n"
        << "dmCollate = " << dm->dmCollate << "\n";
    WriteDriverFields(out, dm);
    // The watermark of the user's list the devmode prints, which no parameter binds: the sheet keeps its choice
    // in the list and writes it here at OK.
    if (IsOwnDevmode(dm))
        out << "WatermarkIndex = " << unsigned{reinterpret_cast<const DRIVER_DEVMODE*>(dm)->dmPrivate.WatermarkIndex}
            << "\n";
}

// The form overlay of the driver's devmode and the user's form list as the form page left them.
void WriteFormSettings(std::ostream& out, const std::vector<BYTE>& devmode, const std::u16string& printerName)
{
    out << "[form]\n";
    if (devmode.size() >= sizeof(DRIVER_DEVMODE) && IsOwnDevmode(reinterpret_cast<const DEVMODEW*>(devmode.data()))) {
        const auto* pdm = reinterpret_cast<const DRIVER_DEVMODE*>(devmode.data());
        WCHAR path[std::size(PRIVATE_DEVMODE{}.FormOverlayPath) + 1] = {};
        std::memcpy(path, &pdm->dmPrivate.FormOverlayPath, sizeof pdm->dmPrivate.FormOverlayPath);
        out << "lpOverlay = " << int{pdm->dmPrivate.lpOverlay} << "\n"
            << "OverlayPrompt = " << int{pdm->dmPrivate.OverlayPrompt} << "\n"
            << "OverlayOrder_Check = " << int{pdm->dmPrivate.env.OverlayOrder_Check} << "\n"
            << "bOverlayIndex = " << int{pdm->dmPrivate.bOverlayIndex} << "\n"
            << "FormOverlayPath = " << host::ToUtf8(path) << "\n";
    }
    LIST_SCHEMA_SET schemas = {};
    FORM_LIST* forms = LoadListSchemas(&schemas) ? NewFormList() : nullptr;
    if (forms != nullptr && LoadFormList(forms, &schemas, printerName.c_str())) {
        WCHAR create[kFormPathChars + 1] = {};
        std::memcpy(create, &forms->CreateFileName, sizeof forms->CreateFileName);
        out << "form to make = " << host::ToUtf8(create) << "\n";
        const SHORT count = forms->FormListNum;
        for (SHORT i = 0; i < count && i < static_cast<SHORT>(kFormOverlayCapacity); ++i) {
            WCHAR known[kFormPathChars + 1] = {};
            std::memcpy(known, forms->lpOverlayFiles[i], kFormPathChars * sizeof(WCHAR));
            out << "known form " << i << " = " << host::ToUtf8(known) << "\n";
        }
    }
    FreeFormList(&forms);
    FreeListSchemas(&schemas);
}

// Writes the devmode's bytes, as many as its header counts, to the file; false when it cannot.
bool SaveDevmode(const std::filesystem::path& file, const std::vector<BYTE>& devmode)
{
    if (devmode.size() < sizeof(DEVMODEW))
        return false;
    const auto* dm = reinterpret_cast<const DEVMODEW*>(devmode.data());
    const size_t size = std::min(devmode.size(), static_cast<size_t>(dm->dmSize) + dm->dmDriverExtra);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(devmode.data()), static_cast<std::streamsize>(size));
    return static_cast<bool>(out);
}

// The printer data value's bytes; empty when the printer has none.
std::vector<BYTE> PrinterData(HANDLE printer, const WCHAR* name)
{
    DWORD type = 0;
    DWORD needed = 0;
    GetPrinterDataW(printer, const_cast<LPWSTR>(name), &type, nullptr, 0, &needed);
    std::vector<BYTE> data(needed);
    if (needed == 0 ||
        GetPrinterDataW(printer, const_cast<LPWSTR>(name), &type, data.data(), needed, &needed) != ERROR_SUCCESS)
        data.clear();
    return data;
}

// What the device sheet publishes for the directory service: each "DsDriver" value's bytes in hex, or "(none)".
std::vector<std::string> DirectoryServiceValues(HANDLE printer)
{
    std::vector<std::string> lines;
    for (const WCHAR* name : {u"printStaplingSupported", u"printDuplexSupported"}) {
        BYTE data[16] = {};
        DWORD type = 0;
        DWORD needed = 0;
        std::string line = "DsDriver " + host::ToUtf8(name) + " = ";
        if (GetPrinterDataExW(printer, u"DsDriver", name, &type, data, sizeof data, &needed) != ERROR_SUCCESS) {
            line += "(none)";
        } else {
            char hex[4] = {};
            for (DWORD i = 0; i < needed; ++i) {
                std::snprintf(hex, sizeof hex, "%02X", data[i]);
                line += hex;
            }
        }
        lines.push_back(line);
    }
    return lines;
}

// The printer's stored default devmode (GetPrinterW level 2), copied; empty when it has none.
std::vector<BYTE> StoredDevmode(HANDLE printer)
{
    DWORD needed = 0;
    GetPrinterW(printer, 2, nullptr, 0, &needed);
    std::vector<BYTE> buffer(needed);
    if (needed < sizeof(PRINTER_INFO_2W) || !GetPrinterW(printer, 2, buffer.data(), needed, &needed))
        return {};
    PRINTER_INFO_2W info;
    std::memcpy(&info, buffer.data(), sizeof info);
    if (info.pDevMode == nullptr)
        return {};
    const size_t size = static_cast<size_t>(info.pDevMode->dmSize) + info.pDevMode->dmDriverExtra;
    const auto* bytes = reinterpret_cast<const BYTE*>(info.pDevMode);
    return std::vector<BYTE>(bytes, bytes + size);
}

// The device sheet as the spooler's PrinterProperties shows it: the printer's interface module, loaded from its
// driver's configuration file, through the common property-sheet UI. The tool links the interface core, whose
// own PrinterProperties entry would stand in for the spooler's, so the sheet is asked of the module itself.
// IDOK or IDCANCEL as the user left it; -1 when the module or its sheet cannot be had.
LONG ShowDeviceSheet(HANDLE printer, const std::u16string& name)
{
    DWORD needed = 0;
    GetPrinterDriverW(printer, nullptr, 2, nullptr, 0, &needed);
    std::vector<BYTE> buffer(needed);
    if (needed < sizeof(DRIVER_INFO_2W) || !GetPrinterDriverW(printer, nullptr, 2, buffer.data(), needed, &needed))
        return -1;
    DRIVER_INFO_2W driver;
    std::memcpy(&driver, buffer.data(), sizeof driver);
    const HMODULE module = driver.pConfigFile != nullptr ? LoadLibraryW(driver.pConfigFile) : nullptr;
    const auto sheets = module != nullptr
                            ? reinterpret_cast<PFNPROPSHEETUI>(GetProcAddress(module, "DrvDevicePropertySheets"))
                            : nullptr;
    LONG shown = -1;
    if (sheets != nullptr) {
        DEVICEPROPERTYHEADER header = {};
        header.cbSize = sizeof header;
        header.hPrinter = printer;
        header.pszPrinterName = const_cast<LPWSTR>(name.c_str());
        // The sheet's answer is what the user pressed; the result the sheet function last set (1 from INIT on)
        // says nothing of Cancel.
        DWORD result = 0;
        const LONG answer = CommonPropertySheetUIW(nullptr, sheets, reinterpret_cast<LPARAM>(&header), &result);
        if (answer >= 0)
            shown = answer == CPSUI_CANCEL ? IDCANCEL : IDOK;
    }
    if (module != nullptr)
        FreeLibrary(module);
    return shown;
}

} // namespace

int main(int argc, char** argv)
{
    // Each line reaches a terminal or a pipe whole, so that what the driver's calls print to stderr never lands
    // inside a line of the listing.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Options options;
    const bool parsed = ParseOptions(argc, argv, options);
    if (options.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (!parsed)
        return 2;
    PlanFault(options.fault);
    std::string script = "sheet\n  click 1\n";
    if (options.dialog != 0)
        script = "dialog " + std::to_string(options.dialog) + "\n  click " +
                 std::to_string(ClosingControl(options.dialog)) + "\n";
    if (options.library)
        script = "menu 100\n  dismiss\n";
    if (options.summary)
        script = "";
    if (!options.script.empty()) {
        bool ok = false;
        script = ReadFile(options.script, ok);
        if (!ok) {
            std::fprintf(stderr, "qnsheet: cannot read %s\n", options.script.c_str());
            return 2;
        }
    }
    std::error_code ec;
    std::filesystem::create_directories(options.world, ec);
    std::filesystem::create_directories(options.out, ec);
    host::CreateWorld(std::filesystem::absolute(options.world));
    host::KeepRegistryInFile(true);
    try {
        host::SetUserScript(script);
        if (!InstallKnownPrinter(options.printer)) {
            std::fprintf(stderr, "qnsheet: no printer %s (QN-804C or TESTSHT)\n", options.printer.c_str());
            return 2;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qnsheet: %s\n", e.what());
        return 2;
    }
    // Each page and dialog is saved as its template's picture when it is shown, and again as the user leaves
    // it, so that the picture shows what the user made of it.
    bool savedAll = true;
    const auto save = [&](HWND window, const std::string& name) {
        for (const char* kind : {"page ", "dialog "})
            if (name.rfind(kind, 0) == 0)
                savedAll = host::SaveWindowPicture(window, options.out / (name.substr(std::strlen(kind)) + ".png")) &&
                           savedAll;
    };
    // A popup menu is saved as it opens (OUT/menu-<the page's template>.png), and its items are listed: the
    // library menu draws them itself, so the record of what was shown holds no text for them. A combo box's
    // dropped list is saved over its window (OUT/list-<the combo box's id>.png).
    // The fault's count starts as the first window other than a box is shown, once it is saved and listed: from
    // there on the calls are the driver's, as the user meets the window opened. A box shown first tells of an
    // opening that failed, which --fault-from start reaches.
    host::OnWindowShown([&](HWND window, const std::string& name) {
        save(window, name);
        if (name.rfind("list ", 0) == 0)
            savedAll = host::SaveWindowPicture(window, options.out / ("list-" + name.substr(5) + ".png")) && savedAll;
        if (name.rfind("menu ", 0) == 0) {
            savedAll = host::SaveWindowPicture(window, options.out / ("menu-" + name.substr(5) + ".png")) && savedAll;
            for (const std::string& item : ListMenuItems(window, options.printer == "QN-804C"))
                std::printf("%s: item %s\n", name.c_str(), item.c_str());
        }
        if (name.rfind("box ", 0) != 0)
            StartFaultCount(FaultCountStart::WindowShown);
    });
    // As the user leaves a page, its controls are listed with their values and whether they are enabled.
    host::OnWindowLeft([&](HWND window, const std::string& name) {
        save(window, name);
        if (name.rfind("page ", 0) == 0)
            for (const std::string& line : ListPageControls(window))
                std::printf("%s: control %s\n", name.c_str(), line.c_str());
    });
    const std::u16string name = host::FromUtf8(options.printer);
    HANDLE printer = nullptr;
    if (!OpenPrinterW(const_cast<LPWSTR>(name.c_str()), &printer, nullptr)) {
        std::fprintf(stderr, "qnsheet: cannot open the printer (error %lu)\n", GetLastError());
        return 1;
    }
    // The printer's devmode for a document, which every mode but the device sheet starts from.
    std::vector<BYTE> devmode;
    if (!options.device) {
        const LONG size = DocumentPropertiesW(nullptr, printer, const_cast<LPWSTR>(name.c_str()), nullptr, nullptr, 0);
        devmode.assign(size > 0 ? static_cast<size_t>(size) : sizeof(DEVMODEW), 0);
        DocumentPropertiesW(nullptr, printer, const_cast<LPWSTR>(name.c_str()),
                            reinterpret_cast<DEVMODEW*>(devmode.data()), nullptr, DM_OUT_BUFFER);
    }
    if (const std::string fault = RefusedSettingFault(printer, devmode, options.changes); !fault.empty()) {
        std::fprintf(stderr, "qnsheet: %s\n", fault.c_str());
        ClosePrinter(printer);
        return 2;
    }
    const bool withoutSheet = options.options || options.userChange || options.dialog != 0 || options.library ||
                              options.summary;
    if (withoutSheet) {
        const auto* dm = reinterpret_cast<const DEVMODEW*>(devmode.data());
        const DWORD cb = static_cast<DWORD>(devmode.size());
        bool changeMade = true;
        const std::vector<std::string> lines =
            options.dialog != 0  ? RunSettingsDialog(printer, dm, cb, options.dialog, options.changes)
            : options.library    ? RunLibraryMenu(printer, dm, cb, options.changes)
            : options.summary    ? ListSummary(printer, dm, cb, options.changes)
            : options.userChange ? RunUserChange(printer, dm, cb, options.changes, options.change, options.answer,
                                                 &changeMade)
                                 : ListSettingOptions(printer, dm, cb, options.changes);
        EndFaultCount();
        // What the dialog showed (message boxes, beeps, help), as sheet mode lists it.
        if (options.dialog != 0)
            for (const std::string& line : host::ShownRecord())
                std::printf("shown: %s\n", line.c_str());
        for (const std::string& line : lines)
            std::printf("%s\n", line.c_str());
        if (const std::string outcome = FaultOutcome(); !outcome.empty())
            std::printf("%s\n", outcome.c_str());
        ClosePrinter(printer);
        bool scriptOk = true;
        if (options.dialog != 0 || options.library) {
            for (const std::string& failure : host::UserScriptFailures()) {
                std::fprintf(stderr, "qnsheet: script: %s\n", failure.c_str());
                scriptOk = false;
            }
        }
        // A change the user could not make, or made and then saw undone, fails the run.
        return lines.empty() || !scriptOk || !savedAll || !changeMade ? 1 : 0;
    }
    LONG shown = 0;
    if (options.device) {
        StartFaultCount(FaultCountStart::Opening);
        shown = ShowDeviceSheet(printer, name);
    } else {
        // --set: the application hands the sheet a devmode with those settings made, as the sheet's OK would
        // have written them.
        std::vector<BYTE> input;
        if (!options.changes.empty()) {
            std::string fault;
            input = DevmodeWithSettings(printer, devmode, options.changes, fault);
            if (input.empty()) {
                std::fprintf(stderr, "qnsheet: %s\n", fault.c_str());
                ClosePrinter(printer);
                return 2;
            }
        }
        StartFaultCount(FaultCountStart::Opening);
        shown = DocumentPropertiesW(nullptr, printer, const_cast<LPWSTR>(name.c_str()),
                                    reinterpret_cast<DEVMODEW*>(devmode.data()),
                                    input.empty() ? nullptr : reinterpret_cast<DEVMODEW*>(input.data()),
                                    DM_IN_PROMPT | DM_OUT_BUFFER | (input.empty() ? 0 : DM_IN_BUFFER));
    }
    EndFaultCount();
    for (const std::string& line : host::ShownRecord())
        std::printf("shown: %s\n", line.c_str());
    std::printf("result: %s\n", shown == IDOK ? "OK" : shown < 0 ? "no sheet" : "Cancel");
    if (const std::string outcome = FaultOutcome(); !outcome.empty())
        std::printf("%s\n", outcome.c_str());
    if (shown < 0) {
        const std::string broken = BrokenDriverFile(name);
        std::printf("qnsheet: the driver of %s shows no %s sheet: %s\n", options.printer.c_str(),
                    options.device ? "device" : "document",
                    !broken.empty() ? broken.c_str() : "its sheet function refused to open it");
        ClosePrinter(printer);
        return 1;
    }
    std::ofstream settings(options.out / "settings.txt");
    settings << "result = " << (shown == IDOK ? "OK" : "Cancel") << "\n";
    // Only OK hands a devmode back; after Cancel the application's buffer holds nothing of the driver's.
    if (!options.device)
        WriteDevmode(settings, "devmode", shown == IDOK ? reinterpret_cast<const DEVMODEW*>(devmode.data()) : nullptr);
    if (!options.device && options.printer == "QN-804C")
        WriteFormSettings(settings, shown == IDOK ? devmode : std::vector<BYTE>{}, name);
    // The devmode handed back is kept as the application would keep it, for qnprint --devmode to print with;
    // after Cancel there is none, and an older one would mislead.
    const std::filesystem::path devmodeFile = options.out / "devmode.bin";
    std::filesystem::remove(devmodeFile, ec);
    if (!options.device && shown == IDOK && !SaveDevmode(devmodeFile, devmode)) {
        std::fprintf(stderr, "qnsheet: cannot write %s\n", devmodeFile.c_str());
        savedAll = false;
    } else if (!options.device && shown == IDOK) {
        std::printf("devmode: %s\n", devmodeFile.c_str());
    }
    const std::vector<BYTE> stored = StoredDevmode(printer);
    WriteDevmode(settings, "printer devmode",
                 stored.size() >= sizeof(DEVMODEW) ? reinterpret_cast<const DEVMODEW*>(stored.data()) : nullptr);
    // The QN-804C driver keeps its printer-wide settings, which its device sheet stores on OK, as printer data.
    const std::vector<BYTE> printerWide = PrinterData(printer, u"ZTORQ NT");
    WriteDevmode(settings, "printer-wide devmode (ZTORQ NT)",
                 printerWide.size() >= sizeof(DEVMODEW) ? reinterpret_cast<const DEVMODEW*>(printerWide.data())
                                                        : nullptr);
    for (const std::string& line : DirectoryServiceValues(printer)) {
        settings << line << "\n";
        if (options.device)
            std::printf("%s\n", line.c_str());
    }
    ClosePrinter(printer);
    const auto failures = host::UserScriptFailures();
    for (const std::string& failure : failures)
        std::fprintf(stderr, "qnsheet: script: %s\n", failure.c_str());
    if (!savedAll)
        std::fprintf(stderr, "qnsheet: a picture could not be saved in %s\n", options.out.c_str());
    return failures.empty() && savedAll ? 0 : 1;
}
