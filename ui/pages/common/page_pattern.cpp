// page_pattern.cpp - the property page pattern: the page procedure, sub-dialog contexts and openers, the combo
// filler, numeric edits and their key filter, the warnings, the help tables and the apply every page ends with.
#include "ui/pages/common/page_pattern.h"

#include "settings/base/global_memory.h"
#include "ui/library/organize_library_dialog.h"
#include "ui/library/recall_detail_dialog.h"
#include "ui/library/recall_settings_dialog.h"
#include "ui/library/save_recall_menu.h"
#include "ui/library/save_settings_dialog.h"
#include "ui/pages/common/preview_pictures.h"
#include "win/commctrl.h"
#include "win/compstui.h"
#include "win/prsht.h"

#include <cstring>
#include <iterator>

namespace {

// The help topic of each control, {control id, topic id}, ending with a zero pair. A control with several
// pairs is found by its first.
constexpr DWORD kControlHelpTable[] = {
    105, 1, 106, 1, 107, 1, 108, 1, 110, 2, 111, 2, 113, 3, 114, 3, 115, 4, 116, 4, 117, 4, 118, 4, 119, 5, 120, 5,
    121, 6, 122, 6, 123, 7, 124, 8, 125, 8, 302, 8, 303, 8, 126, 9, 127, 9, 129, 9, 304, 9, 305, 9, 306, 9,
    130, 11, 131, 11, 319, 11, 320, 11, 132, 12, 133, 12, 310, 12, 311, 12, 136, 13, 137, 13, 321, 13, 322, 13,
    101, 14, 102, 14, 103, 14, 104, 14, 138, 15, 139, 15, 140, 16, 141, 16, 142, 17, 146, 17, 143, 18, 147, 18,
    145, 19, 1805, 20, 1806, 20, 1809, 20, 2833, 20, 2834, 20, 1801, 21, 1802, 21, 1808, 21, 1807, 22, 144, 23,
    2201, 24, 2202, 24, 2214, 25, 2215, 25, 2203, 26, 2204, 26, 2205, 26, 2206, 26, 2207, 26, 2208, 26, 2209, 26,
    2210, 26, 2211, 26, 2213, 26, 2217, 26, 2218, 26, 2219, 26, 2212, 27, 2021, 28, 2022, 28, 2025, 28, 2023, 29,
    2024, 29, 157, 30, 158, 30, 155, 32, 156, 32, 342, 32, 343, 32, 2303, 33, 2304, 33, 2305, 34, 2306, 34,
    2307, 34, 2308, 34, 2309, 35, 2310, 35, 2311, 35, 2312, 35, 2301, 36, 2302, 36, 2315, 37, 201, 101, 202, 101,
    203, 101, 205, 102, 206, 102, 207, 102, 211, 103, 212, 103, 213, 104, 214, 104, 215, 105, 228, 109, 229, 109,
    230, 109, 231, 109, 228, 110, 232, 110, 233, 110, 234, 110, 235, 110, 236, 110, 240, 110, 241, 110, 2801, 111,
    2802, 111, 2803, 112, 2804, 112, 2805, 112, 246, 117, 247, 117, 248, 118, 250, 119, 251, 119, 252, 119,
    253, 120, 254, 120, 249, 121, 393, 122, 2402, 122, 2403, 122, 2404, 123, 2405, 123, 2406, 124, 2407, 124,
    2432, 125, 2433, 125, 2434, 126, 2435, 126, 2408, 127, 2409, 127, 2411, 128, 2412, 129, 2413, 129, 2414, 130,
    2415, 130, 2416, 131, 2452, 132, 2453, 132, 2454, 133, 2455, 133, 2457, 134, 2458, 134, 2459, 135, 2460, 135,
    2461, 136, 2462, 136, 2463, 136, 2464, 137, 255, 138, 2723, 139, 2724, 139, 2725, 140, 2726, 140, 2728, 141,
    2729, 141, 2730, 141, 2744, 141, 2748, 141, 2731, 142, 2732, 142, 2733, 142, 2745, 142, 2749, 142, 2734, 143,
    2735, 143, 2736, 143, 2746, 143, 2750, 143, 2737, 144, 2738, 144, 2739, 144, 2747, 144, 2751, 144, 2741, 145,
    2743, 146, 2417, 147, 2418, 148, 2466, 148, 301, 201, 308, 205, 309, 205, 312, 207, 313, 207, 317, 208,
    318, 208, 323, 211, 324, 211, 325, 211, 346, 211, 328, 212, 314, 213, 315, 213, 316, 213, 391, 213, 326, 214,
    348, 214, 349, 214, 2823, 216, 2824, 216, 2825, 217, 2826, 217, 2827, 217, 2828, 218, 2821, 222, 2822, 222,
    2831, 222, 2832, 222, 329, 223, 401, 301, 402, 301, 403, 301, 414, 301, 405, 302, 404, 303, 406, 304, 407, 305,
    417, 305, 409, 306, 410, 306, 411, 307, 412, 308, 501, 401, 502, 402, 503, 403, 504, 404, 505, 404, 509, 404,
    506, 405, 507, 406, 510, 406, 1103, 501, 1104, 502, 1105, 503, 1101, 504, 1106, 504, 1107, 505, 1108, 505,
    1109, 506, 1110, 506, 1111, 507, 1114, 507, 1115, 507, 1116, 507, 1117, 508, 1118, 508, 1119, 508, 1120, 508,
    1121, 508, 1122, 508, 1123, 508, 1125, 509, 1139, 509, 1126, 510, 1127, 510, 1128, 510, 1129, 510, 1131, 511,
    1130, 512, 1132, 513, 1133, 514, 1134, 514, 1135, 514, 1136, 514, 1137, 514, 1140, 515, 619, 601, 601, 602,
    618, 602, 603, 603, 604, 603, 606, 604, 607, 604, 620, 604, 630, 606, 631, 606, 632, 606, 633, 606, 602, 607,
    611, 608, 612, 608, 622, 608, 613, 610, 614, 610, 637, 611, 638, 611, 639, 611, 640, 612, 701, 701, 702, 702,
    703, 702, 704, 702, 705, 702, 706, 703, 707, 703, 708, 703, 709, 703, 710, 703, 801, 801, 802, 801, 803, 802,
    804, 802, 823, 803, 824, 803, 829, 805, 830, 805, 816, 810, 837, 812, 838, 812, 827, 815, 828, 815, 163, 901,
    164, 901, 165, 901, 166, 901, 167, 901, 168, 901, 151, 903, 237, 903, 338, 903, 615, 903, 711, 903, 2419, 904,
    2436, 904, 2465, 904, 2501, 904, 2521, 904, 2561, 904, 2752, 904, 170, 5000, 256, 5000, 347, 5000, 416, 5000,
    512, 5000, 648, 5000, 2502, 5001, 2503, 5001, 2512, 5001, 2513, 5001, 2504, 5002, 2505, 5002, 2506, 5003,
    2507, 5003, 2508, 5004, 2509, 5004, 2510, 5004, 2511, 5007, 2700, 5007, 2701, 5007, 166, 5008, 167, 5008,
    2522, 5021, 2523, 5021, 2536, 5021, 2537, 5021, 2524, 5022, 2525, 5022, 2526, 5023, 2527, 5023, 2528, 5024,
    2529, 5024, 2535, 5025, 2531, 5027, 2702, 5027, 2703, 5027, 166, 5028, 167, 5028, 2562, 5041, 2563, 5041,
    2573, 5041, 2574, 5041, 2564, 5042, 2565, 5042, 2566, 5043, 2567, 5043, 2572, 5044, 2569, 5045, 2570, 5045,
    2571, 5046, 2568, 5047, 2704, 5047, 2705, 5047, 166, 5048, 167, 5048, 2575, 5049, 2542, 5061, 2543, 5062,
    2544, 5063, 2545, 5064, 2546, 5065, 2549, 5067, 2550, 5068,
    0, 0,
};

// Maps a page id to the help context opened on PSN_HELP. A page id missing from kPageHelp gets 0
// from GetPageHelpContext.
struct PAGE_HELP_ROW {
    WORD  wPageId;
    DWORD dwContext;
};

// Scanned in order and the first match is returned. Each page id appears once here, so the row
// order does not change any answer.
constexpr PAGE_HELP_ROW kPageHelp[] = {
    { kSetupPage, 2002 },    { kCoversPage, 2003 },    { kFinishingPage, 2004 }, { kFormOverlayPage, 2005 },
    { kWatermarkPage, 2006 }, { kImagePage, 2008 },    { kFontsPage, 2009 },     { kDeviceOptionsPage, 2010 },
    { kVersionPage, 2011 },
};

// A numeric edit holds at most this many characters before the filter refuses more.
constexpr size_t kNumericEditText = 16;

// GW_CHILD and GW_HWNDNEXT walk only the page's direct children. Controls nested inside a child
// window are not visited.
void DisablePageControls(HWND hDlg)
{
    for (HWND child = GetWindow(hDlg, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
        EnableWindow(child, FALSE);
}

// Linear search over the page's table. The null result lets OnCommand ignore EN_CHANGE from number
// items that are not this page's numeric edits.
const NUMERIC_EDIT* FindNumericEdit(const PAGE_DESCRIPTION& page, WORD wId)
{
    for (UINT i = 0; i < page.cEdits; ++i)
        if (page.pEdits[i].wEdit == wId)
            return &page.pEdits[i];
    return nullptr;
}

// The edit's previous procedure is read from GWLP_USERDATA, where SetUpNumericEdit stores it.
// Every message is forwarded to it except a WM_CHAR that is refused.
LRESULT CALLBACK NumericEditProc(HWND hEdit, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    const auto pfnSaved = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(hEdit, GWLP_USERDATA));
    if (uMsg == WM_CHAR) {
        // Holds 17 characters, so a longer text is checked by its first 16 only.
        WCHAR text[kNumericEditText + 1] = {};
        GetWindowTextW(hEdit, text, static_cast<int>(std::size(text)));
        DWORD start = 0;
        DWORD end = 0;
        // With pointers as parameters, EM_GETSEL fills in both ends of the selection.
        SendMessageW(hEdit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        if (IsRefusedNumericKey(text, start, end, static_cast<WCHAR>(wParam))) {
            MessageBeep(10);
            // Returning without forwarding drops the character, so the edit never sees it.
            return 0;
        }
    }
    // If no procedure was saved, the message goes to DefWindowProcW instead.
    return pfnSaved != nullptr ? CallWindowProcW(pfnSaved, hEdit, uMsg, wParam, lParam)
                               : DefWindowProcW(hEdit, uMsg, wParam, lParam);
}

// Reports the page's last result through the common property sheet callback. Without a callback
// nothing is reported.
void ReportSheetResult(UI_STATE* pState)
{
    if (pState->pfnComPropSheet != nullptr)
        pState->pfnComPropSheet(pState->hComPropSheet, CPSFUNC_SET_RESULT, pState->LastPageResult, CPSUI_OK);
}

INT_PTR OnInitDialog(const PAGE_DESCRIPTION& page, HWND hDlg, LPARAM lParam)
{
    // The lParam of WM_INITDIALOG is the PROPSHEETPAGEW. Its own lParam points at a pointer to the
    // UI_STATE, hence the double dereference.
    const auto* pPage = reinterpret_cast<const PROPSHEETPAGEW*>(lParam);
    auto* const* ppState = pPage != nullptr ? reinterpret_cast<UI_STATE* const*>(pPage->lParam) : nullptr;
    UI_STATE* pState = ppState != nullptr ? *ppState : nullptr;
    // Without a state no record is stored. Every later message then meets a null record and is
    // ignored by the checks in RunPageProcedure.
    if (pState == nullptr)
        return TRUE;
    // The block is never smaller than PAGE_RECORD. A larger cbRecord gives the page room past the
    // common fields.
    const UINT cb = page.cbRecord >= sizeof(PAGE_RECORD) ? page.cbRecord : sizeof(PAGE_RECORD);
    auto* pRecord = static_cast<PAGE_RECORD*>(AllocLockedBlock(cb));
    if (pRecord == nullptr)
        return TRUE;   // without its record the page does nothing
    pRecord->pState = pState;
    pRecord->hModule = pPage->hInstance;
    // From here on GetPageRecord finds the record, before the edits, the page's init hook and the
    // preview run.
    SetWindowLongPtrW(hDlg, DWLP_USER, reinterpret_cast<LONG_PTR>(pRecord));
    DetectHostWindow(hDlg, pState);
    // Only the first kSubclassedEdits entries fit the record's slots. Edits beyond them keep their
    // normal key handling.
    for (UINT i = 0; i < page.cEdits && i < kSubclassedEdits; ++i)
        SetUpNumericEdit(hDlg, &pRecord->Edits[i], page.pEdits[i]);
    if (page.pfnInit != nullptr)
        page.pfnInit(hDlg, pRecord);
    // Controls are disabled after the init hook, so whatever the hook enables is disabled again on
    // a read-only sheet.
    if (pState->MayEdit == 0)
        DisablePageControls(hDlg);
    RefreshPreview(hDlg, pState);
    return TRUE;
}

void OnDestroy(HWND hDlg)
{
    PAGE_RECORD* pRecord = GetPageRecord(hDlg);
    if (pRecord == nullptr)
        return;
    // The edits are restored before the record is freed, because their slots live inside it.
    // Clearing DWLP_USER makes later messages see no record.
    RestoreSubclassedEdits(pRecord->Edits);
    SetWindowLongPtrW(hDlg, DWLP_USER, 0);
    FreeLockedBlock(pRecord);
}

INT_PTR OnNotify(const PAGE_DESCRIPTION& page, HWND hDlg, PAGE_RECORD* pRecord, const NMHDR* pHeader)
{
    UI_STATE* pState = pRecord->pState;
    switch (pHeader->code) {
    case PSN_SETACTIVE: {
        // OpenSubDialog saves this id as the opener and restores it after the dialog closes.
        pState->CurrentDialogId = page.wPageId;
        BindItemValues(pState);
        // A read-only sheet skips every correction, mask change and refresh.
        if (pState->MayEdit == 0)
            return TRUE;
        if (page.pfnCorrectValues != nullptr)
            page.pfnCorrectValues(hDlg, pRecord);
        // Bits in dwKeptMask survive and dwActivationMask is added. Example: mask 1011b, kept
        // 0011b, activation 0100b gives 0111b.
        if (DWORD* pMask = page.pfnChangeMask != nullptr ? page.pfnChangeMask(pState) : nullptr)
            *pMask = (*pMask & page.dwKeptMask) | page.dwActivationMask;
        if (page.pfnRefresh != nullptr)
            page.pfnRefresh(hDlg, pRecord);
        // Order matters: the rules are updated, the common enabling is applied, and then the
        // page's own enable rules can override it before the preview is redrawn.
        UpdateControlRules(hDlg, pState);
        EnablePageControls(hDlg, pState);
        if (page.pfnEnableRules != nullptr)
            page.pfnEnableRules(hDlg, pRecord);
        RefreshPreview(hDlg, pState);
        return FALSE;
    }
    case PSN_KILLACTIVE: {
        if (page.pfnCorrectValues != nullptr)
            page.pfnCorrectValues(hDlg, pRecord);
        // Cleared before the range check and set again by PSN_APPLY and PSN_RESET.
        pRecord->RangeMessageGuard = 0;
        pRecord->RangeCheckFailed = page.pfnCheckRange != nullptr && !page.pfnCheckRange(hDlg, pRecord) ? 1 : 0;
        if (pRecord->RangeCheckFailed != 0) {
            // For PSN_KILLACTIVE, a message result of TRUE keeps the page active.
            SetWindowLongPtrW(hDlg, DWLP_MSGRESULT, TRUE);   // the page stays
            return 2;
        }
        return FALSE;
    }
    case PSN_APPLY:
        // The page's own values go in first, then the common commit, then the result is reported
        // to the sheet.
        if (page.pfnApplyValues != nullptr)
            page.pfnApplyValues(hDlg, pState);
        ApplyPageSettings(hDlg, pState, page.purgeOnApply);
        ReportSheetResult(pState);
        // PSNRET_NOERROR lets the apply finish.
        SetWindowLongPtrW(hDlg, DWLP_MSGRESULT, PSNRET_NOERROR);
        pRecord->RangeMessageGuard = 1;
        return FALSE;
    case PSN_RESET:
        pRecord->RangeMessageGuard = 1;
        return FALSE;
    case PSN_HELP: {
        WCHAR path[MAX_PATH] = {};
        ShowDriverHelp(hDlg, path, HELP_CONTEXT, page.dwHelpContext);
        return FALSE;
    }
    default:
        return TRUE;
    }
}

// A numeric edit's change is stored directly: no rule concerns the number while it is being typed.
void OnNumericEditChange(const PAGE_DESCRIPTION& page, HWND hDlg, PAGE_RECORD* pRecord, WORD wId)
{
    // Read as unsigned. Empty or non-numeric text leaves translated FALSE, and nothing is stored.
    BOOL translated = FALSE;
    const UINT value = GetDlgItemInt(hDlg, wId, &translated, FALSE);
    // Values above 0xFFFF do not fit the WORD item. An unchanged value stores nothing and does not
    // tell the sheet.
    if (translated && value <= 0xFFFF && value != GetItemValue(wId)) {
        SetItemValue(wId, static_cast<WORD>(value));
        NotifySheetChanged(hDlg);
        if (page.pfnCorrectValues != nullptr)
            page.pfnCorrectValues(hDlg, pRecord);
        RefreshPreview(hDlg, pRecord->pState);
        return;
    }
    // Corrections still run when the text was not stored.
    if (page.pfnCorrectValues != nullptr)
        page.pfnCorrectValues(hDlg, pRecord);
}

INT_PTR OnCommand(const PAGE_DESCRIPTION& page, HWND hDlg, PAGE_RECORD* pRecord, WORD wId, WORD wCode)
{
    UI_STATE* pState = pRecord->pState;
    pState->CurrentDialogId = page.wPageId;
    if (IsStoredSettingMenuId(wId)) {
        // A stored setting chosen in the menu: recalled, then resolved against the sheet's other settings.
        SaveItemValues(pState);
        // A failed recall returns before collecting, resolving or notifying.
        if (!RecallStoredSetting(hDlg, pState, wId))
            return TRUE;
        // Order for a recall: changed items are collected, resolved against the other settings,
        // passed to the page hook, and then the sheet is told.
        CollectChangedItems(pState);
        ResolveRecalledSettings(hDlg, pState);
        if (page.pfnRecalled != nullptr)
            page.pfnRecalled(hDlg, pRecord);
        NotifySheetChanged(hDlg);
        return TRUE;
    }
    // A wLibraryButton of 0 means the page has no library button.
    if (page.wLibraryButton != 0 && wId == page.wLibraryButton) {
        if (page.pfnMayOpenLibrary == nullptr || page.pfnMayOpenLibrary(hDlg, pRecord))
            ShowSaveRecallMenu(hDlg, pState, wId);
        return TRUE;
    }
    // The library's dialogs summarise other states than the sheet's: the item table is bound to the sheet
    // again after each, before anything reads or collects the sheet's items.
    switch (wId) {
    case kIdMenuSave: {
        // Opened without items, so the current dialog id and the item values stay unchanged.
        const INT_PTR result = OpenSubDialog(hDlg, pState, kSaveSettingsDialog, SaveSettingsDlgProc, FALSE, FALSE);
        BindItemValues(pState);
        if (result == IDOK)
            NotifySheetChanged(hDlg);
        return TRUE;
    }
    case kIdMenuLibraryFull:
        ShowLibraryFullNotice(hDlg);
        return TRUE;
    case kIdMenuRecall: {
        // Saved before the dialog, as in the menu recall. On OK the same collect-and-resolve steps
        // follow.
        SaveItemValues(pState);
        const INT_PTR result = OpenSubDialog(hDlg, pState, kRecallSettingsDialog, RecallSettingsDlgProc, FALSE,
                                             FALSE);
        BindItemValues(pState);
        if (result == IDOK) {
            CollectChangedItems(pState);
            ResolveRecalledSettings(hDlg, pState);
            NotifySheetChanged(hDlg);
        }
        return TRUE;
    }
    case kIdMenuOrganize:
        OpenSubDialog(hDlg, pState, kOrganizeLibraryDialog, OrganizeLibraryDlgProc, FALSE, FALSE);
        BindItemValues(pState);
        // The sheet is told whatever the dialog answers.
        NotifySheetChanged(hDlg);
        return TRUE;
    case kIdMenuRecallDetails:
        if (OpenSubDialog(hDlg, pState, kRecallDetailDialog, RecallOptionsDlgProc, FALSE, FALSE) == IDOK)
            NotifySheetChanged(hDlg);
        return TRUE;
    default:
        break;
    }
    // A hook that returns true handles the command, and all the common handling below is skipped.
    if (page.pfnCommand != nullptr && page.pfnCommand(hDlg, pRecord, wId, wCode))
        return TRUE;
    if (wId == kIdPreviewPaperView || wId == kIdPreviewMachineView) {
        // What the preview shows is no setting of the job: no rule concerns it and the sheet is not told.
        if (IsDlgButtonChecked(hDlg, wId) == BST_CHECKED)
            ChoosePreviewView(hDlg, pState, wId);
        return TRUE;
    }
    // A list acts only on a selection change. A radio acts only when it is checked and carries a
    // new value, so clicking the radio already chosen does nothing. A check box always acts. A
    // number edit is stored directly. Any other kind answers FALSE.
    switch (GetItemKind(wId)) {
    case kItemList:
        if (wCode != CBN_SELCHANGE)
            return TRUE;
        break;
    case kItemRadio:
        if (IsDlgButtonChecked(hDlg, wId) != BST_CHECKED ||
            GetRadioButtonValue(wId) == static_cast<LONG>(GetItemValue(wId)))
            return TRUE;
        break;
    case kItemCheck:
        break;
    case kItemNumber:
        if (wCode == EN_CHANGE && FindNumericEdit(page, wId) != nullptr)
            OnNumericEditChange(page, hDlg, pRecord, wId);
        return TRUE;
    default:
        return FALSE;
    }
    // Every change that gets this far is resolved by the rules before the sheet is told.
    ResolveControlChange(hDlg, pState, wId);
    NotifySheetChanged(hDlg);
    return TRUE;
}

INT_PTR OnDrawItem(const PAGE_DESCRIPTION& page, HWND hDlg, PAGE_RECORD* pRecord, const DRAWITEMSTRUCT* pItem)
{
    if (pItem == nullptr)
        return FALSE;
    // Owner-drawn menu items arrive with control id 0; here those are the save and recall menu's
    // items.
    if (pItem->CtlID == 0)
        return DrawMenuItem(pItem);
    // The page's drawing hook is asked first. Anything it does not draw goes on to the pending
    // button or the preview.
    if (page.pfnDrawItem != nullptr && page.pfnDrawItem(hDlg, pRecord, pItem))
        return TRUE;
    if (page.wPendingButton != 0 && pItem->CtlID == page.wPendingButton) {
        // Drawn first when the sheet's first page is first shown: what the sheet's opening put right.
        ShowPendingConflictMessage(hDlg, pRecord->pState);
        return TRUE;
    }
    return DrawPreviewItem(hDlg, pItem, pRecord->pState);
}

// The combo filler of every page: the options the rules allow, with the page's own rules, less the withheld
// value.
void FillCombo(HWND hDlg, UI_STATE* pState, WORD wCombo, const COMBO_FILL_RULES& rules, WORD wWithheld,
               WORD wHighest = 0xFFFF)
{
    // Only a page with a record, or a sub-dialog with a context, is filled.
    if (GetPageRecord(hDlg) == nullptr && GetDialogContext(hDlg) == nullptr)
        return;
    auto* pList = static_cast<ITEM_LIST*>(GetItemValuePtr(wCombo));
    const HWND hCombo = GetDlgItem(hDlg, wCombo);
    if (pList == nullptr || hCombo == nullptr)
        return;
    // Each option's state comes from the rules first; the page's rules below then adjust it.
    EvaluateControlItems(pState, wCombo);
    ITEM_LIST_ENTRY* pOptions = NamedEntries(pList);
    for (WORD i = 0; i < pList->wCount; ++i) {
        const WORD wValue = pOptions[i].wValue;
        // pfnAlwaysShow outranks the withheld value, wHighest and pfnHide: an option it accepts is
        // shown even if it is the withheld one.
        if (rules.pfnAlwaysShow != nullptr && rules.pfnAlwaysShow(pState, wValue))
            pOptions[i].wState = kOptionAvailable;
        else if (wValue == wWithheld || wValue > wHighest ||
                 (rules.pfnHide != nullptr && rules.pfnHide(pState, i, wValue)))
            pOptions[i].wState = kOptionProhibited;
        // Options not shown get position 0xFFFF.
        if (pOptions[i].wState != kOptionAvailable)
            pOptions[i].wPosition = 0xFFFF;   // hidden, as the rules hide an option
    }
    // The combo is emptied and rebuilt in list order, and shown counts the rows added.
    SendMessageW(hCombo, CB_RESETCONTENT, 0, 0);
    WORD shown = 0;
    for (WORD i = 0; i < pList->wCount; ++i) {
        if (pOptions[i].wState != kOptionAvailable)
            continue;
        // The entries are packed, their names unaligned: the name is copied out, never referred to.
        WCHAR name[kShownNameChars] = {};
        BYTE* pName = reinterpret_cast<BYTE*>(&pOptions[i]) + offsetof(ITEM_LIST_ENTRY, szName);
        if (rules.pfnName != nullptr && rules.pfnName(pState, pOptions[i].wValue, name)) {
            // The list bears the name the combo shows: a choice is found again by its text.
            name[kShownNameChars - 2] = 0;
            std::memcpy(pName, name, sizeof(ITEM_LIST_ENTRY::szName));
        } else {
            std::memcpy(name, pName, sizeof(ITEM_LIST_ENTRY::szName));
        }
        name[kShownNameChars - 1] = 0;
        // When cyItem is nonzero, the list item height is set and each row's item data holds its
        // value.
        if (rules.cyItem != 0)
            SendMessageW(hCombo, CB_SETITEMHEIGHT, 0, static_cast<LPARAM>(rules.cyItem));
        // Index -1 appends the string at the end of the combo.
        SendMessageW(hCombo, CB_INSERTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(name));
        if (rules.cyItem != 0)
            SendMessageW(hCombo, CB_SETITEMDATA, shown, pOptions[i].wValue);
        // Each shown option records its combo row, so GetVisibleOptionIndex matches the rows just
        // added.
        pOptions[i].wPosition = shown++;
    }
    int selection = GetVisibleOptionIndex(pList, pList->wCurrent);
    if (selection < 0) {
        // The fallback, where it stands among the options shown now: its place before this fill may belong to
        // another option once earlier ones are hidden.
        pList->wCurrent = rules.pfnFallback != nullptr ? rules.pfnFallback(pState, pList) : pList->wDefault;
        selection = GetVisibleOptionIndex(pList, pList->wCurrent);
    }
    // The selection is stored in the list and in the combo alike.
    pList->wPosition = static_cast<WORD>(selection);
    SendMessageW(hCombo, CB_SETCURSEL, static_cast<WPARAM>(selection), 0);
}

} // namespace

// Null for a null window, and whatever DWLP_USER holds otherwise: null before init and after
// destroy.
PAGE_RECORD* GetPageRecord(HWND hDlg)
{
    return hDlg != nullptr ? reinterpret_cast<PAGE_RECORD*>(GetWindowLongPtrW(hDlg, DWLP_USER)) : nullptr;
}

INT_PTR RunPageProcedure(const PAGE_DESCRIPTION& page, HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // The click that closed the save and recall menu over its button must not open it again.
    if (const PAGE_RECORD* pGuarded = GetPageRecord(hDlg); pGuarded != nullptr)
        ResetSaveRecallMenuGuard(hDlg, pGuarded->pState, uMsg, lParam);
    // WM_INITDIALOG is answered before the help check and before any record is needed.
    if (uMsg == WM_INITDIALOG)
        return OnInitDialog(page, hDlg, lParam);
    // WM_HELP and WM_CONTEXTMENU are answered even when the page has no record.
    if (ShowControlHelp(uMsg, wParam, lParam))
        return TRUE;
    if (uMsg == WM_DESTROY) {
        OnDestroy(hDlg);
        return TRUE;
    }
    PAGE_RECORD* pRecord = GetPageRecord(hDlg);
    switch (uMsg) {
    case WM_DRAWITEM:
        return pRecord != nullptr ? OnDrawItem(page, hDlg, pRecord, reinterpret_cast<const DRAWITEMSTRUCT*>(lParam))
                                  : FALSE;
    case WM_MEASUREITEM:
        // Only the save and recall menu's items are measured, as control 0.
        return wParam == 0 ? MeasureMenuItem(hDlg, reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)) : FALSE;
    case WM_NOTIFY:
        // With no record or no header the notification is answered with TRUE.
        if (pRecord == nullptr || lParam == 0)
            return TRUE;
        return OnNotify(page, hDlg, pRecord, reinterpret_cast<const NMHDR*>(lParam));
    case WM_COMMAND:
        if (pRecord == nullptr)
            return TRUE;
        return OnCommand(page, hDlg, pRecord, LOWORD(wParam), HIWORD(wParam));
    default:
        return FALSE;
    }
}

// The current dialog id switches to the template only for a dialog with items, and switches back
// afterwards. The sheet's UI_STATE is the dialog parameter.
INT_PTR OpenSubDialog(HWND hPage, UI_STATE* pState, WORD wTemplate, DLGPROC pfnDlgProc, BOOL fHasItems,
                      BOOL fEditsItems)
{
    const WORD wOpener = pState->CurrentDialogId;
    if (fHasItems)
        pState->CurrentDialogId = wTemplate;
    if (fEditsItems)
        SaveItemValues(pState);
    const PAGE_RECORD* pRecord = GetPageRecord(hPage);
    const HINSTANCE hModule = pRecord != nullptr ? pRecord->hModule : nullptr;
    const INT_PTR result = DialogBoxParamW(hModule, MAKEINTRESOURCEW(wTemplate), hPage, pfnDlgProc,
                                           reinterpret_cast<LPARAM>(pState));
    if (fHasItems)
        pState->CurrentDialogId = wOpener;
    // Changed items are collected only for a dialog with items that ended with OK.
    if (result == IDOK && fHasItems)
        CollectChangedPageItems(pState, wTemplate);
    return result;
}

INT_PTR RunComboSubDialog(HWND hDlg, UI_STATE* pState, WORD wCombo, WORD wOpeningValue, WORD wTemplate,
                          DLGPROC pfnDlgProc, BOOL fHasItems, void (*pfnRefill)(HWND hDlg))
{
    // The dialog opens only when the selected option equals wOpeningValue; any other choice is
    // resolved directly. Example: picking the opening option and cancelling restores the previous
    // choice in both the list and the combo.
    auto* pList = static_cast<ITEM_LIST*>(GetItemValuePtr(wCombo));
    if (pList == nullptr)
        return IDCANCEL;
    const WORD wSaved = pList->wCurrent;
    const WORD wIndex = GetComboOptionIndex(GetDlgItem(hDlg, wCombo), pList);
    // With nothing selected, the call answers IDCANCEL and changes nothing.
    if (wIndex == kNoOption)
        return IDCANCEL;
    INT_PTR result = IDOK;
    if (GetItemOptionValue(wCombo, wIndex) == wOpeningValue) {
        // fHasItems is passed for both flags, so the item values are saved exactly when the dialog
        // has items.
        result = OpenSubDialog(hDlg, pState, wTemplate, pfnDlgProc, fHasItems, fHasItems);
        // Cancel, or a dialog that could not be made: nothing was chosen.
        if (result != IDOK) {
            pList->wCurrent = wSaved;
            SendDlgItemMessageW(hDlg, wCombo, CB_SETCURSEL,
                                static_cast<WPARAM>(GetVisibleOptionIndex(pList, wSaved)), 0);
            RefreshPreview(hDlg, pState);
            return result;
        }
        // After OK the caller's refill runs before the change is resolved.
        if (pfnRefill != nullptr)
            pfnRefill(hDlg);
    }
    ResolveControlChange(hDlg, pState, wCombo);
    NotifySheetChanged(hDlg);
    return result;
}

void ResolvePageDefaults(HWND hPage, UI_STATE* pState, WORD wDefaultsButton)
{
    // The focus stays on the page while the defaults are resolved, then returns to the button.
    SetFocus(hPage);
    ResolveControlChange(hPage, pState, wDefaultsButton);
    SetFocus(GetDlgItem(hPage, wDefaultsButton));
}

void FillSettingCombo(HWND hDlg, UI_STATE* pState, WORD wCombo)
{
    FillCombo(hDlg, pState, wCombo, {}, kNoOption);
}

void FillSettingComboWithout(HWND hDlg, UI_STATE* pState, WORD wCombo, WORD wWithheld)
{
    FillCombo(hDlg, pState, wCombo, {}, wWithheld);
}

void FillSettingComboWithRules(HWND hDlg, UI_STATE* pState, WORD wCombo, const COMBO_FILL_RULES& rules)
{
    FillCombo(hDlg, pState, wCombo, rules, kNoOption);
}

void FillSettingComboUpTo(HWND hDlg, UI_STATE* pState, WORD wCombo, WORD wHighest)
{
    // The default wHighest of 0xFFFF lets every WORD value through. Here, for example, a wHighest
    // of 3 hides options 4 and up.
    FillCombo(hDlg, pState, wCombo, {}, kNoOption, wHighest);
}

void SetUpNumericEdit(HWND hDlg, SUBCLASSED_EDIT* pSlot, const NUMERIC_EDIT& edit)
{
    const HWND hEdit = GetDlgItem(hDlg, edit.wEdit);
    // A slot already holding an edit is left alone. A second subclass would save NumericEditProc
    // as the original procedure, and it would then call itself.
    if (hEdit == nullptr || pSlot == nullptr || pSlot->hEdit != nullptr)
        return;
    SendMessageW(hEdit, EM_LIMITTEXT, edit.cchLimit, 0);
    if (edit.wUpDown != 0) {
        if (const HWND hUpDown = GetDlgItem(hDlg, edit.wUpDown); hUpDown != nullptr) {
            SendMessageW(hUpDown, UDM_SETBUDDY, reinterpret_cast<WPARAM>(hEdit), 0);
            // UDM_SETRANGE takes the maximum in the low word and the minimum in the high word.
            SendMessageW(hUpDown, UDM_SETRANGE, 0, MAKELPARAM(edit.nMaximum, edit.nMinimum));
        }
    }
    // The previous procedure is kept in two places: in GWLP_USERDATA, where NumericEditProc
    // forwards to it, and in the slot, which RestoreSubclassedEdits uses.
    const auto pfnSaved = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hEdit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(NumericEditProc)));
    SetWindowLongPtrW(hEdit, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(pfnSaved));
    pSlot->hEdit = hEdit;
    pSlot->pfnSaved = pfnSaved;
}

