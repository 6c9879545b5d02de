// dialogs_user_id.cpp - the templates of the user-ID and password dialogs: user settings (1800) and
// confidential output (2000). They are alike but for 2000's read-only text 1809 over the user-ID edit, and for
// the two password edits that lie at one place, one masked and one in clear, of which the dialog shows one.
#include "res/string_table.h"
#include "ui/core/control_ids.h"
#include "win/windows.h"

#include <iterator>

namespace {

constexpr DWORD kDialogStyle = DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kLabel = SS_LEFT | WS_VISIBLE;
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kOk = BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP | WS_VISIBLE;
constexpr DWORD kCancel = BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE;

// Both dialogs' controls in tab order; 1809, last, is 2000's alone (a static has no place in the tab order).
constexpr host::DialogControl kControls[] = {
    {kIdUserIdLabel,       u"Static", kLabel,              u"&User ID:",       8, 10, 50,  8, 0},
    {kIdUserIdEdit,        u"Edit",   kEdit,               u"",               62,  8, 80, 12, 0},
    {kIdPasswordLabel,     u"Static", kLabel,              u"&Password:",      8, 28, 50,  8, 0},
    {kIdPasswordEdit,      u"Edit",   kEdit | ES_PASSWORD, u"",               62, 26, 80, 12, 0},
    {kIdPasswordPlainEdit, u"Edit",   kEdit,               u"",               62, 26, 80, 12, 0},
    {kIdHidePassword,      u"Button", kCheck,              u"Hi&de password", 62, 44, 80, 10, 0},
    {IDOK,                 u"Button", kOk,                 u"OK",             40, 64, 50, 14, 0},
    {IDCANCEL,             u"Button", kCancel,             u"Cancel",         96, 64, 50, 14, 0},
    {kIdUserIdText,        u"Static", kLabel,              u"",               62, 10, 80,  8, 0},
};
constexpr UINT kAllControls = static_cast<UINT>(std::size(kControls));
static_assert(kControls[kAllControls - 1].id == kIdUserIdText, "1800 leaves out the last control only");

constexpr host::DialogResource kRows[] = {
    {kUserSettingsDialog,       u"User Settings",                kDialogStyle, 186, 86, kControls, kAllControls - 1,
     nullptr, 0},
    {kConfidentialOutputDialog, u"Confidential Output Settings", kDialogStyle, 186, 86, kControls, kAllControls,
     nullptr, 0},
};

}  // namespace

const DialogTablePart kUserIdDialogs = {kRows, std::size(kRows)};
