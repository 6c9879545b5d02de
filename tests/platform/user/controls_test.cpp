// controls_test.cpp - edits, combo boxes and list boxes: which notifications they send and when, the edit's
// limit, nesting of notifications, and a click that first moves the focus; a list box of more rows than it shows
// scrolling to the row chosen, and a combo box's list dropped down.
#include "platform/user/dialog_fixture.h"
#include "host/text.h"

#include <algorithm>

using namespace dialog_test;

class Controls : public DialogTest {
protected:
    // Runs the controls dialog; body acts inside WM_INITDIALOG after the log is cleared and places the focus
    // itself (none unless it does), then the script runs.
    void RunControls(const std::function<void(HWND)>& body, const std::string& steps = "  click 2\n")
    {
        Rec().react[WM_INITDIALOG] = [body](HWND dialog, WPARAM, LPARAM) {
            Rec().log.clear();
            body(dialog);
            return FALSE;
        };
        host::SetUserScript("dialog 170\n" + steps);
        Run(kControlsDialog);
        const auto failures = host::UserScriptFailures();
        EXPECT_TRUE(failures.empty()) << failures.front();
    }

    static std::string Command(int id, int code) { return CommandName(MAKELONG(id, code)); }

    // OK reads the edit's text into `text` and ends the dialog.
    static void ReadEditOnOk(int id, std::u16string& text)
    {
        Rec().react[CommandKey(IDOK, BN_CLICKED)] = [id, &text](HWND dialog, WPARAM, LPARAM) {
            WCHAR buffer[16] = {};
            GetDlgItemTextW(dialog, id, buffer, 16);
            text = buffer;
            EndDialog(dialog, IDOK);
            return TRUE;
        };
    }
};

TEST_F(Controls, SettingStateByMessageSendsOnlyWhatWindowsSends)
{
    std::vector<std::string> during;
    LRESULT outOfRange = 0;
    LRESULT afterClear = 0;
    RunControls([&](HWND dialog) {
        SetDlgItemTextW(dialog, kIdEdit, u"single");
        during = Rec().log;   // before the call returned
        SetDlgItemTextW(dialog, kIdMultiline, u"multi\r\nline");
        SendDlgItemMessageW(dialog, kIdCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(u"A4"));
        SendDlgItemMessageW(dialog, kIdCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(u"Letter"));
        SendDlgItemMessageW(dialog, kIdCombo, CB_SETCURSEL, 1, 0);
        SendDlgItemMessageW(dialog, kIdList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(u"one"));
        SendDlgItemMessageW(dialog, kIdList, LB_SETCURSEL, 0, 0);
        outOfRange = SendDlgItemMessageW(dialog, kIdCombo, CB_SETCURSEL, 2, 0);
        afterClear = SendDlgItemMessageW(dialog, kIdCombo, CB_GETCURSEL, 0, 0);
    });
    const std::vector<std::string> edit = {Command(kIdEdit, EN_UPDATE), Command(kIdEdit, EN_CHANGE)};
    EXPECT_EQ(during, edit) << "EN_UPDATE and EN_CHANGE come before SetDlgItemTextW returns";
    EXPECT_EQ(std::vector<std::string>(Rec().log.begin(), Rec().log.begin() + 2), edit)
        << "nothing from the multi-line edit, the combo box or the list box";
    EXPECT_EQ(Rec().log[2], Command(IDCANCEL, BN_CLICKED));
    EXPECT_EQ(outOfRange, CB_ERR);
    EXPECT_EQ(afterClear, CB_ERR) << "out of range clears the selection";
}

