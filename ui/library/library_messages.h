#pragma once
// library_messages.h - the message boxes of the settings library: its store's notices and the warnings of its
// dialogs, which put the user back into the field the warning is about.

#include "win/windows.h"

// A box with the ready text under the caption's resource text; a warning (MB_ICONEXCLAMATION) beeps first.
// The box's answer; 0, with nothing shown, for a text or caption that is missing or empty: a box never asks or
// tells without its words, and a caller that asks takes 0 as the answer that loses nothing.
int ShowLibraryBox(HWND hOwner, UINT idsCaption, LPCWSTR pszText, UINT style);

// A warning with both texts by resource id; with a control id, that control gets the focus and its whole text
// is selected, and the dialog answers its message with 1.
void ShowLibraryWarning(HWND hDlg, int controlId, UINT idsCaption, UINT idsText);
// The same with a ready text.
void ShowLibraryWarningText(HWND hDlg, int controlId, UINT idsCaption, LPCWSTR pszText);
// Asks with Yes and No; TRUE on Yes, else the control is focused and selected as for a warning.
BOOL AskLibraryConfirm(HWND hDlg, int controlId, UINT idsCaption, UINT idsText);

// What made a library operation fail, as the user is told: the heap or the temporary folder was short, the
// registry refused the library's index, or the entry's file or folder could not be read or written.
enum class LibraryFault : BYTE { Memory, Registry, File };

// The operations whose failures the library tells, each under its own caption.
enum class LibraryAction : BYTE {
    Open,        // the library could not be opened (memory, registry)
    Save,        // the sheet was not saved as a set (memory, registry, file)
    Recall,      // nothing was recalled (memory; file: the entry's file was cut short)
    Rename,      // the set keeps its name (memory, registry; file: the file cannot take the name)
    Register,    // the file was not added (memory, registry; file: it cannot be read)
    Rewrite,     // a changed set's file keeps what it had (memory, file)
    Change,      // the library's other changes (order, comments, removals) were not stored (memory, registry)
};

// Watches one step of an operation: when the step fails, the heap refusing a block meanwhile makes its cause a
// memory shortage, whatever else the step then ran into; otherwise the cause is the one its own work names.
class FaultWatch {
public:
    FaultWatch();
    LibraryFault Cause(LibraryFault otherwise) const;

private:
    DWORD m_refused;
};

// Tells the user that the operation failed and why, under the operation's caption (MB_ICONEXCLAMATION).
void ShowLibraryFailure(HWND hOwner, LibraryAction action, LibraryFault fault);

// Tells the user that the entry (null: the one the menu named, which the opening could not read) was not
// recalled: an entry without settings is one whose file was cut short; any other recall fails for want of memory.
struct LIBRARY_ENTRY;
void ShowRecallFailure(HWND hOwner, const LIBRARY_ENTRY* pEntry);
