// watermark_editor_test.cpp - the watermark editor as a user drives it on a built sheet's working state: the
// list's new and deleted entries at its limits, the reset, the scroll bars, sliders and the drag of the text,
// the size message, and what it leaves in the state and of the dialog class.
#include "ui/pages/watermark/watermark_editor.h"

#include "settings/store/settings_store.h"
#include "settings/strings/res_library.h"
#include "ui/pages/scripted_dialog_fixture.h"
#include "ui/pages/watermark/watermark_bitmaps.h"
#include "win/commctrl.h"

#include <cstring>
#include <utility>

namespace {

struct EditorView {
    std::vector<std::string> list;
    int selection = -1;
    bool canAdd = false;
    bool canDelete = false;
    bool canEditText = false;
    bool canReset = false;
    std::string text, size, angle, x, y, face, style;
    int angleBar = 0;
    int densityBar = 0;
    int xBar = 0;
    int yBar = 0;
    int sizeBar = 0;
    DWORD classCursor = 0;
};

std::string Text(HWND dialog, int id)
{
    WCHAR text[80] = {};
    GetDlgItemTextW(dialog, id, text, 80);
    return host::ToUtf8(text);
}

EditorView LookAtEditor(HWND dialog)
{
    EditorView view;
    const LRESULT count = SendDlgItemMessageW(dialog, kIdEditorList, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        WCHAR item[80] = {};
        SendDlgItemMessageW(dialog, kIdEditorList, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(item));
        view.list.push_back(host::ToUtf8(item));
    }
    view.selection = static_cast<int>(SendDlgItemMessageW(dialog, kIdEditorList, LB_GETCURSEL, 0, 0));
    view.canAdd = IsWindowEnabled(GetDlgItem(dialog, kIdEditorNew)) != FALSE;
    view.canDelete = IsWindowEnabled(GetDlgItem(dialog, kIdEditorDelete)) != FALSE;
    view.canEditText = IsWindowEnabled(GetDlgItem(dialog, kIdEditorText)) != FALSE;
    view.canReset = IsWindowEnabled(GetDlgItem(dialog, kIdEditorReset)) != FALSE;
    view.text = Text(dialog, kIdEditorText);
    view.size = Text(dialog, kIdEditorSize);
    view.angle = Text(dialog, kIdEditorAngle);
    view.x = Text(dialog, kIdEditorX);
    view.y = Text(dialog, kIdEditorY);
    view.face = ComboSelection(dialog, kIdEditorFace);
    view.style = ComboSelection(dialog, kIdEditorStyle);
    view.angleBar = static_cast<int>(SendDlgItemMessageW(dialog, kIdEditorAngleBar, TBM_GETPOS, 0, 0));
    view.densityBar = static_cast<int>(SendDlgItemMessageW(dialog, kIdEditorDensityBar, TBM_GETPOS, 0, 0));
    view.xBar = GetScrollPos(GetDlgItem(dialog, kIdEditorXBar), SB_CTL);
    view.yBar = GetScrollPos(GetDlgItem(dialog, kIdEditorYBar), SB_CTL);
    view.sizeBar = GetScrollPos(GetDlgItem(dialog, kIdEditorSizeBar), SB_CTL);
    view.classCursor = GetClassLongW(dialog, GCL_HCURSOR);
    return view;
}

INT_PTR CALLBACK QuietDlgProc(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

} // namespace

class WatermarkEditor : public ScriptedDialogTest<EditorView, LookAtEditor, kWatermarkEditor> {
protected:
    void SetUp() override
    {
        ScriptedDialogTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NE(+m_state->pStore, nullptr);
        m_list = m_state->pStore->lpWatermark;
        ASSERT_NE(m_list, nullptr);
        ASSERT_TRUE(SetDefaultWatermarks(m_list));
        ASSERT_EQ(+m_list->WMarkListNum, 16);
    }

    INT_PTR Open(const std::string& steps) { return ScriptedDialogTest::Open(WatermarkEditDlgProc, steps); }

    WATERMARK_ENTRY Entry(int i) const
    {
        WATERMARK_ENTRY entry;
        std::memcpy(&entry, m_list->lpEntries + i, sizeof entry);
        return entry;
    }
    static std::string TextOf(const WATERMARK_ENTRY& entry) { return host::ToUtf8(FieldTextForTest(&entry.Text)); }

