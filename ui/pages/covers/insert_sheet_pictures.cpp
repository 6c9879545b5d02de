// insert_sheet_pictures.cpp - the insert-sheet dialog's pictures: the sheet by print type, and the index sheet's
// tab with its text laid out at the screen's resolution.
#include "ui/pages/covers/insert_sheet_pictures.h"

#include "settings/base/global_memory.h"
#include "settings/strings/res_library.h"
#include "settings/strings/res_strings.h"
#include "settings/strings/string_ids.h"
#include "settings/strings/text_copy.h"
#include "ui/core/control_ids.h"
#include "ui/pages/common/picture_toolkit.h"
#include "ui/pages/common/truetype_fonts.h"
#include "ui/pages/covers/insert_list_entries.h"
#include "ui/pages/covers/insert_sheet_bitmaps.h"
#include "ui/pages/covers/insert_sheet_edit.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

namespace {

constexpr POINT kUprightOffset = {25, 10};
constexpr POINT kSideOffset = {10, -2};
constexpr WORD kLandscape = 2;
constexpr WORD kTwoPagesLayout = 5;
constexpr WORD kTwoPagesTurnedLayout = 8;
constexpr WORD kLongEdgeBinding = 2;
constexpr LONG kLetterLength = 27940;     // 1/100 mm
constexpr LONG kA4Length = 29700;
constexpr LONG kSixTabsPreviewHeight = 124;
constexpr WORD kSixTabs = 6;
constexpr int kPaperNamePoints = 9;
constexpr COLORREF kTabOutline = RGB(0x80, 0x80, 0x80);
constexpr COLORREF kPatternPen = RGB(0xFF, 0xFF, 0x00);

bool On(const VALUE_RECORD& check)
{
    return check.wCurrent == 1;
}

// Hundredths of an inch in pixels at logPixels, rounded.
LONG Pixels(LONG hundredths, LONG logPixels)
{
    return (hundredths * logPixels + 50) / 100;
}

LONG Scaled(LONG length, LONG scale)
{
    return (length * scale + 5000) / 10000;
}

// A stored value within its record's range: a value outside it is drawn at the nearer limit.
LONG Within(const VALUE_RECORD& record, bool isSigned)
{
    const VALUE_RECORD r = record;
    if (isSigned)
        return std::clamp<LONG>(static_cast<SHORT>(r.wCurrent), static_cast<SHORT>(r.wMinimum),
                                std::max<LONG>(static_cast<SHORT>(r.wMinimum), static_cast<SHORT>(r.wMaximum)));
    return std::clamp<LONG>(r.wCurrent, r.wMinimum, std::max(r.wMinimum, r.wMaximum));
}

// The bitmap of a print type, by binding for the two-sided one.
UINT SheetBitmap(LONG type, WORD binding, bool side)
{
    switch (type) {
    case 0:
        return side ? kInsertBlankSheetSide : kInsertBlankSheet;
    case kInsertAfterPage:
        return side ? kInsertSheetAfterPageSide : kInsertSheetAfterPage;
    case kInsertOneSided:
        return side ? kInsertOneSidedSheetSide : kInsertOneSidedSheet;
    case kInsertTwoSided:
        if (binding == kLongEdgeBinding)
            return side ? kInsertLongEdgeSheetSide : kInsertLongEdgeSheet;
        return side ? kInsertShortEdgeSheetSide : kInsertShortEdgeSheet;
    case kInsertChapter:
        return side ? kInsertChapterSheetSide : kInsertChapterSheet;
    case kInsertBeforePage:
        return side ? kInsertSheetBeforePageSide : kInsertSheetBeforePage;
    default:
        return kInsertBlankSheet;   // upright either way: a type the picture does not know
    }
}

void InvalidateControl(HWND hDlg, WORD wControl, const RECT& rc)
{
    const HWND hControl = GetDlgItem(hDlg, wControl);
    if (hControl == nullptr)
        return;
    InvalidateRect(hControl, IsRectEmpty(&rc) ? nullptr : &rc, FALSE);
}

// The tab text's look, each value within its range, and the text the dialog shows.
void TakeTabText(TAB_PREVIEW_LAYOUT* pLayout)
{
    UI_STATE* pState = pLayout->pState;
    pLayout->wDirection = static_cast<WORD>(std::clamp<int>(ListCurrentValue(pState->lpTabTextOrient), 1, 3));
    pLayout->wPosition = static_cast<WORD>(std::clamp<int>(ListCurrentValue(pState->lpTabTextAlign), 1, 3));
    pLayout->bStyle = static_cast<BYTE>(std::clamp<int>(ListCurrentValue(pState->lpTabTextFontStyle), 1, 4));
    pLayout->bSize = static_cast<BYTE>(std::clamp<LONG>(Within(pState->TabTextFontSize, false), 0, 0xFF));
    WCHAR face[LF_FACESIZE + 1] = {};
    std::memcpy(face, pState->TabTextFontName, sizeof pState->TabTextFontName);
    CopyText(&pLayout->szFace, face);
    if (const INSERT_EDIT_AREA* pArea = GetInsertEditArea(pState); pArea != nullptr) {
        WCHAR text[std::size(INSERT_EDIT_AREA{}.TabTextPreview) + 1] = {};
        ReadTextField(&pArea->TabTextPreview, text);
        CopyText(&pLayout->szText, text);
    }
}

HFONT CreatePaperNameFont(LONG logPixels)
{
    LOGFONTW lf = {};
    lf.lfHeight = -((logPixels * kPaperNamePoints * 100 + 3600) / 7200);
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = kDefaultTrueTypeCharSet;
    lf.lfOutPrecision = OUT_TT_PRECIS;
    lf.lfPitchAndFamily = kDefaultTrueTypePitch;
    CopyText(&lf.lfFaceName, kDefaultTrueTypeFace);
    return CreateFontIndirectW(&lf);
}

void DrawTabText(const TAB_PREVIEW_LAYOUT* pLayout, HDC hdc)
{
    if (pLayout->szText[0] == u'\0')
        return;
    LOGFONTW lf;
    PlanTabPreviewFont(pLayout, hdc, &lf);
    const HFONT hFont = CreateFontIndirectW(&lf);
    if (hFont == nullptr)
        return;
    const LONG height = -lf.lfHeight;
    const bool across = pLayout->wDirection == 1;
    const LONG x = pLayout->xCentre + pLayout->lTextOffset + (across ? -height / 2 : height / 2);
    UINT align = TA_CENTER;
    LONG y = pLayout->yCentre;
    if (pLayout->wPosition == 1) {
        align = across ? TA_RIGHT : TA_LEFT;
        y = pLayout->rcSheet.top;
    } else if (pLayout->wPosition == 3) {
        align = across ? TA_LEFT : TA_RIGHT;
        y = pLayout->rcSheet.bottom;
    }
    const HGDIOBJ hOldFont = SelectObject(hdc, hFont);
    const UINT oldAlign = SetTextAlign(hdc, align | TA_TOP);
    const COLORREF oldColour = SetTextColor(hdc, RGB(0, 0, 0));
    const int oldMode = SetBkMode(hdc, TRANSPARENT);
    const int length = static_cast<int>(std::char_traits<char16_t>::length(pLayout->szText));
    ExtTextOutW(hdc, x, y, ETO_CLIPPED, &pLayout->rcText, pLayout->szText, static_cast<UINT>(length), nullptr);
    SetBkMode(hdc, oldMode);
    SetTextColor(hdc, oldColour);
    SetTextAlign(hdc, oldAlign);
    SelectObject(hdc, hOldFont);
    DeleteObject(hFont);
}

// The sheet's edge with the tab standing out of it: the sheet from the item's left to the edge, the tab from
// the edge to its tip, its ends slanting in over the gap.
void TabOutline(const TAB_PREVIEW_LAYOUT* pLayout, LONG left, POINT (&points)[8])
{
    const RECT& s = pLayout->rcSheet;
    const RECT& t = pLayout->rcTab;
    points[0] = {left, t.top};
    points[1] = {s.left, t.top};
    points[2] = {s.left, s.top - pLayout->lTabGap};
    points[3] = {s.right, s.top};
    points[4] = {s.right, s.bottom};
    points[5] = {s.left, s.bottom + pLayout->lTabGap};
    points[6] = {s.left, t.bottom};
    points[7] = {left, t.bottom};
}

// Narrows the DC's clip to the tab: the outline's part beyond the sheet's edge (its corners 2 to 5).
void ClipToTab(HDC hdc, const POINT (&outline)[8])
{
    const HRGN tab = CreatePolygonRgn(outline + 2, 4, ALTERNATE);
    const HRGN current = CreateRectRgn(0, 0, 0, 0);
    if (tab != nullptr && current != nullptr) {
        if (GetClipRgn(hdc, current) == 1)
            CombineRgn(tab, tab, current, RGN_AND);
        SelectClipRgn(hdc, tab);
    }
    if (current != nullptr)
        DeleteObject(current);
    if (tab != nullptr)
        DeleteObject(tab);
}

void DrawTabSheet(const TAB_PREVIEW_LAYOUT* pLayout, HDC hdc, const RECT& rcItem)
{
    POINT outline[8];
    TabOutline(pLayout, rcItem.left + 3, outline);
    // The tab in its pattern, then its text, then the sheet white over everything but the tab.
    const HBITMAP hbmPattern = LoadResBitmap(GetResModuleHandle(), kTabPattern);
    const HBRUSH hPattern = hbmPattern != nullptr ? CreatePatternBrush(hbmPattern) : nullptr;
    const HPEN hYellow = CreatePen(PS_SOLID, 1, kPatternPen);
    if (hPattern != nullptr && hYellow != nullptr) {
        const HGDIOBJ hOldBrush = SelectObject(hdc, hPattern);
        const HGDIOBJ hOldPen = SelectObject(hdc, hYellow);
        Polygon(hdc, outline, 8);
        SelectObject(hdc, hOldPen);
        SelectObject(hdc, hOldBrush);
    }
    if (hYellow != nullptr)
        DeleteObject(hYellow);
    if (hPattern != nullptr)
        DeleteObject(hPattern);
    if (hbmPattern != nullptr)
        DeleteObject(hbmPattern);

    // A text too big for the tab is cut at the tab's outline, not drawn past its slanting ends.
    const int saved = SaveDC(hdc);
    ClipToTab(hdc, outline);
    DrawTabText(pLayout, hdc);
    RestoreDC(hdc, saved);

    const POINT sheet[4] = {outline[0], outline[1], outline[6], outline[7]};
    const HGDIOBJ hOldBrush = SelectObject(hdc, GetStockObject(WHITE_BRUSH));
    const HGDIOBJ hOldPen = SelectObject(hdc, GetStockObject(WHITE_PEN));
    Polygon(hdc, sheet, 4);
    SelectObject(hdc, hOldPen);
    SelectObject(hdc, hOldBrush);
    if (const HPEN hGrey = CreatePen(PS_SOLID, 1, kTabOutline); hGrey != nullptr) {
        const HGDIOBJ hOld = SelectObject(hdc, hGrey);
        Polyline(hdc, outline + 1, 6);
        SelectObject(hdc, hOld);
        DeleteObject(hGrey);
    }
}

void DrawPaperName(const TAB_PREVIEW_LAYOUT* pLayout, HDC hdc, const RECT& rcItem)
{
    const UINT id = pLayout->wTabPaper == kTabPaperLetter ? kIdsLetterIndexPaper : kIdsA4IndexPaper;
    const LPCWSTR name = GetResString(id);
    const HFONT hFont = CreatePaperNameFont(pLayout->lLogPixelsY);
    if (name == nullptr || hFont == nullptr) {
        if (hFont != nullptr)
            DeleteObject(hFont);
        return;
    }
    const HGDIOBJ hOld = SelectObject(hdc, hFont);
    const int oldMode = SetBkMode(hdc, TRANSPARENT);
    const COLORREF oldColour = SetTextColor(hdc, RGB(0, 0, 0));
    const UINT oldAlign = SetTextAlign(hdc, TA_LEFT | TA_TOP);
    TextOutW(hdc, rcItem.left + 4, rcItem.top + 4, name, static_cast<int>(std::char_traits<char16_t>::length(name)));
    SetTextAlign(hdc, oldAlign);
    SetTextColor(hdc, oldColour);
    SetBkMode(hdc, oldMode);
    SelectObject(hdc, hOld);
    DeleteObject(hFont);
}

UINT TabMarkBitmap(WORD type)
{
    switch (type) {
    case kInsertAfterPage:
        return kTabMarkAfterPage;
    case kInsertOneSided:
    case kInsertAsDocument:
        return kTabMarkPrinted;
    case kInsertBeforePage:
        return kTabMarkBeforePage;
    default:
        return kTabMarkBlank;
    }
}

} // namespace

