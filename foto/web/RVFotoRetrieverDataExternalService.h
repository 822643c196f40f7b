#pragma once

#include "foto/retrievers/RVFotoRetrieverData.h"
#include "foto/sources/RVExternalId.h"
#include "rvfoto_export.h"

#include <QFileInfo>
#include <QMap>
#include <QPair>

class RVExternalRemoteDatabase;

/*
 * The pixels and the file of a photo of a remote service, downloaded at the size asked for.
 * Each size is downloaded at most once by one source while its file exists.
 */
class RVFOTO_EXPORT RVFotoRetrieverDataExternalService : public RVFotoRetrieverData
{
public:
    /// theDatabase is not owned; it lives as long as the process.
    RVFotoRetrieverDataExternalService(const RVExternalId &theId, RVExternalRemoteDatabase *theDatabase);
    ~RVFotoRetrieverDataExternalService() override;

    RVDrawable drawable(const QSize &theSize) override;
    /// Video formats are refused; the photo's own format is the full-size download.
    QByteArray file(const RVMediaFormat &theFormat) override;
    RVFoto foto() const override;

    RVExternalId externalFoto() const;
    RVExternalRemoteDatabase *database() const;
    /// The database's download at theSize; an empty file info on failure.
    QFileInfo download(const QSize &theSize);
    /// The file downloaded for theSize, downloaded now when there is none on disk.
    QFileInfo getFileInfo(const QSize &theSize);

private:
    RVExternalId myId;
    RVExternalRemoteDatabase *myDatabase;
    QMap<QPair<int, int>, QFileInfo> myFiles;
};
