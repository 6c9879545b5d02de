// menus.cpp - menus and popup menus. TrackPopupMenu is a modal loop the user's script answers ("menu ID",
// ID being the control, or the dialog's template, the menu is shown for, with "command ID" or "dismiss"):
// the owner hears WM_ENTERMENULOOP, WM_INITMENUPOPUP, the measuring and drawing of owner-drawn items as the menu
// is shown in its window (of the system's menu class, whose picture a host can take), then WM_UNINITMENUPOPUP
// and WM_EXITMENULOOP; the chosen command is posted to it as WM_COMMAND (or, with
// TPM_RETURNCMD, answered). A "click ID" step is the user clicking a control of the owner's window while the
// menu is open: the menu closes without a command, and the click reaches the control once it is gone, as a
// mouse activation and a button press posted to it. Every menu shown is recorded with its items.
#include "user/controls.h"
#include "user/dialog_manager.h"
#include "user/painting.h"
#include "user/user_script.h"
#include "common/handles.h"
#include "common/text_util.h"
#include "common/world_state.h"

#include <algorithm>
#include <cstdlib>

namespace platform {
namespace {

struct MenuItem {
    UINT flags = 0;          // MF_ state and kind bits
    UINT_PTR id = 0;         // the command, or the sub-menu of MF_POPUP
    std::u16string text;
    ULONG_PTR data = 0;      // an owner-drawn item's data (its "text" argument)
};

struct MenuRecord {
    std::vector<MenuItem> items;
    bool popup = false;
};

HandleTable<MenuRecord>& TheMenus()
{
    static auto* menus = new HandleTable<MenuRecord>(kMenuHandleBase);
    return *menus;
}

const bool kForgetsMenusWithTheWorld = (OnWorldReset([] { TheMenus().Clear(); }), true);

std::shared_ptr<MenuRecord> MenuOrFail(HMENU menu)
{
    auto record = TheMenus().Find(menu);
    if (record == nullptr)
        SetLastError(ERROR_INVALID_MENU_HANDLE);
    return record;
}

// The item named by position (MF_BYPOSITION) or by command, searching sub-menus for a command; null when none.
MenuItem* FindItem(MenuRecord& menu, UINT which, UINT flags, int depth = 0)
{
    if ((flags & MF_BYPOSITION) != 0)
        return which < menu.items.size() ? &menu.items[which] : nullptr;
    for (MenuItem& item : menu.items) {
        if ((item.flags & MF_POPUP) == 0 && item.id == which)
            return &item;
        if ((item.flags & MF_POPUP) != 0 && depth < 8)
            if (const auto sub = TheMenus().Find(reinterpret_cast<HMENU>(item.id)))
                if (MenuItem* found = FindItem(*sub, which, flags & ~MF_BYPOSITION, depth + 1))
                    return found;
    }
    return nullptr;
}

MenuItem MakeItem(UINT flags, UINT_PTR id, LPCWSTR text)
{
    MenuItem item;
    item.flags = flags & ~MF_BYPOSITION;
    item.id = id;
    if ((flags & MF_OWNERDRAW) != 0)
        item.data = reinterpret_cast<ULONG_PTR>(text);
    else if ((flags & (MF_SEPARATOR | MF_BITMAP)) == 0)
        item.text = View(text);
    return item;
}

// How the record and the script name the window a menu is shown for: its control id, or its dialog's template.
UINT MenuKey(HWND owner)
{
    if (const DialogState* dialog = DialogStateOf(owner); dialog != nullptr && dialog->templateId != 0)
        return dialog->templateId;
    return static_cast<UINT>(GetDlgCtrlID(owner));
}

std::string RecordLine(UINT key, const MenuRecord& menu)
{
    std::string line = "menu " + std::to_string(key) + ":";
    for (const MenuItem& item : menu.items) {
        if ((item.flags & MF_SEPARATOR) != 0) {
            line += " -";
            continue;
        }
        line += " " + ((item.flags & MF_POPUP) != 0 ? std::string("popup") : std::to_string(item.id)) + " " +
                QuoteText(item.text);
        if ((item.flags & (MF_GRAYED | MF_DISABLED)) != 0)
            line += " grey";
        if ((item.flags & MF_CHECKED) != 0)
            line += " checked";
    }
    return line;
}

// The window a popup menu is shown in: the menu, the window it is shown for (whose procedure measures and draws
// the owner-drawn items) and each item's place, top to bottom.
struct MenuWindowState : ControlState {
    HMENU menu = nullptr;
    HWND owner = nullptr;
    std::vector<RECT> items;   // by position, in the window's client area
};

constexpr LONG kMenuBorder = 3;
constexpr LONG kSeparatorHeight = 8;
constexpr LONG kTextItemHeight = 18;
constexpr LONG kCheckColumn = 20;   // the left column a check mark stands in, before an item's text

// An item's text without the ampersands that mark its access key ("&&" keeps one).
std::u16string VisibleText(const std::u16string& text)
{
    std::u16string shown;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        shown.push_back(text[i]);
    }
    return shown;
}

// Each item's size: a separator's, a text's in the menu font, and what the owner answers for an owner-drawn
// item (WM_MEASUREITEM, sent as the menu is laid out).
std::vector<SIZE> MeasureItems(const MenuRecord& menu, HWND owner)
{
    std::vector<SIZE> sizes;
    const HDC screen = GetDC(nullptr);
    SelectObject(screen, DefaultDialogFont());
    for (const MenuItem& item : menu.items) {
        SIZE size = {0, kSeparatorHeight};
        if ((item.flags & MF_OWNERDRAW) != 0) {
            MEASUREITEMSTRUCT mis = {ODT_MENU, 0, static_cast<UINT>(item.id), 0, 16, item.data};
            SendMessageW(owner, WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&mis));
            size = {static_cast<LONG>(mis.itemWidth), static_cast<LONG>(mis.itemHeight)};
        } else if ((item.flags & MF_SEPARATOR) == 0) {
            const std::u16string text = VisibleText(item.text);
            GetTextExtentPoint32W(screen, text.c_str(), static_cast<int>(text.size()), &size);
            size.cx += 2 * kCheckColumn;
            size.cy = std::max(size.cy + 4, kTextItemHeight);
        }
        sizes.push_back(size);
    }
    ReleaseDC(nullptr, screen);
    return sizes;
}

