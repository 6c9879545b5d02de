// regions.cpp - rectangle regions, their combination, and the clip regions of device contexts.
#include "gdi/regions.h"
#include "host/engine/flatten.h"
#include "host/engine/polygon_fill.h"
#include "host/engine/regions.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace platform {
namespace {

HRGN AddRegion(std::vector<RECTL> rects)
{
    auto region = std::make_shared<GdiRegion>();
    region->rects = std::move(rects);
    return reinterpret_cast<HRGN>(AddGdiObject(std::move(region)));
}

// The rectangle with its corners in order, as one canonical region (none when it is empty).
std::vector<RECTL> RectRegion(LONG x1, LONG y1, LONG x2, LONG y2)
{
    // The rectangle's corners are put in order first, so CreateRectRgn(10, 5, 0, 0) makes the same
    // region as (0, 0, 10, 5), which is {0, 0, 10, 5}. A rectangle with no width or no height then
    // normalises to an empty region.
    const RECTL r = {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    return engine::NormaliseRegion({r});
}

// RGN_COPY is left out because each caller deals with it before asking for an operation. Any other
// unknown mode gives false, and the caller then reports ERROR_INVALID_PARAMETER.
bool OpOf(int mode, engine::RegionOp& op)
{
    switch (mode) {
    case RGN_AND: op = engine::RegionOp::And; return true;
    case RGN_OR: op = engine::RegionOp::Or; return true;
    case RGN_XOR: op = engine::RegionOp::Xor; return true;
    case RGN_DIFF: op = engine::RegionOp::Diff; return true;
    default: return false;
    }
}

// The answer is null when the handle is not a known region, and every caller treats that as
// ERROR_INVALID_HANDLE.
std::shared_ptr<GdiRegion> FindRegion(HRGN hrgn)
{
    return FindGdiObjectOf<GdiRegion>(hrgn, GdiObjectKind::Region);
}

// The region moved by the origin, forwards (sign 1) or back (-1); a region reaching further than any device
// stops at kDeviceLimit rather than overflowing.
std::vector<RECTL> Offset(std::vector<RECTL> rects, POINT origin, int sign)
{
    // The sum is worked out in 64 bits and then pinned to ±kDeviceLimit. For example, with
    // origin.x = 20 and sign -1, a left edge of 25 becomes 5.
    const auto moved = [](LONG v, LONG by) {
        return static_cast<LONG>(std::clamp<int64_t>(int64_t{v} + by, -kDeviceLimit, kDeviceLimit));
    };
    for (RECTL& r : rects) {
        r = {moved(r.left, sign * origin.x), moved(r.top, sign * origin.y), moved(r.right, sign * origin.x),
             moved(r.bottom, sign * origin.y)};
    }
    return rects;
}

// A clip rectangle in logical coordinates, as the device rectangle it stands for.
std::vector<RECTL> ClipRectangle(const DeviceContext& dc, int left, int top, int right, int bottom)
{
    // The logical corners are ordered before they are mapped, so a rectangle given right to left
    // clips the same area as one given left to right.
    const RECTL r = ToDeviceRect(dc.attrs, std::min(left, right), std::min(top, bottom), std::max(left, right),
                                 std::max(top, bottom));
    return engine::NormaliseRegion({r});
}

} // namespace

int RegionComplexity(const std::vector<RECTL>& rects)
{
    // The count is only meaningful for a canonical region. A region that normalised into a single
    // rectangle counts as SIMPLEREGION even if it was built from several.
    return rects.empty() ? NULLREGION : rects.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

int SetClipRegion(DeviceContext& dc, std::optional<std::vector<RECTL>> region)
{
    DcAttributes& a = dc.attrs;
    a.clipRegion = std::move(region);
    // draw.clip is what drawing is actually limited by. When both the DC's own clip and a window's
    // visible part exist, it is their intersection; otherwise it is whichever one exists.
    if (a.clipRegion && a.visible)
        a.draw.clip = engine::CombineRegions(*a.clipRegion, *a.visible, engine::RegionOp::And);
    else
        a.draw.clip = a.clipRegion ? a.clipRegion : a.visible;
    // With neither a clip nor a visible part, draw.clip stays empty, meaning drawing is unclipped.
    // That case is reported as SIMPLEREGION, because the whole surface is one rectangle.
    return a.draw.clip ? RegionComplexity(*a.draw.clip) : SIMPLEREGION;
}

int CombineClip(DeviceContext& dc, const std::vector<RECTL>& region, int mode)
{
    // A copy replaces the clip outright. It is normalised so that its complexity is counted
    // correctly.
    if (mode == RGN_COPY)
        return SetClipRegion(dc, engine::NormaliseRegion(region));
    engine::RegionOp op;
    if (!OpOf(mode, op)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return ERROR;
    }
    const auto& own = dc.attrs.clipRegion;
    // Only the DC's own clip is combined here; the visible part is applied afterwards in
    // SetClipRegion. On a DC with no clip yet, ExcludeClipRect therefore leaves the extent minus
    // the rectangle.
    return SetClipRegion(dc, engine::CombineRegions(own ? *own : std::vector<RECTL>{dc.Extent()}, region, op));
}

} // namespace platform

using platform::GdiRegion;

HRGN WINAPI CreateRectRgn(int x1, int y1, int x2, int y2)
{
    return platform::AddRegion(platform::RectRegion(x1, y1, x2, y2));
}

HRGN WINAPI CreateRectRgnIndirect(const RECT* lprect)
{
    if (lprect == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return CreateRectRgn(lprect->left, lprect->top, lprect->right, lprect->bottom);
}

HRGN WINAPI CreatePolygonRgn(const POINT* pptl, int cPoint, int iMode)
{
    // A count of zero is accepted and yields an empty region. A negative count, or a fill mode
    // other than ALTERNATE or WINDING, is refused.
    if (pptl == nullptr || cPoint < 0 || (iMode != ALTERNATE && iMode != WINDING)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // Corners are filled as 28.4 values: one beyond the device's reach would not fit a LONG sixteen times over.
    for (int i = 0; i < cPoint; ++i) {
        if (std::abs(int64_t{pptl[i].x}) >= platform::kDeviceLimit ||
            std::abs(int64_t{pptl[i].y}) >= platform::kDeviceLimit) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return nullptr;
        }
    }
    // The pixels the closed polygon would fill by the mode; fewer than three corners enclose none.
    platform::engine::Figure figure;
    figure.closed = true;
    LONG left = 0, top = 0, right = 0, bottom = 0;
    for (int i = 0; i < cPoint; ++i) {
        // Scaling by 16 turns the pixel corners into 28.4 fixed-point values for the filler.
        figure.points.push_back({pptl[i].x * 16, pptl[i].y * 16});
        // The bounding box of the corners, tracked here, is the area the filler is limited to.
        left = i == 0 ? pptl[i].x : std::min(left, pptl[i].x);
        top = i == 0 ? pptl[i].y : std::min(top, pptl[i].y);
        right = i == 0 ? pptl[i].x : std::max(right, pptl[i].x);
        bottom = i == 0 ? pptl[i].y : std::max(bottom, pptl[i].y);
    }
    std::vector<RECTL> rows;
    if (cPoint >= 3) {
        const auto rule = iMode == WINDING ? platform::engine::FillRule::Winding
                                           : platform::engine::FillRule::Alternate;
        // The filler calls back once for each filled span, on row y from l to r. Each span becomes
        // a rectangle one pixel tall, and normalising merges those rows into the canonical form.
        platform::engine::FillFigures({figure}, rule, {{left, top, right, bottom}},
                                      [&](LONG y, LONG l, LONG r) { rows.push_back({l, y, r, y + 1}); });
    }
    return platform::AddRegion(platform::engine::NormaliseRegion(rows));
}

int WINAPI CombineRgn(HRGN hrgnDst, HRGN hrgnSrc1, HRGN hrgnSrc2, int iMode)
{
    const auto dest = platform::FindRegion(hrgnDst);
    const auto first = platform::FindRegion(hrgnSrc1);
    // For RGN_COPY the second source is never looked up, so a null hrgnSrc2 does not make the call
    // fail.
    const auto second = iMode == RGN_COPY ? first : platform::FindRegion(hrgnSrc2);
    if (dest == nullptr || first == nullptr || second == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return ERROR;
    }
    if (iMode == RGN_COPY) {
        dest->rects = first->rects;
        return platform::RegionComplexity(dest->rects);
    }
    platform::engine::RegionOp op;
    if (!platform::OpOf(iMode, op)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return ERROR;
    }
    // The combination is computed in full before it replaces the destination's rectangles, so the
    // destination may also be one of the sources.
    dest->rects = platform::engine::CombineRegions(first->rects, second->rects, op);
    return platform::RegionComplexity(dest->rects);
}

int WINAPI SelectClipRgn(HDC hdc, HRGN hrgn)
{
    const auto dc = platform::DcOrFail(hdc);
    if (dc == nullptr)
        return ERROR;
    if (hrgn == nullptr) {   // no clip region: the whole device, or a window's visible part
        // This clears only the DC's own clip; a window DC's visible part still limits drawing.
        platform::SetClipRegion(*dc, std::nullopt);
        return SIMPLEREGION;
    }
    const auto region = platform::FindRegion(hrgn);
    if (region == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return ERROR;
    }
    // The region is in device coordinates, which start at a window DC's origin on its surface.
    return platform::CombineClip(*dc, platform::Offset(region->rects, dc->attrs.dcOrigin, 1), RGN_COPY);
}

int WINAPI IntersectClipRect(HDC hdc, int left, int top, int right, int bottom)
{
    const auto dc = platform::DcOrFail(hdc);
    if (dc == nullptr)
        return ERROR;
    return platform::CombineClip(*dc, platform::ClipRectangle(*dc, left, top, right, bottom), RGN_AND);
}

int WINAPI ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom)
{
    const auto dc = platform::DcOrFail(hdc);
    if (dc == nullptr)
        return ERROR;
    return platform::CombineClip(*dc, platform::ClipRectangle(*dc, left, top, right, bottom), RGN_DIFF);
}

int WINAPI GetClipRgn(HDC hdc, HRGN hrgn)
{
    const auto dc = platform::DcOrFail(hdc);
    if (dc == nullptr)
        return -1;
    const auto region = platform::FindRegion(hrgn);
    if (region == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return -1;
    }
    // The region is the copy's, in device coordinates as SelectClipRgn takes it back; a DC without a clip
    // region of its own leaves it as it was.
    const auto& clip = dc->attrs.clipRegion;
    // Zero means the DC has no clip region of its own. The caller's region keeps its old
    // rectangles in that case.
    if (!clip)
        return 0;
    // The DC origin is taken back off here because SelectClipRgn adds it. With an origin of (20,
    // 30), a clip edge at x = 25 comes out as 5.
    region->rects = platform::Offset(*clip, dc->attrs.dcOrigin, -1);
    return 1;
}

int WINAPI GetClipBox(HDC hdc, LPRECT lprect)
{
    const auto dc = platform::DcOrFail(hdc);
    if (dc == nullptr)
        return ERROR;
    if (lprect == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return ERROR;
    }
    using platform::engine::RegionOp;
    // The clip is cut to the DC's extent, so the box never reaches past the page or surface.
    // Without a clip, the extent alone is normalised, which makes an empty extent give NULLREGION.
    const std::vector<RECTL> device = {dc->Extent()};
    const auto& clip = dc->attrs.draw.clip;
    const std::vector<RECTL> visible = clip ? platform::engine::CombineRegions(*clip, device, RegionOp::And)
                                            : platform::engine::NormaliseRegion(device);
    if (visible.empty()) {
        *lprect = {0, 0, 0, 0};
        return NULLREGION;
    }
    // The answer is the bounding box of what remains, even when the region is complex.
    const RECTL box = platform::engine::RegionBounds(visible);
    // Back into logical coordinates: the offsets of the origins undone.
    const int64_t dx = int64_t{dc->attrs.dcOrigin.x} + dc->attrs.viewportOrg.x - dc->attrs.windowOrg.x;
    const int64_t dy = int64_t{dc->attrs.dcOrigin.y} + dc->attrs.viewportOrg.y - dc->attrs.windowOrg.y;
    // The device box minus the offsets can fall outside a LONG, so each edge is pinned to the
    // 32-bit range. For example, with dcOrigin.x 10, viewportOrg.x 5 and windowOrg.x 0, device x =
    // 15 comes back as logical 0.
    const auto logical = [](int64_t v) {
        return static_cast<LONG>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
    };
    *lprect = {logical(box.left - dx), logical(box.top - dy), logical(box.right - dx), logical(box.bottom - dy)};
    return platform::RegionComplexity(visible);
}
