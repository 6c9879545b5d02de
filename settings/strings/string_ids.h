#pragma once
// string_ids.h - the ids of the resource library's texts, each by one name. The library's tables (res/), the data
// tables that carry string ids (options, papers, items, option names, defaults) and every module take them from
// here.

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
constexpr UINT kIdsIndexPaperSinglePages = 28515;    // pages typed for an index-paper insert
constexpr UINT kIdsCoverPageLimit = 28597;           // %d pages
constexpr UINT kIdsChapterPageLimit = 29001;         // %d pages

// Captions of the page-number messages: the page or dialog the list is typed on.
constexpr UINT kIdsInsertSheetCaption = 20157;
constexpr UINT kIdsCoverInsertCaption = 20167;
constexpr UINT kIdsChapterCaption = 20210;

// Default texts of stored lists: the fax cover's fixed form, the first entry of the tab-index list (automatic
// numbering), and the names of the named insert lists, "Insert List n" at this id + n (n = 1 .. 10).
constexpr UINT kIdsFixedForm = 20703;
constexpr UINT kIdsAutomaticTabNumber = 28531;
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
constexpr UINT kIdsJobStoreOnly = 32024;             // store mode 1: the job is only stored
constexpr UINT kIdsJobStoreAndPrint = 32025;         // any other store mode: the job is printed too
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
// What a library operation that failed for want of memory (or temporary room), or because the registry refused
// the library's index, tells the user; the file-side failures have theirs above.
constexpr UINT kIdsLibraryNotOpenedNoMemory = 25769;
constexpr UINT kIdsLibraryNotOpenedIndexRefused = 25770;
constexpr UINT kIdsSaveIndexRefused = 25771;
constexpr UINT kIdsRecallNoMemory = 25772;
constexpr UINT kIdsRenameNoMemory = 25773;
constexpr UINT kIdsRenameIndexRefused = 25774;
constexpr UINT kIdsRegisterNoMemory = 25775;
constexpr UINT kIdsRegisterIndexRefused = 25776;
constexpr UINT kIdsEntryNotRewrittenNoMemory = 25777;
constexpr UINT kIdsChangesNoMemory = 25778;
constexpr UINT kIdsChangesIndexRefused = 25779;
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
constexpr UINT kIdsTabNumberColumn = 20152;          // also the watermark's place in the settings summary
constexpr UINT kIdsDocumentRow = 28511;
constexpr UINT kIdsLongEdgeBound = 28580;
constexpr UINT kIdsShortEdgeBound = 28581;
constexpr UINT kIdsInsertPaperTypeChanged = 28582;   // then one line per paper type changed
constexpr UINT kIdsInsertSheetsAlsoProhibited = 28583;   // after the lines, before kIdsInsertSheetsNowProhibited
constexpr UINT kIdsInsertSheetsNowProhibited = 28584;
constexpr UINT kIdsInsertListFull = 28585;
constexpr UINT kIdsIndexPaperRefused = 28532;        // then "   %s : %s\n" per reason
constexpr UINT kIdsIndexPaperRangesToo = 28533;      // between the reasons and kIdsIndexPaperSinglePages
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
constexpr UINT kIdsFormTransparentLabel = 20304;
constexpr UINT kIdsSummaryFormConfirm = 20303;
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
constexpr UINT kIdsSummaryPosition = kIdsTabNumberColumn;   // one word for a watermark's place and a tab's place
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
constexpr UINT kIdsSummaryTabNumber = 26530;
constexpr UINT kIdsSummaryMoreEntries = 26531;
constexpr UINT kIdsSummaryIndexPaper = 26532;
constexpr UINT kIdsSummaryTabsPerSet = 26535;