// Makes the menu's window at the point TrackPopupMenu was given, placed by its alignment flags, and lays its
// items out; null when the window cannot be made.
HWND MakeMenuWindow(HMENU hMenu, const MenuRecord& menu, HWND owner, POINT at, UINT flags)
{
    const std::vector<SIZE> sizes = MeasureItems(menu, owner);
    LONG width = 0;
    LONG height = 0;
    for (const SIZE& size : sizes) {
        width = std::max(width, size.cx);
        height += size.cy;
    }
    width += 2 * kMenuBorder;
    height += 2 * kMenuBorder;
    const LONG x = (flags & TPM_CENTERALIGN) != 0 ? at.x - width / 2 : (flags & TPM_RIGHTALIGN) != 0 ? at.x - width : at.x;
    const LONG y = (flags & TPM_VCENTERALIGN) != 0   ? at.y - height / 2
                   : (flags & TPM_BOTTOMALIGN) != 0 ? at.y - height
                                                    : at.y;
    const HWND window = CreateWindowExW(WS_EX_TOOLWINDOW, u"#32768", u"", WS_POPUP | WS_BORDER, std::max(0L, x),
                                        std::max(0L, y), width, height, owner, nullptr, nullptr, nullptr);
    std::shared_ptr<WindowRecord> record;
    auto* state = window != nullptr ? ControlStateOf<MenuWindowState>(window, record) : nullptr;
    if (state == nullptr)
        return window;
    state->menu = hMenu;
    state->owner = owner;
    LONG top = kMenuBorder;
    for (const SIZE& size : sizes) {
        state->items.push_back({kMenuBorder, top, width - kMenuBorder, top + size.cy});
        top += size.cy;
    }
    return window;
}