BOOL InsertSheetLiesOnSide(const UI_STATE* pState)
{
    const WORD layout = ListCurrentValue(pState->lpLayout);
    const bool twoPages = layout == kTwoPagesLayout || layout == kTwoPagesTurnedLayout;
    int turns = 0;
    turns += ListCurrentValue(pState->lpOrientation) == kLandscape ? 1 : 0;
    turns += On(pState->Layout_Check2) && On(pState->Nup_Check) && twoPages ? 1 : 0;
    turns += On(pState->POD_Check) && On(pState->POD_Nup_Check) && twoPages ? 1 : 0;
    turns += On(pState->POD_Check) && On(pState->POD_OnePerSheet_Check) ? 1 : 0;
    return turns % 2 == 1 ? TRUE : FALSE;
}

UINT ChooseInsertSheetBitmap(const UI_STATE* pState, POINT* pOffset)
{
    if (pState->PrnTabIndex.wCurrent != 0)
        return 0;
    const bool side = InsertSheetLiesOnSide(pState) != FALSE;
    if (pOffset != nullptr)
        *pOffset = side ? kSideOffset : kUprightOffset;
    LONG type = static_cast<SHORT>(ListCurrentValue(pState->lpInterSheetListPRNType));
    WORD binding = ListCurrentValue(pState->lpInterSheetListBinding);
    // Printed with the document's sides: two-sided bound as the document, when the document prints two-sided.
    if (type == kInsertAsDocument) {
        type = DocumentPrintsTwoSided(pState) ? kInsertTwoSided : kInsertOneSided;
        binding = ListCurrentValue(pState->lpDuplex);
    }
    return SheetBitmap(type, binding, side);
}

