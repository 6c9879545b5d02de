#pragma once
// form_page_files.h - what the form page asks of form-overlay files and keeps of them: a file's printer
// language, whether it suits the printer, a name's extension, whether a folder takes a new form, a path
// shortened for a message, and the user's list of known form files in the sheet's settings store.

#include "settings/params/ui_state.h"
#include "settings/store/form_list.h"
#include "win/windows.h"

// The page's answer for a file of no form kind (the print-time test's kFormKindNone).
constexpr BYTE kFormKindOther = 3;

// The kind of a form file as the page shows it: 0 VQPDL, 1 PCL 5e, 2 PCL XL, kFormKindOther for anything else
// or a file that cannot be read. Only the file's first bytes are read.
BYTE ReadFormFileKind(LPCWSTR path);

// Whether a form file suits the printer language (lpPDLType): a VQPDL form for 0, a PCL form of either kind
// for 1, 2 and 3; nothing for any other language.
BOOL IsFormUsable(const UI_STATE* pState, LPCWSTR path);

// Whether a file name carries the form extension: TRUE for an empty name, or one longer than ".zfo" that ends
// in exactly ".zfo" (the case counts).
BOOL HasFormExtension(LPCWSTR name);

// Whether a new file can be made in the folder of path (up to its last backslash; without one, the folder is
// fallbackFolder): a file of a fresh name is made and deleted again.
BOOL IsFormFolderWritable(LPCWSTR path, LPCWSTR fallbackFolder);

// The path split after its last backslash, each part of 32 characters or more cut to 29 and "...", into out
// (kShortenedPathChars characters).
void ShortenPathForMessage(LPWSTR out, LPCWSTR path);

// The user's form list in the sheet's settings store; null when the store or the group is absent.
FORM_LIST* GetStoredForms(const UI_STATE* pState);
// The number of known form files, bounded to the list's slots.
UINT StoredFormCount(const FORM_LIST* pForms);
// Stored path i, terminated within its field, into out (kFormPathChars characters); empty beyond the slots.
void GetStoredFormPath(const FORM_LIST* pForms, UINT i, LPWSTR out);

// Empties the block of known form files and sets their number to 0. Nothing for a state without the list.
void ClearFormFileList(UI_STATE* pState);
// Stores the path in the first empty slot and counts it, unless it is stored already (without regard to
// case). FALSE when it could not be stored: no list, an empty path, or all slots taken.
BOOL AddFormPath(UI_STATE* pState, LPCWSTR path);
// Removes stored path i, moving the later ones up one slot, and counts one less.
void RemoveStoredFormPath(FORM_LIST* pForms, UINT i);
