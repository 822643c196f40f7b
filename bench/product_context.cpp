// The template registry keys its containers with product contexts, whose hash is the string
// hash of the short product name plus the theme id. Look-ups in a QHash<RVProductContext, int>
// with separately built contexts, against the same look-ups keyed by the precomputed uint.
// The context keeps its hash in its shared data, so what remains of the ratio is the
// equality test. Themes come shared, as the theme factory hands them out.
#include "bench/RVBenchTiming.h"
#include "core/config/RVDirectoryConfig.h"
#include "core/log/RVLogMessageHandler.h"
#include "productproperties/context/RVProductContext.h"

#include <QCoreApplication>
#include <QHash>
#include <QTemporaryDir>
#include <QVector>

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int LOOK_UPS = 1000000;
const char *const CODES[] = {"ALB6", "ALB7", "ALB9", "ALB13", "CAL6", "CAL7", "CAL12", "ABC123S10", "CUPCOLOR"};
constexpr int THEMES = 12;

RVTheme theme(int theIndex)
{
    return RVTheme(QStringLiteral("theme%1").arg(theIndex), RVProductGroup(PRODUCT_GROUP_BOOK), QString(), QDateTime(),
                   QImage(), {}, QColor(), {}, false, false, false, true, false, {}, true, {});
}

/// Every (type, theme) pair, built anew on each call, so keys and queries share no context data.
QVector<RVProductContext> contexts(const QVector<RVTheme> &theThemes)
{
    QVector<RVProductContext> result;
    for (const char *code : CODES)
        for (const RVTheme &each : theThemes)
            result.append(RVProductContext(RVProductType(QLatin1String(code)), each));
    return result;
}

QHash<RVProductContext, int> ourByContext;
QHash<uint, int> ourByHash;
QVector<RVProductContext> ourQueries;
QVector<uint> ourHashQueries;

void BM_ContextKeys(benchmark::State &theState)
{
    int i = 0;
    for (auto _ : theState)
        benchmark::DoNotOptimize(ourByContext.value(ourQueries.at(++i % ourQueries.size())));
}
BENCHMARK(BM_ContextKeys);

void BM_PrecomputedKeys(benchmark::State &theState)
{
    int i = 0;
    for (auto _ : theState)
        benchmark::DoNotOptimize(ourByHash.value(ourHashQueries.at(++i % ourHashQueries.size())));
}
BENCHMARK(BM_PrecomputedKeys);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    RVLogMessageHandler::instance();
    // An empty resource folder: contexts ask the registry for descriptions it does not have.
    QTemporaryDir resources;
    RVDirectoryConfig::instance()->setResourcePath(resources.path());

    QVector<RVTheme> themes;
    for (int index = 0; index < THEMES; ++index)
        themes.append(theme(index));
    const QVector<RVProductContext> keys = contexts(themes);
    for (int index = 0; index < keys.size(); ++index) {
        ourByContext.insert(keys.at(index), index);
        ourByHash.insert(keys.at(index).hash(), index);
    }
    ourQueries = contexts(themes);
    for (const RVProductContext &query : qAsConst(ourQueries))
        ourHashQueries.append(query.hash());

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    qint64 sum = 0;
    const qint64 byContext = bestNanoseconds(5, [&sum] {
        for (int i = 0; i < LOOK_UPS; ++i)
            sum += ourByContext.value(ourQueries.at(i % ourQueries.size()));
    });
    const qint64 byHash = bestNanoseconds(5, [&sum] {
        for (int i = 0; i < LOOK_UPS; ++i)
            sum += ourByHash.value(ourHashQueries.at(i % ourHashQueries.size()));
    });
    std::printf("%d look-ups, %d keys: contexts %.1f ms, precomputed uint %.1f ms, ratio %.2f (checksum %lld)\n",
                LOOK_UPS, int(keys.size()), byContext / 1e6, byHash / 1e6, double(byContext) / double(byHash),
                static_cast<long long>(sum));
    return 0;
}
