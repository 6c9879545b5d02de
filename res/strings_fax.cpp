// strings_fax.cpp - the fax job's texts: the confirmation of its destinations, the cover sheets' labels of the
// five styles (their ids stand in the cover style table) and the names of the cover papers. Each format takes
// exactly the arguments its id's name in settings/strings/string_ids.h, or its label's use, says.
#include "res/string_table.h"
#include "settings/strings/string_ids.h"

#include <iterator>

static const host::StringResource kRows[] = {
    {kIdsFaxNoDestinations, u"The fax has no destinations, so it is not sent. Choose destinations in the fax "
                            u"settings and print again."},
    {kIdsFaxCaption,        u"Fax"},
    {kIdsFaxSendAt,         u"at %d-%02d-%02d %02d:%02d"},
    {kIdsFaxSendNow,        u"now"},
    {kIdsFaxConfirmOne,     u"Send the fax to %s %s?"},
    {kIdsFaxConfirmMany,    u"Send the fax to %s and the other destinations (%d in all) %s?"},
    // The cover papers.
    {21130, u"A4"},
    {21131, u"A5"},
    {21132, u"B4"},
    {21133, u"B5"},
    {21134, u"Letter"},
    // Style 1, and what styles 2 and 3 share with it: title, destination, page count (%s: the count), subject,
    // sender, telephone, fax and e-mail (%s: the number or address).
    {31650, u"FAX"},
    {31651, u"To: "},
    {31652, u"Pages: %s"},
    {31653, u"Subject: "},
    {31654, u"From: "},
    {31655, u"TEL: %s"},
    {31656, u"FAX: %s"},
    {31657, u"E-mail: %s"},
    // Style 2's title and subject; style 3's title, page count and sender.
    {31658, u"FACSIMILE"},
    {31659, u"Re: "},
    {31660, u"FAX MESSAGE"},
    {31661, u"Pages including this one: %s"},
    {31662, u"Sender: "},
    {kIdsCoverDate, u"%d-%02d-%02d"},
    // Style 4, and style 5 with its own title.
    {31665, u"Fax"},
    {31666, u"To "},
    {31667, u"Pages: %s"},
    {31668, u"Subject "},
    {31669, u"From "},
    {31670, u"Tel: %s"},
    {31671, u"Fax: %s"},
    {31672, u"Email: %s"},
    {31673, u"Fax Transmission"},
};

const StringTablePart kFaxStrings = {kRows, std::size(kRows)};
