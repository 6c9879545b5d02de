// save_recall_menu_test.cpp - the save and recall menu behind a page's library button (the tests' page in
// miniature, run by the page pattern): its items for each kind of entry, a full library, the drawing of its
// items, the one-click recall (whole or not at all, also when memory runs short), and the click on the button
// that closes an open menu.
#include "ui/library/save_recall_menu.h"

#include "host/faults.h"
#include "platform/modules/test_module_fixture.h"
#include "settings/params/ui_state_clone.h"
#include "ui/core/state/sheet_state.h"
#include "ui/library/library_fixture.h"
#include "ui/pages/common/page_pattern.h"
#include "ui_sheet/pattern_page.h"
#include "win/prsht.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// What the page drew of the menu's items: the id and the item's text.
std::vector<std::pair<UINT, std::u16string>> g_drawn;

DWORD* SetupMask(UI_STATE* pState)
{
    return &pState->SetupChangeMask;
}

const PAGE_DESCRIPTION kPage = {
    .wPageId = kSetupPage,
    .dwHelpContext = 2002,
    .wLibraryButton = static_cast<WORD>(kIdPatternLibrary),
    .wPendingButton = 0,
    .cbRecord = sizeof(PAGE_RECORD),
    .dwActivationMask = 0,
    .dwKeptMask = 0,
    .purgeOnApply = false,
    .pEdits = nullptr,
    .cEdits = 0,
    .pfnChangeMask = SetupMask,
    .pfnInit = nullptr,
    .pfnRefresh = nullptr,
    .pfnCorrectValues = nullptr,
    .pfnCheckRange = nullptr,
    .pfnApplyValues = nullptr,
    .pfnEnableRules = nullptr,
    .pfnCommand = nullptr,
    .pfnDrawItem = nullptr,
    .pfnMayOpenLibrary = nullptr,
};

INT_PTR CALLBACK MenuPageProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_DRAWITEM && wParam == 0) {
        const auto* pItem = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        g_drawn.emplace_back(pItem->itemID, reinterpret_cast<LPCWSTR>(pItem->itemData));
    }
    return RunPageProcedure(kPage, hDlg, uMsg, wParam, lParam);
}

class SaveRecallMenu : public LibraryTest {
protected:
    void SetUp() override
    {
        LibraryTest::SetUp();
        if (HasFatalFailure())
            return;
        g_drawn.clear();
        const std::u16string path = LinkBuiltModule(kTestDriverDir, "TESTSHT.DLL", u"TESTSHT.DLL");
        m_testModule = LoadLibraryW(path.c_str());
        ASSERT_NE(m_testModule, nullptr);
        m_sheetPage.dwSize = sizeof m_sheetPage;
        m_sheetPage.hInstance = m_cell->hModule;   // where a page finds its sub-dialogs' templates
        m_sheetPage.pszTemplate = MAKEINTRESOURCEW(kPatternPage);
        m_sheetPage.lParam = reinterpret_cast<LPARAM>(&m_state);
        m_sheet = CreateWindowExW(0, u"#32770", u"Sheet", WS_POPUP | WS_VISIBLE, 0, 0, 420, 320, nullptr, nullptr,
                                  nullptr, nullptr);
        OpenPage();
    }

    void OpenPage()
    {
        m_page = CreateDialogParamW(m_testModule, MAKEINTRESOURCEW(kPatternPage), m_sheet, MenuPageProc,
                                    reinterpret_cast<LPARAM>(&m_sheetPage));
        ASSERT_NE(m_page, nullptr);
        ShowWindow(m_page, SW_SHOW);
    }

    void TearDown() override
    {
        if (m_page != nullptr)
            DestroyWindow(m_page);
        if (m_sheet != nullptr)
            DestroyWindow(m_sheet);
        if (m_testModule != nullptr)
            FreeLibrary(m_testModule);
        LibraryTest::TearDown();
    }