// Paints the menu: each owner-drawn item by its owner (WM_DRAWITEM, naming the menu as the item's window),
// each text item in the menu's colours, grey when it is, with a mark when checked, and each separator as a line.
void PaintMenuWindow(HWND hwnd, HDC hdc, const MenuWindowState& state)
{
    const auto menu = TheMenus().Find(state.menu);
    if (menu == nullptr)
        return;
    SelectObject(hdc, DefaultDialogFont());
    SetBkMode(hdc, TRANSPARENT);
    for (size_t i = 0; i < menu->items.size() && i < state.items.size(); ++i) {
        const MenuItem& item = menu->items[i];
        RECT rc = state.items[i];
        const bool grey = (item.flags & (MF_GRAYED | MF_DISABLED)) != 0;
        if ((item.flags & MF_OWNERDRAW) != 0) {
            DRAWITEMSTRUCT dis = {};
            dis.CtlType = ODT_MENU;
            dis.itemID = static_cast<UINT>(item.id);
            dis.itemAction = ODA_DRAWENTIRE;
            // A grayed item is drawn grey, a disabled one as disabled: the owner is told which.
            dis.itemState = ((item.flags & MF_GRAYED) != 0 ? ODS_GRAYED : 0) |
                            ((item.flags & MF_DISABLED) != 0 ? ODS_DISABLED : 0) |
                            ((item.flags & MF_CHECKED) != 0 ? ODS_CHECKED : 0);
            dis.hwndItem = reinterpret_cast<HWND>(state.menu);
            dis.hDC = hdc;
            dis.rcItem = rc;
            dis.itemData = item.data;
            SendMessageW(state.owner, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&dis));
            continue;
        }
        if ((item.flags & MF_SEPARATOR) != 0) {
            const LONG middle = (rc.top + rc.bottom) / 2;
            RECT line = {rc.left + 2, middle, rc.right - 2, middle + 1};
            FillRect(hdc, &line, GetSysColorBrush(COLOR_GRAYTEXT));
            continue;
        }
        SetTextColor(hdc, GetSysColor(grey ? COLOR_GRAYTEXT : COLOR_MENUTEXT));
        if ((item.flags & MF_CHECKED) != 0) {
            RECT mark = {rc.left + 6, (rc.top + rc.bottom) / 2 - 3, rc.left + 12, (rc.top + rc.bottom) / 2 + 3};
            FillRect(hdc, &mark, GetSysColorBrush(grey ? COLOR_GRAYTEXT : COLOR_MENUTEXT));
        }
        rc.left += kCheckColumn;
        DrawTextW(hdc, item.text.c_str(), static_cast<int>(item.text.size()), &rc, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
    (void)hwnd;
}

// The click that closed a menu, as it reaches the control under it afterwards: the cursor over the control's
// middle, then the mouse activation and the button press, in the order Windows sends them.
void PostClickAfterMenu(HWND control)
{
    RECT client;
    GetClientRect(control, &client);
    POINT middle = {client.right / 2, client.bottom / 2};
    POINT screen = middle;
    ClientToScreen(control, &screen);
    SetCursorPos(screen.x, screen.y);
    const LPARAM at = MAKELPARAM(middle.x, middle.y);
    PostMessageW(control, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(TopLevelOf(control)),
                 MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN));
    PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(control, WM_LBUTTONUP, 0, at);
}

} // namespace
} // namespace platform

using namespace platform;

HMENU WINAPI CreateMenu(void)
{
    return TheMenus().Add<HMENU>(std::make_shared<MenuRecord>());
}

HMENU WINAPI CreatePopupMenu(void)
{
    auto menu = std::make_shared<MenuRecord>();
    menu->popup = true;
    return TheMenus().Add<HMENU>(std::move(menu));
}

BOOL WINAPI DestroyMenu(HMENU hMenu)
{
    const auto menu = TheMenus().Remove(hMenu);
    if (menu == nullptr) {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
        return FALSE;
    }
    // Its sub-menus go with it.
    for (const MenuItem& item : menu->items)
        if ((item.flags & MF_POPUP) != 0)
            DestroyMenu(reinterpret_cast<HMENU>(item.id));
    return TRUE;
}

