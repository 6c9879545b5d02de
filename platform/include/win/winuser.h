/*
 * Declares, with PLATFORM_API linkage, the window-manager calls of a Win32-shaped platform layer,
 * plus the constants and structures that pass through them. A program registers a WNDCLASSW whose
 * WNDPROC receives every message for the windows made from it with CreateWindowExW. It then pulls
 * MSG records with PeekMessageW and hands them to DispatchMessageW. Dialogs, the standard controls
 * and menus run on the same messages, with their own codes packed into wParam, lParam or a style
 * word. The static_asserts fix each checked structure at its 32-bit size, with handles and
 * pointers four bytes wide, so a build where that differs fails to compile.
 */
#pragma once
// winuser.h - the window manager: resources by id, formatting and character case, windows and their messages,
// dialogs, focus, painting and the standard controls' messages and notifications.

#include <cstdarg>
#include "win/wingdi.h"

PLATFORM_API int     WINAPI LoadStringW(HINSTANCE hInstance, UINT uID, LPWSTR lpBuffer, int cchBufferMax);
PLATFORM_API HBITMAP WINAPI LoadBitmapW(HINSTANCE hInstance, LPCWSTR lpBitmapName);
// lpIconName is either a string name or a MAKEINTRESOURCEW id such as IDI_QUESTION below. A null
// hInstance asks for the system's own icons rather than the module's.
PLATFORM_API HICON   WINAPI LoadIconW(HINSTANCE hInstance, LPCWSTR lpIconName);
PLATFORM_API HCURSOR WINAPI LoadCursorW(HINSTANCE hInstance, LPCWSTR lpCursorName);
PLATFORM_API BOOL    WINAPI DestroyIcon(HICON hIcon);
PLATFORM_API BOOL    WINAPI DestroyCursor(HCURSOR hCursor);

// Output is capped at 1,024 characters and a terminator after them (a buffer of 1,025), as Windows does.
PLATFORM_API int    wsprintfW(LPWSTR lpOut, LPCWSTR lpFmt, ...);
// Unlike wsprintfW, it carries WINAPI. A fixed argument list lets the callee pop its own
// arguments, which a variadic function cannot do; the va_list it takes is why <cstdarg> is
// included.
PLATFORM_API int    WINAPI wvsprintfW(LPWSTR lpOut, LPCWSTR lpFmt, va_list arglist);
PLATFORM_API LPWSTR WINAPI CharUpperW(LPWSTR lpsz);
PLATFORM_API LPWSTR WINAPI CharLowerW(LPWSTR lpsz);

// Drawing with a brush on a device context (the window manager's own helpers).
PLATFORM_API int WINAPI FillRect(HDC hDC, const RECT* lprc, HBRUSH hbr);

// ---- windows and classes -------------------------------------------------------------------------------
typedef LRESULT (CALLBACK* WNDPROC)(HWND, UINT, WPARAM, LPARAM);
// Returns nonzero when the dialog procedure handled the message. A result the sender reads goes
// through DWLP_MSGRESULT instead, since this return value only says handled or not.
typedef INT_PTR (CALLBACK* DLGPROC)(HWND, UINT, WPARAM, LPARAM);

// OR'd into WNDCLASSW::style. CS_HREDRAW | CS_VREDRAW (0x0003) makes a resize repaint the whole
// client area. Without CS_DBLCLKS, a double click arrives as two WM_LBUTTONDOWN messages rather
// than WM_LBUTTONDBLCLK.
#define CS_VREDRAW    0x0001
#define CS_HREDRAW    0x0002
#define CS_DBLCLKS    0x0008
#define CS_OWNDC      0x0020
#define CS_PARENTDC   0x0080
#define CS_SAVEBITS   0x0800
// A class registered without this bit is found only through the hInstance it was registered with.
// With it, any module's CreateWindowExW can name the class.
#define CS_GLOBALCLASS 0x4000

// The record RegisterClassW takes. cbClsExtra and cbWndExtra reserve bytes per class and per
// window, reached by non-negative byte offsets through GetClassLongW and GetWindowLongW. A dialog
// class reserves at least DLGWINDOWEXTRA.
typedef struct tagWNDCLASSW {
    UINT      style;
    WNDPROC   lpfnWndProc;
    int       cbClsExtra;
    int       cbWndExtra;
    HINSTANCE hInstance;
    HICON     hIcon;
    HCURSOR   hCursor;
    // Either a real brush or, by Win32 convention, a COLOR_ index plus one cast to HBRUSH, so
    // (HBRUSH)(COLOR_BTNFACE + 1) is 16. A null value leaves background erasing to the window
    // procedure's WM_ERASEBKGND.
    HBRUSH    hbrBackground;
    LPCWSTR   lpszMenuName;
    LPCWSTR   lpszClassName;
} WNDCLASSW, *PWNDCLASSW, *LPWNDCLASSW;
// Ten members of four bytes each give 40. This holds only while handles and pointers are 32 bits
// wide.
static_assert(sizeof(WNDCLASSW) == 40);

// Arrives in lParam of WM_NCCREATE and WM_CREATE. lpCreateParams carries CreateWindowExW's
// lpParam, which lets a window procedure find its object before GWLP_USERDATA is set.
typedef struct tagCREATESTRUCTW {
    LPVOID    lpCreateParams;
    HINSTANCE hInstance;
    HMENU     hMenu;
    HWND      hwndParent;
    // Size and position run cy, cx, y, x, the reverse of CreateWindowExW's X, Y, nWidth, nHeight.
    // Copying fields in declaration order therefore swaps them.
    int       cy;
    int       cx;
    int       y;
    int       x;
    LONG      style;
    LPCWSTR   lpszName;
    LPCWSTR   lpszClass;
    DWORD     dwExStyle;
} CREATESTRUCTW, *LPCREATESTRUCTW;
// Twelve four-byte members give 48.
static_assert(sizeof(CREATESTRUCTW) == 48);

// Window styles
#define WS_OVERLAPPED   0x00000000L
// General styles live in the high 16 bits, the lowest being WS_TABSTOP at 0x00010000. That leaves
// the low 16 bits for class styles such as BS_, ES_, SS_ and LBS_, all OR'd into one dwStyle.
#define WS_POPUP        0x80000000L
#define WS_CHILD        0x40000000L
#define WS_MINIMIZE     0x20000000L
#define WS_VISIBLE      0x10000000L
#define WS_DISABLED     0x08000000L
#define WS_CLIPSIBLINGS 0x04000000L
#define WS_CLIPCHILDREN 0x02000000L
#define WS_MAXIMIZE     0x01000000L
// Equals WS_BORDER | WS_DLGFRAME (0x00800000 | 0x00400000). A caption test must therefore be
// (style & WS_CAPTION) == WS_CAPTION, because a window with only a border already gives a nonzero
// style & WS_CAPTION.
#define WS_CAPTION      0x00C00000L
#define WS_BORDER       0x00800000L
#define WS_DLGFRAME     0x00400000L
#define WS_VSCROLL      0x00200000L
#define WS_HSCROLL      0x00100000L
#define WS_SYSMENU      0x00080000L
#define WS_THICKFRAME   0x00040000L
// WS_GROUP and WS_TABSTOP share their bits with WS_MINIMIZEBOX and WS_MAXIMIZEBOX. A style value
// alone cannot tell which meaning is set; that depends on the window it is given to.
#define WS_GROUP        0x00020000L
#define WS_TABSTOP      0x00010000L
#define WS_MINIMIZEBOX  0x00020000L
#define WS_MAXIMIZEBOX  0x00010000L
// Equals 0x80000000 | 0x00800000 | 0x00080000 = 0x80880000. It lacks WS_CAPTION, which the window
// menu needs before it can show.
#define WS_POPUPWINDOW  (WS_POPUP | WS_BORDER | WS_SYSMENU)

// Passed in the separate dwExStyle argument. WS_EX_CONTROLPARENT and WS_EX_STATICEDGE reuse the
// values of WS_TABSTOP and WS_GROUP, so OR'ing them into dwStyle by mistake sets those bits
// instead.
#define WS_EX_DLGMODALFRAME  0x00000001L
#define WS_EX_NOPARENTNOTIFY 0x00000004L
#define WS_EX_TOPMOST        0x00000008L
#define WS_EX_TRANSPARENT    0x00000020L
#define WS_EX_TOOLWINDOW     0x00000080L
#define WS_EX_WINDOWEDGE     0x00000100L
#define WS_EX_CLIENTEDGE     0x00000200L
#define WS_EX_CONTEXTHELP    0x00000400L
#define WS_EX_RIGHT          0x00001000L
#define WS_EX_STATICEDGE     0x00020000L
// Lets dialog keyboard navigation step into this window's children as though they sat directly in
// the dialog.
#define WS_EX_CONTROLPARENT  0x00010000L

// As an int this is -2147483648. Passed as X or nWidth to CreateWindowExW, it asks the window
// manager to choose the position or size.
#define CW_USEDEFAULT ((int)0x80000000)
// HWND_DESKTOP and HWND_TOP are both null. They are told apart only by use: a parent argument for
// the first, SetWindowPos's hWndInsertAfter for HWND_TOP and HWND_BOTTOM.
#define HWND_DESKTOP  ((HWND)0)
#define HWND_TOP      ((HWND)0)
#define HWND_BOTTOM   ((HWND)1)

