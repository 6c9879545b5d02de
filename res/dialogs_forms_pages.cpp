// dialogs_forms_pages.cpp - the templates of the version page (1000).
#include "res/page_templates.h"
#include "res/string_table.h"
#include "ui/core/control_ids.h"
#include "win/windows.h"

#include <iterator>

namespace {

constexpr DWORD kCentred = SS_CENTER | WS_VISIBLE;
constexpr DWORD kOwnerDrawn = BS_OWNERDRAW | WS_VISIBLE;

// The version page: the logo in its well (the picture is 200 x 100 pixels), the model, the language and the
// version, and the two modules of the driver.
constexpr host::DialogControl kVersionControls[] = {
    {kIdVersionLogo,    u"Button", kOwnerDrawn, u"",                                  68,  16, 140,  80, 0},
    {kIdVersionModel,   u"Static", kCentred,    u"",                                   8, 112, 260,  10, 0},
    {1002,              u"Static", kCentred,    u"VQPDL2 V Driver",                    8, 126, 260,  10, 0},
    {kIdVersionLine,    u"Static", kCentred,    u"",                                   8, 140, 260,  10, 0},
    {1004,              u"Static", kCentred,    u"Printer interface module Q73MZRU3",  8, 164, 260,  10, 0},
    {1005,              u"Static", kCentred,    u"Printer graphics module Q73MZRG3",   8, 176, 260,  10, 0},
    {kIdVersionPending, u"Button", kOwnerDrawn, u"",                                   1,   1,   1,   1, 0},
};

constexpr host::DialogResource kRows[] = {
    PageTemplate(kVersionPage, u"Version", kVersionControls, std::size(kVersionControls)),
};

}  // namespace

const DialogTablePart kFormsPageDialogs = {kRows, std::size(kRows)};
