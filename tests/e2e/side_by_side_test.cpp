// side_by_side_test.cpp - jobs and sheets running side by side on one printer, a call of one between calls of
// the other: two plain jobs, a plain job starting and ending while a job that drops blank sheets runs, a job
// printing while the device sheet is open and its OK stores the printer's devmode, a job printing while a
// document sheet writes that devmode, two device sheets open at once and both OK'd, a document sheet saving
// settings in the library while another recalls from it. Nothing of a running job is changed by another or by a
// sheet: each job prints as it prints alone, and once both have ended no job file beyond their own, no
// temporary file or record of one is left, nor any global memory, nor (where jobs ran) any heap. What a sheet
// stores is whole: the printer's devmode as the sheet OK'd last would store it alone, the library with every
// entry. (A fax job beside another job: fax_job_test.)
#include "host/inspect.h"
#include "host/printers.h"
#include "host/ui.h"
#include "settings/devmode/driver_devmode.h"
#include "settings/registry/registry_paths.h"
#include "support/heap_left.h"
#include "support/printer_fixture.h"
#include "support/registry_text.h"
#include "support/temp_folder.h"
#include "tools/sample/sample_job.h"
#include "tools/sample/sample_pages.h"

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kPages = 2;
constexpr BYTE kPclLanguage = 1;   // lpPDLType: the printer is sent PCL

// The sample document printed a call at a time, so that another job or a sheet can run between its calls.
class SteppedJob {
public:
    SteppedJob(std::vector<BYTE> devmode, const WCHAR* documentName)
        : m_devmode(std::move(devmode)), m_documentName(documentName)
    {
    }

    ~SteppedJob()
    {
        if (m_hdc != nullptr) {
            if (m_jobId > 0)
                AbortDoc(m_hdc);
            DeleteDC(m_hdc);
        }
    }

    SteppedJob(const SteppedJob&) = delete;
    SteppedJob& operator=(const SteppedJob&) = delete;

    void Start()
    {
        m_hdc = CreateDCW(nullptr, u"QN-804C", nullptr,
                          m_devmode.empty() ? nullptr : reinterpret_cast<const DEVMODEW*>(m_devmode.data()));
        ASSERT_NE(m_hdc, nullptr) << "CreateDCW";
        const DOCINFOW di = {sizeof di, m_documentName, nullptr, nullptr, 0};
        m_jobId = StartDocW(m_hdc, &di);
        m_spooledId = m_jobId;
        ASSERT_GT(m_jobId, 0) << "StartDocW, error " << GetLastError();
    }

    void Page()
    {
        ASSERT_GT(StartPage(m_hdc), 0) << "StartPage, error " << GetLastError();
        ++m_page;
        EXPECT_TRUE(DrawSamplePage(m_hdc, m_page, kPages));
        ASSERT_GT(EndPage(m_hdc), 0) << "EndPage, error " << GetLastError();
    }

    void End()
    {
        EXPECT_GT(EndDoc(m_hdc), 0) << "EndDoc, error " << GetLastError();
        m_jobId = 0;
        DeleteDC(m_hdc);
        m_hdc = nullptr;
    }

    // The job's bytes as the spooler has them; empty before StartDocW.
    std::string Bytes() const
    {
        for (const auto& file : host::JobFiles())
            if (file.filename() == "job-" + std::to_string(m_spooledId) + ".prn")
                return host::ReadJobFile(file);
        return {};
    }

private:
    std::vector<BYTE> m_devmode;
    const WCHAR* m_documentName;
    HDC m_hdc = nullptr;
    int m_jobId = 0;       // while the document is open
    int m_spooledId = 0;   // the job's, kept after its end
    int m_page = 0;
};

// The first job starts and prints its first page, the second starts and prints its first page, then each its
// second; the second ends first: each job's start, pages and end fall while the other is running.
void Interleave(SteppedJob& first, SteppedJob& second)
{
    first.Start();
    first.Page();
    second.Start();
    for (int page = 0; page < kPages; ++page) {
        second.Page();
        if (page + 1 < kPages)
            first.Page();
    }
    second.End();
    first.End();
}

