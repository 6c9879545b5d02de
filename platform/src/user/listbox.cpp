// listbox.cpp - the list box class: single, multiple or no selection, sorted or not, owner-drawn or not.
// LB_SETCURSEL and LB_SETSEL tell the parent nothing; a user's click on a row of a list box with LBS_NOTIFY
// sends LBN_SELCHANGE when it changed the selection, after the click has brought the focus, and so does an arrow
// key that moves the selection. With LBS_USETABSTOPS a row's tabs go to the stops LB_SETTABSTOPS set (dialog
// units), every 32 dialog units without them.
// Rows that do not all show scroll: with WS_VSCROLL a scroll bar stands at the right inside the list's edge
// (LBS_DISABLENOSCROLL keeps it, disabled, when they all show), LB_SETCURSEL and the arrow, Page, Home and End
// keys bring the selection into view, and the list is made a whole number of rows high unless
// LBS_NOINTEGRALHEIGHT.
#include "user/control_paint.h"
#include "user/controls.h"
#include "user/item_list.h"

#include <algorithm>

namespace platform {
namespace {

constexpr UINT kDefaultItemHeight = 13;
constexpr int kDefaultTabStop = 32;         // dialog units
constexpr int kTextIndent = 2;              // pixels before a row's text
constexpr LONG kEdge = 2;                   // the sunken edge of a list with a border

// The selection is the single-selection list's; a multiple-selection list marks its items.
struct ListBoxState : ItemListControl {
    int caret = 0;
    std::vector<int> tabStops;              // dialog units; empty: every kDefaultTabStop

