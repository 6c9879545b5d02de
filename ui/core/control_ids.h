#pragma once
// control_ids.h - the dialog control ids that code names. Every setting of the pages is addressed by the id of
// the control that shows it; the item, rule and prohibition tables carry the ids of their rows as data.

#include "win/windef.h"

// The pages' dialog ids: the templates of the resource library and the sheets' page tables take them from here.
constexpr WORD kSetupPage = 100;
constexpr WORD kCoversPage = 200;               // covers and insert sheets
constexpr WORD kFinishingPage = 300;
constexpr WORD kFormOverlayPage = 400;
constexpr WORD kWatermarkPage = 500;
constexpr WORD kImagePage = 600;
constexpr WORD kFontsPage = 700;
constexpr WORD kDeviceOptionsPage = 800;
constexpr WORD kVersionPage = 1000;

// Setup page 100.
constexpr WORD kIdCopiesLabel = 101;
constexpr WORD kIdCopiesRange = 102;         // "(1-9999)"
constexpr WORD kIdCopies = 103;
constexpr WORD kIdCopiesSpin = 104;
constexpr WORD kIdOrientationLabel = 105;
constexpr WORD kIdPortrait = 106;
constexpr WORD kIdLandscape = 107;
constexpr WORD kIdOrientationPicture = 108;
constexpr WORD kIdOriginalSizeLabel = 110;
constexpr WORD kIdOriginalSize = 111;
constexpr WORD kIdOutputPaperLabel = 113;
constexpr WORD kIdOutputPaper = 114;
constexpr WORD kIdZoomLabel = 115;           // 115-118: label, edit, up-down and "%" of the zoom
constexpr WORD kIdZoom = 116;
constexpr WORD kIdZoomSpin = 117;
constexpr WORD kIdZoomPercent = 118;
constexpr WORD kIdPaperTrayLabel = 119;
constexpr WORD kIdPaperTray = 120;
constexpr WORD kIdPaperTypeLabel = 121;
constexpr WORD kIdPaperType = 122;
constexpr WORD kIdLayoutCheck = 123;
constexpr WORD kIdNupCheck = 124;
constexpr WORD kIdNupCombo = 125;            // 125, 127, 129: owner-drawn lists with pictures
constexpr WORD kIdOrderLabel = 126;
constexpr WORD kIdOrderCombo = 127;
constexpr WORD kIdBorderCombo = 129;
constexpr WORD kIdStapleCheck = 130;
constexpr WORD kIdStaplePosition = 131;
constexpr WORD kIdDuplexCheck = 132;
constexpr WORD kIdDuplexCombo = 133;
constexpr WORD kIdPunchCheck = 136;
constexpr WORD kIdPunchPosition = 137;
constexpr WORD kIdOutputTrayLabel = 138;
constexpr WORD kIdOutputTray = 139;
constexpr WORD kIdOutputOrderLabel = 140;
constexpr WORD kIdOutputOrder = 141;
constexpr WORD kIdSortCheck = 142;
constexpr WORD kIdCollateCheck = 143;
constexpr WORD kIdConfidentialCheck = 144;
constexpr WORD kIdUserSettingsButton = 145;
constexpr WORD kIdSortPicture = 146;
constexpr WORD kIdCollatePicture = 147;
constexpr WORD kIdPaperGroup = 148;
constexpr WORD kIdSimpleFinishingGroup = 149;
constexpr WORD kIdOutputGroup = 150;
constexpr WORD kIdSetupDefaults = 151;
constexpr WORD kIdSetupPending = 154;        // owner-drawn 1x1 button: the conflict message left pending
constexpr WORD kIdBindMarginCheck = 155;
constexpr WORD kIdBindMarginCombo = 156;
constexpr WORD kIdBlankSuppressCheck = 157;
constexpr WORD kIdBlankSuppressPicture = 158;
constexpr WORD kIdSetupLibrary = 170;        // opens the save and recall menu
constexpr WORD kIdConfidentialPicture = 2362;
// The preview of every document page: what it shows (paper or machine), the picture and the finishing strip,
// in their frame under a label.
constexpr WORD kIdPreviewPaperView = 163;
constexpr WORD kIdPreviewMachineView = 164;
constexpr WORD kIdPreviewFrame = 165;
constexpr WORD kIdPreview = 166;
constexpr WORD kIdFinishingPreview = 167;
constexpr WORD kIdPreviewLabel = 168;
// Settings of the setup page without a control of their own: the page shows them through the dialogs and
// combos that stand for them, and the rules read them by these ids.
constexpr WORD kIdBookletFlag = 134;
constexpr WORD kIdBookletKind = 135;         // lpBooklet2
constexpr WORD kIdLayoutBooklet = 159;
constexpr WORD kIdLayoutBookletKind = 160;   // lpEngBooklet
constexpr WORD kIdLayoutFoldCheck = 161;
constexpr WORD kIdLayoutFoldKind = 162;
constexpr WORD kIdOutputMethod = 172;        // lpOutputMethod

