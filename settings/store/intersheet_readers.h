#pragma once
// intersheet_readers.h - one value of a named insert list, read straight from the user's stored settings for
// the printer, for the document events of a job. Each call reads the lists afresh and keeps nothing; entries and
// index paper come with their numbers brought within what the sheet offers (intersheet_bounds.h).

#include "settings/store/list_group_records.h"

// The entry count of list n (1..10) as stored, sign-extended: a damaged count is answered as it is, so that
// the caller can refuse it. 1; 0, output untouched, for a null name or output, a list outside 1..10, or when
// the lists cannot be read (memory, or the group disabled).
BOOL ReadInterSheetCount(LPCWSTR printerName, UINT listNumber, DWORD* count);
// Whether a count as ReadInterSheetCount answers it is one a list can hold: 0 to kInterSheetEntryCapacity. Any
// other is a damaged store, whose list a job takes as no list and prints no insert sheets of.
bool IsValidInterSheetCount(DWORD count);

// A copy of entry index (from 0) of list n. 0, output untouched, also when the index is at or beyond the
// list's count or beyond the entries a list holds, or when the stored entry could not be read whole (a value
// of another size or type, or none).
BOOL ReadInterSheetRecord(LPCWSTR printerName, UINT listNumber, UINT index, INTERSHEET_ENTRY* entry);

// Copies of the first count entries of list n, read in one pass, into entries (room for count). 0, output
// untouched, as ReadInterSheetRecord for any of them, when count is not the list's stored count, or when it is
// outside 1 .. kInterSheetEntryCapacity.
BOOL ReadInterSheetRecords(LPCWSTR printerName, UINT listNumber, UINT count, INTERSHEET_ENTRY* entries);

// A copy of the index-paper settings of list n.
BOOL ReadInterSheetIndexPaper(LPCWSTR printerName, UINT listNumber, INDEX_PAPER_SETTINGS* indexPaper);

// The mixed-duplex value of list n, sign-extended.
BOOL ReadInterSheetValue(LPCWSTR printerName, UINT listNumber, DWORD* mixplex);
