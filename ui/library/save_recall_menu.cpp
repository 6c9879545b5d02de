// save_recall_menu.cpp - the save and recall menu of the pages' library buttons: built from the library,
// measured and drawn by the page, guarded against the click that closes it, and the one-click recall.
#include "ui/library/save_recall_menu.h"

#include "settings/base/global_memory.h"
#include "settings/strings/res_library.h"
#include "settings/strings/res_strings.h"
#include "settings/strings/string_ids.h"
#include "settings/strings/text_copy.h"
#include "ui/core/control_ids.h"
#include "ui/library/library_bitmap_ids.h"
#include "ui/library/library_messages.h"
#include "ui/library/library_store.h"
#include "ui/library/recall_options.h"

namespace {

// Characters of the count line ("Saved Settings  [n/25]"), which the menu item keeps, and of what wsprintfW
// may write with its terminator.
constexpr UINT kCountLineChars = 64;
constexpr UINT kFormatChars = 1025;
// Each item is this high and this much wider than its text; its text starts after its icon.
constexpr int kItemHeight = 20;
constexpr int kItemPadding = 24;
constexpr int kIconLeft = 4;
constexpr int kTextLeft = 24;
constexpr int kMenuFontPoints = 9;
constexpr WCHAR kMenuFontFace[] = u"\xFF2D\xFF33 \xFF30\x30B4\x30B7\x30C3\x30AF";   // "ＭＳ Ｐゴシック"

bool IsMenuHeaderItem(UINT id)
{
    return id == kIdMenuHeader || id == kIdMenuCount;
}

bool IsMenuCommandItem(UINT id)
{
    return id >= kIdMenuSave && id <= kIdMenuLastCommand;
}

bool IsMenuEntryItem(UINT id)
{
    return id >= kIdMenuFirstPreset && id <= kIdMenuLastEntry;
}

const MENU_ICON_ROW& FindMenuIcon(UINT id)
{
    for (const MENU_ICON_ROW& row : kMenuIcons)
        if (id >= row.wFirstId && id <= row.wLastId)
            return row;
    return kOtherMenuIcon;
}

void AppendOwnerDrawn(HMENU hMenu, UINT flags, UINT id, LPCWSTR pszText)
{
    AppendMenuW(hMenu, MF_OWNERDRAW | flags, id, pszText);
}

void AppendMenuItems(HMENU hMenu, const LIBRARY_CONTEXT* pLibrary, LPWSTR pszCountLine)
{
    const UINT count = pLibrary->Count < kLibraryMaxEntries ? pLibrary->Count : kLibraryMaxEntries;
    AppendOwnerDrawn(hMenu, MF_DISABLED, kIdMenuHeader, GetResString(kIdsMenuHeader));
    AppendOwnerDrawn(hMenu, 0, !IsLibraryFull(pLibrary) ? kIdMenuSave : kIdMenuLibraryFull,
                     GetResString(kIdsMenuSave));
    AppendOwnerDrawn(hMenu, 0, kIdMenuRecall, GetResString(kIdsMenuRecall));
    AppendOwnerDrawn(hMenu, 0, kIdMenuOrganize, GetResString(kIdsOrganizeCaption));
    AppendMenuW(hMenu, MF_SEPARATOR | MF_DISABLED, 0, nullptr);
    WCHAR line[kFormatChars] = {};
    wsprintfW(line, u"%s  [%d/%d]", GetResString(kIdsMenuCount), static_cast<int>(count),
              static_cast<int>(kLibraryMaxEntries));
    CopyTextCut(pszCountLine, kCountLineChars, line);
    AppendOwnerDrawn(hMenu, MF_DISABLED, kIdMenuCount, pszCountLine);
    for (UINT position = 0; position < count; ++position) {
        const LIBRARY_ENTRY* pEntry = LibraryEntryAt(pLibrary, position);
        const bool preset = pEntry != nullptr && pEntry->Kind == kEntryPreset;
        AppendOwnerDrawn(hMenu, 0, (preset ? kIdMenuFirstPreset : kIdMenuFirstUserEntry) + position,
                         pEntry != nullptr ? pEntry->Name : u"");
    }
    AppendMenuW(hMenu, MF_SEPARATOR | MF_DISABLED, 0, nullptr);
    AppendOwnerDrawn(hMenu, 0, kIdMenuRecallDetails, GetResString(kIdsMenuRecallDetails));
}

// The text an item carries as its data.
LPCWSTR ItemText(ULONG_PTR data)
{
    const auto* text = reinterpret_cast<LPCWSTR>(data);
    return text != nullptr ? text : u"";
}

int TextTop(HDC hdc, const RECT& rc)
{
    TEXTMETRICW tm = {};
    GetTextMetricsW(hdc, &tm);
    return rc.top + (rc.bottom - rc.top - tm.tmHeight) / 2;
}

void DrawItemIcon(HDC hdc, const RECT& rc, UINT id)
{
    const MENU_ICON_ROW& icon = FindMenuIcon(id);
    const HMODULE hModule = GetResModuleHandle();
    const HBITMAP hImage = LoadResBitmap(hModule, icon.image);
    const HBITMAP hMask = LoadResBitmap(hModule, icon.mask);
    BITMAP bm = {};
    if (hImage != nullptr && hMask != nullptr && GetObjectW(hImage, sizeof bm, &bm) != 0) {
        const int y = rc.top + (rc.bottom - rc.top - bm.bmHeight) / 2;
        if (const HDC hdcMem = CreateCompatibleDC(hdc)) {
            const HGDIOBJ old = SelectObject(hdcMem, hMask);
            BitBlt(hdc, rc.left + kIconLeft, y, bm.bmWidth, bm.bmHeight, hdcMem, 0, 0, SRCAND);
            SelectObject(hdcMem, hImage);
            BitBlt(hdc, rc.left + kIconLeft, y, bm.bmWidth, bm.bmHeight, hdcMem, 0, 0, SRCINVERT);
            SelectObject(hdcMem, old);
            DeleteDC(hdcMem);
        }
    }
    if (hImage != nullptr)
        DeleteObject(hImage);
    if (hMask != nullptr)
        DeleteObject(hMask);
}

// Whether the opening held back an entry shown at or before the position: the menu, whose own opening listed
// it, gave the position of another entry.
bool IsShiftedByHeldEntry(const LIBRARY_CONTEXT* pLibrary, UINT position)
{
    for (DWORD held = 0; held < pLibrary->HeldCount && held < kLibraryMaxEntries; ++held)
        if (pLibrary->Held[held].Before <= position)
            return true;
    return false;
}

} // namespace

