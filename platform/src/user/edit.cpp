// edit.cpp - the edit class: single and multi-line text, read-only, password, a limit on what the user
// enters, the selection, typing (WM_CHAR, through whatever procedure the window has now), cut, copy and paste.
// A single-line edit tells its parent of every change of its text, WM_SETTEXT's included (EN_UPDATE, then
// EN_CHANGE, before the call returns); a multi-line one only of the user's changes, and it draws the tabs of
// its text at its tab stops (EM_SETTABSTOPS).
#include "user/control_paint.h"
#include "user/controls.h"
#include "user/painting.h"
#include "user/user_actions.h"
#include "common/text_util.h"

#include <algorithm>

namespace platform {
namespace {

// What the user may enter before EM_LIMITTEXT says otherwise, and what a limit of 0 stands for.
constexpr size_t kDefaultLimit = 30000;
// These are what EM_LIMITTEXT with a limit of 0 sets. EM_GETLIMITTEXT caps its answer at
// 0x7FFFFFFF, so a multi-line limit of 0xFFFFFFFF reads back as 0x7FFFFFFF.
constexpr size_t kSingleLineMaximum = 0x7FFFFFFE;
constexpr size_t kMultiLineMaximum = 0xFFFFFFFF;

// selStart and selEnd may be in either order, and readers take their minimum and maximum. selEnd
// is the caret, which the arrow keys, EM_LINEINDEX and EM_LINEFROMCHAR use. undoText holds one
// level of undo. tabStops are in dialog units.
struct EditState : UserControl {
    size_t selStart = 0;
    size_t selEnd = 0;
    size_t limit = kDefaultLimit;
    bool modified = false;
    bool focused = false;
    WCHAR passwordChar = u'*';
    std::u16string undoText;
    bool canUndo = false;
    std::vector<int> tabStops;
};

bool Multiline(const WindowRecord& window)
{
    return (window.style & ES_MULTILINE) != 0;
}

void Notify(HWND hwnd, UINT code)
{
    NotifyCommand(hwnd, code);
}

void ChangedNotify(HWND hwnd)
{
    // The parent may destroy the edit while handling EN_UPDATE. EN_CHANGE is then not sent.
    Notify(hwnd, EN_UPDATE);
    if (IsWindow(hwnd))
        Notify(hwnd, EN_CHANGE);
}

// Replaces the selection with text as the user does: within the limit (EN_MAXTEXT when text had to be cut),
// a single-line edit keeps only the first line; then the parent hears of the change.
void UserReplace(HWND hwnd, WindowRecord& window, EditState& state, std::u16string text)
{
    if (!Multiline(window)) {
        // A single-line edit keeps text only up to the first CR or LF, whichever comes first.
        const size_t lineEnd = text.find_first_of(u"\r\n");
        if (lineEnd != std::u16string::npos)
            text.resize(lineEnd);
    }
    // The case mapping covers only the ASCII letters.
    if ((window.style & ES_UPPERCASE) != 0)
        for (auto& c : text)
            c = (c >= u'a' && c <= u'z') ? static_cast<WCHAR>(c - 32) : c;
    if ((window.style & ES_LOWERCASE) != 0)
        for (auto& c : text)
            c = (c >= u'A' && c <= u'Z') ? static_cast<WCHAR>(c + 32) : c;
    const size_t start = std::min(state.selStart, state.selEnd);
    const size_t end = std::max(state.selStart, state.selEnd);
    // kept is the text outside the selection, and room is what the limit leaves for it. For
    // example, with a limit of 10, 8 characters of text and 2 of them selected, kept is 6 and room
    // is 4. Typing "abcdef" then inserts "abcd" and sends EN_MAXTEXT.
    const size_t kept = window.text.size() - (end - start);
    const size_t room = state.limit > kept ? state.limit - kept : 0;
    bool cut = false;
    if (text.size() > room) {
        text.resize(room);
        cut = true;
    }
    // With nothing to insert and nothing selected, the text is left alone. No undo is taken and no
    // EN_CHANGE is sent, only EN_MAXTEXT if the insert was cut.
    if (text.empty() && start == end) {
        if (cut)
            Notify(hwnd, EN_MAXTEXT);
        return;
    }
    // The whole text before the change becomes the single undo level.
    state.undoText = window.text;
    state.canUndo = true;
    window.text.replace(start, end - start, text);
    state.selStart = state.selEnd = start + text.size();
    state.modified = true;
    window.invalid = true;
    if (cut)
        Notify(hwnd, EN_MAXTEXT);
    // The parent may destroy the edit while handling EN_MAXTEXT.
    if (IsWindow(hwnd))
        ChangedNotify(hwnd);
}

bool ReadOnly(const WindowRecord& window)
{
    return (window.style & ES_READONLY) != 0;
}

// The lines of a multi-line edit's text: where each begins and how long it is (without its line break).
std::vector<std::pair<size_t, size_t>> Lines(const std::u16string& text)
{
    // Only CR LF breaks a line, so a lone CR or LF stays inside its line. For example, "ab\r\nc"
    // gives {0,2},{4,1}. Empty text gives one line {0,0}, and a trailing CR LF gives a final empty
    // line.
    std::vector<std::pair<size_t, size_t>> lines;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(u"\r\n", start);
        if (end == std::u16string::npos) {
            lines.push_back({start, text.size() - start});
            return lines;
        }
        lines.push_back({start, end - start});
        start = end + 2;
    }
}

void CopySelection(const WindowRecord& window, const EditState& state)
{
    if ((window.style & ES_PASSWORD) != 0)
        return;   // a password is never handed out
    const size_t start = std::min(state.selStart, state.selEnd);
    const size_t end = std::max(state.selStart, state.selEnd);
    // An empty selection leaves the clipboard untouched.
    if (end > start)
        SetClipboardText(std::u16string_view(window.text).substr(start, end - start));
}

// A multi-line edit's tab stops in pixels from its text's left edge: the ones EM_SETTABSTOPS set (in dialog
// units of its dialog; one stop repeats every so many), then every 32 dialog units, as Windows places them.
LONG NextTabStop(HWND hwnd, const EditState& state, LONG x)
{
    const auto toPixels = [hwnd](int units) { return DialogUnitsAcross(hwnd, units); };
    // A single stop repeats every that many units: {20} gives 20, 40, 60 and so on. A list of
    // several stops is used first and then continued every 32 units: {16, 40} gives 16, 40, 72,
    // 104. A single stop of 0 or less falls back to 32. The result is the first stop strictly past
    // x.
    const int every = state.tabStops.size() == 1 ? state.tabStops[0] : 32;
    if (state.tabStops.size() > 1)
        for (const int stop : state.tabStops)
            if (toPixels(stop) > x)
                return toPixels(stop);
    const int from = state.tabStops.size() > 1 ? state.tabStops.back() : 0;
    for (int units = from + (every > 0 ? every : 32);; units += every > 0 ? every : 32)
        if (toPixels(units) > x)
            return toPixels(units);
}

// A multi-line text that holds tabs, each line from the top, its tabs taken to the edit's tab stops.
void PaintTabbedLines(HWND hwnd, HDC hdc, const RECT& rc, const EditState& state, const std::u16string& text)
{
    TEXTMETRICW tm = {};
    GetTextMetricsW(hdc, &tm);
    // The line height is at least 1, so the loop moves down even when the metrics report no
    // height.
    const LONG lineHeight = std::max(tm.tmHeight, 1L);
    LONG y = rc.top;
    // Lines end at LF, and a CR just before the LF is dropped, so both CR LF and a lone LF start a
    // new line here. Allowing start == size still visits the empty line after a trailing break.
    // Painting stops at the bottom of the rectangle.
    for (size_t start = 0; start <= text.size() && y < rc.bottom; y += lineHeight) {
        size_t end = text.find(u'\n', start);
        if (end == std::u16string::npos)
            end = text.size();
        std::u16string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == u'\r')
            line.pop_back();
        LONG x = 0;
        // Each run between tabs is measured and drawn at x. Then x jumps to the next tab stop past
        // its end.
        for (size_t piece = 0; piece <= line.size();) {
            size_t tab = line.find(u'\t', piece);
            if (tab == std::u16string::npos)
                tab = line.size();
            SIZE extent = {};
            GetTextExtentPoint32W(hdc, line.c_str() + piece, static_cast<int>(tab - piece), &extent);
            ExtTextOutW(hdc, rc.left + x, y, ETO_CLIPPED, &rc, line.c_str() + piece, static_cast<UINT>(tab - piece),
                        nullptr);
            x += extent.cx;
            if (tab == line.size())
                break;
            x = NextTabStop(hwnd, state, x);
            piece = tab + 1;
        }
        start = end + 1;
    }
}

