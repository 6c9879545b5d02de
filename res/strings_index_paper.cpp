// strings_index_paper.cpp - the texts of the index paper dialog: the range beside each distance, the
// distances' names (in the range message and on the picture of the tab paper) and the picture's labels.
// Each format takes exactly the arguments its id's name in settings/strings/string_ids.h says.
#include "res/string_table.h"
#include "settings/strings/string_ids.h"

#include <iterator>

static const host::StringResource kRows[] = {
    {kIdsIndexDistanceRange, u"(%d - %d)"},
    {kIdsIndexTopGap,        u"Top Gap"},
    {kIdsIndexBottomGap,     u"Bottom Gap"},
    {kIdsIndexSpacing,       u"Spacing"},
    {kIdsIndexTextPosition,  u"Text Position"},
    {kIdsIndexPictureTop,    u"Top"},
    {kIdsIndexPictureBottom, u"Bottom"},
    {kIdsIndexPictureGap,    u"gap"},
};

const StringTablePart kIndexPaperStrings = {kRows, std::size(kRows)};
