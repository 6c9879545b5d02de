// watermark_page.cpp - the watermark page: its change mask and refresh, its list, its commands, the editor it
// opens on a copy of the sheet's state, its apply and its pictures.
#include "ui/pages/watermark/watermark_page.h"

#include "settings/params/ui_state_clone.h"
#include "settings/store/settings_store.h"
#include "ui/pages/common/picture_toolkit.h"
#include "ui/pages/common/preview_pictures.h"
#include "ui/pages/common/preview_state.h"
#include "ui/pages/watermark/watermark_bitmaps.h"
#include "ui/pages/watermark/watermark_editor.h"
#include "ui/pages/watermark/watermark_names.h"
#include "win/prsht.h"

#include <cstring>
#include <iterator>

namespace {


WATERMARK_PAGE_RECORD* GetWatermarkRecord(HWND hPage)
{
    // Only the watermark page has the preview 507; another page's record is not this page's.
    if (hPage == nullptr || GetDlgItem(hPage, kIdWatermarkPreview) == nullptr)
        return nullptr;
    return reinterpret_cast<WATERMARK_PAGE_RECORD*>(GetPageRecord(hPage));
}

WORD ListValue(const ITEM_LIST* pList)
{
    return pList != nullptr ? pList->wCurrent : 0;
}

const WATERMARK_LIST* WatermarkListOf(const UI_STATE* pState)
{
    return pState != nullptr && pState->pStore != nullptr ? pState->pStore->lpWatermark : nullptr;
}

// The list 502: the user's watermarks with the chosen one selected. A choice beyond the list (a shorter list
// read back, a recalled setting) becomes the watermark without text, so the page never keeps an entry that is
// not there.
void FillWatermarkList(HWND hPage, UI_STATE* pState)
{
    const HWND hList = GetDlgItem(hPage, kIdWatermarkList);
    const WATERMARK_LIST* pList = WatermarkListOf(pState);
    FillWatermarkNames(hList, pList, /*listBox=*/FALSE);
    if (pState->bWatermarkCurrent >= UsableWatermarkCount(pList))
        pState->bWatermarkCurrent = 0;
    SendMessageW(hList, CB_SETCURSEL, pState->bWatermarkCurrent, 0);
}

void InvalidatePreviewInner(HWND hPage, const WATERMARK_PAGE_RECORD* pRecord)
{
    const RECT inner = pRecord->Preview.rcInner;
    if (inner.right > inner.left && inner.bottom > inner.top)
        InvalidateRect(hPage, &inner, FALSE);
    else
        InvalidateControlArea(hPage, kIdWatermarkPreview);
}

void InvalidateWatermarkPreview(HWND hPage)
{
    InvalidateControlArea(hPage, kIdWatermarkPreview);
}

// Runs the watermark editor on a copy of the sheet's state. OK takes the copy whole (the list and the choice);
// anything else leaves the sheet's state exactly as it was.
void EditWatermarks(HWND hPage, WATERMARK_PAGE_RECORD* pRecord)
{
    UI_STATE* pSheet = pRecord->Base.pState;
    UI_STATE* pCopy = CloneUiState(pSheet);
    if (pCopy == nullptr)
        return;
    // While the editor is open the page shows the copy, which is what the user is changing.
    pRecord->Base.pState = pCopy;
    const INT_PTR result = DialogBoxParamW(pRecord->Base.hModule, MAKEINTRESOURCEW(kWatermarkEditor), hPage,
                                           WatermarkEditDlgProc, reinterpret_cast<LPARAM>(pCopy));
    pRecord->Base.pState = pSheet;
    if (result == IDOK)
        CopyUiState(pSheet, pCopy);
    FreeUiStateClone(&pCopy);
    if (result != IDOK) {
        InvalidateWatermarkPreview(hPage);
        return;
    }
    WatermarkPageOnItemChanged(hPage, kIdWatermarkList, pSheet->bWatermarkCurrent);
    NotifySheetChanged(hPage);
    InvalidateWatermarkPreview(hPage);
}

void WatermarkPageInit(HWND hPage, PAGE_RECORD* pBase)
{
    auto* pRecord = reinterpret_cast<WATERMARK_PAGE_RECORD*>(pBase);
    UI_STATE* pState = pBase->pState;
    CreateWatermarkModePictures(hPage, pRecord);
    pState->WatermarkChangeMask = kWatermarkAllBits;
    BindItemValues(pState);
    pState->CurrentDialogId = kWatermarkPage;
    UpdateControlRules(hPage, pState);
    EnablePageControls(hPage, pState);
    RefreshWatermarkPage(hPage);
    const HWND hList = GetDlgItem(hPage, kIdWatermarkList);
    const LRESULT height = SendMessageW(hList, CB_GETITEMHEIGHT, 0, 0);
    if (height > 0)
        SendMessageW(hList, CB_SETITEMHEIGHT, 0, height + 2);
}

DWORD* WatermarkMask(UI_STATE* pState)
{
    return &pState->WatermarkChangeMask;
}

void RefreshPage(HWND hPage, PAGE_RECORD*)
{
    RefreshWatermarkPage(hPage);
}

void ApplyValues(HWND, UI_STATE* pState)
{
    ApplyWatermarkPage(pState);
}

BOOL OnPageCommand(HWND hPage, PAGE_RECORD* pBase, WORD wId, WORD)
{
    auto* pRecord = reinterpret_cast<WATERMARK_PAGE_RECORD*>(pBase);
    UI_STATE* pState = pBase->pState;
    switch (wId) {
    case kIdWatermarkUse:
        ResolveControlChange(hPage, pState, kIdWatermarkUse);
        NotifySheetChanged(hPage);
        InvalidatePreviewInner(hPage, pRecord);
        return TRUE;
    case kIdWatermarkList: {
        // Every notification of the list takes its selection: the choice passes no rule.
        const LRESULT selection = SendDlgItemMessageW(hPage, kIdWatermarkList, CB_GETCURSEL, 0, 0);
        if (selection >= 0)
            pState->bWatermarkCurrent = static_cast<BYTE>(selection & 0xFF);
        NotifySheetChanged(hPage);
        InvalidateWatermarkPreview(hPage);
        return TRUE;
    }
    case kIdWatermarkEdit:
        EditWatermarks(hPage, pRecord);
        return TRUE;
    default:
        return FALSE;   // the radios, the first-page check and the rest as every page routes them
    }
}

BOOL OnPageDrawItem(HWND hPage, PAGE_RECORD*, const DRAWITEMSTRUCT* pItem)
{
    // The mode picture is painted anew whenever any part of the page is drawn by the page.
    ShowWatermarkModePicture(hPage);
    return pItem->CtlID == kIdWatermarkModePicture || pItem->CtlID == kIdWatermarkPreview;
}

constexpr PAGE_DESCRIPTION kWatermarkPageBase = {
    .wPageId = kWatermarkPage,
    .dwHelpContext = 0,             // the page's context, from the pattern's table
    .wLibraryButton = kIdWatermarkLibrary,
    .wPendingButton = kIdWatermarkPending,
    .cbRecord = sizeof(WATERMARK_PAGE_RECORD),
    .dwActivationMask = kWatermarkAllBits,
    .dwKeptMask = 0,
    .purgeOnApply = true,
    .pEdits = nullptr,
    .cEdits = 0,
    .pfnChangeMask = WatermarkMask,
    .pfnInit = WatermarkPageInit,
    .pfnRefresh = RefreshPage,
    .pfnCorrectValues = nullptr,
    .pfnCheckRange = nullptr,
    .pfnApplyValues = ApplyValues,
    .pfnEnableRules = nullptr,
    .pfnCommand = OnPageCommand,
    .pfnDrawItem = OnPageDrawItem,
    .pfnMayOpenLibrary = nullptr,
};

} // namespace

