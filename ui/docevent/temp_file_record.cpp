// temp_file_record.cpp - the per-user record of a job's temporary files, and their deletion.
#include "ui/docevent/temp_file_record.h"
#include "settings/base/global_memory.h"
#include "settings/base/job_extra_record.h"
#include "settings/base/private_escape_codes.h"
#include "settings/registry/printer_info.h"
#include "settings/registry/reg_key_guard.h"
#include "settings/registry/registry_paths.h"
#include "settings/registry/registry_services.h"
#include "settings/strings/text_copy.h"
#include "ui/docevent/private_escape.h"

#include <cstring>
#include <iterator>

namespace {

// Holds a printer name of up to 31 characters and its terminator; PrinterNameOf zeroes the buffer
// before the spooler fills it.
constexpr DWORD kPrinterNameChars = 32;
constexpr LPCWSTR kCountKey = u"Tempfile Count";
constexpr LPCWSTR kNameKey = u"Tempfile Name";
// The one value of the count key that holds the count. GetFaxCoverTempCount reads value n, and
// callers pass 0, which matches this name.
constexpr LPCWSTR kCountValue = u"0";

// "%d" of an index: at most ten digits.
void IndexName(DWORD n, WCHAR (&name)[12])
{
    // For example, n = 5 writes "5". The index becomes a value name under the name key.
    wsprintfW(name, u"%d", static_cast<int>(n));
}

// With create set, a missing key is made. Without it, a missing key fails, so readers see nothing
// stored. The opened handle belongs to the guard.
bool OpenRecordKey(LPCWSTR printerName, LPCWSTR keyName, bool create, RegKeyGuard& key)
{
    WCHAR path[kRegPathChars];
    if (!BuildPrinterRegPath(path, kRegPathChars, printerName, keyName, nullptr))
        return false;
    if (create)
        return RegCreateKeyExW(GetUserRegRoot(), path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                               nullptr, key.out(), nullptr) == ERROR_SUCCESS;
    return RegOpenKeyExW(GetUserRegRoot(), path, 0, KEY_ALL_ACCESS, key.out()) == ERROR_SUCCESS;
}

BOOL DeleteRecordKey(LPCWSTR printerName, LPCWSTR keyName)
{
    WCHAR path[kRegPathChars];
    if (!BuildPrinterRegPath(path, kRegPathChars, printerName, keyName, nullptr))
        return FALSE;
    const LONG status = RegDeleteKeyW(GetUserRegRoot(), path);
    // A key that is already gone counts as success, so clearing an empty record returns TRUE.
    return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND ? TRUE : FALSE;
}

// Whether the path names a file right inside the user's temporary folder: the folder's own path, then a name
// without a separator that is not "." or "..". Only such files are ever the record's.
bool IsTempFolderFile(LPCWSTR path)
{
    WCHAR folder[MAX_PATH] = {};
    const DWORD cchFolder = GetTempPathW(MAX_PATH, folder);
    // GetTempPathW returns the length without the terminator, or the size it needs when the buffer
    // is too small. A result of MAX_PATH or more means the folder did not fit.
    if (cchFolder == 0 || cchFolder >= MAX_PATH)
        return false;
    const std::size_t cchPath = BoundedTextLength(path, MAX_PATH);
    // The path must be longer than the folder, so that a name follows it, and shorter than
    // MAX_PATH.
    if (cchPath <= cchFolder || cchPath >= MAX_PATH)
        return false;
    WCHAR head[MAX_PATH] = {};
    // Only the folder-length prefix is copied. The zeroed rest terminates it. For example, folder
    // "C:\T\" (5 characters) and path "C:\T\a.tmp" give head "C:\T\" and name "a.tmp".
    std::memcpy(head, path, cchFolder * sizeof(WCHAR));
    if (lstrcmpiW(head, folder) != 0)
        return false;
    const WCHAR* name = path + cchFolder;
    // A separator or colon in the name would reach past the folder itself, into a subfolder, a
    // drive or a stream.
    for (const WCHAR* c = name; *c != u'\0'; ++c)
        if (*c == u'\\' || *c == u'/' || *c == u':')
            return false;
    return lstrcmpW(name, u".") != 0 && lstrcmpW(name, u"..") != 0;
}

bool PrinterNameOf(HANDLE hPrinter, WCHAR (&name)[kPrinterNameChars])
{
    std::memset(name, 0, sizeof name);
    return GetPrinterName(hPrinter, name, kPrinterNameChars) != FALSE;
}

} // namespace

BOOL CreateFaxCoverTempKey(LPCWSTR printerName)
{
    RegKeyGuard key;
    return OpenRecordKey(printerName, kCountKey, /*create=*/true, key) ? TRUE : FALSE;
}

