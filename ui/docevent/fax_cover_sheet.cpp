// fax_cover_sheet.cpp - drawing a fax cover sheet. Lengths are laid out in 0.01 mm and 1/10,000 inch and
// turned into device pixels at the sheet's effective resolution (the job's resolution times the page's zoom).
#include "ui/docevent/fax_cover_sheet.h"
#include "settings/strings/res_strings.h"
#include "settings/strings/string_ids.h"
#include "settings/strings/text_copy.h"
#include "ui/docevent/fax_cover_logo.h"
#include "ui/docevent/fax_cover_styles.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace {

// Lengths in 1/10,000 inch.
constexpr LONG kTwoMillimetres = 787;
constexpr LONG kRuleHeight = 157;                // 0.4 mm
constexpr LONG kFiveMillimetres = 1969;
constexpr LONG kTenMillimetres = 3937;
// The inner rectangle's inset from the sheet's box: kInnerSide left and right, kInnerTopBottom top
// and bottom.
constexpr LONG kInnerSide = 5906;                // 15 mm
constexpr LONG kInnerTopBottom = 7874;           // 20 mm

constexpr COLORREF kGrey = RGB(0x64, 0x64, 0x64);
constexpr COLORREF kBlack = RGB(0, 0, 0);

constexpr LONG kDatePoints = 12;
constexpr LONG kLinePoints = 16;
constexpr LONG kBlockPoints = 18;
constexpr LONG kTitlePoints = 48;

constexpr UINT kFieldChars = 1024;               // what wsprintfW makes at most
constexpr UINT kCommentIndentSpaces = 6;

LONG ClampToLong(int64_t value)
{
    // Held to half the 32-bit range, so adding two clamped lengths, such as an origin and an
    // offset, cannot overflow a LONG.
    return static_cast<LONG>(std::clamp<int64_t>(value, INT32_MIN / 2, INT32_MAX / 2));
}

// A length in 1/10,000 inch at the resolution.
LONG InchUnitsToPixels(LONG resolution, LONG units)
{
    // Rounded to nearest. 2 mm (787) at 300 dots per inch gives (236,100 + 5,000) / 10,000 = 24
    // pixels.
    return ClampToLong((int64_t{resolution} * units + 5000) / 10000);
}

// A length in 0.01 mm at the resolution, through 1/10,000 inch.
LONG HundredthsToPixels(LONG resolution, LONG hundredths)
{
    // 0.01 mm to 1/10,000 inch, rounded. A width of 21,000 gives (21,000,000 + 127) / 254 =
    // 82,677, which at 200 dots per inch is (16,535,400 + 5,000) / 10,000 = 1,654 pixels.
    const int64_t units = (int64_t{hundredths} * 1000 + 127) / 254;
    return ClampToLong((units * resolution + 5000) / 10000);
}

bool On(const COVER_CONTEXT* pContext, UINT flag)
{
    // A flag is on only when its byte is exactly 1; any other value reads as off.
    return pContext->flags[flag] == 1;
}

// A stored text field, which may lack its terminator, as a terminated text.
template <std::size_t N>
void FieldText(const WCHAR (&field)[N], WCHAR (&out)[kFieldChars + 1])
{
    // out is zeroed and has one slot more than is ever copied, so it always ends in a terminator.
    // A field longer than kFieldChars is cut.
    std::memset(out, 0, sizeof out);
    std::memcpy(out, field, std::min<std::size_t>(N, kFieldChars) * sizeof(WCHAR));
}

