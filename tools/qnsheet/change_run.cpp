// change_run.cpp - a user's change of one setting on a headless page, resolved by the constraint engine; the
// setting's own page, opened on the settings, says whether the user may change it and what it shows afterwards.
#include "change_run.h"
#include "built_state.h"
#include "control_listing.h"
#include "setting_text.h"

#include "host/text.h"
#include "host/ui.h"
#include "ui/core/rules/control_rules.h"
#include "ui/core/rules/item_queries.h"
#include "ui/core/rules/item_table.h"
#include "ui/core/rules/resolve_loop.h"
#include "ui/core/rules/rule_tables.h"
#include "ui/sheet/page_table.h"
#include "win/commctrl.h"
#include "win/compstui.h"
#include "win/prsht.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>

namespace {

// The boxes one change may show, each answered alike.
constexpr int kBoxesAnswered = 8;

HWND MakeControl(HWND page, WORD id, const char16_t* cls, DWORD style)
{
    return CreateWindowExW(0, cls, u"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, 10, 10, 200, 20, page,
                           reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr, nullptr);
}

// The dialog procedure of the sheet's tab with that template; null for a sub-dialog, which no tab holds.
DLGPROC FindPageProc(WORD page)
{
    for (const SHEET_PAGE_ROW* rows : {GetDocumentPageRows(), GetDevicePageRows()})
        for (const SHEET_PAGE_ROW* row = rows; row->wDialogId != 0; ++row)
            if (row->wDialogId == page)
                return row->pfnDlgProc;
    return nullptr;
}

// The common property-sheet function as the pages reach it through the state: every call succeeds.
LONG_PTR CALLBACK AnswerSheetFunction(HANDLE, UINT, LPARAM, LPARAM)
{
    return 1;
}

// The control's page as the sheet makes it on the state's settings, shown and active, so that the tool reads
// what the page itself shows of a control (its enable state, its text, its range) instead of working it out
// again; destroyed when it goes. No window for a control of a sub-dialog.
class ObservedPage {
public:
    ObservedPage(const BuiltSheetState& built, WORD page) : m_state(built.state())
    {
        const DLGPROC proc = FindPageProc(page);
        if (proc == nullptr)
            return;
        if (m_state->pfnComPropSheet == nullptr)
            m_state->pfnComPropSheet = AnswerSheetFunction;
        m_sheet = CreateWindowExW(0, u"#32770", u"Sheet", WS_POPUP | WS_VISIBLE, 0, 0, 600, 440, nullptr, nullptr,
                                  nullptr, nullptr);
        m_sheetPage.dwSize = sizeof m_sheetPage;
        m_sheetPage.hInstance = built.module();
        m_sheetPage.pszTemplate = MAKEINTRESOURCEW(page);
        m_sheetPage.lParam = reinterpret_cast<LPARAM>(&m_state);
        m_page = m_sheet != nullptr ? CreateDialogParamW(built.module(), MAKEINTRESOURCEW(page), m_sheet, proc,
                                                         reinterpret_cast<LPARAM>(&m_sheetPage))
                                    : nullptr;
        if (m_page == nullptr)
            return;
        ShowWindow(m_page, SW_SHOW);
        NMHDR header = {m_sheet, 0, static_cast<UINT>(PSN_SETACTIVE)};
        SendMessageW(m_page, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header));
    }
    ~ObservedPage()
    {
        if (m_page != nullptr)
            DestroyWindow(m_page);
        if (m_sheet != nullptr)
            DestroyWindow(m_sheet);
    }
    ObservedPage(const ObservedPage&) = delete;
    ObservedPage& operator=(const ObservedPage&) = delete;

    // The page's window of the control; null when the page was not made or has no such control.
    HWND Control(WORD id) const { return m_page != nullptr ? GetDlgItem(m_page, id) : nullptr; }

private:
    UI_STATE* m_state;   // the page's PROPSHEETPAGE holds its address, as the sheet's does
    PROPSHEETPAGEW m_sheetPage = {};
    HWND m_sheet = nullptr;
    HWND m_page = nullptr;
};

