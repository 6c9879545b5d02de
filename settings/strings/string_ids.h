#pragma once
// string_ids.h - the ids of the resource library's texts that code asks for by name. The library's tables
// (res/) and every module take them from here; ids that only data tables carry stay in their rows.

#include "win/windef.h"

// Page-number entry: what a typed list of pages is called, what is wrong with it and how long it may be.
constexpr UINT kIdsPageNumbers = 21001;              // the pages of chapters and covers
constexpr UINT kIdsInsertPageNumbers = 21002;        // the pages of insert sheets
constexpr UINT kIdsCommaMisplaced = 21003;           // parse code 2
constexpr UINT kIdsLeadingZero = 21004;              // parse code 3
constexpr UINT kIdsHyphenMisplaced = 21005;          // parse code 4
constexpr UINT kIdsTooManyPages = 21018;             // %s: what, %s: the most allowed
constexpr UINT kIdsMorePagesFollow = 21580;          // ends a list cut after five numbers
constexpr UINT kIdsInsertPageLimit = 28501;          // %d pages
constexpr UINT kIdsDuplicatePages = 28502;           // the duplicate message, then kIdsDuplicatePagesList
constexpr UINT kIdsDuplicatePagesList = 28503;
constexpr UINT kIdsPageListFault = 28512;            // %s: the fault, then kIdsPageListExample
constexpr UINT kIdsPageListExample = 28513;
constexpr UINT kIdsTooManyDigits = 28514;            // %s: what, %d: the most digits
constexpr UINT kIdsNoRangesWithPageSides = 28515;
constexpr UINT kIdsCoverPageLimit = 28597;           // %d pages
constexpr UINT kIdsChapterPageLimit = 29001;         // %d pages

// Captions of the page-number messages: the page or dialog the list is typed on.
constexpr UINT kIdsInsertSheetCaption = 20157;
constexpr UINT kIdsCoverInsertCaption = 20167;
constexpr UINT kIdsChapterCaption = 20210;

// Default texts of stored lists: the fax cover's fixed form, the first entry of the tab-index list (no tab),
// and the names of the named insert lists, "Insert List n" at this id + n (n = 1 .. 10).
constexpr UINT kIdsFixedForm = 20703;
constexpr UINT kIdsNoTabIndex = 28531;
constexpr UINT kIdsListNameBase = 28586;

// The icon of the sheet function.
constexpr UINT kSheetIconId = 64062;

// The endings of the sheet titles the spooler gives its own printer windows: a sheet whose parent's title
// ends with one of them is not hosted by an application.
constexpr UINT kIdsSpoolerTitleEnd4 = 31632;         // four characters
constexpr UINT kIdsSpoolerTitleEnd5 = 31633;         // five characters

// Applying a sheet: a fax without destinations is printed instead, and a fax cover sheet's image is gone.
constexpr UINT kIdsFaxBecomesPrintHosted = 22300;    // the sheet of an application
constexpr UINT kIdsFaxBecomesPrint = 22301;          // the printing preferences
constexpr UINT kIdsFaxNoticeCaption = 22302;
constexpr UINT kIdsCoverImageMissing = 22303;        // after "\n'%s'\n" with the image file's name
constexpr UINT kIdsCoverImageDropped = 22304;
constexpr UINT kIdsCoverImageCheck = 22305;
constexpr UINT kIdsCoverImageCaption = 22306;
constexpr UINT kIdsFaxSettingsChanged = 22307;       // then one line per setting that printing changed
constexpr UINT kIdsFaxNewOutputPaper = 31621;        // %s: the new option's name
constexpr UINT kIdsFaxNewPaperTray = 31622;          // %s
constexpr UINT kIdsFaxNewPaperType = 31623;          // %s
constexpr UINT kIdsFaxNewOutputTray = 31625;         // %s

