// user_actions.cpp - what the user's mouse and keyboard do to a window: a click (button down and up at its
// middle), typing and pasting into an edit, a key through the dialog manager, a pick from a list, a thumb moved.
#include "user/controls.h"
#include "user/dialog_manager.h"
#include "user/user_actions.h"
#include "common/text_util.h"
#include "common/world_state.h"
#include "host/ui.h"
#include "user/painting.h"

#include <algorithm>

namespace platform {
namespace {

std::u16string g_clipboard;
const bool kForgetsClipboardWithTheWorld = (OnWorldReset([] { g_clipboard.clear(); }), true);

// The user can reach only a window that is shown and enabled all the way up.
bool Reachable(HWND hwnd)
{
    return IsWindow(hwnd) && ReallyVisible(hwnd) && ReallyEnabled(hwnd);
}

// The nearest dialog the control is in: the window of the dialog class above it.
HWND DialogAbove(HWND control)
{
    for (auto window = FindWindowRecord(control); window != nullptr && window->IsChild();) {
        window = FindWindowRecord(window->parent);
        if (window != nullptr && DialogStateOf(window->hwnd) != nullptr)
            return window->hwnd;
    }
    return nullptr;
}

// The window under a screen point among hwnd's children, topmost (last made) first; a window whose hit test is
// HTTRANSPARENT lets the mouse through to those beneath it and, at last, to hwnd itself.
HWND ChildUnder(HWND hwnd, POINT screen)
{
    const auto window = FindWindowRecord(hwnd);
    if (window == nullptr)
        return nullptr;
    const std::vector<HWND> children = window->children;
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        RECT rect;
        if (!ReallyVisible(*it) || !GetWindowRect(*it, &rect) || !PtInRect(&rect, screen))
            continue;
        const LRESULT hit = SendMessageW(*it, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
        if (static_cast<SHORT>(hit) == HTTRANSPARENT)
            continue;
        return ChildUnder(*it, screen);
    }
    return hwnd;
}

// Where the mouse's messages go: the capture, else the window under the point in the control's top-level
// window. A disabled window takes none.
HWND MouseTarget(HWND control, POINT screen)
{
    if (const HWND capture = GetCapture(); capture != nullptr)
        return capture;
    const HWND target = ChildUnder(TopLevelOf(control), screen);
    return target != nullptr && ReallyEnabled(target) ? target : nullptr;
}

// One mouse message at a screen point, after the WM_SETCURSOR that comes before it; false when no window
// takes it.
bool SendMouse(HWND control, POINT screen, UINT msg, WPARAM keys)
{
    SetCursorPos(screen.x, screen.y);
    const HWND target = MouseTarget(control, screen);
    if (target == nullptr)
        return false;
    SendMessageW(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(target), MAKELPARAM(HTCLIENT, msg));
    if (!IsWindow(target))
        return true;
    POINT client = screen;
    ScreenToClient(target, &client);
    SendMessageW(target, msg, keys, MAKELPARAM(client.x, client.y));
    return true;
}

POINT OnScreen(HWND control, POINT at)
{
    ClientToScreen(control, &at);
    return at;
}

// F1 pressed on the window with the focus: it is sent WM_HELP naming it, which its default handling passes up to
// the dialog that holds it.
void SendHelpRequest(HWND focus)
{
    HELPINFO info = {};
    info.cbSize = sizeof info;
    info.iContextType = HELPINFO_WINDOW;
    info.iCtrlId = GetDlgCtrlID(focus);
    info.hItemHandle = focus;
    info.dwContextId = 0;   // no window here is given a help context id of its own
    info.MousePos = Input().cursorPos;
    SendMessageW(focus, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
}

// Keys that make a character as they are pressed.
WCHAR CharacterOf(UINT vk)
{
    switch (vk) {
    case VK_RETURN: return u'\r';
    case VK_TAB:    return u'\t';
    case VK_ESCAPE: return 0x1B;
    case VK_BACK:   return 0x08;
    case VK_SPACE:  return u' ';
    default:        return 0;
    }
}

} // namespace

const std::u16string& ClipboardText()
{
    return g_clipboard;
}

void SetClipboardText(std::u16string_view text)
{
    g_clipboard = text;
}

} // namespace platform

using namespace platform;

namespace host {

bool ClickWindow(HWND control)
{
    if (!Reachable(control))
        return false;
    RECT client;
    GetClientRect(control, &client);
    const POINT middle = {client.right / 2, client.bottom / 2};
    POINT screen = middle;
    ClientToScreen(control, &screen);
    SetCursorPos(screen.x, screen.y);
    const LPARAM at = MAKELONG(middle.x, middle.y);
    SendMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, at);
    if (IsWindow(control))
        SendMessageW(control, WM_LBUTTONUP, 0, at);
    return true;
}

bool TypeText(HWND edit, std::u16string_view text)
{
    if (!ClickWindow(edit) || GetFocus() != edit)
        return false;
    SendMessageW(edit, EM_SETSEL, 0, -1);
    for (const WCHAR c : text) {
        if (GetFocus() != edit)
            return false;
        SendMessageW(edit, WM_CHAR, c, 1);
    }
    return true;
}

bool PasteText(HWND edit, std::u16string_view text)
{
    if (!ClickWindow(edit) || GetFocus() != edit)
        return false;
    SetClipboardText(text);
    SendMessageW(edit, WM_PASTE, 0, 0);
    return true;
}

bool PressKey(HWND control, UINT vk)
{
    if (!Reachable(control))
        return false;
    if (const HWND dialog = DialogAbove(control); dialog != nullptr && HandleDialogKey(dialog, control, vk))
        return true;
    if (vk == kShiftF10) {
        // The keyboard's way to the context menu: the point is -1, -1, so the window puts the menu by itself.
        SendMessageW(control, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(control), static_cast<LPARAM>(-1));
        return true;
    }
    if (vk > 0xFF)
        return false;
    SendMessageW(control, WM_KEYDOWN, vk, 1);
    if (vk == VK_F1 && IsWindow(control))
        SendHelpRequest(control);
    if (const WCHAR c = CharacterOf(vk); c != 0 && IsWindow(control))
        SendMessageW(control, WM_CHAR, c, 1);
    if (IsWindow(control))
        SendMessageW(control, WM_KEYUP, vk, static_cast<LPARAM>(0xC0000001));
    // The menu key asks for the context menu as it is released, from the keyboard (no point).
    if (vk == VK_APPS && IsWindow(control))
        SendMessageW(control, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(control), static_cast<LPARAM>(-1));
    return true;
}

bool RightClickWindow(HWND control)
{
    if (!Reachable(control))
        return false;
    RECT client;
    GetClientRect(control, &client);
    const POINT screen = OnScreen(control, {client.right / 2, client.bottom / 2});
    // The window's default handling of the button going up asks for the context menu.
    return SendMouse(control, screen, WM_RBUTTONDOWN, MK_RBUTTON) && SendMouse(control, screen, WM_RBUTTONUP, 0);
}

bool PickItem(HWND control, int index)
{
    if (!Reachable(control))
        return false;
    auto* user = FindWindowRecord(control)->Control<UserControl>();
    return user != nullptr && user->UserPick(control, index);
}

bool DropDownList(HWND combo)
{
    if (!Reachable(combo))
        return false;
    auto* user = FindWindowRecord(combo)->Control<UserControl>();
    return user != nullptr && user->UserDropDown(combo) != nullptr;
}

bool CloseDropDownList(HWND combo)
{
    const auto window = FindWindowRecord(combo);
    auto* user = window != nullptr ? window->Control<UserControl>() : nullptr;
    return user != nullptr && user->UserCloseUp(combo);
}

bool ClickColumnHeader(HWND control, int column)
{
    if (!Reachable(control))
        return false;
    auto* user = FindWindowRecord(control)->Control<UserControl>();
    return user != nullptr && user->UserColumnClick(control, column);
}

bool DoubleClickItem(HWND control, int index)
{
    if (!Reachable(control))
        return false;
    auto* user = FindWindowRecord(control)->Control<UserControl>();
    return user != nullptr && user->UserOpen(control, index);
}

bool ScrollTo(HWND control, int position)
{
    if (!Reachable(control))
        return false;
    auto* user = FindWindowRecord(control)->Control<UserControl>();
    return user != nullptr && user->UserScroll(control, position);
}

bool PointMouse(HWND control, POINT at)
{
    return Reachable(control) && SendMouse(control, OnScreen(control, at), WM_MOUSEMOVE, 0);
}

bool DragMouse(HWND control, POINT from, POINT to)
{
    if (!Reachable(control))
        return false;
    const POINT start = OnScreen(control, from);
    const POINT end = OnScreen(control, to);
    if (!SendMouse(control, start, WM_MOUSEMOVE, 0) || !SendMouse(control, start, WM_LBUTTONDOWN, MK_LBUTTON))
        return false;
    constexpr int kSteps = 4;
    for (int step = 1; step <= kSteps && IsWindow(control); ++step) {
        const POINT at = {start.x + (end.x - start.x) * step / kSteps, start.y + (end.y - start.y) * step / kSteps};
        SendMouse(control, at, WM_MOUSEMOVE, MK_LBUTTON);
    }
    if (IsWindow(control))
        SendMouse(control, end, WM_LBUTTONUP, 0);
    return true;
}

Picture WindowPicture(HWND window)
{
    const platform::WindowPicture taken = TakeWindowPicture(window);
    Picture picture;
    picture.width = taken.width;
    picture.height = taken.height;
    picture.rgb = taken.rgb;
    // The lists its combo boxes dropped down lie over it, as on the screen; where one reaches past the window the
    // picture grows, with the desktop around.
    const HWND top = TopLevelOf(window);
    const auto topWindow = FindWindowRecord(top);
    if (topWindow == nullptr || picture.width <= 0)
        return picture;
    POINT origin = {topWindow->rect.left, topWindow->rect.top};   // the picture's top-left corner on the screen
    for (const auto& list : AllWindows()) {
        if (list->IsChild() || !list->Visible() || list->owner != top || !EqualsNoCase(list->cls->name, u"ComboLBox"))
            continue;
        const platform::WindowPicture drop = TakeWindowPicture(list->hwnd);
        const RECT was = {origin.x, origin.y, origin.x + picture.width, origin.y + picture.height};
        const RECT over = {list->rect.left, list->rect.top, list->rect.left + drop.width, list->rect.top + drop.height};
        RECT all;
        UnionRect(&all, &was, &over);
        Picture grown;
        grown.width = all.right - all.left;
        grown.height = all.bottom - all.top;
        grown.rgb.resize(static_cast<size_t>(grown.width) * grown.height * 3);
        const COLORREF desktop = GetSysColor(COLOR_BACKGROUND);
        for (size_t i = 0; i < grown.rgb.size(); i += 3) {
            grown.rgb[i] = GetRValue(desktop);
            grown.rgb[i + 1] = GetGValue(desktop);
            grown.rgb[i + 2] = GetBValue(desktop);
        }
        const auto paste = [&grown, &all](const std::vector<unsigned char>& rgb, long width, long height, const RECT& at) {
            for (long y = 0; y < height; ++y)
                std::copy_n(rgb.data() + static_cast<size_t>(y) * width * 3, width * 3,
                            grown.rgb.data() + (static_cast<size_t>(at.top - all.top + y) * grown.width +
                                                static_cast<size_t>(at.left - all.left)) * 3);
        };
        paste(picture.rgb, picture.width, picture.height, was);
        paste(drop.rgb, drop.width, drop.height, over);
        origin = {all.left, all.top};
        picture = std::move(grown);
    }
    return picture;
}

} // namespace host
