#pragma once
// preview_state.h - what the preview pictures of the pages show, worked out without drawing: the geometry of
// the paper view, the machine view and the finishing strip, the state records the pictures are drawn from, the
// order of the strip's second-row icons and the fitting of paper names into their cells. Everything here reads
// the working values of a UI_STATE and never changes a setting.

#include "settings/params/ui_state.h"
#include "win/windows.h"

#include <cstddef>

#pragma pack(push, 1)

// The paper view's reading of the settings, built afresh for every paint.
struct PAPER_VIEW_STATE {           // 18 bytes
    BYTE bLandscape;                // 0   parity of the turns the drawn sheet has had
    BYTE bZoomKind;                 // 1   0 none, 1 enlarged, 2 reduced
    BYTE bLayoutCode;               // 2   0 single page, 1..5 N-up, +8 one page per sheet
    BYTE bDuplexOn;                 // 3
    BYTE bStapleCode;               // 4   1..5, 0 none
    BYTE bPunchEdge;                // 5   1 left, 2 right, 3 top, 0 none
    BYTE bHoleCount;                // 6   2, 3 or 4
    BYTE bMarginOn;                 // 7
    BYTE bMarginMode;               // 8   1 shift, 2 reduce
    BYTE bBindEdge;                 // 9   1..4, 0 none
    BYTE bDuplexKind;               // 10  0 none, 1, 2
    BYTE bDuplexBinding;            // 11  3 or 4
    BYTE bPageOrder;                // 12  1..6, 0 none
    BYTE bBorder;                   // 13  0, 1, 2
    BYTE bBookletOn;                // 14
    BYTE bBookletKind;              // 15  0..2 after normalising to the drawn sheet's orientation
    BYTE bBookletSource;            // 16  2 booklet, 1 the engine's booklet
    BYTE bOnePerSheet;              // 17
};

// The finishing strip's icons, built for every paint of the strip.
struct FINISHING_ICON_STATE {       // 28 bytes
    BYTE bWatermark;                // 0   0 none, 1 watermark order 1, 2 any other order
    BYTE bFormOverlay;              // 1   1..4
    BYTE bCoverInsert;              // 2   0..12
    BYTE bOutput;                   // 3   2, 4..8, 10
    BYTE bTransparency;             // 4   0..2, 3 none
    BYTE bImageShift;               // 5
    BYTE bChapter;                  // 6
    BYTE bCentreFinish;             // 7   1..6, 0 none
    BYTE byFinishingOrder[4];       // 8   second-row icons 1..4 in the order they were switched on, 0 free
    RECT rcFinishingStrip;          // 12
};

#pragma pack(pop)

static_assert(sizeof(PAPER_VIEW_STATE) == 18);
static_assert(offsetof(PAPER_VIEW_STATE, bZoomKind) == 1);
static_assert(offsetof(PAPER_VIEW_STATE, bLayoutCode) == 2);
static_assert(offsetof(PAPER_VIEW_STATE, bDuplexOn) == 3);
static_assert(offsetof(PAPER_VIEW_STATE, bStapleCode) == 4);
static_assert(offsetof(PAPER_VIEW_STATE, bPunchEdge) == 5);
static_assert(offsetof(PAPER_VIEW_STATE, bHoleCount) == 6);
static_assert(offsetof(PAPER_VIEW_STATE, bMarginOn) == 7);
static_assert(offsetof(PAPER_VIEW_STATE, bMarginMode) == 8);
static_assert(offsetof(PAPER_VIEW_STATE, bBindEdge) == 9);
static_assert(offsetof(PAPER_VIEW_STATE, bDuplexKind) == 10);
static_assert(offsetof(PAPER_VIEW_STATE, bDuplexBinding) == 11);
static_assert(offsetof(PAPER_VIEW_STATE, bPageOrder) == 12);
static_assert(offsetof(PAPER_VIEW_STATE, bBorder) == 13);
static_assert(offsetof(PAPER_VIEW_STATE, bBookletOn) == 14);
static_assert(offsetof(PAPER_VIEW_STATE, bBookletKind) == 15);
static_assert(offsetof(PAPER_VIEW_STATE, bBookletSource) == 16);
static_assert(offsetof(PAPER_VIEW_STATE, bOnePerSheet) == 17);
static_assert(sizeof(FINISHING_ICON_STATE) == 28);
static_assert(offsetof(FINISHING_ICON_STATE, bFormOverlay) == 1);
static_assert(offsetof(FINISHING_ICON_STATE, bCoverInsert) == 2);
static_assert(offsetof(FINISHING_ICON_STATE, bOutput) == 3);
static_assert(offsetof(FINISHING_ICON_STATE, bTransparency) == 4);
static_assert(offsetof(FINISHING_ICON_STATE, bImageShift) == 5);
static_assert(offsetof(FINISHING_ICON_STATE, bChapter) == 6);
static_assert(offsetof(FINISHING_ICON_STATE, bCentreFinish) == 7);
static_assert(offsetof(FINISHING_ICON_STATE, byFinishingOrder) == 8);
static_assert(offsetof(FINISHING_ICON_STATE, rcFinishingStrip) == 12);

