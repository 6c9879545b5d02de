// bitmaps_setup.cpp - the setup page's own pictures: the status pictures beside the orientation, sort,
// collate, blank-page and confidential-output controls, and the output-method pictures, drawn on the library's
// canvas (its list pictures are in bitmaps_lists.cpp).
//
// Pictures that share a mask share their outline: only what lies inside it differs.
#include "res/bitmap_canvas.h"
#include "ui/pages/setup/setup_bitmaps.h"

namespace res {
namespace {

// ---- Status pictures

// A page seen from the front, with its text as grey lines.
void PrintedPage(Canvas& canvas, LONG left, LONG top, LONG right, LONG bottom, Ink paper)
{
    canvas.Fill(left, top, right, bottom, paper);
    canvas.Frame(left, top, right, bottom, Ink::Black);
    for (LONG y = top + 3; y + 2 < bottom; y += 3)
        canvas.Line(left + 2, y, right - 3 - (y / 3) % 3, y, Ink::Grey);
}

// A capital A standing in the box: the way up of the page.
void LetterA(Canvas& canvas, LONG left, LONG top, LONG right, LONG bottom)
{
    const LONG mid = (left + right) / 2;
    canvas.Line(left, bottom, mid, top, Ink::Blue);
    canvas.Line(mid, top, right, bottom, Ink::Blue);
    canvas.Line((left + mid) / 2, (top + bottom) / 2, (mid + right) / 2, (top + bottom) / 2, Ink::Blue);
}

Canvas Orientation(bool landscape)
{
    Canvas canvas(kOrientationPictureSize, kOrientationPictureSize);
    const LONG cx = landscape ? 28 : 20;
    const LONG cy = landscape ? 20 : 28;
    const LONG left = (kOrientationPictureSize - cx) / 2;
    const LONG top = (kOrientationPictureSize - cy) / 2;
    canvas.Fill(left + 2, top + 2, left + cx + 2, top + cy + 2, Ink::DarkGrey);
    canvas.Fill(left, top, left + cx, top + cy, Ink::White);
    canvas.Frame(left, top, left + cx, top + cy, Ink::Black);
    LetterA(canvas, left + 5, top + 5, left + cx - 6, top + cy - 6);
    return canvas;
}

// Three sheets of a set fanned out, each marked with its page number as dots.
void SheetWithNumber(Canvas& canvas, LONG left, LONG top, int number)
{
    canvas.Fill(left, top, left + 9, top + 12, Ink::White);
    canvas.Frame(left, top, left + 9, top + 12, Ink::Black);
    for (int i = 0; i < number; ++i)
        canvas.Fill(left + 2 + 2 * i, top + 3, left + 3 + 2 * i, top + 5, Ink::Blue);
}

// Two stacks of three sheets: sorted into sets (1 2 3, 1 2 3) or grouped by page (1 1 1, 2 2 2).
Canvas Sort(bool sorted)
{
    Canvas canvas(kStatusPictureWidth, kStatusPictureHeight);
    for (int stack = 0; stack < 2; ++stack)
        for (int sheet = 0; sheet < 3; ++sheet)
            SheetWithNumber(canvas, 2 + stack * 15 + sheet * 2, 2 + sheet * 4, sorted ? sheet + 1 : stack + 1);
    return canvas;
}

// The output of two sets: shifted against each other, parted by a divider, or in one plain stack.
enum class Sets { Shifted, Parted, Plain };

Canvas Collate(Sets sets)
{
    Canvas canvas(kStatusPictureWidth, kStatusPictureHeight);
    switch (sets) {
    case Sets::Shifted:
        PrintedPage(canvas, 3, 10, 21, 21, Ink::White);
        PrintedPage(canvas, 10, 3, 28, 14, Ink::LightBlue);
        canvas.Arrow(3, 6, 8, 6, 2, Ink::Red);
        break;
    case Sets::Parted:
        PrintedPage(canvas, 6, 12, 26, 22, Ink::White);
        canvas.Fill(4, 10, 28, 12, Ink::Orange);
        PrintedPage(canvas, 6, 2, 26, 10, Ink::LightBlue);
        break;
    case Sets::Plain:
        PrintedPage(canvas, 6, 8, 26, 22, Ink::White);
        PrintedPage(canvas, 6, 4, 26, 18, Ink::White);
        break;
    }
    return canvas;
}

// Three sheets fanned out, the middle one blank; suppressed, it is crossed out.
Canvas BlankSuppression(bool suppressed)
{
    Canvas canvas(kStatusPictureWidth, kStatusPictureHeight);
    PrintedPage(canvas, 2, 2, 12, 16, Ink::White);
    canvas.Fill(11, 5, 21, 19, Ink::White);
    canvas.Frame(11, 5, 21, 19, Ink::Black);
    PrintedPage(canvas, 20, 8, 30, 22, Ink::White);
    if (suppressed) {
        canvas.Line(12, 6, 19, 17, Ink::Red);
        canvas.Line(19, 6, 12, 17, Ink::Red);
    }
    return canvas;
}

// A document with a lock, coloured while the output is held for its password.
Canvas Confidential(bool on)
{
    Canvas canvas(kStatusPictureWidth, kStatusPictureHeight);
    PrintedPage(canvas, 2, 1, 18, 22, Ink::White);
    const Ink body = on ? Ink::Orange : Ink::LightGrey;
    canvas.Fill(17, 12, 29, 22, body);
    canvas.Frame(17, 12, 29, 22, Ink::Black);
    canvas.Frame(19, 5, 27, 13, Ink::Black);   // the shackle
    canvas.Fill(20, 6, 26, 12, Ink::Clear);
    canvas.Fill(22, 15, 24, 19, on ? Ink::Black : Ink::Grey);
    return canvas;
}

void DrawStatusPictures(BitmapSet& set)
{
    set.AddMasked(kBmpPortrait.mask, kBmpPortrait.image, Orientation(false));
    set.AddMasked(kBmpLandscape.mask, kBmpLandscape.image, Orientation(true));
    set.AddMask(kBmpSortOn.mask, Sort(true));
    set.AddImage(kBmpSortOn.image, Sort(true));
    set.AddImage(kBmpSortOff.image, Sort(false));
    set.AddMasked(kBmpCollateOffset.mask, kBmpCollateOffset.image, Collate(Sets::Shifted));
    set.AddMasked(kBmpCollateOn.mask, kBmpCollateOn.image, Collate(Sets::Parted));
    set.AddMasked(kBmpCollateOff.mask, kBmpCollateOff.image, Collate(Sets::Plain));
    set.AddMask(kBmpBlankSuppressOn.mask, BlankSuppression(true));
    set.AddImage(kBmpBlankSuppressOn.image, BlankSuppression(true));
    set.AddImage(kBmpBlankSuppressOff.image, BlankSuppression(false));
    set.AddMask(kBmpConfidentialOn.mask, Confidential(true));
    set.AddImage(kBmpConfidentialOn.image, Confidential(true));
    set.AddImage(kBmpConfidentialOff.image, Confidential(false));
}

// Output methods: print, proof, hold, confidential, store.
Canvas OutputMethod(UINT k)
{
    Canvas canvas(kListPictureSize, kListPictureSize);
    switch (k) {
    case 0:   // the printer with a sheet coming out
        canvas.Fill(2, 8, 22, 18, Ink::Grey);
        canvas.Frame(2, 8, 22, 18, Ink::Black);
        PrintedPage(canvas, 6, 2, 18, 10, Ink::White);
        PrintedPage(canvas, 6, 15, 18, 23, Ink::White);
        break;
    case 1:   // one sheet checked
        PrintedPage(canvas, 4, 2, 18, 22, Ink::White);
        canvas.Line(10, 14, 13, 18, Ink::Green);
        canvas.Line(13, 18, 21, 6, Ink::Green);
        break;
    case 2:   // held: a sheet behind a bar
        PrintedPage(canvas, 4, 2, 18, 22, Ink::White);
        canvas.Fill(2, 10, 22, 14, Ink::Red);
        break;
    case 3:   // confidential: a lock
        canvas.Fill(5, 11, 19, 22, Ink::Orange);
        canvas.Frame(5, 11, 19, 22, Ink::Black);
        canvas.Frame(8, 3, 16, 12, Ink::Black);
        canvas.Fill(11, 14, 13, 19, Ink::Black);
        break;
    default:  // stored on the printer's disk
        canvas.Ellipse(3, 4, 21, 20, Ink::Grey, Ink::Black);
        canvas.Ellipse(9, 10, 15, 14, Ink::White, Ink::Black);
        break;
    }
    return canvas;
}

void DrawOutputMethodPictures(BitmapSet& set)
{
    for (UINT k = 0; k < kOutputMethodPictures; ++k)
        set.AddMasked(kBmpOutputMethods + 2 * k + 1, kBmpOutputMethods + 2 * k, OutputMethod(k));
}

} // namespace

void DrawSetupPictures(BitmapSet& set)
{
    DrawStatusPictures(set);
    DrawOutputMethodPictures(set);
}

} // namespace res
