/*
 * Holds one upload's file, address and id, and asks the disk for the file's state at each query,
 * so a file that changes or vanishes is noticed.
 */
#include "networkingvotx/client/RVUploadJob.h"

RVUploadJob::RVUploadJob(const QString &theFile, const QString &theUrl, const QString &theUploadId)
    : myUrl(theUrl, QUrl::TolerantMode)
    , myFile(theFile)
    , myUploadId(theUploadId)
{
    myFile.setCaching(false);
}

qint64 RVUploadJob::fileSize() const
{
    QFileInfo fresh(myFile);
    fresh.refresh();
    return fresh.exists() ? fresh.size() : 0;
}

bool RVUploadJob::isValid() const
{
    return myUrl.isValid() && myFile.exists() && !myUploadId.isEmpty();
}

bool RVUploadJob::operator==(const RVUploadJob &theOther) const
{
    // The listed size takes no part in equality.
    return myUrl == theOther.myUrl && myFile == theOther.myFile && myUploadId == theOther.myUploadId;
}
