#pragma once

#include "foto/model/RVFoto.h"
#include "foto/model/RVFotoKeyFileInfo.h"
#include "imageloader/metadata/RVExiv2Wrapper.h"
#include "testsupport/RVTestEnvironment.h"

#include <QColor>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImage>

/// Photos for the assistant's tests: copies and tiny written JPEGs with capture times.
namespace RVAssistantFixtures {

inline RVFoto fotoAt(const QString &thePath)
{
    return RVFoto(RVFotoKeyFileInfo(thePath, RVVideoFrameDescriptor()));
}

/// The reference capture time the offsets of the tests count from (local time).
inline QDateTime baseTime()
{
    return QDateTime(QDate(2021, 6, 1), QTime(12, 0));
}

/// A tiny JPEG of theSize written at theRelativePath of the tree, taken at theTaken.
inline RVFoto writeTakenPhoto(const RVTestTree &theTree, const QString &theRelativePath, const QDateTime &theTaken,
                              const QSize &theSize = QSize(8, 6))
{
    QImage image(theSize, QImage::Format_RGB32);
    image.fill(QColor(90, 140, 60));
    const QString path = theTree.path(theRelativePath);
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!image.save(path, "JPG"))
        return RVFoto();
    RVExiv2Wrapper wrapper {QFileInfo(path)};
    wrapper.setExifDateTime("Exif.Photo.DateTimeOriginal", theTaken);
    if (!wrapper.writeIntoExiv2(QFileInfo(path)))
        return RVFoto();
    return fotoAt(path);
}

/// Photos "p<i>.jpg" taken theOffsets seconds after baseTime(), in that order.
inline RVFotoList writeTakenPhotos(const RVTestTree &theTree, const QList<int> &theOffsets)
{
    RVFotoList fotos;
    for (int i = 0; i < theOffsets.count(); ++i)
        fotos.append(writeTakenPhoto(theTree, QStringLiteral("p%1.jpg").arg(i), baseTime().addSecs(theOffsets.at(i))));
    return fotos;
}

} // namespace RVAssistantFixtures
