// setup_page_test.cpp - the setup page (100) over a built sheet state, as a user drives it: the bits each control
// sets and the order of its refresh, the applied output paper, the lists' own rules, the picture lists, the
// copies and zoom corrections with the range message, the custom-size entry on a copy of the settings, the
// paper type's transparency dialog, confidential output, the user settings and a page that may not edit.
#include "ui/pages/setup/setup_page.h"

#include "host/faults.h"
#include "host/text.h"
#include "host/ui.h"
#include "settings/paper/custom_size_units.h"
#include "support/shown_boxes.h"
#include "ui/core/rules/copies_check.h"
#include "ui/pages/common/user_id_dialog.h"
#include "ui/pages/hosted_page_fixture.h"
#include "ui/pages/scripted_dialog_fixture.h"
#include "ui/pages/setup/custom_size_fixture.h"
#include "ui/pages/setup/setup_checks.h"
#include "ui/pages/setup/setup_lists.h"
#include "ui/pages/setup/setup_pictures.h"
#include "win/commctrl.h"
#include "win/prsht.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace {

constexpr WORD kA3 = 8;
constexpr WORD kA4 = 9;
constexpr WORD kRotatedA4 = 2057;           // A4R
constexpr WORD kBypassTray = 4;
constexpr WORD kTransparencies = 127;       // lpMediaType

class SetupPage : public HostedPage<CustomSizeStateTest> {
protected:
    // The page as the sheet makes it, shown and active.
    HWND Open(bool activate = true)
    {
        OpenPage(kSetupPage, SetupPageDlgProc);
        if (activate)
            Notify(static_cast<UINT>(PSN_SETACTIVE));
        host::ClearShownRecord();
        return m_page;
    }

    HWND Item(int id) { return GetDlgItem(m_page, id); }
    bool Checked(int id) { return IsDlgButtonChecked(m_page, id) == BST_CHECKED; }
    std::u16string Text(int id)
    {
        WCHAR text[80] = {};
        GetDlgItemTextW(m_page, id, text, 80);
        return text;
    }
    std::vector<std::u16string> Items(int id)
    {
        std::vector<std::u16string> texts;
        for (const std::string& item : ComboItems(m_page, id))
            texts.push_back(host::FromUtf8(item));
        return texts;
    }
    std::u16string Selected(int id) { return host::FromUtf8(ComboSelection(m_page, id)); }
    int IndexOf(int id, const std::u16string& text)
    {
        const std::vector<std::u16string> items = Items(id);
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i] == text)
                return static_cast<int>(i);
        return -1;
    }
    // The user picks an item by its text; false when it is not listed.
    bool Pick(int id, const std::u16string& text)
    {
        const int at = IndexOf(id, text);
        return at >= 0 && host::PickItem(Item(id), at);
    }
    // The name the control's list gives a value, as its combo box shows it.
    std::u16string OptionName(WORD control, WORD value)
    {
        const ITEM_LIST* list = GetItemOptionList(control);
        for (WORD i = 0; list != nullptr && i < list->wCount; ++i)
            if (Entry(list, i).wValue == value)
                return EntryName(Entry(list, i));
        return u"";
    }
};

