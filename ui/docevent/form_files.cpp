// form_files.cpp - a form-overlay file's printer language by its first bytes, and its path shortened for a
// message. Form files come from anywhere a user can browse: only as many bytes as the longest pattern are read.
#include "ui/docevent/form_files.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

struct FORM_PATTERN_ROW {
    const char* pszBytes;   // nullptr ends the table
    DWORD       cb;         // the pattern's length; a file shorter than it never matches
    signed char kind;
};

// A form this driver makes begins with its font substitution: the "foc" rows, or, when printer fonts are on
// but no substitution list came, the "rem" line that says so; a form of vector drawing alone with its page
// origin.
constexpr FORM_PATTERN_ROW kFormPatterns[] = {
    {"foc ",          4, kFormKindVqpdl},
    {"org %",         5, kFormKindVqpdl},
    {"rem ",          4, kFormKindVqpdl},
    {"\x1B&f16Y",     6, kFormKindPcl5e},
    {") HP-PCL XL",  11, kFormKindPclXl},
    {nullptr,         0, kFormKindNone},   // terminator
};
static_assert(kFormPatterns[std::size(kFormPatterns) - 1].pszBytes == nullptr, "terminator must be last");

// The form kind each printer language (lpPDLType) prints over.
struct FORM_LANGUAGE_ROW {
    BYTE        pdlType;
    signed char kind;
};
constexpr FORM_LANGUAGE_ROW kFormLanguages[] = {
    {0, kFormKindVqpdl},
    {1, kFormKindPcl5e},
    {2, kFormKindPclXl},
    {3, kFormKindPclXl},
};

constexpr DWORD LongestPattern()
{
    DWORD longest = 0;
    for (const FORM_PATTERN_ROW& row : kFormPatterns)
        longest = std::max(longest, row.cb);
    return longest;
}
constexpr DWORD kLongestPattern = LongestPattern();

// Copies a part of a path, cut to 29 characters and "..." when it has 32 or more.
void PutShortenedPart(LPWSTR out, const WCHAR* part, size_t cch)
{
    constexpr size_t kKept = kShortPathPartChars - 3;
    if (cch >= kShortPathPartChars) {
        std::memcpy(out, part, kKept * sizeof(WCHAR));
        std::memcpy(out + kKept, u"...", 3 * sizeof(WCHAR));
        out[kShortPathPartChars] = u'\0';
        return;
    }
    std::memcpy(out, part, cch * sizeof(WCHAR));
    out[cch] = u'\0';
}

} // namespace

signed char FormKindOfBytes(const BYTE* pBytes, DWORD cb)
{
    if (pBytes == nullptr)
        return kFormKindNone;
    for (const FORM_PATTERN_ROW* row = kFormPatterns; row->pszBytes != nullptr; ++row)
        if (cb >= row->cb && std::memcmp(pBytes, row->pszBytes, row->cb) == 0)
            return row->kind;
    return kFormKindNone;
}

signed char FormFileKind(LPCWSTR path)
{
    if (path == nullptr || path[0] == u'\0')
        return kFormKindNone;
    // Shared for reading, as the job opens it to play it: a form another program reads is still a form.
    const HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return kFormKindNone;
    BYTE head[kLongestPattern] = {};
    DWORD cbRead = 0;
    const BOOL read = ReadFile(file, head, sizeof head, &cbRead, nullptr);
    CloseHandle(file);
    if (!read)
        return kFormKindNone;
    return FormKindOfBytes(head, std::min<DWORD>(cbRead, sizeof head));
}

BOOL FormKindMatchesLanguage(BYTE pdlType, signed char kind)
{
    for (const FORM_LANGUAGE_ROW& row : kFormLanguages)
        if (row.pdlType == pdlType)
            return row.kind == kind ? TRUE : FALSE;
    return FALSE;
}

void ShortenPathForDisplay(LPWSTR out, LPCWSTR path)
{
    if (out == nullptr)
        return;
    out[0] = u'\0';
    if (path == nullptr)
        return;
    size_t cch = 0;
    while (cch + 1 < MAX_PATH && path[cch] != u'\0')
        ++cch;
    size_t nameAt = 0;
    for (size_t i = 0; i < cch; ++i)
        if (path[i] == u'\\')
            nameAt = i + 1;
    PutShortenedPart(out, path, nameAt);
    const size_t folderChars = std::char_traits<char16_t>::length(out);
    PutShortenedPart(out + folderChars, path + nameAt, cch - nameAt);
}
