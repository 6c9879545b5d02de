// conflict_messages.cpp - the message boxes that tell the user what a resolved change did, and the notices the
// insert-sheet dialog and the sheet's creation leave to be shown later.
#include "ui/core/rules/conflict_messages.h"

#include "settings/store/list_group_records.h"
#include "settings/strings/product_names.h"
#include "settings/strings/res_strings.h"
#include "settings/strings/string_ids.h"
#include "ui/core/control_ids.h"
#include "ui/core/rules/control_rules.h"
#include "ui/core/rules/item_queries.h"
#include "ui/core/rules/prohibition_check.h"
#include "ui/core/rules/resolve_services.h"
#include "ui/core/rules/rule_callbacks.h"

namespace {

// The room each text starts with, in characters; a text grows past it when it must.
constexpr UINT kShortText = 1024 / sizeof(WCHAR);
// Each size is in characters: 2048 bytes over sizeof(WCHAR). MessageText takes the room in
// characters.
constexpr UINT kListText = 2048 / sizeof(WCHAR);
constexpr UINT kLongText = 6144 / sizeof(WCHAR);
constexpr UINT kCaption = 64 / sizeof(WCHAR);

// A partner that refuses the change: its label and its value.
constexpr WCHAR kPartnerLine[] = u"   %s : %s\n";
// GetItemValue(kIdInsertPrintKind) is compared with this value before the binding line is added.
constexpr WORD kBindingOnBothSides = 3;      // the print kind of an insert sheet whose binding is asked

// A missing label or option name becomes an empty string, so the format calls never receive null
// for %s.
LPCWSTR OrEmpty(LPCWSTR text)
{
    return text != nullptr ? text : u"";
}

LPCWSTR Label(WORD wControl)
{
    return OrEmpty(GetItemLabel(wControl));
}

// The copies are a number; every other setting is named by its option.
void AppendSettingLine(MessageText* pText, UINT copiesFormat, WORD wControl, WORD wValue)
{
    // The copies value is read as a signed 16-bit number, so a stored 0xFFFF prints as -1.
    if (wControl == kIdCopies)
        pText->AppendFormat(GetResString(copiesFormat), Label(wControl), static_cast<int>(static_cast<SHORT>(wValue)));
    else
        pText->AppendFormat(GetResString(kIdsSettingLine), Label(wControl),
                            OrEmpty(GetOptionValueName(wControl, wValue)));
}

void AppendModelCaption(MessageText* pCaption)
{
    pCaption->Append(GetModelName());
    pCaption->Append(u" ");
    pCaption->Append(GetPdlName());
}

// A control counts as shown when its rule reports it active (1) or when it sits on the device
// options page, whichever the rule says.
bool IsShownControl(WORD wControl)
{
    return IsRuleControlActive(wControl) == 1 || GetItemPage(wControl) == kDeviceOptionsPage;
}

bool PassesFilter(const CONFLICT_ENTRY& entry, ConflictFilter filter)
{
    switch (filter) {
    case ConflictFilter::Shown:
        // The Shown filter also keeps the engine's own check-box and device resets. Constraint
        // messages leave those out.
        return entry.wControl == kIdCopies || IsShownControl(entry.wControl) || IsEngineReason(entry.wReason);
    case ConflictFilter::Constraint:
        return entry.wControl == kIdCopies || IsShownControl(entry.wControl);
    case ConflictFilter::Pending:
        // What the sheet was created with and the engine keeps as it was is no news to the user.
        return IsShownControl(entry.wControl) && !IsProtectedControl(entry.wControl);
    }
    return false;
}

// The tests short-circuit in order, so a null conflict list is never read. The note is due only
// when insert sheets exist, their list is enabled and the resolve newly prohibited some.
bool IsInsertSheetNoteDue(UI_STATE* pState, const CONFLICT_LIST* pConflicts)
{
    return CountInsertSheetEntries(pState) > 0 && IsControlEnabled(kIdInsertSheetList) && pConflicts != nullptr &&
           pConflicts->wInsertSheets > 0;
}

void ShowInformation(HWND hDlg, const MessageText& text, const MessageText& caption)
{
    MessageBoxW(hDlg, text.get(), caption.get(), MB_ICONINFORMATION | MB_OK);
}

bool AskToGoOn(HWND hDlg, const MessageText& text, const MessageText& caption)
{
    return MessageBoxW(hDlg, text.get(), caption.get(), MB_ICONINFORMATION | MB_YESNO) == IDYES;
}

// A message that names the changed control and lists the settings it altered: the caption, the first line
// formatted with the label, the lines of the filter and the insert-sheet note. False when it cannot be had
// whole.
bool BuildAlteredList(HWND hDlg, UI_STATE* pState, WORD wControl, const CHANGE_LIST* pChanges,
                      const CONFLICT_LIST* pConflicts, UINT captionId, bool captionTakesLabel, UINT firstLineId,
                      MessageText* pText, MessageText* pCaption)
{
    // Only some captions take the control's label through a format; the stored-paper and
    // sub-dialog captions are used as they stand.
    if (captionTakesLabel)
        pCaption->AppendFormat(GetResString(captionId), Label(wControl));
    else
        pCaption->Append(GetResString(captionId));
    pText->AppendFormat(GetResString(firstLineId), Label(wControl));
    AppendConflictLines(pConflicts, ConflictFilter::Shown, pText);
    AppendInsertSheetNote(hDlg, pState, pChanges, pConflicts, pText);
    // The result is false when either text could not be had, and the caller then shows nothing.
    return *pText && *pCaption;
}

// The insert-sheet note alone; false when it is due but its text cannot be had.
bool ShowNoteAlone(HWND hDlg, UI_STATE* pState, WORD wControl, const CHANGE_LIST* pChanges,
                   const CONFLICT_LIST* pConflicts)
{
    // A note that is not due is no failure: the change goes on.
    if (!IsInsertSheetNoteDue(pState, pConflicts))
        return true;
    MessageText text(kListText);
    MessageText caption(kCaption);
    // A control id of 0 gets the model and PDL names as its caption.
    if (wControl == 0)
        AppendModelCaption(&caption);
    else
        caption.Append(Label(wControl));
    AppendInsertSheetNote(hDlg, pState, pChanges, pConflicts, &text);
    // Both texts must be whole before the box is shown.
    if (!text || !caption)
        return false;
    ShowInformation(hDlg, text, caption);
    return true;
}

} // namespace

