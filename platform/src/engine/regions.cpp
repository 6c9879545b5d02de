// regions.cpp - boolean operations on rectangle regions, band by band.
#include "host/engine/regions.h"

#include <algorithm>
#include <utility>

namespace platform::engine {
namespace {

using Span = std::pair<LONG, LONG>;   // [first, second)

// The merged spans of the rectangles that cover a band, sorted by their left ends: overlapping and touching
// spans become one.
void MergeSpans(std::vector<Span>& spans)
{
    std::sort(spans.begin(), spans.end());
    size_t kept = 0;
    for (const Span& span : spans) {
        if (kept != 0 && span.first <= spans[kept - 1].second)
            spans[kept - 1].second = std::max(spans[kept - 1].second, span.second);
        else
            spans[kept++] = span;
    }
    spans.resize(kept);
}

bool Apply(RegionOp op, bool inA, bool inB)
{
    switch (op) {
    case RegionOp::And: return inA && inB;
    case RegionOp::Or: return inA || inB;
    case RegionOp::Xor: return inA != inB;
    case RegionOp::Diff: return inA && !inB;
    }
    return false;
}

// Whether the merged spans cover x, for x that only grow from call to call: the spans before x are passed once.
class SpanCursor {
public:
    explicit SpanCursor(const std::vector<Span>& spans) : m_spans(spans) {}

    bool Covers(LONG x)
    {
        while (m_next < m_spans.size() && m_spans[m_next].second <= x)
            ++m_next;
        return m_next < m_spans.size() && m_spans[m_next].first <= x;
    }

private:
    const std::vector<Span>& m_spans;
    size_t m_next = 0;
};

// The spans of a op b: each piece between two consecutive span ends is in or out as a whole.
void CombineSpans(const std::vector<Span>& a, const std::vector<Span>& b, RegionOp op, std::vector<LONG>& ends,
                  std::vector<Span>& out)
{
    ends.clear();
    for (const auto* spans : {&a, &b})
        for (const Span& span : *spans) {
            ends.push_back(span.first);
            ends.push_back(span.second);
        }
    std::sort(ends.begin(), ends.end());
    ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
    out.clear();
    SpanCursor inA(a), inB(b);
    for (size_t i = 0; i + 1 < ends.size(); ++i) {
        if (!Apply(op, inA.Covers(ends[i]), inB.Covers(ends[i])))
            continue;
        if (!out.empty() && out.back().second == ends[i])
            out.back().second = ends[i + 1];
        else
            out.emplace_back(ends[i], ends[i + 1]);
    }
}

// The rectangles of one operand that cover the band being swept. The bands are cut at every top and bottom, so
// a rectangle that starts at or above a band's top and ends below it covers the whole band.
class BandSweep {
public:
    explicit BandSweep(const std::vector<RECTL>& rects)
    {
        for (const RECTL& r : rects)
            if (!IsEmptyRect(r))
                m_byTop.push_back(&r);
        std::sort(m_byTop.begin(), m_byTop.end(), [](const RECTL* x, const RECTL* y) { return x->top < y->top; });
    }

    // The merged spans of the band [top, ...); tops only grow from call to call.
    void SpansAt(LONG top, std::vector<Span>& spans)
    {
        m_active.erase(std::remove_if(m_active.begin(), m_active.end(), [&](const RECTL* r) { return r->bottom <= top; }),
                       m_active.end());
        for (; m_next < m_byTop.size() && m_byTop[m_next]->top <= top; ++m_next)
            if (m_byTop[m_next]->bottom > top)
                m_active.push_back(m_byTop[m_next]);
        spans.clear();
        for (const RECTL* r : m_active)
            spans.emplace_back(r->left, r->right);
        MergeSpans(spans);
    }

private:
    std::vector<const RECTL*> m_byTop;
    std::vector<const RECTL*> m_active;
    size_t m_next = 0;
};

} // namespace

bool IsEmptyRect(const RECTL& r)
{
    return r.right <= r.left || r.bottom <= r.top;
}

RECTL IntersectRects(const RECTL& a, const RECTL& b)
{
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

// The plane is cut into bands at every top and bottom of either region; in each band the spans of both
// combine, and a band equal to the one above it is joined to it.
std::vector<RECTL> CombineRegions(const std::vector<RECTL>& a, const std::vector<RECTL>& b, RegionOp op)
{
    std::vector<LONG> edges;
    for (const auto* rects : {&a, &b})
        for (const RECTL& r : *rects)
            if (!IsEmptyRect(r)) {
                edges.push_back(r.top);
                edges.push_back(r.bottom);
            }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

    std::vector<RECTL> out;
    BandSweep sweepA(a), sweepB(b);
    std::vector<Span> spansA, spansB, spans, previous;
    std::vector<LONG> ends;
    size_t previousStart = 0;
    for (size_t band = 0; band + 1 < edges.size(); ++band) {
        const LONG top = edges[band];
        const LONG bottom = edges[band + 1];
        sweepA.SpansAt(top, spansA);
        sweepB.SpansAt(top, spansB);
        CombineSpans(spansA, spansB, op, ends, spans);
        if (!out.empty() && !spans.empty() && spans == previous && out.back().bottom == top) {
            for (size_t i = previousStart; i < out.size(); ++i)
                out[i].bottom = bottom;
            continue;
        }
        previousStart = out.size();
        for (const Span& span : spans)
            out.push_back({span.first, top, span.second, bottom});
        previous.swap(spans);
    }
    return out;
}

std::vector<RECTL> NormaliseRegion(const std::vector<RECTL>& rects)
{
    return CombineRegions(rects, {}, RegionOp::Or);
}

RECTL RegionBounds(const std::vector<RECTL>& rects)
{
    RECTL bounds = {0, 0, 0, 0};
    bool first = true;
    for (const RECTL& r : rects) {
        if (IsEmptyRect(r))
            continue;
        bounds = first ? r
                       : RECTL{std::min(bounds.left, r.left), std::min(bounds.top, r.top),
                               std::max(bounds.right, r.right), std::max(bounds.bottom, r.bottom)};
        first = false;
    }
    return bounds;
}

} // namespace platform::engine
