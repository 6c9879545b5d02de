// index_paper_dialog.cpp - the index paper dialog: its update word and refresh, the limits of the distances,
// the clamping as they are typed, their text checks and key filter, OK into the chosen list and Cancel from it.
#include "ui/pages/covers/index_paper_dialog.h"

#include "settings/paper/paper_queries.h"
#include "settings/params/ui_state_store.h"
#include "settings/strings/res_strings.h"
#include "settings/strings/string_ids.h"
#include "settings/strings/text_copy.h"
#include "ui/core/control_ids.h"
#include "ui/core/driver_help.h"
#include "ui/core/rules/option_lists.h"
#include "ui/core/message_text.h"
#include "ui/core/state/named_insert_lists.h"
#include "ui/pages/common/edit_keys.h"
#include "ui/pages/common/page_pattern.h"
#include "ui/pages/common/sheet_services.h"
#include "ui/pages/common/sub_dialog_procedure.h"
#include "ui/pages/covers/index_paper_picture.h"
#include "ui/pages/covers/insert_list_entries.h"
#include "ui/pages/covers/insert_list_view.h"
#include "win/commctrl.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

constexpr DWORD kHelpContext = 3109;
// What the edits take as typed, and what a check reads of them.
constexpr int kCheckedChars = 3;
// The range message starts in a block of 512 characters and grows when the name needs more.
constexpr UINT kRangeTextChars = 512 - 1;

// One distance as the dialog edits, limits and checks it.
struct DISTANCE {
    WORD          wEdit;
    WORD          wSpin;
    WORD          wRange;
    UINT          cchLimit;
    UINT          idsName;
    bool          isSigned;            // the text position: a minus may lead
    VALUE_RECORD* pValue;
    SHORT         sMinimum;
    SHORT         sMaximum;
};

constexpr UINT kDistances = 4;

// The four distances in the order OK checks them, with the limits in force.
void GetDistances(INDEX_PAPER_DIALOG_CONTEXT* pContext, DISTANCE (&out)[kDistances])
{
    UI_STATE* pState = pContext->Base.pState;
    const INDEX_PAPER_LIMITS& l = pContext->Limits;
    out[0] = {kIdIndexTopGap, kIdIndexTopGapSpin, kIdIndexTopGapRange, 3, kIdsIndexTopGap, false,
              &pState->TabTopMargin, l.TopMin, l.TopMax};
    out[1] = {kIdIndexBottomGap, kIdIndexBottomGapSpin, kIdIndexBottomGapRange, 3, kIdsIndexBottomGap, false,
              &pState->TabBottomMargin, l.BottomMin, l.BottomMax};
    out[2] = {kIdIndexSpacing, kIdIndexSpacingSpin, kIdIndexSpacingRange, 2, kIdsIndexSpacing, false,
              &pState->TabIndexSpace, l.SpacingMin, l.SpacingMax};
    out[3] = {kIdIndexTextPosition, kIdIndexTextPositionSpin, kIdIndexTextPositionRange, 3, kIdsIndexTextPosition,
              true, &pState->TabTextPosition, l.PositionMin, l.PositionMax};
}

bool FindDistance(INDEX_PAPER_DIALOG_CONTEXT* pContext, WORD wEdit, DISTANCE* pOut)
{
    DISTANCE all[kDistances];
    GetDistances(pContext, all);
    for (const DISTANCE& d : all)
        if (d.wEdit == wEdit) {
            *pOut = d;
            return true;
        }
    return false;
}

SHORT Signed(WORD value)
{
    return static_cast<SHORT>(value);
}

// Every option of the list, the current one selected; a current value that is no option gives way to the
// default. The dialog's lists pass no rule.
void FillOptionCombo(HWND hDlg, WORD wCombo, ITEM_LIST* pList)
{
    const HWND hCombo = GetDlgItem(hDlg, wCombo);
    if (hCombo == nullptr || pList == nullptr)
        return;
    SendMessageW(hCombo, CB_RESETCONTENT, 0, 0);
    ITEM_LIST_ENTRY* pOptions = NamedEntries(pList);
    for (WORD i = 0; i < pList->wCount; ++i) {
        pOptions[i].wPosition = i;
        pOptions[i].wState = kOptionAvailable;
        // The entries are packed, their names unaligned: the name is copied out, never referred to.
        WCHAR name[kShownNameChars] = {};
        std::memcpy(name, reinterpret_cast<const BYTE*>(&pOptions[i]) + offsetof(ITEM_LIST_ENTRY, szName),
                    sizeof(ITEM_LIST_ENTRY::szName));
        SendMessageW(hCombo, CB_INSERTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(name));
    }
    if (GetVisibleOptionIndex(pList, pList->wCurrent) < 0)
        pList->wCurrent = pList->wDefault;
    const int position = GetVisibleOptionIndex(pList, pList->wCurrent);
    pList->wPosition = static_cast<WORD>(position);
    SendMessageW(hCombo, CB_SETCURSEL, static_cast<WPARAM>(position), 0);
}

