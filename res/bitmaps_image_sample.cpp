// bitmaps_image_sample.cpp - the image page's sample: a photograph of hills under a sky at the left, a page of
// text with a bar chart at the right. Three versions (in colour, with its text and graphics in black, and all in
// black) and the mask of its text and graphics, all of one size. The photograph needs more shades than the
// library's inks, so the samples are drawn in colours of their own.
#include "res/bitmap_canvas.h"
#include "ui/pages/image/image_sample_bitmaps.h"

#include <cmath>
#include <vector>

namespace {

constexpr LONG kWidth = 96;
constexpr LONG kHeight = 72;
constexpr LONG kPhotoRight = 56;
constexpr DWORD kWhite = 0xFFFFFF;
constexpr DWORD kBlack = 0x000000;

DWORD Rgb(int r, int g, int b)
{
    return static_cast<DWORD>(r) << 16 | static_cast<DWORD>(g) << 8 | static_cast<DWORD>(b);
}

int Blend(int from, int to, LONG at, LONG span)
{
    return from + (to - from) * static_cast<int>(at) / static_cast<int>(span);
}

// The photograph at (x, y): a sky getting lighter towards the horizon, the sun, and hills shaded downwards.
DWORD PhotoAt(LONG x, LONG y)
{
    const double ridge = 40 + 8 * std::sin(x / 9.0);
    if (y >= ridge) {
        const LONG depth = y - static_cast<LONG>(ridge);
        return Rgb(Blend(70, 20, depth, 40), Blend(160, 80, depth, 40), Blend(70, 30, depth, 40));
    }
    const LONG dx = x - 42;
    const LONG dy = y - 14;
    if (dx * dx + dy * dy <= 49)
        return Rgb(255, 220, 80);
    return Rgb(Blend(90, 205, y, 48), Blend(140, 225, y, 48), Blend(220, 248, y, 48));
}

// What the text-and-graphics half holds at (x, y): kWhite for the page, else the colour of a heading, a line of
// text, an axis or a bar.
DWORD GraphicsAt(LONG x, LONG y)
{
    if (y >= 4 && y < 7 && x >= 62 && x < 92)
        return Rgb(30, 40, 120);                        // the heading
    for (LONG line = 12; line <= 28; line += 4)
        if (y == line && x >= 62 && x < (line % 8 == 0 ? 80 : 90))
            return Rgb(60, 60, 90);                     // lines of text
    if ((y == 66 && x >= 62 && x < 92) || (x == 62 && y >= 34 && y <= 66))
        return kBlack;                                  // the axes
    struct Bar { LONG left; LONG height; DWORD colour; };
    const Bar bars[] = {{66, 20, Rgb(220, 40, 40)}, {74, 30, Rgb(40, 160, 60)}, {82, 14, Rgb(40, 80, 200)}};
    for (const Bar& bar : bars)
        if (x >= bar.left && x < bar.left + 6 && y < 66 && y >= 66 - bar.height)
            return bar.colour;
    return kWhite;
}

enum class Black { None, TextAndGraphics, Everything };

std::vector<DWORD> DrawSample(Black black)
{
    std::vector<DWORD> pixels;
    pixels.reserve(static_cast<size_t>(kWidth) * kHeight);
    for (LONG y = 0; y < kHeight; ++y)
        for (LONG x = 0; x < kWidth; ++x) {
            if (x < kPhotoRight) {
                pixels.push_back(black == Black::Everything ? kBlack : PhotoAt(x, y));
                continue;
            }
            const DWORD graphics = GraphicsAt(x, y);
            pixels.push_back(graphics == kWhite || black == Black::None ? graphics : kBlack);
        }
    return pixels;
}

} // namespace

void res::DrawImageSamples(BitmapSet& set)
{
    set.AddColours(kBmpSampleColour, kWidth, kHeight, DrawSample(Black::None));
    set.AddColours(kBmpSampleTextBlack, kWidth, kHeight, DrawSample(Black::TextAndGraphics));
    set.AddColours(kBmpSampleAllBlack, kWidth, kHeight, DrawSample(Black::Everything));
    Canvas mask(kWidth, kHeight, Ink::White);
    for (LONG y = 0; y < kHeight; ++y)
        for (LONG x = kPhotoRight; x < kWidth; ++x)
            if (GraphicsAt(x, y) != kWhite)
                mask.Pixel(x, y, Ink::Black);
    set.Add(kBmpSampleMask, mask);
}
