// strings_custom_sizes.cpp - the texts of the user-defined paper sizes: the checks of a typed size and name,
// the note on the tray, the words of the dialog's picture and the warning that a size is outside what its paper
// source can feed. Each format takes exactly the arguments its id's name in settings/strings/string_ids.h says.
#include "res/string_table.h"
#include "settings/strings/string_ids.h"

#include <iterator>

static const host::StringResource kRows[] = {
    {kIdsMillimetreRange,         u"%ld - %ld mm"},
    {kIdsInchRange,               u"%ld.%03ld - %ld.%03ld inch"},
    {kIdsCustomSizeFeed,          u"Feed direction"},
    {kIdsCustomSizeOutsideTray,   u"The size is outside the range the selected paper tray can feed. Enter a size "
                                  u"within the range shown, or choose another paper tray."},
    {kIdsCustomSizeOutsideRange,  u"The size is outside the range that can be printed. Enter a size within the "
                                  u"range shown."},
    {kIdsCustomSizeNameEmpty,     u"Enter a name for the custom paper size."},
    {kIdsCustomSizeNameTaken,     u"Another custom paper size already has this name. Enter a different name."},
    {kIdsCustomSizeTrayNote,      u"Ranges of the selected paper tray"},
    {kIdsCustomSizeSourceCaption, u"Custom Paper Size"},
    {kIdsCustomSizeOutsideSource, u"The paper size \"%s\" cannot be fed from %s.\n\nPaper size\n  Width:%s\n"
                                  u"  Length:%s\n\nWhat the paper tray can feed\n  Width: %s\n  Length: %s"},
};

const StringTablePart kCustomSizeStrings = {kRows, std::size(kRows)};
