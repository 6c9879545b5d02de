// settings_file_test.cpp - saved-settings files: what is written, what reads back, what a damaged or hostile
// file does to a state, and that a state without a list group neither writes nor reads one whole.
#include "settings/params/settings_file.h"

#include "host/inspect.h"
#include "host/world.h"
#include "settings/paper/feature_query.h"
#include "settings/paper/feature_table.h"
#include "settings/params/default_face.h"
#include "settings/params/settings_file_image.h"
#include "settings/params/settings_item.h"
#include "settings/params/ui_state_pack.h"
#include "settings/params/ui_state_store.h"
#include "settings/store/settings_store.h"
#include "host/faults.h"
#include "ui_state_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Windows-style path used by every test; FileBytes and PutFile pass it through
// host::MapWindowsPath, and SetUp creates its directory on the host.
constexpr const WCHAR* kFile = u"C:\\settings\\saved.zsf";

// Copies cb raw bytes, zero bytes included, so that records and padding can be compared byte for
// byte as strings.
std::string Bytes(const void* p, std::size_t cb)
{
    return std::string(static_cast<const char*>(p), cb);
}

// Reads the whole file in binary mode, so the CR LF pairs and any other bytes stay exactly as
// written for comparison with a golden file or a searched key line.
std::string ReadHostFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Creates the parent directories first, then writes in binary mode, so that embedded NULs and bare
// LF bytes reach the file unchanged (the "binary" and "LF only" cases rely on this).
void WriteHostFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// The bytes of every walked item of a state, by key row, section number and key index.
struct ItemBytes {
    // Index into pKeyRows of the item, used to print the key name when two states differ.
    WORD keyRow;
    std::string bytes;
    bool operator==(const ItemBytes&) const = default;
};

// Skips section rows (empty key name), keys whose function is disabled, items GetSettingsItemField
// cannot resolve and fields of type 64. Two states built from the same tables walk the same rows
// in the same order, so results can be compared index by index.
std::vector<ItemBytes> WalkedItems(UI_STATE* pState)
{
    std::vector<ItemBytes> items;
    for (WORD i = 0; i < pState->wKeyCount; ++i) {
        const SETTINGS_KEY_ROW key = pState->pKeyRows[i].key;
        if (key.szKey[0] == u'\0' || IsFunctionEnabled(key.wFunction) == 0)
            continue;
        SETTINGS_ITEM_FIELD field = {};
        if (!GetSettingsItemField(pState, i, 1, key.wFirst, &field) || field.wType == 64)
            continue;
        items.push_back({ i, std::string(reinterpret_cast<char*>(field.pAddress), field.cbField) });
    }
    return items;
}

}  // namespace

// Fixture on top of UiStateTest, which supplies m_state, m_cell and m_hPrinter; each test starts
// from a state whose packed defaults are in place.
class SettingsFileTest : public UiStateTest {
protected:
    void SetUp() override
    {
        UiStateTest::SetUp();
        // A fatal failure in the base SetUp leaves m_state unusable, so nothing more is prepared.
        if (HasFatalFailure())
            return;
        PrepareDefaults(m_state);
        std::filesystem::create_directories(host::MapWindowsPath(u"C:\\settings"));
    }

    // Fills the test defaults, then stores packed images of the UI state and of the settings store
    // on the state itself. Every state the tests build goes through this before it is written,
    // read or copied.
    void PrepareDefaults(UI_STATE* pState)
    {
        FillTestDefaults(pState, m_cell);
        BYTE* pPacked = PackUiState(pState);
        pState->pPackedUiDefaults = pPacked;
        ASSERT_NE(pPacked, nullptr);
        BYTE* pPackedLists = PackSettingsStore(pState->pStore, &pState->schemas);
        pState->pPackedListDefaults = pPackedLists;
        ASSERT_NE(pPackedLists, nullptr);
    }

    // Gives every parameter a value other than its default that the check after a read keeps.
    void SetNonDefaultValues(UI_STATE* pState)
    {
        // GetParamValue with no buffer, a zero buffer size and mode 0 returns the address, size
        // and type of the parameter's field; a parameter without a bind function or one whose
        // lookup fails is left at its default.
        for (WORD i = 0; i < pState->wParamCount; ++i) {
            const UIPARAM_RUN_ROW row = pState->pParamRows[i];
            if (row.pfnBind == nullptr)
                continue;
            void* pField = nullptr;
            DWORD cbField = 0, cbBuffer = 0;
            WORD wType = 0;
            if (GetParamValue(row.wParamId, nullptr, &cbBuffer, 0, &pField, &cbField, &wType, pState, 1) != 0)
                continue;
            // Feature-backed parameters go through SetParamValue with an option other than the
            // default, so the value is one that the check after a read accepts.
            if (row.wFeature != kNoFeature && IsFeatureBackedKind(row.dwKind)) {
                const WORD value = OtherOption(row);
                SetParamValue(row.wParamId, &value, sizeof value, 2, pState, 1);
            } else if (wType == 128) {
                const std::u16string text = u"T" + std::u16string(1, static_cast<char16_t>(u'a' + row.wParamId % 26));
                std::memset(pField, 0, cbField);
                std::memcpy(pField, text.data(), std::min<std::size_t>(text.size(), cbField / 2 - 1) * 2);
            } else if (wType != 64) {
                const PARAM_DEFAULT_ROW* defaults = FindParamDefault(row.wParamId);
                const BYTE value = defaults != nullptr && HasParamRange(*defaults) ? static_cast<BYTE>(defaults->lMaximum)
                                                                                   : static_cast<BYTE>(0x61);
                std::memset(pField, 0, cbField);
                std::memcpy(pField, &value, 1);
            }
        }
    }