class SideBySide : public PrinterWorldTest {
protected:
    void SetUp() override
    {
        PrinterWorldTest::SetUp();
        m_live = host::LiveGlobalBlocks();
        m_heap = HeapLeft();
    }

    // From here on, the jobs run side by side are to give back all the heap they take; called once they ran
    // alone. The tests of sheets alone do not count: what a sheet stores (the printer's devmode, the library's
    // index) lands in the stand-in's registry, whose heap grows with it.
    void CountHeapFromHere() { m_heap.Start(); }

    static std::vector<BYTE> PlainDevmode()
    {
        SampleJobOptions options;
        options.paper = DMPAPER_A4;
        return SampleJobDevmode(kPrinterName, options);
    }

    // The printer-wide devmode as the device sheet stores it; empty when there is none.
    std::vector<BYTE> StoredDevmode() const
    {
        DWORD type = 0;
        DWORD needed = 0;
        std::vector<BYTE> bytes(2 * sizeof(DRIVER_DEVMODE));
        if (GetPrinterDataW(m_hPrinter, const_cast<LPWSTR>(u"ZTORQ NT"), &type, bytes.data(),
                            static_cast<DWORD>(bytes.size()), &needed) != ERROR_SUCCESS)
            return {};
        bytes.resize(needed);
        return bytes;
    }

    void ForgetStoredDevmode() { DeletePrinterDataW(m_hPrinter, const_cast<LPWSTR>(u"ZTORQ NT")); }

    // The output language (lpPDLType) of a devmode of the driver's size.
    static BYTE LanguageOf(const std::vector<BYTE>& devmode)
    {
        return reinterpret_cast<const DRIVER_DEVMODE*>(devmode.data())->dmPrivate.lpPDLType;
    }

    // Sets the output language of the printer's stored devmode: a printer-wide setting, which each job takes
    // from there as it starts, and the one such setting its output depends on.
    void StoreLanguage(BYTE language)
    {
        std::vector<BYTE> devmode = StoredDevmode();
        ASSERT_EQ(devmode.size(), sizeof(DRIVER_DEVMODE)) << "the printer has a devmode stored";
        reinterpret_cast<DRIVER_DEVMODE*>(devmode.data())->dmPrivate.lpPDLType = language;
        ASSERT_EQ(SetPrinterDataW(m_hPrinter, const_cast<LPWSTR>(u"ZTORQ NT"), REG_BINARY, devmode.data(),
                                  static_cast<DWORD>(devmode.size())),
                  static_cast<DWORD>(ERROR_SUCCESS));
    }

    // The device sheet as the spooler shows it, the user doing what the script says; every failure of the
    // script is the test's own.
    static void DeviceSheet(HANDLE hPrinter, const std::string& script)
    {
        host::SetUserScript(script);
        EXPECT_TRUE(PrinterProperties(nullptr, hPrinter));
        for (const std::string& failure : host::UserScriptFailures())
            ADD_FAILURE() << failure;
        host::ClearUserScript();
    }

    // The job printed alone, its file removed again.
    static std::string Alone(const std::vector<BYTE>& devmode, const WCHAR* documentName)
    {
        const SampleJob job = PrintSampleDocument(kPrinterName, devmode, kPages, documentName);
        EXPECT_TRUE(job.printed && job.drawn) << job.failure;
        std::string bytes = job.printed ? host::ReadJobFile(job.jobFile) : std::string();
        RemoveJobFiles();
        return bytes;
    }

    static void RemoveJobFiles()
    {
        for (const auto& file : host::JobFiles(kPrinterName))
            std::filesystem::remove(file);
    }

