/*
 * Turns, mirrors, crops and recolours images, draws previews of print formats and works on alpha
 * masks. Loops that read a scan line as an array of QRgb first bring the image to a 32-bit format
 * or return early for any other. The ratio crop, the red lines and the padding are written for
 * landscape images only: they call turnToHorizontal, work on its result and pass the flag it set
 * to turnToOriginal, so a portrait image comes back as portrait. Methods that take a pointer or a
 * non-const reference to the image change it in place, the others return their result.
 */
#include "imageprocessing/helpers/RVEditImageManipulator.h"

#include "imageprocessing/log/RVImageProcessingLog.h"

#include <QDebug>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

// The result may share its pixels with theImage, so callers that write into it take a copy()
// first.
QImage normalizeRGB32(const QImage &theImage)
{
    // Both formats hold one QRgb per pixel, which the casts of scan lines in the callers rely on.
    if (theImage.format() == QImage::Format_RGB32 || theImage.format() == QImage::Format_ARGB32)
        return theImage;
    return theImage.convertToFormat(QImage::Format_RGB32);
}

// Source pixel (x, y) goes to (H - 1 - y, x) clockwise, to (y, W - 1 - x) otherwise.
QImage quarterTurn(const QImage &theImage, bool theClockwise)
{
    if (theImage.isNull())
        return QImage();
    // The rotated image takes the normalised format, so an ARGB32 source keeps its alpha.
    const QImage source = normalizeRGB32(theImage);
    const int width = source.width();
    const int height = source.height();
    QImage result(height, width, source.format());
    for (int y = 0; y < height; ++y) {
        const QRgb *in = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        // A source row becomes a column of the result. With a source 3 wide and 2 high, pixel (2,
        // 0) goes to (1, 2) clockwise and to (0, 0) otherwise.
        const int column = theClockwise ? height - 1 - y : y;
        for (int x = 0; x < width; ++x)
            reinterpret_cast<QRgb *>(result.scanLine(theClockwise ? x : width - 1 - x))[column] = in[x];
    }
    return result;
}

// Entry (a × 256 + m): alpha a × (255 - m) / 255 in the alpha byte. A function-local
// static: built once, and its initialisation is the publication every reader waits for.
const std::array<QRgb, 65536> &maskTable()
{
    static const std::array<QRgb, 65536> table = [] {
        std::array<QRgb, 65536> entries {};
        // The division rounds down: alpha 200 with mask 55 gives 200 × 200 / 255 = 156. Mask 0
        // keeps the alpha exactly and mask 255 gives 0.
        for (int a = 0; a < 256; ++a) {
            for (int m = 0; m < 256; ++m)
                entries[size_t(a * 256 + m)] = QRgb((a * (255 - m)) / 255) << 24;
        }
        return entries;
    }();
    return table;
}

// The ratio of the crop type for paintBorder; portrait images take the inverse of 3:2 and 4:3.
double borderRatio(RVCropType theType, bool thePortrait)
{
    switch (theType) {
    case RVCropType3To2:
        return thePortrait ? 2.0 / 3.0 : 1.5;
    case RVCropType4To3:
        return thePortrait ? 0.75 : 4.0 / 3.0;
    // RVCropTypeProductRatio ends up here and gets a square, as paintBorder is given no size;
    // RVCropTypeWhole never arrives, because paintBorder skips the call for it.
    default:
        return 1.0;
    }
}

} // namespace

QImage RVEditImageManipulator::rotateCW(const QImage &theImage)
{
    return quarterTurn(theImage, true);
}

QImage RVEditImageManipulator::rotateCCW(const QImage &theImage)
{
    return quarterTurn(theImage, false);
}

QImage RVEditImageManipulator::rotateNicely(const QImage &theImage, int theDegrees)
{
    // The angle is not reduced to 0..359, so -90 or 450 fall through all three ranges and leave
    // the image unchanged.
    if (theDegrees >= 76 && theDegrees <= 134)
        return rotateCW(theImage);
    if (theDegrees >= 135 && theDegrees <= 225)
        return rotateCCW(rotateCCW(theImage));
    if (theDegrees >= 226 && theDegrees <= 284)
        return rotateCCW(theImage);
    return theImage;
}

