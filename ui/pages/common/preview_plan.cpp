// preview_plan.cpp - the blits of the preview pictures, from their state records. Every byte of a state record
// may come from a devmode or a saved file, so each one that picks a bitmap is checked against its table first:
// a value outside it picks nothing.
#include "ui/pages/common/preview_plan.h"

#include "settings/paper/paper_ids.h"
#include "settings/paper/paper_queries.h"
#include "settings/params/custom_size_state.h"
#include "settings/strings/res_strings.h"
#include "settings/strings/string_ids.h"
#include "ui/core/control_ids.h"

#include <iterator>

namespace {

// The layout codes of the paper view: one original, two originals a sheet and the N-up codes of either.
constexpr BYTE kTwoOriginals = 8;
// Layout codes 1 to 5 are the N-up codes of one original, and 9 to 13 those of two. The border
// tables are indexed from the first code of each range.
constexpr BYTE kFirstNup = 1;
constexpr BYTE kLastNup = 5;
constexpr BYTE kFirstTwoOriginalsNup = 9;
constexpr BYTE kLastTwoOriginalsNup = 13;

constexpr BYTE kMarginModeReduce = 2;
constexpr BYTE kBookletFromBookletCheck = 2;
constexpr BYTE kZoomEnlarged = 1;
constexpr BYTE kZoomReduced = 2;
constexpr BYTE kDuplexLongEdge = 1;
constexpr BYTE kDuplexBindShortEdge = 3;

// Staple codes placed against the right edge.
constexpr BYTE kStapleTopRight = 2;
constexpr BYTE kStapleTwoRight = 4;

// Punched edges.
constexpr BYTE kPunchLeft = 1;
constexpr BYTE kPunchRight = 2;
constexpr BYTE kPunchTop = 3;

// How far the binding margin pushes the printed pages, their borders and marks away from the bound edge; the
// reduced pages move less, having already given up the margin.
constexpr LONG kMarginShift = 4;
constexpr LONG kMarginPagesShift = 3;

constexpr DWORD kRopAnd = SRCAND;
constexpr DWORD kRopInvert = SRCINVERT;
constexpr DWORD kRopCopy = SRCCOPY;

// Where a mark stands on the layout bitmap, by orientation; the second place of a mark drawn on each of two
// originals.
struct PLACE {
    POINT first;
    POINT second;
};

// The pages: one original at (8, 9) portrait, two at (8, 8) and the one below or beside it.
constexpr PLACE kPagesPlace[kSheetOrientations] = {{{8, 9}, {8, 9}}, {{9, 8}, {9, 8}}};
constexpr PLACE kTwoPagesPlace[kSheetOrientations] = {{{8, 8}, {8, 53}}, {{8, 8}, {53, 8}}};
constexpr PLACE kMarginPagesPlace[kSheetOrientations] = {{{11, 14}, {11, 14}}, {{15, 10}, {15, 10}}};
constexpr PLACE kTwoMarginPagesPlace[kSheetOrientations] = {{{10, 10}, {10, 57}}, {{9, 11}, {56, 11}}};
constexpr PLACE kTwoBordersPlace[kSheetOrientations] = {{{6, 6}, {6, 51}}, {{6, 6}, {51, 6}}};

// The margin strip of the right and bottom edges stands against that edge.
constexpr LONG kRightStripX[kSheetOrientations] = {60, 88};
constexpr LONG kBottomStripY[kSheetOrientations] = {88, 60};

// The order arrows by order 1..6 and orientation.
constexpr PLACE kArrowPlace[kPageOrders][kSheetOrientations] = {
    {{{26, 22}, {26, 22}}, {{22, 26}, {22, 26}}},
    {{{26, 22}, {26, 22}}, {{22, 26}, {22, 26}}},
    {{{13, 16}, {13, 16}}, {{15, 12}, {15, 12}}},
    {{{13, 16}, {13, 16}}, {{15, 12}, {15, 12}}},
    {{{13, 15}, {13, 15}}, {{16, 13}, {16, 13}}},
    {{{10, 15}, {10, 15}}, {{13, 13}, {13, 13}}},
};
constexpr PLACE kTwoArrowPlace[kPageOrders][kSheetOrientations] = {
    {{{18, 19}, {18, 64}}, {{19, 18}, {64, 18}}},
    {{{18, 19}, {18, 64}}, {{19, 18}, {64, 18}}},
    {{{10, 10}, {10, 55}}, {{10, 10}, {55, 10}}},
    {{{10, 10}, {10, 55}}, {{10, 10}, {55, 10}}},
    {{{10, 10}, {10, 55}}, {{9, 10}, {54, 10}}},
    {{{8, 10}, {8, 55}}, {{9, 10}, {54, 10}}},
};
constexpr POINT kOnePerSheetPlace[kSheetOrientations] = {{26, 37}, {37, 26}};

// The binding margin's marks by binding edge 1..4: one original and two, portrait then landscape. A mark of
// two originals drawn once has a second mark of {0, 0}.
struct MARGIN_MARK_ROW {
    MASKED_PAIR pair[2];
    PLACE       place;
};
struct MARGIN_MARK_EDGE {
    MARGIN_MARK_ROW portraitOne;
    MARGIN_MARK_ROW portraitTwo;
    MARGIN_MARK_ROW landscapeOne;
    MARGIN_MARK_ROW landscapeTwo;
};
constexpr MARGIN_MARK_EDGE kMarginMarks[kBindEdges] = {
    {   // left
        {{kBmpMarkPortraitSides, {}}, {{7, 1}, {}}},
        {{kBmpMarkPortraitTwoSides, kBmpMarkPortraitTwoSides}, {{7, 1}, {7, 48}}},
        {{kBmpMarkLandscapeSides, {}}, {{7, 1}, {}}},
        {{kBmpMarkLandscapeTwoLeft[0], kBmpMarkLandscapeTwoLeft[1]}, {{7, 1}, {48, 1}}},
    },
    {   // right
        {{kBmpMarkPortraitSides, {}}, {{1, 1}, {}}},
        {{kBmpMarkPortraitTwoSides, kBmpMarkPortraitTwoSides}, {{1, 1}, {1, 48}}},
        {{kBmpMarkLandscapeSides, {}}, {{1, 1}, {}}},
        {{kBmpMarkLandscapeTwoRight[0], kBmpMarkLandscapeTwoRight[1]}, {{1, 1}, {48, 1}}},
    },
    {   // top
        {{kBmpMarkPortraitEnds, {}}, {{1, 7}, {}}},
        {{kBmpMarkPortraitTwoTop[0], kBmpMarkPortraitTwoTop[1]}, {{1, 7}, {1, 48}}},
        {{kBmpMarkLandscapeEnds, {}}, {{1, 7}, {}}},
        {{kBmpMarkLandscapeTwoEnds, kBmpMarkLandscapeTwoEnds}, {{1, 7}, {48, 7}}},
    },
    {   // bottom
        {{kBmpMarkPortraitEnds, {}}, {{1, 1}, {}}},
        {{kBmpMarkPortraitTwoBottom[0], kBmpMarkPortraitTwoBottom[1]}, {{1, 1}, {1, 48}}},
        {{kBmpMarkLandscapeEnds, {}}, {{1, 1}, {}}},
        {{kBmpMarkLandscapeTwoEnds, kBmpMarkLandscapeTwoEnds}, {{1, 1}, {48, 1}}},
    },
};

// Three and four punched holes along an edge of length 4q: the offsets from q, 2q, 3q (and 4q) by orientation
// and edge, so that the row sits centred on the edge of each sheet.
struct HOLE_ROW {
    LONG threeHoles[3];
    LONG fourHoles;             // each of the four stands at a multiple of q less this
};
constexpr HOLE_ROW kHoleRows[kSheetOrientations][2] = {   // [orientation][side, top]
    {{{-15, -3, 9}, 14}, {{-10, -3, 5}, 11}},
    {{{-11, -3, 5}, 11}, {{-15, -2, 10}, 14}},
};
// Two holes stand this far from the middle of the edge; a booklet keeps one of them near a corner.
constexpr LONG kTwoHoleGap = 6;
constexpr LONG kBookletHoleFromRight = 11;
constexpr LONG kBookletHoleFromLeft = 3;
constexpr LONG kBookletHoleRise = 24;   // the hole stands at the sheet's height / this
constexpr LONG kTopHoleY = 2;
constexpr LONG kLeftHoleX = 1;

// Builds a plan, dropping what would not fit (the tables never ask for that many).
class PlanWriter {
public:
    // The count is reset at construction, so a plan is empty even when the caller gives up right
    // after making the writer.
    explicit PlanWriter(PREVIEW_PLAN* pPlan) : m_plan(pPlan) { m_plan->count = 0; }

