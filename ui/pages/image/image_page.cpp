// image_page.cpp - the image page: its record, refresh, commands, sample and screen buttons.
//
// The two screens are chosen with two owner-drawn buttons that look like a pair of toggles. A list box placed
// far outside the page stands for them at the keyboard: it holds "D" and, while vector graphics allow error
// diffusion, "E", and its selection is the screen. A click on a button hands the keyboard to the list, so the
// arrow keys move between the screens and never reach one the graphics mode rules out.
#include "ui/pages/image/image_page.h"

#include "settings/strings/res_strings.h"
#include "settings/strings/string_ids.h"
#include "ui/core/state/commit_settings.h"
#include "ui/core/control_ids.h"
#include "ui/core/rules/control_rules.h"
#include "ui/core/rules/item_queries.h"
#include "ui/core/rules/option_lists.h"
#include "ui/core/rules/resolve_loop.h"
#include "ui/pages/common/sheet_services.h"
#include "ui/pages/image/image_sample_preview.h"
#include "ui/pages/image/image_sample_bitmaps.h"
#include "ui/pages/common/picture_toolkit.h"
#include "ui/pages/common/preview_pictures.h"
#include "ui/pages/common/preview_state.h"
#include "ui/pages/common/page_pattern.h"
#include "win/commctrl.h"

#include <cstring>
#include <iterator>

