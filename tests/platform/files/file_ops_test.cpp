// file_ops_test.cpp - DeleteFileW, CopyFileW and MoveFileW.
#include "files_test_util.h"
#include "host/faults.h"
#include "support/world_fixture.h"

using FileOps = WorldTest;

namespace {

// Source and target sit in one folder, so a move between them is a rename and a copy needs no new
// folder.
constexpr const char16_t* kSource = u"C:\\TEMP\\source.txt";
constexpr const char16_t* kTarget = u"C:\\TEMP\\target.txt";
// All three share flags let a handle stay open while other calls read, write or delete the same
// file; the deletion test uses this to show a delete that is accepted but put off.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// OPEN_EXISTING makes a missing file fail instead of appearing, so every handle here lands on a
// file the test put there first; callers check for INVALID_HANDLE_VALUE.
HANDLE OpenExisting(const char16_t* name, DWORD access, DWORD share)
{
    return CreateFileW(name, access, share, nullptr, OPEN_EXISTING, 0, nullptr);
}

} // namespace

TEST_F(FileOps, DeleteFileRefusesWhatItMayNotDelete)
{
    PutFile(kSource, "x");
    std::filesystem::create_directory(HostPath(u"C:\\TEMP\\Folder"));
    PutFile(u"C:\\TEMP\\locked.txt", "x");
    // Sharing read and write but not delete is what turns the deletion of locked.txt into a
    // sharing violation instead of a success.
    const HANDLE held = OpenExisting(u"C:\\TEMP\\locked.txt", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    PutFile(u"C:\\TEMP\\readonly.txt", "x");
    // Read-only is set through the emulated call, so DeleteFileW sees the attribute and refuses
    // with access denied.
    ASSERT_TRUE(SetFileAttributesW(u"C:\\TEMP\\readonly.txt", FILE_ATTRIBUTE_READONLY));

    // Each case pairs a name with the code GetLastError must answer after the refused deletion.
    struct Case { const char16_t* name; DWORD error; };
    const Case cases[] = {
        {u"C:\\TEMP\\missing.txt",       ERROR_FILE_NOT_FOUND   },
        {u"C:\\NoFolder\\missing.txt",   ERROR_PATH_NOT_FOUND   },
        {u"C:\\TEMP\\readonly.txt",      ERROR_ACCESS_DENIED    },
        {u"C:\\TEMP\\Folder",            ERROR_ACCESS_DENIED    },
        {u"C:\\TEMP\\locked.txt",        ERROR_SHARING_VIOLATION},   // held without FILE_SHARE_DELETE
        {nullptr,                        ERROR_PATH_NOT_FOUND   },
    };
    for (const Case& c : cases) {
        // The null case gets a printable label instead of its name.
        SCOPED_TRACE(Narrow(c.name == nullptr ? u"(null)" : c.name));
        // Clearing the last error first makes each check see the code this very call set, not one
        // left by an earlier case.
        SetLastError(0);
        EXPECT_FALSE(DeleteFileW(c.name));
        EXPECT_EQ(GetLastError(), c.error);
    }
    // Refused deletions leave the read-only and the held file in place.
    EXPECT_TRUE(FileExists(u"C:\\TEMP\\readonly.txt"));
    EXPECT_TRUE(FileExists(u"C:\\TEMP\\locked.txt"));
    CloseHandle(held);

    EXPECT_TRUE(DeleteFileW(u"c:\\temp\\SOURCE.TXT"));   // any spelling of the name
    // FileExists under the original spelling confirms the same file went.
    EXPECT_FALSE(FileExists(kSource));
}

// With FILE_SHARE_DELETE granted, DeleteFileW succeeds but only marks the file: it stays visible,
// refuses new opens with ERROR_ACCESS_DENIED even under full sharing, and disappears once the last
// handle closes.
TEST_F(FileOps, DeletingAFileSharedForDeletionWaitsForItsHandles)
{
    PutFile(kSource, "x");
    const HANDLE held = OpenExisting(kSource, GENERIC_READ, kShareAll);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(DeleteFileW(kSource));
    // Still on disk while held is open.
    EXPECT_TRUE(FileExists(kSource));
    EXPECT_EQ(OpenExisting(kSource, GENERIC_READ, kShareAll), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_TRUE(CloseHandle(held));
    // Gone as soon as the only handle closes.
    EXPECT_FALSE(FileExists(kSource));
}

TEST_F(FileOps, CopyFileCopiesBytesTimeAndAttributes)
{
    // The explicit length 13 keeps the embedded NUL and the bytes after it, so the copy is checked
    // over CRLF and binary data; a plain literal would end at the NUL.
    PutFile(kSource, std::string("line\r\n\0binary", 13));
    // Backdating the source by two days makes a copy that just stamps the current time show up as
    // different.
    std::filesystem::last_write_time(HostPath(kSource),
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(48));
    ASSERT_TRUE(SetFileAttributesW(kSource, FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN));
    // TRUE refuses an existing target; none exists here, so the copy proceeds.
    ASSERT_TRUE(CopyFileW(kSource, kTarget, TRUE));
    EXPECT_EQ(FileBytes(kTarget), FileBytes(kSource));
    EXPECT_EQ(GetFileAttributesW(kTarget), static_cast<DWORD>(FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN));
    EXPECT_EQ(std::filesystem::last_write_time(HostPath(kTarget)),
              std::filesystem::last_write_time(HostPath(kSource)));
}

TEST_F(FileOps, CopyFileOverwritesOnlyWhenAllowed)
{
    PutFile(kSource, "new");
    PutFile(kTarget, "old");
    SetLastError(0);
    EXPECT_FALSE(CopyFileW(kSource, kTarget, TRUE));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_EXISTS));
    EXPECT_EQ(FileBytes(kTarget), "old");
    // FALSE allows replacing, and the target now holds the source's bytes.
    EXPECT_TRUE(CopyFileW(kSource, kTarget, FALSE));
    EXPECT_EQ(FileBytes(kTarget), "new");
}