// The text of a field and the format it is written through; false when the field is empty.
bool CoverFieldText(const COVER_CONTEXT* pContext, const FAX_DESTINATION* pDestination, UINT kind,
                    WCHAR (&text)[kFieldChars + 1])
{
    const COVER_STYLE_ROW* row = FindCoverStyle(pContext->style);
    const FAX_COVER_RECORD* pCover = pContext->pCover;
    // No style row or no record means no text, which the callers treat as an empty field of size
    // zero.
    if (row == nullptr || pCover == nullptr)
        return false;
    WCHAR value[kFieldChars + 1] = {};
    LPCWSTR format = u"%s";
    // A destination's text slot is copied whole and terminated at index kPhoneBookTextBytes − 1,
    // whatever the slot holds.
    const auto destinationText = [&](UINT place) {
        std::memset(value, 0, sizeof value);
        std::memcpy(value, pDestination->szText[place], sizeof pDestination->szText[place]);
        value[kPhoneBookTextBytes - 1] = u'\0';
    };
    switch (kind) {
    case kFieldSubject:
        FieldText(pCover->Subject, value);
        break;
    case kFieldFixedform:
        FieldText(pCover->Fixedform, value);
        // Formats ending in a space are for fields that FlowFields measures and draws side by
        // side; the space separates one field from the next.
        format = u"%s ";
        break;
    case kFieldReceiptCompany1:
        // With a destination, the texts come from its row. Without one (no destination list), they
        // come from the cover record.
        pDestination != nullptr ? destinationText(kDestinationCompany1) : FieldText(pCover->ReceiptCompany1, value);
        format = u"%s ";
        break;
    case kFieldReceiptCompany2:
        pDestination != nullptr ? destinationText(kDestinationCompany2) : FieldText(pCover->ReceiptCompany2, value);
        format = u"%s ";
        break;
    case kFieldReceiptName:
        pDestination != nullptr ? destinationText(kDestinationName) : FieldText(pCover->ReceiptName, value);
        format = u"%s ";
        break;
    case kFieldReceiptFaxnum:
        if (pDestination != nullptr) {
            destinationText(kDestinationFaxNumber);
            // With a destination, the fax label is fixed text: upper-case for style indices 0 to
            // 2, mixed case after. Without one, it is the style's resource label.
            format = pContext->style <= 2 ? u"FAX:%s" : u"Fax:%s";
        } else {
            FieldText(pCover->ReceiptFaxnum, value);
            format = GetResString(row->idsLabels[kCoverLabelFax]);
        }
        break;
    case kFieldSenderCompany1:
        FieldText(pCover->SenderCompany1, value);
        break;
    case kFieldSenderCompany2:
        FieldText(pCover->SenderCompany2, value);
        break;
    case kFieldSenderName:
        FieldText(pCover->SenderName, value);
        break;
    case kFieldSenderTelnum:
        FieldText(pCover->SenderTelnum, value);
        format = GetResString(row->idsLabels[kCoverLabelTelephone]);
        break;
    case kFieldSenderFaxnum:
        FieldText(pCover->SenderFaxnum, value);
        format = GetResString(row->idsLabels[kCoverLabelFax]);
        break;
    case kFieldSenderEmail:
        FieldText(pCover->SenderEmail, value);
        format = GetResString(row->idsLabels[kCoverLabelEmail]);
        break;
    case kFieldPagenum:
        // The page count always yields at least one digit, so this field is never empty.
        wsprintfW(value, u"%d", static_cast<int>(pCover->Pagenum));
        format = GetResString(row->idsLabels[kCoverLabelPages]);
        break;
    case kFieldComment:
        FieldText(pCover->Comment, value);
        // The comment is cut at kCoverCommentChars characters.
        value[kCoverCommentChars] = u'\0';
        break;
    default:
        return false;
    }
    // An empty value returns false, so nothing is drawn and the reported size stays zero.
    if (value[0] == u'\0')
        return false;
    wsprintfW(text, format, value);
    return true;
}

// Measures a text in a font without drawing it.
BOOL MeasureText(HDC hdc, const LOGFONTW* pFont, LPCWSTR text, SIZE* pSize)
{
    *pSize = {0, 0};
    // The font lives only for this call. The old font is selected back before this one is deleted,
    // and on failure *pSize stays zero.
    const HFONT font = CreateFontIndirectW(pFont);
    if (font == nullptr)
        return FALSE;
    const HGDIOBJ old = SelectObject(hdc, font);
    GetTextExtentPoint32W(hdc, text, lstrlenW(text), pSize);
    SelectObject(hdc, old);
    DeleteObject(font);
    return TRUE;
}

