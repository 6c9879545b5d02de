// page_pattern_test.cpp - the page pattern on a page in miniature (the tests' interface module's template 300,
// whose controls are settings of the driver's pages) over a fully built sheet state: the page's answers to
// the sheet, its help, the pending conflict message, a read-only sheet, the combo filler, a sub-dialog opened
// from a combo and cancelled, the numeric edits' key filter and rule, the radio buttons and the view radios.
#include "ui/pages/common/page_pattern.h"

#include "host/ui.h"
#include "platform/gdi/canvas.h"
#include "platform/modules/test_module_fixture.h"
#include "support/shown_boxes.h"
#include "ui/core/built_sheet_fixture.h"
#include "ui/core/rules/prohibition_tables.h"
#include "ui/core/constraint_lists.h"
#include "ui/pages/common/preview_state.h"
#include "ui_sheet/pattern_page.h"
#include "win/commctrl.h"
#include "win/compstui.h"
#include "win/prsht.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Counters the page description's hooks and the sheet stub bump, read by the tests after driving
// the page; rangeOk is what pfnCheckRange returns, so a test sets it to steer what leaving the
// page answers.
struct PageLog {
    int inits = 0;
    int refreshes = 0;
    int applies = 0;
    int results = 0;        // CPSFUNC_SET_RESULT calls
    BOOL rangeOk = TRUE;
};

// Global because the hooks in kPage are captureless lambdas stored as function pointers; SetUp
// resets it so each test starts at zero counts with rangeOk TRUE.
PageLog g_log;

// Stands in for the sheet's callback once SetUp stores it in the state. Only a CPSFUNC_SET_RESULT
// carrying CPSUI_OK is counted, and every call answers 1.
LONG_PTR CALLBACK ComPropSheet(HANDLE, UINT function, LPARAM, LPARAM result)
{
    if (function == CPSFUNC_SET_RESULT && result == CPSUI_OK)
        ++g_log.results;
    return 1;
}

// The page's change-mask hook hands out the state's SetupChangeMask, the same field the refresh
// hook clears to zero.
DWORD* SetupMask(UI_STATE* pState)
{
    return &pState->SetupChangeMask;
}

// The page's one numeric edit, control 103, tied to the pattern's up-down control; cEdits in kPage
// must stay equal to this array's length of 1.
constexpr NUMERIC_EDIT kEdits[] = { { 103, static_cast<WORD>(kIdPatternUpDown), 4, 1, 999 } };

// The description RunPageProcedure works from; dwHelpContext 2002 is the number the PSN_HELP
// record is checked for, and the null hooks are left for the pattern to do without.
const PAGE_DESCRIPTION kPage = {
    .wPageId = kSetupPage,
    .dwHelpContext = 2002,
    .wLibraryButton = static_cast<WORD>(kIdPatternLibrary),
    .wPendingButton = static_cast<WORD>(kIdPatternPending),
    .cbRecord = sizeof(PAGE_RECORD),
    .dwActivationMask = 0xFF,
    .dwKeptMask = 0x100,
    .purgeOnApply = true,
    .pEdits = kEdits,
    .cEdits = 1,
    .pfnChangeMask = SetupMask,
    .pfnInit = [](HWND hDlg, PAGE_RECORD* pRecord) {
        // Counted so a test can check that creating the page initialises it exactly once.
        ++g_log.inits;
        FillSettingCombo(hDlg, pRecord->pState, kIdOriginalSize);
        CheckDlgButton(hDlg, kIdDuplexCheck, GetItemValue(kIdDuplexCheck) != 0 ? BST_CHECKED : BST_UNCHECKED);
        // Orientation value 2 checks landscape and any other value checks portrait, the same
        // mapping the radio test uses to find the current button.
        CheckRadioButton(hDlg, kIdPortrait, kIdLandscape, GetItemValue(kIdPortrait) == 2 ? kIdLandscape : kIdPortrait);
        SetDlgItemInt(hDlg, kIdCopies, GetItemValue(kIdCopies), FALSE);
    },
    .pfnRefresh = [](HWND, PAGE_RECORD* pRecord) {
        ++g_log.refreshes;
        // Clearing the mask here is what a refresh leaves behind; a read-only sheet never reaches
        // this hook.
        pRecord->pState->SetupChangeMask = 0;
    },
    .pfnCorrectValues = nullptr,
    .pfnCheckRange = [](HWND, PAGE_RECORD*) { return g_log.rangeOk; },
    .pfnApplyValues = [](HWND, UI_STATE*) { ++g_log.applies; },
    .pfnEnableRules = nullptr,
    .pfnCommand = nullptr,
    .pfnDrawItem = nullptr,
    .pfnMayOpenLibrary = nullptr,
};

