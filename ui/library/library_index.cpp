// library_index.cpp - the library's registry index: key paths, the driver header, the entries' positions and
// slot keys, and the index made for a fresh library or carried over from an earlier driver.
#include "ui/library/library_index.h"

#include "settings/base/global_memory.h"
#include "settings/params/ui_state_store.h"
#include "settings/registry/file_services.h"
#include "settings/registry/reg_key_guard.h"
#include "settings/registry/registry_paths.h"
#include "settings/registry/registry_services.h"
#include "settings/strings/product_names.h"
#include "settings/strings/res_strings.h"
#include "settings/strings/string_ids.h"
#include "settings/strings/text_copy.h"
#include "ui/core/message_text.h"
#include "ui/library/library_files.h"
#include "ui/library/library_header.h"
#include "ui/library/library_messages.h"
#include "ui/library/profile_text.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>

// The head of an undo record (library_index.h); the copies of its keys follow it in the same block.
struct INDEX_BACKUP {
    DWORD Format;                               // kUndoFormat: a record of another layout is not put back
    DWORD cbRecord;                             // the whole record
    DWORD Keys;                                 // kIndexKeys, or kIndexAndHeaderKeys with the profile key last
};

namespace {

constexpr WCHAR kProfileKeyName[] = u"QN_UIPROFILE";
constexpr WCHAR kLocateKeyName[] = u"Locate Info";
constexpr WCHAR kCountKey[] = u"Count";
constexpr WCHAR kCountValue[] = u"count";
constexpr WCHAR kTurnKey[] = u"Turn";
constexpr WCHAR kNameValue[] = u"Name";
constexpr WCHAR kExtentValue[] = u"Extent";
constexpr WCHAR kPathValue[] = u"Path";
constexpr WCHAR kFileTypeValue[] = u"File Type";
constexpr WCHAR kUnreadableText[] = u"error";
constexpr DWORD kUnreadableNumber = 0xFFFFFFFF;

// The number of presets the driver installs, and how many of the user's entries the upgrade question lists.
constexpr DWORD kPresetCount = 5;
constexpr DWORD kListedEntries = 22;

struct HEADER_NUMBER_ROW {
    LPCWSTR pszValue;
    DWORD LIBRARY_HEADER::*field;
};
constexpr HEADER_NUMBER_ROW kHeaderNumbers[] = {
    {u"DrvVersion",  &LIBRARY_HEADER::DrvVersion },
    {u"UsetVersion", &LIBRARY_HEADER::UsetVersion},
};

// A key path: the parent followed by "\" and the sub-key; FALSE when it does not fit.
bool JoinKey(LPCWSTR pszParent, LPCWSTR pszSub, WCHAR (&out)[kLibraryKeyPathChars])
{
    out[0] = u'\0';
    return AppendText(out, kLibraryKeyPathChars, pszParent) && AppendText(out, kLibraryKeyPathChars, u"\\") &&
           AppendText(out, kLibraryKeyPathChars, pszSub);
}

LPCWSTR ReadLocateKey(const LIBRARY_CONTEXT* pLibrary)
{
    return pLibrary->UseFormerKey != 0 ? pLibrary->FormerLocateKey : pLibrary->LocateKey;
}

void SlotKeyName(DWORD slot, WCHAR (&out)[24])
{
    wsprintfW(out, u"File Info %02d", static_cast<int>(slot));
}

bool OpenForRead(LPCWSTR pszPath, RegKeyGuard& key)
{
    return OpenRegKey(nullptr, GetUserRegRoot(), pszPath, KEY_READ, key.out()) == ERROR_SUCCESS;
}

bool OpenForWrite(LPCWSTR pszPath, RegKeyGuard& key)
{
    return CreateRegKey(nullptr, GetUserRegRoot(), pszPath, 0, KEY_WRITE, key.out(), nullptr) == ERROR_SUCCESS;
}

// A REG_SZ value into a field of cchField characters; a value of another type, or a text that does not fit the
// field with its terminator, is unreadable. The field is left as it was then.
bool ReadRegText(HKEY key, LPCWSTR pszValue, WCHAR* pField, DWORD cchField)
{
    DWORD type = REG_NONE;
    DWORD cb = 0;
    if (ReadRegValue(nullptr, key, pszValue, &type, nullptr, &cb) != ERROR_SUCCESS || type != REG_SZ ||
        cb > cchField * sizeof(WCHAR))
        return false;
    WCHAR text[kLibraryKeyPathChars + 1] = {};
    if (cchField > kLibraryKeyPathChars)
        return false;
    DWORD cbRead = cb;
    if (ReadRegValue(nullptr, key, pszValue, &type, reinterpret_cast<BYTE*>(text), &cbRead) != ERROR_SUCCESS ||
        type != REG_SZ || cbRead > cchField * sizeof(WCHAR))
        return false;
    // The stored text need not end in a NUL: it must fit the field with one.
    const std::size_t length = BoundedTextLength(text, cbRead / sizeof(WCHAR));
    if (length + 1 > cchField)
        return false;
    text[length] = u'\0';
    CopyTextCut(pField, cchField, text);
    return true;
}

bool ReadRegNumber(HKEY key, LPCWSTR pszValue, DWORD* pNumber)
{
    DWORD type = REG_NONE;
    DWORD number = 0;
    DWORD cb = sizeof number;
    if (ReadRegValue(nullptr, key, pszValue, &type, reinterpret_cast<BYTE*>(&number), &cb) != ERROR_SUCCESS ||
        type != REG_DWORD || cb != sizeof number)
        return false;
    *pNumber = number;
    return true;
}

// A value as the library writes it: its type and its bytes.
struct STORED_FORM {
    DWORD Type;
    const BYTE* pBytes;
    DWORD cb;
};

STORED_FORM TextForm(LPCWSTR pszText)
{
    const std::size_t length = BoundedTextLength(pszText, kLibraryKeyPathChars);
    return {REG_SZ, reinterpret_cast<const BYTE*>(pszText), static_cast<DWORD>((length + 1) * sizeof(WCHAR))};
}

STORED_FORM NumberForm(const DWORD& number)
{
    return {REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number};
}

bool WriteForm(HKEY key, LPCWSTR pszValue, const STORED_FORM& form)
{
    return WriteRegValue(nullptr, key, pszValue, form.Type, form.pBytes, form.cb) == ERROR_SUCCESS;
}

// Whether a value is stored exactly as the library would write it: of its type, its bytes and no more.
bool IsStoredAs(HKEY key, LPCWSTR pszValue, const STORED_FORM& form)
{
    BYTE stored[(kLibraryKeyPathChars + 1) * sizeof(WCHAR)];
    DWORD type = REG_NONE;
    DWORD cb = sizeof stored;
    return form.cb <= sizeof stored && ReadRegValue(nullptr, key, pszValue, &type, stored, &cb) == ERROR_SUCCESS &&
           type == form.Type && cb == form.cb && std::memcmp(stored, form.pBytes, cb) == 0;
}

bool WriteRegText(HKEY key, LPCWSTR pszValue, LPCWSTR pszText)
{
    return WriteForm(key, pszValue, TextForm(pszText));
}

bool WriteRegNumber(HKEY key, LPCWSTR pszValue, DWORD number)
{
    return WriteForm(key, pszValue, NumberForm(number));
}

// A number of a sub-key of the reading "Locate Info" key.
bool ReadLocateNumber(const LIBRARY_CONTEXT* pLibrary, LPCWSTR pszSubKey, LPCWSTR pszValue, DWORD* pNumber)
{
    WCHAR path[kLibraryKeyPathChars];
    RegKeyGuard key;
    return JoinKey(ReadLocateKey(pLibrary), pszSubKey, path) && OpenForRead(path, key) &&
           ReadRegNumber(key.get(), pszValue, pNumber);
}

bool WriteLocateNumber(const LIBRARY_CONTEXT* pLibrary, LPCWSTR pszSubKey, LPCWSTR pszValue, DWORD number)
{
    WCHAR path[kLibraryKeyPathChars];
    RegKeyGuard key;
    return JoinKey(pLibrary->LocateKey, pszSubKey, path) && OpenForWrite(path, key) &&
           WriteRegNumber(key.get(), pszValue, number);
}

// Whether a number of a sub-key of the current "Locate Info" key is stored as the library writes it.
bool IsLocateNumberStored(const LIBRARY_CONTEXT* pLibrary, LPCWSTR pszSubKey, LPCWSTR pszValue, DWORD number)
{
    WCHAR path[kLibraryKeyPathChars];
    RegKeyGuard key;
    return JoinKey(pLibrary->LocateKey, pszSubKey, path) && OpenForRead(path, key) &&
           IsStoredAs(key.get(), pszValue, NumberForm(number));
}

// A slot key of the current "Locate Info" key, opened to write (made when missing) or to read.
bool OpenSlotKey(const LIBRARY_CONTEXT* pLibrary, DWORD slot, bool forWrite, RegKeyGuard& key)
{
    WCHAR slotKey[24];
    SlotKeyName(slot, slotKey);
    WCHAR path[kLibraryKeyPathChars];
    return JoinKey(pLibrary->LocateKey, slotKey, path) &&
           (forWrite ? OpenForWrite(path, key) : OpenForRead(path, key));
}

// A slot key's values in the order they are written: path, name, extension, kind.
struct FILE_INFO_VALUE {
    LPCWSTR pszValue;
    STORED_FORM Form;
};
using FILE_INFO_VALUES = std::array<FILE_INFO_VALUE, 4>;

FILE_INFO_VALUES FileInfoValues(LPCWSTR pszFolder, LPCWSTR pszName, LPCWSTR pszExtension, const DWORD& kind)
{
    return {{{kPathValue, TextForm(pszFolder)},
             {kNameValue, TextForm(pszName)},
             {kExtentValue, TextForm(pszExtension)},
             {kFileTypeValue, NumberForm(kind)}}};
}

// The driver directory of the source state, without its trailing backslash.
void GetPresetFolder(const LIBRARY_CONTEXT* pLibrary, WCHAR (&out)[kLibraryFolderChars])
{
    WCHAR folder[MAX_PATH + 1] = {};
    std::memcpy(folder, pLibrary->pSource->DriverDirectory, sizeof pLibrary->pSource->DriverDirectory);
    std::size_t length = BoundedTextLength(folder, MAX_PATH);
    if (length != 0 && folder[length - 1] == u'\\')
        folder[length - 1] = u'\0';
    CopyTextCut(out, kLibraryFolderChars, folder);
}

bool IsPresetKind(DWORD kind)
{
    return kind == kEntryPreset || kind == kEntryPresetLike;
}

bool IsUserKind(DWORD kind)
{
    return kind == kEntryUser || kind == kEntryReadOnly;
}

// The display name stored in a slot's file, when the file exists; empty otherwise.
bool ReadStoredName(const INDEX_FILE_INFO& info, WCHAR (&name)[kLibraryNameChars])
{
    name[0] = u'\0';
    WCHAR path[MAX_PATH];
    if (!MakeLibraryPath(info.Path, info.Name, info.Extent, path) || !IsFilePresent(nullptr, path))
        return false;
    ReadProfileQuotedString(kLibraryNameSection, kLibraryNameKey, info.Name, name, sizeof name, path);
    return true;
}

// One key's values as they stood, in one block: a KEY_COPY, then for each value a VALUE_COPY, its name with
// the terminator and its data, each part padded to four bytes so that every header and name lies aligned.
struct KEY_COPY {
    DWORD cbCopy;                               // the whole block, this header and the padding included
    DWORD Exists;
    DWORD Values;
};
struct VALUE_COPY {
    DWORD Type;
    DWORD cbName;                               // the name with its terminator, unpadded
    DWORD cbData;                               // unpadded
};

constexpr std::uint64_t PadToFour(std::uint64_t cb)
{
    return (cb + 3) & ~std::uint64_t{3};
}

// The keys a change may write, in the order of their copies: "Count", "Turn" and the 25 slot keys of the current
// "Locate Info", then, for a change that writes the header, the profile key (its values: the sub-key "Locate
// Info" is never deleted, so putting the profile key back clears and rewrites its values).
constexpr DWORD kIndexKeys = 2 + kLibraryMaxEntries;
constexpr DWORD kIndexAndHeaderKeys = kIndexKeys + 1;

bool IndexKeyPath(const LIBRARY_CONTEXT* pLibrary, DWORD key, WCHAR (&out)[kLibraryKeyPathChars])
{
    if (key == 0)
        return JoinKey(pLibrary->LocateKey, kCountKey, out);
    if (key == 1)
        return JoinKey(pLibrary->LocateKey, kTurnKey, out);
    if (key == kIndexKeys) {
        out[0] = u'\0';
        return AppendText(out, kLibraryKeyPathChars, pLibrary->ProfileKey) != FALSE;
    }
    WCHAR slotKey[24];
    SlotKeyName(key - 2, slotKey);
    return JoinKey(pLibrary->LocateKey, slotKey, out);
}

// The key's count of values, longest name (characters, without the terminator) and longest data.
bool MeasureKey(HKEY key, DWORD* pValues, DWORD* pcchMaxName, DWORD* pcbMaxData)
{
    return RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, pValues, pcchMaxName,
                            pcbMaxData, nullptr, nullptr) == ERROR_SUCCESS;
}

