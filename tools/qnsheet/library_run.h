#pragma once
// library_run.h - the settings library in the tool: the save and recall menu as a page's library button opens
// it, with what its commands do (the save dialog, the one-click recall), the entries the library holds, and the
// seven-tab summary of the sheet's settings.

#include "settings/params/ui_state.h"
#include "win/windows.h"

#include <string>
#include <utility>
#include <vector>

// Clicks the library button of a page on the working state built from the devmode (with the settings of
// `changes` made first) and runs the user's script in the menu ("menu 100") and in the dialog its command opens;
// lines to print: the entries listed, each setting a recall changed, and the library afterwards. Empty when the
// state cannot be built. The run's fault (fault_option.h) may start its count before the button is clicked, and
// ends it before the library is listed.
std::vector<std::string> RunLibraryMenu(HANDLE printer, const DEVMODEW* devmode, DWORD cbDevmode,
                                        const std::vector<std::pair<WORD, WORD>>& changes);

// Whether the dialog is one of the library's: save (2500), recall (2520), recall details (2540), organise (2560).
bool IsLibraryDialog(WORD dialog);
// Opens a library dialog on the working state built from the devmode (with the settings of `changes` made
// first) as a page opens it, and runs the user's script in it; lines to print: how it ended, the settings a
// recall changed, the recall options, and the library afterwards. Empty when the state cannot be built. The
// run's fault (fault_option.h) may start its count before the dialog is opened, and ends it before the library
// is listed.
std::vector<std::string> RunLibraryDialog(HANDLE printer, const DEVMODEW* devmode, DWORD cbDevmode, WORD dialog,
                                          const std::vector<std::pair<WORD, WORD>>& changes);

// The library as its menu lists it: each entry's command id, name, file and comment.
std::vector<std::string> ListLibrary(HANDLE printer, const DEVMODEW* devmode, DWORD cbDevmode);
// The same lines for the library of a working state.
void DescribeLibrary(const UI_STATE* state, std::vector<std::string>& lines);

// The summary of the working state's settings, tab by tab, as the library's dialogs show it.
std::vector<std::string> ListSummary(HANDLE printer, const DEVMODEW* devmode, DWORD cbDevmode,
                                     const std::vector<std::pair<WORD, WORD>>& changes);
