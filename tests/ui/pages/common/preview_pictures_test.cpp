// preview_pictures_test.cpp - the preview pictures drawn: the paper view, the machine view and the strip in a
// memory DC from the sheet's working state, what a missing bitmap or a failed allocation leaves, and the
// pictures a user sees on the document sheet's pages.
#include "ui/pages/common/preview_pictures.h"

#include "host/faults.h"
#include "host/inspect.h"
#include "host/ui.h"
#include "platform/gdi/canvas.h"
#include "settings/paper/paper_queries.h"
#include "settings/strings/res_strings.h"
#include "ui/core/built_sheet_fixture.h"
#include "ui/core/control_ids.h"
#include "ui/core/interface_module_fixture.h"
#include "ui/pages/common/preview_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kFill = RGB(1, 2, 3);          // what lay in the DC before the picture

// The picture of one control: a 24-bit bitmap of the control's size, filled with a colour no picture uses.
class ControlCanvas {
public:
    ControlCanvas(LONG width, LONG height) : m_canvas(width, height), m_width(width), m_height(height)
    {
        const HBRUSH brush = CreateSolidBrush(kFill);
        const RECT all = {0, 0, width, height};
        FillRect(m_canvas.dc(), &all, brush);
        DeleteObject(brush);
    }

    DRAWITEMSTRUCT Item(UINT id) const
    {
        DRAWITEMSTRUCT item = {};
        item.CtlType = ODT_BUTTON;
        item.CtlID = id;
        item.itemAction = ODA_DRAWENTIRE;
        item.hDC = m_canvas.dc();
        item.rcItem = {0, 0, m_width, m_height};
        return item;
    }

    COLORREF At(LONG x, LONG y) const { return GetPixel(m_canvas.dc(), x, y); }

    // How many pixels of a rectangle have a colour.
    unsigned Count(const RECT& r, const std::function<bool(COLORREF)>& match) const
    {
        unsigned count = 0;
        for (LONG y = r.top; y < r.bottom; ++y)
            for (LONG x = r.left; x < r.right; ++x)
                count += match(At(x, y)) ? 1 : 0;
        return count;
    }

private:
    Canvas m_canvas;
    LONG m_width;
    LONG m_height;
};

bool IsWhite(COLORREF c) { return c == kWhite; }
bool IsBlack(COLORREF c) { return c == kBlack; }
// The highlight of a tray, over white or over the machine's light grey.
bool IsHighlight(COLORREF c) { return GetGValue(c) == 0x80 && GetBValue(c) == 0x20 && GetRValue(c) >= 0xE0; }

} // namespace

class PreviewPicturesTest : public BuiltSheetTest {
protected:
    void SetUp() override
    {
        BuiltSheetTest::SetUp();
        if (HasFatalFailure())
            return;
        InitResStrings();
        LoadPaperNames();
        m_state->Layout_Check2.wCurrent = 0;
        m_state->POD_Check.wCurrent = 0;
        Pick(m_state->lpOrientation, 1);
        Pick(m_state->lpPreviewMode, kPreviewPaperView);
    }

    void TearDown() override
    {
        host::ClearFaults();
        TermResStrings();
        BuiltSheetTest::TearDown();
    }

    static void Pick(ITEM_LIST* list, WORD value)
    {
        ASSERT_NE(list, nullptr);
        list->wCurrent = value;
    }

    // Draws the preview control 166 (138 x 159 pixels, its size on a page).
    void DrawPreview(ControlCanvas& canvas)
    {
        const DRAWITEMSTRUCT item = canvas.Item(kIdPreview);
        EXPECT_TRUE(DrawPreviewItem(nullptr, &item, m_state));
    }
};