BOOL IsStoredSettingMenuId(WORD wId)
{
    return IsMenuEntryItem(wId) ? TRUE : FALSE;
}

BOOL IsLibraryMenuItem(UINT id)
{
    return IsMenuHeaderItem(id) || IsMenuCommandItem(id) || IsMenuEntryItem(id) ? TRUE : FALSE;
}

BOOL ShowSaveRecallMenu(HWND hPage, UI_STATE* pState, WORD wButton)
{
    if (pState == nullptr)
        return FALSE;
    const HWND hButton = GetDlgItem(hPage, wButton);
    const bool guarded = hButton != nullptr && pState->hLibraryMenuGuarded == hButton;
    pState->hLibraryMenuGuarded = nullptr;
    if (guarded)
        return FALSE;
    // A click that opens nothing says why: a menu that cannot be made, like a library that cannot be opened
    // (which tells the user itself), is one the user cannot use now.
    LockedBlock countLine(kCountLineChars * sizeof(WCHAR));
    const HMENU hMenu = countLine ? CreatePopupMenu() : nullptr;
    if (hMenu == nullptr) {
        ShowLibraryFailure(hPage, LibraryAction::Open, LibraryFault::Memory);
        return FALSE;
    }
    LIBRARY_CONTEXT* pLibrary = SettingsLibraryOpen(hPage, pState);
    if (pLibrary == nullptr) {
        DestroyMenu(hMenu);
        return FALSE;
    }
    AppendMenuItems(hMenu, pLibrary, countLine.as<WCHAR>());
    RECT rc = {};
    GetWindowRect(hButton, &rc);
    TrackPopupMenu(hMenu, TPM_CENTERALIGN, (rc.left + rc.right) / 2, rc.bottom + 2, 0, hPage, nullptr);
    SettingsLibraryClose(pLibrary);
    DestroyMenu(hMenu);
    POINT cursor = {};
    GetCursorPos(&cursor);
    pState->hLibraryMenuClosedOver = hButton != nullptr && WindowFromPoint(cursor) == hButton ? hButton : nullptr;
    return TRUE;
}

void ResetSaveRecallMenuGuard(HWND hPage, UI_STATE* pState, UINT uMsg, LPARAM lParam)
{
    if (pState == nullptr)
        return;
    const HWND closedOver = pState->hLibraryMenuClosedOver;
    if (uMsg == WM_DESTROY) {
        if (closedOver != nullptr && GetParent(closedOver) == hPage)
            pState->hLibraryMenuClosedOver = nullptr;
        const HWND guarded = pState->hLibraryMenuGuarded;
        if (guarded != nullptr && GetParent(guarded) == hPage)
            pState->hLibraryMenuGuarded = nullptr;
        return;
    }
    if (closedOver == nullptr || GetParent(closedOver) != hPage)
        return;
    pState->hLibraryMenuGuarded = uMsg == WM_MOUSEACTIVATE && HIWORD(lParam) == WM_LBUTTONDOWN ? closedOver : nullptr;
    pState->hLibraryMenuClosedOver = nullptr;
}