// The tests also call this directly, so they see the procedure's own return value apart from
// whatever it writes to DWLP_MSGRESULT.
INT_PTR CALLBACK TestPageProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return RunPageProcedure(kPage, hDlg, uMsg, wParam, lParam);
}

// Ends the dialog with the id of OK or Cancel, so a scripted "click 2" ends it with IDCANCEL. It
// returns TRUE only for WM_INITDIALOG, leaving the default focus to the dialog manager.
INT_PTR CALLBACK CancelledDialogProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM)
{
    if (uMsg == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        EndDialog(hDlg, LOWORD(wParam));
        return TRUE;
    }
    return uMsg == WM_INITDIALOG;
}

// Builds on the built sheet state, loads the module that holds the page template, and creates the
// page as a child of a bare sheet window.
class PagePattern : public BuiltSheetTest {
protected:
    void SetUp() override
    {
        BuiltSheetTest::SetUp();
        if (HasFatalFailure())
            return;
        InitResStrings();
        g_log = {};
        host::ClearShownRecord();
        // Linked from the built driver directory each run; the handle is freed only after TearDown
        // has destroyed the windows made from its template.
        const std::u16string path = LinkBuiltModule(kTestDriverDir, "TESTSHT.DLL", u"TESTSHT.DLL");
        m_testModule = LoadLibraryW(path.c_str());
        ASSERT_NE(m_testModule, nullptr);
        // Editable by default; the read-only test sets this to 0 before calling Open, because the
        // page reads it while initialising.
        m_state->MayEdit = 1;
        m_state->pfnComPropSheet = ComPropSheet;
    }

    void TearDown() override
    {
        // The page goes first: destroying the sheet would take its child page with it and leave
        // m_page pointing at a destroyed window.
        if (m_page != nullptr)
            DestroyWindow(m_page);
        if (m_sheet != nullptr)
            DestroyWindow(m_sheet);
        // A script a test left behind must not answer boxes in the next test.
        host::ClearUserScript();
        if (m_testModule != nullptr)
            FreeLibrary(m_testModule);
        TermResStrings();
        BuiltSheetTest::TearDown();
    }

    // Builds the page structure a property sheet would pass at WM_INITDIALOG. Its lParam is the
    // address of m_state, not the state it points to, so the page reaches the state through that
    // pointer.
    HWND Open()
    {
        m_sheetPage = {};
        m_sheetPage.dwSize = sizeof m_sheetPage;
        m_sheetPage.hInstance = m_testModule;
        m_sheetPage.pszTemplate = MAKEINTRESOURCEW(kPatternPage);
        m_sheetPage.lParam = reinterpret_cast<LPARAM>(&m_state);
        // A page is a child of its sheet.
        m_sheet = CreateWindowExW(0, u"#32770", u"Sheet", WS_POPUP | WS_VISIBLE, 0, 0, 420, 320, nullptr, nullptr,
                                  nullptr, nullptr);
        m_page = CreateDialogParamW(m_testModule, MAKEINTRESOURCEW(kPatternPage), m_sheet, TestPageProc,
                                    reinterpret_cast<LPARAM>(&m_sheetPage));
        // EXPECT rather than ASSERT because the function returns a handle; GetLastError tells why
        // the template failed.
        EXPECT_NE(m_page, nullptr) << GetLastError();
        ShowWindow(m_page, SW_SHOW);
        return m_page;
    }

