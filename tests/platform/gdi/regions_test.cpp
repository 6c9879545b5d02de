// regions_test.cpp - region objects and the clip region of a DC: CombineRgn's modes, SelectClipRgn,
// IntersectClipRect and ExcludeClipRect in logical coordinates, GetClipBox, and drawing kept inside the clip.
#include "canvas.h"
#include "support/world_fixture.h"

using Regions = WorldTest;

// The pair of rectangles is combined in each mode, the result becomes the clip, and BLACKNESS
// shows exactly the pixels inside it.
TEST_F(Regions, CombineRegionsByEachMode)
{
    // Two overlapping rectangles: (0,0)-(4,4) and (2,2)-(6,6).
    struct Case { int mode; int complexity; std::vector<std::string> expected; };
    // AND of two rectangles is a single rectangle, so SIMPLEREGION; OR, XOR and DIFF need more
    // than one rectangle; COPY takes the first operand alone.
    const Case cases[] = {
        {RGN_AND,  SIMPLEREGION,  {"......", "......", "..##..", "..##..", "......", "......"}},
        {RGN_OR,   COMPLEXREGION, {"####..", "####..", "######", "######", "..####", "..####"}},
        {RGN_XOR,  COMPLEXREGION, {"####..", "####..", "##..##", "##..##", "..####", "..####"}},
        {RGN_DIFF, COMPLEXREGION, {"####..", "####..", "##....", "##....", "......", "......"}},
        {RGN_COPY, SIMPLEREGION,  {"####..", "####..", "####..", "####..", "......", "......"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        HRGN a = CreateRectRgn(0, 0, 4, 4);
        const RECT second = {6, 6, 2, 2};   // corners in any order
        HRGN b = CreateRectRgnIndirect(&second);
        // The destination starts empty; CombineRgn overwrites whatever it held.
        HRGN result = CreateRectRgn(0, 0, 0, 0);
        EXPECT_EQ(CombineRgn(result, a, b, c.mode), c.complexity);
        Canvas canvas(6, 6);
        // SelectClipRgn answers the complexity of the region it copied.
        EXPECT_EQ(SelectClipRgn(canvas.dc(), result), c.complexity);
        DeleteObject(result);   // the DC keeps a copy
        // BLACKNESS covers the whole canvas, so the picture is the clip itself.
        PatBlt(canvas.dc(), 0, 0, 6, 6, BLACKNESS);
        EXPECT_EQ(canvas.Picture(), c.expected);
        DeleteObject(a);
        DeleteObject(b);
    }

    HRGN a = CreateRectRgn(0, 0, 1, 1);
    EXPECT_EQ(CombineRgn(a, a, a, RGN_DIFF), NULLREGION) << "a region may be its own operand";
    // Mode 9 is none of the RGN_ modes, so the combine fails.
    EXPECT_EQ(CombineRgn(a, a, a, 9), ERROR);
    // A null second operand fails with ERROR_INVALID_HANDLE.
    EXPECT_EQ(CombineRgn(a, a, nullptr, RGN_OR), ERROR);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    // RGN_COPY does not use the second operand, but a null first operand still fails.
    EXPECT_EQ(CombineRgn(a, nullptr, nullptr, RGN_COPY), ERROR);
    DeleteObject(a);
}

// Clip rectangles are given in logical coordinates and fixed in device space when set; GetClipBox
// reports them back in logical coordinates.
TEST_F(Regions, ClipRectanglesAreLogicalAndStayWhereTheyWereSet)
{
    Canvas canvas(8, 5);
    HDC dc = canvas.dc();
    SetWindowOrgEx(dc, -1, 0, nullptr);   // logical x + 1 is the device x
    EXPECT_EQ(IntersectClipRect(dc, 0, 1, 5, 4), SIMPLEREGION);   // device (1,1)-(6,4)
    EXPECT_EQ(ExcludeClipRect(dc, 2, 2, 3, 3), COMPLEXREGION);     // device (3,2)
    RECT box;
    // The box is the intersected rectangle in logical terms: device (1,1)-(6,4) minus the x shift
    // of 1 gives (0,1)-(5,4). The excluded pixel lies inside it and does not shrink the box.
    EXPECT_EQ(GetClipBox(dc, &box), COMPLEXREGION);
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.top, 1);
    EXPECT_EQ(box.right, 5);
    EXPECT_EQ(box.bottom, 4);
    SetWindowOrgEx(dc, 0, 0, nullptr);    // the clip does not move with the origin
    PatBlt(dc, 0, 0, 8, 5, BLACKNESS);
    // Device columns 1 to 5 of rows 1 to 3 are painted, with the excluded device pixel (3,2) left
    // white.
    EXPECT_EQ(canvas.Picture(), (std::vector<std::string>{
        "........",
        ".#####..",
        ".##.##..",
        ".#####..",
        "........",
    }));

    // Removing the clip answers SIMPLEREGION, because the whole bitmap is then the clip.
    EXPECT_EQ(SelectClipRgn(dc, nullptr), SIMPLEREGION);
    EXPECT_EQ(GetClipBox(dc, &box), SIMPLEREGION);
    EXPECT_EQ(box.right, 8) << "without a clip region, the whole bitmap";
    // The reversed corners give the clip (2,2)-(5,5).
    EXPECT_EQ(IntersectClipRect(dc, 5, 5, 2, 2), SIMPLEREGION) << "corners in any order";
    // (0,0)-(1,1) does not overlap (2,2)-(5,5), so the clip becomes empty.
    EXPECT_EQ(IntersectClipRect(dc, 0, 0, 1, 1), NULLREGION);
    EXPECT_EQ(GetClipBox(dc, &box), NULLREGION);
    // An empty clip answers an all-zero box.
    EXPECT_EQ(box.right, 0);
    EXPECT_EQ(GetClipBox(dc, nullptr), ERROR);
    // A pen handle cannot be selected as a clip region.
    EXPECT_EQ(SelectClipRgn(dc, reinterpret_cast<HRGN>(GetStockObject(BLACK_PEN))), ERROR) << "not a region";
    EXPECT_EQ(IntersectClipRect(nullptr, 0, 0, 1, 1), ERROR);
}

TEST_F(Regions, SelectingARegionClipsAndAnswersItsComplexity)
{
    Canvas canvas(4, 2);
    HRGN region = CreateRectRgn(1, 0, 3, 1);
    // For a region, SelectObject answers the region's complexity cast to a handle, not a previous
    // object.
    EXPECT_EQ(reinterpret_cast<ULONG_PTR>(SelectObject(canvas.dc(), region)), static_cast<ULONG_PTR>(SIMPLEREGION));
    EXPECT_TRUE(DeleteObject(region)) << "a region is copied into the DC, never selected";
    PatBlt(canvas.dc(), 0, 0, 4, 2, BLACKNESS);
    // The region (1,0)-(3,1) lets through only columns 1 and 2 of the top row.
    EXPECT_EQ(canvas.Picture(), (std::vector<std::string>{".##.", "...."}));
}

// A polygon region is used as a clip, and it must cover exactly the pixels a fill of the same
// points would.
TEST_F(Regions, APolygonRegionHoldsThePixelsItsFillWould)
{
    // A square with a square hole traced the same way round: winding keeps the hole filled, alternate not.
    const POINT ring[] = {{0, 0}, {6, 0}, {6, 6}, {0, 6}, {0, 0}, {2, 2}, {4, 2}, {4, 4}, {2, 4}, {2, 2}};
    const POINT triangle[] = {{0, 0}, {6, 0}, {0, 6}};
    struct Case { const char* name; const POINT* points; int count; int mode; std::vector<std::string> expected; };
    const Case cases[] = {
        {"alternate", ring, 10, ALTERNATE, {"######", "######", "##..##", "##..##", "######", "######"}},
        {"winding", ring, 10, WINDING, {"######", "######", "######", "######", "######", "######"}},
        {"a triangle", triangle, 3, ALTERNATE, {"######", "#####.", "####..", "###...", "##....", "#....."}},
        {"two points enclose nothing", triangle, 2, ALTERNATE, {"......", "......", "......", "......", "......",
                                                                 "......"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Even two points make a region object; the object simply covers no pixels.
        HRGN region = CreatePolygonRgn(c.points, c.count, c.mode);
        ASSERT_NE(region, nullptr);
        Canvas canvas(6, 6);
        SelectClipRgn(canvas.dc(), region);
        PatBlt(canvas.dc(), 0, 0, 6, 6, BLACKNESS);
        EXPECT_EQ(canvas.Picture(), c.expected);
        DeleteObject(region);
    }
    // The error is cleared first, so the check below sees only what this call sets.
    SetLastError(0);
    // Mode 3 is neither ALTERNATE nor WINDING.
    EXPECT_EQ(CreatePolygonRgn(triangle, 3, 3), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(CreatePolygonRgn(nullptr, 3, ALTERNATE), nullptr);
    // A corner beyond the device's reach has no 28.4 value: refused, not wrapped.
    for (const POINT far : {POINT{1 << 28, 0}, POINT{0, -(1 << 28)}}) {
        SCOPED_TRACE(testing::Message() << "corner " << far.x << ", " << far.y);
        // In 28.4 each coordinate is multiplied by 16, so 1 << 28 becomes 2^32, past what a 32-bit
        // value holds, whichever sign it has.
        const POINT reaching[] = {{0, 0}, far, {0, 6}};
        SetLastError(0);
        EXPECT_EQ(CreatePolygonRgn(reaching, 3, ALTERNATE), nullptr);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    }
}

// GetClipRgn copies the application's clip region in device coordinates, or answers 0 and leaves
// the target alone when there is none.
TEST_F(Regions, GetClipRgnCopiesTheClipRegionWholeOrSaysThereIsNone)
{
    Canvas canvas(8, 6);
    HDC dc = canvas.dc();
    HRGN copy = CreateRectRgn(0, 0, 1, 1);
    EXPECT_EQ(GetClipRgn(dc, copy), 0) << "no clip region of the application's";
    HRGN unit = CreateRectRgn(0, 0, 1, 1);
    // XOR with a fresh (0,0)-(1,1) being empty shows the copy is unchanged.
    EXPECT_EQ(CombineRgn(unit, unit, copy, RGN_XOR), NULLREGION) << "the region is left as it was";
    DeleteObject(unit);

    // Two rectangles: a copy of the region, not its box, which SelectClipRgn takes back exactly.
    HRGN two = CreateRectRgn(0, 0, 2, 2);
    HRGN other = CreateRectRgn(5, 3, 7, 5);
    // two now holds two separate rectangles.
    CombineRgn(two, two, other, RGN_OR);
    SetViewportOrgEx(dc, 1, 1, nullptr);   // the region is in device coordinates, whatever the origins
    SelectClipRgn(dc, two);
    // With a clip selected the answer is 1 and the copy is filled.
    EXPECT_EQ(GetClipRgn(dc, copy), 1);
    // An empty XOR proves the copy equals two exactly. other is overwritten here, used only as
    // scratch.
    EXPECT_EQ(CombineRgn(other, copy, two, RGN_XOR), NULLREGION);
    CombineRgn(copy, copy, copy, RGN_DIFF);   // changing the copy leaves the clip alone
    SelectClipRgn(dc, nullptr);
    // With the clip removed the answer is 0 again.
    EXPECT_EQ(GetClipRgn(dc, copy), 0);
    SelectClipRgn(dc, two);
    SetViewportOrgEx(dc, 0, 0, nullptr);
    // The clip was selected as device coordinates, so the two rectangles appear at (0,0)-(2,2) and
    // (5,3)-(7,5), with no shift from the viewport.
    PatBlt(dc, 0, 0, 8, 6, BLACKNESS);
    EXPECT_EQ(canvas.Picture(), (std::vector<std::string>{
        "##......",
        "##......",
        "........",
        ".....##.",
        ".....##.",
        "........",
    }));
    // A null DC or a null target region answers -1.
    EXPECT_EQ(GetClipRgn(nullptr, copy), -1);
    EXPECT_EQ(GetClipRgn(dc, nullptr), -1);
    for (HRGN region : {copy, two, other})
        DeleteObject(region);
}
