#pragma once
// paper_ids.h - the paper ids with a meaning of their own: the output paper that follows the paper, the ids of
// the ten user-defined sizes, and the bits that mark a paper's forms.

#include "win/windows.h"

// The output paper's option meaning "the same size as the paper" (lpOutputPaper, VQOutputPaperSize).
constexpr WORD kPaperSameAsPaper = 257;

// The user-defined sizes 1..9 take the ids that follow 512; the tenth keeps DMPAPER_USER (256), the id
// applications already use for a size of their own.
constexpr SHORT kFirstCustomPaperId = 513;
constexpr SHORT kLastNumberedCustomPaperId = 521;
constexpr SHORT kTenthCustomPaperId = DMPAPER_USER;

// Bits of a paper id that mark a form of a base size (see paper_table.h): the tab form, the rotated twin
// ("R"), the full-bleed "_F" and the wide "_W" forms ("_WF" carries both of the last two).
constexpr WORD kPaperTabBit = 0x400;
constexpr WORD kPaperRotatedBit = 0x800;
constexpr WORD kPaperFullBleedBit = 0x1000;
constexpr WORD kPaperWideBit = 0x2000;