// A copy of the key at the path, or of its absence; null when it cannot be read whole.
void* CopyKey(LPCWSTR pszPath)
{
    RegKeyGuard key;
    const LONG opened = OpenRegKey(nullptr, GetUserRegRoot(), pszPath, KEY_READ, key.out());
    if (opened == ERROR_FILE_NOT_FOUND) {
        auto* pAbsent = static_cast<KEY_COPY*>(AllocLockedBlock(sizeof(KEY_COPY)));
        if (pAbsent != nullptr)
            pAbsent->cbCopy = sizeof(KEY_COPY);   // and zeroes: a key that was not there
        return pAbsent;
    }
    DWORD values = 0;
    DWORD cchMaxName = 0;
    DWORD cbMaxData = 0;
    if (opened != ERROR_SUCCESS || !MeasureKey(key.get(), &values, &cchMaxName, &cbMaxData))
        return nullptr;
    const std::uint64_t cbName = (std::uint64_t{cchMaxName} + 1) * sizeof(WCHAR);
    const std::uint64_t cbCopy =
        sizeof(KEY_COPY) + std::uint64_t{values} * (sizeof(VALUE_COPY) + PadToFour(cbName) + PadToFour(cbMaxData));
    if (cbCopy > 0x7FFFFFFF)
        return nullptr;
    LockedBlock copy(static_cast<SIZE_T>(cbCopy));
    LockedBlock name(static_cast<SIZE_T>(cbName));
    LockedBlock data(static_cast<SIZE_T>(cbMaxData) + 1);
    if (!copy || !name || !data)
        return nullptr;
    BYTE* at = copy.as<BYTE>() + sizeof(KEY_COPY);
    for (DWORD i = 0; i < values; ++i) {
        DWORD cchName = cchMaxName + 1;
        DWORD type = REG_NONE;
        DWORD cbData = cbMaxData;
        if (RegEnumValueW(key.get(), i, name.as<WCHAR>(), &cchName, nullptr, &type, data.as<BYTE>(), &cbData) !=
                ERROR_SUCCESS ||
            cchName > cchMaxName || cbData > cbMaxData)
            return nullptr;
        auto* pValue = reinterpret_cast<VALUE_COPY*>(at);
        pValue->Type = type;
        pValue->cbName = (cchName + 1) * sizeof(WCHAR);
        pValue->cbData = cbData;
        at += sizeof(VALUE_COPY);
        std::memcpy(at, name.get(), pValue->cbName);
        at += PadToFour(pValue->cbName);
        std::memcpy(at, data.get(), cbData);
        at += PadToFour(cbData);
    }
    auto* pHead = copy.as<KEY_COPY>();
    pHead->cbCopy = static_cast<DWORD>(at - copy.as<BYTE>());
    pHead->Exists = 1;
    pHead->Values = values;
    return copy.release();
}

