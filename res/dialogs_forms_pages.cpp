// dialogs_forms_pages.cpp - the templates of the image (600), font (700), device options (800) and version (1000)
// pages.
#include "res/page_templates.h"
#include "res/string_table.h"
#include "ui/core/control_ids.h"
#include "win/commctrl.h"
#include "win/windows.h"

#include <iterator>

namespace {

// Left-aligned text for labels. The Normal label under the density bar uses SS_RIGHT instead, so
// its right edge, 124 plus 40, meets the bar's, 16 plus 148, at 164.
constexpr DWORD kLabel = SS_LEFT | WS_VISIBLE;
// Centred text for the version page. Each row spans 8 to 342, so its centre is 175, the same as
// the logo's centre, 105 plus half of 140.
constexpr DWORD kCentred = SS_CENTER | WS_VISIBLE;
// Group boxes only frame and title other controls and never take the focus. The mnemonic in Pr&int
// density therefore moves the focus to the next control that can take it, the density track bar.
constexpr DWORD kGroup = BS_GROUPBOX | WS_VISIBLE;
// Auto check boxes flip their own check on each click, so a page reads the state rather than
// setting it.
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE;
// Starts a radio group: WS_GROUP opens it and WS_TABSTOP lets Tab reach it. The arrow keys then
// move through the controls after it, up to the next one with WS_GROUP. On the image page these
// first buttons are Te&xt and graphics, &High density and Ve&ctor mode.
constexpr DWORD kFirstRadio = BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP | WS_VISIBLE;
// A radio after the first of its group, with no tab stop of its own. The focus reaches it by the
// arrow keys or by its mnemonic.
constexpr DWORD kRadio = BS_AUTORADIOBUTTON | WS_VISIBLE;
// Ordinary push buttons, such as Defaults and the library button. Their clicks reach the page as
// commands.
constexpr DWORD kPush = BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE;
// Owner-drawn buttons send a draw request to the page on each paint. The dither buttons, the
// machine preview and the logo therefore show only what the page draws. The 1 by 1 buttons at 1,1
// that each page carries are drawn the same way.
constexpr DWORD kOwnerDrawn = BS_OWNERDRAW | WS_VISIBLE;
// Drop-down lists whose heights of 80 and 120 units are those of the opened list. The larger
// height lets the printer font list show more entries at once.
constexpr DWORD kCombo = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE;

// The image page: the sample (96 x 72 pixels) in its frame with toner save and printing in black beside it,
// the screens, the pattern, the density and the Windows dither; below them the graphics mode and smoothing. The
// screens' keyboard list lies far outside the page: only its focus and selection count.
constexpr host::DialogControl kImageOwnControls[] = {
    {619,                      u"Button",            kGroup,       u"Image processing",           4,   2, 242, 156, 0},
    {618,                      u"Button",            kGroup,       u"",                          10,  10,  72,  56, 0},
    {kIdSamplePlace,           u"Static",            SS_LEFT,      u"",                          14,  18,  64,  44, 0},
    {kIdTonerSave,             u"Button",            kCheck,       u"&Toner save mode",          88,  14, 120,  10, 0},
    {kIdPrintInBlack,          u"Button",            kCheck,       u"Print in &black",           88,  28, 120,  10, 0},
    {kIdBlackTextAndGraphics,  u"Button",            kFirstRadio,  u"Te&xt and graphics",        96,  40, 110,  10, 0},
    {kIdBlackEverything,       u"Button",            kRadio,       u"&Everything",               96,  52, 110,  10, 0},
    {kIdDitherType,            u"Button",            kOwnerDrawn | WS_TABSTOP, u"",              10,  70,  78,  14, 0},
    {kIdErrorDiffusion,        u"Button",            kOwnerDrawn | WS_TABSTOP, u"",              92,  70,  78,  14, 0},
    {kIdScreenProxy,           u"ListBox",           LBS_NOTIFY | WS_VISIBLE | WS_TABSTOP, u"", 3000, 3000, 20, 20, 0},
    {620,                      u"Button",            kGroup,       u"Dither pattern",            10,  88, 160,  24, 0},
    {kIdDitherMiddle,          u"Button",            kFirstRadio,  u"&High density",             16,  98,  70,  10, 0},
    {kIdDitherLast,            u"Button",            kRadio,       u"&Low density",              92,  98,  70,  10, 0},
    {633,                      u"Button",            kGroup,       u"Pr&int density",            10, 114, 160,  30, 0},
    {kIdDensity,               u"msctls_trackbar32", TBS_AUTOTICKS | WS_TABSTOP | WS_VISIBLE, u"", 16, 122, 148, 12, 0},
    {631,                      u"Static",            kLabel,       u"Light",                     16, 134,  40,   8, 0},
    {632,                      u"Static",            SS_RIGHT | WS_VISIBLE, u"Normal",          124, 134,  40,   8, 0},
    {kIdWindowsDither,         u"Button",            kCheck,       u"Use the Windows &dither",   10, 146, 160,  10, 0},
    {622,                      u"Button",            kGroup,       u"Graphics",                   4, 160, 242,  48, 0},
    {kIdGraphicsMode,          u"Button",            kFirstRadio,  u"Ve&ctor mode",              10, 172,  70,  10, 0},
    {kIdRasterMode,            u"Button",            kRadio,       u"&Raster mode",              92, 172,  70,  10, 0},
    {613,                      u"Static",            kLabel,       u"&Smoothing:",               10, 192,  44,   8, 0},
    {kIdSmoothing,             u"ComboBox",          kCombo,       u"",                          56, 190, 112,  80, 0},
    {kIdImageDefaults,         u"Button",            kPush,        u"De&faults",                  4, 212,  60,  14, 0},
    {kIdImageLibrary,          u"Button",            kPush,        kLibraryButtonText,         148, 212, kLibraryButtonWidth, 14, 0},
    {kIdImagePending,          u"Button",            kOwnerDrawn,  u"",                           1,   1,   1,   1, 0},
};
// The image page's own controls with the preview controls appended. The result is passed by data()
// and size(), while the other three pages pass their plain arrays with std::size.
constexpr auto kImageControls = JoinControls(kImageOwnControls, kPreviewControls);

// The font page: whether printer fonts are used, the table of TrueType faces with their printer fonts (the
// page sets the list's tab stop; the second title stands over it) and the editor of the selected row.
constexpr host::DialogControl kFontControls[] = {
    {kIdPrinterFonts,      u"Button",   kCheck,  u"Use &printer fonts",              8,   6, 160,  10, 0},
    {kIdFontTableGroup,    u"Button",   kGroup,  u"Font substitution table",         4,  20, 342, 136, 0},
    {703,                  u"Static",   kLabel,  u"TrueType font",                  12,  32, 140,   8, 0},
    {704,                  u"Static",   kLabel,  u"Printer font",                  158,  32, 100,   8, 0},
    {kIdFontTable,         u"ListBox",  LBS_SORT | LBS_USETABSTOPS | LBS_NOTIFY | WS_VSCROLL | WS_BORDER |
                                        WS_TABSTOP | WS_VISIBLE, u"",               10,  42, 330, 110, 0},
    {706,                  u"Button",   kGroup,  u"Substitution",                    4, 160, 342,  48, 0},
    {707,                  u"Static",   kLabel,  u"TrueType font:",                 10, 174,  60,   8, 0},
    {kIdFontRowFace,       u"Static",   kLabel,  u"",                               72, 174, 260,   8, 0},
    {kIdFontTableLast,     u"Static",   kLabel,  u"P&rinter font:",                 10, 192,  60,   8, 0},
    {kIdPrinterFontChoice, u"ComboBox", kCombo,  u"",                               72, 190, 150, 120, 0},
    {kIdFontDefaults,      u"Button",   kPush,   u"&Defaults",                       4, 212,  60,  14, 0},
    {kIdFontPending,       u"Button",   kOwnerDrawn, u"",                            1,   1,   1,   1, 0},
};

// The device options page: a label and a combo for each unit that can be installed, and the machine's picture
// (110 x 80) at the right.
constexpr host::DialogControl kOptionsControls[] = {
    {kIdOptionsGroup,     u"Button",   kGroup,      u"Options",                     4,   2, 150, 166, 0},
    {801,                 u"Static",   kLabel,      u"Paper &source unit:",        10,  14, 138,   8, 0},
    {kIdPaperFeedUnit,    u"ComboBox", kCombo,      u"",                           10,  24, 138,  80, 0},
    {803,                 u"Static",   kLabel,      u"&Output unit:",              10,  40, 138,   8, 0},
    {kIdOutputUnit,       u"ComboBox", kCombo,      u"",                           10,  50, 138,  80, 0},
    {823,                 u"Static",   kLabel,      u"&Cover sheet feeder:",       10,  66, 138,   8, 0},
    {kIdCoverSheetFeeder, u"ComboBox", kCombo,      u"",                           10,  76, 138,  80, 0},
    {827,                 u"Static",   kLabel,      u"Punch &kit:",                10,  92, 138,   8, 0},
    {kIdPunchKit,         u"ComboBox", kCombo,      u"",                           10, 102, 138,  80, 0},
    {829,                 u"Static",   kLabel,      u"Punch / &Z-fold unit:",      10, 118, 138,   8, 0},
    {kIdPunchZFold,       u"ComboBox", kCombo,      u"",                           10, 128, 138,  80, 0},
    {837,                 u"Static",   kLabel,      u"Machine &hard disk:",        10, 144, 138,   8, 0},
    {kIdCopierHardDisk,   u"ComboBox", kCombo,      u"",                           10, 154, 138,  80, 0},
    {kIdMachinePreview,   u"Button",   kOwnerDrawn, u"",                          160,  12, 110,  80, 0},
    {kIdOptionsPending,   u"Button",   kOwnerDrawn, u"",                            1,   1,   1,   1, 0},
};

// The version page: the logo in its well (the picture is 200 x 100 pixels), the model, the language and the
// version, and the two modules of the driver.
constexpr host::DialogControl kVersionControls[] = {
    {kIdVersionLogo,    u"Button", kOwnerDrawn, u"",                                 105,  16, 140,  80, 0},
    {kIdVersionModel,   u"Static", kCentred,    u"",                                   8, 112, 334,  10, 0},
    {1002,              u"Static", kCentred,    u"VQPDL2 V Driver",                    8, 126, 334,  10, 0},
    {kIdVersionLine,    u"Static", kCentred,    u"",                                   8, 140, 334,  10, 0},
    {1004,              u"Static", kCentred,    u"Printer interface module Q73MZRU3",  8, 164, 334,  10, 0},
    {1005,              u"Static", kCentred,    u"Printer graphics module Q73MZRG3",   8, 176, 334,  10, 0},
    {kIdVersionPending, u"Button", kOwnerDrawn, u"",                                   1,   1,   1,   1, 0},
};

// One row per page, each built by PageTemplate from its ID, tab title, controls and their count,
// with no style or size given here. Only the image page carries the previews; the font, options
// and version pages show just their own controls.
constexpr host::DialogResource kRows[] = {
    PageTemplate(kImagePage,         u"Image",          kImageControls.data(), kImageControls.size()),
    PageTemplate(kFontsPage,         u"Fonts",          kFontControls,         std::size(kFontControls)),
    PageTemplate(kDeviceOptionsPage, u"Device Options", kOptionsControls,      std::size(kOptionsControls)),
    PageTemplate(kVersionPage,       u"Version",        kVersionControls,      std::size(kVersionControls)),
};

}  // namespace

// Hands the four page rows on as one part of the dialog table.
const DialogTablePart kFormsPageDialogs = {kRows, std::size(kRows)};
