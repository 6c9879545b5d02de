// painting.cpp - the device contexts of windows (GetDC, BeginPaint), invalidation, and the window manager's
// drawing helpers (DrawTextW, DrawEdge, DrawFocusRect, FrameRect, DrawIcon). Every window of a top-level window
// draws onto that window's one picture, a 24-bit bitmap of its size, through an ordinary memory DC whose
// device origin and visible part are the window's; the screen DC (GetDC(NULL)) draws on the desktop's picture.
#include "user/painting.h"
#include "common/world_state.h"
#include "gdi/bitmaps.h"
#include "gdi/fonts.h"
#include "gdi/memory_dc.h"
#include "gdi/selection.h"
#include "gdi/stock_objects.h"
#include "common/text_util.h"
#include "host/ui.h"

#include <algorithm>
#include <climits>
#include <map>
#include <vector>

namespace platform {
namespace {

struct WindowSurface {
    HBITMAP handle = nullptr;
    std::shared_ptr<GdiBitmap> bitmap;
};

// The window each window DC was handed out for.
std::map<HDC, HWND>& WindowDcs()
{
    static auto* dcs = new std::map<HDC, HWND>;
    return *dcs;
}

HFONT g_dialogFont = nullptr;

// The texts windows drew cut, for the host; the oldest go past this many.
constexpr size_t kMaxCutTexts = 4096;

std::vector<host::CutText>& CutTexts()
{
    static auto* texts = new std::vector<host::CutText>;
    return *texts;
}

const bool kForgetsDcsWithTheWorld = (OnWorldReset([] {
                                          WindowDcs().clear();
                                          CutTexts().clear();
                                          g_dialogFont = nullptr;
                                      }),
                                      true);

// While set, the text drawn is the highlight of an etched text, a pixel off the text itself: the text is noted
// (or not) by its own drawing.
bool g_etchHighlight = false;

// Notes a text a window's DC drew whose lines (the needed box) do not lie within what could show of them.
void NoteIfCut(HDC hdc, std::u16string_view text, const RECT& needed, const RECT& drawnIn, bool clipped)
{
    if (g_etchHighlight)
        return;
    const auto found = WindowDcs().find(hdc);
    if (found == WindowDcs().end() || found->second == nullptr || needed.left >= needed.right)
        return;
    RECT shown = {};
    if (GetClipBox(hdc, &shown) == ERROR)
        return;
    if (clipped)
        IntersectRect(&shown, &shown, &drawnIn);
    if (needed.left >= shown.left && needed.top >= shown.top && needed.right <= shown.right &&
        needed.bottom <= shown.bottom)
        return;
    auto& texts = CutTexts();
    if (texts.size() >= kMaxCutTexts)
        texts.erase(texts.begin());
    texts.push_back({found->second, std::u16string(text), needed, drawnIn, shown});
}

// While above 0, the texts drawn are a control's own lines, noted (or not) by the control as a whole.
int g_ownLines = 0;

// A text TextOutW or ExtTextOutW drew on a window: cut when it runs past its clip rectangle or out of the window.
void NoteTextDrawn(HDC hdc, std::u16string_view text, const RECT& box, const RECT* clip)
{
    if (g_ownLines == 0)
        NoteIfCut(hdc, text, box, clip != nullptr ? *clip : box, clip != nullptr);
}

const bool kListensToTexts = (ListenToTextDrawn(NoteTextDrawn), true);

// The top-level window's picture, made or remade at the window's size.
WindowSurface* SurfaceOf(WindowRecord& top)
{
    const LONG width = std::max(top.rect.right - top.rect.left, 1L);
    const LONG height = std::max(top.rect.bottom - top.rect.top, 1L);
    auto* surface = static_cast<WindowSurface*>(top.surface.get());
    if (surface != nullptr && surface->bitmap->width == width && surface->bitmap->height == height)
        return surface;
    ReleaseWindowSurface(top);
    auto bitmap = MakeDdb(width, height, 24, {});
    if (bitmap == nullptr)
        return nullptr;
    bitmap->stock = true;   // no application's DeleteObject takes it away
    auto made = std::make_shared<WindowSurface>();
    made->bitmap = bitmap;
    made->handle = reinterpret_cast<HBITMAP>(AddGdiObject(bitmap));
    top.surface = made;
    return made.get();
}

// A DC on the window's part of its top-level window's picture: its client area, or the whole window.
HDC MakeWindowDc(HWND hwnd, bool clientArea)
{
    const HWND topHandle = hwnd == nullptr ? DesktopWindow() : TopLevelOf(hwnd);
    const auto top = FindWindowRecord(topHandle);
    const auto window = FindWindowRecord(hwnd == nullptr ? topHandle : hwnd);
    if (top == nullptr || window == nullptr)
        return nullptr;
    WindowSurface* surface = SurfaceOf(*top);
    if (surface == nullptr)
        return nullptr;
    const POINT topOrigin = WindowOriginOnScreen(topHandle);
    const POINT origin = clientArea ? ClientOriginOnScreen(window->hwnd) : WindowOriginOnScreen(window->hwnd);
    const LONG x = origin.x - topOrigin.x;
    const LONG y = origin.y - topOrigin.y;
    const SIZE size = clientArea ? ClientSizeOf(*window)
                                 : SIZE{window->rect.right - window->rect.left, window->rect.bottom - window->rect.top};
    auto dc = std::make_shared<MemoryDc>();
    InitialiseAttributes(dc->attrs);
    dc->attrs.bitmap = {surface->handle, surface->bitmap};
    dc->attrs.dcOrigin = {x, y};
    // Drawing stays within the window and within each parent's client area on the way up.
    RECTL clip = {x, y, x + size.cx, y + size.cy};
    for (auto up = window; up != nullptr && up->IsChild();) {
        up = FindWindowRecord(up->parent);
        if (up == nullptr)
            break;
        const POINT parentOrigin = ClientOriginOnScreen(up->hwnd);
        const SIZE parentSize = ClientSizeOf(*up);
        const LONG px = parentOrigin.x - topOrigin.x;
        const LONG py = parentOrigin.y - topOrigin.y;
        clip = {std::max(clip.left, px), std::max(clip.top, py), std::min(clip.right, px + parentSize.cx),
                std::min(clip.bottom, py + parentSize.cy)};
    }
    clip = {std::max(clip.left, 0L), std::max(clip.top, 0L), std::min(clip.right, surface->bitmap->width),
            std::min(clip.bottom, surface->bitmap->height)};
    if (clip.right < clip.left)
        clip.right = clip.left;
    if (clip.bottom < clip.top)
        clip.bottom = clip.top;
    dc->attrs.visible = std::vector<RECTL>{clip};
    dc->attrs.draw.clip = dc->attrs.visible;
    if (hwnd != nullptr)
        dc->attrs.font = {ControlFont(*window), FindGdiObject(ControlFont(*window))};
    const HDC hdc = AddDc(std::move(dc));
    WindowDcs()[hdc] = hwnd;
    return hdc;
}

void MarkTreeInvalid(HWND hwnd)
{
    for (const HWND member : WindowTree(hwnd))
        if (const auto window = FindWindowRecord(member))
            window->invalid = true;
}

// The frame and caption of a top-level window, which the stand-in draws itself.
void PaintFrame(WindowRecord& top)
{
    const HDC hdc = MakeWindowDc(top.hwnd, /*clientArea=*/false);
    if (hdc == nullptr)
        return;
    RECT rect = {0, 0, top.rect.right - top.rect.left, top.rect.bottom - top.rect.top};
    FillRect(hdc, &rect, GetSysColorBrush(COLOR_BTNFACE));
    const RECT insets = FrameInsetsOf(top);
    if (insets.left >= 3)
        DrawEdge(hdc, &rect, EDGE_RAISED, BF_RECT);
    else if (insets.left == 1)
        FrameRect(hdc, &rect, GetSysColorBrush(COLOR_WINDOWFRAME));
    if ((top.style & WS_CAPTION) == WS_CAPTION) {
        RECT caption = {3, 3, rect.right - 3, 21};
        FillRect(hdc, &caption, GetSysColorBrush(COLOR_ACTIVECAPTION));
        SetTextColor(hdc, GetSysColor(COLOR_CAPTIONTEXT));
        SetBkMode(hdc, TRANSPARENT);
        caption.left += 4;
        DrawTextW(hdc, top.text.c_str(), -1, &caption, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }
    ReleaseDC(top.hwnd, hdc);
}

// Splits a text into its lines for DrawTextW: at line breaks, and at spaces where a line would pass the width.
std::vector<std::u16string> TextLines(HDC hdc, const std::u16string& text, UINT format, LONG width)
{
    std::vector<std::u16string> lines;
    if ((format & DT_SINGLELINE) != 0) {
        std::u16string line = text;
        std::replace(line.begin(), line.end(), u'\n', u' ');
        std::erase(line, u'\r');
        lines.push_back(line);
        return lines;
    }
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(u'\n', start);
        std::u16string paragraph = text.substr(start, end == std::u16string::npos ? std::u16string::npos : end - start);
        std::erase(paragraph, u'\r');
        while ((format & DT_WORDBREAK) != 0 && !paragraph.empty()) {
            SIZE extent = {};
            GetTextExtentPoint32W(hdc, paragraph.c_str(), static_cast<int>(paragraph.size()), &extent);
            if (extent.cx <= width)
                break;
            // The longest start of the paragraph, ending before a space, that fits.
            size_t cut = std::u16string::npos;
            for (size_t space = paragraph.find(u' '); space != std::u16string::npos;
                 space = paragraph.find(u' ', space + 1)) {
                GetTextExtentPoint32W(hdc, paragraph.c_str(), static_cast<int>(space), &extent);
                if (extent.cx > width)
                    break;
                cut = space;
            }
            if (cut == std::u16string::npos)
                break;
            lines.push_back(paragraph.substr(0, cut));
            paragraph.erase(0, cut + 1);
        }
        lines.push_back(paragraph);
        if (end == std::u16string::npos)
            break;
        start = end + 1;
    }
    return lines;
}

} // namespace

OwnTextLines::OwnTextLines()
{
    ++g_ownLines;
}

OwnTextLines::~OwnTextLines()
{
    --g_ownLines;
}

int DrawEtchedText(HDC hdc, std::u16string_view text, const RECT& rc, UINT format)
{
    const COLORREF old = SetTextColor(hdc, GetSysColor(COLOR_3DHIGHLIGHT));
    RECT highlight = rc;
    OffsetRect(&highlight, 1, 1);
    g_etchHighlight = true;
    DrawTextW(hdc, text.data(), static_cast<int>(text.size()), &highlight, format);
    g_etchHighlight = false;
    SetTextColor(hdc, GetSysColor(COLOR_3DSHADOW));
    RECT shadow = rc;
    const int height = DrawTextW(hdc, text.data(), static_cast<int>(text.size()), &shadow, format);
    SetTextColor(hdc, old);
    return height;
}

HFONT DefaultDialogFont()
{
    if (g_dialogFont == nullptr) {
        g_dialogFont = CreateFontW(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0,
                                   u"MS Shell Dlg");
        if (const auto object = FindGdiObject(g_dialogFont))
            object->stock = true;
    }
    return g_dialogFont;
}

HFONT ControlFont(const WindowRecord& window)
{
    if (window.font != nullptr && FindGdiObject(window.font) != nullptr)
        return window.font;
    return DefaultDialogFont();
}

void ReleaseWindowSurface(WindowRecord& window)
{
    auto* surface = static_cast<WindowSurface*>(window.surface.get());
    if (surface == nullptr)
        return;
    surface->bitmap->stock = false;
    if (!IsSelectedAnywhere(surface->bitmap.get()))
        DeleteObject(surface->handle);
    window.surface.reset();
}

void PaintInvalidWindows(HWND hwnd)
{
    for (const HWND member : WindowTree(hwnd)) {
        const auto window = FindWindowRecord(member);
        if (window == nullptr || !window->invalid || !ReallyVisible(member))
            continue;
        // What a parent paints covers its children, so they paint again after it.
        MarkTreeInvalid(member);
        SendMessageW(member, WM_PAINT, 0, 0);
        window->invalid = false;
    }
}

WindowPicture TakeWindowPicture(HWND topLevel)
{
    WindowPicture picture;
    const auto top = FindWindowRecord(TopLevelOf(topLevel));
    if (top == nullptr)
        return picture;
    const bool wasVisible = top->Visible();
    top->style |= WS_VISIBLE;
    PaintFrame(*top);
    MarkTreeInvalid(top->hwnd);
    PaintInvalidWindows(top->hwnd);
    if (!wasVisible)
        top->style &= ~WS_VISIBLE;
    const auto* surface = static_cast<WindowSurface*>(top->surface.get());
    if (surface == nullptr)
        return picture;
    const GdiBitmap& bitmap = *surface->bitmap;
    picture.width = bitmap.width;
    picture.height = bitmap.height;
    picture.rgb.resize(static_cast<size_t>(bitmap.width) * bitmap.height * 3);
    const auto* base = static_cast<const BYTE*>(bitmap.so()->pvScan0);
    const LONG delta = bitmap.so()->lDelta;
    for (LONG y = 0; y < bitmap.height; ++y) {
        const BYTE* row = base + static_cast<ptrdiff_t>(y) * delta;
        BYTE* out = picture.rgb.data() + static_cast<size_t>(y) * bitmap.width * 3;
        for (LONG x = 0; x < bitmap.width; ++x) {
            out[x * 3 + 0] = row[x * 3 + 2];
            out[x * 3 + 1] = row[x * 3 + 1];
            out[x * 3 + 2] = row[x * 3 + 0];
        }
    }
    return picture;
}

} // namespace platform