// Deletes every value of the open key. The values move down as each goes, so the first is taken each time, at
// most as many times as the key had values.
bool ClearKeyValues(HKEY key)
{
    DWORD values = 0;
    DWORD cchMaxName = 0;
    if (!MeasureKey(key, &values, &cchMaxName, nullptr))
        return false;
    LockedBlock name((static_cast<SIZE_T>(cchMaxName) + 1) * sizeof(WCHAR));
    if (!name)
        return false;
    for (DWORD i = 0; i < values; ++i) {
        DWORD cchName = cchMaxName + 1;
        if (RegEnumValueW(key, 0, name.as<WCHAR>(), &cchName, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS ||
            RegDeleteValueW(key, name.as<WCHAR>()) != ERROR_SUCCESS)
            return false;
    }
    return true;
}

// Takes the key away: deleted, or where it cannot be (another program gave it sub-keys), emptied of values.
bool DropKey(LPCWSTR pszPath)
{
    const LONG deleted = DeleteRegKey(nullptr, GetUserRegRoot(), pszPath);
    if (deleted == ERROR_SUCCESS || deleted == ERROR_FILE_NOT_FOUND)
        return true;
    RegKeyGuard key;
    return OpenRegKey(nullptr, GetUserRegRoot(), pszPath, KEY_ALL_ACCESS, key.out()) == ERROR_SUCCESS &&
           ClearKeyValues(key.get());
}

// Makes the key again with the values of its copy, in their order.
bool PutKeyBack(LPCWSTR pszPath, const void* pCopy)
{
    const auto* pHead = static_cast<const KEY_COPY*>(pCopy);
    RegKeyGuard key;
    if (CreateRegKey(nullptr, GetUserRegRoot(), pszPath, 0, KEY_ALL_ACCESS, key.out(), nullptr) != ERROR_SUCCESS ||
        !ClearKeyValues(key.get()))
        return false;
    const BYTE* at = static_cast<const BYTE*>(pCopy) + sizeof(KEY_COPY);
    for (DWORD i = 0; i < pHead->Values; ++i) {
        const auto* pValue = reinterpret_cast<const VALUE_COPY*>(at);
        const auto* pszName = reinterpret_cast<LPCWSTR>(at + sizeof(VALUE_COPY));
        const BYTE* pData = at + sizeof(VALUE_COPY) + PadToFour(pValue->cbName);
        if (WriteRegValue(nullptr, key.get(), pszName, pValue->Type, pData, pValue->cbData) != ERROR_SUCCESS)
            return false;
        at = pData + PadToFour(pValue->cbData);
    }
    return true;
}

// The undo record of a change, in one block: an INDEX_BACKUP head, then the copies of the keys (KEY_COPY blocks,
// one after another in the order of IndexKeyPath). The block in memory and the registry value are the same bytes.
// What each failure leaves:
// - the record cannot be written: nothing has changed, and the change does not start;
// - a write of the change is refused: the keys are put back from memory and the record deleted; where putting
//   back is refused too, the record stays, and the next change or opening puts it back before it reads;
// - the change is whole but its record cannot be deleted: left so, the record would undo at the next opening a
//   change the caller had reported as made, so the change is undone now and reported as failed;
// - the keys are put back but the record cannot be deleted: it holds the keys as they now are, and putting it
//   back again changes nothing;
// - the process ends at any point: the record, once written, is whole, and the next opening puts it back.
constexpr DWORD kUndoFormat = 1;
// The record is one REG_BINARY value, written in one call, so a record is there whole or not at all. It lies in
// the current "Locate Info" key, whose own values no copy holds: putting the keys back never touches it. A reader
// of the index reads only the sub-keys it knows, so an older driver passes it by.
constexpr WCHAR kUndoValue[] = u"Undo";
// Larger than any index of 25 entries and its header, with room for values another program left in its keys; a
// registry of the older format holds no larger value. A larger record is not written (the change does not
// start) and one found is not this driver's.
constexpr DWORD kMaxRecordBytes = 1024 * 1024;

const KEY_COPY* FirstCopy(const INDEX_BACKUP* pRecord)
{
    return reinterpret_cast<const KEY_COPY*>(pRecord + 1);
}

const KEY_COPY* NextCopy(const KEY_COPY* pCopy)
{
    return reinterpret_cast<const KEY_COPY*>(reinterpret_cast<const BYTE*>(pCopy) + pCopy->cbCopy);
}

// Whether cb bytes are a whole undo record as BackUpLibraryIndex makes them: every size inside the record and
// every value name terminated at its end, so that putting it back reads nothing outside it. A record is read from
// the registry, where another program may have written anything.
bool IsWholeRecord(const BYTE* pRecord, DWORD cb)
{
    INDEX_BACKUP head = {};
    if (cb < sizeof head)
        return false;
    std::memcpy(&head, pRecord, sizeof head);
    if (head.Format != kUndoFormat || head.cbRecord != cb ||
        (head.Keys != kIndexKeys && head.Keys != kIndexAndHeaderKeys))
        return false;
    DWORD at = sizeof head;
    for (DWORD key = 0; key < head.Keys; ++key) {
        KEY_COPY copy = {};
        if (cb - at < sizeof copy)
            return false;
        std::memcpy(&copy, pRecord + at, sizeof copy);
        if (copy.cbCopy < sizeof copy || copy.cbCopy > cb - at || copy.cbCopy % 4 != 0 || copy.Exists > 1 ||
            (copy.Exists == 0 && copy.Values != 0))
            return false;
        const DWORD end = at + copy.cbCopy;
        DWORD value = at + sizeof copy;
        for (DWORD i = 0; i < copy.Values; ++i) {
            VALUE_COPY part = {};
            if (end - value < sizeof part)
                return false;
            std::memcpy(&part, pRecord + value, sizeof part);
            value += sizeof part;
            const DWORD cchName = part.cbName / sizeof(WCHAR);
            if (cchName == 0 || part.cbName % sizeof(WCHAR) != 0 || PadToFour(part.cbName) > end - value ||
                BoundedTextLength(reinterpret_cast<const WCHAR*>(pRecord + value), cchName) != cchName - 1)
                return false;
            value += static_cast<DWORD>(PadToFour(part.cbName));
            if (PadToFour(part.cbData) > end - value)
                return false;
            value += static_cast<DWORD>(PadToFour(part.cbData));
        }
        if (value != end)
            return false;
        at = end;
    }
    return at == cb;
}

// The keys a change may write, each as it stands, in one record; null when a key cannot be read whole, the record
// would be too large or memory is short.
INDEX_BACKUP* BackUpLibraryIndex(const LIBRARY_CONTEXT* pLibrary, bool withHeader)
{
    const DWORD keys = withHeader ? kIndexAndHeaderKeys : kIndexKeys;
    void* copies[kIndexAndHeaderKeys] = {};
    std::uint64_t cbRecord = sizeof(INDEX_BACKUP);
    bool copied = true;
    for (DWORD i = 0; i < keys && copied; ++i) {
        WCHAR path[kLibraryKeyPathChars];
        copies[i] = IndexKeyPath(pLibrary, i, path) ? CopyKey(path) : nullptr;
        copied = copies[i] != nullptr;
        if (copied)
            cbRecord += static_cast<const KEY_COPY*>(copies[i])->cbCopy;
    }
    INDEX_BACKUP* pRecord = nullptr;
    if (copied && cbRecord <= kMaxRecordBytes)
        pRecord = static_cast<INDEX_BACKUP*>(AllocLockedBlock(static_cast<SIZE_T>(cbRecord)));
    if (pRecord != nullptr) {
        pRecord->Format = kUndoFormat;
        pRecord->cbRecord = static_cast<DWORD>(cbRecord);
        pRecord->Keys = keys;
        BYTE* at = reinterpret_cast<BYTE*>(pRecord + 1);
        for (DWORD i = 0; i < keys; ++i) {
            const DWORD cbCopy = static_cast<const KEY_COPY*>(copies[i])->cbCopy;
            std::memcpy(at, copies[i], cbCopy);
            at += cbCopy;
        }
    }
    for (void* pCopy : copies)
        FreeLockedBlock(pCopy);
    return pRecord;
}

// Puts every key of the record back as it stood: one that was not there is deleted, one that was is made again
// with its former values and no others. Every key goes first, and then those that were there are made again, so
// that a key the change made or left keeps no place of its own. false when the registry refused a step (the steps
// after it are still taken).
bool RestoreLibraryIndex(const LIBRARY_CONTEXT* pLibrary, const INDEX_BACKUP* pRecord)
{
    bool restored = true;
    const KEY_COPY* pCopy = FirstCopy(pRecord);
    for (DWORD i = 0; i < pRecord->Keys; ++i, pCopy = NextCopy(pCopy)) {
        WCHAR path[kLibraryKeyPathChars];
        restored = IndexKeyPath(pLibrary, i, path) && DropKey(path) && restored;
    }
    pCopy = FirstCopy(pRecord);
    for (DWORD i = 0; i < pRecord->Keys; ++i, pCopy = NextCopy(pCopy)) {
        WCHAR path[kLibraryKeyPathChars];
        if (pCopy->Exists != 0)
            restored = IndexKeyPath(pLibrary, i, path) && PutKeyBack(path, pCopy) && restored;
    }
    return restored;
}

bool WriteUndoRecord(const LIBRARY_CONTEXT* pLibrary, const INDEX_BACKUP* pRecord)
{
    RegKeyGuard key;
    return OpenForWrite(pLibrary->LocateKey, key) &&
           WriteRegValue(nullptr, key.get(), kUndoValue, REG_BINARY, reinterpret_cast<const BYTE*>(pRecord),
                         pRecord->cbRecord) == ERROR_SUCCESS;
}

// Whether no record is left.
bool DeleteUndoRecord(const LIBRARY_CONTEXT* pLibrary)
{
    RegKeyGuard key;
    const LONG opened = OpenRegKey(nullptr, GetUserRegRoot(), pLibrary->LocateKey, KEY_WRITE, key.out());
    if (opened == ERROR_FILE_NOT_FOUND)
        return true;
    const LONG deleted = opened == ERROR_SUCCESS ? RegDeleteValueW(key.get(), kUndoValue) : opened;
    return deleted == ERROR_SUCCESS || deleted == ERROR_FILE_NOT_FOUND;
}

// The index as it stood before an opening rewrites it, read whole first: an upgrade reads and writes the same
// keys when the old index lies under the current key.
struct OLD_INDEX {
    DWORD Count;                                // "Count", at most 25 (the slots go no further)
    DWORD Shown;                                // the positions with a slot, a slot shown twice counted once
    DWORD Slots[kLibraryMaxEntries];            // by position
    INDEX_FILE_INFO Info[kLibraryMaxEntries];   // by slot
};

// A zero-filled OLD_INDEX filled from the index the context reads.
void ReadOldIndex(const LIBRARY_CONTEXT* pLibrary, OLD_INDEX* pOld)
{
    ReadIndexCount(pLibrary, &pOld->Count);
    if (pOld->Count > kLibraryMaxEntries)
        pOld->Count = kLibraryMaxEntries;
    for (DWORD slot = 0; slot < kLibraryMaxEntries; ++slot)
        ReadFileInfo(pLibrary, slot, &pOld->Info[slot]);   // an unreadable kind reads as 0, a preset
    for (DWORD position = 0; position < pOld->Count; ++position) {
        DWORD slot = 0;
        if (!ReadIndexTurn(pLibrary, position, &slot))
            continue;
        bool shown = false;
        for (DWORD i = 0; i < pOld->Shown && !shown; ++i)
            shown = pOld->Slots[i] == slot;
        if (!shown)
            pOld->Slots[pOld->Shown++] = slot;
    }
}

// An index to write: each position's file, in the slot of the same number.
struct NEW_INDEX {
    DWORD Count;
    INDEX_FILE_INFO Records[kLibraryMaxEntries];
};

void AddRecord(NEW_INDEX& index, const INDEX_FILE_INFO& info)
{
    if (index.Count < kLibraryMaxEntries)
        index.Records[index.Count++] = info;
}

// Preset n's record: its file in the driver directory.
INDEX_FILE_INFO PresetRecord(const LIBRARY_CONTEXT* pLibrary, DWORD preset)
{
    INDEX_FILE_INFO info = {};
    GetPresetFolder(pLibrary, info.Path);
    MakeLibraryEntryName(static_cast<LONG>(preset), info.Name);
    CopyText(&info.Extent, u"zsf");
    info.FileType = kEntryPreset;
    return info;
}

void AddPreset(const LIBRARY_CONTEXT* pLibrary, NEW_INDEX& index, DWORD preset)
{
    AddRecord(index, PresetRecord(pLibrary, preset));
}

// "Count", then, once the old "Turn" and slot keys are gone, each position's "Turn" and slot key; false at the
// first write the registry refuses. A key whose delete was refused lies past the count or is written over.
bool WriteNewIndex(const LIBRARY_CONTEXT* pLibrary, const NEW_INDEX& index)
{
    if (!WriteIndexCount(pLibrary, index.Count))
        return false;
    ClearIndexKeys(pLibrary);
    for (DWORD i = 0; i < index.Count; ++i) {
        const INDEX_FILE_INFO& record = index.Records[i];
        if (!WriteIndexTurn(pLibrary, i, i) ||
            !WriteFileInfo(pLibrary, i, record.Path, record.Name, record.Extent, record.FileType))
            return false;
    }
    return true;
}

// Whether preset n's file exists and an entry of the user's in the old index, whose file exists, bears its
// display name.
bool IsPresetShadowed(const LIBRARY_CONTEXT* pLibrary, const OLD_INDEX& old, DWORD preset)
{
    WCHAR name[kLibraryNameChars];
    if (!ReadStoredName(PresetRecord(pLibrary, preset), name))
        return false;
    for (DWORD slot = 0; slot < old.Count; ++slot) {
        WCHAR stored[kLibraryNameChars];
        if (IsUserKind(old.Info[slot].FileType) && ReadStoredName(old.Info[slot], stored) &&
            lstrcmpiW(stored, name) == 0)
            return true;
    }
    return false;
}

// The upgraded records of an older driver's index: the user's entries as they were; the presets as this
// driver's, filling what room is left, up to five.
void UpgradeRecords(const LIBRARY_CONTEXT* pLibrary, const OLD_INDEX& old, NEW_INDEX& index)
{
    DWORD presets = 0;
    for (DWORD slot = 0; slot < old.Count; ++slot)
        if (IsPresetKind(old.Info[slot].FileType))
            ++presets;
    const DWORD users = old.Count - presets;
    const DWORD room = users + kPresetCount > kLibraryMaxEntries ? kLibraryMaxEntries : users + kPresetCount;
    const DWORD budget = room - users;
    DWORD placed = 0;
    DWORD nextPreset = 0;
    for (DWORD position = 0; position < old.Shown; ++position) {
        const INDEX_FILE_INFO& info = old.Info[old.Slots[position]];
        if (!IsPresetKind(info.FileType)) {
            AddRecord(index, info);
            continue;
        }
        // An old preset's place takes the next of this driver's presets while the budget lasts; it leaves the
        // index over the budget, or where an entry of the user's of the preset's name stands for it.
        if (placed == budget)
            continue;
        ++placed;
        const DWORD preset = nextPreset++;
        if (!IsPresetShadowed(pLibrary, old, preset))
            AddPreset(pLibrary, index, preset);
    }
    // The presets the old index did not have follow, as room allows.
    for (; nextPreset < kPresetCount && index.Count < room; ++nextPreset)
        if (!IsPresetShadowed(pLibrary, old, nextPreset))
            AddPreset(pLibrary, index, nextPreset);
}

// The records of the earlier driver's index as they are.
void KeepRecords(const LIBRARY_CONTEXT*, const OLD_INDEX& old, NEW_INDEX& index)
{
    for (DWORD position = 0; position < old.Shown; ++position)
        AddRecord(index, old.Info[old.Slots[position]]);
}

// Reads the index the context reads whole, makes the new one from it and writes that under the current key; false
// when memory is short or the registry refuses a write.
bool RewriteOldIndex(const LIBRARY_CONTEXT* pLibrary,
                     void (*rewrite)(const LIBRARY_CONTEXT*, const OLD_INDEX&, NEW_INDEX&))
{
    LockedBlock oldBlock(sizeof(OLD_INDEX));
    LockedBlock newBlock(sizeof(NEW_INDEX));
    if (!oldBlock || !newBlock)
        return false;
    ReadOldIndex(pLibrary, oldBlock.as<OLD_INDEX>());
    rewrite(pLibrary, *oldBlock.as<OLD_INDEX>(), *newBlock.as<NEW_INDEX>());
    return WriteNewIndex(pLibrary, *newBlock.as<NEW_INDEX>());
}

} // namespace

