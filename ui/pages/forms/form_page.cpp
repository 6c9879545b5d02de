// form_page.cpp - the form page (400) on the page pattern: its init, refresh and mode pictures, its commands
// (browse, delete, the typed file name), the list's notifications, the checks when the page is left, and apply.
#include "ui/pages/forms/form_page.h"

#include "settings/strings/text_copy.h"
#include "ui/docevent/form_files.h"
#include "ui/pages/common/picture_toolkit.h"
#include "ui/pages/common/preview_pictures.h"
#include "ui/pages/forms/form_page_bitmaps.h"
#include "ui/pages/forms/form_page_files.h"
#include "win/commctrl.h"
#include "win/commdlg.h"

#include <cstring>
#include <iterator>

namespace {

constexpr DWORD kFormActivationMask = kFormMaskMode | kFormMaskPrompt | kFormMaskTransparent | kFormMaskActivating |
                                      kFormMaskView;
constexpr DWORD kFormInitMask = kFormMaskMode | kFormMaskPrompt | kFormMaskTransparent | kFormMaskView;
constexpr DWORD kFormAppliedMask = kFormInitMask | kFormMaskApplied;
static_assert(kFormActivationMask == 91 && kFormInitMask == 75 && kFormAppliedMask == 107);

constexpr UINT kTextChars = 520;            // the page's working texts (typed names, paths, messages)
constexpr UINT kMessageChars = 1025;        // what wsprintfW writes at most, with the terminator
constexpr UINT kLongestPath = 259;          // a path of this many characters or more is refused
constexpr WCHAR kFormExtension[] = u".zfo";
constexpr size_t kFormExtensionChars = std::size(kFormExtension) - 1;
constexpr DWORD kCreateDialogFlags = 0x2406;   // OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY |
                                               // OFN_EXTENSIONDIFFERENT | OFN_CREATEPROMPT
constexpr DWORD kOpenDialogFlags = 0x1C04;     // OFN_HIDEREADONLY | OFN_EXTENSIONDIFFERENT | OFN_PATHMUSTEXIST |
                                               // OFN_FILEMUSTEXIST
static_assert(kCreateDialogFlags == (OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_EXTENSIONDIFFERENT |
                                     OFN_CREATEPROMPT));
static_assert(kOpenDialogFlags == (OFN_HIDEREADONLY | OFN_EXTENSIONDIFFERENT | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST));

// Reasons of ShowFormError.
constexpr BYTE kErrorNotZfo = 0;
constexpr BYTE kErrorNoSuchForm = 1;
constexpr BYTE kErrorUnusablePath = 2;
constexpr BYTE kErrorWrongLanguage = 3;
constexpr BYTE kErrorOtherPcl = 4;

struct FORM_ERROR_ROW {
    BYTE reason;
    UINT idsPrint;      // the text when printing over a form
    UINT idsCreate;     // when making one; 0: no such error there
};
constexpr FORM_ERROR_ROW kFormErrors[] = {
    {kErrorNotZfo,        kIdsFormNotZfo,         kIdsFormNewNotZfo},
    {kErrorNoSuchForm,    kIdsFormNotFound,       kIdsFormBadNewName},
    {kErrorUnusablePath,  kIdsFormPathUnusable,   kIdsFormPathUnusable},
    {kErrorWrongLanguage, kIdsFormNotForLanguage, 0},
    {kErrorOtherPcl,      kIdsFormOtherLanguage,  0},
};

// The list's columns; the kind only for a PCL printer.
struct FORM_COLUMN_ROW {
    UINT idsText;
    int  width;
    int  format;
    bool pclOnly;
};
constexpr FORM_COLUMN_ROW kFormColumns[] = {
    {kIdsFormColumnName,   100, LVCFMT_LEFT,   false},
    {kIdsFormColumnFolder, 120, LVCFMT_LEFT,   false},
    {kIdsPrinterLanguage,   60, LVCFMT_CENTER, true },
    {kIdsFormColumnSize,    60, LVCFMT_RIGHT,  false},
    {kIdsFormColumnTime,   140, LVCFMT_LEFT,   false},
};
static_assert(std::size(kFormColumns) == kFormSortColumns);

// The mode pictures: where each goes, its image and mask.
enum FormPicture { kNoneLit, kNoneGrey, kPrintGrey, kPrintLit, kPrintTransparent, kCreateGrey, kCreateLit };
struct FORM_PICTURE_ROW {
    WORD wPlace;
    UINT imageId;
    UINT maskId;
};
constexpr FORM_PICTURE_ROW kFormPictures[] = {
    {kIdNoFormPicture,     kFormNoneLit,             kFormNoneMask},
    {kIdNoFormPicture,     kFormNoneGrey,            kFormNoneMask},
    {kIdPrintFormPicture,  kFormPrintGrey,           kFormPrintMask},
    {kIdPrintFormPicture,  kFormPrintLit,            kFormPrintMask},
    {kIdPrintFormPicture,  kFormPrintTransparentLit, kFormPrintTransparentMask},
    {kIdCreateFormPicture, kFormCreateGrey,          kFormCreateMask},
    {kIdCreateFormPicture, kFormCreateLit,           kFormCreateMask},
};
static_assert(std::size(kFormPictures) == kFormPagePictures);

WORD CurrentOf(const ITEM_LIST* pList)
{
    return pList != nullptr ? pList->wCurrent : 0;
}

BYTE FormMode(const UI_STATE* pState)
{
    return static_cast<BYTE>(CurrentOf(pState->lpOverlay));
}

size_t NameOffset(LPCWSTR path)
{
    size_t at = 0;
    for (size_t i = 0; path[i] != u'\0'; ++i)
        if (path[i] == u'\\')
            at = i + 1;
    return at;
}

bool HasDot(LPCWSTR text)
{
    for (; *text != u'\0'; ++text)
        if (*text == u'.')
            return true;
    return false;
}

bool HasBackslash(LPCWSTR text)
{
    for (; *text != u'\0'; ++text)
        if (*text == u'\\')
            return true;
    return false;
}

// Whether the folder edit shows the text that stands for no folder.
bool ShowsNoFolder(HWND hDlg)
{
    WCHAR folder[kTextChars] = {};
    GetDlgItemTextW(hDlg, kIdFormFolder, folder, kTextChars);
    return lstrcmpW(folder, GetResString(kIdsFormNoFolder)) == 0;
}

// The folder edit's text followed by the name into out (kTextChars characters).
void FolderAndName(HWND hDlg, LPCWSTR name, LPWSTR out)
{
    out[0] = u'\0';
    GetDlgItemTextW(hDlg, kIdFormFolder, out, kTextChars);
    AppendText(out, kTextChars, name);
}

void SetMask(UI_STATE* pState, DWORD mask)
{
    pState->FormChangeMask = mask;
}

void PaintFormPictures(const FORM_PAGE_RECORD* pRecord)
{
    const UI_STATE* pState = pRecord->Base.pState;
    const BYTE mode = FormMode(pState);
    const bool transparent = pState->OverlayOrder_Check.wCurrent != 0;
    const FormPicture shown[] = {
        mode == kOverlayNone ? kNoneLit : kNoneGrey,
        mode != kOverlayPrint ? kPrintGrey : transparent ? kPrintTransparent : kPrintLit,
        mode == kOverlayCreate ? kCreateLit : kCreateGrey,
    };
    for (FormPicture picture : shown)
        PaintBitmapPicture(pRecord->Pictures[picture], nullptr);
}

void CreateFormPictures(HWND hDlg, FORM_PAGE_RECORD* pRecord)
{
    const HMODULE hModule = GetResModuleHandle();
    for (UINT i = 0; i < kFormPagePictures; ++i) {
        const FORM_PICTURE_ROW& row = kFormPictures[i];
        pRecord->Pictures[i] =
            CreateBitmapPicture(hModule, hDlg, GetDlgItem(hDlg, row.wPlace), row.imageId, row.maskId, 0, 0, 0, 0);
    }
}

void FreeFormPictures(FORM_PAGE_RECORD* pRecord)
{
    for (UINT i = 0; i < kFormPagePictures; ++i) {
        FreeBitmapPicture(pRecord->Pictures[i]);
        pRecord->Pictures[i] = nullptr;
    }
}

void BuildFormColumns(HWND hDlg, const UI_STATE* pState)
{
    const bool pcl = FormTimeColumn(pState) == static_cast<int>(kFormSortColumns) - 1;
    int column = 0;
    for (const FORM_COLUMN_ROW& row : kFormColumns) {
        if (row.pclOnly && !pcl)
            continue;
        LVCOLUMNW lvc = {};
        lvc.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
        lvc.fmt = row.format;
        lvc.cx = row.width;
        lvc.pszText = const_cast<LPWSTR>(GetResString(row.idsText));
        lvc.iSubItem = column;
        SendDlgItemMessageW(hDlg, kIdFormList, LVM_INSERTCOLUMNW, static_cast<WPARAM>(column),
                            reinterpret_cast<LPARAM>(&lvc));
        ++column;
    }
}

// The name of the file to create that the store kept, into the record; a file that was made since joins the
// known forms, and the name is forgotten.
void TakeStoredCreateName(FORM_PAGE_RECORD* pRecord)
{
    UI_STATE* pState = pRecord->Base.pState;
    FORM_LIST* pForms = GetStoredForms(pState);
    if (pForms == nullptr)
        return;
    WCHAR name[kFormPathChars];
    std::memcpy(name, &pForms->CreateFileName, sizeof name);
    name[kFormPathChars - 1] = u'\0';
    CopyText(&pRecord->FormPath, name);
    if (name[0] == u'\0' || !FileExists(name))
        return;
    CopyText(&pForms->CreateFileName, u"");
    AddFormPath(pState, name);
}

void InitFormPage(HWND hDlg, PAGE_RECORD* pBase)
{
    auto* pRecord = reinterpret_cast<FORM_PAGE_RECORD*>(pBase);
    UI_STATE* pState = pBase->pState;
    pRecord->hPage = hDlg;
    pRecord->SelectedRow = pState->bOverlayIndex;
    CreateFormPictures(hDlg, pRecord);
    SetMask(pState, kFormInitMask);
    CheckDlgButton(hDlg, kIdFormPrompt, pState->OverlayPrompt.wCommitted != 0 ? BST_CHECKED : BST_UNCHECKED);
    TakeStoredCreateName(pRecord);
    BuildFormColumns(hDlg, pState);
    FillFormList(hDlg, pRecord);
    if (pState->lpOverlay != nullptr && pState->lpOverlay->wCommitted == kOverlayPrint &&
        pRecord->SelectedRow < kNoFormRow) {
        SelectFormRow(hDlg, pRecord);
        ShowSelectedForm(hDlg, pRecord);
    }
    BindItemValues(pState);
    pState->CurrentDialogId = kFormOverlayPage;
    UpdateControlRules(hDlg, pState);
    EnablePageControls(hDlg, pState);
    FormPageRefresh(hDlg);
}

void RefreshFormPage(HWND hDlg, PAGE_RECORD*)
{
    FormPageRefresh(hDlg);
}

DWORD* FormChangeMaskOf(UI_STATE* pState)
{
    return &pState->FormChangeMask;
}

// The message of a list that cannot take another file.
void ShowFormListFull(HWND hDlg)
{
    MessageBeep(MB_ICONEXCLAMATION);
    MessageBoxW(hDlg, GetResString(kIdsFormListFull), GetResString(kIdsFormPrintCaption), MB_OK | MB_ICONEXCLAMATION);
}

void OnBrowse(HWND hDlg, FORM_PAGE_RECORD* pRecord)
{
    UI_STATE* pState = pRecord->Base.pState;
    const BYTE mode = FormMode(pState) == kOverlayCreate ? kOverlayCreate : kOverlayPrint;
    WCHAR path[kFormPathChars] = {};
    GetDlgItemTextW(hDlg, kIdFormName, path, kFormPathChars);
    const WORD offset = BrowseFormFile(hDlg, mode, path);
    if (offset == 0 || offset >= kFormPathChars)
        return;
    path[kFormPathChars - 1] = u'\0';
    LPWSTR name = path + offset;
    if (!HasFormExtension(name)) {
        ShowFormError(hDlg, mode, kErrorNotZfo, path);
        return;
    }
    if (!HasDot(name) && !AppendText(path, kFormPathChars, kFormExtension)) {
        ShowFormError(hDlg, mode, kErrorUnusablePath, path);
        return;
    }
    if (mode == kOverlayCreate) {
        CopyText(&pRecord->FormPath, path);
        ShowFormPath(hDlg, pRecord);
        NotifySheetChanged(hDlg);
        return;
    }
    if (!FindFormRow(hDlg, pRecord, path)) {
        if (!IsFormUsable(pState, path)) {
            ShowFormError(hDlg, mode, kErrorWrongLanguage, path);
            return;
        }
        const int rows = static_cast<int>(SendDlgItemMessageW(hDlg, kIdFormList, LVM_GETITEMCOUNT, 0, 0));
        if (rows >= static_cast<int>(kFormOverlayCapacity)) {
            ShowFormListFull(hDlg);
            return;
        }
        if (!AddFormRow(hDlg, pRecord, rows, path))
            return;
        FindFormRow(hDlg, pRecord, path);
    }
    SaveFormRows(hDlg, pState);
    SelectFormRow(hDlg, pRecord);
    ShowSelectedForm(hDlg, pRecord);
    path[offset] = u'\0';
    SetDlgItemTextW(hDlg, kIdFormFolder, path);
    NotifySheetChanged(hDlg);
}

void OnDelete(HWND hDlg, FORM_PAGE_RECORD* pRecord)
{
    UI_STATE* pState = pRecord->Base.pState;
    WCHAR name[kTextChars] = {};
    WCHAR path[kTextChars];
    GetDlgItemTextW(hDlg, kIdFormName, name, kTextChars);
    FolderAndName(hDlg, name, path);
    WCHAR shortened[kShortenedPathChars];
    ShortenPathForMessage(shortened, path);
    WCHAR message[kMessageChars] = {};
    // The row of the file the page shows, by its folder and name: a row of that name in another folder is
    // another file.
    if (!FindFormRow(hDlg, pRecord, path)) {
        wsprintfW(message, GetResString(kIdsFormNotFound), shortened);
        MessageBoxW(hDlg, message, GetResString(kIdsFormPrintCaption), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    wsprintfW(message, GetResString(kIdsFormDelete), shortened);
    if (MessageBoxW(hDlg, message, GetResString(kIdsFormDeleteCaption), MB_YESNO | MB_ICONQUESTION) == IDNO)
        return;
    if (!HasDot(name))
        AppendText(path, kTextChars, kFormExtension);
    DeleteFileW(path);
    SendDlgItemMessageW(hDlg, kIdFormList, LVM_DELETEITEM, pRecord->SelectedRow, 0);
    SaveFormRows(hDlg, pState);
    if (SendDlgItemMessageW(hDlg, kIdFormList, LVM_GETITEMCOUNT, 0, 0) > 0) {
        pRecord->SelectedRow = 0;
        SelectFormRow(hDlg, pRecord);
    } else {
        SetDlgItemTextW(hDlg, kIdFormFolder, GetResString(kIdsFormNoFolder));
    }
    SetDlgItemTextW(hDlg, kIdFormName, u"");
    NotifySheetChanged(hDlg);
}

// The file name emptied: the selected row's file takes its place, or "*.zfo" without one.
void OnNameChanged(HWND hDlg, FORM_PAGE_RECORD* pRecord)
{
    if (GetWindowTextLengthW(GetDlgItem(hDlg, kIdFormName)) == 0) {
        WCHAR name[kFormPathChars];
        WCHAR folder[kFormPathChars];
        if (GetFormRow(hDlg, pRecord->SelectedRow, name, folder)) {
            WCHAR path[kFormPathChars] = {};
            CopyTextCut(path, kFormPathChars, folder);
            AppendText(path, kFormPathChars, name);
            CopyText(&pRecord->FormPath, path);
            ShowFormPath(hDlg, pRecord);
        } else {
            CopyText(&pRecord->FormPath, u"");
            SetDlgItemTextW(hDlg, kIdFormName, kAnyFormName);
            SetDlgItemTextW(hDlg, kIdFormFolder, GetResString(kIdsFormNoFolder));
        }
    }
    if ((pRecord->Base.pState->FormChangeMask & kFormMaskActivating) == 0)
        NotifySheetChanged(hDlg);
}

BOOL OnFormCommand(HWND hDlg, PAGE_RECORD* pBase, WORD wId, WORD wCode)
{
    auto* pRecord = reinterpret_cast<FORM_PAGE_RECORD*>(pBase);
    switch (wId) {
    case kIdPreviewPaperView:
    case kIdPreviewMachineView:
        if (IsDlgButtonChecked(hDlg, wId) == BST_CHECKED && ChoosePreviewView(hDlg, pBase->pState, wId))
            FormPageOnItemChanged(hDlg, wId, CurrentOf(pBase->pState->lpPreviewMode));
        return TRUE;
    case kIdFormDelete:
        if (wCode == BN_CLICKED)
            OnDelete(hDlg, pRecord);
        return TRUE;
    case kIdFormBrowse:
        if (wCode == BN_CLICKED)
            OnBrowse(hDlg, pRecord);
        return TRUE;
    case kIdFormName:
        if (wCode == EN_CHANGE)
            OnNameChanged(hDlg, pRecord);
        return TRUE;
    default:
        return FALSE;
    }
}

// The selected row's name and folder shown, the name only when it differs from what is typed.
void ShowRowBeforeChange(HWND hDlg, const FORM_PAGE_RECORD* pRecord)
{
    WCHAR name[kFormPathChars];
    WCHAR folder[kFormPathChars];
    WCHAR typed[kFormPathChars] = {};
    GetFormRow(hDlg, pRecord->SelectedRow, name, folder);
    GetDlgItemTextW(hDlg, kIdFormName, typed, kFormPathChars);
    if (lstrcmpW(typed, name) != 0)
        SetDlgItemTextW(hDlg, kIdFormName, name);
    SetDlgItemTextW(hDlg, kIdFormFolder, folder);
}

INT_PTR OnListNotify(HWND hDlg, FORM_PAGE_RECORD* pRecord, const NMHDR* pHeader)
{
    const auto* pList = reinterpret_cast<const NMLISTVIEW*>(pHeader);
    switch (pHeader->code) {
    case LVN_COLUMNCLICK: {
        if (SendDlgItemMessageW(hDlg, kIdFormList, LVM_GETITEMCOUNT, 0, 0) < 2 || pList->iSubItem < 0 ||
            pList->iSubItem >= static_cast<int>(kFormSortColumns))
            return TRUE;
        pRecord->SortColumn = static_cast<DWORD>(pList->iSubItem);
        pRecord->SortOrder[pList->iSubItem] ^= 1;
        SendDlgItemMessageW(hDlg, kIdFormList, LVM_SORTITEMS, reinterpret_cast<WPARAM>(hDlg),
                            reinterpret_cast<LPARAM>(CompareFormRows));
        // The chosen file keeps its place in the user's eyes, so the selected row follows it to where the
        // sort put it: the apply stores the row's index as the job's form.
        const LRESULT selected = SendDlgItemMessageW(hDlg, kIdFormList, LVM_GETNEXTITEM, static_cast<WPARAM>(-1),
                                                     MAKELPARAM(LVNI_SELECTED, 0));
        if (selected >= 0 && selected < kNoFormRow)
            pRecord->SelectedRow = static_cast<BYTE>(selected);
        return TRUE;
    }
    case LVN_ITEMCHANGED: {
        constexpr UINT kChosen = LVIS_SELECTED | LVIS_FOCUSED;
        if ((pList->uChanged & LVIF_STATE) == 0 || (pList->uNewState & kChosen) != kChosen)
            return TRUE;
        const LRESULT next = SendDlgItemMessageW(hDlg, kIdFormList, LVM_GETNEXTITEM, static_cast<WPARAM>(-1),
                                                 MAKELPARAM(LVNI_SELECTED | LVNI_FOCUSED, 0));
        if (next < 0 || next >= kNoFormRow)
            return TRUE;
        if (next != pRecord->SelectedRow) {
            pRecord->SelectedRow = static_cast<BYTE>(next);
            NotifySheetChanged(hDlg);
        }
        SelectFormRow(hDlg, pRecord);
        ShowSelectedForm(hDlg, pRecord);
        return TRUE;
    }
    case LVN_ITEMCHANGING:
        ShowRowBeforeChange(hDlg, pRecord);
        return FALSE;   // the change goes ahead
    default:
        return TRUE;
    }
}

// The printer language's check of a form chosen to print over: error 4 for the other PCL, 3 for any other
// file; 0xFF when it passes.
BYTE LanguageError(const UI_STATE* pState, LPCWSTR path)
{
    const BYTE kind = ReadFormFileKind(path);
    switch (CurrentOf(pState->lpPDLType)) {
    case 0:
        return kind == kFormKindVqpdl ? 0xFF : kErrorWrongLanguage;
    case 1:
        return kind == kFormKindPcl5e ? 0xFF : kind == kFormKindPclXl ? kErrorOtherPcl : kErrorWrongLanguage;
    case 2:
    case 3:
        return kind == kFormKindPclXl ? 0xFF : kind == kFormKindPcl5e ? kErrorOtherPcl : kErrorWrongLanguage;
    default:
        return kErrorWrongLanguage;
    }
}

// The file to create named: it becomes the record's path and the stored name of the file to create.
void TakeNewFormPath(FORM_PAGE_RECORD* pRecord, LPCWSTR path)
{
    CopyText(&pRecord->FormPath, path);
    if (FORM_LIST* pForms = GetStoredForms(pRecord->Base.pState); pForms != nullptr)
        CopyText(&pForms->CreateFileName, path);
}

// A new form over an existing file other than the one named before is made only when the user agrees.
BOOL MayMakeForm(HWND hDlg, const FORM_PAGE_RECORD* pRecord, LPCWSTR path)
{
    WCHAR current[kFormPathChars];
    std::memcpy(current, &pRecord->FormPath, sizeof current);
    current[kFormPathChars - 1] = u'\0';
    if (lstrcmpiW(current, path) == 0 || !FileExists(path))
        return TRUE;
    return ConfirmFormOverwrite(hDlg, path);
}

BOOL CheckFormPage(HWND hDlg, PAGE_RECORD* pBase)
{
    return ValidateFormPage(hDlg, reinterpret_cast<FORM_PAGE_RECORD*>(pBase));
}

void ApplyFormPage(HWND hDlg, UI_STATE* pState)
{
    FORM_PAGE_RECORD* pRecord = GetFormPageRecord(hDlg);
    for (ITEM_LIST* pList : {pState->lpOverlay, pState->lpPreviewMode})
        if (pList != nullptr)
            pList->wCommitted = pList->wCurrent;
    pState->OverlayPrompt.wCommitted = pState->OverlayPrompt.wCurrent;
    pState->OverlayOrder_Check.wCommitted = pState->OverlayOrder_Check.wCurrent;
    if (pRecord == nullptr)
        return;
    pState->bOverlayIndex = pRecord->SelectedRow;
    SetMask(pState, kFormAppliedMask);
    if (FormMode(pState) != kOverlayCreate)
        return;
    WCHAR name[kTextChars] = {};
    WCHAR path[kTextChars] = {};
    GetDlgItemTextW(hDlg, kIdFormName, name, kTextChars);
    if (HasBackslash(name))
        CopyTextCut(path, kTextChars, name);
    else
        FolderAndName(hDlg, name, path);
    CopyText(&pRecord->FormPath, path);
}

// After settings were recalled: the job's form row as recalled, the rules and the list anew.
void FormPageRecalled(HWND hDlg, PAGE_RECORD* pBase)
{
    auto* pRecord = reinterpret_cast<FORM_PAGE_RECORD*>(pBase);
    UI_STATE* pState = pBase->pState;
    pRecord->SelectedRow = pState->bOverlayIndex;
    UpdateControlRules(hDlg, pState);
    EnablePageControls(hDlg, pState);
    FillFormList(hDlg, pRecord);
}

constexpr PAGE_DESCRIPTION kFormPage = {
    kFormOverlayPage,
    2005,
    kIdFormLibrary,
    kIdFormPending,
    sizeof(FORM_PAGE_RECORD),
    kFormActivationMask,
    0xFFFFFFFF,              // activation adds its bits to whatever waits
    true,
    nullptr,
    0,
    FormChangeMaskOf,
    InitFormPage,
    RefreshFormPage,
    nullptr,
    CheckFormPage,
    ApplyFormPage,
    nullptr,
    OnFormCommand,
    nullptr,
    nullptr,
    FormPageRecalled,
};

} // namespace

FORM_PAGE_RECORD* GetFormPageRecord(HWND hDlg)
{
    if (hDlg == nullptr || GetDlgItem(hDlg, kIdFormList) == nullptr || GetDlgItem(hDlg, kIdFormGroup) == nullptr)
        return nullptr;
    return reinterpret_cast<FORM_PAGE_RECORD*>(GetPageRecord(hDlg));
}

INT_PTR CALLBACK FormPageDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    FORM_PAGE_RECORD* pRecord = uMsg != WM_INITDIALOG ? GetFormPageRecord(hDlg) : nullptr;
    switch (uMsg) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        BeginPaint(hDlg, &ps);
        if (pRecord != nullptr)
            PaintFormPictures(pRecord);
        EndPaint(hDlg, &ps);
        return TRUE;
    }
    case WM_NOTIFY: {
        const auto* pHeader = reinterpret_cast<const NMHDR*>(lParam);
        if (pHeader != nullptr && pHeader->idFrom == kIdFormList) {
            if (pRecord == nullptr)
                return TRUE;
            return OnListNotify(hDlg, pRecord, pHeader);
        }
        break;
    }
    case WM_DESTROY:
        if (pRecord != nullptr)
            FreeFormPictures(pRecord);
        break;
    default:
        break;
    }
    return RunPageProcedure(kFormPage, hDlg, uMsg, wParam, lParam);
}

