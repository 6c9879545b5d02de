#pragma once
// version_bitmaps.h - the ids of the version page's logo in the resource library: the page names them, the
// library draws a bitmap under each.

#include "win/windef.h"

// The version page's logo: drawn mask first with SRCPAINT, then the picture with SRCAND. The mask is white where
// the logo is opaque and black elsewhere, the picture white where the logo is clear, so that the page shows
// through the clear parts.
constexpr UINT kBmpVersionLogo = 12000;
constexpr UINT kBmpVersionLogoMask = 12001;
