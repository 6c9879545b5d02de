// windows.cpp - window classes and windows: RegisterClassW and its kin, CreateWindowExW, DestroyWindow, the
// window longs, texts, visibility, enabling and the parent-child links.
#include "user/controls.h"
#include "user/window_table.h"
#include "common/text_util.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

// Reads or writes 4 bytes of extra bytes at index; false (ERROR_INVALID_INDEX) past their end.
bool ExtraAt(std::vector<BYTE>& bytes, int index, LONG*& where)
{
    // Negative indexes are refused before the cast to size_t. With 8 extra bytes, index 4 covers
    // bytes 4 to 7 and passes; index 5 would run past the end and fails.
    if (index < 0 || static_cast<size_t>(index) + sizeof(LONG) > bytes.size()) {
        SetLastError(ERROR_INVALID_INDEX);
        return false;
    }
    where = reinterpret_cast<LONG*>(bytes.data() + index);
    // The pointer may be unaligned for an odd index, which is why ReadLong and WriteLong copy
    // through memcpy instead of dereferencing it.
    return true;
}

LONG ReadLong(std::vector<BYTE>& bytes, int index)
{
    LONG* where = nullptr;
    // A failed read answers 0, told apart from a stored 0 only by the last error.
    if (!ExtraAt(bytes, index, where))
        return 0;
    LONG value;
    std::memcpy(&value, where, sizeof value);
    return value;
}

LONG WriteLong(std::vector<BYTE>& bytes, int index, LONG newValue)
{
    LONG* where = nullptr;
    if (!ExtraAt(bytes, index, where))
        return 0;
    LONG old;
    std::memcpy(&old, where, sizeof old);
    std::memcpy(where, &newValue, sizeof newValue);
    return old;
}

const WindowClassRecord* ClassOfName(LPCWSTR name, HINSTANCE instance, std::shared_ptr<WindowClassRecord>& found)
{
    // The built-in classes are registered before any look-up, so their names resolve from the very
    // first call.
    EnsureSystemClasses();
    if (name == nullptr) {
        SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
        return nullptr;
    }
    // An integer value names the class by atom in its low word, and the atom matches a class
    // whichever module registered it.
    if (IS_INTRESOURCE(name)) {
        found = FindClassByAtom(LOWORD(name));
        if (found == nullptr)
            SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
        return found.get();
    }
    // FindClassFor sets ERROR_CANNOT_FIND_WND_CLASS itself when it finds nothing.
    found = FindClassFor(View(name), instance);
    return found.get();
}

// Sends the destruction messages through a tree already marked as going: WM_DESTROY parents first,
// WM_NCDESTROY children first, each window leaving the table after its WM_NCDESTROY.
void SendDestroy(HWND hwnd)
{
    SendMessageW(hwnd, WM_DESTROY, 0, 0);
    // The WM_DESTROY handler may already have removed the window, so the record is fetched after
    // the message.
    const auto window = FindWindowRecord(hwnd);
    if (window == nullptr)
        return;
    // A copy, so children added or removed by a handler do not disturb the walk.
    const std::vector<HWND> children = window->children;
    for (const HWND child : children)
        if (FindWindowRecord(child) != nullptr)
            SendDestroy(child);
}

void SendNcDestroy(HWND hwnd)
{
    const auto window = FindWindowRecord(hwnd);
    if (window == nullptr)
        return;
    const std::vector<HWND> children = window->children;
    // Children finish first, so each has left the table before its parent gets WM_NCDESTROY; the
    // call itself returns early for a child already gone.
    for (const HWND child : children)
        SendNcDestroy(child);
    SendMessageW(hwnd, WM_NCDESTROY, 0, 0);
    // The class count drops with each window that leaves, which is what lets UnregisterClassW
    // succeed once it reaches zero.
    if (window->cls != nullptr && window->cls->windows > 0)
        --window->cls->windows;
    RemoveWindowRecord(hwnd);
}

} // namespace
} // namespace platform

using namespace platform;