void PaintInsertSheetPicture(UI_STATE* pState, const DRAWITEMSTRUCT* pItem)
{
    if (pState == nullptr || pItem == nullptr)
        return;
    pState->InsertPictureRect = pItem->rcItem;
    POINT offset = {};
    const UINT id = ChooseInsertSheetBitmap(pState, &offset);
    if (id == 0)
        return;
    DrawFrameBrushes(pItem->hDC, &pItem->rcItem);
    BlitBitmapAt(pItem->hDC, pItem->rcItem.left + offset.x, pItem->rcItem.top + offset.y, id, SRCAND);
}

BOOL LayoutTabPreview(TAB_PREVIEW_LAYOUT* pLayout, const RECT* prcItem)
{
    if (pLayout == nullptr || pLayout->pState == nullptr || prcItem == nullptr)
        return FALSE;
    UI_STATE* pState = pLayout->pState;
    const LONG p = pLayout->lLogPixelsY > 0 ? pLayout->lLogPixelsY : 96;
    pLayout->lLogPixelsY = p;
    pLayout->xCentre = prcItem->left + pLayout->cxControl / 2 + 28;
    pLayout->yCentre = prcItem->top + pLayout->cyControl / 2 + 5;
    pLayout->wTabPaper = ListCurrentValue(pState->lpTabPaperSize) == kTabPaperLetter ? kTabPaperLetter : kTabPaperA4;
    const LONG paperLength = pLayout->wTabPaper == kTabPaperLetter ? kLetterLength : kA4Length;
    const LONG tabs = GetTabCountPerSet(pState);
    const LONG gaps = Within(pState->TabTopMargin, false) + Within(pState->TabBottomMargin, false) +
                      (tabs - 1) * Within(pState->TabIndexSpace, false);
    // A tab's share of the paper's length, in 1/100 mm, then in pixels through hundredths of an inch.
    const LONG tabLength = std::max<LONG>((paperLength - gaps * 100) / tabs, 0);
    LONG length = Pixels((tabLength * 10 + 127) / 254, p);
    LONG halfWidth = Pixels(24, p);
    LONG tabHeight = Pixels(16, p);
    LONG gap = Pixels(8, p);
    LONG textOffset = Pixels((Within(pState->TabTextPosition, true) * 1000 + 127) / 254, p);
    const LONG edges = Pixels(47, p);
    LONG previewHeight = Pixels(104, p) + edges;
    // Six tabs share the height of five: the preview keeps their tabs at the size of a longer set's.
    if (tabs == kSixTabs)
        previewHeight = kSixTabsPreviewHeight;
    const LONG scale = length > previewHeight ? 10000 * previewHeight / (length + edges)
                                              : 10000 * previewHeight / (Pixels(149, p) + edges);
    length = Scaled(length, scale);
    halfWidth = Scaled(halfWidth, scale);
    tabHeight = Scaled(tabHeight, scale);
    gap = Scaled(gap, scale);
    textOffset = Scaled(textOffset, scale);

    pLayout->lPreviewHeight = previewHeight;
    pLayout->lScale = scale;
    pLayout->lTabLength = length;
    pLayout->lHalfWidth = halfWidth;
    pLayout->lTabHeight = tabHeight;
    pLayout->lTabWidth = 2 * halfWidth;
    pLayout->lTabGap = gap;
    pLayout->lTextOffset = textOffset;
    const LONG top = pLayout->yCentre - length / 2;
    pLayout->rcSheet = {pLayout->xCentre - halfWidth, top, pLayout->xCentre + halfWidth, top + length};
    pLayout->rcTab = {pLayout->rcSheet.left, top - tabHeight - gap, pLayout->rcSheet.right,
                      top + length + tabHeight + gap};
    // The text may fill the tab up to its slanting ends, where the clip to the outline cuts it.
    pLayout->rcText = {pLayout->rcSheet.left, top - gap, pLayout->rcSheet.right, top + length + gap};
    TakeTabText(pLayout);
    return TRUE;
}

