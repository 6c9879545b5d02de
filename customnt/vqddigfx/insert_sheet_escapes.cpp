// insert_sheet_escapes.cpp - the private escapes of the page plan: the insert-sheet entries, the insert paper,
// the tab texts' capture and records, and the build. Their data comes from whichever application holds the
// device context, so a code is matched against its sizes and pointers before anything of the call is read.
#include "customnt/vqddigfx/insert_sheet_escapes.h"
#include "customnt/vqddigfx/escape_table.h"
#include "pdl/vxcmn/vqpdlnt/image_offset.h"
#include "pdl/vxcmn/vqpdlnt/page_plan.h"
#include "pdl/vxcmn/vqpdlnt/page_plan_build.h"
#include "pdl/vxcmn/vqpdlnt/tab_capture.h"
#include "pdl/vxcmn/vxcmnnt.h"
#include "settings/base/private_escape_codes.h"

#include <cstring>
#include <iterator>

namespace {

// Used as a row's upper input bound, it lets that row take any size from its least upward;
// StoreInsertCount and StoreInsertsOneSided then keep the value only when exactly
// kEscPlanValueBytes arrive.
constexpr ULONG kAnySize = 0xFFFFFFFF;

// Copied rather than cast, so input at any alignment in the caller's byte buffer reads as a LONG.
LONG ReadLong(const BYTE* pIn)
{
    LONG value = 0;
    std::memcpy(&value, pIn, sizeof value);
    return value;
}

// Written with memcpy for the same reason: the output buffer need not be aligned for a LONG.
void WriteLong(BYTE* pOut, LONG value)
{
    std::memcpy(pOut, &value, sizeof value);
}

// Whole entries only: an entry cut short by the caller's size is not kept, and nothing of an earlier call
// stays behind the ones that came.
ULONG StoreInsertEntries(const ESCAPE_CALL& call)
{
    // Passes the caller's whole size so the plan can drop a trailing partial entry; a refusal from
    // the plan becomes 0, anything else 1.
    return PlanStoreInsertEntries(call.pdev, call.pIn, call.cjIn) ? 1 : 0;
}

ULONG StoreInsertCount(const ESCAPE_CALL& call)
{
    // Any other size the row admits is ignored, yet the call still reports 1: a 2-byte or 8-byte
    // input changes nothing.
    if (call.cjIn == kEscPlanValueBytes)
        PlanSetInsertEntryCount(call.pdev, ReadLong(call.pIn));
    return 1;
}

ULONG StoreInsertPaper(const ESCAPE_CALL& call)
{
    // The size goes through unchecked here, because the row already caps it at
    // sizeof(INDEX_PAPER_SETTINGS), the size of the record field it fills.
    PlanSetInsertPaper(call.pdev, call.pIn, call.cjIn);
    return 1;
}

ULONG StoreInsertsOneSided(const ESCAPE_CALL& call)
{
    // Same rule as the count: only a 4-byte input is kept, and every other admitted size succeeds
    // without effect.
    if (call.cjIn == kEscPlanValueBytes)
        PlanSetInsertsOneSided(call.pdev, ReadLong(call.pIn));
    return 1;
}

ULONG GetTabSheetsBefore(const ESCAPE_CALL& call)
{
    SHORT index = 0;
    std::memcpy(&index, call.pIn, sizeof index);
    // The count is narrowed to a SHORT, the same width as the index read in and the size the row
    // allows for output.
    const auto count = static_cast<SHORT>(CountTabSheetsBefore(call.pdev, index));
    std::memcpy(call.pOut, &count, sizeof count);
    return 1;
}

ULONG BeginTabPages(const ESCAPE_CALL& call)
{
    // Starts collecting tab texts from the pages that follow; EndTabPages stops it.
    StartTabTextCapture(call.pdev);
    return 1;
}

ULONG EndTabPages(const ESCAPE_CALL& call)
{
    StopTabTextCapture(call.pdev);
    return 1;
}

ULONG SetTabCount(const ESCAPE_CALL& call)
{
    // Creates as many tab records as the LONG asks for; 0 is returned when they cannot be created.
    return CreateTabRecords(call.pdev, ReadLong(call.pIn)) ? 1 : 0;
}

ULONG GetTabCount(const ESCAPE_CALL& call)
{
    WriteLong(call.pOut, GetTabRecordCount(call.pdev));
    return 1;
}

ULONG HasTabRecords(const ESCAPE_CALL& call)
{
    WriteLong(call.pOut, TabRecordsExist(call.pdev));
    return 1;
}

ULONG FreeTabRecords(const ESCAPE_CALL& call)
{
    FreeTabCaptures(call.pdev);
    return 1;
}

ULONG StoreFrontVersion(const ESCAPE_CALL& call)
{
    // The front side stores version 1 and StoreBackVersion stores version 2; either returns 0 when
    // the store fails.
    return StoreTabVersion(call.pdev, 1) ? 1 : 0;
}

ULONG StoreBackVersion(const ESCAPE_CALL& call)
{
    return StoreTabVersion(call.pdev, 2) ? 1 : 0;
}

ULONG SetTabsDone(const ESCAPE_CALL& call)
{
    MarkTabsReady(call.pdev);
    return 1;
}

ULONG GetTabsDone(const ESCAPE_CALL& call)
{
    WriteLong(call.pOut, GetTabsReady(call.pdev));
    return 1;
}

ULONG GetImageOffset(const ESCAPE_CALL& call)
{
    LONG x = 0;
    LONG y = 0;
    // The two coordinates come back together and are written out as x in bytes 0 to 3 and y in
    // bytes 4 to 7.
    GetPageImageOffset(call.pdev, &x, &y);
    WriteLong(call.pOut, x);
    WriteLong(call.pOut + sizeof(LONG), y);
    return 1;
}

ULONG SetTabValue(const ESCAPE_CALL& call)
{
    return SetTabKey(call.pdev, ReadLong(call.pIn)) ? 1 : 0;
}

ULONG NextTab(const ESCAPE_CALL& call)
{
    NextTabRecord(call.pdev);
    return 1;
}

ULONG RebuildPagePlan(const ESCAPE_CALL& call)
{
    // The plan is built again from whatever the earlier escapes stored; a failed build is reported
    // as 0.
    return BuildPagePlan(call.pdev) ? 1 : 0;
}

// A row's input size is its least; kAnySize rows take any size above it and keep the value only at 4 bytes.
constexpr PRIVATE_ESCAPE_ROW kInsertSheetRows[] = {
    {ESC_SET_INSERT_SHEETS,     1,                  0,                  StoreInsertEntries,   kInsertEntryBufferSize},
    {ESC_SET_INSERT_COUNT,      1,                  0,                  StoreInsertCount,     kAnySize},
    {ESC_SET_INDEX_PAPER,       1,                  0,                  StoreInsertPaper,     sizeof(INDEX_PAPER_SETTINGS)},
    {ESC_SET_INSERT_LIST_VALUE, 1,                  0,                  StoreInsertsOneSided, kAnySize},
    {ESC_GET_TAB_SHEETS_BEFORE, kEscTabIndexBytes,  kEscTabIndexBytes,  GetTabSheetsBefore},
    {ESC_BEGIN_TAB_PAGES,       0,                  0,                  BeginTabPages},
    {ESC_END_TAB_PAGES,         0,                  0,                  EndTabPages},
    {ESC_SET_TAB_COUNT,         kEscPlanValueBytes, 0,                  SetTabCount},
    {ESC_GET_TAB_COUNT,         0,                  kEscPlanValueBytes, GetTabCount},
    {ESC_HAS_TAB_RECORDS,       0,                  kEscPlanValueBytes, HasTabRecords},
    {ESC_FREE_TAB_RECORDS,      0,                  0,                  FreeTabRecords},
    {ESC_SET_TAB_SIDE,          0,                  0,                  StoreFrontVersion},
    {ESC_SET_TAB_SIDE_BACK,     0,                  0,                  StoreBackVersion},
    {ESC_SET_TABS_DONE,         0,                  0,                  SetTabsDone},
    {ESC_GET_TABS_DONE,         0,                  kEscPlanValueBytes, GetTabsDone},
    {ESC_GET_IMAGE_OFFSET,      0,                  kEscImageOffsetOut, GetImageOffset},
    {ESC_SET_TAB_VALUE,         kEscPlanValueBytes, 0,                  SetTabValue},
    {ESC_NEXT_TAB,              0,                  0,                  NextTab},
    {ESC_REBUILD_PAGE_PLAN,     0,                  0,                  RebuildPagePlan},
    {0,                         0,                  0,                  nullptr},   // terminator
};
// Keeps the zero row last, so the end of the table is always marked.
static_assert(kInsertSheetRows[std::size(kInsertSheetRows) - 1].iEsc == 0, "terminator must be last");
// A maximum-size index paper input therefore fills insertPaper exactly and never runs past it.
static_assert(sizeof(INDEX_PAPER_SETTINGS) == sizeof JOB_EXTRA_RECORD::insertPaper);
// ReadLong and WriteLong move sizeof(LONG) bytes, so the rows sized kEscPlanValueBytes must match
// that width.
static_assert(kEscPlanValueBytes == sizeof(LONG), "the plan's values are read and written as LONG");

} // namespace

// Each insert-sheet code is matched against kInsertSheetRows, and the result of the matched
// handler is returned.
ULONG EscapeInsertSheets(PDEV* pdev, ULONG iEsc, ULONG cjIn, PVOID pvIn, ULONG cjOut, PVOID pvOut)
{
    return RunPrivateEscape(kInsertSheetRows, pdev, iEsc, cjIn, pvIn, cjOut, pvOut);
}
