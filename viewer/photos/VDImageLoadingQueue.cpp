#include "viewer/photos/VDImageLoadingQueue.h"

#include "viewer/photos/VDPhoto.h"
#include "viewer/photos/VDPixelMap.h"

#include <QCoreApplication>

std::mutex globalWaitMutex;
std::condition_variable globalWaitForReady;

VDImageLoadingQueue::VDImageLoadingQueue()
{
    qRegisterMetaType<const VDPhoto *>("const VDPhoto*");
    if (QCoreApplication *application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, &VDImageLoadingQueue::shutDown,
                Qt::DirectConnection);
}

VDImageLoadingQueue *VDImageLoadingQueue::instance()
{
    static VDImageLoadingQueue *ourInstance = new VDImageLoadingQueue();
    return ourInstance;
}

void VDImageLoadingQueue::requestLoadImage(const VDPhoto *thePhoto, const QSize &theSize)
{
    {
        std::lock_guard<std::mutex> lock(myMutex);
        if (myStopping)
            return;
        myRequests.prepend(Request(thePhoto, theSize));
    }
    myWork.notify_one();
    // Requests come from the GUI thread only, so the worker is started once.
    if (!isRunning())
        start(QThread::LowestPriority);
}

void VDImageLoadingQueue::discardAllRequests()
{
    std::lock_guard<std::mutex> lock(myMutex);
    myRequests.clear();
}

void VDImageLoadingQueue::restart()
{
    std::unique_lock<std::mutex> lock(myMutex);
    myRequests.clear();
    myIdle.wait(lock, [this] { return !myBusy; });
}

void VDImageLoadingQueue::shutDown()
{
    {
        std::lock_guard<std::mutex> lock(myMutex);
        myRequests.clear();
        myStopping = true;
    }
    myWork.notify_all();
    {
        // Taken so that a worker about to wait on a pause cannot miss the wake-up.
        std::lock_guard<std::mutex> lock(globalWaitMutex);
    }
    globalWaitForReady.notify_all();
    wait();
}

void VDImageLoadingQueue::startWaiting()
{
    std::lock_guard<std::mutex> lock(globalWaitMutex);
    myPause = true;
}

void VDImageLoadingQueue::stopWaiting()
{
    myPause = false;
}

void VDImageLoadingQueue::waitWhilePaused()
{
    std::unique_lock<std::mutex> lock(globalWaitMutex);
    globalWaitForReady.wait(lock, [this] { return !myPause || myStopping; });
}

void VDImageLoadingQueue::run()
{
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(myMutex);
            myWork.wait(lock, [this] { return myStopping || !myRequests.isEmpty(); });
            if (myStopping)
                return;
        }
        // A pause that began during the last load takes effect before the next one.
        waitWhilePaused();
        Request request;
        {
            std::lock_guard<std::mutex> lock(myMutex);
            if (myStopping)
                return;
            if (myRequests.isEmpty())
                continue;
            request = myRequests.takeFirst();
            myBusy = true;
        }
        request.first->vdPixelMap(false)->pixmap(request.second);
        emit imageReady(request.first);
        {
            std::lock_guard<std::mutex> lock(myMutex);
            myRequests.removeAll(request);
            myBusy = false;
        }
        myIdle.notify_all();
    }
}
