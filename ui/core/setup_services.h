#pragma once
// setup_services.h - what the conflict report asks of the setup page and its dialogs: the copies check, the
// zoom that follows a paper, the margin range and warning of the binding-margin dialog, and the custom-size
// extents. Until those pages are built each answers as a sheet with nothing to correct does: copies in range,
// zoom as it is, no warning, every custom size inside the printable range.

#include "settings/params/ui_state.h"
#include "ui/core/message_text.h"
#include "win/windows.h"

// Brings the copies into their range; mode 1 after a resolve.
void CheckCopies(HWND hDlg, UI_STATE* pState, DWORD dwMode);
// Works the automatic zoom out again after the control's value changed.
void UpdateZoomForControl(HWND hDlg, UI_STATE* pState, WORD wControl);
// Shows the binding margin's range for the current paper; mode 1 after a resolve.
void FormatMarginRange(HWND hDlg, UI_STATE* pState, DWORD dwMode);
// Sets the extents of the custom paper that the control (original size or output paper) holds.
void SetCustomSizeExtents(HWND hDlg, UI_STATE* pState, WORD wControl, WORD wPaper);
// Appends the binding-margin warning to the text; 1 when there is one to show.
DWORD AppendMarginWarning(HWND hDlg, UI_STATE* pState, MessageText* pText);
// 1 when the custom paper size is inside the printable range or no custom size is selected.
DWORD IsCustomSizeInRange(UI_STATE* pState);