    // Clicks the library button as the user does, and lets the page have what the click posted.
    void ClickLibrary(const std::string& script)
    {
        host::ClearShownRecord();
        g_drawn.clear();
        host::SetUserScript(script);
        ASSERT_TRUE(host::ClickWindow(GetDlgItem(m_page, kIdPatternLibrary)));
        Pump();
        EXPECT_EQ(host::UserScriptFailures(), std::vector<std::string>{});
    }

    // A click on the library button closes the open menu and arms the guard as it reaches the page; the rest
    // of the click is still on its way to the button.
    void CloseTheMenuWithAClick()
    {
        host::SetUserScript("menu 300\n  click 170\n");
        ASSERT_TRUE(host::ClickWindow(GetDlgItem(m_page, kIdPatternLibrary)));
        MSG msg;
        ASSERT_TRUE(PeekMessageW(&msg, nullptr, WM_MOUSEACTIVATE, WM_MOUSEACTIVATE, PM_REMOVE));
        DispatchMessageW(&msg);
    }

    static void Pump()
    {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
    }

    static std::vector<std::string> Menus()
    {
        std::vector<std::string> menus;
        for (const std::string& line : host::ShownRecord())
            if (line.rfind("menu ", 0) == 0)
                menus.push_back(line);
        return menus;
    }

    void SaveUserEntries(int count)
    {
        LIBRARY_CONTEXT* pLibrary = SettingsLibraryOpen(nullptr, m_state);
        ASSERT_NE(pLibrary, nullptr);
        UI_STATE* pClone = CopySettingsToTemp(pLibrary, m_state);
        for (int i = 0; i < count; ++i) {
            const std::string name = "User" + std::to_string(i);
            ASSERT_TRUE(SaveSettingsAsEntry(pLibrary, pClone, kFolder, host::FromUtf8(name).c_str(), u""));
        }
        ASSERT_TRUE(CommitLibraryIndex(pLibrary));
        DeleteTempSettings(pLibrary, pClone);
        SettingsLibraryClose(pLibrary);
    }

    HMODULE m_testModule = nullptr;
    HWND m_sheet = nullptr;
    HWND m_page = nullptr;
    PROPSHEETPAGEW m_sheetPage = {};
};

// Sweeping every allocation of a recall takes minutes under the emulator: a suite of its own.
class SaveRecallMenuMemoryFaults : public SaveRecallMenu {};

TEST_F(SaveRecallMenu, ListsPresetsAndUserEntriesByPositionUnderTheCommands)
{
    PutPreset(0, u"Standard");
    SaveUserEntries(1);
    ClickLibrary("menu 300\n  dismiss\n");

    EXPECT_EQ(Menus(), std::vector<std::string>{"menu 300: 2580 \"\" grey 2582 \"\" 2583 \"\" 2584 \"\" - "
                                                "2581 \"\" grey 2600 \"\" 2626 \"\" - 2585 \"\""})
        << "a preset at position 0 is 2600, a user's entry at position 1 is 2626";
    const std::vector<std::pair<UINT, std::u16string>> drawn = {
        {kIdMenuHeader, host::FromUtf8(Res(kIdsMenuHeader))},
        {kIdMenuSave, host::FromUtf8(Res(kIdsMenuSave))},
        {kIdMenuRecall, host::FromUtf8(Res(kIdsMenuRecall))},
        {kIdMenuOrganize, host::FromUtf8(Res(kIdsOrganizeCaption))},
        {kIdMenuCount, host::FromUtf8(Res(kIdsMenuCount)) + u"  [2/25]"},
        {2600, u"Standard"},
        {2626, u"User0"},
        {kIdMenuRecallDetails, host::FromUtf8(Res(kIdsMenuRecallDetails))},
    };
    EXPECT_EQ(g_drawn, drawn);
}

