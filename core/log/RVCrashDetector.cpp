#include "core/log/RVCrashDetector.h"

#include "core/config/RVConfig.h"
#include "core/files/RVUniqueFilenameMaker.h"
#include "core/log/RVCoreLog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <climits>
#include <signal.h>
#include <unistd.h>

namespace {

const QString CRASH_DETECTOR_LAST_START_DATE_KEY = QStringLiteral("crashDetectorLastStartDate");
const QString CRASH_DETECTOR_IS_ACTIVE_KEY = QStringLiteral("crashDetectorIsActive");
const QString CRASH_DETECTOR_HAS_BEEN_REPORTED_KEY = QStringLiteral("crashDetectorHasBeenReported");
const QString CRASH_DETECTOR_SAFE_CONTAINER_KEY = QStringLiteral("crashDetectorSafeContainer");
const QString ORGANISATION_NAME = QStringLiteral("RuMa Color");

QString programFilePath()
{
    const QStringList arguments = QCoreApplication::arguments();
    return arguments.isEmpty() ? QString() : QFileInfo(arguments.first()).absoluteFilePath();
}

QString shortIdOf(const QString &theProgramPath)
{
    return QStringLiteral("vkh%1").arg(qHash(theProgramPath, 0));
}

// The program file a process executes; empty with theReadable false when the system
// does not tell (another user's process), empty with theReadable true for none (kernel
// threads).
QByteArray executableOf(qint64 thePid, bool *theReadable)
{
    const QByteArray link = "/proc/" + QByteArray::number(thePid) + "/exe";
    char target[PATH_MAX];
    const ssize_t length = ::readlink(link.constData(), target, sizeof target);
    *theReadable = length >= 0 || (errno != EACCES && errno != EPERM);
    return length > 0 ? QByteArray(target, int(length)) : QByteArray();
}

// The application name of the detector's store, once the store is readied as every store
// is: a pipe planted there would otherwise hold the program's start up.
QString preparedStore(const QString &theApplication)
{
    RVConfig::prepareStore(ORGANISATION_NAME, theApplication);
    return theApplication;
}

} // namespace

RVCrashDetector *RVCrashDetector::instance()
{
    static RVCrashDetector *theInstance = new RVCrashDetector;
    return theInstance;
}

RVCrashDetector::RVCrashDetector()
    : mySettings(QSettings::NativeFormat, QSettings::UserScope, ORGANISATION_NAME,
                 preparedStore(shortIdOf(programFilePath())))
{
    const QStringList groups = mySettings.childGroups();
    for (const QString &group : groups) {
        const qint64 pid = group.toLongLong();
        if (pid == runningProcessId() || isRunningInstance(pid))
            continue;
        mySettings.beginGroup(group);
        const bool active = mySettings.value(CRASH_DETECTOR_IS_ACTIVE_KEY, false).toBool();
        const bool reported = mySettings.value(CRASH_DETECTOR_HAS_BEEN_REPORTED_KEY, false).toBool();
        const QDateTime started = mySettings.value(CRASH_DETECTOR_LAST_START_DATE_KEY).toDateTime();
        const QString container = mySettings.value(CRASH_DETECTOR_SAFE_CONTAINER_KEY).toString();
        mySettings.endGroup();
        if (!active)
            continue;
        const RVCrashDetectorEntry entry(pid, true, reported, started, QDir(container));
        if (!reported || (entry.hasSafeContainerDir() && entry.safeContainerDir().exists())) {
            myCrashes.insert(pid, entry);
        } else {
            qCWarning(rvCoreLog) << "RVCrashDetector::RVCrashDetector() removing" << pid << "from registry";
            mySettings.remove(group);
        }
    }
}

RVCrashDetector::~RVCrashDetector() = default;

bool RVCrashDetector::start()
{
    mySettings.beginGroup(QString::number(runningProcessId()));
    mySettings.setValue(CRASH_DETECTOR_LAST_START_DATE_KEY, QDateTime::currentDateTime());
    mySettings.setValue(CRASH_DETECTOR_IS_ACTIVE_KEY, true);
    mySettings.setValue(CRASH_DETECTOR_HAS_BEEN_REPORTED_KEY, false);
    mySettings.setValue(CRASH_DETECTOR_SAFE_CONTAINER_KEY, QString());
    mySettings.endGroup();
    mySettings.sync();
    return hasCrashes();
}

void RVCrashDetector::end()
{
    const QString group = QString::number(runningProcessId());
    mySettings.setValue(group + QLatin1Char('/') + CRASH_DETECTOR_IS_ACTIVE_KEY, false);
    mySettings.remove(group);
    mySettings.sync();
}

void RVCrashDetector::setSafeContainer(const QDir &theDir)
{
    mySettings.setValue(QString::number(runningProcessId()) + QLatin1Char('/') + CRASH_DETECTOR_SAFE_CONTAINER_KEY,
                        theDir.absolutePath());
}

void RVCrashDetector::markAsReported(qint64 thePid)
{
    mySettings.setValue(QString::number(thePid) + QLatin1Char('/') + CRASH_DETECTOR_HAS_BEEN_REPORTED_KEY, true);
}

