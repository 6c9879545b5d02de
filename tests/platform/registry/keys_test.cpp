// keys_test.cpp - creating, opening, closing, deleting and enumerating registry keys.
#include "host/faults.h"
#include "host/inspect.h"
#include "support/heap_count.h"
#include "support/world_fixture.h"
#include "win/windows.h"

#include <string>

using RegistryKeys = WorldTest;

// Creates the key at path under parent, or opens it if it already exists. key starts as nullptr,
// so a call that writes nothing hands back nullptr. A failure is recorded with EXPECT rather than
// ASSERT, because gtest's fatal assertions can only be used in functions that return void.
static HKEY CreateKey(HKEY parent, const WCHAR* path, REGSAM sam = KEY_ALL_ACCESS)
{
    HKEY key = nullptr;
    EXPECT_EQ(RegCreateKeyExW(parent, path, 0, nullptr, 0, sam, nullptr, &key, nullptr), ERROR_SUCCESS);
    return key;
}

// Reads the name of sub-key number index into a 64-character buffer and reports the call's status
// through result. On any failure it returns an empty string, so callers must check result rather
// than whether the name is empty.
static std::u16string EnumKeyName(HKEY key, DWORD index, LONG& result)
{
    WCHAR name[64];
    // cch goes in as the buffer size in characters. On success it comes back as the name's length
    // without the terminator, which sizes the returned string exactly.
    DWORD cch = 64;
    result = RegEnumKeyExW(key, index, name, &cch, nullptr, nullptr, nullptr, nullptr);
    return result == ERROR_SUCCESS ? std::u16string(name, cch) : std::u16string();
}

// Every sub-key name of key, in enumeration order, up to ERROR_NO_MORE_ITEMS.
static std::u16string SubKeyNames(HKEY key)
{
    // Names are joined with commas in the order they are enumerated, e.g. "Zeta,alpha,Mid".
    std::u16string names;
    LONG result = ERROR_SUCCESS;
    // The cap of 100 stops a runaway enumeration. If it is reached, result is still ERROR_SUCCESS
    // and the check after the loop fails.
    for (DWORD index = 0; index < 100; ++index) {
        const std::u16string name = EnumKeyName(key, index, result);
        if (result != ERROR_SUCCESS)
            break;
        // Only names after the first get a leading comma, so one name gives "MixedCase" with no
        // separator.
        names += (names.empty() ? u"" : u",") + name;
    }
    // Any stop other than running out of sub-keys fails here, e.g. ERROR_MORE_DATA for a name
    // longer than 64 characters.
    EXPECT_EQ(result, ERROR_NO_MORE_ITEMS);
    return names;
}

// Each case runs against the tree the earlier cases left behind. The disposition describes only
// the last component of the path, so "software\\VENDOR" reports an existing key even though the
// first case made it. The dump shows each key once, spelled as it was first created.
TEST_F(RegistryKeys, CreatesMissingKeysAlongThePathAndSaysWhetherTheLastIsNew)
{
    struct Case { const WCHAR* path; DWORD disposition; };
    const Case cases[] = {
        {u"Software\\Vendor\\App", REG_CREATED_NEW_KEY},
        {u"software\\VENDOR", REG_OPENED_EXISTING_KEY},
        {u"Software\\Vendor\\App\\", REG_OPENED_EXISTING_KEY},   // a trailing backslash names the same key
        {u"Software\\Vendor\\Other", REG_CREATED_NEW_KEY},
    };
    for (const Case& c : cases) {
        // The case index is the element's distance from the start of the array, so a failure names
        // the row of the table.
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        HKEY key = nullptr;
        DWORD disposition = 0;
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, c.path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                                  &disposition), ERROR_SUCCESS);
        EXPECT_EQ(disposition, c.disposition);
        EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    }
    EXPECT_EQ(host::RegistryDump(HKEY_CURRENT_USER),
              "[HKEY_CURRENT_USER]\n"
              "[HKEY_CURRENT_USER\\Software]\n"
              "[HKEY_CURRENT_USER\\Software\\Vendor]\n"
              "[HKEY_CURRENT_USER\\Software\\Vendor\\App]\n"
              "[HKEY_CURRENT_USER\\Software\\Vendor\\Other]\n");
    // Everything above went under HKEY_CURRENT_USER, so HKEY_LOCAL_MACHINE must still hold only
    // its root.
    EXPECT_EQ(host::RegistryDump(HKEY_LOCAL_MACHINE), "[HKEY_LOCAL_MACHINE]\n") << "the roots are separate trees";
}

