// watermark_editor.cpp - the watermark editor: its start and refresh, the list's new and deleted entries, the
// entry's fields by edit, list, scroll bar, slider and mouse, its key filters and size check, and its preview.
#include "ui/pages/watermark/watermark_editor.h"

#include "settings/base/global_memory.h"
#include "settings/store/settings_store.h"
#include "settings/strings/text_copy.h"
#include "ui/pages/common/page_pattern.h"
#include "ui/pages/common/sub_dialog_procedure.h"
#include "ui/pages/common/truetype_fonts.h"
#include "ui/pages/watermark/watermark_bitmaps.h"
#include "ui/pages/watermark/watermark_edit_keys.h"
#include "ui/pages/watermark/watermark_names.h"
#include "win/commctrl.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

constexpr UINT kNewEntryLimit = kWatermarkCapacity - 1;   // New is offered while the last entry is below this
constexpr UINT kEditTextLimit = 32;
constexpr UINT kNumberLimit = 3;
constexpr int kSliderAngleMin = -90;
constexpr int kSliderAngleMax = 90;
constexpr int kDensitySliderMax = 255;

// The controls of the entry's fields, enabled only while an entry other than the one without text is edited.
constexpr WORD kEntryControls[] = {
    kIdEditorMessageGroup, kIdEditorDelete,    kIdEditorText,      kIdEditorFaceLabel, kIdEditorFace,
    kIdEditorStyleLabel,   kIdEditorStyle,     kIdEditorSizeLabel, kIdEditorSizeMin,   kIdEditorSizeMax,
    kIdEditorSize,         kIdEditorSizeBar,   kIdEditorSizeSpin,  kIdEditorAngle,     kIdEditorAngleSpin,
    kIdEditorAngleGroup,   kIdEditorAngleBar,  kIdEditorAngleMin,  kIdEditorAngleZero, kIdEditorAngleMax,
    kIdEditorAngleUnit,    kIdEditorXLabel,    kIdEditorX,         kIdEditorYLabel,    kIdEditorY,
    kIdEditorYBar,         kIdEditorXBar,      kIdEditorCentre,    kIdEditorDensityBar, kIdEditorLight,
    kIdEditorDark,         kIdEditorDensityGroup, kIdEditorFontGroup,
};

// The controls a size message is not shown over: moving them sets a size in range anyway.
constexpr WORD kQuietFocus[] = {kIdEditorAngleBar, kIdEditorDensityBar, kIdEditorSizeBar, kIdEditorXBar,
                                kIdEditorYBar};

WATERMARK_LIST* ListOf(const WATERMARK_EDIT_CONTEXT* pContext)
{
    const UI_STATE* pState = pContext->Base.pState;
    return pState->pStore != nullptr ? pState->pStore->lpWatermark : nullptr;
}

// The entry edited; null without a list.
WATERMARK_ENTRY* EntryOf(const WATERMARK_EDIT_CONTEXT* pContext)
{
    WATERMARK_LIST* pList = ListOf(pContext);
    if (pList == nullptr || pContext->wEntry >= UsableWatermarkCount(pList))
        return nullptr;
    return pList->lpEntries + pContext->wEntry;
}

// The template a new entry and the reset take: the list's own, or the default one.
void TemplateWatermark(const WATERMARK_LIST* pList, WATERMARK_ENTRY* pOut)
{
    std::memset(pOut, 0, sizeof *pOut);
    if (pList != nullptr && pList->lpEditEntry != nullptr) {
        std::memcpy(pOut, pList->lpEditEntry, sizeof *pOut);
        return;
    }
    if (WATERMARK_ENTRY* pDefault = NewDefaultWatermark(); pDefault != nullptr) {
        std::memcpy(pOut, pDefault, sizeof *pOut);
        FreeLockedBlock(pDefault);
    }
}

void SetMillimetres(HWND hDlg, WORD wControl, LONG tenths)
{
    WCHAR text[32];
    wsprintfW(text, u"%dmm", static_cast<int>(tenths / 10));
    SetDlgItemTextW(hDlg, wControl, text);
}

void InvalidatePictures(HWND hDlg)
{
    InvalidateControlArea(hDlg, kIdEditorPreview);
    InvalidateControlArea(hDlg, kIdEditorDensitySample);
}

void EnableEntryControls(HWND hDlg, BOOL enable)
{
    for (const WORD wId : kEntryControls)
        if (const HWND hControl = GetDlgItem(hDlg, wId); hControl != nullptr)
            EnableWindow(hControl, enable);
}

LONG PreviewHeight(DWORD size)
{
    return size < kWatermarkMinSize ? -1 : -static_cast<LONG>(size / 6);
}

void SetX(HWND hDlg, WATERMARK_EDIT_CONTEXT* pContext, LONG x)
{
    pContext->lX = x;
    pContext->ptOffset.x = WatermarkPreviewOffset(pContext->Preview, x, 0).x;
    if (WATERMARK_ENTRY* pEntry = EntryOf(pContext); pEntry != nullptr)
        pEntry->CenterX = x;
    SetScrollPos(GetDlgItem(hDlg, kIdEditorXBar), SB_CTL, x, TRUE);
    SetMillimetres(hDlg, kIdEditorX, x);
}

