// ui_state_store_test.cpp - the store of a working state: its printer's lists, the insert-sheet settings
// passed to a named list, and the user-defined sizes as the pages read them.
#include "settings/params/ui_state_store.h"

#include "settings/paper/custom_size_store.h"
#include "settings/paper/paper_queries.h"
#include "settings/params/custom_size_state.h"
#include "settings/params/typed_list_fields.h"
#include "settings/store/settings_store.h"
#include "support/paper_table_snapshot.h"
#include "ui_state_fixture.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Reads a parameter's working value (which 1) as a 2-byte word. A failed read is reported together
// with the id.
WORD Current(UI_STATE* pState, WORD wParamId)
{
    WORD value = 0;
    DWORD cb = sizeof value;
    EXPECT_EQ(GetParamValue(wParamId, &value, &cb, 2, nullptr, nullptr, nullptr, pState, 1), 0) << wParamId;
    return value;
}

}  // namespace

TEST_F(UiStateTest, IndexPaperSettingsPassBetweenStateAndList)
{
    // Fields 1 and 2 go to parameters 184 and 185. The last field, -2, reads back through
    // parameter 190 as the 16-bit word 0xFFFE.
    const INDEX_PAPER_SETTINGS settings = { 1033, 5, 34, 30, 10, -2 };
    SetIndexPaperSettings(m_state, &settings);
    EXPECT_EQ(Current(m_state, 184), 1033);
    EXPECT_EQ(Current(m_state, 185), 5);
    EXPECT_EQ(Current(m_state, 190), 0xFFFE);
    INDEX_PAPER_SETTINGS back;
    // The 0xAB filler makes any byte that GetIndexPaperSettings leaves unwritten show up in the
    // memcmp.
    std::memset(&back, 0xAB, sizeof back);
    GetIndexPaperSettings(m_state, &back);
    EXPECT_EQ(std::memcmp(&back, &settings, sizeof back), 0);
    // A null output or a null state must be ignored without a fault.
    GetIndexPaperSettings(m_state, nullptr);
    SetIndexPaperSettings(nullptr, &settings);
}

TEST_F(UiStateTest, ResetInsertSheetsTakesTheSelectedListForEditing)
{
    const WORD list = 4;
    // With list 4 selected through parameter 114, a reset sets 207 to 4, sets 208 to 0, and clears
    // the edit count.
    ASSERT_EQ(SetParamValue(114, &list, sizeof list, 2, m_state, 1), 0);
    m_state->InterSheetListData_PageListNum = 7;
    m_state->InsertEditCount = 3;
    ResetInsertSheetEntries(m_state);
    EXPECT_EQ(Current(m_state, 208), 0);
    EXPECT_EQ(Current(m_state, 207), 4);
    // Read into a local first, because EXPECT_EQ takes its arguments by reference.
    const WORD editCount = m_state->InsertEditCount;
    EXPECT_EQ(editCount, 0);
}

TEST_F(UiStateTest, SavedListsLoadIntoAnotherStateOfThePrinter)
{
    m_state->pStore->lpWatermark->WMarkListNum = 2;
    std::memcpy(m_state->pStore->lpWatermark->lpEntries[1].Text, u"Draft", sizeof u"Draft");
    // The store is saved through m_hPrinter, so a second state given the same handle loads the two
    // watermarks back, including entry 1's text.
    ASSERT_TRUE(SaveUiStateStore(m_state));

    UI_STATE* pOther = BuildTestUiState(m_cell);
    ASSERT_NE(pOther, nullptr);
    pOther->hPrinter = m_hPrinter;
    EXPECT_TRUE(LoadUiStateStore(pOther));
    EXPECT_EQ(pOther->pStore->lpWatermark->WMarkListNum, 2);
    EXPECT_EQ(FieldText(&pOther->pStore->lpWatermark->lpEntries[1].Text), u"Draft");
    FreeLaidOutUiState(pOther);
    // A null state makes the load fail instead of faulting.
    EXPECT_FALSE(LoadUiStateStore(nullptr));
}

TEST_F(UiStateTest, CustomSizesAreReadWithinTheirTenEntries)
{
    CUSTOM_SIZE_ENTRY* pSizes = m_state->pStore->lpCustomSizes;
    ASSERT_NE(pSizes, nullptr);
    pSizes[9].width = 8267;
    pSizes[9].length = 11693;
    pSizes[9].unit = 2;
    // All 17 characters are filled with no terminator, so the readers must stop at the field's end
    // themselves.
    for (WCHAR& c : pSizes[9].name)
        c = u'N';   // seventeen characters, no terminator
    EXPECT_EQ(GetCustomSizeValue(m_state, 9, u"User Defined Width", nullptr), 8267);
    EXPECT_EQ(GetCustomSizeValue(m_state, 9, u"User Defined Length", nullptr), 11693);
    // By name, the unit reads as 0 even though entry 9 holds 2. The unit is read through
    // GetCustomSizeUnit instead.
    EXPECT_EQ(GetCustomSizeValue(m_state, 9, u"User Defined Unit", nullptr), 0);
    // Index 10 is past the ten entries, so every reader gives 0.
    EXPECT_EQ(GetCustomSizeValue(m_state, 10, u"User Defined Width", nullptr), 0);
    EXPECT_EQ(GetCustomSizeValue(nullptr, 0, u"User Defined Width", nullptr), 0);
    EXPECT_EQ(GetCustomSizeUnit(m_state, 9), 2);
    EXPECT_EQ(GetCustomSizeUnit(m_state, 10), 0);

    WCHAR name[18];
    std::memset(name, 0xAB, sizeof name);
    // The reader reports 17 but writes only the first 16 characters plus a terminator, so name[16]
    // is 0 and name[17] keeps its filler.
    EXPECT_EQ(GetCustomSizeName(m_state, 9, name), 17u);
    EXPECT_EQ(std::u16string(name), std::u16string(16, u'N'));
    EXPECT_EQ(name[17], 0xABAB) << "nothing past the seventeen characters";
    EXPECT_EQ(GetCustomSizeName(m_state, 10, name), 0u);

    DWORD width = 0;
    DWORD cb = sizeof width;
    // Field 94 of entry 9, read with type 16, is the width; field 99 is refused with -1.
    EXPECT_EQ(AccessCustomSizeFieldTyped(94, 9, &width, &cb, 16, pSizes), 0);
    EXPECT_EQ(width, 8267u);
    EXPECT_EQ(AccessCustomSizeFieldTyped(99, 9, &width, &cb, 16, pSizes), -1);
}

