// form_files_test.cpp - a form-overlay file's printer language told by its first bytes, whatever the file
// holds or whoever holds it open, and its path shortened for a message.
#include "ui/docevent/form_files.h"

#include "host/text.h"
#include "support/world_fixture.h"
#include "win/windows.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Fixture for the form-file tests; its one helper writes a form file whose exact bytes each case
// then reads back.
class FormFiles : public WorldTest {
protected:
    static void WriteFileBytes(const std::u16string& path, const std::string& bytes)
    {
        // CREATE_ALWAYS empties any earlier file at the path, so each case's file holds only that
        // case's bytes.
        const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE) << host::ToUtf8(path);
        DWORD written = 0;
        ASSERT_TRUE(WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr));
        // The handle must be closed before the code under test reads the file: the locking test
        // shows that a file held open with no sharing reads as kFormKindNone.
        CloseHandle(file);
    }
};

TEST_F(FormFiles, TheKindComesFromTheFirstBytesOfTheFile)
{
    struct Case {
        const char* what;
        std::string bytes;
        signed char kind;
    };
    // Matching is on exact bytes at offset 0 and is case-sensitive. "foc " (4 bytes) matches, but
    // "foc" (3 bytes), " foc x" and "FOC x" do not. ") HP-PCL X" fails because it ends before the
    // whole PCL XL pattern.
    const Case cases[] = {
        {"font substitution first",        "foc Mincho 1 0 sjis 0;\n",           kFormKindVqpdl},
        {"page origin first",              "org %1 2;\n",                        kFormKindVqpdl},
        {"no substitution list first",     "rem lpFontSubTable = NULL;\n",       kFormKindVqpdl},
        {"exactly the pattern",            "foc ",                               kFormKindVqpdl},
        {"PCL 5e macro",                   "\x1B&f16Y\x1B&f0X",                  kFormKindPcl5e},
        {"PCL XL stream",                  ") HP-PCL XL;2;0\n",                  kFormKindPclXl},
        {"shorter than its pattern",       "foc",                                kFormKindNone},
        {"PCL XL cut short",               ") HP-PCL X",                         kFormKindNone},
        {"empty",                          "",                                   kFormKindNone},
        {"text of another kind",           "Dear customer,\n",                   kFormKindNone},
        {"the pattern not at the start",   " foc x",                             kFormKindNone},
        {"case matters",                   "FOC x",                              kFormKindNone},
    };
    // Each case is checked twice, through a file and straight from the bytes, so both entry points
    // must give the same kind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::u16string path = u"C:\\TEMP\\form.zfo";
        WriteFileBytes(path, c.bytes);
        EXPECT_EQ(FormFileKind(path.c_str()), c.kind);
        // An empty string passes size 0; the result must then be kFormKindNone, not a read error.
        EXPECT_EQ(FormKindOfBytes(reinterpret_cast<const BYTE*>(c.bytes.data()), static_cast<DWORD>(c.bytes.size())),
                  c.kind);
    }
    // A missing file, a folder, an empty path and a null path all give kFormKindNone rather than
    // failing.
    EXPECT_EQ(FormFileKind(u"C:\\TEMP\\missing.zfo"), kFormKindNone);
    EXPECT_EQ(FormFileKind(u"C:\\TEMP"), kFormKindNone) << "a folder";
    EXPECT_EQ(FormFileKind(u""), kFormKindNone);
    EXPECT_EQ(FormFileKind(nullptr), kFormKindNone);
}

TEST_F(FormFiles, AFormAnotherProgramReadsKeepsItsKindAndALockedOneHasNone)
{
    const std::u16string path = u"C:\\TEMP\\held.zfo";
    WriteFileBytes(path, ") HP-PCL XL;2;0\n");
    // FILE_SHARE_READ lets another reader open the file alongside this handle, so FormFileKind can
    // still read its first bytes.
    const HANDLE reader = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(reader, INVALID_HANDLE_VALUE);
    EXPECT_EQ(FormFileKind(path.c_str()), kFormKindPclXl);
    CloseHandle(reader);

    // Share mode 0 refuses every later open while this handle lives, so FormFileKind cannot read
    // the file and reports no kind.
    const HANDLE locker = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(locker, INVALID_HANDLE_VALUE);
    EXPECT_EQ(FormFileKind(path.c_str()), kFormKindNone);
    CloseHandle(locker);
}

