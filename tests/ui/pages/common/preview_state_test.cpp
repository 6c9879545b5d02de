// preview_state_test.cpp - what the preview pictures show, worked out without drawing: the paper view's state for
// each group of finishing settings, turn and booklet, the strip's icon codes and the order of its second row,
// the pictures' geometry and the fitting of paper names into their cells.
#include "ui/pages/common/preview_state.h"

#include "settings/paper/paper_ids.h"
#include "ui/core/built_sheet_fixture.h"
#include "ui/core/control_ids.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// Orientation values written into the orientation list; the landscape rows below depend on these
// two codes.
constexpr WORD kPortrait = 1;
constexpr WORD kLandscape = 2;
// Any output paper other than the same-as-original value lets the zoom mark show, as the enlarged
// and reduced rows rely on.
constexpr WORD kA4 = 9;
// Media source that, with paper type 127 and interleaf 0 or 1, moves the transparency code off its
// default of 3.
constexpr WORD kManualTray = 4;

using Bytes = std::vector<int>;

// Widens each byte of a record into an int so expected rows compare and print as numbers rather
// than as characters.
Bytes BytesOf(const void* record, std::size_t size)
{
    const BYTE* bytes = static_cast<const BYTE*>(record);
    return Bytes(bytes, bytes + size);
}

// Space-separated byte values for failure messages, so a mismatched record can be pasted back as a
// row.
std::string Show(const Bytes& bytes)
{
    std::string text;
    for (const int b : bytes)
        text += std::to_string(b) + " ";
    return text;
}

// A null label becomes the text "(null)" so EXPECT_EQ can compare and print it without reading
// through a null pointer.
std::u16string Text(const WCHAR* text)
{
    return text != nullptr ? std::u16string(text) : u"(null)";
}

using Settings = std::function<void(UI_STATE*)>;

// Settings made on a cleared sheet and the record bytes they give.
struct RecordRow {
    // Shown in the failure message to tell which row broke.
    const char* name;
    Settings setup;
    // One int per byte of the record, in the order given by the comment above the test that uses
    // it.
    Bytes expected;
};

} // namespace

// Fixture over a built sheet whose state every row rewrites from the same baseline, so rows never
// depend on one another.
class PreviewStateTest : public BuiltSheetTest {
protected:
    // The base set-up may fail fatally; returning then keeps Clear from writing through a state
    // that was never built.
    void SetUp() override
    {
        BuiltSheetTest::SetUp();
        if (HasFatalFailure())
            return;
        // Every test starts from the documented baseline rather than whatever the built sheet
        // happened to hold.
        Clear();
    }

    // Nothing on: portrait, no finishing group, no covers, no job options, the output paper as the original.
    void Clear()
    {
        // Named one by one: the fields are packed, so no member pointer may reach them.
        m_state->Layout_Check2.wCurrent = 0;
        m_state->POD_Check.wCurrent = 0;
        m_state->Nup_Check.wCurrent = 0;
        m_state->Booklet_Check.wCurrent = 0;
        m_state->EngBooklet_Check.wCurrent = 0;
        m_state->Staple_Check.wCurrent = 0;
        m_state->Punch_Check.wCurrent = 0;
        m_state->BindMargin_Check.wCurrent = 0;
        m_state->Duplex_Check.wCurrent = 0;
        m_state->POD_Nup_Check.wCurrent = 0;
        m_state->POD_OnePerSheet_Check.wCurrent = 0;
        m_state->POD_Booklet_Check.wCurrent = 0;
        m_state->POD_Staple_Check.wCurrent = 0;
        m_state->POD_Punch_Check.wCurrent = 0;
        m_state->POD_BindMargin_Check.wCurrent = 0;
        m_state->POD_Duplex_Check.wCurrent = 0;
        m_state->Front_Check.wCurrent = 0;
        m_state->Back_Check.wCurrent = 0;
        m_state->FrontCoverSheet_Check.wCurrent = 0;
        m_state->BackCoverSheet_Check.wCurrent = 0;
        m_state->InsertCoverSheet_Check.wCurrent = 0;
        m_state->InterSheet_Check.wCurrent = 0;
        m_state->Watermark_Use.wCurrent = 0;
        m_state->OverlayOrder_Check.wCurrent = 0;
        m_state->ImageShift_Check.wCurrent = 0;
        m_state->Chapter_Check.wCurrent = 0;
        m_state->Set_CenterFinish_Check.wCurrent = 0;
        m_state->CenterFinish_Check.wCurrent = 0;
        m_state->TandemMode_Check.wCurrent = 0;
        m_state->JobComb_Check.wCurrent = 0;
        m_state->WaitMode_Check.wCurrent = 0;
        m_state->Password_Check.wCurrent = 0;
        // Pick asserts its list is not null; an ASSERT in a helper returns only from that helper,
        // so a missing list fails the test while Clear carries on.
        Pick(m_state->lpLayout, 0);
        Pick(m_state->lpOrder, 0);
        Pick(m_state->lpBorder, 0);
        Pick(m_state->lpBooklet, 0);
        Pick(m_state->lpEngBooklet, 0);
        Pick(m_state->lpPOD_Booklet, 0);
        Pick(m_state->lpPOD_OnePerSheet, 0);
        Pick(m_state->lpStaple, 0);
        Pick(m_state->lpPunch, 0);
        Pick(m_state->lpPunchHoles, 0);
        Pick(m_state->lpMarginMode, 0);
        Pick(m_state->lpBindMargin, 0);
        Pick(m_state->lpDuplex, 0);
        Pick(m_state->lpWatermarkOrder, 0);
        Pick(m_state->lpOhpIntlvType, 0);
        Pick(m_state->lpCenterFinish, 0);
        Pick(m_state->lpFrontCover, 0);
        Pick(m_state->lpBackCover, 0);
        Pick(m_state->lpJobCombType, 0);
        Pick(m_state->lpJobMode, 0);
        Pick(m_state->lpJobModeSpl, 0);
        Pick(m_state->lpPDLType, 0);
        // Empties page slot 3 so page numbers set by an earlier row's setup cannot reach the next
        // row's cover codes.
        ClearPageSlot(&m_state->pagenumStr, 3);
        // The non-zero defaults follow: portrait, output paper same as the original, zoom 100,
        // form overlay 1 and media source 1, which give the baseline icon codes 1 for the form and
        // 3 for transparency.
        Pick(m_state->lpOrientation, kPortrait);
        Pick(m_state->lpOutputPaper, kPaperSameAsPaper);
        m_state->Zoom.wCurrent = 100;
        Pick(m_state->lpOverlay, 1);
        Pick(m_state->lpMediaSource, 1);
        Pick(m_state->lpMediaType, 0);
        // The stored icon order lives in the state and is rewritten by every computation, so it is
        // cleared here to keep one row's second row out of the next.
        std::memset(m_state->byFinishingOrder, 0, sizeof m_state->byFinishingOrder);
        // A count of zero means no entry of InsertSheetEntries is read as an insert sheet.
        m_state->InterSheetListData_PageListNum = 0;
    }

