/*
 * Lists the media files of folders and saves images, without any state of its own. The listing
 * methods differ in the filters that fileExtensions gathers from the image and video loaders, and
 * share filesIn for the search. For saving, saveQImage chooses by suffix between the PNG and the
 * JPEG method; these hand the image to the media loader, except for 8-bit JPEGs, which are encoded
 * here. Failures come back as false.
 */
#include "imageloader/loader/RVImageFileHandler.h"

#include "core/files/RVFileHandler.h"
#include "core/platform/RVPlatformIndependent.h"
#include "imageloader/loader/RVImageLoader.h"
#include "imageloader/loader/RVMediaLoader.h"
#include "imageloader/log/RVImageLoaderLog.h"
#include "imageloader/metadata/RVMetaData.h"
#include "imageloader/video/RVVideoLoader.h"

#include <QBuffer>
#include <QDebug>
#include <QImageWriter>

namespace {

RVMediaDescriptor descriptorOf(const QFileInfo &theFileInfo)
{
    return RVMediaDescriptor(theFileInfo, RVVideoFrameDescriptor(), 0);
}

QStringList filesIn(const QDir &theDir, const QStringList &theFilters, bool theRecursive, bool theRelative)
{
    // No filter means that no format is wanted, so the result is empty. QDir, by contrast, takes
    // an empty filter list to mean every file.
    if (theFilters.isEmpty())
        return QStringList();
    return RVPlatformIndependent::instance()->getFilesInDirectory(theDir, theFilters, theRecursive, theRelative);
}

} // namespace

RVImageFileHandler::~RVImageFileHandler() = default;

QStringList RVImageFileHandler::fileExtensions(bool theImages, bool theVideos)
{
    // append does not look for formats that both loaders read; fileExtensionFilters drops the
    // repeated filters at the end. With both flags false the list stays empty, and so does the
    // result.
    RVMediaFormatList formats;
    if (theImages)
        formats.append(RVImageLoader::instance()->supportedMediaFormats());
    if (theVideos)
        formats.append(RVVideoLoader::instance()->supportedMediaFormats());
    return formats.fileExtensionFilters();
}

QStringList RVImageFileHandler::getImageFilesInDirectory(const QDir &theDir, bool theRecursive, bool theRelative)
{
    return filesIn(theDir, fileExtensions(true, false), theRecursive, theRelative);
}

QStringList RVImageFileHandler::getSupportedFilesInDirectory(const QDir &theDir, bool theRecursive, bool theRelative)
{
    return filesIn(theDir, fileExtensions(true, true), theRecursive, theRelative);
}

QStringList RVImageFileHandler::getVideoFilesInDirectory(const QDir &theDir, bool theRecursive, bool theRelative)
{
    return filesIn(theDir, fileExtensions(false, true), theRecursive, theRelative);
}

QList<QFileInfo> RVImageFileHandler::getImageFilesInDirectoryAsFileInfoList(const QDir &theDir, bool theRecursive,
                                                                            bool theRelative)
{
    QList<QFileInfo> files;
    for (const QString &path : getImageFilesInDirectory(theDir, theRecursive, theRelative))
        files.append(QFileInfo(path));
    return files;
}

bool RVImageFileHandler::saveQImage(const QImage &theImage, const QFileInfo &theFileInfo, const RVMetaData &theMetaData,
                                    bool theForce8Bit)
{
    if (theImage.isNull())
        return false;
    // This branch comes first, so a PNG file ignores theForce8Bit as well as the metadata.
    // suffix() is the part after the last dot: "a.b.PNG" counts as png.
    if (theFileInfo.suffix().toLower() == QLatin1String("png"))
        return saveQImageAsPNG(theImage, theFileInfo);
    return saveQImageAsJPEG(theImage, theFileInfo, theMetaData, theForce8Bit);
}

bool RVImageFileHandler::saveQImageAsPNG(const QImage &theImage, const QFileInfo &theFileInfo)
{
    if (theImage.isNull())
        return false;
    // Built before saving because the debug line and the warning share it.
    const QString description =
        QStringLiteral("RVImageFileHandler::saveQImageAsPNG size %1x%2 pixels saving as file=%3")
            .arg(theImage.width())
            .arg(theImage.height())
            .arg(theFileInfo.absoluteFilePath());
    qCDebug(rvImageLoaderLog).noquote() << description;
    if (!RVMediaLoader::instance()->save(descriptorOf(theFileInfo), RVDrawable(theImage))) {
        qCWarning(rvImageLoaderLog).noquote() << description + QStringLiteral(" failed");
        return false;
    }
    return true;
}

// Also serves every suffix other than png when called from saveQImage: without theForce8Bit the
// media loader gets the file's descriptor, so a ".tif" name is not turned into a JPEG here. With
// theForce8Bit the content is JPEG whatever the name says.
bool RVImageFileHandler::saveQImageAsJPEG(const QImage &theImage, const QFileInfo &theFileInfo,
                                          const RVMetaData &theMetaData, bool theForce8Bit)
{
    if (theImage.isNull())
        return false;
    const bool saved = theForce8Bit
        ? save8BitJPG(theFileInfo, theImage)
        : RVMediaLoader::instance()->save(descriptorOf(theFileInfo), RVDrawable(theImage), theMetaData);
    if (!saved) {
        qCWarning(rvImageLoaderLog).noquote()
            << QStringLiteral("RVImageFileHandler::saveQImageAsJPEG size %1x%2 pixels saving as file=%3 failed, "
                              "force8bit=%4")
                   .arg(theImage.width())
                   .arg(theImage.height())
                   .arg(theFileInfo.absoluteFilePath())
                   .arg(theForce8Bit ? 1 : 0);
    }
    return saved;
}

bool RVImageFileHandler::save8BitJPG(const QFileInfo &theFileInfo, const QImage &theImage)
{
    // Encoded in memory, then the file is replaced whole: a failed write keeps the old one.
    QByteArray encoded;
    // The buffer is not opened here, since QImageWriter opens a closed device for writing itself.
    QBuffer buffer(&encoded);
    QImageWriter writer(&buffer, "jpg");
    writer.setQuality(75);
    // The conversion reduces the image to at most 256 colours before it is encoded. A null image
    // stays null and the writer refuses it, so a direct call with one returns false and the file
    // is not touched.
    if (!writer.write(theImage.convertToFormat(QImage::Format_Indexed8)) || encoded.isEmpty())
        return false;
    return RVFileHandler::replacePhotoFile(theFileInfo, encoded);
}
