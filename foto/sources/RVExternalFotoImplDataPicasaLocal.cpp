#include "foto/sources/RVExternalFotoImplDataPicasaLocal.h"

#include "imageloader/formats/RVMediaDescriptor.h"
#include "imageloader/loader/RVMediaLoader.h"

RVExternalFotoImplDataPicasaLocal::RVExternalFotoImplDataPicasaLocal(const RVExternalId &theId, const QString &theName,
                                                                     const QDateTime &thePictureTaken,
                                                                     const QFileInfo &theFullFile,
                                                                     const QFileInfo &theThumbFile,
                                                                     const RVExternalFaceList &theFaces)
    : RVExternalFotoImplData(theId, theName, QSize(-1, -1), RVGeoPosition(), thePictureTaken, theFaces)
    , myFullFile(theFullFile)
    , myThumbFile(theThumbFile)
{
}

RVExternalFotoImplDataPicasaLocal::~RVExternalFotoImplDataPicasaLocal() = default;

RVExternalFotoImplData *RVExternalFotoImplDataPicasaLocal::clone() const
{
    return new RVExternalFotoImplDataPicasaLocal(*this);
}

RVFacePositions RVExternalFotoImplDataPicasaLocal::createFacePositions(bool theRotate) const
{
    const RVFacePositions positions = facePositions();
    if (!theRotate)
        return positions;
    const RVMediaDescriptor descriptor(myFullFile, RVVideoFrameDescriptor(), 0);
    return positions.rotated(RVMediaLoader::instance()->imageOrientation(descriptor));
}

QUrl RVExternalFotoImplDataPicasaLocal::dataUrl(const QSize &theSize) const
{
    QUrl url;
    url.setScheme(QStringLiteral("file"));
    url.setPath(fileInfo(theSize).absoluteFilePath(), QUrl::DecodedMode);
    return url;
}

RVMediaFormat RVExternalFotoImplDataPicasaLocal::fileFormat() const
{
    return RVMediaFormat(myFullFile.suffix());
}

bool RVExternalFotoImplDataPicasaLocal::isValid() const
{
    return RVExternalFotoImplData::isValid() && myFullFile.exists();
}

QFileInfo RVExternalFotoImplDataPicasaLocal::fileInfo(const QSize &theSize) const
{
    if (theSize.width() < 0 || theSize.height() < 0 || theSize.width() > ourThumbnailSide ||
        theSize.height() > ourThumbnailSide)
        return myFullFile;
    return myThumbFile;
}
