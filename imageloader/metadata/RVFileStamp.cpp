#include "imageloader/metadata/RVFileStamp.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_LINUX
#include <sys/stat.h>
#endif

RVFileStamp RVFileStamp::of(const QString &thePath)
{
    RVFileStamp stamp;
#ifdef Q_OS_LINUX
    // The file system's own figures: QFileInfo hands the time out in the local zone, whose
    // conversion cost most of a cache lookup, and a decode looks its file up several times.
    struct stat status;
    stamp.myExists = !thePath.isEmpty() && ::stat(QFile::encodeName(thePath).constData(), &status) == 0;
    if (stamp.myExists) {
        stamp.mySize = qint64(status.st_size);
        stamp.myModified = qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000;
    }
#else
    // A new QFileInfo asks the file system; a kept one may answer from its cache.
    const QFileInfo info(thePath);
    stamp.myExists = info.exists();
    if (stamp.myExists) {
        stamp.mySize = info.size();
        stamp.myModified = info.lastModified().toMSecsSinceEpoch();
    }
#endif
    return stamp;
}

bool RVFileStamp::operator==(const RVFileStamp &theOther) const
{
    return myExists == theOther.myExists && mySize == theOther.mySize && myModified == theOther.myModified;
}
