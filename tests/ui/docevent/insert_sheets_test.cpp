// insert_sheets_test.cpp - the insert sheets and tab texts of a job, as the document events hand them to the
// real graphics module before the first page: what its page plan and tab records hold afterwards, what a later
// page sends, and the stored lists that leave a job without insert sheets.
#include "docevent_fixture.h"
#include "host/gdi.h"
#include "pdl/vxcmn/vqpdlnt/tab_capture.h"
#include "settings/registry/driver_version.h"
#include "settings/registry/registry_paths.h"
#include "settings/registry/registry_services.h"
#include "settings/store/intersheet_lists.h"
#include "settings/store/list_schema.h"
#include "settings/strings/text_copy.h"
#include "ui/docevent/insert_sheets.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

namespace {

// An entry at the pages; with a tab text when it is an index sheet.
INTERSHEET_ENTRY Entry(const WCHAR* pages, SHORT type, const WCHAR* tabText = nullptr)
{
    // Zeroing first leaves every field not set here empty and the copied texts terminated.
    INTERSHEET_ENTRY entry = {};
    CopyText(&entry.Page, pages);
    entry.Type = type;
    entry.Tray = 1;
    entry.Stat = 1;
    entry.Binding = 1;
    entry.TabTextOrient = 1;
    entry.TabTextAlign = 2;
    entry.TabTextFontStyle = 1;
    entry.TabTextFontSize = 12;
    CopyText(&entry.TabTextFontName, u"Arial");
    // Only entries given a tab text get PrnTabIndex 1. An index-type entry without a text sends no
    // tab record, as the list with no index sheets shows.
    if (tabText != nullptr) {
        entry.PrnTabIndex = 1;
        CopyText(&entry.TabText, tabText);
    }
    return entry;
}

// Every stored list carries these index-paper settings, and the job context's insertPaper must
// equal them byte for byte.
constexpr INDEX_PAPER_SETTINGS kIndexPaper = {DMPAPER_A4, 5, 10, 10, 2, 4};

class InsertSheetEvents : public DocumentEventTest {
protected:
    // The user's settings are those of this driver version, as after a first job: the job's version check then
    // keeps the lists the tests store.
    void SetUp() override
    {
        DocumentEventTest::SetUp();
        // A fatal failure in the base setup leaves no printer to query, so the rest of setup is
        // skipped.
        if (HasFatalFailure())
            return;
        DRIVER_DEVMODE dm = {};
        // With DM_OUT_BUFFER the call fills dm with the printer's current settings and returns 1
        // on success.
        ASSERT_EQ(DocumentPropertiesW(nullptr, m_hPrinter, const_cast<LPWSTR>(kPrinterName), &dm.dmPublic, nullptr,
                                      DM_OUT_BUFFER),
                  1);
        CheckDriverVersion(&dm.dmPrivate);
    }

    // Stores list n of the printer with these entries (the count as given) and its sides value.
    void StoreList(UINT n, const std::vector<INTERSHEET_ENTRY>& entries, SHORT sides = 1)
    {
        // SaveInterSheetList needs the list schemas, which are loaded for the save and freed
        // afterwards.
        LIST_SCHEMA_SET schemas = {};
        ASSERT_TRUE(LoadListSchemas(&schemas));
        INTERSHEET_GROUP* group = NewInterSheetList();
        ASSERT_NE(group, nullptr);
        // List numbers start at 1, so list n is element n - 1 of the group.
        INTERSHEET_LIST& list = group->lpLists[n - 1];
        list.PageListNum = static_cast<SHORT>(entries.size());
        list.Mixplex = sides;
        // An empty vector skips the copy, leaving the entries zeroed with a count of 0.
        if (!entries.empty())
            std::memcpy(list.lpEntries, entries.data(), entries.size() * sizeof(INTERSHEET_ENTRY));
        std::memcpy(list.lpIndexPaper, &kIndexPaper, sizeof kIndexPaper);
        EXPECT_TRUE(SaveInterSheetList(group, &schemas, kPrinterName));
        FreeInterSheetList(&group);
        FreeListSchemas(&schemas);
    }