// Labels of the settings the pages and their dialogs show (the item table's labels); the summary's labels that are
// the same texts are named kIdsSummary... above.
constexpr UINT kIdsCopiesLabel = 20005;
constexpr UINT kIdsZoomLabel = 20006;
constexpr UINT kIdsPaperTypeLabel = 20011;
constexpr UINT kIdsOutputTrayLabel = 20013;
constexpr UINT kIdsOutputModeLabel = 20014;
constexpr UINT kIdsSortLabel = 20015;
constexpr UINT kIdsCollateLabel = 20016;
constexpr UINT kIdsSkipBlanksLabel = 20017;
constexpr UINT kIdsTransparencyInterleavesLabel = 20028;
constexpr UINT kIdsInterleavePaperTrayLabel = 20029;
constexpr UINT kIdsCoverPaperTypeLabel = 20108;
constexpr UINT kIdsFrontCoverTrayLabel = 20110;
constexpr UINT kIdsBackCoverTrayLabel = 20121;
constexpr UINT kIdsFrontCoverInserterLabel = 20127;
constexpr UINT kIdsBackCoverInserterLabel = 20128;
constexpr UINT kIdsFrontInserterCoverLabel = 20129;
constexpr UINT kIdsBackInserterCoverLabel = 20130;
constexpr UINT kIdsInsertSheetListLabel = 20133;
constexpr UINT kIdsSidesPerSheetLabel = 20134;
constexpr UINT kIdsInsertPrintKindLabel = 20135;
constexpr UINT kIdsInsertTrayLabel = 20136;
constexpr UINT kIdsInsertBindingLabel = 20137;
constexpr UINT kIdsIndexPaperLabel = 20138;
constexpr UINT kIdsTabNumberLabel = 20139;
constexpr UINT kIdsTabTextDirectionLabel = 20140;
constexpr UINT kIdsTabTextPositionLabel = 20141;
constexpr UINT kIdsCoverInsertTrayLabel = 20166;
constexpr UINT kIdsBookbindingLabel = 20200;
constexpr UINT kIdsFinishingNupLabel = 20201;
constexpr UINT kIdsFinishingOrderLabel = 20202;
constexpr UINT kIdsPageBorderLabel = 20203;
constexpr UINT kIdsOneSheetLabel = 20206;
constexpr UINT kIdsBindingMarginLabel = 20208;
constexpr UINT kIdsTwoSidedLabel = 20209;
constexpr UINT kIdsCenterFinishingLabel = 20216;
constexpr UINT kIdsStapleLabel = 20221;
constexpr UINT kIdsPunchLabel = 20222;
constexpr UINT kIdsWaitLabel = 20223;
constexpr UINT kIdsFormOverlayLabel = 20302;
constexpr UINT kIdsHalftoneLabel = 20500;
constexpr UINT kIdsTonerSaveLabel = 20501;
constexpr UINT kIdsPrintInBlackLabel = 20502;
constexpr UINT kIdsGraphicsModeLabel = 20505;
constexpr UINT kIdsWindowsDitherLabel = 20527;
constexpr UINT kIdsResolutionLabel = 20528;
constexpr UINT kIdsPrinterFontsLabel = 20600;
constexpr UINT kIdsPaperSourceUnitLabel = 20800;
constexpr UINT kIdsCoverSheetFeederLabel = 20809;
constexpr UINT kIdsOutputUnitLabel = 20820;
constexpr UINT kIdsTrimmerLabel = 20843;
constexpr UINT kIdsFoldUnitLabel = 20845;
constexpr UINT kIdsPunchKitLabel = 20848;
constexpr UINT kIdsPunchZFoldLabel = 20850;
constexpr UINT kIdsHardDiskLabel = 20857;
constexpr UINT kIdsTandemPrintingLabel = 20872;
constexpr UINT kIdsFrontMarginLabel = 21482;
constexpr UINT kIdsBackMarginLabel = 21483;
constexpr UINT kIdsBookletLabel = 21500;
constexpr UINT kIdsDefaultsButton = 21206;           // the label of every page's defaults button
constexpr UINT kIdsPaperView = 21207;                // view radio 163, value 1
constexpr UINT kIdsMachineView = 21208;              // view radio 164, value 2