    // A list of count entries, entry i named "Mark i".
    void FillList(int count)
    {
        for (int i = 1; i < count; ++i) {
            std::memcpy(m_list->lpEntries + i, m_list->lpEntries + 1, sizeof(WATERMARK_ENTRY));
            WCHAR name[16];
            wsprintfW(name, u"Mark %d", i);
            CopyText(&m_list->lpEntries[i].Text, name);
        }
        m_list->WMarkListNum = static_cast<SHORT>(count);
    }

    WATERMARK_LIST* m_list = nullptr;
};

TEST_F(WatermarkEditor, OpensOnTheChosenEntryWithItsFieldsAndTheListAsThePageShowsIt)
{
    m_state->bWatermarkCurrent = 3;   // "COPY"
    EXPECT_EQ(Open("  click 2\n"), IDCANCEL);
    ASSERT_EQ(m_opened.list.size(), 16u);
    EXPECT_EQ(m_opened.list[0], Res(kIdsNoWatermark));
    EXPECT_EQ(m_opened.list[3], "COPY");
    EXPECT_EQ(m_opened.selection, 3);
    EXPECT_EQ(m_opened.text, "COPY");
    EXPECT_EQ(m_opened.face, "ＭＳ Ｐゴシック");
    EXPECT_EQ(m_opened.style, Res(kIdsWatermarkStyleFirst));
    EXPECT_EQ(m_opened.size, "72");
    EXPECT_EQ(m_opened.sizeBar, 72);
    EXPECT_EQ(m_opened.angle, "0");
    EXPECT_EQ(m_opened.densityBar, 255 - 126);
    EXPECT_EQ(m_opened.x, "0mm");
    EXPECT_TRUE(m_opened.canEditText);
    EXPECT_EQ(m_opened.classCursor, 0u) << "the dialog sets the cursor itself while it is open";
}

TEST_F(WatermarkEditor, NewIsOfferedUpToFiftyOneEntriesAndDeleteMakesRoomAgain)
{
    FillList(50);
    m_state->bWatermarkCurrent = 49;
    EXPECT_EQ(Open("  click 1104\n  type 1106 \"LAST\"\n  click 1\n"), IDOK);
    EXPECT_TRUE(m_opened.canAdd);
    EXPECT_FALSE(m_left.canAdd) << "the fifty-first entry is the last";
    EXPECT_EQ(+m_list->WMarkListNum, 51);
    EXPECT_EQ(+m_state->bWatermarkCurrent, 50);
    const WATERMARK_ENTRY added = Entry(50);
    EXPECT_EQ(TextOf(added), "LAST");
    EXPECT_EQ(host::ToUtf8(FieldTextForTest(&added.Face)), "ＭＳ Ｐゴシック");
    EXPECT_EQ(+added.Size, 72u);
    EXPECT_EQ(m_left.list.back(), "LAST") << "the list follows the text as it is typed";

    EXPECT_EQ(Open("  click 1105\n  click 1\n"), IDOK);
    EXPECT_FALSE(m_opened.canAdd);
    EXPECT_TRUE(m_left.canAdd);
    EXPECT_EQ(+m_list->WMarkListNum, 50);
    EXPECT_EQ(+m_state->bWatermarkCurrent, 49);
    const WATERMARK_ENTRY gone = Entry(50);
    EXPECT_EQ(std::memcmp(&gone, std::vector<BYTE>(sizeof gone).data(), sizeof gone), 0) << "the freed slot is zeroed";
}

TEST_F(WatermarkEditor, DeletingEntryOneChoosesTheEntryWithoutTextAndLocksTheFields)
{
    m_state->bWatermarkCurrent = 1;
    EXPECT_EQ(Open("  click 1105\n  click 1\n"), IDOK);
    EXPECT_EQ(m_left.selection, 0);
    EXPECT_FALSE(m_left.canEditText);
    EXPECT_FALSE(m_left.canDelete);
    EXPECT_TRUE(m_left.canReset) << "the reset stays, and leaves the text alone";
    EXPECT_TRUE(m_left.canAdd);
    EXPECT_EQ(+m_list->WMarkListNum, 15);
    EXPECT_EQ(TextOf(Entry(1)), "DRAFT") << "the entries after it moved down";
    EXPECT_EQ(TextOf(Entry(14)), "TOP SECRET");
    EXPECT_EQ(+m_state->bWatermarkCurrent, 0);
}

TEST_F(WatermarkEditor, ResetTakesEveryFieldButTheTextFromTheTemplate)
{
    m_state->bWatermarkCurrent = 2;
    m_list->lpEntries[2].Size = 200;
    m_list->lpEntries[2].Angle = -450;
    m_list->lpEntries[2].CenterX = 300;
    m_list->lpEntries[2].Style = 4;
    EXPECT_EQ(Open("  click 1140\n  click 1\n"), IDOK);
    EXPECT_EQ(m_opened.size, "200");
    EXPECT_EQ(m_opened.angle, "-45");
    EXPECT_EQ(m_opened.angleBar, -45);
    const WATERMARK_ENTRY reset = Entry(2);
    EXPECT_EQ(TextOf(reset), "DRAFT");
    EXPECT_EQ(+reset.Size, 72u);
    EXPECT_EQ(+reset.Angle, 0);
    EXPECT_EQ(+reset.CenterX, 0);
    EXPECT_EQ(+reset.Style, 1u);
    EXPECT_EQ(m_left.size, "72");
    EXPECT_EQ(m_left.x, "0mm");
}

TEST_F(WatermarkEditor, ScrollBarsAndSlidersMoveTheFieldsByTheirSteps)
{
    m_state->bWatermarkCurrent = 1;
    EXPECT_EQ(Open("  scroll 1131 53\n  key 1131 right\n  scroll 1130 -250\n  key 1130 pagedown\n"
                   "  scroll 1115 100\n  scroll 1120 -30\n  scroll 1134 55\n  click 1\n"),
              IDOK);
    const WATERMARK_ENTRY entry = Entry(1);
    EXPECT_EQ(+entry.CenterX, 63) << "a line of the x bar is 1 mm";
    EXPECT_EQ(+entry.CenterY, -150) << "a page of the y bar is 10 mm";
    EXPECT_EQ(m_left.x, "6mm");
    EXPECT_EQ(m_left.y, "15mm") << "y grows downwards, the millimetres shown upwards";
    EXPECT_EQ(+entry.Size, 100u);
    EXPECT_EQ(m_left.size, "100");
    EXPECT_EQ(+entry.Angle, -300);
    EXPECT_EQ(m_left.angle, "-30");
    EXPECT_EQ(+entry.Density, 200u) << "the slider gives the darkness";
}

TEST_F(WatermarkEditor, ScrollStepsByCode)
{
    struct Case { WORD control; WORD code; LONG step; BOOL thumb; };
    const Case cases[] = {
        {kIdEditorSizeBar, SB_LINELEFT, -1, FALSE},   {kIdEditorSizeBar, SB_PAGERIGHT, 10, FALSE},
        {kIdEditorXBar, SB_LINERIGHT, 10, FALSE},     {kIdEditorYBar, SB_PAGEUP, -100, FALSE},
        {kIdEditorXBar, SB_THUMBTRACK, 0, TRUE},      {kIdEditorYBar, SB_THUMBPOSITION, 0, TRUE},
        {kIdEditorXBar, SB_ENDSCROLL, 0, FALSE},      {kIdEditorAngleBar, SB_TOP, 0, FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "control " << c.control << " code " << c.code);
        BOOL thumb = !c.thumb;
        EXPECT_EQ(WatermarkScrollStep(c.control, c.code, &thumb), c.step);
        EXPECT_EQ(thumb, c.thumb);
    }
}

namespace {

// What the picture shows of the editor's scroll bars and sliders: whether each bar has a thumb, whether its
// channel is checkered (the highlight and the face colour in alternate pixels), the ink of its arrows, and
// whether each slider's thumb is dithered (the highlight in single pixels amid the face colour).
struct BarsSeen {
    bool thumbs[3] = {};
    bool checkered[3] = {};
    COLORREF arrowInk[3] = {};
    bool etched[3] = {};
    bool dithered[2] = {};
};

BarsSeen SeeBars(HWND dialog)
{
    const DialogPicture picture(dialog);
    const auto bounds = [dialog](WORD id) {
        RECT rc = {};
        GetWindowRect(GetDlgItem(dialog, id), &rc);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rc), 2);
        return rc;
    };
    const COLORREF highlight = GetSysColor(COLOR_3DHIGHLIGHT);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    BarsSeen seen;
    const WORD bars[3] = {kIdEditorSizeBar, kIdEditorXBar, kIdEditorYBar};
    for (int i = 0; i < 3; ++i) {
        const RECT rc = bounds(bars[i]);
        const bool vertical = bars[i] == kIdEditorYBar;
        const LONG arrow = vertical ? rc.right - rc.left : rc.bottom - rc.top;
        // The channel between the arrow buttons holds nothing but its checks unless a thumb lies on it, whose
        // raised edge has the shadows. Checkered: every pixel off the thumb is the highlight where x + y is even
        // and the face colour where it is odd, or the other way round throughout.
        const RECT channel = vertical ? RECT{rc.left, rc.top + arrow, rc.right, rc.bottom - arrow}
                                      : RECT{rc.left + arrow, rc.top, rc.right - arrow, rc.bottom};
        int checks[2] = {};   // pixels off the thumb that fit each of the two phases
        const LONG lines = vertical ? channel.bottom - channel.top : channel.right - channel.left;
        const LONG width = vertical ? channel.right - channel.left : channel.bottom - channel.top;
        const auto at = [&](LONG along, LONG across) {
            const LONG x = vertical ? channel.left + across : channel.left + along;
            const LONG y = vertical ? channel.top + along : channel.top + across;
            return std::pair<COLORREF, bool>(picture.At(x, y), (x + y) % 2 == 0);
        };
        for (LONG along = 0; along < lines; ++along) {
            bool onThumb = false;
            for (LONG across = 0; across < width; ++across) {
                const COLORREF pixel = at(along, across).first;
                onThumb = onThumb || (pixel != highlight && pixel != face);
            }
            seen.thumbs[i] = seen.thumbs[i] || onThumb;
            for (LONG across = 0; across < width && !onThumb; ++across) {
                const auto [pixel, even] = at(along, across);
                ++checks[(pixel == highlight) == even ? 0 : 1];
            }
        }
        seen.checkered[i] = checks[0] + checks[1] > 0 && (checks[0] == 0 || checks[1] == 0);
        // Inside the first arrow button's edges: the arrow's ink, and a highlight under it when it is etched.
        const RECT inside = {rc.left + 2, rc.top + 2, rc.left + arrow - 2, rc.top + arrow - 2};
        for (LONG y = inside.top; y < inside.bottom; ++y)
            for (LONG x = inside.left; x < inside.right; ++x) {
                const COLORREF pixel = picture.At(x, y);
                if (pixel == highlight)
                    seen.etched[i] = true;
                else if (pixel != face)
                    seen.arrowInk[i] = pixel;
            }
    }
    const WORD sliders[2] = {kIdEditorAngleBar, kIdEditorDensityBar};
    for (int i = 0; i < 2; ++i) {
        const RECT rc = bounds(sliders[i]);
        for (LONG y = rc.top + 1; y < rc.bottom - 1 && !seen.dithered[i]; ++y)
            for (LONG x = rc.left + 1; x < rc.right - 1; ++x)
                if (picture.At(x, y) == highlight && picture.At(x - 1, y) == face && picture.At(x + 1, y) == face &&
                    picture.At(x, y - 1) == face && picture.At(x, y + 1) == face) {
                    seen.dithered[i] = true;
                    break;
                }
    }
    return seen;
}

} // namespace

