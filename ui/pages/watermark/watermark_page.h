#pragma once
// watermark_page.h - page 500 of the document sheet: whether a watermark is printed, which of the user's
// watermarks, over the page or transparent, on every page or the first only, a preview of the chosen watermark
// on the document paper, and the editor of the watermark list, opened on a copy of the sheet's state.

#include "ui/pages/common/page_pattern.h"
#include "ui/pages/watermark/watermark_preview.h"

#include <cstddef>

constexpr UINT kWatermarkModes = 3;   // no watermark, over the page, transparent

// The page's record: the pattern's part first, then the page's own fields at their natural alignment (the record
// is the page's alone: nothing stores it or hands it on).
struct WATERMARK_PAGE_RECORD {
    PAGE_RECORD       Base;         // pState: the sheet's, or the editor's copy while the editor is open
    WATERMARK_PREVIEW Preview;      // as the last paint laid it out
    HGLOBAL           hModePictures[kWatermarkModes];   // on control 2369
};
static_assert(offsetof(WATERMARK_PAGE_RECORD, Preview) == sizeof(PAGE_RECORD));

// The change mask of the page (WatermarkChangeMask): the controls each bit shows anew.
constexpr DWORD kWatermarkUseBit = 0x01;       // 501 and the mode picture
constexpr DWORD kWatermarkListBit = 0x02;      // 502
constexpr DWORD kWatermarkOrderBit = 0x04;     // 504, 505 and the mode picture
constexpr DWORD kWatermarkFirstPageBit = 0x08; // 506
constexpr DWORD kWatermarkViewBit = 0x20;      // 163, 164
constexpr DWORD kWatermarkAllBits = 0x2F;

// The dialog procedure of template 500, on the page pattern.
INT_PTR CALLBACK WatermarkPageDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
// Sets the bits of a changed control (163/164, 501, 502, 504/505, 506) and refreshes the page; the change
// dispatcher calls it with whatever page is open, and only the watermark page itself has anything to show anew.
void WatermarkPageOnItemChanged(HWND hPage, WORD wControl, DWORD dwValue);

// Shows anew what the change mask says, in the order of its bits, clearing each; then the previews.
void RefreshWatermarkPage(HWND hPage);

// The page's own applied copies: the use, the chosen watermark, the order, first page only and the view.
void ApplyWatermarkPage(UI_STATE* pState);

// Paints control 507: the paper with the chosen watermark as it prints (in white, unseen, without a watermark).
void PaintWatermarkPreview(HWND hPage, HDC hdc);

// The mode pictures of control 2369; ShowWatermarkModePicture paints the one for the use and order (nothing
// for an order of another value), FreeWatermarkModePictures lets them go.
void CreateWatermarkModePictures(HWND hPage, WATERMARK_PAGE_RECORD* pRecord);
void ShowWatermarkModePicture(HWND hPage);
void FreeWatermarkModePictures(WATERMARK_PAGE_RECORD* pRecord);

// The mode picture for a use and order: 0 none, 1 over the page, 2 transparent, -1 nothing to show.
int WatermarkModeIndex(WORD wUse, WORD wOrder);
