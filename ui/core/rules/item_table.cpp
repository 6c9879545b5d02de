// item_table.cpp - the item table. Rows of one page mostly stand together, but not always: the order is the
// order in which the resolve passes and the commit visit settings, so it is kept as it is.
#include "ui/core/rules/item_table.h"

#include "settings/paper/table_rows.h"
#include "settings/strings/string_ids.h"

#include <array>

// A row with its run-time columns cleared; defaults buttons carry the defaults message class.
static constexpr UI_ITEM Item(WORD wControl, WORD wKind, WORD wLabel, WORD wPage, DWORD dwPageMask)
{
    return { wControl, 0, wLabel, 0, nullptr, 0, wKind, wPage, 0, 0, dwPageMask,
             wKind == kItemDefaults ? kItemClassDefaults : kItemClassSetting };
}

constexpr auto kUiItemRows = std::to_array<UI_ITEM>({
//        control kind            label                               page  mask
    // page 100
    Item(  125, kItemList,     kIdsSummaryNup,                     100,  72),
    Item(  127, kItemList,     kIdsSummaryNupOrder,                100,  72),
    Item(  129, kItemList,     kIdsSummaryNupBorder,               100,  72),
    Item(  103, kItemNumber,   kIdsCopiesLabel,                    100,   8),
    Item(  116, kItemNumber,   kIdsZoomLabel,                      100,   8),
    Item(  106, kItemRadio,    kIdsSummaryOrientation,             100,   8),
    Item(  107, kItemRadio,    kIdsSummaryOrientation,             100,   8),
    Item(  111, kItemList,     kIdsSummaryOriginalSize,            100,   8),
    Item(  114, kItemList,     kIdsSummaryOutputPaper,             100,   8),
    Item(  120, kItemList,     kIdsInsertTrayColumn,               100,   8),
    Item(  122, kItemList,     kIdsPaperTypeLabel,                 100,   8),
    Item(  123, kItemCheck,    kIdsSummarySimpleFinishing,         100,   8),
    Item(  131, kItemList,     kIdsSummaryStaple,                  100,  72),
    Item(  133, kItemList,     kIdsSummaryDuplex,                  100,  72),
    Item(  139, kItemList,     kIdsOutputTrayLabel,                100,   8),
    Item(  141, kItemList,     kIdsOutputModeLabel,                100,   8),
    Item(  142, kItemCheck,    kIdsSortLabel,                      100,   8),
    Item(  143, kItemCheck,    kIdsCollateLabel,                   100,   8),
    Item(  157, kItemCheck,    kIdsSkipBlanksLabel,                100,   8),
    Item(  144, kItemCheck,    kIdsConfidentialOutput,             100,   8),
    Item(  124, kItemCheck,    kIdsSummaryNup,                     100,  72),
    Item(  130, kItemCheck,    kIdsSummaryStaple,                  100,  72),
    Item(  132, kItemCheck,    kIdsSummaryDuplex,                  100,  72),
    Item(  155, kItemCheck,    kIdsBindingMarginName,              100,  72),
    Item(  156, kItemList,     kIdsBindingMarginName,              100,  72),
    Item(  151, kItemDefaults, kIdsDefaultsButton,                 100,  12),
    // dialog 2300
    Item( 2304, kItemList,     kIdsSummaryBindingPosition,        2300,  72),
    Item( 2306, kItemNumber,   kIdsFrontMarginLabel,              2300,  72),
    Item( 2310, kItemNumber,   kIdsBackMarginLabel,               2300,  72),
    Item( 2301, kItemRadio,    kIdsSummaryMarginMode,             2300,  72),
    Item( 2302, kItemRadio,    kIdsSummaryMarginMode,             2300,  72),
    Item( 2315, kItemCheck,    kIdsSummarySameMargins,            2300,  72),
    // page 100
    Item(  163, kItemRadio,    kIdsPaperView,                      100, 216),
    Item(  164, kItemRadio,    kIdsMachineView,                    100, 216),
    // page 200
    Item(  201, kItemCheck,    kIdsSummaryFrontCover,              200,  16),
    Item(  202, kItemRadio,    kIdsBlankCover,                     200,  16),
    Item(  203, kItemRadio,    kIdsPrintedCover,                   200,  16),
    Item(  205, kItemCheck,    kIdsSummaryBackCover,               200,  16),
    Item(  206, kItemRadio,    kIdsBlankCover,                     200,  16),
    Item(  207, kItemRadio,    kIdsPrintedCover,                   200,  16),
    Item(  237, kItemDefaults, kIdsDefaultsButton,                 200,  20),
    // page 400
    Item(  401, kItemRadio,    kIdsFormOverlayLabel,               400,   0),
    Item(  402, kItemRadio,    kIdsFormOverlayLabel,               400,   0),
    Item(  403, kItemRadio,    kIdsFormOverlayLabel,               400,   0),
    Item(  404, kItemCheck,    kIdsSummaryFormConfirm,             400,   0),
    Item(  405, kItemCheck,    kIdsFormTransparentLabel,           400,   0),
    // page 500
    Item(  501, kItemCheck,    kIdsSummaryWatermarkUse,            500,   0),
    Item(  504, kItemRadio,    kIdsSummaryWatermarkLayer,          500,   0),
    Item(  505, kItemRadio,    kIdsSummaryWatermarkLayer,          500,   0),
    Item(  506, kItemCheck,    kIdsSummaryFirstPageOnly,           500,   0),
    // page 600
    Item(  603, kItemRadio,    kIdsHalftoneLabel,                  600, 128),
    Item(  604, kItemRadio,    kIdsHalftoneLabel,                  600, 128),
    Item(  605, kItemRadio,    kIdsSummaryDitherPattern,           600, 128),
    Item(  606, kItemRadio,    kIdsSummaryDitherPattern,           600, 128),
    Item(  607, kItemRadio,    kIdsSummaryDitherPattern,           600, 128),
    Item(  611, kItemRadio,    kIdsGraphicsModeLabel,              600, 128),
    Item(  612, kItemRadio,    kIdsGraphicsModeLabel,              600, 128),
    Item(  602, kItemCheck,    kIdsTonerSaveLabel,                 600, 128),
    Item(  634, kItemCheck,    kIdsTonerSaveLabel,                 600, 128),
    Item(  625, kItemList,     kIdsResolutionLabel,                600, 128),
    Item(  637, kItemCheck,    kIdsPrintInBlackLabel,              600, 128),
    Item(  638, kItemRadio,    kIdsPrintInBlackLabel,              600, 128),
    Item(  639, kItemRadio,    kIdsPrintInBlackLabel,              600, 128),
    Item(  640, kItemCheck,    kIdsWindowsDitherLabel,             600, 128),
    Item(  615, kItemDefaults, kIdsDefaultsButton,                 600, 132),
    // page 700
    Item(  701, kItemCheck,    kIdsPrinterFontsLabel,              700, 512),
    Item(  711, kItemDefaults, kIdsDefaultsButton,                 700, 516),
    // page 800
    Item(  844, kItemRadio,    kIdsPrinterLanguage,                800,  32),
    Item(  845, kItemRadio,    kIdsPrinterLanguage,                800,  32),
    Item(  846, kItemCheck,    kIdsPrinterLanguage,                800,  32),
    Item(  815, kItemDefaults, kIdsDefaultsButton,                 800,  36),
    // dialog 2020
    Item( 2021, kItemRadio,    kIdsTransparencyInterleavesLabel,  2020,   8),
    Item( 2022, kItemRadio,    kIdsTransparencyInterleavesLabel,  2020,   8),
    Item( 2024, kItemList,     kIdsInterleavePaperTrayLabel,      2020,   8),
    // page 100
    Item(  136, kItemCheck,    kIdsSummaryPunch,                   100,  72),
    Item(  137, kItemList,     kIdsSummaryPunch,                   100,  72),
    // page 200
    Item(  215, kItemCheck,    kIdsSummaryInsertSheets,            200,  16),
    Item(  212, kItemList,     kIdsFrontCoverTrayLabel,            200,  16),
    Item(  214, kItemList,     kIdsBackCoverTrayLabel,             200,  16),
    Item(  233, kItemCheck,    kIdsFrontCoverInserterLabel,        200,  16),
    Item(  234, kItemList,     kIdsFrontInserterCoverLabel,        200,  16),
    Item(  235, kItemCheck,    kIdsBackCoverInserterLabel,         200,  16),
    Item(  236, kItemList,     kIdsBackInserterCoverLabel,         200,  16),
    Item(  240, kItemCheck,    kIdsSummaryCoverInsert,             200,  16),
    Item(  231, kItemList,     kIdsCoverPaperTypeLabel,            200,  16),
    Item(  247, kItemList,     kIdsInsertSheetListLabel,           200,  16),
    // dialog 2430
    Item( 2434, kItemCheck,    kIdsSidesPerSheetLabel,            2430,   0),
    // dialog 2400
    Item( 2405, kItemList,     kIdsInsertPrintKindLabel,          2400,   0),
    Item( 2407, kItemList,     kIdsInsertTrayLabel,               2400,   0),
    Item( 2409, kItemList,     kIdsInsertBindingLabel,            2400,   0),
    Item( 2411, kItemCheck,    kIdsIndexPaperLabel,               2400,   0),
    Item( 2415, kItemList,     kIdsTabNumberLabel,                2400,   0),
    // dialog 2450
    Item( 2453, kItemList,     kIdsTabTextDirectionLabel,         2450,   0),
    Item( 2455, kItemList,     kIdsTabTextPositionLabel,          2450,   0),
    // dialog 2800
    Item( 2802, kItemList,     kIdsCoverInsertTrayLabel,          2800,   0),
    // page 300
    Item(  301, kItemCheck,    kIdsBookbindingLabel,               300,  64),
    Item(  302, kItemCheck,    kIdsFinishingNupLabel,              300,  72),
    Item(  303, kItemList,     kIdsFinishingNupLabel,              300,  72),
    Item(  304, kItemList,     kIdsFinishingOrderLabel,            300,  72),
    Item(  306, kItemList,     kIdsPageBorderLabel,                300,  72),
    Item(  308, kItemCheck,    kIdsOneSheetLabel,                  300,  64),
    Item(  309, kItemList,     kIdsOneSheetLabel,                  300,  64),
    Item(  342, kItemCheck,    kIdsBindingMarginLabel,             300,  72),
    Item(  343, kItemList,     kIdsBindingMarginLabel,             300,  72),
    Item(  310, kItemCheck,    kIdsTwoSidedLabel,                  300,  72),
    Item(  311, kItemList,     kIdsTwoSidedLabel,                  300,  72),
    Item(  312, kItemCheck,    kIdsBookletLabel,                   300,  64),
    Item(  313, kItemList,     kIdsBookletLabel,                   300,  64),
    Item(  314, kItemCheck,    kIdsChapterCaption,                 300,  64),
    Item(  317, kItemCheck,    kIdsCenterFinishingLabel,           300,  64),
    Item(  318, kItemList,     kIdsCenterFinishingLabel,           300,  64),
    Item(  319, kItemCheck,    kIdsStapleLabel,                    300,  72),
    Item(  320, kItemList,     kIdsStapleLabel,                    300,  72),
    Item(  321, kItemCheck,    kIdsPunchLabel,                     300,  72),
    Item(  322, kItemList,     kIdsPunchLabel,                     300,  72),
    Item(  323, kItemCheck,    kIdsWaitLabel,                      300,  64),
    Item(  324, kItemRadio,    kIdsWaitForProof,                   300,  64),
    Item(  325, kItemRadio,    kIdsWaitForRelease,                 300,  64),
    Item(  340, kItemRadio,    kIdsSaveOnly,                       300,  64),
    Item(  341, kItemRadio,    kIdsSaveAndPrint,                   300,  64),
    Item(  326, kItemCheck,    kIdsImageSaveName,                  300,  64),
    Item(  328, kItemCheck,    kIdsSummaryImageShift,              300,  64),
    Item(  329, kItemCheck,    kIdsTandemPrintingLabel,            300,  64),
    Item(  348, kItemList,     kIdsImageSaveName,                  300,  64),
    Item( 2831, kItemRadio,    kIdsSaveOnly,                       300,  64),
    Item( 2832, kItemRadio,    kIdsSaveAndPrint,                   300,  64),
    Item(  338, kItemDefaults, kIdsDefaultsButton,                 300,  68),
    // page 600
    Item(  614, kItemList,     kIdsSummarySmoothing,               600, 128),
    Item(  630, kItemTrackbar, kIdsSummaryPrintDensity,            600, 128),
    // page 800
    Item(  804, kItemList,     kIdsOutputUnitLabel,                800,  32),
    Item(  802, kItemList,     kIdsPaperSourceUnitLabel,           800,  32),
    Item(  824, kItemList,     kIdsCoverSheetFeederLabel,          800,  32),
    Item(  826, kItemList,     kIdsTrimmerLabel,                   800,  32),
    Item(  828, kItemList,     kIdsPunchKitLabel,                  800,  32),
    Item(  830, kItemList,     kIdsPunchZFoldLabel,                800,  32),
    Item(  832, kItemList,     kIdsFoldUnitLabel,                  800,  32),
    Item(  838, kItemList,     kIdsHardDiskLabel,                  800,  32),
    Item(  847, kItemCheck,    kIdsHardDiskLabel,                  800,  32),
    { 0, 0, kIdsEmptyText, 0, nullptr, 0, 0, 0, 0, 0, 0, 0 },   // terminator
});

