// binding_margin.cpp - the binding margins' ranges as the dialog shows them, and the margin warning.
#include "ui/pages/common/binding_margin.h"

#include "settings/strings/res_strings.h"
#include "settings/strings/string_ids.h"
#include "ui/core/control_ids.h"
#include "ui/core/rules/item_queries.h"
#include "ui/core/rules/margin_limits.h"
#include "win/commctrl.h"


namespace {

// One margin's controls in the dialog.
struct MarginControls {
    WORD edit;
    WORD spin;
    WORD range;
};
constexpr MarginControls kFrontControls = {kIdFrontMargin, kIdFrontMarginSpin, kIdFrontMarginRange};
constexpr MarginControls kBackControls = {kIdBackMargin, kIdBackMarginSpin, kIdBackMarginRange};

// The warning starts in blocks of 2,048 and 64 bytes and grows when a label needs more.
constexpr UINT kWarningChars = 2048 / sizeof(WCHAR);
constexpr UINT kCaptionChars = 64 / sizeof(WCHAR);

// The range beside the edit, its up-down's range and the margin in the edit, each where the window holds it.
void ShowMargin(HWND hDlg, const MarginControls& controls, WORD wMinimum, WORD wMaximum, WORD wValue)
{
    if (hDlg == nullptr)
        return;
    WCHAR range[32] = {};
    wsprintfW(range, u"(%d-%dmm)", static_cast<int>(wMinimum), static_cast<int>(wMaximum));
    if (const HWND hRange = GetDlgItem(hDlg, controls.range); hRange != nullptr)
        SetWindowTextW(hRange, range);
    if (const HWND hSpin = GetDlgItem(hDlg, controls.spin); hSpin != nullptr)
        SendMessageW(hSpin, UDM_SETRANGE, 0, MAKELPARAM(wMaximum, wMinimum));
    if (GetDlgItem(hDlg, controls.edit) != nullptr)
        SetDlgItemInt(hDlg, controls.edit, wValue, FALSE);
}

}  // namespace

MARGIN_DIALOG_CONTEXT* CreateMarginDialogContext(HWND hDlg, UI_STATE* pState)
{
    return reinterpret_cast<MARGIN_DIALOG_CONTEXT*>(CreateDialogContext(hDlg, pState, sizeof(MARGIN_DIALOG_CONTEXT)));
}

MARGIN_DIALOG_CONTEXT* GetMarginDialogContext(HWND hDlg)
{
    if (hDlg == nullptr || GetDlgItem(hDlg, kIdMarginWarning) == nullptr)
        return nullptr;
    return reinterpret_cast<MARGIN_DIALOG_CONTEXT*>(GetDialogContext(hDlg));
}

void ApplyMarginLimits(HWND hDlg, UI_STATE* pState, MARGIN_LIMITS* pLimits)
{
    if (pState == nullptr || pLimits == nullptr)
        return;
    *pLimits = {};
    WORD front = pState->fMargin.wCurrent;
    WORD back = pState->bMargin.wCurrent;
    const DWORD flags = GetMarginLimits(pState, &pLimits->FrontMax, &pLimits->FrontMin, &pLimits->BackMax,
                                        &pLimits->BackMin, &front, &back);
    if ((flags & (kMarginFrontCollapsed | kMarginBackCollapsed)) != 0) {
        // Reduction cannot make any margin here: the image is shifted instead, within the settings' own ranges.
        pLimits->RangesCollapsed = 1;
        if (pState->lpMarginMode != nullptr)
            pState->lpMarginMode->wCurrent = kMarginParallelShift;
        pLimits->FrontMax = pState->fMargin.wMaximum;
        pLimits->FrontMin = pState->fMargin.wMinimum;
        pLimits->BackMax = pState->bMargin.wMaximum;
        pLimits->BackMin = pState->bMargin.wMinimum;
        if (hDlg != nullptr)
            if (const HWND hReduction = GetDlgItem(hDlg, kIdMarginModeLast); hReduction != nullptr)
                EnableWindow(hReduction, FALSE);
    } else {
        if ((flags & kMarginFrontMoved) != 0) {
            pState->fMargin.wCurrent = front;
            pLimits->FrontChanged = 1;
        }
        if ((flags & (kMarginBackMoved | kMarginBackEqualised)) != 0) {
            pState->bMargin.wCurrent = back;
            pLimits->BackChanged = 1;
        }
    }
    ShowMargin(hDlg, kFrontControls, pLimits->FrontMin, pLimits->FrontMax, pState->fMargin.wCurrent);
    ShowMargin(hDlg, kBackControls, pLimits->BackMin, pLimits->BackMax, pState->bMargin.wCurrent);
}

DWORD AppendMarginWarning(HWND hDlg, UI_STATE* pState, MessageText* pText)
{
    const MARGIN_DIALOG_CONTEXT* pContext = GetMarginDialogContext(hDlg);
    if (pState == nullptr || pText == nullptr || pContext == nullptr)
        return 0;
    const MARGIN_LIMITS& limits = pContext->Limits;
    if (limits.RangesCollapsed != 0)
        pText->Append(GetResString(kIdsMarginRangeCollapsed));
    if (limits.FrontChanged == 0 && limits.BackChanged == 0)
        return 0;
    pText->Append(GetResString(kIdsMarginValuesChanged));
    DWORD result = 0;
    if (limits.FrontChanged != 0) {
        pText->AppendFormat(GetResString(kIdsMarginFieldLine), GetItemLabel(kIdFrontMargin),
                            static_cast<int>(pState->fMargin.wCurrent));
        result = 1;
    }
    if (limits.BackChanged != 0) {
        pText->AppendFormat(GetResString(kIdsMarginFieldLine), GetItemLabel(kIdBackMargin),
                            static_cast<int>(pState->bMargin.wCurrent));
        result = 2;
    }
    return result;
}

void ShowMarginWarning(HWND hDlg, UI_STATE* pState)
{
    const MARGIN_DIALOG_CONTEXT* pContext = GetMarginDialogContext(hDlg);
    if (pState == nullptr || pContext == nullptr)
        return;
    MessageText text(kWarningChars);
    MessageText caption(kCaptionChars);
    caption.Append(GetResString(kIdsBindingMarginCaption));
    // Reduction giving way is told too: the dialog then put back the parallel shift the user had left.
    const bool tell = AppendMarginWarning(hDlg, pState, &text) != 0 || pContext->Limits.RangesCollapsed != 0;
    if (tell && text && caption)
        MessageBoxW(hDlg, text.get(), caption.get(), MB_ICONINFORMATION | MB_OK);
}

void ShowPendingMarginWarning(HWND hDlg, UI_STATE* pState)
{
    if (pState->WarningPending == 0)
        return;
    pState->WarningPending = 0;
    ShowMarginWarning(hDlg, pState);
}
