// Product types are built from codes in every product library and thread, and page counts
// are asked per type: 10^6 constructions from mixed codes on 1 and on 16 threads (no lock and
// no shared reference count, so 16 threads should be far faster than one), and minPages() of
// cached types on 1 and on 16 threads (one lock for all).
#include "bench/RVBenchTiming.h"
#include "productbase/pages/RVPageOrganizationCalculator.h"
#include "productbase/pages/RVPageOrganizationManager.h"
#include "productbase/types/RVProductType.h"

#include <QElapsedTimer>
#include <QStringList>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

constexpr int THREADS = 16;
constexpr int CONSTRUCTIONS = 1000000;

const char *const theCodes[] = {"ALB6",     "ALB80_HC", "CAL12",   "PSC101",     "LFP117",   "10x15AGP",
                                "20x30AGP", "20x30QNT", "alb7",    "AB12S10",    "Tasse",    "ALB99",
                                "60x90VLZ", "cal27",    "30x45AD", "100x150ADP", "Leinwand", ""};

/// The codes as new strings, so that threads share no reference count of their input.
QStringList ownCodes()
{
    QStringList codes;
    for (const char *code : theCodes)
        codes.append(QString::fromLatin1(code));
    return codes;
}

void BM_ConstructFromMixedCodes(benchmark::State &theState)
{
    const QStringList codes = ownCodes();
    int next = 0;
    for (auto _ : theState) {
        benchmark::DoNotOptimize(RVProductType(codes.at(next)).productClass());
        next = (next + 1) % codes.size();
    }
}
BENCHMARK(BM_ConstructFromMixedCodes)->Threads(1)->Threads(THREADS)->UseRealTime();

/// Wall time for theCount constructions spread over theThreads threads.
qint64 nanosecondsToConstruct(int theThreads, int theCount)
{
    return bestNanoseconds(3, [theThreads, theCount] {
        std::vector<std::thread> threads;
        for (int t = 0; t < theThreads; ++t) {
            threads.emplace_back([theThreads, theCount] {
                const QStringList codes = ownCodes();
                for (int i = 0; i < theCount / theThreads; ++i)
                    benchmark::DoNotOptimize(RVProductType(codes.at(i % codes.size())).productClass());
            });
        }
        for (std::thread &thread : threads)
            thread.join();
    });
}

class FixedCalculator : public RVPageOrganizationCalculator
{
public:
    RVPageCountOrganization createPageOrganization(const RVProductType &theType) const override
    {
        return theType.isBook() ? RVPageCountOrganization(24, 96, 2) : RVPageCountOrganization(1, 1, 0);
    }
};

/// theTypes asked once, so that the manager has them cached.
QList<RVProductType> cached(const QList<RVProductType> &theTypes)
{
    static FixedCalculator theCalculator;
    static bool theAdded = false;
    if (!theAdded) {
        RVPageOrganizationManager::instance()->addCalculator(&theCalculator);
        theAdded = true;
    }
    for (const RVProductType &type : theTypes)
        RVPageOrganizationManager::instance()->organization(type);
    return theTypes;
}

/// 200 gifts and wall-decor prints known by name: their hash is their type value, so they
/// share two hash chains.
QList<RVProductType> cachedTypes()
{
    QList<RVProductType> types;
    for (int i = 0; i < 100; ++i) {
        types.append(RVProductType(QStringLiteral("Geschenk %1").arg(i)));
        types.append(RVProductType(QStringLiteral("Bild %1").arg(i), PRODUCT_TYPE_FAMILY_407));
    }
    return cached(types);
}

/// The 71 books and calendars, one type value each.
QList<RVProductType> cachedBooksAndCalendars()
{
    QList<RVProductType> types;
    for (qint32 value = 1; value < 200; ++value) {
        const RVProductType type {RVProductTypeEnum(value)};
        if (type.isBook() || type.isCalendar())
            types.append(type);
    }
    return cached(types);
}

void BM_MinPagesOfCachedTypes(benchmark::State &theState)
{
    static const QList<RVProductType> types = cachedTypes();
    RVPageOrganizationManager *manager = RVPageOrganizationManager::instance();
    int next = 0;
    for (auto _ : theState) {
        benchmark::DoNotOptimize(manager->minPages(types.at(next)));
        next = (next + 1) % types.size();
    }
}
BENCHMARK(BM_MinPagesOfCachedTypes)->Threads(1)->Threads(THREADS)->UseRealTime();

/// Wall time for theCount minPages() calls on theTypes spread over theThreads threads.
qint64 nanosecondsForMinPages(const QList<RVProductType> &theTypes, int theThreads, int theCount)
{
    return bestNanoseconds(3, [&theTypes, theThreads, theCount] {
        std::vector<std::thread> threads;
        for (int t = 0; t < theThreads; ++t) {
            threads.emplace_back([&theTypes, theThreads, theCount] {
                RVPageOrganizationManager *manager = RVPageOrganizationManager::instance();
                for (int i = 0; i < theCount / theThreads; ++i)
                    benchmark::DoNotOptimize(manager->minPages(theTypes.at(i % theTypes.size())));
            });
        }
        for (std::thread &thread : threads)
            thread.join();
    });
}

void printMinPages(const char *theWhat, const QList<RVProductType> &theTypes)
{
    const qint64 single = nanosecondsForMinPages(theTypes, 1, CONSTRUCTIONS);
    const qint64 parallel = nanosecondsForMinPages(theTypes, THREADS, CONSTRUCTIONS);
    std::printf("10^6 minPages() of %s: 1 thread %.1f ms, %d threads %.1f ms, speed-up %.1fx\n", theWhat, single / 1e6,
                THREADS, parallel / 1e6, double(single) / double(parallel));
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    const qint64 single = nanosecondsToConstruct(1, CONSTRUCTIONS);
    const qint64 parallel = nanosecondsToConstruct(THREADS, CONSTRUCTIONS);
    std::printf("10^6 constructions: 1 thread %.1f ms, %d threads %.1f ms, speed-up %.1fx\n", single / 1e6, THREADS,
                parallel / 1e6, double(single) / double(parallel));

    printMinPages("200 cached gifts and prints", cachedTypes());
    printMinPages("71 cached books and calendars", cachedBooksAndCalendars());
    return 0;
}
