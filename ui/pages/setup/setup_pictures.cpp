// setup_pictures.cpp - the setup page's status pictures and the items of its picture lists.
#include "ui/pages/setup/setup_pictures.h"

#include "settings/strings/res_library.h"
#include "ui/pages/forms/picture_toolkit.h"

#include <cstring>
#include <iterator>

namespace {

// The bitmap ids the record holds, in its order.
constexpr BITMAP_RUN kComboBitmapRuns[] = { kNupBitmaps, kOrderBitmaps, kOutputMethodBitmaps };
static_assert(CountBitmaps(kComboBitmapRuns) == kSetupComboBitmaps);

// The record's slot of a bitmap id; -1 for an id it does not hold.
int ComboBitmapSlot(UINT id)
{
    int slot = 0;
    for (const BITMAP_RUN& run : kComboBitmapRuns) {
        if (id >= run.first && id <= run.last)
            return slot + static_cast<int>(id - run.first);
        slot += static_cast<int>(run.last - run.first + 1);
    }
    return -1;
}

// The status controls, by SETUP_PICTURE.
constexpr WORD kPictureControls[kSetupPictures] = {
    kIdOrientationPicture, kIdSortPicture, kIdCollatePicture, kIdBlankSuppressPicture, kIdConfidentialPicture,
};
// The mask bit of each; the confidential picture has none: it is painted on every call.
constexpr DWORD kPictureBits[kSetupPictures] = {
    kPaintOrientation, kPaintSort, kPaintCollate, kPaintBlankSuppress, 0,
};

constexpr WORD kOffsetUnitBit = 0x80;        // lpOutputUnit: a unit that offsets the sets
constexpr WORD kNoOutputUnit = 1;

bool IsOn(const VALUE_RECORD& record)
{
    return record.wCurrent == 1;
}

// The picture made anew when the state asks for another image than the one it holds.
HGLOBAL PictureFor(HWND hDlg, SETUP_PAGE_RECORD* pRecord, SETUP_PICTURE which)
{
    const SETUP_PICTURE_IDS ids = GetSetupPictureIds(pRecord->Base.pState, which);
    if (pRecord->hPictures[which] != nullptr && pRecord->uPictureImages[which] == ids.image)
        return pRecord->hPictures[which];
    FreeBitmapPicture(pRecord->hPictures[which]);
    const HWND hControl = GetDlgItem(hDlg, kPictureControls[which]);
    pRecord->hPictures[which] =
        CreateBitmapPicture(GetResModuleHandle(), hDlg, hControl, ids.image, ids.mask, 0, 0, 0, 0);
    pRecord->uPictureImages[which] = pRecord->hPictures[which] != nullptr ? ids.image : 0;
    return pRecord->hPictures[which];
}

SIZE BitmapSize(HBITMAP hbm)
{
    BITMAP bm = {};
    if (hbm == nullptr || GetObjectW(hbm, sizeof bm, &bm) == 0)
        return {0, 0};
    return {bm.bmWidth, bm.bmHeight};
}

void Blit(HDC hdc, int x, int y, HBITMAP hbm, DWORD rop)
{
    const SIZE size = BitmapSize(hbm);
    const HDC hdcMem = size.cx > 0 ? CreateCompatibleDC(hdc) : nullptr;
    if (hdcMem == nullptr)
        return;
    const HGDIOBJ old = SelectObject(hdcMem, hbm);
    BitBlt(hdc, x, y, size.cx, size.cy, hdcMem, 0, 0, rop);
    SelectObject(hdcMem, old);
    DeleteDC(hdcMem);
}

// The list picture at (x, vertically centred in the item); its width, 0 when nothing was drawn.
int DrawListPicture(const SETUP_PAGE_RECORD* pRecord, const DRAWITEMSTRUCT* pItem, const LIST_PICTURE& picture)
{
    const int maskSlot = ComboBitmapSlot(picture.mask);
    const int imageSlot = ComboBitmapSlot(picture.image);
    if (maskSlot < 0 || imageSlot < 0 || pRecord->hComboBitmaps[imageSlot] == nullptr)
        return 0;
    const SIZE size = BitmapSize(pRecord->hComboBitmaps[imageSlot]);
    const int x = pItem->rcItem.left + 3;
    const int y = pItem->rcItem.top + (pItem->rcItem.bottom - pItem->rcItem.top - size.cy) / 2;
    Blit(pItem->hDC, x, y, pRecord->hComboBitmaps[maskSlot], SRCAND);
    Blit(pItem->hDC, x, y, pRecord->hComboBitmaps[imageSlot], SRCINVERT);
    return size.cx;
}

// The name of the option shown at a visible position; false when none stands there.
bool NameAtPosition(const ITEM_LIST* pList, UINT position, WCHAR (&name)[kShownNameChars])
{
    if (pList == nullptr)
        return false;
    const ITEM_LIST_ENTRY* pOptions = NamedEntries(pList);
    UINT shown = 0;
    for (WORD i = 0; i < pList->wCount; ++i) {
        if (pOptions[i].wState != kOptionAvailable)
            continue;
        if (shown++ == position) {
            std::memcpy(name, reinterpret_cast<const BYTE*>(&pOptions[i]) + offsetof(ITEM_LIST_ENTRY, szName),
                        sizeof(ITEM_LIST_ENTRY::szName));
            name[kShownNameChars - 1] = 0;
            return true;
        }
    }
    return false;
}

} // namespace

