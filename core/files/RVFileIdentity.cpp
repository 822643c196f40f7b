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
        inode == theOther.inode;
}

RVFileIdentity::Fingerprint RVFileIdentity::read() const
{
    Fingerprint result;
    struct stat info;
    if (::stat(myPath.constData(), &info) != 0)
        return result;
    result.size = info.st_size;
    result.seconds = info.st_mtim.tv_sec;
    result.nanoseconds = info.st_mtim.tv_nsec;
    result.inode = info.st_ino;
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

QString RVFileIdentity::path() const
{
    return QFile::decodeName(myPath);
}
