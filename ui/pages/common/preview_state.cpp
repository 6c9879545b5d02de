// preview_state.cpp - the preview pictures' geometry and the state records they are drawn from.
// Settings come from devmodes and saved files, so every value that picks a code goes through a lookup with a
// fallback, and every byte of byFinishingOrder is checked before it names an icon or a place.
#include "ui/pages/common/preview_state.h"

#include "settings/paper/paper_ids.h"
#include "ui/core/control_ids.h"
#include "ui/core/rules/auto_zoom.h"
#include "ui/core/rules/rule_callbacks.h"

#include <algorithm>
#include <cstring>
#include <iterator>

// Any zoom other than this shows a zoom mark once the output paper differs from the original's:
// kind 1 when larger, kind 2 when smaller.
constexpr WORD kNormalZoom = 100;
// ORed into bLayoutCode beside the N-up codes; kLayoutCodes gives only 1 to 5, which never set
// this bit, so the two can be told apart.
constexpr BYTE kOnePerSheetLayout = 8;
constexpr WORD kOnePerSheetShown = 1;
// Booklet kinds as the sheet is drawn: a portrait sheet has no kind 2, a landscape one only kind 2.
constexpr BYTE kBookletKindLandscape = 2;
constexpr BYTE kBookletKindPortrait = 1;
// A booklet from the booklet check turns the drawn sheet once more after its kind is fixed; a
// booklet from the engine check or the second group does not.
constexpr BYTE kBookletFromBookletCheck = 2;
constexpr BYTE kBookletFromEngine = 1;
// Raw staple and punch positions that bind on the short edge, which the duplex mark shows differently.
constexpr WORD kShortEdgeStaples[] = {3, 6};
constexpr WORD kShortEdgePunch = 3;
// The duplex mark's kind is chosen by ReadFinishingMarks from the raw staple and punch values.
constexpr BYTE kDuplexLongEdge = 1;
constexpr BYTE kDuplexShortEdge = 2;
// Upper bounds for InRange; a raw value past them reads as 0.
constexpr WORD kLastBindEdge = 4;
constexpr WORD kLastPageOrder = 6;
constexpr WORD kLastBorder = 2;

// The transparency icon: only for the manual tray, and there for transparencies (with or without interleaves)
// and one paper type of its own.
constexpr WORD kManualTray = 4;
// Paper type 2 on the manual tray gives transparency code 0, and type 127 takes its code from the
// interleave setting.
constexpr WORD kPaperTypeTransparencyPaper = 2;
constexpr WORD kPaperTypeTransparency = 127;
constexpr WORD kWatermarkOrderFirst = 1;
constexpr BYTE kOverlayPrintTransparent = 4;
// Output step codes; CollectOutputCodes draws them in turn and the last one drawn is the output
// icon.
constexpr BYTE kOutputCreatingForm = 8;
constexpr BYTE kOutputTandem = 10;
constexpr BYTE kOutputCombined = 2;
constexpr BYTE kOutputNormal = 7;
constexpr BYTE kOutputJobComb = 6;
constexpr BYTE kOutputWait = 5;
constexpr BYTE kOutputPassword = 4;
// The insert sheets whose print type puts something on them.
constexpr SHORT kFirstPrintedInsert = 2;
constexpr SHORT kLastPrintedInsert = 5;
constexpr BYTE kInsertCoverSlot = 3;        // the page slot of the insert cover sheets

// The strip's icon rows.
constexpr LONG kFirstRowY = 2;
// The covers and inserts icon is offset by this much on both axes.
constexpr LONG kCoverInsertXY = 3;
constexpr LONG kSecondRowY = 44;

// The machine view: the parts sit lower in a tall control, and lower still on the device page.
constexpr LONG kTallMachineBottom = 120;
// The language label is right-aligned by assuming this width per character.
constexpr LONG kLanguageCharWidth = 7;
constexpr UINT kMaxLanguageChars = 64;

// Text fitting: the room a cell keeps free at its right.
constexpr LONG kCellSlack = 5;

// A row of a value-to-code table read by MapCode; values a table lacks take the caller's fallback.
struct CODE_ROW {
    WORD wValue;                    // the setting's value
    BYTE bCode;                     // what the picture makes of it
};

