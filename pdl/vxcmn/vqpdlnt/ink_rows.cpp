// ink_rows.cpp - source bitmaps read as ink rows.
#include "pdl/vxcmn/vqpdlnt/ink_rows.h"
#include "pdl/vxcmn/vqpdlnt/blit_tables.h"
#include "pdl/vxcmn/vqpdlnt/brush_tables.h"
#include "pdl/vxcmn/vqpdlnt/vqbrush.h"
#include "settings/base/global_memory.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

constexpr UINT kMemoSize = 4096;   // a power of two

// 30 R + 59 G + 11 B of an RGB colour (red in the low byte): a hundred times its gray.
ULONG WeighedGray(ULONG rgb)
{
    return 30 * (rgb & 0xFF) + 59 * ((rgb >> 8) & 0xFF) + 11 * ((rgb >> 16) & 0xFF);
}

BYTE InkOfGray(ULONG weighed)
{
    return static_cast<BYTE>(255 - weighed / 100);
}

// The byte tables below carry a factor that turns the division by 100 into a shift: for every weighed gray g up
// to 25500, (g x 5243) >> 19 is g / 100, since g x 5243 / 2^19 exceeds g / 100 by less than 0.006 and the
// fraction of g / 100 is at most .99.
constexpr ULONG kScaledGray = 5243;
constexpr int kScaledGrayShift = 19;

constexpr bool ShiftDividesEveryGrayByAHundred()
{
    for (ULONG g = 0; g <= 25500; ++g)
        if ((g * kScaledGray) >> kScaledGrayShift != g / 100)
            return false;
    return true;
}
static_assert(ShiftDividesEveryGrayByAHundred());

BYTE InkOfScaledGray(ULONG scaled)
{
    return static_cast<BYTE>(255 - (scaled >> kScaledGrayShift));
}

// A blit's pixels repeat their colours, and each translation is a call into GDI: the last translations are
// kept, by their value's hash.
struct MEMO_ENTRY {
    ULONG value;
    BYTE ink;
    BYTE used;
};

// True when the translation moves each byte of a 24 or 32-bit pixel on its own, as between RGB and BGR values
// (a channel kept or traded for another): a pixel's translation is then the sum of its bytes' translations.
bool TranslatesBytesApart(const XLATEOBJ* pxlo)
{
    const auto direct = [](USHORT type) { return type == PAL_RGB || type == PAL_BGR; };
    return (pxlo->flXlate & XO_TABLE) == 0 && direct(pxlo->iSrcType) && direct(pxlo->iDstType);
}

// How the pixels of one source become ink.
class InkReader {
public:
    InkReader(PDEV* pdev, UINT bits, XLATEOBJ* pxlo, unsigned long long pixels)
        : m_bits(bits), m_oneBitPlane(IsOneBitPlaneMode(pdev) != FALSE),
          m_translate(!m_oneBitPlane && pxlo != nullptr && (pxlo->flXlate & XO_TRIVIAL) == 0), m_pxlo(pxlo)
    {
        if (bits == 4 || bits == 8)
            BuildTable();
        // Weighing the bytes apart costs a translation for each value of each byte: a smaller image is
        // translated pixel by pixel.
        const UINT bytes = bits / 8;
        if ((bits == 24 || bits == 32) && (!m_translate || (TranslatesBytesApart(pxlo) && pixels >= bytes * 256)))
            BuildWeights(bytes);
    }

    // False when the translation memo cannot be allocated.
    bool Ready()
    {
        if (!m_translate || m_bits <= 8 || m_weighed)
            return true;
        m_memoBlock = AllocLockedBlock(kMemoSize * sizeof(MEMO_ENTRY));
        return m_memoBlock != nullptr;
    }

    ~InkReader() { FreeLockedBlock(m_memoBlock); }
    InkReader(const InkReader&) = delete;
    InkReader& operator=(const InkReader&) = delete;