    // An option of the parameter's feature other than its default (a range's other end).
    WORD OtherOption(const UIPARAM_RUN_ROW& row)
    {
        // The default is the fallback. For a range the maximum is returned unless it equals the
        // default, in which case the minimum is returned. For a list the options are scanned from
        // last to first and the first one that differs from the default is taken; a feature whose
        // options all equal the default gives back the default.
        const LONG fallback = GetFeatureDefault(m_cell, row.wFeature);
        if (row.dwKind == PK_RANGE) {
            const LONG maximum = QueryFeature(m_cell, row.wFeature, FeatureQuery::Maximum, nullptr, 0, 0);
            const LONG minimum = QueryFeature(m_cell, row.wFeature, FeatureQuery::Minimum, nullptr, 0, 0);
            return static_cast<WORD>(maximum != fallback ? maximum : minimum);
        }
        const LONG count = QueryFeature(m_cell, row.wFeature, FeatureQuery::OptionCount, nullptr, 0, 0);
        for (LONG i = count - 1; i >= 0; --i) {
            const LONG value = QueryFeature(m_cell, row.wFeature, FeatureQuery::OptionValue, nullptr, static_cast<WORD>(i), 0);
            if (value != fallback)
                return static_cast<WORD>(value);
        }
        return static_cast<WORD>(fallback);
    }

    // Both helpers go through the same path mapping as the code under test, so they see the very
    // file it opens.
    std::string FileBytes() { return ReadHostFile(host::MapWindowsPath(kFile)); }
    void PutFile(const std::string& bytes) { WriteHostFile(host::MapWindowsPath(kFile), bytes); }
};

TEST_F(SettingsFileTest, WritesAndReadsBackEveryWalkedParameter)
{
    // Requiring more than 150 walked items keeps the test from passing on a table that walks
    // almost nothing.
    SetNonDefaultValues(m_state);
    const std::vector<ItemBytes> written = WalkedItems(m_state);
    ASSERT_GT(written.size(), 150u);
    ASSERT_TRUE(WriteSettingsFile(m_state, kFile, 0));

    // A second, freshly built state receives the file. Its own values are captured before the read
    // so the count below can show that the file, not the defaults, supplied the results.
    UI_STATE* pRead = BuildTestUiState(m_cell);
    ASSERT_NE(pRead, nullptr);
    PrepareDefaults(pRead);
    const std::vector<ItemBytes> defaults = WalkedItems(pRead);
    EXPECT_TRUE(ReadSettingsFile(pRead, kFile, 0));
    const std::vector<ItemBytes> read = WalkedItems(pRead);
    // Equal counts make the index-wise comparison below line up item for item.
    ASSERT_EQ(read.size(), written.size());
    std::size_t changed = 0;
    for (std::size_t i = 0; i < read.size(); ++i) {
        const SETTINGS_KEY_ROW key = m_state->pKeyRows[read[i].keyRow].key;
        // Prints the first 20 code units of the key name, each narrowed to a char; c_str stops the
        // text at the first NUL.
        EXPECT_EQ(read[i], written[i]) << "key " << std::string(key.szKey, key.szKey + 20).c_str();
        changed += written[i] != defaults[i];
    }
    EXPECT_GT(changed, 140u) << "the values written are not the defaults";
    FreeLaidOutUiState(pRead);
}

TEST_F(SettingsFileTest, DefaultFileIsTheReviewedGolden)
{
    // The printer's lists as a first sheet finds them: seeded with their defaults, then loaded.
    ASSERT_TRUE(WriteDefaultSettingsStore(&m_state->schemas, u"QN-804C", nullptr));
    // The store is loaded with the fixture's printer handle on the state, after the defaults above
    // have been written for the named printer.
    m_state->hPrinter = m_hPrinter;
    ASSERT_TRUE(LoadUiStateStore(m_state));
    ASSERT_TRUE(SaveLibrarySettings(m_state, kFile));
    // The expected file lives in the source tree under QN_TESTS_SOURCE_DIR and is compared byte
    // for byte. The failure message prints the whole written file so that a changed golden can be
    // read.
    const std::filesystem::path golden = std::filesystem::path(QN_TESTS_SOURCE_DIR) / "settings/params/default_settings.zsf";
    const std::string bytes = FileBytes();
    EXPECT_EQ(bytes, ReadHostFile(golden)) << "written:\n" << bytes;
}

