// tab_layout_test.cpp - the tabs of A4- and Letter-based index-tab sheets and the places of their texts.
#include "settings/paper/tab_layout.h"
#include "support/rect_compare.h"

#include <gtest/gtest.h>

namespace {

TEST(TabPosition, TabsShareTheSheetsLengthAndTheirTextStandsOffTheEdge)
{
    struct Case {
        LONG direction; WORD paper; LONG count; LONG index; LONG start; LONG gap; LONG end; LONG offset;
        LONG alignment; LONG extent; LONG side; POINTL point;
    };
    // A4, five tabs between 10 mm margins with 2 mm gaps: each (2970 + 2 - 280) / 5 = 538 long.
    const Case cases[] = {
        {1, kTabPaperA4, 5, 2, 10, 2, 10, 1, 2, 144, 1, {1916, 1485}},   // centred on tab 3, text before the edge
        {1, kTabPaperA4, 5, 2, 10, 2, 10, 1, 2, 144, 2, {2424, 1485}},   // behind it
        {1, kTabPaperA4, 5, 1, 10, 2, 10, 1, 3, 144, 1, {1916, 1196}},   // at the end of tab 2
        {2, kTabPaperA4, 5, 1, 10, 2, 10, 1, 3, 144, 1, {1774, 1916}},   // turned: measured from the far end
        {1, 1025,        3, 0, 5,  0, 5,  0, 1, 0,   1, {2222, 50}},     // Letter: the text inset is 63
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        POINTL point = {-1, -1};
        EXPECT_TRUE(TabPosition(c.direction, c.paper, c.count, c.index, c.start, c.gap, c.end, c.offset,
                                c.alignment, c.extent, c.side, &point));
        EXPECT_EQ(point.x, c.point.x);
        EXPECT_EQ(point.y, c.point.y);
    }
    POINTL point = {7, 7};
    EXPECT_FALSE(TabPosition(1, kTabPaperA4, 0, 0, 10, 2, 10, 1, 2, 144, 1, &point));
    EXPECT_EQ(point.x, 0);
    EXPECT_EQ(point.y, 0);
    EXPECT_FALSE(TabPosition(1, kTabPaperA4, 5, 0, 10, 2, 10, 1, 2, 144, 1, nullptr));
}

TEST(TabRect, EachTabTakesItsShareOfTheStripTurnedAsItsTextIs)
{
    struct Case {
        LONG direction; WORD paper; LONG count; LONG index; LONG start; LONG gap; LONG end; RECTL tab;
    };
    // A4, five tabs of 538 between 10 mm margins with 2 mm gaps; Letter, three of 898 between 5 mm margins.
    const Case cases[] = {
        {1, kTabPaperA4, 5, 1, 10, 2, 10, {2100, 658, 2220, 1196}},
        {2, kTabPaperA4, 5, 1, 10, 2, 10, {1774, 2100, 2312, 2220}},   // measured from the far end
        {1, kTabPaperA4, 5, 4, 10, 2, 10, {2100, 2332, 2220, 2870}},   // the last ends at the end margin
        {1, 1025,        3, 0, 5,  0, 5,  {2159, 50, 2286, 948}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        RECTL tab = {-1, -1, -1, -1};
        EXPECT_TRUE(TabRect(c.direction, c.paper, c.count, c.index, c.start, c.gap, c.end, &tab));
        EXPECT_EQ(tab, c.tab);
    }
    RECTL tab = {7, 7, 7, 7};
    EXPECT_FALSE(TabRect(1, kTabPaperA4, 0, 0, 10, 2, 10, &tab));
    EXPECT_EQ(tab, (RECTL{0, 0, 0, 0}));
    EXPECT_FALSE(TabRect(1, kTabPaperA4, 5, 0, 10, 2, 10, nullptr));
}

TEST(FindTabTextPlace, AnEntrysTextGoesOnTheNearestTabOfTheSetWithTheTabAroundIt)
{
    INDEX_PAPER_SETTINGS paper = {};
    paper.TabPaperSize = kTabPaperA4;
    paper.TabIndexNum = 5;
    paper.TabTopMargin = 10;
    paper.TabBottomMargin = 10;
    paper.TabIndexSpace = 2;
    paper.TabTextPosition = 1;
    TAB_TEXT_PLACE place = {};
    // Tab 0 (not numbered yet) takes the first: centred along it, 12 points before the edge across it.
    ASSERT_TRUE(FindTabTextPlace(paper, 1, 0, 1, 2, 12, &place));
    EXPECT_EQ(place.place.x, 2149);
    EXPECT_EQ(place.place.y, 369);
    EXPECT_EQ(place.tab, (RECTL{2100, 100, 2220, 638}));
    // Tab 9 of five takes the last; vertical writing at the tab's end on a landscape sheet lies behind the edge.
    ASSERT_TRUE(FindTabTextPlace(paper, 2, 9, 3, 3, 12, &place));
    EXPECT_EQ(place.place.x, 100);
    EXPECT_EQ(place.place.y, 2191);
    EXPECT_EQ(place.tab, (RECTL{100, 2100, 638, 2220}));
    paper.TabIndexNum = 0;
    EXPECT_FALSE(FindTabTextPlace(paper, 1, 1, 1, 2, 12, &place));
    EXPECT_EQ(place.tab, (RECTL{0, 0, 0, 0}));
}

} // namespace
