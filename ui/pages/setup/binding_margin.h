#pragma once
// binding_margin.h - what the binding-margin dialog shares with the constraint engine: the margins' ranges as
// the papers narrow them and the dialog shows them, the margins written into the names of the binding
// positions, and the warning when the papers moved a margin.

#include "settings/params/ui_state.h"
#include "ui/core/message_text.h"
#include "ui/pages/setup/dialog_context.h"
#include "win/windows.h"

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
// way on through it.
struct MARGIN_DIALOG_CONTEXT {      // 72 bytes
    DIALOG_CONTEXT Base;            // 0
    MARGIN_LIMITS  Limits;          // 52
};
#pragma pack(pop)
static_assert(sizeof(MARGIN_LIMITS) == 20);
static_assert(sizeof(MARGIN_DIALOG_CONTEXT) == 72);

// Binding-margin option that opens the dialog: never renamed, never listed in the dialog.
constexpr WORD kMarginDialogOption = 10;
// lpMarginMode.
constexpr WORD kMarginParallelShift = 1;
constexpr WORD kMarginAutoReduction = 2;
// FormatMarginRange's modes.
constexpr DWORD kMarginNamesWithValues = 1;
constexpr DWORD kMarginNamesPlain = 2;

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

// Renames every binding position but the dialog's option from the option table: mode 2 the plain name, mode 1
// the name with "(front mm)" when the margins are equal, else "(front, back mm)". A name the table cannot
// give (no resource library) stays as it is; other modes do nothing. No window is touched.
void FormatMarginRange(HWND hDlg, UI_STATE* pState, DWORD dwMode);

// Appends to pText the warning of the margins the last ApplyMarginLimits of dialog hDlg changed: 25501 when
// the ranges collapsed, then 25502 and a line (label, new value) per changed margin. 2 when the back margin
// changed, else 1 when the front did, else 0 (nothing worth a box). A window without the dialog's context
// has nothing to warn of.
DWORD AppendMarginWarning(HWND hDlg, UI_STATE* pState, MessageText* pText);
