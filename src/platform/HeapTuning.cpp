#include "platform/HeapTuning.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// Beyond any block a page of the sizes the program opens asks for; still far below the
// address space, so a runaway request fails as before.
constexpr int largestHeapBlock = 1 << 30;

} // namespace

void HeapTuning::keepLargeBlocks()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, largestHeapBlock);
    // Nor is the top of the heap handed back after each layout: releaseUnused() does it
    // once the user pauses.
    mallopt(M_TRIM_THRESHOLD, largestHeapBlock);
#endif
}

void HeapTuning::releaseUnused()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
