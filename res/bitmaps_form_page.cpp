// bitmaps_form_page.cpp - the form page's mode pictures: a sheet with the document's lines (none), the lines
// over a framed form with its letterhead (print; transparent, the form showing between the lines), and the
// lines flowing into a form file (create). Each is drawn lit and greyed on one outline, so both share a mask.
#include "res/bitmap_canvas.h"
#include "ui/pages/forms/form_page_bitmaps.h"

namespace res {
namespace {

enum class Look { Lit, Grey };

struct Inks {
    Ink edge;
    Ink text;
    Ink form;
    Ink paper;
};

constexpr Inks InksOf(Look look)
{
    return look == Look::Lit ? Inks{Ink::Black, Ink::DarkGrey, Ink::Blue, Ink::White}
                             : Inks{Ink::Grey, Ink::LightGrey, Ink::LightGrey, Ink::Face};
}

// The sheet with its shadow, at the left of the picture.
void Sheet(Canvas& canvas, const Inks& inks, LONG right)
{
    canvas.Fill(2, 2, right + 1, kFormPictureHeight, inks.edge);
    canvas.Fill(0, 0, right - 1, kFormPictureHeight - 2, inks.paper);
    canvas.Frame(0, 0, right - 1, kFormPictureHeight - 2, inks.edge);
}

// The document's lines, every third one shorter.
void Lines(Canvas& canvas, const Inks& inks, LONG left, LONG right, LONG top)
{
    for (LONG y = top, row = 0; y < kFormPictureHeight - 5; y += 3, ++row)
        canvas.Line(left, y, row % 3 == 2 ? left + (right - left) / 2 : right, y, inks.text);
}

// The form: a frame inside the sheet and its letterhead bar.
void Form(Canvas& canvas, const Inks& inks, LONG right)
{
    canvas.Frame(2, 2, right - 3, kFormPictureHeight - 4, inks.form);
    canvas.Fill(3, 3, right - 4, 6, inks.form);
}

Canvas NonePicture(Look look)
{
    const Inks inks = InksOf(look);
    Canvas canvas(kFormPictureWidth, kFormPictureHeight);
    Sheet(canvas, inks, 16);
    Lines(canvas, inks, 3, 11, 4);
    return canvas;
}

Canvas PrintPicture(Look look, bool transparent)
{
    const Inks inks = InksOf(look);
    Canvas canvas(kFormPictureWidth, kFormPictureHeight);
    Sheet(canvas, inks, 16);
    Form(canvas, inks, 16);
    Lines(canvas, inks, 4, 11, 8);
    if (transparent) {
        // The form shows through the document: its frame crosses the lines.
        for (LONG y = 8; y < kFormPictureHeight - 5; y += 3)
            canvas.Pixel(2, y, inks.form);
    } else {
        // An opaque form: the document's lines sit on a white ground inside it.
        canvas.Fill(3, 7, 12, 8, inks.paper);
    }
    return canvas;
}

Canvas CreatePicture(Look look)
{
    const Inks inks = InksOf(look);
    Canvas canvas(kFormPictureWidth, kFormPictureHeight);
    Sheet(canvas, inks, 12);
    Lines(canvas, inks, 3, 7, 4);
    // The arrow into the form file at the right.
    canvas.Arrow(9, 11, 16, 11, 3, inks.edge);
    canvas.Fill(17, 5, kFormPictureWidth, 18, inks.paper);
    canvas.Frame(17, 5, kFormPictureWidth, 18, inks.edge);
    canvas.Fill(18, 6, kFormPictureWidth - 1, 9, inks.form);
    return canvas;
}

} // namespace

void DrawFormPagePictures(BitmapSet& set)
{
    set.AddMasked(kFormNoneMask, kFormNoneLit, NonePicture(Look::Lit));
    set.AddImage(kFormNoneGrey, NonePicture(Look::Grey));
    set.AddMasked(kFormPrintMask, kFormPrintLit, PrintPicture(Look::Lit, /*transparent=*/false));
    set.AddImage(kFormPrintGrey, PrintPicture(Look::Grey, /*transparent=*/false));
    set.AddMasked(kFormPrintTransparentMask, kFormPrintTransparentLit, PrintPicture(Look::Lit, /*transparent=*/true));
    set.AddMasked(kFormCreateMask, kFormCreateLit, CreatePicture(Look::Lit));
    set.AddImage(kFormCreateGrey, CreatePicture(Look::Grey));
}

} // namespace res
