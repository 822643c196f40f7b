#include "RVPlatformStandIn_p.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace RVPlatformStandIn {

QDir programData()
{
    // Holds the action log, the per-edition files and the user's writable resources.
    const QString path = QDir::homePath() + QStringLiteral("/.pqd");
    if (!QFileInfo::exists(path) && QDir().mkpath(path))
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return QDir(path);
}

bool hasReadWriteAccess(const QDir &theDirectory)
{
    const QFileInfo info(theDirectory.absolutePath());
    return info.isDir() && info.isReadable() && info.isWritable();
}

QList<QDir> subDirs(const QDir &theDirectory)
{
    QList<QDir> found;
    QDirIterator it(theDirectory.absolutePath(), QDir::Dirs | QDir::NoDotAndDotDot | QDir::Readable);
    while (it.hasNext())
        found.append(QDir(it.next()));
    return found;
}

QString desktopPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

QString findSystemPicturesHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

} // namespace RVPlatformStandIn
