// dialogs_test.cpp - dialogs from templates as a user drives them through the script: the modal loop, the
// dialog procedure's result rules, focus, the dialog keyboard, radio groups and the script's failures.
#include "platform/user/dialog_fixture.h"

#include <stdexcept>

using namespace dialog_test;

// Adds nothing to DialogTest; each test below uses its recorder, its Run and the host script
// helpers as they are.
class Dialogs : public DialogTest {};

// Builds a visible top-level window of the dialog class with one tab-stop button, so a test can
// put the focus outside the dialog and then see whether it comes back.
static HWND MakeOwner()
{
    const HWND owner = CreateWindowExW(0, u"#32770", u"Owner", WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 300, 200,
                                       nullptr, nullptr, nullptr, nullptr);
    // For a child window the menu argument carries the control id, so 77 is what GetDlgItem(owner,
    // 77) finds.
    CreateWindowExW(0, u"Button", u"x", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, 20, 20, owner,
                    reinterpret_cast<HMENU>(77), nullptr, nullptr);
    return owner;
}

TEST_F(Dialogs, AModalDialogRunsItsScriptBetweenItsOwnerBeingDisabledAndEnabledAgain)
{
    const HWND owner = MakeOwner();
    const HWND ownerButton = GetDlgItem(owner, 77);
    SetFocus(ownerButton);
    // WM_INITDIALOG must see the owner already disabled, and its lParam carries Run's last
    // argument, 1234.
    Rec().react[WM_INITDIALOG] = [&](HWND, WPARAM, LPARAM lParam) {
        EXPECT_EQ(lParam, 1234);
        Rec().log.push_back(IsWindowEnabled(owner) ? "owner enabled" : "owner disabled");
        return TRUE;
    };
    // EndDialog only marks the dialog as ended and returns at once, so "EndDialog returned" is
    // logged before WM_DESTROY, which comes after this handler is done.
    Rec().react[CommandKey(IDOK, BN_CLICKED)] = [](HWND dialog, WPARAM, LPARAM) {
        EndDialog(dialog, 42);
        Rec().log.push_back("EndDialog returned");
        return TRUE;
    };
    // At WM_DESTROY the owner is still disabled and the dialog already hidden; the owner is
    // enabled again only by the time Run has returned.
    Rec().react[WM_DESTROY] = [&](HWND dialog, WPARAM, LPARAM) {
        Rec().log.push_back(IsWindowEnabled(owner) ? "owner enabled" : "owner disabled");
        EXPECT_FALSE(IsWindowVisible(dialog)) << "an ended dialog is out of sight";
        return FALSE;
    };
    // The script expects dialog 150 and clicks control 1, whose BN_CLICKED ends the dialog with
    // 42, which becomes Run's result.
    host::SetUserScript("dialog 150\n  click 1\n");
    EXPECT_EQ(Run(kSimpleDialog, owner, 1234), 42);
    EXPECT_EQ(Rec().log, (std::vector<std::string>{"WM_INITDIALOG 1234", "owner disabled", "WM_COMMAND 1 0",
                                                   "EndDialog returned",
                                                   "WM_DESTROY", "owner disabled"}));
    EXPECT_TRUE(IsWindowEnabled(owner));
    // The owner's button had the focus before the dialog opened and must have it again afterwards.
    EXPECT_EQ(GetFocus(), ownerButton) << "the focus comes back";
    EXPECT_TRUE(host::UserScriptFailures().empty());
    // Each dialog the script saw shown is recorded with its id and caption, in the order the
    // dialogs opened.
    EXPECT_EQ(host::ShownRecord(), (std::vector<std::string>{"dialog 150 \"Simple\""}));
}

TEST_F(Dialogs, InitDialogHasTheParameterAndItsAnswerPlacesTheFocus)
{
    int focusAtStart = 0;
    // Escape arrives as IDCANCEL's click, before any other step can move the focus, so the focus
    // read here is the one the dialog started with.
    Rec().react[CommandKey(IDCANCEL, BN_CLICKED)] = [&](HWND dialog, WPARAM, LPARAM) {
        focusAtStart = GetDlgCtrlID(GetFocus());
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    };
    host::SetUserScript("dialog 150\n  key escape\n");
    // No owner here; 99 reaches WM_INITDIALOG, and the recorder logs that message before anything
    // else.
    EXPECT_EQ(Run(kSimpleDialog, nullptr, 99), IDCANCEL);
    EXPECT_EQ(Rec().log.front(), "WM_INITDIALOG 99");
    EXPECT_EQ(focusAtStart, kIdCheck) << "TRUE: the first tab stop";

    // FALSE, with the focus set by the procedure: it stays where the procedure put it.
    Rec().react[WM_INITDIALOG] = [](HWND dialog, WPARAM, LPARAM) {
        SetFocus(GetDlgItem(dialog, IDCANCEL));
        return FALSE;
    };
    host::SetUserScript("dialog 150\n  key escape\n");
    // The IDCANCEL reaction from the first run is still in place, so it reads the starting focus
    // again for this second run.
    Run(kSimpleDialog);
    EXPECT_EQ(focusAtStart, IDCANCEL);
    EXPECT_TRUE(host::UserScriptFailures().empty());
}

