#pragma once
// menu_listing.h - a popup menu as the user sees it: each item with its text, the icon drawn beside it and
// whether it can be chosen.

#include "win/windows.h"

#include <string>
#include <vector>

// The items of the menu a menu window shows, one line each: "2582 \"Save...\" icon 12200" with "grey" after an
// item that cannot be chosen, "-" for a separator. The driver's owner-drawn items carry their text as their data
// (driverItems); any other printer's are named by their data in hexadecimal. Empty when the window shows no menu.
std::vector<std::string> ListMenuItems(HWND menuWindow, bool driverItems);