    // width pixels of the row from pixel left, one ink byte each.
    void ReadRow(const BYTE* row, LONG left, LONG width, BYTE* out)
    {
        switch (m_bits) {
        case 4:
            for (LONG i = 0; i < width; ++i) {
                const LONG x = left + i;
                out[i] = m_table[(x % 2 == 0 ? row[x / 2] >> 4 : row[x / 2]) & 0x0F];   // high nibble first
            }
            break;
        case 8:
            for (LONG i = 0; i < width; ++i)
                out[i] = m_table[row[left + i]];
            break;
        case 16:
            for (LONG i = 0; i < width; ++i) {
                const BYTE* p = row + (left + i) * 2;
                out[i] = Ink(static_cast<ULONG>(p[0]) | static_cast<ULONG>(p[1]) << 8);
            }
            break;
        case 24:
            if (m_weighed) {
                const BYTE* p = row + left * 3;
                LONG i = 0;
                for (; i + 1 < width; i += 2, p += 6) {   // two at a time: half the loop's own work
                    out[i] = InkOfScaledGray(m_weights[0][p[0]] + m_weights[1][p[1]] + m_weights[2][p[2]]);
                    out[i + 1] = InkOfScaledGray(m_weights[0][p[3]] + m_weights[1][p[4]] + m_weights[2][p[5]]);
                }
                if (i < width)
                    out[i] = InkOfScaledGray(m_weights[0][p[0]] + m_weights[1][p[1]] + m_weights[2][p[2]]);
                break;
            }
            for (LONG i = 0; i < width; ++i) {
                const BYTE* p = row + (left + i) * 3;
                out[i] = Ink(static_cast<ULONG>(p[0]) | static_cast<ULONG>(p[1]) << 8 |
                             static_cast<ULONG>(p[2]) << 16);
            }
            break;
        default: {
            if (m_weighed) {
                const BYTE* p = row + left * 4;
                for (LONG i = 0; i < width; ++i, p += 4)
                    out[i] = InkOfScaledGray(m_weights[0][p[0]] + m_weights[1][p[1]] + m_weights[2][p[2]] +
                                             m_weights[3][p[3]]);
                break;
            }
            for (LONG i = 0; i < width; ++i) {
                ULONG value;
                std::memcpy(&value, row + (left + i) * 4, sizeof value);
                out[i] = Ink(value);
            }
            break;
        }
        }
    }

private:
    // The palette of a four or eight-bit source as ink, once: the translation's table (or each index
    // translated), or in the one-bit plane mode the source palette; the default palette without either.
    void BuildTable()
    {
        const ULONG count = m_bits == 4 ? 16 : 256;
        ULONG entries[256] = {};
        ULONG read = 0;
        if (m_oneBitPlane && m_pxlo != nullptr)
            read = XLATEOBJ_cGetPalette(m_pxlo, XO_SRCPALETTE, count, entries);
        const bool table = m_pxlo != nullptr && (m_pxlo->flXlate & XO_TABLE) != 0 && m_pxlo->pulXlate != nullptr;
        for (ULONG i = 0; i < count; ++i) {
            if (m_oneBitPlane)
                m_table[i] = read > 0 && read <= count ? (i < read ? InkOfColor(entries[i]) : 255)
                                                       : DefaultPaletteInk(i);
            else if (m_bits == 4)
                m_table[i] = table && i < m_pxlo->cEntries ? InkOfColor(m_pxlo->pulXlate[i]) : DefaultInk(4, i);
            else
                m_table[i] = m_translate ? InkOfColor(XLATEOBJ_iXlate(m_pxlo, i)) : static_cast<BYTE>(255 - i);
        }
    }

    // Each byte's share of the weighed gray (30 R + 59 G + 11 B) for each of its values: the byte alone, in its
    // place, read as the pixel it would be (through the translation or as the colour it is).
    void BuildWeights(UINT bytes)
    {
        for (UINT k = 0; k < bytes; ++k)
            for (ULONG v = 0; v < 256; ++v)
                m_weights[k][v] = WeighedGray(Color(v << (8 * k))) * kScaledGray;
        m_weighed = true;
    }

    BYTE DefaultPaletteInk(ULONG index) const
    {
        return m_bits == 4 ? DefaultInk(4, index) : InkOfColor(GetDefaultPalette()[index]);
    }

    // The ink of a 16, 24 or 32-bit pixel: translated, or read as the colour it is (16 bits as 5-5-5). Without a
    // translation the pixel is the device's own RGB value; in the one-bit plane mode it is the bitmap's, whose
    // blue is the low byte (as the brush writer reads a pattern's pixels).
    BYTE Ink(ULONG value)
    {
        if (m_translate)
            return Translated(value);
        if (m_bits == 16) {
            const ULONG red = (value >> 10) & 0x1F, green = (value >> 5) & 0x1F, blue = value & 0x1F;
            return static_cast<BYTE>(255 - (240 * red + 472 * green + 88 * blue) / 100);
        }
        return InkOfColor(Color(value));
    }

    // The RGB colour (red in the low byte) of a 24 or 32-bit pixel.
    ULONG Color(ULONG value) const
    {
        if (m_translate)
            return XLATEOBJ_iXlate(m_pxlo, value);
        if (m_oneBitPlane)
            return (value & 0x00FF00) | (value >> 16 & 0xFF) | (value & 0xFF) << 16;
        return value;
    }

    BYTE Translated(ULONG value)
    {
        auto* memo = static_cast<MEMO_ENTRY*>(m_memoBlock);
        MEMO_ENTRY& entry = memo[(value ^ (value >> 11) ^ (value >> 22)) & (kMemoSize - 1)];
        if (entry.used == 0 || entry.value != value) {
            entry = {value, InkOfColor(XLATEOBJ_iXlate(m_pxlo, value)), 1};
        }
        return entry.ink;
    }

    UINT m_bits;
    bool m_oneBitPlane;
    bool m_translate;
    XLATEOBJ* m_pxlo;
    BYTE m_table[256] = {};
    bool m_weighed = false;
    ULONG m_weights[4][256];   // with m_weighed: by byte of the pixel, lowest first, and its value; scaled
    void* m_memoBlock = nullptr;
};

