// Automatic layout of 1,000 photos over a distributor of 5,000 layouts: the distributor
// build (with and without relaxation), the layout of the photos page by page, the same run
// over 10,000 photos, more than the metadata cache holds (goal at most 12 times the time of
// 1,000 when each run reads every photo anew; beside it the 1,000 read from the cache), and
// the latency of findLayout with 8 concurrent callers against one.
#include "bench/RVBenchTiming.h"
#include "foto/cache/RVFotoAccess.h"
#include "foto/cache/RVFotoCacheManager.h"
#include "foto/model/RVFotoKeyFileInfo.h"
#include "templates/areas/RVTemplateAreaDefinitionFoto.h"
#include "templates/layout/RVLayoutDistributor.h"
#include "templates/layout/RVLayoutFotoList.h"
#include "templates/model/RVTemplate.h"
#include "templates/registry/RVTemplateRegistry.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLoggingCategory>

#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

const int LAYOUTS = 5000;
const int PHOTOS = 1000;
const int MANY_PHOTOS = 10000;
const double GROWTH_GOAL = 12;
const int FINDERS = 8;
const int FIND_CALLS = 2000;
const RVPageType NORMAL(PAGE_TYPE_NORMAL);

std::atomic<int> theWarnings {0};

void countMessage(QtMsgType, const QMessageLogContext &, const QString &)
{
    ++theWarnings;
}

RVProductContext product()
{
    return RVProductContext(RVProductType(QStringLiteral("ALB7")));
}

/// Layouts of 1 to 11 photo areas in a grid, every mix of orientations, some inclined.
std::vector<std::unique_ptr<RVTemplate>> makeLayouts()
{
    std::vector<std::unique_ptr<RVTemplate>> result;
    for (int i = 0; i < LAYOUTS; ++i) {
        auto layout = std::make_unique<RVTemplate>();
        layout->setJigType(JIG_TYPE_LAYOUT);
        layout->setName(QStringLiteral("layout %1").arg(i));
        layout->setProductContextGroup(RVProductContextsGroup(product()));
        layout->setPageConstraint(RVPageConstraint(NORMAL, RVPageAlignment(0)));
        layout->setUsableByAssistent(i % 10 != 0);
        const int photos = i % 11 + 1;
        const int portrait = (i / 11) % (photos + 1);
        for (int a = 0; a < photos; ++a) {
            const double cell = 1.0 / 4;
            // 2:3 and 3:2, no panorama: a plain strategy needs no relaxation.
            const QRectF rect((a % 4) * cell, (a / 4) * cell, a < portrait ? cell * 0.6 : cell * 0.9,
                              a < portrait ? cell * 0.9 : cell * 0.6);
            layout->addAreaDefinition(new RVTemplateAreaDefinitionFoto(
                RVRotatedRect(rect, i % 13 == 0 ? 10 : 0), true, RVAreaDecoration(), AREA_POSITION_ANYWHERE,
                IMAGE_FX_NONE, QString(), QSizeF(1, 1), QString(), QPointF(), 1.0, 0));
        }
        layout->enableAreaDefinitions();
        result.push_back(std::move(layout));
    }
    return result;
}

/// Photos known only to the metadata cache; stored at once, so that no store job of theirs runs
/// during the timings. Those the cache has no room for read as unknown when asked again.
RVFotoList makeFotos(int theCount, const QString &theFolder)
{
    RVFotoList result;
    for (int i = 0; i < theCount; ++i) {
        const RVFoto foto(
            RVFotoKeyFileInfo(QStringLiteral("/bench/%1/photo%2.jpg").arg(theFolder).arg(i), RVVideoFrameDescriptor()));
        RVFotoMetaData metaData;
        metaData.setPictureTaken(QDateTime(QDate(2024, 1, 1), QTime(12, 0)).addSecs(i));
        metaData.setPreferredSize(i % 3 == 0 ? QSize(2000, 3000) : QSize(3000, 2000));
        metaData.setAdobeRating(i % 6);
        RVFotoAccess::storeMetaData(foto, metaData, RVBackgroundJobPriorityImmediate);
        result.append(foto);
    }
    return result;
}

RVFotoList theFotos;

/// The pages of one run, one to four photos a page.
void layOutPages(RVLayoutDistributor &theDistributor, const RVLayoutFotoList &theBook)
{
    for (int first = 0, size = 1; first < theBook.size(); first += size, size = size % 4 + 1) {
        const RVLayoutFotoList page = theBook.mid(first, size);
        benchmark::DoNotOptimize(theDistributor.organizeImages(page, theDistributor.findLayout(page, false)));
    }
}

/// One run as a caller makes it: the photos read once, then the pages.
void layOutBook(RVLayoutDistributor &theDistributor, const RVFotoList &theFotos)
{
    layOutPages(theDistributor, RVLayoutFotoList(theFotos));
}

struct RVBookTimes
{
    double run;
    double reading;
    double pages;
    // The run with the metadata cache emptied first: every photo is read anew.
    double coldRun;
};

RVBookTimes timeBook(RVLayoutDistributor &theDistributor, const RVFotoList &theFotos)
{
    const RVLayoutFotoList book(theFotos);
    return {double(bestNanoseconds(5, [&] { layOutBook(theDistributor, theFotos); })),
            double(bestNanoseconds(5, [&] { benchmark::DoNotOptimize(RVLayoutFotoList(theFotos)); })),
            double(bestNanoseconds(5, [&] { layOutPages(theDistributor, book); })),
            double(bestNanoseconds(
                5, [] { RVFotoCacheManager::instance()->fotoMetaDataCacheMonitor()->clearCache(); },
                [&] { layOutBook(theDistributor, theFotos); }))};
}