// Covers and inserts page 200.
constexpr WORD kIdFrontCoverCheck = 201;
constexpr WORD kIdFrontCoverBlank = 202;        // 202/203: lpFrontCover 2 blank, 3 printed
constexpr WORD kIdFrontCoverPrinted = 203;
constexpr WORD kIdBackCoverCheck = 205;
constexpr WORD kIdBackCoverBlank = 206;         // 206/207: lpBackCover, as 202/203
constexpr WORD kIdBackCoverPrinted = 207;
constexpr WORD kIdFrontCoverTrayLabel = 211;
constexpr WORD kIdFrontCoverTray = 212;
constexpr WORD kIdBackCoverTrayLabel = 213;
constexpr WORD kIdBackCoverTray = 214;
constexpr WORD kIdInsertSheetCheck = 215;
constexpr WORD kIdCoverPaperFrame = 228;
constexpr WORD kIdCoverPaperTypeLabel = 229;
constexpr WORD kIdCoverPaperTypeNote = 230;
constexpr WORD kIdCoverPaperType = 231;         // paper type of the bypass tray
constexpr WORD kIdInserterCoverFrame = 232;     // 232-236: the post-inserter's front and back covers
constexpr WORD kIdInserterFrontCheck = 233;
constexpr WORD kIdInserterFrontTray = 234;
constexpr WORD kIdInserterBackCheck = 235;
constexpr WORD kIdInserterBackTray = 236;
constexpr WORD kIdCoverDefaults = 237;
constexpr WORD kIdCoverPending = 239;           // owner-drawn 1x1 button: shows the pending conflict message
constexpr WORD kIdCoverInsertCheck = 240;
constexpr WORD kIdCoverInsertDetails = 241;     // opens the cover insertion dialog
constexpr WORD kIdInsertSheetFrame = 243;
constexpr WORD kIdNamedInsertListLabel = 246;
constexpr WORD kIdNamedInsertList = 247;
constexpr WORD kIdInsertDefaultsButton = 248;   // opens the insert defaults dialog
constexpr WORD kIdInsertSheetList = 249;        // list view of the document and its insert sheets
constexpr WORD kIdInsertAdd = 250;
constexpr WORD kIdInsertEdit = 251;             // 251-254 act on the selected insert sheet
constexpr WORD kIdInsertDelete = 252;
constexpr WORD kIdInsertUp = 253;
constexpr WORD kIdInsertDown = 254;
constexpr WORD kIdIndexPaperButton = 255;       // opens the index paper dialog
constexpr WORD kIdCoverLibrary = 256;

// Finishing page 300.
constexpr WORD kIdFinishingCheck = 301;
constexpr WORD kIdFinishingNupCheck = 302;
constexpr WORD kIdFinishingNupCombo = 303;
constexpr WORD kIdFinishingOrderCombo = 304;
constexpr WORD kIdFinishingOrderLabel = 305;
constexpr WORD kIdOneSheetCheck = 308;
constexpr WORD kIdOneSheetMode = 309;
constexpr WORD kIdFinishingDuplexCheck = 310;
constexpr WORD kIdFinishingDuplexCombo = 311;
constexpr WORD kIdBookletCheck = 312;
constexpr WORD kIdBookletCombo = 313;
constexpr WORD kIdChapterCheck = 314;
constexpr WORD kIdFoldCheck = 317;
constexpr WORD kIdFoldKind = 318;
constexpr WORD kIdFinishingStapleCheck = 319;
constexpr WORD kIdFinishingStaplePosition = 320;
constexpr WORD kIdFinishingPunchCheck = 321;
constexpr WORD kIdFinishingPunchPosition = 322;
constexpr WORD kIdFinishingBorderCombo = 306;
constexpr WORD kIdChapterPages = 315;           // the pages that start a chapter, typed as "2,4,6-10"
constexpr WORD kIdChapterPagesNote = 316;
constexpr WORD kIdWaitCheck = 323;
constexpr WORD kIdWaitForProof = 324;           // 324/325: lpWaitMode 1 proof, 2 release
constexpr WORD kIdWaitForRelease = 325;
constexpr WORD kIdImageSaveCheck = 326;
constexpr WORD kIdImageShiftCheck = 328;
constexpr WORD kIdTandemCheck = 329;
constexpr WORD kIdFinishingDefaults = 338;
constexpr WORD kIdFinishingBindMarginCheck = 342;
constexpr WORD kIdFinishingBindMargin = 343;    // option 10 opens the binding-margin dialog
constexpr WORD kIdFinishingPending = 344;       // owner-drawn 1x1 button: shows the pending conflict message
constexpr WORD kIdFinishingLibrary = 347;
constexpr WORD kIdImageStoreKind = 348;         // lpJobCombType: 1 the spooler, 2 the hard disk
constexpr WORD kIdImageStoreDetails = 349;      // opens dialog 2830 or 2820 by the store kind
// The small pictures beside the wait, image-save, image-shift, chapter and tandem check boxes: where the page
// paints each one's on or off picture.
constexpr WORD kIdWaitIcon = 2363;
constexpr WORD kIdImageSaveIcon = 2364;
constexpr WORD kIdImageShiftIcon = 2365;
constexpr WORD kIdChapterIcon = 2372;
constexpr WORD kIdTandemIcon = 2373;

