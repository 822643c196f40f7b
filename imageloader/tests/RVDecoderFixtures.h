#pragma once

#include "core/config/RVXMLLoader.h"
#include "testsupport/RVTestEnvironment.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageWriter>

#include <sys/resource.h>
#include <webp/encode.h>
#include <zlib.h>

/// Images encoded at test time, and the memory a decode took.
namespace RVDecoderFixtures {

inline QByteArray encoded(const QImage &theImage, const char *theFormat, int theQuality = -1)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, theFormat);
    writer.setQuality(theQuality);
    writer.write(theImage);
    return data;
}

/// Red across, green down: every pixel differs from its neighbours, as in a photo.
inline QImage gradient(int theWidth, int theHeight)
{
    QImage image(theWidth, theHeight, QImage::Format_RGB32);
    for (int y = 0; y < theHeight; ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < theWidth; ++x)
            row[x] = qRgb(x * 255 / theWidth, y * 255 / theHeight, 128);
    }
    return image;
}

/// A BMP of theWidth x theHeight stored top-down: its header gives the height negated.
inline QByteArray topDownBitmap(int theWidth, int theHeight)
{
    QByteArray bmp = encoded(gradient(theWidth, theHeight), "bmp");
    // BITMAPFILEHEADER (14), then the info header's size (4), width (4), height (4).
    for (int i = 0; i < 4; ++i)
        bmp[22 + i] = char(quint32(-theHeight) >> (8 * i));
    return bmp;
}

/// A lossy WebP of theImage, with its alpha channel when theAlpha (WebPEncodeRGBA), else
/// without one (WebPEncodeRGB).
inline QByteArray webp(const QImage &theImage, bool theAlpha, float theQuality = 90)
{
    uint8_t *output = nullptr;
    size_t length = 0;
    if (theAlpha) {
        const QImage rgba = theImage.convertToFormat(QImage::Format_RGBA8888);
        length =
            WebPEncodeRGBA(rgba.constBits(), rgba.width(), rgba.height(), rgba.bytesPerLine(), theQuality, &output);
    } else {
        const QImage rgb = theImage.convertToFormat(QImage::Format_RGB888);
        length = WebPEncodeRGB(rgb.constBits(), rgb.width(), rgb.height(), rgb.bytesPerLine(), theQuality, &output);
    }
    const QByteArray data(reinterpret_cast<const char *>(output), int(length));
    WebPFree(output);
    return data;
}

/// A PNG whose header claims theWidth x theHeight, its checksum kept valid.
inline QByteArray pngClaiming(int theWidth, int theHeight)
{
    QByteArray png = encoded(gradient(16, 16), "png");
    // Signature (8), IHDR length (4), "IHDR" (4), width (4), height (4).
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = char(quint32(theWidth) >> (24 - 8 * i));
        png[20 + i] = char(quint32(theHeight) >> (24 - 8 * i));
    }
    const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef *>(png.constData() + 12), 17));
    for (int i = 0; i < 4; ++i)
        png[29 + i] = char(crc >> (24 - 8 * i));
    return png;
}

/// A 10 x 10 SVG whose one attribute takes it past the XML loader's byte bound.
inline QByteArray svgPastTheByteBound()
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\" a=\"" +
        QByteArray(int(RVXMLLoader::ourMaximumFileSize), 'x') + "\"/>";
}

/// theData as the file theName in the sandbox: its path, or empty when it could not be written.
inline QString writtenToSandbox(const QString &theName, const QByteArray &theData)
{
    const QString path = RVTestEnvironment::sandboxPath() + QLatin1Char('/') + theName;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(theData) == theData.size() ? path : QString();
}

/// The peak resident memory of this process so far, in MiB.
inline long peakResidentMiB()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

} // namespace RVDecoderFixtures
