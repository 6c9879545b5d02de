// dialogs_pages.cpp - the dialog templates of the pages not built yet. Each holds its tab title, a line saying so
// and the controls its own template will place as they are: the document pages' preview pictures at the right,
// the device page's machine picture.
#include "res/page_templates.h"
#include "res/string_table.h"
#include "ui/core/control_ids.h"
#include "win/windows.h"

#include <iterator>

namespace {

// A document page still to come, with the previews every document page carries.
constexpr host::DialogControl kComingDocumentControls[] = {
    {0, u"Static", SS_LEFT | WS_VISIBLE, u"This page comes in a later version of the driver.", 12, 12, 150, 20, 0},
};
constexpr auto kDocumentControls = JoinControls(kComingDocumentControls, kPreviewControls);
constexpr UINT kDocumentCount = static_cast<UINT>(kDocumentControls.size());

// The device options page still to come, with its machine picture (110 x 80).
constexpr host::DialogControl kDeviceControls[] = {
    {0, u"Static", SS_LEFT | WS_VISIBLE, u"This page comes in a later version of the driver.", 12, 12, 140, 20, 0},
    {kIdMachinePreview, u"Button", BS_OWNERDRAW | WS_VISIBLE, u"", 160, 12, 110, 80, 0},
};
constexpr UINT kDeviceCount = static_cast<UINT>(std::size(kDeviceControls));

constexpr host::DialogResource kRows[] = {
    PageTemplate(kSetupPage,          u"Setup",          kDocumentControls.data(), kDocumentCount),
    PageTemplate(kCoversPage,         u"Covers",         kDocumentControls.data(), kDocumentCount),
    PageTemplate(kDeviceOptionsPage,  u"Device Options", kDeviceControls,    kDeviceCount),
};

}  // namespace

const DialogTablePart kPageDialogs = {kRows, std::size(kRows)};
