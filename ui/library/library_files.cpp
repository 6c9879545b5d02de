// library_files.cpp - paths, temporary copies and writability of the settings library's files.
#include "ui/library/library_files.h"

#include "settings/registry/file_services.h"
#include "settings/strings/text_copy.h"
#include "win/shlobj.h"

BOOL MakeLibraryPath(LPCWSTR pszFolder, LPCWSTR pszName, LPCWSTR pszExtension, LPWSTR pszOut)
{
    if (pszOut == nullptr)
        return FALSE;
    pszOut[0] = u'\0';
    if (pszFolder == nullptr || pszName == nullptr || pszExtension == nullptr || pszFolder[0] == u'\0' ||
        pszName[0] == u'\0' || pszExtension[0] == u'\0')
        return FALSE;
    WCHAR path[MAX_PATH] = {};
    const bool fits = AppendText(path, MAX_PATH, pszFolder) && AppendText(path, MAX_PATH, u"\\") &&
                      AppendText(path, MAX_PATH, pszName) && AppendText(path, MAX_PATH, u".") &&
                      AppendText(path, MAX_PATH, pszExtension);
    if (!fits)
        return FALSE;
    CopyTextCut(pszOut, MAX_PATH, path);
    return TRUE;
}

BOOL MakeTempCopy(LPCWSTR pszPrefix, LPCWSTR pszSource, LPWSTR pszOut)
{
    if (pszOut == nullptr)
        return FALSE;
    pszOut[0] = u'\0';
    WCHAR folder[MAX_PATH] = {};
    const DWORD length = GetTempPathW(MAX_PATH, folder);
    if (length == 0 || length >= MAX_PATH)
        return FALSE;
    return MakeFolderCopy(folder, pszPrefix, pszSource, pszOut);
}

BOOL MakeFolderCopy(LPCWSTR pszFolder, LPCWSTR pszPrefix, LPCWSTR pszSource, LPWSTR pszOut)
{
    if (pszOut == nullptr)
        return FALSE;
    pszOut[0] = u'\0';
    WCHAR temp[MAX_PATH] = {};
    if (pszFolder == nullptr || GetTempFileNameW(pszFolder, pszPrefix, 0, temp) == 0)
        return FALSE;
    // A copy that breaks off (the disk is full) may leave part of the file: it goes with the name.
    if (pszSource != nullptr && pszSource[0] != u'\0' && !CopyOneFile(nullptr, pszSource, temp, FALSE)) {
        RemoveFile(nullptr, temp);
        return FALSE;
    }
    // A copy of a read-only file is read-only too, and the working copy is written into.
    const DWORD attributes = GetFileAttrs(nullptr, temp);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0)
        SetFileAttributesW(temp, attributes & ~FILE_ATTRIBUTE_READONLY);
    CopyTextCut(pszOut, MAX_PATH, temp);
    return TRUE;
}

BOOL ReplaceWithFile(LPCWSTR pszTarget, LPCWSTR pszWhole, LPWSTR pszAside)
{
    if (pszAside != nullptr)
        pszAside[0] = u'\0';
    if (pszTarget == nullptr || pszWhole == nullptr)
        return FALSE;
    // No file of that name yet: the whole file takes the name in one step.
    if (GetFileAttrs(nullptr, pszTarget) == INVALID_FILE_ATTRIBUTES)
        return MoveFileW(pszWhole, pszTarget);
    // The file there steps aside under a free name of its folder, and comes back when the whole one cannot
    // take its place: the name never reaches half a file, and a failure loses nothing.
    WCHAR folder[MAX_PATH] = {};
    CopyTextCut(folder, MAX_PATH, pszTarget);
    WCHAR* slash = nullptr;
    for (WCHAR* c = folder; *c != u'\0'; ++c)
        if (*c == u'\\')
            slash = c;
    if (slash == nullptr)
        return FALSE;
    *slash = u'\0';
    WCHAR aside[MAX_PATH] = {};
    if (GetTempFileNameW(folder, u"ppp", 0, aside) == 0)
        return FALSE;
    if (!RemoveFile(nullptr, aside) || !MoveFileW(pszTarget, aside))
        return FALSE;
    if (!MoveFileW(pszWhole, pszTarget)) {
        MoveFileW(aside, pszTarget);
        return FALSE;
    }
    if (pszAside != nullptr)
        CopyTextCut(pszAside, MAX_PATH, aside);
    else
        RemoveFile(nullptr, aside);
    return TRUE;
}

