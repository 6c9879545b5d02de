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

// The text of a disabled static, check box and radio button is etched into the face, as the classic look draws
// it: the shadow colour where the text is, the highlight colour a pixel down and to the right of it. An enabled
// label has no highlight in it.
TEST_F(Pictures, ADisabledControlsTextIsEtched)
{
    const HWND dialog = CreateDialogParamW(m_module, MAKEINTRESOURCEW(kSimpleDialog), nullptr, RecordingDlgProc, 0);
    ASSERT_NE(dialog, nullptr);
    const COLORREF highlight = GetSysColor(COLOR_3DHIGHLIGHT);
    const COLORREF shadow = GetSysColor(COLOR_3DSHADOW);
    // The label's pixels of a colour, and of those how many have the shadow up and to the left of them; the
    // check box and the radio button from past their box.
    struct Count {
        int colour = 0;
        int belowShadow = 0;
    };
    const auto count = [&](const host::Picture& picture, int id, LONG skip, COLORREF wanted) {
        RECT outer;
        RECT inner;
        GetWindowRect(dialog, &outer);
        GetWindowRect(GetDlgItem(dialog, id), &inner);
        const auto at = [&](LONG x, LONG y) {
            const size_t i = static_cast<size_t>((y * picture.width + x) * 3);
            return RGB(picture.rgb[i], picture.rgb[i + 1], picture.rgb[i + 2]);
        };
        Count found;
        for (LONG y = inner.top - outer.top + 1; y < inner.bottom - outer.top; ++y)
            for (LONG x = inner.left - outer.left + skip + 1; x < inner.right - outer.left; ++x)
                if (at(x, y) == wanted) {
                    ++found.colour;
                    found.belowShadow += at(x - 1, y - 1) == shadow ? 1 : 0;
                }
        return found;
    };
    const struct {
        int id;
        LONG skip;
    } kLabels[] = {{kIdLabel, 0}, {kIdCheck, 17}, {kIdRadio1, 17}};
    const auto enabled = host::WindowPicture(dialog);
    for (const auto& label : kLabels)
        EXPECT_EQ(count(enabled, label.id, label.skip, highlight).colour, 0) << label.id;
    for (const auto& label : kLabels)
        EnableWindow(GetDlgItem(dialog, label.id), FALSE);
    const auto disabled = host::WindowPicture(dialog);
    for (const auto& label : kLabels) {
        const Count lit = count(disabled, label.id, label.skip, highlight);
        EXPECT_GT(lit.colour, 3) << label.id << ": the highlight beside the text";
        EXPECT_GT(lit.belowShadow, lit.colour / 2) << label.id << ": a pixel down and to the right of the text";
        EXPECT_GT(count(disabled, label.id, label.skip, shadow).colour, 3) << label.id << ": the text in the shadow colour";
    }
    DestroyWindow(dialog);
}

// DrawStateW embosses a disabled bitmap's shape (its dark pixels, here a red square) as it etches a text: the
// highlight a pixel down and to the right, the shadow in place; around it the DC keeps its pixels. Monochrome
// draws the shape in the brush given.
TEST_F(Pictures, DrawStateEmbossesADisabledBitmapsShape)
{
    const HDC screen = GetDC(nullptr);
    const HDC target = CreateCompatibleDC(screen);
    const HDC source = CreateCompatibleDC(screen);
    const HBITMAP canvas = CreateCompatibleBitmap(screen, 12, 12);
    const HBITMAP image = CreateCompatibleBitmap(screen, 8, 8);
    SelectObject(target, canvas);
    const HGDIOBJ old = SelectObject(source, image);
    PatBlt(source, 0, 0, 8, 8, WHITENESS);
    const RECT square = {2, 2, 5, 5};
    const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    FillRect(source, &square, red);
    SelectObject(source, old);
    const COLORREF face = RGB(10, 20, 30);
    const HBRUSH faceBrush = CreateSolidBrush(face);
    for (const UINT state : {UINT{DSS_DISABLED}, UINT{DSS_MONO}}) {
        const RECT all = {0, 0, 12, 12};
        FillRect(target, &all, faceBrush);
        ASSERT_TRUE(DrawStateW(target, GetSysColorBrush(COLOR_WINDOWTEXT), nullptr,
                               reinterpret_cast<LPARAM>(image), 0, 1, 1, 0, 0, DST_BITMAP | state));
        // The square lies at (3, 3) to (5, 5) of the target.
        if (state == DSS_DISABLED) {
            EXPECT_EQ(GetPixel(target, 3, 3), GetSysColor(COLOR_3DSHADOW));
            EXPECT_EQ(GetPixel(target, 5, 5), GetSysColor(COLOR_3DSHADOW));
            EXPECT_EQ(GetPixel(target, 6, 6), GetSysColor(COLOR_3DHIGHLIGHT)) << "a pixel down and right";
            EXPECT_EQ(GetPixel(target, 6, 4), GetSysColor(COLOR_3DHIGHLIGHT));
        } else {
            EXPECT_EQ(GetPixel(target, 4, 4), GetSysColor(COLOR_WINDOWTEXT));
            EXPECT_EQ(GetPixel(target, 6, 6), face);
        }
        EXPECT_EQ(GetPixel(target, 2, 2), face) << "the white of the bitmap leaves the DC's pixels";
        EXPECT_EQ(GetPixel(target, 8, 8), face);
    }
    EXPECT_FALSE(DrawStateW(target, nullptr, nullptr, 0, 0, 0, 0, 0, 0, DST_BITMAP | DSS_DISABLED)) << "no bitmap";
    DeleteObject(faceBrush);
    DeleteObject(red);
    DeleteDC(source);
    DeleteDC(target);
    DeleteObject(image);
    DeleteObject(canvas);
    ReleaseDC(nullptr, screen);
}

