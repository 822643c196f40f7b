/*
 * Checks that the template registry can be queried from many threads while two others load into
 * it, and that its singletons are created once when threads race for them. The load test lets a
 * product load and a changed-file load compete for the same files, then checks that no template
 * came in twice and that the templates belong to the main thread. The last test covers the start
 * through the watcher, which runs as a background job and must connect the relayed signal only
 * once.
 */
#include "core/jobs/RVBackgroundJobManager.h"
#include "modelbase/jigs/RVJigRegistry.h"
#include "productproperties/context/RVProductContext.h"
#include "productproperties/pages/RVPageType.h"
#include "templates/registry/RVTemplateFilterContent.h"
#include "templates/registry/RVTemplateRegistry.h"
#include "templates/registry/RVTemplateRegistryWatcher.h"
#include "templates/tests/registry/RVTemplateTreeFixture.h"
#include "testsupport/RVTestWatchdog.h"
#include "testsupport/RVThreadsTogether.h"

#include <QElapsedTimer>
#include <QSignalSpy>

#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {
using RVTemplateRegistryConcurrency = RVTemplateTreeFixture;
} // namespace

// Layout and thumbnail jobs query the registry while the GUI thread loads a product and the
// file watcher's thread loads changed files.
TEST_F(RVTemplateRegistryConcurrency, WorkersQueryWhileProductsAndChangedFilesLoad)
{
    if (!RVTestChild::inFreshProcess())
        return;
    // A deadlock between loads and queries would hang the test instead of failing it, so its
    // running time is bounded.
    const RVTestWatchdog watchdog(120);
    QStringList changed;
    for (int i = 0; i < 12; ++i) {
        writeXml(shipped(QString()), QStringLiteral("p%1.xml").arg(i),
                 {QStringLiteral("p%1a").arg(i), QStringLiteral("p%1b").arg(i)});
        writeSvg(QStringLiteral("card%1_1.svg").arg(i));
        // These files lie in the writable content and are also passed on as changed, so the
        // product load and the watcher thread can both read them and offer the same templates.
        changed << writeXml(myWritable, QStringLiteral("c%1.xml").arg(i), {QStringLiteral("c%1").arg(i)});
    }
    RVTemplateFileManager::instance()->reInit();
    RVTemplateRegistry *registry = RVTemplateRegistry::instance();
    const RVCategorization all {RVThematicCategorySet(), RVThematicCategorySet(), RVThematicCategorySet()};
    const RVTemplateFilterContent filter {RVTemplateConstraints(), all};
    const RVProductContext context(RVProductType(QStringLiteral("20x30AGP")));
    std::atomic<bool> loaded {false};
    std::atomic<int> found {0};
    std::vector<std::thread> workers;
    for (int index = 0; index < 16; ++index) {
        // The index is copied because the loop variable moves on while the thread runs. The rest
        // is captured by reference, which holds because the workers are joined before the locals
        // go.
        workers.emplace_back([&, index] {
            // Each worker ends with a round begun after the loads, however few rounds a busy
            // machine gave it while they ran.
            for (bool last = false; !last;) {
                last = loaded.load();
                const RVTemplateList all = registry->getTemplates();
                // The list may still be empty: the modulus is then 1, the position 0, and value()
                // answers null instead of reading past the end. With 5 templates, worker 12 takes
                // position 2.
                if (RVTemplate *some = all.value(index % qMax(1, all.size())))
                    found += registry->find(some->createKey()) == some ? 1 : 0;
                found += registry->findTemplateByName(QStringLiteral("p%1a").arg(index % 12)) ? 1 : 0;
                // A miss is asked for on purpose, as remembering misses changes the registry's
                // state even during a look-up.
                registry->findTemplateByName(QStringLiteral("missing%1").arg(index));
                registry->getTemplates(&filter);
                registry->getAllLayouts(context, RVPageType(PAGE_TYPE_NORMAL));
                registry->findBackgroundByID(201, RVPageType(PAGE_TYPE_NORMAL));
            }
        });
    }
    std::thread watcherThread([&] { registry->readChangedFiles(changed); });
    registry->loadTemplates(RVProductType(QStringLiteral("20x30AGP")));
    watcherThread.join();
    // Must come after both loads and before the joins: workers leave their loop only after seeing
    // this flag, so joining first would wait forever.
    loaded = true;
    for (std::thread &worker : workers)
        worker.join();
    EXPECT_GT(found.load(), 0);
    const QStringList names = registeredNames();
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(names.count(QStringLiteral("p%1a").arg(i)), 1);
        EXPECT_EQ(names.count(QStringLiteral("c%1").arg(i)), 1) << "loaded once, whoever came first";
    }
    // A QObject belongs to the thread that creates it unless it is moved. Templates read on a
    // worker or on the watcher thread would otherwise be tied to a thread that may end before
    // them.
    for (RVTemplate *each : registry->getTemplates())
        EXPECT_EQ(each->thread(), QCoreApplication::instance()->thread()) << each->name().toStdString();
}

