#include "core/platform/RVPlatformLinux.h"

#include "core/log/RVCoreLog.h"
#include "core/platform/RVInternalMoveToTrash.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <QSysInfo>
#include <QtDebug>

#include <limits>
#include <sys/resource.h>
#include <unistd.h>

namespace {
const qint64 FALLBACK_MEMORY_KB = 2605;
const int FALLBACK_SPEED_MHZ = 2;
// /proc and sysfs files are small; this bounds what a broken one can make us read.
const qint64 SYSTEM_FILE_LIMIT = 1 << 20;
} // namespace

RVPlatformLinux::RVPlatformLinux(const QString &theSystemRoot)
    : mySystemRoot(theSystemRoot.endsWith(QLatin1Char('/')) ? theSystemRoot : theSystemRoot + QLatin1Char('/'))
{
}

QByteArray RVPlatformLinux::readSystemFile(const char *theRelativePath) const
{
    // /proc files report size 0, so read until the end rather than by size.
    QFile file(mySystemRoot + QLatin1String(theRelativePath));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.read(SYSTEM_FILE_LIMIT);
}

QByteArray RVPlatformLinux::procValue(const char *theRelativePath, const QByteArray &theKey) const
{
    const QList<QByteArray> lines = readSystemFile(theRelativePath).split('\n');
    for (const QByteArray &line : lines) {
        const int colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed() == theKey)
            return line.mid(colon + 1).trimmed();
    }
    return QByteArray();
}

qint64 RVPlatformLinux::meminfoKb(const QByteArray &theKey, qint64 theFallback) const
{
    // "MemTotal:       24680224 kB"
    const QList<QByteArray> parts = procValue("proc/meminfo", theKey).split(' ');
    bool ok = false;
    const qint64 value = parts.first().toLongLong(&ok);
    return ok && value >= 0 ? value : theFallback;
}

int RVPlatformLinux::numberOfCores() const
{
    const long cores = sysconf(_SC_NPROCESSORS_ONLN);
    return cores > 0 ? int(cores) : 1;
}

void RVPlatformLinux::setupPluginPaths(const QString &theProgramPath)
{
    QDir dir = QFileInfo(theProgramPath).absoluteDir();
    if (!dir.cdUp() || !dir.cd(QStringLiteral("PlugIns")))
        return;
    qCDebug(rvCoreLog).noquote()
        << QStringLiteral("RVPlatformLinux::setupPluginPaths -- switch plugin path to \"%1\"").arg(dir.absolutePath());
    QCoreApplication::addLibraryPath(dir.absolutePath());
}

qint64 RVPlatformLinux::memoryPhysicalKbTotal() const
{
    return meminfoKb("MemTotal", FALLBACK_MEMORY_KB);
}

qint64 RVPlatformLinux::memoryPageFileKbTotal() const
{
    return meminfoKb("SwapTotal", 0);
}

qint64 RVPlatformLinux::memoryPageFileKbAvailable() const
{
    return meminfoKb("SwapFree", 0);
}

qint64 RVPlatformLinux::memoryVirtualKbTotal() const
{
    rlimit limit;
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::numeric_limits<qint64>::max();
    return qint64(limit.rlim_cur >> 10);
}

qint64 RVPlatformLinux::memoryVirtualKbAvailable() const
{
    return memoryVirtualKbTotal();
}

QString RVPlatformLinux::OSVersion() const
{
    const QString name = QSysInfo::prettyProductName();
    return name.isEmpty() ? RVPlatformUnix::OSVersion() : name;
}

QString RVPlatformLinux::OSVersionID() const
{
    const QString unknown = QStringLiteral("unknown");
    const QString type = QSysInfo::productType();
    if (type.isEmpty() || type == unknown)
        return osType();
    const QString version = QSysInfo::productVersion();
    return version.isEmpty() || version == unknown ? type : type + QLatin1Char(' ') + version;
}

QString RVPlatformLinux::processorName() const
{
    // x86 names it "model name", many ARM kernels "Hardware".
    for (const char *key : {"model name", "Hardware"}) {
        const QByteArray name = procValue("proc/cpuinfo", key);
        if (!name.isEmpty())
            return QString::fromUtf8(name);
    }
    return RVPlatformUnix::processorName();
}

int RVPlatformLinux::processorSpeed() const
{
    bool ok = false;
    const qint64 khz = readSystemFile("sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq").trimmed().toLongLong(&ok);
    if (ok && khz >= 1000)
        return int(khz / 1000);
    const double mhz = procValue("proc/cpuinfo", "cpu MHz").toDouble(&ok);
    if (ok && mhz >= 1 && mhz < std::numeric_limits<int>::max())
        return qRound(mhz);
    return FALLBACK_SPEED_MHZ;
}

QString RVPlatformLinux::deviceName() const
{
    const QString model = QString::fromUtf8(readSystemFile("sys/devices/virtual/dmi/id/product_name").trimmed());
    return model.isEmpty() ? QStringLiteral("unknown") : model;
}

QString RVPlatformLinux::findSystemPicturesHome() const
{
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

bool RVPlatformLinux::runProgramUpdate(const QString &thePath, bool) const
{
    qCWarning(rvCoreLog).noquote() << QStringLiteral(
                                          "RVPlatformLinux::runProgramUpdate -- not opening \"%1\": updates come "
                                          "from the package manager")
                                          .arg(thePath);
    return false;
}

QList<RVSpecialFolderItem> RVPlatformLinux::suggestedSpecialFolders() const
{
    return {SFIUserDesktop, SFIUserHome, SFIUserPictures, SFIUserMovies, SFIDropbox};
}

bool RVPlatformLinux::removeSFIUserHomeIfSFIUserPicturesExists() const
{
    return false;
}

bool RVPlatformLinux::canMoveToTrash() const
{
    return true;
}

bool RVPlatformLinux::moveToTrash(const QFileInfo &theFile) const
{
    const QString path = theFile.absoluteFilePath();
    if (!internalMoveToTrash(path))
        return false;
    const QFileInfo now(path);
    return !now.exists() && !now.isSymLink();
}