TEST_F(SetupPage, EachControlSetsItsOwnBitsAndAChangeRefreshesNothingElse)
{
    struct Case { WORD control; DWORD bits; };
    const Case cases[] = {
        { kIdCopies, 0x1 }, { kIdLandscape, 0x2 }, { kIdOriginalSize, 0x4 }, { kIdNupCheck, 0x200100 },
        { kIdOrderCombo, 0x220000 }, { kIdBorderCombo, 0x210400 }, { kIdStaplePosition, 0x400 },
        { kIdBookletKind, 0x400000 }, { kIdLayoutFoldKind, 0x10000000 }, { kIdPreviewMachineView, 0x40000000 },
        { kIdOutputMethod, 0x80000000 }, { kIdPaperType, 0x100000 },
        { 102, 0 }, { 151, 0 }, { 173, 0 }, { 300, 0 },   // not the page's settings
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetSetupChangeBits(c.control), c.bits) << c.control;

    Open();
    // A change of the sort check shows only the sort: the original size's list waits for its own bit.
    const size_t sizes = Items(kIdOriginalSize).size();
    SendDlgItemMessageW(m_page, kIdOriginalSize, CB_RESETCONTENT, 0, 0);
    m_state->SetupChangeMask = 0x4;
    m_state->Sort_Check.wCurrent = 1;
    SetupPageOnItemChanged(m_page, kIdSortCheck, 1);
    EXPECT_TRUE(Checked(kIdSortCheck));
    EXPECT_TRUE(Items(kIdOriginalSize).empty());
    EXPECT_EQ(DWORD{ m_state->SetupChangeMask }, 0u);
    SetupPageOnItemChanged(m_page, kIdOriginalSize, 0);
    EXPECT_EQ(Items(kIdOriginalSize).size(), sizes);

    // An id the page does not show leaves the mask as it is; so does another window, which shows the value on
    // its own control.
    m_state->SetupChangeMask = 0x4;
    SetupPageOnItemChanged(m_page, 173, 0);
    const HWND standIn = CreateWindowExW(0, u"Static", u"", WS_POPUP, 0, 0, 100, 50, nullptr, nullptr, nullptr,
                                         nullptr);
    const HWND check = CreateWindowExW(0, u"Button", u"", WS_CHILD | BS_AUTOCHECKBOX, 0, 0, 50, 20, standIn,
                                       reinterpret_cast<HMENU>(kIdSortCheck), nullptr, nullptr);
    SetupPageOnItemChanged(standIn, kIdSortCheck, 1);
    EXPECT_EQ(DWORD{ m_state->SetupChangeMask }, 0x4u);
    EXPECT_EQ(SendMessageW(check, BM_GETCHECK, 0, 0), BST_CHECKED);
    DestroyWindow(standIn);
}

TEST_F(SetupPage, AFullRefreshLeavesTheLayoutAsTheSimpleFinishingSwitchSaysLast)
{
    struct Case { WORD layout2, nup, booklet; WORD check, select; };
    const Case cases[] = {
        { 1, 1, 1, 1, 1 },   // N-up wins over the booklet
        { 1, 0, 1, 1, 2 },
        { 1, 0, 0, 0, 0 },
        { 0, 1, 1, 0, 0 },   // simple finishing off: no layout, whatever the switches say
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.layout2 << c.nup << c.booklet);
        m_state->Layout_Check2.wCurrent = c.layout2;
        m_state->Nup_Check.wCurrent = c.nup;
        m_state->Booklet_Check.wCurrent = c.booklet;
        m_state->Layout_Check.wCurrent = 7;
        m_state->SetupChangeMask = kSetupInitMask;
        RefreshSetupPage(m_page, m_state);
        EXPECT_EQ(WORD{ m_state->Layout_Check.wCurrent }, c.check);
        EXPECT_EQ(WORD{ m_state->lpLayout_Select->wCurrent }, c.select);
        EXPECT_EQ(Checked(kIdLayoutCheck), c.layout2 == 1);
        EXPECT_EQ(DWORD{ m_state->SetupChangeMask }, 0u) << "every bit served or cleared";
    }
}

TEST_F(SetupPage, TheAppliedOutputPaperIsTheOriginalWhileTheZoomIsFixed)
{
    struct Case { const char* what; WORD zoomCheck; WORD output; WORD original; WORD applied; };
    const Case cases[] = {
        { "zoomed onto A3", 1, kA3, kA4, kA3 },
        { "zoom fixed", 0, kA3, kA4, kA4 },
        { "same as the original", 1, kSameAsOriginalPaper, kA4, kA4 },
        { "a custom original marks the output", 1, kA3, 0x1009, kA3 | 0x1000 },
    };
    for (const Case& c : cases) {
        m_state->ZoomCheck.wCurrent = c.zoomCheck;
        m_state->lpOutputPaper->wCurrent = c.output;
        m_state->lpMediaSize->wCurrent = c.original;
        m_state->Zoom.wCurrent = 75;
        ApplySetupValues(nullptr, m_state);
        EXPECT_EQ(WORD{ m_state->lpOutputPaper->wCommitted }, c.applied) << c.what;
        EXPECT_EQ(WORD{ m_state->lpMediaSize->wCommitted }, c.original) << c.what;
        EXPECT_EQ(SHORT{ m_state->VQOutputPaperSize }, static_cast<SHORT>(c.output)) << c.what;
        EXPECT_EQ(BYTE{ m_state->zoomFitFlag }, c.zoomCheck) << c.what;
        EXPECT_EQ(WORD{ m_state->Zoom.wCommitted }, 75) << c.what;
    }
}

