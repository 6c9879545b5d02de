// finishing_page.cpp - the finishing page: its change bits and refresh, picture lists, state icons, openers,
// leave checks and apply, on the page pattern.
#include "ui/pages/finishing/finishing_page.h"

#include "settings/strings/res_library.h"
#include "settings/strings/res_strings.h"
#include "ui/pages/common/binding_margin.h"
#include "ui/pages/common/binding_margin_dialog.h"
#include "ui/pages/common/image_store_dialogs.h"
#include "ui/pages/common/page_pattern.h"
#include "ui/pages/common/picture_lists.h"
#include "ui/pages/common/picture_toolkit.h"
#include "ui/pages/common/preview_pictures.h"
#include "ui/pages/finishing/chapter_pages.h"
#include "ui/pages/finishing/finishing_bitmaps.h"

#include <iterator>

namespace {

// Every bitmap the page's lists draw, as runs of ids; loaded when the page opens.
constexpr BITMAP_RUN kListBitmapRuns[] = { kNupBitmaps, kOrderBitmaps, kOneSheetBitmaps };
constexpr UINT kListBitmapCount = CountBitmaps(kListBitmapRuns);
static_assert(kListBitmapCount == 12 + 14 + 4);

// The pictures of the state icons: an on and an off picture for four of them, three for the chapter icon.
constexpr UINT kIconPictureCount = 11;

#pragma pack(push, 1)
struct FINISHING_PAGE_RECORD {      // 214 bytes
    PAGE_RECORD Base;               // 0   Edits: the chapter edit's procedure
    HBITMAP     hbmLists[kListBitmapCount];      // 48  the picture lists' bitmaps, by BITMAP_RUN order
    HGLOBAL     hIconPictures[kIconPictureCount]; // 168 picture records, by kIconPictures order
    WORD        OpeningBindMargin;  // 212 lpBindMargin as the page opened
};
#pragma pack(pop)
static_assert(sizeof(FINISHING_PAGE_RECORD) == 214);
static_assert(offsetof(FINISHING_PAGE_RECORD, hbmLists) == 48);
static_assert(offsetof(FINISHING_PAGE_RECORD, hIconPictures) == 168);

// The N-up group's bit, and the bits of its combos, which come only with the group's bit.
constexpr DWORD kNupGroupBit = 0x2;
constexpr DWORD kNupComboBit = 0x4;
constexpr DWORD kOrderComboBit = 0x8;
constexpr DWORD kBorderComboBit = 0x10;

// The change bits of each control.
constexpr UPDATE_ROW kControlBits[] = {
    { kIdFinishingCheck,           0x000001 },
    { kIdFinishingNupCheck,        kNupGroupBit },
    { kIdFinishingNupCombo,        kNupGroupBit | kNupComboBit },
    { kIdFinishingOrderCombo,      kNupGroupBit | kOrderComboBit },
    { kIdFinishingBorderCombo,     kNupGroupBit | kBorderComboBit },
    { kIdOneSheetCheck,            0x000020 },
    { kIdOneSheetMode,             0x000020 },
    { kIdFinishingDuplexCheck,     0x000040 },
    { kIdFinishingDuplexCombo,     0x000040 },
    { kIdBookletCheck,             0x000080 },
    { kIdBookletCombo,             0x000080 },
    { kIdChapterCheck,             0x000100 },
    { kIdChapterPages,             0x000100 },
    { kIdFoldCheck,                0x000200 },
    { kIdFoldKind,                 0x000200 },
    { kIdFinishingStapleCheck,     0x000400 },
    { kIdFinishingStaplePosition,  0x000400 },
    { kIdFinishingPunchCheck,      0x000800 },
    { kIdFinishingPunchPosition,   0x000800 },
    { kIdWaitCheck,                0x002000 },
    { kIdWaitForProof,             0x002000 },
    { kIdWaitForRelease,           0x002000 },
    { kIdImageShiftCheck,          0x008000 },
    { kIdTandemCheck,              0x040000 },
    { kIdImageSaveCheck,           0x080000 },
    { kIdImageStoreKind,           0x080000 },
    { kIdImageStoreDetails,        0x080000 },
    { kIdFinishingBindMarginCheck, 0x100000 },
    { kIdFinishingBindMargin,      0x100000 },
    { kIdPreviewPaperView,         0x200000 },
    { kIdPreviewMachineView,       0x200000 },
};

void SetListValue(ITEM_LIST* pList, WORD wValue)
{
    if (pList != nullptr)
        pList->wCurrent = wValue;
}

void Tick(HWND hPage, WORD wCheck)
{
    CheckDlgButton(hPage, wCheck, GetItemValue(wCheck) == 1 ? BST_CHECKED : BST_UNCHECKED);
}

// The page's picture lists: which of the shared kinds each control is.
struct PICTURE_LIST_ROW {
    WORD        wCombo;
    PictureList list;
};
constexpr PICTURE_LIST_ROW kPictureLists[] = {
    { kIdFinishingNupCombo,    PictureList::Nup       },
    { kIdFinishingOrderCombo,  PictureList::PageOrder },
    { kIdFinishingBorderCombo, PictureList::Border    },
    { kIdOneSheetMode,         PictureList::OneSheet  },
};

const PICTURE_LIST_ROW* FindPictureList(WORD wCombo)
{
    for (const PICTURE_LIST_ROW& row : kPictureLists)
        if (row.wCombo == wCombo)
            return &row;
    return nullptr;
}

// A picture list: filled as every list, its items 25 pixels high, each listed option's value its item data.
void FillPictureList(HWND hPage, UI_STATE* pState, WORD wCombo)
{
    COMBO_FILL_RULES rules = {};
    rules.cyItem = kPictureItemHeight;
    FillSettingComboWithRules(hPage, pState, wCombo, rules);
}

LIST_BITMAPS ListBitmaps(FINISHING_PAGE_RECORD* pRecord)
{
    return {kListBitmapRuns, static_cast<UINT>(std::size(kListBitmapRuns)), pRecord->hbmLists};
}

FINISHING_PAGE_RECORD* FinishingRecord(HWND hPage)
{
    // The dispatcher hands over whatever window is open: only a window this page's procedure runs holds
    // this page's record.
    if (hPage == nullptr ||
        GetWindowLongPtrW(hPage, DWLP_DLGPROC) != reinterpret_cast<LONG_PTR>(FinishingPageDlgProc))
        return nullptr;
    return reinterpret_cast<FINISHING_PAGE_RECORD*>(GetPageRecord(hPage));
}

// The state icons, and which of the page's picture records shows each picture.
struct ICON_PICTURE_ROW {
    WORD wControl;
    UINT maskId;
    UINT imageId;
};
constexpr ICON_PICTURE_ROW kIconPictures[kIconPictureCount] = {
    { kIdWaitIcon,       kWaitIconMask,       kWaitIconOn         },
    { kIdWaitIcon,       kWaitIconMask,       kWaitIconOff        },
    { kIdImageSaveIcon,  kImageSaveIconMask,  kImageSaveIconOn    },
    { kIdImageSaveIcon,  kImageSaveIconMask,  kImageSaveIconOff   },
    { kIdImageShiftIcon, kImageShiftIconMask, kImageShiftIconOn   },
    { kIdImageShiftIcon, kImageShiftIconMask, kImageShiftIconOff  },
    { kIdChapterIcon,    kSheetsIconMask,     kSheetsIconOneSided },
    { kIdChapterIcon,    kSheetsIconMask,     kSheetsIconTwoSided },
    { kIdChapterIcon,    kChaptersIconMask,   kSheetsIconChapters },
    { kIdTandemIcon,     kTandemIconMask,     kTandemIconOn       },
    { kIdTandemIcon,     kTandemIconMask,     kTandemIconOff      },
};

void PaintStateIcons(HWND hPage, const FINISHING_PAGE_RECORD* pRecord)
{
    // The chapter icon's three pictures differ in outline: its area is cleared before one is laid on it.
    if (const HWND hArea = GetDlgItem(hPage, kIdChapterIcon); hArea != nullptr) {
        RECT rc = {};
        GetWindowRect(hArea, &rc);
        MapWindowPoints(nullptr, hPage, reinterpret_cast<POINT*>(&rc), 2);
        if (const HDC hdc = GetDC(hPage); hdc != nullptr) {
            FillRect(hdc, &rc, GetSysColorBrush(COLOR_BTNFACE));
            ReleaseDC(hPage, hdc);
        }
    }
    STATE_ICON_PICTURE icons[kStateIconCount] = {};
    PlanStateIcons(pRecord->Base.pState, icons);
    for (const STATE_ICON_PICTURE& icon : icons)
        for (UINT i = 0; i < kIconPictureCount; ++i)
            if (kIconPictures[i].wControl == icon.wControl && kIconPictures[i].imageId == icon.imageId)
                PaintBitmapPicture(pRecord->hIconPictures[i], nullptr);
}

// Has the icons painted with the page's next paint.
void InvalidateStateIcons(HWND hPage)
{
    for (const WORD control : {kIdWaitIcon, kIdImageSaveIcon, kIdImageShiftIcon, kIdChapterIcon, kIdTandemIcon})
        InvalidateControlArea(hPage, control);
}

// Page 300 decides the layout switches from its own N-up: on only with bookbinding and N-up both on.
void DeriveLayout(UI_STATE* pState, bool nupOn)
{
    const WORD value = nupOn ? 1 : 0;
    pState->Layout_Check.wCurrent = value;
    SetListValue(pState->lpLayout_Select, value);
}

void RefreshNupGroup(HWND hPage, UI_STATE* pState)
{
    Tick(hPage, kIdFinishingNupCheck);
    DeriveLayout(pState, pState->POD_Nup_Check.wCurrent == 1);
    if ((pState->FinishingChangeMask & kNupComboBit) != 0) {
        pState->FinishingChangeMask &= ~kNupComboBit;
        FillPictureList(hPage, pState, kIdFinishingNupCombo);
    }
    if ((pState->FinishingChangeMask & kOrderComboBit) != 0) {
        pState->FinishingChangeMask &= ~kOrderComboBit;
        FillPictureList(hPage, pState, kIdFinishingOrderCombo);
    }
    if ((pState->FinishingChangeMask & kBorderComboBit) != 0) {
        pState->FinishingChangeMask &= ~kBorderComboBit;
        FillPictureList(hPage, pState, kIdFinishingBorderCombo);
        SetListValue(pState->lpBorder, ListCurrentValue(pState->lpBorder2));
    }
}

void RefreshWaitMode(HWND hPage, UI_STATE* pState)
{
    const WORD mode = ListCurrentValue(pState->lpWaitMode);
    CheckDlgButton(hPage, kIdWaitForProof, mode == 1 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(hPage, kIdWaitForRelease, mode == 2 ? BST_CHECKED : BST_UNCHECKED);
}

void RefreshChapterPages(HWND hPage, UI_STATE* pState)
{
    ShowChapterPages(hPage, pState);
}

void RefreshBookbinding(HWND hPage, UI_STATE* pState)
{
    DeriveLayout(pState, pState->POD_Check.wCurrent == 1 && pState->POD_Nup_Check.wCurrent == 1);
    Tick(hPage, kIdFinishingCheck);
}

void RefreshView(HWND hPage, UI_STATE* pState)
{
    const WORD view = ListCurrentValue(pState->lpPreviewMode);
    CheckDlgButton(hPage, kIdPreviewPaperView, view == 1 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(hPage, kIdPreviewMachineView, view == 2 ? BST_CHECKED : BST_UNCHECKED);
}

// One bit of the refresh: the check box it ticks, the list it fills, what else it does and whether the state
// icons follow; in the order the refresh serves them. The layout switches that the N-up group derives are
// decided anew by bookbinding's bit, which therefore comes last but for the view.
struct REFRESH_ROW {
    DWORD dwBit;
    WORD  wCheck;
    WORD  wCombo;
    void (*pfnMore)(HWND hPage, UI_STATE* pState);
    bool  icons;
};
constexpr REFRESH_ROW kRefreshRows[] = {
    { kNupGroupBit, 0,                       0,                          RefreshNupGroup,     false },
    { 0x000020, kIdOneSheetCheck,            kIdOneSheetMode,            nullptr,             false },
    { 0x000040, kIdFinishingDuplexCheck,     kIdFinishingDuplexCombo,    nullptr,             true  },
    { 0x000080, kIdBookletCheck,             kIdBookletCombo,            nullptr,             true  },
    { 0x000400, kIdFinishingStapleCheck,     kIdFinishingStaplePosition, nullptr,             false },
    { 0x000200, kIdFoldCheck,                kIdFoldKind,                nullptr,             false },
    { 0x000800, kIdFinishingPunchCheck,      kIdFinishingPunchPosition,  nullptr,             false },
    { 0x002000, kIdWaitCheck,                0,                          RefreshWaitMode,     true  },
    { 0x004000, kIdImageSaveCheck,           0,                          nullptr,             true  },
    { 0x008000, kIdImageShiftCheck,          0,                          nullptr,             true  },
    { 0x000100, kIdChapterCheck,             0,                          RefreshChapterPages, true  },
    { 0x040000, kIdTandemCheck,              0,                          nullptr,             false },
    { 0x100000, kIdFinishingBindMarginCheck, kIdFinishingBindMargin,     nullptr,             false },
    { 0x080000, kIdImageSaveCheck,           kIdImageStoreKind,          nullptr,             true  },
    { 0x000001, 0,                           0,                          RefreshBookbinding,  false },
    { 0x200000, 0,                           0,                          RefreshView,         false },
};

constexpr DWORD RefreshedBits()
{
    DWORD bits = kNupComboBit | kOrderComboBit | kBorderComboBit;
    for (const REFRESH_ROW& row : kRefreshRows)
        bits |= row.dwBit;
    return bits;
}
static_assert(RefreshedBits() == kFinishingFullMask, "the refresh serves every bit of the full mask");

// The lists whose options the page shows, filled when their bit comes.
void FillList(HWND hPage, UI_STATE* pState, WORD wCombo)
{
    if (FindPictureList(wCombo) != nullptr)
        FillPictureList(hPage, pState, wCombo);
    else
        FillSettingCombo(hPage, pState, wCombo);
}

// What the page adds to the pattern's init: its pictures, the full mask shown, the chapter edit.
void InitFinishingPage(HWND hPage, PAGE_RECORD* pBase)
{
    auto* pRecord = reinterpret_cast<FINISHING_PAGE_RECORD*>(pBase);
    UI_STATE* pState = pBase->pState;
    const HMODULE hRes = GetResModuleHandle();
    LoadListBitmaps(ListBitmaps(pRecord));
    for (UINT i = 0; i < kIconPictureCount; ++i)
        pRecord->hIconPictures[i] = CreateBitmapPicture(hRes, hPage, GetDlgItem(hPage, kIconPictures[i].wControl),
                                                        kIconPictures[i].imageId, kIconPictures[i].maskId, 0, 0, 0,
                                                        0);
    pRecord->OpeningBindMargin = ListCurrentValue(pState->lpBindMargin);
    pState->FinishingChangeMask = kFinishingFullMask;
    BindItemValues(pState);
    pState->CurrentDialogId = kFinishingPage;
    UpdateControlRules(hPage, pState);
    EnablePageControls(hPage, pState);
    RefreshFinishingPage(hPage);
    ShowChapterPages(hPage, pState);
    SubclassChapterPagesEdit(hPage);
}

void DestroyFinishingPage(HWND hPage)
{
    FINISHING_PAGE_RECORD* pRecord = FinishingRecord(hPage);
    if (pRecord == nullptr)
        return;
    FreeListBitmaps(ListBitmaps(pRecord));
    for (HGLOBAL& hPicture : pRecord->hIconPictures) {
        FreeBitmapPicture(hPicture);
        hPicture = nullptr;
    }
}

DWORD* FinishingMask(UI_STATE* pState)
{
    return &pState->FinishingChangeMask;
}

void RefreshFromPattern(HWND hPage, PAGE_RECORD*)
{
    RefreshFinishingPage(hPage);
}

// Leaving the page: the chapter pages must read well and be given while chapters are on; image save needs the
// identity its store keeps the job under.
BOOL CheckLeaving(HWND hPage, PAGE_RECORD* pRecord)
{
    UI_STATE* pState = pRecord->pState;
    if (!ValidateChapterPages(hPage) || !CheckChapterPagesGiven(hPage, pState))
        return FALSE;
    if (pState->POD_Check.wCurrent != 1 || pState->JobComb_Check.wCurrent != 1)
        return TRUE;
    switch (ListCurrentValue(pState->lpJobCombType)) {
    case kImageStoreSpooler:
        return CheckImageSaveUserId(hPage, pState);
    case kImageStoreHardDisk:
        return CheckImageSaveJobId(hPage, pState);
    default:
        return TRUE;
    }
}

void CommitValue(VALUE_RECORD& record)
{
    record.wCommitted = record.wCurrent;
}

// Apply: every value the page shows or derives takes its working value as applied.
void ApplyFinishingValues(HWND, UI_STATE* pState)
{
    for (const WORD control : {kIdFinishingCheck, kIdFinishingNupCheck, kIdOneSheetCheck, kIdFinishingDuplexCheck,
                               kIdBookletCheck, kIdChapterCheck, kIdFoldCheck, kIdFinishingStapleCheck,
                               kIdFinishingPunchCheck, kIdWaitCheck, kIdImageSaveCheck, kIdImageShiftCheck,
                               kIdTandemCheck, kIdFinishingBindMarginCheck, kIdFinishingNupCombo,
                               kIdFinishingOrderCombo, kIdFinishingBorderCombo, kIdOneSheetMode,
                               kIdFinishingDuplexCombo, kIdBookletCombo, kIdFoldKind, kIdFinishingStaplePosition,
                               kIdFinishingPunchPosition, kIdWaitForProof, kIdFinishingBindMargin,
                               kIdImageStoreKind})
        SetItemCommittedValue(control, GetItemValue(control));
    CommitValue(pState->Layout_Check);
    CommitList(pState->lpLayout_Select);
    SetListValue(pState->lpBorder, ListCurrentValue(pState->lpBorder2));
    CommitList(pState->lpBorder);
    CommitValue(pState->UnDisplayPassword_Check);
    CommitValue(pState->fMargin);
    CommitValue(pState->bMargin);
    for (ITEM_LIST* pList : {pState->lpImgShiftMode, pState->lpImgShiftDirectLRF, pState->lpImgShiftDirectUDF,
                             pState->lpImgShiftDirectLRB, pState->lpImgShiftDirectUDB, pState->lpPreviewMode,
                             pState->lpJobMode, pState->lpJobModeSpl})
        CommitList(pList);
    CommitValue(pState->ImgShiftValueLRF);
    CommitValue(pState->ImgShiftValueUDF);
    CommitValue(pState->ImgShiftPageIntervalF);
    CommitValue(pState->ImgShiftValueLRB);
    CommitValue(pState->ImgShiftValueUDB);
    CommitValue(pState->ImgShiftPageIntervalB);
}

// After the binding-margin dialog's OK: the positions named anew with the margins it set.
void RefillBindMargin(HWND hPage)
{
    if (FINISHING_PAGE_RECORD* pRecord = FinishingRecord(hPage); pRecord != nullptr)
        FillSettingCombo(hPage, pRecord->Base.pState, kIdFinishingBindMargin);
}

// The details of image save: the dialog of the store chosen, and only while image save is on.
void OnImageStoreDetails(HWND hPage, UI_STATE* pState)
{
    ResolveControlChange(hPage, pState, kIdImageStoreDetails);
    if (pState->JobComb_Check.wCurrent == 1) {
        const WORD kind = ListCurrentValue(pState->lpJobCombType);
        if (kind == kImageStoreSpooler)
            OpenSubDialog(hPage, pState, kSpoolerStoreDialog, SpoolImageStoreDlgProc, FALSE, FALSE);
        else if (kind == kImageStoreHardDisk)
            OpenSubDialog(hPage, pState, kHardDiskStoreDialog, JobPasswordDlgProc, FALSE, FALSE);
    }
    InvalidateFinishingPreview(hPage, kIdFinishingPreview, pState);
    UpdateWindow(hPage);
    NotifySheetChanged(hPage);
}

// Defaults: every setting of the page back to its default, and no chapter pages.
void OnDefaults(HWND hPage, UI_STATE* pState)
{
    ResolvePageDefaults(hPage, pState, kIdFinishingDefaults);
    ClearChapterPages(hPage);
    NotifySheetChanged(hPage);
}

BOOL OnFinishingCommand(HWND hPage, PAGE_RECORD* pRecord, WORD wId, WORD wCode)
{
    UI_STATE* pState = pRecord->pState;
    switch (wId) {
    case kIdChapterPages:
        // What is typed is stored when the edit or the page is left; the sheet hears of it at once.
        if (wCode == EN_CHANGE && ChapterPagesChanged(hPage, pState))
            NotifySheetChanged(hPage);
        return TRUE;
    case kIdFinishingBindMargin:
        // Its custom option opens the binding-margin dialog, whose Cancel leaves the list and the combo as they
        // were and tells the sheet nothing.
        if (wCode == CBN_SELCHANGE)
            RunComboSubDialog(hPage, pState, wId, kMarginDialogOption, kBindingMarginDialog, BindingMarginDlgProc,
                              /*fHasItems=*/TRUE, RefillBindMargin);
        return TRUE;
    case kIdImageStoreDetails:
        OnImageStoreDetails(hPage, pState);
        return TRUE;
    case kIdFinishingDefaults:
        OnDefaults(hPage, pState);
        return TRUE;
    default:
        return FALSE;
    }
}

// The library takes the settings as they stand: the chapter pages typed must be good first.
BOOL MayOpenLibrary(HWND hPage, PAGE_RECORD*)
{
    return ValidateChapterPages(hPage);
}

BOOL DrawFinishingItem(HWND hPage, PAGE_RECORD*, const DRAWITEMSTRUCT* pItem)
{
    FINISHING_PAGE_RECORD* pRecord = FinishingRecord(hPage);
    const PICTURE_LIST_ROW* pRow = FindPictureList(static_cast<WORD>(pItem->CtlID));
    if (pRecord == nullptr || pItem->CtlType != ODT_COMBOBOX || pRow == nullptr)
        return FALSE;
    DrawPictureListItem(pItem, pRow->list, pRecord->Base.pState, ListBitmaps(pRecord));
    return TRUE;
}

const PAGE_DESCRIPTION kFinishingPageDescription = {
    .wPageId = kFinishingPage,
    .dwHelpContext = 2004,
    .wLibraryButton = kIdFinishingLibrary,
    .wPendingButton = kIdFinishingPending,
    .cbRecord = sizeof(FINISHING_PAGE_RECORD),
    .dwActivationMask = kFinishingFullMask,
    .dwKeptMask = 0,
    .purgeOnApply = true,
    .pEdits = nullptr,
    .cEdits = 0,
    .pfnChangeMask = FinishingMask,
    .pfnInit = InitFinishingPage,
    .pfnRefresh = RefreshFromPattern,
    .pfnCorrectValues = nullptr,
    .pfnCheckRange = CheckLeaving,
    .pfnApplyValues = ApplyFinishingValues,
    .pfnEnableRules = nullptr,
    .pfnCommand = OnFinishingCommand,
    .pfnDrawItem = DrawFinishingItem,
    .pfnMayOpenLibrary = MayOpenLibrary,
};

} // namespace

INT_PTR CALLBACK FinishingPageDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_MEASUREITEM: {
        // The picture lists measure their selection field and items as they are made, before the page's init.
        auto* pMeasure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        if (pMeasure == nullptr || pMeasure->CtlType != ODT_COMBOBOX ||
            FindPictureList(static_cast<WORD>(pMeasure->CtlID)) == nullptr)
            break;
        MeasurePictureListItem(pMeasure);
        return TRUE;
    }
    case WM_PAINT: {
        const FINISHING_PAGE_RECORD* pRecord = FinishingRecord(hDlg);
        PAINTSTRUCT ps;
        BeginPaint(hDlg, &ps);
        if (pRecord != nullptr)
            PaintStateIcons(hDlg, pRecord);
        EndPaint(hDlg, &ps);
        return TRUE;
    }
    case WM_DESTROY:
        DestroyFinishingPage(hDlg);
        break;
    default:
        break;
    }
    return RunPageProcedure(kFinishingPageDescription, hDlg, uMsg, wParam, lParam);
}

