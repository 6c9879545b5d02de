// page_list_entry.cpp - page numbers typed on a page: their grammar, their messages and their duplicates.
#include "ui/pages/common/page_list_entry.h"
#include "settings/pagelist/page_list_text.h"
#include "settings/pagelist/page_slots.h"
#include "settings/strings/res_strings.h"
#include "settings/strings/string_ids.h"
#include "ui/pages/common/edit_keys.h"
#include "ui/pages/common/sheet_services.h"

#include <cwchar>

namespace {

// The two characters that end a number: ',' between entries and '-' inside a range. Each check
// below resets a digit count or tests the next character at one of them.
bool IsSeparator(WCHAR c)
{
    return c == u',' || c == u'-';
}

// The code of a character where a number must start: ',' 2, '0' 3, '-' 4; 0 for a digit from 1 to 9.
int StartFault(WCHAR c)
{
    // Called for the first character and for each character after a separator. So "7,8" passes,
    // while ",7", "7,,8", "7,08" and "7,-8" fault with codes 2, 2, 3 and 4.
    switch (c) {
    case u',': return kPageListBadComma;
    case u'0': return kPageListLeadingZero;
    case u'-': return kPageListBadHyphen;
    default: return kPageListValid;
    }
}

// Global text buffers that free themselves; a failed allocation leaves a null pointer.
class TextBuffer {
public:
    // GPTR allocates zero-filled fixed memory, so a new buffer is already an empty string. Append
    // and FormatPageList depend on this because they start writing at the current end.
    explicit TextBuffer(std::size_t chars)
        : m_chars(chars), m_text(static_cast<WCHAR*>(GlobalAlloc(GPTR, chars * sizeof(WCHAR)))) {}
    // Copying is deleted, so each allocation has one owner and is freed exactly once.
    ~TextBuffer() { if (m_text != nullptr) GlobalFree(m_text); }
    TextBuffer(const TextBuffer&) = delete;
    TextBuffer& operator=(const TextBuffer&) = delete;

    WCHAR* get() const { return m_text; }
    int chars() const { return static_cast<int>(m_chars); }

private:
    std::size_t m_chars;
    WCHAR* m_text;
};

constexpr int kMessageChars = 1024;   // wsprintfW writes at most 1024 characters

// Counts up to the terminator. The text must be terminated, because nothing here bounds the scan.
std::size_t Length(const WCHAR* text)
{
    std::size_t n = 0;
    while (text[n] != u'\0')
        ++n;
    return n;
}

// Appends source to text (room characters, terminator included) as far as it fits.
void Append(WCHAR* text, int room, const WCHAR* source)
{
    // Starts at the current end and keeps one slot for the terminator. Example: room 5, text "ab",
    // source "xyz": two characters fit and the result is "abxy" with the terminator at index 4.
    std::size_t at = Length(text);
    for (std::size_t i = 0; source[i] != u'\0' && at + 1 < static_cast<std::size_t>(room); ++i)
        text[at++] = source[i];
    text[at] = u'\0';
}

// The message text of a fault into text (kMessageChars).
void FormatFault(WCHAR* text, int code, int kind)
{
    // The kind chooses the noun and the limit inserted in the message. Branches that use Append
    // depend on text being empty, which the zero-filled buffer of ShowPageListError guarantees.
    switch (code) {
    case kPageListBadDigits:
        if (kind == 1)
            wsprintfW(text, GetResString(kIdsTooManyDigits), GetResString(kIdsInsertPageNumbers), 4);
        else if (kind == 3 || kind == 5)
            wsprintfW(text, GetResString(kIdsTooManyDigits), GetResString(kIdsPageNumbers), 3);
        else if (kind == 4)
            Append(text, kMessageChars, GetResString(kIdsIndexPaperSinglePages));
        else
            wsprintfW(text, GetResString(kIdsTooManyDigits), u"--", 0);
        return;
    case kPageListBadComma:
    case kPageListLeadingZero:
    case kPageListBadHyphen: {
        // Indexed by code minus kPageListBadComma, so codes 2, 3 and 4 map to entries 0, 1 and 2.
        // Renumbering those constants would pick the wrong message.
        static constexpr UINT kFaultIds[] = {kIdsCommaMisplaced, kIdsLeadingZero, kIdsHyphenMisplaced};
        wsprintfW(text, GetResString(kIdsPageListFault), GetResString(kFaultIds[code - kPageListBadComma]));
        Append(text, kMessageChars, GetResString(kIdsPageListExample));
        return;
    }
    case kPageListTooMany: {
        // Gets the limit sentence first; that sentence is then substituted into the "too many
        // pages" message.
        WCHAR limit[64] = {};
        if (kind == 1) {
            wsprintfW(limit, GetResString(kIdsInsertPageLimit), 9999);
            wsprintfW(text, GetResString(kIdsTooManyPages), GetResString(kIdsInsertPageNumbers), limit);
        } else if (kind == 2) {
            wsprintfW(limit, GetResString(kIdsChapterPageLimit), 30);
            wsprintfW(text, GetResString(kIdsTooManyPages), GetResString(kIdsPageNumbers), limit);
        } else if (kind == 3) {
            wsprintfW(limit, GetResString(kIdsCoverPageLimit), 28);
            wsprintfW(text, GetResString(kIdsTooManyPages), GetResString(kIdsPageNumbers), limit);
        } else {
            Append(text, kMessageChars, u"--");
        }
        return;
    }
    // Any other code, kPageListValid included, leaves the text empty, and ShowPageListError still
    // shows its box.
    default:
        return;
    }
}

} // namespace

