// registry_services_test.cpp - whole-value reads and writes by key path.
#include "settings/registry/registry_services.h"
#include "host/faults.h"
#include "host/inspect.h"
#include "support/world_fixture.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// A relative key under HKEY_CURRENT_USER. SetUp creates it, and every query and set in these tests
// addresses it by this path.
constexpr const WCHAR* kPath = u"Software\\Test";

// SetUp creates the test key and keeps its handle for Store. TearDown closes the handle before the
// base teardown runs.
class RegistryServices : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kPath, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &m_key, nullptr),
                  ERROR_SUCCESS);
    }
    void TearDown() override
    {
        RegCloseKey(m_key);
        WorldTest::TearDown();
    }

    // Writes raw bytes of any type and length, so a test can plant values of the wrong type or
    // size that the settings code itself would not write.
    void Store(const WCHAR* name, DWORD type, const std::vector<BYTE>& bytes)
    {
        ASSERT_EQ(RegSetValueExW(m_key, name, 0, type, bytes.data(), static_cast<DWORD>(bytes.size())),
                  ERROR_SUCCESS);
    }

    HKEY m_key = nullptr;
};

// Copies the UTF-16 code units with no terminator added. Callers that want one pass a length that
// includes the '\0', as in std::u16string(u"abc", 4).
std::vector<BYTE> TextBytes(const std::u16string& text)
{
    std::vector<BYTE> bytes(text.size() * sizeof(WCHAR));
    std::memcpy(bytes.data(), text.data(), bytes.size());
    return bytes;
}

} // namespace

// A fixed-size read needs both the stored type and the stored size to equal the request. Any
// mismatch, or a missing value, returns FALSE.
TEST_F(RegistryServices, ReadsAFixedSizeValueOnlyWhenTypeAndSizeMatch)
{
    Store(u"Dword", REG_DWORD, {1, 2, 3, 4});
    Store(u"Short", REG_DWORD, {1, 2});
    Store(u"Block", REG_BINARY, {9, 8, 7, 6, 5, 4});

    struct Case {
        const WCHAR* name;
        DWORD type;
        DWORD cbData;
        BOOL expected;
    };
    const Case cases[] = {
        {u"Dword",   REG_DWORD,  4, TRUE },
        {u"Dword",   REG_BINARY, 4, FALSE},   // another type
        {u"Short",   REG_DWORD,  4, FALSE},   // two bytes must not pass for a whole DWORD
        {u"Block",   REG_BINARY, 4, FALSE},   // longer than the field
        {u"Block",   REG_BINARY, 8, FALSE},   // shorter than the field
        {u"Block",   REG_BINARY, 6, TRUE },
        {u"Missing", REG_DWORD,  4, FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        BYTE field[8];
        // Prefilled with 0xAB so that a failed read which still wrote into the field shows in its
        // first byte.
        std::memset(field, 0xAB, sizeof field);
        EXPECT_EQ(QueryRegValue(HKEY_CURRENT_USER, kPath, c.type, c.name, field, c.cbData), c.expected);
        if (!c.expected) {
            EXPECT_EQ(field[0], 0xAB) << "a failed read changed the field";
        }
    }
    DWORD value = 0;
    ASSERT_TRUE(QueryRegValue(HKEY_CURRENT_USER, kPath, REG_DWORD, u"Dword", &value, sizeof value));
    // The stored bytes 1, 2, 3, 4 come back as a little-endian DWORD, 0x04030201.
    EXPECT_EQ(value, 0x04030201u);
}

// The field has 6 WCHARs (12 bytes). "Short" is 8 bytes with its terminator and the rest of the
// field is zeroed. "Unterminated" is exactly 12 bytes, so it is cut to 5 characters and the last
// slot is made '\0'. "Long" is 22 bytes and is refused.
TEST_F(RegistryServices, ReadsTextCutAndTerminatedAtTheField)
{
    Store(u"Short", REG_SZ, TextBytes(std::u16string(u"abc", 4)));
    Store(u"Unterminated", REG_SZ, TextBytes(u"abcdef"));
    Store(u"Long", REG_SZ, TextBytes(std::u16string(u"abcdefghij", 11)));

    WCHAR field[6];
    std::memset(field, 0xAB, sizeof field);
    ASSERT_TRUE(QueryRegValue(HKEY_CURRENT_USER, kPath, REG_SZ, u"Short", field, sizeof field));
    EXPECT_EQ(std::u16string(field), u"abc");
    EXPECT_EQ(field[5], u'\0') << "stale bytes after the text";

    ASSERT_TRUE(QueryRegValue(HKEY_CURRENT_USER, kPath, REG_SZ, u"Unterminated", field, sizeof field));
    EXPECT_EQ(std::u16string(field), u"abcde");

    EXPECT_FALSE(QueryRegValue(HKEY_CURRENT_USER, kPath, REG_SZ, u"Long", field, sizeof field));
}

// A stored list's field that could not be read would be written back empty by the next save: a read of a
// list's value does not depend on memory being there.
TEST_F(RegistryServices, AReadOfAListsValueNeedsNoAllocation)
{
    Store(u"Entry", REG_BINARY, std::vector<BYTE>(476, 0x5A));
    Store(u"Path", REG_SZ, TextBytes(std::u16string(u"C:\\forms\\a.frm", 15)));
    std::vector<BYTE> entry(476);
    WCHAR path[260];
    // Arms the first GlobalAlloc to fail. If the countdown is still nonzero after both reads,
    // neither read asked for memory.
    host::InjectFault(host::Fault::GlobalAlloc, 1);
    EXPECT_TRUE(QueryRegValue(HKEY_CURRENT_USER, kPath, REG_BINARY, u"Entry", entry.data(), 476));
    EXPECT_TRUE(QueryRegValue(HKEY_CURRENT_USER, kPath, REG_SZ, u"Path", path, sizeof path));
    EXPECT_NE(host::FaultCountdown(host::Fault::GlobalAlloc), 0u) << "no allocation was asked for";
    // Cleared before the content checks, so no later allocation in the test meets the armed fault.
    host::ClearFaults();
    EXPECT_EQ(entry, std::vector<BYTE>(476, 0x5A));
    EXPECT_EQ(std::u16string(path), u"C:\\forms\\a.frm");
}

// A set into an existing key writes the value. A set into a missing key fails, and the unchanged
// registry dump shows that the key was not created.
TEST_F(RegistryServices, SetWritesIntoAnExistingKeyOnly)
{
    const DWORD version = 0x8402;
    EXPECT_TRUE(SetRegValue(HKEY_CURRENT_USER, kPath, REG_DWORD, u"DriverVersion", &version, sizeof version));
    DWORD read = 0;
    EXPECT_TRUE(QueryRegValue(HKEY_CURRENT_USER, kPath, REG_DWORD, u"DriverVersion", &read, sizeof read));
    EXPECT_EQ(read, version);

    const std::string before = host::RegistryDump(HKEY_CURRENT_USER);
    EXPECT_FALSE(SetRegValue(HKEY_CURRENT_USER, u"Software\\Test\\Missing", REG_DWORD, u"DriverVersion", &version,
                             sizeof version));
    EXPECT_EQ(host::RegistryDump(HKEY_CURRENT_USER), before);
}
