// menus_test.cpp - popup menus, the common file dialogs and help as the user's script answers them: the
// command posted after the menu closes, grey items, a dialog's answer within the caller's buffer, and the
// record of everything shown.
#include "platform/user/dialog_fixture.h"
#include "win/commdlg.h"
#include "win/htmlhelp.h"

using namespace dialog_test;

// A short text of the test's own, as UTF-8 (the menus' texts here are ASCII).
static std::string Utf8Of(const WCHAR* text)
{
    // Each UTF-16 unit is cast straight to a char, which keeps ASCII text as it is; the loop stops
    // at the first null.
    std::string out;
    for (; *text != u'\0'; ++text)
        out.push_back(static_cast<char>(*text));
    return out;
}

// Fixture that drives a popup menu from inside the nested dialog; tests read what happened from
// Rec().log, the host's shown record and the script's failures.
class Menus : public DialogTest {
protected:
    // Shows a popup menu from the nested dialog's button, with the flags given; the script's steps for the menu
    // go below "menu 160". Answers TrackPopupMenu's result.
    BOOL ShowMenu(const std::string& menuSteps, UINT flags = 0)
    {
        // Starts at -1 so a caller can tell that the button's handler never ran and TrackPopupMenu
        // was never reached.
        BOOL result = -1;
        // The menu is built and tracked inside the button's handler, so TrackPopupMenu runs while
        // the dialog is up and the dialog owns the menu; result is captured by reference, which
        // holds because Run returns before ShowMenu does.
        Rec().react[CommandKey(kIdOpenNested, BN_CLICKED)] = [&](HWND dialog, WPARAM, LPARAM) {
            const HMENU menu = CreatePopupMenu();
            AppendMenuW(menu, MF_STRING, 1001, u"&Save");
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            AppendMenuW(menu, MF_STRING | MF_GRAYED, 1002, u"Open");
            // For an owner-drawn item the last argument is the item's data, not text: 0x55 is 85,
            // the number the log lines "WM_MEASUREITEM 85" and "WM_DRAWITEM 85" expect.
            AppendMenuW(menu, MF_OWNERDRAW, 1003, reinterpret_cast<LPCWSTR>(0x55));
            CheckMenuItem(menu, 1001, MF_CHECKED);
            // With flags 0 the call answers nonzero and the chosen command is posted as
            // WM_COMMAND; with TPM_RETURNCMD it answers the chosen item's id, or 0 when nothing is
            // chosen.
            result = TrackPopupMenu(menu, flags, 10, 10, 0, dialog, nullptr);
            // Marks where TrackPopupMenu came back, so a test can place the posted command after
            // it in the log.
            Rec().log.push_back("returned");
            DestroyMenu(menu);
            return TRUE;
        };
        // One handler per message; each captures msg so the shared body can tell them apart.
        for (const UINT msg : {WM_MEASUREITEM, WM_DRAWITEM, WM_INITMENUPOPUP})
            Rec().react[msg] = [msg](HWND, WPARAM, LPARAM lParam) {
                if (msg == WM_INITMENUPOPUP) {
                    Rec().log.push_back("WM_INITMENUPOPUP");
                } else {
                    // The DRAWITEMSTRUCT cast is only dereferenced for WM_DRAWITEM; for
                    // WM_MEASUREITEM the same lParam is read as a MEASUREITEMSTRUCT instead.
                    const auto* dis = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
                    Rec().log.push_back(std::string(msg == WM_DRAWITEM ? "WM_DRAWITEM " : "WM_MEASUREITEM ") +
                                        std::to_string(msg == WM_DRAWITEM ? dis->itemData
                                                                          : reinterpret_cast<const MEASUREITEMSTRUCT*>(lParam)->itemData));
                }
                return TRUE;
            };
        // The menu steps sit under "click 1601" so they answer the menu that click opens; the
        // final "click 2" closes the dialog so Run can return.
        host::SetUserScript("dialog 160\n  click 1601\n" + menuSteps + "  click 2\n");
        Run(kNestedDialog);
        return result;
    }
};

