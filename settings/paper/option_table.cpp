// option_table.cpp - the option table. A feature's rows are consecutive and in the order the lists show
// them; a value may appear twice in one feature (31 offers two runs of page orders), so callers address
// options by index.
#include "settings/paper/option_table.h"
#include "settings/paper/table_rows.h"
#include "settings/strings/string_ids.h"

#include <iterator>

constexpr OPTION_ROW kOptionRows[] = {
//    feature  name                     value  -  default
    // 3 lpOrientation
    {    3,     0,    1, 0, 1 },
    {    3,     0,    2, 0, 0 },

    // 11 lpOutputPaper
    {   11, kIdsSameAsOriginalSize,    257, 0, 1 },
    {   11, kIdsPaperOptionA3,           8, 0, 0 },
    {   11, kIdsPaperOptionA4,           9, 0, 0 },
    {   11, kIdsPaperOptionA4R,       2057, 0, 0 },
    {   11, kIdsPaperOptionA5,          11, 0, 0 },
    {   11, kIdsPaperOptionA5R,       2059, 0, 0 },
    {   11, kIdsPaperOptionB4,          12, 0, 0 },
    {   11, kIdsPaperOptionB5,          13, 0, 0 },
    {   11, kIdsPaperOptionB5R,       2061, 0, 0 },
    {   11, kIdsPaperOptionB6,          88, 0, 0 },
    {   11, kIdsPaperOptionPostcard,    43, 0, 0 },
    {   11, kIdsPaperOptionLetter,       1, 0, 0 },
    {   11, kIdsPaperOptionLetterR,   2049, 0, 0 },
    {   11, kIdsPaperLedger,             3, 0, 0 },
    {   11, kIdsPaperLegal,              5, 0, 0 },
    {   11, kIdsPaperStatement,          6, 0, 0 },
    {   11, kIdsPaperStatementR,      2054, 0, 0 },
    {   11, kIdsPaperA4Tab,           1033, 0, 0 },
    {   11, kIdsPaperLetterTab,       1025, 0, 0 },
    {   11, kIdsPaperA3Wide,          8200, 0, 0 },
    {   11, kIdsPaperA4Wide,          8201, 0, 0 },
    {   11, kIdsPaperA4RWide,         10249, 0, 0 },
    {   11, kIdsPaperA5Wide,          8203, 0, 0 },
    {   11, kIdsPaperA5RWide,         10251, 0, 0 },
    {   11, kIdsPaperB4Wide,          8204, 0, 0 },
    {   11, kIdsPaperB5Wide,          8205, 0, 0 },
    {   11, kIdsPaperB5RWide,         10253, 0, 0 },
    {   11, kIdsPaperLetterWide,      8193, 0, 0 },
    {   11, kIdsPaperLetterRWide,     10241, 0, 0 },
    {   11, kIdsPaperLedgerWide,      8195, 0, 0 },
    {   11, kIdsPaperStatementWide,   8198, 0, 0 },
    {   11, kIdsPaperStatementRWide,  10246, 0, 0 },
    {   11, kIdsCustomSize1,           513, 0, 0 },
    {   11, kIdsCustomSize2,           514, 0, 0 },
    {   11, kIdsCustomSize3,           515, 0, 0 },
    {   11, kIdsCustomSize4,           516, 0, 0 },
    {   11, kIdsCustomSize5,           517, 0, 0 },
    {   11, kIdsCustomSize6,           518, 0, 0 },
    {   11, kIdsCustomSize7,           519, 0, 0 },
    {   11, kIdsCustomSize8,           520, 0, 0 },
    {   11, kIdsCustomSize9,           521, 0, 0 },
    {   11, kIdsCustomSize10,          256, 0, 0 },
    {   11, kIdsUserSize,              512, 0, 0 },

    // 88 lpUDPaperUnit
    {   88,     0,    1, 0, 1 },
    {   88,     0,    2, 0, 0 },

    // 89 lpUDMediaUnit
    {   89,     0,    1, 0, 1 },
    {   89,     0,    2, 0, 0 },

    // 25 ZoomCheck
    {   25,     0,    0, 0, 1 },
    {   25,     0,    1, 0, 0 },

    // 27 lpMediaSource
    {   27, kIdsAutoTray,                7, 0, 1 },
    {   27, kIdsTray1,                   1, 0, 0 },
    {   27, kIdsTray2,                   2, 0, 0 },
    {   27, kIdsTray3,                 258, 0, 0 },
    {   27, kIdsTray4,                 259, 0, 0 },
    {   27, kIdsTray5,                 260, 0, 0 },
    {   27, kIdsBypassTray,              4, 0, 0 },

    // 28 lpOutputTray
    {   28, kIdsOutputTray1,             2, 0, 1 },
    {   28, kIdsOutputTray2,             3, 0, 0 },
    {   28, kIdsOutputTray3,             4, 0, 0 },

    // 29 Layout_Check
    {   29,     0,    0, 0, 1 },
    {   29,     0,    1, 0, 0 },

    // 30 lpLayout_Select
    {   30,     0,    1, 0, 1 },
    {   30,     0,    2, 0, 0 },

    // 12 lpLayout
    {   12, kIdsNup2,                    8, 0, 1 },
    {   12, kIdsNup4,                   10, 0, 0 },
    {   12, kIdsNup6,                    5, 0, 0 },
    {   12, kIdsNup9,                    6, 0, 0 },
    {   12, kIdsNup16,                   7, 0, 0 },

    // 31 lpOrder: two pages side by side, two above each other, then a grid's orders as the printer fills
    // its cells
    {   31, kIdsOrderLeftToRight,        1, 0, 1 },
    {   31, kIdsOrderRightToLeft,        2, 0, 0 },
    {   31, kIdsOrderTopToBottom,        1, 0, 0 },
    {   31, kIdsOrderBottomToTop,        2, 0, 0 },
    {   31, kIdsOrderRightThenDown,      3, 0, 0 },
    {   31, kIdsOrderLeftThenDown,       4, 0, 0 },
    {   31, kIdsOrderDownThenRight,      5, 0, 0 },
    {   31, kIdsOrderDownThenLeft,       6, 0, 0 },

    // 32 lpBooklet
    {   32,     0,    1, 0, 1 },
    {   32,     0,    0, 0, 0 },

    // 33 lpBorder
    {   33,     0,    0, 0, 1 },
    {   33,     0,    1, 0, 0 },
    {   33,     0,    2, 0, 0 },

    // 34 lpStaple
    {   34, kIdsStapleTopLeft,           2, 0, 1 },
    {   34, kIdsStapleTopRight,          3, 0, 0 },
    {   34, kIdsStapleTwoLeft,           4, 0, 0 },
    {   34, kIdsStapleTwoTop,            5, 0, 0 },
    {   34, kIdsStapleTwoRight,          6, 0, 0 },

    // 7 lpDuplex
    {    7, kIdsLongEdgeBinding,         2, 0, 1 },
    {    7, kIdsShortEdgeBinding,        3, 0, 0 },

    // 35 (no parameter)
    {   35,     0,    0, 0, 1 },
    {   35,     0,    1, 0, 0 },

    // 90 Sort_Check
    {   90,     0,    1, 0, 1 },
    {   90,     0,    0, 0, 0 },

    // 36 Collate_Check
    {   36,     0,    0, 0, 1 },
    {   36,     0,    1, 0, 0 },

    // 37 Password_Check
    {   37,     0,    0, 0, 1 },
    {   37,     0,    1, 0, 0 },

    // 39 lpMediaType
    {   39, kIdsPlainPaper,              1, 0, 1 },
    {   39, kIdsThickPaper,              2, 0, 0 },
    {   39, kIdsPlainPaperSecondSide,  127, 0, 0 },
    {   39, kIdsTransparency,            5, 0, 0 },
    {   39, kIdsLabels,                  6, 0, 0 },
    {   39, kIdsThinPaper,               7, 0, 0 },
    {   39, kIdsTabPaper,                8, 0, 0 },
    {   39, kIdsCoatedPaper,           128, 0, 0 },

    // 40 lpCoverMediaType
    {   40, kIdsPlainPaper,              1, 0, 1 },
    {   40, kIdsThickPaper,              2, 0, 0 },
    {   40, kIdsTransparency,            5, 0, 0 },
    {   40, kIdsLabels,                  6, 0, 0 },
    {   40, kIdsThinPaper,               7, 0, 0 },
    {   40, kIdsTabPaper,                8, 0, 0 },
    {   40, kIdsCoatedPaper,           128, 0, 0 },

    // 41 Front_Check
    {   41,     0,    0, 0, 1 },
    {   41,     0,    1, 0, 0 },

    // 42 lpFrontCover
    {   42,     0,    2, 0, 1 },
    {   42,     0,    3, 0, 0 },

    // 43 Back_Check
    {   43,     0,    0, 0, 1 },
    {   43,     0,    1, 0, 0 },

    // 44 lpBackCover
    {   44,     0,    2, 0, 1 },
    {   44,     0,    3, 0, 0 },

    // 47 lpOverlay
    {   47,     0,    1, 0, 1 },
    {   47,     0,    2, 0, 0 },
    {   47,     0,    3, 0, 0 },

    // 91 OverlayOrder_Check
    {   91,     0,    1, 0, 1 },
    {   91,     0,    0, 0, 0 },

    // 48 OverlayPrompt
    {   48,     0,    0, 0, 1 },
    {   48,     0,    1, 0, 0 },

    // 49 Watermark_Use
    {   49,     0,    0, 0, 1 },
    {   49,     0,    1, 0, 0 },

    // 50 FirstPageOnly
    {   50,     0,    0, 0, 1 },
    {   50,     0,    1, 0, 0 },

    // 51 lpWatermarkOrder
    {   51,     0,    1, 0, 1 },
    {   51,     0,    2, 0, 0 },

    // 52 SaveToner
    {   52,     0,    0, 0, 1 },
    {   52,     0,    1, 0, 0 },

    // 53 lpGraphicsMode
    {   53,     0,    1, 0, 0 },
    {   53,     0,    2, 0, 1 },

    // 54 lpDitherType
    {   54,     0,    0, 0, 1 },
    {   54,     0,    1, 0, 0 },

    // 55 lpDither
    {   55,     0,    2, 0, 0 },
    {   55,     0,    3, 0, 1 },
    {   55,     0,    4, 0, 0 },

    // 57 lpSmoothing
    {   57, kIdsSmoothingOff,            1, 0, 1 },
    {   57, kIdsSmoothingLow,            2, 0, 0 },
    {   57, kIdsSmoothingMedium,         3, 0, 0 },
    {   57, kIdsSmoothingHigh,           4, 0, 0 },

    // 58 lpPDLType
    {   58,     0,    0, 0, 1 },
    {   58,     0,    1, 0, 0 },
    {   58,     0,    2, 0, 0 },
    {   58,     0,    3, 0, 0 },

    // 59 FontUseFlg
    {   59,     0,    0, 0, 0 },
    {   59,     0,    1, 0, 1 },

    // 60 lpSourceUnit
    {   60, kIdsNotInstalled,            1, 0, 1 },
    {   60, kIdsTwoTrayFeeder,           2, 0, 0 },
    {   60, kIdsLargeCapacityFeeder,     3, 0, 0 },

    // 61 lpOutputUnit
    {   61, kIdsNotInstalled,            1, 0, 1 },
    {   61, kIdsFinisher,                2, 0, 0 },
    {   61, kIdsSaddleFinisher,          3, 0, 0 },
    {   61, kIdsInnerOutputTray,         4, 0, 0 },
    {   61, kIdsMailboxUnit,             5, 0, 0 },

    // 62 lpHardDisk
    {   62, kIdsNotInstalled,            1, 0, 0 },
    {   62, kIdsInstalled,               2, 0, 1 },

    // 63 lpFAXUnit
    {   63, kIdsNotInstalled,            1, 0, 1 },
    {   63, kIdsInstalled,               2, 0, 0 },

    // 64 lpMemory
    {   64, kIdsNotInstalled,            1, 0, 1 },
    {   64, kIdsMemoryExpansion1,        2, 0, 0 },
    {   64, kIdsMemoryExpansion2,        3, 0, 0 },
    {   64, kIdsMemoryExpansion3,        4, 0, 0 },

    // 65 lpNetworkCard
    {   65, kIdsNotInstalled,            1, 0, 1 },
    {   65, kIdsNetworkCard,             2, 0, 0 },

    // 66 lpOutput
    {   66,     0,    2, 0, 1 },
    {   66,     0,    1, 0, 0 },

    // 67 lpQuality
    {   67, kIdsFaxStandard,           200, 0, 1 },
    {   67, kIdsFaxFine,               400, 0, 0 },

    // 68 CoverSheet
    {   68,     0,    0, 0, 1 },
    {   68,     0,    1, 0, 0 },

    // 69 EcmTab
    {   69,     0,    1, 0, 1 },
    {   69,     0,    0, 0, 0 },

    // 70 IntlComTab
    {   70,     0,    0, 0, 1 },
    {   70,     0,    1, 0, 0 },

    // 71 (parameter 52)
    {   71,     0,    0, 0, 1 },
    {   71,     0,    1, 0, 0 },

    // 72 (parameter 53)
    {   72,     0,    0, 0, 1 },
    {   72,     0,    1, 0, 0 },

    // 74 (no parameter)
    {   74, kIdsFeature74Option1,        1, 0, 1 },
    {   74, kIdsFeature74Option2,        2, 0, 0 },
    {   74, kIdsFeature74Option3,        3, 0, 0 },
    {   74, kIdsFeature74Option4,        4, 0, 0 },

    // 83 (no parameter)
    {   83,     0,    0, 0, 1 },
    {   83,     0,    1, 0, 0 },

    // 84 (no parameter)
    {   84, kIdsFeature84Option1,        5, 0, 1 },
    {   84, kIdsFeature84Option2,        0, 0, 0 },
    {   84, kIdsFeature84Option3,        1, 0, 0 },
    {   84, kIdsFeature84Option4,        2, 0, 0 },
    {   84, kIdsFeature84Option5,        3, 0, 0 },
    {   84, kIdsFeature84Option6,        4, 0, 0 },

    // 5 lpResolution
    {    5, kIdsResolution600,         600, 0, 1 },

    // 85 (no parameter)
    {   85,     0,    1, 0, 1 },
    {   85,     0,    2, 0, 0 },

    // 86 (no parameter)
    {   86, kIdsFeature86Option1,        7, 0, 1 },

    // 87 (no parameter)
    {   87,     0,    1, 0, 1 },
    {   87,     0,    2, 0, 0 },

    // 92 Nup_Check, POD_Nup_Check
    {   92,     0,    0, 0, 1 },
    {   92,     0,    1, 0, 0 },

    // 93 Booklet_Check
    {   93,     0,    0, 0, 1 },
    {   93,     0,    1, 0, 0 },

    // 94 Staple_Check, POD_Staple_Check
    {   94,     0,    0, 0, 1 },
    {   94,     0,    1, 0, 0 },

    // 95 Duplex_Check, POD_Duplex_Check
    {   95,     0,    0, 0, 1 },
    {   95,     0,    1, 0, 0 },

    // 96 Layout_Check2
    {   96,     0,    0, 0, 0 },
    {   96,     0,    1, 0, 1 },

    // 97 Punch_Check, POD_Punch_Check
    {   97,     0,    0, 0, 1 },
    {   97,     0,    1, 0, 0 },

    // 98 BindMargin_Check, POD_BindMargin_Check
    {   98,     0,    0, 0, 1 },
    {   98,     0,    1, 0, 0 },

    // 99 PaperLess_Check
    {   99,     0,    0, 0, 1 },
    {   99,     0,    1, 0, 0 },

    // 100 InterSheet_Check
    {  100,     0,    0, 0, 1 },
    {  100,     0,    1, 0, 0 },

    // 101 FrontCoverSheet_Check, BackCoverSheet_Check, InsertCoverSheet_Check
    {  101,     0,    0, 0, 1 },
    {  101,     0,    1, 0, 0 },

    // 102 POD_Check
    {  102,     0,    0, 0, 1 },
    {  102,     0,    1, 0, 0 },

    // 103 POD_OnePerSheet_Check
    {  103,     0,    0, 0, 1 },
    {  103,     0,    1, 0, 0 },

    // 104 POD_Booklet_Check
    {  104,     0,    0, 0, 1 },
    {  104,     0,    1, 0, 0 },

    // 105 Chapter_Check
    {  105,     0,    0, 0, 1 },
    {  105,     0,    1, 0, 0 },

    // 106 Set_CenterFinish_Check, CenterFinish_Check
    {  106,     0,    0, 0, 1 },
    {  106,     0,    1, 0, 0 },

    // 107 WaitMode_Check
    {  107,     0,    0, 0, 1 },
    {  107,     0,    1, 0, 0 },

    // 108 JobComb_Check
    {  108,     0,    0, 0, 1 },
    {  108,     0,    1, 0, 0 },

    // 109 ImageShift_Check
    {  109,     0,    0, 0, 1 },
    {  109,     0,    1, 0, 0 },

    // 179 lpImgShiftMode
    {  179,     0,    1, 0, 1 },
    {  179,     0,    0, 0, 0 },

    // 110 EngSaveToner_Check
    {  110,     0,    0, 0, 1 },
    {  110,     0,    1, 0, 0 },

    // 111 PrintCAD_Check
    {  111,     0,    0, 0, 1 },
    {  111,     0,    1, 0, 0 },

    // 112 UnDisplayPassword_Check
    {  112,     0,    0, 0, 1 },
    {  112,     0,    1, 0, 0 },

    // 113 UnDisplayJob_Check
    {  113,     0,    0, 0, 1 },
    {  113,     0,    1, 0, 0 },

    // 114 MarginEqual_Check
    {  114,     0,    1, 0, 1 },
    {  114,     0,    0, 0, 0 },

    // 115 f1Plane1Bit_Check
    {  115,     0,    0, 0, 1 },
    {  115,     0,    1, 0, 0 },

    // 116 (parameter 177)
    {  116,     0,    0, 0, 1 },
    {  116,     0,    1, 0, 0 },

    // 117 (parameter 178)
    {  117,     0,    1, 0, 1 },
    {  117,     0,    0, 0, 0 },

    // 118 (parameter 179)
    {  118,     0,    1, 0, 1 },
    {  118,     0,    0, 0, 0 },

    // 119 (parameter 180)
    {  119,     0,    1, 0, 1 },
    {  119,     0,    0, 0, 0 },

    // 120 (parameter 181)
    {  120,     0,    1, 0, 1 },
    {  120,     0,    0, 0, 0 },

    // 121 (parameter 182)
    {  121,     0,    0, 0, 1 },
    {  121,     0,    1, 0, 0 },

    // 122 (parameter 183)
    {  122,     0,    0, 0, 1 },
    {  122,     0,    1, 0, 0 },

    // 123 PrnTabIndex
    {  123,     0,    0, 0, 1 },
    {  123,     0,    1, 0, 0 },

    // 124 Mixplex_Check
    {  124,     0,    0, 0, 1 },
    {  124,     0,    1, 0, 0 },

    // 213 (parameter 234)
    {  213,     0,    0, 0, 1 },
    {  213,     0,    1, 0, 0 },

    // 215 (parameter 238)
    {  215,     0,    0, 0, 1 },
    {  215,     0,    1, 0, 0 },

    // 125 lpWaitMode
    {  125,     0,    1, 0, 1 },
    {  125,     0,    2, 0, 0 },

    // 126 lpErrDiffMode
    {  126,     0,    0, 0, 1 },
    {  126,     0,    1, 0, 0 },
    {  126,     0,    2, 0, 0 },

    // 127 lpPrintCADMode
    {  127,     0,    1, 0, 1 },
    {  127,     0,    2, 0, 0 },

    // 128 lpJobMode
    {  128,     0,    1, 0, 1 },
    {  128,     0,    2, 0, 0 },

    // 129 lpOhpIntlvType
    {  129,     0,    0, 0, 1 },
    {  129,     0,    1, 0, 0 },

    // 130 lpMarginMode
    {  130,     0,    1, 0, 1 },
    {  130,     0,    2, 0, 0 },

    // 131 (parameter 100)
    {  131,     0,    1, 0, 1 },
    {  131,     0,    2, 0, 0 },

    // 132 lpPunchHoles
    {  132,     0,    2, 0, 1 },
    {  132,     0,    3, 0, 0 },
    {  132,     0,    4, 0, 0 },

    // 133 lpBorder2
    {  133, kIdsNoBorder,                0, 0, 1 },
    {  133, kIdsSolidBorder,             1, 0, 0 },
    {  133, kIdsDottedBorder,            2, 0, 0 },

    // 134 lpPunch
    {  134, kIdsPunchLeft,               1, 0, 1 },
    {  134, kIdsPunchTop,                2, 0, 0 },
    {  134, kIdsPunchRight,              3, 0, 0 },

    // 135 lpBindMargin
    {  135, kIdsBindingLeft,             1, 0, 1 },
    {  135, kIdsBindingRight,            2, 0, 0 },
    {  135, kIdsBindingTop,              3, 0, 0 },
    {  135, kIdsBindingBottom,           4, 0, 0 },
    {  135, kIdsMoreSettings,           10, 0, 0 },

    // 136 lpInterSheetList
    {  136, kIdsListNameBase + 1,        1, 0, 1 },
    {  136, kIdsListNameBase + 2,        2, 0, 0 },
    {  136, kIdsListNameBase + 3,        3, 0, 0 },
    {  136, kIdsListNameBase + 4,        4, 0, 0 },
    {  136, kIdsListNameBase + 5,        5, 0, 0 },
    {  136, kIdsListNameBase + 6,        6, 0, 0 },
    {  136, kIdsListNameBase + 7,        7, 0, 0 },
    {  136, kIdsListNameBase + 8,        8, 0, 0 },
    {  136, kIdsListNameBase + 9,        9, 0, 0 },
    {  136, kIdsListNameBase + 10,      10, 0, 0 },

    // 137 lpInterSheetListPRNType
    {  137, kIdsInsertSheet,             6, 0, 1 },
    {  137, kIdsInsertSheetAfter,        1, 0, 0 },
    {  137, kIdsOneSidedPages,           2, 0, 0 },
    {  137, kIdsTwoSidedPages,           3, 0, 0 },
    {  137, kIdsPrintedCover,            4, 0, 0 },
    {  137, kIdsChapterCaption,          5, 0, 0 },

    // 138 lpInterSheetListBinding
    {  138, kIdsSameAsDocument,          1, 0, 1 },
    {  138, kIdsLongEdgeBinding,         2, 0, 0 },
    {  138, kIdsShortEdgeBinding,        3, 0, 0 },

    // 139 lpInterSheetListTray
    {  139, kIdsSameAsDocument,       4096, 0, 1 },
    {  139, kIdsTray1,                   1, 0, 0 },
    {  139, kIdsTray2,                   2, 0, 0 },
    {  139, kIdsTray3,                 258, 0, 0 },
    {  139, kIdsTray4,                 259, 0, 0 },
    {  139, kIdsTray5,                 260, 0, 0 },
    {  139, kIdsBypassTray,              4, 0, 0 },

    // 140 lpFrontCoverTray, lpBackCoverTray
    {  140, kIdsTray1,                   1, 0, 1 },
    {  140, kIdsTray2,                   2, 0, 0 },
    {  140, kIdsTray3,                 258, 0, 0 },
    {  140, kIdsTray4,                 259, 0, 0 },
    {  140, kIdsTray5,                 260, 0, 0 },
    {  140, kIdsBypassTray,              4, 0, 0 },

    // 141 lpFrontPITray, lpBackPITray, lpInsertPITray
    {  141, kIdsInserterTray1,           1, 0, 1 },
    {  141, kIdsInserterTray2,           2, 0, 0 },

    // 142 lpPOD_OnePerSheet
    {  142, kIdsOneOriginalPerSheet,     1, 0, 1 },
    {  142, kIdsTwoOriginalsPerSheet,    2, 0, 0 },

    // 143 lpPOD_Booklet
    {  143, kIdsBookletLeft,             1, 0, 1 },
    {  143, kIdsNoBooklet,               0, 0, 0 },
    {  143, kIdsBookletRight,            2, 0, 0 },

    // 144 lpCenterFinish
    {  144, kIdsSaddleStitch,            1, 0, 1 },
    {  144, kIdsHalfFold,                2, 0, 0 },
    {  144, kIdsHalfFoldStaple,          3, 0, 0 },
    {  144, kIdsTriFoldInside,           4, 0, 0 },
    {  144, kIdsTriFoldOutside,          5, 0, 0 },
    {  144, kIdsZFold,                   6, 0, 0 },
    {  144, kIdsGateFold,                7, 0, 0 },

    // 145 lpCoverSheetTray
    {  145, kIdsNotInstalled,            1, 0, 1 },
    {  145, kIdsCoverSheetTray,          2, 0, 0 },

    // 146 lpTrimmer
    {  146, kIdsNotInstalled,            1, 0, 1 },
    {  146, kIdsTrimmer,                 2, 0, 0 },

    // 180 lpPunchKit
    {  180, kIdsNotInstalled,            1, 0, 1 },
    {  180, kIdsPunchKit,                2, 0, 0 },

    // 147 lpPunchZFold
    {  147, kIdsNotInstalled,            1, 0, 1 },
    {  147, kIdsPunchZFoldUnit,          3, 0, 0 },

    // 181 lpFoldUnit
    {  181, kIdsNotInstalled,            1, 0, 1 },
    {  181, kIdsFoldingUnit,             2, 0, 0 },

    // 148 lpCopierHardDisk
    {  148, kIdsNotInstalled,            1, 0, 1 },
    {  148, kIdsHardDisk,                2, 0, 0 },

    // 149 lpEngine
    {  149, kIdsStandardEngine,          1, 0, 1 },

    // 150 lpOutputOrder
    {  150, kIdsNormalOrder,             1, 0, 1 },
    {  150, kIdsReverseOrder,            2, 0, 0 },

    // 151 lpOIPaperTray
    {  151, kIdsTray1,                   1, 0, 1 },
    {  151, kIdsTray2,                   2, 0, 0 },
    {  151, kIdsTray3,                 258, 0, 0 },
    {  151, kIdsTray4,                 259, 0, 0 },
    {  151, kIdsTray5,                 260, 0, 0 },

    // 152 lpUDPaperType, parameter 142
    {  152, kIdsUserPaperType1,          1, 0, 1 },
    {  152, kIdsUserPaperType2,          2, 0, 0 },
    {  152, kIdsUserPaperType3,          3, 0, 0 },
    {  152, kIdsUserPaperType4,          4, 0, 0 },
    {  152, kIdsUserPaperType5,          5, 0, 0 },
    {  152, kIdsUserPaperType6,          6, 0, 0 },
    {  152, kIdsUserPaperType7,          7, 0, 0 },
    {  152, kIdsUserPaperType8,          8, 0, 0 },
    {  152, kIdsUserPaperType9,          9, 0, 0 },
    {  152, kIdsUserPaperType10,        10, 0, 0 },

    // 153 lpUDMediaType
    {  153, kIdsUserPaperType1,          1, 0, 1 },
    {  153, kIdsUserPaperType2,          2, 0, 0 },
    {  153, kIdsUserPaperType3,          3, 0, 0 },
    {  153, kIdsUserPaperType4,          4, 0, 0 },
    {  153, kIdsUserPaperType5,          5, 0, 0 },
    {  153, kIdsUserPaperType6,          6, 0, 0 },
    {  153, kIdsUserPaperType7,          7, 0, 0 },
    {  153, kIdsUserPaperType8,          8, 0, 0 },
    {  153, kIdsUserPaperType9,          9, 0, 0 },
    {  153, kIdsUserPaperType10,        10, 0, 0 },

    // 154 lpTabPaperSize
    {  154, kIdsPaperA4Tab,           1033, 0, 1 },
    {  154, kIdsPaperLetterTab,       1025, 0, 0 },

    // 155 lpTabIndexNum
    {  155, kIdsTabs2,                   2, 0, 0 },
    {  155, kIdsTabs3,                   3, 0, 0 },
    {  155, kIdsTabs4,                   4, 0, 0 },
    {  155, kIdsTabs5,                   5, 0, 1 },
    {  155, kIdsTabs6,                   6, 0, 0 },
    {  155, kIdsTabs7,                   7, 0, 0 },
    {  155, kIdsTabs8,                   8, 0, 0 },
    {  155, kIdsTabs9,                   9, 0, 0 },
    {  155, kIdsTabs10,                 10, 0, 0 },
    {  155, kIdsTabs11,                 11, 0, 0 },
    {  155, kIdsTabs12,                 12, 0, 0 },
    {  155, kIdsTabs13,                 13, 0, 0 },
    {  155, kIdsTabs14,                 14, 0, 0 },
    {  155, kIdsTabs15,                 15, 0, 0 },

    // 216 lpTabTextOrient
    {  216, kIdsTabTextHorizontal,       2, 0, 1 },
    {  216, kIdsTabTextVertical,         1, 0, 0 },
    {  216, kIdsTabTextRotated,          3, 0, 0 },

    // 217 lpTabTextAlign
    {  217, kIdsTabAlignLeft,            1, 0, 0 },
    {  217, kIdsTabAlignCenter,          2, 0, 1 },
    {  217, kIdsTabAlignRight,           3, 0, 0 },

    // 218 lpTabTextFontStyle
    {  218, kIdsWatermarkStyleFirst,     1, 0, 1 },
    {  218, kIdsStyleBold,               2, 0, 0 },
    {  218, kIdsStyleItalic,             3, 0, 0 },
    {  218, kIdsStyleBoldItalic,         4, 0, 0 },

    // 156 (no parameter)
    {  156,     0,    0, 0, 1 },
    {  156,     0,    1, 0, 0 },

    // 225 lpJobCombType
    {  225, kIdsSpooler,                 1, 0, 1 },
    {  225, kIdsHardDisk,                2, 0, 0 },

    // 226 lpJobModeSpl
    {  226,     0,    1, 0, 1 },
    {  226,     0,    2, 0, 0 },

    { kOptionTableEnd, 0, 0, 0, 0 },   // terminator
};

