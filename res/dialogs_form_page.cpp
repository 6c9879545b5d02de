// dialogs_form_page.cpp - the template of the form page (400): the three form modes with their pictures, the
// options and known form files of printing over a form, the folder and file name of the form chosen or made,
// and the previews every document page carries.
#include "res/page_templates.h"
#include "res/string_table.h"
#include "ui/core/control_ids.h"
#include "win/commctrl.h"
#include "win/windows.h"

#include <iterator>

namespace {

constexpr DWORD kFirstRadio = BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kRadio = BS_AUTORADIOBUTTON | WS_VISIBLE;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP | WS_VISIBLE;
constexpr DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP | WS_VISIBLE;
constexpr DWORD kLabel = SS_LEFT | WS_VISIBLE;
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP | WS_VISIBLE;
constexpr DWORD kList = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP | WS_GROUP |
                        WS_VISIBLE;
// The places of the mode pictures: never shown themselves, the page paints the pictures at their top left.
constexpr DWORD kPicturePlace = SS_LEFT;
constexpr SHORT kPictureCx = 16;    // kFormPictureWidth and kFormPictureHeight pixels, in dialog units
constexpr SHORT kPictureCy = 14;

// In tab order.
constexpr host::DialogControl kOwnControls[] = {
    {kIdFormPending,        u"Button",        BS_OWNERDRAW | WS_VISIBLE, u"",          1,   1,   1,   1, 0},
    {kIdNoFormPicture,      u"Static",        kPicturePlace,   u"",                    6,   4, kPictureCx, kPictureCy, 0},
    {kIdNoForm,             u"Button",        kFirstRadio,     u"&None",              26,   6, 100,  10, 0},
    {kIdPrintFormPicture,   u"Static",        kPicturePlace,   u"",                    6,  22, kPictureCx, kPictureCy, 0},
    {kIdPrintForm,          u"Button",        kRadio,          u"&Print over a form", 26,  24, 100,  10, 0},
    {kIdCreateFormPicture,  u"Static",        kPicturePlace,   u"",                    6,  40, kPictureCx, kPictureCy, 0},
    {kIdCreateForm,         u"Button",        kRadio,          u"Cr&eate a form",     26,  42, 100,  10, 0},
    {kIdFormGroup,          u"Button",        BS_GROUPBOX | WS_VISIBLE, u"Printing over a form", 4, 58, 242, 114, 0},
    {kIdFormTransparent,    u"Button",        kCheck,          u"&Transparent",       10,  70, 150,  10, 0},
    {kIdFormPrompt,         u"Button",        kCheck,          u"Confirm before printing (&Q)", 10, 82, 150, 10, 0},
    {kIdFormList,           u"SysListView32", kList,           u"",                   10,  96, 230,  54, 0},
    {kIdFormDelete,         u"Button",        kButton,         u"&Delete Form",      180, 154,  60,  14, 0},
    {kIdFormFolderLabel,    u"Static",        kLabel,          u"Folder:",             4, 180,  40,   8, 0},
    {kIdFormFolder,         u"Edit",          kEdit | ES_READONLY, u"",               46, 178, 200,  12, 0},
    {kIdFormNameLabel,      u"Static",        kLabel,          u"File name:",          4, 196,  40,   8, 0},
    {kIdFormName,           u"Edit",          kEdit,           u"",                   46, 194, 136,  12, 0},
    {kIdFormBrowse,         u"Button",        kButton,         u"Brow&se...",        186, 193,  60,  14, 0},
    {kIdFormLibrary,        u"Button",        kButton,         kLibraryButtonText,    4, 212, kLibraryButtonWidth, 14, 0},
};

constexpr auto kControls = JoinControls(kOwnControls, kPreviewControls);

constexpr host::DialogResource kRows[] = {
    PageTemplate(kFormOverlayPage, u"Forms", kControls.data(), kControls.size()),
};

}  // namespace

const DialogTablePart kFormPageDialogs = {kRows, std::size(kRows)};