int WatermarkModeIndex(WORD wUse, WORD wOrder)
{
    if (wUse != 1)
        return 0;
    if (wOrder == kWatermarkOverwrite)
        return 1;
    return wOrder == kWatermarkTransparent ? 2 : -1;
}

void WatermarkPageOnItemChanged(HWND hPage, WORD wControl, DWORD)
{
    const WATERMARK_PAGE_RECORD* pRecord = GetWatermarkRecord(hPage);
    if (pRecord == nullptr)
        return;
    DWORD bit = 0;
    switch (wControl) {
    case kIdPreviewPaperView:
    case kIdPreviewMachineView:
        bit = kWatermarkViewBit;
        break;
    case kIdWatermarkUse:
        bit = kWatermarkUseBit;
        break;
    case kIdWatermarkList:
        bit = kWatermarkListBit;
        break;
    case kIdWatermarkOverwrite:
    case kIdWatermarkTransparent:
        bit = kWatermarkOrderBit;
        break;
    case kIdWatermarkFirstPage:
        bit = kWatermarkFirstPageBit;
        break;
    default:
        return;
    }
    pRecord->Base.pState->WatermarkChangeMask |= bit;
    RefreshWatermarkPage(hPage);
}

void RefreshWatermarkPage(HWND hPage)
{
    const WATERMARK_PAGE_RECORD* pRecord = GetWatermarkRecord(hPage);
    if (pRecord == nullptr)
        return;
    UI_STATE* pState = pRecord->Base.pState;
    // The mask is a field of the packed state: served from a copy, which goes back at the end.
    DWORD mask = pState->WatermarkChangeMask;
    ShowWatermarkModePicture(hPage);
    if ((mask & kWatermarkUseBit) != 0) {
        mask &= ~kWatermarkUseBit;
        CheckDlgButton(hPage, kIdWatermarkUse, pState->Watermark_Use.wCurrent == 1 ? BST_CHECKED : BST_UNCHECKED);
        ShowWatermarkModePicture(hPage);
    }
    if ((mask & kWatermarkListBit) != 0) {
        mask &= ~kWatermarkListBit;
        FillWatermarkList(hPage, pState);
    }
    if ((mask & kWatermarkOrderBit) != 0) {
        mask &= ~kWatermarkOrderBit;
        CheckRadioButton(hPage, kIdWatermarkOverwrite, kIdWatermarkTransparent,
                         ListValue(pState->lpWatermarkOrder) == kWatermarkOverwrite ? kIdWatermarkOverwrite
                                                                                : kIdWatermarkTransparent);
        ShowWatermarkModePicture(hPage);
    }
    if ((mask & kWatermarkFirstPageBit) != 0) {
        mask &= ~kWatermarkFirstPageBit;
        CheckDlgButton(hPage, kIdWatermarkFirstPage,
                       pState->FirstPageOnly.wCurrent == 1 ? BST_CHECKED : BST_UNCHECKED);
    }
    if ((mask & kWatermarkViewBit) != 0) {
        mask &= ~kWatermarkViewBit;
        CheckRadioButton(hPage, kIdPreviewPaperView, kIdPreviewMachineView,
                         ListValue(pState->lpPreviewMode) == kPreviewPaperView ? kIdPreviewPaperView
                                                                               : kIdPreviewMachineView);
    }
    pState->WatermarkChangeMask = mask;
    RefreshPreview(hPage, pState);
}

