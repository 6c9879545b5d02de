#pragma once
// library_files.h - the files of the settings library: their paths, the temporary copies every read and write
// goes through, the tests of whether a folder or file may be written, and the folder a save starts in.

#include "win/windows.h"

// "folder\name.extension" into out (MAX_PATH characters); FALSE, with out empty, when a part is missing or
// empty or the path would not fit.
BOOL MakeLibraryPath(LPCWSTR pszFolder, LPCWSTR pszName, LPCWSTR pszExtension, LPWSTR pszOut);

// A new temporary file (prefix: three characters) in the user's temporary folder, holding a copy of pszSource
// when one is given (an empty or null source leaves it empty), made writable. Its path into pszOut (MAX_PATH
// characters); FALSE, with nothing left behind, when it cannot be made or the copy fails.
BOOL MakeTempCopy(LPCWSTR pszPrefix, LPCWSTR pszSource, LPWSTR pszOut);
// The same in the given folder: a file that is to take the place of one there is made whole beside it first.
BOOL MakeFolderCopy(LPCWSTR pszFolder, LPCWSTR pszPrefix, LPCWSTR pszSource, LPWSTR pszOut);
// Puts the whole file in the target's place, replacing a target that is there (which steps aside under a
// temporary name of its folder until the whole file has its name): the target is never cut short. FALSE, with
// the target as it was, when it cannot be replaced. With pszAside (MAX_PATH characters), the replaced file is
// kept under its temporary name there instead of deleted (empty: there was none).
BOOL ReplaceWithFile(LPCWSTR pszTarget, LPCWSTR pszWhole, LPWSTR pszAside = nullptr);

// Whether the file ends with a whole line: its writer ends every line with CR LF, so a file that stops inside
// a line was cut short (a disk that filled up, a copy that broke off). FALSE too when it cannot be read or is
// empty.
BOOL EndsWithWholeLine(LPCWSTR pszPath);

// Whether the file exists and may be replaced: none of the read-only, hidden, system and directory attributes.
BOOL IsFileWritable(LPCWSTR pszPath);
// Whether a new file can be made in the folder: a probe of a fresh name is created and deleted again. FALSE for
// an empty folder.
BOOL IsFolderPathWritable(LPCWSTR pszFolder);

// The user's documents folder (from SHFOLDER.DLL, loaded for the call), or the Windows folder where the system
// has no such library or folder; into out (cchOut characters).
void GetDocumentsFolder(LPWSTR pszOut, UINT cchOut);

// The name rules of the library's entries, which are also file names: none of \ / : * ? " < > | and the full
// stop, and nothing below 32 or from 127 to 255. TRUE for a name that keeps the rule (an empty one too).
BOOL IsValidSettingsName(LPCWSTR pszName);
BOOL HasPrintableChars(LPCWSTR pszName);

// Two names of the library's files compare without regard to case, as the file system does.
BOOL SameFileText(LPCWSTR a, LPCWSTR b);