    void Blit(PreviewSurface surface, UINT id, DWORD rop, LONG x, LONG y)
    {
        // Id 0 stands for an empty table entry and adds nothing. Once the plan is full, further
        // blits are dropped.
        if (id == 0 || m_plan->count >= kMaxPreviewBlits)
            return;
        m_plan->blits[m_plan->count++] = {surface, id, rop, x, y};
    }

    // A masked pair draws nothing unless both halves are named.
    void Masked(PreviewSurface surface, const MASKED_PAIR& pair, LONG x, LONG y)
    {
        if (pair.mask == 0 || pair.image == 0)
            return;
        // The mask is ANDed first to clear the area, then the image is XORed into it. Reversing
        // the two would mix the image with what lies beneath.
        Blit(surface, pair.mask, kRopAnd, x, y);
        Blit(surface, pair.image, kRopInvert, x, y);
    }

private:
    PREVIEW_PLAN* m_plan;
};

// Holds references to the view and the writer, so it must not outlive either. o indexes every
// per-orientation table and is 0 or 1.
struct PAPER_PLAN_CONTEXT {
    const PAPER_VIEW_STATE& view;
    UINT                    o;          // orientation index
    SIZE                    layout;
    BitmapSizeFn            pfnSize;
    void*                   pContext;
    POINT                   shift;      // the binding margin's push, kMarginShift long
    PlanWriter&             out;

