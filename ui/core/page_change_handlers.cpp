// page_change_handlers.cpp - the pages' reactions to a changed setting.
// Each page brings its own change mask and redraw with the page itself; until then a changed setting is shown
// on whatever plain control of its id the window holds. The pages and dialogs that have come define theirs
// beside their procedures.
#include "ui/core/page_change_handlers.h"

#include "ui/core/change_dispatch.h"

void InsertDefaultsOnItemChanged(HWND hWnd, WORD wControl, DWORD dwValue)
{
    ShowItemValue(hWnd, wControl, dwValue);
}