TEST_F(SaveRecallMenu, ItsHeadingIsGreyAndItsCommandsInTheMenusText)
{
    // The menu's picture as it is shown: the heading is its first item, 20 pixels high inside the menu's edge.
    static host::Picture picture;
    picture = {};
    host::OnWindowShown([](HWND window, const std::string& name) {
        if (name == "menu 300")
            picture = host::WindowPicture(window);
    });
    ClickLibrary("menu 300\n  dismiss\n");
    host::OnWindowShown({});
    ASSERT_GT(picture.height, 48);
    const auto count = [](LONG top, LONG bottom, COLORREF colour) {
        int found = 0;
        for (LONG y = top; y < bottom; ++y)
            for (LONG x = 2; x < picture.width - 2; ++x) {   // inside the menu's frame
                const size_t i = static_cast<size_t>((y * picture.width + x) * 3);
                found += RGB(picture.rgb[i], picture.rgb[i + 1], picture.rgb[i + 2]) == colour ? 1 : 0;
            }
        return found;
    };
    const COLORREF grey = GetSysColor(COLOR_GRAYTEXT);
    const COLORREF text = GetSysColor(COLOR_MENUTEXT);
    EXPECT_GT(count(6, 22, grey), 10) << "the heading";
    EXPECT_EQ(count(6, 22, text), 0) << "the heading";
    EXPECT_GT(count(26, 42, text), 10) << "the save command";
}

TEST_F(SaveRecallMenu, AnEmptyLibraryShowsNoEntriesAndAFullOneNoSaveCommand)
{
    ClickLibrary("menu 300\n  dismiss\n");
    EXPECT_EQ(Menus(), std::vector<std::string>{"menu 300: 2580 \"\" grey 2582 \"\" 2583 \"\" 2584 \"\" - "
                                                "2581 \"\" grey - 2585 \"\""});
    ASSERT_GE(g_drawn.size(), 5u);
    EXPECT_EQ(g_drawn[4].second, host::FromUtf8(Res(kIdsMenuCount)) + u"  [0/25]");

    FillLibrary(25);
    ClickLibrary("menu 300\n  command 2586\nbox \"" + Res(kIdsSaveSettingsCaption) + "\"\n  answer ok\n");
    ASSERT_EQ(Menus().size(), 1u);
    EXPECT_NE(Menus()[0].find("2580 \"\" grey 2586 \"\" 2583"), std::string::npos) << Menus()[0];
    EXPECT_NE(Menus()[0].find("2649 \"\" - 2585"), std::string::npos) << "25 entries: 2625 to 2649";
    ASSERT_EQ(Boxes().size(), 1u);
    const std::string expected = Box(Res(kIdsSaveSettingsCaption), Format(kIdsLibraryFull, 25), MB_ICONEXCLAMATION);
    EXPECT_EQ(Boxes()[0].substr(0, Boxes()[0].rfind(" owner")), expected.substr(0, expected.rfind(" owner")));
}

