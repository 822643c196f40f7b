#include "imageprocessing/effects/artistic/RVImageProcessorConvolutionImpl.h"

#include "core/kernel/RVMetaTypeCoreRegistry.h"
#include "guiwidgets/parameters/RVParameterDescription.h"
#include "imageprocessing/effects/RVPixelLoopFormat.h"
#include "imageprocessing/effects/artistic/RVImageProcessorConvolution.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

/// A weighted sum divided and kept within 0..255; the indexed path rounds, the 32-bit one
/// truncates. A sum of 0 over a divisor of 0 gives 0.
inline uchar toChannel(qint64 theSum, double theDivisor, bool theRounded)
{
    double value = double(theSum) / theDivisor;
    if (theRounded)
        value = std::floor(value + 0.5);
    if (!(value > 0.0))
        return 0;
    return value >= 255.0 ? 255 : uchar(value);
}

/*
 * One row of the pass along the rows, on bytes: theLine is the input row with the edge
 * pixels repeated before and after it, Channels bytes per pixel (a QRgb word is blue, green,
 * red, alpha in memory).
 */
template <int Channels>
void filterLine(const uchar *theLine, const uchar *theInput, uchar *theOutput, int theWidth,
                const QVector<int> &theKernel, double theDivisor, const std::vector<bool> &theAvoided,
                qsizetype theFirstPixel)
{
    const int size = theKernel.size();
    const int *kernel = theKernel.constData();
    for (int x = 0; x < theWidth; ++x) {
        if (!theAvoided.empty() && theAvoided[size_t(theFirstPixel + x)]) {
            std::memcpy(theOutput + x * Channels, theInput + x * Channels, Channels);
            continue;
        }
        qint64 sums[Channels] = {};
        const uchar *window = theLine + x * Channels;
        for (int j = 0; j < size; ++j)
            for (int c = 0; c < Channels; ++c)
                sums[c] += qint64(kernel[j]) * window[j * Channels + c];
        for (int c = 0; c < Channels; ++c)
            theOutput[x * Channels + c] = toChannel(sums[c], theDivisor, Channels == 1);
    }
}
} // namespace

RVImageProcessorConvolutionImpl::RVImageProcessorConvolutionImpl(const QImage &theSource)
    : RVImageProcessorImpl(theSource, QString())
{
    const QPainterPath empty;
    const QVariant emptyRegion(RVMetaTypeCoreRegistry::instance()->qPainterPathVariantUserType(), &empty);
    QSharedPointer<RVParameterDescriptionAbstract> region(new RVParameterDescription);
    region->setParameterName(RVImageProcessorConvolution::ourRegionParameter);
    region->setVisibleName(tr("In diesem Bereich nicht anwenden"));
    region->setDefaultValue(emptyRegion);
    region->setValue(emptyRegion);
    region->setCheckable(false);
    region->setEnabled(false);
    addParameter(region, parameters().nextFreeRow(), 0);
}

RVImageProcessorConvolutionImpl::~RVImageProcessorConvolutionImpl() = default;

void RVImageProcessorConvolutionImpl::setLinearKernel(const QVector<int> &theKernel, double theDivisor)
{
    myLinearKernel = theKernel;
    myDivisor = theDivisor;
    myLinearMode = true;
}

void RVImageProcessorConvolutionImpl::setMatrixKernel(const QVector<QVector<int>> &theKernel)
{
    myLinearKernel.clear();
    myDivisor = 1.0;
    myMatrixKernel = theKernel;
    myLinearMode = false;
}

void RVImageProcessorConvolutionImpl::setRegionToAvoid(const QPainterPath &theRegion)
{
    RVMetaTypeCoreRegistry::instance();
    parameters().setValue(RVImageProcessorConvolution::ourRegionParameter, QVariant::fromValue(theRegion));
}

QPainterPath RVImageProcessorConvolutionImpl::regionToAvoid() const
{
    return parameterContainer().value(RVImageProcessorConvolution::ourRegionParameter).value<QPainterPath>();
}