BOOL AppendConflictLines(const CONFLICT_LIST* pConflicts, ConflictFilter filter, MessageText* pText)
{
    // A null list or buffer adds no lines, but the text is still reported.
    if (pConflicts != nullptr && pConflicts->pConflicts != nullptr) {
        for (WORD i = 0; i < pConflicts->wConflictCount; ++i) {
            const CONFLICT_ENTRY& entry = pConflicts->pConflicts[i];
            if (PassesFilter(entry, filter))
                AppendSettingLine(pText, kIdsCopiesLine, entry.wControl, entry.wValue);
        }
    }
    // The result only says whether the text is still good, not whether any line passed the filter.
    return *pText ? TRUE : FALSE;
}

DWORD AppendInsertSheetNote(HWND, UI_STATE* pState, const CHANGE_LIST*, const CONFLICT_LIST* pConflicts,
                            MessageText* pText)
{
    // Nothing is appended when the note is not due, and 0 tells the caller so.
    if (!IsInsertSheetNoteDue(pState, pConflicts))
        return 0;
    // The "also changed" line leads only when some conflict needs the user's attention.
    if (ClassifyConflictList(pState, pConflicts) != 0)
        pText->Append(GetResString(kIdsInsertSheetsAlsoChanged));
    pText->Append(GetResString(kIdsInsertSheetsProhibited));
    return 1;
}