namespace {

// Parameter ids and recall-group numbers used by the tests below. The overlay index is a one-byte
// field, which is why SetWorkingWord treats it apart and the tests read bOverlayIndex directly.
constexpr WORD kCopies = 1;
constexpr WORD kTabTextFontName = 138;
constexpr WORD kInsertCurrentList = 207;
constexpr WORD kInsertEntryCount = 208;
constexpr WORD kOverlayIndex = 212;
constexpr WORD kWatermarkRecallGroup = 4;
constexpr WORD kFaxCoverRecallGroup = 6;

// Section header that opens the UI parameter keys, with its CR LF; most hostile cases start with
// it.
const std::string kUiSection = "[QN_SETTING LIBRARY UIPARAM]\r\n";

// Reads a parameter as a 16-bit value through mode 4. EXPECT rather than ASSERT lets a failed read
// report the id and return 0 without stopping the test.
SHORT WorkingWord(UI_STATE* pState, WORD wParamId)
{
    SHORT value = 0;
    DWORD cb = sizeof value;
    EXPECT_EQ(GetParamValue(wParamId, &value, &cb, 4, nullptr, nullptr, nullptr, pState, 1), 0) << wParamId;
    return value;
}

// The overlay index is written as one byte through mode 1, so a value such as 200 arrives as a
// BYTE. Every other parameter is written as a SHORT through mode 4.
void SetWorkingWord(UI_STATE* pState, WORD wParamId, SHORT value)
{
    if (wParamId == kOverlayIndex) {
        const BYTE byte = static_cast<BYTE>(value);
        ASSERT_EQ(SetParamValue(wParamId, &byte, 1, 1, pState, 1), 0);
        return;
    }
    ASSERT_EQ(SetParamValue(wParamId, &value, sizeof value, 4, pState, 1), 0) << wParamId;
}

}  // namespace

TEST_F(SettingsFileTest, AHostileFileGivesDefaultsOrLeavesValuesAsTheyWere)
{
    // Before each read: Copies 5, current list 4, overlay index 9, face "Keep". Defaults: 1, 1, 0 and the
    // default face. Expected after the read, "-" standing for the default face.
    const std::string longLine(20000, 'x');
    const std::string longValue(1100, '7');
    struct Case {
        const char* what;
        std::string bytes;
        BOOL result;
        SHORT copies, list, overlay;
        std::u16string face;
    };
    // A key the file does not supply gets its default. A number with stray characters ("12a", "-")
    // or one too large for the field leaves the value it had, while "error" and empty values give
    // the default or empty text. Lines that end in a bare LF or have no CR LF are not read, and a
    // later section ends the UI keys.
    const Case cases[] = {
        { "binary", std::string("\0\x01\xff[\0\r\n\x80\x81", 10), TRUE, 1, 1, 0, u"-" },
        { "LF only", "[QN_SETTING LIBRARY UIPARAM]\nCopies=3\nbOverlayIndex=4\n", TRUE, 1, 1, 0, u"-" },
        { "no CR at the end", kUiSection + "bOverlayIndex=7\r\nCopies=3", TRUE, 1, 1, 7, u"-" },
        { "section line last", "[QN_SETTING LIBRARY UIPARAM]\r\n", TRUE, 1, 1, 0, u"-" },
        { "overlong lines", longLine + "\r\n" + kUiSection + longLine + "\r\nCopies=" + longValue + "\r\n"
                                + "InterSheetListData_nCurrent=3\r\n", TRUE, 1, 3, 0, u"-" },
        { "letters in numbers", kUiSection + "Copies=12a\r\nbOverlayIndex=-\r\nInterSheetListData_nCurrent=+2\r\n",
          TRUE, 5, 2, 9, u"-" },
        { "absurd numbers", kUiSection + "Copies=99999999999\r\nInterSheetListData_nCurrent=65536\r\n",
          TRUE, 5, 1, 0, u"-" },
        { "text longer than its field", kUiSection + "TabTextFontName=" + std::string(40, 'F') + "\r\n",
          TRUE, 1, 1, 0, std::u16string(31, u'F') },
        { "error and empty values", kUiSection + "Copies=error\r\nbOverlayIndex=\r\nTabTextFontName=\r\n",
          TRUE, 1, 1, 0, u"" },
        { "a later section ends the keys", kUiSection + "[Other]\r\nCopies=3\r\n", TRUE, 1, 1, 0, u"-" },
    };
    const std::u16string defaultFace = kDefaultFaceName;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PutFile(c.bytes);
        // Every case starts from the same non-default values, so the expected column shows whether
        // each key was read, defaulted or left untouched.
        SetWorkingWord(m_state, kCopies, 5);
        SetWorkingWord(m_state, kInsertCurrentList, 4);
        SetWorkingWord(m_state, kOverlayIndex, 9);
        std::memset(m_state->TabTextFontName, 0, sizeof m_state->TabTextFontName);
        // Eight bytes is four UTF-16 units; the field was zeroed first, so "Keep" is terminated.
        std::memcpy(m_state->TabTextFontName, u"Keep", 8);
        // The count of live global blocks must be the same after the read, whatever path the read
        // takes on this case's bytes.
        const unsigned blocksBefore = host::LiveGlobalBlocks();
        EXPECT_EQ(ReadSettingsFile(m_state, kFile, 0), c.result);
        EXPECT_EQ(host::LiveGlobalBlocks(), blocksBefore) << "the file image is freed";
        EXPECT_EQ(WorkingWord(m_state, kCopies), c.copies);
        EXPECT_EQ(WorkingWord(m_state, kInsertCurrentList), c.list);
        EXPECT_EQ(m_state->bOverlayIndex, c.overlay);
        // "-" in the table stands for kDefaultFaceName, whose value is known only at run time.
        EXPECT_EQ(FieldText(&m_state->TabTextFontName), c.face == u"-" ? defaultFace : c.face);
    }
}

