// fax_job.cpp - the fax job path of the document events: names, phone book, confirmation and transmissions
// before the first page, the transmissions' files at the end; and the end of every job.
#include "ui/docevent/fax_job.h"
#include "settings/base/global_memory.h"
#include "settings/registry/file_handle_guard.h"
#include "settings/base/job_extra_record.h"
#include "settings/strings/res_strings.h"
#include "settings/strings/string_ids.h"
#include "settings/strings/text_copy.h"
#include "ui/core/message_text.h"
#include "ui/core/state/phone_book.h"
#include "ui/docevent/document_event.h"
#include "ui/docevent/fax_cover_page.h"
#include "ui/docevent/fax_transmissions.h"
#include "ui/docevent/job_date_stamp.h"
#include "ui/docevent/private_escape.h"
#include "ui/docevent/temp_file_record.h"
#include "win/winddiui.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <mutex>
#include <type_traits>

namespace {

constexpr DWORD kPathChars = kEscPathBytes / sizeof(WCHAR);
constexpr DWORD kUserNameChars = 256;                      // GetUserNameW's buffer; the escape takes 255
constexpr DWORD kTempNameChars = kEscTempNameIn / sizeof(WCHAR);
constexpr DWORD kDestinationNameChars = kEscPhoneBookTextOut / sizeof(WCHAR);
static_assert(kEscPhoneBookIn == kPhoneBookFileBytes, "the graphics module takes the file's block whole");
static_assert(sizeof JOB_EXTRA_RECORD::szTempNames[0] == kEscTempNameIn);
static_assert(std::size(JOB_EXTRA_RECORD{}.szTempNames) == kPhoneBookRows);

bool IsFax(const FAX_STATUS& status)
{
    return status.lpOutput == 1;
}

bool IsFaxWithCoverSheets(const FAX_STATUS& status)
{
    return status.lpOutput == 1 && status.CoverSheet == 1;
}

bool ReadFaxStatus(HDC hdc, FAX_STATUS& status)
{
    std::memset(&status, 0, sizeof status);
    return SendPrivateEscape(hdc, ESC_GET_FAX_STATUS, 0, nullptr, sizeof status, &status) != FALSE;
}

// The document's name from StartDocW's DOCINFOW (input: a pointer to its pointer), at most 259 characters.
void DocumentName(ULONG cbIn, PVOID pvIn, WCHAR (&name)[kPathChars])
{
    std::memset(name, 0, sizeof name);
    const DOCINFOW* pDocInfo = nullptr;
    if (cbIn == sizeof pDocInfo && pvIn != nullptr)
        std::memcpy(&pDocInfo, pvIn, sizeof pDocInfo);
    const WCHAR* pszName = pDocInfo != nullptr ? pDocInfo->lpszDocName : nullptr;
    CopyTextCut(name, kPathChars, pszName != nullptr ? pszName : u"DocName None");
}

INT StartFaxDocument(HANDLE hPrinter, HDC hdc, ULONG cbIn, PVOID pvIn)
{
    DeleteRecordedTempFiles(hPrinter);
    FAX_STATUS status;
    if (!ReadFaxStatus(hdc, status))
        return kDocEventRefused;
    if (!IsFaxWithCoverSheets(status))
        return DOCUMENTEVENT_SUCCESS;
    WCHAR name[kPathChars];
    DocumentName(cbIn, pvIn, name);
    if (!SendPrivateEscape(hdc, ESC_SET_DOC_NAME, sizeof name, name, 0, nullptr))
        return DOCUMENTEVENT_FAILURE;
    // The transmissions are titled for the user who prints; one who cannot be named keeps the job's name.
    WCHAR user[kUserNameChars] = {};
    DWORD cchUser = kUserNameChars;
    if (GetUserNameW(user, &cchUser) &&
        !SendPrivateEscape(hdc, ESC_SET_USER_NAME, kEscUserNameIn, user, 0, nullptr))
        return DOCUMENTEVENT_FAILURE;
    return DOCUMENTEVENT_SUCCESS;
}

// The time text of the confirmation: the send time when one is set and stamped, else "now".
bool SendTimeText(HDC hdc, const FAX_STATUS& status, MessageText& text)
{
    if ((status.FaxTimedSend & 0xFF) == 1) {
        DATE_STAMP stamp = {};
        if (!SendPrivateEscape(hdc, ESC_GET_DATE_STAMP, 0, nullptr, sizeof stamp, &stamp))
            return false;
        if (!IsEmptyDateStamp(stamp)) {
            text.AppendFormat(GetResString(kIdsFaxSendAt), stamp.wYear, stamp.wMonth, stamp.wDay, stamp.wHour,
                              stamp.wMinute);
            return true;
        }
    }
    text.Append(GetResString(kIdsFaxSendNow));
    return true;
}

// The user sees where the fax goes and when, and may take the destinations away: a job without destinations
// sends nothing, but it is not cancelled.
INT ConfirmDestinations(HDC hdc, const FAX_STATUS& status)
{
    ResStringsReference strings;
    if (status.dwDestinations == 0) {
        MessageBoxW(GetActiveWindow(), GetResString(kIdsFaxNoDestinations), GetResString(kIdsFaxCaption),
                    MB_ICONINFORMATION);
        return SendPrivateEscape(hdc, ESC_CLEAR_PHONEBOOK, 0, nullptr, 0, nullptr) ? DOCUMENTEVENT_SUCCESS
                                                                                    : kDocEventRefused;
    }
    MessageText when;
    if (!SendTimeText(hdc, status, when))
        return kDocEventRefused;
    WCHAR name[kDestinationNameChars + 1] = {};
    if (!SendPrivateEscape(hdc, ESC_GET_PHONEBOOK_TEXT, 0, nullptr, kEscPhoneBookTextOut, name))
        return kDocEventRefused;
    MessageText text;
    if (status.dwDestinations == 1)
        text.AppendFormat(GetResString(kIdsFaxConfirmOne), name, when.get());
    else
        text.AppendFormat(GetResString(kIdsFaxConfirmMany), name, static_cast<int>(status.dwDestinations),
                          when.get());
    if (!when || !text)
        return DOCUMENTEVENT_FAILURE;
    if (MessageBoxW(GetActiveWindow(), text.get(), GetResString(kIdsFaxCaption), MB_OKCANCEL | MB_ICONQUESTION) ==
            IDCANCEL &&
        !SendPrivateEscape(hdc, ESC_CLEAR_PHONEBOOK, 0, nullptr, 0, nullptr))
        return kDocEventRefused;
    return DOCUMENTEVENT_SUCCESS;
}

// Fax jobs whose covers wait for the document's page count, by device context: marked when the first page
// has printed the covers, taken at the document's end or abort, so that the end of any other job asks the
// graphics module nothing more. A job beyond the table's room keeps its covers without the count.
constexpr std::size_t kCountedJobs = 64;
static_assert(std::is_trivially_destructible_v<std::mutex>);
constinit std::mutex g_countedLock;
constinit HDC g_counted[kCountedJobs] = {};

void MarkCoversToCount(HDC hdc)
{
    const std::lock_guard<std::mutex> lock(g_countedLock);
    const auto free = std::find(std::begin(g_counted), std::end(g_counted), nullptr);
    if (free != std::end(g_counted))
        *free = hdc;
}

// Whether the job on hdc has covers waiting; the mark goes.
bool TakeCoversToCount(HDC hdc)
{
    const std::lock_guard<std::mutex> lock(g_countedLock);
    const auto marked = std::find(std::begin(g_counted), std::end(g_counted), hdc);
    if (marked == std::end(g_counted))
        return false;
    *marked = nullptr;
    return true;
}

// Without cover sheets the graphics module sends the whole phone book as one transmission.
INT StartTransmissions(HANDLE hPrinter, HDC hdc, const FAX_STATUS& status)
{
    if (status.CoverSheet == 1) {
        ResStringsReference strings;
        if (!RunFaxJobEvents(hPrinter, hdc))
            return DOCUMENTEVENT_FAILURE;
        MarkCoversToCount(hdc);
        return DOCUMENTEVENT_SUCCESS;
    }
    const DWORD first = 0;
    const DWORD end = status.dwDestinations;
    if (!SendPrivateEscape(hdc, ESC_SET_FAX_VALUE_FIRST, sizeof first, &first, 0, nullptr) ||
        !SendPrivateEscape(hdc, ESC_SET_FAX_VALUE_FIRST + 1, sizeof end, &end, 0, nullptr))
        return DOCUMENTEVENT_FAILURE;
    return DOCUMENTEVENT_SUCCESS;
}

// The work of the job's first page, before the graphics module writes the job header.
INT StartFirstFaxPage(HANDLE hPrinter, HDC hdc)
{
    FAX_STATUS status;
    if (!ReadFaxStatus(hdc, status))
        return kDocEventRefused;
    if (status.bJobStarted != 0)
        return DOCUMENTEVENT_SUCCESS;
    if (!SendPhoneBook(hdc))
        return DOCUMENTEVENT_FAILURE;
    if (IsFax(status))
        SendJobDateStamp(hdc, status.FaxSendHour, status.FaxSendMinute);

    if (!ReadFaxStatus(hdc, status))
        return kDocEventRefused;
    if (IsFax(status)) {
        const INT confirmed = ConfirmDestinations(hdc, status);
        if (confirmed != DOCUMENTEVENT_SUCCESS)
            return confirmed;
    }

    if (!ReadFaxStatus(hdc, status))
        return kDocEventRefused;
    if (!IsFax(status) || status.dwDestinations == 0)
        return DOCUMENTEVENT_SUCCESS;
    return StartTransmissions(hPrinter, hdc, status);
}

// The end of every job; a fax with cover sheets first puts the document's page count on its covers, which
// could not know it when they led the document. A cover that cannot get it would leave its transmission half
// rewritten: the job fails rather than send it.
INT EndJobDocument(HDC hdc)
{
    if (TakeCoversToCount(hdc)) {
        ResStringsReference strings;
        if (!PrintFaxCoversWithPageCount(hdc))
            return DOCUMENTEVENT_FAILURE;
    }
    return SendPrivateEscape(hdc, ESC_END_OF_JOB, 0, nullptr, 0, nullptr) ? DOCUMENTEVENT_SUCCESS
                                                                           : kDocEventRefused;
}

// The file of a transmission: the folder the job keeps and a name of at most 29 characters. False when either
// is empty or the two do not make a path.
bool TransmissionFilePath(const WCHAR (&folder)[kPathChars + 1], const WCHAR* pName, WCHAR (&path)[kPathChars])
{
    WCHAR name[kTempNameChars + 1] = {};
    std::memcpy(name, pName, kEscTempNameIn);
    if (folder[0] == u'\0' || name[0] == u'\0')
        return false;
    path[0] = u'\0';
    return AppendText(path, kPathChars, folder) && AppendText(path, kPathChars, name);
}

INT DeleteTransmissionFiles(HANDLE hPrinter, HDC hdc)
{
    FAX_STATUS status;
    if (!ReadFaxStatus(hdc, status))
        return kDocEventRefused;
    if (!IsFaxWithCoverSheets(status))
        return DOCUMENTEVENT_SUCCESS;
    LockedBlock extra(kEscJobExtraOut);
    if (!extra || !SendPrivateEscape(hdc, ESC_GET_JOB_EXTRA, 0, nullptr, kEscJobExtraOut, extra.get()))
        return DOCUMENTEVENT_FAILURE;
    const auto* pExtra = extra.as<JOB_EXTRA_RECORD>();
    WCHAR folder[kPathChars + 1] = {};
    std::memcpy(folder, pExtra->szFaxTempDir, sizeof pExtra->szFaxTempDir);
    DWORD groups = pExtra->dwFaxRecipients;   // the group count the transmissions were set up with
    if (groups > kPhoneBookRows)
        groups = kPhoneBookRows;
    WCHAR path[kPathChars];
    for (WORD i = 0; i < groups; ++i) {
        if (!TransmissionFilePath(folder, pExtra->szTempNames[i], path))
            continue;
        DeleteTempFileIfWritable(path);
        SendPrivateEscape(hdc, ESC_CLEAR_TEMP_NAME, sizeof i, &i, 0, nullptr);
    }
    if (TransmissionFilePath(folder, pExtra->szExtraTempName, path)) {
        DeleteTempFileIfWritable(path);
        SendPrivateEscape(hdc, ESC_CLEAR_EXTRA_TEMP_NAME, 0, nullptr, 0, nullptr);
    }
    // A file made for a transmission the graphics module never took is only in the record: it goes with it.
    DeleteRecordedTempFiles(hPrinter);
    return DOCUMENTEVENT_SUCCESS;
}

} // namespace

