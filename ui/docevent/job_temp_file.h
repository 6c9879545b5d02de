#pragma once
// job_temp_file.h - DocEventJobTempFile, the document events' handler of a job's capture file: the file in the
// user's temporary folder into which the graphics module holds each sheet back while blank sheets are dropped.

#include "win/windows.h"

// STARTDOCPOST: when the job asks for a capture (its context's paperless flag), makes a new "eco" file in the
// user's temporary folder, hands its path to the graphics module and records it. ENDDOCPOST: deletes the file
// the job's context names (the flag is cleared by then) and drops the record. ABORTDOC: deletes every recorded
// file and the record. kDocEventRefused when a record cannot be fetched, the file cannot be made or its path is
// refused (the file is then deleted again); DOCUMENTEVENT_SUCCESS otherwise and for every other event.
INT DocEventJobTempFile(HANDLE hPrinter, HDC hdc, INT iEsc, ULONG cbIn, PVOID pvIn, ULONG cbOut, PVOID pvOut);
