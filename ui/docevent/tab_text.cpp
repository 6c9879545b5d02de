// tab_text.cpp - the font, alignment and place of a tab text, and its drawing on the printer device context.
#include "ui/docevent/tab_text.h"

#include <cmath>
#include <cstring>
#include <iterator>

namespace {

constexpr int kTabTextAlong = 2;
constexpr int kFirstPosition = 1;
constexpr int kLastPosition = 3;
constexpr LONG kFrontEscapement = 900;
constexpr LONG kTurnedAround = 1800;
constexpr LONG kBoldWeight = 700;
constexpr WCHAR kVerticalMark = u'@';

struct FACE_SEARCH {
    const WCHAR* face;
    BYTE charSet;
};

// The character set of the TrueType family whose name equals the face; the search stops at the first.
int CALLBACK FindFaceCharSet(const LOGFONTW* pLogFont, const TEXTMETRICW*, DWORD fontType, LPARAM lParam)
{
    auto* pSearch = reinterpret_cast<FACE_SEARCH*>(lParam);
    if ((fontType & TRUETYPE_FONTTYPE) == 0 || lstrcmpW(pLogFont->lfFaceName, pSearch->face) != 0)
        return 1;
    pSearch->charSet = pLogFont->lfCharSet;
    return 0;
}

BYTE FaceCharSet(HDC hdc, const WCHAR* face)
{
    FACE_SEARCH search = {face, DEFAULT_CHARSET};
    EnumFontFamiliesW(hdc, nullptr, FindFaceCharSet, reinterpret_cast<LPARAM>(&search));
    return search.charSet;
}

// The face into lfFaceName: a Japanese face takes the vertical-writing form for vertical writing and its upright
// form otherwise; a name that would not fit with the mark keeps its own form.
void SetFaceName(LOGFONTW& lf, const WCHAR* face, bool vertical)
{
    const WCHAR* name = face;
    WCHAR marked[LF_FACESIZE] = {};
    if (lf.lfCharSet == SHIFTJIS_CHARSET) {
        if (!vertical && name[0] == kVerticalMark) {
            ++name;
        } else if (vertical && name[0] != kVerticalMark && lstrlenW(name) + 1 < LF_FACESIZE) {
            marked[0] = kVerticalMark;
            lstrcpynW(marked + 1, name, LF_FACESIZE - 1);
            name = marked;
        }
    }
    lstrcpynW(lf.lfFaceName, name, LF_FACESIZE);
}

UINT TextAlignment(int direction, int position)
{
    const bool across = direction == kTabTextAcross;
    if (position == kFirstPosition)
        return TA_TOP | (across ? TA_RIGHT : TA_LEFT);
    if (position == kLastPosition)
        return TA_TOP | (across ? TA_LEFT : TA_RIGHT);
    return TA_TOP | TA_CENTER;
}

// Puts back what DrawTextInBox changed on the device context, on every way out.
class SavedTextState {
public:
    explicit SavedTextState(HDC hdc)
        : m_hdc(hdc), m_mapMode(GetMapMode(hdc)), m_align(GetTextAlign(hdc)), m_color(GetTextColor(hdc)),
          m_bkMode(GetBkMode(hdc)), m_brush(SelectObject(hdc, GetStockObject(BLACK_BRUSH)))
    {
    }
    ~SavedTextState()
    {
        if (m_brush != nullptr)
            SelectObject(m_hdc, m_brush);
        SetBkMode(m_hdc, m_bkMode);
        SetTextColor(m_hdc, m_color);
        SetTextAlign(m_hdc, m_align);
        SetMapMode(m_hdc, m_mapMode);
    }
    SavedTextState(const SavedTextState&) = delete;
    SavedTextState& operator=(const SavedTextState&) = delete;

private:
    HDC m_hdc;
    int m_mapMode;
    UINT m_align;
    COLORREF m_color;
    int m_bkMode;
    HGDIOBJ m_brush;
};

// A length on the index sheet (tenths of a millimetre) in device pixels at the resolution.
LONG SheetToPixels(LONG tenths, LONG dpi)
{
    return static_cast<LONG>(std::lround(static_cast<double>(tenths) * dpi / 254));
}

BOOL SendClipToPath(HDC hdc, WORD mode)
{
    return ExtEscape(hdc, CLIP_TO_PATH, sizeof mode, reinterpret_cast<LPCSTR>(&mode), 0, nullptr) > 0;
}

} // namespace

