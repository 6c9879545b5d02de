// summary_value_texts.cpp - the value texts of the summary's generators, and their lookup.
#include "ui/library/summary_value_texts.h"

#include <iterator>

namespace {

struct SUMMARY_VALUE_ROW {
    SummaryValueList list;   // 0 ends the table
    LONG             value;
    UINT             ids;
};

constexpr SUMMARY_VALUE_ROW kValueTexts[] = {
    {SummaryValueList::Interleaves,     0,      26400},
    {SummaryValueList::Interleaves,     1,      26401},
    {SummaryValueList::CoverKind,       2,      20102},
    {SummaryValueList::CoverKind,       3,      20103},
    {SummaryValueList::WatermarkLayer,  1,      26415},
    {SummaryValueList::WatermarkLayer,  2,      26416},
    {SummaryValueList::FontStyle,       1,      21115},
    {SummaryValueList::FontStyle,       2,      21116},
    {SummaryValueList::FontStyle,       3,      21117},
    {SummaryValueList::FontStyle,       4,      21118},
    {SummaryValueList::PrintDensity,    -2,     20519},
    {SummaryValueList::PrintDensity,    -1,     20520},
    {SummaryValueList::PrintDensity,    0,      20516},
    {SummaryValueList::Smoothing,       1,      20533},
    {SummaryValueList::Smoothing,       2,      26405},
    {SummaryValueList::Smoothing,       3,      26406},
    {SummaryValueList::Smoothing,       4,      26407},
    {SummaryValueList::InsertPrintKind, 0,      20122},
    {SummaryValueList::InsertPrintKind, 1,      20126},
    {SummaryValueList::InsertPrintKind, 2,      20123},
    {SummaryValueList::InsertPrintKind, 3,      20124},
    {SummaryValueList::InsertPrintKind, 4,      20103},
    {SummaryValueList::InsertPrintKind, 5,      20210},
    {SummaryValueList::InsertPrintKind, 6,      20125},
    {SummaryValueList::InsertSide,      1,      21540},
    {SummaryValueList::InsertSide,      2,      21452},
    {SummaryValueList::InsertSide,      3,      21453},
    {SummaryValueList::InsertTray,      1,      21531},
    {SummaryValueList::InsertTray,      2,      21532},
    {SummaryValueList::InsertTray,      4,      21537},
    {SummaryValueList::InsertTray,      0x102,  21533},
    {SummaryValueList::InsertTray,      0x103,  21534},
    {SummaryValueList::InsertTray,      0x104,  21536},
    {SummaryValueList::InsertTray,      0x1000, 21540},
    {SummaryValueList::TabPaperSize,    0x401,  26534},
    {SummaryValueList::TabPaperSize,    0x409,  26533},
    {SummaryValueList{},                0,      0    },   // terminator
};
static_assert(kValueTexts[std::size(kValueTexts) - 1].list == SummaryValueList{}, "terminator must be last");

} // namespace

UINT FindSummaryValueText(SummaryValueList list, LONG value)
{
    for (const SUMMARY_VALUE_ROW* row = kValueTexts; row->list != SummaryValueList{}; ++row)
        if (row->list == list && row->value == value)
            return row->ids;
    return 0;
}
