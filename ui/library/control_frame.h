#pragma once
// control_frame.h - the empty picture the library's dialogs show in their preview controls while no set of
// settings is summarised: a white field in the frame of a sunken control, with a black inner corner.

#include "win/windows.h"

// Draws it over the control's place on the dialog.
void DrawControlFrame(HWND hDlg, int controlId);
