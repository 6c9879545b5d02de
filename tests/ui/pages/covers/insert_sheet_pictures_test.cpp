// insert_sheet_pictures_test.cpp - the insert-sheet dialog's pictures drawn from a built sheet's working state:
// the sheet's bitmap by print type, binding and the lying-on-its-side rule, the index-sheet preview's layout at
// a given resolution and the font of its text, and what the preview leaves while index paper is off.
#include "ui/pages/covers/insert_sheet_pictures.h"

#include "platform/gdi/canvas.h"
#include "settings/strings/res_library.h"
#include "settings/strings/res_strings.h"
#include "settings/strings/text_copy.h"
#include "ui/core/built_sheet_fixture.h"
#include "ui/core/control_ids.h"
#include "ui/pages/covers/insert_list_entries.h"
#include "ui/pages/covers/insert_sheet_bitmaps.h"
#include "ui/pages/covers/insert_sheet_edit.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks, on a built sheet's working state, how the insert-sheet dialog picks and paints its sheet
// bitmap, and how LayoutTabPreview, PlanTabPreviewFont and PaintInsertSheetPreview lay out, style
// and draw the index-sheet preview. Each test sets fields of m_state directly and calls one
// picture function. It then reads back the returned bitmap id and offset, the TAB_PREVIEW_LAYOUT
// fields, a planned LOGFONTW or pixels from an off-screen Canvas. Every DRAWITEMSTRUCT and every
// layout uses the control size below, so painted pixels and layout rectangles share coordinates.
// SetUp starts each test upright with index paper off.
constexpr LONG kControlWidth = 99;    // 2417 and 2418 of the template at the stand-in's dialog units
constexpr LONG kControlHeight = 172;

// Builds the owner-draw request a button control with this id gets for a full repaint, aimed at
// the canvas's DC and covering the whole control from the origin, so the pixels it paints line up
// with Layout's rectangles.
DRAWITEMSTRUCT Item(const Canvas& canvas, UINT id)
{
    DRAWITEMSTRUCT item = {};
    item.CtlType = ODT_BUTTON;
    item.CtlID = id;
    item.itemAction = ODA_DRAWENTIRE;
    item.hDC = canvas.dc();
    item.rcItem = {0, 0, kControlWidth, kControlHeight};
    return item;
}

} // namespace

// Fixture over a built sheet with the resource strings loaded; SetUp asserts that every list and
// edit area the pictures read exists before a test dereferences it, and TearDown releases the
// strings before the built sheet goes.
class InsertSheetPictures : public BuiltSheetTest {
protected:
    void SetUp() override
    {
        BuiltSheetTest::SetUp();
        // A failed base SetUp leaves no state to check, so the rest is skipped.
        if (HasFatalFailure())
            return;
        ASSERT_NE(InitResStrings(), nullptr);
        ASSERT_NE(m_state->lpInterSheetListPRNType, nullptr);
        ASSERT_NE(m_state->lpInterSheetListBinding, nullptr);
        ASSERT_NE(m_state->lpOrientation, nullptr);
        ASSERT_NE(m_state->lpLayout, nullptr);
        ASSERT_NE(m_state->lpDuplex, nullptr);
        ASSERT_NE(m_state->lpTabIndexNum, nullptr);
        ASSERT_NE(m_state->lpTabPaperSize, nullptr);
        ASSERT_NE(m_state->lpTabTextOrient, nullptr);
        ASSERT_NE(m_state->lpTabTextFontStyle, nullptr);
        ASSERT_NE(GetInsertEditArea(m_state), nullptr);
        Upright();
    }
    void TearDown() override
    {
        TermResStrings();
        BuiltSheetTest::TearDown();
    }

    // Clears the settings the side-rule test counts as turns (portrait, both N-up groups, one page
    // per sheet), along with duplex and index paper, so a test turns the sheet only by what it
    // sets itself.
    void Upright()
    {
        m_state->lpOrientation->wCurrent = 1;
        m_state->Layout_Check2.wCurrent = 0;
        m_state->Nup_Check.wCurrent = 0;
        m_state->POD_Check.wCurrent = 0;
        m_state->POD_Nup_Check.wCurrent = 0;
        m_state->POD_OnePerSheet_Check.wCurrent = 0;
        m_state->Duplex_Check.wCurrent = 0;
        m_state->PrnTabIndex.wCurrent = 0;
    }

