#include "imageprocessing/magick/RVMagickWandWrapper.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>

namespace {
constexpr size_t MIB = size_t(1) << 20;
}

// ImageMagick's aligned blocks once the bridge has set it up: the last large block freed
// serves the next large request it holds at least half of, and a block the system allocator
// made (as ImageMagick's own handlers do) is freed alike.
TEST(RVMagickLargeBlocksTest, TheLastLargeBlockFreedServesTheNextRequest)
{
    const RVMagickWandWrapper bridge(nullptr);
    void *first = AcquireAlignedMemory(1, 128 * MIB);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(first) % 4096, 0u);
    std::memset(first, 0x5A, 128 * MIB);
    RelinquishAlignedMemory(first);

    void *small = AcquireAlignedMemory(1, MIB);
    ASSERT_NE(small, nullptr);
    EXPECT_NE(small, first);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(small) % 64, 0u);
    void *again = AcquireAlignedMemory(1, 100 * MIB);
    EXPECT_EQ(again, first);
    // Its pages may have been given back: it is written as a new block would be.
    std::memset(again, 0x33, 100 * MIB);
    void *second = AcquireAlignedMemory(1, 100 * MIB);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);

    void *foreign = nullptr;
    ASSERT_EQ(posix_memalign(&foreign, 64, 4096), 0);
    RelinquishAlignedMemory(foreign);
    RelinquishAlignedMemory(small);
    RelinquishAlignedMemory(second);
    RelinquishAlignedMemory(again);
    void *quarter = AcquireAlignedMemory(1, 32 * MIB);
    ASSERT_NE(quarter, nullptr);
    EXPECT_NE(quarter, again);
    RelinquishAlignedMemory(quarter);
}
