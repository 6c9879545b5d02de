#pragma once
// custom_size_bitmap_ids.h - the ids of the custom paper size dialog's picture in the resource library: a sheet
// with its width, its length and the direction it is fed, drawn as a masked pair.

#include "win/windows.h"

constexpr UINT kBmpCustomSizeImage = 10216;
constexpr UINT kBmpCustomSizeMask = 10217;
