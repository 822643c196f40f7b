/*
 * Serves a photo from two local files: the requested size decides between thumbnail and full-size
 * file, and the choice goes out as a file URL. Format, orientation and the existence test rest on
 * the full-size file. The pixel size is not known here, so the base gets -1 x -1.
 */
#include "foto/sources/RVExternalFotoImplDataIPhoto.h"

#include "imageloader/formats/RVMediaDescriptor.h"
#include "imageloader/loader/RVMediaLoader.h"

RVExternalFotoImplDataIPhoto::RVExternalFotoImplDataIPhoto(const RVExternalId &theId, const QString &theName,
                                                           const QDateTime &thePictureTaken,
                                                           const QFileInfo &theFullFile, const QFileInfo &theThumbFile,
                                                           const RVExternalFaceList &theFaces)
    : RVExternalFotoImplData(theId, theName, QSize(-1, -1), RVGeoPosition(), thePictureTaken, theFaces)
    , myFullFile(theFullFile)
    , myThumbFile(theThumbFile)
{
}

RVExternalFotoImplDataIPhoto::~RVExternalFotoImplDataIPhoto() = default;

RVExternalFotoImplData *RVExternalFotoImplDataIPhoto::clone() const
{
    return new RVExternalFotoImplDataIPhoto(*this);
}

RVFacePositions RVExternalFotoImplDataIPhoto::createFacePositions(bool theRotate) const
{
    const RVFacePositions positions = facePositions();
    if (!theRotate)
        return positions;
    // The media loader is asked for the orientation only when rotation is wanted; otherwise the
    // positions go back as the source gave them.
    const RVMediaDescriptor descriptor(myFullFile, RVVideoFrameDescriptor(), 0);
    return positions.rotated(RVMediaLoader::instance()->imageOrientation(descriptor));
}

QUrl RVExternalFotoImplDataIPhoto::dataUrl(const QSize &theSize) const
{
    QUrl url;
    url.setScheme(QStringLiteral("file"));
    // DecodedMode takes the path literally: a percent sign in a file name such as "50%20.jpg"
    // stays part of the name and is not read as an escape.
    url.setPath(fileInfo(theSize).absoluteFilePath(), QUrl::DecodedMode);
    return url;
}

RVMediaFormat RVExternalFotoImplDataIPhoto::fileFormat() const
{
    // Goes by the text after the last dot of the file name, without opening the file: "a.b.jpg"
    // gives "jpg".
    return RVMediaFormat(myFullFile.suffix());
}

// The base method is not virtual, so this stricter test runs only in calls made through this class
// or one derived from it.
bool RVExternalFotoImplDataIPhoto::isValid() const
{
    // Asked again each time: QFileInfo keeps what it saw first, and the file may go.
    return RVExternalFotoImplData::isValid() && QFileInfo::exists(myFullFile.absoluteFilePath());
}

QFileInfo RVExternalFotoImplDataIPhoto::fileInfo(const QSize &theSize) const
{
    // One side above the limit is enough: 360 x 360 gets the thumbnail, 361 x 100 the full-size
    // file, and so does a negative side.
    if (theSize.width() < 0 || theSize.height() < 0 || theSize.width() > ourThumbnailSide ||
        theSize.height() > ourThumbnailSide)
        return myFullFile;
    return myThumbFile;
}
