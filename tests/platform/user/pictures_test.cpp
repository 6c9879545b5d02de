// pictures_test.cpp - a window's picture: what the controls draw shows their state, and it is saved as PNG.
#include "platform/user/dialog_fixture.h"

#include <climits>
#include <fstream>
#include <functional>

using namespace dialog_test;

class Pictures : public DialogTest {};

// The pixels of a rectangle of a window's picture, the rectangle given in the window's own coordinates.
static std::vector<unsigned char> Pixels(const host::Picture& picture, HWND top, HWND control)
{
    RECT outer;
    RECT inner;
    GetWindowRect(top, &outer);
    GetWindowRect(control, &inner);
    std::vector<unsigned char> pixels;
    for (LONG y = inner.top - outer.top; y < inner.bottom - outer.top; ++y)
        for (LONG x = inner.left - outer.left; x < inner.right - outer.left; ++x)
            for (int c = 0; c < 3; ++c)
                pixels.push_back(picture.rgb[static_cast<size_t>((y * picture.width + x) * 3 + c)]);
    return pixels;
}

TEST_F(Pictures, AControlsStateShowsInThePicture)
{
    const HWND dialog = CreateDialogParamW(m_module, MAKEINTRESOURCEW(kSimpleDialog), nullptr, RecordingDlgProc, 0);
    ASSERT_NE(dialog, nullptr);
    const HWND check = GetDlgItem(dialog, kIdCheck);
    const HWND ok = GetDlgItem(dialog, IDOK);
    const auto unchecked = host::WindowPicture(dialog);
    RECT rect;
    GetWindowRect(dialog, &rect);
    EXPECT_EQ(unchecked.width, rect.right - rect.left);
    EXPECT_EQ(unchecked.height, rect.bottom - rect.top);
    const auto okEnabled = Pixels(unchecked, dialog, ok);

    CheckDlgButton(dialog, kIdCheck, BST_CHECKED);
    EnableWindow(ok, FALSE);
    const auto changed = host::WindowPicture(dialog);
    EXPECT_NE(Pixels(changed, dialog, check), Pixels(unchecked, dialog, check)) << "the check mark shows";
    EXPECT_NE(Pixels(changed, dialog, ok), okEnabled) << "a disabled button is drawn grey";
    CheckDlgButton(dialog, kIdCheck, BST_UNCHECKED);
    EnableWindow(ok, TRUE);
    EXPECT_EQ(Pixels(host::WindowPicture(dialog), dialog, check), Pixels(unchecked, dialog, check));
    DestroyWindow(dialog);
}

TEST_F(Pictures, APictureIsSavedAsPng)
{
    const HWND dialog = CreateDialogParamW(m_module, MAKEINTRESOURCEW(kSimpleDialog), nullptr, RecordingDlgProc, 0);
    ASSERT_NE(dialog, nullptr);
    const std::filesystem::path file = m_root / "simple.png";
    ASSERT_TRUE(host::SaveWindowPicture(dialog, file));
    std::ifstream in(file, std::ios::binary);
    unsigned char head[24] = {};
    in.read(reinterpret_cast<char*>(head), sizeof head);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(head) + 1, 3), "PNG");
    const auto big = [&](int at) { return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]; };
    RECT rect;
    GetWindowRect(dialog, &rect);
    EXPECT_EQ(big(16), rect.right - rect.left) << "IHDR width";
    EXPECT_EQ(big(20), rect.bottom - rect.top) << "IHDR height";
    DestroyWindow(dialog);
    EXPECT_FALSE(host::SaveWindowPicture(dialog, file)) << "a window that is gone has no picture";
}

