// cover_insert_dialog.cpp - the cover insertion dialog: its update word and refresh, the tray, the check of
// the pages at OK, Cancel, and the key filter of the page edit.
#include "ui/pages/covers/cover_insert_dialog.h"

#include "settings/pagelist/page_list_text.h"
#include "settings/pagelist/page_slots.h"
#include "settings/strings/string_ids.h"
#include "settings/strings/text_copy.h"
#include "ui/pages/common/page_list_entry.h"
#include "ui/pages/common/page_pattern.h"
#include "ui/pages/common/sub_dialog_procedure.h"

#include <algorithm>
#include <iterator>

namespace {

// The update word's one bit: the tray list.
constexpr DWORD kUpdateTray = 0x01;

// The edit is read with room for a few characters beyond its limit: a longer text is not the user's.
constexpr int kPageTextRoom = kCoverInsertPageChars + 3 + 1;
// The slot as text: its pages may come from a devmode of elsewhere, five digits each with a separator.
constexpr size_t kSlotTextRoom = kCoverInsertPages * 6 + 1;
// The kinds of ShowPageListError: a fault of the text typed here, and too many pages for a cover list.
constexpr int kCoverEntryKind = 5;
constexpr int kCoverCountKind = 3;

WORD ListValue(const ITEM_LIST* pList)
{
    return pList != nullptr ? pList->wCurrent : 0;
}

void RefreshCoverInsertDialog(HWND hDlg, DIALOG_CONTEXT* pContext)
{
    if ((pContext->UpdateBits & kUpdateTray) != 0) {
        pContext->UpdateBits &= ~kUpdateTray;
        FillSettingCombo(hDlg, pContext->pState, kIdCoverInsertTray);
    }
}

// Slot 3 as the edit shows it: its first 28 pages, ascending; empty when the slot is empty or its text would
// not fit.
void SlotText(const UI_STATE* pState, WCHAR (&text)[kSlotTextRoom])
{
    text[0] = u'\0';
    BYTE stored = 0;
    WORD pages[kPageSlotCapacity] = {};
    if (!GetPageSlot(&pState->pagenumStr, kInsertPageSlot, &stored, pages))
        return;
    const auto count = static_cast<SHORT>(std::min<int>(stored, kCoverInsertPages));
    SortPageNumbers(pages, count);
    if (count > 0 && PageNumbersToText(pages, count, text, kSlotTextRoom) == 0)
        text[0] = u'\0';
}

INT_PTR InitCoverInsertDialog(HWND hDlg, UI_STATE* pState)
{
    DIALOG_CONTEXT* pContext = pState != nullptr ? CreateDialogContext(hDlg, pState) : nullptr;
    if (pContext == nullptr) {
        // Without its context the dialog could neither check nor put back anything: it goes as cancelled.
        EndDialog(hDlg, IDCANCEL);
        return TRUE;
    }
    pContext->OpeningValue = ListValue(pState->lpInsertPITray);
    SendDlgItemMessageW(hDlg, kIdCoverInsertPages, EM_LIMITTEXT, kCoverInsertPageChars, 0);
    WCHAR text[kSlotTextRoom];
    SlotText(pState, text);
    SetDlgItemTextW(hDlg, kIdCoverInsertPages, text);
    pContext->UpdateBits = kUpdateTray;
    RefreshCoverInsertDialog(hDlg, pContext);
    SubclassDialogEdit(pContext, kIdCoverInsertPages, CoverInsertPagesEditProc);
    return TRUE;
}

void OnTrayChosen(HWND hDlg, UI_STATE* pState)
{
    if (pState->lpInsertPITray == nullptr)
        return;
    SelectOptionByComboText(hDlg, kIdCoverInsertTray, pState->lpInsertPITray, pState);
    CoverInsertOnItemChanged(hDlg, kIdCoverInsertTray, pState->lpInsertPITray->wCurrent);
}

INT_PTR OnCommand(HWND hDlg, DIALOG_CONTEXT* pContext, WORD wId, WORD wCode)
{
    UI_STATE* pState = pContext->pState;
    switch (wId) {
    case kIdCoverInsertTray:
        if (wCode == CBN_SELCHANGE)
            OnTrayChosen(hDlg, pState);
        return TRUE;
    case IDOK:
        if (StoreCoverInsertPages(hDlg, pState))
            EndDialog(hDlg, IDOK);
        return TRUE;
    case IDCANCEL:
        if (pState->lpInsertPITray != nullptr)
            pState->lpInsertPITray->wCurrent = pContext->OpeningValue;
        EndDialog(hDlg, IDCANCEL);
        return TRUE;
    default:
        return FALSE;
    }
}

// Tells what is wrong with the pages and keeps the user at them.
BOOL RefusePages(HWND hDlg)
{
    SelectEditText(hDlg, kIdCoverInsertPages);
    return FALSE;
}

const SUB_DIALOG_DESCRIPTION kDialog = {kIdCoverInsertPages, InitCoverInsertDialog, OnCommand};

} // namespace

DIALOG_CONTEXT* GetCoverInsertDialogContext(HWND hDlg)
{
    return GetSubDialogContext(kDialog, hDlg);
}

INT_PTR CALLBACK CoverInsertDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return RunSubDialogProcedure(kDialog, hDlg, uMsg, wParam, lParam);
}

void CoverInsertOnItemChanged(HWND hDlg, WORD wControl, DWORD)
{
    // The dispatcher passes whatever window is open; only the dialog itself has anything to show anew.
    DIALOG_CONTEXT* pContext = GetCoverInsertDialogContext(hDlg);
    if (pContext == nullptr)
        return;
    pContext->UpdateBits = wControl == kIdCoverInsertTray ? kUpdateTray : 0;
    RefreshCoverInsertDialog(hDlg, pContext);
}

BOOL StoreCoverInsertPages(HWND hDlg, UI_STATE* pState)
{
    if (pState == nullptr)
        return FALSE;
    WCHAR text[kPageTextRoom] = {};
    GetDlgItemTextW(hDlg, kIdCoverInsertPages, text, kPageTextRoom);
    const int length = static_cast<int>(BoundedTextLength(text, kPageTextRoom - 1));
    WORD pages[kCoverInsertPages] = {};
    const int count = CheckTypedPageList(hDlg, kIdsCoverInsertCaption,
                                         ParseFinishedPageList(text, length, kCoverInsertPageDigits), text, pages,
                                         kCoverInsertPages, kCoverEntryKind, kCoverCountKind);
    if (count < 0)
        return RefusePages(hDlg);
    SetPageSlot(&pState->pagenumStr, static_cast<SHORT>(count), kInsertPageSlot, pages);
    return TRUE;
}

LRESULT CALLBACK CoverInsertPagesEditProc(HWND hEdit, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    const WNDPROC saved = FindSavedEditProc(hEdit);
    if (uMsg == WM_CHAR &&
        RefusePageListKey(hEdit, static_cast<WCHAR>(wParam), kCoverInsertPageChars, kCoverInsertPageDigits))
        return 0;
    return saved != nullptr ? CallWindowProcW(saved, hEdit, uMsg, wParam, lParam)
                            : DefWindowProcW(hEdit, uMsg, wParam, lParam);
}
