// sheet_text_fit_test.cpp - every text of the sheets shown whole, as the window manager draws it in the dialogs'
// font: each dialog template of the resource library with all its controls shown and every option name the item
// table gives its combo boxes, and the pages of the document sheet as the driver fills them, each item of their
// lists chosen in turn. A text that does not show whole is reported with its template, its control and the text;
// so is a list whose chosen row does not show whole, a control lying over another (or meeting a combo box, as the
// templates stand and as the driver shows its pages with its picture lists as high as their pictures), and two
// controls of a template with the same access key.
#include "host/resource_data.h"
#include "host/text.h"
#include "host/ui.h"
#include "settings/paper/paper_queries.h"
#include "settings/params/ui_state.h"
#include "ui/core/conflict_message_fixture.h"
#include "ui/core/control_ids.h"
#include "ui/core/rules/item_table.h"
#include "ui/pages/common/preview_plan.h"
#include "ui/pages/common/preview_state.h"
#include "ui/pages/setup/setup_lists.h"
#include "win/commctrl.h"
#include "win/prsht.h"
#include "win/windows.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string ClassOf(HWND hwnd)
{
    WCHAR name[64] = {};
    GetClassNameW(hwnd, name, static_cast<int>(std::size(name)));
    return host::ToUtf8(name);
}

std::string Span(LONG from, LONG to)
{
    return std::to_string(from) + ".." + std::to_string(to);
}

// "template 300 control 318 Static "Wait before printing": laid out 60..180 x 3..16, shows 60..150 x 3..16".
std::string Describe(const std::string& where, const host::CutText& cut)
{
    return where + " control " + std::to_string(GetDlgCtrlID(cut.window)) + " " + ClassOf(cut.window) + " \"" +
           host::ToUtf8(cut.text) + "\": laid out " + Span(cut.needed.left, cut.needed.right) + " x " +
           Span(cut.needed.top, cut.needed.bottom) + ", shows " + Span(cut.shown.left, cut.shown.right) + " x " +
           Span(cut.shown.top, cut.shown.bottom);
}

// True when no part of the window lies in its parent's client area: a control kept out of sight on purpose.
bool OutOfSight(HWND hwnd)
{
    const HWND parent = GetParent(hwnd);
    RECT own, client;
    if (parent == nullptr || !GetWindowRect(hwnd, &own) || !GetClientRect(parent, &client))
        return false;
    MapWindowPoints(parent, nullptr, reinterpret_cast<POINT*>(&client), 2);
    RECT both;
    return !IntersectRect(&both, &own, &client);
}

bool OnChosenRow(HWND list, const RECT& drawnIn);

// The texts of the windows in `within` (itself and its descendants) that do not show whole as `top`, their
// top-level window, is drawn now (or, without a top, as `within` alone is drawn again: a combo box after a new
// choice, which costs far less than the whole picture). A list scrolls to what it does not show: there a text
// counts as cut only when it is wider than its cell (a list view's column, a list box's row or tab column), or
// when it is on the list box's chosen row, which the list must show whole.
std::vector<std::string> CutTextsOf(const std::string& where, HWND top, HWND within)
{
    host::TakeCutTexts();
    if (top != nullptr)
        host::WindowPicture(top);
    else
        RedrawWindow(within, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    std::vector<std::string> found;
    for (const host::CutText& cut : host::TakeCutTexts()) {
        if ((cut.window != within && !IsChild(within, cut.window)) || OutOfSight(cut.window))
            continue;
        const std::string kind = ClassOf(cut.window);
        const bool scrolls = kind == "ListBox" || kind == "SysListView32";
        if (scrolls && cut.needed.left >= cut.drawnIn.left && cut.needed.right <= cut.drawnIn.right &&
            !(kind == "ListBox" && OnChosenRow(cut.window, cut.drawnIn)))
            continue;
        found.push_back(Describe(where, cut));
    }
    return found;
}

// The list box's chosen row (none: empty), in its client coordinates.
RECT ChosenRow(HWND list)
{
    RECT row = {};
    const LRESULT chosen = SendMessageW(list, LB_GETCURSEL, 0, 0);
    if (chosen >= 0)
        SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(chosen), reinterpret_cast<LPARAM>(&row));
    return row;
}

