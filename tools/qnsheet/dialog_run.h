#pragma once
// dialog_run.h - a sub-dialog of the pages opened on the document sheet's working state as its page opens it,
// driven by the user's script, with the settings it wrote.

#include "win/windows.h"

#include <string>
#include <utility>
#include <vector>

// Whether RunSettingsDialog knows the dialog: watermark editor (1100), user settings (1800), confidential output
// (2000), transparency interleaves (2020), custom paper size (2200, for the original size), binding margin
// (2300), the image store on the hard disk (2820) or in the spooler (2830), or one of the settings library's
// (save 2500, recall 2520, recall details 2540, organise 2560, which report what they did and the library
// afterwards).
bool IsRunnableDialog(WORD dialog);

// The control that ends the dialog as a user would when the script says nothing: OK, but Cancel for the save
// dialog (its OK first asks for a name) and Close for the organise dialog, which has no OK.
WORD ClosingControl(WORD dialog);

// Opens the dialog on the working state built from the devmode, with the settings of `changes` (control id,
// value) made first; lines to print: how it ended and the settings it edits as it left them. Empty when the
// dialog is not one it knows or the state cannot be built. The run's fault (fault_option.h) may start its count
// before the dialog is opened as its page opens it, and ends it once the dialog is done.
std::vector<std::string> RunSettingsDialog(HANDLE printer, const DEVMODEW* devmode, DWORD cbDevmode, WORD dialog,
                                           const std::vector<std::pair<WORD, WORD>>& changes);
