#pragma once

#include "rvcore_export.h"

#include <QSharedPointer>
#include <QStringList>
#include <QThread>
#include <QVector>

#include <condition_variable>
#include <mutex>

class RVFileIdentity;

/*
 * The polling backend of RVFileSystemWatcher: a thread at idle priority that takes the
 * fingerprint of every added path, pausing after each path and after each pass, and
 * reports the paths whose fingerprint changed.
 *
 * Both pauses are waits that stop() interrupts, and stop() returns only when the thread
 * has ended, so the backend can be destroyed at any time. A pass works on a copy of the
 * set, so paths may be added and removed while it runs.
 */
class RVCORE_EXPORT RVFileSystemWatcherMac : public QThread
{
    Q_OBJECT

public:
    /// The process-wide backend; creating it starts its thread, which ends with the application.
    static RVFileSystemWatcherMac *instance();

    /// A backend of its own (the process shares instance()); starts its thread.
    RVFileSystemWatcherMac();
    ~RVFileSystemWatcherMac() override;

    void addPath(const QString &thePath);
    void addPaths(const QStringList &thePaths);
    void removePath(const QString &thePath);
    void removePaths(const QStringList &thePaths);

    /// The polled paths that are at this moment existing files, respectively directories.
    QStringList files() const;
    QStringList directories() const;

    /// Starts the thread again after stop().
    void restart();
    /// Ends the polling loop and waits until the thread has ended.
    void stop();

    /// The pauses after each path (10 ms) and after each pass (10 s).
    void setPauses(int thePathPauseMs, int thePassPauseMs);

Q_SIGNALS:
    void fileChanged(const QString &path);
    void directoryChanged(const QString &path);

protected:
    void run() override;

private:
    using IdentityList = QVector<QSharedPointer<RVFileIdentity>>;
    IdentityList identities() const;
    QStringList existing(bool theDirectories) const;
    /// Waits the pause after a path or after a pass unless a stop comes first;
    /// false when the loop is to end.
    bool pause(bool theAfterPass);

    mutable std::mutex myMutex;
    std::condition_variable myWakeUp;
    IdentityList myIdentities;
    bool myStopRequested = false;
    int myPathPauseMs = 10;
    int myPassPauseMs = 10000;
};
