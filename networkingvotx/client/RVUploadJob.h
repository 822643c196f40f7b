#pragma once

#include "rvnetworkingvotx_export.h"

#include <QFileInfo>
#include <QString>
#include <QUrl>

/*
 * One file the server wants: where to post it, the local file (its size and existence
 * read afresh each time) and the server's id for it. Sizes are 64-bit: order folders hold
 * videos beyond 2 GiB. A list that reads the server's answers also notes the size the file
 * had when it was first listed for the order, which the upload holds it to. A copyable
 * value.
 */
class RVNETWORKINGVOTX_EXPORT RVUploadJob
{
public:
    RVUploadJob(const QString &theFile, const QString &theUrl, const QString &theUploadId);

    QString uploadId() const { return myUploadId; }
    QFileInfo file() const { return myFile; }
    QUrl url() const { return myUrl; }
    qint64 fileSize() const;
    bool isValid() const;
    /// The size when the upload list first named the file; -1 when no list noted one.
    qint64 listedSize() const { return myListedSize; }
    void setListedSize(qint64 theSize) { myListedSize = theSize; }
    bool operator==(const RVUploadJob &theOther) const;

private:
    QUrl myUrl;
    QFileInfo myFile;
    QString myUploadId;
    qint64 myListedSize = -1;
};
