// qnsheet_run_test.cpp - qnsheet run as a user runs it: it reports what happened on the sheet (the button the
// user pressed, a change the page would not let a user make, every setting the devmode holds), and says what was
// wrong with a bad argument.
#include "support/tool_run.h"

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Qnsheet = ToolRunTest;

bool Holds(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

std::string ReadText(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The [devmode] section of settings.txt: the devmode the sheet handed back.
std::string HandedBack(const std::filesystem::path& settings)
{
    const std::string text = ReadText(settings);
    const std::size_t start = text.find("[devmode]\n");
    const std::size_t end = text.find("\n[", start + 1);
    return start == std::string::npos ? std::string() : text.substr(start, end - start + 1);
}

TEST_F(Qnsheet, TheDeviceSheetReportsTheButtonTheUserPressed)
{
    const ToolRun cancelled = RunQnsheet({"--device", "--script", Script("cancel.txt", "sheet\n  click 2\n").string()});
    EXPECT_EQ(cancelled.exitCode, 0) << cancelled.err;
    EXPECT_TRUE(HasOutputLine(cancelled.out, "result: Cancel")) << cancelled.out;
    EXPECT_FALSE(HasOutputLine(cancelled.out, "result: OK")) << cancelled.out;
    const ToolRun ok = RunQnsheet({"--device"});
    EXPECT_EQ(ok.exitCode, 0) << ok.err;
    EXPECT_TRUE(HasOutputLine(ok.out, "result: OK")) << ok.out;
}

TEST_F(Qnsheet, AChangeOfADisabledControlIsRefusedWithWhatItNeeds)
{
    const ToolRun refused = RunQnsheet({"--change", "130=1"});
    EXPECT_EQ(refused.exitCode, 1) << refused.out << refused.err;
    EXPECT_TRUE(HasOutputLine(refused.out, "not changed: 130 Staple is disabled on its page: it needs 804 Output Unit "
                                           "to be Finisher (2), Saddle Finisher (3) or Inner Output Tray (4); it is "
                                           "Not Installed (1)"))
        << refused.out;
    EXPECT_TRUE(HasOutputLine(refused.out, "the page shows 130 Staple: unchecked (disabled)")) << refused.out;
    EXPECT_FALSE(Holds(refused.out, "setting 130")) << refused.out;

    const ToolRun made = RunQnsheet({"--change", "130=1", "--set", "804=2"});
    EXPECT_EQ(made.exitCode, 0) << made.out << made.err;
    EXPECT_TRUE(HasOutputLine(made.out, "setting 130 Staple: 0 -> 1")) << made.out;
    EXPECT_TRUE(HasOutputLine(made.out, "the page shows 130 Staple: checked")) << made.out;
}

TEST_F(Qnsheet, AChangeOfAControlThePageDisablesByItsStateIsRefused)
{
    // The zoom has no rule of its own: the setup page keeps it disabled while it does not follow the papers.
    const ToolRun run = RunQnsheet({"--change", "116=150"});
    EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
    EXPECT_TRUE(HasOutputLine(run.out, "not changed: 116 Zoom is disabled on its page")) << run.out;
    EXPECT_TRUE(HasOutputLine(run.out, "the page shows 116 Zoom: \"100\" (disabled)")) << run.out;
    EXPECT_FALSE(Holds(run.out, "setting 116")) << run.out;
}

TEST_F(Qnsheet, TheControlIsShownWithTheTextItsPageShows)
{
    struct Case {
        const char* change;
        const char* shown;
    };
    const Case cases[] = {
        // The tray decides the paper type: the page's list says so in its one entry.
        {"122=3", "the page shows 122 Paper Type: \"(Set by the paper tray)\" (disabled)"},
        {"133=3", "the page shows 133 Two-Sided: \"Long Edge\" (disabled)"},
        {"111=9", "the page shows 111 Original Size: \"A4\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        const ToolRun run = RunQnsheet({"--change", c.change});
        EXPECT_TRUE(HasOutputLine(run.out, c.shown)) << run.out << run.err;
    }
}

TEST_F(Qnsheet, NumbersAreTakenWithinTheRangesOfTheSettingsAndThePage)
{
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* line;   // on stdout, or on stderr for a refused --set
    };
    const Case cases[] = {
        {{"--change", "630=-2"}, 0, "setting 630 Print Density: 0 -> -2"},
        {{"--change", "630=1"}, 1, "not changed: 630 Print Density takes -2 to 0"},
        {{"--change", "103=9999"}, 0, "setting 103 Copies: 1 -> 9999"},
        {{"--change", "103=10000"}, 1, "not changed: 103 Copies takes 1 to 9999"},
        {{"--options", "--set", "630=-2"}, 0, nullptr},
        {{"--options", "--set", "630=3"}, 2, "qnsheet: --set 630=3: 630 Print Density takes -2 to 2"},
        {{"--options", "--set", "103=0"}, 2, "qnsheet: --set 103=0: 103 Copies takes 1 to 9999"},
        {{"--options", "--set", "2306=0"}, 0, nullptr},
        {{"--options", "--set", "2306=51"}, 2, "qnsheet: --set 2306=51: 2306 Front Margin takes 0 to 50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        const ToolRun run = RunQnsheet(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.out << run.err;
        if (c.line != nullptr) {
            EXPECT_TRUE(HasOutputLine(c.exitCode == 2 ? run.err : run.out, c.line)) << run.out << run.err;
        }
    }
}

TEST_F(Qnsheet, AChangeUndoneAfterNoShowsTheControlAsThePageDoesAndFails)
{
    const ToolRun run = RunQnsheet({"--change", "301=1", "--answer", "no"});
    EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
    EXPECT_TRUE(HasOutputLine(run.out, "answered: no")) << run.out;
    EXPECT_TRUE(HasOutputLine(run.out, "no setting changed")) << run.out;
    EXPECT_TRUE(HasOutputLine(run.out, "the page shows 301 Bookbinding: unchecked")) << run.out;
}

TEST_F(Qnsheet, ANoticeIsClosedNotAnswered)
{
    // Raster graphics tells the user the large output paper gave way: a notice with OK alone.
    const ToolRun run = RunQnsheet({"--change", "612=1", "--set", "114=8"});
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_TRUE(HasOutputLine(run.out, "closed: OK")) << run.out;
    EXPECT_FALSE(Holds(run.out, "answered:")) << "nobody was asked\n" << run.out;
    EXPECT_TRUE(HasOutputLine(run.out, "setting 114 Output Paper: A3 (8) -> Same as Original Size (257)")) << run.out;
}

TEST_F(Qnsheet, EverySetReachesTheDevmodeTheSheetOpensOnOrIsRefused)
{
    const ToolRun set = RunQnsheet({"--set", "114=8", "--set", "630=65535"});
    ASSERT_EQ(set.exitCode, 0) << set.out << set.err;
    const std::string devmode = HandedBack(out() / "settings.txt");
    for (const char* line : {"lpOutputPaper = 8 (A3)\n", "ZoomCheck = 1\n", "Zoom = 142\n", "Density = -1\n"})
        EXPECT_TRUE(Holds(devmode, line)) << line << devmode;

    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    const Case cases[] = {
        {{"--set", "9999=1"},
         "qnsheet: --set 9999=1: no setting has the control id 9999 (qnsheet --options lists the list settings by "
         "their ids)\n"},
        {{"--options", "--set", "9999=1"},
         "qnsheet: --set 9999=1: no setting has the control id 9999 (qnsheet --options lists the list settings by "
         "their ids)\n"},
        {{"--set", "804=2"},
         "qnsheet: --set 804=2 does not reach the devmode: 804 Output Unit is a setting of the device sheet, which a "
         "document's devmode does not keep (qnsheet --device with a script sets it)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        const ToolRun run = RunQnsheet(c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err, c.says);
        EXPECT_EQ(run.out, "") << "nothing was shown";
    }
}

TEST_F(Qnsheet, SettingsTxtListsTheFinishingAndImageFieldsByTheirNames)
{
    const ToolRun run = RunQnsheet({"--script", Script("finishing.txt",
                                                       "sheet\n"
                                                       "  page 300\n"
                                                       "  check 301\n"
                                                       "    box \"Bookbinding\"\n"
                                                       "      answer yes\n"
                                                       "  check 302\n"
                                                       "  pick 303 \"2 Pages per Sheet\"\n"
                                                       "  check 310\n"
                                                       "  check 314\n"
                                                       "  type 315 \"2,5\"\n"
                                                       "  click 1\n")
                                                    .string()});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::string devmode = HandedBack(out() / "settings.txt");
    const char* lines[] = {
        "POD_Check = 1\n",       "POD_Nup_Check = 1\n", "POD_Duplex_Check = 1\n", "Chapter_Check = 1\n",
        "pagenumStr 2 = 2,5\n",  "JobComb_Check = 0\n", "Density = 0\n",          "JobId = \"\"\n",
        "UserId = \"\"\n",       "lpLayout = 8 (2 Pages per Sheet)\n",           "Layout_Check = 1\n",
        "lpOutputUnit = 1 (Not Installed)\n",           "ScrambledPassword = (none)\n",
    };
    for (const char* line : lines)
        EXPECT_TRUE(Holds(devmode, line)) << "settings.txt lacks " << line << devmode;
}

TEST_F(Qnsheet, EveryDialogItOffersEndsWithoutAScriptAsAUserWould)
{
    // The dialogs as the usage offers them: "--dialog 1100|1800|...|", the list going on to the next line.
    const ToolRun help = RunQnsheet({"--help"});
    ASSERT_EQ(help.exitCode, 0);
    const std::size_t from = help.out.find("--dialog ");
    ASSERT_NE(from, std::string::npos) << help.out;
    std::vector<std::string> dialogs;
    std::string number;
    for (std::size_t i = from + 9; i < help.out.size() && help.out[i] != '['; ++i) {
        const char c = help.out[i];
        if (c >= '0' && c <= '9') {
            number += c;
        } else if (!number.empty()) {
            dialogs.push_back(number);
            number.clear();
        }
    }
    ASSERT_GE(dialogs.size(), 16u) << help.out;
    for (const std::string& dialog : dialogs) {
        SCOPED_TRACE(dialog);
        const ToolRun run = RunQnsheet({"--dialog", dialog});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err.find("script"), std::string::npos) << run.err;
        EXPECT_NE(run.out.find("dialog " + dialog + " ended with "), std::string::npos) << run.out;
    }
}

TEST_F(Qnsheet, TheDialogsThatTakeAPasswordKnowTheLoggedOnUserAsFromTheSheet)
{
    // Opened from the sheet, which records who opens it, these dialogs let the user show the password in clear;
    // without the user they force it hidden.
    for (const char* dialog : {"1800", "2000", "2820"}) {
        SCOPED_TRACE(dialog);
        const ToolRun run = RunQnsheet({"--dialog", dialog});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_TRUE(HasOutputLine(run.out, "hide the password: 0")) << run.out;
    }
}

TEST_F(Qnsheet, F1AndTheContextMenuShowTheTopicOfTheControlAskedAbout)
{
    // F1 on the original size; a right click on the preview, Shift+F10 and the menu key from the keyboard, each
    // opening the "What's This?" menu, chosen but on the last.
    const ToolRun run = RunQnsheet({"--script", Script("help.txt", "sheet\n"
                                                                   "  page 100\n"
                                                                   "  key 111 f1\n"
                                                                   "  context 166\n"
                                                                   "    menu 166\n"
                                                                   "      command 1\n"
                                                                   "  key 106 shift+f10\n"
                                                                   "    menu 106\n"
                                                                   "      command 1\n"
                                                                   "  key 110 apps\n"
                                                                   "    menu 110\n"
                                                                   "      dismiss\n"
                                                                   "  click 2\n")
                                                    .string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::string file = "\"C:\\\\WINDOWS\\\\system32\\\\spool\\\\drivers\\\\w32x86\\\\3\\\\Q73MZRHZ.hlp\" ";
    for (const std::string& asked :
         {"help WinHelpW " + file + "0x000C control 111 topic 2", "help WinHelpW " + file + "0x000A control 166",
          "help popup " + file + "control 166 topic 901", "help WinHelpW " + file + "0x000A control 106",
          "help popup " + file + "control 106 topic 1", "help WinHelpW " + file + "0x000A control 110"})
        EXPECT_TRUE(HasOutputLine(run.out, "shown: " + asked)) << asked << "\n" << run.out;
    EXPECT_EQ(run.out.find("help popup " + file + "control 110"), std::string::npos) << "dismissed: no popup";
    std::error_code ec;
    EXPECT_GT(std::filesystem::file_size(out() / "menu-166.png", ec), 0u) << ec.message();
}

TEST_F(Qnsheet, ThePopupMenuIsSavedAsAPictureAndListedWithTextsIconsAndStates)
{
    // The library menu draws its items itself: only the listing read back from the menu has their texts.
    const ToolRun run = RunQnsheet({"--library"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    for (const char* item : {"menu 100: item 2580 \"Settings Library\" icon 12206 grey",
                             "menu 100: item 2582 \"Save the Current Settings...\" icon 12200", "menu 100: item -",
                             "menu 100: item 2600 \"Standard\" icon 12220",
                             "menu 100: item 2585 \"Recall Details...\" icon 12208"})
        EXPECT_TRUE(HasOutputLine(run.out, item)) << item << "\n" << run.out;
    std::error_code ec;
    EXPECT_GT(std::filesystem::file_size(out() / "menu-100.png", ec), 0u) << ec.message();
}

TEST_F(Qnsheet, ADialogListsTheBoxesAndBeepsItShowed)
{
    // A letter typed into the user ID is refused with a beep; pasted, it is refused on OK with a box.
    const ToolRun run = RunQnsheet({"--dialog", "1800", "--script",
                                    Script("user.txt", "dialog 1800\n"
                                                       "  type 1806 \"1a\"\n"
                                                       "  paste 1806 \"b\"\n"
                                                       "  click 1\n"
                                                       "    box \"User ID Not Accepted\"\n"
                                                       "      answer ok\n"
                                                       "  click 2\n")
                                        .string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(HasOutputLine(run.out, "shown: beep 0x0000000A")) << run.out;
    EXPECT_TRUE(HasOutputLine(run.out, "shown: box \"User ID Not Accepted\" \"The User ID contains characters that "
                                       "cannot be used. Enter only the digits 0 to 9.\" 0x00000030 owner dialog 1800"))
        << run.out;
}

TEST_F(Qnsheet, ABadArgumentIsNamedWithWhatItTakesOnOneLine)
{
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    const std::string faultTakes = ": it takes KIND:N or KIND:N+, N a call from 1 on (e.g. registry-write:20 or "
                                   "memory:1+), KIND one of memory, registry-write, file-write, file-copy, "
                                   "file-delete, disk-full; see qnsheet --help\n";
    const Case cases[] = {
        {{"--bogus"}, "qnsheet: --bogus is not an option; qnsheet --help lists them\n"},
        {{"--dialog", "9999"},
         "qnsheet: --dialog 9999: it takes one of 1100, 1800, 2000, 2020, 2200, 2300, 2430, 2450, 2500, 2520, 2540, "
         "2560, 2720, 2800, 2820, 2830; see qnsheet --help\n"},
        {{"--set", "103=abc"},
         "qnsheet: --set 103=abc: it takes ID=VALUE, a control id and a number its setting takes (e.g. 612=1 or "
         "630=-2); see qnsheet --help\n"},
        {{"--change", "142=x"},
         "qnsheet: --change 142=x: it takes ID=VALUE, a control id and a number its setting takes (e.g. 301=1 or "
         "630=-2); see qnsheet --help\n"},
        {{"--answer", "maybe"}, "qnsheet: --answer maybe: it takes yes, no, ok or cancel; see qnsheet --help\n"},
        {{"--device", "--set", "612=1"},
         "qnsheet: --set goes with the document sheet, not --device; see qnsheet --help\n"},
        {{"--fault", "paper-jam:3"}, "qnsheet: --fault paper-jam:3" + faultTakes},
        {{"--dialog", "2560", "--fault", "registry-write:0"}, "qnsheet: --fault registry-write:0" + faultTakes},
        {{"--fault", "memory:12x", "--library"}, "qnsheet: --fault memory:12x" + faultTakes},
        {{"--fault", "memory:5", "--fault-from", "later"},
         "qnsheet: --fault-from later: it takes shown or start; see qnsheet --help\n"},
        {{"--summary", "--fault", "memory:5"},
         "qnsheet: --fault goes with the sheet, --device, --dialog or --library; see qnsheet --help\n"},
        {{"--dialog", "2500", "--fault-from", "start"},
         "qnsheet: --fault-from goes with --fault; see qnsheet --help\n"},
    };
    for (const Case& c : cases) {
        std::string args;
        for (const std::string& arg : c.args)
            args += arg + " ";
        SCOPED_TRACE(args);
        const ToolRun run = RunQnsheet(c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err, c.says) << "one line, not the whole usage";
        EXPECT_EQ(run.out, "");
    }
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--help"}, {"--device", "--help"}}) {
        const ToolRun help = RunQnsheet(args);
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_EQ(help.out.rfind("usage: qnsheet", 0), 0u) << help.out;
    }
}

// The calls the line "fault: KIND N never reached (the run made C calls)" counts; -1 when the output lacks it.
long NeverReachedCalls(const std::string& out, const std::string& fault)
{
    std::smatch made;
    const std::regex line("(^|\n)fault: " + fault + " never reached \\(the run made (\\d+) calls?\\)\n");
    return std::regex_search(out, made, line) ? std::stol(made[2].str()) : -1;
}

// The last write of the organise dialog's closing (which writes the library's index, an entry having moved)
// refused: the box the driver shows over the dialog is listed, and the run says which write of how many was
// refused. How many writes there are is what a run with a fault past them says.
TEST_F(Qnsheet, ARegistryFaultInTheOrganiseDialogShowsItsBoxAndIsCounted)
{
    const std::string move = Script("move.txt", "dialog 2560\n  click 2570\n  click 2575\n").string();
    const ToolRun counted = RunQnsheet({"--dialog", "2560", "--fault", "registry-write:100000", "--script", move});
    ASSERT_EQ(counted.exitCode, 0) << counted.out << counted.err;
    const long writes = NeverReachedCalls(counted.out, "registry-write 100000");
    ASSERT_GT(writes, 0) << counted.out;
    EXPECT_EQ(counted.out.find("shown: box"), std::string::npos) << "no box without the fault\n" << counted.out;

    // The same closing in another fresh world, its last write refused; the script answers the box.
    const std::string nth = std::to_string(writes);
    const ToolRun refused =
        RunQnsheet({"--world", (m_folder / "world2").string(), "--dialog", "2560", "--fault", "registry-write:" + nth,
                    "--script",
                    Script("close.txt", "dialog 2560\n  click 2570\n  click 2575\n    box\n      answer ok\n").string()});
    EXPECT_EQ(refused.exitCode, 0) << refused.out << refused.err;
    EXPECT_TRUE(std::regex_search(refused.out, std::regex("(^|\n)shown: box .* owner dialog 2560\n"))) << refused.out;
    std::smatch of;
    ASSERT_TRUE(std::regex_search(refused.out, of,
                                  std::regex("(^|\n)fault: registry-write " + nth + " of (\\d+) calls? refused\n")))
        << refused.out;
    EXPECT_GE(std::stol(of[2].str()), writes) << "the calls up to the refused one are all counted";
}

// A memory fault past the save dialog's calls is never reached, counted from the dialog shown or, with
// --fault-from start, from before its opening, which builds the summary of the settings. Short of memory from the
// first call after it opened, the save is refused with a box, and the library listed afterwards is not hit.
TEST_F(Qnsheet, AMemoryFaultIsCountedFromWhereItStartsAndSparesTheListingAfterTheRun)
{
    const ToolRun shown = RunQnsheet({"--dialog", "2500", "--fault", "memory:100000"});
    const ToolRun start = RunQnsheet({"--dialog", "2500", "--fault", "memory:100000", "--fault-from", "start"});
    EXPECT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_EQ(start.exitCode, 0) << start.err;
    const long fromShown = NeverReachedCalls(shown.out, "memory 100000");
    const long fromStart = NeverReachedCalls(start.out, "memory 100000");
    EXPECT_GE(fromShown, 0) << shown.out;
    EXPECT_GT(fromStart, fromShown) << start.out;

    const ToolRun shortOfMemory =
        RunQnsheet({"--dialog", "2500", "--fault", "memory:1+", "--script",
                    Script("save.txt", "dialog 2500\n"
                                       "  type 2505 \"Report\"\n"
                                       "  click 1\n"
                                       "    box\n"
                                       "      answer ok\n"
                                       "  click 2\n")
                        .string()});
    EXPECT_EQ(shortOfMemory.exitCode, 0) << shortOfMemory.out << shortOfMemory.err;
    EXPECT_TRUE(std::regex_search(shortOfMemory.out, std::regex("(^|\n)shown: box .* owner dialog 2500\n")))
        << shortOfMemory.out;
    EXPECT_TRUE(std::regex_search(shortOfMemory.out, std::regex("(^|\n)fault: memory 1( to \\d+)? of \\d+ calls? "
                                                                "refused\n")))
        << shortOfMemory.out;
    EXPECT_TRUE(HasOutputLine(shortOfMemory.out, "library: 5 of 25 entries")) << shortOfMemory.out;
}

} // namespace