// N-up layouts not listed map to 0, which adds nothing when ORed into bLayoutCode.
constexpr CODE_ROW kLayoutCodes[] = {
    {  5, 3 },
    {  6, 4 },
    {  7, 5 },
    {  8, 1 },
    { 10, 2 },
};
// Raw staples 5 and 6 map to codes 5 and 4, so the codes do not follow the raw order.
constexpr CODE_ROW kStapleCodes[] = {
    { 2, 1 },
    { 3, 2 },
    { 4, 3 },
    { 5, 5 },
    { 6, 4 },
};
constexpr CODE_ROW kPunchEdges[] = {
    { 1, 1 },
    { 2, 3 },
    { 3, 2 },
};
constexpr CODE_ROW kHoleCounts[] = {
    { 3, 3 },
    { 4, 4 },
};
constexpr CODE_ROW kDuplexBindings[] = {
    { 2, 4 },
    { 3, 3 },
};
constexpr CODE_ROW kFormOverlayCodes[] = {
    { 1, 1 },
    { 2, 2 },
    { 3, 3 },
};
constexpr CODE_ROW kCentreFinishCodes[] = {
    { 1, 1 },
    { 2, 2 },
    { 3, 3 },
    { 4, 4 },
    { 5, 5 },
    { 6, 5 },
    { 7, 6 },
};
constexpr CODE_ROW kInterleaveCodes[] = {
    { 0, 1 },
    { 1, 2 },
};
constexpr CODE_ROW kBackCoverCodes[] = {
    { 2, 7 },
    { 3, 8 },
};
constexpr CODE_ROW kFrontCoverCodes[] = {
    { 2, 2 },
    { 3, 3 },
};
// Fallbacks for raw values their tables lack: an unknown hole count draws 2 holes, an unknown
// duplex binding draws binding 4, an unknown overlay draws code 1.
constexpr BYTE kDefaultHoleCount = 2;
constexpr BYTE kDefaultDuplexBinding = 4;
constexpr BYTE kDefaultFormOverlay = 1;

// Linear search returning the first matching row's code; for example MapCode(kHoleCounts, 5,
// kDefaultHoleCount) finds no row and returns 2.
template <std::size_t N>
static BYTE MapCode(const CODE_ROW (&rows)[N], WORD wValue, BYTE bOther)
{
    for (const CODE_ROW& row : rows)
        if (row.wValue == wValue)
            return row.bCode;
    return bOther;
}

static bool IsOn(const VALUE_RECORD& record)
{
    return record.wCurrent != 0;
}

static WORD CurrentOf(const ITEM_LIST* pList)
{
    // A missing list reads as value 0, so an absent setting behaves like its zero value in every
    // lookup.
    return pList != nullptr ? pList->wCurrent : 0;
}

static BYTE InRange(WORD wValue, WORD wFirst, WORD wLast)
{
    // Keeps a value only inside [wFirst, wLast], else 0; for example page order 7 with last 6
    // gives 0. The bounds used are small, so the BYTE cast keeps the whole value.
    return wValue >= wFirst && wValue <= wLast ? static_cast<BYTE>(wValue) : 0;
}

// ---- Paper view ----

static LONG Fraction(LONG value, LONG numerator, LONG denominator)
{
    // The product is taken in 64 bits so value * numerator cannot overflow LONG; the division
    // truncates toward zero, for example 300 * 17 / 100 = 51.
    return static_cast<LONG>(static_cast<LONGLONG>(value) * numerator / denominator);
}