// Values that only the pages' option-name table names: a switch's two states, the list entry that opens a dialog of
// its own, and the user size of the paper lists.
constexpr UINT kIdsOn = 21203;
constexpr UINT kIdsOff = 21204;
constexpr UINT kIdsMoreSettings = 21205;             // "Settings..."
constexpr UINT kIdsCustomSize = 21223;
// The choices of the radio groups, which the option table leaves unnamed.
constexpr UINT kIdsPortrait = 20001;                 // lpOrientation 1
constexpr UINT kIdsLandscape = 20002;
constexpr UINT kIdsBlackTextAndGraphics = 20503;     // lpPrintCADMode 1
constexpr UINT kIdsBlackEverything = 20504;
constexpr UINT kIdsRasterMode = 20506;               // lpGraphicsMode 1
constexpr UINT kIdsVectorMode = 20507;
constexpr UINT kIdsPrinterDither = 20511;            // lpDither 2: the printer's own halftone
constexpr UINT kIdsHighDensityDither = 20512;        // lpDither 3
constexpr UINT kIdsLowDensityDither = 20514;         // lpDither 4
constexpr UINT kIdsNoForm = 20305;                   // lpOverlay 1
constexpr UINT kIdsCreateForm = 20306;
constexpr UINT kIdsPrintOverForm = 20307;
constexpr UINT kIdsPcl = 20535;                      // lpPDLType 1
constexpr UINT kIdsPclXl = 20536;                    // lpPDLType 3
constexpr UINT kIdsMoveTheImage = 21486;             // lpMarginMode 1
constexpr UINT kIdsReduceTheImage = 21487;