TAB_TEXT_FONT PlanTabTextFont(HDC hdc, int side, const WCHAR* face, int points, int style, int direction,
                              int position)
{
    TAB_TEXT_FONT plan = {};
    plan.align = TextAlignment(direction, position);
    LOGFONTW& lf = plan.font;
    const WCHAR* name = face != nullptr ? face : u"";
    lf.lfCharSet = FaceCharSet(hdc, name);
    SetFaceName(lf, name, direction == kTabTextVertical);
    lf.lfHeight = -((GetDeviceCaps(hdc, LOGPIXELSY) * points + 36) / 72);
    const bool along = direction == kTabTextAlong || direction == kTabTextVertical;
    lf.lfEscapement = (side == 1 ? kFrontEscapement : 0) + (along ? kTurnedAround : 0);
    lf.lfOrientation = lf.lfEscapement;
    lf.lfWeight = style == kTabTextBold || style == kTabTextBoldItalic ? kBoldWeight : 0;
    lf.lfItalic = style == kTabTextItalic || style == kTabTextBoldItalic ? 1 : 0;
    return plan;
}

POINT PlaceTabText(int side, int direction, LONG textHeight)
{
    if (direction != kTabTextAcross)
        return {kTabTextOrigin, kTabTextOrigin};
    if (side == 1)
        return {kTabTextOrigin - textHeight / 4, kTabTextOrigin};
    return {kTabTextOrigin, kTabTextOrigin - textHeight / 4};
}

BOOL DrawTextInBox(HDC hdc, int side, const WCHAR* face, int points, int style, int direction, int position,
                   const WCHAR* text)
{
    SavedTextState saved(hdc);
    SetMapMode(hdc, MM_TEXT);
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, RGB(0, 0, 0));
    const TAB_TEXT_FONT plan = PlanTabTextFont(hdc, side, face, points, style, direction, position);
    SetTextAlign(hdc, plan.align);
    const HFONT font = CreateFontIndirectW(&plan.font);
    const HGDIOBJ oldFont = font != nullptr ? SelectObject(hdc, font) : nullptr;
    const WCHAR* drawn = text != nullptr ? text : u"";
    const int length = lstrlenW(drawn);
    SIZE extent = {};
    GetTextExtentPoint32W(hdc, drawn, length, &extent);
    const POINT at = PlaceTabText(side, direction, extent.cy);
    TextOutW(hdc, at.x, at.y, drawn, length);
    if (oldFont != nullptr)
        SelectObject(hdc, oldFont);
    if (font != nullptr)
        DeleteObject(font);
    return TRUE;
}

RECT TabTextClipRect(HDC hdc, const TAB_TEXT_PLACE& place)
{
    const LONG dpi = GetDeviceCaps(hdc, LOGPIXELSY);
    const auto x = [&](LONG tenths) { return kTabTextOrigin + SheetToPixels(tenths - place.place.x, dpi); };
    const auto y = [&](LONG tenths) { return kTabTextOrigin + SheetToPixels(tenths - place.place.y, dpi); };
    return {x(place.tab.left), y(place.tab.top), x(place.tab.right), y(place.tab.bottom)};
}

TabTextClip BeginTabTextClip(HDC hdc, const RECT& rc)
{
    // GDI hands the driver no path that misses the page, and the clip would then be whatever path the printer
    // held before.
    const RECT page = {0, 0, GetDeviceCaps(hdc, HORZRES), GetDeviceCaps(hdc, VERTRES)};
    RECT onPage = {};
    if (!IntersectRect(&onPage, &rc, &page))
        return TabTextClip::Outside;
    if (!SendClipToPath(hdc, CLIP_SAVE))
        return TabTextClip::Refused;
    ExtEscape(hdc, BEGIN_PATH, 0, nullptr, 0, nullptr);
    const int saved = SaveDC(hdc);
    SetMapMode(hdc, MM_TEXT);
    // The outline is only the clip's path: stroked through a mix that keeps the page as it is, it leaves no ink
    // even where the printer strokes it.
    SetROP2(hdc, R2_NOP);
    SelectObject(hdc, GetStockObject(NULL_BRUSH));
    SelectObject(hdc, GetStockObject(BLACK_PEN));
    const POINT corners[] = {{rc.left, rc.top}, {rc.right, rc.top}, {rc.right, rc.bottom}, {rc.left, rc.bottom}};
    Polygon(hdc, corners, static_cast<int>(std::size(corners)));
    RestoreDC(hdc, saved);
    ExtEscape(hdc, END_PATH, 0, nullptr, 0, nullptr);
    SendClipToPath(hdc, CLIP_INCLUSIVE);
    return TabTextClip::Set;
}

void EndTabTextClip(HDC hdc)
{
    SendClipToPath(hdc, CLIP_RESTORE);
}
