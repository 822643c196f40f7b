// The thumbnail delegate's painting: 1,000 items of one size, half of them videos with the
// film-strip look, painted into an image from a warm cache; the per-item time of the videos
// against that of the photos, the first painting of a video (its strip laid out) against a
// repaint, and whether painting left any load to the cache.
#include "bench/RVBenchTiming.h"
#include "foto/cache/RVFotoAccess.h"
#include "foto/cache/RVFotoCacheManager.h"
#include "foto/explorer/RVFotoDelegate.h"
#include "foto/model/RVFotoKeyFileInfo.h"
#include "foto/views/RVFotoListModel.h"
#include "testsupport/RVVideoClips.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// This many of each kind, so the model holds twice as many rows.
const int KIND_COUNT = 500;
const int ITEM_SIZE = 120;
const int ROUNDS = 5;

// The suffix serves as both name prefix and extension, as in mp4_0.mp4 and png_0.png, so the two
// kinds can share a folder. Separate paths make each copy a photo of its own to the cache.
RVFotoList copies(const QString &theOriginal, const QString &theSuffix, const QTemporaryDir &theDir)
{
    RVFotoList list;
    for (int i = 0; i < KIND_COUNT; ++i) {
        const QString path = theDir.filePath(QStringLiteral("%1_%2.%3").arg(theSuffix).arg(i).arg(theSuffix));
        QFile::copy(theOriginal, path);
        list << RVFoto(RVFotoKeyFileInfo(path, RVVideoFrameDescriptor()));
    }
    return list;
}

} // namespace

int main(int argc, char **argv)
{
    // Qt reads this variable when the application is constructed, so it has to be set before. A
    // value given from outside is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    QTemporaryDir dir;
    const QString clip = dir.filePath(QStringLiteral("clip.mp4"));
    RVClipSettings settings;
    settings.frames = 10;
    if (!RVVideoClips::write(clip, settings))
        return 1;
    const QString still = dir.filePath(QStringLiteral("still.png"));
    QImage picture(160, 120, QImage::Format_RGB32);
    picture.fill(qRgb(40, 120, 200));
    picture.save(still);
    const RVFotoList videos = copies(clip, QStringLiteral("mp4"), dir);
    const RVFotoList photos = copies(still, QStringLiteral("png"), dir);

    RVFotoDelegate delegate;
    delegate.setSizeHint(ITEM_SIZE);
    RVFotoListModel model;
    model.setFotoList(RVFotoList(QList<RVFoto>(videos) + photos));
    QStyleOptionViewItem option;
    // The cell is as large as the delegate asks for and starts at the origin, so it covers the
    // canvas exactly.
    option.rect = QRect(QPoint(0, 0), delegate.sizeHint(option, QModelIndex()));
    option.state = QStyle::State_Enabled;
    // The preloading and the check below both ask for this size. Another size could mean another
    // bucket, and painting would then meet a cold cache.
    const QSize fotoSize = delegate.rectForFoto(option.rect).size();

    // Every photo's bucket of the photo area's size and its metadata, loaded before painting.
    RVFotoCacheDrawable *cache = RVFotoAccess::fotoCacheManager()->fotoCacheDrawableMonitor();
    // Rows are sorted by what the cache says of each photo, not by their position in the model.
    QList<int> videoRows;
    QList<int> photoRows;
    for (int row = 0; row < model.rowCount(); ++row) {
        const RVFoto foto = model.foto(row);
        RVFotoAccess::drawable(foto, fotoSize, RVBackgroundJobPriorityImmediate);
        RVFotoAccess::metaData(foto);
        (RVFotoAccess::isVideo(foto) ? videoRows : photoRows) << row;
    }
    // Waits for the requested loads while still delivering events to this thread, for at most
    // about 20 ms a round.
    while (cache->pendingLoads() > 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    int buckets = 0;
    for (const RVFoto &foto : model.fotos()) {
        // Reset for each photo, so a call that leaves the hint alone is not counted. With a warm
        // cache the count equals the number of rows.
        RVFotoCacheResultHint hint = FOTO_CACHE_RESULT_NOTHING;
        RVFotoAccess::drawable(foto, fotoSize, RVBackgroundJobPriorityLow, &hint);
        buckets += hint == FOTO_CACHE_RESULT_BUCKET ? 1 : 0;
    }

    // Every item is painted over the previous one in the same place; only the model index changes.
    // The canvas is declared before the painter, so it outlives it.
    QImage canvas(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&canvas);
    const auto paintRows = [&](const QList<int> &theRows) {
        for (const int row : theRows)
            delegate.paint(&painter, option, model.index(row, 0));
    };
    // Has to be the first painting of the videos, and a single round: any earlier or second pass
    // would find the strips already laid out. The total is divided by the rows, so 5,000,000 ns
    // for 500 videos are 10 us each.
    const double firstVideoNs = bestNanoseconds(1, [&] { paintRows(videoRows); }) / double(videoRows.size());
    const double videoNs = bestNanoseconds(ROUNDS, [&] { paintRows(videoRows); }) / double(videoRows.size());
    const double photoNs = bestNanoseconds(ROUNDS, [&] { paintRows(photoRows); }) / double(photoRows.size());
    std::printf("paint %d items of %d x %d (%d videos), %d of them served from their bucket\n", model.rowCount(),
                option.rect.width(), option.rect.height(), videoRows.size(), buckets);
    std::printf("per-item paint of a video / of a photo: %.2f (%.1f us / %.1f us)\n", videoNs / photoNs, videoNs / 1e3,
                photoNs / 1e3);
    std::printf("first painting of a video (its film strip laid out) / a repaint: %.1f (%.1f us)\n",
                firstVideoNs / videoNs, firstVideoNs / 1e3);
    // The count was zero when the wait above ended, so anything else here comes from requests made
    // since.
    std::printf("loads left to the cache by painting: %d\n", cache->pendingLoads());
    return 0;
}
