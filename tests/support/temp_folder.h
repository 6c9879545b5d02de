#pragma once
// temp_folder.h - the files a job may leave in the user's temporary folder of the stand-in world, and the
// printer's record of them.

#include "host/world.h"
#include "settings/registry/registry_paths.h"
#include "win/windows.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

// The names of the temporary folder's files that start with one of the prefixes, in the folder's order.
inline std::vector<std::string> TempFolderFiles(const std::vector<std::string>& prefixes)
{
    WCHAR folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(host::MapWindowsPath(folder), ec)) {
        const std::string name = entry.path().filename().string();
        for (const std::string& prefix : prefixes)
            if (name.rfind(prefix, 0) == 0)
                names.push_back(name);
    }
    return names;
}

// The files a fax job or a capture may leave: its phone book, transmissions, document and capture files.
inline std::vector<std::string> JobTempFiles()
{
    return TempFolderFiles({"zpb", "zfc", "zfj", "eco"});
}

// The files the printer's record of temporary files names, by their names in the temporary folder, sorted; an
// entry whose name cannot be read shows as "(no name N)".
inline std::vector<std::string> RecordedTempFiles(const WCHAR* printerName)
{
    std::vector<std::string> names;
    WCHAR path[kRegPathChars];
    HKEY key = nullptr;
    DWORD count = 0;
    DWORD cb = sizeof count;
    if (BuildPrinterRegPath(path, kRegPathChars, printerName, u"Tempfile Count", nullptr) &&
        RegOpenKeyExW(HKEY_CURRENT_USER, path, 0, KEY_READ, &key) == ERROR_SUCCESS) {
        if (RegQueryValueExW(key, u"0", nullptr, nullptr, reinterpret_cast<BYTE*>(&count), &cb) != ERROR_SUCCESS)
            count = 0;
        RegCloseKey(key);
    }
    if (count == 0 || !BuildPrinterRegPath(path, kRegPathChars, printerName, u"Tempfile Name", nullptr) ||
        RegOpenKeyExW(HKEY_CURRENT_USER, path, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return names;
    for (DWORD i = 0; i < count; ++i) {
        WCHAR name[MAX_PATH + 1] = {};
        cb = MAX_PATH * sizeof(WCHAR);
        const std::string index = std::to_string(i);
        const std::u16string valueName(index.begin(), index.end());
        if (RegQueryValueExW(key, valueName.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(name), &cb) ==
            ERROR_SUCCESS)
            names.push_back(host::MapWindowsPath(name).filename().string());
        else
            names.push_back("(no name " + index + ")");
    }
    RegCloseKey(key);
    std::sort(names.begin(), names.end());
    return names;
}