TEST_F(WatermarkEditor, TheBarsAndSlidersOfTheEntryWithoutTextAreDrawnDisabled)
{
    const auto expectLive = [](const BarsSeen& seen, bool live) {
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(testing::Message() << "scroll bar " << i);
            EXPECT_EQ(seen.thumbs[i], live) << "a disabled bar has no thumb";
            EXPECT_TRUE(seen.checkered[i]) << "the channel is checkered in the highlight and the face colour";
            EXPECT_EQ(seen.arrowInk[i], GetSysColor(live ? COLOR_BTNTEXT : COLOR_3DSHADOW));
            EXPECT_EQ(seen.etched[i], !live) << "a disabled bar's arrows are etched";
        }
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(seen.dithered[i], !live) << "slider " << i << ": a disabled thumb is dithered";
    };
    // Choosing the entry without text disables them; choosing another draws them live again.
    struct Case { BYTE openOn; const char* steps; bool liveBefore; };
    const Case cases[] = {{1, "  pick 1103 #0\n  click 1\n", true}, {0, "  pick 1103 #2\n  click 1\n", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        BarsSeen before;
        BarsSeen after;
        m_onShown = [&](HWND dialog) { before = SeeBars(dialog); };
        m_onLeft = [&](HWND dialog) { after = SeeBars(dialog); };
        m_state->bWatermarkCurrent = c.openOn;
        EXPECT_EQ(Open(c.steps), IDOK);
        expectLive(before, c.liveBefore);
        expectLive(after, !c.liveBefore);
    }
}

