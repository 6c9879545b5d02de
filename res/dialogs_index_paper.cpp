// dialogs_index_paper.cpp - the template of the index paper dialog (2720): the tab paper's size and tabs in a
// set, the four distances that place the tab texts (each with its up-down and the range it may take now), and
// at the right the owner-drawn picture of the tab paper.
#include "res/string_table.h"
#include "ui/core/control_ids.h"
#include "win/commctrl.h"
#include "win/windows.h"

#include <iterator>

namespace {

// A popup with a modal frame, a title bar and a system menu. DS_SETFONT tells the dialog manager
// that a font comes with the template, and every rectangle below is in dialog units measured from
// that font.
constexpr DWORD kDialogStyle = DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU;
// Labels are not tab stops, so Tab passes over them. A label's & mnemonic moves the focus to the
// next tab stop after it, which is why each label stands just before its field in kControls.
constexpr DWORD kLabel = SS_LEFT | WS_VISIBLE;
// A group box only draws a frame and a caption and never takes the focus. The controls inside it
// are its siblings and belong to it only through their coordinates.
constexpr DWORD kGroup = BS_GROUPBOX | WS_VISIBLE;
// A drop-down list lets the user only pick an entry, never type one. The height in the table (80
// or 120) is the height with the list dropped down, not the height of the closed box.
constexpr DWORD kCombo = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE;
// ES_AUTOHSCROLL lets a value wider than the 24-unit field scroll. Without ES_NUMBER, the edit
// itself does not limit the keys to digits.
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE;
// UDS_AUTOBUDDY is absent, so an up-down has no buddy until one is given. After that,
// UDS_SETBUDDYINT writes its position into the buddy as a number without separators,
// UDS_ALIGNRIGHT puts it at the buddy's right edge, and UDS_ARROWKEYS lets the arrow keys step it.
constexpr DWORD kSpin = UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS | WS_VISIBLE;
constexpr DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE;
// BS_DEFPUSHBUTTON makes Enter press OK. WS_GROUP starts a new group here, so arrow-key movement
// from the controls before it stops short of the buttons.
constexpr DWORD kOk = BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP | WS_VISIBLE;

// In tab order. The picture is 180 x 185 pixels, which holds the tab paper's bitmaps whole.
constexpr host::DialogControl kControls[] = {
    {kIdIndexPaperFrame,        u"Button",          kGroup,  u"",                     4,   2, 316, 164, 0},
    {kIdIndexPaperGroup,        u"Button",          kGroup,  u"Paper",               10,  14, 176,  44, 0},
    {kIdIndexPaperSizeLabel,    u"Static",          kLabel,  u"&Size:",              16,  28,  52,   8, 0},
    {kIdIndexPaperSize,         u"ComboBox",        kCombo,  u"",                    70,  26, 110,  80, 0},
    {kIdIndexTabCountLabel,     u"Static",          kLabel,  u"&Tabs in a set:",     16,  42,  52,   8, 0},
    {kIdIndexTabCount,          u"ComboBox",        kCombo,  u"",                    70,  40, 110, 120, 0},
    {kIdIndexPositionGroup,     u"Button",          kGroup,  u"Text Placement",      10,  62, 176,  82, 0},
    {kIdIndexTopGapLabel,       u"Static",          kLabel,  u"Top &gap:",           16,  78,  52,   8, 0},
    {kIdIndexTopGap,            u"Edit",            kEdit,   u"",                    70,  76,  24,  12, 0},
    {kIdIndexTopGapSpin,        u"msctls_updown32", kSpin,   u"",                    94,  76,  10,  12, 0},
    {kIdIndexTopGapRange,       u"Static",          kLabel,  u"",                   108,  78,  50,   8, 0},
    {kIdIndexTopGapUnit,        u"Static",          kLabel,  u"mm",                 162,  78,  18,   8, 0},
    {kIdIndexBottomGapLabel,    u"Static",          kLabel,  u"&Bottom gap:",        16,  94,  52,   8, 0},
    {kIdIndexBottomGap,         u"Edit",            kEdit,   u"",                    70,  92,  24,  12, 0},
    {kIdIndexBottomGapSpin,     u"msctls_updown32", kSpin,   u"",                    94,  92,  10,  12, 0},
    {kIdIndexBottomGapRange,    u"Static",          kLabel,  u"",                   108,  94,  50,   8, 0},
    {kIdIndexBottomGapUnit,     u"Static",          kLabel,  u"mm",                 162,  94,  18,   8, 0},
    {kIdIndexSpacingLabel,      u"Static",          kLabel,  u"S&pacing:",           16, 110,  52,   8, 0},
    {kIdIndexSpacing,           u"Edit",            kEdit,   u"",                    70, 108,  24,  12, 0},
    {kIdIndexSpacingSpin,       u"msctls_updown32", kSpin,   u"",                    94, 108,  10,  12, 0},
    {kIdIndexSpacingRange,      u"Static",          kLabel,  u"",                   108, 110,  50,   8, 0},
    {kIdIndexSpacingUnit,       u"Static",          kLabel,  u"mm",                 162, 110,  18,   8, 0},
    {kIdIndexTextPositionLabel, u"Static",          kLabel,  u"Te&xt position:",     16, 126,  52,   8, 0},
    {kIdIndexTextPosition,      u"Edit",            kEdit,   u"",                    70, 124,  24,  12, 0},
    {kIdIndexTextPositionSpin,  u"msctls_updown32", kSpin,   u"",                    94, 124,  10,  12, 0},
    {kIdIndexTextPositionRange, u"Static",          kLabel,  u"",                   108, 126,  50,   8, 0},
    {kIdIndexTextPositionUnit,  u"Static",          kLabel,  u"mm",                 162, 126,  18,   8, 0},
    {kIdIndexPaperDefaults,     u"Button",          kButton, u"Restore &Defaults",   10, 148,  80,  14, 0},
    {kIdIndexTabPicture,        u"Button",          BS_OWNERDRAW | WS_VISIBLE, u"", 192,  14, 120, 114, 0},
    {kIdIndexPaperNote,         u"Static",          kLabel,  u"The distances place each tab's text on the "
                                                             u"index paper.",      192, 132, 120,  24, 0},
    {IDOK,                      u"Button",          kOk,     u"OK",                 156, 170,  50,  14, 0},
    {IDCANCEL,                  u"Button",          kButton, u"Cancel",             210, 170,  50,  14, 0},
    {kIdIndexPaperHelp,         u"Button",          kButton, u"&Help",              264, 170,  50,  14, 0},
};

// One template of 324 x 190 units. The frame ends at 4 + 316 = 320 and the buttons end at 170 + 14
// = 184, both inside it. std::size gives a size_t, hence the cast to the UINT count.
constexpr host::DialogResource kRows[] = {
    {kIndexPaperDialog, u"Index Paper Settings", kDialogStyle, 324, 190, kControls,
     static_cast<UINT>(std::size(kControls)), nullptr, 0},
};

}  // namespace

// The table and its row count (std::size(kRows) is 1), as one DialogTablePart.
const DialogTablePart kIndexPaperDialogs = {kRows, std::size(kRows)};