bool OnChosenRow(HWND list, const RECT& drawnIn)
{
    const RECT row = ChosenRow(list);
    return !IsRectEmpty(&row) && drawnIn.top >= row.top && drawnIn.bottom <= row.bottom;
}

// "template 700 control 705 ListBox: row #35 chosen at 468..481, the list shows 0..176" when the list box's chosen
// row lies out of its view: the user does not see what is chosen.
std::vector<std::string> ChosenRowOutOfView(const std::string& where, HWND list)
{
    const RECT row = ChosenRow(list);
    RECT client;
    GetClientRect(list, &client);
    if (IsRectEmpty(&row) || (row.top >= client.top && row.bottom <= client.bottom))
        return {};
    return {where + " control " + std::to_string(GetDlgCtrlID(list)) + " ListBox: row #" +
            std::to_string(SendMessageW(list, LB_GETCURSEL, 0, 0)) + " chosen at " + Span(row.top, row.bottom) +
            ", the list shows " + Span(client.top, client.bottom)};
}

// The cut texts of the window as each item of each of its combo boxes and list boxes is chosen in turn, and a list
// box's chosen row out of its view; every combo box and list box is left as it was.
std::vector<std::string> CutTextsOfEachChoice(const std::string& where, HWND dialog)
{
    std::vector<std::string> found;
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if (ClassOf(child) == "ListBox" && IsWindowVisible(child) && !OutOfSight(child)) {
            const LRESULT chosen = SendMessageW(child, LB_GETCURSEL, 0, 0);
            const LRESULT top = SendMessageW(child, LB_GETTOPINDEX, 0, 0);
            const LRESULT count = SendMessageW(child, LB_GETCOUNT, 0, 0);
            for (LRESULT i = 0; i < count && SendMessageW(child, LB_SETCURSEL, static_cast<WPARAM>(i), 0) == i; ++i)
                for (const std::vector<std::string>& cuts : {CutTextsOf(where, nullptr, child), ChosenRowOutOfView(where, child)})
                    found.insert(found.end(), cuts.begin(), cuts.end());
            SendMessageW(child, LB_SETCURSEL, static_cast<WPARAM>(chosen), 0);
            SendMessageW(child, LB_SETTOPINDEX, static_cast<WPARAM>(top), 0);
            continue;
        }
        if (ClassOf(child) != "ComboBox" || !IsWindowVisible(child))
            continue;
        const LRESULT chosen = SendMessageW(child, CB_GETCURSEL, 0, 0);
        const LRESULT count = SendMessageW(child, CB_GETCOUNT, 0, 0);
        for (LRESULT i = 0; i < count; ++i) {
            SendMessageW(child, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
            for (const std::string& cut : CutTextsOf(where, nullptr, child))
                found.push_back(cut);
        }
        SendMessageW(child, CB_SETCURSEL, static_cast<WPARAM>(chosen), 0);
    }
    return found;
}

