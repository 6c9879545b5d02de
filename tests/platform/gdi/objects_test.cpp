// objects_test.cpp - pens, brushes and stock objects as objects: what they are made of (GetObjectW), what is
// refused when making them, and DeleteObject of stock and selected objects.
#include "canvas.h"
#include "support/heap_count.h"
#include "support/world_fixture.h"

using GdiObjects = WorldTest;

// Each pen is read back with GetObjectW and compared with what made it; then a table of bad
// arguments must each give no pen.
TEST_F(GdiObjects, PensAnswerTheRecordTheyWereMadeFrom)
{
    // The width is given as -3 but read back as 3, so the test expects a negative width to be kept
    // as its size.
    HPEN plain = CreatePen(PS_DASH, -3, RGB(1, 2, 3));
    LOGPEN logpen;
    // A LOGPEN-sized buffer takes the whole record, and the answer is the byte count written.
    ASSERT_EQ(GetObjectW(plain, sizeof logpen, &logpen), static_cast<int>(sizeof logpen));
    EXPECT_EQ(logpen.lopnStyle, static_cast<UINT>(PS_DASH));
    EXPECT_EQ(logpen.lopnWidth.x, 3);
    EXPECT_EQ(logpen.lopnColor, RGB(1, 2, 3));

    const LOGBRUSH brush = {BS_SOLID, RGB(9, 9, 9), 0};
    const DWORD style[] = {4, 2, 1};
    // Three user style lengths make the record longer than a bare EXTLOGPEN, whose declared array
    // holds only one entry.
    HPEN extended = ExtCreatePen(PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_FLAT, 5, &brush, 3, style);
    ASSERT_NE(extended, nullptr);
    // With no buffer the answer is the size needed: the fixed head up to elpStyleEntry plus 3
    // entries of 4 bytes, so 12.
    EXPECT_EQ(GetObjectW(extended, 0, nullptr), static_cast<int>(offsetof(EXTLOGPEN, elpStyleEntry) + 12));
    DWORD buffer[16];
    // A LOGPEN-sized buffer holds less than the head and entries together, so nothing is written
    // and 0 comes back.
    EXPECT_EQ(GetObjectW(extended, sizeof logpen, buffer), 0) << "too small for its entries";
    ASSERT_EQ(GetObjectW(extended, sizeof buffer, buffer), static_cast<int>(offsetof(EXTLOGPEN, elpStyleEntry) + 12));
    EXTLOGPEN head;
    // Only the fixed head is copied into an EXTLOGPEN, because the entries run past the one
    // element the struct declares.
    std::memcpy(&head, buffer, offsetof(EXTLOGPEN, elpStyleEntry));
    EXPECT_EQ(head.elpPenStyle, static_cast<DWORD>(PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_FLAT));
    EXPECT_EQ(head.elpWidth, 5u);
    EXPECT_EQ(head.elpColor, RGB(9, 9, 9));
    EXPECT_EQ(head.elpNumEntries, 3u);
    // The entries start at word offsetof(elpStyleEntry)/4 of the buffer, so +2 is the third
    // length, the 1 of {4, 2, 1}.
    EXPECT_EQ(buffer[offsetof(EXTLOGPEN, elpStyleEntry) / 4 + 2], 1u);
    DeleteObject(plain);
    DeleteObject(extended);

    // Every call in the table runs while the array is built, before the loop checks any of them.
    struct Refusal { const char* why; HPEN pen; };
    // Style lengths that are all zero give a user style with nothing to draw.
    const DWORD zeros[] = {0, 0};
    const LOGBRUSH hatch = {BS_HATCHED, 0, HS_CROSS};
    const Refusal refusals[] = {
        {"an unknown style", CreatePen(9, 1, 0)},
        {"a cosmetic pen wider than a pixel", ExtCreatePen(PS_COSMETIC, 2, &brush, 0, nullptr)},
        {"a cosmetic pen of a hatch", ExtCreatePen(PS_COSMETIC, 1, &hatch, 0, nullptr)},
        {"a user style of nothing", ExtCreatePen(PS_GEOMETRIC | PS_USERSTYLE, 2, &brush, 2, zeros)},
        {"style lengths without a user style", ExtCreatePen(PS_GEOMETRIC, 2, &brush, 3, style)},
        {"seventeen lengths", ExtCreatePen(PS_GEOMETRIC | PS_USERSTYLE, 2, &brush, 17, style)},
        {"an inside frame of a cosmetic pen", ExtCreatePen(PS_COSMETIC | PS_INSIDEFRAME, 1, &brush, 0, nullptr)},
        {"no brush", ExtCreatePen(PS_GEOMETRIC, 2, nullptr, 0, nullptr)},
        {"no record", CreatePenIndirect(nullptr)},
    };
    // Each entry must be a null pen, checked together with the last error.
    for (const Refusal& r : refusals) {
        EXPECT_EQ(r.pen, nullptr) << r.why;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER)) << r.why;
    }
}

