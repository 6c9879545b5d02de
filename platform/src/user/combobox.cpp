// combobox.cpp - the combo box class: a selection field over a drop-down list (CBS_DROPDOWNLIST, and
// CBS_DROPDOWN whose field holds free text), sorted or not, owner-drawn or not. Setting the selection by
// message tells the parent nothing; a user's pick from the list sends CBN_DROPDOWN, CBN_SELCHANGE,
// CBN_SELENDOK and CBN_CLOSEUP, after the click has brought the focus. A click on the arrow drops the list down
// (CBN_DROPDOWN first, so the parent may fill it) as a popup of the "ComboLBox" class below the field, as wide
// as the combo box and as high as it was made less its field, cut to whole rows and to the items; its rows
// scroll to show the selection, with a scroll bar when they do not all show.
#include "user/control_paint.h"
#include "user/controls.h"
#include "user/item_list.h"
#include "common/text_util.h"

namespace platform {
namespace {

constexpr UINT kDefaultItemHeight = 15;

constexpr LONG kFieldEdges = 6;     // the field's sunken edge and margin, above and below its item
constexpr int kTextIndent = 2;       // pixels before a dropped row's text
constexpr LONG kListFrame = 2;       // the dropped list's border, above and below its rows

struct ComboState : ItemListControl {
    bool dropped = false;
    HWND droppedList = nullptr;   // the list's popup while it is dropped down by the user
    UINT fieldHeight = kDefaultItemHeight;
    size_t limit = 0;

