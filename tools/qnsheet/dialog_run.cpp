// dialog_run.cpp - the user-ID and password dialogs on a headless sheet state.
#include "dialog_run.h"

#include "host/text.h"
#include "settings/devmode/driver_devmode.h"
#include "settings/strings/res_library.h"
#include "settings/strings/res_strings.h"
#include "ui/core/control_ids.h"
#include "ui/core/item_queries.h"
#include "ui/core/sheet_state.h"
#include "ui/pages/setup/user_id_dialog.h"

#include <cstring>
#include <memory>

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
    if (devmode == nullptr || cbDevmode != sizeof(DRIVER_DEVMODE) ||
        (dialog != kUserSettingsDialog && dialog != kConfidentialOutputDialog))
        return lines;
    auto dm = std::make_unique<DRIVER_DEVMODE>();
    std::memcpy(dm.get(), devmode, sizeof(DRIVER_DEVMODE));
    RES_MODULE_CELL* cell = OpenResModule();
    UI_STATE* state = nullptr;
    if (cell == nullptr || !BuildUiState(cell, &state, dm.get(), nullptr, printer) || state == nullptr) {
        CloseResModule(cell);
        return lines;
    }
    InitResStrings();
    BindItemValues(state);
    state->MayEdit = 1;
    state->UserDialogMode = dialog == kConfidentialOutputDialog ? 1 : 0;
    const INT_PTR result = DialogBoxParamW(cell->hModule, MAKEINTRESOURCEW(dialog), nullptr, UserIdDlgProc,
                                           reinterpret_cast<LPARAM>(state));
    lines.push_back(std::string("dialog ") + std::to_string(dialog) + " ended with " +
                    (result == IDOK ? "OK" : result == IDCANCEL ? "Cancel" : std::to_string(result)));
    WCHAR plain[kPasswordFieldUnits + 1] = {};
    UnscramblePassword(&state->ScrambledPassword, plain);
    lines.push_back("user ID: \"" + Field(&state->UserId) + "\"");
    lines.push_back("password: \"" + host::ToUtf8(plain) + "\" (kept scrambled)");
    lines.push_back("hide the password: " + std::to_string(WORD{ state->UnDisplayPassword_Check.wCurrent }));
    BindItemValues(nullptr);
    FreeUiState(&state);
    TermResStrings();
    CloseResModule(cell);
    return lines;
}
