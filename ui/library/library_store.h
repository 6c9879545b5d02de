#pragma once
// library_store.h - the settings library: at most 25 named sets of settings per user and printer, each a
// saved-settings file with the library's own sections around the settings, listed in a registry index under the
// printer's per-user key. A menu or dialog opens the library, works on it in memory and commits it; each entry
// carries a clone of the sheet's working state whose file is a private temporary copy of the entry's file, so
// that reading an entry never touches the user's file, and a file changes only when its entry is written.

#include "settings/params/ui_state.h"
#include "win/windows.h"

// The most entries a library holds, and the slots of its index ("File Info 00" to "File Info 24").
constexpr UINT kLibraryMaxEntries = 25;

// Characters of the entry's texts, the terminator included.
constexpr UINT kLibraryNameChars = 41;          // a display name or file name: at most 40 characters
constexpr UINT kLibraryCommentChars = 513;      // at most 512 characters, lines separated by CR LF
constexpr UINT kLibraryFolderChars = 261;
constexpr UINT kLibraryWrittenFolderChars = 302;
constexpr UINT kLibraryExtensionChars = 11;
constexpr UINT kLibraryHeaderChars = 64;        // each text of a driver header
constexpr UINT kLibraryKeyPathChars = 512;

// The version of the library's files and index that this driver writes, and its driver and format numbers.
constexpr WCHAR kLibraryVersion[] = u"04.02";
constexpr DWORD kLibraryDrvVersion = 1026;
constexpr DWORD kLibraryUsetVersion = 1;

// What the driver that wrote a file or an index says of itself.
struct LIBRARY_HEADER {
    WCHAR Manufacture[kLibraryHeaderChars];
    WCHAR Product[kLibraryHeaderChars];
    WCHAR System[kLibraryHeaderChars];
    WCHAR Model[kLibraryHeaderChars];
    WCHAR Version[kLibraryHeaderChars];
    DWORD DrvVersion;
    DWORD UsetVersion;
};

// ENTRY_STATE: whether an entry's file must be written.
constexpr BYTE kEntryClean = 0;
constexpr BYTE kEntryChanged = 1;                // name, comment or header changed in memory
constexpr BYTE kEntryNew = 2;                    // made by a save, its file not yet written

// ENTRY_KIND: the "attributes" of a file's header.
constexpr DWORD kEntryPreset = 0;                // installed with the driver: kept, never renamed or removed
constexpr DWORD kEntryUser = 1;                  // the user's, rewritten when it changes
constexpr DWORD kEntryReadOnly = 2;              // the user's, in a folder or file that cannot be written
constexpr DWORD kEntryPresetLike = 3;            // a preset where presets are told apart, a user's entry elsewhere

struct LIBRARY_ENTRY {
    BYTE   State;                                // ENTRY_STATE
    DWORD  Kind;                                 // ENTRY_KIND
    // Where the file is to be written.
    WCHAR  Folder[kLibraryFolderChars];
    WCHAR  FileName[kLibraryNameChars];
    WCHAR  Extension[kLibraryExtensionChars];
    // Where it was read from or last written; a write to another place removes the file there.
    WCHAR  WrittenFolder[kLibraryWrittenFolderChars];
    WCHAR  WrittenFileName[kLibraryNameChars];
    WCHAR  WrittenExtension[kLibraryExtensionChars];
    WCHAR  Name[kLibraryNameChars];
    WCHAR  Comment[kLibraryCommentChars];
    UI_STATE* pSettings;                         // owned; its SettingsFilePath is the entry's working copy
    LIBRARY_HEADER Header;
};

// An entry that an opening left in the index without listing it: its file was there and whole, but memory or
// temporary room was short when it was read. Every commit of that opening writes its index record back at its
// place, it counts against the library's 25, and the next opening that can read it lists it again.
struct LIBRARY_HELD_ENTRY {
    DWORD Before;                                // how many listed entries are shown before it
    DWORD Kind;                                  // the index's "File Type", written back as it was read
    WCHAR Folder[kLibraryFolderChars];
    WCHAR FileName[kLibraryNameChars];
    WCHAR Extension[kLibraryExtensionChars];
};

