/*
 * Filters an image either with one weight vector applied along rows and then columns, or with a
 * square matrix. The setters store the kernel and the mode; result() prepares the source, runs the
 * chosen path and falls back to the source when that path returns a null image. Each path has one
 * variant for indices and one for 32-bit pixels. All row loops end in rowDone(), which reports
 * progress and tells them to give up after a cancel.
 */
#include "imageprocessing/effects/artistic/RVImageProcessorConvolutionImpl.h"

#include "core/kernel/RVMetaTypeCoreRegistry.h"
#include "guiwidgets/parameters/RVParameterDescription.h"
#include "imageprocessing/effects/RVPixelLoopFormat.h"
#include "imageprocessing/effects/artistic/RVImageProcessorConvolution.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

/// A weighted sum divided and kept within 0..255; the indexed path rounds, the 32-bit one
/// truncates. A sum of 0 over a divisor of 0 gives 0.
inline uchar toChannel(qint64 theSum, double theDivisor, bool theRounded)
{
    double value = double(theSum) / theDivisor;
    if (theRounded)
        value = std::floor(value + 0.5);
    // Written as a negation so that NaN, the outcome of 0 / 0, also lands here; converting NaN to
    // uchar would be undefined. A positive sum over 0 is infinite and becomes 255 below.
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
        // An avoided pixel is copied from the input of this pass, yet it still counts in the sums
        // of its neighbours.
        if (!theAvoided.empty() && theAvoided[size_t(theFirstPixel + x)]) {
            std::memcpy(theOutput + x * Channels, theInput + x * Channels, Channels);
            continue;
        }
        qint64 sums[Channels] = {};
        // The padded line starts size / 2 pixels before the image, so the window for pixel x
        // begins at padded pixel x. With 5 weights, the third one, at j = 2, falls on pixel x
        // itself.
        const uchar *window = theLine + x * Channels;
        for (int j = 0; j < size; ++j)
            for (int c = 0; c < Channels; ++c)
                sums[c] += qint64(kernel[j]) * window[j * Channels + c];
        // One channel means indices, which are rounded: 1019 over 4 is 254.75 and gives 255, while
        // a 32-bit channel gets 254.
        for (int c = 0; c < Channels; ++c)
            theOutput[x * Channels + c] = toChannel(sums[c], theDivisor, Channels == 1);
    }
}

/// The weights of a square matrix, row after row.
std::vector<int> flattened(const QVector<QVector<int>> &theKernel)
{
    std::vector<int> weights;
    // The capacity assumes a square matrix, and so does the later lookup of weight [i][j] at i *
    // size + j; applyConvolution() rejects other shapes beforehand.
    weights.reserve(size_t(theKernel.size()) * size_t(theKernel.size()));
    for (const QVector<int> &row : theKernel)
        weights.insert(weights.end(), row.cbegin(), row.cend());
    return weights;
}

/// Whether every weighted sum of channel values (0 to 255) fits into an int.
bool sumsFitInt(const std::vector<int> &theWeights)
{
    // The worst case is 255 under every weight with all signs working together, so the absolute
    // weights bound each intermediate sum as well. The total may reach 8421504, since 255 times
    // that is 2147483520 and still fits an int. Widening before std::abs covers the smallest int
    // too, whose absolute value an int cannot hold.
    qint64 total = 0;
    for (const int weight : theWeights)
        total += std::abs(qint64(weight));
    return total * 255 <= std::numeric_limits<int>::max();
}

/// theTap(i, j, weight) for every non-zero weight at row i and column j of the matrix.
template <typename Tap>
void forEachWeight(const std::vector<int> &theWeights, int theSize, Tap theTap)
{
    for (int i = 0; i < theSize; ++i)
        for (int j = 0; j < theSize; ++j) {
            const int weight = theWeights[size_t(i * theSize + j)];
            // A zero weight adds nothing, and skipping it saves a whole loop over the row.
            if (weight != 0)
                theTap(i, j, weight);
        }
}

