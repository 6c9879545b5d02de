// strings_insert_sheets.cpp - the texts of the cover page's insert-sheet list and of the insert-sheet dialog:
// the list's column headers, its document row and binding names, and the notices of an entry made or refused;
// the tab text dialog's size message and the index papers its picture names.
// Each format takes exactly the arguments its id's name in settings/strings/string_ids.h says.
#include "res/string_table.h"
#include "settings/strings/string_ids.h"

#include <iterator>

static const host::StringResource kRows[] = {
    {kIdsInsertKindColumn,           u"Print Kind"},
    {kIdsInsertBindingColumn,        u"Edge"},
    {kIdsTabTextColumn,              u"Tab Text"},
    {kIdsTabNumberColumn,            u"Position"},   // a tab's place in its set; the summary's watermark place
    {kIdsDocumentRow,                u"Document"},
    {kIdsLongEdgeBound,              u"Long"},
    {kIdsShortEdgeBound,             u"Short"},
    {kIdsInsertPaperTypeChanged,     u"The paper type of the bypass tray was changed to suit the insert sheet:\n"},
    {kIdsInsertSheetsAlsoProhibited, u"\n"},
    {kIdsInsertSheetsNowProhibited,  u"Some other insert sheets cannot be printed as set with the current "
                                     u"settings. They are shown in grey in the list."},
    {kIdsInsertListFull,             u"The list holds 128 insert sheets, as many as it can. Delete one before "
                                     u"adding another."},
    {kIdsIndexPaperRefused,          u"Index paper cannot be used with these settings:\n"},
    {kIdsIndexPaperRangesToo,        u"\n"},
    {kIdsIndexPaperReleased,         u"Without index paper, these settings of the insert sheet were changed:\n"},
    {kIdsInsertListFrame,            u"Insert sheet of "},
    {kIdsPageSidesOn,                u"One-sided or two-sided printing can now be chosen for each insert sheet."},
    {kIdsPageSidesOnMore,            u"\nFront cover, back cover and cover insertion are switched off when you "
                                     u"click OK."},
    {kIdsPageSidesCaption,           u"One or Two Sides per Page"},
    {kIdsEmptyListQuestion,          u"Changing this setting deletes every insert sheet of the list."},
    {kIdsEmptyListQuestionMore,      u"\nDo you want to go on?"},
    {kIdsEmptyListCaption,           u"Insert Sheet Defaults"},
    {kIdsListNameCaption,            u"List Name"},
    {kIdsListNameMissing,            u"Type a name for the list."},
    {kIdsListNameTaken,              u"Another list already has this name. Type a different name."},
    {kIdsListNameLeadingSpace,       u"A list name cannot begin with a space."},
    {kIdsCoverInsertNoPages,         u"No page was given for cover insertion, so it is switched off."},
    {kIdsTabTextCaption,             u"Tab Text Details"},
    {kIdsTabTextSizeName,            u"tab text size"},
    {kIdsA4IndexPaper,               u"A4 index paper"},
    {kIdsLetterIndexPaper,           u"Letter index paper"},
};

const StringTablePart kInsertSheetStrings = {kRows, std::size(kRows)};