// The values the user can give the control on its page: a trackbar's range as the page set it, else the
// setting's own range. False for a setting without a range.
bool PageRange(HWND shown, WORD control, SHORT* pMinimum, SHORT* pMaximum)
{
    if (!SettingRange(control, pMinimum, pMaximum))
        return false;
    if (shown != nullptr && GetItemKind(control) == kItemTrackbar) {
        *pMinimum = static_cast<SHORT>(SendMessageW(shown, TBM_GETRANGEMIN, 0, 0));
        *pMaximum = static_cast<SHORT>(SendMessageW(shown, TBM_GETRANGEMAX, 0, 0));
    }
    return true;
}

// Puts the control on the page showing its current value and makes the user's change on it; what went wrong,
// or empty. A trackbar offers the range the page's own offers.
std::string MakeUserChange(HWND page, WORD control, WORD value, SHORT minimum, SHORT maximum)
{
    const LONG kind = GetItemKind(control);
    switch (kind) {
    case kItemList: {
        const HWND combo = MakeControl(page, control, u"ComboBox", CBS_DROPDOWNLIST);
        const auto* list = static_cast<const ITEM_LIST*>(GetItemValuePtr(control));
        int pick = -1;
        int shown = 0;
        for (WORD i = 0; list != nullptr && i < list->wCount; ++i) {
            ITEM_LIST_ENTRY option;
            std::memcpy(&option, NamedEntries(list) + i, sizeof option);
            if (option.wState != kOptionAvailable)
                continue;
            WCHAR name[std::size(option.szName) + 1] = {};
            std::memcpy(name, option.szName, sizeof option.szName);
            SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
            if (option.wValue == list->wCurrent)
                SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(shown), 0);
            if (option.wValue == value && pick < 0)
                pick = shown;
            ++shown;
        }
        if (pick < 0)
            return "the list offers no option " + std::to_string(value) + " now (qnsheet --options shows them)";
        return host::PickItem(combo, pick) ? "" : "the combo box refused the choice";
    }
    case kItemRadio: {
        const HWND radio = MakeControl(page, control, u"Button", BS_AUTORADIOBUTTON);
        const LONG own = GetRadioButtonValue(control);
        if (own != static_cast<LONG>(value))
            return "radio button " + std::to_string(control) + " stands for the value " + std::to_string(own);
        return host::ClickWindow(radio) ? "" : "the radio button refused the click";
    }
    case kItemCheck: {
        const HWND check = MakeControl(page, control, u"Button", BS_AUTOCHECKBOX);
        SendMessageW(check, BM_SETCHECK, GetItemValue(control) != 0 ? BST_CHECKED : BST_UNCHECKED, 0);
        if ((GetItemValue(control) != 0) == (value != 0))
            return "";
        return host::ClickWindow(check) ? "" : "the check box refused the click";
    }
    case kItemNumber: {
        const HWND edit = MakeControl(page, control, u"Edit", ES_NUMBER);
        return host::TypeText(edit, host::FromUtf8(std::to_string(value))) ? "" : "the edit refused the text";
    }
    case kItemTrackbar: {
        const HWND bar = MakeControl(page, control, TRACKBAR_CLASSW, 0);
        SendMessageW(bar, TBM_SETRANGEMIN, FALSE, minimum);
        SendMessageW(bar, TBM_SETRANGEMAX, FALSE, maximum);
        return host::ScrollTo(bar, static_cast<SHORT>(value)) ? "" : "the trackbar refused the position";
    }
    default:
        return "control " + std::to_string(control) + " is not a setting a user changes";
    }
}

// The control as the page shows it once the change is resolved, read from the page's own window; for a control
// of a sub-dialog, which the tool does not open, the setting's value as the dialog would show it.
std::string Shown(HWND window, WORD control)
{
    if (window != nullptr) {
        const std::string text = ShownControlValue(window);
        return (text.empty() ? "no value" : text) + (IsWindowEnabled(window) ? "" : " (disabled)");
    }
    const WORD value = GetItemValue(control);
    std::string shown;
    switch (GetItemKind(control)) {
    case kItemList: {
        const LPCWSTR name = GetOptionValueName(control, value);
        shown = name != nullptr && name[0] != 0 ? "\"" + host::ToUtf8(name) + "\"" : std::to_string(value);
        break;
    }
    case kItemRadio:
        shown = GetRadioButtonValue(control) == static_cast<LONG>(value) ? "checked" : "not checked";
        break;
    case kItemCheck:
        shown = value != 0 ? "checked" : "not checked";
        break;
    case kItemTrackbar:
        shown = "position " + std::to_string(value);
        break;
    default:
        shown = "\"" + std::to_string(value) + "\"";
        break;
    }
    return IsControlEnabled(control) ? shown : shown + " (disabled)";
}