QImage RVEditImageManipulator::turnToHorizontal(const QImage &theImage, bool *theTurned) const
{
    // A square image counts as horizontal and is not turned. The flag has to be kept for
    // turnToOriginal, which cannot tell from the image alone whether it was turned.
    const bool turned = theImage.width() < theImage.height();
    if (theTurned)
        *theTurned = turned;
    return turned ? rotateCW(theImage) : theImage;
}

QImage RVEditImageManipulator::turnToOriginal(const QImage &theImage, bool theTurned) const
{
    return theTurned ? rotateCCW(theImage) : theImage;
}

QImage RVEditImageManipulator::mirrorHorizontal(const QImage &theImage)
{
    // The lines are reversed in place, so this works on a copy and leaves the caller's pixels
    // alone.
    QImage image = normalizeRGB32(theImage).copy();
    for (int y = 0; y < image.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        std::reverse(line, line + image.width());
    }
    return image;
}

QImage RVEditImageManipulator::mirrorVertical(const QImage &theImage)
{
    const QImage source = normalizeRGB32(theImage);
    QImage image(source.size(), source.format());
    const int height = source.height();
    // Row 0 lands in row height - 1; whole lines are copied, so the order within a line stays.
    for (int y = 0; y < height; ++y)
        std::copy_n(source.constScanLine(y), source.bytesPerLine(), image.scanLine(height - 1 - y));
    return image;
}

QImage RVEditImageManipulator::crop(const QImage &theImage, const QRect &theRect)
{
    if (theImage.isNull())
        return QImage();
    // normalized() swaps the corners of a rectangle with negative width or height, such as one
    // dragged from bottom right to top left. Parts of the rectangle outside the image come out as
    // zero pixels.
    return theImage.copy(theRect.normalized());
}

QImage RVEditImageManipulator::crop(const QImage &theImage, RVCropType theType)
{
    if (theType != RVCropType3To2 && theType != RVCropType4To3)
        return theImage;
    const double ratio = theType == RVCropType3To2 ? 1.5 : 4.0 / 3.0;
    RVEditImageManipulator manipulator;
    bool turned = false;
    const QImage image = manipulator.turnToHorizontal(theImage, &turned);
    const int width = image.width();
    const int height = image.height();
    // An image that already has the ratio matches neither branch and keeps its full size, without
    // losing the margin. A null image gives 0.0 / 0, which is not a number, so it passes through
    // both comparisons as well.
    const double imageRatio = double(width) / height;
    QImage cropped = image;
    if (imageRatio > ratio) {
        // Too wide: 4000 × 2000 cropped to 3:2 gives extent 3000 and x 500. QRect includes both
        // corner points, so (500, 1) to (3497, 1998) is 2998 × 1998 pixels.
        const int extent = int(height * ratio);
        const int x = width - extent > 1 ? (width - extent) / 2 : 1;
        cropped = image.copy(QRect(QPoint(x, 1), QPoint(x + extent - 3, height - 2)));
    } else if (imageRatio < ratio) {
        // Too high: 4000 × 3000 cropped to 3:2 gives extent 2666 and y 167, and the rows 167 to
        // 2830 remain, 2664 of them.
        const int extent = int(width / ratio);
        const int y = height - extent > 1 ? (height - extent) / 2 : 1;
        cropped = image.copy(QRect(QPoint(1, y), QPoint(width - 2, y + extent - 3)));
    }
    return manipulator.turnToOriginal(cropped, turned);
}

QImage RVEditImageManipulator::changeSaturation(const QImage &theImage, double theFactor)
{
    QImage image = normalizeRGB32(theImage).copy();
    for (int y = 0; y < image.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            int h = 0;
            int s = 0;
            int v = 0;
            // Grey pixels report hue -1 and saturation 0; the product stays 0, so no factor gives
            // them a colour.
            QColor(line[x]).getHsv(&h, &s, &v);
            // QColor accepts saturations up to 255 only.
            const int saturation = int(std::clamp(s * theFactor, 0.0, 255.0));
            // QColor drops the alpha of a QRgb, so the alpha byte is put back from the old pixel.
            line[x] = (QColor::fromHsv(h, saturation, v).rgb() & 0x00FFFFFFu) | (line[x] & 0xFF000000u);
        }
    }
    return image;
}

