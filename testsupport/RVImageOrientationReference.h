#pragma once

#include <QImage>
#include <QTransform>

/*
 * What Qt's own mirrors and turns make of an image for each EXIF orientation, after the
 * same normalisation to RGB32 or ARGB32 that the rotator applies: the reference of the
 * rotator's tests and benchmark. Orientations outside 2 to 8 return the image unchanged.
 */
namespace RVImageOrientationReference {

inline QImage turned(const QImage &theImage, int theOrientation)
{
    if (theOrientation < 2 || theOrientation > 8)
        return theImage;
    QImage image = theImage;
    if (image.format() != QImage::Format_ARGB32 && image.format() != QImage::Format_RGB32)
        image = image.convertToFormat(QImage::Format_RGB32);
    const QTransform clockwise = QTransform().rotate(90);
    const QTransform counterClockwise = QTransform().rotate(270);
    switch (theOrientation) {
    case 2:
        return image.mirrored(true, false);
    case 3:
        return image.mirrored(true, true);
    case 4:
        return image.mirrored(false, true);
    case 5:
        return image.mirrored(true, false).transformed(counterClockwise);
    case 6:
        return image.transformed(clockwise);
    case 7:
        return image.mirrored(true, false).transformed(clockwise);
    default:
        return image.transformed(counterClockwise);
    }
}

} // namespace RVImageOrientationReference
