// setup_page.cpp - the setup page: its procedure over the page pattern, its init, change mask and refresh, its
// apply, and the commands that need more than a resolve (the paper lists with the custom size, the paper type
// with the transparency interleaves, confidential output, the user settings, the defaults, the binding margin,
// the view radios and the two numeric edits).
#include "ui/pages/setup/setup_page.h"

#include "settings/params/param_ids.h"
#include "ui/core/rules/auto_zoom.h"
#include "ui/pages/common/binding_margin.h"
#include "ui/pages/common/binding_margin_dialog.h"
#include "ui/pages/common/image_store_dialogs.h"
#include "ui/pages/common/interleaf_dialog.h"
#include "ui/pages/common/preview_pictures.h"
#include "ui/pages/common/preview_state.h"
#include "ui/pages/common/user_id_dialog.h"
#include "ui/pages/setup/custom_size.h"
#include "ui/pages/setup/custom_size_dialog.h"
#include "ui/pages/setup/setup_checks.h"
#include "ui/pages/setup/setup_lists.h"
#include "ui/pages/setup/setup_pictures.h"
#include "win/commctrl.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

// The bits of SetupChangeMask: what RefreshSetupPage shows anew.
constexpr DWORD kBitCopies = 0x1;
constexpr DWORD kBitOrientation = 0x2;
constexpr DWORD kBitOriginalSize = 0x4;
constexpr DWORD kBitOutputPaper = 0x8;
constexpr DWORD kBitZoom = 0x10;
constexpr DWORD kBitPaperTray = 0x20;
constexpr DWORD kBitSimpleFinishing = 0x40;
constexpr DWORD kBitNupLayout = 0x100;        // served inside the N-up group only
constexpr DWORD kBitStaple = 0x400;
constexpr DWORD kBitDuplex = 0x800;
constexpr DWORD kBitOutputTray = 0x1000;
constexpr DWORD kBitSort = 0x2000;
constexpr DWORD kBitCollate = 0x4000;
constexpr DWORD kBitConfidential = 0x8000;
constexpr DWORD kBitBorder = 0x10000;         // served inside the N-up group only
constexpr DWORD kBitOrder = 0x20000;          // served inside the N-up group only
constexpr DWORD kBitsOnlyCleared = 0x40000 | 0x80000;
constexpr DWORD kBitPaperType = 0x100000;
constexpr DWORD kBitNupGroup = 0x200000;
constexpr DWORD kBitBooklet = 0x400000;
constexpr DWORD kBitPunch = 0x800000;
constexpr DWORD kBitOutputOrder = 0x1000000;
constexpr DWORD kBitBlankSuppress = 0x2000000;
constexpr DWORD kBitBindMargin = 0x4000000;
constexpr DWORD kBitLayoutBooklet = 0x8000000;
constexpr DWORD kBitFold = 0x10000000;
constexpr DWORD kBitPreviewMode = 0x40000000;
constexpr DWORD kBitOutputMethod = 0x80000000;

struct CHANGE_BITS_ROW {
    WORD  wControl;                 // 0 ends the table
    DWORD dwBits;
};

// The bits each control's change sets. 134/135, 159/160, 161/162 and 172 are settings of the page without a
// control: the page refreshes their lists without showing them.
constexpr CHANGE_BITS_ROW kChangeBits[] = {
    { kIdCopies,             kBitCopies },
    { kIdPortrait,           kBitOrientation },
    { kIdLandscape,          kBitOrientation },
    { kIdOriginalSize,       kBitOriginalSize },
    { kIdOutputPaper,        kBitOutputPaper },
    { kIdZoom,               kBitZoom },
    { kIdPaperTray,          kBitPaperTray },
    { kIdPaperType,          kBitPaperType },
    { kIdLayoutCheck,        kBitSimpleFinishing },
    { kIdNupCheck,           kBitNupGroup | kBitNupLayout },
    { kIdNupCombo,           kBitNupGroup | kBitNupLayout },
    { kIdOrderCombo,         kBitNupGroup | kBitOrder },
    { kIdBorderCombo,        kBitNupGroup | kBitBorder | kBitStaple },   // a border leaves fewer staple positions
    { kIdStapleCheck,        kBitStaple },
    { kIdStaplePosition,     kBitStaple },
    { kIdDuplexCheck,        kBitDuplex },
    { kIdDuplexCombo,        kBitDuplex },
    { kIdBookletFlag,        kBitBooklet },
    { kIdBookletKind,        kBitBooklet },
    { kIdPunchCheck,         kBitPunch },
    { kIdPunchPosition,      kBitPunch },
    { kIdOutputTray,         kBitOutputTray },
    { kIdOutputOrder,        kBitOutputOrder },
    { kIdSortCheck,          kBitSort },
    { kIdCollateCheck,       kBitCollate },
    { kIdConfidentialCheck,  kBitConfidential },
    { kIdBindMarginCheck,    kBitBindMargin },
    { kIdBindMarginCombo,    kBitBindMargin },
    { kIdBlankSuppressCheck, kBitBlankSuppress },
    { kIdLayoutBooklet,      kBitLayoutBooklet },
    { kIdLayoutBookletKind,  kBitLayoutBooklet },
    { kIdLayoutFoldCheck,    kBitFold },
    { kIdLayoutFoldKind,     kBitFold },
    { kIdPreviewPaperView,   kBitPreviewMode },
    { kIdPreviewMachineView, kBitPreviewMode },
    { kIdOutputMethod,       kBitOutputMethod },
    { 0,                     0 },
};
static_assert(kChangeBits[std::size(kChangeBits) - 1].wControl == 0, "terminator must be last");
static_assert(std::is_sorted(std::begin(kChangeBits), std::end(kChangeBits) - 1,
                             [](const CHANGE_BITS_ROW& a, const CHANGE_BITS_ROW& b) {
                                 return a.wControl < b.wControl;
                             }),
              "ids ascend");