    // Switches a check on; everything Clear turned off stays off unless a row sets it.
    static void On(VALUE_RECORD& check) { check.wCurrent = 1; }
    static void Pick(ITEM_LIST* list, WORD value)
    {
        ASSERT_NE(list, nullptr);
        list->wCurrent = value;
    }

    // The record is first filled with 0xCC, so any byte the computation leaves unwritten shows up
    // as 204 instead of passing as a chance zero; every byte of the record is compared.
    Bytes PaperView()
    {
        PAPER_VIEW_STATE view;
        std::memset(&view, 0xCC, sizeof view);
        ComputePaperViewState(m_state, &view);
        return BytesOf(&view, sizeof view);
    }

    // The strip is 120 by 80 pixels; only the bytes before byFinishingOrder are returned, which
    // are the eight icon codes the rows list.
    Bytes Icons()
    {
        FINISHING_ICON_STATE icons;
        const RECT strip = {0, 0, 120, 80};
        ComputeFinishingIcons(m_state, &strip, &icons);
        return BytesOf(&icons, offsetof(FINISHING_ICON_STATE, byFinishingOrder));
    }

    // Computes the icons, checks the updated order was written back into the state, then lays out
    // the strip into m_layout so tests can read the second row's positions.
    Bytes Order()
    {
        FINISHING_ICON_STATE icons;
        const RECT strip = {0, 0, 120, 80};
        ComputeFinishingIcons(m_state, &strip, &icons);
        // The computation writes its cleaned order into the state, so the next call within a test
        // starts from it; the second-row test relies on this because it never calls Clear between
        // steps.
        EXPECT_EQ(0, std::memcmp(icons.byFinishingOrder, m_state->byFinishingOrder, 4)) << "the state keeps it";
        // Reset before each layout so a field left over from an earlier call cannot pass as this
        // call's result.
        m_layout = {};
        LayoutFinishingStrip(&icons, &m_layout);
        return BytesOf(icons.byFinishingOrder, 4);
    }

    // Runs each row from a cleared state, so a row's setup only needs the settings that differ
    // from the baseline.
    template <std::size_t N>
    void CheckRows(const RecordRow (&rows)[N], const std::function<Bytes()>& compute)
    {
        for (const RecordRow& row : rows) {
            Clear();
            row.setup(m_state);
            const Bytes got = compute();
            EXPECT_EQ(row.expected, got) << row.name << ": got " << Show(got);
        }
    }

    // Holds the strip layout of the latest Order call.
    FINISHING_STRIP_LAYOUT m_layout = {};
};