TEST_F(FormFiles, AFormPrintsOnlyInItsOwnLanguage)
{
    struct Case {
        BYTE pdl;
        signed char kind;
        BOOL matches;
    };
    // In this table language 0 goes with VQPDL, 1 with PCL 5e, and both 2 and 3 with PCL XL.
    // Language 4 matches none of the kinds tried, and kFormKindNone matches no language.
    const Case cases[] = {
        {0, kFormKindVqpdl, TRUE},  {0, kFormKindPcl5e, FALSE}, {0, kFormKindNone, FALSE},
        {1, kFormKindPcl5e, TRUE},  {1, kFormKindVqpdl, FALSE}, {1, kFormKindPclXl, FALSE},
        {2, kFormKindPclXl, TRUE},  {2, kFormKindPcl5e, FALSE},
        {3, kFormKindPclXl, TRUE},  {3, kFormKindNone, FALSE},
        {4, kFormKindVqpdl, FALSE}, {4, kFormKindNone, FALSE},
    };
    // Both values are printed through int, because a BYTE or a signed char would otherwise print
    // as a character.
    for (const Case& c : cases)
        EXPECT_EQ(FormKindMatchesLanguage(c.pdl, c.kind), c.matches)
            << "language " << int(c.pdl) << ", kind " << int(c.kind);
}

TEST_F(FormFiles, EachPartOfAPathIsCutToTwentyNineCharactersFromThirtyTwo)
{
    // Counted: "C:\" is 3 characters, plus 27 'f', plus the closing backslash, giving 31. The
    // folder part ends with and includes the last backslash.
    const std::u16string f31 = u"C:\\" + std::u16string(27, u'f') + u"\\";       // 31 characters
    const std::u16string f32 = u"C:\\" + std::u16string(28, u'f') + u"\\";       // 32
    const std::u16string n31 = std::u16string(27, u'n') + u".zfo";
    const std::u16string n32 = std::u16string(28, u'n') + u".zfo";
    // A cut part keeps its first 29 characters and gains "...", for 32 in all. The folder's
    // trailing backslash is among the characters dropped, so a name follows the dots directly: f32
    // + n31 shows as 29 + 3 + 31 = 63 characters.
    const std::u16string cutFolder = f32.substr(0, 29) + u"...";
    const std::u16string cutName = n32.substr(0, 29) + u"...";
    struct Case {
        std::u16string path;
        std::u16string shown;
    };
    // In the last case the first 259 characters are "C:\" followed by 256 'x' with no further
    // backslash. The folder is then "C:\", and the name is 256 'x', cut to 29 plus "...".
    const Case cases[] = {
        {u"C:\\forms\\letterhead.zfo",                      u"C:\\forms\\letterhead.zfo"},
        {f31 + n31,                                         f31 + n31},
        {f32 + n31,                                         cutFolder + n31},
        {f31 + n32,                                         f31 + cutName},
        {f32 + n32,                                         cutFolder + cutName},
        {n32,                                               cutName},                  // no folder at all
        {u"C:\\forms\\",                                    u"C:\\forms\\"},           // no name
        {u"",                                               u""},
        // Only the first 259 characters of a longer path are read: the name is what follows its last backslash
        // among them.
        {u"C:\\" + std::u16string(300, u'x') + u"\\a.zfo",  u"C:\\" + std::u16string(29, u'x') + u"..."},
    };
    for (const Case& c : cases) {
        // The trace is held to 80 characters because the last path is over 300 characters long.
        SCOPED_TRACE(host::ToUtf8(c.path.substr(0, 80)));
        // The buffer is filled with '#' so that a write beyond kShortenedPathChars shows up as a
        // changed sentinel.
        WCHAR out[kShortenedPathChars + 8];
        std::fill(std::begin(out), std::end(out), u'#');
        ShortenPathForDisplay(out, c.path.c_str());
        EXPECT_EQ(std::u16string(out), c.shown);
        EXPECT_EQ(out[kShortenedPathChars], u'#') << "nothing written past the shortened path's room";
    }
    // Only out[0] is 'x'; the rest is zeroed. Seeing '\0' at out[0] shows that a null path still
    // writes an empty string.
    WCHAR out[kShortenedPathChars] = {u'x'};
    ShortenPathForDisplay(out, nullptr);
    EXPECT_EQ(out[0], u'\0');
}

} // namespace
