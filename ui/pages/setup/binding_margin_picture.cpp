// binding_margin_picture.cpp - the binding-margin dialog's picture of the bound sheet.
#include "ui/pages/setup/binding_margin_picture.h"

#include "ui/pages/forms/preview_state.h"
#include "ui/pages/setup/binding_margin_bitmaps.h"

namespace {

// The paper view's booklet source for a booklet of the booklet check, whose sheet it turns once more.
constexpr BYTE kBookletFromBookletCheck = 2;
constexpr BYTE kShiftMode = 1;
constexpr BYTE kReduceMode = 2;
constexpr BYTE kLastBindPosition = 4;
constexpr BYTE kLastBookletKind = 2;

// Where the picture and its sheet stand, portrait and landscape: the landscape frame is the portrait one
// turned about the same centre.
constexpr POINT kDialogPortrait = {217, 29};
constexpr POINT kDialogLandscape = {210, 36};
constexpr POINT kSheetPortrait = {7, 4};
constexpr POINT kSheetLandscape = {4, 7};

}  // namespace

void ComputeMarginPictureState(const UI_STATE* pState, MARGIN_PICTURE_STATE* pPicture)
{
    if (pPicture == nullptr)
        return;
    PAPER_VIEW_STATE view = {};
    ComputePaperViewState(pState, &view);
    // The paper view draws a booklet of the booklet check on a sheet turned once more; this picture shows the
    // sheet the page is laid on, to which the booklet kind was already fitted.
    BYTE landscape = view.bLandscape;
    if (view.bBookletOn != 0 && view.bBookletSource == kBookletFromBookletCheck)
        landscape ^= 1;
    *pPicture = {landscape,       view.bLayoutCode, view.bMarginOn,   view.bMarginMode,
                 view.bBindEdge,  view.bBookletOn,  view.bBookletKind};
}

void PlanMarginPicture(const MARGIN_PICTURE_STATE& picture, MARGIN_PICTURE_PLAN* pPlan)
{
    if (pPlan == nullptr)
        return;
    MARGIN_PICTURE_PLAN plan = {};
    const bool landscape = picture.bLandscape != 0;
    plan.frameId = landscape ? kMarginFrameLandscape : kMarginFramePortrait;
    plan.ptDialog = landscape ? kDialogLandscape : kDialogPortrait;
    plan.ptSheet = landscape ? kSheetLandscape : kSheetPortrait;

    // A booklet kind from a foreign devmode has no sheet: nothing of the sheet is drawn.
    const bool booklet = picture.bBookletOn != 0;
    const bool knownSheet = !booklet || picture.bBookletKind <= kLastBookletKind;
    const UINT sheetKind = booklet ? kMarginFirstBookletKind + picture.bBookletKind : (landscape ? 1 : 0);
    const bool reduce = picture.bMarginOn != 0 && picture.bMarginMode == kReduceMode;
    if (knownSheet) {
        plan.sheetMaskId = kMarginSheetMasks + sheetKind;
        plan.sheetImageId = kMarginSheets + sheetKind;
        plan.pageImageId = (reduce ? kMarginReducedPages : kMarginPages) + sheetKind;
    }

    const BYTE position = picture.bBindPosition;
    if (picture.bMarginOn == 0 || position < 1 || position > kLastBindPosition || !knownSheet) {
        *pPlan = plan;
        return;
    }
    const UINT mark = (position - 1u) * 2u + (landscape ? 1u : 0u);
    if (reduce) {
        plan.marks[plan.markCount++] = booklet ? MARGIN_PICTURE_MARK{kMarginBookletReduceMarkMasks + mark,
                                                                     kMarginBookletReduceMarks + mark}
                                               : MARGIN_PICTURE_MARK{kMarginReduceMarkMasks + mark,
                                                                     kMarginReduceMarks + mark};
    } else if (picture.bMarginMode == kShiftMode) {
        plan.marks[plan.markCount++] = {0, kMarginShiftMarks + mark};
    }
    plan.marks[plan.markCount++] = {0, kMarginEdgeMarks + mark};
    *pPlan = plan;
}

void PaintMarginPicture(HWND, HDC, const UI_STATE*)
{
    // TODO: composed with the picture toolkit once it is in.
}