// The sheet as it is drawn: the context, its style, fonts at the effective resolution and the pen's position.
class CoverSheet {
public:
    // m_row is held by reference, so the row must outlive the sheet. DrawFaxCoverSheet passes the
    // row FindCoverStyle gave it.
    CoverSheet(COVER_CONTEXT* pContext, const COVER_STYLE_ROW& row) : m_context(pContext), m_row(row) {}

    // Font heights follow m_context->resolution, which DrawFaxCoverSheet has already replaced with
    // the effective resolution before making the sheet.
    LOGFONTW Font(UINT font, LONG points) const
    {
        return CoverFontOf(m_row, font, CoverFontHeight(m_context->resolution, points));
    }
    LONG Length(LONG inchUnits) const { return InchUnitsToPixels(m_context->resolution, inchUnits); }
    LPCWSTR Label(UINT label) const { return GetResString(m_row.idsLabels[label]); }
    const RECT& Inner() const { return m_context->inner; }
    bool Ok() const { return m_ok; }

    // Each draw is clipped to the inner rectangle. A failure marks the sheet not ok but drawing
    // goes on; the zero size then returned moves the pen by nothing.
    SIZE Text(UINT font, LONG points, LONG x, LONG y, LPCWSTR text, UINT align = TA_LEFT | TA_TOP)
    {
        const LOGFONTW lf = Font(font, points);
        SIZE size = {0, 0};
        if (!DrawCoverTextLine(m_context->hdc, &lf, x, y, text, &m_context->inner, &size, align))
            m_ok = false;
        return size;
    }
    SIZE Field(UINT font, LONG points, LONG x, LONG y, const FAX_DESTINATION* pDestination, UINT kind,
               UINT align = TA_LEFT | TA_TOP)
    {
        const LOGFONTW lf = Font(font, points);
        SIZE size = {0, 0};
        if (!DrawCoverField(m_context, &lf, x, y, pDestination, kind, &size, align))
            m_ok = false;
        return size;
    }
    SIZE MeasureField(UINT font, LONG points, const FAX_DESTINATION* pDestination, UINT kind)
    {
        const LOGFONTW lf = Font(font, points);
        SIZE size = {0, 0};
        if (!MeasureCoverField(m_context, &lf, pDestination, kind, &size))
            m_ok = false;
        return size;
    }
    void Bar(LONG top, LONG inchUnits, COLORREF color)
    {
        // Spans the full inner width. A height that rounds below one pixel becomes one in
        // FillCoverBar.
        FillCoverBar(m_context->hdc, Inner().left, Inner().right, top, Length(inchUnits), color);
    }
    // A black rule 2 mm below the bottom of a block's text.
    void Rule(LONG bottom) { Bar(bottom + Length(kTwoMillimetres), kRuleHeight, kBlack); }

    void DateLine();
    void TitleBar();
    void SingleDestination();
    void Destinations();
    void PageCount();
    void Subject();
    void Comment();
    void Sender();

    // The top of the next block, in device pixels. Each block draws from it and moves it below
    // what it drew.
    LONG y = 0;

private:
    // Fields of one line set: each selected kind in order, flowing right from x0 and starting a new line where
    // one would pass the inner right edge. Returns the bottom of the last line.
    LONG FlowFields(LONG x0, LONG top, const FAX_DESTINATION* pDestination, const UINT (&kinds)[4]);

    COVER_CONTEXT* m_context;
    const COVER_STYLE_ROW& m_row;
    // Once false it stays false; DrawFaxCoverSheet returns it as the sheet's result.
    bool m_ok = true;
};

void CoverSheet::DateLine()
{
    if (!On(m_context, kCoverDate))
        return;
    WCHAR date[64];
    FormatCoverDate(m_context, date);
    // Right-aligned at the inner right edge, so the date's width does not matter; y moves down by
    // its height.
    y += Text(kCoverFontHeading, kDatePoints, Inner().right, y, date, TA_RIGHT | TA_TOP).cy;
}

void CoverSheet::TitleBar()
{
    const LONG bar = Length(kTwoMillimetres);
    Bar(y, kTwoMillimetres, kGrey);
    // The title sits just below the first grey bar, and the second bar just below the title.
    const SIZE title = Text(kCoverFontHeading, kTitlePoints, Inner().left, y + bar, Label(kCoverLabelTitle));
    Bar(y + bar + title.cy, kTwoMillimetres, kGrey);
    // y moves by the title's height plus 10 mm, measured from the first bar's top, so both 2 mm
    // bars lie inside that 10 mm.
    y += title.cy + Length(kTenMillimetres);
}