void LayoutPaperView(const RECT* prcItem, PAPER_VIEW_LAYOUT* pLayout, UI_STATE* pState)
{
    if (prcItem == nullptr || pLayout == nullptr)
        return;
    PAPER_VIEW_LAYOUT layout = {};
    // Worked example: item {0,0,200,304} gives frame {2,2,198,302} of height 300; the paper area
    // runs from 17% to 77% of it, {4,53,198,233}.
    const RECT f = {prcItem->left + 2, prcItem->top + 2, prcItem->right - 2, prcItem->bottom - 2};
    const LONG frameHeight = f.bottom - f.top;
    const RECT p = {f.left + 2, f.top + Fraction(frameHeight, 17, 100), f.right, f.top + Fraction(frameHeight, 77, 100)};
    layout.rcFrame = f;
    layout.rcPaperArea = p;
    // The centre sits 12 pixels plus half of 12 below the area's middle; in the example x = 4 +
    // 194/2 = 101 and y = 53 + (180+12)/2 + 12 = 161.
    layout.ptPaperCentre = {p.left + (p.right - p.left) / 2, p.top + (p.bottom - p.top + 12) / 2 + 12};
    layout.rcLowerBand = {f.left + 2, p.bottom, f.right, f.bottom};

    const LONG w = layout.rcLowerBand.right - layout.rcLowerBand.left;
    // Each text line is a third of the lower band's height; in the example the band is
    // {4,233,198,302}, so w = 194 and h = 69/3 = 23.
    const LONG h = (layout.rcLowerBand.bottom - layout.rcLowerBand.top) / 3;
    // Three lines of texts over the sheet: the two papers' names side by side, then each paper's size on a line
    // of its own, as a size does not show whole in half the width; the zoom follows the output size, in the
    // right third, clear of it. The lines may reach into the paper area, above the sheet.
    const LONG top = f.top + 2;
    const LONG middle = f.left + 2 + w / 2;
    // In the example middle = 2 + 2 + 97 = 101 and zoomLeft = 2 + 129 = 131, since 194 * 2 / 3
    // truncates to 129.
    const LONG zoomLeft = f.left + Fraction(w, 2, 3);
    // The band reaches at least to the paper area's top; in the example top + 3h = 73 lies below
    // p.top = 53, so the band ends at 73 and overlaps the paper area.
    layout.rcTextBand = {f.left + 2, top, f.right, std::max(p.top, top + 3 * h)};
    // The original's name stops kPaperSignBack pixels short of the middle, leaving room for the
    // sign between the two papers.
    layout.rcOriginalName = {f.left + 2, top, middle - kPaperSignBack, top + h};
    layout.rcOutputName = {middle, top, f.right, top + h};
    layout.rcOriginalSize = {f.left + 2, top + h, f.right, top + 2 * h};
    layout.rcOutputSize = {f.left + 2, top + 2 * h, zoomLeft, top + 3 * h};
    layout.rcZoomText = {zoomLeft, top + 2 * h, f.right, top + 3 * h};
    const LONG copiesLeft = f.left + Fraction(w, 3, 4);
    // The copies cell is one line high and ends 24 pixels below the paper area, in the right
    // quarter; in the example it is {147,234,198,257}.
    layout.rcCopiesText = {copiesLeft, p.bottom + 24 - h, f.right, p.bottom + 24};
    *pLayout = layout;

    // The layout is written even without a state; the state keeps only the frame, paper area,
    // centre, text band, zoom and copies cells, not the name and size cells.
    if (pState == nullptr)
        return;
    pState->rcPreviewFrame = layout.rcFrame;
    pState->rcPaperArea = layout.rcPaperArea;
    pState->ptPaperCentre = layout.ptPaperCentre;
    pState->rcPaperTexts = layout.rcTextBand;
    pState->rcZoomText = layout.rcZoomText;
    pState->rcCopiesText = layout.rcCopiesText;
}

// The switches of one of the two groups of finishing settings.
struct FINISHING_SWITCHES {
    bool nup;
    bool staple;
    bool punch;
    bool margin;
    bool duplex;
};

static void ReadNupLayout(const UI_STATE* pState, PAPER_VIEW_STATE& view, UINT& turns)
{
    // The code is ORed so that the second group's one-per-sheet bit can join it, and each turned
    // layout adds a turn whose parity later decides bLandscape.
    const WORD layout = CurrentOf(pState->lpLayout);
    view.bLayoutCode |= MapCode(kLayoutCodes, layout, 0);
    if (IsTurnedLayout(layout))
        ++turns;                    // the drawn sheet turns with pages that stand turned
}