// Bytes: landscape, zoom, layout, duplex on, staple, punch edge, holes, margin on, margin mode, binding edge,
// duplex kind, duplex binding, page order, border, booklet on, booklet kind, booklet source, one per sheet.
TEST_F(PreviewStateTest, PaperViewStateFollowsTheGroupTurnAndBooklet)
{
    // Group 1 is switched by Layout_Check2 and group 2 by POD_Check; the rows show that checks
    // inside a group count only while its switch is on and that group 1 hides group 2.
    const auto group1 = [](UI_STATE* s) { s->Layout_Check2.wCurrent = 1; };
    const auto group2 = [](UI_STATE* s) { s->POD_Check.wCurrent = 1; };
    // Outside every group the record keeps its defaults rather than zeros: holes 2, margin mode 1,
    // duplex binding 4, booklet kind 1 and booklet source 1. For example, N-up 5 in group 1 sets
    // landscape to 1 and layout to 3, and because the sheet is now turned the booklet kind byte
    // follows it from 1 to 2.
    const RecordRow rows[] = {
        {"nothing, portrait", [](UI_STATE*) {}, {0, 0, 0, 0, 0, 0, 2, 0, 1, 0, 0, 4, 0, 0, 0, 1, 1, 0}},
        {"nothing, landscape: kind 1 reads 2",
         [](UI_STATE* s) { Pick(s->lpOrientation, kLandscape); },
         {1, 0, 0, 0, 0, 0, 2, 0, 1, 0, 0, 4, 0, 0, 0, 2, 1, 0}},
        {"checks of group 1 without its switch count for nothing",
         [](UI_STATE* s) { On(s->Nup_Check); Pick(s->lpLayout, 6); On(s->Staple_Check); Pick(s->lpStaple, 2); },
         {0, 0, 0, 0, 0, 0, 2, 0, 1, 0, 0, 4, 0, 0, 0, 1, 1, 0}},
        {"N-up 5 turns the sheet; order and border",
         [&](UI_STATE* s) { group1(s); On(s->Nup_Check); Pick(s->lpLayout, 5); Pick(s->lpOrder, 3);
                            Pick(s->lpBorder, 2); },
         {1, 0, 3, 0, 0, 0, 2, 0, 1, 0, 0, 4, 3, 2, 0, 2, 1, 0}},
        {"N-up 8 on landscape turns it back",
         [&](UI_STATE* s) { group1(s); On(s->Nup_Check); Pick(s->lpLayout, 8); Pick(s->lpOrientation, kLandscape); },
         {0, 0, 1, 0, 0, 0, 2, 0, 1, 0, 0, 4, 0, 0, 0, 1, 1, 0}},
        {"N-up 10 and foreign layout, order and border",
         [&](UI_STATE* s) { group1(s); On(s->Nup_Check); Pick(s->lpLayout, 10); Pick(s->lpOrder, 7);
                            Pick(s->lpBorder, 3); },
         {0, 0, 2, 0, 0, 0, 2, 0, 1, 0, 0, 4, 0, 0, 0, 1, 1, 0}},
        {"N-up 9 is a single page",
         [&](UI_STATE* s) { group1(s); On(s->Nup_Check); Pick(s->lpLayout, 9); Pick(s->lpOrder, 6); },
         {0, 0, 0, 0, 0, 0, 2, 0, 1, 0, 0, 4, 6, 0, 0, 1, 1, 0}},
        {"N-up wins over the booklet check",
         [&](UI_STATE* s) { group1(s); On(s->Nup_Check); Pick(s->lpLayout, 7); On(s->Booklet_Check); },
         {0, 0, 5, 0, 0, 0, 2, 0, 1, 0, 0, 4, 0, 0, 0, 1, 1, 0}},
        {"booklet kind 2, portrait: normalised to 1 before the booklet's turn",
         [&](UI_STATE* s) { group1(s); On(s->Booklet_Check); Pick(s->lpBooklet, 2); },
         {1, 0, 0, 0, 0, 0, 2, 0, 1, 0, 0, 4, 0, 0, 1, 1, 2, 0}},
        {"booklet kind 0, landscape: normalised to 2, then turned to portrait",
         [&](UI_STATE* s) { group1(s); On(s->Booklet_Check); Pick(s->lpBooklet, 0);
                            Pick(s->lpOrientation, kLandscape); },
         {0, 0, 0, 0, 0, 0, 2, 0, 1, 0, 0, 4, 0, 0, 1, 2, 2, 0}},
        {"engine booklet kind 0, portrait: no turn",
         [&](UI_STATE* s) { group1(s); On(s->EngBooklet_Check); Pick(s->lpEngBooklet, 0); },
         {0, 0, 0, 0, 0, 0, 2, 0, 1, 0, 0, 4, 0, 0, 1, 0, 1, 0}},
        {"engine booklet overrides the booklet check",
         [&](UI_STATE* s) { group1(s); On(s->Booklet_Check); Pick(s->lpBooklet, 0); On(s->EngBooklet_Check);
                            Pick(s->lpEngBooklet, 1); Pick(s->lpOrientation, kLandscape); },
         {1, 0, 0, 0, 0, 0, 2, 0, 1, 0, 0, 4, 0, 0, 1, 2, 1, 0}},
        {"foreign booklet kind: low byte, left as it is",
         [&](UI_STATE* s) { group1(s); On(s->Booklet_Check); Pick(s->lpBooklet, 0x1203); },
         {1, 0, 0, 0, 0, 0, 2, 0, 1, 0, 0, 4, 0, 0, 1, 3, 2, 0}},
        {"staple 3 makes the duplex short-edged; punch 2 with 4 holes; binding 3",
         [&](UI_STATE* s) { group1(s); On(s->Staple_Check); Pick(s->lpStaple, 3); On(s->Punch_Check);
                            Pick(s->lpPunch, 2); Pick(s->lpPunchHoles, 4); On(s->Duplex_Check);
                            Pick(s->lpDuplex, 3); },
         {0, 0, 0, 1, 2, 3, 4, 0, 1, 0, 2, 3, 0, 0, 0, 1, 1, 0}},
        {"punch 3 makes the duplex short-edged; foreign holes and binding",
         [&](UI_STATE* s) { group1(s); On(s->Staple_Check); Pick(s->lpStaple, 4); On(s->Punch_Check);
                            Pick(s->lpPunch, 3); Pick(s->lpPunchHoles, 7); On(s->Duplex_Check);
                            Pick(s->lpDuplex, 9); },
         {0, 0, 0, 1, 3, 2, 2, 0, 1, 0, 2, 4, 0, 0, 0, 1, 1, 0}},
        {"a staple left set while its check is off does not bend the duplex",
         [&](UI_STATE* s) { group1(s); Pick(s->lpStaple, 6); On(s->Duplex_Check); Pick(s->lpDuplex, 2); },
         {0, 0, 0, 1, 0, 0, 2, 0, 1, 0, 1, 4, 0, 0, 0, 1, 1, 0}},
        {"staple 6, punch 1, three holes",
         [&](UI_STATE* s) { group1(s); On(s->Staple_Check); Pick(s->lpStaple, 6); On(s->Punch_Check);
                            Pick(s->lpPunch, 1); Pick(s->lpPunchHoles, 3); },
         {0, 0, 0, 0, 4, 1, 3, 0, 1, 0, 0, 4, 0, 0, 0, 1, 1, 0}},
        {"binding margin: low byte of the mode, edge 3",
         [&](UI_STATE* s) { group1(s); On(s->BindMargin_Check); Pick(s->lpMarginMode, 0x0102);
                            Pick(s->lpBindMargin, 3); },
         {0, 0, 0, 0, 0, 0, 2, 1, 2, 3, 0, 4, 0, 0, 0, 1, 1, 0}},
        {"binding margin: a foreign edge is none",
         [&](UI_STATE* s) { group1(s); On(s->BindMargin_Check); Pick(s->lpMarginMode, 1); Pick(s->lpBindMargin, 5); },
         {0, 0, 0, 0, 0, 0, 2, 1, 1, 0, 0, 4, 0, 0, 0, 1, 1, 0}},
        {"group 2: N-up 6 and one per sheet shown",
         [&](UI_STATE* s) { group2(s); On(s->POD_Nup_Check); Pick(s->lpLayout, 6); Pick(s->lpOrder, 2);
                            Pick(s->lpBorder, 1); On(s->POD_OnePerSheet_Check); Pick(s->lpPOD_OnePerSheet, 1); },
         {1, 0, 12, 0, 0, 0, 2, 0, 1, 0, 0, 4, 2, 1, 0, 2, 1, 1}},
        {"group 2: one per sheet not shown, its booklet ignored",
         [&](UI_STATE* s) { group2(s); On(s->POD_OnePerSheet_Check); Pick(s->lpPOD_OnePerSheet, 2);
                            On(s->POD_Booklet_Check); Pick(s->lpPOD_Booklet, 0); },
         {1, 0, 8, 0, 0, 0, 2, 0, 1, 0, 0, 4, 0, 0, 0, 2, 1, 0}},
        {"group 2: booklet kind 2, landscape, no extra turn",
         [&](UI_STATE* s) { group2(s); On(s->POD_Booklet_Check); Pick(s->lpPOD_Booklet, 2);
                            Pick(s->lpOrientation, kLandscape); },
         {1, 0, 0, 0, 0, 0, 2, 0, 1, 0, 0, 4, 0, 0, 1, 2, 1, 0}},
        {"group 2: marks through its own checks",
         [&](UI_STATE* s) { group2(s); On(s->POD_Staple_Check); Pick(s->lpStaple, 5); On(s->POD_Punch_Check);
                            Pick(s->lpPunch, 3); On(s->POD_BindMargin_Check); Pick(s->lpMarginMode, 2);
                            Pick(s->lpBindMargin, 4); On(s->POD_Duplex_Check); Pick(s->lpDuplex, 3);
                            On(s->Staple_Check); Pick(s->lpOrder, 4); },
         {0, 0, 0, 1, 5, 2, 2, 1, 2, 4, 2, 3, 0, 0, 0, 1, 1, 0}},
        {"group 1 switched on hides group 2",
         [&](UI_STATE* s) { group1(s); group2(s); On(s->POD_Nup_Check); Pick(s->lpLayout, 6);
                            On(s->POD_Staple_Check); Pick(s->lpStaple, 2); },
         {0, 0, 0, 0, 0, 0, 2, 0, 1, 0, 0, 4, 0, 0, 0, 1, 1, 0}},
        {"enlarged", [](UI_STATE* s) { Pick(s->lpOutputPaper, kA4); s->Zoom.wCurrent = 141; },
         {0, 1, 0, 0, 0, 0, 2, 0, 1, 0, 0, 4, 0, 0, 0, 1, 1, 0}},
        {"reduced", [](UI_STATE* s) { Pick(s->lpOutputPaper, kA4); s->Zoom.wCurrent = 50; },
         {0, 2, 0, 0, 0, 0, 2, 0, 1, 0, 0, 4, 0, 0, 0, 1, 1, 0}},
        {"no zoom mark for the original's own paper", [](UI_STATE* s) { s->Zoom.wCurrent = 50; },
         {0, 0, 0, 0, 0, 0, 2, 0, 1, 0, 0, 4, 0, 0, 0, 1, 1, 0}},
    };
    // Each row's PaperView is taken after Clear and that row's setup.
    CheckRows(rows, [&] { return PaperView(); });
}

