// interleaf_dialog.cpp - the transparency-interleaf dialog: its update bits and refresh, its commands, OK and
// Cancel, and its picture.
#include "ui/pages/common/interleaf_dialog.h"

#include "settings/strings/res_strings.h"
#include "ui/pages/common/interleaf_bitmaps.h"
#include "ui/pages/common/page_pattern.h"
#include "ui/pages/common/picture_toolkit.h"
#include "ui/pages/common/sub_dialog_procedure.h"

// The dialog's update bits: the radios with the picture, and the tray list.
constexpr DWORD kUpdateType = 0x01;
constexpr DWORD kUpdateTray = 0x02;
constexpr DWORD kUpdateAll = kUpdateType | kUpdateTray;

// Where the picture's bitmaps lie from the top left of its frame.
constexpr POINT kInterleafOffset = {20, 11};
constexpr POINT kTransparencyOffset = {11, 17};

static WORD ListValue(const ITEM_LIST* pList)
{
    return pList != nullptr ? pList->wCurrent : 0;
}

static void RefreshInterleafDialog(HWND hDlg, INTERLEAF_DIALOG_CONTEXT* pContext)
{
    UI_STATE* pState = pContext->Base.pState;
    if ((pContext->Base.UpdateBits & kUpdateType) != 0) {
        pContext->Base.UpdateBits &= ~kUpdateType;
        const bool printed = ListValue(pState->lpOhpIntlvType) == kPrintedInterleaves;
        CheckRadioButton(hDlg, kIdBlankInterleave, kIdPrintedInterleave,
                         printed ? kIdPrintedInterleave : kIdBlankInterleave);
        InvalidateControlArea(hDlg, kIdInterleavePicture);
    }
    if ((pContext->Base.UpdateBits & kUpdateTray) != 0) {
        pContext->Base.UpdateBits &= ~kUpdateTray;
        FillSettingCombo(hDlg, pState, kIdInterleaveTray);
    }
}

// The three pictures on the frame 2025; one that cannot be made stays 0 and is not drawn.
static void CreatePictures(HWND hDlg, INTERLEAF_DIALOG_CONTEXT* pContext)
{
    const HMODULE hModule = GetResModuleHandle();
    const HWND hFrame = GetDlgItem(hDlg, kIdInterleavePicture);
    const auto picture = [&](UINT id) { return CreateBitmapPicture(hModule, hDlg, hFrame, id, 0, 0, 0, 0, 0); };
    pContext->hTransparency = picture(kInterleafTransparency);
    pContext->hPrinted = picture(kInterleafPrinted);
    pContext->hBlank = picture(kInterleafBlank);
}

static void FreePictures(INTERLEAF_DIALOG_CONTEXT* pContext)
{
    FreeBitmapPicture(pContext->hTransparency);
    FreeBitmapPicture(pContext->hPrinted);
    FreeBitmapPicture(pContext->hBlank);
    pContext->hTransparency = nullptr;
    pContext->hPrinted = nullptr;
    pContext->hBlank = nullptr;
}



static void OnTypeChosen(HWND hDlg, INTERLEAF_DIALOG_CONTEXT* pContext, WORD wRadio)
{
    ITEM_LIST* pType = pContext->Base.pState->lpOhpIntlvType;
    const LONG value = GetRadioButtonValue(wRadio);
    if (pType == nullptr || value < 0 || pType->wCurrent == value)
        return;
    pType->wCurrent = static_cast<WORD>(value);
    OhpInterleafOnItemChanged(hDlg, wRadio, pType->wCurrent);
}

static void OnTrayChosen(HWND hDlg, INTERLEAF_DIALOG_CONTEXT* pContext)
{
    UI_STATE* pState = pContext->Base.pState;
    if (pState->lpOIPaperTray == nullptr)
        return;
    SelectOptionByComboText(hDlg, kIdInterleaveTray, pState->lpOIPaperTray, pState);
    OhpInterleafOnItemChanged(hDlg, kIdInterleaveTray, pState->lpOIPaperTray->wCurrent);
}

static void OnCancel(HWND hDlg, INTERLEAF_DIALOG_CONTEXT* pContext)
{
    UI_STATE* pState = pContext->Base.pState;
    if (pState->lpOhpIntlvType != nullptr)
        pState->lpOhpIntlvType->wCurrent = pContext->OpeningType;
    if (pState->lpOIPaperTray != nullptr)
        pState->lpOIPaperTray->wCurrent = pContext->OpeningTray;
    EndDialog(hDlg, IDCANCEL);
}

