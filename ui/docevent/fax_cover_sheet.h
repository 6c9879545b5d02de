#pragma once
// fax_cover_sheet.h - the drawing of a fax cover sheet on a device context in MM_TEXT: title bar, date,
// destination and sender blocks, subject, page count, comment and logo, laid out for an A4 page and scaled by
// the page's zoom.

#include "settings/store/list_group_records.h"
#include "ui/docevent/fax_destinations.h"
#include "ui/docevent/job_date_stamp.h"
#include "win/windows.h"

#include <cstddef>

// The eighteen cover flags of DEVMODE_ENV_EXTRA, in their stored order (1 = on).
enum CoverFlag : UINT {
    kCoverSubject = 0,
    kCoverReceiveName,
    kCoverReceiveCompany1,
    kCoverReceiveCompany2,
    kCoverReceiveSetup,      // the destination block lists the destinations (and the job groups them)
    kCoverReceivePersonal,   // the grouping; not drawn
    kCoverReceiveFaxnum,
    kCoverSenderName,
    kCoverSenderCompany1,
    kCoverSenderCompany2,
    kCoverSenderTelnum,
    kCoverSenderFaxnum,
    kCoverSenderEmail,
    kCoverDate,
    kCoverPagenum,
    kCoverImage,             // the logo
    kCoverZoom,              // the logo is zoomed with the page
    kCoverA4PFix,            // the cover's own paper; the drawing is not clipped to the box
    kCoverFlagCount,
};

// The page the sheet is laid out for: A4 less 4.06 mm on each side, in 0.01 mm.
constexpr LONG kCoverPageWidth = 20188;
constexpr LONG kCoverPageHeight = 28888;

// Field kinds of DrawCoverField.
enum CoverField : UINT {
    kFieldSubject = 0,
    kFieldReceiptCompany1,
    kFieldReceiptCompany2,
    kFieldReceiptName,
    kFieldReceiptFaxnum,
    kFieldSenderCompany1,
    kFieldSenderCompany2,
    kFieldSenderName,
    kFieldSenderTelnum,
    kFieldSenderFaxnum,
    kFieldSenderEmail,
    kFieldPagenum,
    kFieldComment,
    kFieldFixedform,
    kCoverFieldCount,
};

struct COVER_CONTEXT {
    HDC hdc;
    BYTE flags[kCoverFlagCount];
    const FAX_DESTINATION_LIST* pDestinations;   // null: no phone book
    DWORD first;                                 // destinations [first, end) of this transmission
    DWORD end;
    LONG resolution;                             // dots per inch of the job; the effective one while drawing
    LONG pageWidth;                              // 0.01 mm
    LONG pageHeight;
    LONG zoom;                                   // percent: the page's fit to the job's printable area
    LONG xOrigin;                                // pixels
    LONG yOrigin;
    LONG xMargin;                                // 0.01 mm
    LONG yMargin;
    RECT inner;                                  // pixels; set while drawing
    LONG xLogo;                                  // 0.01 mm from the origin
    LONG yLogo;
    DWORD logoZoom;                              // percent, the record's "Zoom"
    UINT style;                                  // 0 to 4
    BOOL timed;                                  // the send-time stamp is set
    DATE_STAMP stamp;
    const FAX_COVER_RECORD* pCover;              // never null: an empty record when none could be loaded
};

// Draws the sheet: the blocks from the inner top-left downwards by the style, the closing bar, the logo. The
// clip region is kept as it was (the drawing is clipped to the box unless the cover flag A4PFix is on). FALSE
// when the style is none of the five or a font cannot be made; what was drawn stays.
BOOL DrawFaxCoverSheet(COVER_CONTEXT* pContext);

// The font height (lfHeight) of a size in points at a resolution.
LONG CoverFontHeight(LONG resolution, LONG points);

// One line of text: the font made from the template, white background, black text, the alignment; clipped to
// the rectangle. *pSize gets its extent. Everything selected is put back. FALSE when the font cannot be made.
BOOL DrawCoverTextLine(HDC hdc, const LOGFONTW* pFont, LONG x, LONG y, LPCWSTR text, const RECT* pClip,
                       SIZE* pSize, UINT align);

// A field of the record (or, for kinds 1 to 4 with a destination, of the destination) through its label
// format; an empty field draws nothing and measures 0 x 0. FALSE when a font cannot be made.
BOOL DrawCoverField(const COVER_CONTEXT* pContext, const LOGFONTW* pFont, LONG x, LONG y,
                    const FAX_DESTINATION* pDestination, UINT kind, SIZE* pSize, UINT align);
BOOL MeasureCoverField(const COVER_CONTEXT* pContext, const LOGFONTW* pFont, const FAX_DESTINATION* pDestination,
                       UINT kind, SIZE* pSize);

// Fills (left, top)-(right, top + height) with the colour; the height is at least 1.
void FillCoverBar(HDC hdc, LONG left, LONG right, LONG top, LONG height, COLORREF color);

// The characters of the record's comment that are drawn.
constexpr UINT kCoverCommentChars = 640;

// The comment's line that starts at start (from 0) into line: up to the next line feed, without the CR right
// before it, tabs made spaces, an empty line one space. Returns where the next line starts; *pLast is set for the
// line that runs to the comment's end (the rest after the last line feed).
std::size_t NextCoverCommentLine(const WCHAR* comment, std::size_t start, WCHAR (&line)[kCoverCommentChars + 1],
                                 bool* pLast);

// The date as the style writes it: the send-time stamp when a timed send is set, else today.
void FormatCoverDate(const COVER_CONTEXT* pContext, WCHAR (&text)[64]);