// y grows downwards on the page; the millimetres shown grow upwards.
void SetY(HWND hDlg, WATERMARK_EDIT_CONTEXT* pContext, LONG y)
{
    pContext->lY = y;
    pContext->ptOffset.y = WatermarkPreviewOffset(pContext->Preview, 0, y).y;
    if (WATERMARK_ENTRY* pEntry = EntryOf(pContext); pEntry != nullptr)
        pEntry->CenterY = y;
    SetScrollPos(GetDlgItem(hDlg, kIdEditorYBar), SB_CTL, y, TRUE);
    SetMillimetres(hDlg, kIdEditorY, -y);
}

// The size as the controls show it; the edit is rewritten only when it shows another number, so that its
// change notification finds the size already taken.
void ShowSize(HWND hDlg, WATERMARK_EDIT_CONTEXT* pContext, DWORD size, BOOL rewriteEdit)
{
    pContext->dwSize = size;
    pContext->lFontHeight = PreviewHeight(size);
    if (WATERMARK_ENTRY* pEntry = EntryOf(pContext); pEntry != nullptr)
        pEntry->Size = size;
    SetScrollPos(GetDlgItem(hDlg, kIdEditorSizeBar), SB_CTL, static_cast<int>(size), TRUE);
    if (rewriteEdit)
        SetDlgItemInt(hDlg, kIdEditorSize, size, FALSE);
}

void ShowAngle(HWND hDlg, WATERMARK_EDIT_CONTEXT* pContext, LONG angle, BOOL rewriteEdit)
{
    pContext->lAngle = angle;
    if (WATERMARK_ENTRY* pEntry = EntryOf(pContext); pEntry != nullptr)
        pEntry->Angle = angle;
    SendDlgItemMessageW(hDlg, kIdEditorAngleBar, TBM_SETPOS, TRUE, angle / 10);
    if (rewriteEdit)
        SetDlgItemInt(hDlg, kIdEditorAngle, static_cast<UINT>(angle / 10), TRUE);
}

void SelectFace(HWND hDlg, const WCHAR* face)
{
    const HWND hFaces = GetDlgItem(hDlg, kIdEditorFace);
    LRESULT at = SendMessageW(hFaces, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(face));
    if (at < 0)
        at = SendMessageW(hFaces, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                          reinterpret_cast<LPARAM>(kDefaultTrueTypeFace));
    SendMessageW(hFaces, CB_SETCURSEL, at < 0 ? 0 : static_cast<WPARAM>(at), 0);
}

// Puts everything back that the dialog changed outside its copy, and frees the context.
// The class's cursor back and the editor's own cursors gone, before its context goes.
void ReleaseCursors(HWND hDlg, WATERMARK_EDIT_CONTEXT* pContext)
{
    // Every dialog of the process shares the class: its cursor is the one it had.
    if (pContext->ClassCursorCleared != 0)
        SetClassLongW(hDlg, GCL_HCURSOR, static_cast<LONG>(reinterpret_cast<LONG_PTR>(pContext->hClassCursor)));
    if (pContext->hPointCursor != nullptr)
        DestroyCursor(pContext->hPointCursor);
    if (pContext->hDragCursor != nullptr)
        DestroyCursor(pContext->hDragCursor);
}

