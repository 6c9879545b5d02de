// owned_blocks.cpp - making, freeing and copying the blocks a stored list's record owns. The records are
// packed, so a block's pointer is read and written through memcpy.
#include "settings/store/owned_blocks.h"

#include <cstring>

static void* BlockOf(const void* record, const OWNED_BLOCK& block)
{
    void* pointer = nullptr;
    std::memcpy(&pointer, static_cast<const BYTE*>(record) + block.pointerAt, sizeof pointer);
    return pointer;
}

static void SetBlockOf(void* record, const OWNED_BLOCK& block, void* pointer)
{
    std::memcpy(static_cast<BYTE*>(record) + block.pointerAt, &pointer, sizeof pointer);
}

BOOL AllocOwnedBlocks(void* record, const OWNED_BLOCK* blocks, UINT count)
{
    for (UINT i = 0; i < count; ++i) {
        void* pointer = AllocLockedBlock(blocks[i].bytes);
        SetBlockOf(record, blocks[i], pointer);
        if (pointer == nullptr)
            return FALSE;
    }
    return TRUE;
}

void FreeOwnedBlocks(void* record, const OWNED_BLOCK* blocks, UINT count)
{
    if (record == nullptr)
        return;
    for (UINT i = 0; i < count; ++i) {
        FreeLockedBlock(BlockOf(record, blocks[i]));
        SetBlockOf(record, blocks[i], nullptr);
    }
}

void CopyOwnedBlocks(void* target, const void* source, DWORD recordBytes, const OWNED_BLOCK* blocks, UINT count)
{
    if (target == source || count > kMaxOwnedBlocks)
        return;
    // The record's own fields come from the source; its pointers stay the target's.
    void* kept[kMaxOwnedBlocks] = {};
    for (UINT i = 0; i < count; ++i)
        kept[i] = BlockOf(target, blocks[i]);
    std::memcpy(target, source, recordBytes);
    for (UINT i = 0; i < count; ++i) {
        SetBlockOf(target, blocks[i], kept[i]);
        const void* from = BlockOf(source, blocks[i]);
        if (kept[i] != nullptr && from != nullptr)
            std::memcpy(kept[i], from, blocks[i].bytes);
    }
}
