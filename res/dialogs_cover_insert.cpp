// dialogs_cover_insert.cpp - the templates of two dialogs of the covers and inserts page: cover insertion
// (2800), the inserter's tray and the pages before which a cover sheet goes, and the insert defaults (2430),
// the chosen named list's name and its per-page sides.
#include "res/string_table.h"
#include "ui/core/control_ids.h"
#include "win/windows.h"

#include <iterator>

namespace {

// Both dialogs of the file share this frame: a modal border, a title bar and a system menu, with
// DS_SETFONT so that the template's font sets the size of the dialog units used below.
constexpr DWORD kDialogStyle = DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kLabel = SS_LEFT | WS_VISIBLE;
// A drop-down list lets the user pick an entry but never type one. The 80 units of height given to
// the tray combo are the height of the opened list, not of the closed box.
constexpr DWORD kCombo = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE;
// ES_AUTOHSCROLL lets a page list such as 2,4,6-10 grow past the edit's 110 units by scrolling the
// text sideways.
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE;
// The dialog sets the check itself, after the notice its click may show.
constexpr DWORD kCheck = BS_CHECKBOX | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kFrame = BS_GROUPBOX | WS_VISIBLE;
// The default button answers Enter, and WS_GROUP starts a new group, so arrow keys moving through
// the controls before it stop there.
constexpr DWORD kOk = BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP | WS_VISIBLE;
// Cancel and Help share this style, which is not the default button.
constexpr DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE;

// In tab order, each label comes just before its control, so its mnemonic, such as Alt+T, moves
// the focus to the combo or edit that follows it.
constexpr host::DialogControl kCoverInsertControls[] = {
    {kIdCoverInsertTrayLabel,  u"Static",   kLabel, u"Inserter &tray:",              8,  10,  60,  8, 0},
    {kIdCoverInsertTray,       u"ComboBox", kCombo, u"",                            70,   8, 110, 80, 0},
    {kIdCoverInsertPagesLabel, u"Static",   kLabel, u"&Pages:",                      8,  28,  60,  8, 0},
    {kIdCoverInsertPages,      u"Edit",     kEdit,  u"",                            70,  26, 110, 12, 0},
    {kIdCoverInsertPagesHint,  u"Static",   kLabel, u"For example 2,4,6-10",         70,  40, 110,  8, 0},
    {IDOK,                     u"Button",   kOk,    u"OK",                          76,  56,  50, 14, 0},
    {IDCANCEL,                 u"Button",   kButton, u"Cancel",                    130,  56,  50, 14, 0},
};

// The frame spans x 4 to 216 in a dialog 220 units wide. The note is 20 units high, so its
// sentence can wrap onto two lines. The Help button ends at 164 plus 50, which is 214, inside the
// frame's right edge.
constexpr host::DialogControl kInsertDefaultsControls[] = {
    {kIdInsertDefaultsFrame,   u"Button",   kFrame,  u"",                            4,   4, 212,  76, 0},
    {kIdListNameLabel,         u"Static",   kLabel,  u"List &name:",                10,  18,  50,   8, 0},
    {kIdListName,              u"Edit",     kEdit,   u"",                           62,  16,  96,  12, 0},
    {kIdNamedListSides,        u"Button",   kCheck,  u"Choose one or two sides for each &sheet", 10, 36, 200, 10, 0},
    {kIdListSidesNote,         u"Static",   kLabel,  u"Changing this setting and closing with OK deletes the "
                                                     u"insert sheets of the list.",  10,  52, 200,  20, 0},
    {IDOK,                     u"Button",   kOk,     u"OK",                         56,  86,  50,  14, 0},
    {IDCANCEL,                 u"Button",   kButton, u"Cancel",                    110,  86,  50,  14, 0},
    {kIdInsertDefaultsHelp,    u"Button",   kButton, u"&Help",                     164,  86,  50,  14, 0},
};

// Cover insertion is 188 units wide, so Cancel, at 130 plus 50, ends 8 units from its right edge.
// Its height of 76 leaves 6 units below the buttons, which end at 56 plus 14.
constexpr host::DialogResource kRows[] = {
    {kInsertDefaultsDialog, u"Insert Sheet Defaults", kDialogStyle, 220, 106, kInsertDefaultsControls,
     static_cast<UINT>(std::size(kInsertDefaultsControls)), nullptr, 0},
    {kCoverInsertDialog, u"Cover Insertion", kDialogStyle, 188, 76, kCoverInsertControls,
     static_cast<UINT>(std::size(kCoverInsertControls)), nullptr, 0},
};

}  // namespace

const DialogTablePart kCoverInsertDialogs = {kRows, std::size(kRows)};
