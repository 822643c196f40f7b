#include "core/files/RVFileSystemWatcherMac.h"

#include "core/files/RVFileIdentity.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <chrono>

RVFileSystemWatcherMac *RVFileSystemWatcherMac::instance()
{
    // The thread ends with the application, before Qt's own statics go; in a process
    // without one, the destructor ends it at exit.
    static RVFileSystemWatcherMac *const theInstance = [] {
        static RVFileSystemWatcherMac backend;
        qAddPostRoutine([] { backend.stop(); });
        return &backend;
    }();
    return theInstance;
}

RVFileSystemWatcherMac::RVFileSystemWatcherMac()
{
    start(QThread::IdlePriority);
}

RVFileSystemWatcherMac::~RVFileSystemWatcherMac()
{
    stop();
}

void RVFileSystemWatcherMac::addPath(const QString &thePath)
{
    auto identity = QSharedPointer<RVFileIdentity>::create(thePath);
    const std::lock_guard<std::mutex> lock(myMutex);
    myIdentities.append(identity);
}

void RVFileSystemWatcherMac::addPaths(const QStringList &thePaths)
{
    for (const QString &path : thePaths)
        addPath(path);
}

void RVFileSystemWatcherMac::removePath(const QString &thePath)
{
    const std::lock_guard<std::mutex> lock(myMutex);
    myIdentities.erase(std::remove_if(myIdentities.begin(), myIdentities.end(),
                                      [&thePath](const QSharedPointer<RVFileIdentity> &theIdentity) {
                                          return theIdentity->path() == thePath;
                                      }),
                       myIdentities.end());
}

void RVFileSystemWatcherMac::removePaths(const QStringList &thePaths)
{
    for (const QString &path : thePaths)
        removePath(path);
}

RVFileSystemWatcherMac::IdentityList RVFileSystemWatcherMac::identities() const
{
    const std::lock_guard<std::mutex> lock(myMutex);
    // A copy of its own, not one that shares the list's storage: Qt tells shared storage by
    // a relaxed load, so a reader letting go of the storage and a writer then changing it
    // in place would not be ordered.
    return IdentityList(myIdentities.cbegin(), myIdentities.cend());
}

QStringList RVFileSystemWatcherMac::existing(bool theDirectories) const
{
    QStringList result;
    for (const auto &identity : identities()) {
        const QFileInfo info = identity->fileInfo();
        if (info.exists() && info.isDir() == theDirectories)
            result.append(info.absoluteFilePath());
    }
    return result;
}

QStringList RVFileSystemWatcherMac::files() const
{
    return existing(false);
}

QStringList RVFileSystemWatcherMac::directories() const
{
    return existing(true);
}

void RVFileSystemWatcherMac::restart()
{
    const std::lock_guard<std::mutex> lock(myMutex);
    if (isRunning())
        return;
    myStopRequested = false;
    start();
}

void RVFileSystemWatcherMac::stop()
{
    {
        const std::lock_guard<std::mutex> lock(myMutex);
        myStopRequested = true;
        myWakeUp.notify_all();
    }
    if (QThread::currentThread() != this) {
        wait();
        // wait() on a thread that has ended returns under Qt's own mutex; taking the one the
        // thread released last orders its end, for ThreadSanitizer, before the destructor.
        const std::lock_guard<std::mutex> lock(myMutex);
    }
}

void RVFileSystemWatcherMac::setPauses(int thePathPauseMs, int thePassPauseMs)
{
    const std::lock_guard<std::mutex> lock(myMutex);
    myPathPauseMs = thePathPauseMs;
    myPassPauseMs = thePassPauseMs;
    myWakeUp.notify_all();
}

bool RVFileSystemWatcherMac::pause(bool theAfterPass)
{
    std::unique_lock<std::mutex> lock(myMutex);
    QElapsedTimer clock;
    clock.start();
    // The length is read on every wake-up, so a new setting shortens a pause under way.
    forever {
        if (myStopRequested)
            return false;
        const qint64 left = (theAfterPass ? myPassPauseMs : myPathPauseMs) - clock.elapsed();
        if (left <= 0)
            return true;
        myWakeUp.wait_for(lock, std::chrono::milliseconds(left));
    }
}

void RVFileSystemWatcherMac::run()
{
    do {
        for (const auto &identity : identities()) {
            if (identity->changed()) {
                const QString path = identity->fileInfo().absoluteFilePath();
                if (identity->isDir())
                    Q_EMIT directoryChanged(path);
                else
                    Q_EMIT fileChanged(path);
            }
            if (!pause(false))
                return;
        }
    } while (pause(true));
}
