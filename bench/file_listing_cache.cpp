// Looking up the cached files of one category directory: the cost per lookup with 50k
// cached paths, and its ratio to 5k paths. The lookup scans the whole list, so about 10x
// is expected; much more would ask for an index by directory.
#include "bench/RVBenchTiming.h"
#include "core/files/RVFileSystemCache.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

constexpr int CATEGORIES = 500;

struct Fixture
{
    QTemporaryDir dir;
    std::unique_ptr<RVFileSystemCache> cache;
};

// A cache of thePaths paths spread evenly over the category directories.
std::unique_ptr<Fixture> makeCache(int thePaths)
{
    auto fixture = std::make_unique<Fixture>();
    const QString root = fixture->dir.path();
    QFile list(root + QStringLiteral("/filehash.txt"));
    list.open(QIODevice::WriteOnly);
    for (int i = 0; i < thePaths; ++i)
        list.write(QStringLiteral("%1/categories/c%2/template%3.svg\n").arg(root).arg(i % CATEGORIES).arg(i).toUtf8());
    list.close();
    fixture->cache = std::make_unique<RVFileSystemCache>(list.fileName(), root + QStringLiteral("/res"),
                                                         root + QStringLiteral("/data"));
    fixture->cache->readListfile();
    return fixture;
}

QDir category(const Fixture &theFixture, int theIndex)
{
    return QDir(theFixture.dir.path() + QStringLiteral("/categories/c%1").arg(theIndex % CATEGORIES));
}

void BM_Lookup(benchmark::State &theState)
{
    const auto fixture = makeCache(int(theState.range(0)));
    int i = 0;
    for (auto _ : theState)
        benchmark::DoNotOptimize(fixture->cache->getFilesInDirectory(category(*fixture, i++), QStringLiteral(".svg")));
}
BENCHMARK(BM_Lookup)->Arg(5000)->Arg(50000)->Unit(benchmark::kMicrosecond);

double microsecondsPerLookup(int thePaths)
{
    const auto fixture = makeCache(thePaths);
    int lookup = 0;
    const auto lookUp = [&] {
        benchmark::DoNotOptimize(
            fixture->cache->getFilesInDirectory(category(*fixture, lookup++), QStringLiteral(".svg")));
    };
    return nanosecondsPerCall(lookUp, 2000) / 1000.0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    const double small = microsecondsPerLookup(5000);
    const double large = microsecondsPerLookup(50000);
    std::printf("lookup with 50k / 5k paths: %.1fx (%.1f us / %.1f us)\n", large / small, large, small);
    return 0;
}
