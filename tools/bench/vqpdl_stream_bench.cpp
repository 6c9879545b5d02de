// vqpdl_stream_bench.cpp - pushes a large synthetic job (short command lines and 64 KB image blocks) through
// PdlPrintf and PdlWrite, the engine's packets and the output stream into a spooler job file, and writes the
// same bytes with a plain buffered fwrite; prints both rates and their ratio, and under qemu's user-mode emulator
// the guest instructions of both (instruction_count.h), whose ratio does not move with the machine's load.
//
//     vqpdl_stream_bench [megabytes]     (default 256; at least 200 for a figure worth quoting)
#include "customnt/vqddigfx/enable_pdev.h"
#include "customnt/vqddigfx/output_stream.h"
#include "customnt/vqddigfx/page_dispatch.h"
#include "host/instructions.h"
#include "host/printers.h"
#include "host/world.h"
#include "bench_args.h"
#include "instruction_count.h"
#include "pdl/vxcmn/streamnt.h"
#include "pdl/vxcmn/vqpdlnt/job_control.h"
#include "settings/devmode/devmode_defaults.h"
#include "settings/devmode/devmode_validate.h"
#include "win/winspool.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Measures the driver's output path against a plain buffered fwrite writing the same bytes. main
// builds a default, validated devmode and a PDEV for the installed printer, opens a spooler
// document, and writes repeated groups until the byte count reaches the target: kLinesPerBlock
// short lines from LineAt, then one kBlockSize image block framed by an "imt" header and "!>;\n".
// The plain side writes the page's set-up bytes and the same groups with FormatLine. The two files
// are then compared byte for byte, and the timings and guest instruction counts are printed as
// rates and ratios.
constexpr size_t kBlockSize = 65536;
constexpr int kLinesPerBlock = 64;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The arguments of the i-th short line: a rectangle, a colour or a move, as drawing code writes them.
struct Line {
    int kind;
    int a, b, c, d;
};

// Depends on i alone, so both sides get the same sequence by counting from 0. For example, i = 5
// gives kind 5 % 3 = 2, a = 5, b = 35, c = 6 and d = 6, which prints as "mta 5 35;\n".
Line LineAt(size_t i)
{
    const int n = static_cast<int>(i);
    return Line{n % 3, n % 4961, (n * 7) % 7016, n % 613 + 1, n % 97 + 1};
}

// The result counts toward the driver side's running total, written.
int PrintLine(PDEV* pdev, const Line& line)
{
    switch (line.kind) {
    case 0:
        return PdlPrintf(pdev, "rct %d %d %d %d;\n", line.a, line.b, line.c, line.d);
    case 1:
        // a stays below 4961, so a * 4099 stays below about 20.4 million and fits an int; d % 11
        // gives 0 to 10.
        return PdlPrintf(pdev, "brc %d #%X;\n", line.d % 11, line.a * 4099);
    default:
        return PdlPrintf(pdev, "mta %d %d;\n", line.a, line.b);
    }
}

// Formats into a 256-byte buffer, and returns the length that snprintf reports, which the caller
// passes to fwrite.
int FormatLine(char* buffer, const Line& line)
{
    switch (line.kind) {
    case 0:
        return std::snprintf(buffer, 256, "rct %d %d %d %d;\n", line.a, line.b, line.c, line.d);
    case 1:
        return std::snprintf(buffer, 256, "brc %d #%02X;\n", line.d % 11, line.a * 4099);
    default:
        return std::snprintf(buffer, 256, "mta %d %d;\n", line.a, line.b);
    }
}

// Reads both files in 1 MiB chunks and stops at the first chunk whose length or bytes differ. A
// file that cannot be opened makes the result false.
bool SameContents(const std::filesystem::path& a, const std::filesystem::path& b)
{
    std::FILE* fa = std::fopen(a.string().c_str(), "rb");
    std::FILE* fb = std::fopen(b.string().c_str(), "rb");
    bool same = fa != nullptr && fb != nullptr;
    std::vector<char> bufferA(1 << 20);
    std::vector<char> bufferB(1 << 20);
    while (same) {
        const size_t na = std::fread(bufferA.data(), 1, bufferA.size(), fa);
        const size_t nb = std::fread(bufferB.data(), 1, bufferB.size(), fb);
        same = na == nb && std::equal(bufferA.begin(), bufferA.begin() + static_cast<long>(na), bufferB.begin());
        // The loop ends only once the first file is exhausted; by then the check above has
        // required the second to be exhausted too.
        if (na == 0)
            break;
    }
    if (fa != nullptr)
        std::fclose(fa);
    if (fb != nullptr)
        std::fclose(fb);
    return same;
}

} // namespace

