// insert_list_test.cpp - a named insert list made on the covers and inserts page as a user makes it, then a job
// printed with it: the sheets inserted before their pages, and the index sheet carrying its tab text in the look
// set in the tab text details.
#include "job_sheets.h"
#include "sheet_devmode.h"
#include "host/printers.h"
#include "host/ui.h"
#include "settings/devmode/driver_devmode.h"
#include "support/printer_fixture.h"
#include "tools/sample/sample_job.h"
#include "win/commctrl.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using InsertList = PrinterWorldTest;

// On the covers page: insert sheets on, a sheet inserted before page 2, and an index sheet from tray 1 before
// page 3 with the tab text "Intro"; then OK, which keeps the list as named list 1.
constexpr const char* kMakeList = "sheet\n"
                                  "  page 200\n"
                                  "  check 215\n"
                                  "  click 250\n"
                                  "    dialog 2400\n"
                                  "      type 2403 \"2\"\n"
                                  "      click 1\n"
                                  "  click 250\n"
                                  "    dialog 2400\n"
                                  "      type 2403 \"3\"\n"
                                  "      pick 2407 \"Tray 1\"\n"
                                  "      check 2411\n"
                                  "      type 2413 \"Intro\"\n"
                                  "      click 1\n"
                                  "  click 1\n";

// Whether the sheet holds the sample page's drawing: its filled shapes and image.
bool HoldsPage(const JobLayout& layout, int sheet)
{
    return layout.CountOnSheet(sheet, "phf") > 1;
}

} // namespace

TEST_F(InsertList, AListMadeOnTheCoverPagePrintsItsSheetsAndTabText)
{
    const std::vector<BYTE> devmode = SheetDevmode(m_hPrinter, kPrinterName, kMakeList);
    ASSERT_EQ(devmode.size(), sizeof(DRIVER_DEVMODE));
    const auto* pdm = reinterpret_cast<const DRIVER_DEVMODE*>(devmode.data());
    EXPECT_EQ(pdm->dmPrivate.env.InterSheet_Check, 1);
    EXPECT_EQ(pdm->dmPrivate.env.lpInterSheetList, 1);

    const SampleJob job = PrintSampleDocument(kPrinterName, devmode, 4);
    ASSERT_TRUE(job.printed) << job.failure;
    const JobLayout layout = ReadJobLayout(host::ReadJobFile(job.jobFile));
    EXPECT_EQ(layout.fault, "");
    // Page 1, the sheet before page 2, page 2, the index sheet before page 3, pages 3 and 4.
    ASSERT_EQ(layout.sheets, 6);
    const bool pages[] = {true, false, true, false, true, true};
    for (int sheet = 0; sheet < layout.sheets; ++sheet) {
        SCOPED_TRACE("sheet " + std::to_string(sheet + 1));
        EXPECT_EQ(HoldsPage(layout, sheet), pages[sheet]);
    }
    EXPECT_EQ(TextOnSheet(layout, 1), 0u) << "a plain insert carries no text";
    EXPECT_GT(TextOnSheet(layout, 3), 0u) << "the index sheet carries its tab text";
    EXPECT_EQ(FirstOnSheet(layout, 3, "ppt")->text, "ppt 1") << "from tray 1";

    // The same document without the insert list: its pages alone.
    std::vector<BYTE> plain = devmode;
    reinterpret_cast<DRIVER_DEVMODE*>(plain.data())->dmPrivate.env.InterSheet_Check = 0;
    const SampleJob plainJob = PrintSampleDocument(kPrinterName, plain, 4);
    ASSERT_TRUE(plainJob.printed) << plainJob.failure;
    EXPECT_EQ(ReadJobLayout(host::ReadJobFile(plainJob.jobFile)).sheets, 4);
}