static INT_PTR OnCommand(HWND hDlg, INTERLEAF_DIALOG_CONTEXT* pContext, WORD wId, WORD wCode)
{
    pContext->Base.pState->CurrentDialogId = kInterleafDialog;
    switch (wId) {
    case kIdBlankInterleave:
    case kIdPrintedInterleave:
        if (wCode == BN_CLICKED)
            OnTypeChosen(hDlg, pContext, wId);
        return TRUE;
    case kIdInterleaveTray:
        if (wCode == CBN_SELCHANGE)
            OnTrayChosen(hDlg, pContext);
        return TRUE;
    case IDOK:
        EndDialog(hDlg, IDOK);
        return TRUE;
    case IDCANCEL:
        OnCancel(hDlg, pContext);
        return TRUE;
    default:
        return FALSE;
    }
}

static INT_PTR InitInterleafDialog(HWND hDlg, UI_STATE* pState)
{
    auto* pContext = pState != nullptr ? reinterpret_cast<INTERLEAF_DIALOG_CONTEXT*>(
                                             CreateDialogContext(hDlg, pState, sizeof(INTERLEAF_DIALOG_CONTEXT)))
                                       : nullptr;
    if (pContext == nullptr) {
        // Without its context the dialog could neither show nor put back anything: it goes as cancelled.
        EndDialog(hDlg, IDCANCEL);
        return TRUE;
    }
    CreatePictures(hDlg, pContext);
    pContext->OpeningType = ListValue(pState->lpOhpIntlvType);
    pContext->OpeningTray = ListValue(pState->lpOIPaperTray);
    pContext->Base.UpdateBits = kUpdateAll;
    RefreshInterleafDialog(hDlg, pContext);
    return TRUE;
}

static void PaintInterleafPicture(const INTERLEAF_DIALOG_CONTEXT* pContext)
{
    INTERLEAF_PICTURE_STEP steps[2] = {};
    PlanInterleafPicture(ListValue(pContext->Base.pState->lpOhpIntlvType), steps);
    for (const INTERLEAF_PICTURE_STEP& step : steps) {
        const HGLOBAL hPicture = step.bitmapId == kInterleafTransparency ? pContext->hTransparency
                                 : step.bitmapId == kInterleafPrinted    ? pContext->hPrinted
                                 : step.bitmapId == kInterleafBlank      ? pContext->hBlank
                                                                         : nullptr;
        DrawPreviewBitmap(hPicture, step.ptOffset.x, step.ptOffset.y, step.rop);
    }
}

void PlanInterleafPicture(WORD wType, INTERLEAF_PICTURE_STEP (&steps)[2])
{
    const UINT interleaf = wType == kBlankInterleaves     ? kInterleafBlank
                           : wType == kPrintedInterleaves ? kInterleafPrinted
                                                          : 0;
    steps[0] = {interleaf, kInterleafOffset, SRCCOPY};
    steps[1] = {kInterleafTransparency, kTransparencyOffset, SRCAND};
}

// The shared procedure's view of the dialog's parts; the context is the dialog's own.
static INTERLEAF_DIALOG_CONTEXT* Own(DIALOG_CONTEXT* pContext)
{
    return reinterpret_cast<INTERLEAF_DIALOG_CONTEXT*>(pContext);
}

static INT_PTR Command(HWND hDlg, DIALOG_CONTEXT* pContext, WORD wId, WORD wCode)
{
    return OnCommand(hDlg, Own(pContext), wId, wCode);
}

static void Paint(HWND, DIALOG_CONTEXT* pContext, HDC)
{
    PaintInterleafPicture(Own(pContext));
}

// The pictures and the context stay until the dialog goes, so that it is drawn as the user left it.
static void Destroy(HWND, DIALOG_CONTEXT* pContext)
{
    FreePictures(Own(pContext));
}

static const SUB_DIALOG_DESCRIPTION kDialog = {
    .wOwnControl = kIdInterleavePicture,
    .pfnInit = InitInterleafDialog,
    .pfnCommand = Command,
    .pfnPaint = Paint,
    .pfnDestroy = Destroy,
};

INTERLEAF_DIALOG_CONTEXT* GetInterleafDialogContext(HWND hDlg)
{
    return Own(GetSubDialogContext(kDialog, hDlg));
}

INT_PTR CALLBACK OhpInterleafDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return RunSubDialogProcedure(kDialog, hDlg, uMsg, wParam, lParam);
}

void OhpInterleafOnItemChanged(HWND hDlg, WORD wControl, DWORD)
{
    // The dispatcher passes whatever window is open; only the dialog itself has anything to show anew.
    INTERLEAF_DIALOG_CONTEXT* pContext = GetInterleafDialogContext(hDlg);
    if (pContext == nullptr)
        return;
    pContext->Base.UpdateBits = 0;
    if (wControl == kIdBlankInterleave || wControl == kIdPrintedInterleave)
        pContext->Base.UpdateBits = kUpdateType;
    else if (wControl == kIdInterleaveTray)
        pContext->Base.UpdateBits = kUpdateTray;
    RefreshInterleafDialog(hDlg, pContext);
}