BOOL RecallStoredSetting(HWND hPage, UI_STATE* pState, WORD wId)
{
    const UINT position = wId < kIdMenuFirstUserEntry ? wId - kIdMenuFirstPreset : wId - kIdMenuFirstUserEntry;
    if (!IsMenuEntryItem(wId) || position >= kLibraryMaxEntries)
        return FALSE;
    // An opening that fails has told the user why, where it can pass.
    LIBRARY_CONTEXT* pLibrary = SettingsLibraryOpenUi(hPage, pState);
    if (pLibrary == nullptr)
        return FALSE;
    RECALL_OPTIONS* pOptions = NewLibraryFlags();
    BOOL recalled = FALSE;
    // A position past every entry was never listed and fails without a word. An entry the menu listed whose
    // file cannot be recalled, or that this opening could not read (memory was short), is not passed over in
    // silence; nor is one after an entry this opening held back, since its position then names the next one.
    bool listed = true;
    const LIBRARY_ENTRY* pEntry = nullptr;
    if (pOptions != nullptr && !IsShiftedByHeldEntry(pLibrary, position)) {
        listed = position < pLibrary->Count;
        pEntry = LibraryEntryAt(pLibrary, position);
        ReadRecallOptions(pOptions, pState);
        recalled = listed && ApplyLibraryEntry(pLibrary, position, pState, pOptions);
    }
    if (!recalled && listed)
        ShowRecallFailure(hPage, pEntry);
    FreeLibraryFlags(pOptions);
    SettingsLibraryClose(pLibrary);
    return recalled;
}

UINT GetMenuItemIcon(UINT id)
{
    return FindMenuIcon(id).image;
}

BOOL MeasureMenuItem(HWND hPage, MEASUREITEMSTRUCT* pItem)
{
    if (pItem == nullptr || !IsLibraryMenuItem(pItem->itemID))
        return FALSE;
    const HDC hdc = GetDC(hPage);
    const int height = -MulDiv(GetDeviceCaps(hdc, LOGPIXELSY), kMenuFontPoints, 72);
    const HFONT hFont = CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET, OUT_TT_PRECIS,
                                    CLIP_DEFAULT_PRECIS, PROOF_QUALITY, FF_MODERN | VARIABLE_PITCH, kMenuFontFace);
    const HGDIOBJ old = SelectObject(hdc, hFont);
    const LPCWSTR text = ItemText(pItem->itemData);
    SIZE extent = {};
    GetTextExtentPoint32W(hdc, text, lstrlenW(text), &extent);
    pItem->itemWidth = static_cast<UINT>(extent.cx + kItemPadding);
    pItem->itemHeight = kItemHeight;
    SelectObject(hdc, old);
    DeleteObject(hFont);
    ReleaseDC(hPage, hdc);
    return TRUE;
}

BOOL DrawMenuItem(const DRAWITEMSTRUCT* pItem)
{
    if (pItem == nullptr || !IsLibraryMenuItem(pItem->itemID))
        return FALSE;
    const HDC hdc = pItem->hDC;
    const RECT& rc = pItem->rcItem;
    const LPCWSTR text = ItemText(pItem->itemData);
    if (IsMenuHeaderItem(pItem->itemID)) {
        // The headings cannot be chosen: the menu shows them grey, as it shows every item that cannot.
        const bool grey = (pItem->itemState & (ODS_GRAYED | ODS_DISABLED)) != 0;
        const COLORREF oldColour = grey ? SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT)) : GetTextColor(hdc);
        TextOutW(hdc, rc.left + kIconLeft, TextTop(hdc, rc), text, lstrlenW(text));
        SetTextColor(hdc, oldColour);
        return TRUE;
    }
    const bool selected = (pItem->itemState & ODS_SELECTED) != 0;
    const HBRUSH hBrush = CreateSolidBrush(GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_MENU));
    const HGDIOBJ oldPen = SelectObject(hdc, GetStockObject(NULL_PEN));
    const HGDIOBJ oldBrush = SelectObject(hdc, hBrush);
    Rectangle(hdc, rc.left, rc.top, rc.right, rc.bottom);
    const int oldMode = SetBkMode(hdc, TRANSPARENT);
    const COLORREF oldColour = SetTextColor(hdc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
    TextOutW(hdc, rc.left + kTextLeft, TextTop(hdc, rc), text, lstrlenW(text));
    DrawItemIcon(hdc, rc, pItem->itemID);
    SetBkMode(hdc, oldMode);
    SetTextColor(hdc, oldColour);
    SelectObject(hdc, oldBrush);
    SelectObject(hdc, oldPen);
    DeleteObject(hBrush);
    return TRUE;
}

void ShowLibraryFullNotice(HWND hPage)
{
    WCHAR text[kFormatChars] = {};
    wsprintfW(text, GetResString(kIdsLibraryFull), static_cast<int>(kLibraryMaxEntries));
    ShowLibraryWarningText(hPage, 0, kIdsSaveSettingsCaption, text);
}
