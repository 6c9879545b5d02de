#pragma once
// setting_text.h - the settings of a working state as the tool prints them: by label, value and option name.

#include "win/windows.h"

#include <map>
#include <string>

// The setting's label, or "control" when it has none.
std::string Label(WORD control);
// A value, with the option's name before it for a list or radio setting: "A4 (9)"; signed for a setting whose
// range reaches below zero (the density's -2).
std::string ValueText(WORD control, WORD value);
// The current value of every setting of the item table, by control id (the table bound to the state).
std::map<WORD, WORD> Values();

// The values the setting of a number or trackbar control keeps, as the driver's range table gives them to the
// sheet's state, signed (the density reaches below zero); false, outputs untouched, for a setting of another
// kind, which has no range. Reads the item table as last bound.
bool SettingRange(WORD control, SHORT* pMinimum, SHORT* pMaximum);
// "630 Print Density takes -2 to 0" when the value, read as signed, lies outside the range; empty when within.
std::string OutOfRangeText(WORD control, WORD value, SHORT minimum, SHORT maximum);
