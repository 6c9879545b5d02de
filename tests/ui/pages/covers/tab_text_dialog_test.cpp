// tab_text_dialog_test.cpp - the tab text details dialog as a user drives it on a built sheet's working state,
// opened for an index sheet with a tab text: the lists and the face found, the size typed, filtered and
// checked, the defaults, Cancel, and the picture following the choices.
#include "ui/pages/covers/tab_text_dialog.h"

#include "settings/strings/text_copy.h"
#include "ui/core/rules/change_dispatch.h"
#include "ui/pages/common/truetype_fonts.h"
#include "ui/pages/covers/insert_sheet_edit.h"
#include "ui/pages/covers/insert_sheet_pictures.h"
#include "ui/pages/scripted_dialog_fixture.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// Drives the tab text details dialog through scripted steps (pick, type, paste, click and
// message-box answers) against a built sheet's working state, and checks both what it shows and
// what it stores. Look reads the five controls into a TabTextView. The tests compare views taken
// as the dialog opens or is left with the state's lists, face name and size. SetUp puts the state
// where the insert-sheet dialog opens this one: index paper on, a tab text, the insert-sheet
// dialog current, and a look of ＭＳ 明朝 at 12. Clicking 1 and 2 presses OK and Cancel.
struct TabTextView {
    std::string direction;
    std::string position;
    std::string face;
    std::string style;
    std::u16string size;
};

// Reads the three combos' selected text and the size field's text, the five parts of the look that
// a test compares.
TabTextView Look(HWND dialog)
{
    TabTextView view;
    view.direction = ComboSelection(dialog, kIdTabTextDirection);
    view.position = ComboSelection(dialog, kIdTabTextPosition);
    view.face = ComboSelection(dialog, kIdTabTextFace);
    view.style = ComboSelection(dialog, kIdTabTextStyle);
    view.size = ControlText(dialog, kIdTabTextSize);
    return view;
}

std::string Utf8(const std::u16string& text)
{
    return host::ToUtf8(text);
}

} // namespace

class TabTextDialog : public ScriptedDialogTest<TabTextView, Look, kTabTextDialog> {
protected:
    void SetUp() override
    {
        ScriptedDialogTest::SetUp();
        if (HasFatalFailure())
            return;
        for (const ITEM_LIST* list : {m_state->lpTabTextOrient, m_state->lpTabTextAlign, m_state->lpTabTextFontStyle}) {
            ASSERT_NE(list, nullptr);
            ASSERT_GE(WORD{ list->wCount }, 2);
        }
        ASSERT_NE(GetInsertEditArea(m_state), nullptr);
        // As the insert-sheet dialog opens it: index paper on, a tab text typed, and itself the current dialog.
        m_state->PrnTabIndex.wCurrent = 1;
        CopyText(&GetInsertEditArea(m_state)->TabTextPreview, u"Chapter 1");
        m_state->CurrentDialogId = kInsertSheetDialog;
        // The size limits come from the state; the tests type 1 and 99 to fall below and above
        // them, and these two asserts keep those values outside the range.
        const VALUE_RECORD size = m_state->TabTextFontSize;
        m_minimum = size.wMinimum;
        m_maximum = size.wMaximum;
        ASSERT_GE(m_minimum, 2) << "a size below the minimum can be typed";
        ASSERT_LT(m_maximum, 99) << "a size above the maximum can be typed";
        // The starting look is the first entry of each list, ＭＳ 明朝 at 12; tests that change it
        // restore it with the same call.
        SetLook(1, 1, u"ＭＳ 明朝", 1, 12);
    }

    // Direction, position and style are 1-based positions in their lists, turned into that entry's
    // stored wValue; the face and size are stored as given.
    void SetLook(WORD direction, WORD position, const char16_t* face, WORD style, WORD size)
    {
        m_state->lpTabTextOrient->wCurrent = Entry(m_state->lpTabTextOrient, direction - 1).wValue;
        m_state->lpTabTextAlign->wCurrent = Entry(m_state->lpTabTextAlign, position - 1).wValue;
        CopyText(&m_state->TabTextFontName, face);
        m_state->lpTabTextFontStyle->wCurrent = Entry(m_state->lpTabTextFontStyle, style - 1).wValue;
        m_state->TabTextFontSize.wCurrent = size;
    }

