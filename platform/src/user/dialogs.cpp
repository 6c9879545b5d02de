// dialogs.cpp - dialogs: templates from a module's resources, DialogBoxParamW's modal loop, CreateDialogParamW,
// the dialog class's own handling (DefDlgProcW), the dialog keyboard, and the dialog-item helpers.
#include "user/dialog_manager.h"
#include "user/painting.h"
#include "common/text_util.h"
#include "modules/module_table.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace platform {
namespace {

// The dialog font's base units: its average character width and its height, in pixels at 96 dpi.
constexpr int kBaseUnitX = 6;
// Because DialogUnitsToPixels divides across by 4 and down by 8, one horizontal dialog unit is 6/4
// = 1.5 pixels and one vertical unit is 13/8 = 1.625 pixels.
constexpr int kBaseUnitY = 13;
// The system font's average character width and height, in pixels at 96 dpi.
constexpr int kSystemUnitX = 8;
constexpr int kSystemUnitY = 16;

// Beyond this many messages and steps without the window ending, a modal loop is taken to be stuck.
constexpr int kMaxLoopTurns = 100000;

// Reads a LONG stored at byte offset index in the window's extra bytes. memcpy copies the bytes
// without caring about alignment. For a non-negative index whose four bytes do not fit inside
// extra, the value stays 0.
LONG ReadDialogLong(const WindowRecord& window, int index)
{
    LONG value = 0;
    if (static_cast<size_t>(index) + sizeof value <= window.extra.size())
        std::memcpy(&value, window.extra.data() + index, sizeof value);
    return value;
}

// Stores a LONG at byte offset index in the window's extra bytes, using the same bounds test as
// ReadDialogLong. A write that would not fit is dropped without any report.
void WriteDialogLong(WindowRecord& window, int index, LONG value)
{
    if (static_cast<size_t>(index) + sizeof value <= window.extra.size())
        std::memcpy(window.extra.data() + index, &value, sizeof value);
}

// The answers of these messages are the procedure's own result, not DWL_MSGRESULT.
bool AnswersDirectly(UINT msg)
{
    // WM_INITDIALOG is on this list so that the dialog procedure's nonzero answer ("set the
    // default focus") reaches CreateDialogFromTemplate unchanged. Without it, that answer would be
    // replaced by DWL_MSGRESULT, which DefDlgProcW resets to 0.
    switch (msg) {
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
    case WM_COMPAREITEM:
    case 0x002E:   // WM_VKEYTOASCII
    case 0x002F:   // WM_CHARTOITEM
    case 0x0037:   // WM_QUERYDRAGICON
    case WM_INITDIALOG:
        return true;
    default:
        return false;
    }
}

// The controls of a dialog in tab order, looking into children that are control parents (a sheet's page).
void TabOrder(HWND parent, std::vector<HWND>& out)
{
    // Walks the children depth first, in the order of the record's children list. A control parent
    // is descended into only while it is visible and enabled. Otherwise the control parent itself
    // is appended like any other control.
    const auto window = FindWindowRecord(parent);
    if (window == nullptr)
        return;
    for (const HWND child : window->children) {
        const auto record = FindWindowRecord(child);
        if (record == nullptr)
            continue;
        if ((record->exStyle & WS_EX_CONTROLPARENT) != 0 && record->Visible() && record->Enabled())
            TabOrder(child, out);
        else
            out.push_back(child);
    }
}

// A control's own styles decide, so that a dialog still hidden while it is made has its first tab stop.
bool CanTakeTab(HWND hwnd)
{
    const auto window = FindWindowRecord(hwnd);
    return window != nullptr && (window->style & WS_TABSTOP) != 0 && window->Visible() && window->Enabled();
}

bool IsAutoRadio(HWND hwnd)
{
    const auto window = FindWindowRecord(hwnd);
    // The class name is compared without regard to case. BS_TYPEMASK is applied first because the
    // button type is a value, not a bit. Only BS_AUTORADIOBUTTON counts here, not a plain
    // BS_RADIOBUTTON.
    return window != nullptr && EqualsNoCase(window->cls->name, u"Button") &&
           (window->style & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
}

} // namespace

// Gives null when hwnd has no window record. Otherwise it returns whatever Control<DialogState>()
// gives for that record.
DialogState* DialogStateOf(HWND hwnd)
{
    const auto window = FindWindowRecord(hwnd);
    return window != nullptr ? window->Control<DialogState>() : nullptr;
}

const host::DialogResource* FindDialogTemplate(HINSTANCE instance, LPCWSTR templateName)
{
    // Only integer names made with MAKEINTRESOURCE are looked up. A string name fails at once with
    // ERROR_RESOURCE_NAME_NOT_FOUND.
    if (!IS_INTRESOURCE(templateName)) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    // The loader lock is held while the module's resource directory is read and searched.
    std::lock_guard lock(LoaderLock());
    const host::ResourceDirectory* directory = ModuleResources(instance);
    // Each failure sets its own error code: the module has no resources, the module has no
    // dialogs, or no dialog has the id.
    if (directory == nullptr) {
        SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
        return nullptr;
    }
    if (directory->dialogCount == 0) {
        SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
        return nullptr;
    }
    // The id is the low word of the pointer value. The search is linear, so when two templates
    // share an id, the first one in the directory is returned.
    const UINT id = LOWORD(templateName);
    for (UINT i = 0; i < directory->dialogCount; ++i)
        if (directory->dialogs[i].id == id)
            return &directory->dialogs[i];
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
}

// Each value is scaled with rounding half away from zero, then truncated toward zero by C++
// division. For example, x=10 gives (60+2)/4 = 15 and x=5 gives (30+2)/4 = 8. Going down, y=8
// gives (104+4)/8 = 13, and x=-5 gives (-30-2)/4 = -8.
RECT DialogUnitsToPixels(SHORT x, SHORT y, SHORT cx, SHORT cy)
{
    const auto across = [](int units) { return (units * kBaseUnitX + (units >= 0 ? 2 : -2)) / 4; };
    const auto down = [](int units) { return (units * kBaseUnitY + (units >= 0 ? 4 : -4)) / 8; };
    const LONG left = across(x);
    const LONG top = down(y);
    // The width and height are converted separately from the position, so right is left +
    // across(cx) rather than across(x + cx). For example, x=1 and cx=1 give left 2 and right 4,
    // where across(2) would be 3.
    return {left, top, left + across(cx), top + down(cy)};
}

// Builds a dialog hidden, sizes it from the template, and creates its controls. It then stores the
// procedure and font, sends WM_INITDIALOG, and shows the dialog only when the template asks for
// it. It returns null if any control fails or if the procedure destroys the dialog.
HWND CreateDialogFromTemplate(HINSTANCE instance, const host::DialogResource& dialog, HWND parent, DLGPROC proc,
                              LPARAM param, bool modal)
{
    const DWORD style = dialog.style;
    const bool child = (style & WS_CHILD) != 0;
    const RECT client = DialogUnitsToPixels(0, 0, dialog.cx, dialog.cy);
    // shape is a scratch record. It exists only so FrameInsetsOf can give the frame for this
    // style, letting the outer size be client plus frame.
    WindowRecord shape;
    shape.style = style;
    shape.exStyle = (style & DS_MODALFRAME) != 0 ? WS_EX_DLGMODALFRAME : 0;
    const RECT frame = FrameInsetsOf(shape);
    const LONG width = client.right + frame.left + frame.right;
    const LONG height = client.bottom + frame.top + frame.bottom;
    LONG x = 0;
    LONG y = 0;
    if (!child) {
        // Centred on the owner, or on the screen; kept on the screen.
        RECT around = {0, 0, kScreenWidth, kScreenHeight};
        if (parent != nullptr)
            GetWindowRect(parent, &around);
        // The dialog is centred on the owner's rectangle, then clamped so it stays on the screen.
        // For example, an owner at left 100 and 400 wide, with a dialog 200 wide, gives x = 100 +
        // (400-200)/2 = 200. A dialog wider than the screen has a clamp range of [0, 0], so it
        // lands at 0.
        x = std::clamp<LONG>(around.left + (around.right - around.left - width) / 2, 0,
                             std::max<LONG>(kScreenWidth - width, 0));
        y = std::clamp<LONG>(around.top + (around.bottom - around.top - height) / 2, 0,
                             std::max<LONG>(kScreenHeight - height, 0));
    }
    DWORD exStyle = shape.exStyle;
    if ((style & DS_CONTEXTHELP) != 0)
        exStyle |= WS_EX_CONTEXTHELP;
    if ((style & DS_CONTROL) != 0)
        exStyle |= WS_EX_CONTROLPARENT;
    // WS_VISIBLE is removed so that the controls, the font and WM_INITDIALOG are all in place
    // before anything is shown.
    const HWND hwnd = CreateWindowExW(exStyle, u"#32770", dialog.caption, style & ~WS_VISIBLE, x, y, width, height,
                                      parent, nullptr, instance, nullptr);
    if (hwnd == nullptr)
        return nullptr;
    DialogState* state = DialogStateOf(hwnd);
    const auto window = FindWindowRecord(hwnd);
    state->templateId = dialog.id;
    state->modal = modal;
    // The procedure is stored only after CreateWindowExW returns. Messages sent during creation
    // therefore reach DefDlgProcW's default handling and not the dialog procedure.
    WriteDialogLong(*window, DWL_DLGPROC, reinterpret_cast<LONG>(proc));
    const int points = dialog.pointSize != 0 ? dialog.pointSize : 8;
    // The height is the point size at 96 dpi, rounded by adding 36 (half of 72). For the default
    // of 8 points, -(768+36)/72 gives -11. The negative value asks for the character height rather
    // than the cell height.
    state->ownFont = CreateFontW(-(points * 96 + 36) / 72, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                 0, 0, 0, 0, dialog.fontName != nullptr ? dialog.fontName : u"MS Shell Dlg");
    // The font is stored directly so that WM_GETFONT reports it even without DS_SETFONT. The
    // WM_SETFONT message, which the dialog procedure can see, is sent only when the template has
    // DS_SETFONT.
    window->font = state->ownFont;
    if ((style & DS_SETFONT) != 0)
        SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(state->ownFont), FALSE);
    for (UINT i = 0; i < dialog.controlCount; ++i) {
        const host::DialogControl& c = dialog.controls[i];
        const RECT r = DialogUnitsToPixels(c.x, c.y, c.cx, c.cy);
        // Each control is forced to WS_CHILD and given WS_EX_NOPARENTNOTIFY. Its id travels in the
        // HMENU argument. If any single control fails, the whole dialog is destroyed and null is
        // returned.
        const HWND control = CreateWindowExW(c.exStyle | WS_EX_NOPARENTNOTIFY, c.className, c.text,
                                             c.style | WS_CHILD, r.left, r.top, r.right - r.left, r.bottom - r.top,
                                             hwnd, reinterpret_cast<HMENU>(static_cast<uintptr_t>(c.id)), instance,
                                             nullptr);
        if (control == nullptr) {
            DestroyWindow(hwnd);
            return nullptr;
        }
        // Every control gets the dialog's own font, whether or not DS_SETFONT was set.
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(state->ownFont), FALSE);
    }
    // The first tab stop is found before WM_INITDIALOG and passed to the procedure in wParam.
    const HWND first = GetNextDlgTabItem(hwnd, nullptr, FALSE);
    const LRESULT setFocus = SendMessageW(hwnd, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), param);
    // The procedure may have destroyed the dialog while handling WM_INITDIALOG. In that case there
    // is no window left to return.
    if (!IsWindow(hwnd))
        return nullptr;
    // A nonzero WM_INITDIALOG answer lets the first tab stop take the focus, provided it still
    // exists.
    if (setFocus != 0 && first != nullptr && IsWindow(first))
        SetFocus(first);
    // A dialog without WS_VISIBLE stays hidden here. DialogBoxParamW shows its modal dialogs
    // itself.
    if ((style & WS_VISIBLE) != 0)
        ShowWindow(hwnd, SW_SHOWNORMAL);
    return hwnd;
}

