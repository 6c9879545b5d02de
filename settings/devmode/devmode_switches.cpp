// devmode_switches.cpp - the finishing switches both modules read from the devmode.
#include "settings/devmode/devmode_switches.h"

bool IsDuplexOn(const DEVMODE_ENV_EXTRA& env)
{
    // Booklet checks play no part here: a booklet without Duplex_Check or POD_Duplex_Check gives
    // false.
    return (env.Layout_Check2 == 1 && env.Duplex_Check == 1) || (env.POD_Check == 1 && env.POD_Duplex_Check == 1);
}

// Unlike IsDuplexOn, a booklet counts here; ComputeMarginFitZoom uses this result to choose
// between fMargin and bMargin.
bool PrintsBothSides(const DEVMODE_ENV_EXTRA& env)
{
    const bool layoutPath = env.Layout_Check2 == 1 &&
                            (env.Duplex_Check == 1 || env.Booklet_Check == 1 || env.EngBooklet_Check == 1);
    const bool podPath = env.POD_Check == 1 && (env.POD_Duplex_Check == 1 || env.POD_Booklet_Check == 1);
    return layoutPath || podPath;
}