    // No callback or id 0 gives {0, 0}, and a placement based on that size then uses no width.
    SIZE SizeOf(UINT id) const
    {
        if (pfnSize == nullptr || id == 0)
            return {0, 0};
        return pfnSize(id, pContext);
    }
};

// The push of the binding margin away from its edge, length pixels long; none when the margin is off.
POINT MarginShift(const PAPER_VIEW_STATE& view, LONG length)
{
    // Bind edges 1 to 4 are left, right, top and bottom. Each pushes away from its own edge. For
    // example, a right binding with length 4 gives (−4, 0).
    if (view.bMarginOn == 0)
        return {0, 0};
    switch (view.bBindEdge) {
    case 1: return {length, 0};
    case 2: return {-length, 0};
    case 3: return {0, length};
    case 4: return {0, -length};
    default: return {0, 0};
    }
}

bool TwoOriginals(BYTE layoutCode)
{
    // Takes the already-capped code from LayoutCode. The codes of two originals side by side (8)
    // and their N-up forms (9 to 13) all count.
    return layoutCode >= kTwoOriginals;
}

// Layout codes 14 and above name no layout and count as one original.
BYTE LayoutCode(const PAPER_VIEW_STATE& view)
{
    return view.bLayoutCode < kLayoutCodes ? view.bLayoutCode : 0;
}

// The second place is used only when twice is set. The same shift moves both places.
void PlacePair(const PAPER_PLAN_CONTEXT& c, const MASKED_PAIR& pair, const PLACE& place, bool twice, POINT shift)
{
    c.out.Masked(PreviewSurface::Layout, pair, place.first.x + shift.x, place.first.y + shift.y);
    if (twice)
        c.out.Masked(PreviewSurface::Layout, pair, place.second.x + shift.x, place.second.y + shift.y);
}

void PlanMarginPages(const PAPER_PLAN_CONTEXT& c)
{
    // Called only for layout codes 0 and 8, so only code 8 means two originals here.
    const bool two = LayoutCode(c.view) == kTwoOriginals;
    const UINT id = two ? kBmpMarginPagesTwo[c.o] : kBmpMarginPages[c.o];
    const PLACE& place = two ? kTwoMarginPagesPlace[c.o] : kMarginPagesPlace[c.o];
    // Uses the smaller shift, kMarginPagesShift, rather than the context's shift. The pages are
    // copied opaque rather than ANDed.
    const POINT shift = MarginShift(c.view, kMarginPagesShift);
    c.out.Blit(PreviewSurface::Layout, id, kRopCopy, place.first.x + shift.x, place.first.y + shift.y);
    if (two)
        c.out.Blit(PreviewSurface::Layout, id, kRopCopy, place.second.x + shift.x, place.second.y + shift.y);
}

void PlanMarginMarks(const PAPER_PLAN_CONTEXT& c)
{
    // Edges outside 1 to the table's size draw no marks.
    if (c.view.bBindEdge < 1 || c.view.bBindEdge > kBindEdges)
        return;
    const MARGIN_MARK_EDGE& edge = kMarginMarks[c.view.bBindEdge - 1];
    const bool two = TwoOriginals(LayoutCode(c.view));
    const MARGIN_MARK_ROW& row = c.o == kPortraitSheet ? (two ? edge.portraitTwo : edge.portraitOne)
                                                       : (two ? edge.landscapeTwo : edge.landscapeOne);
    // Margin marks take no binding shift. A row drawn once has an empty second pair, which Masked
    // skips because its ids are 0.
    c.out.Masked(PreviewSurface::Layout, row.pair[0], row.place.first.x, row.place.first.y);
    c.out.Masked(PreviewSurface::Layout, row.pair[1], row.place.second.x, row.place.second.y);
}

void PlanLayoutPages(const PAPER_PLAN_CONTEXT& c)
{
    const BYTE code = LayoutCode(c.view);
    const bool two = TwoOriginals(code);
    // The layout code selects the bitmap directly, so every capped code, including 0, has an entry
    // per orientation.
    const UINT id = kBmpLayoutPages[code][c.o];
    const PLACE& place = two ? kTwoPagesPlace[c.o] : kPagesPlace[c.o];
    c.out.Blit(PreviewSurface::Layout, id, kRopAnd, place.first.x + c.shift.x, place.first.y + c.shift.y);
    if (two)
        c.out.Blit(PreviewSurface::Layout, id, kRopAnd, place.second.x + c.shift.x, place.second.y + c.shift.y);
}

void PlanBorders(const PAPER_PLAN_CONTEXT& c)
{
    const BYTE border = c.view.bBorder;
    // Border kinds are numbered from 1, and 0 means no border.
    if (border < 1 || border > kBorderKinds)
        return;
    const BYTE code = LayoutCode(c.view);
    // Only N-up layouts get borders. Codes 0 and 8 get none.
    if (code >= kFirstNup && code <= kLastNup) {
        const MASKED_PAIR pair = {kBmpBorderMask[border - 1][code - kFirstNup][c.o], kBmpBorderImage[c.o]};
        // A single original's border covers the layout from its origin, moved only by the binding
        // shift.
        c.out.Masked(PreviewSurface::Layout, pair, c.shift.x, c.shift.y);
    } else if (code >= kFirstTwoOriginalsNup && code <= kLastTwoOriginalsNup) {
        const MASKED_PAIR pair = {kBmpBorderMaskTwo[border - 1][code - kFirstTwoOriginalsNup][c.o],
                                  kBmpBorderImageTwo[c.o]};
        PlacePair(c, pair, kTwoBordersPlace[c.o], /*twice=*/true, c.shift);
    }
}

void PlanMarginStrip(const PAPER_PLAN_CONTEXT& c)
{
    const BYTE edge = c.view.bBindEdge;
    if (edge < 1 || edge > kBindEdges)
        return;
    // Only the right and bottom edges move the strip away from the origin. For example, a right
    // binding on a landscape sheet puts the strip at x 88, y 0.
    const LONG x = edge == 2 ? kRightStripX[c.o] : 0;
    const LONG y = edge == 4 ? kBottomStripY[c.o] : 0;
    c.out.Blit(PreviewSurface::Layout, kBmpMarginStrip[edge - 1][c.o], kRopAnd, x, y);
}

void PlanOrderArrows(const PAPER_PLAN_CONTEXT& c)
{
    const BYTE order = c.view.bPageOrder;
    // Orders are numbered from 1. A value of 0 or one past the table draws no arrow.
    if (order < 1 || order > kPageOrders)
        return;
    const bool two = TwoOriginals(LayoutCode(c.view));
    const MASKED_PAIR& pair = two ? kBmpOrderArrowTwo[order - 1][c.o] : kBmpOrderArrow[order - 1][c.o];
    const PLACE& place = two ? kTwoArrowPlace[order - 1][c.o] : kArrowPlace[order - 1][c.o];
    PlacePair(c, pair, place, two, c.shift);
}

// A staple code's bitmap against the left edge, or against the right edge for the right-hand staples.
LONG StapleX(const PAPER_PLAN_CONTEXT& c, UINT id)
{
    // Any staple code other than the two right-hand ones sits at x 0.
    if (c.view.bStapleCode != kStapleTopRight && c.view.bStapleCode != kStapleTwoRight)
        return 0;
    // Places the bitmap's right edge on the layout's right edge. For example, on a 100-pixel
    // layout a 12-pixel staple lands at x 88.
    return c.layout.cx - c.SizeOf(id).cx;
}

bool HasStaple(const PAPER_VIEW_STATE& view)
{
    return view.bStapleCode >= 1 && view.bStapleCode <= kStapleCodes;
}

void PlanStapleShadow(const PAPER_PLAN_CONTEXT& c)
{
    if (!HasStaple(c.view))
        return;
    const UINT id = kBmpStapleShadow[c.view.bStapleCode - 1][c.o];
    // The shadow is placed by its own width, and the staple further on by the staple image's
    // width.
    c.out.Blit(PreviewSurface::Layout, id, kRopAnd, StapleX(c, id), 0);
}

void PlanStaples(const PAPER_PLAN_CONTEXT& c)
{
    if (!HasStaple(c.view))
        return;
    const UINT image = kBmpStaple[c.view.bStapleCode - 1][c.o];
    const MASKED_PAIR pair = {kBmpStapleMask[c.view.bStapleCode - 1][c.o], image};
    c.out.Masked(PreviewSurface::Layout, pair, StapleX(c, image), 0);
}

// One hole at a point along the punched edge.
void PlanHole(const PAPER_PLAN_CONTEXT& c, SIZE hole, LONG along)
{
    LONG x = 0;
    LONG y = along;
    switch (c.view.bPunchEdge) {
    // The right edge keeps one more pixel clear, as its x is the layout width less 1 less the hole
    // width.
    case kPunchRight: x = c.layout.cx - 1 - hole.cx; break;
    case kPunchTop:   x = along; y = kTopHoleY; break;
    // The default case serves the left edge, as PlanPunchHoles lets only left, right and top
    // through.
    default:          x = kLeftHoleX; break;
    }
    c.out.Masked(PreviewSurface::Layout, kBmpPunchHole, x, y);
}

// Two holes at the middle of the edge. A booklet keeps both, one near a corner or none, by its kind and the
// edge punched: the fold takes the holes that would fall in it.
void PlanTwoHoles(const PAPER_PLAN_CONTEXT& c, SIZE hole, LONG length, LONG holeLength)
{
    enum class Keep { Both, None, Left, Right };
    Keep keep = Keep::Both;
    // A booklet is ruled by a table whose rows are the punched edges and whose columns are the
    // booklet kinds. Kinds of 3 and above keep both holes.
    if (c.view.bBookletOn != 0) {
        constexpr Keep kByKind[3][3] = {
            // kind 0      kind 1      kind 2
            {Keep::Both,  Keep::None, Keep::Left},    // left side
            {Keep::None,  Keep::Both, Keep::Right},   // right side
            {Keep::Right, Keep::Left, Keep::None},    // top
        };
        const UINT edge = c.view.bPunchEdge == kPunchLeft ? 0 : c.view.bPunchEdge == kPunchRight ? 1 : 2;
        if (c.view.bBookletKind < 3)
            keep = kByKind[edge][c.view.bBookletKind];
    }
    // For example, a 96-pixel-high layout gives a rise of 4 for a single booklet hole.
    const LONG rise = c.layout.cy / kBookletHoleRise;
    switch (keep) {
    case Keep::Both:
        // The two holes sit symmetrically around the middle of the edge. For example, a length of
        // 120 with holes 8 long gives holes starting at 46 and 66, each 6 pixels from 60.
        PlanHole(c, hole, length / 2 - holeLength - kTwoHoleGap);
        PlanHole(c, hole, length / 2 + kTwoHoleGap);
        break;
    case Keep::None:
        break;
    case Keep::Left:
        // Single booklet holes ignore the punched edge. They always sit near the top, at the given
        // x from the left or right side.
        c.out.Masked(PreviewSurface::Layout, kBmpPunchHole, kBookletHoleFromLeft, rise);
        break;
    case Keep::Right:
        c.out.Masked(PreviewSurface::Layout, kBmpPunchHole, c.layout.cx - kBookletHoleFromRight, rise);
        break;
    }
}

void PlanPunchHoles(const PAPER_PLAN_CONTEXT& c)
{
    const BYTE edge = c.view.bPunchEdge;
    if (edge != kPunchLeft && edge != kPunchRight && edge != kPunchTop)
        return;
    // Every hole is measured by the image half of the hole bitmap. Without a size callback the
    // size is {0, 0}.
    const SIZE hole = c.SizeOf(kBmpPunchHole.image);
    const bool top = edge == kPunchTop;
    const LONG length = top ? c.layout.cx : c.layout.cy;
    // For example, a 100-pixel side gives a q of 25. Three holes on a portrait side then land at
    // 10, 47 and 84, and four holes at 11, 36, 61 and 86.
    const LONG q = length / 4;
    const HOLE_ROW& row = kHoleRows[c.o][top ? 1 : 0];
    switch (c.view.bHoleCount) {
    case 3:
        for (LONG i = 0; i < 3; ++i)
            PlanHole(c, hole, (i + 1) * q + row.threeHoles[i]);
        break;
    case 4:
        for (LONG i = 1; i <= 4; ++i)
            PlanHole(c, hole, i * q - row.fourHoles);
        break;
    default:
        // Any hole count other than 3 or 4 draws two holes. The hole's length is taken along the
        // punched edge.
        PlanTwoHoles(c, hole, length, top ? hole.cx : hole.cy);
        break;
    }
}

void PlanDuplexMark(const PAPER_PLAN_CONTEXT& c)
{
    const PAPER_VIEW_STATE& v = c.view;
    // Kind 0 means no duplex and draws nothing.
    if (v.bDuplexKind == 0)
        return;
    const bool shortEdge = v.bDuplexBinding == kDuplexBindShortEdge;
    const bool longKind = v.bDuplexKind == kDuplexLongEdge;
    if (c.o == kPortraitSheet) {
        // On a portrait sheet, short-edge binding wins over the kind. Long-edge kinds otherwise
        // mark the top right, and every other kind marks the top left.
        if (shortEdge)
            c.out.Masked(PreviewSurface::Layout, kBmpDuplexPortraitBottomLeft, 0, 74);
        else if (longKind)
            c.out.Masked(PreviewSurface::Layout, kBmpDuplexPortraitTopRight, 45, 1);
        else
            c.out.Masked(PreviewSurface::Layout, kBmpDuplexPortraitTopLeft, 0, 1);
        return;
    }
    // On a landscape sheet, only long-edge kinds that are bound on the short edge mark the top
    // right.
    if (longKind && shortEdge)
        c.out.Masked(PreviewSurface::Layout, kBmpDuplexLandscapeTopRight, 74, 0);
    else if (shortEdge)
        c.out.Masked(PreviewSurface::Layout, kBmpDuplexLandscapeTopLeft, 0, 0);
    else
        c.out.Masked(PreviewSurface::Layout, kBmpDuplexLandscapeBottomLeft, 1, 45);
}

void PlanZoomMark(const PAPER_PLAN_CONTEXT& c)
{
    // The zoom mark goes onto the paper, not the layout. Zoom kinds other than enlarged and
    // reduced draw nothing.
    if (c.view.bZoomKind == kZoomEnlarged)
        c.out.Masked(PreviewSurface::Paper, kBmpZoomEnlarged[c.o], 0, 0);
    else if (c.view.bZoomKind == kZoomReduced)
        c.out.Masked(PreviewSurface::Paper, kBmpZoomReduced[c.o], 0, 0);
}

} // namespace