TEST_F(SetupPage, TheOriginalSizeListHidesTurnedAndSpecialPapersAndAlwaysOffersACustomSize)
{
    struct Case { WORD paper; BOOL hidden; };
    const Case cases[] = {
        { kA4, FALSE }, { kRotatedA4, TRUE }, { 0x2008, TRUE }, { 0x401, TRUE }, { 0x1401, FALSE }, { 0x203, FALSE },
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsHiddenOriginalSize(c.paper), c.hidden) << c.paper;

    // The entry that asks for a custom size is there; custom sizes bear their names and sizes.
    Define(3, 8267, 11693, kCustomSizeUnitMm);
    Open();
    const std::vector<std::u16string> sizes = Items(kIdOriginalSize);
    EXPECT_NE(IndexOf(kIdOriginalSize, OptionName(kIdOriginalSize, kCustomSizeEntry)), -1);
    EXPECT_EQ(IndexOf(kIdOriginalSize, u"A4R"), -1);
    EXPECT_NE(IndexOf(kIdOriginalSize, u"Size 3(210 x 297mm)"), -1) << host::ToUtf8(sizes.back());
    // The list bears the name shown, so that a pick of it is found.
    EXPECT_EQ(OptionName(kIdOriginalSize, 0x203), u"Size 3(210 x 297mm)");
}

TEST_F(SetupPage, TheOutputPaperOffersACustomSizeEvenWhenProhibitedUnlessGraphicsAreRaster)
{
    // The rules see every user-defined size, and the entry asking for one, as the user paper.
    PROHIBITION_RULE<2> rows[] = {
        { { { kIdOutputPaper, DMPAPER_USER }, { kIdDuplexCheck, 1 } }, kIdOutputPaper, kA4 },
        {},
    };
    PROHIBITION_RULE<3> none3[1] = {};
    PROHIBITION_RULE<4> none4[1] = {};
    PROHIBITION_RULE<5> none5[1] = {};
    Use({ rows, none3, none4, none5 });
    Set({ { kIdDuplexCheck, 1 } });
    Open();
    const std::u16string entry = OptionName(kIdOutputPaper, kCustomSizeEntry);
    EXPECT_NE(IndexOf(kIdOutputPaper, entry), -1);
    EXPECT_EQ(IndexOf(kIdOutputPaper, OptionName(kIdOutputPaper, 0x201)), -1) << "a custom size the rules forbid";
    m_state->lpGraphicsMode->wCurrent = 1;
    FillOutputPaperCombo(m_page);
    EXPECT_EQ(IndexOf(kIdOutputPaper, entry), -1) << "raster: the rules decide, and they prohibit it";
}

TEST_F(SetupPage, ThePageOrderListShowsTheOrdersOfItsLayoutAndFallsBackAmongThem)
{
    struct Case { WORD layout; WORD orientation; WORD current; size_t shown; WORD value; int selection; };
    const Case cases[] = {
        { 8, 1, 2, 2, 2, 1 },    // two pages, portrait: entries 0 and 1
        { 8, 2, 2, 2, 2, 1 },    // landscape: entries 2 and 3, the second of them selected
        { 8, 1, 5, 2, 1, 0 },    // a grid's order falls back to the default, the first shown
        { 8, 2, 5, 2, 1, 0 },    // ... shown first in landscape too
        { 10, 1, 1, 4, 3, 0 },   // a grid of 4: entries 4 to 7; a two-page order falls back to 3
        { 10, 1, 6, 4, 6, 3 },
        { 99, 1, 1, 4, 3, 0 },   // pages per sheet outside the table: the grid's orders
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetPageOrderFallback(c.layout, 1), c.layout == 8 ? 1 : 3);
        EXPECT_EQ(IsHiddenPageOrder(5, c.layout, c.orientation), c.layout == 8 ? TRUE : FALSE);
    }
    Open();
    m_state->Layout_Check2.wCurrent = 1;
    m_state->Nup_Check.wCurrent = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.layout << "/" << c.orientation << "/" << c.current);
        m_state->lpLayout->wCurrent = c.layout;
        m_state->lpOrientation->wCurrent = c.orientation;
        m_state->lpOrder->wCurrent = c.current;
        FillPageOrderCombo(m_page);
        EXPECT_EQ(Items(kIdOrderCombo).size(), c.shown);
        EXPECT_EQ(WORD{ m_state->lpOrder->wCurrent }, c.value);
        EXPECT_EQ(SendDlgItemMessageW(m_page, kIdOrderCombo, CB_GETCURSEL, 0, 0), c.selection);
        // Each item carries its value for the picture.
        EXPECT_EQ(SendDlgItemMessageW(m_page, kIdOrderCombo, CB_GETITEMDATA, static_cast<WPARAM>(c.selection), 0),
                  c.value);
        EXPECT_EQ(SendDlgItemMessageW(m_page, kIdOrderCombo, CB_GETITEMHEIGHT, 0, 0), 25);
    }
}

