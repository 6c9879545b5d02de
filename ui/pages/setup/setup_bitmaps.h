#pragma once
// setup_bitmaps.h - the ids of the setup page's own pictures in the resource library, which draws them: the
// status pictures beside the orientation, sort, collate, blank-page and confidential-output controls, and the
// output-method pictures (the pictures of its N-up and page-order lists, which the finishing page shows too,
// are in picture_list_bitmaps.h). A masked pair is put down mask first (SRCAND), then image (SRCINVERT).

#include "ui/pages/setup/picture_list_bitmaps.h"
#include "win/windows.h"

// ---- The output-method pictures

// Five pairs, image at the first id + 2k, mask at the next.
constexpr UINT kBmpOutputMethods = 10240;
constexpr UINT kOutputMethodPictures = 5;
constexpr BITMAP_RUN kOutputMethodBitmaps = { kBmpOutputMethods, kBmpOutputMethods + 2 * kOutputMethodPictures - 1 };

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
