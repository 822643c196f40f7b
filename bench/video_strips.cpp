// Film strips of six 1080p frames:
// - the strip laid out from full-resolution frames and then fitted into a preview of
//   966 x 200, against the same layout from frames fitted into the preview first (ms each,
//   and their ratio);
// - the preview's re-render when the mouse moves onto another field, with the frames
//   already loaded; it must stay under 16 ms.
// On the development machine (shared, load 7.5 to 10.5): full / fitted 35.0 (198.6 ms /
// 5.7 ms); the hover re-render 2.8 ms.
#include "bench/RVBenchTiming.h"
#include "foto/model/RVFotoKeyFileInfo.h"
#include "foto/video/RVVideo.h"
#include "imageprocessing/effects/composite/RVImageProcessorImageGrid.h"
#include "testsupport/RVVideoClips.h"
#include "videoanalysis/dialogs/RVFilmStripPreview.h"
#include "videoanalysis/strips/RVVideoStripDefinition.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int FIELDS = 6;
const QSize PREVIEW(966, 200);

QImage stripFittedIntoThePreview(const QList<QImage> &theFrames)
{
    RVImageProcessorImageGrid grid(theFrames);
    return grid.result().scaled(PREVIEW, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("hd.mp4"));
    RVClipSettings settings;
    settings.width = 1920;
    settings.height = 1080;
    settings.frames = 2 * FIELDS;
    if (!RVVideoClips::write(path, settings)) {
        std::fprintf(stderr, "could not make the clip\n");
        return 1;
    }
    const RVVideo video(RVFoto(RVFotoKeyFileInfo(path, RVVideoFrameDescriptor())));
    const RVFotoList frames = video.frames(0, FIELDS - 1);
    const QList<QImage> full = RVVideoStripDefinition::fullResImages(frames);
    QList<QImage> fitted;
    for (const QImage &image : full)
        fitted.append(image.scaled(PREVIEW, Qt::KeepAspectRatio, Qt::SmoothTransformation));

    const double fullMs = bestNanoseconds(5, [&full] { stripFittedIntoThePreview(full); }) / 1e6;
    const double fittedMs = bestNanoseconds(5, [&fitted] { stripFittedIntoThePreview(fitted); }) / 1e6;
    std::printf("6-field strip from 1080p frames / from frames fitted into %dx%d: %.1f (%.1f ms / %.1f ms)\n",
                PREVIEW.width(), PREVIEW.height(), fullMs / fittedMs, fullMs, fittedMs);

    RVFilmStripPreview preview;
    preview.resize(PREVIEW);
    preview.setVideo(video);
    preview.setFrames(frames);
    preview.show();
    application.processEvents();
    preview.adjustPreview();
    const double hoverMs = bestNanoseconds(10, [&preview] { preview.adjustPreview(); }) / 1e6;
    std::printf("preview re-render on a hover, 6 fields of 1080p: %.1f ms (bound 16 ms)\n", hoverMs);
    return 0;
}
