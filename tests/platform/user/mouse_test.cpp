// mouse_test.cpp - the user's mouse over a dialog: the window under the pointer takes its messages (a static
// without SS_NOTIFY lets them through to the dialog), WM_SETCURSOR comes first and the class cursor shows
// unless the dialog sets its own, and a drag is the button held from one point to another.
#include "dialog_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace dialog_test;

namespace {

std::vector<std::string> g_mouse;
HCURSOR g_ownCursor = nullptr;   // set on every move when not null

std::string Message(UINT msg, WPARAM wParam, LPARAM lParam)
{
    const char* name = msg == WM_MOUSEMOVE ? "move" : msg == WM_LBUTTONDOWN ? "down" : "up";
    return std::string(name) + " " + std::to_string(wParam) + " " + std::to_string(static_cast<SHORT>(LOWORD(lParam))) +
           "," + std::to_string(static_cast<SHORT>(HIWORD(lParam)));
}

INT_PTR CALLBACK MouseDlgProc(HWND, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_INITDIALOG:
        return TRUE;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
        g_mouse.push_back(Message(msg, wParam, lParam));
        if (msg == WM_MOUSEMOVE && g_ownCursor != nullptr)
            SetCursor(g_ownCursor);
        return TRUE;
    default:
        return FALSE;
    }
}

class Mouse : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        g_mouse.clear();
        g_ownCursor = nullptr;
    }

    // Where a control's client point lies in the dialog's client area.
    static POINT InDialog(HWND dialog, HWND control, POINT at)
    {
        MapWindowPoints(control, dialog, &at, 1);
        return at;
    }
};

TEST_F(Mouse, OverAPlainStaticTheDialogGetsTheDragInItsOwnCoordinates)
{
    const HWND dialog = CreateDialogParamW(m_module, MAKEINTRESOURCEW(kSimpleDialog), nullptr, MouseDlgProc, 0);
    ASSERT_NE(dialog, nullptr);
    ShowWindow(dialog, SW_SHOW);
    const HWND label = GetDlgItem(dialog, kIdLabel);
    const POINT from = InDialog(dialog, label, {2, 3});
    const POINT to = InDialog(dialog, label, {10, 3});
    ASSERT_TRUE(host::DragMouse(label, {2, 3}, {10, 3}));
    const auto at = [](POINT p) { return std::to_string(p.x) + "," + std::to_string(p.y); };
    const std::vector<std::string> expected = {
        "move 0 " + at(from), "down 1 " + at(from),
        "move 1 " + at({from.x + 2, from.y}), "move 1 " + at({from.x + 4, from.y}),
        "move 1 " + at({from.x + 6, from.y}), "move 1 " + at(to), "up 0 " + at(to),
    };
    EXPECT_EQ(g_mouse, expected);
    DestroyWindow(dialog);
}

TEST_F(Mouse, AControlThatTakesTheMouseKeepsItFromTheDialog)
{
    const HWND dialog = CreateDialogParamW(m_module, MAKEINTRESOURCEW(kSimpleDialog), nullptr, MouseDlgProc, 0);
    ASSERT_NE(dialog, nullptr);
    ShowWindow(dialog, SW_SHOW);
    ASSERT_TRUE(host::PointMouse(GetDlgItem(dialog, kIdCheck), {3, 3}));
    EXPECT_TRUE(g_mouse.empty()) << "the check box has it";
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_ARROW)) << "its class's cursor";
    DestroyWindow(dialog);
}

TEST_F(Mouse, TheClassCursorShowsUnlessTheDialogClearedItAndSetsItsOwn)
{
    const HWND dialog = CreateDialogParamW(m_module, MAKEINTRESOURCEW(kSimpleDialog), nullptr, MouseDlgProc, 0);
    ASSERT_NE(dialog, nullptr);
    ShowWindow(dialog, SW_SHOW);
    const HWND label = GetDlgItem(dialog, kIdLabel);
    const HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(LoadCursorW(nullptr, IDC_ARROW), arrow) << "the system's cursor is shared";
    EXPECT_TRUE(DestroyCursor(arrow)) << "and outlives a destroy";

    SetCursor(nullptr);
    ASSERT_TRUE(host::PointMouse(label, {1, 1}));
    EXPECT_EQ(GetCursor(), arrow);

    const HCURSOR own = LoadCursorW(nullptr, IDC_CROSS);
    g_ownCursor = own;
    const DWORD old = SetClassLongW(dialog, GCL_HCURSOR, 0);
    EXPECT_EQ(old, reinterpret_cast<DWORD>(arrow));
    ASSERT_TRUE(host::PointMouse(label, {1, 1}));
    EXPECT_EQ(GetCursor(), own);
    SetClassLongW(dialog, GCL_HCURSOR, static_cast<LONG>(old));   // every dialog shares the class
    DestroyWindow(dialog);
}

} // namespace
