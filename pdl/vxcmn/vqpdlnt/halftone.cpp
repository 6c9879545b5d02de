// halftone.cpp - ordered halftoning and repeat tables.
#include "pdl/vxcmn/vqpdlnt/halftone.h"
#include "pdl/vxcmn/vqpdlnt/halftone_tables.h"
#include "pdl/vxcmn/vqpdlnt/ink_rows.h"
#include "settings/base/global_memory.h"

#include <cstdint>
#include <cstring>
#include <utility>

namespace {

constexpr BYTE kDitherMatrix8 = 3;
constexpr BYTE kDitherMatrix16 = 4;
constexpr BYTE kDeviceErrorDiffusion = 1;

// The target pixels the first k of n source pixels make.
long long Share(LONG n, LONG m, long long k)
{
    if (n < m)
        return k == 0 ? 0 : (static_cast<long long>(m) * k + n / 2) / n;
    return static_cast<long long>(m) * k / n;
}

// The phase of a page coordinate in the matrix; coordinates left of or above the page count on.
UINT Phase(long long coordinate, UINT n)
{
    const long long phase = coordinate % n;
    return static_cast<UINT>(phase < 0 ? phase + n : phase);
}

// One row of the matrix as a target row meets it, compared with the row's ink four pixels at a time in the bytes
// of a 32-bit word (pixel 0 in the low byte). Both matrix sides are multiples of eight: the thresholds of output
// byte b start at phase xPhase + 8 b, which takes two values for n = 16 and one for n = 8, so the sixteen
// thresholds from xPhase on serve every byte.
//
// For bytes a and t, a >= t: the byte (a | 80) - (t & 7F) lies in 01..FF, so no borrow crosses into the byte
// above, and its top bit says (a & 7F) >= (t & 7F), the answer where a and t have the same top bit; where their
// top bits differ, a's top bit is the answer. Hence ge = ((a & ~t) | (~(a ^ t) & d)) & 80808080.
class ThresholdRow {
public:
    ThresholdRow(const BYTE* row, UINT xPhase, UINT n)
    {
        for (UINT j = 0; j < 16; ++j) {
            const UINT k = j / 4, shift = 8 * (j % 4);
            const ULONG t = row[(xPhase + j) % n];
            m_low[k] = (j % 4 == 0 ? 0 : m_low[k]) | (t & 0x7F) << shift;
            m_inverse[k] = (j % 4 == 0 ? 0 : m_inverse[k]) | (~t & 0xFF) << shift;
        }
    }

    // The output byte of eight ink pixels, whose thresholds start at word k (0 or 2): a set bit (the first
    // pixel highest) where the ink is at least the threshold.
    BYTE Byte(const BYTE* ink, UINT k) const
    {
        const ULONG first = AtLeast(ink, k) >> 3;    // top bits of pixels 0-3 at bits 4, 12, 20 and 28
        const ULONG second = AtLeast(ink + 4, k + 1) >> 7;   // of pixels 4-7 at bits 0, 8, 16 and 24
        // Gathered by one product: its terms 2^(27 - 9j) move bit 8j + 4 to 31 - j and bit 8j to 27 - j, and no
        // other pair of a bit and a term meets another or lands in bits 24 to 31.
        return static_cast<BYTE>(((first | second) * 0x08040201u) >> 24);
    }

private:
    static constexpr ULONG kTopBits = 0x80808080;

    // The top bit of each byte set where the ink pixel is at least its threshold.
    ULONG AtLeast(const BYTE* ink, UINT k) const
    {
        ULONG a;
        std::memcpy(&a, ink, sizeof a);
        const ULONG d = (a | kTopBits) - m_low[k];
        return ((a & m_inverse[k]) | ((a ^ m_inverse[k]) & d)) & kTopBits;
    }

    ULONG m_low[4];       // the thresholds' low seven bits
    ULONG m_inverse[4];   // the thresholds inverted: ~t, so that ~(a ^ t) is a ^ ~t
};

// Calls row(source, first, rows) for each source row that makes target rows: rows of them from target row first.
template <typename RowFn>
void ForEachSourceRow(LONG height, LONG cy, RowFn row)
{
    LONG target = 0;
    for (LONG source = 0; source < height; ++source) {
        const LONG rows = static_cast<LONG>(Share(height, cy, source + 1) - Share(height, cy, source));
        if (rows == 0)
            continue;
        row(source, target, rows);
        target += rows;
    }
}

// An image enlarged k times across, k = 1, 2, 4 or 8 (each source pixel makes exactly k target pixels): an output
// byte's eight pixels come from 8 / k source pixels, the "slots" of the byte, and the k bits of each are looked up
// whole by its ink in a table of the threshold row, the byte's parity (the thresholds of an even byte start at
// phase xPhase, of an odd one at xPhase + 8) and the slot. The tables hold n x 2 x 8 / k x 256 bytes.
class CopyTables {
public:
    // The copies each source pixel makes, when it is one of those; 0 otherwise.
    static UINT WholeCopies(LONG width, LONG cx)
    {
        if (cx % width != 0)
            return 0;
        const LONG k = cx / width;
        return k == 1 || k == 2 || k == 4 || k == 8 ? static_cast<UINT>(k) : 0;
    }