    ListBoxState() : ItemListControl(ODT_LISTBOX, kDefaultItemHeight) {}
    bool UserPick(HWND hwnd, int index) override;
    bool UserScroll(HWND hwnd, int position) override;
};

constexpr ItemListControl::Codes kCodes = {LB_GETITEMDATA, LB_SETITEMDATA,      LB_GETTEXT, LB_GETTEXTLEN,
                                           LB_FINDSTRING,  LB_FINDSTRINGEXACT, LB_GETCOUNT};

bool Multiple(const WindowRecord& window)
{
    return (window.style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
}

bool OwnerDrawn(const WindowRecord& window)
{
    return (window.style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0;
}

void Notify(HWND hwnd, const WindowRecord& window, UINT code)
{
    if ((window.style & LBS_NOTIFY) != 0)
        NotifyCommand(hwnd, code);
}

bool Bordered(const WindowRecord& window)
{
    return (window.exStyle & WS_EX_CLIENTEDGE) != 0 || (window.style & WS_BORDER) != 0;
}

// Where the rows and the scroll bar go: the client area inside the edge.
RowsLayout Layout(HWND hwnd, const WindowRecord& window, const ListBoxState& state)
{
    RECT area;
    GetClientRect(hwnd, &area);
    if (Bordered(window))
        InflateRect(&area, -kEdge, -kEdge);
    area.right = std::max(area.right, area.left);
    area.bottom = std::max(area.bottom, area.top);
    return state.LayOutRows(area, (window.style & WS_VSCROLL) != 0, (window.style & LBS_DISABLENOSCROLL) != 0);
}

LONG RowsHeight(HWND hwnd, const WindowRecord& window, const ListBoxState& state)
{
    const RECT rows = Layout(hwnd, window, state).rows;
    return rows.bottom - rows.top;
}

RECT RowRect(HWND hwnd, const WindowRecord& window, const ListBoxState& state, size_t index)
{
    return state.RowRect(Layout(hwnd, window, state).rows, index);
}

// Scrolls the row into view, redrawing when the rows moved.
void ShowRow(HWND hwnd, WindowRecord& window, ListBoxState& state, int index)
{
    if (state.ScrollIntoView(index, RowsHeight(hwnd, window, state)))
        window.invalid = true;
}

// Unless LBS_NOINTEGRALHEIGHT, the list is made so high that no row shows in part: its height is cut to whole
// rows (a list too low for one row keeps its height).
void FitWholeRows(HWND hwnd, WindowRecord& window, const ListBoxState& state)
{
    if ((window.style & LBS_NOINTEGRALHEIGHT) != 0 || state.variableHeight || state.itemHeight == 0)
        return;
    const LONG height = RowsHeight(hwnd, window, state);
    const LONG part = height % static_cast<LONG>(state.itemHeight);
    if (height >= static_cast<LONG>(state.itemHeight) && part != 0)
        window.rect.bottom -= part;
}

bool ListBoxState::UserPick(HWND hwnd, int index)
{
    if (!list.Valid(static_cast<WPARAM>(index)))
        return false;
    // The user scrolls a row out of view into it before clicking it.
    if (const auto shown = FindWindowRecord(hwnd))
        ShowRow(hwnd, *shown, *this, index);
    if (!ClickFocus(hwnd))
        return IsWindow(hwnd) != FALSE;   // the click went to whoever kept the focus
    const auto window = FindWindowRecord(hwnd);
    if ((window->style & LBS_NOSEL) != 0)
        return true;
    caret = index;
    window->invalid = true;
    if (Multiple(*window)) {
        auto& item = list.items[static_cast<size_t>(index)];
        item.selected = !item.selected;
    } else {
        if (selection == index)
            return true;
        selection = index;
    }
    Notify(hwnd, *window, LBN_SELCHANGE);
    return true;
}

// The thumb dragged to the position: the list hears its bar as WM_VSCROLL (SB_THUMBTRACK at each row on the way,
// SB_THUMBPOSITION where it is let go, then SB_ENDSCROLL).
bool ListBoxState::UserScroll(HWND hwnd, int position)
{
    const auto window = FindWindowRecord(hwnd);
    if (window == nullptr)
        return false;
    const RowsLayout layout = Layout(hwnd, *window, *this);
    if (IsRectEmpty(&layout.bar) || !layout.scrolls)
        return false;   // no bar, or one that cannot be moved
    const int to = std::clamp(position, 0, LastTop(layout.rows.bottom - layout.rows.top));
    for (int at = top; at != to && IsWindow(hwnd);) {
        at += to > at ? 1 : -1;
        SendMessageW(hwnd, WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, static_cast<WORD>(at)), 0);
    }
    if (IsWindow(hwnd))
        SendMessageW(hwnd, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, static_cast<WORD>(to)), 0);
    if (IsWindow(hwnd))
        SendMessageW(hwnd, WM_VSCROLL, SB_ENDSCROLL, 0);
    return true;
}

// Where a tab at x (pixels from the row's left) takes the text: the first stop beyond x. The stops are in dialog
// units of the list's dialog (its font's quarter character widths), not of the system font.
LONG NextTabStop(HWND hwnd, const ListBoxState& state, LONG x)
{
    const auto pixels = [hwnd](int units) { return DialogUnitsAcross(hwnd, units); };
    if (state.tabStops.size() > 1) {
        for (const int stop : state.tabStops)
            if (pixels(stop) > x)
                return pixels(stop);
        return x + pixels(kDefaultTabStop);
    }
    const LONG every = pixels(state.tabStops.empty() ? kDefaultTabStop : state.tabStops[0]);
    return every > 0 ? (x / every + 1) * every : x;
}

// A row's text with its tabs at the list's stops.
void DrawTabbedText(HWND hwnd, HDC hdc, const ListBoxState& state, const std::u16string& text, const RECT& row)
{
    LONG x = kTextIndent;
    for (size_t start = 0; start <= text.size();) {
        const size_t tab = text.find(u'\t', start);
        const size_t end = tab == std::u16string::npos ? text.size() : tab;
        RECT cell = {row.left + x, row.top, row.right, row.bottom};
        DrawTextW(hdc, text.c_str() + start, static_cast<int>(end - start), &cell,
                  DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        if (tab == std::u16string::npos)
            break;
        SIZE size = {};
        GetTextExtentPoint32W(hdc, text.c_str() + start, static_cast<int>(end - start), &size);
        x = NextTabStop(hwnd, state, x + size.cx);
        start = tab + 1;
    }
}

// An arrow, Page Up, Page Down, Home or End moves the selection of a single-selection list as the user sees it,
// and the list scrolls to show it. Page Down goes to the last row shown whole, or from there a page further;
// Page Up likewise to the first.
void MoveSelection(HWND hwnd, WindowRecord& window, ListBoxState& state, UINT vk)
{
    const int count = static_cast<int>(state.list.items.size());
    if (count == 0 || Multiple(window) || (window.style & LBS_NOSEL) != 0)
        return;
    const LONG height = RowsHeight(hwnd, window, state);
    const int page = state.RowsShown(state.top, height);
    const int current = state.selection;
    int next = current;
    switch (vk) {
    case VK_DOWN: case VK_RIGHT: next = std::min(current + 1, count - 1); break;
    case VK_UP:   case VK_LEFT:  next = std::max(current - 1, 0); break;
    case VK_HOME: next = 0; break;
    case VK_END:  next = count - 1; break;
    case VK_NEXT: {
        const int lastShown = state.top + page - 1;
        next = std::min(current >= state.top && current < lastShown ? lastShown : current + page - 1, count - 1);
        next = std::max(next, 0);
        break;
    }
    case VK_PRIOR:
        next = std::max(current > state.top ? state.top : current - page + 1, 0);
        break;
    default:      return;
    }
    if (next == current)
        return;
    state.selection = state.caret = next;
    window.invalid = true;
    ShowRow(hwnd, window, state, next);
    Notify(hwnd, window, LBN_SELCHANGE);
}

void PaintList(HWND hwnd, HDC hdc, const WindowRecord& window, ListBoxState& state)
{
    RECT rc;
    GetClientRect(hwnd, &rc);
    const HBRUSH brush = PrepareControlDc(hwnd, hdc, WM_CTLCOLORLISTBOX);
    FillRect(hdc, &rc, ReallyEnabled(hwnd) ? brush : GetSysColorBrush(COLOR_BTNFACE));
    SetBkMode(hdc, TRANSPARENT);
    // Rows taken away or a list made lower since: the rows keep within their range.
    state.ScrollTo(state.top, RowsHeight(hwnd, window, state));
    const RowsLayout layout = Layout(hwnd, window, state);
    // A row that shows in part is cut at the rows' edge, not drawn over the bar or the border.
    const int saved = SaveDC(hdc);
    IntersectClipRect(hdc, layout.rows.left, layout.rows.top, layout.rows.right, layout.rows.bottom);
    for (size_t i = static_cast<size_t>(std::max(state.top, 0)); i < state.list.items.size(); ++i) {
        const RECT row = state.RowRect(layout.rows, i);
        if (row.top >= layout.rows.bottom)
            break;
        const bool selected = Multiple(window) ? state.list.items[i].selected : static_cast<int>(i) == state.selection;
        const bool focus = state.focused && static_cast<int>(i) == state.caret;
        if (OwnerDrawn(window)) {
            DrawItemByOwner(hwnd, hdc, ODT_LISTBOX, static_cast<UINT>(i), ODA_DRAWENTIRE,
                            (selected ? ODS_SELECTED : 0) | (focus ? ODS_FOCUS : 0), row, state.list.items[i].data);
            continue;
        }
        if (selected) {
            FillRect(hdc, &row, GetSysColorBrush(COLOR_HIGHLIGHT));
            SetTextColor(hdc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        } else {
            SetControlTextColor(hdc, hwnd, GetSysColor(COLOR_WINDOWTEXT));
        }
        if ((window.style & LBS_USETABSTOPS) != 0) {
            DrawTabbedText(hwnd, hdc, state, state.list.items[i].text, row);
        } else {
            RECT text = row;
            text.left += kTextIndent;
            DrawTextW(hdc, state.list.items[i].text.c_str(), -1, &text,
                      DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_EXPANDTABS);
        }
        if (focus)
            DrawFocusRect(hdc, &row);
    }
    RestoreDC(hdc, saved);
    if (!IsRectEmpty(&layout.bar))
        DrawScrollBar(hdc, layout.bar, /*vertical=*/true, state.BarLook(layout.rows.bottom - layout.rows.top),
                      layout.scrolls && ReallyEnabled(hwnd), /*focused=*/false);
    if (Bordered(window))
        DrawEdge(hdc, &rc, EDGE_SUNKEN, BF_RECT);
}

} // namespace

LRESULT CALLBACK ListBoxProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    std::shared_ptr<WindowRecord> window;
    auto* state = ControlStateOf<ListBoxState>(hwnd, window);
    if (state == nullptr)
        return window != nullptr ? DefWindowProcW(hwnd, msg, wParam, lParam) : 0;
    ItemList& list = state->list;
    const bool multiple = Multiple(*window);
    LRESULT shared = 0;
    if (state->Answer(kCodes, msg, wParam, lParam, shared))
        return shared;
    switch (msg) {
    case WM_CREATE:
        list.sorted = (window->style & LBS_SORT) != 0;
        list.hasStrings = !OwnerDrawn(*window) || (window->style & LBS_HASSTRINGS) != 0;
        state->variableHeight = (window->style & LBS_OWNERDRAWVARIABLE) != 0;
        if ((window->style & LBS_OWNERDRAWFIXED) != 0)
            state->itemHeight = state->Measure(hwnd, 0, 0, state->itemHeight);
        FitWholeRows(hwnd, *window, *state);
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case LB_ADDSTRING:
    case LB_INSERTSTRING: {
        const int at = state->AddFromMessage(hwnd, msg == LB_ADDSTRING, wParam, lParam);
        return at < 0 ? LB_ERR : at;
    }
    case LB_DELETESTRING:
        if (!state->Remove(wParam))
            return LB_ERR;
        state->ScrollTo(state->top, RowsHeight(hwnd, *window, *state));
        window->invalid = true;
        return static_cast<LRESULT>(list.items.size());
    case LB_RESETCONTENT:
        list.items.clear();
        state->selection = -1;
        state->caret = 0;
        state->top = 0;
        window->invalid = true;
        return 0;
    case LB_SETCURSEL:
        if (multiple || (window->style & LBS_NOSEL) != 0)
            return LB_ERR;
        window->invalid = true;
        if (static_cast<int>(wParam) == -1) {
            state->selection = -1;
            return LB_ERR;   // as Windows answers it, although nothing went wrong
        }
        if (!list.Valid(wParam))
            return LB_ERR;
        state->selection = state->caret = static_cast<int>(wParam);
        ShowRow(hwnd, *window, *state, state->selection);
        return static_cast<LRESULT>(wParam);
    case LB_GETCURSEL:
        return multiple ? state->caret : state->selection;
    case LB_SETSEL: {
        if (!multiple)
            return LB_ERR;
        const auto index = static_cast<int>(lParam);
        if (index == -1) {
            for (auto& item : list.items)
                item.selected = wParam != 0;
        } else if (list.Valid(static_cast<WPARAM>(index))) {
            list.items[static_cast<size_t>(index)].selected = wParam != 0;
        } else {
            return LB_ERR;
        }
        window->invalid = true;
        return 0;
    }
    case LB_GETSEL:
        if (!list.Valid(wParam))
            return LB_ERR;
        return multiple ? (list.items[wParam].selected ? 1 : 0) : (state->selection == static_cast<int>(wParam));
    case LB_GETSELCOUNT:
        if (!multiple)
            return LB_ERR;
        return std::count_if(list.items.begin(), list.items.end(), [](const ListItem& item) { return item.selected; });
    case LB_GETSELITEMS: {
        if (!multiple)
            return LB_ERR;
        auto* out = reinterpret_cast<int*>(lParam);
        LRESULT count = 0;
        for (size_t i = 0; out != nullptr && i < list.items.size() && static_cast<WPARAM>(count) < wParam; ++i)
            if (list.items[i].selected)
                out[count++] = static_cast<int>(i);
        return count;
    }
    case LB_SELECTSTRING: {
        if (multiple)
            return LB_ERR;
        const int found = list.Find(static_cast<int>(wParam), reinterpret_cast<const WCHAR*>(lParam), false);
        if (found >= 0) {
            state->selection = state->caret = found;
            ShowRow(hwnd, *window, *state, found);
        }
        window->invalid = true;
        return found;
    }
    case LB_SETITEMHEIGHT:
        if (lParam <= 0 || lParam > 255)
            return LB_ERR;
        if (state->variableHeight && list.Valid(wParam))
            list.items[wParam].height = static_cast<UINT>(lParam);
        else
            state->itemHeight = static_cast<UINT>(lParam);
        window->invalid = true;
        return 0;
    case LB_GETITEMHEIGHT:
        return static_cast<LRESULT>(state->RowHeight(wParam));
    case LB_GETITEMRECT:
        if (!list.Valid(wParam) || lParam == 0)
            return LB_ERR;
        *reinterpret_cast<RECT*>(lParam) = RowRect(hwnd, *window, *state, wParam);
        return 1;
    case LB_GETTOPINDEX:
        return state->top;
    case LB_SETTOPINDEX:
        // The item goes to the top, or the rows scroll as far as they go.
        if (!list.Valid(wParam) && wParam != 0)
            return LB_ERR;
        if (state->ScrollTo(static_cast<int>(wParam), RowsHeight(hwnd, *window, *state)))
            window->invalid = true;
        return 0;
    case LB_SETCARETINDEX:
        if (!list.Valid(wParam))
            return LB_ERR;
        state->caret = static_cast<int>(wParam);
        ShowRow(hwnd, *window, *state, state->caret);
        return 0;
    case LB_GETCARETINDEX:
        return state->caret;
    case LB_SETTABSTOPS: {
        if ((window->style & LBS_USETABSTOPS) == 0)
            return FALSE;
        const auto* stops = reinterpret_cast<const int*>(lParam);
        if (wParam != 0 && stops == nullptr)
            return FALSE;
        state->tabStops.assign(stops, stops + (stops != nullptr ? wParam : 0));
        window->invalid = true;
        return TRUE;
    }
    case WM_KEYDOWN:
        MoveSelection(hwnd, *window, *state, static_cast<UINT>(wParam));
        return 0;
    case WM_VSCROLL: {
        // From the list's own bar: the rows follow it.
        const LONG height = RowsHeight(hwnd, *window, *state);
        if (state->ScrollTo(state->TopAfterScroll(LOWORD(wParam), static_cast<short>(HIWORD(wParam)), height), height))
            window->invalid = true;
        return 0;
    }
    case WM_LBUTTONDOWN: {
        ClickFocus(hwnd);
        // On the bar: its arrows scroll by a row, the channel by a page.
        const RowsLayout layout = Layout(hwnd, *window, *state);
        const POINT at = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        if (IsWindow(hwnd) && layout.scrolls && PtInRect(&layout.bar, at)) {
            const WORD code = ScrollBarCodeAt(layout.bar, /*vertical=*/true,
                                              state->BarLook(layout.rows.bottom - layout.rows.top), at);
            if (code != SB_ENDSCROLL)
                SendMessageW(hwnd, WM_VSCROLL, code, 0);
            if (IsWindow(hwnd))
                SendMessageW(hwnd, WM_VSCROLL, SB_ENDSCROLL, 0);
        }
        return 0;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        // The focus is told without LBS_NOTIFY, which is only for the user's choices.
        state->FocusChanged(hwnd, msg == WM_SETFOCUS, msg == WM_SETFOCUS ? LBN_SETFOCUS : LBN_KILLFOCUS);
        return 0;
    default:
        return ControlDefault(hwnd, msg, wParam, lParam,
                              [hwnd, window, state](HDC hdc) { PaintList(hwnd, hdc, *window, *state); });
    }
}

} // namespace platform
