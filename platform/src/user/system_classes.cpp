// system_classes.cpp - the window classes every module may use: the dialog class, the controls and the popup
// menus' windows.
#include "user/controls.h"

#include <algorithm>

namespace platform {
namespace {

// One row describes one class that EnsureSystemClasses registers.
struct SystemClassRow {
    const WCHAR* name;      // null ends the table
    WNDPROC proc;
    int cbWndExtra;
    UINT style;
    int background;         // a system colour's index + 1, or 0 for none
    bool textCursor;        // the I-beam over the class's windows rather than the arrow
};

// Rows are registered in this order, and the all-null row ends the table.
constexpr SystemClassRow kSystemClasses[] = {
    {u"#32770",            DialogClassProc,   DLGWINDOWEXTRA, CS_SAVEBITS | CS_DBLCLKS, COLOR_BTNFACE + 1, false},
    {u"Button",            ButtonProc,        0,              CS_DBLCLKS | CS_PARENTDC, 0,                 false},
    {u"Static",            StaticProc,        0,              CS_DBLCLKS | CS_PARENTDC, 0,                 false},
    {u"Edit",              EditProc,          0,              CS_DBLCLKS | CS_PARENTDC, 0,                 true},
    {u"ComboBox",          ComboBoxProc,      0,              CS_DBLCLKS | CS_PARENTDC, 0,                 false},
    {u"ListBox",           ListBoxProc,       0,              CS_DBLCLKS | CS_PARENTDC, 0,                 false},
    {u"ScrollBar",         ScrollBarProc,     0,              CS_DBLCLKS | CS_PARENTDC, 0,                 false},
    {u"SysTabControl32",   TabControlProc,    0,              CS_DBLCLKS | CS_PARENTDC, 0,                 false},
    {u"msctls_updown32",   UpDownProc,        0,              CS_DBLCLKS | CS_PARENTDC, 0,                 false},
    {u"msctls_trackbar32", TrackbarProc,      0,              CS_DBLCLKS | CS_PARENTDC, 0,                 false},
    {u"SysListView32",     ListViewProc,      0,              CS_DBLCLKS | CS_PARENTDC, 0,                 false},
    {u"ComboLBox",         DroppedListProc,   0,              CS_DBLCLKS | CS_SAVEBITS, 0,                 false},
    {u"#32768",            MenuWindowProc,    0,              CS_SAVEBITS | CS_DBLCLKS, COLOR_MENU + 1,    false},
    {nullptr,              nullptr,           0,              0,                        0,                 false},
};
// Keeps the terminator last, so the loop in EnsureSystemClasses cannot run past the array.
static_assert(kSystemClasses[std::size(kSystemClasses) - 1].name == nullptr, "terminator must be last");

} // namespace

void EnsureSystemClasses()
{
    // The flag is set before the loop, so any later call, even a reentrant one, does nothing and a
    // failed registration is not retried.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    for (const SystemClassRow* row = kSystemClasses; row->name != nullptr; ++row) {
        WNDCLASSW wc = {};
        // Every class gets CS_GLOBALCLASS on top of its row's style.
        wc.style = row->style | CS_GLOBALCLASS;
        wc.lpfnWndProc = row->proc;
        wc.cbWndExtra = row->cbWndExtra;
        // Following the WNDCLASS convention, a colour index + 1 stands for that system colour's
        // brush, and 0 leaves the class with no background brush.
        wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<uintptr_t>(row->background));
        wc.hCursor = LoadCursorW(nullptr, row->textCursor ? IDC_IBEAM : IDC_ARROW);
        wc.lpszClassName = row->name;
        RegisterSystemClass(wc);
    }
}

HWND NotifyParent(HWND control)
{
    const auto window = FindWindowRecord(control);
    if (window == nullptr)
        return nullptr;
    // A child reports to its parent, any other window to its owner, and an unknown window to
    // nobody.
    return window->IsChild() ? window->parent : window->owner;
}

LRESULT NotifyCommand(HWND control, UINT code)
{
    const auto window = FindWindowRecord(control);
    if (window == nullptr)
        return 0;
    // The id goes in the low word and the code in the high word, so id 1001 with STN_CLICKED gives
    // MAKELONG(1001, STN_CLICKED). The parent's answer is returned, or 0 for an unknown control.
    return SendMessageW(NotifyParent(control), WM_COMMAND, MAKELONG(window->id, code),
                        reinterpret_cast<LPARAM>(control));
}

bool ClickFocus(HWND control)
{
    if (GetFocus() != control)
        SetFocus(control);
    // Succeeds only if the control still exists and holds the focus afterwards, because a focus
    // handler may destroy it or move the focus elsewhere.
    return GetFocus() == control && IsWindow(control);
}

// Returns the siblings from the nearest WS_GROUP window at or before the control up to the next
// WS_GROUP window, which is excluded. For children A(WS_GROUP), B, C, D(WS_GROUP), GroupOf(C)
// gives A, B, C.
std::vector<HWND> GroupOf(HWND control)
{
    const auto window = FindWindowRecord(control);
    const auto parent = window != nullptr && window->IsChild() ? FindWindowRecord(window->parent) : nullptr;
    if (parent == nullptr)
        return {};
    const auto& siblings = parent->children;
    const auto at = std::find(siblings.begin(), siblings.end(), control);
    if (at == siblings.end())
        return {};
    auto first = at;
    while (first != siblings.begin() && (FindWindowRecord(*first)->style & WS_GROUP) == 0)
        --first;
    auto last = at + 1;
    while (last != siblings.end() && (FindWindowRecord(*last)->style & WS_GROUP) == 0)
        ++last;
    return std::vector<HWND>(first, last);
}

// An unknown control yields a static empty string, so callers always get a valid reference.
const std::u16string& ControlText(HWND control)
{
    static const std::u16string kNone;
    const auto window = FindWindowRecord(control);
    return window != nullptr ? window->text : kNone;
}

LONG DialogUnitsAcross(HWND control, int units)
{
    RECT rc = {0, 0, units, 0};
    const HWND parent = GetParent(control);
    // Without a parent, or if MapDialogRect fails, the width uses the dialog base units' low word
    // divided by 4. For example, 8 units with a base width of 8 gives 16 pixels.
    if (parent == nullptr || !MapDialogRect(parent, &rc))
        rc.right = units * LOWORD(GetDialogBaseUnits()) / 4;
    return rc.right;
}

} // namespace platform