    static SIZE_T Bytes(UINT n, UINT k) { return static_cast<SIZE_T>(n) * 2 * (8 / k) * 256; }

    CopyTables(const BYTE* matrix, UINT n, UINT xPhase, UINT k, BYTE* pTables) : m_tables(pTables), m_k(k)
    {
        const UINT slots = 8 / k;
        for (UINT row = 0; row < n; ++row) {
            for (UINT parity = 0; parity < 2; ++parity) {
                for (UINT slot = 0; slot < slots; ++slot) {
                    BYTE* table = pTables + ((row * 2 + parity) * slots + slot) * 256;
                    for (UINT v = 0; v < 256; ++v) {
                        UINT bits = 0;
                        for (UINT m = 0; m < k; ++m) {
                            const UINT at = slot * k + m;
                            if (v >= matrix[row * n + (xPhase + 8 * parity + at) % n])
                                bits |= 0x80u >> at;
                        }
                        table[v] = static_cast<BYTE>(bits);
                    }
                }
            }
        }
    }

    // The whole output bytes of a target row (bytes of them) against threshold row `row`, from the source row's
    // ink.
    void Row(const BYTE* ink, UINT row, LONG bytes, BYTE* out) const
    {
        switch (m_k) {
        case 1: return SlotRow<8>(ink, row, bytes, out, std::make_index_sequence<8>());
        case 2: return SlotRow<4>(ink, row, bytes, out, std::make_index_sequence<4>());
        case 4: return SlotRow<2>(ink, row, bytes, out, std::make_index_sequence<2>());
        default: return SlotRow<1>(ink, row, bytes, out, std::make_index_sequence<1>());
        }
    }

private:
    template <UINT kSlots, size_t... kSlot>
    void SlotRow(const BYTE* ink, UINT row, LONG bytes, BYTE* out, std::index_sequence<kSlot...>) const
    {
        const BYTE* even = m_tables + (row * 2) * kSlots * 256;
        const BYTE* odd = even + kSlots * 256;
        LONG b = 0;
        for (; b + 1 < bytes; b += 2, ink += 2 * kSlots) {
            out[b] = static_cast<BYTE>((even[kSlot * 256 + ink[kSlot]] | ...));
            out[b + 1] = static_cast<BYTE>((odd[kSlot * 256 + ink[kSlots + kSlot]] | ...));
        }
        if (b < bytes)
            out[b] = static_cast<BYTE>((even[kSlot * 256 + ink[kSlot]] | ...));
    }

    const BYTE* m_tables;
    UINT m_k;
};

} // namespace

void BuildRepeatTable(LONG n, LONG m, LONG* pCopies)
{
    if (n < 1 || m < 1)
        return;
    for (LONG i = 0; i < n; ++i)
        pCopies[i] = static_cast<LONG>(Share(n, m, i + 1) - Share(n, m, i));
}

UINT HalftoneMatrixSize(PDEV* pdev)
{
    const DEVMODE_ENV_EXTRA* pEnv = PdevGetEnvExtra(pdev);
    if (pEnv->lpDitherType == kDeviceErrorDiffusion)
        return 0;
    switch (pEnv->lpDither) {
    case kDitherMatrix8: return 8;
    case kDitherMatrix16: return 16;
    default: return 0;
    }
}

// An image enlarged by whole copies, through its tables: every whole output byte by table, the pixels of a last
// byte that the image ends inside one by one.
static void HalftoneWholeCopies(const BYTE* pInk, LONG height, LONG cbRow, LONG y, LONG cx, LONG cy, UINT n,
                                const BYTE* matrix, UINT xPhase, const CopyTables& tables, UINT k, BYTE* pOut)
{
    const LONG cbOut = InkRowBytes(1, cx);
    const LONG whole = cx / 8;
    ForEachSourceRow(height, cy, [&](LONG source, LONG first, LONG rows) {
        const BYTE* ink = pInk + static_cast<size_t>(source) * cbRow;
        for (LONG target = first; target < first + rows; ++target) {
            const UINT row = Phase(static_cast<long long>(y) + target, n);
            BYTE* out = pOut + static_cast<size_t>(target) * cbOut;
            tables.Row(ink, row, whole, out);
            if (whole == cbOut)
                continue;
            UINT bits = 0;
            for (LONG i = whole * 8; i < cx; ++i)
                if (ink[i / static_cast<LONG>(k)] >= matrix[row * n + (xPhase + static_cast<UINT>(i)) % n])
                    bits |= 0x80u >> (i % 8);
            out[whole] = static_cast<BYTE>(bits);
        }
    });
}

