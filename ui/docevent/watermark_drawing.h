#pragma once
// watermark_drawing.h - the watermark drawn on every page (or the first) at the end of the page, before GDI
// hands the page to the graphics module: one line of text in the chosen face, size, style and angle, centred
// on the page and shifted by the watermark's offset, with ordinary GDI calls on the application's device
// context, framed by the graphics module's escapes for page additions. The application's device context
// leaves the step as it came.

#include "win/windows.h"

// The page as the job's devmode and the graphics module describe it.
struct WATERMARK_PAGE {
    RECTL rcImageArea;        // the page's printable area, device pixels
    RECTL rcPaperArea;        // the output paper's printable area, device pixels: what the text is kept within
    LONG  lOrientation;       // as the graphics module answers it: 2 landscape
    SHORT sResolutionX;       // dots per inch
    SHORT sResolutionY;
    BYTE  bZoomCheck;         // the page is scaled onto the output paper by sZoom per cent
    SHORT sZoom;
};

// Width and height of the page drawn on: the image area, turned for landscape.
SIZE WatermarkPageSize(const WATERMARK_PAGE& page);

// Where the text's bottom centre goes (the text is drawn TA_CENTER | TA_BOTTOM) so that its middle lies at the
// page's centre shifted by (centerX, centerY) tenths of a millimetre; a turned text's bottom moves with its
// turn by half its height. The point is kept on the output paper: within 0 .. its width and length (turned
// with the page, and scaled back by the zoom when the page is zoomed), so that an offset far outside ends at
// the paper's edge rather than nowhere.
POINT PlaceWatermarkText(const WATERMARK_PAGE& page, LONG angle, LONG centerX, LONG centerY, LONG textHeight);

// The font height (negative: a character height) of a size in points at a vertical resolution, held to 16 bits.
LONG WatermarkFontHeight(SHORT resolutionY, DWORD size);

// Draws the job's watermark on the page of hdc, clipped to prcPage (device units) or, without one, to the
// page. Nothing is drawn, and nothing is reported, when the job has no watermark, when only the first page has
// one and this is a later page, when the entry is missing or of size 0, or when memory, the list or an escape
// fails: the page prints without it.
void DrawWatermarkOnPage(HANDLE hPrinter, HDC hdc, const RECT* prcPage);

// Font-family callback: copies the character set and the pitch and family of the face enumerated into the
// LOGFONTW at lParam; goes on enumerating.
int CALLBACK CopyLogfontCharsetProc(const LOGFONTW* plf, const TEXTMETRICW* ptm, DWORD fontType, LPARAM lParam);
