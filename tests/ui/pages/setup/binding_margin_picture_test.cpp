// binding_margin_picture_test.cpp - the binding-margin dialog's picture: what it makes of the settings, and
// which bitmaps it puts where.
#include "ui/pages/setup/binding_margin_picture.h"

#include "ui/core/built_sheet_fixture.h"
#include "ui/pages/setup/binding_margin_bitmaps.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

std::string Describe(const MARGIN_PICTURE_STATE& s)
{
    return testing::PrintToString(std::vector<int>{s.bLandscape, s.bLayoutCode, s.bMarginOn, s.bMarginMode,
                                                   s.bBindPosition, s.bBookletOn, s.bBookletKind});
}

} // namespace

class MarginPictureTest : public BuiltSheetTest {
protected:
    void SetUp() override
    {
        BuiltSheetTest::SetUp();
        if (HasFatalFailure())
            return;
        SwitchesOff();
    }

    // Both groups' switches off: a case turns on what it needs.
    void SwitchesOff()
    {
        for (VALUE_RECORD* record :
             { &m_state->Layout_Check2, &m_state->Nup_Check, &m_state->Booklet_Check, &m_state->EngBooklet_Check,
               &m_state->BindMargin_Check, &m_state->POD_Check, &m_state->POD_Nup_Check,
               &m_state->POD_OnePerSheet_Check, &m_state->POD_Booklet_Check, &m_state->POD_BindMargin_Check })
            record->wCurrent = 0;
    }
};

