// interleaf_dialog_test.cpp - the transparency-interleaf dialog as a user drives it on a built sheet's working
// state, and where its picture's bitmaps go.
#include "ui/pages/insert/interleaf_dialog.h"

#include "ui/core/change_dispatch.h"
#include "ui/pages/insert/interleaf_bitmaps.h"
#include "ui/pages/scripted_dialog_fixture.h"

namespace {

struct InterleafView {
    bool blank = false;
    bool printed = false;
    std::vector<std::string> trays;
    std::string tray;
};

InterleafView Look(HWND dialog)
{
    InterleafView view;
    view.blank = IsDlgButtonChecked(dialog, kIdBlankInterleave) == BST_CHECKED;
    view.printed = IsDlgButtonChecked(dialog, kIdPrintedInterleave) == BST_CHECKED;
    view.trays = ComboItems(dialog, kIdInterleaveTray);
    view.tray = ComboSelection(dialog, kIdInterleaveTray);
    return view;
}

} // namespace

class InterleafDialog : public ScriptedDialogTest<InterleafView, Look, kInterleafDialog> {
protected:
    void SetUp() override
    {
        ScriptedDialogTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NE(m_state->lpOhpIntlvType, nullptr);
        ASSERT_NE(m_state->lpOIPaperTray, nullptr);
        ASSERT_GE(WORD{ m_state->lpOIPaperTray->wCount }, 2);
        m_firstTray = Entry(m_state->lpOIPaperTray, 0);
        m_secondTray = Entry(m_state->lpOIPaperTray, 1);
        Settings(kBlankInterleaves, m_firstTray.wValue);
    }

    void Settings(WORD type, WORD tray)
    {
        m_state->lpOhpIntlvType->wCurrent = type;
        m_state->lpOIPaperTray->wCurrent = tray;
    }
    WORD Type() const { return m_state->lpOhpIntlvType->wCurrent; }
    WORD Tray() const { return m_state->lpOIPaperTray->wCurrent; }

    INT_PTR Open(const std::string& steps) { return ScriptedDialogTest::Open(OhpInterleafDlgProc, steps); }

    ITEM_LIST_ENTRY m_firstTray = {};
    ITEM_LIST_ENTRY m_secondTray = {};
};

TEST_F(InterleafDialog, TheRadiosShowAndSetBlankOrPrintedInterleaves)
{
    struct Case {
        WORD before;
        const char* steps;
        bool blankShown;
        WORD after;
    };
    const Case cases[] = {
        { kBlankInterleaves,   "  click 2022\n", true,  kPrintedInterleaves },
        { kPrintedInterleaves, "  click 2021\n", false, kBlankInterleaves   },
        { kPrintedInterleaves, "  click 2022\n", false, kPrintedInterleaves },   // the radio already on
        { kBlankInterleaves,   "",               true,  kBlankInterleaves   },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        Settings(c.before, m_firstTray.wValue);
        EXPECT_EQ(Open(std::string(c.steps) + "  click 1\n"), IDOK);
        EXPECT_EQ(m_opened.blank, c.blankShown);
        EXPECT_EQ(m_opened.printed, !c.blankShown);
        EXPECT_EQ(m_left.printed, c.after == kPrintedInterleaves);
        EXPECT_EQ(Type(), c.after);
        EXPECT_EQ(Tray(), m_firstTray.wValue);
        EXPECT_TRUE(ShownBoxes().empty()) << "the dialog's changes pass no rule";
    }
}

TEST_F(InterleafDialog, TheTrayListShowsTheTrayAndTakesTheOneChosen)
{
    EXPECT_EQ(Open("  pick 2024 \"" + host::ToUtf8(m_secondTray.szName) + "\"\n  click 1\n"), IDOK);
    EXPECT_EQ(m_opened.tray, host::ToUtf8(m_firstTray.szName));
    EXPECT_EQ(m_left.tray, host::ToUtf8(m_secondTray.szName));
    EXPECT_EQ(Tray(), m_secondTray.wValue);
    EXPECT_EQ(Type(), kBlankInterleaves);
}

TEST_F(InterleafDialog, CancelPutsBackTheTypeAndTheTray)
{
    EXPECT_EQ(Open("  click 2022\n  pick 2024 \"" + host::ToUtf8(m_secondTray.szName) + "\"\n  click 2\n"),
              IDCANCEL);
    EXPECT_TRUE(m_left.printed);
    EXPECT_EQ(m_left.tray, host::ToUtf8(m_secondTray.szName));
    EXPECT_EQ(Type(), kBlankInterleaves);
    EXPECT_EQ(Tray(), m_firstTray.wValue);
}

TEST_F(InterleafDialog, TheEnginesChangesOfItsItemsShowInTheOpenDialog)
{
    InterleafView changed;
    m_onShown = [this, &changed](HWND window) {
        Settings(kPrintedInterleaves, m_secondTray.wValue);
        ItemChanged(window, kIdPrintedInterleave, kPrintedInterleaves);
        ItemChanged(window, kIdInterleaveTray, m_secondTray.wValue);
        changed = Look(window);
        ItemChanged(nullptr, kIdInterleaveTray, m_secondTray.wValue);   // no dialog there: nothing happens
    };
    EXPECT_EQ(Open("  click 2\n"), IDCANCEL);
    EXPECT_TRUE(changed.printed);
    EXPECT_FALSE(changed.blank);
    EXPECT_EQ(changed.tray, host::ToUtf8(m_secondTray.szName));
    EXPECT_EQ(Type(), kBlankInterleaves);
}

TEST_F(InterleafDialog, WithoutItsContextTheDialogEndsAtOnceChangingNothing)
{
    host::InjectFault(host::Fault::GlobalAlloc, 1);
    EXPECT_EQ(Open(""), IDCANCEL);
    host::ClearFaults();
    EXPECT_EQ(Type(), kBlankInterleaves);
    EXPECT_EQ(Tray(), m_firstTray.wValue);
}

TEST(InterleafPicture, TheInterleafOfTheTypeLiesUnderTheTransparency)
{
    struct Case {
        WORD type;
        UINT interleaf;
    };
    const Case cases[] = {
        { kBlankInterleaves,   kInterleafBlank   },
        { kPrintedInterleaves, kInterleafPrinted },
        { 2,                   0                 },   // from a foreign devmode: no interleaf to show
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        INTERLEAF_PICTURE_STEP steps[2] = {};
        PlanInterleafPicture(c.type, steps);
        EXPECT_EQ(steps[0].bitmapId, c.interleaf);
        EXPECT_EQ(steps[0].ptOffset.x, 20);
        EXPECT_EQ(steps[0].ptOffset.y, 11);
        EXPECT_EQ(steps[0].rop, static_cast<DWORD>(SRCCOPY));
        EXPECT_EQ(steps[1].bitmapId, kInterleafTransparency);
        EXPECT_EQ(steps[1].ptOffset.x, 11);
        EXPECT_EQ(steps[1].ptOffset.y, 17);
        EXPECT_EQ(steps[1].rop, static_cast<DWORD>(SRCAND));
    }
}