void BM_BuildDistributor(benchmark::State &theState)
{
    for (auto _ : theState)
        RVLayoutDistributor(product(), RVLayoutStrategy(), AUTO_BOOK_NONE, NORMAL);
}
BENCHMARK(BM_BuildDistributor)->Unit(benchmark::kMillisecond);

void BM_LayOutThousandPhotos(benchmark::State &theState)
{
    RVLayoutDistributor distributor(product(), RVLayoutStrategy(), AUTO_BOOK_NONE, NORMAL);
    for (auto _ : theState)
        layOutBook(distributor, theFotos);
}
BENCHMARK(BM_LayOutThousandPhotos)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    const std::vector<std::unique_ptr<RVTemplate>> layouts = makeLayouts();
    for (const auto &each : layouts)
        RVTemplateRegistry::instance()->insertTemplate(each.get(), true, false);
    // The 1,000 last, so that the metadata cache holds them as it would a book just looked at.
    const RVFotoList manyFotos = makeFotos(MANY_PHOTOS, QStringLiteral("many"));
    theFotos = makeFotos(PHOTOS, QStringLiteral("few"));
    benchmark::RunSpecifiedBenchmarks();

    const auto build = [](RVLayoutFlags theFlags, RVAutoBookLayoutManagerFlags theManager) {
        return double(bestNanoseconds(5, [&] { RVLayoutDistributor(product(), theFlags, theManager, NORMAL); }));
    };
    const double loose = build(LAYOUT_NONE, AUTO_BOOK_NONE);
    const double strict = build(LAYOUT_NONE, AUTO_BOOK_STRICT);
    // Tight layouts are none here: each count relaxes, and a tenth of the layouts, not marked
    // for the assistant, get in through the waiver of step one, each logged.
    const auto assistant = [](int theFlags) {
        return RVAutoBookLayoutManagerFlags(theFlags | AUTO_BOOK_ASSISTANT_ONLY);
    };
    const QtMessageHandler previous = qInstallMessageHandler(countMessage);
    const double relaxing = build(LAYOUT_TIGHT, assistant(AUTO_BOOK_NONE));
    const double relaxingStrict = build(LAYOUT_TIGHT, assistant(AUTO_BOOK_STRICT));
    qInstallMessageHandler(previous);
    // The same build with the category off: what the waiver's messages cost.
    QLoggingCategory::setFilterRules(QStringLiteral("rv.templates.warning=false"));
    const double relaxingQuiet = build(LAYOUT_TIGHT, assistant(AUTO_BOOK_NONE));
    QLoggingCategory::setFilterRules(QString());

    RVLayoutDistributor distributor(product(), RVLayoutStrategy(), AUTO_BOOK_NONE, NORMAL);
    // Every run loads again the photos the cache does not hold; each such load of a missing file logs.
    QLoggingCategory::setFilterRules(QStringLiteral("rv.foto.warning=false\nrv.imageloader.warning=false"));
    const RVBookTimes few = timeBook(distributor, theFotos);
    const RVBookTimes many = timeBook(distributor, manyFotos);
    QLoggingCategory::setFilterRules(QString());
    const double book = few.run;
    const auto find = [&] {
        for (int i = 0; i < FIND_CALLS; ++i)
            benchmark::DoNotOptimize(distributor.findLayout(i % 4, 3, false));
    };
    const RVThreadRate single = bestRateOnThreads(1, FIND_CALLS, find);
    const RVThreadRate contended = bestRateOnThreads(FINDERS, FIND_CALLS, find);
    const double latency1 = 1e9 / single.perSecond;
    const double latency8 = FINDERS * 1e9 / contended.perSecond;

    std::printf("auto layout: %d photos over %d layouts in %.2f ms (distributor build %.2f ms, layout %.2f ms)\n",
                PHOTOS, LAYOUTS, (loose + book) / 1e6, loose / 1e6, book / 1e6);
    std::printf("distributor build / layout of %d photos: %.2f\n", PHOTOS, loose / book);
    std::printf("strict / non-strict build: %.2f without relaxation (%.2f / %.2f ms), %.2f with it (%.2f / %.2f ms, "
                "%d waiver warnings in 5 relaxing builds)\n",
                strict / loose, strict / 1e6, loose / 1e6, relaxingStrict / relaxing, relaxingStrict / 1e6,
                relaxing / 1e6, theWarnings.load());
    std::printf("relaxing build with the waiver's messages / without: %.2f (%.2f / %.2f ms)\n",
                relaxing / relaxingQuiet, relaxing / 1e6, relaxingQuiet / 1e6);
    std::printf("layout of %d / %d photos in one run, each reading every photo anew: %.1f (goal at most %.0f) (%.2f / "
                "%.2f ms)\n",
                MANY_PHOTOS, PHOTOS, many.coldRun / few.coldRun, GROWTH_GOAL, many.coldRun / 1e6, few.coldRun / 1e6);
    std::printf("layout of %d / %d photos in one run, the %d from the metadata cache: %.1f (%.2f / %.2f ms)\n",
                MANY_PHOTOS, PHOTOS, PHOTOS, many.run / few.run, many.run / 1e6, few.run / 1e6);
    std::printf(
        "  its reading of the photos, one metadata read each (the %d not in the metadata cache load): %.1f (%.2f "
        "/ %.2f ms); its pages: %.1f (%.2f / %.2f ms)\n",
        MANY_PHOTOS, many.reading / few.reading, many.reading / 1e6, few.reading / 1e6, many.pages / few.pages,
        many.pages / 1e6, few.pages / 1e6);
    std::printf("findLayout latency with %d concurrent callers / 1: %.2f (%.0f / %.0f ns)\n", FINDERS,
                latency8 / latency1, latency8, latency1);
    RVTemplateRegistry::instance()->clear();
    return 0;
}