// Form page 400: the mode radios (1 none, 3 print over a form, 2 create one) with a picture beside each, the
// form's options, the list of known form files and the file chosen or named.
constexpr WORD kIdNoForm = 401;
constexpr WORD kIdCreateForm = 402;
constexpr WORD kIdPrintForm = 403;
constexpr WORD kIdFormPrompt = 404;             // confirm the form before printing
constexpr WORD kIdFormTransparent = 405;
constexpr WORD kIdFormDelete = 406;
constexpr WORD kIdFormFolderLabel = 407;
constexpr WORD kIdFormNameLabel = 409;
constexpr WORD kIdFormName = 410;
constexpr WORD kIdFormBrowse = 411;
constexpr WORD kIdFormList = 412;
constexpr WORD kIdFormGroup = 414;
constexpr WORD kIdFormPending = 415;            // the invisible 1x1 owner-drawn button
constexpr WORD kIdFormLibrary = 416;
constexpr WORD kIdFormFolder = 417;             // read-only
constexpr WORD kIdNoFormPicture = 2366;       // hidden statics that mark where the mode pictures go
constexpr WORD kIdPrintFormPicture = 2367;
constexpr WORD kIdCreateFormPicture = 2368;

// Image and font pages.
constexpr WORD kIdDitherType = 603;             // first radio of the dither type group
constexpr WORD kIdDither = 605;                 // first of the three radios 605-607 that share one value
constexpr WORD kIdDitherMiddle = 606;
constexpr WORD kIdDitherLast = 607;
constexpr WORD kIdImageValue = 608;             // with 605-607 and 701, kept as it was by a resolve
constexpr WORD kIdGraphicsMode = 611;           // first radio of the graphics mode group
constexpr WORD kIdRasterMode = 612;             // its raster radio
constexpr WORD kIdPrinterFonts = 701;           // the font page's choice of printer fonts
constexpr WORD kIdPdlType = 844;                // first radio of the printer language group
constexpr WORD kIdPdlTypeLast = 845;            // its last radio
constexpr WORD kIdPdlTypeCheck = 846;           // a check box of the printer language (parameter 234)
constexpr WORD kIdHardDiskCheck = 847;          // a check box of the machine's hard disk (parameter 238)
constexpr WORD kIdCopierHardDisk = 838;          // device options page: the machine's hard disk