void PaintEdit(HWND hwnd, HDC hdc, const WindowRecord& window, const EditState& state)
{
    RECT rc;
    GetClientRect(hwnd, &rc);
    // A read-only or disabled edit takes the WM_CTLCOLORSTATIC colours, as static text does.
    const bool grey = ReadOnly(window) || !ReallyEnabled(hwnd);
    const HBRUSH brush = PrepareControlDc(hwnd, hdc, grey ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT);
    FillRect(hdc, &rc, brush);
    // A border is drawn sunken and the text is moved in by 2 pixels. A further 1-pixel margin
    // applies with or without a border.
    if ((window.exStyle & WS_EX_CLIENTEDGE) != 0 || (window.style & WS_BORDER) != 0) {
        RECT edge = rc;
        DrawEdge(hdc, &edge, EDGE_SUNKEN, BF_RECT);
        InflateRect(&rc, -2, -2);
    }
    InflateRect(&rc, -1, -1);
    std::u16string shown = window.text;
    // Only a single-line edit masks its text. A multi-line edit with ES_PASSWORD draws its text as
    // it is.
    if ((window.style & ES_PASSWORD) != 0 && !Multiline(window))
        shown.assign(shown.size(), state.passwordChar);
    SetBkMode(hdc, TRANSPARENT);
    SetControlTextColor(hdc, hwnd, GetTextColor(hdc));
    const size_t start = std::min(state.selStart, state.selEnd);
    const size_t end = std::max(state.selStart, state.selEnd);
    // The highlight appears only for a focused single-line edit. It is filled before the text,
    // which is drawn transparently over it.
    if (state.focused && end > start && !Multiline(window)) {
        // The selection in the highlight colours.
        SIZE before = {};
        SIZE selected = {};
        GetTextExtentPoint32W(hdc, shown.c_str(), static_cast<int>(start), &before);
        GetTextExtentPoint32W(hdc, shown.c_str() + start, static_cast<int>(end - start), &selected);
        TEXTMETRICW tm = {};
        GetTextMetricsW(hdc, &tm);
        RECT highlight = {rc.left + before.cx, rc.top, rc.left + before.cx + selected.cx, rc.top + tm.tmHeight};
        FillRect(hdc, &highlight, GetSysColorBrush(COLOR_HIGHLIGHT));
    }
    if (Multiline(window) && shown.find(u'\t') != std::u16string::npos) {
        const OwnTextLines lines;   // a field that scrolls to what it does not show
        PaintTabbedLines(hwnd, hdc, rc, state, shown);
        return;
    }
    // DT_NOPREFIX makes an ampersand appear as itself.
    UINT format = DT_NOPREFIX | (Multiline(window) ? DT_WORDBREAK : DT_SINGLELINE);
    if ((window.style & ES_CENTER) != 0)
        format |= DT_CENTER;
    else if ((window.style & ES_RIGHT) != 0)
        format |= DT_RIGHT;
    DrawTextW(hdc, shown.c_str(), -1, &rc, format);
}

