// Analyses of 5000 fixture area lists with 1 to 30 areas each (photos, texts and clip art on
// a grid, a few inclined), in ms per template, and the share of the overlap test: isCrazy
// compares each area with the union of those before it, so its share grows with the areas.
#include "bench/RVBenchTiming.h"
#include "templates/areas/RVTemplateAreaDefinitionList.h"
#include "templates/model/RVTemplateAnalysis.h"
#include "templates/tests/areas/RVTestAreaDefinition.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

const int TEMPLATES = 5000;
const int MOST_AREAS = 30;

std::vector<std::unique_ptr<RVTemplateAreaDefinitionList>> theLists;

void buildLists()
{
    QRandomGenerator random(86);
    const RVAreaTypeEnum types[] = {IMAGEAREA, IMAGEAREA, IMAGEAREA, TEXTAREA, CLIPARTAREA};
    for (int t = 0; t < TEMPLATES; ++t) {
        auto list = std::make_unique<RVTemplateAreaDefinitionList>();
        const int areas = 1 + t % MOST_AREAS;
        const int columns = 6;
        for (int a = 0; a < areas; ++a) {
            const QRectF cell((a % columns) / double(columns), (a / columns) / 5.0, 0.9 / columns, 0.18);
            // One list in ten has an inclined area (crazy at once); the rest run the overlap test.
            const int rotation = (t % 10 == 0 && a == areas - 1) ? 5 : 0;
            list->append(new RVTestAreaDefinition(types[random.bounded(5)], cell, rotation, true,
                                                  AREA_POSITION_ANYWHERE, QSizeF(1, 1)));
        }
        theLists.push_back(std::move(list));
    }
}

void analyseAll()
{
    for (const auto &list : theLists)
        delete RVTemplateAnalysis::analyse(nullptr, *list, 1.5);
}

void crazyAll()
{
    for (const auto &list : theLists)
        benchmark::DoNotOptimize(list->isCrazy());
}

void BM_TemplateAnalysis(benchmark::State &theState)
{
    for (auto _ : theState)
        analyseAll();
}
BENCHMARK(BM_TemplateAnalysis)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    buildLists();
    benchmark::RunSpecifiedBenchmarks();

    const double analysis = double(bestNanoseconds(5, analyseAll));
    const double crazy = double(bestNanoseconds(5, crazyAll));
    // Under load the two minima can cross; the share stays meaningful then, the ratio not.
    const double rest = analysis - crazy;
    std::printf("template analysis: %.4f ms per template; isCrazy takes %.0f %% of it (%.0f of %.0f ms for %d "
                "templates)",
                analysis / 1e6 / TEMPLATES, 100 * crazy / analysis, crazy / 1e6, analysis / 1e6, TEMPLATES);
    if (rest > 0)
        std::printf("; isCrazy / rest of the analysis: %.1f", crazy / rest);
    std::printf("\n");
    theLists.clear();
    return 0;
}
