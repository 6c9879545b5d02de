// store.cpp - the registry's tree, its handles, path splitting and the reset at each new world.
#include "registry/store.h"
#include "common/handles.h"
#include "common/text_util.h"
#include "common/world_state.h"
#include "registry/persistence.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace platform::registry {
namespace {

// Generic rights a caller may ask for, and the key rights each stands for.
constexpr DWORD kGenericRead = 0x80000000;
constexpr DWORD kGenericWrite = 0x40000000;
constexpr DWORD kGenericExecute = 0x20000000;
constexpr DWORD kGenericAll = 0x10000000;
// MAXIMUM_ALLOWED is handled the same way as GENERIC_ALL: MapGenericRights grants KEY_ALL_ACCESS
// for either bit.
constexpr DWORD kMaximumAllowed = 0x02000000;

// There is one registry for the whole process: two root trees and the handle table, all under one
// mutex. ResetRegistry is the only function here that locks it itself. The others expect the
// caller to hold it through LockRegistry.
struct Registry {
    std::mutex mutex;
    std::shared_ptr<Key> currentUser;
    std::shared_ptr<Key> localMachine;
    HandleTable<OpenKey> handles{kKeyHandleBase};
};

// Builds an empty key named after the predefined root. It is called only for HKEY_CURRENT_USER and
// HKEY_LOCAL_MACHINE.
std::shared_ptr<Key> NewRoot(HKEY root)
{
    auto key = std::make_shared<Key>();
    key->name = RootName(root);
    return key;
}

Registry& TheRegistry()
{
    // A function-local static runs this lambda once, even when the first calls happen at the same
    // time, so both roots exist before any caller sees the registry.
    static Registry* registry = [] {
        auto* fresh = new Registry();   // never destroyed: modules may still call in at process exit
        fresh->currentUser = NewRoot(HKEY_CURRENT_USER);
        fresh->localMachine = NewRoot(HKEY_LOCAL_MACHINE);
        return fresh;
    }();
    return *registry;
}

// Flags the whole subtree, not just the key. A caller still holding a shared_ptr to any descendant
// then gets ERROR_KEY_DELETED from FindOpenKey instead of reaching the old tree.
void MarkDeleted(Key& key)
{
    key.deleted = true;
    for (const auto& sub : key.subKeys)
        MarkDeleted(*sub);
}

// A new world starts with empty trees; handles of the old world are forgotten, and keys that outlive them
// in someone's hands count as deleted.
void ResetRegistry()
{
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    StopKeeping();
    // Clearing the table drops its OpenKey records. Copies that FindOpenKey already handed out
    // still keep their Key alive, which is why the trees are flagged below before the roots are
    // swapped.
    registry.handles.Clear();
    MarkDeleted(*registry.currentUser);
    MarkDeleted(*registry.localMachine);
    registry.currentUser = NewRoot(HKEY_CURRENT_USER);
    registry.localMachine = NewRoot(HKEY_LOCAL_MACHINE);
}

// Registers the reset during static initialization. The comma expression gives the registration a
// bool to initialize.
const bool kResetRegistered = (OnWorldReset(ResetRegistry), true);

// Generic bits stay set and the matching key rights are added. For example, GENERIC_READ alone
// becomes 0x80000000 | KEY_READ. The mapped value, not the request, is what FindOpenKeyWith tests
// later.
REGSAM MapGenericRights(REGSAM sam)
{
    if (sam & (kGenericAll | kMaximumAllowed))
        sam |= KEY_ALL_ACCESS;
    if (sam & (kGenericRead | kGenericExecute))
        sam |= KEY_READ;
    if (sam & kGenericWrite)
        sam |= KEY_WRITE;
    return sam;
}

FILETIME Now()
{
    // FILETIME counts 100-nanosecond intervals from 1601-01-01; the Unix epoch lies 11644473600 s later.
    const auto since1970 = std::chrono::system_clock::now().time_since_epoch();
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(since1970).count();
    // At the Unix epoch, ns is 0 and ticks is 116444736000000000, which is 0x019DB1DED53E8000.
    // That splits into a high part of 0x019DB1DE and a low part of 0xD53E8000.
    const auto ticks = static_cast<uint64_t>(ns / 100) + 116444736000000000ULL;
    return FILETIME{static_cast<DWORD>(ticks & 0xFFFFFFFF), static_cast<DWORD>(ticks >> 32)};
}

} // namespace

