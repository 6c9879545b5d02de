// fax_job_fuzz.cpp - what a fax job reads that another program may have left: the phone-book file the devmode
// names (of any size and content, its count and texts included) and the per-user record of temporary files
// (count and names of any type and size, names anywhere), which a job that leaves blank sheets out keeps its
// capture file in too. Now and then the document sheet opens on the devmode first and reads the phone book as
// its fax page shows it: it takes no more rows than a phone book has, each text terminated within its field,
// and its OK writes back a whole phone book of as many rows, or none. A fax job with cover sheets (or the job
// leaving blank sheets out) prints one page with them and ends or is aborted; then no file of the job may be
// left in the temporary folder, no record, and no file outside the temporary folder may be gone.
//
// Input: the job's switches (bit 7: the job leaving blank sheets out instead of the fax), the ending (bit 0:
// the confidential box cancelled, bit 1: the job aborted, bit 2: the sheet opened first), the cover paper, the
// record's values, the phone book's size and bytes.
#include "fuzz/fuzz_world.h"
#include "host/ui.h"
#include "host/world.h"
#include "settings/devmode/driver_devmode.h"
#include "settings/devmode/printer_devmode.h"
#include "settings/registry/registry_paths.h"
#include "settings/registry/registry_services.h"
#include "support/temp_folder.h"
#include "tools/qnsheet/built_state.h"
#include "ui/core/state/phone_book.h"

#include <cstring>
#include <filesystem>
#include <string>

