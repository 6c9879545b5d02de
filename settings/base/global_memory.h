#pragma once
// global_memory.h - blocks of the Windows global heap as the settings core uses them: moveable, zero-filled
// unless the caller writes them whole first, locked for as long as they live, and freed again through the address
// the lock gave.

#include "win/winbase.h"

// What a new block holds: zeroes, or whatever the heap gives, for a block its caller writes whole before it
// reads any of it (a large image's rows, a table it fills): zeroing those is work thrown away.
enum class BlockFill { Zeroes, Unset };

// Allocates cb bytes (moveable, zero-filled unless fill says otherwise) and locks them; null when the heap
// refuses.
void* AllocLockedBlock(SIZE_T cb, BlockFill fill = BlockFill::Zeroes);

// Unlocks and frees a block from AllocLockedBlock; null is ignored.
void FreeLockedBlock(void* pBlock);

// How many blocks the heap has refused AllocLockedBlock on the calling thread. A step that failed and took the
// count before it began tells a memory shortage from its other causes by comparing: the last error of the
// refused call is long gone by the time the step has cleaned up and returned.
DWORD RefusedBlockCount();

// Owns one locked block for the length of a scope: LockedBlock buffer(cb); if (!buffer) ...; buffer.get().
class LockedBlock {
public:
    explicit LockedBlock(SIZE_T cb, BlockFill fill = BlockFill::Zeroes)
        : m_block(cb != 0 ? AllocLockedBlock(cb, fill) : nullptr)
    {
    }
    ~LockedBlock() { FreeLockedBlock(m_block); }
    LockedBlock(const LockedBlock&) = delete;
    LockedBlock& operator=(const LockedBlock&) = delete;

    explicit operator bool() const { return m_block != nullptr; }
    void* get() const { return m_block; }
    template <typename T> T* as() const { return static_cast<T*>(m_block); }
    // Hands the block to the caller, who frees it with FreeLockedBlock.
    void* release()
    {
        void* block = m_block;
        m_block = nullptr;
        return block;
    }

private:
    void* m_block;
};
