// library_store.cpp - the settings library opened, worked on in memory and committed: its entries in display
// order, saving the sheet as an entry, registering, moving, renaming and removing entries, and recalling one.
#include "ui/library/library_store.h"

#include "settings/base/global_memory.h"
#include "settings/paper/custom_size_entry.h"
#include "settings/params/custom_size_state.h"
#include "settings/params/ui_state_clone.h"
#include "settings/registry/file_services.h"
#include "settings/strings/res_strings.h"
#include "settings/strings/string_ids.h"
#include "settings/strings/text_copy.h"
#include "ui/core/control_ids.h"
#include "ui/core/rules/auto_zoom.h"
#include "ui/library/library_entry.h"
#include "ui/library/library_files.h"
#include "ui/library/library_index.h"
#include "ui/library/library_messages.h"
#include "ui/pages/common/preview_state.h"

#include <utility>

namespace {

// FormChangeMask: the form page shows its list anew after a recall.
constexpr DWORD kFormListChanged = 0x80;

// The recall mask bit of each flag of a recall options block; the fifth flag takes no part.
constexpr DWORD kRecallBitOfFlag[kRecallFlagCount] = {1, 2, 4, 8, 0, 32, 64};

WORD CurrentOf(const ITEM_LIST* pList)
{
    return pList != nullptr ? pList->wCurrent : 0;
}

bool HeaderNamesMatch(const LIBRARY_HEADER& stored, const LIBRARY_HEADER& a, const LIBRARY_HEADER* pB)
{
    const auto same = [&](const WCHAR* text, const WCHAR* first, const WCHAR* second) {
        return lstrcmpiW(text, first) == 0 || (second != nullptr && lstrcmpiW(text, second) == 0);
    };
    return same(stored.Manufacture, a.Manufacture, pB != nullptr ? pB->Manufacture : nullptr) &&
           same(stored.Product, a.Product, pB != nullptr ? pB->Product : nullptr) &&
           same(stored.System, a.System, pB != nullptr ? pB->System : nullptr) &&
           same(stored.Model, a.Model, pB != nullptr ? pB->Model : nullptr);
}

// Moves the entries that remain to slots 0..n-1 in display order. A held-back entry keeps its place among them:
// it follows as many as remain of those that were shown before it.
void CompactLibraryEntries(LIBRARY_CONTEXT* pLibrary)
{
    for (DWORD held = 0; held < pLibrary->HeldCount && held < kLibraryMaxEntries; ++held) {
        DWORD before = 0;
        for (DWORD position = 0; position < pLibrary->Held[held].Before && position < pLibrary->Count; ++position)
            if (LibraryEntryAt(pLibrary, position) != nullptr)
                ++before;
        pLibrary->Held[held].Before = before;
    }
    LIBRARY_ENTRY* packed[kLibraryMaxEntries] = {};
    DWORD count = 0;
    for (DWORD position = 0; position < pLibrary->Count && position < kLibraryMaxEntries; ++position)
        if (LIBRARY_ENTRY* pEntry = LibraryEntryAt(pLibrary, position))
            packed[count++] = pEntry;
    for (DWORD slot = 0; slot < kLibraryMaxEntries; ++slot) {
        pLibrary->Entries[slot] = packed[slot];
        pLibrary->Order[slot] = static_cast<WORD>(slot);
    }
    pLibrary->Count = count;
}

// Keeps the index record of the entry at the position out of the list, at its place.
void HoldLibraryEntry(LIBRARY_CONTEXT* pLibrary, DWORD position, const INDEX_FILE_INFO& info)
{
    if (pLibrary->HeldCount >= kLibraryMaxEntries)
        return;
    LIBRARY_HELD_ENTRY& held = pLibrary->Held[pLibrary->HeldCount++];
    held.Before = position;
    held.Kind = info.FileType;
    CopyText(&held.Folder, info.Path);
    CopyText(&held.FileName, info.Name);
    CopyText(&held.Extension, info.Extent);
}

// Reads the entry of each kept position, at the slot its position gives, and packs those that were read. An
// entry whose file is gone or is no entry of this driver's leaves the index; one that could not be read for
// want of memory or temporary room is held back, so that a full temporary folder never costs the user an entry.
void LoadLibraryEntries(LIBRARY_CONTEXT* pLibrary)
{
    LIBRARY_ENTRY* read[kLibraryMaxEntries] = {};
    pLibrary->HeldCount = 0;
    for (DWORD position = 0; position < pLibrary->Count; ++position) {
        INDEX_FILE_INFO info;
        ReadFileInfo(pLibrary, pLibrary->Order[position], &info);
        DWORD code = 0;
        read[position] = ReadLibraryEntry(pLibrary, info.Path, info.Name, info.Extent, &code, TRUE);
        if (read[position] == nullptr && IsTransientReadFailure(code))
            HoldLibraryEntry(pLibrary, position, info);
    }
    for (DWORD slot = 0; slot < kLibraryMaxEntries; ++slot) {
        pLibrary->Entries[slot] = read[slot];
        pLibrary->Order[slot] = static_cast<WORD>(slot);
    }
    CompactLibraryEntries(pLibrary);
}

BOOL CommitLibrary(LIBRARY_CONTEXT* pLibrary, bool atOpen);

// Makes the index with the builder and then writes the header, as one change: the header says this driver's
// version only with the index whole beside it, and an index or header written in part is put back, so that the
// next opening finds the old index under the old header and makes it again. false when the change did not stand.
bool BuildLibraryIndex(LIBRARY_CONTEXT* pLibrary, BOOL (*build)(const LIBRARY_CONTEXT*))
{
    INDEX_BACKUP* pBackup = BeginIndexChange(pLibrary, /*withHeader=*/TRUE);
    if (pBackup == nullptr)
        return false;
    const BOOL whole = build(pLibrary) && WriteProfileHeader(pLibrary);
    return EndIndexChange(pLibrary, pBackup, whole) != FALSE;
}

// Frees a context whose opening failed. For a cause that may pass (memory, the registry refusing the index) the
// user is told, once, that the library cannot be opened now; the index stays as it was for the next opening.
LIBRARY_CONTEXT* FailOpening(HWND hOwner, LIBRARY_CONTEXT* pLibrary, LibraryFault fault)
{
    FreeLockedBlock(pLibrary);
    ShowLibraryFailure(hOwner, LibraryAction::Open, fault);
    return nullptr;
}

LIBRARY_CONTEXT* SettingsLibraryCreate(HWND hOwner, UI_STATE* pSource, BYTE loadSettings)
{
    if (pSource == nullptr)
        return nullptr;
    auto* pLibrary = static_cast<LIBRARY_CONTEXT*>(AllocLockedBlock(sizeof(LIBRARY_CONTEXT)));
    if (pLibrary == nullptr)
        return FailOpening(hOwner, nullptr, LibraryFault::Memory);
    pLibrary->hOwner = hOwner;
    pLibrary->pSource = pSource;
    pLibrary->LoadSettings = loadSettings;
    FillLibraryHeaders(pLibrary);
    // A printer whose key paths cannot be made has no library; no later opening would do better.
    if (!BuildLibraryKeyPaths(pLibrary)) {
        FreeLockedBlock(pLibrary);
        return nullptr;
    }

    // A change of the index that an earlier commit could not finish nor undo is undone before anything is read.
    if (const FaultWatch watch; !RecoverLibraryIndex(pLibrary))
        return FailOpening(hOwner, pLibrary, watch.Cause(LibraryFault::Registry));
    LIBRARY_HEADER stored;
    bool accepted = ReadProfileHeader(pLibrary->ProfileKey, &stored) &&
                    HeaderNamesMatch(stored, pLibrary->Current, nullptr) && stored.UsetVersion == kLibraryUsetVersion;
    if (!accepted) {
        pLibrary->UseFormerKey = 1;
        accepted = ReadProfileHeader(pLibrary->FormerProfileKey, &stored) &&
                   HeaderNamesMatch(stored, pLibrary->Former, &pLibrary->Current) &&
                   stored.UsetVersion == kLibraryUsetVersion;
    }
    // The index this driver reads is made under the current key: anew, upgraded from the old one (read whole
    // first, wherever it lies), or the earlier driver's taken over as it is, which the earlier driver keeps.
    BOOL (*build)(const LIBRARY_CONTEXT*) = nullptr;
    if (!accepted) {
        build = InitLibraryIndex;
    } else if (lstrcmpiW(stored.Version, kLibraryVersion) != 0) {
        const KeepAnswer answer = AskKeepLibraryEntries(pLibrary);
        if (answer == KeepAnswer::NotAsked)
            return FailOpening(hOwner, pLibrary, LibraryFault::Memory);
        if (answer == KeepAnswer::Keep)
            pLibrary->LoadSettings = 1;
        build = answer == KeepAnswer::Keep ? UpgradeLibraryIndex : InitLibraryIndex;
    } else if (pLibrary->UseFormerKey != 0) {
        build = TakeOverLibraryIndex;
    }
    if (const FaultWatch watch; build != nullptr && !BuildLibraryIndex(pLibrary, build))
        return FailOpening(hOwner, pLibrary, watch.Cause(LibraryFault::Registry));
    pLibrary->UseFormerKey = 0;

    DWORD count = 0;
    if (!ReadIndexCount(pLibrary, &count))
        count = 0;
    // An index that lists more than a library holds is not this driver's to mend: the library stays shut, as
    // every opening finds it, without a word.
    if (count > kLibraryMaxEntries) {
        FreeLockedBlock(pLibrary);
        return nullptr;
    }
    DropMissingLibraryFiles(pLibrary, count);
    LoadLibraryEntries(pLibrary);
    CommitLibrary(pLibrary, /*atOpen=*/true);
    return pLibrary;
}

bool IsPresetKind(DWORD kind)
{
    return kind == kEntryPreset || kind == kEntryPresetLike;
}

// The display position of the entry of folder\name.extension; -1 when none.
int FindEntryOfFile(const LIBRARY_CONTEXT* pLibrary, LPCWSTR pszFolder, LPCWSTR pszName, LPCWSTR pszExtension)
{
    for (UINT position = 0; position < pLibrary->Count; ++position) {
        const LIBRARY_ENTRY* pEntry = LibraryEntryAt(pLibrary, position);
        if (pEntry != nullptr && SameFileText(pEntry->Folder, pszFolder) && SameFileText(pEntry->FileName, pszName) &&
            SameFileText(pEntry->Extension, pszExtension))
            return static_cast<int>(position);
    }
    return -1;
}

// The held-back entry of folder\name.extension; -1 when none.
int FindHeldEntryOfFile(const LIBRARY_CONTEXT* pLibrary, LPCWSTR pszFolder, LPCWSTR pszName, LPCWSTR pszExtension)
{
    for (DWORD held = 0; held < pLibrary->HeldCount && held < kLibraryMaxEntries; ++held) {
        const LIBRARY_HELD_ENTRY& entry = pLibrary->Held[held];
        if (SameFileText(entry.Folder, pszFolder) && SameFileText(entry.FileName, pszName) &&
            SameFileText(entry.Extension, pszExtension))
            return static_cast<int>(held);
    }
    return -1;
}

// No position: for IsFileNameTaken, every listed entry counts.
constexpr UINT kNoPosition = kLibraryMaxEntries;

// Whether an entry of the library (listed, other than the one at the position, or held back) has the file name.
bool IsFileNameTaken(const LIBRARY_CONTEXT* pLibrary, LPCWSTR pszName, UINT exceptPosition)
{
    for (UINT position = 0; position < pLibrary->Count; ++position) {
        const LIBRARY_ENTRY* pEntry = LibraryEntryAt(pLibrary, position);
        if (position != exceptPosition && pEntry != nullptr && SameFileText(pEntry->FileName, pszName))
            return true;
    }
    for (DWORD held = 0; held < pLibrary->HeldCount && held < kLibraryMaxEntries; ++held)
        if (SameFileText(pLibrary->Held[held].FileName, pszName))
            return true;
    return false;
}

// A new last entry, in the slot after the last: after every compaction the slots in use are 0..count-1.
void AppendLibraryEntry(LIBRARY_CONTEXT* pLibrary, LIBRARY_ENTRY* pEntry)
{
    const DWORD position = pLibrary->Count;
    pLibrary->Entries[position] = pEntry;
    pLibrary->Order[position] = static_cast<WORD>(position);
    pLibrary->Count = position + 1;
}

// A new entry of a held-back entry's file takes that entry's place in the list, and the record held back goes.
void TakeHeldPlace(LIBRARY_CONTEXT* pLibrary, DWORD held, LIBRARY_ENTRY* pEntry)
{
    const DWORD position = pLibrary->Held[held].Before < pLibrary->Count ? pLibrary->Held[held].Before
                                                                          : pLibrary->Count;
    AppendLibraryEntry(pLibrary, pEntry);
    const WORD slot = pLibrary->Order[pLibrary->Count - 1];
    for (DWORD i = pLibrary->Count - 1; i > position; --i)
        pLibrary->Order[i] = pLibrary->Order[i - 1];
    pLibrary->Order[position] = slot;
    // Those held back after it in the index now follow the new entry too.
    for (DWORD i = held + 1; i < pLibrary->HeldCount; ++i) {
        pLibrary->Held[i - 1] = pLibrary->Held[i];
        ++pLibrary->Held[i - 1].Before;
    }
    --pLibrary->HeldCount;
}

// Whether the index as last committed lists the entry's file: a new entry that took the place of the entry of
// that file keeps the place when its own write fails, since the file is still there as it was.
bool IsFileIndexed(const LIBRARY_CONTEXT* pLibrary, const LIBRARY_ENTRY* pEntry)
{
    DWORD count = 0;
    if (!ReadIndexCount(pLibrary, &count))
        return false;
    for (DWORD slot = 0; slot < count && slot < kLibraryMaxEntries; ++slot) {
        INDEX_FILE_INFO info;
        if (ReadFileInfo(pLibrary, slot, &info) && SameFileText(info.Path, pEntry->Folder) &&
            SameFileText(info.Name, pEntry->FileName) && SameFileText(info.Extent, pEntry->Extension))
            return true;
    }
    return false;
}

void ShowStoreMessage(const LIBRARY_CONTEXT* pLibrary, UINT idsCaption, UINT idsText)
{
    ShowLibraryBox(pLibrary->hOwner, idsCaption, GetResString(idsText), MB_ICONEXCLAMATION);
}

// Whether a new entry whose file was not written keeps its place: only one that took the place of the entry of
// the same file, since the file it names is still there. A file that was there but not in the library stays out
// of it.
bool KeepsPlaceUnwritten(const LIBRARY_CONTEXT* pLibrary, const LIBRARY_ENTRY* pEntry)
{
    WCHAR target[MAX_PATH];
    return MakeLibraryPath(pEntry->Folder, pEntry->FileName, pEntry->Extension, target) &&
           GetFileAttrs(nullptr, target) != INVALID_FILE_ATTRIBUTES && IsFileIndexed(pLibrary, pEntry);
}

// What a commit did to one entry's file, for a commit that must undo itself.
struct FILE_UNDO {
    LIBRARY_ENTRY* pEntry;                       // null: no file was written
    BYTE  State;                                 // the entry's state before the write
    WCHAR Displaced[MAX_PATH];                   // the file the write replaced, under a temporary name; empty: none
};

// Puts each file the commit wrote back as it was (the file it replaced, or none), and its entry is to be
// written again.
void UndoFileWrites(FILE_UNDO (&undo)[kLibraryMaxEntries])
{
    for (FILE_UNDO& write : undo) {
        if (write.pEntry == nullptr)
            continue;
        WCHAR target[MAX_PATH];
        if (MakeLibraryPath(write.pEntry->Folder, write.pEntry->FileName, write.pEntry->Extension, target)) {
            if (write.Displaced[0] != u'\0')
                ReplaceWithFile(target, write.Displaced);
            else
                RemoveFile(nullptr, target);
        }
        write.pEntry->State = write.State;
    }
}

// One position of the index the library makes: the slot it shows and the file that slot names (none for a listed
// slot whose entry is gone).
struct INDEX_POSITION {
    DWORD Slot;
    LPCWSTR Folder;
    LPCWSTR Name;
    LPCWSTR Extension;
    DWORD Kind;
};

// Visits each position of the index of the listed entries and, at their places between them, the held-back ones,
// which take the slots after the listed ones; false as soon as a visit is.
template <typename Visit>
bool VisitIndexPositions(const LIBRARY_CONTEXT* pLibrary, Visit visit)
{
    const DWORD total = pLibrary->Count + pLibrary->HeldCount;
    DWORD listed = 0;
    DWORD held = 0;
    for (DWORD position = 0; position < total; ++position) {
        INDEX_POSITION at = {};
        if (held < pLibrary->HeldCount && (pLibrary->Held[held].Before <= listed || listed >= pLibrary->Count)) {
            const LIBRARY_HELD_ENTRY& entry = pLibrary->Held[held];
            at = {pLibrary->Count + held++, entry.Folder, entry.FileName, entry.Extension, entry.Kind};
        } else {
            at.Slot = pLibrary->Order[listed];
            if (const LIBRARY_ENTRY* pEntry = LibraryEntryAt(pLibrary, listed++))
                at = {at.Slot, pEntry->WrittenFolder, pEntry->WrittenFileName, pEntry->WrittenExtension, pEntry->Kind};
        }
        if (!visit(position, at))
            return false;
    }
    return true;
}

// The index as the library makes it. The writes and their order are those that every reader of the index knows;
// false at the first the registry refuses.
bool WriteLibraryIndex(const LIBRARY_CONTEXT* pLibrary)
{
    if (!WriteIndexCount(pLibrary, pLibrary->Count + pLibrary->HeldCount))
        return false;
    // A key left by a delete that was refused is either written over whole below or lies past the count.
    ClearIndexKeys(pLibrary);
    return VisitIndexPositions(pLibrary, [pLibrary](DWORD position, const INDEX_POSITION& at) {
        return WriteIndexTurn(pLibrary, position, at.Slot) &&
               (at.Name == nullptr ||
                WriteFileInfo(pLibrary, at.Slot, at.Folder, at.Name, at.Extension, at.Kind));
    });
}

// The files the committed index names, by position; false when it cannot be read whole (a position without its
// slot), or an undo record says it may hold part of a change.
struct COMMITTED_INDEX {
    DWORD Count;
    INDEX_FILE_INFO Records[kLibraryMaxEntries];
};

bool ReadCommittedIndex(const LIBRARY_CONTEXT* pLibrary, COMMITTED_INDEX* pIndex)
{
    pIndex->Count = 0;
    DWORD count = 0;
    if (IsIndexChangePending(pLibrary) || !ReadIndexCount(pLibrary, &count) || count > kLibraryMaxEntries)
        return false;
    for (DWORD position = 0; position < count; ++position) {
        DWORD slot = 0;
        if (!ReadIndexTurn(pLibrary, position, &slot))
            return false;
        ReadFileInfo(pLibrary, slot, &pIndex->Records[position]);
    }
    pIndex->Count = count;
    return true;
}

bool IsFileIn(const COMMITTED_INDEX& index, LPCWSTR pszFolder, LPCWSTR pszName, LPCWSTR pszExtension)
{
    for (DWORD position = 0; position < index.Count; ++position) {
        const INDEX_FILE_INFO& record = index.Records[position];
        if (SameFileText(record.Path, pszFolder) && SameFileText(record.Name, pszName) &&
            SameFileText(record.Extent, pszExtension))
            return true;
    }
    return false;
}

// What a commit has to store, judged as it starts, against the index the registry holds: a commit that has
// nothing to store writes nothing, so that a refusal can never make it report as lost what stands (a rename
// stands at once, in the index and the file).
struct PENDING_CHANGES {
    bool Saving;        // an entry a save made: its file is still to be written
    bool Registering;   // an entry the committed index does not name: a file added to the library
    bool Rewriting;     // an entry of the user's changed in memory: its file is to be written again
    bool Reindexing;    // the index to write differs from the committed one
};

void FindPendingChanges(const LIBRARY_CONTEXT* pLibrary, PENDING_CHANGES* pPending)
{
    *pPending = {};
    COMMITTED_INDEX committed;
    const bool read = ReadCommittedIndex(pLibrary, &committed);
    for (DWORD position = 0; position < pLibrary->Count; ++position) {
        const LIBRARY_ENTRY* pEntry = LibraryEntryAt(pLibrary, position);
        if (pEntry == nullptr)
            continue;
        if (pEntry->State == kEntryNew)
            pPending->Saving = true;
        else if (read && !IsFileIn(committed, pEntry->WrittenFolder, pEntry->WrittenFileName,
                                   pEntry->WrittenExtension))
            pPending->Registering = true;
        if (pEntry->State != kEntryClean && pEntry->Kind == kEntryUser)
            pPending->Rewriting = true;
    }
    // The index is compared as stored, value by value: a name whose case alone changed is written too, and so is
    // an index that reads the same but that another writer left in another form (a value missing or of another
    // type), so that after a commit the index is always in the form every reader of it knows.
    pPending->Reindexing =
        !read || !IsIndexCountStored(pLibrary, pLibrary->Count + pLibrary->HeldCount) ||
        !VisitIndexPositions(pLibrary, [pLibrary](DWORD position, const INDEX_POSITION& at) {
            return at.Name != nullptr && IsIndexTurnStored(pLibrary, position, at.Slot) &&
                   IsFileInfoStored(pLibrary, at.Slot, at.Folder, at.Name, at.Extension, at.Kind);
        });
}

// The new entries that keep their places unwritten (KeepsPlaceUnwritten), judged once, as the commit starts: once
// it has written, the registry may hold part of its own index until the index is put back.
struct PLACED_ENTRIES {
    DWORD Count;
    const LIBRARY_ENTRY* Entries[kLibraryMaxEntries];
};

void FindPlacedEntries(const LIBRARY_CONTEXT* pLibrary, PLACED_ENTRIES* pPlaced)
{
    pPlaced->Count = 0;
    for (DWORD position = 0; position < pLibrary->Count; ++position) {
        const LIBRARY_ENTRY* pEntry = LibraryEntryAt(pLibrary, position);
        if (pEntry != nullptr && pEntry->State == kEntryNew && KeepsPlaceUnwritten(pLibrary, pEntry))
            pPlaced->Entries[pPlaced->Count++] = pEntry;
    }
}

bool IsPlaced(const PLACED_ENTRIES& placed, const LIBRARY_ENTRY* pEntry)
{
    for (DWORD i = 0; i < placed.Count; ++i)
        if (placed.Entries[i] == pEntry)
            return true;
    return false;
}

// The new entries whose files are not there as the index lists them leave the library.
void DropUnwrittenNewEntries(LIBRARY_CONTEXT* pLibrary, const PLACED_ENTRIES& placed)
{
    bool dropped = false;
    for (DWORD position = 0; position < pLibrary->Count; ++position) {
        LIBRARY_ENTRY* pEntry = LibraryEntryAt(pLibrary, position);
        if (pEntry == nullptr || pEntry->State != kEntryNew || IsPlaced(placed, pEntry))
            continue;
        FreeLibraryEntry(pEntry);
        pLibrary->Entries[pLibrary->Order[position]] = nullptr;
        dropped = true;
    }
    if (dropped)
        CompactLibraryEntries(pLibrary);
}

// Writes the changed and new entries' files, then the index. The opening's own commit tells nothing when the
// index cannot be written: the user changed nothing, and the index stays as it was for the next opening.
BOOL CommitLibrary(LIBRARY_CONTEXT* pLibrary, bool atOpen)
{
    if (pLibrary == nullptr || pLibrary->Count > kLibraryMaxEntries || pLibrary->HeldCount > kLibraryMaxEntries ||
        pLibrary->Count + pLibrary->HeldCount > kLibraryMaxEntries)
        return FALSE;
    PENDING_CHANGES pending;
    FindPendingChanges(pLibrary, &pending);
    if (!pending.Saving && !pending.Rewriting && !pending.Reindexing)
        return TRUE;
    // A commit's failure is told as what it loses: a save's, a file added, or the other changes.
    const LibraryAction action = pending.Saving        ? LibraryAction::Save
                                 : pending.Registering ? LibraryAction::Register
                                                       : LibraryAction::Change;
    const auto tell = [pLibrary, atOpen, action](LibraryFault fault) {
        if (!atOpen)
            ShowLibraryFailure(pLibrary->hOwner, action, fault);
    };

    // The index as it stands is copied, and its undo record written, before anything else: a commit that the
    // registry takes only in part is put back, at once or by the next opening. One that cannot start changes
    // nothing.
    const FaultWatch starting;
    LockedBlock undoBlock(sizeof(FILE_UNDO[kLibraryMaxEntries]));
    INDEX_BACKUP* pBackup = undoBlock ? BeginIndexChange(pLibrary, /*withHeader=*/FALSE) : nullptr;
    PLACED_ENTRIES placed;
    FindPlacedEntries(pLibrary, &placed);
    if (pBackup == nullptr) {
        DropUnwrittenNewEntries(pLibrary, placed);
        tell(starting.Cause(LibraryFault::Registry));
        return FALSE;
    }
    auto& undo = *undoBlock.as<FILE_UNDO[kLibraryMaxEntries]>();

    // The files first, so that the index written after them names only files that are there.
    BOOL result = TRUE;
    bool toldSave = false;
    bool toldChange = false;
    bool dropped = false;
    for (DWORD position = 0; position < pLibrary->Count; ++position) {
        LIBRARY_ENTRY* pEntry = LibraryEntryAt(pLibrary, position);
        if (pEntry == nullptr || pEntry->Kind != kEntryUser)
            continue;
        const BYTE state = pEntry->State;
        WCHAR target[MAX_PATH];
        const FaultWatch writing;
        if (MakeLibraryPath(pEntry->Folder, pEntry->FileName, pEntry->Extension, target) &&
            WriteLibraryEntryFile(pLibrary, pEntry, target, undo[position].Displaced)) {
            if (state != kEntryClean) {
                undo[position].pEntry = pEntry;
                undo[position].State = state;
            }
            continue;
        }
        const LibraryFault fault = writing.Cause(LibraryFault::File);
        if (pEntry->State == kEntryNew) {
            // A new entry whose file was not written leaves the library, unless it keeps a place.
            ShowLibraryFailure(pLibrary->hOwner, LibraryAction::Save, fault);
            toldSave = true;
            if (!IsPlaced(placed, pEntry)) {
                FreeLibraryEntry(pEntry);
                pLibrary->Entries[pLibrary->Order[position]] = nullptr;
                dropped = true;
            }
            result = FALSE;
        } else if (pEntry->State == kEntryChanged) {
            ShowLibraryFailure(pLibrary->hOwner, LibraryAction::Rewrite, fault);
            toldChange = true;
        }
    }
    if (dropped)
        CompactLibraryEntries(pLibrary);

    const FaultWatch indexing;
    const bool whole = WriteLibraryIndex(pLibrary);
    if (EndIndexChange(pLibrary, pBackup, whole ? TRUE : FALSE)) {
        for (const FILE_UNDO& write : undo)
            if (write.pEntry != nullptr && write.Displaced[0] != u'\0')
                RemoveFile(nullptr, write.Displaced);
        return result;
    }
    // The index did not take the commit whole and is back as it was (or will be, by its undo record, at the next
    // opening): so are the files, so that the index names each file as it was; the new entries that no file
    // stands for leave the library.
    UndoFileWrites(undo);
    DropUnwrittenNewEntries(pLibrary, placed);
    if (!(action == LibraryAction::Save ? toldSave : toldChange))
        tell(indexing.Cause(LibraryFault::Registry));
    return FALSE;
}

// A rename has written the entry's file under the new name (pszTarget), beside the file under the old one
// (pszFormer), which the index as last committed names. The index then names the new file, before the old one
// goes: a commit that fails later puts back an index that names the file as it is, and no index ever names a
// file that is gone. false, with the new file gone again and the cause, when the index or the old file cannot
// follow; both files stay only when the index, once it named the new file, cannot name the old one again.
bool FinishFileRename(const LIBRARY_CONTEXT* pLibrary, LPCWSTR pszFolder, LPCWSTR pszOldName, LPCWSTR pszExtension,
                      LPCWSTR pszNewName, LPCWSTR pszTarget, LPCWSTR pszFormer, LibraryFault* pFault)
{
    BOOL listed = FALSE;
    const FaultWatch indexing;
    if (!RenameIndexRecord(pLibrary, pszFolder, pszOldName, pszExtension, pszNewName, &listed)) {
        *pFault = indexing.Cause(LibraryFault::Registry);
        RemoveFile(nullptr, pszTarget);
        return false;
    }
    if (RemoveFile(nullptr, pszFormer))
        return true;
    *pFault = LibraryFault::File;
    BOOL relisted = FALSE;
    if (!listed || RenameIndexRecord(pLibrary, pszFolder, pszNewName, pszExtension, pszOldName, &relisted))
        RemoveFile(nullptr, pszTarget);
    return false;
}

} // namespace

