// One render of each shipped calendar layout for March 2027 (German holidays of the shipped
// data, Bavaria with school vacations), at thumbnail size (a scaled painter over the print
// area, as template thumbnails paint) and at print size; then thumbnails of all layouts on
// 1 and on 16 threads (threads that rendered them before, and new ones), and the two shared costs
// every render pays: a measurement through the thread's kept fonts, and the holiday cache
// behind each cell type.
#include "bench/RVBenchHolidays.h"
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
const int SETS_PER_THREAD = 4;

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
    static const RVCalendariumHolidayConfig config = rvBenchBavaria();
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

// The ratio of the rates and, per set, the CPU time and the time a thread waited for a core
// (the shared machine's load) or was blocked (threads waiting on each other). The ratio a core
// for each thread would give follows from the CPU and blocked times alone.
void printSetRates(const char *theWhat, const char *theGoal, const RVThreadRate &theSingle,
                   const RVThreadRate &theParallel)
{
    const double ownCores = THREADS * (theSingle.cpuNanosecondsEach + theSingle.blockedNanosecondsEach) /
        (theParallel.cpuNanosecondsEach + theParallel.blockedNanosecondsEach);
    std::printf("%s, %d threads / 1 thread: %.2f%s; with a core for each thread %.2f (%.0f / %.0f sets/s; per set "
                "%.1f / %.1f ms CPU, %.1f / %.1f ms waiting for a core, %.1f / %.1f ms blocked)\n",
                theWhat, THREADS, theParallel.perSecond / theSingle.perSecond, theGoal, ownCores, theParallel.perSecond,
                theSingle.perSecond, theParallel.cpuNanosecondsEach / 1e6, theSingle.cpuNanosecondsEach / 1e6,
                theParallel.queuedNanosecondsEach / 1e6, theSingle.queuedNanosecondsEach / 1e6,
                theParallel.blockedNanosecondsEach / 1e6, theSingle.blockedNanosecondsEach / 1e6);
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

    // Thumbnail jobs render on the job pool's long-lived threads, which keep the font engines
    // Qt made for them and what the text painter kept: the goal is measured on threads that
    // rendered the layouts before.
    const auto someSets = [] {
        for (int set = 0; set < SETS_PER_THREAD; ++set)
            allThumbnails();
    };
    printSetRates("thumbnails of all nine layouts on threads that rendered them before", " (goal >= 4)",
                  bestRateOnPreparedThreads(1, SETS_PER_THREAD, allThumbnails, someSets),
                  bestRateOnPreparedThreads(THREADS, SETS_PER_THREAD, allThumbnails, someSets));
    // Qt makes a new thread's font engines under its process-wide font lock, so the first set
    // on each new thread pays for them one thread after the other.
    printSetRates("the first set on new threads", "", bestRateOnThreads(1, 1, allThumbnails),
                  bestRateOnThreads(THREADS, 1, allThumbnails));

    const QFont font = parametersOf(0).font(CALENDAR_CELL_TYPE_WEEKDAY);
    QImage device(1, 1, QImage::Format_ARGB32);
    const double withoutDevice = nanosecondsPerCall(
        [&] { benchmark::DoNotOptimize(RVCalendariumRenderer::minimumSizeFont(font, QStringLiteral("22"), nullptr)); },
        20000);
    const double onDevice = nanosecondsPerCall(
        [&] { benchmark::DoNotOptimize(RVCalendariumRenderer::minimumSizeFont(font, QStringLiteral("22"), &device)); },
        20000);
    std::printf("measuring without a device (at printer resolution) / on a given device: %.2f (%.0f / %.0f ns)\n",
                withoutDevice / onDevice, withoutDevice, onDevice);

    printThreadScaling("cell types through the holiday cache (separate renderers, one cache)", "calls", THREADS, 20000,
                       [] {
                           static thread_local std::unique_ptr<RVCalendariumRenderer> own(
                               RVCalendariumRendererFactory::instance()->createRenderer(parametersOf(0)));
                           own->setHolidayConfig(rvBenchBavaria());
                           for (int i = 0; i < 20000; ++i)
                               benchmark::DoNotOptimize(own->contentCellType(MARCH_2027.addDays(i % 31)));
                       });
    return 0;
}