// The papers' display names in the paper table (Wide: the wide variant; Edge: printed edge to edge); the option
// tables offer some of them under the same ids.
constexpr UINT kIdsPaperA3 = 21210;
constexpr UINT kIdsPaperA4 = 21211;
constexpr UINT kIdsPaperA5 = 21212;
constexpr UINT kIdsPaperA6 = 21213;
constexpr UINT kIdsPaperB4 = 21214;
constexpr UINT kIdsPaperB5 = 21215;
constexpr UINT kIdsPaperB6 = 21216;
constexpr UINT kIdsPaperLetter = 21217;
constexpr UINT kIdsPaperPostcard = 21218;
constexpr UINT kIdsPaperLedger = 21219;
constexpr UINT kIdsPaperLegal = 21220;
constexpr UINT kIdsPaperStatement = 21221;
constexpr UINT kIdsPaperF4 = 21222;
constexpr UINT kIdsPaperA4R = 21225;
constexpr UINT kIdsPaperA5R = 21226;
constexpr UINT kIdsPaperB5R = 21229;
constexpr UINT kIdsPaperLetterR = 21231;
constexpr UINT kIdsPaperStatementR = 21235;
constexpr UINT kIdsPaper8K = 21237;
constexpr UINT kIdsPaper16K = 21239;
constexpr UINT kIdsPaper16KR = 21240;
constexpr UINT kIdsPaperA4Tab = 21242;
constexpr UINT kIdsPaperLetterTab = 21243;
constexpr UINT kIdsPaperA3Edge = 21244;
constexpr UINT kIdsPaperA4Edge = 21245;
constexpr UINT kIdsPaperA5Edge = 21246;
constexpr UINT kIdsPaperA6Edge = 21247;
constexpr UINT kIdsPaperB4Edge = 21248;
constexpr UINT kIdsPaperB5Edge = 21249;
constexpr UINT kIdsPaperB6Edge = 21250;
constexpr UINT kIdsPaperLetterEdge = 21251;
constexpr UINT kIdsPaperPostcardEdge = 21252;
constexpr UINT kIdsPaperLedgerEdge = 21253;
constexpr UINT kIdsPaperLegalEdge = 21254;
constexpr UINT kIdsPaperStatementEdge = 21255;
constexpr UINT kIdsPaperF4Edge = 21256;
constexpr UINT kIdsPaper8KEdge = 21257;
constexpr UINT kIdsPaper16KEdge = 21258;
constexpr UINT kIdsPaperA4TabEdge = 21259;
constexpr UINT kIdsPaperLetterTabEdge = 21260;
constexpr UINT kIdsPaperA3Wide = 21261;
constexpr UINT kIdsPaperA4Wide = 21262;
constexpr UINT kIdsPaperA4RWide = 21263;
constexpr UINT kIdsPaperA5Wide = 21264;
constexpr UINT kIdsPaperA5RWide = 21265;
constexpr UINT kIdsPaperA6Wide = 21266;
constexpr UINT kIdsPaperB4Wide = 21268;
constexpr UINT kIdsPaperB5Wide = 21269;
constexpr UINT kIdsPaperB5RWide = 21270;
constexpr UINT kIdsPaperB6Wide = 21271;
constexpr UINT kIdsPaperLetterWide = 21272;
constexpr UINT kIdsPaperLetterRWide = 21273;
constexpr UINT kIdsPaperPostcardWide = 21274;
constexpr UINT kIdsPaperLedgerWide = 21275;
constexpr UINT kIdsPaperLegalWide = 21276;
constexpr UINT kIdsPaperStatementWide = 21277;
constexpr UINT kIdsPaperStatementRWide = 21278;
constexpr UINT kIdsPaper8KWide = 21280;
constexpr UINT kIdsPaper16KWide = 21282;
constexpr UINT kIdsPaper16KRWide = 21283;
constexpr UINT kIdsPaperA4REdge = 21284;
constexpr UINT kIdsPaperA5REdge = 21285;
constexpr UINT kIdsPaperB5REdge = 21287;
constexpr UINT kIdsPaperLetterREdge = 21288;
constexpr UINT kIdsPaperStatementREdge = 21289;
constexpr UINT kIdsPaper16KREdge = 21291;
constexpr UINT kIdsPaperF4Wide = 21292;
constexpr UINT kIdsPaperA3WideEdge = 21293;
constexpr UINT kIdsPaperA4WideEdge = 21294;
constexpr UINT kIdsPaperA4RWideEdge = 21295;
constexpr UINT kIdsPaperA5WideEdge = 21296;
constexpr UINT kIdsPaperA5RWideEdge = 21297;
constexpr UINT kIdsPaperA6WideEdge = 21298;
constexpr UINT kIdsPaperB4WideEdge = 21300;
constexpr UINT kIdsPaperB5WideEdge = 21301;
constexpr UINT kIdsPaperB5RWideEdge = 21302;
constexpr UINT kIdsPaperB6WideEdge = 21303;
constexpr UINT kIdsPaperPostcardWideEdge = 21304;
constexpr UINT kIdsPaperLetterWideEdge = 21305;
constexpr UINT kIdsPaperLetterRWideEdge = 21306;
constexpr UINT kIdsPaperF4WideEdge = 21307;
constexpr UINT kIdsPaperLedgerWideEdge = 21308;
constexpr UINT kIdsPaperLegalWideEdge = 21309;
constexpr UINT kIdsPaperStatementWideEdge = 21310;
constexpr UINT kIdsPaperStatementRWideEdge = 21311;
constexpr UINT kIdsPaper8KWideEdge = 21312;
constexpr UINT kIdsPaper16KWideEdge = 21314;
constexpr UINT kIdsPaper16KRWideEdge = 21315;
constexpr UINT kIdsSameAsOriginalSize = 21316;