void RVCrashDetector::markAsResolved(qint64 thePid)
{
    mySettings.remove(QString::number(thePid));
}

void RVCrashDetector::markAsResolved(const RVCrashDetectorEntry &theEntry)
{
    markAsResolved(theEntry.processId());
}

bool RVCrashDetector::hasCrashes() const
{
    return !myCrashes.isEmpty();
}

bool RVCrashDetector::isPidCrashed(qint64 thePid) const
{
    return myCrashes.contains(thePid);
}

RVCrashDetectorEntryList RVCrashDetector::crashes() const
{
    return myCrashes.values();
}

RVCrashDetectorEntryList RVCrashDetector::unreportedCrashes() const
{
    RVCrashDetectorEntryList result;
    for (const RVCrashDetectorEntry &entry : myCrashes) {
        if (!entry.hasBeenReported())
            result.append(entry);
    }
    return result;
}

bool RVCrashDetector::hasUnreportedCrashes() const
{
    return !unreportedCrashes().isEmpty();
}

RVCrashDetectorEntryList RVCrashDetector::findRecoverableDirectories() const
{
    RVCrashDetectorEntryList result;
    for (const RVCrashDetectorEntry &entry : myCrashes) {
        if (entry.hasCrashed() && entry.hasSafeContainerDir() && entry.safeContainerDir().exists()) {
            qCDebug(rvCoreLog) << "RVCrashDetector::findRecoverableDirectories found dir="
                               << entry.safeContainerDir().absolutePath();
            result.append(entry);
        }
    }
    return result;
}

QList<QDir> RVCrashDetector::findDeletableDirectories(const QDir &theParent) const
{
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QStringLiteral("%1_([0-9]+)_(.+)").arg(QRegularExpression::escape(shortApplicationID()))));
    QList<QDir> result;
    const QFileInfoList folders =
        theParent.entryInfoList(QDir::Dirs | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo &folder : folders) {
        const QRegularExpressionMatch match = pattern.match(folder.fileName());
        if (!match.hasMatch())
            continue;
        const qint64 pid = match.captured(1).toLongLong();
        if (pid == runningProcessId() || isRunningInstance(pid))
            continue;
        const QDir dir(folder.absoluteFilePath());
        const auto crash = myCrashes.constFind(pid);
        if (crash != myCrashes.constEnd() && crash->hasSafeContainerDir() && crash->safeContainerDir() == dir)
            continue;
        qCWarning(rvCoreLog) << "RVCrashDetector::findDeletableDirectories found dir=" << dir.absolutePath();
        result.append(dir);
    }
    return result;
}

QDir RVCrashDetector::renameDirToCurrentDirectoryPraefix(const QDir &theDir, bool *theRenamed) const
{
    if (theRenamed)
        *theRenamed = false;
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("(vkh[0-9]+)_([0-9]+)_(.+)")));
    const QRegularExpressionMatch match = pattern.match(theDir.dirName());
    if (!match.hasMatch())
        return theDir;
    QDir parent(theDir);
    if (!parent.cdUp())
        return theDir;
    const QDir result =
        RVUniqueFilenameMaker::instance()->uniqueDirectory(parent, directoryPraefix() + match.captured(3));
    if (parent.rename(theDir.dirName(), result.dirName())) {
        if (theRenamed)
            *theRenamed = true;
        qCWarning(rvCoreLog) << "RVCrashDetector::renameDirToCurrentDirectoryPraefix renamed" << theDir.absolutePath()
                             << "to" << result.absolutePath();
    }
    return result;
}

qint64 RVCrashDetector::runningProcessId() const
{
    return QCoreApplication::applicationPid();
}

QSet<qint64> RVCrashDetector::runningProcessSet() const
{
    QSet<qint64> result {runningProcessId()};
    const QStringList groups = mySettings.childGroups();
    for (const QString &group : groups) {
        const qint64 pid = group.toLongLong();
        if (isRunningInstance(pid))
            result.insert(pid);
    }
    return result;
}

bool RVCrashDetector::isRunningInstance(qint64 thePid)
{
    // Zero and negative ids address process groups, not a process.
    if (thePid <= 0 || thePid != qint64(pid_t(thePid)))
        return false;
    if (::kill(pid_t(thePid), 0) != 0 && errno != EPERM)
        return false;
    bool readable = false;
    const QByteArray executable = executableOf(thePid, &readable);
    // A process whose program cannot be read may be ours: its folders are kept.
    if (!readable)
        return true;
    bool ownReadable = false;
    return !executable.isEmpty() && executable == executableOf(QCoreApplication::applicationPid(), &ownReadable);
}

QString RVCrashDetector::applicationID() const
{
    const QString path = programFilePath();
    qCDebug(rvCoreLog) << "RVCrashDetector::applicationID()=" << path;
    return path;
}

QString RVCrashDetector::shortApplicationID() const
{
    return shortIdOf(programFilePath());
}

QString RVCrashDetector::directoryPraefix() const
{
    return shortApplicationID() + QLatin1Char('_') + QString::number(runningProcessId()) + QLatin1Char('_');
}