namespace host {

std::vector<CutText> TakeCutTexts()
{
    std::vector<CutText> taken;
    taken.swap(platform::CutTexts());
    return taken;
}

} // namespace host

using namespace platform;

HDC WINAPI GetDC(HWND hWnd)
{
    if (hWnd != nullptr && WindowOrFail(hWnd) == nullptr)
        return nullptr;
    return MakeWindowDc(hWnd, /*clientArea=*/true);
}

HDC WINAPI GetWindowDC(HWND hWnd)
{
    if (hWnd != nullptr && WindowOrFail(hWnd) == nullptr)
        return nullptr;
    return MakeWindowDc(hWnd, /*clientArea=*/false);
}

int WINAPI ReleaseDC(HWND, HDC hDC)
{
    const auto it = WindowDcs().find(hDC);
    if (it == WindowDcs().end())
        return 0;
    WindowDcs().erase(it);
    const auto dc = FindDc(hDC);
    if (dc == nullptr)
        return 0;
    // The picture stays with its window: only the DC goes.
    dc->attrs.bitmap = {DefaultBitmap(), FindGdiObject(DefaultBitmap())};
    DeleteMemoryDc(dc);
    return 1;
}

HDC WINAPI BeginPaint(HWND hWnd, LPPAINTSTRUCT lpPaint)
{
    const auto window = WindowOrFail(hWnd);
    if (window == nullptr || lpPaint == nullptr)
        return nullptr;
    const HDC hdc = MakeWindowDc(hWnd, /*clientArea=*/true);
    *lpPaint = {};
    lpPaint->hdc = hdc;
    GetClientRect(hWnd, &lpPaint->rcPaint);
    window->invalid = false;
    if (hdc != nullptr)
        lpPaint->fErase = SendMessageW(hWnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc), 0) != 0 ? FALSE : TRUE;
    return hdc;
}