TEST_F(WatermarkEditor, DraggingTheTextSetsItsPositionAndTheCursors)
{
    m_state->bWatermarkCurrent = 1;
    HCURSOR during = nullptr;
    POINT letGo = {};
    COLORREF mark = CLR_INVALID;
    // The preview's middle is the paper's centre (the square is centred in the control).
    m_onShown = [&](HWND dialog) {
        const HWND preview = GetDlgItem(dialog, kIdEditorPreview);
        RECT rc = {};
        GetClientRect(preview, &rc);
        const LONG mx = rc.right / 2;
        const LONG my = rc.bottom / 2;
        host::DragMouse(preview, {mx, my}, {mx + 10, my + 12});
        during = GetCursor();
        letGo = {mx + 10, my + 12};
        MapWindowPoints(preview, dialog, &letGo, 1);
    };
    m_onLeft = [&](HWND dialog) { mark = DialogPicture(dialog).At(letGo.x, letGo.y); };
    EXPECT_EQ(Open("  click 1\n"), IDOK);
    EXPECT_EQ(mark, RGB(0, 0, 255)) << "the blue cross marks the text's middle where it was let go";
    const HMODULE resources = GetResModuleHandle();
    EXPECT_EQ(during, LoadCursorW(resources, MAKEINTRESOURCEW(kWatermarkPointCursor))) << "let go over the paper";
    const WATERMARK_ENTRY entry = Entry(1);
    EXPECT_GT(entry.CenterX, 0) << "to the right of the centre";
    EXPECT_GT(entry.CenterY, 0) << "below the centre";
    EXPECT_EQ(m_left.xBar, entry.CenterX);
    EXPECT_EQ(m_left.y.front(), '-') << "shown as millimetres upwards";

    // The entry without text is not dragged.
    m_state->bWatermarkCurrent = 0;
    const WATERMARK_ENTRY before = Entry(0);
    EXPECT_EQ(Open("  click 1\n"), IDOK);
    EXPECT_EQ(std::memcmp(&before, m_list->lpEntries, sizeof before), 0);
}

