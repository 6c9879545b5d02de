// path_to_dc.cpp - a path object drawn into a memory device context.
#include "customnt/vqddigfx/path_to_dc.h"

#include "settings/base/global_memory.h"

#include <algorithm>

namespace {

POINT ScalePoint(const POINTFIX& point, const POINTFIX& origin, LONG scale)
{
    return POINT{ScalePathCoordinate(point.x, origin.x, scale), ScalePathCoordinate(point.y, origin.y, scale)};
}

// The whole bitmap selected into the DC, filled black.
BOOL FillBitmapBlack(HDC hdc)
{
    BITMAP bm = {};
    const HGDIOBJ hbm = GetCurrentObject(hdc, OBJ_BITMAP);
    if (hbm == nullptr || GetObjectW(hbm, sizeof bm, &bm) == 0)
        return FALSE;
    return PatBlt(hdc, 0, 0, bm.bmWidth, bm.bmHeight, BLACKNESS);
}

// The records of the path as GDI path calls; FALSE for a Bezier record of a wrong point count, or a record whose
// points cannot be had in a global block.
BOOL AddRecords(HDC hdc, PATHOBJ* ppo, LONG scale, const POINTFIX& origin)
{
    PATHOBJ_vEnumStart(ppo);
    PATHDATA pd;
    BOOL more = TRUE;
    while (more) {
        more = PATHOBJ_bEnum(ppo, &pd);
        ULONG first = 0;
        if ((pd.flags & PD_BEGINSUBPATH) != 0 && pd.count > 0) {
            const POINT start = ScalePoint(pd.pptfx[0], origin, scale);
            if (!MoveToEx(hdc, start.x, start.y, nullptr))
                return FALSE;
            first = 1;
        }
        // The record's points after its start, scaled.
        const ULONG count = pd.count > first ? pd.count - first : 0;
        if (count > ~SIZE_T{0} / sizeof(POINT))
            return FALSE;
        const LockedBlock block(count * sizeof(POINT));
        if (count > 0 && !block)
            return FALSE;
        POINT* points = block.as<POINT>();
        for (ULONG i = 0; i < count; ++i)
            points[i] = ScalePoint(pd.pptfx[first + i], origin, scale);
        if ((pd.flags & PD_BEZIERS) != 0) {
            if (count % 3 != 0)
                return FALSE;
            if (count > 0 && !PolyBezierTo(hdc, points, count))
                return FALSE;
        } else if (count > 0 && !PolylineTo(hdc, points, count)) {
            return FALSE;
        }
        if ((pd.flags & PD_CLOSEFIGURE) != 0 && !CloseFigure(hdc))
            return FALSE;
    }
    return TRUE;
}

} // namespace

LONG ScalePathCoordinate(FIX value, FIX origin, LONG scale)
{
    // The difference is taken in double, where it cannot overflow; far outside any bitmap a coordinate only has
    // to keep its side, so it is held within 2^27 pixels, where its 28.4 form still fits a LONG.
    constexpr double kFarthest = 134217727.0;
    const double real = std::clamp((static_cast<double>(value) - origin) / 16.0 * scale * 0.0001, -kFarthest, kFarthest);
    const LONG whole = static_cast<LONG>(real);
    double rest = real - whole;
    LONG fixed = whole * 16;
    for (LONG bit = 8; bit >= 1; bit /= 2) {
        const double weight = bit / 16.0;
        if (rest > weight) {
            fixed += bit;
            rest -= weight;
        }
    }
    return fixed >> 4;
}

BOOL DrawPathToDC(HDC hdc, PATHOBJ* ppo, LONG scale, POINTFIX origin)
{
    if (hdc == nullptr || ppo == nullptr || !FillBitmapBlack(hdc))
        return FALSE;
    const HGDIOBJ oldPen = SelectObject(hdc, GetStockObject(WHITE_PEN));
    const HGDIOBJ oldBrush = SelectObject(hdc, GetStockObject(WHITE_BRUSH));
    const int oldMode = SetPolyFillMode(hdc, WINDING);
    BOOL drawn = BeginPath(hdc) && AddRecords(hdc, ppo, scale, origin) && EndPath(hdc) && StrokeAndFillPath(hdc);
    if (!drawn)
        EndPath(hdc);   // an unfinished path is not left open in the DC
    SetPolyFillMode(hdc, oldMode);
    SelectObject(hdc, oldPen);
    SelectObject(hdc, oldBrush);
    return drawn;
}
