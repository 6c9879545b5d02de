// window_table.cpp - the records behind window and class handles, the input state and the posted messages,
// all forgotten with the world.
#include "user/window_table.h"
#include "common/handles.h"
#include "common/text_util.h"
#include "common/world_state.h"

#include <algorithm>

namespace platform {
namespace {

// One list holds both the system classes and the modules' classes; nextAtom is never reset, so
// atoms keep counting upward across worlds while the surviving system classes keep the atoms they
// were given.
struct ClassList {
    std::vector<std::shared_ptr<WindowClassRecord>> classes;
    ATOM nextAtom = 0xC000;   // registered classes' atoms, as Windows numbers them
};

HandleTable<WindowRecord>& TheWindows()
{
    // Allocated once and never deleted, so the table is never destroyed at exit and stays
    // reachable from anything that runs during static destruction.
    static auto* windows = new HandleTable<WindowRecord>(kWindowHandleBase);
    return *windows;
}

ClassList& TheClasses()
{
    static auto* classes = new ClassList;
    return *classes;
}

// The desktop of this world. Handle values start again with each world, so the desktop of the world before
// would name one of the new world's windows.
HWND g_desktop = nullptr;

// The system classes stay registered across worlds; the modules' classes go with their world.
void ForgetWindows()
{
    TheWindows().Clear();
    g_desktop = nullptr;
    auto& list = TheClasses().classes;
    // A module's class, or a program class stored under kProgramInstance, has a non-null instance
    // and goes; only classes with a null instance, the system's, survive.
    std::erase_if(list, [](const auto& cls) { return cls->instance != nullptr; });
    // Every window was cleared just above, so the surviving classes start the new world with no
    // windows counted against them.
    for (auto& cls : list)
        cls->windows = 0;
    // Focus, capture, the active window and queued messages would otherwise name handle values
    // that the new world's windows may be given.
    Input() = {};
    PostedMessages().clear();
}

// The comma expression hands ForgetWindows to OnWorldReset during static initialization and then
// yields true, so the registration can initialize a constant.
const bool kForgetsWindowsWithTheWorld = (OnWorldReset(ForgetWindows), true);

} // namespace

std::shared_ptr<WindowRecord> FindWindowRecord(HWND hwnd)
{
    if (hwnd == nullptr)
        return nullptr;
    return TheWindows().Find(hwnd);
}

HWND FindChildWithId(const WindowRecord& parent, LONG_PTR id)
{
    // A dialog asks for its controls by id many times over: the children are walked once, into the parent's
    // index, and not again until a child comes or goes or changes its id.
    return TheWindows().UnderLock([&parent, id](auto find) -> HWND {
        // The index is rebuilt only after it was invalidated; try_emplace keeps the first child
        // seen with each id, so of two children with id 5 the older one wins.
        if (!parent.childIdsKnown) {
            parent.childOfId.clear();
            for (const HWND child : parent.children)
                if (const WindowRecord* record = find(child))
                    parent.childOfId.try_emplace(record->id, child);
            parent.childIdsKnown = true;
        }
        const auto it = parent.childOfId.find(id);
        if (it == parent.childOfId.end())
            return nullptr;
        // The index can be stale when a child left the table before its parent unlinked it, so the
        // handle found is checked for still existing and still carrying the id.
        if (const WindowRecord* child = find(it->second); child != nullptr && child->id == id)
            return it->second;
        // The child has left the table while its parent still lists it (it is being destroyed): a later child
        // with the id answers.
        parent.childIdsKnown = false;
        for (const HWND child : parent.children)
            if (const WindowRecord* record = find(child); record != nullptr && record->id == id)
                return child;
        return nullptr;
    });
}

std::shared_ptr<WindowRecord> WindowOrFail(HWND hwnd)
{
    auto window = FindWindowRecord(hwnd);
    if (window == nullptr)
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return window;
}

std::vector<std::shared_ptr<WindowRecord>> AllWindows()
{
    std::vector<std::shared_ptr<WindowRecord>> all;
    TheWindows().ForEach([&all](const std::shared_ptr<WindowRecord>& window) { all.push_back(window); });
    return all;
}

HWND AddWindowRecord(std::shared_ptr<WindowRecord> record)
{
    WindowRecord* raw = record.get();
    // The raw pointer is taken before the move, since record is empty after it; the handle the
    // table hands out is stored in the record itself.
    raw->hwnd = TheWindows().Add<HWND>(std::move(record));
    return raw->hwnd;
}

void RemoveWindowRecord(HWND hwnd)
{
    TheWindows().Remove(hwnd);
}

std::vector<std::shared_ptr<WindowClassRecord>>& RegisteredClasses()
{
    return TheClasses().classes;
}

ATOM AddRegisteredClass(std::shared_ptr<WindowClassRecord> cls)
{
    auto& list = TheClasses();
    // Atoms are consecutive and shared with the system classes: after 0xC000 and 0xC001 have been
    // handed out, the next class gets 0xC002.
    cls->atom = list.nextAtom++;
    list.classes.push_back(std::move(cls));
    return list.classes.back()->atom;
}

std::shared_ptr<WindowClassRecord> FindClassByAtom(ATOM atom)
{
    for (const auto& cls : TheClasses().classes)
        if (cls->atom == atom)
            return cls;
    return nullptr;
}

HWND DesktopWindow()
{
    // The desktop is made again when this world has none yet or its record has left the table.
    if (g_desktop != nullptr && FindWindowRecord(g_desktop) != nullptr)
        return g_desktop;
    static const WNDCLASSW kDesktopClass = {0, DefWindowProcW, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr,
                                            u"#32769"};
    // A no-op after the first call, since a null-instance class of this name then already exists.
    RegisterSystemClass(kDesktopClass);
    auto window = std::make_shared<WindowRecord>();
    // A null instance skips FindClassFor's module pass and lands on the system class just
    // registered.
    window->cls = FindClassFor(u"#32769", nullptr);
    window->proc = DefWindowProcW;
    // Without WS_CHILD the desktop is itself a top-level window, so its rectangle is in screen
    // coordinates and covers the whole screen.
    window->style = WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN;
    window->rect = {0, 0, kScreenWidth, kScreenHeight};
    g_desktop = AddWindowRecord(std::move(window));
    return g_desktop;
}

std::shared_ptr<WindowClassRecord> FindClassFor(std::u16string_view name, HINSTANCE instance)
{
    const auto& list = TheClasses().classes;
    // First pass: only a class whose non-null instance equals the caller's; system classes, with
    // their null instance, never match here.
    for (const auto& cls : list)
        if (cls->instance != nullptr && cls->instance == instance && EqualsNoCase(cls->name, name))
            return cls;
    // Second pass, in registration order: a global or system class of that name. A name registered
    // only by another module without CS_GLOBALCLASS is not found.
    for (const auto& cls : list)
        if (EqualsNoCase(cls->name, name) && ((cls->style & CS_GLOBALCLASS) != 0 || cls->instance == nullptr))
            return cls;
    SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
    return nullptr;
}

void RegisterSystemClass(const WNDCLASSW& wc)
{
    auto& list = TheClasses();
    // A repeated name, compared without case, leaves the first registration untouched.
    for (const auto& cls : list.classes)
        if (cls->instance == nullptr && EqualsNoCase(cls->name, View(wc.lpszClassName)))
            return;
    auto cls = std::make_shared<WindowClassRecord>();
    cls->name = View(wc.lpszClassName);
    cls->atom = list.nextAtom++;
    cls->style = wc.style;
    cls->proc = wc.lpfnWndProc;
    cls->cbClsExtra = wc.cbClsExtra;
    cls->cbWndExtra = wc.cbWndExtra;
    cls->cursor = wc.hCursor;
    cls->background = wc.hbrBackground;
    // A negative cbClsExtra leaves no extra bytes, so any class long read through them fails its
    // bounds check.
    cls->extra.assign(static_cast<size_t>(std::max(wc.cbClsExtra, 0)), 0);
    list.classes.push_back(std::move(cls));
}

HWND TopLevelOf(HWND hwnd)
{
    auto window = FindWindowRecord(hwnd);
    // Climbs parent links while the window is a child; a child whose parent has left the table is
    // answered itself.
    while (window != nullptr && window->IsChild()) {
        auto parent = FindWindowRecord(window->parent);
        if (parent == nullptr)
            break;
        window = parent;
    }
    return window == nullptr ? nullptr : window->hwnd;
}

std::vector<HWND> WindowTree(HWND hwnd)
{
    std::vector<HWND> tree;
    if (FindWindowRecord(hwnd) == nullptr)
        return tree;
    tree.push_back(hwnd);
    // Inserting each window's children straight after it makes the walk depth-first: A with
    // children B and C, B with child D, goes [A], [A,B,C], then [A,B,D,C].
    for (size_t i = 0; i < tree.size(); ++i) {
        const auto window = FindWindowRecord(tree[i]);
        if (window == nullptr)
            continue;
        // Children follow their parent directly, so that a picture paints each parent before its children.
        std::vector<HWND> below;
        for (const HWND child : window->children)
            if (FindWindowRecord(child) != nullptr)
                below.push_back(child);
        tree.insert(tree.begin() + static_cast<std::ptrdiff_t>(i) + 1, below.begin(), below.end());
    }
    return tree;
}

// Tests the window and each parent up to and including the first top-level window; a window
// missing anywhere on the way answers false.
static bool AllTheWayUp(HWND hwnd, bool (WindowRecord::*test)() const)
{
    auto window = FindWindowRecord(hwnd);
    if (window == nullptr)
        return false;
    for (;;) {
        if (!((*window).*test)())
            return false;
        if (!window->IsChild())
            return true;
        window = FindWindowRecord(window->parent);
        if (window == nullptr)
            return false;
    }
}

bool ReallyVisible(HWND hwnd)
{
    return AllTheWayUp(hwnd, &WindowRecord::Visible);
}

bool ReallyEnabled(HWND hwnd)
{
    return AllTheWayUp(hwnd, &WindowRecord::Enabled);
}

// A captioned window has a 3-pixel frame and a 19-pixel caption; a dialog frame is 3 pixels, a border 1.
RECT FrameInsetsOf(const WindowRecord& window)
{
    // WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so all its bits are tested before either
    // bit alone.
    if ((window.style & WS_CAPTION) == WS_CAPTION)
        return {3, 22, 3, 3};
    if ((window.style & WS_DLGFRAME) != 0 || (window.exStyle & WS_EX_DLGMODALFRAME) != 0)
        return {3, 3, 3, 3};
    if ((window.style & WS_BORDER) != 0)
        return {1, 1, 1, 1};
    return {0, 0, 0, 0};
}

POINT ClientInsetOf(const WindowRecord& window)
{
    const RECT insets = FrameInsetsOf(window);
    return {insets.left, insets.top};
}

SIZE ClientSizeOf(const WindowRecord& window)
{
    const RECT insets = FrameInsetsOf(window);
    const LONG width = window.rect.right - window.rect.left - insets.left - insets.right;
    const LONG height = window.rect.bottom - window.rect.top - insets.top - insets.bottom;
    // Negative results clamp to 0. A captioned 480 by 360 window has a client area of 474 by 335.
    return {std::max(width, 0L), std::max(height, 0L)};
}

POINT WindowOriginOnScreen(HWND hwnd)
{
    const auto window = FindWindowRecord(hwnd);
    if (window == nullptr)
        return {0, 0};
    POINT origin = {window->rect.left, window->rect.top};
    // A child's rectangle is in its parent's client coordinates, so the parent's client origin is
    // added; the recursion ends at a top-level window or at a handle not in the table, counted as
    // (0,0).
    if (window->IsChild()) {
        const POINT parent = ClientOriginOnScreen(window->parent);
        origin.x += parent.x;
        origin.y += parent.y;
    }
    return origin;
}

POINT ClientOriginOnScreen(HWND hwnd)
{
    const auto window = FindWindowRecord(hwnd);
    if (window == nullptr)
        return {0, 0};
    POINT origin = WindowOriginOnScreen(hwnd);
    const POINT inset = ClientInsetOf(*window);
    // A captioned top-level window at (80,60) has its client area at (83,82); a child at (10,10)
    // inside it starts at (93,92).
    return {origin.x + inset.x, origin.y + inset.y};
}

InputState& Input()
{
    static auto* input = new InputState;
    return *input;
}

std::deque<MSG>& PostedMessages()
{
    static auto* queue = new std::deque<MSG>;
    return *queue;
}

bool TakePostedMessage(MSG& msg)
{
    // Messages come out in the order they were posted, whatever window they name.
    auto& queue = PostedMessages();
    if (queue.empty())
        return false;
    msg = queue.front();
    queue.pop_front();
    return true;
}

} // namespace platform
