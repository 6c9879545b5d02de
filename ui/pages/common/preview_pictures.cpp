// preview_pictures.cpp - drawing the preview pictures and invalidating them.
// The paper view composes the sheet off screen: the layout bitmap takes the marks, then goes onto the paper
// bitmap, which takes the zoom mark and is ANDed onto the control. Both are copied into bitmaps of the
// control's own format first, so that the masks and images combine colours rather than palette indexes.
#include "ui/pages/common/preview_pictures.h"

#include "settings/base/global_memory.h"
#include "settings/strings/res_library.h"
#include "settings/strings/res_strings.h"
#include "ui/core/control_ids.h"
#include "ui/core/rules/option_lists.h"
#include "ui/pages/common/picture_toolkit.h"
#include "ui/pages/common/preview_plan.h"
#include "ui/pages/common/preview_state.h"

#include <cstring>
#include <iterator>

namespace {

// The paper bitmap's top edge is moved up by this amount from where centring would put it. For
// example, a 120-pixel-high paper centred at y 90 is drawn from y 28 rather than 30.
constexpr LONG kSheetRise = 2;               // the sheet stands this much above the paper area's centre

// A null list reads as option 0.
WORD CurrentOf(const ITEM_LIST* pList)
{
    return pList != nullptr ? pList->wCurrent : 0;
}

// Loads a bitmap only to measure it, then frees it at once. Gives {0, 0} when the bitmap is
// missing or GetObjectW fails. It is passed to PlanPaperView as the size callback, and its context
// pointer is unused.
SIZE LibraryBitmapSize(UINT bitmapId, void*)
{
    const HBITMAP hbm = LoadResBitmap(GetResModuleHandle(), bitmapId);
    if (hbm == nullptr)
        return {0, 0};
    BITMAP info = {};
    const bool measured = GetObjectW(hbm, sizeof info, &info) == sizeof info;
    DeleteObject(hbm);
    return measured ? SIZE{info.bmWidth, info.bmHeight} : SIZE{0, 0};
}

// A library bitmap copied into a memory DC in the format of another DC. Empty when the bitmap is missing or
// a DC or bitmap cannot be made; what was made is freed either way.
class PictureSurface {
public:
    // A bitmap id of 0 skips loading and leaves the surface empty, as does a bitmap with no
    // positive width or height. The loaded bitmap is always deleted here because Copy draws it
    // into a bitmap of its own.
    PictureSurface(HDC hdcLike, UINT bitmapId)
    {
        const HBITMAP loaded = bitmapId != 0 ? LoadResBitmap(GetResModuleHandle(), bitmapId) : nullptr;
        if (loaded == nullptr)
            return;
        BITMAP info = {};
        if (GetObjectW(loaded, sizeof info, &info) == sizeof info && info.bmWidth > 0 && info.bmHeight > 0)
            Copy(hdcLike, loaded, {info.bmWidth, info.bmHeight});
        DeleteObject(loaded);
    }

    // The original bitmap is selected back before DeleteDC, so the surface's bitmap is no longer
    // selected into any DC when it is deleted.
    ~PictureSurface()
    {
        if (m_dc != nullptr) {
            SelectObject(m_dc, m_old);
            DeleteDC(m_dc);
        }
        if (m_bitmap != nullptr)
            DeleteObject(m_bitmap);
    }

    PictureSurface(const PictureSurface&) = delete;
    PictureSurface& operator=(const PictureSurface&) = delete;

