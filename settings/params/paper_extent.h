#pragma once
// paper_extent.h - the size and margins of a user-defined paper as the automatic zoom measures it. The
// option tables give the printable area of every standard paper; a user-defined one gets its area here,
// from its exact size and the margins the paper source cannot print on.

#include "win/windows.h"

#include <cstddef>

#pragma pack(push, 1)
struct PAPER_EXTENT {       // 24 bytes, every field in 1/100 mm
    LONG width;             // 0x00
    LONG length;            // 0x04
    LONG left;              // 0x08  margins: the printable extent is width - (left + right)
    LONG top;               // 0x0C  by length - (top + bottom)
    LONG right;             // 0x10
    LONG bottom;            // 0x14
};
#pragma pack(pop)
static_assert(sizeof(PAPER_EXTENT) == 0x18);
static_assert(offsetof(PAPER_EXTENT, length) == 0x04);
static_assert(offsetof(PAPER_EXTENT, left) == 0x08);
static_assert(offsetof(PAPER_EXTENT, top) == 0x0C);
static_assert(offsetof(PAPER_EXTENT, right) == 0x10);
static_assert(offsetof(PAPER_EXTENT, bottom) == 0x14);
