#pragma once
// library_header.h - the library's own sections of a saved-settings file, and the texts of a driver header by the
// name each has in the profile key of the registry index and in the file's driver-info section, in the order both
// are written.

#include "ui/library/library_store.h"

// The sections the library writes around a file's settings, and the key of the entry's display name.
inline constexpr WCHAR kLibraryNameSection[] = u"QN_SETTING LIBRARY NAME";
inline constexpr WCHAR kLibraryCommentSection[] = u"QN_SETTING LIBRARY COMMENT";
inline constexpr WCHAR kLibraryDriverInfoSection[] = u"QN_SETTING LIBRARY DRIVERINFO";
inline constexpr WCHAR kLibraryNameKey[] = u"name";

struct LIBRARY_HEADER_TEXT {
    LPCWSTR pszValue;                                        // the profile key's value
    LPCWSTR pszFileKey;                                      // the file's key
    WCHAR (LIBRARY_HEADER::*field)[kLibraryHeaderChars];
};

inline constexpr LIBRARY_HEADER_TEXT kLibraryHeaderTexts[] = {
    {u"Manufacture", u"manufacture", &LIBRARY_HEADER::Manufacture},
    {u"Product",     u"product",     &LIBRARY_HEADER::Product    },
    {u"System",      u"system",      &LIBRARY_HEADER::System     },
    {u"Model",       u"model",       &LIBRARY_HEADER::Model      },
    {u"Version",     u"version",     &LIBRARY_HEADER::Version    },
};
