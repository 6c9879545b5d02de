// setup_checks.cpp - the copies and zoom corrections, the zoom's range check, the setup page's edit filters
// and the password check of the output method.
#include "ui/pages/setup/setup_checks.h"

#include "ui/pages/common/user_id_dialog.h"

#include <iterator>

namespace {

// The focus going to one of these controls leaves the zoom unchecked: 5, Cancel, the defaults button.
constexpr int kUncheckedFocusIds[] = { 5, IDCANCEL, kIdSetupDefaults };
// Characters a numeric edit's filter reads of its text (four digits at most are ever there).
constexpr int kEditTextChars = 16;
// What the range message is formatted into.
constexpr UINT kRangeTextChars = 256;
// EM_SETSEL's end that selects the copies' every digit.
constexpr LPARAM kCopiesSelectionEnd = 8;

VALUE_RECORD ReadRecord(const VALUE_RECORD& field)
{
    VALUE_RECORD record;
    std::memcpy(&record, &field, sizeof record);
    return record;
}

// The edit gets the value shown, the focus and its text selected up to selectionEnd.
void ShowCorrected(HWND hDlg, WORD wEdit, WORD wValue, LPARAM selectionEnd)
{
    SetDlgItemInt(hDlg, wEdit, wValue, FALSE);
    if (const HWND hEdit = GetDlgItem(hDlg, wEdit); hEdit != nullptr) {
        SetFocus(hEdit);
        SendMessageW(hEdit, EM_SETSEL, 0, selectionEnd);
    }
}

// The procedure the edit had before the page's filter; found through the page's record.
WNDPROC SavedEditProc(HWND hEdit)
{
    const SETUP_PAGE_RECORD* pRecord = GetSetupPageRecord(GetParent(hEdit));
    if (pRecord == nullptr)
        return nullptr;
    for (const SUBCLASSED_EDIT& slot : pRecord->Base.Edits)
        if (slot.hEdit == hEdit)
            return slot.pfnSaved;
    return nullptr;
}

LRESULT PassOn(HWND hEdit, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    const WNDPROC saved = SavedEditProc(hEdit);
    return saved != nullptr ? CallWindowProcW(saved, hEdit, uMsg, wParam, lParam)
                            : DefWindowProcW(hEdit, uMsg, wParam, lParam);
}

// The numeric key filter of the pattern: TRUE when the key was refused (and beeped).
bool RefuseKey(HWND hEdit, WPARAM wParam)
{
    WCHAR text[kEditTextChars + 1] = {};
    GetWindowTextW(hEdit, text, static_cast<int>(std::size(text)));
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(hEdit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    if (!IsRefusedNumericKey(text, start, end, static_cast<WCHAR>(wParam)))
        return false;
    MessageBeep(10);
    return true;
}

// Whether the window taking the focus is a control that the zoom's check lets pass.
bool IsUncheckedFocus(HWND hNew)
{
    if (hNew == nullptr || (GetWindowLongW(hNew, GWL_STYLE) & WS_CHILD) == 0)
        return true;   // no control takes it (a message box, the focus removed)
    const int id = GetDlgCtrlID(hNew);
    for (const int unchecked : kUncheckedFocusIds)
        if (id == unchecked)
            return true;
    return false;
}

} // namespace

void ShowSetupCorrectedCopies(HWND hDlg, WORD wCopies)
{
    if (GetSetupPageRecord(hDlg) != nullptr)
        ShowCorrected(hDlg, kIdCopies, wCopies, kCopiesSelectionEnd);
}

void FixZoomValue(HWND hDlg, DWORD fixZero)
{
    const SETUP_PAGE_RECORD* pRecord = GetSetupPageRecord(hDlg);
    if (pRecord == nullptr || pRecord->Base.pState == nullptr)
        return;
    UI_STATE* pState = pRecord->Base.pState;
    VALUE_RECORD zoom = ReadRecord(pState->Zoom);
    const WORD before = zoom.wCurrent;
    if (zoom.wCurrent == 0 && fixZero != 0)
        zoom.wCurrent = 1;
    else if (zoom.wCurrent > zoom.wMaximum)
        zoom.wCurrent = zoom.wMaximum;
    if (zoom.wCurrent == before)
        return;
    pState->Zoom.wCurrent = zoom.wCurrent;
    ShowCorrected(hDlg, kIdZoom, zoom.wCurrent, -1);
}

DWORD CheckZoomRange(HWND hDlg, SETUP_PAGE_RECORD* pRecord)
{
    if (pRecord == nullptr || pRecord->Base.pState == nullptr)
        return 0;
    const VALUE_RECORD zoom = ReadRecord(pRecord->Base.pState->Zoom);
    BOOL translated = FALSE;
    const int value = static_cast<int>(GetDlgItemInt(hDlg, kIdZoom, &translated, TRUE));
    if (value >= zoom.wMinimum && value <= zoom.wMaximum)
        return 0;
    if (pRecord->Base.RangeMessageGuard == 0) {
        pRecord->Base.RangeMessageGuard = 1;
        WCHAR caption[kRangeTextChars] = {};
        lstrcpynW(caption, GetResString(kIdsZoomCaption), static_cast<int>(std::size(caption)));
        WCHAR text[kRangeTextChars] = {};
        // The format is the library's; its arguments are ours: the caption's text, the minimum, the maximum.
        if (lstrlenW(GetResString(kIdsZoomRange)) + lstrlenW(caption) + 2 * 11 < static_cast<int>(kRangeTextChars))
            wsprintfW(text, GetResString(kIdsZoomRange), caption, static_cast<int>(zoom.wMinimum),
                      static_cast<int>(zoom.wMaximum));
        ShowRangeMessage(hDlg, kIdsZoomCaption, kIdZoom, text);
        pRecord->Base.RangeMessageGuard = 0;
    }
    return 1;
}

LRESULT CALLBACK CopiesEditProc(HWND hEdit, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_CHAR && RefuseKey(hEdit, wParam))
        return 0;
    return PassOn(hEdit, uMsg, wParam, lParam);
}

LRESULT CALLBACK ZoomEditProc(HWND hEdit, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_CHAR && RefuseKey(hEdit, wParam))
        return 0;
    if (uMsg == WM_KILLFOCUS && !IsUncheckedFocus(reinterpret_cast<HWND>(wParam))) {
        SETUP_PAGE_RECORD* pRecord = GetSetupPageRecord(GetParent(hEdit));
        if (pRecord != nullptr) {
            pRecord->Base.RangeCheckFailed = CheckZoomRange(GetParent(hEdit), pRecord);
            if (pRecord->Base.RangeCheckFailed != 0)
                return 0;   // the zoom keeps the focus
        }
    }
    return PassOn(hEdit, uMsg, wParam, lParam);
}

bool IsStoredPasswordEmpty(const UI_STATE* pState)
{
    WCHAR password[kPasswordFieldUnits + 1] = {};
    UnscramblePassword(&pState->ScrambledPassword, password);
    return password[0] == u'\0';
}

BOOL CheckSecurePrintUser(HWND hDlg, UI_STATE* pState)
{
    if (pState == nullptr || !IsStoredPasswordEmpty(pState))
        return TRUE;
    ShowInputWarning(hDlg, kIdsConfidentialOutput, kIdsOutputMethodNoPassword, kIdOutputMethod);
    return FALSE;
}
