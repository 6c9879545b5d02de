#pragma once
// conflict_messages.h - the message boxes that tell the user what a resolved change did: that it is not
// possible, which other settings it altered, or whether to go on. Each builder composes its text from the
// resource strings, the items' labels and the options' names, shows the box and answers what is to become of
// the change; the report (conflict_report.h) does it. A message that cannot be built whole (the heap refused
// its text) refuses the change rather than let it through unexplained.

#include "settings/params/ui_state.h"
#include "ui/core/message_text.h"
#include "ui/core/rules/conflict_list.h"
#include "win/windows.h"

// What becomes of a change once its message was shown.
enum class ChangeAnswer {
    Refuse,               // the sheet is put back as it was before the change
    Apply,                // the change goes through
    ApplyParallelShift,   // the change goes through with the binding shift that moves the image in parallel
    ClearCheck,           // the changed check box is cleared: nothing can be printed as it asks
};

// The round limit (kOutcomeRoundLimit after a change, kOutcomeRoundLimitRecall otherwise); refuses.
ChangeAnswer ShowConflictMessage(HWND hDlg, UI_STATE* pState, WORD wControl, CHANGE_LIST* pChanges,
                                 CONFLICT_LIST* pConflicts);
// The graphics-mode outcomes: 3 refuses (or, in the binding-margin dialog, applies with the parallel shift);
// 4 applies.
ChangeAnswer ShowConstraintMessage(HWND hDlg, UI_STATE* pState, WORD wControl, CHANGE_LIST* pChanges,
                                   CONFLICT_LIST* pConflicts);
// No available value for a cover or insert-sheet check box: the box is cleared.
ChangeAnswer ShowCoverCheckMessage(HWND hDlg, UI_STATE* pState, WORD wControl, CHANGE_LIST* pChanges,
                                   CONFLICT_LIST* pConflicts);
// No available value otherwise; refuses.
ChangeAnswer ShowRejectedChangeMessage(HWND hDlg, UI_STATE* pState, WORD wControl, CHANGE_LIST* pChanges,
                                       CONFLICT_LIST* pConflicts);
// A radio button's change altered other settings.
ChangeAnswer ShowRadioConflictMessage(HWND hDlg, UI_STATE* pState, WORD wControl, CHANGE_LIST* pChanges,
                                      CONFLICT_LIST* pConflicts);
// Other settings refuse the change: their names and values; refuses.
ChangeAnswer ShowConflictList(HWND hDlg, UI_STATE* pState, WORD wControl, CHANGE_LIST* pChanges,
                              CONFLICT_LIST* pConflicts);
// The change alters other settings: go on? No refuses.
ChangeAnswer ShowConflictQuestion(HWND hDlg, UI_STATE* pState, WORD wControl, CHANGE_LIST* pChanges,
                                  CONFLICT_LIST* pConflicts);
// The paper chosen last comes back: go on? No refuses.
ChangeAnswer ShowStoredPaperQuestion(HWND hDlg, UI_STATE* pState, WORD wControl, CHANGE_LIST* pChanges,
                                     CONFLICT_LIST* pConflicts);
// A change in the binding-margin dialog (2300) or the insert-sheet defaults dialog (2430) altered others.
ChangeAnswer ShowBindingMarginConflict(HWND hDlg, UI_STATE* pState, WORD wControl, CHANGE_LIST* pChanges,
                                       CONFLICT_LIST* pConflicts);
ChangeAnswer ShowInsertDefaultsConflict(HWND hDlg, UI_STATE* pState, WORD wControl, CHANGE_LIST* pChanges,
                                        CONFLICT_LIST* pConflicts);
// Insert sheets the change newly prohibits, when nothing else is to be said.
ChangeAnswer ShowInsertSheetNote(HWND hDlg, UI_STATE* pState, WORD wControl, CHANGE_LIST* pChanges,
                                 CONFLICT_LIST* pConflicts);
// Appends the insert-sheet note to the text; 1 when it appended.
DWORD AppendInsertSheetNote(HWND hDlg, UI_STATE* pState, const CHANGE_LIST* pChanges,
                            const CONFLICT_LIST* pConflicts, MessageText* pText);
// Appends one line per conflict entry that passes the builder's filter.
enum class ConflictFilter { Shown, Constraint, Pending };
BOOL AppendConflictLines(const CONFLICT_LIST* pConflicts, ConflictFilter filter, MessageText* pText);

// What a recall altered (n of its conflicts are news), a custom size that no longer fits and the insert
// sheets that no longer print; shown only when there is one of them to tell. Refuses when it cannot be built.
ChangeAnswer ShowRecallMessage(HWND hDlg, UI_STATE* pState, CHANGE_LIST* pChanges, CONFLICT_LIST* pConflicts,
                               WORD n);
// The settings the sheet's creation altered, under the model's caption. Nothing when the
// text cannot be had: what the creation found is applied already.
void ShowOpeningChanges(HWND hDlg, UI_STATE* pState, CHANGE_LIST* pChanges, CONFLICT_LIST* pConflicts);
// The insert-sheet dialog's fields that the current settings no longer allow.
void ShowInsertSheetConflict(HWND hDlg, UI_STATE* pState);
