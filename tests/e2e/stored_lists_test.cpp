// stored_lists_test.cpp - what `qnprint --lists` shows: nothing on a fresh world, the seeded defaults after the
// first job, and a user's own lists once they are saved.
#include "settings/registry/registry_paths.h"
#include "settings/registry/registry_services.h"
#include "settings/store/list_schema.h"
#include "settings/store/settings_store.h"
#include "settings/strings/text_copy.h"
#include "support/printer_fixture.h"
#include "tools/sample/sample_job.h"
#include "tools/sample/stored_lists.h"

#include <functional>
#include <string>

namespace {

class StoredLists : public PrinterWorldTest {
protected:
    // The user's lists as the first job stores them, edited and saved again as the sheet saves them.
    void EditStoredLists(const std::function<void(SETTINGS_STORE&)>& edit)
    {
        LIST_SCHEMA_SET schemas = {};
        ASSERT_TRUE(LoadListSchemas(&schemas));
        ASSERT_TRUE(WriteDefaultSettingsStore(&schemas, kPrinterName, nullptr));
        SETTINGS_STORE* store = NewSettingsStore();
        ASSERT_NE(store, nullptr);
        ASSERT_TRUE(LoadSettingsStore(store, &schemas, nullptr, kPrinterName, m_hPrinter));
        edit(*store);
        ASSERT_TRUE(SaveSettingsStore(store, &schemas, nullptr, kPrinterName));
        FreeSettingsStore(&store);
        FreeListSchemas(&schemas);
    }
};

bool Shows(const std::string& text, const std::string& line)
{
    return text.find(line) != std::string::npos;
}

} // namespace

TEST_F(StoredLists, AFreshWorldHasNothingStored)
{
    const std::string text = DescribeStoredLists(kPrinterName);
    EXPECT_TRUE(Shows(text, "nothing is stored yet")) << text;
    EXPECT_FALSE(Shows(text, "insert lists")) << text;
}

TEST_F(StoredLists, TheFirstJobSeedsTheDefaultsThatAreShown)
{
    const SampleJob job = PrintSampleDocument(kPrinterName, {}, 1);
    ASSERT_TRUE(job.printed) << job.failure;
    const std::string text = DescribeStoredLists(kPrinterName);
    EXPECT_FALSE(Shows(text, "nothing is stored")) << text;
    const char* lines[] = {
        "   1 \"Insert List 1\"      0 entries\n",
        "  10 \"Insert List 10\"     0 entries\n",
        "form overlays: 0\n",
        "watermarks: 16\n",
        "\"CONFIDENTIAL\"",
        "font pairs: 32\n",
        "  Arial                    -> Arial\n",
        "  Times New Roman          -> Times New Roman\n",
        "   1 \"Custom Size 1\"      8.267 x 8.267 in, shown in millimetres\n",
    };
    for (const char* line : lines)
        EXPECT_TRUE(Shows(text, line)) << "missing: " << line << "\nin:\n" << text;
}

TEST_F(StoredLists, AUsersSavedListsAreShownWithTheirEntries)
{
    EditStoredLists([](SETTINGS_STORE& store) {
        INTERSHEET_LIST& list = store.lpInterSheet->lpLists[1];
        CopyText(&list.Name, u"Report");
        list.PageListNum = 1;
        CopyText(&list.lpEntries[0].Page, u"3,5");
        list.lpEntries[0].Tray = 2;
        list.lpEntries[0].PrnTabIndex = 1;
        CopyText(&list.lpEntries[0].TabText, u"Results");
        store.lpWatermark->lpEntries[0].Angle = -450;
    });

    const std::string text = DescribeStoredLists(kPrinterName);
    EXPECT_TRUE(Shows(text, "   2 \"Report\"             1 entry\n       pages 3,5, type 0, tray 2, tab \"Results\"\n"))
        << text;
    EXPECT_TRUE(Shows(text, "-45.0 degrees")) << text;
}

