// Start-up of the template registry over a written design content of 5,000 SVG files and 150
// old-format XML files of 20 templates: the time from initTemplateRegistry() to a loaded product
// on 16 workers against 1, each against the floor of every file parsed once into a QDomDocument
// on one thread of the same process. The runner polls every 100 ms, so the batch of load jobs is
// also timed alone, waited on by its jobs' signals. Then the share of the load spent inserting,
// which runs on the loading thread alone, and the name look-up over all templates, a cached
// answer against a miss.
#include "bench/RVBenchFiles.h"
#include "bench/RVBenchTiming.h"
#include "core/config/RVDirectoryConfig.h"
#include "core/jobs/RVBackgroundJobManager.h"
#include "productbase/types/RVProductType.h"
#include "productproperties/registry/RVProductPropertiesInitializer.h"
#include "templates/model/RVTemplate.h"
#include "templates/readers/RVJobLoadTemplateFile.h"
#include "templates/readers/RVTemplateLoaderLoadingInfo.h"
#include "templates/registry/RVTemplateFileManager.h"
#include "templates/registry/RVTemplateRegistry.h"
#include "templates/registry/RVTemplateRegistryWatcher.h"
#include "templates/tests/registry/RVRegisteredTemplates.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QDomDocument>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QThread>

#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

const int XML_FILES = 150;
const int TEMPLATES_PER_XML = 20;
const int SVG_FILES = 5000;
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

QStringList writtenFiles(const QString &theRoot)
{
    QStringList files;
    QDirIterator it(theRoot + QStringLiteral("/tavello/categories"), {QStringLiteral("*.xml"), QStringLiteral("*.svg")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    files.sort();
    return files;
}

/// Every file read and parsed once into a QDomDocument on this thread, best of theRuns, in ms.
double domFloorMs(const QStringList &theFiles, int theRuns)
{
    return bestNanoseconds(theRuns,
                           [&] {
                               for (const QString &path : theFiles) {
                                   QFile file(path);
                                   file.open(QIODevice::ReadOnly);
                                   QDomDocument document;
                                   document.setContent(file.readAll());
                                   benchmark::DoNotOptimize(document);
                               }
                           }) /
        1e6;
}

/// One load job per file on the pool as it is, waited on through the jobs' signals rather than
/// the runner's ticks: best of theRuns, in ms.
double jobBatchMs(const QStringList &theFiles, int theRuns)
{
    double best = 0;
    for (int run = 0; run < theRuns; ++run) {
        std::vector<std::unique_ptr<RVJobLoadTemplateFile>> jobs;
        std::mutex mutex;
        std::condition_variable finished;
        int left = theFiles.size();
        // A batch, as the loader makes it.
        const auto folders = std::make_shared<RVResolvedPath::Folders>();
        for (const QString &path : theFiles) {
            jobs.emplace_back(new RVJobLoadTemplateFile(new RVTemplateLoaderLoadingInfo(QFileInfo(path)), folders));
            QObject::connect(
                jobs.back().get(), &RVBackgroundJob::jobFinished, jobs.back().get(),
                [&](RVBackgroundJob *) {
                    const std::lock_guard<std::mutex> lock(mutex);
                    if (--left == 0)
                        finished.notify_one();
                },
                Qt::DirectConnection);
        }
        QElapsedTimer timer;
        timer.start();
        for (const std::unique_ptr<RVJobLoadTemplateFile> &job : jobs)
            job->schedule();
        {
            std::unique_lock<std::mutex> lock(mutex);
            finished.wait(lock, [&] { return left == 0; });
        }
        const double elapsed = timer.nsecsElapsed() / 1e6;
        best = run == 0 ? elapsed : std::min(best, elapsed);
        for (const std::unique_ptr<RVJobLoadTemplateFile> &job : jobs) {
            job->waitUntilReleased();
            qDeleteAll(job->loadingInfo()->templates());
        }
    }
    return best;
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

    const QStringList files = writtenFiles(tree.path());
    // The floor before and after the loads, the better of both: the machine is shared.
    const double floorBefore = domFloorMs(files, 3);
    const double one = loadOnWorkers(1, 2);
    const double oneJobs = jobBatchMs(files, 2);
    const double sixteen = loadOnWorkers(16, 3);
    const double sixteenJobs = jobBatchMs(files, 3);
    const double floor = std::min(floorBefore, domFloorMs(files, 3));
    RVTemplateRegistry *registry = RVTemplateRegistry::instance();
    const int templates = registry->getTemplates().size();
    const double inserting = insertionMs();
    std::printf("template registry start-up: %d files, %d templates: 1 worker %.1f ms, 16 workers %.1f ms, "
                "16 / 1 = %.3f\n",
                int(files.size()), templates, one, sixteen, sixteen / one);
    std::printf("QDomDocument floor (every file parsed once, one thread): %.1f ms\n", floor);
    std::printf("load / floor: 1 worker %.2f (goal <= 2.5), 16 workers %.2f (goal <= 1.0)\n", one / floor,
                sixteen / floor);
    std::printf("load jobs alone, without the runner's 100 ms ticks: 1 worker %.1f ms = %.2f x floor (goal <= 2.5), "
                "16 workers %.1f ms = %.2f x floor (goal <= 1.0)\n",
                oneJobs, oneJobs / floor, sixteenJobs, sixteenJobs / floor);
    std::printf("sequential insertion: %.1f ms, %.1f %% of the 16-worker load\n", inserting,
                100.0 * inserting / sixteen);

    const RVTemplateList all = registry->getTemplates();
    const QString known = all.value(all.size() / 2)->uniqueName();
    registry->findTemplateByName(known);
    const double hit =
        nanosecondsPerCall([&] { benchmark::DoNotOptimize(registry->findTemplateByName(known)); }, LOOK_UPS * 10);
    // Names made beforehand: only the look-up is timed.
    QStringList missing;
    for (int i = 0; i < LOOK_UPS; ++i)
        missing.append(QStringLiteral("unbekannt,%1,3,normal").arg(i));
    int missIndex = 0;
    const double miss = nanosecondsPerCall(
        [&] { benchmark::DoNotOptimize(registry->findTemplateByName(missing.at(missIndex++))); }, LOOK_UPS);
    std::printf("findTemplateByName over %d templates: hit %.0f ns, miss %.0f ns, miss / hit = %.1f (goal <= 10)\n",
                templates, hit, miss, miss / hit);
    std::printf("machine: %u hardware threads\n", std::thread::hardware_concurrency());
    rvDeleteRegisteredTemplates();
    RVBackgroundJobManager::deleteInstance();
    return 0;
}
