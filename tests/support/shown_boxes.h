#pragma once
// shown_boxes.h - the message boxes among everything the headless UI recorded as shown, in order.

#include "host/ui.h"

#include <string>
#include <vector>

// A text as the record quotes it: in double quotes, with '"' and '\\' escaped and a line feed as "\\n".
inline std::string QuoteShownText(const std::string& text)
{
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            quoted.push_back('\\');
        if (c == '\n')
            quoted += "\\n";
        else
            quoted.push_back(c);
    }
    return quoted + "\"";
}

inline std::vector<std::string> ShownBoxes()
{
    std::vector<std::string> boxes;
    for (const std::string& line : host::ShownRecord()) {
        if (line.rfind("box ", 0) == 0)
            boxes.push_back(line);
    }
    return boxes;
}