// What both groups read alike once their layout and booklet are known.
static void ReadFinishingMarks(const UI_STATE* pState, const FINISHING_SWITCHES& on, PAPER_VIEW_STATE& view)
{
    // The raw values stay 0 when their check is off, so the duplex short-edge test sees only
    // staples and punches that are on.
    WORD rawStaple = 0;
    WORD rawPunch = 0;
    if (on.staple) {
        rawStaple = CurrentOf(pState->lpStaple);
        view.bStapleCode = MapCode(kStapleCodes, rawStaple, 0);
    }
    if (on.punch) {
        rawPunch = CurrentOf(pState->lpPunch);
        view.bPunchEdge = MapCode(kPunchEdges, rawPunch, 0);
        view.bHoleCount = MapCode(kHoleCounts, CurrentOf(pState->lpPunchHoles), kDefaultHoleCount);
    }
    if (on.margin) {
        view.bMarginOn = 1;
        // Only the low byte of the margin mode is kept.
        view.bMarginMode = LOBYTE(CurrentOf(pState->lpMarginMode));
        view.bBindEdge = InRange(CurrentOf(pState->lpBindMargin), 1, kLastBindEdge);
    }
    if (on.duplex) {
        // Short edge when the raw staple is 3 or 6 or the raw punch is 3; for example raw staple 6
        // gives staple code 4 and the short-edge duplex kind.
        const bool shortEdge = std::find(std::begin(kShortEdgeStaples), std::end(kShortEdgeStaples), rawStaple) !=
                                   std::end(kShortEdgeStaples) ||
                               rawPunch == kShortEdgePunch;
        view.bDuplexOn = 1;
        view.bDuplexKind = shortEdge ? kDuplexShortEdge : kDuplexLongEdge;
        // Raw duplex 3 gives binding 3; raw 2 and any other value give 4.
        view.bDuplexBinding = MapCode(kDuplexBindings, CurrentOf(pState->lpDuplex), kDefaultDuplexBinding);
    }
    if (on.nup) {
        view.bPageOrder = InRange(CurrentOf(pState->lpOrder), 1, kLastPageOrder);
        view.bBorder = InRange(CurrentOf(pState->lpBorder), 0, kLastBorder);
    }
}

// A later call overwrites an earlier one, so in the first group an engine booklet replaces the
// booklet check's kind and source.
static void SetBooklet(PAPER_VIEW_STATE& view, WORD wKind, BYTE bSource)
{
    view.bBookletOn = 1;
    view.bBookletKind = LOBYTE(wKind);
    view.bBookletSource = bSource;
}

static void ReadFirstGroup(const UI_STATE* pState, PAPER_VIEW_STATE& view, UINT& turns)
{
    // N-up and the booklet check exclude each other here, with N-up taking precedence; the engine
    // booklet is checked separately below.
    if (IsOn(pState->Nup_Check))
        ReadNupLayout(pState, view, turns);
    else if (IsOn(pState->Booklet_Check))
        SetBooklet(view, CurrentOf(pState->lpBooklet), kBookletFromBookletCheck);
    if (IsOn(pState->EngBooklet_Check))
        SetBooklet(view, CurrentOf(pState->lpEngBooklet), kBookletFromEngine);
    ReadFinishingMarks(pState,
                       {IsOn(pState->Nup_Check), IsOn(pState->Staple_Check), IsOn(pState->Punch_Check),
                        IsOn(pState->BindMargin_Check), IsOn(pState->Duplex_Check)},
                       view);
}

static void ReadSecondGroup(const UI_STATE* pState, PAPER_VIEW_STATE& view, UINT& turns)
{
    if (IsOn(pState->POD_Nup_Check))
        ReadNupLayout(pState, view, turns);
    // One-per-sheet always turns the sheet and sets the layout bit, but shows its mark only when
    // its list reads 1; it excludes the second group's booklet.
    if (IsOn(pState->POD_OnePerSheet_Check)) {
        view.bLayoutCode |= kOnePerSheetLayout;
        ++turns;
        if (CurrentOf(pState->lpPOD_OnePerSheet) == kOnePerSheetShown)
            view.bOnePerSheet = 1;
    } else if (IsOn(pState->POD_Booklet_Check)) {
        SetBooklet(view, CurrentOf(pState->lpPOD_Booklet), kBookletFromEngine);
    }
    ReadFinishingMarks(pState,
                       {IsOn(pState->POD_Nup_Check), IsOn(pState->POD_Staple_Check), IsOn(pState->POD_Punch_Check),
                        IsOn(pState->POD_BindMargin_Check), IsOn(pState->POD_Duplex_Check)},
                       view);
}

