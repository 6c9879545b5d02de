// job_temp_file.cpp - the document events' handler of a job's capture file.
#include "ui/docevent/job_temp_file.h"
#include "settings/base/global_memory.h"
#include "settings/base/job_extra_record.h"
#include "settings/base/private_escape_codes.h"
#include "settings/devmode/job_settings_record.h"
#include "ui/docevent/document_event.h"
#include "ui/docevent/private_escape.h"
#include "ui/docevent/temp_file_record.h"
#include "win/winddiui.h"

#include <cstring>

namespace {

constexpr DWORD kPathChars = kEscPathBytes / sizeof(WCHAR);
static_assert(sizeof JOB_EXTRA_RECORD::szHoldingFile == kEscPathBytes);

// What the handler needs of the job: whether it wants a capture file, and the one it names.
struct CAPTURE_STATE {
    bool wanted;
    WCHAR szPath[kPathChars + 1];
};

// Both records, as the job holds them; false when either cannot be fetched (another driver's device context,
// or memory short). The settings record only proves the job is this driver's.
bool FetchCaptureState(HDC hdc, CAPTURE_STATE& state)
{
    {
        LockedBlock settings(kJobSettingsRecordSize);
        if (!settings ||
            !SendPrivateEscape(hdc, ESC_GET_JOB_SETTINGS, 0, nullptr, kEscJobSettingsOut, settings.get()))
            return false;
    }
    LockedBlock extra(kEscJobExtraOut);
    if (!extra || !SendPrivateEscape(hdc, ESC_GET_JOB_EXTRA, 0, nullptr, kEscJobExtraOut, extra.get()))
        return false;
    const auto* pExtra = extra.as<JOB_EXTRA_RECORD>();
    std::memset(&state, 0, sizeof state);
    state.wanted = pExtra->bPaperless != 0;
    std::memcpy(state.szPath, pExtra->szHoldingFile, sizeof pExtra->szHoldingFile);
    return true;
}

// A new, empty capture file whose path the graphics module takes, recorded so an aborted job leaves nothing.
INT CreateCaptureFile(HANDLE hPrinter, HDC hdc)
{
    CAPTURE_STATE state;
    if (!FetchCaptureState(hdc, state))
        return kDocEventRefused;
    if (!state.wanted)
        return DOCUMENTEVENT_SUCCESS;
    WCHAR folder[MAX_PATH] = {};
    const DWORD cchFolder = GetTempPathW(MAX_PATH, folder);
    if (cchFolder == 0 || cchFolder >= MAX_PATH)
        return kDocEventRefused;
    WCHAR path[kPathChars] = {};
    if (GetTempFileNameW(folder, u"eco", 0, path) == 0)
        return kDocEventRefused;
    if (!SendPrivateEscape(hdc, ESC_SET_ECO_PATH, sizeof path, path, 0, nullptr)) {
        DeleteFileW(path);   // nobody would write it, nor delete it
        return kDocEventRefused;
    }
    AppendRecordedTempFile(hPrinter, path);
    return DOCUMENTEVENT_SUCCESS;
}

INT DeleteCaptureFile(HANDLE hPrinter, HDC hdc)
{
    CAPTURE_STATE state;
    if (!FetchCaptureState(hdc, state))
        return kDocEventRefused;
    if (state.szPath[0] == u'\0')
        return DOCUMENTEVENT_SUCCESS;
    DeleteTempFileIfWritable(state.szPath);
    SendPrivateEscape(hdc, ESC_CLEAR_ECO_PATH, 0, nullptr, 0, nullptr);
    // Its entry goes with the file; another running job's entries stay with the files it holds.
    DeleteRecordedTempFiles(hPrinter);
    return DOCUMENTEVENT_SUCCESS;
}

} // namespace

INT DocEventJobTempFile(HANDLE hPrinter, HDC hdc, INT iEsc, ULONG /*cbIn*/, PVOID /*pvIn*/, ULONG /*cbOut*/,
                        PVOID /*pvOut*/)
{
    switch (DocumentEventCode(iEsc)) {
    case DOCUMENTEVENT_ABORTDOC:
        DeleteRecordedTempFilesAtAbort(hPrinter, hdc);
        return DOCUMENTEVENT_SUCCESS;
    case DOCUMENTEVENT_ENDDOCPOST:
        return DeleteCaptureFile(hPrinter, hdc);
    case DOCUMENTEVENT_STARTDOCPOST:
        return CreateCaptureFile(hPrinter, hdc);
    default:
        return DOCUMENTEVENT_SUCCESS;
    }
}