    // Index paper of A4 in sets of `tabs`, 10 mm above and below, 2 mm between the tabs.
    void IndexPaper(WORD tabs, WORD paper = kTabPaperA4)
    {
        m_state->lpTabPaperSize->wCurrent = paper;
        m_state->lpTabIndexNum->wCurrent = tabs;
        Value(m_state->TabTopMargin, 10, 0, 20);
        Value(m_state->TabBottomMargin, 10, 0, 20);
        Value(m_state->TabIndexSpace, 2, 0, 10);
        // The text position's range is signed: the cast stores -5 as the WORD 65531, and the
        // layout has to read it back as negative, as the clamping test shows.
        Value(m_state->TabTextPosition, 0, static_cast<WORD>(-5), 5);
    }
    // Sets a record's current value with its limits; the layout clamps the current value into
    // [wMinimum, wMaximum], so the limits decide what is drawn.
    static void Value(VALUE_RECORD& record, WORD value, WORD minimum, WORD maximum)
    {
        record.wCurrent = value;
        record.wMinimum = minimum;
        record.wMaximum = maximum;
    }

    // Runs LayoutTabPreview over the whole control at the given vertical resolution, with the size
    // Item gives painted controls, and returns the layout; a FALSE return fails the calling test
    // without stopping it.
    TAB_PREVIEW_LAYOUT Layout(LONG logPixelsY)
    {
        TAB_PREVIEW_LAYOUT layout = {};
        layout.pState = m_state;
        layout.cxControl = kControlWidth;
        layout.cyControl = kControlHeight;
        layout.lLogPixelsY = logPixelsY;
        const RECT item = {0, 0, kControlWidth, kControlHeight};
        EXPECT_TRUE(LayoutTabPreview(&layout, &item));
        return layout;
    }
};

// One-sided and two-sided types pick a sheet by their own binding (2 long edge, 3 short edge). The
// as-document type follows the document's duplex only when both document checks are on. Type 0 and
// an unknown type fall back to the blank sheet, and every upright choice comes with the offset
// (25, 10).
TEST_F(InsertSheetPictures, TheSheetsBitmapFollowsThePrintTypeAndBinding)
{
    struct Case {
        WORD type;
        WORD binding;
        bool documentTwoSided;
        WORD documentDuplex;
        UINT bitmap;
    };
    const Case cases[] = {
        {0,                 1, false, 1, kInsertBlankSheet},
        {kInsertAfterPage,  1, false, 1, kInsertSheetAfterPage},
        {kInsertOneSided,   1, false, 1, kInsertOneSidedSheet},
        {kInsertTwoSided,   2, false, 1, kInsertLongEdgeSheet},
        {kInsertTwoSided,   3, false, 1, kInsertShortEdgeSheet},
        {kInsertAsDocument, 1, true,  2, kInsertLongEdgeSheet},    // the document's sides and binding
        {kInsertAsDocument, 1, true,  3, kInsertShortEdgeSheet},
        {kInsertAsDocument, 2, false, 2, kInsertOneSidedSheet},    // a one-sided document prints one side
        {kInsertChapter,    1, false, 1, kInsertChapterSheet},
        {kInsertBeforePage, 1, false, 1, kInsertSheetBeforePage},
        {9,                 1, false, 1, kInsertBlankSheet},       // a type the picture does not know
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", binding " << c.binding);
        m_state->lpInterSheetListPRNType->wCurrent = c.type;
        m_state->lpInterSheetListBinding->wCurrent = c.binding;
        // Both document checks move together here; in the last as-document case they are off, so
        // the duplex value 2 is ignored and a one-sided sheet is chosen.
        m_state->Layout_Check2.wCurrent = c.documentTwoSided ? 1 : 0;
        m_state->Duplex_Check.wCurrent = c.documentTwoSided ? 1 : 0;
        m_state->lpDuplex->wCurrent = c.documentDuplex;
        POINT offset = {};
        EXPECT_EQ(ChooseInsertSheetBitmap(m_state, &offset), c.bitmap);
        EXPECT_EQ(offset.x, 25);
        EXPECT_EQ(offset.y, 10);
    }
}

