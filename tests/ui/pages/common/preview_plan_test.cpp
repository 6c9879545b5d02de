// preview_plan_test.cpp - which bitmaps the preview pictures blit, where and how, for states of the paper view,
// the machine view and the finishing strip; the paper view's texts; the rectangles a change invalidates; that
// every bitmap a plan names is in the resource library and lands on the sheet it is drawn on; and that the order
// arrows go through the sheet as the job fills its cells.
#include "ui/pages/common/preview_plan.h"

#include "settings/devmode/layout_table.h"
#include "settings/devmode/nup_cell_order.h"
#include "settings/paper/paper_ids.h"
#include "settings/paper/paper_queries.h"
#include "settings/strings/res_strings.h"
#include "ui/core/built_sheet_fixture.h"
#include "ui/core/control_ids.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// A blit as the tables below write it.
struct Blit {
    // Which picture the bitmap lands on. Show prints Layout as L, Paper as P and any other surface
    // as C.
    PreviewSurface surface;
    UINT id;
    // The raster operation. The tables use SRCAND, SRCINVERT and SRCCOPY.
    DWORD rop;
    LONG x;
    LONG y;
    // The defaulted equality compares surface, id, rop, x and y. EXPECT_EQ on two Blits vectors
    // therefore checks every blit and also their order.
    bool operator==(const Blit&) const = default;
};

using Blits = std::vector<Blit>;

// Short names keep the table rows narrow. And and Masked draw on kL unless a surface is given.
constexpr PreviewSurface kL = PreviewSurface::Layout;
constexpr PreviewSurface kP = PreviewSurface::Paper;
constexpr PreviewSurface kC = PreviewSurface::Control;