int ParsePageList(const WCHAR* text, int length, int maxDigits)
{
    // An empty or missing text has nothing to fault and is valid.
    if (text == nullptr || length < 1)
        return kPageListValid;
    // The character-set pass runs before any position check. So "a,1" reports kPageListBadDigits,
    // not a misplaced comma.
    for (int i = 0; i < length; ++i)
        if (!(text[i] >= u'0' && text[i] <= u'9') && !IsSeparator(text[i]))
            return kPageListBadDigits;
    if (const int fault = StartFault(text[0]); fault != kPageListValid)
        return fault;
    // The bound i + 1 < length leaves a trailing separator unchecked, so "2," and "2-" pass here.
    for (int i = 0; i + 1 < length; ++i)
        if (IsSeparator(text[i]))
            if (const int fault = StartFault(text[i + 1]); fault != kPageListValid)
                return fault;
    // The digit run restarts at every separator. Example with maxDigits 3 and "12,3456": the
    // counts go 1,2,0,1,2,3,4, and the fault comes at the fourth digit of the second number.
    int digits = 0;
    for (int i = 0; i < length; ++i) {
        digits = IsSeparator(text[i]) ? 0 : digits + 1;
        if (digits > maxDigits)
            return kPageListBadDigits;
    }
    // A range is open from its '-' up to the next ','. "2-4-6" gives kPageListBadHyphen, while
    // "2-4,6-8" is valid.
    bool inRange = false;
    for (int i = 0; i < length; ++i) {
        if (text[i] == u',') {
            inRange = false;
        } else if (text[i] == u'-') {
            if (inRange)
                return kPageListBadHyphen;
            inRange = true;
        }
    }
    return kPageListValid;
}

int ParseFinishedPageList(const WCHAR* text, int length, int maxDigits)
{
    const int code = ParsePageList(text, length, maxDigits);
    // Only a trailing '-' is added as a fault. A trailing ',' is still valid, and an earlier fault
    // keeps its own code.
    if (code == kPageListValid && text != nullptr && length > 0 && text[length - 1] == u'-')
        return kPageListBadHyphen;
    return code;
}

int ShowPageListError(HWND hwnd, UINT captionId, int code, int kind)
{
    TextBuffer text(kMessageChars);
    if (text.get() == nullptr)
        return 0;
    FormatFault(text.get(), code, kind);
    MessageBoxW(hwnd, text.get(), GetResString(captionId), MB_ICONEXCLAMATION);
    return 1;
}

// Quadratic scan. A value already seen before index i is skipped, so each duplicate is reported
// once. Example: {3,5,3,3,5} gives {3,5}. A count of zero or below gives 0.
int CollectDuplicateValues(const WORD* values, int count, WORD* out, int max)
{
    if (values == nullptr || out == nullptr)
        return 0;
    int found = 0;
    for (int i = 0; i < count && found < max; ++i) {
        bool seenBefore = false;
        for (int j = 0; j < i && !seenBefore; ++j)
            seenBefore = values[j] == values[i];
        if (seenBefore)
            continue;
        bool repeated = false;
        for (int j = i + 1; j < count && !repeated; ++j)
            repeated = values[j] == values[i];
        if (repeated)
            out[found++] = values[i];
    }
    return found;
}

