// watermark_entry_test.cpp - the watermark a job's devmode names, read from the user's stored list: the entries
// the list holds, and a damaged entry read back within its fields and ranges.
#include "support/printer_fixture.h"
#include "host/text.h"
#include "settings/store/list_schema.h"
#include "stored_watermarks.h"
#include "ui/docevent/watermark_entry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Each test starts from the default watermark list stored for kPrinterName and a zeroed private
// devmode that names that printer, so entries are looked up by index through the devmode alone.
class WatermarkEntry : public PrinterWorldTest {
protected:
    void SetUp() override
    {
        PrinterWorldTest::SetUp();
        // Without the base world's printer there is no store to write the default list into.
        if (HasFatalFailure())
            return;
        LIST_SCHEMA_SET schemas = {};
        ASSERT_TRUE(LoadListSchemas(&schemas));
        EXPECT_TRUE(WriteDefaultWatermarks(&schemas, kPrinterName));
        FreeListSchemas(&schemas);
        // Zeroing first leaves every devmode field other than the name and the index at zero.
        std::memset(&m_private, 0, sizeof m_private);
        // Copying at most CCHDEVICENAME - 1 characters keeps the last slot's zero from the memset,
        // so the name always ends in a terminator.
        std::u16string(kPrinterName).copy(m_private.dmPublicCopy.dmDeviceName, CCHDEVICENAME - 1);
    }


    // The index travels inside the devmode, so GetWatermarkEntry sees it exactly as a job would
    // hand it over.
    BOOL Get(BYTE index, WATERMARK_COPY* copy)
    {
        m_private.WatermarkIndex = index;
        return GetWatermarkEntry(&m_private, copy);
    }

    PRIVATE_DEVMODE m_private;
};

TEST_F(WatermarkEntry, OnlyTheEntriesOfTheStoredCountAreDrawnAndEntryZeroIsNone)
{
    WATERMARK_COPY copy = {};
    copy.Size = 1234;   // untouched where nothing is read
    // Indexes 0, 16 and 255 each fail, and the Size check after them shows that none of the
    // failures wrote into the copy.
    EXPECT_FALSE(Get(0, &copy));
    EXPECT_FALSE(Get(16, &copy)) << "the defaults are entries 0 to 15";
    EXPECT_FALSE(Get(255, &copy));
    EXPECT_EQ(copy.Size, 1234u);
    // Entry 15 is the last of the sixteen defaults.
    ASSERT_TRUE(Get(15, &copy));
    EXPECT_EQ(host::ToUtf8(copy.Text), "TOP SECRET");
    EXPECT_EQ(host::ToUtf8(copy.Face), "ＭＳ Ｐゴシック");
    EXPECT_EQ(copy.Size, 72u);
    EXPECT_EQ(copy.Density, 126);
}

TEST_F(WatermarkEntry, ADamagedEntryIsReadWithinItsFieldsAndRanges)
{
    // 33 characters is one more than the 32 the text field keeps.
    const std::u16string full(33, u'W');           // fills the text field without a terminator
    StoreWatermarkValue(kPrinterName, 1, u"Watermark String", REG_SZ, full.data(),
                        static_cast<DWORD>(full.size() * sizeof(WCHAR)));
    const std::u16string face(32, u'F');           // fills what the face field takes from the registry
    StoreWatermarkValue(kPrinterName, 1, u"Watermark Font", REG_SZ, face.data(),
                        static_cast<DWORD>(face.size() * sizeof(WCHAR)));
    // 0xFFFFFFFF is the largest DWORD, and 0x80000000 as a LONG is the most negative angle; each
    // must come back at the nearest end of its range, and a density of 1000 at 255.
    StoreWatermarkNumber(kPrinterName, 1, u"Watermark Size", 0xFFFFFFFF);
    StoreWatermarkNumber(kPrinterName, 1, u"Watermark Angle", 0x80000000);
    StoreWatermarkNumber(kPrinterName, 1, u"Watermark Color(Thickness)", 1000);
    WATERMARK_COPY copy = {};
    ASSERT_TRUE(Get(1, &copy));
    EXPECT_EQ(std::u16string(copy.Text), std::u16string(32, u'W')) << "cut to 32 characters and terminated";
    // Index kWatermarkTextChars is the slot just past 32 characters, which must hold a terminator
    // even when the stored string filled the field.
    EXPECT_EQ(copy.Text[kWatermarkTextChars], u'\0');
    EXPECT_EQ(copy.Face[kWatermarkTextChars], u'\0');
    EXPECT_EQ(copy.Size, kWatermarkMaxSize);
    EXPECT_EQ(copy.Angle, kWatermarkMinAngle);
    EXPECT_EQ(copy.Density, 255);
}

TEST(WatermarkEntryCopy, NumbersAreHeldToTheirRangesAndTheCountToTheBlock)
{
    struct Case { DWORD size; LONG angle; DWORD density; DWORD sizeRead; LONG angleRead; BYTE densityRead; };
    // The rows pin the ranges at their edges: size 0 to 400, angle -900 to 900, density 0 to 255,
    // with 401, 901, -901 and 256 each pulled back by one.
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0},                      // size 0 stays: it draws nothing
        {400, 900, 255, 400, 900, 255},
        {401, 901, 256, 400, 900, 255},
        {5, -901, 126, 5, -900, 126},            // a small size is drawn as it is
    };
    for (const Case& c : cases) {
        WATERMARK_ENTRY entry = {};
        entry.Size = c.size;
        entry.Angle = c.angle;
        entry.Density = c.density;
        WATERMARK_COPY copy = {};
        CopyWatermarkFields(&entry, &copy);
        EXPECT_EQ(copy.Size, c.sizeRead) << c.size;
        EXPECT_EQ(copy.Angle, c.angleRead) << c.angle;
        EXPECT_EQ(copy.Density, c.densityRead) << c.density;
    }
    WATERMARK_ENTRY entries[kWatermarkCapacity] = {};
    WATERMARK_LIST list = {};
    list.lpEntries = entries;
    // A stored count of zero or below is still read as one entry, and 200 is held to 51.
    for (const auto& [stored, usable] : std::vector<std::pair<SHORT, UINT>>{{16, 16}, {1, 1}, {0, 1}, {-5, 1},
                                                                             {51, 51}, {200, 51}}) {
        list.WMarkListNum = stored;
        EXPECT_EQ(UsableWatermarkCount(&list), usable) << stored;
    }
    // A missing list has no usable entries.
    EXPECT_EQ(UsableWatermarkCount(nullptr), 0u);
}

} // namespace
