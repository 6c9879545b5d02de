// library_messages.cpp - the settings library's message boxes.
#include "ui/library/library_messages.h"

#include "settings/base/global_memory.h"
#include "settings/strings/res_strings.h"
#include "settings/strings/string_ids.h"
#include "ui/library/library_store.h"

namespace {

// The whole text of the edit: a negative end runs to its end.
constexpr LPARAM kSelectionEnd = -65536;

// Moves focus back to the field the user must correct and selects its whole text. A zero control
// id or a null dialog does nothing. Once the dialog is known, its message result is set to 1 even
// when the control is not found.
void ReturnToControl(HWND hDlg, int controlId)
{
    if (controlId == 0 || hDlg == nullptr)
        return;
    const HWND control = GetDlgItem(hDlg, controlId);
    if (control != nullptr) {
        SetFocus(control);
        SendMessageW(control, EM_SETSEL, 0, kSelectionEnd);
    }
    SetWindowLongPtrW(hDlg, DWLP_MSGRESULT, 1);
}

} // namespace

// Returns 0 without showing anything when the text is null or empty, or the caption resource is
// empty. 0 is not a button id, so callers read it as no answer.
int ShowLibraryBox(HWND hOwner, UINT idsCaption, LPCWSTR pszText, UINT style)
{
    const LPCWSTR caption = GetResString(idsCaption);
    if (pszText == nullptr || pszText[0] == u'\0' || caption[0] == u'\0')
        return 0;
    // The beep sounds only when the icon bits are exactly the exclamation icon, not for other
    // icons combined with it.
    if ((style & MB_ICONMASK) == MB_ICONEXCLAMATION)
        MessageBeep(MB_ICONEXCLAMATION);
    return MessageBoxW(hOwner, pszText, caption, style);
}

void ShowLibraryWarning(HWND hDlg, int controlId, UINT idsCaption, UINT idsText)
{
    ShowLibraryWarningText(hDlg, controlId, idsCaption, GetResString(idsText));
}

void ShowLibraryWarningText(HWND hDlg, int controlId, UINT idsCaption, LPCWSTR pszText)
{
    ShowLibraryBox(hDlg, idsCaption, pszText, MB_ICONEXCLAMATION);
    ReturnToControl(hDlg, controlId);
}

BOOL AskLibraryConfirm(HWND hDlg, int controlId, UINT idsCaption, UINT idsText)
{
    // A box that was not shown (0) is handled the same as No: the field gets focus again and the
    // result is FALSE.
    if (ShowLibraryBox(hDlg, idsCaption, GetResString(idsText), MB_YESNO | MB_ICONEXCLAMATION) == IDYES)
        return TRUE;
    ReturnToControl(hDlg, controlId);
    return FALSE;
}

// Takes a snapshot of the refused-block count. Cause then reports Memory whenever an allocation
// was refused after the snapshot. For example, with 3 at construction and 4 at Cause, the result
// is Memory whatever fault is passed in.
FaultWatch::FaultWatch() : m_refused(RefusedBlockCount()) {}

LibraryFault FaultWatch::Cause(LibraryFault otherwise) const
{
    return RefusedBlockCount() != m_refused ? LibraryFault::Memory : otherwise;
}

void ShowLibraryFailure(HWND hOwner, LibraryAction action, LibraryFault fault)
{
    // Each text says what did not happen and why; a cause an operation cannot meet takes its nearest row.
    struct FAILURE_ROW {
        LibraryAction action;
        UINT idsCaption;
        UINT idsMemory;
        UINT idsRegistry;
        UINT idsFile;
    };
    static constexpr FAILURE_ROW kRows[] = {
        {LibraryAction::Open, kIdsLibraryCaption, kIdsLibraryNotOpenedNoMemory, kIdsLibraryNotOpenedIndexRefused,
         kIdsLibraryNotOpenedIndexRefused},
        {LibraryAction::Save, kIdsSaveSettingsCaption, kIdsEntryNotMade, kIdsSaveIndexRefused, kIdsTargetNotWritable},
        {LibraryAction::Recall, kIdsRecallEmptyCaption, kIdsRecallNoMemory, kIdsRecallNoMemory, kIdsFileNotReadable},
        {LibraryAction::Rename, kIdsOrganizeCaption, kIdsRenameNoMemory, kIdsRenameIndexRefused,
         kIdsEntryNotRenamed},
        {LibraryAction::Register, kIdsRegisterCaption, kIdsRegisterNoMemory, kIdsRegisterIndexRefused,
         kIdsFileNotReadable},
        {LibraryAction::Rewrite, kIdsLibraryCaption, kIdsEntryNotRewrittenNoMemory, kIdsEntryNotRewritten,
         kIdsEntryNotRewritten},
        {LibraryAction::Change, kIdsLibraryCaption, kIdsChangesNoMemory, kIdsChangesIndexRefused,
         kIdsChangesIndexRefused},
    };
    // Picks the action's row and then its column by fault. Any fault other than Memory or Registry
    // takes the file column. For example, Save with Registry shows the index-refused text. An
    // action with no row shows nothing.
    for (const FAILURE_ROW& row : kRows) {
        if (row.action != action)
            continue;
        const UINT idsText = fault == LibraryFault::Memory     ? row.idsMemory
                             : fault == LibraryFault::Registry ? row.idsRegistry
                                                               : row.idsFile;
        ShowLibraryWarning(hOwner, 0, row.idsCaption, idsText);
        return;
    }
}

void ShowRecallFailure(HWND hOwner, const LIBRARY_ENTRY* pEntry)
{
    // An entry that exists but has no settings counts as a file fault. A null entry, or one with
    // settings, counts as a memory fault.
    ShowLibraryFailure(hOwner, LibraryAction::Recall,
                       pEntry != nullptr && pEntry->pSettings == nullptr ? LibraryFault::File : LibraryFault::Memory);
}
