#pragma once
// conflict_report.h - the end of a resolve: which message tells the user what the change did, and, unless the
// message refuses it, the change applied to the settings and the page brought up to date. A refused change
// leaves every setting as it was before it, and the page shows those values again.

#include "settings/params/ui_state.h"
#include "ui/core/rules/conflict_list.h"
#include "win/windows.h"

// After a user's change of the control.
void ReportResolvedChanges(HWND hDlg, UI_STATE* pState, WORD wChangedControl, CHANGE_LIST* pChanges,
                           CONFLICT_LIST* pConflicts);
// After stored settings or defaults were recalled.
void ReportRecalledChanges(HWND hDlg, UI_STATE* pState, CHANGE_LIST* pChanges, CONFLICT_LIST* pConflicts);
// After the resolve at the document sheet's creation; shows nothing.
void ReportInitialChanges(HWND hDlg, UI_STATE* pState, CHANGE_LIST* pChanges, CONFLICT_LIST* pConflicts);
// The message the creation's resolve kept (SavePendingConflictMessage), shown once when one waits, and freed.
void ShowPendingConflictMessage(HWND hDlg, UI_STATE* pState);

// Which value of a change entry ApplyChangedValues and RefreshChangedControls take.
constexpr WORD kApplyConflictsOnly = 0;    // the sheet's creation: the conflicts alone
constexpr WORD kApplyNewValues = 1;
constexpr WORD kApplyPreviousValues = 2;   // a refused change goes back

// The apply steps, in the order a report runs them; a list may be null.
void ApplyChangedValues(HWND hDlg, UI_STATE* pState, const CHANGE_LIST* pChanges, const CONFLICT_LIST* pConflicts,
                        WORD wSelector);
void ApplyControlEnables(HWND hDlg, UI_STATE* pState);
void RefreshPageAfterResolve(HWND hDlg, UI_STATE* pState, const CHANGE_LIST* pChanges,
                             const CONFLICT_LIST* pConflicts);
void InvalidateInsertList(HWND hDlg, UI_STATE* pState);
void RefreshChangedControls(HWND hDlg, UI_STATE* pState, const CHANGE_LIST* pChanges,
                            const CONFLICT_LIST* pConflicts, WORD wSelector);
void RefreshPaperDependentItems(HWND hDlg, UI_STATE* pState, WORD wChangedControl, const CHANGE_LIST* pChanges);
// The custom-size extents of the original size and the output paper, after every report.
void RefreshCustomSizeExtents(HWND hDlg, UI_STATE* pState);
// Puts the sheet back as it was before a refused change: the values, the enables, the insert sheets, the
// previews and the controls of the change.
void RestoreRefusedChange(HWND hDlg, UI_STATE* pState, const CHANGE_LIST* pChanges);
