#pragma once
// host_records.h - the stand-in's records of what ran, forgotten: the debug trace, the windows shown, the calls
// of the device contexts deleted, the texts windows drew cut, and the script with the boxes it did not answer.
// Kept for a test to inspect, they grow with every job and sheet, which a count of the heap must not take for
// something the driver kept.

#include "host/gdi.h"
#include "host/inspect.h"
#include "host/ui.h"

inline void ForgetHostRecords()
{
    host::ClearDebugTrace();
    host::ClearShownRecord();
    host::ClearDeletedDeviceContextCalls();
    host::TakeCutTexts();
    host::ClearUserScript();
}