    // Copies the fixed face field into a zero-filled buffer one character longer, so a name that
    // fills the whole field still ends.
    std::u16string Face() const
    {
        WCHAR face[LF_FACESIZE + 1] = {};
        std::memcpy(face, m_state->TabTextFontName, sizeof m_state->TabTextFontName);
        return face;
    }
    WORD Size() const { return m_state->TabTextFontSize.wCurrent; }

    // The display name of the entry at 0-based index i, in UTF-8 as the combos show it.
    std::string Name(const ITEM_LIST* list, WORD i) const { return Utf8(EntryName(Entry(list, i))); }

    INT_PTR Open(const std::string& steps) { return ScriptedDialogTest::Open(TabTextDlgProc, steps); }

    // Script for the message box titled with the tab text caption, answered with OK.
    static std::string SizeBox() { return "  box \"" + Res(kIdsTabTextCaption) + "\"\n    answer ok\n"; }
    // Indents every line of a script by `by` spaces, so a box's script nests under the step that
    // brings it up; each line must end in a newline.
    static std::string Indented(const std::string& steps, int by)
    {
        std::string out;
        for (size_t at = 0; at < steps.size();) {
            const size_t end = steps.find('\n', at);
            out += std::string(static_cast<size_t>(by), ' ') + steps.substr(at, end - at + 1);
            at = end + 1;
        }
        return out;
    }

    WORD m_minimum = 0;
    WORD m_maximum = 0;
};

// The opened view must match SetUp's look; then OK must store the four picks and the typed size,
// with no message box shown and the insert-sheet dialog left current.
TEST_F(TabTextDialog, ItShowsTheLookAndOkKeepsTheChoicesMadeInIt)
{
    const std::string steps = "  pick 2453 \"" + Name(m_state->lpTabTextOrient, 1) + "\"\n" +
                              "  pick 2455 \"" + Name(m_state->lpTabTextAlign, 2) + "\"\n" +
                              "  pick 2458 \"Times\"\n" +
                              "  pick 2460 \"" + Name(m_state->lpTabTextFontStyle, 1) + "\"\n" +
                              "  type 2462 \"20\"\n  click 1\n";
    EXPECT_EQ(Open(steps), IDOK);
    EXPECT_EQ(m_opened.direction, Name(m_state->lpTabTextOrient, 0));
    EXPECT_EQ(m_opened.face, "ＭＳ 明朝");
    EXPECT_EQ(m_opened.size, u"12");
    EXPECT_EQ(WORD{m_state->lpTabTextOrient->wCurrent}, Entry(m_state->lpTabTextOrient, 1).wValue);
    EXPECT_EQ(WORD{m_state->lpTabTextAlign->wCurrent}, Entry(m_state->lpTabTextAlign, 2).wValue);
    EXPECT_EQ(Face(), u"Times");
    EXPECT_EQ(WORD{m_state->lpTabTextFontStyle->wCurrent}, Entry(m_state->lpTabTextFontStyle, 1).wValue);
    EXPECT_EQ(Size(), 20);
    EXPECT_TRUE(ShownBoxes().empty()) << "no rule is asked about the dialog's choices";
    EXPECT_EQ(WORD{m_state->CurrentDialogId}, kInsertSheetDialog) << "the insert-sheet dialog stays the current one";
}