TEST_F(FileOps, CopyFileRefusesAndLeavesBothFilesAsTheyWere)
{
    PutFile(kSource, "source");
    PutFile(u"C:\\TEMP\\readonly.txt", "readonly");
    ASSERT_TRUE(SetFileAttributesW(u"C:\\TEMP\\readonly.txt", FILE_ATTRIBUTE_READONLY));
    struct Case { const char16_t* from; const char16_t* to; DWORD error; };
    // Each case must fail without touching either file: folders are refused at either end with
    // access denied, and the last case names the source in another case, so it is the same file
    // and refused as a sharing violation.
    const Case cases[] = {
        {u"C:\\TEMP\\missing.txt", kTarget,                     ERROR_FILE_NOT_FOUND   },
        {kSource,                  u"C:\\NoFolder\\target.txt", ERROR_PATH_NOT_FOUND   },
        {kSource,                  u"C:\\TEMP\\readonly.txt",   ERROR_ACCESS_DENIED    },
        {kSource,                  u"C:\\TEMP",                 ERROR_ACCESS_DENIED    },
        {u"C:\\TEMP",              kTarget,                     ERROR_ACCESS_DENIED    },
        {kSource,                  u"c:\\temp\\SOURCE.txt",     ERROR_SHARING_VIOLATION},   // onto itself
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.from) + " -> " + Narrow(c.to));
        SetLastError(0);
        // FALSE allows overwriting, so each refusal comes from the case's own cause and not from
        // an existing target.
        EXPECT_FALSE(CopyFileW(c.from, c.to, FALSE));
        EXPECT_EQ(GetLastError(), c.error);
    }
    EXPECT_EQ(FileBytes(kSource), "source");
    EXPECT_EQ(FileBytes(u"C:\\TEMP\\readonly.txt"), "readonly");
    // No case created the default target, not even the one that names it beside a missing source.
    EXPECT_FALSE(FileExists(kTarget));
}

