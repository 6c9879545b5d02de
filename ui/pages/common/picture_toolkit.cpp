// picture_toolkit.cpp - picture records and the blits the preview pictures are made of.
#include "ui/pages/common/picture_toolkit.h"

#include "settings/strings/res_library.h"
#include "settings/strings/res_strings.h"

#include <algorithm>

namespace {

SIZE BitmapSize(HBITMAP hbm)
{
    BITMAP bm = {};
    if (hbm == nullptr || GetObjectW(hbm, sizeof(bm), &bm) == 0)
        return {0, 0};
    return {bm.bmWidth, bm.bmHeight};
}

// A memory DC with one bitmap selected, put back and deleted with the holder.
class MemoryDc {
public:
    MemoryDc(HDC hdcLike, HBITMAP hbm) : m_hdc(CreateCompatibleDC(hdcLike))
    {
        if (m_hdc != nullptr && hbm != nullptr)
            m_hbmOld = SelectObject(m_hdc, hbm);
    }
    ~MemoryDc()
    {
        if (m_hdc == nullptr)
            return;
        if (m_hbmOld != nullptr)
            SelectObject(m_hdc, m_hbmOld);
        DeleteDC(m_hdc);
    }
    MemoryDc(const MemoryDc&) = delete;
    MemoryDc& operator=(const MemoryDc&) = delete;

    HDC Get() const { return m_hdc; }
    bool Ready() const { return m_hdc != nullptr && m_hbmOld != nullptr; }

private:
    HDC m_hdc;
    HGDIOBJ m_hbmOld = nullptr;
};

// A bitmap of the resource library, deleted with the holder.
class ResBitmap {
public:
    explicit ResBitmap(UINT id) : m_hbm(id == 0 ? nullptr : LoadResBitmap(GetResModuleHandle(), id)) {}
    ~ResBitmap()
    {
        if (m_hbm != nullptr)
            DeleteObject(m_hbm);
    }
    ResBitmap(const ResBitmap&) = delete;
    ResBitmap& operator=(const ResBitmap&) = delete;

    HBITMAP Get() const { return m_hbm; }

private:
    HBITMAP m_hbm;
};

// Blits a whole bitmap at (x, y) at its own size.
void BlitWhole(HDC hdc, int x, int y, HBITMAP hbm, DWORD rop)
{
    const SIZE size = BitmapSize(hbm);
    if (size.cx == 0 || size.cy == 0)
        return;
    MemoryDc memory(hdc, hbm);
    if (!memory.Ready())
        return;
    BitBlt(hdc, x, y, size.cx, size.cy, memory.Get(), 0, 0, rop);
}

// Writes a resource string into hbm at (x, y) in the given font: black text, on white when opaque.
void WriteLabel(HBITMAP hbm, HDC hdcLike, UINT stringId, int cchText, int x, int y, const LOGFONTW* pFont,
                int bkMode)
{
    const LPCWSTR text = GetResString(stringId);
    const int cch = std::clamp(cchText, 0, lstrlenW(text));
    if (cch == 0 || hbm == nullptr)
        return;
    MemoryDc memory(hdcLike, hbm);
    if (!memory.Ready())
        return;
    const HFONT hFont = pFont != nullptr ? CreateFontIndirectW(pFont) : nullptr;
    const HGDIOBJ hOldFont = hFont != nullptr ? SelectObject(memory.Get(), hFont) : nullptr;
    SetTextColor(memory.Get(), RGB(0, 0, 0));
    SetBkColor(memory.Get(), RGB(255, 255, 255));
    SetBkMode(memory.Get(), bkMode);
    SetTextAlign(memory.Get(), TA_LEFT | TA_TOP);
    ExtTextOutW(memory.Get(), x, y, 0, nullptr, text, static_cast<UINT>(cch), nullptr);
    if (hOldFont != nullptr)
        SelectObject(memory.Get(), hOldFont);
    if (hFont != nullptr)
        DeleteObject(hFont);
}

// Paints a locked record on hdc, cut to the update rectangle when one is given.
void PaintLockedPicture(const PICTURE_RECORD* pPicture, HDC hdc, const RECT* prcUpdate)
{
    const SIZE size = BitmapSize(pPicture->hbmImage);
    int x = pPicture->ptTopLeft.x + pPicture->xOffset;
    int y = pPicture->ptTopLeft.y + pPicture->yOffset;
    int cx = size.cx;
    int cy = size.cy;
    int xSrc = 0;
    int ySrc = 0;
    if (prcUpdate != nullptr) {
        if (x > prcUpdate->right || y > prcUpdate->bottom)
            return;
        if (x < prcUpdate->left) {
            xSrc = prcUpdate->left - x;
            cx -= xSrc;
            x = prcUpdate->left;
        }
        if (y < prcUpdate->top) {
            ySrc = prcUpdate->top - y;
            cy -= ySrc;
            y = prcUpdate->top;
        }
        cx = std::min(cx, static_cast<int>(prcUpdate->right) - x);
        cy = std::min(cy, static_cast<int>(prcUpdate->bottom) - y);
    }
    if (cx <= 0 || cy <= 0)
        return;

    if (pPicture->hbmMask != nullptr) {
        MemoryDc mask(hdc, pPicture->hbmMask);
        if (mask.Ready())
            BitBlt(hdc, x, y, cx, cy, mask.Get(), xSrc, ySrc, SRCAND);
        MemoryDc image(hdc, pPicture->hbmImage);
        if (image.Ready())
            BitBlt(hdc, x, y, cx, cy, image.Get(), xSrc, ySrc, SRCINVERT);
    } else {
        MemoryDc image(hdc, pPicture->hbmImage);
        if (image.Ready())
            BitBlt(hdc, x, y, cx, cy, image.Get(), xSrc, ySrc, SRCCOPY);
    }

    if (pPicture->hbmTint != nullptr) {
        const HBRUSH hBrush = CreateSolidBrush(pPicture->crTint);
        if (hBrush == nullptr)
            return;
        const HGDIOBJ hOldBrush = SelectObject(hdc, hBrush);
        MemoryDc tint(hdc, pPicture->hbmTint);
        if (tint.Ready())
            BitBlt(hdc, x, y, cx, cy, tint.Get(), xSrc, ySrc, kRopTintWhite);
        SelectObject(hdc, hOldBrush);
        DeleteObject(hBrush);
    }
}

} // namespace

