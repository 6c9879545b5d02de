// ink_rows_test.cpp - source bitmaps read as ink: the pixels of a large direct-colour source weighed byte by byte
// come out as each pixel's own translated colour would; a one-bit source comes out inverted, from any pixel on.
#include "image_fixture.h"
#include "pdl/vxcmn/vqpdlnt/ink_rows.h"

#include <vector>

namespace {

using InkRows = ImageWriterTest;

TEST_F(InkRows, ALargeDirectColourSourceInksEveryPixelAsItsTranslatedColour)
{
    ASSERT_NE(OpenPage(DevmodeWithDither(0)), nullptr);
    // 64 x 16 pixels, more than a translation for each value of each byte costs; each byte takes hundreds of
    // values, different in each place, so a byte weighed in the wrong place or by a wrong weight shows.
    constexpr LONG kWidth = 64, kHeight = 16;
    struct Case {
        const char* name;
        ULONG format;
        UINT bytesPerPixel;
        bool translated;
    };
    const Case cases[] = {
        {"24 bits blue-green-red, translated to the device's red-green-blue", BMF_24BPP, 3, true},
        {"32 bits blue-green-red, translated; the fourth byte is no colour", BMF_32BPP, 4, true},
        {"24 bits that are the device's own values", BMF_24BPP, 3, false},
        {"32 bits that are the device's own values", BMF_32BPP, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LONG stride = (kWidth * static_cast<LONG>(c.bytesPerPixel) + 3) / 4 * 4;
        std::vector<BYTE> bits(static_cast<size_t>(stride) * kHeight);
        std::vector<BYTE> expected;
        for (LONG y = 0; y < kHeight; ++y) {
            for (LONG x = 0; x < kWidth; ++x) {
                BYTE* p = bits.data() + y * stride + x * static_cast<LONG>(c.bytesPerPixel);
                const ULONG i = static_cast<ULONG>(y * kWidth + x);
                for (UINT k = 0; k < c.bytesPerPixel; ++k)
                    p[k] = static_cast<BYTE>(i * (k + 1) * 37 + k * 101 + (i >> 8));
                // Blue first in a blue-green-red source; red first in the device's values.
                const ULONG red = c.translated ? p[2] : p[0], blue = c.translated ? p[0] : p[2];
                expected.push_back(static_cast<BYTE>(255 - (30 * red + 59 * p[1] + 11 * blue) / 100));
            }
        }
        SURFOBJ* source = Source(c.format, kWidth, kHeight, bits, stride);
        ASSERT_NE(source, nullptr);
        std::vector<BYTE> ink(expected.size(), 0xAB);
        ASSERT_TRUE(ReadInkRows(m_pdev, source, c.translated ? DirectXlate(PAL_BGR) : nullptr,
                                {0, 0, kWidth, kHeight}, FALSE, FALSE, ink.data()));
        for (size_t i = 0; i < ink.size(); ++i)
            ASSERT_EQ(ink[i], expected[i]) << "pixel " << i % kWidth << ", " << i / kWidth;
    }
}

// A one-bit source is ink where its pixels are clear: each row from the rectangle's left pixel, on a byte or not,
// up to its right one (the bits past it clear), whether the row holds more bytes past the rectangle or not.
TEST_F(InkRows, AOneBitSourceReadsInvertedFromAnyPixelOfItsRows)
{
    ASSERT_NE(OpenPage(DevmodeWithDither(0)), nullptr);
    constexpr LONG kWidth = 64, kHeight = 3, kStride = 8;
    std::vector<BYTE> bits(kStride * kHeight);
    for (size_t i = 0; i < bits.size(); ++i)
        bits[i] = static_cast<BYTE>(i * 73 + 29);
    const auto pixel = [&](LONG x, LONG y) { return (bits[y * kStride + x / 8] >> (7 - x % 8)) & 1; };
    const RECTL rects[] = {
        {0, 0, 64, 3},   // whole rows, four bytes at a time
        {8, 1, 45, 3},   // from a byte, ending within one
        {5, 0, 61, 3},   // between bytes, the last byte's partner inside the row
        {4, 0, 64, 2},   // between bytes to the row's end: the last byte has no partner
        {63, 2, 64, 3},  // the last pixel alone
    };
    for (const RECTL& r : rects) {
        SCOPED_TRACE(testing::Message() << "rect " << r.left << ", " << r.top << " - " << r.right << ", " << r.bottom);
        SURFOBJ* source = Source(BMF_1BPP, kWidth, kHeight, bits, kStride);
        ASSERT_NE(source, nullptr);
        const LONG width = r.right - r.left;
        const LONG rowBytes = (width + 7) / 8;
        std::vector<BYTE> ink(static_cast<size_t>(rowBytes * (r.bottom - r.top)), 0xAB);
        ASSERT_TRUE(ReadInkRows(m_pdev, source, nullptr, r, FALSE, FALSE, ink.data()));
        for (LONG y = r.top; y < r.bottom; ++y)
            for (LONG j = 0; j < rowBytes * 8; ++j) {
                const int expected = j < width ? !pixel(r.left + j, y) : 0;
                const int got = (ink[(y - r.top) * rowBytes + j / 8] >> (7 - j % 8)) & 1;
                ASSERT_EQ(got, expected) << "pixel " << j << " of row " << y;
            }
    }
}

} // namespace
