// summary_tables.cpp - the seven tables of the settings summary, one per tab, and the separators that line the
// values up in columns. A row without prefix continues the line of the row before it; a kind-5 row's generator
// writes a group of lines.
#include "ui/library/summary_tables.h"

#include "ui/library/summary_generators.h"

#include <iterator>

namespace {

constexpr LPCWSTR kNone = nullptr;
constexpr LPCWSTR kLine = u"\r\n";
constexpr LPCWSTR kIndent = u"\r\n  ";
constexpr LPCWSTR kIndent2 = u"\r\n    ";
constexpr LPCWSTR kText = u"\t%s";

constexpr SUMMARY_ROW Row(SHORT kind, WORD item, LPCWSTR prefix, WORD separator, LPCWSTR format)
{
    return {kind, item, prefix, separator, 0, format, nullptr};
}
constexpr SUMMARY_ROW Generated(WORD item, SUMMARY_GENERATOR generator)
{
    return {kSummaryGenerated, item, kNone, 0, 0, kNone, generator};
}
constexpr SUMMARY_ROW kEnd = {kSummaryEnd, 0, kNone, 0, 0, kNone, nullptr};

constexpr SUMMARY_ROW kSetupRows[] = {
    Generated(106, SummarizeOrientation),                   // orientation
    Generated(111, SummarizeOriginalSize),                  // original size
    Generated(114, SummarizeOutputPaper),                   // output paper
    Row(kSummaryNumber,    116, kLine,    1, u"\t%d  %%"),  // zoom
    Row(kSummaryListName,  120, kLine,    0, kText),        // paper tray
    Generated(122, SummarizePaperType),                     // paper type
    Generated(123, SummarizeSimpleFinishing),               // simple finishing
    Row(kSummaryOnOff,     124, kIndent,  0, kText),        // N-up, then its pages per sheet on the line
    Row(kSummaryListName,  125, kNone,    0, kText),
    Row(kSummaryListName,  127, kIndent2, 0, kText),        // N-up order
    Row(kSummaryListName,  129, kIndent2, 0, kText),        // N-up border
    Row(kSummaryOnOff,     132, kIndent,  1, kText),        // two-sided, then its binding
    Row(kSummaryListName,  133, kNone,    0, kText),
    Row(kSummaryOnOff,     130, kIndent,  1, kText),        // staple, then its position
    Row(kSummaryListName,  131, kNone,    0, kText),
    Row(kSummaryOnOff,     136, kIndent,  1, kText),        // punch, then its kind
    Row(kSummaryListName,  137, kNone,    0, kText),
    Generated(155, SummarizeBindingMargin),                 // binding margin
    Row(kSummaryNumber,    103, kLine,    1, u"\t%d"),      // copies
    Row(kSummaryListName,  139, kLine,    1, kText),        // output tray
    Row(kSummaryListName,  141, kLine,    0, kText),        // output mode
    Row(kSummaryOnOff,     142, kLine,    1, kText),        // sort
    Row(kSummaryOnOff,     143, kLine,    1, kText),        // group
    Row(kSummaryOnOff,     157, kLine,    0, kText),        // blank-page suppression
    Generated(114, SummarizeCustomSizes),                   // the ten custom sizes
    kEnd,
};

constexpr SUMMARY_ROW kCoverRows[] = {
    Generated(201, SummarizeFrontCover),                    // front cover
    Generated(205, SummarizeBackCover),                     // back cover
    Row(kSummaryOnOff,     233, kLine,    0, kText),        // front cover from the inserter, then its tray
    Row(kSummaryListName,  234, kNone,    0, kText),
    Row(kSummaryOnOff,     235, kLine,    0, kText),        // back cover from the inserter, then its tray
    Row(kSummaryListName,  236, kNone,    0, kText),
    Generated(231, SummarizeCoverPaperType),                // paper type of covers and inserts
    Generated(240, SummarizeCoverInsert),                   // cover insertion
    Generated(215, SummarizeInsertSheets),                  // insert sheets
    kEnd,
};

constexpr SUMMARY_ROW kFinishingRows[] = {
    Row(kSummaryOnOff,     301, u"",      0, kText),        // bookbinding
    Generated(302, SummarizeNup),                           // N-up
    Row(kSummaryOnOff,     308, kIndent,  1, kText),        // one-sheet consolidation, then its option
    Row(kSummaryListName,  309, kNone,    0, kText),
    Generated(310, SummarizeDuplex),                        // two-sided
    Row(kSummaryOnOff,     312, kIndent,  0, kText),        // booklet, then its kind
    Row(kSummaryListName,  313, kNone,    0, kText),
    Generated(314, SummarizeChapters),                      // chapters
    Generated(342, SummarizeBindingMargin),                 // binding margin
    Row(kSummaryOnOff,     317, kIndent,  0, kText),        // binding or fold, then its kind
    Row(kSummaryListName,  318, kNone,    0, kText),
    Generated(319, SummarizeStaple),                        // staple
    Generated(321, SummarizePunch),                         // punch
    Row(kSummaryOnOff,     323, kIndent,  1, kText),        // pause, then proof print
    Row(kSummaryRadioName, 324, kNone,    0, kText),
    Generated(328, SummarizeImageShift),                    // image shift
    Row(kSummaryOnOff,     329, kIndent,  0, kText),        // tandem
    kEnd,
};

constexpr SUMMARY_ROW kFormRows[] = {
    Generated(401, SummarizeFormOptions),                   // form mode and its options
    Generated(401, SummarizeFormList),                      // the form list
    kEnd,
};

constexpr SUMMARY_ROW kWatermarkRows[] = {
    Generated(501, SummarizeWatermark),
    kEnd,
};

constexpr SUMMARY_ROW kImageRows[] = {
    Row(kSummaryRadioName, 603, u"",      0, kText),        // screening
    Generated(606, SummarizeDitherPattern),                 // dither pattern
    Generated(630, SummarizeDensity),                       // print density
    Row(kSummaryOnOff,     640, kLine,    0, kText),        // the system's dithering
    Row(kSummaryOnOff,     602, kLine,    0, kText),        // toner save
    Row(kSummaryOnOff,     637, kLine,    0, kText),        // print in black, then what is
    Row(kSummaryRadioName, 638, kNone,    0, kText),
    Generated(614, SummarizeSmoothing),                     // smoothing
    Row(kSummaryRadioName, 611, kLine,    1, kText),        // graphics mode
    kEnd,
};

constexpr SUMMARY_ROW kOptionRows[] = {
    Generated(701, SummarizeFonts),                         // printer fonts, and the options' heading
    Row(kSummaryListName,  802, kIndent,  5, kText),        // paper source unit
    Row(kSummaryListName,  804, kIndent,  5, kText),        // output unit
    Row(kSummaryListName,  824, kIndent,  5, kText),        // cover sheet feeder
    Row(kSummaryListName,  828, kIndent,  5, kText),        // punch kit
    Row(kSummaryListName,  830, kIndent,  5, kText),        // punch and Z-fold unit
    Row(kSummaryListName,  838, kIndent,  1, kText),        // machine hard disk
    kEnd,
};

constexpr const SUMMARY_ROW* kTables[kSummaryTabCount] = {
    kSetupRows, kCoverRows, kFinishingRows, kFormRows, kWatermarkRows, kImageRows, kOptionRows,
};

template <std::size_t N>
constexpr bool EndsWithTerminator(const SUMMARY_ROW (&rows)[N])
{
    return rows[N - 1].sKind == kSummaryEnd;
}
static_assert(EndsWithTerminator(kSetupRows) && EndsWithTerminator(kCoverRows) &&
                  EndsWithTerminator(kFinishingRows) && EndsWithTerminator(kFormRows) &&
                  EndsWithTerminator(kWatermarkRows) && EndsWithTerminator(kImageRows) &&
                  EndsWithTerminator(kOptionRows),
              "terminator must be last");

// The separators, by the class of system they serve (0: every system).
constexpr SUMMARY_SEPARATOR_ROW kSeparators[] = {
    {0,          1, u""    },
    {0,          2, u"\t\t"},
    {0,          3, u"\t"  },
    {0,          4, u""    },
    {0,          5, u""    },
    {0,          6, u"\t"  },
    {0xFFFFFFFF, 0, u""    },   // terminator
};
static_assert(kSeparators[std::size(kSeparators) - 1].dwOsClass == 0xFFFFFFFF, "terminator must be last");

} // namespace

const SUMMARY_ROW* GetSummaryTable(UINT tab)
{
    return tab < kSummaryTabCount ? kTables[tab] : nullptr;
}

const SUMMARY_SEPARATOR_ROW* FindSummarySeparator(DWORD dwOsClass, WORD wIndex)
{
    const SUMMARY_SEPARATOR_ROW* row = kSeparators;
    for (; row->dwOsClass != 0xFFFFFFFF; ++row)
        if ((row->dwOsClass == 0 || row->dwOsClass == dwOsClass) && row->wIndex == wIndex)
            return row;
    return row;
}