TEST_F(SetupPage, ListsThePageKeepsUnseenFallBackWhenTheirValueIsGone)
{
    Open();
    struct Case { WORD control; ITEM_LIST* list; };
    const Case cases[] = {
        { kIdBookletKind, m_state->lpBooklet2 }, { kIdLayoutBookletKind, m_state->lpEngBooklet },
        { kIdLayoutFoldKind, m_state->lpCenterFinish }, { kIdOutputMethod, m_state->lpOutputMethod },
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.list, nullptr) << c.control;
        c.list->wCurrent = 0x7777;   // no option has it: a foreign devmode's value
        SetupPageOnItemChanged(m_page, c.control, 0);
        EXPECT_EQ(WORD{ c.list->wCurrent }, WORD{ c.list->wDefault }) << c.control;
    }
    EXPECT_EQ(WORD{ m_state->lpBooklet->wCurrent }, WORD{ m_state->lpBooklet2->wCurrent }) << "the copy follows";
}

TEST_F(SetupPage, APaperTypeTheTrayDecidesShowsOneEntry)
{
    Open();
    ASSERT_NE(ListCurrentValue(m_state->lpMediaSource), kBypassTray);
    EXPECT_EQ(Items(kIdPaperType), std::vector<std::u16string>{ u"(Set by the paper tray)" });
    EXPECT_EQ(Selected(kIdPaperType), u"(Set by the paper tray)");
    EXPECT_FALSE(IsWindowEnabled(Item(kIdPaperType)));
    ASSERT_TRUE(Pick(kIdPaperTray, OptionName(kIdPaperTray, kBypassTray)));
    EXPECT_TRUE(IsWindowEnabled(Item(kIdPaperType)));
    EXPECT_GT(Items(kIdPaperType).size(), 1u);
}

TEST_F(SetupPage, APictureListItemShowsThePictureOfItsValue)
{
    // Drawn into the item: the picture lands on the window colour; an unknown value draws no picture.
    Open();
    const HDC screen = GetDC(nullptr);
    const HDC hdc = CreateCompatibleDC(screen);
    const HBITMAP hbm = CreateCompatibleBitmap(screen, 120, 25);
    const HGDIOBJ old = SelectObject(hdc, hbm);
    DRAWITEMSTRUCT item = {};
    item.CtlType = ODT_COMBOBOX;
    item.CtlID = kIdNupCombo;
    item.hwndItem = Item(kIdNupCombo);
    item.hDC = hdc;
    item.rcItem = { 0, 0, 120, 25 };
    for (const WORD value : { WORD{ 10 }, WORD{ 99 } }) {
        item.itemID = 0;
        item.itemData = value;
        SendMessageW(m_page, WM_DRAWITEM, kIdNupCombo, reinterpret_cast<LPARAM>(&item));
        bool picture = false;
        for (int x = 3; x < 27; ++x)
            for (int y = 0; y < 25; ++y)
                picture = picture || GetPixel(hdc, x, y) != GetSysColor(COLOR_WINDOW);
        EXPECT_EQ(picture, value == 10) << value;
    }
    SelectObject(hdc, old);
    DeleteObject(hbm);
    DeleteDC(hdc);
    ReleaseDC(nullptr, screen);
}