BOOL WINAPI AppendMenuW(HMENU hMenu, UINT uFlags, UINT_PTR uIDNewItem, LPCWSTR lpNewItem)
{
    const auto menu = MenuOrFail(hMenu);
    if (menu == nullptr)
        return FALSE;
    menu->items.push_back(MakeItem(uFlags, uIDNewItem, lpNewItem));
    return TRUE;
}

BOOL WINAPI InsertMenuW(HMENU hMenu, UINT uPosition, UINT uFlags, UINT_PTR uIDNewItem, LPCWSTR lpNewItem)
{
    const auto menu = MenuOrFail(hMenu);
    if (menu == nullptr)
        return FALSE;
    size_t at = menu->items.size();
    if ((uFlags & MF_BYPOSITION) != 0) {
        at = std::min<size_t>(uPosition, menu->items.size());   // past the end: appended
    } else {
        const MenuItem* before = FindItem(*menu, uPosition, MF_BYCOMMAND);
        if (before == nullptr || before < menu->items.data() || before >= menu->items.data() + menu->items.size()) {
            SetLastError(ERROR_MENU_ITEM_NOT_FOUND);
            return FALSE;
        }
        at = static_cast<size_t>(before - menu->items.data());
    }
    menu->items.insert(menu->items.begin() + static_cast<std::ptrdiff_t>(at), MakeItem(uFlags, uIDNewItem, lpNewItem));
    return TRUE;
}

BOOL WINAPI DeleteMenu(HMENU hMenu, UINT uPosition, UINT uFlags)
{
    const auto menu = MenuOrFail(hMenu);
    if (menu == nullptr)
        return FALSE;
    const MenuItem* item = FindItem(*menu, uPosition, uFlags);
    if (item == nullptr || item < menu->items.data() || item >= menu->items.data() + menu->items.size()) {
        SetLastError(ERROR_MENU_ITEM_NOT_FOUND);
        return FALSE;
    }
    const MenuItem gone = *item;
    menu->items.erase(menu->items.begin() + (item - menu->items.data()));
    if ((gone.flags & MF_POPUP) != 0)
        DestroyMenu(reinterpret_cast<HMENU>(gone.id));
    return TRUE;
}

DWORD WINAPI CheckMenuItem(HMENU hMenu, UINT uIDCheckItem, UINT uCheck)
{
    const auto menu = MenuOrFail(hMenu);
    MenuItem* item = menu != nullptr ? FindItem(*menu, uIDCheckItem, uCheck) : nullptr;
    if (item == nullptr)
        return static_cast<DWORD>(-1);
    const DWORD old = item->flags & MF_CHECKED;
    item->flags = (item->flags & ~MF_CHECKED) | (uCheck & MF_CHECKED);
    return old;
}

BOOL WINAPI EnableMenuItem(HMENU hMenu, UINT uIDEnableItem, UINT uEnable)
{
    const auto menu = MenuOrFail(hMenu);
    MenuItem* item = menu != nullptr ? FindItem(*menu, uIDEnableItem, uEnable) : nullptr;
    if (item == nullptr)
        return -1;
    const UINT old = item->flags & (MF_GRAYED | MF_DISABLED);
    item->flags = (item->flags & ~(MF_GRAYED | MF_DISABLED)) | (uEnable & (MF_GRAYED | MF_DISABLED));
    return static_cast<BOOL>(old);
}

int WINAPI GetMenuItemCount(HMENU hMenu)
{
    const auto menu = MenuOrFail(hMenu);
    return menu != nullptr ? static_cast<int>(menu->items.size()) : -1;
}

UINT WINAPI GetMenuItemID(HMENU hMenu, int nPos)
{
    const auto menu = MenuOrFail(hMenu);
    if (menu == nullptr || nPos < 0 || static_cast<size_t>(nPos) >= menu->items.size() ||
        (menu->items[static_cast<size_t>(nPos)].flags & MF_POPUP) != 0)
        return static_cast<UINT>(-1);
    return static_cast<UINT>(menu->items[static_cast<size_t>(nPos)].id);
}

