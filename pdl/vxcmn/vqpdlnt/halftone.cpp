// halftone.cpp - ordered halftoning and repeat tables.
#include "pdl/vxcmn/vqpdlnt/halftone.h"
#include "pdl/vxcmn/vqpdlnt/halftone_tables.h"
#include "pdl/vxcmn/vqpdlnt/ink_rows.h"
#include "settings/base/global_memory.h"

#include <cstdint>
#include <cstring>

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
        for (LONG k = 0; k < copies.as<LONG>()[source]; ++k)
            column[filled++] = source;
    for (; filled < padded; ++filled)
        column[filled] = 0;

    BYTE* scaled = scaledRow.as<BYTE>();
    const UINT xPhase = Phase(x, n);
    const BYTE lastMask = static_cast<BYTE>(cx % 8 == 0 ? 0xFF : 0xFF << (8 - cx % 8));
    LONG target = 0;
    for (LONG source = 0; source < height; ++source) {
        const LONG rows = static_cast<LONG>(Share(height, cy, source + 1) - Share(height, cy, source));
        if (rows == 0)
            continue;
        const BYTE* ink = pInk + static_cast<size_t>(source) * cbRow;
        for (LONG i = 0; i < padded; i += 4) {   // four at a time: the loop's own work is most of a pixel's
            scaled[i] = ink[column[i]];
            scaled[i + 1] = ink[column[i + 1]];
            scaled[i + 2] = ink[column[i + 2]];
            scaled[i + 3] = ink[column[i + 3]];
        }
        for (LONG k = 0; k < rows; ++k, ++target) {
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
    }
    return TRUE;
}
