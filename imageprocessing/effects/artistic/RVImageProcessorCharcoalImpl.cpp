/*
 * Turns a picture into a charcoal drawing through a chain of images, each step taking the image
 * the step before returned. The source becomes 8-bit grey, a difference filter leaves bright
 * values where a pixel outshines its surroundings, and inversion makes those strokes dark on a
 * light ground before blurring and contrast stretching. The radius parameter drives both the
 * filter's window and the blur. Cancelling ends the chain early, and the unfinished image is then
 * dropped in favour of the source.
 */
#include "imageprocessing/effects/artistic/RVImageProcessorCharcoalImpl.h"

#include "core/geometry/RVMath.h"
#include "imageprocessing/effects/RVPreviewPixelSize.h"
#include "imageprocessing/effects/artistic/RVConvolutionKernelGenerator.h"
#include "imageprocessing/effects/artistic/RVImageProcessorCharcoal.h"
#include "imageprocessing/effects/artistic/RVImageProcessorConvolution.h"
#include "imageprocessing/effects/tone/RVImageProcessorContrastStretch.h"
#include "imageprocessing/effects/tone/RVImageProcessorGrayscale.h"
#include "imageprocessing/effects/tone/RVImageProcessorInvert.h"
#include "imageprocessing/framework/RVEffectImageTools.h"

#include <algorithm>
#include <functional>

RVImageProcessorCharcoalImpl::RVImageProcessorCharcoalImpl(const QImage &theSource)
    : RVImageProcessorImpl(theSource, tr("Kohlezeichnung"))
{
    addParameter(
        RVEffectImageTools::intParameter(RVImageProcessorCharcoal::ourRadiusParameter, tr("Stiftstärke"), 50, 0, 100),
        parameters().nextFreeRow(), 0);
}

RVImageProcessorCharcoalImpl::~RVImageProcessorCharcoalImpl() = default;

void RVImageProcessorCharcoalImpl::setRadius(double theRadius)
{
    setParameterValue(RVImageProcessorCharcoal::ourRadiusParameter, RVMath::truncateToInt(theRadius));
}

double RVImageProcessorCharcoalImpl::radius() const
{
    return parameterContainer().value(RVImageProcessorCharcoal::ourRadiusParameter).toDouble();
}

double RVImageProcessorCharcoalImpl::blurSigma(double theRadius)
{
    // The upper limit is reached at radius 10, so beyond that a larger radius only widens the
    // difference filter. Radius 1 gives 0.5 and is raised to 1, radius 6 gives 3, and the default
    // 50 gives 5.
    return std::max(std::min(theRadius * 0.5, 5.0), 1.0);
}

int RVImageProcessorCharcoalImpl::getKernelSum(const int &theLeft, const int &theTop, const QImage &theImage,
                                               const QVector<QVector<int>> &theKernel) const
{
    const int width = theImage.width();
    const int height = theImage.height();
    int sum = 0;
    for (int i = 0; i < theKernel.size(); ++i) {
        // Rows and columns are clamped separately, so a window hanging over a corner repeats the
        // corner pixel. The column index is also the byte offset, which holds only for one byte
        // per pixel.
        const uchar *line = theImage.constScanLine(std::clamp(theTop + i, 0, height - 1));
        const QVector<int> &weights = theKernel.at(i);
        for (int j = 0; j < weights.size(); ++j)
            sum += weights.at(j) * line[std::clamp(theLeft + j, 0, width - 1)];
    }
    return sum;
}