TEST_F(RegistryKeys, NamesMatchWithoutRegardToCaseAndKeepTheCaseTheyWereCreatedWith)
{
    RegCloseKey(CreateKey(HKEY_LOCAL_MACHINE, u"Software\\MixedCase"));
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"SOFTWARE\\mixedcase", 0, KEY_READ, &key), ERROR_SUCCESS);
    RegCloseKey(key);
    // This path differs in case from the existing key, so Sub goes under MixedCase instead of a
    // new sibling being created.
    RegCloseKey(CreateKey(HKEY_LOCAL_MACHINE, u"SOFTWARE\\MIXEDCASE\\Sub"));

    // CreateKey on an existing key just opens it, which gives a handle for enumeration.
    HKEY software = CreateKey(HKEY_LOCAL_MACHINE, u"software");
    EXPECT_EQ(SubKeyNames(software), u"MixedCase");
    RegCloseKey(software);
    // The dump's path argument is matched without regard to case, while the output keeps the
    // stored spelling "Software".
    EXPECT_EQ(host::RegistryDump(HKEY_LOCAL_MACHINE, u"SOFTWARE"),
              "[HKEY_LOCAL_MACHINE\\Software]\n"
              "[HKEY_LOCAL_MACHINE\\Software\\MixedCase]\n"
              "[HKEY_LOCAL_MACHINE\\Software\\MixedCase\\Sub]\n");
}

// A leading, lone or doubled backslash is a bad path for both calls. A missing key fails to open,
// but create makes the whole chain. An empty or null path gives a new handle to HKEY_CURRENT_USER
// itself, never the root constant.
TEST_F(RegistryKeys, OpenAndCreateAnswerForEachKindOfPath)
{
    RegCloseKey(CreateKey(HKEY_CURRENT_USER, u"Software"));
    struct Case { const WCHAR* path; LONG open; LONG create; };
    const Case cases[] = {
        {u"Software",           ERROR_SUCCESS,        ERROR_SUCCESS     },
        {u"\\Software",         ERROR_BAD_PATHNAME,   ERROR_BAD_PATHNAME},
        {u"\\",                 ERROR_BAD_PATHNAME,   ERROR_BAD_PATHNAME},
        {u"Software\\\\App",    ERROR_BAD_PATHNAME,   ERROR_BAD_PATHNAME},
        {u"Missing\\Deeper",    ERROR_FILE_NOT_FOUND, ERROR_SUCCESS     },
        {u"",                   ERROR_SUCCESS,        ERROR_SUCCESS     },   // a new handle to the same key
        {nullptr,               ERROR_SUCCESS,        ERROR_SUCCESS     },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        // Preset to a value neither call should leave behind, so the next check proves that a
        // failure resets the output to nullptr.
        HKEY key = HKEY_USERS;   // a stale value must not survive a failure
        EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, c.path, 0, KEY_READ, &key), c.open);
        EXPECT_EQ(key == nullptr, c.open != ERROR_SUCCESS);
        EXPECT_NE(key, HKEY_CURRENT_USER);
        // The result is not checked, so closing the nullptr left by a failed case adds no failure.
        RegCloseKey(key);
        key = HKEY_USERS;
        EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, c.path, 0, nullptr, 0, KEY_READ, nullptr, &key, nullptr),
                  c.create);
        EXPECT_EQ(key == nullptr, c.create != ERROR_SUCCESS);
        RegCloseKey(key);
    }
    // The path is known to be good, so this isolates the null phkResult as the parameter error.
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software", 0, KEY_READ, nullptr), ERROR_INVALID_PARAMETER);
}

