// dialogs_finishing.cpp - the templates of the finishing page (300) and of its image store dialogs: on the
// controller's hard disk (2820) and in the spooler (2830).
//
// The page's owner-drawn lists (303, 304, 306, 309) carry their strings, so that they can be chosen by name;
// the page draws each item's picture and name itself. The icons beside the check boxes (2363 and the like)
// stay hidden: the page paints the pictures, and their areas only say where.
#include "res/page_templates.h"
#include "res/string_table.h"
#include "ui/core/control_ids.h"
#include "win/windows.h"

#include <iterator>

namespace {

constexpr DWORD kDialogStyle = DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kLabel = SS_LEFT | WS_VISIBLE;
constexpr DWORD kIconArea = SS_LEFT;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kFirstRadio = BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kRadio = BS_AUTORADIOBUTTON | WS_VISIBLE;
constexpr DWORD kCombo = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kPictureCombo = kCombo | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS;
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kOk = BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP | WS_VISIBLE;
constexpr DWORD kCancel = BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE;

// The page in tab order: bookbinding across the top, the layout and sheet settings in the left column, the
// binding and finishing settings in the right one, the buttons at the bottom and the previews at the right,
// where every document page has them. A list that shows pictures is as high as they are (31 pixels, 20 units
// with the room below it); the others are 21 pixels (13 units).
constexpr host::DialogControl kOwnPageControls[] = {
    {kIdFinishingCheck,            u"Button",   kCheck,        u"&Bookbinding (simple finishing is then off)",
     4, 4, 240, 10, 0},
    {kIdFinishingNupCheck,         u"Button",   kCheck,        u"&N-up",                        4,  18, 110, 10, 0},
    {kIdFinishingNupCombo,         u"ComboBox", kPictureCombo, u"",                             6,  29, 112, 90, 0},
    {kIdFinishingOrderLabel,       u"Static",   kLabel,        u"Order:",                       6,  55,  26,  8, 0},
    {kIdFinishingOrderCombo,       u"ComboBox", kPictureCombo, u"",                            34,  49,  84, 90, 0},
    {kIdFinishingBorderCombo,      u"ComboBox", kPictureCombo, u"",                             6,  70, 112, 90, 0},
    {kIdOneSheetCheck,             u"Button",   kCheck,        u"&Merge onto one sheet",        4,  91, 110, 10, 0},
    {kIdOneSheetMode,              u"ComboBox", kPictureCombo, u"",                             6, 102, 112, 90, 0},
    {kIdFinishingDuplexCheck,      u"Button",   kCheck,        u"T&wo-sided",                   4, 123, 110, 10, 0},
    {kIdFinishingDuplexCombo,      u"ComboBox", kCombo,        u"",                             6, 134, 112, 80, 0},
    {kIdBookletCheck,              u"Button",   kCheck,        u"Book&let",                     4, 148, 110, 10, 0},
    {kIdBookletCombo,              u"ComboBox", kCombo,        u"",                             6, 159, 112, 80, 0},
    {kIdChapterCheck,              u"Button",   kCheck,        u"&Chapter start pages",         4, 173,  82, 10, 0},
    {kIdChapterPages,              u"Edit",     kEdit,         u"",                             6, 184, 112, 12, 0},
    {kIdChapterPagesNote,          u"Static",   kLabel,        u"Pages, e.g. 2,5,10-12",        6, 198, 112,  8, 0},
    {kIdFinishingBindMarginCheck,  u"Button",   kCheck,        u"Binding mar&gin",            124,  18, 110, 10, 0},
    {kIdFinishingBindMargin,       u"ComboBox", kCombo,        u"",                           132,  29, 112, 80, 0},
    {kIdFoldCheck,                 u"Button",   kCheck,        u"Center &finishing",          124,  46, 110, 10, 0},
    {kIdFoldKind,                  u"ComboBox", kCombo,        u"",                           132,  57, 112, 80, 0},
    {kIdFinishingStapleCheck,      u"Button",   kCheck,        u"&Staple",                    124,  74, 110, 10, 0},
    {kIdFinishingStaplePosition,   u"ComboBox", kCombo,        u"",                           132,  85, 112, 80, 0},
    {kIdFinishingPunchCheck,       u"Button",   kCheck,        u"&Punch",                     124, 102, 110, 10, 0},
    {kIdFinishingPunchPosition,    u"ComboBox", kCombo,        u"",                           132, 113, 112, 80, 0},
    {kIdWaitCheck,                 u"Button",   kCheck,        u"Wai&t before printing",      124, 130,  96, 10, 0},
    {kIdWaitForProof,              u"Button",   kFirstRadio,   u"Pr&oof",                     132, 141,  40, 10, 0},
    {kIdWaitForRelease,            u"Button",   kRadio,        u"&Release",                   176, 141,  44, 10, 0},
    {kIdImageShiftCheck,           u"Button",   kCheck,        u"Image s&hift",               124, 154,  96, 10, 0},
    {kIdImageSaveCheck,            u"Button",   kCheck,        u"Save the &image",            124, 167,  96, 10, 0},
    {kIdImageStoreKind,            u"ComboBox", kCombo,        u"",                           132, 178,  60, 80, 0},
    {kIdImageStoreDetails,         u"Button",   kButton,       u"D&etails...",                196, 177,  44, 14, 0},
    {kIdTandemCheck,               u"Button",   kCheck,        u"T&andem printing",           124, 195,  96, 10, 0},
    {kIdFinishingDefaults,         u"Button",   kButton,       u"Restore &Defaults",            4, 212,  70, 14, 0},
    {kIdFinishingLibrary,          u"Button",   kButton,       kLibraryButtonText,             80, 212, kLibraryButtonWidth, 14, 0},
    {kIdWaitIcon,                  u"Static",   kIconArea,     u"",                           224, 129,  12, 10, 0},
    {kIdImageShiftIcon,            u"Static",   kIconArea,     u"",                           224, 153,  12, 10, 0},
    {kIdImageSaveIcon,             u"Static",   kIconArea,     u"",                           224, 166,  12, 10, 0},
    {kIdTandemIcon,                u"Static",   kIconArea,     u"",                           224, 194,  12, 10, 0},
    {kIdChapterIcon,               u"Static",   kIconArea,     u"",                            88, 172,  16, 10, 0},
    {kIdFinishingPending,          u"Button",   BS_OWNERDRAW | WS_VISIBLE, u"",                 1,   1,   1,  1, 0},
};
constexpr auto kPageControls = JoinControls(kOwnPageControls, kPreviewControls);

// The hard-disk store: what is done with the job, and the job ID and password it is kept under. The two
// password edits lie at one place, one masked and one in clear, of which the dialog shows one.
constexpr host::DialogControl kHardDiskControls[] = {
    {kIdJobStoreOnly,         u"Button", kFirstRadio,         u"Save only (&Y)",      8,  8, 124, 10, 0},
    {kIdJobStoreAndPrint,     u"Button", kRadio,              u"Save and print (&Z)", 8, 20, 124, 10, 0},
    {kIdJobIdLabel,           u"Static", kLabel,              u"&Job ID:",            8, 38,  50,  8, 0},
    {kIdJobIdEdit,            u"Edit",   kEdit,               u"",                   62, 36,  80, 12, 0},
    {kIdJobPasswordLabel,     u"Static", kLabel,              u"&Password:",          8, 54,  50,  8, 0},
    {kIdJobPasswordEdit,      u"Edit",   kEdit | ES_PASSWORD, u"",                   62, 52,  80, 12, 0},
    {kIdJobPasswordPlainEdit, u"Edit",   kEdit,               u"",                   62, 52,  80, 12, 0},
    {kIdJobHidePassword,      u"Button", kCheck,              u"Hi&de password",     62, 68,  80, 10, 0},
    {IDOK,                    u"Button", kOk,                 u"OK",                 40, 88,  50, 14, 0},
    {IDCANCEL,                u"Button", kCancel,             u"Cancel",             96, 88,  50, 14, 0},
};

// The spooler store: what is done with the job and the user ID it is kept under.
constexpr host::DialogControl kSpoolerControls[] = {
    {kIdSpoolStoreOnly,     u"Button", kFirstRadio, u"Save only (&Y)",          8,  8, 150, 10, 0},
    {kIdSpoolStoreAndPrint, u"Button", kRadio,      u"Save and print (&Z)",     8, 20, 150, 10, 0},
    {kIdSpoolUserIdLabel,   u"Static", kLabel,      u"&User ID:",               8, 38,  50,  8, 0},
    {kIdSpoolUserIdEdit,    u"Edit",   kEdit,       u"",                       62, 36,  80, 12, 0},
    {kIdSpoolUserIdNote,    u"Static", kLabel,      u"A changed user ID clears the stored password.",
     8, 54, 164, 8, 0},
    {IDOK,                  u"Button", kOk,         u"OK",                     66, 72,  50, 14, 0},
    {IDCANCEL,              u"Button", kCancel,     u"Cancel",                122, 72,  50, 14, 0},
};

constexpr host::DialogResource kRows[] = {
    PageTemplate(kFinishingPage, u"Finishing", kPageControls.data(), kPageControls.size()),
    {kHardDiskStoreDialog, u"Hard Disk Image Store Settings", kDialogStyle, 186, 110, kHardDiskControls,
     static_cast<UINT>(std::size(kHardDiskControls)), nullptr, 0},
    {kSpoolerStoreDialog, u"Spooler Image Store Settings", kDialogStyle, 180, 94, kSpoolerControls,
     static_cast<UINT>(std::size(kSpoolerControls)), nullptr, 0},
};

}  // namespace

const DialogTablePart kFinishingDialogs = {kRows, std::size(kRows)};
