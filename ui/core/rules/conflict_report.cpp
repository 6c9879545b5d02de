// conflict_report.cpp - the end of a resolve: the message that tells the user what the change did, and the
// steps that store the change in the settings and bring the page up to date.
#include "ui/core/rules/conflict_report.h"

#include "settings/paper/custom_size_entry.h"
#include "settings/strings/res_strings.h"
#include "settings/strings/string_ids.h"
#include "ui/core/rules/change_dispatch.h"
#include "ui/core/rules/conflict_messages.h"
#include "ui/core/rules/constraint_checks.h"
#include "ui/core/control_ids.h"
#include "ui/core/rules/control_rules.h"
#include "ui/core/rules/item_constraints.h"
#include "ui/core/rules/item_queries.h"
#include "ui/core/rules/item_table.h"
#include "ui/core/rules/prohibition_check.h"
#include "ui/core/rules/resolve_services.h"
#include "ui/core/rules/rule_callbacks.h"
#include "ui/core/rules/rule_tables.h"
#include "ui/core/rules/copies_check.h"
#include "ui/core/rules/zoom_flags.h"
#include "ui/core/rules/auto_zoom.h"
#include "ui/core/rules/margin_limits.h"
#include "win/commctrl.h"

#include <cstring>
#include <initializer_list>

namespace {

// The machine's stored-job password goes with the hard disk: a disk that is set to 1 takes it away.
constexpr WORD kHardDiskLocksPassword = 1;

// Two check boxes that, both on, fix the zoom: the layout they make decides the size. A row with a margin mode
// holds only while the binding shift has that mode.
struct ZOOM_LOCK_ROW {
    WORD wFirst;
    WORD wSecond;
    WORD wMarginMode;               // 0: any
};
constexpr WORD kMarginShiftOther = 2;
constexpr ZOOM_LOCK_ROW kZoomLocks[] = {
    { kIdLayoutCheck,              kIdNupCheck,          0                 },
    { kIdLayoutCheck,              kIdBookletFlag,       0                 },
    { kIdFinishingCheck,           kIdFinishingNupCheck, 0                 },
    { kIdBindMarginCheck,          kIdLayoutCheck,       kMarginShiftOther },
    { kIdFinishingBindMarginCheck, kIdFinishingCheck,    kMarginShiftOther },
};
constexpr WORD kZoomControls[] = { kIdZoomLabel, kIdZoom, kIdZoomSpin, kIdZoomPercent };

bool OnCurrentPage(const UI_STATE* pState, WORD wControl)
{
    return GetItemPage(wControl) == pState->CurrentDialogId;
}

// Every apply step of a change that goes through, in order. With parallelShift the binding shift becomes the
// parallel one as the change's values are stored.
void ApplyChange(HWND hDlg, UI_STATE* pState, WORD wChangedControl, CHANGE_LIST* pChanges,
                 CONFLICT_LIST* pConflicts, bool parallelShift = false)
{
    ApplyChangedValues(hDlg, pState, pChanges, pConflicts, kApplyNewValues);
    if (parallelShift) {
        SetItemValue(kIdMarginMode, kMarginParallelShift);
        UpdateZoomForControl(hDlg, pState, kIdMarginMode);
    }
    CheckCopies(hDlg, pState, 1);
    ApplyControlEnables(hDlg, pState);
    RefreshPageAfterResolve(hDlg, pState, pChanges, pConflicts);
    InvalidateInsertList(hDlg, pState);
    RefreshPagePreviews(hDlg, pState);
    RefreshChangedControls(hDlg, pState, pChanges, pConflicts, kApplyNewValues);
    RefreshPaperDependentItems(hDlg, pState, wChangedControl, pChanges);
}

// Nothing can be printed as the check box asks: it is cleared, and the page shows it so.
void ClearRefusedCheck(HWND hDlg, UI_STATE* pState, WORD wControl, CHANGE_LIST* pChanges, CONFLICT_LIST* pConflicts)
{
    SetItemValue(wControl, 0);
    UpdateControlRules(hDlg, pState);
    EnablePageControls(hDlg, pState);
    RefreshPageAfterResolve(hDlg, pState, pChanges, pConflicts);
    InvalidateInsertList(hDlg, pState);
    RefreshPagePreviews(hDlg, pState);
    if (OnCurrentPage(pState, wControl))
        ItemChanged(hDlg, wControl, 0);
}

// Does what the message answered.
void Conclude(HWND hDlg, UI_STATE* pState, WORD wControl, CHANGE_LIST* pChanges, CONFLICT_LIST* pConflicts,
              ChangeAnswer answer)
{
    switch (answer) {
    case ChangeAnswer::Refuse:
        RestoreRefusedChange(hDlg, pState, pChanges);
        break;
    case ChangeAnswer::Apply:
        ApplyChange(hDlg, pState, wControl, pChanges, pConflicts);
        break;
    case ChangeAnswer::ApplyParallelShift:
        ApplyChange(hDlg, pState, wControl, pChanges, pConflicts, /*parallelShift=*/true);
        break;
    case ChangeAnswer::ClearCheck:
        ClearRefusedCheck(hDlg, pState, wControl, pChanges, pConflicts);
        break;
    }
}

// Which message a user's change takes after a normal resolve.
ChangeAnswer ReportNormalOutcome(HWND hDlg, UI_STATE* pState, WORD wControl, CHANGE_LIST* pChanges,
                                 CONFLICT_LIST* pConflicts)
{
    const WORD n = ClassifyConflictList(pState, pConflicts);
    if (n > 0 && GetItemKind(wControl) == kItemRadio)
        return ShowRadioConflictMessage(hDlg, pState, wControl, pChanges, pConflicts);
    if (pChanges->dwStoredPaper == 1)
        return ShowStoredPaperQuestion(hDlg, pState, wControl, pChanges, pConflicts);
    if (pState->ChangedItemsPage == kBindingMarginDialog)
        return ShowBindingMarginConflict(hDlg, pState, wControl, pChanges, pConflicts);
    if (n > 0 && pState->ChangedItemsPage == kInsertDefaultsDialog)
        return ShowInsertDefaultsConflict(hDlg, pState, wControl, pChanges, pConflicts);
    if (n > 0)
        return ShowConflictQuestion(hDlg, pState, wControl, pChanges, pConflicts);
    return ShowInsertSheetNote(hDlg, pState, wControl, pChanges, pConflicts);
}

// The message kept from the sheet's creation (the mode word reads kResolveCreation while it shows).
void ShowPendingConflict(HWND hDlg, UI_STATE* pState, CHANGE_LIST* pChanges, CONFLICT_LIST* pConflicts)
{
    // The lists are those of the sheet's creation: they are read as that resolve read them. What the creation
    // found is applied already, so a message that cannot be had only goes unshown.
    pState->ResolveMode = kResolveCreation;
    const WORD n = ClassifyConflictList(pState, pConflicts);
    if (pConflicts->wOutcome == kOutcomeRoundLimitRecall)
        Conclude(hDlg, pState, 0, pChanges, pConflicts, ShowConflictMessage(hDlg, pState, 0, pChanges, pConflicts));
    else if (n == 0)
        ShowInsertSheetNote(hDlg, pState, 0, pChanges, pConflicts);
    else
        ShowOpeningChanges(hDlg, pState, pChanges, pConflicts);
    pState->ResolveMode = kResolveNone;
}

} // namespace


