// options_page.cpp - the device options page: the installed units, their refresh, the hard disk's change, and
// the apply that publishes the printer's capabilities.
#include "ui/pages/device/options_page.h"

#include "ui/core/control_ids.h"
#include "ui/core/rules/control_rules.h"
#include "ui/core/rules/item_constraints.h"
#include "ui/core/rules/item_queries.h"
#include "ui/core/rules/option_lists.h"
#include "ui/core/rules/resolve_loop.h"
#include "ui/pages/common/sheet_services.h"
#include "ui/core/state/commit_settings.h"
#include "ui/pages/common/preview_pictures.h"
#include "ui/pages/common/page_pattern.h"
#include "ui/pages/common/user_id_dialog.h"
#include "win/prsht.h"
#include "win/winspool.h"

#include <iterator>

namespace {

// lpHardDisk: the printer keeps no jobs, so no stored-job password can stay.
constexpr WORD kNoHardDisk = 1;
constexpr DWORD kHardDiskBit = 0x4;
// lpOutputUnit: the units that cannot staple.
constexpr WORD kOutputUnitsWithoutStapler[] = {1, 5};

constexpr WCHAR kSpoolerLibrary[] = u"\\WINSPOOL.DRV";
constexpr char kSetPrinterDataEx[] = "SetPrinterDataExW";
constexpr WCHAR kDirectoryServiceKey[] = u"DsDriver";
constexpr WCHAR kStaplingValue[] = u"printStaplingSupported";
constexpr WCHAR kDuplexValue[] = u"printDuplexSupported";

using SetPrinterDataExProc = DWORD(WINAPI*)(HANDLE, LPCWSTR, LPCWSTR, DWORD, LPBYTE, DWORD);

// The page record of the options page in hWnd; null for any other window.
PAGE_RECORD* GetOptionsRecord(HWND hWnd)
{
    if (hWnd == nullptr ||
        GetWindowLongPtrW(hWnd, DWLP_DLGPROC) != reinterpret_cast<LONG_PTR>(OptionsPageDlgProc))
        return nullptr;
    return GetPageRecord(hWnd);
}

// One member of the filler family: the row's combo filled as every page fills its combos; a list without a
// combo on this page evaluated, so that a current option the other settings now forbid gives way to the
// default.
void FillOptionCombo(HWND hDlg, UI_STATE* pState, const OPTION_CHANGE_ROW& row)
{
    if (GetDlgItem(hDlg, row.wControl) != nullptr) {
        FillSettingCombo(hDlg, pState, row.wControl);
        return;
    }
    ITEM_LIST* pList = GetOptionList(pState, row);
    if (pList == nullptr)
        return;
    EvaluateControlItems(pState, row.wControl);
    int position = GetVisibleOptionIndex(pList, pList->wCurrent);
    if (position < 0) {
        pList->wCurrent = pList->wDefault;
        position = GetVisibleOptionIndex(pList, pList->wDefault);
    }
    pList->wPosition = static_cast<WORD>(position);
}

// Without a hard disk the stored job password goes, and its hiding returns to its default.
void ForgetStoredPassword(UI_STATE* pState)
{
    if (pState->lpHardDisk == nullptr || pState->lpHardDisk->wCurrent != kNoHardDisk)
        return;
    StoreScrambledPassword(&pState->ScrambledPassword, u"");
    pState->UnDisplayPassword_Check.wCurrent = pState->UnDisplayPassword_Check.wDefault;
}

void OnHardDiskCommand(HWND hDlg, UI_STATE* pState, WORD wCode)
{
    if (wCode != CBN_SELCHANGE) {
        pState->HardDiskChanging = 0;
        return;
    }
    const HWND hCombo = GetDlgItem(hDlg, kIdCopierHardDisk);
    const WORD index = GetComboOptionIndex(hCombo, pState->lpCopierHardDisk);
    if (index == kNoOption || pState->lpCopierHardDisk == nullptr ||
        GetItemOptionValue(kIdCopierHardDisk, index) == pState->lpCopierHardDisk->wCurrent)
        return;
    // Whatever runs inside the resolve can tell that the machine's hard disk is what changes.
    pState->HardDiskChanging = 1;
    ResolveControlChange(hDlg, pState, kIdCopierHardDisk);
    NotifySheetChanged(hDlg);
    pState->HardDiskChanging = 0;
}

BOOL OnCommand(HWND hDlg, PAGE_RECORD* pRecord, WORD wId, WORD wCode)
{
    if (wId != kIdCopierHardDisk)
        return FALSE;   // the other units: a pick resolved as every combo's
    OnHardDiskCommand(hDlg, pRecord->pState, wCode);
    return TRUE;
}

void InitOptionsPage(HWND hDlg, PAGE_RECORD* pRecord)
{
    UI_STATE* pState = pRecord->pState;
    pState->OptionsChangeMask = kOptionsAllChanged;
    BindItemValues(pState);
    pState->CurrentDialogId = kDeviceOptionsPage;
    UpdateControlRules(hDlg, pState);
    EnablePageControls(hDlg, pState);
    RefreshOptionCombos(hDlg);
    InvalidateMachineView(hDlg, kIdMachinePreview, pState);
}

void RefreshPage(HWND hDlg, PAGE_RECORD*)
{
    RefreshOptionCombos(hDlg);
}

void ApplyOptionValues(HWND, UI_STATE* pState)
{
    CommitOptionLists(pState);
}

void ActivateOptionsPage(HWND hDlg, PAGE_RECORD* pRecord)
{
    InvalidateMachineView(hDlg, kIdMachinePreview, pRecord->pState);
}

DWORD* OptionsChangeMask(UI_STATE* pState)
{
    return &pState->OptionsChangeMask;
}

const PAGE_DESCRIPTION kOptionsPageDescription = {
    .wPageId = kDeviceOptionsPage,
    .dwHelpContext = 2010,
    .wLibraryButton = 0,
    .wPendingButton = kIdOptionsPending,
    .cbRecord = sizeof(PAGE_RECORD),
    .dwActivationMask = kOptionsAllChanged,
    .dwKeptMask = 0,
    .purgeOnApply = false,
    .pEdits = nullptr,
    .cEdits = 0,
    .pfnChangeMask = OptionsChangeMask,
    .pfnInit = InitOptionsPage,
    .pfnRefresh = RefreshPage,
    .pfnCorrectValues = nullptr,
    .pfnCheckRange = nullptr,
    .pfnApplyValues = ApplyOptionValues,
    .pfnEnableRules = ActivateOptionsPage,
    .pfnCommand = OnCommand,
    .pfnDrawItem = nullptr,
    .pfnMayOpenLibrary = nullptr,
};

} // namespace

