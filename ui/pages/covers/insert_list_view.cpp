// insert_list_view.cpp - the cover page's insert-sheet list view: columns, icons, rows, drawing, keyboard and
// mouse, and the edits of entries that the page starts.
#include "ui/pages/covers/insert_list_view.h"

#include "settings/strings/res_library.h"
#include "settings/strings/text_copy.h"
#include "ui/core/rules/rule_callbacks.h"
#include "ui/core/state/named_insert_lists.h"
#include "ui/pages/common/page_services.h"
#include "ui/pages/common/preview_pictures.h"
#include "ui/pages/covers/cover_page.h"
#include "ui/pages/covers/insert_list_bitmaps.h"
#include "ui/pages/covers/insert_list_entries.h"
#include "ui/pages/covers/insert_sheet_dialog.h"
#include "ui/pages/covers/insert_sheet_edit.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

namespace {

struct COLUMN_ROW {
    int  width;
    UINT idsHeader;
};
constexpr COLUMN_ROW kColumns[] = {
    {85, kIdsInsertPagesColumn}, {75, kIdsInsertKindColumn}, {40, kIdsInsertBindingColumn},
    {65, kIdsInsertTrayColumn},  {75, kIdsTabTextColumn},    {50, kIdsTabNumberColumn},
};
constexpr int kColumnCount = static_cast<int>(std::size(kColumns));

constexpr UINT kRowText = 258;                  // the most characters a row's column shows
constexpr LONG kTextInset = 3;
constexpr LONG kTextTop = 2;
constexpr LONG kHeaderTextMargin = 6;           // each side of a header's text in a column sized to it
constexpr WCHAR kRowZeroFace[] = u"ＭＳ Ｐゴシック";
constexpr SHORT kLongEdge = 2;                  // a binding value: the long edge; 3 the short one

HWND ListOf(HWND hPage)
{
    return GetDlgItem(hPage, kIdInsertSheetList);
}

int SelectedRow(HWND hList)
{
    return static_cast<int>(SendMessageW(hList, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

void SetRowState(HWND hList, int row, UINT state, UINT mask)
{
    LVITEMW item = {};
    item.state = state;
    item.stateMask = mask;
    SendMessageW(hList, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

// The row becomes the selected and focused one and is brought into view.
void SelectRow(HWND hList, int row)
{
    SetRowState(hList, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    SendMessageW(hList, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
}

void SetColumnText(HWND hList, int row, int column, LPCWSTR text)
{
    LVITEMW item = {};
    item.iSubItem = column;
    item.pszText = const_cast<LPWSTR>(text != nullptr ? text : u"");
    SendMessageW(hList, LVM_SETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

LPCWSTR BindingName(SHORT binding)
{
    return GetResString(binding == kLongEdge ? kIdsLongEdgeBound : kIdsShortEdgeBound);
}

// One row: its first column's text, icon and row number; the other columns' texts.
void AddRow(HWND hList, UI_STATE* pState, int row, LPCWSTR first, LPCWSTR const (&others)[kColumnCount - 1])
{
    LVITEMW item = {};
    item.mask = LVIF_TEXT | LVIF_PARAM | LVIF_IMAGE;
    item.iItem = row;
    item.pszText = const_cast<LPWSTR>(first);
    item.lParam = row;
    item.iImage = GetInsertRowIcon(pState, row);
    SendMessageW(hList, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    for (int column = 1; column < kColumnCount; ++column)
        SetColumnText(hList, row, column, others[column - 1]);
}

void AddDocumentRow(HWND hList, UI_STATE* pState)
{
    const bool twoSided = DocumentPrintsTwoSided(pState);
    const WORD kind = static_cast<WORD>(twoSided ? kInsertTwoSided : kInsertOneSided);
    const SHORT binding = static_cast<SHORT>(pState->lpDuplex != nullptr ? pState->lpDuplex->wCurrent : 0);
    const WORD tray = pState->lpMediaSource != nullptr ? pState->lpMediaSource->wCurrent : 0;
    const LPCWSTR others[kColumnCount - 1] = {
        GetOptionValueName(kIdInsertPrintKind, kind), twoSided ? BindingName(binding) : u"",
        GetOptionValueName(kIdPaperTray, tray), u"", u""};
    AddRow(hList, pState, 0, GetResString(kIdsDocumentRow), others);
}

void AddEntryRow(HWND hList, UI_STATE* pState, int row)
{
    const INTERSHEET_ENTRY& entry = pState->InsertSheetEntries[row - 1];
    WCHAR pages[std::size(INTERSHEET_ENTRY{}.Page) + 1] = {};
    ReadTextField(&entry.Page, pages);
    const bool indexPaper = entry.PrnTabIndex == 1;
    WCHAR tabText[std::size(INTERSHEET_ENTRY{}.TabText) + 1] = {};
    if (indexPaper)
        ReadTextField(&entry.TabText, tabText);
    WCHAR number[24] = {};
    if (indexPaper)
        wsprintfW(number, entry.TabIndexAutoNo == 1 ? u"%2d/%d*" : u"%2d/%d", static_cast<int>(entry.PrnTabIndexNo),
                  static_cast<int>(GetTabCountPerSet(pState)));
    const LPCWSTR others[kColumnCount - 1] = {
        GetOptionValueName(kIdInsertPrintKind, static_cast<WORD>(entry.Type)),
        entry.Binding == kInsertNoBinding ? u"" : BindingName(entry.Binding),
        entry.Type == kInsertChapter ? u"" : GetOptionValueName(kIdInsertTray, static_cast<WORD>(entry.Tray)),
        tabText, number};
    AddRow(hList, pState, row, pages, others);
}

// After a change of the list: the rules and the controls of the page, and the change told to the sheet.
void ShowListChanged(HWND hPage, UI_STATE* pState, int selectedRow)
{
    const HWND hList = ListOf(hPage);
    if (selectedRow >= 0) {
        SelectRow(hList, selectedRow);
        SetFocus(hList);
    }
    UpdateControlRules(hPage, pState);
    EnablePageControls(hPage, pState);
    pState->CoverChangeMask |= kCoverPaperTypeBit;
    RefreshCoverPage(hPage, pState);
    UpdateWindow(hPage);
}

// The list's key: Page Up and Up on the first entry come back as row 0 selected, which then gives way to row 1;
// Delete deletes the selected entry.
void OnKeyDown(HWND hPage, UI_STATE* pState, INSERT_LIST_STATE* pList, WORD vk)
{
    const HWND hList = ListOf(hPage);
    if (vk == VK_PRIOR)
        pList->PageUpPressed = 1;
    else if (vk == VK_UP && SelectedRow(hList) == 1 && CountInsertSheetEntries(pState) > 0)
        pList->UpOnFirstRow = 1;
    else if (vk == VK_DELETE)
        DeleteInsertSheets(hPage, pState);
}

// Row 0, the document, never stays selected: it gives the selection to row 1 after Page Up or Up, else the focus
// back to the entry selected before it.
void OnItemChanged(HWND hPage, UI_STATE* pState, INSERT_LIST_STATE* pList, const NMLISTVIEW* pChange)
{
    const HWND hList = ListOf(hPage);
    if (pChange->iItem == 0 && (pChange->uNewState & LVIS_SELECTED) != 0) {
        SetRowState(hList, 0, 0, LVIS_SELECTED | LVIS_FOCUSED);
        if (pList->PageUpPressed != 0 || pList->UpOnFirstRow != 0) {
            pList->PageUpPressed = 0;
            pList->UpOnFirstRow = 0;
            if (SendMessageW(hList, LVM_GETITEMCOUNT, 0, 0) > 1)
                SetRowState(hList, 1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            SendMessageW(hList, LVM_ENSUREVISIBLE, 0, FALSE);
        } else {
            if (pList->LastSelectedRow >= 1 && pList->LastSelectedRow < SendMessageW(hList, LVM_GETITEMCOUNT, 0, 0))
                SetRowState(hList, pList->LastSelectedRow, LVIS_FOCUSED, LVIS_FOCUSED);
            SendMessageW(hList, LVM_ENSUREVISIBLE, 0, FALSE);
            SetFocus(hList);
        }
    }
    if (SelectedRow(hList) >= 1) {
        UpdateControlRules(hPage, pState);
        EnablePageControls(hPage, pState);
    }
}

void OnColumnClick(HWND hPage, UI_STATE* pState, INSERT_LIST_STATE* pList, int column)
{
    if (CountInsertSheetEntries(pState) < 2)
        return;
    const DWORD inUse = pList->SortFlagInUse < std::size(pList->SortAscending) ? pList->SortFlagInUse : 0;
    const DWORD ascending = pList->SortAscending[inUse] == 0 ? 1 : 0;
    pList->SortAscending[inUse] = ascending;
    SortInsertSheets(ascending, column, pState);
    FillInsertList(hPage, pState);
    UpdateControlRules(hPage, pState);
    EnablePageControls(hPage, pState);
    UpdateWindow(hPage);
}

// The colours of a row: grey when the list or the row is disabled or the sheet read-only, the highlight when
// selected, grey for an entry the settings prohibit, else the list's background.
struct ROW_COLOURS {
    COLORREF background;
    COLORREF text;
};
ROW_COLOURS RowColours(const UI_STATE* pState, const DRAWITEMSTRUCT* pItem)
{
    const bool disabled = !IsControlEnabled(kIdInsertSheetList) || (pItem->itemState & ODS_DISABLED) != 0 ||
                          pState->MayEdit == 0;
    if (disabled)
        return {GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_GRAYTEXT)};
    if ((pItem->itemState & ODS_SELECTED) != 0)
        return {GetSysColor(COLOR_HIGHLIGHT), GetSysColor(COLOR_HIGHLIGHTTEXT)};
    const int row = static_cast<int>(pItem->itemID);
    if (row >= 1 && row <= static_cast<int>(CountInsertSheetEntries(pState)) &&
        pState->InsertSheetEntries[row - 1].Stat == kOptionProhibited)
        return {GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_GRAYTEXT)};
    const COLORREF background = static_cast<COLORREF>(SendMessageW(pItem->hwndItem, LVM_GETBKCOLOR, 0, 0));
    return {background == CLR_NONE ? GetSysColor(COLOR_WINDOW) : background, GetSysColor(COLOR_WINDOWTEXT)};
}

// The document row's italic font, made from the list's own font's metrics.
HFONT CreateDocumentRowFont(HDC hdc)
{
    TEXTMETRICW tm = {};
    GetTextMetricsW(hdc, &tm);
    return CreateFontW(tm.tmHeight, tm.tmAveCharWidth, 0, 0, FW_NORMAL, TRUE, tm.tmUnderlined, tm.tmStruckOut,
                       tm.tmCharSet, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       static_cast<DWORD>(tm.tmPitchAndFamily & 0xF0), kRowZeroFace);
}

// The text a row shows in a column; its length.
int RowText(HWND hList, int row, int column, WCHAR (&text)[kRowText + 1])
{
    text[0] = 0;
    LVITEMW item = {};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = static_cast<int>(std::size(text));
    return static_cast<int>(
        SendMessageW(hList, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item)));
}

LONG TextWidthIn(HDC hdc, LPCWSTR text, int length)
{
    SIZE size = {};
    return GetTextExtentPoint32W(hdc, text, length, &size) ? size.cx : 0;
}

// Each column widened to show its header and its rows' texts whole, as a column sized to its header and
// contents is; never narrower than its own width. The list scrolls sideways to what it then does not show.
void FitColumnsToTexts(HWND hList)
{
    const HDC hdc = GetDC(hList);
    if (hdc == nullptr)
        return;
    const int saved = SaveDC(hdc);
    if (const auto font = reinterpret_cast<HFONT>(SendMessageW(hList, WM_GETFONT, 0, 0)); font != nullptr)
        SelectObject(hdc, font);
    LONG widths[kColumnCount];
    for (int column = 0; column < kColumnCount; ++column) {
        const LPCWSTR header = GetResString(kColumns[column].idsHeader);
        widths[column] = std::max<LONG>(kColumns[column].width, TextWidthIn(hdc, header, lstrlenW(header)) +
                                                                    2 * kHeaderTextMargin);
    }
    const int rows = static_cast<int>(SendMessageW(hList, LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < rows; ++row) {
        // The document's row is drawn in a font of its own.
        const HFONT hRowFont = row == 0 ? CreateDocumentRowFont(hdc) : nullptr;
        const HGDIOBJ old = hRowFont != nullptr ? SelectObject(hdc, hRowFont) : nullptr;
        for (int column = 0; column < kColumnCount; ++column) {
            WCHAR text[kRowText + 1];
            const int length = RowText(hList, row, column, text);
            const LONG icon = column == 0 ? kInsertRowIconSize : 0;
            widths[column] = std::max(widths[column], icon + TextWidthIn(hdc, text, length) + 2 * kTextInset);
        }
        if (hRowFont != nullptr) {
            SelectObject(hdc, old);
            DeleteObject(hRowFont);
        }
    }
    RestoreDC(hdc, saved);
    ReleaseDC(hList, hdc);
    for (int column = 0; column < kColumnCount; ++column)
        if (SendMessageW(hList, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column), 0) != widths[column])
            SendMessageW(hList, LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(column), MAKELPARAM(widths[column], 0));
}

} // namespace

HIMAGELIST CreateInsertListImages()
{
    const HIMAGELIST hImages = ImageList_Create(kInsertRowIconSize, kInsertRowIconSize, ILC_COLOR | ILC_MASK,
                                                kInsertRowIconCount, 0);
    if (hImages == nullptr)
        return nullptr;
    const HMODULE hRes = GetResModuleHandle();
    for (UINT i = 0; i < kInsertRowIconCount; ++i) {
        const HBITMAP hBitmap = LoadResBitmap(hRes, kFirstInsertRowIcon + i);
        if (hBitmap == nullptr || ImageList_AddMasked(hImages, hBitmap, kInsertRowIconKey) < 0) {
            if (hBitmap != nullptr)
                DeleteObject(hBitmap);
            ImageList_Destroy(hImages);
            return nullptr;
        }
        DeleteObject(hBitmap);
    }
    return hImages;
}

HIMAGELIST InitInsertListColumns(HWND hPage, UI_STATE*)
{
    const HWND hList = ListOf(hPage);
    if (hList == nullptr)
        return nullptr;
    for (int i = 0; i < kColumnCount; ++i) {
        LVCOLUMNW column = {};
        column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
        column.fmt = LVCFMT_LEFT;
        column.cx = kColumns[i].width;
        column.pszText = const_cast<LPWSTR>(GetResString(kColumns[i].idsHeader));
        column.iSubItem = i;
        SendMessageW(hList, LVM_INSERTCOLUMNW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&column));
    }
    const HIMAGELIST hImages = CreateInsertListImages();
    if (hImages != nullptr)
        SendMessageW(hList, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(hImages));
    return hImages;
}

void FillInsertList(HWND hPage, UI_STATE* pState)
{
    const HWND hList = ListOf(hPage);
    if (hList == nullptr)
        return;
    SendMessageW(hList, LVM_DELETEALLITEMS, 0, 0);
    AddDocumentRow(hList, pState);
    const int entries = static_cast<int>(CountInsertSheetEntries(pState));
    for (int row = 1; row <= entries; ++row)
        AddEntryRow(hList, pState, row);
    FitColumnsToTexts(hList);
    if (entries > 0)
        InvalidateFinishingPreview(hPage, kIdFinishingPreview, pState);
}

int GetSelectedInsertSheet(HWND hPage)
{
    const int row = SelectedRow(ListOf(hPage));
    return row >= 1 ? row - 1 : row;
}

void DrawInsertListItem(UI_STATE* pState, const DRAWITEMSTRUCT* pItem)
{
    if (pItem == nullptr || pItem->hwndItem == nullptr)
        return;
    const HWND hList = pItem->hwndItem;
    const HDC hdc = pItem->hDC;
    const int row = static_cast<int>(pItem->itemID);
    const int saved = SaveDC(hdc);
    const HFONT hRowFont = row == 0 ? CreateDocumentRowFont(hdc) : nullptr;
    if (hRowFont != nullptr)
        SelectObject(hdc, hRowFont);

    const ROW_COLOURS colours = RowColours(pState, pItem);
    RECT label = {LVIR_LABEL, 0, 0, 0};
    SendMessageW(hList, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&label));
    RECT icon = {LVIR_ICON, 0, 0, 0};
    SendMessageW(hList, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&icon));
    RECT client = {};
    GetClientRect(hList, &client);
    RECT whole = {label.left - kInsertRowIconSize, label.top, client.right, label.bottom};
    const HBRUSH hBrush = CreateSolidBrush(colours.background);
    FillRect(hdc, &whole, hBrush);
    const auto hImages = reinterpret_cast<HIMAGELIST>(SendMessageW(hList, LVM_GETIMAGELIST, LVSIL_SMALL, 0));
    if (hImages != nullptr)
        ImageList_Draw(hImages, GetInsertRowIcon(pState, row), hdc, icon.left + kTextInset, icon.top,
                       ILD_TRANSPARENT);

    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, colours.text);
    LONG left = label.left;
    for (int column = 0; column < kColumnCount; ++column) {
        LONG right = column == 0 ? label.right : left + kColumns[column].width;
        if (column > 0) {
            RECT cell = {LVIR_BOUNDS, column, 0, 0};
            if (SendMessageW(hList, LVM_GETSUBITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&cell))) {
                left = cell.left;
                right = cell.right;
            }
        }
        if (column == kColumnCount - 1)
            right = client.right;
        WCHAR text[kRowText + 1];
        const int length = RowText(hList, row, column, text);
        RECT cell = {left, label.top, right, label.bottom};
        ExtTextOutW(hdc, left + kTextInset, label.top + kTextTop, ETO_CLIPPED, &cell, text,
                    static_cast<UINT>(length), nullptr);
        left = right;
    }
    if ((pItem->itemState & ODS_FOCUS) != 0)
        DrawFocusRect(hdc, &whole);
    RestoreDC(hdc, saved);
    if (hRowFont != nullptr)
        DeleteObject(hRowFont);
    DeleteObject(hBrush);
}

BOOL OnInsertListNotify(HWND hPage, UI_STATE* pState, const NMHDR* pHeader)
{
    if (pHeader == nullptr || pHeader->idFrom != kIdInsertSheetList)
        return FALSE;
    INSERT_LIST_STATE* pList = GetInsertListState(hPage);
    if (pList == nullptr)
        return TRUE;
    const HWND hList = ListOf(hPage);
    switch (pHeader->code) {
    case LVN_KEYDOWN:
        OnKeyDown(hPage, pState, pList, reinterpret_cast<const NMLVKEYDOWN*>(pHeader)->wVKey);
        break;
    case LVN_ITEMCHANGING:
        if (const int row = SelectedRow(hList); row >= 1)
            pList->LastSelectedRow = static_cast<SHORT>(row);
        break;
    case LVN_ITEMCHANGED:
        OnItemChanged(hPage, pState, pList, reinterpret_cast<const NMLISTVIEW*>(pHeader));
        break;
    case LVN_COLUMNCLICK:
        OnColumnClick(hPage, pState, pList, reinterpret_cast<const NMLISTVIEW*>(pHeader)->iSubItem);
        break;
    case NM_DBLCLK:
        EditInsertSheet(hPage, pState, kInsertSheetEdit);
        break;
    case NM_CLICK:
        UpdateControlRules(hPage, pState);
        EnablePageControls(hPage, pState);
        break;
    default:
        break;
    }
    return TRUE;
}

LRESULT CALLBACK InsertListSubclassProc(HWND hList, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    const WNDPROC pfnSaved = GetSavedInsertListProc(GetParent(hList));
    if (uMsg == WM_PAINT) {
        PAINTSTRUCT ps;
        const HDC hdc = BeginPaint(hList, &ps);
        if (hdc != nullptr) {
            RECT clip = {};
            GetClipBox(hdc, &clip);
            RECT client = {};
            GetClientRect(hList, &client);
            clip.right = client.right;
            InvalidateRect(hList, &clip, FALSE);
        }
        EndPaint(hList, &ps);
    }
    return pfnSaved != nullptr ? CallWindowProcW(pfnSaved, hList, uMsg, wParam, lParam)
                               : DefWindowProcW(hList, uMsg, wParam, lParam);
}

void EditInsertSheet(HWND hPage, UI_STATE* pState, BYTE mode)
{
    INSERT_LIST_STATE* pList = GetInsertListState(hPage);
    if (pList == nullptr || (mode != kInsertSheetAdd && mode != kInsertSheetEdit) ||
        GetInsertEditArea(pState) == nullptr || !PrepareInsertSheetEdit(hPage, pState, mode))
        return;
    pList->ProhibitedBefore = CheckInsertSheetList(hPage, pState, kInsertCheckCount);
    pState->CurrentDialogId = kInsertSheetDialog;
    const INT_PTR result = DialogBoxParamW(GetCoverPageModule(hPage), MAKEINTRESOURCEW(kInsertSheetDialog), hPage,
                                           InsertSheetDlgProc, reinterpret_cast<LPARAM>(pState));
    pState->CurrentDialogId = kCoversPage;
    if (result != IDOK)
        return;
    WORD after = 0;
    StoreInsertSheet(hPage, pState, pList->ProhibitedBefore, &after);
    pList->ProhibitedAfter = after;
    CheckInsertSheetList(hPage, pState, kInsertCheckNewly);
    NumberIndexTabs(hPage, pState);
    FillInsertList(hPage, pState);
    const INSERT_EDIT_AREA* pArea = GetInsertEditArea(pState);
    ShowListChanged(hPage, pState, pArea != nullptr ? pArea->Index + 1 : -1);
    SaveTabTextDefaults(hPage, pState);
    NotifySheetChanged(hPage);
}

void DeleteInsertSheets(HWND hPage, UI_STATE* pState)
{
    const HWND hList = ListOf(hPage);
    const int row = SelectedRow(hList);
    const SHORT count = static_cast<SHORT>(CountInsertSheetEntries(pState));
    if (hList == nullptr || row < 1 || row > count)
        return;
    // The row goes from the list, its entry from the array, which closes up behind it.
    SetRowState(hList, row, 0, LVIS_SELECTED | LVIS_FOCUSED);
    SendMessageW(hList, LVM_DELETEITEM, static_cast<WPARAM>(row), 0);
    std::memset(&pState->InsertSheetEntries[row - 1], 0, sizeof(INTERSHEET_ENTRY));
    CloseUpInsertSheets(pState, count);
    const int rows = static_cast<int>(SendMessageW(hList, LVM_GETITEMCOUNT, 0, 0));
    const int selected = row < rows ? row : row - 1;
    pState->InterSheetListData_PageListNum = static_cast<SHORT>(rows - 1);
    InvalidateFinishingPreview(hPage, kIdFinishingPreview, pState);

    CheckInsertSheetList(hPage, pState, kInsertCheckNewly);
    NumberIndexTabs(hPage, pState);
    FillInsertList(hPage, pState);
    ShowListChanged(hPage, pState, selected);
    NotifySheetChanged(hPage);
}

void MoveInsertSheet(HWND hPage, UI_STATE* pState, int direction)
{
    const int index = GetSelectedInsertSheet(hPage);
    const int count = static_cast<int>(CountInsertSheetEntries(pState));
    if (index < 0 || index >= count)
        return;
    const bool up = direction == kMoveUp;
    if ((up && index == 0) || (!up && index == count - 1)) {
        MessageBeep(10);
        return;
    }
    const int first = up ? index - 1 : index;
    if (!SwapInsertSheets(static_cast<SHORT>(first), pState))
        return;
    FillInsertList(hPage, pState);
    const int moved = up ? index - 1 : index + 1;
    SelectRow(ListOf(hPage), moved + 1);
    UpdateControlRules(hPage, pState);
    EnablePageControls(hPage, pState);
    UpdateWindow(hPage);
}
