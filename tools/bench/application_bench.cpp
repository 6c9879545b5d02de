// application_bench.cpp - a plain Win32 application printing a ten-page report, timed as its writer would time
// it: QueryPerformanceCounter from CreateDCW to DeleteDC. Each A4 page holds forty lines of text, twenty outlined
// shapes, a Bézier path filled and stroked, and a 1200 x 900 24-bit photograph. Only the world's set-up and the
// graphics module's share of the time come from the host; the printing is Windows calls alone. Under qemu's
// user-mode emulator the report gives the guest instructions of each part beside its time (instruction_count.h):
// the times move with the machine's load, the counts do not.
//
//     application_bench [--profile] [--job FILE] [--one-page] [runs]
//         runs        how many times the report is printed (default 3); the fastest run's times are reported,
//                     and the instructions of the run that took fewest
//         --one-page  prints instead the small job a fuzz harness prints for each input (one page, a line of
//                     text), with the driver's modules and its resource library held loaded as a harness holds
//                     them: the fixed cost of a job, which bounds a harness's executions a second
//         --profile   samples every run and prints the functions that took the most time; built with
//                     -fno-omit-frame-pointer (a build tree of its own), also their time with their callees
//         --job FILE  keeps a copy of the last run's job, to compare the bytes a change prints
#include "host/gdi.h"
#include "host/instructions.h"
#include "host/printers.h"
#include "host/world.h"
#include "settings/strings/res_library.h"
#include "bench_args.h"
#include "instruction_count.h"
#include "sampling_profile.h"
#include "win/windows.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr const WCHAR* kPrinter = u"QN-804C";
constexpr int kPages = 10;
constexpr int kLinesPerPage = 40;    // a heading and 39 lines of body text
constexpr int kShapesPerPage = 20;
constexpr int kPhotoWidth = 1200;
constexpr int kPhotoHeight = 900;

// The parts of the printing the report times apart: those of a page, summed over the pages, and the document's.
enum Part { kStartPage, kText, kShapes, kCurve, kPhotograph, kEndPage, kDocument, kPartCount };
constexpr const char* kPartNames[kPartCount] = {"StartPage", "text", "shapes", "curve", "photograph", "EndPage",
                                                "CreateDCW, StartDocW, EndDoc, DeleteDC"};

// Adds the time, and the guest instructions where they are counted, since the last mark to a part.
class PartClock {
public:
    PartClock()
    {
        QueryPerformanceFrequency(&m_frequency);
        m_lastInstructions = host::GuestInstructions();
        QueryPerformanceCounter(&m_last);
    }

    void Mark(Part part)
    {
        LARGE_INTEGER now;
        QueryPerformanceCounter(&now);
        const long long count = host::GuestInstructions();
        seconds[part] += static_cast<double>(now.QuadPart - m_last.QuadPart) / static_cast<double>(m_frequency.QuadPart);
        instructions[part] += count - m_lastInstructions;
        m_last = now;
        m_lastInstructions = count;
    }

    double seconds[kPartCount] = {};
    long long instructions[kPartCount] = {};   // meaningless where host::GuestInstructions() is -1

private:
    LARGE_INTEGER m_frequency, m_last;
    long long m_lastInstructions;
};

struct Photograph {
    BITMAPINFO info = {};
    std::vector<BYTE> bits;
};

