// Start-up of the template registry over a written design content of about 5,000 templates
// (old-format XML files of 20 templates and SVG files): the time from initTemplateRegistry()
// to a loaded product on 16 workers against 1 (the runner polls every 100 ms, the floor of
// a load), the share of that time spent inserting, which runs on the loading thread alone,
// and the name look-up over all templates, a cached answer against a miss.
#include "bench/RVBenchFiles.h"
#include "bench/RVBenchTiming.h"
#include "core/config/RVDirectoryConfig.h"
#include "core/jobs/RVBackgroundJobManager.h"
#include "productbase/types/RVProductType.h"
#include "productproperties/registry/RVProductPropertiesInitializer.h"
#include "templates/model/RVTemplate.h"
#include "templates/registry/RVTemplateFileManager.h"
#include "templates/registry/RVTemplateRegistry.h"
#include "templates/registry/RVTemplateRegistryWatcher.h"
#include "templates/tests/registry/RVRegisteredTemplates.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <thread>

namespace {

const int XML_FILES = 150;
const int TEMPLATES_PER_XML = 20;
const int SVG_FILES = 1000;
const int LOOK_UPS = 2000;

void writeTree(const QString &theRoot)
{
    rvBenchWrite(theRoot + "/products/wall.xml",
                 "<p><product name=\"20x30AGP\"><usablesize width=\"900\" height=\"600\" "
                 "orientation=\"landscape\"/></product></p>");
    const QString categories = theRoot + QStringLiteral("/tavello/categories/");
    for (int file = 0; file < XML_FILES; ++file) {
        QString text = QStringLiteral("<templates>");
        for (int i = 0; i < TEMPLATES_PER_XML; ++i)
            text += QStringLiteral("<template name=\"layout%1_%2\"/>").arg(file).arg(i);
        rvBenchWrite(categories + QStringLiteral("layouts%1.xml").arg(file), text + QStringLiteral("</templates>"));
    }
    for (int i = 0; i < SVG_FILES; ++i)
        rvBenchWrite(categories + QStringLiteral("cards/set%1/card%2_1.svg").arg(i % 20).arg(i),
                     QStringLiteral("<svg xmlns:ruma=\"r\" xmlns:xlink=\"x\" width=\"900\" height=\"600\"><metadata>"
                                    "<ruma:template><ruma:product>20x30AGP</ruma:product>"
                                    "<ruma:designElementId>%1</ruma:designElementId></ruma:template></metadata>"
                                    "<g ruma:layertype=\"reference\"><image ruma:hiresref=\"missing.png\"/></g>"
                                    "<g ruma:layertype=\"transfer\"><image x=\"10\" y=\"20\" width=\"300\" "
                                    "height=\"200\"/></g></svg>")
                         .arg(i + 1));
}

/// Wall time in ms of the best of theRuns loads of the product on theWorkers workers; the first
/// load of the process starts the registry through the watcher.
double loadOnWorkers(int theWorkers, int theRuns)
{
    const RVProductType product(QStringLiteral("20x30AGP"));
    RVBackgroundJobManager::deleteInstance();
    RVBackgroundJobManager::setPoolSize(theWorkers);
    double best = 0;
    for (int run = 0; run < theRuns; ++run) {
        rvDeleteRegisteredTemplates();
        RVTemplateFileManager::instance()->reInit();
        QElapsedTimer timer;
        timer.start();
        static bool started = false;
        if (!started) {
            started = true;
            RVTemplateRegistryWatcher::instance()->initTemplateRegistry();
        }
        RVTemplateRegistry::instance()->loadTemplates(product);
        const double elapsed = timer.nsecsElapsed() / 1e6;
        best = run == 0 ? elapsed : std::min(best, elapsed);
    }
    return best;
}

/// Inserting the loaded templates again into an empty registry, in ms: the sequential share.
double insertionMs()
{
    RVTemplateRegistry *registry = RVTemplateRegistry::instance();
    const RVTemplateList templates = registry->getTemplates();
    registry->clear();
    QElapsedTimer timer;
    timer.start();
    for (RVTemplate *each : templates)
        registry->insertTemplate(each, true, false);
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QTemporaryDir tree;
    writeTree(tree.path());
    RVDirectoryConfig::instance()->setResourcePath(tree.path());
    RVDirectoryConfig::instance()->invalidateTavelloDirCache();
    RVProductPropertiesInitializer().setupModule();
    // The fixture names a missing image and has no white or black list, on purpose.
    if (qEnvironmentVariableIsEmpty("RV_BENCH_LOG"))
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.warning=false"));

    const double one = loadOnWorkers(1, 2);
    const double sixteen = loadOnWorkers(16, 3);
    RVTemplateRegistry *registry = RVTemplateRegistry::instance();
    const int templates = registry->getTemplates().size();
    const double inserting = insertionMs();
    std::printf("template registry start-up: %d files, %d templates: 1 worker %.1f ms, 16 workers %.1f ms, "
                "16 / 1 = %.3f\n",
                XML_FILES + SVG_FILES, templates, one, sixteen, sixteen / one);
    std::printf("sequential insertion: %.1f ms, %.1f %% of the 16-worker load\n", inserting,
                100.0 * inserting / sixteen);

    const RVTemplateList all = registry->getTemplates();
    const QString known = all.value(all.size() / 2)->uniqueName();
    registry->findTemplateByName(known);
    const double hit =
        nanosecondsPerCall([&] { benchmark::DoNotOptimize(registry->findTemplateByName(known)); }, LOOK_UPS * 10);
    int missIndex = 0;
    const double miss = nanosecondsPerCall(
        [&] {
            benchmark::DoNotOptimize(
                registry->findTemplateByName(QStringLiteral("unbekannt,%1,3,normal").arg(missIndex++)));
        },
        LOOK_UPS);
    std::printf("findTemplateByName over %d templates: hit %.0f ns, miss %.0f ns, hit / miss = %.5f\n", templates, hit,
                miss, hit / miss);
    std::printf("machine: %u hardware threads\n", std::thread::hardware_concurrency());
    rvDeleteRegisteredTemplates();
    RVBackgroundJobManager::deleteInstance();
    return 0;
}
