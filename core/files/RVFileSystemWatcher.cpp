/*
 * Gathers the paths of changed files and hands them on in batches. Additions, reports from the
 * polling backend and notifyThatThisFilesHavechanged() all end in fileChanged(), which queues the
 * path and restarts the single-shot timer; its timeout runs emitFilesChanged(). A changed
 * directory goes through updateDirectory(), which lists it again and relies on addFile() and
 * addDirectory() to ignore what they already know. myMutex guards the path collections and is not
 * recursive, so it must be released before calling another method that takes it.
 */
#include "core/files/RVFileSystemWatcher.h"

#include "core/files/RVFileSystemWatcherMac.h"

#include <QCoreApplication>
#include <QThread>

RVFileSystemWatcher *RVFileSystemWatcher::instance()
{
    static RVFileSystemWatcher *theInstance = [] {
        auto *watcher = new RVFileSystemWatcher(RVFileSystemWatcherMac::instance());
        // A watcher made on a worker thread would keep its timer where no event loop runs.
        if (QCoreApplication::instance())
            watcher->moveToThread(QCoreApplication::instance()->thread());
        return watcher;
    }();
    return theInstance;
}

RVFileSystemWatcher::RVFileSystemWatcher(RVFileSystemWatcherMac *theBackend)
    : myBackend(theBackend)
{
    // As a child, the timer follows the watcher when instance() moves it to the main thread; a
    // plain member would stay behind in the creating thread.
    myDelayTimer.setParent(this);
    myDelayTimer.setSingleShot(true);
    connect(&myDelayTimer, &QTimer::timeout, this, &RVFileSystemWatcher::emitFilesChanged, Qt::DirectConnection);
    configureWatcher();
}

void RVFileSystemWatcher::configureWatcher()
{
    // The backend emits from its polling thread; queued delivery makes the slots, and so the
    // directory listing, run in the watcher's thread. A second call would connect everything
    // twice.
    connect(myBackend, &RVFileSystemWatcherMac::directoryChanged, this, &RVFileSystemWatcher::updateDirectory,
            Qt::QueuedConnection);
    connect(myBackend, &RVFileSystemWatcherMac::fileChanged, this, &RVFileSystemWatcher::fileChanged,
            Qt::QueuedConnection);
}

int RVFileSystemWatcher::delayTime() const
{
    return myDelayTime;
}

void RVFileSystemWatcher::setDelayTime(int theMilliseconds)
{
    myDelayTime = theMilliseconds;
}

void RVFileSystemWatcher::addFile(const QString &thePath, RVFileSystemWatcherAttribute theAttribute)
{
    {
        const std::lock_guard<std::mutex> lock(myMutex);
        // A known path is neither announced again nor given the new attribute: one first added
        // with WatcherNone stays unpolled when added later with WatcherPolled.
        if (myWatchedFileSet.contains(thePath))
            return;
        myWatchedFileSet.insert(thePath);
        myWatchedFiles.append(thePath);
    }
    if (theAttribute.testFlag(WatcherPolled))
        myBackend->addPath(thePath);
    fileChanged(thePath);
}

void RVFileSystemWatcher::addFile(const QFileInfo &theFile, RVFileSystemWatcherAttribute theAttribute)
{
    addFile(theFile.absoluteFilePath(), theAttribute);
}

void RVFileSystemWatcher::addFiles(const QStringList &thePaths, RVFileSystemWatcherAttribute theAttribute)
{
    for (const QString &path : thePaths)
        addFile(path, theAttribute);
}

void RVFileSystemWatcher::addDirectory(const QString &thePath, RVFileSystemWatcherAttribute theAttribute)
{
    {
        const std::lock_guard<std::mutex> lock(myMutex);
        if (myWatchedDirectories.contains(thePath))
            return;
        myWatchedDirectories.insert(thePath, theAttribute);
    }
    // Directories are always polled: that is how new files in them are found.
    myBackend->addPath(thePath);
    addContentOfDirectory(thePath, theAttribute);
}

void RVFileSystemWatcher::addDirectory(const QDir &theDirectory, RVFileSystemWatcherAttribute theAttribute)
{
    addDirectory(theDirectory.absolutePath(), theAttribute);
}

void RVFileSystemWatcher::addContentOfDirectory(const QString &thePath, RVFileSystemWatcherAttribute theAttribute)
{
    const QDir directory(thePath);
    const QFileInfoList files = directory.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo &file : files)
        addFile(file, theAttribute);
    if (!theAttribute.testFlag(WatcherSubdirectories))
        return;
    const QFileInfoList subdirectories = directory.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo &subdirectory : subdirectories)
        addDirectory(subdirectory.absoluteFilePath(), theAttribute);
}

void RVFileSystemWatcher::notifyThatThisFilesHavechanged(const QStringList &thePaths)
{
    for (const QString &path : thePaths)
        fileChanged(path);
}

void RVFileSystemWatcher::updateDirectory(const QString &dirname)
{
    // The backend reports absolute paths; the directory may have been added otherwise.
    const QString reported = QFileInfo(dirname).absoluteFilePath();
    QString watched;
    RVFileSystemWatcherAttribute attribute;
    {
        // Key and attribute are copied out because addContentOfDirectory() takes the lock itself.
        const std::lock_guard<std::mutex> lock(myMutex);
        for (auto it = myWatchedDirectories.cbegin(); it != myWatchedDirectories.cend(); ++it) {
            if (it.key() == dirname || QFileInfo(it.key()).absoluteFilePath() == reported) {
                watched = it.key();
                attribute = it.value();
                break;
            }
        }
    }
    if (!watched.isNull())
        addContentOfDirectory(watched, attribute);
}

// A path already pending is not queued twice, yet still restarts the countdown: with 2000 ms,
// reports at 0 and 1500 ms give one signal at 3500 ms.
void RVFileSystemWatcher::fileChanged(const QString &path)
{
    {
        const std::lock_guard<std::mutex> lock(myMutex);
        if (!myPendingPathSet.contains(path)) {
            myPendingPathSet.insert(path);
            myPendingPaths.append(path);
        }
    }
    restartDelayTimer();
}

void RVFileSystemWatcher::restartDelayTimer()
{
    // A QTimer may only be started from its own thread, so other threads post the start to the
    // watcher's event loop.
    if (QThread::currentThread() == thread())
        myDelayTimer.start(myDelayTime);
    else
        QMetaObject::invokeMethod(
            this, [this] { myDelayTimer.start(myDelayTime); }, Qt::QueuedConnection);
}

void RVFileSystemWatcher::emitFilesChanged()
{
    QStringList batch;
    {
        const std::lock_guard<std::mutex> lock(myMutex);
        // Swapping leaves the queue empty for the next batch, and the signal goes out after the
        // lock is released, so a directly connected slot may add files without a deadlock.
        batch.swap(myPendingPaths);
        myPendingPathSet.clear();
    }
    if (!batch.isEmpty())
        Q_EMIT filesChanged(batch);
}
