// cover_page.cpp - the covers and inserts page: its change bits and refresh, its commands, the list view it
// hosts, the named list it saves, and its apply, on the page pattern.
#include "ui/pages/covers/cover_page.h"

#include "settings/pagelist/page_slots.h"
#include "ui/core/state/named_insert_lists.h"
#include "ui/pages/common/interleaf_dialog.h"
#include "ui/pages/common/page_pattern.h"
#include "ui/pages/common/preview_pictures.h"
#include "ui/pages/covers/cover_insert_dialog.h"
#include "ui/pages/covers/index_paper_dialog.h"
#include "ui/pages/covers/insert_defaults_dialog.h"

#include <initializer_list>
#include <iterator>

namespace {

#pragma pack(push, 1)
struct COVER_PAGE_RECORD {          // 104 bytes
    PAGE_RECORD       Base;         // 0
    HWND              hPage;        // 48
    WNDPROC           pfnListProc;  // 52  the list view's procedure before the page's
    HIMAGELIST        hImages;      // 56  the list's row icons
    INSERT_LIST_STATE List;         // 60
};
#pragma pack(pop)
static_assert(sizeof(COVER_PAGE_RECORD) == 104);
static_assert(offsetof(COVER_PAGE_RECORD, List) == 60);

// The paper type that opens the transparency-interleaf dialog.
constexpr WORD kTransparencyPaperType = 127;

// The change bits of each control.
constexpr UPDATE_ROW kControlBits[] = {
    { kIdPreviewPaperView,    0x080000 },
    { kIdPreviewMachineView,  0x080000 },
    { kIdFrontCoverCheck,     0x000001 },
    { kIdFrontCoverBlank,     0x000002 },
    { kIdFrontCoverPrinted,   0x000002 },
    { kIdBackCoverCheck,      0x000004 },
    { kIdBackCoverBlank,      0x000008 },
    { kIdBackCoverPrinted,    0x000008 },
    { kIdFrontCoverTray,      0x002000 },
    { kIdBackCoverTray,       0x004000 },
    { kIdInsertSheetCheck,    0x001000 },
    { kIdCoverPaperType,      kCoverPaperTypeBit },
    { kIdInserterFrontCheck,  0x010000 },
    { kIdInserterFrontTray,   0x010000 },
    { kIdInserterBackCheck,   0x020000 },
    { kIdInserterBackTray,    0x020000 },
    { kIdCoverInsertCheck,    0x100000 },
    { kIdNamedInsertList,     0x040000 },
};

constexpr DWORD kViewBit = 0x080000;
constexpr DWORD kCoverInsertBit = 0x100000;
constexpr DWORD kActivationOnlyBit = 0x10;   // no control of this page has it

WORD ListValue(const ITEM_LIST* pList)
{
    return pList != nullptr ? pList->wCurrent : 0;
}

void CommitValue(VALUE_RECORD& record)
{
    record.wCommitted = record.wCurrent;
}

void Tick(HWND hPage, WORD wCheck, const VALUE_RECORD& value)
{
    CheckDlgButton(hPage, wCheck, value.wCurrent == 1 ? BST_CHECKED : BST_UNCHECKED);
}

COVER_PAGE_RECORD* CoverRecord(HWND hPage)
{
    // The dispatcher hands over whatever window is open: only a window this page's procedure runs holds
    // this page's record.
    if (hPage == nullptr || GetWindowLongPtrW(hPage, DWLP_DLGPROC) != reinterpret_cast<LONG_PTR>(CoverPageDlgProc))
        return nullptr;
    return reinterpret_cast<COVER_PAGE_RECORD*>(GetPageRecord(hPage));
}

// The blank and printed radios of a cover: blank for value 2, printed for any other.
void ShowCoverKind(HWND hPage, WORD wBlank, WORD wPrinted, const ITEM_LIST* pList)
{
    const bool blank = ListValue(pList) == 2;
    CheckDlgButton(hPage, wBlank, blank ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(hPage, wPrinted, blank ? BST_UNCHECKED : BST_CHECKED);
}

void ShowView(HWND hPage, const UI_STATE* pState)
{
    const WORD view = ListValue(pState->lpPreviewMode);
    CheckDlgButton(hPage, kIdPreviewPaperView, view == 1 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(hPage, kIdPreviewMachineView, view == 2 ? BST_CHECKED : BST_UNCHECKED);
}

// One bit of the refresh and what it shows; in the order the refresh serves them.
enum class Shows { FrontCheck, FrontKind, BackCheck, BackKind, FrontTray, BackTray, InsertCheck, NamedList,
                   PaperType, InserterFront, InserterBack, View, CoverInsert };
struct REFRESH_ROW {
    DWORD dwBit;
    Shows what;
};
constexpr REFRESH_ROW kRefreshRows[] = {
    { 0x000001, Shows::FrontCheck },   { 0x000002, Shows::FrontKind },     { 0x000004, Shows::BackCheck },
    { 0x000008, Shows::BackKind },     { 0x002000, Shows::FrontTray },     { 0x004000, Shows::BackTray },
    { 0x001000, Shows::InsertCheck },  { 0x040000, Shows::NamedList },     { kCoverPaperTypeBit, Shows::PaperType },
    { 0x010000, Shows::InserterFront },{ 0x020000, Shows::InserterBack },  { kViewBit, Shows::View },
    { kCoverInsertBit, Shows::CoverInsert },
};

constexpr DWORD RefreshedBits()
{
    DWORD bits = kActivationOnlyBit;
    for (const REFRESH_ROW& row : kRefreshRows)
        bits |= row.dwBit;
    return bits;
}
static_assert(RefreshedBits() == kCoverFullMask, "the refresh serves every bit of the full mask");

void Show(HWND hPage, UI_STATE* pState, Shows what)
{
    switch (what) {
    case Shows::FrontCheck: Tick(hPage, kIdFrontCoverCheck, pState->Front_Check); break;
    case Shows::FrontKind: ShowCoverKind(hPage, kIdFrontCoverBlank, kIdFrontCoverPrinted, pState->lpFrontCover); break;
    case Shows::BackCheck: Tick(hPage, kIdBackCoverCheck, pState->Back_Check); break;
    case Shows::BackKind: ShowCoverKind(hPage, kIdBackCoverBlank, kIdBackCoverPrinted, pState->lpBackCover); break;
    case Shows::FrontTray: FillSettingCombo(hPage, pState, kIdFrontCoverTray); break;
    case Shows::BackTray: FillSettingCombo(hPage, pState, kIdBackCoverTray); break;
    case Shows::InsertCheck: Tick(hPage, kIdInsertSheetCheck, pState->InterSheet_Check); break;
    case Shows::NamedList: FillSettingCombo(hPage, pState, kIdNamedInsertList); break;
    case Shows::PaperType: FillSettingCombo(hPage, pState, kIdCoverPaperType); break;
    case Shows::InserterFront:
        Tick(hPage, kIdInserterFrontCheck, pState->FrontCoverSheet_Check);
        FillSettingCombo(hPage, pState, kIdInserterFrontTray);
        break;
    case Shows::InserterBack:
        Tick(hPage, kIdInserterBackCheck, pState->BackCoverSheet_Check);
        FillSettingCombo(hPage, pState, kIdInserterBackTray);
        break;
    case Shows::View: ShowView(hPage, pState); break;
    case Shows::CoverInsert: Tick(hPage, kIdCoverInsertCheck, pState->InsertCoverSheet_Check); break;
    }
}

LRESULT CALLBACK ListProc(HWND hList, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return InsertListSubclassProc(hList, uMsg, wParam, lParam);
}

// What the page adds to the pattern's init: the check boxes from their applied values, the list view with its
// columns, icons and rows, and every control shown.
void InitCoverPage(HWND hPage, PAGE_RECORD* pBase)
{
    auto* pRecord = reinterpret_cast<COVER_PAGE_RECORD*>(pBase);
    UI_STATE* pState = pBase->pState;
    pRecord->hPage = hPage;
    pState->CoverChangeMask = kCoverFullMask;
    const auto applied = [&](WORD wCheck, const VALUE_RECORD& value) {
        CheckDlgButton(hPage, wCheck, value.wCommitted == 1 ? BST_CHECKED : BST_UNCHECKED);
    };
    applied(kIdFrontCoverCheck, pState->Front_Check);
    applied(kIdBackCoverCheck, pState->Back_Check);
    applied(kIdInsertSheetCheck, pState->InterSheet_Check);
    applied(kIdCoverInsertCheck, pState->InsertCoverSheet_Check);
    BindItemValues(pState);
    pState->CurrentDialogId = kCoversPage;
    UpdateControlRules(hPage, pState);
    EnablePageControls(hPage, pState);
    RefreshCoverPage(hPage, pState);
    if (const HWND hList = GetDlgItem(hPage, kIdInsertSheetList); hList != nullptr)
        pRecord->pfnListProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(hList, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ListProc)));
    pRecord->List = {};
    pRecord->List.LastSelectedRow = -1;
    pRecord->hImages = InitInsertListColumns(hPage, pState);
    FillInsertList(hPage, pState);
}

void DestroyCoverPage(HWND hPage)
{
    COVER_PAGE_RECORD* pRecord = CoverRecord(hPage);
    if (pRecord == nullptr)
        return;
    if (const HWND hList = GetDlgItem(hPage, kIdInsertSheetList); hList != nullptr) {
        if (pRecord->pfnListProc != nullptr)
            SetWindowLongPtrW(hList, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(pRecord->pfnListProc));
        SendMessageW(hList, LVM_SETIMAGELIST, LVSIL_SMALL, 0);
    }
    pRecord->pfnListProc = nullptr;
    if (pRecord->hImages != nullptr)
        ImageList_Destroy(pRecord->hImages);
    pRecord->hImages = nullptr;
}

DWORD* CoverMask(UI_STATE* pState)
{
    return &pState->CoverChangeMask;
}

void RefreshFromPattern(HWND hPage, PAGE_RECORD* pRecord)
{
    RefreshCoverPage(hPage, pRecord->pState);
}

// Every activation shows the list anew: another page may have changed what its rows show.
void RefillList(HWND hPage, PAGE_RECORD* pRecord)
{
    FillInsertList(hPage, pRecord->pState);
}

// Leaving the page keeps the list's edits in its named list; the page may always be left.
BOOL SaveListOnLeaving(HWND hPage, PAGE_RECORD* pRecord)
{
    SaveNamedInsertList(hPage, pRecord->pState);
    return TRUE;
}

// The library takes the settings as they stand: the list's edits go into its named list first.
BOOL SaveListForLibrary(HWND hPage, PAGE_RECORD* pRecord)
{
    SaveNamedInsertList(hPage, pRecord->pState);
    return TRUE;
}

void ApplyFromPattern(HWND hPage, UI_STATE* pState)
{
    ApplyCoverPage(pState, hPage);
}

// The bypass tray's paper type; transparencies open the interleaf dialog first, whose Cancel drops the change.
void OnPaperTypeChosen(HWND hPage, UI_STATE* pState)
{
    ITEM_LIST* pType = pState->lpCoverMediaType;
    if (pType == nullptr)
        return;
    const WORD oldType = pType->wCurrent;
    const WORD oldTray = ListValue(pState->lpOIPaperTray);
    const WORD index = GetComboOptionIndex(GetDlgItem(hPage, kIdCoverPaperType), pType);
    if (index == kNoOption)
        return;
    pType->wCurrent = NamedEntries(pType)[index].wValue;
    if (pType->wCurrent == kTransparencyPaperType) {
        const BOOL trayRule = IsControlEnabled(kIdInterleaveTray);
        SetControlRuleEnabled(kIdInterleaveTray, 1);
        SelectFirstAvailableItem(hPage, pState, kIdInterleaveTray);
        pState->CurrentDialogId = kInterleafDialog;
        SaveItemValues(pState);
        const COVER_PAGE_RECORD* pRecord = CoverRecord(hPage);
        const INT_PTR result = DialogBoxParamW(pRecord != nullptr ? pRecord->Base.hModule : nullptr,
                                               MAKEINTRESOURCEW(kInterleafDialog), hPage, OhpInterleafDlgProc,
                                               reinterpret_cast<LPARAM>(pState));
        if (result != IDCANCEL)
            CollectChangedPageItems(pState, kInterleafDialog);
        pState->CurrentDialogId = kCoversPage;
        SetControlRuleEnabled(kIdInterleaveTray, trayRule);
        if (result == IDCANCEL) {
            pType->wCurrent = oldType;
            if (pState->lpOIPaperTray != nullptr)
                pState->lpOIPaperTray->wCurrent = oldTray;
            SendDlgItemMessageW(hPage, kIdCoverPaperType, CB_SETCURSEL,
                                static_cast<WPARAM>(GetVisibleOptionIndex(pType, oldType)), 0);
            RefreshPreview(hPage, pState);
            return;
        }
    }
    ResolveControlChange(hPage, pState, kIdCoverPaperType);
    NotifySheetChanged(hPage);
}

// Cover insertion needs pages to insert before; with none, it goes off again.
bool CheckCoverInsertPages(HWND hPage, UI_STATE* pState)
{
    if (GetPageSlotCount(&pState->pagenumStr, kInsertPageSlot) != 0)
        return true;
    ShowCoverInsertNotice(hPage, pState);
    return false;
}

// The cover insertion dialog, after which cover insertion needs pages to insert before.
bool OpenCoverInsertDialog(HWND hPage, UI_STATE* pState)
{
    OpenSubDialog(hPage, pState, kCoverInsertDialog, CoverInsertDlgProc, FALSE, FALSE);
    return CheckCoverInsertPages(hPage, pState);
}

void OnCoverInsertCheck(HWND hPage, UI_STATE* pState)
{
    const WORD before = pState->InsertCoverSheet_Check.wCurrent;
    ResolveControlChange(hPage, pState, kIdCoverInsertCheck);
    if (before == 0 && pState->InsertCoverSheet_Check.wCurrent == 1 && !OpenCoverInsertDialog(hPage, pState))
        return;
    InvalidateFinishingPreview(hPage, kIdFinishingPreview, pState);
    NotifySheetChanged(hPage);
}

void OnCoverInsertDetails(HWND hPage, UI_STATE* pState)
{
    ResolveControlChange(hPage, pState, kIdCoverInsertDetails);
    if (pState->InsertCoverSheet_Check.wCurrent == 1)
        OpenCoverInsertDialog(hPage, pState);
    InvalidateFinishingPreview(hPage, kIdFinishingPreview, pState);
    NotifySheetChanged(hPage);
}

// The list's name and per-page sides; what OK changed shows on the page, and the list is kept in its named list.
void OnInsertDefaults(HWND hPage, UI_STATE* pState)
{
    if (OpenSubDialog(hPage, pState, kInsertDefaultsDialog, InsertDefaultsDlgProc, TRUE, TRUE) != IDOK)
        return;
    RefreshCoverPage(hPage, pState);
    UpdateControlRules(hPage, pState);
    EnablePageControls(hPage, pState);
    FillInsertList(hPage, pState);
    RefreshPreview(hPage, pState);
    SaveNamedInsertList(hPage, pState);
    NotifySheetChanged(hPage);
}

void OnDefaults(HWND hPage, UI_STATE* pState)
{
    SetFocus(hPage);
    ResolveControlChange(hPage, pState, kIdCoverDefaults);
    SetFocus(GetDlgItem(hPage, kIdCoverDefaults));
    ResetCoverInsertPages(pState);
    NotifySheetChanged(hPage);
}

BOOL OnCoverCommand(HWND hPage, PAGE_RECORD* pRecord, WORD wId, WORD wCode)
{
    UI_STATE* pState = pRecord->pState;
    switch (wId) {
    case kIdCoverPaperType:
        if (wCode == CBN_SELCHANGE)
            OnPaperTypeChosen(hPage, pState);
        return TRUE;
    case kIdCoverDefaults:
        OnDefaults(hPage, pState);
        return TRUE;
    case kIdCoverInsertCheck:
        OnCoverInsertCheck(hPage, pState);
        return TRUE;
    case kIdCoverInsertDetails:
        OnCoverInsertDetails(hPage, pState);
        return TRUE;
    case kIdIndexPaperButton:
        OpenIndexPaperDialog(hPage, pState);
        return TRUE;
    case kIdInsertDefaultsButton:
        OnInsertDefaults(hPage, pState);
        return TRUE;
    case kIdInsertAdd:
        EditInsertSheet(hPage, pState, kInsertSheetAdd);
        return TRUE;
    case kIdInsertEdit:
        EditInsertSheet(hPage, pState, kInsertSheetEdit);
        return TRUE;
    case kIdInsertDelete:
        DeleteInsertSheets(hPage, pState);
        return TRUE;
    case kIdInsertUp:
        MoveInsertSheet(hPage, pState, kMoveUp);
        return TRUE;
    case kIdInsertDown:
        MoveInsertSheet(hPage, pState, kMoveDown);
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL DrawCoverItem(HWND hPage, PAGE_RECORD* pRecord, const DRAWITEMSTRUCT* pItem)
{
    UpdateControlRules(hPage, pRecord->pState);
    if (pItem->CtlID != kIdInsertSheetList)
        return FALSE;
    DrawInsertListItem(pRecord->pState, pItem);
    return TRUE;
}

const PAGE_DESCRIPTION kCoverPageDescription = {
    .wPageId = kCoversPage,
    .dwHelpContext = 2003,
    .wLibraryButton = kIdCoverLibrary,
    .wPendingButton = kIdCoverPending,
    .cbRecord = sizeof(COVER_PAGE_RECORD),
    .dwActivationMask = kCoverFullMask,
    .dwKeptMask = 0,
    .purgeOnApply = true,
    .pEdits = nullptr,
    .cEdits = 0,
    .pfnChangeMask = CoverMask,
    .pfnInit = InitCoverPage,
    .pfnRefresh = RefreshFromPattern,
    .pfnCorrectValues = nullptr,
    .pfnCheckRange = SaveListOnLeaving,
    .pfnApplyValues = ApplyFromPattern,
    .pfnEnableRules = RefillList,
    .pfnCommand = OnCoverCommand,
    .pfnDrawItem = DrawCoverItem,
    .pfnMayOpenLibrary = SaveListForLibrary,
};

} // namespace

INT_PTR CALLBACK CoverPageDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_INITDIALOG: {
        const INT_PTR result = RunPageProcedure(kCoverPageDescription, hDlg, uMsg, wParam, lParam);
        // A read-only sheet still shows the cover insertion's details.
        if (const COVER_PAGE_RECORD* pRecord = CoverRecord(hDlg); pRecord != nullptr && pRecord->Base.pState->MayEdit == 0)
            EnableWindow(GetDlgItem(hDlg, kIdCoverInsertDetails), TRUE);
        return result;
    }
    case WM_NOTIFY: {
        const auto* pHeader = reinterpret_cast<const NMHDR*>(lParam);
        COVER_PAGE_RECORD* pRecord = CoverRecord(hDlg);
        if (pHeader != nullptr && pHeader->idFrom == kIdInsertSheetList && pRecord != nullptr) {
            pRecord->Base.pState->CurrentDialogId = kCoversPage;
            return OnInsertListNotify(hDlg, pRecord->Base.pState, pHeader);
        }
        break;
    }
    case WM_DESTROY:
        DestroyCoverPage(hDlg);
        break;
    default:
        break;
    }
    return RunPageProcedure(kCoverPageDescription, hDlg, uMsg, wParam, lParam);
}