// Counts turns: landscape is one; the layout group's N-up at layout 5 or 8 is one only with both
// its checks on; the finishing group's N-up and one page per sheet add one each. An odd total lays
// the sheet on its side. Three turns: landscape (1) + finishing N-up at 5 (1) + one per sheet (1)
// = 3, so on its side; both groups' N-up at 5 is 2, so upright.
TEST_F(InsertSheetPictures, AnOddNumberOfTurnsLaysTheSheetOnItsSide)
{
    struct Case {
        WORD orientation;
        bool layoutCheck, nup, finishing, finishingNup, onePerSheet;
        WORD layout;
        bool side;
    };
    const Case cases[] = {
        {1, false, false, false, false, false, 0, false},
        {2, false, false, false, false, false, 0, true},    // landscape
        {1, true,  true,  false, false, false, 5, true},    // two pages a side
        {1, true,  true,  false, false, false, 8, true},
        {1, true,  true,  false, false, false, 4, false},   // four pages a side stay upright
        {1, false, true,  false, false, false, 5, false},   // N-up without the layout group
        {2, true,  true,  false, false, false, 5, false},   // two turns
        {1, false, false, true,  true,  false, 8, true},
        {1, false, false, true,  false, true,  0, true},    // one page per sheet
        {2, false, false, true,  true,  true,  5, true},    // three turns
        {1, true,  true,  true,  true,  false, 5, false},   // both groups' N-up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        m_state->lpOrientation->wCurrent = c.orientation;
        m_state->Layout_Check2.wCurrent = c.layoutCheck ? 1 : 0;
        m_state->Nup_Check.wCurrent = c.nup ? 1 : 0;
        m_state->POD_Check.wCurrent = c.finishing ? 1 : 0;
        m_state->POD_Nup_Check.wCurrent = c.finishingNup ? 1 : 0;
        m_state->POD_OnePerSheet_Check.wCurrent = c.onePerSheet ? 1 : 0;
        m_state->lpLayout->wCurrent = c.layout;
        EXPECT_EQ(InsertSheetLiesOnSide(m_state) != FALSE, c.side);
        // For a chapter sheet the side rule also swaps in the on-its-side bitmap and moves the
        // offset from (25, 10) to (10, -2).
        m_state->lpInterSheetListPRNType->wCurrent = kInsertChapter;
        POINT offset = {};
        EXPECT_EQ(ChooseInsertSheetBitmap(m_state, &offset), c.side ? kInsertChapterSheetSide : kInsertChapterSheet);
        EXPECT_EQ(offset.x, c.side ? 10 : 25);
        EXPECT_EQ(offset.y, c.side ? -2 : 10);
    }
}

// The bitmap is ANDed onto white, which leaves each bitmap pixel as it is, so the painted control
// must hold the bitmap pixel for pixel at the chosen offset.
TEST_F(InsertSheetPictures, TheSheetIsAndedOntoTheWhiteFrameAtItsOffset)
{
    for (const bool side : {false, true}) {
        SCOPED_TRACE(side ? "on its side" : "upright");
        m_state->lpOrientation->wCurrent = side ? 2 : 1;
        m_state->lpInterSheetListPRNType->wCurrent = kInsertBeforePage;
        const Canvas canvas(kControlWidth, kControlHeight);
        const DRAWITEMSTRUCT item = Item(canvas, kIdInsertPicture);
        // Cleared so the checks below prove that the paint itself stores the control's rectangle.
        m_state->InsertPictureRect = {};
        PaintInsertSheetPicture(m_state, &item);
        const RECT kept = m_state->InsertPictureRect;
        EXPECT_EQ(kept.right, kControlWidth);
        EXPECT_EQ(kept.bottom, kControlHeight);

        const UINT id = side ? kInsertSheetBeforePageSide : kInsertSheetBeforePage;
        const HBITMAP hbm = LoadResBitmap(GetResModuleHandle(), id);
        ASSERT_NE(hbm, nullptr);
        BITMAP bm = {};
        GetObjectW(hbm, sizeof bm, &bm);
        const HDC hdcBitmap = CreateCompatibleDC(nullptr);
        const HGDIOBJ old = SelectObject(hdcBitmap, hbm);
        // These are the offsets ChooseInsertSheetBitmap gives upright and on its side; pixels that
        // land under the 2-pixel frame, or above the control at y = -2, are left out of the
        // comparison.
        const POINT at = side ? POINT{10, -2} : POINT{25, 10};
        int differing = 0;
        for (LONG y = 0; y < bm.bmHeight; ++y)
            for (LONG x = 0; x < bm.bmWidth; ++x)
                if (at.x + x >= 2 && at.y + y >= 2 &&   // inside the frame's edges
                    GetPixel(canvas.dc(), at.x + x, at.y + y) != GetPixel(hdcBitmap, x, y))
                    ++differing;
        SelectObject(hdcBitmap, old);
        DeleteDC(hdcBitmap);
        DeleteObject(hbm);
        EXPECT_EQ(differing, 0) << "the bitmap lies whole on white inside the frame";
        // The bitmap must also end inside the frame's right and bottom edges.
        EXPECT_LE(at.x + bm.bmWidth, kControlWidth - 2);
        EXPECT_LE(at.y + bm.bmHeight, kControlHeight - 2);
    }
}