void RVEditImageManipulator::toGrayscale(QImage *theImage)
{
    // Images that are already grey return before the conversion, so they keep their format and
    // their alpha.
    if (!theImage || theImage->isNull() || theImage->isGrayscale() || theImage->allGray())
        return;
    if (theImage->format() != QImage::Format_RGB32 && theImage->format() != QImage::Format_ARGB32)
        *theImage = theImage->convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < theImage->height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(theImage->scanLine(y));
        for (int x = 0; x < theImage->width(); ++x) {
            // The weights add up to 32, which the shift by 5 divides out: white stays 255, while
            // pure red becomes 2805 >> 5 = 87.
            const int grey = (11 * qRed(line[x]) + 16 * qGreen(line[x]) + 5 * qBlue(line[x])) >> 5;
            line[x] = qRgb(grey, grey, grey);
        }
    }
}

void RVEditImageManipulator::applyAlpha(QImage &theImage, double theFactor)
{
    // The index bytes themselves are the mask values here and the colour table is not touched.
    // With factor 0.5 a byte of 200 becomes 100.
    if (theImage.format() != QImage::Format_Indexed8 || theFactor == 1.0)
        return;
    for (int y = 0; y < theImage.height(); ++y) {
        uchar *line = theImage.scanLine(y);
        for (int x = 0; x < theImage.width(); ++x)
            line[x] = uchar(int(line[x] * theFactor));
    }
}

bool RVEditImageManipulator::whouldMonoBePossible(const QImage &theImage)
{
    if (theImage.format() == QImage::Format_Mono)
        return true;
    const QImage image = normalizeRGB32(theImage);
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The whole word is compared, so a black pixel of an ARGB32 image that is not fully
            // opaque counts as a third colour. An image without pixels returns true.
            if (line[x] != 0xFF000000u && line[x] != 0xFFFFFFFFu)
                return false;
        }
    }
    return true;
}

bool RVEditImageManipulator::imageContainsAlphaInformation(const QImage &theImage)
{
    if (!theImage.hasAlphaChannel())
        return false;
    // normalizeRGB32 would not do here: it turns other formats with alpha into RGB32 and so loses
    // what is being looked for.
    const QImage image =
        theImage.format() == QImage::Format_ARGB32 ? theImage : theImage.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) < 255)
                return true;
        }
    }
    return false;
}

void RVEditImageManipulator::fillImage(QImage *theImage, const QColor &theColour)
{
    // A null image has depth 0 and returns here too. The alpha of theColour itself is ignored
    // below.
    if (!theImage || theImage->depth() != 32)
        return;
    theImage->fill(qRgba(theColour.red(), theColour.green(), theColour.blue(), 128));
}

QImage RVEditImageManipulator::morph(const QImage &theA, const QImage &theB, int theStep, int theSteps)
{
    if (theA.size() != theB.size() || theSteps <= 0 || theStep < 0 || theStep > theSteps)
        return theA.copy();
    const QImage a = normalizeRGB32(theA);
    // The second image follows the format of the first, so that both can be read as QRgb.
    const QImage b = theB.format() == a.format() ? theB : theB.convertToFormat(a.format());
    QImage result(a.size(), a.format());
    const auto mix = [&](int theFirst, int theSecond) {
        // Step 0 gives the first value and step theSteps the second. Values 100 and 200 at step 1
        // of 4 give (100 × 3 + 200 × 1) / 4 = 125.
        return (theFirst * (theSteps - theStep) + theSecond * theStep) / theSteps;
    };
    for (int y = 0; y < a.height(); ++y) {
        const QRgb *first = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const QRgb *second = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        QRgb *out = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            out[x] = qRgb(mix(qRed(first[x]), qRed(second[x])), mix(qGreen(first[x]), qGreen(second[x])),
                          mix(qBlue(first[x]), qBlue(second[x])));
        }
    }
    return result;
}

