// tab_capture.cpp - the tab texts' capture buffer and tab records.
#include "pdl/vxcmn/vqpdlnt/tab_capture.h"
#include "customnt/vqddigfx/alloc_list.h"
#include "pdl/vxcmn/streamnt.h"
#include "pdl/vxcmn/vqpdlnt/page_setup.h"
#include "pdl/vxcmn/vxcmnnt.h"

#include <cstring>

namespace {

// One past the buffer's size: CaptureTabText's used > kTabCaptureSize check then drops every later
// chunk, and StoreTabVersion's cb <= kTabCaptureSize check treats the capture as empty.
constexpr DWORD kCaptureSpoilt = kTabCaptureSize + 1;   // a chunk was lost: the capture keeps nothing

// Copies the whole packed record out with memcpy instead of reading its fields in place in the
// array.
TAB_RECORD ReadRecord(const JOB_EXTRA_RECORD* pContext, LONG index)
{
    TAB_RECORD record;
    std::memcpy(&record, &pContext->pTabRecords[index], sizeof record);
    return record;
}

void WriteRecord(JOB_EXTRA_RECORD* pContext, LONG index, const TAB_RECORD& record)
{
    std::memcpy(&pContext->pTabRecords[index], &record, sizeof record);
}

// The records in use: none without their block or with a count out of range.
LONG RecordCount(const JOB_EXTRA_RECORD* pContext)
{
    // Callers can loop over this count without checking the block first: a null block or a count
    // outside 1 to 128 reads as no records.
    const LONG count = pContext->lTabRecordCount;
    if (pContext->pTabRecords == nullptr || count < 1 || count > kMaxTabRecords)
        return 0;
    return count;
}

// The record with the key, or -1.
LONG FindRecord(const JOB_EXTRA_RECORD* pContext, int key)
{
    if (key == 0)
        return -1;   // a record whose key was never set
    const LONG count = RecordCount(pContext);
    // When keys repeat, the lowest index wins.
    for (LONG i = 0; i < count; ++i)
        if (ReadRecord(pContext, i).lKey == key)
            return i;
    return -1;
}

// Returns the block's address in pNew's list; MoveTabCaptures treats a null result as the block
// being gone.
BYTE* MoveBlock(PDEV* pOld, PDEV* pNew, BYTE* pBlock)
{
    return static_cast<BYTE*>(AllocListMove(pOld->pAllocList, pNew->pAllocList, pBlock));
}

} // namespace

BOOL CreateTabRecords(PDEV* pdev, LONG count)
{
    JOB_EXTRA_RECORD* pContext = PdlGetContext(pdev);
    if (count < 1 || count > kMaxTabRecords || pContext->pTabRecords != nullptr)
        return FALSE;
    auto* pRecords = static_cast<TAB_RECORD*>(
        AllocListAlloc(pdev->pAllocList, static_cast<DWORD>(count) * sizeof(TAB_RECORD)));
    // A capture buffer left from before is reused, so the failure path frees only a buffer made in
    // this call.
    BYTE* pCapture = pContext->pTabCapture;
    if (pCapture == nullptr)
        pCapture = static_cast<BYTE*>(AllocListAlloc(pdev->pAllocList, kTabCaptureSize));
    if (pRecords == nullptr || pCapture == nullptr) {
        AllocListFree(pdev->pAllocList, pRecords);
        if (pCapture != pContext->pTabCapture)
            AllocListFree(pdev->pAllocList, pCapture);
        return FALSE;
    }
    // The context is written only after both blocks exist, so a failed call leaves it as it was.
    pContext->pTabRecords = pRecords;
    pContext->pTabCapture = pCapture;
    pContext->cbTabCapture = 0;
    pContext->lTabRecordCount = count;
    pContext->lTabRecordCurrent = 0;
    return TRUE;
}

void FreeTabCaptures(PDEV* pdev)
{
    JOB_EXTRA_RECORD* pContext = PdlGetContext(pdev);
    ALLOC_LIST* pList = pdev->pAllocList;
    const LONG count = RecordCount(pContext);
    for (LONG i = 0; i < count; ++i) {
        const TAB_RECORD record = ReadRecord(pContext, i);
        AllocListFree(pList, record.pVersion1);
        AllocListFree(pList, record.pVersion2);
    }
    // Nulling the blocks and zeroing the count lets a later CreateTabRecords pass its null check.
    AllocListFree(pList, pContext->pTabRecords);
    AllocListFree(pList, pContext->pTabCapture);
    pContext->pTabRecords = nullptr;
    pContext->pTabCapture = nullptr;
    pContext->cbTabCapture = 0;
    pContext->lTabRecordCount = 0;
    pContext->lTabRecordCurrent = 0;
    pContext->bTabCapture = 0;
}

LONG GetTabRecordCount(PDEV* pdev)
{
    return PdlGetContext(pdev)->lTabRecordCount;
}

BOOL TabRecordsExist(PDEV* pdev)
{
    return PdlGetContext(pdev)->pTabRecords != nullptr ? TRUE : FALSE;
}

void MarkTabsReady(PDEV* pdev)
{
    PdlGetContext(pdev)->lTabReady = 1;
}

LONG GetTabsReady(PDEV* pdev)
{
    return PdlGetContext(pdev)->lTabReady;
}

