#pragma once
// heap_bytes.h - the bytes of the heap blocks the process holds now, in the sanitized build: a call that gives
// back all it takes leaves the figure as it found it.

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
inline constexpr bool kHeapBytesCounted = true;
inline std::size_t HeapBytesHeld()
{
    return __sanitizer_get_current_allocated_bytes();
}
#else
inline constexpr bool kHeapBytesCounted = false;
inline std::size_t HeapBytesHeld()
{
    return 0;
}
#endif