// Without a sheet the computation writes the same 18 bytes as the cleared sheet's "nothing,
// portrait" row, overwriting all of the 0xCC fill.
TEST(PaperViewStateNoSheet, ANullStateGivesTheRecordOfNoSettings)
{
    PAPER_VIEW_STATE view;
    std::memset(&view, 0xCC, sizeof view);
    ComputePaperViewState(nullptr, &view);
    EXPECT_EQ((Bytes{0, 0, 0, 0, 0, 0, 2, 0, 1, 0, 0, 4, 0, 0, 0, 1, 1, 0}), BytesOf(&view, sizeof view));
    // A null output record with a null state must simply return.
    ComputePaperViewState(nullptr, nullptr);
}

// Bytes: watermark, form overlay, cover and insert, output, transparency, image shift, chapter, centre finish.
TEST_F(PreviewStateTest, IconCodesFollowTheSettings)
{
    // The baseline codes are 0 for watermark, 1 for the form overlay, 0 for cover and insert, 7
    // for output and 3 for transparency. The transparency code becomes 1 or 2 only for the manual
    // tray with type 127 and interleaf 0 or 1, and becomes 0 for another paper type on that tray.
    // The centre finish code is the value minus one for 6 and 7, and 0 for 8.
    const RecordRow rows[] = {
        {"nothing", [](UI_STATE*) {}, {0, 1, 0, 7, 3, 0, 0, 0}},
        {"watermark, order 1", [](UI_STATE* s) { On(s->Watermark_Use); Pick(s->lpWatermarkOrder, 1); },
         {1, 1, 0, 7, 3, 0, 0, 0}},
        {"watermark, order 2", [](UI_STATE* s) { On(s->Watermark_Use); Pick(s->lpWatermarkOrder, 2); },
         {2, 1, 0, 7, 3, 0, 0, 0}},
        {"order without the watermark", [](UI_STATE* s) { Pick(s->lpWatermarkOrder, 2); }, {0, 1, 0, 7, 3, 0, 0, 0}},
        {"making a form", [](UI_STATE* s) { Pick(s->lpOverlay, 2); }, {0, 2, 0, 8, 3, 0, 0, 0}},
        {"printing over a form", [](UI_STATE* s) { Pick(s->lpOverlay, 3); }, {0, 3, 0, 7, 3, 0, 0, 0}},
        {"printing over a form, transparent",
         [](UI_STATE* s) { Pick(s->lpOverlay, 3); On(s->OverlayOrder_Check); }, {0, 4, 0, 7, 3, 0, 0, 0}},
        {"no form, transparent check left on", [](UI_STATE* s) { On(s->OverlayOrder_Check); },
         {0, 1, 0, 7, 3, 0, 0, 0}},
        {"foreign form mode", [](UI_STATE* s) { Pick(s->lpOverlay, 77); }, {0, 1, 0, 7, 3, 0, 0, 0}},
        {"manual tray, paper type 2",
         [](UI_STATE* s) { Pick(s->lpMediaSource, kManualTray); Pick(s->lpMediaType, 2); }, {0, 1, 0, 7, 0, 0, 0, 0}},
        {"transparencies with interleaf 0",
         [](UI_STATE* s) { Pick(s->lpMediaSource, kManualTray); Pick(s->lpMediaType, 127); Pick(s->lpOhpIntlvType, 0); },
         {0, 1, 0, 7, 1, 0, 0, 0}},
        {"transparencies with interleaf 1",
         [](UI_STATE* s) { Pick(s->lpMediaSource, kManualTray); Pick(s->lpMediaType, 127); Pick(s->lpOhpIntlvType, 1); },
         {0, 1, 0, 7, 2, 0, 0, 0}},
        {"transparencies with a foreign interleaf",
         [](UI_STATE* s) { Pick(s->lpMediaSource, kManualTray); Pick(s->lpMediaType, 127); Pick(s->lpOhpIntlvType, 9); },
         {0, 1, 0, 7, 3, 0, 0, 0}},
        {"transparencies from another tray",
         [](UI_STATE* s) { Pick(s->lpMediaSource, 1); Pick(s->lpMediaType, 127); Pick(s->lpOhpIntlvType, 0); },
         {0, 1, 0, 7, 3, 0, 0, 0}},
        {"image shift", [](UI_STATE* s) { On(s->POD_Check); On(s->ImageShift_Check); }, {0, 1, 0, 7, 3, 1, 0, 0}},
        {"image shift outside its group", [](UI_STATE* s) { On(s->ImageShift_Check); }, {0, 1, 0, 7, 3, 0, 0, 0}},
        {"chapter needs two sides or a booklet",
         [](UI_STATE* s) { On(s->POD_Check); On(s->Chapter_Check); }, {0, 1, 0, 7, 3, 0, 0, 0}},
        {"chapter, two-sided",
         [](UI_STATE* s) { On(s->POD_Check); On(s->Chapter_Check); On(s->POD_Duplex_Check); },
         {0, 1, 0, 7, 3, 0, 1, 0}},
        {"chapter, booklet",
         [](UI_STATE* s) { On(s->POD_Check); On(s->Chapter_Check); On(s->POD_Booklet_Check); },
         {0, 1, 0, 7, 3, 0, 1, 0}},
        {"centre finish of group 1, 6 reads 5",
         [](UI_STATE* s) { On(s->Layout_Check2); On(s->Set_CenterFinish_Check); Pick(s->lpCenterFinish, 6); },
         {0, 1, 0, 7, 3, 0, 0, 5}},
        {"centre finish of group 2, 7 reads 6",
         [](UI_STATE* s) { On(s->POD_Check); On(s->CenterFinish_Check); Pick(s->lpCenterFinish, 7); },
         {0, 1, 0, 7, 3, 0, 0, 6}},
        {"centre finish, foreign value",
         [](UI_STATE* s) { On(s->POD_Check); On(s->CenterFinish_Check); Pick(s->lpCenterFinish, 8); },
         {0, 1, 0, 7, 3, 0, 0, 0}},
        {"centre finish check outside its group",
         [](UI_STATE* s) { On(s->CenterFinish_Check); Pick(s->lpCenterFinish, 1); }, {0, 1, 0, 7, 3, 0, 0, 0}},
    };
    // Each row's Icons are taken after Clear and that row's setup.
    CheckRows(rows, [&] { return Icons(); });
}

