// strings_preview.cpp - the texts of the pages' preview pictures.
#include "res/string_table.h"
#include "settings/strings/string_ids.h"

#include <iterator>

static const host::StringResource kRows[] = {
    {kIdsPaperToPaper, u"->"},
};

const StringTablePart kPreviewStrings = {kRows, std::size(kRows)};