TEST_F(SaveRecallMenu, AnIndexThatCannotBeOpenedShowsNoMenu)
{
    SaveUserEntries(1);
    SetIndexNumber(u"Count", u"count", 26);
    ClickLibrary("");
    EXPECT_TRUE(Menus().empty());
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(SaveRecallMenu, OneClickRecallsAnEntryAndResolvesIt)
{
    m_state->Sort_Check.wCurrent = 1;
    SaveUserEntries(1);
    m_state->Sort_Check.wCurrent = 0;
    ClickLibrary("menu 300\n  command 2625\n");
    EXPECT_EQ(WORD{m_state->Sort_Check.wCurrent}, 1);
    EXPECT_FALSE(RecallStoredSetting(m_page, m_state, 2626)) << "no entry at position 1";
    EXPECT_FALSE(RecallStoredSetting(m_page, m_state, 2650)) << "no stored setting";
    EXPECT_TRUE(IsStoredSettingMenuId(2600));
    EXPECT_TRUE(IsStoredSettingMenuId(2649));
    EXPECT_FALSE(IsStoredSettingMenuId(2599));
    EXPECT_FALSE(IsStoredSettingMenuId(2650));
}

// A stored file cut short (a copy that broke off, a disk that filled up) keeps its place on the menu, but a
// click on it recalls nothing of it and says why; the entry after it keeps its place and recalls its own.
TEST_F(SaveRecallMenu, AFileCutShortIsRefusedWithAMessageAndNothingOfItIsRecalled)
{
    m_state->Sort_Check.wCurrent = 1;
    SaveUserEntries(2);
    const std::u16string path = PathOf(kFolder, u"User0");
    const std::string whole = FileBytes(path);
    ASSERT_GT(whole.size(), 100u);
    size_t half = whole.size() / 2;
    while (whole.compare(half - 2, 2, "\r\n") == 0)
        --half;   // inside a line
    const std::string refused = Box(Res(kIdsRecallEmptyCaption), Res(kIdsFileNotReadable), MB_ICONEXCLAMATION);
    for (const size_t length : {half, whole.size() - 1}) {
        SCOPED_TRACE(std::to_string(length) + " of " + std::to_string(whole.size()) + " bytes");
        std::ofstream(host::MapWindowsPath(path), std::ios::binary | std::ios::trunc) << whole.substr(0, length);
        m_state->Sort_Check.wCurrent = 0;
        ClickLibrary("menu 300\n  command 2625\nbox \"" + Res(kIdsRecallEmptyCaption) + "\"\n  answer ok\n");
        ASSERT_EQ(Menus().size(), 1u);
        EXPECT_NE(Menus()[0].find("2625 \"\" 2626 \"\" -"), std::string::npos) << Menus()[0];
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_EQ(Boxes()[0].substr(0, Boxes()[0].rfind(" owner")), refused.substr(0, refused.rfind(" owner")));
        EXPECT_EQ(WORD{m_state->Sort_Check.wCurrent}, 0);
        EXPECT_EQ(FileBytes(path), whole.substr(0, length)) << "the file is left for the user to mend";
        EXPECT_EQ(IndexNumber(u"Count", u"count"), 2);
    }
    ClickLibrary("menu 300\n  command 2626\n");
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(WORD{m_state->Sort_Check.wCurrent}, 1);
}

TEST_F(SaveRecallMenu, ItsCommandsOpenTheLibrarysDialogsOnTheSheet)
{
    m_state->Sort_Check.wCurrent = 1;
    SaveUserEntries(2);
    m_state->Sort_Check.wCurrent = 0;

    // The recall details: OK keeps the choice for every later recall.
    ClickLibrary("menu 300\n  command 2585\ndialog 2540\n  check 2542\n  click 1\n");
    EXPECT_EQ(WORD{m_state->RecallOptionSlots[0].wCurrent}, 1);

    // The recall dialog: OK recalls the entry chosen, and the page resolves it on the sheet's own items.
    ClickLibrary("menu 300\n  command 2583\ndialog 2520\n  pick 2523 #1\n  click 1\n");
    EXPECT_EQ(WORD{m_state->Sort_Check.wCurrent}, 1);
    EXPECT_EQ(GetBoundItemState(), m_state) << "the item table is the sheet's again";

    // The organise dialog: whatever way it closes, the library keeps what was done.
    ClickLibrary("menu 300\n  command 2584\ndialog 2560\n  pick 2563 #1\n  click 2569\n  key escape\n");
    EXPECT_EQ(LibraryNames(), (std::vector<std::u16string>{u"User1", u"User0"}));
    EXPECT_EQ(GetBoundItemState(), m_state);
}

TEST_F(SaveRecallMenu, TheClickThatClosesTheMenuOverItsButtonDoesNotOpenItAgain)
{
    ClickLibrary("menu 300\n  click 170\n");
    EXPECT_EQ(Menus().size(), 1u) << "the click that closed the menu opened none";
    ClickLibrary("menu 300\n  dismiss\n");
    EXPECT_EQ(Menus().size(), 1u) << "the next click opens it";
}

// The click that closed the menu arms the guard as it reaches the page, but the page closes before the click
// reaches the button: the guard must not swallow the first click of the page opened next.
TEST_F(SaveRecallMenu, AGuardWhoseClickNeverReachedTheButtonDiesWithItsPage)
{
    CloseTheMenuWithAClick();
    DestroyWindow(m_page);
    Pump();   // the rest of the click finds no button
    OpenPage();

    ClickLibrary("menu 300\n  dismiss\n");
    EXPECT_EQ(Menus().size(), 1u) << "the new page's first click opens the menu";
}

// A guard left by a click that never reached its button belongs to its sheet: a sheet opened next, whose
// button may get the very window handle the lost click was aimed at, opens its menu at its first click.
TEST_F(SaveRecallMenu, AGuardLeftBehindNeverSwallowsAnotherSheetsClick)
{
    CloseTheMenuWithAClick();
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        // the rest of the click is lost
    }
    host::ClearUserScript();

    // The next sheet, with a state of its own, behind the same page and button.
    UI_STATE* pNext = nullptr;
    ASSERT_TRUE(BuildUiState(m_cell, &pNext, m_dm.get(), nullptr, m_hPrinter));
    PAGE_RECORD* pRecord = GetPageRecord(m_page);
    ASSERT_NE(pRecord, nullptr);
    UI_STATE* pFirst = pRecord->pState;
    pRecord->pState = pNext;
    ClickLibrary("menu 300\n  dismiss\n");
    EXPECT_EQ(Menus().size(), 1u) << "the next sheet's first click opens the menu";
    pRecord->pState = pFirst;
    BindItemValues(m_state);
    FreeUiState(&pNext);
}

