// dialogs_pages.cpp - the dialog templates of the document pages not built yet: each holds its tab title, a line
// saying so and the preview pictures at the right, where its own template will place them.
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

constexpr host::DialogResource kRows[] = {
    PageTemplate(kCoversPage,         u"Covers",         kDocumentControls.data(), kDocumentCount),
};

}  // namespace

const DialogTablePart kPageDialogs = {kRows, std::size(kRows)};
