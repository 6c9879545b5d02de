#pragma once
// set_settings.h - the settings of qnsheet's --set, made in the devmode an application hands the sheet, and
// refused when they name no setting or do not reach the devmode.

#include "win/windows.h"

#include <string>
#include <utility>
#include <vector>

// The devmode an application hands the sheet with the settings of `changes` made, as the sheet's OK writes them
// (see BuiltSheetState). Each setting is read back from the devmode written: one that does not reach it, because
// another setting decides what the sheet writes, or one of a control id no setting has, leaves the result empty
// with `fault` saying which and why.
std::vector<BYTE> DevmodeWithSettings(HANDLE printer, const std::vector<BYTE>& devmode,
                                      const std::vector<std::pair<WORD, WORD>>& changes, std::string& fault);

// "--set ID=VALUE: no setting has the control id ID" for the first of `changes` whose control no setting has,
// else "--set ID=VALUE: ID Label takes MIN to MAX" for the first whose value lies outside its setting's range;
// empty when every one names a setting and a value it takes (or the state cannot be built, which the mode
// itself reports).
std::string RefusedSettingFault(HANDLE printer, const std::vector<BYTE>& devmode,
                                const std::vector<std::pair<WORD, WORD>>& changes);