void FormPageRefresh(HWND hDlg)
{
    FORM_PAGE_RECORD* pRecord = GetFormPageRecord(hDlg);
    if (pRecord == nullptr)
        return;
    UI_STATE* pState = pRecord->Base.pState;
    const BYTE mode = FormMode(pState);
    DWORD mask = pState->FormChangeMask;
    const bool activating = (mask & kFormMaskActivating) != 0;
    // The mask is written back before each step: the edits' change notices read the activation bit.
    if (((mask & kFormMaskMode) != 0 && !activating) ||
        (mask & (kFormMaskApplied | kFormMaskAll | kFormMaskRecalled)) != 0) {
        SetMask(pState, mask &= ~kFormMaskMode);
        const WORD radio = mode == kOverlayCreate ? kIdCreateForm : mode == kOverlayPrint ? kIdPrintForm : kIdNoForm;
        CheckRadioButton(hDlg, kIdNoForm, kIdPrintForm, radio);
        if (mode == kOverlayPrint) {
            if (pRecord->SelectedRow >= kNoFormRow)
                pRecord->SelectedRow = 0;
            ShowSelectedForm(hDlg, pRecord);
            SelectFormRow(hDlg, pRecord);
        } else {
            ShowFormPath(hDlg, pRecord);
        }
        PaintFormPictures(pRecord);
        mask = pState->FormChangeMask;
    }
    if ((mask & (kFormMaskTransparent | kFormMaskAll)) != 0) {
        SetMask(pState, mask &= ~kFormMaskTransparent);
        CheckDlgButton(hDlg, kIdFormTransparent, pState->OverlayOrder_Check.wCurrent != 0 ? BST_CHECKED : BST_UNCHECKED);
        PaintFormPictures(pRecord);
    }
    if (((mask & kFormMaskPrompt) != 0 && !activating) || (mask & kFormMaskAll) != 0) {
        SetMask(pState, mask &= ~kFormMaskPrompt);
        CheckDlgButton(hDlg, kIdFormPrompt, pState->OverlayPrompt.wCurrent != 0 ? BST_CHECKED : BST_UNCHECKED);
    }
    if ((mask & (kFormMaskView | kFormMaskAll)) != 0) {
        SetMask(pState, mask &= ~kFormMaskView);
        const WORD view = CurrentOf(pState->lpPreviewMode);
        if (view == 1 || view == 2)
            CheckRadioButton(hDlg, kIdPreviewPaperView, kIdPreviewMachineView,
                             view == 1 ? kIdPreviewPaperView : kIdPreviewMachineView);
    }
    if (activating) {
        // The files may have come or gone while another page was shown.
        FillFormList(hDlg, pRecord);
        if (mode == kOverlayPrint)
            SelectFormRow(hDlg, pRecord);
    }
    SetMask(pState, pState->FormChangeMask & ~(kFormMaskAll | kFormMaskActivating | kFormMaskApplied |
                                              kFormMaskRecalled));
    RefreshPreview(hDlg, pState);
}

