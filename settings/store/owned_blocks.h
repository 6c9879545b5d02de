#pragma once
// owned_blocks.h - a stored list's record and the blocks it owns. A list group keeps a head record holding
// pointers to blocks of fixed sizes (its entries, its boxes, ...); the record and its blocks are made, freed
// and copied together, and each list names its blocks once, in a table of OWNED_BLOCK rows.

#include "settings/base/global_memory.h"

#include <cstddef>

// One block a record owns: where the record holds its pointer, and the block's size in bytes.
struct OWNED_BLOCK {
    std::size_t pointerAt;
    DWORD bytes;
};

// The most blocks one record owns.
constexpr UINT kMaxOwnedBlocks = 4;

// Allocates (zero-filled) each block of the table into its pointer in the record. FALSE when one could not be
// had; the blocks allocated until then stay in the record for FreeOwnedBlocks.
BOOL AllocOwnedBlocks(void* record, const OWNED_BLOCK* blocks, UINT count);
// Frees each block of the table the record holds and clears its pointer.
void FreeOwnedBlocks(void* record, const OWNED_BLOCK* blocks, UINT count);
// Copies recordBytes of source over target, the target keeping its own blocks; each block then takes the
// source's bytes where both records hold it. Nothing is copied for the same record or more than
// kMaxOwnedBlocks blocks.
void CopyOwnedBlocks(void* target, const void* source, DWORD recordBytes, const OWNED_BLOCK* blocks, UINT count);

// A zero-filled record with its blocks; null, with nothing left allocated, when memory runs short.
template <typename Record, std::size_t N>
Record* NewOwningRecord(const OWNED_BLOCK (&blocks)[N])
{
    static_assert(N <= kMaxOwnedBlocks);
    auto* record = static_cast<Record*>(AllocLockedBlock(sizeof(Record)));
    if (record != nullptr && !AllocOwnedBlocks(record, blocks, N)) {
        FreeOwnedBlocks(record, blocks, N);
        FreeLockedBlock(record);
        record = nullptr;
    }
    return record;
}

// Frees the record in *cell with its blocks and clears the cell; a null cell or record is ignored.
template <typename Record, std::size_t N>
void FreeOwningRecord(Record** cell, const OWNED_BLOCK (&blocks)[N])
{
    if (cell == nullptr || *cell == nullptr)
        return;
    FreeOwnedBlocks(*cell, blocks, N);
    FreeLockedBlock(*cell);
    *cell = nullptr;
}

// Copies source over target with the blocks' contents, the target keeping its own blocks.
template <typename Record, std::size_t N>
void CopyOwningRecord(Record* target, const Record* source, const OWNED_BLOCK (&blocks)[N])
{
    static_assert(N <= kMaxOwnedBlocks);
    CopyOwnedBlocks(target, source, sizeof(Record), blocks, N);
}