TEST(RVTemplateRegistryConcurrencyFirstUse, ThreadsRaceTheFirstInstance)
{
    if (!RVTestChild::inFreshProcess())
        return;
    // One slot per thread, sized beforehand, so the threads write to different elements and need
    // no lock. The slots are compared only after the run.
    std::vector<RVTemplateRegistry *> registries(16, nullptr);
    std::vector<RVTemplateRegistryWatcher *> watchers(16, nullptr);
    std::vector<RVTemplateFileManager *> managers(16, nullptr);
    rvRunTogether(16, [&](int theIndex) {
        registries[size_t(theIndex)] = RVTemplateRegistry::instance();
        watchers[size_t(theIndex)] = RVTemplateRegistryWatcher::instance();
        managers[size_t(theIndex)] = RVTemplateFileManager::instance();
    });
    for (int i = 0; i < 16; ++i) {
        EXPECT_NE(registries[size_t(i)], nullptr);
        EXPECT_EQ(registries[size_t(i)], registries.front());
        EXPECT_EQ(watchers[size_t(i)], watchers.front());
        EXPECT_EQ(managers[size_t(i)], managers.front());
    }
    // The first call came from one of the racing threads, yet the objects must live in the main
    // thread for their queued signals to be delivered there.
    EXPECT_EQ(registries.front()->thread(), QCoreApplication::instance()->thread());
    EXPECT_EQ(watchers.front()->thread(), QCoreApplication::instance()->thread());
}

// The host starts the registry through the watcher; its signal reaches GUI code once, however
// often the start is asked for.
TEST(RVTemplateRegistryConcurrencyFirstUse, TheInitJobRelaysTheRegistrySignalOnce)
{
    if (!RVTestChild::inFreshProcess())
        return;
    RVTemplateRegistryWatcher *watcher = RVTemplateRegistryWatcher::instance();
    QSignalSpy relayed(watcher, &RVTemplateRegistryWatcher::templatesReloaded);
    watcher->initTemplateRegistry();
    watcher->initTemplateRegistry();
    QElapsedTimer timer;
    timer.start();
    // The start runs as a job, so the moment of its connection is unknown and a single reload
    // could come too early. The reload is repeated, with up to 50 ms of event handling each time,
    // until one is relayed or 10 seconds have passed.
    while (relayed.isEmpty() && timer.elapsed() < 10000) {
        RVTemplateRegistry::instance()->reloadTemplates();
        relayed.wait(50);
    }
    ASSERT_FALSE(relayed.isEmpty());
    // The second start has made its connection too.
    RVBackgroundJobManager::instance()->waitUntilNoJobIsWaitingOrRunning(60);
    relayed.clear();
    RVTemplateRegistry::instance()->reloadTemplates();
    // The relay has to arrive within the call, as no event loop has run yet. The wait after it
    // would catch a second, queued delivery from a doubled connection.
    EXPECT_EQ(relayed.count(), 1);
    EXPECT_FALSE(relayed.wait(200)) << "relayed once";
}