void RestoreSubclassedEdits(SUBCLASSED_EDIT* pSlots)
{
    for (UINT i = 0; i < kSubclassedEdits; ++i) {
        // Only edits that still exist are restored, but every slot is cleared.
        if (pSlots[i].hEdit != nullptr && pSlots[i].pfnSaved != nullptr && IsWindow(pSlots[i].hEdit))
            SetWindowLongPtrW(pSlots[i].hEdit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(pSlots[i].pfnSaved));
        pSlots[i] = {};
    }
}

BOOL IsRefusedNumericKey(LPCWSTR text, DWORD selectionStart, DWORD selectionEnd, WCHAR key)
{
    // A null text counts as length 0.
    size_t length = 0;
    while (text != nullptr && text[length] != 0)
        ++length;
    const bool nothingSelected = selectionStart == selectionEnd;
    // Control keys below 0x20, such as backspace, pass at every length. Example: "1234" with
    // nothing selected refuses '5'; with a selection, '5' passes on.
    if (length > 3 && nothingSelected && key >= 0x20)
        return TRUE;   // a fifth character
    if (key == u'0' && selectionStart == 0)
        return TRUE;   // no leading zero
    if (key == u'0' && length > 0 && text[0] == u'0' && selectionStart == 1)
        return TRUE;
    if ((key >= 0x20 && key <= 0x2F) || key > 0x39)
        return TRUE;   // only digits and control keys
    return FALSE;
}

