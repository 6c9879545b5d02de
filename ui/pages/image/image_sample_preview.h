#pragma once
// image_sample_preview.h - the image page's sample picture painted into the page: a sample bitmap of the
// resource library read into a gray plane, processed as the chosen image settings process a printed picture
// (image_sample.h) and painted at the picture's place. The part of the sample under the mask bitmap (the text
// and graphics of the sample) is screened on its own, as the printer screens text apart from pictures.

#include "ui/pages/image/image_sample.h"
#include "ui/pages/image/image_sample_bitmaps.h"
#include "win/windows.h"

// A zeroed 32-bit bottom-up DIB in one locked block (AllocLockedBlock; freed with FreeLockedBlock): a "BM" file
// header, a 40-byte BITMAPINFOHEADER (one plane, 32 bits per pixel) and width x height x 4 bytes of pixels. Null
// for a size that is not positive or too large, or when the block cannot be had.
BYTE* CreateDib32(LONG width, LONG height);
// The header and the pixels of such a DIB, as GDI takes them.
BITMAPINFO* Dib32Info(BYTE* pDib);
BYTE* Dib32Pixels(BYTE* pDib);

// Loads bitmap sampleId and the mask kBmpSampleMask into the picture record (the bitmaps it held are deleted), processes the
// sample with params and paints it at the record's place plus its offset in the record's dialog, at the
// sample's own size. When a bitmap, a DIB, a plane or the diffusion's buffer cannot be had nothing is painted
// (what the dialog showed stays) and nothing is said.
void DrawImageAdjustPreview(HGLOBAL hPicture, const SAMPLE_PARAMS& params, UINT sampleId);