LIBRARY_ENTRY* LibraryEntryAt(const LIBRARY_CONTEXT* pLibrary, UINT position)
{
    if (pLibrary == nullptr || position >= pLibrary->Count || position >= kLibraryMaxEntries)
        return nullptr;
    const WORD slot = pLibrary->Order[position];
    return slot < kLibraryMaxEntries ? pLibrary->Entries[slot] : nullptr;
}

LIBRARY_CONTEXT* SettingsLibraryOpen(HWND hOwner, UI_STATE* pSource)
{
    return SettingsLibraryCreate(hOwner, pSource, 0);
}

LIBRARY_CONTEXT* SettingsLibraryOpenUi(HWND hOwner, UI_STATE* pSource)
{
    return SettingsLibraryCreate(hOwner, pSource, 1);
}

BOOL SettingsLibraryClose(LIBRARY_CONTEXT* pLibrary)
{
    if (pLibrary == nullptr)
        return FALSE;
    for (LIBRARY_ENTRY*& pEntry : pLibrary->Entries) {
        FreeLibraryEntry(pEntry);
        pEntry = nullptr;
    }
    FreeLockedBlock(pLibrary);
    return TRUE;
}

BOOL CommitLibraryIndex(LIBRARY_CONTEXT* pLibrary)
{
    return CommitLibrary(pLibrary, /*atOpen=*/false);
}

