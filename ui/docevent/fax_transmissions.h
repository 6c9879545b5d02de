#pragma once
// fax_transmissions.h - the transmissions of a fax job with cover sheets: the destinations from the job's phone
// book, grouped, each group a transmission of its own with its temporary files and its cover page.

#include "ui/docevent/fax_destinations.h"
#include "win/windows.h"

// The groups the destinations go in: with the cover sheet's destination block (FaxCover_ReceiveSetup 1),
// grouping 0 makes groups of up to 100, 1 one group per destination and any other one group; else one group.
// The range [first, end) of group i of total destinations follows the same rule.
DWORD CountFaxGroups(BYTE receiveSetup, BYTE grouping, DWORD total);
void FaxGroupRange(BYTE receiveSetup, BYTE grouping, DWORD total, DWORD group, DWORD* pFirst, DWORD* pEnd);

// Sets up every transmission of the job: the destinations' total and groups, the temporary folder, a "zfc"
// file per group and one "zfj" file for the document (each recorded for clean-up), then for each group its
// range, a new transmission under the document's name and its cover page; last the switch to the document's
// own pages. The document's page count is not known yet: the covers go without their page-count line. 1 when
// all of it was taken, 0 at the first refused escape, missing file or short memory.
BOOL RunFaxJobEvents(HANDLE hPrinter, HDC hdc);

// At the document's end, when the cover flag FaxCover_Pagenum asks for the page count: each group's cover
// printed again, in its own transmission's file in place of the first, now with the count of the document's
// pages; then the switch back to the document's file, where the job ends. 1 when done or not asked for, 0 at
// the first refused escape or short memory.
BOOL PrintFaxCoversWithPageCount(HDC hdc);
