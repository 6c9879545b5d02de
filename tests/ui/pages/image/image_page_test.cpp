// image_page_test.cpp - the image page as a user drives it: the screen buttons and their keyboard list per
// graphics mode, the density going round the rules, printing in black choosing the sample, the page's refresh
// of a setting changed under it (and the form page told of the graphics mode), the defaults and the apply.
#include "ui/pages/image/image_page.h"

#include "ui/core/control_ids.h"
#include "ui/pages/forms_page_fixture.h"
#include "ui/pages/image/image_sample_bitmaps.h"
#include "win/commctrl.h"

#include <gtest/gtest.h>

namespace {

constexpr WORD kVector = 2;
constexpr WORD kRaster = 1;

class ImagePage : public FormsPageTest {
protected:
    HWND Open() { return FormsPageTest::Open(kImagePage, ImagePageDlgProc); }

    // The average gray of the sample's photograph (its left part), as the page painted it.
    double PhotoGray()
    {
        RECT place = {};
        GetWindowRect(Control(kIdSamplePlace), &place);
        MapWindowPoints(nullptr, m_page, reinterpret_cast<POINT*>(&place), 2);
        const DialogPicture picture(m_page);
        double sum = 0;
        int count = 0;
        // The picture lies one pixel below the place's top-left corner; its photograph is 56 x 72.
        for (LONG y = 0; y < 72; ++y)
            for (LONG x = 0; x < 56; ++x) {
                const COLORREF c = picture.At(place.left + x, place.top + 1 + y);
                sum += GetRValue(c);
                ++count;
            }
        return sum / count;
    }

