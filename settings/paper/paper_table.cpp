// paper_table.cpp - the paper table and its lookup.
#include "settings/paper/paper_table.h"
#include "settings/strings/string_ids.h"

#include <array>

// The rows are built at compile time, so that what the table promises is checked before it is used and the
// table needs no code at load time.
static constexpr std::array<PAPER_SIZE_ENTRY, kPaperRowCount + 1> MakePaperRows()
{
    // id, display name, size text, width, length, VQPDL name, PCL, PCL XL, variant, feed, PJL name, name id
    return {{
        {  257, u"", u"             ",     0,     0, u""       ,  2,  0, 0, 0, u""          , kIdsSameAsOriginalSize},
        {  512, u"", u""             ,     0,     0, u""       ,  2,  0, 0, 0, u""          , kIdsEmptyText},
        {  513, u"", u"             ",     0,     0, u"USERDEF", 30, 62, 0, 0, u"A4"        , kIdsCustomSize1},
        {  514, u"", u"             ",     0,     0, u"USERDEF", 31, 63, 0, 0, u"A4"        , kIdsCustomSize2},
        {  515, u"", u"             ",     0,     0, u"USERDEF", 32, 64, 0, 0, u"A4"        , kIdsCustomSize3},
        {  516, u"", u"             ",     0,     0, u"USERDEF", 33, 65, 0, 0, u"A4"        , kIdsCustomSize4},
        {  517, u"", u"             ",     0,     0, u"USERDEF", 34, 66, 0, 0, u"A4"        , kIdsCustomSize5},
        {  518, u"", u"             ",     0,     0, u"USERDEF", 35, 67, 0, 0, u"A4"        , kIdsCustomSize6},
        {  519, u"", u"             ",     0,     0, u"USERDEF", 36, 68, 0, 0, u"A4"        , kIdsCustomSize7},
        {  520, u"", u"             ",     0,     0, u"USERDEF", 37, 69, 0, 0, u"A4"        , kIdsCustomSize8},
        {  521, u"", u"             ",     0,     0, u"USERDEF", 38, 70, 0, 0, u"A4"        , kIdsCustomSize9},
        {  256, u"", u"             ",     0,     0, u"USERDEF", 39, 71, 0, 0, u"A4"        , kIdsCustomSize10},
        {    8, u"", u"(297x420mm)"  , 29700, 42000, u"A3R"    , 27,  5, 0, 2, u"A3"        , kIdsPaperA3},
        {    9, u"", u"(210x297mm)"  , 21000, 29700, u"A4"     , 26,  2, 0, 1, u"A4"        , kIdsPaperA4},
        { 2057, u"", u"(210x297mm)"  , 21000, 29700, u"A4R"    , 26,  2, 0, 2, u"A4"        , kIdsPaperA4R},
        {   11, u"", u"(148x210mm)"  , 14800, 21000, u"A5"     , 25, 16, 0, 1, u"A5"        , kIdsPaperA5},
        { 2059, u"", u"(148x210mm)"  , 14800, 21000, u"A5R"    , 25, 16, 0, 2, u"A5"        , kIdsPaperA5R},
        {   70, u"", u"(105x148mm)"  , 10500, 14800, u"A6R"    , 24, 17, 0, 2, u"A6"        , kIdsPaperA6},
        {   12, u"", u"(257x364mm)"  , 25700, 36400, u"B4R"    , 46, 10, 0, 2, u"B4"        , kIdsPaperB4},
        {   13, u"", u"(182x257mm)"  , 18200, 25700, u"B5"     , 45, 11, 0, 2, u"B5"        , kIdsPaperB5},
        { 2061, u"", u"(182x257mm)"  , 18200, 25700, u"B5R"    , 45, 11, 0, 1, u"B5"        , kIdsPaperB5R},
        {   88, u"", u"(128x182mm)"  , 12800, 18200, u"B6R"    , 44, 18, 0, 2, u"B6"        , kIdsPaperB6},
        {   43, u"", u"(100x148mm)"  , 10000, 14800, u"PCR"    , 71, 14, 0, 2, u"JPOST"     , kIdsPaperPostcard},
        {    1, u"", u"(8.5x11inch)" , 21590, 27940, u"LT"     ,  2,  0, 0, 1, u"LETTER"    , kIdsPaperLetter},
        { 2049, u"", u"(8.5x11inch)" , 21590, 27940, u"LTR"    ,  2,  0, 0, 2, u"LETTER"    , kIdsPaperLetterR},
        {  263, u"", u"( 8x13inch)"  , 20320, 33020, u"F4R"    , 43, 19, 0, 2, u"F4"        , kIdsPaperF4},
        {    3, u"", u"(11x17inch)"  , 27940, 43180, u"LDR"    ,  6,  4, 0, 2, u"TABLOID"   , kIdsPaperLedger},
        {    5, u"", u"(8.5x14inch)" , 21590, 35560, u"LGR"    ,  3,  1, 0, 2, u"LEGAL"     , kIdsPaperLegal},
        {    6, u"", u"(5.5x8.5inch)", 13970, 21590, u"HL"     , 10, 20, 0, 1, u"HALFLETTER", kIdsPaperStatement},
        { 2054, u"", u"(5.5x8.5inch)", 13970, 21590, u"HLR"    , 10, 20, 0, 2, u"HALFLETTER", kIdsPaperStatementR},
        {  261, u"", u"(267x390mm)"  , 26700, 39000, u"8KR"    , 19, 21, 0, 2, u"8K"        , kIdsPaper8K},
        {  262, u"", u"(195x267mm)"  , 19500, 26700, u"16K"    , 17, 22, 0, 1, u"16K"       , kIdsPaper16K},
        { 2310, u"", u"(195x267mm)"  , 19500, 26700, u"16KR"   , 17, 22, 0, 2, u"16K"       , kIdsPaper16KR},
        { 1033, u"", u"(222x297mm)"  , 22200, 29700, u"A4TAB_F", 47, 60, 0, 1, u"A4"        , kIdsPaperA4Tab},
        { 1025, u"", u"(  9x11inch)" , 22860, 27940, u"LTTAB_F", 48, 61, 0, 1, u"LETTER"    , kIdsPaperLetterTab},
        { 4104, u"", u"(297x420mm)"  , 29700, 42000, u"A3R_F"  , 27, 47, 1, 2, u"A3"        , kIdsPaperA3Edge},
        { 4105, u"", u"(210x297mm)"  , 21000, 29700, u"A4_F"   , 26, 45, 1, 1, u"A4"        , kIdsPaperA4Edge},
        { 6153, u"", u"(210x297mm)"  , 21000, 29700, u"A4R_F"  , 26, 45, 1, 2, u"A4"        , kIdsPaperA4REdge},
        { 4107, u"", u"(148x210mm)"  , 14800, 21000, u"A5_F"   , 25, 52, 1, 1, u"A5"        , kIdsPaperA5Edge},
        { 6155, u"", u"(148x210mm)"  , 14800, 21000, u"A5R_F"  , 25, 52, 1, 2, u"A5"        , kIdsPaperA5REdge},
        { 4166, u"", u"(105x148mm)"  , 10500, 14800, u"A6R_F"  , 24, 53, 1, 2, u"A6"        , kIdsPaperA6Edge},
        { 4108, u"", u"(257x364mm)"  , 25700, 36400, u"B4R_F"  , 46, 48, 1, 2, u"B4"        , kIdsPaperB4Edge},
        { 4109, u"", u"(182x257mm)"  , 18200, 25700, u"B5_F"   , 45, 49, 1, 2, u"B5"        , kIdsPaperB5Edge},
        { 6157, u"", u"(182x257mm)"  , 18200, 25700, u"B5R_F"  , 45, 49, 1, 1, u"B5"        , kIdsPaperB5REdge},
        { 4184, u"", u"(128x182mm)"  , 12800, 18200, u"B6R_F"  , 44, 54, 1, 2, u"B6"        , kIdsPaperB6Edge},
        { 4139, u"", u"(100x148mm)"  , 10000, 14800, u"PCR_F"  , 71, 51, 1, 2, u"JPOST"     , kIdsPaperPostcardEdge},
        { 4097, u"", u"(8.5x11inch)" , 21590, 27940, u"LT_F"   ,  2, 43, 1, 1, u"LETTER"    , kIdsPaperLetterEdge},
        { 6145, u"", u"(8.5x11inch)" , 21590, 27940, u"LTR_F"  ,  2, 43, 1, 2, u"LETTER"    , kIdsPaperLetterREdge},
        { 4359, u"", u"( 8x13inch)"  , 20320, 33020, u"F4R_F"  , 43, 55, 1, 2, u"F4"        , kIdsPaperF4Edge},
        { 4099, u"", u"(11x17inch)"  , 27940, 43180, u"LDR_F"  ,  6, 46, 1, 2, u"TABLOID"   , kIdsPaperLedgerEdge},
        { 4101, u"", u"(8.5x14inch)" , 21590, 35560, u"LGR_F"  ,  3, 44, 1, 2, u"LEGAL"     , kIdsPaperLegalEdge},
        { 4102, u"", u"(5.5x8.5inch)", 13970, 21590, u"HL_F"   , 10, 56, 1, 1, u"HALFLETTER", kIdsPaperStatementEdge},
        { 6150, u"", u"(5.5x8.5inch)", 13970, 21590, u"HLR_F"  , 10, 56, 1, 2, u"HALFLETTER", kIdsPaperStatementREdge},
        { 4357, u"", u"(267x390mm)"  , 26700, 39000, u"8KR_F"  , 19, 57, 1, 2, u"8K"        , kIdsPaper8KEdge},
        { 4358, u"", u"(195x267mm)"  , 19500, 26700, u"16K_F"  , 17, 58, 1, 1, u"16K"       , kIdsPaper16KEdge},
        { 6406, u"", u"(195x267mm)"  , 19500, 26700, u"16KR_F" , 17, 58, 1, 2, u"16K"       , kIdsPaper16KREdge},
        { 5129, u"", u"(222x297mm)"  , 22200, 29700, u"A4TAB_F", 47, 60, 1, 1, u"A4"        , kIdsPaperA4TabEdge},
        { 5121, u"", u"(  9x11inch)" , 22860, 27940, u"LTTAB_F", 48, 61, 1, 1, u"LETTER"    , kIdsPaperLetterTabEdge},
        { 8200, u"", u"", 29700, 42000, u"A3R_W"  , 27, 36, 2, 2, u"A3"        , kIdsPaperA3Wide},
        { 8201, u"", u"", 21000, 29700, u"A4_W"   , 26, 34, 2, 1, u"A4"        , kIdsPaperA4Wide},
        {10249, u"", u"", 21000, 29700, u"A4R_W"  , 26, 34, 2, 2, u"A4"        , kIdsPaperA4RWide},
        { 8203, u"", u"", 14800, 21000, u"A5_W"   , 25, 39, 2, 1, u"A5"        , kIdsPaperA5Wide},
        {10251, u"", u"", 14800, 21000, u"A5R_W"  , 25, 39, 2, 2, u"A5"        , kIdsPaperA5RWide},
        { 8262, u"", u"", 10500, 14800, u"A6R_W"  , 24,  0, 2, 2, u"A6"        , kIdsPaperA6Wide},
        { 8204, u"", u"", 25700, 36400, u"B4R_W"  , 46, 37, 2, 2, u"B4"        , kIdsPaperB4Wide},
        { 8205, u"", u"", 18200, 25700, u"B5_W"   , 45, 38, 2, 2, u"B5"        , kIdsPaperB5Wide},
        {10253, u"", u"", 18200, 25700, u"B5R_W"  , 45, 38, 2, 1, u"B5"        , kIdsPaperB5RWide},
        { 8280, u"", u"", 12800, 18200, u"B6R_W"  , 44,  0, 2, 2, u"B6"        , kIdsPaperB6Wide},
        { 8235, u"", u"", 10000, 14800, u"PCR_W"  , 71,  0, 2, 2, u"JPOST"     , kIdsPaperPostcardWide},
        { 8193, u"", u"", 21590, 27940, u"LT_W"   ,  2, 33, 2, 1, u"LETTER"    , kIdsPaperLetterWide},
        {10241, u"", u"", 21590, 27940, u"LTR_W"  ,  2, 33, 2, 2, u"LETTER"    , kIdsPaperLetterRWide},
        { 8455, u"", u"", 20320, 33020, u"F4R_W"  , 43,  0, 2, 2, u"F4"        , kIdsPaperF4Wide},
        { 8195, u"", u"", 27940, 43180, u"LDR_W"  ,  6, 35, 2, 2, u"TABLOID"   , kIdsPaperLedgerWide},
        { 8197, u"", u"", 21590, 35560, u"LGR_W"  ,  3,  0, 2, 2, u"LEGAL"     , kIdsPaperLegalWide},
        { 8198, u"", u"", 13970, 21590, u"HL_W"   , 10, 40, 2, 1, u"HALFLETTER", kIdsPaperStatementWide},
        {10246, u"", u"", 13970, 21590, u"HLR_W"  , 10, 40, 2, 2, u"HALFLETTER", kIdsPaperStatementRWide},
        { 8453, u"", u"", 26700, 39000, u"8KR_W"  , 19, 41, 2, 2, u"8K"        , kIdsPaper8KWide},
        { 8454, u"", u"", 19500, 26700, u"16K_W"  , 17, 42, 2, 1, u"16K"       , kIdsPaper16KWide},
        {10502, u"", u"", 19500, 26700, u"16KR_W" , 17, 42, 2, 2, u"16K"       , kIdsPaper16KRWide},
        {12296, u"", u"", 29700, 42000, u"A3R_WF" , 27, 26, 3, 2, u"A3"        , kIdsPaperA3WideEdge},
        {12297, u"", u"", 21000, 29700, u"A4_WF"  , 26, 24, 3, 1, u"A4"        , kIdsPaperA4WideEdge},
        {14345, u"", u"", 21000, 29700, u"A4R_WF" , 26, 24, 3, 2, u"A4"        , kIdsPaperA4RWideEdge},
        {12299, u"", u"", 14800, 21000, u"A5_WF"  , 25, 29, 3, 1, u"A5"        , kIdsPaperA5WideEdge},
        {12358, u"", u"", 10500, 14800, u"A6R_WF" , 24,  0, 3, 2, u"A6"        , kIdsPaperA6WideEdge},
        {14347, u"", u"", 14800, 21000, u"A5R_WF" , 25, 29, 3, 2, u"A5"        , kIdsPaperA5RWideEdge},
        {12300, u"", u"", 25700, 36400, u"B4R_WF" , 46, 27, 3, 2, u"B4"        , kIdsPaperB4WideEdge},
        {12301, u"", u"", 18200, 25700, u"B5_WF"  , 45, 28, 3, 2, u"B5"        , kIdsPaperB5WideEdge},
        {14349, u"", u"", 18200, 25700, u"B5R_WF" , 45, 28, 3, 1, u"B5"        , kIdsPaperB5RWideEdge},
        {12376, u"", u"", 12800, 18200, u"B6R_WF" , 44,  0, 3, 2, u"B6"        , kIdsPaperB6WideEdge},
        {12331, u"", u"", 10000, 14800, u"PCR_WF" , 71,  0, 3, 2, u"JPOST"     , kIdsPaperPostcardWideEdge},
        {12289, u"", u"", 21590, 27940, u"LT_WF"  ,  2, 23, 3, 1, u"LETTER"    , kIdsPaperLetterWideEdge},
        {14337, u"", u"", 21590, 27940, u"LTR_WF" ,  2, 23, 3, 2, u"LETTER"    , kIdsPaperLetterRWideEdge},
        {12551, u"", u"", 20320, 33020, u"F4R_WF" , 43,  0, 3, 2, u"F4"        , kIdsPaperF4WideEdge},
        {12291, u"", u"", 27940, 43180, u"LDR_WF" ,  6, 25, 3, 2, u"TABLOID"   , kIdsPaperLedgerWideEdge},
        {12293, u"", u"", 21590, 35560, u"LGR_WF" ,  3,  0, 3, 2, u"LEGAL"     , kIdsPaperLegalWideEdge},
        {12294, u"", u"", 13970, 21590, u"HL_WF"  , 10, 30, 3, 1, u"HALFLETTER", kIdsPaperStatementWideEdge},
        {14342, u"", u"", 13970, 21590, u"HLR_WF" , 10, 30, 3, 2, u"HALFLETTER", kIdsPaperStatementRWideEdge},
        {12549, u"", u"", 26700, 39000, u"8KR_WF" , 19, 31, 3, 2, u"8K"        , kIdsPaper8KWideEdge},
        {12550, u"", u"", 19500, 26700, u"16K_WF" , 17, 32, 3, 1, u"16K"       , kIdsPaper16KWideEdge},
        {14598, u"", u"", 19500, 26700, u"16KR_WF", 17, 32, 3, 2, u"16K"       , kIdsPaper16KRWideEdge},
        {    0, u"", u""             ,     0,     0, u""       ,  0,  0, 0, 0, u""          ,     0},   // terminator
    }};
}