TEST_F(WatermarkEditor, ASizeBelowEightIsCorrectedWithAMessageWhenTheFieldIsLeftAboveFourHundredAtOnce)
{
    m_state->bWatermarkCurrent = 1;
    const std::string box = "box \"" + Res(kIdsWatermarkCaption) + "\"";
    EXPECT_EQ(Open("  type 1114 \"5\"\n  click 1\n    " + box + "\n      answer ok\n  click 1\n"), IDOK);
    EXPECT_EQ(Entry(1).Size, 8u);
    const auto shown = host::ShownRecord();
    const std::string text = Format(kIdsValueRange, GetResString(kIdsWatermarkSizeName), 8, 400);
    EXPECT_EQ(std::count_if(shown.begin(), shown.end(),
                            [&](const std::string& line) { return line.find(text) != std::string::npos; }),
              1) << "one message";

    EXPECT_EQ(Open("  type 1114 \"450\"\n  click 1\n"), IDOK);
    EXPECT_EQ(Entry(1).Size, 400u);
    EXPECT_EQ(Open("  type 1117 \"-95\"\n  click 1\n"), IDOK);
    EXPECT_EQ(Entry(1).Angle, -900);
    EXPECT_EQ(m_left.angle, "-90");
    EXPECT_EQ(m_left.angleBar, -90);
}

TEST_F(WatermarkEditor, ClosingPutsTheDialogClassCursorBack)
{
    const HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
    EXPECT_EQ(Open("  click 2\n"), IDCANCEL);
    EXPECT_EQ(m_opened.classCursor, 0u);
    // Every dialog of the process shares the class.
    const HWND other = CreateDialogParamW(m_cell->hModule, MAKEINTRESOURCEW(kWatermarkEditor), nullptr,
                                          QuietDlgProc, 0);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(GetClassLongW(other, GCL_HCURSOR), reinterpret_cast<DWORD>(arrow));
    DestroyWindow(other);
}

TEST_F(WatermarkEditor, WithoutAWatermarkListItOnlyClosesAndClosesAsCancelled)
{
    WATERMARK_LIST* list = m_state->pStore->lpWatermark;
    m_state->pStore->lpWatermark = nullptr;
    const BYTE chosen = m_state->bWatermarkCurrent;
    EXPECT_EQ(Open("  click 1\n"), IDCANCEL);
    EXPECT_EQ(+m_state->bWatermarkCurrent, chosen);
    m_state->pStore->lpWatermark = list;
}
