// nup_layout_test.cpp - N-up sheets: the cell each page takes by layout and order, the cells and scale of a
// sheet in exact integers, the zoom, the frame lines, and the layout a reset PDEV carries on with.
#include "pdev_fixture.h"
#include "settings/devmode/layout_table.h"
#include "customnt/vqddigfx/nup_layout.h"
#include "pdl/vxcmn/vxcmnnt.h"
#include "support/rect_compare.h"

#include <algorithm>
#include <vector>

namespace {

// A4 at 600 dpi with a 100-pixel margin: the layout area and the printable area 4760 x 6815 pixels.
void SetA4Geometry(PDEV* pdev)
{
    // The margin leaves a 4760 x 6815 printable area, which every layout divides as its sheet. The
    // output size of 5000 x 7100 is what the zoom test finds as a zoomed cell's source.
    PRIVATE_DEVMODE& dm = pdev->devmode.dmPrivate;
    dm.outputPrintableRectPixels = RECTL{100, 100, 4860, 6915};
    dm.printableRectPixels = RECTL{100, 100, 4860, 6915};
    dm.paperWidthPixels = 4960;
    dm.paperLengthPixels = 7015;
    dm.outputWidthPixels = 5000;
    dm.outputLengthPixels = 7100;
}

class NupLayout : public PdevTest {
protected:
    // An A4 PDEV laid out by the layout in that working orientation, nothing computed yet.
    PDEV* EnableLayout(BYTE lpLayout, SHORT orientation)
    {
        // The tests read the PDEV through m_pdev after this call.
        PDEV* pdev = Enable(DefaultDevmode());
        if (pdev == nullptr)
            return nullptr;
        Layout(pdev, lpLayout, orientation);
        return pdev;
    }

    static void Layout(PDEV* pdev, BYTE lpLayout, SHORT orientation)
    {
        SetA4Geometry(pdev);
        PRIVATE_DEVMODE& dm = pdev->devmode.dmPrivate;
        // Layout on and zoom off at 100, so ComputeNupLayout divides the sheet rather than
        // zooming.
        dm.Layout_Check = 1;
        dm.lpLayout = lpLayout;
        dm.ZoomCheck = 0;
        dm.Zoom = 100;
        pdev->sOrientation = orientation;
        // Clearing the block drops any cells or saved layout from an earlier computation, so each
        // call starts uncomputed.
        pdev->nupBlock = NUP_BLOCK{};
    }

