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
    {kIdsCoverPaperA4,     u"A4"},
    {kIdsCoverPaperA5,     u"A5"},
    {kIdsCoverPaperB4,     u"B4"},
    {kIdsCoverPaperB5,     u"B5"},
    {kIdsCoverPaperLetter, u"Letter"},
    // Style 1, and what styles 2 and 3 share with it: title, destination, page count (%s: the count), subject,
    // sender, telephone, fax and e-mail (%s: the number or address).
    {kIdsCover1Title,      u"FAX"},
    {kIdsCover1To,         u"To: "},
    {kIdsCover1Pages,      u"Pages: %s"},
    {kIdsCover1Subject,    u"Subject: "},
    {kIdsCover1From,       u"From: "},
    {kIdsCover1Tel,        u"TEL: %s"},
    {kIdsCover1Fax,        u"FAX: %s"},
    {kIdsCover1Email,      u"E-mail: %s"},
    // Style 2's title and subject; style 3's title, page count and sender.
    {kIdsCover2Title,      u"FACSIMILE"},
    {kIdsCover2Subject,    u"Re: "},
    {kIdsCover3Title,      u"FAX MESSAGE"},
    {kIdsCover3Pages,      u"Pages including this one: %s"},
    {kIdsCover3From,       u"Sender: "},
    {kIdsCoverDate, u"%d-%02d-%02d"},
    // Style 4, and style 5 with its own title.
    {kIdsCover4Title,      u"Fax"},
    {kIdsCover4To,         u"To "},
    {kIdsCover4Pages,      u"Pages: %s"},
    {kIdsCover4Subject,    u"Subject "},
    {kIdsCover4From,       u"From "},
    {kIdsCover4Tel,        u"Tel: %s"},
    {kIdsCover4Fax,        u"Fax: %s"},
    {kIdsCover4Email,      u"Email: %s"},
    {kIdsCover5Title,      u"Fax Transmission"},
};

const StringTablePart kFaxStrings = {kRows, std::size(kRows)};
