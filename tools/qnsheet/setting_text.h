#pragma once
// setting_text.h - the settings of a working state as the tool prints them: by label, value and option name.

#include "win/windows.h"

#include <map>
#include <string>

// The setting's label, or "control" when it has none.
std::string Label(WORD control);
// A value, with the option's name before it for a list or radio setting: "A4 (9)".
std::string ValueText(WORD control, WORD value);
// The current value of every setting of the item table, by control id (the table bound to the state).
std::map<WORD, WORD> Values();
