// flatten_test.cpp - Bézier curves as lines: close to the curve, ending exactly at its end, and of bounded
// length for curves of any size, their points rounded as lround rounds.
#include "host/engine/flatten.h"
#include "host/engine/path.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>

using platform::engine::FlattenBezier;

namespace {

// The distance from p to the nearest of many points along the curve.
double DistanceToCurve(const POINTFIX c[4], const POINTFIX& p)
{
    double best = 1e300;
    for (int i = 0; i <= 20000; ++i) {
        const double t = i / 20000.0, u = 1 - t;
        const double x = u * u * u * c[0].x + 3 * u * u * t * c[1].x + 3 * u * t * t * c[2].x + t * t * t * c[3].x;
        const double y = u * u * u * c[0].y + 3 * u * u * t * c[1].y + 3 * u * t * t * c[2].y + t * t * t * c[3].y;
        best = std::fmin(best, std::hypot(x - p.x, y - p.y));
    }
    return best;
}

} // namespace

TEST(FlattenBezier, FollowsTheCurveWithinAFractionOfAPixelToItsExactEnd)
{
    const POINTFIX curves[][4] = {
        {{0, 0}, {640, 0}, {640, 640}, {1280, 640}},
        {{100, 900}, {-400, -300}, {1700, -300}, {1200, 900}},   // a loop
        {{5, 5}, {5, 5}, {5, 5}, {5, 5}},                        // a point
    };
    for (const auto& c : curves) {
        SCOPED_TRACE(testing::Message() << c[1].x << "," << c[1].y);
        std::vector<POINTFIX> out;
        FlattenBezier(c[0], c[1], c[2], c[3], out);
        ASSERT_FALSE(out.empty());
        EXPECT_EQ(out.back().x, c[3].x);
        EXPECT_EQ(out.back().y, c[3].y);
        for (const POINTFIX& p : out)
            EXPECT_LE(DistanceToCurve(c, p), 1.5) << p.x << "," << p.y;   // in 28.4 units: under a tenth of a pixel
    }
    // A curve spanning the whole 28.4 range still ends in a bounded number of lines.
    std::vector<POINTFIX> huge;
    FlattenBezier({-(1 << 30), 0}, {0, 1 << 30}, {0, -(1 << 30)}, {1 << 30, 0}, huge);
    EXPECT_LE(huge.size(), 4096u);
}

TEST(FlattenBezier, PointsOnAnExactHalfRoundAwayFromZero)
{
    // The middle of each curve, where the first halving ends its left half, is x = +-50.5 and y = 75.75 in 28.4
    // units: lround's rounding gives +-51 and 76 (rounding halves up, or to even, would give -50 or 50).
    struct Case {
        POINTFIX c[4];
        POINTFIX middle;
    };
    const Case cases[] = {
        {{{0, 0}, {0, 101}, {101, 101}, {101, 0}}, {51, 76}},
        {{{0, 0}, {0, 101}, {-101, 101}, {-101, 0}}, {-51, 76}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "to " << k.c[3].x);
        std::vector<POINTFIX> out;
        FlattenBezier(k.c[0], k.c[1], k.c[2], k.c[3], out);
        const bool found = std::any_of(out.begin(), out.end(), [&](const POINTFIX& p) {
            return p.x == k.middle.x && p.y == k.middle.y;
        });
        EXPECT_TRUE(found) << "no point at " << k.middle.x << ", " << k.middle.y;
    }
}

TEST(PathOfFigures, HoldsARecordForEachFigureWithPointsAsThePointListWould)
{
    using platform::engine::Figure;
    using platform::engine::PathObject;
    const std::vector<Figure> figures = {
        {{{0, 0}, {160, 0}, {160, 160}}, true},   // closed
        {{}, true},                               // no points: no record
        {{{8, 8}, {40, 24}}, false},              // open
        {{{5, 5}}, true},                         // one point, closed
        {{{1, 2}, {3, 4}, {5, 7}, {9, 9}}, false},
    };
    std::vector<POINTFIX> points;
    std::vector<BYTE> types;
    for (const Figure& figure : figures) {
        for (size_t i = 0; i < figure.points.size(); ++i) {
            points.push_back(figure.points[i]);
            types.push_back(i == 0 ? PT_MOVETO : PT_LINETO);
        }
        if (figure.closed && !figure.points.empty())
            types.back() |= PT_CLOSEFIGURE;
    }
    const auto expected = PathObject::FromPoints(points.data(), types.data(), static_cast<ULONG>(points.size()));
    const auto path = platform::engine::PathOfFigures(figures);
    ASSERT_NE(expected, nullptr);
    ASSERT_NE(path, nullptr);
    ASSERT_EQ(path->Records().size(), expected->Records().size());
    for (size_t i = 0; i < path->Records().size(); ++i) {
        SCOPED_TRACE(testing::Message() << "record " << i);
        const PathObject::Record& got = path->Records()[i];
        const PathObject::Record& want = expected->Records()[i];
        EXPECT_EQ(got.flags, want.flags);
        ASSERT_EQ(got.points.size(), want.points.size());
        for (size_t k = 0; k < got.points.size(); ++k)
            EXPECT_TRUE(got.points[k].x == want.points[k].x && got.points[k].y == want.points[k].y) << "point " << k;
    }
    EXPECT_EQ(path->get()->fl, expected->get()->fl);
    EXPECT_EQ(path->get()->cCurves, expected->get()->cCurves);
}
