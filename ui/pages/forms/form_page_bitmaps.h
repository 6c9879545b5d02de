#pragma once
// form_page_bitmaps.h - the ids of the form page's mode pictures in the resource library: beside each mode
// radio an image, drawn over its mask, lit for the mode chosen and greyed for the others.

#include "win/windows.h"

constexpr UINT kFormNoneLit = 15830;            // beside "none": the document alone
constexpr UINT kFormPrintLit = 15831;           // beside "print": the document over a form
constexpr UINT kFormCreateLit = 15832;          // beside "create": the document becoming a form
constexpr UINT kFormNoneMask = 15833;
constexpr UINT kFormPrintMask = 15834;
constexpr UINT kFormCreateMask = 15835;
constexpr UINT kFormNoneGrey = 15836;
constexpr UINT kFormPrintGrey = 15837;
constexpr UINT kFormCreateGrey = 15838;
constexpr UINT kFormPrintTransparentLit = 15841; // the document over a form that shows through
constexpr UINT kFormPrintTransparentMask = 15842;

// The pictures' size in pixels, every one the same.
constexpr LONG kFormPictureWidth = 24;
constexpr LONG kFormPictureHeight = 22;
