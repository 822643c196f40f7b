#include "core/platform/RVPlatformUnix.h"

#include "core/log/RVCoreLog.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMimeDatabase>
#include <QProcess>
#include <QtDebug>

#include <cerrno>
#include <ctime>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {
QStringList nonEmpty(const QStringList &theArguments)
{
    QStringList kept;
    for (const QString &argument : theArguments) {
        if (!argument.isEmpty())
            kept.append(argument);
    }
    return kept;
}

// Files that a desktop opens by running or installing them, whatever their permission
// bits say. Scripts of every language inherit application/x-executable.
bool isProgram(const QFileInfo &theFile)
{
    if (theFile.isDir())
        return false;
    if (theFile.isExecutable())
        return true;
    static const char *const programTypes[] = {
        "application/x-executable",
        "application/x-sharedlib",
        "application/x-desktop",
        "application/x-shellscript",
        "application/x-java-archive",
        "application/x-java-jnlp-file",
        "application/x-ms-dos-executable",
        "application/x-msi",
        "application/vnd.ms-cab-compressed",
        "text/vbscript",
        "application/vnd.debian.binary-package",
        "application/x-rpm",
        "application/vnd.flatpak",
        "application/vnd.flatpak.ref",
        "application/vnd.flatpak.repo",
        "application/vnd.snap",
        "application/vnd.appimage",
        "application/x-iso9660-appimage",
        "application/x-xpinstall",
        "application/vnd.android.package-archive",
        "application/x-apple-diskimage",
        "application/x-xar",
    };
    // Both what the name says and what the content is: an installer renamed to .pdf is
    // still one, and a program's type may be known by its ending only.
    const QMimeDatabase database;
    for (const QMimeDatabase::MatchMode mode : {QMimeDatabase::MatchExtension, QMimeDatabase::MatchContent}) {
        const QMimeType type = database.mimeTypeForFile(theFile, mode);
        for (const char *name : programTypes) {
            if (type.inherits(QLatin1String(name)))
                return true;
        }
    }
    return false;
}

// The URL to open for a link, or an invalid one when the link is refused.
QUrl openableUrl(const QString &theLink)
{
    const QUrl url = QUrl(theLink, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto"))
        return url;
    QString path;
    if (scheme == QLatin1String("file"))
        path = url.toLocalFile();
    else if (QDir::isAbsolutePath(theLink))
        path = theLink;
    const QFileInfo file(path);
    if (path.isEmpty() || !file.exists() || isProgram(file))
        return QUrl();
    return QUrl::fromLocalFile(file.absoluteFilePath());
}
} // namespace

RVPlatformUnix::RVPlatformUnix() = default;

void RVPlatformUnix::msleep(unsigned int theMilliseconds) const
{
    timespec remaining;
    remaining.tv_sec = theMilliseconds / 1000;
    remaining.tv_nsec = long(theMilliseconds % 1000) * 1000000L;
    timespec request = remaining;
    while (nanosleep(&request, &remaining) != 0 && errno == EINTR)
        request = remaining;
}

bool RVPlatformUnix::establishModemConnection()
{
    return false;
}

bool RVPlatformUnix::hasReadWriteAccess(const QDir &theDir, bool theShowMessage)
{
    const QFileInfo info(theDir.absolutePath());
    if (info.permission(QFileDevice::WriteUser) && info.permission(QFileDevice::ReadUser))
        return true;
    if (theShowMessage)
        showNoReadWriteAccessMessage(theDir);
    return false;
}

qint64 RVPlatformUnix::diskSpaceAvailable(const QDir &theDir) const
{
    // Walk up by text: a folder still to be made counts with its nearest existing ancestor.
    QString path = QDir::cleanPath(theDir.absolutePath());
    while (!QFileInfo::exists(path)) {
        const QString parent = QFileInfo(path).path();
        if (parent == path)
            return -1;
        path = parent;
    }
    struct statvfs info;
    if (statvfs(QFile::encodeName(QDir::toNativeSeparators(path)).constData(), &info) != 0)
        return -1;
    const qint64 unit = info.f_frsize ? qint64(info.f_frsize) : qint64(info.f_bsize);
    return unit * qint64(info.f_bavail);
}

int RVPlatformUnix::processID() const
{
    return int(getpid());
}

QDir RVPlatformUnix::programData() const
{
    QDir dir(QDir::homePath());
    const QString name = QStringLiteral(".pqd");
    if (!dir.exists(name))
        dir.mkdir(name);
    dir.cd(name);
    return dir;
}

void RVPlatformUnix::startBrowser(const QString &url)
{
    const QUrl target = openableUrl(url);
    if (!target.isValid()) {
        qCWarning(rvCoreLog).noquote()
            << QStringLiteral("RVPlatformUnix::startBrowser() -- refused to open \"%1\"").arg(url);
        Q_EMIT linkCouldNotBeOpened(url);
        return;
    }
    qCDebug(rvCoreLog).noquote() << QStringLiteral("RVPlatformUnix::startBrowser() -- \"%1\"").arg(target.toString());
    if (!QDesktopServices::openUrl(target))
        Q_EMIT linkCouldNotBeOpened(url);
}

bool RVPlatformUnix::runProcess(QProcess *theProcess, const QString &theProgram, const QStringList &theArguments)
{
    if (!theProcess)
        return false;
    theProcess->start(theProgram, nonEmpty(theArguments), QIODevice::ReadWrite);
    // A program that could not start never finishes: leave as soon as nothing runs.
    while (!theProcess->waitForFinished(40) && theProcess->state() != QProcess::NotRunning)
        QCoreApplication::processEvents();
    return theProcess->error() != QProcess::FailedToStart && theProcess->exitStatus() == QProcess::NormalExit &&
        theProcess->exitCode() == 0;
}

bool RVPlatformUnix::runProcessDetached(const QString &theProgram, const QStringList &theArguments)
{
    return QProcess::startDetached(theProgram, nonEmpty(theArguments), QDir::currentPath());
}