TEST_F(InsertList, AStoredListShowsItsEntriesWhenTheSheetIsOpenedAgain)
{
    ASSERT_FALSE(SheetDevmode(m_hPrinter, kPrinterName, kMakeList).empty());
    // Opened again on the printer's own settings, where insert sheets are off: the list still shows what it
    // holds, the document's row and one row per sheet, whether or not its buttons may be used.
    LRESULT rows = -1;
    host::OnWindowLeft([&rows](HWND sheet, const std::string& name) {
        if (name != "page 200")
            return;
        for (HWND child = GetWindow(sheet, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
            if (const HWND list = GetDlgItem(child, 249); list != nullptr)
                rows = SendMessageW(list, LVM_GETITEMCOUNT, 0, 0);
    });
    SheetDevmode(m_hPrinter, kPrinterName, "sheet\n  page 200\n  click 2\n");
    host::OnWindowLeft(nullptr);
    EXPECT_EQ(rows, 3);
}

namespace {

// The commands of the index sheet, for a document of two pages with an index sheet before page 2 from tray 1,
// made in the named list of that position with the details steps given in the insert-sheet dialog.
std::vector<JobCommand> IndexSheetCommands(HANDLE printer, const WCHAR* name, int list, const std::string& details)
{
    const std::vector<BYTE> devmode = SheetDevmode(printer, name,
                                                   "sheet\n"
                                                   "  page 200\n"
                                                   "  check 215\n"
                                                   "  pick 247 #" + std::to_string(list) + "\n"
                                                   "  click 250\n"
                                                   "    dialog 2400\n"
                                                   "      type 2403 \"2\"\n"
                                                   "      pick 2407 \"Tray 1\"\n"
                                                   "      check 2411\n"
                                                   "      type 2413 \"Intro\"\n" +
                                                       details +
                                                       "      click 1\n"
                                                       "  click 1\n");
    EXPECT_EQ(devmode.size(), sizeof(DRIVER_DEVMODE));
    if (devmode.size() != sizeof(DRIVER_DEVMODE))
        return {};
    const SampleJob job = PrintSampleDocument(name, devmode, 2);
    EXPECT_TRUE(job.printed) << job.failure;
    const JobLayout layout = ReadJobLayout(host::ReadJobFile(job.jobFile));
    EXPECT_EQ(layout.fault, "");
    EXPECT_EQ(layout.sheets, 3);
    std::vector<JobCommand> commands;
    for (const JobCommand& command : layout.commands)
        if (command.sheet == 1)
            commands.push_back(command);
    return commands;
}

// The text of the first command with that word; "" when there is none.
std::string First(const std::vector<JobCommand>& commands, const std::string& word)
{
    for (const JobCommand& command : commands)
        if (command.word == word)
            return command.text;
    return "";
}

size_t Count(const std::vector<JobCommand>& commands, const std::string& word)
{
    return static_cast<size_t>(std::count_if(commands.begin(), commands.end(),
                                             [&](const JobCommand& command) { return command.word == word; }));
}

} // namespace

TEST_F(InsertList, ATabTextLookSetInItsDetailsPrintsOnTheIndexSheet)
{
    const std::vector<JobCommand> plain = IndexSheetCommands(m_hPrinter, kPrinterName, 0, "");
    const std::vector<JobCommand> styled = IndexSheetCommands(m_hPrinter, kPrinterName, 1,
                                                              "      click 2416\n"
                                                              "        dialog 2450\n"
                                                              "          pick 2453 \"Vertical Text\"\n"
                                                              "          pick 2458 \"ＭＳ 明朝\"\n"
                                                              "          pick 2460 \"Bold Italic\"\n"
                                                              "          type 2462 \"20\"\n"
                                                              "          click 1\n");
    // The tab's text in both jobs, in the printer's font chosen for its face, size, turn and style.
    ASSERT_EQ(Count(plain, "txo"), 5u) << "\"Intro\" on the index sheet";
    ASSERT_EQ(Count(styled, "txo"), 5u);
    struct Case {
        std::string word;
        std::string plain;     // the built-in look: along the tab, regular, 12 points
        std::string styled;    // the look set in the details
    };
    const Case cases[] = {
        {"fop", "fop %12 %1", "fop %20.063 %1"},
        {"for", "for %270", "for %90"},
        {"fob", "fob 0", "fob 1"},
        {"foi", "foi 0", "foi 1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(First(plain, c.word), c.plain);
        EXPECT_EQ(First(styled, c.word), c.styled);
    }
    EXPECT_NE(First(plain, "fos"), First(styled, "fos")) << "another face, another printer font";
}
