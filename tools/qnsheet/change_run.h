#pragma once
// change_run.h - one change of a setting made as a user makes it on a page (a choice in a combo box, a click on
// a check box or radio button, a number typed, a trackbar moved), resolved by the constraint engine as the page
// resolves it: the boxes shown with the answers given, and every setting that ended with another value.

#include "win/windows.h"

#include <string>
#include <utility>
#include <vector>

// Builds the document sheet's working state from the devmode, makes the settings of `before` first, then has
// the user change the control to the value, as far as the page lets a user (a control the page shows disabled is
// refused with the setting it follows, a number outside the control's range with the range), and answers every
// box that asks with `answer` ("yes", "no", "ok", ...); a notice is closed with its one button. Lines to print,
// ending with the control as its page shows it, read from the page's window; empty when the state cannot be
// built. *pMade says whether the setting ended with the value asked for.
std::vector<std::string> RunUserChange(HANDLE printer, const DEVMODEW* devmode, DWORD cbDevmode,
                                       const std::vector<std::pair<WORD, WORD>>& before,
                                       std::pair<WORD, WORD> change, const std::string& answer, bool* pMade);