BOOL BuildLibraryKeyPaths(LIBRARY_CONTEXT* pLibrary)
{
    WCHAR printer[kPrinterNameChars + 1];
    GetStatePrinterName(pLibrary->pSource, printer);
    if (!BuildPrinterRegPath(pLibrary->ProfileKey, kLibraryKeyPathChars, printer, kProfileKeyName, nullptr) ||
        !BuildPrinterRegPath(pLibrary->LocateKey, kLibraryKeyPathChars, printer, kProfileKeyName, kLocateKeyName))
        return FALSE;
    // One key of the earlier driver served every printer.
    WCHAR* former = pLibrary->FormerProfileKey;
    former[0] = u'\0';
    const bool fits = AppendText(former, kLibraryKeyPathChars, u"Software\\Orvane\\") &&
                      AppendText(former, kLibraryKeyPathChars, GetPdlName()) &&
                      AppendText(former, kLibraryKeyPathChars, u"\\Orvane QN-804CJ\\") &&
                      AppendText(former, kLibraryKeyPathChars, pLibrary->Former.Model) &&
                      AppendText(former, kLibraryKeyPathChars, u"\\") &&
                      AppendText(former, kLibraryKeyPathChars, kProfileKeyName);
    WCHAR locate[kLibraryKeyPathChars];
    if (!fits || !JoinKey(former, kLocateKeyName, locate))
        return FALSE;
    CopyTextCut(pLibrary->FormerLocateKey, kLibraryKeyPathChars, locate);
    return TRUE;
}