INT_PTR CALLBACK LeaveAlone(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

// Controls that hold others or only frame them: a group box, a frame or line of a static.
bool IsFrame(HWND control)
{
    const DWORD style = static_cast<DWORD>(GetWindowLongW(control, GWL_STYLE));
    const std::string kind = ClassOf(control);
    if (kind == "Button")
        return (style & 0x0F) == BS_GROUPBOX;
    if (kind != "Static")
        return false;
    const DWORD type = style & SS_TYPEMASK;
    return type == SS_BLACKFRAME || type == SS_GRAYFRAME || type == SS_WHITEFRAME || type == SS_ETCHEDFRAME ||
           type == SS_ETCHEDHORZ || type == SS_ETCHEDVERT;
}

// The key a control's text gives it: the letter after its first single "&" ("&&" shows an ampersand), in lower
// case; 0 when it has none. A button's and a label's text carry one (a label's moves to the control after it);
// an owner-drawn button, a picture and a label drawn without prefixes do not.
char16_t AccessKeyOf(const host::DialogControl& control)
{
    const std::u16string_view kind = control.className;
    const DWORD style = control.style;
    if (kind == u"Button" && (style & BS_TYPEMASK) == BS_OWNERDRAW)
        return 0;
    if (kind == u"Static") {
        const DWORD type = style & SS_TYPEMASK;
        if ((style & SS_NOPREFIX) != 0 || (type > SS_RIGHT && type != SS_SIMPLE && type != SS_LEFTNOWORDWRAP))
            return 0;
    } else if (kind != u"Button") {
        return 0;
    }
    for (const char16_t* at = control.text; at != nullptr && at[0] != u'\0'; ++at) {
        if (at[0] != u'&')
            continue;
        if (at[1] != u'&')
            return at[1] >= u'A' && at[1] <= u'Z' ? static_cast<char16_t>(at[1] - u'A' + u'a') : at[1];
        ++at;
    }
    return 0;
}

// "template 300: control 303 ComboBox and control 304 ComboBox overlap" for each two controls of the dialog that
// lie over each other, or that meet with no pixel between them where one is a combo box: a combo box covers its
// field (CB_GETITEMHEIGHT of the field and its edges), its list drops over what lies below only while open.
// Frames are left out, and so is a control wholly within another: one shown in place of another, or one that a
// tab control holds.
std::vector<std::string> ControlsOverOthers(const std::string& where, HWND dialog)
{
    struct Placed {
        HWND hwnd;
        RECT rect;
        bool combo;
    };
    std::vector<Placed> placed;
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        RECT rect;
        GetWindowRect(child, &rect);
        const bool combo = ClassOf(child) == "ComboBox";
        if (combo)
            rect.bottom = rect.top + static_cast<LONG>(SendMessageW(child, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0)) + 6;
        if (!IsFrame(child) && rect.right > rect.left && rect.bottom > rect.top)
            placed.push_back({child, rect, combo});
    }
    std::vector<std::string> found;
    for (size_t i = 0; i < placed.size(); ++i)
        for (size_t j = i + 1; j < placed.size(); ++j) {
            RECT hull;
            UnionRect(&hull, &placed[i].rect, &placed[j].rect);
            if (EqualRect(&hull, &placed[i].rect) || EqualRect(&hull, &placed[j].rect))
                continue;
            RECT grown = placed[i].rect;
            if (placed[i].combo || placed[j].combo)
                InflateRect(&grown, 1, 1);
            RECT both;
            if (IntersectRect(&both, &grown, &placed[j].rect))
                found.push_back(where + ": control " + std::to_string(GetDlgCtrlID(placed[i].hwnd)) + " " +
                                ClassOf(placed[i].hwnd) + " and control " +
                                std::to_string(GetDlgCtrlID(placed[j].hwnd)) + " " + ClassOf(placed[j].hwnd) +
                                (IntersectRect(&both, &placed[i].rect, &placed[j].rect) ? " overlap" : " meet"));
        }
    return found;
}

class SheetTextFit : public ConflictMessageTest {
protected:
    void SetUp() override
    {
        ConflictMessageTest::SetUp();
        if (HasFatalFailure())
            return;
        // Room for the largest template: a page is made as a child of this window, as a sheet makes it.
        m_host = CreateWindowExW(0, u"#32770", u"Host", WS_POPUP | WS_VISIBLE, 0, 0, 1000, 800, nullptr, nullptr,
                                 nullptr, nullptr);
        ASSERT_NE(m_host, nullptr);
    }

    void TearDown() override
    {
        if (m_host != nullptr)
            DestroyWindow(m_host);
        ConflictMessageTest::TearDown();
    }

    const host::ResourceDirectory* Directory() const
    {
        const auto directory = reinterpret_cast<HostResourceDirectoryFn>(
            reinterpret_cast<void*>(GetProcAddress(m_cell->hModule, HOST_RESOURCE_DIRECTORY_SYMBOL)));
        return directory != nullptr ? directory() : nullptr;
    }

    // The template made with a procedure that leaves it as it stands, every control shown; its top-level window
    // in top.
    HWND MakeTemplate(UINT id, HWND& top) const
    {
        const HWND dialog = CreateDialogParamW(m_cell->hModule, MAKEINTRESOURCEW(id), m_host, LeaveAlone, 0);
        if (dialog == nullptr)
            return nullptr;
        for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
            ShowWindow(child, SW_SHOW);
        ShowWindow(dialog, SW_SHOW);
        top = (GetWindowLongW(dialog, GWL_STYLE) & WS_CHILD) != 0 ? m_host : dialog;
        return dialog;
    }