void ReportResolvedChanges(HWND hDlg, UI_STATE* pState, WORD wChangedControl, CHANGE_LIST* pChanges,
                           CONFLICT_LIST* pConflicts)
{
    if (pChanges->wCount > 0 && pChanges->pEntries[0].wControl == kIdRasterMode)
        pConflicts->wOutcome = kOutcomeGraphicsFirst;
    if (pConflicts->wOutcome == kOutcomeNormal && pConflicts->wPartnerCount != 0 &&
        !IsDefaultsButton(wChangedControl))
        pConflicts->wOutcome = kOutcomeRefused;

    // An outcome no resolve makes: nothing of it is applied.
    ChangeAnswer answer = ChangeAnswer::Refuse;
    switch (pConflicts->wOutcome) {
    case kOutcomeRoundLimit:
    case kOutcomeRoundLimitRecall:
        answer = ShowConflictMessage(hDlg, pState, wChangedControl, pChanges, pConflicts);
        break;
    case kOutcomeGraphicsMode:
    case kOutcomeGraphicsFirst:
        answer = ShowConstraintMessage(hDlg, pState, wChangedControl, pChanges, pConflicts);
        break;
    case kOutcomeRefused:
        answer = ShowConflictList(hDlg, pState, wChangedControl, pChanges, pConflicts);
        break;
    case kOutcomeNoValue:
        if (wChangedControl == kIdFrontCoverCheck || wChangedControl == kIdBackCoverCheck ||
            wChangedControl == kIdInsertSheetCheck)
            answer = ShowCoverCheckMessage(hDlg, pState, wChangedControl, pChanges, pConflicts);
        else
            answer = ShowRejectedChangeMessage(hDlg, pState, wChangedControl, pChanges, pConflicts);
        break;
    case kOutcomeNormal:
        answer = ReportNormalOutcome(hDlg, pState, wChangedControl, pChanges, pConflicts);
        break;
    default:
        break;
    }
    Conclude(hDlg, pState, wChangedControl, pChanges, pConflicts, answer);
    RefreshCustomSizeExtents(hDlg, pState);
}

