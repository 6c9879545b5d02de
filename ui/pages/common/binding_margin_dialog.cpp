// binding_margin_dialog.cpp - the binding-margin dialog: its update bits and refresh, its commands, the margin
// edits' key filter and check, OK and Cancel.
#include "ui/pages/common/binding_margin_dialog.h"

#include "ui/pages/common/binding_margin.h"
#include "ui/pages/common/binding_margin_picture.h"
#include "ui/pages/common/edit_keys.h"
#include "ui/pages/common/page_pattern.h"
#include "ui/pages/common/sub_dialog_procedure.h"
#include "win/commctrl.h"

#include <initializer_list>

// The dialog's update bits, served in increasing order by the refresh.
constexpr DWORD kUpdateMode = 0x01;
constexpr DWORD kUpdatePosition = 0x02;
constexpr DWORD kUpdateFront = 0x04;
constexpr DWORD kUpdateBack = 0x08;
constexpr DWORD kUpdateEqual = 0x10;
constexpr DWORD kUpdateSpare = 0x20;
constexpr DWORD kUpdateAll = 0x3F;

namespace {

// One margin as the dialog edits and checks it.
struct MarginSide {
    WORD          wEdit;
    WORD          wMinimum;
    WORD          wMaximum;
    VALUE_RECORD* pMargin;
};

}  // namespace

constexpr UPDATE_ROW kUpdateBitRows[] = {
    { kIdMarginMode,     kUpdateMode     },
    { kIdMarginModeLast, kUpdateMode     },
    { kIdMarginPosition, kUpdatePosition },
    { kIdFrontMargin,    kUpdateFront    },
    { kIdBackMargin,     kUpdateBack     },
    { kIdMarginEqual,    kUpdateEqual    },
};

// The margins take two digits as they are typed. A check reads four, so that a longer text (pasted, or set
// from outside) is seen to be too big rather than cut into a valid one.
constexpr WPARAM kMarginDigits = 2;
constexpr int kCheckedChars = 4;
// The back margin's controls, which the same-value choice disables.
constexpr WORD kBackControls[] = {kIdBackMarginLabel, kIdBackMargin, kIdBackMarginSpin, kIdBackMarginRange};
constexpr WORD kSameValue = 1;
// The range message starts in a block of 1,024 bytes and grows when the name needs more.
constexpr UINT kRangeTextChars = 512 - 1;

static MarginSide FrontSide(MARGIN_DIALOG_CONTEXT* pContext)
{
    return {kIdFrontMargin, pContext->Limits.FrontMin, pContext->Limits.FrontMax, &pContext->Base.pState->fMargin};
}

static MarginSide BackSide(MARGIN_DIALOG_CONTEXT* pContext)
{
    return {kIdBackMargin, pContext->Limits.BackMin, pContext->Limits.BackMax, &pContext->Base.pState->bMargin};
}

static void ShowMarginMode(HWND hDlg, const UI_STATE* pState)
{
    const WORD mode = pState->lpMarginMode != nullptr ? pState->lpMarginMode->wCurrent : 0;
    for (const WORD radio : {kIdMarginMode, kIdMarginModeLast})
        CheckDlgButton(hDlg, radio, GetRadioButtonValue(radio) == mode ? BST_CHECKED : BST_UNCHECKED);
}

static void ShowSameValueChoice(HWND hDlg, const UI_STATE* pState)
{
    const bool same = pState->MarginEqual_Check.wCurrent == kSameValue;
    for (const WORD control : kBackControls)
        if (const HWND hControl = GetDlgItem(hDlg, control); hControl != nullptr)
            EnableWindow(hControl, same ? FALSE : TRUE);
    CheckDlgButton(hDlg, kIdMarginEqual, same ? BST_CHECKED : BST_UNCHECKED);
}

// True when the bit was still to be served; it is served from then on.
static bool TakeUpdateBit(MARGIN_DIALOG_CONTEXT* pContext, DWORD bit)
{
    if ((pContext->Base.UpdateBits & bit) == 0)
        return false;
    pContext->Base.UpdateBits &= ~bit;
    return true;
}