ChangeAnswer ShowConflictMessage(HWND hDlg, UI_STATE*, WORD, CHANGE_LIST*, CONFLICT_LIST* pConflicts)
{
    MessageText text(kShortText);
    MessageText caption(kCaption);
    AppendModelCaption(&caption);
    // kOutcomeRoundLimit picks the user-change text. Any other outcome, such as
    // kOutcomeRoundLimitRecall, picks the recall text.
    text.Append(GetResString(pConflicts->wOutcome == kOutcomeRoundLimit ? kIdsRoundLimitChange
                                                                        : kIdsRoundLimitRecall));
    if (text && caption)
        ShowInformation(hDlg, text, caption);
    // The round limit always refuses, whether or not the box could be shown.
    return ChangeAnswer::Refuse;
}

ChangeAnswer ShowConstraintMessage(HWND hDlg, UI_STATE* pState, WORD wControl, CHANGE_LIST* pChanges,
                                   CONFLICT_LIST* pConflicts)
{
    MessageText text(kLongText);
    MessageText caption(kCaption);
    const LPCWSTR label = Label(wControl);
    // The raster graphics mode ends the change, except in the one case below.
    if (pConflicts->wOutcome == kOutcomeGraphicsMode) {
        // Only when the open sub-dialog is the binding-margin dialog does the change go through,
        // with the parallel shift.
        if (pState->SubDialogOpen == 1 && pState->SubDialogId == kBindingMarginDialog) {
            // In the binding-margin dialog raster graphics can go with the binding shift that moves the image
            // in parallel: the change goes through with it.
            caption.Append(GetResString(kIdsBindingMarginCaption));
            text.Append(GetResString(kIdsRasterMarginParallel));
            if (!text || !caption)
                return ChangeAnswer::Refuse;
            ShowInformation(hDlg, text, caption);
            return ChangeAnswer::ApplyParallelShift;
        }
        caption.AppendFormat(GetResString(kIdsConflictCaption), label);
        text.AppendFormat(GetResString(kIdsRasterRefused), label);
        if (text && caption)
            ShowInformation(hDlg, text, caption);
        return ChangeAnswer::Refuse;
    }

    caption.AppendFormat(GetResString(kIdsConflictCaption), label);
    // The order of the text depends on the count. With news, the changed line comes first, then
    // the lines, the note and the closing lines. Without news, the lines are followed by the
    // nothing-changed and end lines, and the note comes last.
    const WORD n = ClassifyConflictList(pState, pConflicts);
    if (n != 0)
        text.Append(GetResString(kIdsRasterChanged));
    AppendConflictLines(pConflicts, ConflictFilter::Constraint, &text);
    if (n == 0) {
        text.Append(GetResString(kIdsRasterNothingChanged));
        text.Append(GetResString(kIdsConflictEnd));
        AppendInsertSheetNote(hDlg, pState, pChanges, pConflicts, &text);
    } else {
        AppendInsertSheetNote(hDlg, pState, pChanges, pConflicts, &text);
        text.Append(GetResString(kIdsRasterChangedEnd));
        text.Append(GetResString(kIdsConflictEnd));
    }
    // A text that cannot be had refuses the change rather than applying it unseen.
    if (!text || !caption)
        return ChangeAnswer::Refuse;
    ShowInformation(hDlg, text, caption);
    return ChangeAnswer::Apply;
}

ChangeAnswer ShowCoverCheckMessage(HWND hDlg, UI_STATE*, WORD wControl, CHANGE_LIST*, CONFLICT_LIST*)
{
    MessageText text(kShortText);
    MessageText caption(kCaption);
    text.AppendFormat(GetResString(kIdsNoAvailableValue), Label(wControl));
    caption.Append(GetResString(kIdsNoAvailableValueCaption));
    if (!text || !caption)
        return ChangeAnswer::Refuse;
    ShowInformation(hDlg, text, caption);
    // Once the user has seen the message, the caller clears the check. Only a text that could not
    // be had refuses.
    return ChangeAnswer::ClearCheck;
}