// Returns the lock already held, so a caller can keep the registry locked across several calls,
// such as a path lookup and the AddHandle that follows it.
std::unique_lock<std::mutex> LockRegistry()
{
    return std::unique_lock(TheRegistry().mutex);
}

// Only these two roots have trees. Any other value gives null, which sends FindOpenKey on to the
// handle table.
std::shared_ptr<Key> RootKey(HKEY root)
{
    if (root == HKEY_CURRENT_USER)
        return TheRegistry().currentUser;
    if (root == HKEY_LOCAL_MACHINE)
        return TheRegistry().localMachine;
    return nullptr;
}

std::u16string_view RootName(HKEY root)
{
    if (root == HKEY_CURRENT_USER)
        return u"HKEY_CURRENT_USER";
    if (root == HKEY_LOCAL_MACHINE)
        return u"HKEY_LOCAL_MACHINE";
    return u"";
}

// Predefined roots need no opening: they come back with KEY_ALL_ACCESS, and their deleted flag is
// not checked. Other handles are copied out of the table, so the caller shares the Key but not the
// table entry.
LONG FindOpenKey(HKEY hKey, OpenKey& open)
{
    if (std::shared_ptr<Key> root = RootKey(hKey)) {
        open = OpenKey{std::move(root), KEY_ALL_ACCESS};
        return ERROR_SUCCESS;
    }
    const std::shared_ptr<OpenKey> found = TheRegistry().handles.Find(hKey);
    if (found == nullptr)
        return ERROR_INVALID_HANDLE;
    if (found->key->deleted)
        return ERROR_KEY_DELETED;
    open = *found;
    return ERROR_SUCCESS;
}

// Every bit in needed must be present. For example, a handle opened for KEY_READ that asks for
// KEY_SET_VALUE gets ERROR_ACCESS_DENIED. A failed lookup is reported before any rights check.
LONG FindOpenKeyWith(HKEY hKey, REGSAM needed, OpenKey& open)
{
    const LONG result = FindOpenKey(hKey, open);
    if (result != ERROR_SUCCESS)
        return result;
    if ((open.access & needed) != needed)
        return ERROR_ACCESS_DENIED;
    return ERROR_SUCCESS;
}

HKEY AddHandle(std::shared_ptr<Key> key, REGSAM samDesired)
{
    auto open = std::make_shared<OpenKey>(OpenKey{std::move(key), MapGenericRights(samDesired)});
    return TheRegistry().handles.Add<HKEY>(std::move(open));
}

// Returns true only when the table gave back a record for hKey.
bool RemoveHandle(HKEY hKey)
{
    return TheRegistry().handles.Remove(hKey) != nullptr;
}

// For example, u"Software\\Vendor\\" gives {Software, Vendor}: one trailing backslash is dropped.
// A leading backslash, or two backslashes together, gives ERROR_BAD_PATHNAME. An empty path gives
// no parts, meaning the start key itself. The parts point into path's buffer, so path must outlive
// them.
LONG SplitPath(const WCHAR* path, std::vector<std::u16string_view>& parts)
{
    parts.clear();
    std::u16string_view rest = View(path);
    if (!rest.empty() && rest.front() == u'\\')
        return ERROR_BAD_PATHNAME;
    if (!rest.empty() && rest.back() == u'\\')
        rest.remove_suffix(1);
    if (rest.empty())
        return ERROR_SUCCESS;
    // One part per backslash, plus one.
    parts.reserve(1 + static_cast<size_t>(std::count(rest.begin(), rest.end(), u'\\')));   // one allocation
    while (true) {
        const size_t end = rest.find(u'\\');
        const std::u16string_view part = rest.substr(0, end);
        if (part.empty())
            return ERROR_BAD_PATHNAME;
        parts.push_back(part);
        if (end == std::u16string_view::npos)
            return ERROR_SUCCESS;
        rest.remove_prefix(end + 1);
    }
}