// A colour image is made monochrome before it is embossed, each pixel matched to the nearer of black and white:
// its dark colours make the shape, its light ones fall away with its white. A light blue square framed in dark
// grey leaves the frame embossed and the face inside it.
TEST_F(Pictures, DrawStateEmbossesADisabledImagesDarkColoursOnly)
{
    const HDC screen = GetDC(nullptr);
    const HDC target = CreateCompatibleDC(screen);
    const HDC source = CreateCompatibleDC(screen);
    const HBITMAP canvas = CreateCompatibleBitmap(screen, 16, 16);
    const HBITMAP image = CreateCompatibleBitmap(screen, 12, 12);
    SelectObject(target, canvas);
    const HGDIOBJ old = SelectObject(source, image);
    PatBlt(source, 0, 0, 12, 12, WHITENESS);
    const HBRUSH dark = CreateSolidBrush(RGB(0x60, 0x60, 0x60));
    const HBRUSH light = CreateSolidBrush(RGB(0xA8, 0xC8, 0xF0));
    const HBRUSH grey = CreateSolidBrush(RGB(0x80, 0x80, 0x80));   // a hair nearer white than black
    const RECT frame = {1, 1, 11, 11};
    const RECT inside = {2, 2, 10, 10};
    const RECT middle = {4, 4, 8, 8};
    FillRect(source, &frame, dark);
    FillRect(source, &inside, light);
    FillRect(source, &middle, grey);
    SelectObject(source, old);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const RECT all = {0, 0, 16, 16};
    FillRect(target, &all, GetSysColorBrush(COLOR_BTNFACE));
    ASSERT_TRUE(DrawStateW(target, nullptr, nullptr, reinterpret_cast<LPARAM>(image), 0, 2, 2, 0, 0,
                           DST_BITMAP | DSS_DISABLED));
    // The frame lies at (3, 3) to (12, 12) of the target, the light square inside it from (4, 4).
    EXPECT_EQ(GetPixel(target, 3, 3), GetSysColor(COLOR_3DSHADOW)) << "the dark frame";
    EXPECT_EQ(GetPixel(target, 12, 7), GetSysColor(COLOR_3DSHADOW));
    EXPECT_EQ(GetPixel(target, 13, 7), GetSysColor(COLOR_3DHIGHLIGHT)) << "its highlight a pixel to the right";
    EXPECT_EQ(GetPixel(target, 4, 4), GetSysColor(COLOR_3DHIGHLIGHT)) << "a pixel down and right of the frame";
    for (const POINT at : {POINT{6, 6}, POINT{8, 8}, POINT{11, 6}})
        EXPECT_EQ(GetPixel(target, at.x, at.y), face) << at.x << ", " << at.y << ": the light colours fall away";
    DeleteObject(grey);
    DeleteObject(light);
    DeleteObject(dark);
    DeleteDC(source);
    DeleteDC(target);
    DeleteObject(image);
    DeleteObject(canvas);
    ReleaseDC(nullptr, screen);
}

// A group box writes its text in its frame's upper left corner, on a gap of the face in the frame's top line; a
// group box without a text has its top line whole.
TEST_F(Pictures, AGroupBoxBreaksItsTopLineOnlyForItsText)
{
    const HWND dialog = CreateDialogParamW(m_module, MAKEINTRESOURCEW(kSimpleDialog), nullptr, RecordingDlgProc, 0);
    ASSERT_NE(dialog, nullptr);
    const COLORREF shadow = GetSysColor(COLOR_3DSHADOW);
    // The pixels of the group box's top line that are not the shadow's, from its second pixel to its last but one.
    const auto breaks = [&](const char16_t* text) {
        const HWND group = CreateWindowExW(0, u"Button", text, WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 10, 10, 120, 60,
                                           dialog, nullptr, nullptr, nullptr);
        const auto picture = host::WindowPicture(dialog);
        RECT outer;
        RECT inner;
        GetWindowRect(dialog, &outer);
        GetWindowRect(group, &inner);
        const auto at = [&](LONG x, LONG y) {
            const size_t i = static_cast<size_t>((y * picture.width + x) * 3);
            return RGB(picture.rgb[i], picture.rgb[i + 1], picture.rgb[i + 2]);
        };
        // The top line is the first row of the box with the shadow at its left side.
        const LONG left = inner.left - outer.left;
        LONG top = inner.top - outer.top;
        while (top < inner.bottom - outer.top && at(left, top) != shadow)
            ++top;
        int found = 0;
        for (LONG x = left + 1; x < inner.right - outer.left - 2; ++x)
            found += at(x, top) != shadow ? 1 : 0;
        DestroyWindow(group);
        return found;
    };
    EXPECT_EQ(breaks(u""), 0) << "no text, no gap";
    EXPECT_GT(breaks(u"Paper"), 20) << "the text's gap";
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