void ReportRecalledChanges(HWND hDlg, UI_STATE* pState, CHANGE_LIST* pChanges, CONFLICT_LIST* pConflicts)
{
    const WORD n = ClassifyConflictList(pState, pConflicts);
    // The user is not told what the recall altered when its message cannot be built, so it is not made.
    const ChangeAnswer answer =
        pConflicts->wOutcome == kOutcomeRoundLimitRecall || pConflicts->wOutcome == kOutcomeRoundLimit
            ? ShowConflictMessage(hDlg, pState, 0, pChanges, pConflicts)
            : ShowRecallMessage(hDlg, pState, pChanges, pConflicts, n);
    Conclude(hDlg, pState, 0, pChanges, pConflicts, answer);
    RefreshCustomSizeExtents(hDlg, pState);
}

void ReportInitialChanges(HWND hDlg, UI_STATE* pState, CHANGE_LIST* pChanges, CONFLICT_LIST* pConflicts)
{
    if (pConflicts->wOutcome != kOutcomeRoundLimitRecall) {
        ApplyChangedValues(hDlg, pState, nullptr, pConflicts, kApplyConflictsOnly);
        CheckCopies(hDlg, pState, 1);
        UpdateControlRules(hDlg, pState);
        EnablePageControls(hDlg, pState);
        RefreshChangedControls(hDlg, pState, nullptr, pConflicts, kApplyConflictsOnly);
        RefreshPaperDependentItems(hDlg, pState, 0, pChanges);
    }
    RefreshCustomSizeExtents(hDlg, pState);
}

void ApplyChangedValues(HWND hDlg, UI_STATE* pState, const CHANGE_LIST* pChanges, const CONFLICT_LIST* pConflicts,
                        WORD wSelector)
{
    BindItemValues(pState);
    if (pChanges != nullptr && wSelector != kApplyConflictsOnly) {
        for (WORD i = 0; i < pChanges->wCount; ++i) {
            const CHANGE_ENTRY& entry = pChanges->pEntries[i];
            SetItemValue(entry.wControl, wSelector == kApplyPreviousValues ? entry.wPrevious : entry.wNew);
            if (pState->ResolveMode != kResolveRecall)
                UpdateZoomForControl(hDlg, pState, entry.wControl);
        }
    }
    if (pConflicts != nullptr && pConflicts->pConflicts != nullptr) {
        for (WORD i = 0; i < pConflicts->wConflictCount; ++i) {
            SetItemValue(pConflicts->pConflicts[i].wControl, pConflicts->pConflicts[i].wValue);
            UpdateZoomForControl(hDlg, pState, pConflicts->pConflicts[i].wControl);
        }
    }
    UpdateZoomFlags(pState);
    FormatMarginRange(hDlg, pState, 1);
    // As the device page does when the hard disk is set so: the stored-job password cannot stay.
    if (pState->lpHardDisk != nullptr && pState->lpHardDisk->wCurrent == kHardDiskLocksPassword) {
        std::memset(&pState->ScrambledPassword, 0, sizeof pState->ScrambledPassword);
        pState->UnDisplayPassword_Check.wCurrent = pState->UnDisplayPassword_Check.wCommitted;
    }
}

void ApplyControlEnables(HWND hDlg, UI_STATE* pState)
{
    UpdateControlRules(hDlg, pState);
    EnablePageControls(hDlg, pState);
    if (pState->CurrentDialogId != kSetupPage)
        return;
    bool enabled = pState->ZoomCheck.wCurrent != 0;
    const WORD marginMode = GetItemValue(kIdMarginMode);
    for (const ZOOM_LOCK_ROW& row : kZoomLocks) {
        if ((row.wMarginMode == 0 || row.wMarginMode == marginMode) && GetItemValue(row.wFirst) == 1 &&
            GetItemValue(row.wSecond) == 1)
            enabled = false;
    }
    for (WORD control : kZoomControls)
        EnableWindow(GetDlgItem(hDlg, control), enabled ? TRUE : FALSE);
}

void RefreshPageAfterResolve(HWND hDlg, UI_STATE* pState, const CHANGE_LIST*, const CONFLICT_LIST* pConflicts)
{
    // A refused change of the named list brings the list it had back.
    ReloadSelectedInsertList(hDlg, pState);
    CheckInsertSheetList(hDlg, pState, kInsertCheckNewly);
    if (pState->CurrentDialogId != kCoversPage)
        return;
    // Show the first insert sheet that no longer prints as set; row 0 of the list is the document.
    const UINT entries = CountInsertSheetEntries(pState);
    if (!IsControlEnabled(kIdInsertSheetList) || pConflicts == nullptr || pConflicts->wInsertSheets == 0 ||
        entries == 0)
        return;
    for (UINT i = 0; i < entries; ++i) {
        if (pState->InsertSheetEntries[i].Stat == kOptionProhibited) {
            SendDlgItemMessageW(hDlg, kIdInsertSheetList, LVM_ENSUREVISIBLE, i + 1, FALSE);
            return;
        }
    }
}