BOOL WINAPI EndPaint(HWND hWnd, const PAINTSTRUCT* lpPaint)
{
    if (lpPaint == nullptr)
        return FALSE;
    ReleaseDC(hWnd, lpPaint->hdc);
    return TRUE;
}

BOOL WINAPI InvalidateRect(HWND hWnd, const RECT*, BOOL)
{
    if (hWnd == nullptr) {
        for (const auto& window : AllWindows())
            window->invalid = true;
        return TRUE;
    }
    if (WindowOrFail(hWnd) == nullptr)
        return FALSE;
    MarkTreeInvalid(hWnd);
    return TRUE;
}

BOOL WINAPI ValidateRect(HWND hWnd, const RECT*)
{
    const auto window = WindowOrFail(hWnd);
    if (window == nullptr)
        return FALSE;
    window->invalid = false;
    return TRUE;
}

BOOL WINAPI UpdateWindow(HWND hWnd)
{
    if (WindowOrFail(hWnd) == nullptr)
        return FALSE;
    PaintInvalidWindows(hWnd);
    return TRUE;
}

BOOL WINAPI RedrawWindow(HWND hWnd, const RECT*, HRGN, UINT flags)
{
    if (hWnd != nullptr && WindowOrFail(hWnd) == nullptr)
        return FALSE;
    const HWND target = hWnd != nullptr ? hWnd : DesktopWindow();
    if ((flags & RDW_INVALIDATE) != 0)
        InvalidateRect(target, nullptr, (flags & RDW_ERASE) != 0);
    if ((flags & RDW_VALIDATE) != 0)
        ValidateRect(target, nullptr);
    if ((flags & RDW_UPDATENOW) != 0)
        PaintInvalidWindows(target);
    return TRUE;
}

