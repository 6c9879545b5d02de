// sample_document.cpp - the sample document printed with the user's options, and what the job holds.
#include "sample_document.h"
#include "form_files.h"
#include "host/printers.h"
#include "host/text.h"
#include "host/ui.h"
#include "tools/sample/driver_files.h"
#include "tools/sample/fax_job.h"
#include "settings/devmode/devmode_identity.h"
#include "settings/devmode/driver_devmode.h"
#include "settings/devmode/layout_table.h"
#include "settings/pagelist/page_slots.h"
#include "settings/store/intersheet_readers.h"
#include "tools/sample/job_layout.h"
#include "tools/sample/page_additions.h"
#include "tools/sample/stored_lists.h"

#include <algorithm>
#include <cstring>
#include <cstdio>
#include <map>
#include <string>

namespace {

// The commands that set up a sheet: origin, paper, tray, duplex and halftone.
bool IsPageSetup(const std::string& word)
{
    return word == "org" || word == "pps" || word == "ppt" || word == "ppd" || word == "htn";
}

// The sheet's first command with the word, or "-".
std::string SheetCommand(const JobLayout& layout, int sheet, const std::string& word)
{
    for (const JobCommand& command : layout.commands)
        if (command.sheet == sheet && command.word == word)
            return command.text;
    return "-";
}

// What a print kind of an insert-sheet entry does.
const char* InsertKindName(SHORT kind)
{
    switch (kind) {
    case 1: return "a sheet after each page";
    case 2: return "the pages one-sided";
    case 3: return "the pages two-sided";
    case 4: return "the pages as the document";
    case 5: return "each page starts a chapter";
    case 6: return "a sheet before each page";
    default: return "(unknown kind)";
    }
}

// The job's named insert list as the driver reads it when the job starts: each entry's pages and kind, its
// tray, and its tab text with the tab's number.
void ShowInsertList(const std::u16string& printerName, BYTE list)
{
    DWORD count = 0;
    std::vector<INTERSHEET_ENTRY> entries(128);
    if (!ReadInterSheetCount(printerName.c_str(), list, &count) || count < 1 || count > entries.size() ||
        !ReadInterSheetRecords(printerName.c_str(), list, count, entries.data())) {
        std::printf("\n  insert list %u: no insert sheets\n", list);
        return;
    }
    std::printf("\n  insert list %u: %lu entr%s\n", list, count, count == 1 ? "y" : "ies");
    for (DWORD i = 0; i < count; ++i) {
        const INTERSHEET_ENTRY& entry = entries[i];
        WCHAR pages[130] = {};
        std::memcpy(pages, entry.Page, sizeof entry.Page);
        std::printf("    %2lu pages %-10s %s", i + 1, host::ToUtf8(pages).c_str(), InsertKindName(entry.Type));
        if (entry.Tray != 0x1000 && entry.Type != 5)
            std::printf(", tray %d", entry.Tray);
        if (entry.PrnTabIndex == 1) {
            WCHAR text[66] = {};
            std::memcpy(text, entry.TabText, sizeof entry.TabText);
            std::printf(", index paper, tab %d \"%s\"", static_cast<int>(entry.PrnTabIndexNo),
                        host::ToUtf8(text).c_str());
        }
        std::printf("\n");
    }
}

// Whether a side holds the sample page's drawing (its filled shapes), or only what an inserted sheet carries.
bool HoldsPage(const JobLayout& layout, int sheet)
{
    return layout.CountOnSheet(sheet, "phf") > 1;
}

// Whether a side carries text (printer-font text or glyph images).
bool HoldsText(const JobLayout& layout, int sheet)
{
    for (const char* word : {"txo", "imt", "imm", "bmt", "bmm"})
        if (layout.CountOnSheet(sheet, word) > 0)
            return true;
    return false;
}

// What the job's devmode asks for, as the driver settled it (the options or a kept devmode may have said it):
// the pages that start a chapter (when chapters are on), whether each page has a sheet of its own, the
// watermark and the named insert list.
struct SheetPlan {
    std::vector<WORD> chapters;
    int pagesPerSheet = 1;
    SampleWatermark watermark;
    BYTE insertList = 0;
};

SheetPlan ReadSheetPlan(const std::vector<BYTE>& devmode)
{
    SheetPlan plan;
    if (devmode.size() < sizeof(DRIVER_DEVMODE) || !IsOwnDevmode(reinterpret_cast<const DEVMODEW*>(devmode.data())))
        return plan;
    const auto* pdm = reinterpret_cast<const DRIVER_DEVMODE*>(devmode.data());
    const PRIVATE_DEVMODE& priv = pdm->dmPrivate;
    plan.pagesPerSheet = priv.Layout_Check == 1 ? static_cast<int>(CellsPerSheet(priv.lpLayout)) : 1;
    if (priv.Watermark_Use == 1) {
        plan.watermark.index = priv.WatermarkIndex;
        plan.watermark.order = priv.lpWatermarkOrder;
        plan.watermark.firstPageOnly = priv.FirstPageOnly == 1;
    }
    if (priv.env.InterSheet_Check == 1)
        plan.insertList = priv.env.lpInterSheetList;
    if (priv.env.Chapter_Check == 1) {
        BYTE count = 0;
        WORD pages[kPageSlotCapacity] = {};
        if (GetPageSlot(GetPageSlotRecord(&pdm->dmPrivate.env), kChapterPageSlot, &count, pages))
            plan.chapters.assign(pages, pages + count);
    }
    return plan;
}

// Each side the job ejects: its paper, tray and duplex, which side of the paper it is and where its image
// starts. Two-sided sides pair front and back in turn, except that a chapter's first page, which the printer
// starts on a new sheet, is a front; a one-sided side is a front of its own. Returns the sheets of paper: the
// fronts.
int ShowSheets(const JobLayout& layout, const SheetPlan& plan)
{
    std::printf("  sides:\n");
    bool nextIsBack = false;
    int fronts = 0;
    for (int sheet = 0; sheet < layout.sheets; ++sheet) {
        const std::string duplex = SheetCommand(layout, sheet, "ppd");
        const bool twoSided = duplex != "-" && duplex != "ppd N";
        const bool chapter = plan.pagesPerSheet == 1 &&
                             std::find(plan.chapters.begin(), plan.chapters.end(), sheet + 1) != plan.chapters.end();
        const bool back = twoSided && nextIsBack && !chapter;
        nextIsBack = twoSided && !back;
        fronts += back ? 0 : 1;
        const char* inserted = HoldsPage(layout, sheet) ? "" : HoldsText(layout, sheet) ? "  inserted, tab text"
                                                                                        : "  inserted";
        std::printf("    %3d %-5s %-12s %-8s %-7s %s%s\n", sheet + 1, back ? "back" : "front",
                    SheetCommand(layout, sheet, "pps").c_str(), SheetCommand(layout, sheet, "ppt").c_str(),
                    duplex.c_str(), SheetCommand(layout, sheet, "org").c_str(), inserted);
    }
    return fronts;
}

// The job's header, its first sheet's setup, its sides and its commands; returns the sheets of paper it takes.
int ShowJob(const JobLayout& layout, const SheetPlan& plan)
{
    std::printf("\n  job header:\n");
    for (const std::string& line : layout.pjlLines)
        std::printf("    %s\n", line.c_str());
    std::printf("  page setup of the first sheet:\n");
    for (const JobCommand& command : layout.commands)
        if (command.sheet == 0 && IsPageSetup(command.word))
            std::printf("    %s;\n", command.text.c_str());
    const int sheets = ShowSheets(layout, plan);
    const size_t forms = std::count_if(layout.commands.begin(), layout.commands.end(),
                                       [](const JobCommand& command) { return command.word == "mcr"; });
    if (forms > 0)
        std::printf("  form overlay: recorded %zu time(s), run on %zu of %d sheet(s)\n", forms,
                    static_cast<size_t>(std::count_if(layout.commands.begin(), layout.commands.end(),
                                                      [](const JobCommand& command) { return command.word == "mcx"; })),
                    layout.sheets);
    std::map<std::string, size_t> counts;
    for (const JobCommand& command : layout.commands)
        ++counts[command.word];
    std::printf("  commands:");
    int column = 0;
    for (const auto& [word, count] : counts) {
        if (column > 0 && column % 10 == 0)
            std::printf("\n           ");
        ++column;
        std::printf(" %s %-5zu", word.c_str(), count);
    }
    long long blockBytes = 0;
    for (const JobBlock& block : layout.blocks)
        blockBytes += block.length;
    std::printf("\n  data blocks: %zu, %lld bytes\n", layout.blocks.size(), blockBytes);
    return sheets;
}

// "3 sheets" when each side has a sheet of its own, "2 sheets, 4 sides" when sides share sheets.
std::string SheetCount(int sheets, int sides)
{
    std::string text = std::to_string(sheets) + (sheets == 1 ? " sheet" : " sheets");
    if (sides != sheets)
        text += ", " + std::to_string(sides) + (sides == 1 ? " side" : " sides");
    return text;
}

// The boxes a job may show as it starts (the output method's, the job store's, the password's, the fax's), each
// answered as the user asked; a box the job did not show leaves its line unused.
void AnswerBoxes(int answer)
{
    std::string script;
    for (int box = 0; box < 4; ++box)
        script += std::string("box\n  answer ") + (answer == IDCANCEL ? "cancel" : "ok") + "\n";
    host::SetUserScript(script);
    host::ClearShownRecord();
}

// How many destinations the job puts in one transmission.
std::size_t GroupSize(const SampleFax& fax)
{
    return fax.grouping == 1 ? 1 : 100;
}

// The destinations of transmission n (from 0), as the job groups them.
std::string GroupDestinations(const SampleFax& fax, std::size_t n)
{
    const std::size_t size = GroupSize(fax);
    std::string names;
    for (std::size_t i = n * size; i < fax.destinations.size() && i < (n + 1) * size; ++i)
        names += (names.empty() ? "" : ", ") + host::ToUtf8(host::FromAnsi(fax.destinations[i].name)) + " (" +
                 host::ToUtf8(host::FromAnsi(fax.destinations[i].number)) + ")";
    return names;
}

// What follows the cover page: the document's pages, or with several pages a sheet its sheets.
std::string DocumentSheets(int sheets, int pagesPerSheet)
{
    if (pagesPerSheet == 1)
        return std::to_string(sheets) + (sheets == 1 ? " page" : " pages") + " of the document";
    return std::to_string(sheets) + (sheets == 1 ? " sheet" : " sheets") + " of the document's pages, " +
           std::to_string(pagesPerSheet) + " a sheet";
}

// Each transmission of a fax job: to whom, its title, its cover page and the document's pages after it. False
// when the transmissions are not those the destinations make or one is not as it should be, each time saying
// why.
bool ShowTransmissions(const std::string& bytes, const SampleFax& fax, int pageCount, int pagesPerSheet)
{
    const std::vector<std::string> transmissions = SplitTransmissions(bytes);
    bool wellFormed = true;
    std::printf("\nfax: %zu transmission%s\n", transmissions.size(), transmissions.size() == 1 ? "" : "s");
    const std::size_t expected = (fax.destinations.size() + GroupSize(fax) - 1) / GroupSize(fax);
    if (transmissions.size() != expected) {
        std::printf("  expected %zu: %zu destination%s, %zu a transmission\n", expected, fax.destinations.size(),
                    fax.destinations.size() == 1 ? "" : "s", GroupSize(fax));
        wellFormed = false;
    }
    for (std::size_t n = 0; n < transmissions.size(); ++n) {
        const JobLayout layout = ReadJobLayout(transmissions[n]);
        std::string title = "-";
        for (const std::string& line : layout.pjlLines)
            if (line.rfind("@PJL COMMENT Title : ", 0) == 0 && line.size() >= 23)
                title = "\"" + line.substr(21, line.size() - 23) + "\"";   // without the closing " ;"
        std::printf("  %zu. to %s\n     %s, %d sheet%s: the cover page (%zu texts, %zu rectangles), then %s; "
                    "%zu bytes\n",
                    n + 1, GroupDestinations(fax, n).c_str(), title.c_str(), layout.sheets,
                    layout.sheets == 1 ? "" : "s", layout.CountOnSheet(0, "txo"), layout.CountOnSheet(0, "rct"),
                    DocumentSheets(layout.sheets - 1, pagesPerSheet).c_str(), transmissions[n].size());
        const std::string fault = TransmissionFault(layout, pageCount, pagesPerSheet);
        if (!fault.empty()) {
            std::printf("     %s\n", fault.c_str());
            wellFormed = false;
        }
    }
    return wellFormed;
}

// The watermark asked for, as the user's list holds it, and the text each sheet of the job carries after the
// page's own drawing.
void ShowWatermark(const std::u16string& printerName, const JobLayout& layout, const std::string& job,
                   const SampleWatermark& watermark)
{
    std::printf("  watermark %s, %s:\n", watermark.order == 2 ? "transparent" : "over the page",
                watermark.firstPageOnly ? "on the first page only" : "on every page");
    std::printf("%s", DescribeStoredWatermark(printerName, watermark.index).c_str());
    for (int sheet = 0; sheet < layout.sheets; ++sheet) {
        const PageAdditions additions = FindPageAdditions(layout, job, sheet);
        if (!additions.found)
            std::printf("    sheet %d: no watermark\n", sheet + 1);
        else
            std::printf("    sheet %d: \"%s\" laid with rop %s%s\n", sheet + 1, additions.text.c_str(),
                        additions.rop.c_str(), additions.lastOnSheet ? ", after the page's drawing" : "");
    }
}

// The message boxes the driver showed, each with its caption, text and style as the user saw it, and the answer
// given.
void ShowMessageBoxes(const char* answer)
{
    for (const std::string& line : host::ShownRecord())
        if (line.rfind("box ", 0) == 0)
            std::printf("  the driver showed: %s\n    answered %s\n", line.c_str(), answer);
}

// The user's answer to the confirmation of the form, scripted: the box's caption is the form's path.
void ScriptFormAnswer(const SampleForm& form, const char* formAnswer)
{
    host::ClearShownRecord();
    if (formAnswer == nullptr) {
        host::ClearUserScript();
        return;
    }
    std::string caption;
    for (char c : host::ToUtf8(form.path)) {
        if (c == '"' || c == '\\')
            caption.push_back('\\');
        caption.push_back(c);
    }
    host::SetUserScript("box \"" + caption + "\"\n  answer " + formAnswer + "\n");
}

} // namespace