void InvalidateInsertList(HWND hDlg, UI_STATE* pState)
{
    if (pState->CurrentDialogId == kCoversPage)
        InvalidateRect(GetDlgItem(hDlg, kIdInsertSheetList), nullptr, TRUE);
}

void RefreshChangedControls(HWND hDlg, UI_STATE* pState, const CHANGE_LIST* pChanges,
                            const CONFLICT_LIST* pConflicts, WORD wSelector)
{
    if (pChanges != nullptr && wSelector != kApplyConflictsOnly) {
        for (WORD i = 0; i < pChanges->wCount; ++i) {
            const CHANGE_ENTRY entry = pChanges->pEntries[i];
            if (!OnCurrentPage(pState, entry.wControl))
                continue;
            // The resolve has already put the combo boxes of a change that goes through on their new option.
            if (wSelector == kApplyPreviousValues)
                ItemChanged(hDlg, entry.wControl, entry.wPrevious);
            else if (GetItemKind(entry.wControl) != kItemList)
                ItemChanged(hDlg, entry.wControl, entry.wNew);
        }
    }
    if (pConflicts != nullptr && pConflicts->pConflicts != nullptr) {
        for (WORD i = 0; i < pConflicts->wConflictCount; ++i) {
            const CONFLICT_ENTRY entry = pConflicts->pConflicts[i];
            if (OnCurrentPage(pState, entry.wControl) && GetItemKind(entry.wControl) != kItemList)
                ItemChanged(hDlg, entry.wControl, entry.wValue);
        }
    }
}

void RefreshPaperDependentItems(HWND hDlg, UI_STATE* pState, WORD wChangedControl, const CHANGE_LIST* pChanges)
{
    bool originalListed = false;
    bool outputListed = false;
    if (wChangedControl != 0 && !IsDefaultsButton(wChangedControl) && pChanges != nullptr) {
        originalListed = FindChange(pChanges, kIdOriginalSize) >= 0;
        outputListed = FindChange(pChanges, kIdOutputPaper) >= 0;
    }
    // A paper the user chose stays as the page shows it, unless it was the stored paper that came back.
    const bool storedPaper = pChanges != nullptr && pChanges->dwStoredPaper != 0;
    const UI_ITEM* pRows = GetUiItemRows();
    const WORD rows = GetUiTableCounts().wItems;
    for (WORD i = 0; i < rows; ++i) {
        const WORD control = pRows[i].wControl;
        if (pRows[i].wKind != kItemList)
            continue;
        if (OnCurrentPage(pState, control)) {
            const bool listed = (control == kIdOriginalSize && originalListed) ||
                                (control == kIdOutputPaper && outputListed);
            if (!listed || storedPaper)
                ItemChanged(hDlg, control, 0);
        } else {
            EvaluateControlItems(pState, control);
        }
    }
}

void RefreshCustomSizeExtents(HWND, UI_STATE* pState)
{
    for (WORD control : { kIdOriginalSize, kIdOutputPaper }) {
        const WORD paper = GetItemValue(control);
        if (paper != kAbsentItem && IsCustomPaperId(static_cast<SHORT>(paper)))
            SetCustomSizeExtents(pState, control, paper);
    }
}

void RestoreRefusedChange(HWND hDlg, UI_STATE* pState, const CHANGE_LIST* pChanges)
{
    ApplyChangedValues(hDlg, pState, pChanges, nullptr, kApplyPreviousValues);
    ApplyControlEnables(hDlg, pState);
    RefreshPageAfterResolve(hDlg, pState, pChanges, nullptr);
    InvalidateInsertList(hDlg, pState);
    RefreshPagePreviews(hDlg, pState);
    RefreshChangedControls(hDlg, pState, pChanges, nullptr, kApplyPreviousValues);
}

void ShowPendingConflictMessage(HWND hDlg, UI_STATE* pState)
{
    if (pState == nullptr || pState->PendingConflict == 0)
        return;
    pState->PendingConflict = 0;
    if (CONFLICT_MESSAGE* pMessage = pState->pPendingConflict; pMessage != nullptr)
        ShowPendingConflict(hDlg, pState, &pMessage->changes, &pMessage->conflicts);
    FreePendingConflictMessage(pState);
}
