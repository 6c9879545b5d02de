// lstr.cpp - the lstr* family: lengths, copies and the comparisons that sort text for people.
// Copies with a null string fail with NULL, as Windows' own guarded copies do, instead of faulting.
#include "common/text_util.h"
#include "win/winbase.h"

#include <string>
#include <string_view>

namespace {

enum class CaseRule { Sensitive, Insensitive };

// Word sort keeps "coop" and "co-op" together: hyphens and apostrophes only decide between texts that are
// otherwise equal.
bool IsWordSortIgnorable(char16_t c)
{
    return c == u'-' || c == u'\'';
}

// The primary order of word sort: symbols and punctuation, then digits, then letters (every character beyond
// ASCII counts as a letter: kana, kanji and accented letters), each group in the order of its folded value.
int PrimaryGroup(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return 1;
    if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c >= 0x80)
        return 2;
    return 0;
}

int Sign(int value)
{
    return (value > 0) - (value < 0);
}

// The text's letters one by one, its hyphens and apostrophes left out: what levels one and two of word sort
// look at.
class Letters {
public:
    explicit Letters(std::u16string_view text) : m_text(text) {}

    // False after the last letter.
    bool Next(char16_t& letter)
    {
        while (m_at < m_text.size() && IsWordSortIgnorable(m_text[m_at]))
            ++m_at;
        if (m_at == m_text.size())
            return false;
        letter = m_text[m_at++];
        return true;
    }

private:
    std::u16string_view m_text;
    size_t m_at = 0;
};

// Level one: the letters themselves, case folded; of two texts equal as far as the shorter goes, the shorter
// first.
int ComparePrimary(std::u16string_view a, std::u16string_view b)
{
    Letters lettersA(a), lettersB(b);
    for (;;) {
        char16_t x, y;
        const bool moreA = lettersA.Next(x);
        const bool moreB = lettersB.Next(y);
        if (!moreA || !moreB)
            return moreA - moreB;
        x = platform::FoldCase(x);
        y = platform::FoldCase(y);
        if (PrimaryGroup(x) != PrimaryGroup(y))
            return PrimaryGroup(x) < PrimaryGroup(y) ? -1 : 1;
        if (x != y)
            return x < y ? -1 : 1;
    }
}

// Level two, for letters equal at level one (so as many, differing only in case): at the first difference,
// lower case comes first.
int CompareCase(std::u16string_view a, std::u16string_view b)
{
    Letters lettersA(a), lettersB(b);
    char16_t x, y;
    while (lettersA.Next(x) && lettersB.Next(y)) {
        if (x != y)
            return platform::FoldCase(x) != x ? -1 : 1;
    }
    return 0;
}

// Level three: the hyphens and apostrophes. Fewer come first; then their code order decides.
int CompareIgnorables(std::u16string_view a, std::u16string_view b, CaseRule rule)
{
    size_t countA = 0;
    size_t countB = 0;
    for (char16_t c : a)
        countA += IsWordSortIgnorable(c);
    for (char16_t c : b)
        countB += IsWordSortIgnorable(c);
    if (countA != countB)
        return countA < countB ? -1 : 1;
    return rule == CaseRule::Insensitive ? Sign(platform::CompareNoCase(a, b)) : Sign(a.compare(b));
}

// Most comparisons are decided at the first code unit where the texts differ, without the levels below: the
// texts are the same (equal at every level), or up to there they hold the same letters and no hyphen or
// apostrophe, and there two letters of different folded value stand, which level one orders. False where the
// levels must decide. Drivers compare short names by the thousand, mostly unequal ones.
bool DecideAtFirstDifference(LPCWSTR a, LPCWSTR b, int& result)
{
    bool ignorableBefore = false;
    size_t at = 0;
    for (; a[at] == b[at]; ++at) {
        if (a[at] == u'\0') {
            result = 0;
            return true;
        }
        ignorableBefore = ignorableBefore || IsWordSortIgnorable(a[at]);
    }
    const char16_t x = a[at];
    const char16_t y = b[at];
    if (ignorableBefore || x == u'\0' || y == u'\0' || IsWordSortIgnorable(x) || IsWordSortIgnorable(y))
        return false;
    const char16_t foldedX = platform::FoldCase(x);
    const char16_t foldedY = platform::FoldCase(y);
    if (foldedX == foldedY)
        return false;   // a difference of case, which level two weighs after the letters that follow
    if (PrimaryGroup(foldedX) != PrimaryGroup(foldedY))
        result = PrimaryGroup(foldedX) < PrimaryGroup(foldedY) ? -1 : 1;
    else
        result = foldedX < foldedY ? -1 : 1;
    return true;
}

// A null string sorts before every string, the empty one included; two nulls are equal.
int CompareWords(LPCWSTR lpString1, LPCWSTR lpString2, CaseRule rule)
{
    if (lpString1 == nullptr || lpString2 == nullptr)
        return (lpString2 == nullptr) - (lpString1 == nullptr);
    if (int result = 0; DecideAtFirstDifference(lpString1, lpString2, result))
        return result;
    const std::u16string_view a(lpString1);
    const std::u16string_view b(lpString2);
    if (const int primary = ComparePrimary(a, b); primary != 0)
        return primary;
    if (rule == CaseRule::Sensitive) {
        if (const int byCase = CompareCase(a, b); byCase != 0)
            return byCase;
    }
    return CompareIgnorables(a, b, rule);
}

} // namespace

int WINAPI lstrlenW(LPCWSTR lpString)
{
    return lpString == nullptr ? 0 : static_cast<int>(std::u16string_view(lpString).size());
}

int WINAPI lstrlenA(LPCSTR lpString)
{
    return lpString == nullptr ? 0 : static_cast<int>(std::string_view(lpString).size());
}

LPWSTR WINAPI lstrcpyW(LPWSTR lpString1, LPCWSTR lpString2)
{
    if (lpString1 == nullptr || lpString2 == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const std::u16string_view source(lpString2);
    source.copy(lpString1, source.size());
    lpString1[source.size()] = u'\0';
    return lpString1;
}

LPWSTR WINAPI lstrcpynW(LPWSTR lpString1, LPCWSTR lpString2, int iMaxLength)
{
    if (lpString1 == nullptr || lpString2 == nullptr || iMaxLength < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (iMaxLength == 0)
        return lpString1;   // no room even for the terminator: nothing is written
    int at = 0;
    for (; at < iMaxLength - 1 && lpString2[at] != u'\0'; ++at)
        lpString1[at] = lpString2[at];
    lpString1[at] = u'\0';
    return lpString1;
}

LPWSTR WINAPI lstrcatW(LPWSTR lpString1, LPCWSTR lpString2)
{
    if (lpString1 == nullptr || lpString2 == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    lstrcpyW(lpString1 + lstrlenW(lpString1), lpString2);
    return lpString1;
}

int WINAPI lstrcmpW(LPCWSTR lpString1, LPCWSTR lpString2)
{
    return CompareWords(lpString1, lpString2, CaseRule::Sensitive);
}

int WINAPI lstrcmpiW(LPCWSTR lpString1, LPCWSTR lpString2)
{
    return CompareWords(lpString1, lpString2, CaseRule::Insensitive);
}
