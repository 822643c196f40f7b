#include "imageprocessing/magick/RVMagickWandWrapper.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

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

namespace {

// The kibibytes of the mapping holding theAddress that are resident and not lazily free,
// from /proc/self/smaps; -1 when it is not found.
qint64 heldKiB(const void *theAddress)
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return -1;
    const quintptr address = quintptr(theAddress);
    bool inside = false;
    qint64 resident = -1;
    qint64 lazy = 0;
    for (const QByteArray &line : smaps.readAll().split('\n')) {
        const int dash = line.indexOf('-');
        const int space = line.indexOf(' ');
        bool isStart = false;
        bool isEnd = false;
        const quintptr start = dash > 0 && space > dash ? line.left(dash).toULongLong(&isStart, 16) : 0;
        const quintptr end = isStart ? line.mid(dash + 1, space - dash - 1).toULongLong(&isEnd, 16) : 0;
        if (isStart && isEnd) {
            if (inside)
                break;
            inside = start <= address && address < end;
            continue;
        }
        const QList<QByteArray> words = line.simplified().split(' ');
        if (inside && words.size() >= 2 && words.at(0) == "Rss:")
            resident = words.at(1).toLongLong();
        if (inside && words.size() >= 2 && words.at(0) == "LazyFree:")
            lazy = words.at(1).toLongLong();
    }
    return resident < 0 ? -1 : resident - lazy;
}

} // namespace

// The kept block's pages stay in place for the next quantisation, so that it writes them
// without faults, and are given back lazily a moment later.
TEST(RVMagickLargeBlocksTest, TheKeptBlocksPagesStayAMomentThenGoBackLazily)
{
    const RVMagickWandWrapper bridge(nullptr);
    void *block = AcquireAlignedMemory(1, 128 * MIB);
    ASSERT_NE(block, nullptr);
    std::memset(block, 0x5A, 128 * MIB);
    RelinquishAlignedMemory(block);
    EXPECT_GE(heldKiB(block), qint64(127 * 1024));

    QElapsedTimer guard;
    guard.start();
    while (heldKiB(block) > 1024 && guard.elapsed() < 60000)
        QThread::msleep(50);
    EXPECT_LE(heldKiB(block), 1024);
    void *again = AcquireAlignedMemory(1, 128 * MIB);
    EXPECT_EQ(again, block);
    std::memset(again, 0x33, 128 * MIB);
    RelinquishAlignedMemory(again);
}