// Acts as Escape or the close box would, by sending an IDCANCEL click. If the procedure did not
// end the dialog in response, it is ended with IDCANCEL so that the modal loop's ended test
// becomes true.
void CancelDialog(HWND dialog)
{
    SendMessageW(dialog, WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDCANCEL)));
    if (DialogState* state = DialogStateOf(dialog); state != nullptr && !state->ended)
        EndDialog(dialog, IDCANCEL);
}

// Each turn either dispatches one posted message or, when the queue is empty, runs one script
// step. The loop stops when ended() holds, on WM_QUIT, after kMaxLoopTurns turns, or when no step
// is left. Every stop other than ended() cancels the window. A window no script expected is
// cancelled before the first turn.
void RunModalLoop(ScriptFrame* frame, bool expected, const std::string& name, const std::function<bool()>& ended,
                  const std::function<void()>& cancel, const StepRunner& runner)
{
    if (!expected && !ended())
        cancel();
    for (int turn = 0; !ended(); ++turn) {
        if (turn >= kMaxLoopTurns) {
            ReportScriptFailure(name + " keeps posting messages without ending");
            cancel();
            break;
        }
        MSG msg;
        if (TakePostedMessage(msg)) {
            if (msg.message == WM_QUIT) {
                // A quit message ends the modal loop and is posted again for the loop outside it.
                PostQuitMessage(static_cast<int>(msg.wParam));
                cancel();
                break;
            }
            DispatchMessageW(&msg);
            continue;
        }
        if (RunNextScriptStep(frame, runner))
            continue;
        // Running out of steps is reported as a failure only when a script expected this window.
        if (expected)
            ReportScriptFailure(name + " still open after its steps");
        cancel();
        break;
    }
}