TEST_F(SettingsFileTest, AnEmptyOrMissingFileLeavesTheStateAlone)
{
    // An empty file, a missing file and a null path all fail the read and leave Copies at 5; a
    // null state fails the write.
    SetWorkingWord(m_state, kCopies, 5);
    PutFile("");
    EXPECT_FALSE(ReadSettingsFile(m_state, kFile, 0));
    EXPECT_FALSE(ReadSettingsFile(m_state, u"C:\\settings\\none.zsf", 0));
    EXPECT_EQ(WorkingWord(m_state, kCopies), 5);
    EXPECT_FALSE(ReadSettingsFile(m_state, nullptr, 0));
    EXPECT_FALSE(WriteSettingsFile(nullptr, kFile, 0));
}

TEST_F(SettingsFileTest, CheckAfterReadPutsValuesBackInBounds)
{
    // Each case stores a value, runs the check and expects the value kept. Copies falls back to
    // its feature default below the range. Parameter 2 falls back to its own default when the
    // value is not one of its options. The current list must lie in 1..10, the entry count in
    // 0..128 and the overlay index must not be 200; anything outside gives 1, 0 and 0.
    struct Case { WORD id; SHORT stored; SHORT kept; };
    const SHORT copiesDefault = static_cast<SHORT>(GetFeatureDefault(m_cell, 2));
    const SHORT orientationDefault = static_cast<SHORT>(GetFeatureDefault(m_cell, 3));
    const SHORT copiesMax = static_cast<SHORT>(QueryFeature(m_cell, 2, FeatureQuery::Maximum, nullptr, 0, 0));
    const Case cases[] = {
        { kCopies,              0,            copiesDefault      },   // below the range
        { kCopies,              copiesMax,    copiesMax          },
        { 2,                    99,           orientationDefault },   // not an option of the list
        { 2,                    2,            2                  },
        { kInsertCurrentList,   0,            1                  },
        { kInsertCurrentList,   11,           1                  },
        { kInsertCurrentList,   10,           10                 },
        { kInsertEntryCount,    128,          128                },   // a full list stays full
        { kInsertEntryCount,    129,          0                  },
        { kInsertEntryCount,    -1,           0                  },
        { kOverlayIndex,        200,          0                  },
        { kOverlayIndex,        99,           99                 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "parameter " << c.id << " holding " << c.stored);
        SetWorkingWord(m_state, c.id, c.stored);
        EXPECT_TRUE(ValidateReadSettings(m_state, 0));
        // The overlay index is read from its one-byte field, every other parameter through
        // WorkingWord.
        EXPECT_EQ(c.id == kOverlayIndex ? m_state->bOverlayIndex : WorkingWord(m_state, c.id), c.kept);
    }
}

TEST_F(SettingsFileTest, ARecallGroupReadsAndChecksOnlyItsOwnKeys)
{
    // Copies belongs to recall group 2 and is read as 3. bOverlayIndex is in the file too, but it
    // stays at 200: it is neither read nor checked, so the check would otherwise have reset it to
    // 0.
    PutFile(kUiSection + "Copies=3\r\nbOverlayIndex=4\r\n");
    SetWorkingWord(m_state, kOverlayIndex, 200);   // out of range, but not in the group recalled
    EXPECT_TRUE(ReadSettingsFile(m_state, kFile, 2));
    EXPECT_EQ(WorkingWord(m_state, kCopies), 3);
    EXPECT_EQ(m_state->bOverlayIndex, 200);
}

TEST_F(SettingsFileTest, CopiesOneRecallGroupBetweenStates)
{
    UI_STATE* pSource = BuildTestUiState(m_cell);
    ASSERT_NE(pSource, nullptr);
    PrepareDefaults(pSource);
    SetNonDefaultValues(pSource);
    SetWorkingWord(pSource, kCopies, 7);
    // The copy comes from another state rather than from a file; only keys of group 2 move, so
    // m_state's overlay index keeps its default of 0 although the source holds a non-default one.
    EXPECT_TRUE(ReadSettingsFileGroup(m_state, pSource, 2));
    EXPECT_EQ(WorkingWord(m_state, kCopies), 7);
    EXPECT_EQ(WorkingWord(m_state, 2), WorkingWord(pSource, 2)) << "lpOrientation is in the group";
    EXPECT_EQ(m_state->bOverlayIndex, 0) << "bOverlayIndex is not";
    FreeLaidOutUiState(pSource);
}