TEST_F(TabTextDialog, AFaceIsFoundByItsExactNameElseTheDefaultFaceIsShownAndKept)
{
    struct Case {
        std::u16string stored;
        std::string shown;
    };
    // Exactly LF_FACESIZE characters fill the field with no terminator.
    const std::u16string unterminated(LF_FACESIZE, u'T');
    const Case cases[] = {
        {u"ＭＳ Ｐ明朝", "ＭＳ Ｐ明朝"},
        {u"Times", "Times"},
        {u"times", "ＭＳ Ｐゴシック"},          // the list's lookup is exact, case and all
        {u"No Such Face", "ＭＳ Ｐゴシック"},
        {unterminated, "ＭＳ Ｐゴシック"},      // a stored face fills its field without a terminator
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf8(c.stored));
        // Clearing first keeps a shorter name from leaving earlier characters behind; the copy is
        // cut to the field's size.
        std::memset(m_state->TabTextFontName, 0, sizeof m_state->TabTextFontName);
        std::memcpy(m_state->TabTextFontName, c.stored.data(),
                    std::min(c.stored.size() * sizeof(WCHAR), sizeof m_state->TabTextFontName));
        // Cancel at once: the face shown at open is written back, and Cancel does not undo that.
        EXPECT_EQ(Open("  click 2\n"), IDCANCEL);
        EXPECT_EQ(m_opened.face, c.shown);
        EXPECT_EQ(host::ToUtf8(Face()), c.shown) << "kept as shown, also after Cancel";
    }
}

