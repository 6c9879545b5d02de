// dialogs_pages.cpp - the dialog templates of the property pages. A page that is not built yet holds its tab
// title, a line saying so and the controls its own template will place as they are: the document pages'
// preview pictures at the right, the device page's machine picture.
#include "res/string_table.h"
#include "ui/core/control_ids.h"
#include "win/windows.h"

#include <iterator>

namespace {

// The one control of a page with nothing of its own yet; it has no id of its own.
constexpr host::DialogControl kComingControls[] = {
    {0, u"Static", SS_LEFT | WS_VISIBLE, u"This page comes in a later version of the driver.", 12, 12, 240, 10, 0},
};
constexpr UINT kComingCount = static_cast<UINT>(std::size(kComingControls));

// A document page still to come, with the previews every document page carries: the view radios, the
// preview (92 x 98) and the finishing strip (92 x 58) in their frame.
constexpr host::DialogControl kDocumentControls[] = {
    {0, u"Static", SS_LEFT | WS_VISIBLE, u"This page comes in a later version of the driver.", 12, 12, 150, 20, 0},
    {kIdPreviewFrame, u"Button", BS_GROUPBOX | WS_VISIBLE | WS_DISABLED, u"", 176, 2, 98, 182, 0},
    {kIdPreviewLabel, u"Static", SS_LEFT | WS_VISIBLE, u"View:", 180, 10, 22, 8, 0},
    {kIdPreviewPaperView, u"Button", BS_AUTORADIOBUTTON | WS_VISIBLE | WS_GROUP | WS_TABSTOP, u"&Paper", 180, 20,
     38, 10, 0},
    {kIdPreviewMachineView, u"Button", BS_AUTORADIOBUTTON | WS_VISIBLE, u"&Machine", 220, 20, 50, 10, 0},
    {kIdPreview, u"Button", BS_OWNERDRAW | WS_VISIBLE, u"", 179, 32, 92, 98, 0},
    {kIdFinishingPreview, u"Button", BS_OWNERDRAW | WS_VISIBLE, u"", 179, 132, 92, 58, 0},
};
constexpr UINT kDocumentCount = static_cast<UINT>(std::size(kDocumentControls));

// The device options page still to come, with its machine picture (110 x 80).
constexpr host::DialogControl kDeviceControls[] = {
    {0, u"Static", SS_LEFT | WS_VISIBLE, u"This page comes in a later version of the driver.", 12, 12, 140, 20, 0},
    {kIdMachinePreview, u"Button", BS_OWNERDRAW | WS_VISIBLE, u"", 160, 12, 110, 80, 0},
};
constexpr UINT kDeviceCount = static_cast<UINT>(std::size(kDeviceControls));

constexpr host::DialogResource Page(UINT id, const char16_t* title, const host::DialogControl* controls, UINT count)
{
    return PageTemplate(id, title, controls, count);
}

constexpr host::DialogResource kRows[] = {
    Page(kSetupPage,          u"Setup",          kDocumentControls,  kDocumentCount),
    Page(kCoversPage,         u"Covers",         kDocumentControls,  kDocumentCount),
    Page(kImagePage,          u"Image",          kDocumentControls,  kDocumentCount),
    Page(kFontsPage,          u"Fonts",          kComingControls,    kComingCount),
    Page(kDeviceOptionsPage,  u"Device Options", kDeviceControls,    kDeviceCount),
    Page(kVersionPage,        u"Version",        kComingControls,    kComingCount),
};

}  // namespace

const DialogTablePart kPageDialogs = {kRows, std::size(kRows)};
