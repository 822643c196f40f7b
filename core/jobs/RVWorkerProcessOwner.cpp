#include "core/jobs/RVWorkerProcessOwner_p.h"

#include <future>

RVWorkerProcessOwner *RVWorkerProcessOwner::instance()
{
    static RVWorkerProcessOwner theInstance;
    return &theInstance;
}

RVWorkerProcessOwner::RVWorkerProcessOwner()
    : myContext(new QObject)
{
    myThread.setObjectName(QStringLiteral("RVWorkerProcessOwner"));
    myContext->moveToThread(&myThread);
    myThread.start();
}

RVWorkerProcessOwner::~RVWorkerProcessOwner()
{
    myThread.quit();
    myThread.wait();
    delete myContext;
}

void RVWorkerProcessOwner::run(const std::function<void()> &theWork)
{
    if (QThread::currentThread() == &myThread || !myThread.isRunning()) {
        theWork();
        return;
    }
    // Hand-over and hand-back go through a std::mutex and a promise, which ThreadSanitizer
    // follows; a blocking queued call alone waits inside Qt, where it cannot look.
    std::promise<void> done;
    std::future<void> ended = done.get_future();
    {
        const std::lock_guard<std::mutex> handOver(myHandOverMutex);
    }
    QMetaObject::invokeMethod(
        myContext,
        [this, &theWork, &done] {
            {
                const std::lock_guard<std::mutex> handOver(myHandOverMutex);
            }
            theWork();
            done.set_value();
        },
        Qt::QueuedConnection);
    ended.wait();
}