// The check boxes Init sets from the applied values, before the refresh shows the working ones.
constexpr WORD kInitialChecks[] = {
    kIdLayoutCheck, kIdSortCheck, kIdCollateCheck, kIdBlankSuppressCheck, kIdConfidentialCheck, kIdStapleCheck,
    kIdDuplexCheck, kIdNupCheck, kIdBindMarginCheck,
};
// What a page that may not edit leaves enabled: the finishing group's frame and two pictures.
constexpr WORD kReadOnlyKept[] = { kIdSimpleFinishingGroup, kIdConfidentialPicture, kIdSetupPending };
constexpr WORD kZoomControls[] = { kIdZoomLabel, kIdZoom, kIdZoomSpin, kIdZoomPercent };

// Edit limits in characters.
constexpr UINT kCopiesDigits = 4;
constexpr UINT kZoomDigits = 3;

constexpr WORD kInterleaveMediaType = 127;      // lpMediaType: transparencies with interleaves
constexpr WORD kOutputMethodSecure = 2;         // lpOutputMethod: held for the user's password
constexpr WORD kOutputMethodPrint = 1;

VALUE_RECORD Read(const VALUE_RECORD& field)
{
    VALUE_RECORD record;
    std::memcpy(&record, &field, sizeof record);
    return record;
}

bool IsOn(const VALUE_RECORD& field)
{
    return Read(field).wCurrent == 1;
}

void SetCheck(HWND hDlg, WORD wControl, WORD wValue)
{
    CheckDlgButton(hDlg, wControl, wValue == 1 ? BST_CHECKED : BST_UNCHECKED);
}

// Layout_Check and lpLayout_Select: none (0, 0), N-up (1, 1) or booklet (1, 2).
void SetLayout(UI_STATE* pState, WORD wCheck, WORD wSelect)
{
    pState->Layout_Check.wCurrent = wCheck;
    if (pState->lpLayout_Select != nullptr)
        pState->lpLayout_Select->wCurrent = wSelect;
}

void CopyListValue(ITEM_LIST* pTarget, const ITEM_LIST* pSource)
{
    if (pTarget != nullptr && pSource != nullptr)
        pTarget->wCurrent = pSource->wCurrent;
}

// A number shown in its edit, held to its range first.
void ShowClamped(HWND hDlg, WORD wEdit, VALUE_RECORD& field)
{
    const VALUE_RECORD record = Read(field);
    const WORD value = std::clamp(record.wCurrent, record.wMinimum, std::max(record.wMinimum, record.wMaximum));
    field.wCurrent = value;
    SetDlgItemInt(hDlg, wEdit, value, FALSE);
}

