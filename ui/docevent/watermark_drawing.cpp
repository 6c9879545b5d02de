// watermark_drawing.cpp - the watermark of a page: the escapes around it, the placement of its text and the
// device context kept as the application left it.
#include "ui/docevent/watermark_drawing.h"

#include "settings/base/global_memory.h"
#include "settings/base/private_escape_codes.h"
#include "settings/devmode/driver_devmode.h"
#include "ui/docevent/private_escape.h"
#include "ui/docevent/watermark_entry.h"
#include "ui/docevent/watermark_sine.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

static_assert(kEscDevmodeBytes == sizeof(DRIVER_DEVMODE));
// The page-additions escape carries the four devmode bytes from the drawing order on.
constexpr std::size_t kOrderOffset = offsetof(DRIVER_DEVMODE, dmPrivate) + offsetof(PRIVATE_DEVMODE, lpWatermarkOrder);
static_assert(kOrderOffset + kEscPageAdditionsIn <= sizeof(DRIVER_DEVMODE));
constexpr std::size_t kImageAreaOffset =
    offsetof(DRIVER_DEVMODE, dmPrivate) + offsetof(PRIVATE_DEVMODE, printableRectPixels);
constexpr std::size_t kPaperAreaOffset =
    offsetof(DRIVER_DEVMODE, dmPrivate) + offsetof(PRIVATE_DEVMODE, outputPrintableRectPixels);

// The devmode's graphics mode: the graphics module draws a raster page itself and lays the watermark's band
// over it; only in vector mode is the text drawn in its grey.
constexpr BYTE kGraphicsRaster = 1;
constexpr BYTE kGraphicsVector = 2;
constexpr LONG kPortrait = 1;

constexpr LONG kPointsPerInch = 72;
constexpr LONG kTenthMmPerInch = 254;

LONG SaturateShort(int64_t value)
{
    return static_cast<LONG>(std::clamp<int64_t>(value, INT16_MIN, INT16_MAX));
}

// A device offset of tenths of a millimetre at a resolution, held to 16 bits with its sign.
LONG TenthMmToPixels(SHORT resolution, LONG tenths)
{
    return SaturateShort(int64_t{resolution} * tenths / kTenthMmPerInch);
}

// The shift of the text's bottom centre from its middle: half the text height along the turned downward
// direction, sin and cos in units of kSineOne, each step truncated.
int64_t AnchorShift(LONG sine, LONG halfHeight)
{
    return int64_t{sine} * 10000 / kSineOne * halfHeight / 10000;
}

// The application's mapping: mode, origins and extents, put back as they were when the scope ends. The mode
// goes back first, so that extents of a scaling mode are taken again.
class SavedMapping {
public:
    explicit SavedMapping(HDC hdc) : m_hdc(hdc)
    {
        m_mode = GetMapMode(hdc);
        GetWindowOrgEx(hdc, &m_windowOrg);
        GetWindowExtEx(hdc, &m_windowExt);
        GetViewportOrgEx(hdc, &m_viewportOrg);
        GetViewportExtEx(hdc, &m_viewportExt);
    }
    ~SavedMapping()
    {
        if (m_mode != 0)
            SetMapMode(m_hdc, m_mode);
        SetViewportExtEx(m_hdc, m_viewportExt.cx, m_viewportExt.cy, nullptr);
        SetViewportOrgEx(m_hdc, m_viewportOrg.x, m_viewportOrg.y, nullptr);
        SetWindowExtEx(m_hdc, m_windowExt.cx, m_windowExt.cy, nullptr);
        SetWindowOrgEx(m_hdc, m_windowOrg.x, m_windowOrg.y, nullptr);
    }
    SavedMapping(const SavedMapping&) = delete;
    SavedMapping& operator=(const SavedMapping&) = delete;

private:
    HDC m_hdc;
    int m_mode = 0;
    POINT m_windowOrg = {0, 0};
    SIZE m_windowExt = {1, 1};
    POINT m_viewportOrg = {0, 0};
    SIZE m_viewportExt = {1, 1};
};