/// One row of indices: theLines are the matrix's rows of input with their edges repeated.
template <typename Sum>
void indexRow(const std::vector<const uchar *> &theLines, const std::vector<int> &theWeights, int theSize,
              std::vector<Sum> &theSums, uchar *theOutput)
{
    // The row width is taken from the sums, so the caller must size that vector to the image
    // width.
    const int width = int(theSums.size());
    Sum *sums = theSums.data();
    // The caller reuses the sums for each row, so the previous row's values have to go first.
    std::fill(sums, sums + width, Sum(0));
    // One short loop per weight over the whole row, which the compiler vectorises.
    forEachWeight(theWeights, theSize, [&](int i, int j, int theWeight) {
        const uchar *values = theLines[size_t(i)] + j;
        // Converting the weight first makes the product below as wide as the sum; with 64-bit sums
        // an int product could overflow.
        const Sum weight = theWeight;
        for (int x = 0; x < width; ++x)
            sums[x] += weight * values[x];
    });
    for (int x = 0; x < width; ++x) {
        const Sum sum = theSums[size_t(x)];
        // The sign is dropped before the limit is applied: -40 becomes 40 and -300 becomes 255, so
        // edges in both directions show.
        theOutput[x] = uchar(std::min<Sum>(sum < 0 ? -sum : sum, 255));
    }
}

/*
 * The computed part of one row of colours, theSums holding red, green and blue of each of
 * its pixels one after the other; theLines are the source rows under the matrix, each from
 * the column under the matrix's left edge for the first computed pixel.
 */
template <typename Sum>
void colourRow(const std::vector<const QRgb *> &theLines, const std::vector<int> &theWeights, int theSize,
               std::vector<Sum> &theSums, QRgb *theOutput)
{
    // The three colours lie in separate blocks of count sums, red first, so each runs through
    // memory without gaps.
    const int count = int(theSums.size() / 3);
    Sum *red = theSums.data();
    Sum *green = red + count;
    Sum *blue = green + count;
    std::fill(theSums.begin(), theSums.end(), Sum(0));
    forEachWeight(theWeights, theSize, [&](int i, int j, int theWeight) {
        const QRgb *pixels = theLines[size_t(i)] + j;
        const Sum weight = theWeight;
        for (int x = 0; x < count; ++x) {
            const QRgb pixel = pixels[x];
            red[x] += weight * Sum((pixel >> 16) & 0xFF);
            green[x] += weight * Sum((pixel >> 8) & 0xFF);
            blue[x] += weight * Sum(pixel & 0xFF);
        }
    });
    // One colour out of range blackens the whole pixel: sums of 300, 40 and 40 give black, not
    // 255, 40, 40. Source alpha is not read, and qRgb() makes both outcomes opaque.
    const auto inRange = [](Sum theSum) { return theSum >= 0 && theSum <= 255; };
    for (int x = 0; x < count; ++x)
        theOutput[x] = inRange(red[x]) && inRange(green[x]) && inRange(blue[x])
            ? qRgb(int(red[x]), int(green[x]), int(blue[x]))
            : qRgb(0, 0, 0);
}
} // namespace

