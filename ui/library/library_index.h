#pragma once
// library_index.h - the library's registry index under the printer's per-user key: the profile key with the
// header of the driver that wrote it, and its "Locate Info" key with the number of entries ("Count"), the
// slot shown at each position ("Turn") and where each slot's file lies ("File Info 00" to "File Info 24").
// Every stored value is untrusted: a value of another type, or longer than the field it is read into, reads as
// missing. Reading uses the former driver's key while the context says so; writing always the current one.

#include "ui/library/library_store.h"

// What a slot key says of its file.
struct INDEX_FILE_INFO {
    WCHAR Name[kLibraryNameChars];              // the file name without extension; missing: empty
    WCHAR Extent[kLibraryExtensionChars];       // missing: "zsf"
    WCHAR Path[kLibraryFolderChars];            // the folder without a trailing backslash; missing: empty
    DWORD FileType;                             // the entry's kind; missing: 0
};

// The four key paths of the context (the current and former profile keys and their "Locate Info"), the
// current one under the printer's per-user key. FALSE when the printer has no name or a path does not fit.
BOOL BuildLibraryKeyPaths(LIBRARY_CONTEXT* pLibrary);
// The driver headers this driver writes and still accepts.
void FillLibraryHeaders(LIBRARY_CONTEXT* pLibrary);

// Reads a profile key's header; a text that cannot be read becomes "error" and a number 0xFFFFFFFF, the values
// after it stay empty or 0, and the result is FALSE.
BOOL ReadProfileHeader(LPCWSTR pszKeyPath, LIBRARY_HEADER* pHeader);
// Writes the current header under the current profile key, stopping at the first value that fails.
BOOL WriteProfileHeader(const LIBRARY_CONTEXT* pLibrary);

BOOL ReadIndexCount(const LIBRARY_CONTEXT* pLibrary, DWORD* pCount);
BOOL WriteIndexCount(const LIBRARY_CONTEXT* pLibrary, DWORD count);
// The slot shown at a position; FALSE when it cannot be read or lies outside 0..24.
BOOL ReadIndexTurn(const LIBRARY_CONTEXT* pLibrary, DWORD position, DWORD* pSlot);
BOOL WriteIndexTurn(const LIBRARY_CONTEXT* pLibrary, DWORD position, DWORD slot);
// A slot key's values, each missing one with its default (all of them when the key cannot be opened). FALSE
// when the kind was not read.
BOOL ReadFileInfo(const LIBRARY_CONTEXT* pLibrary, DWORD slot, INDEX_FILE_INFO* pInfo);
// Writes a slot key (path, name, extension, kind), stopping at the first value that fails.
BOOL WriteFileInfo(const LIBRARY_CONTEXT* pLibrary, DWORD slot, LPCWSTR pszFolder, LPCWSTR pszName,
                   LPCWSTR pszExtension, DWORD kind);
// Deletes the current "Turn" key, then the slot keys from 00 up, stopping at the first that is missing or
// cannot be deleted.
void ClearIndexKeys(const LIBRARY_CONTEXT* pLibrary);

// The index keys a commit rewrites or deletes (the current "Count", "Turn" and slot keys, and while the former
// key is read the former slot keys), each with every value as it stands, so that a commit that cannot write the
// whole index puts back the one that was there. Null when a key cannot be read or memory is short.
struct INDEX_BACKUP;
INDEX_BACKUP* BackUpLibraryIndex(const LIBRARY_CONTEXT* pLibrary);
// Puts every key of the backup back as it stood: one that was not there is deleted, one that was is made again
// with its former values and no others. FALSE when the registry refused a step (the steps after it are still
// taken).
BOOL RestoreLibraryIndex(const LIBRARY_CONTEXT* pLibrary, const INDEX_BACKUP* pBackup);
// Null is ignored.
void FreeIndexBackup(INDEX_BACKUP* pBackup);

// The index of a fresh library: the five presets in the driver directory, under the current key.
void InitLibraryIndex(const LIBRARY_CONTEXT* pLibrary);
// After a driver change: asks whether the user's entries of the old index are kept; TRUE unless the user says
// No, FALSE also when the index has no entries of the user's.
BOOL AskKeepLibraryEntries(const LIBRARY_CONTEXT* pLibrary);
// Rewrites the old index under the current key: the user's entries as they were, the presets as this driver's
// (at most as many as leave room, none that an entry of the user's already stands for).
void UpgradeLibraryIndex(const LIBRARY_CONTEXT* pLibrary);
// Fills the context's order with the slots of the first `count` positions whose files exist, packed, and sets
// the count to their number.
void DropMissingLibraryFiles(LIBRARY_CONTEXT* pLibrary, DWORD count);
