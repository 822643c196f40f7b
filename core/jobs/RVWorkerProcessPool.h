#pragma once

#include "rvcore_export.h"

#include <QList>
#include <QObject>
#include <QString>

#include <mutex>

class RVWorkerProcess;

/*
 * Idle worker processes of one program, kept for reuse.
 *
 * A request: aquireProcess(), which never returns null; the request through the process;
 * releaseProcess(), which keeps the process when its worker program stands ready and
 * deletes it otherwise. Processes handed out belong to their user until released;
 * killAll() ends only the idle ones. Safe to use from several threads.
 */
class RVCORE_EXPORT RVWorkerProcessPool : public QObject
{
    Q_OBJECT

public:
    /// The two numbers are kept for callers and have no effect on the pool.
    RVWorkerProcessPool(const QString &theProgram, int theFirst, int theSecond);
    ~RVWorkerProcessPool() override;

    /// An idle process that takes the request, or a new one.
    RVWorkerProcess *aquireProcess();
    void releaseProcess(RVWorkerProcess *theProcess);
    /// Cancels and deletes every idle process.
    void killAll();
    RVWorkerProcess *createProcess();

    int idleCount() const;

private:
    mutable std::mutex myMutex;
    QList<RVWorkerProcess *> myIdleProcesses;
    int myFirst;
    int mySecond;
    QString myProgram;
};
