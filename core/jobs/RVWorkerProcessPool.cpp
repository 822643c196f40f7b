/*
 * Hands out worker processes from a mutex-guarded list, longest idle first, and takes them back.
 * Ownership moves with the pointer: whoever takes a process off the list is its sole owner and can
 * probe or delete it unlocked.
 */
#include "core/jobs/RVWorkerProcessPool.h"

#include "core/jobs/RVWorkerProcess.h"

RVWorkerProcessPool::RVWorkerProcessPool(const QString &theProgram, int theFirst, int theSecond)
    : myFirst(theFirst)
    , mySecond(theSecond)
    , myProgram(theProgram)
{
}

RVWorkerProcessPool::~RVWorkerProcessPool()
{
    killAll();
}

RVWorkerProcess *RVWorkerProcessPool::createProcess()
{
    return new RVWorkerProcess(myProgram);
}

// The mutex guards the idle list only: a look at a process's block may wait for its lock,
// and the other users of the pool must not wait with it.
RVWorkerProcess *RVWorkerProcessPool::aquireProcess()
{
    for (;;) {
        RVWorkerProcess *process = nullptr;
        {
            const std::lock_guard<std::mutex> lock(myMutex);
            if (myIdleProcesses.isEmpty())
                break;
            process = myIdleProcesses.takeFirst();
        }
        if (process->acquire())
            return process;
        // Its worker program has died or its state word is not ready. The destructor can wait
        // seconds for the process to end.
        delete process;
    }
    return createProcess();
}

void RVWorkerProcessPool::releaseProcess(RVWorkerProcess *theProcess)
{
    if (!theProcess)
        return;
    theProcess->increaseUses();
    if (!theProcess->isReady()) {
        delete theProcess;
        return;
    }
    const std::lock_guard<std::mutex> lock(myMutex);
    myIdleProcesses.append(theProcess);
}

void RVWorkerProcessPool::killAll()
{
    QList<RVWorkerProcess *> idle;
    {
        const std::lock_guard<std::mutex> lock(myMutex);
        // Empties the shared list in one step, so a concurrent aquireProcess() cannot get a
        // process that is about to be deleted.
        idle.swap(myIdleProcesses);
    }
    for (RVWorkerProcess *process : qAsConst(idle)) {
        process->cancel();
        delete process;
    }
}

int RVWorkerProcessPool::idleCount() const
{
    const std::lock_guard<std::mutex> lock(myMutex);
    return myIdleProcesses.size();
}
