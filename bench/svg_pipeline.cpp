// The SVG pipeline's hot spots: parseTransformationMatrix over 100k template transform
// lists (short numbers take the integer path; the same lists with an exponent on every
// number go through QString::toDouble), and RVDocumentCache::document for a large
// calendar SVG (a hit is a deep copy, a miss reads and parses the file).
#include "bench/RVBenchTiming.h"
#include "xml/svg/RVDocumentCache.h"
#include "xml/svg/RVSVGImage.h"
#include "xml/svg/RVSVGTransformReader.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <random>

namespace {

// Also the divisor that turns the time of a whole pass into a time per list in main.
const int theListCount = 100000;

// Lists as graphics editors write them; theExponent appends "e0" to every number.
QStringList transformLists(bool theExponent)
{
    // The fixed seed makes both calls draw the same numbers and forms. The fast and slow lists
    // therefore match one by one and differ only in the "e0" suffix, which leaves the value
    // unchanged.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> value(-9999, 9999);
    std::uniform_int_distribution<int> form(0, 3);
    const QString e = theExponent ? QStringLiteral("e0") : QString();
    // Gives -999.9 to 999.9 with at most one decimal: a drawn 1234 becomes "123.4", or "123.4e0"
    // with the exponent.
    auto number = [&] { return QString::number(value(random) / 10.0) + e; };
    QStringList lists;
    for (int i = 0; i < theListCount; ++i) {
        switch (form(random)) {
        case 0:
            lists.append(QStringLiteral("translate(%1,%2)").arg(number(), number()));
            break;
        case 1:
            lists.append(QStringLiteral("matrix(%1,%2,%3,%4,%5,%6)")
                             .arg(number(), number(), number(), number(), number(), number()));
            break;
        case 2:
            lists.append(QStringLiteral("translate(%1 %2) rotate(%3)").arg(number(), number(), number()));
            break;
        default:
            lists.append(QStringLiteral("scale(%1) translate(%2,%3)").arg(number(), number(), number()));
            break;
        }
    }
    return lists;
}

// The list is built at the first call and kept. That first call also pays for building the
// strings, so a timing should start after one call has been made.
const QStringList &fastLists()
{
    static const QStringList lists = transformLists(false);
    return lists;
}

const QStringList &slowLists()
{
    static const QStringList lists = transformLists(true);
    return lists;
}

// Adding up dx uses every parsed matrix and gives main one number to compare. Both passes add in
// the same order, so equal parses give exactly equal sums.
double parseAll(const QStringList &theLists)
{
    double sum = 0;
    for (const QString &list : theLists)
        sum += RVSVGTransformReader::parseTransformationMatrix(list).dx();
    return sum;
}

double parseFast()
{
    return parseAll(fastLists());
}

double parseSlow()
{
    return parseAll(slowLists());
}

// A year of month pages with six weeks of seven days, each day a group with a few parts.
QByteArray calendarSvg()
{
    QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"3000\" height=\"2000\">";
    for (int month = 0; month < 12; ++month) {
        svg += "<g ruma:layertype=\"render\" transform=\"translate(" + QByteArray::number(month * 10) + ",0)\">";
        for (int day = 0; day < 42; ++day) {
            // Integer division and remainder place the day in its week: day 9 gets x = 9 % 7 * 40
            // = 80, y = 9 / 7 * 40 = 40 and the text 10.
            svg += "<g ruma:cal=\"d" + QByteArray::number(day) + "\" class=\"day\"><rect x=\"" +
                QByteArray::number(day % 7 * 40) + "\" y=\"" + QByteArray::number(day / 7 * 40) +
                "\" width=\"38\" height=\"38\"/><text x=\"2\" y=\"12\">" + QByteArray::number(day + 1) +
                "</text><text class=\"holiday\" x=\"2\" y=\"30\">Feiertag</text></g>";
        }
        svg += "</g>";
    }
    return svg + "</svg>";
}

RVSVGImage *calendarImage()
{
    // Static like the image, so the file stays on disk between calls and each miss can read it
    // again.
    static QTemporaryDir folder;
    static RVSVGImage *image = [] {
        const QString path = folder.filePath(QStringLiteral("calendar.svg"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(calendarSvg());
        // The file is closed before the image is made, which flushes the buffered bytes to disk.
        file.close();
        return new RVSVGImage(QFileInfo(path), RVCssSheetTitleIdMap(), false);
    }();
    return image;
}

double documentHit()
{
    return RVDocumentCache::instance()->document(calendarImage()).documentElement().childNodes().count();
}

// Empties the cache and then takes the same route as a hit, so the two times differ by clearing,
// reading and parsing. It leaves the document cached.
double documentMiss()
{
    RVDocumentCache::instance()->clearCache();
    return documentHit();
}

// The work is a template argument, so one loop serves all four benchmarks, and DoNotOptimize keeps
// the compiler from dropping a result nobody reads.
template <double (*Work)()>
void BM_Run(benchmark::State &theState)
{
    for (auto _ : theState)
        benchmark::DoNotOptimize(Work());
}
BENCHMARK_TEMPLATE(BM_Run, parseFast)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Run, parseSlow)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Run, documentHit)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Run, documentMiss)->Unit(benchmark::kMicrosecond);

// The best of five runs, in nanoseconds.
double nanoseconds(double (*theWork)())
{
    return double(bestNanoseconds(5, [theWork] { benchmark::DoNotOptimize(theWork()); }));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    // Takes the benchmark library's own flags out of argc and argv.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    // An exact comparison is meant here, as the suffix must not change any value. It also builds
    // both static lists before the timings below.
    if (parseFast() != parseSlow()) {
        std::printf("the two number paths disagree\n");
        return 1;
    }
    const double fast = nanoseconds(parseFast);
    const double slow = nanoseconds(parseSlow);
    // A pass of 50 ms is 50,000,000 ns, which over 100,000 lists prints as 500 ns per list. A
    // ratio below 1 means the integer path is faster.
    std::printf("parseTransformationMatrix: %.0f ns per list; integer path / QString::toDouble path: %.2f\n",
                fast / theListCount, fast / slow);
    // Loads the document once, so that the hits timed next find it in the cache, even if a
    // benchmark filter skipped the earlier runs.
    documentMiss();
    const double hit = nanoseconds(documentHit);
    const double miss = nanoseconds(documentMiss);
    std::printf("RVDocumentCache::document of a %d-byte calendar: hit %.0f us, miss %.0f us, hit / miss %.2f\n",
                int(calendarSvg().size()), hit / 1000, miss / 1000, hit / miss);
    return 0;
}