TEST_F(FileOps, CopyFileRespectsTheShareModesOfOpenHandles)
{
    PutFile(kSource, "source");
    PutFile(kTarget, "target");
    // A handle writing the source, sharing only reading, makes the copy fail with a sharing
    // violation although reading is shared.
    const HANDLE writing = OpenExisting(kSource, GENERIC_WRITE, FILE_SHARE_READ);
    ASSERT_NE(writing, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(CopyFileW(kSource, u"C:\\TEMP\\other.txt", FALSE));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    CloseHandle(writing);

    // Even a reader sharing everything blocks a copy onto its file.
    const HANDLE reading = OpenExisting(kTarget, GENERIC_READ, kShareAll);
    ASSERT_NE(reading, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(CopyFileW(kSource, kTarget, FALSE));   // the copy would write under an open handle
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    CloseHandle(reading);
    // The refused copy left the target's old bytes.
    EXPECT_EQ(FileBytes(kTarget), "target");
}

TEST_F(FileOps, MoveFileRenamesAndTakesTheAttributesAlong)
{
    PutFile(kSource, "moved");
    // Hidden is the attribute the move must carry to the new name.
    ASSERT_TRUE(SetFileAttributesW(kSource, FILE_ATTRIBUTE_HIDDEN));
    std::filesystem::create_directory(HostPath(u"C:\\TEMP\\Sub"));
    ASSERT_TRUE(MoveFileW(kSource, u"C:\\TEMP\\Sub\\moved.txt"));
    EXPECT_FALSE(FileExists(kSource));
    EXPECT_EQ(FileBytes(u"C:\\TEMP\\Sub\\moved.txt"), "moved");
    EXPECT_EQ(GetFileAttributesW(u"C:\\TEMP\\Sub\\moved.txt"), static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN));

    // A folder moves with its contents, and what is kept of them moves too.
    ASSERT_TRUE(MoveFileW(u"C:\\TEMP\\Sub", u"C:\\TEMP\\Renamed"));
    // The attribute survives inside the moved folder.
    EXPECT_EQ(GetFileAttributesW(u"C:\\TEMP\\Renamed\\moved.txt"), static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN));

    // Only the case of the name changes: the file is renamed, not refused as its own target.
    ASSERT_TRUE(MoveFileW(u"C:\\TEMP\\Renamed\\moved.txt", u"C:\\TEMP\\Renamed\\MOVED.TXT"));
    // The host path is checked directly, because an emulated lookup would match either case; drive
    // C lives under a host folder named c.
    EXPECT_TRUE(std::filesystem::exists(host::WorldRoot() / "c" / "TEMP" / "Renamed" / "MOVED.TXT"));
}

TEST_F(FileOps, MoveFileRefusesAndLeavesBothFilesAsTheyWere)
{
    PutFile(kSource, "source");
    PutFile(kTarget, "target");
    PutFile(u"C:\\TEMP\\held.txt", "held");
    // held does not share deletion, so moving held.txt, or the folder that holds it, is refused.
    const HANDLE held = OpenExisting(u"C:\\TEMP\\held.txt", GENERIC_READ, FILE_SHARE_READ);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    struct Case { const char16_t* from; const char16_t* to; DWORD error; };
    // An existing target is refused with ERROR_ALREADY_EXISTS, where CopyFileW answers
    // ERROR_FILE_EXISTS.
    const Case cases[] = {
        {kSource,                  kTarget,                     ERROR_ALREADY_EXISTS   },
        {u"C:\\TEMP\\missing.txt", u"C:\\TEMP\\new.txt",        ERROR_FILE_NOT_FOUND   },
        {kSource,                  u"C:\\NoFolder\\target.txt", ERROR_PATH_NOT_FOUND   },
        {u"C:\\TEMP\\held.txt",    u"C:\\TEMP\\new.txt",        ERROR_SHARING_VIOLATION},
        {u"C:\\TEMP",              u"C:\\TEMP2",                ERROR_SHARING_VIOLATION},   // a file inside is open
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.from) + " -> " + Narrow(c.to));
        SetLastError(0);
        EXPECT_FALSE(MoveFileW(c.from, c.to));
        EXPECT_EQ(GetLastError(), c.error);
    }
    CloseHandle(held);
    EXPECT_EQ(FileBytes(kSource), "source");
    EXPECT_EQ(FileBytes(kTarget), "target");
    EXPECT_EQ(FileBytes(u"C:\\TEMP\\held.txt"), "held");
}

