#pragma once
// feature_ids.h - the ids of the option-table features that code names. A feature is named for the
// parameter that uses it; the tables themselves (option_table.cpp, paper_option_table.cpp,
// range_option_table.cpp, devmode_feature_fields.cpp) hold the ids as data.

#include "win/windef.h"

constexpr WORD kFeaturePaperSize = 0;          // papers with their sizes and printable areas in 0.01 mm
constexpr WORD kFeatureCopies = 2;
constexpr WORD kFeatureOrientation = 3;
constexpr WORD kFeatureResolution = 5;
constexpr WORD kFeatureOutputPaper = 11;
constexpr WORD kFeatureLayout = 12;            // pages per sheet (lpLayout)
constexpr WORD kFeaturePaperPixels = 22;       // the same papers in dots at 300 dpi
constexpr WORD kFeatureZoomCheck = 25;
constexpr WORD kFeatureZoom = 26;
constexpr WORD kFeatureMediaSource = 27;
constexpr WORD kFeatureFrontCheck = 41;
constexpr WORD kFeatureFrontCover = 42;
constexpr WORD kFeatureBackCheck = 43;
constexpr WORD kFeatureBackCover = 44;
constexpr WORD kFeatureFaxQuality = 67;       // the fax resolutions (lpQuality)
constexpr WORD kFeatureEcmTab = 69;           // the phone book's per-entry switches
constexpr WORD kFeatureIntlComTab = 70;
constexpr WORD kFeatureColor = 87;
constexpr WORD kFeatureMixplex = 124;         // an insert list's one- or two-sided pages
constexpr WORD kFeatureBindMargin = 135;      // binding positions (lpBindMargin)
constexpr WORD kFeatureInsertBinding = 138;   // an insert-sheet entry's binding
constexpr WORD kFeatureTabPaperSize = 154;
constexpr WORD kFeatureTabIndexNum = 155;     // tabs in one set of index paper
constexpr WORD kFeatureCustomWidth = 164;      // 0.1 mm
constexpr WORD kFeatureCustomLength = 165;
constexpr WORD kFeatureFrontMargin = 171;     // the binding margin of a front, mm (fMargin)
constexpr WORD kFeatureBackMargin = 172;      // and of a back (bMargin)
constexpr WORD kFeatureFaxV34Tab = 183;
constexpr WORD kFeatureTabTextOrient = 216;   // a tab text's direction
constexpr WORD kFeatureTabTextAlign = 217;    // its position on the tab
constexpr WORD kFeatureTabTextStyle = 218;
constexpr WORD kFeatureTabTextSize = 219;     // points
constexpr WORD kFeatureTabTopMargin = 220;
constexpr WORD kFeatureTabBottomMargin = 221;
constexpr WORD kFeatureTabIndexSpace = 222;
constexpr WORD kFeatureTabTextPosition = 223;
constexpr WORD kFeatureJobCombType = 225;     // the job store: 1 the spooler, 2 the hard disk
