/*
 * Runs a 3x3 kernel over the largest channel of each pixel and turns the absolute sums into a grey
 * or coloured image, or condenses an image into edge figures. The constructor loads the kernel for
 * its type into myKernel, and convolute() picks the path by the same type: grey results come from
 * createMaxImage() followed by convoluteBWFromMax(), coloured ones from convoluteColor().
 * sobelCombined() replaces the kernel while it works, so later convolutions on the same object use
 * Sobel V. The statistics ignore myKernel; the two Sobel averages use the fixed formula in
 * sobel().
 */
#include "imageprocessing/helpers/RVConvolution.h"

#include "imageprocessing/framework/RVEffectImageTools.h"
#include "imageprocessing/log/RVImageProcessingLog.h"

#include <QColor>
#include <QPainter>
#include <QtGlobal>

#include <cmath>
#include <cstdlib>
#include <cstring>

// Shared by all instances. A pixel adds less than 3 * 10^10 before the sum is compared with this
// limit, so the sum stays far below the 64-bit maximum of about 9.2 * 10^18.
std::atomic<qint64> RVConvolution::ourColorSobelLimit {1000000000000000000LL};

namespace {

// Smaller images must be turned away before the loops: they would write no pixel, and copyEdges()
// would then repeat unset ones or read outside the image.
bool hasInterior(const QImage &theImage)
{
    return theImage.width() >= 3 && theImage.height() >= 3;
}

const QRgb *row(const QImage &theImage, int theY)
{
    return reinterpret_cast<const QRgb *>(theImage.constScanLine(theY));
}

// The outer rows and columns repeat their inner neighbours.
void copyEdges(QImage &theImage)
{
    const int width = theImage.width();
    const int height = theImage.height();
    const size_t rowBytes = size_t(width) * sizeof(QRgb);
    // Rows come first and columns second, so that a corner gets a real value: row 0 takes over row
    // 1 with its unset ends, then the column step overwrites them, and pixel (0, 0) ends up equal
    // to (1, 1).
    std::memcpy(theImage.scanLine(0), theImage.constScanLine(1), rowBytes);
    std::memcpy(theImage.scanLine(height - 1), theImage.constScanLine(height - 2), rowBytes);
    for (int y = 0; y < height; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(theImage.scanLine(y));
        line[0] = line[1];
        line[width - 1] = line[width - 2];
    }
}

// theValue must lie in 0 to 255, since a larger one would spill into the neighbouring channels;
// callers mask it or pass a channel value.
QRgb grey(QRgb theAlphaSource, int theValue)
{
    return (theAlphaSource & 0xFF000000u) | (QRgb(theValue) << 16) | (QRgb(theValue) << 8) | QRgb(theValue);
}

// The strongest Sobel response is 4 * 255 = 1020, which gives 1020 * 1020 / 16 = 65025, or 255
// squared. Responses of 3 or less vanish in the integer division.
int sobelEnergy(int theResponse)
{
    return (theResponse * theResponse) / 16;
}

// gx and gy of one channel at the middle pixel of three rows, the channel at bit theShift.
inline void sobel(const QRgb *theAbove, const QRgb *theRow, const QRgb *theBelow, int theX, int theShift, int &theGx,
                  int &theGy)
{
    const auto c = [theShift](QRgb thePixel) { return int((thePixel >> theShift) & 0xFFu); };
    const int tl = c(theAbove[theX - 1]);
    const int t = c(theAbove[theX]);
    const int tr = c(theAbove[theX + 1]);
    const int bl = c(theBelow[theX - 1]);
    const int b = c(theBelow[theX]);
    const int br = c(theBelow[theX + 1]);
    // Left minus right and, below, top minus bottom: the sign tells the direction of the edge, and
    // sobelEnergy() drops it by squaring.
    theGx = (tl + 2 * c(theRow[theX - 1]) + bl) - (tr + 2 * c(theRow[theX + 1]) + br);
    theGy = (tl + 2 * t + tr) - (bl + 2 * b + br);
}

} // namespace

RVConvolution::RVConvolution(convolutionConfiguration theType)
    : myType(theType)
{
    // The two combined types also land in the default branch; their kernel here does not matter,
    // as sobelCombined() sets both kernels itself.
    switch (theType) {
    case InvertedGreyLaplace:
    case GreyLaplace:
        configureLaplace();
        break;
    case GreySobelV:
        configureSobelV();
        break;
    case ColorEdgeEnhance:
        configureEdgeEnhance();
        break;
    case GreyEmboss:
        configureEmboss();
        break;
    case ColorSharpen:
        configureSharpen();
        break;
    case ColorSoften:
        configureSoften();
        break;
    default:
        configureSobelH();
        break;
    }
}