TEST_F(Pictures, ATextThatDoesNotShowWholeIsRecordedWithItsWindowAndBoxes)
{
    // Three labels in a window 200 pixels wide: one that fits, one wider than itself, one that runs past the
    // window's edge; and a check box whose label is cut beside its box.
    const HWND top = CreateWindowExW(0, u"#32770", u"Top", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr,
                                     nullptr, nullptr);
    const auto make = [&](const char16_t* cls, DWORD style, const char16_t* text, int x, int y, int cx) {
        return CreateWindowExW(0, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, cx, 16, top, nullptr, nullptr,
                               nullptr);
    };
    make(u"Static", SS_LEFTNOWORDWRAP, u"Fits", 0, 0, 100);
    const HWND narrow = make(u"Static", SS_LEFTNOWORDWRAP, u"Much too long for it", 0, 20, 40);
    const HWND past = make(u"Static", SS_LEFTNOWORDWRAP, u"Past the edge", 170, 40, 100);
    const HWND check = make(u"Button", BS_AUTOCHECKBOX, u"A long check box label", 0, 60, 60);
    host::TakeCutTexts();
    host::WindowPicture(top);
    const std::vector<host::CutText> cuts = host::TakeCutTexts();
    ASSERT_EQ(cuts.size(), 3u);
    EXPECT_EQ(cuts[0].window, narrow);
    EXPECT_EQ(cuts[0].text, u"Much too long for it");
    EXPECT_EQ(cuts[0].shown.right, 40) << "the label's own width";
    EXPECT_GT(cuts[0].needed.right, 40);
    EXPECT_EQ(cuts[1].window, past);
    EXPECT_EQ(cuts[1].shown.right, 30) << "what the window shows of the label";
    EXPECT_EQ(cuts[1].drawnIn.right, 100);
    EXPECT_EQ(cuts[2].window, check);
    EXPECT_EQ(cuts[2].drawnIn.left, 17) << "beside the box";
    EXPECT_TRUE(host::TakeCutTexts().empty()) << "taken";
    DestroyWindow(top);
}

// What the painting window below draws in its WM_PAINT.
static std::function<void(HDC)> g_paint;

static LRESULT CALLBACK PaintingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg != WM_PAINT)
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    PAINTSTRUCT ps;
    const HDC hdc = BeginPaint(hwnd, &ps);
    if (g_paint)
        g_paint(hdc);
    EndPaint(hwnd, &ps);
    return 0;
}