TEST_F(Dialogs, MsgResultIsResetBeforeEachMessageAndAnsweredWhenTheProcedureSaysTrue)
{
    std::vector<LRESULT> answers;
    // Answers TRUE in both cases but sets DWL_MSGRESULT only when wParam is nonzero. The first
    // send gets 55 and the second gets 0, which shows that the 55 left by the first was cleared
    // before the second message.
    Rec().react[WM_USER + 5] = [](HWND dialog, WPARAM wParam, LPARAM) {
        if (wParam != 0)
            SetWindowLongW(dialog, DWL_MSGRESULT, 55);
        return TRUE;
    };
    // Sets 66 but returns FALSE, so the sender does not get the 66; the expected answer is 0.
    Rec().react[WM_USER + 6] = [](HWND dialog, WPARAM, LPARAM) {
        SetWindowLongW(dialog, DWL_MSGRESULT, 66);
        return FALSE;   // not handled: DefDlgProc's own answer
    };
    Rec().react[WM_INITDIALOG] = [&](HWND dialog, WPARAM, LPARAM) {
        answers.push_back(SendMessageW(dialog, WM_USER + 5, 1, 0));
        answers.push_back(SendMessageW(dialog, WM_USER + 5, 0, 0));
        answers.push_back(SendMessageW(dialog, WM_USER + 6, 0, 0));
        // DWL_USER is a plain slot the dialog keeps for its procedure, and the reset of
        // DWL_MSGRESULT does not touch it: 0x77 reads back.
        SetWindowLongW(dialog, DWL_USER, 0x77);
        answers.push_back(GetWindowLongW(dialog, DWL_USER));
        return TRUE;
    };
    host::SetUserScript("dialog 150\n  click 2\n");
    Run(kSimpleDialog);
    EXPECT_EQ(answers, (std::vector<LRESULT>{55, 0, 0, 0x77}));
}

// Template 999 does not exist in the module. With a null module the simple template is not found
// either, so both calls answer -1.
TEST_F(Dialogs, AMissingTemplateAnswersMinusOneAndShowsNothing)
{
    EXPECT_EQ(Run(999), -1);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
    EXPECT_EQ(DialogBoxParamW(nullptr, MAKEINTRESOURCEW(kSimpleDialog), nullptr, RecordingDlgProc, 0), -1);
    // Neither failed call creates a window, so the procedure logs nothing and no dialog is
    // recorded as shown.
    EXPECT_TRUE(Rec().log.empty());
    EXPECT_TRUE(host::ShownRecord().empty());
}

TEST_F(Dialogs, TabVisitsTheEnabledTabStopsAndEnterAndEscapeAreOkAndCancel)
{
    std::vector<int> visited;
    Rec().react[WM_INITDIALOG] = [](HWND dialog, WPARAM, LPARAM) {
        CheckRadioButton(dialog, kIdRadio1, kIdRadio2, kIdRadio2);   // the group's tab stop is its checked one
        // A disabled control is skipped by Tab, which is why IDCANCEL never shows up among the
        // visits.
        EnableWindow(GetDlgItem(dialog, IDCANCEL), FALSE);
        return TRUE;
    };
    // Records the focused control and then presses Tab, four times over; the fourth visit has
    // wrapped back to the first tab stop.
    Rec().react[WM_APP] = [&](HWND, WPARAM, LPARAM) {
        for (int i = 0; i < 4; ++i) {
            visited.push_back(GetDlgCtrlID(GetFocus()));
            host::PressKey(GetFocus(), VK_TAB);
        }
        return TRUE;
    };
    // Enter comes here as IDOK's click. The first time, it runs the Tab walk and keeps the dialog
    // open; the second time, it ends the dialog.
    Rec().react[CommandKey(IDOK, BN_CLICKED)] = [&](HWND dialog, WPARAM, LPARAM) {
        if (visited.empty()) {
            SendMessageW(dialog, WM_APP, 0, 0);
            return TRUE;
        }
        EndDialog(dialog, IDOK);
        return TRUE;
    };
    // The first Enter is pressed on the dialog and the second on control 1502; both are answered
    // as IDOK's click.
    host::SetUserScript("dialog 150\n  key enter\n  key 1502 enter\n");
    EXPECT_EQ(Run(kSimpleDialog), IDOK);
    EXPECT_EQ(visited, (std::vector<int>{kIdCheck, kIdRadio2, IDOK, kIdCheck}));
    // gtest builds a streamed message only when the check fails, so front() is read only when
    // there is at least one failure.
    EXPECT_TRUE(host::UserScriptFailures().empty()) << host::UserScriptFailures().front();
}