BOOL IsLibraryFull(const LIBRARY_CONTEXT* pLibrary)
{
    return pLibrary == nullptr || pLibrary->Count + pLibrary->HeldCount >= kLibraryMaxEntries ? TRUE : FALSE;
}

BOOL SaveSettingsAsEntry(LIBRARY_CONTEXT* pLibrary, UI_STATE* pWorking, LPCWSTR pszFolder, LPCWSTR pszName,
                         LPCWSTR pszComment)
{
    if (pLibrary == nullptr || pWorking == nullptr || pszFolder == nullptr || pszName == nullptr ||
        pszFolder[0] == u'\0' || pszName[0] == u'\0' || IsLibraryFull(pLibrary) || !IsValidSettingsName(pszName) ||
        !HasPrintableChars(pszName))
        return FALSE;
    const int reused = FindEntryOfFile(pLibrary, pszFolder, pszName, u"zsf");
    const int held = FindHeldEntryOfFile(pLibrary, pszFolder, pszName, u"zsf");
    WCHAR path[MAX_PATH];
    if (!MakeLibraryPath(pszFolder, pszName, u"zsf", path) || !IsFolderWritable(pLibrary, pszFolder) ||
        (GetFileAttrs(nullptr, path) != INVALID_FILE_ATTRIBUTES && !IsFileWritable(path)) ||
        (reused >= 0 && IsPresetKind(LibraryEntryAt(pLibrary, static_cast<UINT>(reused))->Kind)) ||
        (held >= 0 && IsPresetKind(pLibrary->Held[held].Kind))) {
        ShowStoreMessage(pLibrary, kIdsSaveSettingsCaption, kIdsTargetNotWritable);
        return FALSE;
    }
    LIBRARY_ENTRY* pEntry = NewLibraryEntry(pLibrary, pWorking, pszFolder, pszName, pszComment);
    if (pEntry == nullptr)
        return FALSE;
    // The entry of the same file gives up its place only once the new one is made.
    if (reused >= 0) {
        const WORD slot = pLibrary->Order[reused];
        FreeLibraryEntry(pLibrary->Entries[slot]);
        pLibrary->Entries[slot] = pEntry;
        return TRUE;
    }
    if (held >= 0) {
        TakeHeldPlace(pLibrary, static_cast<DWORD>(held), pEntry);
        return TRUE;
    }
    AppendLibraryEntry(pLibrary, pEntry);
    return TRUE;
}

