// watermark_sine.cpp - the sine table of whole degrees and its lookup.
#include "ui/docevent/watermark_sine.h"

#include <cstddef>
#include <iterator>

namespace {

// round(sin(k degrees) x 16384), k = 0 .. 90.
constexpr LONG kSineTable[] = {
        0,   286,   572,   857,  1143,  1428,  1713,  1997,  2280,  2563,
     2845,  3126,  3406,  3686,  3964,  4240,  4516,  4790,  5063,  5334,
     5604,  5872,  6138,  6402,  6664,  6924,  7182,  7438,  7692,  7943,
     8192,  8438,  8682,  8923,  9162,  9397,  9630,  9860, 10087, 10311,
    10531, 10749, 10963, 11174, 11381, 11585, 11786, 11982, 12176, 12365,
    12551, 12733, 12911, 13085, 13255, 13421, 13583, 13741, 13894, 14044,
    14189, 14330, 14466, 14598, 14726, 14849, 14968, 15082, 15191, 15296,
    15396, 15491, 15582, 15668, 15749, 15826, 15897, 15964, 16026, 16083,
    16135, 16182, 16225, 16262, 16294, 16322, 16344, 16362, 16374, 16382,
    16384,
};
static_assert(std::size(kSineTable) == 91);
static_assert(kSineTable[90] == kSineOne);

constexpr LONG kFullTurn = 3600;
constexpr LONG kHalfTurn = 1800;
constexpr LONG kQuarterTurn = 900;

} // namespace

LONG SinTenthDegree(LONG angle)
{
    LONG r = angle % kFullTurn;
    if (r < 0)
        r += kFullTurn;
    // The first quarter holds every value: the second mirrors it, the second half is the first negated.
    LONG h = r < kHalfTurn ? r : r - kHalfTurn;
    if (h > kQuarterTurn)
        h = kHalfTurn - h;
    const std::size_t degree = static_cast<std::size_t>(h / 10);
    LONG value = kSineTable[degree];
    if (h % 10 != 0)
        value += (kSineTable[degree + 1] - kSineTable[degree]) * (h % 10) / 10;
    return r < kHalfTurn ? value : -value;
}

LONG CosTenthDegree(LONG angle)
{
    // Reduced first, so that an angle near the largest LONG does not overflow when turned further.
    return SinTenthDegree(angle % kFullTurn + kQuarterTurn);
}