// Two roots the registry does not keep, nullptr, and a value never handed out. Every call answers
// ERROR_INVALID_HANDLE before looking at its other arguments, so RegEnumKeyExW with all-null
// buffers still reports the handle.
TEST_F(RegistryKeys, RefusesHandlesItDidNotHandOutAndRootsItDoesNotKeep)
{
    const HKEY unknown[] = {HKEY_CLASSES_ROOT, HKEY_USERS, nullptr, reinterpret_cast<HKEY>(0x1234)};
    for (HKEY hKey : unknown) {
        SCOPED_TRACE(testing::Message() << "handle " << hKey);
        HKEY key = nullptr;
        EXPECT_EQ(RegOpenKeyExW(hKey, u"Software", 0, KEY_READ, &key), ERROR_INVALID_HANDLE);
        EXPECT_EQ(RegCreateKeyExW(hKey, u"Software", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_INVALID_HANDLE);
        EXPECT_EQ(RegQueryValueExW(hKey, u"x", nullptr, nullptr, nullptr, nullptr), ERROR_INVALID_HANDLE);
        EXPECT_EQ(RegEnumKeyExW(hKey, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), ERROR_INVALID_HANDLE);
    }
    EXPECT_EQ(RegCloseKey(reinterpret_cast<HKEY>(0x1234)), ERROR_INVALID_HANDLE);
}

TEST_F(RegistryKeys, EachHandleClosesOnItsOwnAndThePredefinedRootsSurviveClosing)
{
    HKEY first = CreateKey(HKEY_CURRENT_USER, u"Software");
    HKEY second = nullptr;
    // A null sub-key on an open handle gives a second, distinct handle to the same key.
    ASSERT_EQ(RegOpenKeyExW(first, nullptr, 0, KEY_ALL_ACCESS, &second), ERROR_SUCCESS);
    EXPECT_NE(second, first);
    // Closing first must leave second working; the value write through second checks this.
    EXPECT_EQ(RegCloseKey(first), ERROR_SUCCESS);
    const DWORD one = 1;
    EXPECT_EQ(RegSetValueExW(second, u"v", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), 4), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(second), ERROR_SUCCESS);
    // A second close of the same handle is refused, and so is any use of it after closing.
    EXPECT_EQ(RegCloseKey(second), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegSetValueExW(second, u"v", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), 4),
              ERROR_INVALID_HANDLE);

    // Closing a predefined root succeeds every time and the root stays usable, as the open below
    // shows.
    EXPECT_EQ(RegCloseKey(HKEY_CURRENT_USER), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(HKEY_CURRENT_USER), ERROR_SUCCESS);
    HKEY again = nullptr;
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software", 0, KEY_READ, &again), ERROR_SUCCESS);
    RegCloseKey(again);
}

// A process keeps some keys open for good while thousands of others come and go after them: the old handles
// and one kept in the middle still answer, and every closed one, old or new, is refused.
TEST_F(RegistryKeys, HandlesKeptOpenAnswerAfterThousandsOpenedAndClosedSinceThem)
{
    const HKEY first = CreateKey(HKEY_CURRENT_USER, u"Software\\First");
    // Its handle value is kept after closing, so the check below can confirm it is still refused
    // after thousands of later handles.
    const HKEY closedEarly = CreateKey(HKEY_CURRENT_USER, u"Software");
    ASSERT_EQ(RegCloseKey(closedEarly), ERROR_SUCCESS);
    HKEY middle = nullptr;
    HKEY closedLate = nullptr;
    // 12000 create-and-close pairs. The handle from i == 6000 stays open as middle, and closedLate
    // ends as the handle from i == 11999.
    for (int i = 0; i < 12000; ++i) {
        HKEY key = CreateKey(HKEY_CURRENT_USER, u"Software");
        if (i == 6000) {
            middle = key;
            // Skipping the close also keeps closedLate from recording the handle that stays open.
            continue;
        }
        ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
        closedLate = key;
    }
    for (HKEY open : {first, middle}) {
        // Only the call's status is checked; the sub-key count itself is not.
        DWORD subKeys = 99;
        EXPECT_EQ(RegQueryInfoKeyW(open, nullptr, nullptr, nullptr, &subKeys, nullptr, nullptr, nullptr, nullptr,
                                   nullptr, nullptr, nullptr), ERROR_SUCCESS);
    }
    // The handle closed before the loop and the last one closed in it must both be refused.
    for (HKEY closed : {closedEarly, closedLate})
        EXPECT_EQ(RegCloseKey(closed), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegCloseKey(middle), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(first), ERROR_SUCCESS);
    // Once closed, first is refused like the others.
    EXPECT_EQ(RegCloseKey(first), ERROR_INVALID_HANDLE);
}