TEST_F(Pictures, AWindowsClipRegionIsInItsClientCoordinatesAndNeverReachesPastIt)
{
    WNDCLASSW wc = {};
    wc.lpfnWndProc = PaintingProc;
    wc.lpszClassName = u"ClipPainter";
    ASSERT_NE(RegisterClassW(&wc), 0);
    const HWND top = CreateWindowExW(0, u"#32770", u"Top", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr,
                                     nullptr, nullptr);
    const HWND child = CreateWindowExW(0, u"ClipPainter", u"", WS_CHILD | WS_VISIBLE, 50, 30, 60, 40, top, nullptr,
                                       nullptr, nullptr);
    ASSERT_NE(child, nullptr);
    // Each region (none: no clip region) selected in the child's paint, then everything around filled black; the
    // child sits at (50, 30) of the top window, 60 x 40.
    struct Case {
        const char* what;
        bool region;
        RECT clip;
        RECT black;   // in the top window
    };
    const Case cases[] = {
        {"the client's corner", true, {0, 0, 10, 10}, {50, 30, 60, 40}},
        {"a region past every edge", true, {-50, -30, 200, 100}, {50, 30, 110, 70}},
        {"a region in the middle", true, {20, 10, 30, 15}, {70, 40, 80, 45}},
        {"a region to the ends of the coordinates", true, {INT_MIN + 1, INT_MIN + 1, INT_MAX, INT_MAX},
         {50, 30, 110, 70}},
        {"no clip region", false, {}, {50, 30, 110, 70}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        POINT origin = {-1, -1};
        int had = -1;
        int kept = -1;
        g_paint = [&](HDC hdc) {
            GetViewportOrgEx(hdc, &origin);
            const HRGN copy = CreateRectRgn(0, 0, 0, 0);
            had = GetClipRgn(hdc, copy);
            if (c.region) {
                const HRGN region = CreateRectRgnIndirect(&c.clip);
                SelectClipRgn(hdc, region);
                DeleteObject(region);
            } else {
                SelectClipRgn(hdc, nullptr);
            }
            // What GetClipRgn gives back is what SelectClipRgn takes.
            kept = GetClipRgn(hdc, copy);
            SelectClipRgn(hdc, nullptr);
            if (kept == 1)
                SelectClipRgn(hdc, copy);
            DeleteObject(copy);
            const RECT all = {-100, -100, 300, 300};
            FillRect(hdc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        };
        const host::Picture picture = host::WindowPicture(top);
        EXPECT_EQ(origin.x, 0) << "device coordinates start at the client area";
        EXPECT_EQ(origin.y, 0);
        EXPECT_EQ(had, 0) << "a window's DC starts without a clip region of its own";
        EXPECT_EQ(kept, c.region ? 1 : 0);
        int wrong = 0;
        for (LONG y = 0; y < picture.height; ++y)
            for (LONG x = 0; x < picture.width; ++x) {
                const size_t i = static_cast<size_t>(y * picture.width + x) * 3;
                const bool black = picture.rgb[i] == 0 && picture.rgb[i + 1] == 0 && picture.rgb[i + 2] == 0;
                const POINT at = {x, y};
                if (black != (PtInRect(&c.black, at) != FALSE) && wrong++ < 3)
                    ADD_FAILURE() << "pixel " << x << "," << y << (black ? " painted" : " not painted");
            }
        EXPECT_EQ(wrong, 0);
    }
    g_paint = nullptr;
    DestroyWindow(top);
    UnregisterClassW(u"ClipPainter", nullptr);
}

TEST_F(Pictures, AnOwnerDrawnTextClippedOrShortenedIsRecordedOnce)
{
    // Texts painted as an owner-drawn control paints them: clipped to an item, past the window's edge, and by
    // DrawTextW asked for an ellipsis where the text does not fit.
    g_paint = [](HDC hdc) {
        const RECT item = {0, 0, 40, 16};
        const RECT wide = {0, 20, 190, 36};
        RECT ellipsis = {0, 60, 40, 76};
        ExtTextOutW(hdc, 2, 0, ETO_CLIPPED, &item, u"Clipped to its item", 19, nullptr);
        ExtTextOutW(hdc, 2, 20, ETO_CLIPPED, &wide, u"Fits its item", 13, nullptr);
        TextOutW(hdc, 170, 40, u"Past the edge", 13);
        DrawTextW(hdc, u"Shortened with an ellipsis", -1, &ellipsis, DT_SINGLELINE | DT_END_ELLIPSIS);
    };
    WNDCLASSW wc = {};
    wc.lpfnWndProc = PaintingProc;
    wc.lpszClassName = u"ItemTexts";
    ASSERT_NE(RegisterClassW(&wc), 0);
    const HWND top = CreateWindowExW(0, u"#32770", u"Top", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr,
                                     nullptr, nullptr);
    const HWND items = CreateWindowExW(0, u"ItemTexts", u"", WS_CHILD | WS_VISIBLE, 0, 0, 200, 100, top, nullptr,
                                       nullptr, nullptr);
    host::TakeCutTexts();
    host::WindowPicture(top);
    g_paint = nullptr;
    const std::vector<host::CutText> cuts = host::TakeCutTexts();
    ASSERT_EQ(cuts.size(), 3u);
    for (const host::CutText& cut : cuts)
        EXPECT_EQ(cut.window, items);
    EXPECT_EQ(cuts[0].text, u"Clipped to its item");
    EXPECT_EQ(cuts[0].shown.right, 40) << "the item's right side";
    EXPECT_GT(cuts[0].needed.right, 40);
    EXPECT_EQ(cuts[1].text, u"Past the edge");
    EXPECT_EQ(cuts[1].shown.right, 200) << "what the window shows";
    EXPECT_EQ(cuts[2].text, u"Shortened with an ellipsis") << "the whole text, once";
    EXPECT_EQ(cuts[2].drawnIn.right, 40);
    DestroyWindow(top);
    UnregisterClassW(u"ItemTexts", nullptr);
}
