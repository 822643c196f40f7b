/*
 * Tells whether a path has changed on disk by comparing stat() results. read() queries the path,
 * update() stores the outcome, and changed() stores it only when it differs, while isDir() and
 * isFile() answer from the stored result without asking the disk again.
 */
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
        inode == theOther.inode && type == theOther.type;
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
    // Only the file-type bits are kept, so new permissions alone are no change.
    result.type = info.st_mode & S_IFMT;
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
    // Becomes the base of the next comparison, so one change is reported once.
    myFingerprint = now;
    return true;
}

QFileInfo RVFileIdentity::fileInfo() const
{
    return QFileInfo(path());
}

bool RVFileIdentity::isDir() const
{
    return S_ISDIR(myFingerprint.type);
}

bool RVFileIdentity::isFile() const
{
    return S_ISREG(myFingerprint.type);
}

QString RVFileIdentity::path() const
{
    return QFile::decodeName(myPath);
}