    // Every name of the item table's option list of the control that it can hold, prohibited options too (the
    // original size never lists the papers its page hides whatever the settings); none for a control that has no
    // such list.
    static std::vector<std::u16string> OptionNames(WORD control)
    {
        std::vector<std::u16string> names;
        const UI_ITEM* row = FindUiItem(control);
        if (row == nullptr || row->wKind != kItemList || row->pValue == nullptr)
            return names;
        const auto* list = static_cast<const ITEM_LIST*>(row->pValue);
        for (WORD i = 0; i < list->wCount; ++i) {
            ITEM_LIST_ENTRY entry;
            std::memcpy(&entry, NamedEntries(list) + i, sizeof entry);
            WCHAR name[std::size(entry.szName) + 1] = {};
            std::memcpy(name, entry.szName, sizeof entry.szName);
            if (name[0] != u'\0' && !(control == kIdOriginalSize && IsHiddenOriginalSize(entry.wValue)))
                names.push_back(name);
        }
        return names;
    }

    // Opens the document sheet, shows each of its pages in turn and cancels it; each page is looked at once, as it
    // is left, with the sheet's window. Every page must have been shown and left.
    void ShowEveryPage(const std::function<void(const std::string& name, HWND sheet, HWND page)>& look)
    {
        std::set<std::string> pages;
        host::OnWindowLeft([&](HWND sheet, const std::string& name) {
            // The first page is left twice: for page 200, and as the sheet closes on it.
            if (name.rfind("page ", 0) != 0 || !pages.insert(name).second)
                return;
            if (const auto page = reinterpret_cast<HWND>(SendMessageW(sheet, PSM_GETCURRENTPAGEHWND, 0, 0)))
                look(name, sheet, page);
        });
        host::SetUserScript("sheet\n"
                            "  page 200\n"
                            "  page 300\n"
                            "  page 400\n"
                            "  page 500\n"
                            "  page 600\n"
                            "  page 700\n"
                            "  page 1000\n"
                            "  page 100\n"
                            "  click 2\n");
        std::vector<BYTE> devmode(sizeof(DRIVER_DEVMODE), 0);
        DocumentPropertiesW(nullptr, m_hPrinter, const_cast<LPWSTR>(kPrinterName),
                            reinterpret_cast<DEVMODEW*>(devmode.data()), nullptr, DM_IN_PROMPT | DM_OUT_BUFFER);
        host::OnWindowLeft(nullptr);
        for (const std::string& failure : host::UserScriptFailures())
            ADD_FAILURE() << failure;
        EXPECT_EQ(pages.size(), 8u) << "every page of the document sheet was shown and left";
    }

    HWND m_host = nullptr;
};

} // namespace

TEST_F(SheetTextFit, EveryTemplateShowsTheTextsOfItsControlsAndTheirOptionsWhole)
{
    const host::ResourceDirectory* directory = Directory();
    ASSERT_NE(directory, nullptr);
    ASSERT_GE(directory->dialogCount, 26u) << "the nine pages and the sub-dialogs";
    std::vector<std::string> cuts;
    for (UINT d = 0; d < directory->dialogCount; ++d) {
        const host::DialogResource& resource = directory->dialogs[d];
        const std::string where = "template " + std::to_string(resource.id);
        HWND top = nullptr;
        const HWND dialog = MakeTemplate(resource.id, top);
        ASSERT_NE(dialog, nullptr) << where;
        for (const std::string& cut : CutTextsOf(where, top, dialog))
            cuts.push_back(cut);
        // Each option a combo box of the template can hold, as its only item and the one shown.
        for (UINT c = 0; c < resource.controlCount; ++c) {
            const host::DialogControl& control = resource.controls[c];
            const HWND combo = GetDlgItem(dialog, static_cast<int>(control.id));
            if (combo == nullptr || ClassOf(combo) != "ComboBox")
                continue;
            for (const std::u16string& name : OptionNames(static_cast<WORD>(control.id))) {
                SendMessageW(combo, CB_RESETCONTENT, 0, 0);
                SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
                SendMessageW(combo, CB_SETCURSEL, 0, 0);
                for (const std::string& cut : CutTextsOf(where, nullptr, combo))
                    cuts.push_back(cut);
            }
        }
        DestroyWindow(dialog);
    }
    for (const std::string& cut : cuts)
        ADD_FAILURE() << cut;
}