// Returns true when the key was used for dialog navigation, and false when the focused control
// should receive it. The control is first asked through WM_GETDLGCODE, with a synthesized
// WM_KEYDOWN MSG so it can judge by the key.
bool HandleDialogKey(HWND dialog, HWND control, UINT vk)
{
    MSG msg = {control, WM_KEYDOWN, vk, 1, 0, Input().cursorPos};
    const LRESULT code = SendMessageW(control, WM_GETDLGCODE, vk, reinterpret_cast<LPARAM>(&msg));
    switch (vk) {
    case VK_TAB:
    case kBackTab: {
        // Only VK_TAB can be kept by a control. Shift+Tab (kBackTab) is always taken by the
        // dialog.
        if ((code & (DLGC_WANTTAB | DLGC_WANTALLKEYS)) != 0 && vk == VK_TAB)
            return false;
        const HWND next = GetNextDlgTabItem(dialog, control, vk == kBackTab);
        // With no tab stop to move to, the key is still consumed.
        if (next == nullptr)
            return true;
        SetFocus(next);
        // A control that reports DLGC_HASSETSEL, such as an edit, has all its text selected when
        // tabbed into (EM_SETSEL 0, -1).
        if ((SendMessageW(next, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) != 0)
            SendMessageW(next, EM_SETSEL, 0, -1);
        return true;
    }
    case VK_RETURN: {
        if ((code & DLGC_WANTALLKEYS) != 0)
            return false;
        // Enter clicks the focused push button if there is one. Otherwise it clicks the dialog's
        // default id when DM_GETDEFID reports DC_HASDEFID. Failing both, it clicks IDOK.
        int id = IDOK;
        if ((code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0) {
            id = GetDlgCtrlID(control);
        } else {
            const LRESULT def = SendMessageW(dialog, DM_GETDEFID, 0, 0);
            if (HIWORD(def) == DC_HASDEFID)
                id = LOWORD(def);
        }
        const HWND button = GetDlgItem(dialog, id);
        // A disabled target only beeps. A missing target still sends WM_COMMAND, with a null
        // control handle.
        if (button != nullptr && !IsWindowEnabled(button)) {
            MessageBeep(0);
            return true;
        }
        SendMessageW(dialog, WM_COMMAND, MAKELONG(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
        return true;
    }
    case VK_ESCAPE:
        if ((code & DLGC_WANTALLKEYS) != 0)
            return false;
        SendMessageW(dialog, WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDCANCEL)));
        return true;
    case VK_UP:
    case VK_DOWN:
    case VK_LEFT:
    case VK_RIGHT: {
        if ((code & (DLGC_WANTARROWS | DLGC_WANTALLKEYS)) != 0)
            return false;
        // Up and Left move backwards through the group, while Down and Right move forwards.
        const HWND next = GetNextDlgGroupItem(dialog, control, vk == VK_UP || vk == VK_LEFT);
        // A group with no other usable member leaves the focus where it is, and the key is still
        // consumed.
        if (next == nullptr || next == control)
            return true;
        SetFocus(next);
        // An automatic radio button the arrows reach is chosen, as a click would.
        if (IsAutoRadio(next) && GetFocus() == next)
            SendMessageW(next, BM_CLICK, 0, 0);
        return true;
    }
    default:
        return false;
    }
}

} // namespace platform

using namespace platform;

LRESULT CALLBACK platform::DialogClassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return DefDlgProcW(hwnd, msg, wParam, lParam);
}