// The cover-and-insert and output icons are drawn step by step, each over the one before.
TEST_F(PreviewStateTest, CoverAndOutputIconsAreDrawnInSteps)
{
    // Each list is the sequence of codes drawn one over the other, and only the last entry is the
    // icon the strip shows.
    struct Row {
        const char* name;
        Settings setup;
        Bytes cover;
        Bytes output;
    };
    // Two page numbers and the rest zero, handed to the page slot by the insert-cover rows.
    WORD pages[30] = {4, 9};
    const auto coverSlot = [&](UI_STATE* s) { SetPageSlot(&s->pagenumStr, 2, 3, pages); };
    // Two counted entries, types 1 and 5; the row with a count of 1 gives cover code 5 where this
    // one gives 6, so the second entry decides the code.
    const auto printedInsert = [](UI_STATE* s) {
        // An ASSERT inside a lambda returns only from the lambda, so a null entry list fails the
        // row without setting the count.
        ASSERT_NE(s->InsertSheetEntries, nullptr);
        s->InterSheetListData_PageListNum = 2;
        s->InsertSheetEntries[0].Type = 1;
        s->InsertSheetEntries[1].Type = 5;
    };
    const auto blankInsert = [](UI_STATE* s) {
        ASSERT_NE(s->InsertSheetEntries, nullptr);
        s->InterSheetListData_PageListNum = 1;
        s->InsertSheetEntries[0].Type = 1;
        s->InsertSheetEntries[1].Type = 5;      // beyond the count: not an insert sheet
    };
    // A row such as "back cover of another kind" shows the steps repeating: the back cover sheet
    // draws 9, the unmatched back cover kind repeats the code drawn so far, and then 4 is drawn
    // last, so the icon is 4.
    const Row rows[] = {
        {"nothing", [](UI_STATE*) {}, {4, 0}, {7, 7}},
        {"back cover sheet", [](UI_STATE* s) { On(s->BackCoverSheet_Check); }, {9, 4}, {7, 7}},
        {"back cover printed outside", [](UI_STATE* s) { On(s->Back_Check); Pick(s->lpBackCover, 3); }, {8, 4},
         {7, 7}},
        {"back cover of another kind repeats the code so far",
         [](UI_STATE* s) { On(s->BackCoverSheet_Check); On(s->Back_Check); Pick(s->lpBackCover, 1); }, {9, 9, 4},
         {7, 7}},
        {"insert cover sheets with pages in their slot",
         [&](UI_STATE* s) { On(s->InsertCoverSheet_Check); coverSlot(s); }, {12}, {7, 7}},
        {"insert cover sheets without pages", [](UI_STATE* s) { On(s->InsertCoverSheet_Check); }, {4}, {7, 7}},
        {"insert sheets, none printed", [&](UI_STATE* s) { On(s->InterSheet_Check); blankInsert(s); }, {5}, {7, 7}},
        {"insert sheets, one printed", [&](UI_STATE* s) { On(s->InterSheet_Check); printedInsert(s); }, {6},
         {7, 7}},
        {"insert sheets and cover sheets",
         [&](UI_STATE* s) { On(s->InterSheet_Check); On(s->InsertCoverSheet_Check); coverSlot(s); }, {10}, {7, 7}},
        {"insert sheets printed and cover sheets",
         [&](UI_STATE* s) { On(s->InterSheet_Check); On(s->InsertCoverSheet_Check); coverSlot(s);
                            printedInsert(s); },
         {11}, {7, 7}},
        {"front cover and front cover sheet",
         [](UI_STATE* s) { On(s->Front_Check); Pick(s->lpFrontCover, 2); On(s->FrontCoverSheet_Check); },
         {4, 2, 1}, {7, 7}},
        {"front cover of another kind", [](UI_STATE* s) { On(s->Front_Check); Pick(s->lpFrontCover, 9); },
         {4, 4}, {7, 7}},
        {"making a form says only that", [](UI_STATE* s) { Pick(s->lpOverlay, 2); On(s->Password_Check); }, {4, 0},
         {8}},
        {"password", [](UI_STATE* s) { On(s->Password_Check); }, {4, 0}, {7, 4}},
        {"tandem", [](UI_STATE* s) { On(s->POD_Check); On(s->TandemMode_Check); }, {4, 0}, {10, 7, 7}},
        {"tandem outside its group", [](UI_STATE* s) { On(s->TandemMode_Check); }, {4, 0}, {7, 7}},
        {"combined, type 1",
         [](UI_STATE* s) { On(s->POD_Check); On(s->JobComb_Check); Pick(s->lpJobCombType, 1);
                           Pick(s->lpJobModeSpl, 1); },
         {4, 0}, {2, 6}},
        {"combined, type 2",
         [](UI_STATE* s) { On(s->POD_Check); On(s->JobComb_Check); Pick(s->lpJobCombType, 2); Pick(s->lpJobMode, 1);
                           Pick(s->lpJobModeSpl, 0); },
         {4, 0}, {2, 6}},
        {"job combination of another mode",
         [](UI_STATE* s) { On(s->POD_Check); On(s->JobComb_Check); Pick(s->lpJobCombType, 2); Pick(s->lpJobMode, 0);
                           Pick(s->lpJobModeSpl, 1); },
         {4, 0}, {7, 6}},
        {"job combination outside its group", [](UI_STATE* s) { On(s->JobComb_Check); }, {4, 0}, {7}},
        {"wait and password", [](UI_STATE* s) { On(s->POD_Check); On(s->WaitMode_Check); On(s->Password_Check); },
         {4, 0}, {7, 5, 4}},
    };
    // Both collectors fill the same buffer in turn, and their returned counts bound what is
    // compared; every row lists at least one step, so back() is defined.
    for (const Row& row : rows) {
        Clear();
        row.setup(m_state);
        // Sized to the most steps a collector may write, and zeroed so entries past the count stay
        // harmless.
        BYTE codes[kMaxIconSteps] = {};
        const UINT cover = CollectCoverInsertCodes(m_state, codes);
        EXPECT_EQ(row.cover, Bytes(codes, codes + cover)) << row.name;
        const UINT output = CollectOutputCodes(m_state, codes);
        EXPECT_EQ(row.output, Bytes(codes, codes + output)) << row.name;
        // The strip record must agree with the collectors: byte 2 is the last cover step and byte
        // 3 the last output step.
        const Bytes icons = Icons();
        EXPECT_EQ(row.cover.back(), icons[2]) << row.name << ": the icon's code is the last step";
        EXPECT_EQ(row.output.back(), icons[3]) << row.name;
    }
    // With no state both collectors report no steps.
    BYTE codes[kMaxIconSteps] = {};
    EXPECT_EQ(0u, CollectCoverInsertCodes(nullptr, codes));
    EXPECT_EQ(0u, CollectOutputCodes(nullptr, codes));
}

