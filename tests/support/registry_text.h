#pragma once
// registry_text.h - what the registry holds below a key, as text that does not depend on the order the keys
// and values were made in.

#include "host/inspect.h"
#include "win/windows.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

// The dump of the key and everything below it, each key's line followed by its values, keys and values sorted.
// The registry lists them in the order they were made: a key that was deleted and made again comes last, one
// that could not be deleted keeps its place. Tests that compare what is stored compare this.
inline std::string SortedRegistryDump(HKEY root, std::u16string_view path)
{
    std::istringstream dump(host::RegistryDump(root, path));
    std::vector<std::vector<std::string>> keys;
    for (std::string line; std::getline(dump, line);) {
        if (line.rfind('[', 0) == 0 || keys.empty())
            keys.emplace_back();
        keys.back().push_back(line);
    }
    for (auto& key : keys)
        std::sort(key.begin() + 1, key.end());
    std::sort(keys.begin(), keys.end());
    std::string text;
    for (const auto& key : keys)
        for (const std::string& line : key)
            text += line + '\n';
    return text;
}
