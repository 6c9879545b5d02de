#pragma once
// painting.h - drawing windows onto their top-level window's picture: the device contexts windows hand out,
// painting what is invalid, and the pictures the host takes.

#include <string_view>
#include <vector>
#include "user/window_table.h"

namespace platform {

// The default colours of a control's face (WM_CTLCOLOR*'s answer when no parent gives one).
LRESULT CtlColorDefault(HDC hdc, UINT msg);

// The font a control draws in: its WM_SETFONT font, or the dialog font of the system.
HFONT ControlFont(const WindowRecord& window);
HFONT DefaultDialogFont();

// While one lives, the texts drawn are a control's own lines (DrawTextW's, an edit field's, which scrolls):
// not noted one by one as texts cut.
struct OwnTextLines {
    OwnTextLines();
    ~OwnTextLines();
    OwnTextLines(const OwnTextLines&) = delete;
    OwnTextLines& operator=(const OwnTextLines&) = delete;
};

// A text in the classic look of a disabled one, etched into the face: in the highlight colour a pixel down and
// to the right, then in the shadow colour in its place (DrawTextW's format). Answers the text's height.
int DrawEtchedText(HDC hdc, std::u16string_view text, const RECT& rc, UINT format);

// Sends WM_PAINT to every visible window of the tree that waits for it, parents before children.
void PaintInvalidWindows(HWND hwnd);

// Repaints a top-level window completely (frame, caption, every window in it) and answers its picture as
// rows of B, G, R bytes, top-down, width * 3 bytes each.
struct WindowPicture {
    LONG width = 0;
    LONG height = 0;
    std::vector<BYTE> rgb;   // R, G, B per pixel, rows top-down without padding
};
WindowPicture TakeWindowPicture(HWND topLevel);

} // namespace platform
