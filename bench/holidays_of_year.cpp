// holidaysOfYear on a realistic calendarentries.xml (16 provinces, 6 vacations a year for
// 10 years) with school vacations shown and not shown. The vacations are parsed once per
// state of the file; a ratio far above a few (about 90 when every call re-read the file)
// means the file is parsed again at each year.
#include "bench/RVBenchTiming.h"
#include "core/config/RVDirectoryConfig.h"
#include "xml/calendar/RVCalendariumHolidayCalculator.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

// Over the resource folder, looked up at each call as in the program.
class BenchCalculator : public RVCalendariumHolidayCalculator
{
};

// Global because the registered benchmark functions receive only their State. main() fills it once
// the resource paths are set and before any benchmark runs.
std::unique_ptr<BenchCalculator> theCalculator;

// Builds the XML in memory: nine nationwide days, then 16 provinces with 10 x 6 vacations each,
// 960 vacation elements in all.
QByteArray realisticEntries()
{
    QByteArray xml = "<calendarentries><country iso=\"DE\"><nationwide>";
    for (int id : {19, 3, 5, 6, 7, 9, 16, 17})
        xml += "<day id=\"" + QByteArray::number(id) + "\" honor=\"free\"/>";
    xml += "<day name=\"Tag der Deutschen Einheit\" honor=\"free\" date=\"yyyy-10-03\"/></nationwide>";
    // Month and day on which each of the six yearly vacations starts.
    const int starts[][2] = {{2, 3}, {4, 10}, {5, 26}, {7, 20}, {10, 12}, {12, 22}};
    for (int province = 0; province < 16; ++province) {
        xml += "<province name=\"Land " + QByteArray::number(province) + "\"><day id=\"10\" honor=\"free\"/>";
        for (int year = 2016; year < 2026; ++year) {
            for (const auto &start : starts) {
                const QDate first(year, start[0], start[1]);
                // The July vacation ends 42 days after its start, from 20 July to 31 August; the
                // others end after 11. The one from 22 December therefore ends on 2 January of the
                // next year.
                const QDate last = first.addDays(start[0] == 7 ? 42 : 11);
                xml += "<vacation name=\"Ferien\" start=\"" + first.toString(Qt::ISODate).toLatin1() + "\" end=\"" +
                    last.toString(Qt::ISODate).toLatin1() + "\"/>";
            }
        }
        xml += "</province>";
    }
    return xml + "</country></calendarentries>";
}

// The two keys differ only in the vacation flag, so the ratio shows that flag's cost. Province and
// year must occur in realisticEntries(), which writes Land 0 to Land 15 and the years 2016 to
// 2025.
RVCalendariumHolidayCacheKey key(bool theVacations)
{
    RVCalendariumHolidayConfig config;
    config.setCountry(QStringLiteral("DE"));
    config.setProvince(QStringLiteral("Land 7"));
    config.setShowSchoolVacations(theVacations);
    return RVCalendariumHolidayCacheKey(2021, config);
}

// The flag is a template argument, so each value is registered as a benchmark of its own.
template <bool Vacations>
void BM_HolidaysOfYear(benchmark::State &theState)
{
    const RVCalendariumHolidayCacheKey year = key(Vacations);
    for (auto _ : theState)
        benchmark::DoNotOptimize(theCalculator->holidaysOfYear(year));
}
BENCHMARK_TEMPLATE(BM_HolidaysOfYear, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_HolidaysOfYear, false)->Unit(benchmark::kMicrosecond);

double bestMicroseconds(const RVCalendariumHolidayCacheKey &theKey)
{
    // The fastest of 20 rounds, so a slow first round that has to parse the file does not set the
    // result.
    return bestNanoseconds(20, [&theKey] { benchmark::DoNotOptimize(theCalculator->holidaysOfYear(theKey)); }) / 1e3;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("calendarentries.xml")));
    // The checks run left to right, so nothing is opened in an invalid folder and nothing is
    // written to an unopened file.
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly) || file.write(realisticEntries()) < 0)
        return 1;
    // Closing flushes QFile's buffer; otherwise the calculator could read a file whose end is
    // missing.
    file.close();
    RVDirectoryConfig *directories = RVDirectoryConfig::instance();
    // Both paths must be set before the calculator is used, as it looks up the resource folder at
    // each call.
    if (!directories->setResourcePath(folder.path()) ||
        !directories->setWriteableResourcePath(folder.filePath(QStringLiteral("writable"))))
        return 1;
    theCalculator = std::make_unique<BenchCalculator>();

    benchmark::RunSpecifiedBenchmarks();

    const double with = bestMicroseconds(key(true));
    const double without = bestMicroseconds(key(false));
    std::printf("holidaysOfYear with / without school vacations: %.1f (%.0f us / %.0f us, %d bytes of data)\n",
                with / without, with, without, int(file.size()));
    // Destroys the calculator while the application object and the temporary folder still exist;
    // as a global it would otherwise outlive both.
    theCalculator.reset();
    return 0;
}
