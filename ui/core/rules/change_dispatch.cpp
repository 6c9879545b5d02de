// change_dispatch.cpp - the change dispatcher over the pages' hooks the sheet installed.
#include "ui/core/rules/change_dispatch.h"

#include "ui/core/rules/item_queries.h"
#include "ui/core/rules/item_table.h"
#include "ui/core/rules/option_lists.h"
#include "win/commctrl.h"

namespace {

const PAGE_HOOKS* g_pPageHooks = nullptr;

} // namespace

void InstallPageHooks(const PAGE_HOOKS* pHooks)
{
    g_pPageHooks = pHooks;
}

ITEM_CHANGED_HANDLER GetItemChangedHandler(WORD wControl)
{
    if (g_pPageHooks == nullptr || g_pPageHooks->pChangeRows == nullptr)
        return nullptr;
    const WORD wPage = GetItemPage(wControl);
    for (const PAGE_CHANGE_ROW* pRow = g_pPageHooks->pChangeRows; pRow->wPage != 0; ++pRow)
        if (pRow->wPage == wPage)
            return pRow->pfnHandler;
    return nullptr;
}

void ItemChanged(HWND hWnd, WORD wControl, DWORD dwValue)
{
    if (const ITEM_CHANGED_HANDLER pfn = GetItemChangedHandler(wControl); pfn != nullptr)
        pfn(hWnd, wControl, dwValue);
}

void RefreshPagePreviews(HWND hDlg, UI_STATE* pState)
{
    if (g_pPageHooks != nullptr && g_pPageHooks->pfnRefreshPreviews != nullptr)
        g_pPageHooks->pfnRefreshPreviews(hDlg, pState);
}

void ShowCorrectedCopies(HWND hDlg, WORD wCopies)
{
    if (g_pPageHooks != nullptr && g_pPageHooks->pfnShowCorrectedCopies != nullptr)
        g_pPageHooks->pfnShowCorrectedCopies(hDlg, wCopies);
}

void ShowItemValue(HWND hWnd, WORD wControl, DWORD dwValue)
{
    const HWND hControl = hWnd != nullptr ? GetDlgItem(hWnd, wControl) : nullptr;
    if (hControl == nullptr)
        return;
    switch (GetItemKind(wControl)) {
    case kItemList: {
        const auto* pList = static_cast<const ITEM_LIST*>(GetItemValuePtr(wControl));
        const int position = pList != nullptr ? GetVisibleOptionIndex(pList, pList->wCurrent) : -1;
        SendMessageW(hControl, CB_SETCURSEL, static_cast<WPARAM>(position), 0);
        break;
    }
    case kItemRadio:
        SendMessageW(hControl, BM_SETCHECK,
                     GetRadioButtonValue(wControl) == static_cast<LONG>(dwValue) ? BST_CHECKED : BST_UNCHECKED, 0);
        break;
    case kItemCheck:
        SendMessageW(hControl, BM_SETCHECK, dwValue != 0 ? BST_CHECKED : BST_UNCHECKED, 0);
        break;
    case kItemNumber:
        SetDlgItemInt(hWnd, wControl, dwValue, FALSE);
        break;
    case kItemTrackbar:
        SendMessageW(hControl, TBM_SETPOS, TRUE, static_cast<LPARAM>(dwValue));
        break;
    default:
        break;
    }
}
