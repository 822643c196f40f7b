#pragma once

#include "imageloader/loader/RVImageLoader.h"
#include "imageloader/metadata/RVExiv2Toolkit.h"
#include "testsupport/RVTestEnvironment.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include <atomic>
#include <exiv2/exiv2.hpp>

/// Photos made at test time for the loader tests, and a seam that counts full decodes.
namespace RVLoaderFixtures {

inline RVMediaDescriptor descriptorOf(const QString &thePath, int theVariant = 0)
{
    return RVMediaDescriptor(QFileInfo(thePath), RVVideoFrameDescriptor(), theVariant);
}

inline QByteArray encoded(const QImage &theImage, const char *theFormat)
{
    QByteArray data;
    QBuffer buffer(&data);
    QImageWriter writer(&buffer, theFormat);
    writer.setQuality(80);
    writer.write(theImage);
    return data;
}

inline QImage filled(const QSize &theSize, QRgb theColour)
{
    QImage image(theSize, QImage::Format_RGB32);
    image.fill(theColour);
    return image;
}

/// Writes theData to theRoot/theName with the orientation tag and, when given, an EXIF
/// thumbnail; returns the path.
inline QString photo(const RVTestTree &theTree, const QString &theName, const QByteArray &theData, int theOrientation,
                     const QImage &theThumbnail = QImage())
{
    const QString path = theTree.write(theName, theData);
    const auto lock = RVExiv2Toolkit::lockXmp();
    Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(path.toStdString());
    image->readMetadata();
    Exiv2::ExifData exif = image->exifData();
    exif["Exif.Image.Orientation"] = uint16_t(theOrientation);
    if (!theThumbnail.isNull()) {
        const QByteArray jpeg = encoded(theThumbnail, "jpg");
        Exiv2::ExifThumb(exif).setJpegThumbnail(reinterpret_cast<const Exiv2::byte *>(jpeg.constData()),
                                                long(jpeg.size()));
    }
    image->setExifData(exif);
    image->writeMetadata();
    return path;
}

/// Counts the loader's full decodes while it lives; theFailing names a variant whose first
/// decode fails.
class DecodeCounter
{
public:
    explicit DecodeCounter(int theFailing = -1)
    {
        ourCount = 0;
        ourFailing = theFailing;
        ourVariants.clear();
        RVImageLoader::ourDecodeSeam = &count;
    }
    ~DecodeCounter() { RVImageLoader::ourDecodeSeam = nullptr; }
    int decodes() const { return ourCount; }
    QList<int> variants() const { return ourVariants; }

private:
    static bool count(const QByteArray &, int theVariant)
    {
        ++ourCount;
        ourVariants.append(theVariant);
        if (theVariant != ourFailing)
            return true;
        ourFailing = -1;
        return false;
    }

    static inline std::atomic<int> ourCount {0};
    static inline int ourFailing = -1;
    static inline QList<int> ourVariants;
};

} // namespace RVLoaderFixtures
