// profile_text_test.cpp - the library's quoted values and comment lines in a saved-settings file: what the
// writers put in the file, and what the readers make of files as others may have left them.
#include "ui/library/profile_text.h"

#include "host/text.h"
#include "host/world.h"
#include "support/world_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Exercises the library's starred-value helpers against a real file: each case rewrites the file
// with Write, calls one writer or reader, then compares the raw bytes from Text or the buffer the
// reader filled. Comments are stored one starred key per line plus a commentX line count. The
// readers give the default, or leave the buffer untouched, for any text their writer could not
// have produced.
constexpr const WCHAR* kFile = u"C:\\TEMP\\profile.zsf";
constexpr const WCHAR* kSection = u"QN_SETTING LIBRARY COMMENT";

class ProfileText : public WorldTest {
protected:
    // The file's text, as a person reads it.
    static std::string Text()
    {
        // Binary mode keeps the CR LF pairs, so the expectations can spell out every \r\n byte.
        std::ifstream in(host::MapWindowsPath(kFile), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static void Write(const std::string& text)
    {
        // Truncating means each case starts from exactly the given text, with nothing left from
        // the previous one.
        std::ofstream(host::MapWindowsPath(kFile), std::ios::binary | std::ios::trunc) << text;
    }
};

TEST_F(ProfileText, WritesACommentOneLineAKey)
{
    struct Case {
        const char16_t* comment;
        const char* file;
    };
    const Case cases[] = {
        {u"", "[QN_SETTING LIBRARY COMMENT]\r\n0=**\r\ncommentX=1\r\n"},
        {u"one\r\ntwo", "[QN_SETTING LIBRARY COMMENT]\r\n0=*one*\r\n1=*two*\r\ncommentX=2\r\n"},
        {u"tab\there\r\n", "[QN_SETTING LIBRARY COMMENT]\r\n0=*tab here*\r\n1=**\r\ncommentX=2\r\n"},
        // Only the CR of a CR LF is left out: a line ended by a lone LF keeps its last character.
        {u"ab\ncd", "[QN_SETTING LIBRARY COMMENT]\r\n0=*ab*\r\n1=*cd*\r\ncommentX=2\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.comment));
        // The old section has key 5 and count 6; neither shows in the expected text, and the
        // rewritten section lands after [Other].
        Write("[QN_SETTING LIBRARY COMMENT]\r\n5=*old*\r\ncommentX=6\r\n[Other]\r\nkept=1\r\n");
        ASSERT_TRUE(WriteProfileComment(kSection, c.comment, kFile));
        EXPECT_EQ(Text(), "[Other]\r\nkept=1\r\n" + std::string(c.file)) << "the old section goes whole";
    }
}

TEST_F(ProfileText, ReadsOnlyCommentsItsWriterCouldHaveWritten)
{
    struct Case {
        const char* what;
        const char* section;
        DWORD cbOut;
        const char16_t* expected;
        DWORD length;
    };
    // With 2048 bytes of room the buffer is not what fails: the 513-character line alone is longer
    // than the writer ever writes.
    const std::string longSection = "0=*" + std::string(513, 'a') + "*\r\ncommentX=1\r\n";
    const Case cases[] = {
        {"two lines", "0=*first*\r\n1=* second *\r\ncommentX=2\r\n", 1026, u"first\r\n second ", 15},
        {"an empty line", "0=**\r\ncommentX=1\r\n", 1026, u"", 0},
        {"no count", "0=*text*\r\n", 1026, u"unchanged", 0},
        {"a line of one character", "0=*\r\ncommentX=1\r\n", 1026, u"default", 0},
        {"a line without its stars", "0=*text\r\ncommentX=1\r\n", 1026, u"default", 0},
        {"a missing line reads empty", "commentX=2\r\n0=*x*\r\n", 1026, u"x\r\n", 3},
        {"longer than a written line", longSection.c_str(), 2048, u"default", 0},
        {"more than the buffer", "0=*abcdef*\r\n1=*ghij*\r\ncommentX=2\r\n", 24, u"default", 0},
        {"an absurd count", "commentX=65535\r\n", 1026, u"default", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write(std::string("[QN_SETTING LIBRARY COMMENT]\r\n") + c.section);
        // cbOut counts bytes, so 1026 gives 513 WCHARs; the "unchanged" prefill shows whether the
        // reader wrote anything at all.
        std::vector<WCHAR> out(c.cbOut / sizeof(WCHAR), u'\0');
        const std::u16string unchanged = u"unchanged";
        std::copy(unchanged.begin(), unchanged.end(), out.begin());
        // The length counts characters without the terminator, for example 5 + 2 + 8 = 15 for
        // "first", CR LF and " second ".
        EXPECT_EQ(ReadProfileComment(kSection, u"default", out.data(), c.cbOut, kFile), c.length);
        EXPECT_EQ(std::u16string(out.data()), c.expected);
    }
}

TEST_F(ProfileText, QuotedValuesKeepTheirBlanksAndRefuseAnythingElse)
{
    ASSERT_TRUE(WriteProfileQuotedString(u"QN_SETTING LIBRARY NAME", u"name", u" padded ", kFile));
    EXPECT_EQ(Text(), "[QN_SETTING LIBRARY NAME]\r\nname=* padded *\r\n");
    // Forty-five characters go in, and only the first 40 are stored between the stars.
    ASSERT_TRUE(WriteProfileQuotedString(u"QN_SETTING LIBRARY NAME", u"name", std::u16string(45, u'n').c_str(),
                                         kFile));
    EXPECT_EQ(Text(), "[QN_SETTING LIBRARY NAME]\r\nname=*" + std::string(40, 'n') + "*\r\n")
        << "at most 40 characters";

    struct Case {
        const char* stored;
        const char16_t* expected;
        DWORD length;
    };
    const std::string forty(40, 'x');
    const std::string longer = "*" + std::string(41, 'x') + "*";
    const std::string quotedForty = "*" + forty + "*";
    const Case cases[] = {
        {"* a b *", u" a b ", 5},
        {quotedForty.c_str(), u"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", 40},
        {"**", u"file name", 0},        // nothing between the stars
        {"*", u"file name", 0},
        {"plain", u"file name", 0},
        {"*half", u"file name", 0},
        {longer.c_str(), u"file name", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Write(std::string("[QN_SETTING LIBRARY NAME]\r\nname=") + c.stored + "\r\n");
        // Forty-one WCHARs hold a 40-character value plus its terminator; sizeof passes the 82
        // bytes.
        WCHAR out[41] = {};
        EXPECT_EQ(ReadProfileQuotedString(u"QN_SETTING LIBRARY NAME", u"name", u"file name", out, sizeof out, kFile),
                  c.length);
        EXPECT_EQ(std::u16string(out), c.expected);
    }
    // A buffer too small for a value that was written whole gives the default, cut to the buffer.
    Write("[QN_SETTING LIBRARY NAME]\r\nname=*abcdef*\r\n");
    // Four WCHARs (8 bytes) cannot take "abcdef", so the default comes back cut to 3 characters
    // and a terminator, with 0 returned.
    WCHAR small[4] = {};
    EXPECT_EQ(ReadProfileQuotedString(u"QN_SETTING LIBRARY NAME", u"name", u"default", small, sizeof small, kFile), 0u);
    EXPECT_EQ(std::u16string(small), u"def");
}

} // namespace