// The text matches ShowCoverCheckMessage, but the change is always refused.
ChangeAnswer ShowRejectedChangeMessage(HWND hDlg, UI_STATE*, WORD wControl, CHANGE_LIST*, CONFLICT_LIST*)
{
    MessageText text(kShortText);
    MessageText caption(kCaption);
    text.AppendFormat(GetResString(kIdsNoAvailableValue), Label(wControl));
    caption.Append(GetResString(kIdsNoAvailableValueCaption));
    if (text && caption)
        ShowInformation(hDlg, text, caption);
    return ChangeAnswer::Refuse;
}

ChangeAnswer ShowRadioConflictMessage(HWND hDlg, UI_STATE* pState, WORD wControl, CHANGE_LIST* pChanges,
                                      CONFLICT_LIST* pConflicts)
{
    MessageText text(kListText);
    MessageText caption(kCaption);
    // If the list cannot be built whole, the change is refused without a box.
    if (!BuildAlteredList(hDlg, pState, wControl, pChanges, pConflicts, kIdsConflictCaption, true, kIdsRadioChanged,
                          &text, &caption))
        return ChangeAnswer::Refuse;
    ShowInformation(hDlg, text, caption);
    return ChangeAnswer::Apply;
}

ChangeAnswer ShowConflictList(HWND hDlg, UI_STATE*, WORD wControl, CHANGE_LIST*, CONFLICT_LIST* pConflicts)
{
    MessageText text(kLongText);
    MessageText caption(kCaption);
    caption.AppendFormat(GetResString(kIdsConflictCaption), Label(wControl));
    text.AppendFormat(GetResString(kIdsChangeRefusedBy), Label(wControl));
    // A null partner buffer lists no partners, and the box still names the refused change.
    for (WORD i = 0; pConflicts->pPartners != nullptr && i < pConflicts->wPartnerCount; ++i) {
        const PARTNER_PAIR pair = pConflicts->pPartners[i];
        if (pair.wControl == kIdCopies) {
            WCHAR number[16];
            // A SHORT prints in at most six characters plus the terminator, which fits the
            // 16-character buffer.
            wsprintfW(number, u"%d", static_cast<int>(static_cast<SHORT>(pair.wValue)));
            text.AppendFormat(kPartnerLine, Label(pair.wControl), number);
        } else {
            text.AppendFormat(kPartnerLine, Label(pair.wControl),
                              OrEmpty(GetOptionValueName(pair.wControl, pair.wValue)));
        }
    }
    if (text && caption)
        ShowInformation(hDlg, text, caption);
    return ChangeAnswer::Refuse;
}

ChangeAnswer ShowConflictQuestion(HWND hDlg, UI_STATE* pState, WORD wControl, CHANGE_LIST* pChanges,
                                  CONFLICT_LIST* pConflicts)
{
    MessageText text(kLongText);
    MessageText caption(kCaption);
    // The build result is not checked here; the test after the question line catches a broken
    // text.
    BuildAlteredList(hDlg, pState, wControl, pChanges, pConflicts, kIdsConflictCaption, true, kIdsRadioChanged, &text,
                     &caption);
    text.Append(GetResString(kIdsContinueQuestion));
    // A question that cannot be asked is not answered yes.
    if (!text || !caption || !AskToGoOn(hDlg, text, caption))
        return ChangeAnswer::Refuse;
    return ChangeAnswer::Apply;
}

ChangeAnswer ShowStoredPaperQuestion(HWND hDlg, UI_STATE* pState, WORD wControl, CHANGE_LIST* pChanges,
                                     CONFLICT_LIST* pConflicts)
{
    const WORD n = ClassifyConflictList(pState, pConflicts);
    // The count is checked before entry 0 is read. When nothing needs attention and the stored
    // paper equals the previous selection, the change applies without a box.
    if (n == 0 && pChanges->wCount > 0 && pChanges->pEntries[0].wNew == pChanges->pEntries[0].wPrevious)
        return ChangeAnswer::Apply;   // the stored paper is the one already chosen: nothing to ask
    MessageText text(kLongText);
    MessageText caption(kCaption);
    // With no news, a plain question names the control. Otherwise the altered list is given under
    // the stored-paper caption, which takes no label.
    if (n == 0) {
        caption.Append(GetResString(kIdsStoredPaperCaption));
        text.AppendFormat(GetResString(kIdsStoredPaperQuestion), Label(wControl));
    } else {
        BuildAlteredList(hDlg, pState, wControl, pChanges, pConflicts, kIdsStoredPaperCaption, false,
                         kIdsStoredPaperChanged, &text, &caption);
    }
    if (!text || !caption || !AskToGoOn(hDlg, text, caption))
        return ChangeAnswer::Refuse;
    return ChangeAnswer::Apply;
}