// Watermark page 500 and the watermark editor 1100.
constexpr WORD kIdWatermarkUse = 501;           // print a watermark (Watermark_Use)
constexpr WORD kIdWatermarkList = 502;          // the user's watermarks: position i is entry i
constexpr WORD kIdWatermarkEdit = 503;          // opens the editor
constexpr WORD kIdWatermarkOverwrite = 504;     // 504/505: lpWatermarkOrder 1 over the page, 2 transparent
constexpr WORD kIdWatermarkTransparent = 505;
constexpr WORD kIdWatermarkFirstPage = 506;     // FirstPageOnly
constexpr WORD kIdWatermarkPreview = 507;       // painted by the page
constexpr WORD kIdWatermarkOrderGroup = 509;
constexpr WORD kIdWatermarkPreviewGroup = 510;
constexpr WORD kIdWatermarkPending = 511;       // owner-drawn 1x1 button: shows the pending conflict message
constexpr WORD kIdWatermarkLibrary = 512;       // the save and recall menu
constexpr WORD kIdWatermarkModePicture = 2369;
constexpr WORD kWatermarkEditor = 1100;
constexpr WORD kIdEditorMessageGroup = 1101;
constexpr WORD kIdEditorListGroup = 1102;
constexpr WORD kIdEditorList = 1103;            // position i is entry i
constexpr WORD kIdEditorNew = 1104;
constexpr WORD kIdEditorDelete = 1105;
constexpr WORD kIdEditorText = 1106;
constexpr WORD kIdEditorFaceLabel = 1107;
constexpr WORD kIdEditorFace = 1108;
constexpr WORD kIdEditorStyleLabel = 1109;
constexpr WORD kIdEditorStyle = 1110;
constexpr WORD kIdEditorSizeLabel = 1111;
constexpr WORD kIdEditorSizeMin = 1112;         // the size scale's labels
constexpr WORD kIdEditorSizeMax = 1113;
constexpr WORD kIdEditorSize = 1114;            // edit, buddy of the up-down 1116
constexpr WORD kIdEditorSizeBar = 1115;         // horizontal scroll bar of the size
constexpr WORD kIdEditorSizeSpin = 1116;
constexpr WORD kIdEditorAngle = 1117;           // edit, buddy of the up-down 1118, in degrees
constexpr WORD kIdEditorAngleSpin = 1118;
constexpr WORD kIdEditorAngleGroup = 1119;
constexpr WORD kIdEditorAngleBar = 1120;        // trackbar in degrees
constexpr WORD kIdEditorAngleMin = 1121;        // 1121-1123: the angle scale's labels
constexpr WORD kIdEditorAngleZero = 1122;
constexpr WORD kIdEditorAngleMax = 1123;
constexpr WORD kIdEditorAngleUnit = 1124;
constexpr WORD kIdEditorPreview = 1125;         // painted by the dialog; the text can be dragged in it
constexpr WORD kIdEditorXLabel = 1126;
constexpr WORD kIdEditorX = 1127;               // "%dmm"
constexpr WORD kIdEditorYLabel = 1128;
constexpr WORD kIdEditorY = 1129;
constexpr WORD kIdEditorYBar = 1130;            // vertical scroll bar of the y offset
constexpr WORD kIdEditorXBar = 1131;            // horizontal scroll bar of the x offset
constexpr WORD kIdEditorCentre = 1132;
constexpr WORD kIdEditorDensitySample = 1133;   // painted by the dialog
constexpr WORD kIdEditorDensityBar = 1134;      // trackbar of the darkness: density = 255 - position
constexpr WORD kIdEditorLight = 1135;
constexpr WORD kIdEditorDark = 1136;
constexpr WORD kIdEditorDensityGroup = 1137;
constexpr WORD kIdEditorFontGroup = 1138;
constexpr WORD kIdEditorPreviewGroup = 1139;
constexpr WORD kIdEditorReset = 1140;

// Device options page 800: the printer's hardware, not a job setting.
// Device options page 800: the printer's hardware, not a job setting. Each unit has a label and a combo; the
// lists with neither in the template keep the ids of the combos they once had.
constexpr WORD kIdPaperFeedUnit = 802;
constexpr WORD kIdOutputUnit = 804;
constexpr WORD kIdHardDisk = 806;
constexpr WORD kIdFaxUnit = 808;
constexpr WORD kIdMemory = 810;
constexpr WORD kIdNetworkCard = 812;
constexpr WORD kIdMachinePreview = 816;
constexpr WORD kIdOptionsGroup = 817;
constexpr WORD kIdFinisher = 820;
constexpr WORD kIdLargeCapacityTray = 822;
constexpr WORD kIdCoverSheetFeeder = 824;
constexpr WORD kIdTrimmer = 826;
constexpr WORD kIdPunchKit = 828;
constexpr WORD kIdPunchZFold = 830;
constexpr WORD kIdFoldUnit = 832;
constexpr WORD kIdEngine = 834;
constexpr WORD kIdTandem = 836;
constexpr WORD kIdAutoDuplexUnit = 840;
constexpr WORD kIdSaddleUnit = 842;
constexpr WORD kIdOptionsPending = 848;

// Image page 600: the sample picture's place, the two screen buttons with the list that stands for them at the
// keyboard, the density trackbar and the page's own buttons.
constexpr WORD kIdSamplePlace = 601;             // hidden: where the sample picture is painted
constexpr WORD kIdTonerSave = 602;
constexpr WORD kIdErrorDiffusion = 604;          // the second screen button, after kIdDitherType
constexpr WORD kIdSmoothing = 614;
constexpr WORD kIdImageDefaults = 615;
constexpr WORD kIdScreenProxy = 616;             // list box outside the page: the screen buttons' keyboard
constexpr WORD kIdDensity = 630;
constexpr WORD kIdImagePending = 636;
constexpr WORD kIdPrintInBlack = 637;
constexpr WORD kIdBlackTextAndGraphics = 638;   // 638/639: what prints in black, 1 text and graphics, 2 all
constexpr WORD kIdBlackEverything = 639;
constexpr WORD kIdWindowsDither = 640;
constexpr WORD kIdImageLibrary = 648;