TEST_F(SaveRecallMenu, DrawsItsOwnItemsOnlyAndMeasuresThemByTheirText)
{
    HDC hdc = GetDC(m_page);
    const HDC memory = CreateCompatibleDC(hdc);
    const HBITMAP bitmap = CreateCompatibleBitmap(hdc, 200, 20);
    const HGDIOBJ old = SelectObject(memory, bitmap);
    ReleaseDC(m_page, hdc);
    LPCWSTR text = u"Weekly";
    DRAWITEMSTRUCT item = {};
    item.CtlType = ODT_MENU;
    item.itemID = 2625;
    item.itemState = ODS_SELECTED;
    item.hDC = memory;
    item.rcItem = {0, 0, 200, 20};
    item.itemData = reinterpret_cast<ULONG_PTR>(text);
    EXPECT_TRUE(DrawMenuItem(&item));
    EXPECT_EQ(GetPixel(memory, 190, 2), GetSysColor(COLOR_HIGHLIGHT)) << "a selected item is highlighted";
    item.itemID = 2700;
    EXPECT_FALSE(DrawMenuItem(&item));

    MEASUREITEMSTRUCT measure = {ODT_MENU, 0, 2582, 0, 0, reinterpret_cast<ULONG_PTR>(text)};
    EXPECT_TRUE(MeasureMenuItem(m_page, &measure));
    EXPECT_EQ(measure.itemHeight, 20u);
    EXPECT_GT(measure.itemWidth, 24u);
    measure.itemID = 170;
    EXPECT_FALSE(MeasureMenuItem(m_page, &measure));
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
}

// A sheet built while memory was short may lack a list group: a recall cannot bring the entry's lists of that
// group into it. Nothing of the entry is recalled then, and the user is told that memory was short, rather than
// take half of it.
TEST_F(SaveRecallMenu, ASheetThatLacksAListGroupRecallsNothingAndSaysSo)
{
    SaveEntriesToRecall();
    const std::string refused = Box(Res(kIdsRecallEmptyCaption), Res(kIdsRecallNoMemory), MB_ICONEXCLAMATION);
    for (const DroppedGroup& c : GroupsWithKeys()) {
        SCOPED_TRACE(c.name);
        c.drop();
        const SheetState before = TakeSheetState();
        host::ClearShownRecord();
        host::SetUserScript("box \"" + Res(kIdsRecallEmptyCaption) + "\"\n  answer ok\n");
        EXPECT_FALSE(RecallStoredSetting(m_page, m_state, kIdMenuFirstUserEntry));
        EXPECT_EQ(StateDifference(TakeSheetState(), before), "");
        c.restore();
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_EQ(Boxes()[0].substr(0, Boxes()[0].rfind(" owner")), refused.substr(0, refused.rfind(" owner")));
    }
}

