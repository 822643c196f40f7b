#include "RVWorkerProcessPool.h"

#include "RVWorkerProcess.h"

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

RVWorkerProcess *RVWorkerProcessPool::aquireProcess()
{
    QMutexLocker lock(&myMutex);
    while (!myIdleProcesses.isEmpty()) {
        RVWorkerProcess *process = myIdleProcesses.takeFirst();
        if (process->acquire())
            return process;
        delete process;
    }
    lock.unlock();
    return createProcess();
}

void RVWorkerProcessPool::releaseProcess(RVWorkerProcess *theProcess)
{
    if (!theProcess)
        return;
    QMutexLocker lock(&myMutex);
    theProcess->increaseUses();
    if (theProcess->isReady())
        myIdleProcesses.append(theProcess);
    else
        delete theProcess;
}

void RVWorkerProcessPool::killAll()
{
    QMutexLocker lock(&myMutex);
    while (!myIdleProcesses.isEmpty()) {
        RVWorkerProcess *process = myIdleProcesses.takeFirst();
        process->cancel();
        delete process;
    }
}

int RVWorkerProcessPool::idleCount() const
{
    QMutexLocker lock(&myMutex);
    return myIdleProcesses.size();
}
