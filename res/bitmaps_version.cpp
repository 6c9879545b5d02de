// bitmaps_version.cpp - the version page's logo: a printer on a blue ground with a sheet coming out of it, and
// its mask. The page draws the mask with SRCPAINT and the logo with SRCAND, so the mask is white where the logo
// is opaque and the logo white where it is clear.
#include "res/bitmap_canvas.h"
#include "ui/pages/version/version_bitmaps.h"

#include <iterator>

namespace {

constexpr LONG kWidth = 200;
constexpr LONG kHeight = 100;

res::Canvas DrawLogo()
{
    using res::Ink;
    res::Canvas canvas(kWidth, kHeight);
    // The ground: a rounded blue plate, clear at its corners.
    canvas.Fill(6, 0, kWidth - 6, kHeight, Ink::Blue);
    canvas.Fill(0, 6, kWidth, kHeight - 6, Ink::Blue);
    for (const POINT corner : {POINT{0, 0}, POINT{kWidth - 12, 0}, POINT{0, kHeight - 12},
                               POINT{kWidth - 12, kHeight - 12}})
        canvas.Ellipse(corner.x, corner.y, corner.x + 12, corner.y + 12, Ink::Blue, Ink::Blue);
    // The printer: body, output slot and a lamp.
    canvas.Fill(40, 34, 160, 78, Ink::LightGrey);
    canvas.Frame(40, 34, 160, 78, Ink::Black);
    canvas.Fill(52, 44, 148, 50, Ink::DarkGrey);
    canvas.Ellipse(140, 62, 150, 72, Ink::Green, Ink::Black);
    // The sheet leaving it, with lines of print.
    canvas.Fill(64, 12, 136, 46, Ink::White);
    canvas.Frame(64, 12, 136, 46, Ink::Black);
    for (LONG y = 18; y < 42; y += 5)
        canvas.Line(70, y, y % 2 == 0 ? 128 : 112, y, Ink::DarkGrey);
    // A band of colour along the foot.
    const Ink band[] = {Ink::Red, Ink::Orange, Ink::Yellow, Ink::Green, Ink::LightBlue};
    for (LONG i = 0; i < static_cast<LONG>(std::size(band)); ++i)
        canvas.Fill(40 + i * 24, 84, 40 + (i + 1) * 24, 90, band[i]);
    return canvas;
}

} // namespace

void res::DrawVersionPictures(BitmapSet& set)
{
    const Canvas logo = DrawLogo();
    Canvas mask(kWidth, kHeight, Ink::Black);
    for (LONG y = 0; y < kHeight; ++y)
        for (LONG x = 0; x < kWidth; ++x)
            if (logo.At(x, y) != Ink::Clear)
                mask.Pixel(x, y, Ink::White);
    set.Add(kBmpVersionLogo, logo);
    set.Add(kBmpVersionLogoMask, mask);
}
