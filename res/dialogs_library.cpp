// dialogs_library.cpp - the template of the save settings dialog (2500): the library's names at the left, the
// new entry's name, comment and folder at the right, and below them the summary of what is saved in seven tabs
// beside the two preview pictures, which the dialog draws itself.
#include "res/string_table.h"
#include "ui/core/control_ids.h"
#include "win/commctrl.h"
#include "win/windows.h"

#include <iterator>

namespace {

constexpr DWORD kDialogStyle = DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kLabel = SS_LEFT | WS_VISIBLE;
constexpr DWORD kList = LBS_NOSEL | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kComment = ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_BORDER | WS_TABSTOP |
                           WS_VISIBLE;
constexpr DWORD kShownText = ES_AUTOHSCROLL | ES_READONLY | WS_BORDER | WS_VISIBLE;
constexpr DWORD kSummary = ES_MULTILINE | ES_READONLY | WS_VSCROLL | WS_BORDER | WS_VISIBLE;
constexpr DWORD kTabs = WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kPicture = BS_OWNERDRAW | WS_VISIBLE;
constexpr DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kOk = BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP | WS_VISIBLE;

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
    {kIdPreview,          u"Button",          kPicture,   u"",                264, 139,  93,  84, 0},
    {kIdFinishingPreview, u"Button",          kPicture,   u"",                264, 225,  93,  38, 0},
    {IDOK,                u"Button",          kOk,        u"OK",              195, 271,  50,  14, 0},
    {IDCANCEL,            u"Button",          kButton,    u"Cancel",          251, 271,  50,  14, 0},
    {kIdSaveHelp,         u"Button",          kButton,    u"&Help",           307, 271,  50,  14, 0},
};

constexpr host::DialogResource kRows[] = {
    {kSaveSettingsDialog, u"Save Settings", kDialogStyle, 365, 291, kSaveControls,
     static_cast<UINT>(std::size(kSaveControls)), nullptr, 0},
};

}  // namespace

const DialogTablePart kLibraryDialogs = {kRows, std::size(kRows)};