TEST_F(SetupPage, DisabledPictureListsShowTheirPicturesGreyed)
{
    // With N-up off its lists are disabled: their pictures are embossed into the face, not drawn in their colours.
    static constexpr int kFaceColours[] = { COLOR_BTNFACE,  COLOR_3DSHADOW, COLOR_3DHIGHLIGHT, COLOR_3DDKSHADOW,
                                            COLOR_3DLIGHT,  COLOR_GRAYTEXT, COLOR_BTNTEXT };
    Open();
    if (!Checked(kIdLayoutCheck)) {
        ASSERT_TRUE(host::ClickWindow(Item(kIdLayoutCheck)));
    }
    const auto coloured = [&](int id) {
        const host::Picture picture = host::WindowPicture(m_sheet);
        RECT outer;
        RECT inner;
        GetWindowRect(m_sheet, &outer);
        GetWindowRect(Item(id), &inner);
        int found = 0;
        for (LONG y = inner.top - outer.top; y < inner.bottom - outer.top; ++y)
            for (LONG x = inner.left - outer.left; x < inner.right - outer.left; ++x) {
                const size_t i = static_cast<size_t>((y * picture.width + x) * 3);
                const COLORREF pixel = RGB(picture.rgb[i], picture.rgb[i + 1], picture.rgb[i + 2]);
                found += std::none_of(std::begin(kFaceColours), std::end(kFaceColours),
                                      [&](int colour) { return GetSysColor(colour) == pixel; }) ? 1 : 0;
            }
        return found;
    };
    for (const bool nup : { true, false }) {
        if (Checked(kIdNupCheck) != nup) {
            ASSERT_TRUE(host::ClickWindow(Item(kIdNupCheck)));
        }
        for (const int id : { kIdNupCombo, kIdOrderCombo }) {
            ASSERT_EQ(IsWindowEnabled(Item(id)) != FALSE, nup) << id;
            if (nup)
                EXPECT_GT(coloured(id), 0) << id << ": an enabled list shows its picture in its colours";
            else
                EXPECT_EQ(coloured(id), 0) << id;
        }
    }
}

// Embossed, a disabled list's picture still shows what it shows enabled: inside its sheet's outline the pages'
// lines of each pages-per-sheet choice and the path of the order, in the shadow colour on the face, not a block
// of shadow.
TEST_F(SetupPage, DisabledPictureListsEmbossTheLinesOfTheirPictures)
{
    Open();
    if (!Checked(kIdLayoutCheck)) {
        ASSERT_TRUE(host::ClickWindow(Item(kIdLayoutCheck)));
    }
    if (Checked(kIdNupCheck)) {
        ASSERT_TRUE(host::ClickWindow(Item(kIdNupCheck)));
    }
    const COLORREF shadow = GetSysColor(COLOR_3DSHADOW);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    // The shadow and the face inside the outline of the picture of the list's field (the box around its shadow, less
    // its edge); the field's picture stands at its left, before the choice's name.
    struct Inside {
        int shadow = 0;
        int face = 0;
        bool drawn = false;
    };
    const auto look = [&](int id) {
        RECT outer;
        RECT combo;
        GetWindowRect(m_sheet, &outer);
        GetWindowRect(Item(id), &combo);
        const DialogPicture picture(m_sheet);
        POINT origin = {0, 0};
        ClientToScreen(m_sheet, &origin);
        const LONG left = combo.left - origin.x + 3;
        const LONG top = combo.top - origin.y + 3;
        const auto at = [&](LONG x, LONG y) { return picture.At(left + x, top + y); };
        RECT box = {LONG_MAX, LONG_MAX, LONG_MIN, LONG_MIN};
        for (LONG y = 0; y < 25; ++y)
            for (LONG x = 0; x < 27; ++x)
                if (at(x, y) == shadow)
                    box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
        Inside inside;
        inside.drawn = box.left <= box.right;
        for (LONG y = box.top + 1; y < box.bottom; ++y)
            for (LONG x = box.left + 1; x < box.right; ++x) {
                inside.shadow += at(x, y) == shadow ? 1 : 0;
                inside.face += at(x, y) == face ? 1 : 0;
            }
        return inside;
    };
    for (const int id : {kIdNupCombo, kIdOrderCombo}) {
        ASSERT_FALSE(IsWindowEnabled(Item(id))) << id;
        const LRESULT chosen = SendMessageW(Item(id), CB_GETCURSEL, 0, 0);
        const LRESULT count = SendMessageW(Item(id), CB_GETCOUNT, 0, 0);
        int pictures = 0;
        for (LRESULT i = 0; i < count; ++i) {
            SCOPED_TRACE(testing::Message() << "list " << id << " item " << i);
            SendMessageW(Item(id), CB_SETCURSEL, static_cast<WPARAM>(i), 0);
            const Inside inside = look(id);
            if (!inside.drawn)
                continue;
            ++pictures;
            EXPECT_GT(inside.shadow, 0) << "the picture's lines";
            EXPECT_GT(inside.face, 0) << "on the face, not a block of shadow";
        }
        EXPECT_GE(pictures, id == kIdNupCombo ? 4 : 1);
        SendMessageW(Item(id), CB_SETCURSEL, static_cast<WPARAM>(chosen), 0);
    }
}

