#pragma once

#include "core/log/RVCrashDetectorEntry.h"
#include "rvcore_export.h"

#include <QDir>
#include <QMap>
#include <QSet>
#include <QSettings>
#include <QString>

/*
 * Tells a program whether an earlier run of the same program file ended without end(),
 * and helps it recover or clean up what that run left.
 *
 * Each run keeps a group named by its process id in a per-user store of its own
 * (organisation "RuMa Color", application shortApplicationID()). A group of another
 * process id that is still active when the detector is created is a crash, unless that
 * process still runs this program: a live second instance is never taken for a crash,
 * and its folders are never offered for deletion.
 *
 * Folders of a run carry its directory prefix "<short id>_<pid>_". Everything but the
 * creation belongs to the thread that owns the application.
 */
class RVCORE_EXPORT RVCrashDetector
{
public:
    static RVCrashDetector *instance();
    virtual ~RVCrashDetector();

    /// Registers this run as active; returns hasCrashes().
    bool start();
    /// Removes this run's group.
    void end();
    void setSafeContainer(const QDir &theDir);
    void markAsReported(qint64 thePid);
    void markAsResolved(qint64 thePid);
    void markAsResolved(const RVCrashDetectorEntry &theEntry);

    bool hasCrashes() const;
    bool isPidCrashed(qint64 thePid) const;
    /// In ascending process id.
    RVCrashDetectorEntryList crashes() const;
    RVCrashDetectorEntryList unreportedCrashes() const;
    bool hasUnreportedCrashes() const;
    /// Crashes whose safe container still exists.
    RVCrashDetectorEntryList findRecoverableDirectories() const;
    /// Folders under theParent left by runs of this program that neither run any more nor
    /// hold a recoverable safe container. The caller deletes them.
    QList<QDir> findDeletableDirectories(const QDir &theParent) const;
    /// Renames a folder of an earlier run to this run's prefix (with a counter when the
    /// name is taken). *theRenamed tells whether it happened.
    QDir renameDirToCurrentDirectoryPraefix(const QDir &theDir, bool *theRenamed) const;

    qint64 runningProcessId() const;
    /// This process and every registered run that still executes this program.
    QSet<qint64> runningProcessSet() const;
    /// The absolute path of the program file.
    QString applicationID() const;
    /// "vkh" and the hash of applicationID().
    QString shortApplicationID() const;
    /// shortApplicationID() + "_" + process id + "_".
    QString directoryPraefix() const;

    /// Whether thePid is a live process executing this same program file.
    static bool isRunningInstance(qint64 thePid);

protected:
    RVCrashDetector();

private:
    Q_DISABLE_COPY(RVCrashDetector)

    QSettings mySettings;
    QMap<qint64, RVCrashDetectorEntry> myCrashes;
};
