#pragma once
// page_list_entry.h - the checks and messages of page numbers a user types on a page (2,4,6-10): the grammar
// of the text, the message for each fault, the page numbers entered twice, and the list of them shown.
// Typed text is untrusted: every reader is bounded by the length or count it is given.

#include "win/windows.h"

// Fault codes of ParsePageList, and the callers' own code for a list of too many page numbers.
constexpr int kPageListValid = 0;
constexpr int kPageListBadDigits = 1;      // a character other than digits, ',' and '-', or too long a number
constexpr int kPageListBadComma = 2;       // ',' first or right after a separator
constexpr int kPageListLeadingZero = 3;    // a number starting with 0
constexpr int kPageListBadHyphen = 4;      // '-' first, right after a separator, or a second '-' in a range
constexpr int kPageListTooMany = 5;

// 0 when the first length characters of text are a valid list with numbers of at most maxDigits digits, else
// the first fault's code. A trailing ',' or '-' is valid here. No text or a length below 1 is valid.
int ParsePageList(const WCHAR* text, int length, int maxDigits);

// ParsePageList's answer for a list the user is done with (at OK, or as its edit is left), where a range still
// open at the end ("2,4-") is a misplaced hyphen: the page parser would drop its first page without a word. The
// key filter takes such a text on the way to "4-6"; every page-list field checks what it takes with this.
int ParseFinishedPageList(const WCHAR* text, int length, int maxDigits);

// Shows the message of a fault code in a box captioned by a string id. The kind is the caller's: 1 insert-sheet
// pages, 2 the count of chapter pages, 3 the entry of chapter pages or the count of cover pages, 4 a range
// while pages carry their own sides, 5 the entry of cover pages. 1 shown, 0 when its texts could not be
// allocated (no box).
int ShowPageListError(HWND hwnd, UINT captionId, int code, int kind);

// Each value that occurs more than once, once, in the order of first occurrence, into out (at most max).
// Returns the count.
int CollectDuplicateValues(const WORD* values, int count, WORD* out, int max);

// Appends the values to out as "1,2,3" (six or more: the first five, each followed by ',', then the "more
// follow" text). Never writes past room characters, terminator included: a piece (a number with its comma)
// that does not fit ends the list, and the closing text is appended only when it fits. 1, or 0 when values or
// out is null or room is below 1.
int FormatPageList(const WORD* values, int count, WCHAR* out, int room);

// Shows the page numbers entered twice, sorted, in a box captioned by a string id. 1 shown, 0 when its texts
// could not be allocated (no box).
int CheckPageListInput(HWND hwnd, UINT captionId, WORD* duplicates, int count);

// The checks of a typed page list in the order their messages come: the text's form (parseCode, the caller's
// ParsePageList answer), then at most capacity pages, then no page twice (at most 14 of those listed). The first
// fault beeps and shows its message in a box captioned by captionId (entryKind and countKind are
// ShowPageListError's kinds for a bad form and for too many pages) and answers -1; else the pages, in the order
// typed, are in pages and their count is answered.
int CheckTypedPageList(HWND hwnd, UINT captionId, int parseCode, const WCHAR* text, WORD* pages, int capacity,
                       int entryKind, int countKind);

// The key filter of a page-list edit, for a character it is sent: backspace, copy, paste, cut and undo pass;
// any other character only when the text it makes at the edit's selection has at most limit characters and is
// a list ParsePageList takes with numbers of maxDigits digits. A refused character beeps, and TRUE says to drop
// it. A paste is not filtered here: its text is checked when the list is taken.
BOOL RefusePageListKey(HWND hEdit, WCHAR c, int limit, int maxDigits);