void FillLibraryHeaders(LIBRARY_CONTEXT* pLibrary)
{
    LIBRARY_HEADER& current = pLibrary->Current;
    CopyText(&current.Manufacture, u"ORVANE TESSALY BUSINESS TECHNOLOGIES, INC.");
    CopyText(&current.Product, u"ORVANE TESSALY VQPDL Driver");
    CopyText(&current.System, u"MS Windows 2000");
    CopyText(&current.Model, u"ORVANE TESSALY QN-804C VQPDL2 V");
    CopyText(&current.Version, kLibraryVersion);
    current.DrvVersion = kLibraryDrvVersion;
    current.UsetVersion = kLibraryUsetVersion;
    LIBRARY_HEADER& former = pLibrary->Former;
    CopyText(&former.Manufacture, u"Orvane Corporation");
    CopyText(&former.Product, u"Orvane VQPDL Driver");
    CopyText(&former.System, u"MS Windows NT/2000/XP");
    CopyText(&former.Model, u"Orvane QN-804C VQPDL2 V");
    CopyText(&former.Version, kLibraryVersion);
    former.DrvVersion = kLibraryDrvVersion;
    former.UsetVersion = kLibraryUsetVersion;
}

BOOL ReadProfileHeader(LPCWSTR pszKeyPath, LIBRARY_HEADER* pHeader)
{
    *pHeader = {};
    RegKeyGuard key;
    if (!OpenForRead(pszKeyPath, key)) {
        CopyText(&pHeader->Manufacture, kUnreadableText);
        return FALSE;
    }
    for (const LIBRARY_HEADER_TEXT& row : kLibraryHeaderTexts) {
        if (!ReadRegText(key.get(), row.pszValue, pHeader->*row.field, kLibraryHeaderChars)) {
            CopyText(&(pHeader->*row.field), kUnreadableText);
            return FALSE;
        }
    }
    for (const HEADER_NUMBER_ROW& row : kHeaderNumbers) {
        if (!ReadRegNumber(key.get(), row.pszValue, &(pHeader->*row.field))) {
            pHeader->*row.field = kUnreadableNumber;
            return FALSE;
        }
    }
    return TRUE;
}