TEST_F(SheetTextFit, NoControlOfATemplateLiesOverAnother)
{
    const host::ResourceDirectory* directory = Directory();
    ASSERT_NE(directory, nullptr);
    for (UINT d = 0; d < directory->dialogCount; ++d) {
        const host::DialogResource& resource = directory->dialogs[d];
        HWND top = nullptr;
        const HWND dialog = MakeTemplate(resource.id, top);
        ASSERT_NE(dialog, nullptr) << resource.id;
        for (const std::string& overlap : ControlsOverOthers("template " + std::to_string(resource.id), dialog))
            ADD_FAILURE() << overlap;
        DestroyWindow(dialog);
    }
}

TEST_F(SheetTextFit, EveryPageAsTheDriverFillsItShowsItsTextsAndEachChoiceWhole)
{
    std::vector<std::string> cuts;
    ShowEveryPage([&](const std::string& name, HWND sheet, HWND page) {
        for (const std::string& cut : CutTextsOf(name, sheet, page))
            cuts.push_back(cut);
        for (const std::string& cut : CutTextsOfEachChoice(name, page))
            cuts.push_back(cut);
    });
    for (const std::string& cut : cuts)
        ADD_FAILURE() << cut;
}

// As the driver shows its pages, an owner-drawn list's field is as high as its pictures: no control lies over
// another or against a combo box.
TEST_F(SheetTextFit, NoControlOfAPageAsTheDriverShowsItLiesOverAnother)
{
    std::vector<std::string> overlaps;
    ShowEveryPage([&](const std::string& name, HWND, HWND page) {
        for (const std::string& overlap : ControlsOverOthers(name, page))
            overlaps.push_back(overlap);
    });
    for (const std::string& overlap : overlaps)
        ADD_FAILURE() << overlap;
}

// The preview draws its texts itself and shortens one that does not fit to end in "..", which the record of cut
// texts cannot tell from a whole one: each paper's size text and the zoom are measured against their lines of the
// preview of each template that has one, in the preview's font.
TEST_F(SheetTextFit, ThePreviewsSizeTextsAndZoomFitTheirLines)
{
    const host::ResourceDirectory* directory = Directory();
    ASSERT_NE(directory, nullptr);
    std::vector<SHORT> papers;
    for (const WORD control : {kIdOriginalSize, kIdOutputPaper}) {
        const UI_ITEM* row = FindUiItem(control);
        ASSERT_NE(row, nullptr);
        const auto* list = static_cast<const ITEM_LIST*>(row->pValue);
        for (WORD i = 0; i < list->wCount; ++i) {
            ITEM_LIST_ENTRY entry;
            std::memcpy(&entry, NamedEntries(list) + i, sizeof entry);
            papers.push_back(static_cast<SHORT>(entry.wValue));
        }
    }
    int previews = 0;
    int sizes = 0;
    for (UINT d = 0; d < directory->dialogCount; ++d) {
        const UINT id = directory->dialogs[d].id;
        HWND top = nullptr;
        const HWND dialog = MakeTemplate(id, top);
        ASSERT_NE(dialog, nullptr) << id;
        const HWND preview = GetDlgItem(dialog, kIdPreview);
        if (preview == nullptr) {
            DestroyWindow(dialog);
            continue;
        }
        ++previews;
        RECT item;
        GetClientRect(preview, &item);
        PAPER_VIEW_LAYOUT layout;
        LayoutPaperView(&item, &layout, nullptr);
        const HDC hdc = GetDC(preview);
        SelectObject(hdc, reinterpret_cast<HFONT>(SendMessageW(preview, WM_GETFONT, 0, 0)));
        TEXTMETRICW metrics = {};
        GetTextMetricsW(hdc, &metrics);
        // A text fits when the preview's fitting leaves it whole in its line, and it ends within the line.
        const auto check = [&](const std::u16string& text, const RECT& line, LONG indent) {
            WCHAR fitted[kMaxPaperTextChars + 1] = {};
            text.copy(fitted, kMaxPaperTextChars);
            FitTextWithEllipsis(hdc, fitted, &line);
            SIZE size = {};
            GetTextExtentPoint32W(hdc, text.c_str(), static_cast<int>(text.size()), &size);
            const std::string what = "template " + std::to_string(id) + " \"" + host::ToUtf8(text) + "\"";
            EXPECT_EQ(text, std::u16string(fitted)) << what;
            EXPECT_LE(line.left + indent + size.cx, line.right) << what;
        };
        EXPECT_LE(metrics.tmHeight, layout.rcOriginalSize.bottom - layout.rcOriginalSize.top) << "template " << id;
        for (const SHORT paper : papers)
            if (const LPCWSTR size = GetPaperSizeText(paper); size != nullptr && size[0] != u'\0') {
                ++sizes;
                check(size, layout.rcOriginalSize, 0);
                check(size, layout.rcOutputSize, kOutputTextIndent);
            }
        for (const char16_t* zoom : {u" 25 %", u"100 %", u"400 %"})
            check(zoom, layout.rcZoomText, kZoomTextIndent);
        ReleaseDC(preview, hdc);
        DestroyWindow(dialog);
    }
    EXPECT_GE(previews, 9) << "the six document pages and the three library dialogs";
    EXPECT_GT(sizes, 0) << "the papers' size texts were measured";
}

