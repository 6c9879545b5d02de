// library_entry.cpp - reading, making and writing one entry of the settings library, and the settings groups
// a recall takes from an entry's clone.
#include "ui/library/library_entry.h"

#include "settings/base/global_memory.h"
#include "settings/devmode/driver_devmode.h"
#include "settings/pagelist/page_list_text.h"
#include "settings/params/settings_file.h"
#include "settings/params/ui_state_clone.h"
#include "settings/params/ui_state_store.h"
#include "settings/registry/file_services.h"
#include "settings/strings/res_strings.h"
#include "settings/strings/string_ids.h"
#include "settings/strings/text_copy.h"
#include "ui/core/message_text.h"
#include "ui/core/state/named_insert_lists.h"
#include "ui/library/library_files.h"
#include "ui/library/library_header.h"
#include "ui/library/library_messages.h"
#include "ui/library/profile_text.h"

#include <cstring>
#include <initializer_list>
#include <iterator>

namespace {

constexpr WCHAR kSettingsSection[] = u"QN_SETTING LIBRARY UIPARAM";
constexpr WCHAR kPageListsKey[] = u"pagenumStr";
constexpr WCHAR kKindKey[] = u"attributes";
constexpr WCHAR kUsetVersionKey[] = u"usetversion";

constexpr LPCWSTR kReservedKeys[] = {u"reserved0", u"reserved1", u"reserved2", u"reserved3", u"reserved4"};

// Settings a library entry never keeps, with the values they are reset to.
constexpr WORD kOutputPrint = 2;
constexpr WORD kOutputMethodNormal = 1;
constexpr WORD kFaxCoverGrouped = 2;
// lpEngine of a preset that takes the sheet's own engine.
constexpr WORD kEngineOfSheet = 99;

// One settings group of a recall: taken always (bit 0) or when its bit of the mask is set, in this order.
struct SETTINGS_GROUP_ROW {
    DWORD dwBit;
    WORD  wGroup;
};
constexpr SETTINGS_GROUP_ROW kSettingsGroups[] = {
    {0,  1},   // the basic settings
    {1,  2},   // original size, orientation and copies
    {2,  3},   // custom paper sizes
    // TODO: the named insert lists are reset after group 5, and the form file list is emptied before group 7,
    // once the insert-sheet and form-overlay pages keep them; until then the groups replace the lists whole.
    {8,  5},   // insert-sheet lists
    {64, 7},   // form-overlay file lists
    {4,  4},   // watermark message lists
    {32, 6},
    {16, 8},
};

WORD CurrentOf(const ITEM_LIST* pList)
{
    return pList != nullptr ? pList->wCurrent : 0;
}

void SetCurrent(ITEM_LIST* pList, WORD value)
{
    if (pList != nullptr)
        pList->wCurrent = value;
}

bool IsPresetKind(DWORD kind)
{
    return kind == kEntryPreset || kind == kEntryPresetLike;
}

UI_STATE* NewEntryClone(const UI_STATE* pSource, LPCWSTR pszWorkingCopy)
{
    UI_STATE* pClone = CloneUiState(pSource);
    if (pClone != nullptr)
        CopyTextCut(pClone->SettingsFilePath, MAX_PATH, pszWorkingCopy);
    return pClone;
}

void DeleteWorkingCopy(UI_STATE* pClone)
{
    if (pClone != nullptr && pClone->SettingsFilePath[0] != u'\0')
        RemoveFile(nullptr, pClone->SettingsFilePath);
}

// The file's settings and page lists into the clone; false when the working copy cannot be opened or read
// whole. The clone starts as a copy of the sheet: a read cut short by a memory shortage would leave it the
// sheet's settings where the file's belong, and a recall would bring those back as the entry's.
bool LoadEntrySettings(UI_STATE* pClone, LPCWSTR pszWorkingCopy)
{
    const HANDLE file = OpenFileHandle(nullptr, pszWorkingCopy, GENERIC_READ, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                                       nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    CloseFileHandle(nullptr, file);
    const UINT cbText = GetPageListTextSize();
    LockedBlock text(cbText);
    if (!text || !LoadLibrarySettings(pClone, pszWorkingCopy))
        return false;
    LoadInsertListNames(nullptr, pClone);
    ReadProfileString(nullptr, kSettingsSection, kPageListsKey, u"", text.as<WCHAR>(), cbText / sizeof(WCHAR),
                      pszWorkingCopy);
    ReadPageListsText(&pClone->pagenumStr, text.as<WCHAR>());
    CopyTextCut(pClone->SettingsFilePath, MAX_PATH, pszWorkingCopy);
    return true;
}

BOOL SaveEntrySettings(UI_STATE* pClone, LPCWSTR pszFile)
{
    // Settings missing from the file would come back as defaults when it is recalled: a failed write fails
    // the save, and the entry's file is never made from it.
    if (!SaveLibrarySettings(pClone, pszFile))
        return FALSE;
    const UINT cbText = GetPageListTextSize();
    LockedBlock text(cbText);
    if (!text)
        return FALSE;
    WritePageListsText(&pClone->pagenumStr, text.as<WCHAR>(), cbText / sizeof(WCHAR));
    return WriteProfileString(nullptr, kSettingsSection, kPageListsKey, text.as<WCHAR>(), pszFile);
}

void ReadDriverInfoSection(LIBRARY_ENTRY* pEntry, LPCWSTR pszFile)
{
    for (const LIBRARY_HEADER_TEXT& row : kLibraryHeaderTexts)
        ReadProfileString(nullptr, kLibraryDriverInfoSection, row.pszFileKey, u"", pEntry->Header.*row.field,
                          kLibraryHeaderChars, pszFile);
    pEntry->Header.UsetVersion = ReadProfileInt(nullptr, kLibraryDriverInfoSection, kUsetVersionKey, 0, pszFile);
    pEntry->Kind = ReadProfileInt(nullptr, kLibraryDriverInfoSection, kKindKey, kEntryUser, pszFile);
}

BOOL WriteLibrarySections(const LIBRARY_ENTRY* pEntry, LPCWSTR pszFile)
{
    if (!WriteProfileQuotedString(kLibraryNameSection, kLibraryNameKey, pEntry->Name, pszFile) ||
        !WriteProfileComment(kLibraryCommentSection, pEntry->Comment, pszFile))
        return FALSE;
    for (const LIBRARY_HEADER_TEXT& row : kLibraryHeaderTexts)
        if (!WriteProfileString(nullptr, kLibraryDriverInfoSection, row.pszFileKey, pEntry->Header.*row.field, pszFile))
            return FALSE;
    // The driver that writes the file says its own version: the header read from a file does not hold one.
    WCHAR number[12];
    wsprintfW(number, u"%ld", static_cast<long>(kLibraryDrvVersion));
    if (!WriteProfileString(nullptr, kLibraryDriverInfoSection, u"versionnum", number, pszFile))
        return FALSE;
    wsprintfW(number, u"%d", static_cast<int>(pEntry->Header.UsetVersion));
    if (!WriteProfileString(nullptr, kLibraryDriverInfoSection, kUsetVersionKey, number, pszFile))
        return FALSE;
    for (LPCWSTR key : kReservedKeys)
        if (!WriteProfileString(nullptr, kLibraryDriverInfoSection, key, u"", pszFile))
            return FALSE;
    return TRUE;
}

// Tells the user that a file's system, model or version is not this driver's: resource text kIdsFileDiffers filled
// with the entry's name, the label of what differs, the file's and this driver's value, followed by the
// given texts. The box's answer; 0, with nothing shown, when memory is too short for its text.
int ShowFileDiffers(const LIBRARY_CONTEXT* pLibrary, const LIBRARY_ENTRY* pEntry, UINT idsLabel,
                    LPCWSTR pszFileValue, LPCWSTR pszDriverValue, std::initializer_list<UINT> more, UINT style)
{
    const LPCWSTR label = GetResString(idsLabel);
    MessageText text(1024);
    text.AppendFormat(GetResString(kIdsFileDiffers), pEntry->Name, label, pszFileValue, label, pszDriverValue,
                      label, label);
    for (UINT ids : more)
        text.Append(GetResString(ids));
    return text ? ShowLibraryBox(pLibrary->hOwner, kIdsLibraryCaption, text.get(), style) : 0;
}

// Checks the file's system, model and version against this driver's; the code of the refusal, or
// kReadEntryDone (a version the user let convert marks the entry changed). A refusal the user cannot be told of
// for want of memory is that want's, kReadEntryNoMemory: the file stays in the library, unconverted, until an
// opening can say why it does not.
DWORD CheckEntryHeader(const LIBRARY_CONTEXT* pLibrary, LIBRARY_ENTRY* pEntry, BOOL atOpen)
{
    const LIBRARY_HEADER& header = pEntry->Header;
    const auto told = [](int answer, DWORD code) { return answer != 0 ? code : kReadEntryNoMemory; };
    if (lstrcmpiW(header.System, pLibrary->Current.System) != 0 &&
        lstrcmpiW(header.System, pLibrary->Former.System) != 0)
        return told(ShowFileDiffers(pLibrary, pEntry, kIdsLibrarySystemLabel, header.System,
                                    pLibrary->Current.System, {}, MB_ICONINFORMATION),
                    kReadEntryOtherSystem);
    if (lstrcmpiW(header.Model, pLibrary->Current.Model) != 0 &&
        lstrcmpiW(header.Model, pLibrary->Former.Model) != 0)
        return told(ShowFileDiffers(pLibrary, pEntry, kIdsLibraryModelLabel, header.Model, pLibrary->Current.Model,
                                    {}, MB_ICONINFORMATION),
                    kReadEntryOtherModel);
    if (lstrcmpW(header.Version, kLibraryVersion) == 0)
        return kReadEntryDone;
    if (pEntry->Kind == kEntryReadOnly) {
        const int answer =
            atOpen ? ShowFileDiffers(pLibrary, pEntry, kIdsLibraryVersionLabel, header.Version, kLibraryVersion,
                                     {kIdsReadOnlyVersionAtOpen, kIdsReadOnlyVersionDropped}, MB_ICONINFORMATION)
                   : ShowFileDiffers(pLibrary, pEntry, kIdsLibraryVersionLabel, header.Version, kLibraryVersion,
                                     {kIdsReadOnlyVersion}, MB_ICONINFORMATION);
        return told(answer, kReadEntryReadOnlyVersion);
    }
    const int answer = ShowFileDiffers(pLibrary, pEntry, kIdsLibraryVersionLabel, header.Version, kLibraryVersion,
                                       {kIdsConvertVersion, kIdsConvertQuestion}, MB_YESNO | MB_ICONINFORMATION);
    if (answer != IDYES)
        return told(answer, kReadEntryKeptVersion);
    CopyText(&pEntry->Header.Version, kLibraryVersion);
    pEntry->State = kEntryChanged;
    return kReadEntryDone;
}

LIBRARY_ENTRY* FailRead(LIBRARY_ENTRY* pEntry, DWORD* pCode, DWORD code)
{
    FreeLibraryEntry(pEntry);
    if (pCode != nullptr)
        *pCode = code;
    return nullptr;
}

} // namespace

LIBRARY_ENTRY* ReadLibraryEntry(LIBRARY_CONTEXT* pLibrary, LPCWSTR pszFolder, LPCWSTR pszName,
                                LPCWSTR pszExtension, DWORD* pCode, BOOL atOpen)
{
    if (pszFolder == nullptr || pszName == nullptr || pszExtension == nullptr || pszFolder[0] == u'\0' ||
        pszName[0] == u'\0' || pszExtension[0] == u'\0')
        return FailRead(nullptr, pCode, kReadEntryNoName);
    WCHAR path[MAX_PATH];
    if (!MakeLibraryPath(pszFolder, pszName, pszExtension, path) || !IsFilePresent(nullptr, path))
        return FailRead(nullptr, pCode, kReadEntryMissing);
    auto* pEntry = static_cast<LIBRARY_ENTRY*>(AllocLockedBlock(sizeof(LIBRARY_ENTRY)));
    if (pEntry == nullptr)
        return FailRead(nullptr, pCode, kReadEntryNoMemory);

    CopyText(&pEntry->Folder, pszFolder);
    CopyText(&pEntry->FileName, pszName);
    CopyText(&pEntry->Extension, pszExtension);
    CopyText(&pEntry->WrittenFolder, pszFolder);
    CopyText(&pEntry->WrittenFileName, pszName);
    CopyText(&pEntry->WrittenExtension, pszExtension);
    ReadProfileComment(kLibraryCommentSection, u"", pEntry->Comment, sizeof pEntry->Comment, path);
    ReadProfileQuotedString(kLibraryNameSection, kLibraryNameKey, pEntry->FileName, pEntry->Name, sizeof pEntry->Name,
                            path);
    ReadDriverInfoSection(pEntry, path);
    // A kind this driver does not know is kept from every change, as a file that cannot be written is.
    if (pEntry->Kind > kEntryPresetLike)
        pEntry->Kind = kEntryReadOnly;
    if (pEntry->Kind == kEntryUser && (!IsFolderWritable(pLibrary, pEntry->Folder) || !IsFileWritable(path)))
        pEntry->Kind = kEntryReadOnly;
    if (pEntry->Header.Manufacture[0] == u'\0' || pEntry->Header.Product[0] == u'\0')
        return FailRead(pEntry, pCode, kReadEntryNoHeader);
    pEntry->State = kEntryClean;
    if (const DWORD refused = CheckEntryHeader(pLibrary, pEntry, atOpen); refused != kReadEntryDone)
        return FailRead(pEntry, pCode, refused);
    // The settings of a file cut short would come back as defaults where the file stops. Registering it is
    // refused; at an opening it keeps its place in the library (so that the entries after it keep theirs) but
    // holds no settings, so that it is never recalled nor written.
    if (!EndsWithWholeLine(path)) {
        if (!atOpen)
            return FailRead(pEntry, pCode, kReadEntryDamaged);
        if (pCode != nullptr)
            *pCode = kReadEntryDone;
        return pEntry;
    }

    WCHAR working[MAX_PATH];
    if (!MakeTempCopy(u"zsf", path, working))
        return FailRead(pEntry, pCode, kReadEntryNoCopy);
    pEntry->pSettings = NewEntryClone(pLibrary->pSource, working);
    if (pEntry->pSettings == nullptr) {
        RemoveFile(nullptr, working);
        return FailRead(pEntry, pCode, kReadEntryNoClone);
    }
    if (pLibrary->LoadSettings != 0) {
        if (!LoadEntrySettings(pEntry->pSettings, working))
            return FailRead(pEntry, pCode, kReadEntryNoSettings);
        ITEM_LIST* pEngine = pEntry->pSettings->lpEngine;
        if (IsPresetKind(pEntry->Kind) && CurrentOf(pEngine) == kEngineOfSheet)
            SetCurrent(pEngine, CurrentOf(pLibrary->pSource->lpEngine));
    }
    if (pCode != nullptr)
        *pCode = kReadEntryDone;
    return pEntry;
}

BOOL IsTransientReadFailure(DWORD code)
{
    return code == kReadEntryNoMemory || code == kReadEntryNoCopy || code == kReadEntryNoClone ||
                   code == kReadEntryNoSettings
               ? TRUE
               : FALSE;
}

LIBRARY_ENTRY* NewLibraryEntry(LIBRARY_CONTEXT* pLibrary, UI_STATE* pWorking, LPCWSTR pszFolder, LPCWSTR pszName,
                               LPCWSTR pszComment)
{
    auto* pEntry = static_cast<LIBRARY_ENTRY*>(AllocLockedBlock(sizeof(LIBRARY_ENTRY)));
    WCHAR working[MAX_PATH];
    if (pEntry == nullptr || !MakeTempCopy(u"zsf", pWorking->SettingsFilePath, working)) {
        FreeLockedBlock(pEntry);
        ShowLibraryBox(pLibrary->hOwner, kIdsSaveSettingsCaption, GetResString(kIdsEntryNotMade), MB_ICONEXCLAMATION);
        return nullptr;
    }
    pEntry->pSettings = NewEntryClone(pWorking, working);
    if (pEntry->pSettings == nullptr)
        RemoveFile(nullptr, working);
    // An entry that could not take every group of the working state is not made: its file would lack them.
    if (pEntry->pSettings == nullptr || !ApplySettingsGroups(pEntry->pSettings, pWorking, kAllSettingsGroups)) {
        FreeLibraryEntry(pEntry);   // with the clone's working copy
        ShowLibraryBox(pLibrary->hOwner, kIdsSaveSettingsCaption, GetResString(kIdsEntryNotMade), MB_ICONEXCLAMATION);
        return nullptr;
    }
    pEntry->State = kEntryNew;
    pEntry->Kind = kEntryUser;
    CopyText(&pEntry->Name, pszName);
    CopyText(&pEntry->Folder, pszFolder);
    CopyText(&pEntry->FileName, pszName);
    CopyText(&pEntry->Extension, u"zsf");
    CopyText(&pEntry->WrittenFolder, pszFolder);
    CopyText(&pEntry->WrittenFileName, pszName);
    CopyText(&pEntry->WrittenExtension, u"zsf");
    CopyText(&pEntry->Comment, pszComment);
    pEntry->Header = pLibrary->Current;
    return pEntry;
}

void FreeLibraryEntry(LIBRARY_ENTRY* pEntry)
{
    if (pEntry == nullptr)
        return;
    DeleteWorkingCopy(pEntry->pSettings);
    FreeUiStateClone(&pEntry->pSettings);
    FreeLockedBlock(pEntry);
}

BOOL WriteLibraryEntryFile(LIBRARY_CONTEXT* pLibrary, LIBRARY_ENTRY* pEntry, LPCWSTR pszTarget, LPWSTR pszDisplaced,
                           LPWSTR pszFormerLeft)
{
    if (pszDisplaced != nullptr)
        pszDisplaced[0] = u'\0';
    if (pszFormerLeft != nullptr)
        pszFormerLeft[0] = u'\0';
    if (pEntry == nullptr || pEntry->pSettings == nullptr || pEntry->Kind == kEntryReadOnly || pszTarget == nullptr)
        return FALSE;
    if (pEntry->State == kEntryClean)
        return TRUE;
    // A new entry holds the settings it was made from; one read without its settings holds the file's own in
    // its working copy, which then keeps them and takes only the library's sections.
    const bool holdsSettings = pLibrary->LoadSettings != 0 || pEntry->State == kEntryNew;
    const LPCWSTR working = pEntry->pSettings->SettingsFilePath;
    if (!WriteLibrarySections(pEntry, working) || (holdsSettings && !SaveEntrySettings(pEntry->pSettings, working)))
        return FALSE;

    const bool moves = !SameFileText(pEntry->Folder, pEntry->WrittenFolder) ||
                       !SameFileText(pEntry->FileName, pEntry->WrittenFileName) ||
                       !SameFileText(pEntry->Extension, pEntry->WrittenExtension);
    WCHAR former[MAX_PATH] = {};
    if (moves && !MakeLibraryPath(pEntry->WrittenFolder, pEntry->WrittenFileName, pEntry->WrittenExtension, former))
        return FALSE;
    // The file is made whole under a temporary name beside the target and only then takes its place: a copy
    // that breaks off (the disk is full) never leaves a file cut short under the entry's name, nor truncates
    // the file it was to replace.
    WCHAR copy[MAX_PATH];
    if (!MakeFolderCopy(pEntry->Folder, u"ppp", working, copy))
        return FALSE;
    // The target first and the former file after it: a failure on the way never leaves the entry without a file.
    WCHAR displaced[MAX_PATH];
    if (!ReplaceWithFile(pszTarget, copy, displaced)) {
        RemoveFile(nullptr, copy);
        return FALSE;
    }
    if (moves && pszFormerLeft == nullptr && !RemoveFile(nullptr, former)) {
        // The target goes back to what it was: the file it replaced, or none.
        if (displaced[0] != u'\0')
            ReplaceWithFile(pszTarget, displaced);
        else
            RemoveFile(nullptr, pszTarget);
        return FALSE;
    }
    CopyText(&pEntry->WrittenFolder, pEntry->Folder);
    CopyText(&pEntry->WrittenFileName, pEntry->FileName);
    CopyText(&pEntry->WrittenExtension, pEntry->Extension);
    pEntry->State = kEntryClean;
    if (pszDisplaced != nullptr)
        CopyTextCut(pszDisplaced, MAX_PATH, displaced);
    else if (displaced[0] != u'\0')
        RemoveFile(nullptr, displaced);
    if (moves && pszFormerLeft != nullptr)
        CopyTextCut(pszFormerLeft, MAX_PATH, former);
    return TRUE;
}

BOOL ApplySettingsGroups(UI_STATE* pTarget, UI_STATE* pSource, DWORD mask)
{
    if (pTarget == nullptr || pSource == nullptr)
        return FALSE;
    BOOL whole = TRUE;
    for (const SETTINGS_GROUP_ROW& row : kSettingsGroups)
        if ((row.dwBit == 0 || (mask & row.dwBit) != 0) && !ReadSettingsFileGroup(pTarget, pSource, row.wGroup))
            whole = FALSE;
    return whole;
}

BOOL ResetUnstoredSettings(LIBRARY_CONTEXT* pLibrary, UI_STATE* pClone)
{
    if (pClone == nullptr)
        return FALSE;
    const bool confidential = pClone->Password_Check.wCurrent == 1;
    const bool overlay = CurrentOf(pClone->lpOverlay) != kOverlayNone;
    const bool imageSave = pClone->POD_Check.wCurrent == 1 && pClone->JobComb_Check.wCurrent == 1;
    if (confidential || overlay || imageSave) {
        MessageText text(1024);
        text.AppendFormat(GetResString(kIdsUnstoredIntro));
        text.Append(GetResString(kIdsUnstoredList));
        if (confidential)
            text.Append(GetResString(kIdsUnstoredConfidential));
        if (overlay)
            text.Append(GetResString(kIdsUnstoredForm));
        if (imageSave)
            text.AppendFormat(GetResString(kIdsUnstoredImageSave), GetResString(kIdsImageSaveName));
        // A notice that cannot name what it switched off would leave the user to find it out: the clone is given
        // up instead, and the save is refused for want of memory.
        if (!text)
            return FALSE;
        ShowLibraryBox(pLibrary != nullptr ? pLibrary->hOwner : nullptr, kIdsSaveSettingsCaption, text.get(),
                       MB_ICONEXCLAMATION);
    }
    pClone->Password_Check.wCurrent = 0;
    pClone->JobComb_Check.wCurrent = 0;
    SetCurrent(pClone->lpOverlay, kOverlayNone);
    SetCurrent(pClone->lpOutput, kOutputPrint);
    SetCurrent(pClone->lpOutputMethod, kOutputMethodNormal);
    if (pClone->FaxCover_ReceivePersonal.wCurrent == kFaxCoverGrouped)
        pClone->FaxCover_ReceivePersonal.wCurrent = 0;
    return TRUE;
}
