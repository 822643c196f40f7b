#include "core/log/RVCrashDetectorEntry.h"

RVCrashDetectorEntry::RVCrashDetectorEntry(qint64 theProcessId, bool theHasCrashed, bool theHasBeenReported,
                                           const QDateTime &theCrashTime, const QDir &theSafeContainerDir)
    : myProcessId(theProcessId)
    , myHasCrashed(theHasCrashed)
    , myHasBeenReported(theHasBeenReported)
    , myCrashTime(theCrashTime)
    , mySafeContainerDir(theSafeContainerDir)
{
}

RVCrashDetectorEntry::~RVCrashDetectorEntry() = default;

qint64 RVCrashDetectorEntry::processId() const
{
    return myProcessId;
}

bool RVCrashDetectorEntry::hasCrashed() const
{
    return myHasCrashed;
}

bool RVCrashDetectorEntry::hasBeenReported() const
{
    return myHasBeenReported;
}

QDateTime RVCrashDetectorEntry::crashTime() const
{
    return myCrashTime;
}

QDir RVCrashDetectorEntry::safeContainerDir() const
{
    return mySafeContainerDir;
}

bool RVCrashDetectorEntry::hasSafeContainerDir() const
{
    // As directories: the empty path stands for the working directory, so every spelling
    // of that directory (absolute, through "..", through a link) counts as no container.
    return mySafeContainerDir != QDir(QString());
}

QFileInfo RVCrashDetectorEntry::autoSaveFile() const
{
    if (!hasSafeContainerDir())
        return QFileInfo();
    const QFileInfoList found = mySafeContainerDir.entryInfoList({QStringLiteral("autorestore.pqd")},
                                                                 QDir::Files | QDir::Readable, QDir::Unsorted);
    return found.isEmpty() ? QFileInfo() : found.first();
}