    // Presets DWLP_MSGRESULT to 12345 before sending, so a caller can tell whether the procedure
    // wrote a result. The header names the page itself as its sender, and the procedure's answer
    // and the result are returned separately.
    LRESULT Notify(UINT code, LONG_PTR* pResult = nullptr)
    {
        NMHDR header = { m_page, 0, code };
        SetWindowLongPtrW(m_page, DWLP_MSGRESULT, 12345);
        const LRESULT answer = TestPageProc(m_page, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header));
        if (pResult != nullptr)
            *pResult = GetWindowLongPtrW(m_page, DWLP_MSGRESULT);
        return answer;
    }

    std::vector<std::u16string> ComboTexts(WORD id)
    {
        std::vector<std::u16string> texts;
        // CB_GETCOUNT gives CB_ERR, which is -1, for a missing control, so the loop then runs zero
        // times and the list comes back empty.
        const LRESULT count = SendDlgItemMessageW(m_page, id, CB_GETCOUNT, 0, 0);
        for (LRESULT i = 0; i < count; ++i) {
            WCHAR text[80] = {};
            SendDlgItemMessageW(m_page, id, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
            texts.emplace_back(text);
        }
        return texts;
    }

    // Each handle is null until SetUp or Open sets it, and TearDown checks for null because some
    // tests never open the page.
    HMODULE m_testModule = nullptr;
    HWND m_sheet = nullptr;
    HWND m_page = nullptr;
    PROPSHEETPAGEW m_sheetPage = {};
};

TEST_F(PagePattern, WithoutItsRecordAPageAnswersAndDoesNothing)
{
    // A plain dialog window that never went through WM_INITDIALOG with the page structure, so the
    // procedure finds no record for it.
    const HWND window = CreateWindowExW(0, u"#32770", u"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    NMHDR header = { window, 0, static_cast<UINT>(PSN_APPLY) };
    EXPECT_EQ(TestPageProc(window, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header)), TRUE);
    EXPECT_EQ(TestPageProc(window, WM_COMMAND, MAKEWPARAM(kIdDuplexCheck, BN_CLICKED), 0), TRUE);
    EXPECT_EQ(g_log.applies, 0);
    EXPECT_EQ(g_log.results, 0);
    DestroyWindow(window);
}

TEST_F(PagePattern, EachNotificationGetsItsAnswer)
{
    Open();
    // Init has to have run exactly once before the table below, since later rows depend on the
    // page being set up.
    ASSERT_EQ(g_log.inits, 1);
    struct Case {
        const char* what;
        UINT code;
        BOOL rangeOk;
        LRESULT answer;
        LONG_PTR result;     // DWL_MSGRESULT afterwards; 12345: untouched
    };
    const Case cases[] = {
        { "activation", static_cast<UINT>(PSN_SETACTIVE), TRUE, FALSE, 12345 },
        { "leaving, in range", static_cast<UINT>(PSN_KILLACTIVE), TRUE, FALSE, 12345 },
        { "leaving, out of range", static_cast<UINT>(PSN_KILLACTIVE), FALSE, 2, TRUE },
        { "apply", static_cast<UINT>(PSN_APPLY), TRUE, FALSE, PSNRET_NOERROR },
        { "reset", static_cast<UINT>(PSN_RESET), TRUE, FALSE, 12345 },
        { "help", static_cast<UINT>(PSN_HELP), TRUE, FALSE, 12345 },
        { "another code", static_cast<UINT>(PSN_QUERYCANCEL), TRUE, TRUE, 12345 },
    };
    // rangeOk is set per row, so only the out-of-range leaving row answers 2 and writes TRUE,
    // which in a property sheet keeps the user on the page.
    for (const Case& c : cases) {
        g_log.rangeOk = c.rangeOk;
        LONG_PTR result = 0;
        EXPECT_EQ(Notify(c.code, &result), c.answer) << c.what;
        EXPECT_EQ(result, c.result) << c.what;
    }
    // Over all seven notifications, only the apply row reaches the apply hook and the sheet stub,
    // and exactly one refresh happens.
    EXPECT_EQ(g_log.applies, 1);
    EXPECT_EQ(g_log.results, 1) << "one CPSFUNC_SET_RESULT per apply";
    EXPECT_EQ(DWORD{ m_state->SettingsApplied }, 1u);
    // After activation the current page id is kPage's wPageId.
    EXPECT_EQ(WORD{ m_state->CurrentDialogId }, kSetupPage);
    EXPECT_EQ(g_log.refreshes, 1);
}