TEST_F(SetupPage, CopiesAreBroughtIntoTheirRangeAndShown)
{
    struct Case { WORD copies; DWORD fixZero; WORD output; WORD expected; };
    const Case cases[] = {
        { 0, 1, 2, 1 }, { 0, 0, 2, 0 }, { 10000, 1, 2, 9999 }, { 5, 1, 1, 1 }, { 12, 0, 1, 1 }, { 40, 1, 2, 40 },
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.copies << " fax " << (c.output == 1));
        m_state->Copies.wCurrent = c.copies;
        m_state->lpOutput->wCurrent = c.output;
        SetDlgItemTextW(m_page, kIdCopies, u"77");
        m_state->Copies.wCurrent = c.copies;
        CheckCopies(m_page, m_state, c.fixZero);
        EXPECT_EQ(WORD{ m_state->Copies.wCurrent }, c.expected);
        // Every correction shows, the fax's included, so that the edit never says what is not kept.
        EXPECT_EQ(Text(kIdCopies), c.expected == c.copies ? u"77" : ToU16(c.expected));
    }
    m_state->lpOutput->wCurrent = 2;

    // Typed: a leading zero and a fifth digit are refused with a beep.
    host::ClearShownRecord();
    EXPECT_TRUE(host::TypeText(Item(kIdCopies), u"0"));
    EXPECT_TRUE(host::TypeText(Item(kIdCopies), u"12345"));
    EXPECT_EQ(Text(kIdCopies), u"1234");
    EXPECT_EQ(WORD{ m_state->Copies.wCurrent }, 1234);
    const std::vector<std::string> shown = host::ShownRecord();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "beep 0x0000000A"), 2);
}

TEST_F(SetupPage, ATooLargeZoomIsCorrectedAndATooSmallOneKeepsThePage)
{
    m_state->ZoomCheck.wCurrent = 1;
    m_state->lpOutputPaper->wCurrent = kA3;
    Open();
    ASSERT_TRUE(IsWindowEnabled(Item(kIdZoom)));
    EXPECT_TRUE(host::TypeText(Item(kIdZoom), u"500"));
    EXPECT_EQ(Text(kIdZoom), u"400");
    EXPECT_EQ(WORD{ m_state->Zoom.wCurrent }, 400);
    EXPECT_EQ(Notify(static_cast<UINT>(PSN_KILLACTIVE)), FALSE);

    EXPECT_TRUE(host::TypeText(Item(kIdZoom), u"10"));
    host::SetUserScript("box\n  answer ok\n");
    LONG_PTR result = 0;
    EXPECT_NE(Notify(static_cast<UINT>(PSN_KILLACTIVE), &result), FALSE);
    EXPECT_EQ(result, TRUE) << "the page stays";
    const std::vector<std::string> boxes = ShownBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find(Format(kIdsZoomRange, GetResString(kIdsZoomCaption), 25, 400)), std::string::npos)
        << boxes[0];
    EXPECT_EQ(GetFocus(), Item(kIdZoom));

    // The focus going to Cancel or the defaults is let go unchecked; to another control it is kept.
    host::ClearShownRecord();
    SetFocus(Item(kIdZoom));
    SetFocus(Item(kIdSetupDefaults));
    EXPECT_EQ(GetFocus(), Item(kIdSetupDefaults));
    EXPECT_TRUE(ShownBoxes().empty());
    SetFocus(Item(kIdZoom));
    host::SetUserScript("box\n  answer ok\n");
    SetFocus(Item(kIdCopies));
    EXPECT_EQ(GetFocus(), Item(kIdZoom));
    EXPECT_EQ(ShownBoxes().size(), 1u);

    // Once the sheet closes no range message comes.
    host::ClearShownRecord();
    Notify(static_cast<UINT>(PSN_RESET));
    SETUP_PAGE_RECORD* record = GetSetupPageRecord(m_page);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(CheckZoomRange(m_page, record), 1u);
    EXPECT_TRUE(ShownBoxes().empty());
}