namespace {

// Copies at most N - 1 characters into a zeroed buffer and then the whole buffer into the field,
// so the text is terminated and the rest of the field is zero. ListBytes compares whole fields, so
// leftovers would show as differences. With N = 32, a 40-character text keeps 31.
template <std::size_t N>
void PutText(WCHAR (*field)[N], const std::u16string& text)
{
    WCHAR bounded[N] = {};
    std::memcpy(bounded, text.data(), std::min(text.size(), N - 1) * sizeof(WCHAR));
    std::memcpy(field, bounded, sizeof bounded);
}

// Last decimal digit only: 12 gives "2", and list 10 is named " List 0 ".
std::u16string Digit(int n)
{
    return std::u16string(1, static_cast<char16_t>(u'0' + n % 10));
}

// Fills the named lists with contents no default has, each field of an entry with a value of its own so
// that two keys read into each other's fields would show: insert lists with n entries in list n, three
// watermarks, two overlay paths and ten user-defined sizes.
void FillLists(SETTINGS_STORE* pStore)
{
    // List n (1 to 10) gets n entries, and the page, tray and font size of each entry depend on
    // its index or its list, so entries cannot be swapped unnoticed.
    INTERSHEET_LIST* pLists = pStore->lpInterSheet->lpLists;
    for (WORD n = 1; n <= 10; ++n) {
        INTERSHEET_LIST& list = pLists[n - 1];
        PutText(&list.Name, u" List " + Digit(n) + u" ");
        list.PageListNum = static_cast<SHORT>(n);
        list.Mixplex = 1;
        for (WORD k = 0; k < n; ++k) {
            INTERSHEET_ENTRY& entry = list.lpEntries[k];
            PutText(&entry.Page, u"1," + Digit(k + 2));
            entry.Type = 11;
            entry.Tray = static_cast<SHORT>(12 + k);
            entry.Stat = 13;
            entry.Binding = 14;
            entry.PrnTabIndex = 15;
            PutText(&entry.TabText, u"Tab" + Digit(k));
            entry.PrnTabIndexNo = 16;
            // All bits set; in the file this shows as -1 (checked by "TabIndexAutoNo0=-1").
            entry.TabIndexAutoNo = 0xFFFFFFFF;
            entry.TabTextOrient = 17;
            entry.TabTextAlign = 18;
            PutText(&entry.TabTextFontName, u"Entry face");
            entry.TabTextFontStyle = 19;
            entry.TabTextFontSize = static_cast<SHORT>(20 + n);
        }
        INDEX_PAPER_SETTINGS& paper = *list.lpIndexPaper;
        paper.TabPaperSize = static_cast<WORD>(1000 + n);
        paper.TabIndexNum = static_cast<BYTE>(n);
        paper.TabTopMargin = static_cast<BYTE>(30 + n);
        paper.TabBottomMargin = static_cast<BYTE>(40 + n);
        paper.TabIndexSpace = static_cast<BYTE>(50 + n);
        paper.TabTextPosition = static_cast<SHORT>(-n);
        TAB_TEXT_SETTING& last = *list.lpTabTextSetting;
        last.TabTextOrient = 61;
        last.TabTextAlign = 62;
        PutText(&last.TabTextFontName, u"Face");
        last.TabTextFontStyle = 63;
        last.TabTextFontSize = static_cast<SHORT>(64 + n);
    }
    // Three watermarks, whose style, size, colour and position differ by index.
    pStore->lpWatermark->WMarkListNum = 3;
    for (WORD i = 0; i < 3; ++i) {
        WATERMARK_ENTRY& mark = pStore->lpWatermark->lpEntries[i];
        PutText(&mark.Text, u"Mark" + Digit(i));
        PutText(&mark.Face, u"Font" + Digit(i));
        mark.Style = 2 + i;
        mark.Size = 30 + i;
        mark.Angle = -45;
        mark.Colour = 0x00FF0000u + i;
        mark.Density = 100 + i;
        mark.CenterX = -10 - i;
        mark.CenterY = 20 + i;
    }
    pStore->lpForm->FormListNum = 2;
    PutText(&pStore->lpForm->lpOverlayFiles[0], u"C:\\forms\\a.zfo");
    PutText(&pStore->lpForm->lpOverlayFiles[1], u"C:\\forms\\b.zfo");
    PutText(&pStore->lpForm->CreateFileName, u"C:\\forms\\new.zfo");
    PutText(&pStore->lpForm->PrintFileName, u"C:\\forms\\letterhead.zfo");
    // Every user-defined size gets its own width, length and name, from "Size A" on.
    for (UINT i = 0; i < kCustomSizeCount; ++i) {
        pStore->lpCustomSizes[i].width = 5000 + i;
        pStore->lpCustomSizes[i].length = 7000 + i;
        pStore->lpCustomSizes[i].unit = 2;
        PutText(&pStore->lpCustomSizes[i].name, u"Size " + std::u16string(1, char16_t(u'A' + i)));
    }
}

// The bytes of what the lists hold and the file carries (the per-list edit areas have no file form).
std::string ListBytes(const SETTINGS_STORE* pStore)
{
    // Raw bytes make one comparison cover every field, tails of text fields included.
    std::string bytes;
    const INTERSHEET_LIST* pLists = pStore->lpInterSheet->lpLists;
    for (WORD n = 0; n < 10; ++n) {
        const INTERSHEET_LIST& list = pLists[n];
        bytes += Bytes(&list.Name, sizeof list.Name);
        const SHORT count = list.PageListNum, mixplex = list.Mixplex;
        bytes += Bytes(&count, 2) + Bytes(&mixplex, 2);
        // The entry block is taken at full capacity, not just up to PageListNum, so entries past a
        // list's count must also match after a load.
        bytes += Bytes(list.lpEntries, kInterSheetEntryCapacity * sizeof(INTERSHEET_ENTRY));
        bytes += Bytes(list.lpIndexPaper, sizeof(INDEX_PAPER_SETTINGS));
        bytes += Bytes(list.lpTabTextSetting, sizeof(TAB_TEXT_SETTING));
    }
    const SHORT marks = pStore->lpWatermark->WMarkListNum;
    // Only the three watermarks and two overlay files that FillLists sets are compared.
    bytes += Bytes(&marks, 2) + Bytes(pStore->lpWatermark->lpEntries, 3 * sizeof(WATERMARK_ENTRY));
    const SHORT forms = pStore->lpForm->FormListNum;
    bytes += Bytes(&forms, 2) + Bytes(pStore->lpForm->lpOverlayFiles, 2 * sizeof(*pStore->lpForm->lpOverlayFiles));
    // The leading 2 * kFormPathChars characters of the form record are compared as well.
    bytes += Bytes(pStore->lpForm, 2 * kFormPathChars * sizeof(WCHAR));
    bytes += Bytes(pStore->lpCustomSizes, kCustomSizeBlockBytes);
    return bytes;
}

}  // namespace