DWORD GetFaxCoverTempCount(LPCWSTR printerName, DWORD n)
{
    RegKeyGuard key;
    if (!OpenRecordKey(printerName, kCountKey, /*create=*/false, key))
        return 0;
    WCHAR name[12];
    IndexName(n, name);
    DWORD count = 0;
    DWORD type = 0;
    DWORD cb = sizeof count;
    // A value of another type or size reads as 0, so a damaged count makes the walk visit no
    // entries.
    if (RegQueryValueExW(key.get(), name, nullptr, &type, reinterpret_cast<BYTE*>(&count), &cb) != ERROR_SUCCESS ||
        type != REG_DWORD || cb != sizeof count)
        return 0;
    return count;
}

BOOL SetFaxCoverTempCount(LPCWSTR printerName, DWORD count)
{
    // A count of 0 is never stored. Removing the key is the stored form of an empty count.
    if (count == 0)
        return DeleteRecordKey(printerName, kCountKey);
    RegKeyGuard key;
    if (!OpenRecordKey(printerName, kCountKey, /*create=*/true, key))
        return FALSE;
    return RegSetValueExW(key.get(), kCountValue, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&count),
                          sizeof count) == ERROR_SUCCESS
               ? TRUE
               : FALSE;
}

BOOL CreateFaxCoverTempNameKey(LPCWSTR printerName)
{
    RegKeyGuard key;
    return OpenRecordKey(printerName, kNameKey, /*create=*/true, key) ? TRUE : FALSE;
}

void GetFaxCoverTempName(LPCWSTR printerName, DWORD n, WCHAR (&path)[MAX_PATH])
{
    std::memset(path, 0, sizeof path);
    RegKeyGuard key;
    if (!OpenRecordKey(printerName, kNameKey, /*create=*/false, key))
        return;
    WCHAR name[12];
    IndexName(n, name);
    WCHAR text[MAX_PATH + 1] = {};
    DWORD type = 0;
    // The buffer has one unit more than cb allows RegQueryValueExW to fill. That zeroed unit keeps
    // the text terminated even when the stored value has no terminator.
    DWORD cb = kTempFileNameBytes;
    if (RegQueryValueExW(key.get(), name, nullptr, &type, reinterpret_cast<BYTE*>(text), &cb) != ERROR_SUCCESS ||
        type != REG_SZ)
        return;
    // A name that fills the whole value without its terminator is cut: it is not what was recorded.
    const std::size_t units = cb / sizeof(WCHAR);
    // For example, 260 units with no terminator measure 260, which is at least MAX_PATH. The name
    // is refused and path stays empty.
    if (BoundedTextLength(text, units) >= MAX_PATH)
        return;
    CopyTextCut(path, MAX_PATH, text);
}

BOOL DeleteFaxCoverTempName(LPCWSTR printerName, DWORD n, DWORD mode)
{
    // Any other mode ignores n and removes every name at once.
    if (mode != kDeleteOneName)
        return DeleteRecordKey(printerName, kNameKey);
    RegKeyGuard key;
    if (!OpenRecordKey(printerName, kNameKey, /*create=*/false, key))
        return FALSE;
    WCHAR name[12];
    IndexName(n, name);
    return RegDeleteValueW(key.get(), name) == ERROR_SUCCESS ? TRUE : FALSE;
}

BOOL SetFaxCoverTempName(LPCWSTR printerName, DWORD n, LPCWSTR path)
{
    RegKeyGuard key;
    if (path == nullptr || !OpenRecordKey(printerName, kNameKey, /*create=*/true, key))
        return FALSE;
    WCHAR name[12];
    IndexName(n, name);
    // The path is cut to MAX_PATH - 1 characters. The terminator then fits, and
    // GetFaxCoverTempName accepts the name when it reads it back.
    const DWORD cch = static_cast<DWORD>(BoundedTextLength(path, MAX_PATH - 1));
    WCHAR text[MAX_PATH] = {};
    std::memcpy(text, path, cch * sizeof(WCHAR));
    // The byte count includes the terminator, as REG_SZ expects.
    return RegSetValueExW(key.get(), name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text),
                          (cch + 1) * sizeof(WCHAR)) == ERROR_SUCCESS
               ? TRUE
               : FALSE;
}

BOOL SetFaxCoverTempCountFromHandle(HANDLE hPrinter, DWORD count)
{
    WCHAR printerName[kPrinterNameChars];
    return PrinterNameOf(hPrinter, printerName) ? SetFaxCoverTempCount(printerName, count) : FALSE;
}

BOOL SetFaxCoverTempNameFromHandle(HANDLE hPrinter, DWORD n, LPCWSTR path)
{
    WCHAR printerName[kPrinterNameChars];
    return PrinterNameOf(hPrinter, printerName) ? SetFaxCoverTempName(printerName, n, path) : FALSE;
}