BOOL EndsWithWholeLine(LPCWSTR pszPath)
{
    const HANDLE file = OpenFileHandle(nullptr, pszPath, GENERIC_READ, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return FALSE;
    char end[2] = {};
    DWORD read = 0;
    const bool whole = GetFileLength(nullptr, file) >= sizeof end &&
                       SetFilePointer(file, -static_cast<LONG>(sizeof end), nullptr, FILE_END) !=
                           INVALID_SET_FILE_POINTER &&
                       ReadFileBytes(nullptr, file, end, sizeof end, &read) && read == sizeof end &&
                       end[0] == '\r' && end[1] == '\n';
    CloseFileHandle(nullptr, file);
    return whole ? TRUE : FALSE;
}

BOOL IsFileWritable(LPCWSTR pszPath)
{
    if (pszPath == nullptr || pszPath[0] == u'\0')
        return FALSE;
    const DWORD attributes = GetFileAttrs(nullptr, pszPath);
    constexpr DWORD kRefused =
        FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_DIRECTORY;
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & kRefused) == 0;
}

BOOL IsFolderPathWritable(LPCWSTR pszFolder)
{
    if (pszFolder == nullptr || pszFolder[0] == u'\0')
        return FALSE;
    // A name no file has yet: a probe left behind by an earlier run must not make the folder look read-only.
    WCHAR probe[MAX_PATH] = {};
    if (GetTempFileNameW(pszFolder, u"nis", 0, probe) == 0)
        return FALSE;
    RemoveFile(nullptr, probe);
    return TRUE;
}

void GetDocumentsFolder(LPWSTR pszOut, UINT cchOut)
{
    if (pszOut == nullptr || cchOut == 0)
        return;
    pszOut[0] = u'\0';
    WCHAR folder[MAX_PATH] = {};
    bool found = false;
    // Loaded by name for each call: a system without it still has the Windows folder.
    if (const HMODULE hShell = LoadLibraryW(u"SHFOLDER.DLL")) {
        const auto pfnGetFolderPath = reinterpret_cast<PFNSHGETFOLDERPATHW>(GetProcAddress(hShell, "SHGetFolderPathW"));
        found = pfnGetFolderPath != nullptr &&
                SUCCEEDED(pfnGetFolderPath(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, folder)) &&
                folder[0] != u'\0';
        FreeLibrary(hShell);
    }
    if (!found) {
        const UINT length = GetWindowsDirectoryW(folder, MAX_PATH);
        if (length == 0 || length >= MAX_PATH)
            folder[0] = u'\0';
    }
    CopyTextCut(pszOut, cchOut, folder);
}

BOOL SameFileText(LPCWSTR a, LPCWSTR b)
{
    return lstrcmpiW(a != nullptr ? a : u"", b != nullptr ? b : u"") == 0;
}

BOOL IsValidSettingsName(LPCWSTR pszName)
{
    constexpr WCHAR kForbidden[] = u"\\/:*?\"<>|.";
    for (const WCHAR* c = pszName; c != nullptr && *c != u'\0'; ++c)
        for (const WCHAR* f = kForbidden; *f != u'\0'; ++f)
            if (*c == *f)
                return FALSE;
    return TRUE;
}

BOOL HasPrintableChars(LPCWSTR pszName)
{
    for (const WCHAR* c = pszName; c != nullptr && *c != u'\0'; ++c)
        if (*c < 32 || (*c >= 127 && *c <= 255))
            return FALSE;
    return TRUE;
}
