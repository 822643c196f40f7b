// 2000 fixture SVG templates loaded by loading jobs on the job pool with 1, 4, 16 and 32
// workers: wall time of each load and the speed-up over one worker. A low speed-up points at
// a lock that the readers share.
#include "bench/RVBenchFiles.h"
#include "bench/RVBenchTiming.h"
#include "core/config/RVDirectoryConfig.h"
#include "core/jobs/RVBackgroundJobManager.h"
#include "productproperties/registry/RVProductPropertiesInitializer.h"
#include "templates/model/RVTemplate.h"
#include "templates/readers/RVJobLoadTemplateFile.h"
#include "templates/readers/RVTemplateLoaderLoadingInfo.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

namespace {

// Serves as the number of files written and as the divisor for the time per file.
const int FILES = 2000;

// Spreads the files over 20 folders of 100 each: file 43 becomes set3/t43.svg. The index is part
// of the name, so no path occurs twice.
QStringList writeTree(const QString &theRoot)
{
    // The product name is the one each template below gives in ruma:product, so the two strings
    // have to change together.
    rvBenchWrite(theRoot + "/products/wall.xml",
                 "<p><product name=\"20x30AGP\"><usablesize width=\"900\" height=\"600\" "
                 "orientation=\"landscape\"/></product></p>");
    QStringList paths;
    for (int i = 0; i < FILES; ++i) {
        const QString path = theRoot + QStringLiteral("/tavello/categories/cards/set%1/t%2.svg").arg(i % 20).arg(i);
        // The files differ only in the design element id, so each job has the same amount to read
        // and parse.
        rvBenchWrite(
            path,
            QStringLiteral("<svg xmlns:ruma=\"r\" xmlns:xlink=\"x\" width=\"900\" height=\"600\"><metadata>"
                           "<ruma:template ruma:properties=\"vkh-holidays: 1\"><ruma:product>20x30AGP</ruma:product>"
                           "<ruma:subcategory>Winter</ruma:subcategory><ruma:designElementId>%1</ruma:designElementId>"
                           "<ruma:rotation ruma:default=\"90\"/></ruma:template></metadata>"
                           "<g ruma:layertype=\"reference\"><image ruma:hiresref=\"missing.png\"/></g>"
                           "<g ruma:layertype=\"transfer\"><image x=\"10\" y=\"20\" width=\"300\" height=\"200\" "
                           "transform=\"rotate(12,100,100) translate(4,5)\"/></g>"
                           "<g ruma:layertype=\"render\"><ruma:textarea x=\"10\" y=\"300\" width=\"400\" height=\"80\" "
                           "transform=\"translate(3,4) rotate(-5,20,20)\" style=\"font-size:20px\">Ihr Text"
                           "</ruma:textarea></g></svg>")
                .arg(i));
        paths << path;
    }
    return paths;
}

/// Wall time of one load of thePaths on theWorkers workers, in ms; theTemplates gets how many
/// templates a load gives.
double loadOnWorkers(const QStringList &thePaths, int theWorkers, int *theTemplates)
{
    // The old pool goes first, so the size is set while no manager exists and the next instance()
    // starts with the new number of workers.
    RVBackgroundJobManager::deleteInstance();
    RVBackgroundJobManager::setPoolSize(theWorkers);
    double best = 0;
    for (int run = 0; run < 3; ++run) {
        // The jobs belong to this vector and live until the end of the run, past the waits and the
        // reading of their results.
        std::vector<std::unique_ptr<RVJobLoadTemplateFile>> jobs;
        QElapsedTimer timer;
        timer.start();
        // Scheduling is part of the measured time. Workers can already load the first files while
        // the later ones are still being queued.
        for (const QString &path : thePaths) {
            jobs.emplace_back(new RVJobLoadTemplateFile(new RVTemplateLoaderLoadingInfo(QFileInfo(path))));
            jobs.back()->schedule();
        }
        // Waits without spinning, so the waiting thread takes no core from the workers.
        RVBackgroundJobManager::instance()->waitUntilNoJobIsWaitingOrRunning(60);
        // An empty queue is not enough: each job must also be released before its result is read
        // and the job is deleted.
        for (const auto &job : jobs)
            job->waitUntilReleased();
        // Taken before the templates are counted and deleted, so that clean-up does not add to the
        // load time.
        const double elapsed = timer.nsecsElapsed() / 1e6;
        // The first run sets the value directly, because the starting 0 would win every later
        // std::min.
        best = run == 0 ? elapsed : std::min(best, elapsed);
        *theTemplates = 0;
        // The count restarts in each run, so the caller gets the templates of one load and not the
        // sum of three. The templates are deleted here, or each run would leave its 2000 files'
        // worth in memory.
        for (const auto &job : jobs) {
            *theTemplates += job->loadingInfo()->templates().size();
            qDeleteAll(job->loadingInfo()->templates());
        }
    }
    return best;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QTemporaryDir tree;
    const QStringList paths = writeTree(tree.path());
    // Set before the product set-up and the first load, so that both work with the fixture tree.
    RVDirectoryConfig::instance()->setResourcePath(tree.path());
    RVProductPropertiesInitializer().setupModule();
    // The fixture templates name a missing image on purpose.
    if (qEnvironmentVariableIsEmpty("RV_BENCH_LOG"))
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.warning=false"));

    // The single worker has to stay first: its time is the base of every speed-up, and until it is
    // known the ratio would print as 0.
    const int WORKERS[] = {1, 4, 16, 32};
    double single = 0;
    for (const int workers : WORKERS) {
        int templates = 0;
        const double ms = loadOnWorkers(paths, workers, &templates);
        if (workers == 1)
            single = ms;
        // If one worker needs 400 ms and 16 need 50 ms, the line for 16 shows a speed-up of 8.00
        // and 0.025 ms per file.
        std::printf("template loading: %d files (%d templates) on %d workers: %.1f ms (%.3f ms per file), "
                    "speed-up %.2f\n",
                    FILES, templates, workers, ms, ms / FILES, single / ms);
    }
    // Puts the speed-ups in proportion, since workers beyond this number cannot run at the same
    // time. The standard allows 0 when the number is unknown.
    std::printf("machine: %u hardware threads\n", std::thread::hardware_concurrency());
    // Ends the pool while the application and the temporary tree, both locals of main, still
    // exist.
    RVBackgroundJobManager::deleteInstance();
    return 0;
}
