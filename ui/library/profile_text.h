#pragma once
// profile_text.h - the library's own values of a saved-settings file: texts kept between two "*" (so that the
// profile functions keep their leading and trailing blanks) and comments kept one line a key. A file may come
// from anywhere: a value that is not what these writers make reads as the caller's default.

#include "win/windows.h"

// Writes the comment into the section, which it replaces: tabs become spaces, each line (the CR of a CR LF
// dropped) is key "0", "1", ... = "*line*", and "commentX" the number of lines; an empty comment is one empty
// line. FALSE when the section cannot be replaced or a line cannot be written.
BOOL WriteProfileComment(LPCWSTR pszSection, LPCWSTR pszComment, LPCWSTR pszFile);
// Reads a comment written so, its lines joined by CR LF, into pszOut (cbOut bytes). Returns its length; 0, with
// pszOut unchanged, when the section holds no count; 0 with the default (cut to pszOut) when a line is not
// quoted, too long, or the text would not fit.
DWORD ReadProfileComment(LPCWSTR pszSection, LPCWSTR pszDefault, LPWSTR pszOut, DWORD cbOut, LPCWSTR pszFile);

// Writes "*" + the value (its first 40 characters) + "*".
BOOL WriteProfileQuotedString(LPCWSTR pszSection, LPCWSTR pszKey, LPCWSTR pszValue, LPCWSTR pszFile);
// Reads a value written so into pszOut (cbOut bytes) without its stars and returns its length; anything else
// (missing, unquoted, empty between the stars or longer than a written one) gives the default, cut to pszOut,
// and 0.
DWORD ReadProfileQuotedString(LPCWSTR pszSection, LPCWSTR pszKey, LPCWSTR pszDefault, LPWSTR pszOut, DWORD cbOut,
                              LPCWSTR pszFile);
