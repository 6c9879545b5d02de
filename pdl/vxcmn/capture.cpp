// capture.cpp - the paperless and fax capture buffers and their files.
// A capture file that cannot be written would lose part of the job without anyone knowing: the output is
// marked failed instead, so the document's end reports it.
//
// The job holds each capture file open from the moment the interface module names it to the end of the
// document, shared for reading only. The files are temporary files that the interface module records for
// clean-up once it has named them, and the start of any other job on the printer deletes the recorded files it
// can open for writing: a file the job holds is in use, so it survives, and so does its entry in the record. A job that did not end (aborted, or left without its end) deletes its own files when it lets
// them go, because the clean-up of its abort found them in use.
#include "pdl/vxcmn/capture.h"
#include "customnt/vqddigfx/alloc_list.h"
#include "pdl/vxcmn/vxcmnnt.h"
#include "settings/strings/text_copy.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr DWORD kCaptureSize = kPaperlessBufferSize;
constexpr DWORD kFaxTransmissionFiles = 100;           // the context's temporary names
constexpr DWORD kHoldingSlot = 0;                      // the paperless capture's holding file
constexpr DWORD kExtraSlot = 1;                        // the document's file of a fax job
constexpr DWORD kFirstTransmissionSlot = 2;            // then the transmissions' files, by index
constexpr DWORD kHeldFileSlots = kFirstTransmissionSlot + kFaxTransmissionFiles;
constexpr DWORD kHeldPathChars = 292;                  // a folder of 260 and a name of 30, terminated

} // namespace

// A capture file the job holds open: its handle (null while it holds none) and the path it opened.
struct HELD_FILE {
    HANDLE hFile;
    WCHAR  szPath[kHeldPathChars];
};

