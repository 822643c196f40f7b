#include "imageloader/metadata/RVFileStamp.h"

#include <QDateTime>
#include <QFileInfo>

RVFileStamp RVFileStamp::of(const QString &thePath)
{
    // A new QFileInfo asks the file system; a kept one may answer from its cache.
    const QFileInfo info(thePath);
    RVFileStamp stamp;
    stamp.myExists = info.exists();
    if (stamp.myExists) {
        stamp.mySize = info.size();
        stamp.myModified = info.lastModified().toMSecsSinceEpoch();
    }
    return stamp;
}

bool RVFileStamp::operator==(const RVFileStamp &theOther) const
{
    return myExists == theOther.myExists && mySize == theOther.mySize && myModified == theOther.myModified;
}