// Checks the rows MakePaperRows returns: the slot at kPaperRowCount must hold id 0, and no row
// before it may hold 0 or repeat another row's id. FindPaperById depends on both rules. Its scan
// stops at the first id 0 and returns the first match, so a stray 0 would hide every row after it
// and a duplicate id would leave its later row unreachable.
static constexpr bool HasUniqueIdsAndOneTerminator(const std::array<PAPER_SIZE_ENTRY, kPaperRowCount + 1>& rows)
{
    // The terminator is the one row allowed id 0, and it sits one past the last paper.
    if (rows[kPaperRowCount].paperId != 0)
        return false;
    for (UINT i = 0; i < kPaperRowCount; ++i) {
        if (rows[i].paperId == 0)
            return false;
        // Starting j after i compares each pair once. The cost grows with the square of the row
        // count, but the loop runs only in the compiler.
        for (UINT j = i + 1; j < kPaperRowCount; ++j) {
            if (rows[i].paperId == rows[j].paperId)
                return false;
        }
    }
    return true;
}
// MakePaperRows is called here only for the check. s_paperRows below is built from the same
// function, so the check and the table used at run time see the same rows.
static_assert(HasUniqueIdsAndOneTerminator(MakePaperRows()), "paper ids must be unique, the terminator last");