    explicit operator bool() const { return m_dc != nullptr; }
    HDC Dc() const { return m_dc; }
    SIZE Size() const { return m_size; }

private:
    // Makes two memory DCs: the loaded bitmap is selected into the first and blitted into a bitmap
    // held by the second. The surface is set only when every step succeeds. Otherwise it stays
    // empty, and the first DC always gets its old object back before it is deleted.
    void Copy(HDC hdcLike, HBITMAP loaded, SIZE size)
    {
        const HDC source = CreateCompatibleDC(hdcLike);
        if (source == nullptr)
            return;
        const HGDIOBJ sourceOld = SelectObject(source, loaded);
        const HDC dc = CreateCompatibleDC(hdcLike);
        // The bitmap is made compatible with hdcLike, not with the new memory DC, whose default
        // bitmap is monochrome. That is how the copy takes the control's colour format.
        const HBITMAP bitmap = dc != nullptr ? CreateCompatibleBitmap(hdcLike, size.cx, size.cy) : nullptr;
        if (bitmap != nullptr) {
            m_old = SelectObject(dc, bitmap);
            BitBlt(dc, 0, 0, size.cx, size.cy, source, 0, 0, SRCCOPY);
            m_dc = dc;
            m_bitmap = bitmap;
            m_size = size;
        } else if (dc != nullptr) {
            DeleteDC(dc);
        }
        SelectObject(source, sourceOld);
        DeleteDC(source);
    }

    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    // The object the DC held before m_bitmap was selected, which the destructor puts back.
    HGDIOBJ m_old = nullptr;
    SIZE m_size = {0, 0};
};

// Saves the DC's state for the length of a scope.
class SavedDc {
public:
    // SaveDC returns 0 on failure, and then the destructor does not call RestoreDC.
    explicit SavedDc(HDC hdc) : m_hdc(hdc), m_saved(SaveDC(hdc)) {}
    ~SavedDc()
    {
        if (m_saved != 0)
            RestoreDC(m_hdc, m_saved);
    }
    SavedDc(const SavedDc&) = delete;
    SavedDc& operator=(const SavedDc&) = delete;

private:
    HDC m_hdc;
    int m_saved;
};

// A plan mixes blits for several surfaces. Only those tagged with this surface are drawn, in plan
// order, so each later blit lies over the earlier ones.
void RunBlits(HDC hdc, const PREVIEW_PLAN& plan, PreviewSurface surface)
{
    for (UINT i = 0; i < plan.count; ++i) {
        const PREVIEW_BLIT& blit = plan.blits[i];
        if (blit.surface == surface)
            BlitBitmapAt(hdc, blit.x, blit.y, blit.bitmapId, blit.rop);
    }
}

// The texts are drawn in the control's font, black, over what lies below.
void PrepareTextDc(HDC hdc, const DRAWITEMSTRUCT* pItem, HWND hDlg)
{
    // Uses the control's own font first, then the dialog's. If neither has one, the DC keeps the
    // font it already holds.
    HFONT font = pItem->hwndItem != nullptr
                     ? reinterpret_cast<HFONT>(SendMessageW(pItem->hwndItem, WM_GETFONT, 0, 0))
                     : nullptr;
    if (font == nullptr && hDlg != nullptr)
        font = reinterpret_cast<HFONT>(SendMessageW(hDlg, WM_GETFONT, 0, 0));
    if (font != nullptr)
        SelectObject(hdc, font);
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, RGB(0, 0, 0));
    SetTextAlign(hdc, TA_LEFT | TA_TOP);
}

// The paper view's texts, each fitted to its clip rectangle and drawn into it.
void DrawPaperTexts(HDC hdc, const PAPER_VIEW_LAYOUT& layout, const PAPER_VIEW_STATE& view, const UI_STATE* pState,
                    LONG fontHeight)
{
    PAPER_TEXT texts[kMaxPaperTexts];
    // The texts are a writable local copy because fitting may change them before they are drawn.
    const UINT count = PlanPaperTexts(pState, &layout, &view, texts);
    for (UINT i = 0; i < count; ++i) {
        PAPER_TEXT& text = texts[i];
        FitTextWithEllipsis(hdc, text.szText, &text.rcClip);
        // Centres the font height in the cell, then adds the text's drop. For example, a cell from
        // 10 to 30 with a 12-pixel font gives 10 + (20 − 12) / 2 = 14.
        const LONG y = text.rcCell.top + (text.rcCell.bottom - text.rcCell.top - fontHeight) / 2 + text.drop;
        ExtTextOutW(hdc, text.x, y, ETO_CLIPPED, &text.rcClip, text.szText,
                    static_cast<UINT>(lstrlenW(text.szText)), nullptr);
    }
}

