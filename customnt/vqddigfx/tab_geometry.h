#pragma once
// tab_geometry.h - the tab strip of index-tab sheets in device pixels; the tabs and their texts are placed by
// the shared tab layout.

#include "customnt/vqddigfx/pdev.h"
#include "settings/paper/tab_layout.h"

// The tab strip of the tab sheet, in pixels at the devmode's y-resolution: for direction 1 from the sheet's
// width to the tab's outer edge along the sheet's length, (sheet width, 0, tab width, sheet length); for any
// other direction the same turned, (0, sheet width, sheet length, tab width). The tab width is rounded up.
RECTL TabStripRect(PDEV* pdev, WORD paperCode, LONG direction);
