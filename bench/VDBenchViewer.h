#pragma once

#include "RVBenchPictures.h"
#include "VDPhotoToolConfig.h"
#include "VDPixelMap.h"

#include <QImage>
#include <QPainter>
#include <QString>

/// What the viewer's start-up gives the pixel caches on a 1920-pixel screen: the standard
/// sizes, the access clock and the settings.
inline void startViewerCaches()
{
    VDPixelMap::globalStandardSizes = {QSize(0, 0),     QSize(1864, 1398), QSize(925, 694), QSize(612, 459),
                                       QSize(455, 342), QSize(361, 272),   QSize(299, 225), QSize(254, 191),
                                       QSize(220, 166), QSize(173, 131),   QSize(142, 107), QSize(111, 84)};
    VDPixelMap::startTime.start();
    VDPhotoToolConfig::instance();
}

/// theSource enlarged to 12 MP, with the grain of the bench pictures over it (mirrored by
/// theVariant) so that it compresses like a photo of that size, saved as a JPEG at thePath.
inline void saveTwelveMegapixelJpeg(const QString &theSource, const QString &thePath, int theVariant = 0)
{
    QImage image = QImage(theSource)
                       .convertToFormat(QImage::Format_RGB32)
                       .scaled(4000, 3000, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&image);
    painter.setOpacity(0.25);
    painter.drawImage(0, 0, benchPicture(4000, 3000).mirrored(theVariant % 2 == 1, theVariant % 3 == 1));
    painter.end();
    image.save(thePath, "jpg", 90);
}
