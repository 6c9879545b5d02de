#pragma once
// pixels.h - reads and writes single pixels of a bitmap surface in each of its formats. Pixel values are the
// surface's own (an index, or packed colour bits); the palette that gives them meaning lies elsewhere.
// 1 and 4 bits per pixel keep the leftmost pixel in the highest bits of a byte; wider pixels are little-endian.

#include "win/winddi.h"

#include <cstring>

namespace platform::engine {

// 0 for a format the engine cannot draw on (the run-length and compressed formats).
inline ULONG BitsPerPixel(ULONG iBitmapFormat)
{
    switch (iBitmapFormat) {
    case BMF_1BPP: return 1;
    case BMF_4BPP: return 4;
    case BMF_8BPP: return 8;
    case BMF_16BPP: return 16;
    case BMF_24BPP: return 24;
    case BMF_32BPP: return 32;
    default: return 0;
    }
}

// The bits a pixel value of the format may hold.
inline ULONG PixelValueMask(ULONG iBitmapFormat)
{
    const ULONG bits = BitsPerPixel(iBitmapFormat);
    return bits >= 32 ? 0xFFFFFFFF : (1UL << bits) - 1;
}

// A bitmap surface's pixels, addressed by (x, y) with y = 0 the top line whatever the storage order.
class PixelAccess {
public:
    // Empty (Valid() false) when the surface has no bits the engine can address.
    explicit PixelAccess(const SURFOBJ* pso)
    {
        if (pso == nullptr || pso->pvScan0 == nullptr || BitsPerPixel(pso->iBitmapFormat) == 0 ||
            pso->sizlBitmap.cx <= 0 || pso->sizlBitmap.cy <= 0)
            return;
        m_scan0 = static_cast<BYTE*>(pso->pvScan0);
        m_delta = pso->lDelta;
        m_cx = pso->sizlBitmap.cx;
        m_cy = pso->sizlBitmap.cy;
        m_format = pso->iBitmapFormat;
    }

    bool Valid() const { return m_scan0 != nullptr; }
    LONG Width() const { return m_cx; }
    LONG Height() const { return m_cy; }
    ULONG Format() const { return m_format; }
    bool Contains(LONG x, LONG y) const { return x >= 0 && y >= 0 && x < m_cx && y < m_cy; }
    BYTE* Line(LONG y) const { return m_scan0 + static_cast<intptr_t>(y) * m_delta; }

    ULONG Get(LONG x, LONG y) const
    {
        const BYTE* line = Line(y);
        switch (m_format) {
        case BMF_1BPP: return (line[x >> 3] >> (7 - (x & 7))) & 1;
        case BMF_4BPP: return (x & 1) ? (line[x >> 1] & 0x0F) : (line[x >> 1] >> 4);
        case BMF_8BPP: return line[x];
        case BMF_16BPP: return line[2 * x] | (line[2 * x + 1] << 8);
        case BMF_24BPP: return line[3 * x] | (line[3 * x + 1] << 8) | (static_cast<ULONG>(line[3 * x + 2]) << 16);
        default:
            return line[4 * x] | (line[4 * x + 1] << 8) | (static_cast<ULONG>(line[4 * x + 2]) << 16) |
                   (static_cast<ULONG>(line[4 * x + 3]) << 24);
        }
    }

    void Set(LONG x, LONG y, ULONG value) const
    {
        BYTE* line = Line(y);
        switch (m_format) {
        case BMF_1BPP: {
            const BYTE bit = static_cast<BYTE>(0x80 >> (x & 7));
            line[x >> 3] = static_cast<BYTE>((value & 1) ? (line[x >> 3] | bit) : (line[x >> 3] & ~bit));
            break;
        }
        case BMF_4BPP:
            line[x >> 1] = static_cast<BYTE>((x & 1) ? ((line[x >> 1] & 0xF0) | (value & 0x0F))
                                                     : ((line[x >> 1] & 0x0F) | ((value & 0x0F) << 4)));
            break;
        case BMF_8BPP: line[x] = static_cast<BYTE>(value); break;
        case BMF_16BPP:
            line[2 * x] = static_cast<BYTE>(value);
            line[2 * x + 1] = static_cast<BYTE>(value >> 8);
            break;
        case BMF_24BPP:
            line[3 * x] = static_cast<BYTE>(value);
            line[3 * x + 1] = static_cast<BYTE>(value >> 8);
            line[3 * x + 2] = static_cast<BYTE>(value >> 16);
            break;
        default:
            line[4 * x] = static_cast<BYTE>(value);
            line[4 * x + 1] = static_cast<BYTE>(value >> 8);
            line[4 * x + 2] = static_cast<BYTE>(value >> 16);
            line[4 * x + 3] = static_cast<BYTE>(value >> 24);
            break;
        }
    }