TEST_F(Controls, TheLimitCutsTypingAndPastingButNotSetText)
{
    std::u16string typed;
    std::u16string pasted;
    std::u16string set;
    Rec().react[WM_INITDIALOG] = [](HWND dialog, WPARAM, LPARAM) {
        SendDlgItemMessageW(dialog, kIdEdit, EM_LIMITTEXT, 4, 0);
        SendDlgItemMessageW(dialog, kIdEdit2, EM_LIMITTEXT, 4, 0);
        return TRUE;
    };
    Rec().react[CommandKey(IDOK, BN_CLICKED)] = [&](HWND dialog, WPARAM, LPARAM) {
        WCHAR text[16];
        GetDlgItemTextW(dialog, kIdEdit, text, 16);
        typed = text;
        GetDlgItemTextW(dialog, kIdEdit2, text, 16);
        pasted = text;
        SetDlgItemTextW(dialog, kIdEdit2, u"longer than four");
        GetDlgItemTextW(dialog, kIdEdit2, text, 16);
        set = text;
        EndDialog(dialog, IDOK);
        return TRUE;
    };
    host::SetUserScript("dialog 170\n  type 1701 \"abcdef\"\n  paste 1706 \"123456\"\n  click 1\n");
    Run(kControlsDialog);
    EXPECT_EQ(typed, u"abcd");
    EXPECT_EQ(pasted, u"1234");
    EXPECT_EQ(set, u"longer than fou") << "WM_SETTEXT is not limited (the buffer of 16 is)";
    const auto maxText = std::count(Rec().log.begin(), Rec().log.end(), CommandName(MAKELONG(kIdEdit, EN_MAXTEXT)));
    EXPECT_EQ(maxText, 2) << "one for each character typed past the limit";
}

TEST_F(Controls, AChangeHandlerGetsTheChangeItCausesInsideItsCallAndPostedMessagesAfter)
{
    Rec().react[CommandKey(kIdEdit, EN_CHANGE)] = [](HWND dialog, WPARAM, LPARAM) {
        Rec().log.push_back("handler begins");
        PostMessageW(dialog, WM_APP, 0, 0);
        SetDlgItemTextW(dialog, kIdEdit2, u"copy");
        Rec().log.push_back("handler ends");
        return TRUE;
    };
    Rec().react[WM_APP] = [](HWND, WPARAM, LPARAM) {
        Rec().log.push_back("posted");
        return TRUE;
    };
    RunControls([](HWND dialog) { SetDlgItemTextW(dialog, kIdEdit, u"x"); });
    EXPECT_EQ(std::vector<std::string>(Rec().log.begin(), Rec().log.begin() + 7),
              (std::vector<std::string>{Command(kIdEdit, EN_UPDATE), Command(kIdEdit, EN_CHANGE), "handler begins",
                                        Command(kIdEdit2, EN_UPDATE), Command(kIdEdit2, EN_CHANGE), "handler ends",
                                        "posted"}));
}

TEST_F(Controls, AClickFirstMovesTheFocusAndAKillFocusHandlerCanSwallowIt)
{
    RunControls([](HWND dialog) { SetFocus(GetDlgItem(dialog, kIdEdit)); }, "  click 1705\n  click 2\n");
    EXPECT_EQ(std::vector<std::string>(Rec().log.begin(), Rec().log.begin() + 3),
              (std::vector<std::string>{Command(kIdEdit, EN_SETFOCUS), Command(kIdEdit, EN_KILLFOCUS),
                                        Command(kIdPush, BN_CLICKED)}));

    // The edit refuses to let go: it takes the focus back, and the button's click never comes.
    Rec() = {};
    Rec().react[CommandKey(kIdEdit, EN_KILLFOCUS)] = [](HWND dialog, WPARAM, LPARAM) {
        SetFocus(GetDlgItem(dialog, kIdEdit));
        return TRUE;
    };
    RunControls([](HWND dialog) { SetFocus(GetDlgItem(dialog, kIdEdit)); }, "  click 1705\n  key escape\n");
    EXPECT_EQ(std::count(Rec().log.begin(), Rec().log.end(), Command(kIdPush, BN_CLICKED)), 0);
}

