#pragma once
// binding_margin.h - what the binding-margin dialog shares with the pages that open it: the margins' ranges as
// the papers narrow them and the dialog shows them, and the warning when the papers moved a margin.

#include "settings/params/ui_state.h"
#include "ui/core/message_text.h"
#include "ui/core/rules/margin_limits.h"
#include "ui/pages/common/dialog_context.h"
#include "win/windows.h"

#include <cstddef>

#pragma pack(push, 1)
// The ranges in force and what the last application of them did.
struct MARGIN_LIMITS {              // 20 bytes
    WORD  FrontMax;                 // 0
    WORD  FrontMin;                 // 2
    WORD  BackMax;                  // 4
    WORD  BackMin;                  // 6
    DWORD FrontChanged;             // 8   1 when the front margin was moved into its range
    DWORD BackChanged;              // 12  1 when the back margin was moved, or made equal to the front
    DWORD RangesCollapsed;          // 16  1 when a range shrank to one value and reduction gave way
};

// The binding-margin dialog's context: the pattern's context first, so that its edits' filters find their
// way on through it; its UpdateBits are the dialog's update bits.
struct MARGIN_DIALOG_CONTEXT {      // 84 bytes
    DIALOG_CONTEXT Base;            // 0
    MARGIN_LIMITS  Limits;          // 52
    // The settings as the dialog opened, which Cancel puts back.
    WORD           OpeningPosition; // 72  lpBindMargin
    WORD           OpeningMode;     // 74  lpMarginMode
    WORD           OpeningEqual;    // 76  MarginEqual_Check
    WORD           OpeningFront;    // 78  fMargin
    WORD           OpeningBack;     // 80  bMargin
    WORD           Validating;      // 82  1 while the margins are checked: an edit losing the focus then is not
};
#pragma pack(pop)
static_assert(sizeof(MARGIN_LIMITS) == 20);
static_assert(sizeof(MARGIN_DIALOG_CONTEXT) == 84);
static_assert(offsetof(MARGIN_DIALOG_CONTEXT, Limits) == 52);
static_assert(offsetof(MARGIN_DIALOG_CONTEXT, OpeningPosition) == 72);
static_assert(offsetof(MARGIN_DIALOG_CONTEXT, Validating) == 82);


// Allocates the dialog's context into its DWLP_USER (zero-filled); null when the heap refuses.
MARGIN_DIALOG_CONTEXT* CreateMarginDialogContext(HWND hDlg, UI_STATE* pState);
// The context of a binding-margin dialog: null unless hDlg holds the dialog's warning button (2316) and a
// context, so that another window's context is never read as this one.
MARGIN_DIALOG_CONTEXT* GetMarginDialogContext(HWND hDlg);

// Runs GetMarginLimits on the state's margins into *pLimits. A range that shrank to one value puts the margin
// mode back to parallel shift, keeps the settings' own ranges and disables radio 2302; otherwise a margin
// that had to move is stored. The ranges and margins are then shown in the controls hDlg holds (2306-2308,
// 2310-2312); a null hDlg or a missing control is passed over.
void ApplyMarginLimits(HWND hDlg, UI_STATE* pState, MARGIN_LIMITS* pLimits);

// Appends to pText the warning of the margins the last ApplyMarginLimits of dialog hDlg changed:
// kIdsMarginRangeCollapsed when the ranges collapsed, then kIdsMarginValuesChanged and a line (label, new value) per
// changed margin. 2 when the back margin changed, else 1 when the front did, else 0 (nothing worth a box). A window
// without the dialog's context has nothing to warn of.
DWORD AppendMarginWarning(HWND hDlg, UI_STATE* pState, MessageText* pText);

// Tells the user what the last ApplyMarginLimits of dialog hDlg changed: the warning text in an information
// box captioned kIdsBindingMarginCaption, shown when a margin moved or reduction gave way to shifting (either changed
// a setting the user made). Nothing when there is nothing to tell or the texts cannot be had.
void ShowMarginWarning(HWND hDlg, UI_STATE* pState);

// The warning the dialog's opening limits left pending, shown once.
void ShowPendingMarginWarning(HWND hDlg, UI_STATE* pState);