void DisableForReadOnly(HWND hDlg)
{
    for (HWND child = GetWindow(hDlg, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        const int id = GetDlgCtrlID(child);
        EnableWindow(child, std::find(std::begin(kReadOnlyKept), std::end(kReadOnlyKept), id) !=
                                std::end(kReadOnlyKept));
    }
}

void Resolve(HWND hDlg, UI_STATE* pState, WORD wControl)
{
    ResolveControlChange(hDlg, pState, wControl);
    NotifySheetChanged(hDlg);
}

// A subclassed edit: its limit, its up-down with the setting's range, its filter in the record's slot.
void SetUpEdit(HWND hDlg, WORD wEdit, WORD wUpDown, UINT cchLimit, const VALUE_RECORD& range)
{
    const HWND hEdit = GetDlgItem(hDlg, wEdit);
    const VALUE_RECORD record = Read(range);
    if (const HWND hUpDown = GetDlgItem(hDlg, wUpDown); hUpDown != nullptr && hEdit != nullptr) {
        SendMessageW(hUpDown, UDM_SETBUDDY, reinterpret_cast<WPARAM>(hEdit), 0);
        SendMessageW(hUpDown, UDM_SETRANGE, 0, MAKELPARAM(record.wMaximum, record.wMinimum));
    }
    SendMessageW(hEdit, EM_LIMITTEXT, cchLimit, 0);
}

void SubclassEdit(HWND hDlg, SUBCLASSED_EDIT* pSlot, WORD wEdit, WNDPROC pfnFilter)
{
    const HWND hEdit = GetDlgItem(hDlg, wEdit);
    if (hEdit == nullptr || pSlot->hEdit != nullptr)
        return;
    // The slot first: the filter finds its way on through it from the first message.
    pSlot->hEdit = hEdit;
    pSlot->pfnSaved = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(hEdit, GWLP_WNDPROC));
    SetWindowLongPtrW(hEdit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(pfnFilter));
}

// ---- Commands

// The numeric rule of a page edit: a number that differs from the setting is stored; the correction runs
// either way.
void OnCopiesChanged(HWND hDlg, UI_STATE* pState)
{
    BOOL translated = FALSE;
    const UINT value = GetDlgItemInt(hDlg, kIdCopies, &translated, FALSE);
    if (translated && value <= 0xFFFF && value != Read(pState->Copies).wCurrent) {
        pState->Copies.wCurrent = static_cast<WORD>(value);
        NotifySheetChanged(hDlg);
        CheckCopies(hDlg, pState, 1);
        RefreshPreview(hDlg, pState);
        return;
    }
    CheckCopies(hDlg, pState, 1);
}

void OnZoomChanged(HWND hDlg, UI_STATE* pState)
{
    BOOL translated = FALSE;
    const UINT value = GetDlgItemInt(hDlg, kIdZoom, &translated, FALSE);
    if (translated && value <= 0xFFFF && value != Read(pState->Zoom).wCurrent) {
        pState->Zoom.wCurrent = static_cast<WORD>(value);
        FixZoomValue(hDlg, 1);
        RefreshPreview(hDlg, pState);
        NotifySheetChanged(hDlg);
        return;
    }
    FixZoomValue(hDlg, 1);
}

void ReselectCurrent(HWND hDlg, WORD wCombo, const ITEM_LIST* pList)
{
    SendDlgItemMessageW(hDlg, wCombo, CB_SETCURSEL, static_cast<WPARAM>(GetVisibleOptionIndex(pList, pList->wCurrent)),
                        0);
}

// Original size (111) and output paper (114). The entry asking for a custom size opens the custom-size dialog
// on a copy of the settings; on OK the copy becomes the settings and the size chosen is the paper the resolve
// takes in place of the entry.
void OnPaperChosen(HWND hDlg, SETUP_PAGE_RECORD* pRecord, WORD wCombo)
{
    UI_STATE* pState = pRecord->Base.pState;
    const bool original = wCombo == kIdOriginalSize;
    ITEM_LIST* pList = original ? pState->lpMediaSize : pState->lpOutputPaper;
    if (pList == nullptr)
        return;
    const WORD wIndex = GetComboOptionIndex(GetDlgItem(hDlg, wCombo), pList);
    if (wIndex == kNoOption)
        return;
    WORD wPaper = NamedEntries(pList)[wIndex].wValue;
    if (wPaper == kCustomSizeEntry) {
        WORD wChosen = 0;
        const INT_PTR result =
            OpenCustomSizeDialog(hDlg, pRecord->Base.hModule, &pRecord->Base.pState, wCombo, &wChosen);
        // The dialog's checks may have bound the item table to the copy it worked on, which is gone now.
        BindItemValues(pState);
        const ITEM_LIST* pNumber = original ? pState->lpUDPaperType : pState->lpUDMediaType;
        const WORD number = ListCurrentValue(pNumber);
        const bool named = number >= 1 && number <= kCustomSizeCount && IsCustomPaperId(static_cast<SHORT>(wChosen));
        if (result != IDOK || !named) {
            // Cancelled, or a size number that names no size: the list shows its paper again.
            ReselectCurrent(hDlg, wCombo, pList);
            return;
        }
        wPaper = wChosen;
        StorePaperSelection(wCombo, wPaper);
    }
    if (IsCustomPaperId(static_cast<SHORT>(wPaper)))
        SetCustomSizeExtents(pState, wCombo, wPaper);
    const WORD wOther = original ? kIdOutputPaper : kIdOriginalSize;
    const WORD wOtherPaper = ListCurrentValue(original ? pState->lpOutputPaper : pState->lpMediaSize);
    if (IsCustomPaperId(static_cast<SHORT>(wOtherPaper)))
        SetCustomSizeExtents(pState, wOther, wOtherPaper);
    ResolveControlChange(hDlg, pState, wCombo);
    WarnCustomSizeOutOfRange(hDlg, pState);
    NotifySheetChanged(hDlg);
}

