#pragma once
// shown_boxes.h - the message boxes among everything the headless UI recorded as shown, in order.

#include "host/ui.h"

#include <string>
#include <vector>

inline std::vector<std::string> ShownBoxes()
{
    std::vector<std::string> boxes;
    for (const std::string& line : host::ShownRecord()) {
        if (line.rfind("box ", 0) == 0)
            boxes.push_back(line);
    }
    return boxes;
}