BOOL WINAPI GetUpdateRect(HWND hWnd, LPRECT lpRect, BOOL)
{
    const auto window = WindowOrFail(hWnd);
    if (window == nullptr)
        return FALSE;
    if (lpRect != nullptr) {
        if (window->invalid)
            GetClientRect(hWnd, lpRect);
        else
            SetRectEmpty(lpRect);
    }
    return window->invalid ? TRUE : FALSE;
}

int WINAPI DrawTextW(HDC hdc, LPCWSTR lpchText, int cchText, LPRECT lprc, UINT format)
{
    if (lpchText == nullptr || lprc == nullptr || DcOrFail(hdc) == nullptr)
        return 0;
    std::u16string text = cchText < 0 ? std::u16string(View(lpchText))
                                      : std::u16string(lpchText, static_cast<size_t>(std::min(cchText, 1 << 16)));
    if ((format & DT_NOPREFIX) == 0) {
        // "&x" underlines x in Windows; here the ampersand goes and "&&" stands for one.
        std::u16string plain;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == u'&' && i + 1 < text.size())
                ++i;
            else if (text[i] == u'&')
                continue;
            plain.push_back(text[i]);
        }
        text = plain;
    }
    TEXTMETRICW tm = {};
    GetTextMetricsW(hdc, &tm);
    const LONG lineHeight = std::max(tm.tmHeight, 1L);
    const std::vector<std::u16string> lines = TextLines(hdc, text, format, lprc->right - lprc->left);
    const LONG height = lineHeight * static_cast<LONG>(lines.size());
    if ((format & DT_CALCRECT) != 0) {
        LONG widest = 0;
        for (const auto& line : lines) {
            SIZE extent = {};
            GetTextExtentPoint32W(hdc, line.c_str(), static_cast<int>(line.size()), &extent);
            widest = std::max(widest, extent.cx);
        }
        lprc->right = lprc->left + widest;
        lprc->bottom = lprc->top + height;
        return height;
    }
    LONG y = lprc->top;
    if ((format & DT_SINGLELINE) != 0 && (format & DT_VCENTER) != 0)
        y = lprc->top + (lprc->bottom - lprc->top - lineHeight) / 2;
    else if ((format & DT_SINGLELINE) != 0 && (format & DT_BOTTOM) != 0)
        y = lprc->bottom - lineHeight;
    const UINT options = (format & DT_NOCLIP) != 0 ? 0 : ETO_CLIPPED;
    RECT needed = {LONG_MAX, y, LONG_MIN, y + height};
    const OwnTextLines whole;   // the text is noted once, as a whole
    for (const auto& line : lines) {
        SIZE extent = {};
        GetTextExtentPoint32W(hdc, line.c_str(), static_cast<int>(line.size()), &extent);
        LONG x = lprc->left;
        if ((format & DT_CENTER) != 0)
            x = lprc->left + (lprc->right - lprc->left - extent.cx) / 2;
        else if ((format & DT_RIGHT) != 0)
            x = lprc->right - extent.cx;
        ExtTextOutW(hdc, x, y, options, lprc, line.c_str(), static_cast<UINT>(line.size()), nullptr);
        if (extent.cx > 0) {
            needed.left = std::min(needed.left, x);
            needed.right = std::max(needed.right, x + extent.cx);
        }
        y += lineHeight;
    }
    NoteIfCut(hdc, text, needed, *lprc, options == ETO_CLIPPED);
    return height;
}

