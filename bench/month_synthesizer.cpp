// Year and month albums of a source's photos: synthetiseMonthAlbums over 50k photos spread
// over 20 years, against one grouping pass (a hash from month key to an id list) over the
// same photos, and against building each month's list by a scan of all photos, as a
// per-month synthesizer would.
#include "bench/RVBenchTiming.h"
#include "foto/sources/RVExternalFotoImplDataWebService.h"
#include "foto/sources/RVExternalMonthSynthesizer.h"

#include <QCoreApplication>
#include <QHash>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <random>

namespace {

const int PHOTO_COUNT = 50000;
const int YEARS = 20;

// The photos are built once, at the first call, and shared by all three measurements. The fixed
// seed makes each run of the program draw the same random sequence, so results stay comparable.
const QList<RVExternalFoto> &theFotos()
{
    static const QList<RVExternalFoto> fotos = [] {
        std::mt19937 random(1312);
        QList<RVExternalFoto> list;
        list.reserve(PHOTO_COUNT);
        for (int i = 0; i < PHOTO_COUNT; ++i) {
            // Years run from 2000 to 2019, which gives at most 240 month keys and about 208 photos
            // for each. Days stop at 28 so that the date is valid in February too.
            const QDate day(2000 + int(random() % YEARS), 1 + int(random() % 12), 1 + int(random() % 28));
            list.append(RVExternalFoto(RVExternalFotoImplDataWebService(
                RVExternalId(QStringLiteral("bench"), QStringLiteral("foto"), QString::number(i)), QString(),
                RVMediaFormat(MEDIA_FORMAT_JPG), QDateTime(day, QTime(12, 0)), QSize(800, 600), RVGeoPosition(), QUrl(),
                {})));
        }
        return list;
    }();
    return fotos;
}

void synthesize()
{
    benchmark::DoNotOptimize(RVExternalMonthSynthesizer(theFotos()).synthetiseMonthAlbums().size());
}

// The reference pass: one hash lookup and one append per photo, with no album objects built. A
// missing key gets an empty list from operator[] before the append.
void groupOnce()
{
    QHash<QString, RVExternalIdList> byMonth;
    for (const RVExternalFoto &foto : theFotos())
        byMonth[foto.encodedMonthPictureTaken()].append(foto.id());
    benchmark::DoNotOptimize(byMonth.size());
}

// Asks for each month's list separately. With 240 months and a scan of 50,000 photos for each,
// that comes to 12 million photo visits.
void scanPerMonth()
{
    const RVExternalMonthSynthesizer synthesizer(theFotos());
    int ids = 0;
    for (const QString &key : synthesizer.buildMonthsWithPicturesList())
        ids += synthesizer.createFotoList(key).size();
    // The sum depends on each list's size, so the compiler cannot drop the calls that build them.
    benchmark::DoNotOptimize(ids);
}

void BM_SynthetiseMonthAlbums(benchmark::State &theState)
{
    for (auto _ : theState)
        synthesize();
}
BENCHMARK(BM_SynthetiseMonthAlbums)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    // Builds the photos before the first timed run, even if a benchmark filter on the command line
    // kept BM_SynthetiseMonthAlbums from running.
    theFotos();
    const double synthesizeMs = bestNanoseconds(5, synthesize) / 1e6;
    const double groupMs = bestNanoseconds(5, groupOnce) / 1e6;
    const double scanMs = bestNanoseconds(2, scanPerMonth) / 1e6;
    std::printf("month albums of 50k photos over 20 years / one grouping pass: %.2f (%.1f ms / %.1f ms)\n",
                synthesizeMs / groupMs, synthesizeMs, groupMs);
    std::printf("a scan of all photos per month / one grouping pass: %.2f (%.1f ms / %.1f ms)\n", scanMs / groupMs,
                scanMs, groupMs);
    return 0;
}
