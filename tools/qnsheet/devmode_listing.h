#pragma once
// devmode_listing.h - the driver's own fields of a devmode by name, as qnsheet writes them to settings.txt.

#include "win/windows.h"

#include <ostream>

// The settings of the setup page kept in the driver's part of the devmode, one "name = value" a line; nothing
// for a devmode that is not the driver's own.
void WriteDriverFields(std::ostream& out, const DEVMODEW* dm);