// Paper type (122): transparencies with interleaves first ask how they are interleaved.
void OnPaperTypeChosen(HWND hDlg, UI_STATE* pState)
{
    ITEM_LIST* pType = pState->lpMediaType;
    if (pType == nullptr)
        return;
    const WORD wSavedType = pType->wCurrent;
    const WORD wSavedTray = ListCurrentValue(pState->lpOIPaperTray);
    const WORD wIndex = GetComboOptionIndex(GetDlgItem(hDlg, kIdPaperType), pType);
    if (wIndex != kNoOption && NamedEntries(pType)[wIndex].wValue == kInterleaveMediaType) {
        // The interleaves' tray is offered as though the transparencies were already chosen.
        const BOOL trayEnabled = IsControlEnabled(kIdInterleaveTray);
        SetControlRuleEnabled(kIdInterleaveTray, 1);
        SelectFirstAvailableItem(hDlg, pState, kIdInterleaveTray);
        const INT_PTR result = OpenSubDialog(hDlg, pState, kInterleafDialog, OhpInterleafDlgProc, TRUE, TRUE);
        SetControlRuleEnabled(kIdInterleaveTray, trayEnabled);
        if (result == IDCANCEL) {
            pType->wCurrent = wSavedType;
            if (pState->lpOIPaperTray != nullptr)
                pState->lpOIPaperTray->wCurrent = wSavedTray;
            ReselectCurrent(hDlg, kIdPaperType, pType);
            RefreshPreview(hDlg, pState);
            return;
        }
    }
    Resolve(hDlg, pState, kIdPaperType);
}

// A notice that turns a setting off again.
void ShowNotice(HWND hDlg, UINT idsText, UINT idsCaption)
{
    MessageBoxW(hDlg, GetResString(idsText), GetResString(idsCaption), MB_ICONINFORMATION);
}

// Confidential output without a password is turned off again.
void TurnOffConfidentialWithoutPassword(HWND hDlg, UI_STATE* pState)
{
    if (!IsStoredPasswordEmpty(pState))
        return;
    ShowNotice(hDlg, kIdsConfidentialNoPassword, kIdsConfidentialOutput);
    pState->Password_Check.wCurrent = 0;
    SetupPageOnItemChanged(hDlg, kIdConfidentialCheck, 0);
}

void OnConfidentialClicked(HWND hDlg, UI_STATE* pState)
{
    Resolve(hDlg, pState, kIdConfidentialCheck);
    if (IsOn(pState->Password_Check)) {
        pState->UserDialogMode = 1;
        OpenSubDialog(hDlg, pState, kConfidentialOutputDialog, UserIdDlgProc, FALSE, FALSE);
        TurnOffConfidentialWithoutPassword(hDlg, pState);
    }
    NotifySheetChanged(hDlg);
}

void OnUserSettings(HWND hDlg, UI_STATE* pState)
{
    pState->UserDialogMode = 0;
    if (OpenSubDialog(hDlg, pState, kUserSettingsDialog, UserIdDlgProc, FALSE, FALSE) != IDOK)
        return;
    if (ListCurrentValue(pState->lpOutputMethod) == kOutputMethodSecure && !CheckSecurePrintUser(hDlg, pState)) {
        pState->lpOutputMethod->wCurrent = kOutputMethodPrint;
        pState->SetupChangeMask = kSetupOutputMethodMask;
        RefreshSetupPage(hDlg, pState);
        UpdateControlRules(hDlg, pState);
        EnablePageControls(hDlg, pState);
        NotifySheetChanged(hDlg);
    }
    if (IsOn(pState->Password_Check))
        TurnOffConfidentialWithoutPassword(hDlg, pState);
    if (IsOn(pState->JobComb_Check)) {
        WCHAR firstUnit = 0;
        std::memcpy(&firstUnit, &pState->UserId, sizeof firstUnit);
        const WORD type = ListCurrentValue(pState->lpJobCombType);
        if (firstUnit == 0 && type == kImageStoreSpooler) {
            ShowNotice(hDlg, kIdsSpoolerUserIdMissing, kIdsSpoolerStoreCaption);
            pState->JobComb_Check.wCurrent = 0;
        }
        if (IsStoredPasswordEmpty(pState) && type == kImageStoreHardDisk) {
            ShowNotice(hDlg, kIdsJobPasswordMissing, kIdsHardDiskStoreCaption);
            pState->JobComb_Check.wCurrent = 0;
        }
    }
    NotifySheetChanged(hDlg);
}

