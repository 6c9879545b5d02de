#pragma once
// fax_job.h - the sample document sent as a fax: the phone book the property sheet would leave for the job,
// the devmode's fax fields, and the job's transmissions read apart again and checked.

#include "settings/devmode/driver_devmode.h"
#include "tools/sample/job_layout.h"

#include <string>
#include <vector>

struct SampleFaxDestination {
    std::string name;     // ANSI (code page 932) as the phone book keeps it, at most 43 bytes
    std::string number;
};

struct SampleFax {
    std::vector<SampleFaxDestination> destinations;   // empty: a print job
    BYTE grouping = 1;                                // 0 groups of 100, 1 one transmission per destination
};

// Writes the destinations as a phone-book file ("zpb" in the user's temporary folder, one whole phone book of
// at most 100 rows) and answers its number; 0 when the file cannot be made or written.
DWORD WriteSamplePhoneBook(const std::vector<SampleFaxDestination>& destinations);

// Sets the devmode's fax fields as a stored setting carries them: a fax transmission with cover sheets to the
// phone book of that number and count, the cover listing the destinations by name and number, with the date
// and the page count, grouped as asked.
void SetSampleFaxFields(DRIVER_DEVMODE& dm, DWORD phoneBookNumber, WORD destinations, BYTE grouping);

// A fax job's bytes as its transmissions, each a whole job from its UEL and "@PJL" to its closing UEL; a job
// that is no fax is one transmission.
std::vector<std::string> SplitTransmissions(const std::string& job);

// What is wrong with one transmission (as ReadJobLayout reads it) of the sample document of pageCount pages sent
// as a fax with pagesPerSheet pages a sheet, in words a user reads: not well formed, not ended, or not the
// cover page's sheet followed by the document's sheets. Empty when it is as it should be.
std::string TransmissionFault(const JobLayout& layout, int pageCount, int pagesPerSheet);
