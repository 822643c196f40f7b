// One render of each shipped calendar layout for March 2027 (German holidays of the shipped
// data, Bavaria with school vacations), at thumbnail size (a scaled painter over the print
// area, as template thumbnails paint) and at print size; then thumbnails of all layouts on
// 1 and on 16 threads (one set and several sets on each thread), and the two shared costs
// every render pays: the 1 x 1 image that each measurement without a device builds, and the
// holiday cache's lock behind each cell type.
#include "bench/RVBenchTiming.h"
#include "calendar/renderers/RVCalendariumRenderer.h"
#include "calendar/renderers/RVCalendariumRendererFactory.h"
#include "calendar/schemas/RVCalendariumColorSchemaListModel.h"
#include "calendar/schemas/RVCalendariumLayoutSchemaListModel.h"
#include "core/config/RVDirectoryConfig.h"

#include <QGuiApplication>
#include <QPainter>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

const QDate MARCH_2027(2027, 3, 1);
const QSizeF PRINT_AREA(2970, 2100);
const int THREADS = 16;
const int SETS_PER_THREAD = 8;

RVCalendariumHolidayConfig bavaria()
{
    RVCalendariumHolidayConfig config;
    config.setCountry(QStringLiteral("DE"));
    config.setProvince(QStringLiteral("Bayern"));
    config.setShowHolidays(true);
    config.setShowSchoolVacations(true);
    return config;
}

RVCalendariumParameters parametersOf(int theRow)
{
    RVCalendariumParameters parameters;
    parameters.setLayoutSchema(RVCalendariumLayoutSchemaListModel::instance()->schema(theRow));
    parameters.setColorSchema(RVCalendariumColorSchemaListModel::instance()->schema(0));
    return parameters;
}

// A renderer made, configured and used once, as the thumbnail painter does.
void renderOnce(const RVCalendariumParameters &theParameters, QImage &theImage)
{
    static const RVCalendariumHolidayConfig config = bavaria();
    std::unique_ptr<RVCalendariumRenderer> renderer(
        RVCalendariumRendererFactory::instance()->createRenderer(theParameters));
    renderer->setHolidayConfig(config);
    renderer->setCalendarInformation(MARCH_2027, QDate(2027, 1, 1), QDate(2027, 12, 31), PRINT_AREA);
    theImage.fill(Qt::white);
    QPainter painter(&theImage);
    const double scale = theImage.width() / PRINT_AREA.width();
    painter.scale(scale, scale);
    renderer->render(painter, QRectF(QPointF(0, 0), PRINT_AREA), MARCH_2027);
}

void BM_Render(benchmark::State &theState, int theRow, int theWidth)
{
    const RVCalendariumParameters parameters = parametersOf(theRow);
    QImage image(theWidth, qRound(theWidth * PRINT_AREA.height() / PRINT_AREA.width()), QImage::Format_ARGB32);
    for (auto _ : theState)
        renderOnce(parameters, image);
}

void allThumbnails()
{
    static thread_local QImage image(160, 113, QImage::Format_ARGB32);
    for (int row = 0; row < RVCalendariumLayoutSchemaListModel::instance()->rowCount(); ++row)
        renderOnce(parametersOf(row), image);
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (!RVDirectoryConfig::instance()->setResourcePath(QStringLiteral(RV_BENCH_RESOURCES)))
        return 1;
    const RVCalendariumLayoutSchemaListModel *layouts = RVCalendariumLayoutSchemaListModel::instance();
    for (int row = 0; row < layouts->rowCount(); ++row) {
        const std::string name = layouts->schema(row).name().toStdString();
        for (const int width : {160, 2970})
            benchmark::RegisterBenchmark(("BM_Render/" + name + "/" + std::to_string(width)).c_str(), BM_Render, row,
                                         width)
                ->Unit(benchmark::kMillisecond);
    }
    allThumbnails();
    benchmark::RunSpecifiedBenchmarks();

    const RVThreadRate single = bestRateOnThreads(1, 1, allThumbnails);
    const RVThreadRate parallel = bestRateOnThreads(THREADS, 1, allThumbnails);
    // The CPU time of a set shows threads waiting on each other even when the shared machine
    // grants fewer cores than threads.
    std::printf("thumbnails of all nine layouts, %d threads / 1 thread: %.2f, goal >= 4 (%.0f / %.0f sets/s, %.1f / "
                "%.1f ms CPU each)\n",
                THREADS, parallel.perSecond / single.perSecond, parallel.perSecond, single.perSecond,
                parallel.cpuNanosecondsEach / 1e6, single.cpuNanosecondsEach / 1e6);
    // Qt makes its font engines per thread, under its process-wide font lock, so the first set
    // on a new thread pays for them one thread after the other; later sets show the rest.
    const auto someSets = [] {
        for (int set = 0; set < SETS_PER_THREAD; ++set)
            allThumbnails();
    };
    const RVThreadRate singleSets = bestRateOnThreads(1, SETS_PER_THREAD, someSets);
    const RVThreadRate parallelSets = bestRateOnThreads(THREADS, SETS_PER_THREAD, someSets);
    std::printf("the same, %d sets on each thread: %.2f (%.0f / %.0f sets/s, %.1f / %.1f ms CPU each)\n",
                SETS_PER_THREAD, parallelSets.perSecond / singleSets.perSecond, parallelSets.perSecond,
                singleSets.perSecond, parallelSets.cpuNanosecondsEach / 1e6, singleSets.cpuNanosecondsEach / 1e6);

    const QFont font = parametersOf(0).font(CALENDAR_CELL_TYPE_WEEKDAY);
    QImage device(1, 1, QImage::Format_ARGB32);
    const double withImage = nanosecondsPerCall(
        [&] { benchmark::DoNotOptimize(RVCalendariumRenderer::minimumSizeFont(font, QStringLiteral("22"), nullptr)); },
        20000);
    const double onDevice = nanosecondsPerCall(
        [&] { benchmark::DoNotOptimize(RVCalendariumRenderer::minimumSizeFont(font, QStringLiteral("22"), &device)); },
        20000);
    std::printf("measuring with its own 1 x 1 image / on a given device: %.2f (%.0f / %.0f ns)\n", withImage / onDevice,
                withImage, onDevice);

    printThreadScaling("cell types through the holiday cache (separate renderers share its lock)", "calls", THREADS,
                       20000, [] {
                           static thread_local std::unique_ptr<RVCalendariumRenderer> own(
                               RVCalendariumRendererFactory::instance()->createRenderer(parametersOf(0)));
                           own->setHolidayConfig(bavaria());
                           for (int i = 0; i < 20000; ++i)
                               benchmark::DoNotOptimize(own->contentCellType(MARCH_2027.addDays(i % 31)));
                       });
    return 0;
}