// One AND blit. Its dark pixels darken the target and its white pixels leave the target as it was.
Blits And(UINT id, LONG x, LONG y, PreviewSurface surface = kL)
{
    return {{surface, id, SRCAND, x, y}};
}
// A copy blit, always on the layout surface.
Blits Copy(UINT id, LONG x, LONG y)
{
    return {{kL, id, SRCCOPY, x, y}};
}
// The mask is ANDed first, clearing the spot, and the image is then XORed onto the same place. The
// library test below relies on this order: it takes the blit just before each SRCINVERT as that
// image's mask.
Blits Masked(UINT mask, UINT image, LONG x, LONG y, PreviewSurface surface = kL)
{
    return {{surface, mask, SRCAND, x, y}, {surface, image, SRCINVERT, x, y}};
}
// Concatenates the parts in the given order, so a row reads as the exact sequence the plan must
// emit.
Blits Join(std::initializer_list<Blits> parts)
{
    Blits all;
    for (const Blits& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Reads only the first plan.count entries. Entries past count never reach a comparison.
Blits BlitsOf(const PREVIEW_PLAN& plan)
{
    Blits blits;
    for (UINT i = 0; i < plan.count; ++i) {
        const PREVIEW_BLIT& b = plan.blits[i];
        blits.push_back({b.surface, b.bitmapId, b.rop, b.x, b.y});
    }
    return blits;
}

// Builds the text for failure messages. For example, a mask at (0, 74) prints as "{L 15180 and
// 0,74}", and an unknown rop prints "?".
std::string Show(const Blits& blits)
{
    std::ostringstream out;
    for (const Blit& b : blits) {
        const char* surface = b.surface == kL ? "L" : b.surface == kP ? "P" : "C";
        const char* rop = b.rop == SRCAND ? "and" : b.rop == SRCINVERT ? "xor" : b.rop == SRCCOPY ? "copy" : "?";
        out << "{" << surface << " " << b.id << " " << rop << " " << b.x << "," << b.y << "} ";
    }
    return out.str();
}

// The state of nothing, with the bytes given (index, value) set.
PAPER_VIEW_STATE View(std::initializer_list<std::pair<int, int>> bytes = {})
{
    // A null state gives the baseline view that every row starts from.
    PAPER_VIEW_STATE view;
    ComputePaperViewState(nullptr, &view);
    // Each pair overwrites one byte at that offset of PAPER_VIEW_STATE, following the byte map
    // above the first test. For example, {{0, 1}, {2, 2}} turns the sheet and sets the layout byte
    // to 2. Values are cut to a BYTE, and the index is not checked against the struct's size.
    auto* raw = reinterpret_cast<BYTE*>(&view);
    for (const auto& [index, value] : bytes)
        raw[index] = static_cast<BYTE>(value);
    return view;
}

// The layout picture in pixels. The turned one is the upright one with width and height swapped.
constexpr SIZE kPortraitLayout = {68, 96};
constexpr SIZE kLandscapeLayout = {96, 68};

// The sizes the placing depends on, as the resource library draws them.
SIZE FixedSize(UINT id, void*)
{
    switch (id) {
    case 15050: case 15051:                                   return {6, 6};
    case 15021: case 15031: case 15041:                       return {14, 14};
    case 15023: case 15033: case 15043:                       return {8, 96};
    case 15026: case 15036: case 15046:                       return {8, 68};
    default:                                                  return {0, 0};
    }
}

// Fills the plan with 0xCC bytes before planning, so any entry PlanPaperView leaves unwritten
// shows up as a stray value rather than passing as zero. Byte 0 of the state picks the 96 x 68
// layout over the 68 x 96 one.
Blits PaperPlan(const PAPER_VIEW_STATE& view)
{
    PREVIEW_PLAN plan;
    std::memset(&plan, 0xCC, sizeof plan);
    PlanPaperView(&view, view.bLandscape != 0 ? kLandscapeLayout : kPortraitLayout, FixedSize, nullptr, &plan);
    return BlitsOf(plan);
}

} // namespace

// Bytes: 0 landscape, 1 zoom, 2 layout, 3 duplex on, 4 staple, 5 punch edge, 6 holes, 7 margin on, 8 margin mode,
// 9 binding edge, 10 duplex kind, 11 duplex binding, 12 page order, 13 border, 14 booklet on, 15 booklet kind,
// 16 booklet source, 17 one per sheet.
TEST(PreviewPlan, PaperAndLayoutBitmapsFollowTheTurnAndTheBooklet)
{
    struct Row {
        const char* what;
        PAPER_VIEW_STATE view;
        UINT paper;
        UINT layout;
    };
    // Booklet rows pair the booklet kind with the sheet's turn. A booklet kind outside 0..2 (here
    // 9) must yield 0 for both bitmaps.
    const Row rows[] = {
        {"upright sheet", View(), 15000, 15070},
        {"turned sheet", View({{0, 1}}), 15001, 15071},
        {"booklet check, kind 0", View({{0, 1}, {14, 1}, {15, 0}, {16, 2}}), 15006, 15075},
        {"booklet check, kind 1", View({{0, 1}, {14, 1}, {15, 1}, {16, 2}}), 15005, 15076},
        {"booklet check, kind 2", View({{14, 1}, {15, 2}, {16, 2}}), 15007, 15077},
        {"engine booklet, kind 0", View({{14, 1}, {15, 0}, {16, 1}}), 15003, 15072},
        {"engine booklet, kind 1", View({{14, 1}, {15, 1}, {16, 1}}), 15002, 15073},
        {"engine booklet, kind 2", View({{0, 1}, {14, 1}, {15, 2}, {16, 1}}), 15004, 15074},
        {"a booklet kind from a foreign devmode", View({{14, 1}, {15, 9}, {16, 1}}), 0, 0},
    };
    for (const Row& row : rows) {
        // Both ids start at 1. An expected 0 therefore proves the call wrote 0 and did not leave
        // the variable alone.
        UINT paper = 1;
        UINT layout = 1;
        ChoosePaperBitmaps(&row.view, &paper, &layout);
        EXPECT_EQ(row.paper, paper) << row.what;
        EXPECT_EQ(row.layout, layout) << row.what;
    }
}

TEST(PreviewPlan, TheSheetsMarksInTheirOrderAndPlaces)
{
    struct Row {
        const char* what;
        PAPER_VIEW_STATE view;
        Blits expected;
    };
    // Each row lists every blit in emission order. Holes are 6 pixels wide and sit one pixel in
    // from the edge: x 1 at the left and x 61 = 68 - 6 - 1 at the right. Three left holes at y 9,
    // 45 and 81 step by 36 and leave 9 pixels above and 96 - 87 = 9 below.
    const Row rows[] = {
        {"one page, upright", View(), And(15080, 8, 9)},
        {"one page, turned and enlarged", View({{0, 1}, {1, 1}}),
         Join({And(15081, 9, 8), Masked(15015, 15011, 0, 0, kP)})},
        {"reduced, upright", View({{1, 2}}), Join({And(15080, 8, 9), Masked(15016, 15012, 0, 0, kP)})},
        {"4 up, turned, order 3, solid border", View({{0, 1}, {2, 2}, {12, 3}, {13, 1}}),
         Join({And(15085, 9, 8), Masked(15206, 15241, 0, 0), Masked(15128, 15129, 15, 12)})},
        {"two originals of 2 pages, dotted border, order 6", View({{2, 9}, {12, 6}, {13, 2}}),
         Join({And(15094, 8, 8), And(15094, 8, 53), Masked(15230, 15242, 6, 6), Masked(15230, 15242, 6, 51),
               Masked(15156, 15157, 8, 10), Masked(15156, 15157, 8, 55)})},
        {"two originals turned, order 1", View({{0, 1}, {2, 8}, {12, 1}}),
         Join({And(15093, 8, 8), And(15093, 53, 8), Masked(15170, 15171, 19, 18), Masked(15170, 15171, 64, 18)})},
        {"a left binding margin pushes pages, borders and arrows right; its strip stays",
         View({{2, 2}, {7, 1}, {9, 1}, {12, 1}, {13, 1}}),
         Join({And(15084, 12, 9), Masked(15201, 15240, 4, 0), And(15060, 0, 0), Masked(15136, 15137, 30, 22)})},
        {"a top margin pushes the pages down", View({{0, 1}, {7, 1}, {9, 3}}),
         Join({And(15081, 9, 12), And(15065, 0, 0)})},
        {"pages reduced into a right margin, two originals", View({{2, 8}, {7, 1}, {8, 2}, {9, 2}}),
         Join({Copy(15113, 7, 10), Copy(15113, 7, 57), Masked(15258, 15263, 1, 1), Masked(15258, 15263, 1, 48),
               And(15062, 60, 0)})},
        {"pages reduced into a bottom margin, turned", View({{0, 1}, {7, 1}, {8, 2}, {9, 4}}),
         Join({Copy(15111, 15, 7), Masked(15255, 15257, 1, 1), And(15067, 0, 60)})},
        {"reduced into a left margin, two originals turned: each its own mark",
         View({{0, 1}, {2, 8}, {7, 1}, {8, 2}, {9, 1}}),
         Join({Copy(15112, 12, 11), Copy(15112, 59, 11), Masked(15268, 15273, 7, 1), Masked(15269, 15274, 48, 1),
               And(15061, 0, 0)})},
        {"the reduced pages need one original or two; N-up keeps its pages", View({{2, 2}, {7, 1}, {8, 2}, {9, 3}}),
         Join({And(15084, 8, 13), And(15064, 0, 0)})},
        {"one original per sheet, turned", View({{0, 1}, {2, 8}, {17, 1}}),
         Join({And(15093, 8, 8), And(15093, 53, 8), Masked(15872, 15873, 37, 26)})},
        {"staple top right, two holes at the right, long-edge duplex", View({{4, 2}, {5, 2}, {10, 1}, {11, 4}}),
         Join({And(15080, 8, 9), And(15041, 54, 0), Masked(15051, 15050, 61, 36), Masked(15051, 15050, 61, 54),
               Masked(15031, 15021, 54, 0), Masked(15182, 15183, 45, 1)})},
        {"two staples at the right of a turned sheet", View({{0, 1}, {4, 4}}),
         Join({And(15081, 9, 8), And(15046, 88, 0), Masked(15036, 15026, 88, 0)})},
        {"staple top left, upright", View({{4, 1}}),
         Join({And(15080, 8, 9), And(15040, 0, 0), Masked(15030, 15020, 0, 0)})},
        {"three holes at the left, upright", View({{5, 1}, {6, 3}}),
         Join({And(15080, 8, 9), Masked(15051, 15050, 1, 9), Masked(15051, 15050, 1, 45),
               Masked(15051, 15050, 1, 81)})},
        {"three holes at the top, upright", View({{5, 3}, {6, 3}}),
         Join({And(15080, 8, 9), Masked(15051, 15050, 7, 2), Masked(15051, 15050, 31, 2),
               Masked(15051, 15050, 56, 2)})},
        {"four holes at the top, turned", View({{0, 1}, {5, 3}, {6, 4}}),
         Join({And(15081, 9, 8), Masked(15051, 15050, 10, 2), Masked(15051, 15050, 34, 2),
               Masked(15051, 15050, 58, 2), Masked(15051, 15050, 82, 2)})},
        {"four holes at the right, turned", View({{0, 1}, {5, 2}, {6, 4}}),
         Join({And(15081, 9, 8), Masked(15051, 15050, 89, 6), Masked(15051, 15050, 89, 23),
               Masked(15051, 15050, 89, 40), Masked(15051, 15050, 89, 57)})},
        {"an engine booklet keeps one hole of two near the top right corner", View({{14, 1}, {15, 0}, {5, 3}}),
         Join({And(15080, 8, 9), Masked(15051, 15050, 57, 4)})},
        {"an engine booklet of kind 1 keeps no hole at the left", View({{14, 1}, {15, 1}, {5, 1}}),
         And(15080, 8, 9)},
        {"turned engine booklet, holes at the right", View({{0, 1}, {14, 1}, {15, 2}, {5, 2}}),
         Join({And(15081, 9, 8), Masked(15051, 15050, 85, 2)})},
        {"a booklet with three holes keeps them all", View({{14, 1}, {15, 1}, {5, 1}, {6, 3}}),
         Join({And(15080, 8, 9), Masked(15051, 15050, 1, 9), Masked(15051, 15050, 1, 45),
               Masked(15051, 15050, 1, 81)})},
        {"the booklet check's sheet shows its own pages", View({{0, 1}, {14, 1}, {15, 1}, {16, 2}}), {}},
        {"short-edge duplex, upright", View({{10, 2}, {11, 3}}),
         Join({And(15080, 8, 9), Masked(15180, 15181, 0, 74)})},
        {"short-edge staple with long-edge duplex, upright", View({{10, 2}, {11, 4}}),
         Join({And(15080, 8, 9), Masked(15184, 15185, 0, 1)})},
        {"long-edge finishing, short-edge duplex, turned", View({{0, 1}, {10, 1}, {11, 3}}),
         Join({And(15081, 9, 8), Masked(15186, 15187, 74, 0)})},
        {"short-edge finishing and duplex, turned", View({{0, 1}, {10, 2}, {11, 3}}),
         Join({And(15081, 9, 8), Masked(15190, 15191, 0, 0)})},
        {"long-edge duplex, turned", View({{0, 1}, {10, 2}, {11, 4}}),
         Join({And(15081, 9, 8), Masked(15188, 15189, 1, 45)})},
        // Bytes outside their tables pick nothing: N-up 6, staple 6, punch edge 4, order 7, border 3, a binding
        // edge of 5 (no strip, no push) and a zoom kind of 3.
        {"foreign bytes draw nothing", View({{1, 3}, {2, 6}, {4, 6}, {5, 4}, {7, 1}, {9, 5}, {12, 7}, {13, 3}}), {}},
    };
    for (const Row& row : rows) {
        // On a mismatch the message prints both lists through Show, so the differing blit can be
        // found by eye.
        const Blits got = PaperPlan(row.view);
        EXPECT_EQ(row.expected, got) << row.what << "\n got: " << Show(got) << "\n expected: " << Show(row.expected);
    }
    PREVIEW_PLAN plan;
    // Count is preset to 7, so the expected 0 shows that a null state empties the plan rather than
    // leaving it untouched.
    plan.count = 7;
    PlanPaperView(nullptr, kPortraitLayout, FixedSize, nullptr, &plan);
    EXPECT_EQ(0u, plan.count);
    // With a null plan as well, the call only has to return.
    PlanPaperView(nullptr, kPortraitLayout, FixedSize, nullptr, nullptr);
}

// ---- With the sheet's working state ----

class PreviewPlanTest : public BuiltSheetTest {
protected:
    void SetUp() override
    {
        BuiltSheetTest::SetUp();
        // If the base setup failed, m_state may not be usable, so nothing else is set.
        if (HasFatalFailure())
            return;
        // Nothing on: no finishing group, no covers, no job options.
        for (VALUE_RECORD* check : {&m_state->Layout_Check2, &m_state->POD_Check, &m_state->Front_Check,
                                    &m_state->Back_Check, &m_state->FrontCoverSheet_Check,
                                    &m_state->BackCoverSheet_Check, &m_state->InsertCoverSheet_Check,
                                    &m_state->InterSheet_Check, &m_state->Watermark_Use,
                                    &m_state->OverlayOrder_Check, &m_state->ImageShift_Check, &m_state->Chapter_Check,
                                    &m_state->Set_CenterFinish_Check, &m_state->CenterFinish_Check,
                                    &m_state->TandemMode_Check, &m_state->JobComb_Check, &m_state->WaitMode_Check,
                                    &m_state->Password_Check, &m_state->POD_Duplex_Check,
                                    &m_state->POD_Booklet_Check})
            check->wCurrent = 0;
        // Baseline picks that the tests below change row by row. Later picks persist across rows
        // and calls within one test.
        Pick(m_state->lpOverlay, 1);
        Pick(m_state->lpMediaSource, 1);
        Pick(m_state->lpMediaType, 0);
        ClearPageSlot(&m_state->pagenumStr, 3);
        // Clears the finishing order so that no finishing order is set by default.
        std::memset(m_state->byFinishingOrder, 0, sizeof m_state->byFinishingOrder);
        // The paper names come from the library, as an open sheet has them.
        InitResStrings();
        // Runs after InitResStrings. TearDown undoes the two in reverse order.
        LoadPaperNames();
    }

    void TearDown() override
    {
        // Releases the resource strings before the base class tears the sheet down, which is the
        // reverse of SetUp.
        TermResStrings();
        BuiltSheetTest::TearDown();
    }

    // A fatal assertion here returns only from Pick. The calling test goes on, with the failure
    // recorded.
    static void Pick(ITEM_LIST* list, WORD value)
    {
        ASSERT_NE(list, nullptr);
        list->wCurrent = value;
    }

    Blits Strip()
    {
        // A 138 x 94 strip at the origin, the same size the invalidation test stores on the state.
        const RECT strip = {0, 0, 138, 94};
        PREVIEW_PLAN plan;
        PlanFinishingStrip(m_state, &strip, &plan);
        return BlitsOf(plan);
    }

    std::vector<UINT> Parts()
    {
        UINT ids[kMaxMachineParts] = {};
        // The return value is how many ids were written. Only those go into the vector, so the
        // row's expected list must match in both length and order.
        const UINT count = ChooseMachineParts(m_state, ids);
        return std::vector<UINT>(ids, ids + count);
    }

    std::pair<UINT, UINT> Highlights()
    {
        // Both ids start at 1, so an expected 0 shows the call wrote "no highlight". The first id
        // is the source tray and the second the output tray.
        std::pair<UINT, UINT> ids = {1, 1};
        ChooseMachineHighlights(m_state, &ids.first, &ids.second);
        return ids;
    }
};

TEST_F(PreviewPlanTest, MachinePartsFollowTheInstalledUnits)
{
    struct Row {
        const char* what;
        WORD source;
        WORD output;
        WORD zFold;
        WORD coverTray;
        std::vector<UINT> expected;
    };
    // Every row starts with the body 19000, and units from a foreign devmode (9) add nothing to
    // it. Order counts: in the third row 19010 comes after 19012.
    const Row rows[] = {
        {"the body with its own output tray", 1, 1, 1, 1, {19000, 19001}},
        {"two-tray feeder and finisher with its cover sheet tray", 2, 2, 1, 2, {19000, 19002, 19004, 19011}},
        {"the finisher behind the punch and Z-fold unit, inner tray", 3, 4, 3, 2, {19000, 19003, 19005, 19012, 19010}},
        {"inner tray without cover sheet tray", 1, 4, 1, 1, {19000, 19004, 19009}},
        {"saddle finisher", 1, 3, 1, 2, {19000, 19006}},
        {"saddle finisher behind the punch and Z-fold unit", 1, 3, 3, 1, {19000, 19007}},
        {"mailbox", 1, 5, 3, 2, {19000, 19008}},
        {"units from a foreign devmode", 9, 9, 3, 2, {19000}},
    };
    for (const Row& row : rows) {
        // Each row sets all four picks, so values from earlier rows never carry over into the
        // expected list.
        Pick(m_state->lpSourceUnit, row.source);
        Pick(m_state->lpOutputUnit, row.output);
        Pick(m_state->lpPunchZFold, row.zFold);
        Pick(m_state->lpCoverSheetTray, row.coverTray);
        EXPECT_EQ(row.expected, Parts()) << row.what;
    }
    UINT ids[kMaxMachineParts] = {};
    EXPECT_EQ(1u, ChooseMachineParts(nullptr, ids)) << "the body alone without a state";
}

TEST_F(PreviewPlanTest, TheChosenTraysAreHighlighted)
{
    struct Row {
        const char* what;
        WORD source;
        WORD sourceUnit;
        WORD outputUnit;
        WORD tray;
        WORD zFold;
        std::pair<UINT, UINT> expected;
    };
    // Tray 5 (source 260) depends on the source unit: unit 2 gives 19025, unit 3 gives 19026 and
    // unit 1 gives 0. An output tray the output unit lacks, or an output unit outside its table,
    // gives 0 as the second id.
    const Row rows[] = {
        {"tray 1, the body's output tray", 1, 1, 1, 2, 1, {19021, 19027}},
        {"tray 2, output tray 1 of the body is no tray of its own", 2, 1, 1, 1, 1, {19022, 0}},
        {"bypass, finisher's upper tray", 4, 1, 2, 2, 1, {19020, 19028}},
        {"tray 3, finisher's lower tray behind the Z-fold unit", 258, 2, 2, 3, 3, {19023, 19031}},
        {"tray 4, inner tray", 259, 2, 4, 4, 1, {19024, 19034}},
        {"tray 5 of the two-tray feeder, inner tray behind the Z-fold unit", 260, 2, 4, 4, 3, {19025, 19035}},
        {"tray 5 of the large feeder, saddle finisher's booklet tray", 260, 3, 3, 3, 1, {19026, 19032}},
        {"tray 5 without a feeder is no tray", 260, 1, 3, 2, 3, {0, 19029}},
        {"auto tray, mailbox", 7, 1, 5, 2, 1, {0, 19036}},
        {"mailbox's first tray", 1, 1, 5, 1, 1, {19021, 0}},
        {"saddle finisher has no third tray", 1, 1, 3, 4, 1, {19021, 0}},
        {"an output unit from a foreign devmode", 1, 1, 8, 2, 1, {19021, 0}},
    };
    for (const Row& row : rows) {
        Pick(m_state->lpMediaSource, row.source);
        Pick(m_state->lpSourceUnit, row.sourceUnit);
        Pick(m_state->lpOutputUnit, row.outputUnit);
        Pick(m_state->lpOutputTray, row.tray);
        Pick(m_state->lpPunchZFold, row.zFold);
        EXPECT_EQ(row.expected, Highlights()) << row.what;
    }
}

// First-row icons sit at x 3, 36, 69 and 102. The plan emits them in the order 69, 36, 3, 3, 102,
// 102, not left to right.
TEST_F(PreviewPlanTest, TheStripDrawsEachIconAtItsPlaceAndTheSecondRowInItsOrder)
{
    // A strip 138 pixels wide: q = 34.
    EXPECT_EQ(Join({Masked(15503, 15500, 69, 2, kC), Masked(15513, 15510, 36, 2, kC),
                    Masked(15583, 15573, 3, 3, kC), Masked(15589, 15579, 3, 3, kC),
                    Masked(15606, 15597, 102, 2, kC), Masked(15606, 15597, 102, 2, kC)}),
              Strip())
        << "nothing on: each first-row icon in its steps, no second row";

    // These switches stay on for the rest of the test. Each later check sees them together with
    // its own changes.
    m_state->Watermark_Use.wCurrent = 1;
    Pick(m_state->lpWatermarkOrder, 2);
    Pick(m_state->lpOverlay, 2);
    m_state->POD_Check.wCurrent = 1;
    m_state->ImageShift_Check.wCurrent = 1;
    const Blits shifted = Strip();
    // At least six blits keep both four-blit slices below inside the vector.
    ASSERT_GE(shifted.size(), 6u);
    EXPECT_EQ(Join({Masked(15505, 15502, 69, 2, kC), Masked(15514, 15511, 36, 2, kC)}),
              Blits(shifted.begin(), shifted.begin() + 4));
    // The second row sits at y 44. With image shift on, its icon takes the first place at x 3.
    EXPECT_EQ(Join({Masked(15607, 15598, 102, 2, kC), Masked(15531, 15530, 3, 44, kC)}),
              Blits(shifted.end() - 4, shifted.end()))
        << "a form being made says only that; image shift takes the first place\n" << Show(shifted);

    // Now both second-row icons are on: image shift at x 3 and chapter at x 36.
    m_state->Chapter_Check.wCurrent = 1;
    m_state->POD_Duplex_Check.wCurrent = 1;
    Blits both = Strip();
    EXPECT_EQ(Join({Masked(15531, 15530, 3, 44, kC), Masked(15541, 15540, 36, 44, kC)}),
              Blits(both.end() - 4, both.end()))
        << "the chapter icon comes second: " << Show(both);

    // With image shift off, the chapter icon moves from x 36 to x 3.
    m_state->ImageShift_Check.wCurrent = 0;
    const Blits chapter = Strip();
    EXPECT_EQ(Masked(15541, 15540, 3, 44, kC), Blits(chapter.end() - 2, chapter.end()))
        << "image shift off: the chapter icon moves up";

    PREVIEW_PLAN plan;
    // Count is preset to 5, so the expected 0 shows that a null state and a null rectangle reset
    // the plan.
    plan.count = 5;
    PlanFinishingStrip(nullptr, nullptr, &plan);
    EXPECT_EQ(0u, plan.count);
}

TEST_F(PreviewPlanTest, PaperTextsFollowCopiesZoomAndTheOutputPaper)
{
    const RECT item = {0, 0, 138, 159};
    PAPER_VIEW_LAYOUT layout;
    // Lays out a 138 x 159 item without a state. The rectangles in layout give every x the
    // expected texts use.
    LayoutPaperView(&item, &layout, nullptr);
    struct Text {
        std::u16string text;
        LONG x;
        LONG drop;
        bool operator==(const Text&) const = default;
    };
    // Collects the planned texts in order, with their x and drop. The comparisons therefore check
    // order as well as content.
    const auto texts = [&](const PAPER_VIEW_STATE& view) {
        PAPER_TEXT planned[kMaxPaperTexts];
        const UINT count = PlanPaperTexts(m_state, &layout, &view, planned);
        std::vector<Text> all;
        for (UINT i = 0; i < count; ++i)
            all.push_back({planned[i].szText, planned[i].x, planned[i].drop});
        return all;
    };
    // Each char16_t is narrowed to char, so a non-ASCII name prints garbled. This affects only the
    // failure message.
    const auto show = [](const std::vector<Text>& all) {
        std::string text;
        for (const Text& t : all)
            text += "\"" + std::string(t.text.begin(), t.text.end()) + "\" ";
        return text;
    };
    // Expected x values are fixed offsets into the layout's rectangles. The arrow is centred on
    // the text band less 6: a band from 10 to 130 gives 10 + 60 - 6 = 64.
    const LONG zoomX = layout.rcZoomText.left + 7;
    const LONG copiesX = layout.rcCopiesText.left + 2;
    const LONG outputX = layout.rcOutputName.left + 7;
    const LONG outputSizeX = layout.rcOutputSize.left + 7;
    const LONG arrowX = layout.rcTextBand.left + (layout.rcTextBand.right - layout.rcTextBand.left) / 2 - 6;
    constexpr WORD kA4 = 9;
    constexpr WORD kA3 = 8;
    Pick(m_state->lpMediaSize, kA4);
    Pick(m_state->lpOutputPaper, kA3);
    m_state->Copies.wCurrent = 1;
    // A zoom of 50 prints as " 50 %", padded to three places. A copy count of 1 adds no copies
    // text.
    m_state->Zoom.wCurrent = 50;
    const std::u16string a4 = GetPaperName(kA4);
    const std::u16string a4Size = GetPaperSizeText(kA4);
    const std::u16string a3 = GetPaperName(kA3);
    const std::u16string a3Size = GetPaperSizeText(kA3);
    // Without loaded names, empty strings would match empty outputs and hide a wrong choice.
    ASSERT_FALSE(a4.empty());

    // The order is output name, output size, arrow, zoom, copies when more than one, then the
    // original's name and size. Every drop is 0.
    const std::vector<Text> reduced = {{a3, outputX, 0},      {a3Size, outputSizeX, 0}, {u"->", arrowX, 0},
                                       {u" 50 %", zoomX, 0},  {a4, layout.rcOriginalName.left, 0},
                                       {a4Size, layout.rcOriginalSize.left, 0}};
    EXPECT_EQ(reduced, texts(View())) << show(texts(View()));

    m_state->Zoom.wCurrent = 100;
    m_state->Copies.wCurrent = 2;
    const std::vector<Text> twoCopies = {{a3, outputX, 0},     {a3Size, outputSizeX, 0},
                                         {u"->", arrowX, 0},   {u"100 %", zoomX, 0},
                                         {u" X2", copiesX, 0}, {a4, layout.rcOriginalName.left, 0},
                                         {a4Size, layout.rcOriginalSize.left, 0}};
    EXPECT_EQ(twoCopies, texts(View())) << show(texts(View()));

    // Takes the list by value and drops every entry with that text, leaving the order of the rest.
    const auto without = [](std::vector<Text> all, const std::u16string& text) {
        std::erase_if(all, [&](const Text& t) { return t.text == text; });
        return all;
    };
    // N-up and booklet views drop only the zoom text; the copies text stays.
    EXPECT_EQ(without(twoCopies, u"100 %"), texts(View({{2, 2}}))) << "N-up shows no zoom";
    EXPECT_EQ(without(twoCopies, u"100 %"), texts(View({{14, 1}}))) << "nor does a booklet";

    // With output paper "same as paper", the three output texts are still emitted at their places
    // but empty. There is no zoom text even though zoom byte 1 is set.
    Pick(m_state->lpOutputPaper, kPaperSameAsPaper);
    const std::vector<Text> same = {{u"", outputX, 0},    {u"", outputSizeX, 0}, {u"", arrowX, 0},
                                    {u" X2", copiesX, 0}, {a4, layout.rcOriginalName.left, 0},
                                    {a4Size, layout.rcOriginalSize.left, 0}};
    EXPECT_EQ(same, texts(View({{1, 1}}))) << "the original's size: empty output texts, no zoom";

    PAPER_TEXT planned[kMaxPaperTexts];
    // A null state and a null view give no texts.
    EXPECT_EQ(0u, PlanPaperTexts(nullptr, &layout, nullptr, planned));
}

TEST_F(PreviewPlanTest, RefreshInvalidatesTheRectanglesTheLastPaintLaidOut)
{
    const RECT preview = {0, 0, 138, 159};
    const RECT strip = {0, 0, 138, 94};
    const auto rects = [&]() {
        PREVIEW_INVALIDATION out[kMaxPreviewInvalidations];
        const UINT count = CollectPreviewInvalidations(m_state, out);
        std::vector<std::pair<WORD, RECT>> all;
        for (UINT i = 0; i < count; ++i)
            all.push_back({out[i].wControl, out[i].rc});
        return all;
    };
    // RECT has no ==, so each pair is compared by control id and then byte for byte with memcmp.
    const auto same = [](const std::vector<std::pair<WORD, RECT>>& a, const std::vector<std::pair<WORD, RECT>>& b) {
        if (a.size() != b.size())
            return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i].first != b[i].first || std::memcmp(&a[i].second, &b[i].second, sizeof(RECT)) != 0)
                return false;
        return true;
    };

    PAPER_VIEW_LAYOUT paper;
    // The collector receives only m_state. The layouts are therefore computed with m_state and the
    // strip is stored on it first, and the expected rectangles must come out of the state alone.
    LayoutPaperView(&preview, &paper, m_state);
    MACHINE_VIEW_LAYOUT machine;
    LayoutMachineView(&preview, kIdPreview, 0, &machine, m_state);
    m_state->rcFinishingStrip = strip;

    Pick(m_state->lpPreviewMode, kPreviewPaperView);
    // The part of the frame below the paper area, starting 2 pixels in from the frame's left edge.
    const RECT below = {paper.rcFrame.left + 2, paper.rcPaperArea.bottom, paper.rcFrame.right, paper.rcFrame.bottom};
    // Paper view mode gives seven rectangles in this order: six on the preview control and the
    // finishing strip last.
    EXPECT_TRUE(same({{kIdPreview, paper.rcFrame},
                      {kIdPreview, below},
                      {kIdPreview, paper.rcTextBand},
                      {kIdPreview, paper.rcZoomText},
                      {kIdPreview, paper.rcCopiesText},
                      {kIdPreview, paper.rcPaperArea},
                      {kIdFinishingPreview, strip}},
                     rects()));

    // Machine view and mode 7, which is neither view, both give the frame, the machine view's
    // rectangle and the strip.
    for (const WORD mode : {kPreviewMachineView, WORD{7}}) {
        Pick(m_state->lpPreviewMode, mode);
        EXPECT_TRUE(same({{kIdPreview, paper.rcFrame}, {kIdPreview, machine.rcView}, {kIdFinishingPreview, strip}},
                         rects()))
            << "mode " << mode;
    }
    PREVIEW_INVALIDATION out[kMaxPreviewInvalidations];
    // A null state gives no rectangles.
    EXPECT_EQ(0u, CollectPreviewInvalidations(nullptr, out));
}

