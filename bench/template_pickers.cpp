// The template picker's update over 2,000 registered layouts with a layout filter against the
// registry query alone (the rest is the sort, each analysis made once per template, and the
// reset), and the calendar schema picker's decoration on a cached against an uncached key
// (the picture that role draws at once, on the GUI thread).
#include "bench/RVBenchTiming.h"
#include "core/config/RVDirectoryConfig.h"
#include "templates/model/RVTemplate.h"
#include "templates/pickers/RVCalendarSchemaListModel.h"
#include "templates/pickers/RVTemplateListModel.h"
#include "templates/registry/RVTemplateFilterLayout.h"
#include "templates/registry/RVTemplateRegistry.h"
#include "templates/tests/areas/RVTestAreaDefinition.h"
#include "templates/thumbnails/RVTemplateThumbnailCache.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

const int TEMPLATES = 2000;
// Shared by the templates, the filter and the schema model. The query can only find the fixtures
// while all of them name the same product.
const RVProductTypeEnum PRODUCT = RVProductTypeEnum(17);

// Owns the templates. The registry is handed plain pointers to them, which is why main clears the
// registry before this vector.
std::vector<std::unique_ptr<RVTemplate>> theTemplates;

RVTemplateConstraints normalPage()
{
    return RVTemplateConstraints(RVProductContext(RVProductType(PRODUCT)), RVPageType(PAGE_TYPE_NORMAL));
}

// Makes a new filter at each call, so a model never shares one with main, which keeps its own in a
// unique_ptr.
RVTemplateFilterLayout *layoutFilter()
{
    return new RVTemplateFilterLayout(normalPage(), RVCategorization({}, {}, {}), false, 1,
                                      RVJigStatus(RVJigStatusEnum(JIG_STATUS_NONE | JIG_STATUS_FAVOURITE)), true);
}

void writeResources(const QString &theFolder)
{
    // QFile::open creates no folders, so this one must exist before the product file is written.
    QDir(theFolder).mkpath(QStringLiteral("products"));
    // The file object ends with the lambda, which closes it and flushes the content before anyone
    // reads it.
    const auto write = [&](const QString &theName, const QByteArray &theContent) {
        QFile file(QDir(theFolder).filePath(theName));
        file.open(QIODevice::WriteOnly);
        file.write(theContent);
    };
    write(QStringLiteral("products/square.xml"),
          "<p><product name=\"ALB17\" binding=\"hardcover\"><usablesize width=\"2000\" height=\"2000\" "
          "orientation=\"quadratic\"/></product></p>");
    write(QStringLiteral("calendar_schema.xml"),
          "<schemas><calendararea schema=\"Rot\" bgcolor=\"red\"/><calendararea schema=\"Blau\" "
          "bgcolor=\"blue\"/></schemas>");
}

/// Layouts of 1 to 6 photos and up to 3 texts on a grid, for product 17.
void registerTemplates()
{
    // The shape depends on t % 6, t % 4 and t % 2 and so repeats every 12 templates. Template 7
    // gets 2 photos of height 0.2 and 3 texts.
    for (int t = 0; t < TEMPLATES; ++t) {
        auto made = std::make_unique<RVTemplate>();
        made->setJigType(JIG_TYPE_LAYOUT);
        made->setName(QStringLiteral("layout%1").arg(t));
        made->setProductContextGroup(RVProductContextsGroup(RVProductContext(RVProductType(PRODUCT))));
        made->setPageConstraint(RVPageConstraint(RVPageType(PAGE_TYPE_NORMAL), RVPageAlignment(0)));
        const int photos = 1 + t % 6;
        // Three photos a row: photo 4 starts at (1/3, 1/3). A width of 0.3 in a column of 1/3
        // leaves a gap, so photos do not overlap.
        for (int a = 0; a < photos; ++a)
            made->addAreaDefinition(
                new RVTestAreaDefinition(IMAGEAREA, QRectF((a % 3) / 3.0, (a / 3) / 3.0, 0.3, t % 2 ? 0.2 : 0.3), 0,
                                         true, AREA_POSITION_ANYWHERE, QSizeF(1, 1)));
        // Texts start at y = 0.8, below the second photo row, which ends at 1/3 + 0.3 = 0.63 at
        // most. The third one spans x = 0.7 to 0.95.
        for (int a = 0; a < t % 4; ++a)
            made->addAreaDefinition(new RVTestAreaDefinition(TEXTAREA, QRectF(0.1 + a * 0.3, 0.8, 0.25, 0.1), 0, true,
                                                             AREA_POSITION_ANYWHERE, QSizeF(1, 1)));
        // Called once all areas are in place and before the registry sees the template.
        made->enableAreaDefinitions();
        RVTemplateRegistry::instance()->insertTemplate(made.get(), true, false);
        // Moving the unique_ptr leaves the template at its address, so the pointer just given to
        // the registry stays valid.
        theTemplates.push_back(std::move(made));
    }
}