    ComboState() : ItemListControl(ODT_COMBOBOX, kDefaultItemHeight) {}
    bool UserPick(HWND hwnd, int index) override;
    HWND UserDropDown(HWND hwnd) override;
    bool UserCloseUp(HWND hwnd) override;
};

// The dropped list's window knows its combo box.
struct DroppedListState : ControlState {
    HWND combo = nullptr;
};

constexpr ItemListControl::Codes kCodes = {CB_GETITEMDATA, CB_SETITEMDATA,      CB_GETLBTEXT, CB_GETLBTEXTLEN,
                                           CB_FINDSTRING,  CB_FINDSTRINGEXACT, CB_GETCOUNT};

bool OwnerDrawn(const WindowRecord& window)
{
    return (window.style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0;
}

// The field shows the selected item's text.
void Select(WindowRecord& window, ComboState& state, int index)
{
    state.selection = index;
    if ((window.style & 3) == CBS_DROPDOWNLIST || state.list.Valid(static_cast<WPARAM>(index)))
        window.text = state.list.Valid(static_cast<WPARAM>(index)) && state.list.hasStrings
                          ? state.list.items[static_cast<size_t>(index)].text
                          : std::u16string();
    window.invalid = true;
}

LONG FieldHeight(const ComboState& state)
{
    return static_cast<LONG>(state.fieldHeight) + kFieldEdges;
}

// Where the list drops, on the screen: below the field, or above it when it would pass the screen's bottom.
RECT DroppedListRect(HWND hwnd, const WindowRecord& window, const ComboState& state)
{
    RECT combo;
    GetWindowRect(hwnd, &combo);
    const LONG room = std::max<LONG>(window.rect.bottom - window.rect.top - FieldHeight(state) - kListFrame,
                                     static_cast<LONG>(state.RowHeight(0)));
    LONG rows = 0;
    for (size_t i = 0; i < state.list.items.size(); ++i) {
        const LONG row = static_cast<LONG>(state.RowHeight(i));
        if (rows > 0 && rows + row > room)
            break;
        rows += row;
    }
    rows = std::max(rows, static_cast<LONG>(state.itemHeight));
    const LONG top = combo.top + FieldHeight(state);
    if (top + rows + kListFrame > kScreenHeight && combo.top - rows - kListFrame >= 0)
        return {combo.left, combo.top - rows - kListFrame, combo.right, combo.top};
    return {combo.left, top, combo.right, top + rows + kListFrame};
}

void CloseDroppedList(ComboState& state)
{
    const HWND list = state.droppedList;
    state.droppedList = nullptr;
    state.dropped = false;
    if (list != nullptr)
        DestroyWindow(list);
}

bool ComboState::UserPick(HWND hwnd, int index)
{
    if (!list.Valid(static_cast<WPARAM>(index)))
        return false;
    const bool open = droppedList != nullptr;
    if (!open && !ClickFocus(hwnd))
        return IsWindow(hwnd) != FALSE;   // the click went to whoever kept the focus
    const auto window = FindWindowRecord(hwnd);
    if (!open) {
        dropped = true;
        NotifyCommand(hwnd, CBN_DROPDOWN);
        if (!IsWindow(hwnd))
            return true;
    }
    Select(*window, *this, index);
    NotifyCommand(hwnd, CBN_SELCHANGE);
    if (IsWindow(hwnd))
        NotifyCommand(hwnd, CBN_SELENDOK);
    if (!IsWindow(hwnd))
        return true;
    CloseDroppedList(*this);
    NotifyCommand(hwnd, CBN_CLOSEUP);
    return true;
}

HWND ComboState::UserDropDown(HWND hwnd)
{
    const auto window = FindWindowRecord(hwnd);
    if (window == nullptr || (window->style & 3) == CBS_SIMPLE)
        return nullptr;   // a simple combo box's list always shows
    if (droppedList != nullptr)
        return droppedList;
    if (!ClickFocus(hwnd))
        return nullptr;
    dropped = true;
    NotifyCommand(hwnd, CBN_DROPDOWN);
    // The parent may have changed the items as the list drops, or destroyed the combo box.
    auto* state = IsWindow(hwnd) ? window->Control<ComboState>() : nullptr;
    if (state == nullptr || !state->dropped)
        return nullptr;
    const RECT at = DroppedListRect(hwnd, *window, *state);
    // The rows start where they were left, kept within the items, and move to show the selection.
    const LONG rowsHeight = at.bottom - at.top - kListFrame;
    state->ScrollTo(state->top, rowsHeight);
    state->ScrollIntoView(state->selection, rowsHeight);
    const HWND list = CreateWindowExW(WS_EX_TOOLWINDOW, u"ComboLBox", u"", WS_POPUP | WS_BORDER, at.left, at.top,
                                      at.right - at.left, at.bottom - at.top, TopLevelOf(hwnd), nullptr, nullptr,
                                      nullptr);
    std::shared_ptr<WindowRecord> listWindow;
    auto* listState = list != nullptr ? ControlStateOf<DroppedListState>(list, listWindow) : nullptr;
    if (listState == nullptr) {
        state->dropped = false;
        return nullptr;
    }
    listState->combo = hwnd;
    state->droppedList = list;
    ShowWindow(list, SW_SHOWNA);
    window->invalid = true;
    return list;
}

bool ComboState::UserCloseUp(HWND hwnd)
{
    if (droppedList == nullptr)
        return false;
    CloseDroppedList(*this);
    if (const auto window = FindWindowRecord(hwnd))
        window->invalid = true;
    NotifyCommand(hwnd, CBN_CLOSEUP);
    return true;
}

// The dropped list's rows, the selection highlighted, in the combo box's font and colours; owner-drawn rows are
// drawn by the combo box's owner.
void PaintDroppedList(HWND hwnd, HDC hdc, HWND combo)
{
    const auto comboWindow = FindWindowRecord(combo);
    auto* state = comboWindow != nullptr ? comboWindow->Control<ComboState>() : nullptr;
    if (state == nullptr)
        return;
    RECT rc;
    GetClientRect(hwnd, &rc);
    const HBRUSH brush = PrepareControlDc(combo, hdc, WM_CTLCOLORLISTBOX);
    FillRect(hdc, &rc, brush);
    SetBkMode(hdc, TRANSPARENT);
    const RowsLayout layout = state->LayOutRows(rc, (comboWindow->style & WS_VSCROLL) != 0,
                                                (comboWindow->style & CBS_DISABLENOSCROLL) != 0);
    const int saved = SaveDC(hdc);
    IntersectClipRect(hdc, layout.rows.left, layout.rows.top, layout.rows.right, layout.rows.bottom);
    for (size_t i = static_cast<size_t>(std::max(state->top, 0)); i < state->list.items.size(); ++i) {
        const RECT row = state->RowRect(layout.rows, i);
        if (row.top >= layout.rows.bottom)
            break;
        const bool selected = static_cast<int>(i) == state->selection;
        if (OwnerDrawn(*comboWindow)) {
            DrawItemByOwner(combo, hdc, ODT_COMBOBOX, static_cast<UINT>(i), ODA_DRAWENTIRE,
                            selected ? ODS_SELECTED : 0, row, state->list.items[i].data);
            continue;
        }
        if (selected) {
            FillRect(hdc, &row, GetSysColorBrush(COLOR_HIGHLIGHT));
            SetTextColor(hdc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        } else {
            SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
        }
        RECT text = row;
        text.left += kTextIndent;
        DrawTextW(hdc, state->list.items[i].text.c_str(), -1, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }
    RestoreDC(hdc, saved);
    if (!IsRectEmpty(&layout.bar))
        DrawScrollBar(hdc, layout.bar, /*vertical=*/true, state->BarLook(layout.rows.bottom - layout.rows.top),
                      layout.scrolls, /*focused=*/false);
}

void PaintCombo(HWND hwnd, HDC hdc, const WindowRecord& window, const ComboState& state)
{
    RECT rc;
    GetClientRect(hwnd, &rc);
    rc.bottom = std::min<LONG>(rc.bottom, FieldHeight(state));
    const HBRUSH brush = PrepareControlDc(hwnd, hdc, WM_CTLCOLOREDIT);
    FillRect(hdc, &rc, ReallyEnabled(hwnd) ? brush : GetSysColorBrush(COLOR_BTNFACE));
    RECT edge = rc;
    DrawEdge(hdc, &edge, EDGE_SUNKEN, BF_RECT);
    RECT button = {rc.right - 18, rc.top + 2, rc.right - 2, rc.bottom - 2};
    FillRect(hdc, &button, GetSysColorBrush(COLOR_BTNFACE));
    DrawEdge(hdc, &button, EDGE_RAISED, BF_RECT);
    // The arrow: a small triangle pointing down.
    const LONG cx = (button.left + button.right) / 2;
    const LONG cy = (button.top + button.bottom) / 2;
    const POINT arrow[] = {{cx - 3, cy - 1}, {cx + 4, cy - 1}, {cx, cy + 3}};
    const HGDIOBJ oldBrush = SelectObject(hdc, GetSysColorBrush(ReallyEnabled(hwnd) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    const HGDIOBJ oldPen = SelectObject(hdc, GetStockObject(NULL_PEN));
    Polygon(hdc, arrow, 3);
    SelectObject(hdc, oldPen);
    SelectObject(hdc, oldBrush);
    RECT field = {rc.left + 3, rc.top + 3, button.left - 1, rc.bottom - 3};
    if (OwnerDrawn(window)) {
        const bool valid = state.list.Valid(static_cast<WPARAM>(state.selection));
        const UINT itemState = ODS_COMBOBOXEDIT | (state.focused ? ODS_SELECTED | ODS_FOCUS : 0);
        DrawItemByOwner(hwnd, hdc, ODT_COMBOBOX, static_cast<UINT>(state.selection), ODA_DRAWENTIRE, itemState, field,
                        valid ? state.list.items[static_cast<size_t>(state.selection)].data : 0);
        return;
    }
    if (state.focused && (window.style & 3) == CBS_DROPDOWNLIST) {
        FillRect(hdc, &field, GetSysColorBrush(COLOR_HIGHLIGHT));
        SetTextColor(hdc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    } else {
        SetControlTextColor(hdc, hwnd, GetSysColor(COLOR_WINDOWTEXT));
    }
    SetBkMode(hdc, TRANSPARENT);
    field.left += 1;
    DrawTextW(hdc, window.text.c_str(), -1, &field, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

} // namespace

LRESULT CALLBACK ComboBoxProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    std::shared_ptr<WindowRecord> window;
    auto* state = ControlStateOf<ComboState>(hwnd, window);
    if (state == nullptr)
        return window != nullptr ? DefWindowProcW(hwnd, msg, wParam, lParam) : 0;
    ItemList& list = state->list;
    LRESULT shared = 0;
    if (state->Answer(kCodes, msg, wParam, lParam, shared))
        return shared;
    switch (msg) {
    case WM_CREATE:
        list.sorted = (window->style & CBS_SORT) != 0;
        list.hasStrings = !OwnerDrawn(*window) || (window->style & CBS_HASSTRINGS) != 0;
        state->variableHeight = (window->style & CBS_OWNERDRAWVARIABLE) != 0;
        if (OwnerDrawn(*window)) {
            // The owner says how high the selection field and the list's items are.
            state->fieldHeight = state->Measure(hwnd, static_cast<UINT>(-1), 0, state->fieldHeight);
            if ((window->style & CBS_OWNERDRAWFIXED) != 0)
                state->itemHeight = state->Measure(hwnd, 0, 0, state->itemHeight);
        }
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTCHARS | DLGC_WANTARROWS;
    case CB_ADDSTRING:
    case CB_INSERTSTRING: {
        const int at = state->AddFromMessage(hwnd, msg == CB_ADDSTRING, wParam, lParam);
        return at < 0 ? CB_ERR : at;
    }
    case CB_DELETESTRING: {
        const bool selected = state->selection == static_cast<int>(wParam);
        if (!state->Remove(wParam))
            return CB_ERR;
        if (selected)
            Select(*window, *state, -1);
        return static_cast<LRESULT>(list.items.size());
    }
    case CB_RESETCONTENT:
        list.items.clear();
        Select(*window, *state, -1);
        return CB_OKAY;
    case CB_GETCURSEL:
        return state->selection;
    case CB_SETCURSEL:
        // Out of range (or -1) clears the selection and answers CB_ERR.
        if (!list.Valid(wParam)) {
            Select(*window, *state, -1);
            return CB_ERR;
        }
        Select(*window, *state, static_cast<int>(wParam));
        return static_cast<LRESULT>(wParam);
    case CB_SELECTSTRING: {
        const int found = list.Find(static_cast<int>(wParam), reinterpret_cast<const WCHAR*>(lParam), false);
        if (found < 0)
            return CB_ERR;
        Select(*window, *state, found);
        return found;
    }
    case CB_SETITEMHEIGHT:
        if (static_cast<int>(wParam) == -1)
            state->fieldHeight = static_cast<UINT>(lParam);
        else if (state->variableHeight && list.Valid(wParam))
            list.items[wParam].height = static_cast<UINT>(lParam);
        else
            state->itemHeight = static_cast<UINT>(lParam);
        window->invalid = true;
        return 0;
    case CB_GETITEMHEIGHT:
        if (static_cast<int>(wParam) == -1)
            return state->fieldHeight;
        if (state->variableHeight && list.Valid(wParam))
            return list.items[wParam].height;
        return state->itemHeight;
    case CB_SHOWDROPDOWN:
        state->dropped = wParam != 0;
        return TRUE;
    case CB_GETDROPPEDSTATE:
        return state->dropped ? TRUE : FALSE;
    case CB_GETTOPINDEX:
        return state->top;
    case CB_SETTOPINDEX: {
        // The item goes to the top of the list, or the rows scroll as far as they go when it drops.
        if (!list.Valid(wParam))
            return CB_ERR;
        const RECT at = DroppedListRect(hwnd, *window, *state);
        state->ScrollTo(static_cast<int>(wParam), at.bottom - at.top - kListFrame);
        if (state->droppedList != nullptr)
            if (const auto dropped = FindWindowRecord(state->droppedList))
                dropped->invalid = true;
        return 0;
    }
    case CB_LIMITTEXT:
        state->limit = wParam;
        return TRUE;
    case WM_LBUTTONDOWN:
        ClickFocus(hwnd);
        return 0;
    case WM_KEYDOWN: {
        // Arrows move the selection as the user sees it: the parent hears CBN_SELCHANGE.
        const int count = static_cast<int>(list.items.size());
        int next = state->selection;
        if (wParam == VK_DOWN)
            next = std::min(next + 1, count - 1);
        else if (wParam == VK_UP)
            next = std::max(next - 1, 0);
        else
            return 0;
        if (count > 0 && next != state->selection) {
            Select(*window, *state, next);
            NotifyCommand(hwnd, CBN_SELCHANGE);
        }
        return 0;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        state->FocusChanged(hwnd, msg == WM_SETFOCUS, msg == WM_SETFOCUS ? CBN_SETFOCUS : CBN_KILLFOCUS);
        return 0;
    case WM_DESTROY:
        // The dropped list goes with its combo box.
        CloseDroppedList(*state);
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    default:
        return ControlDefault(hwnd, msg, wParam, lParam,
                              [hwnd, window, state](HDC hdc) { PaintCombo(hwnd, hdc, *window, *state); });
    }
}

LRESULT CALLBACK DroppedListProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    std::shared_ptr<WindowRecord> window;
    auto* state = ControlStateOf<DroppedListState>(hwnd, window);
    if (state == nullptr)
        return window != nullptr ? DefWindowProcW(hwnd, msg, wParam, lParam) : 0;
    const HWND combo = state->combo;
    switch (msg) {
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;   // the dialog keeps its activation and the combo box the focus
    default:
        return ControlDefault(hwnd, msg, wParam, lParam, [hwnd, combo](HDC hdc) { PaintDroppedList(hwnd, hdc, combo); });
    }
}

} // namespace platform