void ComputePaperViewState(const UI_STATE* pState, PAPER_VIEW_STATE* pView)
{
    if (pView == nullptr)
        return;
    // The non-zero defaults (margin mode 1, two holes, booklet kind 1, binding 4, engine source)
    // remain whenever a group or its check leaves them unread.
    PAPER_VIEW_STATE view = {};
    view.bMarginMode = 1;
    view.bHoleCount = kDefaultHoleCount;
    view.bBookletKind = 1;
    view.bDuplexBinding = kDefaultDuplexBinding;
    view.bBookletSource = kBookletFromEngine;
    UINT turns = 0;
    if (pState != nullptr) {
        // Landscape orientation counts as one turn, before any layout turns.
        if (CurrentOf(pState->lpOrientation) == DMORIENT_LANDSCAPE)
            ++turns;
        // The first group takes precedence; the second is read only when the first is off.
        if (IsOn(pState->Layout_Check2))
            ReadFirstGroup(pState, view, turns);
        else if (IsOn(pState->POD_Check))
            ReadSecondGroup(pState, view, turns);
        const WORD zoom = pState->Zoom.wCurrent;
        // For example zoom 141 gives kind 1 and zoom 70 gives kind 2, but only when the output
        // paper is not the original's; otherwise bZoomKind stays 0.
        if (CurrentOf(pState->lpOutputPaper) != kPaperSameAsPaper && zoom != kNormalZoom)
            view.bZoomKind = zoom > kNormalZoom ? 1 : 2;
    }

    // The booklet kind follows the sheet as turned so far; a booklet from the booklet check then turns the
    // drawn sheet once more, which its pictures already allow for.
    view.bLandscape = turns & 1;
    // Kind 2 on a portrait sheet becomes 1, and kind 0 or 1 on a landscape sheet becomes 2; kinds
    // above 2 are kept either way.
    if (view.bLandscape == 0 && view.bBookletKind == kBookletKindLandscape)
        view.bBookletKind = kBookletKindPortrait;
    else if (view.bLandscape != 0 && view.bBookletKind <= kBookletKindPortrait)
        view.bBookletKind = kBookletKindLandscape;
    // For example a portrait booklet-check booklet keeps kind 1 and then becomes landscape with
    // turns = 1.
    if (view.bBookletOn != 0 && view.bBookletSource == kBookletFromBookletCheck) {
        ++turns;
        view.bLandscape = turns & 1;
    }
    *pView = view;
}

// ---- Machine view ----

void LayoutMachineView(const RECT* prcItem, WORD wControl, UINT cchLanguage, MACHINE_VIEW_LAYOUT* pLayout,
                       UI_STATE* pState)
{
    if (prcItem == nullptr || pLayout == nullptr)
        return;
    // Parts drop 14 pixels in a tall control and none otherwise; on kIdMachinePreview the drops
    // are 19 and 5.
    const bool tall = prcItem->bottom > kTallMachineBottom;
    LONG drop = tall ? 14 : 0;
    if (wControl == kIdMachinePreview)
        drop = tall ? 19 : 5;
    MACHINE_VIEW_LAYOUT layout = {};
    const RECT v = {prcItem->left + 2, prcItem->top + 2, prcItem->right - 2, prcItem->bottom - 2};
    layout.rcView = v;
    layout.ptCentre = {v.left + (v.right - v.left) / 2, v.top + (v.bottom - v.top) / 2 + drop};
    layout.ptEngineName = {v.left + 3, v.top + 2};
    // The label is placed so that up to 64 characters of 7 pixels end at the right side; for
    // example 6 characters start at v.right - 42.
    const LONG chars = static_cast<LONG>(std::min(cchLanguage, kMaxLanguageChars));
    layout.ptLanguage = {v.right - kLanguageCharWidth * chars, v.top + 2};
    *pLayout = layout;
    if (pState == nullptr)
        return;
    pState->rcMachineView = layout.rcView;
    pState->ptMachineCentre = layout.ptCentre;
}

LPCWSTR GetPrinterLanguageLabel(const UI_STATE* pState)
{
    if (pState == nullptr)
        return nullptr;
    const WORD language = CurrentOf(pState->lpPDLType);
    // Value 0 shows no label, 1 the first label and any other value the second.
    if (language == 0)
        return nullptr;
    return language == 1 ? u"PCL 5e" : u"PCL XL";
}

// ---- Finishing strip ----

void UpdateIconOrder(BYTE (&byOrder)[kFinishingOrderPlaces], UINT shownIcons)
{
    // Two passes: the first keeps in-range, distinct icons in their stored order, dropping invalid
    // and repeated bytes; the second, by icon number, appends shown icons not yet listed and
    // removes listed icons no longer shown. For example {3,3,9,1} with icons 1 and 2 shown becomes
    // {3,1}, then {3,1,2}, then {1,2,0,0}.
    BYTE order[kFinishingOrderPlaces] = {};
    UINT count = 0;
    UINT listed = 0;
    for (const BYTE icon : byOrder) {
        if (icon < 1 || icon > kFinishingOrderPlaces)
            continue;
        // The shifts assume icon numbers small enough to fit a UINT bit mask, one bit per icon.
        const UINT bit = 1u << (icon - 1);
        if ((listed & bit) != 0)
            continue;
        listed |= bit;
        order[count++] = icon;
    }
    for (BYTE icon = 1; icon <= kFinishingOrderPlaces; ++icon) {
        const UINT bit = 1u << (icon - 1);
        const bool shown = (shownIcons & bit) != 0;
        if (shown && (listed & bit) == 0) {
            order[count++] = icon;          // at most four distinct icons: a place is always free
            listed |= bit;
        } else if (!shown && (listed & bit) != 0) {
            // Removal shifts the later entries left and clears the freed last place, so the listed
            // icons stay packed at the front.
            BYTE* place = std::find(order, order + count, icon);
            std::copy(place + 1, order + count, place);
            order[--count] = 0;
            listed &= ~bit;
        }
    }
    // Every place is written back, with trailing zeros where no icon is listed.
    std::memcpy(byOrder, order, sizeof order);
}