LRESULT CALLBACK FilteredEditProc(HWND hEdit, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    const WNDPROC pfnSaved = FindSavedEditProc(hEdit);
    const HWND hDlg = GetParent(hEdit);
    const WORD wId = static_cast<WORD>(GetDlgCtrlID(hEdit));
    if (uMsg == WM_CHAR) {
        WCHAR text[kWatermarkTextChars + 2] = {};
        GetWindowTextW(hEdit, text, static_cast<int>(std::size(text)));
        DWORD start = 0;
        DWORD end = 0;
        SendMessageW(hEdit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        const WCHAR key = static_cast<WCHAR>(wParam);
        const BOOL refused = wId == kIdEditorText   ? IsRefusedWatermarkTextKey(text, start, end, key)
                             : wId == kIdEditorSize ? IsRefusedWatermarkSizeKey(text, start, end, key)
                                                    : IsRefusedWatermarkAngleKey(text, start, end, key);
        if (refused) {
            MessageBeep(10);
            return 0;
        }
    }
    if (uMsg == WM_KILLFOCUS && wId == kIdEditorSize) {
        // Leaving the size checks its lower limit, except towards the buttons that do not keep it.
        const WATERMARK_EDIT_CONTEXT* pContext = GetWatermarkEditContext(hDlg);
        const int to = wParam != 0 ? GetDlgCtrlID(reinterpret_cast<HWND>(wParam)) : 0;
        const bool exempt = wParam != 0 && GetParent(reinterpret_cast<HWND>(wParam)) == hDlg &&
                            (to == IDCANCEL || to == kIdEditorReset || to == kIdEditorDelete);
        if (pContext != nullptr && pContext->Validating == 0 && !exempt && !CheckWatermarkSize(hDlg))
            return 0;
    }
    return pfnSaved != nullptr ? CallWindowProcW(pfnSaved, hEdit, uMsg, wParam, lParam)
                               : DefWindowProcW(hEdit, uMsg, wParam, lParam);
}

void SetUpSlider(HWND hDlg, WORD wId, int minimum, int maximum, int ticks, int position)
{
    SendDlgItemMessageW(hDlg, wId, TBM_SETPAGESIZE, 0, 10);
    SendDlgItemMessageW(hDlg, wId, TBM_SETLINESIZE, 0, 1);
    SendDlgItemMessageW(hDlg, wId, TBM_SETTICFREQ, static_cast<WPARAM>(ticks), 0);
    SendDlgItemMessageW(hDlg, wId, TBM_SETRANGE, TRUE, MAKELPARAM(minimum, maximum));
    SendDlgItemMessageW(hDlg, wId, TBM_SETPOS, TRUE, position);
}

void SetUpSpin(HWND hDlg, WORD wSpin, WORD wEdit, int minimum, int maximum)
{
    SendDlgItemMessageW(hDlg, wSpin, UDM_SETBUDDY, reinterpret_cast<WPARAM>(GetDlgItem(hDlg, wEdit)), 0);
    SendDlgItemMessageW(hDlg, wSpin, UDM_SETRANGE, 0, MAKELPARAM(maximum, minimum));
}

// The paper picture in 1125 and the scroll ranges of the position: half the paper either way.
void LayOutPreview(HWND hDlg, WATERMARK_EDIT_CONTEXT* pContext)
{
    const UI_STATE* pState = pContext->Base.pState;
    RECT rc = {};
    GetWindowRect(GetDlgItem(hDlg, kIdEditorPreview), &rc);
    MapWindowPoints(nullptr, hDlg, reinterpret_cast<POINT*>(&rc), 2);
    const WORD paper = pState->lpMediaSize != nullptr ? pState->lpMediaSize->wCurrent : 0;
    const bool landscape = pState->lpOrientation != nullptr && pState->lpOrientation->wCurrent == DMORIENT_LANDSCAPE;
    LayOutWatermarkPreview(rc, static_cast<SHORT>(paper), landscape, &pContext->Preview);
    GetWindowRect(GetDlgItem(hDlg, kIdEditorDensitySample), &pContext->rcDensity);
    MapWindowPoints(nullptr, hDlg, reinterpret_cast<POINT*>(&pContext->rcDensity), 2);
    const LONG halfWidth = pContext->Preview.lPaperWidth / 20;
    const LONG halfLength = pContext->Preview.lPaperLength / 20;
    SetScrollRange(GetDlgItem(hDlg, kIdEditorXBar), SB_CTL, -halfWidth, halfWidth, FALSE);
    SetScrollRange(GetDlgItem(hDlg, kIdEditorYBar), SB_CTL, -halfLength, halfLength, FALSE);
}

INT_PTR WatermarkEditInit(HWND hDlg, UI_STATE* pState)
{
    auto* pContext = pState != nullptr ? reinterpret_cast<WATERMARK_EDIT_CONTEXT*>(CreateDialogContext(
                                             hDlg, pState, sizeof(WATERMARK_EDIT_CONTEXT)))
                                       : nullptr;
    if (pContext == nullptr)
        return TRUE;   // without its context the dialog can only be closed
    WATERMARK_LIST* pList = ListOf(pContext);
    const UINT count = UsableWatermarkCount(pList);
    pContext->wEntry = pState->bWatermarkCurrent < count ? pState->bWatermarkCurrent : 0;
    WATERMARK_COPY shown = {};
    if (const WATERMARK_ENTRY* pEntry = EntryOf(pContext); pEntry != nullptr)
        CopyWatermarkFields(pEntry, &shown);
    SetUpSlider(hDlg, kIdEditorAngleBar, kSliderAngleMin, kSliderAngleMax, 10, shown.Angle / 10);
    SetUpSlider(hDlg, kIdEditorDensityBar, 0, kDensitySliderMax, 32, kDensitySliderMax - shown.Density);
    SetUpSpin(hDlg, kIdEditorSizeSpin, kIdEditorSize, static_cast<int>(kWatermarkMinSize),
              static_cast<int>(kWatermarkMaxSize));
    SetUpSpin(hDlg, kIdEditorAngleSpin, kIdEditorAngle, kSliderAngleMin, kSliderAngleMax);
    SendDlgItemMessageW(hDlg, kIdEditorSize, EM_LIMITTEXT, kNumberLimit, 0);
    SendDlgItemMessageW(hDlg, kIdEditorAngle, EM_LIMITTEXT, kNumberLimit, 0);
    SendDlgItemMessageW(hDlg, kIdEditorText, EM_LIMITTEXT, kEditTextLimit, 0);
    SetScrollRange(GetDlgItem(hDlg, kIdEditorSizeBar), SB_CTL, static_cast<int>(kWatermarkMinSize),
                   static_cast<int>(kWatermarkMaxSize), FALSE);
    SetScrollPos(GetDlgItem(hDlg, kIdEditorSizeBar), SB_CTL, static_cast<int>(shown.Size), FALSE);
    if (pList == nullptr || count == 0)
        return TRUE;

    // The dialog sets the cursor itself as the mouse moves over the paper.
    pContext->hClassCursor = reinterpret_cast<HCURSOR>(static_cast<LONG_PTR>(SetClassLongW(hDlg, GCL_HCURSOR, 0)));
    pContext->ClassCursorCleared = 1;
    pState->WatermarkEditMask = kEditAllBits;

    const HWND hList = GetDlgItem(hDlg, kIdEditorList);
    FillWatermarkNames(hList, pList, /*listBox=*/TRUE);
    const LRESULT height = SendMessageW(hList, LB_GETITEMHEIGHT, 0, 0);
    if (height > 0)
        SendMessageW(hList, LB_SETITEMHEIGHT, 0, height + 2);
    EnableWindow(GetDlgItem(hDlg, kIdEditorNew), count < kWatermarkCapacity);
    SendMessageW(hList, LB_SETCURSEL, pContext->wEntry, 0);

    if (const HDC hdc = GetDC(hDlg); hdc != nullptr) {
        EnumFontFamiliesW(hdc, nullptr, AddTrueTypeFontProc, reinterpret_cast<LPARAM>(GetDlgItem(hDlg, kIdEditorFace)));
        ReleaseDC(hDlg, hdc);
    }
    for (UINT style = 0; style < 4; ++style)
        SendDlgItemMessageW(hDlg, kIdEditorStyle, CB_ADDSTRING, 0,
                            reinterpret_cast<LPARAM>(GetResString(kIdsWatermarkStyleFirst + style)));
    EnableEntryControls(hDlg, pContext->wEntry != 0);
    LayOutPreview(hDlg, pContext);

    const HMODULE hRes = GetResModuleHandle();
    pContext->hPointCursor = LoadCursorW(hRes, MAKEINTRESOURCEW(kWatermarkPointCursor));
    pContext->hDragCursor = LoadCursorW(hRes, MAKEINTRESOURCEW(kWatermarkDragCursor));
    pContext->hArrow = LoadCursorW(nullptr, IDC_ARROW);

    RefreshWatermarkEdit(hDlg);
    SubclassDialogEdit(&pContext->Base, kIdEditorText, FilteredEditProc);
    SubclassDialogEdit(&pContext->Base, kIdEditorSize, FilteredEditProc);
    SubclassDialogEdit(&pContext->Base, kIdEditorAngle, FilteredEditProc);
    return TRUE;
}

void ChooseEntry(HWND hDlg, WATERMARK_EDIT_CONTEXT* pContext)
{
    const LRESULT selection = SendDlgItemMessageW(hDlg, kIdEditorList, LB_GETCURSEL, 0, 0);
    if (selection < 0)
        return;
    pContext->wEntry = static_cast<WORD>(selection & 0xFF);
    pContext->Base.pState->WatermarkEditMask = kEditEntryBits;
    RefreshWatermarkEdit(hDlg);
    EnableEntryControls(hDlg, pContext->wEntry != 0);
    InvalidatePictures(hDlg);
}

void NewEntry(HWND hDlg, WATERMARK_EDIT_CONTEXT* pContext)
{
    WATERMARK_LIST* pList = ListOf(pContext);
    const UINT count = UsableWatermarkCount(pList);
    if (count == 0 || count >= kWatermarkCapacity)
        return;
    SendDlgItemMessageW(hDlg, kIdEditorList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(u""));
    WATERMARK_ENTRY added;
    TemplateWatermark(pList, &added);
    std::memset(added.Text, 0, sizeof added.Text);
    std::memcpy(pList->lpEntries + count, &added, sizeof added);
    pList->WMarkListNum = static_cast<SHORT>(count + 1);
    pContext->wEntry = static_cast<WORD>(count);
    SendDlgItemMessageW(hDlg, kIdEditorList, LB_SETCURSEL, count, 0);
    pContext->Base.pState->WatermarkEditMask = kEditAllBits;
    RefreshWatermarkEdit(hDlg);
    SetDlgItemTextW(hDlg, kIdEditorText, u"");
    EnableEntryControls(hDlg, TRUE);
    SetFocus(GetDlgItem(hDlg, kIdEditorText));
    EnableWindow(GetDlgItem(hDlg, kIdEditorNew), count < kNewEntryLimit);
    InvalidatePictures(hDlg);
}

void DeleteEntry(HWND hDlg, WATERMARK_EDIT_CONTEXT* pContext)
{
    WATERMARK_LIST* pList = ListOf(pContext);
    const UINT count = UsableWatermarkCount(pList);
    const UINT entry = pContext->wEntry;
    if (entry == 0 || entry >= count)
        return;   // the watermark without text stays
    SendDlgItemMessageW(hDlg, kIdEditorList, LB_DELETESTRING, entry, 0);
    std::memmove(pList->lpEntries + entry, pList->lpEntries + entry + 1, (count - entry - 1) * sizeof(WATERMARK_ENTRY));
    std::memset(pList->lpEntries + count - 1, 0, sizeof(WATERMARK_ENTRY));
    pList->WMarkListNum = static_cast<SHORT>(count - 1);
    pContext->wEntry = static_cast<WORD>(entry - 1);
    SendDlgItemMessageW(hDlg, kIdEditorList, LB_SETCURSEL, pContext->wEntry, 0);
    pContext->Base.pState->WatermarkEditMask = kEditAllBits;
    RefreshWatermarkEdit(hDlg);
    EnableEntryControls(hDlg, pContext->wEntry != 0);
    EnableWindow(GetDlgItem(hDlg, kIdEditorNew), pContext->wEntry < kNewEntryLimit);
    InvalidatePictures(hDlg);
}

// The entry's line in the list follows its text as it is typed.
void TakeText(HWND hDlg, WATERMARK_EDIT_CONTEXT* pContext)
{
    WATERMARK_ENTRY* pEntry = EntryOf(pContext);
    if (pEntry == nullptr || pContext->wEntry == 0)
        return;
    WCHAR text[kWatermarkTextChars + 1] = {};
    GetDlgItemTextW(hDlg, kIdEditorText, text, static_cast<int>(std::size(text)));
    const HWND hList = GetDlgItem(hDlg, kIdEditorList);
    SendMessageW(hList, LB_DELETESTRING, pContext->wEntry, 0);
    SendMessageW(hList, LB_INSERTSTRING, pContext->wEntry, reinterpret_cast<LPARAM>(text));
    SendMessageW(hList, LB_SETCURSEL, pContext->wEntry, 0);
    CopyText(&pEntry->Text, text);
    InvalidateControlArea(hDlg, kIdEditorPreview);
}

void TakeFace(HWND hDlg, WATERMARK_EDIT_CONTEXT* pContext)
{
    WATERMARK_ENTRY* pEntry = EntryOf(pContext);
    const LRESULT selection = SendDlgItemMessageW(hDlg, kIdEditorFace, CB_GETCURSEL, 0, 0);
    if (pEntry == nullptr || selection < 0)
        return;
    WCHAR face[LF_FACESIZE + 1] = {};
    if (SendDlgItemMessageW(hDlg, kIdEditorFace, CB_GETLBTEXTLEN, static_cast<WPARAM>(selection), 0) < LF_FACESIZE)
        SendDlgItemMessageW(hDlg, kIdEditorFace, CB_GETLBTEXT, static_cast<WPARAM>(selection),
                            reinterpret_cast<LPARAM>(face));
    CopyText(&pEntry->Face, face);
    WatermarkEditOnItemChanged(hDlg, kIdEditorFace);
    InvalidateControlArea(hDlg, kIdEditorPreview);
}

void TakeStyle(HWND hDlg, WATERMARK_EDIT_CONTEXT* pContext)
{
    WATERMARK_ENTRY* pEntry = EntryOf(pContext);
    const LRESULT selection = SendDlgItemMessageW(hDlg, kIdEditorStyle, CB_GETCURSEL, 0, 0);
    if (pEntry == nullptr || selection < 0)
        return;
    pEntry->Style = static_cast<DWORD>(selection + 1);
    WatermarkEditOnItemChanged(hDlg, kIdEditorStyle);
    InvalidateControlArea(hDlg, kIdEditorPreview);
}

// A size as typed: the upper limit holds at once, the lower one when the field is left or at OK, so that a
// size of two or three digits can be typed through its first digit.
void TakeSize(HWND hDlg, WATERMARK_EDIT_CONTEXT* pContext)
{
    const DWORD value = GetDlgItemInt(hDlg, kIdEditorSize, nullptr, FALSE);
    if (value == pContext->dwSize)
        return;
    const bool tooLarge = value > kWatermarkMaxSize;
    ShowSize(hDlg, pContext, tooLarge ? kWatermarkMaxSize : value, tooLarge);
    if (tooLarge) {
        SetFocus(GetDlgItem(hDlg, kIdEditorSize));
        SendDlgItemMessageW(hDlg, kIdEditorSize, EM_SETSEL, 0, -1);
    }
    InvalidateControlArea(hDlg, kIdEditorPreview);
}

void TakeAngle(HWND hDlg, WATERMARK_EDIT_CONTEXT* pContext)
{
    const LONG degrees = static_cast<LONG>(GetDlgItemInt(hDlg, kIdEditorAngle, nullptr, TRUE));
    const LONG value = std::clamp<LONG>(degrees, -1000, 1000) * 10;
    if (value == pContext->lAngle)
        return;
    const LONG angle = std::clamp(value, kWatermarkMinAngle, kWatermarkMaxAngle);
    ShowAngle(hDlg, pContext, angle, angle != value);
    if (angle != value) {
        SetFocus(GetDlgItem(hDlg, kIdEditorAngle));
        SendDlgItemMessageW(hDlg, kIdEditorAngle, EM_SETSEL, 0, -1);
    }
    InvalidateControlArea(hDlg, kIdEditorPreview);
}

void Centre(HWND hDlg, WATERMARK_EDIT_CONTEXT* pContext)
{
    SetX(hDlg, pContext, 0);
    SetY(hDlg, pContext, 0);
    pContext->ptOffset = {0, 0};
    InvalidateControlArea(hDlg, kIdEditorPreview);
}

void Reset(HWND hDlg, WATERMARK_EDIT_CONTEXT* pContext)
{
    WATERMARK_ENTRY* pEntry = EntryOf(pContext);
    if (pEntry == nullptr)
        return;
    WATERMARK_ENTRY reset;
    TemplateWatermark(ListOf(pContext), &reset);
    std::memcpy(reset.Text, pEntry->Text, sizeof reset.Text);
    std::memcpy(pEntry, &reset, sizeof reset);
    pContext->Base.pState->WatermarkEditMask = kEditResetBits;
    RefreshWatermarkEdit(hDlg);
    InvalidatePictures(hDlg);
}

// The context, the edits' filters and the cursors stay until the dialog goes (WM_DESTROY), so that it is drawn as
// the user left it.
void EndEditor(HWND hDlg, INT_PTR result)
{
    EndDialog(hDlg, result);
}

INT_PTR WatermarkEditOnCommand(HWND hDlg, WATERMARK_EDIT_CONTEXT* pContext, WORD wId, WORD wCode)
{
    if (pContext == nullptr || ListOf(pContext) == nullptr) {
        // Nothing can be edited: the dialog only closes, and leaves the copy as it was.
        if (wId == IDOK || wId == IDCANCEL)
            EndEditor(hDlg, IDCANCEL);
        return TRUE;
    }
    pContext->Base.pState->CurrentDialogId = kWatermarkEditor;
    switch (wId) {
    case kIdEditorList:
        if (wCode == LBN_SELCHANGE)
            ChooseEntry(hDlg, pContext);
        return TRUE;
    case kIdEditorNew:
        NewEntry(hDlg, pContext);
        return TRUE;
    case kIdEditorDelete:
        DeleteEntry(hDlg, pContext);
        return TRUE;
    case kIdEditorText:
        if (wCode == EN_CHANGE)
            TakeText(hDlg, pContext);
        return TRUE;
    case kIdEditorFace:
        if (wCode == CBN_SELCHANGE)
            TakeFace(hDlg, pContext);
        return TRUE;
    case kIdEditorStyle:
        if (wCode == CBN_SELCHANGE)
            TakeStyle(hDlg, pContext);
        return TRUE;
    case kIdEditorSize:
        if (wCode == EN_CHANGE)
            TakeSize(hDlg, pContext);
        return TRUE;
    case kIdEditorAngle:
        if (wCode == EN_CHANGE)
            TakeAngle(hDlg, pContext);
        return TRUE;
    case kIdEditorCentre:
        Centre(hDlg, pContext);
        return TRUE;
    case kIdEditorReset:
        Reset(hDlg, pContext);
        return TRUE;
    case IDOK: {
        pContext->Validating = 1;
        const BOOL passed = CheckWatermarkSize(hDlg);
        pContext->Validating = 0;
        if (!passed)
            return TRUE;
        pContext->Base.pState->bWatermarkCurrent = static_cast<BYTE>(pContext->wEntry);
        EndEditor(hDlg, IDOK);
        return TRUE;
    }
    case IDCANCEL:
        EndEditor(hDlg, IDCANCEL);
        return TRUE;
    default:
        return FALSE;
    }
}

void WatermarkEditOnScroll(HWND hDlg, WATERMARK_EDIT_CONTEXT* pContext, WPARAM wParam, HWND hControl)
{
    if (pContext == nullptr || EntryOf(pContext) == nullptr || hControl == nullptr)
        return;
    pContext->Base.pState->CurrentDialogId = kWatermarkEditor;
    const WORD wId = static_cast<WORD>(GetDlgCtrlID(hControl));
    BOOL thumb = FALSE;
    const LONG step = WatermarkScrollStep(wId, LOWORD(wParam), &thumb);
    // A thumb's position comes as 16 bits: the x and y ranges go below zero.
    const LONG target = thumb ? static_cast<SHORT>(HIWORD(wParam)) : GetScrollPos(hControl, SB_CTL) + step;
    switch (wId) {
    case kIdEditorSizeBar: {
        SetScrollPos(hControl, SB_CTL, target, TRUE);
        ShowSize(hDlg, pContext, static_cast<DWORD>(GetScrollPos(hControl, SB_CTL)), TRUE);
        InvalidateControlArea(hDlg, kIdEditorPreview);
        return;
    }
    case kIdEditorXBar:
        SetScrollPos(hControl, SB_CTL, target, TRUE);
        SetX(hDlg, pContext, GetScrollPos(hControl, SB_CTL));
        InvalidateControlArea(hDlg, kIdEditorPreview);
        return;
    case kIdEditorYBar:
        SetScrollPos(hControl, SB_CTL, target, TRUE);
        SetY(hDlg, pContext, GetScrollPos(hControl, SB_CTL));
        InvalidateControlArea(hDlg, kIdEditorPreview);
        return;
    case kIdEditorAngleBar: {
        const LONG degrees = static_cast<LONG>(SendMessageW(hControl, TBM_GETPOS, 0, 0));
        pContext->lAngle = degrees * 10;
        if (WATERMARK_ENTRY* pEntry = EntryOf(pContext); pEntry != nullptr)
            pEntry->Angle = degrees * 10;
        SetDlgItemInt(hDlg, kIdEditorAngle, static_cast<UINT>(degrees), TRUE);
        InvalidateControlArea(hDlg, kIdEditorPreview);
        return;
    }
    case kIdEditorDensityBar: {
        const LONG position = static_cast<LONG>(SendMessageW(hControl, TBM_GETPOS, 0, 0));
        pContext->dwDensity = static_cast<DWORD>(kDensitySliderMax - std::clamp(position, 0L, 255L));
        if (WATERMARK_ENTRY* pEntry = EntryOf(pContext); pEntry != nullptr)
            pEntry->Density = pContext->dwDensity;
        InvalidatePictures(hDlg);
        return;
    }
    default:
        return;
    }
}

void WatermarkEditOnMouse(HWND hDlg, WATERMARK_EDIT_CONTEXT* pContext, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (pContext == nullptr || EntryOf(pContext) == nullptr ||
        SendDlgItemMessageW(hDlg, kIdEditorList, LB_GETCURSEL, 0, 0) <= 0)
        return;
    const POINT pt = {static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam))};
    if (!IsInWatermarkPreview(pContext->Preview, pt)) {
        if (uMsg == WM_MOUSEMOVE)
            SetCursor(pContext->hArrow);
        return;
    }
    const bool dragging = uMsg == WM_LBUTTONDOWN || (uMsg == WM_MOUSEMOVE && (wParam & MK_LBUTTON) != 0);
    if (!dragging) {
        SetCursor(pContext->hPointCursor);
        return;
    }
    const POINT offset = {pt.x - pContext->Preview.ptCentre.x, pt.y - pContext->Preview.ptCentre.y};
    const POINT position = WatermarkPreviewPosition(pContext->Preview, offset.x, offset.y);
    SetX(hDlg, pContext, position.x);
    SetY(hDlg, pContext, position.y);
    pContext->ptOffset = offset;   // where the mouse is, not rounded through the millimetres
    SetCursor(pContext->hDragCursor);
    InvalidateControlArea(hDlg, kIdEditorPreview);
}