// Four places hold icon numbers 1 to 4 in the order they were switched on, with 0 for a free
// place.
TEST(IconOrder, IconsTakeTheFirstFreePlaceAndLeaveNoGap)
{
    struct Row {
        const char* name;
        std::array<BYTE, 4> before;
        UINT shown;                 // bit icon-1
        std::array<BYTE, 4> after;
    };
    // The rules shown by the rows: icons still shown keep their relative order and close up,
    // foreign bytes and repeats are dropped, and newly shown icons go last in rising number. For
    // example, {7, 3, 3, 0} with all four shown keeps 3 once, drops 7, then adds 1, 2 and 4,
    // giving {3, 1, 2, 4}.
    const Row rows[] = {
        {"first icon on", {0, 0, 0, 0}, 0b0010, {2, 0, 0, 0}},
        {"second icon after it", {2, 0, 0, 0}, 0b0110, {2, 3, 0, 0}},
        {"first icon off: the second moves up", {2, 3, 0, 0}, 0b0100, {3, 0, 0, 0}},
        {"a lower icon switched on goes last", {3, 0, 0, 0}, 0b0101, {3, 1, 0, 0}},
        {"all four stay as they are", {4, 2, 1, 3}, 0b1111, {4, 2, 1, 3}},
        {"two off in the middle", {4, 2, 1, 3}, 0b1100, {4, 3, 0, 0}},
        {"one off, one on in the same pass", {2, 0, 0, 0}, 0b0001, {1, 0, 0, 0}},
        {"all off", {1, 2, 3, 4}, 0, {0, 0, 0, 0}},
        {"foreign bytes are dropped", {9, 2, 0xFF, 5}, 0b0010, {2, 0, 0, 0}},
        {"a repeated icon counts once", {2, 2, 2, 2}, 0b1010, {2, 4, 0, 0}},
        {"repeats and strangers, then new icons", {7, 3, 3, 0}, 0b1111, {3, 1, 2, 4}},
        {"a free place between icons closes", {2, 0, 3, 0}, 0b0110, {2, 3, 0, 0}},
    };
    // Each row starts from its own order array, so no row depends on another.
    for (const Row& row : rows) {
        BYTE order[kFinishingOrderPlaces];
        std::memcpy(order, row.before.data(), sizeof order);
        // The order is updated in place from the bit mask of icons shown.
        UpdateIconOrder(order, row.shown);
        EXPECT_EQ(Bytes(row.after.begin(), row.after.end()), Bytes(order, order + 4)) << row.name;
    }
}

// With a strip 120 pixels wide the second row's places stand at 3, 32, 61 and 90.
TEST_F(PreviewStateTest, SecondRowFollowsTheOrderIconsWereSwitchedOn)
{
    // Image shift counts only inside group 2, so POD_Check is switched on first.
    On(m_state->POD_Check);
    On(m_state->ImageShift_Check);
    // One icon shown takes the first place, drawn at x 3 and y 44 in the second row.
    EXPECT_EQ((Bytes{2, 0, 0, 0}), Order());
    EXPECT_EQ(3, m_layout.ptSecondRow[kIconImageShift - 1].x);
    EXPECT_EQ(44, m_layout.ptSecondRow[kIconImageShift - 1].y);

    // Chapter needs two sides or a booklet; the duplex check gives it, so chapter takes the second
    // place at x 32.
    On(m_state->Chapter_Check);
    On(m_state->POD_Duplex_Check);
    EXPECT_EQ((Bytes{2, 3, 0, 0}), Order());
    EXPECT_EQ(3, m_layout.ptSecondRow[kIconImageShift - 1].x);
    EXPECT_EQ(32, m_layout.ptSecondRow[kIconChapter - 1].x);

    // With image shift off chapter moves up to the first place and image shift is no longer drawn.
    m_state->ImageShift_Check.wCurrent = 0;
    EXPECT_EQ((Bytes{3, 0, 0, 0}), Order());
    EXPECT_EQ(3, m_layout.ptSecondRow[kIconChapter - 1].x);
    EXPECT_EQ(0, m_layout.bSecondRowShown[kIconImageShift - 1]);

    // Transparency (1) and centre finish (4) come on in the same pass, so they follow chapter in
    // rising number: {3, 1, 4, 0}, drawn at 32 and 61.
    Pick(m_state->lpMediaSource, kManualTray);
    Pick(m_state->lpMediaType, 127);
    Pick(m_state->lpOhpIntlvType, 0);
    On(m_state->CenterFinish_Check);
    Pick(m_state->lpCenterFinish, 2);
    EXPECT_EQ((Bytes{3, 1, 4, 0}), Order());
    EXPECT_EQ(32, m_layout.ptSecondRow[kIconTransparency - 1].x);
    EXPECT_EQ(61, m_layout.ptSecondRow[kIconCentreFinish - 1].x);

    // The first row uses the same four columns: cover and insert at 3, form overlay at 32,
    // watermark at 61 and output at 90.
    EXPECT_EQ(61, m_layout.ptWatermark.x);
    EXPECT_EQ(2, m_layout.ptWatermark.y);
    EXPECT_EQ(32, m_layout.ptFormOverlay.x);
    EXPECT_EQ(3, m_layout.ptCoverInsert.x);
    EXPECT_EQ(3, m_layout.ptCoverInsert.y);
    EXPECT_EQ(90, m_layout.ptOutput.x);
}