void RVConvolution::setColorSobelLimit(qint64 theLimit)
{
    ourColorSobelLimit.store(theLimit);
}

void RVConvolution::setKernel(int k0, int k1, int k2, int k3, int k4, int k5, int k6, int k7, int k8)
{
    // The order is row by row from the top left, which kernelSum() relies on when it reads entry j
    // * 3 + i.
    const int kernel[9] = {k0, k1, k2, k3, k4, k5, k6, k7, k8};
    std::memcpy(myKernel, kernel, sizeof(myKernel));
}

void RVConvolution::configureSobelV()
{
    setKernel(1, 0, -1, 2, 0, -2, 1, 0, -1);
}

void RVConvolution::configureSobelH()
{
    setKernel(1, 2, 1, 0, 0, 0, -1, -2, -1);
}

void RVConvolution::configureLaplace()
{
    // The weights add up to 127 - 8 * 16 = -1, so a flat area of brightness v sums to -v. Divided
    // by 127 in the grey convolution, that leaves 0 for v below 127 and at most 2.
    setKernel(-16, -16, -16, -16, 127, -16, -16, -16, -16);
}

void RVConvolution::configureSoften()
{
    setKernel(2, 2, 2, 2, 0, 2, 2, 2, 2);
}

void RVConvolution::configureSharpen()
{
    setKernel(-4, -4, -4, -4, 64, -4, -4, -4, -4);
}

void RVConvolution::configureEdgeEnhance()
{
    setKernel(0, -16, 0, 0, 80, -16, 0, -16, 0);
}

void RVConvolution::configureEmboss()
{
    setKernel(1, 0, 1, 0, 0, 0, 1, 0, -2);
}

int RVConvolution::totalWeight() const
{
    int sum = 0;
    for (int k : myKernel)
        sum += std::abs(k);
    return sum;
}

QImage RVConvolution::createMaxImage(const QImage &theImage) const
{
    // The deep copy gives the loop pixels of its own to overwrite, leaving the caller's image as
    // it was.
    QImage image = RVEffectImageTools::to32Bit(theImage).copy();
    for (int y = 0; y < image.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = grey(line[x], std::max({qRed(line[x]), qGreen(line[x]), qBlue(line[x])}));
    }
    return image;
}

QImage RVConvolution::invert(const QImage &theImage) const
{
    QImage image = RVEffectImageTools::to32Bit(theImage).copy();
    // From 255 down to 128 the result climbs from 0 to 254; at 127 the product reaches 256 and
    // wraps to 0, and it climbs again to 254 for an input of 0.
    const auto inverted = [](int theValue) { return (2 * (255 - theValue)) & 0xFF; };
    for (int y = 0; y < image.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            line[x] = qRgba(inverted(qRed(p)), inverted(qGreen(p)), inverted(qBlue(p)), qAlpha(p));
        }
    }
    return image;
}

QImage RVConvolution::convoluteBW(const QImage &theImage) const
{
    return convoluteBWFromMax(createMaxImage(theImage));
}

// Nothing is checked here: theX and theY must be at least one pixel away from each border. Reading
// red alone is enough because the images passed in are grey.
int RVConvolution::kernelSum(const QImage &theImage, int theX, int theY) const
{
    const QRgb *rows[3] = {row(theImage, theY - 1), row(theImage, theY), row(theImage, theY + 1)};
    int sum = 0;
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i)
            sum += myKernel[j * 3 + i] * qRed(rows[j][theX - 1 + i]);
    }
    return sum;
}

QImage RVConvolution::convoluteBWFromMax(const QImage &theImage) const
{
    const QImage source = RVEffectImageTools::to32Bit(theImage);
    if (!hasInterior(source))
        return source.copy();
    // Every kernel has a total weight of at least 5.
    const int divisor = totalWeight() / 2;
    QImage result(source.size(), source.format());
    for (int y = 1; y < source.height() - 1; ++y) {
        const QRgb *in = row(source, y);
        QRgb *out = reinterpret_cast<QRgb *>(result.scanLine(y));
        // The absolute value shows edges of both directions equally bright. For Sobel the total
        // weight 8 makes the divisor 4, so the strongest response 1020 becomes exactly 255.
        for (int x = 1; x < source.width() - 1; ++x)
            out[x] = grey(in[x], (std::abs(kernelSum(source, x, y)) / divisor) & 0xFF);
    }
    // The new image starts with undefined pixels and the loop fills only the interior, so this has
    // to come before the image is handed out.
    copyEdges(result);
    return result;
}

