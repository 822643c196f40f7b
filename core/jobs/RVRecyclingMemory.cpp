/*
 * Hands out small blocks from the free list of their size, or else from the current chunk, and
 * passes large requests to the heap. Allocation and deallocation both work out the path and the
 * list from size and alignment, so a block must come back with the values it was taken with.
 */
#include "core/jobs/RVRecyclingMemory_p.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
// Blocks on a free list stay poisoned but for their link, so that a record used after it
// was given back is still reported.
#define RV_POISON(theAddress, theBytes) ASAN_POISON_MEMORY_REGION(theAddress, theBytes)
#define RV_UNPOISON(theAddress, theBytes) ASAN_UNPOISON_MEMORY_REGION(theAddress, theBytes)
#else
#define RV_POISON(theAddress, theBytes) ((void)(theAddress), (void)(theBytes))
#define RV_UNPOISON(theAddress, theBytes) ((void)(theAddress), (void)(theBytes))
#endif

RVRecyclingMemory::~RVRecyclingMemory()
{
    // Only memory is given back here; no destructor runs for records still in the chunks.
    for (void *chunk : myChunks) {
        RV_UNPOISON(chunk, theChunkBytes);
        ::operator delete(chunk);
    }
}

void *RVRecyclingMemory::do_allocate(std::size_t theBytes, std::size_t theAlignment)
{
    if (isLarge(theBytes, theAlignment))
        return ::operator new(theBytes, std::align_val_t(theAlignment));
    // Rounds up to whole granules: 0 to 16 bytes are class 0 and take 16, 17 bytes are class 1 and
    // take 32, 512 bytes are class 31 and take 512.
    const std::size_t size = (sizeClass(theBytes) + 1) * theGranule;
    if (FreeBlock *block = myFree[sizeClass(theBytes)]) {
        RV_UNPOISON(block, size);
        myFree[sizeClass(theBytes)] = block->next;
        return block;
    }
    // The rest of the old chunk is too small for this request and is not cut again; it waits for
    // the destructor.
    if (std::size_t(myEnd - myCursor) < size) {
        // Room in the list is made first, so that push_back() cannot throw and leak the new chunk.
        myChunks.reserve(myChunks.size() + 1);
        myCursor = static_cast<char *>(::operator new(theChunkBytes));
        myEnd = myCursor + theChunkBytes;
        myChunks.push_back(myCursor);
        RV_POISON(myCursor, theChunkBytes);
    }
    void *block = myCursor;
    myCursor += size;
    RV_UNPOISON(block, size);
    return block;
}

void RVRecyclingMemory::do_deallocate(void *theBlock, std::size_t theBytes, std::size_t theAlignment)
{
    if (isLarge(theBytes, theAlignment)) {
        ::operator delete(theBlock, theBytes, std::align_val_t(theAlignment));
        return;
    }
    const std::size_t size = (sizeClass(theBytes) + 1) * theGranule;
    auto *block = static_cast<FreeBlock *>(theBlock);
    block->next = myFree[sizeClass(theBytes)];
    myFree[sizeClass(theBytes)] = block;
    RV_POISON(block, size);
    RV_UNPOISON(block, sizeof(FreeBlock));
}
