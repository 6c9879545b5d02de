// resolve_loop.cpp - the constraint engine's three drivers over one loop of rounds.
#include "ui/core/rules/resolve_loop.h"

#include "settings/base/global_memory.h"
#include "ui/core/control_ids.h"
#include "ui/core/rules/change_dispatch.h"
#include "ui/core/rules/conflict_report.h"
#include "ui/core/rules/constraint_checks.h"
#include "ui/core/rules/control_rules.h"
#include "ui/core/rules/custom_size_fit.h"
#include "ui/core/rules/item_queries.h"
#include "ui/core/rules/item_table.h"
#include "ui/core/rules/option_lists.h"
#include "ui/core/rules/resolve_services.h"
#include "ui/core/rules/rule_tables.h"
#include "ui/core/rules/saved_values.h"
#include "win/commctrl.h"

#include <cstring>
#include <initializer_list>

namespace {

// The defaults button of the image page: its reset of the protected values stands.
constexpr DWORD kImageDefaultsMask = 132;

// The controls whose change brings the papers into the change: one-sheet finishing, booklet and the layout's
// booklet.
constexpr WORD kPaperDrawingControls[] = { kIdOneSheetCheck, kIdBookletCheck, kIdLayoutBooklet };

// The combos whose shown selection the roll-back leaves behind, per page.
constexpr WORD kSetupCombos[] = { kIdNupCombo, kIdOrderCombo, kIdBorderCombo };
constexpr WORD kFinishingCombos[] = { kIdFinishingNupCombo, kIdFinishingOrderCombo, kIdFinishingBorderCombo,
                                      kIdOneSheetMode };

enum class Driver { Change, Recall, Creation };

// Settings the engine never moves by itself: dithering (one value for three radios), the image value and the
// font choice. A resolve puts them back as they were unless the user changed them.
struct ProtectedValues {
    WORD wDither;
    WORD wImage;
    WORD wFonts;
};

bool IsPaperDrawingControl(WORD wControl)
{
    for (WORD control : kPaperDrawingControls) {
        if (control == wControl)
            return true;
    }
    return false;
}

bool BothOn(WORD a, WORD b)
{
    return GetItemValue(a) == 1 && GetItemValue(b) == 1;
}

// Sets the new value of the control's entry; appends (control, 0, value) when the list does not hold it.
BOOL SetOrAppendChange(CHANGE_LIST* pChanges, WORD wControl, WORD wValue)
{
    const int at = FindChange(pChanges, wControl);
    if (at >= 0) {
        pChanges->pEntries[at].wNew = wValue;
        return TRUE;
    }
    return AppendChange(pChanges, wControl, 0, wValue);
}

// The value the user gave the control, read from the dialog by the control's kind; the previous value when the
// dialog holds nothing that names a value.
WORD ReadControlValue(HWND hDlg, UI_STATE* pState, WORD wControl, LONG kind, WORD wPrevious)
{
    HWND hControl = hDlg != nullptr ? GetDlgItem(hDlg, wControl) : nullptr;
    if (hControl == nullptr)
        return wPrevious;
    switch (kind) {
    case kItemList: {
        auto* pList = static_cast<ITEM_LIST*>(GetItemValuePtr(wControl));
        if (pList == nullptr)
            return wPrevious;
        SelectOptionByComboText(hDlg, wControl, pList, pState);
        return pList->wCurrent;
    }
    case kItemRadio: {
        const LONG value = GetRadioButtonValue(wControl);
        return value >= 0 && value <= 0xFFFF ? static_cast<WORD>(value) : wPrevious;
    }
    case kItemCheck:
        return SendMessageW(hControl, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
    case kItemNumber: {
        BOOL translated = FALSE;
        const UINT value = GetDlgItemInt(hDlg, wControl, &translated, FALSE);
        return translated && value <= 0xFFFF ? static_cast<WORD>(value) : wPrevious;
    }
    case kItemTrackbar: {
        const LRESULT position = SendMessageW(hControl, TBM_GETPOS, 0, 0);
        return position >= 0 && position <= 0xFFFF ? static_cast<WORD>(position) : wPrevious;
    }
    default:
        return wPrevious;
    }
}

// A defaults button puts every setting of its pages back to its default; each that moved joins the change.
BOOL CaptureDefaults(WORD wButton, CHANGE_LIST* pChanges)
{
    const DWORD buttonMask = GetItemFlags(wButton);
    const UI_ITEM* pRows = GetUiItemRows();
    const WORD rows = GetUiTableCounts().wItems;
    for (WORD i = 0; i < rows; ++i) {
        const UI_ITEM& row = pRows[i];
        if (!ItemCarriesValue(row.wKind) || (row.dwPageMask & buttonMask) == 0 || FindChange(pChanges, row.wControl) >= 0)
            continue;
        const WORD previous = GetItemValue(row.wControl);
        const WORD fallback = GetItemDefaultValue(row.wControl);
        if (previous == fallback)
            continue;
        SetItemValue(row.wControl, fallback);
        if (!AppendChange(pChanges, row.wControl, previous, fallback)) {
            SetItemValue(row.wControl, previous);   // only listed settings are rolled back
            return FALSE;
        }
    }
    return TRUE;
}

// Copies entries into the change list, which must be empty.
BOOL CopyEntries(CHANGE_LIST* pChanges, const CHANGE_ENTRY* pEntries, WORD count)
{
    if (count == 0)
        return TRUE;
    auto* pCopy = static_cast<CHANGE_ENTRY*>(AllocLockedBlock(count * sizeof(CHANGE_ENTRY)));
    if (pCopy == nullptr)
        return FALSE;
    std::memcpy(pCopy, pEntries, count * sizeof(CHANGE_ENTRY));
    pChanges->pEntries = pCopy;
    pChanges->wCount = count;
    return TRUE;
}

// A round's conflicts for one-sheet finishing or a booklet stand alone: the round's others are dropped.
void FilterRoundConflicts(CONFLICT_LIST* pConflicts, WORD wStart)
{
    bool drawsPapers = false;
    for (WORD i = wStart; i < pConflicts->wConflictCount; ++i)
        drawsPapers = drawsPapers || IsPaperDrawingControl(pConflicts->pConflicts[i].wControl);
    if (!drawsPapers)
        return;
    WORD kept = wStart;
    for (WORD i = wStart; i < pConflicts->wConflictCount; ++i) {
        if (IsPaperDrawingControl(pConflicts->pConflicts[i].wControl))
            pConflicts->pConflicts[kept++] = pConflicts->pConflicts[i];
    }
    pConflicts->wConflictCount = kept;
}

// The extending form of a round's apply: the round's values are stored and every control they touch, through
// the control rules and the paper couplings, joins the change.
BOOL ApplyRoundConflicts(HWND hDlg, UI_STATE* pState, CHANGE_LIST* pChanges, CONFLICT_LIST* pConflicts,
                         WORD wStart)
{
    bool drewPapers = false;
    for (WORD i = wStart; i < pConflicts->wConflictCount; ++i) {
        const CONFLICT_ENTRY entry = pConflicts->pConflicts[i];
        SetItemValue(entry.wControl, entry.wValue);
        drewPapers = drewPapers || IsPaperDrawingControl(entry.wControl);
        if (!SetOrAppendChange(pChanges, entry.wControl, entry.wValue))
            return FALSE;
    }
    UpdateControlRules(hDlg, pState);
    if (pChanges->wCount > 1) {
        const CONTROL_RULE* pRules = GetControlRuleRows();
        const WORD rules = CountControlRuleRows();
        for (WORD c = 0; c < pChanges->wCount; ++c) {
            const WORD source = pChanges->pEntries[c].wControl;
            WORD target = 0;
            for (WORD r = 0; r < rules; ++r) {
                if (pRules[r].wTarget != 0)
                    target = pRules[r].wTarget;
                if (pRules[r].wSource != source || pRules[r].dwState != 1 || target == 0)
                    continue;
                const UI_ITEM* pItem = FindUiItem(target);
                if (pItem == nullptr || !ItemCarriesValue(pItem->wKind) || FindChange(pChanges, target) >= 0)
                    continue;
                if (!AppendChange(pChanges, target, 0, GetItemValue(target)))
                    return FALSE;
            }
        }
    }
    if (BothOn(kIdFinishingCheck, kIdOneSheetCheck) || BothOn(kIdFinishingCheck, kIdBookletCheck) ||
        BothOn(kIdLayoutCheck, kIdLayoutBooklet) || drewPapers) {
        for (WORD paper : { kIdOriginalSize, kIdOutputPaper }) {
            if (FindChange(pChanges, paper) < 0 && !AppendChange(pChanges, paper, 0, GetItemValue(paper)))
                return FALSE;
        }
    }
    return TRUE;
}

// The in-place form, for the sheet's creation: values stored, the listed entries follow, nothing is added.
void ApplyRoundInPlace(CHANGE_LIST* pChanges, CONFLICT_LIST* pConflicts, WORD wStart)
{
    for (WORD i = wStart; i < pConflicts->wConflictCount; ++i) {
        const CONFLICT_ENTRY entry = pConflicts->pConflicts[i];
        SetItemValue(entry.wControl, entry.wValue);
        const int at = FindChange(pChanges, entry.wControl);
        if (at >= 0)
            pChanges->pEntries[at].wNew = entry.wValue;
    }
}

// Rounds until one finds nothing new; FALSE when a list could not grow.
BOOL RunRounds(HWND hDlg, UI_STATE* pState, Driver driver, CHANGE_LIST* pChanges, CONFLICT_LIST* pConflicts)
{
    WORD previousStart = 0;
    for (int round = 0;; ++round) {
        if (round >= 2 && (pConflicts->wConflictCount <= previousStart || pConflicts->wOutcome != kOutcomeNormal ||
                           (driver != Driver::Recall && pConflicts->wPartnerCount != 0)))
            return TRUE;
        const WORD start = pConflicts->wConflictCount;
        previousStart = start;
        UpdateControlRules(hDlg, pState);
        const bool skipPasses =
            driver == Driver::Recall && CheckRecalledOptionDefaults(hDlg, pState, pChanges, pConflicts) != 0;
        if (!skipPasses && RunConstraintChecks(hDlg, pState, pChanges, pConflicts) == 0) {
            ApplyCouplingRules(hDlg, pState, pChanges, pConflicts);
            ApplyProhibitions2(hDlg, pState, pChanges, pConflicts);
            ApplyProhibitions3(hDlg, pState, pChanges, pConflicts);
            ApplyProhibitions4(hDlg, pState, pChanges, pConflicts);
            ApplyProhibitions5(hDlg, pState, pChanges, pConflicts);
            UpdateControlRules(hDlg, pState);
            ApplySpecialRules(hDlg, pState, pChanges, pConflicts);
        }
        RunPairRulePasses(hDlg, pState, pChanges, pConflicts, start);
        // A list that could not grow ends the resolve at once.
        if (pConflicts->wOutcome == kOutcomeRefused)
            return FALSE;
        FilterRoundConflicts(pConflicts, start);
        if (driver == Driver::Creation)
            ApplyRoundInPlace(pChanges, pConflicts, start);
        else if (!ApplyRoundConflicts(hDlg, pState, pChanges, pConflicts, start))
            return FALSE;
        if (round + 1 >= kResolveRoundLimit) {
            pConflicts->wOutcome = driver == Driver::Change ? kOutcomeRoundLimit : kOutcomeRoundLimitRecall;
            return TRUE;
        }
    }
}

// Orders entries [from, count) by control, stably, and keeps the last of each run of one control.
template <typename T>
WORD SortAndReduce(T* pEntries, WORD from, WORD count)
{
    for (WORD i = from + 1; i < count; ++i) {
        const T moving = pEntries[i];
        WORD j = i;
        while (j > from && pEntries[j - 1].wControl > moving.wControl) {
            pEntries[j] = pEntries[j - 1];
            --j;
        }
        pEntries[j] = moving;
    }
    WORD kept = from;
    for (WORD i = from; i < count; ++i) {
        if (i + 1 < count && pEntries[i + 1].wControl == pEntries[i].wControl)
            continue;
        pEntries[kept++] = pEntries[i];
    }
    return kept;
}

// The entries from `from` on, sorted and reduced, move to the front; those before it are dropped.
void SortConflictsFrom(CONFLICT_LIST* pConflicts, WORD from)
{
    const WORD kept = SortAndReduce(pConflicts->pConflicts, from, pConflicts->wConflictCount);
    std::memmove(pConflicts->pConflicts, pConflicts->pConflicts + from, (kept - from) * sizeof(CONFLICT_ENTRY));
    pConflicts->wConflictCount = static_cast<WORD>(kept - from);
    pConflicts->wPartnerCount = SortAndReduce(pConflicts->pPartners, 0, pConflicts->wPartnerCount);
}

ProtectedValues ReadProtectedValues()
{
    return { GetItemValue(kIdDither), GetItemValue(kIdImageValue), GetItemValue(kIdPrinterFonts) };
}

void WriteProtectedValues(const ProtectedValues& values)
{
    SetItemValue(kIdDither, values.wDither);
    SetItemValue(kIdImageValue, values.wImage);
    SetItemValue(kIdPrinterFonts, values.wFonts);
}

// Rolls the working values back to those before the resolve: the saved values, then the previous values of
// what the capture listed (the appended entries are dropped, except at creation, where none were appended).
void RollBack(UI_STATE* pState, Driver driver, CHANGE_LIST* pChanges, WORD wCaptured)
{
    RestoreItemValues(pState);
    if (driver != Driver::Creation)
        pChanges->wCount = wCaptured;
    for (WORD i = 0; i < pChanges->wCount; ++i)
        SetItemValue(pChanges->pEntries[i].wControl, pChanges->pEntries[i].wPrevious);
}

// A change that could not even be listed: the control shows the value it keeps.
void ShowRefusedControl(HWND hDlg, WORD wControl)
{
    if (!IsDefaultsButton(wControl))
        ItemChanged(hDlg, wControl, GetItemValue(wControl));
}

WORD CountNewlyProhibited(WORD after, WORD before)
{
    return after > before ? static_cast<WORD>(after - before) : 0;
}

void Resolve(HWND hDlg, UI_STATE* pState, Driver driver, WORD wControl)
{
    BindItemValues(pState);
    const ProtectedValues kept = ReadProtectedValues();
    pState->ResolveMode = driver == Driver::Recall     ? kResolveRecall
                          : driver == Driver::Creation ? kResolveCreation
                                                       : kResolveNone;
    CHANGE_LIST changes = {};
    CONFLICT_LIST conflicts = {};
    bool writeBack = true;
    WORD insertSheetsBefore = 0;

    if (driver == Driver::Change) {
        const DWORD flags = GetItemFlags(wControl);
        writeBack = !(flags == kImageDefaultsMask || IsProtectedControl(wControl));
    }
    const bool isItem = driver != Driver::Change || GetItemKind(wControl) != -1;
    if (isItem && InitConflictList(&conflicts)) {
        if (driver == Driver::Change)
            insertSheetsBefore = CheckInsertSheetList(hDlg, pState, kInsertCheckCount);
        const BOOL captured = driver == Driver::Change   ? CaptureChangedValues(hDlg, pState, wControl, &changes)
                              : driver == Driver::Recall ? CaptureRecalledValues(hDlg, pState, &changes)
                                                         : CaptureAllValues(hDlg, pState, &changes);
        if (driver == Driver::Change)
            changes.dwStoredPaper = ResolveStoredPaperChange(hDlg, pState, &changes);
        const WORD capturedCount = changes.wCount;
        SaveItemValues(pState);

        const BOOL resolved = captured && RunRounds(hDlg, pState, driver, &changes, &conflicts);
        if (resolved) {
            if (driver == Driver::Change)
                ReloadSelectedInsertList(hDlg, pState);
            else if (driver == Driver::Recall)
                conflicts.dwCustomSize = IsCustomSizeInRange(hDlg, pState);
            const WORD after = CheckInsertSheetList(hDlg, pState, kInsertCheckCount);
            conflicts.wInsertSheets = driver == Driver::Recall   ? after
                                      : driver == Driver::Creation ? 0
                                      : wControl == kIdNamedInsertList ? after
                                                                       : CountNewlyProhibited(after, insertSheetsBefore);
        }
        RollBack(pState, driver, &changes, capturedCount);
        if (resolved) {
            ReselectChangedCombos(hDlg, pState, &changes);
            MergeConflicts(&conflicts);
            if (driver == Driver::Change)
                SortConflictsFromOverride(wControl, &changes, &conflicts);
            else
                SortConflicts(&conflicts);
            if (driver == Driver::Change)
                ReportResolvedChanges(hDlg, pState, wControl, &changes, &conflicts);
            else if (driver == Driver::Recall)
                ReportRecalledChanges(hDlg, pState, &changes, &conflicts);
            else {
                ReportInitialChanges(hDlg, pState, &changes, &conflicts);
                SavePendingConflictMessage(hDlg, pState, &changes, &conflicts);
            }
        } else if (driver != Driver::Creation) {
            // Memory ran short: the change is refused as a whole and the page shows the values before it.
            RestoreRefusedChange(hDlg, pState, &changes);
            if (!captured && driver == Driver::Change)
                ShowRefusedControl(hDlg, wControl);
        }
    } else if (isItem && driver == Driver::Change) {
        // Not even the conflict buffers could be had: the user's change is not taken.
        ShowRefusedControl(hDlg, wControl);
    }

    FreeConflictList(&conflicts);
    FreeChangeList(&changes);
    if (driver == Driver::Change)
        FreeChangedPageItems(pState);
    else if (driver == Driver::Recall)
        FreeChangedItems(pState);
    if (writeBack)
        WriteProtectedValues(kept);
    pState->ResolveMode = kResolveNone;
}

}  // namespace

BOOL CaptureChangedValues(HWND hDlg, UI_STATE* pState, WORD wControl, CHANGE_LIST* pChanges)
{
    pChanges->wChangedControl = wControl;
    BOOL ok = TRUE;
    if (IsDefaultsButton(wControl)) {
        ok = CaptureDefaults(wControl, pChanges);
    } else {
        const WORD previous = GetItemValue(wControl);
        const WORD value = ReadControlValue(hDlg, pState, wControl, GetItemKind(wControl), previous);
        SetItemValue(wControl, value);
        ok = AppendChange(pChanges, wControl, previous, value);
        if (!ok)
            SetItemValue(wControl, previous);
    }
    if (ok) {
        MergeChangedPageItems(pState, pChanges);
        CoupleLayoutOrder(pState, pChanges);
        CoupleNamedInsertList(hDlg, pState, pChanges);
    }
    pChanges->wCapturedCount = pChanges->wCount;
    return ok;
}

BOOL CaptureRecalledValues(HWND, UI_STATE* pState, CHANGE_LIST* pChanges)
{
    const BOOL ok = CopyEntries(pChanges, pState->pChangedItems, pState->ChangedItemCount);
    pChanges->wCapturedCount = pChanges->wCount;
    return ok;
}

BOOL CaptureAllValues(HWND, UI_STATE*, CHANGE_LIST* pChanges)
{
    const UI_ITEM* pRows = GetUiItemRows();
    const WORD rows = GetUiTableCounts().wItems;
    WORD count = 0;
    for (WORD i = 0; i < rows; ++i)
        count += IsSheetWideItem(pRows[i]) ? 1 : 0;
    BOOL ok = TRUE;
    if (count != 0) {
        auto* pEntries = static_cast<CHANGE_ENTRY*>(AllocLockedBlock(count * sizeof(CHANGE_ENTRY)));
        if (pEntries == nullptr) {
            ok = FALSE;
        } else {
            WORD n = 0;
            for (WORD i = 0; i < rows && n < count; ++i) {
                if (IsSheetWideItem(pRows[i])) {
                    const WORD value = GetItemValue(pRows[i].wControl);
                    pEntries[n++] = { pRows[i].wControl, value, value };
                }
            }
            pChanges->pEntries = pEntries;
            pChanges->wCount = n;
        }
    }
    pChanges->wCapturedCount = pChanges->wCount;
    return ok;
}

void ReselectChangedCombos(HWND hDlg, UI_STATE* pState, const CHANGE_LIST* pChanges)
{
    if (hDlg == nullptr)
        return;
    const WORD page = pState->CurrentDialogId;
    for (WORD i = 0; i < pChanges->wCount; ++i) {
        const CHANGE_ENTRY entry = pChanges->pEntries[i];
        bool shown = false;
        if (page == kSetupPage) {
            for (WORD combo : kSetupCombos)
                shown = shown || combo == entry.wControl;
        } else if (page == kFinishingPage) {
            for (WORD combo : kFinishingCombos)
                shown = shown || combo == entry.wControl;
        }
        if (!shown)
            continue;
        const auto* pList = static_cast<const ITEM_LIST*>(GetItemValuePtr(entry.wControl));
        const int position = pList != nullptr ? GetVisibleOptionIndex(pList, entry.wNew) : -1;
        if (position >= 0)
            SendDlgItemMessageW(hDlg, entry.wControl, CB_SETCURSEL, static_cast<WPARAM>(position), 0);
    }
}

void MergeConflicts(CONFLICT_LIST* pConflicts)
{
    WORD kept = 0;
    for (WORD i = 0; i < pConflicts->wConflictCount; ++i) {
        const CONFLICT_ENTRY entry = pConflicts->pConflicts[i];
        WORD at = 0;
        while (at < kept && pConflicts->pConflicts[at].wControl != entry.wControl)
            ++at;
        if (at < kept) {
            pConflicts->pConflicts[at].pValue = entry.pValue;
            pConflicts->pConflicts[at].wValue = entry.wValue;
            pConflicts->pConflicts[at].wReason = entry.wReason;
        } else {
            pConflicts->pConflicts[kept++] = entry;
        }
    }
    WORD left = 0;
    for (WORD i = 0; i < kept; ++i) {
        const CONFLICT_ENTRY entry = pConflicts->pConflicts[i];
        if (entry.wValue != GetItemValue(entry.wControl))
            pConflicts->pConflicts[left++] = entry;
    }
    pConflicts->wConflictCount = left;
}

void SortConflicts(CONFLICT_LIST* pConflicts)
{
    SortConflictsFrom(pConflicts, 0);
}

void SortConflictsFromOverride(WORD wControl, const CHANGE_LIST* pChanges, CONFLICT_LIST* pConflicts)
{
    WORD start = 0;
    if (pConflicts->wConflictCount != 0 && !IsDefaultsButton(wControl)) {
        const WORD userValue = pChanges->wCount != 0 ? pChanges->pEntries[0].wNew : 0;
        for (WORD i = pConflicts->wConflictCount; i-- > 0;) {
            const CONFLICT_ENTRY entry = pConflicts->pConflicts[i];
            if (entry.wReason == kReasonTwoConditions)
                break;
            if (entry.wControl == wControl && entry.wValue != userValue) {
                while (pConflicts->pConflicts[start].wReason != entry.wReason)
                    ++start;
                break;
            }
        }
    }
    SortConflictsFrom(pConflicts, start);
}

void ResolveControlChange(HWND hDlg, UI_STATE* pState, WORD wControl)
{
    Resolve(hDlg, pState, Driver::Change, wControl);
}

void ResolveRecalledSettings(HWND hDlg, UI_STATE* pState)
{
    Resolve(hDlg, pState, Driver::Recall, 0);
}

void ResolveInitialSettings(HWND hDlg, UI_STATE* pState)
{
    Resolve(hDlg, pState, Driver::Creation, 0);
}
