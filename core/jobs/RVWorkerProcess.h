#pragma once

#include "rvcore_export.h"

#include <QByteArray>
#include <QObject>
#include <QStringList>

#include <atomic>
#include <mutex>

class QProcess;
class QSharedMemory;
class QSystemSemaphore;
class QTimer;

/*
 * One worker program, driven through a named shared memory block and two named system
 * semaphores (see RVWorkerProtocol.h).
 *
 * A request: write it into the block (writeBlock), then request(), which signals the
 * worker program, waits for its answer and cancels after a time limit; then read the
 * answer (readBlock) when request() says it came. sendJobSignal(), waitForResult() and
 * cancel() are the single steps, for users that keep their own time limit.
 *
 * The worker program's QProcess lives in a thread of the library with an event loop, so
 * its death is always noticed: it wakes a waiting caller, and the process is not reused.
 * A worker program ends with the process that started it.
 *
 * No thread waits longer than LOCK_TIMEOUT_MS for the block's lock: a worker program that
 * keeps it longer is ended and the process gives up its block (every later access fails
 * at once, and it is never ready again), so the owner thread and the other processes of a
 * pool go on.
 */
class RVCORE_EXPORT RVWorkerProcess : public QObject
{
    Q_OBJECT

public:
    /// The longest wait for the block's lock; a copy of a request or an answer takes far less.
    static constexpr int LOCK_TIMEOUT_MS = 1000;

    /// Creates the block and the semaphores and starts theProgram with their names.
    explicit RVWorkerProcess(const QString &theProgram);
    ~RVWorkerProcess() override;

    /// The block is attached and neither the block nor a semaphore reports an error.
    bool resourcesOk() const;
    /// The names of the block, the job semaphore and the result semaphore: the worker
    /// program's arguments, in this order.
    QStringList names() const;

    /// Takes a ready process for a request: true (and the state word set to taken) when
    /// the worker program runs and the state word is ready.
    bool acquire();
    /// The worker program runs and the state word says ready.
    bool isReady() const;
    qint32 state() const;

    void sendJobSignal();
    /// Waits without time limit until the worker program answers, a cancel() comes or
    /// the worker program dies.
    void waitForResult();
    /// Sets the state word to cancel and wakes both the worker program and a waiter.
    void cancel();
    /// sendJobSignal() and waitForResult() with a time limit after which the request is
    /// cancelled; true when the worker program answered ready in time. Takes at most
    /// theTimeoutMs and LOCK_TIMEOUT_MS.
    bool request(int theTimeoutMs);

    /// Copies theBytes to theOffset of the block under its lock; false when they would
    /// not fit in the block.
    bool writeBlock(int theOffset, const QByteArray &theBytes);
    /// theLength bytes from theOffset of the block, read under its lock; empty when the
    /// range does not lie in the block.
    QByteArray readBlock(int theOffset, int theLength) const;

    void increaseUses();
    int uses() const;

    /// Lowers the worker program's scheduling priority; best effort.
    void reniceProcess();

public Q_SLOTS:
    void reactOnProcessDeath(int theCode);

private:
    /// Runs theWork while this process holds the block's lock; false when it could not
    /// take it (no block, or the worker program keeps the lock or died holding it).
    template <typename Work>
    bool underBlockLock(Work theWork) const;
    bool lockBlock() const;
    /// Ends a worker program that keeps the block's lock; the block is not used again.
    void abandon() const;
    void start(const QString &theProgram);
    /// Each program keeps a record of its operations on a system semaphore, to undo them
    /// when it ends; past 32,767 of them every operation fails, the worker program's wait
    /// for a job too. Clears the records of both sides and keeps a pending wake-up.
    void clearSemaphoreRecords();
    void logResourceFailure() const;

    // Also keeps the semaphores' records from being cleared while another thread signals.
    mutable std::mutex myMutex;
    QProcess *myProcess = nullptr;
    QSharedMemory *mySharedMemory = nullptr;
    QSystemSemaphore *myJobSemaphore = nullptr;
    QSystemSemaphore *myResultSemaphore = nullptr;
    int myUses = 0;
    qint32 *myData = nullptr;
    QStringList myNames;
    // The lock of the block is one per QSharedMemory object and not safe between threads
    // of this process; this mutex serialises them.
    mutable std::mutex myBlockMutex;
    QTimer *myWatchdog = nullptr;
    std::atomic<bool> myTimedOut {false};
    std::atomic<bool> myRunning {false};
    // Read without the mutex by acquire() and isReady(): a worker that answers after the
    // cancel writes its ready word over the cancel word.
    std::atomic<bool> myCancelled {false};
    mutable std::atomic<bool> myAbandoned {false};
    qint64 myPid = 0;
};