// The name of the list's current option, empty when it has none.
void CopyCurrentOptionName(const ITEM_LIST* pList, WCHAR (&name)[sizeof(ITEM_LIST_ENTRY::szName) / sizeof(WCHAR) + 1])
{
    // The name array is one WCHAR longer than szName. Zeroing it first and copying only sizeof
    // szName bytes leaves the last WCHAR zero, so a name that fills szName still ends.
    std::memset(name, 0, sizeof name);
    // A negative index (no current option found) leaves the string empty, and the caller then
    // draws nothing.
    const int index = GetOptionIndex(pList, CurrentOf(pList));
    if (index < 0)
        return;
    // The entries are packed, their names unaligned: the name is copied out, never referred to.
    std::memcpy(name, reinterpret_cast<const BYTE*>(&NamedEntries(pList)[index]) + offsetof(ITEM_LIST_ENTRY, szName),
                sizeof(ITEM_LIST_ENTRY::szName));
}

// The machine's parts or highlights, each centred on the machine view's centre and ANDed.
void DrawCentredParts(HDC hdc, POINT centre, const UINT* ids, UINT count)
{
    // One memory DC is reused for every bitmap and deleted once at the end.
    const HDC hdcMem = CreateCompatibleDC(hdc);
    if (hdcMem == nullptr)
        return;
    // Zero ids are skipped, as ChooseMachineHighlights gives 0 when nothing is highlighted. The
    // bitmaps are ANDed in array order.
    for (UINT i = 0; i < count; ++i)
        if (ids[i] != 0)
            DrawCentredBitmap(hdc, hdcMem, centre, ids[i], TRUE);
    DeleteDC(hdcMem);
}

void InvalidateOn(HWND hDlg, WORD wControl, const RECT& rc)
{
    // FALSE keeps the background from being erased. A null dialog or a missing control is skipped.
    if (const HWND control = hDlg != nullptr ? GetDlgItem(hDlg, wControl) : nullptr; control != nullptr)
        InvalidateRect(control, &rc, FALSE);
}

// The document pages that show a preview.
constexpr WORD kDocumentPages[] = { kSetupPage, kCoversPage, kFinishingPage, kFormOverlayPage, kWatermarkPage,
                                    kImagePage };

bool IsDocumentPage(WORD wPage)
{
    for (WORD page : kDocumentPages) {
        if (page == wPage)
            return true;
    }
    return false;
}

} // namespace

void DrawPaperPreview(HWND hDlg, const DRAWITEMSTRUCT* pItem, UI_STATE* pState)
{
    if (pItem == nullptr || pState == nullptr)
        return;
    // The text metrics live in a block of their own; without it nothing is drawn.
    LockedBlock textMetrics(sizeof(TEXTMETRICW));
    // This check comes before the frame is drawn, so a failed block leaves the control wholly
    // unpainted.
    if (!textMetrics)
        return;
    const HDC hdc = pItem->hDC;
    const RECT item = pItem->rcItem;
    DrawFrameBrushes(hdc, &item);
    PAPER_VIEW_LAYOUT layout;
    LayoutPaperView(&item, &layout, pState);
    PAPER_VIEW_STATE view;
    ComputePaperViewState(pState, &view);

    UINT paperId = 0;
    UINT layoutId = 0;
    // Either id may come back as 0, for example for an out-of-range booklet kind; an empty surface
    // follows.
    ChoosePaperBitmaps(&view, &paperId, &layoutId);
    {
        // The surfaces live only within this block, so their DCs and bitmaps are freed before the
        // texts are drawn.
        PictureSurface paper(hdc, paperId);
        PictureSurface sheet(hdc, layoutId);
        // Composing needs both bitmaps. With only the paper, the bare paper is still drawn.
        // Without the paper, no sheet is drawn at all.
        if (paper && sheet) {
            PREVIEW_PLAN plan;
            PlanPaperView(&view, sheet.Size(), LibraryBitmapSize, nullptr, &plan);
            RunBlits(sheet.Dc(), plan, PreviewSurface::Layout);
            // The finished layout goes onto the paper's top-left corner. This happens after the
            // layout marks and before the paper blits, so the zoom mark lies over the sheet.
            BitBlt(paper.Dc(), 0, 0, sheet.Size().cx, sheet.Size().cy, sheet.Dc(), 0, 0, SRCCOPY);
            RunBlits(paper.Dc(), plan, PreviewSurface::Paper);
        }
        if (paper) {
            const SIZE size = paper.Size();
            // For example, a 100 × 120 paper centred at (150, 90) is ANDed from (100, 28).
            BitBlt(hdc, layout.ptPaperCentre.x - size.cx / 2, layout.ptPaperCentre.y - size.cy / 2 - kSheetRise,
                   size.cx, size.cy, paper.Dc(), 0, 0, SRCAND);
        }
    }

    // Restores the font, colour, background mode and alignment that PrepareTextDc sets, once the
    // function ends.
    SavedDc saved(hdc);
    PrepareTextDc(hdc, pItem, hDlg);
    auto* pMetrics = textMetrics.as<TEXTMETRICW>();
    // If the metrics cannot be read, the height is taken as 0, so each text's top sits at its
    // cell's centre plus its drop.
    if (!GetTextMetricsW(hdc, pMetrics))
        pMetrics->tmHeight = 0;
    DrawPaperTexts(hdc, layout, view, pState, pMetrics->tmHeight);
}

