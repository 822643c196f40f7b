#include "viewer/photos/VDImageLoadingQueue.h"

#include "viewer/photos/VDPhoto.h"
#include "viewer/photos/VDPixelMap.h"

#include <QCoreApplication>

#include <algorithm>
#include <thread>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

std::mutex globalWaitMutex;
std::condition_variable globalWaitForReady;

namespace {

// A decode's large blocks (the photo's bytes, the decoder's scaled read) are at least this
// big, the thumbnails it leaves in the caches smaller.
constexpr int DECODE_BLOCK_BYTES = 512 * 1024;

// malloc otherwise raises its threshold for mapping a block of its own to the largest block
// freed so far: the decodes' blocks then stay in each loading thread's heap once freed,
// resident beside the caches' budget.
void mapDecodeBlocksOnTheirOwn()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, DECODE_BLOCK_BYTES);
#endif
}

} // namespace

VDImageLoadingQueue::VDImageLoadingQueue()
{
    mapDecodeBlocksOnTheirOwn();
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

int VDImageLoadingQueue::workerCount()
{
    return std::max(2, QThread::idealThreadCount() / 2);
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
    // Requests come from the GUI thread only, so the workers are started once.
    if (!isRunning())
        start(QThread::LowestPriority);
}

bool VDImageLoadingQueue::renewRequest(const VDPhoto *thePhoto, const QSize &theSize)
{
    const Request request(thePhoto, theSize);
    std::lock_guard<std::mutex> lock(myMutex);
    const int pending = myRequests.indexOf(request);
    if (pending > 0)
        myRequests.move(pending, 0);
    return pending >= 0 || myInProgress.contains(request);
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
    myIdle.wait(lock, [this] { return myInProgress.isEmpty(); });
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

QList<VDImageLoadingQueue::Request>::iterator VDImageLoadingQueue::nextRequest()
{
    return std::find_if(myRequests.begin(), myRequests.end(),
                        [this](const Request &theRequest) { return !myInProgress.contains(theRequest); });
}

void VDImageLoadingQueue::run()
{
    // Started from this thread, the other workers take on its low priority.
    std::vector<std::thread> workers;
    for (int i = 1; i < workerCount(); ++i)
        workers.emplace_back([this] { serveRequests(); });
    serveRequests();
    for (std::thread &worker : workers)
        worker.join();
}

void VDImageLoadingQueue::serveRequests()
{
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(myMutex);
            myWork.wait(lock, [this] { return myStopping || nextRequest() != myRequests.end(); });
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
            const auto next = nextRequest();
            if (next == myRequests.end())
                continue;
            request = *next;
            myRequests.erase(next);
            myInProgress.append(request);
        }
        request.first->vdPixelMap(false)->pixmap(request.second);
        {
            std::lock_guard<std::mutex> lock(myMutex);
            // Identical requests that arrived during the load waited for it and are served.
            // One that comes once the signal may have been seen waits until this worker is
            // done, which then looks for work again, and is served anew.
            myRequests.removeAll(request);
        }
        emit imageReady(request.first);
        {
            std::lock_guard<std::mutex> lock(myMutex);
            myInProgress.removeOne(request);
        }
        myIdle.notify_all();
    }
}
