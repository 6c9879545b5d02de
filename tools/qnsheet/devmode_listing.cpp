// devmode_listing.cpp - the driver's part of a devmode, field by field.
#include "devmode_listing.h"

#include "host/text.h"
#include "settings/devmode/devmode_identity.h"
#include "settings/devmode/driver_devmode.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

template <typename T>
void Line(std::ostream& out, const char* name, T value)
{
    out << name << " = " << static_cast<long>(value) << "\n";
}

// The scrambled password as the devmode holds it, in hexadecimal units: it is never shown in clear.
std::string ScrambledUnits(const DEVMODE_ENV_EXTRA& env)
{
    WCHAR units[11] = {};
    std::memcpy(units, env.ScrambledPassword, sizeof units);
    std::string text;
    for (const WCHAR unit : units) {
        if (unit == 0)
            break;
        char hex[8];
        std::snprintf(hex, sizeof hex, "%s%04X", text.empty() ? "" : " ", static_cast<unsigned>(unit));
        text += hex;
    }
    return text.empty() ? "(none)" : text;
}

} // namespace

void WriteDriverFields(std::ostream& out, const DEVMODEW* dm)
{
    if (dm == nullptr || !IsOwnDevmode(dm))
        return;
    const auto& driver = *reinterpret_cast<const DRIVER_DEVMODE*>(dm);
    const PRIVATE_DEVMODE& p = driver.dmPrivate;
    const DEVMODE_ENV_EXTRA& env = p.env;
    Line(out, "lpOutputPaper", p.lpOutputPaper);
    Line(out, "ZoomCheck", p.ZoomCheck);
    Line(out, "Zoom", p.Zoom);
    Line(out, "Layout_Check", p.Layout_Check);
    Line(out, "lpLayout", p.lpLayout);
    Line(out, "lpOrder", p.lpOrder);
    Line(out, "lpBorder", p.lpBorder);
    Line(out, "lpMediaSource", env.lpMediaSource);
    Line(out, "lpMediaType", env.lpMediaType);
    Line(out, "lpOIPaperTray", env.lpOIPaperTray);
    Line(out, "lpOhpIntlvType", env.lpOhpIntlvType);
    Line(out, "Layout_Check2", env.Layout_Check2);
    Line(out, "Nup_Check", env.Nup_Check);
    Line(out, "lpBorder2", env.lpBorder2);
    Line(out, "Duplex_Check", env.Duplex_Check);
    Line(out, "lpDuplex", env.lpDuplex);
    Line(out, "Staple_Check", env.Staple_Check);
    Line(out, "lpStaple", env.lpStaple);
    Line(out, "Punch_Check", env.Punch_Check);
    Line(out, "lpPunch", env.lpPunch);
    Line(out, "BindMargin_Check", env.BindMargin_Check);
    Line(out, "lpBindMargin", env.lpBindMargin);
    Line(out, "fMargin", env.fMargin);
    Line(out, "bMargin", env.bMargin);
    Line(out, "lpMarginMode", env.lpMarginMode);
    Line(out, "lpOutputTray", env.lpOutputTray);
    Line(out, "lpOutputOrder", env.lpOutputOrder);
    Line(out, "Sort_Check", env.Sort_Check);
    Line(out, "Collate_Check", env.Collate_Check);
    Line(out, "PaperLess_Check", env.PaperLess_Check);
    Line(out, "Password_Check", env.Password_Check);
    out << "ScrambledPassword = " << ScrambledUnits(env) << "\n";
    Line(out, "lpUDPaperType", env.lpUDPaperType);
    Line(out, "UDPaperWidth", env.UDPaperWidth);
    Line(out, "UDPaperLength", env.UDPaperLength);
    Line(out, "lpUDMediaType", env.lpUDMediaType);
    Line(out, "lpOutputMethod", env.lpOutputMethod);
}
