// Resolving a resource with both the shipped and the writable copy present, against the
// two bare modification-time looks it cannot do without. A ratio well above 1 points to
// extra file-system calls or a costly call counter.
#include "bench/RVBenchTiming.h"
#include "core/config/RVDirectoryConfig.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

const QString theName = QStringLiteral("config/keyaccount.xml");
QString theShipped;
QString theWritable;

void BM_Resource(benchmark::State &theState)
{
    const RVDirectoryConfig *config = RVDirectoryConfig::instance();
    for (auto _ : theState)
        benchmark::DoNotOptimize(config->resource(theName, false));
}
BENCHMARK(BM_Resource);

void BM_TwoModificationTimes(benchmark::State &theState)
{
    for (auto _ : theState) {
        benchmark::DoNotOptimize(QFileInfo(theShipped).lastModified());
        benchmark::DoNotOptimize(QFileInfo(theWritable).lastModified());
    }
}
BENCHMARK(BM_TwoModificationTimes);

bool writeFile(const QString &thePath)
{
    QDir().mkpath(QFileInfo(thePath).absolutePath());
    QFile file(thePath);
    return file.open(QIODevice::WriteOnly) && file.write("<keyaccountinfo/>") > 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Program data goes to a throw-away home.
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    QCoreApplication app(argc, argv);
    // The lookup's call counter logs every 10000th call; keep the report readable.
    qInstallMessageHandler([](QtMsgType theType, const QMessageLogContext &, const QString &theMessage) {
        if (theType != QtDebugMsg)
            std::fprintf(stderr, "%s\n", qPrintable(theMessage));
    });
    benchmark::Initialize(&argc, argv);

    RVDirectoryConfig *config = RVDirectoryConfig::instance();
    if (!config->setResourcePath(home.path()) ||
        !config->setWriteableResourcePath(home.path() + QStringLiteral("/writable")))
        return 1;
    theShipped = home.path() + QLatin1Char('/') + theName;
    theWritable = home.path() + QStringLiteral("/writable/") + theName;
    if (!writeFile(theShipped) || !writeFile(theWritable))
        return 1;

    benchmark::RunSpecifiedBenchmarks();

    const int calls = 200000;
    const double resourceNs =
        nanosecondsPerCall([config] { benchmark::DoNotOptimize(config->resource(theName, false)); }, calls);
    const double bareNs = nanosecondsPerCall(
        [] {
            benchmark::DoNotOptimize(QFileInfo(theShipped).lastModified());
            benchmark::DoNotOptimize(QFileInfo(theWritable).lastModified());
        },
        calls);
    std::printf("resource / two bare modification times: %.2f (%.0f ns / %.0f ns)\n", resourceNs / bareNs, resourceNs,
                bareNs);
    return 0;
}