// The conflict messages: what a resolved change did to other settings, or why it is refused. "label" is the
// label of the control the user changed; a line names another setting by its label and option name.
constexpr UINT kIdsRecallCaption = 22101;
constexpr UINT kIdsRecallConflicts = 22102;          // begins a recall's list of altered settings
constexpr UINT kIdsRecallCopiesLine = 22103;         // %s: label of the copies, %d: the copies
constexpr UINT kIdsRecallEnd = 22104;                // ends the list
constexpr UINT kIdsRecallSizeOutOfRange = 22105;     // after a list: the custom size does not fit
constexpr UINT kIdsRecallSizeOnly = 22106;           // no list: the custom size does not fit
constexpr UINT kIdsRecallSizeAndSheets = 22107;      // before the insert-sheet detail, after kIdsRecallSizeOnly
constexpr UINT kIdsConflictEnd = 22200;              // ends a graphics-mode message
constexpr UINT kIdsRoundLimitChange = 22201;         // the settings could not be made to agree after a change
constexpr UINT kIdsRoundLimitRecall = 22202;         // ... after a recall or at opening
constexpr UINT kIdsConflictCaption = 22203;          // %s: label
constexpr UINT kIdsRasterMarginParallel = 22204;     // raster graphics in the binding-margin dialog
constexpr UINT kIdsRasterRefused = 22205;            // %s: label
constexpr UINT kIdsRasterChanged = 22206;            // begins the list of settings raster graphics altered
constexpr UINT kIdsCopiesLine = 22207;               // %s: label of the copies, %d: the copies
constexpr UINT kIdsRasterChangedEnd = 22208;         // after the list
constexpr UINT kIdsRasterNothingChanged = 22209;     // no list
constexpr UINT kIdsNoAvailableValue = 22210;         // %s: label
constexpr UINT kIdsNoAvailableValueCaption = 22211;
constexpr UINT kIdsRadioChanged = 22212;             // %s: label; then the list
constexpr UINT kIdsChangeRefusedBy = 22213;          // %s: label; then "   %s : %s\n" per setting
constexpr UINT kIdsContinueQuestion = 22214;         // ends a list that asks whether to go on
constexpr UINT kIdsStoredPaperQuestion = 22215;      // %s: label
constexpr UINT kIdsStoredPaperChanged = 22217;       // %s: label; then the list
constexpr UINT kIdsMarginDialogChanged = 22218;      // %s: label; then the list
constexpr UINT kIdsInsertDefaultsCaption = 22219;
constexpr UINT kIdsInsertDefaultsChanged = 22220;    // %s: label; then the list
constexpr UINT kIdsOpeningChanged = 22221;           // the settings a sheet opened with were altered; the list
constexpr UINT kIdsInsertSheetsAlsoChanged = 22224;  // before kIdsInsertSheetsProhibited after a list
constexpr UINT kIdsInsertFieldsProhibited = 22226;   // begins the insert-sheet dialog's list of fields
constexpr UINT kIdsInsertSheetsProhibited = 22227;   // some insert sheets no longer print as set
constexpr UINT kIdsSettingLine = 22310;              // %s: label, %s: option name; one line of a list
constexpr UINT kIdsMarginFieldLine = 22311;          // %s: label of a margin field, %d: its new value
constexpr UINT kIdsStoredPaperCaption = 21008;
constexpr UINT kIdsBindingMarginCaption = 21019;

// The user-ID and password dialogs: what a refused entry is called and which characters it may hold, and the
// placeholder of an empty user ID. The zoom's range message of the setup page.
constexpr UINT kIdsNotSet = 21006;                   // shown in place of an empty user ID or password
constexpr UINT kIdsDigitsOnly = 21011;               // follows kIdsInvalidCharacters for a user ID
constexpr UINT kIdsEntryErrorCaption = 21012;        // %s: what was entered
constexpr UINT kIdsInvalidCharacters = 21013;        // %s: what was entered
constexpr UINT kIdsZoomCaption = 21016;
constexpr UINT kIdsZoomRange = 21017;                // %s: kIdsZoomCaption's text, %d: minimum, %d: maximum
constexpr UINT kIdsUserIdName = 25101;
constexpr UINT kIdsLettersAndDigitsOnly = 25203;     // follows kIdsInvalidCharacters for a password or job ID
constexpr UINT kIdsPasswordName = 25204;
constexpr UINT kIdsJobIdName = 25405;