void FormPageOnItemChanged(HWND hPage, WORD wControl, DWORD)
{
    FORM_PAGE_RECORD* pRecord = GetFormPageRecord(hPage);
    if (pRecord == nullptr)
        return;
    DWORD bits = 0;
    switch (wControl) {
    case kIdPreviewPaperView:
    case kIdPreviewMachineView:
        bits = kFormMaskView;
        break;
    case kIdNoForm:
    case kIdCreateForm:
    case kIdPrintForm:
        bits = kFormMaskMode;
        break;
    case kIdFormPrompt:
        bits = kFormMaskPrompt;
        break;
    case kIdFormTransparent:
        bits = kFormMaskTransparent;
        break;
    default:
        break;
    }
    SetMask(pRecord->Base.pState, pRecord->Base.pState->FormChangeMask | bits);
    FormPageRefresh(hPage);
}

WORD BrowseFormFile(HWND hDlg, BYTE mode, LPWSTR path)
{
    // The filter's parts are separated by its last character, which becomes the NUL the dialog wants.
    WCHAR filter[kTextChars + 1] = {};
    CopyTextCut(filter, kTextChars, GetResString(kIdsFormFilter));
    const size_t cch = BoundedTextLength(filter, kTextChars);
    if (cch > 0) {
        const WCHAR separator = filter[cch - 1];
        for (size_t i = 0; i < cch; ++i)
            if (filter[i] == separator)
                filter[i] = u'\0';
    }
    WCHAR folder[kTextChars] = {};
    GetDlgItemTextW(hDlg, kIdFormFolder, folder, kTextChars);
    if (lstrcmpW(folder, GetResString(kIdsFormNoFolder)) == 0)
        CopyTextCut(folder, kTextChars, u"c:\\");
    OPENFILENAMEW ofn = {};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = hDlg;
    ofn.lpstrFilter = filter;
    ofn.lpstrFile = path;
    ofn.nMaxFile = kFormPathChars;
    ofn.lpstrInitialDir = folder;
    ofn.lpstrTitle = GetResString(mode == kOverlayCreate ? kIdsFormCreateCaption : kIdsFormPrintCaption);
    ofn.lpstrDefExt = u"zfo";
    ofn.Flags = mode == kOverlayCreate ? kCreateDialogFlags : kOpenDialogFlags;
    const BOOL chosen = mode == kOverlayCreate ? GetSaveFileNameW(&ofn) : GetOpenFileNameW(&ofn);
    return chosen ? ofn.nFileOffset : 0;
}