// Font page 700: the substitution table (a sorted list of "face TAB printer font" rows) and the row's editor.
constexpr WORD kIdFontTableGroup = 702;          // 702-708: the table's frames and titles
constexpr WORD kIdFontTable = 705;
constexpr WORD kIdFontTableLast = 708;
constexpr WORD kIdPrinterFontChoice = 709;       // the printer font for the selected row
constexpr WORD kIdFontRowFace = 710;             // the selected row's TrueType face
constexpr WORD kIdFontDefaults = 711;
constexpr WORD kIdFontPending = 714;

// Version page 1000: the model and version lines, the logo and the invisible button of the pending message.
constexpr WORD kIdVersionModel = 1001;
constexpr WORD kIdVersionLine = 1003;
constexpr WORD kIdVersionLogo = 1006;
constexpr WORD kIdVersionPending = 1007;

// Binding-margin dialog 2300, transparency-interleave dialog 2020 and the insert-sheet dialogs.
constexpr WORD kBindingMarginDialog = 2300;
constexpr WORD kIdMarginMode = 2301;            // 2301/2302: the binding shift, 1 parallel move, 2 the other
constexpr WORD kIdMarginModeLast = 2302;
constexpr WORD kIdMarginPositionLabel = 2303;
constexpr WORD kIdMarginPosition = 2304;        // combo of the binding positions 1-4
constexpr WORD kIdFrontMarginLabel = 2305;
constexpr WORD kIdFrontMargin = 2306;           // edit of fMargin, buddy of the up-down 2307
constexpr WORD kIdFrontMarginSpin = 2307;
constexpr WORD kIdFrontMarginRange = 2308;      // "(min-maxmm)"
constexpr WORD kIdBackMarginLabel = 2309;       // 2309-2312: the back margin's controls, as 2305-2308
constexpr WORD kIdBackMargin = 2310;
constexpr WORD kIdBackMarginSpin = 2311;
constexpr WORD kIdBackMarginRange = 2312;
constexpr WORD kIdMarginPicture = 2314;
constexpr WORD kIdMarginEqual = 2315;           // back margin equals front margin
constexpr WORD kIdMarginWarning = 2316;         // owner-drawn 1x1 button: shows the pending warning when drawn
constexpr WORD kInsertDefaultsDialog = 2430;
constexpr WORD kInterleafDialog = 2020;
constexpr WORD kIdBlankInterleave = 2021;       // 2021/2022: lpOhpIntlvType 0 blank, 1 printed interleaves
constexpr WORD kIdPrintedInterleave = 2022;
constexpr WORD kIdInterleaveTrayLabel = 2023;
constexpr WORD kIdInterleaveTray = 2024;
constexpr WORD kIdInterleavePicture = 2025;
// Insert-sheet dialog 2400: one entry of the list.
constexpr WORD kInsertSheetDialog = 2400;
constexpr WORD kIdInsertFrame = 2401;           // its text names the named list
constexpr WORD kIdInsertPagesLabel = 2402;
constexpr WORD kIdInsertPages = 2403;           // the pages, typed as "2,4,6-10"
constexpr WORD kIdInsertPagesHint = 393;
constexpr WORD kIdInsertPrintKindLabel = 2404;
constexpr WORD kIdInsertPrintKind = 2405;
constexpr WORD kIdInsertTrayLabel = 2406;
constexpr WORD kIdInsertTray = 2407;
constexpr WORD kIdInsertBindingLabel = 2408;
constexpr WORD kIdInsertBinding = 2409;
constexpr WORD kIdInsertIndexFrame = 2410;
constexpr WORD kIdInsertIndexPaper = 2411;
constexpr WORD kIdTabTextLabel = 2412;
constexpr WORD kIdTabText = 2413;
constexpr WORD kIdTabNumberLabel = 2414;
constexpr WORD kIdTabNumber = 2415;
constexpr WORD kIdTabTextDetails = 2416;        // opens the tab text dialog
constexpr WORD kIdInsertPicture = 2417;         // the insert sheet, while index paper is off
constexpr WORD kIdIndexSheetPreview = 2418;     // the index sheet with its tab, while index paper is on
constexpr WORD kIdInsertHelp = 2419;
constexpr WORD kIdInsertPending = 2429;         // owner-drawn 1x1 button: shows the pending change notice
// Insert defaults dialog 2430: the chosen named list's name and its per-page sides.
constexpr WORD kIdInsertDefaultsFrame = 2431;   // its text names the named list
constexpr WORD kIdListNameLabel = 2432;
constexpr WORD kIdListName = 2433;
constexpr WORD kIdNamedListSides = 2434;        // per-page single/double-sided of a named insert list
constexpr WORD kIdListSidesNote = 2435;         // changing 2434 empties the list at OK
constexpr WORD kIdInsertDefaultsHelp = 2436;

