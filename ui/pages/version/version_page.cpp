// version_page.cpp - the version page: its texts, its logo and its answers to the sheet.
#include "ui/pages/version/version_page.h"

#include "settings/base/global_memory.h"
#include "settings/devmode/driver_devmode.h"
#include "settings/params/ui_state.h"
#include "settings/strings/product_names.h"
#include "settings/strings/res_library.h"
#include "settings/strings/res_strings.h"
#include "settings/strings/text_copy.h"
#include "ui/core/control_ids.h"
#include "ui/core/driver_help.h"
#include "ui/core/rules/conflict_report.h"
#include "ui/core/rules/resolve_services.h"
#include "ui/pages/common/page_pattern.h"
#include "ui/pages/version/version_bitmaps.h"
#include "win/prsht.h"

#include <iterator>

namespace {

// The page's record: the sheet's state, nothing more.
struct VERSION_PAGE_RECORD {
    UI_STATE* pState;
};
static_assert(sizeof(VERSION_PAGE_RECORD) == 4);

// wsprintfW writes at most this many characters.
constexpr int kFormatLimit = 1024;

VERSION_PAGE_RECORD* GetRecord(HWND hDlg)
{
    return reinterpret_cast<VERSION_PAGE_RECORD*>(GetWindowLongPtrW(hDlg, DWLP_USER));
}

SIZE BitmapSize(HBITMAP hbm)
{
    BITMAP bm = {};
    if (hbm == nullptr || GetObjectW(hbm, sizeof bm, &bm) == 0)
        return {0, 0};
    return {bm.bmWidth, bm.bmHeight};
}

// Copies text into out after what out holds, cut at cchOut with the terminator.
void Append(WCHAR* out, int cchOut, LPCWSTR text)
{
    const std::size_t at = BoundedTextLength(out, static_cast<std::size_t>(cchOut));
    if (at < static_cast<std::size_t>(cchOut))
        CopyTextCut(out + at, static_cast<std::size_t>(cchOut) - at, text);
}

void FrameWith(HDC hdc, const RECT& rc, int sysColor)
{
    const HBRUSH brush = CreateSolidBrush(GetSysColor(sysColor));
    if (brush == nullptr)
        return;
    FrameRect(hdc, &rc, brush);
    DeleteObject(brush);
}

INT_PTR OnInitDialog(HWND hDlg, LPARAM lParam)
{
    const auto* pPage = reinterpret_cast<const PROPSHEETPAGEW*>(lParam);
    auto* const* ppState = pPage != nullptr ? reinterpret_cast<UI_STATE* const*>(pPage->lParam) : nullptr;
    auto* pRecord = static_cast<VERSION_PAGE_RECORD*>(AllocLockedBlock(sizeof(VERSION_PAGE_RECORD)));
    if (pRecord != nullptr) {
        pRecord->pState = ppState != nullptr ? *ppState : nullptr;
        SetWindowLongPtrW(hDlg, DWLP_USER, reinterpret_cast<LONG_PTR>(pRecord));
    }
    WCHAR text[kFormatLimit + 1] = {};
    FormatVersionLine(text, static_cast<int>(std::size(text)));
    SetDlgItemTextW(hDlg, kIdVersionLine, text);
    FormatModelLine(text, static_cast<int>(std::size(text)));
    SetDlgItemTextW(hDlg, kIdVersionModel, text);
    return TRUE;
}

INT_PTR OnNotify(HWND hDlg, const NMHDR* pHeader)
{
    switch (pHeader->code) {
    case PSN_HELP: {
        WCHAR path[MAX_PATH] = {};
        ShowDriverHelp(hDlg, path, HELP_CONTEXT, GetPageHelpContext(kVersionPage));
        return FALSE;
    }
    case PSN_SETACTIVE:
    case PSN_KILLACTIVE:
    case PSN_APPLY:
    case PSN_RESET:
        // Nothing of the sheet's settings is shown here: the page has nothing to take part in.
        return FALSE;
    default:
        return TRUE;
    }
}

INT_PTR OnDrawItem(HWND hDlg, const DRAWITEMSTRUCT* pItem)
{
    if (pItem == nullptr)
        return FALSE;
    if (pItem->CtlID == kIdVersionLogo) {
        DrawVersionLogo(hDlg);
        return TRUE;
    }
    if (pItem->CtlID == kIdVersionPending) {
        if (const VERSION_PAGE_RECORD* pRecord = GetRecord(hDlg); pRecord != nullptr && pRecord->pState != nullptr)
            ShowPendingConflictMessage(hDlg, pRecord->pState);
        return TRUE;
    }
    return FALSE;
}

} // namespace

