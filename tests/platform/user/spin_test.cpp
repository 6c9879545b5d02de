// spin_test.cpp - up-down controls with their buddy edits, and trackbars: what a user's click or drag tells the
// parent, in order, what the parent may refuse, and what setting them by message leaves unsaid.
#include "platform/user/dialog_fixture.h"
#include "win/commctrl.h"

using namespace dialog_test;

namespace {

// Writes down the up-down's UDN_DELTAPOS (answering refuse, with delta changed to newDelta when it is not 0) and
// every scroll message the dialog is sent.
struct SpinLog {
    // Written as the dialog's DWL_MSGRESULT for each UDN_DELTAPOS; TRUE refuses the step, so the
    // position and the buddy text stay.
    bool refuse = false;
    // The delta written back into the notification; with 10, a single click from 10 lands on 20.
    int newDelta = 0;

    // Sets the recorder's handlers for WM_NOTIFY, WM_VSCROLL and WM_HSCROLL, replacing any already
    // there. The notification handler captures this, so the SpinLog must live until the dialog has
    // run. A handler set after Install for one of these messages replaces the one set here.
    void Install()
    {
        Rec().react[WM_NOTIFY] = [this](HWND dialog, WPARAM, LPARAM lParam) {
            auto* nm = reinterpret_cast<NMUPDOWN*>(lParam);
            if (nm->hdr.code != UDN_DELTAPOS)
                return FALSE;
            // The position and delta logged are the control's own, before newDelta changes the
            // delta.
            Rec().log.push_back("UDN_DELTAPOS " + std::to_string(nm->iPos) + " " + std::to_string(nm->iDelta));
            if (newDelta != 0)
                nm->iDelta = newDelta;
            // A dialog procedure answers WM_NOTIFY through DWL_MSGRESULT, and returning TRUE makes
            // the dialog manager use that value.
            SetWindowLongW(dialog, DWL_MSGRESULT, refuse ? TRUE : FALSE);
            return TRUE;
        };
        for (const UINT msg : {WM_VSCROLL, WM_HSCROLL})
            Rec().react[msg] = [msg](HWND, WPARAM wParam, LPARAM lParam) {
                // Each line reads message, code, position and control id. The high word is taken
                // as a signed short so that negative positions keep their sign. Codes print as
                // numbers, such as 4 for SB_THUMBPOSITION and 8 for SB_ENDSCROLL.
                Rec().log.push_back(std::string(msg == WM_VSCROLL ? "WM_VSCROLL " : "WM_HSCROLL ") +
                                    std::to_string(LOWORD(wParam)) + " " +
                                    std::to_string(static_cast<short>(HIWORD(wParam))) + " " +
                                    std::to_string(GetDlgCtrlID(reinterpret_cast<HWND>(lParam))));
                return TRUE;
            };
    }
};

std::string Command(int id, int code)
{
    // The log line for a WM_COMMAND from control id with notification code, packed as its WPARAM
    // is: the id in the low word, the code in the high word.
    return CommandName(MAKELONG(id, code));
}

} // namespace

class Spins : public DialogTest {
protected:
    // Runs the spin dialog: the up-down's buddy is the edit, with the range given and the position set; body
    // runs after that inside WM_INITDIALOG with the log cleared; then the script's steps.
    void RunSpin(int low, int high, int position, const std::string& steps,
                 const std::function<void(HWND)>& body = {})
    {
        // The buddy is set before the range and the position. The log is cleared after this setup,
        // so only what body and the script cause is recorded.
        Rec().react[WM_INITDIALOG] = [=](HWND dialog, WPARAM, LPARAM) {
            const HWND spin = GetDlgItem(dialog, kIdSpin);
            SendMessageW(spin, UDM_SETBUDDY, reinterpret_cast<WPARAM>(GetDlgItem(dialog, kIdSpinEdit)), 0);
            SendMessageW(spin, UDM_SETRANGE32, static_cast<WPARAM>(low), high);
            SendMessageW(spin, UDM_SETPOS32, 0, position);
            Rec().log.clear();
            if (body)
                body(dialog);
            return FALSE;
        };
        // The script ends by clicking button 2, Cancel, whose BN_CLICKED is where Told stops
        // reading the log.
        host::SetUserScript("dialog 180\n" + steps + "  click 2\n");
        Run(kSpinDialog);
        const auto failures = host::UserScriptFailures();
        // Google Test streams the message only on failure, so failures.front() is reached only
        // when the list is not empty.
        EXPECT_TRUE(failures.empty()) << failures.front();
    }