void ChoosePaperBitmaps(const PAPER_VIEW_STATE* pView, UINT* pPaperId, UINT* pLayoutId)
{
    UINT paper = 0;
    UINT layout = 0;
    if (pView != nullptr) {
        // Landscape is any non-zero value, and the same test is used by PlanPaperView.
        const UINT o = pView->bLandscape != 0 ? kLandscapeSheet : kPortraitSheet;
        const BYTE kind = pView->bBookletKind;
        if (pView->bBookletOn == 0) {
            paper = kBmpPaper[o];
            layout = kBmpLayout[o];
        } else if (kind < kBookletKinds) {
            // Booklet source 2 selects the booklet-check bitmaps, and any other source selects the
            // engine's.
            const bool fromCheck = pView->bBookletSource == kBookletFromBookletCheck;
            paper = fromCheck ? kBmpPaperBooklet[kind] : kBmpPaperEngineBooklet[kind];
            layout = fromCheck ? kBmpLayoutBooklet[kind] : kBmpLayoutEngineBooklet[kind];
        }
    }
    // Both outputs are written even for a null view, which gives 0s.
    if (pPaperId != nullptr)
        *pPaperId = paper;
    if (pLayoutId != nullptr)
        *pLayoutId = layout;
}

void PlanPaperView(const PAPER_VIEW_STATE* pView, SIZE layoutSize, BitmapSizeFn pfnSize, void* pContext,
                   PREVIEW_PLAN* pPlan)
{
    if (pPlan == nullptr)
        return;
    PlanWriter out(pPlan);
    if (pView == nullptr)
        return;
    const PAPER_VIEW_STATE& view = *pView;
    const PAPER_PLAN_CONTEXT c = {view, view.bLandscape != 0 ? kLandscapeSheet : kPortraitSheet, layoutSize,
                                  pfnSize, pContext, MarginShift(view, kMarginShift), out};
    const BYTE code = LayoutCode(view);
    // The reducing margin mode replaces the layout pages with margin pages and marks, but only for
    // code 0 and code 8. N-up layouts keep their ordinary pages.
    if (view.bMarginMode == kMarginModeReduce && (code == 0 || code == kTwoOriginals)) {
        PlanMarginPages(c);
        PlanMarginMarks(c);
    } else if (view.bBookletOn == 0 || view.bBookletSource != kBookletFromBookletCheck) {
        PlanLayoutPages(c);   // the booklet check's sheets show their pages themselves
    }
    // The calls below run in layering order: borders, strip, arrows, one-per-sheet mark, staple
    // shadow, holes, staples and duplex mark. Each lies over the ones before, so the staples cover
    // the holes.
    PlanBorders(c);
    if (view.bMarginOn != 0)
        PlanMarginStrip(c);
    PlanOrderArrows(c);
    if (view.bOnePerSheet != 0)
        PlacePair(c, kBmpOnePerSheet[c.o], {kOnePerSheetPlace[c.o], kOnePerSheetPlace[c.o]}, false, c.shift);
    PlanStapleShadow(c);
    PlanPunchHoles(c);
    PlanStaples(c);
    PlanDuplexMark(c);
    PlanZoomMark(c);
}