void ApplyWatermarkPage(UI_STATE* pState)
{
    if (pState == nullptr)
        return;
    pState->Watermark_Use.wCommitted = pState->Watermark_Use.wCurrent;
    pState->bWatermarkFixed = pState->bWatermarkCurrent;
    if (pState->lpWatermarkOrder != nullptr)
        pState->lpWatermarkOrder->wCommitted = pState->lpWatermarkOrder->wCurrent;
    pState->FirstPageOnly.wCommitted = pState->FirstPageOnly.wCurrent;
    if (pState->lpPreviewMode != nullptr)
        pState->lpPreviewMode->wCommitted = pState->lpPreviewMode->wCurrent;
}

void PaintWatermarkPreview(HWND hPage, HDC hdc)
{
    WATERMARK_PAGE_RECORD* pRecord = GetWatermarkRecord(hPage);
    const HWND hControl = GetDlgItem(hPage, kIdWatermarkPreview);
    if (pRecord == nullptr || hControl == nullptr || hdc == nullptr)
        return;
    const UI_STATE* pState = pRecord->Base.pState;
    RECT rc = {};
    GetWindowRect(hControl, &rc);
    MapWindowPoints(nullptr, hPage, reinterpret_cast<POINT*>(&rc), 2);
    const BOOL landscape = ListValue(pState->lpOrientation) == DMORIENT_LANDSCAPE;
    if (!LayOutWatermarkPreview(rc, static_cast<SHORT>(ListValue(pState->lpMediaSize)), landscape, &pRecord->Preview))
        return;
    const WATERMARK_LIST* pList = WatermarkListOf(pState);
    WATERMARK_COPY watermark = {};
    if (pState->bWatermarkCurrent < UsableWatermarkCount(pList))
        CopyWatermarkFields(pList->lpEntries + pState->bWatermarkCurrent, &watermark);
    const bool used = pState->Watermark_Use.wCurrent != 0;
    WATERMARK_PREVIEW_TEXT text = {};
    text.lFontHeight = watermark.Size < kWatermarkMinSize ? -1 : -static_cast<LONG>(watermark.Size * 40 / 300);
    text.crText = used ? RGB(watermark.Density, watermark.Density, watermark.Density) : RGB(255, 255, 255);
    text.ptOffset = WatermarkPreviewOffset(pRecord->Preview, watermark.CenterX, watermark.CenterY);
    text.fMark = used;
    DrawWatermarkPreview(hdc, pRecord->Preview, watermark, text);
}

