#pragma once
// ui.h - the user in front of the stand-in's windows: a script of what the user does in each window shown,
// the record of everything shown, the user's actions on a window, and windows' pictures.
//
// A script is text, one step a line, nested by indentation. A line naming a window ("dialog 150",
// "box "Caption"", "menu 100", "open", "save", "sheet"; "box" or "dialog" alone: whichever comes) expects that
// window to be shown next; the lines indented below it are what the user does in it. A window shown while a step runs (a click that opens a
// dialog, say) is expected by a window line indented below that step. Steps:
//   click ID | check ID | uncheck ID          a click on the control (check/uncheck: only when it is not so)
//   type ID "text"                            clicks into the edit, selects everything and types the text
//   paste ID "text"                           clicks into the edit and pastes the text where the selection is
//   key ID NAME | key NAME                    presses a key (tab, backtab, enter, escape, up, down, left, right,
//                                             pageup, pagedown, home, end, delete, space, f1, shift+f10, apps) on
//                                             the control or the one with the focus: f1 asks for help on it
//                                             (WM_HELP), shift+f10 and apps for its context menu
//   context ID                                a right click on the control: it asks for its context menu
//   pick ID "text" | pick ID #N               chooses an item (combo box, list box, list view row, tab) by its
//                                             text or its index
//   dblclick ID "text" | dblclick ID #N       double-clicks a list view's row
//   drop ID                                   clicks a combo box's arrow: its list drops down (CBN_DROPDOWN
//                                             first), is shown to the hook of windows shown as "list ID" with
//                                             the combo box's top-level window, whose picture then holds it,
//                                             and closes again with a second click on the arrow (CBN_CLOSEUP)
//   scroll ID N                               moves a trackbar's or scroll bar's thumb to N; scrolls a list
//                                             view's columns N pixels to the left (its horizontal bar), a list
//                                             box's rows to show row N first (its vertical bar)
//   column ID N                               clicks the header of column N (from 0) of a list view
//   spin ID N                                 clicks an up-down's arrow N times (negative: the down arrow)
//   point ID X Y                              points the mouse at (X, Y) of the control's client area
//   drag ID X1 Y1 X2 Y2                       presses the left button at (X1, Y1) of the control, moves the
//                                             mouse to (X2, Y2) holding it and lets go there
//   page ID                                   (sheet) shows the page of that template id, as a click on its tab
//   answer NAME                               (box) clicks ok, cancel, yes, no, abort, retry, ignore, ...
//   command ID | dismiss                      (menu) chooses the item with that command id, or none
//   click ID                                  (menu) clicks a control of the menu's window beside the menu: the
//                                             menu closes, then the click reaches the control
//   file "path" | cancel                      (open, save) answers the file dialog with a path, or cancels it
// Numbers are decimal or 0x hexadecimal; a line starting with '#' is a comment. A window no line expects, a window still open
// when its steps are done, steps left when a window closes and a step that cannot be done are failures: each
// is reported, and the window is cancelled.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>
#include "win/windef.h"

namespace host {

// Sets the script (replacing any earlier one, and forgetting the failures so far) after checking every line;
// throws std::invalid_argument naming the first bad line ("line 3: ...") and keeps no part of it.
void SetUserScript(std::string_view script);
// No script (and no failures so far): every modal window shown is unexpected.
void ClearUserScript();

// The failures so far, in order, then the windows the script still expects at its top level.
std::vector<std::string> UserScriptFailures();
// Called at once with each failure as it happens (a test reports it as its own); empty: none.
void OnUserScriptFailure(std::function<void(const std::string&)> report);

// Everything shown since the record was cleared, one line each, e.g. `dialog 150 "Title"`,
// `box "Caption" "Text" 0x00000030 owner dialog 150`, `beep 0x00000030`, `menu 100: 1001 "Save" ...`,
// `help WinHelpW "file.hlp" 0x0001 42`. WinHelpW's HELP_CONTEXTMENU for a control shows the "What's This?" menu
// (`menu ID: 1 "What's This?"`, answered "command 1" or "dismiss"); chosen, the control's popup help is
// recorded as `help popup "file.hlp" control ID topic N`.
std::vector<std::string> ShownRecord();
void ClearShownRecord();

// The user's actions on a window, as the script does them; false when the window is not there, not visible,
// disabled, or not a control that can do it.
bool ClickWindow(HWND control);
// A click of the right button at the control's middle; the window under the mouse asks for its context menu
// (WM_CONTEXTMENU) as the button goes up.
bool RightClickWindow(HWND control);
bool TypeText(HWND edit, std::u16string_view text);
bool PasteText(HWND edit, std::u16string_view text);
bool PressKey(HWND control, UINT vk);
bool PickItem(HWND control, int index);
// A click on a combo box's arrow: its list drops down and stays open until CloseDropDownList or a pick.
bool DropDownList(HWND combo);
// A second click on the arrow: the dropped list closes, nothing chosen.
bool CloseDropDownList(HWND combo);
bool DoubleClickItem(HWND control, int index);
bool ScrollTo(HWND control, int position);
// The mouse pointed at a point of the control's client area, no button held: the window under it (a static or
// group box lets it through to its parent) gets WM_SETCURSOR and WM_MOUSEMOVE in its own coordinates.
bool PointMouse(HWND control, POINT at);
// The left button pressed at `from` in the control's client area, the mouse moved to `to` with it held (in a
// few steps) and let go there; each message goes to the window under the mouse, or to the capture.
bool DragMouse(HWND control, POINT from, POINT to);
bool ClickColumnHeader(HWND listView, int column);

// A top-level window's picture, drawn as it looks now (the window need not be visible), with the lists its
// combo boxes have dropped down over it; the picture grows to hold a list that reaches past the window.
struct Picture {
    long width = 0;
    long height = 0;
    std::vector<unsigned char> rgb;   // R, G, B per pixel, rows top-down
};
Picture WindowPicture(HWND window);
// Saves the picture of a window as a PNG file; false when the window is not there or the file cannot be written.
bool SaveWindowPicture(HWND window, const std::filesystem::path& file);

// A text a window drew (DrawTextW, TextOutW, ExtTextOutW) that does not show whole: its lines reach past the
// rectangle it was drawn in (or clipped to), or past what the window shows. DrawTextW draws a text asked to end in
// an ellipsis whole and clipped, so it counts as cut where Windows would have shortened it. The boxes are in the window's client coordinates: needed holds the lines as laid
// out, drawnIn the rectangle they were drawn in, shown what of them can be seen.
struct CutText {
    HWND window = nullptr;
    std::u16string text;
    RECT needed = {};
    RECT drawnIn = {};
    RECT shown = {};
};
// The texts cut since the record was last taken (the latest few thousand), oldest first; the record is emptied.
std::vector<CutText> TakeCutTexts();

// What the common property-sheet UI puts after the title the sheet function gives (" Properties" unless set).
void SetSheetCaptionSuffix(std::u16string_view suffix);

// A hook that sees every top-level window as it is shown by a modal loop, before the script acts in it (a host
// program saves its picture there), and a combo box's top-level window as the script's "drop" holds its list
// open ("list ID").
void OnWindowShown(std::function<void(HWND window, const std::string& name)> shown);
// A hook that sees the same windows as the user leaves them, as the user made them: a dialog as it closes
// (before it goes), a sheet's page ("page ID", the sheet's window) as another is shown or the sheet closes.
void OnWindowLeft(std::function<void(HWND window, const std::string& name)> left);

} // namespace host