TEST_F(PagePattern, ApplyKeepsTheRecallOptionsAndCommits)
{
    Open();
    // Slot 3's current value has to reach wApplied, and the copies value 7 becomes its committed
    // value, through the apply notification alone.
    m_state->RecallOptionSlots[3].wCurrent = 1;
    SetItemValue(kIdCopies, 7);
    Notify(static_cast<UINT>(PSN_APPLY));
    EXPECT_EQ(WORD{ m_state->RecallOptionSlots[3].wApplied }, 1);
    EXPECT_EQ(GetItemCommittedValue(kIdCopies), 7);
}

TEST_F(PagePattern, HelpComesForTheControlClickedAndForThePage)
{
    Open();
    host::ClearShownRecord();
    Notify(static_cast<UINT>(PSN_HELP));
    SendMessageW(m_page, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(GetDlgItem(m_page, kIdDuplexCheck)), 0);
    HELPINFO info = {};
    info.cbSize = sizeof info;
    info.iContextType = HELPINFO_WINDOW;
    info.iCtrlId = kIdDuplexCheck;
    info.hItemHandle = GetDlgItem(m_page, kIdDuplexCheck);
    SendMessageW(m_page, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
    // Four records, in order: the page's help with its context, the context-menu help, the menu
    // that offers "What's This?", and the F1 help for the control.
    const std::vector<std::string> shown = host::ShownRecord();
    ASSERT_EQ(shown.size(), 4u) << ::testing::PrintToString(shown);
    EXPECT_NE(shown[0].find(" 0x0001 2002"), std::string::npos) << shown[0];
    EXPECT_NE(shown[1].find(" 0x000A "), std::string::npos) << "context menu: " << shown[1];
    EXPECT_NE(shown[2].find("\"What's This?\""), std::string::npos) << "its menu: " << shown[2];
    EXPECT_NE(shown[3].find(" 0x000C "), std::string::npos) << "F1: " << shown[3];
    const DWORD* table = GetControlHelpTable();
    DWORD topic = 0;
    // The control help table holds pairs of control id and topic and ends at a zero id, so the
    // walk steps two entries at a time; topic stays 0 if the id is absent.
    for (; table[0] != 0; table += 2)
        if (table[0] == kIdDuplexCheck) {
            topic = table[1];
            break;
        }
    EXPECT_EQ(topic, 12u);
    EXPECT_EQ(GetPageHelpContext(kFinishingPage), 2004u);
    // A page id that has no help context maps to 0.
    EXPECT_EQ(GetPageHelpContext(1234), 0u);
}

TEST_F(PagePattern, APendingConflictIsShownOnceWhenTheButtonIsFirstDrawn)
{
    Open();
    RoundLists lists;
    ASSERT_TRUE(AppendConflict(&lists.conflicts, kIdPaperTray, 2, kReasonTwoConditions));
    // One conflict is recorded as pending, so the message waits for the pending button to be
    // drawn.
    SavePendingConflictMessage(m_page, m_state, &lists.changes, &lists.conflicts);
    ASSERT_EQ(DWORD{ m_state->PendingConflict }, 1u);
    // The script answers one box only, so a second box shown on the second draw would fail the
    // script.
    host::SetUserScript("box\n  answer ok\n");
    DRAWITEMSTRUCT item = {};
    item.CtlType = ODT_BUTTON;
    item.CtlID = kIdPatternPending;
    item.hwndItem = GetDlgItem(m_page, kIdPatternPending);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(TestPageProc(m_page, WM_DRAWITEM, kIdPatternPending, reinterpret_cast<LPARAM>(&item)), TRUE);
    EXPECT_EQ(ShownBoxes().size(), 1u);
    EXPECT_EQ(DWORD{ m_state->PendingConflict }, 0u);
}

TEST_F(PagePattern, AReadOnlySheetShowsItsValuesDisabledAndNeverRefreshes)
{
    // Cleared before Open because init reads it to disable the controls; activation then answers
    // TRUE and skips the refresh hook.
    m_state->MayEdit = 0;
    Open();
    for (WORD id : { kIdCopies, kIdOriginalSize, kIdDuplexCheck, kIdPortrait })
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(m_page, id))) << id;
    EXPECT_EQ(Notify(static_cast<UINT>(PSN_SETACTIVE)), TRUE);
    EXPECT_EQ(g_log.refreshes, 0);
}