static void RefreshMarginDialog(HWND hDlg, MARGIN_DIALOG_CONTEXT* pContext)
{
    UI_STATE* pState = pContext->Base.pState;
    if (TakeUpdateBit(pContext, kUpdateMode)) {
        ShowMarginMode(hDlg, pState);
        InvalidateControlArea(hDlg, kIdMarginPicture);
    }
    if (TakeUpdateBit(pContext, kUpdatePosition)) {
        // The option that opens this dialog is no position to choose in it.
        FillSettingComboWithout(hDlg, pState, kIdMarginPosition, kMarginDialogOption);
        InvalidateControlArea(hDlg, kIdMarginPicture);
    }
    if (TakeUpdateBit(pContext, kUpdateFront))
        InvalidateControlArea(hDlg, kIdMarginPicture);
    if (TakeUpdateBit(pContext, kUpdateBack))
        InvalidateControlArea(hDlg, kIdMarginPicture);
    if (TakeUpdateBit(pContext, kUpdateEqual))
        ShowSameValueChoice(hDlg, pState);
    TakeUpdateBit(pContext, kUpdateSpare);
}

// The ranges for the settings as they are now; a margin the papers moved, or reduction giving way to shifting,
// is told at once.
static void ApplyLimitsAndTell(HWND hDlg, MARGIN_DIALOG_CONTEXT* pContext, WORD wControl)
{
    UI_STATE* pState = pContext->Base.pState;
    ApplyMarginLimits(hDlg, pState, &pContext->Limits);
    // After the limits: they may have put the parallel shift back, which the radios must show.
    BindingMarginOnItemChanged(hDlg, wControl, 0);
    ShowMarginWarning(hDlg, pState);
}

// A number typed into a margin edit: above the maximum it is replaced at once by the maximum. An empty edit
// or a 0 leaves the margin as it is while the user types; the check at OK deals with what stays.
static void StoreTypedMargin(HWND hDlg, const MarginSide& side)
{
    BOOL translated = FALSE;
    UINT value = GetDlgItemInt(hDlg, side.wEdit, &translated, FALSE);
    if (!translated || value == 0)
        return;
    if (value > side.wMaximum) {
        SetDlgItemInt(hDlg, side.wEdit, side.wMaximum, FALSE);
        SendDlgItemMessageW(hDlg, side.wEdit, EM_SETSEL, 0, -1);
        value = GetDlgItemInt(hDlg, side.wEdit, &translated, FALSE);
        if (!translated || value > side.wMaximum)
            return;
    }
    side.pMargin->wCurrent = static_cast<WORD>(value);
}

// With the same value on both sides the back edit follows the front one, and the back margin its number.
static void CopyFrontToBack(HWND hDlg, UI_STATE* pState)
{
    WCHAR text[kCheckedChars + 1] = {};
    GetDlgItemTextW(hDlg, kIdFrontMargin, text, kCheckedChars + 1);
    SetDlgItemTextW(hDlg, kIdBackMargin, text);
    BOOL translated = FALSE;
    const UINT value = GetDlgItemInt(hDlg, kIdBackMargin, &translated, FALSE);
    if (translated && value <= 0xFFFF)
        pState->bMargin.wCurrent = static_cast<WORD>(value);
}