BOOL DeleteTempFileIfWritable(LPCWSTR path)
{
    // The open fails with a sharing violation while another holder refuses write or delete
    // sharing. The handle is closed before the delete so that it does not hold the file itself.
    const HANDLE file = CreateFileW(path, GENERIC_WRITE, FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return FALSE;
    CloseHandle(file);
    DeleteFileW(path);
    return TRUE;
}

namespace {

// Whether the path is one of the files the job context names: its capture file, or a transmission's file or
// the document's fax file in the folder it keeps.
bool IsJobsOwnFile(const JOB_EXTRA_RECORD& job, LPCWSTR path)
{
    WCHAR own[MAX_PATH] = {};
    // The last unit of the field is left out and the buffer is zeroed, so the copy stays
    // terminated even when the field is full.
    std::memcpy(own, job.szHoldingFile, sizeof job.szHoldingFile - sizeof(WCHAR));
    if (own[0] != u'\0' && lstrcmpiW(own, path) == 0)
        return true;
    WCHAR folder[MAX_PATH] = {};
    std::memcpy(folder, job.szFaxTempDir, sizeof job.szFaxTempDir - sizeof(WCHAR));
    if (folder[0] == u'\0')
        return false;
    // A slot of 30 units is copied into 31 zeroed units so that it is terminated. Each call
    // rebuilds own as folder plus name. An append that overflows counts as no match.
    const auto isNamed = [&](const WCHAR (&slot)[30]) {
        WCHAR name[31] = {};
        std::memcpy(name, slot, sizeof slot);
        CopyTextCut(own, MAX_PATH, folder);
        return name[0] != u'\0' && AppendText(own, MAX_PATH, name) && lstrcmpiW(own, path) == 0;
    };
    // The recipient count is held to the number of slots, so a larger count never reads past the
    // array.
    const DWORD groups = job.dwFaxRecipients < std::size(job.szTempNames) ? job.dwFaxRecipients
                                                                          : std::size(job.szTempNames);
    for (DWORD i = 0; i < groups; ++i)
        if (isNamed(job.szTempNames[i]))
            return true;
    return isNamed(job.szExtraTempName);
}

// Walks the record: each file goes when it can, and the entries of files another running job holds stay,
// moved up to close the gaps; the job's own files (pJob) lose their entries even while it still holds them.
void CleanRecord(LPCWSTR printerName, const JOB_EXTRA_RECORD* pJob)
{
    const DWORD stored = GetFaxCoverTempCount(printerName, 0);
    // The walk is capped at kMaxRecordedTempFiles, whatever count is stored.
    const DWORD count = stored < kMaxRecordedTempFiles ? stored : kMaxRecordedTempFiles;
    DWORD kept = 0;
    for (DWORD i = 0; i < count; ++i) {
        WCHAR path[MAX_PATH];
        GetFaxCoverTempName(printerName, i, path);
        // An entry is dropped when its path is outside the temp folder, the file was deleted, or
        // the open failed for a reason other than a sharing violation (such as a missing file). It
        // is also dropped when the file is the aborting job's own. GetLastError is read only right
        // after the failed open. For example, entries "gone, held, held" become entries 0 and 1,
        // with kept = 2.
        if (!IsTempFolderFile(path) || DeleteTempFileIfWritable(path) || GetLastError() != ERROR_SHARING_VIOLATION ||
            (pJob != nullptr && IsJobsOwnFile(*pJob, path)))
            continue;
        // If rewriting a held entry into its lower slot fails, that entry is dropped rather than
        // counted.
        if (kept != i && !SetFaxCoverTempName(printerName, kept, path))
            continue;
        ++kept;
    }
    // With nothing kept, the whole name key goes. Otherwise only the values beyond the kept ones
    // are removed.
    if (kept == 0) {
        DeleteFaxCoverTempName(printerName, 0, /*mode=*/0);
    } else {
        for (DWORD i = kept; i < count; ++i)
            DeleteFaxCoverTempName(printerName, i, kDeleteOneName);
    }
    // A kept count of 0 removes the count key as well.
    SetFaxCoverTempCount(printerName, kept);
}

} // namespace

void DeleteRecordedTempFiles(HANDLE hPrinter)
{
    WCHAR printerName[kPrinterNameChars];
    if (PrinterNameOf(hPrinter, printerName))
        CleanRecord(printerName, nullptr);
}

void DeleteRecordedTempFilesAtAbort(HANDLE hPrinter, HDC hdc)
{
    WCHAR printerName[kPrinterNameChars];
    if (!PrinterNameOf(hPrinter, printerName))
        return;
    // When the block cannot be had or the escape fails, no job context is passed. The walk then
    // spares nothing as the job's own.
    LockedBlock job(kEscJobExtraOut);
    const bool named = job && SendPrivateEscape(hdc, ESC_GET_JOB_EXTRA, 0, nullptr, kEscJobExtraOut, job.get());
    CleanRecord(printerName, named ? job.as<JOB_EXTRA_RECORD>() : nullptr);
}

BOOL AppendRecordedTempFile(HANDLE hPrinter, LPCWSTR path)
{
    WCHAR printerName[kPrinterNameChars];
    if (!PrinterNameOf(hPrinter, printerName))
        return FALSE;
    const DWORD count = GetFaxCoverTempCount(printerName, 0);
    // A full record takes no more entries.
    if (count >= kMaxRecordedTempFiles)
        return FALSE;
    // The name first: a count never covers an entry that was not written.
    return SetFaxCoverTempName(printerName, count, path) && SetFaxCoverTempCount(printerName, count + 1);
}
