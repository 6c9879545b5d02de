#pragma once
// fax_cover_logo.h - the logo of a fax cover sheet: a bitmap file the user chose, read whole and drawn at its
// place on the sheet. The file is untrusted: every offset, count and size in it is checked against the file.

#include "win/windows.h"

// The largest logo file read: far beyond any logo, and small enough to hold in memory for one page.
constexpr DWORD kMaxLogoFileBytes = 16 * 1024 * 1024;

// The logo's DIB as StretchDIBits takes it: a BITMAPINFOHEADER (made from an old core header too) with its
// colour table, and where the bits start in the file.
struct LOGO_BITMAP {
    BITMAPINFOHEADER header;
    RGBQUAD colors[256];
    DWORD bitsOffset;
    LONG width;
    LONG height;                             // rows, whatever the direction
};

// Reads a "BM" file: a core (12-byte) or info (40 bytes or more) header, 1, 4, 8 or 24 bits per pixel without
// compression, a colour table of 2, 16 or 256 entries for 1, 4 or 8 bits (or the header's used-colour count,
// at most those), of 4 bytes each (3 for a core header), and bits at the file's bits offset, or right after the
// table when that offset is 0. FALSE for anything else, or when a part lies outside the file.
BOOL ReadLogoBitmap(const BYTE* pFile, DWORD cbFile, LOGO_BITMAP* pLogo);

// Reads the file (in reads of at most 32,767 bytes) into a new block; null when it cannot be opened or read,
// or is empty or larger than kMaxLogoFileBytes. *pcbFile gets its size. The caller frees it with
// FreeLockedBlock.
BYTE* ReadLogoFile(LPCWSTR path, DWORD* pcbFile);

// Draws the logo with COLORONCOLOR stretching at (x, y), width x height device pixels (the stretch mode is put
// back). FALSE when the file cannot be read or is no logo (nothing is drawn), or the drawing fails.
BOOL DrawLogoFile(HDC hdc, LPCWSTR path, LONG x, LONG y, LONG scalePercent);