TEST_F(MarginPictureTest, TheStateFollowsTheGroupInUseAndTheSheetThePageIsLaidOn)
{
    struct Case {
        const char* name;
        WORD orientation;
        std::initializer_list<VALUE_RECORD*> on;
        WORD layout, booklet, engBooklet, podBooklet, bind, mode;
        std::vector<int> expected;   // landscape, layout, margin on, mode, position, booklet on, booklet kind
    };
    UI_STATE* s = m_state;
    const Case cases[] = {
        { "margin on page 100", 1, {&s->Layout_Check2, &s->BindMargin_Check}, 0, 0, 0, 0, 3, 2,
          {0, 0, 1, 2, 3, 0, 1} },
        { "landscape, margin off", 2, {&s->Layout_Check2}, 0, 0, 0, 0, 3, 2, {1, 0, 0, 1, 0, 0, 2} },
        { "a turned N-up layout", 1, {&s->Layout_Check2, &s->Nup_Check, &s->BindMargin_Check}, 5, 0, 0, 0, 1, 1,
          {1, 3, 1, 1, 1, 0, 2} },
        { "turned twice", 2, {&s->Layout_Check2, &s->Nup_Check}, 8, 0, 0, 0, 1, 1, {0, 1, 0, 1, 0, 0, 1} },
        // A booklet is shown on the sheet as laid, not turned once more as the paper view turns it.
        { "booklet, portrait", 1, {&s->Layout_Check2, &s->Booklet_Check, &s->BindMargin_Check}, 0, 2, 0, 0, 2, 1,
          {0, 0, 1, 1, 2, 1, 1} },
        { "booklet, landscape", 2, {&s->Layout_Check2, &s->Booklet_Check}, 0, 0, 0, 0, 2, 1, {1, 0, 0, 1, 0, 1, 2} },
        { "the engine's booklet", 1, {&s->Layout_Check2, &s->EngBooklet_Check}, 0, 0, 0, 0, 2, 1,
          {0, 0, 0, 1, 0, 1, 0} },
        // Page 100's group is off: page 300's settings are read, and only when its switch is on.
        { "one page per sheet", 1, {&s->POD_Check, &s->POD_OnePerSheet_Check, &s->POD_BindMargin_Check}, 0, 0, 0,
          0, 4, 2, {1, 8, 1, 2, 4, 0, 2} },
        { "page 300's booklet", 2, {&s->POD_Check, &s->POD_Booklet_Check}, 0, 0, 0, 1, 2, 1, {1, 0, 0, 1, 0, 1, 2} },
        { "page 300 off", 1, {&s->POD_BindMargin_Check, &s->BindMargin_Check}, 0, 0, 0, 0, 2, 2,
          {0, 0, 0, 1, 0, 0, 1} },
        { "a position from a foreign devmode", 1, {&s->Layout_Check2, &s->BindMargin_Check}, 0, 0, 0, 0, 9, 1,
          {0, 0, 1, 1, 0, 0, 1} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SwitchesOff();
        m_state->lpOrientation->wCurrent = c.orientation;
        for (VALUE_RECORD* record : c.on)
            record->wCurrent = 1;
        m_state->lpLayout->wCurrent = c.layout;
        m_state->lpBooklet->wCurrent = c.booklet;
        m_state->lpEngBooklet->wCurrent = c.engBooklet;
        m_state->lpPOD_Booklet->wCurrent = c.podBooklet;
        m_state->lpBindMargin->wCurrent = c.bind;
        m_state->lpMarginMode->wCurrent = c.mode;
        MARGIN_PICTURE_STATE picture = {};
        ComputeMarginPictureState(m_state, &picture);
        EXPECT_EQ(Describe(picture), testing::PrintToString(c.expected));
    }
    MARGIN_PICTURE_STATE none = {9, 9, 9, 9, 9, 9, 9};
    ComputeMarginPictureState(nullptr, &none);
    EXPECT_EQ(Describe(none), testing::PrintToString(std::vector<int>{0, 0, 0, 1, 0, 0, 1}));
}

TEST(MarginPicturePlan, PutsTheSheetOfItsKindAndTheMarksOfItsEdgeAndMode)
{
    struct Mark {
        UINT mask, image;
    };
    struct Case {
        const char* name;
        MARGIN_PICTURE_STATE state;   // landscape, layout, margin on, mode, position, booklet on, booklet kind
        UINT frame;
        LONG dialogX, dialogY, sheetX, sheetY;
        UINT sheetMask, sheet, page;
        std::vector<Mark> marks;
    };
    const Case cases[] = {
        { "portrait, margin off", {0, 0, 0, 1, 0, 0, 1}, 15280, 217, 29, 7, 4, 15290, 15390, 15300, {} },
        { "landscape, shifted, left", {1, 0, 1, 1, 1, 0, 2}, 15281, 210, 36, 4, 7, 15291, 15391, 15301,
          {{0, 15311}, {0, 15321}} },
        { "portrait, shifted, bottom", {0, 0, 1, 1, 4, 0, 1}, 15280, 217, 29, 7, 4, 15290, 15390, 15300,
          {{0, 15316}, {0, 15326}} },
        { "portrait, reduced, top", {0, 0, 1, 2, 3, 0, 1}, 15280, 217, 29, 7, 4, 15290, 15390, 15380,
          {{15344, 15334}, {0, 15324}} },
        { "landscape, reduced, right", {1, 0, 1, 2, 2, 0, 2}, 15281, 210, 36, 4, 7, 15291, 15391, 15381,
          {{15343, 15333}, {0, 15323}} },
        { "booklet 0, reduced, left", {0, 0, 1, 2, 1, 1, 0}, 15280, 217, 29, 7, 4, 15292, 15392, 15382,
          {{15360, 15350}, {0, 15320}} },
        { "booklet 2, shifted, bottom", {1, 0, 1, 1, 4, 1, 2}, 15281, 210, 36, 4, 7, 15294, 15394, 15304,
          {{0, 15317}, {0, 15327}} },
        { "booklet 1, margin off", {0, 0, 0, 1, 0, 1, 1}, 15280, 217, 29, 7, 4, 15293, 15393, 15303, {} },
        // Values from a foreign devmode draw nothing of their own, never another set's bitmap.
        { "unknown booklet kind", {0, 0, 1, 1, 1, 1, 7}, 15280, 217, 29, 7, 4, 0, 0, 0, {} },
        { "unknown mode", {0, 0, 1, 5, 2, 0, 1}, 15280, 217, 29, 7, 4, 15290, 15390, 15300, {{0, 15322}} },
        { "unknown position", {0, 0, 1, 1, 6, 0, 1}, 15280, 217, 29, 7, 4, 15290, 15390, 15300, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MARGIN_PICTURE_PLAN plan;
        std::memset(&plan, 0xA5, sizeof plan);
        PlanMarginPicture(c.state, &plan);
        EXPECT_EQ(plan.frameId, c.frame);
        EXPECT_EQ(plan.ptDialog.x, c.dialogX);
        EXPECT_EQ(plan.ptDialog.y, c.dialogY);
        EXPECT_EQ(plan.ptSheet.x, c.sheetX);
        EXPECT_EQ(plan.ptSheet.y, c.sheetY);
        EXPECT_EQ(plan.sheetMaskId, c.sheetMask);
        EXPECT_EQ(plan.sheetImageId, c.sheet);
        EXPECT_EQ(plan.pageImageId, c.page);
        ASSERT_EQ(plan.markCount, c.marks.size());
        for (size_t i = 0; i < c.marks.size(); ++i) {
            EXPECT_EQ(plan.marks[i].maskId, c.marks[i].mask) << "mark " << i;
            EXPECT_EQ(plan.marks[i].imageId, c.marks[i].image) << "mark " << i;
        }
    }
}
