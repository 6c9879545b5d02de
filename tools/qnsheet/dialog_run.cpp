// dialog_run.cpp - the user-ID and password dialogs on a headless sheet state.
#include "dialog_run.h"
#include "built_state.h"

#include "host/text.h"
#include "ui/core/control_ids.h"
#include "ui/pages/setup/user_id_dialog.h"

#include <cstring>

namespace {

// A text field of the packed state, copied out.
template <size_t N>
std::string Field(const WCHAR (*field)[N])
{
    WCHAR text[N + 1] = {};
    std::memcpy(text, field, sizeof *field);
    return host::ToUtf8(text);
}

} // namespace

std::vector<std::string> RunSettingsDialog(HANDLE printer, const DEVMODEW* devmode, DWORD cbDevmode, WORD dialog)
{
    std::vector<std::string> lines;
    if (dialog != kUserSettingsDialog && dialog != kConfidentialOutputDialog)
        return lines;
    const BuiltSheetState built(printer, devmode, cbDevmode);
    if (!built)
        return lines;
    UI_STATE* state = built.state();
    state->MayEdit = 1;
    state->UserDialogMode = dialog == kConfidentialOutputDialog ? 1 : 0;
    const INT_PTR result = DialogBoxParamW(built.module(), MAKEINTRESOURCEW(dialog), nullptr, UserIdDlgProc,
                                           reinterpret_cast<LPARAM>(state));
    lines.push_back(std::string("dialog ") + std::to_string(dialog) + " ended with " +
                    (result == IDOK ? "OK" : result == IDCANCEL ? "Cancel" : std::to_string(result)));
    WCHAR plain[kPasswordFieldUnits + 1] = {};
    UnscramblePassword(&state->ScrambledPassword, plain);
    lines.push_back("user ID: \"" + Field(&state->UserId) + "\"");
    lines.push_back("password: \"" + host::ToUtf8(plain) + "\" (kept scrambled)");
    lines.push_back("hide the password: " + std::to_string(WORD{ state->UnDisplayPassword_Check.wCurrent }));
    return lines;
}
