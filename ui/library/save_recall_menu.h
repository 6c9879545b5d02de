#pragma once
// save_recall_menu.h - the menu a page's library button opens: saving the current settings, the library's
// dialogs and, one item each, the stored settings themselves, so that one click recalls a set. Its items are
// drawn by the page (owner-drawn), with an icon for each kind of item.

#include "settings/params/ui_state.h"
#include "win/windows.h"

// Shows the menu under the library button and returns once the user chose or dismissed it; the choice comes
// to the page as WM_COMMAND. FALSE when the click only closed the menu that was open (the re-click guard), or
// when the library cannot be opened (no menu then, and no message).
BOOL ShowSaveRecallMenu(HWND hPage, UI_STATE* pState, WORD wButton);
// Every message of a page goes here first, with its sheet's state (null before the page has one): right after
// the menu closed over the page's library button, a mouse activation by that same click arms the guard for
// that button, anything else disarms it; the page's WM_DESTROY drops what it left. The guard is the sheet's.
void ResetSaveRecallMenuGuard(HWND hPage, UI_STATE* pState, UINT uMsg, LPARAM lParam);

// Whether the command is one of the menu's stored settings (2600-2649).
BOOL IsStoredSettingMenuId(WORD wId);
// Whether the id is one of the menu's items (its two lines, its commands and its stored settings).
BOOL IsLibraryMenuItem(UINT id);
// Recalls the stored setting of that command into the sheet's state with the sheet's recall options; FALSE
// when the library cannot be opened, the command names no entry or the recall fails (the user is told when
// the entry's file cannot be recalled).
BOOL RecallStoredSetting(HWND hPage, UI_STATE* pState, WORD wId);

// The bitmap id of the icon drawn beside a menu item (the picture, not its mask); an item without an icon of
// its own has the menu's common one.
UINT GetMenuItemIcon(UINT id);

// WM_MEASUREITEM and WM_DRAWITEM of the menu's items; FALSE for any other item.
BOOL MeasureMenuItem(HWND hPage, MEASUREITEMSTRUCT* pItem);
BOOL DrawMenuItem(const DRAWITEMSTRUCT* pItem);

// The answer to the save command while the library is full.
void ShowLibraryFullNotice(HWND hPage);
