#pragma once
// finishing_bitmaps.h - the ids of the finishing page's own pictures in the resource library, which draws
// them: the icons beside the wait, image-save, image-shift, chapter and tandem check boxes, each with an "on"
// and an "off" picture over one mask, and the item pictures of the one-sheet list (309), which lie over the
// sheet masks of the picture lists.

#include "win/windows.h"

// State icons, masked: the mask with SRCAND, then the on or off picture with SRCINVERT.
constexpr UINT kWaitIconOn = 15801;
constexpr UINT kImageSaveIconOn = 15802;
constexpr UINT kWaitIconMask = 15804;
constexpr UINT kImageSaveIconMask = 15805;
constexpr UINT kWaitIconOff = 15807;
constexpr UINT kImageSaveIconOff = 15808;
constexpr UINT kSheetsIconOneSided = 15810;     // the chapter icon: one-sided sheets
constexpr UINT kSheetsIconTwoSided = 15811;     // two-sided sheets (duplex or booklet)
constexpr UINT kSheetsIconChapters = 15812;     // two-sided sheets that start each chapter anew
constexpr UINT kSheetsIconMask = 15813;         // the mask of the first two
constexpr UINT kChaptersIconMask = 15814;
constexpr UINT kImageShiftIconOn = 15820;
constexpr UINT kImageShiftIconMask = 15821;
constexpr UINT kImageShiftIconOff = 15822;
constexpr UINT kTandemIconOn = 15950;
constexpr UINT kTandemIconMask = 15951;
constexpr UINT kTandemIconOff = 15952;

// Sizes in pixels: the chapter icon is wider than the others.
constexpr LONG kStateIconSize = 16;
constexpr LONG kSheetsIconWidth = 24;

// The one-sheet list's item pictures: one original or two originals on the sheet, laid over a landscape or a
// portrait sheet mask of the picture lists.
constexpr UINT kOneOriginalLandscape = 10660;
constexpr UINT kOneOriginalPortrait = 10661;
constexpr UINT kTwoOriginalsLandscape = 10662;
constexpr UINT kTwoOriginalsPortrait = 10663;
// The sheet the pictures fill, in pixels, portrait; a landscape picture is the portrait one turned.
constexpr LONG kPictureSheetWidth = 16;
constexpr LONG kPictureSheetHeight = 22;

// The picture lists' bitmaps that the setup page's lists show too: the masks of a portrait and a landscape
// sheet, and the pictures laid over them (two for each value, the first for a portrait document).
constexpr UINT kPortraitSheetMask = 10010;
constexpr UINT kLandscapeSheetMask = 10011;
constexpr UINT kFirstLayoutPicture = 10000;     // 10000-10009: pages per sheet 8, 10, 5, 6 and 7
constexpr UINT kPortraitOrderMask = 10032;
constexpr UINT kLandscapeOrderMask = 10033;
constexpr UINT kFirstOrderPicture = 10020;      // 10020-10023: orders 1 and 2 of two pages a sheet
constexpr UINT kFirstGridOrderPicture = 10024;  // 10024-10031: orders 3-6 on a portrait, then a landscape sheet
// Every bitmap the finishing page's lists draw, as runs of ids; loaded when the page opens.
struct BITMAP_RUN {
    UINT first;
    UINT last;
};
constexpr BITMAP_RUN kListBitmapRuns[] = {{10000, 10011}, {10020, 10033}, {10660, 10663}};
constexpr UINT kListBitmapCount = 12 + 14 + 4;