// The cases depend on their order. Parent is refused while Child exists. Child is deleted despite
// differing case, and a second delete finds nothing. The empty path names the root and is denied,
// null is a parameter error, and a leading backslash is a bad path. Finally Parent, now childless,
// is deleted.
TEST_F(RegistryKeys, DeleteRefusesAKeyWithSubKeysAndTheRoot)
{
    RegCloseKey(CreateKey(HKEY_CURRENT_USER, u"Parent\\Child"));
    struct Case { HKEY from; const WCHAR* path; LONG result; };
    const Case cases[] = {
        {HKEY_CURRENT_USER, u"Parent",          ERROR_ACCESS_DENIED    },
        {HKEY_CURRENT_USER, u"parent\\CHILD",   ERROR_SUCCESS          },
        {HKEY_CURRENT_USER, u"Parent\\Child",   ERROR_FILE_NOT_FOUND   },
        {HKEY_CURRENT_USER, u"",                ERROR_ACCESS_DENIED    },   // the root itself
        {HKEY_CURRENT_USER, nullptr,            ERROR_INVALID_PARAMETER},
        {HKEY_CURRENT_USER, u"\\Parent",        ERROR_BAD_PATHNAME     },
        {HKEY_CURRENT_USER, u"Parent",          ERROR_SUCCESS          },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        EXPECT_EQ(RegDeleteKeyW(c.from, c.path), c.result);
    }
    EXPECT_EQ(host::RegistryDump(HKEY_CURRENT_USER), "[HKEY_CURRENT_USER]\n");

    HKEY own = CreateKey(HKEY_CURRENT_USER, u"Own");
    EXPECT_EQ(RegDeleteKeyW(own, u""), ERROR_SUCCESS) << "an empty sub-key deletes the handle's own key";
    // Closing a handle whose key was just deleted through it is still expected to work.
    RegCloseKey(own);
    EXPECT_EQ(host::RegistryDump(HKEY_CURRENT_USER), "[HKEY_CURRENT_USER]\n");
}

