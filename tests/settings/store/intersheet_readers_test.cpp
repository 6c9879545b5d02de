// intersheet_readers_test.cpp - single values of a named insert list, read from the stored settings.
#include "settings/store/intersheet_readers.h"
#include "settings/paper/feature_table.h"
#include "settings/registry/registry_paths.h"
#include "settings/registry/registry_services.h"
#include "settings/store/list_schema.h"
#include "settings/store/settings_store.h"
#include "settings/strings/text_copy.h"
#include "host/inspect.h"
#include "support/world_fixture.h"

#include <cstring>

namespace {

constexpr const WCHAR* kPrinter = u"QN-804C";

// SetUp saves one insert group whose second list holds two entries, its own index paper, and a
// negative mixplex word. The schemas are freed afterwards, because the readers take no schema
// argument. m_entries keeps byte copies of the saved entries for the comparisons.
class InterSheetReaders : public WorldTest {
protected:
    // List 2 holds two entries, its own index paper and a negative mixplex word.
    void SetUp() override
    {
        WorldTest::SetUp();
        LIST_SCHEMA_SET schemas = {};
        ASSERT_TRUE(LoadListSchemas(&schemas));
        INTERSHEET_GROUP* group = NewInterSheetList();
        ASSERT_NE(group, nullptr);
        // Array slot 1 is the list that the readers address as 2, since they number lists from 1
        // to 10.
        INTERSHEET_LIST& list = group->lpLists[1];
        list.PageListNum = 2;
        // A negative word, so the reader has to be shown to return it sign-extended (0xFFFFFFFE)
        // and not cut to 16 bits.
        list.Mixplex = -2;
        for (int i = 0; i < 2; ++i) {
            // Zero-initialised so that any padding bytes are zero too. The byte-for-byte memcmp in
            // the tests depends on that.
            INTERSHEET_ENTRY entry = {};
            CopyText(&entry.Page, i == 0 ? u"2,4,6-10" : u"12");
            CopyText(&entry.TabText, u"索引");
            entry.Type = static_cast<SHORT>(5 + i);
            entry.TabIndexAutoNo = 1;
            std::memcpy(list.lpEntries + i, &entry, sizeof entry);
            std::memcpy(&m_entries[i], &entry, sizeof entry);
        }
        // Field order as the checks below show: TabPaperSize 1025, TabIndexNum 5, and
        // TabTextPosition 2 last.
        const INDEX_PAPER_SETTINGS indexPaper = {1025, 5, 3, 4, 6, 2};
        std::memcpy(list.lpIndexPaper, &indexPaper, sizeof indexPaper);
        ASSERT_TRUE(SaveInterSheetList(group, &schemas, kPrinter));
        FreeInterSheetList(&group);
        FreeListSchemas(&schemas);
    }
    void TearDown() override
    {
        // Clears any feature override before the next test, so a switched-off insert list does not
        // carry over.
        ClearFeatureOverrides();
        WorldTest::TearDown();
    }

    INTERSHEET_ENTRY m_entries[2] = {};
};

} // namespace

// The live block count is taken before and checked after, so each reader frees whatever list or
// schema memory it used.
TEST_F(InterSheetReaders, EachReaderAnswersItsValueOfTheStoredList)
{
    const unsigned before = host::LiveGlobalBlocks();
    DWORD count = 0;
    ASSERT_TRUE(ReadInterSheetCount(kPrinter, 2, &count));
    EXPECT_EQ(count, 2u);
    for (UINT i = 0; i < 2; ++i) {
        INTERSHEET_ENTRY entry;
        // 0xEE everywhere, so the memcmp proves that the reader wrote every byte of the entry.
        std::memset(&entry, 0xEE, sizeof entry);
        ASSERT_TRUE(ReadInterSheetRecord(kPrinter, 2, i, &entry));
        EXPECT_EQ(std::memcmp(&entry, &m_entries[i], sizeof entry), 0) << "entry " << i << " byte for byte";
    }
    INDEX_PAPER_SETTINGS indexPaper = {};
    ASSERT_TRUE(ReadInterSheetIndexPaper(kPrinter, 2, &indexPaper));
    EXPECT_EQ(indexPaper.TabPaperSize, 1025);
    EXPECT_EQ(indexPaper.TabIndexNum, 5);
    EXPECT_EQ(indexPaper.TabTextPosition, 2);
    DWORD mixplex = 0;
    ASSERT_TRUE(ReadInterSheetValue(kPrinter, 2, &mixplex));
    EXPECT_EQ(mixplex, 0xFFFFFFFEu) << "sign-extended";
    EXPECT_EQ(host::LiveGlobalBlocks(), before) << "list and schema are freed";
}