BOOL WriteProfileHeader(const LIBRARY_CONTEXT* pLibrary)
{
    RegKeyGuard key;
    if (!OpenForWrite(pLibrary->ProfileKey, key))
        return FALSE;
    for (const LIBRARY_HEADER_TEXT& row : kLibraryHeaderTexts)
        if (!WriteRegText(key.get(), row.pszValue, pLibrary->Current.*row.field))
            return FALSE;
    for (const HEADER_NUMBER_ROW& row : kHeaderNumbers)
        if (!WriteRegNumber(key.get(), row.pszValue, pLibrary->Current.*row.field))
            return FALSE;
    return TRUE;
}

BOOL ReadIndexCount(const LIBRARY_CONTEXT* pLibrary, DWORD* pCount)
{
    return ReadLocateNumber(pLibrary, kCountKey, kCountValue, pCount) ? TRUE : FALSE;
}

BOOL WriteIndexCount(const LIBRARY_CONTEXT* pLibrary, DWORD count)
{
    return WriteLocateNumber(pLibrary, kCountKey, kCountValue, count) ? TRUE : FALSE;
}

BOOL ReadIndexTurn(const LIBRARY_CONTEXT* pLibrary, DWORD position, DWORD* pSlot)
{
    WCHAR name[12];
    wsprintfW(name, u"%d", static_cast<int>(position));
    DWORD slot = 0;
    if (!ReadLocateNumber(pLibrary, kTurnKey, name, &slot) || slot >= kLibraryMaxEntries)
        return FALSE;
    *pSlot = slot;
    return TRUE;
}

BOOL WriteIndexTurn(const LIBRARY_CONTEXT* pLibrary, DWORD position, DWORD slot)
{
    WCHAR name[12];
    wsprintfW(name, u"%d", static_cast<int>(position));
    return WriteLocateNumber(pLibrary, kTurnKey, name, slot) ? TRUE : FALSE;
}

