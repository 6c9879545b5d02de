// chapter_pages.cpp - the chapter pages of the finishing page (edit 315, slot 2 of the page lists) and the
// identities that saving the image needs, with the notices that turn a setting off when something is missing.
#include "ui/pages/finishing/chapter_pages.h"
#include "ui/pages/finishing/finishing_page.h"

#include "settings/pagelist/page_list_text.h"
#include "settings/pagelist/page_slots.h"
#include "settings/strings/res_strings.h"
#include "settings/strings/string_ids.h"
#include "settings/strings/text_copy.h"
#include "ui/core/control_ids.h"
#include "ui/core/rules/control_rules.h"
#include "ui/core/rules/item_queries.h"
#include "ui/core/message_text.h"
#include "ui/pages/common/page_list_entry.h"
#include "ui/pages/common/page_pattern.h"
#include "ui/pages/common/preview_pictures.h"
#include "ui/pages/common/sheet_services.h"
#include "ui/pages/common/user_id_dialog.h"

#include <iterator>

// The edit is read with room for a few characters beyond its limit: a longer text is not the user's.
constexpr int kChapterTextRoom = 123 + 1;
// Slot 2 as text: 30 pages of at most 5 digits, each with its separator.
constexpr size_t kSlotTextRoom = kPageSlotCapacity * 6 + 1;
// The parse-error kinds of the chapter entry (ShowPageListError): a fault of the text, and too many pages.
constexpr int kChapterEntryKind = 3;
constexpr int kChapterCountKind = 2;
// The notice's text starts in a block of 1,024 bytes.
constexpr UINT kNoticeChars = 512 - 1;

static UI_STATE* PageState(HWND hPage)
{
    const PAGE_RECORD* pRecord = GetPageRecord(hPage);
    return pRecord != nullptr ? pRecord->pState : nullptr;
}

static int ReadChapterText(HWND hPage, WCHAR (&text)[kChapterTextRoom])
{
    text[0] = u'\0';
    GetDlgItemTextW(hPage, kIdChapterPages, text, kChapterTextRoom);
    return static_cast<int>(BoundedTextLength(text, kChapterTextRoom - 1));
}

// Slot 2 as the edit shows it; empty when the slot is empty or its text would not fit.
static void SlotText(const UI_STATE* pState, WCHAR (&text)[kSlotTextRoom])
{
    text[0] = u'\0';
    BYTE count = 0;
    WORD pages[kPageSlotCapacity] = {};
    if (GetPageSlot(&pState->pagenumStr, kChapterPageSlot, &count, pages) && count > 0 &&
        PageNumbersToText(pages, count, text, kSlotTextRoom) == 0)
        text[0] = u'\0';
}

// Tells what is wrong with the chapter pages and keeps the user at them.
static BOOL RefuseChapterPages(HWND hPage)
{
    SelectEditText(hPage, kIdChapterPages);
    return FALSE;
}

BOOL ValidateChapterPages(HWND hPage)
{
    UI_STATE* pState = PageState(hPage);
    if (pState == nullptr)
        return TRUE;
    WCHAR text[kChapterTextRoom];
    const int length = ReadChapterText(hPage, text);
    WORD pages[kPageSlotCapacity] = {};
    const int count = CheckTypedPageList(hPage, kIdsChapterCaption,
                                         ParseFinishedPageList(text, length, kChapterPageDigits), text, pages,
                                         kPageSlotCapacity, kChapterEntryKind, kChapterCountKind);
    if (count < 0)
        return RefuseChapterPages(hPage);
    SetPageSlot(&pState->pagenumStr, static_cast<SHORT>(count), kChapterPageSlot, pages);
    return TRUE;
}

// The procedure edit 315 had, kept in the page's record.
static WNDPROC SavedChapterEditProc(HWND hEdit)
{
    const PAGE_RECORD* pRecord = GetPageRecord(GetParent(hEdit));
    if (pRecord == nullptr)
        return nullptr;
    for (const SUBCLASSED_EDIT& edit : pRecord->Edits)
        if (edit.hEdit == hEdit)
            return edit.pfnSaved;
    return nullptr;
}

BOOL SubclassChapterPagesEdit(HWND hPage)
{
    PAGE_RECORD* pRecord = GetPageRecord(hPage);
    const HWND hEdit = GetDlgItem(hPage, kIdChapterPages);
    if (pRecord == nullptr || hEdit == nullptr)
        return FALSE;
    SendMessageW(hEdit, EM_LIMITTEXT, kChapterPagesLimit, 0);
    for (SUBCLASSED_EDIT& edit : pRecord->Edits) {
        if (edit.hEdit != nullptr)
            continue;
        // The slot is filled before the procedure is in place: its first message already finds its way on.
        edit.hEdit = hEdit;
        edit.pfnSaved = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(hEdit, GWLP_WNDPROC));
        SetWindowLongPtrW(hEdit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ChapterPagesEditProc));
        return TRUE;
    }
    return FALSE;
}