// The application's clip region, whole: none stays none, a complex region stays complex.
class SavedClip {
public:
    explicit SavedClip(HDC hdc) : m_hdc(hdc), m_region(CreateRectRgn(0, 0, 0, 0))
    {
        m_had = m_region != nullptr ? GetClipRgn(hdc, m_region) : -1;
    }
    ~SavedClip()
    {
        if (m_had >= 0)
            SelectClipRgn(m_hdc, m_had == 1 ? m_region : nullptr);
        if (m_region != nullptr)
            DeleteObject(m_region);
    }
    SavedClip(const SavedClip&) = delete;
    SavedClip& operator=(const SavedClip&) = delete;

    // FALSE when the region could not be kept: the step does not touch the clip then.
    bool kept() const { return m_had >= 0; }

private:
    HDC m_hdc;
    HRGN m_region;
    int m_had = -1;
};

// The text attributes and the font, put back as they were.
class SavedText {
public:
    explicit SavedText(HDC hdc) : m_hdc(hdc)
    {
        m_bkMode = GetBkMode(hdc);
        m_align = GetTextAlign(hdc);
        m_bkColor = GetBkColor(hdc);
        m_textColor = GetTextColor(hdc);
    }
    ~SavedText()
    {
        if (m_bkMode != 0)
            SetBkMode(m_hdc, m_bkMode);
        if (m_align != GDI_ERROR)
            SetTextAlign(m_hdc, m_align);
        if (m_bkColor != CLR_INVALID)
            SetBkColor(m_hdc, m_bkColor);
        if (m_textColor != CLR_INVALID)
            SetTextColor(m_hdc, m_textColor);
        if (m_oldFont != nullptr)
            SelectObject(m_hdc, m_oldFont);
        if (m_font != nullptr)
            DeleteObject(m_font);
    }
    SavedText(const SavedText&) = delete;
    SavedText& operator=(const SavedText&) = delete;

    bool SelectFont(const LOGFONTW& lf)
    {
        m_font = CreateFontIndirectW(&lf);
        if (m_font == nullptr)
            return false;
        m_oldFont = SelectObject(m_hdc, m_font);
        return m_oldFont != nullptr;
    }

private:
    HDC m_hdc;
    int m_bkMode = 0;
    UINT m_align = GDI_ERROR;
    COLORREF m_bkColor = CLR_INVALID;
    COLORREF m_textColor = CLR_INVALID;
    HFONT m_font = nullptr;
    HGDIOBJ m_oldFont = nullptr;
};

// The logical font of the watermark: its style, its size at the page's resolution, its turn and its face,
// with the character set and family the face is installed with on the screen.
LOGFONTW WatermarkFont(const WATERMARK_COPY& watermark, SHORT resolutionY)
{
    LOGFONTW lf = {};
    const DWORD style = watermark.Style;
    lf.lfWeight = style == kWatermarkBold || style == kWatermarkBoldItalic ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = style == kWatermarkItalic || style == kWatermarkBoldItalic ? TRUE : FALSE;
    lf.lfHeight = WatermarkFontHeight(resolutionY, watermark.Size);
    lf.lfEscapement = watermark.Angle;
    // The face reaches the font cut to its field, as GDI takes it.
    std::memcpy(lf.lfFaceName, watermark.Face, (LF_FACESIZE - 1) * sizeof(WCHAR));
    lf.lfFaceName[LF_FACESIZE - 1] = u'\0';
    if (lf.lfFaceName[0] != u'\0') {
        if (const HDC screen = GetDC(nullptr); screen != nullptr) {
            EnumFontFamiliesW(screen, lf.lfFaceName, CopyLogfontCharsetProc, reinterpret_cast<LPARAM>(&lf));
            ReleaseDC(nullptr, screen);
        }
    }
    return lf;
}

LONG TextLength(const WATERMARK_COPY& watermark)
{
    LONG length = 0;
    while (length < static_cast<LONG>(kWatermarkTextChars) && watermark.Text[length] != u'\0')
        ++length;
    return length;
}

