#pragma once
// temp_file_record.h - the record of a job's temporary files (the capture file, the fax transmission files),
// kept per user and printer so that files an aborted job leaves behind are found and deleted: under the
// printer's per-user key, the key "Tempfile Count" holds the number of files as the REG_DWORD "0", and the key
// "Tempfile Name" one REG_SZ per file, named "0", "1", ... (the index written with "%d"). A count of 0 is never
// stored: writing it deletes the count key. The clean-up of the per-user key keeps both keys.
//
// The record is untrusted when read back: a count or name of the wrong type or size reads as nothing stored, a
// name is read within kTempFileNameBytes, and only files of the user's temporary folder are ever deleted.

#include "win/windows.h"

// Bytes of a recorded name as read back: a path of at most MAX_PATH - 1 characters and its terminator.
constexpr DWORD kTempFileNameBytes = MAX_PATH * sizeof(WCHAR);

// The most entries a record is walked for: the capture file, the transmission files of at most 100
// destination groups and the fax job's own file fit with room to spare.
constexpr DWORD kMaxRecordedTempFiles = 128;

// Each builds the printer's key path and opens (or creates) the key with KEY_ALL_ACCESS. The printer name is
// the spooler's, cut to 31 characters.
BOOL CreateFaxCoverTempKey(LPCWSTR printerName);
// The REG_DWORD value n ("%d") of the count key; 0 when it cannot be read (callers ask for n = 0).
DWORD GetFaxCoverTempCount(LPCWSTR printerName, DWORD n);
// Creates the count key and writes the count as value "0"; a count of 0 deletes the count key instead.
BOOL SetFaxCoverTempCount(LPCWSTR printerName, DWORD count);
BOOL CreateFaxCoverTempNameKey(LPCWSTR printerName);
// Name n into path (MAX_PATH characters, always terminated); an empty text when it cannot be read.
void GetFaxCoverTempName(LPCWSTR printerName, DWORD n, WCHAR (&path)[MAX_PATH]);
// Mode kDeleteOneName deletes value n; any other mode deletes the whole name key.
constexpr DWORD kDeleteOneName = 1;
BOOL DeleteFaxCoverTempName(LPCWSTR printerName, DWORD n, DWORD mode);
// Creates the name key and writes value n as the path with its terminator.
BOOL SetFaxCoverTempName(LPCWSTR printerName, DWORD n, LPCWSTR path);
// The same through the printer's handle; FALSE when the spooler cannot name the printer.
BOOL SetFaxCoverTempCountFromHandle(HANDLE hPrinter, DWORD count);
BOOL SetFaxCoverTempNameFromHandle(HANDLE hPrinter, DWORD n, LPCWSTR path);

// Deletes the file when it can be opened for writing (with write and delete sharing): 1 when deleted, 0 when
// it is missing or another program holds it without write sharing (it then stays).
BOOL DeleteTempFileIfWritable(LPCWSTR path);

// Deletes every recorded file that is still writable and drops its entry. A file that another running job
// holds open (a sharing violation) stays, and so does its entry, so that its job's own clean-up finds it; a
// file that is gone, or held by nothing that keeps it, loses its entry. Names outside the user's temporary folder
// are dropped without touching the file. The record stays in its stored form: the kept entries are renumbered
// from 0 and counted; with none kept, both keys go. Nothing happens when the spooler cannot name the printer.
void DeleteRecordedTempFiles(HANDLE hPrinter);

// The same at the abort of the job on hdc: the files its job context names (its capture file, its fax files)
// lose their entries even while it still holds them, since its graphics module deletes them as it lets them go.
// When the job context cannot be had, as DeleteRecordedTempFiles.
void DeleteRecordedTempFilesAtAbort(HANDLE hPrinter, HDC hdc);

// Adds the path to the record after the entries already there (count and name). FALSE when the printer cannot
// be named, the record is full or a write fails.
BOOL AppendRecordedTempFile(HANDLE hPrinter, LPCWSTR path);
