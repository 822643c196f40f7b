// The template thumbnail cache's costs, as ratios from one run: a hit against a miss whose
// job is still pending, both on the GUI path over 500 templates (a miss only hands out the
// hour glass and never draws, so both stay at microseconds where a drawing takes
// milliseconds); a background job over a 24 MP background at 200 by
// 200 against 1000 by 1000 (near 1 when decoding dominates); and building a background
// distributor over 300 backgrounds with a cold colour cache against a warm one (the cold
// build draws every background once).
// On the development machine (shared, load 8-15 from other builds): hit / pending miss 0.06-0.08
// (0.1 us / 1.4-2.0 us: three table look-ups and the hour glass, no drawing); 200x200 / 1000x1000
// 0.66-0.98 (30-35 ms / 35-45 ms); cold / warm distributor about 27000-30000 (1.3 s / 0.05 ms).
#include "bench/RVBenchTiming.h"
#include "core/jobs/RVBackgroundJobManager.h"
#include "foto/cache/RVFotoCacheManager.h"
#include "templates/layout/RVBackgroundDistributorNearestNeighbour.h"
#include "templates/layout/RVBackgroundStrategy.h"
#include "templates/model/RVTemplate.h"
#include "templates/model/RVTemplateBackgroundDefinition.h"
#include "templates/thumbnails/RVTemplateThumbnailCache.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

const int TEMPLATES = 500;
const int BACKGROUNDS = 300;
const int RUNS = 5;
const QSize BOX(120, 90);

std::vector<std::unique_ptr<RVTemplate>> theTemplates;

RVTemplate *made(RVAutoThumbOption theRule, const QString &theName)
{
    theTemplates.push_back(std::make_unique<RVTemplate>());
    RVTemplate *result = theTemplates.back().get();
    result->setName(theName);
    result->setThumbnailCreationRule(theRule);
    result->uniqueName();
    return result;
}

void pointAt(RVTemplate *theTemplate, const QString &thePath)
{
    const QFileInfo file(thePath);
    theTemplate->fileParts().setFilePath(file.absolutePath() + QLatin1Char('/'));
    theTemplate->fileParts().setThumbnailFile(file.fileName(), false);
    theTemplate->fileParts().setImageFile(file.fileName());
    theTemplate->fileParts().setType(FileInfoTypeXML);
}

RVTemplateThumbnailContext keyOf(RVTemplate *theTemplate, const QSize &theBox)
{
    return RVTemplateThumbnailContext(theTemplate, theBox, RVProductType(RVProductTypeEnum(17)),
                                      RVPageType(PAGE_TYPE_NORMAL), RVCalendariumParameters(), Qt::white);
}

void hitAgainstPendingMiss()
{
    RVTemplateThumbnailCache *cache = RVTemplateThumbnailCache::instance();
    std::vector<RVTemplateThumbnailContext> hits;
    std::vector<RVTemplateThumbnailContext> misses;
    QImage picture(BOX, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::gray);
    for (int i = 0; i < TEMPLATES; ++i) {
        hits.push_back(keyOf(made(AUTO_THUMB_LAYOUT, QStringLiteral("hit%1").arg(i)), BOX));
        cache->updateCacheData(hits.back(), picture);
        misses.push_back(keyOf(made(AUTO_THUMB_LAYOUT, QStringLiteral("miss%1").arg(i)), BOX));
    }
    // Nothing starts while the queue is held: every miss finds its job still waiting.
    RVBackgroundJobManager::instance()->suspendQueue();
    for (const auto &key : misses)
        cache->thumbnail(key, RVBackgroundJobPriorityNormal);
    const qint64 hit = bestNanoseconds(RUNS, [&] {
        for (const auto &key : hits)
            benchmark::DoNotOptimize(cache->thumbnail(key, RVBackgroundJobPriorityNormal).isNull());
    });
    const qint64 miss = bestNanoseconds(RUNS, [&] {
        for (const auto &key : misses)
            benchmark::DoNotOptimize(cache->thumbnail(key, RVBackgroundJobPriorityNormal).isNull());
    });
    RVBackgroundJobManager::instance()->resumeQueue();
    RVBackgroundJobManager::instance()->waitUntilNoJobIsWaitingOrRunning(120);
    std::printf("thumbnail() over %d templates, hit / miss with a pending job: %.2f (%.1f us / %.1f us per call)\n",
                TEMPLATES, double(hit) / double(miss), hit / 1000.0 / TEMPLATES, miss / 1000.0 / TEMPLATES);
}

void backgroundJobBySize(const QString &theFolder)
{
    QImage large(6000, 4000, QImage::Format_RGB32);
    for (int y = 0; y < large.height(); ++y)
        for (int x = 0; x < large.width(); x += 50)
            large.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
    const QString path = QDir(theFolder).filePath(QStringLiteral("large.jpg"));
    large.save(path, "JPG", 90);
    RVTemplate *background = made(AUTO_THUMB_BACKGROUND, QStringLiteral("large"));
    background->setJigType(JIG_TYPE_BACKGROUND);
    pointAt(background, path);
    RVTemplateThumbnailCache *cache = RVTemplateThumbnailCache::instance();
    const auto drawAt = [&](int theSide) {
        return bestNanoseconds(
            RUNS, [] { RVFotoCacheManager::instance()->clearCache(); },
            [&] {
                benchmark::DoNotOptimize(cache
                                             ->thumbnail(keyOf(background, QSize(theSide, theSide)),
                                                         RVTemplateThumbnailCache::ourUncachedPriority)
                                             .isNull());
            });
    };
    const qint64 small = drawAt(200);
    const qint64 big = drawAt(1000);
    std::printf("background job over a 24 MP background, 200x200 / 1000x1000: %.2f (%.0f ms / %.0f ms)\n",
                double(small) / double(big), small / 1e6, big / 1e6);
}

void distributorColdAgainstWarm(const QString &theFolder)
{
    RVTemplateList backgrounds;
    for (int i = 0; i < BACKGROUNDS; ++i) {
        QImage flat(64, 64, QImage::Format_RGB32);
        flat.fill(QColor::fromHsv(i % 360, 200, 220));
        const QString path = QDir(theFolder).filePath(QStringLiteral("flat%1.png").arg(i));
        flat.save(path);
        RVTemplate *background = made(AUTO_THUMB_BACKGROUND, QStringLiteral("flat%1").arg(i));
        background->setJigType(JIG_TYPE_BACKGROUND);
        background->setLayerDefinitionBackground(RVTemplateBackgroundDefinition(false, 1000 + i, {}));
        pointAt(background, path);
        backgrounds.append(background);
    }
    RVBackgroundStrategy strategy;
    strategy.setexplicitBackgrounds(backgrounds);
    const RVProductContext context(RVProductType(RVProductTypeEnum(17)));
    QElapsedTimer timer;
    timer.start();
    {
        const RVBackgroundDistributorNearestNeighbour cold(strategy, context);
    }
    const qint64 cold = timer.nsecsElapsed();
    const qint64 warm =
        bestNanoseconds(RUNS, [&] { const RVBackgroundDistributorNearestNeighbour again(strategy, context); });
    std::printf("background distributor over %d backgrounds, cold / warm colour cache: %.1f (%.1f ms / %.2f ms)\n",
                BACKGROUNDS, double(cold) / double(warm), cold / 1e6, warm / 1e6);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QTemporaryDir folder;
    hitAgainstPendingMiss();
    backgroundJobBySize(folder.path());
    distributorColdAgainstWarm(folder.path());
    theTemplates.clear();
    return 0;
}