// With index paper on, the insert-sheet picture paints nothing and its canvas stays white, while
// the preview fills the tab with its pattern inside a white sheet.
TEST_F(InsertSheetPictures, WithIndexPaperOnTheSheetPictureDrawsNothingAndThePreviewDraws)
{
    const Canvas sheet(kControlWidth, kControlHeight);
    const Canvas preview(kControlWidth, kControlHeight);
    IndexPaper(5);
    m_state->PrnTabIndex.wCurrent = 1;
    const DRAWITEMSTRUCT sheetItem = Item(sheet, kIdInsertPicture);
    const DRAWITEMSTRUCT previewItem = Item(preview, kIdIndexSheetPreview);
    PaintInsertSheetPicture(m_state, &sheetItem);
    PaintInsertSheetPreview(m_state, nullptr, &previewItem);
    EXPECT_EQ(GetPixel(sheet.dc(), 40, 40), RGB(255, 255, 255)) << "2417 is hidden: nothing drawn";
    // Recomputed at the canvas's own resolution so the rectangles match the ones the paint used.
    const TAB_PREVIEW_LAYOUT layout = Layout(GetDeviceCaps(preview.dc(), LOGPIXELSY));
    // Inside the tab: the pattern's light blue stripes among white.
    const RECT& tab = layout.rcSheet;
    int blue = 0;
    // Starting two pixels in from each side keeps the outline out of the count.
    for (LONG y = tab.top + 2; y < tab.bottom - 2; ++y)
        for (LONG x = tab.left + 2; x < tab.right - 2; ++x)
            blue += GetPixel(preview.dc(), x, y) != RGB(255, 255, 255) ? 1 : 0;
    EXPECT_GT(blue, 0) << "the tab is filled with its pattern";
    // A point 8 pixels left of the rectangle, on the centre row, lies on the sheet.
    EXPECT_EQ(GetPixel(preview.dc(), tab.left - 8, layout.yCentre), RGB(255, 255, 255)) << "the sheet is white";

    // With index paper off, the same point inside the tab is painted in the button face colour, so
    // the pattern is gone.
    m_state->PrnTabIndex.wCurrent = 0;
    PaintInsertSheetPreview(m_state, nullptr, &previewItem);
    EXPECT_EQ(GetPixel(preview.dc(), tab.left + 3, layout.yCentre), GetSysColor(COLOR_BTNFACE));
    const RECT kept = m_state->InsertPreviewRect;
    EXPECT_EQ(kept.bottom, kControlHeight) << "the rectangle is kept at every paint";
}