    // The log up to the Cancel button's click, without the focus notifications.
    static std::vector<std::string> Told()
    {
        // Stops at the first Cancel click and drops the buddy's EN_SETFOCUS and EN_KILLFOCUS
        // lines.
        std::vector<std::string> told;
        for (const std::string& line : Rec().log) {
            if (line == Command(IDCANCEL, BN_CLICKED))
                break;
            if (line != Command(kIdSpinEdit, EN_SETFOCUS) && line != Command(kIdSpinEdit, EN_KILLFOCUS))
                told.push_back(line);
        }
        return told;
    }

    static std::u16string BuddyText()
    {
        return s_buddyText;
    }

    // Written by a Cancel handler while the dialog still exists, and read after Run returns; each
    // case overwrites it.
    static inline std::u16string s_buddyText;
};

TEST_F(Spins, AClickAsksThenMovesTheBuddysTextThenTellsTheParent)
{
    SpinLog log;
    log.Install();
    RunSpin(1, 9999, 5, "  spin 1802 1\n  spin 1802 -1\n");
    const std::string spin = std::to_string(kIdSpin);
    // Each click gives UDN_DELTAPOS with the old position and the step, then the buddy's EN_UPDATE
    // and EN_CHANGE, then WM_VSCROLL with SB_THUMBPOSITION at the new position, then SB_ENDSCROLL.
    // So 5 goes to 6 and back to 5.
    EXPECT_EQ(Told(), (std::vector<std::string>{
                          "UDN_DELTAPOS 5 1", Command(kIdSpinEdit, EN_UPDATE), Command(kIdSpinEdit, EN_CHANGE),
                          "WM_VSCROLL 4 6 " + spin, "WM_VSCROLL 8 6 " + spin,
                          "UDN_DELTAPOS 6 -1", Command(kIdSpinEdit, EN_UPDATE), Command(kIdSpinEdit, EN_CHANGE),
                          "WM_VSCROLL 4 5 " + spin, "WM_VSCROLL 8 5 " + spin}));
}

TEST_F(Spins, ThePositionStaysInItsRangeAndStartsFromWhatTheBuddyShows)
{
    struct Case {
        const char* name;
        int low, high, position;
        const char* typed;   // typed into the buddy first, or null
        int steps;
        int newDelta;        // the parent's change of the step, 0: none
        bool refuse;
        const char16_t* buddy;
        int got;
    };
    // Worked cases: 2 plus 4 steps stops at 3. 999 plus 2 shows as "1,001". Typed "40" plus one
    // step gives 41, not 6, because the position starts from the buddy. In the range 100 to 0, one
    // step from 50 gives 49.
    const Case cases[] = {
        {"up", 1, 9999, 5, nullptr, 3, 0, false, u"8", 8},
        {"stops at the maximum", 1, 3, 2, nullptr, 4, 0, false, u"3", 3},
        {"stops at the minimum", 1, 3, 2, nullptr, -4, 0, false, u"1", 1},
        {"thousands are separated", 0, 20000, 999, nullptr, 2, 0, false, u"1,001", 1001},
        {"six digits take one separator", 0, 200000, 99998, nullptr, 2, 0, false, u"100,000", 100000},
        {"a negative million", -2000000, 0, -999999, nullptr, -2, 0, false, u"-1,000,001", -1000001},
        {"from the typed text", 1, 9999, 5, "40", 1, 0, false, u"41", 41},
        {"refused", 1, 9999, 5, nullptr, 2, 0, true, u"5", 5},
        {"the parent's own step", 0, 100, 10, nullptr, 1, 10, false, u"20", 20},
        {"a range that runs down", 100, 0, 50, nullptr, 1, 0, false, u"49", 49},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder is reset for each case, so this case's SpinLog and Cancel handler replace
        // those of the case before.
        Rec() = {};
        SpinLog log;
        log.refuse = c.refuse;
        log.newDelta = c.newDelta;
        log.Install();
        LRESULT got = -1;
        // The buddy text and UDM_GETPOS32 are read before EndDialog, while the controls still
        // exist.
        Rec().react[CommandKey(IDCANCEL, BN_CLICKED)] = [&](HWND dialog, WPARAM, LPARAM) {
            WCHAR text[32] = {};
            GetDlgItemTextW(dialog, kIdSpinEdit, text, 32);
            s_buddyText = text;
            got = SendDlgItemMessageW(dialog, kIdSpin, UDM_GETPOS32, 0, 0);
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        };
        std::string steps;
        if (c.typed != nullptr)
            steps += std::string("  type 1801 \"") + c.typed + "\"\n";
        steps += "  spin 1802 " + std::to_string(c.steps) + "\n";
        RunSpin(c.low, c.high, c.position, steps);
        EXPECT_EQ(BuddyText(), c.buddy);
        EXPECT_EQ(got, c.got);
    }
}