// Window longs
#define GWL_WNDPROC    (-4)
// Negative indices select built-in window fields. That keeps them apart from the non-negative byte
// offsets into cbWndExtra that GetWindowLongW also accepts, such as the DWL_ offsets below.
#define GWL_HINSTANCE  (-6)
#define GWL_HWNDPARENT (-8)
#define GWL_STYLE      (-16)
#define GWL_EXSTYLE    (-20)
// Set aside by Win32 convention for the application, commonly a pointer to per-window state. A
// pointer fits because LONG and pointers are both 32 bits here.
#define GWL_USERDATA   (-21)
#define GWL_ID         (-12)
// The pointer-sized names equal the LONG ones, as SetWindowLongPtrW and GetWindowLongPtrW below
// are the LONG functions themselves.
#define GWLP_WNDPROC   GWL_WNDPROC
#define GWLP_HINSTANCE GWL_HINSTANCE
#define GWLP_USERDATA  GWL_USERDATA
#define GWLP_ID        GWL_ID

// The dialog's own window longs, in the extra bytes of its class
#define DWL_MSGRESULT  0
// Byte offsets, not negative indices. DWL_MSGRESULT covers bytes 0 to 3, DWL_DLGPROC bytes 4 to 7
// and DWL_USER bytes 8 to 11 of the dialog window's extra bytes.
#define DWL_DLGPROC    4
#define DWL_USER       8
#define DWLP_MSGRESULT DWL_MSGRESULT
#define DWLP_DLGPROC   DWL_DLGPROC
#define DWLP_USER      DWL_USER
// The minimum cbWndExtra for a dialog class. It keeps the DWL_ offsets above inside the window's
// own storage.
#define DLGWINDOWEXTRA 30

// Class longs
#define GCL_MENUNAME      (-8)
// Class fields by negative index for GetClassLongW and SetClassLongW. Changing one, such as
// GCL_HCURSOR, affects every window of the class, not just the window passed in.
#define GCL_HBRBACKGROUND (-10)
#define GCL_HCURSOR       (-12)
#define GCL_HICON         (-14)
#define GCL_CBWNDEXTRA    (-18)
#define GCL_CBCLSEXTRA    (-20)
#define GCL_WNDPROC       (-24)
#define GCL_STYLE         (-26)

// Messages
#define WM_NULL             0x0000
// WM_NCCREATE arrives before WM_CREATE. Answering FALSE to the first, or -1 to the second, makes
// CreateWindowExW fail and return null.
#define WM_CREATE           0x0001
#define WM_DESTROY          0x0002
#define WM_MOVE             0x0003
// The new client size is packed into lParam, width in the low word and height in the high word. A
// 640 by 480 client gives 0x01E00280.
#define WM_SIZE             0x0005
#define WM_ACTIVATE         0x0006
#define WM_SETFOCUS         0x0007
#define WM_KILLFOCUS        0x0008
#define WM_ENABLE           0x000A
// wParam FALSE stops a control repainting during bulk changes and TRUE resumes. The caller still
// invalidates afterwards to show the result.
#define WM_SETREDRAW        0x000B
#define WM_SETTEXT          0x000C
#define WM_GETTEXT          0x000D
#define WM_GETTEXTLENGTH    0x000E
// Produced while the update region is non-empty. The handler must call BeginPaint and EndPaint, or
// otherwise validate the region, or WM_PAINT keeps arriving.
#define WM_PAINT            0x000F
#define WM_CLOSE            0x0010
// Never reaches a window procedure. PeekMessageW returns it from the queue so the loop can stop,
// and wParam holds the code given to PostQuitMessage.
#define WM_QUIT             0x0012
// A nonzero answer tells BeginPaint the background is done. DefWindowProcW erases with the class's
// hbrBackground.
#define WM_ERASEBKGND       0x0014
#define WM_SYSCOLORCHANGE   0x0015
#define WM_SHOWWINDOW       0x0018
#define WM_CANCELMODE       0x001F
#define WM_SETCURSOR        0x0020
#define WM_MOUSEACTIVATE    0x0021
#define WM_NEXTDLGCTL       0x0028
// The owner-draw messages carry a pointer to the matching DRAWITEMSTRUCT, MEASUREITEMSTRUCT,
// DELETEITEMSTRUCT or COMPAREITEMSTRUCT in lParam.
#define WM_DRAWITEM         0x002B
#define WM_MEASUREITEM      0x002C
#define WM_DELETEITEM       0x002D
#define WM_SETFONT          0x0030
#define WM_GETFONT          0x0031
#define WM_COMPAREITEM      0x0039
#define WM_WINDOWPOSCHANGED 0x0047
#define WM_NOTIFY           0x004E
#define WM_HELP             0x0053
#define WM_NOTIFYFORMAT     0x0055
#define WM_CONTEXTMENU      0x007B
#define WM_STYLECHANGED     0x007D
#define WM_NCCREATE         0x0081
// The last message a window receives, after WM_DESTROY has gone to it and its children. State kept
// in GWLP_USERDATA is therefore released here.
#define WM_NCDESTROY        0x0082
#define WM_NCHITTEST        0x0084
// WM_NCHITTEST answers.
#define HTERROR       (-2)
// Answers travel as LRESULT, so the negative ones stay negative. HTTRANSPARENT passes the point on
// to the window beneath in the same thread.
#define HTTRANSPARENT (-1)
#define HTNOWHERE     0
#define HTCLIENT      1
// A control answers with an OR of the DLGC_ flags below. The dialog manager uses them to decide
// which keys it keeps for navigation.
#define WM_GETDLGCODE       0x0087
#define WM_KEYDOWN          0x0100
#define WM_KEYUP            0x0101
#define WM_CHAR             0x0102
// lParam is the dwInitParam of DialogBoxParamW or CreateDialogParamW. Answering TRUE lets the
// dialog manager focus the control whose handle is in wParam.
#define WM_INITDIALOG       0x0110
// The low word of wParam is the menu or control id and the high word is the notification code (0
// for a menu); lParam is the control's handle. CBN_SELCHANGE from control 1001 gives wParam
// MAKEWPARAM(1001, 1) = 0x000103E9.
#define WM_COMMAND          0x0111
#define WM_SYSCOMMAND       0x0112
#define WM_TIMER            0x0113
// The low word of wParam is an SB_ request code below. The high word carries a position only for
// SB_THUMBPOSITION and SB_THUMBTRACK.
#define WM_HSCROLL          0x0114
#define WM_VSCROLL          0x0115
#define WM_INITMENUPOPUP    0x0117
#define WM_MENUSELECT       0x011F
#define WM_ENTERIDLE        0x0121
// wParam is the control's HDC and lParam the control. The answer is the brush to paint with, and
// it stays owned by whoever created it.
#define WM_CTLCOLORMSGBOX   0x0132
#define WM_CTLCOLOREDIT     0x0133
#define WM_CTLCOLORLISTBOX  0x0134
#define WM_CTLCOLORBTN      0x0135
#define WM_CTLCOLORDLG      0x0136
#define WM_CTLCOLORSCROLLBAR 0x0137
#define WM_CTLCOLORSTATIC   0x0138
// wParam holds MK_ flags and lParam holds client coordinates, x low and y high. Read them as
// signed shorts, since a captured mouse can report points left of or above the window; lParam
// 0x0014000A is x 10, y 20.
#define WM_MOUSEMOVE        0x0200
#define WM_LBUTTONDOWN      0x0201
#define WM_LBUTTONUP        0x0202
#define WM_LBUTTONDBLCLK    0x0203
#define WM_RBUTTONDOWN      0x0204
#define WM_RBUTTONUP        0x0205
// Not sent for children created with WS_EX_NOPARENTNOTIFY.
#define WM_PARENTNOTIFY     0x0210
// Sent to the window losing capture; lParam is the window gaining it.
#define WM_CAPTURECHANGED   0x0215
#define WM_CUT              0x0300
#define WM_COPY             0x0301
#define WM_PASTE            0x0302
#define WM_CLEAR            0x0303
#define WM_UNDO             0x0304
// The start of the range each window class defines for itself. DM_GETDEFID and DM_SETDEFID are
// WM_USER + 0 and + 1, so a dialog's own private messages must start above them.
#define WM_USER             0x0400

// MAKELONG puts l in the low 16 bits and h in the high 16, so MAKELPARAM(10, 20) is 0x0014000A.
// The DWORD cast keeps the value unsigned before the final conversion.
#define MAKEWPARAM(l, h)  ((WPARAM)(DWORD)MAKELONG(l, h))
#define MAKELPARAM(l, h)  ((LPARAM)(DWORD)MAKELONG(l, h))
#define MAKELRESULT(l, h) ((LRESULT)(DWORD)MAKELONG(l, h))
// Private messages shared across the whole program, kept apart from the per-class WM_USER range.
#define WM_APP              0x8000

// WM_ACTIVATE
#define WA_INACTIVE 0
// Found in the low word of WM_ACTIVATE's wParam.
#define WA_ACTIVE   1

// WM_NCHITTEST answers
#define HTCLIENT 1

// WM_MOUSEACTIVATE answers
#define MA_ACTIVATE 1
// MA_NOACTIVATE leaves activation unchanged but still delivers the click.
#define MA_NOACTIVATE 3

// Mouse key state in a mouse message's wParam
#define MK_LBUTTON 0x0001
// Bits OR'd together, so the left button held with Ctrl gives 0x0009.
#define MK_RBUTTON 0x0002
#define MK_SHIFT   0x0004
#define MK_CONTROL 0x0008

