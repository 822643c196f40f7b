// Decoding a 24 MP JPEG through the Qt decoder at 160 x 160, 400 x 400 and its natural size:
// libjpeg's DCT scaling makes the small requests cheap. Goal: natural / 160 well over 5.
// Also size() and a 160 x 160 decode of a 24 MP TIFF against the JPEG (a TIFF decode reads
// the whole image once more to check its size), and the anaglyph decoder's size() against
// decode() of a 2 x 12 MP MPO (size() converts the whole file, so the ratio is near 1).
// On the development machine (shared, load about 30 on 16 cores): natural / 160 about 3.7
// (34 ms against 128 ms; at 1/8 every coefficient is still entropy-decoded, which bounds
// the gain), 400 the same as 160; TIFF / JPEG size() about 2.5 (both a few microseconds,
// header only), TIFF / JPEG decode at 160 about 3; anaglyph size() / decode() 1.0.
#include "bench/RVBenchPictures.h"
#include "bench/RVBenchTiming.h"
#include "imageloader/decoders/RVBitmapDecoderAnaglyph.h"
#include "imageloader/decoders/RVBitmapDecoderQt.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

QByteArray encoded(const QImage &theImage, const char *theFormat)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, theFormat);
    writer.setQuality(90);
    writer.write(theImage);
    return data;
}

const QByteArray &jpeg24()
{
    static const QByteArray data = encoded(benchPicture(6000, 4000), "jpg");
    return data;
}

const QByteArray &tiff24()
{
    static const QByteArray data = encoded(benchPicture(6000, 4000), "tiff");
    return data;
}

// Two 12 MP views, each a JPEG that begins with an EXIF APP1 segment, one after the other.
const QByteArray &mpo2x12()
{
    static const QByteArray data = [] {
        static const char app1[] = "\xFF\xE1\x00\x16"
                                   "Exif\0\0"
                                   "II\x2A\x00\x08\x00\x00\x00\x00\x00\x00\x00\x00\x00";
        const QByteArray view = encoded(benchPicture(4240, 2830), "jpg");
        const QByteArray withApp1 = view.left(2) + QByteArray(app1, int(sizeof(app1)) - 1) + view.mid(2);
        return withApp1 + withApp1;
    }();
    return data;
}

const RVBitmapDecoderQt theQt;
const RVBitmapDecoderAnaglyph theAnaglyph;

void BM_JpegDecode(benchmark::State &theState)
{
    const QSize request = theState.range(0) < 0 ? QSize(-1, -1) : QSize(int(theState.range(0)), int(theState.range(0)));
    for (auto _ : theState)
        benchmark::DoNotOptimize(theQt.decode(jpeg24(), "jpg", request, 0));
}
BENCHMARK(BM_JpegDecode)->Arg(160)->Arg(400)->Arg(-1)->Unit(benchmark::kMillisecond);

void BM_Size(benchmark::State &theState)
{
    const bool tiff = theState.range(0) == 1;
    for (auto _ : theState)
        benchmark::DoNotOptimize(theQt.size(tiff ? tiff24() : jpeg24(), tiff ? "tiff" : "jpg"));
}
BENCHMARK(BM_Size)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_AnaglyphSize(benchmark::State &theState)
{
    for (auto _ : theState)
        benchmark::DoNotOptimize(theAnaglyph.size(mpo2x12(), "mpo"));
}
BENCHMARK(BM_AnaglyphSize)->Unit(benchmark::kMillisecond);

void BM_AnaglyphDecode(benchmark::State &theState)
{
    for (auto _ : theState)
        benchmark::DoNotOptimize(theAnaglyph.decode(mpo2x12(), "mpo", QSize(-1, -1), 0));
}
BENCHMARK(BM_AnaglyphDecode)->Unit(benchmark::kMillisecond);

double bestMilliseconds(const std::function<void()> &theWork)
{
    return bestNanoseconds(3, theWork) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Encoding a picture can take longer than Google Benchmark's minimum time: made on first
    // use, it would end the first benchmark using it after one iteration that timed it.
    jpeg24();
    tiff24();
    mpo2x12();
    benchmark::RunSpecifiedBenchmarks();

    const double small = bestMilliseconds([] { theQt.decode(jpeg24(), "jpg", QSize(160, 160), 0); });
    const double medium = bestMilliseconds([] { theQt.decode(jpeg24(), "jpg", QSize(400, 400), 0); });
    const double natural = bestMilliseconds([] { theQt.decode(jpeg24(), "jpg", QSize(-1, -1), 0); });
    std::printf("24 MP JPEG of %.1f MB\n", jpeg24().size() / 1e6);
    std::printf("24 MP JPEG: natural / 160 %.1f, natural / 400 %.1f (%.1f ms, %.1f ms, %.1f ms)\n", natural / small,
                natural / medium, small, medium, natural);

    const double jpegSize = bestMilliseconds([] { theQt.size(jpeg24(), "jpg"); });
    const double tiffSize = bestMilliseconds([] { theQt.size(tiff24(), "tiff"); });
    const double tiffSmall = bestMilliseconds([] { theQt.decode(tiff24(), "tiff", QSize(160, 160), 0); });
    std::printf("24 MP TIFF / JPEG: size() %.1f (%.3f ms / %.3f ms), decode at 160 %.1f (%.1f ms / %.1f ms)\n",
                tiffSize / jpegSize, tiffSize, jpegSize, tiffSmall / small, tiffSmall, small);

    const double anaglyphSize = bestMilliseconds([] { theAnaglyph.size(mpo2x12(), "mpo"); });
    const double anaglyphDecode = bestMilliseconds([] { theAnaglyph.decode(mpo2x12(), "mpo", QSize(-1, -1), 0); });
    std::printf("2 x 12 MP MPO: anaglyph size() / decode() %.2f (%.1f ms / %.1f ms)\n", anaglyphSize / anaglyphDecode,
                anaglyphSize, anaglyphDecode);
    return 0;
}
