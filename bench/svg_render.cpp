// Paint latency of one calendar page: priority 0 (the placeholder, while the page is built
// in the job pool) against priority 4 (compile, parse and draw in the painting thread). The
// ratio is why ordinary paints never build in the GUI thread. Also the time to build one
// calendar instruction set against a cache hit, and the holiday-cache calls per set.
// On the development machine: paint about 90 times faster at priority 0 than at 4 (0.2 ms
// against 16 ms), a set about 10^5 times slower to build than to find (55 ms), with 2640
// calls (1760 for texts, 880 for pictures) per set.
#include "bench/RVBenchTiming.h"
#include "core/jobs/RVBackgroundJobManager.h"
#include "xml/calendar/RVAbstractHolidayCache.h"
#include "xml/calendar/RVSVGCompilerInstructionsFactory.h"
#include "xml/svg/RVSVGComposition.h"
#include "xml/svg/RVSVGImageCalendar.h"
#include "xml/svg/RVSVGImageRendererCache.h"

#include <QAtomicInt>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

// Answers at once from the date alone, so a build is timed without real holiday lookups. Only the
// first day of a month gets a text, and no day gets a picture.
class CountingHolidayCache : public RVAbstractHolidayCache
{
public:
    QStringList descriptions(const QDate &theDate, const RVCalendariumHolidayConfig &) override
    {
        myCalls.ref();
        return theDate.day() == 1 ? QStringList {QStringLiteral("Monatsanfang")} : QStringList();
    }
    QPair<QString, QSize> imageFile(const QDate &, const RVCalendariumHolidayConfig &) override
    {
        myCalls.ref();
        return qMakePair(QString(), QSize(-1, -1));
    }
    // Atomic because a page can also be built by the job pool, so calls may come from several
    // threads.
    QAtomicInt myCalls;
};

CountingHolidayCache theHolidays;
// Benchmark functions receive nothing but their state, so they reach the page and the canvas
// through these pointers. Both are null until main points them at its locals, which must outlive
// every paint.
RVSVGComposition *thePage = nullptr;
QImage *theCanvas = nullptr;

QString calendarSvg()
{
    // Six rows of seven cells, each 100 x 100. The cell in row 2, column 3 has its day number
    // cm_day23 at x = 320, y = 360 and its small text 30 below, at y = 390.
    QString cells;
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 7; ++col)
            cells += QStringLiteral("<text x=\"%1\" y=\"%2\" font-size=\"60\" ruma:cal=\"cm_day%3%4\">88</text>"
                                    "<text x=\"%1\" y=\"%5\" font-size=\"12\" ruma:cal=\"cm_holiday%3%40\">x</text>")
                         .arg(col * 100 + 20)
                         .arg(row * 100 + 160)
                         .arg(row)
                         .arg(col)
                         .arg(row * 100 + 190);
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:ruma=\"http://www.rumacolor.de/ruma\" "
                          "width=\"700\" height=\"700\"><text x=\"250\" y=\"70\" font-size=\"60\" "
                          "ruma:cal=\"cm_month_full\">Monat</text>%1</svg>")
        .arg(cells);
}

// The target rectangle has the size of both the canvas and the SVG, so the page is drawn at its
// own scale.
void paint(RVBackgroundJobPriority thePriority)
{
    QPainter painter(theCanvas);
    thePage->render(&painter, QRectF(0, 0, 700, 700), thePriority, Qt::KeepAspectRatio);
}

void BM_PaintPlaceholder(benchmark::State &theState)
{
    // The queue stays suspended, so the page stays pending and the placeholder is drawn.
    RVBackgroundJobManager::instance()->suspendQueue();
    // Drops what an earlier benchmark built. Otherwise the finished page would be painted and not
    // the placeholder.
    RVSVGImageRendererCache::instance()->invalidate(*thePage);
    for (auto _ : theState)
        paint(RVBackgroundJobPriorityLowest);
    // Invalidated before the queue resumes, so that the pending state of this benchmark does not
    // carry over into the next.
    RVSVGImageRendererCache::instance()->invalidate(*thePage);
    RVBackgroundJobManager::instance()->resumeQueue();
}
BENCHMARK(BM_PaintPlaceholder)->Unit(benchmark::kMicrosecond);

void BM_PaintBuildNow(benchmark::State &theState)
{
    for (auto _ : theState) {
        // Inside the loop, since the first paint would otherwise leave a finished page for all the
        // following ones. Its own cost is part of the measured time.
        RVSVGImageRendererCache::instance()->invalidate(*thePage);
        paint(RVBackgroundJobPriorityImmediate);
    }
}
BENCHMARK(BM_PaintBuildNow)->Unit(benchmark::kMicrosecond);