LRESULT DialogCode(const WindowRecord& window, LPARAM lParam)
{
    // A single-line edit leaves Tab, Enter and Escape to the dialog, so HandleDialogKey treats
    // them as navigation.
    LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    if (!Multiline(window))
        return code;
    code |= DLGC_WANTALLKEYS;
    // Enter (without ES_WANTRETURN), Escape and Tab still belong to the dialog.
    const auto* msg = reinterpret_cast<const MSG*>(lParam);
    if (msg != nullptr && msg->message == WM_KEYDOWN &&
        ((msg->wParam == VK_RETURN && (window.style & ES_WANTRETURN) == 0) || msg->wParam == VK_ESCAPE ||
         msg->wParam == VK_TAB))
        code &= ~DLGC_WANTALLKEYS;
    return code;
}

} // namespace

LRESULT CALLBACK EditProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    std::shared_ptr<WindowRecord> window;
    auto* state = ControlStateOf<EditState>(hwnd, window);
    // A window without edit state falls back to DefWindowProcW, and a missing window answers 0.
    if (state == nullptr)
        return window != nullptr ? DefWindowProcW(hwnd, msg, wParam, lParam) : 0;
    // The length is taken before the message changes anything. EM_SETSEL clamps against it, and
    // the keys move within it.
    const size_t length = window->text.size();
    switch (msg) {
    case WM_SETTEXT:
        // WM_SETTEXT replaces the whole text with no limit, no case mapping and no undo. It puts
        // the caret at 0 and clears the modified flag.
        window->text = View(reinterpret_cast<LPCWSTR>(lParam));
        state->selStart = state->selEnd = 0;
        state->modified = false;
        state->canUndo = false;
        window->invalid = true;
        if (!Multiline(*window))
            ChangedNotify(hwnd);
        return TRUE;
    case WM_GETDLGCODE:
        return DialogCode(*window, lParam);
    case EM_GETSEL: {
        const DWORD start = static_cast<DWORD>(std::min(state->selStart, state->selEnd));
        const DWORD end = static_cast<DWORD>(std::max(state->selStart, state->selEnd));
        if (wParam != 0)
            *reinterpret_cast<DWORD*>(wParam) = start;
        if (lParam != 0)
            *reinterpret_cast<DWORD*>(lParam) = end;
        // The packed result clamps each end at 0xFFFF. The pointers in wParam and lParam get the
        // full values.
        return static_cast<LRESULT>(std::min<DWORD>(start, 0xFFFF) | (std::min<DWORD>(end, 0xFFFF) << 16));
    }
    case EM_SETSEL: {
        const auto start = static_cast<LONG>(wParam);
        const auto end = static_cast<LONG>(lParam);
        // A start of -1 collapses the selection at the caret. A negative end runs to the end of
        // the text, so (0, -1) selects everything, as HandleDialogKey asks when tabbing in.
        if (start == -1) {
            state->selStart = state->selEnd;
        } else {
            state->selStart = std::min(static_cast<size_t>(std::max(start, 0L)), length);
            state->selEnd = end < 0 ? length : std::min(static_cast<size_t>(end), length);
        }
        window->invalid = true;
        return 0;
    }
    case EM_REPLACESEL: {
        // Unlike typing, EM_REPLACESEL ignores the limit and the case styles and leaves the
        // modified flag alone. It notifies the parent in single-line and multi-line edits alike. A
        // nonzero wParam keeps the old text for undo.
        const size_t start = std::min(state->selStart, state->selEnd);
        const size_t end = std::max(state->selStart, state->selEnd);
        const std::u16string text(View(reinterpret_cast<LPCWSTR>(lParam)));
        if (wParam != 0) {
            state->undoText = window->text;
            state->canUndo = true;
        }
        window->text.replace(start, end - start, text);
        state->selStart = state->selEnd = start + text.size();
        window->invalid = true;
        ChangedNotify(hwnd);
        return 0;
    }
    case EM_LIMITTEXT:
        state->limit = wParam != 0 ? static_cast<size_t>(wParam)
                                   : (Multiline(*window) ? kMultiLineMaximum : kSingleLineMaximum);
        return 0;
    case EM_GETLIMITTEXT:
        return static_cast<LRESULT>(std::min<size_t>(state->limit, 0x7FFFFFFF));
    case EM_SETREADONLY:
        window->style = wParam != 0 ? window->style | ES_READONLY : window->style & ~ES_READONLY;
        window->invalid = true;
        return TRUE;
    case EM_SETPASSWORDCHAR:
        // Passing 0 removes ES_PASSWORD and also sets the stored mask character to 0.
        state->passwordChar = static_cast<WCHAR>(wParam);
        window->style = wParam != 0 ? window->style | ES_PASSWORD : window->style & ~ES_PASSWORD;
        window->invalid = true;
        return 0;
    case EM_GETPASSWORDCHAR:
        return (window->style & ES_PASSWORD) != 0 ? state->passwordChar : 0;
    case EM_GETMODIFY:
        return state->modified ? TRUE : FALSE;
    case EM_SETMODIFY:
        state->modified = wParam != 0;
        return 0;
    case EM_CANUNDO:
        return state->canUndo ? TRUE : FALSE;
    case EM_EMPTYUNDOBUFFER:
        state->canUndo = false;
        return 0;
    case EM_UNDO:
    case WM_UNDO:
        if (!state->canUndo)
            return FALSE;
        // Undo swaps the text with the undo copy, so a second undo restores the undone text. The
        // caret is clamped to the restored length.
        std::swap(window->text, state->undoText);
        state->selStart = state->selEnd = std::min(state->selEnd, window->text.size());
        window->invalid = true;
        ChangedNotify(hwnd);
        return TRUE;
    case EM_SETTABSTOPS: {
        state->tabStops.clear();
        const auto* stops = reinterpret_cast<const int*>(lParam);
        // At most 256 stops are kept. They are stored either way, but TRUE is returned only for a
        // multi-line edit.
        for (WPARAM i = 0; stops != nullptr && i < std::min<WPARAM>(wParam, 256); ++i)
            state->tabStops.push_back(stops[i]);
        return Multiline(*window) ? TRUE : FALSE;
    }
    case EM_SCROLLCARET:
        return TRUE;
    case EM_GETLINECOUNT:
        // A single-line edit reports one line, whatever its text holds.
        return Multiline(*window) ? static_cast<LRESULT>(Lines(window->text).size()) : 1;
    case EM_LINEINDEX: {
        const auto lines = Lines(window->text);
        // With -1, the line containing the caret (selEnd) is used. A line number past the last
        // line gives -1.
        size_t line = static_cast<LONG>(wParam) == -1 ? 0 : wParam;
        if (static_cast<LONG>(wParam) == -1)
            for (size_t i = 0; i < lines.size(); ++i)
                if (lines[i].first <= state->selEnd)
                    line = i;
        return line < lines.size() ? static_cast<LRESULT>(lines[line].first) : -1;
    }
    case EM_LINEFROMCHAR: {
        const auto lines = Lines(window->text);
        const size_t at = static_cast<LONG>(wParam) == -1 ? state->selEnd : wParam;
        LRESULT line = 0;
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].first <= at)
                line = static_cast<LRESULT>(i);
        return line;
    }
    case EM_LINELENGTH: {
        const auto lines = Lines(window->text);
        for (const auto& [start, count] : lines)
            if (start <= wParam && wParam <= start + count)
                return static_cast<LRESULT>(count);
        return 0;
    }
    case EM_GETLINE: {
        // The buffer's first WORD holds its size in characters; the line is copied without a terminator.
        auto* buffer = reinterpret_cast<WCHAR*>(lParam);
        const auto lines = Lines(window->text);
        if (buffer == nullptr || wParam >= lines.size())
            return 0;
        // The copy starts over the size word itself. For example, a size of 3 with a line "hello"
        // copies "hel" and returns 3.
        const size_t room = static_cast<WORD>(buffer[0]);
        const size_t count = std::min(room, lines[wParam].second);
        std::copy_n(window->text.data() + lines[wParam].first, count, buffer);
        return static_cast<LRESULT>(count);
    }
    case WM_CHAR: {
        const auto c = static_cast<WCHAR>(wParam);
        if (c == 0x03) {   // Ctrl+C
            CopySelection(*window, *state);
            return 0;
        }
        if (ReadOnly(*window))
            return 0;
        if (c == 0x16)     // Ctrl+V
            return SendMessageW(hwnd, WM_PASTE, 0, 0);
        if (c == 0x18)     // Ctrl+X
            return SendMessageW(hwnd, WM_CUT, 0, 0);
        // With nothing selected, Backspace first widens the selection one character to the left
        // and then deletes it.
        if (c == 0x08) {   // Backspace
            if (state->selStart == state->selEnd && state->selStart > 0)
                --state->selStart;
            UserReplace(hwnd, *window, *state, u"");
            return 0;
        }
        // Enter adds CR LF in a multi-line edit and is ignored in a single-line one.
        if (c == u'\r' || c == u'\n') {
            if (Multiline(*window))
                UserReplace(hwnd, *window, *state, u"\r\n");
            return 0;
        }
        if (c == u'\t' && !Multiline(*window))
            return 0;
        // Other control characters are dropped. A tab survives only in a multi-line edit.
        if (c < 0x20 && c != u'\t')
            return 0;
        if ((window->style & ES_NUMBER) != 0 && (c < u'0' || c > u'9'))
            return 0;
        UserReplace(hwnd, *window, *state, std::u16string(1, c));
        return 0;
    }
    case WM_KEYDOWN:
        switch (wParam) {
        case VK_DELETE:
            if (ReadOnly(*window))
                return 0;
            // With nothing selected, Delete widens the selection one character to the right.
            if (state->selStart == state->selEnd && state->selEnd < length)
                ++state->selEnd;
            UserReplace(hwnd, *window, *state, u"");
            return 0;
        case VK_LEFT:
            // The arrows and Home and End collapse the selection, moving from the caret (selEnd).
            state->selStart = state->selEnd = state->selEnd > 0 ? state->selEnd - 1 : 0;
            return 0;
        case VK_RIGHT:
            state->selStart = state->selEnd = std::min(state->selEnd + 1, length);
            return 0;
        case VK_HOME:
            state->selStart = state->selEnd = 0;
            return 0;
        case VK_END:
            state->selStart = state->selEnd = length;
            return 0;
        default:
            return 0;
        }
    case WM_PASTE:
        if (!ReadOnly(*window))
            UserReplace(hwnd, *window, *state, ClipboardText());
        return 0;
    case WM_COPY:
        CopySelection(*window, *state);
        return 0;
    case WM_CUT:
        if ((window->style & ES_PASSWORD) != 0 || ReadOnly(*window))
            return 0;
        CopySelection(*window, *state);
        UserReplace(hwnd, *window, *state, u"");
        return 0;
    case WM_CLEAR:
        if (!ReadOnly(*window))
            UserReplace(hwnd, *window, *state, u"");
        return 0;
    case WM_LBUTTONDOWN:
        if (ClickFocus(hwnd))
            state->selStart = state->selEnd = window->text.size();
        return 0;
    case WM_LBUTTONUP:
        return 0;
    case WM_SETFOCUS:
        // The focused flag decides whether PaintEdit draws the selection highlight.
        state->focused = true;
        window->invalid = true;
        Notify(hwnd, EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        state->focused = false;
        window->invalid = true;
        Notify(hwnd, EN_KILLFOCUS);
        return 0;
    default:
        // Every other message, painting included, goes to ControlDefault, with PaintEdit as the
        // drawing callback.
        return ControlDefault(hwnd, msg, wParam, lParam,
                              [hwnd, window, state](HDC hdc) { PaintEdit(hwnd, hdc, *window, *state); });
    }
}

} // namespace platform
