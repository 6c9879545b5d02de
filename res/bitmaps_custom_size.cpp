// bitmaps_custom_size.cpp - the picture of the custom paper size dialog: a sheet with arrows for its width
// (above it) and its length (left of it) and, inside it, the direction the printer feeds it. The dialog writes
// the words for the feed direction into the sheet at two thirds of the picture's height, so the sheet is
// opaque there: the text lands on the sheet, never on what lies behind the picture.
#include "res/bitmap_canvas.h"
#include "ui/pages/setup/custom_size_bitmap_ids.h"

#include <iterator>

namespace {

// The picture fills its static (100 x 76 dialog units).
constexpr LONG kWidth = 150;
constexpr LONG kHeight = 120;
constexpr RECT kSheet = {30, 16, 122, 116};
constexpr LONG kArrowHead = 4;

} // namespace

void res::DrawCustomSizePictures(BitmapSet& set)
{
    Canvas canvas(kWidth, kHeight);
    canvas.Fill(kSheet.left, kSheet.top, kSheet.right, kSheet.bottom, Ink::White);
    canvas.Frame(kSheet.left, kSheet.top, kSheet.right, kSheet.bottom, Ink::Black);

    // The width: a double arrow over the sheet between two ticks at its edges.
    const LONG widthY = kSheet.top - 8;
    const LONG middleX = (kSheet.left + kSheet.right) / 2;
    canvas.Line(kSheet.left, widthY - 3, kSheet.left, widthY + 4, Ink::Black);
    canvas.Line(kSheet.right - 1, widthY - 3, kSheet.right - 1, widthY + 4, Ink::Black);
    canvas.Arrow(middleX, widthY, kSheet.left + 1, widthY, kArrowHead, Ink::Blue);
    canvas.Arrow(middleX, widthY, kSheet.right - 2, widthY, kArrowHead, Ink::Blue);

    // The length: the same beside the sheet.
    const LONG lengthX = kSheet.left - 10;
    const LONG middleY = (kSheet.top + kSheet.bottom) / 2;
    canvas.Line(lengthX - 3, kSheet.top, lengthX + 4, kSheet.top, Ink::Black);
    canvas.Line(lengthX - 3, kSheet.bottom - 1, lengthX + 4, kSheet.bottom - 1, Ink::Black);
    canvas.Arrow(lengthX, middleY, lengthX, kSheet.top + 1, kArrowHead, Ink::Blue);
    canvas.Arrow(lengthX, middleY, lengthX, kSheet.bottom - 2, kArrowHead, Ink::Blue);

    // The feed direction: a broad arrow up the sheet's middle, above the words the dialog writes.
    const LONG tail = kSheet.top + 56;
    const LONG tip = kSheet.top + 12;
    for (LONG dx = -1; dx <= 1; ++dx)
        canvas.Line(middleX + dx, tail, middleX + dx, tip + 2, Ink::DarkGrey);
    const POINT head[] = {{middleX, tip}, {middleX - 8, tip + 10}, {middleX + 8, tip + 10}};
    canvas.Polygon(head, std::size(head), Ink::DarkGrey, Ink::DarkGrey);

    set.AddMasked(kBmpCustomSizeMask, kBmpCustomSizeImage, canvas);
}
