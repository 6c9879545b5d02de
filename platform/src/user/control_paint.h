#pragma once
// control_paint.h - what the controls share when they draw themselves: the brush and colours their parent
// gives (WM_CTLCOLOR*), their font, and owner-drawn parts asked of the owner.

#include <functional>
#include "user/window_table.h"

namespace platform {

// Sends the WM_CTLCOLOR message to the control's parent (the default colours when it answers none), selects
// the control's font into the DC and answers the background brush.
HBRUSH PrepareControlDc(HWND control, HDC hdc, UINT ctlColorMsg);

// Sends WM_DRAWITEM to the owner with the item's rectangle and state; the owner draws on hdc.
void DrawItemByOwner(HWND control, HDC hdc, UINT ctlType, UINT itemId, UINT action, UINT state, const RECT& rect,
                     ULONG_PTR itemData);

// A check mark (two strokes) in the box.
void DrawCheckMark(HDC hdc, const RECT& box, COLORREF color);

// The highlight and the face colour in alternate pixels: the classic look of a scroll bar's channel and of a
// thumb that cannot be moved.
void FillDithered(HDC hdc, const RECT& rc);

// A scroll bar's face in the rectangle: the checkered channel, its two arrow buttons and, on an enabled bar
// whose page is less than its range, the thumb where the position lies; the arrows etched in grey on a
// disabled bar, which has no thumb.
struct ScrollBarLook {
    int minimum;
    int maximum;
    UINT page;
    int position;
};
void DrawScrollBar(HDC hdc, const RECT& rc, bool vertical, const ScrollBarLook& look, bool enabled, bool focused);

// Where a scroll bar's parts lie in its rectangle: the arrow buttons at its two ends and the thumb (empty on a
// bar that shows none), as DrawScrollBar draws them.
struct ScrollBarParts {
    RECT first;   // the up or left arrow
    RECT last;    // the down or right arrow
    RECT thumb;
};
ScrollBarParts LayOutScrollBar(const RECT& rc, bool vertical, const ScrollBarLook& look, bool enabled);
// What a click at the point of the bar does, as the bar tells its owner: SB_LINEUP or SB_LINEDOWN on an
// arrow, SB_PAGEUP or SB_PAGEDOWN in the channel before or after the thumb; SB_ENDSCROLL on the thumb.
WORD ScrollBarCodeAt(const RECT& rc, bool vertical, const ScrollBarLook& look, POINT at);

// The colour of a control's text: grey when it is disabled.
void SetControlTextColor(HDC hdc, HWND control, COLORREF enabledColor);

// A control's text (DrawTextW's format) in the DC's colours, or etched, as the classic look draws the text of a
// disabled control. Answers the text's height.
int DrawControlText(HDC hdc, HWND control, const std::u16string& text, RECT& rc, UINT format);

// What every control does alike: keeps its font (WM_SETFONT, WM_GETFONT), paints all of itself in WM_PAINT
// with paint (so WM_ERASEBKGND does nothing), redraws when enabled or disabled; the rest is DefWindowProcW's.
LRESULT ControlDefault(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, const std::function<void(HDC)>& paint);

} // namespace platform