void CreateWatermarkModePictures(HWND hPage, WATERMARK_PAGE_RECORD* pRecord)
{
    const HWND hControl = GetDlgItem(hPage, kIdWatermarkModePicture);
    for (UINT mode = 0; mode < kWatermarkModes; ++mode)
        pRecord->hModePictures[mode] = CreateBitmapPicture(GetResModuleHandle(), hPage, hControl,
                                                           kWatermarkModePictures[mode].image,
                                                           kWatermarkModePictures[mode].mask, 0, 0, 0, 0);
}

void ShowWatermarkModePicture(HWND hPage)
{
    const WATERMARK_PAGE_RECORD* pRecord = GetWatermarkRecord(hPage);
    if (pRecord == nullptr)
        return;
    const UI_STATE* pState = pRecord->Base.pState;
    const int mode = WatermarkModeIndex(pState->Watermark_Use.wCurrent, ListValue(pState->lpWatermarkOrder));
    if (mode >= 0)
        PaintBitmapPicture(pRecord->hModePictures[mode], nullptr);
}

void FreeWatermarkModePictures(WATERMARK_PAGE_RECORD* pRecord)
{
    if (pRecord == nullptr)
        return;
    for (HGLOBAL& hPicture : pRecord->hModePictures) {
        FreeBitmapPicture(hPicture);
        hPicture = nullptr;
    }
}

INT_PTR CALLBACK WatermarkPageDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    PAGE_DESCRIPTION page = kWatermarkPageBase;
    page.dwHelpContext = GetPageHelpContext(kWatermarkPage);
    switch (uMsg) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        const HDC hdc = BeginPaint(hDlg, &ps);
        if (hdc != nullptr) {
            PaintWatermarkPreview(hDlg, hdc);
            ShowWatermarkModePicture(hDlg);
        }
        EndPaint(hDlg, &ps);
        return TRUE;
    }
    case WM_DESTROY:
        FreeWatermarkModePictures(GetWatermarkRecord(hDlg));
        break;
    default:
        break;
    }
    return RunPageProcedure(page, hDlg, uMsg, wParam, lParam);
}
