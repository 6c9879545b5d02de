#pragma once
// image_sample_bitmaps.h - the ids of the image page's sample pictures in the resource library: the page names
// them, the library draws a bitmap under each.

#include "win/windef.h"

// The image page's samples, one picture of a photograph with text and graphics beside it: as printed in colour
// and gray, with its text and graphics printed in black, and with everything printed in black.
constexpr UINT kBmpSampleColour = 11202;
constexpr UINT kBmpSampleTextBlack = 11203;
constexpr UINT kBmpSampleAllBlack = 11204;
// The mask of every sample, of the samples' size: black where their text and graphics lie, white elsewhere.
// The part under it is screened on its own, as the printer screens text apart from pictures.
constexpr UINT kBmpSampleMask = 11205;