void RefreshIndexPaperDialog(HWND hDlg, INDEX_PAPER_DIALOG_CONTEXT* pContext)
{
    UI_STATE* pState = pContext->Base.pState;
    if ((pContext->Base.UpdateBits & kIndexPaperUpdateSize) != 0) {
        pContext->Base.UpdateBits &= ~kIndexPaperUpdateSize;
        FillOptionCombo(hDlg, kIdIndexPaperSize, pState->lpTabPaperSize);
    }
    if ((pContext->Base.UpdateBits & kIndexPaperUpdateTabs) != 0) {
        pContext->Base.UpdateBits &= ~kIndexPaperUpdateTabs;
        FillOptionCombo(hDlg, kIdIndexTabCount, pState->lpTabIndexNum);
    }
}

void ShowDistance(HWND hDlg, const DISTANCE& d)
{
    SetDlgItemInt(hDlg, d.wEdit, static_cast<UINT>(static_cast<int>(Signed(d.pValue->wCurrent))), d.isSigned);
}

// Each distance within the limits in force, then shown: a stored value outside its range shows at the nearest
// limit.
void ShowDistances(HWND hDlg, INDEX_PAPER_DIALOG_CONTEXT* pContext)
{
    DISTANCE all[kDistances];
    GetDistances(pContext, all);
    for (const DISTANCE& d : all) {
        d.pValue->wCurrent = static_cast<WORD>(std::clamp(Signed(d.pValue->wCurrent), d.sMinimum, d.sMaximum));
        ShowDistance(hDlg, d);
    }
}

// The frame's title: the chosen list's name after its lead text.
void ShowListName(HWND hDlg, const INTERSHEET_LIST* pList)
{
    WCHAR name[std::size(INTERSHEET_LIST{}.Name)] = {};
    std::memcpy(name, reinterpret_cast<const BYTE*>(pList) + offsetof(INTERSHEET_LIST, Name), sizeof name);
    name[std::size(name) - 1] = u'\0';
    MessageText title(64);
    title.Append(GetResString(kIdsInsertListFrame));
    title.Append(name);
    if (title)
        SetDlgItemTextW(hDlg, kIdIndexPaperFrame, title.get());
}

// A distance typed: stored when it lies within its limits; otherwise the nearer limit is stored and written
// back, and the edit is selected for the user to type again. An edit that reads as no number counts as 0.
void OnDistanceChanged(HWND hDlg, INDEX_PAPER_DIALOG_CONTEXT* pContext, WORD wEdit)
{
    DISTANCE d = {};
    if (!FindDistance(pContext, wEdit, &d))
        return;
    BOOL translated = FALSE;
    const int typed = static_cast<int>(GetDlgItemInt(hDlg, wEdit, &translated, TRUE));
    if (typed == Signed(d.pValue->wCurrent))
        return;
    const int kept = std::clamp<int>(typed, d.sMinimum, d.sMaximum);
    d.pValue->wCurrent = static_cast<WORD>(kept);
    if (kept == typed)
        return;
    ShowDistance(hDlg, d);
    if (const HWND hEdit = GetDlgItem(hDlg, wEdit); hEdit != nullptr) {
        SetFocus(hEdit);
        SendMessageW(hEdit, EM_SETSEL, 0, -1);
    }
}

// The text of a distance as a check reads it: non-empty digits, after a leading minus for the text position.
// A text position of a minus alone or of "-0" passes, and its default is put back without a word.
enum class TextCheck { Passed, PassedWithDefault, Failed };

TextCheck ReadDistanceText(const WCHAR* text, bool isSigned)
{
    const WCHAR* digits = text;
    if (isSigned && *digits == u'-')
        ++digits;
    if (isSigned && digits != text && (*digits == u'\0' || (digits[0] == u'0' && digits[1] == u'\0')))
        return TextCheck::PassedWithDefault;
    if (*digits == u'\0' || !AllCharactersAre(digits, IsDigit))
        return TextCheck::Failed;
    return TextCheck::Passed;
}