BOOL ConfirmFormOverwrite(HWND hDlg, LPCWSTR path)
{
    WCHAR shortened[kShortenedPathChars];
    ShortenPathForMessage(shortened, path);
    WCHAR message[kMessageChars] = {};
    wsprintfW(message, GetResString(kIdsFormOverwrite), shortened);
    if (MessageBoxW(hDlg, message, GetResString(kIdsFormCreateCaption), MB_YESNO | MB_ICONQUESTION) != IDNO)
        return TRUE;
    SelectEditText(hDlg, kIdFormName);
    return FALSE;
}

void ShowFormError(HWND hDlg, BYTE mode, BYTE reason, LPCWSTR path)
{
    UINT idsText = 0;
    for (const FORM_ERROR_ROW& row : kFormErrors)
        if (row.reason == reason)
            idsText = mode == kOverlayCreate && row.idsCreate != 0 ? row.idsCreate : row.idsPrint;
    WCHAR shortened[kShortenedPathChars];
    ShortenPathForMessage(shortened, path);
    WCHAR message[kMessageChars] = {};
    wsprintfW(message, GetResString(idsText), shortened);
    MessageBoxW(hDlg, message, GetResString(mode == kOverlayCreate ? kIdsFormCreateCaption : kIdsFormPrintCaption),
                MB_ICONEXCLAMATION);
    SelectEditText(hDlg, kIdFormName);
}