// The option tables' own names of the common papers (the paper table names them with kIdsPaper...).
constexpr UINT kIdsPaperOptionA3 = 32500;
constexpr UINT kIdsPaperOptionA4 = 32501;
constexpr UINT kIdsPaperOptionA5 = 32502;
constexpr UINT kIdsPaperOptionB4 = 32504;
constexpr UINT kIdsPaperOptionB5 = 32505;
constexpr UINT kIdsPaperOptionB6 = 32506;
constexpr UINT kIdsPaperOptionPostcard = 32507;
constexpr UINT kIdsPaperOptionLetter = 32508;
constexpr UINT kIdsPaperOptionA3Edge = 32512;
constexpr UINT kIdsPaperOptionA4Edge = 32513;
constexpr UINT kIdsPaperOptionA5Edge = 32514;
constexpr UINT kIdsPaperOptionB4Edge = 32516;
constexpr UINT kIdsPaperOptionB5Edge = 32517;
constexpr UINT kIdsPaperOptionB6Edge = 32518;
constexpr UINT kIdsPaperOptionPostcardEdge = 32519;
constexpr UINT kIdsPaperOptionLetterEdge = 32520;
constexpr UINT kIdsUserSize = 32521;
constexpr UINT kIdsPaperOptionA4R = 32522;
constexpr UINT kIdsPaperOptionA5R = 32523;
constexpr UINT kIdsPaperOptionB5R = 32525;
constexpr UINT kIdsPaperOptionLetterR = 32526;
constexpr UINT kIdsPaperOptionA4REdge = 32529;
constexpr UINT kIdsPaperOptionA5REdge = 32530;
constexpr UINT kIdsPaperOptionB5REdge = 32532;
constexpr UINT kIdsPaperOptionLetterREdge = 32533;

// The default names of the ten user-defined sizes, in their order.
constexpr UINT kIdsCustomSize1 = 21550;
constexpr UINT kIdsCustomSize2 = 21551;
constexpr UINT kIdsCustomSize3 = 21552;
constexpr UINT kIdsCustomSize4 = 21553;
constexpr UINT kIdsCustomSize5 = 21554;
constexpr UINT kIdsCustomSize6 = 21555;
constexpr UINT kIdsCustomSize7 = 21556;
constexpr UINT kIdsCustomSize8 = 21557;
constexpr UINT kIdsCustomSize9 = 21558;
constexpr UINT kIdsCustomSize10 = 21559;

// Paper sources and output trays: the trays a sheet is fed from, the inserter's trays, the output trays, and the
// choice that takes the document's tray.
constexpr UINT kIdsAutoTray = 21530;
constexpr UINT kIdsTray1 = 21531;
constexpr UINT kIdsTray2 = 21532;
constexpr UINT kIdsTray3 = 21533;
constexpr UINT kIdsTray4 = 21534;
constexpr UINT kIdsTray5 = 21536;
constexpr UINT kIdsBypassTray = 21537;
constexpr UINT kIdsSameAsDocument = 21540;
constexpr UINT kIdsInserterTray1 = 20131;
constexpr UINT kIdsInserterTray2 = 20132;
constexpr UINT kIdsOutputTray1 = 21522;
constexpr UINT kIdsOutputTray2 = 21523;
constexpr UINT kIdsOutputTray3 = 21524;

// Paper types: the printer's own, and the ten the user names.
constexpr UINT kIdsPlainPaper = 21400;
constexpr UINT kIdsThickPaper = 21401;
constexpr UINT kIdsTransparency = 21405;
constexpr UINT kIdsLabels = 21406;
constexpr UINT kIdsThinPaper = 21407;
constexpr UINT kIdsCoatedPaper = 21408;
constexpr UINT kIdsTabPaper = 21409;
constexpr UINT kIdsPlainPaperSecondSide = 32560;
constexpr UINT kIdsUserPaperType1 = 32620;
constexpr UINT kIdsUserPaperType2 = 32621;
constexpr UINT kIdsUserPaperType3 = 32622;
constexpr UINT kIdsUserPaperType4 = 32623;
constexpr UINT kIdsUserPaperType5 = 32624;
constexpr UINT kIdsUserPaperType6 = 32625;
constexpr UINT kIdsUserPaperType7 = 32626;
constexpr UINT kIdsUserPaperType8 = 32627;
constexpr UINT kIdsUserPaperType9 = 32628;
constexpr UINT kIdsUserPaperType10 = 32629;

