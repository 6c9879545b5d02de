// pictures_test.cpp - a window's picture: what the controls draw shows their state, and it is saved as PNG.
#include "platform/user/dialog_fixture.h"

#include <fstream>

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
