#pragma once
// library_entry.h - one entry of the settings library: read from its file into a working copy and a clone of
// the sheet's state, written back through a temporary copy, made from the save dialog's working state, and the
// settings groups a recall takes from it.

#include "ui/library/library_store.h"

// Why ReadLibraryEntry gave no entry. The file is gone or not an entry of this driver's, except where said.
constexpr DWORD kReadEntryDone = 0;
constexpr DWORD kReadEntryNoMemory = 10;         // transient: the file was there and may be whole
constexpr DWORD kReadEntryNoName = 11;           // folder, file name or extension empty
constexpr DWORD kReadEntryMissing = 12;          // no such file (or its path is too long)
constexpr DWORD kReadEntryNoHeader = 13;         // no manufacturer or product in the driver header
constexpr DWORD kReadEntryOtherSystem = 14;      // the user was told
constexpr DWORD kReadEntryOtherModel = 15;       // the user was told
constexpr DWORD kReadEntryKeptVersion = 16;      // another version, not converted (the user said No)
constexpr DWORD kReadEntryReadOnlyVersion = 17;  // another version in a file that cannot be rewritten
constexpr DWORD kReadEntryNoCopy = 18;           // transient: the working copy could not be made
constexpr DWORD kReadEntryNoClone = 19;          // transient: no memory for the clone
constexpr DWORD kReadEntryNoSettings = 20;       // transient: the working copy, just made whole, could not be read
constexpr DWORD kReadEntryDamaged = 21;          // the file was cut short, when registered

// Reads the entry of folder\name.extension: its name, comment and header, a working copy of the file and a
// clone of the source state that names it (with the file's settings read in when the library loads them).
// Null with a code when it fails; a file of another system, model or version has told the user why (at open,
// or when registered). Nothing is left behind on failure. A file cut short is read at open as an entry
// without settings (no working copy, no clone), which is never recalled nor written.
LIBRARY_ENTRY* ReadLibraryEntry(LIBRARY_CONTEXT* pLibrary, LPCWSTR pszFolder, LPCWSTR pszName,
                                LPCWSTR pszExtension, DWORD* pCode, BOOL atOpen);
// Whether a read failed for want of memory or temporary room (a full temporary folder, a copy that broke off)
// rather than for the user's file, which was there and whole up to that step: the entry may be read later.
BOOL IsTransientReadFailure(DWORD code);

// A new entry (state new, kind user, named after its file, with the current header) holding a clone of the
// working state with a working copy of its own; null, with message kIdsEntryNotMade, when it cannot be made.
LIBRARY_ENTRY* NewLibraryEntry(LIBRARY_CONTEXT* pLibrary, UI_STATE* pWorking, LPCWSTR pszFolder, LPCWSTR pszName,
                               LPCWSTR pszComment);
// Deletes the entry's working copy and frees its clone and the entry; null is ignored.
void FreeLibraryEntry(LIBRARY_ENTRY* pEntry);

// Writes a changed or new entry's file at the target path: its sections (and its settings, where the entry
// holds them) go into the working copy, a copy of that is made whole under a temporary name in the target's
// folder and then takes the target's place, and then the file at the entry's former place, when it moved, is
// deleted. Any failure leaves the target, the former file and the entry's state as they were. TRUE without
// work for a clean entry; FALSE for an entry without settings or a read-only one.
// With pszDisplaced (MAX_PATH characters), a file that the target replaced is not deleted but kept under that
// temporary name of its folder, for a caller that may have to put it back (empty: the target was new).
// With pszFormerLeft (MAX_PATH characters), the file at the entry's former place is not deleted but named there,
// for a caller that deletes it itself once it has done what must come between (empty: the entry did not move).
BOOL WriteLibraryEntryFile(LIBRARY_CONTEXT* pLibrary, LIBRARY_ENTRY* pEntry, LPCWSTR pszTarget,
                           LPWSTR pszDisplaced = nullptr, LPWSTR pszFormerLeft = nullptr);

// The recall groups of a recall mask into the target: the basic settings always, then each group whose bit
// is set (original size 1, custom sizes 2, watermarks 4, insert lists 8, 16 and 32 the groups without a check
// box, form files 64). FALSE when a group could not be taken whole (a state lacks one of its lists): the
// target then holds part of it, and the caller gives it up.
BOOL ApplySettingsGroups(UI_STATE* pTarget, UI_STATE* pSource, DWORD mask);
// Every group of the mask.
constexpr DWORD kAllSettingsGroups = 0x7F;

// Resets, in the save dialog's clone, the settings a library entry never keeps (confidential output, image
// save, form overlays, fax transmission and output method), telling the user first of those that were on. FALSE,
// with nothing reset and nothing shown, when memory is too short to name them.
BOOL ResetUnstoredSettings(LIBRARY_CONTEXT* pLibrary, UI_STATE* pClone);
