// bitmaps_library.cpp - the icons of the save and recall menu's items, 16 by 16 pixels each, drawn masked on the
// library's canvas: saving, recalling, organising, the recall details, a full library, and the stored settings
// (those that come with the driver apart from the user's).
#include "res/bitmap_canvas.h"
#include "ui/library/library_bitmap_ids.h"

#include <iterator>

namespace res {
namespace {

constexpr LONG kIconSize = 16;

Canvas Disk(Ink body)
{
    Canvas canvas(kIconSize, kIconSize);
    canvas.Fill(1, 1, 15, 15, body);
    canvas.Frame(1, 1, 15, 15, Ink::Black);
    canvas.Fill(4, 2, 12, 6, Ink::White);          // the shutter
    canvas.Fill(9, 3, 11, 5, Ink::DarkGrey);
    canvas.Fill(3, 9, 13, 14, Ink::White);         // the label, with two lines on it
    canvas.Line(4, 10, 11, 10, Ink::Grey);
    canvas.Line(4, 12, 11, 12, Ink::Grey);
    return canvas;
}

// A sheet of paper with a folded corner and text lines; band marks whose settings it holds.
Canvas Sheet(Ink band)
{
    Canvas canvas(kIconSize, kIconSize);
    const POINT outline[] = {{3, 1}, {10, 1}, {13, 4}, {13, 15}, {3, 15}};
    canvas.Polygon(outline, std::size(outline), Ink::White, Ink::Black);
    canvas.Line(10, 1, 10, 4, Ink::Black);
    canvas.Line(10, 4, 13, 4, Ink::Black);
    for (LONG y = 7; y < 14; y += 2)
        canvas.Line(5, y, 11, y, Ink::Grey);
    if (band != Ink::Clear)
        canvas.Fill(4, 2, 6, 15, band);
    return canvas;
}

Canvas Folder()
{
    Canvas canvas(kIconSize, kIconSize);
    canvas.Fill(1, 4, 7, 6, Ink::Orange);          // the tab
    canvas.Fill(1, 5, 15, 14, Ink::Yellow);
    canvas.Frame(1, 5, 15, 14, Ink::DarkGrey);
    canvas.Arrow(8, 12, 8, 2, 3, Ink::Blue);       // settings coming out of it
    return canvas;
}

Canvas Stack()
{
    Canvas canvas(kIconSize, kIconSize);
    for (LONG i = 2; i >= 0; --i) {
        const LONG x = 1 + i * 2;
        const LONG y = 1 + (2 - i) * 2;
        canvas.Fill(x, y, x + 10, y + 10, Ink::White);
        canvas.Frame(x, y, x + 10, y + 10, Ink::Black);
    }
    canvas.Line(3, 8, 9, 8, Ink::Blue);
    canvas.Line(3, 10, 9, 10, Ink::Blue);
    canvas.Line(3, 12, 7, 12, Ink::Blue);
    return canvas;
}

Canvas CheckList()
{
    Canvas canvas(kIconSize, kIconSize);
    canvas.Fill(2, 1, 14, 15, Ink::White);
    canvas.Frame(2, 1, 14, 15, Ink::Black);
    for (LONG y = 3; y < 13; y += 4) {
        canvas.Frame(4, y, 7, y + 3, Ink::DarkGrey);
        canvas.Pixel(5, y + 1, Ink::Green);
        canvas.Line(8, y + 1, 12, y + 1, Ink::Grey);
    }
    return canvas;
}

void Add(BitmapSet& set, UINT image, UINT mask, const Canvas& canvas)
{
    set.AddMasked(mask, image, canvas);
}

const MENU_ICON_ROW& IconOf(WORD wItem)
{
    for (const MENU_ICON_ROW& row : kMenuIcons)
        if (wItem >= row.wFirstId && wItem <= row.wLastId)
            return row;
    return kOtherMenuIcon;
}

} // namespace

void DrawLibraryMenuIcons(BitmapSet& set)
{
    const auto add = [&](WORD wItem, const Canvas& canvas) {
        const MENU_ICON_ROW& icon = IconOf(wItem);
        Add(set, icon.image, icon.mask, canvas);
    };
    add(kIdMenuSave, Disk(Ink::Blue));
    add(kIdMenuRecall, Folder());
    add(kIdMenuOrganize, Stack());
    add(kIdMenuRecallDetails, CheckList());
    Canvas full = Disk(Ink::Grey);
    full.Line(2, 2, 13, 13, Ink::Red);
    full.Line(13, 2, 2, 13, Ink::Red);
    add(kIdMenuLibraryFull, full);
    add(kIdMenuFirstPreset, Sheet(Ink::LightBlue));
    add(kIdMenuFirstUserEntry, Sheet(Ink::Green));
    Add(set, kOtherMenuIcon.image, kOtherMenuIcon.mask, Sheet(Ink::Clear));
}

} // namespace res