DWORD GetFinishingChangeBits(WORD wControl)
{
    return UpdateBitOfControl(kControlBits, wControl);
}

void RefreshFinishingPage(HWND hPage)
{
    FINISHING_PAGE_RECORD* pRecord = FinishingRecord(hPage);
    if (pRecord == nullptr)
        return;
    UI_STATE* pState = pRecord->Base.pState;
    InvalidateStateIcons(hPage);
    for (const REFRESH_ROW& row : kRefreshRows) {
        if ((pState->FinishingChangeMask & row.dwBit) == 0)
            continue;
        pState->FinishingChangeMask &= ~row.dwBit;
        if (row.wCheck != 0)
            Tick(hPage, row.wCheck);
        if (row.wCombo != 0)
            FillList(hPage, pState, row.wCombo);
        if (row.pfnMore != nullptr)
            row.pfnMore(hPage, pState);
        if (row.icons)
            InvalidateStateIcons(hPage);
    }
}

void FinishingPageOnItemChanged(HWND hPage, WORD wControl, DWORD)
{
    FINISHING_PAGE_RECORD* pRecord = FinishingRecord(hPage);
    const DWORD bits = GetFinishingChangeBits(wControl);
    if (pRecord == nullptr || bits == 0)
        return;
    pRecord->Base.pState->FinishingChangeMask |= bits;
    RefreshFinishingPage(hPage);
}

