#pragma once
// fax_job_state.h - the snapshot of the graphics module's page state that a fax cover page takes before it
// changes the page setup, and gives back afterwards (FAX_JOB_STATE).

#include "settings/base/fax_job_state.h"
#include "win/windows.h"

// Fills the snapshot from a job settings record the graphics module handed out, field by field where the
// graphics module puts each back; the N-up block whole. FALSE, with the snapshot zeroed, when the record's
// offset to its DEVMODE_ENV_EXTRA is not within it.
BOOL CaptureFaxJobState(BYTE* pRecord, FAX_JOB_STATE* pState);

// Sends the snapshot back (ESC_SET_FAX_JOB); the graphics module puts every field but the first where it came
// from. FALSE when it refuses it.
BOOL ApplyFaxJobState(HDC hdc, const FAX_JOB_STATE* pState);