    LRESULT ProxySelection() const { return SendDlgItemMessageW(m_page, kIdScreenProxy, LB_GETCURSEL, 0, 0); }
};

TEST_F(ImagePage, TheKeyboardListOffersErrorDiffusionOnlyWithVectorGraphics)
{
    m_state->lpGraphicsMode->wCurrent = kRaster;
    m_state->lpDitherType->wCurrent = 0;
    Open();
    EXPECT_EQ(ListRows(kIdScreenProxy), std::vector<std::u16string>({u"D"}));
    EXPECT_FALSE(Enabled(kIdErrorDiffusion)) << "error diffusion needs vector graphics";
    // The arrow keys cannot reach error diffusion.
    ASSERT_TRUE(SetFocus(Control(kIdScreenProxy)) != nullptr || GetFocus() == Control(kIdScreenProxy));
    EXPECT_TRUE(host::PressKey(Control(kIdScreenProxy), VK_DOWN));
    EXPECT_EQ(Val(m_state->lpDitherType->wCurrent), 0);
    EXPECT_TRUE(ShownBoxes().empty());

    // With vector graphics both screens are there, and a click on error diffusion takes the keyboard to the list.
    m_state->lpGraphicsMode->wCurrent = kVector;
    ImagePageOnItemChanged(m_page, kIdGraphicsMode, kVector);
    UpdateControlRules(m_page, m_state);
    EnablePageControls(m_page, m_state);
    EXPECT_EQ(ListRows(kIdScreenProxy), std::vector<std::u16string>({u"D", u"E"}));
    EXPECT_TRUE(Checked(kIdGraphicsMode));
    Click(Control(kIdErrorDiffusion));
    EXPECT_EQ(Val(m_state->lpDitherType->wCurrent), 1);
    EXPECT_EQ(ProxySelection(), 1);
    EXPECT_EQ(GetFocus(), Control(kIdScreenProxy));
    // Up goes back to the dither, through the rules as a click does.
    EXPECT_TRUE(host::PressKey(Control(kIdScreenProxy), VK_UP));
    EXPECT_EQ(Val(m_state->lpDitherType->wCurrent), 0);
    EXPECT_EQ(ProxySelection(), 0);
}

TEST_F(ImagePage, TheChosenScreenButtonIsDrawnPushedWithTheKeyboardsFocus)
{
    m_state->lpGraphicsMode->wCurrent = kVector;
    m_state->lpDitherType->wCurrent = 0;
    Open();
    Click(Control(kIdErrorDiffusion));
    const auto corners = [this](int id) {
        RECT rc = {};
        GetWindowRect(Control(id), &rc);
        MapWindowPoints(nullptr, m_page, reinterpret_cast<POINT*>(&rc), 2);
        const DialogPicture picture(m_page);
        return std::pair<COLORREF, COLORREF>(picture.At(rc.left, rc.top), picture.At(rc.right - 1, rc.bottom - 1));
    };
    // Pushed: black at the top left, the light edge at the bottom right; raised: the other way round.
    const auto pushed = corners(kIdErrorDiffusion);
    const auto raised = corners(kIdDitherType);
    EXPECT_EQ(pushed.first, RGB(0, 0, 0));
    EXPECT_EQ(pushed.second, GetSysColor(COLOR_3DHIGHLIGHT));
    EXPECT_EQ(raised.first, GetSysColor(COLOR_3DHIGHLIGHT));
    EXPECT_EQ(raised.second, RGB(0, 0, 0));
}

TEST_F(ImagePage, TheDensityGoesRoundTheRulesAndLightensTheSample)
{
    m_state->Density.wCurrent = 0;
    Open();
    const double normal = PhotoGray();
    EXPECT_EQ(SendDlgItemMessageW(m_page, kIdDensity, TBM_GETRANGEMIN, 0, 0), -2);
    EXPECT_EQ(SendDlgItemMessageW(m_page, kIdDensity, TBM_GETRANGEMAX, 0, 0), 0);
    EXPECT_TRUE(host::ScrollTo(Control(kIdDensity), -2));
    EXPECT_EQ(static_cast<SHORT>(Val(m_state->Density.wCurrent)), -2);
    EXPECT_TRUE(ShownBoxes().empty());
    EXPECT_GT(PhotoGray(), normal + 20) << "the lightest density lightens the photograph";
    EXPECT_TRUE(host::ScrollTo(Control(kIdDensity), -1));
    EXPECT_EQ(static_cast<SHORT>(Val(m_state->Density.wCurrent)), -1);
}

TEST_F(ImagePage, TheSampleFollowsTheSettings)
{
    struct Case {
        WORD density, ditherType, dither, tonerSave;
        SAMPLE_PARAMS expected;
    };
    const Case cases[] = {
        {0,                      0, 3, 0, {0, 1, 2, 0}},
        {static_cast<WORD>(-2),  0, 4, 1, {-2, 1, 3, 1}},
        {static_cast<WORD>(-1),  1, 2, 0, {-1, 2, 1, 0}},
        {0,                      7, 9, 2, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        m_state->Density.wCurrent = c.density;
        m_state->lpDitherType->wCurrent = c.ditherType;
        m_state->lpDither->wCurrent = c.dither;
        m_state->SaveToner.wCurrent = c.tonerSave;
        const SAMPLE_PARAMS params = GetSampleParams(m_state);
        EXPECT_EQ(params.tone, c.expected.tone);
        EXPECT_EQ(params.screen, c.expected.screen);
        EXPECT_EQ(params.ditherMode, c.expected.ditherMode);
        EXPECT_EQ(params.tonerSave, c.expected.tonerSave);
    }

    // Printing in black with everything in black shows the all-black sample; off, the sample in colour.
    m_state->PrintCAD_Check.wCurrent = 0;
    m_state->lpDitherType->wCurrent = 0;
    m_state->lpDither->wCurrent = 3;
    m_state->SaveToner.wCurrent = 0;
    m_state->Density.wCurrent = 0;
    Open();
    EXPECT_EQ(GetSampleBitmapId(m_state), kBmpSampleColour);
    const double colour = PhotoGray();
    Click(Control(kIdPrintInBlack));
    ASSERT_EQ(Val(m_state->PrintCAD_Check.wCurrent), 1);
    Click(Control(kIdBlackEverything));
    ASSERT_EQ(Val(m_state->lpPrintCADMode->wCurrent), 2);
    EXPECT_EQ(GetSampleBitmapId(m_state), kBmpSampleAllBlack);
    EXPECT_LT(PhotoGray(), 1.0) << "everything printed black";
    Click(Control(kIdBlackTextAndGraphics));
    EXPECT_EQ(GetSampleBitmapId(m_state), kBmpSampleTextBlack);
    EXPECT_NEAR(PhotoGray(), colour, 0.5) << "the photograph keeps its grays";
    Click(Control(kIdPrintInBlack));
    EXPECT_EQ(GetSampleBitmapId(m_state), kBmpSampleColour);
}

TEST_F(ImagePage, ASettingChangedUnderThePageIsShownAndTheFormPageTold)
{
    // The bits the refresh serves; the activation's mask holds a few that no control of the page has.
    constexpr DWORD kServed = kImageTonerSave | kImageScreen | kImageGraphicsMode | kImageSmoothing |
                              kImageResolution | kImageDensity | kImagePrintInBlack | kImageBlackMode |
                              kImageWindowsDither | kImageHiddenList | kImageViewRadios;
    Open();
    EXPECT_EQ(Val(m_state->ImageChangeMask) & kServed, 0u) << "the activation showed everything";
    m_state->FormChangeMask = 0;
    m_state->lpGraphicsMode->wCurrent = kRaster;
    m_state->lpPrintCADMode->wCurrent = 2;
    m_state->Density.wCurrent = static_cast<WORD>(-1);
    for (const WORD id : {kIdRasterMode, kIdBlackEverything, kIdDensity})
        ImagePageOnItemChanged(m_page, id, 0);
    EXPECT_TRUE(Checked(kIdRasterMode));
    EXPECT_FALSE(Checked(kIdGraphicsMode));
    EXPECT_TRUE(Checked(kIdBlackEverything));
    EXPECT_EQ(SendDlgItemMessageW(m_page, kIdDensity, TBM_GETPOS, 0, 0), -1);
    EXPECT_EQ(Val(m_state->FormChangeMask) & 0x100, 0x100u) << "the form page shows the graphics mode anew";
    EXPECT_EQ(Val(m_state->ImageChangeMask) & kServed, 0u);

    // From another page's window nothing of this page is touched.
    m_state->lpGraphicsMode->wCurrent = kVector;
    ImagePageOnItemChanged(m_sheet, kIdRasterMode, kVector);
    EXPECT_TRUE(Checked(kIdRasterMode));
}

TEST_F(ImagePage, SmoothingListsEveryOptionAndTheDefaultsComeBack)
{
    Open();
    ITEM_LIST* smoothing = m_state->lpSmoothing;
    ASSERT_NE(smoothing, nullptr);
    EXPECT_EQ(SendDlgItemMessageW(m_page, kIdSmoothing, CB_GETCOUNT, 0, 0), Val(smoothing->wCount));
    Click(Control(kIdTonerSave));
    ASSERT_NE(Val(m_state->SaveToner.wCurrent), Val(m_state->SaveToner.wDefault));
    Click(Control(kIdImageDefaults));
    EXPECT_EQ(Val(m_state->SaveToner.wCurrent), Val(m_state->SaveToner.wDefault));
    EXPECT_EQ(Checked(kIdTonerSave), Val(m_state->SaveToner.wDefault) != 0);
    EXPECT_EQ(GetFocus(), Control(kIdImageDefaults));
}

TEST_F(ImagePage, ApplyCommitsThePagesValuesAndReportsToTheSheet)
{
    Open();
    m_state->Intensity.wCurrent = 2;
    m_state->Density.wCurrent = static_cast<WORD>(-2);
    EXPECT_EQ(Notify(static_cast<UINT>(PSN_APPLY)), FALSE);
    EXPECT_EQ(Val(m_state->Intensity.wCommitted), 2);
    EXPECT_EQ(Val(m_state->Density.wCommitted), static_cast<WORD>(-2));
    EXPECT_EQ(Val(m_state->ImageChangeMask), kImageAllChanged);
    EXPECT_EQ(Val(m_state->SettingsApplied), 1u);
    EXPECT_EQ(g_pageResults, 1);
}

} // namespace
