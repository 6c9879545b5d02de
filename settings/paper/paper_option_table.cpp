// paper_option_table.cpp - the paper option table. Every printable area keeps the same margin on all four
// sides: 406 (4.06 mm, 48 dots) for the plain and wide papers, 0 for the edge-to-edge ("_F") variants.
// Some sizes differ from the paper table's (A5 148.5 mm wide here, B6 128.5 mm): this table is what the
// printer reports as printable, and the values are kept as they are.
#include "settings/paper/paper_option_table.h"
#include "settings/paper/table_rows.h"
#include "settings/strings/string_ids.h"

#include <iterator>

// Each row gives the paper's full width and length, then its printable area as left and top
// margins and the right and bottom edges measured from the paper's top-left corner, so right and
// bottom are positions, not margin widths. Feature 0 lists the papers in 1/100 mm and feature 22
// lists the same papers in dots. A4 is 21000 x 29700 in the first block and 2480 x 3507 in the
// second (210 mm / 25.4 x 300 ≈ 2480). Its right edge is 2480 - 48 = 2432 and its bottom edge is
// 3507 - 48 = 3459.
constexpr PAPER_OPTION_ROW kPaperOptionRows[] = {
//   feature  name                        paper  -  width  length  left  top  right  bottom  default
    // 0 lpMediaSize: 1/100 mm
    {  0, kIdsPaperOptionA3,               8, 0, 29700, 42000, 406, 406, 29294, 41594, 0 },
    {  0, kIdsPaperOptionA4,               9, 0, 21000, 29700, 406, 406, 20594, 29294, 1 },
    {  0, kIdsPaperOptionA5,              11, 0, 14850, 21000, 406, 406, 14444, 20594, 0 },
    {  0, kIdsPaperOptionB4,              12, 0, 25700, 36400, 406, 406, 25294, 35994, 0 },
    {  0, kIdsPaperOptionB5,              13, 0, 18200, 25700, 406, 406, 17794, 25294, 0 },
    {  0, kIdsPaperOptionB6,              88, 0, 12850, 18200, 406, 406, 12444, 17794, 0 },
    {  0, kIdsPaperOptionPostcard,        43, 0, 10000, 14800, 406, 406,  9594, 14394, 0 },
    {  0, kIdsPaperOptionLetter,           1, 0, 21590, 27940, 406, 406, 21184, 27534, 0 },
    {  0, kIdsPaperLedger,                 3, 0, 27940, 43180, 406, 406, 27534, 42774, 0 },
    {  0, kIdsPaperLegal,                  5, 0, 21590, 35560, 406, 406, 21184, 35154, 0 },
    {  0, kIdsPaperStatement,              6, 0, 13970, 21590, 406, 406, 13564, 21184, 0 },
    {  0, kIdsPaperA4Tab,               1033, 0, 22200, 29700, 406, 406, 21794, 29294, 0 },
    {  0, kIdsPaperLetterTab,           1025, 0, 22860, 27940, 406, 406, 22454, 27534, 0 },
    {  0, kIdsPaperOptionA3Edge,        4104, 0, 29700, 42000,   0,   0, 29700, 42000, 0 },
    {  0, kIdsPaperOptionA4Edge,        4105, 0, 21000, 29700,   0,   0, 21000, 29700, 0 },
    {  0, kIdsPaperOptionA5Edge,        4107, 0, 14850, 21000,   0,   0, 14850, 21000, 0 },
    {  0, kIdsPaperOptionB4Edge,        4108, 0, 25700, 36400,   0,   0, 25700, 36400, 0 },
    {  0, kIdsPaperOptionB5Edge,        4109, 0, 18200, 25700,   0,   0, 18200, 25700, 0 },
    {  0, kIdsPaperOptionB6Edge,        4184, 0, 12850, 18200,   0,   0, 12850, 18200, 0 },
    {  0, kIdsPaperOptionPostcardEdge,  4139, 0, 10000, 14800,   0,   0, 10000, 14800, 0 },
    {  0, kIdsPaperOptionLetterEdge,    4097, 0, 21590, 27940,   0,   0, 21590, 27940, 0 },
    {  0, kIdsPaperLedgerEdge,          4099, 0, 27940, 43180,   0,   0, 27940, 43180, 0 },
    {  0, kIdsPaperLegalEdge,           4101, 0, 21590, 35560,   0,   0, 21590, 35560, 0 },
    {  0, kIdsPaperStatementEdge,       4102, 0, 13970, 21590,   0,   0, 13970, 21590, 0 },
    {  0, kIdsPaperA4TabEdge,           5129, 0, 22200, 29700,   0,   0, 22200, 29700, 0 },
    {  0, kIdsPaperLetterTabEdge,       5121, 0, 22860, 27940,   0,   0, 22860, 27940, 0 },
    {  0, kIdsPaperA3Wide,              8200, 0, 29700, 42000, 406, 406, 29294, 41594, 0 },
    {  0, kIdsPaperA4Wide,              8201, 0, 21000, 29700, 406, 406, 20594, 29294, 0 },
    {  0, kIdsPaperA5Wide,              8203, 0, 14850, 21000, 406, 406, 14444, 20594, 0 },
    {  0, kIdsPaperB4Wide,              8204, 0, 25700, 36400, 406, 406, 25294, 35994, 0 },
    {  0, kIdsPaperB5Wide,              8205, 0, 18200, 25700, 406, 406, 17794, 25294, 0 },
    {  0, kIdsPaperLetterWide,          8193, 0, 21590, 27940, 406, 406, 21184, 27534, 0 },
    {  0, kIdsPaperLedgerWide,          8195, 0, 27940, 43180, 406, 406, 27534, 42774, 0 },
    {  0, kIdsPaperStatementWide,       8198, 0, 13970, 21590, 406, 406, 13564, 21184, 0 },
    {  0, kIdsPaperA3WideEdge,         12296, 0, 29700, 42000,   0,   0, 29700, 42000, 0 },
    {  0, kIdsPaperA4WideEdge,         12297, 0, 21000, 29700,   0,   0, 21000, 29700, 0 },
    {  0, kIdsPaperA5WideEdge,         12299, 0, 14850, 21000,   0,   0, 14850, 21000, 0 },
    {  0, kIdsPaperB4WideEdge,         12300, 0, 25700, 36400,   0,   0, 25700, 36400, 0 },
    {  0, kIdsPaperB5WideEdge,         12301, 0, 18200, 25700,   0,   0, 18200, 25700, 0 },
    {  0, kIdsPaperLetterWideEdge,     12289, 0, 21590, 27940,   0,   0, 21590, 27940, 0 },
    {  0, kIdsPaperLedgerWideEdge,     12291, 0, 27940, 43180,   0,   0, 27940, 43180, 0 },
    {  0, kIdsPaperStatementWideEdge,  12294, 0, 13970, 21590,   0,   0, 13970, 21590, 0 },
    {  0, kIdsCustomSize1,               513, 0, 21000, 29700, 406, 406, 20594, 29294, 0 },
    {  0, kIdsCustomSize2,               514, 0, 21000, 29700, 406, 406, 20594, 29294, 0 },
    {  0, kIdsCustomSize3,               515, 0, 21000, 29700, 406, 406, 20594, 29294, 0 },
    {  0, kIdsCustomSize4,               516, 0, 21000, 29700, 406, 406, 20594, 29294, 0 },
    {  0, kIdsCustomSize5,               517, 0, 21000, 29700, 406, 406, 20594, 29294, 0 },
    {  0, kIdsCustomSize6,               518, 0, 21000, 29700, 406, 406, 20594, 29294, 0 },
    {  0, kIdsCustomSize7,               519, 0, 21000, 29700, 406, 406, 20594, 29294, 0 },
    {  0, kIdsCustomSize8,               520, 0, 21000, 29700, 406, 406, 20594, 29294, 0 },
    {  0, kIdsCustomSize9,               521, 0, 21000, 29700, 406, 406, 20594, 29294, 0 },
    {  0, kIdsCustomSize10,              256, 0, 21000, 29700, 406, 406, 20594, 29294, 0 },
    {  0, kIdsUserSize,                  512, 0, 21000, 29700, 406, 406, 20594, 29294, 0 },
    {  0, kIdsPaperOptionA4R,           2057, 0, 21000, 29700, 406, 406, 20594, 29294, 0 },
    {  0, kIdsPaperOptionA5R,           2059, 0, 14850, 21000, 406, 406, 14444, 20594, 0 },
    {  0, kIdsPaperOptionB5R,           2061, 0, 18200, 25700, 406, 406, 17794, 25294, 0 },
    {  0, kIdsPaperOptionLetterR,       2049, 0, 21590, 27940, 406, 406, 21184, 27534, 0 },
    {  0, kIdsPaperStatementR,          2054, 0, 13970, 21590, 406, 406, 13564, 21184, 0 },
    {  0, kIdsPaperOptionA4REdge,       6153, 0, 21000, 29700,   0,   0, 21000, 29700, 0 },
    {  0, kIdsPaperOptionA5REdge,       6155, 0, 14850, 21000,   0,   0, 14850, 21000, 0 },
    {  0, kIdsPaperOptionB5REdge,       6157, 0, 18200, 25700,   0,   0, 18200, 25700, 0 },
    {  0, kIdsPaperOptionLetterREdge,   6145, 0, 21590, 27940,   0,   0, 21590, 27940, 0 },
    {  0, kIdsPaperStatementREdge,      6150, 0, 13970, 21590,   0,   0, 13970, 21590, 0 },
    {  0, kIdsPaperA4RWide,            10249, 0, 21000, 29700, 406, 406, 20594, 29294, 0 },
    {  0, kIdsPaperA5RWide,            10251, 0, 14850, 21000, 406, 406, 14444, 20594, 0 },
    {  0, kIdsPaperB5RWide,            10253, 0, 18200, 25700, 406, 406, 17794, 25294, 0 },
    {  0, kIdsPaperLetterRWide,        10241, 0, 21590, 27940, 406, 406, 21184, 27534, 0 },
    {  0, kIdsPaperStatementRWide,     10246, 0, 13970, 21590, 406, 406, 13564, 21184, 0 },
    {  0, kIdsPaperA4RWideEdge,        14345, 0, 21000, 29700,   0,   0, 21000, 29700, 0 },
    {  0, kIdsPaperA5RWideEdge,        14347, 0, 14850, 21000,   0,   0, 14850, 21000, 0 },
    {  0, kIdsPaperB5RWideEdge,        14349, 0, 18200, 25700,   0,   0, 18200, 25700, 0 },
    {  0, kIdsPaperLetterRWideEdge,    14337, 0, 21590, 27940,   0,   0, 21590, 27940, 0 },
    {  0, kIdsPaperStatementRWideEdge, 14342, 0, 13970, 21590,   0,   0, 13970, 21590, 0 },

    // 22 (no parameter): dots at 300 dots per inch
    { 22, kIdsPaperOptionA3,               8, 0,  3507,  4960,  48,  48,  3459,  4912, 0 },
    { 22, kIdsPaperOptionA4,               9, 0,  2480,  3507,  48,  48,  2432,  3459, 1 },
    { 22, kIdsPaperOptionA5,              11, 0,  1753,  2480,  48,  48,  1705,  2432, 0 },
    { 22, kIdsPaperOptionB4,              12, 0,  3035,  4299,  48,  48,  2987,  4251, 0 },
    { 22, kIdsPaperOptionB5,              13, 0,  2149,  3035,  48,  48,  2101,  2987, 0 },
    { 22, kIdsPaperOptionB6,              88, 0,  1517,  2149,  48,  48,  1469,  2101, 0 },
    { 22, kIdsPaperOptionPostcard,        43, 0,  1181,  1748,  48,  48,  1133,  1700, 0 },
    { 22, kIdsPaperOptionLetter,           1, 0,  2550,  3300,  48,  48,  2502,  3252, 0 },
    { 22, kIdsPaperLedger,                 3, 0,  3300,  5100,  48,  48,  3252,  5052, 0 },
    { 22, kIdsPaperLegal,                  5, 0,  2550,  4200,  48,  48,  2502,  4152, 0 },
    { 22, kIdsPaperStatement,              6, 0,  1650,  2550,  48,  48,  1602,  2502, 0 },
    { 22, kIdsPaperA4Tab,               1033, 0,  2622,  3507,  48,  48,  2574,  3459, 0 },
    { 22, kIdsPaperLetterTab,           1025, 0,  2700,  3300,  48,  48,  2652,  3252, 0 },
    { 22, kIdsPaperOptionA3Edge,        4104, 0,  3507,  4960,   0,   0,  3507,  4960, 0 },
    { 22, kIdsPaperOptionA4Edge,        4105, 0,  2480,  3507,   0,   0,  2480,  3507, 0 },
    { 22, kIdsPaperOptionA5Edge,        4107, 0,  1753,  2480,   0,   0,  1753,  2480, 0 },
    { 22, kIdsPaperOptionB4Edge,        4108, 0,  3035,  4299,   0,   0,  3035,  4299, 0 },
    { 22, kIdsPaperOptionB5Edge,        4109, 0,  2149,  3035,   0,   0,  2149,  3035, 0 },
    { 22, kIdsPaperOptionB6Edge,        4184, 0,  1517,  2149,   0,   0,  1517,  2149, 0 },
    { 22, kIdsPaperOptionPostcardEdge,  4139, 0,  1181,  1748,   0,   0,  1181,  1748, 0 },
    { 22, kIdsPaperOptionLetterEdge,    4097, 0,  2550,  3300,   0,   0,  2550,  3300, 0 },
    { 22, kIdsPaperLedgerEdge,          4099, 0,  3300,  5100,   0,   0,  3300,  5100, 0 },
    { 22, kIdsPaperLegalEdge,           4101, 0,  2550,  4200,   0,   0,  2550,  4200, 0 },
    { 22, kIdsPaperStatementEdge,       4102, 0,  1650,  2550,   0,   0,  1650,  2550, 0 },
    { 22, kIdsPaperA4TabEdge,           5129, 0,  2622,  3507,   0,   0,  2622,  3507, 0 },
    { 22, kIdsPaperLetterTabEdge,       5121, 0,  2700,  3300,   0,   0,  2700,  3300, 0 },
    { 22, kIdsPaperA3Wide,              8200, 0,  3507,  4960,  48,  48,  3459,  4912, 0 },
    { 22, kIdsPaperA4Wide,              8201, 0,  2480,  3507,  48,  48,  2432,  3459, 0 },
    { 22, kIdsPaperA5Wide,              8203, 0,  1753,  2480,  48,  48,  1705,  2432, 0 },
    { 22, kIdsPaperB4Wide,              8204, 0,  3035,  4299,  48,  48,  2987,  4251, 0 },
    { 22, kIdsPaperB5Wide,              8205, 0,  2149,  3035,  48,  48,  2101,  2987, 0 },
    { 22, kIdsPaperLetterWide,          8193, 0,  2550,  3300,  48,  48,  2502,  3252, 0 },
    { 22, kIdsPaperLedgerWide,          8195, 0,  3300,  5100,  48,  48,  3252,  5052, 0 },
    { 22, kIdsPaperStatementWide,       8198, 0,  1650,  2550,  48,  48,  1602,  2502, 0 },
    { 22, kIdsPaperA3WideEdge,         12296, 0,  3507,  4960,   0,   0,  3507,  4960, 0 },
    { 22, kIdsPaperA4WideEdge,         12297, 0,  2480,  3507,   0,   0,  2480,  3507, 0 },
    { 22, kIdsPaperA5WideEdge,         12299, 0,  1753,  2480,   0,   0,  1753,  2480, 0 },
    { 22, kIdsPaperB4WideEdge,         12300, 0,  3035,  4299,   0,   0,  3035,  4299, 0 },
    { 22, kIdsPaperB5WideEdge,         12301, 0,  2149,  3035,   0,   0,  2149,  3035, 0 },
    { 22, kIdsPaperLetterWideEdge,     12289, 0,  2550,  3300,   0,   0,  2550,  3300, 0 },
    { 22, kIdsPaperLedgerWideEdge,     12291, 0,  3300,  5100,   0,   0,  3300,  5100, 0 },
    { 22, kIdsPaperStatementWideEdge,  12294, 0,  1650,  2550,   0,   0,  1650,  2550, 0 },
    { 22, kIdsCustomSize1,               513, 0,  2480,  3507,  48,  48,  2432,  3459, 0 },
    { 22, kIdsCustomSize2,               514, 0,  2480,  3507,  48,  48,  2432,  3459, 0 },
    { 22, kIdsCustomSize3,               515, 0,  2480,  3507,  48,  48,  2432,  3459, 0 },
    { 22, kIdsCustomSize4,               516, 0,  2480,  3507,  48,  48,  2432,  3459, 0 },
    { 22, kIdsCustomSize5,               517, 0,  2480,  3507,  48,  48,  2432,  3459, 0 },
    { 22, kIdsCustomSize6,               518, 0,  2480,  3507,  48,  48,  2432,  3459, 0 },
    { 22, kIdsCustomSize7,               519, 0,  2480,  3507,  48,  48,  2432,  3459, 0 },
    { 22, kIdsCustomSize8,               520, 0,  2480,  3507,  48,  48,  2432,  3459, 0 },
    { 22, kIdsCustomSize9,               521, 0,  2480,  3507,  48,  48,  2432,  3459, 0 },
    { 22, kIdsCustomSize10,              256, 0,  2480,  3507,  48,  48,  2432,  3459, 0 },
    { 22, kIdsUserSize,                  512, 0,  2480,  3507,  48,  48,  2432,  3459, 0 },
    { 22, kIdsPaperOptionA4R,           2057, 0,  2480,  3507,  48,  48,  2432,  3459, 0 },
    { 22, kIdsPaperOptionA5R,           2059, 0,  1753,  2480,  48,  48,  1705,  2432, 0 },
    { 22, kIdsPaperOptionB5R,           2061, 0,  2149,  3035,  48,  48,  2101,  2987, 0 },
    { 22, kIdsPaperOptionLetterR,       2049, 0,  2550,  3300,  48,  48,  2502,  3252, 0 },
    { 22, kIdsPaperStatementR,          2054, 0,  1650,  2550,  48,  48,  1602,  2502, 0 },
    { 22, kIdsPaperOptionA4REdge,       6153, 0,  2480,  3507,   0,   0,  2480,  3507, 0 },
    { 22, kIdsPaperOptionA5REdge,       6155, 0,  1753,  2480,   0,   0,  1753,  2480, 0 },
    { 22, kIdsPaperOptionB5REdge,       6157, 0,  2149,  3035,   0,   0,  2149,  3035, 0 },
    { 22, kIdsPaperOptionLetterREdge,   6145, 0,  2550,  3300,   0,   0,  2550,  3300, 0 },
    { 22, kIdsPaperStatementREdge,      6150, 0,  1650,  2550,   0,   0,  1650,  2550, 0 },
    { 22, kIdsPaperA4RWide,            10249, 0,  2480,  3507,  48,  48,  2432,  3459, 0 },
    { 22, kIdsPaperA5RWide,            10251, 0,  1753,  2480,  48,  48,  1705,  2432, 0 },
    { 22, kIdsPaperB5RWide,            10253, 0,  2149,  3035,  48,  48,  2101,  2987, 0 },
    { 22, kIdsPaperLetterRWide,        10241, 0,  2550,  3300,  48,  48,  2502,  3252, 0 },
    { 22, kIdsPaperStatementRWide,     10246, 0,  1650,  2550,  48,  48,  1602,  2502, 0 },
    { 22, kIdsPaperA4RWideEdge,        14345, 0,  2480,  3507,   0,   0,  2480,  3507, 0 },
    { 22, kIdsPaperA5RWideEdge,        14347, 0,  1753,  2480,   0,   0,  1753,  2480, 0 },
    { 22, kIdsPaperB5RWideEdge,        14349, 0,  2149,  3035,   0,   0,  2149,  3035, 0 },
    { 22, kIdsPaperLetterRWideEdge,    14337, 0,  2550,  3300,   0,   0,  2550,  3300, 0 },
    { 22, kIdsPaperStatementRWideEdge, 14342, 0,  1650,  2550,   0,   0,  1650,  2550, 0 },
    { kOptionTableEnd, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },   // terminator
};

