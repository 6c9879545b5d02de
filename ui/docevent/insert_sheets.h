#pragma once
// insert_sheets.h - DocEventInsertSheets, the document events' handler of the insert sheets and index-tab texts:
// before the first page it hands the graphics module the entries of the job's named insert list, whose page
// plan places them, and draws each index sheet's tab text into the plan's capture, once per job.
//
// The list is read from the user's stored settings, which anything may have written: a count of 0 or above 128,
// or an entry that cannot be read whole, means that the job has no insert sheets, without a message.

#include "settings/store/list_group_records.h"
#include "win/windows.h"

// STARTPAGE only: the insert sheets (SendInsertSheets), then, unless the graphics module reports them done, the
// tab count and the tab texts, and the done mark. DOCUMENTEVENT_SUCCESS; DOCUMENTEVENT_FAILURE when the
// entries could not be sent. Every other event: DOCUMENTEVENT_SUCCESS.
INT DocEventInsertSheets(HANDLE hPrinter, HDC hdc, INT iEsc, ULONG cbIn, PVOID pvIn, ULONG cbOut, PVOID pvOut);

// Until the graphics module has started the job: the entries, their count, the index paper, the list's sides
// value and the plan's rebuild, when the job uses a readable insert list of 1 to 128 entries. 1 when sent or
// when there is nothing to send; 0 when a block could not be had or the graphics module refused an escape.
BOOL SendInsertSheets(HDC hdc);

// The index sheets (entries with a tab text) of the job's insert list; 0 without a list or on any failure.
DWORD CountIndexSheets(HDC hdc);

// For each index sheet of the job's list, in list order: its tab number (its 1-based position in the whole
// list), then its tab text drawn into the capture for the front and for the back, then the next tab record.
// A failure ends the work silently.
void PrintTabTexts(HDC hdc);

// One side (1 front, 2 back) of an entry's tab text, drawn between the escapes that make the graphics module
// capture it, and cut at the edges of the entry's tab on the index paper (not cut without index paper). The
// result of DrawTextInBox; 0 when the capture did not start; 1 with nothing drawn when the tab lies where the
// device's page cannot reach it.
BOOL DrawTabText(HDC hdc, const INDEX_PAPER_SETTINGS* pIndexPaper, const INTERSHEET_ENTRY* pEntry, int side);

// Tab-text sides.
constexpr int kTabFront = 1;
constexpr int kTabBack = 2;

// The one-line senders of the tab-text escapes; each TRUE when the graphics module answered non-zero.
BOOL BeginTabCapture(HDC hdc);
BOOL EndTabCapture(HDC hdc);
BOOL SendTabCount(HDC hdc, DWORD count);
BOOL SendTabNumber(HDC hdc, DWORD number);
BOOL MarkTabsDone(HDC hdc);
// The graphics module's done value; 0 when the escape fails.
DWORD QueryTabsDone(HDC hdc);
BOOL NextTab(HDC hdc);
// The capture becomes the front's (side 1) or the back's (any other side) version of the current tab.
BOOL SendTabSide(HDC hdc, int side);