// Layout: pages per sheet, their order, the border between them, originals per sheet and booklets.
constexpr UINT kIdsNup2 = 21421;
constexpr UINT kIdsNup4 = 21422;
constexpr UINT kIdsNup6 = 21423;
constexpr UINT kIdsNup9 = 21424;
constexpr UINT kIdsNup16 = 21425;
// The page orders name the entries of the order list in its order: two pages side by side, two above each other,
// then the four orders of a grid.
constexpr UINT kIdsOrderLeftToRight = 21427;
constexpr UINT kIdsOrderRightToLeft = 21428;
constexpr UINT kIdsOrderTopToBottom = 21429;
constexpr UINT kIdsOrderBottomToTop = 21430;
constexpr UINT kIdsOrderRightThenDown = 21431;
constexpr UINT kIdsOrderLeftThenDown = 21432;
constexpr UINT kIdsOrderDownThenRight = 21433;
constexpr UINT kIdsOrderDownThenLeft = 21434;
constexpr UINT kIdsNoBorder = 21436;
constexpr UINT kIdsSolidBorder = 21437;
constexpr UINT kIdsDottedBorder = 21438;
constexpr UINT kIdsOneOriginalPerSheet = 20204;
constexpr UINT kIdsTwoOriginalsPerSheet = 20205;
constexpr UINT kIdsNoBooklet = 21490;
constexpr UINT kIdsBookletLeft = 21491;
constexpr UINT kIdsBookletRight = 21492;

// Finishing: output order, staples, two-sided binding, binding positions, punching, centre finishing, and how a
// held or saved job waits.
constexpr UINT kIdsNormalOrder = 20030;
constexpr UINT kIdsReverseOrder = 20031;
constexpr UINT kIdsStapleTopLeft = 21441;
constexpr UINT kIdsStapleTopRight = 21442;
constexpr UINT kIdsStapleTwoLeft = 21443;
constexpr UINT kIdsStapleTwoTop = 21444;
constexpr UINT kIdsStapleTwoRight = 21445;
constexpr UINT kIdsLongEdgeBinding = 21452;
constexpr UINT kIdsShortEdgeBinding = 21453;
constexpr UINT kIdsBindingLeft = 21460;
constexpr UINT kIdsBindingRight = 21461;
constexpr UINT kIdsBindingTop = 21462;
constexpr UINT kIdsBindingBottom = 21463;
constexpr UINT kIdsPunchRight = 21475;
constexpr UINT kIdsPunchLeft = 21476;
constexpr UINT kIdsPunchTop = 21477;
constexpr UINT kIdsSaddleStitch = 20211;
constexpr UINT kIdsHalfFold = 20212;
constexpr UINT kIdsHalfFoldStaple = 20213;
constexpr UINT kIdsTriFoldInside = 20214;
constexpr UINT kIdsTriFoldOutside = 20218;
constexpr UINT kIdsZFold = 20219;
constexpr UINT kIdsGateFold = 20220;
constexpr UINT kIdsWaitForProof = 20224;
constexpr UINT kIdsWaitForRelease = 20225;
constexpr UINT kIdsSaveOnly = 20229;                 // store mode 1: the printer keeps the job, prints nothing
constexpr UINT kIdsSaveAndPrint = 20230;             // store mode 2