bool PrintAndShowSampleDocument(const std::u16string& printerName, const SampleJobOptions& options, int pageCount,
                                int answer, const SampleForm& form, const char* formAnswer)
{
    std::vector<BYTE> devmode = SampleJobDevmode(printerName, options);
    if (devmode.empty()) {
        const DWORD error = GetLastError();
        const std::string broken = BrokenDriverFile(printerName);
        if (!broken.empty())
            std::printf("\nsample document: the driver gives no devmode: %s\n", broken.c_str());
        else
            std::printf("\nsample document: the driver gives no devmode for these options (error %lu)\n", error);
        return false;
    }
    SetSampleForm(devmode, form);
    if (formAnswer != nullptr)
        ScriptFormAnswer(form, formAnswer);
    else
        AnswerBoxes(answer);
    const SampleJob job = PrintSampleDocument(printerName, devmode, pageCount);
    std::printf("\n");
    ShowMessageBoxes(formAnswer != nullptr ? formAnswer : answer == IDCANCEL ? "cancel" : "ok");
    if (formAnswer != nullptr && host::UserScriptFailures().size() > 0)
        std::printf("  the driver did not ask to confirm the form\n");
    host::ClearUserScript();
    const std::string bytes = job.jobFile.empty() ? std::string() : host::ReadJobFile(job.jobFile);
    // A cancelled job is no success: the user asked for a print and got none.
    if (job.printed && bytes.empty() && answer == IDCANCEL) {
        std::printf("sample document (%d pages): cancelled as it started: nothing was printed or sent%s\n",
                    pageCount, job.jobFile.empty() ? ", and the spooler deleted the job" : "");
        return false;
    }
    if (job.cancelled) {
        std::printf("sample document: the driver cancelled the job; nothing of it reached the printer%s\n",
                    job.jobFile.empty() ? ", and the spooler deleted it" : "");
        return false;
    }
    if (form.mode == kOverlayCreate && job.printed) {
        RememberMadeForm(printerName, form.path);
        std::printf("sample document (%d pages) made into the form file\n  %s\n", pageCount,
                    DescribeFormFile(form.path).c_str());
        return job.drawn;
    }
    if (!job.printed || job.jobFile.empty()) {
        std::printf("sample document: printing failed: %s\n", job.failure.c_str());
        return false;
    }
    const SheetPlan plan = ReadSheetPlan(devmode);
    if (plan.insertList != 0)
        ShowInsertList(printerName, plan.insertList);
    if (!options.fax.destinations.empty()) {
        const bool sent = ShowTransmissions(bytes, options.fax, pageCount, plan.pagesPerSheet);
        if (!job.drawn)
            std::printf("  %s: the job lacks part of the drawing\n", job.failure.c_str());
        std::printf("\nsample document (%d pages) %s: job %s, %zu bytes\n", pageCount,
                    sent ? "sent as a fax" : "not sent as the fax it should be (see above)", job.jobFile.c_str(),
                    bytes.size());
        return sent && job.drawn;
    }
    const JobLayout layout = ReadJobLayout(bytes);
    if (form.mode == kOverlayPrint) {
        const bool over = std::any_of(layout.commands.begin(), layout.commands.end(),
                                      [](const JobCommand& command) { return command.word == "mcr"; });
        std::printf("%s the form file %s\n", over ? "printed over" : "printed without",
                    DescribeFormFile(form.path).c_str());
    }
    const int sheets = ShowJob(layout, plan);
    if (plan.watermark.index != 0)
        ShowWatermark(printerName, layout, bytes, plan.watermark);
    if (!job.drawn)
        std::printf("  %s: the job lacks part of the drawing\n", job.failure.c_str());
    std::printf("\nsample document (%d pages): job %s\n  %s, %zu bytes\n", pageCount, job.jobFile.c_str(),
                SheetCount(sheets, layout.sheets).c_str(), bytes.size());
    if (!layout.fault.empty()) {
        std::printf("  the job is not well formed: %s\n", layout.fault.c_str());
        return false;
    }
    return job.drawn;
}
