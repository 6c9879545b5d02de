// shell_folders_test.cpp - the user's documents folder as SHFOLDER.DLL answers it, a world without that module,
// and the faults a test injects into whole-file copies and deletions.
#include "host/faults.h"
#include "host/world.h"
#include "support/world_fixture.h"
#include "win/shlobj.h"
#include "win/windows.h"

#include <filesystem>
#include <fstream>
#include <string>

using ShellFolders = WorldTest;

TEST_F(ShellFolders, TheDocumentsFolderIsTheUsersAndExists)
{
    // The user name set here becomes the folder under Documents and Settings in the answered path.
    host::SetUserName(u"suzuki");
    const HMODULE shell = LoadLibraryW(u"SHFOLDER.DLL");
    ASSERT_NE(shell, nullptr);
    // The function is looked up by name in the module LoadLibraryW returned.
    const auto get = reinterpret_cast<PFNSHGETFOLDERPATHW>(GetProcAddress(shell, "SHGetFolderPathW"));
    ASSERT_NE(get, nullptr);
    WCHAR path[MAX_PATH] = {};
    EXPECT_EQ(get(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, path), S_OK);
    EXPECT_EQ(std::u16string(path), u"C:\\Documents and Settings\\suzuki\\My Documents");
    EXPECT_TRUE(std::filesystem::is_directory(host::MapWindowsPath(path)));
    EXPECT_EQ(get(nullptr, 0x0026, nullptr, SHGFP_TYPE_CURRENT, path), E_INVALIDARG) << "a folder the world lacks";
    // On failure the buffer is cleared instead of keeping the earlier path.
    EXPECT_EQ(std::u16string(path), u"");
    FreeLibrary(shell);

    // Withdrawing the module makes LoadLibraryW fail; CreateWorld on the fixture's root brings it
    // back.
    host::WithdrawSystemModule(u"shfolder.dll");
    EXPECT_EQ(LoadLibraryW(u"SHFOLDER.DLL"), nullptr);
    host::CreateWorld(m_root);
    EXPECT_NE(LoadLibraryW(u"SHFOLDER.DLL"), nullptr) << "a new world has it again";
}

TEST_F(ShellFolders, InjectedFaultsFailCopiesAndDeletionsAndChangeNothing)
{
    const std::u16string from = u"C:\\TEMP\\from.txt";
    const std::u16string to = u"C:\\TEMP\\to.txt";
    std::ofstream(host::MapWindowsPath(from)) << "new";
    std::ofstream(host::MapWindowsPath(to)) << "old";
    // Armed with 1, the next whole-file copy fails with ERROR_DISK_FULL and leaves the target's
    // old bytes; the copy after it succeeds.
    host::InjectFault(host::Fault::FileCopy, 1);
    EXPECT_FALSE(CopyFileW(from.c_str(), to.c_str(), FALSE));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DISK_FULL));
    std::ifstream kept(host::MapWindowsPath(to));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), std::istreambuf_iterator<char>()), "old");
    EXPECT_TRUE(CopyFileW(from.c_str(), to.c_str(), FALSE)) << "one failure only";

    // The next deletion fails with access denied and the file stays; a second try deletes it.
    host::InjectFault(host::Fault::FileDelete, 1);
    EXPECT_FALSE(DeleteFileW(to.c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_TRUE(std::filesystem::exists(host::MapWindowsPath(to)));
    EXPECT_TRUE(DeleteFileW(to.c_str()));

    host::InjectFault(host::Fault::FileWrite, 1);
    EXPECT_FALSE(WritePrivateProfileStringW(u"s", u"k", u"v", u"C:\\TEMP\\p.ini"));
    // A failed profile write creates no file at all.
    EXPECT_FALSE(std::filesystem::exists(host::MapWindowsPath(u"C:\\TEMP\\p.ini")));
}