TEST_F(Spins, SettingThePositionTellsTheParentOnlyThroughTheBuddysText)
{
    SpinLog log;
    log.Install();
    LRESULT old = 0;
    LRESULT clamped = 0;
    LRESULT badText = 0;
    // UDM_SETPOS answers the old position 5, and 500 is clamped to the range's high end, 99. A
    // buddy text that is no number makes UDM_GETPOS's answer carry a nonzero high word.
    RunSpin(1, 99, 5, "", [&](HWND dialog) {
        old = SendDlgItemMessageW(dialog, kIdSpin, UDM_SETPOS, 0, MAKELONG(7, 0));
        SendDlgItemMessageW(dialog, kIdSpin, UDM_SETPOS32, 0, 500);
        clamped = SendDlgItemMessageW(dialog, kIdSpin, UDM_GETPOS32, 0, 0);
        SetDlgItemTextW(dialog, kIdSpinEdit, u"abc");
        badText = SendDlgItemMessageW(dialog, kIdSpin, UDM_GETPOS, 0, 0);
    });
    EXPECT_EQ(old, 5);
    EXPECT_EQ(clamped, 99);
    EXPECT_NE(HIWORD(badText), 0) << "a buddy text that is no number is an error";
    // No UDN_DELTAPOS or scroll message may appear; the only lines allowed are the buddy's edit
    // notifications.
    for (const std::string& line : Told())
        EXPECT_TRUE(line == Command(kIdSpinEdit, EN_UPDATE) || line == Command(kIdSpinEdit, EN_CHANGE)) << line;
}

TEST_F(Spins, ADraggedTrackbarTellsEachMoveThenWhereItWasLetGo)
{
    SpinLog log;
    log.Install();
    LRESULT position = -1;
    Rec().react[CommandKey(IDCANCEL, BN_CLICKED)] = [&](HWND dialog, WPARAM, LPARAM) {
        position = SendDlgItemMessageW(dialog, kIdTrack, TBM_GETPOS, 0, 0);
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    };
    RunSpin(1, 9, 1, "  scroll 1803 3\n  key 1803 right\n  key 1803 end\n", [](HWND dialog) {
        // The trackbar gets range 0 to 4 from the low and high words, and position 1. RunSpin's
        // range and position apply to the up-down only.
        SendDlgItemMessageW(dialog, kIdTrack, TBM_SETRANGE, FALSE, MAKELONG(0, 4));
        SendDlgItemMessageW(dialog, kIdTrack, TBM_SETPOS, TRUE, 1);
    });
    const std::string track = std::to_string(kIdTrack);
    // The drag to 3 gives SB_THUMBTRACK (5) at 2 and at 3, SB_THUMBPOSITION (4) at 3, then
    // SB_ENDSCROLL (8). The right key gives SB_LINERIGHT (1) to 4. The end key gives SB_RIGHT (7)
    // at 4, already the end.
    EXPECT_EQ(Told(), (std::vector<std::string>{
                          "WM_HSCROLL 5 2 " + track, "WM_HSCROLL 5 3 " + track, "WM_HSCROLL 4 3 " + track,
                          "WM_HSCROLL 8 3 " + track, "WM_HSCROLL 1 4 " + track, "WM_HSCROLL 8 4 " + track,
                          "WM_HSCROLL 7 4 " + track, "WM_HSCROLL 8 4 " + track}))
        << "TBM_SETRANGE and TBM_SETPOS tell nothing; the key past the end stays at the end";
    EXPECT_EQ(position, 4);
}

