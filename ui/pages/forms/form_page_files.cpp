// form_page_files.cpp - the form page's view of form-overlay files and of the user's list of known ones. The
// list comes from the registry and the files from anywhere a user can browse: the count is bounded to the
// slots, every path is terminated within its field, and only the first bytes of a file are read.
#include "ui/pages/forms/form_page_files.h"

#include "settings/store/settings_store.h"
#include "settings/strings/text_copy.h"
#include "ui/docevent/form_files.h"

#include <cstring>
#include <iterator>

namespace {

constexpr WCHAR kFormExtension[] = u".zfo";
constexpr size_t kFormExtensionChars = std::size(kFormExtension) - 1;

} // namespace

BYTE ReadFormFileKind(LPCWSTR path)
{
    const signed char kind = FormFileKind(path);
    return kind == kFormKindNone ? kFormKindOther : static_cast<BYTE>(kind);
}

BOOL IsFormUsable(const UI_STATE* pState, LPCWSTR path)
{
    if (pState == nullptr || pState->lpPDLType == nullptr)
        return FALSE;
    const BYTE kind = ReadFormFileKind(path);
    switch (pState->lpPDLType->wCurrent) {
    case 0:
        return kind == kFormKindVqpdl;
    case 1:
    case 2:
    case 3:
        return kind == kFormKindPcl5e || kind == kFormKindPclXl;
    default:
        return FALSE;
    }
}

BOOL HasFormExtension(LPCWSTR name)
{
    const size_t cch = BoundedTextLength(name, MAX_PATH);
    if (cch == 0)
        return TRUE;
    return cch > kFormExtensionChars &&
           std::memcmp(name + cch - kFormExtensionChars, kFormExtension, kFormExtensionChars * sizeof(WCHAR)) == 0;
}

BOOL IsFormFolderWritable(LPCWSTR path, LPCWSTR fallbackFolder)
{
    WCHAR folder[MAX_PATH] = {};
    const size_t cch = BoundedTextLength(path, MAX_PATH - 1);
    size_t folderChars = 0;
    for (size_t i = 0; i < cch; ++i)
        if (path[i] == u'\\')
            folderChars = i + 1;
    if (folderChars != 0)
        std::memcpy(folder, path, folderChars * sizeof(WCHAR));
    else
        CopyTextCut(folder, MAX_PATH, fallbackFolder);
    if (folder[0] == u'\0')
        return FALSE;
    // A name no file has yet: a file left behind by an earlier probe must not make the folder look read-only.
    WCHAR probe[MAX_PATH] = {};
    if (GetTempFileNameW(folder, u"nis", 0, probe) == 0)
        return FALSE;
    DeleteFileW(probe);
    return TRUE;
}

void ShortenPathForMessage(LPWSTR out, LPCWSTR path)
{
    ShortenPathForDisplay(out, path);
}

FORM_LIST* GetStoredForms(const UI_STATE* pState)
{
    if (pState == nullptr || pState->pStore == nullptr)
        return nullptr;
    FORM_LIST* pForms = pState->pStore->lpForm;
    return pForms != nullptr && pForms->lpOverlayFiles != nullptr ? pForms : nullptr;
}

UINT StoredFormCount(const FORM_LIST* pForms)
{
    if (pForms == nullptr)
        return 0;
    const SHORT count = pForms->FormListNum;
    return count < 0 ? 0 : count > static_cast<SHORT>(kFormOverlayCapacity) ? kFormOverlayCapacity
                                                                             : static_cast<UINT>(count);
}

void GetStoredFormPath(const FORM_LIST* pForms, UINT i, LPWSTR out)
{
    out[0] = u'\0';
    if (pForms == nullptr || pForms->lpOverlayFiles == nullptr || i >= kFormOverlayCapacity)
        return;
    std::memcpy(out, pForms->lpOverlayFiles[i], kFormPathChars * sizeof(WCHAR));
    out[kFormPathChars - 1] = u'\0';
}

void ClearFormFileList(UI_STATE* pState)
{
    FORM_LIST* pForms = GetStoredForms(pState);
    if (pForms == nullptr)
        return;
    std::memset(pForms->lpOverlayFiles, 0, kFormOverlayCapacity * sizeof *pForms->lpOverlayFiles);
    pForms->FormListNum = 0;
}

BOOL AddFormPath(UI_STATE* pState, LPCWSTR path)
{
    FORM_LIST* pForms = GetStoredForms(pState);
    if (pForms == nullptr || path == nullptr || path[0] == u'\0')
        return FALSE;
    WCHAR wanted[kFormPathChars] = {};
    CopyTextCut(wanted, kFormPathChars, path);
    UINT empty = kFormOverlayCapacity;
    for (UINT i = 0; i < kFormOverlayCapacity; ++i) {
        WCHAR stored[kFormPathChars];
        GetStoredFormPath(pForms, i, stored);
        if (stored[0] == u'\0') {
            if (empty == kFormOverlayCapacity)
                empty = i;
            continue;
        }
        if (lstrcmpiW(stored, wanted) == 0)
            return TRUE;
    }
    if (empty == kFormOverlayCapacity)
        return FALSE;
    std::memcpy(pForms->lpOverlayFiles[empty], wanted, sizeof wanted);
    // The used slots come first and the first empty one ends the list: that is the number of known files.
    UINT used = 0;
    while (used < kFormOverlayCapacity && pForms->lpOverlayFiles[used][0] != u'\0')
        ++used;
    pForms->FormListNum = static_cast<SHORT>(used);
    return TRUE;
}

void RemoveStoredFormPath(FORM_LIST* pForms, UINT i)
{
    if (pForms == nullptr || pForms->lpOverlayFiles == nullptr || i >= kFormOverlayCapacity)
        return;
    for (UINT next = i + 1; next < kFormOverlayCapacity; ++next)
        std::memcpy(pForms->lpOverlayFiles[next - 1], pForms->lpOverlayFiles[next], sizeof *pForms->lpOverlayFiles);
    std::memset(pForms->lpOverlayFiles[kFormOverlayCapacity - 1], 0, sizeof *pForms->lpOverlayFiles);
    const UINT count = StoredFormCount(pForms);
    pForms->FormListNum = static_cast<SHORT>(count > 0 ? count - 1 : 0);
}