void PlanStateIcons(const UI_STATE* pState, STATE_ICON_PICTURE (&icons)[kStateIconCount])
{
    const bool bookbinding = pState->POD_Check.wCurrent == 1;
    const auto on = [&](const VALUE_RECORD& record) { return bookbinding && record.wCurrent == 1; };
    icons[0] = { kIdWaitIcon, kWaitIconMask, on(pState->WaitMode_Check) ? kWaitIconOn : kWaitIconOff };
    icons[1] = { kIdImageSaveIcon, kImageSaveIconMask,
                 on(pState->JobComb_Check) ? kImageSaveIconOn : kImageSaveIconOff };
    icons[2] = { kIdImageShiftIcon, kImageShiftIconMask,
                 on(pState->ImageShift_Check) ? kImageShiftIconOn : kImageShiftIconOff };
    const bool twoSided = on(pState->POD_Duplex_Check) || on(pState->POD_Booklet_Check);
    if (twoSided && on(pState->Chapter_Check))
        icons[3] = { kIdChapterIcon, kChaptersIconMask, kSheetsIconChapters };
    else
        icons[3] = { kIdChapterIcon, kSheetsIconMask, twoSided ? kSheetsIconTwoSided : kSheetsIconOneSided };
    icons[4] = { kIdTandemIcon, kTandemIconMask, on(pState->TandemMode_Check) ? kTandemIconOn : kTandemIconOff };
}
