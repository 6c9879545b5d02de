#pragma once
// output_confirm.h - DocEventOutputConfirm, the document events' handler that confirms with the user, as the job
// starts, what happens to output the printer holds (confidential print, a box, a timer, a job store).

#include "win/windows.h"

// STARTDOC: asks the graphics module to compare the user the devmode was stored for with the one who prints,
// which decides the boxes. STARTDOCPOST: for a timer print sends the timer's next occurrence, then shows up to
// three OK/Cancel boxes (the output method's, the job store's, the password's); a Cancel to any of them
// cancels the job's output, and the later boxes are still shown. DOCUMENTEVENT_FAILURE when a record cannot
// be fetched, an escape is refused, memory is short or the cancel is refused; DOCUMENTEVENT_SUCCESS otherwise
// and for every other event.
INT DocEventOutputConfirm(HANDLE hPrinter, HDC hdc, INT iEsc, ULONG cbIn, PVOID pvIn, ULONG cbOut, PVOID pvOut);