TEST_F(Menus, TheChosenCommandIsPostedAfterTheMenuClosesAndTheMenuIsRecorded)
{
    // Flags 0, so success is TRUE and 1001 is not the return value but a posted WM_COMMAND.
    EXPECT_TRUE(ShowMenu("    menu 160\n      command 1001\n"));
    EXPECT_TRUE(host::UserScriptFailures().empty());
    const auto& log = Rec().log;
    // An absent line gets index log.size(), so it sorts after every logged line.
    const auto at = [&](const std::string& line) { return std::find(log.begin(), log.end(), line) - log.begin(); };
    EXPECT_LT(at("WM_INITMENUPOPUP"), at("WM_MEASUREITEM 85"));
    EXPECT_LT(at("WM_MEASUREITEM 85"), at("WM_DRAWITEM 85"));
    EXPECT_LT(at("returned"), at(CommandName(MAKEWPARAM(1001, 0)))) << "posted, so after TrackPopupMenu returns";
    // Proves the command was logged at all, since a missing one would sit at log.size().
    EXPECT_LT(at(CommandName(MAKEWPARAM(1001, 0))), static_cast<std::ptrdiff_t>(log.size()));
    // The separator is written as "-", the states as "checked" and "grey", and the owner-drawn
    // item with empty text.
    EXPECT_EQ(host::ShownRecord()[1], "menu 160: 1001 \"&Save\" checked - 1002 \"Open\" grey 1003 \"\"");
}

TEST_F(Menus, AMenuIsShownInAWindowThatAnswersItsMenuAndHasAPicture)
{
    // Statics, because the callback captures nothing; each is reset below since statics keep their
    // values between runs.
    static HWND shownIn = nullptr;
    static HMENU answered = nullptr;
    static host::Picture picture;
    static std::vector<std::string> items;
    shownIn = nullptr;
    answered = nullptr;
    picture = {};
    items.clear();
    // Only the window recorded as "menu 160" is examined; any other shown window is ignored.
    host::OnWindowShown([](HWND window, const std::string& name) {
        if (name != "menu 160")
            return;
        shownIn = window;
        // MN_GETHMENU asks the menu's own window for the menu it shows.
        answered = reinterpret_cast<HMENU>(SendMessageW(window, MN_GETHMENU, 0, 0));
        picture = host::WindowPicture(window);
        for (int i = 0; i < GetMenuItemCount(answered); ++i) {
            // Four characters hold three plus the null, so "&Save" comes back as "&Sa", "Open" as
            // "Ope", and cch reports the 3 copied.
            WCHAR text[4] = {};
            MENUITEMINFOW info = {};
            info.cbSize = sizeof info;
            info.fMask = MIIM_ID | MIIM_STATE | MIIM_FTYPE | MIIM_DATA | MIIM_STRING;
            info.dwTypeData = text;
            info.cch = 4;
            // ASSERT_TRUE inside the callback only leaves the callback, not the test.
            ASSERT_TRUE(GetMenuItemInfoW(answered, static_cast<UINT>(i), TRUE, &info));
            items.push_back(std::to_string(info.wID) + " type " + std::to_string(info.fType) + " state " +
                            std::to_string(info.fState) + " data " + std::to_string(info.dwItemData) + " \"" +
                            Utf8Of(text) + "\" " + std::to_string(info.cch));
        }
    });
    // "dismiss" closes the menu without a command; only the callback's findings are checked.
    ShowMenu("    menu 160\n      dismiss\n");
    host::OnWindowShown({});
    EXPECT_TRUE(host::UserScriptFailures().empty());
    ASSERT_NE(shownIn, nullptr);
    EXPECT_FALSE(IsWindow(shownIn)) << "the menu's window goes as the menu closes";
    EXPECT_NE(answered, nullptr);
    EXPECT_GT(picture.width, 0);
    EXPECT_GT(picture.height, 0);
    // The text cut to the three characters the buffer holds; the check and the grey state; the owner's data.
    EXPECT_EQ(items, (std::vector<std::string>{"1001 type 0 state 8 data 0 \"&Sa\" 3", "0 type 2048 state 0 data 0 \"\" 0",
                                               "1002 type 0 state 3 data 0 \"Ope\" 3",
                                               "1003 type 256 state 0 data 85 \"\" 0"}));
}