HGLOBAL CreateBitmapPicture(HMODULE hModule, HWND hDlg, HWND hControl, UINT imageId, UINT maskId, UINT tintId,
                            COLORREF crTint, int dx, int dy)
{
    if (imageId == 0)
        return nullptr;
    const HGLOBAL hPicture = GlobalAlloc(GHND, sizeof(PICTURE_RECORD));
    if (hPicture == nullptr)
        return nullptr;
    auto* pPicture = static_cast<PICTURE_RECORD*>(GlobalLock(hPicture));
    if (pPicture == nullptr) {
        GlobalFree(hPicture);
        return nullptr;
    }
    pPicture->hModule = hModule;
    pPicture->hDlg = hDlg;
    pPicture->hControl = hControl;
    RECT rc = {};
    if (hControl != nullptr && GetWindowRect(hControl, &rc))
        MapWindowPoints(nullptr, hDlg, reinterpret_cast<POINT*>(&rc), 2);
    pPicture->ptTopLeft = {rc.left + dx, rc.top + dy};
    pPicture->ptBottomRight = {rc.right + dx, rc.bottom + dy};
    pPicture->hbmImage = LoadResBitmap(hModule, imageId);
    pPicture->hbmMask = maskId != 0 ? LoadResBitmap(hModule, maskId) : nullptr;
    pPicture->hbmTint = tintId != 0 ? LoadResBitmap(hModule, tintId) : nullptr;
    pPicture->crTint = crTint;
    pPicture->dx = static_cast<SHORT>(dx);
    pPicture->dy = static_cast<SHORT>(dy);
    GlobalUnlock(hPicture);
    return hPicture;
}

void PaintBitmapPicture(HGLOBAL hPicture, const RECT* prcUpdate)
{
    auto* pPicture = hPicture != nullptr ? static_cast<PICTURE_RECORD*>(GlobalLock(hPicture)) : nullptr;
    if (pPicture == nullptr)
        return;
    if (const HDC hdc = GetDC(pPicture->hDlg); hdc != nullptr) {
        PaintLockedPicture(pPicture, hdc, prcUpdate);
        ReleaseDC(pPicture->hDlg, hdc);
    }
    GlobalUnlock(hPicture);
}

