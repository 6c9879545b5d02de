// path.cpp - path objects: construction from GDI's point list, enumeration and bounds.
#include "host/engine/path.h"
#include "engine/registry.h"

#include <algorithm>

namespace platform::engine {
namespace {

// One registry for the process, created on first use and never destroyed; it maps each PATHOBJ
// address back to the PathObject that holds it.
AddressRegistry<PathObject>& Paths()
{
    static auto* registry = new AddressRegistry<PathObject>();
    return *registry;
}

// A record continues a figure: lines or curves, each starting where the previous one ended.
void AddRun(std::vector<PathObject::Record>& records, FLONG kind, const POINTFIX& p, bool beginsFigure)
{
    // A new record starts when the figure begins, when the path is empty, when the last record
    // closed its subpath, or when the segment kind changes. For example, a line after Béziers
    // opens a fresh record with flags 0.
    if (beginsFigure || records.empty() || (records.back().flags & PD_ENDSUBPATH) ||
        (records.back().flags & PD_BEZIERS) != kind) {
        records.push_back({kind, {}});
    }
    records.back().points.push_back(p);
}

} // namespace

PathObject::PathObject()
{
    // Registering the embedded m_po is what lets FindPath turn the PATHOBJ pointer a driver is
    // handed back into this object. The destructor removes it again.
    Paths().Add(&m_po, this);
}

PathObject::~PathObject()
{
    Paths().Remove(&m_po);
}

// Returns null for null arrays with a nonzero count, for a line or Bézier with no open figure, or
// for a Bézier not given as three points. A count of zero yields an empty path.
std::unique_ptr<PathObject> PathObject::FromPoints(const POINTFIX* points, const BYTE* types, ULONG count)
{
    if (count != 0 && (points == nullptr || types == nullptr))
        return nullptr;
    std::unique_ptr<PathObject> path(new PathObject());
    auto& records = path->m_records;
    // Room for a record a figure, and for each figure's points in its first record (all of them, where the
    // figure is of one kind): a figure's points are not gathered one reallocation after another.
    records.reserve(static_cast<size_t>(std::count_if(
        types, types + count, [](BYTE type) { return (type & ~PT_CLOSEFIGURE) == PT_MOVETO; })));
    // Goes false after a closed figure, so any later line or Bézier needs a new move first.
    bool inFigure = false;
    for (ULONG i = 0; i < count; ++i) {
        const BYTE type = types[i] & ~PT_CLOSEFIGURE;
        if (type == PT_MOVETO) {
            if (inFigure)
                records.back().flags |= PD_ENDSUBPATH;
            // The move point opens the figure's first record; its kind follows the segment after it.
            const FLONG kind = (i + 1 < count && (types[i + 1] & ~PT_CLOSEFIGURE) == PT_BEZIERTO) ? PD_BEZIERS : 0;
            ULONG end = i + 1;
            while (end < count && (types[end] & ~PT_CLOSEFIGURE) != PT_MOVETO)
                ++end;
            records.push_back({PD_BEGINSUBPATH | PD_RESETSTYLE | kind, {}});
            records.back().points.reserve(end - i);
            records.back().points.push_back(points[i]);
            inFigure = true;
        } else if (type == PT_LINETO && inFigure) {
            AddRun(records, 0, points[i], false);
        } else if (type == PT_BEZIERTO && inFigure) {
            // Each Bézier takes three points. i skips to the third, so the close-figure test below
            // reads that point's flag.
            if (i + 2 >= count || (types[i + 1] & ~PT_CLOSEFIGURE) != PT_BEZIERTO ||
                (types[i + 2] & ~PT_CLOSEFIGURE) != PT_BEZIERTO)
                return nullptr;
            for (int k = 0; k < 3; ++k)
                AddRun(records, PD_BEZIERS, points[i + k], false);
            i += 2;
        } else {
            return nullptr;   // a figure must begin with a move
        }
        if (inFigure && (types[i] & PT_CLOSEFIGURE)) {   // i is the last point this step took
            records.back().flags |= PD_ENDSUBPATH | PD_CLOSEFIGURE;
            inFigure = false;
        }
    }
    // A figure left open at the end still ends its subpath, so Finish and enumeration see it as
    // complete.
    if (inFigure)
        records.back().flags |= PD_ENDSUBPATH;
    path->Finish();
    return path;
}

std::unique_ptr<PathObject> PathObject::FromRectangles(const std::vector<RECTL>& rects)
{
    std::unique_ptr<PathObject> path(new PathObject());
    for (const RECTL& r : rects) {
        // Whole pixels to 28.4 fixed point; left 3 becomes 48.
        const FIX l = r.left * 16, t = r.top * 16, rt = r.right * 16, b = r.bottom * 16;
        path->m_records.push_back({PD_BEGINSUBPATH | PD_RESETSTYLE | PD_ENDSUBPATH | PD_CLOSEFIGURE,
                                   {{l, t}, {rt, t}, {rt, b}, {l, b}}});
    }
    path->Finish();
    return path;
}

std::unique_ptr<PathObject> PathObject::FromRecords(std::vector<Record> records)
{
    std::unique_ptr<PathObject> path(new PathObject());
    path->m_records = std::move(records);
    path->Finish();
    return path;
}

void PathObject::Finish()
{
    m_po.fl = 0;
    m_po.cCurves = 0;
    for (const Record& record : m_records) {
        // The move point starts the figure but is no segment. A Bézier record of 4 points counts
        // (4 - 1) / 3 = 1 curve, and a closed rectangle counts 3 lines plus 1 for the closing
        // line, 4 in all.
        const ULONG segments = static_cast<ULONG>(record.points.size()) - ((record.flags & PD_BEGINSUBPATH) ? 1 : 0);
        if (record.flags & PD_BEZIERS) {
            m_po.fl |= PO_BEZIERS;
            m_po.cCurves += segments / 3;
        } else {
            m_po.cCurves += segments;
        }
        if (record.flags & PD_CLOSEFIGURE)
            ++m_po.cCurves;
    }
    // PO_ALL_INTEGERS is set only when every point has zero in its four fraction bits.
    const bool integers = std::all_of(m_records.begin(), m_records.end(), [](const Record& r) {
        return std::all_of(r.points.begin(), r.points.end(),
                           [](const POINTFIX& p) { return (p.x & 15) == 0 && (p.y & 15) == 0; });
    });
    if (integers)
        m_po.fl |= PO_ALL_INTEGERS;
}

bool PathObject::Enumerate(PATHDATA* ppd)
{
    // Past the last record this reports an empty batch and false.
    if (m_next >= m_records.size()) {
        ppd->flags = 0;
        ppd->count = 0;
        ppd->pptfx = nullptr;
        return false;
    }
    Record& record = m_records[m_next++];
    ppd->flags = record.flags;
    ppd->count = static_cast<ULONG>(record.points.size());
    ppd->pptfx = record.points.data();
    // True while records remain, so the record just handed out is reported with false when it is
    // the last. pptfx points into this path's own storage.
    return m_next < m_records.size();
}

RECTFX PathObject::Bounds() const
{
    // An empty path bounds to all zeros. Bézier control points are included in the box.
    RECTFX bounds = {0, 0, 0, 0};
    bool first = true;
    for (const Record& record : m_records) {
        for (const POINTFIX& p : record.points) {
            if (first) {
                bounds = {p.x, p.y, p.x, p.y};
                first = false;
                continue;
            }
            bounds.xLeft = std::min(bounds.xLeft, p.x);
            bounds.yTop = std::min(bounds.yTop, p.y);
            bounds.xRight = std::max(bounds.xRight, p.x);
            bounds.yBottom = std::max(bounds.yBottom, p.y);
        }
    }
    return bounds;
}

PathObject* FindPath(const PATHOBJ* ppo)
{
    return Paths().Find(ppo);
}

} // namespace platform::engine

VOID APIENTRY PATHOBJ_vEnumStart(PATHOBJ* ppo)
{
    if (auto* path = platform::engine::FindPath(ppo))
        path->StartEnumeration();
}

BOOL APIENTRY PATHOBJ_bEnum(PATHOBJ* ppo, PATHDATA* ppd)
{
    auto* path = platform::engine::FindPath(ppo);
    // An unknown path or missing output fails with ERROR_INVALID_PARAMETER.
    if (path == nullptr || ppd == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return path->Enumerate(ppd);
}

VOID APIENTRY PATHOBJ_vGetBounds(PATHOBJ* ppo, PRECTFX prectfx)
{
    auto* path = platform::engine::FindPath(ppo);
    if (prectfx == nullptr)
        return;
    *prectfx = path != nullptr ? path->Bounds() : RECTFX{0, 0, 0, 0};
}

VOID APIENTRY EngDeletePath(PATHOBJ* ppo)
{
    auto* path = platform::engine::FindPath(ppo);
    // Only a path the driver owns is deleted here; any other path is left to whoever holds it.
    if (path != nullptr && path->ownedByDriver)
        delete path;
}
