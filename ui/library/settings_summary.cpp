// settings_summary.cpp - the settings summary: its tabs, the text of a tab built from its table under the
// summarised state's control rules, and the standard rows' values and line formats.
#include "ui/library/settings_summary.h"

#include "settings/base/global_memory.h"
#include "settings/params/custom_size_state.h"
#include "settings/strings/res_strings.h"
#include "settings/strings/string_ids.h"
#include "settings/strings/text_copy.h"
#include "ui/core/control_ids.h"
#include "ui/core/rules/control_rules.h"
#include "ui/core/rules/item_queries.h"
#include "ui/core/host_system.h"
#include "ui/library/control_frame.h"
#include "ui/library/summary_tables.h"
#include "ui/pages/common/preview_pictures.h"
#include "win/commctrl.h"

#include <iterator>

namespace {

constexpr UINT kTabCaptions[kSummaryTabCount] = {
    kIdsSummarySetup, kIdsSummaryCovers, kIdsSummaryFinishing, kIdsSummaryForms,
    kIdsSummaryWatermark, kIdsSummaryImage, kIdsSummaryOptions,
};
// A tab's caption is copied into a buffer of this many characters.
constexpr UINT kCaptionChars = 65;
// The edit's tab stops, in dialog units: the columns of labels and values.
constexpr int kTabStops[] = {71, 91, 111};
// Characters of a value and of a line format, each with its terminator; wsprintfW writes at most 1,024.
constexpr UINT kValueChars = 256;
constexpr UINT kLineChars = 1025;

// The class of operating system whose separator rows apply; a system the table does not name takes only the
// rows every system shares.
struct OS_CLASS_ROW {
    DWORD dwCode;
    DWORD dwClass;
};
constexpr OS_CLASS_ROW kOsClasses[] = {
    {kOsWindows95,   1},
    {kOsWindows98,   1},
    {0x10000004,     1},            // the last of the 9x family
    {kOsWindowsNT4,  2},
    {kOsWindows2000, 3},
    {kOsWindowsXP,   4},
};
constexpr DWORD kOtherOsClass = 0x10000000;

DWORD GetOsClass()
{
    const DWORD code = GetOsVersionCode();
    for (const OS_CLASS_ROW& row : kOsClasses)
        if (row.dwCode == code)
            return row.dwClass;
    return kOtherOsClass;
}

// The edit that shows a tab control's text.
WORD SummaryEditOf(WORD wTabControl)
{
    switch (wTabControl) {
    case kIdRecallSummaryTabs:
        return kIdRecallSummaryText;
    case kIdOrganizeSummaryTabs:
        return kIdOrganizeSummaryText;
    default:
        return kIdSaveSummaryText;
    }
}

// Appends a text to a format so that it stays text: each "%" is doubled.
void AppendAsText(WCHAR (&out)[256], std::size_t& used, LPCWSTR pszText)
{
    for (const WCHAR* c = pszText; c != nullptr && *c != u'\0'; ++c) {
        const std::size_t need = *c == u'%' ? 2 : 1;
        if (used + need >= std::size(out))
            return;
        out[used++] = *c;
        if (*c == u'%')
            out[used++] = u'%';
    }
    out[used] = u'\0';
}

// One standard row at the position.
UINT RenderStandardRow(WCHAR* pText, UINT position, const SUMMARY_ROW* pTable, UINT row)
{
    const SUMMARY_ROW& entry = pTable[row];
    WCHAR format[256];
    BuildSummaryLineFormat(pTable, row, format);
    WCHAR line[kLineChars] = {};
    if (entry.sKind == kSummaryNumber) {
        SHORT number = 0;
        GetItemNumber(entry.wItem, &number);
        wsprintfW(line, format, static_cast<int>(number));
    } else {
        WCHAR value[kValueChars] = {};
        if (entry.sKind == kSummaryOnOff)
            GetOnOffText(entry.wItem, value, kValueChars);
        else
            GetItemOptionText(entry.wItem, value, kValueChars);
        wsprintfW(line, format, value);
    }
    return AppendSummaryText(pText, position, line);
}

} // namespace

UINT AppendSummaryText(WCHAR* pText, UINT position, LPCWSTR pszPiece)
{
    if (pText == nullptr || position >= kSummaryTextChars)
        return position;
    for (const WCHAR* c = pszPiece; c != nullptr && *c != u'\0' && position + 1 < kSummaryTextChars; ++c)
        pText[position++] = *c;
    pText[position] = u'\0';
    return position;
}

LPCWSTR GetSummarySeparator(WORD wIndex)
{
    return FindSummarySeparator(GetOsClass(), wIndex)->szText;
}

BOOL GetOnOffText(WORD wItem, LPWSTR pszOut, UINT cchOut)
{
    const WORD value = GetItemValue(wItem);
    if (value == 0xFFFF)
        return FALSE;
    CopyTextCut(pszOut, cchOut, GetResString(value == 1 ? kIdsSummaryOn : kIdsSummaryOff));
    return TRUE;
}

BOOL GetItemOptionText(WORD wItem, LPWSTR pszOut, UINT cchOut)
{
    const WORD value = GetItemValue(wItem);
    if (value == 0xFFFF)
        return FALSE;
    const LPCWSTR name = GetOptionValueName(wItem, value);
    if (name == nullptr)
        return FALSE;
    CopyTextCut(pszOut, cchOut, name);
    return TRUE;
}

BOOL GetItemNumber(WORD wItem, SHORT* pValue)
{
    const WORD value = GetItemValue(wItem);
    if (value == 0xFFFF || pValue == nullptr)
        return FALSE;
    *pValue = static_cast<SHORT>(value);
    return TRUE;
}

