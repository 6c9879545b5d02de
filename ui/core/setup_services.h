#pragma once
// setup_services.h - what the conflict report asks of the setup page besides the zoom, the custom-size
// extents (auto_zoom.h), the custom-size range (custom_size.h) and the binding margins (binding_margin.h):
// the copies check. Until the setup page is built it answers as a sheet with nothing to correct does.

#include "settings/params/ui_state.h"
#include "win/windows.h"

// Brings the copies into their range; mode 1 after a resolve.
void CheckCopies(HWND hDlg, UI_STATE* pState, DWORD dwMode);
