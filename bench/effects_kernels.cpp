// The convolution block on a 12 MP photo. A separable integer Gauss at sigma 2 (13 taps) and
// sigma 25 (151 taps), in ns per pixel: their ratio should stay near the tap ratio 151 / 13
// (about 11.6); a higher one means work per pixel besides the taps. Strong contours (grey
// intensity, two 3 x 3 passes, combine, invert, double) against one 3 x 3 matrix pass on the
// grey image: about 3.
#include "bench/RVBenchTiming.h"
#include "imageprocessing/effects/artistic/RVConvolutionKernelGenerator.h"
#include "imageprocessing/effects/artistic/RVImageProcessorConvolution.h"
#include "imageprocessing/effects/artistic/RVImageProcessorStrongContur.h"
#include "imageprocessing/effects/tone/RVImageProcessorIntensity.h"

#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>
#include <cstdio>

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
    const double pass = bestNanoseconds(3, [&] {
        RVImageProcessorConvolution convolution(grey);
        convolution.setKernelParameters(sobel, divisor);
        convolution.result();
    });
    const double contours = bestNanoseconds(3, [] { RVImageProcessorStrongContur(photo()).result(); });
    std::printf("strong contours 12 MP %.0f ms, one 3 x 3 pass on the grey image %.0f ms, ratio %.1f\n", contours / 1e6,
                pass / 1e6, contours / pass);
    return 0;
}