TEST_F(PreviewPicturesTest, ThePaperViewPutsTheSheetAtThePaperCentre)
{
    ControlCanvas canvas(138, 159);
    DrawPreview(canvas);
    const POINT centre = m_state->ptPaperCentre;
    const RECT frame = m_state->rcPreviewFrame;
    EXPECT_EQ(2, frame.left);
    EXPECT_EQ(157, frame.bottom);
    // The paper (70 x 98 with its shadow) stands centred, 2 pixels high: its sheet framed in black, its shadow
    // grey, the page's lines inside, white around it.
    const LONG left = centre.x - 70 / 2;
    const LONG top = centre.y - 98 / 2 - 2;
    EXPECT_TRUE(IsBlack(canvas.At(left, top + 40))) << "the sheet's left edge";
    EXPECT_TRUE(IsBlack(canvas.At(left + 67, top + 40))) << "its right edge";
    EXPECT_EQ(RGB(0xA0, 0xA0, 0xA0), canvas.At(left + 68, top + 40)) << "its shadow";
    EXPECT_TRUE(IsWhite(canvas.At(left - 2, top + 40))) << "the frame's white around the sheet";
    EXPECT_GT(canvas.Count({left + 10, top + 12, left + 58, top + 85}, [](COLORREF c) { return !IsWhite(c); }), 200u)
        << "the page's lines";
    EXPECT_EQ(0u, canvas.Count({0, 0, 138, 159}, [](COLORREF c) { return c == kFill; })) << "the frame covers all";
}

TEST_F(PreviewPicturesTest, MarksAndTheZoomMarkGoOnTheSheet)
{
    ControlCanvas plain(138, 159);
    DrawPreview(plain);
    m_state->Layout_Check2.wCurrent = 1;
    m_state->Staple_Check.wCurrent = 1;
    Pick(m_state->lpStaple, 3);                                // top right
    m_state->Zoom.wCurrent = 50;
    Pick(m_state->lpOutputPaper, 9);
    ControlCanvas marked(138, 159);
    DrawPreview(marked);
    const POINT centre = m_state->ptPaperCentre;
    const LONG left = centre.x - 35;
    const LONG top = centre.y - 49 - 2;
    const RECT staple = {left + 54, top, left + 68, top + 14};
    const auto dark = [](COLORREF c) { return c == RGB(0x60, 0x60, 0x60); };
    EXPECT_GT(marked.Count(staple, dark), plain.Count(staple, dark) + 6) << "the staple";
    const RECT badge = {left + 49, top + 77, left + 64, top + 92};
    EXPECT_GT(marked.Count(badge, [](COLORREF c) { return c == RGB(0x20, 0x50, 0xC0); }), 50u) << "the zoom mark";
    EXPECT_EQ(0u, plain.Count(badge, [](COLORREF c) { return c == RGB(0x20, 0x50, 0xC0); }));
}

TEST_F(PreviewPicturesTest, ASheetWithoutABitmapLeavesThePaperAreaWhite)
{
    // A booklet kind outside the tables (a foreign devmode) names no bitmap: the frame and texts are drawn, the
    // sheet is not, and nothing fails.
    m_state->Layout_Check2.wCurrent = 1;
    m_state->EngBooklet_Check.wCurrent = 1;
    Pick(m_state->lpEngBooklet, 9);
    ControlCanvas canvas(138, 159);
    DrawPreview(canvas);
    // The paper area below the lines of text, which reach into its top.
    RECT area = m_state->rcPaperArea;
    area.top = std::max(area.top, m_state->rcPaperTexts.bottom);
    EXPECT_EQ(static_cast<unsigned>((area.right - area.left - 4) * (area.bottom - area.top - 4)),
              canvas.Count({area.left + 2, area.top + 2, area.right - 2, area.bottom - 2}, IsWhite));
    EXPECT_GT(canvas.Count(m_state->rcPaperTexts, IsBlack), 10u) << "the paper names are still written";

    // Without the library no bitmap and no text can be had: the frame alone.
    TermResStrings();
    ControlCanvas bare(138, 159);
    DrawPreview(bare);
    InitResStrings();
    EXPECT_EQ(0u, bare.Count({20, 40, 120, 140}, IsBlack));
}