// Collects the codes an icon is drawn with; the last one is the icon's code.
struct ICON_STEPS {
    BYTE (&codes)[kMaxIconSteps];
    UINT count;
    BYTE current;

    void Draw(BYTE code)
    {
        current = code;
        if (count < kMaxIconSteps)
            codes[count++] = code;
    }
};

static bool HasPrintedInsertSheet(const UI_STATE* pState)
{
    // Types 2 to 5 count as printed insert sheets; any one of them is enough.
    const UINT count = CountInsertSheetEntries(pState);
    for (UINT i = 0; i < count; ++i) {
        const SHORT type = pState->InsertSheetEntries[i].Type;
        if (type >= kFirstPrintedInsert && type <= kLastPrintedInsert)
            return true;
    }
    return false;
}

// Steps run from the back of the set to the front: back cover sheet, back cover, inserts, front
// cover, front cover sheet. The insert step always draws, so with every check off the codes are
// {4, 0} and the icon code is 0.
UINT CollectCoverInsertCodes(const UI_STATE* pState, BYTE (&codes)[kMaxIconSteps])
{
    if (pState == nullptr)
        return 0;
    ICON_STEPS steps = {codes, 0, 0};
    if (IsOn(pState->BackCoverSheet_Check))
        steps.Draw(9);
    if (IsOn(pState->Back_Check))
        steps.Draw(MapCode(kBackCoverCodes, CurrentOf(pState->lpBackCover), steps.current));
    // Insert cover sheets count only when page slot 3 has pages and their check is on.
    const bool coverSheets =
        GetPageSlotCount(&pState->pagenumStr, kInsertCoverSlot) > 0 && IsOn(pState->InsertCoverSheet_Check);
    if (!IsOn(pState->InterSheet_Check)) {
        steps.Draw(coverSheets ? 12 : 4);
    } else {
        const bool printed = HasPrintedInsertSheet(pState);
        if (coverSheets)
            steps.Draw(printed ? 11 : 10);
        else
            steps.Draw(printed ? 6 : 5);
    }
    if (IsOn(pState->Front_Check))
        steps.Draw(MapCode(kFrontCoverCodes, CurrentOf(pState->lpFrontCover), steps.current));
    if (IsOn(pState->FrontCoverSheet_Check))
        steps.Draw(1);
    if (!IsOn(pState->BackCoverSheet_Check) && !IsOn(pState->Back_Check) && !IsOn(pState->InterSheet_Check) &&
        !IsOn(pState->InsertCoverSheet_Check) && !IsOn(pState->Front_Check) && !IsOn(pState->FrontCoverSheet_Check))
        steps.Draw(0);
    return steps.count;
}

UINT CollectOutputCodes(const UI_STATE* pState, BYTE (&codes)[kMaxIconSteps])
{
    if (pState == nullptr)
        return 0;
    ICON_STEPS steps = {codes, 0, 0};
    // Creating a form replaces every other output step with one code.
    if (CurrentOf(pState->lpOverlay) == kOverlayCreate) {
        steps.Draw(kOutputCreatingForm);
        return steps.count;
    }
    const bool pod = IsOn(pState->POD_Check);
    if (pod && IsOn(pState->TandemMode_Check))
        steps.Draw(kOutputTandem);
    const WORD combType = CurrentOf(pState->lpJobCombType);
    // Combined output needs POD and job combining, with combination type 1 and its spooler mode 1,
    // or type 2 and its job mode 1.
    const bool combined = pod && IsOn(pState->JobComb_Check) &&
                          ((combType == 1 && CurrentOf(pState->lpJobModeSpl) == 1) ||
                           (combType == 2 && CurrentOf(pState->lpJobMode) == 1));
    steps.Draw(combined ? kOutputCombined : kOutputNormal);
    if (pod && IsOn(pState->JobComb_Check))
        steps.Draw(kOutputJobComb);
    if (pod && IsOn(pState->WaitMode_Check))
        steps.Draw(kOutputWait);
    if (IsOn(pState->Password_Check))
        steps.Draw(kOutputPassword);
    // These checks do not test POD, so a job combining or wait check left on outside POD still
    // keeps the final normal step from being drawn.
    if (!IsOn(pState->JobComb_Check) && !IsOn(pState->WaitMode_Check) && !IsOn(pState->Password_Check))
        steps.Draw(kOutputNormal);
    return steps.count;
}