void PaintWatermarkEditPreview(HDC hdc, const WATERMARK_EDIT_CONTEXT* pContext)
{
    const WATERMARK_ENTRY* pEntry = EntryOf(pContext);
    if (pEntry == nullptr)
        return;
    WATERMARK_COPY watermark;
    CopyWatermarkFields(pEntry, &watermark);
    const BYTE d = static_cast<BYTE>(pEntry->Density & 0xFF);
    if (const HBRUSH sample = CreateSolidBrush(RGB(d, d, d)); sample != nullptr) {
        FillRect(hdc, &pContext->rcDensity, sample);
        DeleteObject(sample);
    }
    if (pContext->Preview.lPaperWidth == 0)
        return;
    WATERMARK_PREVIEW_TEXT text = {};
    text.lFontHeight = PreviewHeight(watermark.Size);
    text.crText = RGB(d, d, d);
    text.ptOffset = pContext->ptOffset;
    text.fMark = TRUE;
    DrawWatermarkPreview(hdc, pContext->Preview, watermark, text);
}

// The shared procedure's view of the editor's parts; the context is the editor's own.
WATERMARK_EDIT_CONTEXT* Own(DIALOG_CONTEXT* pContext)
{
    return reinterpret_cast<WATERMARK_EDIT_CONTEXT*>(pContext);
}