bool CheckDistance(HWND hDlg, const DISTANCE& d)
{
    WCHAR text[kCheckedChars + 1] = {};
    GetDlgItemTextW(hDlg, d.wEdit, text, kCheckedChars + 1);
    const TextCheck check = ReadDistanceText(text, d.isSigned);
    if (check == TextCheck::Passed)
        return true;
    if (check == TextCheck::Failed) {
        MessageBeep(MB_ICONEXCLAMATION);
        MessageText message(kRangeTextChars);
        message.AppendFormat(GetResString(kIdsValueRange), GetResString(d.idsName), static_cast<int>(d.sMinimum),
                             static_cast<int>(d.sMaximum));
        if (message)
            ShowRangeMessage(hDlg, kIdsValueRangeCaption, d.wEdit, message.get());
    }
    SetDlgItemInt(hDlg, d.wEdit, static_cast<UINT>(static_cast<int>(Signed(d.pValue->wDefault))), d.isSigned);
    if (check == TextCheck::PassedWithDefault)
        return true;
    if (const HWND hEdit = GetDlgItem(hDlg, d.wEdit); hEdit != nullptr) {
        SetFocus(hEdit);
        SendMessageW(hEdit, EM_SETSEL, 0, -1);
    }
    SetWindowLongPtrW(hDlg, DWLP_MSGRESULT, 1);
    return false;
}

// The edits get their procedures back at once, so that nothing is checked as the dialog goes; the context
// stays until the dialog is destroyed, so that the dialog is drawn as the user left it until then.
void EndIndexPaperDialog(HWND hDlg, INDEX_PAPER_DIALOG_CONTEXT* pContext, INT_PTR result)
{
    RestoreSubclassedEdits(pContext->Base.Edits);
    EndDialog(hDlg, result);
}

void OnOk(HWND hDlg, INDEX_PAPER_DIALOG_CONTEXT* pContext)
{
    INTERSHEET_LIST* pList = pContext->pList;
    if (pList == nullptr || pList->lpIndexPaper == nullptr) {
        // Nothing was shown, so nothing is stored.
        EndIndexPaperDialog(hDlg, pContext, IDCANCEL);
        return;
    }
    DISTANCE all[kDistances];
    GetDistances(pContext, all);
    pContext->Validating = 1;
    for (const DISTANCE& d : all)
        if (!CheckDistance(hDlg, d)) {
            pContext->Validating = 0;
            return;
        }
    pContext->Validating = 0;
    // The distances as the edits show them, each within its limits, so that the list holds no value its
    // record's range refuses.
    for (const DISTANCE& d : all) {
        BOOL translated = FALSE;
        const int shown = static_cast<int>(GetDlgItemInt(hDlg, d.wEdit, &translated, TRUE));
        d.pValue->wCurrent = static_cast<WORD>(std::clamp<int>(shown, d.sMinimum, d.sMaximum));
    }
    INDEX_PAPER_SETTINGS settings = {};
    GetIndexPaperSettings(pContext->Base.pState, &settings);
    std::memcpy(pList->lpIndexPaper, &settings, sizeof settings);
    EndIndexPaperDialog(hDlg, pContext, IDOK);
}

void OnCancel(HWND hDlg, INDEX_PAPER_DIALOG_CONTEXT* pContext)
{
    if (pContext->pList != nullptr && pContext->pList->lpIndexPaper != nullptr)
        SetIndexPaperSettings(pContext->Base.pState, pContext->pList->lpIndexPaper);
    EndIndexPaperDialog(hDlg, pContext, IDCANCEL);
}

// A list's choice: the option whose name the combo shows becomes the working value.
bool TakeComboChoice(HWND hDlg, WORD wCombo, ITEM_LIST* pList)
{
    if (pList == nullptr)
        return false;
    const WORD index = GetComboOptionIndex(GetDlgItem(hDlg, wCombo), pList);
    if (index == kNoOption)
        return false;
    pList->wPosition = index;
    pList->wCurrent = NamedEntries(pList)[index].wValue;
    return true;
}