constexpr const char* kUsage =
    "usage: vqpdl_stream_bench [megabytes]\n"
    "  megabytes   the job's size (default 256; at least 200 for a figure worth quoting)\n";

int main(int argc, char** argv)
{
    if (AsksForHelp(argc, argv)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    long megabytes = 256;
    // More than one argument is refused, and the second one is reported. The 2047 ceiling keeps
    // target below 2 GiB, which fits a 32-bit size_t.
    if (argc > 2 || (argc == 2 && !ReadCount(argv[1], 2047, megabytes)))
        return RefuseArgument("vqpdl_stream_bench", argv[argc > 2 ? 2 : 1], "one size in megabytes, 1 to 2047");
    StartAgainWithInstructionCount(argv);
    const size_t target = static_cast<size_t>(megabytes) * 1024 * 1024;
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "qn_bench_world";
    // The world is cleared before it is created, so job files left by an earlier run cannot be
    // picked up by JobFiles.
    std::filesystem::remove_all(root);
    host::CreateWorld(root);
    host::InstallPrinter();

    HANDLE hPrinter = nullptr;
    PRINTER_DEFAULTSW defaults = {nullptr, nullptr, PRINTER_ALL_ACCESS};
    if (!OpenPrinterW(const_cast<LPWSTR>(u"QN-804C"), &hPrinter, &defaults)) {
        std::fprintf(stderr, "cannot open the printer\n");
        return 1;
    }
    DRIVER_DEVMODE dm = {};
    RES_MODULE_CELL* pCell = OpenResModule();
    BuildDefaultDevmodeGfx(pCell, &dm, u"QN-804C");
    ValidateDevmode(pCell, &dm, hPrinter);
    CloseResModule(pCell);
    GDIINFO gdiInfo;
    DEVINFO devInfo;
    auto* pdev = reinterpret_cast<PDEV*>(EnablePDEVImpl(&dm.dmPublic, nullptr, 0, nullptr, sizeof gdiInfo,
                                                        reinterpret_cast<ULONG*>(&gdiInfo), sizeof devInfo,
                                                        &devInfo, nullptr, const_cast<LPWSTR>(u"QN-804C"),
                                                        hPrinter));
    if (pdev == nullptr) {
        std::fprintf(stderr, "DrvEnablePDEV failed\n");
        return 1;
    }
    SURFOBJ surface = {};
    surface.dhpdev = reinterpret_cast<DHPDEV>(pdev);
    std::vector<char> block(kBlockSize);
    // A fixed byte pattern, so the two sides write the same image data.
    for (size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<char>(i * 31 + 7);

    // The driver's path: one document, one page, everything the writer is given reaching the job file.
    DOC_INFO_1W docInfo = {const_cast<LPWSTR>(u"Bench"), nullptr, nullptr};
    StartDocPrinterW(hPrinter, 1, reinterpret_cast<LPBYTE>(&docInfo));
    const long long driverStartInstructions = host::GuestInstructions();
    const Clock::time_point driverStart = Clock::now();
    EngineStartDoc(&surface, const_cast<LPWSTR>(u"Bench"), 1);
    PdlSuppressJobFraming(pdev);   // no job header or sheet eject: both sides write exactly the same bytes
    EngineStartPage(&surface);
    // The page's set-up goes out first; the plain side writes the same bytes before its own lines.
    FlushOutput(pdev);
    // The newest job file is taken as this document's. Its contents so far are the set-up bytes,
    // and written starts from their size so that both sides aim at the same total.
    const std::vector<std::filesystem::path> openJobs = host::JobFiles(u"QN-804C");
    const std::string setup = openJobs.empty() ? std::string() : host::ReadJobFile(openJobs.back());
    size_t written = setup.size();
    size_t lines = 0;
    // The test runs only between whole groups, so written can pass target by up to one group: 64
    // lines plus 65,536 bytes plus the framing.
    while (written < target) {
        for (int i = 0; i < kLinesPerBlock; ++i)
            written += static_cast<size_t>(PrintLine(pdev, LineAt(lines++)));
        // With these arguments the header is 20 bytes, the length the plain side writes literally.
        written += static_cast<size_t>(PdlPrintf(pdev, "imt 8 %d %d %d %d <!", 256, 256, 0, 0));
        // PdlWrite's result is not counted; the block's size is added on the next line instead.
        PdlWrite(pdev, block.data(), static_cast<DWORD>(block.size()));
        written += block.size() + static_cast<size_t>(PdlPrintf(pdev, "!>;\n"));
    }
    EngineSendPage(&surface);
    // The document is ended in the engine before the spooler's document, and both steps fall
    // inside the driver's timing.
    const BOOL ended = EngineEndDoc(&surface, 0);
    EndDocPrinter(hPrinter);
    const double driverSeconds = Seconds(driverStart);
    const long long driverInstructions = host::GuestInstructions() - driverStartInstructions;
    const auto jobs = host::JobFiles(u"QN-804C");
    // Stays 0 when no job file exists, which makes the comparison below fail.
    const uintmax_t jobBytes = jobs.empty() ? 0 : std::filesystem::file_size(jobs.back());

    // The same bytes through a plain buffered fwrite.
    const std::filesystem::path plainPath = root / "plain.bin";
    const long long plainStartInstructions = host::GuestInstructions();
    std::FILE* plain = std::fopen(plainPath.string().c_str(), "wb");
    const Clock::time_point plainStart = Clock::now();
    char line[256];
    size_t plainWritten = std::fwrite(setup.data(), 1, setup.size(), plain);
    // n restarts at 0, so LineAt replays the driver side's lines in order. The loop runs whole
    // groups until the plain total reaches the driver's total.
    for (size_t n = 0; plainWritten < written;) {
        for (int i = 0; i < kLinesPerBlock; ++i)
            plainWritten += std::fwrite(line, 1, static_cast<size_t>(FormatLine(line, LineAt(n++))), plain);
        plainWritten += std::fwrite("imt 8 256 256 0 0 <!", 1, 20, plain);
        plainWritten += std::fwrite(block.data(), 1, block.size(), plain);
        plainWritten += std::fwrite("!>;\n", 1, 4, plain);
    }
    std::fclose(plain);
    const double plainSeconds = Seconds(plainStart);
    const long long plainInstructions = host::GuestInstructions() - plainStartInstructions;
    const uintmax_t plainBytes = std::filesystem::file_size(plainPath);

    // Sizes are compared first, and contents are read only when the sizes match and a job file
    // exists.
    const bool same = jobBytes == plainBytes && !jobs.empty() && SameContents(jobs.back(), plainPath);
    const double mb = static_cast<double>(written) / (1024.0 * 1024.0);
    std::printf("bytes          driver %ju (job file), plain %ju, %s, ended %s\n", jobBytes, plainBytes,
                same ? "the same" : "DIFFERENT", ended ? "ok" : "FAILED");
    std::printf("driver stream  %8.1f MB in %6.3f s = %8.1f MB/s\n", mb, driverSeconds, mb / driverSeconds);
    std::printf("plain fwrite   %8.1f MB in %6.3f s = %8.1f MB/s\n", mb, plainSeconds, mb / plainSeconds);
    // Equals plainSeconds / driverSeconds, so a value above 1 means the driver was faster. For
    // example, 2 s for the driver and 1 s for plain gives 0.50.
    std::printf("ratio          driver / plain = %.2f\n", (mb / driverSeconds) / (mb / plainSeconds));
    // GuestInstructions is negative outside the emulator, and then no instruction figures are
    // printed.
    if (driverStartInstructions >= 0) {
        std::printf("driver stream  %8.1f MB in %8.1f M guest instructions = %6.2f instructions a byte\n", mb,
                    driverInstructions / 1e6, static_cast<double>(driverInstructions) / static_cast<double>(written));
        std::printf("plain fwrite   %8.1f MB in %8.1f M guest instructions = %6.2f instructions a byte\n", mb,
                    plainInstructions / 1e6, static_cast<double>(plainInstructions) / static_cast<double>(written));
        // Plain over driver, the same orientation as the rate ratio: 300 M driver and 100 M plain
        // instructions give 0.33.
        std::printf("ratio          by instructions, driver / plain = %.2f\n",
                    static_cast<double>(plainInstructions) / static_cast<double>(driverInstructions));
    }

    DisablePDEVImpl(reinterpret_cast<DHPDEV>(pdev));
    ClosePrinter(hPrinter);
    std::filesystem::remove_all(root);
    // Succeeds only when the files match and EngineEndDoc reported success.
    return same && ended ? 0 : 1;
}