void OptionsPageOnItemChanged(HWND hPage, WORD wControl, DWORD)
{
    PAGE_RECORD* pRecord = GetOptionsRecord(hPage);
    if (pRecord == nullptr)
        return;
    pRecord->pState->OptionsChangeMask = GetOptionChangeBit(wControl);
    RefreshOptionCombos(hPage);
}

void RefreshOptionCombos(HWND hPage)
{
    PAGE_RECORD* pRecord = GetOptionsRecord(hPage);
    if (pRecord == nullptr)
        return;
    UI_STATE* pState = pRecord->pState;
    for (const OPTION_CHANGE_ROW* row = GetOptionChangeRows(); row->wControl != 0; ++row) {
        if ((pState->OptionsChangeMask & row->dwBit) == 0)
            continue;
        pState->OptionsChangeMask &= ~row->dwBit;
        FillOptionCombo(hPage, pState, *row);
        if (row->dwBit == kHardDiskBit)
            ForgetStoredPassword(pState);
    }
}

void CommitOptionLists(UI_STATE* pState)
{
    for (const OPTION_CHANGE_ROW* row = GetOptionChangeRows(); row->wControl != 0; ++row)
        CommitList(GetOptionList(pState, *row));
    CommitList(pState->lpPDLType);
}

void PublishDirectoryCapabilities(UI_STATE* pState)
{
    WCHAR path[MAX_PATH + 1] = {};
    const UINT length = GetSystemDirectoryW(path, MAX_PATH);
    if (length == 0 || length + std::size(kSpoolerLibrary) > std::size(path))
        return;
    lstrcatW(path, kSpoolerLibrary);
    const HMODULE hSpooler = LoadLibraryW(path);
    if (hSpooler == nullptr)
        return;
    const auto pfnSetPrinterDataEx =
        reinterpret_cast<SetPrinterDataExProc>(GetProcAddress(hSpooler, kSetPrinterDataEx));
    if (pfnSetPrinterDataEx != nullptr) {
        const WORD unit = pState->lpOutputUnit != nullptr ? pState->lpOutputUnit->wCurrent : 0;
        BYTE stapling = 1;
        for (const WORD without : kOutputUnitsWithoutStapler)
            if (unit == without)
                stapling = 0;
        BYTE duplex = 1;
        // What the directory service makes of a refused write is its own affair: the settings are applied.
        pfnSetPrinterDataEx(pState->hPrinter, kDirectoryServiceKey, kStaplingValue, REG_BINARY, &stapling,
                            sizeof stapling);
        pfnSetPrinterDataEx(pState->hPrinter, kDirectoryServiceKey, kDuplexValue, REG_BINARY, &duplex,
                            sizeof duplex);
    }
    FreeLibrary(hSpooler);
}

INT_PTR CALLBACK OptionsPageDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    const INT_PTR result = RunPageProcedure(kOptionsPageDescription, hDlg, uMsg, wParam, lParam);
    if (uMsg == WM_NOTIFY && lParam != 0 && reinterpret_cast<const NMHDR*>(lParam)->code == PSN_APPLY) {
        if (PAGE_RECORD* pRecord = GetOptionsRecord(hDlg); pRecord != nullptr)
            PublishDirectoryCapabilities(pRecord->pState);
    }
    return result;
}
