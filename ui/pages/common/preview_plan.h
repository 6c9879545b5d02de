#pragma once
// preview_plan.h - which bitmaps the preview pictures blit, where and how, worked out from their state records
// without drawing: the paper view's sheet and its marks, the machine view's parts, the finishing strip's icons,
// and the rectangles a change of the settings makes the pictures redraw.

#include "ui/pages/common/preview_bitmap_ids.h"
#include "ui/pages/common/preview_state.h"

// Where a blit of the paper view lands: the layout bitmap, which carries the marks, or the paper bitmap, which
// takes the finished layout and then the zoom mark. The machine view and the strip blit onto the control.
enum class PreviewSurface : BYTE { Layout, Paper, Control };

struct PREVIEW_BLIT {
    PreviewSurface surface;
    UINT           bitmapId;
    DWORD          rop;
    LONG           x;
    LONG           y;
};

constexpr UINT kMaxPreviewBlits = 48;

// The blits of one picture in drawing order. A masked pair is two blits, the mask's and then the image's.
struct PREVIEW_PLAN {
    UINT         count;
    PREVIEW_BLIT blits[kMaxPreviewBlits];
};

// The size of a library bitmap, {0, 0} when the library lacks it; some marks are placed by their own size.
using BitmapSizeFn = SIZE (*)(UINT bitmapId, void* pContext);

// The paper and layout bitmaps of the sheet the state shows; 0 for a booklet kind outside the tables.
void ChoosePaperBitmaps(const PAPER_VIEW_STATE* pView, UINT* pPaperId, UINT* pLayoutId);

// The marks of the paper view: first those drawn on the layout bitmap of layoutSize (margin pages or pages,
// borders, margin strip, order arrows, the one-per-sheet mark, staple shadow, punch holes, staples, duplex
// mark), then the zoom mark on the paper bitmap.
void PlanPaperView(const PAPER_VIEW_STATE* pView, SIZE layoutSize, BitmapSizeFn pfnSize, void* pContext,
                   PREVIEW_PLAN* pPlan);

// A text of the paper view: drawn at x, vertically centred in its cell and drop pixels lower, clipped to its
// clip rectangle after being fitted into it.
constexpr int kMaxPaperTextChars = 31;
// How far right of its cell's left side the output paper's name and size, and the zoom, are written.
constexpr LONG kOutputTextIndent = 7;
constexpr LONG kZoomTextIndent = 7;
struct PAPER_TEXT {
    WCHAR szText[kMaxPaperTextChars + 1];
    RECT  rcCell;
    RECT  rcClip;
    LONG  x;
    LONG  drop;
};
constexpr UINT kMaxPaperTexts = 7;

// The texts of the paper view, in drawing order: the output paper's name and size (empty texts when it is
// the original's), the sign between the papers, the zoom (not for the original's size, a booklet or N-up),
// the copies (more than one), the original paper's name and size. Each is cut to 31 characters. Return the
// number written.
UINT PlanPaperTexts(const UI_STATE* pState, const PAPER_VIEW_LAYOUT* pLayout, const PAPER_VIEW_STATE* pView,
                    PAPER_TEXT (&texts)[kMaxPaperTexts]);

// The machine's parts, each centred on the machine view's centre and ANDed: the body and its units, in order.
// Return the number of ids written.
constexpr UINT kMaxMachineParts = 6;
UINT ChooseMachineParts(const UI_STATE* pState, UINT (&ids)[kMaxMachineParts]);

// The highlighted paper source and output tray, ANDed the same way; 0 where nothing is highlighted.
void ChooseMachineHighlights(const UI_STATE* pState, UINT* pSourceId, UINT* pOutputId);

// The finishing strip's icons for a strip in rcStrip: watermark, form overlay, the covers and inserts icon and
// the output icon in their steps, then the second row in the order its icons were switched on. Also brings
// the state's byFinishingOrder up to date.
void PlanFinishingStrip(UI_STATE* pState, const RECT* prcStrip, PREVIEW_PLAN* pPlan);

// A rectangle a picture redraws, in client pixels of its control.
struct PREVIEW_INVALIDATION {
    WORD wControl;
    RECT rc;
};
constexpr UINT kMaxPreviewInvalidations = 8;

// The paper view's rectangles as the last paint left them: the band below the paper area, the band of the
// paper texts, the zoom and copies cells and the paper area. Return the number written.
UINT CollectPaperViewRects(const UI_STATE* pState, RECT (&rects)[5]);

// What RefreshPreview invalidates, in order: the preview frame, then the machine view or the paper view's
// rectangles on the preview, then the strip. Return the number written.
UINT CollectPreviewInvalidations(const UI_STATE* pState, PREVIEW_INVALIDATION (&out)[kMaxPreviewInvalidations]);
