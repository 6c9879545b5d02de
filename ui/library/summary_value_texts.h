#pragma once
// summary_value_texts.h - the texts the summary's generators write for values that have no option name: one
// list of values per kind of setting, each value with its text's string id.

#include "win/windows.h"

enum class SummaryValueList : WORD {
    Interleaves = 1,        // transparency interleaves: blank or printed
    CoverKind,              // front and back covers: blank or printed
    WatermarkLayer,         // behind or in front of the page
    FontStyle,              // regular, bold, italic, bold italic
    PrintDensity,           // the image page's density steps
    Smoothing,
    InsertPrintKind,        // what an insert sheet is
    InsertSide,             // how a printed tab sheet is bound
    InsertTray,
    TabPaperSize,
};

// The string id of a value's text; 0 when the list has no such value (the summary then writes "--").
UINT FindSummaryValueText(SummaryValueList list, LONG value);