TEST_F(StoredLists, WideNamesLineUpAndADamagedCountIsShownAsDamaged)
{
    EditStoredLists([](SETTINGS_STORE& store) {
        CopyText(&store.lpInterSheet->lpLists[2].Name, u"\u5831\u544A\u66F8");   // three full-width characters
        store.lpInterSheet->lpLists[3].PageListNum = -5;
        // One past the entries a list holds: a job takes the list as none, whatever its first entries say.
        store.lpInterSheet->lpLists[4].PageListNum = static_cast<SHORT>(kInterSheetEntryCapacity + 1);
        CopyText(&store.lpInterSheet->lpLists[4].lpEntries[0].Page, u"2");
    });

    const std::string text = DescribeStoredLists(kPrinterName);
    // Eight columns of name and quotes, twelve of padding: the count stands where the other lists' counts do.
    EXPECT_TRUE(Shows(text, "   3 \"\u5831\u544A\u66F8\"             0 entries\n")) << text;
    EXPECT_TRUE(Shows(text, "   4 \"Insert List 4\"      damaged (the stored count is -5)\n")) << text;
    EXPECT_FALSE(Shows(text, "-5 entries")) << text;
    EXPECT_TRUE(Shows(text, "   5 \"Insert List 5\"      damaged (the stored count is 129)\n   6 ")) << text;
    EXPECT_FALSE(Shows(text, "128 entries")) << text;
}

// A count whose entries are not all stored whole: a job reads the count as stored, finds an entry missing and
// prints no insert sheets of the list, so the listing shows it as damaged rather than with entries the store
// filled in.
TEST_F(StoredLists, AListWithEntriesMissingIsShownAsDamaged)
{
    struct Case {
        UINT list;
        SHORT count;      // stored
        SHORT kept;       // entries left stored
        const char* line;
    };
    const Case cases[] = {
        {6, 2, 1, "   6 \"Insert List 6\"      damaged (the stored count is 2, 1 entry stored whole)\n"},
        {7, 128, 1, "   7 \"Insert List 7\"      damaged (the stored count is 128, 1 entry stored whole)\n"},
        {8, 3, 0, "   8 \"Insert List 8\"      damaged (the stored count is 3, 0 entries stored whole)\n"},
        {9, 2, 2, "   9 \"Insert List 9\"      2 entries\n"},
    };
    EditStoredLists([&](SETTINGS_STORE& store) {
        for (const Case& c : cases) {
            INTERSHEET_LIST& list = store.lpInterSheet->lpLists[c.list - 1];
            list.PageListNum = c.count;
            for (SHORT i = 0; i < c.count; ++i)
                CopyText(&list.lpEntries[i].Page, u"2");
        }
    });
    for (const Case& c : cases) {
        WCHAR path[kRegPathChars] = {};
        const std::u16string key = u"InterSheetList" + std::u16string(1, static_cast<char16_t>(u'0' + c.list));
        ASSERT_TRUE(BuildPrinterRegPath(path, kRegPathChars, kPrinterName, u"InterSheet", key.c_str()));
        HKEY hKey = nullptr;
        ASSERT_EQ(RegOpenKeyExW(GetUserRegRoot(), path, 0, KEY_ALL_ACCESS, &hKey), ERROR_SUCCESS);
        for (SHORT i = c.kept; i < c.count; ++i) {
            const std::string digits = std::to_string(i);
            const std::u16string name = u"ISPageListData" + std::u16string(digits.begin(), digits.end());
            EXPECT_EQ(RegDeleteValueW(hKey, name.c_str()), ERROR_SUCCESS) << c.list;
        }
        RegCloseKey(hKey);
    }

    const std::string text = DescribeStoredLists(kPrinterName);
    for (const Case& c : cases)
        EXPECT_TRUE(Shows(text, c.line)) << "missing: " << c.line << "\nin:\n" << text;
    EXPECT_FALSE(Shows(text, "128 entries")) << text;
}
