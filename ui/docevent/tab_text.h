#pragma once
// tab_text.h - a tab text drawn with plain GDI text calls on the printer device context, where the graphics
// module captures it as the content of an index tab: its face, size, style, direction and position on the tab.

#include "settings/paper/tab_layout.h"
#include "win/windows.h"

// Directions of a tab text (TabTextOrient): across the tab (1), or along it either way (2, 3); 3 is vertical
// writing.
constexpr int kTabTextAcross = 1;
constexpr int kTabTextVertical = 3;
// Styles (TabTextFontStyle): 1 regular, 2 bold, 3 italic, 4 bold italic.
constexpr int kTabTextBold = 2;
constexpr int kTabTextItalic = 3;
constexpr int kTabTextBoldItalic = 4;

// What DrawTextInBox asks GDI for: the text alignment and the logical font.
struct TAB_TEXT_FONT {
    UINT     align;
    LOGFONTW font;
};

// The alignment and font of a tab text for the device context's resolution and faces: the face's character set
// from the device's TrueType families (DEFAULT_CHARSET for a face it lacks); for a Japanese face, with direction 3
// the vertical-writing face (a leading "@" added, unless the name would then not fit lfFaceName, when it is
// used as it is) and with any other direction the face without its "@"; the height from the points at the
// device's LOGPIXELSY; the escapement and orientation by side (1 front: 900, else 0) and direction (2 and 3 turn
// it by 1800). face must be terminated; a face longer than lfFaceName holds is cut.
TAB_TEXT_FONT PlanTabTextFont(HDC hdc, int side, const WCHAR* face, int points, int style, int direction,
                              int position);

// Where the text is drawn: the capture's origin (kTabTextOrigin, kTabTextOrigin), moved by a quarter of the
// text's height for direction 1 (to the left on the front, up on the back).
POINT PlaceTabText(int side, int direction, LONG textHeight);

// Draws the terminated text with the planned font and alignment, in black and transparent, in MM_TEXT; the
// device context's font, alignment, colour, background mode, brush and mapping mode are put back and the font
// made for it deleted. 1.
BOOL DrawTextInBox(HDC hdc, int side, const WCHAR* face, int points, int style, int direction, int position,
                   const WCHAR* text);

// The tab around a tab text, in the device pixels the text is drawn in while it is captured: the graphics module
// puts the capture's origin on the text's place, so the tab lies around that origin as it lies around the place,
// converted at the device context's LOGPIXELSY.
RECT TabTextClipRect(HDC hdc, const TAB_TEXT_PLACE& place);

// What BeginTabTextClip made of the tab.
enum class TabTextClip {
    Set,        // what is drawn next is cut at the tab's edges
    Outside,    // no part of the tab lies on the device's page, so no drawing there can reach the tab
    Refused,    // the graphics module does not save the clip: nothing was changed
};

// Makes the rectangle the clip of what is drawn next, as the graphics module's clip path: the clip saved
// (CLIP_TO_PATH), the rectangle drawn as the path with a pen that leaves no ink, then made the clip. The printer
// then cuts a text too long for its tab at the tab's edges, as the tab text dialog's picture cuts it.
// EndTabTextClip follows Set.
TabTextClip BeginTabTextClip(HDC hdc, const RECT& rc);

// Puts back the clip that BeginTabTextClip saved.
void EndTabTextClip(HDC hdc);