void CoverSheet::SingleDestination()
{
    const SIZE label = Text(kCoverFontHeading, kBlockPoints, Inner().left, y, Label(kCoverLabelTo));
    // The fixed-form text goes on the line below the label, indented by the label's width.
    const SIZE form =
        Field(kCoverFontDestination, kBlockPoints, Inner().left + label.cx, y + label.cy, nullptr, kFieldFixedform);
    const LONG bottom = y + label.cy + form.cy;
    Rule(bottom);
    y = bottom + Length(kFiveMillimetres);
}

LONG CoverSheet::FlowFields(LONG x0, LONG top, const FAX_DESTINATION* pDestination, const UINT (&kinds)[4])
{
    // Indexed by field kind, so each receipt kind must equal the index of its own flag; slot 0 is
    // not used.
    static constexpr UINT kFlags[] = {0, kCoverReceiveCompany1, kCoverReceiveCompany2, kCoverReceiveName,
                                      kCoverReceiveFaxnum};
    LONG x = x0;
    LONG lineTop = top;
    LONG lineHeight = 0;
    for (UINT kind : kinds) {
        if (!On(m_context, kFlags[kind]))
            continue;
        const SIZE size = MeasureField(kCoverFontDestination, kBlockPoints, pDestination, kind);
        // An empty field measures zero wide and takes no place on the line.
        if (size.cx == 0)
            continue;
        // A line breaks only when it already holds a field, so one field wider than the line stays
        // on it and is cut by the clip. With x0 = 100 and a right edge of 1,000, fields 600 and
        // 500 wide land on two lines.
        if (x > x0 && x + size.cx > Inner().right) {
            lineTop += lineHeight;
            x = x0;
            lineHeight = 0;
        }
        Field(kCoverFontDestination, kBlockPoints, x, lineTop, pDestination, kind);
        x += size.cx;
        lineHeight = std::max(lineHeight, size.cy);
    }
    // When nothing was drawn, this is top, so the caller's bottom does not move.
    return lineTop + lineHeight;
}

void CoverSheet::Destinations()
{
    static constexpr UINT kOwnOrder[4] = {kFieldReceiptCompany1, kFieldReceiptCompany2, kFieldReceiptName,
                                          kFieldReceiptFaxnum};
    static constexpr UINT kNameFirst[4] = {kFieldReceiptName, kFieldReceiptCompany2, kFieldReceiptCompany1,
                                           kFieldReceiptFaxnum};
    // Style indices 0 to 2 lead with the company; later styles lead with the name.
    const UINT (&kinds)[4] = m_context->style <= 2 ? kOwnOrder : kNameFirst;
    const SIZE label = Text(kCoverFontHeading, kBlockPoints, Inner().left, y, Label(kCoverLabelTo));
    const LONG x0 = Inner().left + label.cx;
    LONG bottom = y;
    const FAX_DESTINATION_LIST* pList = m_context->pDestinations;
    if (pList != nullptr && pList->dwCount != 0) {
        // Rows run from first up to the smallest of end, the list's count and kPhoneBookRows. A
        // first at or past that bound draws no row.
        const DWORD end = std::min<DWORD>({m_context->end, pList->dwCount, kPhoneBookRows});
        for (DWORD i = m_context->first; i < end; ++i) {
            FAX_DESTINATION destination;
            std::memcpy(&destination, &pList->rows[i], sizeof destination);
            // Each destination flows from the previous one's bottom; the first starts level with
            // the label.
            bottom = FlowFields(x0, bottom, &destination, kinds);
        }
    } else {
        // Without a list, the record's own receipt fields are flowed once.
        bottom = FlowFields(x0, bottom, nullptr, kinds);
    }
    // The block is at least as tall as the label, even when no field was drawn.
    bottom = std::max(bottom, y + label.cy);
    Rule(bottom);
    y = bottom + Length(kFiveMillimetres);
}

