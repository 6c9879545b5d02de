// profile_text.cpp - quoted texts and comments in the library's sections of a saved-settings file.
#include "ui/library/profile_text.h"

#include "settings/base/global_memory.h"
#include "settings/registry/file_services.h"
#include "settings/strings/text_copy.h"

#include <iterator>

namespace {

// A quoted value holds at most this many characters between its stars.
constexpr DWORD kQuotedValueChars = 40;
// A comment holds at most this many characters, and so does each of its lines.
constexpr DWORD kCommentChars = 512;
// The reads take one character more than a written value can have, so that a longer one shows as such.
constexpr DWORD kQuotedReadChars = kQuotedValueChars + 2 + 2;
constexpr DWORD kLineReadChars = kCommentChars + 2 + 2;

constexpr WCHAR kCountKey[] = u"commentX";
constexpr WCHAR kEmptyQuoted[] = u"**";

void LineKey(DWORD line, WCHAR (&key)[12])
{
    wsprintfW(key, u"%d", static_cast<int>(line));
}

// The profile functions may keep a file's lines cached; the library writes a file whole before it copies it.
void FlushProfile(LPCWSTR pszFile)
{
    WriteProfileString(nullptr, nullptr, nullptr, nullptr, pszFile);
}

// The text between the stars of a value read whole; false when the value is not quoted so or is too long.
bool Unquote(const WCHAR* read, DWORD length, DWORD minimum, DWORD maximumInner, const WCHAR** inner,
             DWORD* innerLength)
{
    if (length < minimum || length - 2 > maximumInner || read[0] != u'*' || read[length - 1] != u'*')
        return false;
    *inner = read + 1;
    *innerLength = length - 2;
    return true;
}

DWORD CopyDefault(LPCWSTR pszDefault, LPWSTR pszOut, DWORD cchOut)
{
    CopyTextCut(pszOut, cchOut, pszDefault != nullptr ? pszDefault : u"");
    return 0;
}

} // namespace

BOOL WriteProfileComment(LPCWSTR pszSection, LPCWSTR pszComment, LPCWSTR pszFile)
{
    if (pszSection == nullptr || pszFile == nullptr)
        return FALSE;
    FlushProfile(pszFile);
    if (!WriteProfileString(nullptr, pszSection, nullptr, nullptr, pszFile))
        return FALSE;
    WCHAR text[kCommentChars + 1] = {};
    CopyTextCut(text, std::size(text), pszComment);
    for (WCHAR& c : text)
        if (c == u'\t')
            c = u' ';

    DWORD lines = 0;
    const WCHAR* line = text;
    for (;;) {
        const WCHAR* end = line;
        while (*end != u'\0' && *end != u'\n')
            ++end;
        // The CR of a CR LF pair stays out of the line; any other character before the LF is the line's.
        const WCHAR* kept = end != line && *end == u'\n' && end[-1] == u'\r' ? end - 1 : end;
        WCHAR quoted[kCommentChars + 3] = {};
        std::size_t used = 0;
        quoted[used++] = u'*';
        for (const WCHAR* c = line; c != kept; ++c)
            quoted[used++] = *c;
        quoted[used] = u'*';
        WCHAR key[12];
        LineKey(lines, key);
        if (!WriteProfileString(nullptr, pszSection, key, quoted, pszFile))
            return FALSE;
        ++lines;
        if (*end == u'\0')
            break;
        line = end + 1;
    }
    WCHAR count[12];
    LineKey(lines, count);
    return WriteProfileString(nullptr, pszSection, kCountKey, count, pszFile);
}

DWORD ReadProfileComment(LPCWSTR pszSection, LPCWSTR pszDefault, LPWSTR pszOut, DWORD cbOut, LPCWSTR pszFile)
{
    const DWORD cchOut = cbOut / sizeof(WCHAR);
    if (pszSection == nullptr || pszOut == nullptr || cchOut == 0 || pszFile == nullptr)
        return 0;
    const DWORD lines = ReadProfileInt(nullptr, pszSection, kCountKey, 0, pszFile);
    if (lines == 0)
        return 0;
    LockedBlock text(static_cast<SIZE_T>(cchOut) * sizeof(WCHAR));
    if (!text)
        return CopyDefault(pszDefault, pszOut, cchOut);
    WCHAR* joined = text.as<WCHAR>();
    DWORD used = 0;
    // Every line after the first adds its CR LF, so a count larger than the room ends the loop early.
    for (DWORD i = 0; i < lines; ++i) {
        WCHAR key[12];
        LineKey(i, key);
        WCHAR read[kLineReadChars] = {};
        const DWORD length =
            ReadProfileString(nullptr, pszSection, key, kEmptyQuoted, read, kLineReadChars, pszFile);
        const WCHAR* inner = nullptr;
        DWORD innerLength = 0;
        if (!Unquote(read, length, 2, kCommentChars, &inner, &innerLength))
            return CopyDefault(pszDefault, pszOut, cchOut);
        const DWORD separator = i == 0 ? 0 : 2;
        if (used + separator + innerLength + 1 > cchOut)
            return CopyDefault(pszDefault, pszOut, cchOut);
        if (separator != 0) {
            joined[used++] = u'\r';
            joined[used++] = u'\n';
        }
        for (DWORD k = 0; k < innerLength; ++k)
            joined[used++] = inner[k];
    }
    joined[used] = u'\0';
    CopyTextCut(pszOut, cchOut, joined);
    return used;
}

BOOL WriteProfileQuotedString(LPCWSTR pszSection, LPCWSTR pszKey, LPCWSTR pszValue, LPCWSTR pszFile)
{
    if (pszSection == nullptr || pszKey == nullptr || pszFile == nullptr)
        return FALSE;
    FlushProfile(pszFile);
    WCHAR quoted[kQuotedValueChars + 3] = {};
    const std::size_t length = BoundedTextLength(pszValue, kQuotedValueChars);
    quoted[0] = u'*';
    for (std::size_t i = 0; i < length; ++i)
        quoted[1 + i] = pszValue[i];
    quoted[1 + length] = u'*';
    return WriteProfileString(nullptr, pszSection, pszKey, quoted, pszFile);
}

DWORD ReadProfileQuotedString(LPCWSTR pszSection, LPCWSTR pszKey, LPCWSTR pszDefault, LPWSTR pszOut, DWORD cbOut,
                              LPCWSTR pszFile)
{
    const DWORD cchOut = cbOut / sizeof(WCHAR);
    if (pszOut == nullptr || cchOut == 0)
        return 0;
    if (pszSection == nullptr || pszKey == nullptr || pszFile == nullptr)
        return CopyDefault(pszDefault, pszOut, cchOut);
    WCHAR read[kQuotedReadChars] = {};
    const DWORD length = ReadProfileString(nullptr, pszSection, pszKey, kEmptyQuoted, read, kQuotedReadChars, pszFile);
    const WCHAR* inner = nullptr;
    DWORD innerLength = 0;
    if (!Unquote(read, length, 3, kQuotedValueChars, &inner, &innerLength) || innerLength + 1 > cchOut)
        return CopyDefault(pszDefault, pszOut, cchOut);
    for (DWORD k = 0; k < innerLength; ++k)
        pszOut[k] = inner[k];
    pszOut[innerLength] = u'\0';
    return innerLength;
}