void PlanTabPreviewFont(const TAB_PREVIEW_LAYOUT* pLayout, HDC hdc, LOGFONTW* pFont)
{
    TRUETYPE_FONT_SEARCH search;
    InitTrueTypeFontSearch(&search, pLayout->szFace);
    if (hdc != nullptr && pLayout->szFace[0] != u'\0') {
        LOGFONTW wanted = {};
        wanted.lfCharSet = DEFAULT_CHARSET;
        CopyText(&wanted.lfFaceName, pLayout->szFace);
        EnumFontFamiliesExW(hdc, &wanted, FindTrueTypeFontProc, reinterpret_cast<LPARAM>(&search), 0);
    }
    LOGFONTW lf = {};
    lf.lfCharSet = search.lf.lfCharSet;
    lf.lfPitchAndFamily = search.lf.lfPitchAndFamily;
    lf.lfOutPrecision = OUT_TT_PRECIS;
    const LONG points = (static_cast<LONG>(pLayout->bSize) * pLayout->lLogPixelsY * 100 + 3600) / 7200;
    lf.lfHeight = -Scaled(points, pLayout->lScale);
    lf.lfEscapement = lf.lfOrientation = pLayout->wDirection == 1 ? 900 : 2700;
    lf.lfWeight = pLayout->bStyle == 2 || pLayout->bStyle == 4 ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = pLayout->bStyle == 3 || pLayout->bStyle == 4 ? 1 : 0;
    WCHAR face[LF_FACESIZE + 1] = {};
    std::memcpy(face, search.lf.lfFaceName, sizeof search.lf.lfFaceName);
    const size_t length = std::char_traits<char16_t>::length(face);
    // The vertical-writing face of a Japanese face; one whose name leaves no room for the "@" is used as it is.
    if (pLayout->wDirection == 3 && lf.lfCharSet == SHIFTJIS_CHARSET && length + 1 < LF_FACESIZE) {
        lf.lfFaceName[0] = u'@';
        std::memcpy(lf.lfFaceName + 1, face, length * sizeof(WCHAR));
    } else {
        CopyText(&lf.lfFaceName, face);
    }
    *pFont = lf;
}

