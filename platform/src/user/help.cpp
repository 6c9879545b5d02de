// help.cpp - WinHelpW and HtmlHelpW: no help window is shown, but every call is recorded with its file, command
// and data (for the context-help commands, the topic of the control asked about, or the pairs the data points
// to). WinHelpW's HELP_CONTEXTMENU first shows the help engine's "What's This?" menu at the cursor, a real popup
// menu the user's script answers ("menu ID", ID the control asked about): chosen, it shows the control's popup
// help, recorded as "help popup"; dismissed, nothing. HtmlHelpW's HH_TP_HELP_CONTEXTMENU shows no menu: it does
// what HH_TP_HELP_WM_HELP does.
#include "user/user_script.h"
#include "common/text_util.h"
#include "win/htmlhelp.h"

namespace platform {
namespace {

// The pairs of a context-help table: control id, topic id, ending with a zero control id (at most 256 pairs).
std::string Pairs(const DWORD* table)
{
    std::string text;
    for (int i = 0; table != nullptr && i < 256 && table[2 * i] != 0; ++i)
        text += " " + std::to_string(table[2 * i]) + ":" + std::to_string(table[2 * i + 1]);
    return text;
}

// The topic a context-help table gives a control, as the help engine looks it up, to the table's end however
// long it is: "control 166 topic 901", or "topic none" for a control the table leaves out. The bound only keeps
// a table without its zero from being read without end.
constexpr int kMostLookedUpPairs = 65536;

std::string ControlTopic(const DWORD* table, int control)
{
    std::string text = "control " + std::to_string(control) + " topic ";
    for (int i = 0; table != nullptr && i < kMostLookedUpPairs && table[2 * i] != 0; ++i)
        if (table[2 * i] == static_cast<DWORD>(control))
            return text + std::to_string(table[2 * i + 1]);
    return text + "none";
}

std::string FileText(LPCWSTR file)
{
    return QuoteText(file != nullptr ? View(file) : u"");
}

// A help call as the record has it. For a context-help command the data is a table of control and topic pairs:
// asked for a control (the window a page passes on from WM_HELP or WM_CONTEXTMENU), the record names that
// control's topic, which is what the user sees, or only the control when a menu comes first; asked for no
// control, the whole table.
void RecordHelp(const char* function, HWND window, LPCWSTR file, UINT command, ULONG_PTR data, bool table,
                bool menuFirst = false)
{
    std::string line = std::string("help ") + function + " " + FileText(file) + " " + Hex(command, 4);
    const auto* pairs = reinterpret_cast<const DWORD*>(data);
    const int control = window != nullptr && IsWindow(window) ? GetDlgCtrlID(window) : 0;
    if (!table)
        line += " " + std::to_string(data);
    else if (control != 0 && menuFirst)
        line += " control " + std::to_string(control);
    else if (control != 0)
        line += " " + ControlTopic(pairs, control);
    else
        line += Pairs(pairs);
    RecordShown(line);
}

// The one command of the "What's This?" menu.
constexpr UINT kWhatsThisCommand = 1;

// The help engine's menu for a control, at the cursor; the control's popup help when the user chooses its item.
void ShowWhatsThisMenu(HWND control, LPCWSTR file, const DWORD* pairs)
{
    const HMENU menu = CreatePopupMenu();
    if (menu == nullptr)
        return;
    POINT at = {};
    GetCursorPos(&at);
    // The menu is the help engine's own: the control hears nothing of it.
    const UINT chosen = AppendMenuW(menu, MF_STRING, kWhatsThisCommand, u"What's This?")
                            ? static_cast<UINT>(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON,
                                                               at.x, at.y, 0, control, nullptr))
                            : 0;
    DestroyMenu(menu);
    if (chosen == kWhatsThisCommand && IsWindow(control))
        RecordShown("help popup " + FileText(file) + " " + ControlTopic(pairs, GetDlgCtrlID(control)));
}

// The window HTML help "shows": one hidden window of the dialog class, made on the first call that shows help.
HWND HelpWindow()
{
    static HWND window = nullptr;
    if (window == nullptr || !IsWindow(window))
        window = CreateWindowExW(0, u"#32770", u"Help", WS_POPUP | WS_CAPTION, 0, 0, 320, 240, nullptr, nullptr,
                                 nullptr, nullptr);
    return window;
}

} // namespace
} // namespace platform

using namespace platform;

BOOL WINAPI WinHelpW(HWND hWndMain, LPCWSTR lpszHelp, UINT uCommand, ULONG_PTR dwData)
{
    if (hWndMain != nullptr && !IsWindow(hWndMain)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    const bool menu = uCommand == HELP_CONTEXTMENU && hWndMain != nullptr;
    RecordHelp("WinHelpW", hWndMain, lpszHelp, uCommand, dwData,
               uCommand == HELP_WM_HELP || uCommand == HELP_CONTEXTMENU, menu);
    if (menu)
        ShowWhatsThisMenu(hWndMain, lpszHelp, reinterpret_cast<const DWORD*>(dwData));
    return TRUE;
}

HWND WINAPI HtmlHelpW(HWND hwndCaller, LPCWSTR pszFile, UINT uCommand, DWORD_PTR dwData)
{
    RecordHelp("HtmlHelpW", hwndCaller, pszFile, uCommand, dwData,
               uCommand == HH_TP_HELP_WM_HELP || uCommand == HH_TP_HELP_CONTEXTMENU);
    return uCommand == HH_CLOSE_ALL ? nullptr : HelpWindow();
}
