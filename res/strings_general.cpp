// strings_general.cpp - the first id's text: the label of the orientation.
#include "res/string_table.h"
#include "settings/strings/string_ids.h"

#include <iterator>

static const host::StringResource kRows[] = {
    {kIdsSummaryOrientation, u"Orientation"},
};

const StringTablePart kGeneralStrings = {kRows, std::size(kRows)};