BOOL WINAPI DrawEdge(HDC hdc, LPRECT qrc, UINT edge, UINT grfFlags)
{
    if (qrc == nullptr)
        return FALSE;
    RECT r = *qrc;
    // Outer line first, then the inner one inside it: the raised and sunken colours of each.
    const struct { UINT raised; UINT sunken; int topLeftRaised; int bottomRightRaised; int topLeftSunken;
                   int bottomRightSunken; } kLines[] = {
        {BDR_RAISEDOUTER, BDR_SUNKENOUTER, COLOR_3DLIGHT, COLOR_3DDKSHADOW, COLOR_3DSHADOW, COLOR_3DHIGHLIGHT},
        {BDR_RAISEDINNER, BDR_SUNKENINNER, COLOR_3DHIGHLIGHT, COLOR_3DSHADOW, COLOR_3DDKSHADOW, COLOR_3DLIGHT},
    };
    for (const auto& line : kLines) {
        if ((edge & (line.raised | line.sunken)) == 0)
            continue;
        const bool raised = (edge & line.raised) != 0;
        const HBRUSH topLeft = GetSysColorBrush(raised ? line.topLeftRaised : line.topLeftSunken);
        const HBRUSH bottomRight = GetSysColorBrush(raised ? line.bottomRightRaised : line.bottomRightSunken);
        const RECT left = {r.left, r.top, r.left + 1, r.bottom};
        const RECT top = {r.left, r.top, r.right, r.top + 1};
        const RECT right = {r.right - 1, r.top, r.right, r.bottom};
        const RECT bottom = {r.left, r.bottom - 1, r.right, r.bottom};
        if ((grfFlags & BF_LEFT) != 0)
            FillRect(hdc, &left, topLeft);
        if ((grfFlags & BF_TOP) != 0)
            FillRect(hdc, &top, topLeft);
        if ((grfFlags & BF_RIGHT) != 0)
            FillRect(hdc, &right, bottomRight);
        if ((grfFlags & BF_BOTTOM) != 0)
            FillRect(hdc, &bottom, bottomRight);
        InflateRect(&r, -1, -1);
    }
    if ((grfFlags & BF_MIDDLE) != 0)
        FillRect(hdc, &r, GetSysColorBrush(COLOR_BTNFACE));
    if ((grfFlags & BF_ADJUST) != 0)
        *qrc = r;
    return TRUE;
}