void FormatVersionLine(WCHAR* out, int cchOut)
{
    if (out == nullptr || cchOut <= 0)
        return;
    // The version the devmode carries, in the form "04.02": its high and low bytes, the release bit left out.
    const WORD version = kDevmodeDriverVersion & 0x3FFF;
    WCHAR number[16] = {};
    wsprintfW(number, u"%02X.%02X", version >> 8, version & 0xFF);
    out[0] = u'\0';
    Append(out, cchOut, u"Version : ");
    Append(out, cchOut, number);
    Append(out, cchOut, u"..");
}

void FormatModelLine(WCHAR* out, int cchOut)
{
    if (out == nullptr || cchOut <= 0)
        return;
    WCHAR model[kFormatLimit + 1] = {};
    wsprintfW(model, GetModelName());
    out[0] = u'\0';
    Append(out, cchOut, model);
    Append(out, cchOut, u" series Print Controller");
}

void DrawVersionLogo(HWND hDlg)
{
    const HWND hLogo = GetDlgItem(hDlg, kIdVersionLogo);
    if (hLogo == nullptr)
        return;
    const HMODULE hModule = GetResModuleHandle();
    const HBITMAP hbmPicture = LoadResBitmap(hModule, kBmpVersionLogo);
    const HBITMAP hbmMask = LoadResBitmap(hModule, kBmpVersionLogoMask);
    const HDC hdc = GetDC(hDlg);
    const HDC hdcMemory = hdc != nullptr ? CreateCompatibleDC(hdc) : nullptr;
    if (hbmPicture != nullptr && hbmMask != nullptr && hdcMemory != nullptr) {
        RECT rc = {};
        GetWindowRect(hLogo, &rc);
        MapWindowPoints(nullptr, hDlg, reinterpret_cast<POINT*>(&rc), 2);
        const SIZE picture = BitmapSize(hbmPicture);
        const SIZE mask = BitmapSize(hbmMask);
        const LONG L = rc.left;
        const LONG T = rc.top;
        const LONG R = L + picture.cx + 4;
        const LONG B = T + picture.cy + 4;
        // A sunken well: light outer edge at the right and bottom, shadow at the left and top, a black inner
        // corner line, the logo inside.
        FrameWith(hdc, {L, T, R, B}, COLOR_3DHIGHLIGHT);
        FrameWith(hdc, {L, T, R - 1, B - 1}, COLOR_BTNSHADOW);
        FrameWith(hdc, {L + 1, T + 1, R - 1, B - 1}, COLOR_BTNFACE);
        const auto black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
        const RECT left = {L + 1, T + 1, L + 2, B - 2};
        const RECT top = {L + 1, T + 1, R - 2, T + 2};
        FillRect(hdc, &left, black);
        FillRect(hdc, &top, black);
        const HGDIOBJ hbmOld = SelectObject(hdcMemory, hbmMask);
        BitBlt(hdc, L + 2, T + 2, mask.cx, mask.cy, hdcMemory, 0, 0, SRCPAINT);
        SelectObject(hdcMemory, hbmPicture);
        BitBlt(hdc, L + 2, T + 2, picture.cx, picture.cy, hdcMemory, 0, 0, SRCAND);
        SelectObject(hdcMemory, hbmOld);
    }
    if (hdcMemory != nullptr)
        DeleteDC(hdcMemory);
    if (hdc != nullptr)
        ReleaseDC(hDlg, hdc);
    if (hbmMask != nullptr)
        DeleteObject(hbmMask);
    if (hbmPicture != nullptr)
        DeleteObject(hbmPicture);
}

INT_PTR CALLBACK VersionPageDlgProc(HWND hDlg, UINT uMsg, WPARAM, LPARAM lParam)
{
    switch (uMsg) {
    case WM_INITDIALOG:
        return OnInitDialog(hDlg, lParam);
    case WM_DRAWITEM:
        return OnDrawItem(hDlg, reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
    case WM_NOTIFY:
        return lParam != 0 ? OnNotify(hDlg, reinterpret_cast<const NMHDR*>(lParam)) : TRUE;
    case WM_HELP:
    case WM_CONTEXTMENU:
    case WM_COMMAND:
        return TRUE;
    case WM_DESTROY:
        if (VERSION_PAGE_RECORD* pRecord = GetRecord(hDlg); pRecord != nullptr) {
            SetWindowLongPtrW(hDlg, DWLP_USER, 0);
            FreeLockedBlock(pRecord);
        }
        return TRUE;
    default:
        return FALSE;
    }
}
