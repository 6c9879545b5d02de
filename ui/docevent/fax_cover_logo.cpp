// fax_cover_logo.cpp - reading a fax cover sheet's logo file and drawing it.
#include "ui/docevent/fax_cover_logo.h"
#include "settings/base/global_memory.h"
#include "settings/registry/file_handle_guard.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr DWORD kFileHeaderBytes = 14;      // "BM", file size, two reserved words, bits offset
constexpr DWORD kCoreHeaderBytes = 12;      // the old header: size, u16 width, u16 height, planes, bits
constexpr DWORD kReadPiece = 32767;
constexpr LONG kMaxLogoPixels = 1 << 15;    // a side of a logo as drawn, in device pixels

static_assert(offsetof(LOGO_BITMAP, colors) == sizeof(BITMAPINFOHEADER), "the header and table are one BITMAPINFO");

template <typename T>
T ReadAt(const BYTE* pFile, DWORD at)
{
    T value;
    std::memcpy(&value, pFile + at, sizeof value);
    return value;
}

bool IsLogoDepth(WORD bits)
{
    return bits == 1 || bits == 4 || bits == 8 || bits == 24;
}

} // namespace

BOOL ReadLogoBitmap(const BYTE* pFile, DWORD cbFile, LOGO_BITMAP* pLogo)
{
    if (pFile == nullptr || pLogo == nullptr || cbFile < kFileHeaderBytes + kCoreHeaderBytes ||
        pFile[0] != 'B' || pFile[1] != 'M')
        return FALSE;
    const DWORD bitsOffsetField = ReadAt<DWORD>(pFile, 10);
    const DWORD headerSize = ReadAt<DWORD>(pFile, kFileHeaderBytes);
    LOGO_BITMAP logo = {};
    BITMAPINFOHEADER& h = logo.header;
    DWORD entryBytes = sizeof(RGBQUAD);
    if (headerSize == kCoreHeaderBytes) {
        h.biWidth = ReadAt<WORD>(pFile, kFileHeaderBytes + 4);
        h.biHeight = ReadAt<WORD>(pFile, kFileHeaderBytes + 6);
        h.biPlanes = ReadAt<WORD>(pFile, kFileHeaderBytes + 8);
        h.biBitCount = ReadAt<WORD>(pFile, kFileHeaderBytes + 10);
        h.biCompression = BI_RGB;
        entryBytes = 3;   // RGBTRIPLE
    } else if (headerSize >= sizeof(BITMAPINFOHEADER) && headerSize <= cbFile - kFileHeaderBytes) {
        std::memcpy(&h, pFile + kFileHeaderBytes, sizeof h);
    } else {
        return FALSE;
    }
    const WORD bits = h.biBitCount;
    if (h.biWidth <= 0 || h.biHeight == 0 || h.biHeight == INT32_MIN || h.biPlanes != 1 || !IsLogoDepth(bits) ||
        h.biCompression != BI_RGB)
        return FALSE;
    const DWORD fullTable = bits <= 8 ? 1u << bits : 0;
    const DWORD usedColors = headerSize == kCoreHeaderBytes ? 0 : h.biClrUsed;
    if (bits <= 8 && usedColors > fullTable)
        return FALSE;
    const DWORD colors = bits <= 8 ? (usedColors != 0 ? usedColors : fullTable) : 0;
    const uint64_t tableAt = uint64_t{kFileHeaderBytes} + headerSize;
    const uint64_t tableEnd = tableAt + uint64_t{colors} * entryBytes;
    const uint64_t rows = h.biHeight < 0 ? -int64_t{h.biHeight} : h.biHeight;
    const uint64_t stride = (uint64_t{static_cast<DWORD>(h.biWidth)} * bits + 31) / 32 * 4;
    const uint64_t bitsAt = bitsOffsetField != 0 ? bitsOffsetField : tableEnd;
    if (tableEnd > cbFile || bitsAt < tableEnd || bitsAt + stride * rows > cbFile)
        return FALSE;
    for (DWORD i = 0; i < colors; ++i) {
        const BYTE* entry = pFile + tableAt + i * entryBytes;
        logo.colors[i] = {entry[0], entry[1], entry[2], 0};   // blue, green, red
    }
    h.biSize = sizeof h;
    h.biClrUsed = colors;
    h.biSizeImage = 0;
    logo.bitsOffset = static_cast<DWORD>(bitsAt);
    logo.width = h.biWidth;
    logo.height = static_cast<LONG>(rows);
    std::memcpy(pLogo, &logo, sizeof logo);
    return TRUE;
}

BYTE* ReadLogoFile(LPCWSTR path, DWORD* pcbFile)
{
    *pcbFile = 0;
    FileHandleGuard file(CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                     FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file)
        return nullptr;
    DWORD cbHigh = 0;
    const DWORD cbFile = GetFileSize(file.get(), &cbHigh);
    if (cbFile == INVALID_FILE_SIZE || cbHigh != 0 || cbFile == 0 || cbFile > kMaxLogoFileBytes)
        return nullptr;
    LockedBlock block(cbFile);
    if (!block)
        return nullptr;
    auto* bytes = block.as<BYTE>();
    for (DWORD done = 0; done < cbFile;) {
        const DWORD piece = cbFile - done < kReadPiece ? cbFile - done : kReadPiece;
        DWORD cbRead = 0;
        if (!ReadFile(file.get(), bytes + done, piece, &cbRead, nullptr) || cbRead == 0)
            return nullptr;
        done += cbRead;
    }
    *pcbFile = cbFile;
    return static_cast<BYTE*>(block.release());
}

BOOL DrawLogoFile(HDC hdc, LPCWSTR path, LONG x, LONG y, LONG scalePercent)
{
    DWORD cbFile = 0;
    BYTE* pFile = ReadLogoFile(path, &cbFile);
    if (pFile == nullptr)
        return FALSE;
    LOGO_BITMAP logo;
    BOOL drawn = FALSE;
    if (ReadLogoBitmap(pFile, cbFile, &logo)) {
        int64_t width = logo.width;
        int64_t height = logo.height;
        if (scalePercent > 0) {
            width = width * scalePercent / 100;
            height = height * scalePercent / 100;
        }
        if (width > 0 && height > 0 && width <= kMaxLogoPixels && height <= kMaxLogoPixels) {
            const int oldMode = SetStretchBltMode(hdc, COLORONCOLOR);
            drawn = StretchDIBits(hdc, x, y, static_cast<int>(width), static_cast<int>(height), 0, 0, logo.width,
                                  logo.height, pFile + logo.bitsOffset, reinterpret_cast<const BITMAPINFO*>(&logo),
                                  DIB_RGB_COLORS, SRCCOPY) != 0;
            if (oldMode != 0)
                SetStretchBltMode(hdc, oldMode);
        }
    }
    FreeLockedBlock(pFile);
    return drawn;
}
