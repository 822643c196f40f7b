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
    std::unique_lock<std::mutex> lock(myMutex);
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
    const std::lock_guard<std::mutex> lock(myMutex);
    theProcess->increaseUses();
    if (theProcess->isReady())
        myIdleProcesses.append(theProcess);
    else
        delete theProcess;
}

void RVWorkerProcessPool::killAll()
{
    const std::lock_guard<std::mutex> lock(myMutex);
    while (!myIdleProcesses.isEmpty()) {
        RVWorkerProcess *process = myIdleProcesses.takeFirst();
        process->cancel();
        delete process;
    }
}

int RVWorkerProcessPool::idleCount() const
{
    const std::lock_guard<std::mutex> lock(myMutex);
    return myIdleProcesses.size();
}
