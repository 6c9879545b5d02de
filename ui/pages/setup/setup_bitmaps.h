#pragma once
// setup_bitmaps.h - the ids of the setup page's pictures in the resource library, which draws them: the
// pictures of the N-up and page-order lists (the finishing page shows the same lists), the status pictures
// beside the orientation, sort, collate, blank-page and confidential-output controls, and the output-method
// pictures. A masked pair is put down mask first (SRCAND), then image (SRCINVERT).

#include "win/windows.h"

// ---- The picture lists

// A list picture: a sheet with its pages, standing in a square of this size, its own size by the sheet's
// orientation.
constexpr LONG kListPictureSize = 24;
constexpr LONG kListSheetLong = 22;
constexpr LONG kListSheetShort = 16;

// The two sheet masks of the N-up list.
constexpr UINT kBmpNupMaskPortraitSheet = 10010;
constexpr UINT kBmpNupMaskLandscapeSheet = 10011;
// The N-up pictures, by pages per sheet (lpLayout) and orientation of the pages.
struct NUP_PICTURE_ROW {
    WORD wLayout;                   // 0 ends the table
    BYTE bPagesAcross;              // pages side by side on a portrait page's sheet
    BYTE bPagesDown;
    BOOL fTurned;                   // portrait pages lie on a landscape sheet
    UINT imagePortrait;
    UINT imageLandscape;
};
constexpr NUP_PICTURE_ROW kNupPictures[] = {
    {  8, 2, 1, TRUE,  10000, 10001 },   // 2 pages
    { 10, 2, 2, FALSE, 10002, 10003 },   // 4 pages
    {  5, 3, 2, TRUE,  10004, 10005 },   // 6 pages
    {  6, 3, 3, FALSE, 10006, 10007 },   // 9 pages
    {  7, 4, 4, FALSE, 10008, 10009 },   // 16 pages
    {  0, 0, 0, FALSE,     0,     0 },
};

// The page-order list: two pages, value 1 or 2, by orientation (a landscape sheet for portrait pages, a portrait
// sheet for landscape ones); orders 3..6 of a grid at the first id + (value - 3), on either sheet.
constexpr UINT kBmpTwoPageOrder[2][2] = { { 10020, 10022 }, { 10021, 10023 } };
constexpr UINT kBmpGridOrderPortraitSheet = 10024;
constexpr UINT kBmpGridOrderLandscapeSheet = 10028;
constexpr UINT kGridOrders = 4;
constexpr UINT kBmpOrderMaskPortraitSheet = 10032;
constexpr UINT kBmpOrderMaskLandscapeSheet = 10033;

// The output-method pictures: five pairs, image at the first id + 2k, mask at the next.
constexpr UINT kBmpOutputMethods = 10240;
constexpr UINT kOutputMethodPictures = 5;

// ---- The status pictures

struct SETUP_PICTURE_IDS {
    UINT image;
    UINT mask;
};

// Orientation (control 108).
constexpr SETUP_PICTURE_IDS kBmpPortrait = { 10200, 10201 };
constexpr SETUP_PICTURE_IDS kBmpLandscape = { 10202, 10203 };
// Sort (146): on and off share one mask.
constexpr SETUP_PICTURE_IDS kBmpSortOn = { 10204, 10206 };
constexpr SETUP_PICTURE_IDS kBmpSortOff = { 10205, 10206 };
// Collate (147): on into an output unit that offsets the sets, on otherwise, off.
constexpr SETUP_PICTURE_IDS kBmpCollateOffset = { 10207, 10208 };
constexpr SETUP_PICTURE_IDS kBmpCollateOff = { 10209, 10210 };
constexpr SETUP_PICTURE_IDS kBmpCollateOn = { 10211, 10212 };
// Blank-page suppression (158).
constexpr SETUP_PICTURE_IDS kBmpBlankSuppressOn = { 10220, 10222 };
constexpr SETUP_PICTURE_IDS kBmpBlankSuppressOff = { 10221, 10222 };
// Confidential output (2362).
constexpr SETUP_PICTURE_IDS kBmpConfidentialOn = { 15800, 15803 };
constexpr SETUP_PICTURE_IDS kBmpConfidentialOff = { 15806, 15803 };

// Sizes in pixels of the status pictures; the page's picture controls are at least this large.
constexpr LONG kOrientationPictureSize = 32;
constexpr LONG kStatusPictureWidth = 32;
constexpr LONG kStatusPictureHeight = 24;
