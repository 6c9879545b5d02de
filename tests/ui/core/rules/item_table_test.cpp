// item_table_test.cpp - the labels of the item table as a user reads them: every message and summary line names
// a setting by its label, so each label must be the text of the control the user sees on the page or dialog
// (or a plain shortening of it).
#include "ui/core/rules/item_table.h"

#include "host/text.h"
#include "ui/core/item_state_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

INT_PTR CALLBACK QuietDlgProc(HWND, UINT uMsg, WPARAM, LPARAM)
{
    return uMsg == WM_INITDIALOG ? TRUE : FALSE;
}

// A control of a template as the user sees it.
struct ShownControl {
    int id;
    std::u16string className;
    DWORD style;
    std::string text;
};

bool IsGroupBox(const ShownControl& control)
{
    return control.className == u"Button" && (control.style & 0xF) == BS_GROUPBOX;
}

bool IsCheckBox(const ShownControl& control)
{
    const DWORD kind = control.style & 0xF;
    return control.className == u"Button" && (kind == BS_AUTOCHECKBOX || kind == BS_CHECKBOX);
}

bool IsRadio(const ShownControl& control)
{
    const DWORD kind = control.style & 0xF;
    return control.className == u"Button" && (kind == BS_AUTORADIOBUTTON || kind == BS_RADIOBUTTON);
}

bool IsOwnerDrawn(const ShownControl& control)
{
    return control.className == u"Button" && (control.style & 0xF) == BS_OWNERDRAW;
}

// A text as the words a reader takes from it: without its accelerator ("&", "(&X)"), punctuation, remarks in
// parentheses, plural endings and the little words a label may drop.
std::vector<std::string> Words(const std::string& text)
{
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(') {
            const std::size_t close = text.find(')', i);
            if (close != std::string::npos) {
                i = close;
                continue;
            }
        }
        if (text[i] == '&')
            continue;
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
        plain += c == ':' || c == '.' || c == ',' || c == '/' ? ' ' : c;
    }
    static const char* const kLittle[] = {"a", "an", "the", "of", "for", "from", "per", "and", "on", "to", "is"};
    std::vector<std::string> words;
    std::istringstream in(plain);
    for (std::string word; in >> word;) {
        if (std::find(std::begin(kLittle), std::end(kLittle), word) != std::end(kLittle))
            continue;
        if (word.size() > 3 && word.back() == 's')
            word.pop_back();
        words.push_back(word);
    }
    return words;
}

// What names a control for the user, in the order a reader meets it.
struct ControlNames {
    std::string own;        // a check box's or radio button's text
    std::string label;      // the label, check box or group title standing before it
    std::string group;      // the other buttons of a radio button's group
    std::string switched;   // the check box that switches it on
    std::string context;    // the group it lies in
};

class ItemLabels : public ItemStateTest {
protected:
    struct Template {
        std::string caption;
        std::vector<ShownControl> controls;
    };

    Template Open(UINT templateId)
    {
        Template shown;
        // A page is a child window: it is made in a sheet's frame.
        const HWND frame = CreateWindowExW(0, u"#32770", u"Sheet", WS_POPUP, 0, 0, 420, 320, nullptr, nullptr,
                                           nullptr, nullptr);
        const HWND dialog = CreateDialogParamW(m_cell->hModule, MAKEINTRESOURCEW(templateId), frame, QuietDlgProc, 0);
        if (dialog == nullptr) {
            ADD_FAILURE() << "template " << templateId << " cannot be shown";
            DestroyWindow(frame);
            return shown;
        }
        WCHAR caption[128] = {};
        GetWindowTextW(dialog, caption, 128);
        shown.caption = host::ToUtf8(caption);
        for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
            WCHAR className[64] = {};
            GetClassNameW(child, className, 64);
            WCHAR text[256] = {};
            GetWindowTextW(child, text, 256);
            shown.controls.push_back({GetDlgCtrlID(child), className,
                                      static_cast<DWORD>(GetWindowLongPtrW(child, GWL_STYLE)), host::ToUtf8(text)});
        }
        DestroyWindow(dialog);
        DestroyWindow(frame);
        return shown;
    }

    static ControlNames NamesOf(const std::vector<ShownControl>& controls, std::size_t at)
    {
        ControlNames names;
        const ShownControl& control = controls[at];
        const bool ownText = IsCheckBox(control) || IsRadio(control);
        if (ownText)
            names.own = control.text;
        for (std::size_t i = at; i-- > 0 && !IsCheckBox(control);) {
            const ShownControl& before = controls[i];
            const bool label = before.className == u"Static";
            if ((IsRadio(control) && IsRadio(before)) || before.className == u"msctls_updown32" ||
                (label && before.text.empty()))
                continue;
            // A label may run over a few statics ("Paper type" "(bypass)").
            if (label) {
                names.label = before.text + " " + names.label;
                continue;
            }
            if (names.label.empty() && (IsGroupBox(before) || IsCheckBox(before)))
                names.label = before.text;
            break;   // a list right after another list shares that list's label, or has none
        }
        // The other buttons of a radio button's group, wherever they stand.
        for (std::size_t i = 0; IsRadio(control) && i < controls.size(); ++i)
            if (i != at && IsRadio(controls[i]) && GetItemValuePtr(static_cast<WORD>(control.id)) != nullptr &&
                GetItemValuePtr(static_cast<WORD>(controls[i].id)) == GetItemValuePtr(static_cast<WORD>(control.id)))
                names.group += " " + controls[i].text;
        for (std::size_t i = at; !IsCheckBox(control) && i-- > 0;)
            if (IsCheckBox(controls[i])) {
                names.switched = controls[i].text;
                break;
            }
        for (std::size_t i = at; i-- > 0;)
            if (IsGroupBox(controls[i]) && !controls[i].text.empty()) {
                names.context = controls[i].text;
                break;
            }
        return names;
    }
};

