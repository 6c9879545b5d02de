// stored_files_test.cpp - a page's apply cleans the printer's per-user keys and saves the sheet's store (and
// deletes nothing when the store lacks a group it could not hold); the cover sheet's image file is found whether or not another program holds it.
#include "ui/core/state/stored_files.h"
#include "settings/params/ui_state_fixture.h"
#include "settings/registry/registry_paths.h"
#include "settings/store/fax_cover_data.h"
#include "host/inspect.h"
#include "host/world.h"

#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// Tests that applying a page cleans the printer's per-user registry keys and saves the sheet's
// store, and that cover-sheet image files are checked correctly. The fixture builds on UiStateTest
// and points the sheet's state at the test printer. Registry contents are compared through
// host::RegistryDump on the "QN-804C" per-user path. Cover-sheet tests attach a FAX_COVER_RECORD
// owned by m_coverRecord to the store through CoverGroup. TearDown detaches that record before the
// base teardown runs, so the store never points at a record the fixture destroys.
class StoredFiles : public UiStateTest {
protected:
    void SetUp() override
    {
        UiStateTest::SetUp();
        // A fatal failure in the base setup ends SetUp here, before m_state is touched.
        if (HasFatalFailure())
            return;
        m_state->hPrinter = m_hPrinter;
    }

    void TearDown() override
    {
        // Detaching is needed only when CoverGroup hung a record in; that record dies with
        // m_coverRecord, so the store must not keep pointing at it.
        if (m_state != nullptr && m_state->pStore != nullptr && m_coverGroup != nullptr)
            m_state->pStore->lpFaxCover = nullptr;
        UiStateTest::TearDown();
    }

    // With no subkey this is the printer's own per-user path; a failed build is only reported
    // through EXPECT_TRUE and does not stop the test.
    static std::u16string PrinterKey(const WCHAR* sub = nullptr)
    {
        WCHAR path[kRegPathChars];
        EXPECT_TRUE(BuildPrinterRegPath(path, kRegPathChars, u"QN-804C", sub, nullptr));
        return path;
    }

    static void MakeKey(const WCHAR* sub)
    {
        HKEY key = nullptr;
        // On failure the ASSERT returns from this helper only, so the calling test carries on.
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, PrinterKey(sub).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                  &key, nullptr),
                  ERROR_SUCCESS);
        RegCloseKey(key);
    }

    // The fax group is switched off in this build; the cover sheet tests hang one in by hand.
    FAX_COVER_RECORD* CoverGroup(const char16_t* fileName)
    {
        // The record is made once per test and then reused; later calls only rewrite its name.
        if (m_coverGroup == nullptr) {
            m_coverRecord = std::make_unique<FAX_COVER_RECORD>();
            m_coverGroup = m_coverRecord.get();
            m_state->pStore->lpFaxCover = m_coverGroup;
        }
        // Zeroing the whole field first means a short name after a long one leaves no tail and
        // ends in NUL; an empty name leaves the field all zeros.
        std::memset(m_coverGroup->Filename, 0, sizeof m_coverGroup->Filename);
        std::memcpy(m_coverGroup->Filename, fileName, std::char_traits<char16_t>::length(fileName) * sizeof(WCHAR));
        return m_coverGroup;
    }

    std::unique_ptr<FAX_COVER_RECORD> m_coverRecord;
    FAX_COVER_RECORD* m_coverGroup = nullptr;
};

TEST_F(StoredFiles, OnlyTheApplyEventCleansTheKeysAndSavesTheStore)
{
    MakeKey(u"Stale Profile");
    MakeKey(u"BookMode");
    // Two entries with "Draft" in the second make the saved store recognisable in the registry
    // dump.
    m_state->pStore->lpWatermark->WMarkListNum = 2;
    std::memcpy(m_state->pStore->lpWatermark->lpEntries[1].Text, u"Draft", sizeof u"Draft");
    const std::string before = host::RegistryDump(HKEY_CURRENT_USER, PrinterKey());

    // Event code 1 is not kSheetEventApply, so the dump must match the earlier one exactly.
    PurgeUserPrinterKeys(m_state, 1);
    EXPECT_EQ(host::RegistryDump(HKEY_CURRENT_USER, PrinterKey()), before) << "not an apply";

    // On apply, the "Stale Profile" subkey goes, "BookMode" stays and the watermark text is
    // written.
    PurgeUserPrinterKeys(m_state, kSheetEventApply);
    const std::string after = host::RegistryDump(HKEY_CURRENT_USER, PrinterKey());
    EXPECT_EQ(after.find("Stale Profile"), std::string::npos);
    EXPECT_NE(after.find("BookMode"), std::string::npos);
    EXPECT_NE(after.find("Draft"), std::string::npos) << "the store was saved";

    PurgeUserPrinterKeys(nullptr, kSheetEventApply);   // nothing to do, nothing breaks
}