// "804 Output Unit is Finisher (2)".
std::string Condition(WORD control, WORD value)
{
    return std::to_string(control) + " " + Label(control) + " is " + ValueText(control, value);
}

// What the option rules of a control ask of the optional units, with what they are now: "it needs 804 Output
// Unit to be Finisher (2) or Saddle Finisher (3); it is Not Installed (1)" when the alternatives are values of one
// unit, else the alternatives spelt out ("a and b, or c"). Empty when the control has no option rules.
std::string OptionRuleNeeds(WORD control)
{
    const OPTION_RULE* rows = GetOptionRuleRows();
    const WORD count = GetUiTableCounts().wOptionRules;
    WORD first = 0;
    while (first < count && rows[first].wFeature != control)
        ++first;
    if (first == count)
        return {};
    WORD end = first + 1;
    while (end < count && rows[end].wFeature == 0)
        ++end;
    bool oneUnit = true;
    for (WORD i = first; i < end; ++i)
        oneUnit = oneUnit && rows[i].wCondition == rows[first].wCondition && rows[i].wChain != 1 &&
                  rows[i].wChain != 2 && rows[i].wChain != 3;
    if (oneUnit) {
        const WORD unit = rows[first].wCondition;
        std::string values;
        for (WORD i = first; i < end; ++i)
            values += (i == first ? "" : i + 1 == end ? " or " : ", ") + ValueText(unit, rows[i].wConditionValue);
        return "it needs " + std::to_string(unit) + " " + Label(unit) + " to be " + values + "; it is " +
               ValueText(unit, GetItemValue(unit));
    }
    std::string needs;
    std::map<WORD, WORD> named;
    for (WORD i = first; i < end; ++i) {
        const bool continues = rows[i].wChain == 2 || rows[i].wChain == 3;
        needs += i == first ? "" : continues ? " and " : ", or ";
        needs += Condition(rows[i].wCondition, rows[i].wConditionValue);
        named[rows[i].wCondition] = GetItemValue(rows[i].wCondition);
    }
    std::string now;
    for (const auto& [unit, value] : named)
        now += (now.empty() ? "" : ", ") + std::to_string(unit) + " is " + ValueText(unit, value);
    return "it needs " + needs + " (now " + now + ")";
}

// Why the page keeps a control disabled: what the optional units must be, or the setting its rule follows as it
// stands.
std::string DisabledReason(WORD control)
{
    const std::string reason = std::to_string(control) + " " + Label(control) + " is disabled on its page";
    if (GetRuleTable2State(control) == 0)
        return reason + ": " + OptionRuleNeeds(control);
    const WORD source = GetControlRuleSource(control);
    const WORD row = FindRuleRowOfControl(control);
    if (source != 0xFFFF && row != kNoRuleRow && MatchRuleRow(row) == 0 && FindUiItem(source) != nullptr)
        return reason + ": it follows " + std::to_string(source) + " " + Label(source) + ", which is " +
               ValueText(source, GetItemValue(source));
    return reason;
}

// Whether a box recorded as shown asks the user (Yes/No, OK/Cancel, ...) rather than telling: a notice has one
// button, which closes it whatever the script says.
bool BoxAsks(const std::string& shown)
{
    const std::size_t owner = shown.rfind(" owner ");
    const std::size_t style = owner != std::string::npos ? shown.rfind(" 0x", owner) : std::string::npos;
    if (style == std::string::npos)
        return true;
    return (std::strtoul(shown.c_str() + style + 1, nullptr, 16) & MB_TYPEMASK) != MB_OK;
}

} // namespace

