// dialogs_pages.cpp - the dialog templates of the property pages. A page that is not built yet holds its tab
// title and a line saying so; the page's own template replaces it when the page comes.
#include "res/string_table.h"
#include "ui/core/control_ids.h"
#include "win/windows.h"

#include <iterator>

namespace {

// The one control of a page still to come; it has no id of its own.
constexpr host::DialogControl kComingControls[] = {
    {0, u"Static", SS_LEFT | WS_VISIBLE, u"This page comes in a later version of the driver.", 12, 12, 240, 10, 0},
};
constexpr UINT kComingCount = static_cast<UINT>(std::size(kComingControls));

constexpr DWORD kPageStyle = DS_SETFONT | WS_CHILD | WS_CAPTION;
constexpr SHORT kPageWidth = 276;
constexpr SHORT kPageHeight = 240;

constexpr host::DialogResource kRows[] = {
    {kSetupPage,          u"Setup",              kPageStyle, kPageWidth, kPageHeight, kComingControls, kComingCount, nullptr, 0},
    {kCoversPage,         u"Covers",             kPageStyle, kPageWidth, kPageHeight, kComingControls, kComingCount, nullptr, 0},
    {kFinishingPage,      u"Finishing",          kPageStyle, kPageWidth, kPageHeight, kComingControls, kComingCount, nullptr, 0},
    {kFormOverlayPage,    u"Forms",              kPageStyle, kPageWidth, kPageHeight, kComingControls, kComingCount, nullptr, 0},
    {kWatermarkPage,      u"Watermark",          kPageStyle, kPageWidth, kPageHeight, kComingControls, kComingCount, nullptr, 0},
    {kImagePage,          u"Image",              kPageStyle, kPageWidth, kPageHeight, kComingControls, kComingCount, nullptr, 0},
    {kFontsPage,          u"Fonts",              kPageStyle, kPageWidth, kPageHeight, kComingControls, kComingCount, nullptr, 0},
    {kDeviceOptionsPage,  u"Device Options",     kPageStyle, kPageWidth, kPageHeight, kComingControls, kComingCount, nullptr, 0},
    {kVersionPage,        u"Version",            kPageStyle, kPageWidth, kPageHeight, kComingControls, kComingCount, nullptr, 0},
};

}  // namespace

const DialogTablePart kPageDialogs = {kRows, std::size(kRows)};