// The dialog procedure gets each message first. A nonzero answer ends the handling: that answer is
// returned for the AnswersDirectly messages, and DWL_MSGRESULT is returned for the rest. A zero
// answer falls through to the dialog class's own handling below.
LRESULT WINAPI DefDlgProcW(HWND hDlg, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    const auto window = WindowOrFail(hDlg);
    if (window == nullptr)
        return 0;
    // The DialogState is attached the first time any message reaches this function for the window.
    if (window->control == nullptr)
        window->control = std::make_shared<DialogState>();
    if (const auto proc = reinterpret_cast<DLGPROC>(ReadDialogLong(*window, DWL_DLGPROC))) {
        // DWL_MSGRESULT is reset before each call so that a result left over from an earlier
        // message is never returned.
        WriteDialogLong(*window, DWL_MSGRESULT, 0);
        const INT_PTR handled = proc(hDlg, Msg, wParam, lParam);
        // The procedure may destroy the dialog, for example on IDCANCEL. The record is then not
        // read again.
        if (!IsWindow(hDlg))
            return handled;
        if (handled != 0)
            return AnswersDirectly(Msg) ? handled : ReadDialogLong(*window, DWL_MSGRESULT);
    }
    DialogState* state = window->Control<DialogState>();
    switch (Msg) {
    case WM_ERASEBKGND: {
        // The brush comes from WM_CTLCOLORDLG, which passes through the dialog procedure first.
        // Without a brush, the button face colour is used.
        const auto brush = reinterpret_cast<HBRUSH>(
            SendMessageW(hDlg, WM_CTLCOLORDLG, wParam, reinterpret_cast<LPARAM>(hDlg)));
        RECT rc;
        GetClientRect(hDlg, &rc);
        FillRect(reinterpret_cast<HDC>(wParam), &rc, brush != nullptr ? brush : GetSysColorBrush(COLOR_BTNFACE));
        return 1;
    }
    case WM_SETFONT:
        // The font is only recorded. Nothing is redrawn and the children are not told.
        window->font = reinterpret_cast<HFONT>(wParam);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(window->font);
    case WM_SETFOCUS: {
        // Focus goes back to the control that held it when the dialog was deactivated, if that
        // control is still a child. Otherwise it goes to the first tab stop.
        HWND target = state != nullptr && IsChild(hDlg, state->savedFocus) ? state->savedFocus : nullptr;
        if (target == nullptr)
            target = GetNextDlgTabItem(hDlg, nullptr, FALSE);
        if (target != nullptr)
            SetFocus(target);
        return 0;
    }
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE && state != nullptr && IsChild(hDlg, GetFocus()))
            state->savedFocus = GetFocus();
        return 0;
    case WM_CLOSE:
        // The cancel command is posted rather than sent, so it is handled after WM_CLOSE returns,
        // like any other cancel.
        PostMessageW(hDlg, WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(hDlg, IDCANCEL)));
        return 0;
    case WM_NEXTDLGCTL: {
        // A nonzero LOWORD(lParam) means wParam is the control handle itself. Otherwise a nonzero
        // wParam means the previous tab stop and zero means the next one.
        HWND target = LOWORD(lParam) != 0 ? reinterpret_cast<HWND>(wParam)
                                           : GetNextDlgTabItem(hDlg, GetFocus(), wParam != 0 ? TRUE : FALSE);
        if (target != nullptr)
            SetFocus(target);
        return 0;
    }
    case DM_GETDEFID:
        // Whenever the state exists, DC_HASDEFID is reported together with defId, whatever value
        // defId holds.
        return state != nullptr ? MAKELONG(state->defId, DC_HASDEFID) : 0;
    case DM_SETDEFID:
        if (state != nullptr)
            state->defId = static_cast<int>(wParam);
        return TRUE;
    case WM_NCDESTROY:
        // The font made in CreateDialogFromTemplate is deleted with the window. Clearing the
        // pointer keeps a second WM_NCDESTROY from deleting it again.
        if (state != nullptr && state->ownFont != nullptr) {
            DeleteObject(state->ownFont);
            state->ownFont = nullptr;
        }
        return DefWindowProcW(hDlg, Msg, wParam, lParam);
    // The default WM_INITDIALOG answer is 0, so without a procedure that returns nonzero, no
    // control receives the focus at creation.
    case WM_INITDIALOG:
    case WM_GETDLGCODE:
        return 0;
    default:
        return DefWindowProcW(hDlg, Msg, wParam, lParam);
    }
}