namespace {

constexpr UINT kSampleCount = 3;
constexpr UINT kSampleIds[kSampleCount] = {kBmpSampleColour, kBmpSampleTextBlack, kBmpSampleAllBlack};

#pragma pack(push, 1)
struct IMAGE_PAGE_RECORD {                  // 72 bytes
    PAGE_RECORD Base;                       // 0
    DWORD       ProxyHasFocus;              // 48  list 616 has the keyboard
    DWORD       FocusDrawn[2];              // 52  603 and 604: the focus rectangle was drawn
    HGLOBAL     hSamples[kSampleCount];     // 60  pictures at the place of 601, by kSampleIds
};
#pragma pack(pop)
static_assert(sizeof(IMAGE_PAGE_RECORD) == 72);
static_assert(offsetof(IMAGE_PAGE_RECORD, ProxyHasFocus) == sizeof(PAGE_RECORD));

// Values of the page's settings.
constexpr WORD kScreenDither = 0;           // lpDitherType
constexpr WORD kScreenDiffusion = 1;
constexpr WORD kPatternFine = 3;            // lpDither: radio 606
constexpr WORD kPatternCoarse = 4;          // radio 607
constexpr WORD kRasterGraphics = 1;         // lpGraphicsMode: 1 raster, 2 vector
constexpr WORD kVectorGraphics = 2;
constexpr WORD kBlackTextAndGraphics = 1;   // lpPrintCADMode
constexpr WORD kBlackEverything = 2;
// The form page refreshes its graphics-mode radios when it is next shown.
constexpr DWORD kFormGraphicsModeBit = 0x100;

// Where the screen buttons write their captions, from the button's top-left corner.
constexpr int kDitherCaptionX = 31;
constexpr int kDiffusionCaptionX = 20;
constexpr int kCaptionY = 5;
constexpr int kFocusInset = 3;

IMAGE_PAGE_RECORD* AsImageRecord(PAGE_RECORD* pRecord)
{
    return reinterpret_cast<IMAGE_PAGE_RECORD*>(pRecord);
}

// The record of the image page in hWnd; null for any other window, whose record has another shape.
IMAGE_PAGE_RECORD* GetImageRecord(HWND hWnd)
{
    if (hWnd == nullptr ||
        GetWindowLongPtrW(hWnd, DWLP_DLGPROC) != reinterpret_cast<LONG_PTR>(ImagePageDlgProc))
        return nullptr;
    return AsImageRecord(GetPageRecord(hWnd));
}

WORD Current(const ITEM_LIST* pList)
{
    return pList != nullptr ? pList->wCurrent : kNoOption;
}

void Check(HWND hDlg, WORD wControl, bool checked)
{
    CheckDlgButton(hDlg, wControl, checked ? BST_CHECKED : BST_UNCHECKED);
}

bool IsChecked(HWND hDlg, WORD wControl)
{
    return IsDlgButtonChecked(hDlg, wControl) == BST_CHECKED;
}

// Every option of the list shown and available, at its own place: lists this page shows whole, whatever the
// prohibitions say of them.
void ShowEveryOption(ITEM_LIST* pList)
{
    if (pList == nullptr)
        return;
    ITEM_LIST_ENTRY* pOptions = NamedEntries(pList);
    for (WORD i = 0; i < pList->wCount; ++i) {
        pOptions[i].wPosition = i;
        pOptions[i].wState = kOptionAvailable;
    }
}

// The combo of smoothing: every option, the current one selected.
void FillSmoothingCombo(HWND hDlg, ITEM_LIST* pList)
{
    const HWND hCombo = GetDlgItem(hDlg, kIdSmoothing);
    if (hCombo == nullptr || pList == nullptr)
        return;
    ShowEveryOption(pList);
    SendMessageW(hCombo, CB_RESETCONTENT, 0, 0);
    const ITEM_LIST_ENTRY* pOptions = NamedEntries(pList);
    for (WORD i = 0; i < pList->wCount; ++i) {
        // The entries are packed, their names unaligned: the name is copied out, never referred to.
        WCHAR name[sizeof(ITEM_LIST_ENTRY::szName) / sizeof(WCHAR) + 1] = {};
        std::memcpy(name, reinterpret_cast<const BYTE*>(&pOptions[i]) + offsetof(ITEM_LIST_ENTRY, szName),
                    sizeof(ITEM_LIST_ENTRY::szName));
        SendMessageW(hCombo, CB_INSERTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(name));
    }
    SendMessageW(hCombo, CB_SETCURSEL, static_cast<WPARAM>(GetVisibleOptionIndex(pList, pList->wCurrent)), 0);
}

// The resolution, which has no control here: every option available, and a value that is no option any more
// gives way to the default.
void ShowResolution(ITEM_LIST* pList)
{
    if (pList == nullptr)
        return;
    ShowEveryOption(pList);
    int position = GetVisibleOptionIndex(pList, pList->wCurrent);
    if (position < 0) {
        pList->wCurrent = pList->wDefault;
        position = GetVisibleOptionIndex(pList, pList->wDefault);
    }
    pList->wPosition = static_cast<WORD>(position);
}

// The keyboard's list: dither, and error diffusion while vector graphics allow it.
void FillScreenProxy(HWND hDlg, UI_STATE* pState)
{
    const HWND hList = GetDlgItem(hDlg, kIdScreenProxy);
    if (hList == nullptr)
        return;
    SendMessageW(hList, LB_RESETCONTENT, 0, 0);
    SendMessageW(hList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(u"D"));
    if (Current(pState->lpGraphicsMode) == kVectorGraphics)
        SendMessageW(hList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(u"E"));
    SendMessageW(hList, LB_SETCURSEL, Current(pState->lpDitherType), 0);
}

// The user's change of a control, through the rules; then the sample shows it and the sheet is told.
void ResolveAndShow(HWND hDlg, UI_STATE* pState, WORD wControl)
{
    ResolveControlChange(hDlg, pState, wControl);
    DrawImageSample(hDlg);
    NotifySheetChanged(hDlg);
}

// The screen button clicked, or its row chosen in the keyboard's list.
void ChooseScreen(HWND hDlg, UI_STATE* pState, WORD wButton)
{
    const WORD value = wButton == kIdDitherType ? kScreenDither : kScreenDiffusion;
    if (Current(pState->lpDitherType) == value)
        return;
    SendDlgItemMessageW(hDlg, kIdScreenProxy, LB_SETCURSEL, value, 0);
    ResolveAndShow(hDlg, pState, wButton);
}

void OnProxyCommand(HWND hDlg, IMAGE_PAGE_RECORD* pRecord, WORD wCode)
{
    UI_STATE* pState = pRecord->Base.pState;
    switch (wCode) {
    case LBN_SELCHANGE: {
        const LRESULT row = SendDlgItemMessageW(hDlg, kIdScreenProxy, LB_GETCURSEL, 0, 0);
        if (row == 0 && Current(pState->lpDitherType) != kScreenDither)
            ResolveAndShow(hDlg, pState, kIdDitherType);
        else if (row == 1 && Current(pState->lpDitherType) != kScreenDiffusion)
            ResolveAndShow(hDlg, pState, kIdErrorDiffusion);
        break;
    }
    case LBN_SETFOCUS:
        pRecord->ProxyHasFocus = 1;
        break;
    case LBN_KILLFOCUS:
        pRecord->ProxyHasFocus = 0;
        break;
    default:
        return;
    }
    // The buttons show the list's selection and focus.
    ImagePageOnItemChanged(hDlg, kIdDitherType, Current(pState->lpDitherType));
    UpdateControlRules(hDlg, pState);
    EnablePageControls(hDlg, pState);
}

// A radio acts only when it is now checked and stands for another value than the setting's.
void OnRadio(HWND hDlg, UI_STATE* pState, WORD wControl, const ITEM_LIST* pList)
{
    if (IsChecked(hDlg, wControl) && Current(pList) != static_cast<WORD>(GetRadioButtonValue(wControl)))
        ResolveAndShow(hDlg, pState, wControl);
}

BOOL OnCommand(HWND hDlg, PAGE_RECORD* pBase, WORD wId, WORD wCode)
{
    IMAGE_PAGE_RECORD* pRecord = AsImageRecord(pBase);
    UI_STATE* pState = pBase->pState;
    switch (wId) {
    case kIdTonerSave:
    case kIdPrintInBlack:
    case kIdWindowsDither:
        ResolveAndShow(hDlg, pState, wId);
        return TRUE;
    case kIdDitherType:
    case kIdErrorDiffusion:
        ChooseScreen(hDlg, pState, wId);
        SetFocus(GetDlgItem(hDlg, kIdScreenProxy));
        return TRUE;
    case kIdDitherMiddle:
    case kIdDitherLast:
        OnRadio(hDlg, pState, wId, pState->lpDither);
        return TRUE;
    case kIdBlackTextAndGraphics:
    case kIdBlackEverything:
        OnRadio(hDlg, pState, wId, pState->lpPrintCADMode);
        return TRUE;
    case kIdGraphicsMode:
    case kIdRasterMode:
        OnRadio(hDlg, pState, wId, pState->lpGraphicsMode);
        return TRUE;
    case kIdSmoothing:
        if (wCode == CBN_SELCHANGE)
            ResolveAndShow(hDlg, pState, wId);
        return TRUE;
    case kIdImageDefaults:
        SetFocus(hDlg);
        ResolveControlChange(hDlg, pState, wId);
        DrawImageSample(hDlg);
        SetFocus(GetDlgItem(hDlg, kIdImageDefaults));
        NotifySheetChanged(hDlg);
        return TRUE;
    case kIdScreenProxy:
        OnProxyCommand(hDlg, pRecord, wCode);
        return TRUE;
    default:
        return FALSE;   // the view radios, the library and its menu: the pattern's
    }
}

void InitImagePage(HWND hDlg, PAGE_RECORD* pBase)
{
    IMAGE_PAGE_RECORD* pRecord = AsImageRecord(pBase);
    UI_STATE* pState = pBase->pState;
    const HWND hTrackbar = GetDlgItem(hDlg, kIdDensity);
    SendMessageW(hTrackbar, TBM_SETPAGESIZE, 0, 1);
    SendMessageW(hTrackbar, TBM_SETLINESIZE, 0, 1);
    SendMessageW(hTrackbar, TBM_SETTICFREQ, 1, 0);
    SendMessageW(hTrackbar, TBM_SETRANGE, TRUE, MAKELPARAM(static_cast<WORD>(-2), 0));
    const HWND hPlace = GetDlgItem(hDlg, kIdSamplePlace);
    for (UINT i = 0; i < kSampleCount; ++i)
        pRecord->hSamples[i] = CreateBitmapPicture(pBase->hModule, hDlg, hPlace, kSampleIds[i], 0, 0, 0, 0, 1);
    pState->ImageChangeMask = kImageAllChanged;
    // The check boxes begin with what the sheet last applied.
    Check(hDlg, kIdTonerSave, pState->SaveToner.wCommitted != 0);
    Check(hDlg, kIdPrintInBlack, pState->PrintCAD_Check.wCommitted != 0);
    Check(hDlg, kIdWindowsDither, pState->f1Plane1Bit_Check.wCommitted != 0);
    BindItemValues(pState);
    pState->CurrentDialogId = kImagePage;
    UpdateControlRules(hDlg, pState);
    EnablePageControls(hDlg, pState);
    ImagePageRefresh(hDlg);
}

void RefreshImagePage(HWND hDlg, PAGE_RECORD*)
{
    ImagePageRefresh(hDlg);
}

void ApplyImageValues(HWND, UI_STATE* pState)
{
    CommitList(pState->lpDitherType);
    CommitList(pState->lpDither);
    CommitRecord(&pState->SaveToner);
    CommitList(pState->lpGraphicsMode);
    CommitRecord(&pState->Intensity);
    CommitList(pState->lpSmoothing);
    CommitList(pState->lpResolution);
    CommitList(pState->lpErrDiffMode);
    CommitRecord(&pState->Density);
    CommitRecord(&pState->EngSaveToner_Check);
    CommitRecord(&pState->PrintCAD_Check);
    CommitList(pState->lpPrintCADMode);
    CommitRecord(&pState->f1Plane1Bit_Check);
    CommitList(pState->feature227);
    CommitList(pState->lpPreviewMode);
    pState->ImageChangeMask = kImageAllChanged;
}

// After the common activation: the sample of the values the other pages may have changed.
void ActivateImagePage(HWND hDlg, PAGE_RECORD*)
{
    DrawImageSample(hDlg);
}

DWORD* ImageChangeMask(UI_STATE* pState)
{
    return &pState->ImageChangeMask;
}

BOOL DrawImageItem(HWND hDlg, PAGE_RECORD*, const DRAWITEMSTRUCT* pItem)
{
    if (pItem->CtlID != kIdDitherType && pItem->CtlID != kIdErrorDiffusion)
        return FALSE;
    DrawScreenButton(hDlg, pItem);
    return TRUE;
}

const PAGE_DESCRIPTION kImagePageDescription = {
    .wPageId = kImagePage,
    .dwHelpContext = 2008,
    .wLibraryButton = kIdImageLibrary,
    .wPendingButton = kIdImagePending,
    .cbRecord = sizeof(IMAGE_PAGE_RECORD),
    .dwActivationMask = kImageAllChanged,
    .dwKeptMask = 0,
    .purgeOnApply = true,
    .pEdits = nullptr,
    .cEdits = 0,
    .pfnChangeMask = ImageChangeMask,
    .pfnInit = InitImagePage,
    .pfnRefresh = RefreshImagePage,
    .pfnCorrectValues = nullptr,
    .pfnCheckRange = nullptr,
    .pfnApplyValues = ApplyImageValues,
    .pfnEnableRules = ActivateImagePage,
    .pfnCommand = OnCommand,
    .pfnDrawItem = DrawImageItem,
    .pfnMayOpenLibrary = nullptr,
};

void OnDensityScroll(HWND hDlg, UI_STATE* pState)
{
    // The density goes round the rules: none concerns it.
    const auto position = static_cast<SHORT>(SendDlgItemMessageW(hDlg, kIdDensity, TBM_GETPOS, 0, 0));
    pState->Density.wCurrent = static_cast<WORD>(position);
    NotifySheetChanged(hDlg);
    DrawImageSample(hDlg);
}

void FreeSamples(IMAGE_PAGE_RECORD* pRecord)
{
    for (HGLOBAL& hSample : pRecord->hSamples) {
        FreeBitmapPicture(hSample);
        hSample = nullptr;
    }
}

// A screen button's frame: pushed in, or standing out.
void DrawButtonFrame(HDC hdc, const RECT& rc, bool pushed)
{
    const auto brush = [](int sysColor) { return GetSysColorBrush(sysColor); };
    FillRect(hdc, &rc, brush(COLOR_BTNFACE));
    const RECT outer = rc;
    const RECT lessOne = {rc.left, rc.top, rc.right - 1, rc.bottom - 1};
    const RECT leftLine = {rc.left + 1, rc.top + 1, rc.left + 2, rc.bottom - 2};
    const RECT topLine = {rc.left + 1, rc.top + 1, rc.right - 2, rc.top + 2};
    if (pushed) {
        // The light edge outside, black and the shadow inside at the left and top.
        FrameRect(hdc, &outer, brush(COLOR_3DHIGHLIGHT));
        FrameRect(hdc, &lessOne, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        const RECT innerLessOne = {rc.left + 1, rc.top + 1, rc.right - 2, rc.bottom - 2};
        FrameRect(hdc, &innerLessOne, brush(COLOR_BTNFACE));
        FillRect(hdc, &leftLine, brush(COLOR_BTNSHADOW));
        FillRect(hdc, &topLine, brush(COLOR_BTNSHADOW));
        return;
    }
    // Black outside, the light edge at the left and top, the shadow inside at the right and bottom.
    FrameRect(hdc, &outer, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    FrameRect(hdc, &lessOne, brush(COLOR_3DHIGHLIGHT));
    const RECT shadow = {rc.left + 1, rc.top + 1, rc.right - 1, rc.bottom - 1};
    FrameRect(hdc, &shadow, brush(COLOR_BTNSHADOW));
    FillRect(hdc, &leftLine, brush(COLOR_BTNFACE));
    FillRect(hdc, &topLine, brush(COLOR_BTNFACE));
}

} // namespace

void ImagePageOnItemChanged(HWND hPage, WORD wControl, DWORD)
{
    IMAGE_PAGE_RECORD* pRecord = GetImageRecord(hPage);
    if (pRecord == nullptr)
        return;
    DWORD bits = GetImageChangeBit(wControl);
    // The keyboard's list offers error diffusion only with vector graphics: a new graphics mode refills it, or
    // the arrow keys would keep to the screens of the old one until the page is shown again.
    if ((bits & kImageGraphicsMode) != 0)
        bits |= kImageScreen;
    pRecord->Base.pState->ImageChangeMask |= bits;
    ImagePageRefresh(hPage);
}

void ImagePageRefresh(HWND hPage)
{
    IMAGE_PAGE_RECORD* pRecord = GetImageRecord(hPage);
    if (pRecord == nullptr)
        return;
    UI_STATE* pState = pRecord->Base.pState;
    DWORD mask = pState->ImageChangeMask;
    const auto take = [&mask](DWORD bit) {
        const bool set = (mask & bit) != 0;
        mask &= ~bit;
        return set;
    };
    if (take(kImageTonerSave))
        Check(hPage, kIdTonerSave, pState->SaveToner.wCurrent != 0);
    if (take(kImagePrintInBlack))
        Check(hPage, kIdPrintInBlack, pState->PrintCAD_Check.wCurrent != 0);
    if (take(kImageWindowsDither))
        Check(hPage, kIdWindowsDither, pState->f1Plane1Bit_Check.wCurrent != 0);
    if (take(kImageBlackMode)) {
        Check(hPage, kIdBlackTextAndGraphics, Current(pState->lpPrintCADMode) == kBlackTextAndGraphics);
        Check(hPage, kIdBlackEverything, Current(pState->lpPrintCADMode) == kBlackEverything);
    }
    if (take(kImageScreen)) {
        FillScreenProxy(hPage, pState);
        Check(hPage, kIdDitherMiddle, Current(pState->lpDither) == kPatternFine);
        Check(hPage, kIdDitherLast, Current(pState->lpDither) == kPatternCoarse);
        InvalidateRect(GetDlgItem(hPage, kIdDitherType), nullptr, FALSE);
        InvalidateRect(GetDlgItem(hPage, kIdErrorDiffusion), nullptr, FALSE);
    }
    if (take(kImageDensity))
        SendDlgItemMessageW(hPage, kIdDensity, TBM_SETPOS, TRUE, static_cast<SHORT>(pState->Density.wCurrent));
    if (take(kImageGraphicsMode)) {
        const bool raster = Current(pState->lpGraphicsMode) == kRasterGraphics;
        Check(hPage, kIdRasterMode, raster);
        Check(hPage, kIdGraphicsMode, !raster);
        pState->FormChangeMask |= kFormGraphicsModeBit;
    }
    if (take(kImageSmoothing))
        FillSmoothingCombo(hPage, pState->lpSmoothing);
    if (take(kImageResolution))
        ShowResolution(pState->lpResolution);
    if (take(kImageHiddenList))
        ShowEveryOption(pState->feature229);
    if (take(kImageViewRadios)) {
        Check(hPage, kIdPreviewPaperView, Current(pState->lpPreviewMode) == kPreviewPaperView);
        Check(hPage, kIdPreviewMachineView, Current(pState->lpPreviewMode) == kPreviewMachineView);
    }
    pState->ImageChangeMask = mask & ~kImageUnused;
}

SAMPLE_PARAMS GetSampleParams(UI_STATE* pState)
{
    SAMPLE_PARAMS params = {};
    params.tone = static_cast<SHORT>(pState->Density.wCurrent);
    const WORD screen = Current(pState->lpDitherType);
    params.screen = screen == kScreenDither ? kSampleScreenDither
                  : screen == kScreenDiffusion ? kSampleScreenDiffusion : 0;
    const WORD pattern = Current(pState->lpDither);
    params.ditherMode = pattern >= 2 && pattern <= 4 ? pattern - 1u : 0;
    params.tonerSave = pState->SaveToner.wCurrent == 1 ? 1 : 0;
    return params;
}

UINT GetSampleBitmapId(UI_STATE* pState)
{
    if (pState->PrintCAD_Check.wCurrent == 0)
        return kBmpSampleColour;
    return Current(pState->lpPrintCADMode) == kBlackTextAndGraphics ? kBmpSampleTextBlack : kBmpSampleAllBlack;
}

void DrawImageSample(HWND hPage)
{
    IMAGE_PAGE_RECORD* pRecord = GetImageRecord(hPage);
    if (pRecord == nullptr)
        return;
    UI_STATE* pState = pRecord->Base.pState;
    const UINT sampleId = GetSampleBitmapId(pState);
    for (UINT i = 0; i < kSampleCount; ++i)
        if (kSampleIds[i] == sampleId)
            DrawImageAdjustPreview(pRecord->hSamples[i], GetSampleParams(pState), sampleId);
}

void DrawScreenButton(HWND hPage, const DRAWITEMSTRUCT* pItem)
{
    IMAGE_PAGE_RECORD* pRecord = GetImageRecord(hPage);
    if (pRecord == nullptr || pItem == nullptr)
        return;
    const bool dither = pItem->CtlID == kIdDitherType;
    const LRESULT selection = SendDlgItemMessageW(hPage, kIdScreenProxy, LB_GETCURSEL, 0, 0);
    const bool disabled = (pItem->itemState & ODS_DISABLED) != 0;
    const bool pushed = !disabled && selection == (dither ? 0 : 1);
    const HDC hdc = pItem->hDC;
    const RECT rc = pItem->rcItem;
    DrawButtonFrame(hdc, rc, pushed);

    const LPCWSTR caption = GetResString(dither ? kIdsDitherButton : kIdsErrorDiffusionButton);
    const int shift = pushed ? 1 : 0;
    const int x = rc.left + (dither ? kDitherCaptionX : kDiffusionCaptionX) + shift;
    const int y = rc.top + kCaptionY + shift;
    const int oldMode = SetBkMode(hdc, TRANSPARENT);
    const COLORREF oldColor = GetTextColor(hdc);
    if (disabled) {
        // Embossed: a light copy one pixel down and right, the gray text over it, both kept to the button.
        SetTextColor(hdc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        ExtTextOutW(hdc, x + 1, y + 1, ETO_CLIPPED, &rc, caption, static_cast<UINT>(lstrlenW(caption)), nullptr);
        SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
        ExtTextOutW(hdc, x, y, ETO_CLIPPED, &rc, caption, static_cast<UINT>(lstrlenW(caption)), nullptr);
    } else {
        SetTextColor(hdc, GetSysColor(COLOR_BTNTEXT));
        TextOutW(hdc, x, y, caption, lstrlenW(caption));
    }
    SetTextColor(hdc, oldColor);
    SetBkMode(hdc, oldMode);

    pRecord->FocusDrawn[dither ? 0 : 1] = 0;
    if (pushed && pRecord->ProxyHasFocus != 0) {
        RECT focus = rc;
        InflateRect(&focus, -kFocusInset, -kFocusInset);
        DrawFocusRect(hdc, &focus);
        pRecord->FocusDrawn[dither ? 0 : 1] = 1;
    }
}

INT_PTR CALLBACK ImagePageDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_PAINT: {
        PAINTSTRUCT paint = {};
        BeginPaint(hDlg, &paint);
        DrawImageSample(hDlg);
        EndPaint(hDlg, &paint);
        return TRUE;
    }
    case WM_HSCROLL:
        if (IMAGE_PAGE_RECORD* pRecord = GetImageRecord(hDlg);
            pRecord != nullptr && reinterpret_cast<HWND>(lParam) == GetDlgItem(hDlg, kIdDensity))
            OnDensityScroll(hDlg, pRecord->Base.pState);
        return TRUE;
    case WM_DESTROY:
        if (IMAGE_PAGE_RECORD* pRecord = GetImageRecord(hDlg); pRecord != nullptr)
            FreeSamples(pRecord);
        return RunPageProcedure(kImagePageDescription, hDlg, uMsg, wParam, lParam);
    default:
        return RunPageProcedure(kImagePageDescription, hDlg, uMsg, wParam, lParam);
    }
}