TEST_F(PreviewStateTest, AForeignStoredOrderIsCleanedBeforeUse)
{
    // A foreign byte, a repeat and centre finish, which is not shown here.
    const BYTE stored[4] = {0xEE, 3, 3, 4};
    std::memcpy(m_state->byFinishingOrder, stored, sizeof stored);
    On(m_state->POD_Check);
    On(m_state->Chapter_Check);
    On(m_state->POD_Booklet_Check);
    // Only chapter, shown through the booklet, is left: 0xEE and the repeated 3 are dropped and 4
    // goes because centre finish is off.
    EXPECT_EQ((Bytes{3, 0, 0, 0}), Order());
    EXPECT_EQ(3, m_layout.ptSecondRow[kIconChapter - 1].x);
    // Only chapter's place is marked as shown.
    for (UINT i = 0; i < kFinishingOrderPlaces; ++i)
        EXPECT_EQ(i == kIconChapter - 1 ? 1 : 0, m_layout.bSecondRowShown[i]) << i;

    // A record handed to the layout with foreign places shows only the icons it names once.
    FINISHING_ICON_STATE icons = {};
    icons.bTransparency = 0;
    icons.bImageShift = 1;
    const BYTE foreign[4] = {200, 1, 1, 2};
    std::memcpy(icons.byFinishingOrder, foreign, sizeof foreign);
    icons.rcFinishingStrip = {0, 0, 120, 80};
    FINISHING_STRIP_LAYOUT layout = {};
    LayoutFinishingStrip(&icons, &layout);
    // The layout does not clean the order itself: each icon sits at the index of its first
    // appearance, so transparency, first at index 1, lands at 32 even with its code 0, and image
    // shift, at index 3, lands at 90.
    EXPECT_EQ(32, layout.ptSecondRow[kIconTransparency - 1].x);
    EXPECT_EQ(90, layout.ptSecondRow[kIconImageShift - 1].x);
    EXPECT_EQ(0, layout.bSecondRowShown[kIconChapter - 1]);
}

// The frame is the item inset by 2 on each side, and the paper area and text band start 2 further
// in. With the first item, 0 to 138 across gives a frame from 2 to 136, and the text band's 33
// pixels from 4 to 37 split into cells 11 high, at 4, 15 and 26. With the second, the 21-pixel
// band from 24 to 45 splits into cells 7 high.
TEST_F(PreviewStateTest, PaperViewGeometry)
{
    struct Row {
        RECT item;
        std::vector<RECT> rects;    // frame, paper area, lower band, text band, four cells, zoom, copies
        POINT centre;
    };
    const Row rows[] = {
        // Three lines of a third of the lower band's height each: the names (the original's ending where the
        // sign between them stands), the original's size across the band, the output's size and the zoom in
        // the right third. The third line reaches into the paper area, above the sheet.
        {{0, 0, 138, 147},
         {{2, 2, 136, 145}, {4, 26, 136, 112}, {4, 112, 136, 145}, {4, 4, 136, 37}, {4, 4, 64, 15}, {4, 15, 136, 26},
          {70, 4, 136, 15}, {4, 26, 90, 37}, {90, 26, 136, 37}, {101, 125, 136, 136}},
         {70, 87}},
        {{10, 20, 110, 120},
         {{12, 22, 108, 118}, {14, 38, 108, 95}, {14, 95, 108, 118}, {14, 24, 108, 45}, {14, 24, 55, 31},
          {14, 31, 108, 38}, {61, 24, 108, 31}, {14, 38, 74, 45}, {74, 38, 108, 45}, {82, 112, 108, 119}},
         {61, 84}},
    };
    // Rectangles are compared as text so a mismatch prints all four edges.
    const auto show = [](const RECT& r) {
        return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
               std::to_string(r.bottom);
    };
    for (const Row& row : rows) {
        PAPER_VIEW_LAYOUT layout = {};
        LayoutPaperView(&row.item, &layout, m_state);
        const RECT got[] = {layout.rcFrame,        layout.rcPaperArea,    layout.rcLowerBand, layout.rcTextBand,
                            layout.rcOriginalName, layout.rcOriginalSize, layout.rcOutputName, layout.rcOutputSize,
                            layout.rcZoomText,     layout.rcCopiesText};
        // The rectangles are checked in the order their comment lists, and the message names the
        // index and the item.
        for (std::size_t i = 0; i < row.rects.size(); ++i)
            EXPECT_EQ(show(row.rects[i]), show(got[i])) << "rectangle " << i << " of " << show(row.item);
        EXPECT_EQ(row.centre.x, layout.ptPaperCentre.x);
        EXPECT_EQ(row.centre.y, layout.ptPaperCentre.y);

        // What the invalidation reads later.
        const RECT kept[] = {m_state->rcPreviewFrame, m_state->rcPaperArea, m_state->rcPaperTexts,
                             m_state->rcZoomText, m_state->rcCopiesText};
        EXPECT_EQ(show(layout.rcFrame), show(kept[0]));
        EXPECT_EQ(show(layout.rcPaperArea), show(kept[1]));
        EXPECT_EQ(show(layout.rcTextBand), show(kept[2]));
        EXPECT_EQ(show(layout.rcZoomText), show(kept[3]));
        EXPECT_EQ(show(layout.rcCopiesText), show(kept[4]));
        // The paper centre kept in the state must agree with the layout's; only its y is checked.
        const POINT centre = m_state->ptPaperCentre;
        EXPECT_EQ(row.centre.y, centre.y);
    }
    // A null item and a null layout must simply return.
    LayoutPaperView(nullptr, nullptr, m_state);
}