TEST_F(UiStateTest, OnlyANetworkSheetSetUpByItsHostKeepsTheSizesAsStored)
{
    struct Case { const char16_t* name; DWORD hostFlag; BOOL local; };
    // Only the third case reads as not local: a name starting with "\\" together with host flag 1.
    // A plain name stays local even with the flag set.
    const Case cases[] = {
        { u"QN-804C",           1, TRUE  },
        { u"\\\\server\\QN-804C", 0, TRUE  },
        { u"\\\\server\\QN-804C", 1, FALSE },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "host flag " << c.hostFlag);
        WCHAR name[kPrinterNameChars] = {};
        // The name is built in a zeroed buffer of the full area size, so no tail of the previous
        // case's longer name is left behind.
        std::memcpy(name, c.name, std::char_traits<char16_t>::length(c.name) * sizeof(WCHAR));
        std::memcpy(m_state->PrinterNameArea, name, sizeof name);
        m_state->HostFlag = c.hostFlag;
        EXPECT_EQ(IsLocalPrinterSettings(m_state), c.local);
    }
}

// Saving a sheet's lists writes the sizes the user changed into the printer's data, unless the sheet belongs to
// a network printer set up by its host, which keeps them as stored.
TEST_F(UiStateTest, SavingWritesChangedSizesToThePrinterOnlyFromALocalSheet)
{
    struct Case { const char16_t* printer; DWORD hostFlag; DWORD width; bool written; };
    const Case cases[] = {
        { u"\\\\server\\QN-804C", 1, 5000, false },
        { u"QN-804C",             0, 6000, true  },
        { u"\\\\server\\QN-804C", 0, 7000, true  },
    };
    // The store is loaded from the printer first, so every entry starts out as stored and only
    // entry 2 changes.
    m_state->hPrinter = m_hPrinter;
    ASSERT_TRUE(LoadUiStateStore(m_state));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "width " << c.width);
        WCHAR name[kPrinterNameChars] = {};
        std::memcpy(name, c.printer, std::char_traits<char16_t>::length(c.printer) * sizeof(WCHAR));
        std::memcpy(m_state->PrinterNameArea, name, sizeof name);
        m_state->HostFlag = c.hostFlag;
        DWORD before = 0, length = 0;
        WCHAR stored[17] = {};
        // Size 3 in the printer's data corresponds to entry 2 of the state's list, which is the
        // entry each case changes.
        ASSERT_TRUE(GetCustomSize(m_hPrinter, nullptr, 3, &before, &length, stored, sizeof stored));

        m_state->pStore->lpCustomSizes[2].width = c.width;
        EXPECT_TRUE(SaveUiStateStore(m_state));
        DWORD width = 0;
        ASSERT_TRUE(GetCustomSize(m_hPrinter, nullptr, 3, &width, &length, stored, sizeof stored));
        // The first case stays at the stored width. The later cases find the width they wrote, so
        // each result shows that case's own write.
        EXPECT_EQ(width, c.written ? c.width : before);
    }
}

TEST_F(UiStateTest, PaperTableShowsTheStatesSizesInTheirUnits)
{
    const PaperTableSnapshot keep;   // the texts formatted here would stay for the tests after this one
    CUSTOM_SIZE_ENTRY* pSizes = m_state->pStore->lpCustomSizes;
    ASSERT_NE(pSizes, nullptr);
    const CUSTOM_SIZE_ENTRY sizes[] = {
        { 8267, 11693, 2, u"Poster" },
        { 8267, 11693, 1, u"Sheet" },
    };
    // Entry 0 becomes paper 513 and entry 9 becomes paper 256. The width 8267 is shown as 8.27
    // inches in unit 2 and as 210 mm in unit 1, which fits thousandths of an inch (8.267 × 25.4 ≈
    // 210).
    std::memcpy(&pSizes[0], &sizes[0], sizeof sizes[0]);
    std::memcpy(&pSizes[9], &sizes[1], sizeof sizes[1]);
    // The sizes must be loaded into the paper table before their texts are formatted.
    LoadCustomPaperSizes(m_state);
    FormatCustomPaperSizeTexts(m_state);
    EXPECT_EQ(std::u16string(GetPaperName(513)), u"Poster");
    EXPECT_EQ(std::u16string(GetPaperSizeText(513)), u"8.27x11.69inch");
    EXPECT_EQ(std::u16string(GetPaperName(256)), u"Sheet") << "size 10 is paper 256";
    EXPECT_EQ(std::u16string(GetPaperSizeText(256)), u"(210x297mm)");
}