TEST_F(PagePattern, TheFillerHidesProhibitedOptionsAndFallsBackToTheDefault)
{
    Open();
    ITEM_LIST* list = List(kIdOriginalSize);
    ASSERT_NE(list, nullptr);
    const size_t all = ComboTexts(kIdOriginalSize).size();
    ASSERT_GT(all, 2u);
    // Two-sided printing forbids the current original size when it is not the default.
    WORD other = 0;
    // Finds the first available option that is not the default; the loop stops as soon as other is
    // set.
    for (WORD i = 0; i < list->wCount && other == 0; ++i)
        if (Entry(list, i).wValue != list->wDefault && Entry(list, i).wState == kOptionAvailable)
            other = Entry(list, i).wValue;
    ASSERT_NE(other, 0);
    list->wCurrent = other;
    SetItemValue(kIdDuplexCheck, 1);
    // A rule row: original size equal to other together with duplex 1 prohibits that size and
    // falls back to the default. The empty row ends the table, and the wider tables hold only that
    // terminator.
    PROHIBITION_RULE<2> rows[] = { { { { kIdOriginalSize, static_cast<SHORT>(other) }, { kIdDuplexCheck, 1 } },
                                     kIdOriginalSize, list->wDefault },
                                   {} };
    PROHIBITION_RULE<3> none3[1] = {};
    PROHIBITION_RULE<4> none4[1] = {};
    PROHIBITION_RULE<5> none5[1] = {};
    Use({ rows, none3, none4, none5 });
    // Values are bound and rules evaluated before filling, so the filler sees the option as
    // prohibited and drops it: one text fewer, and the current value back at the default.
    BindItemValues(m_state);
    UpdateControlRules(nullptr, m_state);
    FillSettingCombo(m_page, m_state, kIdOriginalSize);
    EXPECT_EQ(ComboTexts(kIdOriginalSize).size(), all - 1);
    EXPECT_EQ(WORD{ list->wCurrent }, WORD{ list->wDefault });
    EXPECT_EQ(SendDlgItemMessageW(m_page, kIdOriginalSize, CB_GETCURSEL, 0, 0),
              GetVisibleOptionIndex(list, list->wDefault));

    // Every option prohibited: an empty combo without a selection.
    for (WORD i = 0; i < list->wCount; ++i) {
        // Marks every option prohibited directly, and the rules below cover each value as well, so
        // the filler is left with nothing to show.
        ITEM_LIST_ENTRY* options = NamedEntries(list);
        options[i].wState = kOptionProhibited;
    }
    std::vector<PROHIBITION_RULE<2>> every;
    for (WORD i = 0; i < list->wCount; ++i)
        every.push_back({ { { kIdOriginalSize, static_cast<SHORT>(Entry(list, i).wValue) }, { kIdDuplexCheck, 1 } },
                          kIdOriginalSize, 0 });
    every.push_back({});
    Use({ every.data(), none3, none4, none5 });
    BindItemValues(m_state);
    FillSettingCombo(m_page, m_state, kIdOriginalSize);
    EXPECT_TRUE(ComboTexts(kIdOriginalSize).empty());
    EXPECT_EQ(SendDlgItemMessageW(m_page, kIdOriginalSize, CB_GETCURSEL, 0, 0), CB_ERR);
}

