/*
 * Exercises RVRecyclingMemory through allocate() and deallocate() alone. A seeded random run fills
 * each block with a byte pattern and looks for damage to it, and short cases then cover reuse by
 * size, wide alignments and, under AddressSanitizer, the poisoning of returned blocks. Sizes and
 * alignments given to allocate() are repeated to deallocate().
 */
#include "core/jobs/RVRecyclingMemory_p.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

struct Block
{
    unsigned char *address;
    std::size_t bytes;
    unsigned char fill;
};

bool intact(const Block &theBlock)
{
    return std::all_of(theBlock.address, theBlock.address + theBlock.bytes,
                       [&theBlock](unsigned char theByte) { return theByte == theBlock.fill; });
}

TEST(RVRecyclingMemoryTest, LiveBlocksNeverShareBytesAndFreedOnesComeBackBySize)
{
    RVRecyclingMemory memory;
    QRandomGenerator random(3);
    std::vector<Block> live;
    std::set<void *> freed;
    for (int step = 0; step < 20000; ++step) {
        if (!live.empty() && random.bounded(3) == 0) {
            const int index = int(random.bounded(int(live.size())));
            const Block block = live[index];
            // The whole block must still hold its fill byte before it goes back; an overlap with a
            // block handed out later would have changed it.
            ASSERT_TRUE(intact(block)) << "a live block was overwritten at step " << step;
            memory.deallocate(block.address, block.bytes, 8);
            freed.insert(block.address);
            live.erase(live.begin() + index);
            continue;
        }
        // Sizes of the manager's records and beyond the largest recycled size.
        const std::size_t bytes = random.bounded(4) == 0 ? 513 + random.bounded(2000) : 1 + random.bounded(512);
        // The sizes run from 1 to 512 or from 513 to 2512, about one in four from the upper range.
        auto *address = static_cast<unsigned char *>(memory.allocate(bytes, 8));
        // Only 8 is asked for, yet blocks are expected on 16-byte boundaries.
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(address) % 16, 0u);
        const unsigned char fill = static_cast<unsigned char>(step);
        std::memset(address, fill, bytes);
        live.push_back({address, bytes, fill});
    }
    for (const Block &block : live)
        EXPECT_TRUE(intact(block));
    for (const Block &block : live)
        memory.deallocate(block.address, block.bytes, 8);

    // A block given back is the next one of its size, and only of its size.
    void *first = memory.allocate(48, 8);
    memory.deallocate(first, 48, 8);
    void *other = memory.allocate(100, 8);
    // The 48-byte block is free at this moment, but a request for 100 bytes must not get it; it
    // stays available for the 40-byte request that follows.
    EXPECT_NE(other, first);
    EXPECT_EQ(memory.allocate(40, 8), first) << "40 and 48 bytes share a size";
    memory.deallocate(other, 100, 8);
    memory.deallocate(first, 40, 8);
}

TEST(RVRecyclingMemoryTest, WiderAlignmentsAreHonoured)
{
    RVRecyclingMemory memory;
    for (std::size_t alignment : {std::size_t(32), std::size_t(64), std::size_t(256)}) {
        void *block = memory.allocate(24, alignment);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignment, 0u) << alignment;
        memory.deallocate(block, 24, alignment);
    }
}

#if defined(__SANITIZE_ADDRESS__)
TEST(RVRecyclingMemoryTest, ARecordUsedAfterItWasGivenBackIsReported)
{
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    // The write hits byte 16 of the 64, well inside the block, so only poisoning can expose it.
    // Volatile keeps the compiler from dropping the store.
    EXPECT_DEATH(
        {
            RVRecyclingMemory memory;
            auto *record = static_cast<volatile int *>(memory.allocate(64, 8));
            memory.deallocate(const_cast<int *>(record), 64, 8);
            record[4] = 1;
        },
        "use-after-poison");
}
#endif

} // namespace
