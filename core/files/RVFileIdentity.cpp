#include "core/files/RVFileIdentity.h"

#include <QFile>

#include <sys/stat.h>

RVFileIdentity::RVFileIdentity(const QString &thePath)
    : myPath(QFile::encodeName(thePath))
{
    update();
}

bool RVFileIdentity::Fingerprint::operator==(const Fingerprint &theOther) const
{
    return size == theOther.size && seconds == theOther.seconds && nanoseconds == theOther.nanoseconds &&
        inode == theOther.inode && regular == theOther.regular;
}

RVFileIdentity::Fingerprint RVFileIdentity::read() const
{
    Fingerprint result;
    struct stat info;
    // No path names no file: every photo starts with such an identity.
    if (myPath.isEmpty() || ::stat(myPath.constData(), &info) != 0)
        return result;
    result.size = info.st_size;
    result.seconds = info.st_mtim.tv_sec;
    result.nanoseconds = info.st_mtim.tv_nsec;
    result.inode = info.st_ino;
    result.regular = S_ISREG(info.st_mode);
    return result;
}

void RVFileIdentity::update()
{
    myFingerprint = read();
}

bool RVFileIdentity::changed()
{
    const Fingerprint now = read();
    if (now == myFingerprint)
        return false;
    myFingerprint = now;
    return true;
}

QFileInfo RVFileIdentity::fileInfo() const
{
    return QFileInfo(path());
}

bool RVFileIdentity::isDir() const
{
    struct stat info;
    return ::stat(myPath.constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool RVFileIdentity::isFile() const
{
    return myFingerprint.regular;
}

QString RVFileIdentity::path() const
{
    return QFile::decodeName(myPath);
}