// What a change in a sub-dialog altered, under the dialog's caption; nothing when it altered nothing.
static ChangeAnswer ShowSubDialogConflict(HWND hDlg, UI_STATE* pState, WORD wControl, CHANGE_LIST* pChanges,
                                          CONFLICT_LIST* pConflicts, UINT idsCaption, UINT idsText)
{
    // This counts every conflict entry, not the classified ones. Any entry at all brings up the
    // box.
    if (pConflicts->wConflictCount == 0)
        return ChangeAnswer::Apply;
    MessageText text(kLongText);
    MessageText caption(kCaption);
    if (!BuildAlteredList(hDlg, pState, wControl, pChanges, pConflicts, idsCaption, false, idsText, &text,
                          &caption))
        return ChangeAnswer::Refuse;
    ShowInformation(hDlg, text, caption);
    return ChangeAnswer::Apply;
}

ChangeAnswer ShowBindingMarginConflict(HWND hDlg, UI_STATE* pState, WORD wControl, CHANGE_LIST* pChanges,
                                       CONFLICT_LIST* pConflicts)
{
    return ShowSubDialogConflict(hDlg, pState, wControl, pChanges, pConflicts, kIdsBindingMarginCaption,
                                 kIdsMarginDialogChanged);
}

ChangeAnswer ShowInsertDefaultsConflict(HWND hDlg, UI_STATE* pState, WORD wControl, CHANGE_LIST* pChanges,
                                        CONFLICT_LIST* pConflicts)
{
    return ShowSubDialogConflict(hDlg, pState, wControl, pChanges, pConflicts, kIdsInsertDefaultsCaption,
                                 kIdsInsertDefaultsChanged);
}

ChangeAnswer ShowInsertSheetNote(HWND hDlg, UI_STATE* pState, WORD wControl, CHANGE_LIST* pChanges,
                                 CONFLICT_LIST* pConflicts)
{
    // Refusal comes only when the note was due and its text could not be had.
    if (!ShowNoteAlone(hDlg, pState, wControl, pChanges, pConflicts))
        return ChangeAnswer::Refuse;
    return ChangeAnswer::Apply;
}

