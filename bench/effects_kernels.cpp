// The convolution block on a 12 MP photo. A separable integer Gauss at sigma 2 (13 taps) and
// sigma 25 (151 taps), in ns per pixel: their ratio should stay near the tap ratio 151 / 13
// (about 11.6); a higher one means work per pixel besides the taps. The 3 x 3 Sobel matrix on
// the grey indices that the contours convolve and on the photo's colours, against a plain
// loop over the same matrix held here (goal at most 1.5). Strong contours (grey intensity,
// two 3 x 3 passes, combine, invert, double) against one 3 x 3 matrix pass on the grey
// image.
#include "bench/RVBenchTiming.h"
#include "imageprocessing/effects/artistic/RVConvolutionKernelGenerator.h"
#include "imageprocessing/effects/artistic/RVImageProcessorConvolution.h"
#include "imageprocessing/effects/artistic/RVImageProcessorStrongContur.h"
#include "imageprocessing/effects/tone/RVImageProcessorIntensity.h"

#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <tuple>

namespace {

const QImage &photo()
{
    static const QImage image = [] {
        QImage pixels(4000, 3000, QImage::Format_ARGB32);
        for (int y = 0; y < pixels.height(); ++y) {
            QRgb *row = reinterpret_cast<QRgb *>(pixels.scanLine(y));
            for (int x = 0; x < pixels.width(); ++x)
                row[x] = qRgb((x * 255) / pixels.width(), (y * 255) / pixels.height(), ((x ^ y) * 13) & 0xFF);
        }
        return pixels;
    }();
    return image;
}

QImage gauss(double theSigma)
{
    QVector<int> kernel;
    double divisor = 0.0;
    RVConvolutionKernelGenerator::instance()->generateGaussFilter(theSigma, 0, kernel, divisor);
    RVImageProcessorConvolution convolution(photo());
    convolution.setKernelParameters(kernel, divisor);
    return convolution.result();
}

QImage matrix(const QImage &theSource, const QVector<QVector<int>> &theKernel)
{
    RVImageProcessorConvolution convolution(theSource);
    convolution.setKernelParameters(theKernel, 1.0);
    return convolution.result();
}

/// What the block does with a 3 x 3 matrix on indices, as a plain loop: edge rows and
/// columns repeated, |sum| up to 255.
QImage plainMatrixOnIndices(const QImage &theGrey, const QVector<QVector<int>> &theKernel)
{
    int kernel[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            kernel[i][j] = theKernel[i][j];
    const int width = theGrey.width();
    const int height = theGrey.height();
    QImage result = theGrey.copy();
    for (int y = 0; y < height; ++y) {
        const uchar *rows[3] = {theGrey.constScanLine(std::max(y - 1, 0)), theGrey.constScanLine(y),
                                theGrey.constScanLine(std::min(y + 1, height - 1))};
        uchar *out = result.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const int columns[3] = {std::max(x - 1, 0), x, std::min(x + 1, width - 1)};
            int sum = 0;
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j)
                    sum += kernel[i][j] * rows[i][columns[j]];
            out[x] = uchar(std::min(std::abs(sum), 255));
        }
    }
    return result;
}

/// The same on colours: a border of 3 pixels kept, opaque, black when a sum leaves 0..255.
QImage plainMatrixOnColours(const QImage &thePhoto, const QVector<QVector<int>> &theKernel)
{
    int kernel[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            kernel[i][j] = theKernel[i][j];
    QImage result = thePhoto.copy();
    for (int y = 3; y < thePhoto.height() - 3; ++y) {
        const QRgb *rows[3];
        for (int i = 0; i < 3; ++i)
            rows[i] = reinterpret_cast<const QRgb *>(thePhoto.constScanLine(y - 1 + i));
        QRgb *out = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 3; x < thePhoto.width() - 3; ++x) {
            int red = 0;
            int green = 0;
            int blue = 0;
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j) {
                    const QRgb pixel = rows[i][x - 1 + j];
                    red += kernel[i][j] * qRed(pixel);
                    green += kernel[i][j] * qGreen(pixel);
                    blue += kernel[i][j] * qBlue(pixel);
                }
            const auto inRange = [](int theSum) { return theSum >= 0 && theSum <= 255; };
            out[x] = inRange(red) && inRange(green) && inRange(blue) ? qRgb(red, green, blue) : qRgb(0, 0, 0);
        }
    }
    return result;
}

void BM_Gauss(benchmark::State &theState)
{
    for (auto _ : theState)
        benchmark::DoNotOptimize(gauss(double(theState.range(0))));
    theState.SetItemsProcessed(theState.iterations() * 12000000);
}
BENCHMARK(BM_Gauss)->Arg(2)->Arg(25)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    const double pixels = double(photo().width()) * photo().height();
    const double narrow = bestNanoseconds(3, [] { gauss(2.0); }) / pixels;
    const double wide = bestNanoseconds(2, [] { gauss(25.0); }) / pixels;
    std::printf("separable Gauss 12 MP ARGB32: sigma 2 %.1f ns/pixel, sigma 25 %.1f ns/pixel, ratio %.1f "
                "(taps 151 / 13 = %.1f)\n",
                narrow, wide, wide / narrow, 151.0 / 13.0);

    const QImage grey = RVImageProcessorIntensity(photo()).result();
    QVector<QVector<int>> sobel;
    double divisor = 0.0;
    RVConvolutionKernelGenerator::instance()->generateHorizontalSobel(sobel, divisor);
    for (const auto &[name, image, plain] : {std::tuple {"grey indices", grey, &plainMatrixOnIndices},
                                             std::tuple {"colours", photo(), &plainMatrixOnColours}}) {
        if (matrix(image, sobel) != plain(image, sobel))
            std::printf("the plain loop differs from the block on %s\n", name);
        const double block = bestNanoseconds(3, [&] { matrix(image, sobel); }) / pixels;
        const double loop = bestNanoseconds(3, [&] { plain(image, sobel); }) / pixels;
        std::printf(
            "3 x 3 matrix on 12 MP %s: block %.2f ns/pixel, plain loop %.2f ns/pixel, ratio %.2f (goal <= 1.5)\n", name,
            block, loop, block / loop);
    }
    const double pass = bestNanoseconds(3, [&] { matrix(grey, sobel); });
    const double contours = bestNanoseconds(3, [] { RVImageProcessorStrongContur(photo()).result(); });
    std::printf("strong contours 12 MP %.0f ms, one 3 x 3 pass on the grey image %.0f ms, ratio %.1f\n", contours / 1e6,
                pass / 1e6, contours / pass);
    return 0;
}
