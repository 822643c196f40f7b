#pragma once

#include <QList>
#include <QPair>
#include <QSize>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <mutex>

class VDPhoto;

/// Held by the memory budget while it empties caches; with globalWaitForReady it pauses the
/// loading thread between two loads. Never held together with a pixel map's or the
/// request list's mutex.
extern std::mutex globalWaitMutex;
extern std::condition_variable globalWaitForReady;

/*
 * The viewer's background image loader: one low-priority worker that loads the images the
 * views ask for into the photos' pixel caches, newest request first, and announces each
 * with imageReady(). Identical requests that arrive meanwhile are served once.
 *
 * Requests, discarding, restarting and pausing come from the GUI thread. A photo must stay
 * alive while a request for it is pending or served: call restart() before destroying
 * photos. At quit the worker is stopped and waited for. Created on first use, never deleted.
 *
 * Pausing (the memory budget): startWaiting(), empty the caches, then under globalWaitMutex
 * stopWaiting() and notify_all on globalWaitForReady. A load in progress completes; no new
 * one starts while paused.
 */
class VDImageLoadingQueue : public QThread
{
    Q_OBJECT

public:
    static VDImageLoadingQueue *instance();

    /// Drops every pending request, then waits until the load in progress has finished.
    void restart();
    /// Drops every pending request and ends the worker after the load in progress; no later
    /// request is served. The application's aboutToQuit calls it.
    void shutDown();

signals:
    /// Emitted in the loading thread once a request for thePhoto was served; connect queued.
    void imageReady(const VDPhoto *thePhoto);

public slots:
    void requestLoadImage(const VDPhoto *thePhoto, const QSize &theSize);
    void discardAllRequests();
    void startWaiting();
    /// Call with globalWaitMutex held, then wake globalWaitForReady's waiters.
    void stopWaiting();

protected:
    void run() override;

private:
    using Request = QPair<const VDPhoto *, QSize>;

    VDImageLoadingQueue();
    void waitWhilePaused();

    QList<Request> myRequests;
    bool myPause = false;
    bool myBusy = false;
    // Read under the global wait mutex as well, so it needs no lock of its own.
    std::atomic<bool> myStopping {false};
    std::mutex myMutex;
    std::condition_variable myWork;
    std::condition_variable myIdle;
};