TEST_F(PreviewStateTest, MachineViewGeometryAndLanguageLabel)
{
    struct Row {
        RECT item;
        WORD control;
        POINT centre;
    };
    // The centre's x is half the item's width, rounded down: 138 gives 69 and 165 gives 82; its y
    // depends on the item's height.
    const Row rows[] = {
        {{0, 0, 138, 147}, kIdPreview, {69, 87}},
        {{0, 0, 138, 100}, kIdPreview, {69, 50}},
        {{0, 0, 165, 130}, kIdMachinePreview, {82, 84}},
        {{0, 0, 165, 110}, kIdMachinePreview, {82, 60}},
    };
    for (const Row& row : rows) {
        MACHINE_VIEW_LAYOUT layout = {};
        // The 6 is the label's length in characters, which at 7 pixels each puts the label 42
        // pixels left of the view's right edge.
        LayoutMachineView(&row.item, row.control, 6, &layout, m_state);
        EXPECT_EQ(row.centre.x, layout.ptCentre.x) << row.item.bottom;
        EXPECT_EQ(row.centre.y, layout.ptCentre.y) << row.item.bottom;
        // The engine name stays at 5, 4 whatever the item's size.
        EXPECT_EQ(5, layout.ptEngineName.x);
        EXPECT_EQ(4, layout.ptEngineName.y);
        EXPECT_EQ(row.item.right - 2 - 42, layout.ptLanguage.x) << "7 pixels a character from the right";
        EXPECT_EQ(4, layout.ptLanguage.y);
        const POINT centre = m_state->ptMachineCentre;
        EXPECT_EQ(row.centre.y, centre.y);
        // The machine view's right edge keeps the same 2-pixel inset as the item.
        const RECT view = m_state->rcMachineView;
        EXPECT_EQ(row.item.right - 2, view.right);
    }

    // Type 0 has no label, and the getter returns null; types 1 and 3 name their languages.
    Pick(m_state->lpPDLType, 0);
    EXPECT_EQ(nullptr, GetPrinterLanguageLabel(m_state));
    Pick(m_state->lpPDLType, 1);
    EXPECT_EQ(u"PCL 5e", Text(GetPrinterLanguageLabel(m_state)));
    Pick(m_state->lpPDLType, 3);
    EXPECT_EQ(u"PCL XL", Text(GetPrinterLanguageLabel(m_state)));
}

// Measures with a memory DC compatible with the screen, using its default font; Width and
// FitTextWithEllipsis share that DC, so their widths agree.
class FitTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without a DC no width means anything, so set-up stops the test here.
        m_hdc = CreateCompatibleDC(nullptr);
        ASSERT_NE(m_hdc, nullptr);
    }
    void TearDown() override { DeleteDC(m_hdc); }

    // Pixel width of the text in the DC's current font, used to size cells exactly around an
    // expected result.
    LONG Width(const std::u16string& text)
    {
        SIZE size = {};
        GetTextExtentPoint32W(m_hdc, text.c_str(), static_cast<int>(text.size()), &size);
        return size.cx;
    }

    // The text is cut in place inside a zero-filled buffer of 32 characters; it is copied without
    // its terminator and relies on that fill, so texts must stay shorter than 32.
    std::u16string Fit(const std::u16string& text, LONG cellWidth)
    {
        WCHAR buffer[32] = {};
        std::memcpy(buffer, text.c_str(), text.size() * sizeof(WCHAR));
        // The cell starts at x 10, so the expected cuts hold only if the cell's width is taken as
        // right minus left.
        const RECT cell = {10, 0, 10 + cellWidth, 12};
        FitTextWithEllipsis(m_hdc, buffer, &cell);
        return buffer;
    }

    HDC m_hdc = nullptr;
};

TEST_F(FitTextTest, LongNamesEndInTwoDotsAndNarrowCellsAreLeftAlone)
{
    // Seventeen characters, long enough to need several passes.
    const std::u16string name = u"Letter Extra Size";
    // A cell that holds exactly `fits` (plus the 5 pixels it keeps free and one more) cuts the name to it.
    struct Row {
        const char* what;
        std::u16string fits;
    };
    const Row cuts[] = {
        {"first pass: same length, last two characters dots", u"Letter Extra Si.."},
        {"several passes", u"Letter E.."},
        {"down to four characters", u"Le.."},
    };
    // The first cut keeps all 17 characters and turns the last two into dots; later passes shorten
    // the text until it fits, as with "Letter E.." at 10 characters.
    for (const Row& row : cuts)
        EXPECT_EQ(row.fits, Fit(name, Width(row.fits) + 1 + 5)) << row.what;

    // Cells too narrow for the dots: the text stops at four characters and the loop still ends.
    EXPECT_EQ(u"Le..", Fit(name, 6));
    // A cell that holds "Le.." with its 5 free pixels and no more gives the same four characters.
    EXPECT_EQ(u"Le..", Fit(name, Width(u"Le..") + 5));

    struct Same {
        const char* what;
        std::u16string text;
        LONG cell;
    };
    // Cells of 5 pixels or less, inverted cells, texts that fit with their 5 free pixels, empty
    // texts and texts of three characters are all left as they were.
    const Same unchanged[] = {
        {"a cell of 5 pixels", name, 5},
        {"a cell of 4 pixels", name, 4},
        {"an inverted cell", name, -30},
        {"a name that fits exactly", name, Width(name) + 5},
        {"an empty name", u"", 6},
        {"three characters only get measured", u"ABC", 6},
    };
    for (const Same& row : unchanged)
        EXPECT_EQ(row.text, Fit(row.text, row.cell)) << row.what;

    // A null cell leaves the text untouched, and a null text with a null cell must simply return.
    WCHAR text[] = u"Legal";
    FitTextWithEllipsis(m_hdc, text, nullptr);
    FitTextWithEllipsis(m_hdc, nullptr, nullptr);
    EXPECT_EQ(u"Legal", std::u16string(text));
}