struct LIBRARY_CONTEXT {
    HWND      hOwner;                            // the parent of every message box the store shows
    UI_STATE* pSource;                           // the open sheet's state: its printer and its clones
    DWORD     Reserved;
    BYTE      LoadSettings;                      // 1: each entry's settings are read into its clone at open
    LIBRARY_HEADER Current;                      // what this driver writes
    LIBRARY_HEADER Former;                       // what an earlier driver wrote, still accepted
    WCHAR     FormerProfileKey[kLibraryKeyPathChars];
    WCHAR     FormerLocateKey[kLibraryKeyPathChars];
    BYTE      UseFormerKey;                      // 1 while the index is read from the former key
    DWORD     Count;                             // entries, 0 to 25
    WORD      Order[kLibraryMaxEntries];         // the slot of each display position
    LIBRARY_ENTRY* Entries[kLibraryMaxEntries];  // by slot; an empty slot is null
    WCHAR     ProfileKey[kLibraryKeyPathChars];
    WCHAR     LocateKey[kLibraryKeyPathChars];
    DWORD     HeldCount;                         // entries held back by the opening, not among the Count listed
    LIBRARY_HELD_ENTRY Held[kLibraryMaxEntries]; // in index order, so by Before
};

// What a recall brings back besides the basic settings, one byte each, 1 meaning recalled.
constexpr UINT kRecallFlagCount = 7;
constexpr UINT kRecallOriginalSize = 0;          // original size, orientation and copies
constexpr UINT kRecallCustomSizes = 1;
constexpr UINT kRecallWatermarks = 2;
constexpr UINT kRecallInsertLists = 3;
constexpr UINT kRecallFormFiles = 6;
struct RECALL_OPTIONS {
    BYTE Flags[kRecallFlagCount];
};

// Opens the user's library for the source state's printer: puts back the index a change left half done, reads,
// and where needed makes, upgrades or takes over the index, drops the entries whose files are gone or cannot be
// this driver's, reads each entry (with its settings for SettingsLibraryOpenUi) and commits the index once. An
// entry that cannot be read for want of memory or temporary room is held back: not listed, but kept in the
// index. Null when the index lists more than 25 entries, memory is short, or the registry refuses to put back or
// to make the index whole (the index stays as it was, and the next opening tries again); for the last two the user
// is told, once, that the library cannot be opened now, and why. An upgrade whose question (which names the
// entries a No drops) cannot be made for want of memory is such an opening: nothing is dropped unasked.
LIBRARY_CONTEXT* SettingsLibraryOpen(HWND hOwner, UI_STATE* pSource);
LIBRARY_CONTEXT* SettingsLibraryOpenUi(HWND hOwner, UI_STATE* pSource);
// Frees every entry (deleting its working copy) and the context; FALSE for null.
BOOL SettingsLibraryClose(LIBRARY_CONTEXT* pLibrary);
// Writes the files of the changed and new entries and then the index, which lists only entries whose files
// exist, and the held-back ones at their places. A commit with nothing to store (no new or changed entry, and the
// index as the registry holds it) writes nothing and succeeds. FALSE for a count above 25, or when a new entry's
// file could not be written (the entry is then gone from the library, and the user was told). When the index
// cannot be written whole, or cannot first be read so that it could be put back, the commit undoes itself: the
// index and the files it wrote are put back as they were (the index by its undo record at the next opening, when
// the registry refuses the way back too), its new entries leave the library (but one that took the place of the
// entry of its file), and the user is told what was lost (the save, the file added, or the other changes) and
// why (memory, the registry, the file); FALSE.
BOOL CommitLibraryIndex(LIBRARY_CONTEXT* pLibrary);
// The entry shown at the display position; null for a position past the count, a slot outside the library or a
// slot without its entry.
LIBRARY_ENTRY* LibraryEntryAt(const LIBRARY_CONTEXT* pLibrary, UINT position);
// Whether the listed and the held-back entries together fill the library: nothing more can be saved or
// registered. TRUE for null.
BOOL IsLibraryFull(const LIBRARY_CONTEXT* pLibrary);