void BuildSummaryLineFormat(const SUMMARY_ROW* pTable, UINT row, WCHAR (&out)[256])
{
    const SUMMARY_ROW& entry = pTable[row];
    std::size_t used = 0;
    out[0] = u'\0';
    // The prefix, label and separator are texts of their own: a label with a "%" in it must not become a
    // conversion of the line's format.
    if (entry.pszPrefix != nullptr) {
        AppendAsText(out, used, entry.pszPrefix);
        AppendAsText(out, used, GetItemLabel(entry.wItem));
    }
    if (entry.wSeparator != 0)
        AppendAsText(out, used, GetSummarySeparator(entry.wSeparator));
    for (const WCHAR* c = entry.pszFormat; c != nullptr && *c != u'\0' && used + 1 < std::size(out); ++c)
        out[used++] = *c;
    out[used] = u'\0';
}

BOOL RenderSummaryTable(WCHAR* pText, UI_STATE* pState, const SUMMARY_ROW* pTable)
{
    if (pText == nullptr || pState == nullptr || pTable == nullptr)
        return FALSE;
    BindItemValues(pState);
    UINT position = 0;
    for (UINT row = 0; pTable[row].sKind != kSummaryEnd; ++row) {
        const SUMMARY_ROW& entry = pTable[row];
        if (IsControlEnabled(entry.wItem) != 1)
            continue;
        switch (entry.sKind) {
        case kSummaryOnOff:
        case kSummaryListName:
        case kSummaryRadioName:
        case kSummaryNumber:
            position = RenderStandardRow(pText, position, pTable, row);
            break;
        case kSummaryGenerated:
            if (entry.pfnGenerate != nullptr) {
                const UINT next = entry.pfnGenerate(pText, position, pState, entry.wItem);
                position = next < kSummaryTextChars ? next : kSummaryTextChars - 1;
            }
            break;
        default:
            break;
        }
    }
    return TRUE;
}

BOOL BuildSummaryText(WCHAR* pText, UI_STATE* pState, UINT tab)
{
    if (pText == nullptr || pState == nullptr)
        return FALSE;
    pText[0] = u'\0';
    const SUMMARY_ROW* pTable = GetSummaryTable(tab);
    if (pTable == nullptr)
        return TRUE;
    UI_STATE* pBound = GetBoundItemState();
    RULE_STATE_ENTRY* pControl = nullptr;
    RULE_STATE_ENTRY* pOption = nullptr;
    RULE_STATE_ENTRY* pThird = nullptr;
    SaveRuleStates(&pControl, &pOption, &pThird);
    UpdateControlRules(nullptr, pState);
    RenderSummaryTable(pText, pState, pTable);
    RestoreRuleStates(pControl, pOption, pThird);
    FreeRuleStates(&pControl, &pOption, &pThird);
    BindItemValues(pBound);
    return TRUE;
}

BOOL ShowSummaryTab(HWND hDlg, WORD wTabControl, UI_STATE* pState, int tab)
{
    LockedBlock text(kSummaryTextChars * sizeof(WCHAR));
    if (!text)
        return FALSE;
    BuildSummaryText(text.as<WCHAR>(), pState, static_cast<UINT>(tab));
    const HWND hEdit = GetDlgItem(hDlg, SummaryEditOf(wTabControl));
    SendMessageW(hEdit, EM_SETTABSTOPS, std::size(kTabStops), reinterpret_cast<LPARAM>(kTabStops));
    SendMessageW(hEdit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.as<WCHAR>()));
    return TRUE;
}

BOOL InitSettingsSummary(HWND hDlg, WORD wTabControl, UI_STATE* pState)
{
    const HWND hTabs = GetDlgItem(hDlg, wTabControl);
    for (UINT tab = 0; tab < kSummaryTabCount; ++tab) {
        WCHAR caption[kCaptionChars] = {};
        CopyTextCut(caption, kCaptionChars, GetResString(kTabCaptions[tab]));
        TCITEMW item = {};
        item.mask = TCIF_TEXT | TCIF_IMAGE;
        item.pszText = caption;
        item.iImage = -1;
        if (SendMessageW(hTabs, TCM_INSERTITEMW, tab, reinterpret_cast<LPARAM>(&item)) == -1) {
            DestroyWindow(hTabs);
            return FALSE;
        }
    }
    return ShowSummaryTab(hDlg, wTabControl, pState, static_cast<int>(SendMessageW(hTabs, TCM_GETCURSEL, 0, 0)));
}

BOOL RefreshSettingsSummary(HWND hDlg, WORD wTabControl, UI_STATE* pState)
{
    if (pState == nullptr)
        return FALSE;
    const int tab = static_cast<int>(SendDlgItemMessageW(hDlg, wTabControl, TCM_GETCURSEL, 0, 0));
    return ShowSummaryTab(hDlg, wTabControl, pState, tab);
}

BOOL RefreshSummaryPictures(HWND hDlg, UI_STATE* pState)
{
    if (pState == nullptr) {
        DrawControlFrame(hDlg, kIdPreview);
        DrawControlFrame(hDlg, kIdFinishingPreview);
        return FALSE;
    }
    LoadCustomPaperSizes(pState);
    InvalidatePaperView(hDlg, kIdPreview, pState);
    InvalidatePreviewFrame(hDlg, kIdPreview, pState);
    InvalidateFinishingPreview(hDlg, kIdFinishingPreview, pState);
    return TRUE;
}

BOOL IsSummaryOptionsTabSelected(HWND hDlg, WORD wTabControl)
{
    return SendDlgItemMessageW(hDlg, wTabControl, TCM_GETCURSEL, 0, 0) == kSummaryOptionsTab ? TRUE : FALSE;
}