// The finishing page's notices when it is left with something missing: the chapter pages, and what image save
// needs (the job ID with its password for the hard disk, the user ID for the spooler). Each notice's text is
// followed by kIdsImageSaveTurnedOff, except the chapters' (kIdsChapterCaption), which says it all.
constexpr UINT kIdsJobPasswordMissing = 25402;       // a job ID without a password
constexpr UINT kIdsJobIdAndPasswordMissing = 25403;
constexpr UINT kIdsJobIdMissing = 25404;             // a password without a job ID
constexpr UINT kIdsImageSaveTurnedOff = 25406;
constexpr UINT kIdsHardDiskStoreCaption = 25407;
constexpr UINT kIdsSpoolerStoreCaption = 25408;
constexpr UINT kIdsSpoolerUserIdMissing = 25409;
constexpr UINT kIdsChapterPagesMissing = 29002;      // chapters are on and no page is given: they are turned off

// User-defined paper sizes: the checks of a typed size and name (caption kIdsStoredPaperCaption), the note on
// the tray, and the warning that the chosen size is outside what the paper source can feed.
constexpr UINT kIdsCustomSizeOutsideTray = 25001;      // the current tray feeds user sizes, and another does too
constexpr UINT kIdsCustomSizeOutsideRange = 25002;
constexpr UINT kIdsCustomSizeNameEmpty = 25003;
constexpr UINT kIdsCustomSizeNameTaken = 25004;
constexpr UINT kIdsCustomSizeTrayNote = 25005;         // the current tray can feed a user size
constexpr UINT kIdsCustomSizeSourceCaption = 25006;
constexpr UINT kIdsCustomSizeOutsideSource = 25007;    // %s: paper name, %s: source name, %s: width, %s: length,
                                                       // %s: width range, %s: length range
constexpr UINT kIdsMillimetreRange = 21570;            // %ld: minimum, %ld: maximum (whole millimetres)
constexpr UINT kIdsInchRange = 21571;                  // %ld.%03ld: minimum, %ld.%03ld: maximum (inches)
constexpr UINT kIdsCustomSizeFeed = 21590;             // written into the dialog's picture, under its feed arrow

// The binding-margin dialog's warnings when the papers narrow the margins' ranges (caption
// kIdsBindingMarginCaption); kIdsMarginFieldLine follows kIdsMarginValuesChanged for each margin changed.
constexpr UINT kIdsMarginRangeCollapsed = 25501;     // reduction cannot make any margin: parallel shift instead
constexpr UINT kIdsMarginValuesChanged = 25502;

// The paper view of the preview: the sign between the original paper and the output paper, and the text that
// is always empty, which stands in for both when the output paper is the original's.
constexpr UINT kIdsEmptyText = 21200;
constexpr UINT kIdsPaperToPaper = 26000;
// A number typed outside its range: the caption, and the text (%s: the field's name, %d: minimum, %d: maximum).
constexpr UINT kIdsValueRangeCaption = 21009;
constexpr UINT kIdsValueRange = 21014;
constexpr UINT kIdsBindingMarginName = 21480;        // the binding margins' name in kIdsValueRange

// The boxes that confirm output held at the printer as a job starts (OK prints as set, Cancel cancels the job).
// A box's text is its introduction, then label and value lines, then kIdsConfirmEnd.
constexpr UINT kIdsConfirmEnd = 32001;
constexpr UINT kIdsConfidentialCaption = 32008;
constexpr UINT kIdsConfidentialIntro = 32009;        // %s: the user ID
constexpr UINT kIdsConfidentialUserLabel = 32010;
constexpr UINT kIdsConfidentialPasswordLabel = 32011;
constexpr UINT kIdsBoxCaption = 32012;
constexpr UINT kIdsBoxIntro = 32013;                 // a format without arguments
constexpr UINT kIdsBoxPersonal = 32014;              // output method 3
constexpr UINT kIdsBoxShared = 32015;                // output method 4
constexpr UINT kIdsHeldUserLabel = 32016;
constexpr UINT kIdsBoxNameLabel = 32017;
constexpr UINT kIdsBoxPasswordLabel = 32018;
constexpr UINT kIdsTimerCaption = 32019;
constexpr UINT kIdsTimerIntro = 32020;               // %d: year, month, day, hour, minute
constexpr UINT kIdsJobStoreCaption = 32021;          // follows the job store's option name
constexpr UINT kIdsNoJobFolder = 32022;              // shown in place of an empty job ID
constexpr UINT kIdsJobStoreIntro = 32023;            // follows the job store's option name
constexpr UINT kIdsJobStorePrint = 32024;            // the job is printed too
constexpr UINT kIdsJobStoreKeep = 32025;             // the job is only stored
constexpr UINT kIdsJobFolderLabel = 32026;
constexpr UINT kIdsJobStorePasswordLabel = 32027;