void OnDefaults(HWND hDlg, UI_STATE* pState)
{
    ResolvePageDefaults(hDlg, pState, kIdSetupDefaults);
    NotifySheetChanged(hDlg);
}

BOOL OnSetupCommand(HWND hDlg, PAGE_RECORD* pBase, WORD wId, WORD wCode)
{
    auto* pRecord = reinterpret_cast<SETUP_PAGE_RECORD*>(pBase);
    UI_STATE* pState = pRecord->Base.pState;
    switch (wId) {
    case kIdCopies:
        if (wCode == EN_CHANGE)
            OnCopiesChanged(hDlg, pState);
        return TRUE;
    case kIdZoom:
        if (wCode == EN_CHANGE)
            OnZoomChanged(hDlg, pState);
        return TRUE;
    case kIdOriginalSize:
    case kIdOutputPaper:
        if (wCode == CBN_SELCHANGE)
            OnPaperChosen(hDlg, pRecord, wId);
        return TRUE;
    case kIdPaperTray:
        if (wCode == CBN_SELCHANGE) {
            ResolveControlChange(hDlg, pState, wId);
            WarnCustomSizeOutOfRange(hDlg, pState);
            NotifySheetChanged(hDlg);
        }
        return TRUE;
    case kIdPaperType:
        if (wCode == CBN_SELCHANGE)
            OnPaperTypeChosen(hDlg, pState);
        return TRUE;
    case kIdConfidentialCheck:
        OnConfidentialClicked(hDlg, pState);
        return TRUE;
    case kIdUserSettingsButton:
        OnUserSettings(hDlg, pState);
        return TRUE;
    case kIdSetupDefaults:
        OnDefaults(hDlg, pState);
        return TRUE;
    case kIdBindMarginCombo:
        if (wCode == CBN_SELCHANGE)
            RunComboSubDialog(hDlg, pState, wId, kMarginDialogOption, kBindingMarginDialog, BindingMarginDlgProc,
                              TRUE, FillBindingMarginCombo);
        return TRUE;
    case kIdPreviewPaperView:
    case kIdPreviewMachineView:
        // What the preview shows is no setting of the job: nothing is resolved and the sheet is not told.
        if (IsDlgButtonChecked(hDlg, wId) == BST_CHECKED && ChoosePreviewView(hDlg, pState, wId))
            SetupPageOnItemChanged(hDlg, wId, 0);
        return TRUE;
    default:
        return FALSE;
    }
}

DWORD* SetupMask(UI_STATE* pState)
{
    return &pState->SetupChangeMask;
}

const PAGE_DESCRIPTION kSetupPageDescription = {
    .wPageId = kSetupPage,
    .dwHelpContext = 2002,
    .wLibraryButton = kIdSetupLibrary,
    .wPendingButton = kIdSetupPending,
    .cbRecord = sizeof(SETUP_PAGE_RECORD),
    .dwActivationMask = kSetupActivationMask,
    .dwKeptMask = kSetupKeptMask,
    .purgeOnApply = true,
    .pEdits = nullptr,   // the page subclasses its two edits itself, with filters of its own
    .cEdits = 0,
    .pfnChangeMask = SetupMask,
    .pfnInit = [](HWND hDlg, PAGE_RECORD* pRecord) { InitSetupPage(hDlg, pRecord->pState); },
    .pfnRefresh = [](HWND hDlg, PAGE_RECORD* pRecord) { RefreshSetupPage(hDlg, pRecord->pState); },
    .pfnCorrectValues = [](HWND hDlg, PAGE_RECORD* pRecord) {
        CheckCopies(hDlg, pRecord->pState, 1);
        FixZoomValue(hDlg, 1);
    },
    .pfnCheckRange = [](HWND hDlg, PAGE_RECORD* pRecord) {
        return CheckZoomRange(hDlg, reinterpret_cast<SETUP_PAGE_RECORD*>(pRecord)) == 0 ? TRUE : FALSE;
    },
    .pfnApplyValues = ApplySetupValues,
    .pfnEnableRules = [](HWND hDlg, PAGE_RECORD* pRecord) { EnableZoomControls(hDlg, pRecord->pState, TRUE); },
    .pfnCommand = OnSetupCommand,
    .pfnDrawItem = [](HWND hDlg, PAGE_RECORD* pRecord, const DRAWITEMSTRUCT* pItem) {
        return DrawPictureComboItem(hDlg, pItem, pRecord->pState);
    },
    .pfnMayOpenLibrary = nullptr,
};

constexpr WORD kCopiesParam = 1;

