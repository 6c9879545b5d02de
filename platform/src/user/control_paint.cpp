// control_paint.cpp - the drawing the controls share.
#include "user/control_paint.h"
#include "user/controls.h"
#include "user/painting.h"

namespace platform {

// The control's font is selected before the parent is asked, so a WM_CTLCOLOR handler sees the DC
// with that font in place; when there is no parent, or it answers a null brush, CtlColorDefault
// supplies the brush instead.
HBRUSH PrepareControlDc(HWND control, HDC hdc, UINT ctlColorMsg)
{
    const auto window = FindWindowRecord(control);
    if (window != nullptr)
        SelectObject(hdc, ControlFont(*window));
    const HWND parent = NotifyParent(control);
    auto brush = parent != nullptr ? reinterpret_cast<HBRUSH>(SendMessageW(
                                         parent, ctlColorMsg, reinterpret_cast<WPARAM>(hdc),
                                         reinterpret_cast<LPARAM>(control)))
                                   : nullptr;
    if (brush == nullptr)
        brush = reinterpret_cast<HBRUSH>(CtlColorDefault(hdc, ctlColorMsg));
    return brush;
}

void DrawItemByOwner(HWND control, HDC hdc, UINT ctlType, UINT itemId, UINT action, UINT state, const RECT& rect,
                     ULONG_PTR itemData)
{
    // Nothing is sent when the control has no record; its id goes both in CtlID and as the
    // message's wParam.
    const auto window = FindWindowRecord(control);
    if (window == nullptr)
        return;
    DRAWITEMSTRUCT dis = {};
    dis.CtlType = ctlType;
    dis.CtlID = static_cast<UINT>(window->id);
    dis.itemID = itemId;
    dis.itemAction = action;
    // The disabled bit comes from the control's own enabled state, so callers pass only their
    // selection and focus bits.
    dis.itemState = state | (window->Enabled() ? 0 : ODS_DISABLED);
    dis.hwndItem = control;
    dis.hDC = hdc;
    dis.rcItem = rect;
    dis.itemData = itemData;
    SendMessageW(NotifyParent(control), WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
}

void FillDithered(HDC hdc, const RECT& rc)
{
    static constexpr WORD kRows[8] = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};
    const HBITMAP pattern = CreateBitmap(8, 8, 1, 1, kRows);
    // The bitmap and brush are made and deleted on each call; if either cannot be made, the plain
    // face colour fills the rectangle.
    const HBRUSH brush = pattern != nullptr ? CreatePatternBrush(pattern) : nullptr;
    if (brush == nullptr) {
        FillRect(hdc, &rc, GetSysColorBrush(COLOR_BTNFACE));
    } else {
        // A one-bit pattern takes the text colour for its zeros and the background colour for its ones.
        const COLORREF oldText = SetTextColor(hdc, GetSysColor(COLOR_3DHIGHLIGHT));
        const COLORREF oldBack = SetBkColor(hdc, GetSysColor(COLOR_BTNFACE));
        FillRect(hdc, &rc, brush);
        // The caller's text and background colours are put back, since the fill changed them on
        // its DC.
        SetBkColor(hdc, oldBack);
        SetTextColor(hdc, oldText);
        DeleteObject(brush);
    }
    if (pattern != nullptr)
        DeleteObject(pattern);
}

// The two strokes scale with the box: in a 20 by 20 box at the origin they run from (4,10) down to
// (8,15), then up to (16,5).
void DrawCheckMark(HDC hdc, const RECT& box, COLORREF color)
{
    const HPEN pen = CreatePen(PS_SOLID, 2, color);
    const HGDIOBJ old = SelectObject(hdc, pen);
    const LONG w = box.right - box.left;
    const LONG h = box.bottom - box.top;
    MoveToEx(hdc, box.left + w / 5, box.top + h / 2, nullptr);
    LineTo(hdc, box.left + w * 2 / 5, box.top + h * 3 / 4);
    LineTo(hdc, box.left + w * 4 / 5, box.top + h / 4);
    // The old object is selected back before the pen is deleted, so the DC never holds a deleted
    // pen.
    SelectObject(hdc, old);
    DeleteObject(pen);
}

void SetControlTextColor(HDC hdc, HWND control, COLORREF enabledColor)
{
    SetTextColor(hdc, ReallyEnabled(control) ? enabledColor : GetSysColor(COLOR_GRAYTEXT));
}

int DrawControlText(HDC hdc, HWND control, const std::u16string& text, RECT& rc, UINT format)
{
    // A DT_CALCRECT call only measures, so a disabled control is measured as DrawTextW measures
    // rather than etched.
    if (!ReallyEnabled(control) && (format & DT_CALCRECT) == 0)
        return DrawEtchedText(hdc, text, rc, format);
    return DrawTextW(hdc, text.c_str(), -1, &rc, format);
}

LRESULT ControlDefault(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, const std::function<void(HDC)>& paint)
{
    const auto window = FindWindowRecord(hwnd);
    if (window == nullptr)
        return 0;
    switch (msg) {
    case WM_ENABLE:
        window->invalid = true;
        return 0;
    case WM_SETFONT:
        window->font = reinterpret_cast<HFONT>(wParam);
        // The low word of lParam is WM_SETFONT's redraw flag; the font is kept either way.
        if (LOWORD(lParam) != 0)
            window->invalid = true;
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(window->font);
    case WM_ERASEBKGND:
        // Answering 1 marks the background as erased; paint fills the whole client area itself.
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        const HDC hdc = BeginPaint(hwnd, &ps);
        // EndPaint follows BeginPaint even when no DC came back and nothing was drawn.
        if (hdc != nullptr)
            paint(hdc);
        EndPaint(hwnd, &ps);
        return 0;
    }
    default:
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
}

} // namespace platform
