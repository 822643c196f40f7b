/*
 * Serves the pixels and the bytes of one online photo from files that the database downloads. Both
 * requests go through getFileInfo, which remembers the downloaded file for each size; pixels are
 * decoded from the file of the wanted size, bytes are read from the full-size one. Without a
 * database the downloads give an empty file info.
 */
#include "foto/web/RVFotoRetrieverDataExternalService.h"

#include "core/files/RVFileHandler.h"
#include "foto/log/RVFotoLog.h"
#include "foto/model/RVFoto.h"
#include "foto/web/RVExternalRemoteDatabase.h"
#include "imageloader/formats/RVMediaDescriptor.h"
#include "imageloader/loader/RVImageLoader.h"

RVFotoRetrieverDataExternalService::RVFotoRetrieverDataExternalService(const RVExternalId &theId,
                                                                       RVExternalRemoteDatabase *theDatabase)
    : myId(theId)
    , myDatabase(theDatabase)
{
}

RVFotoRetrieverDataExternalService::~RVFotoRetrieverDataExternalService() = default;

RVDrawable RVFotoRetrieverDataExternalService::drawable(const QSize &theSize)
{
    const QFileInfo downloaded = getFileInfo(theSize);
    if (downloaded.filePath().isEmpty())
        return RVDrawable();
    return loadDrawable(RVMediaDescriptor(downloaded, RVVideoFrameDescriptor(), 0), theSize);
}

QByteArray RVFotoRetrieverDataExternalService::file(const RVMediaFormat &theFormat)
{
    if (!RVImageLoader::instance()->isSupportedFormat(theFormat)) {
        qCWarning(rvFotoLog) << "RVFotoRetrieverDataExternalService::file theImageFileFormat is not supported";
        return QByteArray();
    }
    // Only the photo's own format can be passed on byte for byte; another format, or a missing
    // database, goes to the conversion of the base class.
    if (!myDatabase || !(theFormat == myDatabase->findExternalFoto(myId).fileFormat()))
        return convertThisFileToFormat(theFormat);
    // -1 x -1 asks for the full size and is a key of its own in the store.
    const QFileInfo downloaded = getFileInfo(QSize(-1, -1));
    if (downloaded.filePath().isEmpty() || !downloaded.exists()) {
        qCWarning(rvFotoLog) << "RVFotoRetrieverDataExternalService::file downloaded file does not exist";
        return QByteArray();
    }
    return RVFileHandler::readBinaryFile(downloaded);
}

RVFoto RVFotoRetrieverDataExternalService::foto() const
{
    return myDatabase ? myDatabase->findFoto(myId) : RVFoto();
}

RVExternalId RVFotoRetrieverDataExternalService::externalFoto() const
{
    return myId;
}

RVExternalRemoteDatabase *RVFotoRetrieverDataExternalService::database() const
{
    return myDatabase;
}

QFileInfo RVFotoRetrieverDataExternalService::download(const QSize &theSize)
{
    return myDatabase ? myDatabase->download(myId, theSize) : QFileInfo();
}

QFileInfo RVFotoRetrieverDataExternalService::getFileInfo(const QSize &theSize)
{
    // QSize has no ordering for a map key, so the sides form a pair: 160 x 120 and 120 x 160 are
    // separate entries.
    const QPair<int, int> key(theSize.width(), theSize.height());
    const auto found = myFiles.constFind(key);
    // The static exists looks at the disk now, where a stored QFileInfo may answer from its own
    // cache. A file deleted meanwhile is downloaded again.
    if (found != myFiles.constEnd() && !found->filePath().isEmpty() && QFileInfo::exists(found->filePath()))
        return *found;
    const QFileInfo downloaded = download(theSize);
    // A failure is stored too, but its empty path fails the test above, so the next call tries
    // again.
    myFiles.insert(key, downloaded);
    return downloaded;
}