QImage RVEditImageManipulator::paintBorder(const QImage &theImage, const QColor &theColour, RVCropType theType) const
{
    if (!theColour.isValid() || theImage.isNull())
        return theImage;
    QImage image = normalizeRGB32(theImage).copy();
    const int width = image.width();
    const int height = image.height();
    int cx = 0;
    int cy = 0;
    int cutWidth = 0;
    int cutHeight = 0;
    // For RVCropTypeWhole all offsets stay 0 and the frame runs along the image's edge.
    if (theType != RVCropTypeWhole) {
        const double ratio = borderRatio(theType, width < height);
        if (double(width) / height > ratio) {
            // cutWidth is what falls away on both sides together: 400 × 200 at 3:2 gives 100, so
            // cx is 50 and the frame spans columns 50 to 349.
            cutWidth = std::max(width - int(height * ratio), 2);
            cx = cutWidth / 2;
        } else {
            // An image of exactly the ratio comes here as well; the minimum of 2 then moves the
            // frame one pixel in from the top and bottom.
            cutHeight = std::max(height - int(width / ratio), 2);
            cy = cutHeight / 2;
        }
    }
    QPainter painter(&image);
    const QBrush brush(theColour);
    const auto bar = [&](int theLeft, int theTop, int theRight, int theBottom) {
        painter.fillRect(QRect(QPoint(theLeft, theTop), QPoint(theRight, theBottom)), brush);
    };
    // The corner points are inclusive, so an offset of 2 makes a bar three pixels thick. The order
    // is left, bottom, right, top.
    bar(cx, cy, cx + 2, cy + height - cutHeight - 1);
    bar(cx, height - cy - 3, cx + width - cutWidth - 1, height - cy - 1);
    bar(width - cx - 3, cy, width - cx - 1, cy + height - cutHeight - 1);
    bar(cx, cy, cx + width - cutWidth - 1, cy + 2);
    return image;
}

QImage RVEditImageManipulator::paintRedLines(const QImage &theImage, double theRatio) const
{
    if (theImage.isNull())
        return theImage;
    bool turned = false;
    QImage image = normalizeRGB32(turnToHorizontal(theImage, &turned)).copy();
    const int width = image.width();
    const int height = image.height();
    QPainter painter(&image);
    painter.setPen(Qt::red);
    // A quarter turn swaps the two diagonals, so a turned image takes the opposite pattern and
    // shows the same hatching as others once it is turned back.
    const QBrush brush(Qt::red, turned ? Qt::FDiagPattern : Qt::BDiagPattern);
    const auto fill = [&](int theLeft, int theTop, int theRight, int theBottom) {
        painter.fillRect(QRect(QPoint(theLeft, theTop), QPoint(theRight, theBottom)), brush);
    };
    if (double(width) / height > theRatio) {
        // The surplus width is split over both sides, at least one pixel each: 400 × 200 at ratio
        // 1.5 gives e = 50, with lines at columns 50 and 350 and hatching outside them.
        int e = width - int(height * theRatio);
        e = e > 1 ? e / 2 : 1;
        painter.drawLine(e, 0, e, height);
        painter.drawLine(width - e, 0, width - e, height);
        fill(0, 0, e - 1, height - 1);
        fill(width - e, 0, width - 1, height - 1);
    } else {
        // Equal ratios land here too, with e raised from 0 to 1, so the lines are still drawn.
        int e = height - int(width / theRatio);
        e = e > 1 ? e / 2 : 1;
        painter.drawLine(0, e, width, e);
        painter.drawLine(0, height - e, width, height - e);
        fill(0, 0, width - 1, e - 1);
        fill(0, height - e, width - 1, height - 1);
    }
    // Painting has to end before the image is read and passed on by turnToOriginal.
    painter.end();
    return turnToOriginal(image, turned);
}

QImage RVEditImageManipulator::paintRedLines(const QImage &theImage, RVCropType theType, const QSizeF &theSize) const
{
    // The ratios are those of landscape images, also for portrait ones, since the overload called
    // here turns the image first.
    switch (theType) {
    case RVCropTypeWhole:
        return theImage;
    case RVCropType3To2:
        return paintRedLines(theImage, 1.5);
    case RVCropType4To3:
        return paintRedLines(theImage, 1.3333333333333333);
    case RVCropTypeProductRatio:
        return paintRedLines(theImage, theSize.width() / theSize.height());
    default:
        return paintRedLines(theImage, 1.0);
    }
}