void OnListChosen(HWND hDlg, INDEX_PAPER_DIALOG_CONTEXT* pContext, WORD wCombo)
{
    UI_STATE* pState = pContext->Base.pState;
    const bool size = wCombo == kIdIndexPaperSize;
    if (!TakeComboChoice(hDlg, wCombo, size ? pState->lpTabPaperSize : pState->lpTabIndexNum))
        return;
    RestoreIndexPaperDefaults(hDlg, kIndexDefaultsDistances);
    pContext->Base.UpdateBits |= size ? kIndexPaperUpdateSize : kIndexPaperUpdateTabs;
    RefreshIndexPaperDialog(hDlg, pContext);
    if (!size)
        InvalidateIndexTabPreview(hDlg, kIdIndexTabPicture, pState);
    ShowIndexPaperLimits(hDlg);
}

void OnDefaults(HWND hDlg, INDEX_PAPER_DIALOG_CONTEXT* pContext)
{
    RestoreIndexPaperDefaults(hDlg, kIndexDefaultsAll);
    RefreshIndexPaperDialog(hDlg, pContext);
    InvalidateIndexTabPreview(hDlg, kIdIndexTabPicture, pContext->Base.pState);
    ShowIndexPaperLimits(hDlg);
}

INT_PTR OnCommand(HWND hDlg, INDEX_PAPER_DIALOG_CONTEXT* pContext, WORD wId, WORD wCode)
{
    switch (wId) {
    case IDOK:
        OnOk(hDlg, pContext);
        return TRUE;
    case IDCANCEL:
        OnCancel(hDlg, pContext);
        return TRUE;
    case kIdIndexPaperHelp: {
        WCHAR path[MAX_PATH] = {};
        ShowDriverHelp(hDlg, path, HELP_CONTEXT, kHelpContext);
        return TRUE;
    }
    default:
        break;
    }
    if (pContext->pList == nullptr)
        return TRUE;   // without values there is nothing to change
    switch (wId) {
    case kIdIndexPaperSize:
    case kIdIndexTabCount:
        if (wCode == CBN_SELCHANGE)
            OnListChosen(hDlg, pContext, wId);
        return TRUE;
    case kIdIndexPaperDefaults:
        if (wCode == BN_CLICKED)
            OnDefaults(hDlg, pContext);
        return TRUE;
    case kIdIndexTopGap:
    case kIdIndexBottomGap:
    case kIdIndexSpacing:
    case kIdIndexTextPosition:
        if (wCode == EN_CHANGE)
            OnDistanceChanged(hDlg, pContext, wId);
        return TRUE;
    default:
        return FALSE;
    }
}

void PairWithSpin(HWND hDlg, const DISTANCE& d)
{
    const HWND hEdit = GetDlgItem(hDlg, d.wEdit);
    if (const HWND hSpin = GetDlgItem(hDlg, d.wSpin); hSpin != nullptr && hEdit != nullptr) {
        SendMessageW(hSpin, UDM_SETBUDDY, reinterpret_cast<WPARAM>(hEdit), 0);
        SendMessageW(hSpin, UDM_SETRANGE, 0,
                     MAKELPARAM(static_cast<WORD>(d.pValue->wMaximum), static_cast<WORD>(d.pValue->wMinimum)));
    }
    SendDlgItemMessageW(hDlg, d.wEdit, EM_LIMITTEXT, d.cchLimit, 0);
}

INT_PTR InitIndexPaperDialog(HWND hDlg, UI_STATE* pState)
{
    auto* pContext = pState != nullptr ? reinterpret_cast<INDEX_PAPER_DIALOG_CONTEXT*>(
                                             CreateDialogContext(hDlg, pState, sizeof(INDEX_PAPER_DIALOG_CONTEXT)))
                                       : nullptr;
    if (pContext == nullptr) {
        // Without its context the dialog could neither show nor put back anything: it goes as cancelled.
        EndDialog(hDlg, IDCANCEL);
        return TRUE;
    }
    INTERSHEET_LIST* pList = FindNamedInsertList(pState, static_cast<SHORT>(ListCurrentValue(pState->lpInterSheetList)));
    pContext->pList = pList != nullptr && pList->lpIndexPaper != nullptr ? pList : nullptr;
    DISTANCE all[kDistances];
    GetDistances(pContext, all);
    for (const DISTANCE& d : all)
        PairWithSpin(hDlg, d);
    if (pContext->pList == nullptr)
        return TRUE;   // no list chosen: nothing to show
    SetIndexPaperSettings(pState, pContext->pList->lpIndexPaper);
    pContext->Base.UpdateBits = kIndexPaperUpdateSize | kIndexPaperUpdateTabs;
    RefreshIndexPaperDialog(hDlg, pContext);
    ShowIndexPaperLimits(hDlg);
    ShowDistances(hDlg, pContext);
    ShowListName(hDlg, pContext->pList);
    for (const DISTANCE& d : all)
        SubclassDialogEdit(&pContext->Base, d.wEdit, IndexDistanceEditProc);
    InvalidateIndexTabPreview(hDlg, kIdIndexTabPicture, pState);
    return TRUE;
}