void PaintBitmapPictureText(PICTURE_RECORD* pPicture, HDC hdc, const RECT* prcUpdate, UINT stringId, int cchText,
                            int xText, int yText, const LOGFONTW* pFont)
{
    if (pPicture == nullptr || hdc == nullptr)
        return;
    WriteLabel(pPicture->hbmImage, hdc, stringId, cchText, xText, yText, pFont, OPAQUE);
    PaintLockedPicture(pPicture, hdc, prcUpdate);
}

void DrawPreviewBitmap(HGLOBAL hPicture, int dx, int dy, DWORD rop)
{
    auto* pPicture = hPicture != nullptr ? static_cast<PICTURE_RECORD*>(GlobalLock(hPicture)) : nullptr;
    if (pPicture == nullptr)
        return;
    if (const HDC hdc = GetDC(pPicture->hDlg); hdc != nullptr) {
        BlitWhole(hdc, pPicture->ptTopLeft.x + pPicture->xOffset + dx, pPicture->ptTopLeft.y + pPicture->yOffset + dy,
                  pPicture->hbmImage, rop);
        ReleaseDC(pPicture->hDlg, hdc);
    }
    GlobalUnlock(hPicture);
}

void FreeBitmapPicture(HGLOBAL hPicture)
{
    if (hPicture == nullptr)
        return;
    if (auto* pPicture = static_cast<PICTURE_RECORD*>(GlobalLock(hPicture)); pPicture != nullptr) {
        for (HBITMAP hbm : {pPicture->hbmImage, pPicture->hbmMask, pPicture->hbmTint})
            if (hbm != nullptr)
                DeleteObject(hbm);
        GlobalUnlock(hPicture);
    }
    GlobalFree(hPicture);
}

void DrawMaskedBitmap(HDC hdc, int x, int y, UINT maskId, UINT imageId)
{
    const ResBitmap mask(maskId);
    const ResBitmap image(imageId);
    BlitWhole(hdc, x, y, mask.Get(), SRCAND);
    BlitWhole(hdc, x, y, image.Get(), SRCINVERT);
}

int DrawMaskedPair(HDC hdc, int x, int yCentre, HBITMAP hbmMask, HBITMAP hbmImage)
{
    const SIZE size = BitmapSize(hbmMask);
    if (hdc == nullptr || hbmImage == nullptr || size.cx == 0 || size.cy == 0)
        return 0;
    const int y = yCentre - size.cy / 2;
    BlitWhole(hdc, x, y, hbmMask, SRCAND);
    BlitWhole(hdc, x, y, hbmImage, SRCINVERT);
    return size.cx;
}

int DrawDisabledMaskedPair(HDC hdc, int x, int yCentre, HBITMAP hbmMask, HBITMAP hbmImage)
{
    const SIZE size = BitmapSize(hbmMask);
    if (hdc == nullptr || hbmImage == nullptr || size.cx == 0 || size.cy == 0)
        return 0;
    const HDC hdcMem = CreateCompatibleDC(hdc);
    const HBITMAP hbmPicture = hdcMem != nullptr ? CreateCompatibleBitmap(hdc, size.cx, size.cy) : nullptr;
    int drawn = 0;
    if (hbmPicture != nullptr) {
        // The picture on white: what stays white is the face, the rest is the shape embossed.
        const HGDIOBJ hOld = SelectObject(hdcMem, hbmPicture);
        PatBlt(hdcMem, 0, 0, size.cx, size.cy, WHITENESS);
        BlitWhole(hdcMem, 0, 0, hbmMask, SRCAND);
        BlitWhole(hdcMem, 0, 0, hbmImage, SRCINVERT);
        SelectObject(hdcMem, hOld);
        if (DrawStateW(hdc, nullptr, nullptr, reinterpret_cast<LPARAM>(hbmPicture), 0, x, yCentre - size.cy / 2,
                       size.cx, size.cy, DST_BITMAP | DSS_DISABLED))
            drawn = size.cx;
        DeleteObject(hbmPicture);
    }
    if (hdcMem != nullptr)
        DeleteDC(hdcMem);
    return drawn;
}

void BlitBitmapAt(HDC hdc, int x, int y, UINT bitmapId, DWORD rop)
{
    const ResBitmap bitmap(bitmapId);
    BlitWhole(hdc, x, y, bitmap.Get(), rop);
}

