// dialog_run.cpp - the user-ID and password dialogs and the custom paper size dialog on a headless sheet state.
#include "dialog_run.h"
#include "built_state.h"

#include "host/text.h"
#include "settings/paper/custom_size_units.h"
#include "settings/params/custom_size_state.h"
#include "ui/core/control_ids.h"
#include "ui/pages/setup/custom_size_dialog.h"
#include "ui/pages/setup/user_id_dialog.h"

#include <cstdio>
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

std::string Ended(INT_PTR result)
{
    return result == IDOK ? "OK" : result == IDCANCEL ? "Cancel" : std::to_string(result);
}

// Opened for the original size as the setup page opens it; the size chosen and the ten sizes as they are left.
std::vector<std::string> RunCustomSizeDialog(const BuiltSheetState& built)
{
    std::vector<std::string> lines;
    UI_STATE* state = built.state();
    WORD paper = 0;
    const INT_PTR result = OpenCustomSizeDialog(nullptr, built.module(), &state, kIdOriginalSize, &paper);
    lines.push_back("dialog 2200 ended with " + Ended(result));
    char text[160];
    if (result == IDOK) {
        std::snprintf(text, sizeof text, "original size: paper 0x%03X, custom size %u, %u x %u (0.1 mm), unit %u",
                      paper, state->lpUDPaperType != nullptr ? state->lpUDPaperType->wCurrent : 0u,
                      WORD{ state->UDPaperWidth.wCurrent }, WORD{ state->UDPaperLength.wCurrent },
                      state->lpUDPaperUnit != nullptr ? state->lpUDPaperUnit->wCurrent : 0u);
        lines.push_back(text);
    }
    for (UINT i = 0; i < kCustomSizeCount; ++i) {
        WCHAR name[17] = {};
        GetCustomSizeName(state, i, name);
        const WORD unit = GetCustomSizeUnit(state, i);
        const auto width = static_cast<DWORD>(GetCustomSizeValue(state, i, kCustomSizeWidthKey, nullptr));
        const auto length = static_cast<DWORD>(GetCustomSizeValue(state, i, kCustomSizeLengthKey, nullptr));
        std::snprintf(text, sizeof text, "custom size %u: \"%s\" %lu x %lu thousandths of an inch, shown in %s", i + 1,
                      host::ToUtf8(name).c_str(), static_cast<unsigned long>(width),
                      static_cast<unsigned long>(length), unit == kCustomSizeUnitMm ? "mm" : "inches");
        lines.push_back(text);
    }
    return lines;
}

} // namespace

std::vector<std::string> RunSettingsDialog(HANDLE printer, const DEVMODEW* devmode, DWORD cbDevmode, WORD dialog)
{
    std::vector<std::string> lines;
    if (dialog != kUserSettingsDialog && dialog != kConfidentialOutputDialog && dialog != kCustomSizeDialog)
        return lines;
    const BuiltSheetState built(printer, devmode, cbDevmode);
    if (!built)
        return lines;
    UI_STATE* state = built.state();
    state->MayEdit = 1;
    if (dialog == kCustomSizeDialog)
        return RunCustomSizeDialog(built);
    state->UserDialogMode = dialog == kConfidentialOutputDialog ? 1 : 0;
    const INT_PTR result = DialogBoxParamW(built.module(), MAKEINTRESOURCEW(dialog), nullptr, UserIdDlgProc,
                                           reinterpret_cast<LPARAM>(state));
    lines.push_back(std::string("dialog ") + std::to_string(dialog) + " ended with " + Ended(result));
    WCHAR plain[kPasswordFieldUnits + 1] = {};
    UnscramblePassword(&state->ScrambledPassword, plain);
    lines.push_back("user ID: \"" + Field(&state->UserId) + "\"");
    lines.push_back("password: \"" + host::ToUtf8(plain) + "\" (kept scrambled)");
    lines.push_back("hide the password: " + std::to_string(WORD{ state->UnDisplayPassword_Check.wCurrent }));
    return lines;
}
