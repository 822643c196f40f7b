// descriptions(date, config) for every day of a year through the holiday cache, against the
// same texts taken from the calculator's year list for each day, on one thread and on 16
// at once (the cost of the cache and the contention of its one lock). Over the shipped
// calendarentries.xml, Bavaria with school vacations.
#include "bench/RVBenchHolidays.h"
#include "bench/RVBenchTiming.h"
#include "calendar/holidays/RVCalendariumHolidayCache.h"
#include "core/config/RVDirectoryConfig.h"
#include "xml/calendar/RVCalendariumHolidayCalculator.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

const int YEAR = 2025;
const int THREADS = 16;

void yearThroughCache()
{
    static const RVCalendariumHolidayConfig config = rvBenchBavaria();
    RVCalendariumHolidayCache *cache = RVCalendariumHolidayCache::instance();
    for (QDate day(YEAR, 1, 1); day.year() == YEAR; day = day.addDays(1))
        benchmark::DoNotOptimize(cache->descriptions(day, config));
}

void yearThroughCalculator()
{
    static const RVCalendariumHolidayCacheKey key(YEAR, rvBenchBavaria());
    const RVCalendariumHolidayCalculator *calculator = RVCalendariumHolidayCalculator::instance();
    for (QDate day(YEAR, 1, 1); day.year() == YEAR; day = day.addDays(1)) {
        QStringList texts;
        for (const RVCalendariumHoliday &holiday : calculator->holidaysOfYear(key).filter(day))
            texts.append(holiday.description());
        benchmark::DoNotOptimize(texts);
    }
}

void BM_YearThroughCache(benchmark::State &theState)
{
    for (auto _ : theState)
        yearThroughCache();
}
BENCHMARK(BM_YearThroughCache)->Unit(benchmark::kMicrosecond);

void BM_YearThroughCalculator(benchmark::State &theState)
{
    for (auto _ : theState)
        yearThroughCalculator();
}
BENCHMARK(BM_YearThroughCalculator)->Unit(benchmark::kMillisecond);

// Years per second of all threads together, each thread doing theYears years; the best of three runs.
template <typename Work>
double yearsPerSecond(int theThreads, int theYears, Work theWork)
{
    double best = 0;
    for (int run = 0; run < 3; ++run) {
        const RVThreadTimes times = runOnThreads(theThreads, [&] {
            for (int year = 0; year < theYears; ++year)
                theWork();
        });
        best = std::max(best, double(theThreads) * theYears / (times.wallNanoseconds / 1e9));
    }
    return best;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (!RVDirectoryConfig::instance()->setResourcePath(QStringLiteral(RV_BENCH_RESOURCES)))
        return 1;
    yearThroughCache();
    benchmark::RunSpecifiedBenchmarks();

    const double cacheOne = yearsPerSecond(1, 200, yearThroughCache);
    const double calculatorOne = yearsPerSecond(1, 4, yearThroughCalculator);
    const double cacheMany = yearsPerSecond(THREADS, 200, yearThroughCache);
    const double calculatorMany = yearsPerSecond(THREADS, 4, yearThroughCalculator);
    std::printf("one year of day texts, cache / calculator, 1 thread: %.4f (%.0f / %.0f years/s)\n",
                calculatorOne / cacheOne, cacheOne, calculatorOne);
    std::printf("one year of day texts, cache / calculator, %d threads: %.4f (%.0f / %.0f years/s)\n", THREADS,
                calculatorMany / cacheMany, cacheMany, calculatorMany);
    std::printf("cache, %d threads / 1 thread: %.2f (%.0f / %.0f years/s)\n", THREADS, cacheMany / cacheOne, cacheMany,
                cacheOne);
    return 0;
}