INT_PTR Command(HWND hDlg, DIALOG_CONTEXT* pContext, WORD wId, WORD wCode)
{
    return WatermarkEditOnCommand(hDlg, Own(pContext), wId, wCode);
}

void Paint(HWND, DIALOG_CONTEXT* pContext, HDC hdc)
{
    PaintWatermarkEditPreview(hdc, Own(pContext));
}

// However the dialog goes, the class's cursor and the edits' procedures come back and the context goes.
void Destroy(HWND hDlg, DIALOG_CONTEXT* pContext)
{
    ReleaseCursors(hDlg, Own(pContext));
}

// The sliders and the mouse on the preview.
INT_PTR Message(HWND hDlg, DIALOG_CONTEXT* pContext, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_HSCROLL:
    case WM_VSCROLL:
        WatermarkEditOnScroll(hDlg, Own(pContext), wParam, reinterpret_cast<HWND>(lParam));
        return TRUE;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
        WatermarkEditOnMouse(hDlg, Own(pContext), uMsg, wParam, lParam);
        return TRUE;
    default:
        return FALSE;
    }
}

const SUB_DIALOG_DESCRIPTION kDialog = {
    .wOwnControl = kIdEditorPreview,
    .pfnInit = WatermarkEditInit,
    .pfnCommand = Command,
    .pfnPaint = Paint,
    .pfnDestroy = Destroy,
    .pfnMessage = Message,
};

} // namespace

