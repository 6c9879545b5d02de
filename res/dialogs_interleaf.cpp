// dialogs_interleaf.cpp - the template of the transparency-interleaf dialog (2020): blank or printed sheets
// between the transparencies, the tray that feeds them, and a picture of the choice that the dialog paints
// inside the frame 2025.
#include "res/string_table.h"
#include "ui/core/control_ids.h"
#include "win/windows.h"

#include <iterator>

namespace {

constexpr DWORD kDialogStyle = DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kFirstRadio = BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kRadio = BS_AUTORADIOBUTTON | WS_VISIBLE;
constexpr DWORD kCombo = CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP | WS_GROUP | WS_VISIBLE;
// Only the frame: the dialog paints the picture inside it.
constexpr DWORD kPictureFrame = SS_ETCHEDFRAME | WS_VISIBLE;
constexpr DWORD kOk = BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP | WS_VISIBLE;
constexpr DWORD kCancel = BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE;

// In tab order. The picture's sheets are drawn 20 and 11 pixels into 2025, which holds them whole.
constexpr host::DialogControl kControls[] = {
    {kIdBlankInterleave,     u"Button",   kFirstRadio,          u"Insert &blank interleaves",    8,  8, 124, 10, 0},
    {kIdPrintedInterleave,   u"Button",   kRadio,               u"Insert &printed interleaves",  8, 22, 124, 10, 0},
    {kIdInterleaveTrayLabel, u"Static",   SS_LEFT | WS_VISIBLE, u"Paper &tray:",                 8, 42, 124,  8, 0},
    {kIdInterleaveTray,      u"ComboBox", kCombo,               u"",                             8, 52, 124, 80, 0},
    {kIdInterleavePicture,   u"Static",   kPictureFrame,        u"",                           140,  8,  56, 60, 0},
    {IDOK,                   u"Button",   kOk,                  u"OK",                          92, 76,  50, 14, 0},
    {IDCANCEL,               u"Button",   kCancel,              u"Cancel",                     146, 76,  50, 14, 0},
};

constexpr host::DialogResource kRows[] = {
    {kInterleafDialog, u"Transparency Interleaves", kDialogStyle, 204, 98, kControls,
     static_cast<UINT>(std::size(kControls)), nullptr, 0},
};

}  // namespace

const DialogTablePart kInterleafDialogs = {kRows, std::size(kRows)};
