// static.cpp - the static class: texts, icons, bitmaps, rectangles, frames, etched lines and owner-drawn
// statics. Only one with SS_NOTIFY tells its parent of clicks.
#include "user/control_paint.h"
#include "user/controls.h"

namespace platform {
namespace {

// Holds the image handle an icon or bitmap static shows. WM_NCCREATE sets it from a resource id,
// STM_SETICON and STM_SETIMAGE replace it, and PaintStatic reads it.
struct StaticState : UserControl {
    HANDLE image = nullptr;
};

// Draws the image at the rectangle's top-left corner with no scaling. Icons go through DrawIcon;
// any other type is treated as a bitmap whose size comes from GetObjectW. A null image, or one
// GetObjectW cannot describe, draws nothing.
void PaintImage(HDC hdc, const RECT& rc, DWORD type, HANDLE image)
{
    if (image == nullptr)
        return;
    if (type == SS_ICON) {
        DrawIcon(hdc, rc.left, rc.top, static_cast<HICON>(image));
        return;
    }
    BITMAP bm = {};
    if (GetObjectW(image, sizeof bm, &bm) == 0)
        return;
    const HDC source = CreateCompatibleDC(hdc);
    // The old object is put back before DeleteDC, so the bitmap leaves the memory DC and stays in
    // the state's keeping.
    const HGDIOBJ old = SelectObject(source, image);
    BitBlt(hdc, rc.left, rc.top, bm.bmWidth, bm.bmHeight, source, 0, 0, SRCCOPY);
    SelectObject(source, old);
    DeleteDC(source);
}

void PaintStatic(HWND hwnd, HDC hdc, const StaticState& state)
{
    const auto window = FindWindowRecord(hwnd);
    RECT rc;
    GetClientRect(hwnd, &rc);
    // The type is the style's SS_TYPEMASK bits, and it alone picks the drawing below.
    const DWORD type = window->style & SS_TYPEMASK;
    // The parent draws an owner-drawn static entirely, so no control colours are prepared for it.
    if (type == SS_OWNERDRAW) {
        DrawItemByOwner(hwnd, hdc, ODT_STATIC, 0, ODA_DRAWENTIRE, 0, rc, 0);
        return;
    }
    // This WM_CTLCOLORSTATIC brush fills the background only for image and text statics.
    // Rectangles and frames use fixed system colours.
    const HBRUSH brush = PrepareControlDc(hwnd, hdc, WM_CTLCOLORSTATIC);
    switch (type) {
    case SS_BLACKRECT: FillRect(hdc, &rc, GetSysColorBrush(COLOR_WINDOWFRAME)); return;
    case SS_GRAYRECT:  FillRect(hdc, &rc, GetSysColorBrush(COLOR_BTNSHADOW)); return;
    case SS_WHITERECT: FillRect(hdc, &rc, GetSysColorBrush(COLOR_WINDOW)); return;
    case SS_BLACKFRAME: FrameRect(hdc, &rc, GetSysColorBrush(COLOR_WINDOWFRAME)); return;
    case SS_GRAYFRAME:  FrameRect(hdc, &rc, GetSysColorBrush(COLOR_BTNSHADOW)); return;
    case SS_WHITEFRAME: FrameRect(hdc, &rc, GetSysColorBrush(COLOR_WINDOW)); return;
    case SS_ETCHEDHORZ: {
        // The etched line is a 2-pixel strip along the top edge, however tall the control is.
        RECT line = {rc.left, rc.top, rc.right, rc.top + 2};
        DrawEdge(hdc, &line, EDGE_ETCHED, BF_TOP);
        return;
    }
    case SS_ETCHEDVERT: {
        RECT line = {rc.left, rc.top, rc.left + 2, rc.bottom};
        DrawEdge(hdc, &line, EDGE_ETCHED, BF_LEFT);
        return;
    }
    case SS_ETCHEDFRAME: DrawEdge(hdc, &rc, EDGE_ETCHED, BF_RECT); return;
    case SS_ICON:
    case SS_BITMAP:
        FillRect(hdc, &rc, brush);
        PaintImage(hdc, rc, type, state.image);
        return;
    default:
        break;
    }
    // Text statics and every type not handled above come here.
    FillRect(hdc, &rc, brush);
    SetBkMode(hdc, TRANSPARENT);
    SetControlTextColor(hdc, hwnd, GetTextColor(hdc));
    // SS_SUNKEN draws a one-pixel sunken border, then shrinks the text rectangle by one pixel on
    // each side so the text stays inside it.
    if ((window->style & SS_SUNKEN) != 0) {
        RECT edge = rc;
        DrawEdge(hdc, &edge, BDR_SUNKENOUTER, BF_RECT);
        InflateRect(&rc, -1, -1);
    }
    // For example, SS_CENTER with SS_NOPREFIX gives DT_NOPREFIX|DT_CENTER|DT_WORDBREAK. Types not
    // named here get no word wrapping.
    UINT format = (window->style & SS_NOPREFIX) != 0 ? DT_NOPREFIX : 0;
    if (type == SS_CENTER)
        format |= DT_CENTER | DT_WORDBREAK;
    else if (type == SS_RIGHT)
        format |= DT_RIGHT | DT_WORDBREAK;
    else if (type == SS_LEFT)
        format |= DT_WORDBREAK;
    // Under SS_CENTERIMAGE the text is one vertically centred line, because DrawText honours
    // DT_VCENTER only with DT_SINGLELINE. Wrapping is dropped.
    if ((window->style & SS_CENTERIMAGE) != 0)
        format = (format & ~DT_WORDBREAK) | DT_SINGLELINE | DT_VCENTER;
    DrawControlText(hdc, hwnd, window->text, rc, format);
}

} // namespace

LRESULT CALLBACK StaticProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    std::shared_ptr<WindowRecord> window;
    auto* state = ControlStateOf<StaticState>(hwnd, window);
    // With no static state but a known window record, default processing applies; with no record
    // at all the answer is 0.
    if (state == nullptr)
        return window != nullptr ? DefWindowProcW(hwnd, msg, wParam, lParam) : 0;
    const DWORD type = window->style & SS_TYPEMASK;
    switch (msg) {
    case WM_NCCREATE: {
        // An icon or bitmap static names its image by resource id in its text.
        const auto* cs = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        // Only integer resource ids are loaded, so a string name leaves the image null. Icon and
        // bitmap statics return TRUE here without reaching DefWindowProcW.
        if ((type == SS_ICON || type == SS_BITMAP) && cs != nullptr && cs->lpszName != nullptr) {
            const LPCWSTR name = IS_INTRESOURCE(cs->lpszName) ? cs->lpszName : nullptr;
            if (name != nullptr)
                state->image = type == SS_ICON ? static_cast<HANDLE>(LoadIconW(cs->hInstance, name))
                                               : static_cast<HANDLE>(LoadBitmapW(cs->hInstance, name));
            return TRUE;
        }
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
    case WM_GETDLGCODE:
        return DLGC_STATIC;
    case WM_NCHITTEST:
        // Only a static that tells its parent of clicks takes the mouse; over the others it reaches the parent.
        return (window->style & SS_NOTIFY) != 0 ? HTCLIENT : HTTRANSPARENT;
    // STM_SETICON carries the handle in wParam and STM_SETIMAGE in lParam. Either returns the
    // previous handle without destroying it and marks the control for repaint.
    case STM_SETICON:
    case STM_SETIMAGE: {
        const HANDLE old = state->image;
        state->image = reinterpret_cast<HANDLE>(msg == STM_SETICON ? wParam : lParam);
        window->invalid = true;
        return reinterpret_cast<LRESULT>(old);
    }
    case STM_GETICON:
    case STM_GETIMAGE:
        return reinterpret_cast<LRESULT>(state->image);
    // WM_NCHITTEST already makes statics without SS_NOTIFY transparent, so these clicks normally
    // reach only notifying ones.
    case WM_LBUTTONDOWN:
        if ((window->style & SS_NOTIFY) != 0)
            NotifyCommand(hwnd, STN_CLICKED);
        return 0;
    case WM_LBUTTONDBLCLK:
        if ((window->style & SS_NOTIFY) != 0)
            NotifyCommand(hwnd, STN_DBLCLK);
        return 0;
    case WM_ENABLE:
        // The control is repainted whatever its style, so the new enabled state shows.
        window->invalid = true;
        if ((window->style & SS_NOTIFY) != 0)
            NotifyCommand(hwnd, wParam ? STN_ENABLE : STN_DISABLE);
        return 0;
    default:
        // Painting and all other messages go to ControlDefault, with PaintStatic as its painter.
        return ControlDefault(hwnd, msg, wParam, lParam,
                              [hwnd, state](HDC hdc) { PaintStatic(hwnd, hdc, *state); });
    }
}

} // namespace platform