// Steps 8 to 17 of the drawing: the text drawn with the mapping, clip and text attributes of the application's
// device context put back afterwards, however the drawing ends.
void DrawWatermarkText(HDC hdc, const DRIVER_DEVMODE& dm, const WATERMARK_COPY& watermark, const WATERMARK_PAGE& page,
                       const RECT* prcPage, COLORREF color)
{
    const SIZE size = WatermarkPageSize(page);
    const SavedMapping mapping(hdc);
    SetWindowOrgEx(hdc, 0, 0, nullptr);
    SetWindowExtEx(hdc, 1, 1, nullptr);
    SetViewportOrgEx(hdc, 0, 0, nullptr);
    SetViewportExtEx(hdc, 1, 1, nullptr);
    SetMapMode(hdc, MM_TEXT);
    const SavedClip clip(hdc);
    if (!clip.kept())
        return;
    // The watermark belongs to the page, not to what the application clipped its own drawing to.
    if (const HRGN pageRegion = CreateRectRgn(0, 0, size.cx, size.cy); pageRegion != nullptr) {
        SelectClipRgn(hdc, pageRegion);
        DeleteObject(pageRegion);
    }

    SavedText text(hdc);
    if (!text.SelectFont(WatermarkFont(watermark, page.sResolutionY)))
        return;
    const RECT rcClip = prcPage != nullptr ? *prcPage : RECT{0, 0, size.cx, size.cy};
    SetTextColor(hdc, color);
    SetBkColor(hdc, RGB(255, 255, 255));
    SetTextAlign(hdc, TA_CENTER | TA_BOTTOM);
    SetBkMode(hdc, TRANSPARENT);

    const LONG length = TextLength(watermark);
    SIZE extent = {0, 0};
    GetTextExtentPointW(hdc, watermark.Text, length, &extent);
    const POINT at = PlaceWatermarkText(page, watermark.Angle, watermark.CenterX, watermark.CenterY, extent.cy);
    ExtTextOutW(hdc, at.x, at.y, ETO_CLIPPED, &rcClip, watermark.Text, static_cast<UINT>(length), nullptr);
    // A raster page is laid down in bands: an overwriting watermark clears its band and is drawn again in black
    // over what was there.
    if (dm.dmPrivate.lpGraphicsMode == kGraphicsRaster && dm.dmPrivate.lpWatermarkOrder == kWatermarkOverwrite) {
        SendPrivateEscape(hdc, ESC_CLEAR_BAND, 0, nullptr, 0, nullptr);
        SetTextColor(hdc, RGB(0, 0, 0));
        ExtTextOutW(hdc, at.x, at.y, ETO_CLIPPED, &rcClip, watermark.Text, static_cast<UINT>(length), nullptr);
    }
}

} // namespace

SIZE WatermarkPageSize(const WATERMARK_PAGE& page)
{
    const LONG width = SaturateShort(int64_t{page.rcImageArea.right} - page.rcImageArea.left);
    const LONG height = SaturateShort(int64_t{page.rcImageArea.bottom} - page.rcImageArea.top);
    return page.lOrientation == 2 ? SIZE{height, width} : SIZE{width, height};
}

POINT PlaceWatermarkText(const WATERMARK_PAGE& page, LONG angle, LONG centerX, LONG centerY, LONG textHeight)
{
    const SIZE size = WatermarkPageSize(page);
    const LONG halfHeight = textHeight / 2;
    const int64_t dx = AnchorShift(SinTenthDegree(angle), halfHeight);
    const int64_t dy = AnchorShift(CosTenthDegree(angle), halfHeight);
    const LONG ox = TenthMmToPixels(page.sResolutionX, centerX);
    const LONG oy = TenthMmToPixels(page.sResolutionY, centerY);
    const int64_t x = size.cx / 2 + dx + ox;
    const int64_t y = size.cy / 2 + dy + oy;

    // The output paper turns with the page.
    const int64_t paperWidth = int64_t{page.rcPaperArea.right} - page.rcPaperArea.left;
    const int64_t paperHeight = int64_t{page.rcPaperArea.bottom} - page.rcPaperArea.top;
    int64_t limitX = page.lOrientation == kPortrait ? paperWidth : paperHeight;
    int64_t limitY = page.lOrientation == kPortrait ? paperHeight : paperWidth;
    // A zoomed page is drawn at its own size and scaled onto the paper: the paper, in the page's pixels.
    if (page.bZoomCheck != 0 && page.sZoom > 0) {
        limitX = limitX * 100 / page.sZoom;
        limitY = limitY * 100 / page.sZoom;
    }
    limitX = std::clamp<int64_t>(limitX, 0, INT16_MAX);
    limitY = std::clamp<int64_t>(limitY, 0, INT16_MAX);
    return {static_cast<LONG>(std::clamp<int64_t>(x, 0, limitX)), static_cast<LONG>(std::clamp<int64_t>(y, 0, limitY))};
}

