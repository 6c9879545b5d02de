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
// Writes the current header under the current profile key; FALSE at the first value that fails, the values after
// it not written.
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
// Whether the current index holds a count, a position's slot or a slot key exactly as the writers above would
// write them: each value of its type and with its bytes. A value another writer left in another form, though it
// reads the same (a missing extension reads as "zsf"), is not.
BOOL IsIndexCountStored(const LIBRARY_CONTEXT* pLibrary, DWORD count);
BOOL IsIndexTurnStored(const LIBRARY_CONTEXT* pLibrary, DWORD position, DWORD slot);
BOOL IsFileInfoStored(const LIBRARY_CONTEXT* pLibrary, DWORD slot, LPCWSTR pszFolder, LPCWSTR pszName,
                      LPCWSTR pszExtension, DWORD kind);
// Deletes the current "Turn" key, then the current slot keys from 00 up, stopping at the first that is missing
// or cannot be deleted.
void ClearIndexKeys(const LIBRARY_CONTEXT* pLibrary);

// Every change of the index (a commit, the index an opening makes, upgrades or takes over) stands whole or not at
// all, whatever prefix of its registry writes went through: a write refused, every write refused from some point
// on, the process ended half-way. BeginIndexChange copies the keys the change may write (the current "Count",
// "Turn" and slot keys, and with the header the profile key's values) and writes that copy as one undo record
// before anything else; EndIndexChange deletes the record once the change is whole, and otherwise puts the keys
// back from the copy it holds. A record still there (the registry refused the way back too) is put back by the
// next change or opening before it reads the index. Null when the change cannot start: the index is as it was.
struct INDEX_BACKUP;
INDEX_BACKUP* BeginIndexChange(const LIBRARY_CONTEXT* pLibrary, BOOL withHeader);
// TRUE when the change stands: it was whole and its record is gone. Otherwise the index is put back as the change
// found it (at once, or by the record at the next opening) and the result is FALSE. Frees the backup; null is
// FALSE.
BOOL EndIndexChange(const LIBRARY_CONTEXT* pLibrary, INDEX_BACKUP* pBackup, BOOL whole);
// Puts back the index an undo record holds, when one is there, and deletes the record. TRUE when no record is
// left (a damaged one is deleted unread); FALSE when it cannot be put back whole or deleted, or memory is short:
// the index must not be read then.
BOOL RecoverLibraryIndex(const LIBRARY_CONTEXT* pLibrary);

// Whether an undo record is there: the index may then hold part of a change until it is put back.
BOOL IsIndexChangePending(const LIBRARY_CONTEXT* pLibrary);

// The writers of an index an opening makes before it reads one, each under the current key and FALSE at the
// first write the registry refuses; the caller makes them one change with the header (BeginIndexChange).
// The index of a fresh library: the five presets in the driver directory.
BOOL InitLibraryIndex(const LIBRARY_CONTEXT* pLibrary);
// After a driver change: asks whether the user's entries of the old index are kept. Keep unless the user says No
// (a box that cannot be shown keeps them); Drop also when the index has no entries of the user's; NotAsked when
// the question, which names them, cannot be made for want of memory: nothing may be dropped then, and the
// opening waits with the index as it is.
enum class KeepAnswer { Keep, Drop, NotAsked };
KeepAnswer AskKeepLibraryEntries(const LIBRARY_CONTEXT* pLibrary);
// The old index rewritten, read whole first from the key the context reads: the user's entries as they were, the
// presets as this driver's (at most as many as leave room, none that an entry of the user's already stands for).
BOOL UpgradeLibraryIndex(const LIBRARY_CONTEXT* pLibrary);
// The earlier driver's index, of this driver's version, copied as it is from the key the context reads.
BOOL TakeOverLibraryIndex(const LIBRARY_CONTEXT* pLibrary);

// A rename moves its entry's file at once, so the index names the new file at once: the slot whose file is
// folder\name.extension is given the new name (a pending undo record is put back first). TRUE, with *pListed,
// when the index was written or does not list the file; FALSE when the registry refused.
BOOL RenameIndexRecord(const LIBRARY_CONTEXT* pLibrary, LPCWSTR pszFolder, LPCWSTR pszName, LPCWSTR pszExtension,
                       LPCWSTR pszNewName, BOOL* pListed);

// Fills the context's order with the slots of the first `count` positions whose files exist, packed, and sets
// the count to their number.
void DropMissingLibraryFiles(LIBRARY_CONTEXT* pLibrary, DWORD count);
