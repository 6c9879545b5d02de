// regions_test.cpp - region operations in canonical form: bands top to bottom, rectangles left to right, equal
// bands joined.
#include "host/engine/regions.h"

#include <gtest/gtest.h>
#include <vector>

static bool operator==(const RECTL& a, const RECTL& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

static std::ostream& operator<<(std::ostream& os, const RECTL& r)
{
    return os << "{" << r.left << "," << r.top << "," << r.right << "," << r.bottom << "}";
}

TEST(EngineRegions, CombineInCanonicalForm)
{
    using platform::engine::RegionOp;
    const std::vector<RECTL> a = {{0, 0, 4, 4}};
    const std::vector<RECTL> b = {{2, 2, 6, 6}};
    struct Case { RegionOp op; std::vector<RECTL> expected; };
    const Case cases[] = {
        {RegionOp::And,  {{2, 2, 4, 4}}},
        {RegionOp::Or,   {{0, 0, 4, 2}, {0, 2, 6, 4}, {2, 4, 6, 6}}},
        {RegionOp::Xor,  {{0, 0, 4, 2}, {0, 2, 2, 4}, {4, 2, 6, 4}, {2, 4, 6, 6}}},
        {RegionOp::Diff, {{0, 0, 4, 2}, {0, 2, 2, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.op));
        EXPECT_EQ(platform::engine::CombineRegions(a, b, c.op), c.expected);
    }
    // A hole punched and filled again leaves one rectangle: equal bands are joined.
    const auto holed = platform::engine::CombineRegions({{0, 0, 6, 6}}, {{2, 2, 4, 4}}, RegionOp::Diff);
    EXPECT_EQ(holed.size(), 4u);
    EXPECT_EQ(platform::engine::CombineRegions(holed, {{2, 2, 4, 4}}, RegionOp::Or),
              (std::vector<RECTL>{{0, 0, 6, 6}}));
    EXPECT_TRUE(platform::engine::CombineRegions(a, a, RegionOp::Xor).empty());
}

// Many random overlapping rectangle sets, empty and inverted ones among them: every pixel of the result is in
// or out as the operation says, and the result is canonical (bands from top to bottom that neither overlap nor
// repeat the band just above them, each band's rectangles left to right with gaps between them).
TEST(EngineRegions, RandomSetsCombinePixelForPixelInCanonicalForm)
{
    using platform::engine::RegionOp;
    constexpr LONG kLow = -3, kHigh = 13;
    unsigned seed = 7;
    const auto next = [&](LONG low, LONG high) {
        seed = seed * 1103515245u + 12345u;
        return low + static_cast<LONG>((seed >> 16) % static_cast<unsigned>(high - low + 1));
    };
    const auto randomSet = [&] {
        std::vector<RECTL> rects(static_cast<size_t>(next(0, 7)));
        for (RECTL& r : rects)
            r = {next(kLow, kHigh), next(kLow, kHigh), next(kLow, kHigh), next(kLow, kHigh)};
        return rects;
    };
    const auto covers = [](const std::vector<RECTL>& rects, LONG x, LONG y) {
        for (const RECTL& r : rects)
            if (r.left <= x && x < r.right && r.top <= y && y < r.bottom)
                return true;
        return false;
    };
    for (int round = 0; round < 300; ++round) {
        const std::vector<RECTL> a = randomSet(), b = randomSet();
        for (const RegionOp op : {RegionOp::And, RegionOp::Or, RegionOp::Xor, RegionOp::Diff}) {
            SCOPED_TRACE(testing::Message() << "round " << round << " op " << static_cast<int>(op));
            const std::vector<RECTL> out = platform::engine::CombineRegions(a, b, op);
            for (LONG y = kLow; y <= kHigh; ++y)
                for (LONG x = kLow; x <= kHigh; ++x) {
                    const bool inA = covers(a, x, y), inB = covers(b, x, y);
                    const bool expected = op == RegionOp::And   ? inA && inB
                                          : op == RegionOp::Or  ? inA || inB
                                          : op == RegionOp::Xor ? inA != inB
                                                                : inA && !inB;
                    ASSERT_EQ(covers(out, x, y), expected) << "at " << x << "," << y;
                }
            for (size_t i = 0; i < out.size(); ++i) {
                const RECTL& r = out[i];
                ASSERT_FALSE(platform::engine::IsEmptyRect(r)) << r;
                if (i == 0)
                    continue;
                const RECTL& before = out[i - 1];
                if (before.top == r.top) {
                    ASSERT_EQ(before.bottom, r.bottom) << r;
                    ASSERT_LT(before.right, r.left) << r;   // apart, else they would be one
                } else {
                    ASSERT_GE(r.top, before.bottom) << r;
                }
            }
            // A band equal to the one right above it is joined to it.
            for (size_t i = 0; i < out.size();) {
                size_t end = i;
                while (end < out.size() && out[end].top == out[i].top)
                    ++end;
                size_t next = end;
                while (next < out.size() && out[next].top == out[end].top)
                    ++next;
                if (end < out.size() && out[end].top == out[i].bottom && next - end == end - i) {
                    bool same = true;
                    for (size_t k = 0; k < end - i; ++k)
                        same = same && out[i + k].left == out[end + k].left && out[i + k].right == out[end + k].right;
                    ASSERT_FALSE(same) << "bands at " << out[i].top << " and " << out[end].top;
                }
                i = end;
            }
        }
    }
}
