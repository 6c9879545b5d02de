// shell_folders.cpp - SHGetFolderPathW: where the shell keeps a user's special folders. The world's user has
// the profile Windows XP gives a user, under "C:\Documents and Settings\<user name>"; its documents folder is
// there from the start, as a profile's is, so it is made on the host when first asked for.
#include "common/world_state.h"
#include "win/shlobj.h"

#include <string>
#include <system_error>

HRESULT WINAPI SHGetFolderPathW(HWND, int csidl, HANDLE, DWORD, LPWSTR pszPath)
{
    if (pszPath == nullptr)
        return E_INVALIDARG;
    pszPath[0] = u'\0';
    if ((csidl & ~CSIDL_FLAG_CREATE) != CSIDL_PERSONAL)
        return E_INVALIDARG;   // the only special folder the world has
    const std::u16string path =
        u"C:\\Documents and Settings\\" + platform::Identity().userName + u"\\My Documents";
    if (path.size() >= MAX_PATH)
        return E_FAIL;
    std::error_code ec;
    std::filesystem::create_directories(platform::MapPath(path), ec);
    path.copy(pszPath, path.size());
    pszPath[path.size()] = u'\0';
    return S_OK;
}
