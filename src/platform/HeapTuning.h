#pragma once

// How the C library's allocator treats the large blocks that laying out a long paragraph
// needs: tens of megabytes of glyph arrays, made and dropped on every keystroke.
namespace HeapTuning {

// Large blocks come from the heap and are reused by the next layout, instead of being
// mapped fresh each time and cleared page by page by the kernel (half the cost of a
// keystroke in a 2 MB paragraph). Call before anything is allocated in earnest.
void keepLargeBlocks();

// Gives the heap's unused pages back to the system, so a long page read or typed in
// once does not keep its memory after the work is done.
void releaseUnused();

} // namespace HeapTuning