// The check of a margin edit at OK and when the edit loses the focus: digits only, within the range shown.
// A margin that fails is told with its range, corrected (to the minimum when it is empty or not a number or
// too small, to the maximum when too big) and selected, with the focus in it.
static bool CheckMargin(HWND hDlg, const MarginSide& side)
{
    WCHAR text[kCheckedChars + 1] = {};
    GetDlgItemTextW(hDlg, side.wEdit, text, kCheckedChars + 1);
    bool digits = text[0] != u'\0';
    UINT value = 0;
    for (const WCHAR* p = text; *p != u'\0' && digits; ++p) {
        digits = IsDigit(*p);
        if (digits)
            value = value * 10 + static_cast<UINT>(*p - u'0');
    }
    WORD corrected = side.wMinimum;
    if (digits && value > side.wMaximum) {
        corrected = side.wMaximum;
    } else if (digits && value >= side.wMinimum) {
        side.pMargin->wCurrent = static_cast<WORD>(value);
        return true;
    }
    MessageBeep(MB_ICONEXCLAMATION);
    MessageText message(kRangeTextChars);
    message.AppendFormat(GetResString(kIdsValueRange), GetResString(kIdsBindingMarginName),
                         static_cast<int>(side.wMinimum), static_cast<int>(side.wMaximum));
    if (message)
        ShowRangeMessage(hDlg, kIdsValueRangeCaption, side.wEdit, message.get());
    SetDlgItemInt(hDlg, side.wEdit, corrected, FALSE);
    if (const HWND hEdit = GetDlgItem(hDlg, side.wEdit); hEdit != nullptr) {
        SetFocus(hEdit);
        SendMessageW(hEdit, EM_SETSEL, 0, -1);
    }
    return false;
}

// The edits get their procedures back at once, so that nothing is checked as the dialog goes; the context
// stays until the dialog is destroyed, so that the dialog is drawn as the user left it until then.
static void EndMarginDialog(HWND hDlg, MARGIN_DIALOG_CONTEXT* pContext, INT_PTR result)
{
    RestoreSubclassedEdits(pContext->Base.Edits);
    EndDialog(hDlg, result);
}

static void OnPositionChosen(HWND hDlg, MARGIN_DIALOG_CONTEXT* pContext)
{
    UI_STATE* pState = pContext->Base.pState;
    if (pState->lpBindMargin == nullptr)
        return;
    SelectOptionByComboText(hDlg, kIdMarginPosition, pState->lpBindMargin, pState);
    BindingMarginOnItemChanged(hDlg, kIdMarginPosition, pState->lpBindMargin->wCurrent);
}

static void OnModeChosen(HWND hDlg, MARGIN_DIALOG_CONTEXT* pContext, WORD wRadio)
{
    ITEM_LIST* pMode = pContext->Base.pState->lpMarginMode;
    const LONG value = GetRadioButtonValue(wRadio);
    if (pMode == nullptr || value < 0 || pMode->wCurrent == value)
        return;
    pMode->wCurrent = static_cast<WORD>(value);
    ApplyLimitsAndTell(hDlg, pContext, wRadio);
}

static void OnFrontChanged(HWND hDlg, MARGIN_DIALOG_CONTEXT* pContext)
{
    UI_STATE* pState = pContext->Base.pState;
    StoreTypedMargin(hDlg, FrontSide(pContext));
    if (pState->MarginEqual_Check.wCurrent == kSameValue)
        CopyFrontToBack(hDlg, pState);
    BindingMarginOnItemChanged(hDlg, kIdFrontMargin, pState->fMargin.wCurrent);
}

static void OnBackChanged(HWND hDlg, MARGIN_DIALOG_CONTEXT* pContext)
{
    StoreTypedMargin(hDlg, BackSide(pContext));
    BindingMarginOnItemChanged(hDlg, kIdBackMargin, pContext->Base.pState->bMargin.wCurrent);
}

static void OnSameValueClicked(HWND hDlg, MARGIN_DIALOG_CONTEXT* pContext)
{
    UI_STATE* pState = pContext->Base.pState;
    if (pState->MarginEqual_Check.wCurrent != kSameValue) {
        CopyFrontToBack(hDlg, pState);
        pState->MarginEqual_Check.wCurrent = kSameValue;
    } else {
        pState->MarginEqual_Check.wCurrent = 0;
    }
    BindingMarginOnItemChanged(hDlg, kIdMarginEqual, pState->MarginEqual_Check.wCurrent);
}

static void OnOk(HWND hDlg, MARGIN_DIALOG_CONTEXT* pContext)
{
    pContext->Validating = 1;
    const bool passed = CheckMargin(hDlg, FrontSide(pContext)) && CheckMargin(hDlg, BackSide(pContext));
    pContext->Validating = 0;
    if (!passed)
        return;
    FormatMarginRange(hDlg, pContext->Base.pState, kMarginNamesWithValues);
    EndMarginDialog(hDlg, pContext, IDOK);
}

