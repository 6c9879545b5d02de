// strings_setup.cpp - the texts of the setup page: the paper type's entry while the tray fixes it, and the
// notices shown when confidential output or its output method lacks the password it needs.
#include "res/string_table.h"
#include "settings/strings/string_ids.h"

#include <iterator>

static const host::StringResource kRows[] = {
    {kIdsPaperTypeFixed,            u"(Set by the paper tray)"},
    {kIdsConfidentialNoPassword,    u"No password has been entered, so confidential output has been turned off. "
                                    u"To print confidentially, turn it on again and enter a password."},
    {kIdsOutputMethodNoPassword,    u"This output method needs a password. Enter one under User Settings."},
};

const StringTablePart kSetupStrings = {kRows, std::size(kRows)};