TEST_F(RegistryKeys, AHandleToAKeyDeletedElsewhereAnswersKeyDeleted)
{
    HKEY stale = CreateKey(HKEY_CURRENT_USER, u"Gone");
    ASSERT_EQ(RegDeleteKeyW(HKEY_CURRENT_USER, u"Gone"), ERROR_SUCCESS);
    HKEY fresh = CreateKey(HKEY_CURRENT_USER, u"Gone");   // a new key of the same name is another key

    HKEY sub = nullptr;
    const DWORD one = 1;
    DWORD cb = 4;
    DWORD count = 0;
    WCHAR name[8];
    DWORD cch = 8;
    // Each call on the stale handle answers ERROR_KEY_DELETED, although a key named Gone exists
    // again. The handle is tied to the deleted key, not to its path.
    EXPECT_EQ(RegSetValueExW(stale, u"v", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), 4), ERROR_KEY_DELETED);
    EXPECT_EQ(RegQueryValueExW(stale, u"v", nullptr, nullptr, nullptr, &cb), ERROR_KEY_DELETED);
    EXPECT_EQ(RegDeleteValueW(stale, u"v"), ERROR_KEY_DELETED);
    EXPECT_EQ(RegEnumKeyExW(stale, 0, name, &cch, nullptr, nullptr, nullptr, nullptr), ERROR_KEY_DELETED);
    EXPECT_EQ(RegEnumValueW(stale, 0, name, &cch, nullptr, nullptr, nullptr, nullptr), ERROR_KEY_DELETED);
    EXPECT_EQ(RegQueryInfoKeyW(stale, nullptr, nullptr, nullptr, &count, nullptr, nullptr, nullptr, nullptr, nullptr,
                               nullptr, nullptr), ERROR_KEY_DELETED);
    EXPECT_EQ(RegCreateKeyExW(stale, u"Sub", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &sub, nullptr),
              ERROR_KEY_DELETED);
    EXPECT_EQ(RegOpenKeyExW(stale, nullptr, 0, KEY_READ, &sub), ERROR_KEY_DELETED);
    EXPECT_EQ(RegDeleteKeyW(stale, u""), ERROR_KEY_DELETED);
    EXPECT_EQ(RegFlushKey(stale), ERROR_KEY_DELETED);
    // Closing is the one call that still succeeds on the stale handle.
    EXPECT_EQ(RegCloseKey(stale), ERROR_SUCCESS);

    // The new key of the same name takes writes and flushes normally.
    EXPECT_EQ(RegSetValueExW(fresh, u"v", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), 4), ERROR_SUCCESS);
    EXPECT_EQ(RegFlushKey(fresh), ERROR_SUCCESS);
    RegCloseKey(fresh);
}

// Sub-keys enumerate in creation order, not sorted by name or case.
TEST_F(RegistryKeys, EnumerationFollowsCreationOrderAndSeesADeletionAtOnce)
{
    HKEY parent = CreateKey(HKEY_CURRENT_USER, u"Software");
    for (const WCHAR* name : {u"Zeta", u"alpha", u"Mid"})
        RegCloseKey(CreateKey(parent, name));
    EXPECT_EQ(SubKeyNames(parent), u"Zeta,alpha,Mid");
    // Deleting with different case removes "alpha", and enumeration reflects it at once.
    ASSERT_EQ(RegDeleteKeyW(parent, u"ALPHA"), ERROR_SUCCESS);
    EXPECT_EQ(SubKeyNames(parent), u"Zeta,Mid");
    // The recreated "alpha" is a new key, so it goes to the end: "Zeta,Mid,alpha".
    RegCloseKey(CreateKey(parent, u"alpha"));
    EXPECT_EQ(SubKeyNames(parent), u"Zeta,Mid,alpha");
    RegCloseKey(parent);
}