// width bits from bit left of a one-bit row (rowBytes bytes hold the bitmap's pixels), inverted, the bits
// past width clear.
void ReadOneBitRow(const BYTE* row, LONG rowBytes, LONG left, LONG width, BYTE* out)
{
    const LONG first = left / 8;
    const int shift = left % 8;
    const LONG count = (width + 7) / 8;
    const BYTE* from = row + first;
    // A raster page is read whole, row by row: a band that starts on a byte is inverted four bytes at a time.
    LONG k = 0;
    if (shift == 0) {
        for (; k + 4 <= count; k += 4) {
            std::uint32_t four;
            std::memcpy(&four, from + k, sizeof four);
            four = ~four;
            std::memcpy(out + k, &four, sizeof four);
        }
        for (; k < count; ++k)
            out[k] = static_cast<BYTE>(~from[k]);
    } else {
        // Each byte takes its low bits from the next one, but at the row's end.
        const LONG paired = std::clamp<LONG>(rowBytes - first - 1, 0, count);
        for (; k < paired; ++k)
            out[k] = static_cast<BYTE>(~((static_cast<UINT>(from[k]) << shift) | (from[k + 1] >> (8 - shift))));
        for (; k < count; ++k)
            out[k] = static_cast<BYTE>(~(static_cast<UINT>(from[k]) << shift));
    }
    if (width % 8 != 0)
        out[count - 1] &= static_cast<BYTE>(0xFF << (8 - width % 8));
}

// Reverses the width bits of a one-bit row in place: the bytes turned end for end and each byte's bits
// reversed, then the row moved left over the clear bits that were its end.
void MirrorOneBitRow(BYTE* row, LONG width, BYTE* scratch)
{
    const LONG count = (width + 7) / 8;
    const int pad = static_cast<int>(count * 8 - width);
    for (LONG k = 0; k < count; ++k)
        scratch[k] = ReverseBits(row[count - 1 - k]);
    for (LONG k = 0; k < count; ++k) {
        UINT bits = static_cast<UINT>(scratch[k]) << pad;
        if (pad != 0 && k + 1 < count)
            bits |= scratch[k + 1] >> (8 - pad);
        row[k] = static_cast<BYTE>(bits);
    }
}

} // namespace

UINT SourceBitsPerPixel(ULONG iBitmapFormat)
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

LONG InkRowBytes(UINT bitsPerPixel, LONG width)
{
    // Rounded up in 64 bits: a width within 7 of the largest LONG must not wrap.
    return bitsPerPixel == 1 ? static_cast<LONG>((static_cast<long long>(width) + 7) / 8) : width;
}

BYTE InkOfColor(ULONG rgb)
{
    return InkOfGray(WeighedGray(rgb));
}

BOOL ReadInkRows(PDEV* pdev, SURFOBJ* pso, XLATEOBJ* pxlo, const RECTL& rect, BOOL mirrorX, BOOL mirrorY,
                 BYTE* pOut)
{
    const UINT bits = SourceBitsPerPixel(pso->iBitmapFormat);
    const long long needed = (static_cast<long long>(pso->sizlBitmap.cx) * bits + 7) / 8;
    if (bits == 0 || pso->pvScan0 == nullptr || std::llabs(pso->lDelta) < needed)
        return FALSE;
    const LONG width = rect.right - rect.left;
    const LONG height = rect.bottom - rect.top;
    const LONG outBytes = InkRowBytes(bits, width);
    const auto* scan0 = static_cast<const BYTE*>(pso->pvScan0);
    if (bits == 1) {
        LockedBlock scratch(static_cast<SIZE_T>(outBytes), BlockFill::Unset);
        if (!scratch)
            return FALSE;
        for (LONG r = 0; r < height; ++r) {
            const BYTE* row = scan0 + static_cast<ptrdiff_t>(rect.top + r) * pso->lDelta;
            BYTE* out = pOut + static_cast<size_t>(mirrorY ? height - 1 - r : r) * outBytes;
            ReadOneBitRow(row, static_cast<LONG>(needed), rect.left, width, out);
            if (mirrorX)
                MirrorOneBitRow(out, width, scratch.as<BYTE>());
        }
        return TRUE;
    }
    InkReader reader(pdev, bits, pxlo, static_cast<unsigned long long>(width) * static_cast<ULONG>(height));
    if (!reader.Ready())
        return FALSE;
    for (LONG r = 0; r < height; ++r) {
        const BYTE* row = scan0 + static_cast<ptrdiff_t>(rect.top + r) * pso->lDelta;
        BYTE* out = pOut + static_cast<size_t>(mirrorY ? height - 1 - r : r) * outBytes;
        reader.ReadRow(row, rect.left, width, out);
        if (mirrorX)
            std::reverse(out, out + width);
    }
    return TRUE;
}