// What the preview shows (lpPreviewMode): the paper view, or for any other value the machine view.
constexpr WORD kPreviewPaperView = 1;
constexpr WORD kPreviewMachineView = 2;

// The places of the strip's second row.
constexpr UINT kFinishingOrderPlaces = 4;
// The second-row icons, as byFinishingOrder names them.
constexpr BYTE kIconTransparency = 1;
constexpr BYTE kIconImageShift = 2;
constexpr BYTE kIconChapter = 3;
constexpr BYTE kIconCentreFinish = 4;
// The transparency code that shows no transparency icon.
constexpr BYTE kNoTransparency = 3;

// The paper view's rectangles, in client pixels of the preview control.
// The sign between the papers' names stands this far left of the text band's middle, where the original's
// name ends.
constexpr LONG kPaperSignBack = 6;

struct PAPER_VIEW_LAYOUT {
    RECT  rcFrame;                  // the item rectangle inset by 2
    RECT  rcPaperArea;              // where the sheet is drawn
    POINT ptPaperCentre;            // the sheet's centre
    RECT  rcLowerBand;              // below the paper area
    RECT  rcTextBand;               // over the sheet: the paper names and sizes, and the zoom
    RECT  rcOriginalName;           // first line: the original's name at the left, the output's at the right
    RECT  rcOriginalSize;           // second line: the original's size
    RECT  rcOutputName;
    RECT  rcOutputSize;             // third line: the output's size, then the zoom
    RECT  rcZoomText;
    RECT  rcCopiesText;
};

// Lays the paper view out in the item rectangle of the preview control. With a state, also keeps the rectangles
// that a later invalidation needs (frame, paper area and centre, text band, zoom and copies cells).
void LayoutPaperView(const RECT* prcItem, PAPER_VIEW_LAYOUT* pLayout, UI_STATE* pState);

// The machine view's places, in client pixels of its control.
struct MACHINE_VIEW_LAYOUT {
    RECT  rcView;                   // the item rectangle inset by 2
    POINT ptCentre;                 // where every part of the machine is centred
    POINT ptEngineName;             // the engine's name, top left
    POINT ptLanguage;               // the printer language's label, top right
};

// Lays the machine view out for control wControl (the device page's own machine picture sits lower than the
// pages' preview) with a language label of cchLanguage characters. With a state, keeps the view and centre.
void LayoutMachineView(const RECT* prcItem, WORD wControl, UINT cchLanguage, MACHINE_VIEW_LAYOUT* pLayout,
                       UI_STATE* pState);

// The label of the printer language the machine view shows (lpPDLType); null for the machine's own language.
LPCWSTR GetPrinterLanguageLabel(const UI_STATE* pState);

// The paper view's state from the working values. A null state gives the record of no settings.
void ComputePaperViewState(const UI_STATE* pState, PAPER_VIEW_STATE* pView);

// Brings the second-row order up to date with the icons shown (bit icon-1 of shownIcons for icons 1..4): foreign
// bytes (not 1..4, or an icon listed twice) are dropped first, an icon switched on takes the first free place,
// one switched off leaves and the icons after it move up.
void UpdateIconOrder(BYTE (&byOrder)[kFinishingOrderPlaces], UINT shownIcons);

// The strip's icons from the working values, for a strip in rcStrip; also brings the state's byFinishingOrder
// up to date and copies it into the record.
void ComputeFinishingIcons(UI_STATE* pState, const RECT* prcStrip, FINISHING_ICON_STATE* pIcons);

// The codes the cover-and-insert icon and the output icon are drawn with, in drawing order, each over the one
// before; the last is the icon's code. Return the number written.
constexpr UINT kMaxIconSteps = 6;
UINT CollectCoverInsertCodes(const UI_STATE* pState, BYTE (&codes)[kMaxIconSteps]);
UINT CollectOutputCodes(const UI_STATE* pState, BYTE (&codes)[kMaxIconSteps]);

// The strip's icon places, relative to the strip's top left.
struct FINISHING_STRIP_LAYOUT {
    POINT ptWatermark;
    POINT ptFormOverlay;
    POINT ptCoverInsert;
    POINT ptOutput;
    POINT ptSecondRow[kFinishingOrderPlaces];   // icon i+1's place; meaningful only where bSecondRowShown[i]
    BYTE  bSecondRowShown[kFinishingOrderPlaces];
};

// Places the strip's icons for a strip of the record's rectangle, the second row in the record's order.
void LayoutFinishingStrip(const FINISHING_ICON_STATE* pIcons, FINISHING_STRIP_LAYOUT* pLayout);

// Shortens text in place until it fits its cell less 5 pixels, as measured on hdc: the text ends in ".." and
// loses one character a pass. Nothing changes for a cell 5 pixels wide or less, or a text that already fits.
void FitTextWithEllipsis(HDC hdc, LPWSTR pszText, const RECT* prcCell);