TEST_F(StoredFiles, AnApplyWithAGroupMissingFromTheStoreDeletesNothing)
{
    m_state->pStore->lpWatermark->WMarkListNum = 2;
    std::memcpy(m_state->pStore->lpWatermark->lpEntries[1].Text, u"Draft", sizeof u"Draft");
    // This first apply saves "Draft", so the later check can tell kept data from newly written
    // data.
    PurgeUserPrinterKeys(m_state, kSheetEventApply);
    ASSERT_NE(host::RegistryDump(HKEY_CURRENT_USER, PrinterKey()).find("Draft"), std::string::npos);

    // The sheet was built while memory was short: its store has no watermark group.
    MakeKey(u"Stale Profile");
    WATERMARK_LIST* const watermarks = m_state->pStore->lpWatermark;
    // The group is put back right after the call, so the fixture's teardown sees the store as it
    // was built.
    m_state->pStore->lpWatermark = nullptr;
    PurgeUserPrinterKeys(m_state, kSheetEventApply);
    m_state->pStore->lpWatermark = watermarks;
    const std::string after = host::RegistryDump(HKEY_CURRENT_USER, PrinterKey());
    EXPECT_NE(after.find("Draft"), std::string::npos) << "the stored watermarks are kept";
    EXPECT_NE(after.find("Stale Profile"), std::string::npos) << "nothing is deleted";
    // FontSubTbl is written even though the watermark group is missing.
    EXPECT_NE(after.find("FontSubTbl"), std::string::npos) << "the groups the store holds are saved";
}

TEST_F(StoredFiles, AFileHeldWithoutSharingStillExists)
{
    const std::u16string present = u"C:\\cover.bmp";
    std::ofstream(host::MapWindowsPath(present)) << "BM";
    EXPECT_TRUE(FileExists(present.c_str()));
    EXPECT_FALSE(FileExists(u"C:\\missing.bmp"));

    // A share mode of 0 lets no other opener share the file; FileExists must still report it as
    // present.
    const HANDLE held = CreateFileW(present.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(FileExists(present.c_str()));
    CloseHandle(held);
}

TEST_F(StoredFiles, TheCoverSheetsImageFileIsCheckedWithinItsField)
{
    // CoverGroup has not run yet, so the store has no fax group: the check fails and no name is
    // copied.
    EXPECT_FALSE(CheckStoredFileExists(m_state)) << "no fax group";
    WCHAR name[8] = {};
    EXPECT_EQ(GetStoredFileName(m_state, name, sizeof name), 0);
    EXPECT_EQ(GetFaxCoverSheetGroup(nullptr), nullptr);

    std::ofstream(host::MapWindowsPath(u"C:\\logo.bmp")) << "BM";
    CoverGroup(u"");
    // An empty name counts as existing, because there is no file to look for.
    EXPECT_TRUE(CheckStoredFileExists(m_state)) << "no file named";
    CoverGroup(u"C:\\logo.bmp");
    EXPECT_TRUE(CheckStoredFileExists(m_state));
    // With room for six characters the call still succeeds, and the first six characters "C:\log"
    // are copied.
    EXPECT_EQ(GetStoredFileName(m_state, name, 6 * sizeof(WCHAR)), 1);
    EXPECT_EQ(std::u16string(name, 6), u"C:\\log");
    CoverGroup(u"C:\\gone.bmp");
    EXPECT_FALSE(CheckStoredFileExists(m_state));

    // A stored name that fills its field has no terminator of its own.
    FAX_COVER_RECORD* group = CoverGroup(u"");
    // Every character is 'a', so the name has no NUL anywhere in its field.
    for (WCHAR& c : group->Filename)
        c = u'a';
    EXPECT_FALSE(CheckStoredFileExists(m_state));
    // The 0xEE fill shows any write past the field: the byte at sizeof Filename is the first one
    // outside it.
    std::vector<BYTE> out(2000, 0xEE);
    EXPECT_EQ(GetStoredFileName(m_state, out.data(), static_cast<DWORD>(out.size())), 1);
    EXPECT_EQ(out[sizeof group->Filename], 0xEE) << "copied no more than the field";
}

} // namespace
