#pragma once
// fax_cover_styles.h - the five styles of the fax cover sheet: four fonts and eight labels each.

#include "win/windows.h"

constexpr UINT kCoverStyleCount = 5;
constexpr UINT kCoverFonts = 4;
constexpr UINT kCoverLabels = 8;

// What each font of a style is used for, and what each label says.
enum CoverFont : UINT {
    kCoverFontHeading = 0,   // title, labels, date and page count (bold)
    kCoverFontDestination,   // the destination's fields
    kCoverFontText,          // subject and comment
    kCoverFontSender,        // the sender's fields
};
enum CoverLabel : UINT {
    kCoverLabelTitle = 0,
    kCoverLabelTo,
    kCoverLabelPages,        // a format: the page count as text (%s)
    kCoverLabelSubject,
    kCoverLabelFrom,
    kCoverLabelTelephone,    // a format: the number (%s)
    kCoverLabelFax,          // a format: the number (%s)
    kCoverLabelEmail,        // a format: the address (%s)
};

struct COVER_FONT_TEMPLATE {
    const WCHAR* pszFace;
    LONG lWeight;
    BYTE bCharSet;
};

struct COVER_STYLE_ROW {
    UINT wStyle;                                // 1 to 5, the record's "Style"; 0 ends the table
    COVER_FONT_TEMPLATE fonts[kCoverFonts];
    UINT idsLabels[kCoverLabels];
};

// The row of a style index (Style - 1); null outside 0 to 4.
const COVER_STYLE_ROW* FindCoverStyle(UINT index);

// The LOGFONTW of one of the row's fonts, all else zero but the height.
LOGFONTW CoverFontOf(const COVER_STYLE_ROW& row, UINT font, LONG height);