QImage RVImageProcessorConvolutionImpl::result()
{
    const QImage source = RVPixelLoopFormat::prepared(sourceImage(), true);
    QImage image = myLinearMode ? applyLinearConvolution(source) : applyConvolution(source);
    // Null after a cancel and for a matrix the mode cannot apply.
    if (image.isNull())
        image = sourceImage();
    emit finished(false);
    return image;
}

QImage RVImageProcessorConvolutionImpl::applyLinearConvolution(const QImage &theSource)
{
    const std::vector<bool> avoided = avoidedPixels(theSource.size());
    const QImage rows = applyFilter(theSource, Direction::AlongRows, avoided);
    return rows.isNull() ? rows : applyFilter(rows, Direction::AlongColumns, avoided);
}

QImage RVImageProcessorConvolutionImpl::applyFilter(const QImage &theInput, Direction theDirection,
                                                    const std::vector<bool> &theAvoided)
{
    const int width = theInput.width();
    const int height = theInput.height();
    const bool indexed = theInput.format() == QImage::Format_Indexed8;
    const int channels = indexed ? 1 : 4;
    const int size = myLinearKernel.size();
    const int before = size / 2;
    QImage output(theInput.size(), theInput.format());
    if (indexed)
        output.setColorTable(theInput.colorTable());
    // Along the rows: one input row with its repeated edges; along the columns: the sums of
    // one output row, which read whole input rows.
    std::vector<uchar> line;
    std::vector<qint64> sums;
    if (theDirection == Direction::AlongRows)
        line.resize(size_t(std::max(width + size - 1, 0)) * channels);
    else
        sums.resize(size_t(width) * channels);
    for (int y = 0; y < height; ++y) {
        const uchar *input = theInput.constScanLine(y);
        uchar *out = output.scanLine(y);
        const qsizetype firstPixel = qsizetype(y) * width;
        if (theDirection == Direction::AlongRows) {
            for (int i = 0; i < width + size - 1; ++i) {
                const int x = std::clamp(i - before, 0, width - 1);
                std::memcpy(line.data() + size_t(i) * channels, input + x * channels, channels);
            }
            if (indexed)
                filterLine<1>(line.data(), input, out, width, myLinearKernel, myDivisor, theAvoided, firstPixel);
            else
                filterLine<4>(line.data(), input, out, width, myLinearKernel, myDivisor, theAvoided, firstPixel);
        } else {
            std::fill(sums.begin(), sums.end(), 0);
            for (int j = 0; j < size; ++j) {
                const uchar *row = theInput.constScanLine(std::clamp(y - before + j, 0, height - 1));
                const qint64 weight = myLinearKernel[j];
                for (size_t i = 0; i < sums.size(); ++i)
                    sums[i] += weight * row[i];
            }
            for (int x = 0; x < width; ++x) {
                const bool avoided = !theAvoided.empty() && theAvoided[size_t(firstPixel + x)];
                for (int c = 0; c < channels; ++c) {
                    const int i = x * channels + c;
                    out[i] = avoided ? input[i] : toChannel(sums[size_t(i)], myDivisor, indexed);
                }
            }
        }
        if (rowDone(y, height))
            return QImage();
    }
    return output;
}

QImage RVImageProcessorConvolutionImpl::applyConvolution(const QImage &theSource)
{
    const int size = myMatrixKernel.size();
    const bool square = size > 0 &&
        std::all_of(myMatrixKernel.cbegin(), myMatrixKernel.cend(),
                    [size](const QVector<int> &row) { return row.size() == size; });
    if (!square)
        return QImage();
    return theSource.format() == QImage::Format_Indexed8 ? applyMatrixToIndices(theSource)
                                                         : applyMatrixToColours(theSource);
}