// Virtual keys
#define VK_BACK    0x08
#define VK_TAB     0x09
#define VK_RETURN  0x0D
#define VK_SHIFT   0x10
#define VK_CONTROL 0x11
#define VK_ESCAPE  0x1B
#define VK_SPACE   0x20
// PgUp, PgDn, End, Home, Left, Up, Right and Down run 0x21 to 0x28 in that order, so one range
// check covers them. Function keys are consecutive from VK_F1, which makes VK_F4 equal VK_F1 + 3.
#define VK_PRIOR   0x21
#define VK_NEXT    0x22
#define VK_END     0x23
#define VK_HOME    0x24
#define VK_LEFT    0x25
#define VK_UP      0x26
#define VK_RIGHT   0x27
#define VK_DOWN    0x28
#define VK_INSERT  0x2D
#define VK_DELETE  0x2E
#define VK_APPS    0x5D
#define VK_F1      0x70
#define VK_F4      0x73

// WM_GETDLGCODE answers
#define DLGC_WANTARROWS      0x0001
#define DLGC_WANTTAB         0x0002
#define DLGC_WANTALLKEYS     0x0004
// DLGC_WANTALLKEYS and DLGC_WANTMESSAGE are the same bit. An answer of DLGC_WANTCHARS |
// DLGC_HASSETSEL | DLGC_WANTARROWS (0x0089) keeps arrows and typed characters in the control.
#define DLGC_WANTMESSAGE     0x0004
#define DLGC_HASSETSEL       0x0008
// Push buttons answer with one of these two so the dialog manager can move the default-button look
// between them.
#define DLGC_DEFPUSHBUTTON   0x0010
#define DLGC_UNDEFPUSHBUTTON 0x0020
#define DLGC_RADIOBUTTON     0x0040
#define DLGC_WANTCHARS       0x0080
#define DLGC_STATIC          0x0100
#define DLGC_BUTTON          0x2000

// ShowWindow
#define SW_HIDE           0
// The nCmdShow values of ShowWindow. SW_NORMAL is an alias, not a separate command.
#define SW_SHOWNORMAL     1
#define SW_NORMAL         1
#define SW_SHOWMINIMIZED  2
#define SW_SHOWMAXIMIZED  3
#define SW_SHOWNOACTIVATE 4
#define SW_SHOW           5
#define SW_MINIMIZE       6
#define SW_SHOWNA         8
#define SW_RESTORE        9

// SetWindowPos
#define SWP_NOSIZE         0x0001
// SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED (0x0027) reapplies a changed GWL_STYLE
// frame without moving the window. Without SWP_NOZORDER, hWndInsertAfter is used.
#define SWP_NOMOVE         0x0002
#define SWP_NOZORDER       0x0004
#define SWP_NOREDRAW       0x0008
#define SWP_NOACTIVATE     0x0010
#define SWP_FRAMECHANGED   0x0020
#define SWP_SHOWWINDOW     0x0040
#define SWP_HIDEWINDOW     0x0080

// GetWindow
#define GW_HWNDFIRST 0
// GW_HWNDNEXT and GW_HWNDPREV step through siblings in z-order. GW_CHILD gives a window's topmost
// child.
#define GW_HWNDLAST  1
#define GW_HWNDNEXT  2
#define GW_HWNDPREV  3
#define GW_OWNER     4
#define GW_CHILD     5

// One message as PeekMessageW fills it. pt is the cursor position in screen coordinates when the
// message was posted, and time is when it was posted.
typedef struct tagMSG {
    HWND   hwnd;
    UINT   message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD  time;
    POINT  pt;
} MSG, *PMSG, *LPMSG;
// Five four-byte fields plus an eight-byte POINT give 28.
static_assert(sizeof(MSG) == 28);

// Filled by BeginPaint. rcPaint bounds the area to redraw and fErase says whether the background
// still needs erasing. The same structure goes back to EndPaint.
typedef struct tagPAINTSTRUCT {
    HDC  hdc;
    BOOL fErase;
    RECT rcPaint;
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[32];
} PAINTSTRUCT, *PPAINTSTRUCT, *LPPAINTSTRUCT;
// Six fields add to 4 + 4 + 16 + 4 + 4 + 32 = 64.
static_assert(sizeof(PAINTSTRUCT) == 64);

// With PM_NOREMOVE, PeekMessageW only looks. The message stays first in the queue until it is
// peeked again with PM_REMOVE.
#define PM_NOREMOVE 0x0000
#define PM_REMOVE   0x0001

// The lpszClassName registered here, with hInstance unless CS_GLOBALCLASS is set, is the name
// CreateWindowExW and UnregisterClassW use later.
PLATFORM_API ATOM    WINAPI RegisterClassW(const WNDCLASSW* lpWndClass);
PLATFORM_API BOOL    WINAPI UnregisterClassW(LPCWSTR lpClassName, HINSTANCE hInstance);
PLATFORM_API BOOL    WINAPI GetClassInfoW(HINSTANCE hInstance, LPCWSTR lpClassName, LPWNDCLASSW lpWndClass);
PLATFORM_API int     WINAPI GetClassNameW(HWND hWnd, LPWSTR lpClassName, int nMaxCount);
PLATFORM_API DWORD   WINAPI GetClassLongW(HWND hWnd, int nIndex);
PLATFORM_API DWORD   WINAPI SetClassLongW(HWND hWnd, int nIndex, LONG dwNewLong);
// Sends WM_NCCREATE and WM_CREATE before returning, so the window procedure runs before the caller
// holds the HWND. For a WS_CHILD window, hMenu carries the control id that GetDlgCtrlID and GWL_ID
// return.
PLATFORM_API HWND    WINAPI CreateWindowExW(DWORD dwExStyle, LPCWSTR lpClassName, LPCWSTR lpWindowName, DWORD dwStyle,
                                            int X, int Y, int nWidth, int nHeight, HWND hWndParent, HMENU hMenu,
                                            HINSTANCE hInstance, LPVOID lpParam);
