#include "imageprocessing/magick/RVMagickLargeBlocks.h"

#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <sys/mman.h>
#include <thread>
#include <unistd.h>
#include <unordered_map>
#include <wand/MagickWand.h>

namespace {

// glibc maps a block this large on its own, and unmaps it when it is freed.
constexpr size_t LARGE_BLOCK = size_t(32) << 20;
// A freed block larger than this is given back at once rather than kept.
constexpr size_t LARGEST_KEPT = size_t(256) << 20;
// How long the kept block stays as it is before its pages are given back: the previews of
// a dialog, each a quantisation, follow each other within it.
constexpr std::chrono::seconds KEPT_IN_PLACE(2);

size_t pageSize()
{
    static const size_t thePageSize = size_t(std::max(sysconf(_SC_PAGESIZE), 1L));
    return thePageSize;
}

void giveBackLazily(void *theBlock, size_t theSize)
{
#ifdef MADV_FREE
    madvise(theBlock, theSize / pageSize() * pageSize(), MADV_FREE);
#else
    Q_UNUSED(theBlock)
    Q_UNUSED(theSize)
#endif
}

struct Blocks
{
    std::mutex mutex;
    // The large blocks in use and their sizes; the count is read without the lock, so that
    // the frees of small blocks skip it while no large one is in use.
    std::unordered_map<void *, size_t> inUse;
    std::atomic<size_t> inUseCount {0};
    void *kept = nullptr;
    size_t keptSize = 0;
    // Whether the kept block's pages are still in place, and since when it is kept.
    bool keptInPlace = false;
    std::chrono::steady_clock::time_point keptSince;
    // Gives the kept block's pages back once it has been kept for KEPT_IN_PLACE; started with
    // the first block kept, stopped when the process ends, after which blocks are given back
    // when they are freed.
    std::thread giver;
    // The process that started it: a child forked from it has no such thread.
    pid_t giverProcess = 0;
    std::condition_variable changed;
    bool ending = false;

    /// Keeps theBlock, under the mutex.
    void keep(void *theBlock, size_t theSize);
    void giveBackWhenDue();
    static void stop();
};

Blocks &blocks()
{
    // ImageMagick may free blocks while the process ends.
    static Blocks *theBlocks = new Blocks;
    return *theBlocks;
}

void Blocks::keep(void *theBlock, size_t theSize)
{
    kept = theBlock;
    keptSize = theSize;
    if (ending || (giver.joinable() && giverProcess != getpid())) {
        giveBackLazily(theBlock, theSize);
        return;
    }
    keptInPlace = true;
    keptSince = std::chrono::steady_clock::now();
    if (!giver.joinable()) {
        giver = std::thread([this] { giveBackWhenDue(); });
        giverProcess = getpid();
        std::atexit(&Blocks::stop);
    }
    changed.notify_all();
}

void Blocks::giveBackWhenDue()
{
    std::unique_lock<std::mutex> lock(mutex);
    while (!ending) {
        if (!kept || !keptInPlace) {
            changed.wait(lock);
            continue;
        }
        const auto due = keptSince + KEPT_IN_PLACE;
        if (std::chrono::steady_clock::now() < due) {
            changed.wait_until(lock, due);
            continue;
        }
        // Under the mutex, so that no one takes the block meanwhile: pages given back after
        // a new owner wrote them would lose what it wrote.
        giveBackLazily(kept, keptSize);
        keptInPlace = false;
    }
}

void Blocks::stop()
{
    Blocks &all = blocks();
    {
        const std::lock_guard<std::mutex> lock(all.mutex);
        all.ending = true;
        if (all.kept && all.keptInPlace)
            giveBackLazily(all.kept, all.keptSize);
        all.keptInPlace = false;
    }
    all.changed.notify_all();
    if (all.giverProcess == getpid())
        all.giver.join();
}

} // namespace

void RVMagickLargeBlocks::install()
{
    static const bool installed = [] {
        SetMagickAlignedMemoryMethods(&RVMagickLargeBlocks::acquire, &RVMagickLargeBlocks::relinquish);
        return true;
    }();
    Q_UNUSED(installed)
}

void *RVMagickLargeBlocks::acquire(size_t theSize, size_t theAlignment)
{
    void *block = nullptr;
    if (theSize < LARGE_BLOCK)
        return posix_memalign(&block, std::max(theAlignment, sizeof(void *)), std::max<size_t>(theSize, 1)) == 0
            ? block
            : nullptr;
    // On a page of its own, so that its pages can be given back.
    const size_t alignment = std::max(theAlignment, pageSize());
    Blocks &all = blocks();
    {
        const std::lock_guard<std::mutex> lock(all.mutex);
        // Twice the size at most, so that a smaller request does not hold on to a far larger
        // block; free() gives the block's pages back whichever size it has.
        if (all.kept && all.keptSize >= theSize && all.keptSize / 2 <= theSize &&
            reinterpret_cast<uintptr_t>(all.kept) % alignment == 0) {
            block = all.kept;
            all.kept = nullptr;
            all.inUse.emplace(block, all.keptSize);
            ++all.inUseCount;
            return block;
        }
    }
    if (posix_memalign(&block, alignment, theSize) != 0)
        return nullptr;
    const std::lock_guard<std::mutex> lock(all.mutex);
    all.inUse.emplace(block, theSize);
    ++all.inUseCount;
    return block;
}

void RVMagickLargeBlocks::relinquish(void *theBlock)
{
    if (!theBlock)
        return;
    Blocks &all = blocks();
    if (all.inUseCount.load() == 0) {
        std::free(theBlock);
        return;
    }
    const std::lock_guard<std::mutex> lock(all.mutex);
    const auto found = all.inUse.find(theBlock);
    if (found != all.inUse.end()) {
        const size_t size = found->second;
        all.inUse.erase(found);
        --all.inUseCount;
        if (size <= LARGEST_KEPT) {
            // The newest block is kept, and the one kept before goes.
            void *older = all.kept;
            all.keep(theBlock, size);
            theBlock = older;
        }
    }
    std::free(theBlock);
}