// Tab text details dialog 2450: how the tab text of an index sheet looks.
constexpr WORD kTabTextDialog = 2450;
constexpr WORD kIdTabTextGroup = 2451;
constexpr WORD kIdTabTextDirectionLabel = 2452;
constexpr WORD kIdTabTextDirection = 2453;      // lpTabTextOrient
constexpr WORD kIdTabTextPositionLabel = 2454;
constexpr WORD kIdTabTextPosition = 2455;       // lpTabTextAlign
constexpr WORD kIdTabTextFontGroup = 2456;
constexpr WORD kIdTabTextFaceLabel = 2457;
constexpr WORD kIdTabTextFace = 2458;           // the TrueType faces of the display, sorted
constexpr WORD kIdTabTextStyleLabel = 2459;
constexpr WORD kIdTabTextStyle = 2460;          // lpTabTextFontStyle
constexpr WORD kIdTabTextSizeLabel = 2461;
constexpr WORD kIdTabTextSize = 2462;           // points, two digits, buddy of the up-down 2463
constexpr WORD kIdTabTextSizeSpin = 2463;
constexpr WORD kIdTabTextDefaults = 2464;
constexpr WORD kIdTabTextHelp = 2465;
constexpr WORD kIdTabTextPreview = 2466;        // the index sheet with its tab text

// User-ID and password dialogs: 1800 (user settings) and 2000 (confidential output) share one layout; only
// 2000 shows the user ID as text (1809) in place of its edit.
constexpr WORD kUserSettingsDialog = 1800;
constexpr WORD kConfidentialOutputDialog = 2000;
constexpr WORD kIdPasswordLabel = 1801;
constexpr WORD kIdPasswordEdit = 1802;          // the password masked
constexpr WORD kIdUserIdLabel = 1805;
constexpr WORD kIdUserIdEdit = 1806;
constexpr WORD kIdHidePassword = 1807;
constexpr WORD kIdPasswordPlainEdit = 1808;     // the same password in clear, at the place of 1802
constexpr WORD kIdUserIdText = 1809;            // 2000 only: the user ID, read-only

// Custom paper size dialog 2200: the ten user-defined sizes, one of them edited at a time.
constexpr WORD kCustomSizeDialog = 2200;
constexpr WORD kIdCustomSizeList = 2201;        // the ten sizes with their names and dimensions
constexpr WORD kIdCustomSizeListLabel = 2202;
constexpr WORD kIdCustomSizeGroup = 2203;       // the group box of the dimensions
constexpr WORD kIdCustomWidth = 2204;           // "210mm", "8.267inch"
constexpr WORD kIdCustomWidthSpin = 2205;
constexpr WORD kIdCustomWidthLabel = 2206;
constexpr WORD kIdCustomLength = 2207;
constexpr WORD kIdCustomLengthSpin = 2208;
constexpr WORD kIdCustomLengthLabel = 2209;
constexpr WORD kIdCustomLengthRange = 2210;     // painted by the dialog: the range of the length
constexpr WORD kIdCustomWidthRange = 2211;      // painted by the dialog: the range of the width
constexpr WORD kIdCustomTrayNote = 2212;        // painted by the dialog while the tray can feed a user size
constexpr WORD kIdCustomSizePicture = 2213;
constexpr WORD kIdCustomNameLabel = 2214;
constexpr WORD kIdCustomName = 2215;
constexpr WORD kIdCustomUnitGroup = 2217;
constexpr WORD kIdCustomUnitMm = 2218;          // 2218/2219: the display unit, millimetres or inches
constexpr WORD kIdCustomUnitInch = 2219;

// Cover insertion dialog 2800: the inserter's tray and the pages before which a cover sheet is inserted.
constexpr WORD kCoverInsertDialog = 2800;
constexpr WORD kIdCoverInsertTrayLabel = 2801;
constexpr WORD kIdCoverInsertTray = 2802;       // lpInsertPITray
constexpr WORD kIdCoverInsertPagesLabel = 2803;
constexpr WORD kIdCoverInsertPages = 2804;      // the pages, typed as "2,4,6-10"
constexpr WORD kIdCoverInsertPagesHint = 2805;

