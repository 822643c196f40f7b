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
/// loading threads between two loads. Never held together with a pixel map's or the
/// request list's mutex.
extern std::mutex globalWaitMutex;
extern std::condition_variable globalWaitForReady;

/*
 * The viewer's background image loader: low-priority workers (workerCount(): this thread and
 * the ones it starts) that load the images the views ask for into the photos' pixel caches
 * and announce each with imageReady(), emitted by the worker that loaded it. A worker that
 * comes free takes the newest request that no other worker is serving; identical requests
 * that arrive meanwhile are served once.
 *
 * Requests, discarding, restarting and pausing come from the GUI thread. A photo must stay
 * alive while a request for it is pending or served: call restart() before destroying
 * photos. At quit the workers are stopped and waited for. Created on first use, never deleted.
 *
 * Pausing (the memory budget): startWaiting(), empty the caches, then under globalWaitMutex
 * stopWaiting() and notify_all on globalWaitForReady. Loads in progress complete; no new
 * one starts while paused.
 */
class VDImageLoadingQueue : public QThread
{
    Q_OBJECT

public:
    static VDImageLoadingQueue *instance();
    /// How many images are loaded at a time: about half the cores, at least two.
    static int workerCount();

    /// Drops every pending request, then waits until the loads in progress have finished.
    void restart();
    /**
     * Whether the same photo and size is pending or being served. A pending one moves to the
     * front, as a new identical request would, so that a view asking again while it waits
     * needs no further request.
     */
    bool renewRequest(const VDPhoto *thePhoto, const QSize &theSize);
    /// Drops every pending request and ends the workers after the loads in progress; no
    /// later request is served. The application's aboutToQuit calls it.
    void shutDown();

signals:
    /// Emitted in a loading thread once a request for thePhoto was served; connect queued.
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
    /// One worker's loop, until shutDown().
    void serveRequests();
    void waitWhilePaused();
    /// The newest request that no worker is serving; under myMutex.
    QList<Request>::iterator nextRequest();

    QList<Request> myRequests;
    bool myPause = false;
    QList<Request> myInProgress;
    // Read under the global wait mutex as well, so it needs no lock of its own.
    std::atomic<bool> myStopping {false};
    std::mutex myMutex;
    std::condition_variable myWork;
    std::condition_variable myIdle;
};