void CoverSheet::PageCount()
{
    if (!On(m_context, kCoverPagenum))
        return;
    const SIZE line = Field(kCoverFontHeading, kLinePoints, Inner().left, y, nullptr, kFieldPagenum);
    Rule(y + line.cy);
    y += line.cy + Length(kFiveMillimetres);
}

void CoverSheet::Subject()
{
    if (!On(m_context, kCoverSubject))
        return;
    const SIZE label = Text(kCoverFontHeading, kBlockPoints, Inner().left, y, Label(kCoverLabelSubject));
    const SIZE subject = Field(kCoverFontText, kBlockPoints, Inner().left + label.cx, y, nullptr, kFieldSubject);
    // The label and the subject share a line, and the taller of the two sets the bottom.
    const LONG bottom = y + std::max(label.cy, subject.cy);
    Rule(bottom);
    y = bottom + Length(kFiveMillimetres);
}

// Line by line at the inner left edge plus six spaces: each line feed ends a line (with a CR right before it),
// a tab is a space, an empty line is one space; long lines are cut by the clip, not wrapped.
void CoverSheet::Comment()
{
    // The indent is the width of six spaces in the heading font at line size. When it cannot be
    // measured, the sheet is marked not ok and the lines start at the inner left edge.
    WCHAR spaces[kCommentIndentSpaces + 1] = {};
    std::fill(spaces, spaces + kCommentIndentSpaces, u' ');
    const LOGFONTW heading = Font(kCoverFontHeading, kLinePoints);
    SIZE indent = {0, 0};
    if (!MeasureText(m_context->hdc, &heading, spaces, &indent))
        m_ok = false;
    WCHAR comment[kCoverCommentChars + 1] = {};
    // Copied into a buffer with one spare zeroed slot, so the comment is terminated even when it
    // fills its field.
    std::memcpy(comment, m_context->pCover->Comment, kCoverCommentChars * sizeof(WCHAR));
    std::size_t start = 0;
    bool last = false;
    while (!last) {
        WCHAR line[kCoverCommentChars + 1];
        // Each call returns where the next line starts. The loop stops after the line marked last,
        // so at least one line is always drawn.
        start = NextCoverCommentLine(comment, start, line, &last);
        y += Text(kCoverFontText, kLinePoints, Inner().left + indent.cx, y, line).cy;
    }
    y += Length(kFiveMillimetres);
}

void CoverSheet::Sender()
{
    static constexpr UINT kSenderFlags[] = {kCoverSenderName,     kCoverSenderCompany1, kCoverSenderCompany2,
                                            kCoverSenderTelnum,   kCoverSenderFaxnum,   kCoverSenderEmail};
    // With no sender flag on, there is no label and no rule, and y does not move.
    if (std::none_of(std::begin(kSenderFlags), std::end(kSenderFlags),
                     [this](UINT flag) { return On(m_context, flag); }))
        return;
    struct SenderLine { UINT kind; UINT flag; };
    static constexpr SenderLine kOwnOrder[] = {
        {kFieldSenderCompany1, kCoverSenderCompany1}, {kFieldSenderCompany2, kCoverSenderCompany2},
        {kFieldSenderName, kCoverSenderName},         {kFieldSenderTelnum, kCoverSenderTelnum},
        {kFieldSenderFaxnum, kCoverSenderFaxnum},     {kFieldSenderEmail, kCoverSenderEmail},
    };
    static constexpr SenderLine kNameFirst[] = {
        {kFieldSenderName, kCoverSenderName},         {kFieldSenderCompany2, kCoverSenderCompany2},
        {kFieldSenderCompany1, kCoverSenderCompany1}, {kFieldSenderTelnum, kCoverSenderTelnum},
        {kFieldSenderFaxnum, kCoverSenderFaxnum},     {kFieldSenderEmail, kCoverSenderEmail},
    };
    const SenderLine (&lines)[6] = m_context->style <= 2 ? kOwnOrder : kNameFirst;
    const SIZE label = Text(kCoverFontHeading, kBlockPoints, Inner().left, y, Label(kCoverLabelFrom));
    // Only style index 2 aligns the sender lines to the inner right edge; the others start them
    // after the label.
    const bool rightAligned = m_context->style == 2;
    LONG lineTop = y;
    for (const SenderLine& line : lines) {
        if (!On(m_context, line.flag))
            continue;
        const SIZE size = rightAligned ? Field(kCoverFontSender, kBlockPoints, Inner().right, lineTop, nullptr,
                                               line.kind, TA_RIGHT | TA_TOP)
                                       : Field(kCoverFontSender, kBlockPoints, Inner().left + label.cx, lineTop,
                                               nullptr, line.kind);
        // Lines stack downward. A flagged but empty field has height 0 and takes no room.
        lineTop += size.cy;
    }
    const LONG bottom = std::max(y + label.cy, lineTop);
    Rule(bottom);
    y = bottom + Length(kFiveMillimetres);
}

