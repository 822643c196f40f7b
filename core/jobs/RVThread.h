#pragma once

#include "rvcore_export.h"

#include <QAtomicInt>
#include <QThread>

#include <mutex>

/*
 * Base of threads that can be asked to cancel and that report success. A subclass
 * implements run(), polls cancelled() and sets its result with setSuccess(). Destroying a
 * running thread cancels it and waits for it; a subclass whose run() uses its own members
 * must wait in its own destructor.
 */
class RVCORE_EXPORT RVThread : public QThread
{
    Q_OBJECT

public:
    explicit RVThread(QObject *theParent = nullptr);
    ~RVThread() override;

    bool cancelled() const;
    bool success() const { return mySuccess.loadAcquire() != 0; }
    void setSuccess(bool theSuccess) { mySuccess.storeRelease(theSuccess ? 1 : 0); }

    /// Keeps the calling thread's events flowing until this thread has ended.
    virtual void waitAndProcessEvents();

public slots:
    virtual void cancel();

signals:
    void threadCancelled(bool isCancelled);

protected:
    void run() override = 0;

private:
    mutable std::mutex myMutex;
    bool myCancelled;
    QAtomicInt mySuccess;
};