TEST_F(PreviewPicturesTest, AFailedAllocationDrawsNothingAndLeaksNothing)
{
    ControlCanvas canvas(138, 159);
    const unsigned blocks = host::LiveGlobalBlocks();
    host::InjectFault(host::Fault::GlobalAlloc, 1);
    DrawPreview(canvas);
    host::ClearFaults();
    EXPECT_EQ(blocks, host::LiveGlobalBlocks());
    EXPECT_EQ(138u * 159u, canvas.Count({0, 0, 138, 159}, [](COLORREF c) { return c == kFill; }));
}

TEST_F(PreviewPicturesTest, TheMachineViewHighlightsTheChosenTrays)
{
    Pick(m_state->lpPreviewMode, kPreviewMachineView);
    Pick(m_state->lpOutputUnit, 1);
    Pick(m_state->lpOutputTray, 2);
    Pick(m_state->lpMediaSource, 1);
    ControlCanvas withTrays(138, 159);
    DrawPreview(withTrays);
    const RECT view = m_state->rcMachineView;
    EXPECT_GT(withTrays.Count(view, IsHighlight), 60u) << "tray 1 and the body's output tray";
    EXPECT_GT(withTrays.Count(view, IsBlack), 100u) << "the machine";

    // The device page's machine view shows the machine alone, lower in its larger control.
    ControlCanvas device(165, 130);
    const DRAWITEMSTRUCT item = device.Item(kIdMachinePreview);
    EXPECT_TRUE(DrawPreviewItem(nullptr, &item, m_state));
    EXPECT_EQ(0u, device.Count({0, 0, 165, 130}, IsHighlight));
    EXPECT_GT(device.Count({0, 0, 165, 130}, IsBlack), 100u);
    EXPECT_EQ(82, m_state->ptMachineCentre.x);

    const DRAWITEMSTRUCT other = device.Item(168);
    EXPECT_FALSE(DrawPreviewItem(nullptr, &other, m_state));
    EXPECT_FALSE(DrawPreviewItem(nullptr, nullptr, m_state));
    EXPECT_FALSE(DrawPreviewItem(nullptr, &item, nullptr));
}

TEST_F(PreviewPicturesTest, TheStripDrawsItsIconsAndKeepsItsRectangle)
{
    ControlCanvas canvas(138, 94);
    const DRAWITEMSTRUCT item = canvas.Item(kIdFinishingPreview);
    EXPECT_TRUE(DrawPreviewItem(nullptr, &item, m_state));
    const RECT strip = m_state->rcFinishingStrip;
    EXPECT_EQ(138, strip.right);
    EXPECT_EQ(94, strip.bottom);
    // Each first-row icon (31 x 40) in its quarter.
    for (const LONG x : {3, 36, 69, 102})
        EXPECT_GT(canvas.Count({x, 2, x + 31, 42}, [](COLORREF c) { return !IsWhite(c); }), 40u) << "icon at " << x;
    EXPECT_EQ(0u, canvas.Count({3, 46, 135, 90}, [](COLORREF c) { return !IsWhite(c); })) << "no second row";
}

// ---- On the sheet ----

namespace {

// The control of that id on the visible page of a window, searched through the window's tree.
HWND FindVisibleControl(HWND window, int id)
{
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        // The sheet itself need not be shown: a window's own style says whether it is.
        if ((GetWindowLongW(child, GWL_STYLE) & WS_VISIBLE) == 0)
            continue;
        if (GetDlgCtrlID(child) == id)
            return child;
        if (const HWND found = FindVisibleControl(child, id); found != nullptr)
            return found;
    }
    return nullptr;
}

// The part of a window's picture where one of its controls lies, as COLORREFs.
struct ControlPicture {
    LONG width = 0;
    LONG height = 0;
    std::vector<COLORREF> pixels;