TEST_F(Controls, AUsersPickFromAComboBoxSendsItsNotificationsInOrder)
{
    LRESULT selection = -2;
    Rec().react[CommandKey(IDOK, BN_CLICKED)] = [&](HWND dialog, WPARAM, LPARAM) {
        selection = SendDlgItemMessageW(dialog, kIdCombo, CB_GETCURSEL, 0, 0);
        EndDialog(dialog, IDOK);
        return TRUE;
    };
    RunControls(
        [](HWND dialog) {
            for (const WCHAR* paper : {u"A4", u"A3", u"Letter"})
                SendDlgItemMessageW(dialog, kIdCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(paper));
            SetFocus(GetDlgItem(dialog, IDOK));
        },
        "  pick 1703 \"Letter\"\n  click 1\n");
    EXPECT_EQ(std::vector<std::string>(Rec().log.begin(), Rec().log.begin() + 5),
              (std::vector<std::string>{Command(kIdCombo, CBN_SETFOCUS), Command(kIdCombo, CBN_DROPDOWN),
                                        Command(kIdCombo, CBN_SELCHANGE), Command(kIdCombo, CBN_SELENDOK),
                                        Command(kIdCombo, CBN_CLOSEUP)}));
    EXPECT_EQ(selection, 2);
}

TEST_F(Controls, AListBoxTellsOfAUsersChoiceOnlyWhenItChangesTheSelection)
{
    RunControls(
        [](HWND dialog) {
            for (const WCHAR* item : {u"one", u"two"})
                SendDlgItemMessageW(dialog, kIdList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
            SendDlgItemMessageW(dialog, kIdList, LB_SETCURSEL, 0, 0);
        },
        "  pick 1704 \"one\"\n  pick 1704 #1\n  click 2\n");
    EXPECT_EQ(std::count(Rec().log.begin(), Rec().log.end(), Command(kIdList, LBN_SELCHANGE)), 1);
}

TEST_F(Controls, ArrowKeysMoveAListBoxsSelectionAndTellItsParent)
{
    LRESULT selection = -1;
    Rec().react[CommandKey(IDCANCEL, BN_CLICKED)] = [&selection](HWND dialog, WPARAM, LPARAM) {
        selection = SendDlgItemMessageW(dialog, kIdList, LB_GETCURSEL, 0, 0);
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    };
    RunControls(
        [](HWND dialog) {
            for (const WCHAR* item : {u"one", u"two"})
                SendDlgItemMessageW(dialog, kIdList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
            SendDlgItemMessageW(dialog, kIdList, LB_SETCURSEL, 0, 0);
            SetFocus(GetDlgItem(dialog, kIdList));
        },
        // Down moves to the second row; down again finds no row below it, up goes back.
        "  key 1704 down\n  key 1704 down\n  key 1704 up\n  click 2\n");
    EXPECT_EQ(std::count(Rec().log.begin(), Rec().log.end(), Command(kIdList, LBN_SELCHANGE)), 2);
    EXPECT_EQ(selection, 0);
}

TEST_F(Controls, AListBoxWithTabStopsPutsEachColumnAtItsStop)
{
    const HWND window = CreateWindowExW(0, u"#32770", u"", WS_POPUP | WS_VISIBLE, 0, 0, 300, 80, nullptr, nullptr,
                                        nullptr, nullptr);
    const HWND plain = CreateWindowExW(0, u"ListBox", u"", WS_CHILD | WS_VISIBLE, 0, 0, 300, 40, window, nullptr,
                                       nullptr, nullptr);
    const HWND tabbed = CreateWindowExW(0, u"ListBox", u"", WS_CHILD | WS_VISIBLE | LBS_USETABSTOPS, 0, 40, 300, 40,
                                        window, nullptr, nullptr, nullptr);
    // Dialog units of the list's dialog: 150 pixels at its base unit of 6, not at the system font's 8.
    const int stop = 100;
    ASSERT_EQ(LOWORD(GetDialogBaseUnits()), 8);
    EXPECT_FALSE(SendMessageW(plain, LB_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&stop)))
        << "only a list box made for tab stops takes them";
    EXPECT_TRUE(SendMessageW(tabbed, LB_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&stop)));
    SendMessageW(tabbed, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(u"a\tW"));
    const host::Picture picture = host::WindowPicture(window);
    // Ink in the row's first line of text: left of the stop for "a", from the stop on for "W".
    const auto inkBetween = [&picture](LONG from, LONG to) {
        for (LONG y = 40; y < 53; ++y)
            for (LONG x = from; x < to; ++x) {
                const size_t i = (static_cast<size_t>(y) * picture.width + x) * 3;
                if (picture.rgb[i] < 0x80)
                    return true;
            }
        return false;
    };
    EXPECT_TRUE(inkBetween(0, 20));
    EXPECT_FALSE(inkBetween(20, 150));
    EXPECT_TRUE(inkBetween(150, 170));
    DestroyWindow(window);
}