void DrawCentredBitmap(HDC hdc, HDC hdcMem, POINT ptCentre, UINT bitmapId, BOOL fMasked)
{
    const ResBitmap bitmap(bitmapId);
    const SIZE size = BitmapSize(bitmap.Get());
    if (hdc == nullptr || hdcMem == nullptr || size.cx == 0 || size.cy == 0)
        return;
    const HGDIOBJ hOld = SelectObject(hdcMem, bitmap.Get());
    if (hOld == nullptr)
        return;
    BitBlt(hdc, ptCentre.x - size.cx / 2, ptCentre.y - size.cy / 2, size.cx, size.cy, hdcMem, 0, 0,
           fMasked ? SRCAND : SRCCOPY);
    SelectObject(hdcMem, hOld);
}

void DrawResourceText(HDC hdc, int x, int y, UINT stringId, int cchText, UINT align, int bkMode)
{
    const LPCWSTR text = GetResString(stringId);
    const int cch = std::clamp(cchText, 0, lstrlenW(text));
    if (hdc == nullptr || cch == 0)
        return;
    const COLORREF crOldText = SetTextColor(hdc, RGB(0, 0, 0));
    const COLORREF crOldBk = SetBkColor(hdc, RGB(255, 255, 255));
    const int oldMode = SetBkMode(hdc, bkMode);
    const UINT oldAlign = SetTextAlign(hdc, align);
    ExtTextOutW(hdc, x, y, 0, nullptr, text, static_cast<UINT>(cch), nullptr);
    SetTextAlign(hdc, oldAlign);
    SetBkMode(hdc, oldMode);
    SetBkColor(hdc, crOldBk);
    SetTextColor(hdc, crOldText);
}

void DrawPreviewWithLabels(HBITMAP hbm, HDC hdc, int count, const PREVIEW_LABEL* pLabels, const LOGFONTW* pFont,
                           int y, int x)
{
    if (hbm == nullptr || hdc == nullptr)
        return;
    BlitWhole(hdc, x, y, hbm, SRCAND);
    for (int i = 0; pLabels != nullptr && i < count; ++i)
        WriteLabel(hbm, hdc, pLabels[i].uStringId, pLabels[i].cchText, pLabels[i].x, pLabels[i].y, pFont,
                   TRANSPARENT);
    BlitWhole(hdc, x, y, hbm, SRCAND);
}

void DrawPreviewOverlay(HBITMAP hbmA, HBITMAP hbmB, HDC hdc, UINT stringId, int cchText, int x, int y, int xText,
                        int yText, const LOGFONTW* pFont)
{
    if (hdc == nullptr)
        return;
    if (hbmA != nullptr) {
        BlitWhole(hdc, x, y, hbmA, SRCAND);
        WriteLabel(hbmA, hdc, stringId, cchText, xText, yText, pFont, TRANSPARENT);
        BlitWhole(hdc, x, y, hbmA, SRCAND);
    }
    if (hbmB != nullptr)
        BlitWhole(hdc, x, y, hbmB, SRCINVERT);
}

void DrawFrameBrushes(HDC hdc, const RECT* prcItem)
{
    if (hdc == nullptr || prcItem == nullptr)
        return;
    const RECT r = *prcItem;
    const HBRUSH hWhite = CreateSolidBrush(RGB(255, 255, 255));
    const HBRUSH hHighlight = CreateSolidBrush(GetSysColor(COLOR_BTNHIGHLIGHT));
    const HBRUSH hShadow = CreateSolidBrush(GetSysColor(COLOR_BTNSHADOW));
    const HBRUSH hFace = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
    const HBRUSH hBlack = CreateSolidBrush(RGB(0, 0, 0));
    if (hWhite != nullptr && hHighlight != nullptr && hShadow != nullptr && hFace != nullptr && hBlack != nullptr) {
        FillRect(hdc, &r, hWhite);
        FrameRect(hdc, &r, hHighlight);
        const RECT rShadow = {r.left, r.top, r.right - 1, r.bottom - 1};
        FrameRect(hdc, &rShadow, hShadow);
        const RECT rFace = {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
        FrameRect(hdc, &rFace, hFace);
        const RECT rLeft = {r.left + 1, r.top + 1, r.left + 2, r.bottom - 2};
        FillRect(hdc, &rLeft, hBlack);
        const RECT rTop = {r.left + 1, r.top + 1, r.right - 2, r.top + 2};
        FillRect(hdc, &rTop, hBlack);
    }
    for (HBRUSH hBrush : {hWhite, hHighlight, hShadow, hFace, hBlack})
        if (hBrush != nullptr)
            DeleteObject(hBrush);
}