static void OnCancel(HWND hDlg, MARGIN_DIALOG_CONTEXT* pContext)
{
    UI_STATE* pState = pContext->Base.pState;
    if (pState->lpBindMargin != nullptr)
        pState->lpBindMargin->wCurrent = pContext->OpeningPosition;
    if (pState->lpMarginMode != nullptr)
        pState->lpMarginMode->wCurrent = pContext->OpeningMode;
    pState->MarginEqual_Check.wCurrent = pContext->OpeningEqual;
    pState->fMargin.wCurrent = pContext->OpeningFront;
    pState->bMargin.wCurrent = pContext->OpeningBack;
    FormatMarginRange(hDlg, pState, kMarginNamesWithValues);
    EndMarginDialog(hDlg, pContext, IDCANCEL);
}

static INT_PTR OnCommand(HWND hDlg, MARGIN_DIALOG_CONTEXT* pContext, WORD wId, WORD wCode)
{
    pContext->Base.pState->CurrentDialogId = kBindingMarginDialog;
    switch (wId) {
    case kIdMarginPosition:
        if (wCode == CBN_SELCHANGE)
            OnPositionChosen(hDlg, pContext);
        return TRUE;
    case kIdMarginMode:
    case kIdMarginModeLast:
        if (wCode == BN_CLICKED)
            OnModeChosen(hDlg, pContext, wId);
        return TRUE;
    case kIdFrontMargin:
        if (wCode == EN_CHANGE)
            OnFrontChanged(hDlg, pContext);
        return TRUE;
    case kIdBackMargin:
        if (wCode == EN_CHANGE)
            OnBackChanged(hDlg, pContext);
        return TRUE;
    case kIdMarginEqual:
        if (wCode == BN_CLICKED)
            OnSameValueClicked(hDlg, pContext);
        return TRUE;
    case IDOK:
        OnOk(hDlg, pContext);
        return TRUE;
    case IDCANCEL:
        OnCancel(hDlg, pContext);
        return TRUE;
    default:
        return FALSE;
    }
}

static void PairWithSpin(HWND hDlg, WORD wEdit, WORD wSpin)
{
    const HWND hEdit = GetDlgItem(hDlg, wEdit);
    if (const HWND hSpin = GetDlgItem(hDlg, wSpin); hSpin != nullptr && hEdit != nullptr)
        SendMessageW(hSpin, UDM_SETBUDDY, reinterpret_cast<WPARAM>(hEdit), 0);
    SendDlgItemMessageW(hDlg, wEdit, EM_LIMITTEXT, kMarginDigits, 0);
}

static INT_PTR InitMarginDialog(HWND hDlg, UI_STATE* pState)
{
    MARGIN_DIALOG_CONTEXT* pContext = pState != nullptr ? CreateMarginDialogContext(hDlg, pState) : nullptr;
    if (pContext == nullptr) {
        // Without its context the dialog could neither show nor put back anything: it goes as cancelled.
        EndDialog(hDlg, IDCANCEL);
        return TRUE;
    }
    pContext->Base.UpdateBits = 0;
    pContext->OpeningPosition = pState->lpBindMargin != nullptr ? pState->lpBindMargin->wCurrent : 0;
    pContext->OpeningMode = pState->lpMarginMode != nullptr ? pState->lpMarginMode->wCurrent : 0;
    pContext->OpeningEqual = pState->MarginEqual_Check.wCurrent;
    pContext->OpeningFront = pState->fMargin.wCurrent;
    pContext->OpeningBack = pState->bMargin.wCurrent;

    PairWithSpin(hDlg, kIdFrontMargin, kIdFrontMarginSpin);
    PairWithSpin(hDlg, kIdBackMargin, kIdBackMarginSpin);
    // What the limits change here is told when the dialog is first drawn (the pending warning).
    ApplyMarginLimits(hDlg, pState, &pContext->Limits);
    FormatMarginRange(hDlg, pState, kMarginNamesPlain);
    pContext->Base.UpdateBits = kUpdateAll;
    RefreshMarginDialog(hDlg, pContext);

    SubclassDialogEdit(&pContext->Base, kIdFrontMargin, MarginEditProc);
    SubclassDialogEdit(&pContext->Base, kIdBackMargin, MarginEditProc);
    pState->WarningPending = 1;
    pContext->Validating = 0;
    return TRUE;
}