// Alt and a letter reach one control of a dialog: two controls of one template with the same key leave the second
// out of reach of the keyboard.
TEST_F(SheetTextFit, NoTwoControlsOfATemplateShareAnAccessKey)
{
    const host::ResourceDirectory* directory = Directory();
    ASSERT_NE(directory, nullptr);
    int keyed = 0;
    for (UINT d = 0; d < directory->dialogCount; ++d) {
        const host::DialogResource& resource = directory->dialogs[d];
        // Each key's first control; a later one with the same key is reported beside it.
        std::map<char16_t, const host::DialogControl*> first;
        for (UINT c = 0; c < resource.controlCount; ++c) {
            const host::DialogControl& control = resource.controls[c];
            const char16_t key = AccessKeyOf(control);
            if (key == 0)
                continue;
            ++keyed;
            const auto [at, isFirst] = first.emplace(key, &control);
            if (!isFirst)
                ADD_FAILURE() << "template " << resource.id << ": key " << host::ToUtf8(std::u16string(1, key))
                              << " of control " << at->second->id << " \"" << host::ToUtf8(at->second->text)
                              << "\" and control " << control.id << " \"" << host::ToUtf8(control.text) << "\"";
        }
    }
    EXPECT_GT(keyed, 0) << "the controls' keys were read";
}

// The button that opens the save and recall menu is one button to the user: every document page names it alike,
// with a key to reach it, and the whole name shows (the fit of every text is checked above).
TEST_F(SheetTextFit, EveryDocumentPageNamesItsLibraryButtonAlike)
{
    const host::ResourceDirectory* directory = Directory();
    ASSERT_NE(directory, nullptr);
    const struct {
        UINT page;
        UINT button;
    } kButtons[] = {{kSetupPage, kIdSetupLibrary},         {kCoversPage, kIdCoverLibrary},
                    {kFinishingPage, kIdFinishingLibrary}, {kFormOverlayPage, kIdFormLibrary},
                    {kWatermarkPage, kIdWatermarkLibrary}, {kImagePage, kIdImageLibrary}};
    std::map<UINT, std::string> names;
    for (UINT d = 0; d < directory->dialogCount; ++d) {
        const host::DialogResource& resource = directory->dialogs[d];
        for (const auto& [page, button] : kButtons)
            for (UINT c = 0; c < resource.controlCount && resource.id == page; ++c)
                if (resource.controls[c].id == button) {
                    names[page] = host::ToUtf8(resource.controls[c].text);
                    EXPECT_NE(AccessKeyOf(resource.controls[c]), 0) << "page " << page << " \"" << names[page] << "\"";
                }
    }
    ASSERT_EQ(names.size(), std::size(kButtons)) << "every page's library button was found";
    for (const auto& [page, name] : names)
        EXPECT_EQ(name, names.begin()->second) << "page " << page << " against page " << names.begin()->first;
}