// The fax job as it starts: the confirmation of its destinations (caption kIdsFaxCaption), and the date the
// cover sheets of styles 1 to 3 print.
constexpr UINT kIdsFaxNoDestinations = 32002;
constexpr UINT kIdsFaxCaption = 32003;
constexpr UINT kIdsFaxSendAt = 32004;                // %d: year, month, day, hour, minute
constexpr UINT kIdsFaxSendNow = 32005;
constexpr UINT kIdsFaxConfirmOne = 32006;            // %s: the destination's name, %s: kIdsFaxSendAt or ...Now
constexpr UINT kIdsFaxConfirmMany = 32007;           // %s: the first destination's name, %d: destinations, %s
constexpr UINT kIdsCoverDate = 31663;                // %d: year, month, day

// The settings library. Captions: the library's notices under the model's caption, and one per dialog.
constexpr UINT kIdsLibraryCaption = 21102;
constexpr UINT kIdsSaveSettingsCaption = 21103;
constexpr UINT kIdsOrganizeCaption = 21105;          // also the menu's command that opens the organise dialog
constexpr UINT kIdsRegisterCaption = 21106;
// What differs in a file, for kIdsFileDiffers.
constexpr UINT kIdsLibrarySystemLabel = 21107;
constexpr UINT kIdsLibraryModelLabel = 21108;
constexpr UINT kIdsLibraryVersionLabel = 21109;
// The store's messages.
constexpr UINT kIdsEntryNotRewritten = 25701;
constexpr UINT kIdsEntryNotMade = 25702;
constexpr UINT kIdsPresetNotRemoved = 25703;
constexpr UINT kIdsEntryNotRenamed = 25704;
constexpr UINT kIdsTargetNotWritable = 25705;
constexpr UINT kIdsFileNotReadable = 25706;
constexpr UINT kIdsPresetNotRegistered = 25707;
constexpr UINT kIdsFileDiffers = 25708;              // %s: entry, label, file's value, label, this driver's value,
                                                     // label, label (each label one of kIdsLibrary...Label)