SETUP_PICTURE_IDS GetSetupPictureIds(const UI_STATE* pState, SETUP_PICTURE picture)
{
    switch (picture) {
    case kPictureOrientation:
        return ListCurrentValue(pState->lpOrientation, 1) == 2 ? kBmpLandscape : kBmpPortrait;
    case kPictureSort:
        return IsOn(pState->Sort_Check) ? kBmpSortOn : kBmpSortOff;
    case kPictureCollate: {
        if (!IsOn(pState->Collate_Check))
            return kBmpCollateOff;
        const WORD unit = ListCurrentValue(pState->lpOutputUnit, kNoOutputUnit);
        return unit == kNoOutputUnit || (unit & kOffsetUnitBit) != 0 ? kBmpCollateOffset : kBmpCollateOn;
    }
    case kPictureBlankSuppress:
        return IsOn(pState->PaperLess_Check) ? kBmpBlankSuppressOn : kBmpBlankSuppressOff;
    case kPictureConfidential:
        return IsOn(pState->Password_Check) ? kBmpConfidentialOn : kBmpConfidentialOff;
    }
    return kBmpConfidentialOff;
}

void LoadSetupPictures(HWND, SETUP_PAGE_RECORD* pRecord)
{
    const HMODULE hModule = GetResModuleHandle();
    for (const BITMAP_RUN& run : kComboBitmapRuns)
        for (UINT id = run.first; id <= run.last; ++id)
            pRecord->hComboBitmaps[ComboBitmapSlot(id)] = hModule != nullptr ? LoadResBitmap(hModule, id) : nullptr;
    pRecord->hEraseBrush = GetSysColorBrush(COLOR_BTNFACE);
}

void PaintSetupPictures(HWND hDlg, SETUP_PAGE_RECORD* pRecord, DWORD mask)
{
    for (UINT i = 0; i < kSetupPictures; ++i) {
        const auto which = static_cast<SETUP_PICTURE>(i);
        if (kPictureBits[i] == 0 || (mask & kPictureBits[i]) != 0)
            PaintBitmapPicture(PictureFor(hDlg, pRecord, which), nullptr);
    }
}

void RepaintSetupPictures(HWND hDlg, SETUP_PAGE_RECORD* pRecord, DWORD mask)
{
    const HDC hdc = GetDC(hDlg);
    for (UINT i = 0; i < kSetupPictures && hdc != nullptr; ++i) {
        const HWND hControl = GetDlgItem(hDlg, kPictureControls[i]);
        if ((mask & kPictureBits[i]) == 0 || hControl == nullptr)
            continue;
        GetWindowRect(hControl, &pRecord->rcErase);
        MapWindowPoints(nullptr, hDlg, reinterpret_cast<POINT*>(&pRecord->rcErase), 2);
        FillRect(hdc, &pRecord->rcErase, pRecord->hEraseBrush);
    }
    if (hdc != nullptr)
        ReleaseDC(hDlg, hdc);
    PaintSetupPictures(hDlg, pRecord, mask);
}

void FreeSetupPictures(SETUP_PAGE_RECORD* pRecord)
{
    for (UINT i = 0; i < kSetupPictures; ++i) {
        FreeBitmapPicture(pRecord->hPictures[i]);
        pRecord->hPictures[i] = nullptr;
        pRecord->uPictureImages[i] = 0;
    }
    for (HBITMAP& hbm : pRecord->hComboBitmaps) {
        if (hbm != nullptr)
            DeleteObject(hbm);
        hbm = nullptr;
    }
}

