#pragma once

#include "rvcore_export.h"

#include <QDir>
#include <QFileInfo>
#include <QFlags>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTimer>

#include <mutex>

class RVFileSystemWatcherMac;

/// How a path is watched; the values combine.
enum RVFileSystemWatcherAttributeFlag : qint32 {
    WatcherNone = 0,          ///< recorded only, announced once when added
    WatcherPolled = 1,        ///< files are polled by the backend
    WatcherSubdirectories = 2 ///< a directory brings its subdirectories, recursively
};
Q_DECLARE_FLAGS(RVFileSystemWatcherAttribute, RVFileSystemWatcherAttributeFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(RVFileSystemWatcherAttribute)

/*
 * The process-wide file watcher. Interested objects connect to filesChanged(), which
 * carries every path reported since the last signal, each once, when no further report
 * has come for delayTime() milliseconds.
 *
 * Every added file is announced once in the next batch. Files added with WatcherPolled
 * and every directory are polled by the backend; a watched directory that changes has
 * its new files (and with WatcherSubdirectories its new subdirectories) added. Paths are
 * only ever added.
 *
 * The watcher lives in the application's main thread, whichever thread creates it, so
 * that its timer runs; reports and additions may come from any thread.
 */
class RVCORE_EXPORT RVFileSystemWatcher : public QObject
{
    Q_OBJECT

public:
    static RVFileSystemWatcher *instance();

    /// A watcher of its own on theBackend (not owned); the process shares instance().
    explicit RVFileSystemWatcher(RVFileSystemWatcherMac *theBackend);

    /// The quiet time in milliseconds before pending changes are signalled (2000).
    int delayTime() const;
    void setDelayTime(int theMilliseconds);

    /// Watches the path exactly as passed.
    void addFile(const QString &thePath, RVFileSystemWatcherAttribute theAttribute);
    /// Watches the file's absolute path.
    void addFile(const QFileInfo &theFile, RVFileSystemWatcherAttribute theAttribute);
    void addFiles(const QStringList &thePaths, RVFileSystemWatcherAttribute theAttribute);
    /// Watches the directory exactly as passed, and its content.
    void addDirectory(const QString &thePath, RVFileSystemWatcherAttribute theAttribute);
    /// Watches the directory's absolute path, and its content.
    void addDirectory(const QDir &theDirectory, RVFileSystemWatcherAttribute theAttribute);
    /// Adds the files of a directory, with WatcherSubdirectories its subdirectories too.
    void addContentOfDirectory(const QString &thePath, RVFileSystemWatcherAttribute theAttribute);

    /// Reports changes found elsewhere.
    void notifyThatThisFilesHavechanged(const QStringList &thePaths);

    void configureWatcher();

Q_SIGNALS:
    void filesChanged(const QStringList &filenames);

public Q_SLOTS:
    void updateDirectory(const QString &dirname);
    void fileChanged(const QString &path);
    void emitFilesChanged();

private:
    void restartDelayTimer();

    QMap<QString, RVFileSystemWatcherAttribute> myWatchedDirectories;
    QStringList myWatchedFiles;
    QSet<QString> myWatchedFileSet;
    RVFileSystemWatcherMac *myBackend;
    QTimer myDelayTimer;
    QStringList myPendingPaths;
    QSet<QString> myPendingPathSet;
    // Guards the watched paths and the pending paths.
    std::mutex myMutex;
    int myDelayTime = 2000;
};