QImage RVConvolution::combine(const QImage &theFirst, const QImage &theSecond) const
{
    const QImage first = RVEffectImageTools::to32Bit(theFirst);
    // The loop below reads both images at the same coordinates, so different sizes have to leave
    // here.
    if (first.size() != theSecond.size())
        return first.copy();
    const QImage second = RVEffectImageTools::to32Bit(theSecond);
    QImage result(first.size(), first.format());
    for (int y = 0; y < first.height(); ++y) {
        const QRgb *a = row(first, y);
        const QRgb *b = row(second, y);
        QRgb *out = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < first.width(); ++x) {
            // Values 60 and 80 give 100. Two values of 255 give 360, which the mask turns into
            // 104.
            const int squares = qRed(a[x]) * qRed(a[x]) + qRed(b[x]) * qRed(b[x]);
            out[x] = grey(a[x], int(std::sqrt(double(squares))) & 0xFF);
        }
    }
    return result;
}

QImage RVConvolution::sobelCombined(const QImage &theImage)
{
    // Both passes share myKernel, so the horizontal image must be finished before the vertical
    // kernel is loaded. This is also why the method, and convolute() with it, is not const.
    configureSobelH();
    const QImage horizontal = convoluteBW(theImage);
    configureSobelV();
    return combine(horizontal, convoluteBW(theImage));
}

QImage RVConvolution::convoluteColor(const QImage &theImage) const
{
    const QImage source = RVEffectImageTools::to32Bit(theImage);
    if (!hasInterior(source))
        return source.copy();
    const QImage maximum = createMaxImage(source);
    // Half the grey divisor, so a Sobel response of 300 gives 150 here and 75 in grey. Even the
    // smallest total weight, the 5 of the emboss kernel, leaves 1 and no division by zero.
    const int divisor = totalWeight() / 4;
    QImage result(source.size(), source.format());
    for (int y = 1; y < source.height() - 1; ++y) {
        const QRgb *in = row(source, y);
        QRgb *out = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 1; x < source.width() - 1; ++x) {
            const int e = (std::abs(kernelSum(maximum, x, y)) / divisor) & 0xFF;
            const QColor colour(in[x]);
            int h = 0;
            int s = 0;
            int v = 0;
            colour.getHsv(&h, &s, &v);
            // A grey pixel has no hue to keep, so it is copied, and a purely grey image comes out
            // as it went in.
            if (s == 0) {
                out[x] = in[x];
            } else if (s >= 100) {
                // Strong colours keep hue and saturation while the kernel result replaces their
                // brightness. QColor is built without the pixel's alpha, so that is put back from
                // the source.
                out[x] = (QColor::fromHsv(h, s, e).rgb() & 0x00FFFFFFu) | (in[x] & 0xFF000000u);
            } else {
                // Weak colours take the kernel result only above 100; otherwise their own
                // brightness stays, and the blend then leaves them almost unchanged.
                const QRgb mixed = QColor::fromHsv(h, s, e > 100 ? e : v).rgb();
                // Saturation is 1 to 99 here, and the two weights add up to 150, so the result
                // stays within 0 to 255. At s = 75 both colours count half; at 99 the new one
                // counts 99/150.
                const auto blend = [s](int theMixed, int theSource) {
                    return (theMixed * s + theSource * (150 - s)) / 150;
                };
                out[x] = qRgba(blend(qRed(mixed), qRed(in[x])), blend(qGreen(mixed), qGreen(in[x])),
                               blend(qBlue(mixed), qBlue(in[x])), qAlpha(in[x]));
            }
        }
    }
    copyEdges(result);
    return result;
}

QImage RVConvolution::convolute(const QImage &theImage)
{
    switch (myType) {
    case InvertedGreyLaplace:
        return invert(convoluteBW(theImage));
    case InvertedSobelCombined:
        return invert(sobelCombined(theImage));
    case SobelCombined:
        return sobelCombined(theImage);
    case GreySobelV:
    case GreySobelH:
    case GreyEmboss:
    case GreyLaplace:
        return convoluteBW(theImage);
    default:
        return convoluteColor(theImage);
    }
}

QPair<unsigned int, unsigned int> RVConvolution::edgesPerPixel(const QImage &theImage) const
{
    const QImage source = RVEffectImageTools::to32Bit(theImage);
    if (!hasInterior(source))
        return {0u, 0u};
    const unsigned int width = unsigned(source.width());
    quint32 sum = 0;
    quint32 squares = 0;
    for (int y = 1; y < source.height() - 1; ++y) {
        const QRgb *in = row(source, y);
        for (int x = 1; x < source.width() - 1; ++x) {
            const quint32 r = quint32(qRed(in[x]));
            sum += r;
            squares += r * r;
            // Checked after each pixel, which adds at most 65025, so squares cannot pass the
            // 32-bit limit of about 4.29 * 10^9. The plain sum needs no check, as r is never
            // larger than r * r. Since the rows start at 1, y is the number of rows begun.
            if (squares > 2000000000u)
                return {sum / width / unsigned(y), squares / width / unsigned(y)};
        }
    }
    const unsigned int height = unsigned(source.height());
    // Only the interior is summed, but the divisors are the full sides: a 4x4 image with red 100
    // throughout sums four pixels to 400 and gives 25.
    return {sum / width / height, squares / width / height};
}