    // The registry key of list n's values.
    static std::u16string ListKey(UINT n)
    {
        WCHAR path[kRegPathChars];
        // The key name is "InterSheetList" followed by one digit character, so list 2 is
        // "InterSheetList2"; this only works for n up to 9.
        const std::u16string list = u"InterSheetList" + std::u16string(1, static_cast<WCHAR>(u'0' + n));
        EXPECT_TRUE(BuildPrinterRegPath(path, kRegPathChars, kPrinterName, u"InterSheet", list.c_str()));
        return path;
    }

    // A device context of the printer whose job uses list n (0: no insert list).
    HDC OpenJobDc(UINT n)
    {
        // A null output and mode 0 return the full size of the printer's settings, which is at
        // least the driver's own structure.
        LONG cb = DocumentPropertiesW(nullptr, m_hPrinter, const_cast<LPWSTR>(kPrinterName), nullptr, nullptr, 0);
        EXPECT_GE(cb, static_cast<LONG>(sizeof(DRIVER_DEVMODE)));
        m_devmode.assign(static_cast<size_t>(cb), 0);
        auto* pdm = reinterpret_cast<DRIVER_DEVMODE*>(m_devmode.data());
        EXPECT_EQ(DocumentPropertiesW(nullptr, m_hPrinter, const_cast<LPWSTR>(kPrinterName), &pdm->dmPublic,
                                      nullptr, DM_OUT_BUFFER),
                  1);
        // For n = 0 insert sheets are switched off while the list field still holds 1. Any other
        // n, even 11, is stored as given.
        pdm->dmPrivate.env.InterSheet_Check = n != 0 ? 1 : 0;
        pdm->dmPrivate.env.lpInterSheetList = static_cast<BYTE>(n != 0 ? n : 1);
        return OpenOwnDc(&pdm->dmPublic);
    }

    // Starts the document and its first page.
    void StartFirstPage()
    {
        DOCINFOW di = {sizeof di, u"Inserts", nullptr, nullptr, 0};
        ASSERT_GT(StartDocW(m_hdc, &di), 0);
        // Calls are cleared after StartDocW, so the count taken later covers the first StartPage
        // alone.
        host::ClearDeviceContextCalls(m_hdc);
        ASSERT_GT(StartPage(m_hdc), 0);
    }

    // The keys of the graphics module's tab records, and whether each has both versions of its text.
    static std::vector<LONG> TabKeys(const JOB_EXTRA_RECORD& extra, bool* pAllDrawn)
    {
        std::vector<LONG> keys;
        *pAllDrawn = true;
        const LONG count = extra.lTabRecordCount;
        // The records lie back to back; the walk stops at the count or at a null record pointer.
        for (LONG i = 0; i < count && extra.pTabRecords != nullptr; ++i) {
            TAB_RECORD record;
            // Copying each record out makes no assumption about the alignment of the record
            // buffer.
            std::memcpy(&record, reinterpret_cast<const BYTE*>(extra.pTabRecords) + i * sizeof record, sizeof record);
            keys.push_back(record.lKey);
            *pAllDrawn = *pAllDrawn && record.cbVersion1 > 0 && record.cbVersion2 > 0;
        }
        return keys;
    }

    // The graphics module calls of the last StartPage.
    long EscapesOfTheLastPage() const
    {
        const auto calls = host::DeviceContextCalls(m_hdc);
        // This counts the escapes recorded since the last clear of the device context's calls.
        return std::count(calls.begin(), calls.end(), "DrvEscape");
    }

    // This owns the job's settings buffer, sized by the printer, for the rest of the test.
    std::vector<BYTE> m_devmode;
};

} // namespace