// "Mid" has 3 characters. A buffer of 0 or 3 fails with ERROR_MORE_DATA and cch set to 4, counting
// the terminator. A buffer of 4 or more succeeds with cch set to 3.
TEST_F(RegistryKeys, EnumKeyCountsNameSizesInCharacters)
{
    HKEY parent = CreateKey(HKEY_CURRENT_USER, u"Software");
    RegCloseKey(CreateKey(parent, u"Mid"));
    struct Case { DWORD cchIn; LONG result; DWORD cchOut; };
    const Case cases[] = {
        { 0, ERROR_MORE_DATA, 4},   // the size asked for counts the terminator
        { 3, ERROR_MORE_DATA, 4},
        { 4, ERROR_SUCCESS,   3},   // the size answered does not
        {10, ERROR_SUCCESS,   3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "cchIn " << c.cchIn);
        WCHAR name[10];
        // The fill shows whether the call wrote into the buffer.
        std::fill(std::begin(name), std::end(name), u'#');
        DWORD cch = c.cchIn;
        EXPECT_EQ(RegEnumKeyExW(parent, 0, name, &cch, nullptr, nullptr, nullptr, nullptr), c.result);
        EXPECT_EQ(cch, c.cchOut);
        if (c.result == ERROR_SUCCESS)
            EXPECT_EQ(std::u16string(name, 4), std::u16string(u"Mid\0", 4));
        else
            EXPECT_EQ(name[0], u'#') << "a failed call copies nothing";
    }
    DWORD cch = 10;
    WCHAR name[10];
    // Index 1 is one past the only sub-key.
    EXPECT_EQ(RegEnumKeyExW(parent, 1, name, &cch, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);
    // A null lpcchName is a parameter error even though a buffer is given.
    EXPECT_EQ(RegEnumKeyExW(parent, 0, name, nullptr, nullptr, nullptr, nullptr, nullptr), ERROR_INVALID_PARAMETER);
    RegCloseKey(parent);
}

TEST_F(RegistryKeys, QueryInfoCountsSubKeysAndValuesWithTheirLongestSizes)
{
    HKEY key = CreateKey(HKEY_CURRENT_USER, u"Software");
    // The sub-key names are 1 and 7 characters long, so maxSubKey should be 7.
    RegCloseKey(CreateKey(key, u"a"));
    RegCloseKey(CreateKey(key, u"longest"));
    const BYTE ten[10] = {};
    // The value names are 1 and 9 characters long and hold 4 and 10 bytes, giving 9 and 10.
    // Neither write's result is checked.
    RegSetValueExW(key, u"v", 0, REG_DWORD, ten, 4);
    RegSetValueExW(key, u"valuename", 0, REG_BINARY, ten, 10);

    // cchClass and className are preset so the test sees the call write an empty class: a length
    // of 0 and a terminator in the first slot.
    DWORD subKeys = 0, maxSubKey = 0, values = 0, maxValueName = 0, maxData = 0, cchClass = 5;
    WCHAR className[5] = u"####";
    ASSERT_EQ(RegQueryInfoKeyW(key, className, &cchClass, nullptr, &subKeys, &maxSubKey, nullptr, &values,
                               &maxValueName, &maxData, nullptr, nullptr), ERROR_SUCCESS);
    EXPECT_EQ(subKeys, 2u);
    EXPECT_EQ(maxSubKey, 7u);      // characters, without the terminator
    EXPECT_EQ(values, 2u);
    EXPECT_EQ(maxValueName, 9u);
    EXPECT_EQ(maxData, 10u);       // bytes
    EXPECT_EQ(cchClass, 0u);
    EXPECT_EQ(className[0], u'\0');
    RegCloseKey(key);
}

TEST_F(RegistryKeys, HonoursTheAccessAHandleWasOpenedWith)
{
    HKEY setup = CreateKey(HKEY_CURRENT_USER, u"Software");
    const DWORD one = 1;
    // Setup runs with full access, so every access case below finds the value "v".
    RegSetValueExW(setup, u"v", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), 4);
    RegCloseKey(setup);

    constexpr REGSAM kGenericRead = 0x80000000;
    constexpr REGSAM kGenericWrite = 0x40000000;
    struct Case { REGSAM sam; bool canQuery; bool canSet; bool canEnumerate; };
    // KEY_READ and generic read allow query and enumerate. KEY_WRITE, KEY_SET_VALUE and generic
    // write allow only set. 0 allows nothing, yet every open still succeeds.
    const Case cases[] = {
        {KEY_READ,       true,  false, true },
        {KEY_WRITE,      false, true,  false},
        {KEY_SET_VALUE,  false, true,  false},
        {KEY_ALL_ACCESS, true,  true,  true },
        {kGenericRead,   true,  false, true },
        {kGenericWrite,  false, true,  false},
        {0,              false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "sam 0x" << std::hex << c.sam);
        HKEY key = nullptr;
        ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software", 0, c.sam, &key), ERROR_SUCCESS);
        DWORD cb = 4;
        DWORD data = 0;
        WCHAR name[8];
        DWORD cch = 8;
        const LONG denied = ERROR_ACCESS_DENIED;
        EXPECT_EQ(RegQueryValueExW(key, u"v", nullptr, nullptr, reinterpret_cast<BYTE*>(&data), &cb),
                  c.canQuery ? ERROR_SUCCESS : denied);
        EXPECT_EQ(RegEnumValueW(key, 0, name, &cch, nullptr, nullptr, nullptr, nullptr),
                  c.canQuery ? ERROR_SUCCESS : denied);
        EXPECT_EQ(RegSetValueExW(key, u"v", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), 4),
                  c.canSet ? ERROR_SUCCESS : denied);
        // With the set right, the delete gets as far as looking up the name and finds none.
        // Without it, access is refused before the lookup.
        EXPECT_EQ(RegDeleteValueW(key, u"missing"), c.canSet ? ERROR_FILE_NOT_FOUND : denied);
        // cch is reset because the RegEnumValueW call above may have changed it.
        cch = 8;
        // Software has no sub-keys here, so an allowed enumeration answers ERROR_NO_MORE_ITEMS.
        EXPECT_EQ(RegEnumKeyExW(key, 0, name, &cch, nullptr, nullptr, nullptr, nullptr),
                  c.canEnumerate ? ERROR_NO_MORE_ITEMS : denied);
        // Creating and deleting sub-keys is a matter of the key, not of the handle's access.
        HKEY sub = nullptr;
        // This succeeds even for the handle opened with sam 0.
        EXPECT_EQ(RegCreateKeyExW(key, u"Sub", 0, nullptr, 0, KEY_READ, nullptr, &sub, nullptr), ERROR_SUCCESS);
        RegCloseKey(sub);
        EXPECT_EQ(RegDeleteKeyW(key, u"Sub"), ERROR_SUCCESS);
        RegCloseKey(key);
    }
}

