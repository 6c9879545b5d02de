// global_memory.cpp - locked global-heap blocks for the settings core.
#include "settings/base/global_memory.h"

// Per thread: the spooler calls the driver on several, and one thread's shortage is no cause of another's failure.
constinit static thread_local DWORD t_refusedBlocks = 0;

void* AllocLockedBlock(SIZE_T cb, BlockFill fill)
{
    const HGLOBAL hMem = GlobalAlloc(fill == BlockFill::Zeroes ? GHND : GMEM_MOVEABLE, cb);
    void* pBlock = hMem != nullptr ? GlobalLock(hMem) : nullptr;
    if (hMem != nullptr && pBlock == nullptr)
        GlobalFree(hMem);
    if (pBlock == nullptr)
        ++t_refusedBlocks;
    return pBlock;
}

DWORD RefusedBlockCount()
{
    return t_refusedBlocks;
}

void FreeLockedBlock(void* pBlock)
{
    if (pBlock == nullptr)
        return;
    const HGLOBAL hMem = GlobalHandle(pBlock);
    if (hMem == nullptr)
        return;
    // Freeing is cleanup after a failure as often as not: the failure's last error must reach the caller, and
    // the last unlock of a block clears it.
    const DWORD error = GetLastError();
    GlobalUnlock(hMem);
    GlobalFree(hMem);
    SetLastError(error);
}