// Memory runs short at one allocation of a recall from the menu, each in turn (the library it opens with every
// entry's settings, the recall of the first entry into the sheet): either the sheet holds what the recall gives
// without the shortage, or the user is told and the sheet is as it was. The entry after the one chosen must
// never take its place, nor a part of the entry's settings come back without the rest.
TEST_F(SaveRecallMenuMemoryFaults, ARecallShortOfMemoryIsWholeOrTellsAndChangesNothing)
{
    SaveEntriesToRecall();
    const std::vector<std::u16string> names = {u"Stored", u"Other"};
    ASSERT_EQ(LibraryNames(), names);
    constexpr WORD kStored = kIdMenuFirstUserEntry;
    UI_STATE* pBefore = CloneUiState(m_state);
    ASSERT_NE(pBefore, nullptr);
    const SheetState before = TakeSheetState();
    // The box says that memory was short: that the library could not be opened, or the entry not recalled.
    const std::vector<std::string> notRecalled = {
        Box(Res(kIdsLibraryCaption), Res(kIdsLibraryNotOpenedNoMemory), MB_ICONEXCLAMATION),
        Box(Res(kIdsRecallEmptyCaption), Res(kIdsRecallNoMemory), MB_ICONEXCLAMATION)};
    const auto withoutOwner = [](const std::string& box) { return box.substr(0, box.rfind(" owner")); };

    constexpr unsigned kFar = 100000;
    host::InjectFault(host::Fault::GlobalAlloc, kFar);
    EXPECT_TRUE(RecallStoredSetting(m_page, m_state, kStored));
    const unsigned allocations = kFar - host::FaultCountdown(host::Fault::GlobalAlloc);
    host::ClearFaults();
    ASSERT_GT(allocations, 10u);
    const SheetState recalled = TakeSheetState();
    ASSERT_NE(StateDifference(recalled, before), "");
    CopyUiState(m_state, pBefore);
    ASSERT_EQ(StateDifference(TakeSheetState(), before), "");
    const unsigned blocks = host::LiveGlobalBlocks();

    // A recall that goes through shows no box: the script's one is then left unused.
    host::OnUserScriptFailure(nullptr);
    for (unsigned nth = 1; nth <= allocations; ++nth) {
        SCOPED_TRACE("allocation " + std::to_string(nth) + " of " + std::to_string(allocations));
        CopyUiState(m_state, pBefore);
        host::ClearShownRecord();
        host::SetUserScript("box\n  answer ok\n");
        host::InjectFault(host::Fault::GlobalAlloc, nth);
        const BOOL result = RecallStoredSetting(m_page, m_state, kStored);
        host::ClearFaults();
        if (result) {
            EXPECT_EQ(Boxes(), std::vector<std::string>{});
            EXPECT_EQ(StateDifference(TakeSheetState(), recalled), "");
        } else {
            ASSERT_EQ(Boxes().size(), 1u);
            const std::string box = withoutOwner(Boxes()[0]);
            EXPECT_TRUE(box == withoutOwner(notRecalled[0]) || box == withoutOwner(notRecalled[1])) << box;
            EXPECT_EQ(StateDifference(TakeSheetState(), before), "");
        }
        EXPECT_EQ(TempFiles(), std::vector<std::string>{});
        EXPECT_EQ(host::LiveGlobalBlocks(), blocks);
    }
    host::ClearUserScript();
    host::OnUserScriptFailure([](const std::string& failure) { ADD_FAILURE() << failure; });
    EXPECT_EQ(LibraryNames(), names) << "an entry an opening held back stays in the library";
    FreeUiStateClone(&pBefore);
}

} // namespace
