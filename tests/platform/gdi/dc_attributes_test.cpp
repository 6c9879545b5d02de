// dc_attributes_test.cpp - the attributes of a DC: their checks, SaveDC and RestoreDC, and the origins.
#include "canvas.h"
#include "support/world_fixture.h"

using DcAttributes = WorldTest;

TEST_F(DcAttributes, SettersAnswerThePreviousValueAndRefuseUnknownOnes)
{
    Canvas canvas(2, 2);
    HDC dc = canvas.dc();
    EXPECT_EQ(SetTextColor(dc, RGB(1, 2, 3)), RGB(0, 0, 0));
    EXPECT_EQ(GetTextColor(dc), RGB(1, 2, 3));
    EXPECT_EQ(SetBkColor(dc, RGB(4, 5, 6)), RGB(255, 255, 255));
    // Each case names a setter and getter of one int attribute, its value on a fresh DC, a value
    // accepted and one refused.
    struct Case { const char* name; int (*set)(HDC, int); int (*get)(HDC); int initial; int good; int bad; };
    const Case cases[] = {
        {"background mode", SetBkMode, GetBkMode, OPAQUE, TRANSPARENT, 3},
        {"ROP2", SetROP2, GetROP2, R2_COPYPEN, R2_XORPEN, 17},
        {"fill mode", SetPolyFillMode, GetPolyFillMode, ALTERNATE, WINDING, 0},
        {"stretch mode", SetStretchBltMode, GetStretchBltMode, BLACKONWHITE, HALFTONE, 5},
        {"map mode", SetMapMode, GetMapMode, MM_TEXT, MM_TEXT, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.get(dc), c.initial);
        EXPECT_EQ(c.set(dc, c.good), c.initial);
        // A refused value answers 0, not the previous value.
        EXPECT_EQ(c.set(dc, c.bad), 0);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
        EXPECT_EQ(c.get(dc), c.good) << "a refused value changes nothing";
        // A null DC is refused the same way.
        EXPECT_EQ(c.set(nullptr, c.good), 0);
    }
    // Logical units are device pixels: the scaling map modes are not drawn in at all.
    EXPECT_EQ(SetMapMode(dc, MM_LOMETRIC), 0);
    // A valid but scaling map mode answers ERROR_NOT_SUPPORTED, not ERROR_INVALID_PARAMETER.
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_SUPPORTED));
    // A null DC answers CLR_INVALID for the text color.
    EXPECT_EQ(GetTextColor(nullptr), CLR_INVALID);
}

TEST_F(DcAttributes, RestoreDcGoesBackToASavedStateAndForgetsTheLaterOnes)
{
    Canvas canvas(6, 1);
    HDC dc = canvas.dc();
    HBRUSH gray = CreateSolidBrush(RGB(128, 128, 128));
    EXPECT_EQ(SaveDC(dc), 1);                                 // black pen, white brush, no clip
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    SetROP2(dc, R2_NOT);
    // The clip keeps columns 0 and 1 of the six.
    IntersectClipRect(dc, 0, 0, 2, 1);
    EXPECT_EQ(SaveDC(dc), 2);
    SelectObject(dc, gray);
    SetViewportOrgEx(dc, 3, 0, nullptr);
    EXPECT_EQ(SaveDC(dc), 3);

    EXPECT_TRUE(RestoreDC(dc, -1));                            // the latest: nothing changed since
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), gray);
    // Restoring 2 brings back the black brush, R2_NOT, the clip and origin 0, and drops states 2
    // and 3.
    EXPECT_TRUE(RestoreDC(dc, 2));
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), GetStockObject(BLACK_BRUSH));
    POINT origin;
    // Setting the origin to 0,0 answers the old one in origin, showing the restore put it at 0.
    SetViewportOrgEx(dc, 0, 0, &origin);
    EXPECT_EQ(origin.x, 0);
    EXPECT_EQ(GetROP2(dc), R2_NOT);
    // PATCOPY with the black brush fills only the clipped columns.
    PatBlt(dc, 0, 0, 6, 1, PATCOPY);
    EXPECT_EQ(canvas.Picture()[0], "##....") << "the saved clip is back";
    EXPECT_FALSE(RestoreDC(dc, 2)) << "state 2 was used up";
    EXPECT_FALSE(RestoreDC(dc, 0));
    // 0 names no state, and -2 asks for the second latest while only state 1 is left.
    EXPECT_FALSE(RestoreDC(dc, -2));
    EXPECT_TRUE(RestoreDC(dc, 1));
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(GetROP2(dc), R2_COPYPEN);
    // Restoring 1 empties the stack, so the next SaveDC is numbered 1 again.
    EXPECT_EQ(SaveDC(dc), 1);
    EXPECT_TRUE(DeleteObject(gray));
}

TEST_F(DcAttributes, ExtentsAreIgnoredInTheUnscaledModeAndTheOriginsReadBack)
{
    Canvas canvas(2, 2);
    HDC dc = canvas.dc();
    SIZE previous = {0, 0};
    // MM_TEXT does not scale: a new extent is ignored, the call succeeds and answers the extent it keeps.
    EXPECT_TRUE(SetWindowExtEx(dc, 300, 200, &previous));
    // In MM_TEXT both extents read back as 1 by 1.
    EXPECT_EQ(previous.cx, 1);
    EXPECT_EQ(previous.cy, 1);
    EXPECT_TRUE(SetViewportExtEx(dc, 3, 2, nullptr));
    SIZE extent = {0, 0};
    EXPECT_TRUE(GetWindowExtEx(dc, &extent));
    EXPECT_EQ(extent.cx, 1);
    EXPECT_TRUE(GetViewportExtEx(dc, &extent));
    EXPECT_EQ(extent.cy, 1);

    // Origins are kept as set, negative values included.
    SetWindowOrgEx(dc, 4, -5, nullptr);
    SetViewportOrgEx(dc, -6, 7, nullptr);
    POINT origin = {0, 0};
    EXPECT_TRUE(GetWindowOrgEx(dc, &origin));
    EXPECT_EQ(origin.x, 4);
    EXPECT_EQ(origin.y, -5);
    EXPECT_TRUE(GetViewportOrgEx(dc, &origin));
    EXPECT_EQ(origin.x, -6);
    EXPECT_EQ(origin.y, 7);

    // A null output pointer is refused with ERROR_INVALID_PARAMETER.
    EXPECT_FALSE(GetWindowOrgEx(dc, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_FALSE(GetViewportExtEx(nullptr, &extent));
    EXPECT_FALSE(SetWindowExtEx(nullptr, 1, 1, nullptr));
}
