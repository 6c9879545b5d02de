#pragma once
// custom_size_fit.h - whether the paper the job prints on, when it is a user-defined size, can be fed by the
// chosen paper source: the resolve asks it after every change, the setup page warns with it.

#include "settings/paper/custom_size_limits.h"
#include "settings/params/ui_state.h"
#include "win/windows.h"

// The paper the job prints on: the output paper, or the original size while the output paper is "the same
// size" (257). 0 for a null state or missing lists.
WORD GetEffectivePaper(const UI_STATE* pState);

// A range of user-defined sizes in one unit.
struct CUSTOM_SIZE_RANGE {
    LONG minWidth;
    LONG maxWidth;
    LONG minLength;
    LONG maxLength;
};

// The user-defined sizes the current paper source (lpMediaSource, lpSourceUnit) can feed: for unit 1 in
// 1/100 mm, for any other unit in thousandths of an inch (truncated). FALSE, writing nothing, for a null
// state or output.
BOOL GetCustomSizeRange(const UI_STATE* pState, WORD unit, CUSTOM_SIZE_RANGE* pRange);

// A user-defined effective paper measured against its source, in the paper's display unit; all zero (custom
// false) for any other paper.
struct CustomSizeFit {
    bool custom;                        // the effective paper is a user-defined size
    SHORT paper;
    WORD unit;
    DWORD width;
    DWORD length;
    CUSTOM_SIZE_RANGE range;
    const CUSTOM_SIZE_LIMITS* pSource;  // the limits row of the paper source
};
CustomSizeFit MeasureEffectivePaper(const UI_STATE* pState);
// Whether a user-defined paper lies outside its source's range (bounds included).
bool IsOutsideSource(const CustomSizeFit& fit);

// 1 unless the effective paper is a user-defined size that lies outside GetCustomSizeRange in its display
// unit (bounds included); its size is the paper table's (GetPaperSize for millimetres, GetPaperSizeInch for
// inches). 1 for a null state.
DWORD IsCustomSizeInRange(HWND hDlg, const UI_STATE* pState);