constexpr UINT kIdsReadOnlyVersionAtOpen = 25709;    // a read-only file of another version, at opening; then 25710
constexpr UINT kIdsReadOnlyVersionDropped = 25710;
constexpr UINT kIdsReadOnlyVersion = 25711;          // ... when registered
constexpr UINT kIdsConvertVersion = 25712;           // then kIdsConvertQuestion: Yes converts the file
constexpr UINT kIdsConvertQuestion = 25713;
constexpr UINT kIdsKeepEntriesCount = 25714;         // %d: the user's entries of the old index
constexpr UINT kIdsKeepEntriesItem = 25715;          // before each entry's name
constexpr UINT kIdsKeepEntriesMore = 25716;
constexpr UINT kIdsKeepEntriesQuestion = 25717;      // then kIdsKeepEntriesAnswer
constexpr UINT kIdsKeepEntriesAnswer = 25718;
constexpr UINT kIdsUnstoredIntro = 25719;            // a format without arguments; then kIdsUnstoredList
constexpr UINT kIdsUnstoredList = 25720;
constexpr UINT kIdsUnstoredConfidential = 25722;
constexpr UINT kIdsUnstoredForm = 25723;
constexpr UINT kIdsUnstoredImageSave = 25727;        // %s: kIdsImageSaveName's text
constexpr UINT kIdsImageSaveName = 20226;
constexpr UINT kIdsNameTaken = 25765;
// The save and recall menu.
constexpr UINT kIdsLibraryFull = 21010;              // %d: the most entries
constexpr UINT kIdsMenuHeader = 26300;
constexpr UINT kIdsMenuSave = 26301;
constexpr UINT kIdsMenuRecall = 26302;
constexpr UINT kIdsMenuCount = 26303;                // before "  [n/25]"
constexpr UINT kIdsMenuRecallDetails = 26304;
// The save dialog (and the organise dialog's name checks): the Save As box and the name's warnings.
constexpr UINT kIdsSaveAsTitle = 21100;
constexpr UINT kIdsSaveAsFilter = 21101;             // its last character separates the filter's parts
constexpr UINT kIdsNameEmpty = 25750;
constexpr UINT kIdsNameForbiddenChar = 25751;
constexpr UINT kIdsNameTooLong = 25752;
constexpr UINT kIdsWrongExtension = 25753;
constexpr UINT kIdsNameInLibrary = 25754;
constexpr UINT kIdsOverwriteQuestion = 25755;
constexpr UINT kIdsTargetLocked = 25756;
constexpr UINT kIdsOrganizeNameEmpty = 25759;
constexpr UINT kIdsOrganizeForbiddenChar = 25760;
constexpr UINT kIdsFolderNotWritable = 25767;
constexpr UINT kIdsNameControlChar = 25768;
// The recall dialog with an empty library, and the organise dialog's refusals of a file to register and its
// question before an entry leaves the library.
constexpr UINT kIdsRecallEmptyCaption = 25757;
constexpr UINT kIdsRecallEmptyLibrary = 25758;
constexpr UINT kIdsRegisterNameTooLong = 25761;
constexpr UINT kIdsRegisterNoExtension = 25762;
constexpr UINT kIdsRegisterNotSettingsFile = 25763;
constexpr UINT kIdsRegisterNameInLibrary = 25764;
constexpr UINT kIdsRemoveQuestion = 25766;
// The settings summary: its tabs, and the texts of a check box's two states.
constexpr UINT kIdsSummarySetup = 21138;
constexpr UINT kIdsSummaryCovers = 21139;
constexpr UINT kIdsSummaryFinishing = 21141;
constexpr UINT kIdsSummaryForms = 21142;
constexpr UINT kIdsSummaryWatermark = 21143;
constexpr UINT kIdsSummaryImage = 21144;
constexpr UINT kIdsSummaryOptions = 21146;
constexpr UINT kIdsSummaryOn = 21110;
constexpr UINT kIdsSummaryOff = 21111;
// Watermarks: the entry without text as the lists show it, the styles in their order (regular, bold, italic,
// bold italic), and the size message of the watermark editor (caption; the size's name in kIdsValueRange).
constexpr UINT kIdsNoWatermark = 20403;
constexpr UINT kIdsWatermarkStyleFirst = 21115;
constexpr UINT kIdsWatermarkCaption = 30000;
constexpr UINT kIdsWatermarkSizeName = 30001;
// Form overlays: the form page's list columns (the kind column takes kIdsPrinterLanguage), its captions (also
// the titles of its file dialogs), the file dialog's filter (its last character separates the parts), the
// folder shown when none is known, and the messages of the page and of a job refused at print time (%s: the
// form file's path shortened).
constexpr UINT kIdsFormColumnName = 29500;
constexpr UINT kIdsFormColumnFolder = 29501;
constexpr UINT kIdsFormColumnSize = 29502;
constexpr UINT kIdsFormColumnTime = 29503;
constexpr UINT kIdsPrinterLanguage = 20534;
constexpr UINT kIdsFormPrintCaption = 29510;
constexpr UINT kIdsFormCreateCaption = 29511;
constexpr UINT kIdsFormDeleteCaption = 29512;
constexpr UINT kIdsFormFilter = 29513;
constexpr UINT kIdsFormBadNewName = 29514;          // %s; reason 1 when creating
constexpr UINT kIdsFormNotFound = 29515;            // %s; reason 1 when printing, and a delete of no row
constexpr UINT kIdsFormNewNotZfo = 29516;           // %s; reason 0 when creating
constexpr UINT kIdsFormNotZfo = 29517;              // %s; reason 0 when printing
constexpr UINT kIdsFormOverwrite = 29518;           // %s
constexpr UINT kIdsFormDelete = 29519;              // %s
constexpr UINT kIdsFormPathUnusable = 29520;        // %s; reason 2: too long, or the folder cannot be written
constexpr UINT kIdsFormNotForLanguage = 29521;      // %s; reason 3
constexpr UINT kIdsFormOtherLanguage = 29522;       // %s; reason 4, and a job refused at print time
constexpr UINT kIdsFormListFull = 29523;            // the list holds as many form files as it can
constexpr UINT kIdsFormNoFolder = 29540;
constexpr UINT kIdsFormCreateRefused = 29546;       // PCL with vector graphics makes no form
// The image page's screen buttons, whose captions the page draws itself.
constexpr UINT kIdsDitherButton = 30500;
constexpr UINT kIdsErrorDiffusionButton = 30501;

