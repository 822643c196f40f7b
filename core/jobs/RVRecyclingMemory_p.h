#pragma once

#include "rvcore_export.h"

#include <cstddef>
#include <memory_resource>
#include <vector>

/*
 * Memory for the small records of one owner that uses it under one lock. A block that comes
 * back waits on the free list of its size and goes out again first, so taking and giving
 * back cost a pointer each, on whichever thread holds the lock. Blocks of up to 512 bytes
 * are cut from chunks that go back to the heap only with the resource; larger ones (the
 * bucket arrays of hash tables) come from the heap directly. Exported for the library's
 * tests only.
 */
class RVCORE_EXPORT RVRecyclingMemory : public std::pmr::memory_resource
{
public:
    RVRecyclingMemory() = default;
    ~RVRecyclingMemory() override;
    RVRecyclingMemory(const RVRecyclingMemory &) = delete;
    RVRecyclingMemory &operator=(const RVRecyclingMemory &) = delete;

protected:
    void *do_allocate(std::size_t theBytes, std::size_t theAlignment) override;
    void do_deallocate(void *theBlock, std::size_t theBytes, std::size_t theAlignment) override;
    bool do_is_equal(const std::pmr::memory_resource &theOther) const noexcept override { return this == &theOther; }

private:
    static constexpr std::size_t theGranule = 16;
    static constexpr std::size_t theLargest = 512;
    static constexpr std::size_t theChunkBytes = 64 * 1024;

    struct FreeBlock
    {
        FreeBlock *next;
    };

    static bool isLarge(std::size_t theBytes, std::size_t theAlignment)
    {
        return theBytes > theLargest || theAlignment > theGranule;
    }
    static std::size_t sizeClass(std::size_t theBytes) { return theBytes == 0 ? 0 : (theBytes - 1) / theGranule; }

    FreeBlock *myFree[theLargest / theGranule] = {};
    std::vector<void *> myChunks;
    char *myCursor = nullptr;
    char *myEnd = nullptr;
};