UINT WINAPI GetMenuState(HMENU hMenu, UINT uId, UINT uFlags)
{
    const auto menu = MenuOrFail(hMenu);
    const MenuItem* item = menu != nullptr ? FindItem(*menu, uId, uFlags) : nullptr;
    if (item == nullptr)
        return static_cast<UINT>(-1);
    if ((item->flags & MF_POPUP) != 0) {
        // A sub-menu: its item count in the high byte, its flags in the low one.
        const int count = GetMenuItemCount(reinterpret_cast<HMENU>(item->id));
        return (static_cast<UINT>(std::max(count, 0)) << 8) | (item->flags & 0xFF);
    }
    return item->flags & 0xFFFF;
}

int WINAPI GetMenuStringW(HMENU hMenu, UINT uIDItem, LPWSTR lpString, int cchMax, UINT flags)
{
    const auto menu = MenuOrFail(hMenu);
    const MenuItem* item = menu != nullptr ? FindItem(*menu, uIDItem, flags) : nullptr;
    if (item == nullptr)
        return 0;
    if (lpString == nullptr || cchMax <= 0)
        return static_cast<int>(item->text.size());
    const size_t n = std::min(item->text.size(), static_cast<size_t>(cchMax) - 1);
    std::copy_n(item->text.data(), n, lpString);
    lpString[n] = u'\0';
    return static_cast<int>(n);
}

HMENU WINAPI GetSubMenu(HMENU hMenu, int nPos)
{
    const auto menu = TheMenus().Find(hMenu);
    if (menu == nullptr || nPos < 0 || static_cast<size_t>(nPos) >= menu->items.size() ||
        (menu->items[static_cast<size_t>(nPos)].flags & MF_POPUP) == 0)
        return nullptr;
    return reinterpret_cast<HMENU>(menu->items[static_cast<size_t>(nPos)].id);
}

BOOL WINAPI TrackPopupMenu(HMENU hMenu, UINT uFlags, int x, int y, int, HWND hWnd, const RECT*)
{
    const auto menu = MenuOrFail(hMenu);
    if (menu == nullptr)
        return FALSE;
    if (WindowOrFail(hWnd) == nullptr)
        return FALSE;
    const UINT key = MenuKey(hWnd);
    RecordShown(RecordLine(key, *menu));
    const bool notify = (uFlags & TPM_NONOTIFY) == 0;
    if (notify) {
        SendMessageW(hWnd, WM_ENTERMENULOOP, TRUE, 0);
        SendMessageW(hWnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hMenu), MAKELPARAM(0, FALSE));
    }
    // The menu is shown in a window of its own, painted at once: the owner measures and draws its owner-drawn
    // items as it appears.
    const HWND window = IsWindow(hWnd) ? MakeMenuWindow(hMenu, *menu, hWnd, {x, y}, uFlags) : nullptr;
    if (window != nullptr) {
        ShowWindow(window, SW_SHOWNOACTIVATE);
        UpdateWindow(window);
    }
    bool expected = false;
    ScriptFrame* frame = OpenScriptFrame(ShownKind::Menu, Utf8ToUtf16(std::to_string(key)), nullptr, expected);
    if (window != nullptr)
        NotifyWindowShown(window, "menu " + std::to_string(key));
    bool done = false;
    UINT chosen = 0;
    HWND clicked = nullptr;
    RunModalLoop(
        frame, expected, "menu " + std::to_string(key), [&] { return done; }, [&] { done = true; },
        [&](const ScriptNode& step, std::string& reason) {
            if (step.verb == "dismiss") {
                done = true;
                return true;
            }
            const long id = std::strtol(Utf16ToUtf8(step.args[0]).c_str(), nullptr, 0);
            if (step.verb == "click") {
                const HWND control = GetDlgItem(hWnd, static_cast<int>(id));
                if (control == nullptr || !IsWindowVisible(control) || !IsWindowEnabled(control)) {
                    reason = "no control " + std::to_string(id) + " to click beside the menu";
                    return false;
                }
                clicked = control;
                done = true;
                return true;
            }
            const auto now = TheMenus().Find(hMenu);
            const MenuItem* item = now != nullptr ? FindItem(*now, static_cast<UINT>(id), MF_BYCOMMAND) : nullptr;
            if (item == nullptr || (item->flags & (MF_SEPARATOR | MF_POPUP)) != 0) {
                reason = "no command " + std::to_string(id) + " in the menu";
                return false;
            }
            if ((item->flags & (MF_GRAYED | MF_DISABLED)) != 0) {
                reason = "command " + std::to_string(id) + " is grey";
                return false;
            }
            chosen = static_cast<UINT>(id);
            done = true;
            return true;
        });
    CloseScriptFrame(frame);
    if (window != nullptr && IsWindow(window))
        DestroyWindow(window);
    if (notify && IsWindow(hWnd)) {
        SendMessageW(hWnd, WM_UNINITMENUPOPUP, reinterpret_cast<WPARAM>(hMenu), 0);
        SendMessageW(hWnd, WM_EXITMENULOOP, TRUE, 0);
    }
    if (clicked != nullptr && IsWindow(clicked))
        PostClickAfterMenu(clicked);
    if ((uFlags & TPM_RETURNCMD) != 0)
        return static_cast<BOOL>(chosen);
    if (chosen != 0 && notify)
        PostMessageW(hWnd, WM_COMMAND, MAKEWPARAM(chosen, 0), 0);
    return TRUE;
}