// The table used at run time is filled from MakePaperRows by the compiler (constinit) but is not
// const. A caller can change a row through the pointers GetPaperRows and FindPaperById return, and
// later lookups see the change. Rows come in groups: 257 and 512, then the ten user sizes, the
// plain sizes with their rotated twins, the tab sizes, and then the edge, wide and wide edge
// forms, whose variant column is 1, 2 and 3. Sizes are in 1/100 mm, and the user-size rows carry 0
// x 0.
constinit static std::array<PAPER_SIZE_ENTRY, kPaperRowCount + 1> s_paperRows = MakePaperRows();

// No row count is returned, so the end of the rows can be found through this pointer only by the
// entry with id 0.
PAPER_SIZE_ENTRY* GetPaperRows()
{
    return s_paperRows.data();
}

// Returns the first row whose id equals paperId, or nullptr when there is none. Ids are compared
// exactly, so 2057 finds the A4R row, not plain A4 (9), and 522 reaches the terminator and yields
// nullptr. The largest id in the table is 14598, which fits the SHORT parameter.
PAPER_SIZE_ENTRY* FindPaperById(SHORT paperId)
{
    // Id 0 marks the terminator, so it is refused before the scan; the loop could not match it
    // anyway, since it stops on the first row with id 0.
    if (paperId == 0)
        return nullptr;
    // Scans linearly in table order until the terminator's id 0, which is why
    // HasUniqueIdsAndOneTerminator forbids 0 in any earlier row.
    for (PAPER_SIZE_ENTRY* row = s_paperRows.data(); row->paperId != 0; ++row) {
        if (row->paperId == paperId)
            return row;
    }
    // Reached for any id missing from the table, including negative ids.
    return nullptr;
}