BOOL ReadFileInfo(const LIBRARY_CONTEXT* pLibrary, DWORD slot, INDEX_FILE_INFO* pInfo)
{
    *pInfo = {};
    CopyText(&pInfo->Extent, u"zsf");
    WCHAR slotKey[24];
    SlotKeyName(slot, slotKey);
    WCHAR path[kLibraryKeyPathChars];
    RegKeyGuard key;
    if (!JoinKey(ReadLocateKey(pLibrary), slotKey, path) || !OpenForRead(path, key))
        return FALSE;
    ReadRegText(key.get(), kNameValue, pInfo->Name, kLibraryNameChars);
    ReadRegText(key.get(), kExtentValue, pInfo->Extent, kLibraryExtensionChars);
    ReadRegText(key.get(), kPathValue, pInfo->Path, kLibraryFolderChars);
    return ReadRegNumber(key.get(), kFileTypeValue, &pInfo->FileType) ? TRUE : FALSE;
}

BOOL WriteFileInfo(const LIBRARY_CONTEXT* pLibrary, DWORD slot, LPCWSTR pszFolder, LPCWSTR pszName,
                   LPCWSTR pszExtension, DWORD kind)
{
    RegKeyGuard key;
    if (!OpenSlotKey(pLibrary, slot, /*forWrite=*/true, key))
        return FALSE;
    for (const FILE_INFO_VALUE& value : FileInfoValues(pszFolder, pszName, pszExtension, kind))
        if (!WriteForm(key.get(), value.pszValue, value.Form))
            return FALSE;
    return TRUE;
}

BOOL IsIndexCountStored(const LIBRARY_CONTEXT* pLibrary, DWORD count)
{
    return IsLocateNumberStored(pLibrary, kCountKey, kCountValue, count) ? TRUE : FALSE;
}

BOOL IsIndexTurnStored(const LIBRARY_CONTEXT* pLibrary, DWORD position, DWORD slot)
{
    WCHAR name[12];
    wsprintfW(name, u"%d", static_cast<int>(position));
    return IsLocateNumberStored(pLibrary, kTurnKey, name, slot) ? TRUE : FALSE;
}

BOOL IsFileInfoStored(const LIBRARY_CONTEXT* pLibrary, DWORD slot, LPCWSTR pszFolder, LPCWSTR pszName,
                      LPCWSTR pszExtension, DWORD kind)
{
    RegKeyGuard key;
    if (!OpenSlotKey(pLibrary, slot, /*forWrite=*/false, key))
        return FALSE;
    for (const FILE_INFO_VALUE& value : FileInfoValues(pszFolder, pszName, pszExtension, kind))
        if (!IsStoredAs(key.get(), value.pszValue, value.Form))
            return FALSE;
    return TRUE;
}

void ClearIndexKeys(const LIBRARY_CONTEXT* pLibrary)
{
    WCHAR path[kLibraryKeyPathChars];
    if (JoinKey(pLibrary->LocateKey, kTurnKey, path))
        DeleteRegKey(nullptr, GetUserRegRoot(), path);
    for (DWORD slot = 0; slot < kLibraryMaxEntries; ++slot) {
        WCHAR slotKey[24];
        SlotKeyName(slot, slotKey);
        if (!JoinKey(pLibrary->LocateKey, slotKey, path) ||
            DeleteRegKey(nullptr, GetUserRegRoot(), path) != ERROR_SUCCESS)
            return;
    }
}

INDEX_BACKUP* BeginIndexChange(const LIBRARY_CONTEXT* pLibrary, BOOL withHeader)
{
    // A record left by a change that could not be undone is put back first: the copy below must be of an index
    // that stands, or a failure of this change would put back half of that one.
    if (!RecoverLibraryIndex(pLibrary))
        return nullptr;
    INDEX_BACKUP* pBackup = BackUpLibraryIndex(pLibrary, withHeader != FALSE);
    if (pBackup != nullptr && !WriteUndoRecord(pLibrary, pBackup)) {
        FreeLockedBlock(pBackup);
        return nullptr;
    }
    return pBackup;
}

BOOL EndIndexChange(const LIBRARY_CONTEXT* pLibrary, INDEX_BACKUP* pBackup, BOOL whole)
{
    if (pBackup == nullptr)
        return FALSE;
    // A whole change whose record cannot be deleted would be undone by the next opening: it is undone now, so
    // that what the caller says (a failure) is what the next opening finds.
    const bool stands = whole != FALSE && DeleteUndoRecord(pLibrary);
    // The record goes only once the keys are as it says; while it is there it describes them (as they stood, or
    // as they now are again), so a delete refused here is harmless.
    if (!stands && RestoreLibraryIndex(pLibrary, pBackup))
        DeleteUndoRecord(pLibrary);
    FreeLockedBlock(pBackup);
    return stands ? TRUE : FALSE;
}

BOOL IsIndexChangePending(const LIBRARY_CONTEXT* pLibrary)
{
    RegKeyGuard key;
    DWORD type = REG_NONE;
    DWORD cb = 0;
    return OpenForRead(pLibrary->LocateKey, key) &&
                   ReadRegValue(nullptr, key.get(), kUndoValue, &type, nullptr, &cb) == ERROR_SUCCESS
               ? TRUE
               : FALSE;
}

BOOL RecoverLibraryIndex(const LIBRARY_CONTEXT* pLibrary)
{
    RegKeyGuard key;
    DWORD type = REG_NONE;
    DWORD cb = 0;
    if (!OpenForRead(pLibrary->LocateKey, key) ||
        ReadRegValue(nullptr, key.get(), kUndoValue, &type, nullptr, &cb) != ERROR_SUCCESS)
        return TRUE;
    // A value of another type or size is no record of this driver's: it goes unread.
    if (type != REG_BINARY || cb < sizeof(INDEX_BACKUP) || cb > kMaxRecordBytes)
        return DeleteUndoRecord(pLibrary) ? TRUE : FALSE;
    LockedBlock record(cb);
    DWORD cbRead = cb;
    if (!record || ReadRegValue(nullptr, key.get(), kUndoValue, &type, record.as<BYTE>(), &cbRead) != ERROR_SUCCESS)
        return FALSE;
    if (type != REG_BINARY || cbRead != cb || !IsWholeRecord(record.as<BYTE>(), cb))
        return DeleteUndoRecord(pLibrary) ? TRUE : FALSE;
    return RestoreLibraryIndex(pLibrary, record.as<INDEX_BACKUP>()) && DeleteUndoRecord(pLibrary) ? TRUE : FALSE;
}

