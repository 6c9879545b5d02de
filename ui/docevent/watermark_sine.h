#pragma once
// watermark_sine.h - the fixed-point sine and cosine that place turned watermark text, on the printed page and
// in the watermark previews alike, so that both put the text in the same place.

#include "win/windef.h"

// One in the units of SinTenthDegree: the sine of 90 degrees.
constexpr LONG kSineOne = 16384;

// sin(angle) x 16384 for an angle in tenths of a degree, any value (taken modulo 3600): whole degrees from a
// table of 91 values, tenths between two of them by straight-line interpolation (truncated).
LONG SinTenthDegree(LONG angle);

// cos(angle) x 16384: the sine 90 degrees further on.
LONG CosTenthDegree(LONG angle);