LRESULT CALLBACK ChapterPagesEditProc(HWND hEdit, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    const WNDPROC saved = SavedChapterEditProc(hEdit);
    if (uMsg == WM_KILLFOCUS) {
        // The buttons that end or reset the page leave without a check, and so does a box that takes the
        // focus for a moment.
        const auto hNext = reinterpret_cast<HWND>(wParam);
        const int next = hNext != nullptr ? GetDlgCtrlID(hNext) : 0;
        if (next != IDOK && next != IDCANCEL && next != kIdFinishingDefaults && next != 0 &&
            !ValidateChapterPages(GetParent(hEdit)))
            return 0;
    } else if (uMsg == WM_CHAR &&
               RefusePageListKey(hEdit, static_cast<WCHAR>(wParam), kChapterPagesLimit, kChapterPageDigits)) {
        return 0;
    }
    return saved != nullptr ? CallWindowProcW(saved, hEdit, uMsg, wParam, lParam)
                            : DefWindowProcW(hEdit, uMsg, wParam, lParam);
}

BOOL CheckChapterPagesGiven(HWND hPage, UI_STATE* pState)
{
    if (pState == nullptr || pState->Chapter_Check.wCurrent != 1 ||
        GetWindowTextLengthW(GetDlgItem(hPage, kIdChapterPages)) != 0)
        return TRUE;
    ShowFinishNotice(hPage, kIdsChapterCaption, kIdsChapterPagesMissing, 0, TRUE, FinishNoticeReset::Chapters,
                     pState);
    SetFocus(GetDlgItem(hPage, kIdChapterCheck));
    SetWindowLongPtrW(hPage, DWLP_MSGRESULT, 1);
    return FALSE;
}

void ShowChapterPages(HWND hPage, UI_STATE* pState)
{
    if (pState == nullptr)
        return;
    WCHAR text[kSlotTextRoom];
    SlotText(pState, text);
    SetDlgItemTextW(hPage, kIdChapterPages, text);
}

void ClearChapterPages(HWND hPage)
{
    SetDlgItemTextW(hPage, kIdChapterPages, u"");
    if (UI_STATE* pState = PageState(hPage); pState != nullptr)
        ClearPageSlot(&pState->pagenumStr, kChapterPageSlot);
}

BOOL ChapterPagesChanged(HWND hPage, UI_STATE* pState)
{
    if (pState == nullptr)
        return FALSE;
    WCHAR text[kChapterTextRoom];
    if (ReadChapterText(hPage, text) == 0)
        return FALSE;
    WCHAR stored[kSlotTextRoom];
    SlotText(pState, stored);
    return lstrcmpW(text, stored) != 0 ? TRUE : FALSE;
}

// A notice that image save cannot be kept as it is; image save is turned off and the user sent back to it.
static BOOL RefuseImageSave(HWND hPage, UINT idsCaption, UINT idsText, UI_STATE* pState)
{
    ShowFinishNotice(hPage, idsCaption, idsText, kIdsImageSaveTurnedOff, FALSE, FinishNoticeReset::ImageSave,
                     pState);
    SetFocus(GetDlgItem(hPage, kIdImageSaveCheck));
    return FALSE;
}

BOOL CheckImageSaveJobId(HWND hPage, UI_STATE* pState)
{
    if (pState == nullptr)
        return TRUE;
    WCHAR jobId[kPasswordFieldUnits + 1];
    ReadTextField(&pState->JobId, jobId);
    WCHAR password[kPasswordFieldUnits + 1];
    UnscramblePassword(&pState->ScrambledPassword, password);
    if (jobId[0] == u'\0' && password[0] == u'\0')
        return RefuseImageSave(hPage, kIdsHardDiskStoreCaption, kIdsJobIdAndPasswordMissing, pState);
    if (jobId[0] != u'\0' && password[0] == u'\0')
        return RefuseImageSave(hPage, kIdsHardDiskStoreCaption, kIdsJobPasswordMissing, pState);
    if (jobId[0] == u'\0')
        return RefuseImageSave(hPage, kIdsHardDiskStoreCaption, kIdsJobIdMissing, pState);
    return TRUE;
}

BOOL CheckImageSaveUserId(HWND hPage, UI_STATE* pState)
{
    if (pState == nullptr)
        return TRUE;
    WCHAR userId[kPasswordFieldUnits + 1];
    ReadTextField(&pState->UserId, userId);
    if (userId[0] != u'\0')
        return TRUE;
    return RefuseImageSave(hPage, kIdsSpoolerStoreCaption, kIdsSpoolerUserIdMissing, pState);
}

void ShowFinishNotice(HWND hPage, UINT idsCaption, UINT idsText, UINT idsSecond, BOOL single,
                      FinishNoticeReset reset, UI_STATE* pState)
{
    if (pState == nullptr)
        return;
    MessageText text(kNoticeChars);
    text.Append(GetResString(idsText));
    if (!single) {
        text.Append(u"\n");
        text.Append(GetResString(idsSecond));
    }
    if (!text)
        return;
    MessageBoxW(hPage, text.get(), GetResString(idsCaption), MB_ICONINFORMATION);
    WORD control = 0;
    switch (reset) {
    case FinishNoticeReset::ImageSave:
        pState->JobComb_Check.wCurrent = 0;
        control = kIdImageSaveCheck;
        break;
    case FinishNoticeReset::Chapters:
        pState->Chapter_Check.wCurrent = 0;
        control = kIdChapterCheck;
        break;
    }
    if (GetItemPage(control) == pState->CurrentDialogId)
        FinishingPageOnItemChanged(hPage, control, 0);
    if (pState->CurrentDialogId == kFinishingPage) {
        UpdateControlRules(hPage, pState);
        EnablePageControls(hPage, pState);
        RefreshPreview(hPage, pState);
    }
}