static WNDPROC g_editProc = nullptr;
static std::u16string g_seen;
static LRESULT CALLBACK DigitsOnly(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_CHAR) {
        g_seen.push_back(static_cast<WCHAR>(wParam));
        if (wParam < u'0' || wParam > u'9')
            return 0;
    }
    return CallWindowProcW(g_editProc, hwnd, msg, wParam, lParam);
}

TEST_F(Controls, TypingGoesThroughTheEditsCurrentProcedure)
{
    g_seen.clear();
    std::u16string text;
    ReadEditOnOk(kIdEdit, text);
    RunControls(
        [](HWND dialog) {
            g_editProc = reinterpret_cast<WNDPROC>(
                SetWindowLongW(GetDlgItem(dialog, kIdEdit), GWL_WNDPROC, reinterpret_cast<LONG>(DigitsOnly)));
        },
        "  type 1701 \"1a2\"\n  click 1\n");
    EXPECT_EQ(g_seen, u"1a2");
    EXPECT_EQ(text, u"12");
}

TEST_F(Controls, ComboAndListBoxesKeepTheirItemsAlike)
{
    // The same questions to both, by their own codes.
    struct Kind {
        int id;
        UINT add, insert, remove, setSel, getSel, getText, find, findExact, getCount, setData, getData;
    };
    const Kind kinds[] = {
        {kIdCombo, CB_ADDSTRING, CB_INSERTSTRING, CB_DELETESTRING, CB_SETCURSEL, CB_GETCURSEL, CB_GETLBTEXT,
         CB_FINDSTRING, CB_FINDSTRINGEXACT, CB_GETCOUNT, CB_SETITEMDATA, CB_GETITEMDATA},
        {kIdList, LB_ADDSTRING, LB_INSERTSTRING, LB_DELETESTRING, LB_SETCURSEL, LB_GETCURSEL, LB_GETTEXT,
         LB_FINDSTRING, LB_FINDSTRINGEXACT, LB_GETCOUNT, LB_SETITEMDATA, LB_GETITEMDATA},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.id);
        RunControls([&](HWND dialog) {
            const auto send = [&](UINT msg, WPARAM wParam, const void* lParam) {
                return SendDlgItemMessageW(dialog, k.id, msg, wParam, reinterpret_cast<LPARAM>(lParam));
            };
            for (const WCHAR* text : {u"Letter", u"A4", u"Legal"})
                send(k.add, 0, text);
            EXPECT_EQ(send(k.insert, 1, u"A3"), 1);
            EXPECT_EQ(send(k.insert, 9, u"B5"), -1) << "past the end";
            EXPECT_EQ(send(k.add, 0, nullptr), -1) << "a list of strings takes no null text";
            EXPECT_EQ(send(k.getCount, 0, nullptr), 4);
            EXPECT_EQ(send(k.setData, 2, reinterpret_cast<const void*>(0x1234)), TRUE);
            EXPECT_EQ(send(k.getData, 2, nullptr), 0x1234);
            EXPECT_EQ(send(k.getData, 4, nullptr), -1);
            // Searches begin after the start and wrap round; without regard to case; exact or by the beginning.
            EXPECT_EQ(send(k.find, static_cast<WPARAM>(-1), u"le"), 0);
            EXPECT_EQ(send(k.find, 0, u"le"), 3);
            EXPECT_EQ(send(k.find, 3, u"le"), 0);
            EXPECT_EQ(send(k.findExact, static_cast<WPARAM>(-1), u"a4"), 2);
            EXPECT_EQ(send(k.findExact, static_cast<WPARAM>(-1), u"A"), -1);
            // The selection stays on its item when another goes, and goes with its own.
            send(k.setSel, 2, nullptr);
            EXPECT_EQ(send(k.remove, 0, nullptr), 3);
            EXPECT_EQ(send(k.getSel, 0, nullptr), 1);
            WCHAR text[8] = {u'x'};
            EXPECT_EQ(send(k.getText, 1, text), 2);
            EXPECT_EQ(std::u16string(text), u"A4");
            EXPECT_EQ(send(k.getText, 3, text), -1);
            EXPECT_EQ(send(k.remove, 1, nullptr), 2);
            EXPECT_EQ(send(k.getSel, 0, nullptr), -1);
            EXPECT_EQ(send(k.remove, 5, nullptr), -1);
        });
    }
}

