#include "RVWorkerProcessOwner_p.h"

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
    QMetaObject::invokeMethod(myContext, theWork, Qt::BlockingQueuedConnection);
}