ChangeAnswer ShowRecallMessage(HWND hDlg, UI_STATE* pState, CHANGE_LIST* pChanges, CONFLICT_LIST* pConflicts,
                               WORD n)
{
    MessageText text(8192 / sizeof(WCHAR));
    MessageText detail(2048 / sizeof(WCHAR));
    MessageText caption(64 / sizeof(WCHAR));
    // All three texts are checked before any work, and again at the end after they have grown.
    if (!text || !detail || !caption)
        return ChangeAnswer::Refuse;
    // A dwCustomSize of 0 means the recalled custom size does not fit.
    const bool sizeOutOfRange = pConflicts->dwCustomSize == 0;
    caption.Append(GetResString(kIdsRecallCaption));
    // The note goes into its own text once, and both branches use it. It stays empty when the note
    // is not due.
    AppendInsertSheetNote(hDlg, pState, pChanges, pConflicts, &detail);
    if (n == 0) {
        if (sizeOutOfRange)
            text.Append(GetResString(kIdsRecallSizeOnly));
        if (!detail.IsEmpty()) {
            if (sizeOutOfRange)
                text.Append(GetResString(kIdsRecallSizeAndSheets));
            text.Append(detail.get());
            text.Append(u"\n");
        }
    } else {
        text.Append(GetResString(kIdsRecallConflicts));
        for (WORD i = 0; i < pConflicts->wConflictCount; ++i) {
            const CONFLICT_ENTRY& entry = pConflicts->pConflicts[i];
            // The lines are chosen by IsRecallNews, the same test ClassifyConflictList applies in
            // the recall mode.
            if (!IsRecallNews(entry))
                continue;
            const LPCWSTR label = GetItemLabel(entry.wControl);
            if (entry.wControl == kIdCopies) {
                text.AppendFormat(GetResString(kIdsRecallCopiesLine), label != nullptr ? label : u"",
                                  static_cast<int>(static_cast<SHORT>(entry.wValue)));
            } else {
                const LPCWSTR name = GetOptionValueName(entry.wControl, entry.wValue);
                text.AppendFormat(GetResString(kIdsSettingLine), label != nullptr ? label : u"",
                                  name != nullptr ? name : u"");
            }
        }
        text.Append(GetResString(kIdsRecallEnd));
        if (sizeOutOfRange)
            text.Append(GetResString(kIdsRecallSizeOutOfRange));
        text.Append(detail.get());
        text.Append(u"\n");
    }
    if (!text || !detail || !caption)
        return ChangeAnswer::Refuse;
    // A recall that altered settings always says so; otherwise only a custom size that does not fit or insert
    // sheets that no longer print are worth a box.
    if (n > 0 || sizeOutOfRange || !detail.IsEmpty())
        MessageBoxW(hDlg, text.get(), caption.get(), MB_ICONINFORMATION | MB_OK);
    // A recall is always applied, whether a box was shown or not.
    return ChangeAnswer::Apply;
}

void ShowOpeningChanges(HWND hDlg, UI_STATE* pState, CHANGE_LIST* pChanges, CONFLICT_LIST* pConflicts)
{
    MessageText text(kLongText);
    MessageText caption(kCaption);
    AppendModelCaption(&caption);
    text.Append(GetResString(kIdsOpeningChanged));
    // The Pending filter leaves out protected settings. The box is shown whenever both texts are
    // had, even with no lines.
    AppendConflictLines(pConflicts, ConflictFilter::Pending, &text);
    AppendInsertSheetNote(hDlg, pState, pChanges, pConflicts, &text);
    if (text && caption)
        ShowInformation(hDlg, text, caption);
}

void ShowInsertSheetConflict(HWND hDlg, UI_STATE* pState)
{
    // The pending flag is cleared before the checks, so the warning is used up once even when
    // nothing is shown.
    if (pState->WarningPending == 0)
        return;
    pState->WarningPending = 0;
    const auto* pArea = reinterpret_cast<const INSERT_EDIT_AREA*>(pState->InsertEditArea);
    // The warning is about changed fields, so it needs entries and an edit area in the change
    // mode.
    if (CountInsertSheetEntries(pState) == 0 || pArea == nullptr || pArea->Mode != kInsertEditChange)
        return;
    const bool printKind = pArea->PrintKindChanged != 0;
    const bool tray = pArea->TrayChanged != 0;
    const bool binding = pArea->BindingChanged != 0;
    const bool indexPaper = pArea->IndexPaperChanged != 0;
    // Only the fields whose flags are set are listed, so no flag means no box.
    if (!printKind && !tray && !binding && !indexPaper)
        return;
    MessageText text(kListText);
    MessageText caption(kCaption);
    caption.Append(GetResString(kIdsInsertSheetCaption));
    text.Append(GetResString(kIdsInsertFieldsProhibited));
    // Each line shows the control's current value, read again through GetItemValue.
    const auto line = [&text](WORD control) {
        AppendSettingLine(&text, kIdsCopiesLine, control, GetItemValue(control));
    };
    if (printKind)
        line(kIdInsertPrintKind);
    if (tray)
        line(kIdInsertTray);
    // The binding is listed only while the current print kind is the one whose binding is asked.
    if (binding && GetItemValue(kIdInsertPrintKind) == kBindingOnBothSides)
        line(kIdInsertBinding);
    if (indexPaper)
        line(kIdInsertIndexPaper);
    if (text && caption)
        ShowInformation(hDlg, text, caption);
}
