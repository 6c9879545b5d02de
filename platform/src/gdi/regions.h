#pragma once
// regions.h - region objects (CreateRectRgn, CreateRectRgnIndirect, CreatePolygonRgn, CombineRgn) and the clip
// region of a device context (SelectClipRgn, IntersectClipRect, ExcludeClipRect, GetClipBox, and SelectClipPath's
// region).

#include <optional>
#include <vector>
#include "gdi/device_context.h"

namespace platform {

// NULLREGION, SIMPLEREGION or COMPLEXREGION for a canonical region.
int RegionComplexity(const std::vector<RECTL>& rects);

// Makes the region (on the DC's surface; none: no clip region) the DC's clip region, and answers the complexity
// of what drawing may reach: the region within a window DC's visible part.
int SetClipRegion(DeviceContext& dc, std::optional<std::vector<RECTL>> region);

// Combines the DC's clip region with a region on its surface as RGN_mode does (with no clip region yet, the
// DC's whole surface stands in for it), and answers the new clip's complexity; ERROR for an unknown mode.
int CombineClip(DeviceContext& dc, const std::vector<RECTL>& region, int mode);

} // namespace platform
