// form_page_list.cpp - the form page's list of known form-overlay files: its rows built from the stored list,
// the row the user chose shown in the edits, the search by path, the sort by a column and the rows stored
// back. Every text read from a row or an edit is bounded by its buffer.
#include "ui/pages/forms/form_page.h"

#include "settings/strings/text_copy.h"
#include "ui/pages/forms/form_page_files.h"
#include "win/commctrl.h"

#include <cstring>
#include <iterator>

namespace {

constexpr int kNameColumn = 0;
constexpr int kFolderColumn = 1;
constexpr int kKindColumn = 2;          // only for a PCL printer
constexpr UINT kRowTextChars = 256;     // what is read of a row's text

// The kind texts of the list, by ReadFormFileKind.
constexpr const WCHAR* kKindTexts[] = {u"N/A", u"PCL 5e", u"PCL XL", u"N/A"};
static_assert(std::size(kKindTexts) == kFormKindOther + 1);

int RowCount(HWND hDlg)
{
    return static_cast<int>(SendDlgItemMessageW(hDlg, kIdFormList, LVM_GETITEMCOUNT, 0, 0));
}

// The text of a row's column into out (cch characters); FALSE, with out empty, for a row that is not there or
// an empty text.
BOOL GetRowText(HWND hDlg, int row, int column, LPWSTR out, int cch)
{
    out[0] = u'\0';
    if (row < 0 || row >= RowCount(hDlg))
        return FALSE;
    LVITEMW item = {};
    item.iSubItem = column;
    item.pszText = out;
    item.cchTextMax = cch;
    SendDlgItemMessageW(hDlg, kIdFormList, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    out[cch - 1] = u'\0';
    return out[0] != u'\0';
}

void SetRowText(HWND hDlg, int row, int column, LPCWSTR text)
{
    LVITEMW item = {};
    item.iSubItem = column;
    item.pszText = const_cast<LPWSTR>(text);
    SendDlgItemMessageW(hDlg, kIdFormList, LVM_SETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

// Where the name begins in a path: after its last backslash.
size_t NameOffset(LPCWSTR path, size_t cch)
{
    size_t at = 0;
    for (size_t i = 0; i < cch; ++i)
        if (path[i] == u'\\')
            at = i + 1;
    return at;
}

// The size in whole kilobytes as the list shows it, rounded up from 312 bytes and never below 1.
DWORD SizeInKilobytes(DWORD cb)
{
    const unsigned long long kb = (static_cast<unsigned long long>(cb) + 712) / 1024;
    return kb < 1 ? 1 : static_cast<DWORD>(kb);
}

// The file's size and last write time in local time; FALSE when either cannot be read.
BOOL ReadFormFileFacts(LPCWSTR path, DWORD* pcb, SYSTEMTIME* pWritten)
{
    HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        file = CreateFileW(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return FALSE;
    FILETIME written = {};
    *pcb = GetFileSize(file, nullptr);
    const BOOL timed = GetFileTime(file, nullptr, nullptr, &written);
    CloseHandle(file);
    FILETIME local = {};
    return *pcb != INVALID_FILE_SIZE && timed && FileTimeToLocalFileTime(&written, &local) &&
           FileTimeToSystemTime(&local, pWritten);
}

} // namespace

int FormTimeColumn(const UI_STATE* pState)
{
    const bool pcl = pState != nullptr && pState->lpPDLType != nullptr && pState->lpPDLType->wCurrent != 0;
    return pcl ? 4 : 3;
}

void FillFormList(HWND hDlg, FORM_PAGE_RECORD* pRecord)
{
    SendDlgItemMessageW(hDlg, kIdFormList, LVM_DELETEALLITEMS, 0, 0);
    pRecord->NextRowParam = 0;
    UI_STATE* pState = pRecord->Base.pState;
    FORM_LIST* pForms = GetStoredForms(pState);
    if (pForms == nullptr)
        return;
    int rows = 0;
    UINT slot = 0;
    while (slot < kFormOverlayCapacity) {
        WCHAR path[kFormPathChars];
        GetStoredFormPath(pForms, slot, path);
        if (path[0] == u'\0')
            break;
        if (!FileExists(path) || !IsFormUsable(pState, path)) {
            // A form that is gone or no longer suits the printer leaves the list; the next takes its slot.
            RemoveStoredFormPath(pForms, slot);
            continue;
        }
        if (AddFormRow(hDlg, pRecord, rows, path))
            ++rows;
        ++slot;
    }
    // The slots walked are the known files, whatever count the store held.
    pForms->FormListNum = static_cast<SHORT>(slot);
}

BOOL AddFormRow(HWND hDlg, FORM_PAGE_RECORD* pRecord, int n, LPCWSTR path)
{
    UI_STATE* pState = pRecord->Base.pState;
    if (path == nullptr || !IsFormUsable(pState, path))
        return FALSE;
    DWORD cb = 0;
    SYSTEMTIME written = {};
    if (!ReadFormFileFacts(path, &cb, &written))
        return FALSE;
    WCHAR folder[kFormPathChars] = {};
    WCHAR name[kFormPathChars] = {};
    const size_t cch = BoundedTextLength(path, kFormPathChars - 1);
    const size_t nameAt = NameOffset(path, cch);
    std::memcpy(folder, path, nameAt * sizeof(WCHAR));
    std::memcpy(name, path + nameAt, (cch - nameAt) * sizeof(WCHAR));

    LVITEMW item = {};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = n;
    item.pszText = name;
    item.lParam = static_cast<LPARAM>(pRecord->NextRowParam++);
    const int row = static_cast<int>(
        SendDlgItemMessageW(hDlg, kIdFormList, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
    if (row < 0)
        return FALSE;
    SetRowText(hDlg, row, kFolderColumn, folder);
    const int timeColumn = FormTimeColumn(pState);
    if (timeColumn > kKindColumn + 1)
        SetRowText(hDlg, row, kKindColumn, kKindTexts[ReadFormFileKind(path)]);
    WCHAR text[32];
    wsprintfW(text, u"%dKB", static_cast<int>(SizeInKilobytes(cb)));
    SetRowText(hDlg, row, timeColumn - 1, text);
    wsprintfW(text, u"%02d/%02d/%02d %d:%02d", written.wYear % 100, written.wMonth, written.wDay, written.wHour,
              written.wMinute);
    SetRowText(hDlg, row, timeColumn, text);
    return TRUE;
}

BOOL GetFormRow(HWND hDlg, int row, LPWSTR name, LPWSTR folder)
{
    if (GetRowText(hDlg, row, kNameColumn, name, kFormPathChars) &&
        GetRowText(hDlg, row, kFolderColumn, folder, kFormPathChars))
        return TRUE;
    name[0] = u'\0';
    folder[0] = u'\0';
    return FALSE;
}

void ShowSelectedForm(HWND hDlg, const FORM_PAGE_RECORD* pRecord)
{
    WCHAR name[kFormPathChars];
    WCHAR folder[kFormPathChars + 1];
    if (!GetFormRow(hDlg, pRecord->SelectedRow, name, folder)) {
        SetDlgItemTextW(hDlg, kIdFormFolder, GetResString(kIdsFormNoFolder));
        SetDlgItemTextW(hDlg, kIdFormName, kAnyFormName);
        return;
    }
    const size_t cch = BoundedTextLength(folder, kFormPathChars);
    if (folder[cch - 1] != u'\\') {
        folder[cch] = u'\\';
        folder[cch + 1] = u'\0';
    }
    SetDlgItemTextW(hDlg, kIdFormName, name);
    SetDlgItemTextW(hDlg, kIdFormFolder, folder);
}

void ShowFormPath(HWND hDlg, const FORM_PAGE_RECORD* pRecord)
{
    WCHAR path[kFormPathChars];
    std::memcpy(path, &pRecord->FormPath, sizeof path);
    path[kFormPathChars - 1] = u'\0';
    if (path[0] == u'\0') {
        SetDlgItemTextW(hDlg, kIdFormFolder, GetResString(kIdsFormNoFolder));
        SetDlgItemTextW(hDlg, kIdFormName, kAnyFormName);
        return;
    }
    const size_t nameAt = NameOffset(path, BoundedTextLength(path, kFormPathChars));
    WCHAR folder[kFormPathChars] = {};
    if (nameAt != 0)
        std::memcpy(folder, path, nameAt * sizeof(WCHAR));
    else
        GetDlgItemTextW(hDlg, kIdFormFolder, folder, kFormPathChars);
    SetDlgItemTextW(hDlg, kIdFormName, path + nameAt);
    SetDlgItemTextW(hDlg, kIdFormFolder, folder);
}

void SelectFormRow(HWND hDlg, const FORM_PAGE_RECORD* pRecord)
{
    const int row = pRecord->SelectedRow;
    if (row >= kNoFormRow || row > RowCount(hDlg))
        return;
    LVITEMW item = {};
    item.state = LVIS_SELECTED | LVIS_FOCUSED;
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    SendDlgItemMessageW(hDlg, kIdFormList, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

BOOL FindFormRow(HWND hDlg, FORM_PAGE_RECORD* pRecord, LPCWSTR path)
{
    const int rows = RowCount(hDlg);
    const size_t cch = BoundedTextLength(path, kFormPathChars - 1);
    WCHAR wanted[kFormPathChars] = {};
    std::memcpy(wanted, path, cch * sizeof(WCHAR));
    const LPCWSTR wantedName = wanted + NameOffset(wanted, cch);
    for (int row = 0; row < rows && row < kNoFormRow; ++row) {
        WCHAR name[kRowTextChars];
        WCHAR full[2 * kRowTextChars] = {};
        if (!GetRowText(hDlg, row, kNameColumn, name, kRowTextChars) || lstrcmpiW(name, wantedName) != 0)
            continue;
        GetRowText(hDlg, row, kFolderColumn, full, kRowTextChars);
        AppendText(full, std::size(full), name);
        if (lstrcmpiW(full, wanted) == 0) {
            pRecord->SelectedRow = static_cast<BYTE>(row);
            pRecord->Found = 1;
            return TRUE;
        }
    }
    pRecord->SelectedRow = static_cast<BYTE>(rows < kNoFormRow ? rows : kNoFormRow);
    pRecord->Found = 0;
    return FALSE;
}

void SaveFormRows(HWND hDlg, UI_STATE* pState)
{
    FORM_LIST* pForms = GetStoredForms(pState);
    if (pForms == nullptr)
        return;
    ClearFormFileList(pState);
    const int rows = RowCount(hDlg);
    UINT stored = 0;
    for (int row = 0; row < rows && stored < kFormOverlayCapacity; ++row) {
        WCHAR name[kRowTextChars];
        WCHAR path[kFormPathChars] = {};
        if (!GetRowText(hDlg, row, kNameColumn, name, kRowTextChars))
            continue;
        GetRowText(hDlg, row, kFolderColumn, path, kFormPathChars);
        if (!AppendText(path, kFormPathChars, name))
            continue;   // a path that no longer fits its slot is no form the job could open
        std::memcpy(pForms->lpOverlayFiles[stored++], path, sizeof path);
    }
    pForms->FormListNum = static_cast<SHORT>(stored);
}

int CALLBACK CompareFormRows(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort)
{
    const auto hDlg = reinterpret_cast<HWND>(lParamSort);
    const FORM_PAGE_RECORD* pRecord = GetFormPageRecord(hDlg);
    if (pRecord == nullptr)
        return 0;
    const DWORD column = pRecord->SortColumn < kFormSortColumns ? pRecord->SortColumn : 0;
    const bool byTime = static_cast<int>(column) == FormTimeColumn(pRecord->Base.pState);
    // Two places in front of each text for the century of a two-digit year.
    WCHAR texts[2][kRowTextChars + 2];
    const LPARAM params[2] = {lParam1, lParam2};
    for (int i = 0; i < 2; ++i) {
        LVFINDINFOW find = {};
        find.flags = LVFI_PARAM;
        find.lParam = params[i];
        const int row = static_cast<int>(SendDlgItemMessageW(hDlg, kIdFormList, LVM_FINDITEMW, static_cast<WPARAM>(-1),
                                                             reinterpret_cast<LPARAM>(&find)));
        WCHAR* text = texts[i] + 2;
        GetRowText(hDlg, row, static_cast<int>(column), text, kRowTextChars);
        const WCHAR* century = text[0] < u'6' ? u"20" : u"19";
        texts[i][0] = century[0];
        texts[i][1] = century[1];
    }
    const int order = byTime ? lstrcmpW(texts[0], texts[1]) : lstrcmpW(texts[0] + 2, texts[1] + 2);
    return pRecord->SortOrder[column] == 0 ? -order : order;
}