    // The values of pixels left .. left + count - 1 of row y (all inside the surface), as Get reads them one by
    // one, the format chosen once for the row.
    void GetRow(LONG y, LONG left, LONG count, ULONG* out) const
    {
        const BYTE* at = Line(y);
        switch (m_format) {
        case BMF_8BPP:
            for (LONG i = 0; i < count; ++i)
                out[i] = at[left + i];
            break;
        case BMF_16BPP:
            at += 2 * left;
            for (LONG i = 0; i < count; ++i, at += 2)
                out[i] = at[0] | at[1] << 8;
            break;
        case BMF_24BPP:
            at += 3 * left;
            for (LONG i = 0; i < count; ++i, at += 3)
                out[i] = at[0] | at[1] << 8 | static_cast<ULONG>(at[2]) << 16;
            break;
        case BMF_32BPP:
            std::memcpy(out, at + 4 * left, static_cast<size_t>(count) * 4);
            break;
        default:
            for (LONG i = 0; i < count; ++i)
                out[i] = Get(left + i, y);
            break;
        }
    }

    // Sets pixels left .. left + count - 1 of row y (all inside the surface) to the values, as Set would one by
    // one.
    void SetRow(LONG y, LONG left, LONG count, const ULONG* values) const
    {
        BYTE* at = Line(y);
        switch (m_format) {
        case BMF_8BPP:
            for (LONG i = 0; i < count; ++i)
                at[left + i] = static_cast<BYTE>(values[i]);
            break;
        case BMF_16BPP:
            at += 2 * left;
            for (LONG i = 0; i < count; ++i, at += 2) {
                at[0] = static_cast<BYTE>(values[i]);
                at[1] = static_cast<BYTE>(values[i] >> 8);
            }
            break;
        case BMF_24BPP:
            at += 3 * left;
            for (LONG i = 0; i < count; ++i, at += 3) {
                at[0] = static_cast<BYTE>(values[i]);
                at[1] = static_cast<BYTE>(values[i] >> 8);
                at[2] = static_cast<BYTE>(values[i] >> 16);
            }
            break;
        case BMF_32BPP:
            std::memcpy(at + 4 * left, values, static_cast<size_t>(count) * 4);
            break;
        default:
            for (LONG i = 0; i < count; ++i)
                Set(left + i, y, values[i]);
            break;
        }
    }

    // Sets pixels left .. right - 1 of row y to value, as Set would one by one: whole bytes at once where a
    // byte holds only pixels of the run.
    void FillRow(LONG y, LONG left, LONG right, ULONG value) const
    {
        BYTE* line = Line(y);
        switch (m_format) {
        case BMF_1BPP:
        case BMF_4BPP: {
            const LONG perByte = m_format == BMF_1BPP ? 8 : 2;
            const BYTE byte = static_cast<BYTE>(m_format == BMF_1BPP ? ((value & 1) ? 0xFF : 0x00)
                                                                     : (value & 0x0F) * 0x11);
            LONG x = left;
            for (; x < right && x % perByte != 0; ++x)
                Set(x, y, value);
            const LONG wholeEnd = x + (right - x) / perByte * perByte;
            if (wholeEnd > x) {
                std::memset(line + x / perByte, byte, static_cast<size_t>((wholeEnd - x) / perByte));
                x = wholeEnd;
            }
            for (; x < right; ++x)
                Set(x, y, value);
            break;
        }
        case BMF_8BPP:
            if (right > left)
                std::memset(line + left, static_cast<BYTE>(value), static_cast<size_t>(right - left));
            break;
        default: {
            if (right <= left)
                break;
            // The first pixel is written, then the filled part is copied after itself, doubling each time: a
            // few copies per row instead of one per pixel.
            const size_t bytes = BitsPerPixel(m_format) / 8;
            const BYTE pixel[4] = {static_cast<BYTE>(value), static_cast<BYTE>(value >> 8),
                                   static_cast<BYTE>(value >> 16), static_cast<BYTE>(value >> 24)};
            BYTE* const start = line + static_cast<size_t>(left) * bytes;
            const size_t total = static_cast<size_t>(right - left) * bytes;
            std::memcpy(start, pixel, bytes);
            for (size_t done = bytes; done < total;) {
                const size_t chunk = done < total - done ? done : total - done;
                std::memcpy(start + done, start, chunk);
                done += chunk;
            }
            break;
        }
        }
    }

private:
    BYTE* m_scan0 = nullptr;
    LONG m_delta = 0;
    LONG m_cx = 0;
    LONG m_cy = 0;
    ULONG m_format = 0;
};

} // namespace platform::engine
