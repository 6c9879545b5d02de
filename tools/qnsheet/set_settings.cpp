// set_settings.cpp - qnsheet's --set settings, made and read back as the sheet would have them.
#include "set_settings.h"
#include "built_state.h"
#include "setting_text.h"

#include "ui/core/rules/item_queries.h"

namespace {

// "--set 9999=1: no setting has the control id 9999", for the first --set of the control.
std::string UnknownControlText(WORD control, const std::vector<std::pair<WORD, WORD>>& changes)
{
    WORD value = 0;
    for (const auto& change : changes)
        if (change.first == control) {
            value = change.second;
            break;
        }
    return "--set " + std::to_string(control) + "=" + std::to_string(value) + ": no setting has the control id " +
           std::to_string(control) + " (qnsheet --options lists the list settings by their ids)";
}

} // namespace

std::vector<BYTE> DevmodeWithSettings(HANDLE printer, const std::vector<BYTE>& devmode,
                                      const std::vector<std::pair<WORD, WORD>>& changes, std::string& fault)
{
    const auto* dm = reinterpret_cast<const DEVMODEW*>(devmode.data());
    std::vector<BYTE> written;
    {
        BuiltSheetState built(printer, dm, static_cast<DWORD>(devmode.size()), changes);
        if (!built) {
            fault = "--set needs the QN-804C driver's devmode";
            return {};
        }
        if (!built.unknownControls().empty()) {
            fault = UnknownControlText(built.unknownControls().front(), changes);
            return {};
        }
        written = built.WrittenDevmode();
    }
    // Only one state binds the item table at a time: the one read back is built once the first is gone.
    const BuiltSheetState readBack(printer, reinterpret_cast<const DEVMODEW*>(written.data()),
                                   static_cast<DWORD>(written.size()));
    for (const auto& [control, value] : changes) {
        const WORD kept = GetItemValue(control);
        if (readBack && kept == value)
            continue;
        const std::string set = "--set " + std::to_string(control) + "=" + std::to_string(value);
        const std::string setting = std::to_string(control) + " " + Label(control);
        // The optional units live in the printer-wide devmode, which only the device sheet writes.
        fault = IsOnDeviceOptionsPage(control)
                    ? set + " does not reach the devmode: " + setting +
                          " is a setting of the device sheet, which a document's devmode does not keep (qnsheet "
                          "--device with a script sets it)"
                    : set + " does not reach the devmode: the sheet's OK writes " + setting + " as " +
                          ValueText(control, kept) + ", which another setting decides (--change " +
                          std::to_string(control) + "=" + std::to_string(value) + " makes the change as the page does)";
        return {};
    }
    return written;
}

std::string RefusedSettingFault(HANDLE printer, const std::vector<BYTE>& devmode,
                                const std::vector<std::pair<WORD, WORD>>& changes)
{
    if (changes.empty())
        return {};
    const BuiltSheetState built(printer, reinterpret_cast<const DEVMODEW*>(devmode.data()),
                                static_cast<DWORD>(devmode.size()), changes);
    if (!built)
        return {};
    if (!built.unknownControls().empty())
        return UnknownControlText(built.unknownControls().front(), changes);
    for (const auto& [control, value] : changes) {
        SHORT minimum = 0;
        SHORT maximum = 0;
        if (!SettingRange(control, &minimum, &maximum))
            continue;
        if (const std::string fault = OutOfRangeText(control, value, minimum, maximum); !fault.empty())
            return "--set " + std::to_string(control) + "=" + ValueText(control, value) + ": " + fault;
    }
    return {};
}
