#pragma once

#include <QObject>
#include <QThread>

#include <functional>
#include <mutex>

/*
 * The thread that owns every worker program's QProcess. It runs an event loop, so a
 * worker program's death is noticed whatever the threads of the users do, and worker
 * programs are started from it, so they are bound to a thread that lives as long as the
 * process (see the parent-death signal in RVWorkerProcess.cpp).
 */
class RVWorkerProcessOwner
{
public:
    static RVWorkerProcessOwner *instance();

    /// Runs theWork in the owner thread and waits for it; runs it at once when called
    /// there or when the owner thread has already ended (at process exit).
    void run(const std::function<void()> &theWork);

    QThread *thread() { return &myThread; }

private:
    RVWorkerProcessOwner();
    ~RVWorkerProcessOwner();
    Q_DISABLE_COPY(RVWorkerProcessOwner)

    QThread myThread;
    QObject *myContext;
    std::mutex myHandOverMutex;
};