BOOL GetNupListPicture(WORD wLayout, BOOL fPortrait, LIST_PICTURE* pPicture)
{
    for (const NUP_PICTURE_ROW* row = kNupPictures; row->wLayout != 0; ++row) {
        if (row->wLayout != wLayout)
            continue;
        // The sheet lies the other way for the layouts that turn the pages.
        const bool landscapeSheet = (row->fTurned != FALSE) == (fPortrait != FALSE);
        *pPicture = {landscapeSheet ? kBmpSheetMaskLandscape : kBmpSheetMaskPortrait,
                     fPortrait ? row->imagePortrait : row->imageLandscape};
        return TRUE;
    }
    return FALSE;
}

BOOL GetPageOrderListPicture(WORD wOrder, BOOL fPortrait, WORD wLayout, LIST_PICTURE* pPicture)
{
    if (wOrder == 1 || wOrder == 2) {
        // Two portrait pages side by side on a landscape sheet, two landscape ones above each other.
        *pPicture = {fPortrait ? kBmpOrderMaskLandscapeSheet : kBmpOrderMaskPortraitSheet,
                     kBmpTwoPageOrder[wOrder - 1][fPortrait ? 0 : 1]};
        return TRUE;
    }
    if (wOrder < 3 || wOrder >= 3 + kGridOrders)
        return FALSE;
    const UINT k = wOrder - 3U;
    // Six pages a sheet (lpLayout 5) turn the sheet.
    const bool landscapeSheet = (wLayout == 5) == (fPortrait != FALSE);
    *pPicture = {landscapeSheet ? kBmpOrderMaskLandscapeSheet : kBmpOrderMaskPortraitSheet,
                 (landscapeSheet ? kBmpGridOrderLandscapeSheet : kBmpGridOrderPortraitSheet) + k};
    return TRUE;
}

BOOL DrawPictureComboItem(HWND hDlg, const DRAWITEMSTRUCT* pItem, UI_STATE* pState)
{
    const SETUP_PAGE_RECORD* pRecord = GetSetupPageRecord(hDlg);
    if (pItem == nullptr || pRecord == nullptr || pState == nullptr || pItem->hDC == nullptr)
        return FALSE;
    const UINT id = pItem->CtlID;
    if (id != kIdNupCombo && id != kIdOrderCombo && id != kIdBorderCombo)
        return FALSE;
    const bool disabled = (pItem->itemState & ODS_DISABLED) != 0;
    const bool focused = (pItem->itemState & ODS_FOCUS) != 0;
    const HDC hdc = pItem->hDC;
    const int background = disabled ? COLOR_BTNFACE : focused ? COLOR_HIGHLIGHT : COLOR_WINDOW;
    FillRect(hdc, &pItem->rcItem, GetSysColorBrush(background));
    if (focused && !disabled)
        DrawFocusRect(hdc, &pItem->rcItem);
    if (pItem->itemID == static_cast<UINT>(-1))
        return TRUE;   // nothing selected: the empty field

    const WORD value = static_cast<WORD>(pItem->itemData);
    const BOOL portrait = ListCurrentValue(pState->lpOrientation, 1) == 1;
    LIST_PICTURE picture = {};
    if (id == kIdNupCombo && GetNupListPicture(value, portrait, &picture))
        DrawListPicture(pRecord, pItem, picture);
    else if (id == kIdOrderCombo &&
             GetPageOrderListPicture(value, portrait, ListCurrentValue(pState->lpLayout), &picture))
        DrawListPicture(pRecord, pItem, picture);
    if (id == kIdOrderCombo)
        return TRUE;   // the order shows only its picture

    WCHAR name[kShownNameChars] = {};
    if (!NameAtPosition(static_cast<const ITEM_LIST*>(GetItemValuePtr(static_cast<WORD>(id))), pItem->itemID, name))
        return TRUE;
    TEXTMETRICW metrics = {};
    GetTextMetricsW(hdc, &metrics);
    const int x = pItem->rcItem.left + (id == kIdNupCombo ? 28 : 2);
    const int y = pItem->rcItem.top + (pItem->rcItem.bottom - pItem->rcItem.top - metrics.tmHeight) / 2;
    const int oldMode = SetBkMode(hdc, TRANSPARENT);
    const COLORREF oldColour =
        SetTextColor(hdc, GetSysColor(disabled ? COLOR_GRAYTEXT : focused ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT));
    ExtTextOutW(hdc, x, y, ETO_CLIPPED, &pItem->rcItem, name, static_cast<UINT>(lstrlenW(name)), nullptr);
    SetTextColor(hdc, oldColour);
    SetBkMode(hdc, oldMode);
    return TRUE;
}