LONG WatermarkFontHeight(SHORT resolutionY, DWORD size)
{
    return -SaturateShort(int64_t{resolutionY} * size / kPointsPerInch);
}

int CALLBACK CopyLogfontCharsetProc(const LOGFONTW* plf, const TEXTMETRICW*, DWORD, LPARAM lParam)
{
    auto* pTarget = reinterpret_cast<LOGFONTW*>(lParam);
    if (plf != nullptr && pTarget != nullptr) {
        pTarget->lfCharSet = plf->lfCharSet;
        pTarget->lfPitchAndFamily = plf->lfPitchAndFamily;
    }
    return 1;
}

void DrawWatermarkOnPage(HANDLE, HDC hdc, const RECT* prcPage)
{
    LockedBlock block(sizeof(DRIVER_DEVMODE));
    if (!block || !SendPrivateEscape(hdc, ESC_GET_DEVMODE, 0, nullptr, kEscDevmodeBytes, block.get()))
        return;
    DRIVER_DEVMODE dm;
    std::memcpy(&dm, block.get(), sizeof dm);
    const PRIVATE_DEVMODE& priv = dm.dmPrivate;
    if (priv.WatermarkIndex == 0 || priv.Watermark_Use == 0)
        return;

    WATERMARK_PAGE page = {};
    page.lOrientation = static_cast<LONG>(ExtEscape(hdc, static_cast<int>(ESC_GET_ORIENTATION), 0, nullptr, 0,
                                                    nullptr));
    const int pages = ExtEscape(hdc, static_cast<int>(ESC_GET_PAGE_COUNT), 0, nullptr, 0, nullptr);
    if (priv.FirstPageOnly != 0 && pages != 1)
        return;
    // The rectangles sit at odd offsets of the packed devmode: copied out as bytes.
    std::memcpy(&page.rcImageArea, reinterpret_cast<const BYTE*>(&dm) + kImageAreaOffset, sizeof page.rcImageArea);
    std::memcpy(&page.rcPaperArea, reinterpret_cast<const BYTE*>(&dm) + kPaperAreaOffset, sizeof page.rcPaperArea);
    page.sResolutionX = priv.dmPublicCopy.dmPrintQuality;
    page.sResolutionY = priv.dmPublicCopy.dmYResolution;
    page.bZoomCheck = priv.ZoomCheck;
    page.sZoom = priv.Zoom;

    WATERMARK_COPY watermark = {};
    if (!GetWatermarkEntry(&priv, &watermark) || watermark.Size == 0)
        return;

    // Only vector pages carry the text in its grey; on a raster page the graphics module is told the grey and
    // the text is drawn black into the band.
    BYTE grey = watermark.Density;
    if (priv.lpGraphicsMode != kGraphicsVector) {
        if (!SendPrivateEscape(hdc, ESC_PROBE, 1, &watermark.Density, 0, nullptr))
            return;
        grey = 0;
    }
    const bool layer = priv.lpGraphicsMode == kGraphicsVector;
    if (layer) {
        // The four devmode bytes from the drawing order on; the graphics module reads the first, the order.
        BYTE order[kEscPageAdditionsIn];
        std::memcpy(order, reinterpret_cast<const BYTE*>(&dm) + kOrderOffset, sizeof order);
        if (!SendPrivateEscape(hdc, ESC_BEGIN_PAGE_ADDITIONS, sizeof order, order, 0, nullptr))
            return;
    } else if (priv.lpWatermarkOrder == kWatermarkTransparent &&
               !SendPrivateEscape(hdc, ESC_CLEAR_BAND, 0, nullptr, 0, nullptr)) {
        return;
    }
    DrawWatermarkText(hdc, dm, watermark, page, prcPage, RGB(grey, grey, grey));
    if (layer)
        SendPrivateEscape(hdc, ESC_END_PAGE_ADDITIONS, 0, nullptr, 0, nullptr);
}