TEST_F(SetupPage, TheCustomSizeEntryWorksOnACopyOfTheSettings)
{
    Open();
    const std::u16string entry = OptionName(kIdOriginalSize, kCustomSizeEntry);
    const std::u16string before = Selected(kIdOriginalSize);
    const WORD paper = m_state->lpMediaSize->wCurrent;

    // Cancel: nothing changed, the paper shown again.
    host::SetUserScript("dialog 2200\n  pick 2201 #4\n  click 2\n");
    ASSERT_TRUE(Pick(kIdOriginalSize, entry));
    EXPECT_EQ(WORD{ m_state->lpMediaSize->wCurrent }, paper);
    EXPECT_EQ(Selected(kIdOriginalSize), before);
    EXPECT_EQ(WORD{ m_state->lpUDPaperType->wCurrent }, 1);
    EXPECT_EQ(s_sheetChanges, 0);

    // No memory for the copy: no dialog, nothing changed.
    host::ClearUserScript();
    host::InjectFault(host::Fault::GlobalAlloc, 1, 1000);
    ASSERT_TRUE(Pick(kIdOriginalSize, entry));
    host::ClearFaults();
    EXPECT_EQ(WORD{ m_state->lpMediaSize->wCurrent }, paper);
    EXPECT_EQ(Selected(kIdOriginalSize), before);

    // OK on size 3: the sheet takes the copy, and the original size becomes the size chosen, once the user
    // agrees that the paper chosen in the dialog is the one the page takes.
    host::SetUserScript("dialog 2200\n  pick 2201 #2\n  click 1\nbox\n  answer yes\n");
    ASSERT_TRUE(Pick(kIdOriginalSize, entry));
    EXPECT_EQ(WORD{ m_state->lpMediaSize->wCurrent }, 0x203);
    EXPECT_EQ(WORD{ m_state->lpUDPaperType->wCurrent }, 3);
    EXPECT_EQ(Selected(kIdOriginalSize).rfind(u"Size 3(", 0), 0u) << host::ToUtf8(Selected(kIdOriginalSize));
    EXPECT_GT(s_sheetChanges, 0);

    // Size 10 is paper 0x100.
    host::SetUserScript("dialog 2200\n  pick 2201 #9\n  click 1\nbox\n  answer yes\n");
    ASSERT_TRUE(Pick(kIdOriginalSize, entry));
    EXPECT_EQ(WORD{ m_state->lpMediaSize->wCurrent }, 0x100);
}

TEST_F(SetupPage, TransparenciesAskForTheirInterleavesAndCancelPutsBothBack)
{
    m_state->lpMediaSource->wCurrent = kBypassTray;
    Open();
    ASSERT_TRUE(IsWindowEnabled(Item(kIdPaperType)));
    const WORD type = m_state->lpMediaType->wCurrent;
    const WORD tray = m_state->lpOIPaperTray->wCurrent;
    const std::u16string before = Selected(kIdPaperType);
    const BOOL trayRule = IsControlEnabled(kIdInterleaveTray);

    host::SetUserScript("dialog 2020\n  click 2022\n  click 2\n");
    ASSERT_TRUE(Pick(kIdPaperType, OptionName(kIdPaperType, kTransparencies)));
    EXPECT_EQ(WORD{ m_state->lpMediaType->wCurrent }, type);
    EXPECT_EQ(WORD{ m_state->lpOIPaperTray->wCurrent }, tray);
    EXPECT_EQ(Selected(kIdPaperType), before);
    EXPECT_EQ(IsControlEnabled(kIdInterleaveTray), trayRule) << "the tray's rule is given back";
    EXPECT_EQ(WORD{ m_state->CurrentDialogId }, kSetupPage);

    host::SetUserScript("dialog 2020\n  click 2022\n  click 1\n");
    ASSERT_TRUE(Pick(kIdPaperType, OptionName(kIdPaperType, kTransparencies)));
    EXPECT_EQ(WORD{ m_state->lpMediaType->wCurrent }, kTransparencies);
    EXPECT_EQ(WORD{ m_state->lpOhpIntlvType->wCurrent }, 1);
}

TEST_F(SetupPage, TheMarginEntryOpensItsDialogAndCancelPutsThePositionBack)
{
    Set({ { kIdBindMarginCheck, 1 } });
    Open();
    ASSERT_TRUE(IsWindowEnabled(Item(kIdBindMarginCombo)));
    const WORD position = m_state->lpBindMargin->wCurrent;
    const std::u16string before = Selected(kIdBindMarginCombo);
    const std::u16string entry = OptionName(kIdBindMarginCombo, 10);

    host::SetUserScript("dialog 2300\n  pick 2304 #2\n  click 2\n");
    ASSERT_TRUE(Pick(kIdBindMarginCombo, entry));
    EXPECT_EQ(WORD{ m_state->lpBindMargin->wCurrent }, position);
    EXPECT_EQ(Selected(kIdBindMarginCombo), before);
    EXPECT_EQ(WORD{ m_state->CurrentDialogId }, kSetupPage);

    // OK: the combo shows the position the dialog chose before the change is resolved from it.
    host::SetUserScript("dialog 2300\n  pick 2304 #2\n  click 1\n");
    ASSERT_TRUE(Pick(kIdBindMarginCombo, entry));
    EXPECT_EQ(WORD{ m_state->lpBindMargin->wCurrent }, 3);
    EXPECT_EQ(Selected(kIdBindMarginCombo), OptionName(kIdBindMarginCombo, 3));
    EXPECT_GT(s_sheetChanges, 0);
}

