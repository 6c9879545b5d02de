// watermark_sine_test.cpp - the fixed-point sine and cosine: the table's points, tenths between them, and
// angles below zero and past a full turn.
#include "ui/docevent/watermark_sine.h"

#include <gtest/gtest.h>

#include <climits>

TEST(WatermarkSine, TablePointsTenthsBetweenThemAndAnyAngle)
{
    struct Case { LONG angle; LONG sine; };
    const Case cases[] = {
        {0, 0},        {900, 16384},   {1800, 0},      {2700, -16384}, {3600, 0},
        {-900, -16384}, {-2700, 16384},
        {300, 8192},   {450, 11585},   // whole degrees from the table
        {5, 143},      {15, 429},      // halfway between 0 and 286, and between 286 and 572
        {899, 16383},  {901, 16383},   // either side of the top mirror each other
        {1795, 143},   {1805, -143},   // the second half is the first negated
        {-5, -143},    {3605, 143},    {36005, 143},
        {INT_MAX, SinTenthDegree(INT_MAX % 3600)}, {INT_MIN, SinTenthDegree(INT_MIN % 3600 + 3600)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SinTenthDegree(c.angle), c.sine) << "angle " << c.angle;
}

TEST(WatermarkSine, CosineIsTheSineAQuarterTurnOn)
{
    struct Case { LONG angle; LONG cosine; };
    const Case cases[] = {
        {0, 16384}, {900, 0}, {-900, 0}, {1800, -16384}, {600, 8192}, {-5, 16383},
        {INT_MAX, CosTenthDegree(INT_MAX % 3600)}, {INT_MIN, CosTenthDegree(INT_MIN % 3600)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CosTenthDegree(c.angle), c.cosine) << "angle " << c.angle;
}
