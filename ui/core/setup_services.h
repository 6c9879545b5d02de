#pragma once
// setup_services.h - what the conflict report asks of the setup page and its dialogs besides the zoom, the
// custom-size extents (auto_zoom.h) and the custom-size range (custom_size.h): the copies check, the margin
// range and warning of the binding-margin dialog. Until those pages are built each answers as a sheet with
// nothing to correct does: copies in range, no warning.

#include "settings/params/ui_state.h"
#include "ui/core/message_text.h"
#include "win/windows.h"

// Brings the copies into their range; mode 1 after a resolve.
void CheckCopies(HWND hDlg, UI_STATE* pState, DWORD dwMode);
// Shows the binding margin's range for the current paper; mode 1 after a resolve.
void FormatMarginRange(HWND hDlg, UI_STATE* pState, DWORD dwMode);
// Appends the binding-margin warning to the text; 1 when there is one to show.
DWORD AppendMarginWarning(HWND hDlg, UI_STATE* pState, MessageText* pText);
