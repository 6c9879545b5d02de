#pragma once
// form_files.h - what the interface module tells of a form-overlay file without trusting it: its printer
// language, read from its first bytes, and its path shortened for a message.

#include "win/windows.h"

// The printer language a form-overlay file was made in, told by its first bytes.
constexpr signed char kFormKindNone = -1;      // no form file of any language this printer reads
constexpr signed char kFormKindVqpdl = 0;
constexpr signed char kFormKindPcl5e = 1;
constexpr signed char kFormKindPclXl = 2;

// The kind of the file at path: only its first bytes are read, with the file shared for reading. An empty,
// short, missing, locked or unreadable file, a null path and a file of any other content are kFormKindNone.
signed char FormFileKind(LPCWSTR path);

// The kind of the first cb bytes of a file, as FormFileKind judges them.
signed char FormKindOfBytes(const BYTE* pBytes, DWORD cb);

// Whether a form of that kind prints in the job's printer language (lpPDLType: 0 VQPDL, 1 PCL 5e, 2 and 3
// PCL XL).
BOOL FormKindMatchesLanguage(BYTE pdlType, signed char kind);

// The longest text ShortenPathForDisplay writes, with its terminator: a folder part and a name part of at most
// kShortPathPartChars characters each.
constexpr UINT kShortPathPartChars = 32;
constexpr UINT kShortenedPathChars = 2 * kShortPathPartChars + 1;

// Writes into out (kShortenedPathChars characters) the path split after its last backslash, each part of 32
// characters or more cut to its first 29 followed by "...": the folder part (with its backslash, empty
// without one), then the name part. Only the first MAX_PATH - 1 characters of the path are read; a null or
// empty path gives an empty text.
void ShortenPathForDisplay(LPWSTR out, LPCWSTR path);
