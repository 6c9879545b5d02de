// output_confirm.cpp - the document events' handler that shows the user, as the job starts, what will happen to
// output held at the printer (confidential print, a box, a timer, a job store), and lets the user cancel it.
#include "ui/docevent/output_confirm.h"
#include "settings/base/global_memory.h"
#include "settings/base/job_extra_record.h"
#include "settings/base/private_escape_codes.h"
#include "settings/devmode/job_settings_record.h"
#include "settings/paper/feature_ids.h"
#include "settings/paper/option_table.h"
#include "settings/strings/res_strings.h"
#include "settings/strings/string_ids.h"
#include "settings/strings/text_copy.h"
#include "ui/core/message_text.h"
#include "ui/docevent/document_event.h"
#include "ui/docevent/job_date_stamp.h"
#include "ui/docevent/private_escape.h"
#include "ui/pages/common/user_id_dialog.h"
#include "win/winddiui.h"

#include <cstring>
#include <iterator>

namespace {

// lpOutputMethod: where the printer puts the job.
constexpr BYTE kOutputConfidential = 2;
constexpr BYTE kOutputBox = 3;
constexpr BYTE kOutputBoxShared = 4;
constexpr BYTE kOutputTimer = 5;

constexpr BYTE kJobStoreSpooler = 1;         // lpJobCombType 1; any other value is the hard disk
constexpr BYTE kStoreOnly = 1;               // lpJobMode, lpJobModeSpl: 1 stores, 2 stores and prints

// The stored-name comparison's answer when neither the devmode nor the job names a user.
constexpr SHORT kBothNamesEmpty = 1;

// JOB_EXTRA_RECORD::dwNameMatch, in order: each is 1 when the stored user is the one who prints.
constexpr int kFlagConfidential = 0;
constexpr int kFlagJobStore = 1;
constexpr int kFlagBox = 2;
constexpr int kFlagTimer = 3;

// The texts the boxes show; each field is 11 units in the devmode and comes back terminated.
constexpr UINT kFieldUnits = 11;

struct CONFIRM_FIELDS {
    BYTE bOutputMethod;
    BYTE bHidePassword;
    BYTE bPasswordCheck;
    BYTE bPodCheck;
    BYTE bJobCombCheck;
    BYTE bJobCombType;
    BYTE bJobMode;
    BYTE bJobModeSpl;
    WCHAR szUser[kFieldUnits + 1];
    WCHAR szBox[kFieldUnits + 1];
    WCHAR szFolder[kFieldUnits + 1];
    WCHAR szPassword[kPasswordFieldUnits + 1];
};

// Room for a field's text, or for the resource text that stands in for an empty one.
constexpr UINT kShownChars = 40;

struct CONFIRM_TEXTS {
    WCHAR szUser[kShownChars];
    WCHAR szBox[kShownChars];
    WCHAR szFolder[kShownChars];
    WCHAR szPassword[kShownChars];
};

// A devmode text field of kFieldUnits units, which may lack its terminator, read by its bytes.
void ReadField(const WCHAR (*field)[kFieldUnits], WCHAR (&out)[kFieldUnits + 1])
{
    std::memset(out, 0, sizeof out);
    std::memcpy(out, field, sizeof *field);
}

// What the boxes read of the job's settings, copied out so that the record can go before any box is shown.
CONFIRM_FIELDS CopyConfirmFields(const DEVMODE_ENV_EXTRA* pEnv)
{
    CONFIRM_FIELDS fields = {};
    fields.bOutputMethod = pEnv->lpOutputMethod;
    fields.bHidePassword = pEnv->UnDisplayPassword_Check;
    fields.bPasswordCheck = pEnv->Password_Check;
    fields.bPodCheck = pEnv->POD_Check;
    fields.bJobCombCheck = pEnv->JobComb_Check;
    fields.bJobCombType = pEnv->lpJobCombType;
    fields.bJobMode = pEnv->lpJobMode;
    fields.bJobModeSpl = pEnv->lpJobModeSpl;
    ReadField(&pEnv->UserId, fields.szUser);
    ReadField(&pEnv->OutputBoxName, fields.szBox);
    ReadField(&pEnv->JobId, fields.szFolder);
    UnscramblePassword(&pEnv->ScrambledPassword, fields.szPassword);
    return fields;
}

// A field's text, or the resource text standing in for an empty one.
void FieldOrText(WCHAR* out, std::size_t cchOut, const WCHAR* field, UINT idsEmpty)
{
    CopyTextCut(out, cchOut, field[0] != u'\0' ? field : GetResString(idsEmpty));
}

CONFIRM_TEXTS BuildConfirmTexts(const CONFIRM_FIELDS& fields, SHORT storedNameResult)
{
    CONFIRM_TEXTS texts = {};
    FieldOrText(texts.szFolder, std::size(texts.szFolder), fields.szFolder, kIdsNoJobFolder);
    FieldOrText(texts.szUser, std::size(texts.szUser), fields.szUser, kIdsNotSet);
    FieldOrText(texts.szBox, std::size(texts.szBox), fields.szBox, kIdsNotSet);
    const std::size_t cchPassword = BoundedTextLength(fields.szPassword, kPasswordFieldUnits);
    if (cchPassword == 0) {
        CopyTextCut(texts.szPassword, std::size(texts.szPassword), GetResString(kIdsNotSet));
    } else if (fields.bHidePassword == 1 || storedNameResult == kBothNamesEmpty) {
        for (std::size_t i = 0; i < cchPassword; ++i)
            texts.szPassword[i] = u'*';
    } else {
        CopyTextCut(texts.szPassword, std::size(texts.szPassword), fields.szPassword);
    }
    return texts;
}

// The option name of the job store kind: the spooler, or the hard disk for any other kind.
UINT JobStoreNameId(BYTE type)
{
    const SHORT wanted = type == kJobStoreSpooler ? kJobStoreSpooler : kJobStoreSpooler + 1;
    for (const OPTION_ROW* row = FindOptionRows(kFeatureJobCombType);
         row != nullptr && row->wFeature == kFeatureJobCombType; ++row)
        if (row->sValue == wanted)
            return row->idsName;
    return 0;
}

// A label and the value after it, on a line of their own.
void AppendLabelled(MessageText& text, UINT idsLabel, LPCWSTR value)
{
    text.Append(GetResString(idsLabel));
    text.Append(value);
}

// Shows the box captioned with the two texts, its text ended by the question; FALSE when the texts could not
// be built. A Cancel cancels the job (the caller is told through *pCancelled); the job still runs to its end.
BOOL AskUser(LPCWSTR captionHead, LPCWSTR captionTail, MessageText& text, bool* pCancelled)
{
    MessageText caption;
    caption.Append(captionHead);
    caption.Append(captionTail);
    text.Append(GetResString(kIdsConfirmEnd));
    if (!caption || !text)
        return FALSE;
    if (MessageBoxW(GetActiveWindow(), text.get(), caption.get(), MB_OKCANCEL | MB_ICONQUESTION) == IDCANCEL)
        *pCancelled = true;
    return TRUE;
}

// The confidential box, also shown for a password-protected job.
BOOL AskConfidential(const CONFIRM_TEXTS& texts, bool* pCancelled)
{
    MessageText text;
    text.AppendFormat(GetResString(kIdsConfidentialIntro), texts.szUser);
    AppendLabelled(text, kIdsConfidentialUserLabel, texts.szUser);
    AppendLabelled(text, kIdsConfidentialPasswordLabel, texts.szPassword);
    return AskUser(GetResString(kIdsConfidentialCaption), u"", text, pCancelled);
}

BOOL AskBox(BYTE method, const CONFIRM_TEXTS& texts, bool* pCancelled)
{
    MessageText text;
    text.AppendFormat(GetResString(kIdsBoxIntro));
    text.Append(GetResString(method == kOutputBox ? kIdsBoxPersonal : kIdsBoxShared));
    AppendLabelled(text, kIdsHeldUserLabel, texts.szUser);
    AppendLabelled(text, kIdsBoxNameLabel, texts.szBox);
    AppendLabelled(text, kIdsBoxPasswordLabel, texts.szPassword);
    return AskUser(GetResString(kIdsBoxCaption), u"", text, pCancelled);
}

// No box while the graphics module holds no timer stamp: nothing would say when the job prints.
BOOL AskTimer(const DATE_STAMP& stamp, bool* pCancelled)
{
    if (IsEmptyDateStamp(stamp))
        return TRUE;
    MessageText text;
    text.AppendFormat(GetResString(kIdsTimerIntro), stamp.wYear, stamp.wMonth, stamp.wDay, stamp.wHour,
                      stamp.wMinute);
    return AskUser(GetResString(kIdsTimerCaption), u"", text, pCancelled);
}

BOOL AskJobStore(const CONFIRM_FIELDS& fields, const CONFIRM_TEXTS& texts, bool* pCancelled)
{
    const bool spooler = fields.bJobCombType == kJobStoreSpooler;
    const LPCWSTR store = GetResString(JobStoreNameId(fields.bJobCombType));
    MessageText text;
    text.Append(u"\n");
    text.Append(store);
    text.Append(GetResString(kIdsJobStoreIntro));
    // The printer is told the same mode: 1 holds the job as HOLDTYPE STORE, 2 as STORENPRINT.
    const BYTE storeMode = spooler ? fields.bJobModeSpl : fields.bJobMode;
    text.Append(GetResString(storeMode == kStoreOnly ? kIdsJobStoreOnly : kIdsJobStoreAndPrint));
    if (spooler) {
        AppendLabelled(text, kIdsHeldUserLabel, texts.szUser);
    } else {
        AppendLabelled(text, kIdsJobFolderLabel, texts.szFolder);
        AppendLabelled(text, kIdsJobStorePasswordLabel, texts.szPassword);
    }
    return AskUser(store, GetResString(kIdsJobStoreCaption), text, pCancelled);
}

// The confirmation flags as the stored-name comparison left them in the job context.
struct JOB_CONFIRM_STATE {
    SHORT sStoredNameResult;
    DWORD dwFlags[4];
    DATE_STAMP stamp;
};

JOB_CONFIRM_STATE CopyConfirmState(const JOB_EXTRA_RECORD* pExtra)
{
    JOB_CONFIRM_STATE state = {};
    state.sStoredNameResult = pExtra->sStoredNameResult;
    static_assert(sizeof state.dwFlags == sizeof JOB_EXTRA_RECORD::dwNameMatch);
    std::memcpy(state.dwFlags, pExtra->dwNameMatch, sizeof state.dwFlags);
    static_assert(sizeof state.stamp == sizeof JOB_EXTRA_RECORD::dateStamp);
    std::memcpy(&state.stamp, pExtra->dateStamp, sizeof state.stamp);
    return state;
}

// Up to three boxes; the later ones are still shown after a Cancel. FALSE when a text could not be built.
BOOL ShowConfirmBoxes(const CONFIRM_FIELDS& fields, const JOB_CONFIRM_STATE& state, bool* pCancelled)
{
    const CONFIRM_TEXTS texts = BuildConfirmTexts(fields, state.sStoredNameResult);
    const BYTE method = fields.bOutputMethod;
    const bool confidential = state.dwFlags[kFlagConfidential] == 1;
    BOOL shown = TRUE;
    if (method == kOutputConfidential && confidential)
        shown = AskConfidential(texts, pCancelled);
    else if ((method == kOutputBox || method == kOutputBoxShared) && state.dwFlags[kFlagBox] == 1)
        shown = AskBox(method, texts, pCancelled);
    else if (method == kOutputTimer && state.dwFlags[kFlagTimer] == 1)
        shown = AskTimer(state.stamp, pCancelled);
    if (shown && fields.bPodCheck == 1 && fields.bJobCombCheck == 1 && state.dwFlags[kFlagJobStore] == 1)
        shown = AskJobStore(fields, texts, pCancelled);
    if (shown && fields.bPasswordCheck == 1 && confidential)
        shown = AskConfidential(texts, pCancelled);
    return shown;
}

// The timer print's stamp: the next occurrence of the timer's hour and minute, which the graphics module
// reports at bytes 6 and 8 of its job values.
BOOL SendTimerStamp(HDC hdc)
{
    BYTE values[kEscJobValuesOut] = {};
    if (!SendPrivateEscape(hdc, ESC_GET_JOB_VALUES, 0, nullptr, sizeof values, values))
        return FALSE;
    WORD hour = 0;
    WORD minute = 0;
    std::memcpy(&hour, values + 6, sizeof hour);
    std::memcpy(&minute, values + 8, sizeof minute);
    return SendJobDateStamp2(hdc, hour, minute);
}

INT ConfirmOutputMethod(HDC hdc)
{
    CONFIRM_FIELDS fields;
    {
        LockedBlock settings(kJobSettingsRecordSize);
        if (!settings || !SendPrivateEscape(hdc, ESC_GET_JOB_SETTINGS, 0, nullptr, kEscJobSettingsOut,
                                            settings.get()))
            return DOCUMENTEVENT_FAILURE;
        const DEVMODE_ENV_EXTRA* pEnv = GetJobSubRecord(settings.as<BYTE>());
        if (pEnv == nullptr)
            return DOCUMENTEVENT_FAILURE;
        fields = CopyConfirmFields(pEnv);
        if (fields.bOutputMethod == kOutputTimer && !SendTimerStamp(hdc))
            return DOCUMENTEVENT_FAILURE;
    }
    LockedBlock extra(kEscJobExtraOut);
    if (!extra || !SendPrivateEscape(hdc, ESC_GET_JOB_EXTRA, 0, nullptr, kEscJobExtraOut, extra.get()))
        return DOCUMENTEVENT_FAILURE;
    const JOB_CONFIRM_STATE state = CopyConfirmState(extra.as<JOB_EXTRA_RECORD>());

    ResStringsReference strings;
    bool cancelled = false;
    if (!ShowConfirmBoxes(fields, state, &cancelled))
        return DOCUMENTEVENT_FAILURE;
    if (cancelled && !CancelJobOutput(hdc))
        return DOCUMENTEVENT_FAILURE;
    return DOCUMENTEVENT_SUCCESS;
}

} // namespace

INT DocEventOutputConfirm(HANDLE /*hPrinter*/, HDC hdc, INT iEsc, ULONG /*cbIn*/, PVOID /*pvIn*/, ULONG /*cbOut*/,
                          PVOID /*pvOut*/)
{
    switch (DocumentEventCode(iEsc)) {
    case DOCUMENTEVENT_STARTDOC:
        return SendPrivateEscape(hdc, ESC_COMPARE_STORED_NAME, 0, nullptr, 0, nullptr) ? DOCUMENTEVENT_SUCCESS
                                                                                      : DOCUMENTEVENT_FAILURE;
    case DOCUMENTEVENT_STARTDOCPOST:
        return ConfirmOutputMethod(hdc);
    default:
        return DOCUMENTEVENT_SUCCESS;
    }
}
