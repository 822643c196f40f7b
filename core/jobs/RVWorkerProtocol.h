#pragma once

#include <QtGlobal>

/*
 * The shared-memory protocol between the application and a worker program.
 *
 * The application creates a block of BLOCK_SIZE bytes and two system semaphores, both at
 * 0, named by a prefix below and one suffix "<seconds since the epoch>-<counter>", and
 * starts the worker program with three arguments: the block, the job semaphore and the
 * result semaphore. For each request the application writes into the block and releases
 * the job semaphore; the worker program answers in the block, sets the state word to
 * STATE_READY and releases the result semaphore. Both sides touch the block only under
 * its lock (QSharedMemory::lock()).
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

/// Values of the state word.
constexpr qint32 STATE_TAKEN = 0;  ///< set by the application: a request may run
constexpr qint32 STATE_READY = 2;  ///< set by the worker program: the answer is there
constexpr qint32 STATE_CANCEL = 3; ///< set by the application: stop and exit

constexpr char BLOCK_PREFIX[] = "RVMem";
constexpr char JOB_SEMAPHORE_PREFIX[] = "RVGo";
constexpr char RESULT_SEMAPHORE_PREFIX[] = "RVResult";

} // namespace RVWorkerProtocol
