// margin_limits.cpp - the binding-margin ranges and the binding positions' names.
#include "ui/core/rules/margin_limits.h"

#include "settings/paper/feature_ids.h"
#include "settings/paper/feature_query.h"
#include "settings/strings/res_library.h"
#include "ui/core/rules/auto_zoom.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

// Binding positions (lpBindMargin) at the left or right edge and at the top or bottom edge.
constexpr WORD kBindLeft = 1;
constexpr WORD kBindRight = 2;
constexpr WORD kBindTop = 3;
constexpr WORD kBindBottom = 4;

template <typename T>
void Put(T* pOut, T value)
{
    if (pOut != nullptr)
        *pOut = value;
}

// The widest margin bounded by a setting's own range. A range whose minimum lies above its maximum (a damaged
// settings file) yields the minimum, never a value outside both.
WORD Bound(long long limit, const VALUE_RECORD& setting)
{
    limit = std::min<long long>(limit, setting.wMaximum);
    return static_cast<WORD>(std::max<long long>(limit, setting.wMinimum));
}

// The value held to [minimum, maximum]; TRUE when it had to move.
bool Hold(WORD* pValue, WORD wMinimum, WORD wMaximum)
{
    if (pValue == nullptr)
        return false;
    const WORD held = std::max(std::min(*pValue, wMaximum), wMinimum);
    const bool moved = held != *pValue;
    *pValue = held;
    return moved;
}

}  // namespace

DWORD GetMarginLimits(UI_STATE* pState, WORD* pFrontMax, WORD* pFrontMin, WORD* pBackMax, WORD* pBackMin,
                      WORD* pFront, WORD* pBack)
{
    if (pState == nullptr)
        return 0;
    const VALUE_RECORD& front = pState->fMargin;
    const VALUE_RECORD& back = pState->bMargin;
    Put(pFrontMax, WORD{ front.wMaximum });
    Put(pFrontMin, WORD{ front.wMinimum });
    Put(pBackMax, WORD{ back.wMaximum });
    Put(pBackMin, WORD{ back.wMinimum });
    if (!IsMarginReductionOn(pState))
        return 0;

    LONG margin = 0, zoom = 0, originalWidth = 0, originalLength = 0, width = 0, length = 0;
    ComputeAutoZoom(pState, &margin, &zoom, &originalWidth, &originalLength, &width, &length);
    // The output's extent with the margin given back: the limit is the margin the paper can take.
    switch (pState->lpBindMargin != nullptr ? pState->lpBindMargin->wCurrent : 0) {
    case kBindLeft:
    case kBindRight:
        width += margin * 100;
        break;
    case kBindTop:
    case kBindBottom:
        length += margin * 100;
        break;
    default:
        break;
    }

    DWORD flags = 0;
    const LONG zoomMinimum = pState->Zoom.wMinimum;
    if (zoom < zoomMinimum)
        flags |= kMarginZoomBelowMinimum;
    else if (zoom > pState->Zoom.wMaximum)
        flags |= kMarginZoomAboveMaximum;

    // The widest margin that still holds the original at the smallest zoom, in whole millimetres. Extents come
    // from papers of any size: 64 bits keep the products whole.
    const long long acrossLimit = (width - static_cast<long long>(zoomMinimum) * originalWidth / 100) / 100;
    const long long downLimit = (length - static_cast<long long>(zoomMinimum) * originalLength / 100) / 100;
    const long long limit = std::min(acrossLimit, downLimit);

    const WORD frontMax = Bound(limit, front);
    const WORD backMax = Bound(limit, back);
    Put(pFrontMax, frontMax);
    Put(pBackMax, backMax);
    if (frontMax != front.wMaximum)
        flags |= kMarginFrontMaxNarrowed;
    if (backMax != back.wMaximum)
        flags |= kMarginBackMaxNarrowed;
    if (frontMax == front.wMinimum)
        flags |= kMarginFrontCollapsed;
    if (backMax == back.wMinimum)
        flags |= kMarginBackCollapsed;

    if ((flags & kMarginFrontMaxNarrowed) != 0 && Hold(pFront, front.wMinimum, frontMax))
        flags |= kMarginFrontMoved;
    if ((flags & kMarginBackMaxNarrowed) != 0 && Hold(pBack, back.wMinimum, backMax))
        flags |= kMarginBackMoved;
    if (pState->MarginEqual_Check.wCurrent == 1 && pFront != nullptr && pBack != nullptr && *pFront != *pBack) {
        *pBack = *pFront;
        flags |= kMarginBackEqualised;
    }
    return flags;
}

void FormatMarginRange(HWND, UI_STATE* pState, DWORD dwMode)
{
    if (pState == nullptr || pState->lpBindMargin == nullptr ||
        (dwMode != kMarginNamesWithValues && dwMode != kMarginNamesPlain))
        return;
    WCHAR suffix[32] = {};
    if (dwMode == kMarginNamesWithValues) {
        if (pState->MarginEqual_Check.wCurrent == 1)
            wsprintfW(suffix, u"(%d mm)", static_cast<int>(pState->fMargin.wCurrent));
        else
            wsprintfW(suffix, u"(%d, %d mm)", static_cast<int>(pState->fMargin.wCurrent),
                      static_cast<int>(pState->bMargin.wCurrent));
    }
    RES_MODULE_CELL* pCell = OpenResModule();
    ITEM_LIST* pList = pState->lpBindMargin;
    ITEM_LIST_ENTRY* pEntries = NamedEntries(pList);
    constexpr int kNameChars = std::size(ITEM_LIST_ENTRY{}.szName);
    for (WORD i = 0; i < pList->wCount; ++i) {
        ITEM_LIST_ENTRY entry;
        std::memcpy(&entry, &pEntries[i], sizeof entry);
        if (entry.wValue == kMarginDialogOption)
            continue;
        // The entries stand in the option table's order: entry i is the table's option i.
        WCHAR name[kNameChars] = {};
        if (QueryFeature(pCell, kFeatureBindMargin, FeatureQuery::OptionName, name, i, kNameChars) <= 0)
            continue;
        name[kNameChars - 1] = u'\0';
        // The margins are cut rather than the name's end overrun.
        lstrcpynW(name + lstrlenW(name), suffix, kNameChars - lstrlenW(name));
        std::memcpy(entry.szName, name, sizeof name);
        std::memcpy(&pEntries[i], &entry, sizeof entry);
    }
    CloseResModule(pCell);
}