BOOL AddLibraryEntry(LIBRARY_CONTEXT* pLibrary, LPCWSTR pszFolder, LPCWSTR pszName, LPCWSTR pszExtension)
{
    if (pLibrary == nullptr || pszFolder == nullptr || pszName == nullptr || pszExtension == nullptr ||
        pszFolder[0] == u'\0' || pszName[0] == u'\0' || pszExtension[0] == u'\0' ||
        pLibrary->Count > kLibraryMaxEntries)
        return FALSE;
    if (IsFileNameTaken(pLibrary, pszName, kNoPosition)) {
        ShowLibraryWarning(pLibrary->hOwner, 0, kIdsOrganizeCaption, kIdsNameTaken);
        return FALSE;
    }
    if (IsLibraryFull(pLibrary))
        return FALSE;
    DWORD code = 0;
    LIBRARY_ENTRY* pEntry = ReadLibraryEntry(pLibrary, pszFolder, pszName, pszExtension, &code, FALSE);
    if (pEntry == nullptr) {
        // A file of another system, model or version has said so itself; a file that could not be read for want
        // of memory or temporary room is no worse a file for it.
        if (IsTransientReadFailure(code))
            ShowLibraryFailure(pLibrary->hOwner, LibraryAction::Register, LibraryFault::Memory);
        else if (code < kReadEntryOtherSystem || code > kReadEntryReadOnlyVersion)
            ShowLibraryFailure(pLibrary->hOwner, LibraryAction::Register, LibraryFault::File);
        return FALSE;
    }
    for (UINT position = 0; position < pLibrary->Count; ++position) {
        const LIBRARY_ENTRY* pOther = LibraryEntryAt(pLibrary, position);
        if (pOther != nullptr && lstrcmpiW(pOther->Name, pEntry->Name) == 0) {
            FreeLibraryEntry(pEntry);
            ShowStoreMessage(pLibrary, kIdsOrganizeCaption, kIdsNameTaken);
            return FALSE;
        }
    }
    if (pEntry->Kind == kEntryPreset) {
        FreeLibraryEntry(pEntry);
        ShowStoreMessage(pLibrary, kIdsRegisterCaption, kIdsPresetNotRegistered);
        return FALSE;
    }
    AppendLibraryEntry(pLibrary, pEntry);
    return TRUE;
}