// ---- Paper view texts ----

namespace {

constexpr LONG kCopiesTextIndent = 2;
constexpr WORD kOneCopy = 1;                  // says nothing

class TextWriter {
public:
    TextWriter(PAPER_TEXT (&texts)[kMaxPaperTexts]) : m_texts(texts) {}

    void Add(LPCWSTR text, const RECT& cell, LONG x, LONG drop, const RECT& clip)
    {
        // Texts past the array's size are dropped.
        if (m_count >= kMaxPaperTexts)
            return;
        PAPER_TEXT& out = m_texts[m_count++];
        // The entry is reset first, so anything not copied stays zero. A null text still adds an
        // entry, which is empty.
        out = {};
        // The copy stops at the first null or after kMaxPaperTextChars characters, whichever comes
        // first.
        for (int i = 0; text != nullptr && i < kMaxPaperTextChars && text[i] != u'\0'; ++i)
            out.szText[i] = text[i];
        out.rcCell = cell;
        out.rcClip = clip;
        out.x = x;
        out.drop = drop;
    }

    UINT Count() const { return m_count; }

private:
    PAPER_TEXT (&m_texts)[kMaxPaperTexts];
    UINT m_count = 0;
};

} // namespace

UINT PlanPaperTexts(const UI_STATE* pState, const PAPER_VIEW_LAYOUT* pLayout, const PAPER_VIEW_STATE* pView,
                    PAPER_TEXT (&texts)[kMaxPaperTexts])
{
    if (pState == nullptr || pLayout == nullptr || pView == nullptr)
        return 0;
    const PAPER_VIEW_LAYOUT& layout = *pLayout;
    TextWriter out(texts);
    const WORD output = pState->lpOutputPaper != nullptr ? pState->lpOutputPaper->wCurrent : 0;
    const bool sameAsOriginal = output == kPaperSameAsPaper;
    // This runs before any paper size text is read below.
    FormatCustomPaperSizeTexts(pState);

    const RECT& name = layout.rcOutputName;
    const RECT& size = layout.rcOutputSize;
    const auto paper = static_cast<SHORT>(output);
    // When the output is the same as the original, the name, size and sign entries are still
    // added, but with empty text.
    out.Add(sameAsOriginal ? GetResString(kIdsEmptyText) : GetPaperName(paper), name, name.left + kOutputTextIndent,
            0, name);
    out.Add(sameAsOriginal ? GetResString(kIdsEmptyText) : GetPaperSizeText(paper), size,
            size.left + kOutputTextIndent, 0, size);

    // The sign between the names, on their line.
    const RECT& band = layout.rcTextBand;
    const RECT namesLine = {band.left, name.top, band.right, name.bottom};
    // The sign's x is the middle of the band moved back by kPaperSignBack.
    out.Add(GetResString(sameAsOriginal ? kIdsEmptyText : kIdsPaperToPaper), namesLine,
            band.left + (band.right - band.left) / 2 - kPaperSignBack, 0, namesLine);

    // Tests the raw layout code rather than LayoutCode's capped value, so codes of 14 and above
    // also show no zoom.
    if (!sameAsOriginal && pView->bBookletOn == 0 && pView->bLayoutCode == 0) {
        WCHAR zoom[16];
        // For example, a zoom of 75 prints " 75 %".
        wsprintfW(zoom, u"%3d %%", static_cast<int>(pState->Zoom.wCurrent));
        out.Add(zoom, layout.rcZoomText, layout.rcZoomText.left + kZoomTextIndent, 0, layout.rcZoomText);
    }
    // Zero copies and one copy both show nothing. For example, three copies print " X3".
    if (pState->Copies.wCurrent > kOneCopy) {
        WCHAR copies[16];
        wsprintfW(copies, u" X%d", static_cast<int>(pState->Copies.wCurrent));
        out.Add(copies, layout.rcCopiesText, layout.rcCopiesText.left + kCopiesTextIndent, 0, layout.rcCopiesText);
    }

    // A missing media list names paper 0.
    const auto original = static_cast<SHORT>(pState->lpMediaSize != nullptr ? pState->lpMediaSize->wCurrent : 0);
    out.Add(GetPaperName(original), layout.rcOriginalName, layout.rcOriginalName.left, 0, layout.rcOriginalName);
    out.Add(GetPaperSizeText(original), layout.rcOriginalSize, layout.rcOriginalSize.left, 0, layout.rcOriginalSize);
    // The count is at most 7: name, size, sign, zoom, copies and the two original texts.
    return out.Count();
}