    // Once every job has ended: nothing but their files, no temporary file, no global memory, and no more heap
    // than there was when the count began (the sanitizer's leak checker does not run under the emulator, and a
    // block kept reachable is no leak to it).
    void ExpectNothingLeft(size_t jobFiles)
    {
        EXPECT_EQ(host::JobFiles(kPrinterName).size(), jobFiles);
        EXPECT_EQ(JobTempFiles(), std::vector<std::string>{});
        RemoveJobFiles();
        EXPECT_EQ(host::LiveGlobalBlocks(), m_live) << "global memory left behind";
        EXPECT_EQ(m_heap.Kept(), "");
    }

    unsigned m_live = 0;
    HeapLeft m_heap;
};

TEST_F(SideBySide, TwoPlainJobsPrintAsTheyPrintAlone)
{
    const std::vector<BYTE> devmode = PlainDevmode();
    ASSERT_FALSE(devmode.empty());
    const std::string first = Alone(devmode, u"First");
    const std::string second = Alone(devmode, u"Second");
    CountHeapFromHere();
    {
        SteppedJob a(devmode, u"First");
        SteppedJob b(devmode, u"Second");
        Interleave(a, b);
        EXPECT_TRUE(a.Bytes() == first) << "the first job";
        EXPECT_TRUE(b.Bytes() == second) << "the second job";
    }
    ExpectNothingLeft(2);
}