BOOL WINAPI DrawFocusRect(HDC hDC, const RECT* lprc)
{
    if (lprc == nullptr)
        return FALSE;
    const LONG w = lprc->right - lprc->left;
    const LONG h = lprc->bottom - lprc->top;
    // Inverted, so that drawing it twice takes it away again, as Windows' dotted focus frame does.
    PatBlt(hDC, lprc->left, lprc->top, w, 1, DSTINVERT);
    PatBlt(hDC, lprc->left, lprc->bottom - 1, w, 1, DSTINVERT);
    PatBlt(hDC, lprc->left, lprc->top + 1, 1, h - 2, DSTINVERT);
    PatBlt(hDC, lprc->right - 1, lprc->top + 1, 1, h - 2, DSTINVERT);
    return TRUE;
}

int WINAPI FrameRect(HDC hDC, const RECT* lprc, HBRUSH hbr)
{
    if (lprc == nullptr)
        return 0;
    const RECT sides[] = {
        {lprc->left, lprc->top, lprc->right, lprc->top + 1},
        {lprc->left, lprc->bottom - 1, lprc->right, lprc->bottom},
        {lprc->left, lprc->top, lprc->left + 1, lprc->bottom},
        {lprc->right - 1, lprc->top, lprc->right, lprc->bottom},
    };
    for (const RECT& side : sides)
        if (!FillRect(hDC, &side, hbr))
            return 0;
    return 1;
}

BOOL WINAPI DrawIcon(HDC hDC, int X, int Y, HICON hIcon)
{
    if (hIcon == nullptr) {
        SetLastError(ERROR_INVALID_CURSOR_HANDLE);
        return FALSE;
    }
    // Icons carry no picture here: a framed square shows where one is.
    const RECT box = {X, Y, X + 32, Y + 32};
    FillRect(hDC, &box, GetSysColorBrush(COLOR_WINDOW));
    return FrameRect(hDC, &box, GetSysColorBrush(COLOR_WINDOWTEXT)) ? TRUE : FALSE;
}