static BYTE LastCode(const BYTE (&codes)[kMaxIconSteps], UINT count)
{
    // A count of 0, as with a null state, gives icon code 0.
    return count > 0 ? codes[count - 1] : 0;
}

static BYTE TransparencyCode(const UI_STATE* pState)
{
    // Outside the manual tray there is no transparency icon; on it, type 127 maps interleave 0 to
    // 1 and 1 to 2, and other interleave values give no icon.
    if (CurrentOf(pState->lpMediaSource) != kManualTray)
        return kNoTransparency;
    const WORD paperType = CurrentOf(pState->lpMediaType);
    if (paperType == kPaperTypeTransparencyPaper)
        return 0;
    if (paperType == kPaperTypeTransparency)
        return MapCode(kInterleaveCodes, CurrentOf(pState->lpOhpIntlvType), kNoTransparency);
    return kNoTransparency;
}

static BYTE FormOverlayCode(const UI_STATE* pState)
{
    const WORD overlay = CurrentOf(pState->lpOverlay);
    // Printing the overlay with its order check on gives code 4; otherwise the overlay value's
    // table code, or 1 when the table lacks it.
    if (overlay == kOverlayPrint && IsOn(pState->OverlayOrder_Check))
        return kOverlayPrintTransparent;
    return MapCode(kFormOverlayCodes, overlay, kDefaultFormOverlay);
}

static UINT SecondRowShown(const FINISHING_ICON_STATE& icons)
{
    // One bit per second-row icon, bit (icon - 1), matching the masks UpdateIconOrder reads.
    UINT shown = 0;
    if (icons.bTransparency != kNoTransparency)
        shown |= 1u << (kIconTransparency - 1);
    if (icons.bImageShift != 0)
        shown |= 1u << (kIconImageShift - 1);
    if (icons.bChapter != 0)
        shown |= 1u << (kIconChapter - 1);
    if (icons.bCentreFinish != 0)
        shown |= 1u << (kIconCentreFinish - 1);
    return shown;
}

void ComputeFinishingIcons(UI_STATE* pState, const RECT* prcStrip, FINISHING_ICON_STATE* pIcons)
{
    if (pIcons == nullptr)
        return;
    FINISHING_ICON_STATE icons = {};
    icons.bFormOverlay = kDefaultFormOverlay;
    icons.bTransparency = kNoTransparency;
    if (prcStrip != nullptr)
        icons.rcFinishingStrip = *prcStrip;
    // Without a state the record still carries the defaults and the strip rectangle.
    if (pState == nullptr) {
        *pIcons = icons;
        return;
    }
    if (IsOn(pState->Watermark_Use))
        icons.bWatermark = CurrentOf(pState->lpWatermarkOrder) == kWatermarkOrderFirst ? 1 : 2;
    icons.bFormOverlay = FormOverlayCode(pState);
    // One buffer serves both collections; each starts at count 0 and its last code is read before
    // the next call overwrites it.
    BYTE codes[kMaxIconSteps] = {};
    icons.bCoverInsert = LastCode(codes, CollectCoverInsertCodes(pState, codes));
    icons.bOutput = LastCode(codes, CollectOutputCodes(pState, codes));
    icons.bTransparency = TransparencyCode(pState);
    const bool pod = IsOn(pState->POD_Check);
    icons.bImageShift = pod && IsOn(pState->ImageShift_Check) ? 1 : 0;
    // Chapters need POD and either the second group's duplex or booklet.
    icons.bChapter =
        pod && IsOn(pState->Chapter_Check) && (IsOn(pState->POD_Duplex_Check) || IsOn(pState->POD_Booklet_Check))
            ? 1
            : 0;
    // Either group's centre finish check enables the icon; raw values 5 and 6 both give 5, 7 gives
    // 6, and unlisted values give 0, which hides it.
    if ((IsOn(pState->Layout_Check2) && IsOn(pState->Set_CenterFinish_Check)) ||
        (pod && IsOn(pState->CenterFinish_Check)))
        icons.bCentreFinish = MapCode(kCentreFinishCodes, CurrentOf(pState->lpCenterFinish), 0);

    BYTE order[kFinishingOrderPlaces];
    std::memcpy(order, pState->byFinishingOrder, sizeof order);
    UpdateIconOrder(order, SecondRowShown(icons));
    // The order is written back so the next call keeps it; an icon switched on later goes to the
    // end of the list.
    std::memcpy(pState->byFinishingOrder, order, sizeof order);
    std::memcpy(icons.byFinishingOrder, order, sizeof order);
    *pIcons = icons;
}