void BM_InstructionsBuild(benchmark::State &theState)
{
    RVSVGCompilerInstructionsFactory *factory = RVSVGCompilerInstructionsFactory::instance();
    for (auto _ : theState) {
        // Without this only the first iteration would build a set and the others would measure a
        // hit.
        factory->clearCache();
        benchmark::DoNotOptimize(factory->instructions(thePage->startDate(), thePage->holidayConfig()));
    }
}
BENCHMARK(BM_InstructionsBuild)->Unit(benchmark::kMicrosecond);

// Nothing is cleared here. The build benchmark registered above leaves its last set in the cache;
// if a filter skips it, the first iteration builds the set and the rest find it.
void BM_InstructionsHit(benchmark::State &theState)
{
    RVSVGCompilerInstructionsFactory *factory = RVSVGCompilerInstructionsFactory::instance();
    for (auto _ : theState)
        benchmark::DoNotOptimize(factory->instructions(thePage->startDate(), thePage->holidayConfig()));
}
BENCHMARK(BM_InstructionsHit)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    QDomDocument document;
    document.setContent(calendarSvg());
    RVSVGImageCalendar design(document, RVCssSheetTitleIdMap());
    RVSVGComposition page(&design);
    page.setStartDate(QDate(2027, 3, 1));
    thePage = &page;
    QImage canvas(700, 700, QImage::Format_ARGB32_Premultiplied);
    theCanvas = &canvas;
    RVSVGCompilerInstructionsFactory *factory = RVSVGCompilerInstructionsFactory::instance();
    // Added before any benchmark runs, so that every set built below asks the counting cache.
    factory->addHolidayCache(&theHolidays);

    benchmark::RunSpecifiedBenchmarks();

    RVSVGImageRendererCache *cache = RVSVGImageRendererCache::instance();
    cache->dummySVGRenderer();
    // Suspended for all 20 runs, so no worker can finish the page between two paints and turn a
    // placeholder into the real picture.
    RVBackgroundJobManager::instance()->suspendQueue();
    // Invalidates before each paint for both priorities, so the two times contain the same extra
    // step and stay comparable.
    const auto paintUncached = [](RVBackgroundJobPriority thePriority) {
        RVSVGImageRendererCache::instance()->invalidate(*thePage);
        paint(thePriority);
    };
    const double placeholder = bestNanoseconds(20, [&] { paintUncached(RVBackgroundJobPriorityLowest); }) / 1e3;
    RVSVGImageRendererCache::instance()->invalidate(*thePage);
    // Resumed only after the placeholder runs. The immediate paints that follow build in this
    // thread and do not wait for the queue.
    RVBackgroundJobManager::instance()->resumeQueue();
    const double buildNow = bestNanoseconds(20, [&] { paintUncached(RVBackgroundJobPriorityImmediate); }) / 1e3;
    std::printf("paint at priority 4 / priority 0: %.0f (%.0f us / %.1f us)\n", buildNow / placeholder, buildNow,
                placeholder);

    factory->clearCache();
    // The benchmarks have already raised the counter. Cleared cache, zeroed counter and a single
    // call together make the number read below the calls of exactly one set.
    theHolidays.myCalls.storeRelaxed(0);
    factory->instructions(page.startDate(), page.holidayConfig());
    const int callsPerSet = theHolidays.myCalls.loadRelaxed();
    const auto buildInstructions = [&] {
        factory->clearCache();
        factory->instructions(page.startDate(), page.holidayConfig());
    };
    const double build = bestNanoseconds(20, buildInstructions) / 1e3;
    // Relies on the last build run having left its set in the cache, so it has to follow the build
    // measurement.
    const double hit =
        bestNanoseconds(20, [&] { factory->instructions(page.startDate(), page.holidayConfig()); }) / 1e3;
    std::printf("instruction set built / cache hit: %.0f (%.0f us / %.1f us), %d holiday-cache calls per set\n",
                build / hit, build, hit, callsPerSet);

    // The page, the design and the canvas are locals of main, so jobs still working on them must
    // end before it returns. The holiday cache is taken out only afterwards, when no job should
    // still ask it.
    RVBackgroundJobManager::instance()->waitUntilNoJobIsWaitingOrRunning(30);
    factory->removeHolidayCache(&theHolidays);
    return 0;
}