QImage RVImageProcessorCharcoalImpl::convolute(const QImage &theImage)
{
    // The copy brings size, format and colour table along; after a cancel the rows not yet reached
    // still hold the input bytes.
    QImage output = theImage.copy();
    QVector<QVector<int>> kernel;
    double divisor = 1.0;
    RVConvolutionKernelGenerator::instance()->generateHVDifferenceFilter(kernel, divisor,
                                                                         RVMath::truncateToInt(radius()));
    const int side = kernel.size();
    const int half = (side - 1) / 2;
    // The kernel counts the pixel itself among the subtracted ones, so adding 1 restores the full
    // factor N². With N = 3, a pixel of 100 among neighbours of 90 gives 900 - 820 = 80, while a
    // flat area gives 0.
    const int centre = kernel.at(half).at(half) + 1;
    const int width = theImage.width();
    const int height = theImage.height();
    QVector<const uchar *> rows(side);
    for (int y = 0; y < height; ++y) {
        if (isCancelled())
            return output;
        for (int i = 0; i < side; ++i)
            rows[i] = theImage.constScanLine(std::clamp(y - half + i, 0, height - 1));
        const uchar *in = theImage.constScanLine(y);
        uchar *out = output.scanLine(y);
        int sum = 0;
        // Up to x = half the column leaving the window would lie left of the image, so these sums
        // are formed in full. The limit of width - 1 keeps images narrower than the window from
        // being written past their row.
        const int fullSums = std::min(half, width - 1);
        for (int x = 0; x <= fullSums; ++x) {
            sum = getKernelSum(x - half, y - half, theImage, kernel);
            out[x] = uchar(std::clamp(sum, 0, 255));
        }
        // The column entering the window is taken off, the one leaving it added back.
        for (int x = half + 1; x < width; ++x) {
            const int entering = std::min(x + half, width - 1);
            const int leaving = x - half - 1;
            int columns = 0;
            for (int i = 0; i < side; ++i)
                columns += kernel.at(i).at(0) * (rows[i][entering] - rows[i][leaving]);
            // The running sum must stay unclamped, as the next pixel builds on it. With N = 3 and
            // three equal rows 10, 10, 10, 40, the sum at x = 2 is -90 and is written as 0; at x =
            // 3 it grows by 270 - 90 to the correct 90, where carrying the 0 on would give 180.
            sum += centre * (in[x] - in[x - 1]) + columns;
            out[x] = uchar(std::clamp(sum, 0, 255));
        }
        emit progress(tr("Faltung"), QString(), y, height - 1);
    }
    return output;
}

QImage RVImageProcessorCharcoalImpl::draw()
{
    RVImageProcessorGrayscale grey(sourceImage());
    // convolute() and getKernelSum() address pixels as single bytes, so the grey image has to be
    // Indexed8.
    grey.setImageParamters(QImage::Format_Indexed8);
    QImage image = applySubProcessor(&grey);
    const std::function<QImage(const QImage &)> steps[] = {
        [this](const QImage &theImage) { return convolute(theImage); },
        [this](const QImage &theImage) {
            // Flat areas leave the filter as 0 and have to become the light paper, with the
            // strokes dark.
            RVImageProcessorInvert invert(theImage);
            return applySubProcessor(&invert);
        },
        [this](const QImage &theImage) {
            const double sigma = blurSigma(radius());
            QVector<int> kernel;
            double divisor = 1.0;
            RVConvolutionKernelGenerator::instance()->generateGaussFilter(sigma, 0, kernel, divisor);
            RVImageProcessorConvolution blur(theImage);
            blur.setKernelParameters(kernel, divisor);
            return applySubProcessor(&blur);
        },
        [this](const QImage &theImage) {
            RVImageProcessorContrastStretch stretch(theImage);
            return applySubProcessor(&stretch);
        },
    };
    for (const auto &step : steps) {
        // Checked before each step, so a cancel during one step spares the remaining ones.
        if (isCancelled())
            break;
        image = step(image);
    }
    return image;
}

QImage RVImageProcessorCharcoalImpl::result()
{
    const QImage image = draw().convertToFormat(QImage::Format_ARGB32);
    // The cancel state is read again after the signal, so a partly processed image is not handed
    // out.
    emit finished(false);
    return isCancelled() ? sourceImage() : image;
}

QImage RVImageProcessorCharcoalImpl::generatePreview(QSize theTargetSize)
{
    auto processor = std::make_unique<RVImageProcessorCharcoal>(sourceImageScaled(theTargetSize));
    // The radius is a length in pixels; left unscaled, it would make strokes on the reduced image
    // look coarser than in the full result.
    processor->setRadius(rvPreviewPixelSize(radius(), sourceImage().width(), theTargetSize.width()));
    return runPreview(*processor);
}

std::unique_ptr<RVImageProcessor> RVImageProcessorCharcoalImpl::previewProcessor(const QImage &theSource) const
{
    return std::make_unique<RVImageProcessorCharcoal>(theSource);
}

QString RVImageProcessorCharcoalImpl::progressLabel() const
{
    return tr("Kohlezeichnung");
}