// ---- Machine view ----

namespace {

constexpr WORD kUnitNone = 1;
constexpr WORD kUnitFinisher = 2;
constexpr WORD kUnitSaddleFinisher = 3;
constexpr WORD kUnitFinisherInnerTray = 4;
constexpr WORD kUnitMailbox = 5;
constexpr WORD kSourceTwoTrayFeeder = 2;
constexpr WORD kSourceLargeFeeder = 3;
constexpr WORD kPunchZFoldFitted = 3;
constexpr WORD kCoverSheetTrayFitted = 2;
constexpr WORD kOutputTrayFirst = 1;

struct SOURCE_ROW {
    WORD wSource;
    UINT bitmapId;
};
constexpr SOURCE_ROW kSourceRows[] = {
    {   1, kBmpSourceTray1  },
    {   2, kBmpSourceTray2  },
    {   4, kBmpSourceBypass },
    { 258, kBmpSourceTray3  },
    { 259, kBmpSourceTray4  },
};
constexpr WORD kSourceTray5 = 260;

// A null list gives 0, which matches none of the codes below.
WORD CurrentOf(const ITEM_LIST* pList)
{
    return pList != nullptr ? pList->wCurrent : 0;
}

// Gives 0 or 1, the index into the plain and z-fold variants of the finishing bitmaps. pState must
// be non-null here.
UINT ZFold(const UI_STATE* pState)
{
    return CurrentOf(pState->lpPunchZFold) == kPunchZFoldFitted ? 1 : 0;
}

} // namespace