TEST_F(Menus, GetMenuItemInfoRefusesAWrongSizeAndAMissingItem)
{
    const HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, MF_STRING, 1001, u"Save");
    MENUITEMINFOW info = {};
    // Four bytes short of the structure's size: the call must refuse before it looks for the item.
    info.cbSize = sizeof info - 4;
    info.fMask = MIIM_ID;
    // Cleared so the error read next can only come from this call.
    SetLastError(0);
    EXPECT_FALSE(GetMenuItemInfoW(menu, 1001, FALSE, &info));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    info.cbSize = sizeof info;
    // By command (FALSE) there is no 1002; the error changing from ERROR_INVALID_PARAMETER shows
    // this call set it.
    EXPECT_FALSE(GetMenuItemInfoW(menu, 1002, FALSE, &info));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MENU_ITEM_NOT_FOUND));
    info.fMask = MIIM_STRING;
    // No buffer asks only for the length: "Save" is 4.
    info.dwTypeData = nullptr;
    ASSERT_TRUE(GetMenuItemInfoW(menu, 0, TRUE, &info));
    EXPECT_EQ(info.cch, 4u) << "without a buffer, the text's length";
    DestroyMenu(menu);
}

// TPM_RETURNCMD makes each ShowMenu answer the chosen id, so 0 means no command.
TEST_F(Menus, AGreyCommandCannotBeChosenAndDismissingReturnsNoCommand)
{
    EXPECT_EQ(ShowMenu("    menu 160\n      dismiss\n", TPM_RETURNCMD), 0);
    EXPECT_TRUE(host::UserScriptFailures().empty());
    // Choosing the grey item is refused as a script failure and the menu returns nothing.
    EXPECT_EQ(ShowMenu("    menu 160\n      command 1002\n", TPM_RETURNCMD), 0);
    const auto failures = host::UserScriptFailures();
    ASSERT_FALSE(failures.empty());
    EXPECT_NE(failures.front().find("command 1002 is grey"), std::string::npos) << failures.front();
    EXPECT_EQ(ShowMenu("    menu 160\n      command 1001\n", TPM_RETURNCMD), 1001);
}

TEST_F(Menus, AnUnexpectedMenuFailsByNameAndChoosesNothing)
{
    // No menu steps under the click, so the menu is unexpected; rfind at position 0 checks the
    // failure starts with that text.
    EXPECT_EQ(ShowMenu("", TPM_RETURNCMD), 0);
    const auto failures = host::UserScriptFailures();
    ASSERT_FALSE(failures.empty());
    EXPECT_EQ(failures.front().rfind("unexpected menu 160", 0), 0u) << failures.front();
}