void ShowInputWarning(HWND hDlg, UINT idsCaption, UINT idsText, int controlId)
{
    // Beep first, then the box, and the focus moves only after the box closes.
    MessageBeep(MB_ICONEXCLAMATION);
    MessageBoxW(hDlg, GetResString(idsText), GetResString(idsCaption), MB_ICONINFORMATION);
    // A control that is not on this page takes the focus away from every control.
    SetFocus(GetDlgItem(hDlg, controlId));
}

void ShowRangeMessage(HWND hDlg, UINT idsCaption, int editId, LPCWSTR text)
{
    MessageBoxW(hDlg, text, GetResString(idsCaption), MB_ICONEXCLAMATION);
    if (const HWND edit = GetDlgItem(hDlg, editId); edit != nullptr) {
        SetFocus(edit);
        // Selecting the whole text makes the next typing replace the number that was refused.
        SendMessageW(edit, EM_SETSEL, 0, -1);
    }
}

BOOL ShowControlHelp(UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    WCHAR path[MAX_PATH] = {};
    // Both help messages are answered TRUE, even when the HELPINFO pointer is null.
    if (uMsg == WM_HELP) {
        if (const auto* pInfo = reinterpret_cast<const HELPINFO*>(lParam); pInfo != nullptr)
            ShowDriverHelp(static_cast<HWND>(pInfo->hItemHandle), path, HELP_WM_HELP,
                           reinterpret_cast<ULONG_PTR>(kControlHelpTable));
        return TRUE;
    }
    if (uMsg == WM_CONTEXTMENU) {
        // The control the user clicked, which the message names; the page or dialog itself has no topic.
        ShowDriverHelp(reinterpret_cast<HWND>(wParam), path, HELP_CONTEXTMENU,
                       reinterpret_cast<ULONG_PTR>(kControlHelpTable));
        return TRUE;
    }
    return FALSE;
}

const DWORD* GetControlHelpTable()
{
    return kControlHelpTable;
}

DWORD GetPageHelpContext(WORD wPageId)
{
    // 0 is returned for a page that is not in kPageHelp.
    for (const PAGE_HELP_ROW& row : kPageHelp)
        if (row.wPageId == wPageId)
            return row.dwContext;
    return 0;
}

void ApplyPageSettings(HWND, UI_STATE* pState, bool purge)
{
    // Settings are committed before the recall options are kept. The user printer keys are purged
    // only when the caller asks. SettingsApplied is set last.
    CommitSettings(pState);
    KeepRecallOptions(pState);
    if (purge)
        PurgeUserPrinterKeys(pState, kSheetEventApply);
    pState->SettingsApplied = 1;
}
