#pragma once
// tab_text_dialog.h - the tab text details dialog (2450): the direction and place of an index tab's text, its
// TrueType face, style and size, with a picture of the index sheet as it will print. The insert-sheet dialog
// opens it on the sheet's state; its choices go straight into the working values (nothing passes the
// constraint engine), and Cancel puts back the five values it opened with.

#include "ui/pages/common/dialog_context.h"
#include "win/windows.h"

#include <cstddef>

#pragma pack(push, 1)
struct TAB_TEXT_DIALOG_CONTEXT {    // 128 bytes
    DIALOG_CONTEXT Base;            // 0   UpdateBits: the dialog's update bits (kTabTextUpdate...); Edits: 2462
    WORD           OpeningDirection;   // 52  lpTabTextOrient as the dialog showed it first, for Cancel
    WORD           OpeningPosition;    // 54  lpTabTextAlign
    WCHAR          OpeningFace[LF_FACESIZE];   // 56  TabTextFontName
    WORD           OpeningStyle;       // 120 lpTabTextFontStyle
    WORD           OpeningSize;        // 122 TabTextFontSize
    DWORD          Validating;         // 124 1 while OK (or a size message) checks the size
};
#pragma pack(pop)
static_assert(sizeof(TAB_TEXT_DIALOG_CONTEXT) == 128);
static_assert(offsetof(TAB_TEXT_DIALOG_CONTEXT, OpeningDirection) == 52);
static_assert(offsetof(TAB_TEXT_DIALOG_CONTEXT, OpeningFace) == 56);
static_assert(offsetof(TAB_TEXT_DIALOG_CONTEXT, OpeningStyle) == 120);
static_assert(offsetof(TAB_TEXT_DIALOG_CONTEXT, Validating) == 124);

// The dialog's update bits (TabTextMask), served in increasing order.
constexpr DWORD kTabTextUpdateDirection = 0x01;
constexpr DWORD kTabTextUpdatePosition = 0x02;
constexpr DWORD kTabTextUpdateFace = 0x04;
constexpr DWORD kTabTextUpdateStyle = 0x08;
constexpr DWORD kTabTextUpdateSize = 0x10;
constexpr DWORD kTabTextUpdateAll = 0x1F;

// The dialog procedure of template 2450, opened with DialogBoxParamW and the sheet's UI_STATE. IDOK once the
// size passed CheckTabTextSize; IDCANCEL with the five values as they were shown at the start. Without its
// context it ends at once with IDCANCEL, changing nothing.
INT_PTR CALLBACK TabTextDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
// A setting the window shows changed under it (the sheet's change dispatch calls it with whatever window is
// open): its control is marked and redrawn.
void TabTextOnItemChanged(HWND hDlg, WORD wControl, DWORD dwValue);

// The dialog's context; null unless hDlg holds the dialog's picture (2466) and a context.
TAB_TEXT_DIALOG_CONTEXT* GetTabTextDialogContext(HWND hDlg);

// Shows anew what the context's update bits say, clearing them: the three lists, the face (the state's face
// when the list holds it exactly, else the default face, else the first; the state takes the face shown), and
// the size within its record's range (the state takes it).
void RefreshTabTextDialog(HWND hDlg);

// TRUE when the size edit holds one or two digits whose value lies within the size record's range. Otherwise
// a message gives the range, the edit shows the nearer limit, focused and selected, DWLP_MSGRESULT is 1, and
// the answer is FALSE.
BOOL CheckTabTextSize(HWND hDlg);

// Whether the size edit refuses a typed key, for its text and selection as they are: copy, paste, cut, undo and
// backspace pass; no other key but a digit, no printable key into three characters with nothing selected, and
// no zero right after a leading zero.
bool IsRefusedTabTextSizeKey(const WCHAR* text, DWORD selStart, DWORD selEnd, WCHAR key);
