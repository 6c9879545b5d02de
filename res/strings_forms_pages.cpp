// strings_forms_pages.cpp - texts of the image and font pages: the captions the image page draws on its screen
// buttons, and the font page's entry for a face printed as it is.
#include "res/string_table.h"
#include "settings/strings/string_ids.h"

#include <iterator>

static const host::StringResource kRows[] = {
    {kIdsDitherButton,         u"Dither"},
    {kIdsErrorDiffusionButton, u"Error diffusion"},
    {kIdsNoSubstitution,       u"(Do not substitute)"},
};

const StringTablePart kFormsPageStrings = {kRows, std::size(kRows)};