TEST_F(Controls, APasswordEditMasksWhatItShowsButNotWhatItsOwnProcessReads)
{
    std::u16string read;
    LRESULT maskChar = 0;
    std::u16string pastedAfterCopy;
    LRESULT maskAfterClear = -1;
    LONG styleAfterClear = 0;
    Rec().react[CommandKey(IDOK, BN_CLICKED)] = [&](HWND dialog, WPARAM, LPARAM) {
        const HWND password = GetDlgItem(dialog, kIdEdit);
        WCHAR text[16] = {};
        GetWindowTextW(password, text, 16);
        read = text;
        maskChar = SendMessageW(password, EM_GETPASSWORDCHAR, 0, 0);
        // Neither copy nor cut hands a password out: the clipboard keeps what the last paste put there.
        SendMessageW(password, EM_SETSEL, 0, -1);
        SendMessageW(password, WM_COPY, 0, 0);
        SendMessageW(password, WM_CUT, 0, 0);
        SetDlgItemTextW(dialog, kIdEdit2, u"");
        SendDlgItemMessageW(dialog, kIdEdit2, WM_PASTE, 0, 0);
        GetDlgItemTextW(dialog, kIdEdit2, text, 16);
        pastedAfterCopy = text;
        // A password character of 0 takes the style away.
        SendMessageW(password, EM_SETPASSWORDCHAR, 0, 0);
        maskAfterClear = SendMessageW(password, EM_GETPASSWORDCHAR, 0, 0);
        styleAfterClear = GetWindowLongW(password, GWL_STYLE);
        EndDialog(dialog, IDOK);
        return TRUE;
    };
    RunControls([](HWND dialog) { SendDlgItemMessageW(dialog, kIdEdit, EM_SETPASSWORDCHAR, u'*', 0); },
                "  paste 1706 \"clip\"\n  type 1701 \"s3cret\"\n  click 1\n");
    EXPECT_EQ(read, u"s3cret");
    EXPECT_EQ(maskChar, u'*');
    EXPECT_EQ(pastedAfterCopy, u"clip");
    EXPECT_EQ(maskAfterClear, 0);
    EXPECT_EQ(styleAfterClear & ES_PASSWORD, 0);
}

static std::vector<std::string> g_filtered;
static bool g_swallowDelete = false;
static LRESULT CALLBACK WatchDeleteAndPaste(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_KEYDOWN && wParam == VK_DELETE) {
        g_filtered.push_back("delete");
        if (g_swallowDelete)
            return 0;
    }
    if (msg == WM_PASTE)
        g_filtered.push_back("paste");
    return CallWindowProcW(g_editProc, hwnd, msg, wParam, lParam);
}

