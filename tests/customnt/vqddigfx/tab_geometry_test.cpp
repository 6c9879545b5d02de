// tab_geometry_test.cpp - the tab strip of A4- and Letter-based index-tab sheets in device pixels.
#include "pdev_fixture.h"
#include "customnt/vqddigfx/tab_geometry.h"
#include "support/rect_compare.h"

namespace {

using TabGeometry = PdevTest;

TEST_F(TabGeometry, TheStripLiesBesideTheSheetInPixels)
{
    ASSERT_NE(Enable(DefaultDevmode()), nullptr);
    m_pdev->devmode.dmPrivate.dmPublicCopy.dmYResolution = 600;
    // A4: 2100 x 2970 and a tab to 2220 tenths of a millimetre; 5244.09 pixels of tab round up.
    EXPECT_EQ(TabStripRect(m_pdev, kTabPaperA4, 1), (RECTL{4960, 0, 5245, 7015}));
    EXPECT_EQ(TabStripRect(m_pdev, kTabPaperA4, 2), (RECTL{0, 4960, 7015, 5245}));
    // Letter: 2159 x 2794 and 2286 come to whole pixels, which stay as they are.
    EXPECT_EQ(TabStripRect(m_pdev, 1025, 1), (RECTL{5100, 0, 5400, 6600}));
}

} // namespace