// A typed 99 is clamped to the maximum while it is typed, so OK stores the maximum without a
// message. A size below the minimum gets through typing and is caught only when the field is left.
TEST_F(TabTextDialog, ASizeAboveTheMaximumIsClampedAsTypedAndOneBelowTheMinimumAtOk)
{
    const std::u16string maximum = host::FromUtf8(std::to_string(m_maximum));
    const std::u16string minimum = host::FromUtf8(std::to_string(m_minimum));
    EXPECT_EQ(Open("  type 2462 \"99\"\n  click 1\n"), IDOK);
    EXPECT_EQ(m_left.size, maximum);
    EXPECT_EQ(Size(), m_maximum) << "the clamped size is stored";
    EXPECT_TRUE(ShownBoxes().empty()) << "clamped without a message";

    struct Case {
        const char* what;
        std::string typing;
    };
    const Case cases[] = {
        {"typed below", "  type 2462 \"1\"\n"},
        {"a pasted letter", "  type 2462 \"1\"\n  paste 2462 \"a\"\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Restores the look between cases, since each Open stores what OK takes.
        SetLook(1, 1, u"ＭＳ 明朝", 1, 12);
        // Leaving the field for OK reports the size and shows the minimum, selected; a second OK takes it.
        EXPECT_EQ(Open(c.typing + "  click 1\n" + Indented(SizeBox(), 2) + "  click 1\n"), IDOK);
        ASSERT_EQ(ShownBoxes().size(), 1u);
        // The box must hold the range text built from the size's name and both limits.
        const std::string range = Format(kIdsValueRange, GetResString(kIdsTabTextSizeName), m_minimum, m_maximum);
        EXPECT_NE(ShownBoxes()[0].find(range), std::string::npos) << ShownBoxes()[0];
        EXPECT_EQ(m_left.size, minimum);
        EXPECT_EQ(Size(), m_minimum);
    }
}

// Moving to another control after typing 1 raises the size box, answered OK, and the minimum
// replaces the typed size; Cancel then restores the stored 12.
TEST_F(TabTextDialog, ASizeBelowTheMinimumIsReportedWhenTheFieldIsLeft)
{
    std::u16string shown;
    m_onLeft = [&](HWND dialog) { shown = ControlText(dialog, kIdTabTextSize); };
    const std::string steps = "  type 2462 \"1\"\n  click 2453\n" + Indented(SizeBox(), 2) + "  click 2\n";
    EXPECT_EQ(Open(steps), IDCANCEL);
    EXPECT_EQ(ShownBoxes().size(), 1u) << "leaving the field reports it";
    EXPECT_EQ(shown, host::FromUtf8(std::to_string(m_minimum))) << "the minimum replaced the size typed";
    EXPECT_EQ(Size(), 12) << "Cancel puts the size back";
}

// The size field filters key by key: a letter or '-' is dropped with a beep, and so is a second
// leading zero, so "00" ends as "0". When the only key typed is refused, the 12 shown stays;
// digits pass silently.
TEST_F(TabTextDialog, TheSizeTakesDigitsOnlyAndNoSecondLeadingZero)
{
    struct Case {
        const char* typed;
        std::u16string shown;
        long beeps;
    };
    const Case cases[] = {
        {"1a", u"1", 1},
        {"a", u"12", 1},        // the size shown stays
        {"00", u"0", 1},
        {"-", u"12", 1},
        {"10", u"10", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        std::u16string shown;
        m_onLeft = [&](HWND dialog) { shown = ControlText(dialog, kIdTabTextSize); };
        EXPECT_EQ(Open(std::string("  type 2462 \"") + c.typed + "\"\n  click 2\n"), IDCANCEL);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(Beeps("0x0000000A"), c.beeps);
    }
}

// Starts from a look with no default part, changes some of it and presses the defaults button.
// Every combo must then show its list's default and the size its default, and Cancel must restore
// all five stored values.
TEST_F(TabTextDialog, DefaultsShowTheDefaultLookAndCancelPutsBackAllFive)
{
    SetLook(2, 3, u"Times", 2, 20);
    TabTextView defaults;
    const std::string steps = "  pick 2453 \"" + Name(m_state->lpTabTextOrient, 2) + "\"\n" +
                              "  pick 2458 \"ＭＳ ゴシック\"\n  type 2462 \"16\"\n  click 2464\n";
    m_onLeft = [&](HWND dialog) { defaults = Look(dialog); };
    EXPECT_EQ(Open(steps + "  click 2\n"), IDCANCEL);
    // Finds the name of the entry whose wValue equals the list's wDefault; empty if none matches.
    const auto name = [this](const ITEM_LIST* list) {
        for (WORD i = 0; i < list->wCount; ++i)
            if (Entry(list, i).wValue == list->wDefault)
                return Name(list, i);
        return std::string();
    };
    EXPECT_EQ(defaults.direction, name(m_state->lpTabTextOrient));
    EXPECT_EQ(defaults.position, name(m_state->lpTabTextAlign));
    EXPECT_EQ(defaults.face, "ＭＳ Ｐゴシック");
    EXPECT_EQ(defaults.style, name(m_state->lpTabTextFontStyle));
    EXPECT_EQ(defaults.size, host::FromUtf8(std::to_string(WORD{ m_state->TabTextFontSize.wDefault })));

    // SetLook(2, 3, Times, 2, 20) stored entries 1, 2 and 1, Times and 20, and Cancel brings back
    // each of them.
    EXPECT_EQ(WORD{m_state->lpTabTextOrient->wCurrent}, Entry(m_state->lpTabTextOrient, 1).wValue);
    EXPECT_EQ(WORD{m_state->lpTabTextAlign->wCurrent}, Entry(m_state->lpTabTextAlign, 2).wValue);
    EXPECT_EQ(Face(), u"Times");
    EXPECT_EQ(WORD{m_state->lpTabTextFontStyle->wCurrent}, Entry(m_state->lpTabTextFontStyle, 1).wValue);
    EXPECT_EQ(Size(), 20);
}

// Each single change made in the dialog must alter the preview's pixels between the moment it is
// shown and the moment it is left.
TEST_F(TabTextDialog, ThePictureFollowsEveryChangeOfTheLook)
{
    const auto picture = [](HWND dialog) {
        RECT rc = {};
        GetWindowRect(GetDlgItem(dialog, kIdTabTextPreview), &rc);
        // The window rectangle is in screen coordinates; it is mapped into the dialog's client
        // coordinates, where DialogPicture is read.
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rc), 2);
        const DialogPicture shown(dialog);
        std::vector<COLORREF> pixels;
        for (LONG y = rc.top; y < rc.bottom; ++y)
            for (LONG x = rc.left; x < rc.right; ++x)
                pixels.push_back(shown.At(x, y));
        return pixels;
    };
    const std::string changes[] = {
        "  pick 2453 \"" + Name(m_state->lpTabTextOrient, 1) + "\"\n",
        "  pick 2455 \"" + Name(m_state->lpTabTextAlign, 2) + "\"\n",
        "  pick 2458 \"Times\"\n",
        "  pick 2460 \"" + Name(m_state->lpTabTextFontStyle, 1) + "\"\n",
        "  type 2462 \"20\"\n",
    };
    for (const std::string& change : changes) {
        SCOPED_TRACE(change);
        std::vector<COLORREF> before;
        std::vector<COLORREF> after;
        m_onShown = [&](HWND dialog) { before = picture(dialog); };
        m_onLeft = [&](HWND dialog) { after = picture(dialog); };
        EXPECT_EQ(Open(change + "  click 1\n"), IDOK);
        // OK stored the change, so the look is reset before the next case.
        SetLook(1, 1, u"ＭＳ 明朝", 1, 12);
        ASSERT_FALSE(before.empty());
        EXPECT_NE(before, after);
    }
}