// Puts the working state into the library as a new entry named after its file (folder\name.zsf), replacing
// the entry of that file when there is one; written by the next commit. FALSE (with a message where the user
// can mend it) for a missing argument, an empty folder or name, a full library, or a folder or file that
// cannot be written.
BOOL SaveSettingsAsEntry(LIBRARY_CONTEXT* pLibrary, UI_STATE* pWorking, LPCWSTR pszFolder, LPCWSTR pszName,
                         LPCWSTR pszComment);
// Registers an existing saved-settings file as a new last entry; FALSE, with a message, when its file name or
// display name is taken, the library is full, the file cannot be read (for want of memory, or being no file of
// this driver's: each told as such) or is a preset.
BOOL AddLibraryEntry(LIBRARY_CONTEXT* pLibrary, LPCWSTR pszFolder, LPCWSTR pszName, LPCWSTR pszExtension);

// Operations of ReorderLibraryEntry.
constexpr UINT kLibraryMoveUp = 1;
constexpr UINT kLibraryMoveDown = 2;
constexpr UINT kLibraryRemove = 3;               // the file stays; a preset is refused
BOOL ReorderLibraryEntry(LIBRARY_CONTEXT* pLibrary, UINT position, UINT operation);

// Renames the entry and moves its file to the new name at once, and the index names the file by its new name at
// once too, so that a later commit that fails leaves index and file agreeing. On any failure (another entry's
// file name, another file of that name, a file that cannot be written, an index the registry will not write,
// memory) the entry, its file and the index stay as they were and the user is told why.
BOOL RenameLibraryEntry(LIBRARY_CONTEXT* pLibrary, UINT position, LPCWSTR pszName);
// Sets the comment, written at the next commit.
BOOL SetLibraryEntryComment(LIBRARY_CONTEXT* pLibrary, UINT position, LPCWSTR pszComment);

// Recalls the entry at the display position into the sheet's state: the basic settings and the groups the
// options choose, then the preview, the custom sizes and the zoom follow. FALSE for a position past the count,
// an entry without settings (one whose file was cut short) or a recall that memory cut short: nothing is
// recalled then.
BOOL ApplyLibraryEntry(LIBRARY_CONTEXT* pLibrary, UINT position, UI_STATE* pSheet, const RECALL_OPTIONS* pOptions);

// The save dialog's working clone of the sheet, with a temporary copy of the sheet's file and without the
// settings a library entry never keeps (the user is told which were reset); null when it cannot be made, also
// when memory is too short to tell the user which were reset.
UI_STATE* CopySettingsToTemp(LIBRARY_CONTEXT* pLibrary, UI_STATE* pSheet);
// Deletes a clone's working copy and frees it.
void DeleteTempSettings(LIBRARY_CONTEXT* pLibrary, UI_STATE* pClone);

// The tests of the save dialog's checks. The target is folder\name.extension.
BOOL LibraryTargetExists(LIBRARY_CONTEXT* pLibrary, LPCWSTR pszFolder, LPCWSTR pszName, LPCWSTR pszExtension);
// TRUE when a save must not replace the target: its folder cannot be written, the file cannot, or it is a
// preset's file.
BOOL IsTargetLocked(LIBRARY_CONTEXT* pLibrary, LPCWSTR pszFolder, LPCWSTR pszName, LPCWSTR pszExtension);
BOOL IsFolderWritable(LIBRARY_CONTEXT* pLibrary, LPCWSTR pszFolder);

// One text value of the profile key ("UsetSave SaveFile"): the read copies the default when the key or the
// value cannot be read, and never more than cbOut bytes; the write creates the key. Both FALSE on failure.
BOOL ReadProfileValue(LIBRARY_CONTEXT* pLibrary, LPCWSTR pszValue, LPWSTR pszOut, LPCWSTR pszDefault, DWORD cbOut);
BOOL WriteProfileValue(LIBRARY_CONTEXT* pLibrary, LPCWSTR pszValue, LPCWSTR pszText);

// The display name of preset n: "Q73MZR3" and the number, into kLibraryNameChars characters.
void MakeLibraryEntryName(LONG number, LPWSTR pszOut);
