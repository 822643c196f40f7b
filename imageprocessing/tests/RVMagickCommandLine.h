/*
 * Runs ImageMagick's convert as a separate process on a picture and measures how far two pictures
 * lie apart. convert() writes the pixels raw into the test tree, names their size and depth on the
 * command line, since raw data carries neither, and rebuilds the result from the size the process
 * prints and the bytes it wrote. meanDifference() then gives one number that a test can hold
 * against a bound.
 */
#pragma once

#include "testsupport/RVTestEnvironment.h"

#include <QImage>
#include <QProcess>
#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <wand/MagickWand.h>

// ImageMagick's own command line (convert-im6.q16, the build the bridge links), for
// comparisons with what the bridge and the effects on it give.

struct CliResult
{
    QImage image;
    // Can stay empty after a failure too, for instance on a timeout without any message; a null
    // image is the sure sign.
    QString error;
};

inline QString rawArgument(const QString &thePath)
{
    return QStringLiteral("bgra:") + thePath;
}

// The image after `convert <image> theOptions`, read back as ARGB32.
inline CliResult convert(const QImage &theImage, const QStringList &theOptions, const RVTestTree &theTree)
{
    // Four bytes per pixel leave no padding between rows, so the whole buffer goes out in one
    // piece: 40 x 30 pixels are 4800 bytes.
    const QImage pixels = theImage.convertToFormat(QImage::Format_ARGB32);
    const QString input =
        theTree.write(QStringLiteral("in.raw"),
                      QByteArray(reinterpret_cast<const char *>(pixels.constBits()), int(pixels.sizeInBytes())));
    const QString output = theTree.path(QStringLiteral("out.raw"));
    // The bridge's thread limit: ImageMagick's random streams (the sketch) follow the threads.
    QStringList arguments {QStringLiteral("-limit"),
                           QStringLiteral("thread"),
                           QString::number(GetMagickResourceLimit(ThreadResource)),
                           QStringLiteral("-size"),
                           QStringLiteral("%1x%2").arg(pixels.width()).arg(pixels.height()),
                           QStringLiteral("-depth"),
                           QStringLiteral("8"),
                           rawArgument(input)};
    // The options may change the size, as a turn does, so info: prints the final width and height.
    arguments << theOptions
              << QStringList {QStringLiteral("-depth"), QStringLiteral("8"),       QStringLiteral("-write"),
                              rawArgument(output),      QStringLiteral("-format"), QStringLiteral("%w %h"),
                              QStringLiteral("info:")};
    QProcess process;
    process.start(QStringLiteral("convert-im6.q16"), arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {QImage(), QString::fromLocal8Bit(process.readAllStandardError())};
    const QStringList size = QString::fromLatin1(process.readAllStandardOutput()).split(QLatin1Char(' '));
    const QByteArray bytes = RVTestEnvironment::readFile(output);
    QImage image(size.value(0).toInt(), size.value(1).toInt(), QImage::Format_ARGB32);
    // Guards the memcpy: missing numbers became 0 and give a null image, and a wrong byte count
    // would overrun a buffer.
    if (image.isNull() || bytes.size() != image.sizeInBytes())
        return {QImage(), QStringLiteral("unexpected output of %1 bytes").arg(bytes.size())};
    memcpy(image.bits(), bytes.constData(), size_t(bytes.size()));
    return {image, QString()};
}

// The largest over the four channels of the mean absolute difference, in levels.
inline double meanDifference(const QImage &theFirst, const QImage &theSecond)
{
    double sums[4] = {0, 0, 0, 0};
    // theSecond must be at least as large as theFirst, whose size sets the loops.
    for (int y = 0; y < theFirst.height(); ++y) {
        for (int x = 0; x < theFirst.width(); ++x) {
            const QRgb a = theFirst.pixel(x, y);
            const QRgb b = theSecond.pixel(x, y);
            sums[0] += std::abs(qRed(a) - qRed(b));
            sums[1] += std::abs(qGreen(a) - qGreen(b));
            sums[2] += std::abs(qBlue(a) - qBlue(b));
            sums[3] += std::abs(qAlpha(a) - qAlpha(b));
        }
    }
    const double pixels = double(theFirst.width()) * theFirst.height();
    return std::max({sums[0], sums[1], sums[2], sums[3]}) / pixels;
}