TEST_F(SettingsFileTest, WritesAndReadsBackEveryNamedList)
{
    FillLists(m_state->pStore);
    ASSERT_TRUE(SaveLibrarySettings(m_state, kFile));
    const std::string file = FileBytes();
    // A name written with leading and trailing blanks appears with a "*" at each end.
    EXPECT_NE(file.find("[ISListName]\r\nName1=* List 1 *\r\n"), std::string::npos) << "names keep their blanks";
    EXPECT_NE(file.find("TabIndexAutoNo0=-1\r\n"), std::string::npos);

    UI_STATE* pRead = BuildTestUiState(m_cell);
    ASSERT_NE(pRead, nullptr);
    PrepareDefaults(pRead);
    EXPECT_TRUE(LoadLibrarySettings(pRead, kFile));
    // The fresh state has to end up with exactly the source's list bytes, entries beyond each
    // list's count included.
    EXPECT_EQ(ListBytes(pRead->pStore), ListBytes(m_state->pStore));
    FreeLaidOutUiState(pRead);
}

TEST_F(SettingsFileTest, ListCountsBoundTheEntriesOnlyWhenTheLastListHasOne)
{
    // With the count of list 10 present every list takes its own count; list 2, without one, reads nothing.
    PutFile("[ISListData 1]\r\nISListNum=1\r\nPage0=1\r\nPage1=2\r\n"
            "[ISListData 2]\r\nPage0=3\r\n"
            "[ISListData 10]\r\nISListNum=2\r\nPage0=4\r\nPage1=5\r\nPage2=6\r\n");
    // In the first file list 1 has count 1, so Page1 is dropped. List 2 has no ISListNum, so its
    // count is 0 and it reads nothing. List 10 has count 2, so Page2 is dropped.
    ASSERT_TRUE(ReadSettingsFile(m_state, kFile, 0));
    INTERSHEET_LIST* pLists = m_state->pStore->lpInterSheet->lpLists;
    EXPECT_EQ(pLists[0].PageListNum, 1);
    EXPECT_EQ(FieldText(&pLists[0].lpEntries[0].Page), u"1");
    EXPECT_EQ(FieldText(&pLists[0].lpEntries[1].Page), u"") << "beyond its count";
    EXPECT_EQ(pLists[1].PageListNum, 0);
    EXPECT_EQ(FieldText(&pLists[1].lpEntries[0].Page), u"");
    EXPECT_EQ(pLists[9].PageListNum, 2);
    EXPECT_EQ(FieldText(&pLists[9].lpEntries[2].Page), u"");

    // Without it every list reads up to its first missing page, and only list 10 learns how many it read.
    UI_STATE* pRead = BuildTestUiState(m_cell);
    ASSERT_NE(pRead, nullptr);
    PrepareDefaults(pRead);
    PutFile("[ISListData 1]\r\nISListNum=1\r\nPage0=1\r\nPage1=2\r\n"
            "[ISListData 2]\r\nPage0=3\r\nPage2=9\r\n"
            "[ISListData 10]\r\nPage0=4\r\nPage1=5\r\nPage2=6\r\n");
    // In the second file list 1 reads Page1 despite ISListNum=1. List 2 stops at its missing
    // Page1, so Page2=9 is never read. List 10 counts Page0 to Page2 and gets 3.
    ASSERT_TRUE(ReadSettingsFile(pRead, kFile, 0));
    pLists = pRead->pStore->lpInterSheet->lpLists;
    EXPECT_EQ(FieldText(&pLists[0].lpEntries[1].Page), u"2");
    EXPECT_EQ(FieldText(&pLists[1].lpEntries[0].Page), u"3");
    EXPECT_EQ(FieldText(&pLists[1].lpEntries[2].Page), u"") << "after the first missing page";
    EXPECT_EQ(pLists[9].PageListNum, 3);
    FreeLaidOutUiState(pRead);
}