// The parameters the page applies itself before the commit, by parameter id.
constexpr WORD kAppliedParams[] = {
      7,   // lpMediaSource
      8,   // Layout_Check
      9,   // lpLayout_Select
     11,   // lpLayout
     10,   // lpOrder
     13,   // lpBorder
     12,   // lpBooklet
     14,   // lpStaple
     15,   // lpDuplex
     16,   // lpOutputTray
    107,   // lpOutputOrder
     17,   // Sort_Check
     18,   // Collate_Check
     64,   // PaperLess_Check
    144,   // lpOutputMethod
    148,   // the numeric setting of feature 203
    149,   // the numeric setting of feature 204
     19,   // Password_Check
     87,   // UnDisplayPassword_Check
     26,   // lpMediaType
     61,   // Layout_Check2
    103,   // lpBorder2
    104,   // lpBooklet2
     57,   // Booklet_Check
     59,   // Staple_Check
     60,   // Duplex_Check
     56,   // Nup_Check
     62,   // Punch_Check
    106,   // lpPunch
    102,   // lpPunchHoles
     63,   // BindMargin_Check
    108,   // lpBindMargin
    146,   // fMargin
    147,   // bMargin
     58,   // EngBooklet_Check
    105,   // lpEngBooklet
    101,   // lpBookletMode
     65,   // Set_CenterFinish_Check
    117,   // lpCenterFinish
     96,   // lpOhpIntlvType
    132,   // lpOIPaperTray
    140,   // lpUDPaperType
    151,   // UDPaperWidth
    152,   // UDPaperLength
    157,   // lpUDPaperUnit
    141,   // lpUDMediaType
    153,   // UDMediaWidth
    154,   // UDMediaLength
    158,   // lpUDMediaUnit
    143,   // lpWidePaperPos
    kPreviewModeParam,
};

} // namespace

bool IsSetupPage(HWND hDlg)
{
    return hDlg != nullptr &&
           GetWindowLongPtrW(hDlg, DWLP_DLGPROC) == reinterpret_cast<LONG_PTR>(SetupPageDlgProc);
}

SETUP_PAGE_RECORD* GetSetupPageRecord(HWND hDlg)
{
    return IsSetupPage(hDlg) ? reinterpret_cast<SETUP_PAGE_RECORD*>(GetPageRecord(hDlg)) : nullptr;
}

DWORD GetSetupChangeBits(WORD wControl)
{
    for (const CHANGE_BITS_ROW* row = kChangeBits; row->wControl != 0; ++row)
        if (row->wControl == wControl)
            return row->dwBits;
    return 0;
}

INT_PTR CALLBACK SetupPageDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_DESTROY:
        DestroySetupPage(hDlg);   // the pattern then frees the record
        break;
    case WM_PAINT: {
        SETUP_PAGE_RECORD* pRecord = GetSetupPageRecord(hDlg);
        if (pRecord == nullptr)
            break;
        PAINTSTRUCT ps;
        BeginPaint(hDlg, &ps);
        PaintSetupPictures(hDlg, pRecord, kPaintAllPictures);
        EndPaint(hDlg, &ps);
        return TRUE;
    }
    case WM_VSCROLL:
        if (reinterpret_cast<HWND>(lParam) == GetDlgItem(hDlg, kIdZoomSpin)) {
            if (const SETUP_PAGE_RECORD* pRecord = GetSetupPageRecord(hDlg); pRecord != nullptr)
                RefreshPreview(hDlg, pRecord->Base.pState);
            return TRUE;
        }
        break;
    case WM_MEASUREITEM:
        // The picture lists' selection fields are as high as their items.
        if (auto* pMeasure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
            pMeasure != nullptr && pMeasure->CtlType == ODT_COMBOBOX &&
            (pMeasure->CtlID == kIdNupCombo || pMeasure->CtlID == kIdOrderCombo || pMeasure->CtlID == kIdBorderCombo)) {
            MeasurePictureListItem(pMeasure);
            return TRUE;
        }
        break;
    default:
        break;
    }
    const INT_PTR result = RunPageProcedure(kSetupPageDescription, hDlg, uMsg, wParam, lParam);
    // The pattern disables every control of a page that may not edit; this page keeps three.
    if (uMsg == WM_INITDIALOG) {
        if (const SETUP_PAGE_RECORD* pRecord = GetSetupPageRecord(hDlg);
            pRecord != nullptr && pRecord->Base.pState->MayEdit == 0)
            DisableForReadOnly(hDlg);
    }
    return result;
}

void CreateSetupPageRecord(HWND hDlg, UI_STATE* pState)
{
    SETUP_PAGE_RECORD* pRecord = GetSetupPageRecord(hDlg);
    if (pRecord == nullptr)
        return;
    SetUpEdit(hDlg, kIdCopies, kIdCopiesSpin, kCopiesDigits, pState->Copies);
    SetUpEdit(hDlg, kIdZoom, kIdZoomSpin, kZoomDigits, pState->Zoom);
    pRecord->Base.RangeCheckFailed = 0;
    pRecord->Base.RangeMessageGuard = 0;
    LoadSetupPictures(hDlg, pRecord);
}