BOOL ReorderLibraryEntry(LIBRARY_CONTEXT* pLibrary, UINT position, UINT operation)
{
    if (pLibrary == nullptr || position >= pLibrary->Count)
        return FALSE;
    switch (operation) {
    case kLibraryMoveUp:
        if (position == 0)
            return FALSE;
        std::swap(pLibrary->Order[position], pLibrary->Order[position - 1]);
        return TRUE;
    case kLibraryMoveDown:
        if (position + 1 >= pLibrary->Count)
            return FALSE;
        std::swap(pLibrary->Order[position], pLibrary->Order[position + 1]);
        return TRUE;
    case kLibraryRemove: {
        LIBRARY_ENTRY* pEntry = LibraryEntryAt(pLibrary, position);
        if (pEntry == nullptr)
            return FALSE;
        if (pEntry->Kind == kEntryPreset) {
            ShowStoreMessage(pLibrary, kIdsOrganizeCaption, kIdsPresetNotRemoved);
            return FALSE;
        }
        FreeLibraryEntry(pEntry);
        pLibrary->Entries[pLibrary->Order[position]] = nullptr;
        CompactLibraryEntries(pLibrary);
        return TRUE;
    }
    default:
        return FALSE;
    }
}

BOOL RenameLibraryEntry(LIBRARY_CONTEXT* pLibrary, UINT position, LPCWSTR pszName)
{
    if (pLibrary == nullptr || pszName == nullptr || pszName[0] == u'\0')
        return FALSE;
    LIBRARY_ENTRY* pEntry = LibraryEntryAt(pLibrary, position);
    if (pEntry == nullptr)
        return FALSE;
    if (lstrcmpW(pEntry->Name, pszName) == 0)
        return TRUE;
    bool refused = !IsValidSettingsName(pszName) || !HasPrintableChars(pszName) ||
                   BoundedTextLength(pszName, kLibraryNameChars) >= kLibraryNameChars ||
                   IsFileNameTaken(pLibrary, pszName, position);
    // The new name must not take the place of a file that is not the entry's own.
    WCHAR target[MAX_PATH];
    WCHAR former[MAX_PATH];
    if (!refused)
        refused = !MakeLibraryPath(pEntry->Folder, pszName, pEntry->Extension, target) ||
                  !MakeLibraryPath(pEntry->WrittenFolder, pEntry->WrittenFileName, pEntry->WrittenExtension,
                                   former) ||
                  (GetFileAttrs(nullptr, target) != INVALID_FILE_ATTRIBUTES && !SameFileText(target, former));
    if (refused) {
        ShowStoreMessage(pLibrary, kIdsOrganizeCaption, kIdsEntryNotRenamed);
        return FALSE;
    }
    // The entry as it was, its file's place included: a rename that fails leaves it so.
    const LIBRARY_ENTRY before = *pEntry;
    CopyText(&pEntry->Name, pszName);
    CopyText(&pEntry->FileName, pszName);
    if (pEntry->State != kEntryNew)
        pEntry->State = kEntryChanged;
    WCHAR formerLeft[MAX_PATH];
    const FaultWatch writing;
    LibraryFault fault = LibraryFault::File;
    if (!WriteLibraryEntryFile(pLibrary, pEntry, target, nullptr, formerLeft))
        fault = writing.Cause(LibraryFault::File);
    else if (formerLeft[0] == u'\0' ||
             FinishFileRename(pLibrary, before.WrittenFolder, before.WrittenFileName, before.WrittenExtension,
                              pszName, target, formerLeft, &fault))
        return TRUE;
    CopyText(&pEntry->Name, before.Name);
    CopyText(&pEntry->FileName, before.FileName);
    CopyText(&pEntry->WrittenFolder, before.WrittenFolder);
    CopyText(&pEntry->WrittenFileName, before.WrittenFileName);
    CopyText(&pEntry->WrittenExtension, before.WrittenExtension);
    pEntry->State = before.State;
    ShowLibraryFailure(pLibrary->hOwner, LibraryAction::Rename, fault);
    return FALSE;
}

