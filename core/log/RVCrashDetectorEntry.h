#pragma once

#include "rvcore_export.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QList>

/// One earlier run of this program that ended without end(), as the crash store keeps it.
class RVCORE_EXPORT RVCrashDetectorEntry
{
public:
    RVCrashDetectorEntry(qint64 theProcessId, bool theHasCrashed, bool theHasBeenReported,
                         const QDateTime &theCrashTime, const QDir &theSafeContainerDir);
    virtual ~RVCrashDetectorEntry();
    RVCrashDetectorEntry(const RVCrashDetectorEntry &) = default;
    RVCrashDetectorEntry &operator=(const RVCrashDetectorEntry &) = default;

    qint64 processId() const;
    bool hasCrashed() const;
    bool hasBeenReported() const;
    QDateTime crashTime() const;
    QDir safeContainerDir() const;
    /// False when the container is the directory of the empty path, the working directory,
    /// however it is spelled.
    bool hasSafeContainerDir() const;
    /// "autorestore.pqd" in the safe container; an empty QFileInfo without a container
    /// (never a file of the working directory) or without such a readable file.
    QFileInfo autoSaveFile() const;

private:
    qint64 myProcessId;
    bool myHasCrashed;
    bool myHasBeenReported;
    QDateTime myCrashTime;
    QDir mySafeContainerDir;
};

using RVCrashDetectorEntryList = QList<RVCrashDetectorEntry>;