// The logo's scale in percent: its own zoom with the page's when asked, else the page's, times the job's
// resolution against the 200 dots per inch a logo is made for.
LONG LogoScale(const COVER_CONTEXT* pContext, LONG jobResolution)
{
    // The page width at 200 dots per inch and at the job's resolution; their rounded ratio in
    // percent is the factor. A page 21,000 wide gives 1,654 and, at 400 dpi, 3,307, so (330,700 +
    // 827) / 1,654 = 200.
    const LONG at200 = HundredthsToPixels(200, pContext->pageWidth);
    if (at200 <= 0)
        return 0;
    const LONG atJob = HundredthsToPixels(jobResolution, pContext->pageWidth);
    const int64_t factor = (int64_t{atJob} * 100 + at200 / 2) / at200;
    // With kCoverZoom on, the logo's zoom is taken as a percent of the page's: 50 on a page zoom
    // of 96 gives 48, and with the factor above 48 × 200 / 100 = 96.
    const int64_t zoom = On(pContext, kCoverZoom) ? int64_t{pContext->logoZoom} * pContext->zoom / 100
                                                  : pContext->zoom;
    return ClampToLong(zoom * factor / 100);
}

void DrawLogo(const COVER_CONTEXT* pContext, LONG jobResolution)
{
    if (!On(pContext, kCoverImage))
        return;
    WCHAR path[MAX_PATH + 1] = {};
    // At most MAX_PATH characters are copied, and the extra zeroed slot terminates the path.
    std::memcpy(path, pContext->pCover->Filename, MAX_PATH * sizeof(WCHAR));
    if (path[0] == u'\0')
        return;
    // The place uses the context's effective resolution, set by DrawFaxCoverSheet before this
    // call; the scale uses the job's resolution passed in.
    const LONG x = pContext->xOrigin + HundredthsToPixels(pContext->resolution, pContext->xLogo);
    const LONG y = pContext->yOrigin + HundredthsToPixels(pContext->resolution, pContext->yLogo);
    // A logo that cannot be read or is malformed is left out; the cover is still printed.
    DrawLogoFile(pContext->hdc, path, x, y, LogoScale(pContext, jobResolution));
}

// Keeps the device context's state, its clip region included, for the length of a scope and puts it back.
class DcStateKeeper {
public:
    // SaveDC gives 0 when it fails, and then the destructor restores nothing.
    explicit DcStateKeeper(HDC hdc) : m_hdc(hdc), m_saved(SaveDC(hdc)) {}
    ~DcStateKeeper()
    {
        if (m_saved != 0)
            RestoreDC(m_hdc, m_saved);
    }
    DcStateKeeper(const DcStateKeeper&) = delete;
    DcStateKeeper& operator=(const DcStateKeeper&) = delete;

private:
    HDC m_hdc;
    int m_saved;
};

} // namespace