TEST_F(RegistryKeys, AnInjectedWriteFaultRefusesCreatingAndDeletingKeysAndChangesNothing)
{
    RegCloseKey(CreateKey(HKEY_CURRENT_USER, u"Software\\Leaf"));
    const std::string before = host::RegistryDump(HKEY_CURRENT_USER);

    // Arms one registry-write fault for the next write.
    host::InjectFault(host::Fault::RegistryWrite, 1);
    HKEY key = HKEY_USERS;
    DWORD disposition = 0;
    EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, u"Software", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                              &disposition), ERROR_SUCCESS) << "opening an existing key writes nothing";
    EXPECT_EQ(disposition, DWORD{REG_OPENED_EXISTING_KEY});
    RegCloseKey(key);
    EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, u"Software\\New\\Deeper", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                              &key, nullptr), ERROR_ACCESS_DENIED);
    // key still held the handle closed above, so this shows the failed create resets it to
    // nullptr.
    EXPECT_EQ(key, nullptr);
    EXPECT_EQ(host::RegistryDump(HKEY_CURRENT_USER), before) << "not even the intermediate key is made";

    // Re-armed, because the failed create used up the first fault.
    host::InjectFault(host::Fault::RegistryWrite, 1);
    EXPECT_EQ(RegDeleteKeyW(HKEY_CURRENT_USER, u"Software\\Leaf"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(host::RegistryDump(HKEY_CURRENT_USER), before);

    EXPECT_EQ(RegDeleteKeyW(HKEY_CURRENT_USER, u"Software\\Leaf"), ERROR_SUCCESS) << "the fault was used up";
}

// A key opened and closed gives back every byte it took, while an older handle stays open and thousands come
// and go after it.
TEST_F(RegistryKeys, AHandleOpenedAndClosedLeavesTheHeapAsItWas)
{
    // Without heap counting there is nothing to measure, so the test is skipped.
    if (!heap::Counted())
        GTEST_SKIP() << "the heap is counted in the sanitized build";
    // kept stays open for the whole loop, so each pair opens a key that already has a live handle.
    const HKEY kept = CreateKey(HKEY_CURRENT_USER, u"Software\\Kept");
    int grown = 0;
    for (int i = 0; i < 5000; ++i) {
        // Each pair is measured on its own. A pair counts as grown when heap::Since reports a
        // non-zero byte figure.
        const heap::Totals before = heap::Now();
        HKEY key = nullptr;
        // The open and close results are not checked; only the heap is.
        RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\Kept", 0, KEY_READ, &key);
        RegCloseKey(key);
        grown += heap::Since(before).bytes != 0 ? 1 : 0;
    }
    EXPECT_EQ(grown, 0) << "pairs after which the heap held another amount";
    RegCloseKey(kept);
}