void LayoutFinishingStrip(const FINISHING_ICON_STATE* pIcons, FINISHING_STRIP_LAYOUT* pLayout)
{
    if (pIcons == nullptr || pLayout == nullptr)
        return;
    const RECT strip = pIcons->rcFinishingStrip;
    const LONG q = (strip.right - strip.left) / 4;
    // Places across the second row; for example a strip 160 wide gives q = 40 and places at x = 3,
    // 42, 81 and 120 from its left.
    const LONG placeX[kFinishingOrderPlaces] = {3, q + 2, 2 * q + 1, 3 * q};
    FINISHING_STRIP_LAYOUT layout = {};
    // First row: the covers and inserts icon at the left, the form overlay in the second quarter,
    // the watermark in the third and the output in the fourth.
    layout.ptWatermark = {strip.left + 2 * q + 1, strip.top + kFirstRowY};
    layout.ptFormOverlay = {strip.left + q + 2, strip.top + kFirstRowY};
    layout.ptCoverInsert = {strip.left + kCoverInsertXY, strip.top + kCoverInsertXY};
    layout.ptOutput = {strip.left + 3 * q, strip.top + kFirstRowY};
    BYTE order[kFinishingOrderPlaces];
    std::memcpy(order, pIcons->byFinishingOrder, sizeof order);
    const UINT shown = SecondRowShown(*pIcons);
    for (UINT place = 0; place < kFinishingOrderPlaces; ++place) {
        const BYTE icon = order[place];
        // Invalid, hidden or repeated entries are skipped, but they still use up their place, so
        // each icon takes the x of its index in the order; {2,4,0,0} with both shown puts icon 2
        // at x = 3 and icon 4 at q + 2.
        if (icon < 1 || icon > kFinishingOrderPlaces || (shown & (1u << (icon - 1))) == 0 ||
            layout.bSecondRowShown[icon - 1] != 0)
            continue;
        layout.bSecondRowShown[icon - 1] = 1;
        layout.ptSecondRow[icon - 1] = {strip.left + placeX[place], strip.top + kSecondRowY};
    }
    *pLayout = layout;
}

// ---- Text fitting ----

static LONGLONG TextWidth(HDC hdc, LPCWSTR pszText, int cch)
{
    SIZE size = {};
    if (!GetTextExtentPoint32W(hdc, pszText, cch, &size))
        return 0;                   // nothing measured: nothing more to cut
    return size.cx;
}

void FitTextWithEllipsis(HDC hdc, LPWSTR pszText, const RECT* prcCell)
{
    if (pszText == nullptr || prcCell == nullptr)
        return;
    // The fit width is the cell width less 5; a cell that narrow or narrower leaves the text
    // unchanged.
    const LONGLONG limit = static_cast<LONGLONG>(prcCell->right) - prcCell->left - kCellSlack;
    if (limit <= 0)
        return;
    int n = lstrlenW(pszText);
    LONGLONG width = TextWidth(hdc, pszText, n);
    if (width <= limit)
        return;
    // Each pass ends the text in ".." one character earlier; the shortest texts are only measured, so the loop
    // ends by the time nothing is left to measure.
    while (width >= limit && n > 0) {
        // For example "ABCDEFG" with n = 7 becomes "ABCDE.." and then "ABCD.."; below four
        // characters nothing more is written, so the text keeps its last four-character form while
        // only shorter prefixes are measured.
        if (n > 3) {
            pszText[n - 2] = u'.';
            pszText[n - 1] = u'.';
            pszText[n] = u'\0';
        }
        // A failed measurement gives width 0, which ends the loop.
        width = TextWidth(hdc, pszText, n);
        --n;
    }
}