QImage RVImageProcessorConvolutionImpl::applyMatrixToIndices(const QImage &theSource)
{
    const int width = theSource.width();
    const int height = theSource.height();
    const int size = myMatrixKernel.size();
    const int half = size / 2;
    QImage image = theSource.copy();
    std::vector<int> columns(size_t(std::max(width + size - 1, 0)));
    for (size_t i = 0; i < columns.size(); ++i)
        columns[i] = std::clamp(int(i) - half, 0, width - 1);
    std::vector<const uchar *> rows(static_cast<size_t>(size));
    for (int y = 0; y < height; ++y) {
        for (int i = 0; i < size; ++i)
            rows[size_t(i)] = theSource.constScanLine(std::clamp(y - half + i, 0, height - 1));
        uchar *out = image.scanLine(y);
        for (int x = 0; x < width; ++x) {
            qint64 sum = 0;
            for (int i = 0; i < size; ++i) {
                const int *weights = myMatrixKernel[i].constData();
                for (int j = 0; j < size; ++j)
                    sum += qint64(weights[j]) * rows[size_t(i)][columns[size_t(x + j)]];
            }
            out[x] = uchar(std::min<qint64>(std::abs(sum), 255));
        }
        if (rowDone(y, height))
            return QImage();
    }
    return image;
}

QImage RVImageProcessorConvolutionImpl::applyMatrixToColours(const QImage &theSource)
{
    const int width = theSource.width();
    const int height = theSource.height();
    const int size = myMatrixKernel.size();
    const int half = size / 2;
    QImage image = theSource.copy();
    // A border as wide as the whole matrix keeps its pixels.
    for (int y = size; y < height - size; ++y) {
        QRgb *out = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = size; x < width - size; ++x) {
            qint64 red = 0;
            qint64 green = 0;
            qint64 blue = 0;
            for (int i = 0; i < size; ++i) {
                const QRgb *row = reinterpret_cast<const QRgb *>(theSource.constScanLine(y - half + i));
                const int *weights = myMatrixKernel[i].constData();
                for (int j = 0; j < size; ++j) {
                    const QRgb pixel = row[x - half + j];
                    red += qint64(weights[j]) * qRed(pixel);
                    green += qint64(weights[j]) * qGreen(pixel);
                    blue += qint64(weights[j]) * qBlue(pixel);
                }
            }
            const auto inRange = [](qint64 theSum) { return theSum >= 0 && theSum <= 255; };
            out[x] =
                inRange(red) && inRange(green) && inRange(blue) ? qRgb(int(red), int(green), int(blue)) : qRgb(0, 0, 0);
        }
        if (rowDone(y, height))
            return QImage();
    }
    return image;
}

bool RVImageProcessorConvolutionImpl::rowDone(int theRow, int theHeight)
{
    emitProgress(theRow, theHeight - 1);
    return isCancelled();
}

std::vector<bool> RVImageProcessorConvolutionImpl::avoidedPixels(const QSize &theSize) const
{
    const QPainterPath region = regionToAvoid();
    if (region.isEmpty())
        return {};
    std::vector<bool> avoided(size_t(theSize.width()) * size_t(theSize.height()));
    for (int y = 0; y < theSize.height(); ++y)
        for (int x = 0; x < theSize.width(); ++x)
            avoided[size_t(y) * size_t(theSize.width()) + size_t(x)] = region.contains(QPointF(x, y));
    return avoided;
}

std::unique_ptr<RVImageProcessor> RVImageProcessorConvolutionImpl::previewProcessor(const QImage &theSource) const
{
    return std::make_unique<RVImageProcessorConvolution>(theSource);
}

void RVImageProcessorConvolutionImpl::adjustPreview(RVImageProcessorImpl &thePreview, const QImage &) const
{
    auto &preview = static_cast<RVImageProcessorConvolutionImpl &>(thePreview);
    preview.setMatrixKernel(myMatrixKernel);
    // The region to avoid is in the source's pixels; a preview never avoided one.
    preview.parameters().setValueToDefault(RVImageProcessorConvolution::ourRegionParameter);
}

QString RVImageProcessorConvolutionImpl::progressLabel() const
{
    return tr("Faltung");
}