TEST_F(InsertSheetEvents, TheListGoesToThePlanOnceAndEachTabTextIsCapturedUnderItsPlaceInTheList)
{
    // Entries 1 and 3 have tab texts and entry 2 does not; a sides value of 0 is stored so it can
    // be told apart from the default of 1.
    StoreList(3, {Entry(u"1", 6, u"Intro"), Entry(u"2", 1), Entry(u"3", 6, u"Chapter 2")}, /*sides=*/0);
    ASSERT_NE(OpenJobDc(3), nullptr) << GetLastError();
    StartFirstPage();
    const auto extra = JobExtra(m_hdc);
    EXPECT_GT(SHORT{extra->sPlanSheets}, 3) << "the plan was built with the inserts";
    EXPECT_EQ(std::memcmp(extra->insertPaper, &kIndexPaper, sizeof kIndexPaper), 0);
    EXPECT_EQ(LONG{extra->lInsertsOneSided}, 0) << "the list's sides value";
    bool allDrawn = false;
    // Keys are 1-based positions in the whole list, not counts of tab entries. Entry 2 has no tab,
    // so the keys are {1, 3} and not {1, 2}.
    EXPECT_EQ(TabKeys(*extra, &allDrawn), (std::vector<LONG>{1, 3})) << "positions in the whole list";
    EXPECT_TRUE(allDrawn) << "a front and a back version of each tab";
    EXPECT_EQ(LONG{extra->lTabReady}, 1);
    EXPECT_EQ(DWORD{extra->bTabCapture}, 0u) << "nothing of the page is captured";
    // This is kept so the second page's count can be compared with the first, which also sends the
    // plan and the tabs.
    const long firstPage = EscapesOfTheLastPage();

    // The next page: the job has started and the tabs are done, so only the questions go.
    ASSERT_GT(EndPage(m_hdc), 0);
    // Clearing here makes the count that follows cover only the second StartPage.
    host::ClearDeviceContextCalls(m_hdc);
    ASSERT_GT(StartPage(m_hdc), 0);
    EXPECT_EQ(EscapesOfTheLastPage(), 5)
        << "user paper sizes, the fax status, the job context, the tabs' done question, the pages begun";
    EXPECT_GT(firstPage, 10);
    const auto later = JobExtra(m_hdc);
    // The records built on the first page are unchanged on the second: the same keys in the same
    // order.
    EXPECT_EQ(TabKeys(*later, &allDrawn), (std::vector<LONG>{1, 3}));
    ASSERT_GT(EndPage(m_hdc), 0);
    ASSERT_GT(EndDoc(m_hdc), 0);
}

TEST_F(InsertSheetEvents, AListWithoutIndexSheetsBuildsThePlanButSendsNoTabs)
{
    // Neither entry has a tab text, so the plan is built without any tab record.
    StoreList(1, {Entry(u"2", 6), Entry(u"4", 5)});
    ASSERT_NE(OpenJobDc(1), nullptr) << GetLastError();
    StartFirstPage();
    const auto extra = JobExtra(m_hdc);
    EXPECT_GT(SHORT{extra->sPlanSheets}, 0);
    EXPECT_EQ(LONG{extra->lTabRecordCount}, 0);
    EXPECT_EQ(LONG{extra->lTabReady}, 1) << "the done mark goes all the same";
    ASSERT_GT(EndPage(m_hdc), 0);
    ASSERT_GT(EndDoc(m_hdc), 0);
}

TEST_F(InsertSheetEvents, AnUnusableListLeavesTheJobWithoutInsertSheets)
{
    // Only the first entry has a tab text; the lists the cases damage are all built from these
    // two.
    const std::vector<INTERSHEET_ENTRY> two = {Entry(u"1", 6, u"Tab"), Entry(u"3", 6)};
    struct Case {
        const char* what;
        UINT jobList;                                        // 0: the job uses no list
        std::function<void()> damage;
    };
    const Case cases[] = {
        {"no insert list", 0, [&] { StoreList(2, two); }},
        {"an empty list", 2, [&] { StoreList(2, {}); }},
        {"129 entries", 2,
         [&] {
             // A valid list is saved first, then its stored count alone is rewritten to 129 while
             // only two entries exist.
             StoreList(2, two);
             const DWORD count = 129;
             ASSERT_TRUE(SetRegValue(HKEY_CURRENT_USER, ListKey(2).c_str(), REG_DWORD, u"ISPageListNum", &count,
                                     sizeof count));
         }},
        {"a negative count", 2,
         [&] {
             StoreList(2, two);
             // Read as a 16-bit signed count, 0xFFFF is -1.
             const DWORD count = 0xFFFF;
             ASSERT_TRUE(SetRegValue(HKEY_CURRENT_USER, ListKey(2).c_str(), REG_DWORD, u"ISPageListNum", &count,
                                     sizeof count));
         }},
        {"an entry of the wrong size", 2,
         [&] {
             StoreList(2, two);
             // The second entry's value is replaced by 100 bytes, a size other than that of
             // INTERSHEET_ENTRY.
             const BYTE shortEntry[100] = {u'1'};
             ASSERT_TRUE(SetRegValue(HKEY_CURRENT_USER, ListKey(2).c_str(), REG_BINARY, u"ISPageListData1",
                                     shortEntry, sizeof shortEntry));
         }},
        {"an entry missing", 2,
         [&] {
             StoreList(2, two);
             HKEY key = nullptr;
             ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, ListKey(2).c_str(), 0, KEY_ALL_ACCESS, &key), 0);
             // The first entry's value is deleted while the count still says 2.
             RegDeleteValueW(key, u"ISPageListData0");
             RegCloseKey(key);
         }},
        {"a list number out of range", 11, [&] { StoreList(2, two); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.damage();
        ASSERT_NE(OpenJobDc(c.jobList), nullptr) << GetLastError();
        StartFirstPage();
        const auto extra = JobExtra(m_hdc);
        // A plan of 0 sheets means the job goes on with no insert sheets; the done mark is still
        // sent.
        EXPECT_EQ(SHORT{extra->sPlanSheets}, 0) << "no plan";
        EXPECT_EQ(LONG{extra->lTabRecordCount}, 0);
        EXPECT_EQ(LONG{extra->lTabReady}, 1);
        ASSERT_GT(EndPage(m_hdc), 0);
        ASSERT_GT(EndDoc(m_hdc), 0);
        // The device context is dropped and m_hdc cleared, so the next case opens a new job.
        DeleteDC(m_hdc);
        m_hdc = nullptr;
    }
}