// The paper's name stands above the sheet: none of its ink (nor the tab text's) touches the grey outline of the
// sheet's edge and its tab, for A4 and letter index paper.
TEST_F(TabTextDialog, ThePapersNameStandsClearOfTheTabsOutline)
{
    constexpr COLORREF kOutline = RGB(0x80, 0x80, 0x80);
    for (const WORD paper : {kTabPaperA4, kTabPaperLetter}) {
        SCOPED_TRACE(paper);
        m_state->lpTabPaperSize->wCurrent = paper;
        // Starts as "not shown" so that a callback that never ran fails the check; it ends empty
        // only when black ink exists and none of it touches the grey outline.
        std::string touching = "not shown";
        m_onShown = [&](HWND dialog) {
            const HWND control = GetDlgItem(dialog, kIdTabTextPreview);
            RECT rc = {};
            GetClientRect(control, &rc);
            POINT corner = {0, 0};
            MapWindowPoints(control, dialog, &corner, 1);
            const DialogPicture picture(dialog);
            const auto at = [&](LONG x, LONG y) { return picture.At(corner.x + x, corner.y + y); };
            touching.clear();
            int ink = 0;
            // Inside the frame's two pixels.
            for (LONG y = 3; y < rc.bottom - 3; ++y)
                for (LONG x = 3; x < rc.right - 3; ++x) {
                    if (at(x, y) != RGB(0, 0, 0))
                        continue;
                    ++ink;
                    bool outline = false;
                    // The pixel itself or any of its eight neighbours in the outline grey marks
                    // the ink as touching.
                    for (LONG dy = -1; dy <= 1; ++dy)
                        for (LONG dx = -1; dx <= 1; ++dx)
                            outline = outline || at(x + dx, y + dy) == kOutline;
                    if (outline)
                        touching += " (" + std::to_string(x) + ", " + std::to_string(y) + ")";
                }
            if (ink == 0)
                touching = "no ink";
        };
        EXPECT_EQ(Open("  click 2\n"), IDCANCEL);
        EXPECT_EQ(touching, "");
    }
}

