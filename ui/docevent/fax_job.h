#pragma once
// fax_job.h - DocEventFaxJob, the document events' handler of the fax job path: a job whose devmode asks for a
// fax transmission (lpOutput 1) goes to its destinations, read from the phone book the property sheet left in
// a "zpb" temporary file, as one transmission per group of destinations, each led by a cover page when the
// devmode asks for cover sheets. The handler also ends every job.

#include "settings/base/private_escape_codes.h"
#include "win/windows.h"

#include <cstddef>

// The fax status the graphics module reports (escape ESC_GET_FAX_STATUS).
#pragma pack(push, 1)
struct FAX_STATUS {                          // 16 bytes
    BYTE  lpOutput;                          // 0      1 fax transmission
    BYTE  CoverSheet;                        // 1      1 cover sheets: this module sets up the transmissions
    BYTE  reserved2[2];                      // 2
    DWORD dwDestinations;                    // 4      the job's phone-book rows, at most 100
    BYTE  FaxSendHour;                       // 8
    BYTE  FaxSendMinute;                     // 9
    WORD  FaxTimedSend;                      // 10     low byte 1: a send time is set
    DWORD bJobStarted;                       // 12     1 once the job header is written
};
#pragma pack(pop)
static_assert(sizeof(FAX_STATUS) == kEscFaxStatusOut);
static_assert(offsetof(FAX_STATUS, dwDestinations) == 4);
static_assert(offsetof(FAX_STATUS, FaxSendHour) == 8);
static_assert(offsetof(FAX_STATUS, FaxTimedSend) == 10);
static_assert(offsetof(FAX_STATUS, bJobStarted) == 12);

// STARTDOC: deletes the files an earlier job left recorded; for a fax with cover sheets sends the document
// name (the DOCINFOW's, else "DocName None") and the user name. STARTPAGE before the first page (not the cover
// page's own): the phone book, for a fax the send time, the confirmation of its destinations (Cancel leaves the
// job without destinations, so nothing is sent) and the transmissions. ENDDOC: the end-of-job escape of every
// job. ENDDOCPOST: deletes the transmissions' files and drops the record. ABORTDOC: deletes every recorded file.
// kDocEventRefused when a status or record cannot be fetched or the end of the job is refused,
// DOCUMENTEVENT_FAILURE when a name, the phone book or the transmissions cannot be set up;
// DOCUMENTEVENT_SUCCESS otherwise and for every other event.
INT DocEventFaxJob(HANDLE hPrinter, HDC hdc, INT iEsc, ULONG cbIn, PVOID pvIn, ULONG cbOut, PVOID pvOut);

// Hands the phone-book file the devmode names to the graphics module, then deletes the file and clears the
// devmode's number. 1 when done or nothing is named; a file that cannot be opened leaves the job without
// destinations (1). 0 when an escape is refused, memory is short or the file is not one whole phone book; the
// file is deleted whenever it was opened.
BOOL SendPhoneBook(HDC hdc);
