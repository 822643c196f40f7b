#pragma once

#include "bench/RVBenchPictures.h"
#include "viewer/config/VDPhotoToolConfig.h"
#include "viewer/photos/VDPixelMap.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <unistd.h>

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

/// theSource enlarged to theSize, with the grain of the bench pictures over it (mirrored by
/// theVariant) so that it compresses like a photo of that size, saved as a JPEG at thePath.
inline void savePhotoLikeJpeg(const QString &theSource, const QString &thePath, const QSize &theSize,
                              int theVariant = 0)
{
    QImage image = QImage(theSource)
                       .convertToFormat(QImage::Format_RGB32)
                       .scaled(theSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&image);
    painter.setOpacity(0.25);
    painter.drawImage(
        0, 0, benchPicture(theSize.width(), theSize.height()).mirrored(theVariant % 2 == 1, theVariant % 3 == 1));
    painter.end();
    image.save(thePath, "jpg", 90);
}

inline void saveTwelveMegapixelJpeg(const QString &theSource, const QString &thePath, int theVariant = 0)
{
    savePhotoLikeJpeg(theSource, thePath, QSize(4000, 3000), theVariant);
}

/// The field theField (such as "VmRSS:") of this process's status, in kilobytes; -1 when unknown.
inline qint64 statusKilobytes(const QByteArray &theField)
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(theField))
            return line.mid(theField.size()).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

/// The peak resident set of this process (VmHWM), in kilobytes; -1 when unknown.
inline qint64 peakKilobytes()
{
    return statusKilobytes("VmHWM:");
}

/// The resident set of this process now (VmRSS), in kilobytes; -1 when unknown.
inline qint64 residentKilobytes()
{
    return statusKilobytes("VmRSS:");
}

/// theNames names "photo0000.jpg", ... in theFolder: hard links to theSources in turn.
inline void linkPhotos(const QString &theFolder, const QStringList &theSources, int theNames)
{
    for (int i = 0; i < theNames; ++i) {
        const QByteArray source = QFile::encodeName(theSources.at(i % theSources.size()));
        const QByteArray name =
            QFile::encodeName(theFolder + QStringLiteral("/photo%1.jpg").arg(i, 4, 10, QLatin1Char('0')));
        ::link(source.constData(), name.constData());
    }
}

/// theNames JPEG names "photo0000.jpg", ... in theFolder: hard links to theDistinct 12 MP
/// JPEGs made from the JPEGs of theSources, so that the folder costs the disk little.
inline void makeHardLinkedFolder(const QString &theFolder, const QString &theSources, int theDistinct, int theNames)
{
    const QStringList sources = QDir(theSources).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
    QStringList made;
    for (int i = 0; i < theDistinct; ++i) {
        made.append(theFolder + QStringLiteral("/source%1.jpg").arg(i));
        saveTwelveMegapixelJpeg(theSources + QLatin1Char('/') + sources.at(i % sources.size()), made.last(), i);
    }
    linkPhotos(theFolder, made, theNames);
    for (const QString &source : made)
        QFile::remove(source);
}

/// What theProgram printed, run as a child with theArguments.
inline QByteArray childOutput(const QString &theProgram, const QStringList &theArguments)
{
    QProcess child;
    child.start(theProgram, theArguments);
    child.waitForFinished(-1);
    return child.readAllStandardOutput().trimmed();
}