namespace {

constexpr std::size_t kMaxBookBytes = kPhoneBookFileBytes + 64;
constexpr std::size_t kMaxValueBytes = 1200;
constexpr int kMaxNames = 4;
constexpr const WCHAR* kOutside = u"C:\\Keep\\precious.txt";   // a file no job of the driver made

std::u16string RecordPath(const WCHAR* keyName)
{
    WCHAR path[kRegPathChars] = {};
    BuildPrinterRegPath(path, kRegPathChars, fuzz::kPrinterName, keyName, nullptr);
    return path;
}

void SetRecordValue(const WCHAR* keyName, const std::u16string& valueName, fuzz::Reader& in)
{
    const DWORD type = in.Byte() % 12;
    const std::uint8_t how = in.Byte();
    std::vector<std::uint8_t> bytes;
    if (how & 1) {   // a path: the outside file, a temporary one, or one beyond the folder
        static const char16_t* const kPaths[] = {kOutside, u"C:\\TEMP\\zfc1.tmp", u"C:\\TEMP\\..",
                                                 u"C:\\TEMP\\..\\Keep\\precious.txt", u""};
        const std::u16string path = kPaths[(how >> 1) % std::size(kPaths)];
        bytes.assign(reinterpret_cast<const std::uint8_t*>(path.c_str()),
                     reinterpret_cast<const std::uint8_t*>(path.c_str() + path.size() + ((how & 0x40) ? 0 : 1)));
    } else {
        bytes = in.Bytes(in.Word() % kMaxValueBytes);
    }
    HKEY key = nullptr;
    if (RegCreateKeyExW(GetUserRegRoot(), RecordPath(keyName).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
        return;
    RegSetValueExW(key, valueName.c_str(), 0, type, bytes.data(), static_cast<DWORD>(bytes.size()));
    RegCloseKey(key);
}

void SetCoverPaper(std::uint8_t value)
{
    WCHAR path[kRegPathChars] = {};
    BuildPrinterRegPath(path, kRegPathChars, fuzz::kPrinterName, u"Fax Cover Sheet", nullptr);
    HKEY key = nullptr;
    if (RegCreateKeyExW(GetUserRegRoot(), path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        return;
    const DWORD paper = value % 8;
    RegSetValueExW(key, u"FCSPaper", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&paper), sizeof paper);
    RegCloseKey(key);
}

// The phone book as a file of the user's temporary folder; its number, 0 when none could be made.
DWORD WritePhoneBook(fuzz::Reader& in)
{
    const std::uint8_t how = in.Byte();
    const std::size_t size = (how & 1) ? kPhoneBookFileBytes : in.Word() % kMaxBookBytes;
    std::vector<std::uint8_t> book = in.Bytes(size);
    if ((how & 2) && book.size() >= 4) {   // a count the rows can hold
        const DWORD count = in.Byte() % 4;
        std::memcpy(book.data(), &count, sizeof count);
    }
    WCHAR folder[MAX_PATH] = {};
    WCHAR path[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    const UINT number = GetTempFileNameW(folder, u"zpb", 0, path);
    if (number == 0)
        return 0;
    const HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 0;
    DWORD written = 0;
    WriteFile(file, book.data(), static_cast<DWORD>(book.size()), &written, nullptr);
    CloseHandle(file);
    return number;
}

void RemoveJobTempFiles()
{
    WCHAR folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    std::error_code ec;
    std::filesystem::remove_all(host::MapWindowsPath(folder), ec);
    CreateDirectoryW(folder, nullptr);
}

bool RecordLeft()
{
    for (const WCHAR* keyName : {u"Tempfile Count", u"Tempfile Name"}) {
        HKEY key = nullptr;
        if (RegOpenKeyExW(GetUserRegRoot(), RecordPath(keyName).c_str(), 0, KEY_READ, &key) == ERROR_SUCCESS) {
            RegCloseKey(key);
            return true;
        }
    }
    return false;
}

// The record of temporary files, and the sheet's ring of phone-book files: each input starts without them.
void ClearRecord()
{
    for (const WCHAR* keyName : {u"Tempfile Count", u"Tempfile Name", u"TempPlistID"})
        RegDeleteKeyW(GetUserRegRoot(), RecordPath(keyName).c_str());
}

bool Terminated(const WCHAR (&text)[kPhoneBookTextBytes])
{
    for (const WCHAR c : text)
        if (c == u'\0')
            return true;
    return false;
}

// The document sheet opened on the devmode and OK'd, as a user does before printing the fax.
void OpenSheetOnPhoneBook(fuzz::World& world, const std::vector<std::uint8_t>& devmode)
{
    BuiltSheetState built(world.hPrinter, reinterpret_cast<const DEVMODEW*>(devmode.data()),
                          static_cast<DWORD>(devmode.size()));
    if (!built)
        return;
    const UI_STATE* pState = built.state();
    const WORD count = pState->PhoneBookCount;
    fuzz::Check(count <= kPhoneBookRows && pState->PhoneBookCountLoaded == count,
                "the sheet takes no more rows than a phone book has", std::to_string(count));
    for (WORD i = 0; i < count; ++i)
        for (const auto& text : pState->PhoneBook[i].szText)
            fuzz::Check(Terminated(text), "a phone-book text the sheet takes ends within its field");

    const std::vector<BYTE> written = built.WrittenDevmode();
    if (written.empty())
        return;
    const DEVMODE_ENV_EXTRA& env = reinterpret_cast<const DRIVER_DEVMODE*>(written.data())->dmPrivate.env;
    fuzz::Check(env.phoneBookCount == count, "OK writes the sheet's row count into the devmode");
    if (count == 0) {
        fuzz::Check(env.phoneBookFileNumber == 0, "OK names no phone-book file for no rows");
        return;
    }
    if (env.phoneBookFileNumber == 0)
        return;   // no file could be made: the devmode names none
    WCHAR path[MAX_PATH] = {};
    fuzz::Check(GetPhoneBookFileName(env.phoneBookFileNumber, path), "the written phone book's name");
    std::vector<BYTE> block(kPhoneBookFileBytes);
    const HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    const bool whole = file != INVALID_HANDLE_VALUE && ReadPhoneBookBlock(file, block.data());
    if (file != INVALID_HANDLE_VALUE)
        CloseHandle(file);
    DWORD rows = 0;
    std::memcpy(&rows, block.data(), sizeof rows);
    fuzz::Check(whole && rows == count, "the phone book OK writes is whole, of the sheet's rows",
                std::to_string(rows) + " of " + std::to_string(count));
}

// The printer-wide devmode as stored (empty when none is), to be put back after a job in another printer
// language.
std::vector<BYTE> StoredPrinterDevmode(fuzz::World& world)
{
    std::vector<BYTE> stored(sizeof(DRIVER_DEVMODE) + 64);
    DWORD type = 0;
    DWORD cb = 0;
    if (GetPrinterDataW(world.hPrinter, const_cast<LPWSTR>(kPrinterDevmodeValue), &type, stored.data(),
                        static_cast<DWORD>(stored.size()), &cb) != ERROR_SUCCESS)
        return {};
    stored.resize(cb);
    return stored;
}

void StorePrinterDevmode(fuzz::World& world, std::vector<BYTE> bytes)
{
    if (bytes.empty())
        DeletePrinterDataW(world.hPrinter, const_cast<LPWSTR>(kPrinterDevmodeValue));
    else
        SetPrinterDataW(world.hPrinter, const_cast<LPWSTR>(kPrinterDevmodeValue), REG_BINARY, bytes.data(),
                        static_cast<DWORD>(bytes.size()));
}

// A plain job that holds its sheets back in a capture file, recorded as the fax files are, so that blank
// ones are left out: only the printer languages other than VQPDL do, and the language is printer-wide.
std::vector<std::uint8_t> BlankSuppressingDevmode(fuzz::World& world)
{
    std::vector<std::uint8_t> devmode(sizeof(DRIVER_DEVMODE), 0);
    auto* pdm = reinterpret_cast<DRIVER_DEVMODE*>(devmode.data());
    if (DocumentPropertiesW(nullptr, world.hPrinter, const_cast<LPWSTR>(fuzz::kPrinterName), &pdm->dmPublic,
                            nullptr, DM_OUT_BUFFER) != 1)
        return {};
    std::vector<BYTE> printerWide(devmode.begin(), devmode.end());
    reinterpret_cast<DRIVER_DEVMODE*>(printerWide.data())->dmPrivate.lpPDLType = 1;
    StorePrinterDevmode(world, printerWide);
    pdm->dmPrivate.lpPDLType = 1;
    pdm->dmPrivate.env.PaperLess_Check = 1;
    return devmode;
}

std::vector<std::uint8_t> FaxDevmode(fuzz::World& world, std::uint8_t switches, DWORD phoneBook)
{
    std::vector<std::uint8_t> devmode(sizeof(DRIVER_DEVMODE), 0);
    auto* pdm = reinterpret_cast<DRIVER_DEVMODE*>(devmode.data());
    if (DocumentPropertiesW(nullptr, world.hPrinter, const_cast<LPWSTR>(fuzz::kPrinterName), &pdm->dmPublic,
                            nullptr, DM_OUT_BUFFER) != 1)
        return {};
    DEVMODE_ENV_EXTRA& env = pdm->dmPrivate.env;
    env.lpOutput = 1;
    env.CoverSheet = 1;
    env.phoneBookCount = 1 + switches % 3;
    env.phoneBookFileNumber = phoneBook;
    env.FaxCover_ReceiveSetup = (switches >> 2) & 1;
    env.FaxCover_ReceivePersonal = (switches >> 3) % 3;
    env.FaxCover_ReceiveName = 1;
    env.FaxCover_ReceiveFaxnum = 1;
    env.FaxCover_Date = 1;
    env.FaxCover_A4PFix = (switches >> 5) & 1;
    env.FaxTimedSend = (switches >> 6) & 1;   // a timed send
    return devmode;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::World& world = fuzz::TheWorld();
    fuzz::Reader in(data, size);
    static const bool outsideMade = [] {
        CreateDirectoryW(u"C:\\Keep", nullptr);
        const HANDLE file = CreateFileW(kOutside, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        CloseHandle(file);
        return file != INVALID_HANDLE_VALUE;
    }();
    fuzz::Check(outsideMade, "the file outside the temporary folder");

    const std::uint8_t switches = in.Byte();
    const std::uint8_t ending = in.Byte();
    SetCoverPaper(in.Byte());
    const int names = in.Byte() % (kMaxNames + 1);
    SetRecordValue(u"Tempfile Count", u"0", in);
    for (int i = 0; i < names; ++i)
        SetRecordValue(u"Tempfile Name", std::u16string(1, static_cast<char16_t>(u'0' + i)), in);
    const bool blankSuppressing = (switches & 0x80) != 0;
    const DWORD phoneBook = blankSuppressing ? 0 : WritePhoneBook(in);
    const std::vector<BYTE> printerWide = blankSuppressing ? StoredPrinterDevmode(world) : std::vector<BYTE>();
    const std::vector<std::uint8_t> devmode =
        blankSuppressing ? BlankSuppressingDevmode(world) : FaxDevmode(world, switches, phoneBook);
    if (devmode.empty()) {
        RemoveJobTempFiles();
        ClearRecord();
        return 0;
    }

    if ((ending & 4) && !blankSuppressing)
        OpenSheetOnPhoneBook(world, devmode);
    host::SetUserScript((ending & 1) ? "box\n  answer cancel\n" : "box\n  answer ok\n");
    HDC hdc = CreateDCW(nullptr, fuzz::kPrinterName, nullptr, reinterpret_cast<const DEVMODEW*>(devmode.data()));
    if (hdc != nullptr) {
        DOCINFOW di = {sizeof di, u"Fax", nullptr, nullptr, 0};
        if (StartDocW(hdc, &di) > 0) {
            if (StartPage(hdc) > 0) {
                TextOutW(hdc, 100, 100, u"AB", 2);
                EndPage(hdc);
            }
            if (blankSuppressing && StartPage(hdc) > 0)
                EndPage(hdc);   // a blank sheet, left out
            if (ending & 2)
                AbortDoc(hdc);
            else
                EndDoc(hdc);
            fuzz::Check(JobTempFiles().empty(), "no temporary file outlives its job", JobTempFiles().empty() ? "" :
                                                                                   JobTempFiles().front());
            fuzz::Check(!RecordLeft(), "no record outlives its job");
        }
        DeleteDC(hdc);
    }
    host::ClearUserScript();
    if (blankSuppressing)
        StorePrinterDevmode(world, printerWide);
    fuzz::Check(GetFileAttributesW(kOutside) != INVALID_FILE_ATTRIBUTES,
                "a file outside the temporary folder is never deleted");
    fuzz::RemoveJobFiles();
    RemoveJobTempFiles();
    ClearRecord();
    return 0;
}