// Covers, insert sheets and interleaves: what a cover or insert sheet prints, its tab's text and position, the tabs
// of a set and the index papers.
constexpr UINT kIdsBlankCover = 20102;
constexpr UINT kIdsPrintedCover = 20103;
constexpr UINT kIdsBlankSheet = 20122;
constexpr UINT kIdsOneSidedPages = 20123;
constexpr UINT kIdsTwoSidedPages = 20124;
constexpr UINT kIdsInsertSheet = 20125;
constexpr UINT kIdsInsertSheetAfter = 20126;
constexpr UINT kIdsInterleafBlank = 26400;
constexpr UINT kIdsInterleafPrinted = 26401;
constexpr UINT kIdsTabTextHorizontal = 20142;
constexpr UINT kIdsTabTextVertical = 20143;
constexpr UINT kIdsTabTextRotated = 20144;
constexpr UINT kIdsTabAlignLeft = 20159;
constexpr UINT kIdsTabAlignCenter = 20160;
constexpr UINT kIdsTabAlignRight = 20161;
constexpr UINT kIdsTabs2 = 32630;
constexpr UINT kIdsTabs3 = 32631;
constexpr UINT kIdsTabs4 = 32632;
constexpr UINT kIdsTabs5 = 32633;
constexpr UINT kIdsTabs6 = 32634;
constexpr UINT kIdsTabs7 = 32635;
constexpr UINT kIdsTabs8 = 32636;
constexpr UINT kIdsTabs9 = 32637;
constexpr UINT kIdsTabs10 = 32638;
constexpr UINT kIdsTabs11 = 32639;
constexpr UINT kIdsTabs12 = 32640;
constexpr UINT kIdsTabs13 = 32641;
constexpr UINT kIdsTabs14 = 32642;
constexpr UINT kIdsTabs15 = 32643;
constexpr UINT kIdsIndexPaperA4 = 26533;
constexpr UINT kIdsIndexPaperLetter = 26534;

// Image quality: resolutions, print density steps, smoothing, the font styles after kIdsWatermarkStyleFirst
// (regular) in their order, and the watermark's layer.
constexpr UINT kIdsResolution300 = 20529;
constexpr UINT kIdsResolution400 = 20530;
constexpr UINT kIdsResolution600 = 20531;
constexpr UINT kIdsDensityLightest = 20519;
constexpr UINT kIdsDensityLighter = 20520;
constexpr UINT kIdsDensityNormal = 20516;
constexpr UINT kIdsDensityDarker = 20521;
constexpr UINT kIdsDensityDarkest = 20522;
constexpr UINT kIdsSmoothingOff = 20533;
constexpr UINT kIdsSmoothingLow = 26405;
constexpr UINT kIdsSmoothingMedium = 26406;
constexpr UINT kIdsSmoothingHigh = 26407;
constexpr UINT kIdsStyleBold = 21116;
constexpr UINT kIdsStyleItalic = 21117;
constexpr UINT kIdsStyleBoldItalic = 21118;
constexpr UINT kIdsWatermarkOverThePage = 26415;
constexpr UINT kIdsWatermarkTransparent = 26416;

// Device options: the units that may be installed, where a saved image goes, the fax quality, and the options of
// the features the option table offers without a parameter.
constexpr UINT kIdsNotInstalled = 20873;
constexpr UINT kIdsInstalled = 21201;
constexpr UINT kIdsTwoTrayFeeder = 20806;
constexpr UINT kIdsLargeCapacityFeeder = 20808;
constexpr UINT kIdsCoverSheetTray = 20811;
constexpr UINT kIdsFinisher = 20831;
constexpr UINT kIdsSaddleFinisher = 20832;
constexpr UINT kIdsInnerOutputTray = 20839;
constexpr UINT kIdsMailboxUnit = 20842;
constexpr UINT kIdsTrimmer = 20844;
constexpr UINT kIdsFoldingUnit = 20846;
constexpr UINT kIdsPunchKit = 20849;
constexpr UINT kIdsPunchZFoldUnit = 20852;
constexpr UINT kIdsMemoryExpansion1 = 20854;
constexpr UINT kIdsMemoryExpansion2 = 20855;
constexpr UINT kIdsMemoryExpansion3 = 20856;
constexpr UINT kIdsNetworkCard = 20862;
constexpr UINT kIdsSpooler = 29003;
constexpr UINT kIdsHardDisk = 20860;
constexpr UINT kIdsFaxStandard = 32570;
constexpr UINT kIdsFaxFine = 32571;
constexpr UINT kIdsStandardEngine = 32610;
constexpr UINT kIdsFeature74Option1 = 32580;
constexpr UINT kIdsFeature74Option2 = 32581;
constexpr UINT kIdsFeature74Option3 = 32582;
constexpr UINT kIdsFeature74Option4 = 32583;
constexpr UINT kIdsFeature84Option1 = 32590;
constexpr UINT kIdsFeature84Option2 = 32591;
constexpr UINT kIdsFeature84Option3 = 32592;
constexpr UINT kIdsFeature84Option4 = 32593;
constexpr UINT kIdsFeature84Option5 = 32594;
constexpr UINT kIdsFeature84Option6 = 32595;
constexpr UINT kIdsFeature86Option1 = 32600;