TEST_F(Spins, AScrollBarTellsTheDragAndKeysButMovesOnlyWhenItsOwnerSetsIt)
{
    SpinLog log;
    log.Install();
    // The owner follows the drag's end, as programs do, but not the keys.
    std::vector<int> trackSeen;
    // Set after Install, so it replaces SpinLog's WM_HSCROLL handler. It logs in the same format
    // and acts only for the scroll bar.
    Rec().react[WM_HSCROLL] = [&](HWND, WPARAM wParam, LPARAM lParam) {
        const HWND bar = reinterpret_cast<HWND>(lParam);
        Rec().log.push_back("WM_HSCROLL " + std::to_string(LOWORD(wParam)) + " " +
                            std::to_string(static_cast<short>(HIWORD(wParam))) + " " +
                            std::to_string(GetDlgCtrlID(bar)));
        if (GetDlgCtrlID(bar) != kIdScroll)
            return TRUE;
        if (LOWORD(wParam) == SB_THUMBTRACK) {
            SCROLLINFO info = {sizeof info, SIF_TRACKPOS | SIF_POS, 0, 0, 0, 0, 0};
            GetScrollInfo(bar, SB_CTL, &info);
            // Track position times 100 plus position: 201 is the thumb at 2 with the position
            // still 1.
            trackSeen.push_back(info.nTrackPos * 100 + info.nPos);
        }
        if (LOWORD(wParam) == SB_THUMBPOSITION)
            SetScrollPos(bar, SB_CTL, static_cast<short>(HIWORD(wParam)), TRUE);
        return TRUE;
    };
    LRESULT position = -1;
    Rec().react[CommandKey(IDCANCEL, BN_CLICKED)] = [&](HWND dialog, WPARAM, LPARAM) {
        position = GetScrollPos(GetDlgItem(dialog, kIdScroll), SB_CTL);
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    };
    RunSpin(1, 9, 1, "  scroll 1804 3\n  key 1804 right\n  key 1804 up\n  key 1804 end\n", [](HWND dialog) {
        // Range 0 to 10, page 4, position 1; with that page the highest position is 10 - 4 + 1 =
        // 7.
        const SCROLLINFO info = {sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 10, 4, 1, 0};
        SetScrollInfo(GetDlgItem(dialog, kIdScroll), SB_CTL, &info, TRUE);
    });
    const std::string bar = std::to_string(kIdScroll);
    // After the drag, every code but the thumb's carries position 0. The up key sends nothing, and
    // the bar stays at 3 because the owner never follows the keys.
    EXPECT_EQ(Told(), (std::vector<std::string>{
                          "WM_HSCROLL 5 2 " + bar, "WM_HSCROLL 5 3 " + bar, "WM_HSCROLL 4 3 " + bar,
                          "WM_HSCROLL 8 0 " + bar, "WM_HSCROLL 1 0 " + bar, "WM_HSCROLL 8 0 " + bar,
                          "WM_HSCROLL 7 0 " + bar, "WM_HSCROLL 8 0 " + bar}))
        << "setting the bar tells nothing; up is no key of a horizontal bar";
    EXPECT_EQ(trackSeen, (std::vector<int>{201, 301})) << "the thumb is tracked while the position stays";
    EXPECT_EQ(position, 3) << "only the drag's end was followed by the owner";
}

class ScrollBars : public DialogTest {};

