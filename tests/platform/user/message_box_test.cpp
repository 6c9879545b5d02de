// message_box_test.cpp - MessageBoxW as the user answers it: the script's answer, the record of the box, the
// focus it takes and gives back, and a box nobody expected.
#include "platform/user/dialog_fixture.h"

using namespace dialog_test;

// Adds nothing to DialogTest; the tests answer boxes through the script and read the host's
// records.
class MessageBoxes : public DialogTest {};

TEST_F(MessageBoxes, TheScriptAnswersTheBoxAndEveryBoxIsRecorded)
{
    int answer = 0;
    // The box is shown from WM_INITDIALOG, so its record comes before the dialog's own; its type
    // 0x24 is MB_YESNO (4) with MB_ICONQUESTION (0x20).
    Rec().react[WM_INITDIALOG] = [&](HWND dialog, WPARAM, LPARAM) {
        answer = MessageBoxW(dialog, u"Save the changes?", u"Question", MB_YESNO | MB_ICONQUESTION);
        return TRUE;
    };
    // The box step sits under the dialog because the box opens while the dialog is being set up;
    // "click 2" then closes the dialog.
    host::SetUserScript("dialog 150\n  box \"Question\"\n    answer no\n  click 2\n");
    Run(kSimpleDialog);
    const auto failures = host::UserScriptFailures();
    EXPECT_TRUE(failures.empty()) << failures.front();
    EXPECT_EQ(answer, IDNO);
    EXPECT_EQ(host::ShownRecord(),
              (std::vector<std::string>{"box \"Question\" \"Save the changes?\" 0x00000024 owner dialog 150",
                                        "dialog 150 \"Simple\""}));
}

TEST_F(MessageBoxes, ABoxTakesTheFocusWhileShownAndGivesItBack)
{
    // Statics, because the callback captures nothing; both are reset first since statics keep
    // their values.
    static HWND box = nullptr;
    static HWND focusParentInBox = nullptr;
    box = focusParentInBox = nullptr;
    HWND focusAfter = nullptr;
    HWND check = nullptr;
    Rec().react[CommandKey(kIdOpenNested, BN_CLICKED)] = [&](HWND dialog, WPARAM, LPARAM) {
        // The window that had the focus before the box, which must have it again afterwards.
        check = GetFocus();
        MessageBoxW(dialog, u"Done.", u"Note", MB_OK);
        focusAfter = GetFocus();
        return TRUE;
    };
    host::OnWindowShown([](HWND window, const std::string& name) {
        if (name == "box \"Note\"") {
            box = window;
            // While the box is shown the focused window's parent is the box itself, so one of its
            // buttons holds the focus.
            focusParentInBox = GetParent(GetFocus());
        }
    });
    host::SetUserScript("dialog 160\n  click 1601\n    box \"Note\"\n      answer ok\n  click 2\n");
    Run(kNestedDialog);
    host::OnWindowShown({});
    EXPECT_TRUE(host::UserScriptFailures().empty());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(focusParentInBox, box) << "the box's own button has the focus";
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(focusAfter, check);
}

TEST_F(MessageBoxes, TheFocusedControlLosesTheFocusToTheBoxsButtonAndGetsItBack)
{
    std::vector<std::string> seen;
    // Returning FALSE keeps the focus set here on the edit instead of the one the dialog would
    // choose.
    Rec().react[WM_INITDIALOG] = [](HWND dialog, WPARAM, LPARAM) {
        SetFocus(GetDlgItem(dialog, kIdEdit));
        return FALSE;
    };
    // F1 on the edit brings up a box without a click that would move the focus first.
    Rec().react[WM_HELP] = [](HWND dialog, WPARAM, LPARAM) {
        MessageBoxW(dialog, u"No help here.", u"Help", MB_OK);
        return TRUE;
    };
    // A focused window outside the dialog with id IDOK is taken to be the box's button.
    Rec().react[CommandKey(kIdEdit, EN_KILLFOCUS)] = [&seen](HWND dialog, WPARAM, LPARAM) {
        const HWND to = GetFocus();
        seen.push_back(std::string("edit loses the focus to ") +
                       (to == nullptr                            ? "no window"
                        : GetParent(to) != dialog && GetDlgCtrlID(to) == IDOK ? "the box's OK button"
                                                                  : "another window"));
        return TRUE;
    };
    Rec().react[CommandKey(kIdEdit, EN_SETFOCUS)] = [&seen](HWND, WPARAM, LPARAM) {
        seen.push_back("edit has the focus");
        return TRUE;
    };
    host::SetUserScript("dialog 170\n  key 1701 f1\n    box \"Help\"\n      answer ok\n  key escape\n");
    Run(kControlsDialog);
    const auto failures = host::UserScriptFailures();
    EXPECT_TRUE(failures.empty()) << failures.front();
    // At least three entries; more can follow as the dialog closes and the edit loses the focus
    // again.
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[0], "edit has the focus");
    EXPECT_EQ(seen[1], "edit loses the focus to the box's OK button");
    EXPECT_EQ(seen[2], "edit has the focus") << "given back as the box closes";
}

