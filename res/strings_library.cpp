// strings_library.cpp - the texts of the settings library: its menu, its save dialog, the summary's tabs and
// the notices and refusals of its store. Each format takes exactly the arguments its id's name in
// settings/strings/string_ids.h says; a refusal says what is wrong and what the user can do.
#include "res/string_table.h"
#include "settings/strings/string_ids.h"

#include <iterator>

static const host::StringResource kRows[] = {
    {kIdsLibraryFull,            u"The settings library is full: it holds %d sets of settings. Remove a set "
                                 u"with \"Organize Settings\" before you save another one."},
    {kIdsSaveAsTitle,            u"Save Settings As"},
    {kIdsSaveAsFilter,           u"Saved settings (*.zsf)|*.zsf|"},
    {kIdsLibraryCaption,         u"Settings Library"},
    {kIdsSaveSettingsCaption,    u"Save Settings"},
    {kIdsOrganizeCaption,        u"Organize Settings"},
    {kIdsRegisterCaption,        u"Add Settings File"},
    {kIdsLibrarySystemLabel,     u"operating system"},
    {kIdsLibraryModelLabel,      u"printer model"},
    {kIdsLibraryVersionLabel,    u"settings version"},
    {kIdsSummaryOn,              u"On"},
    {kIdsSummaryOff,             u"Off"},
    {kIdsSummarySetup,           u"Setup"},
    {kIdsSummaryCovers,          u"Covers"},
    {kIdsSummaryFinishing,       u"Finishing"},
    {kIdsSummaryForms,           u"Forms"},
    {kIdsSummaryWatermark,       u"Watermark"},
    {kIdsSummaryImage,           u"Image"},
    {kIdsSummaryOptions,         u"Fonts/Options"},
    {kIdsEntryNotRewritten,      u"The changes of a set of settings could not be written to its file. The file "
                                 u"keeps the settings it had; check that its folder and file can be written."},
    {kIdsEntryNotMade,           u"The settings could not be saved: there is not enough memory or room for "
                                 u"temporary files."},
    {kIdsPresetNotRemoved,       u"The settings that come with the driver cannot be removed from the library."},
    {kIdsEntryNotRenamed,        u"The set of settings cannot take this name: another set or another file in "
                                 u"its folder has it, or the file cannot be written there. The set keeps its "
                                 u"name."},
    {kIdsTargetNotWritable,      u"The settings cannot be saved in this folder: the folder or the file of that "
                                 u"name cannot be written. Choose another folder or name."},
    {kIdsFileNotReadable,        u"This file is not a settings file of this driver, or it cannot be read."},
    {kIdsPresetNotRegistered,    u"The settings that come with the driver are in the library already and "
                                 u"cannot be added again."},
    {kIdsFileDiffers,            u"The settings \"%s\" do not match this driver's %s.\n\n    In the file:  %s\n"
                                 u"    This driver's %s:  %s\n\nSettings saved for another %s may not print as "
                                 u"they were saved (the %s differs).\n"},
    {kIdsReadOnlyVersionAtOpen,  u"\nThe file cannot be written, so it cannot be converted."},
    {kIdsReadOnlyVersionDropped, u" It is left out of the library."},
    {kIdsReadOnlyVersion,        u"\nThe file cannot be written, so it cannot be converted or added."},
    {kIdsConvertVersion,         u"\nThe file can be converted to this driver's settings version."},
    {kIdsConvertQuestion,        u" Convert it now?"},
    {kIdsKeepEntriesCount,       u"The printer driver was changed. Your settings library holds %d sets of "
                                 u"settings of the earlier driver:\n"},
    {kIdsKeepEntriesItem,        u"    "},
    {kIdsKeepEntriesMore,        u"    ...\n"},
    {kIdsKeepEntriesQuestion,    u"\nDo you want to keep them in the library?"},
    {kIdsKeepEntriesAnswer,      u" (No starts a new library; their files stay where they are.)"},
    {kIdsUnstoredIntro,          u"Some settings are never kept in a saved set of settings."},
    {kIdsUnstoredList,           u" These were switched off in the settings that are saved:\n"},
    {kIdsUnstoredConfidential,   u"    Confidential output\n"},
    {kIdsUnstoredForm,           u"    Form overlay\n"},
    {kIdsUnstoredImageSave,      u"    %s\n"},
    {kIdsNameEmpty,              u"Enter a name for the settings."},
    {kIdsNameForbiddenChar,      u"The name cannot hold any of these characters: \\ / : * ? \" < > | and the full "
                                 u"stop."},
    {kIdsNameTooLong,            u"The name is too long: use at most 40 characters, and a path of at most 259 "
                                 u"characters with its folder."},
    {kIdsWrongExtension,         u"Settings files end in \".zsf\". Choose a file of that kind."},
    {kIdsNameInLibrary,          u"The library already holds settings of that name. Enter another name."},
    {kIdsOverwriteQuestion,      u"Settings of that name are already saved in this folder. Replace them?"},
    {kIdsTargetLocked,           u"The settings of that name in this folder cannot be replaced: the file is "
                                 u"read-only or comes with the driver. Enter another name or folder."},
    {kIdsOrganizeNameEmpty,      u"Enter a name for the settings."},
    {kIdsOrganizeForbiddenChar,  u"The name cannot hold any of these characters: \\ / : * ? \" < > | and the full "
                                 u"stop."},
    {kIdsNameTaken,              u"The library already holds settings of that name or file. Choose another."},
    {kIdsLibraryNotOpenedNoMemory, u"The settings library cannot be opened now: there is not enough memory or "
                                   u"room for temporary files. Its sets of settings are kept; close other "
                                   u"programs and try again."},
    {kIdsLibraryNotOpenedIndexRefused, u"The settings library cannot be opened now: its list of sets in your user "
                                   u"settings cannot be written. Its sets of settings are kept; try again later."},
    {kIdsSaveIndexRefused,       u"The settings could not be saved: the library's list of sets in your user "
                                 u"settings could not be written. No file was saved and the library is as it "
                                 u"was."},
    {kIdsRecallNoMemory,         u"The settings could not be recalled: there is not enough memory or room for "
                                 u"temporary files. The current settings are unchanged, and the saved settings "
                                 u"are kept as they are."},
    {kIdsRenameNoMemory,         u"The set of settings could not be renamed: there is not enough memory or room for "
                                 u"temporary files. The set keeps its name."},
    {kIdsRenameIndexRefused,     u"The set of settings could not be renamed: the library's list of sets in your "
                                 u"user settings could not be written. The set keeps its name."},
    {kIdsRegisterNoMemory,       u"The settings file could not be added to the library: there is not enough "
                                 u"memory or room for temporary files. The file is kept as it is."},
    {kIdsRegisterIndexRefused,   u"The settings file could not be added to the library: the library's list of "
                                 u"sets in your user settings could not be written. The library is as it was, "
                                 u"and the file is kept as it is."},
    {kIdsEntryNotRewrittenNoMemory, u"The changes of a set of settings could not be written to its file: there is "
                                 u"not enough memory or room for temporary files. The file keeps the settings "
                                 u"it had."},
    {kIdsChangesNoMemory,        u"The changes to the library could not be stored: there is not enough memory or "
                                 u"room for temporary files. The sets keep the order and comments they had, and "
                                 u"none was added or removed."},
    {kIdsChangesIndexRefused,    u"The changes to the library could not be stored: the library's list of sets in "
                                 u"your user settings could not be written. The sets keep the order and "
                                 u"comments they had, and none was added or removed."},
    {kIdsFolderNotWritable,      u"Files cannot be saved in this folder. Choose another folder."},
    {kIdsNameControlChar,        u"The name holds a character that cannot be used: tabs, control characters and "
                                 u"the characters from 127 to 255."},
    {kIdsMenuHeader,             u"Settings Library"},
    {kIdsMenuSave,               u"Save the Current Settings..."},
    {kIdsMenuRecall,             u"Recall Settings..."},
    {kIdsMenuCount,              u"Saved Settings"},
    {kIdsMenuRecallDetails,      u"Recall Details..."},
    {kIdsRecallEmptyCaption,     u"Recall Settings"},
    {kIdsRecallEmptyLibrary,     u"The settings library holds no settings to recall. Save the current settings "
                                 u"first with \"Save the Current Settings\"."},
    {kIdsRegisterNameTooLong,    u"The file's name is too long: a settings file added to the library may have a "
                                 u"name of at most 40 characters."},
    {kIdsRegisterNoExtension,    u"The file has no extension. Choose a settings file: its name ends in \".zsf\"."},
    {kIdsRegisterNotSettingsFile, u"This is not a settings file: settings files end in \".zsf\"."},
    {kIdsRegisterNameInLibrary,  u"The library already holds settings of this file name. Rename the file, or "
                                 u"remove the other settings from the library first."},
    {kIdsRemoveQuestion,         u"Remove the selected settings from the library? Their file stays where it is."},
    // The summary's generators: labels and headings, then the texts of their value tables.
    {kIdsSummaryPaperType,       u"Paper Type"},
    {kIdsSummaryInterleaves,     u"Interleaves"},
    {kIdsSummaryFrontMargin,     u"Front Margin"},
    {kIdsSummaryBackMargin,      u"Back Margin"},
    {kIdsSummaryCustomSizes,     u"Custom Paper Sizes"},
    {kIdsSummaryFormHeading,     u"Form Overlay"},
    {kIdsSummaryFormList,        u"Form Files"},
    {kIdsSummaryNoForms,         u"(none)"},
    {kIdsSummaryWatermarkText,   u"Text"},
    {kIdsSummaryFace,            u"Font"},
    {kIdsSummaryFontStyle,       u"Font Style"},
    {kIdsSummaryFontSize,        u"Size"},
    {kIdsSummaryPoints,          u"pt"},
    {kIdsSummaryAngle,           u"Angle"},
    {kIdsSummaryDegrees,         u"degrees"},
    {kIdsSummaryDensity,         u"Density"},
    {kIdsSummaryPercent,         u"%"},
    {kIdsSummaryWatermarkList,   u"Watermarks"},
    {kIdsSummaryFontHeading,     u"Fonts"},
    {kIdsSummaryPrinterFonts,    u"Printer Fonts"},
    {kIdsSummaryOptionHeading,   u"Device Options"},
    {kIdsSummaryInsertList,      u"Insert List"},
    {kIdsSummaryInsertLists,     u"Insert Lists"},
    {kIdsSummaryListEmpty,       u"(empty)"},
    {kIdsSummaryListUsed,        u"(in use)"},
    {kIdsSummaryListEntries,     u": insert sheets"},
    {kIdsSummaryInsertSide,      u"Sides"},
    {kIdsSummaryTabNumber,       u"Tab Number"},
    {kIdsSummaryMoreEntries,     u"(only the first 20 insert sheets are listed)"},
    {kIdsSummaryIndexPaper,      u"Index Paper"},
    {kIdsSummaryTabsPerSet,      u"Tabs per Set"},
    {kIdsBlankSheet,                                   u"Blank Sheet"},
    {kIdsInterleafBlank,                               u"Blank"},
    {kIdsInterleafPrinted,                             u"Printed"},
    {kIdsWatermarkOverThePage,                         u"Over the Page"},
    {kIdsWatermarkTransparent,                         u"Transparent"},
    {kIdsIndexPaperA4,                                 u"A4 Index Paper"},
    {kIdsIndexPaperLetter,                             u"Letter Index Paper"},
};

const StringTablePart kLibraryStrings = {kRows, std::size(kRows)};