// Returns -1 for a parent that is not a window, a missing template, or a failed creation.
// Otherwise it returns the value passed to EndDialog, once the modal loop ends.
INT_PTR WINAPI DialogBoxParamW(HINSTANCE hInstance, LPCWSTR lpTemplateName, HWND hWndParent, DLGPROC lpDialogFunc,
                               LPARAM dwInitParam)
{
    if (hWndParent != nullptr && WindowOrFail(hWndParent) == nullptr)
        return -1;
    const host::DialogResource* dialog = FindDialogTemplate(hInstance, lpTemplateName);
    if (dialog == nullptr)
        return -1;
    // The owner is the parent's top-level window. It is disabled only if it was enabled, so
    // restoring it never enables a window that was already disabled.
    const HWND owner = hWndParent != nullptr ? TopLevelOf(hWndParent) : nullptr;
    const bool disableOwner = owner != nullptr && IsWindowEnabled(owner);
    const HWND focusBefore = GetFocus();
    if (disableOwner)
        EnableWindow(owner, FALSE);
    // The script frame is keyed by the template id as decimal text. For example, id 101 becomes
    // "101".
    const std::u16string key = Utf8ToUtf16(std::to_string(dialog->id));
    bool expected = false;
    ScriptFrame* frame = OpenScriptFrame(ShownKind::Dialog, key, nullptr, expected);
    const HWND hwnd = CreateDialogFromTemplate(hInstance, *dialog, owner, lpDialogFunc, dwInitParam, true);
    if (hwnd == nullptr) {
        CloseScriptFrame(frame);
        if (disableOwner)
            EnableWindow(owner, TRUE);
        return -1;
    }
    SetScriptFrameWindow(frame, hwnd);
    const auto window = FindWindowRecord(hwnd);
    // This copy of the shared pointer keeps the DialogState alive after DestroyWindow, so the
    // result can still be read when the function returns.
    const auto state = std::static_pointer_cast<DialogState>(window->control);
    const std::string name = "dialog " + std::to_string(dialog->id);
    RecordShown(name + " " + QuoteText(window->text));
    // A dialog that WM_INITDIALOG already ended is never shown.
    if (!state->ended) {
        ShowWindow(hwnd, SW_SHOWNORMAL);
        NotifyWindowShown(hwnd, name);
    }
    // The loop also ends if the dialog window is destroyed without EndDialog. Script steps act on
    // this dialog's controls.
    RunModalLoop(
        frame, expected, name, [&] { return state->ended || !IsWindow(hwnd); }, [hwnd] { CancelDialog(hwnd); },
        [hwnd](const ScriptNode& step, std::string& reason) { return RunControlStep(hwnd, step, reason); });
    NotifyWindowLeft(hwnd, name);
    DestroyWindow(hwnd);
    if (disableOwner)
        EnableWindow(owner, TRUE);
    // Focus goes back to the window that had it before the dialog. If that window is gone, the
    // owner is activated instead.
    if (IsWindow(focusBefore))
        SetFocus(focusBefore);
    else if (owner != nullptr && IsWindow(owner))
        SetActiveWindow(owner);
    CloseScriptFrame(frame);
    return state->result;
}

