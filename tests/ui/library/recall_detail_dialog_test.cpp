// recall_detail_dialog_test.cpp - the recall detail dialog as a user drives it: the check boxes it shows for the
// sheet's recall options, OK writing the choice back (Cancel leaving it), select all and the defaults, the
// custom sizes a sheet may not take back, and a sheet that may not be edited.
#include "ui/library/recall_detail_dialog.h"

#include "ui/library/library_fixture.h"
#include "ui/library/recall_options.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

// The five boxes in the order the dialog shows them.
constexpr WORD kBoxes[] = {kIdRecallOriginalSize, kIdRecallCustomSizes, kIdRecallFormFiles, kIdRecallInsertLists,
                           kIdRecallWatermarks};

class RecallDetailDialog : public LibraryTest {
protected:
    INT_PTR Open(const std::string& steps) { return RunDialog(kRecallDetailDialog, RecallOptionsDlgProc, steps); }

    // The sheet's options as a recall reads them, in the block's order.
    std::array<int, kRecallFlagCount> Flags() const
    {
        BYTE flags[kRecallFlagCount];
        GetRecallOptionValues(m_state, flags);
        std::array<int, kRecallFlagCount> out = {};
        for (UINT i = 0; i < kRecallFlagCount; ++i)
            out[i] = flags[i];
        return out;
    }

    // What the boxes showed as the dialog was shown, "1" checked, "0" not, "-" disabled.
    std::string m_boxes;
    void WatchBoxes()
    {
        m_shown["dialog 2540"] = [this](HWND dialog) {
            m_boxes.clear();
            for (WORD box : kBoxes)
                m_boxes += !Enabled(dialog, box) ? '-' : IsDlgButtonChecked(dialog, box) == BST_CHECKED ? '1' : '0';
        };
    }
};

TEST_F(RecallDetailDialog, ShowsTheSheetsOptionsAndOnlyOkWritesTheChoice)
{
    WatchBoxes();
    const std::array<int, kRecallFlagCount> defaults = {0, 1, 1, 1, 0, 1, 1};
    ASSERT_EQ(Flags(), defaults);

    EXPECT_EQ(Open("  check 2542\n  uncheck 2545\n  click 2\n"), IDCANCEL);
    EXPECT_EQ(m_boxes, "01111") << "original size off; custom sizes, forms, insert lists, watermarks on";
    EXPECT_EQ(Flags(), defaults) << "Cancel leaves the sheet's options";

    EXPECT_EQ(Open("  check 2542\n  uncheck 2545\n  uncheck 2544\n  click 1\n"), IDOK);
    const std::array<int, kRecallFlagCount> chosen = {1, 1, 1, 0, 0, 1, 0};
    EXPECT_EQ(Flags(), chosen);
    EXPECT_EQ(WORD{m_state->RecallOptionSlots[2].wCurrent}, 0) << "the insert lists' slot is the third";
    EXPECT_EQ(WORD{m_state->RecallOptionSlots[5].wCurrent}, 0) << "the form files' slot is the sixth";

    EXPECT_EQ(Open("  click 1\n"), IDOK);
    EXPECT_EQ(m_boxes, "11001") << "the dialog shows what the sheet now holds";
}

TEST_F(RecallDetailDialog, SelectAllTakesEveryOptionAndTheDefaultsComeFromTheSlots)
{
    EXPECT_EQ(Open("  click 2549\n  click 1\n"), IDOK);
    const std::array<int, kRecallFlagCount> all = {1, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(Flags(), all) << "also the two options without a box";

    // The defaults are the slots' own: a sheet whose insert-list slot defaults to off gets it off.
    RECALL_OPTION_SLOT slot = m_state->RecallOptionSlots[2];
    slot.wDefault = 0;
    m_state->RecallOptionSlots[2] = slot;
    EXPECT_EQ(Open("  click 2550\n  click 1\n"), IDOK);
    const std::array<int, kRecallFlagCount> defaults = {0, 1, 1, 0, 0, 1, 1};
    EXPECT_EQ(Flags(), defaults);

    RECALL_OPTIONS* pBlock = NewLibraryFlags();
    ASSERT_NE(pBlock, nullptr);
    const std::array<BYTE, kRecallFlagCount> fresh = {0, 1, 1, 1, 0, 1, 1};
    EXPECT_EQ(std::to_array(pBlock->Flags), fresh) << "a new block before it is filled";
    FreeLibraryFlags(pBlock);
}

TEST_F(RecallDetailDialog, CustomSizesTheSheetMayNotChangeAreNeverOfferedNorRecalled)
{
    WatchBoxes();
    struct Case {
        const char* name;
        DWORD hostFlag;
        bool registryFails;
    };
    const Case cases[] = {
        {"sizes locked by the host", 1, false},
        {"printer data that cannot be written", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InitRecallOptionSlots(m_state);
        m_state->HostFlag = c.hostFlag;
        if (c.registryFails)
            host::InjectFault(host::Fault::RegistryWrite, 1);
        EXPECT_EQ(Open("  click 2549\n  click 1\n"), IDOK);
        EXPECT_EQ(m_boxes, "0-111") << "the custom sizes' box unchecked and disabled";
        RECALL_OPTIONS block = {};
        if (c.registryFails)
            host::InjectFault(host::Fault::RegistryWrite, 1);
        ReadRecallOptions(&block, m_state);
        EXPECT_EQ(block.Flags[kRecallCustomSizes], 0) << "select all chose them, the recall leaves them";
        EXPECT_EQ(block.Flags[kRecallOriginalSize], 1);
        host::ClearFaults();
        m_state->HostFlag = 0;
    }
}

TEST_F(RecallDetailDialog, ASheetThatMayNotBeEditedShowsTheChoiceDisabled)
{
    m_state->MayEdit = 0;
    bool okEnabled = false;
    bool groupEnabled = true;
    m_shown["dialog 2540"] = [&](HWND dialog) {
        okEnabled = Enabled(dialog, IDOK) && Enabled(dialog, IDCANCEL);
        groupEnabled = Enabled(dialog, kIdRecallDetailGroup) || Enabled(dialog, kIdRecallSelectAll) ||
                       Enabled(dialog, kIdRecallDefaults);
        for (WORD box : kBoxes)
            groupEnabled = groupEnabled || Enabled(dialog, box);
    };
    EXPECT_EQ(Open("  click 1\n"), IDOK);
    EXPECT_TRUE(okEnabled);
    EXPECT_FALSE(groupEnabled);
}

} // namespace