LONG WatermarkScrollStep(WORD wControl, WORD wCode, BOOL* pThumb)
{
    if (pThumb != nullptr)
        *pThumb = wCode == SB_THUMBTRACK || wCode == SB_THUMBPOSITION;
    LONG step = 0;
    switch (wCode) {
    case SB_LINEUP:   step = -1;  break;   // SB_LINELEFT alike
    case SB_LINEDOWN: step = 1;   break;   // SB_LINERIGHT
    case SB_PAGEUP:   step = -10; break;   // SB_PAGELEFT
    case SB_PAGEDOWN: step = 10;  break;   // SB_PAGERIGHT
    default:          return 0;
    }
    return wControl == kIdEditorXBar || wControl == kIdEditorYBar ? step * 10 : step;
}

WATERMARK_EDIT_CONTEXT* GetWatermarkEditContext(HWND hDlg)
{
    return Own(GetSubDialogContext(kDialog, hDlg));
}

void WatermarkEditOnItemChanged(HWND hDlg, WORD wControl)
{
    WATERMARK_EDIT_CONTEXT* pContext = GetWatermarkEditContext(hDlg);
    if (pContext == nullptr)
        return;
    if (wControl == kIdEditorFace)
        pContext->Base.pState->WatermarkEditMask |= kEditFaceBit;
    else if (wControl == kIdEditorStyle)
        pContext->Base.pState->WatermarkEditMask |= kEditStyleBit;
    RefreshWatermarkEdit(hDlg);
}