namespace {

// std::size counts the terminator row, and this subtracts it, so loops bounded by kRowCount visit
// only paper rows and never read the terminator's zeros as a paper.
constexpr std::size_t kRowCount = std::size(kPaperOptionRows) - 1;
// Each feature block holds 73 papers: 11 plain and 2 tab sizes, their 13 edge-to-edge forms, 8
// wide and 8 wide edge forms, 10 numbered user sizes (513..521 and 256), the row with id 512, and
// 5 rotated sizes, each in plain, edge, wide and wide edge form. A form's id is the base id plus
// the bits of paper_ids.h. For A4 (9): A4R is 9 + 0x800 = 2057, A4 edge is 9 + 0x1000 = 4105, A4
// tab is 9 + 0x400 = 1033, and A4R wide edge is 9 + 0x800 + 0x3000 = 14345.
constexpr std::size_t kPapersPerFeature = 73;

// Holds when every paper row keeps one margin on all sides: top equals left, and the right and
// bottom edges lie left units inside the width and length. For A3 in 1/100 mm, left is 406, so top
// must be 406, right 29700 - 406 = 29294 and bottom 42000 - 406 = 41594. An edge row with left 0
// must have right equal to width and bottom equal to length. Changing a margin therefore means
// changing top, right and bottom along with left.
constexpr bool MarginsAreEqualOnAllSides()
{
    for (std::size_t i = 0; i < kRowCount; ++i) {
        const PAPER_OPTION_ROW& row = kPaperOptionRows[i];
        if (row.dwTop != row.dwLeft || row.dwRight != row.dwWidth - row.dwLeft ||
            row.dwBottom != row.dwLength - row.dwLeft)
            return false;
    }
    return true;
}

// Features 0 and 22 offer the same papers in the same order with the same default, so that an option index
// found in one is valid in the other.
constexpr bool BothFeaturesOfferTheSamePapers()
{
    // Keeps one running sum of dwDefault per block: index 0 for the 1/100 mm rows, index 1 for the
    // dot rows.
    DWORD defaults[2] = {};
    // Walks both blocks in step, pairing row i of feature 0 with row i of feature 22. This works
    // only if feature 0's block comes first and each block is exactly kPapersPerFeature rows long.
    for (std::size_t i = 0; i < kPapersPerFeature; ++i) {
        const PAPER_OPTION_ROW& mm = kPaperOptionRows[i];
        // kPapersPerFeature + i lands on the dot row of the same paper: for i = 1 (A4 in 1/100 mm)
        // it is index 74, the A4 row of feature 22.
        const PAPER_OPTION_ROW& dots = kPaperOptionRows[kPapersPerFeature + i];
        // The feature numbers are checked along with the paper. A block that is shorter, longer or
        // misplaced puts a row of the wrong feature into a pair and fails here.
        if (mm.wFeature != 0 || dots.wFeature != 22 || mm.wPaperId != dots.wPaperId ||
            mm.idsName != dots.idsName || mm.dwDefault != dots.dwDefault)
            return false;
        // The default flags are summed instead of only compared, so the final test can tell how
        // many rows in each block are marked.
        defaults[0] += mm.dwDefault;
        defaults[1] += dots.dwDefault;
    }
    // A sum of exactly 1 per block means a single row is the default, here A4. With no default the
    // sum is 0, with two rows set to 1 it is 2, and either way the build fails.
    return defaults[0] == 1 && defaults[1] == 1;
}

} // namespace

