// dialogs_setup.cpp - the template of the setup page (100): the paper (orientation, original size, output
// paper, zoom, tray and paper type) at the left, the simple finishing and the output in the middle, copies and
// the user's settings below them, and the preview of every document page at the right.
//
// The status pictures' controls (108, 146, 147, 158, 2362) stay hidden: the page paints the pictures into
// their areas itself, and the controls only say where. The picture lists 125, 127 and 129 are owner-drawn
// with strings, so that a user picks their items by name.
#include "res/page_templates.h"
#include "res/string_table.h"
#include "ui/core/control_ids.h"
#include "win/commctrl.h"
#include "win/windows.h"

#include <iterator>

namespace {

// Not tab stops. A label's & mnemonic, such as the F of "Paper tray (&F):", moves the focus to the
// field that follows it in the table.
constexpr DWORD kLabel = SS_LEFT | WS_VISIBLE;
// A group box draws a frame and a caption and never takes the focus. Its contents are siblings
// placed inside its rectangle.
constexpr DWORD kGroup = BS_GROUPBOX | WS_VISIBLE;
// Pick-only lists. The table height is the height with the list dropped down, not the height of
// the closed box.
constexpr DWORD kCombo = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE;
// CBS_OWNERDRAWFIXED makes the page paint every item through WM_DRAWITEM and lets all items share
// one height, which WM_MEASUREITEM asks for once. CBS_HASSTRINGS keeps a string with each item, so
// the list still holds text behind the pictures.
constexpr DWORD kPictureCombo = kCombo | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS;
// ES_NUMBER lets only digits be typed into zoom and copies, so no sign or separator can be
// entered.
constexpr DWORD kEdit = ES_AUTOHSCROLL | ES_NUMBER | WS_BORDER | WS_TABSTOP | WS_VISIBLE;
// Copies reach 9999, as the "(1-9999)" label states. Without UDS_NOTHOUSANDS the up-down would
// write that number with a thousands separator, a character the ES_NUMBER edit does not let a user
// type.
constexpr DWORD kSpin = UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS | WS_VISIBLE;
// Toggles itself on each click.
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE;
// Portrait opens the orientation group. Picking one of the two auto radio buttons clears the
// other, and only Portrait is a tab stop.
constexpr DWORD kFirstRadio = BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP | WS_VISIBLE;
// Joins the group opened by the kFirstRadio before it.
constexpr DWORD kRadio = BS_AUTORADIOBUTTON | WS_VISIBLE;
constexpr DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE;
// With no WS_VISIBLE, the control neither paints nor receives the mouse, so only its rectangle
// matters.
constexpr DWORD kPicture = SS_LEFT;                        // hidden: the page paints there
// Only kIdSetupPending uses it, a visible owner-drawn button of 1 x 1 unit at 1,1. The page
// receives WM_DRAWITEM to paint it.
constexpr DWORD kOwnerDrawn = BS_OWNERDRAW | WS_VISIBLE;
constexpr DWORD kFrame = kGroup | WS_DISABLED;

// In tab order.
constexpr host::DialogControl kOwnControls[] = {
    // Paper
    {kIdPaperGroup,           u"Button",         kGroup,        u"Paper",                 3,   2, 117, 170, 0},
    {kIdOrientationLabel,     u"Static",         kLabel,        u"Orientation:",          6,  12,  60,   8, 0},
    {kIdPortrait,             u"Button",         kFirstRadio,   u"&Portrait",             6,  22,  60,  10, 0},
    {kIdLandscape,            u"Button",         kRadio,        u"&Landscape",            6,  34,  60,  10, 0},
    {kIdOrientationPicture,   u"Static",         kPicture,      u"",                     84,  14,  22,  20, 0},
    {kIdOriginalSizeLabel,    u"Static",         kLabel,        u"Ori&ginal size:",       6,  50,  98,   8, 0},
    {kIdOriginalSize,         u"ComboBox",       kCombo,        u"",                      5,  60, 114, 120, 0},
    {kIdOutputPaperLabel,     u"Static",         kLabel,        u"&Output paper:",        6,  76,  98,   8, 0},
    {kIdOutputPaper,          u"ComboBox",       kCombo,        u"",                      5,  86, 114, 120, 0},
    {kIdZoomLabel,            u"Static",         kLabel,        u"&Zoom:",                6, 104,  30,   8, 0},
    {kIdZoom,                 u"Edit",           kEdit,         u"",                     42, 102,  26,  12, 0},
    {kIdZoomSpin,             u"msctls_updown32", kSpin,         u"",                     68, 102,  10,  12, 0},
    {kIdZoomPercent,          u"Static",         kLabel,        u"%",                    80, 104,  10,   8, 0},
    {kIdPaperTrayLabel,       u"Static",         kLabel,        u"Paper tray (&F):",      6, 120,  98,   8, 0},
    {kIdPaperTray,            u"ComboBox",       kCombo,        u"",                      5, 130, 114, 100, 0},
    {kIdPaperTypeLabel,       u"Static",         kLabel,        u"Paper type (&M):",      6, 146,  98,   8, 0},
    {kIdPaperType,            u"ComboBox",       kCombo,        u"",                      5, 156, 114, 100, 0},
    // Copies and the user's settings
    {kIdCopiesLabel,          u"Static",         kLabel,        u"&Copies:",              6, 180,  32,   8, 0},
    {kIdCopies,               u"Edit",           kEdit,         u"",                     40, 178,  28,  12, 0},
    {kIdCopiesSpin,           u"msctls_updown32", kSpin,         u"",                     68, 178,  10,  12, 0},
    {kIdCopiesRange,          u"Static",         kLabel,        u"(1-9999)",             80, 180,  36,   8, 0},
    {kIdUserSettingsButton,   u"Button",         kButton,       u"User Settings (&B)...",  4, 194, 112,  14, 0},
    {kIdConfidentialCheck,    u"Button",         kCheck,        u"Confidential (&W)",     6, 218,  84,  10, 0},
    {kIdConfidentialPicture,  u"Static",         kPicture,      u"",                     92, 214,  22,  15, 0},
    // Simple finishing: the lists that show pictures are as high as the pictures (31 pixels, 19 units), and the
    // rows below them start clear of them.
    {kIdSimpleFinishingGroup, u"Button",         kGroup,        u"Finishing",           122,   2, 131, 130, 0},
    {kIdLayoutCheck,          u"Button",         kCheck,        u"Simple finishing (&Y)",126,  12, 110,  10, 0},
    {kIdNupCheck,             u"Button",         kCheck,        u"&N-up",               126,  26,  27,  10, 0},
    {kIdNupCombo,             u"ComboBox",       kPictureCombo, u"",                    154,  24,  97, 120, 0},
    {kIdOrderLabel,           u"Static",         kLabel,        u"Order/border (&J):",  126,  44,  66,   8, 0},
    {kIdOrderCombo,           u"ComboBox",       kPictureCombo, u"",                    126,  54,  34, 120, 0},
    {kIdBorderCombo,          u"ComboBox",       kPictureCombo, u"",                    165,  54,  86, 100, 0},
    {kIdDuplexCheck,          u"Button",         kCheck,        u"Two-sided (&X)",      126,  76,  58,  10, 0},
    {kIdDuplexCombo,          u"ComboBox",       kCombo,        u"",                    187,  74,  64,  80, 0},
    {kIdStapleCheck,          u"Button",         kCheck,        u"&Staple",             126,  90,  58,  10, 0},
    {kIdStaplePosition,       u"ComboBox",       kCombo,        u"",                    187,  88,  64,  80, 0},
    {kIdPunchCheck,           u"Button",         kCheck,        u"Punch (&I)",          126, 104,  58,  10, 0},
    {kIdPunchPosition,        u"ComboBox",       kCombo,        u"",                    187, 102,  64,  80, 0},
    {kIdBindMarginCheck,      u"Button",         kCheck,        u"Margin (&H)",         126, 118,  58,  10, 0},
    {kIdBindMarginCombo,      u"ComboBox",       kCombo,        u"",                    187, 116,  64,  80, 0},
    // Output
    {kIdOutputGroup,          u"Button",         kGroup,        u"Output",              122, 134, 131,  80, 0},
    {kIdOutputTrayLabel,      u"Static",         kLabel,        u"Output &tray:",       126, 146,  52,   8, 0},
    {kIdOutputTray,           u"ComboBox",       kCombo,        u"",                    181, 144,  68,  80, 0},
    {kIdOutputOrderLabel,     u"Static",         kLabel,        u"Output mod&e:",       126, 162,  52,   8, 0},
    {kIdOutputOrder,          u"ComboBox",       kCombo,        u"",                    181, 160,  68,  80, 0},
    {kIdSortCheck,            u"Button",         kCheck,        u"So&rt",               126, 178,  40,  10, 0},
    {kIdSortPicture,          u"Static",         kPicture,      u"",                    183, 176,  22,  15, 0},
    {kIdCollateCheck,         u"Button",         kCheck,        u"Collate (&Q)",        126, 196,  52,  10, 0},
    {kIdCollatePicture,       u"Static",         kPicture,      u"",                    183, 194,  22,  15, 0},
    {kIdBlankSuppressCheck,   u"Button",         kCheck,        u"Skip blanks (&2)",    126, 218,  72,  10, 0},
    {kIdBlankSuppressPicture, u"Static",         kPicture,      u"",                    203, 214,  22,  15, 0},
};

// After the previews, in tab order.
constexpr host::DialogControl kTailControls[] = {
    {kIdSetupLibrary,         u"Button",         kButton,       kLibraryButtonText,  255, 190, kLibraryButtonWidth, 14, 0},
    {kIdSetupDefaults,        u"Button",         kButton,       u"&Defaults",           303, 212,  50,  14, 0},
    {kIdSetupPending,         u"Button",         kOwnerDrawn,   u"",                      1,   1,   1,   1, 0},
};

// The page is wider than the others: its previews stand at its right side too.
constexpr auto kControls = JoinControls(kOwnControls, PreviewControls(255), kTailControls);

// A page of 354 x 230 units in kPageStyle. Defaults ends at 303 + 50 = 353, and the paper group
// ends at 2 + 170 = 172, above the copies row at 178. The previews are placed from x 255, the same
// column as the library button.
constexpr host::DialogResource kRows[] = {
    {kSetupPage, u"Setup", kPageStyle, 354, 230, kControls.data(), kControls.size(), nullptr, 0},
};

}  // namespace

// The table and its row count, here 1.
const DialogTablePart kSetupDialogs = {kRows, std::size(kRows)};