TEST_F(Menus, FileDialogsAnswerWithinTheCallersBuffer)
{
    // The folder and file let the OFN_FILEMUSTEXIST and OFN_PATHMUSTEXIST cases find something
    // real.
    CreateDirectoryW(u"C:\\data", nullptr);
    const HANDLE file = CreateFileW(u"C:\\data\\kept.txt", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    CloseHandle(file);
    // offset is the index of the file name in the path and extension the index just past the dot:
    // in "C:\data\kept.txt" the name starts at 8 and "txt" at 13.
    struct Case {
        const char* name;
        bool save;
        DWORD flags;
        const char16_t* defExt;
        DWORD size;
        std::string script;
        BOOL result;
        const char16_t* path;
        WORD offset;
        WORD extension;
        DWORD error;
        bool failed;
    };
    const Case cases[] = {
        {"an open file", false, OFN_FILEMUSTEXIST, nullptr, 64, "open\n  file \"C:\\\\data\\\\kept.txt\"\n", TRUE,
         u"C:\\data\\kept.txt", 8, 13, 0, false},
        {"a save with the default extension", true, 0, u"ini", 64, "save\n  file \"C:\\\\out\\\\report\"\n", TRUE,
         u"C:\\out\\report.ini", 7, 14, 0, false},
        {"a buffer too small", false, 0, nullptr, 8, "open\n  file \"C:\\\\data\\\\kept.txt\"\n", FALSE, nullptr, 0, 0,
         FNERR_BUFFERTOOSMALL, false},
        {"cancelled", false, 0, nullptr, 64, "open\n  cancel\n", FALSE, nullptr, 0, 0, 0, false},
        {"a file that must exist", false, OFN_FILEMUSTEXIST, nullptr, 64, "open\n  file \"C:\\\\data\\\\gone.txt\"\n",
         FALSE, nullptr, 0, 0, 0, true},
        {"a folder that must exist", true, OFN_PATHMUSTEXIST, nullptr, 64, "save\n  file \"C:\\\\gone\\\\new.txt\"\n",
         FALSE, nullptr, 0, 0, 0, true},
        {"a folder that is there", true, OFN_PATHMUSTEXIST, nullptr, 64, "save\n  file \"C:\\\\data\\\\new.txt\"\n",
         TRUE, u"C:\\data\\new.txt", 8, 12, 0, false},
        {"nobody expected it", true, 0, nullptr, 64, "", FALSE, nullptr, 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::SetUserScript(c.script);
        WCHAR buffer[64] = {u'x', u'y'};
        OPENFILENAMEW ofn = {};
        ofn.lStructSize = sizeof ofn;
        ofn.lpstrFile = buffer;
        ofn.nMaxFile = c.size;
        ofn.Flags = c.flags;
        ofn.lpstrDefExt = c.defExt;
        const BOOL result = c.save ? GetSaveFileNameW(&ofn) : GetOpenFileNameW(&ofn);
        EXPECT_EQ(result, c.result);
        // A cancel answers FALSE with error 0, which tells it apart from the buffer that is too
        // small.
        EXPECT_EQ(CommDlgExtendedError(), c.error);
        // Failures come from a missing file or folder under a MUSTEXIST flag, or a dialog with no
        // script step.
        EXPECT_EQ(!host::UserScriptFailures().empty(), c.failed);
        if (c.path != nullptr) {
            EXPECT_EQ(std::u16string(buffer), c.path);
            EXPECT_EQ(ofn.nFileOffset, c.offset);
            EXPECT_EQ(ofn.nFileExtension, c.extension);
        }
        // "C:\data\kept.txt" is 16 characters plus the null, 17, which does not fit in 8 and is
        // written into the buffer's first unit.
        if (c.error == FNERR_BUFFERTOOSMALL) {
            EXPECT_EQ(buffer[0], 17) << "the size the path needs";
        }
    }
    // 40 is not the structure's size, so the call is refused before any dialog is shown.
    OPENFILENAMEW bad = {};
    bad.lStructSize = 40;
    EXPECT_FALSE(GetOpenFileNameW(&bad));
    EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(CDERR_STRUCTSIZE));
}

TEST_F(Menus, AFileDialogStartsInItsFolderAndAsksWhatItsFlagsSay)
{
    CreateDirectoryW(u"C:\\forms", nullptr);
    const HANDLE file = CreateFileW(u"C:\\forms\\old.zfo", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    CloseHandle(file);
    // The filter is pairs of null-ended strings closed by an extra null; the record shows each
    // null as '|'.
    constexpr WCHAR kFilter[] = u"Form files (*.zfo)\0*.zfo\0All\0*.*\0";
    struct Case {
        const char* name;
        bool save;
        DWORD flags;
        std::string script;
        BOOL result;
        const char16_t* path;
        bool extensionDifferent;
        std::vector<std::string> boxes;   // the captions of the boxes the dialog asked
        bool failed;
    };
    const Case cases[] = {
        {"a name in the initial folder", false, OFN_FILEMUSTEXIST, "open\n  file \"old\"\n", TRUE,
         u"C:\\forms\\old.zfo", false, {}, false},
        {"another extension", true, 0, "save\n  file \"report.txt\"\n", TRUE, u"C:\\forms\\report.txt", true, {},
         false},
        {"a folder that must exist", false, OFN_PATHMUSTEXIST, "open\n  file \"C:\\\\gone\\\\a.zfo\"\n", FALSE,
         nullptr, false, {}, true},
        {"a new file, created", true, OFN_CREATEPROMPT,
         "save\n  file \"new\"\n    box \"New Form\"\n      answer yes\n", TRUE, u"C:\\forms\\new.zfo", false,
         {"New Form"}, false},
        {"a new file refused, then an old one", true, OFN_CREATEPROMPT | OFN_OVERWRITEPROMPT,
         "save\n  file \"new\"\n    box \"New Form\"\n      answer no\n  file \"old\"\n    box \"New Form\"\n"
         "      answer yes\n",
         TRUE, u"C:\\forms\\old.zfo", false, {"New Form", "New Form"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared so shown[0] is this case's dialog.
        host::ClearShownRecord();
        host::SetUserScript(c.script);
        // The buffer's starting text is the dialog's initial name, recorded as name "*.zfo".
        WCHAR buffer[MAX_PATH] = u"*.zfo";
        OPENFILENAMEW ofn = {};
        ofn.lStructSize = sizeof ofn;
        ofn.lpstrFilter = kFilter;
        ofn.lpstrFile = buffer;
        ofn.nMaxFile = MAX_PATH;
        ofn.lpstrInitialDir = u"C:\\forms";
        ofn.lpstrTitle = u"New Form";
        ofn.lpstrDefExt = u"zfo";
        ofn.Flags = c.flags;
        const BOOL result = c.save ? GetSaveFileNameW(&ofn) : GetOpenFileNameW(&ofn);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(!host::UserScriptFailures().empty(), c.failed);
        if (c.path != nullptr) {
            EXPECT_EQ(std::u16string(buffer), c.path);
            // "C:\forms\" is 9 characters, so every returned name starts at 9.
            EXPECT_EQ(ofn.nFileOffset, 9);
            // Set only when the typed extension is not lpstrDefExt: "report.txt" against "zfo"; a
            // bare "old" gets ".zfo" added and the flag stays clear.
            EXPECT_EQ((ofn.Flags & OFN_EXTENSIONDIFFERENT) != 0, c.extensionDifferent);
        }
        const std::vector<std::string> shown = host::ShownRecord();
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown[0], std::string(c.save ? "save" : "open") +
                                " \"New Form\" owner none folder \"C:\\\\forms\" filter \"Form files (*.zfo)|*.zfo|All|*.*\""
                                " name \"*.zfo\"");
        std::vector<std::string> boxes;
        for (const std::string& line : shown)
            if (line.rfind("box ", 0) == 0)
                boxes.push_back(line.substr(5, line.find('"', 5) - 5));
        EXPECT_EQ(boxes, c.boxes);
    }
}

TEST_F(Menus, HelpCallsAreRecordedWithTheirTopics)
{
    host::ClearShownRecord();
    // Control id and topic pairs, closed by 0,0; the record writes them as id:topic.
    const DWORD pairs[] = {101, 5001, 102, 5002, 0, 0};
    EXPECT_TRUE(WinHelpW(nullptr, u"driver.hlp", HELP_CONTEXT, 42));
    EXPECT_TRUE(WinHelpW(nullptr, u"driver.hlp", HELP_WM_HELP, reinterpret_cast<ULONG_PTR>(pairs)));
    // HtmlHelpW answers a window for a topic and nullptr for HH_CLOSE_ALL.
    EXPECT_NE(HtmlHelpW(nullptr, u"driver.chm", HH_HELP_CONTEXT, 7), nullptr);
    EXPECT_EQ(HtmlHelpW(nullptr, nullptr, HH_CLOSE_ALL, 0), nullptr);
    // Not a window, so the call fails and adds nothing: the record holds only the four calls
    // before it.
    EXPECT_FALSE(WinHelpW(reinterpret_cast<HWND>(0x12345), u"driver.hlp", HELP_CONTEXT, 1));
    EXPECT_EQ(host::ShownRecord(), (std::vector<std::string>{"help WinHelpW \"driver.hlp\" 0x0001 42",
                                                             "help WinHelpW \"driver.hlp\" 0x000C 101:5001 102:5002",
                                                             "help HtmlHelpW \"driver.chm\" 0x000F 7",
                                                             "help HtmlHelpW \"\" 0x0012 0"}));
}

TEST_F(Menus, HelpAskedForAControlIsRecordedWithThatControlsTopic)
{
    const HWND dialog = CreateWindowExW(0, u"#32770", u"Page", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr, nullptr,
                                        nullptr);
    const auto control = [dialog](int id) {
        return CreateWindowExW(0, u"Button", u"", WS_CHILD, 0, 0, 10, 10, dialog,
                               reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr, nullptr);
    };
    // A table as long as a driver's: a control far down it is found all the same.
    std::vector<DWORD> pairs;
    // Topic is 5000 plus the id, so control 102 maps to 5102 and 399 to 5399; 401 is past the end
    // and has no topic.
    for (DWORD id = 1; id <= 400; ++id)
        pairs.insert(pairs.end(), {id, 5000 + id});
    pairs.insert(pairs.end(), {0, 0});
    // The pointer stays valid while pairs lives, for every call below.
    const auto data = reinterpret_cast<ULONG_PTR>(pairs.data());
    host::ClearShownRecord();
    // The context menu's help comes through the "What's This?" menu, chosen each time here.
    host::SetUserScript("menu 399\n  command 1\nmenu 401\n  command 1\n");
    EXPECT_TRUE(WinHelpW(control(102), u"driver.hlp", HELP_WM_HELP, data));
    EXPECT_TRUE(WinHelpW(control(399), u"driver.hlp", HELP_CONTEXTMENU, data));
    EXPECT_TRUE(WinHelpW(control(401), u"driver.hlp", HELP_CONTEXTMENU, data));
    EXPECT_EQ(host::UserScriptFailures(), std::vector<std::string>{});
    EXPECT_EQ(host::ShownRecord(), (std::vector<std::string>{"help WinHelpW \"driver.hlp\" 0x000C control 102 topic 5102",
                                                             "help WinHelpW \"driver.hlp\" 0x000A control 399",
                                                             "menu 399: 1 \"What's This?\"",
                                                             "help popup \"driver.hlp\" control 399 topic 5399",
                                                             "help WinHelpW \"driver.hlp\" 0x000A control 401",
                                                             "menu 401: 1 \"What's This?\"",
                                                             "help popup \"driver.hlp\" control 401 topic none"}));
    // Cleared so the script does not carry into later tests.
    host::ClearUserScript();
    DestroyWindow(dialog);
}

TEST_F(Menus, TheContextMenuCommandShowsWhatsThisAndItsPopupOnlyWhenChosen)
{
    const HWND dialog = CreateWindowExW(0, u"#32770", u"Page", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr,
                                        nullptr, nullptr, nullptr);
    // Visible and placed inside the dialog, so the menu can open at a point over it.
    const HWND button = CreateWindowExW(0, u"Button", u"", WS_CHILD | WS_VISIBLE, 20, 20, 40, 20, dialog,
                                        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(7)), nullptr, nullptr);
    const DWORD pairs[] = {7, 700, 0, 0};
    const auto data = reinterpret_cast<ULONG_PTR>(pairs);
    // The menu opens at the cursor, as the right click that asked for it left it.
    SetCursorPos(30, 25);
    std::vector<RECT> places;
    // Records where each "menu 7" window sits, one entry per case.
    host::OnWindowShown([&](HWND window, const std::string& name) {
        if (name != "menu 7")
            return;
        RECT rect;
        GetWindowRect(window, &rect);
        places.push_back(rect);
    });
    struct Case {
        const char* answer;
        bool popup;
    };
    // The menu shows both times; only choosing its command adds the popup.
    for (const Case& c : {Case{"command 1", true}, Case{"dismiss", false}}) {
        SCOPED_TRACE(c.answer);
        host::ClearShownRecord();
        host::SetUserScript(std::string("menu 7\n  ") + c.answer + "\n");
        EXPECT_TRUE(WinHelpW(button, u"driver.hlp", HELP_CONTEXTMENU, data));
        EXPECT_EQ(host::UserScriptFailures(), std::vector<std::string>{});
        std::vector<std::string> expected = {"help WinHelpW \"driver.hlp\" 0x000A control 7",
                                             "menu 7: 1 \"What's This?\""};
        if (c.popup)
            expected.push_back("help popup \"driver.hlp\" control 7 topic 700");
        EXPECT_EQ(host::ShownRecord(), expected);
        MSG msg;
        // The menu's command is handled without leaving any message in the dialog's queue.
        EXPECT_FALSE(PeekMessageW(&msg, dialog, 0, 0, PM_REMOVE)) << "the page hears nothing of the menu";
    }
    host::OnWindowShown(nullptr);
    // One menu window for each of the two cases; the first opened at the cursor set above.
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(places[0].left, 30);
    EXPECT_EQ(places[0].top, 25);
    // HTML help's command of the same name shows no menu: it shows the popup at once.
    host::ClearShownRecord();
    host::SetUserScript("");
    // No menu step is needed: the record's single line shows control 7's topic 700 directly.
    HtmlHelpW(button, u"driver.chm", HH_TP_HELP_CONTEXTMENU, data);
    EXPECT_EQ(host::UserScriptFailures(), std::vector<std::string>{});
    EXPECT_EQ(host::ShownRecord(), std::vector<std::string>{"help HtmlHelpW \"driver.chm\" 0x0010 control 7 topic 700"});
    host::ClearUserScript();
    DestroyWindow(dialog);
}
