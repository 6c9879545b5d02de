// strings_finishing.cpp - the texts of the finishing page's notices, shown when the page is left with
// something missing: the pages at which chapters start, and the job ID, password or user ID that saving the
// image needs. A notice's text and kIdsImageSaveTurnedOff are shown on two lines.
#include "res/string_table.h"
#include "settings/strings/string_ids.h"

#include <iterator>

static const host::StringResource kRows[] = {
    {kIdsJobPasswordMissing,      u"A job ID is entered, but no password. Enter the password under Details."},
    {kIdsJobIdAndPasswordMissing, u"Saving the image on the hard disk needs a job ID and a password. Enter them "
                                  u"under Details."},
    {kIdsJobIdMissing,            u"A password is entered, but no job ID. Enter the job ID under Details."},
    {kIdsJobIdName,               u"Job ID"},
    {kIdsImageSaveTurnedOff,      u"Saving the image has been turned off."},
    {kIdsHardDiskStoreCaption,    u"Save the Image on the Hard Disk"},
    {kIdsSpoolerStoreCaption,     u"Save the Image in the Spooler"},
    {kIdsSpoolerUserIdMissing,    u"Saving the image in the spooler needs a user ID. Enter it under Details."},
    {kIdsChapterPagesMissing,     u"Enter the pages at which chapters start. Chapters have been turned off."},
};

const StringTablePart kFinishingStrings = {kRows, std::size(kRows)};