std::size_t NextCoverCommentLine(const WCHAR* comment, std::size_t start, WCHAR (&line)[kCoverCommentChars + 1],
                                 bool* pLast)
{
    // The length is bounded by kCoverCommentChars even without a terminator. A start past it
    // yields an empty last line.
    const std::size_t length = BoundedTextLength(comment, kCoverCommentChars);
    std::size_t stop = std::min(start, length);
    const std::size_t first = stop;
    while (stop < length && comment[stop] != u'\n')
        ++stop;
    *pLast = stop >= length;
    std::size_t lineEnd = stop;
    // For "ab\r\ncd", the first call stops at the LF (index 3), drops the CR, gives "ab" and
    // returns 4. The second call reaches the end, gives "cd" and marks it last.
    if (!*pLast && lineEnd > first && comment[lineEnd - 1] == u'\r')
        --lineEnd;   // only the CR of a CR LF: a CR elsewhere stays text
    std::memset(line, 0, sizeof line);
    std::size_t cch = 0;
    for (std::size_t i = first; i < lineEnd; ++i)
        line[cch++] = comment[i] == u'\t' ? u' ' : comment[i];
    // An empty line becomes one space, so it still has a text height to move the pen by.
    if (cch == 0)
        line[0] = u' ';
    // One past the LF. After a final LF, the next call starts at the end and gives a last line of
    // one space.
    return stop + 1;
}

LONG CoverFontHeight(LONG resolution, LONG points)
{
    // Points to pixels, rounded: 12 points at 200 dots per inch gives (240,000 + 3,600) / 7,200 =
    // 33.
    return ClampToLong((int64_t{resolution} * points * 100 + 3600) / 7200);
}

BOOL DrawCoverTextLine(HDC hdc, const LOGFONTW* pFont, LONG x, LONG y, LPCWSTR text, const RECT* pClip,
                       SIZE* pSize, UINT align)
{
    *pSize = {0, 0};
    const HFONT font = CreateFontIndirectW(pFont);
    if (font == nullptr)
        return FALSE;
    const HGDIOBJ oldFont = SelectObject(hdc, font);
    // Each setting is put back in reverse order after the draw, so the caller's font, colours and
    // alignment are unchanged.
    const COLORREF oldBack = SetBkColor(hdc, RGB(0xFF, 0xFF, 0xFF));
    const COLORREF oldText = SetTextColor(hdc, kBlack);
    const UINT oldAlign = SetTextAlign(hdc, align);
    const int cch = static_cast<int>(BoundedTextLength(text, kFieldChars + 1));
    // ExtTextOutW's result is not checked: once the font exists, this function returns TRUE.
    ExtTextOutW(hdc, x, y, ETO_CLIPPED, pClip, text, static_cast<UINT>(cch), nullptr);
    // An empty text keeps a 0 by 0 size without a measuring call.
    if (cch > 0)
        GetTextExtentPoint32W(hdc, text, cch, pSize);
    SetTextAlign(hdc, oldAlign);
    SetTextColor(hdc, oldText);
    SetBkColor(hdc, oldBack);
    SelectObject(hdc, oldFont);
    DeleteObject(font);
    return TRUE;
}

BOOL DrawCoverField(const COVER_CONTEXT* pContext, const LOGFONTW* pFont, LONG x, LONG y,
                    const FAX_DESTINATION* pDestination, UINT kind, SIZE* pSize, UINT align)
{
    *pSize = {0, 0};
    WCHAR text[kFieldChars + 1];
    // An empty field is not a failure: TRUE with a zero size, so the sheet stays ok.
    if (!CoverFieldText(pContext, pDestination, kind, text))
        return TRUE;
    return DrawCoverTextLine(pContext->hdc, pFont, x, y, text, &pContext->inner, pSize, align);
}

BOOL MeasureCoverField(const COVER_CONTEXT* pContext, const LOGFONTW* pFont, const FAX_DESTINATION* pDestination,
                       UINT kind, SIZE* pSize)
{
    *pSize = {0, 0};
    WCHAR text[kFieldChars + 1];
    if (!CoverFieldText(pContext, pDestination, kind, text))
        return TRUE;
    return MeasureText(pContext->hdc, pFont, text, pSize);
}

void FillCoverBar(HDC hdc, LONG left, LONG right, LONG top, LONG height, COLORREF color)
{
    const HBRUSH brush = CreateSolidBrush(color);
    if (brush == nullptr)
        return;
    // At least one pixel high, so a rule that rounds to nothing at a low resolution still shows.
    const RECT bar = {left, top, right, top + std::max<LONG>(height, 1)};
    FillRect(hdc, &bar, brush);
    DeleteObject(brush);
}