TEST_F(Dialogs, AnAutomaticRadioGroupKeepsOneCheckAndOnlyTheUsersClickNotifies)
{
    // Neither call appears in the log; only the script's user actions add WM_COMMAND lines after
    // WM_INITDIALOG.
    Rec().react[WM_INITDIALOG] = [](HWND dialog, WPARAM, LPARAM) {
        CheckRadioButton(dialog, kIdRadio1, kIdRadio2, kIdRadio1);
        CheckDlgButton(dialog, kIdCheck, BST_CHECKED);
        return TRUE;
    };
    // 9 is no BST_ value, so a handler that never ran shows up as a failed check.
    UINT radio1 = 9;
    UINT radio2 = 9;
    UINT check = 9;
    Rec().react[CommandKey(IDOK, BN_CLICKED)] = [&](HWND dialog, WPARAM, LPARAM) {
        radio1 = IsDlgButtonChecked(dialog, kIdRadio1);
        radio2 = IsDlgButtonChecked(dialog, kIdRadio2);
        check = IsDlgButtonChecked(dialog, kIdCheck);
        EndDialog(dialog, IDOK);
        return TRUE;
    };
    // Each step is a user's action and logs its own WM_COMMAND. Afterwards the first radio is off,
    // the second is on and the check box is off, so the group keeps a single check.
    host::SetUserScript("dialog 150\n  click 1504\n  uncheck 1502\n  click 1\n");
    Run(kSimpleDialog);
    EXPECT_EQ(radio1, static_cast<UINT>(BST_UNCHECKED));
    EXPECT_EQ(radio2, static_cast<UINT>(BST_CHECKED));
    EXPECT_EQ(check, static_cast<UINT>(BST_UNCHECKED));
    EXPECT_EQ(Rec().log, (std::vector<std::string>{"WM_INITDIALOG 0", "WM_COMMAND 1504 0", "WM_COMMAND 1502 0",
                                                   "WM_COMMAND 1 0", "WM_DESTROY"}))
        << "CheckRadioButton and BM_SETCHECK send nothing";
}

TEST_F(Dialogs, NestedStepsExpectTheDialogAStepOpens)
{
    // DialogBoxParamW runs a second modal loop inside this click handler, and the script's steps
    // indented under the click drive it; once those steps end it, it returns 1.
    Rec().react[CommandKey(kIdOpenNested, BN_CLICKED)] = [this](HWND dialog, WPARAM, LPARAM) {
        Rec().log.push_back("nested " + std::to_string(DialogBoxParamW(m_module, MAKEINTRESOURCEW(kSimpleDialog),
                                                                       dialog, RecordingDlgProc, 7)));
        return TRUE;
    };
    // Indentation nests steps: the lines under "dialog 150" belong to the dialog that the click on
    // 1601 opens, and the outer "click 2" runs only after that dialog has closed.
    host::SetUserScript("dialog 160\n"
                        "  click 1601\n"
                        "    dialog 150\n"
                        "      check 1502\n"
                        "      click 1\n"
                        "  click 2\n");
    EXPECT_EQ(Run(kNestedDialog), IDCANCEL);
    EXPECT_TRUE(host::UserScriptFailures().empty()) << host::UserScriptFailures().front();
    EXPECT_EQ(host::ShownRecord(), (std::vector<std::string>{"dialog 160 \"Nested\"", "dialog 150 \"Simple\""}));
    EXPECT_NE(std::find(Rec().log.begin(), Rec().log.end(), "nested 1"), Rec().log.end());
}