TEST_F(PagePattern, CancellingTheDialogAComboOpenedPutsTheComboBack)
{
    Open();
    ITEM_LIST* list = List(kIdOriginalSize);
    const WORD before = list->wCurrent;
    const LRESULT was = SendDlgItemMessageW(m_page, kIdOriginalSize, CB_GETCURSEL, 0, 0);
    // Chooses a combo index different from the current selection, so that restoring the selection
    // is something the test can observe.
    const LRESULT pick = was == 0 ? 1 : 0;
    WORD opening = 0;
    // Finds the available value shown at that index; this is the value that opens the sub-dialog.
    for (WORD i = 0; i < list->wCount; ++i)
        if (Entry(list, i).wState == kOptionAvailable && GetVisibleOptionIndex(list, Entry(list, i).wValue) == pick)
            opening = Entry(list, i).wValue;
    // Cancelled by the user, and a dialog that cannot be made (no such template): neither chose anything.
    constexpr UINT kNoSuchTemplate = 9999;
    // The real template is cancelled by the script's "click 2". The missing template makes no
    // dialog at all and gets an empty script, and in both cases nothing may change.
    for (const UINT dialog : {kPatternDialog, kNoSuchTemplate}) {
        SCOPED_TRACE(dialog);
        SendDlgItemMessageW(m_page, kIdOriginalSize, CB_SETCURSEL, static_cast<WPARAM>(pick), 0);
        host::SetUserScript(dialog == kPatternDialog ? "dialog 310\n  click 2\n" : "");
        const INT_PTR result = RunComboSubDialog(m_page, m_state, kIdOriginalSize, opening, static_cast<WORD>(dialog),
                                                 CancelledDialogProc, FALSE);
        EXPECT_NE(result, IDOK);
        // The streamed message is built only when the check fails, so front() is called only on a
        // list that is not empty.
        EXPECT_TRUE(host::UserScriptFailures().empty()) << host::UserScriptFailures().front();
        EXPECT_EQ(WORD{ list->wCurrent }, before);
        EXPECT_EQ(SendDlgItemMessageW(m_page, kIdOriginalSize, CB_GETCURSEL, 0, 0), was);
    }
}

TEST_F(PagePattern, TheNumericKeyFilter)
{
    struct Case {
        const char16_t* text;
        DWORD start, end;
        WCHAR key;
        BOOL refused;
    };
    const Case cases[] = {
        { u"", 0, 0, u'0', TRUE },        // no leading zero
        { u"", 0, 0, u'1', FALSE },
        { u"1", 1, 1, u'0', FALSE },      // "10"
        { u"05", 1, 1, u'0', TRUE },      // a zero after a leading zero
        { u"123", 3, 3, u'4', FALSE },    // a fourth digit
        { u"1234", 4, 4, u'5', TRUE },    // a fifth
        { u"1234", 0, 4, u'5', FALSE },   // replacing the selection
        { u"1234", 4, 4, 8, FALSE },      // backspace passes
        { u"12", 2, 2, u'-', TRUE },
        { u"12", 2, 2, u'a', TRUE },
        { u"12", 2, 2, u' ', TRUE },
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsRefusedNumericKey(c.text, c.start, c.end, c.key), c.refused)
            << std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text)) << " + "
            << static_cast<int>(c.key);
}