TEST_F(SettingsFileTest, AbsurdCountsStayInsideTheirBlocks)
{
    PutFile("[ISListData 9]\r\nISListNum=129\r\n[ISListData 10]\r\nISListNum=30000\r\n"
            "[Watermark]\r\nWMarkListNum=9999\r\n[Overlay File]\r\nFormListNum=-5\r\n");
    EXPECT_TRUE(ReadSettingsFile(m_state, kFile, 0));   // the sanitizer catches any entry past a block
    // What is kept is what the blocks hold, so that whatever walks the lists later stays inside them too.
    const SETTINGS_STORE* pStore = m_state->pStore;
    // Counts of 129 and 30000 are cut to the 128 entries a list block holds, and 9999 watermarks
    // to 51.
    EXPECT_EQ(pStore->lpInterSheet->lpLists[8].PageListNum, 128);
    EXPECT_EQ(pStore->lpInterSheet->lpLists[9].PageListNum, 128);
    EXPECT_EQ(pStore->lpWatermark->WMarkListNum, 51);
    EXPECT_EQ(pStore->lpForm->FormListNum, -5) << "a count below 1 bounds no entry and stays as read";
    // Written back as the watermark group, the cut count bounds the output: entry keys run from 0
    // to 50, and there is no key 51.
    ASSERT_TRUE(WriteSettingsFile(m_state, kFile, kWatermarkRecallGroup));
    const std::string file = FileBytes();
    EXPECT_NE(file.find("WMarkListNum=51\r\n"), std::string::npos);
    EXPECT_NE(file.find("\r\n50="), std::string::npos);
    EXPECT_EQ(file.find("\r\n51="), std::string::npos);
}

// A key the file lacks gives its item the list's default, or the resource text that names a list or a size;
// a key the file holds is read.
TEST_F(SettingsFileTest, AbsentListKeysTakeTheirDefaults)
{
    SETTINGS_STORE* pStore = m_state->pStore;
    // The first two watermarks, list 3's name and the first custom size are given values no
    // default has, so that any of them surviving the read would show.
    for (WATERMARK_ENTRY* pEntry : { &pStore->lpWatermark->lpEntries[0], &pStore->lpWatermark->lpEntries[1] }) {
        pEntry->Size = 10;
        PutText(&pEntry->Face, u"Old");
    }
    PutText(&pStore->lpInterSheet->lpLists[2].Name, u"Old");
    PutText(&pStore->lpCustomSizes[0].name, u"Old");
    pStore->lpCustomSizes[0].width = 1;
    PutFile("[Watermark]\r\nWMarkListNum=2\r\n[Watermark String]\r\n0=Mine\r\n1=Yours\r\n"
            "[Watermark Size]\r\n0=40\r\n[User Defined Width]\r\n2=9000\r\n");
    // The file gives both watermark texts and watermark 0's size; every other watermark key is
    // absent. For widths, key "2" lands in lpCustomSizes[1], so size 0 has no key and takes the
    // default width.
    ASSERT_TRUE(ReadSettingsFile(m_state, kFile, 0));

    const WATERMARK_ENTRY* pMarks = pStore->lpWatermark->lpEntries;
    EXPECT_EQ(FieldText(&pMarks[1].Text), u"Yours");
    EXPECT_EQ(pMarks[0].Size, 40u);
    EXPECT_EQ(pMarks[1].Size, 72u);
    EXPECT_EQ(FieldText(&pMarks[1].Face), std::u16string(kDefaultFaceName));
    EXPECT_EQ(FieldText(&pStore->lpInterSheet->lpLists[2].Name), u"Insert List 3");
    EXPECT_EQ(FieldText(&pStore->lpCustomSizes[0].name), u"Custom Size 1");
    EXPECT_EQ(pStore->lpCustomSizes[0].width, 8267u);
    EXPECT_EQ(pStore->lpCustomSizes[1].width, 9000u);
}

// The fax cover group is off in this build; switched on, its comment is kept one line per key, each behind a
// "*" so that leading blanks survive, and read back joined by CR LF.
TEST_F(SettingsFileTest, AFaxCommentIsKeptLineByLine)
{
    struct FeatureGuard {
        // The destructor clears the override at the end of the scope, so an ASSERT that returns
        // early still leaves later tests with the build's own features.
        ~FeatureGuard() { ClearFeatureOverrides(); }
    } guard;
    // The override must be in place before the state is built; only then does the store carry a
    // fax cover record.
    OverrideFeatureForTest(SwitchableFeature::Fax, 1);
    UI_STATE* pWritten = BuildTestUiState(m_cell);
    ASSERT_NE(pWritten, nullptr);
    PrepareDefaults(pWritten);
    FAX_COVER_RECORD* pFax = pWritten->pStore->lpFaxCover;
    ASSERT_NE(pFax, nullptr);
    // The tab becomes a blank, and both CR LF and a bare LF split lines. The comment therefore
    // becomes three lines, and key 999 holds CommentNumber.
    PutText(&pFax->Comment, u"Dear\tall,\r\n  figures attached\nthanks");
    pFax->CommentNumber = 3;
    PutText(&pFax->Subject, u"Figures");
    EXPECT_TRUE(WriteSettingsFile(pWritten, kFile, kFaxCoverRecallGroup));
    const std::string file = FileBytes();
    EXPECT_NE(file.find("[Faxcoversheet Comment]\r\n999=3\r\n0=*Dear all,\r\n1=*  figures attached\r\n2=*thanks\r\n"),
              std::string::npos)
        << file;

    UI_STATE* pRead = BuildTestUiState(m_cell);
    ASSERT_NE(pRead, nullptr);
    PrepareDefaults(pRead);
    EXPECT_TRUE(ReadSettingsFile(pRead, kFile, kFaxCoverRecallGroup));
    const FAX_COVER_RECORD* pBack = pRead->pStore->lpFaxCover;
    ASSERT_NE(pBack, nullptr);
    // Read back, the lines are joined by CR LF, so the bare LF of the original comes back as CR LF
    // and the tab as a blank.
    EXPECT_EQ(FieldText(&pBack->Comment), u"Dear all,\r\n  figures attached\r\nthanks");
    EXPECT_EQ(pBack->CommentNumber, 3u);
    EXPECT_EQ(FieldText(&pBack->Subject), u"Figures");
    FreeLaidOutUiState(pRead);
    FreeLaidOutUiState(pWritten);
}