void MoveTabCaptures(PDEV* pOld, PDEV* pNew)
{
    JOB_EXTRA_RECORD* pContext = PdlGetContext(pNew);
    pContext->pTabCapture = MoveBlock(pOld, pNew, pContext->pTabCapture);
    // The count is read while pTabRecords still holds the copied old pointer, because RecordCount
    // returns 0 for a null block.
    const LONG count = RecordCount(pContext);
    pContext->pTabRecords =
        reinterpret_cast<TAB_RECORD*>(MoveBlock(pOld, pNew, reinterpret_cast<BYTE*>(pContext->pTabRecords)));
    if (pContext->pTabRecords == nullptr) {
        pContext->lTabRecordCount = 0;
        pContext->lTabRecordCurrent = 0;
        return;
    }
    for (LONG i = 0; i < count; ++i) {
        TAB_RECORD record = ReadRecord(pContext, i);
        record.pVersion1 = MoveBlock(pOld, pNew, record.pVersion1);
        record.pVersion2 = MoveBlock(pOld, pNew, record.pVersion2);
        // Each size is kept in step with its pointer, since a null version is read as empty
        // everywhere else.
        if (record.pVersion1 == nullptr)
            record.cbVersion1 = 0;
        if (record.pVersion2 == nullptr)
            record.cbVersion2 = 0;
        WriteRecord(pContext, i, record);
    }
}

void StartTabTextCapture(PDEV* pdev)
{
    PdlResetPageState(pdev);
    PdlGetContext(pdev)->bTabCapture = 1;
}

void StopTabTextCapture(PDEV* pdev)
{
    PdlGetContext(pdev)->bTabCapture = 0;
    PdlResetPageState(pdev);
}

void CaptureTabText(PDEV* pdev, const BYTE* pData, WORD cb)
{
    JOB_EXTRA_RECORD* pContext = PdlGetContext(pdev);
    BYTE* pCapture = pContext->pTabCapture;
    const DWORD used = pContext->cbTabCapture;
    // Once spoilt, the capture ignores every chunk until StoreTabVersion sets the size back to 0.
    if (pCapture == nullptr || used > kTabCaptureSize)
        return;
    // The test subtracts rather than adds so it cannot overflow; used is at most the size here.
    // Example: with 307,000 bytes used, a 300-byte chunk exceeds the 200 left and spoils the
    // capture.
    if (cb > kTabCaptureSize - used) {
        pContext->cbTabCapture = kCaptureSpoilt;   // a replay of what is left would end inside a command
        return;
    }
    std::memcpy(pCapture + used, pData, cb);
    pContext->cbTabCapture = used + cb;
}

BOOL StoreTabVersion(PDEV* pdev, int version)
{
    JOB_EXTRA_RECORD* pContext = PdlGetContext(pdev);
    const LONG current = pContext->lTabRecordCurrent;
    if (RecordCount(pContext) == 0 || current < 0 || current >= RecordCount(pContext))
        return FALSE;
    const DWORD cb = pContext->cbTabCapture;
    // The capture is not kept when it is empty, spoilt (307,201) or has no buffer; the slot's old
    // version is then freed and left as null with size 0.
    const bool keep = cb > 0 && cb <= kTabCaptureSize && pContext->pTabCapture != nullptr;
    BYTE* pCopy = nullptr;
    if (keep) {
        pCopy = static_cast<BYTE*>(AllocListAlloc(pdev->pAllocList, cb));
        // Returning here leaves both the record and the capture untouched.
        if (pCopy == nullptr)
            return FALSE;
        std::memcpy(pCopy, pContext->pTabCapture, cb);
    }
    TAB_RECORD record = ReadRecord(pContext, current);
    // Any version other than 1 goes into the second slot.
    if (version == 1) {
        AllocListFree(pdev->pAllocList, record.pVersion1);
        record.pVersion1 = pCopy;
        record.cbVersion1 = keep ? cb : 0;
    } else {
        AllocListFree(pdev->pAllocList, record.pVersion2);
        record.pVersion2 = pCopy;
        record.cbVersion2 = keep ? cb : 0;
    }
    WriteRecord(pContext, current, record);
    // This also clears a spoilt mark, so the next capture starts fresh.
    pContext->cbTabCapture = 0;
    return TRUE;
}

BOOL SetTabKey(PDEV* pdev, LONG key)
{
    JOB_EXTRA_RECORD* pContext = PdlGetContext(pdev);
    const LONG current = pContext->lTabRecordCurrent;
    if (RecordCount(pContext) == 0 || current < 0 || current >= RecordCount(pContext))
        return FALSE;
    TAB_RECORD record = ReadRecord(pContext, current);
    record.lKey = key;
    WriteRecord(pContext, current, record);
    return TRUE;
}

void NextTabRecord(PDEV* pdev)
{
    JOB_EXTRA_RECORD* pContext = PdlGetContext(pdev);
    const LONG current = pContext->lTabRecordCurrent;
    // The index stays on the last record instead of wrapping: with 3 records, index 2 stays at 2.
    if (current >= 0 && current + 1 < RecordCount(pContext))
        pContext->lTabRecordCurrent = current + 1;
}

BOOL HasTabTextForPage(PDEV* pdev, int key)
{
    return FindRecord(PdlGetContext(pdev), key) >= 0;
}

void WriteTabTextForPage(PDEV* pdev, int version, int key)
{
    const JOB_EXTRA_RECORD* pContext = PdlGetContext(pdev);
    const LONG index = FindRecord(pContext, key);
    if (index < 0)
        return;
    const TAB_RECORD record = ReadRecord(pContext, index);
    const BYTE* pData = version == 1 ? record.pVersion1 : record.pVersion2;
    DWORD cb = version == 1 ? record.cbVersion1 : record.cbVersion2;
    if (pData == nullptr)
        return;
    while (cb > 0) {
        // Example: 140,000 bytes are written as 65,535, 65,535 and 8,930.
        const DWORD piece = cb < kMaxTabTextPiece ? cb : kMaxTabTextPiece;
        PdlWrite(pdev, pData, piece);
        pData += piece;
        cb -= piece;
    }
}
