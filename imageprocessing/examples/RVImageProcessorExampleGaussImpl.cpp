/*
 * Blurs an image with a one-dimensional integer filter applied twice. result() builds the filter
 * from the stored sigma and radius, filters the rows, and then filters the columns by transposing
 * the image, running the same row pass and transposing back. The passes share myRowsDone, which
 * joins their progress into one rising count, so the row pass has to come first and the counter
 * has to be reset for each run. A cancel makes the passes hand back the source early, and result()
 * decides at the end what is returned.
 */
#include "imageprocessing/examples/RVImageProcessorExampleGaussImpl.h"

#include "imageprocessing/examples/RVImageProcessorExampleGauss.h"

#include <QTransform>

#include <cmath>
#include <limits>

RVImageProcessorExampleGaussImpl::RVImageProcessorExampleGaussImpl(const QImage &theSource)
    : RVImageProcessorImpl(theSource, QString())
{
}

RVImageProcessorExampleGaussImpl::~RVImageProcessorExampleGaussImpl() = default;

void RVImageProcessorExampleGaussImpl::setSigmaAndBoxSize(double theSigma, int theBoxSize)
{
    mySigma = theSigma;
    // The product is truncated: sigma 1.5 gives radius 4. A sigma of 0.3 gives radius 0, a single
    // tap that leaves the colours as they are.
    myRadius = theBoxSize > 0 ? theBoxSize : int(theSigma * 3.0);
}

int RVImageProcessorExampleGaussImpl::radius() const
{
    return myRadius;
}

void RVImageProcessorExampleGaussImpl::constructFilter(double theSigma, int theRadius, QVector<int> &theFilter,
                                                       double &theNormFactor)
{
    const int taps = 2 * theRadius + 1;
    QVector<double> gauss(std::max(taps, 0));
    double smallest = std::numeric_limits<float>::max();
    for (int i = 0; i < taps; ++i) {
        gauss[i] = std::exp(-double(theRadius - i) * double(theRadius - i) * 0.5 / (theSigma * theSigma));
        smallest = std::min(smallest, gauss[i]);
    }
    double scale = 1.0;
    // Scales up until the smallest tap is whole or reaches 1000, so that truncation costs the
    // outer taps little. With sigma 1 and radius 3 the smallest is 0.01111; five rounds make it
    // 1110.9 and the scale 100000, giving taps 1110, 13533, 60653, 100000 and the mirror image.
    while (std::fmod(smallest, 1.0) > 0.0 && smallest < 1000.0) {
        smallest *= 10.0;
        scale *= 10.0;
    }
    theFilter.resize(gauss.size());
    double sum = 0.0;
    for (int i = 0; i < gauss.size(); ++i) {
        theFilter[i] = int(scale * gauss[i]);
        // Sums the truncated taps, not the exact ones, so that the weights still add up to 1 and
        // brightness is kept; the example gives 250592.
        sum += theFilter[i];
    }
    theNormFactor = 1.0 / sum;
}

QImage RVImageProcessorExampleGaussImpl::applyFilterAlongXDirection(const QImage &theImage, const double &theNormFactor,
                                                                    const QVector<int> &theFilter)
{
    const int width = theImage.width();
    const int height = theImage.height();
    const int taps = theFilter.size();
    QImage result(theImage.size(), theImage.format());
    for (int y = 0; y < height; ++y) {
        if (isCancelled())
            return sourceImage();
        const QRgb *in = reinterpret_cast<const QRgb *>(theImage.constScanLine(y));
        QRgb *out = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // The sums stay integers until the end of the filter. With the default filter they
            // reach at most 250592 * 255 = 63900960, well within 32 bits.
            quint32 red = 0;
            quint32 green = 0;
            quint32 blue = 0;
            for (int k = 0; k < taps; ++k) {
                const int sampleX = x - taps / 2 + k;
                // Samples beyond either end of the row are replaced by the pixel being computed,
                // not by the edge pixel, so the full filter weight is always used.
                const QRgb sample = sampleX >= 0 && sampleX < width ? in[sampleX] : in[x];
                red += quint32(theFilter[k]) * quint32(qRed(sample));
                green += quint32(theFilter[k]) * quint32(qGreen(sample));
                blue += quint32(theFilter[k]) * quint32(qBlue(sample));
            }
            out[x] = qRgb(int(red * theNormFactor), int(green * theNormFactor), int(blue * theNormFactor));
        }
        // The total is the same for both passes, since transposing only swaps width and height.
        // For 400 x 300 the first pass reports 0 to 299 and the second 299 to 698, of 698.
        emit progress(QStringLiteral("ExampleGauss"), QString(), y + myRowsDone, width + height - 2);
    }
    myRowsDone += height - 1;
    return result;
}

QImage RVImageProcessorExampleGaussImpl::applyFilterAlongYDirection(const QImage &theImage, const double &theNormFactor,
                                                                    const QVector<int> &theFilter)
{
    if (isCancelled())
        return sourceImage();
    // Maps (x, y) to (y, x) and is its own inverse, so the same matrix also restores the
    // orientation.
    const QTransform transpose(0, 1, 1, 0, 0, 0);
    return applyFilterAlongXDirection(theImage.transformed(transpose, Qt::FastTransformation), theNormFactor, theFilter)
        .transformed(transpose, Qt::FastTransformation);
}

QImage RVImageProcessorExampleGaussImpl::result()
{
    myRowsDone = 0;
    QVector<int> filter;
    double normFactor = 0.0;
    constructFilter(mySigma, myRadius, filter, normFactor);
    // The passes read and write 32-bit pixels.
    QImage source = sourceImage();
    if (source.depth() != 32)
        source = source.convertToFormat(QImage::Format_ARGB32);
    const QImage blurred =
        applyFilterAlongYDirection(applyFilterAlongXDirection(source, normFactor, filter), normFactor, filter);
    // The cancel state is read here before resetCancel() is asked on the next line; the passes
    // only look at it with isCancelled().
    emit finished(!isCancelled());
    return resetCancel() ? sourceImage() : blurred;
}

std::unique_ptr<RVImageProcessor> RVImageProcessorExampleGaussImpl::previewProcessor(const QImage &theSource) const
{
    return std::make_unique<RVImageProcessorExampleGauss>(theSource);
}
