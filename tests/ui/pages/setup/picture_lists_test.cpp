// picture_lists_test.cpp - the pictures of the owner-drawn lists the setup and finishing pages share: every
// picture fits the mask of its sheet.
#include "ui/pages/setup/picture_list_bitmaps.h"

#include "settings/res_library_fixture.h"

#include <gtest/gtest.h>

namespace {

class ListPictures : public ResModuleTest {
protected:
    SIZE SizeOf(UINT id)
    {
        const HBITMAP hbm = LoadResBitmap(m_cell->hModule, id);
        BITMAP bm = {};
        const bool got = hbm != nullptr && GetObjectW(hbm, sizeof bm, &bm) != 0;
        if (hbm != nullptr)
            DeleteObject(hbm);
        return got ? SIZE{bm.bmWidth, bm.bmHeight} : SIZE{0, 0};
    }
};

TEST_F(ListPictures, EveryPictureHasTheSizeOfTheMasksItIsLaidOver)
{
    // A picture of another size than its mask is put down beside it: the mask's hole shows what lay below.
    for (const UINT mask : {kBmpSheetMaskPortrait, kBmpSheetMaskLandscape, kBmpOrderMaskPortraitSheet,
                            kBmpOrderMaskLandscapeSheet}) {
        const SIZE size = SizeOf(mask);
        EXPECT_EQ(size.cx, kListPictureSize) << mask;
        EXPECT_EQ(size.cy, kListPictureSize) << mask;
    }
    for (const BITMAP_RUN& run : {kNupBitmaps, kOrderBitmaps, kOneSheetBitmaps})
        for (UINT id = run.first; id <= run.last; ++id) {
            const SIZE size = SizeOf(id);
            EXPECT_EQ(size.cx, kListPictureSize) << id;
            EXPECT_EQ(size.cy, kListPictureSize) << id;
        }
}

} // namespace