UINT ChooseMachineParts(const UI_STATE* pState, UINT (&ids)[kMaxMachineParts])
{
    UINT count = 0;
    const auto add = [&](UINT id) {
        if (id != 0 && count < kMaxMachineParts)
            ids[count++] = id;
    };
    // The body always comes first, even for a null state, so the other parts are ANDed over it.
    add(kBmpMachineBody);
    if (pState == nullptr)
        return count;
    const WORD source = CurrentOf(pState->lpSourceUnit);
    if (source == kSourceTwoTrayFeeder)
        add(kBmpTwoTrayFeeder);
    else if (source == kSourceLargeFeeder)
        add(kBmpLargeCapacityFeeder);
    const UINT z = ZFold(pState);
    // An unknown unit adds nothing after the body and feeder.
    switch (const WORD unit = CurrentOf(pState->lpOutputUnit); unit) {
    case kUnitNone:
        add(kBmpOutputTrayUnit);
        break;
    case kUnitFinisher:
    // Both finisher codes draw the finisher and the optional cover sheet tray. Only the inner-tray
    // code adds the inner tray.
    case kUnitFinisherInnerTray:
        add(kBmpFinisher[z]);
        if (CurrentOf(pState->lpCoverSheetTray) == kCoverSheetTrayFitted)
            add(kBmpCoverSheetTray[z]);
        if (unit == kUnitFinisherInnerTray)
            add(kBmpInnerTray[z]);
        break;
    case kUnitSaddleFinisher:
        add(kBmpSaddleFinisher[z]);
        break;
    case kUnitMailbox:
        add(kBmpMailbox);
        break;
    default:
        break;
    }
    return count;
}

void ChooseMachineHighlights(const UI_STATE* pState, UINT* pSourceId, UINT* pOutputId)
{
    UINT sourceId = 0;
    UINT outputId = 0;
    if (pState != nullptr) {
        const WORD source = CurrentOf(pState->lpMediaSource);
        // A source that is not in the table leaves no highlight.
        for (const SOURCE_ROW& row : kSourceRows)
            if (row.wSource == source)
                sourceId = row.bitmapId;
        // Tray 5 is highlighted only when a two-tray or large-capacity feeder is fitted. Without
        // one its highlight stays 0.
        if (source == kSourceTray5) {
            const WORD unit = CurrentOf(pState->lpSourceUnit);
            if (unit == kSourceTwoTrayFeeder)
                sourceId = kBmpSourceTray5[0];
            else if (unit == kSourceLargeFeeder)
                sourceId = kBmpSourceTray5[1];
        }
        const UINT z = ZFold(pState);
        const WORD tray = CurrentOf(pState->lpOutputTray);
        switch (CurrentOf(pState->lpOutputUnit)) {
        case kUnitNone:
            // Without an output unit, the first tray has no highlight, and any other tray
            // highlights the body.
            outputId = tray != kOutputTrayFirst ? kBmpOutputBody : 0;
            break;
        case kUnitFinisher:
        case kUnitFinisherInnerTray:
            // Trays 2, 3 and 4 highlight the upper, lower and inner trays, and any other tray
            // nothing. This applies to both finisher codes.
            outputId = tray == 2 ? kBmpOutputFinisherUpper[z]
                     : tray == 3 ? kBmpOutputFinisherLower[z]
                     : tray == 4 ? kBmpOutputInnerTray[z]
                                 : 0;
            break;
        case kUnitSaddleFinisher:
            // The saddle finisher knows tray 2 (upper) and tray 3 (booklet) only.
            outputId = tray == 2 ? kBmpOutputFinisherUpper[z] : tray == 3 ? kBmpOutputSaddleBooklet[z] : 0;
            break;
        case kUnitMailbox:
            outputId = tray != kOutputTrayFirst ? kBmpOutputMailbox : 0;
            break;
        default:
            break;
        }
    }
    if (pSourceId != nullptr)
        *pSourceId = sourceId;
    if (pOutputId != nullptr)
        *pOutputId = outputId;
}