// Every word of the label stands among the words the user reads there.
bool IsNamedBy(const std::string& label, const std::string& read)
{
    const std::vector<std::string> shown = Words(read);
    const std::vector<std::string> mine = Words(label);
    for (const std::string& word : mine)
        if (std::find(shown.begin(), shown.end(), word) == shown.end())
            return false;
    return !mine.empty();
}

} // namespace

TEST_F(ItemLabels, EachSettingIsNamedAsItsControlReads)
{
    // The pages and dialogs that hold the item table's controls; a dialog's title says what its controls set.
    constexpr UINT kTemplates[] = {100, 200, 300, 400, 500, 600, 700, 800, 2020, 2300, 2400, 2430, 2450, 2800, 2830};
    std::vector<Template> shown;
    for (const UINT id : kTemplates) {
        shown.push_back(Open(id));
        if (id < 1000)
            shown.back().caption.clear();   // a page's tab title covers all of it
    }
    const UI_ITEM* rows = GetUiItemRows();
    int checked = 0;
    for (WORD i = 0; i < GetUiTableCounts().wItems; ++i) {
        const UI_ITEM& row = rows[i];
        if (row.wKind == kItemDefaults)
            continue;
        const std::string label = host::ToUtf8(GetItemLabel(row.wControl));
        for (const Template& form : shown) {
            std::size_t at = 0;
            while (at < form.controls.size() && form.controls[at].id != row.wControl)
                ++at;
            if (at == form.controls.size())
                continue;
            const ControlNames names = NamesOf(form.controls, at);
            // Pictures drawn by the page and lists without a label of their own show no name to compare.
            if (!IsOwnerDrawn(form.controls[at]) && !(names.own.empty() && names.label.empty())) {
                const std::string read = names.own + " / " + names.label + " / " + names.group + " / " +
                                         names.switched + " / " + names.context + " / " + form.caption;
                EXPECT_TRUE(IsNamedBy(label, read))
                    << row.wControl << " is named \"" << label << "\" where the user reads " << read;
                ++checked;
            }
            break;
        }
    }
    EXPECT_GT(checked, 90) << "the templates hold most of the items";
}

TEST_F(ItemLabels, EachRadioButtonsChoiceIsNamedAsTheButtonReads)
{
    constexpr UINT kTemplates[] = {100, 200, 300, 400, 500, 600, 2020, 2300, 2830};
    int checked = 0;
    for (const UINT id : kTemplates) {
        const Template form = Open(id);
        for (std::size_t at = 0; at < form.controls.size(); ++at) {
            const ShownControl& control = form.controls[at];
            const LONG value = GetRadioButtonValue(static_cast<WORD>(control.id));
            if (!IsRadio(control) || value < 0)
                continue;
            const LPCWSTR name = GetOptionValueName(static_cast<WORD>(control.id), static_cast<WORD>(value));
            if (name == nullptr)
                continue;   // the watermark layer: the summary names it from its own texts
            const ControlNames names = NamesOf(form.controls, at);
            const std::string read = names.own + " / " + names.label + " / " + names.context;
            EXPECT_TRUE(IsNamedBy(host::ToUtf8(name), read))
                << control.id << " names its choice \"" << host::ToUtf8(name) << "\" where the user reads " << read;
            ++checked;
        }
    }
    EXPECT_GT(checked, 20);
}