// ---- Against the resource library ----

namespace {

// Where a bitmap's marks lie: the bounding box of the pixels a blit changes (not white for an AND, the whole
// bitmap for a copy); empty for a bitmap that changes nothing.
struct Marks {
    // A size of 0 x 0 marks a bitmap the library could not load.
    SIZE size = {0, 0};
    // An empty box, right equal to left, means the bitmap changes nothing.
    RECT box = {0, 0, 0, 0};
};

// The bitmap's pixels as 32-bit 0x00RRGGBB, rows top down; the bitmap is deleted.
std::vector<DWORD> TakePixels(HBITMAP hbm, const BITMAP& info)
{
    // The negative height asks for rows top down. At 32 bits each pixel is one DWORD, indexed as y
    // * width + x.
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof bmi.bmiHeader;
    bmi.bmiHeader.biWidth = info.bmWidth;
    bmi.bmiHeader.biHeight = -info.bmHeight;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    std::vector<DWORD> pixels(static_cast<std::size_t>(info.bmWidth) * info.bmHeight);
    const HDC hdc = CreateCompatibleDC(nullptr);
    GetDIBits(hdc, hbm, 0, info.bmHeight, pixels.data(), &bmi, DIB_RGB_COLORS);
    DeleteDC(hdc);
    // The bitmap is deleted here, so callers must not use the handle after this call.
    DeleteObject(hbm);
    return pixels;
}

// Loads one bitmap and measures it. A bitmap that fails to load returns size 0, which the checks
// below report as missing.
Marks MarksOf(HMODULE module, UINT id, DWORD rop)
{
    Marks marks;
    const HBITMAP hbm = LoadResBitmap(module, id);
    if (hbm == nullptr)
        return marks;
    BITMAP info = {};
    GetObjectW(hbm, sizeof info, &info);
    marks.size = {info.bmWidth, info.bmHeight};
    const std::vector<DWORD> pixels = TakePixels(hbm, info);
    // A copy replaces every pixel it covers, so its box is the whole bitmap.
    if (rop == SRCCOPY) {
        marks.box = {0, 0, info.bmWidth, info.bmHeight};
        return marks;
    }
    // The box starts inverted so the first marked pixel sets it. For example, dark pixels only in
    // columns 1 to 4 of rows 2 and 3 give {1, 2, 5, 4}.
    RECT box = {info.bmWidth, info.bmHeight, 0, 0};
    for (LONG y = 0; y < info.bmHeight; ++y)
        for (LONG x = 0; x < info.bmWidth; ++x)
            if ((pixels[static_cast<std::size_t>(y) * info.bmWidth + x] & 0xFFFFFF) != 0xFFFFFF) {
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                       std::max(box.bottom, y + 1)};
            }
    // With no marked pixel, right stays 0 and at most left, so the box stays empty.
    if (box.right > box.left)
        marks.box = box;
    return marks;
}