TEST_F(FileOps, AFileMovedWhileOpenIsDeletedUnderItsNewName)
{
    // FILE_FLAG_DELETE_ON_CLOSE ties deletion to this handle's close, and full sharing lets
    // MoveFileW rename the file while it is open.
    const HANDLE file = CreateFileW(kSource, GENERIC_WRITE, kShareAll, nullptr, CREATE_NEW,
                                    FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    ASSERT_TRUE(MoveFileW(kSource, kTarget));
    // A new file under the old name shows the pending deletion follows the renamed file, not the
    // name it was opened with.
    PutFile(kSource, "a new file under the old name");
    EXPECT_TRUE(CloseHandle(file));
    EXPECT_FALSE(FileExists(kTarget));
    EXPECT_EQ(FileBytes(kSource), "a new file under the old name");
}

// A disk that fills up in the middle of a write leaves what was written before it ran out.
TEST_F(FileOps, ADiskThatFillsUpLeavesTheFirstHalfOfTheWrite)
{
    PutFile(kSource, "0123456789");
    // The target is longer than the source, so leftover old bytes past the cut would show; the
    // five bytes expected show the old tail was dropped.
    PutFile(kTarget, "an older, longer content");
    // The count picks which write runs out: 1 is the very next, so the copy's ten bytes stop after
    // five, half of them.
    host::InjectFault(host::Fault::DiskFull, 1);
    SetLastError(0);
    EXPECT_FALSE(CopyFileW(kSource, kTarget, FALSE));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DISK_FULL));
    EXPECT_EQ(FileBytes(kTarget), "01234");

    const HANDLE file = CreateFileW(u"C:\\TEMP\\written.bin", GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    ASSERT_TRUE(WriteFile(file, "abcd", 4, &written, nullptr));
    host::InjectFault(host::Fault::DiskFull, 1);
    SetLastError(0);
    // Six bytes asked with the disk full at half: three land after abcd, written reports them, and
    // the call still fails.
    EXPECT_FALSE(WriteFile(file, "efghij", 6, &written, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DISK_FULL));
    EXPECT_EQ(written, 3u);
    CloseHandle(file);
    EXPECT_EQ(FileBytes(u"C:\\TEMP\\written.bin"), "abcdefg");

    // A profile is rewritten whole: the second write leaves half of the file it would have made.
    const char16_t* profile = u"C:\\TEMP\\cut.ini";
    ASSERT_TRUE(WritePrivateProfileStringW(u"S", u"first", u"1", profile));
    // Armed with 2, the next profile write succeeds and the one after it runs out.
    host::InjectFault(host::Fault::DiskFull, 2);
    EXPECT_TRUE(WritePrivateProfileStringW(u"S", u"second", u"2", profile));
    SetLastError(0);
    // This write rewrites the whole file with the new key, so the earlier keys are not kept intact
    // either.
    EXPECT_FALSE(WritePrivateProfileStringW(u"S", u"third", u"3", profile));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DISK_FULL));
    const std::string whole = "[S]\r\nfirst=1\r\nsecond=2\r\nthird=3\r\n";
    // The 33 bytes halve to 16, which ends two letters into the second key.
    EXPECT_EQ(FileBytes(profile), whole.substr(0, whole.size() / 2));
}