RVImageProcessorConvolutionImpl::RVImageProcessorConvolutionImpl(const QImage &theSource)
    : RVImageProcessorImpl(theSource, QString())
{
    const QPainterPath empty;
    // The variant copies the path, so the local one may go out of scope. The same empty path
    // serves as value and default, which lets adjustPreview() clear the region by resetting the
    // parameter.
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
    // The matrix kernel is left in place, as only the mode flag decides which kernel result()
    // uses.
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
    // Called for its side effect alone, before the path is wrapped in a variant; the constructor
    // takes the variant type from the same registry.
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
    // Both passes work on images of the same size, so one mask serves both and the costly path
    // test runs once per pixel. The first pass copies avoided pixels unchanged and the second
    // copies them again, which carries the source value through.
    const std::vector<bool> avoided = avoidedPixels(theSource.size());
    const QImage rows = applyFilter(theSource, Direction::AlongRows, avoided);
    // The divisor is applied in each pass, with the values cut to 8 bits in between. Weights 1, 2,
    // 1 over 4 keep a flat 100 at 400 / 4 = 100 both times; a divisor other than the weights' sum
    // would change the brightness twice.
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
    // The new image starts with undefined pixels, so it may be returned only once every row has
    // been written.
    QImage output(theInput.size(), theInput.format());
    // Indices mean nothing without their colours, and a newly made image has no table.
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
        // Widened before multiplying, since the pixel number in a very large image can exceed an
        // int.
        const qsizetype firstPixel = qsizetype(y) * width;
        if (theDirection == Direction::AlongRows) {
            for (int i = 0; i < width + size - 1; ++i) {
                // For a width of 4 and 3 weights, the six entries are pixels 0, 0, 1, 2, 3, 3, so
                // filterLine() needs no border test.
                const int x = std::clamp(i - before, 0, width - 1);
                std::memcpy(line.data() + size_t(i) * channels, input + x * channels, channels);
            }
            if (indexed)
                filterLine<1>(line.data(), input, out, width, myLinearKernel, myDivisor, theAvoided, firstPixel);
            else
                filterLine<4>(line.data(), input, out, width, myLinearKernel, myDivisor, theAvoided, firstPixel);
        } else {
            std::fill(sums.begin(), sums.end(), 0);
            // Whole input rows are weighted and added one after another, which reads memory in
            // order instead of jumping down each column. They come from theInput, never from
            // output, so rows already filtered do not feed into later ones.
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
        // The null image marks the cancel for the callers and discards the rows not yet written.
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
    // Rows of differing length would shift the flattened weights or make the lookup run past their
    // end.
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
    const std::vector<int> weights = flattened(myMatrixKernel);
    // Int sums are used when they cannot overflow, as more of them fit into one vector
    // instruction; otherwise the 64-bit buffer is filled and the int one stays empty.
    const bool narrowSums = sumsFitInt(weights);
    QImage image = theSource.copy();
    // The input rows under the matrix, each with its edge pixels repeated before and after.
    const size_t padded = size_t(width + size - 1);
    std::vector<uchar> lines(padded * size_t(size));
    std::vector<const uchar *> starts(static_cast<size_t>(size));
    std::vector<int> sums(narrowSums ? size_t(width) : 0);
    std::vector<qint64> wideSums(narrowSums ? 0 : size_t(width));
    for (int y = 0; y < height; ++y) {
        for (int i = 0; i < size; ++i) {
            const uchar *input = theSource.constScanLine(std::clamp(y - half + i, 0, height - 1));
            uchar *line = lines.data() + size_t(i) * padded;
            // There are half copies before the row and size - 1 - half after it: one and one for a
            // 3 x 3 matrix, two and one for a 4 x 4. Together with the row they fill exactly the
            // padded width.
            std::memset(line, input[0], size_t(half));
            std::memcpy(line + half, input, size_t(width));
            std::memset(line + half + width, input[width - 1], size_t(size - 1 - half));
            starts[size_t(i)] = line;
        }
        if (narrowSums)
            indexRow(starts, weights, size, sums, image.scanLine(y));
        else
            indexRow(starts, weights, size, wideSums, image.scanLine(y));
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
    const std::vector<int> weights = flattened(myMatrixKernel);
    const bool narrowSums = sumsFitInt(weights);
    // Starting from a copy leaves the uncomputed border with its source pixels. An image no wider
    // or no higher than twice the matrix size therefore comes back unchanged.
    QImage image = theSource.copy();
    // A border as wide as the whole matrix keeps its pixels, so the matrix never reaches
    // beyond the image.
    const int count = std::max(width - 2 * size, 0);
    std::vector<const QRgb *> lines(static_cast<size_t>(size));
    std::vector<int> sums(narrowSums ? size_t(count) * 3 : 0);
    std::vector<qint64> wideSums(narrowSums ? 0 : size_t(count) * 3);
    // With n = 3 and a width of 10, count is 4 and pixels 3 to 6 are computed. The line pointers
    // start at column 3 - 1 = 2, the matrix's left edge for pixel 3.
    for (int y = size; y < height - size; ++y) {
        // Rows without a pixel to compute still reach rowDone(), so progress and cancelling work
        // there too.
        if (count > 0) {
            for (int i = 0; i < size; ++i)
                lines[size_t(i)] = reinterpret_cast<const QRgb *>(theSource.constScanLine(y - half + i)) + size - half;
            QRgb *out = reinterpret_cast<QRgb *>(image.scanLine(y)) + size;
            if (narrowSums)
                colourRow(lines, weights, size, sums, out);
            else
                colourRow(lines, weights, size, wideSums, out);
        }
        if (rowDone(y, height))
            return QImage();
    }
    return image;
}

bool RVImageProcessorConvolutionImpl::rowDone(int theRow, int theHeight)
{
    // Progress goes out first, so a cancel issued by a directly connected slot takes effect in the
    // same row.
    emitProgress(theRow, theHeight - 1);
    return isCancelled();
}

std::vector<bool> RVImageProcessorConvolutionImpl::avoidedPixels(const QSize &theSize) const
{
    const QPainterPath region = regionToAvoid();
    // An empty vector stands for nothing to avoid, so the filters must test for it before indexing
    // and the usual case needs no mask.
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
    // The cast requires an implementation of this class, which is what the processor made by
    // previewProcessor() is built on.
    auto &preview = static_cast<RVImageProcessorConvolutionImpl &>(thePreview);
    preview.setMatrixKernel(myMatrixKernel);
    // The region to avoid is in the source's pixels; a preview never avoided one.
    preview.parameters().setValueToDefault(RVImageProcessorConvolution::ourRegionParameter);
}

QString RVImageProcessorConvolutionImpl::progressLabel() const
{
    return tr("Faltung");
}