int FormatPageList(const WORD* values, int count, WCHAR* out, int room)
{
    if (values == nullptr || out == nullptr || room < 1)
        return 0;
    // Six or more values are cut. Example: 1..7 gives "1,2,3,4,5," followed by the "more follow"
    // text, while {1,2,3} gives "1,2,3".
    const bool cut = count >= 6;
    const int shown = cut ? 5 : count;
    // Continues after whatever out already holds, so out must be terminated.
    std::size_t length = Length(out);
    for (int i = 0; i < shown; ++i) {
        WCHAR piece[16] = {};
        if (cut)
            wsprintfW(piece, u"%d,", values[i]);
        else
            wsprintfW(piece, i == 0 ? u"%d" : u",%d", values[i]);
        const std::size_t pieceLength = Length(piece);
        // The check keeps one slot for the terminator. The first piece that does not fit ends the
        // list, yet the answer is still 1.
        if (length + pieceLength >= static_cast<std::size_t>(room))
            return 1;
        Append(out, room, piece);
        length += pieceLength;
    }
    if (cut) {
        const WCHAR* more = GetResString(kIdsMorePagesFollow);
        if (length + Length(more) < static_cast<std::size_t>(room))
            Append(out, room, more);
    }
    return 1;
}

int CheckPageListInput(HWND hwnd, UINT captionId, WORD* duplicates, int count)
{
    // Byte sizes turned into characters: 606 for the list and 512 for the heading.
    constexpr int kListChars = 1212 / sizeof(WCHAR);
    constexpr int kWorkChars = 1024 / sizeof(WCHAR);
    TextBuffer list(kListChars);
    TextBuffer work(kWorkChars);
    if (list.get() == nullptr || work.get() == nullptr)
        return 0;
    // Sorts the caller's array in place.
    SortPageNumbers(duplicates, static_cast<SHORT>(count));
    FormatPageList(duplicates, count, list.get(), kListChars);
    Append(work.get(), kWorkChars, GetResString(kIdsDuplicatePages));
    Append(work.get(), kWorkChars, GetResString(kIdsDuplicatePagesList));
    // Sized from the two lengths plus one, so neither part is cut.
    TextBuffer text(Length(work.get()) + Length(list.get()) + 1);
    if (text.get() == nullptr)
        return 0;
    Append(text.get(), text.chars(), work.get());
    Append(text.get(), text.chars(), list.get());
    MessageBoxW(hwnd, text.get(), GetResString(captionId), MB_ICONEXCLAMATION);
    return 1;
}

int CheckTypedPageList(HWND hwnd, UINT captionId, int parseCode, const WCHAR* text, WORD* pages, int capacity,
                       int entryKind, int countKind)
{
    constexpr int kDuplicatesShown = 14;
    if (parseCode != kPageListValid) {
        MessageBeep(MB_ICONEXCLAMATION);
        ShowPageListError(hwnd, captionId, parseCode, entryKind);
        return -1;
    }
    // A negative count is treated as more pages than capacity holds and is reported with
    // countKind.
    const SHORT count = ParsePageRanges(text, pages, static_cast<SHORT>(capacity));
    if (count < 0) {
        MessageBeep(MB_ICONEXCLAMATION);
        ShowPageListError(hwnd, captionId, kPageListTooMany, countKind);
        return -1;
    }
    WORD duplicates[kDuplicatesShown] = {};
    if (const int found = CollectDuplicateValues(pages, count, duplicates, kDuplicatesShown); found > 0) {
        MessageBeep(MB_ICONEXCLAMATION);
        CheckPageListInput(hwnd, captionId, duplicates, found);
        return -1;
    }
    return count;
}

BOOL RefusePageListKey(HWND hEdit, WCHAR c, int limit, int maxDigits)
{
    // These keys pass even when limit is below 1.
    if (c == kBackspace || IsEditCommandKey(c))
        return FALSE;
    if (limit < 1) {
        MessageBeep(kRefusedKeyBeep);
        return TRUE;
    }
    const int length = GetWindowTextLengthW(hEdit);
    // A key whose text cannot be had to check is refused like a wrong one.
    const TextBuffer text(static_cast<std::size_t>(length > 0 ? length : 0) + 1);
    const TextBuffer typed(static_cast<std::size_t>(limit) + 1);
    if (text.get() != nullptr && typed.get() != nullptr) {
        // EM_GETSEL's return carries the selection start in its low word and the end in its high
        // word.
        GetWindowTextW(hEdit, text.get(), text.chars());
        const auto selection = static_cast<DWORD>(SendMessageW(hEdit, EM_GETSEL, 0, 0));
        const int typedLength = InsertCharAtSelection(text.get(), typed.get(), limit + 1, selection, c);
        // This uses ParsePageList, not the finished check, so "4-" is accepted on the way to
        // "4-6".
        if (typedLength > 0 && ParsePageList(typed.get(), typedLength, maxDigits) == kPageListValid)
            return FALSE;
    }
    MessageBeep(kRefusedKeyBeep);
    return TRUE;
}
