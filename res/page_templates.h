#pragma once
// page_templates.h - what the templates of the property pages share: their style and size, and the previews every
// document page carries at its right (the view radios, the preview of 92 x 98 and the finishing strip of 92 x 58
// in their frame).

#include "host/resource_data.h"
#include "ui/core/control_ids.h"
#include "win/windows.h"

#include <array>
#include <cstddef>

inline constexpr DWORD kPageStyle = DS_SETFONT | WS_CHILD | WS_CAPTION;
inline constexpr SHORT kPageWidth = 276;
inline constexpr SHORT kPageHeight = 240;

inline constexpr host::DialogControl kPreviewControls[] = {
    {kIdPreviewFrame, u"Button", BS_GROUPBOX | WS_VISIBLE | WS_DISABLED, u"", 176, 2, 98, 182, 0},
    {kIdPreviewLabel, u"Static", SS_LEFT | WS_VISIBLE, u"View:", 180, 10, 22, 8, 0},
    {kIdPreviewPaperView, u"Button", BS_AUTORADIOBUTTON | WS_VISIBLE | WS_GROUP | WS_TABSTOP, u"&Paper", 180, 20,
     38, 10, 0},
    {kIdPreviewMachineView, u"Button", BS_AUTORADIOBUTTON | WS_VISIBLE, u"&Machine", 220, 20, 50, 10, 0},
    {kIdPreview, u"Button", BS_OWNERDRAW | WS_VISIBLE, u"", 179, 32, 92, 98, 0},
    {kIdFinishingPreview, u"Button", BS_OWNERDRAW | WS_VISIBLE, u"", 179, 132, 92, 58, 0},
};

// A page's own controls followed by others (the previews), in one table.
template <std::size_t A, std::size_t B>
constexpr std::array<host::DialogControl, A + B> JoinControls(const host::DialogControl (&first)[A],
                                                               const host::DialogControl (&second)[B])
{
    std::array<host::DialogControl, A + B> joined = {};
    for (std::size_t i = 0; i < A; ++i)
        joined[i] = first[i];
    for (std::size_t i = 0; i < B; ++i)
        joined[A + i] = second[i];
    return joined;
}

// A page's template: its id, tab title and controls, in the style and size every page has.
constexpr host::DialogResource PageTemplate(UINT id, const char16_t* title, const host::DialogControl* controls,
                                            std::size_t count)
{
    return {id, title, kPageStyle, kPageWidth, kPageHeight, controls, static_cast<UINT>(count), nullptr, 0};
}