BOOL SetLibraryEntryComment(LIBRARY_CONTEXT* pLibrary, UINT position, LPCWSTR pszComment)
{
    if (pLibrary == nullptr)
        return FALSE;
    LIBRARY_ENTRY* pEntry = LibraryEntryAt(pLibrary, position);
    if (pEntry == nullptr)
        return FALSE;
    const LPCWSTR comment = pszComment != nullptr ? pszComment : u"";
    if (lstrcmpW(pEntry->Comment, comment) == 0)
        return TRUE;
    CopyText(&pEntry->Comment, comment);
    if (pEntry->State != kEntryNew)
        pEntry->State = kEntryChanged;
    return TRUE;
}

BOOL ApplyLibraryEntry(LIBRARY_CONTEXT* pLibrary, UINT position, UI_STATE* pSheet, const RECALL_OPTIONS* pOptions)
{
    if (pLibrary == nullptr || pSheet == nullptr || pOptions == nullptr)
        return FALSE;
    const LIBRARY_ENTRY* pEntry = LibraryEntryAt(pLibrary, position);
    if (pEntry == nullptr || pEntry->pSettings == nullptr)
        return FALSE;
    DWORD mask = 0;
    for (UINT i = 0; i < kRecallFlagCount; ++i)
        if (pOptions->Flags[i] == 1)
            mask |= kRecallBitOfFlag[i];
    UI_STATE* pStored = pEntry->pSettings;
    const WORD storedOriginal = CurrentOf(pStored->lpMediaSize);
    const WORD storedOutput = CurrentOf(pStored->lpOutputPaper);
    // The groups go into a copy of the sheet first, and the sheet takes the copy only once every group is in
    // it: a recall that memory cuts short leaves the sheet as it was, not half the entry's.
    UI_STATE* pRecalled = CloneUiState(pSheet);
    const BOOL whole = pRecalled != nullptr && ApplySettingsGroups(pRecalled, pStored, mask);
    if (whole)
        CopyUiState(pSheet, pRecalled);
    FreeUiStateClone(&pRecalled);
    if (!whole)
        return FALSE;

    if (pSheet->lpPreviewMode != nullptr)
        pSheet->lpPreviewMode->wCurrent = kPreviewPaperView;
    LoadCustomPaperSizes(pSheet);
    pSheet->FormChangeMask |= kFormListChanged;

    const WORD original = CurrentOf(pSheet->lpMediaSize);
    const WORD output = CurrentOf(pSheet->lpOutputPaper);
    const bool sizesDiffer = original != storedOriginal || output != storedOutput;
    bool customUsed = false;
    if (IsCustomPaperId(static_cast<SHORT>(original))) {
        SetCustomSizeExtents(pSheet, kIdOriginalSize, original);
        customUsed = true;
    }
    if (IsCustomPaperId(static_cast<SHORT>(output))) {
        SetCustomSizeExtents(pSheet, kIdOutputPaper, output);
        customUsed = true;
    }
    // The zoom follows the papers unless both the original size and the custom sizes came with the entry.
    const bool originalRecalled = (mask & kRecallBitOfFlag[kRecallOriginalSize]) != 0;
    const bool sizesRecalled = (mask & kRecallBitOfFlag[kRecallCustomSizes]) != 0;
    const bool zoom = originalRecalled && sizesRecalled ? false
                      : originalRecalled             ? customUsed
                      : sizesRecalled                ? sizesDiffer
                                                     : sizesDiffer || customUsed;
    if (zoom)
        UpdateAutoZoom(pSheet);
    if (pSheet->lpInterSheetList != nullptr)
        pSheet->InterSheetListData_nCurrent = static_cast<SHORT>(pSheet->lpInterSheetList->wCurrent);
    return TRUE;
}