std::shared_ptr<Key> FindSubKey(const Key& key, std::u16string_view name)
{
    for (const auto& sub : key.subKeys)
        if (EqualsNoCase(sub->name, name))
            return sub;
    return nullptr;
}

// With an empty parts list, returns start itself. Names are compared without case at each level.
std::shared_ptr<Key> FindPath(const std::shared_ptr<Key>& start, const std::vector<std::u16string_view>& parts)
{
    std::shared_ptr<Key> key = start;
    for (std::u16string_view part : parts) {
        key = FindSubKey(*key, part);
        if (key == nullptr)
            return nullptr;
    }
    return key;
}

bool WouldCreate(const std::shared_ptr<Key>& start, const std::vector<std::u16string_view>& parts)
{
    return FindPath(start, parts) == nullptr;
}

// On return, created says whether the final key was made here. Once one level is new, every deeper
// level is new as well. For A\\B, where A exists and B does not, it ends true. Each new key
// records its parent as a raw pointer, and the parent's subKeys owns the child. The parent also
// gets a NoteChange.
std::shared_ptr<Key> CreatePath(const std::shared_ptr<Key>& start, const std::vector<std::u16string_view>& parts,
                                bool& created)
{
    created = false;
    std::shared_ptr<Key> key = start;
    for (std::u16string_view part : parts) {
        std::shared_ptr<Key> sub = FindSubKey(*key, part);
        created = sub == nullptr;
        if (created) {
            sub = std::make_shared<Key>();
            sub->name = part;
            sub->parent = key.get();
            sub->lastWrite = Now();
            key->subKeys.push_back(sub);
            NoteChange(*key);
        }
        key = std::move(sub);
    }
    return key;
}

// Flags only this key and unlinks it from its parent's list. A key with no parent, such as a root,
// is only flagged.
void RemoveKey(Key& key)
{
    Key* parent = key.parent;
    key.deleted = true;
    if (parent == nullptr)
        return;
    for (auto it = parent->subKeys.begin(); it != parent->subKeys.end(); ++it) {
        if (it->get() == &key) {
            parent->subKeys.erase(it);
            break;
        }
    }
    key.parent = nullptr;
    NoteChange(*parent);
}

Value* FindValue(Key& key, std::u16string_view name)
{
    for (Value& value : key.values)
        if (EqualsNoCase(value.name, name))
            return &value;
    return nullptr;
}

// An existing value with the same name, compared without case, keeps its stored name but gets the
// new type and bytes. Otherwise a new value is appended.
void PutValue(Key& key, std::u16string_view name, DWORD type, const BYTE* data, DWORD cbData)
{
    Value* value = FindValue(key, name);
    if (value == nullptr) {
        key.values.push_back(Value{std::u16string(name), type, {}});
        value = &key.values.back();
    }
    value->type = type;
    value->data.assign(data, data + cbData);
    NoteChange(key);
}

bool EraseValue(Key& key, std::u16string_view name)
{
    for (auto it = key.values.begin(); it != key.values.end(); ++it) {
        if (EqualsNoCase(it->name, name)) {
            key.values.erase(it);
            NoteChange(key);
            return true;
        }
    }
    return false;
}

// Each edit ends here: the key's lastWrite is stamped and SaveIfKept runs. CreatePath reaches this
// once for each level it creates.
void NoteChange(Key& key)
{
    key.lastWrite = Now();
    SaveIfKept();
}

// Returns the names from the root down to the parent, without the key's own name. For a key at
// HKEY_LOCAL_MACHINE\\A\\B it gives {HKEY_LOCAL_MACHINE, A}. Inserting at the front keeps the root
// first.
std::vector<std::u16string> AncestorNames(const Key& key)
{
    std::vector<std::u16string> names;
    for (const Key* up = key.parent; up != nullptr; up = up->parent)
        names.insert(names.begin(), up->name);
    return names;
}

} // namespace platform::registry
