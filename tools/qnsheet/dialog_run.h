#pragma once
// dialog_run.h - a sub-dialog of the pages opened on the document sheet's working state as its page opens it,
// driven by the user's script, with the settings it wrote.

#include "win/windows.h"

#include <string>
#include <vector>

// Opens dialog 1800 (user settings), 2000 (confidential output) or 2200 (custom paper size, for the original
// size) on the working state built from the devmode; lines to print: how it ended and the user ID, password
// and hide choice it left, or the custom size chosen and the ten sizes. Empty when the dialog is not one of
// them or the state cannot be built.
std::vector<std::string> RunSettingsDialog(HANDLE printer, const DEVMODEW* devmode, DWORD cbDevmode, WORD dialog);