// An edit losing the focus is checked, unless the user goes for Cancel or OK checks the edits already; false
// when it failed and kept the focus.
bool CheckOnFocusLoss(HWND hEdit, HWND hNewFocus)
{
    const HWND hDlg = GetParent(hEdit);
    INDEX_PAPER_DIALOG_CONTEXT* pContext = GetIndexPaperDialogContext(hDlg);
    DISTANCE d = {};
    if (pContext == nullptr || pContext->Validating != 0 || hNewFocus == GetDlgItem(hDlg, IDCANCEL) ||
        !FindDistance(pContext, static_cast<WORD>(GetDlgCtrlID(hEdit)), &d))
        return true;
    // The box of a failed check takes the focus from whatever was getting it: no check for that meanwhile.
    pContext->Validating = 1;
    const bool passed = CheckDistance(hDlg, d);
    pContext->Validating = 0;
    return passed;
}

// Whether the key filter refuses the character typed into the edit's text with its selection.
bool IsRefusedDistanceKey(HWND hEdit, WCHAR c)
{
    if (c == kBackspace || IsEditCommandKey(c))
        return false;
    WCHAR text[kCheckedChars + 2] = {};
    GetWindowTextW(hEdit, text, static_cast<int>(std::size(text)));
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(hEdit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const bool isSigned = GetDlgCtrlID(hEdit) == kIdIndexTextPosition;
    if (c == u'-')
        // One minus, at the start of the text position.
        return !isSigned || start != 0 || (end < std::size(text) && text[end] == u'-');
    if (!IsDigit(c))
        return true;
    if (c != u'0')
        return false;
    const WCHAR* digits = isSigned && text[0] == u'-' ? text + 1 : text;
    return digits[0] == u'0' && start == static_cast<DWORD>(digits - text) + 1;
}

INT_PTR OnContextCommand(HWND hDlg, DIALOG_CONTEXT* pContext, WORD wId, WORD wCode)
{
    return OnCommand(hDlg, reinterpret_cast<INDEX_PAPER_DIALOG_CONTEXT*>(pContext), wId, wCode);
}

// Without a chosen list there is no tab paper to show: the picture keeps its frame only.
INT_PTR DrawPicture(HWND, DIALOG_CONTEXT* pContext, const DRAWITEMSTRUCT* pItem)
{
    if (pItem->CtlID != kIdIndexTabPicture)
        return FALSE;
    const auto* pIndex = reinterpret_cast<INDEX_PAPER_DIALOG_CONTEXT*>(pContext);
    if (pIndex != nullptr && pIndex->pList != nullptr)
        PaintIndexTabPreview(pIndex->Base.pState, pItem);
    else
        DrawFrameBrushes(pItem->hDC, &pItem->rcItem);
    return TRUE;
}

const SUB_DIALOG_DESCRIPTION kDialog = {kIdIndexTabPicture, InitIndexPaperDialog, OnContextCommand, DrawPicture};

} // namespace

void ComputeIndexPaperLimits(const UI_STATE* pState, INDEX_PAPER_LIMITS* pLimits)
{
    if (pState == nullptr || pLimits == nullptr)
        return;
    const auto minimum = [](const VALUE_RECORD& r) { return Signed(r.wMinimum); };
    const auto maximum = [](const VALUE_RECORD& r) { return Signed(r.wMaximum); };
    INDEX_PAPER_LIMITS limits = {minimum(pState->TabTopMargin),    maximum(pState->TabTopMargin),
                                 minimum(pState->TabBottomMargin), maximum(pState->TabBottomMargin),
                                 minimum(pState->TabIndexSpace),   maximum(pState->TabIndexSpace),
                                 minimum(pState->TabTextPosition), maximum(pState->TabTextPosition)};
    DWORD width = 0;
    DWORD length = 0;
    GetPaperSize(static_cast<SHORT>(ListCurrentValue(pState->lpTabPaperSize)), &width, &length);
    const long paper = static_cast<long>(length / 100);
    const long tabs = ListCurrentValue(pState->lpTabIndexNum);
    if (tabs >= 2 && paper < limits.TopMax + limits.BottomMax + (tabs - 1) * limits.SpacingMax) {
        // The spacing that fits: never below its own minimum, even when the gaps alone do not fit.
        const long fits = (paper - limits.TopMax - limits.BottomMax) / (tabs - 1);
        limits.SpacingMax = static_cast<SHORT>(std::max<long>(fits, limits.SpacingMin));
    }
    *pLimits = limits;
}

