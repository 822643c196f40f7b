#pragma once

#include <QtGlobal>

#include <atomic>

/*
 * The shared-memory protocol between the application and a worker program.
 *
 * The application creates a block of SEGMENT_SIZE bytes and two system semaphores, both
 * at 0, named by a prefix below and one suffix "<seconds since the epoch>-<application's
 * process id>-<counter>", and starts the worker program with three arguments: the block,
 * the job semaphore and the result semaphore. For each request the application writes
 * into the block, sets both semaphores to 0 (which clears every program's undo records of
 * them) and releases the job semaphore; the worker program answers in the block, sets the
 * state word to STATE_READY and releases the result semaphore.
 *
 * Both sides touch the block only while they hold its lock word, the word right after the
 * BLOCK_SIZE bytes of the request and the answer (tryLockBlock, unlockBlock). A lock word
 * rather than QSharedMemory::lock(): that one cannot be tried with a time limit, so a
 * worker program that kept it would stop every application thread that asks for it. The
 * application gives a worker program that keeps the word too long up and ends it.
 *
 * Words are 32-bit in native byte order. The answer is written by another program: a
 * reader checks every count and offset it takes from there against BLOCK_SIZE.
 */
namespace RVWorkerProtocol {

constexpr int BLOCK_SIZE = 752020;

constexpr int STATE_OFFSET = 0;
constexpr int WIDTH_OFFSET = 4;
constexpr int HEIGHT_OFFSET = 8;
constexpr int STRIDE_OFFSET = 12;
constexpr int PIXEL_OFFSET = 16;
constexpr int MAX_PIXEL_BYTES = 750000;
constexpr int ANSWER_OFFSET = 750016;
constexpr int ANSWER_SIZE = BLOCK_SIZE - ANSWER_OFFSET;
constexpr int LOCK_OFFSET = BLOCK_SIZE;
constexpr int SEGMENT_SIZE = LOCK_OFFSET + 4;

/// Values of the state word.
constexpr qint32 STATE_TAKEN = 0;  ///< set by the application: a request may run
constexpr qint32 STATE_READY = 2;  ///< set by the worker program: the answer is there
constexpr qint32 STATE_CANCEL = 3; ///< set by the application: stop and exit

/// Values of the lock word.
constexpr qint32 LOCK_FREE = 0;
constexpr qint32 LOCK_HELD = 1;

constexpr char BLOCK_PREFIX[] = "RVMem";
constexpr char JOB_SEMAPHORE_PREFIX[] = "RVGo";
constexpr char RESULT_SEMAPHORE_PREFIX[] = "RVResult";

// The word is shared with another process, so its atomic operations must not rely on a lock
// of this process.
static_assert(std::atomic<qint32>::is_always_lock_free, "the lock word needs lock-free atomics");
static_assert(LOCK_OFFSET % alignof(std::atomic<qint32>) == 0, "the lock word must be aligned");

inline std::atomic<qint32> *lockWord(void *theBlock)
{
    return reinterpret_cast<std::atomic<qint32> *>(static_cast<char *>(theBlock) + LOCK_OFFSET);
}

/// One attempt to take the block's lock word; true when taken.
inline bool tryLockBlock(void *theBlock)
{
    qint32 expected = LOCK_FREE;
    return lockWord(theBlock)->compare_exchange_strong(expected, LOCK_HELD, std::memory_order_acquire);
}

inline void unlockBlock(void *theBlock)
{
    lockWord(theBlock)->store(LOCK_FREE, std::memory_order_release);
}

} // namespace RVWorkerProtocol
