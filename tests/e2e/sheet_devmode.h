#pragma once
// sheet_devmode.h - the document sheet opened as an application opens it, for the whole-job tests: the user's
// steps done in it, and the devmode it hands back.

#include "host/ui.h"
#include "settings/devmode/driver_devmode.h"
#include "win/windows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The devmode handed back after the user's script; empty after Cancel. Every failure of the script is the
// test's own.
inline std::vector<BYTE> SheetDevmode(HANDLE printer, const WCHAR* name, const std::string& script)
{
    host::SetUserScript(script);
    std::vector<BYTE> devmode(sizeof(DRIVER_DEVMODE), 0);
    const LONG answer = DocumentPropertiesW(nullptr, printer, const_cast<LPWSTR>(name),
                                            reinterpret_cast<DEVMODEW*>(devmode.data()), nullptr,
                                            DM_IN_PROMPT | DM_OUT_BUFFER);
    for (const std::string& failure : host::UserScriptFailures())
        ADD_FAILURE() << failure;
    host::ClearUserScript();
    return answer == IDOK ? devmode : std::vector<BYTE>();
}
