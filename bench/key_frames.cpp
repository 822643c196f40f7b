// The key-frame search against decoding, and the CEDD extraction it runs per sample:
// - the search of a 2-minute 1080p clip (3,000 frames, start delay off) against decoding
//   every frame of the same clip at medium resolution: the search decodes only every 25th
//   frame, so the ratio must stay well below 1;
// - CEDD extraction of a 500 x 500 image in ms per frame, and the memory of its pixel grids
//   (three int grids and one double grid, each a vector of column vectors).
// On the development machine (shared, load 25 to 42 on 16 cores): search / decoding 0.085
// (5.4 s against 63.2 s); CEDD 12.2 ms a frame, pixel grids 4.8 MiB an extraction.
#include "bench/RVBenchTiming.h"
#include "foto/model/RVFotoKeyFileInfo.h"
#include "imageloader/video/RVVideoLoader.h"
#include "testsupport/RVVideoClips.h"
#include "videoanalysis/cedd/RVCedd.h"
#include "videoanalysis/keyframes/RVKeyFrameExtractor.h"
#include "videoanalysis/keyframes/RVVideoAnalysis.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>
#include <sys/resource.h>

namespace {

constexpr int FRAMES = 3000;
const QSize MID_RES(500, 500);

long peakRssMiB()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// Wall time of one key-frame search of the clip, in ms.
double searchMs(const QString &thePath, int *theFound)
{
    QElapsedTimer timer;
    timer.start();
    RVKeyFrameExtractor extractor(RVFoto(RVFotoKeyFileInfo(thePath, RVVideoFrameDescriptor())), nullptr);
    QEventLoop loop;
    QObject::connect(&extractor, &RVKeyFrameExtractor::foundKeyFrame, [theFound] { ++*theFound; });
    QObject::connect(&extractor, &RVKeyFrameExtractor::finished, &loop, &QEventLoop::quit);
    extractor.start();
    loop.exec();
    return timer.nsecsElapsed() / 1e6;
}

// Wall time of decoding every frame at medium resolution, in ms.
double decodeAllMs(const QString &thePath)
{
    QElapsedTimer timer;
    timer.start();
    for (int frame = 0; frame < FRAMES; ++frame)
        RVVideoLoader::instance()->drawable(RVMediaDescriptor(QFileInfo(thePath), RVVideoFrameDescriptor(frame), 0),
                                            MID_RES);
    return timer.nsecsElapsed() / 1e6;
}

QImage textured()
{
    QImage image(MID_RES, QImage::Format_RGB32);
    QPainter painter(&image);
    for (int x = 0; x < image.width(); x += 6) {
        painter.fillRect(QRect(x, 0, 3, image.height()), QColor::fromHsv(x % 360, 255, 230));
        painter.fillRect(QRect(x + 3, 0, 3, image.height()), QColor::fromHsv((x + 90) % 360, 160, 110));
    }
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("long.mp4"));
    RVClipSettings settings;
    settings.width = 1920;
    settings.height = 1080;
    settings.frames = FRAMES;
    if (!RVVideoClips::write(path, settings)) {
        std::fprintf(stderr, "could not make the clip\n");
        return 1;
    }

    RVVideoAnalysis::setStartDelayForTesting(0);
    int found = 0;
    const double search = searchMs(path, &found);
    const double decode = decodeAllMs(path);
    std::printf("key-frame search / decoding every frame at 500x500, 2 min 1080p: %.3f (%.0f ms / %.0f ms), %d key "
                "frames\n",
                search / decode, search, decode, found);

    const QImage image = textured();
    const double cedd = nanosecondsPerCall([&image] { RVCedd descriptor(image); }, 50) / 1e6;
    const qint64 pixels = qint64(image.width()) * image.height();
    const qint64 gridBytes =
        pixels * (3 * sizeof(int) + sizeof(double)) + 4 * image.width() * qint64(sizeof(QArrayData));
    std::printf("CEDD of 500x500: %.2f ms a frame, pixel grids %.1f MiB an extraction; peak RSS %ld MiB\n", cedd,
                gridBytes / 1048576.0, peakRssMiB());
    return 0;
}
