#pragma once
// fax_cover_page.h - the cover page of one fax transmission: printed on the application's device context
// before the document's pages, on the cover paper the user chose or the job's own, and the job's page state
// put back afterwards.

#include "settings/base/fax_job_state.h"
#include "settings/store/list_group_records.h"
#include "ui/docevent/fax_cover_sheet.h"
#include "ui/docevent/fax_destinations.h"
#include "ui/docevent/job_date_stamp.h"
#include "win/windows.h"

// A cover paper ("FCSPaper" 0 to 4): its paper, its size, and what is printable of it at 600 dots per inch.
struct FAX_COVER_PAPER_ROW {
    DWORD dwFcsPaper;                        // the stored choice; kNoCoverPaper ends the table
    SHORT sPaperId;                          // DMPAPER_...
    SHORT sOrientation;                      // DMORIENT_PORTRAIT
    LONG  lWidth;                            // 0.1 mm
    LONG  lLength;
    LONG  lWidthPixels;                      // at 600 dots per inch
    LONG  lLengthPixels;
    LONG  lMargin;                           // each side, pixels at 600 dots per inch
    LONG  lPrintableWidth;                   // pixels at 600 dots per inch
    LONG  lPrintableLength;
    UINT  idsName;
};

// "FCSPaper" when it is missing or no row of the table: the cover is printed on the job's paper.
constexpr DWORD kNoCoverPaper = 5;

// The row of a stored choice; null for kNoCoverPaper and any value beyond the table.
const FAX_COVER_PAPER_ROW* FindFaxCoverPaper(DWORD fcsPaper);

// "FCSPaper" under the printer's "Fax Cover Sheet" key (REG_DWORD), 0 to 4; kNoCoverPaper when it is missing,
// not a 4-byte REG_DWORD or beyond 4.
DWORD GetFaxCoverPaper(LPCWSTR printerName);

// The margins of a paper the fax path prints on, 0.01 mm on each side; FALSE for a paper without them.
BOOL GetFaxPaperMargins(SHORT paperId, RECTL* pMargins);

// A rectangle in 0.01 mm as device pixels at 200, 400 or 600 dots per inch (through 300); FALSE at any other
// resolution.
BOOL FaxRectToDevice(const RECTL& rect, LONG resolution, RECTL* pPixels);

// The page state for the cover paper: on a copy of the snapshot, the paper, portrait, sizes, printable area,
// margins at the job's resolution and the page zoom (the cover paper's width over the job's). FALSE (copy
// untouched) for a paper without margins, a resolution other than 200, 400 or 600, or a job paper of no size.
BOOL PrepareCoverPageState(const FAX_JOB_STATE& snapshot, const FAX_COVER_PAPER_ROW& paper, FAX_JOB_STATE* pCover);

// The cover is a page of its own: whatever the document lays on its sheets (N-up), the cover's page state puts
// one page on a sheet, at its own size, the sheet standing as the page does. The document's layout, and its
// page count, come back with the snapshot, so that its first page starts the next sheet.
void SetCoverSheetLayout(FAX_JOB_STATE* pState);

// The user's cover record for the printer into *pRecord; an empty record when it cannot be loaded (the fax
// cover group is switched off in this build, or memory is short). Stored texts are kept as read; their
// readers bound them by their fields.
void LoadFaxCoverForJob(LPCWSTR printerName, FAX_COVER_RECORD* pRecord);

// Fills the context for one page: the cover flags, the destinations, the job's resolution, the page laid out
// for the cover paper (swapped for landscape) and its fit to the job's printable area, the logo's place and
// zoom, the style and, when a timed send is set and stamped, the send-time stamp.
void FillCoverContext(COVER_CONTEXT* pContext, HDC hdc, const BYTE* flags, const FAX_JOB_STATE& state,
                      const FAX_COVER_RECORD* pCover, const FAX_DESTINATION_LIST* pDestinations, DWORD first,
                      DWORD end, const DATE_STAMP* pStamp, BYTE timedSend);

// The document's page count before its pages are known: the cover goes without its page-count line.
constexpr DWORD kFaxPagesUnknown = 0xFFFFFFFF;

// Prints the cover page: snapshot of the page state, the cover paper's state when the cover flag A4PFix asks
// for it, the cover's sheet of its own, the page (StartPage, MM_TEXT, the sheet, EndPage), and the snapshot
// sent back. The page-count line shows pages, the document's page count. 1 printed; 0 when any step fails,
// with the page state put back all the same. pSettings is the job settings record.
BOOL PrintFaxCoverPage(BYTE* pSettings, HDC hdc, const FAX_DESTINATION_LIST* pDestinations, DWORD first,
                       DWORD end, const DATE_STAMP* pStamp, DWORD pages);

// While PrintFaxCoverPage prints on the device context: its page's own STARTPAGE and ENDPAGE events are no
// document page's, and the dispatcher lets them pass.
BOOL IsPrintingFaxCover(HDC hdc);