TEST_F(SetupPage, ConfidentialOutputWithoutAPasswordIsTurnedOffAgain)
{
    Open();
    host::SetUserScript("dialog 2000\n  click 1\nbox\n  answer ok\n");
    ASSERT_TRUE(host::ClickWindow(Item(kIdConfidentialCheck)));
    EXPECT_EQ(WORD{ m_state->Password_Check.wCurrent }, 0);
    EXPECT_FALSE(Checked(kIdConfidentialCheck));
    const std::vector<std::string> boxes = ShownBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find(Res(kIdsConfidentialNoPassword)), std::string::npos) << boxes[0];
    EXPECT_NE(boxes[0].find(Res(kIdsConfidentialOutput)), std::string::npos) << boxes[0];

    // With a password the check stays, and the password is kept scrambled.
    host::SetUserScript("dialog 2000\n  type 1802 \"abc123\"\n  click 1\n");
    ASSERT_TRUE(host::ClickWindow(Item(kIdConfidentialCheck)));
    EXPECT_EQ(WORD{ m_state->Password_Check.wCurrent }, 1);
    EXPECT_TRUE(Checked(kIdConfidentialCheck));
    EXPECT_FALSE(IsStoredPasswordEmpty(m_state));
    EXPECT_NE(FieldTextForTest(&m_state->ScrambledPassword), u"abc123");
}

TEST_F(SetupPage, JobCombinationWithoutItsUserIdIsTurnedOffAfterTheUserSettings)
{
    Open();
    m_state->JobComb_Check.wCurrent = 1;
    m_state->lpJobCombType->wCurrent = 1;
    host::SetUserScript("dialog 1800\n  click 1\nbox\n  answer ok\n");
    ASSERT_TRUE(host::ClickWindow(Item(kIdUserSettingsButton)));
    EXPECT_EQ(WORD{ m_state->JobComb_Check.wCurrent }, 0);
    const std::vector<std::string> boxes = ShownBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find(Res(kIdsSpoolerUserIdMissing)), std::string::npos) << boxes[0];
}

TEST_F(SetupPage, APageThatMayNotEditKeepsOnlyItsFrameAndPicturesEnabled)
{
    m_state->MayEdit = 0;
    Open(/*activate=*/false);
    for (const int id : { kIdCopies, kIdOriginalSize, kIdNupCombo, kIdSetupLibrary, kIdPreviewPaperView,
                          kIdPreview, kIdSetupDefaults })
        EXPECT_FALSE(IsWindowEnabled(Item(id))) << id;
    for (const int id : { kIdSimpleFinishingGroup, kIdConfidentialPicture, kIdSetupPending })
        EXPECT_TRUE(IsWindowEnabled(Item(id))) << id;
    const DWORD mask = m_state->SetupChangeMask;
    EXPECT_EQ(Notify(static_cast<UINT>(PSN_SETACTIVE)), TRUE);
    EXPECT_EQ(DWORD{ m_state->SetupChangeMask }, mask) << "no refresh";
}

TEST_F(SetupPage, TheViewRadiosChangeThePreviewAndLeaveTheSheetUnchanged)
{
    Open();
    const WORD mode = m_state->lpPreviewMode->wCurrent;
    const int other = mode == 1 ? kIdPreviewMachineView : kIdPreviewPaperView;
    ASSERT_TRUE(host::ClickWindow(Item(other)));
    EXPECT_NE(WORD{ m_state->lpPreviewMode->wCurrent }, mode);
    EXPECT_TRUE(Checked(other));
    EXPECT_EQ(s_sheetChanges, 0);
    ASSERT_TRUE(host::ClickWindow(Item(kIdDuplexCheck)) || !IsWindowEnabled(Item(kIdDuplexCheck)));
}

} // namespace
