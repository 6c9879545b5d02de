#pragma once
// watermark_entry.h - what the drawing of a watermark reads of one entry of the user's watermark list: the
// print copy of the entry the job's devmode names, and the bounds every reader holds a stored entry to. The
// list is a stored value another program may have left damaged, so every reader goes through these.

#include "settings/devmode/driver_devmode.h"
#include "settings/store/watermark_list.h"

// The ranges a user can give a watermark; a stored value outside them is brought back in before it is drawn.
constexpr DWORD kWatermarkMinSize = 8;        // points
constexpr DWORD kWatermarkMaxSize = 400;
constexpr LONG  kWatermarkMinAngle = -900;    // tenths of a degree, counter-clockwise
constexpr LONG  kWatermarkMaxAngle = 900;
constexpr DWORD kWatermarkMaxDensity = 255;   // the grey level: 0 black, 255 white
constexpr UINT  kWatermarkTextChars = 32;     // the text and the face, without their terminators

// How a watermark lies on the page (lpWatermarkOrder): over the page's drawing, or transparent.
constexpr BYTE kWatermarkOverwrite = 1;
constexpr BYTE kWatermarkTransparent = 2;

// The styles of a watermark; any other value draws as regular.
constexpr DWORD kWatermarkRegular = 1;
constexpr DWORD kWatermarkBold = 2;
constexpr DWORD kWatermarkItalic = 3;
constexpr DWORD kWatermarkBoldItalic = 4;

// The fields of one watermark as they are drawn.
struct WATERMARK_COPY {
    DWORD Style;
    DWORD Size;                               // points, at most kWatermarkMaxSize; 0 draws nothing
    LONG  Angle;                              // kWatermarkMinAngle .. kWatermarkMaxAngle
    WCHAR Face[kWatermarkTextChars + 1];      // terminated
    WCHAR Text[kWatermarkTextChars + 1];      // terminated
    BYTE  Density;
    LONG  CenterX;                            // 0.1 mm from the page's centre, positive to the right
    LONG  CenterY;                            // positive downwards
};

// Copies the entry, its texts read within their fields and terminated, a size above the largest taken as the
// largest, the angle and the density clamped into their ranges. The entry may sit unaligned in its block.
void CopyWatermarkFields(const WATERMARK_ENTRY* pEntry, WATERMARK_COPY* pCopy);

// The entries a list holds, entry 0 (the watermark without text) always among them: 1 .. kWatermarkCapacity,
// whatever count was stored; 0 for a null list or one without its entries.
UINT UsableWatermarkCount(const WATERMARK_LIST* pList);

// The entry of the user's watermark list that the devmode names (WatermarkIndex), read for the printer the
// devmode's private copy of the public part names. FALSE, the copy untouched, when the devmode names entry 0, an
// entry at or beyond the stored count, or when the list or its schema cannot be had.
BOOL GetWatermarkEntry(const PRIVATE_DEVMODE* pdmPrivate, WATERMARK_COPY* pCopy);
BOOL GetWatermarkEntryImpl(const PRIVATE_DEVMODE* pdmPrivate, WATERMARK_COPY* pCopy);