// A state whose store lacks a list group (memory ran short as it was made) cannot carry that group: writing it
// fails rather than leave the group's sections out of the file, and so do a read into it and a copy to or from
// it. The font pairs have no keys in the file: a state without them loses nothing.
TEST_F(SettingsFileTest, AStateThatLacksAListGroupNeitherWritesNorReadsNorCopiesWhole)
{
    // A complete file from the intact state gives the lacking states something to read.
    ASSERT_TRUE(SaveLibrarySettings(m_state, kFile));
    struct Case {
        const char* group;
        void (*drop)(SETTINGS_STORE* pStore);
        bool whole;
    };
    const Case cases[] = {
        {"insert lists", [](SETTINGS_STORE* p) { FreeInterSheetList(&p->lpInterSheet); }, false},
        {"forms",        [](SETTINGS_STORE* p) { FreeFormList(&p->lpForm); },              false},
        {"watermarks",   [](SETTINGS_STORE* p) { FreeWatermarkList(&p->lpWatermark); },    false},
        {"custom sizes", [](SETTINGS_STORE* p) { FreeLockedBlock(p->lpCustomSizes); p->lpCustomSizes = nullptr; },
         false},
        {"font pairs",   [](SETTINGS_STORE* p) { FreeFontSubList(&p->lpFontSub); },        true},
    };
    const std::u16string other = u"C:\\settings\\other.zsf";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        UI_STATE* pLacking = BuildTestUiState(m_cell);
        ASSERT_NE(pLacking, nullptr);
        PrepareDefaults(pLacking);
        c.drop(pLacking->pStore);
        // The save goes to a second file, so kFile stays whole for the reads that follow.
        EXPECT_EQ(SaveLibrarySettings(pLacking, other.c_str()) != FALSE, c.whole);
        EXPECT_EQ(ReadSettingsFile(pLacking, kFile, 0) != FALSE, c.whole);
        // The copy is tried in both directions: into the lacking state and out of it.
        EXPECT_EQ(ReadSettingsFileGroup(pLacking, m_state, 0) != FALSE, c.whole);
        EXPECT_EQ(ReadSettingsFileGroup(m_state, pLacking, 0) != FALSE, c.whole);
        FreeLaidOutUiState(pLacking);
    }
}

// Memory runs short at each allocation of a load into a state that holds lists of its own, some entries
// beyond what the file holds: the load fails, or the state holds the file's lists and nothing of its own.
TEST_F(SettingsFileTest, ALoadShortOfMemoryFailsOrLeavesNothingOfTheStatesOwnLists)
{
    FillLists(m_state->pStore);
    ASSERT_TRUE(SaveLibrarySettings(m_state, kFile));
    UI_STATE* pRead = BuildTestUiState(m_cell);
    ASSERT_NE(pRead, nullptr);
    PrepareDefaults(pRead);
    // Beside the lists that FillLists gives, the state holds entry 100 of list 1, far past the one
    // entry the file gives that list, and its own text in watermark 2.
    const auto fillOwn = [&] {
        FillLists(pRead->pStore);
        PutText(&pRead->pStore->lpInterSheet->lpLists[0].lpEntries[100].Page, u"own");
        PutText(&pRead->pStore->lpWatermark->lpEntries[2].Text, u"own");
    };
    fillOwn();
    // A load with no injected fault gives the reference bytes; it must already match the source
    // state.
    ASSERT_TRUE(LoadLibrarySettings(pRead, kFile));
    const std::string whole = ListBytes(pRead->pStore);
    ASSERT_EQ(whole, ListBytes(m_state->pStore));
    // Each pass makes allocation number nth fail. The loop ends with the first pass after which
    // the fault countdown is still non-zero.
    unsigned nth = 1;
    for (bool loaded = false; !loaded; ++nth) {
        SCOPED_TRACE("allocation " + std::to_string(nth));
        fillOwn();
        host::InjectFault(host::Fault::GlobalAlloc, nth);
        const BOOL result = LoadLibrarySettings(pRead, kFile);
        loaded = host::FaultCountdown(host::Fault::GlobalAlloc) != 0;
        host::ClearFaults();
        // A failed load may leave anything. A load that reports success must have replaced every
        // list, leaving none of the state's own entries, such as entry 100.
        if (result) {
            EXPECT_TRUE(ListBytes(pRead->pStore) == whole) << "the state's own lists are left in it";
        }
    }
    // nth is one past the last pass, so this asks for more than four failing passes before a load
    // went through.
    EXPECT_GT(nth, 5u);
    FreeLaidOutUiState(pRead);
}