namespace {

constexpr std::size_t kRowCount = std::size(kOptionRows) - 1;

// Every feature's rows form one run, and each run has exactly one default row.
constexpr bool FeaturesAreRunsWithOneDefault()
{
    for (std::size_t start = 0; start < kRowCount;) {
        std::size_t end = start;
        DWORD defaults = 0;
        while (end < kRowCount && kOptionRows[end].wFeature == kOptionRows[start].wFeature)
            defaults += kOptionRows[end++].dwDefault;
        if (defaults != 1)
            return false;
        for (std::size_t i = end; i < kRowCount; ++i)
            if (kOptionRows[i].wFeature == kOptionRows[start].wFeature)
                return false;
        start = end;
    }
    return true;
}

constexpr std::size_t CountFeatures()
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < kRowCount; ++i)
        if (i == 0 || kOptionRows[i].wFeature != kOptionRows[i - 1].wFeature)
            ++count;
    return count;
}

} // namespace

static_assert(kOptionRows[kRowCount].wFeature == kOptionTableEnd, "terminator must be last");
static_assert(kRowCount == 422 && CountFeatures() == 133, "422 options of 133 features");
static_assert(FeaturesAreRunsWithOneDefault(), "a feature's rows are consecutive with one default among them");

const OPTION_ROW* FindOptionRows(WORD wFeature)
{
    static constexpr auto kFirstRows = FirstRowIndex(kOptionRows);
    return FirstRowOf(kOptionRows, kFirstRows, wFeature);
}

std::size_t CountOptionRows()
{
    return CountTableRows(kOptionRows, [](const OPTION_ROW& row) { return row.wFeature == kOptionTableEnd; });
}