namespace platform {
namespace {

// What DrawStateW draws: its kind, the text of a text image, and its size.
struct StateImage {
    UINT type;
    std::u16string_view text;
    UINT textFormat;
    LPARAM data;
    WPARAM extra;
    DRAWSTATEPROC draw;
    int cx;
    int cy;
};

// Draws the image in its own look with its top left corner at (x, y) of a DC.
BOOL DrawStateImage(HDC hdc, const StateImage& image, int x, int y)
{
    switch (image.type) {
    case DST_TEXT:
    case DST_PREFIXTEXT: {
        RECT rc = {x, y, x + image.cx, y + image.cy};
        DrawTextW(hdc, image.text.data(), static_cast<int>(image.text.size()), &rc, image.textFormat);
        return TRUE;
    }
    case DST_ICON:
        return DrawIcon(hdc, x, y, reinterpret_cast<HICON>(image.data));
    case DST_BITMAP: {
        const HDC source = CreateCompatibleDC(hdc);
        const HGDIOBJ old = source != nullptr ? SelectObject(source, reinterpret_cast<HBITMAP>(image.data)) : nullptr;
        const BOOL drawn = old != nullptr && BitBlt(hdc, x, y, image.cx, image.cy, source, 0, 0, SRCCOPY);
        if (old != nullptr)
            SelectObject(source, old);
        if (source != nullptr)
            DeleteDC(source);
        return drawn;
    }
    default: {
        // The caller draws on a memory DC of the image's size; what it leaves is copied over the DC's pixels,
        // which the memory DC starts with where they can be read back.
        const HDC memory = CreateCompatibleDC(hdc);
        const HBITMAP bitmap = memory != nullptr ? CreateCompatibleBitmap(hdc, image.cx, image.cy) : nullptr;
        BOOL drawn = FALSE;
        if (bitmap != nullptr) {
            const HGDIOBJ old = SelectObject(memory, bitmap);
            const RECT all = {0, 0, image.cx, image.cy};
            if (!BitBlt(memory, 0, 0, image.cx, image.cy, hdc, x, y, SRCCOPY))
                FillRect(memory, &all, GetSysColorBrush(COLOR_WINDOW));
            SelectObject(memory, GetCurrentObject(hdc, OBJ_FONT));
            SetTextColor(memory, GetTextColor(hdc));
            SetBkColor(memory, GetBkColor(hdc));
            SetBkMode(memory, GetBkMode(hdc));
            drawn = image.draw(memory, image.data, image.extra, image.cx, image.cy) &&
                    BitBlt(hdc, x, y, image.cx, image.cy, memory, 0, 0, SRCCOPY);
            SelectObject(memory, GetStockObject(SYSTEM_FONT));
            SelectObject(memory, old);
            DeleteObject(bitmap);
        }
        if (memory != nullptr)
            DeleteDC(memory);
        return drawn;
    }
    }
}

// The image's shape: the image drawn black on white, then made monochrome as the system matches colours to a
// monochrome bitmap, each pixel to the nearer of black and white. A bitmap of 0 bits where the image is dark (a
// text, a line, a dark colour) and 1 bits where it is light, whose light colours fall away with its white. Null
// when it cannot be made.
HBITMAP StateImageShape(HDC hdc, const StateImage& image)
{
    const HDC colour = CreateCompatibleDC(hdc);
    const HBITMAP picture = CreateCompatibleBitmap(hdc, image.cx, image.cy);
    HBITMAP shape = nullptr;
    if (colour != nullptr && picture != nullptr) {
        const HGDIOBJ oldPicture = SelectObject(colour, picture);
        const RECT all = {0, 0, image.cx, image.cy};
        FillRect(colour, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        SelectObject(colour, GetCurrentObject(hdc, OBJ_FONT));
        SetTextColor(colour, RGB(0, 0, 0));
        SetBkColor(colour, RGB(255, 255, 255));
        SetBkMode(colour, TRANSPARENT);
        const BOOL drawn = DrawStateImage(colour, image, 0, 0);
        SelectObject(colour, GetStockObject(SYSTEM_FONT));
        SelectObject(colour, oldPicture);
        // Top-down rows of 32-bit pixels (blue, green, red, unused), and monochrome rows padded to 16 bits.
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = image.cx;
        info.bmiHeader.biHeight = -image.cy;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        const size_t width = static_cast<size_t>(image.cx);
        const size_t height = static_cast<size_t>(image.cy);
        std::vector<BYTE> pixels(width * height * 4);
        const size_t stride = (width + 15) / 16 * 2;
        std::vector<BYTE> bits(stride * height, 0);
        if (drawn && GetDIBits(colour, picture, 0, static_cast<UINT>(image.cy), pixels.data(), &info,
                               DIB_RGB_COLORS) == image.cy) {
            for (size_t y = 0; y < height; ++y)
                for (size_t x = 0; x < width; ++x) {
                    const BYTE* pixel = &pixels[(y * width + x) * 4];
                    // Nearer white than black: the sum of the three channels above half of three times 255.
                    if (2 * (pixel[0] + pixel[1] + pixel[2]) > 3 * 255)
                        bits[y * stride + x / 8] |= static_cast<BYTE>(0x80 >> (x % 8));
                }
            shape = CreateBitmap(image.cx, image.cy, 1, 1, bits.data());
        }
    }
    if (picture != nullptr)
        DeleteObject(picture);
    if (colour != nullptr)
        DeleteDC(colour);
    return shape;
}

// Paints the brush where the shape's bits are 0, at (x, y); the rest of the DC stays.
void PaintShape(HDC hdc, HBITMAP shape, int x, int y, int cx, int cy, HBRUSH brush)
{
    constexpr DWORD kPatternWhereSourceIsBlack = 0x00B8074A;   // ((D xor P) and S) xor P
    const HDC mono = CreateCompatibleDC(hdc);
    if (mono == nullptr)
        return;
    const HGDIOBJ oldShape = SelectObject(mono, shape);
    const COLORREF oldText = SetTextColor(hdc, RGB(0, 0, 0));
    const COLORREF oldBack = SetBkColor(hdc, RGB(255, 255, 255));
    const HGDIOBJ oldBrush = SelectObject(hdc, brush);
    BitBlt(hdc, x, y, cx, cy, mono, 0, 0, kPatternWhereSourceIsBlack);
    SelectObject(hdc, oldBrush);
    SetBkColor(hdc, oldBack);
    SetTextColor(hdc, oldText);
    SelectObject(mono, oldShape);
    DeleteDC(mono);
}

} // namespace
} // namespace platform

BOOL WINAPI DrawStateW(HDC hdc, HBRUSH hbrFore, DRAWSTATEPROC qfnCallBack, LPARAM lData, WPARAM wData, int x, int y,
                       int cx, int cy, UINT uFlags)
{
    using namespace platform;
    if (DcOrFail(hdc) == nullptr)
        return FALSE;
    StateImage image = {uFlags & 0x000F, {}, DT_SINGLELINE | DT_NOCLIP, lData, wData, qfnCallBack, cx, cy};
    const UINT state = uFlags & (DSS_UNION | DSS_DISABLED | DSS_MONO);
    switch (image.type) {
    case DST_TEXT:
    case DST_PREFIXTEXT: {
        const auto* text = reinterpret_cast<LPCWSTR>(lData);
        if (text == nullptr)
            return SetLastError(ERROR_INVALID_PARAMETER), FALSE;
        image.text = wData != 0 ? std::u16string_view(text, wData) : std::u16string_view(text);
        if (image.type == DST_TEXT)
            image.textFormat |= DT_NOPREFIX;
        if ((uFlags & DSS_RIGHT) != 0)
            image.textFormat |= DT_RIGHT;
        // Only a prefix's underline is asked for: texts here carry none.
        if ((uFlags & DSS_PREFIXONLY) != 0)
            return TRUE;
        if (cx == 0 || cy == 0) {
            RECT measured = {0, 0, 0, 0};
            DrawTextW(hdc, image.text.data(), static_cast<int>(image.text.size()), &measured,
                      image.textFormat | DT_CALCRECT);
            image.cx = cx != 0 ? cx : measured.right;
            image.cy = cy != 0 ? cy : measured.bottom;
        }
        break;
    }
    case DST_ICON:
        if (lData == 0)
            return SetLastError(ERROR_INVALID_CURSOR_HANDLE), FALSE;
        image.cx = cx != 0 ? cx : GetSystemMetrics(SM_CXICON);
        image.cy = cy != 0 ? cy : GetSystemMetrics(SM_CYICON);
        break;
    case DST_BITMAP: {
        BITMAP bm = {};
        if (GetObjectW(reinterpret_cast<HBITMAP>(lData), sizeof bm, &bm) == 0)
            return SetLastError(ERROR_INVALID_HANDLE), FALSE;
        image.cx = cx != 0 ? cx : bm.bmWidth;
        image.cy = cy != 0 ? cy : bm.bmHeight;
        break;
    }
    case DST_COMPLEX:
        if (qfnCallBack == nullptr || cx <= 0 || cy <= 0)
            return SetLastError(ERROR_INVALID_PARAMETER), FALSE;
        break;
    default:
        return SetLastError(ERROR_INVALID_PARAMETER), FALSE;
    }
    if (image.cx <= 0 || image.cy <= 0)
        return TRUE;
    if (state == DSS_NORMAL)
        return DrawStateImage(hdc, image, x, y);
    if ((state & DSS_DISABLED) != 0 && image.type != DST_COMPLEX && image.type != DST_BITMAP &&
        image.type != DST_ICON) {
        RECT rc = {x, y, x + image.cx, y + image.cy};
        DrawEtchedText(hdc, image.text, rc, image.textFormat);
        return TRUE;
    }
    const HBITMAP shape = StateImageShape(hdc, image);
    if (shape == nullptr)
        return FALSE;
    if ((state & DSS_DISABLED) != 0) {
        // Embossed, as a disabled text is: the highlight a pixel down and to the right, the shadow in place.
        PaintShape(hdc, shape, x + 1, y + 1, image.cx, image.cy, GetSysColorBrush(COLOR_3DHIGHLIGHT));
        PaintShape(hdc, shape, x, y, image.cx, image.cy, GetSysColorBrush(COLOR_3DSHADOW));
    } else if ((state & DSS_MONO) != 0) {
        PaintShape(hdc, shape, x, y, image.cx, image.cy, hbrFore);
    } else {
        // Union: the image dithered with the highlight colour, every other pixel of its shape.
        DrawStateImage(hdc, image, x, y);
        const HDC mono = CreateCompatibleDC(hdc);
        if (mono != nullptr) {
            const HGDIOBJ old = SelectObject(mono, shape);
            const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
            for (int row = 0; row < image.cy; ++row)
                for (int column = (row & 1); column < image.cx; column += 2)
                    if (GetPixel(mono, column, row) == RGB(0, 0, 0))
                        SetPixel(hdc, x + column, y + row, highlight);
            SelectObject(mono, old);
            DeleteDC(mono);
        }
    }
    DeleteObject(shape);
    return TRUE;
}