// For each direction, types 32 points and counts the text's black pixels near the tab; all of them
// must lie inside the tab's outline, which the slanting ends narrow.
TEST_F(TabTextDialog, ALongTextAtThirtyTwoPointsIsCutAtTheTabsOutline)
{
    // Black squares ink the whole of the text's band, up to wherever it is cut.
    CopyText(&GetInsertEditArea(m_state)->TabTextPreview, u"■■■■■■■■■■");
    for (WORD direction = 1; direction <= 3; ++direction) {
        SCOPED_TRACE(testing::Message() << "direction " << direction);
        SetLook(direction, 2, u"ＭＳ 明朝", 1, 12);
        // The black pixels of the text around the tab, by the control's coordinates: inside the tab's outline,
        // outside it, and inside it beyond the sheet's rectangle (in the tab's slanting ends).
        int inside = 0;
        int outside = 0;
        int inTheEnds = 0;
        m_onLeft = [&](HWND dialog) {
            const HWND control = GetDlgItem(dialog, kIdTabTextPreview);
            RECT rc = {};
            GetClientRect(control, &rc);
            TAB_PREVIEW_LAYOUT layout = {};
            layout.pState = m_state;
            layout.cxControl = rc.right;
            layout.cyControl = rc.bottom;
            const HDC hdc = GetDC(control);
            layout.lLogPixelsY = GetDeviceCaps(hdc, LOGPIXELSY);
            ReleaseDC(control, hdc);
            ASSERT_TRUE(LayoutTabPreview(&layout, &rc));
            POINT corner = {0, 0};
            MapWindowPoints(control, dialog, &corner, 1);
            const DialogPicture picture(dialog);
            const RECT& s = layout.rcSheet;
            const LONG gap = layout.lTabGap;
            // From the sheet's edge to the frame, a few rows above and below the tab: the paper's name and the
            // mark lie further out.
            for (LONG y = s.top - gap - 3; y < s.bottom + gap + 3; ++y)
                for (LONG x = s.left - 4; x < rc.right - 2; ++x) {
                    if (picture.At(corner.x + x, corner.y + y) != RGB(0, 0, 0))
                        continue;
                    // The ends slant in over the gap from the sheet's edge to the tab's side; a pixel's slack.
                    const LONG in = (x - s.left) * gap / std::max(s.right - s.left, 1L);
                    const bool inTab = x >= s.left - 1 && x <= s.right && y >= s.top - gap + in - 1 &&
                                       y <= s.bottom + gap - in + 1;
                    ++(inTab ? inside : outside);
                    // Inside the tab but above or below the sheet rectangle means inside the
                    // slanting ends.
                    inTheEnds += inTab && (y < s.top || y >= s.bottom) ? 1 : 0;
                }
        };
        EXPECT_EQ(Open("  type 2462 \"32\"\n  click 1\n"), IDOK);
        // 32 is accepted and stored, so the maximum is at least 32.
        EXPECT_EQ(Size(), 32);
        EXPECT_GT(inside, 100) << "the text is drawn";
        EXPECT_EQ(outside, 0) << "nothing of it past the outline";
        // Only the directions other than 1 are required to run into the ends.
        if (direction != 1) {
            EXPECT_GT(inTheEnds, 0) << "along the tab it runs on into the slanting ends";
        }
    }
}

// Once the dialog is shown, the direction is changed in the state and ItemChanged tells the open
// dialog, whose combo must then show the new entry; Cancel puts back the entry it opened with.
TEST_F(TabTextDialog, TheEnginesChangesOfItsItemsShowInTheOpenDialog)
{
    TabTextView changed;
    m_onShown = [this, &changed](HWND window) {
        m_state->lpTabTextOrient->wCurrent = Entry(m_state->lpTabTextOrient, 2).wValue;
        ItemChanged(window, kIdTabTextDirection, m_state->lpTabTextOrient->wCurrent);
        changed = Look(window);
    };
    EXPECT_EQ(Open("  click 2\n"), IDCANCEL);
    EXPECT_EQ(changed.direction, Name(m_state->lpTabTextOrient, 2));
    EXPECT_EQ(WORD{m_state->lpTabTextOrient->wCurrent}, Entry(m_state->lpTabTextOrient, 0).wValue) << "Cancel";
}

TEST_F(TabTextDialog, WithoutItsContextTheDialogEndsAtOnceChangingNothing)
{
    // The first GlobalAlloc fails, so the dialog has no context and ends with Cancel before any
    // step runs, leaving SetUp's face and size.
    host::InjectFault(host::Fault::GlobalAlloc, 1);
    EXPECT_EQ(Open(""), IDCANCEL);
    host::ClearFaults();
    EXPECT_EQ(Face(), u"ＭＳ 明朝");
    EXPECT_EQ(Size(), 12);
}

// Takes the text, the selection's start and end, and the key. The five control keys pass whatever
// the text. A digit is refused at three characters with nothing selected but accepted when all
// three are selected, and Enter is refused even in an empty field.
TEST(TabTextSizeKeys, CopyPasteCutUndoAndBackspaceAlwaysPass)
{
    for (const WCHAR key : {WCHAR{0x08}, WCHAR{0x03}, WCHAR{0x16}, WCHAR{0x18}, WCHAR{0x1A}})
        EXPECT_FALSE(IsRefusedTabTextSizeKey(u"123", 3, 3, key)) << int{key};
    EXPECT_TRUE(IsRefusedTabTextSizeKey(u"123", 3, 3, u'4')) << "three characters and nothing selected";
    EXPECT_FALSE(IsRefusedTabTextSizeKey(u"123", 0, 3, u'4'));
    EXPECT_TRUE(IsRefusedTabTextSizeKey(u"", 0, 0, u'\r'));
}