// Image store dialogs: on the controller's hard disk (2820, under a job ID and password) and in the spooler
// (2830, under the user ID). Each chooses between storing only and storing and printing.
constexpr WORD kHardDiskStoreDialog = 2820;
constexpr WORD kIdJobStoreOnly = 2821;          // 2821/2822: lpJobMode 1 store only, 2 store and print
constexpr WORD kIdJobStoreAndPrint = 2822;
constexpr WORD kIdJobIdLabel = 2823;
constexpr WORD kIdJobIdEdit = 2824;
constexpr WORD kIdJobPasswordLabel = 2825;
constexpr WORD kIdJobPasswordEdit = 2826;       // the password masked
constexpr WORD kIdJobPasswordPlainEdit = 2827;  // the same password in clear, at the place of 2826
constexpr WORD kIdJobHidePassword = 2828;
constexpr WORD kSpoolerStoreDialog = 2830;
constexpr WORD kIdSpoolStoreOnly = 2831;        // 2831/2832: lpJobModeSpl 1 store only, 2 store and print
constexpr WORD kIdSpoolStoreAndPrint = 2832;
constexpr WORD kIdSpoolUserIdLabel = 2833;
constexpr WORD kIdSpoolUserIdEdit = 2834;
constexpr WORD kIdSpoolUserIdNote = 2835;       // changing the user ID empties the stored password

