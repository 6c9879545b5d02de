// picture_lists.cpp - the pictures, bitmaps, drawing and measure of the picture lists the setup and finishing
// pages share.
#include "ui/pages/common/picture_lists.h"

#include "settings/strings/res_library.h"
#include "ui/core/rules/item_queries.h"
#include "ui/pages/common/page_pattern.h"
#include "ui/pages/common/picture_toolkit.h"

#include <cstddef>
#include <cstring>

namespace {

constexpr WORD kPortrait = 1;           // lpOrientation
constexpr WORD kOneOriginal = 1;        // lpPOD_OnePerSheet
constexpr int kPictureLeft = 3;
constexpr int kNameBesidePicture = 28;
constexpr int kNameAlone = 2;

// The sheet of two pages side by side, or of six, lies across the pages' own orientation.
bool TurnsTheSheet(WORD wLayout)
{
    return wLayout == 5 || wLayout == 8;
}

MASKED_PAIR NupPicture(WORD wValue, bool portrait)
{
    for (const NUP_PICTURE_ROW* row = kNupPictures; row->wLayout != 0; ++row) {
        if (row->wLayout != wValue)
            continue;
        const bool landscapeSheet = (row->fTurned != FALSE) == portrait;
        return {landscapeSheet ? kBmpSheetMaskLandscape : kBmpSheetMaskPortrait,
                portrait ? row->imagePortrait : row->imageLandscape};
    }
    return {};
}

MASKED_PAIR PageOrderPicture(WORD wValue, bool portrait, WORD wLayout)
{
    if (wValue == 1 || wValue == 2) {
        // Two portrait pages side by side on a landscape sheet, two landscape ones above each other.
        return {portrait ? kBmpOrderMaskLandscapeSheet : kBmpOrderMaskPortraitSheet,
                kBmpTwoPageOrder[wValue - 1][portrait ? 0 : 1]};
    }
    if (wValue < 3 || wValue >= 3 + kGridOrders)
        return {};
    // Six pages a sheet (lpLayout 5) turn the grid's sheet.
    const bool landscapeSheet = (wLayout == 5) == portrait;
    return {landscapeSheet ? kBmpOrderMaskLandscapeSheet : kBmpOrderMaskPortraitSheet,
            (landscapeSheet ? kBmpGridOrderLandscapeSheet : kBmpGridOrderPortraitSheet) + (wValue - 3U)};
}

MASKED_PAIR OneSheetPicture(WORD wValue, bool portrait, WORD wLayout, BOOL fNupOn)
{
    // Two originals on one sheet lie across it, unless N-up has already turned the sheet.
    const bool landscapeSheet = (fNupOn != FALSE && TurnsTheSheet(wLayout)) != portrait;
    const bool one = wValue == kOneOriginal;
    return {landscapeSheet ? kBmpSheetMaskLandscape : kBmpSheetMaskPortrait,
            one ? (landscapeSheet ? kBmpOneOriginalLandscapeSheet : kBmpOneOriginalPortraitSheet)
                : (landscapeSheet ? kBmpTwoOriginalsLandscapeSheet : kBmpTwoOriginalsPortraitSheet)};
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

MASKED_PAIR GetListItemPicture(PictureList list, WORD wValue, WORD wOrientation, WORD wLayout, BOOL fNupOn)
{
    const bool portrait = wOrientation == kPortrait;
    switch (list) {
    case PictureList::Nup:
        return NupPicture(wValue, portrait);
    case PictureList::PageOrder:
        return PageOrderPicture(wValue, portrait, wLayout);
    case PictureList::OneSheet:
        return OneSheetPicture(wValue, portrait, wLayout, fNupOn);
    case PictureList::Border:
        return {};
    }
    return {};
}

void LoadListBitmaps(const LIST_BITMAPS& bitmaps)
{
    const HMODULE hModule = GetResModuleHandle();
    UINT slot = 0;
    for (UINT r = 0; r < bitmaps.cRuns; ++r)
        for (UINT id = bitmaps.pRuns[r].first; id <= bitmaps.pRuns[r].last; ++id)
            bitmaps.phbmSlots[slot++] = hModule != nullptr ? LoadResBitmap(hModule, id) : nullptr;
}

void FreeListBitmaps(const LIST_BITMAPS& bitmaps)
{
    UINT slot = 0;
    for (UINT r = 0; r < bitmaps.cRuns; ++r)
        for (UINT id = bitmaps.pRuns[r].first; id <= bitmaps.pRuns[r].last; ++id, ++slot) {
            if (bitmaps.phbmSlots[slot] != nullptr)
                DeleteObject(bitmaps.phbmSlots[slot]);
            bitmaps.phbmSlots[slot] = nullptr;
        }
}

HBITMAP FindListBitmap(const LIST_BITMAPS& bitmaps, UINT id)
{
    UINT slot = 0;
    for (UINT r = 0; r < bitmaps.cRuns; ++r) {
        const BITMAP_RUN& run = bitmaps.pRuns[r];
        if (id >= run.first && id <= run.last)
            return bitmaps.phbmSlots[slot + (id - run.first)];
        slot += run.last - run.first + 1;
    }
    return nullptr;
}

void DrawPictureListItem(const DRAWITEMSTRUCT* pItem, PictureList list, const UI_STATE* pState,
                         const LIST_BITMAPS& bitmaps)
{
    if (pItem == nullptr || pItem->hDC == nullptr || pState == nullptr)
        return;
    const HDC hdc = pItem->hDC;
    const bool disabled = (pItem->itemState & ODS_DISABLED) != 0;
    const bool focused = !disabled && (pItem->itemState & ODS_FOCUS) != 0;
    FillRect(hdc, &pItem->rcItem, GetSysColorBrush(disabled ? COLOR_BTNFACE : focused ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    if (focused)
        DrawFocusRect(hdc, &pItem->rcItem);
    if (pItem->itemID == static_cast<UINT>(-1))
        return;   // nothing selected: the empty field

    const MASKED_PAIR picture =
        GetListItemPicture(list, static_cast<WORD>(pItem->itemData), ListCurrentValue(pState->lpOrientation, kPortrait),
                           ListCurrentValue(pState->lpLayout), pState->POD_Nup_Check.wCurrent == 1 ? TRUE : FALSE);
    if (picture.image != 0)
        (disabled ? DrawDisabledMaskedPair : DrawMaskedPair)(
            hdc, pItem->rcItem.left + kPictureLeft, (pItem->rcItem.top + pItem->rcItem.bottom) / 2,
            FindListBitmap(bitmaps, picture.mask), FindListBitmap(bitmaps, picture.image));
    if (list == PictureList::PageOrder)
        return;   // the order is told by its picture alone

    WCHAR name[kShownNameChars] = {};
    const auto* pList = static_cast<const ITEM_LIST*>(GetItemValuePtr(static_cast<WORD>(pItem->CtlID)));
    if (!NameAtPosition(pList, pItem->itemID, name))
        return;
    TEXTMETRICW metrics = {};
    GetTextMetricsW(hdc, &metrics);
    const int x = pItem->rcItem.left + (list == PictureList::Border ? kNameAlone : kNameBesidePicture);
    const int y = pItem->rcItem.top + (pItem->rcItem.bottom - pItem->rcItem.top - metrics.tmHeight) / 2;
    const int oldMode = SetBkMode(hdc, TRANSPARENT);
    const COLORREF oldColour =
        SetTextColor(hdc, GetSysColor(disabled ? COLOR_GRAYTEXT : focused ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT));
    ExtTextOutW(hdc, x, y, ETO_CLIPPED, &pItem->rcItem, name, static_cast<UINT>(lstrlenW(name)), nullptr);
    SetTextColor(hdc, oldColour);
    SetBkMode(hdc, oldMode);
}

void MeasurePictureListItem(MEASUREITEMSTRUCT* pMeasure)
{
    if (pMeasure != nullptr)
        pMeasure->itemHeight = kPictureItemHeight;
}