BOOL ValidateFormPage(HWND hDlg, FORM_PAGE_RECORD* pRecord)
{
    UI_STATE* pState = pRecord->Base.pState;
    const BYTE mode = FormMode(pState);
    if (mode != kOverlayCreate && mode != kOverlayPrint)
        return TRUE;
    WCHAR name[kTextChars] = {};
    GetDlgItemTextW(hDlg, kIdFormName, name, kTextChars);
    const auto refuse = [&](BYTE reason, LPCWSTR path) {
        ShowFormError(hDlg, mode, reason, path);
        return FALSE;
    };
    size_t cch = BoundedTextLength(name, kTextChars);
    if (cch >= kLongestPath)
        return refuse(kErrorUnusablePath, name);
    for (size_t i = 0; i < cch; ++i)
        if (name[i] == u'.' && (i == 0 || name[i - 1] == u'*' || name[i - 1] == u' '))
            return refuse(kErrorNoSuchForm, name);
    if (!HasDot(name)) {
        if (cch + kFormExtensionChars >= kLongestPath)
            return refuse(kErrorUnusablePath, name);
        AppendText(name, kTextChars, kFormExtension);
        cch += kFormExtensionChars;
        // The name as it will be used, shown: split into folder and name when it holds a folder.
        const size_t nameAt = NameOffset(name);
        if (nameAt != 0) {
            WCHAR folder[kTextChars] = {};
            std::memcpy(folder, name, nameAt * sizeof(WCHAR));
            SetDlgItemTextW(hDlg, kIdFormFolder, folder);
        }
        SetDlgItemTextW(hDlg, kIdFormName, name + nameAt);
    }
    const bool withFolder = HasBackslash(name);
    WCHAR path[kTextChars] = {};
    FolderAndName(hDlg, name, path);
    if (mode == kOverlayPrint) {
        if (BoundedTextLength(path, kTextChars) >= kLongestPath)
            return refuse(kErrorUnusablePath, path);
        // A name with a folder of its own is no row: the rows are chosen from the list or by browsing.
        if (withFolder || !FindFormRow(hDlg, pRecord, path))
            return refuse(kErrorNoSuchForm, withFolder ? name : path);
    }
    if (mode == kOverlayCreate && withFolder) {
        if (!HasFormExtension(name))
            return refuse(kErrorNotZfo, name);
        if (!IsFormFolderWritable(name, nullptr))
            return refuse(kErrorUnusablePath, name);
        if (!MayMakeForm(hDlg, pRecord, name))
            return FALSE;
        TakeNewFormPath(pRecord, name);
        return TRUE;
    }
    if (ShowsNoFolder(hDlg))
        return refuse(kErrorNoSuchForm, name);
    if (!HasFormExtension(name))
        return refuse(kErrorNotZfo, path);
    if (BoundedTextLength(path, kTextChars) >= kLongestPath)
        return refuse(kErrorUnusablePath, path);
    if (mode == kOverlayPrint) {
        if (const BYTE error = LanguageError(pState, path); error != 0xFF)
            return refuse(error, path);
        SaveFormRows(hDlg, pState);
        return TRUE;
    }
    WCHAR folder[kTextChars] = {};
    GetDlgItemTextW(hDlg, kIdFormFolder, folder, kTextChars);
    if (!IsFormFolderWritable(path, folder))
        return refuse(kErrorUnusablePath, path);
    if (!MayMakeForm(hDlg, pRecord, path))
        return FALSE;
    TakeNewFormPath(pRecord, path);
    return TRUE;
}