TEST_F(ScrollBars, ThePositionStaysWithinTheRangeThePageLeaves)
{
    const HWND owner = CreateWindowExW(0, u"#32770", u"owner", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr,
                                       nullptr, nullptr);
    const HWND bar = CreateWindowExW(0, u"ScrollBar", u"", WS_CHILD | SBS_VERT, 0, 0, 10, 100, owner, nullptr,
                                     nullptr, nullptr);
    ASSERT_NE(bar, nullptr);
    struct Case {
        HWND window;
        int which;
        int minimum, maximum;
        UINT page;
        int asked;
        UINT pageKept;
        int position;
    };
    // With a page, the highest position is maximum - page + 1: 10 - 4 + 1 = 7 and 100 - 10 + 1 =
    // 91. Page 0 allows the maximum itself. A page of 50 over 0 to 10 is kept as 11, the count of
    // positions, which leaves only position 0.
    const Case cases[] = {
        {bar, SB_CTL, 0, 10, 4, 20, 4, 7},      // the page's last line is the range's
        {bar, SB_CTL, 0, 10, 0, 20, 0, 10},
        {bar, SB_CTL, 0, 10, 50, 5, 11, 0},     // a page larger than the range is the range
        {bar, SB_CTL, -5, 5, 1, -9, 1, -5},
        {bar, SB_CTL, 5, 2, 0, 3, 0, 5},        // a maximum below the minimum is the minimum
        {owner, SB_VERT, 0, 100, 10, 95, 10, 91},
        {owner, SB_HORZ, 0, 3, 0, 2, 0, 2},
    };
    for (const Case& c : cases) {
        const SCROLLINFO set = {sizeof set, SIF_ALL, c.minimum, c.maximum, c.page, c.asked, 0};
        EXPECT_EQ(SetScrollInfo(c.window, c.which, &set, FALSE), c.position) << c.which << " " << c.asked;
        SCROLLINFO got = {sizeof got, SIF_ALL, 0, 0, 0, 0, 0};
        ASSERT_TRUE(GetScrollInfo(c.window, c.which, &got));
        EXPECT_EQ(got.nPage, c.pageKept);
        EXPECT_EQ(got.nPos, c.position);
        EXPECT_EQ(got.nTrackPos, c.position) << "no drag: the thumb is where the position is";
    }
    // The owner's two bars are its own; the control's are the control's.
    EXPECT_EQ(GetScrollPos(owner, SB_HORZ), 2);
    EXPECT_EQ(GetScrollPos(owner, SB_VERT), 91);

    // SetScrollPos answers the old position; a new range answers the old one only when it moved it.
    SetScrollRange(bar, SB_CTL, 0, 100, FALSE);
    // The last case left the bar at 5. 60 lies within 0 to 100, so it is kept and 5 comes back.
    EXPECT_EQ(SetScrollPos(bar, SB_CTL, 60, FALSE), 5);
    // The range 0 to 80 keeps 60 and answers 0; the range 0 to 40 clamps it to 40 and answers the
    // old 60.
    EXPECT_EQ(SendMessageW(bar, SBM_SETRANGE, 0, 80), 0);
    EXPECT_EQ(SendMessageW(bar, SBM_SETRANGE, 0, 40), 60);
    int low = -1, high = -1;
    EXPECT_TRUE(GetScrollRange(bar, SB_CTL, &low, &high));
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 40);

    // A record of an unknown size sets and gets nothing; a bar that is none fails.
    const SCROLLINFO wrong = {sizeof wrong + 4, SIF_POS, 0, 0, 0, 1, 0};
    // With a wrong cbSize, position 1 is not set and the answer is the current 40.
    EXPECT_EQ(SetScrollInfo(bar, SB_CTL, &wrong, FALSE), 40);
    SCROLLINFO unread = {3, SIF_ALL, 0, 0, 0, 0, 0};
    EXPECT_FALSE(GetScrollInfo(bar, SB_CTL, &unread));
    // 7 is none of SB_HORZ, SB_VERT and SB_CTL, so the call answers 0.
    EXPECT_EQ(GetScrollPos(owner, 7), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));

    DestroyWindow(owner);
    // Cleared so that the error checked comes from GetScrollPos on the destroyed owner; the child
    // bar was destroyed along with it.
    SetLastError(0);
    EXPECT_EQ(GetScrollPos(owner, SB_VERT), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    EXPECT_FALSE(SetScrollRange(bar, SB_CTL, 0, 1, FALSE)) << "the control went with its owner";
}