// The settings library: the save dialog 2500, the summary tabs of the library dialogs, and the save and recall
// menu that the pages' library buttons open.
constexpr WORD kSaveSettingsDialog = 2500;
constexpr WORD kRecallSettingsDialog = 2520;
constexpr WORD kOrganizeLibraryDialog = 2560;
constexpr WORD kIdSaveHelp = 2501;
constexpr WORD kIdSaveLibraryLabel = 2502;
constexpr WORD kIdSaveLibraryList = 2503;       // the entries' names, nothing selectable
constexpr WORD kIdSaveNameLabel = 2504;
constexpr WORD kIdSaveName = 2505;
constexpr WORD kIdSaveCommentLabel = 2506;
constexpr WORD kIdSaveComment = 2507;
constexpr WORD kIdSaveFolderLabel = 2508;
constexpr WORD kIdSaveFolder = 2509;            // read-only: the folder with a trailing backslash
constexpr WORD kIdSaveBrowse = 2510;
constexpr WORD kIdSaveSummaryLabel = 2511;
constexpr WORD kIdSaveCountLabel = 2512;
constexpr WORD kIdSaveCount = 2513;             // "n/25"
// The recall dialog 2520: the library's names to choose from, the chosen entry's name, comment and file.
constexpr WORD kIdRecallHelp = 2521;
constexpr WORD kIdRecallLibraryLabel = 2522;
constexpr WORD kIdRecallLibraryList = 2523;
constexpr WORD kIdRecallNameLabel = 2524;
constexpr WORD kIdRecallName = 2525;            // read-only, as are the comment and the file
constexpr WORD kIdRecallCommentLabel = 2526;
constexpr WORD kIdRecallComment = 2527;
constexpr WORD kIdRecallFileLabel = 2528;
constexpr WORD kIdRecallFile = 2529;            // folder\name.extension
constexpr WORD kIdRecallSummaryLabel = 2531;
constexpr WORD kIdRecallDetails = 2535;         // opens dialog 2540
constexpr WORD kIdRecallCountLabel = 2536;
constexpr WORD kIdRecallCount = 2537;           // "n/25"
// The recall-detail dialog 2540: one check box per recall option that a user may choose.
constexpr WORD kRecallDetailDialog = 2540;
constexpr WORD kIdRecallDetailGroup = 2541;
constexpr WORD kIdRecallOriginalSize = 2542;    // original size, orientation and copies
constexpr WORD kIdRecallCustomSizes = 2543;
constexpr WORD kIdRecallFormFiles = 2544;
constexpr WORD kIdRecallInsertLists = 2545;
constexpr WORD kIdRecallWatermarks = 2546;
constexpr WORD kIdRecallHiddenFifth = 2547;     // no box: the refresh bits of the two options without one
constexpr WORD kIdRecallHiddenSeventh = 2548;
constexpr WORD kIdRecallSelectAll = 2549;
constexpr WORD kIdRecallDefaults = 2550;
// The organise dialog 2560: the library's names in their order, the selected entry's name and comment.
constexpr WORD kIdOrganizeHelp = 2561;
constexpr WORD kIdOrganizeLibraryLabel = 2562;
constexpr WORD kIdOrganizeLibraryList = 2563;
constexpr WORD kIdOrganizeNameLabel = 2564;
constexpr WORD kIdOrganizeName = 2565;
constexpr WORD kIdOrganizeCommentLabel = 2566;
constexpr WORD kIdOrganizeComment = 2567;
constexpr WORD kIdOrganizeSummaryLabel = 2568;
constexpr WORD kIdOrganizeUp = 2569;
constexpr WORD kIdOrganizeDown = 2570;
constexpr WORD kIdOrganizeRemove = 2571;
constexpr WORD kIdOrganizeRegister = 2572;
constexpr WORD kIdOrganizeCountLabel = 2573;
constexpr WORD kIdOrganizeCount = 2574;         // "n/25"
constexpr WORD kIdOrganizeClose = 2575;
constexpr WORD kIdSaveSummaryTabs = 2700;       // each tab control is followed by the edit of its text
constexpr WORD kIdSaveSummaryText = 2701;
constexpr WORD kIdRecallSummaryTabs = 2702;
constexpr WORD kIdRecallSummaryText = 2703;
constexpr WORD kIdOrganizeSummaryTabs = 2704;
constexpr WORD kIdOrganizeSummaryText = 2705;
// Index paper dialog 2720: the index (tab) paper of the chosen named insert list.
constexpr WORD kIndexPaperDialog = 2720;
constexpr WORD kIdIndexPaperFrame = 2721;       // its text names the named list
constexpr WORD kIdIndexPaperGroup = 2722;
constexpr WORD kIdIndexPaperSizeLabel = 2723;
constexpr WORD kIdIndexPaperSize = 2724;        // lpTabPaperSize
constexpr WORD kIdIndexTabCountLabel = 2725;
constexpr WORD kIdIndexTabCount = 2726;         // lpTabIndexNum: tabs in one set
constexpr WORD kIdIndexPositionGroup = 2727;
// The four distances in mm, each a label, an edit, an up-down, a range label and a unit label.
constexpr WORD kIdIndexTopGapLabel = 2728;
constexpr WORD kIdIndexTopGap = 2729;
constexpr WORD kIdIndexTopGapSpin = 2730;
constexpr WORD kIdIndexBottomGapLabel = 2731;
constexpr WORD kIdIndexBottomGap = 2732;
constexpr WORD kIdIndexBottomGapSpin = 2733;
constexpr WORD kIdIndexSpacingLabel = 2734;
constexpr WORD kIdIndexSpacing = 2735;
constexpr WORD kIdIndexSpacingSpin = 2736;
constexpr WORD kIdIndexTextPositionLabel = 2737;
constexpr WORD kIdIndexTextPosition = 2738;     // may be negative
constexpr WORD kIdIndexTextPositionSpin = 2739;
constexpr WORD kIdIndexPaperDefaults = 2741;
constexpr WORD kIdIndexPaperNote = 2742;
constexpr WORD kIdIndexTabPicture = 2743;       // owner-drawn: the tab paper
constexpr WORD kIdIndexTopGapRange = 2744;
constexpr WORD kIdIndexBottomGapRange = 2745;
constexpr WORD kIdIndexSpacingRange = 2746;
constexpr WORD kIdIndexTextPositionRange = 2747;
constexpr WORD kIdIndexTopGapUnit = 2748;
constexpr WORD kIdIndexBottomGapUnit = 2749;
constexpr WORD kIdIndexSpacingUnit = 2750;
constexpr WORD kIdIndexTextPositionUnit = 2751;
constexpr WORD kIdIndexPaperHelp = 2752;
// The menu's items: two lines that only show, the commands, and one item per entry by its display position.
constexpr WORD kIdMenuHeader = 2580;
constexpr WORD kIdMenuCount = 2581;
constexpr WORD kIdMenuSave = 2582;              // opens dialog 2500
constexpr WORD kIdMenuRecall = 2583;            // dialog 2520
constexpr WORD kIdMenuOrganize = 2584;          // dialog 2560
constexpr WORD kIdMenuRecallDetails = 2585;     // dialog 2540
constexpr WORD kIdMenuLibraryFull = 2586;       // in place of 2582 at 25 entries: tells the library is full
constexpr WORD kIdMenuLastCommand = 2587;
constexpr WORD kIdMenuFirstPreset = 2600;       // 2600 + position: a preset entry
constexpr WORD kIdMenuFirstUserEntry = 2625;    // 2625 + position: any other entry
constexpr WORD kIdMenuLastEntry = 2649;