// A margin edit losing the focus is checked, unless the user goes for Cancel or the margins are being checked
// already; false when it failed and kept the focus.
static bool CheckOnFocusLoss(HWND hEdit, HWND hNewFocus)
{
    const HWND hDlg = GetParent(hEdit);
    MARGIN_DIALOG_CONTEXT* pContext = GetMarginDialogContext(hDlg);
    if (pContext == nullptr || pContext->Validating != 0 || hNewFocus == GetDlgItem(hDlg, IDCANCEL))
        return true;
    // The box of a failed check takes the focus from whatever was getting it: no check for that meanwhile.
    pContext->Validating = 1;
    const bool passed = CheckMargin(hDlg, GetDlgCtrlID(hEdit) == kIdBackMargin ? BackSide(pContext)
                                                                                 : FrontSide(pContext));
    pContext->Validating = 0;
    return passed;
}


// The shared procedure's view of the dialog's parts; the context is the dialog's own.
static MARGIN_DIALOG_CONTEXT* Own(DIALOG_CONTEXT* pContext)
{
    return reinterpret_cast<MARGIN_DIALOG_CONTEXT*>(pContext);
}

static INT_PTR Command(HWND hDlg, DIALOG_CONTEXT* pContext, WORD wId, WORD wCode)
{
    return OnCommand(hDlg, Own(pContext), wId, wCode);
}

// The hidden 1x1 button is drawn when the dialog first shows: the warning of the opening limits.
static INT_PTR DrawItem(HWND hDlg, DIALOG_CONTEXT* pContext, const DRAWITEMSTRUCT* pItem)
{
    if (pItem->CtlID != kIdMarginWarning || pContext == nullptr)
        return FALSE;
    ShowPendingMarginWarning(hDlg, pContext->pState);
    return TRUE;
}

static void Paint(HWND hDlg, DIALOG_CONTEXT* pContext, HDC hdc)
{
    PaintMarginPicture(hDlg, hdc, pContext->pState);
}

static const SUB_DIALOG_DESCRIPTION kDialog = {
    .wOwnControl = kIdMarginWarning,
    .pfnInit = InitMarginDialog,
    .pfnCommand = Command,
    .pfnDrawItem = DrawItem,
    .pfnPaint = Paint,
};

INT_PTR CALLBACK BindingMarginDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return RunSubDialogProcedure(kDialog, hDlg, uMsg, wParam, lParam);
}

LRESULT CALLBACK MarginEditProc(HWND hEdit, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_CHAR) {
        const auto c = static_cast<WCHAR>(wParam);
        if (c != kBackspace && !IsEditCommandKey(c) && !IsDigit(c)) {
            MessageBeep(kRefusedKeyBeep);
            return 0;
        }
    } else if (uMsg == WM_KILLFOCUS && !CheckOnFocusLoss(hEdit, reinterpret_cast<HWND>(wParam))) {
        return 0;
    }
    if (const WNDPROC saved = FindSavedEditProc(hEdit); saved != nullptr)
        return CallWindowProcW(saved, hEdit, uMsg, wParam, lParam);
    return DefWindowProcW(hEdit, uMsg, wParam, lParam);
}

void BindingMarginOnItemChanged(HWND hDlg, WORD wControl, DWORD)
{
    // The dispatcher passes whatever window is open; only the dialog itself has anything to show anew.
    MARGIN_DIALOG_CONTEXT* pContext = GetMarginDialogContext(hDlg);
    if (pContext == nullptr)
        return;
    pContext->Base.UpdateBits = UpdateBitOfControl(kUpdateBitRows, wControl);
    RefreshMarginDialog(hDlg, pContext);
}