unsigned int RVConvolution::averageSobel(const QImage &theImage, int theDivisor) const
{
    if (theImage.isNull() || theDivisor <= 0)
        return 0;
    const int width = theImage.width();
    const int height = theImage.height();
    const int w = qRound(double(width) / theDivisor);
    const int h = qRound(double(height) / theDivisor);
    if (w < 3 || h < 3)
        return 0;
    QImage window(w, h, QImage::Format_RGB32);
    window.fill(Qt::black);
    {
        QPainter painter(&window);
        // The negative offset moves the centre of the image into the window: with width 1000 and
        // divisor 3 the window is 333 wide and shows the image from column 333 on. Transparent
        // parts show the black fill.
        painter.drawImage(-(width - w) / 2, -(height - h) / 2, theImage);
    }
    const QImage maximum = createMaxImage(window);
    quint32 sum = 0;
    for (int y = 1; y < h - 1; ++y) {
        const QRgb *above = row(maximum, y - 1);
        const QRgb *line = row(maximum, y);
        const QRgb *below = row(maximum, y + 1);
        for (int x = 1; x < w - 1; ++x) {
            int gx = 0;
            int gy = 0;
            // The image is grey, so the red channel at bit 16 stands for all three.
            sobel(above, line, below, x, 16, gx, gy);
            sum += quint32(sobelEnergy(gx) + sobelEnergy(gy));
            // A pixel adds at most 2 * 65025 = 130050, so testing after each one keeps the 32-bit
            // sum from wrapping. The early result averages over the rows begun so far.
            if (sum > 2000000000u) {
                qCWarning(rvImageProcessingLog, "Sobel sprengt Integerbereich, fallback used Zeile %d", y);
                return sum / unsigned(w) / unsigned(y);
            }
        }
    }
    return sum / unsigned(w) / unsigned(h);
}

unsigned int RVConvolution::averageColorSobel(const QImage &theImage, int theDivisor) const
{
    if (theImage.isNull() || theDivisor <= 0)
        return 0;
    // Converts other formats only: 32-bit images are read in place.
    const QImage source = RVEffectImageTools::to32Bit(theImage);
    const int width = source.width();
    const int height = source.height();
    // Held in 64 bits so that the bounds and the divisions of the sum below are computed without
    // narrowing.
    const qint64 w = qRound(double(width) / theDivisor);
    const qint64 h = qRound(double(height) / theDivisor);
    if (w <= 0 || h <= 0)
        return 0;
    const qint64 limit = ourColorSobelLimit.load();
    const int y0 = int((height - h) / 2 + 1);
    // For a width of 4000 and a divisor of 2, w is 2000 and x runs from 1001 up to, but not
    // including, 2981. A window side of 20 or less leaves the loop empty and the result 0.
    const int x0 = int((width - w) / 2 + 1);
    // The window never reaches the outer rows and columns for n >= 1; the bounds only
    // keep the neighbours inside the image.
    const int yEnd = int(std::min<qint64>(y0 + h - 20, height - 1));
    const int xEnd = int(std::min<qint64>(x0 + w - 20, width - 1));
    qint64 sum = 0;
    for (int y = y0; y < yEnd; ++y) {
        const QRgb *above = row(source, y - 1);
        const QRgb *line = row(source, y);
        const QRgb *below = row(source, y + 1);
        for (int x = x0; x < xEnd; ++x) {
            for (int shift = 0; shift <= 16; shift += 8) {
                int gx = 0;
                int gy = 0;
                sobel(above, line, below, x, shift, gx, gy);
                const qint64 ex = sobelEnergy(gx);
                const qint64 ey = sobelEnergy(gy);
                // Squaring the energies makes strong edges dominate: a response of 40 has energy
                // 100 and adds 10000, while 80 has energy 400 and adds 160000. One term can reach
                // 65025 squared, about 4.2 * 10^9, hence the 64-bit arithmetic.
                sum += ex * ex + ey * ey;
            }
            if (sum > limit) {
                qCWarning(rvImageProcessingLog, "Sobel sprengt Integerbereich64, fallback used Zeile %d", y);
                return unsigned(sum / w / y);
            }
        }
    }
    // The divisors are the sides of the whole window, including the margin that the loop leaves
    // out. Dividing by the number of pixels visited would change the values by which photos are
    // ranked.
    return unsigned(sum / w / h);
}