void DrawMachinePreview(HWND hDlg, const DRAWITEMSTRUCT* pItem, UI_STATE* pState)
{
    if (pItem == nullptr || pState == nullptr)
        return;
    const HDC hdc = pItem->hDC;
    const RECT item = pItem->rcItem;
    DrawFrameBrushes(hdc, &item);
    const LPCWSTR language = GetPrinterLanguageLabel(pState);
    MACHINE_VIEW_LAYOUT layout;
    // The label's length goes to the layout, and a missing label counts as 0.
    LayoutMachineView(&item, static_cast<WORD>(pItem->CtlID), language != nullptr ? lstrlenW(language) : 0, &layout,
                      pState);
    {
        // The DC state is restored at the end of this block, before the machine parts are ANDed.
        SavedDc saved(hdc);
        PrepareTextDc(hdc, pItem, hDlg);
        WCHAR engine[sizeof(ITEM_LIST_ENTRY::szName) / sizeof(WCHAR) + 1];
        CopyCurrentOptionName(pState->lpEngine, engine);
        TextOutW(hdc, layout.ptEngineName.x, layout.ptEngineName.y, engine, lstrlenW(engine));
        if (language != nullptr)
            ExtTextOutW(hdc, layout.ptLanguage.x, layout.ptLanguage.y, ETO_CLIPPED, &layout.rcView, language,
                        static_cast<UINT>(lstrlenW(language)), nullptr);
    }
    // Zeroed so that unused entries are skipped if drawn. Only count entries are passed on.
    UINT parts[kMaxMachineParts] = {};
    const UINT count = ChooseMachineParts(pState, parts);
    DrawCentredParts(hdc, layout.ptCentre, parts, count);
}

void DrawPreviewParts(HWND, const DRAWITEMSTRUCT* pItem, UI_STATE* pState)
{
    if (pItem == nullptr || pState == nullptr)
        return;
    UINT highlights[2] = {};
    ChooseMachineHighlights(pState, &highlights[0], &highlights[1]);
    DrawCentredParts(pItem->hDC, pState->ptMachineCentre, highlights, static_cast<UINT>(std::size(highlights)));
}

void DrawFinishingPreview(HWND, const DRAWITEMSTRUCT* pItem, UI_STATE* pState)
{
    if (pItem == nullptr || pState == nullptr)
        return;
    const RECT item = pItem->rcItem;
    DrawFrameBrushes(pItem->hDC, &item);
    // Records the whole control rectangle so that InvalidateFinishingPreview and
    // CollectPreviewInvalidations can find the strip later.
    pState->rcFinishingStrip = item;
    PREVIEW_PLAN plan;
    PlanFinishingStrip(pState, &item, &plan);
    RunBlits(pItem->hDC, plan, PreviewSurface::Control);
}

