// dialogs_insert_sheets.cpp - the templates of the covers and inserts page (200) and of its insert-sheet
// dialog (2400).
//
// The page's list view (249) draws its rows itself; the dialog's two pictures (2417, 2418) lie at one place,
// and the dialog shows one of them.
#include "res/page_templates.h"
#include "res/string_table.h"
#include "ui/core/control_ids.h"
#include "win/commctrl.h"
#include "win/windows.h"

#include <iterator>

namespace {

// Only the insert-sheet row in kRows passes this style. The page row is built by PageTemplate and
// does not take it.
constexpr DWORD kDialogStyle = DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU;
// Labels are not tab stops. Their & mnemonics move the focus to the field that follows them in the
// table.
constexpr DWORD kLabel = SS_LEFT | WS_VISIBLE;
// BS_AUTOCHECKBOX toggles its own check on each click, so the code only reads the state or reacts
// to it.
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE;
// WS_GROUP opens a radio group that runs until the next WS_GROUP control, and an auto radio button
// clears the others in its group. The back cover's Blank opens a group of its own, so a choice on
// the front does not clear the back. Only the first radio of a pair is a tab stop, and the arrow
// keys move between the two.
constexpr DWORD kFirstRadio = BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP | WS_VISIBLE;
// Joins the group opened by the kFirstRadio just before it.
constexpr DWORD kRadio = BS_AUTORADIOBUTTON | WS_VISIBLE;
// Pick-only lists. The 60 or 80 in the table is their height with the list dropped down.
constexpr DWORD kCombo = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE;
// The pages field takes text such as the hint's 2,4,6-10, and ES_NUMBER would refuse its ',' and
// '-'. ES_AUTOHSCROLL lets a long list scroll inside the 110-unit box.
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE;
// Frames draw only a border and a caption and never take the focus. The controls inside them are
// siblings, placed there by coordinates.
constexpr DWORD kFrame = BS_GROUPBOX | WS_VISIBLE;
// BS_DEFPUSHBUTTON makes Enter press OK. WS_GROUP closes the group of the controls before it, so
// arrow keys do not wander onto the buttons.
constexpr DWORD kOk = BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP | WS_VISIBLE;
// Not the default button. Esc sends IDCANCEL to the dialog whichever control has the focus.
constexpr DWORD kCancel = BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE;
// LVS_REPORT shows rows under columns, and LVS_SINGLESEL allows at most one selected sheet at a
// time. LVS_SHOWSELALWAYS keeps that row marked while the focus sits on the buttons below. With
// LVS_OWNERDRAWFIXED, the parent receives WM_DRAWITEM for every row, paints the whole row itself,
// and all rows share one height.
constexpr DWORD kInsertList = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_OWNERDRAWFIXED | WS_BORDER |
                              WS_TABSTOP | WS_VISIBLE;

// The page in tab order: the covers at the top, the insert sheets with their list in the middle, the
// inserter's covers, cover insertion and the bypass tray's paper below, the buttons at the bottom and the
// previews at the right, where every document page has them.
constexpr host::DialogControl kOwnPageControls[] = {
    {kIdFrontCoverCheck,      u"Button",        kCheck,      u"&Front cover",            4,   4,  56, 10, 0},
    {kIdFrontCoverBlank,      u"Button",        kFirstRadio, u"Bla&nk",                 62,   4,  36, 10, 0},
    {kIdFrontCoverPrinted,    u"Button",        kRadio,      u"P&rinted",              100,   4,  42, 10, 0},
    {kIdFrontCoverTrayLabel,  u"Static",        kLabel,      u"Tray:",                 146,   5,  20,  8, 0},
    {kIdFrontCoverTray,       u"ComboBox",      kCombo,      u"",                      168,   3,  78, 80, 0},
    {kIdBackCoverCheck,       u"Button",        kCheck,      u"&Back cover",             4,  18,  56, 10, 0},
    {kIdBackCoverBlank,       u"Button",        kFirstRadio, u"Blank",                  62,  18,  36, 10, 0},
    {kIdBackCoverPrinted,     u"Button",        kRadio,      u"Prin&ted",              100,  18,  42, 10, 0},
    {kIdBackCoverTrayLabel,   u"Static",        kLabel,      u"Tray:",                 146,  19,  20,  8, 0},
    {kIdBackCoverTray,        u"ComboBox",      kCombo,      u"",                      168,  17,  78, 80, 0},
    {kIdInsertSheetFrame,     u"Button",        kFrame,      u"",                        2,  30, 244, 112, 0},
    {kIdInsertSheetCheck,     u"Button",        kCheck,      u"&Insert sheets",          8,  39,  62, 10, 0},
    {kIdNamedInsertListLabel, u"Static",        kLabel,      u"List:",                  74,  40,  18,  8, 0},
    {kIdNamedInsertList,      u"ComboBox",      kCombo,      u"",                       94,  38, 100, 80, 0},
    {kIdInsertDefaultsButton, u"Button",        kButton,     u"Defaults (&J)...",            8,  52,  50, 12, 0},
    {kIdIndexPaperButton,     u"Button",        kButton,     u"Inde&x paper...",        62,  52,  60, 12, 0},
    {kIdInsertSheetList,      u"SysListView32", kInsertList, u"",                        8,  67, 234, 56, 0},
    {kIdInsertAdd,            u"Button",        kButton,     u"&Add...",                 8, 126,  40, 12, 0},
    {kIdInsertEdit,           u"Button",        kButton,     u"&Edit...",               50, 126,  40, 12, 0},
    {kIdInsertDelete,         u"Button",        kButton,     u"De&lete",                92, 126,  40, 12, 0},
    {kIdInsertUp,             u"Button",        kButton,     u"U&p",                   160, 126,  40, 12, 0},
    {kIdInsertDown,           u"Button",        kButton,     u"Do&wn",                 202, 126,  40, 12, 0},
    {kIdInserterCoverFrame,   u"Button",        kFrame,      u"Inserter covers",         2, 146, 126, 44, 0},
    {kIdInserterFrontCheck,   u"Button",        kCheck,      u"Fr&ont",                  8, 158,  36, 10, 0},
    {kIdInserterFrontTray,    u"ComboBox",      kCombo,      u"",                       46, 156,  78, 60, 0},
    {kIdInserterBackCheck,    u"Button",        kCheck,      u"Ba&ck",                   8, 173,  36, 10, 0},
    {kIdInserterBackTray,     u"ComboBox",      kCombo,      u"",                       46, 171,  78, 60, 0},
    {kIdCoverInsertCheck,     u"Button",        kCheck,      u"Cover in&sertion",      132, 147,  70, 10, 0},
    {kIdCoverInsertDetails,   u"Button",        kButton,     u"&More...",              206, 146,  40, 12, 0},
    {kIdCoverPaperFrame,      u"Button",        kFrame,      u"Covers and inserts",    132, 160, 114, 40, 0},
    {kIdCoverPaperTypeLabel,  u"Static",        kLabel,      u"Paper type",            138, 171,  42,  8, 0},
    {kIdCoverPaperTypeNote,   u"Static",        kLabel,      u"(bypass)",              182, 171,  36,  8, 0},
    {kIdCoverPaperType,       u"ComboBox",      kCombo,      u"",                      138, 181, 102, 80, 0},
    {kIdCoverDefaults,        u"Button",        kButton,     u"Restore &Defaults",       4, 212,  70, 14, 0},
    {kIdCoverLibrary,         u"Button",        kButton,     kLibraryButtonText,        80, 212, kLibraryButtonWidth, 14, 0},
    {kIdCoverPending,         u"Button",        BS_OWNERDRAW | WS_VISIBLE, u"",          1,   1,   1,  1, 0},
};
// The 36 entries of kOwnPageControls come first in the call and kPreviewControls second. The
// result offers data() and size(), which the page row in kRows passes to PageTemplate.
constexpr auto kPageControls = JoinControls(kOwnPageControls, kPreviewControls);

// One insert sheet: its pages and how they print, then its index paper with the tab, the pictures at the
// right, tall enough for the preview of a tab at the screen's resolution below the paper's name: a sheet with
// its tabs, at most 148 pixels centred 5 below the middle, starts 17 or more pixels down, under the 12-pixel
// name written 4 down.
constexpr host::DialogControl kInsertControls[] = {
    {kIdInsertFrame,          u"Button",   kFrame,          u"",                              4,   4, 242,  84, 0},
    {kIdInsertPagesLabel,     u"Static",   kLabel,          u"&Pages:",                      10,  16,  50,   8, 0},
    {kIdInsertPages,          u"Edit",     kEdit,           u"",                             62,  14, 110,  12, 0},
    {kIdInsertPagesHint,      u"Static",   kLabel,          u"For example 2,4,6-10",         62,  28, 112,   8, 0},
    {kIdInsertPrintKindLabel, u"Static",   kLabel,          u"Print &kind:",                 10,  42,  50,   8, 0},
    {kIdInsertPrintKind,      u"ComboBox", kCombo,          u"",                             62,  40, 110,  80, 0},
    {kIdInsertTrayLabel,      u"Static",   kLabel,          u"&Tray:",                       10,  56,  50,   8, 0},
    {kIdInsertTray,           u"ComboBox", kCombo,          u"",                             62,  54, 110,  80, 0},
    {kIdInsertBindingLabel,   u"Static",   kLabel,          u"&Binding:",                    10,  70,  50,   8, 0},
    {kIdInsertBinding,        u"ComboBox", kCombo,          u"",                             62,  68, 110,  80, 0},
    {kIdInsertPicture,        u"Button",   BS_OWNERDRAW | WS_VISIBLE, u"",                  252,   8,  66, 106, 0},
    {kIdIndexSheetPreview,    u"Button",   BS_OWNERDRAW,    u"",                            252,   8,  66, 106, 0},
    {kIdInsertIndexFrame,     u"Button",   kFrame,          u"Index paper",                   4,  92, 242,  80, 0},
    {kIdInsertIndexPaper,     u"Button",   kCheck,          u"&Use index paper",             10, 104, 100,  10, 0},
    {kIdTabTextLabel,         u"Static",   kLabel,          u"Tab te&xt:",                   10, 122,  50,   8, 0},
    {kIdTabText,              u"Edit",     kEdit,           u"",                             62, 120, 110,  12, 0},
    {kIdTabTextDetails,       u"Button",   kButton,         u"&Details...",                 176, 119,  64,  14, 0},
    {kIdTabNumberLabel,       u"Static",   kLabel,          u"Tab &number:",                 10, 140,  50,   8, 0},
    {kIdTabNumber,            u"ComboBox", kCombo,          u"",                             62, 138,  60,  80, 0},
    {IDOK,                    u"Button",   kOk,             u"OK",                          156, 180,  50,  14, 0},
    {IDCANCEL,                u"Button",   kCancel,         u"Cancel",                      212, 180,  50,  14, 0},
    {kIdInsertHelp,           u"Button",   kButton,         u"&Help",                       268, 180,  50,  14, 0},
    {kIdInsertPending,        u"Button",   BS_OWNERDRAW | WS_VISIBLE, u"",                    1,   1,   1,   1, 0},
};

// Two templates. The insert-sheet dialog is 324 x 200: its pictures end at 252 + 66 = 318, Help
// ends at 268 + 50 = 318, and the button row ends at 180 + 14 = 194. Of the two pictures at 252,8,
// only kIdInsertPicture has WS_VISIBLE. The dialog therefore opens showing it, and
// kIdIndexSheetPreview stays hidden until something shows it.
constexpr host::DialogResource kRows[] = {
    PageTemplate(kCoversPage, u"Covers", kPageControls.data(), kPageControls.size()),
    {kInsertSheetDialog, u"Insert Sheet", kDialogStyle, 324, 200, kInsertControls,
     static_cast<UINT>(std::size(kInsertControls)), nullptr, 0},
};

}  // namespace

// The table and its row count, here 2: the covers page and the insert-sheet dialog.
const DialogTablePart kInsertSheetDialogs = {kRows, std::size(kRows)};
