/*
 * Stretches brightness between two points found in a histogram. result() first puts the source
 * into a format the loops can read, then counts, then searches the counts from both ends. The
 * steps share mySource and myHistogram, so this order is needed. An indexed picture gets a new
 * palette, while a 32-bit one is rewritten pixel by pixel.
 */
#include "imageprocessing/effects/tone/RVImageProcessorContrastStretchImpl.h"

#include "imageprocessing/effects/RVPixelLoopFormat.h"
#include "imageprocessing/effects/tone/RVImageProcessorContrastStretch.h"

#include <QColor>

RVImageProcessorContrastStretchImpl::RVImageProcessorContrastStretchImpl(const QImage &theSource)
    : RVImageProcessorImpl(theSource, QString())
{
}

RVImageProcessorContrastStretchImpl::~RVImageProcessorContrastStretchImpl() = default;

void RVImageProcessorContrastStretchImpl::createHistogramm()
{
    // Sizes the histogram and clears it, so a repeated result() does not add to earlier counts.
    // Byte indices and HSV values both lie in 0 to 255, so 256 bins suffice.
    myHistogram.fill(0, 256);
    const bool indexed = mySource.format() == QImage::Format_Indexed8;
    for (int y = 0; y < mySource.height(); ++y) {
        if (indexed) {
            const uchar *line = mySource.constScanLine(y);
            for (int x = 0; x < mySource.width(); ++x)
                ++myHistogram[line[x]];
        } else {
            const QRgb *line = reinterpret_cast<const QRgb *>(mySource.constScanLine(y));
            for (int x = 0; x < mySource.width(); ++x)
                ++myHistogram[QColor(line[x]).value()];
        }
    }
}

int RVImageProcessorContrastStretchImpl::findBlackPoint() const
{
    // For 10,000 pixels the threshold is 100. The comparison below is strict, so the search stops
    // at the bin that lifts the sum to 101 or more.
    const double threshold = countSourceImagePixels() * 0.01;
    qint64 sum = 0;
    for (int i = 0; i < myHistogram.size(); ++i) {
        sum += myHistogram.at(i);
        if (sum > threshold)
            return i;
    }
    // Reached when the sum stays at or below the threshold, as with a histogram of zeros.
    return 0;
}

int RVImageProcessorContrastStretchImpl::findWhitePoint() const
{
    const double threshold = countSourceImagePixels() * 0.01;
    qint64 sum = 0;
    for (int i = myHistogram.size() - 1; i >= 0; --i) {
        sum += myHistogram.at(i);
        if (sum > threshold)
            return i;
    }
    return 255;
}

QVector<QRgb> RVImageProcessorContrastStretchImpl::createNewColorTable(int theBlackPoint, int theWhitePoint) const
{
    QVector<QRgb> table = mySource.colorTable();
    for (QRgb &entry : table) {
        // The weights add up to 32, so the shift by 5 is the division. Red 200, green 100, blue 50
        // give 4050 >> 5 = 126.
        const int grey = (11 * qRed(entry) + 16 * qGreen(entry) + 5 * qBlue(entry)) >> 5;
        int value = 0;
        // These two tests also guard the division: the last branch needs a grey strictly between
        // the points, so the divisor is positive there. With points 20 and 220, grey 120 becomes
        // 127.
        if (grey <= theBlackPoint)
            value = 0;
        else if (grey >= theWhitePoint)
            value = 255;
        else
            value = int((grey - theBlackPoint) * 255.0 / (theWhitePoint - theBlackPoint));
        entry = qRgb(value, value, value);
    }
    return table;
}

QImage RVImageProcessorContrastStretchImpl::result()
{
    // The 32-bit loop reads whole pixels.
    mySource = RVPixelLoopFormat::prepared(sourceImage(), true);
    createHistogramm();
    const int black = findBlackPoint();
    const int white = findWhitePoint();
    // A deep copy, so writing the result leaves mySource as it was counted.
    QImage image = mySource.copy();
    if (image.format() == QImage::Format_Indexed8) {
        image.setColorTable(createNewColorTable(black, white));
        emit finished(false);
        return image;
    }
    for (int y = 0; y < image.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            int h = 0;
            int s = 0;
            int v = 0;
            QColor(line[x]).getHsv(&h, &s, &v);
            // White is tested first here, so a value equal to both points becomes 255; the palette
            // version tests black first and yields 0.
            if (v >= white)
                v = 255;
            else if (v <= black)
                v = 0;
            else
                v = int((v - black) * 255.0 / (white - black));
            // For a pixel without colour getHsv() gives hue -1, which fromHsv() accepts, so greys
            // stay grey. No alpha is passed, which makes the pixel opaque.
            line[x] = QColor::fromHsv(h, s, v).rgb();
        }
    }
    return image;
}

std::unique_ptr<RVImageProcessor> RVImageProcessorContrastStretchImpl::previewProcessor(const QImage &theSource) const
{
    return std::make_unique<RVImageProcessorContrastStretch>(theSource);
}

QString RVImageProcessorContrastStretchImpl::progressLabel() const
{
    return tr("Kontrast spreizen");
}