// lScale is in ten-thousandths: lTabLength is the tab's unscaled pixel length times lScale /
// 10000, rounded. For A4 with five tabs at 96 dpi the tab is 204 px, and 204 × 5823 / 10000 =
// 118.8 gives 119. The preview height grows with the resolution: 145 × 120 / 96 = 181.25 gives
// 181.
TEST_F(InsertSheetPictures, ThePreviewScalesTheTabToFitAtTheScreensResolution)
{
    struct Case {
        LONG logPixelsY;
        WORD tabs;
        WORD paper;
        LONG previewHeight;
        LONG scale;
        LONG tabLength;
        LONG halfWidth;
    };
    // A4 is 297 mm, letter 279.4 mm; 20 mm of top and bottom gaps and 2 mm between the tabs come off first.
    const Case cases[] = {
        { 96,  5, kTabPaperA4,     145, 5823, 119, 13},   // the tab (204 px) is longer than the preview
        { 96,  2, kTabPaperA4,     145, 2570, 133,  6},
        { 96,  6, kTabPaperA4,     124, 5821,  98, 13},   // six tabs: the height of 124 before the comparison
        { 96, 10, kTabPaperA4,     145, 7712,  76, 18},   // a short tab keeps the preview's own scale
        { 96,  5, kTabPaperLetter, 145, 6170, 117, 14},
        {120,  5, kTabPaperA4,     181, 5838, 148, 17},
        {  0,  5, kTabPaperA4,     145, 5823, 119, 13},   // no resolution: the screen's 96
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.logPixelsY << " dpi, " << c.tabs << " tabs, paper " << c.paper);
        IndexPaper(c.tabs, c.paper);
        const TAB_PREVIEW_LAYOUT layout = Layout(c.logPixelsY);
        EXPECT_EQ(layout.wTabPaper, c.paper);
        EXPECT_EQ(layout.lPreviewHeight, c.previewHeight);
        EXPECT_EQ(layout.lScale, c.scale);
        EXPECT_EQ(layout.lTabLength, c.tabLength);
        EXPECT_EQ(layout.lHalfWidth, c.halfWidth);
        // The centre sits off the control's middle by fixed amounts, whatever the paper, tab count
        // or resolution.
        EXPECT_EQ(layout.xCentre, kControlWidth / 2 + 28);
        EXPECT_EQ(layout.yCentre, kControlHeight / 2 + 5);
        EXPECT_EQ(layout.rcSheet.bottom - layout.rcSheet.top, c.tabLength);
        EXPECT_EQ(layout.rcSheet.right - layout.rcSheet.left, 2 * c.halfWidth);
        // rcTab reaches past the sheet by the tab height plus the gap at each end.
        EXPECT_EQ(layout.rcTab.top, layout.rcSheet.top - layout.lTabHeight - layout.lTabGap);
        EXPECT_EQ(layout.rcTab.bottom, layout.rcSheet.bottom + layout.lTabHeight + layout.lTabGap);
    }
}

// Values past their limits are clamped before layout: a top margin of 200 lays out as 20 and a
// text position of -40 as -5, so both layouts agree. A direction of 9 becomes 3, a style of 0
// becomes 1 and a size of 99 becomes 24.
TEST_F(InsertSheetPictures, StoredValuesOutsideTheirRangesAreLaidOutAtTheNearestLimit)
{
    IndexPaper(5);
    m_state->TabTopMargin.wCurrent = 200;       // above its maximum of 20
    m_state->TabTextPosition.wCurrent = static_cast<WORD>(-40);   // below -5
    m_state->lpTabTextOrient->wCurrent = 9;
    m_state->lpTabTextFontStyle->wCurrent = 0;
    Value(m_state->TabTextFontSize, 99, 6, 24);
    const TAB_PREVIEW_LAYOUT layout = Layout(96);
    // Reset so that the second layout differs only by holding the limits themselves.
    IndexPaper(5);
    m_state->TabTopMargin.wCurrent = 20;
    m_state->TabTextPosition.wCurrent = static_cast<WORD>(-5);
    const TAB_PREVIEW_LAYOUT limits = Layout(96);
    EXPECT_EQ(layout.lTabLength, limits.lTabLength);
    EXPECT_EQ(layout.lTextOffset, limits.lTextOffset);
    EXPECT_LT(layout.lTextOffset, 0);
    EXPECT_EQ(layout.wDirection, 3);
    EXPECT_EQ(layout.bStyle, 1);
    EXPECT_EQ(layout.bSize, 24);
}

