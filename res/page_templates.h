#pragma once
// page_templates.h - what the templates of the property pages share: their style and size, and the previews every
// document page carries at its right (the view radios, the preview of 92 x 98 and the finishing strip of 92 x 58
// in their frame).

#include "host/resource_data.h"
#include "ui/core/control_ids.h"
#include "win/windows.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <type_traits>

inline constexpr DWORD kPageStyle = DS_SETFONT | WS_CHILD | WS_CAPTION;
inline constexpr SHORT kPageWidth = 350;
inline constexpr SHORT kPageHeight = 230;

// The previews in their frame, the frame's left side at `left`: the view radios over the preview and the
// finishing strip, each view's mnemonic the same on every page.
constexpr std::array<host::DialogControl, 6> PreviewControls(SHORT left)
{
    constexpr DWORD kRadio = BS_AUTORADIOBUTTON | WS_VISIBLE;
    return {{
        {kIdPreviewFrame, u"Button", BS_GROUPBOX | WS_VISIBLE | WS_DISABLED, u"", left, 2, 98, 182, 0},
        {kIdPreviewLabel, u"Static", SS_LEFT | WS_VISIBLE, u"View:", static_cast<SHORT>(left + 4), 10, 22, 8, 0},
        {kIdPreviewPaperView, u"Button", kRadio | WS_GROUP | WS_TABSTOP, u"Paper (&U)", static_cast<SHORT>(left + 3),
         20, 46, 10, 0},
        {kIdPreviewMachineView, u"Button", kRadio, u"Printer (&V)", static_cast<SHORT>(left + 49), 20, 48, 10, 0},
        {kIdPreview, u"Button", BS_OWNERDRAW | WS_VISIBLE, u"", static_cast<SHORT>(left + 3), 32, 92, 98, 0},
        {kIdFinishingPreview, u"Button", BS_OWNERDRAW | WS_VISIBLE, u"", static_cast<SHORT>(left + 3), 132, 92, 58, 0},
    }};
}

// The button of every document page that opens the save and recall menu: one name, one key and one width on
// every page, so the user finds the same button wherever the sheet is open.
inline constexpr char16_t kLibraryButtonText[] = u"Save/Recall (&K)...";
inline constexpr SHORT kLibraryButtonWidth = 98;

// Where the previews of a page of kPageWidth stand: at its right side.
inline constexpr auto kPreviewControls = PreviewControls(kPageWidth - 100);

// How many controls a part holds: a plain array of them or a std::array.
template <typename Part>
struct ControlCount : std::integral_constant<std::size_t, std::tuple_size<Part>::value> {};
template <std::size_t N>
struct ControlCount<host::DialogControl[N]> : std::integral_constant<std::size_t, N> {};

// A page's controls from parts (arrays of controls), in the parts' order: its own and the previews.
template <typename... Parts>
constexpr auto JoinControls(const Parts&... parts)
{
    std::array<host::DialogControl, (ControlCount<std::remove_cv_t<Parts>>::value + ...)> joined = {};
    std::size_t at = 0;
    ((std::copy(std::begin(parts), std::end(parts), joined.begin() + at), at += std::size(parts)), ...);
    return joined;
}

// A page's template: its id, tab title and controls, in the style and size every page has.
constexpr host::DialogResource PageTemplate(UINT id, const char16_t* title, const host::DialogControl* controls,
                                            std::size_t count)
{
    return {id, title, kPageStyle, kPageWidth, kPageHeight, controls, static_cast<UINT>(count), nullptr, 0};
}