TEST_F(InsertSheetEvents, TabTextsAndFacesFillingTheirFieldsAreReadWithinThem)
{
    INTERSHEET_ENTRY entry = Entry(u"1", 6, u"x");
    // Both text fields are filled to their ends with no terminator. Reading must stop at the field
    // size, and the tab is still captured under key 1.
    std::fill(std::begin(entry.TabText), std::end(entry.TabText), u'T');   // no terminator
    std::fill(std::begin(entry.TabTextFontName), std::end(entry.TabTextFontName), u'F');
    StoreList(4, {entry});
    ASSERT_NE(OpenJobDc(4), nullptr) << GetLastError();
    StartFirstPage();
    const auto extra = JobExtra(m_hdc);
    bool allDrawn = false;
    EXPECT_EQ(TabKeys(*extra, &allDrawn), std::vector<LONG>{1});
    EXPECT_TRUE(allDrawn);
    ASSERT_GT(EndPage(m_hdc), 0);
    ASSERT_GT(EndDoc(m_hdc), 0);
}

TEST_F(InsertSheetEvents, AJobContextThatCannotBeFetchedFailsThePageAndOnlyThat)
{
    struct Case {
        ULONG refused;
        INT expected;
    };
    // Refusing either job fetch fails the page event. Refusing the tab escapes does not: a refused
    // done question is taken as not done.
    const Case cases[] = {
        {ESC_GET_JOB_EXTRA, DOCUMENTEVENT_FAILURE},
        {ESC_GET_JOB_SETTINGS, DOCUMENTEVENT_FAILURE},
        {ESC_GET_TABS_DONE, DOCUMENTEVENT_SUCCESS},   // as not done: the count and the mark follow
        {ESC_SET_TABS_DONE, DOCUMENTEVENT_SUCCESS},
    };
    ASSERT_NE(OpenOtherDriversDc(/*escapeAnswer=*/1), nullptr) << GetLastError();
    // The test driver's setup function is looked up by its exported symbol; calling it for each
    // case changes which escape is refused.
    const auto setUp = reinterpret_cast<testdrv::TestDriverSetupFn>(GetProcAddress(m_testDriver,
                                                                                   TEST_DRIVER_SETUP_SYMBOL));
    ASSERT_NE(setUp, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.refused);
        testdrv::TestDriverOptions options;
        options.escapeAnswer = 1;
        options.refusedEscape = c.refused;
        setUp(&options);
        // DrvDocumentEvent is called directly with STARTPAGE so that its return value can be
        // compared, which a call through StartPage would not expose.
        EXPECT_EQ(DrvDocumentEvent(m_hPrinter, m_hdc, DOCUMENTEVENT_STARTPAGE, 0, nullptr, 0, nullptr), c.expected);
    }
}
