#include "foto/retrievers/RVFotoRetrieverDataLocrMap.h"

#include "core/config/RVConfigBasic.h"
#include "core/files/RVFileHandler.h"
#include "foto/log/RVFotoLog.h"
#include "foto/model/RVFoto.h"
#include "foto/model/RVFotoKeyFileInfo.h"
#include "foto/model/RVFotoKeyLocrMap.h"
#include "geolocation/map/RVLocrMapDownloader.h"
#include "imageloader/formats/RVMediaDescriptor.h"
#include "imageloader/loader/RVImageLoader.h"

#include <QDir>

RVFotoRetrieverDataLocrMap::RVFotoRetrieverDataLocrMap(const RVLocrMapConfig &theConfig)
    : myConfig(theConfig)
{
}

RVFotoRetrieverDataLocrMap::~RVFotoRetrieverDataLocrMap() = default;

RVDrawable RVFotoRetrieverDataLocrMap::drawable(const QSize &theSize)
{
    return loadDrawable(RVMediaDescriptor(getFileInfo(), RVVideoFrameDescriptor(), 0), theSize);
}

QByteArray RVFotoRetrieverDataLocrMap::file(const RVMediaFormat &theFormat)
{
    if (!RVImageLoader::instance()->isSupportedFormat(theFormat)) {
        qCWarning(rvFotoLog) << "RVFotoRetrieverDataLocrMap::file() -- the image file format"
                             << theFormat.fileExtensions() << "is not supported";
        return QByteArray();
    }
    if (!(theFormat == RVFotoKeyLocrMap(myConfig).mediaFormat()))
        return convertThisFileToFormat(theFormat);
    const QFileInfo preview = getFileInfo();
    if (!preview.exists()) {
        qCWarning(rvFotoLog) << "RVFotoRetrieverDataLocrMap::file() -- downloaded file" << preview.absoluteFilePath()
                             << "does not exist";
        return QByteArray();
    }
    return RVFileHandler::readBinaryFile(preview);
}

RVFoto RVFotoRetrieverDataLocrMap::foto() const
{
    return RVFoto(RVFotoKeyLocrMap(myConfig));
}

QFileInfo RVFotoRetrieverDataLocrMap::getFileInfo()
{
    // The hint comes from a project file: reduced to a plain name inside the folder.
    const QString name = RVFotoKeyLocrMap(myConfig).mediaFormat().createFilename(
        RVFotoKeyFileInfo::safeBaseName(myConfig.filenameHint()));
    QFileInfo preview(QDir(RVConfigBasic::instance()->temporaryDirectory()).filePath(name));
    if (!preview.exists()) {
        RVLocrMapDownloader().downloadPreview(myConfig, preview);
        preview.refresh();
    }
    return preview;
}