// Each kind of brush answers its LOGBRUSH, and a pattern brush keeps painting after its bitmap is
// deleted.
TEST_F(GdiObjects, BrushesAnswerTheirLogBrushAndKeepTheirPattern)
{
    HBITMAP pattern = CreateBitmap(8, 8, 1, 1, nullptr);
    struct Case { HBRUSH brush; LOGBRUSH expected; };
    const Case cases[] = {
        {CreateSolidBrush(0xAB123456), {BS_SOLID, 0x123456, 0}},
        {CreateHatchBrush(HS_DIAGCROSS, RGB(1, 1, 1)), {BS_HATCHED, RGB(1, 1, 1), HS_DIAGCROSS}},
        {CreatePatternBrush(pattern), {BS_PATTERN, 0, reinterpret_cast<ULONG_PTR>(pattern)}},
        {reinterpret_cast<HBRUSH>(GetStockObject(NULL_BRUSH)), {BS_NULL, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.lbStyle);
        LOGBRUSH record;
        ASSERT_EQ(GetObjectW(c.brush, sizeof record, &record), static_cast<int>(sizeof record));
        EXPECT_EQ(record.lbStyle, c.expected.lbStyle);
        EXPECT_EQ(record.lbColor, c.expected.lbColor);
        EXPECT_EQ(record.lbHatch, c.expected.lbHatch);
    }
    // The pattern brush paints with its copy of the bitmap, whatever becomes of the bitmap.
    EXPECT_TRUE(DeleteObject(pattern));
    Canvas canvas(2, 1);
    // cases[2] is the pattern brush; its bitmap was made with no bits given, and both pixels are
    // expected as '#'.
    SelectObject(canvas.dc(), cases[2].brush);
    EXPECT_TRUE(PatBlt(canvas.dc(), 0, 0, 2, 1, PATCOPY));
    EXPECT_EQ(canvas.Picture()[0], "##");
    // Selecting a stock brush deselects the pattern brush, so the DeleteObject calls that follow
    // succeed; a selected brush would not be deleted.
    SelectObject(canvas.dc(), GetStockObject(WHITE_BRUSH));
    for (const Case& c : cases)
        EXPECT_TRUE(DeleteObject(c.brush));

    // A hatch index one past HS_DIAGCROSS is refused.
    EXPECT_EQ(CreateHatchBrush(HS_DIAGCROSS + 1, 0), nullptr);
    EXPECT_EQ(CreatePatternBrush(nullptr), nullptr);
    EXPECT_EQ(CreateDIBPatternBrushPt(nullptr, DIB_RGB_COLORS), nullptr);
    // CreateBrushIndirect refuses the BS_INDEXED style.
    const LOGBRUSH indexed = {BS_INDEXED, 0, 0};
    EXPECT_EQ(CreateBrushIndirect(&indexed), nullptr);
}

// Stock objects survive DeleteObject, while a non-stock object deleted while selected lives on
// until it leaves its DC.
TEST_F(GdiObjects, StockObjectsStayAndASelectedObjectGoesWhenDeselected)
{
    for (int i : {WHITE_BRUSH, LTGRAY_BRUSH, GRAY_BRUSH, DKGRAY_BRUSH, BLACK_BRUSH, NULL_BRUSH, WHITE_PEN, BLACK_PEN,
                  NULL_PEN}) {
        SCOPED_TRACE(i);
        const HGDIOBJ stock = GetStockObject(i);
        ASSERT_NE(stock, nullptr);
        EXPECT_EQ(GetStockObject(i), stock) << "the same object every time";
        // DeleteObject of a stock object reports success, yet the next line still finds the
        // object.
        EXPECT_TRUE(DeleteObject(stock));
        EXPECT_NE(GetObjectW(stock, 0, nullptr), 0) << "and never gone";
    }
    EXPECT_EQ(GetStockObject(9), nullptr);
    EXPECT_EQ(GetStockObject(-1), nullptr);

    Canvas canvas(3, 1);
    // The brush named gray is made black, so the pixel it paints shows as '#'.
    HBRUSH gray = CreateSolidBrush(RGB(0, 0, 0));
    SelectObject(canvas.dc(), gray);
    // The call answers FALSE while the brush is selected, but the brush is not destroyed: it still
    // paints on the next line.
    EXPECT_FALSE(DeleteObject(gray)) << "selected: not deleted now";
    EXPECT_TRUE(PatBlt(canvas.dc(), 0, 0, 1, 1, PATCOPY)) << "and still usable";
    // Deselecting hands the brush back as the previous object, and at that moment the deferred
    // deletion takes place.
    EXPECT_EQ(SelectObject(canvas.dc(), GetStockObject(WHITE_BRUSH)), gray);
    EXPECT_EQ(GetObjectW(gray, 0, nullptr), 0) << "gone once deselected";
    // The handle is already gone, so a second delete fails with ERROR_INVALID_HANDLE.
    EXPECT_FALSE(DeleteObject(gray));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    // Only the 1x1 PatBlt painted, so a single '#' is followed by two untouched pixels.
    EXPECT_EQ(canvas.Picture()[0], "#..");

    // A pen deleted while selected goes with its DC.
    HDC dc = CreateCompatibleDC(nullptr);
    HPEN pen = CreatePen(PS_SOLID, 1, 0);
    SelectObject(dc, pen);
    EXPECT_FALSE(DeleteObject(pen));
    // Deleting the DC takes the pen with it, because the pen's deletion was deferred while it was
    // selected.
    DeleteDC(dc);
    EXPECT_EQ(GetObjectW(pen, 0, nullptr), 0);
    // A made-up handle value is refused: SelectObject answers nullptr instead of a previous
    // object.
    EXPECT_EQ(SelectObject(canvas.dc(), reinterpret_cast<HGDIOBJ>(0x1234)), nullptr);
}

// A brush made and deleted gives back every byte it took, while an older object stays alive and thousands come
// and go after it: the table of handles holds no more after the pair than before it.
TEST_F(GdiObjects, AnObjectMadeAndDeletedLeavesTheHeapAsItWas)
{
    // Without a counting heap there is nothing to measure, so the test is skipped.
    if (!heap::Counted())
        GTEST_SKIP() << "the heap is counted in the sanitized build";
    const HBRUSH kept = CreateSolidBrush(RGB(1, 1, 1));
    int grown = 0;
    for (int i = 0; i < 5000; ++i) {
        const heap::Totals before = heap::Now();
        // The create and the delete both fall inside one heap::Now()/Since window.
        DeleteObject(CreateSolidBrush(RGB(2, 2, 2)));
        // Any change in bytes counts, whether the heap grew or shrank.
        grown += heap::Since(before).bytes != 0 ? 1 : 0;
    }
    EXPECT_EQ(grown, 0) << "pairs after which the heap held another amount";
    DeleteObject(kept);
}