void InitSetupPage(HWND hDlg, UI_STATE* pState)
{
    CreateSetupPageRecord(hDlg, pState);
    SETUP_PAGE_RECORD* pRecord = GetSetupPageRecord(hDlg);
    if (pRecord == nullptr)
        return;
    pState->SetupChangeMask = kSetupInitMask;
    BindItemValues(pState);
    for (const WORD wCheck : kInitialChecks)
        SetCheck(hDlg, wCheck, GetItemCommittedValue(wCheck));
    // No range message while the page first shows its values.
    pRecord->Base.RangeMessageGuard = 1;
    BindItemValues(pState);
    UpdateControlRules(hDlg, pState);
    EnablePageControls(hDlg, pState);
    RefreshSetupPage(hDlg, pState);
    pRecord->Base.RangeMessageGuard = 0;
    SubclassEdit(hDlg, &pRecord->Base.Edits[0], kIdCopies, CopiesEditProc);
    SubclassEdit(hDlg, &pRecord->Base.Edits[1], kIdZoom, ZoomEditProc);
    EnableZoomControls(hDlg, pState, FALSE);
    if (pState->MayEdit == 0)
        DisableForReadOnly(hDlg);
}

void DestroySetupPage(HWND hDlg)
{
    if (SETUP_PAGE_RECORD* pRecord = GetSetupPageRecord(hDlg); pRecord != nullptr)
        FreeSetupPictures(pRecord);
}

void SetupPageOnItemChanged(HWND hDlg, WORD wControl, DWORD dwValue)
{
    if (!IsSetupPage(hDlg)) {
        // A window that only stands in for the page (a tool's, a test's) shows the value on its own control.
        ShowItemValue(hDlg, wControl, dwValue);
        return;
    }
    SETUP_PAGE_RECORD* pRecord = GetSetupPageRecord(hDlg);
    const DWORD bits = GetSetupChangeBits(wControl);
    if (pRecord == nullptr || bits == 0)
        return;
    pRecord->Base.pState->SetupChangeMask = bits;
    RefreshSetupPage(hDlg, pRecord->Base.pState);
}