// The font page's entry for a TrueType face printed as it is, without a printer font in its place.
constexpr UINT kIdsNoSubstitution = 31000;
// The setup page: the paper type's one entry while it cannot be chosen, and the notices of confidential output
// left without a password (caption kIdsConfidentialOutput). Image save left without the password or user ID it
// needs uses the finishing page's notices (kIdsJobPasswordMissing, kIdsSpoolerUserIdMissing).
constexpr UINT kIdsConfidentialOutput = 20023;       // also the label of the confidential output's check box
constexpr UINT kIdsPaperTypeFixed = 21520;
constexpr UINT kIdsConfidentialNoPassword = 25201;   // confidential output is turned off again
constexpr UINT kIdsOutputMethodNoPassword = 25202;   // the output method needs a password
// The cover page's insert-sheet list and the insert-sheet dialog (caption kIdsInsertSheetCaption): the list's
// column headers and document row, the binding names it shows, and the notices of an entry made or refused.
constexpr UINT kIdsInsertPagesColumn = kIdsInsertPageNumbers;
constexpr UINT kIdsInsertKindColumn = 20154;
constexpr UINT kIdsInsertBindingColumn = 28510;
constexpr UINT kIdsInsertTrayColumn = 20009;         // also the label of the document's paper tray
constexpr UINT kIdsTabTextColumn = 20155;
constexpr UINT kIdsTabNumberColumn = 20152;
constexpr UINT kIdsDocumentRow = 28511;
constexpr UINT kIdsLongEdgeBound = 28580;
constexpr UINT kIdsShortEdgeBound = 28581;
constexpr UINT kIdsInsertPaperTypeChanged = 28582;   // then one line per paper type changed
constexpr UINT kIdsInsertSheetsAlsoProhibited = 28583;   // after the lines, before kIdsInsertSheetsNowProhibited
constexpr UINT kIdsInsertSheetsNowProhibited = 28584;
constexpr UINT kIdsInsertListFull = 28585;
constexpr UINT kIdsIndexPaperRefused = 28532;        // then "   %s : %s\n" per reason
constexpr UINT kIdsIndexPaperRangesToo = 28533;      // between the reasons and kIdsNoRangesWithPageSides
constexpr UINT kIdsIndexPaperReleased = 28535;       // then one kIdsSettingLine per setting changed
constexpr UINT kIdsInsertListFrame = 20158;          // followed by the chosen named list's name
// The insert defaults dialog: the per-page sides switched on (text, then the second text, under its caption),
// the question before the list is emptied, and the refusals of the list's name (caption kIdsListNameCaption).
constexpr UINT kIdsPageSidesOn = 28540;
constexpr UINT kIdsPageSidesOnMore = 28541;
constexpr UINT kIdsPageSidesCaption = 28542;
constexpr UINT kIdsEmptyListQuestion = 28543;
constexpr UINT kIdsEmptyListQuestionMore = 28544;
constexpr UINT kIdsEmptyListCaption = 28545;
constexpr UINT kIdsListNameCaption = 28546;
constexpr UINT kIdsListNameMissing = 28547;
constexpr UINT kIdsListNameTaken = 28548;
constexpr UINT kIdsListNameLeadingSpace = 28549;
constexpr UINT kIdsCoverInsertNoPages = 28598;       // cover insertion without pages is switched off
// The index paper dialog: the range shown beside each distance, the distances' names in kIdsValueRange, and
// the labels its picture of the tab paper carries (the spacing's and the text position's names among them).
constexpr UINT kIdsIndexDistanceRange = 20162;       // %d: minimum, %d: maximum
constexpr UINT kIdsIndexTopGap = 28571;
constexpr UINT kIdsIndexBottomGap = 28572;
constexpr UINT kIdsIndexSpacing = 28573;
constexpr UINT kIdsIndexTextPosition = 28574;
constexpr UINT kIdsIndexPictureTop = 28575;
constexpr UINT kIdsIndexPictureBottom = 28576;
constexpr UINT kIdsIndexPictureGap = 28577;
// The tab text details dialog: the size message (caption; the size's name in kIdsValueRange), and the names of
// the index papers its picture draws.
constexpr UINT kIdsTabTextCaption = 28550;
constexpr UINT kIdsTabTextSizeName = 28504;
constexpr UINT kIdsA4IndexPaper = 28560;
constexpr UINT kIdsLetterIndexPaper = 28561;
// The labels and headings the summary's generators write; their values' texts are rows of the generators'
// value tables.
constexpr UINT kIdsSummaryOrientation = 20000;
constexpr UINT kIdsSummaryOriginalSize = 20007;
constexpr UINT kIdsSummaryOutputPaper = 20008;
constexpr UINT kIdsSummaryPaperTray = kIdsInsertTrayColumn;
constexpr UINT kIdsSummaryPaperType = 20010;
constexpr UINT kIdsSummarySimpleFinishing = 20012;
constexpr UINT kIdsSummaryInterleaves = 26402;
constexpr UINT kIdsSummaryBindingPosition = 21481;
constexpr UINT kIdsSummarySameMargins = 21485;
constexpr UINT kIdsSummaryFrontMargin = 21112;
constexpr UINT kIdsSummaryBackMargin = 21113;
constexpr UINT kIdsSummaryMarginMode = 21484;
constexpr UINT kIdsSummaryCustomSizes = 26404;
constexpr UINT kIdsSummaryFrontCover = 20100;
constexpr UINT kIdsSummaryBackCover = 20101;
constexpr UINT kIdsSummaryCoverInsert = 20165;
constexpr UINT kIdsSummaryInsertSheets = 20156;
constexpr UINT kIdsSummaryNup = 21420;
constexpr UINT kIdsSummaryNupOrder = 21426;
constexpr UINT kIdsSummaryNupBorder = 21435;
constexpr UINT kIdsSummaryDuplex = 21450;
constexpr UINT kIdsSummaryStaple = 21440;
constexpr UINT kIdsSummaryPunch = 21470;
constexpr UINT kIdsSummaryImageShift = 20231;
constexpr UINT kIdsSummaryFormHeading = 26411;       // a format without arguments
constexpr UINT kIdsSummaryFormBehind = 20304;
constexpr UINT kIdsSummaryFormAsk = 20303;
constexpr UINT kIdsSummaryFormList = 26412;
constexpr UINT kIdsSummaryNoForms = 21202;
constexpr UINT kIdsSummaryWatermarkUse = 20400;
constexpr UINT kIdsSummaryWatermarkText = 26414;
constexpr UINT kIdsSummaryWatermarkLayer = 20401;
constexpr UINT kIdsSummaryFirstPageOnly = 20402;
constexpr UINT kIdsSummaryFace = 26417;
constexpr UINT kIdsSummaryFontStyle = 20153;
constexpr UINT kIdsSummaryFontSize = 21119;
constexpr UINT kIdsSummaryPoints = 26418;
constexpr UINT kIdsSummaryAngle = 26419;
constexpr UINT kIdsSummaryDegrees = 26420;
constexpr UINT kIdsSummaryDensity = 26421;
constexpr UINT kIdsSummaryPercent = 26422;
constexpr UINT kIdsSummaryPosition = kIdsTabNumberColumn;   // one text: "Position"
constexpr UINT kIdsSummaryWatermarkList = 26423;
constexpr UINT kIdsSummaryDitherPattern = 20510;
constexpr UINT kIdsSummaryPrintDensity = 20513;
constexpr UINT kIdsSummarySmoothing = 20532;
constexpr UINT kIdsSummaryFontHeading = 26408;       // a format without arguments
constexpr UINT kIdsSummaryPrinterFonts = 26409;
constexpr UINT kIdsSummaryOptionHeading = 26410;
constexpr UINT kIdsSummaryInsertList = 26424;
constexpr UINT kIdsSummaryInsertLists = 26425;
constexpr UINT kIdsSummaryListEmpty = 26426;
constexpr UINT kIdsSummaryListUsed = 26427;
constexpr UINT kIdsSummaryListEntries = 26428;       // after the list's name
constexpr UINT kIdsSummaryPrintKind = kIdsInsertKindColumn;
constexpr UINT kIdsSummaryInsertSide = 26529;
constexpr UINT kIdsSummaryTabText = kIdsTabTextColumn;
constexpr UINT kIdsSummaryTabPosition = 26530;
constexpr UINT kIdsSummaryMoreEntries = 26531;
constexpr UINT kIdsSummaryIndexPaper = 26532;
constexpr UINT kIdsSummaryTabsPerSet = 26535;