// A job that drops blank sheets holds each sheet back in its capture file ("eco*.tmp" in the user's temporary
// folder), which the printer's record of temporary files names from the job's start on. A plain job starts and
// ends while it runs, once before its first page and once between its pages; every job's start and end delete
// the recorded files they can open for writing. Each job prints as it prints alone, the capture file and its
// entry outlive the plain job, and once both jobs have ended neither is left.
TEST_F(SideBySide, ABlankDroppingJobKeepsItsCaptureFileWhileAPlainJobStartsAndEnds)
{
    // Asking the driver for a job's devmode stores the printer's, which is then set to PCL: blank sheets are
    // dropped only in a language other than VQPDL.
    ASSERT_FALSE(PlainDevmode().empty());
    ASSERT_NO_FATAL_FAILURE(StoreLanguage(kPclLanguage));
    const std::vector<BYTE> plain = PlainDevmode();
    ASSERT_EQ(plain.size(), sizeof(DRIVER_DEVMODE));
    std::vector<BYTE> dropping = plain;
    reinterpret_cast<DRIVER_DEVMODE*>(dropping.data())->dmPrivate.env.PaperLess_Check = 1;
    const std::string droppingAlone = Alone(dropping, u"Sparse");
    const std::string plainAlone = Alone(plain, u"Plain");

    struct Case {
        const char* name;
        int pagesBefore;   // the dropping job's pages before the plain job starts
    };
    const Case cases[] = {
        {"before its first page", 0},
        {"between its pages", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CountHeapFromHere();
        {
            SteppedJob droppingJob(dropping, u"Sparse");
            SteppedJob plainJob(plain, u"Plain");
            droppingJob.Start();
            const std::vector<std::string> capture = TempFolderFiles({"eco"});
            ASSERT_EQ(capture.size(), 1u) << "the job's capture file";
            EXPECT_EQ(RecordedTempFiles(kPrinterName), capture) << "recorded as it is named";
            for (int page = 0; page < c.pagesBefore; ++page)
                droppingJob.Page();
            plainJob.Start();
            EXPECT_EQ(TempFolderFiles({"eco"}), capture) << "the plain job's start leaves the capture file";
            EXPECT_EQ(RecordedTempFiles(kPrinterName), capture) << "and its entry";
            for (int page = 0; page < kPages; ++page)
                plainJob.Page();
            plainJob.End();
            EXPECT_EQ(TempFolderFiles({"eco"}), capture) << "the plain job's end leaves the capture file";
            EXPECT_EQ(RecordedTempFiles(kPrinterName), capture) << "and its entry";
            for (int page = c.pagesBefore; page < kPages; ++page)
                droppingJob.Page();
            droppingJob.End();
            EXPECT_TRUE(droppingJob.Bytes() == droppingAlone) << "the dropping job is not as it prints alone";
            EXPECT_TRUE(plainJob.Bytes() == plainAlone) << "the plain job is not as it prints alone";
        }
        EXPECT_EQ(RecordedTempFiles(kPrinterName), std::vector<std::string>{}) << "no entry is left";
        ExpectNothingLeft(2);
    }
}

// The device sheet's choice of output unit, then OK: what it stores when nothing else runs.
constexpr const char* kFinisherScript = "sheet\n  pick 804 \"Finisher\"\n  click 1\n";

// A job on the printer's own settings starts while its devmode says PCL. By the time the device sheet opens the
// printer has none stored, so the sheet stores a devmode of its own, in the language a new devmode has: the job
// prints its first page while the sheet is shown, its second after the OK. The job prints as it prints alone,
// and the sheet stores what it stores alone.
TEST_F(SideBySide, AJobKeepsItsSettingsWhileTheDeviceSheetStoresThePrintersDevmode)
{
    ForgetStoredDevmode();
    DeviceSheet(m_hPrinter, kFinisherScript);
    const std::vector<BYTE> stored = StoredDevmode();
    ASSERT_EQ(stored.size(), sizeof(DRIVER_DEVMODE));
    ASSERT_NE(LanguageOf(stored), kPclLanguage) << "the sheet stores another language than the job starts on";
    ASSERT_NO_FATAL_FAILURE(StoreLanguage(kPclLanguage));
    const std::string alone = Alone({}, u"Report");
    CountHeapFromHere();
    {
        SteppedJob job({}, u"Report");
        job.Start();
        ForgetStoredDevmode();
        host::OnWindowShown([&job](HWND, const std::string& name) {
            if (name == "sheet")
                job.Page();
        });
        DeviceSheet(m_hPrinter, kFinisherScript);
        host::OnWindowShown(nullptr);
        job.Page();
        job.End();
        EXPECT_TRUE(job.Bytes() == alone) << "the job is not as it prints alone";
    }
    EXPECT_TRUE(StoredDevmode() == stored) << "the sheet's OK stores what it stores alone";
    ExpectNothingLeft(1);
}

// The second sheet opens while the first is shown, and is OK'd first; the first one's OK is the last, and what
// it stores is what it stores alone.
TEST_F(SideBySide, OfTwoDeviceSheetsTheLastOKStoresItsDevmodeWhole)
{
    DeviceSheet(m_hPrinter, kFinisherScript);
    const std::vector<BYTE> finisher = StoredDevmode();
    ASSERT_EQ(finisher.size(), sizeof(DRIVER_DEVMODE));
    ForgetStoredDevmode();
    DeviceSheet(m_hPrinter, "sheet\n  pick 804 #0\n  click 1\n");
    ASSERT_FALSE(StoredDevmode() == finisher) << "the two choices store different devmodes";
    ForgetStoredDevmode();

    HANDLE hSecond = nullptr;
    PRINTER_DEFAULTSW defaults = {nullptr, nullptr, PRINTER_ALL_ACCESS};
    ASSERT_TRUE(OpenPrinterW(const_cast<LPWSTR>(kPrinterName), &hSecond, &defaults));
    bool opened = false;
    host::OnWindowShown([&](HWND, const std::string& name) {
        if (name != "sheet" || opened)
            return;
        opened = true;
        EXPECT_TRUE(PrinterProperties(nullptr, hSecond));
    });
    // The first sheet's lines; the second sheet, shown before the first one's steps, picks no output unit.
    DeviceSheet(m_hPrinter, "sheet\n"
                            "  sheet\n"
                            "    pick 804 #0\n"
                            "    click 1\n"
                            "  pick 804 \"Finisher\"\n"
                            "  click 1\n");
    host::OnWindowShown(nullptr);
    ClosePrinter(hSecond);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(StoredDevmode() == finisher) << "the last OK wins, whole";
    ExpectNothingLeft(0);
}

// The document sheet on the printer's own settings, the user doing what the script says: its answer and the
// devmode it hands out; every failure of the script is the test's own.
LONG DocumentSheet(HANDLE hPrinter, const std::string& script, std::vector<BYTE>& out)
{
    out.assign(sizeof(DRIVER_DEVMODE), 0);
    host::SetUserScript(script);
    const LONG answer = DocumentPropertiesW(nullptr, hPrinter, const_cast<LPWSTR>(u"QN-804C"),
                                            reinterpret_cast<PDEVMODEW>(out.data()), nullptr,
                                            DM_IN_PROMPT | DM_OUT_BUFFER);
    for (const std::string& failure : host::UserScriptFailures())
        ADD_FAILURE() << failure;
    host::ClearUserScript();
    return answer;
}

// The setup page's library menu: the save command's dialog names the settings "Report"; the recall command's
// dialog takes the first stored settings that come with the driver.
constexpr const char* kSaveLines = "  click 170\n"
                                   "    menu 100\n"
                                   "      command 2582\n"
                                   "  dialog 2500\n"
                                   "    type 2505 \"Report\"\n"
                                   "    click 1\n";
constexpr const char* kRecallLines = "  click 170\n"
                                     "    menu 100\n"
                                     "      command 2583\n"
                                     "  dialog 2520\n"
                                     "    pick 2523 #0\n"
                                     "    click 1\n";

std::string SheetScript(const std::string& lines)
{
    return "sheet\n" + lines + "  click 1\n";
}

// A job on the printer's own settings starts while its devmode says PCL, and prints its first page. Then a
// document sheet opens: the printer has no devmode stored by then, so the sheet writes the one it builds
// ("ZTORQ NT"), in the language a new devmode has; the job prints its second page while the sheet is shown, and
// the sheet is OK'd before the job ends. The job prints as it prints alone, and the sheet stores and hands out
// what it does alone.
TEST_F(SideBySide, AJobKeepsItsSettingsWhileADocumentSheetWritesThePrintersDevmode)
{
    ForgetStoredDevmode();
    std::vector<BYTE> sheetAlone;
    ASSERT_EQ(DocumentSheet(m_hPrinter, SheetScript(""), sheetAlone), IDOK);
    const std::vector<BYTE> stored = StoredDevmode();
    ASSERT_EQ(stored.size(), sizeof(DRIVER_DEVMODE)) << "the sheet writes the printer's devmode";
    ASSERT_NE(LanguageOf(stored), kPclLanguage) << "the sheet writes another language than the job starts on";
    ASSERT_NO_FATAL_FAILURE(StoreLanguage(kPclLanguage));
    const std::string alone = Alone({}, u"Report");
    CountHeapFromHere();
    {
        SteppedJob job({}, u"Report");
        job.Start();
        job.Page();
        ForgetStoredDevmode();
        host::OnWindowShown([&job](HWND, const std::string& name) {
            if (name == "sheet")
                job.Page();
        });
        std::vector<BYTE> out;
        EXPECT_EQ(DocumentSheet(m_hPrinter, SheetScript(""), out), IDOK);
        host::OnWindowShown(nullptr);
        job.End();
        EXPECT_TRUE(job.Bytes() == alone) << "the job is not as it prints alone";
        EXPECT_TRUE(out == sheetAlone) << "the sheet hands out what it does alone";
    }
    EXPECT_TRUE(StoredDevmode() == stored) << "the sheet stores what it stores alone";
    ExpectNothingLeft(1);
}

// The settings library as stored: the user's profile key, and the names of the user's saved files.
std::string StoredLibrary()
{
    WCHAR path[kRegPathChars] = {};
    BuildPrinterRegPath(path, kRegPathChars, u"QN-804C", u"QN_UIPROFILE", nullptr);
    std::string text = SortedRegistryDump(HKEY_CURRENT_USER, path);
    std::error_code ec;
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(host::MapWindowsPath(u"C:\\"), ec))
        if (entry.path().extension() == ".zsf")
            files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    for (const std::string& file : files)
        text += "file " + file + '\n';
    return text;
}