QImage RVEditImageManipulator::scaleToMaxProductWidth(const QImage &theImage, const QColor &theColour,
                                                      RVCropType theType, const QSizeF &theProductSize,
                                                      int theMaxProductWidth) const
{
    if (theType != RVCropTypeWhole || theImage.isNull())
        return theImage;
    bool turned = false;
    const QImage image = turnToHorizontal(theImage, &turned);
    // The ratio is for the image in landscape. A width of 300 and a product height of 200 give
    // 1.5, so an image of 3000 × 1000 is padded to 3000 × 2000.
    const double ratio = theMaxProductWidth / theProductSize.height();
    // A ratio of 0 or no ratio at all pads to nothing.
    if (!(ratio > 0.0) || !std::isfinite(ratio) || double(image.width()) / image.height() <= ratio)
        return theImage;
    const double newHeight = image.width() / ratio;
    // Converting a double beyond the range of int is undefined, so a tiny ratio must be caught
    // before the cast.
    if (newHeight >= std::numeric_limits<int>::max())
        return theImage;
    QImage padded(image.width(), int(newHeight), image.format());
    // A QImage that could not be allocated is null; the image then goes back unpadded.
    if (padded.isNull())
        return theImage;
    // The pixels of a new QImage are uninitialised, so the fill must come before the image is
    // drawn over it.
    padded.fill(theColour.isValid() ? theColour : QColor(Qt::white));
    QPainter painter(&padded);
    // Centred vertically, with an odd spare row going below. For a turned image these strips end
    // up at the left and right.
    painter.drawImage(0, (padded.height() - image.height()) / 2, image);
    painter.end();
    return turnToOriginal(padded, turned);
}

void RVEditImageManipulator::combineBlackWhiteAlphaImageWithRGBAImage(const QImage *theMask, QImage *theImage)
{
    if (!theMask || !theImage) {
        qCWarning(rvImageProcessingLog) << "RVDecorationFading::combineBlackWhiteAlphaImageWithRGBAImage image is NULL";
        return;
    }
    // The loop walks both images with the same x and y, so the sizes must agree before any line is
    // read.
    if (theMask->size() != theImage->size()) {
        qCWarning(rvImageProcessingLog) << "RVDecorationFading::combineBlackWhiteAlphaImageWithRGBAImage size mismatch";
        return;
    }
    if (theMask->format() != QImage::Format_ARGB32 || theImage->format() != QImage::Format_ARGB32) {
        qCWarning(rvImageProcessingLog)
            << "RVDecorationFading::combineBlackWhiteAlphaImageWithRGBAImage not in Format_ARGB32";
        return;
    }
    // Fetched once, outside the loops, so that the check of the static's initialisation is not
    // repeated for each pixel.
    const std::array<QRgb, 65536> &table = maskTable();
    for (int y = 0; y < theImage->height(); ++y) {
        const QRgb *mask = reinterpret_cast<const QRgb *>(theMask->constScanLine(y));
        QRgb *line = reinterpret_cast<QRgb *>(theImage->scanLine(y));
        // The image's alpha is the high byte of the index and the mask's blue the low one; the
        // colour bits of the image stay as they are.
        for (int x = 0; x < theImage->width(); ++x)
            line[x] = (line[x] & 0x00FFFFFFu) | table[((line[x] >> 24) << 8) | (mask[x] & 0xFFu)];
    }
}

void RVEditImageManipulator::convertAlphamask2ShadowImage(QImage *theImage, double theFactor)
{
    if (!theImage) {
        qCWarning(rvImageProcessingLog) << "RVDecorationFading::convertAlphamask2ShadowImage theImage is NULL";
        return;
    }
    if (theImage->isNull()) {
        qCWarning(rvImageProcessingLog) << "RVDecorationFading::convertAlphamask2ShadowImage theImage->isNull()==true";
        return;
    }
    if (theImage->format() != QImage::Format_ARGB32) {
        qCWarning(rvImageProcessingLog).noquote()
            << QStringLiteral("RVDecorationFading::convertAlphamask2ShadowImage theImage not in Format_ARGB32 "
                              "but format %1")
                   .arg(int(theImage->format()));
        return;
    }
    // One entry per alpha value saves the floating-point product per pixel. With factor 0.5, alpha
    // 200 becomes 100; the colour bits of every entry are 0, which makes the shadow black.
    QRgb shadows[256];
    for (int i = 0; i < 256; ++i)
        shadows[i] = QRgb(int(i * theFactor) & 0xFF) << 24;
    for (int y = 0; y < theImage->height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(theImage->scanLine(y));
        for (int x = 0; x < theImage->width(); ++x)
            line[x] = shadows[qAlpha(line[x])];
    }
}