// The module that LibraryMarks, LibrarySize and RedOf load from. Each test sets it before use.
HMODULE g_library = nullptr;
std::map<std::pair<UINT, DWORD>, Marks> g_marks;

// Each bitmap is read once.
const Marks& LibraryMarks(UINT id, DWORD rop)
{
    // Every rop other than SRCCOPY is read as SRCAND. An XOR image is measured and cached under
    // the same key as an AND blit of that id.
    const auto key = std::make_pair(id, rop == SRCCOPY ? DWORD{SRCCOPY} : DWORD{SRCAND});
    auto found = g_marks.find(key);
    if (found == g_marks.end())
        found = g_marks.emplace(key, MarksOf(g_library, id, key.second)).first;
    return found->second;
}

// Has the same shape as FixedSize, so PlanPaperView can place marks by the library's real bitmap
// sizes.
SIZE LibrarySize(UINT id, void*)
{
    return LibraryMarks(id, SRCCOPY).size;
}

} // namespace

// Every mark a state can ask for is in the library, and what it draws lands on the sheet it is drawn on:
// sizes and places are one contract between the pictures and the library.
TEST_F(PreviewPlanTest, EveryMarkIsInTheLibraryAndLandsOnItsSheet)
{
    g_library = m_cell->hModule;
    // The cache is cleared so that no marks read from an earlier test's module stay in it.
    g_marks.clear();
    std::vector<PAPER_VIEW_STATE> views;
    // Runs once upright (o = 0) and once turned (o = 1).
    for (int o = 0; o < 2; ++o) {
        // Layout codes with every order byte 0..6 and border byte 0..2. Byte 17 (one per sheet) is
        // set for codes 8 and up.
        for (int code : {0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13})
            for (int order = 0; order <= 6; ++order)
                for (int border = 0; border <= 2; ++border)
                    views.push_back(View({{0, o}, {2, code}, {12, order}, {13, border}, {17, code >= 8 ? 1 : 0}}));
        // Binding margins on all four edges, in both margin modes, with a solid border.
        for (int code : {0, 2, 8, 11})
            for (int edge = 1; edge <= 4; ++edge)
                for (int mode = 1; mode <= 2; ++mode)
                    for (int order : {0, 1, 3, 6})
                        views.push_back(View({{0, o}, {2, code}, {7, 1}, {8, mode}, {9, edge}, {12, order},
                                              {13, 1}, {17, code == 8 ? 1 : 0}}));
        // Every staple byte 0..5 with every punch edge 0..3 and hole count 2..4.
        for (int staple = 0; staple <= 5; ++staple)
            for (int edge = 0; edge <= 3; ++edge)
                for (int holes = 2; holes <= 4; ++holes)
                    views.push_back(View({{0, o}, {4, staple}, {5, edge}, {6, holes}}));
        // A booklet's kind goes with the turn of its sheet: the booklet check's kinds 0 and 1 on a turned one.
        for (int kind = 0; kind <= 2; ++kind)
            for (int source = 1; source <= 2; ++source)
                for (int edge = 1; edge <= 3; ++edge)
                    if ((kind == 2) == (source == 2 ? o == 0 : o == 1))
                        views.push_back(View({{0, o}, {14, 1}, {15, kind}, {16, source}, {5, edge}}));
        // Both duplex kinds with bindings 3 and 4 and each zoom byte 0..2.
        for (int kind = 1; kind <= 2; ++kind)
            for (int binding = 3; binding <= 4; ++binding)
                for (int zoom = 0; zoom <= 2; ++zoom)
                    views.push_back(View({{0, o}, {10, kind}, {11, binding}, {1, zoom}}));
    }
    for (const PAPER_VIEW_STATE& view : views) {
        UINT paperId = 0;
        UINT layoutId = 0;
        ChoosePaperBitmaps(&view, &paperId, &layoutId);
        const Marks paper = LibraryMarks(paperId, SRCCOPY);
        const Marks layout = LibraryMarks(layoutId, SRCCOPY);
        ASSERT_GT(layout.size.cx, 0) << "layout " << layoutId;
        ASSERT_GT(paper.size.cx, 0) << "paper " << paperId;
        // The paper bitmap must be at least as large as the layout bitmap on both axes.
        EXPECT_TRUE(paper.size.cx >= layout.size.cx && paper.size.cy >= layout.size.cy) << "paper " << paperId;
        const bool turned = view.bLandscape != 0;
        // The layout bitmap is wider than tall exactly when byte 0 turns the sheet.
        EXPECT_EQ(turned, layout.size.cx > layout.size.cy) << "layout " << layoutId << " is drawn for its turn";
        PREVIEW_PLAN plan;
        PlanPaperView(&view, layout.size, LibrarySize, nullptr, &plan);
        for (UINT i = 0; i < plan.count; ++i) {
            const PREVIEW_BLIT& b = plan.blits[i];
            const Marks marks = LibraryMarks(b.bitmapId, b.rop);
            ASSERT_GT(marks.size.cx, 0) << "bitmap " << b.bitmapId << " is missing";
            // An image is only checked to match the size of the blit before it, its mask. The
            // mask's own blit has already been checked for landing on the sheet.
            if (b.rop == SRCINVERT) {
                const Marks mask = LibraryMarks(plan.blits[i - 1].bitmapId, SRCAND);
                EXPECT_TRUE(mask.size.cx == marks.size.cx && mask.size.cy == marks.size.cy)
                    << "mask " << plan.blits[i - 1].bitmapId << " and image " << b.bitmapId << " differ in size";
                continue;   // the image changes nothing the mask has not cleared
            }
            // Paper blits are checked against the paper bitmap's size, and all others against the
            // layout's.
            const SIZE surface = b.surface == PreviewSurface::Paper ? paper.size : layout.size;
            if (marks.box.right == marks.box.left)
                continue;
            // The marked box, moved to (x, y), must lie within the sheet. For example, a 6 x 6
            // mark that fills its bitmap, drawn at x 61, ends at 67, inside a 68-wide sheet.
            EXPECT_TRUE(b.x + marks.box.left >= 0 && b.y + marks.box.top >= 0 &&
                        b.x + marks.box.right <= surface.cx && b.y + marks.box.bottom <= surface.cy)
                << "bitmap " << b.bitmapId << " at (" << b.x << ", " << b.y << ") leaves its " << surface.cx << " x "
                << surface.cy << " sheet";
        }
    }
}