// One sheet saves its settings in the library while another recalls stored settings from it, the one sheet
// opened and OK'd while the other's save or recall dialog is open, in both orders. Each does what it does alone: the recalling sheet
// hands out the recalled devmode, and the library holds the saved entry whole, next to every entry it had.
TEST_F(SideBySide, ASaveFromOneSheetWhileAnotherRecallsKeepsBothWhole)
{
    std::vector<BYTE> plain;
    ASSERT_EQ(DocumentSheet(m_hPrinter, SheetScript(""), plain), IDOK);
    std::vector<BYTE> recalled;
    ASSERT_EQ(DocumentSheet(m_hPrinter, SheetScript(kRecallLines), recalled), IDOK);
    ASSERT_FALSE(recalled == plain) << "the recall changes settings";
    const std::string untouched = StoredLibrary();
    std::vector<BYTE> saving;
    ASSERT_EQ(DocumentSheet(m_hPrinter, SheetScript(kSaveLines), saving), IDOK);
    const std::string saved = StoredLibrary();
    ASSERT_NE(saved, untouched) << "the save stores an entry";

    struct Case {
        const char* name;
        const char* outerLines;   // the sheet open first
        const char* shownAt;      // where in it the other sheet opens
        const char* innerLines;
        bool outerSaves;
    };
    const Case cases[] = {
        {"a recall while the save dialog is open", kSaveLines, "dialog 2500", kRecallLines, true},
        {"a save while the recall dialog is open", kRecallLines, "dialog 2520", kSaveLines, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        ASSERT_FALSE(HasFatalFailure());
        HANDLE hSecond = nullptr;
        PRINTER_DEFAULTSW defaults = {nullptr, nullptr, PRINTER_ALL_ACCESS};
        ASSERT_TRUE(OpenPrinterW(const_cast<LPWSTR>(kPrinterName), &hSecond, &defaults));
        bool opened = false;
        std::vector<BYTE> inner;
        LONG innerAnswer = 0;
        host::OnWindowShown([&](HWND, const std::string& name) {
            if (name != c.shownAt || opened)
                return;
            opened = true;
            inner.assign(sizeof(DRIVER_DEVMODE), 0);
            innerAnswer = DocumentPropertiesW(nullptr, hSecond, const_cast<LPWSTR>(kPrinterName),
                                              reinterpret_cast<PDEVMODEW>(inner.data()), nullptr,
                                              DM_IN_PROMPT | DM_OUT_BUFFER);
        });
        std::vector<BYTE> outer;
        // The outer sheet's script holds the inner one's lines where the inner sheet is shown.
        std::string outerLines = c.outerLines;
        const std::string at = std::string(c.shownAt) + "\n";
        const std::size_t where = outerLines.find(at);
        ASSERT_NE(where, std::string::npos);
        const std::size_t depth = outerLines.rfind('\n', where) == std::string::npos
                                      ? where
                                      : where - outerLines.rfind('\n', where) - 1;
        std::string indented;
        std::istringstream lines(SheetScript(c.innerLines));
        for (std::string line; std::getline(lines, line);)
            indented += std::string(depth + 2, ' ') + line + '\n';
        outerLines.insert(where + at.size(), indented);
        const LONG outerAnswer = DocumentSheet(m_hPrinter, SheetScript(outerLines), outer);
        host::OnWindowShown(nullptr);
        ClosePrinter(hSecond);
        EXPECT_TRUE(opened);
        EXPECT_EQ(outerAnswer, IDOK);
        EXPECT_EQ(innerAnswer, IDOK);
        const std::vector<BYTE>& recalling = c.outerSaves ? inner : outer;
        EXPECT_TRUE(recalling == recalled) << "the recalling sheet hands out what it recalls alone";
        EXPECT_EQ(StoredLibrary(), saved) << "the library holds the saved entry whole, and every other";
        ExpectNothingLeft(0);
    }
}

} // namespace
