// dialogs_binding_margin.cpp - the template of the binding-margin dialog (2300): where the margin lies, how
// wide it is on the front and the back, and how the page image makes room for it, with a picture of the bound
// sheet at the right. The picture's area (2314) stays hidden: the dialog paints the picture itself, and the
// area only says which part of the dialog to paint again.
#include "res/string_table.h"
#include "ui/core/control_ids.h"
#include "win/commctrl.h"
#include "win/windows.h"

#include <iterator>

namespace {

constexpr DWORD kDialogStyle = DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kLabel = SS_LEFT | WS_VISIBLE;
constexpr DWORD kCombo = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kSpin = UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS | WS_VISIBLE;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kGroup = BS_GROUPBOX | WS_VISIBLE;
constexpr DWORD kFirstRadio = BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kRadio = BS_AUTORADIOBUTTON | WS_VISIBLE;
constexpr DWORD kOk = BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP | WS_VISIBLE;
constexpr DWORD kCancel = BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE;

// In tab order. The picture lands at (210, 36) or (217, 29) pixels, inside the area 2314 covers.
constexpr host::DialogControl kControls[] = {
    {kIdMarginPositionLabel, u"Static",          kLabel,      u"Binding &position:",            8,   8,  62,  8, 0},
    {kIdMarginPosition,      u"ComboBox",        kCombo,      u"",                             72,   6,  60, 80, 0},
    {kIdFrontMarginLabel,    u"Static",          kLabel,      u"&Front side:",                  8,  26,  40,  8, 0},
    {kIdFrontMargin,         u"Edit",            kEdit,       u"",                             50,  24,  24, 12, 0},
    {kIdFrontMarginSpin,     u"msctls_updown32", kSpin,       u"",                             74,  24,  10, 12, 0},
    {kIdFrontMarginRange,    u"Static",          kLabel,      u"",                             88,  26,  44,  8, 0},
    {kIdBackMarginLabel,     u"Static",          kLabel,      u"&Back side:",                   8,  42,  40,  8, 0},
    {kIdBackMargin,          u"Edit",            kEdit,       u"",                             50,  40,  24, 12, 0},
    {kIdBackMarginSpin,      u"msctls_updown32", kSpin,       u"",                             74,  40,  10, 12, 0},
    {kIdBackMarginRange,     u"Static",          kLabel,      u"",                             88,  42,  44,  8, 0},
    {kIdMarginEqual,         u"Button",          kCheck,      u"Same value for front an&d back", 8, 58, 124, 10, 0},
    {0,                      u"Button",          kGroup,      u"Shift mode",                    8,  72, 124, 38, 0},
    {kIdMarginMode,          u"Button",          kFirstRadio, u"&Move the image",              16,  84, 108, 10, 0},
    {kIdMarginModeLast,      u"Button",          kRadio,      u"&Automatically reduce",        16,  96, 108, 10, 0},
    {kIdMarginPicture,       u"Static",          SS_LEFT,     u"",                            140,  18,  50, 46, 0},
    {kIdMarginWarning,       u"Button",          BS_OWNERDRAW | WS_VISIBLE, u"",                 1,   1,   1,  1, 0},
    {IDOK,                   u"Button",          kOk,         u"OK",                           86, 118,  50, 14, 0},
    {IDCANCEL,               u"Button",          kCancel,     u"Cancel",                      142, 118,  50, 14, 0},
};

constexpr host::DialogResource kRows[] = {
    {kBindingMarginDialog, u"Binding Margin Settings", kDialogStyle, 200, 140, kControls,
     static_cast<UINT>(std::size(kControls)), nullptr, 0},
};

}  // namespace

const DialogTablePart kBindingMarginDialogs = {kRows, std::size(kRows)};