void RefreshWatermarkEdit(HWND hDlg)
{
    WATERMARK_EDIT_CONTEXT* pContext = GetWatermarkEditContext(hDlg);
    WATERMARK_ENTRY* pEntry = pContext != nullptr ? EntryOf(pContext) : nullptr;
    if (pEntry == nullptr)
        return;
    // The mask is a field of the packed state: served from a copy, which goes back at the end.
    DWORD mask = pContext->Base.pState->WatermarkEditMask;
    // The entry is read back as it is drawn: its texts within their fields, its numbers within their ranges.
    WATERMARK_COPY entry;
    CopyWatermarkFields(pEntry, &entry);
    const auto serve = [&mask](DWORD bit) {
        const bool set = (mask & bit) != 0;
        mask &= ~bit;
        return set;
    };
    if (serve(kEditTextBit))
        SetDlgItemTextW(hDlg, kIdEditorText, entry.Text);
    if (serve(kEditFaceBit))
        SelectFace(hDlg, entry.Face);
    if (serve(kEditStyleBit))
        SendDlgItemMessageW(hDlg, kIdEditorStyle, CB_SETCURSEL, static_cast<WPARAM>(entry.Style - 1), 0);
    if (serve(kEditSizeBit))
        ShowSize(hDlg, pContext, std::clamp(entry.Size, kWatermarkMinSize, kWatermarkMaxSize), TRUE);
    if (serve(kEditAngleBit))
        ShowAngle(hDlg, pContext, entry.Angle, TRUE);
    if (serve(kEditSampleBit))
        InvalidateControlArea(hDlg, kIdEditorDensitySample);
    if (serve(kEditDensityBit)) {
        pContext->dwDensity = entry.Density;
        pEntry->Density = entry.Density;
        SendDlgItemMessageW(hDlg, kIdEditorDensityBar, TBM_SETPOS, TRUE, kDensitySliderMax - entry.Density);
        InvalidateControlArea(hDlg, kIdEditorDensitySample);
    }
    if (serve(kEditXBit))
        SetX(hDlg, pContext, entry.CenterX);
    if (serve(kEditYBit))
        SetY(hDlg, pContext, entry.CenterY);
    pContext->Base.pState->WatermarkEditMask = mask;
}

