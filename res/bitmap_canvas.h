#pragma once
// bitmap_canvas.h - the resource library's pictures, drawn by our own code when the library is first asked
// for them. A part of the library draws its pictures on canvases and adds them to the set; the directory
// collects every part's pictures into the one bitmap table the platform serves LoadBitmapW from.

#include "host/resource_data.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace res {

// The library's inks: one 16-colour palette serves every picture. Clear marks where a masked picture is
// transparent; drawn without a mask it shows as white.
enum class Ink : BYTE {
    Clear, Black, White, LightGrey, Grey, DarkGrey, Blue, LightBlue, Red, Green, Yellow, Orange,
    Face,  // the button face
};

// A picture being drawn: one ink per pixel, rows top-down, (0, 0) the top-left pixel. Drawing outside the
// canvas is cut off.
class Canvas {
public:
    Canvas(LONG width, LONG height, Ink background = Ink::Clear);

    LONG Width() const { return m_width; }
    LONG Height() const { return m_height; }
    Ink At(LONG x, LONG y) const;
    // The inks of row y (0 <= y < Height()), Width() of them.
    const Ink* Row(LONG y) const { return m_pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(m_width); }

    void Pixel(LONG x, LONG y, Ink ink);
    // Rectangles are half-open: left and top inside, right and bottom outside, as Windows' RECT.
    void Fill(LONG left, LONG top, LONG right, LONG bottom, Ink ink);
    void Frame(LONG left, LONG top, LONG right, LONG bottom, Ink ink);
    // Both end points are drawn.
    void Line(LONG x0, LONG y0, LONG x1, LONG y1, Ink ink);
    // The ellipse inside the half-open rectangle, filled with fill (unless Clear) and outlined with edge.
    void Ellipse(LONG left, LONG top, LONG right, LONG bottom, Ink fill, Ink edge);
    // A closed polygon, filled (even-odd) unless fill is Clear, outlined with edge.
    void Polygon(const POINT* points, std::size_t count, Ink fill, Ink edge);
    // An arrow from (x0, y0) to (x1, y1) with a head of headLength pixels at the second end.
    void Arrow(LONG x0, LONG y0, LONG x1, LONG y1, LONG headLength, Ink ink);
    // Another canvas's opaque pixels at (x, y).
    void Paste(const Canvas& other, LONG x, LONG y);

private:
    LONG m_width;
    LONG m_height;
    std::vector<Ink> m_pixels;
};

// Every picture of the library, in the form the platform reads.
class BitmapSet {
public:
    // The canvas as drawn, Clear as white.
    void Add(UINT id, const Canvas& canvas);
    // A masked pair from one canvas: the mask black where the canvas is opaque and white elsewhere, the image
    // the canvas's inks where opaque and black where it is clear, so that the mask with SRCAND and then the
    // image with SRCINVERT put the opaque pixels over whatever lies below.
    void AddMasked(UINT maskId, UINT imageId, const Canvas& canvas);
    // The mask half of AddMasked alone, for a mask that several images share (each added with AddImage).
    void AddMask(UINT maskId, const Canvas& canvas);
    // The image half of AddMasked alone, for a picture that shares another's mask: the canvas's opaque pixels
    // must be where that mask's are.
    void AddImage(UINT imageId, const Canvas& canvas);
    // A picture in colours of its own, 24 bits a pixel: width x height colours 0x00RRGGBB, rows top-down. A
    // photograph needs more shades than the inks have.
    void AddColours(UINT id, LONG width, LONG height, const std::vector<DWORD>& colours);

    const host::BitmapResource* Rows() const { return m_rows.data(); }
    UINT Count() const { return static_cast<UINT>(m_rows.size()); }
    // True when an id is defined twice (the first such id in *pId); the directory then refuses to load.
    bool FindDuplicate(UINT* pId) const;
    // Sorts the table by id, once every part has added its pictures.
    void Seal();

private:
    void AddPixels(UINT id, LONG width, LONG height, std::vector<BYTE> bits, WORD bitsPerPixel = 8);
    // The canvas's pixels by index: `clear` where it is clear, else the ink, or `opaque` when that is not Clear.
    void AddMapped(UINT id, const Canvas& canvas, Ink clear, Ink opaque);

    std::vector<host::BitmapResource> m_rows;
    std::vector<std::unique_ptr<std::vector<BYTE>>> m_bits;
};

// A part of the library's pictures: draws its pictures and adds them to the set.
using BitmapPart = void (*)(BitmapSet& set);

} // namespace res

// Each picture file defines its part; the directory lists them.
namespace res {
void AddPreviewBitmaps(BitmapSet& set);     // bitmaps_preview.cpp: the pages' preview pictures
void DrawCustomSizePictures(BitmapSet& set);   // bitmaps_custom_size.cpp
void DrawSubDialogPictures(BitmapSet& set);   // the binding-margin and transparency-interleaf dialogs
void DrawFinishingPictures(BitmapSet& set);   // bitmaps_finishing.cpp: the finishing page's icons
void DrawLibraryMenuIcons(BitmapSet& set);    // bitmaps_library.cpp: the save and recall menu's icons
void DrawWatermarkPictures(BitmapSet& set);   // bitmaps_watermark.cpp: the watermark page's mode pictures
void DrawFormPagePictures(BitmapSet& set);    // bitmaps_form_page.cpp: the form page's mode pictures
void DrawVersionPictures(BitmapSet& set);     // bitmaps_version.cpp: the version page's logo
void DrawImageSamples(BitmapSet& set);        // bitmaps_image_sample.cpp: the image page's samples
void DrawSetupPictures(BitmapSet& set);       // bitmaps_setup.cpp: the setup page's status and output pictures
void DrawListPictures(BitmapSet& set);        // bitmaps_lists.cpp: the pictures of the pages' owner-drawn lists
void DrawInsertListIcons(BitmapSet& set);     // bitmaps_insert_sheets.cpp: the insert-sheet list's row icons
void DrawIndexPaperPictures(BitmapSet& set);  // bitmaps_index_paper.cpp: the index paper dialog's tab paper
void DrawInsertSheetPictures(BitmapSet& set); // bitmaps_insert_pictures.cpp: the insert-sheet dialog's pictures
} // namespace res
