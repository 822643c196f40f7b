// Video frames through the video loader, with clips made by libav's encoders at start:
// - frames 0 to 100 in order from an mp4 against the same from an mts (the forward-only
//   bridge reopens the file to start again at frame 0, and reads every packet);
// - the default frames of 20 clips in turn (every fifth clip closes all open files) against
//   4 clips that stay open;
// - 4 threads asking for frames of 4 clips against 1 thread asking for all of them: all
//   video work runs under one mutex, so 4 threads gain nothing.
// On the development machine (shared, load about 25 on 16 cores): mts / mp4 0.27 (10.6 ms
// against 39.7 ms: the seeking bridge seeks to the key frame before every frame past the
// last one and decodes on from there, while the forward-only one reads each packet once);
// 20 clips / 4 warm clips 7.8 (14.0 ms against 1.8 ms); 4 threads / 1 thread 1.36 (43.6 ms
// against 32.1 ms: the one mutex serialises the work and the threads take turns).
#include "bench/RVBenchTiming.h"
#include "imageloader/video/RVVideoLoader.h"
#include "testsupport/RVVideoClips.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

QTemporaryDir *ourDir = nullptr;

QString clipPath(const QString &theName)
{
    return ourDir->path() + QLatin1Char('/') + theName;
}

RVMediaDescriptor frameOf(const QString &thePath, int theFrame)
{
    return RVMediaDescriptor(QFileInfo(thePath), RVVideoFrameDescriptor(theFrame), 0);
}

bool makeClips()
{
    RVClipSettings settings;
    settings.codec = "libx264";
    settings.width = 320;
    settings.height = 240;
    settings.frames = 110;
    settings.container = "mp4";
    bool ok = RVVideoClips::write(clipPath(QStringLiteral("sequence.mp4")), settings);
    settings.container = "mpegts";
    ok = ok && RVVideoClips::write(clipPath(QStringLiteral("sequence.mts")), settings);
    settings.container = "avi";
    settings.codec = "mpeg4";
    settings.frames = 100;
    for (int i = 0; ok && i < 20; ++i)
        ok = RVVideoClips::write(clipPath(QStringLiteral("clip%1.avi").arg(i)), settings);
    return ok;
}

void sequence(benchmark::State &theState, const QString &theName)
{
    const QString path = clipPath(theName);
    for (auto _ : theState) {
        for (int frame = 0; frame <= 100; ++frame)
            benchmark::DoNotOptimize(RVVideoLoader::instance()->drawable(frameOf(path, frame), QSize(-1, -1)));
    }
}

void BM_SequenceMp4(benchmark::State &theState)
{
    sequence(theState, QStringLiteral("sequence.mp4"));
}
BENCHMARK(BM_SequenceMp4)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SequenceMts(benchmark::State &theState)
{
    sequence(theState, QStringLiteral("sequence.mts"));
}
BENCHMARK(BM_SequenceMts)->Unit(benchmark::kMillisecond)->UseRealTime();

// 20 default frames per iteration, from theClips clips in turn.
void defaultFrames(benchmark::State &theState, int theClips)
{
    for (auto _ : theState) {
        for (int i = 0; i < 20; ++i)
            benchmark::DoNotOptimize(RVVideoLoader::instance()->drawable(
                frameOf(clipPath(QStringLiteral("clip%1.avi").arg(i % theClips)), -1), QSize(160, 160)));
    }
}

void BM_DefaultFrames20Clips(benchmark::State &theState)
{
    defaultFrames(theState, 20);
}
BENCHMARK(BM_DefaultFrames20Clips)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DefaultFrames4WarmClips(benchmark::State &theState)
{
    defaultFrames(theState, 4);
}
BENCHMARK(BM_DefaultFrames4WarmClips)->Unit(benchmark::kMillisecond)->UseRealTime();

// Frames 0, 5, ..., 95 of clip theClip.
void stepThrough(int theClip)
{
    const QString path = clipPath(QStringLiteral("clip%1.avi").arg(theClip));
    for (int frame = 0; frame < 100; frame += 5)
        benchmark::DoNotOptimize(RVVideoLoader::instance()->drawable(frameOf(path, frame), QSize(-1, -1)));
}

void BM_FourClipsOneThread(benchmark::State &theState)
{
    for (auto _ : theState) {
        for (int clip = 0; clip < 4; ++clip)
            stepThrough(clip);
    }
}
BENCHMARK(BM_FourClipsOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FourClipsFourThreads(benchmark::State &theState)
{
    for (auto _ : theState) {
        std::vector<std::thread> threads;
        for (int clip = 0; clip < 4; ++clip)
            threads.emplace_back(stepThrough, clip);
        for (std::thread &thread : threads)
            thread.join();
    }
}
BENCHMARK(BM_FourClipsFourThreads)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    ourDir = &dir;
    if (!makeClips()) {
        std::fprintf(stderr, "could not make the clips\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    RVBenchResults results;
    benchmark::RunSpecifiedBenchmarks(&results);
    const auto ratio = [&results](const char *theLabel, const char *theFirst, const char *theSecond) {
        const double first = results.realNanoseconds(theFirst) / 1e6;
        const double second = results.realNanoseconds(theSecond) / 1e6;
        if (first > 0 && second > 0)
            std::printf("%s: %.2fx (%.1f ms / %.1f ms)\n", theLabel, first / second, first, second);
    };
    ratio("mts / mp4, frames 0-100", "BM_SequenceMts/real_time", "BM_SequenceMp4/real_time");
    ratio("20 clips / 4 warm clips, 20 default frames", "BM_DefaultFrames20Clips/real_time",
          "BM_DefaultFrames4WarmClips/real_time");
    ratio("4 threads / 1 thread, 80 frames of 4 clips", "BM_FourClipsFourThreads/real_time",
          "BM_FourClipsOneThread/real_time");
    return 0;
}
