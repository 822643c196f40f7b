// Template-loading jobs ask the description registry for page sizes and alignments on pool
// threads. The queries read immutable descriptions without a lock, so 16 threads should
// answer close to 16 times as many calls per second as one; sizeSpec builds a page size
// spec, pageAlignment only computes. Calls per second on 16 threads against 1 thread, for
// both, and for a reference of the same hash look-up without the query behind it.
#include "bench/RVBenchTiming.h"
#include "core/log/RVLogMessageHandler.h"
#include "productproperties/registry/RVProductTypeConfigRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int THREADS = 16;
constexpr int CALLS_PER_THREAD = 1000000;

const char BOOK[] = "<products><product name=\"ALB6\" binding=\"hardcover\" bleedmargin=\"30\" "
                    "coverextrahorizontal=\"100\" safetymargin=\"50\"><usablesize width=\"2000\" height=\"1500\" "
                    "orientation=\"landscape\"/><pages>cover,spine,normalpages,cover</pages><spines>"
                    "<spine pages=\"24\" width=\"60\"/><spine pages=\"26\" width=\"62\"/>"
                    "<spine pages=\"28\" width=\"64\"/></spines></product></products>";

const RVProductTypeConfigRegistry *ourRegistry = nullptr;
const RVProductType BOOK_TYPE(QStringLiteral("ALB6"));
const RVPageSizeKey KEY(RVPageContext(RVPageType(PAGE_TYPE_NORMAL), PAGE_ALIGNMENT_LEFT), 24);

void sizeSpecCall(int theIndex)
{
    const RVPageSizeSpec spec = ourRegistry->sizeSpec(BOOK_TYPE, KEY);
    benchmark::DoNotOptimize(spec.totalSize());
    benchmark::DoNotOptimize(theIndex);
}

void alignmentCall(int theIndex)
{
    benchmark::DoNotOptimize(ourRegistry->pageAlignment(BOOK_TYPE, theIndex % 40));
}

void lookUpCall(int theIndex)
{
    benchmark::DoNotOptimize(&ourRegistry->description(BOOK_TYPE));
    benchmark::DoNotOptimize(theIndex);
}

void BM_SizeSpec(benchmark::State &theState)
{
    int i = 0;
    for (auto _ : theState)
        sizeSpecCall(++i);
}
BENCHMARK(BM_SizeSpec)->Threads(1)->Threads(THREADS)->UseRealTime();

void BM_PageAlignment(benchmark::State &theState)
{
    int i = 0;
    for (auto _ : theState)
        alignmentCall(++i);
}
BENCHMARK(BM_PageAlignment)->Threads(1)->Threads(THREADS)->UseRealTime();

double printRatio(const char *theWhat, void (*theCall)(int))
{
    return printThreadScaling(theWhat, "calls", THREADS, CALLS_PER_THREAD, [theCall] {
        for (int i = 0; i < CALLS_PER_THREAD; ++i)
            theCall(i);
    });
}

} // namespace

int main(int argc, char **argv)
{
    // The user defaults folder lies below the home; keep the benchmark out of the real one.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
    QCoreApplication application(argc, argv);
    RVLogMessageHandler::instance();
    QTemporaryDir products;
    QFile file(QDir(products.path()).filePath(QStringLiteral("book.xml")));
    if (!file.open(QIODevice::WriteOnly) || file.write(BOOK) < 0)
        return 1;
    file.close();
    const RVProductTypeConfigRegistry registry((QDir(products.path())));
    ourRegistry = &registry;
    if (!registry.exists(BOOK_TYPE))
        return 1;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    const double sizeSpec = printRatio("sizeSpec(type, key)", sizeSpecCall);
    const double alignment = printRatio("pageAlignment(type, index)", alignmentCall);
    const double reference = printRatio("description look-up alone (reference)", lookUpCall);
    std::printf("16-thread / 1-thread call rate: sizeSpec %.2f, pageAlignment %.2f, look-up %.2f\n", sizeSpec,
                alignment, reference);
    return 0;
}