void PaintInsertSheetPreview(UI_STATE* pState, HWND hDlg, const DRAWITEMSTRUCT* pItem)
{
    if (pState == nullptr || pItem == nullptr)
        return;
    const RECT rcItem = pItem->rcItem;
    pState->InsertPreviewRect = rcItem;
    if (pState->PrnTabIndex.wCurrent != 1) {
        FillRect(pItem->hDC, &rcItem, GetSysColorBrush(COLOR_BTNFACE));
        return;
    }
    DrawFrameBrushes(pItem->hDC, &rcItem);
    LockedBlock block(sizeof(TAB_PREVIEW_LAYOUT));
    if (!block)
        return;
    auto* pLayout = block.as<TAB_PREVIEW_LAYOUT>();
    pLayout->pState = pState;
    pLayout->hdc = pItem->hDC;
    pLayout->hDlg = hDlg;
    pLayout->hControl = pItem->hwndItem;
    if (pItem->hwndItem != nullptr && hDlg != nullptr) {
        GetWindowRect(pItem->hwndItem, &pLayout->rcControl);
        MapWindowPoints(nullptr, hDlg, reinterpret_cast<POINT*>(&pLayout->rcControl), 2);
    }
    pLayout->cxControl = rcItem.right - rcItem.left;
    pLayout->cyControl = rcItem.bottom - rcItem.top;
    pLayout->lLogPixelsY = GetDeviceCaps(pItem->hDC, LOGPIXELSY);
    if (!LayoutTabPreview(pLayout, &rcItem))
        return;
    // Nothing of the tab is drawn outside the frame's inside.
    const int saved = SaveDC(pItem->hDC);
    IntersectClipRect(pItem->hDC, rcItem.left + 2, rcItem.top + 2, rcItem.right - 2, rcItem.bottom - 2);
    DrawTabSheet(pLayout, pItem->hDC, rcItem);
    DrawPaperName(pLayout, pItem->hDC, rcItem);
    const UINT mark = TabMarkBitmap(ListCurrentValue(pState->lpInterSheetListPRNType));
    BlitBitmapAt(pItem->hDC, rcItem.left + 8, rcItem.top + 24, mark, SRCAND);
    RestoreDC(pItem->hDC, saved);
}

void InvalidateInsertSheetPicture(HWND hDlg, const UI_STATE* pState)
{
    if (pState != nullptr)
        InvalidateControl(hDlg, kIdInsertPicture, pState->InsertPictureRect);
}

void InvalidateInsertSheetPreview(HWND hDlg, WORD wControl, const UI_STATE* pState)
{
    if (pState != nullptr)
        InvalidateControl(hDlg, wControl, pState->InsertPreviewRect);
}