TEST_F(Controls, DeleteAndPasteGoThroughTheEditsCurrentProcedure)
{
    struct Case { bool swallowDelete; const char* steps; std::u16string expected; std::vector<std::string> seen; };
    const Case cases[] = {
        // Delete at the start takes the first character; the paste goes where the caret is, the end.
        {false, "  type 1701 \"123\"\n  key 1701 home\n  key 1701 delete\n  paste 1701 \"9\"\n", u"239",
         {"delete", "paste"}},
        // A filter that swallows Delete keeps the text.
        {true, "  type 1701 \"123\"\n  key 1701 home\n  key 1701 delete\n", u"123", {"delete"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        g_filtered.clear();
        g_swallowDelete = c.swallowDelete;
        std::u16string text;
        Rec() = {};
        ReadEditOnOk(kIdEdit, text);
        RunControls(
            [](HWND dialog) {
                g_editProc = reinterpret_cast<WNDPROC>(SetWindowLongW(GetDlgItem(dialog, kIdEdit), GWL_WNDPROC,
                                                                      reinterpret_cast<LONG>(WatchDeleteAndPaste)));
            },
            std::string(c.steps) + "  click 1\n");
        EXPECT_EQ(text, c.expected);
        EXPECT_EQ(g_filtered, c.seen);
    }

    // Ctrl+V typed is a paste the edit sends itself, through the same procedure.
    g_filtered.clear();
    g_swallowDelete = false;
    Rec() = {};
    RunControls([](HWND dialog) {
        const HWND edit = GetDlgItem(dialog, kIdEdit);
        g_editProc = reinterpret_cast<WNDPROC>(
            SetWindowLongW(edit, GWL_WNDPROC, reinterpret_cast<LONG>(WatchDeleteAndPaste)));
        SendMessageW(edit, WM_CHAR, 0x16, 1);
    });
    EXPECT_EQ(g_filtered, std::vector<std::string>{"paste"});
}

TEST_F(Controls, APickPastTheEndOfAListSaysHowManyItemsItHas)
{
    struct Case {
        const char* step;
        const char* failure;
    };
    const Case cases[] = {
        {"  pick 1703 #2\n", "line 2: pick 1703 #2 in dialog 170: no item #2: the list has 2 items (#0 to #1)"},
        {"  pick 1704 #1\n", "line 2: pick 1704 #1 in dialog 170: no item #1: the list has 1 item (#0 to #0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        Rec().react[WM_INITDIALOG] = [](HWND dialog, WPARAM, LPARAM) {
            SendDlgItemMessageW(dialog, kIdCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(u"A4"));
            SendDlgItemMessageW(dialog, kIdCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(u"Letter"));
            SendDlgItemMessageW(dialog, kIdList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(u"one"));
            return TRUE;
        };
        host::SetUserScript(std::string("dialog 170\n") + c.step + "  click 2\n");
        Run(kControlsDialog);
        const auto failures = host::UserScriptFailures();
        ASSERT_FALSE(failures.empty());
        EXPECT_EQ(failures.front(), c.failure);
        host::ClearUserScript();
    }
}

// A list box of more rows than it shows: its own dialog's list (13-pixel rows in a list 40 dialog units high) with
// twenty rows, the first chosen and the focus on it.
class ScrollingList : public Controls {
protected:
    struct Seen {
        LRESULT selection = LB_ERR;
        LRESULT top = LB_ERR;
        RECT row = {};      // the selected row
        RECT client = {};
    };

    // Runs the steps, then reads the list as Cancel is clicked.
    Seen RunSteps(const std::string& steps)
    {
        Seen seen;
        Rec().react[CommandKey(IDCANCEL, BN_CLICKED)] = [&seen](HWND dialog, WPARAM, LPARAM) {
            const HWND list = GetDlgItem(dialog, kIdList);
            seen.selection = SendMessageW(list, LB_GETCURSEL, 0, 0);
            seen.top = SendMessageW(list, LB_GETTOPINDEX, 0, 0);
            SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(seen.selection), reinterpret_cast<LPARAM>(&seen.row));
            GetClientRect(list, &seen.client);
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        };
        RunControls([](HWND dialog) { Fill(GetDlgItem(dialog, kIdList), 20); }, steps + "  click 2\n");
        return seen;
    }

    static void Fill(HWND list, int rows)
    {
        for (int i = 0; i < rows; ++i) {
            const std::u16string text = u"row " + host::FromUtf8(std::to_string(i));
            SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        }
        SendMessageW(list, LB_SETCURSEL, 0, 0);
        SetFocus(list);
    }

    static bool Shows(const RECT& row, const RECT& client) { return row.top >= client.top && row.bottom <= client.bottom; }
};

TEST_F(ScrollingList, APickOrAKeyBringsTheRowChosenIntoView)
{
    struct Case {
        const char* steps;
        LRESULT selection;
        bool scrolled;   // the first row shown is no longer the first
    };
    const Case cases[] = {
        {"  pick 1704 #19\n", 19, true},
        {"  key 1704 end\n", 19, true},
        {"  key 1704 end\n  key 1704 home\n", 0, false},
        {"  key 1704 pagedown\n  key 1704 pagedown\n", -1, true},
        {"  pick 1704 #12\n  key 1704 down\n  key 1704 down\n", 14, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        const Seen seen = RunSteps(c.steps);
        if (c.selection >= 0) {
            EXPECT_EQ(seen.selection, c.selection);
        }
        EXPECT_TRUE(Shows(seen.row, seen.client)) << "row " << seen.selection << " at " << seen.row.top << ".."
                                                  << seen.row.bottom << " of 0.." << seen.client.bottom;
        EXPECT_EQ(seen.top > 0, c.scrolled) << seen.top;
    }
}

TEST_F(ScrollingList, ItsBarScrollsTheRowsWithinTheirRange)
{
    // The thumb dragged: row 5 shows first, the chosen row 0 out of view; past the end it stops at the last page.
    const Seen dragged = RunSteps("  scroll 1704 5\n");
    EXPECT_EQ(dragged.top, 5);
    EXPECT_FALSE(Shows(dragged.row, dragged.client));
    const Seen furthest = RunSteps("  scroll 1704 40\n");
    const Seen end = RunSteps("  key 1704 end\n");
    EXPECT_EQ(furthest.top, end.top) << "no further than shows the last row at the bottom";
}

TEST_F(ScrollingList, MessagesScrollAsWindowsDocumentsThem)
{
    RunControls([](HWND dialog) {
        const HWND list = GetDlgItem(dialog, kIdList);
        Fill(list, 20);
        RECT client, row;
        GetClientRect(list, &client);
        // LB_SETCURSEL scrolls the row chosen into view.
        EXPECT_EQ(SendMessageW(list, LB_SETCURSEL, 15, 0), 15);
        SendMessageW(list, LB_GETITEMRECT, 15, reinterpret_cast<LPARAM>(&row));
        EXPECT_TRUE(Shows(row, client));
        // LB_SETTOPINDEX puts the row at the top, or scrolls as far as the rows go.
        EXPECT_EQ(SendMessageW(list, LB_SETTOPINDEX, 3, 0), 0);
        EXPECT_EQ(SendMessageW(list, LB_GETTOPINDEX, 0, 0), 3);
        EXPECT_EQ(SendMessageW(list, LB_SETTOPINDEX, 19, 0), 0);
        const LRESULT last = SendMessageW(list, LB_GETTOPINDEX, 0, 0);
        EXPECT_LT(last, 19);
        SendMessageW(list, LB_GETITEMRECT, 19, reinterpret_cast<LPARAM>(&row));
        EXPECT_TRUE(Shows(row, client)) << "the last row ends within the list";
        SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(last - 1), reinterpret_cast<LPARAM>(&row));
        EXPECT_FALSE(Shows(row, client)) << "and the row above the first shown is out of view";
        EXPECT_EQ(SendMessageW(list, LB_SETTOPINDEX, 20, 0), LB_ERR);
        // Rows taken away until all show: the first row shows first again.
        for (int i = 0; i < 18; ++i)
            SendMessageW(list, LB_DELETESTRING, 0, 0);
        EXPECT_EQ(SendMessageW(list, LB_GETTOPINDEX, 0, 0), 0);
    });
}

TEST_F(Controls, AListBoxShowsWholeRowsAndItsBarOnlyWhenItsRowsDoNotAllShow)
{
    const HWND window = CreateWindowExW(0, u"#32770", u"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 80, nullptr, nullptr,
                                        nullptr, nullptr);
    const auto make = [window](DWORD style, LONG x, int rows) {
        const HWND list = CreateWindowExW(0, u"ListBox", u"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | style, x, 0, 90, 40,
                                          window, nullptr, nullptr, nullptr);
        for (int i = 0; i < rows; ++i)
            SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(u"row"));
        return list;
    };
    const HWND many = make(0, 0, 20);
    const HWND few = make(0, 100, 2);
    const HWND kept = make(LBS_DISABLENOSCROLL, 200, 2);
    const HWND exact = make(LBS_NOINTEGRALHEIGHT, 300, 2);
    // 13-pixel rows: 40 pixels are cut to three whole rows unless the list asks to keep its height.
    const auto height = [](HWND list) {
        RECT rect;
        GetWindowRect(list, &rect);
        return rect.bottom - rect.top;
    };
    EXPECT_EQ(height(many), 39);
    EXPECT_EQ(height(exact), 40);
    // The bar's column, a few pixels in from each list's right: the window's white where no bar stands.
    const host::Picture picture = host::WindowPicture(window);
    const auto white = [&picture](LONG x) {
        for (LONG y = 2; y < 36; ++y) {
            const size_t i = (static_cast<size_t>(y) * picture.width + x) * 3;
            if (picture.rgb[i] != 0xFF || picture.rgb[i + 1] != 0xFF || picture.rgb[i + 2] != 0xFF)
                return false;
        }
        return true;
    };
    EXPECT_FALSE(white(85)) << "twenty rows: a bar";
    EXPECT_TRUE(white(185)) << "two rows: none";
    EXPECT_FALSE(white(285)) << "LBS_DISABLENOSCROLL: a bar, disabled";
    // A click on the bar's lower arrow scrolls by a row; on the disabled bar, not at all.
    SendMessageW(many, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(82, 35));
    EXPECT_EQ(SendMessageW(many, LB_GETTOPINDEX, 0, 0), 1);
    SendMessageW(kept, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(82, 35));
    EXPECT_EQ(SendMessageW(kept, LB_GETTOPINDEX, 0, 0), 0);
    EXPECT_EQ(SendMessageW(few, LB_GETTOPINDEX, 0, 0), 0);
    DestroyWindow(window);
}

