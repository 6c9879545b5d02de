#pragma once
// library_bitmap_ids.h - the icons of the save and recall menu's items, each a pair of bitmaps the resource
// library draws: the mask (black where the icon is opaque) drawn with SRCAND, then the image (black where it
// is clear) with SRCINVERT at the same place.

#include "ui/core/control_ids.h"
#include "win/windef.h"

struct MENU_ICON_ROW {
    WORD wFirstId;                  // the items shown with the icon, wFirstId to wLastId
    WORD wLastId;
    UINT image;
    UINT mask;
};

constexpr MENU_ICON_ROW kMenuIcons[] = {
    {kIdMenuSave,           kIdMenuSave,               12200, 12201},
    {kIdMenuRecall,         kIdMenuRecall,             12202, 12203},
    {kIdMenuOrganize,       kIdMenuOrganize,           12204, 12205},
    {kIdMenuRecallDetails,  kIdMenuRecallDetails,      12208, 12209},
    {kIdMenuLibraryFull,    kIdMenuLibraryFull,        12210, 12211},
    {kIdMenuFirstPreset,    kIdMenuFirstUserEntry - 1, 12220, 12221},   // a preset entry
    {kIdMenuFirstUserEntry, kIdMenuLastEntry,          12222, 12223},   // any other entry
};
// Any other item the menu draws.
constexpr MENU_ICON_ROW kOtherMenuIcon = {0, 0, 12206, 12207};