// Smooth colour gradients with a little grain, bottom-up rows of whole 32-bit words, as a scanned picture is.
Photograph MakePhotograph()
{
    Photograph photo;
    const int rowBytes = (kPhotoWidth * 3 + 3) / 4 * 4;
    photo.bits.resize(static_cast<size_t>(rowBytes) * kPhotoHeight);
    unsigned grain = 2024;
    for (int y = 0; y < kPhotoHeight; ++y) {
        BYTE* row = photo.bits.data() + static_cast<size_t>(y) * rowBytes;
        for (int x = 0; x < kPhotoWidth; ++x) {
            grain = grain * 1103515245u + 12345u;
            const int noise = static_cast<int>((grain >> 16) % 13) - 6;
            row[3 * x + 0] = static_cast<BYTE>(std::clamp(255 * x / kPhotoWidth + noise, 0, 255));
            const int diagonal = 255 * (x + y) / (kPhotoWidth + kPhotoHeight);
            row[3 * x + 1] = static_cast<BYTE>(std::clamp(diagonal + noise, 0, 255));
            row[3 * x + 2] = static_cast<BYTE>(std::clamp(255 * y / kPhotoHeight + noise, 0, 255));
        }
    }
    photo.info.bmiHeader.biSize = sizeof photo.info.bmiHeader;
    photo.info.bmiHeader.biWidth = kPhotoWidth;
    photo.info.bmiHeader.biHeight = kPhotoHeight;
    photo.info.bmiHeader.biPlanes = 1;
    photo.info.bmiHeader.biBitCount = 24;
    photo.info.bmiHeader.biCompression = BI_RGB;
    return photo;
}

// One page of the report, laid out in device units from the page's own size and resolution.
bool PrintPage(HDC hdc, int page, HFONT heading, HFONT body, const Photograph& photo, PartClock& clock)
{
    const int dpi = GetDeviceCaps(hdc, LOGPIXELSY);
    const int width = GetDeviceCaps(hdc, HORZRES);
    const int margin = dpi / 2;
    const int lineHeight = dpi * 12 / 72;   // 12-point lines of 10-point text
    clock.Mark(kDocument);
    bool ok = StartPage(hdc) > 0;
    clock.Mark(kStartPage);

    WCHAR line[128];
    SetBkMode(hdc, TRANSPARENT);
    HGDIOBJ oldFont = SelectObject(hdc, heading);
    const int headingLength = wsprintfW(line, u"Quarterly report - page %d of %d", page + 1, kPages);
    ok = TextOutW(hdc, margin, margin, line, headingLength) && ok;
    SelectObject(hdc, body);
    for (int i = 0; i + 1 < kLinesPerPage; ++i) {
        const int length =
            wsprintfW(line, u"%3d. The quick brown fox jumps over the lazy dog; item %05d costs %d.%02d",
                      i + 1, page * kLinesPerPage + i, 10 + i, (i * 37) % 100);
        ok = TextOutW(hdc, margin, margin + dpi / 2 + i * lineHeight, line, length) && ok;
    }
    SelectObject(hdc, oldFont);
    clock.Mark(kText);

    // Twenty outlined shapes in a row of boxes and circles under the text, and a rule between them.
    const int top = margin + dpi / 2 + kLinesPerPage * lineHeight + dpi / 4;
    const int cell = (width - 2 * margin) / 10;
    HPEN pen = CreatePen(PS_SOLID, dpi / 100, RGB(0, 0, 128));
    HGDIOBJ oldPen = SelectObject(hdc, pen);
    HGDIOBJ oldBrush = SelectObject(hdc, GetStockObject(NULL_BRUSH));
    for (int i = 0; i < kShapesPerPage; ++i) {
        const int left = margin + (i % 10) * cell;
        const int y = top + (i / 10) * cell;
        ok = (i % 2 == 0 ? Rectangle(hdc, left + 8, y + 8, left + cell - 8, y + cell - 8)
                         : Ellipse(hdc, left + 8, y + 8, left + cell - 8, y + cell - 8)) &&
             ok;
    }
    ok = MoveToEx(hdc, margin, top - dpi / 8, nullptr) && LineTo(hdc, width - margin, top - dpi / 8) && ok;
    clock.Mark(kShapes);

    // A wave filled in a light colour and stroked, as a chart's curve.
    const int waveTop = top + 2 * cell + dpi / 4;
    HBRUSH fill = CreateSolidBrush(RGB(200, 220, 255));
    SelectObject(hdc, fill);
    const POINT curve[] = {
        {margin + cell * 2, waveTop - dpi / 2}, {margin + cell * 3, waveTop + dpi / 2}, {margin + cell * 5, waveTop},
        {margin + cell * 6, waveTop - dpi / 2}, {margin + cell * 8, waveTop + dpi / 2}, {width - margin, waveTop},
    };
    ok = BeginPath(hdc) && MoveToEx(hdc, margin, waveTop, nullptr) &&
         PolyBezierTo(hdc, curve, static_cast<DWORD>(std::size(curve))) &&
         LineTo(hdc, width - margin, waveTop + dpi) && LineTo(hdc, margin, waveTop + dpi) && CloseFigure(hdc) &&
         EndPath(hdc) && StrokeAndFillPath(hdc) && ok;
    SelectObject(hdc, oldBrush);
    SelectObject(hdc, oldPen);
    DeleteObject(fill);
    DeleteObject(pen);
    clock.Mark(kCurve);

    // The photograph at 4 x 3 inches under the chart.
    const int photoTop = waveTop + dpi + dpi / 4;
    SetStretchBltMode(hdc, HALFTONE);
    ok = StretchDIBits(hdc, margin, photoTop, 4 * dpi, 3 * dpi, 0, 0, kPhotoWidth, kPhotoHeight, photo.bits.data(),
                       &photo.info, DIB_RGB_COLORS, SRCCOPY) == kPhotoHeight &&
         ok;
    clock.Mark(kPhotograph);
    ok = EndPage(hdc) > 0 && ok;
    clock.Mark(kEndPage);
    return ok;
}