TEST_F(PagePattern, TheCopiesEditTakesDigitsAndStoresTheNumberDirectly)
{
    Open();
    const HWND edit = GetDlgItem(m_page, kIdCopies);
    host::ClearShownRecord();
    SetWindowTextW(edit, u"");
    // The first '0' is refused as a leading zero, '1' and '0' are taken to give "10", and 'x' is
    // refused, which accounts for the two beeps.
    for (WCHAR key : { u'0', u'1', u'0', u'x' })
        SendMessageW(edit, WM_CHAR, key, 0);
    WCHAR text[16] = {};
    GetWindowTextW(edit, text, 16);
    EXPECT_EQ(std::u16string(text), u"10");
    // Stored on typing alone, with no apply notification sent.
    EXPECT_EQ(GetItemValue(kIdCopies), 10) << "the number is stored as it is typed";
    size_t beeps = 0;
    for (const std::string& line : host::ShownRecord())
        beeps += line.rfind("beep", 0) == 0 ? 1 : 0;
    EXPECT_EQ(beeps, 2u);
}

TEST_F(PagePattern, ARadioButtonActsOnlyWhenCheckedAndDifferent)
{
    Open();
    const WORD orientation = GetItemValue(kIdPortrait);
    const int current = orientation == 2 ? kIdLandscape : kIdPortrait;
    const int other = current == kIdPortrait ? kIdLandscape : kIdPortrait;
    // The checked button of the current value: nothing to do.
    SendMessageW(m_page, WM_COMMAND, MAKEWPARAM(current, BN_CLICKED), 0);
    EXPECT_EQ(GetItemValue(kIdPortrait), orientation);
    // The other button, not checked: nothing either.
    SendMessageW(m_page, WM_COMMAND, MAKEWPARAM(other, BN_CLICKED), 0);
    EXPECT_EQ(GetItemValue(kIdPortrait), orientation);
    // Clicked as a user clicks it: checked, so the value follows.
    host::SetUserScript("");
    // A real click checks the other button first, so its value is then stored in the orientation
    // item.
    ASSERT_TRUE(host::ClickWindow(GetDlgItem(m_page, other)));
    EXPECT_EQ(GetItemValue(kIdPortrait), static_cast<WORD>(GetRadioButtonValue(static_cast<WORD>(other))));
}

// The view radios choose what the preview shows: no rule concerns the choice, and the page draws the preview
// itself.
TEST_F(PagePattern, TheViewRadiosChooseWhatThePreviewShows)
{
    // Set before Open so the paper-view radio starts checked and its value is already committed.
    m_state->lpPreviewMode->wCurrent = kPreviewPaperView;
    m_state->lpPreviewMode->wCommitted = kPreviewPaperView;
    Open();
    host::SetUserScript("");
    ASSERT_TRUE(host::ClickWindow(GetDlgItem(m_page, kIdPreviewMachineView)));
    EXPECT_EQ(kPreviewMachineView, m_state->lpPreviewMode->wCurrent);
    // A click changes only the current value; the committed value stays until an apply.
    EXPECT_EQ(kPreviewPaperView, m_state->lpPreviewMode->wCommitted) << "kept only when the sheet is applied";
    EXPECT_EQ(BST_UNCHECKED, IsDlgButtonChecked(m_page, kIdPreviewPaperView));

    Canvas canvas(138, 159);
    DRAWITEMSTRUCT item = {};
    item.CtlType = ODT_BUTTON;
    item.CtlID = kIdPreview;
    item.hDC = canvas.dc();
    item.rcItem = {0, 0, 138, 159};
    // Cleared first so that a right edge of 136 can only come from this draw.
    m_state->rcMachineView = {};
    EXPECT_TRUE(TestPageProc(m_page, WM_DRAWITEM, kIdPreview, reinterpret_cast<LPARAM>(&item)));
    EXPECT_EQ(136, m_state->rcMachineView.right) << "the machine view was drawn";
    // An owner-drawn id the page does not handle gets FALSE, leaving the message to default
    // handling.
    item.CtlID = 155;
    EXPECT_FALSE(TestPageProc(m_page, WM_DRAWITEM, 155, reinterpret_cast<LPARAM>(&item)));

    ASSERT_TRUE(host::ClickWindow(GetDlgItem(m_page, kIdPreviewPaperView)));
    EXPECT_EQ(kPreviewPaperView, m_state->lpPreviewMode->wCurrent);
}

}  // namespace
