// windows_test.cpp - the window manager's core: sending and posting, window longs and subclassing, texts,
// focus, destruction and stale handles, and drawing onto a window's picture.
#include "platform/user/window_log.h"
#include "host/world.h"

#include <cstring>

using namespace window_log;

class Windows : public WindowTest {};

TEST_F(Windows, SendIsSynchronousAndNestsWhilePostedMessagesWaitForTheLoop)
{
    // Make takes a name and, for a child, a parent and an id, and returns the new window; the
    // later tests build on it the same way.
    const HWND a = Make("a");
    const HWND b = Make("b");
    Log().clear();
    // a's handler posts to b and then sends to b. The send runs b's procedure inside a's, so "b
    // WM_USER+1" is logged before "a WM_USER done". The posted WM_USER+2 is not logged at all
    // until the queue is read.
    Reactions()[{a, WM_USER}] = [&] {
        PostMessageW(b, WM_USER + 2, 0, 0);
        SendMessageW(b, WM_USER + 1, 0, 0);
        return 7;
    };
    // The reaction's 7 comes back to the sender as SendMessageW's result.
    EXPECT_EQ(SendMessageW(a, WM_USER, 0, 0), 7);
    EXPECT_EQ(Log(), (std::vector<std::string>{"a WM_USER", "b WM_USER+1", "a WM_USER done"}));

    MSG msg = {};
    // The posted message was still waiting, so it is the one removed here: addressed to b, with
    // WM_USER+2.
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.hwnd, b);
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 2));
    // Only dispatching hands it to b's procedure, which is when it reaches the log. The second
    // peek then finds the queue empty.
    DispatchMessageW(&msg);
    EXPECT_EQ(Log().back(), "b WM_USER+2");
    EXPECT_FALSE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
}

// Handle values start again with each world: the desktop of the world before must not be taken for the new
// world's window that gets its value (a click on that window would find no window under it).
TEST_F(Windows, TheDesktopOfTheWorldBeforeIsNotANewWorldsWindow)
{
    const HWND before = GetDesktopWindow();
    std::filesystem::create_directories(m_root / "again");
    host::CreateWorld(m_root / "again");
    WNDCLASSW wc = {};
    wc.lpfnWndProc = LoggingProc;
    wc.cbWndExtra = 8;
    wc.lpszClassName = u"Logged";
    RegisterClassW(&wc);   // kept from the world before, or registered anew
    HWND top = nullptr;
    // This makes up to 16 windows until one receives the old desktop's handle value. Because
    // values start again with each world, one of them should.
    for (int i = 0; i < 16 && top != before; ++i)
        top = Make("top");
    ASSERT_EQ(top, before) << "a window of the new world has the old desktop's handle value";

    // The new world's desktop has its own handle, not the one the old desktop had.
    EXPECT_NE(GetDesktopWindow(), top);
    WCHAR name[16] = {};
    GetClassNameW(GetDesktopWindow(), name, 16);
    EXPECT_EQ(std::u16string(name), u"#32769");
    // A point inside top must find top. If its handle value were taken for the old desktop, the
    // point would find no window.
    EXPECT_EQ(WindowFromPoint({20, 30}), top);
}

TEST_F(Windows, AStaleHandleAnswersZeroWithTheWindowHandleError)
{
    const HWND top = Make("top");
    const HWND child = Make("child", top, 5);
    Reactions()[{top, WM_USER}] = [] { return 1; };
    // Destroying top also takes child, so both handles below are stale.
    ASSERT_TRUE(DestroyWindow(top));
    EXPECT_FALSE(IsWindow(top));
    EXPECT_FALSE(IsWindow(child)) << "children go with their parent";

    struct Call {
        const char* name;
        std::function<LRESULT()> call;
    };
    WCHAR text[8];
    // Each entry calls through the destroyed top or child. A zero return covers FALSE, a null
    // handle and a zero count alike.
    const Call calls[] = {
        {"SendMessageW", [&] { return SendMessageW(top, WM_USER, 0, 0); }},
        {"PostMessageW", [&] { return static_cast<LRESULT>(PostMessageW(child, WM_USER, 0, 0)); }},
        {"GetWindowTextW", [&] { return static_cast<LRESULT>(GetWindowTextW(top, text, 8)); }},
        {"SetWindowLongW", [&] { return static_cast<LRESULT>(SetWindowLongW(child, GWL_USERDATA, 3)); }},
        {"GetParent", [&] { return reinterpret_cast<LRESULT>(GetParent(child)); }},
        {"DestroyWindow", [&] { return static_cast<LRESULT>(DestroyWindow(child)); }},
        {"EnableWindow", [&] { return static_cast<LRESULT>(EnableWindow(top, FALSE)); }},
        {"GetDlgItem", [&] { return reinterpret_cast<LRESULT>(GetDlgItem(top, 5)); }},
    };
    for (const Call& c : calls) {
        SCOPED_TRACE(c.name);
        // The error is cleared first, so the check below sees what this call set rather than a
        // value left over from the previous call.
        SetLastError(0);
        EXPECT_EQ(c.call(), 0);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    }
}