ATOM WINAPI RegisterClassW(const WNDCLASSW* lpWndClass)
{
    // A class name given as an atom is refused: a new class must be named by a string.
    if (lpWndClass == nullptr || lpWndClass->lpszClassName == nullptr || lpWndClass->lpfnWndProc == nullptr ||
        lpWndClass->cbClsExtra < 0 || lpWndClass->cbWndExtra < 0 || IS_INTRESOURCE(lpWndClass->lpszClassName)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    EnsureSystemClasses();
    const std::u16string name(View(lpWndClass->lpszClassName));
    // A null instance is stored as kProgramInstance, so the program's classes never collide with
    // the system classes, whose instance is null.
    const HINSTANCE owner = lpWndClass->hInstance != nullptr ? lpWndClass->hInstance : kProgramInstance;
    // Only a class of the same owner counts as a duplicate; a module may reuse a name that a
    // system class or another module has, and FindClassFor then prefers the module's own.
    for (const auto& cls : RegisteredClasses())
        if (cls->instance == owner && EqualsNoCase(cls->name, name)) {
            SetLastError(ERROR_CLASS_ALREADY_EXISTS);
            return 0;
        }
    auto cls = std::make_shared<WindowClassRecord>();
    cls->name = name;
    cls->style = lpWndClass->style;
    cls->proc = lpWndClass->lpfnWndProc;
    cls->cbClsExtra = lpWndClass->cbClsExtra;
    cls->cbWndExtra = lpWndClass->cbWndExtra;
    // A module's class belongs to its module; the program's (a null instance) is kept apart from the system's.
    cls->instance = lpWndClass->hInstance != nullptr ? lpWndClass->hInstance : kProgramInstance;
    cls->icon = lpWndClass->hIcon;
    cls->cursor = lpWndClass->hCursor;
    cls->background = lpWndClass->hbrBackground;
    // cbClsExtra was checked to be non-negative above, so the cast cannot wrap.
    cls->extra.assign(static_cast<size_t>(lpWndClass->cbClsExtra), 0);
    return AddRegisteredClass(std::move(cls));
}

BOOL WINAPI UnregisterClassW(LPCWSTR lpClassName, HINSTANCE hInstance)
{
    if (lpClassName == nullptr) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    // Null again means the program; a system class, with its null instance, never matches, so it
    // can never be unregistered here.
    const HINSTANCE owner = hInstance != nullptr ? hInstance : kProgramInstance;
    auto& list = RegisteredClasses();
    for (auto it = list.begin(); it != list.end(); ++it) {
        const auto& cls = *it;
        const bool named = IS_INTRESOURCE(lpClassName) ? cls->atom == LOWORD(lpClassName)
                                                       : EqualsNoCase(cls->name, View(lpClassName));
        if (!named || cls->instance != owner)
            continue;
        // Refused while windows of the class exist, since each of them holds the class record.
        if (cls->windows > 0) {
            SetLastError(ERROR_CLASS_HAS_WINDOWS);
            return FALSE;
        }
        // Returns straight after erase, so the invalidated iterator is never used.
        list.erase(it);
        return TRUE;
    }
    SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
    return FALSE;
}

BOOL WINAPI GetClassInfoW(HINSTANCE hInstance, LPCWSTR lpClassName, LPWNDCLASSW lpWndClass)
{
    std::shared_ptr<WindowClassRecord> cls;
    if (lpWndClass == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // Any failure in ClassOfName is reported as ERROR_CLASS_DOES_NOT_EXIST, replacing the error it
    // set.
    if (ClassOfName(lpClassName, hInstance != nullptr ? hInstance : kProgramInstance, cls) == nullptr) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    *lpWndClass = {};
    lpWndClass->style = cls->style;
    lpWndClass->lpfnWndProc = cls->proc;
    lpWndClass->cbClsExtra = cls->cbClsExtra;
    lpWndClass->cbWndExtra = cls->cbWndExtra;
    // kProgramInstance turns back into null, so a class registered with a null instance reads back
    // as it was given.
    lpWndClass->hInstance = cls->instance == kProgramInstance ? nullptr : cls->instance;
    lpWndClass->hIcon = cls->icon;
    lpWndClass->hCursor = cls->cursor;
    lpWndClass->hbrBackground = cls->background;
    // The caller's own pointer is handed back rather than the stored name, so an atom passed in
    // comes back as that atom.
    lpWndClass->lpszClassName = lpClassName;
    return TRUE;
}

int WINAPI GetClassNameW(HWND hWnd, LPWSTR lpClassName, int nMaxCount)
{
    const auto window = WindowOrFail(hWnd);
    if (window == nullptr)
        return 0;
    if (lpClassName == nullptr || nMaxCount <= 0) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    // Truncates to leave room for the terminator: the class Button copied into a 4-character
    // buffer gives But and returns 3.
    const size_t count = std::min(window->cls->name.size(), static_cast<size_t>(nMaxCount) - 1);
    std::copy_n(window->cls->name.data(), count, lpClassName);
    lpClassName[count] = u'\0';
    return static_cast<int>(count);
}

DWORD WINAPI GetClassLongW(HWND hWnd, int nIndex)
{
    const auto window = WindowOrFail(hWnd);
    if (window == nullptr)
        return 0;
    WindowClassRecord& cls = *window->cls;
    // The GCL_ indexes are negative, so any other index reaches the default case as an offset into
    // the class's extra bytes.
    switch (nIndex) {
    case GCL_WNDPROC:       return reinterpret_cast<DWORD>(cls.proc);
    case GCL_STYLE:         return cls.style;
    case GCL_CBWNDEXTRA:    return static_cast<DWORD>(cls.cbWndExtra);
    case GCL_CBCLSEXTRA:    return static_cast<DWORD>(cls.cbClsExtra);
    case GCL_HBRBACKGROUND: return reinterpret_cast<DWORD>(cls.background);
    case GCL_HCURSOR:       return reinterpret_cast<DWORD>(cls.cursor);
    case GCL_HICON:         return reinterpret_cast<DWORD>(cls.icon);
    default:                return static_cast<DWORD>(ReadLong(cls.extra, nIndex));
    }
}

DWORD WINAPI SetClassLongW(HWND hWnd, int nIndex, LONG dwNewLong)
{
    const auto window = WindowOrFail(hWnd);
    if (window == nullptr)
        return 0;
    WindowClassRecord& cls = *window->cls;
    // The generic lambda converts the LONG to whatever pointer type the field has and returns the
    // field's old value as a DWORD.
    const auto swap = [dwNewLong](auto& field) {
        const DWORD old = reinterpret_cast<DWORD>(field);
        field = reinterpret_cast<std::remove_reference_t<decltype(field)>>(dwNewLong);
        return old;
    };
    switch (nIndex) {
    case GCL_WNDPROC:       return swap(cls.proc);
    case GCL_HBRBACKGROUND: return swap(cls.background);
    case GCL_HCURSOR:       return swap(cls.cursor);
    case GCL_HICON:         return swap(cls.icon);
    case GCL_STYLE: {
        const DWORD old = cls.style;
        cls.style = static_cast<UINT>(dwNewLong);
        return old;
    }
    case GCL_CBWNDEXTRA:
    case GCL_CBCLSEXTRA:
        SetLastError(ERROR_INVALID_INDEX);   // the sizes are fixed once windows of the class may exist
        return 0;
    default:
        return static_cast<DWORD>(WriteLong(cls.extra, nIndex, dwNewLong));
    }
}

HWND WINAPI CreateWindowExW(DWORD dwExStyle, LPCWSTR lpClassName, LPCWSTR lpWindowName, DWORD dwStyle, int X, int Y,
                            int nWidth, int nHeight, HWND hWndParent, HMENU hMenu, HINSTANCE hInstance,
                            LPVOID lpParam)
{
    std::shared_ptr<WindowClassRecord> cls;
    // When no instance is given, the class is looked up under kProgramInstance, while the window
    // keeps the instance exactly as passed.
    if (ClassOfName(lpClassName, hInstance != nullptr ? hInstance : kProgramInstance, cls) == nullptr)
        return nullptr;
    const bool child = (dwStyle & WS_CHILD) != 0;
    if (child && hWndParent == nullptr) {
        SetLastError(ERROR_TLW_WITH_WSCHILD);
        return nullptr;
    }
    // A given parent must exist, whether it becomes a child's parent or a top-level window's
    // owner.
    if (hWndParent != nullptr && WindowOrFail(hWndParent) == nullptr)
        return nullptr;

    auto window = std::make_shared<WindowRecord>();
    window->cls = cls;
    window->proc = cls->proc;
    window->style = dwStyle;
    window->exStyle = dwExStyle;
    window->instance = hInstance;
    window->extra.assign(static_cast<size_t>(cls->cbWndExtra), 0);
    if (child) {
        window->parent = hWndParent;
        // For a child, hMenu carries the control id rather than a menu.
        window->id = reinterpret_cast<LONG_PTR>(hMenu);
    } else {
        // A top-level window is owned by the top-level window of the handle passed, never by a
        // child.
        window->owner = hWndParent != nullptr ? TopLevelOf(hWndParent) : nullptr;
        window->style |= WS_CLIPSIBLINGS;
    }
    // A top-level window placed by the system goes where a new window would; a child's default is the origin.
    const bool defaultPlace = X == CW_USEDEFAULT;
    const bool defaultSize = nWidth == CW_USEDEFAULT;
    // X alone decides whether both coordinates take defaults, and nWidth whether both sizes do; a
    // defaulted top-level window gets the rectangle (80,60)-(560,420), and negative sizes clamp to
    // 0.
    const LONG x = defaultPlace ? (child ? 0 : 80) : X;
    const LONG y = defaultPlace ? (child ? 0 : 60) : Y;
    const LONG cx = defaultSize ? (child ? 0 : 480) : std::max(nWidth, 0);
    const LONG cy = defaultSize ? (child ? 0 : 360) : std::max(nHeight, 0);
    window->rect = {x, y, x + cx, y + cy};
    // The record enters the table and the class count rises before WM_NCCREATE, so the procedure
    // can already use the handle and DestroyWindow can undo the count.
    const HWND hwnd = AddWindowRecord(window);
    ++cls->windows;
    if (child) {
        if (const auto parent = FindWindowRecord(hWndParent)) {
            // The new child joins the end of its parent's list, and the id index is rebuilt at the
            // next look-up.
            parent->children.push_back(hwnd);
            parent->childIdsKnown = false;
        }
    }

    CREATESTRUCTW cs = {};
    cs.lpCreateParams = lpParam;
    cs.hInstance = hInstance;
    cs.hMenu = hMenu;
    cs.hwndParent = hWndParent;
    cs.cx = cx;
    cs.cy = cy;
    cs.x = x;
    cs.y = y;
    // The style passed on includes the WS_CLIPSIBLINGS added for a top-level window.
    cs.style = static_cast<LONG>(window->style);
    cs.lpszName = lpWindowName;
    cs.lpszClass = lpClassName;
    cs.dwExStyle = dwExStyle;
    // The || skips WM_CREATE once WM_NCCREATE refuses; either refusal destroys the half-made
    // window, which still gets WM_DESTROY and WM_NCDESTROY.
    if (!SendMessageW(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs)) ||
        SendMessageW(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow(hwnd);
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // A handler may have destroyed the window during creation.
    if (!IsWindow(hwnd))
        return nullptr;
    // WM_SIZE carries the client size inside the frame, and WM_MOVE the corner of the window
    // rectangle as placed.
    const SIZE client = ClientSizeOf(*window);
    SendMessageW(hwnd, WM_SIZE, 0, MAKELONG(client.cx, client.cy));
    SendMessageW(hwnd, WM_MOVE, 0, MAKELONG(x, y));
    // wParam carries WM_CREATE in its low word and the child's id in its high word.
    if (child && (dwExStyle & WS_EX_NOPARENTNOTIFY) == 0)
        SendMessageW(hWndParent, WM_PARENTNOTIFY, MAKELONG(WM_CREATE, window->id), reinterpret_cast<LPARAM>(hwnd));
    // Any of the messages above may have destroyed the window, so the handle is checked once more.
    return IsWindow(hwnd) ? hwnd : nullptr;
}

BOOL WINAPI DestroyWindow(HWND hWnd)
{
    const auto window = WindowOrFail(hWnd);
    if (window == nullptr)
        return FALSE;
    // A window already on its way out answers TRUE at once, so a handler that destroys it again
    // does not run these steps twice.
    if (window->destroying)
        return TRUE;
    // The whole tree is marked before any message, so nested calls on any descendant also return
    // early; the owned windows are walked from the AllWindows snapshot, which nested destruction
    // cannot disturb.
    for (const HWND member : WindowTree(hWnd))
        if (const auto record = FindWindowRecord(member))
            record->destroying = true;
    // Owned windows go first.
    for (const auto& other : AllWindows())
        if (other->owner == hWnd && !other->IsChild())
            DestroyWindow(other->hwnd);
    // The parent hears of the child before any destruction message, while the child is still
    // whole.
    if (window->IsChild() && (window->exStyle & WS_EX_NOPARENTNOTIFY) == 0)
        SendMessageW(window->parent, WM_PARENTNOTIFY, MAKELONG(WM_DESTROY, window->id),
                     reinterpret_cast<LPARAM>(hWnd));
    // Hidden first, so ReallyVisible answers false for the whole tree while the messages run.
    window->style &= ~WS_VISIBLE;
    const std::vector<HWND> tree = WindowTree(hWnd);
    InputState& input = Input();
    // Capture and focus anywhere in the tree are let go, so they never name a handle that has left
    // the table; the active window is cleared only when it is this window itself.
    if (std::find(tree.begin(), tree.end(), input.capture) != tree.end())
        ReleaseCapture();
    if (std::find(tree.begin(), tree.end(), input.focus) != tree.end())
        SetFocus(nullptr);
    if (input.active == hWnd)
        input.active = nullptr;
    // WM_DESTROY goes parents first and WM_NCDESTROY children first; afterwards the whole tree has
    // left the table.
    SendDestroy(hWnd);
    SendNcDestroy(hWnd);
    // The parent lists the child up to here, the case FindChildWithId allows for; now the child is
    // unlinked and the id index must be rebuilt.
    if (window->IsChild()) {
        if (const auto parent = FindWindowRecord(window->parent)) {
            std::erase(parent->children, hWnd);
            parent->childIdsKnown = false;
        }
    }
    // Messages posted to any window of the tree would otherwise name handles that are no longer in
    // the table.
    std::erase_if(PostedMessages(), [&tree](const MSG& msg) {
        return std::find(tree.begin(), tree.end(), msg.hwnd) != tree.end();
    });
    // The record is still held through window, so its picture can be released after it has left
    // the table.
    ReleaseWindowSurface(*window);
    return TRUE;
}

BOOL WINAPI IsWindow(HWND hWnd)
{
    const auto window = FindWindowRecord(hWnd);
    return window != nullptr ? TRUE : FALSE;
}

BOOL WINAPI IsChild(HWND hWndParent, HWND hWnd)
{
    auto window = FindWindowRecord(hWnd);
    // Walks up through child links only, so hWndParent matches any ancestor reached through
    // children; a top-level window is never anyone's child.
    while (window != nullptr && window->IsChild()) {
        if (window->parent == hWndParent)
            return TRUE;
        window = FindWindowRecord(window->parent);
    }
    return FALSE;
}

HWND WINAPI GetParent(HWND hWnd)
{
    const auto window = WindowOrFail(hWnd);
    if (window == nullptr)
        return nullptr;
    // A child answers its parent; a top-level window answers its owner only when it has WS_POPUP,
    // otherwise null.
    if (window->IsChild())
        return window->parent;
    return (window->style & WS_POPUP) != 0 ? window->owner : nullptr;
}

HWND WINAPI GetWindow(HWND hWnd, UINT uCmd)
{
    const auto window = WindowOrFail(hWnd);
    if (window == nullptr)
        return nullptr;
    if (uCmd == GW_OWNER)
        return window->IsChild() ? nullptr : window->owner;
    if (uCmd == GW_CHILD)
        return window->children.empty() ? nullptr : window->children.front();
    // Sibling queries work only among a parent's children, in creation order; a top-level window
    // answers null.
    const auto parent = window->IsChild() ? FindWindowRecord(window->parent) : nullptr;
    if (parent == nullptr)
        return nullptr;
    const auto& siblings = parent->children;
    const auto at = std::find(siblings.begin(), siblings.end(), hWnd);
    switch (uCmd) {
    case GW_HWNDFIRST: return siblings.front();
    case GW_HWNDLAST:  return siblings.back();
    case GW_HWNDNEXT:  return at + 1 < siblings.end() ? *(at + 1) : nullptr;
    case GW_HWNDPREV:  return at > siblings.begin() ? *(at - 1) : nullptr;
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
}

HWND WINAPI GetDesktopWindow(void)
{
    return DesktopWindow();
}

LONG WINAPI GetWindowLongW(HWND hWnd, int nIndex)
{
    const auto window = WindowOrFail(hWnd);
    if (window == nullptr)
        return 0;
    switch (nIndex) {
    case GWL_WNDPROC:    return reinterpret_cast<LONG>(window->proc);
    case GWL_HINSTANCE:  return reinterpret_cast<LONG>(window->instance);
    // A child answers its parent here, a top-level window its owner.
    case GWL_HWNDPARENT: return reinterpret_cast<LONG>(window->IsChild() ? window->parent : window->owner);
    case GWL_STYLE:      return static_cast<LONG>(window->style);
    case GWL_EXSTYLE:    return static_cast<LONG>(window->exStyle);
    case GWL_USERDATA:   return window->userData;
    case GWL_ID:         return window->id;
    // Any index outside the GWL_ set reads the window's cbWndExtra bytes through the same bounds
    // check as the class bytes.
    default:             return ReadLong(window->extra, nIndex);
    }
}

LONG WINAPI SetWindowLongW(HWND hWnd, int nIndex, LONG dwNewLong)
{
    const auto window = WindowOrFail(hWnd);
    if (window == nullptr)
        return 0;
    LONG old = 0;
    switch (nIndex) {
    case GWL_WNDPROC:
        // A null procedure is refused, as every message sent to the window goes through it.
        if (dwNewLong == 0) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return 0;
        }
        old = reinterpret_cast<LONG>(window->proc);
        window->proc = reinterpret_cast<WNDPROC>(dwNewLong);
        return old;
    case GWL_HINSTANCE:
        old = reinterpret_cast<LONG>(window->instance);
        window->instance = reinterpret_cast<HINSTANCE>(dwNewLong);
        return old;
    case GWL_HWNDPARENT:
        // Only a top-level window's owner can be changed here; a child's parent cannot.
        if (window->IsChild()) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return 0;
        }
        old = reinterpret_cast<LONG>(window->owner);
        window->owner = reinterpret_cast<HWND>(dwNewLong);
        return old;
    case GWL_STYLE:
    case GWL_EXSTYLE: {
        DWORD& field = nIndex == GWL_STYLE ? window->style : window->exStyle;
        old = static_cast<LONG>(field);
        field = static_cast<DWORD>(dwNewLong);
        // The change only marks the window for repainting; no message tells the window of its new
        // style.
        window->invalid = true;
        return old;
    }
    case GWL_USERDATA:
        old = window->userData;
        window->userData = dwNewLong;
        return old;
    case GWL_ID:
        old = window->id;
        window->id = dwNewLong;
        // The parent's id index no longer matches; for a top-level window the parent is null and
        // the look-up finds nothing.
        if (const auto parent = FindWindowRecord(window->parent))
            parent->childIdsKnown = false;
        return old;
    default:
        return WriteLong(window->extra, nIndex, dwNewLong);
    }
}

BOOL WINAPI SetWindowTextW(HWND hWnd, LPCWSTR lpString)
{
    if (WindowOrFail(hWnd) == nullptr)
        return FALSE;
    // The text goes through WM_SETTEXT, so the window procedure decides what is stored; any
    // non-zero answer counts as success.
    return SendMessageW(hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpString)) != 0 ? TRUE : FALSE;
}

int WINAPI GetWindowTextW(HWND hWnd, LPWSTR lpString, int nMaxCount)
{
    if (WindowOrFail(hWnd) == nullptr)
        return 0;
    // A missing buffer answers 0 without setting an error.
    if (lpString == nullptr || nMaxCount <= 0)
        return 0;
    return static_cast<int>(SendMessageW(hWnd, WM_GETTEXT, static_cast<WPARAM>(nMaxCount),
                                         reinterpret_cast<LPARAM>(lpString)));
}

int WINAPI GetWindowTextLengthW(HWND hWnd)
{
    if (WindowOrFail(hWnd) == nullptr)
        return 0;
    return static_cast<int>(SendMessageW(hWnd, WM_GETTEXTLENGTH, 0, 0));
}

BOOL WINAPI EnableWindow(HWND hWnd, BOOL bEnable)
{
    const auto window = WindowOrFail(hWnd);
    if (window == nullptr)
        return FALSE;
    // The return value is the previous disabled state, not whether the call succeeded.
    const BOOL wasDisabled = window->Enabled() ? FALSE : TRUE;
    // When nothing changes, no WM_ENABLE is sent and nothing is repainted.
    if ((bEnable != FALSE) == window->Enabled())
        return wasDisabled;
    if (bEnable) {
        window->style &= ~WS_DISABLED;
    } else {
        window->style |= WS_DISABLED;
        // A window that is disabled loses the focus and the capture.
        const std::vector<HWND> tree = WindowTree(hWnd);
        if (std::find(tree.begin(), tree.end(), Input().focus) != tree.end())
            SetFocus(nullptr);
        if (std::find(tree.begin(), tree.end(), Input().capture) != tree.end())
            ReleaseCapture();
    }
    // The style is already updated when WM_ENABLE arrives, so its handler sees the new state.
    window->invalid = true;
    SendMessageW(hWnd, WM_ENABLE, bEnable ? TRUE : FALSE, 0);
    return wasDisabled;
}

BOOL WINAPI IsWindowEnabled(HWND hWnd)
{
    const auto window = WindowOrFail(hWnd);
    return window != nullptr && window->Enabled() ? TRUE : FALSE;
}

BOOL WINAPI ShowWindow(HWND hWnd, int nCmdShow)
{
    const auto window = WindowOrFail(hWnd);
    if (window == nullptr)
        return FALSE;
    const BOOL wasVisible = window->Visible() ? TRUE : FALSE;
    // Every command except SW_HIDE shows the window.
    const bool show = nCmdShow != SW_HIDE;
    if (show == window->Visible())
        return wasVisible;
    // WM_SHOWWINDOW goes before the style changes, and its handler may destroy the window, hence
    // the check after it.
    SendMessageW(hWnd, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
    if (!IsWindow(hWnd))
        return wasVisible;
    if (show) {
        window->style |= WS_VISIBLE;
    } else {
        window->style &= ~WS_VISIBLE;
        const std::vector<HWND> tree = WindowTree(hWnd);
        if (std::find(tree.begin(), tree.end(), Input().focus) != tree.end())
            SetFocus(window->IsChild() ? window->parent : nullptr);
    }
    window->invalid = true;
    // Only top-level windows are activated, and not for SW_SHOWNA or SW_SHOWNOACTIVATE.
    if (show && !window->IsChild() && nCmdShow != SW_SHOWNA && nCmdShow != SW_SHOWNOACTIVATE)
        SetActiveWindow(hWnd);
    return wasVisible;
}

BOOL WINAPI IsWindowVisible(HWND hWnd)
{
    // True only when every window from this one up to its top-level window has WS_VISIBLE, not
    // just this one.
    return ReallyVisible(hWnd) ? TRUE : FALSE;
}