struct Run {
    double seconds = 0;          // CreateDCW to DeleteDC
    double driverSeconds = 0;    // of that, inside the graphics module's hooks
    long long instructions = -1;          // guest instructions, CreateDCW to DeleteDC; -1 where not counted
    long long driverInstructions = -1;    // of that, inside the graphics module's hooks
    uintmax_t jobBytes = 0;
    double partSeconds[kPartCount] = {};
    long long partInstructions[kPartCount] = {};
    bool ok = false;
};

double Seconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to, const LARGE_INTEGER& frequency)
{
    return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

Run PrintReport(const Photograph& photo)
{
    Run run;
    LARGE_INTEGER frequency, start, end;
    QueryPerformanceFrequency(&frequency);
    host::ResetGraphicsModuleTime();
    const long long startInstructions = host::GuestInstructions();
    QueryPerformanceCounter(&start);
    PartClock clock;

    HDC hdc = CreateDCW(nullptr, kPrinter, nullptr, nullptr);
    if (hdc == nullptr)
        return run;
    const int dpi = GetDeviceCaps(hdc, LOGPIXELSY);
    HFONT heading = CreateFontW(-MulDiv(16, dpi, 72), 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET,
                                OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS,
                                u"Arial");
    HFONT body = CreateFontW(-MulDiv(10, dpi, 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_ROMAN,
                             u"Times New Roman");
    DOCINFOW di = {sizeof di, u"Quarterly report", nullptr, nullptr, 0};
    run.ok = heading != nullptr && body != nullptr && StartDocW(hdc, &di) > 0;
    for (int page = 0; run.ok && page < kPages; ++page)
        run.ok = PrintPage(hdc, page, heading, body, photo, clock);
    run.ok = EndDoc(hdc) > 0 && run.ok;
    DeleteDC(hdc);
    DeleteObject(heading);
    DeleteObject(body);

    clock.Mark(kDocument);
    QueryPerformanceCounter(&end);
    const long long endInstructions = host::GuestInstructions();
    std::copy(std::begin(clock.seconds), std::end(clock.seconds), run.partSeconds);
    std::copy(std::begin(clock.instructions), std::end(clock.instructions), run.partInstructions);
    run.seconds = Seconds(start, end, frequency);
    run.driverSeconds = static_cast<double>(host::GraphicsModuleTime().count()) / 1e9;
    if (startInstructions >= 0 && endInstructions >= 0) {
        run.instructions = endInstructions - startInstructions;
        run.driverInstructions = host::GraphicsModuleInstructions();
    }
    const auto jobs = host::JobFiles(kPrinter);
    if (jobs.empty())
        run.ok = false;
    else
        run.jobBytes = std::filesystem::file_size(jobs.back());
    return run;
}

// The calls of the small job a fuzz harness prints for each input, counted apart.
enum OnePageCall {
    kCallCreateDc, kCallStartDoc, kCallStartPage, kCallTextOut, kCallEndPage, kCallEndDoc, kCallDeleteDc,
    kOnePageCallCount
};
constexpr const char* kOnePageCallNames[kOnePageCallCount] = {"CreateDCW", "StartDocW", "StartPage", "TextOutW",
                                                              "EndPage",   "EndDoc",    "DeleteDC"};

struct OnePageRun {
    Run run;
    long long callInstructions[kOnePageCallCount] = {};   // meaningless where run.instructions is -1
};

// The small job a fuzz harness prints for each input: a device context with the printer's own settings, one
// page holding a line of text, the job file removed again.
OnePageRun PrintOnePage()
{
    OnePageRun result;
    Run& run = result.run;
    LARGE_INTEGER frequency, start, end;
    QueryPerformanceFrequency(&frequency);
    host::ResetGraphicsModuleTime();
    const long long startInstructions = host::GuestInstructions();
    long long last = startInstructions;
    const auto mark = [&](OnePageCall call) {
        const long long now = host::GuestInstructions();
        result.callInstructions[call] = now - last;
        last = now;
    };
    QueryPerformanceCounter(&start);
    HDC hdc = CreateDCW(nullptr, kPrinter, nullptr, nullptr);
    mark(kCallCreateDc);
    DOCINFOW di = {sizeof di, u"One page", nullptr, nullptr, 0};
    run.ok = hdc != nullptr;
    run.ok = run.ok && StartDocW(hdc, &di) > 0;
    mark(kCallStartDoc);
    run.ok = run.ok && StartPage(hdc) > 0;
    mark(kCallStartPage);
    run.ok = run.ok && TextOutW(hdc, 100, 100, u"AB", 2);
    mark(kCallTextOut);
    run.ok = run.ok && EndPage(hdc) > 0;
    mark(kCallEndPage);
    run.ok = run.ok && EndDoc(hdc) > 0;
    mark(kCallEndDoc);
    if (hdc != nullptr)
        DeleteDC(hdc);
    mark(kCallDeleteDc);
    QueryPerformanceCounter(&end);
    const long long endInstructions = host::GuestInstructions();
    run.seconds = Seconds(start, end, frequency);
    run.driverSeconds = static_cast<double>(host::GraphicsModuleTime().count()) / 1e9;
    if (startInstructions >= 0 && endInstructions >= 0) {
        run.instructions = endInstructions - startInstructions;
        run.driverInstructions = host::GraphicsModuleInstructions();
    }
    return result;
}

// The printer's graphics and interface modules, loaded once more so that they stay at one address while the
// profile runs: the printing loads and frees them with each device context, and a freed module's samples could
// not be named.
std::vector<HMODULE> PinDriverModules()
{
    std::vector<HMODULE> modules;
    HANDLE printer = nullptr;
    if (!OpenPrinterW(const_cast<WCHAR*>(kPrinter), &printer, nullptr))
        return modules;
    DWORD needed = 0;
    GetPrinterDriverW(printer, nullptr, 2, nullptr, 0, &needed);
    std::vector<BYTE> info(needed);
    if (needed != 0 && GetPrinterDriverW(printer, nullptr, 2, info.data(), needed, &needed)) {
        const auto* driver = reinterpret_cast<const DRIVER_INFO_2W*>(info.data());
        for (const WCHAR* path : {driver->pDriverPath, driver->pConfigFile})
            if (HMODULE module = LoadLibraryW(path))
                modules.push_back(module);
    }
    ClosePrinter(printer);
    return modules;
}

// Prints the one-page job runs times and reports its cost; keepJob, when named, gets the last job's copy.
int RunOnePageJobs(long runs, bool profile, const std::filesystem::path& keepJob)
{
    // Held as a fuzz harness holds them: its modules and the resource library stay loaded between inputs.
    std::vector<HMODULE> pinned = PinDriverModules();
    if (HMODULE library = LoadResLibrary())
        pinned.push_back(library);
    std::vector<Run> all;
    std::vector<OnePageRun> counted;
    std::error_code error;
    if (profile)
        StartSamplingProfile();
    for (long i = 0; i < runs; ++i) {
        counted.push_back(PrintOnePage());
        all.push_back(counted.back().run);
        const auto jobs = host::JobFiles(kPrinter);
        if (jobs.empty())
            all.back().ok = false;
        else
            all.back().jobBytes = std::filesystem::file_size(jobs.back(), error);
        if (!keepJob.empty() && i + 1 == runs && !jobs.empty())
            std::filesystem::copy_file(jobs.back(), keepJob, std::filesystem::copy_options::overwrite_existing, error);
        for (const auto& job : jobs)   // as the harness does: the next job does not find this one's file
            std::filesystem::remove(job, error);
    }
    if (profile)
        StopSamplingProfile(stdout, 40);
    for (const HMODULE module : pinned)
        FreeLibrary(module);
    bool ok = true;
    double seconds = 0;
    long long instructions = 0;
    for (const Run& run : all) {
        ok = ok && run.ok;
        seconds += run.seconds;
        instructions += run.instructions;
    }
    const Run fewest = *std::min_element(all.begin(), all.end(), [](const Run& a, const Run& b) {
        return a.instructions < b.instructions;
    });
    std::printf("one-page job (a line of text) with the modules held loaded, %ld runs\n", runs);
    std::printf("  CreateDCW to DeleteDC %8.3f ms a job on average%s\n", 1000.0 * seconds / runs, ok ? "" : "  FAILED");
    if (fewest.instructions >= 0) {
        std::printf("  guest instructions    %8.3f M a job on average, %.3f M the fewest\n",
                    instructions / 1e6 / runs, fewest.instructions / 1e6);
        std::printf("  graphics module       %7.1f%% of the instructions\n",
                    100.0 * static_cast<double>(fewest.driverInstructions) / static_cast<double>(fewest.instructions));
        std::printf("  of that, each call's fewest:\n");
        for (int call = 0; call < kOnePageCallCount; ++call) {
            long long least = -1;
            for (const OnePageRun& one : counted)
                if (least < 0 || one.callInstructions[call] < least)
                    least = one.callInstructions[call];
            std::printf("    %-10s %8.3f M instructions\n", kOnePageCallNames[call], least / 1e6);
        }
    }
    std::printf("  job                   %8.1f KB\n", fewest.jobBytes / 1e3);
    if (!keepJob.empty() && !std::filesystem::exists(keepJob, error)) {
        std::fprintf(stderr, "cannot keep the job as %s\n", keepJob.string().c_str());
        return 1;
    }
    return ok ? 0 : 1;
}

} // namespace

constexpr const char* kUsage =
    "usage: application_bench [--profile] [--job FILE] [--one-page] [runs]\n"
    "  runs        how many times the report is printed (default 3); the fastest run's times are reported\n"
    "  --profile   samples every run and prints the functions that took the most time\n"
    "  --job FILE  keeps a copy of the last run's job\n"
    "  --one-page  prints a fuzz harness's one-page job instead of the report\n";

int main(int argc, char** argv)
{
    if (AsksForHelp(argc, argv)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    long runs = 3;
    bool profile = false;
    bool onePage = false;
    std::filesystem::path keepJob;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--profile")
            profile = true;
        else if (std::string(argv[i]) == "--one-page")
            onePage = true;
        else if (std::string(argv[i]) == "--job" && i + 1 < argc)
            keepJob = argv[++i];
        else if (!ReadCount(argv[i], 1000, runs))
            return RefuseArgument("application_bench", argv[i], "--profile, --job FILE, --one-page and a count of runs, 1 to 1000");
    }
    StartAgainWithInstructionCount(argv);
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "qn_application_bench_world";
    std::filesystem::remove_all(root);
    host::CreateWorld(root);
    host::InstallPrinter();
    if (onePage) {
        const int status = RunOnePageJobs(runs, profile, keepJob);
        std::filesystem::remove_all(root);
        return status;
    }

    const Photograph photo = MakePhotograph();   // the application's picture is not the printing's work
    std::vector<Run> all;
    const std::vector<HMODULE> pinned = profile ? PinDriverModules() : std::vector<HMODULE>{};
    if (profile)
        StartSamplingProfile();
    for (int i = 0; i < runs; ++i)
        all.push_back(PrintReport(photo));
    if (profile)
        StopSamplingProfile(stdout, 40);
    for (const HMODULE module : pinned)
        FreeLibrary(module);
    const Run best = *std::min_element(all.begin(), all.end(),
                                       [](const Run& a, const Run& b) { return a.seconds < b.seconds; });
    const Run fewest = *std::min_element(all.begin(), all.end(), [](const Run& a, const Run& b) {
        return a.instructions < b.instructions;
    });
    const bool counted = fewest.instructions >= 0;
    std::printf("report of %d pages (%d text lines, %d shapes, a Bezier path, a %d x %d photograph a page)\n", kPages,
                kLinesPerPage, kShapesPerPage, kPhotoWidth, kPhotoHeight);
    std::printf("  CreateDCW to DeleteDC %8.3f s, %7.1f ms a page%s\n", best.seconds, 1000.0 * best.seconds / kPages,
                best.ok ? "" : "  FAILED");
    if (counted)
        std::printf("  guest instructions    %8.3f G,  %7.1f M a page\n", fewest.instructions / 1e9,
                    fewest.instructions / 1e6 / kPages);
    std::printf("  graphics module       %7.1f%% of the time\n", 100.0 * best.driverSeconds / best.seconds);
    if (counted)
        std::printf("  graphics module       %7.1f%% of the instructions\n",
                    100.0 * static_cast<double>(fewest.driverInstructions) / static_cast<double>(fewest.instructions));
    std::printf("  job                   %8.1f KB, %6.1f KB a page\n", best.jobBytes / 1e3,
                best.jobBytes / 1e3 / kPages);
    std::printf("  of that, a page's parts and the document's:\n");
    for (int part = 0; part < kPartCount; ++part) {
        std::printf("    %-38s %7.1f ms a page", kPartNames[part], 1000.0 * best.partSeconds[part] / kPages);
        if (counted)
            std::printf("  %8.2f M instructions a page", fewest.partInstructions[part] / 1e6 / kPages);
        std::printf("\n");
    }
    std::printf("(times of the fastest of %ld runs%s)\n", runs, counted ? ", instructions of the fewest" : "");
    if (!keepJob.empty()) {
        const auto jobs = host::JobFiles(kPrinter);
        std::error_code error;
        if (jobs.empty() ||
            !std::filesystem::copy_file(jobs.back(), keepJob, std::filesystem::copy_options::overwrite_existing,
                                        error)) {
            std::fprintf(stderr, "cannot keep the job as %s\n", keepJob.string().c_str());
            return 1;
        }
    }
    std::filesystem::remove_all(root);
    return best.ok ? 0 : 1;
}