BOOL DrawPreviewItem(HWND hDlg, const DRAWITEMSTRUCT* pItem, UI_STATE* pState)
{
    if (pItem == nullptr || pState == nullptr)
        return FALSE;
    // Returns TRUE for the three preview controls whether or not anything could actually be drawn.
    switch (pItem->CtlID) {
    case kIdPreview:
        if (CurrentOf(pState->lpPreviewMode) == kPreviewPaperView) {
            DrawPaperPreview(hDlg, pItem, pState);
        } else {
            DrawMachinePreview(hDlg, pItem, pState);
            // The machine view is drawn before its highlights, so the highlights are ANDed over
            // the body just drawn.
            DrawPreviewParts(hDlg, pItem, pState);
        }
        return TRUE;
    case kIdFinishingPreview:
        DrawFinishingPreview(hDlg, pItem, pState);
        return TRUE;
    case kIdMachinePreview:
        DrawMachinePreview(hDlg, pItem, pState);
        return TRUE;
    default:
        return FALSE;
    }
}

void RefreshPreview(HWND hDlg, UI_STATE* pState)
{
    // The rectangles come from the state as last stored. The list depends on the current preview
    // mode.
    PREVIEW_INVALIDATION rects[kMaxPreviewInvalidations];
    const UINT count = CollectPreviewInvalidations(pState, rects);
    for (UINT i = 0; i < count; ++i)
        InvalidateOn(hDlg, rects[i].wControl, rects[i].rc);
}

void InvalidatePreviewFrame(HWND hDlg, WORD wControl, const UI_STATE* pState)
{
    if (pState != nullptr)
        InvalidateOn(hDlg, wControl, pState->rcPreviewFrame);
}

void InvalidatePaperView(HWND hDlg, WORD wControl, const UI_STATE* pState)
{
    RECT rects[5];
    const UINT count = CollectPaperViewRects(pState, rects);
    for (UINT i = 0; i < count; ++i)
        InvalidateOn(hDlg, wControl, rects[i]);
}

void InvalidateMachineView(HWND hDlg, WORD wControl, const UI_STATE* pState)
{
    if (pState != nullptr)
        InvalidateOn(hDlg, wControl, pState->rcMachineView);
}

void InvalidateFinishingPreview(HWND hDlg, WORD wControl, const UI_STATE* pState)
{
    if (pState != nullptr)
        InvalidateOn(hDlg, wControl, pState->rcFinishingStrip);
}

BOOL ChoosePreviewView(HWND hDlg, UI_STATE* pState, WORD wRadio)
{
    if (pState == nullptr || pState->lpPreviewMode == nullptr ||
        (wRadio != kIdPreviewPaperView && wRadio != kIdPreviewMachineView))
        return FALSE;
    // Only the two view radios get past the check above. Any other control returns FALSE, as does
    // a null state or a null mode list.
    const WORD mode = wRadio == kIdPreviewPaperView ? kPreviewPaperView : kPreviewMachineView;
    if (pState->lpPreviewMode->wCurrent == mode)
        return FALSE;
    // Invalidates while the old mode is still set, so the rectangles of the view being left are
    // the ones that get repainted, along with the frame.
    RefreshPreview(hDlg, pState);
    pState->lpPreviewMode->wCurrent = mode;
    // Only the chosen radio in the range from the paper radio to the machine radio is left
    // checked.
    CheckRadioButton(hDlg, kIdPreviewPaperView, kIdPreviewMachineView, wRadio);
    return TRUE;
}

void RefreshPreviewControls(HWND hDlg, UI_STATE* pState)
{
    // pState is read without a null check, so callers must pass a state. A missing mode list shows
    // the machine view radio.
    const bool paperView = pState->lpPreviewMode != nullptr && pState->lpPreviewMode->wCurrent == kPreviewPaperView;
    CheckRadioButton(hDlg, kIdPreviewPaperView, kIdPreviewMachineView,
                     paperView ? kIdPreviewPaperView : kIdPreviewMachineView);
    const WORD page = pState->CurrentDialogId;
    if (IsDocumentPage(page)) {
        RefreshPreview(hDlg, pState);
    } else if (page == kDeviceOptionsPage) {
        InvalidateMachineView(hDlg, kIdMachinePreview, pState);
    } else {
        return;
    }
    // Reached only after an invalidation, so the update paints the new rectangles at once. Pages
    // without a preview return before this.
    UpdateWindow(hDlg);
}
