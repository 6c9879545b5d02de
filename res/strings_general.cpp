// strings_general.cpp - the first id's text: the label of the orientation.
#include "res/string_table.h"

#include <iterator>

static const host::StringResource kRows[] = {
    {20000, u"Orientation"},
};

const StringTablePart kGeneralStrings = {kRows, std::size(kRows)};
