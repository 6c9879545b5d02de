// strings_user_id.cpp - the texts of the user-ID and password dialogs: what a refused entry is called, which
// characters it may hold, and what stands in for an empty entry. Each format takes exactly the arguments its
// id's name in settings/strings/string_ids.h says.
#include "res/string_table.h"
#include "settings/strings/string_ids.h"

#include <iterator>

static const host::StringResource kRows[] = {
    {kIdsNotSet,               u"(not set)"},
    {kIdsDigitsOnly,           u" Enter only the digits 0 to 9."},
    {kIdsEntryErrorCaption,    u"%s Not Accepted"},
    {kIdsInvalidCharacters,    u"The %s contains characters that cannot be used."},
    {kIdsUserIdName,           u"User ID"},
    {kIdsLettersAndDigitsOnly, u" Enter only the letters A to Z and a to z and the digits 0 to 9."},
    {kIdsPasswordName,         u"Password"},
};

const StringTablePart kUserIdStrings = {kRows, std::size(kRows)};