// Direction 1 turns the text to 900 tenths of a degree and directions 2 and 3 to 2700. Direction 3
// also asks for the face with '@' in front, the GDI form for vertical writing. Styles 1 to 4 give
// normal, bold, italic and bold italic. A face is taken only by its exact name, else ＭＳ Ｐゴシック, and
// sizes are clamped to 6..24.
TEST_F(InsertSheetPictures, TheTextsFontTurnsWithTheDirectionAndTakesTheStyleFaceAndSize)
{
    IndexPaper(5);
    Value(m_state->TabTextFontSize, 12, 6, 24);
    // Only a DC is needed for the font plan, so the canvas can be tiny.
    const Canvas canvas(8, 8);
    struct Case {
        WORD direction;
        WORD style;
        const char16_t* face;
        WORD size;
        LONG escapement;
        LONG weight;
        BYTE italic;
        std::u16string faceUsed;
        BYTE charSet;
        WORD sizeDrawn;
    };
    const Case cases[] = {
        {1, 1, u"ＭＳ 明朝",       12,  900, FW_NORMAL, 0, u"ＭＳ 明朝",         SHIFTJIS_CHARSET, 12},
        {2, 2, u"ＭＳ 明朝",       12, 2700, FW_BOLD,   0, u"ＭＳ 明朝",         SHIFTJIS_CHARSET, 12},
        {3, 3, u"ＭＳ 明朝",       12, 2700, FW_NORMAL, 1, u"@ＭＳ 明朝",        SHIFTJIS_CHARSET, 12},
        {3, 4, u"Times",           12, 2700, FW_BOLD,   1, u"Times",             ANSI_CHARSET,     12},
        {3, 1, u"No Such Face",    12, 2700, FW_NORMAL, 0, u"@ＭＳ Ｐゴシック",  SHIFTJIS_CHARSET, 12},
        {1, 1, u"times",           12,  900, FW_NORMAL, 0, u"ＭＳ Ｐゴシック",   SHIFTJIS_CHARSET, 12},   // exact only
        {1, 1, u"Times",           40,  900, FW_NORMAL, 0, u"Times",             ANSI_CHARSET,     24},   // clamped
        {1, 1, u"Times",            2,  900, FW_NORMAL, 0, u"Times",             ANSI_CHARSET,      6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        m_state->lpTabTextOrient->wCurrent = c.direction;
        m_state->lpTabTextFontStyle->wCurrent = c.style;
        CopyText(&m_state->TabTextFontName, c.face);
        m_state->TabTextFontSize.wCurrent = c.size;
        const TAB_PREVIEW_LAYOUT layout = Layout(96);
        LOGFONTW lf = {};
        PlanTabPreviewFont(&layout, canvas.dc(), &lf);
        EXPECT_EQ(lf.lfEscapement, c.escapement);
        EXPECT_EQ(lf.lfOrientation, c.escapement);
        EXPECT_EQ(lf.lfWeight, c.weight);
        EXPECT_EQ(lf.lfItalic, c.italic);
        EXPECT_EQ(std::u16string(lf.lfFaceName), c.faceUsed);
        EXPECT_EQ(lf.lfCharSet, c.charSet);
        // Points become pixels at 96 dpi, rounded, and are then scaled by lScale, rounded. For 12
        // points: (12 × 9600 + 3600) / 7200 = 16 px. With five A4 tabs (lScale 5823): (16 × 5823 +
        // 5000) / 10000 = 9, so lfHeight is -9. A negative height asks GDI for the character
        // height.
        const LONG pixels = (c.sizeDrawn * 96 * 100 + 3600) / 7200;
        EXPECT_EQ(lf.lfHeight, -((pixels * layout.lScale + 5000) / 10000));
    }
}

// Paints the preview once with an empty tab text and once with "Index" on separate canvases; every
// pixel that differs was put there by the text and must lie inside rcText.
TEST_F(InsertSheetPictures, TheTabTextIsDrawnInsideTheTab)
{
    IndexPaper(5);
    m_state->PrnTabIndex.wCurrent = 1;
    m_state->lpTabTextOrient->wCurrent = 1;
    Value(m_state->TabTextFontSize, 24, 6, 24);
    CopyText(&m_state->TabTextFontName, u"ＭＳ ゴシック");
    const Canvas empty(kControlWidth, kControlHeight);
    const Canvas written(kControlWidth, kControlHeight);
    const DRAWITEMSTRUCT emptyItem = Item(empty, kIdIndexSheetPreview);
    const DRAWITEMSTRUCT writtenItem = Item(written, kIdIndexSheetPreview);
    INSERT_EDIT_AREA* pArea = GetInsertEditArea(m_state);
    // The empty text gives a baseline picture holding everything except the text.
    CopyText(&pArea->TabTextPreview, u"");
    PaintInsertSheetPreview(m_state, nullptr, &emptyItem);
    CopyText(&pArea->TabTextPreview, u"Index");
    PaintInsertSheetPreview(m_state, nullptr, &writtenItem);
    const TAB_PREVIEW_LAYOUT layout = Layout(GetDeviceCaps(written.dc(), LOGPIXELSY));
    int inside = 0;
    int outside = 0;
    for (LONG y = 0; y < kControlHeight; ++y)
        for (LONG x = 0; x < kControlWidth; ++x) {
            if (GetPixel(empty.dc(), x, y) == GetPixel(written.dc(), x, y))
                continue;
            const POINT pt = {x, y};
            (PtInRect(&layout.rcText, pt) ? inside : outside) += 1;
        }
    // More than ten changed pixels inside shows that the text was drawn at all.
    EXPECT_GT(inside, 10) << "the text's black";
    EXPECT_EQ(outside, 0) << "clipped to the tab";
}