// ---- Finishing strip ----

void PlanFinishingStrip(UI_STATE* pState, const RECT* prcStrip, PREVIEW_PLAN* pPlan)
{
    if (pPlan == nullptr)
        return;
    // The plan is reset before the null checks, so a null state or strip rectangle leaves an empty
    // plan.
    PlanWriter out(pPlan);
    if (pState == nullptr || prcStrip == nullptr)
        return;
    FINISHING_ICON_STATE icons;
    ComputeFinishingIcons(pState, prcStrip, &icons);
    FINISHING_STRIP_LAYOUT layout;
    LayoutFinishingStrip(&icons, &layout);
    const auto icon = [&](const MASKED_PAIR& pair, POINT at) {
        out.Masked(PreviewSurface::Control, pair, at.x, at.y);
    };

    // Watermark codes index from 0, while form overlay codes index from 1, with 0 meaning no
    // overlay.
    if (icons.bWatermark < std::size(kBmpWatermarkIcon))
        icon(kBmpWatermarkIcon[icons.bWatermark], layout.ptWatermark);
    if (icons.bFormOverlay >= 1 && icons.bFormOverlay <= std::size(kBmpFormIcon))
        icon(kBmpFormIcon[icons.bFormOverlay - 1], layout.ptFormOverlay);
    // The covers and inserts icon and the output icon are drawn at each step that sets their code, each
    // over the one before.
    BYTE codes[kMaxIconSteps] = {};
    // Codes outside their table are skipped one step at a time, and the remaining steps are still
    // drawn.
    const UINT coverSteps = CollectCoverInsertCodes(pState, codes);
    for (UINT i = 0; i < coverSteps; ++i)
        if (codes[i] < kCoverInsertCodes)
            icon(kBmpCoverInsertIcon[codes[i]], layout.ptCoverInsert);
    const UINT outputSteps = CollectOutputCodes(pState, codes);
    for (UINT i = 0; i < outputSteps; ++i)
        if (codes[i] < kOutputCodes)
            icon(kBmpOutputIcon[codes[i]], layout.ptOutput);

    // The second-row slots are numbered from 1. An icon is drawn only where the layout shows its
    // slot.
    if (layout.bSecondRowShown[kIconTransparency - 1] != 0 && icons.bTransparency < std::size(kBmpTransparencyIcon))
        icon(kBmpTransparencyIcon[icons.bTransparency], layout.ptSecondRow[kIconTransparency - 1]);
    if (layout.bSecondRowShown[kIconImageShift - 1] != 0)
        icon(kBmpImageShiftIcon, layout.ptSecondRow[kIconImageShift - 1]);
    if (layout.bSecondRowShown[kIconChapter - 1] != 0)
        icon(kBmpChapterIcon, layout.ptSecondRow[kIconChapter - 1]);
    // Centre-finish codes count from 1, so 0 draws no icon even in a shown slot.
    if (layout.bSecondRowShown[kIconCentreFinish - 1] != 0 && icons.bCentreFinish >= 1 &&
        icons.bCentreFinish <= kCentreFinishCodes)
        icon(kBmpCentreFinishIcon[icons.bCentreFinish - 1], layout.ptSecondRow[kIconCentreFinish - 1]);
}

// ---- Invalidation ----

UINT CollectPaperViewRects(const UI_STATE* pState, RECT (&rects)[5])
{
    if (pState == nullptr)
        return 0;
    const RECT frame = pState->rcPreviewFrame;
    const RECT paper = pState->rcPaperArea;
    // The band below the paper area runs from 2 pixels inside the frame's left to its right. For
    // example, a frame of (0, 0, 200, 150) with the paper ending at 110 gives (2, 110, 200, 150).
    rects[0] = {frame.left + 2, paper.bottom, frame.right, frame.bottom};
    rects[1] = pState->rcPaperTexts;
    rects[2] = pState->rcZoomText;
    rects[3] = pState->rcCopiesText;
    rects[4] = paper;
    // Always 5 for a non-null state, as the caller's loops expect.
    return 5;
}

UINT CollectPreviewInvalidations(const UI_STATE* pState, PREVIEW_INVALIDATION (&out)[kMaxPreviewInvalidations])
{
    if (pState == nullptr)
        return 0;
    UINT count = 0;
    // The frame comes first, then one machine rectangle or five paper view rectangles, then the
    // strip. That makes 3 or 7 entries, so the array must hold at least 7.
    out[count++] = {kIdPreview, pState->rcPreviewFrame};
    if (CurrentOf(pState->lpPreviewMode) != kPreviewPaperView) {
        out[count++] = {kIdPreview, pState->rcMachineView};
    } else {
        RECT rects[5];
        const UINT n = CollectPaperViewRects(pState, rects);
        for (UINT i = 0; i < n; ++i)
            out[count++] = {kIdPreview, rects[i]};
    }
    // The strip's rectangle is aimed at the finishing control, while all the others go to the
    // preview control.
    out[count++] = {kIdFinishingPreview, pState->rcFinishingStrip};
    return count;
}
