#pragma once
// edit_keys.h - the characters the key filters of the dialogs' edits treat alike: copy, paste, cut and undo
// always reach the edit, and a refused key gives one beep.

#include "win/windows.h"

// Control characters an edit turns into copy, paste, cut and undo; pasted text is checked at OK.
constexpr WCHAR kCtrlC = 0x03;
constexpr WCHAR kCtrlV = 0x16;
constexpr WCHAR kCtrlX = 0x18;
constexpr WCHAR kCtrlZ = 0x1A;
constexpr WCHAR kBackspace = 0x08;
// The beep of a refused key.
constexpr UINT kRefusedKeyBeep = 10;

// Copy, paste, cut or undo.
constexpr bool IsEditCommandKey(WCHAR c)
{
    return c == kCtrlC || c == kCtrlV || c == kCtrlX || c == kCtrlZ;
}
