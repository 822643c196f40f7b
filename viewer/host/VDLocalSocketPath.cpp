/*
 * Turns a plain server name into a socket path inside a folder that belongs to this user alone, or
 * into an empty string when neither candidate passes the check.
 */
#include "viewer/host/VDLocalSocketPath.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A folder, not a link to one, of this user that no one else may enter or change.
bool isPrivateFolder(const QString &thePath)
{
    struct stat info;
    // lstat() does not follow a link. Mode 0700 & 077 is 0 and passes, 0750 leaves 050 and fails.
    return QDir::isAbsolutePath(thePath) && ::lstat(QFile::encodeName(thePath).constData(), &info) == 0 &&
        S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

QString privateFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (isPrivateFolder(runtime))
        return runtime;
    // An existing folder makes mkdir() fail, which is ignored because the check after it decides.
    const QString folder = QDir::tempPath() + QStringLiteral("/marenta-%1").arg(::geteuid());
    ::mkdir(QFile::encodeName(folder).constData(), 0700);
    return isPrivateFolder(folder) ? folder : QString();
}

} // namespace

QString VDLocalSocketPath::of(const QString &theServerName)
{
    if (theServerName.contains(QLatin1Char('/')))
        return theServerName;
    const QString folder = privateFolder();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + theServerName;
}
