/*
 * Stresses the shared status repository and the shared jig registry with many reading threads
 * while one thread changes them. Each test fills its fake registries before any thread starts,
 * lets the readers loop over lookups, and makes its changes meanwhile. The threads capture locals
 * by reference, so each test joins them before it checks the end state and returns.
 */
#include "core/config/RVKeyAccount.h"
#include "modelbase/jigs/RVJigStatusRepository.h"
#include "modelbase/tests/jigs/RVFakeJig.h"

#include <QCoreApplication>
#include <QDir>

#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

// Readers on many threads while the GUI thread toggles favourites and empties the bin.
TEST(RVJigStatusRepositoryConcurrency, ReadersWhileTheStatusChanges)
{
    RVKeyAccount::instance()->setKeyAccountNumber(31);
    RVFakeJigRegistry registry({JIG_TYPE_CLIPART});
    RVJigRegistry::instance()->addRegistry(&registry);
    // Filled before the readers start and left unchanged afterwards, so the threads can share the
    // list without a lock.
    QList<RVJig *> jigs;
    for (int id = 1; id <= 20; ++id)
        jigs.append(registry.add(JIG_TYPE_CLIPART, id));
    RVJigStatusRepository *repository = RVJigStatusRepository::instance();

    std::atomic<bool> stop {false};
    std::atomic<int> reads {0};
    std::vector<std::thread> readers;
    for (int t = 0; t < 16; ++t)
        readers.emplace_back([&, t] {
            while (!stop) {
                // The offset t spreads the threads over different jigs, and the growing read count
                // moves them along the list.
                const RVJig *jig = jigs.at((t + reads) % jigs.size());
                const RVJigStatus status = jig->jigStatus();
                // Zero is the answer for a null jig, so a real jig must not show it even in the
                // middle of a change.
                EXPECT_NE(status.value(), RVJigStatusEnum(0));
                repository->isActive(jig->designElementID());
                repository->jigsInStatus(JIG_STATUS_FAVOURITE);
                repository->loadedJigsInStatus(JIG_STATUS_HIDDEN);
                ++reads;
            }
        });
    for (int round = 0; round < 20; ++round) {
        // Each round begins once the readers have moved on, so that reads fall between the
        // changes however the threads are scheduled.
        for (const int before = reads; reads == before;)
            std::this_thread::yield();
        for (int i = 0; i < jigs.size(); i += 2)
            repository->setStatus(jigs.at(i), round % 2 ? JIG_STATUS_FAVOURITE : JIG_STATUS_NONE);
        repository->setStatus(jigs.at(round % jigs.size()), JIG_STATUS_RECYCLE_BIN);
        repository->clearRecycleBin({});
        // The round's save, while the readers read.
        QCoreApplication::sendPostedEvents();
    }
    stop = true;
    for (std::thread &reader : readers)
        reader.join();
    EXPECT_GT(reads.load(), 0);
    // Index 19 is odd, so the step of two skips it. Round 19 bins it, and clearing the bin turns
    // that into hidden.
    EXPECT_EQ(jigs.at(19)->jigStatus().value(), JIG_STATUS_HIDDEN);
    // The last round, 19, is odd and makes the even indices favourites, which also replaces the
    // hidden status index 0 got in round 0.
    EXPECT_EQ(jigs.at(0)->jigStatus().value(), JIG_STATUS_FAVOURITE);
}

TEST(RVJigRegistryConcurrency, ARegistryRegistersFromAWorkerWhileOthersFind)
{
    RVFakeJigRegistry decorations({JIG_TYPE_CLIPART, JIG_TYPE_MASK});
    RVJig *clipart = decorations.add(JIG_TYPE_CLIPART, 1);
    RVJigRegistry::instance()->addRegistry(&decorations);
    RVFakeJigRegistry templates(
        {JIG_TYPE_BACKGROUND, JIG_TYPE_CONTENT, JIG_TYPE_LAYOUT, JIG_TYPE_THEME, JIG_TYPE_FRAME});
    RVJig *layout = templates.add(JIG_TYPE_LAYOUT, 2);
    std::atomic<bool> registered {false};
    std::vector<std::thread> finders;
    for (int t = 0; t < 8; ++t)
        finders.emplace_back([&] {
            for (int i = 0; i < 2000; ++i) {
                EXPECT_EQ(RVJigRegistry::instance()->find(clipart->createKey()), clipart);
                // Must be read before the lookup. Read afterwards, it could turn true between the
                // two and demand a layout that the lookup was too early to find.
                const bool before = registered;
                RVJig *found = RVJigRegistry::instance()->find(layout->createKey());
                if (before) {
                    EXPECT_EQ(found, layout);
                }
                RVJigRegistry::instance()->supportedJigs();
            }
        });
    std::thread worker([&] {
        RVJigRegistry::instance()->addRegistry(&templates);
        registered = true;
    });
    worker.join();
    for (std::thread &finder : finders)
        finder.join();
    // Two types from the first registry and five from the second, with none in common.
    EXPECT_EQ(RVJigRegistry::instance()->supportedJigs().size(), 7);
}
