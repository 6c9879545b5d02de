#pragma once
// shlobj.h - the shell's special folders: SHGetFolderPathW, which SHFOLDER.DLL exports. Programs that must run
// where the shell is old load SHFOLDER.DLL by name and find it with GetProcAddress.

#include "win/winbase.h"

#define CSIDL_PERSONAL          0x0005      // the user's documents folder ("My Documents")
#define CSIDL_FLAG_CREATE       0x8000      // make the folder when it is missing

#define SHGFP_TYPE_CURRENT      0
#define SHGFP_TYPE_DEFAULT      1

// Writes the folder's path (without a trailing backslash, at most MAX_PATH characters with the NUL) into
// pszPath; S_OK, or E_INVALIDARG for a folder the world does not know or a null pszPath.
PLATFORM_API HRESULT WINAPI SHGetFolderPathW(HWND hwnd, int csidl, HANDLE hToken, DWORD dwFlags, LPWSTR pszPath);
typedef HRESULT (WINAPI* PFNSHGETFOLDERPATHW)(HWND hwnd, int csidl, HANDLE hToken, DWORD dwFlags, LPWSTR pszPath);