void RefreshSetupPage(HWND hDlg, UI_STATE* pState)
{
    SETUP_PAGE_RECORD* pRecord = GetSetupPageRecord(hDlg);
    if (pRecord == nullptr || pState == nullptr)
        return;
    // Each step serves its bits and clears them; a step may set bits of a later one (a refill that corrects).
    const auto take = [pState](DWORD bits) {
        const bool set = (pState->SetupChangeMask & bits) != 0;
        pState->SetupChangeMask &= ~bits;
        return set;
    };
    PaintSetupPictures(hDlg, pRecord, 0);
    if (take(kBitCopies))
        ShowClamped(hDlg, kIdCopies, pState->Copies);
    if (take(kBitOrientation)) {
        CheckRadioButton(hDlg, kIdPortrait, kIdLandscape,
                         ListCurrentValue(pState->lpOrientation, 1) == 2 ? kIdLandscape : kIdPortrait);
        RepaintSetupPictures(hDlg, pRecord, kPaintOrientation);
    }
    if (take(kBitOriginalSize))
        FillOriginalSizeCombo(hDlg);
    if (take(kBitOutputPaper)) {
        FillOutputPaperCombo(hDlg);
        const VALUE_RECORD zoom = Read(pState->Zoom);
        SendDlgItemMessageW(hDlg, kIdZoomSpin, UDM_SETRANGE, 0, MAKELPARAM(zoom.wMaximum, zoom.wMinimum));
    }
    if (take(kBitZoom))
        ShowClamped(hDlg, kIdZoom, pState->Zoom);
    if (take(kBitPaperTray))
        FillPaperTrayCombo(hDlg);
    if (take(kBitOutputTray))
        FillOutputTrayCombo(hDlg);
    if (take(kBitOutputOrder))
        FillOutputModeCombo(hDlg);
    if (take(kBitSort)) {
        SetCheck(hDlg, kIdSortCheck, Read(pState->Sort_Check).wCurrent);
        RepaintSetupPictures(hDlg, pRecord, kPaintSort);
    }
    if (take(kBitCollate)) {
        SetCheck(hDlg, kIdCollateCheck, Read(pState->Collate_Check).wCurrent);
        RepaintSetupPictures(hDlg, pRecord, kPaintCollate);
    }
    if (take(kBitBlankSuppress)) {
        SetCheck(hDlg, kIdBlankSuppressCheck, Read(pState->PaperLess_Check).wCurrent);
        RepaintSetupPictures(hDlg, pRecord, kPaintBlankSuppress);
    }
    if (take(kBitOutputMethod))
        RefreshUnshownList(pState, kIdOutputMethod);
    if (take(kBitConfidential)) {
        SetCheck(hDlg, kIdConfidentialCheck, Read(pState->Password_Check).wCurrent);
        PaintSetupPictures(hDlg, pRecord, 0);
        InvalidateFinishingPreview(hDlg, kIdFinishingPreview, pState);
    }
    if (take(kBitPaperType))
        FillPaperTypeCombo(hDlg);
    if (take(kBitBooklet)) {
        if (IsOn(pState->Booklet_Check))
            SetLayout(pState, 1, 2);
        else if (!IsOn(pState->Nup_Check))
            SetLayout(pState, 0, 0);
        else
            SetLayout(pState, 1, 1);
        RefreshUnshownList(pState, kIdBookletKind);
        CopyListValue(pState->lpBooklet, pState->lpBooklet2);
    }
    if (take(kBitLayoutBooklet))
        RefreshUnshownList(pState, kIdLayoutBookletKind);
    if (take(kBitFold))
        RefreshUnshownList(pState, kIdLayoutFoldKind);
    if (take(kBitStaple)) {
        SetCheck(hDlg, kIdStapleCheck, Read(pState->Staple_Check).wCurrent);
        FillStapleCombo(hDlg);
    }
    if (take(kBitDuplex)) {
        SetCheck(hDlg, kIdDuplexCheck, Read(pState->Duplex_Check).wCurrent);
        FillDuplexCombo(hDlg);
    }
    if (take(kBitPunch)) {
        SetCheck(hDlg, kIdPunchCheck, Read(pState->Punch_Check).wCurrent);
        FillPunchCombo(hDlg);
    }
    if (take(kBitBindMargin)) {
        SetCheck(hDlg, kIdBindMarginCheck, Read(pState->BindMargin_Check).wCurrent);
        FillBindingMarginCombo(hDlg);
    }
    if (take(kBitNupGroup)) {
        SetCheck(hDlg, kIdNupCheck, Read(pState->Nup_Check).wCurrent);
        if (IsOn(pState->Nup_Check))
            SetLayout(pState, 1, 1);
        else if (!IsOn(pState->Booklet_Check))
            SetLayout(pState, 0, 0);
        else
            SetLayout(pState, 1, 2);
        if (take(kBitNupLayout))
            FillNupCombo(hDlg);
        if (take(kBitOrder))
            FillPageOrderCombo(hDlg);
        if (take(kBitBorder)) {
            FillBorderCombo(hDlg);
            CopyListValue(pState->lpBorder, pState->lpBorder2);
        }
    }
    if (take(kBitSimpleFinishing)) {
        if (!IsOn(pState->Layout_Check2))
            SetLayout(pState, 0, 0);
        else if (IsOn(pState->Nup_Check))
            SetLayout(pState, 1, 1);
        else if (IsOn(pState->Booklet_Check))
            SetLayout(pState, 1, 2);
        else
            SetLayout(pState, 0, 0);
        SetCheck(hDlg, kIdLayoutCheck, Read(pState->Layout_Check2).wCurrent);
    }
    if (take(kBitPreviewMode))
        CheckRadioButton(hDlg, kIdPreviewPaperView, kIdPreviewMachineView,
                         ListCurrentValue(pState->lpPreviewMode, kPreviewPaperView) == kPreviewMachineView
                             ? kIdPreviewMachineView : kIdPreviewPaperView);
    take(kBitsOnlyCleared);
}

void EnableZoomControls(HWND hDlg, const UI_STATE* pState, BOOL fullRule)
{
    const bool simpleLayout = IsOn(pState->Layout_Check2) && (IsOn(pState->Nup_Check) || IsOn(pState->Booklet_Check));
    const bool bookbinding = IsOn(pState->POD_Check) && IsOn(pState->POD_Nup_Check);
    bool disabled = Read(pState->ZoomCheck).wCurrent == 0 || simpleLayout || bookbinding;
    // The reduction that makes room for the binding margin sets the zoom itself.
    if (!disabled && fullRule)
        disabled = IsMarginReductionOn(pState);
    for (const WORD wControl : kZoomControls)
        EnableWindow(GetDlgItem(hDlg, wControl), disabled ? FALSE : TRUE);
}

void ApplySetupValues(HWND, UI_STATE* pState)
{
    CommitParam(pState, kCopiesParam);
    CommitPaperAndZoom(pState);
    for (const WORD wParam : kAppliedParams)
        CommitParam(pState, wParam);
}

void ApplySetupPage(UI_STATE* pState, HWND hDlg)
{
    ApplySetupValues(hDlg, pState);
    ApplyPageSettings(hDlg, pState, true);
}
