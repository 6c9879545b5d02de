// index_paper_picture.cpp - the index paper dialog's picture of the tab paper: planned from the tab count,
// then drawn with the picture toolkit's labelled blits.
#include "ui/pages/covers/index_paper_picture.h"

#include "settings/params/default_face.h"
#include "settings/strings/res_library.h"
#include "settings/strings/res_strings.h"
#include "settings/strings/string_ids.h"
#include "settings/strings/text_copy.h"

#include <algorithm>
#include <initializer_list>

namespace {

// The sheet's bitmap for the tabs shown.
UINT SheetBitmap(int shown)
{
    return shown == 2 ? kIndexSheetTwoTabs : shown == 3 ? kIndexSheetThreeTabs
           : shown == 4 ? kIndexSheetFourTabs : kIndexSheetManyTabs;
}

// The tab count the state holds, within the values its options offer: a stored count is anyone's.
int StateTabCount(const UI_STATE* pState)
{
    const ITEM_LIST* pList = pState->lpTabIndexNum;
    if (pList == nullptr || pList->wCount == 0)
        return kMaxShownIndexTabs;
    const ITEM_LIST_ENTRY* pOptions = NamedEntries(pList);
    WORD lowest = 0xFFFF;
    WORD highest = 0;
    for (WORD i = 0; i < pList->wCount; ++i) {
        const WORD value = pOptions[i].wValue;
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    return std::clamp<int>(pList->wCurrent, lowest, highest);
}

// The label font: 12 pixels of the default Gothic face.
LOGFONTW LabelFont()
{
    LOGFONTW font = {};
    font.lfHeight = kIndexLabelHeight;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = SHIFTJIS_CHARSET;
    CopyText(&font.lfFaceName, kDefaultFaceName);
    return font;
}

// Loads the plan's bitmap; null for id 0 or one the library lacks. The caller deletes it.
HBITMAP LoadPictureBitmap(UINT id)
{
    return id != 0 ? LoadResBitmap(GetResModuleHandle(), id) : nullptr;
}

void DeleteBitmaps(std::initializer_list<HBITMAP> bitmaps)
{
    for (const HBITMAP hbm : bitmaps)
        if (hbm != nullptr)
            DeleteObject(hbm);
}

// The tab numbers, transparent, clipped to the picture.
void DrawTabNumbers(HDC hdc, const RECT& rcItem, const INDEX_TAB_PLAN& plan, const LOGFONTW& font)
{
    const HFONT hFont = CreateFontIndirectW(&font);
    const HGDIOBJ hOldFont = hFont != nullptr ? SelectObject(hdc, hFont) : nullptr;
    const int oldMode = SetBkMode(hdc, TRANSPARENT);
    const COLORREF oldColour = SetTextColor(hdc, RGB(0, 0, 0));
    for (UINT i = 0; i < plan.cNumbers; ++i) {
        const INDEX_TAB_NUMBER& number = plan.numbers[i];
        ExtTextOutW(hdc, rcItem.left + number.x, rcItem.top + number.y, ETO_CLIPPED, &rcItem, number.szText,
                    static_cast<UINT>(lstrlenW(number.szText)), nullptr);
    }
    SetTextColor(hdc, oldColour);
    SetBkMode(hdc, oldMode);
    if (hFont != nullptr) {
        SelectObject(hdc, hOldFont);
        DeleteObject(hFont);
    }
}

} // namespace

void PlanIndexTabPreview(int tabs, INDEX_TAB_PLAN* pPlan)
{
    if (pPlan == nullptr)
        return;
    *pPlan = {};
    tabs = std::max(tabs, 2);
    const int shown = std::min(tabs, kMaxShownIndexTabs);
    pPlan->sheetId = SheetBitmap(tabs);
    const auto label = [](UINT id, int x, int y) {
        return PREVIEW_LABEL{id, lstrlenW(GetResString(id)), x, y};
    };
    pPlan->sheetLabels[0] = label(kIdsIndexPictureTop, kIndexMeasureLabelX, 20);
    pPlan->sheetLabels[1] = label(kIdsIndexPictureGap, kIndexMeasureLabelX, 35);
    pPlan->sheetLabels[2] = label(kIdsIndexPictureBottom, kIndexMeasureLabelX, 115);
    pPlan->sheetLabels[3] = label(kIdsIndexPictureGap, kIndexMeasureLabelX, 130);
    pPlan->sheetLabels[4] = label(kIdsIndexTextPosition, 80, 160);
    pPlan->spacingMaskId = kIndexSpacingMask;
    pPlan->spacingImageId = kIndexSpacingImage;
    pPlan->spacingLabel = label(kIdsIndexSpacing, kIndexMeasureLabelX - kIndexTabLeft, 3);
    pPlan->ptSpacing = {kIndexTabLeft, IndexSpacingMarkTop(shown)};
    if (tabs > kMaxShownIndexTabs) {
        pPlan->moreTabsMaskId = kIndexMoreTabsMask;
        pPlan->moreTabsImageId = kIndexMoreTabsImage;
        pPlan->ptMoreTabs = {80, 80};
    }
    // With more tabs than rows the middle row shows the mark of those left out, and the numbering goes on
    // with the last two.
    for (int row = 0, number = 1; row < shown; ++row, ++number) {
        if (tabs > kMaxShownIndexTabs && row == 2) {
            number = tabs - 2;
            continue;
        }
        INDEX_TAB_NUMBER& out = pPlan->numbers[pPlan->cNumbers++];
        wsprintfW(out.szText, u"%2d/%2d", number, tabs);
        out.x = kIndexPageLabelX;
        out.y = IndexLabelTop(shown, row);
    }
}

void PaintIndexTabPreview(UI_STATE* pState, const DRAWITEMSTRUCT* pItem)
{
    if (pState == nullptr || pItem == nullptr || pItem->hDC == nullptr)
        return;
    const HDC hdc = pItem->hDC;
    const RECT rcItem = pItem->rcItem;
    DrawFrameBrushes(hdc, &rcItem);
    pState->IndexPictureRect = rcItem;
    INDEX_TAB_PLAN plan;
    PlanIndexTabPreview(StateTabCount(pState), &plan);
    const LOGFONTW font = LabelFont();
    const int saved = SaveDC(hdc);
    IntersectClipRect(hdc, rcItem.left, rcItem.top, rcItem.right, rcItem.bottom);

    const HBITMAP hbmSheet = LoadPictureBitmap(plan.sheetId);
    DrawPreviewWithLabels(hbmSheet, hdc, kIndexSheetLabels, plan.sheetLabels, &font, rcItem.top, rcItem.left);
    const HBITMAP hbmSpacingMask = LoadPictureBitmap(plan.spacingMaskId);
    const HBITMAP hbmSpacing = LoadPictureBitmap(plan.spacingImageId);
    DrawPreviewOverlay(hbmSpacingMask, hbmSpacing, hdc, plan.spacingLabel.uStringId, plan.spacingLabel.cchText,
                       rcItem.left + plan.ptSpacing.x, rcItem.top + plan.ptSpacing.y, plan.spacingLabel.x,
                       plan.spacingLabel.y, &font);
    if (plan.moreTabsMaskId != 0)
        DrawMaskedBitmap(hdc, rcItem.left + plan.ptMoreTabs.x, rcItem.top + plan.ptMoreTabs.y, plan.moreTabsMaskId,
                         plan.moreTabsImageId);
    DeleteBitmaps({hbmSheet, hbmSpacingMask, hbmSpacing});
    DrawTabNumbers(hdc, rcItem, plan, font);
    RestoreDC(hdc, saved);
}

void InvalidateIndexTabPreview(HWND hDlg, WORD control, UI_STATE* pState)
{
    if (hDlg == nullptr || pState == nullptr)
        return;
    if (const HWND hControl = GetDlgItem(hDlg, control); hControl != nullptr)
        InvalidateRect(hControl, &pState->IndexPictureRect, FALSE);
}