// Also destroys the window's children. Each window receives WM_DESTROY and finally WM_NCDESTROY.
PLATFORM_API BOOL    WINAPI DestroyWindow(HWND hWnd);
PLATFORM_API BOOL    WINAPI IsWindow(HWND hWnd);
PLATFORM_API BOOL    WINAPI IsChild(HWND hWndParent, HWND hWnd);
PLATFORM_API HWND    WINAPI GetParent(HWND hWnd);
PLATFORM_API HWND    WINAPI GetWindow(HWND hWnd, UINT uCmd);
PLATFORM_API HWND    WINAPI GetDesktopWindow(void);
PLATFORM_API LONG    WINAPI GetWindowLongW(HWND hWnd, int nIndex);
PLATFORM_API LONG    WINAPI SetWindowLongW(HWND hWnd, int nIndex, LONG dwNewLong);
// Pointer-sized window fields map onto the LONG calls, because pointers are 32 bits in these
// layouts.
#define GetWindowLongPtrW GetWindowLongW
#define SetWindowLongPtrW SetWindowLongW
// For subclassing: SetWindowLongW with GWLP_WNDPROC returns the previous procedure. The new
// procedure forwards unhandled messages through this call rather than calling that pointer
// directly.
PLATFORM_API LRESULT WINAPI CallWindowProcW(WNDPROC lpPrevWndFunc, HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
PLATFORM_API LRESULT WINAPI DefWindowProcW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
// SendMessageW runs the target procedure and waits for its LRESULT. PostMessageW only queues the
// message and returns at once.
PLATFORM_API LRESULT WINAPI SendMessageW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
PLATFORM_API BOOL    WINAPI PostMessageW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
PLATFORM_API void    WINAPI PostQuitMessage(int nExitCode);
// Returns FALSE when nothing matches. A null hWnd and filters of 0 and 0 accept every message for
// the thread.
PLATFORM_API BOOL    WINAPI PeekMessageW(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg);
PLATFORM_API LRESULT WINAPI DispatchMessageW(const MSG* lpMsg);
PLATFORM_API BOOL    WINAPI SetWindowTextW(HWND hWnd, LPCWSTR lpString);
// nMaxCount counts wide characters including the terminator, and longer text is cut off. The
// result excludes the terminator.
PLATFORM_API int     WINAPI GetWindowTextW(HWND hWnd, LPWSTR lpString, int nMaxCount);
// A buffer for GetWindowTextW needs this result plus one.
PLATFORM_API int     WINAPI GetWindowTextLengthW(HWND hWnd);
PLATFORM_API BOOL    WINAPI EnableWindow(HWND hWnd, BOOL bEnable);
PLATFORM_API BOOL    WINAPI IsWindowEnabled(HWND hWnd);
// The result is the window's previous visibility, not success: nonzero means it was visible
// before.
PLATFORM_API BOOL    WINAPI ShowWindow(HWND hWnd, int nCmdShow);
PLATFORM_API BOOL    WINAPI IsWindowVisible(HWND hWnd);
// Returns the window that had focus before, or null.
PLATFORM_API HWND    WINAPI SetFocus(HWND hWnd);
PLATFORM_API HWND    WINAPI GetFocus(void);
PLATFORM_API HWND    WINAPI GetActiveWindow(void);
PLATFORM_API HWND    WINAPI SetActiveWindow(HWND hWnd);
// Mouse messages go to hWnd until ReleaseCapture. The window losing capture gets
// WM_CAPTURECHANGED.
PLATFORM_API HWND    WINAPI SetCapture(HWND hWnd);
PLATFORM_API BOOL    WINAPI ReleaseCapture(void);
PLATFORM_API HWND    WINAPI GetCapture(void);

// ---- geometry ---------------------------------------------------------------------------------------------
PLATFORM_API BOOL WINAPI GetWindowRect(HWND hWnd, LPRECT lpRect);
// GetClientRect's left and top are always 0, so right and bottom are the client width and height.
// GetWindowRect answers in screen coordinates.
PLATFORM_API BOOL WINAPI GetClientRect(HWND hWnd, LPRECT lpRect);
PLATFORM_API BOOL WINAPI MoveWindow(HWND hWnd, int X, int Y, int nWidth, int nHeight, BOOL bRepaint);
PLATFORM_API BOOL WINAPI SetWindowPos(HWND hWnd, HWND hWndInsertAfter, int X, int Y, int cx, int cy, UINT uFlags);
// A null hWndFrom or hWndTo means screen coordinates. The result packs the horizontal offset added
// in its low word and the vertical one in its high word.
PLATFORM_API int  WINAPI MapWindowPoints(HWND hWndFrom, HWND hWndTo, LPPOINT lpPoints, UINT cPoints);
PLATFORM_API BOOL WINAPI ScreenToClient(HWND hWnd, LPPOINT lpPoint);
PLATFORM_API BOOL WINAPI ClientToScreen(HWND hWnd, LPPOINT lpPoint);
PLATFORM_API HWND WINAPI WindowFromPoint(POINT Point);
PLATFORM_API HWND WINAPI ChildWindowFromPoint(HWND hWndParent, POINT Point);
// Rectangles include left and top but exclude right and bottom. PtInRect on {0,0,10,10} is TRUE
// for (9,5) and FALSE for (10,5).
PLATFORM_API BOOL WINAPI SetRect(LPRECT lprc, int xLeft, int yTop, int xRight, int yBottom);
PLATFORM_API BOOL WINAPI SetRectEmpty(LPRECT lprc);
PLATFORM_API BOOL WINAPI CopyRect(LPRECT lprcDst, const RECT* lprcSrc);
// Grows each side outward: {10,10,20,20} with dx 2 and dy 3 becomes {8,7,22,23}. Negative amounts
// shrink the rectangle.
PLATFORM_API BOOL WINAPI InflateRect(LPRECT lprc, int dx, int dy);
PLATFORM_API BOOL WINAPI OffsetRect(LPRECT lprc, int dx, int dy);
// TRUE whenever right <= left or bottom <= top, so inverted rectangles also count as empty.
PLATFORM_API BOOL WINAPI IsRectEmpty(const RECT* lprc);
PLATFORM_API BOOL WINAPI PtInRect(const RECT* lprc, POINT pt);
// When the sources do not overlap, returns FALSE and leaves lprcDst empty.
PLATFORM_API BOOL WINAPI IntersectRect(LPRECT lprcDst, const RECT* lprcSrc1, const RECT* lprcSrc2);
PLATFORM_API BOOL WINAPI UnionRect(LPRECT lprcDst, const RECT* lprcSrc1, const RECT* lprcSrc2);
PLATFORM_API BOOL WINAPI EqualRect(const RECT* lprc1, const RECT* lprc2);

// System metrics of the 1024 x 768 screen the stand-in shows its windows on
#define SM_CXSCREEN   0
#define SM_CYSCREEN   1
#define SM_CXVSCROLL  2
#define SM_CYHSCROLL  3
#define SM_CYCAPTION  4
#define SM_CXBORDER   5
#define SM_CYBORDER   6
#define SM_CXDLGFRAME 7
#define SM_CYDLGFRAME 8
#define SM_CXICON     11
#define SM_CYICON     12
#define SM_CXCURSOR   13
#define SM_CYCURSOR   14
#define SM_CYMENU     15
#define SM_CXEDGE     45
#define SM_CYEDGE     46
#define SM_CXSMICON   49
#define SM_CYSMICON   50
#define SM_MOUSEPRESENT 19
PLATFORM_API int WINAPI GetSystemMetrics(int nIndex);

// System colours
#define COLOR_SCROLLBAR     0
// Indices 0 to 24 into the system colour table. The 3-D names below are aliases of the button
// colours, not extra entries.
#define COLOR_BACKGROUND    1
#define COLOR_ACTIVECAPTION 2
#define COLOR_INACTIVECAPTION 3
#define COLOR_MENU          4
#define COLOR_WINDOW        5
#define COLOR_WINDOWFRAME   6
#define COLOR_MENUTEXT      7
#define COLOR_WINDOWTEXT    8
#define COLOR_CAPTIONTEXT   9
#define COLOR_ACTIVEBORDER  10
#define COLOR_INACTIVEBORDER 11
#define COLOR_APPWORKSPACE  12
#define COLOR_HIGHLIGHT     13
#define COLOR_HIGHLIGHTTEXT 14
#define COLOR_BTNFACE       15
#define COLOR_BTNSHADOW     16
#define COLOR_GRAYTEXT      17
#define COLOR_BTNTEXT       18
#define COLOR_INACTIVECAPTIONTEXT 19
#define COLOR_BTNHIGHLIGHT  20
#define COLOR_3DDKSHADOW    21
#define COLOR_3DLIGHT       22
#define COLOR_INFOTEXT      23
#define COLOR_INFOBK        24
#define COLOR_3DFACE        COLOR_BTNFACE
#define COLOR_3DSHADOW      COLOR_BTNSHADOW
#define COLOR_3DHIGHLIGHT   COLOR_BTNHIGHLIGHT
// GetSysColor answers an RGB value in a DWORD. The brush from GetSysColorBrush is owned by the
// system, so callers do not delete it.
PLATFORM_API DWORD  WINAPI GetSysColor(int nIndex);
PLATFORM_API HBRUSH WINAPI GetSysColorBrush(int nIndex);

// ---- painting ---------------------------------------------------------------------------------------------
#define RDW_INVALIDATE      0x0001
#define RDW_INTERNALPAINT   0x0002
#define RDW_ERASE           0x0004
#define RDW_VALIDATE        0x0008
#define RDW_NOINTERNALPAINT 0x0010
#define RDW_NOERASE         0x0020
#define RDW_NOCHILDREN      0x0040
#define RDW_ALLCHILDREN     0x0080
// RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW (0x0105) repaints immediately instead of waiting for
// a queued WM_PAINT.
#define RDW_UPDATENOW       0x0100
#define RDW_ERASENOW        0x0200
#define RDW_FRAME           0x0400
#define RDW_NOFRAME         0x0800

// Each GetDC or GetWindowDC is paired with a ReleaseDC; GetWindowDC's context also covers the
// non-client area. BeginPaint belongs only inside WM_PAINT handling.
PLATFORM_API HDC  WINAPI GetDC(HWND hWnd);
PLATFORM_API HDC  WINAPI GetWindowDC(HWND hWnd);
PLATFORM_API int  WINAPI ReleaseDC(HWND hWnd, HDC hDC);
PLATFORM_API HDC  WINAPI BeginPaint(HWND hWnd, LPPAINTSTRUCT lpPaint);
PLATFORM_API BOOL WINAPI EndPaint(HWND hWnd, const PAINTSTRUCT* lpPaint);
// A null lpRect marks the whole client area. bErase decides the fErase that BeginPaint later
// reports.
PLATFORM_API BOOL WINAPI InvalidateRect(HWND hWnd, const RECT* lpRect, BOOL bErase);
PLATFORM_API BOOL WINAPI ValidateRect(HWND hWnd, const RECT* lpRect);
PLATFORM_API BOOL WINAPI UpdateWindow(HWND hWnd);
PLATFORM_API BOOL WINAPI RedrawWindow(HWND hWnd, const RECT* lprcUpdate, HRGN hrgnUpdate, UINT flags);
// Returns FALSE when nothing is invalid. It must be called before BeginPaint, because BeginPaint
// validates the region.
PLATFORM_API BOOL WINAPI GetUpdateRect(HWND hWnd, LPRECT lpRect, BOOL bErase);

// DrawTextW formats
#define DT_TOP        0x00000000
// DT_TOP and DT_LEFT are zero, the defaults when no flag is given. DT_VCENTER and DT_BOTTOM take
// effect only with DT_SINGLELINE.
#define DT_LEFT       0x00000000
#define DT_CENTER     0x00000001
#define DT_RIGHT      0x00000002
#define DT_VCENTER    0x00000004
#define DT_BOTTOM     0x00000008
#define DT_WORDBREAK  0x00000010
#define DT_SINGLELINE 0x00000020
#define DT_EXPANDTABS 0x00000040
#define DT_NOCLIP     0x00000100
// Measures without drawing and widens or lowers lprc to fit the text, which is why DrawTextW takes
// a non-const rectangle.
#define DT_CALCRECT   0x00000400
#define DT_NOPREFIX   0x00000800
#define DT_END_ELLIPSIS 0x00008000
// A cchText of -1 means lpchText is null-terminated. The result is the height of the text drawn.
PLATFORM_API int  WINAPI DrawTextW(HDC hdc, LPCWSTR lpchText, int cchText, LPRECT lprc, UINT format);

// DrawEdge and DrawFocusRect
#define BDR_RAISEDOUTER 0x0001
#define BDR_SUNKENOUTER 0x0002
#define BDR_RAISEDINNER 0x0004
#define BDR_SUNKENINNER 0x0008
// Each edge pairs one outer and one inner line: EDGE_RAISED is 0x0005, EDGE_SUNKEN 0x000A,
// EDGE_ETCHED 0x0006 and EDGE_BUMP 0x0009.
#define EDGE_RAISED     (BDR_RAISEDOUTER | BDR_RAISEDINNER)
#define EDGE_SUNKEN     (BDR_SUNKENOUTER | BDR_SUNKENINNER)
#define EDGE_ETCHED     (BDR_SUNKENOUTER | BDR_RAISEDINNER)
#define EDGE_BUMP       (BDR_RAISEDOUTER | BDR_SUNKENINNER)
#define BF_LEFT   0x0001
#define BF_TOP    0x0002
#define BF_RIGHT  0x0004
#define BF_BOTTOM 0x0008
#define BF_RECT   (BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM)
#define BF_MIDDLE 0x0800
// Shrinks qrc by the width of the edges drawn, so the caller can fill what is left. This is why
// DrawEdge takes a non-const rectangle.
#define BF_ADJUST 0x2000
PLATFORM_API BOOL WINAPI DrawEdge(HDC hdc, LPRECT qrc, UINT edge, UINT grfFlags);
// Draws by XOR, so a second call with the same rectangle removes the first.
PLATFORM_API BOOL WINAPI DrawFocusRect(HDC hDC, const RECT* lprc);
PLATFORM_API int  WINAPI FrameRect(HDC hDC, const RECT* lprc, HBRUSH hbr);
PLATFORM_API BOOL WINAPI DrawIcon(HDC hDC, int X, int Y, HICON hIcon);

// DrawState: an image (text, bitmap, icon or the caller's drawing) in a state's look
typedef BOOL (CALLBACK* DRAWSTATEPROC)(HDC hdc, LPARAM lData, WPARAM wData, int cx, int cy);
// The image type sits in the low bits and a DSS_ state is OR'd above it, so disabled text is
// DST_TEXT | DSS_DISABLED = 0x0021.
#define DST_COMPLEX    0x0000
#define DST_TEXT       0x0001
#define DST_PREFIXTEXT 0x0002
#define DST_ICON       0x0003
#define DST_BITMAP     0x0004
#define DSS_NORMAL     0x0000
#define DSS_UNION      0x0010
#define DSS_DISABLED   0x0020
#define DSS_MONO       0x0080
#define DSS_HIDEPREFIX 0x0200
#define DSS_PREFIXONLY 0x0400
#define DSS_RIGHT      0x8000
PLATFORM_API BOOL WINAPI DrawStateW(HDC hdc, HBRUSH hbrFore, DRAWSTATEPROC qfnCallBack, LPARAM lData, WPARAM wData,
                                    int x, int y, int cx, int cy, UINT uFlags);

// ---- the mouse and cursors ----------------------------------------------------------------------------------
#define IDC_ARROW   MAKEINTRESOURCEW(32512)
#define IDC_IBEAM   MAKEINTRESOURCEW(32513)
#define IDC_WAIT    MAKEINTRESOURCEW(32514)
#define IDC_CROSS   MAKEINTRESOURCEW(32515)
#define IDC_SIZEALL MAKEINTRESOURCEW(32646)
#define IDC_NO      MAKEINTRESOURCEW(32648)
#define IDC_HAND    MAKEINTRESOURCEW(32649)
// IDI_ ids 32512 to 32515 reuse the IDC_ numbers above. Whether LoadIconW or LoadCursorW receives
// the id decides which resource is meant.
#define IDI_APPLICATION MAKEINTRESOURCEW(32512)
#define IDI_HAND        MAKEINTRESOURCEW(32513)
#define IDI_QUESTION    MAKEINTRESOURCEW(32514)
#define IDI_EXCLAMATION MAKEINTRESOURCEW(32515)
#define IDI_ASTERISK    MAKEINTRESOURCEW(32516)
// Returns the previous cursor; a null hCursor hides the cursor.
PLATFORM_API HCURSOR WINAPI SetCursor(HCURSOR hCursor);
PLATFORM_API HCURSOR WINAPI GetCursor(void);
PLATFORM_API BOOL    WINAPI GetCursorPos(LPPOINT lpPoint);
PLATFORM_API BOOL    WINAPI SetCursorPos(int X, int Y);
// Raises or lowers a display count and returns it. The cursor shows while the count is zero or
// more.
PLATFORM_API int     WINAPI ShowCursor(BOOL bShow);

// ---- dialogs --------------------------------------------------------------------------------------------
#define DS_ABSALIGN    0x0001L
#define DS_SYSMODAL    0x0002L
#define DS_LOCALEDIT   0x0020L
#define DS_SETFONT     0x0040L
#define DS_MODALFRAME  0x0080L
#define DS_NOIDLEMSG   0x0100L
#define DS_SETFOREGROUND 0x0200L
#define DS_3DLOOK      0x0004L
#define DS_FIXEDSYS    0x0008L
#define DS_NOFAILCREATE 0x0010L
#define DS_CONTROL     0x0400L
#define DS_CENTER      0x0800L
#define DS_CENTERMOUSE 0x1000L
#define DS_CONTEXTHELP 0x2000L
// DS_SETFONT | DS_FIXEDSYS = 0x0048.
#define DS_SHELLFONT   (DS_SETFONT | DS_FIXEDSYS)

// Standard button ids, also the answers MessageBoxW returns. OK and Cancel buttons use IDOK and
// IDCANCEL so IsDialogMessageW can route Enter and Esc to them.
#define IDOK       1
#define IDCANCEL   2
#define IDABORT    3
#define IDRETRY    4
#define IDIGNORE   5
#define IDYES      6
#define IDNO       7
#define IDCLOSE    8
#define IDHELP     9
#define IDTRYAGAIN 10
#define IDCONTINUE 11

// The answer to DM_GETDEFID carries the default button's id in the low word and DC_HASDEFID in the
// high word. With IDOK as the default it is 0x534B0001.
#define DM_GETDEFID (WM_USER + 0)
#define DM_SETDEFID (WM_USER + 1)
#define DC_HASDEFID 0x534B

// Modal: runs its own message loop and returns the nResult given to EndDialog. dwInitParam arrives
// as WM_INITDIALOG's lParam.
PLATFORM_API INT_PTR WINAPI DialogBoxParamW(HINSTANCE hInstance, LPCWSTR lpTemplateName, HWND hWndParent,
                                            DLGPROC lpDialogFunc, LPARAM dwInitParam);
// Modeless: returns at once. The caller's own loop must offer each message to IsDialogMessageW,
// and the dialog is closed with DestroyWindow.
PLATFORM_API HWND    WINAPI CreateDialogParamW(HINSTANCE hInstance, LPCWSTR lpTemplateName, HWND hWndParent,
                                               DLGPROC lpDialogFunc, LPARAM dwInitParam);
#define DialogBoxW(hInstance, lpTemplate, hWndParent, lpDialogFunc) \
    DialogBoxParamW(hInstance, lpTemplate, hWndParent, lpDialogFunc, 0L)
#define CreateDialogW(hInstance, lpName, hWndParent, lpDialogFunc) \
    CreateDialogParamW(hInstance, lpName, hWndParent, lpDialogFunc, 0L)
// Only records the result. The modal loop ends once the dialog procedure has returned.
PLATFORM_API BOOL    WINAPI EndDialog(HWND hDlg, INT_PTR nResult);
// The window procedure behind dialogs. It offers each message to the DLGPROC stored at
// DWLP_DLGPROC first.
PLATFORM_API LRESULT WINAPI DefDlgProcW(HWND hDlg, UINT Msg, WPARAM wParam, LPARAM lParam);
// Returns TRUE when it consumed the message, such as Tab, arrows, Enter or Esc. The loop then
// skips DispatchMessageW for that message.
PLATFORM_API BOOL    WINAPI IsDialogMessageW(HWND hDlg, LPMSG lpMsg);
PLATFORM_API HWND    WINAPI GetDlgItem(HWND hDlg, int nIDDlgItem);
PLATFORM_API int     WINAPI GetDlgCtrlID(HWND hWnd);
PLATFORM_API LRESULT WINAPI SendDlgItemMessageW(HWND hDlg, int nIDDlgItem, UINT Msg, WPARAM wParam, LPARAM lParam);
PLATFORM_API BOOL    WINAPI SetDlgItemTextW(HWND hDlg, int nIDDlgItem, LPCWSTR lpString);
PLATFORM_API UINT    WINAPI GetDlgItemTextW(HWND hDlg, int nIDDlgItem, LPWSTR lpString, int cchMax);
PLATFORM_API BOOL    WINAPI SetDlgItemInt(HWND hDlg, int nIDDlgItem, UINT uValue, BOOL bSigned);
// *lpTranslated becomes FALSE, and the result 0, when the text is not a number or does not fit.
PLATFORM_API UINT    WINAPI GetDlgItemInt(HWND hDlg, int nIDDlgItem, BOOL* lpTranslated, BOOL bSigned);
PLATFORM_API BOOL    WINAPI CheckDlgButton(HWND hDlg, int nIDButton, UINT uCheck);
PLATFORM_API UINT    WINAPI IsDlgButtonChecked(HWND hDlg, int nIDButton);
// Checks nIDCheckButton and unchecks every other id from nIDFirstButton to nIDLastButton
// inclusive, so the group's ids must be consecutive.
PLATFORM_API BOOL    WINAPI CheckRadioButton(HWND hDlg, int nIDFirstButton, int nIDLastButton, int nIDCheckButton);
PLATFORM_API HWND    WINAPI GetNextDlgTabItem(HWND hDlg, HWND hCtl, BOOL bPrevious);
PLATFORM_API HWND    WINAPI GetNextDlgGroupItem(HWND hDlg, HWND hCtl, BOOL bPrevious);
// Converts dialog units using the dialog's font: x times base width / 4 and y times base height /
// 8. With bases of 8 and 16, a 100 by 50 rectangle becomes 200 by 100 pixels.
PLATFORM_API BOOL    WINAPI MapDialogRect(HWND hDlg, LPRECT lpRect);
// Packs the system font's base units: horizontal in the low word, vertical in the high word.
PLATFORM_API LONG    WINAPI GetDialogBaseUnits(void);

// ---- buttons --------------------------------------------------------------------------------------------
#define BS_PUSHBUTTON      0x00000000L
#define BS_DEFPUSHBUTTON   0x00000001L
#define BS_CHECKBOX        0x00000002L
#define BS_AUTOCHECKBOX    0x00000003L
#define BS_RADIOBUTTON     0x00000004L
#define BS_3STATE          0x00000005L
#define BS_AUTO3STATE      0x00000006L
#define BS_GROUPBOX        0x00000007L
#define BS_USERBUTTON      0x00000008L
#define BS_AUTORADIOBUTTON 0x00000009L
#define BS_PUSHBOX         0x0000000AL
#define BS_OWNERDRAW       0x0000000BL
// Button types are numbers, not bits: BS_AUTOCHECKBOX (3) & BS_DEFPUSHBUTTON (1) is nonzero. Test
// with (style & BS_TYPEMASK) == BS_x.
#define BS_TYPEMASK        0x0000000FL
// The modifiers above the mask are real bits. BS_AUTOCHECKBOX | BS_LEFTTEXT is 0x23, which still
// masks to type 3.
#define BS_LEFTTEXT        0x00000020L
#define BS_ICON            0x00000040L
#define BS_BITMAP          0x00000080L
#define BS_PUSHLIKE        0x00001000L
#define BS_MULTILINE       0x00002000L
#define BS_NOTIFY          0x00004000L

// BM_GETCHECK answers a BST_ check value. BM_GETSTATE adds the BST_PUSHED and BST_FOCUS bits to
// it.
#define BM_GETCHECK 0x00F0
#define BM_SETCHECK 0x00F1
#define BM_GETSTATE 0x00F2
#define BM_SETSTATE 0x00F3
#define BM_SETSTYLE 0x00F4
// Acts as a press and release, so the parent receives BN_CLICKED as for a real click.
#define BM_CLICK    0x00F5
#define BM_GETIMAGE 0x00F6
#define BM_SETIMAGE 0x00F7

#define BST_UNCHECKED     0x0000
#define BST_CHECKED       0x0001
#define BST_INDETERMINATE 0x0002
#define BST_PUSHED        0x0004
#define BST_FOCUS         0x0008

// Sent in the high word of WM_COMMAND's wParam. The focus and double-click codes come only from
// buttons styled BS_NOTIFY.
#define BN_CLICKED       0
#define BN_PAINT         1
#define BN_HILITE        2
#define BN_UNHILITE      3
#define BN_DISABLE       4
#define BN_DOUBLECLICKED 5
#define BN_SETFOCUS      6
#define BN_KILLFOCUS     7

// wParam of BM_SETIMAGE and STM_SETIMAGE, naming what kind of handle lParam holds.
#define IMAGE_BITMAP 0
#define IMAGE_ICON   1
#define IMAGE_CURSOR 2

// ---- owner drawing -------------------------------------------------------------------------------------
#define ODT_MENU     1
// The CtlType in each owner-draw structure.
#define ODT_LISTBOX  2
#define ODT_COMBOBOX 3
#define ODT_BUTTON   4
#define ODT_STATIC   5

// DRAWITEMSTRUCT::itemAction. Beyond ODA_DRAWENTIRE, the item may need only its selection or focus
// look redrawn.
#define ODA_DRAWENTIRE 0x0001
#define ODA_SELECT     0x0002
#define ODA_FOCUS      0x0004

// Bits of DRAWITEMSTRUCT::itemState, OR'd together.
#define ODS_SELECTED     0x0001
#define ODS_GRAYED       0x0002
#define ODS_DISABLED     0x0004
#define ODS_CHECKED      0x0008
#define ODS_FOCUS        0x0010
#define ODS_DEFAULT      0x0020
#define ODS_COMBOBOXEDIT 0x1000

// Sent with WM_DRAWITEM. For an empty list box, itemID is -1 and only the focus needs drawing.
typedef struct tagDRAWITEMSTRUCT {
    UINT      CtlType;
    UINT      CtlID;
    UINT      itemID;
    UINT      itemAction;
    UINT      itemState;
    HWND      hwndItem;
    HDC       hDC;
    RECT      rcItem;
    ULONG_PTR itemData;
} DRAWITEMSTRUCT, *PDRAWITEMSTRUCT, *LPDRAWITEMSTRUCT;
// Adds 5 × 4 + 4 + 4 + 16 + 4 = 48.
static_assert(sizeof(DRAWITEMSTRUCT) == 48);

// The owner fills itemHeight, and itemWidth for menus, before the item is first drawn.
typedef struct tagMEASUREITEMSTRUCT {
    UINT      CtlType;
    UINT      CtlID;
    UINT      itemID;
    UINT      itemWidth;
    UINT      itemHeight;
    ULONG_PTR itemData;
} MEASUREITEMSTRUCT, *PMEASUREITEMSTRUCT, *LPMEASUREITEMSTRUCT;
// Six four-byte fields give 24.
static_assert(sizeof(MEASUREITEMSTRUCT) == 24);

// Sent as an item leaves an owner-draw list, so the owner can free what itemData points to.
typedef struct tagDELETEITEMSTRUCT {
    UINT      CtlType;
    UINT      CtlID;
    UINT      itemID;
    HWND      hwndItem;
    ULONG_PTR itemData;
} DELETEITEMSTRUCT, *PDELETEITEMSTRUCT, *LPDELETEITEMSTRUCT;

// Used to sort owner-draw items. The answer is -1, 0 or 1 as item 1 sorts before, with or after
// item 2.
typedef struct tagCOMPAREITEMSTRUCT {
    UINT      CtlType;
    UINT      CtlID;
    HWND      hwndItem;
    UINT      itemID1;
    ULONG_PTR itemData1;
    UINT      itemID2;
    ULONG_PTR itemData2;
    DWORD     dwLocaleId;
} COMPAREITEMSTRUCT, *PCOMPAREITEMSTRUCT, *LPCOMPAREITEMSTRUCT;

// ---- help -------------------------------------------------------------------------------------------------
#define HELPINFO_WINDOW   0x0001
#define HELPINFO_MENUITEM 0x0002

// Sent with WM_HELP. iContextType is a HELPINFO_ value and MousePos is in screen coordinates.
typedef struct tagHELPINFO {
    UINT      cbSize;
    int       iContextType;
    int       iCtrlId;
    HANDLE    hItemHandle;
    DWORD_PTR dwContextId;
    POINT     MousePos;
} HELPINFO, *LPHELPINFO;
// Five four-byte fields and a POINT give 28.
static_assert(sizeof(HELPINFO) == 28);

// ---- statics --------------------------------------------------------------------------------------------
#define SS_LEFT           0x00000000L
#define SS_CENTER         0x00000001L
#define SS_RIGHT          0x00000002L
#define SS_ICON           0x00000003L
#define SS_BLACKRECT      0x00000004L
#define SS_GRAYRECT       0x00000005L
#define SS_WHITERECT      0x00000006L
#define SS_BLACKFRAME     0x00000007L
#define SS_GRAYFRAME      0x00000008L
#define SS_WHITEFRAME     0x00000009L
#define SS_SIMPLE         0x0000000BL
#define SS_LEFTNOWORDWRAP 0x0000000CL
#define SS_OWNERDRAW      0x0000000DL
#define SS_BITMAP         0x0000000EL
#define SS_ETCHEDHORZ     0x00000010L
#define SS_ETCHEDVERT     0x00000011L
#define SS_ETCHEDFRAME    0x00000012L
// Static types are numbers: SS_ICON (3) & SS_RIGHT (2) is nonzero. Test with (style & SS_TYPEMASK)
// == SS_x.
#define SS_TYPEMASK       0x0000001FL
// Shows '&' literally instead of underlining the character after it.
#define SS_NOPREFIX       0x00000080L
// Without this bit a static sends no STN_ notifications.
#define SS_NOTIFY         0x00000100L
#define SS_CENTERIMAGE    0x00000200L
#define SS_SUNKEN         0x00001000L

#define STM_SETICON  0x0170
#define STM_GETICON  0x0171
#define STM_SETIMAGE 0x0172
#define STM_GETIMAGE 0x0173

#define STN_CLICKED 0
#define STN_DBLCLK  1
#define STN_ENABLE  2
#define STN_DISABLE 3

// ---- edits ----------------------------------------------------------------------------------------------
#define ES_LEFT        0x0000L
// Alignment values 0 to 2, with ES_LEFT as the zero default.
#define ES_CENTER      0x0001L
#define ES_RIGHT       0x0002L
#define ES_MULTILINE   0x0004L
#define ES_UPPERCASE   0x0008L
#define ES_LOWERCASE   0x0010L
#define ES_PASSWORD    0x0020L
#define ES_AUTOVSCROLL 0x0040L
#define ES_AUTOHSCROLL 0x0080L
#define ES_NOHIDESEL   0x0100L
#define ES_READONLY    0x0800L
#define ES_WANTRETURN  0x1000L
#define ES_NUMBER      0x2000L

// EM_GETSEL answers start in the low word and end in the high word. EM_SETSEL with 0 and -1
// selects everything.
#define EM_GETSEL          0x00B0
#define EM_SETSEL          0x00B1
#define EM_GETRECT         0x00B2
#define EM_SCROLLCARET     0x00B7
#define EM_GETMODIFY       0x00B8
#define EM_SETMODIFY       0x00B9
#define EM_GETLINECOUNT    0x00BA
#define EM_LINEINDEX       0x00BB
#define EM_LINELENGTH      0x00C1
// wParam TRUE makes the replacement undoable; lParam is the new text.
#define EM_REPLACESEL      0x00C2
// Before sending, the buffer's first WORD holds its size in characters. The copied line is not
// null-terminated.
#define EM_GETLINE         0x00C4
// A limit of 0 means the largest allowed.
#define EM_LIMITTEXT       0x00C5
#define EM_CANUNDO         0x00C6
#define EM_UNDO            0x00C7
#define EM_LINEFROMCHAR    0x00C9
#define EM_SETTABSTOPS     0x00CB
#define EM_SETPASSWORDCHAR 0x00CC
#define EM_EMPTYUNDOBUFFER 0x00CD
#define EM_SETREADONLY     0x00CF
#define EM_GETPASSWORDCHAR 0x00D2
#define EM_SETLIMITTEXT    EM_LIMITTEXT
#define EM_GETLIMITTEXT    0x00D5

// Sent in WM_COMMAND's high word. EN_UPDATE comes before the changed text is shown and EN_CHANGE
// after.
#define EN_SETFOCUS  0x0100
#define EN_KILLFOCUS 0x0200
#define EN_CHANGE    0x0300
#define EN_UPDATE    0x0400
#define EN_ERRSPACE  0x0500
#define EN_MAXTEXT   0x0501
#define EN_HSCROLL   0x0601
#define EN_VSCROLL   0x0602

// ---- list boxes -----------------------------------------------------------------------------------------
#define LBS_NOTIFY            0x0001L
#define LBS_SORT              0x0002L
#define LBS_NOREDRAW          0x0004L
#define LBS_MULTIPLESEL       0x0008L
#define LBS_OWNERDRAWFIXED    0x0010L
#define LBS_OWNERDRAWVARIABLE 0x0020L
#define LBS_HASSTRINGS        0x0040L
#define LBS_USETABSTOPS       0x0080L
#define LBS_NOINTEGRALHEIGHT  0x0100L
#define LBS_WANTKEYBOARDINPUT 0x0400L
#define LBS_EXTENDEDSEL       0x0800L
#define LBS_DISABLENOSCROLL   0x1000L
#define LBS_NOSEL             0x4000L
// LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_BORDER = 0x00A00003.
#define LBS_STANDARD          (LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_BORDER)

// Returns the zero-based index where the string landed, which with LBS_SORT may not be last, or
// LB_ERR or LB_ERRSPACE.
#define LB_ADDSTRING      0x0180
#define LB_INSERTSTRING   0x0181
#define LB_DELETESTRING   0x0182
#define LB_RESETCONTENT   0x0184
#define LB_SETSEL         0x0185
#define LB_SETCURSEL      0x0186
#define LB_GETSEL         0x0187
// LB_ERR means nothing is selected. Multiple-selection lists read their selection with
// LB_GETSELITEMS instead.
#define LB_GETCURSEL      0x0188
#define LB_GETTEXT        0x0189
// The length excludes the terminator, so LB_GETTEXT needs a buffer one longer.
#define LB_GETTEXTLEN     0x018A
#define LB_GETCOUNT       0x018B
#define LB_SELECTSTRING   0x018C
#define LB_GETTOPINDEX    0x018E
// Matches a prefix, ignoring case, starting after the index in wParam and wrapping round; -1
// searches from the top. LB_FINDSTRINGEXACT needs the whole string.
#define LB_FINDSTRING     0x018F
#define LB_GETSELCOUNT    0x0190
#define LB_GETSELITEMS    0x0191
#define LB_SETTABSTOPS    0x0192
#define LB_SETTOPINDEX    0x0197
#define LB_GETITEMRECT    0x0198
#define LB_GETITEMDATA    0x0199
#define LB_SETITEMDATA    0x019A
#define LB_SETCARETINDEX  0x019E
#define LB_GETCARETINDEX  0x019F
#define LB_SETITEMHEIGHT  0x01A0
#define LB_GETITEMHEIGHT  0x01A1
#define LB_FINDSTRINGEXACT 0x01A2

#define LB_OKAY     0
#define LB_ERR      (-1)
#define LB_ERRSPACE (-2)

// Carried in WM_COMMAND's WORD-sized code, -2 arrives as 0xFFFE. CBN_ERRSPACE is -1, 0xFFFF, so
// list and combo boxes cannot share one test.
#define LBN_ERRSPACE  (-2)
#define LBN_SELCHANGE 1
#define LBN_DBLCLK    2
#define LBN_SELCANCEL 3
#define LBN_SETFOCUS  4
#define LBN_KILLFOCUS 5

// ---- combo boxes ----------------------------------------------------------------------------------------
#define CBS_SIMPLE            0x0001L
// CBS_DROPDOWNLIST (3) sets both bits of CBS_SIMPLE and CBS_DROPDOWN, so the kind is read as style
// & 3, not tested bit by bit.
#define CBS_DROPDOWN          0x0002L
#define CBS_DROPDOWNLIST      0x0003L
#define CBS_OWNERDRAWFIXED    0x0010L
#define CBS_OWNERDRAWVARIABLE 0x0020L
#define CBS_AUTOHSCROLL       0x0040L
#define CBS_SORT              0x0100L
#define CBS_HASSTRINGS        0x0200L
#define CBS_NOINTEGRALHEIGHT  0x0400L
#define CBS_DISABLENOSCROLL   0x0800L

// Packs the selection like EM_GETSEL: start in the low word, end in the high word.
#define CB_GETEDITSEL        0x0140
#define CB_LIMITTEXT         0x0141
#define CB_SETEDITSEL        0x0142
#define CB_ADDSTRING         0x0143
#define CB_DELETESTRING      0x0144
#define CB_GETCOUNT          0x0146
// CB_ERR means no item is selected.
#define CB_GETCURSEL         0x0147
#define CB_GETLBTEXT         0x0148
#define CB_GETLBTEXTLEN      0x0149
#define CB_INSERTSTRING      0x014A
#define CB_RESETCONTENT      0x014B
#define CB_FINDSTRING        0x014C
#define CB_SELECTSTRING      0x014D
#define CB_SETCURSEL         0x014E
#define CB_SHOWDROPDOWN      0x014F
#define CB_GETITEMDATA       0x0150
#define CB_SETITEMDATA       0x0151
#define CB_SETITEMHEIGHT     0x0153
#define CB_GETITEMHEIGHT     0x0154
#define CB_GETDROPPEDSTATE   0x0157
#define CB_FINDSTRINGEXACT   0x0158
#define CB_GETTOPINDEX       0x015B
#define CB_SETTOPINDEX       0x015C

#define CB_OKAY     0
#define CB_ERR      (-1)
#define CB_ERRSPACE (-2)

#define CBN_ERRSPACE     (-1)
#define CBN_SELCHANGE    1
#define CBN_DBLCLK       2
#define CBN_SETFOCUS     3
#define CBN_KILLFOCUS    4
#define CBN_EDITCHANGE   5
#define CBN_EDITUPDATE   6
// CBN_DROPDOWN comes before the list opens. One of CBN_SELENDOK or CBN_SELENDCANCEL comes when it
// closes.
#define CBN_DROPDOWN     7
#define CBN_CLOSEUP      8
#define CBN_SELENDOK     9
#define CBN_SELENDCANCEL 10

// ---- scroll bars ----------------------------------------------------------------------------------------
#define SBS_HORZ 0x0000L
#define SBS_VERT 0x0001L

// SB_HORZ and SB_VERT name a window's own WS_HSCROLL and WS_VSCROLL bars. SB_CTL names a
// scroll-bar control given as hwnd.
#define SB_HORZ 0
#define SB_VERT 1
#define SB_CTL  2
#define SB_BOTH 3

// Request codes share values pairwise across directions. Their message's position field is only 16
// bits, so larger ranges read SIF_TRACKPOS through GetScrollInfo.
#define SB_LINEUP        0
#define SB_LINELEFT      0
#define SB_LINEDOWN      1
#define SB_LINERIGHT     1
#define SB_PAGEUP        2
#define SB_PAGELEFT      2
#define SB_PAGEDOWN      3
#define SB_PAGERIGHT     3
#define SB_THUMBPOSITION 4
#define SB_THUMBTRACK    5
#define SB_TOP           6
#define SB_LEFT          6
#define SB_BOTTOM        7
#define SB_RIGHT         7
#define SB_ENDSCROLL     8

#define SBM_SETPOS        0x00E0
#define SBM_GETPOS        0x00E1
#define SBM_SETRANGE      0x00E2
#define SBM_GETRANGE      0x00E3
#define SBM_SETRANGEREDRAW 0x00E6
#define SBM_SETSCROLLINFO 0x00E9
#define SBM_GETSCROLLINFO 0x00EA

#define SIF_RANGE           0x0001
#define SIF_PAGE            0x0002
#define SIF_POS             0x0004
#define SIF_DISABLENOSCROLL 0x0008
#define SIF_TRACKPOS        0x0010
// 0x0001 | 0x0002 | 0x0004 | 0x0010 = 0x0017, which leaves out SIF_DISABLENOSCROLL.
#define SIF_ALL             (SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS)

// cbSize must be 28, and fMask chooses which fields are read or written. With nMin 0, nMax 99 and
// nPage 10, the highest position is 99 - 10 + 1 = 90.
typedef struct tagSCROLLINFO {
    UINT cbSize;
    UINT fMask;
    int  nMin;
    int  nMax;
    UINT nPage;
    int  nPos;
    int  nTrackPos;
} SCROLLINFO, *LPSCROLLINFO;
typedef const SCROLLINFO* LPCSCROLLINFO;
// Seven four-byte fields give 28.
static_assert(sizeof(SCROLLINFO) == 28);

PLATFORM_API int  WINAPI SetScrollInfo(HWND hwnd, int nBar, LPCSCROLLINFO lpsi, BOOL redraw);
PLATFORM_API BOOL WINAPI GetScrollInfo(HWND hwnd, int nBar, LPSCROLLINFO lpsi);
// Returns the previous position.
PLATFORM_API int  WINAPI SetScrollPos(HWND hWnd, int nBar, int nPos, BOOL bRedraw);
PLATFORM_API int  WINAPI GetScrollPos(HWND hWnd, int nBar);
PLATFORM_API BOOL WINAPI SetScrollRange(HWND hWnd, int nBar, int nMinPos, int nMaxPos, BOOL bRedraw);
PLATFORM_API BOOL WINAPI GetScrollRange(HWND hWnd, int nBar, LPINT lpMinPos, LPINT lpMaxPos);

// ---- menus ------------------------------------------------------------------------------------------------
#define WM_ENTERMENULOOP   0x0211
#define WM_EXITMENULOOP    0x0212
#define WM_UNINITMENUPOPUP 0x0125

#define MF_INSERT       0x00000000L
// MF_BYCOMMAND, MF_STRING, MF_ENABLED, MF_UNCHECKED and MF_INSERT are all zero. They are defaults
// that no & test can detect: the absence of MF_BYPOSITION means by command.
#define MF_BYCOMMAND    0x00000000L
// Positions count from zero.
#define MF_BYPOSITION   0x00000400L
#define MF_STRING       0x00000000L
#define MF_ENABLED      0x00000000L
#define MF_GRAYED       0x00000001L
#define MF_DISABLED     0x00000002L
#define MF_BITMAP       0x00000004L
#define MF_UNCHECKED    0x00000000L
#define MF_CHECKED      0x00000008L
#define MF_POPUP        0x00000010L
#define MF_MENUBARBREAK 0x00000020L
#define MF_MENUBREAK    0x00000040L
#define MF_OWNERDRAW    0x00000100L
#define MF_SEPARATOR    0x00000800L
#define MF_DEFAULT      0x00001000L

#define TPM_LEFTBUTTON   0x0000L
// Left and top alignment are the zero defaults. x and y are screen coordinates.
#define TPM_RIGHTBUTTON  0x0002L
#define TPM_LEFTALIGN    0x0000L
#define TPM_CENTERALIGN  0x0004L
#define TPM_RIGHTALIGN   0x0008L
#define TPM_TOPALIGN     0x0000L
#define TPM_VCENTERALIGN 0x0010L
#define TPM_BOTTOMALIGN  0x0020L
#define TPM_NONOTIFY     0x0080L
// TrackPopupMenu returns the chosen item's id, or 0 if dismissed, instead of sending WM_COMMAND.
#define TPM_RETURNCMD    0x0100L

// GetMenuItemInfoW
#define MIIM_STATE    0x00000001
// Bits of fMask choosing which MENUITEMINFOW fields take part.
#define MIIM_ID       0x00000002
#define MIIM_SUBMENU  0x00000004
#define MIIM_DATA     0x00000020
#define MIIM_STRING   0x00000040
#define MIIM_FTYPE    0x00000100
#define MFT_STRING    0x00000000L
#define MFT_OWNERDRAW 0x00000100L
#define MFT_SEPARATOR 0x00000800L
#define MFS_ENABLED   0x00000000L
// MFS_GRAYED (0x3) covers both MF_GRAYED and MF_DISABLED, and MFS_DISABLED is identical to it.
// MFT_OWNERDRAW and MFT_SEPARATOR equal MF_OWNERDRAW and MF_SEPARATOR.
#define MFS_GRAYED    0x00000003L
#define MFS_DISABLED  MFS_GRAYED
#define MFS_CHECKED   0x00000008L
#define MFS_DEFAULT   0x00001000L

// For a string, dwTypeData is the buffer and cch its size in characters. On return cch holds the
// text length, and a null dwTypeData asks for that length alone.
typedef struct tagMENUITEMINFOW {
    UINT      cbSize;
    UINT      fMask;
    UINT      fType;
    UINT      fState;
    UINT      wID;
    HMENU     hSubMenu;
    HBITMAP   hbmpChecked;
    HBITMAP   hbmpUnchecked;
    ULONG_PTR dwItemData;
    LPWSTR    dwTypeData;
    UINT      cch;
    HBITMAP   hbmpItem;
} MENUITEMINFOW, *LPMENUITEMINFOW;
// Twelve four-byte fields give 48.
static_assert(sizeof(MENUITEMINFOW) == 48);

// Asked of a popup menu's window, the menu it shows.
#define MN_GETHMENU 0x01E1

PLATFORM_API HMENU WINAPI CreateMenu(void);
PLATFORM_API HMENU WINAPI CreatePopupMenu(void);
// Also destroys its submenus. A menu attached to a window is destroyed with that window.
PLATFORM_API BOOL  WINAPI DestroyMenu(HMENU hMenu);
// With MF_POPUP, uIDNewItem carries the submenu's HMENU cast to UINT_PTR instead of a command id.
PLATFORM_API BOOL  WINAPI AppendMenuW(HMENU hMenu, UINT uFlags, UINT_PTR uIDNewItem, LPCWSTR lpNewItem);
PLATFORM_API BOOL  WINAPI InsertMenuW(HMENU hMenu, UINT uPosition, UINT uFlags, UINT_PTR uIDNewItem, LPCWSTR lpNewItem);
PLATFORM_API BOOL  WINAPI DeleteMenu(HMENU hMenu, UINT uPosition, UINT uFlags);
// Returns the item's previous MF_CHECKED or MF_UNCHECKED state, or 0xFFFFFFFF when the item does
// not exist.
PLATFORM_API DWORD WINAPI CheckMenuItem(HMENU hMenu, UINT uIDCheckItem, UINT uCheck);
PLATFORM_API BOOL  WINAPI EnableMenuItem(HMENU hMenu, UINT uIDEnableItem, UINT uEnable);
PLATFORM_API int   WINAPI GetMenuItemCount(HMENU hMenu);
PLATFORM_API UINT  WINAPI GetMenuItemID(HMENU hMenu, int nPos);
PLATFORM_API UINT  WINAPI GetMenuState(HMENU hMenu, UINT uId, UINT uFlags);
PLATFORM_API int   WINAPI GetMenuStringW(HMENU hMenu, UINT uIDItem, LPWSTR lpString, int cchMax, UINT flags);
// Null when the item at nPos opens no submenu.
PLATFORM_API HMENU WINAPI GetSubMenu(HMENU hMenu, int nPos);
PLATFORM_API BOOL  WINAPI GetMenuItemInfoW(HMENU hMenu, UINT item, BOOL fByPosition, LPMENUITEMINFOW lpmii);
PLATFORM_API BOOL  WINAPI TrackPopupMenu(HMENU hMenu, UINT uFlags, int x, int y, int nReserved, HWND hWnd,
                                         const RECT* prcRect);

// ---- help -------------------------------------------------------------------------------------------------
#define HELP_CONTEXT      0x0001L
#define HELP_QUIT         0x0002L
#define HELP_CONTENTS     0x0003L
#define HELP_HELPONHELP   0x0004L
#define HELP_SETCONTENTS  0x0005L
#define HELP_CONTEXTPOPUP 0x0008L
#define HELP_KEY          0x0101L
#define HELP_CONTEXTMENU  0x000AL
#define HELP_FINDER       0x000BL
#define HELP_WM_HELP      0x000CL

// dwData's meaning follows uCommand: a context id for HELP_CONTEXT, a keyword string for HELP_KEY.
PLATFORM_API BOOL WINAPI WinHelpW(HWND hWndMain, LPCWSTR lpszHelp, UINT uCommand, ULONG_PTR dwData);

// ---- message boxes and beeps --------------------------------------------------------------------------------
#define MB_OK                0x00000000L
#define MB_OKCANCEL          0x00000001L
#define MB_ABORTRETRYIGNORE  0x00000002L
#define MB_YESNOCANCEL       0x00000003L
#define MB_YESNO             0x00000004L
#define MB_RETRYCANCEL       0x00000005L
#define MB_CANCELTRYCONTINUE 0x00000006L
// Three packed fields: button set in bits 0 to 3, icon in 4 to 7, default button in 8 to 11.
// MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2 is 0x124, which the three masks split into 4, 0x20
// and 0x100.
#define MB_TYPEMASK          0x0000000FL
#define MB_ICONHAND          0x00000010L
#define MB_ICONQUESTION      0x00000020L
#define MB_ICONEXCLAMATION   0x00000030L
#define MB_ICONASTERISK      0x00000040L
// Icons are numbers, not bits: MB_ICONEXCLAMATION (0x30) contains MB_ICONQUESTION's 0x20. Compare
// style & MB_ICONMASK with the value.
#define MB_ICONMASK          0x000000F0L
#define MB_ICONERROR         MB_ICONHAND
#define MB_ICONSTOP          MB_ICONHAND
#define MB_ICONWARNING       MB_ICONEXCLAMATION
#define MB_ICONINFORMATION   MB_ICONASTERISK
#define MB_DEFBUTTON1        0x00000000L
#define MB_DEFBUTTON2        0x00000100L
#define MB_DEFBUTTON3        0x00000200L
#define MB_DEFBUTTON4        0x00000300L
#define MB_DEFMASK           0x00000F00L
#define MB_APPLMODAL         0x00000000L
#define MB_SYSTEMMODAL       0x00001000L
#define MB_TASKMODAL         0x00002000L
#define MB_HELP              0x00004000L
#define MB_SETFOREGROUND     0x00010000L
#define MB_TOPMOST           0x00040000L

// uType takes an MB_ICON value, or MB_OK for the default sound.
PLATFORM_API BOOL WINAPI MessageBeep(UINT uType);
// Returns the ID value of the button pressed, such as IDYES for 6, or 0 on failure.
PLATFORM_API int  WINAPI MessageBoxW(HWND hWnd, LPCWSTR lpText, LPCWSTR lpCaption, UINT uType);
