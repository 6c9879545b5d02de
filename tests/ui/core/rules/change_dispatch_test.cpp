// change_dispatch_test.cpp - a changed setting goes to the page or dialog that owns it, through the hooks the
// sheet installed, and to nothing while none are.
#include "ui/core/rules/change_dispatch.h"

#include "ui/core/rules/item_queries.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Call {
    int handler;
    HWND hWnd;
    WORD control;
    DWORD value;
    bool operator==(const Call&) const = default;
};
std::vector<Call> g_calls;

void SetupHandler(HWND hWnd, WORD wControl, DWORD dwValue) { g_calls.push_back({100, hWnd, wControl, dwValue}); }
void MarginHandler(HWND hWnd, WORD wControl, DWORD dwValue) { g_calls.push_back({2300, hWnd, wControl, dwValue}); }
void Previews(HWND hDlg, UI_STATE*) { g_calls.push_back({1, hDlg, 0, 0}); }
void Copies(HWND hDlg, WORD wCopies) { g_calls.push_back({2, hDlg, 0, wCopies}); }

constexpr PAGE_CHANGE_ROW kRows[] = {
    { 100,  SetupHandler  },
    { 2300, MarginHandler },
    { 0,    nullptr       },
};
constexpr PAGE_HOOKS kHooks = { kRows, Previews, Copies };

class ChangeDispatch : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitUiTables();
        g_calls.clear();
    }
    void TearDown() override { InstallPageHooks(nullptr); }
};

} // namespace

TEST_F(ChangeDispatch, TheOwningPageOfTheControlIsCalledWithTheOpenWindow)
{
    InstallPageHooks(&kHooks);
    const HWND window = reinterpret_cast<HWND>(0x1234);
    ItemChanged(window, 103, 7);    // page 100's
    ItemChanged(window, 163, 1);    // the view radios are page 100's too
    ItemChanged(window, 2304, 5);   // the binding-margin dialog's
    ItemChanged(window, 303, 1);    // page 300 has no row: nothing
    ItemChanged(window, 701, 1);
    ItemChanged(window, 9999, 1);   // not an item
    const std::vector<Call> expected = {
        {100, window, 103, 7}, {100, window, 163, 1}, {2300, window, 2304, 5},
    };
    EXPECT_EQ(g_calls, expected);
    EXPECT_EQ(GetItemChangedHandler(103), SetupHandler);
    EXPECT_EQ(GetItemChangedHandler(303), nullptr);
}

TEST_F(ChangeDispatch, PreviewsAndCopiesGoToTheirHooks)
{
    InstallPageHooks(&kHooks);
    const HWND window = reinterpret_cast<HWND>(0x1234);
    RefreshPagePreviews(window, nullptr);
    ShowCorrectedCopies(window, 9);
    const std::vector<Call> expected = { {1, window, 0, 0}, {2, window, 0, 9} };
    EXPECT_EQ(g_calls, expected);
}

TEST_F(ChangeDispatch, WithoutHooksNoPageIsTold)
{
    InstallPageHooks(nullptr);
    ItemChanged(nullptr, 103, 1);
    RefreshPagePreviews(nullptr, nullptr);
    ShowCorrectedCopies(nullptr, 1);
    EXPECT_EQ(GetItemChangedHandler(103), nullptr);

    constexpr PAGE_HOOKS kEmpty = { nullptr, nullptr, nullptr };   // a table with no members at all
    InstallPageHooks(&kEmpty);
    ItemChanged(nullptr, 103, 1);
    RefreshPagePreviews(nullptr, nullptr);
    ShowCorrectedCopies(nullptr, 1);
    EXPECT_TRUE(g_calls.empty());
}
