// fax_transmissions.cpp - the transmissions of a fax job with cover sheets: groups, temporary files, and one
// transmission per group led by its cover page.
#include "ui/docevent/fax_transmissions.h"
#include "settings/base/global_memory.h"
#include "settings/base/job_extra_record.h"
#include "settings/base/private_escape_codes.h"
#include "settings/devmode/job_settings_record.h"
#include "settings/strings/text_copy.h"
#include "ui/docevent/fax_cover_page.h"
#include "ui/docevent/fax_job_state.h"
#include "ui/docevent/private_escape.h"
#include "ui/docevent/temp_file_record.h"

#include <cstring>
#include <iterator>

namespace {

// A transmission holds at most this many destinations (the whole phone book).
constexpr DWORD kMaxFaxGroupSize = kPhoneBookRows;
constexpr BYTE kGroupsOfHundred = 0;
constexpr BYTE kGroupPerDestination = 1;
constexpr DWORD kPathChars = kEscPathBytes / sizeof(WCHAR);
constexpr DWORD kTempNameChars = kEscTempNameIn / sizeof(WCHAR) - 1;   // 29 and the terminator

// The fax values of ESC_SET_FAX_VALUE_FIRST and on, by their place.
constexpr ULONG ESC_SET_FAX_FIRST = ESC_SET_FAX_VALUE_FIRST;
constexpr ULONG ESC_SET_FAX_END = ESC_SET_FAX_VALUE_FIRST + 1;
constexpr ULONG ESC_SET_FAX_TOTAL = ESC_SET_FAX_VALUE_FIRST + 2;
constexpr ULONG ESC_SET_FAX_GROUPS = ESC_SET_FAX_VALUE_FIRST + 3;
constexpr ULONG ESC_SET_FAX_GROUP = ESC_SET_FAX_VALUE_FIRST + 4;
static_assert(ESC_SET_FAX_GROUP == ESC_SET_FAX_VALUE_LAST);

constexpr BYTE kTransmissionCover = 1;      // what follows goes to the current group's file
constexpr BYTE kTransmissionDocument = 2;   // what follows goes to the document's file

static_assert(sizeof JOB_EXTRA_RECORD::phoneBook == kPhoneBookFileBytes);
static_assert(sizeof JOB_EXTRA_RECORD::faxDateStamp == sizeof(DATE_STAMP));

BOOL SendValue(HDC hdc, ULONG iEsc, DWORD value)
{
    return SendPrivateEscape(hdc, iEsc, sizeof value, &value, 0, nullptr);
}

BOOL StartTransmission(HDC hdc, BYTE kind)
{
    return SendPrivateEscape(hdc, ESC_START_TRANSMISSION, sizeof kind, &kind, 0, nullptr);
}

// A new temporary file with the prefix, its name and extension (at most 29 characters) sent by the escape
// (with the index first when pIndex is set), then recorded for clean-up. The graphics module holds the file open
// from the escape on, so that no other job's start finds it recorded and free to delete. False when no file can
// be made, its name is too long or the escape fails: the file then goes again.
bool MakeTransmissionFile(HANDLE hPrinter, HDC hdc, const WCHAR (&folder)[MAX_PATH], DWORD cchFolder,
                          LPCWSTR prefix, ULONG iEsc, const DWORD* pIndex)
{
    WCHAR path[MAX_PATH] = {};
    if (GetTempFileNameW(folder, prefix, 0, path) == 0)
        return false;
    const WCHAR* fileName = path + cchFolder;
    bool sent = false;
    if (BoundedTextLength(fileName, kTempNameChars + 1) <= kTempNameChars) {
        WCHAR name[kEscTempNameIn / sizeof(WCHAR)] = {};
        CopyTextCut(name, std::size(name), fileName);
        if (pIndex == nullptr) {
            sent = SendPrivateEscape(hdc, iEsc, sizeof name, name, 0, nullptr) != FALSE;
        } else {
            BYTE field[kEscIndexedTempNameIn] = {};
            std::memcpy(field, pIndex, sizeof *pIndex);
            std::memcpy(field + sizeof *pIndex, name, sizeof name);
            sent = SendPrivateEscape(hdc, iEsc, sizeof field, field, 0, nullptr) != FALSE;
        }
    }
    if (!sent) {
        DeleteFileW(path);   // nobody would write it, nor delete it
        return false;
    }
    AppendRecordedTempFile(hPrinter, path);
    return true;
}

// The temporary folder, a "zfc" file per group and the document's "zfj" file, each handed to the graphics
// module and recorded.
bool SetUpTransmissionFiles(HANDLE hPrinter, HDC hdc, DWORD groups)
{
    WCHAR folder[MAX_PATH] = {};
    const DWORD cchFolder = GetTempPathW(MAX_PATH, folder);
    if (cchFolder == 0 || cchFolder >= MAX_PATH)
        return false;
    WCHAR dir[kPathChars] = {};
    CopyTextCut(dir, kPathChars, folder);
    if (!SendPrivateEscape(hdc, ESC_SET_TEMP_DIR, sizeof dir, dir, 0, nullptr))
        return false;
    for (DWORD i = 0; i < groups; ++i)
        if (!MakeTransmissionFile(hPrinter, hdc, folder, cchFolder, u"zfc", ESC_SET_TEMP_NAME, &i))
            return false;
    return MakeTransmissionFile(hPrinter, hdc, folder, cchFolder, u"zfj", ESC_SET_EXTRA_TEMP_NAME, nullptr);
}

// One group's transmission: its range, a fresh transmission under the document's name, its cover page, and the
// graphics module's transmission block as it was before.
bool SendGroup(HDC hdc, BYTE* pSettings, const FAX_DESTINATION_LIST& list, const DATE_STAMP& stamp,
               BYTE receiveSetup, BYTE grouping, DWORD total, DWORD group, DWORD pages)
{
    BYTE block[kEscFaxBlockBytes] = {};
    if (!SendPrivateEscape(hdc, ESC_GET_FAX_BLOCK, 0, nullptr, sizeof block, block) ||
        !SendValue(hdc, ESC_SET_FAX_GROUP, group))
        return false;
    DWORD first = 0;
    DWORD end = 0;
    FaxGroupRange(receiveSetup, grouping, total, group, &first, &end);
    if (!SendValue(hdc, ESC_SET_FAX_FIRST, first) || !SendValue(hdc, ESC_SET_FAX_END, end) ||
        !StartTransmission(hdc, kTransmissionCover) ||
        !SendPrivateEscape(hdc, ESC_RESET_TRANSMISSION, 0, nullptr, 0, nullptr))
        return false;
    WCHAR name[kPathChars] = {};
    if (!SendPrivateEscape(hdc, ESC_GET_DOC_NAME, 0, nullptr, sizeof name, name) ||
        !SendPrivateEscape(hdc, ESC_SET_FAX_PATH, sizeof name, name, 0, nullptr))
        return false;
    // A cover page that cannot be printed leaves the page state as it was; the transmission goes without it.
    PrintFaxCoverPage(pSettings, hdc, &list, first, end, &stamp, pages);
    return StartTransmission(hdc, kTransmissionCover) &&
           SendPrivateEscape(hdc, ESC_SET_FAX_BLOCK, sizeof block, block, 0, nullptr);
}

// What the covers are made of: the job settings record, the destinations of the job's phone book, the
// send-time stamp, and the groups the destinations go in.
struct CoverSources {
    LockedBlock settings{kJobSettingsRecordSize};
    LockedBlock list{sizeof(FAX_DESTINATION_LIST)};
    DATE_STAMP stamp = {};
    const DEVMODE_ENV_EXTRA* pEnv = nullptr;
    DWORD total = 0;
    DWORD groups = 0;
};

bool ReadCoverSources(HDC hdc, CoverSources* pSources)
{
    if (!pSources->settings || !pSources->list ||
        !SendPrivateEscape(hdc, ESC_GET_JOB_SETTINGS, 0, nullptr, kEscJobSettingsOut, pSources->settings.get()))
        return false;
    pSources->pEnv = GetJobSubRecord(pSources->settings.as<BYTE>());
    if (pSources->pEnv == nullptr)
        return false;
    {
        LockedBlock extra(kEscJobExtraOut);
        if (!extra || !SendPrivateEscape(hdc, ESC_GET_JOB_EXTRA, 0, nullptr, kEscJobExtraOut, extra.get()))
            return false;
        const auto* pExtra = extra.as<JOB_EXTRA_RECORD>();
        BuildDestinationList(pExtra->phoneBook, pSources->list.as<FAX_DESTINATION_LIST>());
        std::memcpy(&pSources->stamp, pExtra->faxDateStamp, sizeof pSources->stamp);
    }
    const DWORD count = pSources->list.as<FAX_DESTINATION_LIST>()->dwCount;
    pSources->total = count != 0 ? count : 1;
    pSources->groups =
        CountFaxGroups(pSources->pEnv->FaxCover_ReceiveSetup, pSources->pEnv->FaxCover_ReceivePersonal,
                       pSources->total);
    return true;
}

// Each group's transmission led by its cover page, then the switch to the document's own file.
bool SendCovers(HDC hdc, CoverSources& sources, DWORD pages)
{
    const BYTE receiveSetup = sources.pEnv->FaxCover_ReceiveSetup;
    const BYTE grouping = sources.pEnv->FaxCover_ReceivePersonal;
    for (DWORD group = 0; group < sources.groups; ++group)
        if (!SendGroup(hdc, sources.settings.as<BYTE>(), *sources.list.as<FAX_DESTINATION_LIST>(), sources.stamp,
                       receiveSetup, grouping, sources.total, group, pages))
            return false;
    const BYTE firstSheet = 0;
    return StartTransmission(hdc, kTransmissionDocument) &&
           SendPrivateEscape(hdc, ESC_SET_JOB_BYTE, sizeof firstSheet, &firstSheet, 0, nullptr);
}

} // namespace