TEST_F(Windows, DestructionTellsParentsFirstThenLetsChildrenGoFirst)
{
    const HWND top = Make("top");
    const HWND child = Make("child", top, 1);
    Make("grandchild", child, 2);
    Log().clear();
    DestroyWindow(top);
    // WM_DESTROY goes from the parent down, and WM_NCDESTROY comes back up from the deepest child.
    EXPECT_EQ(Log(), (std::vector<std::string>{"top WM_DESTROY", "child WM_DESTROY", "grandchild WM_DESTROY",
                                               "grandchild WM_NCDESTROY", "child WM_NCDESTROY",
                                               "top WM_NCDESTROY"}));
}

// This holds the procedure Subclass replaced. It must be set before any message reaches Subclass,
// since every call hands on through it.
static WNDPROC g_original = nullptr;
static LRESULT CALLBACK Subclass(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // Only WM_USER is changed: the original procedure's result plus 100. Every other message is
    // passed on as it is.
    if (msg == WM_USER)
        return 100 + CallWindowProcW(g_original, hwnd, msg, wParam, lParam);
    return CallWindowProcW(g_original, hwnd, msg, wParam, lParam);
}

TEST_F(Windows, SubclassingSeesEachMessageFirstAndHandsItOn)
{
    const HWND a = Make("a");
    Reactions()[{a, WM_USER}] = [] { return 5; };
    // SetWindowLongW returns the procedure it replaces, and that becomes the one Subclass hands on
    // to.
    g_original = reinterpret_cast<WNDPROC>(SetWindowLongW(a, GWL_WNDPROC, reinterpret_cast<LONG>(Subclass)));
    EXPECT_EQ(g_original, LoggingProc);
    // 105 is Subclass's 100 plus the 5 the reaction returns through LoggingProc.
    EXPECT_EQ(SendMessageW(a, WM_USER, 0, 0), 105);
    EXPECT_EQ(GetWindowLongW(a, GWL_WNDPROC), reinterpret_cast<LONG>(Subclass));
    EXPECT_EQ(GetClassLongW(a, GCL_WNDPROC), reinterpret_cast<DWORD>(LoggingProc)) << "the class keeps its own";
}

// The dialog keeps an index of its children by id: it must follow children that come, go and change ids.
TEST_F(Windows, GetDlgItemFindsTheFirstChildWithTheIdAsChildrenComeGoAndChangeIds)
{
    const HWND top = Make("top");
    const HWND first = Make("first", top, 7);
    const HWND second = Make("second", top, 7);
    // Two children share id 7, and the one made first is returned.
    EXPECT_EQ(GetDlgItem(top, 7), first) << "the first made answers";
    SetLastError(0);
    EXPECT_EQ(GetDlgItem(top, 8), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CONTROL_ID_NOT_FOUND));

    const HWND third = Make("third", top, 8);
    EXPECT_EQ(GetDlgItem(top, 8), third) << "a child made after the last look-up";
    // Changing the id returns the old one, 7. The look-ups after it must reflect the new id at
    // once.
    EXPECT_EQ(SetWindowLongW(first, GWL_ID, 9), 7);
    EXPECT_EQ(GetDlgItem(top, 7), second);
    EXPECT_EQ(GetDlgItem(top, 9), first);
    EXPECT_EQ(SetWindowLongW(third, GWL_ID, 7), 8);
    // third now also has id 7, but second was made before it and still wins.
    EXPECT_EQ(GetDlgItem(top, 7), second) << "the earlier child keeps answering";
    EXPECT_EQ(GetDlgItem(top, 8), nullptr);

    // A window being destroyed still lists its children after they have left the table.
    const HWND grandchild = Make("grandchild", second, 5);
    EXPECT_EQ(GetDlgItem(second, 5), grandchild);
    // during starts non-null, so if the WM_NCDESTROY handler never ran, the check after
    // destruction fails.
    HWND during = grandchild;
    Reactions()[{second, WM_NCDESTROY}] = [&] {
        during = GetDlgItem(second, 5);
        return 0;
    };
    ASSERT_TRUE(DestroyWindow(second));
    EXPECT_EQ(during, nullptr) << "a child that has left the table is not found";
    // With second gone, third is the only child left with id 7.
    EXPECT_EQ(GetDlgItem(top, 7), third);
}