// Fails the build if the row right after the last paper row is not the terminator, for example
// when a row is added after it.
static_assert(kPaperOptionRows[kRowCount].wFeature == kOptionTableEnd, "terminator must be last");
// Ties the table's length to two blocks of 73, so adding a paper means adding it to both blocks at
// the same position.
static_assert(kRowCount == 2 * kPapersPerFeature, "73 papers in each of features 0 and 22");
// The margin and pairing checks are constexpr and run in these static_asserts, so a table that
// breaks them does not build and needs no check at load time.
static_assert(MarginsAreEqualOnAllSides());
static_assert(BothFeaturesOfferTheSamePapers());

// Lookup goes through FirstRowOf with an index built once from this table. The rows of feature 0
// and of feature 22 each lie in one consecutive block (checked above), ending where wFeature
// changes.
const PAPER_OPTION_ROW* FindPaperOptionRows(WORD wFeature)
{
    // As a function-local static constexpr, the index is computed from kPaperOptionRows by the
    // compiler, so it cannot fall out of step with the rows after an edit.
    static constexpr auto kFirstRows = FirstRowIndex(kPaperOptionRows);
    return FirstRowOf(kPaperOptionRows, kFirstRows, wFeature);
}

// The lambda tells CountTableRows that a row whose wFeature is kOptionTableEnd ends the table. In
// this table that row sits at index 146, after 2 x 73 paper rows.
std::size_t CountPaperOptionRows()
{
    return CountTableRows(kPaperOptionRows,
                          [](const PAPER_OPTION_ROW& row) { return row.wFeature == kOptionTableEnd; });
}