    static RECTL Placement(PDEV* pdev, DWORD cell) { return pdev->nupBlock.cells[cell].rcPlacement; }
    static RECTL Source(PDEV* pdev, DWORD cell) { return pdev->nupBlock.cells[cell].rcSource; }
};

TEST(NupCellIndex, PagesFillTheirSheetsInEachLayoutsOrder)
{
    // cells[k] is the cell of page k + 1 on a sheet.
    struct Case { BYTE layout; BYTE order; SHORT orientation; std::vector<DWORD> cells; };
    const Case cases[] = {
        // Two cells: order 1 from the left, any other from the right.
        { 8, 1, 1, {0, 1}},
        { 8, 2, 1, {1, 0}},
        { 9, 2, 2, {1, 0}},
        { 3, 1, 2, {0, 1}},
        { 3, 6, 1, {1, 0}},
        // Four cells, whatever the orientation.
        {10, 3, 1, {0, 1, 2, 3}},
        {10, 4, 1, {1, 0, 3, 2}},
        {10, 5, 1, {0, 2, 1, 3}},   // page 2 goes down, page 3 across
        {10, 6, 2, {1, 3, 0, 2}},
        { 4, 5, 2, {0, 2, 1, 3}},
        // Six cells: three across the landscape sheet of portrait pages, two across the portrait sheet of
        // landscape ones.
        { 5, 3, 2, {0, 1, 2, 3, 4, 5}},
        { 5, 4, 1, {2, 1, 0, 5, 4, 3}},
        { 5, 5, 1, {0, 3, 1, 4, 2, 5}},
        { 5, 6, 1, {2, 5, 1, 4, 0, 3}},
        { 5, 4, 2, {1, 0, 3, 2, 5, 4}},
        { 5, 5, 2, {0, 2, 4, 1, 3, 5}},
        { 5, 6, 2, {1, 3, 5, 0, 2, 4}},
        // Nine and sixteen cells.
        { 6, 4, 1, {2, 1, 0, 5, 4, 3, 8, 7, 6}},
        { 6, 5, 2, {0, 3, 6, 1, 4, 7, 2, 5, 8}},
        { 6, 6, 1, {2, 5, 8, 1, 4, 7, 0, 3, 6}},
        { 7, 3, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        { 7, 4, 1, {3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12}},
        { 7, 5, 2, {0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15}},
        { 7, 6, 1, {3, 7, 11, 15, 2, 6, 10, 14, 1, 5, 9, 13, 0, 4, 8, 12}},
        // An order the sheet has no table for puts every page in the first cell.
        {10, 1, 1, {0, 0, 0, 0}},
        { 7, 7, 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        // One page a sheet, and the four-cell layouts 11 to 13.
        { 1, 5, 1, {0}},
        { 2, 4, 2, {0}},
        {11, 5, 1, {0, 0, 0, 0}},
        {13, 4, 1, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "layout " << int{c.layout} << ", order " << int{c.order}
                                        << ", orientation " << c.orientation);
        // Two sheets' worth: the second sheet repeats the first.
        const DWORD cells = static_cast<DWORD>(c.cells.size());
        // Pages past one sheet wrap around. With layout 10 and order 4, page 5 takes cells[(5 - 1)
        // % 4] = cells[0], cell 1, like page 1.
        for (DWORD page = 1; page <= 2 * cells; ++page)
            EXPECT_EQ(GetNupCellIndex(page, c.layout, c.order, c.orientation), c.cells[(page - 1) % cells])
                << "page " << page;
    }
}

TEST_F(NupLayout, CellsAndScaleOfEachLayoutInExactIntegers)
{
    struct Case {
        BYTE layout; SHORT orientation; DWORD scale;
        RECTL firstPlacement; RECTL lastPlacement; RECTL lastSource;
    };
    // The scale is in ten-thousandths: the smaller of cell width over paper width and cell height
    // over paper length. For four-up portrait, the cells are 2380 x 3407. 2380 * 10000 / 4960 =
    // 4798 and 3407 * 10000 / 7015 = 4856, so 4798. The placement is the 4760-wide printable area
    // at that scale: 4760 * 4798 / 10000 = 2283 wide, from 47 to 2330. Layout 8 gets 4760 * 10000
    // / 7015 = 6785, and layout 2 gets 4760 * 10000 / 4960 = 9596.
    const Case cases[] = {
        {10, 1, 4798, {47, 68, 2330, 3337},    {2427, 3475, 4710, 6744}, {2380, 3407, 4760, 6814}},
        {10, 2, 4798, {68, 47, 2351, 3316},    {3475, 2427, 5758, 5696}, {3407, 2380, 6814, 4760}},
        { 8, 1, 6785, {88, 67, 3317, 4690},    {3495, 67, 6724, 4690},   {3407, 0, 6814, 4760}},
        { 9, 2, 6785, {67, 88, 3296, 4711},    {67, 3495, 3296, 8118},   {0, 3407, 4760, 6814}},
        { 5, 1, 3392, {327, 33, 1941, 2344},   {4869, 2413, 6483, 4724}, {4542, 2380, 6813, 4760}},
        { 5, 2, 3392, {33, 327, 1647, 2638},   {2413, 4869, 4027, 7180}, {2380, 4542, 4760, 6813}},
        { 6, 2, 3197, {45, 31, 1566, 2209},    {4587, 3203, 6108, 5381}, {4542, 3172, 6813, 4758}},
        { 7, 1, 2399, {23, 33, 1164, 1667},    {3593, 5142, 4734, 6776}, {3570, 5109, 4760, 6812}},
        // One cell without zoom: the page is fitted to the sheet and centred.
        { 2, 1, 9596, {95, 137, 4662, 6676},   {95, 137, 4662, 6676},    {0, 0, 4760, 6815}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "layout " << int{c.layout} << ", orientation " << c.orientation);
        ASSERT_NE(EnableLayout(c.layout, c.orientation), nullptr);
        // Given 7 and 5 so the block can be seen saving them as bSavedByte564 and bSavedByte566.
        m_pdev->devmode.dmPrivate.byte784 = 7;
        m_pdev->devmode.dmPrivate.byte786 = 5;
        // The scale is returned and also kept in the block.
        EXPECT_EQ(ComputeNupLayout(m_pdev), c.scale);
        const DWORD last = CellsPerSheet(c.layout) - 1;
        EXPECT_EQ(Placement(m_pdev, 0), c.firstPlacement);
        EXPECT_EQ(Placement(m_pdev, last), c.lastPlacement);
        EXPECT_EQ(Source(m_pdev, last), c.lastSource);
        EXPECT_EQ(Source(m_pdev, 0).left, 0);
        const NUP_BLOCK& block = m_pdev->nupBlock;
        EXPECT_EQ(Copy(block.ulScale), c.scale);
        EXPECT_EQ(Copy(block.bSavedLayout), c.layout);
        EXPECT_EQ(Copy(block.sSavedOrientation), c.orientation);
        // The sheet is the printable area, 4760 x 6815, in both orientations.
        EXPECT_EQ(Copy(block.cxSheet), 4760);
        EXPECT_EQ(Copy(block.cySheet), 6815);
        EXPECT_EQ(Copy(block.bSavedByte564), 7);
        EXPECT_EQ(Copy(block.bSavedByte566), 5);
        EXPECT_EQ(Copy(block.bComputed), 0u) << "no page begun yet";
        NextCase();
    }
}

// Where each page of a sheet lands, as (column, row) of the cells' placements on the sheet, goes the way the
// order's name says: 3 "Right, then Down", 4 "Left, then Down", 5 "Down, then Right", 6 "Down, then Left".
TEST_F(NupLayout, EachOrderFillsTheSheetTheWayItsNameSays)
{
    for (const BYTE layout : {10, 5, 6, 7})
        for (const SHORT orientation : {1, 2})
            for (BYTE order = 3; order <= 6; ++order) {
                SCOPED_TRACE(testing::Message() << "layout " << int{layout} << ", order " << int{order}
                                                << ", orientation " << orientation);
                ASSERT_NE(EnableLayout(layout, orientation), nullptr);
                ComputeNupLayout(m_pdev);
                const DWORD cells = CellsPerSheet(layout);
                // The distinct left and top edges of the placements give the sheet's columns and
                // rows, whatever order the cells are stored in.
                std::vector<LONG> lefts;
                std::vector<LONG> tops;
                for (DWORD c = 0; c < cells; ++c) {
                    lefts.push_back(Placement(m_pdev, c).left);
                    tops.push_back(Placement(m_pdev, c).top);
                }
                std::sort(lefts.begin(), lefts.end());
                lefts.erase(std::unique(lefts.begin(), lefts.end()), lefts.end());
                std::sort(tops.begin(), tops.end());
                tops.erase(std::unique(tops.begin(), tops.end()), tops.end());
                const LONG columns = static_cast<LONG>(lefts.size());
                const LONG rows = static_cast<LONG>(tops.size());
                // Every cell must sit on one grid point; for example, layout 5 in orientation 2
                // gives 3 columns by 2 rows for its 6 cells.
                ASSERT_EQ(static_cast<DWORD>(columns * rows), cells);

                const bool downFirst = order >= 5;
                const bool fromRight = order == 4 || order == 6;
                for (DWORD page = 1; page <= cells; ++page) {
                    const RECTL at = Placement(m_pdev, GetNupCellIndex(page, layout, order, orientation));
                    const LONG column = static_cast<LONG>(std::find(lefts.begin(), lefts.end(), at.left) -
                                                          lefts.begin());
                    const LONG row = static_cast<LONG>(std::find(tops.begin(), tops.end(), at.top) - tops.begin());
                    const LONG i = static_cast<LONG>(page - 1);
                    // Down-first orders fill a column before moving on, so page index i lands in
                    // column i / rows and row i % rows. Across-first orders use i % columns and i
                    // / columns. With 3 columns and 2 rows, page 4 (i = 3) goes to column 1, row 1
                    // down-first, or column 0, row 1 across-first. Right-to-left orders mirror the
                    // column to 1 or 2.
                    const LONG along = downFirst ? i / rows : i % columns;
                    EXPECT_EQ(column, fromRight ? columns - 1 - along : along) << "page " << page;
                    EXPECT_EQ(row, downFirst ? i % rows : i / columns) << "page " << page;
                }
                NextCase();
            }
}

TEST_F(NupLayout, APageThatFitsItsCellExactlyIsNotShifted)
{
    // Layout 2, with the output printable area set to the whole 4960 x 7015 paper.
    ASSERT_NE(EnableLayout(2, 1), nullptr);
    m_pdev->devmode.dmPrivate.outputPrintableRectPixels = RECTL{0, 0, 4960, 7015};
    // Full size (10000), placed at the sheet's origin: nothing is scaled or centred.
    EXPECT_EQ(ComputeNupLayout(m_pdev), 10000u);
    EXPECT_EQ(Placement(m_pdev, 0), (RECTL{0, 0, 4760, 6815})) << "the printable area at its own size";
}

TEST_F(NupLayout, AZoomIsOneCellOverTheLayoutArea)
{
    // Layout 1 with the zoom on: the single cell covers the whole sheet, and the scale is the zoom
    // percentage times 100, so 150 gives 15000.
    ASSERT_NE(EnableLayout(1, 1), nullptr);
    PRIVATE_DEVMODE& dm = m_pdev->devmode.dmPrivate;
    dm.ZoomCheck = 1;
    dm.Zoom = 150;
    // With a page begun, the block is marked computed.
    m_pdev->cPagesBegun = 1;
    EXPECT_EQ(ComputeNupLayout(m_pdev), 15000u);
    EXPECT_EQ(Placement(m_pdev, 0), (RECTL{0, 0, 4760, 6815}));
    // The source is the output size from SetA4Geometry, 5000 x 7100.
    EXPECT_EQ(Source(m_pdev, 0), (RECTL{0, 0, 5000, 7100}));
    EXPECT_EQ(Copy(m_pdev->nupBlock.bComputed), 1u);
    // Although the block is marked computed, a new zoom is still taken: 80 gives 8000.
    dm.Zoom = 80;
    EXPECT_EQ(ComputeNupLayout(m_pdev), 8000u) << "a zoom is always taken afresh";

    // Layout 2 with the zoom on fits the page to the sheet instead.
    dm.lpLayout = 2;
    // Cleared so the layout-2 result is computed rather than kept. It is the fitted scale 4760 *
    // 10000 / 4960 = 9596.
    m_pdev->nupBlock.bComputed = 0;
    EXPECT_EQ(ComputeNupLayout(m_pdev), 9596u);
}

TEST_F(NupLayout, CellsOnceComputedForABegunJobStay)
{
    ASSERT_NE(EnableLayout(10, 1), nullptr);
    // Before any page is begun, each call recomputes; four-up A4 gives 4798.
    EXPECT_EQ(ComputeNupLayout(m_pdev), 4798u);
    m_pdev->devmode.dmPrivate.paperWidthPixels = 5100;   // Letter
    m_pdev->devmode.dmPrivate.paperLengthPixels = 6600;
    m_pdev->devmode.dmPrivate.printableRectPixels = RECTL{100, 100, 5000, 6500};
    // Letter, 5100 x 6600: 2380 * 10000 / 5100 = 4666 against 3407 * 10000 / 6600 = 5162, so 4666.
    EXPECT_EQ(ComputeNupLayout(m_pdev), 4666u) << "before the first page nothing is kept";
    // From here on, the block counts as computed and is kept.
    m_pdev->cPagesBegun = 1;
    EXPECT_EQ(ComputeNupLayout(m_pdev), 4666u);
    m_pdev->devmode.dmPrivate.paperWidthPixels = 4960;
    m_pdev->devmode.dmPrivate.paperLengthPixels = 7015;
    // Even with the paper back to A4, the cells and scale stay those computed for Letter.
    EXPECT_EQ(ComputeNupLayout(m_pdev), 4666u) << "the job's sheets keep their cells";
    // The Letter printable area, 4900 x 6400, at 4666: 4900 * 4666 / 10000 = 2286 wide (46 to
    // 2332) and 6400 * 4666 / 10000 = 2986 high (210 to 3196).
    EXPECT_EQ(Placement(m_pdev, 0), (RECTL{46, 210, 2332, 3196}));
}

TEST_F(NupLayout, AGeometryWithoutRoomKeepsThePageAtItsSize)
{
    // Each case leaves the layout no room: zero paper width, negative paper length, an empty area,
    // or an area turned over.
    struct Case { RECTL area; LONG pw; LONG pl; };
    for (const Case c : {Case{{100, 100, 4860, 6915}, 0, 7015}, Case{{100, 100, 4860, 6915}, 4960, -1},
                         Case{{0, 0, 0, 0}, 4960, 7015}, Case{{500, 500, 100, 100}, 4960, 7015}}) {
        SCOPED_TRACE(testing::Message() << "area " << c.area << ", page " << c.pw << " x " << c.pl);
        ASSERT_NE(EnableLayout(10, 1), nullptr);
        PRIVATE_DEVMODE& dm = m_pdev->devmode.dmPrivate;
        dm.outputPrintableRectPixels = c.area;
        dm.paperWidthPixels = c.pw;
        dm.paperLengthPixels = c.pl;
        // With no usable geometry, the scale is 10000, full size.
        EXPECT_EQ(ComputeNupLayout(m_pdev), 10000u);
        NextCase();
    }
}

TEST_F(NupLayout, FramesOutlineTheSheetAndDivideItsCells)
{
    struct Case {
        BYTE layout; SHORT orientation; WORD border; BYTE byte566; std::vector<RECTL> frames;
    };
    // The sheet's outline as four 1-pixel rectangles: the top, left, bottom and right edges of
    // 4760 x 6815.
    const std::vector<RECTL> edges = {{0, 0, 4760, 1}, {0, 0, 1, 6815}, {0, 6814, 4760, 6815}, {4759, 0, 4760, 6815}};
    // Outline first, then dividers, in the order GetNupFrameRects fills them.
    const auto with = [&edges](std::vector<RECTL> dividers) {
        std::vector<RECTL> all = edges;
        all.insert(all.end(), dividers.begin(), dividers.end());
        return all;
    };
    // lpBorder 1 gives outline and dividers, 2 gives dividers only, and 0 gives nothing; byte786
    // at 5 drops the outline as 2 does. Sixteen-up divides rows by 6815 / 4 = 1703 truncated, so
    // they fall at 1703, 3406 and 5109. Six-up landscape divides 6815 / 3 = 2271.
    const Case cases[] = {
        {10, 1, 1, 0, with({{2380, 0, 2381, 6815}, {0, 3407, 4760, 3408}})},
        {10, 1, 2, 0, {{2380, 0, 2381, 6815}, {0, 3407, 4760, 3408}}},   // dividers only
        {10, 1, 1, 5, {{2380, 0, 2381, 6815}, {0, 3407, 4760, 3408}}},   // no outer frame
        {10, 1, 0, 0, {}},
        { 8, 1, 1, 0, with({{0, 3407, 4760, 3408}})},
        // A landscape page's sheet lies the other way: 6815 wide, its six cells three across.
        { 5, 2, 1, 0, {{0, 0, 6815, 1}, {0, 0, 1, 4760}, {0, 4759, 6815, 4760}, {6814, 0, 6815, 4760},
                       {2271, 0, 2272, 4760}, {4542, 0, 4543, 4760}, {0, 2380, 6815, 2381}}},
        { 7, 1, 2, 0, {{1190, 0, 1191, 6815}, {2380, 0, 2381, 6815}, {3570, 0, 3571, 6815},
                       {0, 1703, 4760, 1704}, {0, 3406, 4760, 3407}, {0, 5109, 4760, 5110}}},
        { 2, 1, 1, 0, edges},   // a fitted page: its outline, nothing to divide
        { 2, 1, 2, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "layout " << int{c.layout} << ", orientation " << c.orientation
                                        << ", frame word " << c.border << ", byte 566 " << int{c.byte566});
        ASSERT_NE(EnableLayout(c.layout, c.orientation), nullptr);
        m_pdev->devmode.dmPrivate.lpBorder = c.border;
        m_pdev->devmode.dmPrivate.byte786 = c.byte566;
        // Frames come only once a page is begun, so the count is set before computing.
        m_pdev->cPagesBegun = 1;
        ComputeNupLayout(m_pdev);
        RECTL frames[kMaxNupFrameRects];
        // Returns how many of the kMaxNupFrameRects slots it filled.
        const DWORD count = GetNupFrameRects(m_pdev, frames);
        EXPECT_EQ(std::vector<RECTL>(frames, frames + count), c.frames);
        NextCase();
    }
}

TEST_F(NupLayout, NoFramesBeforeTheCellsAreComputedOrForOnePagePerSheet)
{
    ASSERT_NE(EnableLayout(10, 1), nullptr);
    m_pdev->devmode.dmPrivate.lpBorder = 1;
    RECTL frames[kMaxNupFrameRects];
    ComputeNupLayout(m_pdev);
    EXPECT_EQ(GetNupFrameRects(m_pdev, frames), 0u) << "computed before the job's first page";
    // A computed block whose saved layout is 1 also yields none, whereas layout 2 gets its
    // outline.
    m_pdev->nupBlock.bComputed = 1;
    m_pdev->nupBlock.bSavedLayout = 1;
    EXPECT_EQ(GetNupFrameRects(m_pdev, frames), 0u);
}

// Holds a second PDEV, so ResetPDEVImpl can be driven from an old PDEV in mid-job to a new one.
class NupCarry : public NupLayout {
protected:
    void TearDown() override
    {
        // The old PDEV is disabled before the base tear-down runs.
        EndJobs();
        NupLayout::TearDown();
    }

    // Both PDEVs go, the old one first as GDI disables it.
    void EndJobs()
    {
        if (m_pOld != nullptr)
            DisablePDEVImpl(reinterpret_cast<DHPDEV>(m_pOld));
        m_pOld = nullptr;
        NextCase();
    }

    // An old PDEV in the middle of a job of that layout (pages begun, cells computed) and a new PDEV of the
    // same settings for the reset; the new one is m_pdev.
    void BeginJobs(BYTE lpLayout, DWORD pagesBegun)
    {
        ASSERT_NE(EnableLayout(lpLayout, DMORIENT_PORTRAIT), nullptr);
        // The first PDEV moves to m_pOld and m_pdev is cleared, so the second EnableLayout makes
        // the new PDEV in m_pdev.
        m_pOld = m_pdev;
        m_pdev = nullptr;
        ASSERT_NE(EnableLayout(lpLayout, DMORIENT_PORTRAIT), nullptr);
        // The old PDEV is mid-document with the given pages begun. With pages begun, the
        // computation marks its cells computed, and the scale is stored as the PDEV's own ulScale.
        m_pOld->dwFlags = PDEVF_DOC_STARTED;
        m_pOld->cPagesBegun = pagesBegun;
        PdlGetContext(m_pOld)->bDocumentOpen = 1;
        m_pOld->ulScale = ComputeNupLayout(m_pOld);
    }

    bool Reset()
    {
        // Old PDEV first, new one second.
        return ResetPDEVImpl(reinterpret_cast<DHPDEV>(m_pOld), reinterpret_cast<DHPDEV>(m_pdev)) != FALSE;
    }

    PDEV* m_pOld = nullptr;
};

TEST_F(NupCarry, AnNupJobKeepsItsSheetsAndPlacesTheNewPageInTheirCells)
{
    // The old job is four-up with two pages begun.
    BeginJobs(10, 2);
    PRIVATE_DEVMODE& oldDm = m_pOld->devmode.dmPrivate;
    oldDm.dmPublicCopy.dmPaperSize = DMPAPER_A4;
    oldDm.lpOutputPaper = DMPAPER_A4;
    oldDm.dmPublicCopy.dmCopies = 3;
    oldDm.byte784 = 9;
    PRIVATE_DEVMODE& newDm = m_pdev->devmode.dmPrivate;
    // The new PDEV differs in paper, copies and orientation; the expectations show what the reset
    // carries over.
    newDm.dmPublicCopy.dmPaperSize = DMPAPER_LETTER;
    newDm.lpOutputPaper = DMPAPER_LETTER;
    newDm.dmPublicCopy.dmCopies = 1;
    newDm.paperWidthPixels = 5100;   // the new page is Letter
    newDm.paperLengthPixels = 6600;
    newDm.printableRectPixels = RECTL{100, 100, 5000, 6500};
    m_pdev->sOrientation = DMORIENT_LANDSCAPE;

    ASSERT_TRUE(Reset());
    // The running job's sheet settings win over the new PDEV's: layout, paper size, output paper,
    // copies and byte784.
    EXPECT_EQ(Copy(newDm.lpLayout), 10);
    EXPECT_EQ(Copy(newDm.dmPublicCopy.dmPaperSize), DMPAPER_A4);
    EXPECT_EQ(Copy(newDm.lpOutputPaper), DMPAPER_A4);
    EXPECT_EQ(Copy(newDm.dmPublicCopy.dmCopies), 3);
    EXPECT_EQ(Copy(newDm.byte784), 9);
    EXPECT_EQ(Copy(m_pdev->sOrientation), DMORIENT_PORTRAIT) << "the sheets' orientation";
    // The A4 sheet's cells (4760 x 6815 in four) with the Letter page scaled into them.
    EXPECT_EQ(Copy(m_pdev->ulScale), 4666u);
    EXPECT_EQ(Copy(m_pdev->nupBlock.ulScale), 4666u);
    EXPECT_EQ(Placement(m_pdev, 0), (RECTL{46, 210, 2332, 3196}));
    // The last cell is the same 2286 x 2986 placement, moved to the second column and row.
    EXPECT_EQ(Placement(m_pdev, 3), (RECTL{2426, 3617, 4712, 6603}));
    // The carried cells arrive marked computed.
    EXPECT_EQ(Copy(m_pdev->nupBlock.bComputed), 1u);
}

TEST_F(NupCarry, AOnePagePerSheetJobGoesOnWithTheNewPage)
{
    struct Case { BYTE zoomCheck; SHORT newPaper; SHORT newOrientation; BYTE layout; DWORD scale; };
    // Zoom off keeps layout 1 at full size and takes the new orientation. Zoom on keeps the 120
    // zoom only while paper and orientation stay as they were. Otherwise it switches to layout 2
    // and fits the 5100-wide page into 4760: 4760 * 10000 / 5100 = 9333.
    const Case cases[] = {
        {0, DMPAPER_LETTER, DMORIENT_LANDSCAPE, 1, 10000},
        {1, DMPAPER_A4,     DMORIENT_PORTRAIT,  1, 12000},   // the same paper: the zoom goes on
        {1, DMPAPER_LETTER, DMORIENT_PORTRAIT,  2, 9333},    // a new paper: the page is fitted to it
        {1, DMPAPER_A4,     DMORIENT_LANDSCAPE, 2, 9333},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "zoom " << int{c.zoomCheck} << ", paper " << c.newPaper
                                        << ", orientation " << c.newOrientation);
        // Layout 1 with one page begun; both PDEVs are then given the same zoom, layout flag off,
        // A4 and portrait.
        BeginJobs(1, 1);
        for (PDEV* pdev : {m_pOld, m_pdev}) {
            pdev->devmode.dmPrivate.ZoomCheck = c.zoomCheck;
            pdev->devmode.dmPrivate.Zoom = 120;
            pdev->devmode.dmPrivate.Layout_Check = 0;
            pdev->devmode.dmPrivate.dmPublicCopy.dmPaperSize = DMPAPER_A4;
            pdev->devmode.dmPrivate.dmPublicCopy.dmOrientation = DMORIENT_PORTRAIT;
        }
        PRIVATE_DEVMODE& newDm = m_pdev->devmode.dmPrivate;
        newDm.dmPublicCopy.dmPaperSize = c.newPaper;
        newDm.dmPublicCopy.dmOrientation = c.newOrientation;
        newDm.paperWidthPixels = 5100;
        newDm.paperLengthPixels = 6600;
        newDm.printableRectPixels = RECTL{100, 100, 5000, 6500};
        m_pdev->sOrientation = DMORIENT_PORTRAIT;

        ASSERT_TRUE(Reset());
        EXPECT_EQ(Copy(newDm.lpLayout), c.layout);
        EXPECT_EQ(Copy(newDm.Layout_Check), 0);
        EXPECT_EQ(Copy(m_pdev->ulScale), c.scale);
        EXPECT_EQ(Copy(m_pdev->sOrientation), c.newOrientation);
        // Each case ends both PDEVs, so the next BeginJobs starts afresh.
        EndJobs();
    }
}

TEST_F(NupCarry, CellsOfAJobWithoutPagesOrOfAnEndedDocumentBindNothing)
{
    // Two old jobs that bind nothing: a started document with no page begun, and four pages begun
    // in a document that has ended.
    for (const DWORD flags : {PDEVF_DOC_STARTED, DWORD{0}}) {
        SCOPED_TRACE(flags == 0 ? "document ended" : "no page begun");
        BeginJobs(10, flags == 0 ? 4 : 0);
        m_pOld->nupBlock.bComputed = 1;
        m_pOld->dwFlags = flags;
        PdlGetContext(m_pOld)->bDocumentOpen = flags != 0 ? 1 : 0;
        // The new PDEV asks for two-up, so the result shows whose layout wins.
        m_pdev->devmode.dmPrivate.lpLayout = 8;
        ASSERT_TRUE(Reset());
        EXPECT_EQ(Copy(m_pdev->nupBlock.bComputed), 0u) << "the new PDEV computes its own cells";
        // An ended document leaves the new layout 8. A started one without pages still carries the
        // old layout 10, but not its cells.
        EXPECT_EQ(Copy(m_pdev->devmode.dmPrivate.lpLayout), flags == 0 ? 8 : 10);
        // The scales match the cells test: 6785 for two-up and 4798 for four-up.
        EXPECT_EQ(ComputeNupLayout(m_pdev), flags == 0 ? 6785u : 4798u);
        EndJobs();
    }
}

} // namespace
