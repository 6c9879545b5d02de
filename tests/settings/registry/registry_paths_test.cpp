// registry_paths_test.cpp - the per-user registry key paths of the driver and of one printer.
#include "settings/registry/registry_paths.h"

#include <gtest/gtest.h>
#include <string>

static const std::u16string kDriverPath = u"Software\\ORVANE TESSALY\\VQPDL2 V\\ORVANE TESSALY QN-804CJ\\";

// Pins the driver path exactly. The wide buffer must hold it, and a 20-character buffer must make
// the call fail. A buffer that is too small is not left with its old text but ends up empty, which
// the "stale" start value proves.
TEST(RegistryPaths, DriverPathEndsInABackslash)
{
    WCHAR path[kRegPathChars];
    ASSERT_TRUE(BuildDriverRegPath(path, kRegPathChars));
    EXPECT_EQ(std::u16string(path), kDriverPath);

    WCHAR shortPath[20] = u"stale";
    EXPECT_FALSE(BuildDriverRegPath(shortPath, 20));
    EXPECT_EQ(std::u16string(shortPath), u"");
}

// Each case traces how the fitted name is capped. Plain ASCII ends at 30 characters. A code page
// 932 double-byte character is kept or dropped whole, so its two bytes are never split. A
// character with no code page 932 form becomes '?'.
TEST(RegistryPaths, FitsNamesToThirtyOneAnsiBytesWithoutSplittingACharacter)
{
    // Fifteen of these take 30 ANSI bytes, so a sixteenth would need bytes 31 and 32 and is
    // dropped whole.
    const std::u16string kana15(15, u'\u30A2');   // katakana A: two bytes each in code page 932
    struct Case {
        std::u16string name;
        std::u16string expected;
    };
    const Case cases[] = {
        {u"QN-804C",                        u"QN-804C"},
        {std::u16string(40, u'a'),          std::u16string(30, u'a')},   // 31 bytes, then 30 characters
        {std::u16string(30, u'a') + u'b',   std::u16string(30, u'a')},
        {kana15 + u'\u30A2',                kana15},                     // a 16th would need bytes 31 and 32
        {std::u16string(29, u'a') + u'\u30A2' + u'z', std::u16string(29, u'a') + u'\u30A2'},   // 31 bytes exactly
        {std::u16string(30, u'a') + u'\u30A2', std::u16string(30, u'a')},   // its second byte would be the 32nd
        {u"caf\u00E9",                      u"caf?"},                    // no such character in code page 932
        {u"",                               u""},
    };
    for (const Case& c : cases) {
        // The case index comes from the pointer difference into cases, so a failure names which
        // row broke.
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        WCHAR out[kFittedNameChars];
        // The returned count is in bytes of the fitted UTF-16 text without its terminator.
        // "QN-804C" has 7 characters and gives 14. Any ANSI byte count is not what it returns.
        const UINT cb = FitAnsiString(c.name.c_str(), out, kFittedNameChars);
        EXPECT_EQ(std::u16string(out), c.expected);
        EXPECT_EQ(cb, c.expected.size() * sizeof(WCHAR));
    }
}

// A printer path is the driver path, then the fitted printer name, then up to two subkeys, each
// after one backslash. Repeating "QN-804C" after other names shows that no earlier call's name
// carries over into the next.
TEST(RegistryPaths, PrinterPathsWithAndWithoutSubKeys)
{
    // 70 'x' then '1' is 71 characters. It fits to 30 'x', so the distinguishing last character is
    // lost.
    const std::u16string longName = std::u16string(70, u'x') + u'1';
    struct Case {
        const WCHAR* name;
        const WCHAR* subKey1;
        const WCHAR* subKey2;
        std::u16string expected;   // after the driver path
    };
    const Case cases[] = {
        {u"QN-804C",                   nullptr,      nullptr,            u"QN-804C"},
        {u"QN-804C",                   u"BookMode",  nullptr,            u"QN-804C\\BookMode"},
        {u"QN-804C",                   u"WaterMark", u"WMarkListData3",  u"QN-804C\\WaterMark\\WMarkListData3"},
        {u"QN-804C2",                  u"BookMode",  nullptr,            u"QN-804C2\\BookMode"},   // one name after another
        {u"QN-804",                    nullptr,      nullptr,            u"QN-804"},
        {u"QN-804C",                   nullptr,      nullptr,            u"QN-804C"},
        {longName.c_str(),             nullptr,      nullptr,            std::u16string(30, u'x')},
        {u"\\\\server\\QN-804C",       nullptr,      nullptr,            u"server\\QN-804C"},
        {u"Office printer on the third floor", nullptr, nullptr,         u"Office printer on the third fl"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        WCHAR path[kRegPathChars];
        ASSERT_TRUE(BuildPrinterRegPath(path, kRegPathChars, c.name, c.subKey1, c.subKey2));
        EXPECT_EQ(std::u16string(path), kDriverPath + c.expected);
    }
}

// A null name, an empty name, and a name that is only the leading double backslash all leave no
// name to store, and each of them fails. The first failure also empties the buffer.
TEST(RegistryPaths, RefusesAMissingNameAndAPathThatDoesNotFit)
{
    WCHAR path[kRegPathChars] = u"stale";
    EXPECT_FALSE(BuildPrinterRegPath(path, kRegPathChars, nullptr, nullptr, nullptr));
    EXPECT_EQ(std::u16string(path), u"");
    EXPECT_FALSE(BuildPrinterRegPath(path, kRegPathChars, u"", nullptr, nullptr));
    EXPECT_FALSE(BuildPrinterRegPath(path, kRegPathChars, u"\\\\", nullptr, nullptr));

    // The exact path needs exact.size() characters plus one terminator. A buffer of exact.size() +
    // 1 succeeds, and one character fewer must fail and leave the buffer empty.
    const std::u16string exact = kDriverPath + u"P1\\Sub";
    WCHAR tight[64];
    ASSERT_LT(exact.size(), 64u);
    EXPECT_TRUE(BuildPrinterRegPath(tight, static_cast<UINT>(exact.size() + 1), u"P1", u"Sub", nullptr));
    EXPECT_EQ(std::u16string(tight), exact);
    EXPECT_FALSE(BuildPrinterRegPath(tight, static_cast<UINT>(exact.size()), u"P1", u"Sub", nullptr));
    EXPECT_EQ(std::u16string(tight), u"");
}