UI_STATE* CopySettingsToTemp(LIBRARY_CONTEXT* pLibrary, UI_STATE* pSheet)
{
    if (pLibrary == nullptr || pSheet == nullptr)
        return nullptr;
    WCHAR working[MAX_PATH];
    if (!MakeTempCopy(u"zsf", pSheet->SettingsFilePath, working))
        return nullptr;
    UI_STATE* pClone = CloneUiState(pSheet);
    if (pClone == nullptr) {
        RemoveFile(nullptr, working);
        return nullptr;
    }
    CopyTextCut(pClone->SettingsFilePath, MAX_PATH, working);
    // A sheet that lacks a list group (memory was short as it was built) gives a clone that lacks it too: the
    // dialog shows what there is, and the entry made from it at OK is refused (NewLibraryEntry).
    ApplySettingsGroups(pClone, pSheet, kAllSettingsGroups);
    if (!ResetUnstoredSettings(pLibrary, pClone)) {
        DeleteTempSettings(pLibrary, pClone);
        return nullptr;
    }
    return pClone;
}

void DeleteTempSettings(LIBRARY_CONTEXT*, UI_STATE* pClone)
{
    if (pClone == nullptr)
        return;
    if (pClone->SettingsFilePath[0] != u'\0')
        RemoveFile(nullptr, pClone->SettingsFilePath);
    FreeUiStateClone(&pClone);
}

