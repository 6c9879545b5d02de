#pragma once
// picture_toolkit.h - the small picture toolkit the pages and dialogs draw their pictures with: a picture
// record that owns a control's bitmaps and paints them into its dialog, and the masked, centred and labelled
// blits of the preview pictures. Every bitmap comes by id from the resource library; an id of 0, or one the
// library lacks, draws nothing, and a memory DC or bitmap that cannot be made skips the step.

#include "win/windows.h"

#include <cstddef>

#pragma pack(push, 1)

// One control's picture (a movable global block, made by CreateBitmapPicture).
struct PICTURE_RECORD {             // 56 bytes
    HMODULE  hModule;               // 0   where the bitmaps come from
    HWND     hDlg;                  // 4   the dialog painted into
    HWND     hControl;              // 8   the control the picture belongs to
    POINT    ptTopLeft;             // 12  the control's top left in the dialog's client area, plus (dx, dy)
    POINT    ptBottomRight;         // 20  its bottom right, likewise
    LONG     xOffset;               // 28  drawing offset, 0 when made
    LONG     yOffset;               // 32
    HBITMAP  hbmImage;              // 36
    HBITMAP  hbmMask;               // 40  0 when none
    HBITMAP  hbmTint;               // 44  0 when none
    COLORREF crTint;                // 48
    SHORT    dx;                    // 52
    SHORT    dy;                    // 54
};

// A label written into a preview bitmap.
struct PREVIEW_LABEL {              // 16 bytes
    UINT uStringId;
    int  cchText;
    int  x;
    int  y;
};

#pragma pack(pop)

static_assert(sizeof(PICTURE_RECORD) == 56);
static_assert(offsetof(PICTURE_RECORD, ptTopLeft) == 12);
static_assert(offsetof(PICTURE_RECORD, ptBottomRight) == 20);
static_assert(offsetof(PICTURE_RECORD, xOffset) == 28);
static_assert(offsetof(PICTURE_RECORD, hbmImage) == 36);
static_assert(offsetof(PICTURE_RECORD, hbmMask) == 40);
static_assert(offsetof(PICTURE_RECORD, hbmTint) == 44);
static_assert(offsetof(PICTURE_RECORD, crTint) == 48);
static_assert(offsetof(PICTURE_RECORD, dx) == 52);
static_assert(offsetof(PICTURE_RECORD, dy) == 54);
static_assert(sizeof(PREVIEW_LABEL) == 16);

// The raster operation that paints the selected brush where the source is white and keeps the destination
// where it is black (a tint over a picture's light parts).
constexpr DWORD kRopTintWhite = 0x00E20746;

// A picture of control hControl in hDlg: image, mask and tint bitmaps by id from hModule (mask and tint 0 for
// none), placed at the control's top left plus (dx, dy). 0 when imageId is 0, the image cannot be loaded, or
// the block cannot be allocated or locked; the record owns its bitmaps.
HGLOBAL CreateBitmapPicture(HMODULE hModule, HWND hDlg, HWND hControl, UINT imageId, UINT maskId, UINT tintId,
                            COLORREF crTint, int dx, int dy);

// Paints the picture into its dialog, cut to prcUpdate when given: with a mask, the mask SRCAND then the image
// SRCINVERT, else the image SRCCOPY; then the tint bitmap through a solid brush of the tint colour.
void PaintBitmapPicture(HGLOBAL hPicture, const RECT* prcUpdate);

// As PaintBitmapPicture on hdc, after writing the resource string into the image bitmap (black on white) at
// (xText, yText) with the given font.
void PaintBitmapPictureText(PICTURE_RECORD* pPicture, HDC hdc, const RECT* prcUpdate, UINT stringId, int cchText,
                            int xText, int yText, const LOGFONTW* pFont);

// Blits the picture's image at its own size at (left + offset + dx, top + offset + dy) of the dialog.
void DrawPreviewBitmap(HGLOBAL hPicture, int dx, int dy, DWORD rop);

// Deletes the bitmaps the record holds and frees it; 0 is ignored.
void FreeBitmapPicture(HGLOBAL hPicture);

// The mask with SRCAND, then the image with SRCINVERT, both at (x, y) at their own sizes.
void DrawMaskedBitmap(HDC hdc, int x, int y, UINT maskId, UINT imageId);

// The same with bitmaps already loaded, the pair placed at x and centred vertically on yCentre (halves rounded
// towards zero): a picture-list item's picture. Returns the mask's width; 0, drawing nothing, when either
// bitmap is missing.
int DrawMaskedPair(HDC hdc, int x, int yCentre, HBITMAP hbmMask, HBITMAP hbmImage);

// The same pair in the look of a disabled item: the picture as it shows on white, embossed into the face as
// a disabled control's image is (DrawStateW, DSS_DISABLED). Returns the mask's width, 0 when nothing is drawn.
int DrawDisabledMaskedPair(HDC hdc, int x, int yCentre, HBITMAP hbmMask, HBITMAP hbmImage);

// One bitmap at (x, y) at its own size with raster operation rop.
void BlitBitmapAt(HDC hdc, int x, int y, UINT bitmapId, DWORD rop);

// One bitmap centred on ptCentre (halves rounded towards zero), through hdcMem: SRCAND when fMasked, else
// SRCCOPY.
void DrawCentredBitmap(HDC hdc, HDC hdcMem, POINT ptCentre, UINT bitmapId, BOOL fMasked);

// The resource string, black on white, at (x, y) with the given alignment and background mode; the DC's
// colours, mode and alignment are put back.
void DrawResourceText(HDC hdc, int x, int y, UINT stringId, int cchText, UINT align, int bkMode);

// ANDs hbm onto hdc at (x, y), writes the labels into hbm (transparent, left-aligned) and ANDs it again.
void DrawPreviewWithLabels(HBITMAP hbm, HDC hdc, int count, const PREVIEW_LABEL* pLabels, const LOGFONTW* pFont,
                           int y, int x);

// ANDs hbmA at (x, y), writes the label into hbmA at (xText, yText), ANDs it again, then hbmB with SRCINVERT.
void DrawPreviewOverlay(HBITMAP hbmA, HBITMAP hbmB, HDC hdc, UINT stringId, int cchText, int x, int y, int xText,
                        int yText, const LOGFONTW* pFont);

// The preview frame: white inside, the 3-D edges in the button colours and a black inner corner.
void DrawFrameBrushes(HDC hdc, const RECT* prcItem);