BOOL SendPhoneBook(HDC hdc)
{
    DWORD number = 0;
    if (!SendPrivateEscape(hdc, ESC_GET_PHONEBOOK_ID, 0, nullptr, sizeof number, &number))
        return FALSE;
    if (number == 0)
        return TRUE;
    LockedBlock block(kPhoneBookFileBytes);
    WCHAR path[MAX_PATH];
    if (!block || !GetPhoneBookFileName(number, path))
        return FALSE;
    bool read = false;
    {
        FileHandleGuard file(CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                   FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file)
            return SendPrivateEscape(hdc, ESC_CLEAR_PHONEBOOK, 0, nullptr, 0, nullptr);
        read = ReadPhoneBookBlock(file.get(), block.as<BYTE>()) != FALSE;
    }
    // The file served this job only: it goes whether it was whole or not.
    DeleteFileW(path);
    if (!read)
        return FALSE;
    return SendPrivateEscape(hdc, ESC_SET_PHONEBOOK, kEscPhoneBookIn, block.get(), 0, nullptr) &&
           SendPrivateEscape(hdc, ESC_CLEAR_PHONEBOOK_ID, 0, nullptr, 0, nullptr);
}

INT DocEventFaxJob(HANDLE hPrinter, HDC hdc, INT iEsc, ULONG cbIn, PVOID pvIn, ULONG /*cbOut*/, PVOID /*pvOut*/)
{
    switch (DocumentEventCode(iEsc)) {
    case DOCUMENTEVENT_STARTDOC:
        TakeCoversToCount(hdc);   // left by a job whose device context went without its end
        return StartFaxDocument(hPrinter, hdc, cbIn, pvIn);
    case DOCUMENTEVENT_STARTPAGE:
        return StartFirstFaxPage(hPrinter, hdc);
    case DOCUMENTEVENT_ENDDOC:
        return EndJobDocument(hdc);
    case DOCUMENTEVENT_ENDDOCPOST:
        return DeleteTransmissionFiles(hPrinter, hdc);
    case DOCUMENTEVENT_ABORTDOC:
        TakeCoversToCount(hdc);
        DeleteRecordedTempFiles(hPrinter);   // the job's own entries go with the capture file's handler
        return DOCUMENTEVENT_SUCCESS;
    default:
        return DOCUMENTEVENT_SUCCESS;
    }
}
