// menu_listing.cpp - the items of a popup menu shown, read back from the menu.
#include "menu_listing.h"

#include "host/text.h"
#include "ui/library/save_recall_menu.h"

#include <cstdio>

std::vector<std::string> ListMenuItems(HWND menuWindow, bool driverItems)
{
    std::vector<std::string> lines;
    const auto menu = reinterpret_cast<HMENU>(SendMessageW(menuWindow, MN_GETHMENU, 0, 0));
    const int count = menu != nullptr ? GetMenuItemCount(menu) : 0;
    for (int i = 0; i < count; ++i) {
        MENUITEMINFOW info = {};
        info.cbSize = sizeof info;
        info.fMask = MIIM_ID | MIIM_STATE | MIIM_FTYPE | MIIM_DATA;
        if (!GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info))
            continue;
        if ((info.fType & MFT_SEPARATOR) != 0) {
            lines.push_back("-");
            continue;
        }
        std::string text;
        if ((info.fType & MFT_OWNERDRAW) == 0) {
            WCHAR buffer[256] = {};
            GetMenuStringW(menu, static_cast<UINT>(i), buffer, 256, MF_BYPOSITION);
            text = "\"" + host::ToUtf8(buffer) + "\"";
        } else if (driverItems && info.dwItemData != 0) {
            text = "\"" + host::ToUtf8(reinterpret_cast<LPCWSTR>(info.dwItemData)) + "\"";
        } else {
            char data[16];
            std::snprintf(data, sizeof data, "data 0x%lX", static_cast<unsigned long>(info.dwItemData));
            text = data;
        }
        std::string line = std::to_string(info.wID) + " " + text;
        if (driverItems && (info.fType & MFT_OWNERDRAW) != 0)
            line += " icon " + std::to_string(GetMenuItemIcon(info.wID));
        if ((info.fState & MFS_GRAYED) != 0)
            line += " grey";
        lines.push_back(line);
    }
    return lines;
}