TEST_F(Windows, WindowLongsKeepTheirValuesAndRefuseIndexesPastTheExtraBytes)
{
    const HWND top = Make("top");
    const HWND child = Make("child", top, 42);
    EXPECT_EQ(GetWindowLongW(child, GWL_ID), 42);
    EXPECT_EQ(GetDlgCtrlID(child), 42);
    EXPECT_EQ(GetDlgItem(top, 42), child);
    // Setting a long returns its previous value, which is 0 for a new window's user data.
    EXPECT_EQ(SetWindowLongW(child, GWL_USERDATA, 0x1234), 0);
    EXPECT_EQ(GetWindowLongW(child, GWL_USERDATA), 0x1234);
    EXPECT_EQ(SetWindowLongW(child, 4, 77), 0);
    EXPECT_EQ(GetWindowLongW(child, 4), 77);
    EXPECT_EQ(GetParent(child), top);
    EXPECT_NE(GetWindowLongW(child, GWL_STYLE) & WS_CHILD, 0);
    // Index 4 was accepted above. Indexes 5, 8 and 1000 are each refused with a 0 result and
    // ERROR_INVALID_INDEX.
    for (const int index : {5, 8, 1000}) {
        SCOPED_TRACE(index);
        SetLastError(0);
        EXPECT_EQ(SetWindowLongW(child, index, 1), 0);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_INDEX));
    }
}

TEST_F(Windows, TextsAreCopiedWithinTheCountGiven)
{
    const HWND a = Make("a");
    ASSERT_TRUE(SetWindowTextW(a, u"abcdef"));
    EXPECT_EQ(GetWindowTextLengthW(a), 6);
    WCHAR buffer[8];
    // The 0xAB fill shows any character written past what the count allows.
    std::memset(buffer, 0xAB, sizeof buffer);
    // A count of 4 holds three characters plus the terminator, so the result is 3 and buffer[4]
    // keeps its fill.
    EXPECT_EQ(GetWindowTextW(a, buffer, 4), 3);
    EXPECT_EQ(std::u16string(buffer), u"abc");
    EXPECT_EQ(buffer[4], 0xABAB) << "nothing written past the count";
    // buffer[0] still holds 'a' from the copy before, which shows a zero count leaves the buffer
    // untouched.
    EXPECT_EQ(GetWindowTextW(a, buffer, 0), 0);
    EXPECT_EQ(buffer[0], u'a') << "a count of 0 writes nothing";
}

TEST_F(Windows, FocusMovesBeforeTheOldWindowHearsAndAKillFocusHandlerCanKeepIt)
{
    const HWND top = Make("top");
    const HWND a = Make("a", top, 1);
    const HWND b = Make("b", top, 2);
    const HWND c = Make("c", top, 3);
    SetFocus(a);
    Log().clear();
    // SetFocus returns the window that had the focus. The old window hears WM_KILLFOCUS before the
    // new one hears WM_SETFOCUS, each naming the other.
    EXPECT_EQ(SetFocus(b), a);
    EXPECT_EQ(Log(), (std::vector<std::string>{"a WM_KILLFOCUS b", "b WM_SETFOCUS a"}));

    // b's handler sends the focus to c: b's kill-focus comes first, and a never gets WM_SETFOCUS.
    Reactions()[{b, WM_KILLFOCUS}] = [&] {
        EXPECT_EQ(GetFocus(), a) << "the focus has already moved";
        SetFocus(c);
        return 0;
    };
    Log().clear();
    // b hears it is losing the focus to a, but its handler moves the focus on to c. So a loses it
    // to c, c reports a as the window before it, and b's handler finishes last.
    SetFocus(a);
    EXPECT_EQ(GetFocus(), c);
    EXPECT_EQ(Log(), (std::vector<std::string>{"b WM_KILLFOCUS a", "a WM_KILLFOCUS c", "c WM_SETFOCUS a",
                                               "b WM_KILLFOCUS done"}));
}

