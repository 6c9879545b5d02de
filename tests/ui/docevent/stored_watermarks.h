#pragma once
// stored_watermarks.h - a value of one of the user's stored watermarks for a printer, written as another
// program may have left it: any type and bytes.

#include "settings/registry/registry_paths.h"
#include "win/windows.h"

#include <gtest/gtest.h>

inline void StoreWatermarkValue(const WCHAR* printer, int entry, const WCHAR* value, DWORD type, const void* data,
                                DWORD cb)
{
    WCHAR key[32];
    wsprintfW(key, u"WMarkListData%d", entry);
    WCHAR path[kRegPathChars];
    ASSERT_TRUE(BuildPrinterRegPath(path, kRegPathChars, printer, u"WaterMark", key));
    HKEY hKey = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, path, 0, KEY_ALL_ACCESS, &hKey), ERROR_SUCCESS);
    RegSetValueExW(hKey, value, 0, type, static_cast<const BYTE*>(data), cb);
    RegCloseKey(hKey);
}

inline void StoreWatermarkNumber(const WCHAR* printer, int entry, const WCHAR* value, DWORD number)
{
    StoreWatermarkValue(printer, entry, value, REG_DWORD, &number, sizeof number);
}
