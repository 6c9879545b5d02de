#pragma once
// temp_folder.h - the files a job may leave in the user's temporary folder of the stand-in world.

#include "host/world.h"
#include "win/windows.h"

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