void BM_UpdateTemplatesNow(benchmark::State &theState)
{
    RVTemplateListModel model;
    model.setFilter(layoutFilter(), false);
    for (auto _ : theState) {
        theState.PauseTiming();
        // Empties the model with the clock stopped, so each iteration fills it from nothing and
        // does not compare with the list of the one before.
        model.setTemplates(RVTemplateList());
        theState.ResumeTiming();
        model.updateTemplatesNow();
    }
}
BENCHMARK(BM_UpdateTemplatesNow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir resources;
    writeResources(resources.path());
    RVDirectoryConfig::instance()->setResourcePath(resources.path());
    // Follows the resource path, so the fixture products are in place, and precedes the
    // benchmarks, which query the filled registry.
    registerTemplates();
    benchmark::RunSpecifiedBenchmarks();

    // Two equal filters, one for the bare query and one for the model, so both measurements select
    // the same templates.
    const std::unique_ptr<RVTemplateFilterLayout> filter(layoutFilter());
    RVTemplateListModel model;
    model.setFilter(layoutFilter(), true);
    const double query = double(bestNanoseconds(
        9, [&] { benchmark::DoNotOptimize(RVTemplateRegistry::instance()->getTemplates(filter.get())); }));
    // The model is emptied in the preparation step, as in the benchmark above, and only the update
    // is timed.
    const double update = double(bestNanoseconds(
        9, [&] { model.setTemplates(RVTemplateList()); }, [&] { model.updateTemplatesNow(); }));
    std::printf("template picker: updateTemplatesNow %.2f ms, getTemplates(filter) %.2f ms for %d templates; "
                "update / query: %.2f\n",
                update / 1e6, query / 1e6, TEMPLATES, update / query);

    RVCalendarSchemaListModel schemas;
    schemas.setCurrentTemplate(theTemplates.front().get());
    schemas.setProductType(RVProductType(PRODUCT));
    schemas.setPageType(PAGE_TYPE_NORMAL);
    schemas.setIconSize(QSize(150, 150));
    // Taken after all the setters, because a model that resets itself makes earlier indexes
    // invalid.
    const QModelIndex row = schemas.index(0);
    RVTemplateThumbnailCache *cache = RVTemplateThumbnailCache::instance();
    // Each of the 15 runs starts from an empty thumbnail cache and so has to draw the picture
    // again.
    const double uncached = double(bestNanoseconds(
        15, [&] { cache->clearCache(); }, [&] { benchmark::DoNotOptimize(row.data(Qt::DecorationRole)); }));
    // The last uncached run has left the picture in the cache. One lookup is too short to time
    // alone, so 2000 calls are made and the time is given per call.
    const double cached = nanosecondsPerCall([&] { benchmark::DoNotOptimize(row.data(Qt::DecorationRole)); }, 2000);
    std::printf("calendar schema picker: decoration %.1f us cached, %.1f us uncached (%d schemas); "
                "cached / uncached: %.4f\n",
                cached / 1e3, uncached / 1e3, schemas.rowCount(), cached / uncached);

    // The registry goes first, as it holds plain pointers to the templates that the next line
    // deletes.
    RVTemplateRegistry::instance()->clear();
    theTemplates.clear();
    return 0;
}
