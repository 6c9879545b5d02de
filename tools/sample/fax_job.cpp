// fax_job.cpp - the sample fax: its phone-book file, its devmode fields and its transmissions.
#include "tools/sample/fax_job.h"
#include "ui/core/state/phone_book.h"
#include "win/windows.h"

#include <cstring>

namespace {

// A row's first text is the destination's number, its second the name.
constexpr DWORD kRows = kPhoneBookRows;
constexpr DWORD kRowBytes = kPhoneBookRowBytes;
constexpr DWORD kTextBytes = kPhoneBookTextBytes;
constexpr DWORD kFileBytes = kPhoneBookFileBytes;

constexpr char kNextJob[] = "\x1b%-12345X@PJL";

} // namespace

DWORD WriteSamplePhoneBook(const std::vector<SampleFaxDestination>& destinations)
{
    WCHAR folder[MAX_PATH] = {};
    WCHAR path[MAX_PATH] = {};
    const DWORD cchFolder = GetTempPathW(MAX_PATH, folder);
    if (cchFolder == 0 || cchFolder >= MAX_PATH)
        return 0;
    const UINT number = GetTempFileNameW(folder, u"zpb", 0, path);
    if (number == 0)
        return 0;
    std::vector<BYTE> book(kFileBytes, 0);
    const DWORD count = destinations.size() < kRows ? static_cast<DWORD>(destinations.size()) : kRows;
    std::memcpy(book.data(), &count, sizeof count);
    for (DWORD i = 0; i < count; ++i) {
        BYTE* row = book.data() + 4 + i * kRowBytes;
        destinations[i].number.copy(reinterpret_cast<char*>(row), kTextBytes - 1);
        destinations[i].name.copy(reinterpret_cast<char*>(row + kTextBytes), kTextBytes - 1);
    }
    const HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 0;
    DWORD written = 0;
    const bool whole = WriteFile(file, book.data(), kFileBytes, &written, nullptr) && written == kFileBytes;
    CloseHandle(file);
    if (!whole) {
        DeleteFileW(path);
        return 0;
    }
    return number;
}

void SetSampleFaxFields(DRIVER_DEVMODE& dm, DWORD phoneBookNumber, WORD destinations, BYTE grouping)
{
    DEVMODE_ENV_EXTRA& env = dm.dmPrivate.env;
    env.lpOutput = 1;
    env.CoverSheet = 1;
    env.phoneBookCount = destinations;
    env.phoneBookFileNumber = phoneBookNumber;
    env.FaxCover_ReceiveSetup = 1;
    env.FaxCover_ReceivePersonal = grouping;
    env.FaxCover_ReceiveName = 1;
    env.FaxCover_ReceiveFaxnum = 1;
    env.FaxCover_Date = 1;
    env.FaxCover_Pagenum = 1;
}

std::vector<std::string> SplitTransmissions(const std::string& job)
{
    std::vector<std::string> transmissions;
    std::size_t start = 0;
    for (;;) {
        const std::size_t next = job.find(kNextJob, start + 1);
        if (next == std::string::npos || start >= job.size()) {
            transmissions.push_back(job.substr(start));
            return transmissions;
        }
        transmissions.push_back(job.substr(start, next - start));
        start = next;
    }
}

std::string TransmissionFault(const JobLayout& layout, int pageCount, int pagesPerSheet)
{
    if (!layout.fault.empty())
        return "not well formed: " + layout.fault;
    if (!layout.closed)
        return "not well formed: it does not end with the closing UEL";
    const int perSheet = pagesPerSheet > 1 ? pagesPerSheet : 1;
    const int sheets = 1 + (pageCount + perSheet - 1) / perSheet;
    if (layout.sheets == sheets)
        return {};
    return "it has " + std::to_string(layout.sheets) + (layout.sheets == 1 ? " sheet" : " sheets") +
           " where its cover page and the document's " + std::to_string(pageCount) +
           (pageCount == 1 ? " page" : " pages") +
           (perSheet > 1 ? ", " + std::to_string(perSheet) + " a sheet," : std::string()) + " take " +
           std::to_string(sheets);
}