namespace {

void MarkFailed(PDEV* pdev)
{
    pdev->dwFlags |= PDEVF_OUTPUT_FAILED;
}

// Writes bytes to the printer in kCapturePiece pieces.
void SendToPrinter(PDEV* pdev, const BYTE* pData, DWORD cb)
{
    for (DWORD done = 0; done < cb;) {
        const DWORD piece = std::min(cb - done, kCapturePiece);
        pdev->pfnWriteOutput(pdev, pData + done, static_cast<WORD>(piece));
        done += piece;
    }
}

// The job's held files, every slot empty when first made; null when memory is short.
HELD_FILE* HeldFiles(PDEV* pdev)
{
    JOB_EXTRA_RECORD* pContext = PdlGetContext(pdev);
    if (pContext->pHeldFiles == nullptr)
        pContext->pHeldFiles =
            static_cast<HELD_FILE*>(AllocListAlloc(pdev->pAllocList, kHeldFileSlots * sizeof(HELD_FILE)));
    return pContext->pHeldFiles;
}

// One use of a capture file: the handle the job holds for the slot, opened and held on first use (created when
// missing, for a disposition of OPEN_ALWAYS). Without room to hold it the file is opened for this use alone.
class CaptureFile {
public:
    CaptureFile(PDEV* pdev, DWORD slot, LPCWSTR pPath, DWORD disposition)
    {
        HELD_FILE* pFiles = HeldFiles(pdev);
        HELD_FILE* pHeld = pFiles != nullptr ? &pFiles[slot] : nullptr;
        if (pHeld != nullptr && pHeld->hFile != nullptr) {
            if (lstrcmpiW(pHeld->szPath, pPath) == 0) {
                m_hFile = pHeld->hFile;
                m_held = true;
                return;
            }
            CloseHandle(pHeld->hFile);   // the job named another file for the slot
            pHeld->hFile = nullptr;
        }
        m_hFile = CreateFileW(pPath, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, disposition,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
        if (m_hFile == INVALID_HANDLE_VALUE || pHeld == nullptr)
            return;
        pHeld->hFile = m_hFile;
        CopyText(&pHeld->szPath, pPath);
        m_held = true;
    }
    ~CaptureFile()
    {
        if (!m_held && m_hFile != INVALID_HANDLE_VALUE)
            CloseHandle(m_hFile);
    }
    CaptureFile(const CaptureFile&) = delete;
    CaptureFile& operator=(const CaptureFile&) = delete;

    HANDLE get() const { return m_hFile; }

private:
    HANDLE m_hFile = INVALID_HANDLE_VALUE;
    bool m_held = false;
};

// Appends bytes to the slot's file; when fresh, the file is emptied first. FALSE when the file cannot be
// opened or written.
BOOL AppendToFile(PDEV* pdev, DWORD slot, LPCWSTR pPath, BOOL fresh, const BYTE* pData, DWORD cb)
{
    const CaptureFile file(pdev, slot, pPath, OPEN_ALWAYS);
    const HANDLE hFile = file.get();
    if (hFile == INVALID_HANDLE_VALUE)
        return FALSE;
    if (fresh && (SetFilePointer(hFile, 0, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER || !SetEndOfFile(hFile)))
        return FALSE;
    DWORD cbWritten = 0;
    return SetFilePointer(hFile, 0, nullptr, FILE_END) != INVALID_SET_FILE_POINTER &&
           WriteFile(hFile, pData, cb, &cbWritten, nullptr) && cbWritten == cb;
}

// Sends the slot's whole file to the printer; FALSE when it is not there or cannot be read.
BOOL SendFile(PDEV* pdev, DWORD slot, LPCWSTR pPath)
{
    const CaptureFile file(pdev, slot, pPath, OPEN_EXISTING);
    const HANDLE hFile = file.get();
    if (hFile == INVALID_HANDLE_VALUE || SetFilePointer(hFile, 0, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER)
        return FALSE;
    BYTE buffer[kCapturePiece];
    DWORD cbRead = 0;
    BOOL ok = TRUE;
    while ((ok = ReadFile(hFile, buffer, sizeof buffer, &cbRead, nullptr)) && cbRead > 0)
        pdev->pfnWriteOutput(pdev, buffer, static_cast<WORD>(cbRead));
    return ok;
}

// The path of a fax file: the temporary directory and a name, or empty when either is missing.
bool FaxFilePath(const JOB_EXTRA_RECORD* pContext, const WCHAR* pName, size_t cchName, WCHAR* pPath)
{
    WCHAR szDir[261] = {};
    std::memcpy(szDir, pContext->szFaxTempDir, sizeof pContext->szFaxTempDir);
    WCHAR szName[31] = {};
    std::memcpy(szName, pName, std::min<size_t>(cchName, 30) * sizeof(WCHAR));
    const size_t cchDir = std::char_traits<WCHAR>::length(szDir);
    const size_t cchFile = std::char_traits<WCHAR>::length(szName);
    if (cchDir == 0 || cchFile == 0 || cchDir + cchFile >= 291)
        return false;
    std::memcpy(pPath, szDir, cchDir * sizeof(WCHAR));
    std::memcpy(pPath + cchDir, szName, (cchFile + 1) * sizeof(WCHAR));
    return true;
}

// The file the current transmission spills into, and its slot; false when the job names none.
bool SpillPath(const JOB_EXTRA_RECORD* pContext, WCHAR* pPath, DWORD* pSlot)
{
    if (pContext->bTransmissionKind == 1) {
        const DWORD index = pContext->dwFaxTempIndex;
        *pSlot = kFirstTransmissionSlot + index;
        return index < kFaxTransmissionFiles && FaxFilePath(pContext, pContext->szTempNames[index], 30, pPath);
    }
    *pSlot = kExtraSlot;
    if (pContext->bTransmissionKind == 2)
        return FaxFilePath(pContext, pContext->szExtraTempName, 30, pPath);
    return false;
}

// Holds the slot's file from now on; a file that is not there is left to its first use, which makes it.
void HoldFile(PDEV* pdev, DWORD slot, LPCWSTR pPath)
{
    const CaptureFile file(pdev, slot, pPath, OPEN_EXISTING);
}

} // namespace

BOOL IsFaxTransmission(PDEV* pdev)
{
    return PdevGetEnvExtra(pdev)->lpOutput == 1;
}

BOOL IsFaxWithCoverSheet(PDEV* pdev)
{
    return IsFaxTransmission(pdev) && PdevGetEnvExtra(pdev)->CoverSheet == 1;
}

BOOL HasPhoneBook(const JOB_EXTRA_RECORD* pContext)
{
    DWORD rows = 0;
    std::memcpy(&rows, pContext->phoneBook, sizeof rows);
    return rows != 0;
}

void AppendPaperlessCapture(PDEV* pdev, const BYTE* pData, DWORD cb)
{
    JOB_EXTRA_RECORD* pContext = PdlGetContext(pdev);
    if (pContext->pPaperlessBuffer == nullptr) {
        SendToPrinter(pdev, pData, cb);   // no buffer: nothing can be held back
        return;
    }
    while (cb > 0) {
        if (pContext->cbPaperless >= kCaptureSize)
            FlushPaperlessCapture(pdev);
        const DWORD piece = std::min(cb, kCaptureSize - pContext->cbPaperless);
        std::memcpy(pContext->pPaperlessBuffer + pContext->cbPaperless, pData, piece);
        pContext->cbPaperless += piece;
        pData += piece;
        cb -= piece;
    }
}

void FlushPaperlessCapture(PDEV* pdev)
{
    JOB_EXTRA_RECORD* pContext = PdlGetContext(pdev);
    const DWORD cb = pContext->cbPaperless;
    pContext->cbPaperless = 0;
    if (cb == 0 || pContext->pPaperlessBuffer == nullptr)
        return;
    if (pContext->bCaptureToFile == 0) {
        SendToPrinter(pdev, pContext->pPaperlessBuffer, cb);
        return;
    }
    WCHAR szPath[261] = {};
    std::memcpy(szPath, pContext->szHoldingFile, sizeof pContext->szHoldingFile);
    if (!AppendToFile(pdev, kHoldingSlot, szPath, pContext->cbHeld == 0, pContext->pPaperlessBuffer, cb)) {
        MarkFailed(pdev);
        return;
    }
    pContext->cbHeld += cb;
}

void SendHoldingFile(PDEV* pdev)
{
    JOB_EXTRA_RECORD* pContext = PdlGetContext(pdev);
    if (pContext->cbHeld == 0)
        return;
    WCHAR szPath[261] = {};
    std::memcpy(szPath, pContext->szHoldingFile, sizeof pContext->szHoldingFile);
    if (!SendFile(pdev, kHoldingSlot, szPath))
        MarkFailed(pdev);
    pContext->cbHeld = 0;
}

void AppendFaxCapture(PDEV* pdev, const BYTE* pData, DWORD cb)
{
    JOB_EXTRA_RECORD* pContext = PdlGetContext(pdev);
    if (pContext->pFaxCapture == nullptr) {
        MarkFailed(pdev);   // the buffer could not be made at the document's start
        return;
    }
    while (cb > 0) {
        if (pContext->cbFaxCapture >= kCaptureSize)
            SpillFaxCapture(pdev);
        const DWORD piece = std::min(cb, kCaptureSize - pContext->cbFaxCapture);
        std::memcpy(pContext->pFaxCapture + pContext->cbFaxCapture, pData, piece);
        pContext->cbFaxCapture += piece;
        pData += piece;
        cb -= piece;
    }
}

void SpillFaxCapture(PDEV* pdev)
{
    JOB_EXTRA_RECORD* pContext = PdlGetContext(pdev);
    const DWORD cb = pContext->cbFaxCapture;
    pContext->cbFaxCapture = 0;
    WCHAR szPath[kHeldPathChars] = {};
    DWORD slot = 0;
    if (cb == 0 || pContext->pFaxCapture == nullptr || !SpillPath(pContext, szPath, &slot))
        return;
    if (!AppendToFile(pdev, slot, szPath, FALSE, pContext->pFaxCapture, cb))
        MarkFailed(pdev);
}

void EmptyTransmissionFile(PDEV* pdev)
{
    const JOB_EXTRA_RECORD* pContext = PdlGetContext(pdev);
    WCHAR szPath[kHeldPathChars] = {};
    DWORD slot = 0;
    if (pContext->bTransmissionKind != 1 || !SpillPath(pContext, szPath, &slot))
        return;
    const BYTE nothing = 0;
    if (!AppendToFile(pdev, slot, szPath, TRUE, &nothing, 0))
        MarkFailed(pdev);
}

void PlayFaxFiles(PDEV* pdev)
{
    JOB_EXTRA_RECORD* pContext = PdlGetContext(pdev);
    if (!HasPhoneBook(pContext) || pContext->dwFaxValue2336 == 0 || pContext->dwFaxRecipients == 0)
        return;
    SpillFaxCapture(pdev);
    const DWORD groups = pContext->dwFaxRecipients;   // by value: the field may lie at any address
    const DWORD recipients = std::min<DWORD>(groups, kFaxTransmissionFiles);
    WCHAR szPath[kHeldPathChars] = {};
    // A transmission whose file is gone would reach its recipient without its cover or its pages.
    for (DWORD i = 0; i < recipients; ++i) {
        if (FaxFilePath(pContext, pContext->szTempNames[i], 30, szPath) &&
            !SendFile(pdev, kFirstTransmissionSlot + i, szPath))
            MarkFailed(pdev);
        if (FaxFilePath(pContext, pContext->szExtraTempName, 30, szPath) && !SendFile(pdev, kExtraSlot, szPath))
            MarkFailed(pdev);
    }
}

void ReleaseCaptureFiles(PDEV* pdev, BOOL deleteThem)
{
    JOB_EXTRA_RECORD* pContext = PdlGetContext(pdev);
    HELD_FILE* pFiles = pContext->pHeldFiles;
    if (pFiles == nullptr)
        return;
    for (DWORD i = 0; i < kHeldFileSlots; ++i) {
        if (pFiles[i].hFile == nullptr)
            continue;
        CloseHandle(pFiles[i].hFile);
        if (deleteThem)
            DeleteFileW(pFiles[i].szPath);
    }
    AllocListFree(pdev->pAllocList, pFiles);
    pContext->pHeldFiles = nullptr;
}

void MoveCaptureFiles(PDEV* pOld, PDEV* pNew)
{
    JOB_EXTRA_RECORD* pNewContext = PdlGetContext(pNew);
    pNewContext->pHeldFiles = static_cast<HELD_FILE*>(
        AllocListMove(pOld->pAllocList, pNew->pAllocList, PdlGetContext(pOld)->pHeldFiles));
    PdlGetContext(pOld)->pHeldFiles = nullptr;
}

void HoldHoldingFile(PDEV* pdev)
{
    WCHAR szPath[261] = {};
    std::memcpy(szPath, PdlGetContext(pdev)->szHoldingFile, sizeof JOB_EXTRA_RECORD::szHoldingFile);
    if (szPath[0] != u'\0')
        HoldFile(pdev, kHoldingSlot, szPath);
}

void HoldFaxTempFile(PDEV* pdev, DWORD index)
{
    const JOB_EXTRA_RECORD* pContext = PdlGetContext(pdev);
    WCHAR szPath[kHeldPathChars] = {};
    if (index < kFaxTransmissionFiles && FaxFilePath(pContext, pContext->szTempNames[index], 30, szPath))
        HoldFile(pdev, kFirstTransmissionSlot + index, szPath);
}

void HoldExtraTempFile(PDEV* pdev)
{
    const JOB_EXTRA_RECORD* pContext = PdlGetContext(pdev);
    WCHAR szPath[kHeldPathChars] = {};
    if (FaxFilePath(pContext, pContext->szExtraTempName, 30, szPath))
        HoldFile(pdev, kExtraSlot, szPath);
}