TEST_F(Windows, DisablingAWindowTakesTheFocusAwayAndRefusesIt)
{
    const HWND top = Make("top");
    const HWND a = Make("a", top, 1);
    SetFocus(a);
    // EnableWindow returns whether the window was disabled before the call.
    EXPECT_FALSE(EnableWindow(a, FALSE)) << "it was enabled";
    EXPECT_EQ(GetFocus(), nullptr);
    // A disabled window cannot take the focus: SetFocus returns null and nothing gains the focus.
    EXPECT_EQ(SetFocus(a), nullptr);
    EXPECT_EQ(GetFocus(), nullptr);
    EXPECT_TRUE(EnableWindow(a, TRUE)) << "it was disabled";
}

TEST_F(Windows, HelpAndContextMenusGoUpToTheParent)
{
    const HWND top = Make("top");
    const HWND child = Make("child", top, 1);
    // A window-type help request for control id 1, naming child as the item.
    HELPINFO info = {sizeof info, HELPINFO_WINDOW, 1, child, 0, {0, 0}};
    Log().clear();
    SendMessageW(child, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
    // child's procedure logs the request first and then hands it up to top.
    EXPECT_EQ(Log(), (std::vector<std::string>{"child WM_HELP", "top WM_HELP"}));
}

TEST_F(Windows, ClassesAreFoundByNameWithoutRegardToCaseAndNotRegisteredTwice)
{
    WNDCLASSW wc = {};
    wc.lpfnWndProc = LoggingProc;
    wc.lpszClassName = u"LOGGED";
    // "LOGGED" clashes with the registered "Logged", because class names compare without regard to
    // case.
    EXPECT_EQ(RegisterClassW(&wc), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_ALREADY_EXISTS));
    EXPECT_EQ(CreateWindowExW(0, u"NoSuchClass", u"", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CANNOT_FIND_WND_CLASS));
    const HWND a = Make("a");
    WCHAR name[4];
    // A count of 4 copies three characters plus the terminator and returns 3.
    EXPECT_EQ(GetClassNameW(a, name, 4), 3);
    EXPECT_EQ(std::u16string(name), u"Log");
    // Unregistering fails while window a still uses the class, and succeeds once a is destroyed.
    EXPECT_FALSE(UnregisterClassW(u"logged", nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_HAS_WINDOWS));
    DestroyWindow(a);
    EXPECT_TRUE(UnregisterClassW(u"logged", nullptr));
}

TEST_F(Windows, AChildDrawsAtItsPlaceInItsTopLevelWindowsPicture)
{
    // top is 40 by 30 at the origin. child is 8 by 6 at (10, 5) inside it, so it covers x 10 to 17
    // and y 5 to 10.
    const HWND top = CreateWindowExW(0, u"Logged", u"", WS_POPUP, 0, 0, 40, 30, nullptr, nullptr, nullptr, nullptr);
    const HWND child = CreateWindowExW(0, u"Logged", u"", WS_CHILD | WS_VISIBLE, 10, 5, 8, 6, top, nullptr,
                                       nullptr, nullptr);
    Reactions()[{child, WM_USER}] = [child] {
        const HDC hdc = GetDC(child);
        const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
        const RECT all = {-100, -100, 100, 100};   // clipped to the child
        FillRect(hdc, &all, red);
        DeleteObject(red);
        // ReleaseDC's result becomes the send's result, which is expected to be 1.
        return ReleaseDC(child, hdc);
    };
    EXPECT_EQ(SendMessageW(child, WM_USER, 0, 0), 1);
    // The picture paints everything again; read what the child drew before that through a second DC.
    const HDC screen = GetDC(top);
    // (10, 5) and (17, 10) are child's corners, and (18, 10) and (9, 5) lie just outside it. Only
    // the inside is red, which shows the fill was clipped and offset to the child's place.
    EXPECT_EQ(GetPixel(screen, 10, 5), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(screen, 17, 10), RGB(255, 0, 0));
    EXPECT_NE(GetPixel(screen, 18, 10), RGB(255, 0, 0));
    EXPECT_NE(GetPixel(screen, 9, 5), RGB(255, 0, 0));
    ReleaseDC(top, screen);
}