void ShowIndexPaperLimits(HWND hDlg)
{
    INDEX_PAPER_DIALOG_CONTEXT* pContext = GetIndexPaperDialogContext(hDlg);
    if (pContext == nullptr)
        return;
    ComputeIndexPaperLimits(pContext->Base.pState, &pContext->Limits);
    DISTANCE all[kDistances];
    GetDistances(pContext, all);
    for (const DISTANCE& d : all) {
        WCHAR range[64] = {};
        wsprintfW(range, GetResString(kIdsIndexDistanceRange), static_cast<int>(d.sMinimum),
                  static_cast<int>(d.sMaximum));
        SetDlgItemTextW(hDlg, d.wRange, range);
        if (d.wEdit != kIdIndexTextPosition)
            SendDlgItemMessageW(hDlg, d.wSpin, UDM_SETRANGE, 0,
                                MAKELPARAM(static_cast<WORD>(d.sMaximum), static_cast<WORD>(d.sMinimum)));
    }
}

void RestoreIndexPaperDefaults(HWND hDlg, DWORD dwMode)
{
    INDEX_PAPER_DIALOG_CONTEXT* pContext = GetIndexPaperDialogContext(hDlg);
    if (pContext == nullptr)
        return;
    UI_STATE* pState = pContext->Base.pState;
    pContext->Base.UpdateBits = kIndexPaperUpdateSize | kIndexPaperUpdateTabs;
    if (dwMode == kIndexDefaultsAll) {
        for (ITEM_LIST* pList : {pState->lpTabPaperSize, pState->lpTabIndexNum})
            if (pList != nullptr)
                pList->wCurrent = pList->wDefault;
    }
    for (VALUE_RECORD* pValue :
         {&pState->TabTopMargin, &pState->TabBottomMargin, &pState->TabIndexSpace, &pState->TabTextPosition})
        pValue->wCurrent = pValue->wDefault;
    // The limits of the paper and tabs now chosen, before the defaults are shown against them.
    ComputeIndexPaperLimits(pState, &pContext->Limits);
    ShowDistances(hDlg, pContext);
}

INDEX_PAPER_DIALOG_CONTEXT* GetIndexPaperDialogContext(HWND hDlg)
{
    return reinterpret_cast<INDEX_PAPER_DIALOG_CONTEXT*>(GetSubDialogContext(kDialog, hDlg));
}

INT_PTR CALLBACK IndexPaperDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return RunSubDialogProcedure(kDialog, hDlg, uMsg, wParam, lParam);
}

LRESULT CALLBACK IndexDistanceEditProc(HWND hEdit, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_CHAR && IsRefusedDistanceKey(hEdit, static_cast<WCHAR>(wParam))) {
        MessageBeep(kRefusedKeyBeep);
        return 0;
    }
    if (uMsg == WM_KILLFOCUS && !CheckOnFocusLoss(hEdit, reinterpret_cast<HWND>(wParam)))
        return 0;
    if (const WNDPROC saved = FindSavedEditProc(hEdit); saved != nullptr)
        return CallWindowProcW(saved, hEdit, uMsg, wParam, lParam);
    return DefWindowProcW(hEdit, uMsg, wParam, lParam);
}

void OpenIndexPaperDialog(HWND hPage, UI_STATE* pState)
{
    const WORD before = GetTabCountPerSet(pState);
    if (OpenSubDialog(hPage, pState, kIndexPaperDialog, IndexPaperDlgProc, FALSE, FALSE) != IDOK)
        return;
    if (GetTabCountPerSet(pState) != before) {
        RenumberIndexTabs(hPage, pState);
        FillInsertList(hPage, pState);
    }
    NotifySheetChanged(hPage);
}