LRESULT CALLBACK platform::MenuWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    std::shared_ptr<WindowRecord> window;
    const auto* state = ControlStateOf<MenuWindowState>(hwnd, window);
    switch (msg) {
    case MN_GETHMENU:
        return reinterpret_cast<LRESULT>(state != nullptr ? state->menu : nullptr);
    case WM_PAINT: {
        PAINTSTRUCT ps;
        const HDC hdc = BeginPaint(hwnd, &ps);
        if (hdc != nullptr && state != nullptr)
            PaintMenuWindow(hwnd, hdc, *state);
        EndPaint(hwnd, &ps);
        return 0;
    }
    default:
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
}

BOOL WINAPI GetMenuItemInfoW(HMENU hMenu, UINT item, BOOL fByPosition, LPMENUITEMINFOW lpmii)
{
    if (lpmii == nullptr || lpmii->cbSize != sizeof(MENUITEMINFOW)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const auto menu = MenuOrFail(hMenu);
    if (menu == nullptr)
        return FALSE;
    const MenuItem* found = FindItem(*menu, item, fByPosition ? MF_BYPOSITION : MF_BYCOMMAND);
    if (found == nullptr) {
        SetLastError(ERROR_MENU_ITEM_NOT_FOUND);
        return FALSE;
    }
    const UINT mask = lpmii->fMask;
    const bool popup = (found->flags & MF_POPUP) != 0;
    if ((mask & MIIM_STATE) != 0)
        lpmii->fState = ((found->flags & (MF_GRAYED | MF_DISABLED)) != 0 ? MFS_GRAYED : 0) |
                        (found->flags & (MF_CHECKED | MF_DEFAULT));
    if ((mask & MIIM_ID) != 0)
        lpmii->wID = popup ? 0 : static_cast<UINT>(found->id);
    if ((mask & MIIM_SUBMENU) != 0)
        lpmii->hSubMenu = popup ? reinterpret_cast<HMENU>(found->id) : nullptr;
    if ((mask & MIIM_FTYPE) != 0)
        lpmii->fType = found->flags & (MFT_OWNERDRAW | MFT_SEPARATOR);
    if ((mask & MIIM_DATA) != 0)
        lpmii->dwItemData = found->data;
    if ((mask & MIIM_STRING) != 0) {
        // The text's length without its terminator; copied, cut to the buffer, when there is one.
        const UINT length = static_cast<UINT>(found->text.size());
        if (lpmii->dwTypeData != nullptr && lpmii->cch > 0) {
            const UINT n = std::min(length, lpmii->cch - 1);
            std::copy_n(found->text.data(), n, lpmii->dwTypeData);
            lpmii->dwTypeData[n] = u'\0';
            lpmii->cch = n;
        } else {
            lpmii->cch = length;
        }
    }
    return TRUE;
}