BOOL CheckWatermarkSize(HWND hDlg)
{
    WATERMARK_EDIT_CONTEXT* pContext = GetWatermarkEditContext(hDlg);
    const WATERMARK_ENTRY* pEntry = pContext != nullptr ? EntryOf(pContext) : nullptr;
    if (pEntry == nullptr)
        return TRUE;
    const DWORD size = pEntry->Size;
    if (size >= kWatermarkMinSize && size <= kWatermarkMaxSize)
        return TRUE;
    const DWORD shown = size < kWatermarkMinSize ? kWatermarkMinSize : kWatermarkMaxSize;
    const HWND hFocus = GetFocus();
    const bool quiet = std::any_of(std::begin(kQuietFocus), std::end(kQuietFocus),
                                   [&](WORD wId) { return hFocus != nullptr && hFocus == GetDlgItem(hDlg, wId); });
    // The box takes the focus from the size while it shows: that is no leaving of the field to check again.
    const DWORD validating = pContext->Validating;
    pContext->Validating = 1;
    if (!quiet) {
        WCHAR text[512];
        wsprintfW(text, GetResString(kIdsValueRange), GetResString(kIdsWatermarkSizeName),
                  static_cast<int>(kWatermarkMinSize), static_cast<int>(kWatermarkMaxSize));
        MessageBoxW(hDlg, text, GetResString(kIdsWatermarkCaption), MB_OK | MB_ICONEXCLAMATION);
    }
    SetFocus(GetDlgItem(hDlg, kIdEditorSize));
    SetWindowLongPtrW(hDlg, DWLP_MSGRESULT, 1);
    SetDlgItemInt(hDlg, kIdEditorSize, shown, FALSE);
    SendDlgItemMessageW(hDlg, kIdEditorSize, EM_SETSEL, 0, -1);
    pContext->Validating = validating;
    return FALSE;
}

INT_PTR CALLBACK WatermarkEditDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return RunSubDialogProcedure(kDialog, hDlg, uMsg, wParam, lParam);
}