DWORD CountFaxGroups(BYTE receiveSetup, BYTE grouping, DWORD total)
{
    if (receiveSetup != 1)
        return 1;
    if (grouping == kGroupsOfHundred)
        return (total + kMaxFaxGroupSize - 1) / kMaxFaxGroupSize;
    if (grouping == kGroupPerDestination)
        return total;
    return 1;
}

void FaxGroupRange(BYTE receiveSetup, BYTE grouping, DWORD total, DWORD group, DWORD* pFirst, DWORD* pEnd)
{
    DWORD first = 0;
    DWORD end = total;
    if (receiveSetup == 1 && grouping == kGroupsOfHundred) {
        first = kMaxFaxGroupSize * group;
        end = first + kMaxFaxGroupSize;
    } else if (receiveSetup == 1 && grouping == kGroupPerDestination) {
        first = group;
        end = group + 1;
    }
    *pFirst = first < total ? first : total;
    *pEnd = end < total ? end : total;
}

BOOL RunFaxJobEvents(HANDLE hPrinter, HDC hdc)
{
    CoverSources sources;
    if (!ReadCoverSources(hdc, &sources) || !SendValue(hdc, ESC_SET_FAX_TOTAL, sources.total) ||
        !SendValue(hdc, ESC_SET_FAX_GROUPS, sources.groups) || !SendValue(hdc, ESC_SET_FAX_GROUP, 0) ||
        !SetUpTransmissionFiles(hPrinter, hdc, sources.groups))
        return FALSE;
    // The document's pages are still to come: their count goes on the covers once they are all there.
    return SendCovers(hdc, sources, kFaxPagesUnknown) ? TRUE : FALSE;
}

BOOL PrintFaxCoversWithPageCount(HDC hdc)
{
    CoverSources sources;
    if (!ReadCoverSources(hdc, &sources))
        return FALSE;
    if (sources.pEnv->lpOutput != 1 || sources.pEnv->CoverSheet != 1 || sources.pEnv->FaxCover_Pagenum != 1)
        return TRUE;
    FAX_JOB_STATE state;
    if (!CaptureFaxJobState(sources.settings.as<BYTE>(), &state))
        return FALSE;
    return SendCovers(hdc, sources, state.cPagesBegun) ? TRUE : FALSE;
}