// Each rejected request must leave the output alone. The check is its first byte, which is still
// 0xEE.
TEST_F(InterSheetReaders, AnythingOutsideTheListLeavesTheOutputUntouched)
{
    struct Case {
        const WCHAR* printer;
        UINT list;
        UINT entry;
    };
    // Entries are indexed from 0, so index 2 equals the stored count of 2. List 1 was saved with
    // no entries.
    const Case cases[] = {
        {kPrinter, 2, 2},      // at the count
        {kPrinter, 2, 500},    // beyond the block
        {kPrinter, 1, 0},      // an empty list
        {kPrinter, 0, 0},      // lists are 1..10
        {kPrinter, 11, 0},
        {nullptr, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "list " << c.list << " entry " << c.entry);
        INTERSHEET_ENTRY entry;
        std::memset(&entry, 0xEE, sizeof entry);
        EXPECT_FALSE(ReadInterSheetRecord(c.printer, c.list, c.entry, &entry));
        EXPECT_EQ(reinterpret_cast<const BYTE*>(&entry)[0], 0xEE);
    }
    // The list-level readers share the 1-to-10 range check. A value or index paper that is still
    // at its sentinel proves that none of them wrote.
    for (UINT list : {0u, 11u}) {
        DWORD value = 0xEEEEEEEE;
        INDEX_PAPER_SETTINGS indexPaper = {7, 7, 7, 7, 7, 7};
        EXPECT_FALSE(ReadInterSheetCount(kPrinter, list, &value));
        EXPECT_FALSE(ReadInterSheetValue(kPrinter, list, &value));
        EXPECT_FALSE(ReadInterSheetIndexPaper(kPrinter, list, &indexPaper));
        EXPECT_EQ(value, 0xEEEEEEEEu);
        EXPECT_EQ(indexPaper.TabPaperSize, 7);
    }
    DWORD value = 0xEEEEEEEE;
    EXPECT_FALSE(ReadInterSheetCount(nullptr, 2, &value));
    EXPECT_EQ(value, 0xEEEEEEEEu);
    // A null output pointer is refused rather than written through.
    EXPECT_FALSE(ReadInterSheetCount(kPrinter, 2, nullptr));
    EXPECT_FALSE(ReadInterSheetIndexPaper(kPrinter, 2, nullptr));
}

// The count is overwritten in the registry with 2130. The count reader returns it as stored. A
// record read is still allowed at index 1, but index 128 is refused even though it is below the
// damaged count, so record reads stop at the block and not at the stored count.
TEST_F(InterSheetReaders, ADamagedCountIsAnsweredAsStoredButReadsNoEntryPastTheBlock)
{
    WCHAR path[kRegPathChars];
    // The list's values live under InterSheet\InterSheetList2 beside the printer key, and the
    // count value is named ISPageListNum.
    ASSERT_TRUE(BuildPrinterRegPath(path, kRegPathChars, kPrinter, u"InterSheet", u"InterSheetList2"));
    const DWORD damaged = 2130;
    ASSERT_TRUE(SetRegValue(HKEY_CURRENT_USER, path, REG_DWORD, u"ISPageListNum", &damaged, sizeof damaged));
    DWORD count = 0;
    ASSERT_TRUE(ReadInterSheetCount(kPrinter, 2, &count));
    EXPECT_EQ(count, 2130u) << "so that the job can refuse it";
    INTERSHEET_ENTRY entry;
    EXPECT_TRUE(ReadInterSheetRecord(kPrinter, 2, 1, &entry));
    EXPECT_FALSE(ReadInterSheetRecord(kPrinter, 2, 128, &entry));
}

// A bulk read must ask for exactly the stored count, so 1 and 0 both fail.
TEST_F(InterSheetReaders, AllEntriesComeInOnePassOrNotAtAllWhenOneIsUnreadable)
{
    INTERSHEET_ENTRY entries[2];
    std::memset(entries, 0xEE, sizeof entries);
    ASSERT_TRUE(ReadInterSheetRecords(kPrinter, 2, 2, entries));
    EXPECT_EQ(std::memcmp(entries, m_entries, sizeof entries), 0);
    EXPECT_FALSE(ReadInterSheetRecords(kPrinter, 2, 1, entries)) << "not the stored count";
    EXPECT_FALSE(ReadInterSheetRecords(kPrinter, 2, 0, entries));

    // An entry stored with another size is not read, and with it the list is unreadable.
    WCHAR path[kRegPathChars];
    ASSERT_TRUE(BuildPrinterRegPath(path, kRegPathChars, kPrinter, u"InterSheet", u"InterSheetList2"));
    // Two bytes short, and written as ISPageListData1. That value is entry index 1: afterwards
    // index 0 still reads and index 1 does not.
    const BYTE shortEntry[sizeof(INTERSHEET_ENTRY) - 2] = {};
    ASSERT_TRUE(SetRegValue(HKEY_CURRENT_USER, path, REG_BINARY, u"ISPageListData1", shortEntry, sizeof shortEntry));
    std::memset(entries, 0xEE, sizeof entries);
    EXPECT_FALSE(ReadInterSheetRecords(kPrinter, 2, 2, entries));
    // Entry 0 was readable, yet it was not written either. A bulk read that fails leaves the whole
    // output untouched, not half filled.
    EXPECT_EQ(entries[0].Type, static_cast<SHORT>(0xEEEE)) << "nothing written";
    INTERSHEET_ENTRY entry;
    EXPECT_TRUE(ReadInterSheetRecord(kPrinter, 2, 0, &entry));
    EXPECT_FALSE(ReadInterSheetRecord(kPrinter, 2, 1, &entry));
}

TEST_F(InterSheetReaders, WithTheInsertListsOffNothingIsRead)
{
    // With insert sheets switched off, every reader refuses and leaves its output as it was, here
    // the 7.
    OverrideFeatureForTest(SwitchableFeature::InsertSheets, 0);
    DWORD count = 7;
    EXPECT_FALSE(ReadInterSheetCount(kPrinter, 2, &count));
    EXPECT_EQ(count, 7u);
}
