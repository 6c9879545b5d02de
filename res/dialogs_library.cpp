// dialogs_library.cpp - the templates of the settings library's dialogs. Save (2500), recall (2520) and organise
// (2560) share one plan: the library's names at the left, the entry's name, comment and file or folder at the
// right, and below them the summary of a set of settings in seven tabs beside the two preview pictures, which
// the dialog draws itself. The recall details (2540) are a column of check boxes.
#include "res/string_table.h"
#include "ui/core/control_ids.h"
#include "win/commctrl.h"
#include "win/windows.h"

#include <iterator>

namespace {

// All four rows in kRows pass this modal popup style.
constexpr DWORD kDialogStyle = DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU;
// Labels are not tab stops. A label's & mnemonic moves the focus to the next tab stop after it in
// the table.
constexpr DWORD kLabel = SS_LEFT | WS_VISIBLE;
// LBS_NOTIFY makes the list box tell its parent when the selection changes or an item is
// double-clicked. Picking a name can therefore update the fields at the right.
// LBS_NOINTEGRALHEIGHT keeps the exact 98-unit height instead of shrinking it to whole rows.
constexpr DWORD kChoiceList = LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE;
// LBS_NOSEL shows the names but lets none be selected, and without LBS_NOTIFY the list sends no
// selection notices. Only the save dialog's list uses it.
constexpr DWORD kList = LBS_NOSEL | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE;
// Names are typed in full. ES_AUTOHSCROLL lets a long one run past the 171-unit box.
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE;
// ES_WANTRETURN makes Enter start a new line in the comment instead of pressing the default OK
// button. ES_AUTOVSCROLL and the scroll bar let the text grow past the box's height.
constexpr DWORD kComment = ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_BORDER | WS_TABSTOP |
                           WS_VISIBLE;
// Read-only and not a tab stop. The user can select and copy the text but cannot type in it, so
// the field only shows what the code puts there.
constexpr DWORD kShownText = ES_AUTOHSCROLL | ES_READONLY | WS_BORDER | WS_VISIBLE;
// The multi-line form of kShownText. A long comment can be scrolled and read but not changed.
constexpr DWORD kShownComment = ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY | WS_VSCROLL | WS_BORDER | WS_VISIBLE;
// Read-only and not a tab stop. The scroll bar is the only way to reach lines beyond the box's
// 102-unit height.
constexpr DWORD kSummary = ES_MULTILINE | ES_READONLY | WS_VSCROLL | WS_BORDER | WS_VISIBLE;
// The tab control has no child of its own. The summary edit is a sibling laid over it: the edit
// spans x 12 to 254 inside the tabs' 8 to 258, and starts at y 156, which is 17 units below the
// tabs' top at 139 and leaves room for the row of tabs.
constexpr DWORD kTabs = WS_TABSTOP | WS_VISIBLE;
// Owner-drawn buttons: the dialog receives WM_DRAWITEM and paints them. They are not tab stops, so
// the focus never lands on a picture.
constexpr DWORD kPicture = BS_OWNERDRAW | WS_VISIBLE;
constexpr DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE;
// BS_DEFPUSHBUTTON makes Enter press OK. WS_GROUP closes the group of the controls before it.
constexpr DWORD kOk = BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP | WS_VISIBLE;
// Each box toggles on its own and none is grouped with the others, so any number of them can be
// set at once.
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE;
// Draws a frame and a caption only. It never takes the focus.
constexpr DWORD kGroup = BS_GROUPBOX | WS_VISIBLE;
// The recall dialog's template carries an empty group box that no code looks for, under the id templates give a
// control nobody addresses.
constexpr UINT kUnaddressed = 0xFFFF;

// In tab order. The tab control and its edit stand where every library dialog has them.
constexpr host::DialogControl kSaveControls[] = {
    {kIdSaveLibraryLabel, u"Static",          kLabel,     u"&Library:",         8,   6, 120,   8, 0},
    {kIdSaveLibraryList,  u"ListBox",         kList,      u"",                  8,  16, 170,  98, 0},
    {kIdSaveCountLabel,   u"Static",          kLabel,     u"[Saved]",           8, 118,  40,   8, 0},
    {kIdSaveCount,        u"Static",          kLabel,     u"",                 50, 118,  40,   8, 0},
    {kIdSaveNameLabel,    u"Static",          kLabel,     u"&Name:",          186,   6, 120,   8, 0},
    {kIdSaveName,         u"Edit",            kEdit,      u"",                186,  16, 171,  12, 0},
    {kIdSaveCommentLabel, u"Static",          kLabel,     u"&Comment:",       186,  32, 120,   8, 0},
    {kIdSaveComment,      u"Edit",            kComment,   u"",                186,  42, 171,  44, 0},
    {kIdSaveFolderLabel,  u"Static",          kLabel,     u"&Save in:",       186,  90, 120,   8, 0},
    {kIdSaveFolder,       u"Edit",            kShownText, u"",                186, 100, 128,  12, 0},
    {kIdSaveBrowse,       u"Button",          kButton,    u"&Browse...",      318,  99,  39,  14, 0},
    {kIdSaveSummaryLabel, u"Static",          kLabel,     u"Settings saved:",   8, 128, 120,   8, 0},
    {kIdSaveSummaryTabs,  u"SysTabControl32", kTabs,      u"",                  8, 139, 250, 124, 0},
    {kIdSaveSummaryText,  u"Edit",            kSummary,   u"",                 12, 156, 242, 102, 0},
    {kIdPreview,          u"Button",          kPicture,   u"",                264, 122,  93,  98, 0},
    {kIdFinishingPreview, u"Button",          kPicture,   u"",                264, 222,  93,  41, 0},
    {IDOK,                u"Button",          kOk,        u"OK",              195, 271,  50,  14, 0},
    {IDCANCEL,            u"Button",          kButton,    u"Cancel",          251, 271,  50,  14, 0},
    {kIdSaveHelp,         u"Button",          kButton,    u"&Help",           307, 271,  50,  14, 0},
};

// In tab order. The entry's texts only show: the recall changes nothing of the entry.
constexpr host::DialogControl kRecallControls[] = {
    {kIdRecallLibraryLabel, u"Static",          kLabel,        u"&Library:",         8,   6, 120,   8, 0},
    {kIdRecallLibraryList,  u"ListBox",         kChoiceList,   u"",                  8,  16, 170,  98, 0},
    {kIdRecallCountLabel,   u"Static",          kLabel,        u"[Saved]",           8, 118,  40,   8, 0},
    {kIdRecallCount,        u"Static",          kLabel,        u"",                 50, 118,  40,   8, 0},
    {kIdRecallDetails,      u"Button",          kButton,       u"&Details...",     118, 115,  60,  14, 0},
    {kIdRecallNameLabel,    u"Static",          kLabel,        u"Name:",           186,   6, 120,   8, 0},
    {kIdRecallName,         u"Edit",            kShownText,    u"",                186,  16, 171,  12, 0},
    {kIdRecallCommentLabel, u"Static",          kLabel,        u"Comment:",        186,  32, 120,   8, 0},
    {kIdRecallComment,      u"Edit",            kShownComment, u"",                186,  42, 171,  44, 0},
    {kIdRecallFileLabel,    u"Static",          kLabel,        u"File:",           186,  90, 120,   8, 0},
    {kIdRecallFile,         u"Edit",            kShownText,    u"",                186, 100, 171,  12, 0},
    {kIdRecallSummaryLabel, u"Static",          kLabel,        u"Settings recalled:", 8, 128, 100,  8, 0},
    {kIdRecallSummaryTabs,  u"SysTabControl32", kTabs,         u"",                  8, 139, 250, 124, 0},
    {kIdRecallSummaryText,  u"Edit",            kSummary,      u"",                 12, 156, 242, 102, 0},
    {kIdPreview,            u"Button",          kPicture,      u"",                264, 122,  93,  98, 0},
    {kIdFinishingPreview,   u"Button",          kPicture,      u"",                264, 222,  93,  41, 0},
    {kUnaddressed,          u"Button",          kGroup,        u"",                  0,   0,   0,   0, 0},
    {IDOK,                  u"Button",          kOk,           u"OK",              195, 271,  50,  14, 0},
    {IDCANCEL,              u"Button",          kButton,       u"Cancel",          251, 271,  50,  14, 0},
    {kIdRecallHelp,         u"Button",          kButton,       u"&Help",           307, 271,  50,  14, 0},
};

// In tab order: one box per recall option a user may choose; the two options without a box have none.
constexpr host::DialogControl kRecallDetailControls[] = {
    {kIdRecallDetailGroup,  u"Button", kGroup,  u"Recall also (each may be chosen)",  8,   6, 206,  88, 0},
    {kIdRecallOriginalSize, u"Button", kCheck,  u"&Original size, orientation and copies", 16, 20, 190, 10, 0},
    {kIdRecallCustomSizes,  u"Button", kCheck,  u"The papers' &custom size data",    16,  34, 190,  10, 0},
    {kIdRecallFormFiles,    u"Button", kCheck,  u"The list of &form overlay files",  16,  48, 190,  10, 0},
    {kIdRecallInsertLists,  u"Button", kCheck,  u"The &insert sheet lists",          16,  62, 190,  10, 0},
    {kIdRecallWatermarks,   u"Button", kCheck,  u"The &watermark texts",             16,  76, 190,  10, 0},
    {kIdRecallSelectAll,    u"Button", kButton, u"Select &All",                       8, 102,  99,  14, 0},
    {kIdRecallDefaults,     u"Button", kButton, u"&Defaults",                       115, 102,  99,  14, 0},
    {IDOK,                  u"Button", kOk,     u"OK",                              110, 162,  50,  14, 0},
    {IDCANCEL,              u"Button", kButton, u"Cancel",                          164, 162,  50,  14, 0},
};

// In tab order. Every way of closing keeps what was done: Close is the default button, and Esc closes too.
constexpr DWORD kClose = BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP | WS_VISIBLE;
// The list is narrower here (8 + 134 = 142) so that Up, Down and Remove fit at 146 + 36 = 182,
// before the right column at 186. The comment box is 54 high, so it ends at 96, just above the
// register button at 100. No control carries IDOK or IDCANCEL: Enter arrives as kIdOrganizeClose
// and Esc arrives as IDCANCEL.
constexpr host::DialogControl kOrganizeControls[] = {
    {kIdOrganizeLibraryLabel, u"Static",          kLabel,      u"&Library:",           8,   6, 120,   8, 0},
    {kIdOrganizeLibraryList,  u"ListBox",         kChoiceList, u"",                    8,  16, 134,  98, 0},
    {kIdOrganizeUp,           u"Button",          kButton,     u"&Up",               146,  30,  36,  14, 0},
    {kIdOrganizeDown,         u"Button",          kButton,     u"&Down",             146,  48,  36,  14, 0},
    {kIdOrganizeRemove,       u"Button",          kButton,     u"&Remove",           146,  76,  36,  14, 0},
    {kIdOrganizeCountLabel,   u"Static",          kLabel,      u"[Saved]",             8, 118,  40,   8, 0},
    {kIdOrganizeCount,        u"Static",          kLabel,      u"",                   50, 118,  40,   8, 0},
    {kIdOrganizeNameLabel,    u"Static",          kLabel,      u"&Name:",            186,   6, 120,   8, 0},
    {kIdOrganizeName,         u"Edit",            kEdit,       u"",                  186,  16, 171,  12, 0},
    {kIdOrganizeCommentLabel, u"Static",          kLabel,      u"&Comment:",         186,  32, 120,   8, 0},
    {kIdOrganizeComment,      u"Edit",            kComment,    u"",                  186,  42, 171,  54, 0},
    {kIdOrganizeRegister,     u"Button",          kButton,     u"Add a Settings &File to the Library...",
                                                                                     186, 100, 171,  14, 0},
    {kIdOrganizeSummaryLabel, u"Static",          kLabel,      u"Settings:",           8, 128, 120,   8, 0},
    {kIdOrganizeSummaryTabs,  u"SysTabControl32", kTabs,       u"",                    8, 139, 250, 124, 0},
    {kIdOrganizeSummaryText,  u"Edit",            kSummary,    u"",                   12, 156, 242, 102, 0},
    {kIdPreview,              u"Button",          kPicture,    u"",                  264, 122,  93,  98, 0},
    {kIdFinishingPreview,     u"Button",          kPicture,    u"",                  264, 222,  93,  41, 0},
    {kIdOrganizeClose,        u"Button",          kClose,      u"Close",             251, 271,  50,  14, 0},
    {kIdOrganizeHelp,         u"Button",          kButton,     u"&Help",             307, 271,  50,  14, 0},
};

// The save, recall and organise dialogs share 365 x 291 units. Their right column ends at 186 +
// 171 = 357 and the pictures end at 264 + 93 = 357, an 8-unit margin like the 8 at the left. The
// buttons end at 271 + 14 = 285. The details dialog is 222 x 184: its group ends at 8 + 206 = 214
// and its buttons end at 162 + 14 = 176.
constexpr host::DialogResource kRows[] = {
    {kSaveSettingsDialog, u"Save Settings", kDialogStyle, 365, 291, kSaveControls,
     static_cast<UINT>(std::size(kSaveControls)), nullptr, 0},
    {kRecallSettingsDialog, u"Recall Settings", kDialogStyle, 365, 291, kRecallControls,
     static_cast<UINT>(std::size(kRecallControls)), nullptr, 0},
    {kRecallDetailDialog, u"Recall Details", kDialogStyle, 222, 184, kRecallDetailControls,
     static_cast<UINT>(std::size(kRecallDetailControls)), nullptr, 0},
    {kOrganizeLibraryDialog, u"Organize Settings", kDialogStyle, 365, 291, kOrganizeControls,
     static_cast<UINT>(std::size(kOrganizeControls)), nullptr, 0},
};

}  // namespace

// The table and its row count, here 4.
const DialogTablePart kLibraryDialogs = {kRows, std::size(kRows)};