// The fax cover sheet: the names of its papers, and its labels by style (the cover style table), in CoverLabel
// order: title, to, pages, subject, from, telephone, fax, e-mail.
constexpr UINT kIdsCoverPaperA4 = 21130;
constexpr UINT kIdsCoverPaperA5 = 21131;
constexpr UINT kIdsCoverPaperB4 = 21132;
constexpr UINT kIdsCoverPaperB5 = 21133;
constexpr UINT kIdsCoverPaperLetter = 21134;
constexpr UINT kIdsCover1Title = 31650;
constexpr UINT kIdsCover1To = 31651;
constexpr UINT kIdsCover1Pages = 31652;              // %s: the count
constexpr UINT kIdsCover1Subject = 31653;
constexpr UINT kIdsCover1From = 31654;
constexpr UINT kIdsCover1Tel = 31655;                // %s: the number
constexpr UINT kIdsCover1Fax = 31656;                // %s: the number
constexpr UINT kIdsCover1Email = 31657;              // %s: the address
constexpr UINT kIdsCover2Title = 31658;
constexpr UINT kIdsCover2Subject = 31659;
constexpr UINT kIdsCover3Title = 31660;
constexpr UINT kIdsCover3Pages = 31661;              // %s: the count
constexpr UINT kIdsCover3From = 31662;
constexpr UINT kIdsCover4Title = 31665;
constexpr UINT kIdsCover4To = 31666;
constexpr UINT kIdsCover4Pages = 31667;              // %s: the count
constexpr UINT kIdsCover4Subject = 31668;
constexpr UINT kIdsCover4From = 31669;
constexpr UINT kIdsCover4Tel = 31670;                // %s: the number
constexpr UINT kIdsCover4Fax = 31671;                // %s: the number
constexpr UINT kIdsCover4Email = 31672;              // %s: the address
constexpr UINT kIdsCover5Title = 31673;

// The default texts of the form overlays' confirmation boxes (the first box has no caption of its own).
constexpr UINT kIdsFormBoxCreateCaption = 29541;
constexpr UINT kIdsFormBoxPrintCaption = 29542;
constexpr UINT kIdsFormBoxUsed = 29543;              // %s: the form overlay
constexpr UINT kIdsFormBoxCreate = 29544;            // %s
constexpr UINT kIdsFormBoxPrint = 29545;             // %s

// The texts of the watermarks a user starts with, after the one without text (kIdsEmptyText).
constexpr UINT kIdsWatermarkConfidential = 30002;
constexpr UINT kIdsWatermarkDraft = 30003;
constexpr UINT kIdsWatermarkCopy = 30004;
constexpr UINT kIdsWatermarkUrgent = 30005;
constexpr UINT kIdsWatermarkOriginal = 30006;
constexpr UINT kIdsWatermarkFinal = 30007;
constexpr UINT kIdsWatermarkSample = 30008;
constexpr UINT kIdsWatermarkPrivate = 30009;
constexpr UINT kIdsWatermarkInternalUseOnly = 30010;
constexpr UINT kIdsWatermarkDoNotCopy = 30011;
constexpr UINT kIdsWatermarkApproved = 30012;
constexpr UINT kIdsWatermarkProof = 30013;
constexpr UINT kIdsWatermarkForReview = 30014;
constexpr UINT kIdsWatermarkPreliminary = 30015;
constexpr UINT kIdsWatermarkTopSecret = 30016;