void FormatCoverDate(const COVER_CONTEXT* pContext, WCHAR (&text)[64])
{
    SYSTEMTIME today = {};
    GetLocalTime(&today);
    const bool fromStamp = pContext->timed != FALSE;
    const int year = fromStamp ? pContext->stamp.wYear : today.wYear;
    const int month = fromStamp ? pContext->stamp.wMonth : today.wMonth;
    const int day = fromStamp ? pContext->stamp.wDay : today.wDay;
    WCHAR format[64] = {};
    // Style indices 0 to 2 take the date format from the resources; later styles use two-digit
    // fields with slashes. CopyTextCut keeps the format within 64 characters.
    CopyTextCut(format, std::size(format), pContext->style <= 2 ? GetResString(kIdsCoverDate) : u"%02d/%02d/%02d");
    // Style index 3 writes month, day, year; every other style writes year, month, day.
    if (pContext->style == 3)
        wsprintfW(text, format, month, day, year);
    else
        wsprintfW(text, format, year, month, day);
}

BOOL DrawFaxCoverSheet(COVER_CONTEXT* pContext)
{
    const COVER_STYLE_ROW* row = FindCoverStyle(pContext->style);
    if (row == nullptr || pContext->pCover == nullptr)
        return FALSE;
    const LONG jobResolution = pContext->resolution;
    // The context's resolution becomes the effective one: the job's times the page zoom, rounded.
    // For example, 200 at 96 percent gives (19,200 + 50) / 100 = 192. The job's value is kept for
    // the logo. The context holds the new value afterwards, so a context is drawn once.
    pContext->resolution = ClampToLong((int64_t{jobResolution} * pContext->zoom + 50) / 100);
    const LONG r = pContext->resolution;
    // The page less twice each margin, placed at the origin.
    const RECT box = {
        pContext->xOrigin,
        pContext->yOrigin,
        pContext->xOrigin + HundredthsToPixels(r, pContext->pageWidth - 2 * pContext->xMargin),
        pContext->yOrigin + HundredthsToPixels(r, pContext->pageHeight - 2 * pContext->yMargin),
    };
    pContext->inner = {box.left + InchUnitsToPixels(r, kInnerSide), box.top + InchUnitsToPixels(r, kInnerTopBottom),
                       box.right - InchUnitsToPixels(r, kInnerSide),
                       box.bottom - InchUnitsToPixels(r, kInnerTopBottom)};

    // The device context's state, including the clip set below, comes back when the function
    // returns, after the logo too.
    DcStateKeeper kept(pContext->hdc);
    // With A4PFix on, the sheet is not clipped to its box; text is still clipped to the inner
    // rectangle.
    if (!On(pContext, kCoverA4PFix))
        IntersectClipRect(pContext->hdc, box.left, box.top, box.right, box.bottom);

    CoverSheet sheet(pContext, *row);
    sheet.y = pContext->inner.top;
    sheet.DateLine();
    sheet.TitleBar();
    if (On(pContext, kCoverReceiveSetup))
        sheet.Destinations();
    else
        sheet.SingleDestination();
    // Style index 2 and index 3 each have their own block order; every other style takes the
    // default order.
    switch (pContext->style) {
    case 2:
        sheet.PageCount();
        sheet.Subject();
        sheet.Comment();
        sheet.Sender();
        break;
    case 3:
        sheet.Sender();
        sheet.Subject();
        sheet.Comment();
        sheet.PageCount();
        break;
    default:
        sheet.Sender();
        sheet.PageCount();
        sheet.Subject();
        sheet.Comment();
        break;
    }
    // The closing grey bar ends on the inner bottom edge, wherever the blocks above stopped.
    const LONG bar = InchUnitsToPixels(r, kTwoMillimetres);
    FillCoverBar(pContext->hdc, pContext->inner.left, pContext->inner.right, pContext->inner.bottom - bar, bar, kGrey);
    // The logo is drawn last, over the text. Whether it draws does not change the result.
    DrawLogo(pContext, jobResolution);
    return sheet.Ok() ? TRUE : FALSE;
}