    unsigned Count(const std::function<bool(COLORREF)>& match) const
    {
        unsigned count = 0;
        for (const COLORREF c : pixels)
            count += match(c) ? 1 : 0;
        return count;
    }
};

ControlPicture TakeControlPicture(HWND window, int id)
{
    ControlPicture picture;
    const HWND control = FindVisibleControl(window, id);
    if (control == nullptr)
        return picture;
    RECT windowRect = {};
    RECT controlRect = {};
    GetWindowRect(window, &windowRect);
    GetWindowRect(control, &controlRect);
    const host::Picture whole = host::WindowPicture(window);
    picture.width = controlRect.right - controlRect.left;
    picture.height = controlRect.bottom - controlRect.top;
    for (LONG y = controlRect.top - windowRect.top; y < controlRect.bottom - windowRect.top; ++y)
        for (LONG x = controlRect.left - windowRect.left; x < controlRect.right - windowRect.left; ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * whole.width + x) * 3;
            picture.pixels.push_back(at + 2 < whole.rgb.size()
                                         ? RGB(whole.rgb[at], whole.rgb[at + 1], whole.rgb[at + 2])
                                         : RGB(1, 2, 3));
        }
    return picture;
}

} // namespace

class PreviewSheetTest : public InterfaceModuleTest {
protected:
    void TearDown() override
    {
        host::OnWindowShown(nullptr);
        host::ClearUserScript();
        InterfaceModuleTest::TearDown();
    }
};

// The pages a user sees carry the previews of the sheet's settings: the paper view, then, chosen on one page,
// the machine view on the next; and the strip on each.
TEST_F(PreviewSheetTest, EachPageShowsThePreviewOfTheSheetsSettings)
{
    std::vector<std::pair<std::string, ControlPicture>> previews;
    std::vector<std::pair<std::string, ControlPicture>> strips;
    host::OnWindowShown([&](HWND window, const std::string& name) {
        previews.push_back({name, TakeControlPicture(window, kIdPreview)});
        strips.push_back({name, TakeControlPicture(window, kIdFinishingPreview)});
    });
    host::SetUserScript("sheet\n  page 100\n  click 164\n  page 300\n  click 163\n  page 700\n  click 1\n");
    std::vector<BYTE> devmode(2615);
    EXPECT_EQ(IDOK, DocumentPropertiesW(nullptr, m_hPrinter, const_cast<LPWSTR>(kPrinterName),
                                        reinterpret_cast<PDEVMODEW>(devmode.data()), nullptr,
                                        DM_IN_PROMPT | DM_OUT_BUFFER));
    for (const std::string& failure : host::UserScriptFailures())
        ADD_FAILURE() << failure;

    const auto find = [](const auto& shots, const std::string& name) -> const ControlPicture* {
        for (const auto& [shown, picture] : shots)
            if (shown == name)
                return &picture;
        return nullptr;
    };
    const ControlPicture* paper = find(previews, "page 100");
    const ControlPicture* machine = find(previews, "page 300");
    ASSERT_NE(paper, nullptr);
    ASSERT_NE(machine, nullptr);
    ASSERT_EQ(138, paper->width);
    ASSERT_EQ(159, paper->height);
    EXPECT_GT(paper->Count(IsBlack), 300u) << "the sheet, its pages and the paper names";
    EXPECT_GT(paper->Count(IsWhite), 5000u);
    EXPECT_EQ(0u, paper->Count(IsHighlight)) << "no machine on the paper view";
    EXPECT_GT(machine->Count(IsHighlight), 20u) << "the machine view the user chose on page 100, with its tray";
    const ControlPicture* strip = find(strips, "page 100");
    ASSERT_NE(strip, nullptr);
    EXPECT_GT(strip->Count(IsBlack), 200u) << "the strip's icons";
    const ControlPicture* fonts = find(previews, "page 700");
    ASSERT_NE(fonts, nullptr);
    EXPECT_EQ(0, fonts->width) << "the font page has no preview";
}