TEST_F(Dialogs, WhatTheScriptDoesNotExpectFailsByNameAndIsCancelled)
{
    struct Case {
        const char* script;
        const char* failure;
    };
    // Each script goes wrong in one way: it expects no dialog, it expects the wrong one, its steps
    // leave the dialog open, steps are left over after the dialog closed, or it names a control
    // the dialog lacks. In every case the dialog is cancelled and the first failure names the
    // problem.
    const Case cases[] = {
        {"", "unexpected dialog 150"},
        {"dialog 160\n  click 2\n", "unexpected dialog 150 (line 1 expects dialog 160)"},
        {"dialog 150\n  check 1502\n", "dialog 150 still open after its steps"},
        {"dialog 150\n  click 2\n  click 1\n", "dialog 150 closed with its steps from line 3 left"},
        {"dialog 150\n  click 1601\n  click 2\n", "line 2: click 1601 in dialog 150: no control 1601"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        host::SetUserScript(c.script);
        EXPECT_EQ(Run(kSimpleDialog), IDCANCEL);
        const auto failures = host::UserScriptFailures();
        ASSERT_FALSE(failures.empty());
        EXPECT_EQ(failures.front(), c.failure);
        // Reset between cases, so that the failures read in the next case are that case's own.
        host::ClearUserScript();
        host::SetUserScript("");
    }
}

TEST_F(Dialogs, ABadScriptLineIsRefusedWithItsNumberBeforeAnythingRuns)
{
    // A valid script is set first; after every refusal below, it must still be the one that runs.
    host::SetUserScript("dialog 150\n  click 1\n");
    // Each script has one bad line: a click with no control, an unknown step, a step outside any
    // dialog, text without quotes, a step indented under a click that is not a dialog, and a quote
    // left open.
    const char* bad[] = {
        "dialog 150\n  click\n",
        "dialog 150\n  frobnicate 3\n",
        "click 1\n",
        "dialog 150\n  type 1501 unquoted\n",
        "dialog 150\n  click 1\n    click 2\n",
        "box \"A\"\n  command 4\n",
        "dialog 150\n  pick 1 \"open\n",
    };
    const int lines[] = {2, 2, 1, 2, 3, 2, 2};
    for (size_t i = 0; i < std::size(bad); ++i) {
        SCOPED_TRACE(bad[i]);
        try {
            host::SetUserScript(bad[i]);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()).substr(0, 7), "line " + std::to_string(lines[i]) + ":") << e.what();
        }
    }
    // The script set before is still the one that runs.
    EXPECT_EQ(Run(kSimpleDialog), IDOK);
    EXPECT_TRUE(host::UserScriptFailures().empty());
}

TEST_F(Dialogs, F1AsksForHelpOnTheControlAndARightClickOrShiftF10ForItsContextMenu)
{
    std::vector<std::string> asked;
    // Records wParam, the structure's cbSize, the context type (1 is HELPINFO_WINDOW) and the
    // control id, and checks that hItemHandle is that control's own window.
    Rec().react[WM_HELP] = [&](HWND dialog, WPARAM wParam, LPARAM lParam) {
        const auto* info = reinterpret_cast<const HELPINFO*>(lParam);
        asked.push_back("WM_HELP " + std::to_string(wParam) + " size " + std::to_string(info->cbSize) + " type " +
                        std::to_string(info->iContextType) + " control " + std::to_string(info->iCtrlId) +
                        (info->hItemHandle == GetDlgItem(dialog, info->iCtrlId) ? " its window" : " another window"));
        return TRUE;
    };
    // An lParam of -1 marks a menu asked for from the keyboard; otherwise lParam holds the click's
    // screen point, which is checked against the control's window rectangle.
    Rec().react[WM_CONTEXTMENU] = [&](HWND dialog, WPARAM wParam, LPARAM lParam) {
        const auto clicked = reinterpret_cast<HWND>(wParam);
        std::string where = "at -1 -1";
        if (lParam != -1) {
            RECT rect;
            GetWindowRect(clicked, &rect);
            // Each coordinate goes through SHORT so that points left of or above the screen's
            // origin stay negative.
            const POINT at = {static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam))};
            where = PtInRect(&rect, at) ? "inside it" : "outside it";
        }
        asked.push_back("WM_CONTEXTMENU " + std::to_string(GetDlgCtrlID(clicked)) + " " + where +
                        (GetParent(clicked) == dialog ? "" : " (not the dialog's)"));
        return TRUE;
    };
    // F1 on 1701 asks for help, a right click on 1705 gives a point, and Shift+F10 on 1703 and the
    // Apps key on 1704 give -1.
    host::SetUserScript("dialog 170\n"
                        "  key 1701 f1\n"
                        "  context 1705\n"
                        "  key 1703 shift+f10\n"
                        "  key 1704 apps\n"
                        "  click 2\n");
    Run(kControlsDialog);
    EXPECT_TRUE(host::UserScriptFailures().empty()) << host::UserScriptFailures().front();
    EXPECT_EQ(asked, (std::vector<std::string>{
                         "WM_HELP 0 size 28 type 1 control 1701 its window",
                         "WM_CONTEXTMENU 1705 inside it",
                         "WM_CONTEXTMENU 1703 at -1 -1",
                         "WM_CONTEXTMENU 1704 at -1 -1",
                     }))
        << "each reaches the dialog from the control it names, passed up by the control's default handling";
}