BOOL LibraryTargetExists(LIBRARY_CONTEXT* pLibrary, LPCWSTR pszFolder, LPCWSTR pszName, LPCWSTR pszExtension)
{
    WCHAR path[MAX_PATH];
    if (MakeLibraryPath(pszFolder, pszName, pszExtension, path) &&
        GetFileAttrs(nullptr, path) != INVALID_FILE_ATTRIBUTES)
        return TRUE;
    return pLibrary != nullptr && (FindEntryOfFile(pLibrary, pszFolder, pszName, pszExtension) >= 0 ||
                                   FindHeldEntryOfFile(pLibrary, pszFolder, pszName, pszExtension) >= 0);
}

BOOL IsTargetLocked(LIBRARY_CONTEXT* pLibrary, LPCWSTR pszFolder, LPCWSTR pszName, LPCWSTR pszExtension)
{
    if (!IsFolderWritable(pLibrary, pszFolder))
        return TRUE;
    WCHAR path[MAX_PATH];
    if (!MakeLibraryPath(pszFolder, pszName, pszExtension, path))
        return TRUE;
    if (GetFileAttrs(nullptr, path) != INVALID_FILE_ATTRIBUTES && !IsFileWritable(path))
        return TRUE;
    // A preset's file is the driver's: a save never replaces it.
    if (pLibrary == nullptr)
        return FALSE;
    const int position = FindEntryOfFile(pLibrary, pszFolder, pszName, pszExtension);
    const int held = FindHeldEntryOfFile(pLibrary, pszFolder, pszName, pszExtension);
    return (position >= 0 && IsPresetKind(LibraryEntryAt(pLibrary, static_cast<UINT>(position))->Kind)) ||
                   (held >= 0 && IsPresetKind(pLibrary->Held[held].Kind))
               ? TRUE
               : FALSE;
}

BOOL IsFolderWritable(LIBRARY_CONTEXT*, LPCWSTR pszFolder)
{
    return IsFolderPathWritable(pszFolder);
}

void MakeLibraryEntryName(LONG number, LPWSTR pszOut)
{
    if (pszOut != nullptr)
        wsprintfW(pszOut, u"Q73MZR3%ld", static_cast<long>(number));
}