static_assert(kUiItemRows.size() == 139 && kUiItemRows.back().wControl == 0, "138 rows and the terminator last");

static constexpr bool ControlIdsAreUnique()
{
    for (std::size_t i = 0; i + 1 < kUiItemRows.size(); ++i)
        for (std::size_t j = i + 1; j + 1 < kUiItemRows.size(); ++j)
            if (kUiItemRows[i].wControl == kUiItemRows[j].wControl)
                return false;
    return true;
}
static_assert(ControlIdsAreUnique(), "every lookup takes the first row of an id");

static constexpr bool ControlIdsAreBelowLimit()
{
    for (const UI_ITEM& row : kUiItemRows)
        if (row.wControl >= kItemControlLimit)
            return false;
    return true;
}
static_assert(ControlIdsAreBelowLimit(), "the index by control id has kItemControlLimit entries");

// Mutable: BindItemValues and the resolve drivers write the value pointer and saved value of each row.
constinit static std::array<UI_ITEM, kUiItemRows.size()> g_uiItems = kUiItemRows;

UI_ITEM* GetUiItemRows()
{
    return g_uiItems.data();
}

WORD CountUiItemRows()
{
    return static_cast<WORD>(CountTableRows(g_uiItems.data(), [](const UI_ITEM& row) { return row.wControl == 0; }));
}