TEST_F(MessageBoxes, AKillFocusHandlerThatShowsABoxSwallowsTheClick)
{
    Rec().react[WM_INITDIALOG] = [](HWND dialog, WPARAM, LPARAM) {
        SetFocus(GetDlgItem(dialog, kIdEdit));
        return FALSE;
    };
    // Once: the edit loses the focus again when the dialog closes, as it does on Windows.
    bool shown = false;
    Rec().react[CommandKey(kIdEdit, EN_KILLFOCUS)] = [&shown](HWND dialog, WPARAM, LPARAM) {
        if (shown)
            return TRUE;
        shown = true;
        // The box takes the focus mid-click and the edit takes it back, so the click on 1705 never
        // completes.
        MessageBoxW(dialog, u"Enter a number.", u"Check", MB_OK | MB_ICONEXCLAMATION);
        SetFocus(GetDlgItem(dialog, kIdEdit));
        return TRUE;
    };
    host::SetUserScript("dialog 170\n  click 1705\n    box \"Check\"\n      answer ok\n  key escape\n");
    Run(kControlsDialog);
    const auto failures = host::UserScriptFailures();
    EXPECT_TRUE(failures.empty()) << failures.front();
    // The push button's click never reached the dialog.
    EXPECT_EQ(std::count(Rec().log.begin(), Rec().log.end(), CommandName(MAKELONG(kIdPush, BN_CLICKED))), 0);
}

TEST_F(MessageBoxes, ABoxNobodyExpectedFailsByNameAndIsAnsweredAsCancelled)
{
    struct Case {
        UINT type;
        int answer;
    };
    // An unexpected box answers its cancelling button: IDNO for yes/no, IDIGNORE for
    // abort/retry/ignore, IDOK where OK is the only one.
    const Case cases[] = {{MB_OK, IDOK}, {MB_YESNO, IDNO}, {MB_OKCANCEL, IDCANCEL}, {MB_ABORTRETRYIGNORE, IDIGNORE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        host::SetUserScript("");
        EXPECT_EQ(MessageBoxW(nullptr, u"Text", u"Surprise", c.type), c.answer);
        const auto failures = host::UserScriptFailures();
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_EQ(failures.front(), "unexpected box \"Surprise\"");
    }
    // 0x0F is not a box type, so no box is shown and the call answers 0.
    EXPECT_EQ(MessageBoxW(nullptr, u"Text", u"Bad", 0x0F), 0) << "no such type of box";
}

TEST_F(MessageBoxes, ABoxLineWithoutACaptionAnswersWhicheverBoxComesNext)
{
    // A box line without a caption answers any box; the third box does not match the caption
    // "Named".
    host::SetUserScript("box\n  answer yes\nbox\n  answer no\nbox \"Named\"\n  answer yes\n");
    EXPECT_EQ(MessageBoxW(nullptr, u"One", u"First", MB_YESNO), IDYES);
    EXPECT_EQ(MessageBoxW(nullptr, u"Two", u"Second", MB_YESNO), IDNO);
    EXPECT_EQ(MessageBoxW(nullptr, u"Three", u"Other", MB_YESNO), IDNO) << "a caption still has to match";
    const auto failures = host::UserScriptFailures();
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures.front(), "unexpected box \"Other\" (line 5 expects box \"Named\")");
    // A step missing its arguments is refused while the script is parsed, with
    // std::invalid_argument.
    EXPECT_THROW(host::SetUserScript("click\n"), std::invalid_argument) << "a step still takes its arguments";
}
