// custom_size_fit.cpp - a user-defined paper measured against the range of its paper source.
#include "ui/core/rules/custom_size_fit.h"

#include "settings/paper/custom_size_entry.h"
#include "settings/paper/custom_size_units.h"
#include "settings/paper/paper_ids.h"
#include "settings/paper/paper_queries.h"
#include "settings/params/custom_size_state.h"

#include <algorithm>

static WORD CurrentOf(const ITEM_LIST* pList)
{
    return pList != nullptr ? pList->wCurrent : 0;
}

WORD GetEffectivePaper(const UI_STATE* pState)
{
    if (pState == nullptr)
        return 0;
    const WORD output = CurrentOf(pState->lpOutputPaper);
    return output == kPaperSameAsPaper ? CurrentOf(pState->lpMediaSize) : output;
}

// The limits row of the current paper source.
static const CUSTOM_SIZE_LIMITS* SourceLimits(const UI_STATE* pState)
{
    return FindCustomSizeLimits(static_cast<SHORT>(CurrentOf(pState->lpMediaSource)),
                                static_cast<SHORT>(CurrentOf(pState->lpSourceUnit)));
}

// Whole millimetres of a limit in 1/100 mm (unit 1) or thousandths of an inch.
static LONG LimitInUnit(WORD unit, LONG mm)
{
    if (unit == kCustomSizeUnitMm)
        return mm * 100;
    return static_cast<LONG>(ConvertLimitToWorking(unit, static_cast<DWORD>(std::max<LONG>(mm, 0))));
}

BOOL GetCustomSizeRange(const UI_STATE* pState, WORD unit, CUSTOM_SIZE_RANGE* pRange)
{
    if (pState == nullptr || pRange == nullptr)
        return FALSE;
    const CUSTOM_SIZE_LIMITS* row = SourceLimits(pState);
    *pRange = {LimitInUnit(unit, row->minWidth), LimitInUnit(unit, row->maxWidth),
               LimitInUnit(unit, row->minLength), LimitInUnit(unit, row->maxLength)};
    return TRUE;
}

CustomSizeFit MeasureEffectivePaper(const UI_STATE* pState)
{
    CustomSizeFit fit = {};
    fit.paper = static_cast<SHORT>(GetEffectivePaper(pState));
    if (!IsCustomPaperId(fit.paper))
        return fit;
    fit.custom = true;
    fit.pSource = SourceLimits(pState);
    fit.unit = GetCustomSizeUnit(pState, CustomPaperIdToIndex(fit.paper) - 1);
    if (fit.unit == kCustomSizeUnitMm)
        GetPaperSize(fit.paper, &fit.width, &fit.length);
    else
        GetPaperSizeInch(fit.paper, &fit.width, &fit.length);
    GetCustomSizeRange(pState, fit.unit, &fit.range);
    return fit;
}

static bool Inside(DWORD value, LONG minimum, LONG maximum)
{
    return static_cast<LONGLONG>(value) >= minimum && static_cast<LONGLONG>(value) <= maximum;
}

bool IsOutsideSource(const CustomSizeFit& fit)
{
    return fit.custom && !(Inside(fit.width, fit.range.minWidth, fit.range.maxWidth)
                           && Inside(fit.length, fit.range.minLength, fit.range.maxLength));
}

DWORD IsCustomSizeInRange(HWND, const UI_STATE* pState)
{
    if (pState == nullptr)
        return 1;
    return IsOutsideSource(MeasureEffectivePaper(pState)) ? 0 : 1;
}