// Unlike DialogBoxParamW, the parent is passed as given rather than replaced by its top-level
// window, and no loop is run. A child-style dialog is not recorded as shown.
HWND WINAPI CreateDialogParamW(HINSTANCE hInstance, LPCWSTR lpTemplateName, HWND hWndParent, DLGPROC lpDialogFunc,
                               LPARAM dwInitParam)
{
    if (hWndParent != nullptr && WindowOrFail(hWndParent) == nullptr)
        return nullptr;
    const host::DialogResource* dialog = FindDialogTemplate(hInstance, lpTemplateName);
    if (dialog == nullptr)
        return nullptr;
    const HWND hwnd = CreateDialogFromTemplate(hInstance, *dialog, hWndParent, lpDialogFunc, dwInitParam, false);
    if (hwnd != nullptr && (dialog->style & WS_CHILD) == 0)
        RecordShown("dialog " + std::to_string(dialog->id) + " " + QuoteText(FindWindowRecord(hwnd)->text) +
                    " modeless");
    return hwnd;
}

// Only records the result and the ended flag. A modal dialog is hidden at once by clearing
// WS_VISIBLE directly. A modeless dialog stays visible and alive, and its caller has to destroy
// it.
BOOL WINAPI EndDialog(HWND hDlg, INT_PTR nResult)
{
    if (WindowOrFail(hDlg) == nullptr)
        return FALSE;
    DialogState* state = DialogStateOf(hDlg);
    if (state == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    state->ended = true;
    state->result = nResult;
    // The dialog goes out of sight at once; it is destroyed when its modal loop has ended.
    if (state->modal) {
        if (const auto window = FindWindowRecord(hDlg))
            window->style &= ~WS_VISIBLE;
    }
    return TRUE;
}

// Messages for windows outside the dialog give FALSE. For the dialog and its children, a
// navigation key is handled here, and every other message is dispatched. In both cases TRUE is
// returned, so the caller must not dispatch the message again.
BOOL WINAPI IsDialogMessageW(HWND hDlg, LPMSG lpMsg)
{
    if (lpMsg == nullptr || FindWindowRecord(hDlg) == nullptr)
        return FALSE;
    if (lpMsg->hwnd != hDlg && !IsChild(hDlg, lpMsg->hwnd))
        return FALSE;
    if (lpMsg->message == WM_KEYDOWN && HandleDialogKey(hDlg, lpMsg->hwnd, static_cast<UINT>(lpMsg->wParam)))
        return TRUE;
    DispatchMessageW(lpMsg);
    return TRUE;
}

HWND WINAPI GetDlgItem(HWND hDlg, int nIDDlgItem)
{
    const auto window = WindowOrFail(hDlg);
    if (window == nullptr)
        return nullptr;
    // When no child has the id, the error code is set and null is returned.
    const HWND child = FindChildWithId(*window, nIDDlgItem);
    if (child == nullptr)
        SetLastError(ERROR_CONTROL_ID_NOT_FOUND);
    return child;
}

int WINAPI GetDlgCtrlID(HWND hWnd)
{
    const auto window = WindowOrFail(hWnd);
    // A top-level window has no control id and gives 0.
    if (window == nullptr || !window->IsChild())
        return 0;
    return static_cast<int>(window->id);
}

LRESULT WINAPI SendDlgItemMessageW(HWND hDlg, int nIDDlgItem, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    const HWND item = GetDlgItem(hDlg, nIDDlgItem);
    return item != nullptr ? SendMessageW(item, Msg, wParam, lParam) : 0;
}

BOOL WINAPI SetDlgItemTextW(HWND hDlg, int nIDDlgItem, LPCWSTR lpString)
{
    const HWND item = GetDlgItem(hDlg, nIDDlgItem);
    return item != nullptr ? SetWindowTextW(item, lpString) : FALSE;
}

UINT WINAPI GetDlgItemTextW(HWND hDlg, int nIDDlgItem, LPWSTR lpString, int cchMax)
{
    // The buffer is emptied first, so a missing item leaves an empty string.
    if (lpString != nullptr && cchMax > 0)
        lpString[0] = u'\0';
    const HWND item = GetDlgItem(hDlg, nIDDlgItem);
    return item != nullptr ? static_cast<UINT>(GetWindowTextW(item, lpString, cchMax)) : 0;
}

BOOL WINAPI SetDlgItemInt(HWND hDlg, int nIDDlgItem, UINT uValue, BOOL bSigned)
{
    // With bSigned, the bits are read as an int. For example, 0xFFFFFFFF is shown as "-1" rather
    // than "4294967295". The ASCII digits are widened one character at a time.
    const std::string digits = bSigned ? std::to_string(static_cast<int>(uValue)) : std::to_string(uValue);
    const std::u16string text(digits.begin(), digits.end());
    return SetDlgItemTextW(hDlg, nIDDlgItem, text.c_str());
}

// For example, " -42 " with bSigned trims the spaces and notes the minus sign. It parses 42, which
// is within 0x80000000, and returns 0-42 as a UINT (the bits of -42), with *lpTranslated set to
// TRUE. Only spaces are trimmed, a leading plus is not accepted, and any failure returns 0 with
// FALSE.
UINT WINAPI GetDlgItemInt(HWND hDlg, int nIDDlgItem, BOOL* lpTranslated, BOOL bSigned)
{
    if (lpTranslated != nullptr)
        *lpTranslated = FALSE;
    WCHAR text[64] = {};
    if (GetDlgItem(hDlg, nIDDlgItem) == nullptr)
        return 0;
    GetDlgItemTextW(hDlg, nIDDlgItem, text, static_cast<int>(std::size(text)));
    std::u16string_view view = View(text);
    while (!view.empty() && view.front() == u' ')
        view.remove_prefix(1);
    while (!view.empty() && view.back() == u' ')
        view.remove_suffix(1);
    bool negative = false;
    if (bSigned && !view.empty() && view.front() == u'-') {
        negative = true;
        view.remove_prefix(1);
    }
    // At most 10 digits are accepted, so the accumulated value stays below 10^10 and fits in
    // unsigned long long.
    if (view.empty() || view.size() > 10)
        return 0;
    unsigned long long value = 0;
    for (const WCHAR c : view) {
        if (c < u'0' || c > u'9')
            return 0;
        value = value * 10 + (c - u'0');
    }
    // The limits are 0x80000000 for a negative signed value, 0x7FFFFFFF for a positive one, and
    // 0xFFFFFFFF for an unsigned one. For example, unsigned "4294967296" fails, while signed
    // "-2147483648" passes.
    const unsigned long long limit = bSigned ? (negative ? 0x80000000ULL : 0x7FFFFFFFULL) : 0xFFFFFFFFULL;
    if (value > limit)
        return 0;
    if (lpTranslated != nullptr)
        *lpTranslated = TRUE;
    return negative ? static_cast<UINT>(0 - value) : static_cast<UINT>(value);
}

BOOL WINAPI CheckDlgButton(HWND hDlg, int nIDButton, UINT uCheck)
{
    const HWND item = GetDlgItem(hDlg, nIDButton);
    if (item == nullptr)
        return FALSE;
    SendMessageW(item, BM_SETCHECK, uCheck, 0);
    return TRUE;
}

UINT WINAPI IsDlgButtonChecked(HWND hDlg, int nIDButton)
{
    const HWND item = GetDlgItem(hDlg, nIDButton);
    return item != nullptr ? static_cast<UINT>(SendMessageW(item, BM_GETCHECK, 0, 0)) : 0;
}

// Every id from the first to the last inclusive is set. Missing ids are skipped. A check id
// outside the range leaves all of them unchecked. TRUE is returned even when no button exists.
BOOL WINAPI CheckRadioButton(HWND hDlg, int nIDFirstButton, int nIDLastButton, int nIDCheckButton)
{
    if (WindowOrFail(hDlg) == nullptr)
        return FALSE;
    for (int id = nIDFirstButton; id <= nIDLastButton; ++id)
        if (const HWND item = GetDlgItem(hDlg, id))
            SendMessageW(item, BM_SETCHECK, id == nIDCheckButton ? BST_CHECKED : BST_UNCHECKED, 0);
    return TRUE;
}

HWND WINAPI GetNextDlgTabItem(HWND hDlg, HWND hCtl, BOOL bPrevious)
{
    if (WindowOrFail(hDlg) == nullptr)
        return nullptr;
    std::vector<HWND> order;
    TabOrder(hDlg, order);
    if (order.empty())
        return nullptr;
    const auto at = std::find(order.begin(), order.end(), hCtl);
    const size_t count = order.size();
    // An hCtl not in the list starts the search just outside it: forward from count-1, so the
    // first step lands on index 0, and backward from 0, so it lands on count-1.
    const size_t start = at == order.end() ? (bPrevious ? 0 : count - 1) : static_cast<size_t>(at - order.begin());
    for (size_t step = 1; step <= count; ++step) {
        // The search wraps around. For example, with count 4 going backward from index 1, it tries
        // indexes 0, 3, 2 and then 1. hCtl itself is tried last, so it comes back when it is the
        // only tab stop.
        const size_t i = bPrevious ? (start + count - step) % count : (start + step) % count;
        if (CanTakeTab(order[i]))
            return order[i];
    }
    return nullptr;
}

HWND WINAPI GetNextDlgGroupItem(HWND hDlg, HWND hCtl, BOOL bPrevious)
{
    if (WindowOrFail(hDlg) == nullptr)
        return nullptr;
    const std::vector<HWND> group = GroupOf(hCtl);
    // A control with no group falls back to the first or last tab stop of the whole dialog.
    if (group.empty())
        return GetNextDlgTabItem(hDlg, nullptr, bPrevious);
    const size_t count = group.size();
    // If hCtl is not in the group, start equals count, and the modulo still visits every member.
    const size_t start = static_cast<size_t>(std::find(group.begin(), group.end(), hCtl) - group.begin());
    for (size_t step = 1; step <= count; ++step) {
        const size_t i = bPrevious ? (start + count - step) % count : (start + step) % count;
        const auto record = FindWindowRecord(group[i]);
        if (record != nullptr && record->Visible() && record->Enabled())
            return group[i];
    }
    // When no member is visible and enabled, the control itself is returned.
    return hCtl;
}

BOOL WINAPI MapDialogRect(HWND hDlg, LPRECT lpRect)
{
    if (WindowOrFail(hDlg) == nullptr || lpRect == nullptr)
        return FALSE;
    // Each corner is converted as a point with zero size, so right is across(right) and not left
    // plus a width. The coordinates are truncated to SHORT, and the fixed base units are used
    // whatever font the dialog has.
    const RECT topLeft = DialogUnitsToPixels(static_cast<SHORT>(lpRect->left), static_cast<SHORT>(lpRect->top), 0, 0);
    const RECT bottomRight =
        DialogUnitsToPixels(static_cast<SHORT>(lpRect->right), static_cast<SHORT>(lpRect->bottom), 0, 0);
    *lpRect = {topLeft.left, topLeft.top, bottomRight.left, bottomRight.top};
    return TRUE;
}

// The system font's, as Windows answers: a dialog with a font of its own has its own units (MapDialogRect).
LONG WINAPI GetDialogBaseUnits(void)
{
    // The width goes in the low word and the height in the high word, which gives 0x00100008.
    return MAKELONG(kSystemUnitX, kSystemUnitY);
}