BOOL InitLibraryIndex(const LIBRARY_CONTEXT* pLibrary)
{
    LockedBlock block(sizeof(NEW_INDEX));
    if (!block)
        return FALSE;
    NEW_INDEX& index = *block.as<NEW_INDEX>();
    for (DWORD preset = 0; preset < kPresetCount; ++preset)
        AddPreset(pLibrary, index, preset);
    return WriteNewIndex(pLibrary, index) ? TRUE : FALSE;
}

KeepAnswer AskKeepLibraryEntries(const LIBRARY_CONTEXT* pLibrary)
{
    DWORD count = 0;
    if (!ReadIndexCount(pLibrary, &count) || count == 0)
        return KeepAnswer::Drop;
    if (count > kLibraryMaxEntries)
        count = kLibraryMaxEntries;
    DWORD users = 0;
    for (DWORD slot = 0; slot < count; ++slot) {
        INDEX_FILE_INFO info;
        if (ReadFileInfo(pLibrary, slot, &info) && IsUserKind(info.FileType))
            ++users;
    }
    if (users == 0)
        return KeepAnswer::Drop;

    MessageText text(1024);
    text.AppendFormat(GetResString(kIdsKeepEntriesCount), static_cast<int>(users));
    DWORD listed = 0;
    for (DWORD slot = 0; slot < count; ++slot) {
        INDEX_FILE_INFO info;
        WCHAR name[kLibraryNameChars];
        if (!ReadFileInfo(pLibrary, slot, &info) || !IsUserKind(info.FileType) || !ReadStoredName(info, name))
            continue;
        if (listed == kListedEntries) {
            text.Append(GetResString(kIdsKeepEntriesMore));
            text.Append(GetResString(kIdsKeepEntriesMore));
            break;
        }
        text.Append(GetResString(kIdsKeepEntriesItem));
        text.Append(name);
        text.Append(u"\n");
        ++listed;
    }
    text.Append(GetResString(kIdsKeepEntriesQuestion));
    text.Append(GetResString(kIdsKeepEntriesAnswer));
    // A question cut short could hide the entries its No would drop.
    if (!text)
        return KeepAnswer::NotAsked;
    const int answer = ShowLibraryBox(pLibrary->hOwner, kIdsLibraryCaption, text.get(), MB_YESNO | MB_ICONINFORMATION);
    return answer == IDNO ? KeepAnswer::Drop : KeepAnswer::Keep;
}

BOOL UpgradeLibraryIndex(const LIBRARY_CONTEXT* pLibrary)
{
    return RewriteOldIndex(pLibrary, UpgradeRecords) ? TRUE : FALSE;
}

BOOL TakeOverLibraryIndex(const LIBRARY_CONTEXT* pLibrary)
{
    return RewriteOldIndex(pLibrary, KeepRecords) ? TRUE : FALSE;
}

BOOL RenameIndexRecord(const LIBRARY_CONTEXT* pLibrary, LPCWSTR pszFolder, LPCWSTR pszName, LPCWSTR pszExtension,
                       LPCWSTR pszNewName, BOOL* pListed)
{
    *pListed = FALSE;
    // A pending record would put back a name from before this write.
    if (!RecoverLibraryIndex(pLibrary))
        return FALSE;
    DWORD count = 0;
    if (!ReadIndexCount(pLibrary, &count))
        return TRUE;
    for (DWORD position = 0; position < count && position < kLibraryMaxEntries; ++position) {
        DWORD slot = 0;
        INDEX_FILE_INFO info;
        if (!ReadIndexTurn(pLibrary, position, &slot))
            continue;
        ReadFileInfo(pLibrary, slot, &info);
        if (!SameFileText(info.Path, pszFolder) || !SameFileText(info.Name, pszName) ||
            !SameFileText(info.Extent, pszExtension))
            continue;
        *pListed = TRUE;
        WCHAR slotKey[24];
        SlotKeyName(slot, slotKey);
        WCHAR path[kLibraryKeyPathChars];
        RegKeyGuard key;
        return JoinKey(pLibrary->LocateKey, slotKey, path) && OpenForWrite(path, key) &&
                       WriteRegText(key.get(), kNameValue, pszNewName)
                   ? TRUE
                   : FALSE;
    }
    return TRUE;
}

void DropMissingLibraryFiles(LIBRARY_CONTEXT* pLibrary, DWORD count)
{
    DWORD kept = 0;
    for (DWORD position = 0; position < count && position < kLibraryMaxEntries; ++position) {
        DWORD slot = 0;
        if (!ReadIndexTurn(pLibrary, position, &slot))
            continue;   // a position without a slot, or with one outside the index, has no file
        INDEX_FILE_INFO info;
        ReadFileInfo(pLibrary, slot, &info);
        WCHAR path[MAX_PATH];
        if (!MakeLibraryPath(info.Path, info.Name, info.Extent, path) || !IsFilePresent(nullptr, path))
            continue;
        // A slot shown twice is one file: it is listed once.
        bool listed = false;
        for (DWORD i = 0; i < kept && !listed; ++i)
            listed = pLibrary->Order[i] == slot;
        if (!listed)
            pLibrary->Order[kept++] = static_cast<WORD>(slot);
    }
    pLibrary->Count = kept;
}

BOOL ReadProfileValue(LIBRARY_CONTEXT* pLibrary, LPCWSTR pszValue, LPWSTR pszOut, LPCWSTR pszDefault, DWORD cbOut)
{
    const DWORD cchOut = cbOut / sizeof(WCHAR);
    if (pszOut == nullptr || cchOut == 0)
        return FALSE;
    RegKeyGuard key;
    if (pLibrary != nullptr && pszValue != nullptr && OpenForRead(pLibrary->ProfileKey, key) &&
        ReadRegText(key.get(), pszValue, pszOut, cchOut < kLibraryKeyPathChars ? cchOut : kLibraryKeyPathChars))
        return TRUE;
    CopyTextCut(pszOut, cchOut, pszDefault != nullptr ? pszDefault : u"");
    return FALSE;
}

BOOL WriteProfileValue(LIBRARY_CONTEXT* pLibrary, LPCWSTR pszValue, LPCWSTR pszText)
{
    RegKeyGuard key;
    return pLibrary != nullptr && pszValue != nullptr && pszText != nullptr &&
                   OpenForWrite(pLibrary->ProfileKey, key) && WriteRegText(key.get(), pszValue, pszText)
               ? TRUE
               : FALSE;
}