// ---- The order arrows against the order the job fills its cells in ----

namespace {

// The red pixels of a bitmap of the library: an order arrow's strokes.
struct RedPixels {
    LONG width = 0;
    LONG height = 0;
    std::vector<bool> red;

    // Points outside the bitmap read as not red.
    bool At(LONG x, LONG y) const
    {
        return x >= 0 && y >= 0 && x < width && y < height && red[static_cast<std::size_t>(y) * width + x];
    }
    // A stroke is two pixels thick, and a slanted one is drawn on whole pixels: one pixel of slack.
    bool Near(LONG x, LONG y) const
    {
        for (LONG dy = -1; dy <= 1; ++dy)
            for (LONG dx = -1; dx <= 1; ++dx)
                if (At(x + dx, y + dy))
                    return true;
        return false;
    }
    bool Any() const { return std::find(red.begin(), red.end(), true) != red.end(); }
};

// A pixel counts as red when r > 150 and g and b are both below 80. A missing bitmap gives width 0
// and no pixels, so Any is false.
RedPixels RedOf(UINT id)
{
    RedPixels out;
    const HBITMAP hbm = LoadResBitmap(g_library, id);
    if (hbm == nullptr)
        return out;
    BITMAP info = {};
    GetObjectW(hbm, sizeof info, &info);
    out.width = info.bmWidth;
    out.height = info.bmHeight;
    const std::vector<DWORD> pixels = TakePixels(hbm, info);
    for (const DWORD p : pixels) {
        const BYTE r = static_cast<BYTE>(p >> 16);
        const BYTE g = static_cast<BYTE>(p >> 8);
        const BYTE b = static_cast<BYTE>(p);
        out.red.push_back(r > 150 && g < 80 && b < 80);
    }
    return out;
}

// The cells (column, row) an arrow goes through, in a grid of its box, tail first.
struct ArrowPath {
    LONG columns = 0;
    LONG rows = 0;
    std::vector<POINT> cells;
};

// Reads an arrow as a path through the centres of its box's cells: the two halves along the longer side, or
// the four quarters. Two centres are joined when a red stroke runs between them; the path is the one way
// through every centre along those strokes, and it runs towards the end with the head (more red in its cell).
ArrowPath ReadArrow(const RedPixels& px)
{
    // A square box counts as wide, so its second try is two columns by one row.
    const bool wide = px.width >= px.height;
    const std::pair<LONG, LONG> grids[] = {{2, 2}, {wide ? 2 : 1, wide ? 1 : 2}};
    for (const auto& [columns, rows] : grids) {
        std::vector<POINT> centres;
        for (LONG row = 0; row < rows; ++row)
            for (LONG column = 0; column < columns; ++column)
                centres.push_back({px.width * (2 * column + 1) / (2 * columns),
                                   px.height * (2 * row + 1) / (2 * rows)});
        // Two centres are joined when all seven points at eighths of the way between them are near
        // red. This includes the diagonals of the 2 x 2 grid.
        const auto joined = [&](std::size_t a, std::size_t b) {
            for (int eighth = 1; eighth < 8; ++eighth) {
                const LONG x = centres[a].x + (centres[b].x - centres[a].x) * eighth / 8;
                const LONG y = centres[a].y + (centres[b].y - centres[a].y) * eighth / 8;
                if (!px.Near(x, y))
                    return false;
            }
            return true;
        };
        std::size_t strokes = 0;
        for (std::size_t a = 0; a < centres.size(); ++a)
            for (std::size_t b = a + 1; b < centres.size(); ++b)
                strokes += joined(a, b) ? 1 : 0;
        // A 2 x 2 grid must show exactly 3 joined pairs out of its 6, and a two-cell grid exactly
        // 1. Otherwise the next grid is tried.
        if (strokes != centres.size() - 1)
            continue;   // a path through n centres has n - 1 strokes
        // Starting from the sorted order, next_permutation visits every order of the centres: 24
        // for four cells and 2 for two.
        std::vector<std::size_t> order(centres.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        do {
            bool along = true;
            for (std::size_t i = 1; along && i < order.size(); ++i)
                along = joined(order[i - 1], order[i]);
            if (!along)
                continue;
            // The end cell holds half a stroke and the head, the first cell half a stroke alone.
            const auto redIn = [&](std::size_t i) {
                // Cell i is column i % columns and row i / columns, matching how the centres were
                // pushed, row by row.
                const LONG column = static_cast<LONG>(i) % columns;
                const LONG row = static_cast<LONG>(i) / columns;
                int count = 0;
                for (LONG y = px.height * row / rows; y < px.height * (row + 1) / rows; ++y)
                    for (LONG x = px.width * column / columns; x < px.width * (column + 1) / columns; ++x)
                        count += px.At(x, y) ? 1 : 0;
                return count;
            };
            // The direction with more red in its last cell than its first wins. Equal counts
            // reject both directions.
            if (redIn(order.back()) <= redIn(order.front()))
                continue;   // the other way round
            ArrowPath path{columns, rows, {}};
            for (const std::size_t i : order)
                path.cells.push_back({static_cast<LONG>(i) % columns, static_cast<LONG>(i) / columns});
            return path;
        } while (std::next_permutation(order.begin(), order.end()));
    }
    // No grid gave a single path, so the result is empty and the caller reports the bitmap.
    return {};
}

// The arrow's way on a sheet of columns x rows: from the corner it starts in, across (or down) first, as it
// goes through its own two or four cells.
std::vector<POINT> WayOnSheet(const ArrowPath& arrow, LONG columns, LONG rows)
{
    // An empty path, or one with a single cell, gives no way and so never matches a job's cells.
    if (arrow.cells.size() < 2)
        return {};
    const POINT first = arrow.cells[0];
    // The arrow sets only the starting corner and whether the way runs across or down first. Each
    // line is then walked in the same direction, not back and forth.
    const bool fromRight = arrow.columns == 2 && first.x == 1;
    const bool fromBottom = arrow.rows == 2 && first.y == 1;
    // When the second cell shares the first cell's row, the way runs across each row before moving
    // to the next.
    const bool acrossFirst = arrow.cells[1].y == first.y;
    std::vector<POINT> way;
    const LONG outer = acrossFirst ? rows : columns;
    const LONG inner = acrossFirst ? columns : rows;
    // Example: an arrow (1,0), (0,0), (1,1), (0,1) on a 3 x 2 sheet starts from the right and runs
    // across first. It gives (2,0), (1,0), (0,0), (2,1), (1,1), (0,1).
    for (LONG i = 0; i < outer; ++i)
        for (LONG j = 0; j < inner; ++j) {
            const LONG column = acrossFirst ? j : i;
            const LONG row = acrossFirst ? i : j;
            way.push_back({fromRight ? columns - 1 - column : column, fromBottom ? rows - 1 - row : row});
        }
    return way;
}

// Both ways are turned into text, so a failure prints the two orders side by side.
std::string CellsInOrder(const std::vector<POINT>& cells)
{
    std::string text;
    for (const POINT& cell : cells)
        text += "(" + std::to_string(cell.x) + "," + std::to_string(cell.y) + ")";
    return text;
}

} // namespace

// For every order the order list offers on a layout, both orientations, one original and two on a sheet: the
// arrow the preview draws goes through the sheet's cells as the job fills them. The job takes a page's cell
// from NupCellOfPage and lays the cells out row by row on the grid GetNupGrid gives, the rows along the sheet's
// longer side when the sheet lies landscape.
TEST_F(PreviewPlanTest, EachOrderArrowRunsAsTheJobFillsTheSheetsCells)
{
    // RedOf and LibrarySize read from this module.
    g_library = m_cell->hModule;
    constexpr WORD kPortrait = 1;
    constexpr WORD kLandscape = 2;
    // A layout code and the order codes its order list offers.
    struct Layout { BYTE lpLayout; std::vector<BYTE> orders; };
    const Layout layouts[] = {
        { 8, {1, 2}},          // two pages: the list offers the first two orders
        {10, {3, 4, 5, 6}},    // four, six, nine and sixteen: the four orders of a grid
        { 5, {3, 4, 5, 6}},
        { 6, {3, 4, 5, 6}},
        { 7, {3, 4, 5, 6}},
    };
    for (const bool twoOriginals : {false, true})
        for (const Layout& layout : layouts)
            for (const WORD orientation : {kPortrait, kLandscape})
                for (const BYTE order : layout.orders) {
                    // Every failure message names the layout, order, orientation and number of
                    // originals of its case.
                    SCOPED_TRACE(testing::Message() << "lpLayout " << int{layout.lpLayout} << ", lpOrder "
                                                    << int{order} << ", orientation " << orientation
                                                    << (twoOriginals ? ", two originals" : ""));
                    Pick(m_state->lpOrientation, orientation);
                    Pick(m_state->lpLayout, layout.lpLayout);
                    Pick(m_state->lpOrder, order);
                    // One original uses the N-up layout checks. Two originals turn those off and
                    // turn the POD, POD N-up and one-per-sheet checks on.
                    m_state->Layout_Check2.wCurrent = twoOriginals ? 0 : 1;
                    m_state->Nup_Check.wCurrent = twoOriginals ? 0 : 1;
                    m_state->POD_Check.wCurrent = twoOriginals ? 1 : 0;
                    m_state->POD_Nup_Check.wCurrent = twoOriginals ? 1 : 0;
                    m_state->POD_OnePerSheet_Check.wCurrent = twoOriginals ? 1 : 0;
                    PAPER_VIEW_STATE view;
                    // The view comes from the full working state, not from set bytes, so the
                    // state-to-view mapping is part of what is checked.
                    ComputePaperViewState(m_state, &view);
                    UINT paperId = 0;
                    UINT layoutId = 0;
                    ChoosePaperBitmaps(&view, &paperId, &layoutId);
                    PREVIEW_PLAN plan;
                    // The layout size is the library's own bitmap size, so arrows are placed on
                    // the picture the preview draws.
                    PlanPaperView(&view, LibrarySize(layoutId, nullptr), LibrarySize, nullptr, &plan);

                    // The job's pages of a sheet, by (column, row).
                    const bool portrait = orientation == kPortrait;
                    const NUP_GRID grid = GetNupGrid(layout.lpLayout, portrait);
                    const DWORD cells = CellsPerSheet(layout.lpLayout);
                    // The sheet lies landscape when the layout turns a portrait job, or leaves a
                    // landscape job unturned.
                    const bool landscapeSheet = LayoutTurnsSheet(layout.lpLayout) == portrait;
                    std::vector<POINT> printed;
                    for (DWORD i = 0; i < cells; ++i) {
                        // The cell index is split row by row by the grid's column count. With 3
                        // columns, cell 4 is (1, 1).
                        const LONG cell = static_cast<LONG>(NupCellOfPage(cells, order, landscapeSheet, i));
                        printed.push_back({cell % grid.columns, cell / grid.columns});
                    }
                    if (!twoOriginals) {
                        // Only the one-original view is checked for lying the way the job's sheet
                        // does.
                        EXPECT_EQ(view.bLandscape != 0, landscapeSheet) << "the preview's sheet lies otherwise";
                    }

                    int arrows = 0;
                    for (UINT i = 0; i < plan.count; ++i) {
                        // Only XOR images are read. Their masks come just before them and are not
                        // looked at.
                        if (plan.blits[i].rop != SRCINVERT)
                            continue;
                        const RedPixels red = RedOf(plan.blits[i].bitmapId);
                        // XOR images without red pixels are not order arrows and are not counted.
                        if (!red.Any())
                            continue;
                        ++arrows;
                        const ArrowPath arrow = ReadArrow(red);
                        if (arrow.cells.empty()) {
                            ADD_FAILURE() << "bitmap " << plan.blits[i].bitmapId << " draws no way through its cells";
                            continue;
                        }
                        // A two-cell arrow must have the same shape as the job's grid, for example
                        // two columns by one row for a sheet of two pages side by side.
                        if (arrow.cells.size() == 2) {
                            EXPECT_EQ(arrow.columns, grid.columns) << "the arrow runs across the pages' line";
                            EXPECT_EQ(arrow.rows, grid.rows) << "the arrow runs across the pages' line";
                        }
                        EXPECT_EQ(CellsInOrder(WayOnSheet(arrow, grid.columns, grid.rows)), CellsInOrder(printed))
                            << "bitmap " << plan.blits[i].bitmapId << " shows another order than the job prints";
                    }
                    // There must be one arrow per original: one on a plain N-up sheet, two when
                    // two originals share the sheet.
                    EXPECT_EQ(arrows, twoOriginals ? 2 : 1) << "an arrow on each original";
                }
}
