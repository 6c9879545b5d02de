// dialogs_custom_size.cpp - the template of the custom paper size dialog (2200). The range texts, the tray note
// and the picture are painted by the dialog into the places of their statics, which are therefore never shown
// themselves: a shown static would paint over them.
#include "res/string_table.h"
#include "ui/core/control_ids.h"
#include "win/commctrl.h"
#include "win/windows.h"

#include <iterator>

namespace {

// A modal frame with a title bar and a system menu.
constexpr DWORD kDialogStyle = DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kLabel = SS_LEFT | WS_VISIBLE;
// These places have neither WS_VISIBLE nor WS_TABSTOP, so keyboard navigation passes over them and
// only their rectangles matter.
constexpr DWORD kPainted = SS_LEFT;
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE;
// The 96 units of height count the opened list. The closed box is one line high, so the name label
// at y 38 sits below it.
constexpr DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE;
// UDS_AUTOBUDDY takes the control just before the up-down in the table, the width or length edit,
// as its buddy. UDS_ALIGNRIGHT then moves the up-down onto that edit's right edge. Without
// UDS_SETBUDDYINT, the up-down does not write numbers into the edit itself.
constexpr DWORD kSpin = UDS_AUTOBUDDY | UDS_ALIGNRIGHT | UDS_ARROWKEYS | WS_VISIBLE;
constexpr DWORD kGroup = BS_GROUPBOX | WS_VISIBLE;
// These are plain radios. The mm radio adds WS_GROUP and WS_TABSTOP in the table, so the unit pair
// forms one group that Tab enters once and the arrow keys move through.
constexpr DWORD kRadio = BS_AUTORADIOBUTTON | WS_VISIBLE;
// Enter presses OK. WS_GROUP ends the unit radios' group here, since the painted statics between
// them and OK have no WS_GROUP.
constexpr DWORD kOk = BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP | WS_VISIBLE;
constexpr DWORD kCancel = BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE;

// In tab order; each up-down follows its edit, whose buddy it becomes.
constexpr host::DialogControl kControls[] = {
    {kIdCustomSizeListLabel, u"Static",          kLabel,                        u"Custom &size:",  8,   8, 184,  8, 0},
    {kIdCustomSizeList,      u"ComboBox",        kList,                         u"",               8,  18, 184, 96, 0},
    {kIdCustomNameLabel,     u"Static",          kLabel,                        u"&Name:",         8,  38,  36,  8, 0},
    {kIdCustomName,          u"Edit",            kEdit,                         u"",              46,  36, 146, 12, 0},
    {kIdCustomSizeGroup,     u"Button",          kGroup,                        u"Size",           8, 136, 120, 72, 0},
    {kIdCustomWidthLabel,    u"Static",          kLabel,                        u"&Width:",       16, 152,  30,  8, 0},
    {kIdCustomWidth,         u"Edit",            kEdit,                         u"",              48, 150,  60, 12, 0},
    {kIdCustomWidthSpin,     u"msctls_updown32", kSpin,                         u"",             108, 150,  10, 12, 0},
    {kIdCustomLengthLabel,   u"Static",          kLabel,                        u"&Length:",      16, 178,  30,  8, 0},
    {kIdCustomLength,        u"Edit",            kEdit,                         u"",              48, 176,  60, 12, 0},
    {kIdCustomLengthSpin,    u"msctls_updown32", kSpin,                         u"",             108, 176,  10, 12, 0},
    {kIdCustomUnitGroup,     u"Button",          kGroup,                        u"Unit",         134, 136,  58, 72, 0},
    {kIdCustomUnitMm,        u"Button",          kRadio | WS_GROUP | WS_TABSTOP, u"&mm",         142, 154,  44, 10, 0},
    {kIdCustomUnitInch,      u"Button",          kRadio,                        u"&inch",        142, 172,  44, 10, 0},
    {kIdCustomWidthRange,    u"Static",          kPainted,                      u"",              48, 164,  78,  9, 0},
    {kIdCustomLengthRange,   u"Static",          kPainted,                      u"",              48, 190,  78,  9, 0},
    {kIdCustomTrayNote,      u"Static",          kPainted,                      u"",               8, 212, 184, 16, 0},
    {kIdCustomSizePicture,   u"Static",          kPainted,                      u"",              46,  56, 100, 76, 0},
    {IDOK,                   u"Button",          kOk,                           u"OK",            86, 234,  50, 14, 0},
    {IDCANCEL,               u"Button",          kCancel,                       u"Cancel",       142, 234,  50, 14, 0},
};

// The dialog is 200 by 255 units. The buttons end at 192 across and 248 down, leaving 8 units to
// the right and 7 below. The tray note ends at 212 plus 16, which is 228, just above the buttons.
constexpr host::DialogResource kRows[] = {
    {kCustomSizeDialog, u"Custom Paper Size", kDialogStyle, 200, 255, kControls,
     static_cast<UINT>(std::size(kControls)), nullptr, 0},
};

}  // namespace

// Its single row is handed on as one part of the dialog table.
const DialogTablePart kCustomSizeDialogs = {kRows, std::size(kRows)};
