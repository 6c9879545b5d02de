// dialogs_tab_text.cpp - the template of the tab text details dialog (2450): the direction and place of an index
// tab's text, its TrueType face, style and size, and a picture of the index sheet with the text on its tab.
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
constexpr DWORD kSpin = UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS | WS_VISIBLE;
constexpr DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kFrame = BS_GROUPBOX | WS_VISIBLE;
constexpr DWORD kOk = BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP | WS_VISIBLE;
constexpr DWORD kCancel = BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE;

// In tab order: the text's place, its font, the picture at the right (as tall as the insert-sheet dialog's
// preview, which it shares its painter with, so that the sheet starts below the paper's name), then the
// buttons.
constexpr host::DialogControl kControls[] = {
    {kIdTabTextGroup,          u"Button",          kFrame,  u"Tab text",             4,   4, 168,  46, 0},
    {kIdTabTextDirectionLabel, u"Static",          kLabel,  u"&Direction:",         10,  18,  48,   8, 0},
    {kIdTabTextDirection,      u"ComboBox",        kCombo,  u"",                    60,  16, 106,  80, 0},
    {kIdTabTextPositionLabel,  u"Static",          kLabel,  u"Po&sition:",          10,  34,  48,   8, 0},
    {kIdTabTextPosition,       u"ComboBox",        kCombo,  u"",                    60,  32, 106,  80, 0},
    {kIdTabTextFontGroup,      u"Button",          kFrame,  u"Font",                 4,  54, 168,  62, 0},
    {kIdTabTextFaceLabel,      u"Static",          kLabel,  u"&Face:",              10,  68,  48,   8, 0},
    {kIdTabTextFace,           u"ComboBox",        kCombo | CBS_SORT, u"",          60,  66, 106, 120, 0},
    {kIdTabTextStyleLabel,     u"Static",          kLabel,  u"St&yle:",             10,  84,  48,   8, 0},
    {kIdTabTextStyle,          u"ComboBox",        kCombo,  u"",                    60,  82, 106,  80, 0},
    {kIdTabTextSizeLabel,      u"Static",          kLabel,  u"Si&ze:",              10, 100,  48,   8, 0},
    {kIdTabTextSize,           u"Edit",            kEdit,   u"",                    60,  98,  28,  12, 0},
    {kIdTabTextSizeSpin,       u"msctls_updown32", kSpin,   u"",                    88,  98,  10,  12, 0},
    {kIdTabTextPreview,        u"Button",          BS_OWNERDRAW | WS_VISIBLE, u"", 178,   8,  66, 106, 0},
    {kIdTabTextDefaults,       u"Button",          kButton, u"&Restore Defaults",  178, 118,  66,  14, 0},
    {IDOK,                     u"Button",          kOk,     u"OK",                  84, 140,  50,  14, 0},
    {IDCANCEL,                 u"Button",          kCancel, u"Cancel",             140, 140,  50,  14, 0},
    {kIdTabTextHelp,           u"Button",          kButton, u"&Help",              196, 140,  50,  14, 0},
};

constexpr host::DialogResource kRows[] = {
    {kTabTextDialog, u"Tab Text Details", kDialogStyle, 250, 160, kControls, static_cast<UINT>(std::size(kControls)),
     nullptr, 0},
};

}  // namespace

const DialogTablePart kTabTextDialogs = {kRows, std::size(kRows)};