DWORD GetCoverChangeBits(WORD wControl)
{
    return UpdateBitOfControl(kControlBits, wControl);
}

void RefreshCoverPage(HWND hPage, UI_STATE* pState)
{
    if (CoverRecord(hPage) == nullptr || pState == nullptr)
        return;
    for (const REFRESH_ROW& row : kRefreshRows) {
        if ((pState->CoverChangeMask & row.dwBit) == 0)
            continue;
        pState->CoverChangeMask &= ~row.dwBit;
        Show(hPage, pState, row.what);
    }
    pState->CoverChangeMask &= ~kActivationOnlyBit;
}

void CoverPageOnItemChanged(HWND hPage, WORD wControl, DWORD)
{
    COVER_PAGE_RECORD* pRecord = CoverRecord(hPage);
    const DWORD bits = GetCoverChangeBits(wControl);
    if (pRecord == nullptr || bits == 0)
        return;
    UI_STATE* pState = pRecord->Base.pState;
    pState->CoverChangeMask = bits;
    RefreshCoverPage(hPage, pState);
    if (wControl == kIdCoverInsertCheck) {
        // Cover insertion changes what the preview's view shows.
        pState->CoverChangeMask = kViewBit;
        RefreshCoverPage(hPage, pState);
    }
}

void ApplyCoverPage(UI_STATE* pState, HWND hPage)
{
    for (VALUE_RECORD* pValue : {&pState->Front_Check, &pState->Back_Check, &pState->feature1000,
                                 &pState->FrontCoverSheet_Check, &pState->BackCoverSheet_Check,
                                 &pState->InsertCoverSheet_Check, &pState->InterSheet_Check})
        CommitValue(*pValue);
    for (ITEM_LIST* pList : {pState->lpFrontCover, pState->lpBackCover, pState->lpCoverSource,
                             pState->lpCoverMediaType, pState->lpMediaSource, pState->lpMediaType,
                             pState->feature1001, pState->lpFrontCoverTray, pState->lpBackCoverTray,
                             pState->lpFrontPITray, pState->lpBackPITray, pState->lpInsertPITray,
                             pState->lpInterSheetList, pState->lpPreviewMode})
        CommitList(pList);
    SaveNamedInsertList(hPage, pState);
}