std::vector<std::string> RunUserChange(HANDLE printer, const DEVMODEW* devmode, DWORD cbDevmode,
                                       const std::vector<std::pair<WORD, WORD>>& before,
                                       std::pair<WORD, WORD> change, const std::string& answer, bool* pMade)
{
    std::vector<std::string> lines;
    *pMade = false;
    const BuiltSheetState built(printer, devmode, cbDevmode, before);
    if (!built)
        return lines;
    UI_STATE* state = built.state();
    // The user's own sheet, which lets its settings be changed.
    state->MayEdit = 1;

    const auto [control, value] = change;
    state->CurrentDialogId = GetItemPage(control);
    std::string fault;
    SHORT minimum = 0;
    SHORT maximum = 0;
    // What the page shows before the change: a control it keeps disabled is one the user cannot change.
    auto observed = std::make_unique<ObservedPage>(built, GetItemPage(control));
    const HWND shown = observed->Control(control);
    const bool enabled = shown != nullptr ? IsWindowEnabled(shown) != FALSE
                                          : FindUiItem(control) == nullptr || IsControlEnabled(control);
    const bool ranged = PageRange(shown, control, &minimum, &maximum);
    // The page takes its trackbar's position itself, outside the constraint engine: the user moves the page's
    // own. Every other change is made on a control of the tool's and resolved as the page resolves it.
    const bool onPageTrackbar = shown != nullptr && GetItemKind(control) == kItemTrackbar;
    if (!onPageTrackbar)
        observed.reset();
    state->CurrentDialogId = GetItemPage(control);
    const HWND page = CreateWindowExW(0, u"#32770", u"page", WS_POPUP | WS_VISIBLE, 0, 0, 420, 300, nullptr,
                                      nullptr, nullptr, nullptr);
    const std::map<WORD, WORD> was = Values();
    lines.push_back("change: " + std::to_string(control) + " " + Label(control) + " from " +
                    ValueText(control, GetItemValue(control)) + " to " + ValueText(control, value));
    std::string script;
    for (int i = 0; i < kBoxesAnswered; ++i)
        script += "box\n  answer " + answer + "\n";
    try {
        host::SetUserScript(script);
    } catch (const std::invalid_argument&) {
        fault = "\"" + answer + "\" is no answer a message box takes";
    }
    if (fault.empty() && !enabled)
        fault = DisabledReason(control);
    if (fault.empty() && ranged)
        fault = OutOfRangeText(control, value, minimum, maximum);
    if (fault.empty()) {
        host::ClearShownRecord();
        if (onPageTrackbar) {
            fault = host::ScrollTo(shown, static_cast<SHORT>(value)) ? "" : "the trackbar refused the position";
        } else {
            fault = page != nullptr ? MakeUserChange(page, control, value, minimum, maximum) : "no page window";
            if (fault.empty())
                ResolveControlChange(page, state, control);
        }
    }
    observed.reset();
    if (!fault.empty()) {
        lines.push_back("not changed: " + fault);
    } else {
        for (const std::string& box : host::ShownRecord())
            if (box.rfind("box ", 0) == 0)
                lines.push_back("shown: " + box + (BoxAsks(box) ? "\nanswered: " + answer : "\nclosed: OK"));
        const std::map<WORD, WORD> now = Values();
        int changed = 0;
        for (const auto& [id, after] : now) {
            const auto it = was.find(id);
            if (it == was.end() || it->second == after)
                continue;
            lines.push_back("setting " + std::to_string(id) + " " + Label(id) + ": " + ValueText(id, it->second) +
                            " -> " + ValueText(id, after));
            ++changed;
        }
        if (changed == 0)
            lines.push_back("no setting changed");
    }
    if (page != nullptr)
        DestroyWindow(page);
    *pMade = FindUiItem(control) != nullptr && GetItemValue(control) == value;
    if (FindUiItem(control) != nullptr) {
        const ObservedPage after(built, GetItemPage(control));
        lines.push_back("the page shows " + std::to_string(control) + " " + Label(control) + ": " +
                        Shown(after.Control(control), control));
    }
    host::ClearUserScript();
    return lines;
}
