#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QImageWriter>
#include <QList>
#include <QPainter>

/*
 * Stereo files built at test time. A JPS is one JPEG whose halves are the two views. An
 * MPO is the JPEG streams of its pictures one after the other; each gets a minimal EXIF
 * APP1 segment right after its start-of-image marker, as cameras write them (Qt's writer
 * puts a JFIF APP0 there, and stereo readers find the pictures by SOI followed by APP1).
 */
namespace RVStereoFixtures {

/// An APP1 segment holding an EXIF block with an empty first IFD.
inline QByteArray exifApp1()
{
    static const char segment[] = "\xFF\xE1\x00\x16"
                                  "Exif\0\0"
                                  "II\x2A\x00\x08\x00\x00\x00"
                                  "\x00\x00"
                                  "\x00\x00\x00\x00";
    return QByteArray(segment, int(sizeof(segment)) - 1);
}

inline QByteArray jpeg(const QImage &theImage, int theQuality = 95)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    writer.setQuality(theQuality);
    writer.write(theImage);
    return data;
}

/// theJpeg with the EXIF APP1 segment inserted after its start-of-image marker.
inline QByteArray withExifApp1(const QByteArray &theJpeg)
{
    return theJpeg.left(2) + exifApp1() + theJpeg.mid(2);
}

inline QImage filled(const QSize &theSize, const QColor &theColor)
{
    QImage image(theSize, QImage::Format_RGB32);
    image.fill(theColor);
    return image;
}

/// One picture of theLeft beside theRight (both of one height).
inline QImage sideBySide(const QImage &theLeft, const QImage &theRight)
{
    QImage image(theLeft.width() + theRight.width(), theLeft.height(), QImage::Format_RGB32);
    QPainter painter(&image);
    painter.drawImage(0, 0, theLeft);
    painter.drawImage(theLeft.width(), 0, theRight);
    painter.end();
    return image;
}

inline QByteArray jps(const QImage &theLeft, const QImage &theRight, int theQuality = 95)
{
    return jpeg(sideBySide(theLeft, theRight), theQuality);
}

inline QByteArray mpo(const QList<QImage> &thePictures, int theQuality = 95)
{
    QByteArray data;
    for (const QImage &picture : thePictures)
        data += withExifApp1(jpeg(picture, theQuality));
    return data;
}

/// theJpeg with the width and height of its frame header (baseline SOF0 or progressive SOF2)
/// replaced.
inline QByteArray withFrameSize(QByteArray theJpeg, int theWidth, int theHeight)
{
    int frame = theJpeg.indexOf(QByteArray("\xFF\xC0", 2));
    if (frame < 0)
        frame = theJpeg.indexOf(QByteArray("\xFF\xC2", 2));
    if (frame < 0)
        return QByteArray();
    // FF Cn, length (2), precision (1), height (2), width (2).
    theJpeg[frame + 5] = char(theHeight >> 8);
    theJpeg[frame + 6] = char(theHeight);
    theJpeg[frame + 7] = char(theWidth >> 8);
    theJpeg[frame + 8] = char(theWidth);
    return theJpeg;
}

} // namespace RVStereoFixtures