void ShowCoverInsertNotice(HWND hPage, UI_STATE* pState)
{
    MessageBoxW(hPage, GetResString(kIdsCoverInsertNoPages), GetResString(kIdsCoverInsertCaption),
                MB_OK | MB_ICONINFORMATION);
    pState->InsertCoverSheet_Check.wCurrent = 0;
    if (GetItemPage(kIdCoverInsertCheck) == pState->CurrentDialogId)
        CoverPageOnItemChanged(hPage, kIdCoverInsertCheck, 0);
    // What cover insertion enabled (the dialog's tray) and drew (its icon) goes with it.
    UpdateControlRules(hPage, pState);
    EnablePageControls(hPage, pState);
    RefreshPreview(hPage, pState);
}

void ResetCoverInsertPages(UI_STATE* pState)
{
    if (pState == nullptr)
        return;
    if (pState->lpInsertPITray != nullptr)
        pState->lpInsertPITray->wCurrent = pState->lpInsertPITray->wDefault;
    SetPageSlot(&pState->pagenumStr, 0, kInsertPageSlot, nullptr);
}

WNDPROC GetSavedInsertListProc(HWND hPage)
{
    const COVER_PAGE_RECORD* pRecord = CoverRecord(hPage);
    return pRecord != nullptr ? pRecord->pfnListProc : nullptr;
}

HMODULE GetCoverPageModule(HWND hPage)
{
    const COVER_PAGE_RECORD* pRecord = CoverRecord(hPage);
    return pRecord != nullptr ? pRecord->Base.hModule : nullptr;
}

INSERT_LIST_STATE* GetInsertListState(HWND hPage)
{
    COVER_PAGE_RECORD* pRecord = CoverRecord(hPage);
    return pRecord != nullptr ? &pRecord->List : nullptr;
}