TEST_F(Controls, ADropStepShowsTheComboBoxsListOpenAfterItsParentFilledIt)
{
    // The parent fills the list as it drops (CBN_DROPDOWN comes first); the hook sees the dialog with the list open
    // over it, the third row chosen; then the list closes with nothing chosen.
    Rec().react[CommandKey(kIdCombo, CBN_DROPDOWN)] = [](HWND dialog, WPARAM, LPARAM) {
        for (const WCHAR* paper : {u"A4", u"A3", u"Letter"})
            SendDlgItemMessageW(dialog, kIdCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(paper));
        SendDlgItemMessageW(dialog, kIdCombo, CB_SETCURSEL, 2, 0);
        return TRUE;
    };
    std::string shown;
    host::Picture open, closed;
    LRESULT droppedAfter = -1;
    host::OnWindowShown([&](HWND window, const std::string& name) {
        if (name.rfind("list ", 0) == 0) {
            shown = name;
            open = host::WindowPicture(window);
        }
    });
    Rec().react[CommandKey(IDCANCEL, BN_CLICKED)] = [&](HWND dialog, WPARAM, LPARAM) {
        droppedAfter = SendDlgItemMessageW(dialog, kIdCombo, CB_GETDROPPEDSTATE, 0, 0);
        SetFocus(GetDlgItem(dialog, kIdCombo));
        closed = host::WindowPicture(dialog);
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    };
    RunControls([](HWND) {}, "  drop 1703\n  click 2\n");
    host::OnWindowShown(nullptr);
    EXPECT_EQ(shown, "list 1703");
    ASSERT_GE(Rec().log.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(Rec().log.begin(), Rec().log.begin() + 3),
              (std::vector<std::string>{Command(kIdCombo, CBN_SETFOCUS), Command(kIdCombo, CBN_DROPDOWN),
                                        Command(kIdCombo, CBN_CLOSEUP)}));
    EXPECT_EQ(droppedAfter, FALSE);
    const auto records = host::ShownRecord();
    EXPECT_NE(std::find(records.begin(), records.end(), "list 1703 of dialog 170: 3 items, first shown #0"),
              records.end());
    // The chosen row highlighted in the open list, beside the focused field both pictures show.
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    const auto highlighted = [highlight](const host::Picture& picture) {
        size_t count = 0;
        for (size_t i = 0; i + 2 < picture.rgb.size(); i += 3)
            count += picture.rgb[i] == GetRValue(highlight) && picture.rgb[i + 1] == GetGValue(highlight) &&
                     picture.rgb[i + 2] == GetBValue(highlight);
        return count;
    };
    EXPECT_GT(highlighted(open), highlighted(closed) + 50);
}