BOOL HalftoneInk(const BYTE* pInk, LONG width, LONG height, LONG cbRow, LONG x, LONG y, LONG cx, LONG cy, UINT n,
                 BYTE* pOut)
{
    const BYTE* matrix = FindThresholdMatrix(n);
    if (matrix == nullptr || width < 1 || height < 1 || cx < 1 || cy < 1)
        return FALSE;
    // The source column of each target column, for whole groups of eight target columns (those past cx read
    // column 0, and their bits are cleared). The tables' sizes are reckoned wide: four bytes a column of a target
    // a billion pixels wide would wrap a 32-bit size to a few bytes, and the loops below would run on.
    const unsigned long long groupColumns = (static_cast<unsigned long long>(cx) + 7) / 8 * 8;
    const unsigned long long columnBytes = groupColumns * sizeof(LONG);
    const unsigned long long copyBytes = static_cast<unsigned long long>(width) * sizeof(LONG);
    if (columnBytes > SIZE_MAX || copyBytes > SIZE_MAX)
        return FALSE;
    const LONG cbOut = InkRowBytes(1, cx);
    const UINT xPhase = Phase(x, n);

    // Whole copies through tables, when the image has more output bytes than the tables (a smaller one is
    // thresholded pixel by pixel below, as is any image when the tables cannot be had).
    const UINT k = CopyTables::WholeCopies(width, cx);
    if (k != 0 && static_cast<unsigned long long>(cbOut) * static_cast<ULONG>(cy) >= CopyTables::Bytes(n, k)) {
        LockedBlock block(CopyTables::Bytes(n, k), BlockFill::Unset);   // every entry is made
        if (block) {
            const CopyTables tables(matrix, n, xPhase, k, block.as<BYTE>());
            HalftoneWholeCopies(pInk, height, cbRow, y, cx, cy, n, matrix, xPhase, tables, k, pOut);
            return TRUE;
        }
    }

    const LONG padded = cbOut * 8;
    // Each table is filled whole before it is read.
    LockedBlock columns(static_cast<SIZE_T>(columnBytes), BlockFill::Unset);
    LockedBlock copies(static_cast<SIZE_T>(copyBytes), BlockFill::Unset);
    LockedBlock scaledRow(static_cast<SIZE_T>(padded), BlockFill::Unset);
    if (!columns || !copies || !scaledRow)
        return FALSE;
    LONG* column = columns.as<LONG>();
    BuildRepeatTable(width, cx, copies.as<LONG>());
    LONG filled = 0;
    for (LONG source = 0; source < width; ++source)
        for (LONG c = 0; c < copies.as<LONG>()[source]; ++c)
            column[filled++] = source;
    for (; filled < padded; ++filled)
        column[filled] = 0;

    BYTE* scaled = scaledRow.as<BYTE>();
    const BYTE lastMask = static_cast<BYTE>(cx % 8 == 0 ? 0xFF : 0xFF << (8 - cx % 8));
    ForEachSourceRow(height, cy, [&](LONG source, LONG first, LONG rows) {
        const BYTE* ink = pInk + static_cast<size_t>(source) * cbRow;
        for (LONG i = 0; i < padded; i += 4) {   // four at a time: the loop's own work is most of a pixel's
            scaled[i] = ink[column[i]];
            scaled[i + 1] = ink[column[i + 1]];
            scaled[i + 2] = ink[column[i + 2]];
            scaled[i + 3] = ink[column[i + 3]];
        }
        for (LONG target = first; target < first + rows; ++target) {
            const ThresholdRow thresholds(matrix + Phase(static_cast<long long>(y) + target, n) * n, xPhase, n);
            BYTE* out = pOut + static_cast<size_t>(target) * cbOut;
            LONG b = 0;
            for (; b + 1 < cbOut; b += 2) {
                out[b] = thresholds.Byte(scaled + 8 * b, 0);
                out[b + 1] = thresholds.Byte(scaled + 8 * b + 8, 2);
            }
            if (b < cbOut)
                out[b] = thresholds.Byte(scaled + 8 * b, 0);
            out[cbOut - 1] &= lastMask;   // the pixels past the image's width are clear, whatever their ink
        }
    });
    return TRUE;
}
