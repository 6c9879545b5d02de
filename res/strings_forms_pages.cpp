// strings_forms_pages.cpp - texts of the image page: the captions it draws on its screen buttons.
#include "res/string_table.h"
#include "settings/strings/string_ids.h"

#include <iterator>

static const host::StringResource kRows[] = {
    {kIdsDitherButton,         u"Dither"},
    {kIdsErrorDiffusionButton, u"Error diffusion"},
};

const StringTablePart kFormsPageStrings = {kRows, std::size(kRows)};
