// tab_geometry.cpp - the tab strip of index-tab sheets in device pixels.
#include "customnt/vqddigfx/tab_geometry.h"

RECTL TabStripRect(PDEV* pdev, WORD paperCode, LONG direction)
{
    const TAB_SHEET& sheet = FindTabSheet(paperCode);
    const LONGLONG dpi = pdev->devmode.dmPrivate.dmPublicCopy.dmYResolution;
    const auto pixels = [dpi](LONG size) { return static_cast<LONG>(dpi * size / 254); };
    const LONG width = pixels(sheet.width);
    const LONG length = pixels(sheet.length);
    const auto tabWidth = static_cast<LONG>((dpi * sheet.tabWidth + 253) / 254);
    if (direction == 1)
        return RECTL{width, 0, tabWidth, length};
    return RECTL{0, width, length, tabWidth};
}
