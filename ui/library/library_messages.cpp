// library_messages.cpp - the settings library's message boxes.
#include "ui/library/library_messages.h"

#include "settings/strings/res_strings.h"
#include "settings/strings/string_ids.h"

namespace {

// The whole text of the edit: a negative end runs to its end.
constexpr LPARAM kSelectionEnd = -65536;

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

int ShowLibraryBox(HWND hOwner, UINT idsCaption, LPCWSTR pszText, UINT style)
{
    if ((style & MB_ICONMASK) == MB_ICONEXCLAMATION)
        MessageBeep(MB_ICONEXCLAMATION);
    return MessageBoxW(hOwner, pszText != nullptr ? pszText : u"", GetResString(idsCaption), style);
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
    if (ShowLibraryBox(hDlg, idsCaption, GetResString(idsText), MB_YESNO | MB_ICONEXCLAMATION) == IDYES)
        return TRUE;
    ReturnToControl(hDlg, controlId);
    return FALSE;
}

void ShowEntryNotRecalled(HWND hOwner)
{
    ShowLibraryWarning(hOwner, 0, kIdsRegisterCaption, kIdsFileNotReadable);
}
